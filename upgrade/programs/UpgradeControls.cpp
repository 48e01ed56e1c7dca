/*
 * Draws and runs the common look of the upgrade windows: a progress bar with text in it, a list
 * header with hover and press states, and dialogs with a painted caption, border and close button.
 * The header tells its parent list when a divider moves, and the list then adjusts its scroll
 * bars. A dialog sets the picture folder on construction, swaps the system caption for its own at
 * initialisation, and recomputes the caption and button rectangles on each size change. Painting
 * and the mouse handlers share those rectangles and the hover and press flags.
 */
#include "upgrade/programs/UpgradeControls.h"
#include "platform/Dc.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <string>

// Null clears the text. It may be set before the window exists, since painting reads the member.
void CTextProgressCtrl::SetText(const char* text) {
    m_text = text ? text : "";
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

// Pixels of the bar to fill, cut to a whole number. With limits 0 and 100 and a width of 200,
// position 25 gives 50, and position 150 gives 300, clamped to 200. Equal limits return 0 before
// the division.
int CTextProgressCtrl::FilledWidth(int pos, int lower, int upper, int width) {
    if (upper == lower || width <= 0)
        return 0;
    // The position is taken as it stands, not less the lower limit.
    const double part = static_cast<double>(pos) / static_cast<double>(upper - lower) * width;
    return std::clamp(static_cast<int>(part), 0, width);
}

void CTextProgressCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    int lower = 0, upper = 0;
    GetRange(lower, upper);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), bar = GetSysColor(COLOR_HIGHLIGHT);
    dc.FillSolidRect(&client, face);
    const int filled = FilledWidth(GetPos(), lower, upper, client.Width());
    CFont* font = GetParent() ? GetParent()->GetFont() : nullptr;
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    // The filled and the empty part are painted separately with swapped colours, so a letter
    // crossed by the bar's edge changes colour at that edge. Both passes centre the text in the
    // whole client area; centring it in each part would draw two different texts.
    const CRect parts[2] = {CRect(client.left, client.top, client.left + filled, client.bottom),
                            CRect(client.left + filled, client.top, client.right, client.bottom)};
    for (int i = 0; i < 2; ++i) {
        if (parts[i].IsRectEmpty())
            continue;
        // Saving and restoring undoes the clip. Otherwise the second part would be intersected
        // with the first and nothing of it would show.
        const int saved = dc.SaveDC();
        dc.IntersectClipRect(&parts[i]);
        dc.FillSolidRect(&parts[i], i == 0 ? bar : face);
        if (!m_text.IsEmpty()) {
            dc.SetTextColor(i == 0 ? face : bar);
            CRect r = client;
            dc.DrawText(m_text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        dc.RestoreDC(saved);
    }
    if (old)
        dc.SelectObject(old);
}

namespace {

// The programs' resources: the pictures the build drew, packed under the prefix "/upgrade"; the
// toolkit's controls find theirs there under their own names.
const char kResources[] = ":\\upgrade\\";

// Returns a value so that it can initialise a static and run once.
bool UseResourcePictures() {
    skin::SetSkinFolder(kResources);
    return true;
}

} // namespace

BOOL LoadUpgradePicture(CBitmap& bitmap, int id) {
    bitmap.DeleteObject();
    return bitmap.LoadBitmapFile((CString(kResources) + std::to_string(id).c_str() + ".bmp").GetString());
}

CUpgradeHeaderCtrl::CUpgradeHeaderCtrl() {
    LoadUpgradePicture(m_band, 135);
}

// Returns -1 for a point beside the columns, such as the space after the last one.
int CUpgradeHeaderCtrl::ItemAt(CPoint point) const {
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        if (GetItemRect(i, &r) && r.PtInRect(point))
            return i;
    }
    return -1;
}

