#pragma once
#include "platform/TreeCtrl.h"

// Skinned tree: its background from "Skin\TreeBack.BMP" (or plain white), and a button press on
// an item selects it before the default handling.
class CBaseTreeCtrl : public CTreeCtrl {
public:
    CBaseTreeCtrl();
    void SetBackgroundPicture(BOOL on);
    BOOL HasBackgroundPicture() const { return m_pictureOn; }

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    void ApplyBackground();
    void SelectAt(CPoint point);
    CBitmap m_picture;
    BOOL m_pictureOn = TRUE;
};
