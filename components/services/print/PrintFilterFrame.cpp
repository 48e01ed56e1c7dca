/*
 * Previews a print job page by page and prints it. Restart has m_view lay out the job at the
 * preview resolution, and RenderPage draws page m_page at zoom m_zoom into m_image, which the pane
 * merely copies to the screen in OnDraw. Buttons, keys and the mouse wheel all end in SetPage,
 * SetZoom or a scroll of the pane. Print borrows the same m_view for the printer's resolution, so
 * it has to call Restart afterwards to get the preview's layout back.
 */
#include "components/services/print/PrintFilterFrame.h"
#include "components/services/print/PrintSetupDlg.h"
#include "platform/CommonDialogs.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/Print.h"
#include <algorithm>
#include <memory>

namespace zovother {
namespace {

constexpr int kToolbarHeight = 20; // dialog units, the height of tool bar 7252
constexpr int kStatusHeight = 12;
constexpr int kPageMargin = 8; // pixels around the page
// The order matches m_buttons, which OnInitDialog attaches by index.
const UINT kButtonIds[7] = {CPrintFilterFrame::ID_PREV,    CPrintFilterFrame::ID_NEXT,
                            CPrintFilterFrame::ID_ZOOM_IN, CPrintFilterFrame::ID_ZOOM_OUT,
                            CPrintFilterFrame::ID_PRINT,   CPrintFilterFrame::ID_PRINT_SETUP,
                            CPrintFilterFrame::ID_CLOSE};

// The resolution the preview lays pages out for: the default printer's (the PDF file without one).
int PreviewDpi(const PrintSettings& s) {
    std::unique_ptr<CDC> printer(CreatePaperPrinterDC("", s.paperWidth, s.paperHeight));
    // With no device context the resolution is 0; what the preview then shows depends on whether
    // the view reports itself prepared.
    return printer ? printer->GetDeviceCaps(LOGPIXELSY) : 0;
}

} // namespace

const DialogTemplate& CPrintFilterFrame::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "打印预览",
        0,
        0,
        476,
        340,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {ID_PREV, "Button", "前一页(&V)", 3, 3, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {ID_NEXT, "Button", "下一页(&N)", 55, 3, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {ID_ZOOM_IN, "Button", "放大(&I)", 107, 3, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {ID_ZOOM_OUT, "Button", "缩小(&O)", 159, 3, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {ID_PRINT, "Button", "打印(&P)...", 211, 3, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {ID_PRINT_SETUP, "Button", "打印设置(&S)...", 263, 3, 69, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {ID_CLOSE, "Button", "关闭(&C)", 342, 3, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_STATUS, "Static", "", 3, 328, 470, 10, SS_LEFT},
        }};
    return tpl;
}

CPrintFilterFrame::CPrintFilterFrame(PrintJob* job, IConfig* config, CWnd* owner)
    : CBaseDialog(Template(), owner), m_view(job, config), m_config(config) {}

BOOL CPrintFilterFrame::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    for (int i = 0; i < 7; ++i)
        m_buttons[i].SubclassDlgItem(kButtonIds[i], this);
    m_pane = new CPrintFilterPreviewView(this);
    // The size is only a placeholder. LayoutPane must run before Restart, because RenderPage fits
    // the page to the pane's client area.
    CRect r(0, 0, 10, 10);
    m_pane->Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, this, AFX_IDW_PANE_FIRST);
    LayoutPane();
    Restart();
    m_pane->SetFocus(); // the page has the keys, as the class library's preview view has
    // FALSE keeps the focus just set; TRUE would let the dialog manager move it to the first
    // control.
    return FALSE;
}

void CPrintFilterFrame::LayoutPane() {
    // Size messages can arrive before OnInitDialog has created the pane.
    if (!m_pane || !m_pane->GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    CRect bar(0, 0, 4, kToolbarHeight + kStatusHeight);
    MapDialogRect(&bar);
    const int top = bar.Height() * kToolbarHeight / (kToolbarHeight + kStatusHeight);
    const int status = bar.Height() - top;
    m_pane->MoveWindow(0, top, client.Width(), std::max(0, client.Height() - top - status));
    if (CWnd* text = GetDlgItem(IDC_STATUS))
        text->MoveWindow(4, client.Height() - status + 2, client.Width() - 8, status - 4);
}

void CPrintFilterFrame::OnSize(UINT type, int cx, int cy) {
    CBaseDialog::OnSize(type, cx, cy);
    LayoutPane();
    // The page is scaled to the pane, so a new size needs a new image and not just a repaint.
    if (m_view.Prepared())
        RenderPage();
}

void CPrintFilterFrame::Restart() {
    m_view.Prepare(PreviewDpi(m_view.Settings()), this);
    // A new layout may have fewer pages: page 7 of a job that now has 5 becomes page 5. With no
    // pages m_page stays at 1.
    m_page = std::clamp(m_page, 1, std::max(1, m_view.PageCount()));
    RenderPage();
}

// Fits the whole page into the pane, first by height and then by width if that is too wide, and
// doubles both sides per zoom step. A pane of 600 by 400 and a page of 2100 by 2970 give 271 by
// 384, and 542 by 768 at zoom 1.
void CPrintFilterFrame::RenderPage() {
    // An unprepared view leaves the image null, and OnDraw then paints only the grey background.
    m_image = QImage();
    if (m_pane && m_view.Prepared()) {
        CRect area;
        m_pane->GetClientRect(&area);
        const SIZE page = m_view.PageSize();
        int height = std::max(1, area.Height() - 2 * kPageMargin);
        // The product is formed in 64 bits, as page sizes in printer dots can overflow an int, and
        // the divisor is kept at 1 or more.
        int width = std::max(1, int((long long)height * page.cx / std::max(1L, (long)page.cy)));
        if (width > area.Width() - 2 * kPageMargin) {
            width = std::max(1, area.Width() - 2 * kPageMargin);
            height = std::max(1, int((long long)width * page.cy / std::max(1L, (long)page.cx)));
        }
        width <<= m_zoom;
        height <<= m_zoom;
        m_image = QImage(width, height, QImage::Format_RGB32);
        m_image.fill(Qt::white);
        std::unique_ptr<CDC> dc(CreatePageImageDC(&m_image, m_view.Dpi(), page));
        if (m_view.PageCount() > 0)
            m_view.DrawPage(dc.get(), m_page);
        // The device context draws into m_image, so it is released before the image is put to use.
        dc.reset();
        m_pane->SetScrollSizes(MM_TEXT, CSize(width + 2 * kPageMargin, height + 2 * kPageMargin));
    }
    UpdateControls();
    if (m_pane)
        m_pane->Invalidate();
}

void CPrintFilterFrame::UpdateControls() {
    const int pages = m_view.PageCount();
    GetDlgItem(ID_PREV)->EnableWindow(m_page > 1);
    GetDlgItem(ID_NEXT)->EnableWindow(m_page < pages);
    GetDlgItem(ID_ZOOM_IN)->EnableWindow(m_view.Prepared() && m_zoom < kMaxZoom);
    GetDlgItem(ID_ZOOM_OUT)->EnableWindow(m_view.Prepared() && m_zoom > 0);
    GetDlgItem(ID_PRINT)->EnableWindow(m_view.Prepared());
    CString status;
    // The status line is blank until the view is prepared, and a job without pages reads page 0 of
    // 0.
    if (m_view.Prepared())
        status.Format("第 %d 页 / 共 %d 页", pages > 0 ? m_page : 0, pages);
    SetDlgItemText(IDC_STATUS, status);
}

void CPrintFilterFrame::SetPage(int page) {
    // Pages out of range are ignored, so callers can pass the current page plus or minus one
    // without checking.
    if (page < 1 || page > m_view.PageCount() || page == m_page)
        return;
    m_page = page;
    RenderPage();
}

void CPrintFilterFrame::SetZoom(int zoom) {
    // Out-of-range zooms are clamped, not ignored, and an unchanged zoom skips the costly redraw.
    zoom = std::clamp(zoom, 0, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    RenderPage();
}

// Returns true only if the document was ended successfully. Cancelling the dialog leaves the
// preview's layout untouched; past that point the function always reaches Restart.
bool CPrintFilterFrame::Print() {
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION, this);
    dlg.m_pd.nMinPage = dlg.m_pd.nFromPage = 1;
    // The dialog keeps page numbers in 16 bits, so the count is limited to 65535, and to at least
    // 1 for an empty job.
    dlg.m_pd.nMaxPage = dlg.m_pd.nToPage = WORD(std::clamp(m_view.PageCount(), 1, 0xFFFF));
    if (dlg.DoModal() != IDOK)
        return false;
    const PrintSettings s = m_view.Settings();
    std::unique_ptr<CDC> printer(dlg.CreatePaperPrinterDC(s.paperWidth, s.paperHeight));
    bool printed = false;
    if (!printer) {
        MessageBox("没有找到打印机，请先安装打印机！", "提示信息", MB_OK | MB_ICONINFORMATION);
    } else if (m_view.Prepare(printer->GetDeviceCaps(LOGPIXELSY), this)) {
        // The page count is read again, since laying out for the printer's resolution may break
        // pages differently from the preview. A range chosen in the dialog is cut to it.
        int from = 1, to = m_view.PageCount();
        if (!dlg.PrintAll()) {
            from = std::max(from, dlg.GetFromPage());
            to = std::min(to, dlg.GetToPage());
        }
        if (printer->StartDoc(m_view.Settings().description[0] ? m_view.Settings().description : "打印预览") >
            0) {
            for (int page = from; page <= to; ++page) {
                printer->StartPage();
                m_view.DrawPage(printer.get(), page);
                printer->EndPage();
            }
            printed = printer->EndDoc() > 0;
        }
    }
    Restart();
    return printed;
}

BOOL CPrintFilterFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Notifications other than clicks go to the base class.
    if (HIWORD(wParam) != BN_CLICKED)
        return CBaseDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case ID_PREV:
        SetPage(m_page - 1);
        return TRUE;
    case ID_NEXT:
        SetPage(m_page + 1);
        return TRUE;
    case ID_ZOOM_IN:
        SetZoom(m_zoom + 1);
        return TRUE;
    case ID_ZOOM_OUT:
        SetZoom(m_zoom - 1);
        return TRUE;
    case ID_PRINT:
        Print();
        return TRUE;
    case ID_PRINT_SETUP: {
        CPrintSetupDlg dlg(m_config, this);
        // Only an accepted setup can have changed the page, so cancelling keeps the current
        // layout.
        if (dlg.DoModal() == IDOK)
            Restart();
        return TRUE;
    }
    case ID_CLOSE:
        EndDialog(IDCANCEL);
        return TRUE;
    default:
        break;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CPrintFilterFrame::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CPrintFilterFrame::PreTranslateMessage(MSG* msg) {
    // Keys are taken before the dialog's own handling, which would use the arrows to move between
    // buttons. A non-negative key state means the key is up, so combinations with Ctrl or Alt pass
    // through and the buttons' mnemonics keep working.
    if (msg->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0 &&
        (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd)) && PreviewKey(UINT(msg->wParam)))
        return TRUE;
    return CBaseDialog::PreTranslateMessage(msg);
}

bool CPrintFilterFrame::PreviewKey(UINT vk) {
    if (!m_pane)
        return false;
    // At zoom 0 the whole page is visible, so the keys turn pages. They count as handled even on
    // the first or last page, where SetPage does nothing.
    if (m_zoom == 0) {
        switch (vk) {
        case VK_PRIOR:
        case VK_UP:
            SetPage(m_page - 1);
            return true;
        case VK_NEXT:
        case VK_DOWN:
            SetPage(m_page + 1);
            return true;
        case VK_HOME:
            SetPage(1);
            return true;
        case VK_END:
            SetPage(m_view.PageCount());
            return true;
        case VK_LEFT:
        case VK_RIGHT:
            return true; // a whole page has nothing beside it
        default:
            return false;
        }
    }
    // On an enlarged page the same keys scroll the pane, through the messages its scroll bars
    // would send.
    static const struct {
        UINT vk, message, code;
    } keys[] = {
        {VK_UP, WM_VSCROLL, SB_LINEUP},     {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
        {VK_LEFT, WM_HSCROLL, SB_LINELEFT}, {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT},
        {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},  {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
        {VK_HOME, WM_VSCROLL, SB_TOP},      {VK_END, WM_VSCROLL, SB_BOTTOM},
    };
    for (const auto& key : keys)
        if (key.vk == vk) {
            m_pane->SendMessage(key.message, MAKEWPARAM(key.code, 0), 0);
            return true;
        }
    return false;
}

BOOL CPrintFilterPreviewView::OnMouseWheel(UINT flags, short delta, CPoint point) {
    // An enlarged page scrolls as usual, and so does the wheel with Shift or Ctrl held.
    if (m_frame->Zoom() != 0 || (flags & (MK_SHIFT | MK_CONTROL)))
        return CScrollView::OnMouseWheel(flags, delta, point);
    // Turning the wheel towards the user gives a negative delta and so moves forward. Parts of a
    // notch add up in m_wheelRest: three deltas of -40 make 120 and turn one page, while a single
    // -300 turns two and keeps 60.
    m_wheelRest -= delta;
    for (; m_wheelRest >= WHEEL_DELTA; m_wheelRest -= WHEEL_DELTA)
        m_frame->SetPage(m_frame->Page() + 1);
    for (; m_wheelRest <= -WHEEL_DELTA; m_wheelRest += WHEEL_DELTA)
        m_frame->SetPage(m_frame->Page() - 1);
    return TRUE;
}

void CPrintFilterPreviewView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    const CPoint scroll = GetScrollPosition();
    // The drawing origin moves with the scroll position, so the visible area starts at scroll and
    // not at 0.
    CRect all(scroll.x, scroll.y, scroll.x + client.Width(), scroll.y + client.Height());
    dc->FillSolidRect(&all, RGB(128, 128, 128));
    const QImage& image = m_frame->PageImage();
    if (image.isNull())
        return;
    CBitmap bitmap;
    bitmap.SetImage(image);
    CDC memory;
    if (!memory.CreateCompatibleDC(dc))
        return;
    CBitmap* old = memory.SelectObject(&bitmap);
    // Centres a narrow page and holds a wide one at the margin: in a client width of 600, an image
    // of 271 starts at 164 and one of 1000 at 8.
    const int x = std::max(kPageMargin, (client.Width() - image.width()) / 2);
    dc->BitBlt(x, kPageMargin, image.width(), image.height(), &memory, 0, 0, SRCCOPY);
    // A bitmap must not be destroyed while selected into a device context, so the old one is put
    // back before both go out of scope.
    memory.SelectObject(old);
}

} // namespace zovother