void CUpgradeHeaderCtrl::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    // The header is composed in a memory bitmap and copied in one step, which avoids flicker
    // between the background and the texts.
    CDC dc;
    dc.CreateCompatibleDC(&paint);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    CBitmap* oldCanvas = dc.SelectObject(&canvas);
    const CSize band = skin::BitmapSize(&m_band);
    // The band picture holds one state per pixel column: 0 normal, 1 hot, 2 pressed. That column
    // is stretched over the target rectangle. With fewer than three columns, as when the picture
    // did not load, a flat colour is used for all states.
    auto fill = [&](const CRect& r, int column) {
        if (band.cx >= 3)
            skin::DrawBitmap(&dc, &m_band, CRect(column, 0, column + 1, band.cy), r);
        else
            dc.FillSolidRect(&r, RGB(240, 244, 249));
    };
    fill(client, 0);
    CFont* font = GetParent() ? GetParent()->GetFont() : nullptr;
    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(skin::kText);
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        if (!GetItemRect(i, &r))
            continue;
        fill(r, i == m_hot ? (m_pressed ? 2 : 1) : 0);
        CPen dark(PS_SOLID, 1, RGB(128, 128, 128)), light(PS_SOLID, 1, RGB(255, 255, 255));
        // The divider is a dark line beside a light one, which looks engraved. The old pen is
        // selected again before the two pens are destroyed at the end of the pass.
        CPen* oldPen = dc.SelectObject(&dark);
        dc.MoveTo(r.right - 2, r.top + 4);
        dc.LineTo(r.right - 2, r.bottom - 4);
        dc.SelectObject(&light);
        dc.MoveTo(r.right - 1, r.top + 4);
        dc.LineTo(r.right - 1, r.bottom - 4);
        dc.SelectObject(oldPen);
        char text[128] = {0};
        HDITEM item{HDI_TEXT | HDI_FORMAT, 0, text, nullptr, sizeof text, 0, 0, 0, 0};
        if (GetItem(i, &item) && text[0]) {
            const UINT align = (item.fmt & HDF_CENTER)  ? DT_CENTER
                               : (item.fmt & HDF_RIGHT) ? DT_RIGHT
                                                        : DT_LEFT;
            CRect t(r.left + 6, r.top, r.right - 6, r.bottom);
            dc.DrawText(text, -1, &t, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        }
    }
    if (oldFont)
        dc.SelectObject(oldFont);
    paint.BitBlt(0, 0, client.Width(), client.Height(), &dc, 0, 0, SRCCOPY);
    // The canvas must leave the memory context before both are destroyed, and only after the copy
    // above has read it.
    dc.SelectObject(oldCanvas);
}

// Tells whether the point is on the hot column away from its dividers, which keep 8 pixels on
// either side. A column from 100 to 200 has its face from 108 up to, but not including, 192. A
// column starting at 0 has no divider on its left and keeps that edge.
bool CUpgradeHeaderCtrl::InHotItemFace(CPoint point) const {
    CRect r;
    if (m_hot < 0 || !GetItemRect(m_hot, &r))
        return false;
    r.right -= 8;
    if (r.left > 0)
        r.left += 8;
    return r.PtInRect(point) != FALSE;
}

void CUpgradeHeaderCtrl::TellParent() {
    // SendMessage returns after the parent has handled the message, so the list is adjusted before
    // the header goes on.
    if (CWnd* parent = GetParent())
        parent->SendMessage(kDividerMoved, 0, 0);
}

void CUpgradeHeaderCtrl::OnMouseMove(UINT flags, CPoint point) {
    // While the button is held the hot column stays the one that was pressed; moving over other
    // columns does not light them.
    if (flags & MK_LBUTTON) {
        if (m_dividerDrag)
            TellParent(); // before the header moves the divider
        CHeaderCtrl::OnMouseMove(flags, point);
        // The pressed look follows the pointer off the face and back onto it, repainting only on a
        // change.
        if (m_itemPress && m_pressed != InHotItemFace(point)) {
            m_pressed = !m_pressed;
            Invalidate(FALSE);
        }
        return;
    }
    CHeaderCtrl::OnMouseMove(flags, point);
    // Windows delivers one leave message per request, so tracking is requested again after
    // OnMouseLeave clears the flag.
    if (!m_tracking) {
        TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        m_tracking = TrackMouseEvent(&tme) != FALSE;
    }
    const int hot = ItemAt(point);
    if (hot != m_hot) {
        m_hot = hot;
        Invalidate(FALSE);
    }
}

