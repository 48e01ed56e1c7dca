/*
 * Shows the chosen chart in a scrolling window and lets the user work on its forecast cell.
 * SelectChart has the model lay the chart out and turns the extent into scroll sizes; OnPaint then
 * has the model draw the part in sight into a memory bitmap. The model works in chart coordinates
 * and the window in client coordinates, so the scroll position is added to mouse points and
 * subtracted from the forecast cell. A forecast bar reports changes with WM_FORECAST_CHANGED,
 * which stores the row, refreshes the model and selects the same chart again.
 */
#include "apps/charts/ChartView.h"
#include "apps/charts/ForecastBar.h"
#include "apps/charts/MainFrame.h"
#include "apps/charts/Resources.h"
#include "apps/charts/VezadApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPic.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/WinThread.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

using vezad::App;
using vezad::kRowPitch;

namespace vezad {
// Rounds down to whole rows but never below one: 100 pixels give 4 * 21 = 84, and 10 pixels, or a
// negative size, give 21.
int PageSize(int inSight) {
    return std::max(1, inSight / kRowPitch) * kRowPitch;
}
// Snaps a dragged thumb to the row boundary after p: p = 30 gives 21 + 21 = 42. The two ends are
// cases of their own, so that the very top and the full maximum can be reached: up to 20 gives 0,
// and with a maximum of 1000 anything above 979 gives 1000.
int ThumbTrackY(int p, int maximum) {
    if (p <= 20)
        return 0;
    if (p > maximum - kRowPitch)
        return maximum;
    return (p / kRowPitch) * kRowPitch + kRowPitch;
}
// A positive delta scrolls up. From y = 210 a delta of 120 gives 90 / 21 = 4 rows, so 84, and -120
// gives 330 / 21 = 15 rows, so 315. Near the top the result would turn negative and is held at 0.
int WheelY(int y, int delta) {
    return std::max(0, ((y - delta) / kRowPitch) * kRowPitch);
}
} // namespace vezad

CVezadView::CVezadView() {}

// The bar windows are destroyed here, while the bar objects still exist; m_bars frees the objects
// afterwards.
CVezadView::~CVezadView() {
    ReleasePicture();
    for (auto& bar : m_bars)
        if (bar->m_hWnd)
            bar->DestroyWindow();
}

// Looks for a bar made earlier for the current lottery before creating one. m_bar is cleared
// first, so a failure leaves it null instead of pointing at another lottery's bar. It is a plain
// pointer into m_bars, and stays valid when the vector grows because the bars are held by
// unique_ptr.
CForecastBar* CVezadView::PrepareForecastBar() {
    m_bar = nullptr;
    for (auto& bar : m_bars)
        if (bar->IsForCurrentLottery())
            return m_bar = bar.get();
    if (!m_hWnd || !App().drawData)
        return nullptr;
    auto bar = std::make_unique<CForecastBar>();
    if (!bar->CreateBar(this))
        return nullptr;
    // The bar gets this window as its target, and WindowProc here handles WM_FORECAST_CHANGED.
    bar->SetTarget(m_hWnd);
    m_bars.push_back(std::move(bar));
    return m_bar = m_bars.back().get();
}

void CVezadView::HideForecastBar() {
    if (m_bar && m_bar->m_hWnd && m_bar->IsWindowVisible())
        m_bar->ShowWindow(SW_HIDE);
}

// The model answers the cell in chart coordinates; taking off the scroll position gives client
// coordinates. A cell at y = 2100 with the view scrolled to 1890 comes out at 210. The result
// holds only until the next scroll, so callers ask again each time.
BOOL CVezadView::ForecastCell(CRect* out) {
    RECT cell;
    if (!m_chartId || !App().model.GetForecastCellRect(&cell))
        return FALSE;
    *out = CRect(cell);
    const CPoint origin = GetScrollPosition();
    out->OffsetRect(-origin.x, -origin.y);
    return TRUE;
}

