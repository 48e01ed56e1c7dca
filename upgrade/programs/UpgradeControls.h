#pragma once
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/HeaderCtrl.h"
#include "platform/Icon.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"

// The skinned controls of the upgrade programs, on the toolkit's controls. Their pictures come
// from the programs' own resources (ids 130 to 145), never from the Skin folder.
using CUpgradeButton = CBaseButton;
using CUpgradeEdit = CBaseEdit;

// A picture of the upgrade programs' resources by its id; FALSE when there is none.
BOOL LoadUpgradePicture(CBitmap& bitmap, int id);

// The list's header: every item drawn from band picture 135 (column 0 normal, 1 hot, 2 pressed),
// with a dark and a white divider line and the heading in the header's font. While a divider is
// dragged, and when it is let go, the list is told kDividerMoved so its bars follow the columns.
class CUpgradeHeaderCtrl : public CHeaderCtrl {
public:
    static constexpr UINT kDividerMoved = 1034;
    CUpgradeHeaderCtrl();
    int HotItem() const { return m_hot; }

protected:
    // Hot and pressed marks follow the mouse.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    int ItemAt(CPoint point) const;
    // Inside the hot item less 8 pixels at its ends (its left end kept for the first item).
    bool InHotItemFace(CPoint point) const;
    void TellParent();
    CBitmap m_band;
    int m_hot = -1;
    bool m_pressed = false, m_tracking = false;
    bool m_itemPress = false, m_dividerDrag = false;
};

// The upgrade program's file list: the toolkit's list with the skinned header and a frame in the
// border colour.
class CUpgradeListCtrl : public CBaseListCtrl {
public:
    CUpgradeHeaderCtrl& Header() { return m_header; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CUpgradeHeaderCtrl m_header;
};

// A progress bar that paints itself and its text: the filled part in the highlight colour with
// the text in the button-face colour, the rest the other way round.
class CTextProgressCtrl : public CProgressCtrl {
public:
    // Keeps the text and repaints the bar.
    void SetText(const char* text);
    const CString& GetText() const { return m_text; }
    // Width in pixels of the filled part for a client width.
    static int FilledWidth(int pos, int lower, int upper, int width);

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    CString m_text;
};

// The dialog base of both upgrade programs: the toolkit's skinned dialog in the upgrade programs'
// background, the program icon as the window's icon and, when the template has a system menu and
// aboutText is given, the About item (command kAboutCommand) in the window's system menu.
// It draws its own caption: band picture 130 over the top 29 pixels with the window text in
// bold white, close button 131 (with a system menu only), a rounded top and the frame's
// five-line border; the client area is the window less 5 pixels at the sides and bottom.
class CUpgradeDialog : public CBaseDialog {
public:
    static constexpr UINT kAboutCommand = 16;
    static constexpr COLORREF kBackground = RGB(250, 252, 254);
    static constexpr int kCaptionHeight = 29, kBorder = 5;

    CUpgradeDialog(const DialogTemplate& tpl, CWnd* parent = nullptr, const char* aboutText = nullptr);
    ~CUpgradeDialog() override;

    BOOL OnInitDialog() override;
    // The program icon (drawn once per process): 32 x 32, the picture of the About boxes.
    static HICON ProgramIcon();
    static CBitmap& ProgramPicture();

    // The close button in window coordinates, and its state.
    const CRect& CloseRect() const { return m_closeRect; }
    bool CloseHover() const { return m_closeHover; }
    bool ClosePressed() const { return m_closePressed; }

protected:
    // The About item was chosen; the derived dialog shows its About box.
    virtual void OnAbout() {}
    bool PaintsOwnCaption() const override { return true; }
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params) override;
    void OnNcPaint() override;
    LRESULT OnNcHitTest(CPoint screenPoint) override;
    void OnNcLButtonDown(UINT hitTest, CPoint screenPoint) override;
    void OnNcLButtonUp(UINT hitTest, CPoint screenPoint) override;
    void OnNcMouseMove(UINT hitTest, CPoint screenPoint) override;
    void OnNcMouseLeave() override;

private:
    void ClearCloseButton();
    bool HasCloseButton() const { return (GetStyle() & WS_SYSMENU) != 0; }
    CPoint ToWindow(CPoint screenPoint) const;
    void RedrawCaption();

    const char* m_aboutText;
    CBitmap m_captionBand, m_closeButton; // pictures 130 and 131
    CPoint m_textPos{10, 8};
    bool m_closeHover = false, m_closePressed = false;
    CRect m_captionRect, m_closeRect;
};

// An About box of the upgrade programs: caption, the program picture, two lines and "确定".
class CUpgradeAboutDlg : public CUpgradeDialog {
public:
    enum : UINT { IDC_PICTURE = 1100, IDC_LINE1 = 1101, IDC_LINE2 = 1102 };
    CUpgradeAboutDlg(const char* line1, const char* line2, CWnd* parent);
    BOOL OnInitDialog() override;

private:
    CString m_line1, m_line2;
    CUpgradeButton m_ok;
};