void CUpgradeHeaderCtrl::OnMouseLeave() {
    CHeaderCtrl::OnMouseLeave();
    m_tracking = false;
    m_pressed = false;
    m_hot = -1;
    Invalidate(FALSE);
}

void CUpgradeHeaderCtrl::OnLButtonDown(UINT flags, CPoint point) {
    CHeaderCtrl::OnLButtonDown(flags, point);
    // A press may come without a move before it, so the hot column is worked out anew.
    // InHotItemFace depends on it and must follow. Whatever is not on a face is treated as a
    // divider drag.
    m_hot = ItemAt(point);
    m_itemPress = m_pressed = InHotItemFace(point);
    m_dividerDrag = !m_itemPress;
    Invalidate(FALSE);
}

void CUpgradeHeaderCtrl::OnLButtonUp(UINT flags, CPoint point) {
    if (m_dividerDrag)
        TellParent();
    // The flags are cleared before the base class handles the release, so anything it sets off
    // finds the header at rest.
    m_pressed = m_itemPress = m_dividerDrag = false;
    Invalidate(FALSE);
    CHeaderCtrl::OnLButtonUp(flags, point);
}

void CUpgradeListCtrl::PreSubclassWindow() {
    CBaseListCtrl::PreSubclassWindow();
    // The list's own header window is taken over, so that its painting and mouse messages reach
    // m_header. Without a header there is nothing to attach.
    if (CHeaderCtrl* header = GetHeaderCtrl())
        m_header.SubclassWindow(header->GetSafeHwnd());
}

LRESULT CUpgradeListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CUpgradeHeaderCtrl::kDividerMoved) {
        SyncScrollBars(); // the horizontal bar follows the columns' width
        return 0;
    }
    return CBaseListCtrl::WindowProc(message, wParam, lParam);
}

CUpgradeDialog::CUpgradeDialog(const DialogTemplate& tpl, CWnd* parent, const char* aboutText)
    : CBaseDialog(tpl, parent), m_aboutText(aboutText) {
    // Before the derived dialog's controls are made, so they take their pictures from here.
    static const bool once = UseResourcePictures();
    (void)once;
}

CUpgradeDialog::~CUpgradeDialog() = default;

// The picture is drawn on the first call and shared by the icon and the about box afterwards.
CBitmap& CUpgradeDialog::ProgramPicture() {
    static CBitmap picture;
    if (!picture.GetSafeHandle()) {
        constexpr int kSize = 32;
        picture.CreateBitmap(kSize, kSize, 1, 32, nullptr);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, kSize, kSize, RGB(45, 77, 136));
        dc.FillSolidRect(3, kSize - 7, kSize - 6, 3, RGB(120, 200, 90));
        CFont font;
        font.CreateFont(-18, 0, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.SetBkMode(TRANSPARENT);
        CRect r(0, 0, kSize, kSize - 6);
        dc.DrawText("升", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // The font and then the picture are released from the context: a selected font cannot be
        // deleted properly, and a bitmap can be selected into only one context at a time.
        dc.SelectObject(oldFont);
        dc.SelectObject(old);
    }
    return picture;
}

HICON CUpgradeDialog::ProgramIcon() {
    static HICON icon = CreateIconFromBitmap(ProgramPicture());
    return icon;
}

BOOL CUpgradeDialog::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    LoadUpgradePicture(m_captionBand, 130);
    LoadUpgradePicture(m_closeButton, 131);
    // The painted caption takes the desktop's place; the template's client area stays as it is.
    CRect client;
    // Measured while the system caption is still there. The window is then resized to this area
    // plus the painted margins, and OnNcCalcSize takes the same margins off again, so the controls
    // keep their places.
    GetClientRect(&client);
    ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    SetWindowPos(nullptr, 0, 0, client.Width() + 2 * kBorder, client.Height() + kCaptionHeight + kBorder,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(kBackground);
    SetWindowIcon(m_hWnd, ProgramIcon(), TRUE);
    SetWindowIcon(m_hWnd, ProgramIcon(), FALSE);
    // The about entry needs both a text and a system menu; a dialog without a text gets no entry.
    if (m_aboutText && *m_aboutText && (GetStyle() & WS_SYSMENU))
        if (CMenu* system = GetSystemMenu(FALSE)) {
            system->AppendMenu(MF_SEPARATOR);
            system->AppendMenu(MF_STRING, kAboutCommand, m_aboutText);
        }
    return TRUE;
}

void CUpgradeDialog::OnSysCommand(UINT id, LPARAM lParam) {
    // Windows uses the low four bits of a system command itself, so they are masked off. The about
    // command's own id must therefore have those bits zero.
    if ((id & 0xFFF0) == kAboutCommand) {
        OnAbout();
        return;
    }
    CBaseDialog::OnSysCommand(id, lParam);
}

// The rectangle comes in as the whole window and goes out as the client area. These margins must
// match the size set in OnInitDialog.
void CUpgradeDialog::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params) {
    RECT& r = params->rgrc[0];
    r.left += kBorder;
    r.right -= kBorder;
    r.bottom -= kBorder;
    r.top += kCaptionHeight;
}