void CVezadView::ShowForecastBar() {
    // An existing m_bar is used as it is; the switch to another lottery's bar happens only in
    // PrepareForecastBar.
    if (!m_bar && !PrepareForecastBar())
        return;
    CPoint at;
    CRect cell;
    if (ForecastCell(&cell)) {
        at = CPoint(cell.left, cell.bottom);
    } else {
        CRect client, bar;
        GetClientRect(&client);
        m_bar->GetWindowRect(&bar);
        at = CPoint(client.left, client.bottom - bar.Height());
    }
    ClientToScreen(&at);
    m_bar->SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

// Any other code, or null codes, is ignored. The bar is shown before the codes are loaded into it.
void CVezadView::ShowForecastBarWithCodes(int code, ICodeData* codes) {
    if (code != 101 || !codes)
        return;
    if (!m_bar && !PrepareForecastBar())
        return;
    ShowForecastBar();
    m_bar->LoadCodes(codes);
}

BOOL CVezadView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style &= ~WS_BORDER;
    return CScrollView::PreCreateWindow(cs);
}

void CVezadView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    // A placeholder extent, so that the scroll view has a mapping mode and sizes before a chart is
    // selected.
    SetScrollSizes(MM_TEXT, CSize(100, 100));
}

void CVezadView::OnFirstShow() {
    // Without the bitmap the brush stays as it was, and OnPaint fills with white when there is
    // none.
    if (skin::LoadSkinBitmap(m_background, "TreeBack.bmp")) {
        m_backBrush.DeleteObject();
        m_backBrush.CreatePatternBrush(&m_background);
    }
    if (App().drawData)
        App().drawData->SetForecastRow(nullptr);
    if (!m_tip.m_hWnd) {
        m_tip.Create(this);
        m_tip.SetMaxTipWidth(200);
        m_tip.SetDelayTime(TTDT_INITIAL, 100);
        m_tip.SetDelayTime(TTDT_AUTOPOP, 10000);
        // The tool starts with an empty rectangle and an inactive tip; OnTimer gives it the
        // forecast cell once the mouse rests there.
        const CRect none(0, 0, 0, 0);
        m_tip.AddTool(this, "单击此处可以打开预测号码列表\r\n右击此处可以进行更多的相关操作", &none, 1);
        m_tip.Activate(FALSE);
    }
    m_hoverTips = true;
}

// Hands the picture back to the host that created it. Clearing m_pictureTried as well lets the
// next background paint load it again.
void CVezadView::ReleasePicture() {
    if (m_picture && App().host) {
        void* object = m_picture;
        App().host->ReleaseInstance(&object);
    }
    m_picture = nullptr;
    m_pictureTried = false;
}

int CVezadView::VerticalMax() const {
    return GetTotalSize().cy;
}

// Id 0 means the current chart again, which is how changed data or settings reach the scroll
// sizes. A folder leaves m_chartId alone, while a chart the model cannot select resets it to 0 and
// so brings back the background picture. An extent of 1 by 1 stands for nothing to scroll, and
// UpdatePage relies on that.
BOOL CVezadView::SelectChart(uint32_t chartId) {
    if (chartId == 0)
        chartId = m_chartId;
    if (IsChartFolder(chartId)) {
        SetScrollSizes(MM_TEXT, CSize(1, 1));
        Invalidate();
        return FALSE;
    }
    CWaitCursor wait;
    CClientDC dc(this);
    CRect extent(0, 0, 0, 0);
    if (!App().model.SelectChart(chartId, &dc, &extent)) {
        m_chartId = 0;
        SetScrollSizes(MM_TEXT, CSize(1, 1));
        Invalidate();
        return FALSE;
    }
    m_chartId = chartId;
    if (extent.right > 0 && extent.bottom > 0) {
        SetScrollSizes(MM_TEXT, CSize(extent.right, extent.bottom), PageInSight(),
                       CSize(kRowPitch, kRowPitch));
        UpdatePage(); // the bars the sizes brought take their part of the client area
        // The newest draws are at the bottom.
        CRect client;
        GetClientRect(&client);
        // The full height lies beyond the last scroll position; the scroll view limits it to the
        // range. Callers that want to keep their place must save it before this call and restore
        // it after.
        if (client.Height() < extent.bottom)
            ScrollToPosition(CPoint(0, extent.bottom));
    } else {
        SetScrollSizes(MM_TEXT, CSize(1, 1));
    }
    Invalidate();
    PlaceForecastBar();
    return TRUE;
}

CSize CVezadView::PageInSight() {
    // A page is what the user sees of the rows: a press never steps over a draw.
    CRect client;
    GetClientRect(&client);
    // Parts pinned at the edges cover rows, so they do not count towards the page. With a client
    // height of 500 and edges of 63 and 42, 395 pixels remain, which makes a page of 18 rows or
    // 378.
    const CRect edges = App().model.EdgeParts();
    return CSize(vezad::PageSize(client.Width() - edges.left),
                 vezad::PageSize(client.Height() - edges.top - edges.bottom));
}

