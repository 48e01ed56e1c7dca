#pragma once
#include "components/services/print/PrintFilterView.h"
#include "platform/Controls.h"
#include "platform/Frame.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include <QImage>

namespace zovother {

class CPrintFilterFrame;

// The page area of the preview: the current page scaled, scrolled when zoomed in.
class CPrintFilterPreviewView : public CScrollView {
public:
    explicit CPrintFilterPreviewView(CPrintFilterFrame* frame) : m_frame(frame) {}
    void OnDraw(CDC* dc) override;
    // The whole page: a notch is the next or the previous page; zoomed in, the view scrolls.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    CPrintFilterFrame* m_frame;
    int m_wheelRest = 0; // a turn short of a notch, kept for the next
};

// The print preview "打印预览": the preview tool bar (previous, next, zoom, print, print setup,
// close) over the page, under the skinned frame's caption. Modal; the caller's window stays
// disabled while it is open.
class CPrintFilterFrame : public CBaseDialog {
public:
    enum : UINT {
        IDD = 7252,
        ID_PREV = 58115,
        ID_NEXT = 58114,
        ID_ZOOM_IN = 58117,
        ID_ZOOM_OUT = 58118,
        ID_PRINT = 58116,
        ID_PRINT_SETUP = 58119,
        ID_CLOSE = 58112,
        IDC_STATUS = 7253,
    };
    static constexpr int kMaxZoom = 2;

    CPrintFilterFrame(PrintJob* job, IConfig* config, CWnd* owner);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnCancel() override;
    void OnOK() override {}
    // The page keys are the preview's wherever the focus is in it.
    BOOL PreTranslateMessage(MSG* msg) override;
    // Whole page: Page Up, Up, Page Down and Down go to the previous and next page, Home and End to
    // the first and the last; zoomed in they scroll the page, the arrows by a line. False for others.
    bool PreviewKey(UINT vk);

    // Reads the settings again and lays the pages out for the default printer.
    void Restart();
    // Prints through the print dialog; true when a job went to a printer.
    bool Print();
    void SetPage(int page);
    void SetZoom(int zoom);

    int Page() const { return m_page; }
    int Zoom() const { return m_zoom; }
    CPrintFilterView& View() { return m_view; }
    const QImage& PageImage() const { return m_image; }
    // Renders the current page at the pane's size and zoom.
    void RenderPage();

private:
    void UpdateControls();
    void LayoutPane();

    CPrintFilterView m_view;
    IConfig* m_config;
    CPrintFilterPreviewView* m_pane = nullptr;
    CBaseButton m_buttons[7];
    QImage m_image;
    int m_page = 1;
    int m_zoom = 0;
};

} // namespace zovother