void CUpgradeDialog::OnSize(UINT type, int cx, int cy) {
    CBaseDialog::OnSize(type, cx, cy);
    CRect window;
    GetWindowRect(&window);
    const int width = window.Width(), height = window.Height();
    // Both rectangles are in window coordinates, as the painting and ToWindow use them. The close
    // button measures 45 by 24, the size of one picture cell; in a window 400 wide it spans 350 to
    // 395.
    m_captionRect = CRect(0, 0, width, kCaptionHeight);
    m_closeRect = CRect(width - 50, 3, width - 5, 27);
    // Only the top corners are rounded.
    CRgn round, square;
    round.CreateRoundRectRgn(0, 0, width + 1, height, 12, 12);
    // This square part covers everything below the caption and so fills in the rounded bottom
    // corners when the two are joined.
    square.CreateRectRgn(0, kCaptionHeight, width, height);
    round.CombineRgn(&round, &square, RGN_OR);
    SetWindowRgn(round, TRUE); // the window keeps the region
}

CPoint CUpgradeDialog::ToWindow(CPoint screenPoint) const {
    CRect window;
    GetWindowRect(&window);
    return CPoint(screenPoint.x - window.left, screenPoint.y - window.top);
}

void CUpgradeDialog::RedrawCaption() {
    // RDW_FRAME is what makes the invalidation reach the non-client area, where the caption lies.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void CUpgradeDialog::OnNcPaint() {
    CWindowDC window(this);
    CRect whole;
    GetWindowRect(&whole);
    // A window context has its origin at the window's corner, so the screen rectangle is moved to
    // 0, 0.
    whole.OffsetRect(-whole.left, -whole.top);
    CDC dc;
    dc.CreateCompatibleDC(&window);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&window, whole.Width(), whole.Height());
    CBitmap* oldCanvas = dc.SelectObject(&canvas);
    dc.FillSolidRect(&whole, kBackground);
    CSkinCaption::DrawBand(&dc, &m_captionBand, whole.Width());
    CString text;
    GetWindowText(text);
    CSkinCaption::DrawText(&dc, this, text, m_textPos);
    if (HasCloseButton()) {
        // Pressed wins over hover. The state selects a cell 45 pixels wide: state 2 copies from 90
        // to 135.
        const int state = m_closePressed ? 2 : m_closeHover ? 1 : 0;
        skin::DrawBitmap(&dc, &m_closeButton, CRect(state * 45, 0, state * 45 + 45, 24), m_closeRect);
    }
    CBaseFrameWnd::DrawFrameBorder(&dc, whole);
    CSkinCaption::CopyToWindow(this, &dc, CPoint(kBorder, kCaptionHeight));
    dc.SelectObject(oldCanvas);
}