void CVezadView::UpdatePage() {
    const CSize total = GetTotalSize();
    if (!m_chartId || total.cx <= 1 || total.cy <= 1)
        return;
    const CSize page = PageInSight();
    // Setting the sizes can show or hide scroll bars and so come back through OnSize; stopping
    // when the page is unchanged ends that circle.
    if (page != GetPageSize())
        SetScrollSizes(MM_TEXT, total, page, CSize(kRowPitch, kRowPitch));
}

void CVezadView::OnSize(UINT type, int cx, int cy) {
    CScrollView::OnSize(type, cx, cy);
    UpdatePage();
}

void CVezadView::PlaceForecastBar() {
    // A bar the user has not moved stays at the forecast cell, wherever the chart put it.
    CRect cell;
    if (m_bar && m_bar->m_hWnd && m_bar->IsWindowVisible() && !m_bar->Moved() && ForecastCell(&cell)) {
        CPoint at(cell.left, cell.bottom);
        ClientToScreen(&at);
        // SWP_NOACTIVATE keeps the focus where it is, since this runs after selections and
        // forecast changes and not on a request to open the bar.
        m_bar->SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CVezadView::DrawBackgroundPicture(CDC& dc) {
    if (!m_picture && !m_pictureTried && App().host) {
        // Set before the attempt, so that a failed creation is not repeated at every paint.
        m_pictureTried = true;
        const ComponentKey key = PicComponentKey();
        void* object = nullptr;
        if (App().host->CreateInstance(&key, &object) && object) {
            m_picture = static_cast<IZovPic*>(object);
            CString path = App().config && App().config->GetPath(CFG_PATH_IMAGE)
                               ? App().config->GetPath(CFG_PATH_IMAGE)
                               : "";
            // The chart application's own welcome picture; the suite's where it is not installed.
            if (!m_picture->LoadFile(path + "VezadBk.jpg") && !m_picture->LoadFile(path + "ZovBk.jpg"))
                ReleasePicture(), m_pictureTried = true;
        }
    }
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    skin::StretchPicture(&dc, m_picture, client);
}

void CVezadView::OnPaint() {
    CPaintDC dc(this);
    if (!m_chartId && App().config) {
        DrawBackgroundPicture(dc);
        return;
    }
    // The welcome picture is not kept while a chart is on show.
    if (m_picture)
        ReleasePicture();
    CRect client;
    GetClientRect(&client);
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    CBitmap* old = mem.SelectObject(&canvas);
    if (m_backBrush.GetSafeHandle())
        mem.FillRect(&client, &m_backBrush);
    else
        mem.FillSolidRect(&client, RGB(255, 255, 255));
    const CPoint origin = GetScrollPosition();
    CRect visible = client;
    // The visible part in chart coordinates: scrolled to 210 with a client height of 400 it runs
    // from 210 to 610. The shifted viewport maps those coordinates back onto the bitmap, which is
    // only as large as the client area.
    visible.OffsetRect(origin);
    mem.SetViewportOrg(-origin.x, -origin.y);
    App().model.Draw(&mem, &visible);
    // BitBlt reads its source in logical coordinates, so the shift must be undone or the copy
    // would start at the wrong place.
    mem.SetViewportOrg(0, 0);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
    // The canvas must be out of the DC before it is destroyed at the end of this method.
    mem.SelectObject(old);
}

void CVezadView::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (bar)
        return; // scroll-bar controls are not the view's
    if (code == SB_THUMBTRACK) {
        ScrollToPosition(CPoint(GetScrollPosition().x, vezad::ThumbTrackY(int(pos), VerticalMax())));
        Invalidate();
        return;
    }
    // Everything is redrawn, because pixels shifted by the scroll would carry along the parts the
    // chart keeps at the edges.
    Invalidate();
    CScrollView::OnVScroll(code, pos, bar);
}

void CVezadView::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (bar)
        return;
    if (code == SB_THUMBTRACK) {
        // Sideways the thumb is followed pixel by pixel, without the row steps of OnVScroll.
        ScrollToPosition(CPoint(int(pos), GetScrollPosition().y));
        Invalidate();
        return;
    }
    Invalidate();
    CScrollView::OnHScroll(code, pos, bar);
}

