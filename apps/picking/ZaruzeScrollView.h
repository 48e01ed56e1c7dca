#pragma once
#include "platform/Frame.h"

class IZovPic;

// The view of the picking frame: it shows the current feature window over its whole client
// area, or the background picture "%sZovBk.jpg" of the image folder while there is none.
class CZaruzeScrollView : public CScrollView {
public:
    CZaruzeScrollView();
    ~CZaruzeScrollView() override;

    HWND activeWnd = nullptr;
    int showBackground = 1;
    CSize viewSize;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    IZovPic* GetPicture() const { return m_picture; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    void ReleasePicture();
    IZovPic* m_picture = nullptr;
    bool m_pictureTried = false;
};