LRESULT CUpgradeDialog::OnNcHitTest(CPoint screenPoint) {
    const LRESULT hit = CBaseDialog::OnNcHitTest(screenPoint);
    const CPoint p = ToWindow(screenPoint);
    CRect window;
    GetWindowRect(&window);
    // The painted band answers as a caption, so the window can be dragged by it. The close button
    // lies in the band too, which is why its clicks and moves arrive as non-client messages and
    // are told apart by m_closeRect.
    if (CRect(kBorder, kBorder, window.Width() - kBorder, kCaptionHeight).PtInRect(p))
        return HTCAPTION;
    return hit;
}

void CUpgradeDialog::OnNcLButtonDown(UINT hitTest, CPoint screenPoint) {
    if (HasCloseButton() && m_closeRect.PtInRect(ToWindow(screenPoint))) {
        m_closePressed = true;
        RedrawCaption();
        return; // no move from a press on the button
    }
    CBaseDialog::OnNcLButtonDown(hitTest, screenPoint);
}

void CUpgradeDialog::ClearCloseButton() {
    // Called on moves outside the button, so it repaints only when a flag was really set.
    if (!m_closeHover && !m_closePressed)
        return;
    m_closeHover = m_closePressed = false;
    RedrawCaption();
}

void CUpgradeDialog::OnNcLButtonUp(UINT hitTest, CPoint screenPoint) {
    if (HasCloseButton()) {
        ClearCloseButton();
        if (m_closeRect.PtInRect(ToWindow(screenPoint))) {
            // Posted rather than sent, so the close is handled after this method has returned and
            // not in the middle of it.
            PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
    }
    CBaseDialog::OnNcLButtonUp(hitTest, screenPoint);
}

void CUpgradeDialog::OnNcMouseMove(UINT hitTest, CPoint screenPoint) {
    if (HasCloseButton()) {
        if (m_closeRect.PtInRect(ToWindow(screenPoint))) {
            // Only the first move onto the button repaints the caption.
            if (!m_closeHover) {
                m_closeHover = true;
                RedrawCaption();
            }
        } else {
            ClearCloseButton();
        }
    }
    CBaseDialog::OnNcMouseMove(hitTest, screenPoint);
}

void CUpgradeDialog::OnNcMouseLeave() {
    // Into the client area or off the window: outside the button as well.
    ClearCloseButton();
    CBaseDialog::OnNcMouseLeave();
}

// The dialog owns the returned brush and keeps it for later painting. Until OnInitDialog has made
// it, the base class chooses the colours.
HBRUSH CUpgradeDialog::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    // Every control, edits and lists too, on the dialog's background.
    if (!m_brush.GetSafeHandle())
        return CBaseDialog::OnCtlColor(dc, control, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return m_brush;
}

namespace {

// The picture and both lines are empty here and are filled in OnInitDialog.
const DialogTemplate kAboutTemplate = {
    100,
    "关于 智能升级程序",
    0,
    0,
    264,
    58,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "宋体",
    9,
    {
        {CUpgradeAboutDlg::IDC_PICTURE, "Static", "", 11, 14, 21, 20, SS_BITMAP},
        {CUpgradeAboutDlg::IDC_LINE1, "Static", "", 40, 10, 160, 8, SS_LEFT | SS_NOPREFIX},
        {CUpgradeAboutDlg::IDC_LINE2, "Static", "", 40, 26, 160, 8, SS_LEFT | SS_NOPREFIX},
        {IDOK, "Button", "确定", 207, 7, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
    },
};

} // namespace

CUpgradeAboutDlg::CUpgradeAboutDlg(const char* line1, const char* line2, CWnd* parent)
    : CUpgradeDialog(kAboutTemplate, parent), m_line1(line1), m_line2(line2) {}

BOOL CUpgradeAboutDlg::OnInitDialog() {
    CUpgradeDialog::OnInitDialog();
    m_ok.SubclassDlgItem(IDOK, this);
    // The control is given the handle of the shared static picture, which outlives the box, so no
    // copy is made for it.
    static_cast<CStatic*>(GetDlgItem(IDC_PICTURE))
        ->SetBitmap(static_cast<HBITMAP>(ProgramPicture().GetSafeHandle()));
    SetDlgItemText(IDC_LINE1, m_line1);
    SetDlgItemText(IDC_LINE2, m_line2);
    return TRUE;
}