BOOL CVezadView::OnMouseWheel(UINT, short delta, CPoint) {
    CRect client;
    GetClientRect(&client);
    // A chart that fits the client height does not scroll; the message still counts as handled.
    if (VerticalMax() > client.Height()) {
        ScrollToPosition(CPoint(GetScrollPosition().x, vezad::WheelY(GetScrollPosition().y, delta)));
        Invalidate();
    }
    return TRUE;
}

// Keys are turned into scroll codes with a null bar, the form in which the window's own scroll
// bars report, so both take the same path. Home and End page sideways, and with Ctrl they go to
// the top and bottom.
void CVezadView::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (ch) {
    case VK_UP:
        OnVScroll(SB_LINEUP, 0, nullptr);
        break;
    case VK_DOWN:
        OnVScroll(SB_LINEDOWN, 0, nullptr);
        break;
    case VK_LEFT:
        OnHScroll(SB_LINELEFT, 0, nullptr);
        break;
    case VK_RIGHT:
        OnHScroll(SB_LINERIGHT, 0, nullptr);
        break;
    case VK_PRIOR:
        OnVScroll(SB_PAGEUP, 0, nullptr);
        break;
    case VK_NEXT:
        OnVScroll(SB_PAGEDOWN, 0, nullptr);
        break;
    case VK_HOME:
        ctrl ? OnVScroll(SB_TOP, 0, nullptr) : OnHScroll(SB_PAGELEFT, 0, nullptr);
        break;
    case VK_END:
        ctrl ? OnVScroll(SB_BOTTOM, 0, nullptr) : OnHScroll(SB_PAGERIGHT, 0, nullptr);
        break;
    default:
        CScrollView::OnKeyDown(ch, repeat, flags);
        break;
    }
}

void CVezadView::OnLButtonDown(UINT flags, CPoint point) {
    SetFocus();
    CRect cell;
    // A press on the forecast cell only toggles the bar and does not reach the model; a press
    // anywhere else closes the bar and is passed on in chart coordinates.
    if (m_chartId && ForecastCell(&cell) && cell.PtInRect(point)) {
        if (m_bar && m_bar->IsWindowVisible())
            HideForecastBar();
        else
            ShowForecastBar();
        return;
    }
    HideForecastBar();
    if (m_chartId) {
        const CPoint p = point + GetScrollPosition();
        App().model.Click(p.x, p.y);
        Invalidate();
    }
    CScrollView::OnLButtonDown(flags, point);
}

// Windows sends the second press of a quick pair as a double click, so it is passed to the model
// here or that click would be lost.
void CVezadView::OnLButtonDblClk(UINT flags, CPoint point) {
    if (m_chartId) {
        const CPoint p = point + GetScrollPosition();
        App().model.Click(p.x, p.y);
        Invalidate();
    }
    CScrollView::OnLButtonDblClk(flags, point);
}

void CVezadView::OnRButtonDown(UINT flags, CPoint point) {
    HideForecastBar();
    CScrollView::OnRButtonDown(flags, point);
}

void CVezadView::OnMouseMove(UINT flags, CPoint point) {
    if (m_hoverTips)
        SetTimer(1010, 20, nullptr);
    CScrollView::OnMouseMove(flags, point);
}

void CVezadView::OnTimer(UINT_PTR id) {
    if (id != 1010)
        return CScrollView::OnTimer(id);
    // Makes the timer fire once per rest of the mouse.
    KillTimer(1010);
    if (!m_tip.m_hWnd)
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    CRect cell;
    if (ForecastCell(&cell) && cell.PtInRect(cursor)) {
        // The cell moves with scrolling and with each chart, so the tool's rectangle is renewed
        // before the tip is switched on.
        m_tip.SetToolRect(this, 1, &cell);
        m_tip.Activate(TRUE);
    } else {
        m_tip.Activate(FALSE);
    }
}

BOOL CVezadView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (m_chartId && hitTest == HTCLIENT) {
        CPoint p;
        GetCursorPos(&p);
        ScreenToClient(&p);
        p += GetScrollPosition();
        int row = 0, col = 0;
        IGrid* grid = nullptr;
        if (App().model.HitTest(p.x, p.y, &row, &col, &grid) == GRID_HIT_FORECAST && grid &&
            grid->IsForecastColumn(col)) {
            ::SetCursor(AfxGetApp()->LoadCursor(vezad::IDC_HAND_CURSOR));
            // Answering TRUE keeps the base class from putting the normal cursor back.
            return TRUE;
        }
    }
    return CScrollView::OnSetCursor(wnd, hitTest, message);
}

BOOL CVezadView::PreTranslateMessage(MSG* msg) {
    m_tip.RelayEvent(msg);
    return CScrollView::PreTranslateMessage(msg);
}

void CVezadView::OnContextMenu(CWnd*, CPoint point) {
    if (!m_chartId)
        return;
    CBaseMenu menu;
    menu.CreatePopupMenu();
    CPoint local = point;
    ScreenToClient(&local);
    CRect cell;
    // A menu opened from the keyboard comes with the point -1, -1, which lies on no cell and gets
    // the general menu.
    if (point.x != -1 && ForecastCell(&cell) && cell.PtInRect(local)) {
        menu.AppendMenu(MF_STRING, vezad::ID_CLEAR_FORECAST, "清空预测行(&C)");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, vezad::ID_OPEN_FORECAST, "打开预测号码表(&O)");
        menu.MakeOwnerDraw();
        // This menu is owned by the view, so its commands arrive in OnCommand here; the general
        // menu below reports to the main window.
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
        return;
    }
    if (App().model.AppendChartMenu(&menu, m_chartId, vezad::ID_CHART_MENU_FIRST))
        menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, vezad::ID_DISPLAY_SETTINGS, "显示设置(&T)");
    menu.AppendMenu(MF_STRING, vezad::ID_CODE_TABLE_SETTINGS, "号码表设置(&C)");
    menu.AppendMenu(MF_SEPARATOR);
    // Tests bits 8 to 15 of the lottery id: 0x0103 shifted by 8 gives 1 and adds the two entries,
    // 0x0203 gives 2 and does not.
    if (App().drawData && ((App().drawData->GetLotteryId() >> 8) & 0xFF) == 0x01) {
        menu.AppendMenu(MF_STRING, vezad::ID_MACHINE_BALL, "机球设置");
        menu.AppendMenu(MF_STRING, vezad::ID_TEST_CODE, "试机号设置");
    }
    menu.AppendMenu(MF_STRING, vezad::ID_DATA_RANGE, "奖号范围设置");
    menu.AppendMenu(MF_STRING, vezad::ID_DATA_DIV, "奖号间隔设置");
    menu.AppendMenu(MF_SEPARATOR);
    if (App().config && App().config->GetLotteryCount() > 1) {
        menu.AppendMenu(MF_STRING, vezad::ID_SELECT_LOTTERY, "彩票选择");
        menu.AppendMenu(MF_SEPARATOR);
    }
    const bool full = App().mainFrame && App().mainFrame->IsFullScreen();
    menu.AppendMenu(MF_STRING, vezad::ID_FULL_SCREEN, full ? "退出全屏显示(&F)" : "全屏显示(&F)");
    menu.MakeOwnerDraw();
    if (point.x == -1 && point.y == -1) {
        point = CPoint(0, 0);
        ClientToScreen(&point);
    }
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y,
                        AfxGetMainWnd() ? AfxGetMainWnd() : GetParent());
}

BOOL CVezadView::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == vezad::ID_CLEAR_FORECAST) {
        if (App().drawData)
            App().drawData->SetForecastRow(nullptr);
        App().model.Refresh();
        // Lays the chart out again without the row; unlike the handling of WM_FORECAST_CHANGED
        // this does not restore the scroll position, so a tall chart ends at its bottom.
        SelectChart(0);
        return TRUE;
    }
    if (LOWORD(wParam) == vezad::ID_OPEN_FORECAST) {
        CRect cell;
        if (ForecastCell(&cell))
            ShowForecastBar();
        return TRUE;
    }
    if (CWnd* parent = GetParent())
        return BOOL(parent->SendMessage(WM_COMMAND, wParam, lParam) || TRUE);
    return CScrollView::OnCommand(wParam, lParam);
}

LRESULT CVezadView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == vezad::WM_FORECAST_CHANGED) {
        if (App().drawData) {
            // Only wParam 0 takes the bar's current row; any other value, or no bar, clears the
            // forecast row.
            const uint8_t* current = wParam == 0 && m_bar ? m_bar->Current() : nullptr;
            App().drawData->SetForecastRow(current);
        }
        App().model.Refresh();
        // Read before SelectChart, which moves a tall chart to its bottom.
        const CPoint keep = GetScrollPosition();
        SelectChart(0);
        ScrollToPosition(keep);
        PlaceForecastBar(); // the cell moved back with the kept position
        Invalidate();
        return 0;
    }
    return CScrollView::WindowProc(message, wParam, lParam);
}
