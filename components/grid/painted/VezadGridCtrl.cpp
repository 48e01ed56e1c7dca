// The grid host control: painted grids side by side in one scrolled, double-buffered window.
#include "components/grid/painted/VezadGridCtrl.h"
#include "interfaces/IChartGrids.h"
#include "interfaces/IZovMain.h"
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "toolkit/ComponentFactory.h"
#include <algorithm>
#include <new>

namespace {
const char kWindowClass[] = "VezadGridCtrl";
constexpr COLORREF kFrame = 0xB99D7F;
constexpr COLORREF kCorner = 0xFEFCFA;
} // namespace

// The static local makes the class registration run once, when the first control is constructed,
// and before any Create can need the class.
CVezadGridCtrl::CVezadGridCtrl() {
    static const bool registered = (AfxRegisterWndClass(kWindowClass), true);
    (void)registered;
    m_hand = LoadCursor(nullptr, IDC_HAND); // cursor 5000
}

CVezadGridCtrl::~CVezadGridCtrl() {
    Destroy();
}

const ComponentKey& CVezadGridCtrl::Key() {
    static const ComponentKey key = VezadGridCtrlKey();
    return key;
}

int CVezadGridCtrl::QueryInterface(void** out) {
    *out = static_cast<IVezadGridCtrl*>(this);
    return 1;
}

void CVezadGridCtrl::GetKey(ComponentKey* out) {
    toolkit::CopyKey(Key(), out);
}

// The host is stored first, because CreateGrid and RemoveGrid make and release components through
// it. A null rect gives an empty window that MoveWindow can size later.
BOOL CVezadGridCtrl::Create(IZovMain* host, const RECT* rect, CWnd* parent, UINT id) {
    m_host = host;
    const CRect where = rect ? CRect(*rect) : CRect();
    if (!CWnd::Create(kWindowClass, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, where, parent, id))
        return FALSE;
    const CRect empty;
    // Both bars start as empty windows; UpdateBars gives them a place and a range once there is
    // content to measure.
    m_vbar.Create(1, &empty, this, 1000, this);
    m_hbar.Create(0, &empty, this, 1001, this);
    m_vbarShown = m_hbarShown = false;
    m_selected = -1;
    GetClientRect(&m_client);
    SetFocus();
    return TRUE;
}

// The grids go before m_host is cleared, since RemoveGrid releases an owned component only while
// the host is known. A second call finds an empty list and no window, so it does nothing more.
void CVezadGridCtrl::Destroy() {
    RemoveAllGrids();
    m_host = nullptr;
    if (IsWindow())
        DestroyWindow();
}

void CVezadGridCtrl::MoveWindow(const RECT* rect) {
    if (!IsWindow() || !rect)
        return;
    CWnd::MoveWindow(rect, TRUE);
    SetFocus();
}

void CVezadGridCtrl::GetWindowRect(RECT* out) {
    if (out)
        CWnd::GetWindowRect(out);
}

IGrid* CVezadGridCtrl::GetGrid(int index) {
    return index >= 0 && index < int(m_grids.size()) ? m_grids[size_t(index)].grid : nullptr;
}

// Records a grid that stays the caller's, marked by the null component. It must not be null and
// must live until it is removed, because Layout and OnPaint call through every entry. Returns its
// index, or -1 when memory runs out.
int CVezadGridCtrl::AddGrid(IGrid* grid) {
    try {
        m_grids.push_back({grid, nullptr});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return int(m_grids.size()) - 1;
}

BOOL CVezadGridCtrl::InsertGrid(int index, IGrid* grid) {
    // An index out of range is pulled to the nearest end: with two grids, -5 inserts at the front
    // and 99 appends.
    index = std::clamp(index, 0, int(m_grids.size()));
    try {
        m_grids.insert(m_grids.begin() + index, Entry{grid, nullptr});
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

void CVezadGridCtrl::RemoveGrid(int index) {
    if (index < 0 || index >= int(m_grids.size()))
        return;
    // The entry is copied and erased before the release, so the list never holds a component that
    // is already gone. A caller's grid is only forgotten.
    Entry entry = m_grids[size_t(index)];
    m_grids.erase(m_grids.begin() + index);
    if (entry.component && m_host)
        m_host->ReleaseInstance(&entry.component);
}

void CVezadGridCtrl::RemoveAllGrids() {
    // Going backwards keeps the indices still to be visited valid while entries are erased.
    for (int i = int(m_grids.size()) - 1; i >= 0; --i)
        RemoveGrid(i);
}

// Makes a grid through the host and takes ownership of its component. Only the two keys below are
// accepted, because the void pointer can be cast back only to an interface known here.
IGrid* CVezadGridCtrl::CreateGrid(const ComponentKey* key, int rows, int cols) {
    if (!key || !m_host)
        return nullptr;
    const ComponentKey trend = TrendGridKey(), distribute = DistributeGridKey();
    const bool isTrend = toolkit::SameKey(key, &trend);
    if (!isTrend && !toolkit::SameKey(key, &distribute))
        return nullptr;
    void* component = nullptr;
    if (!m_host->CreateInstance(key, &component) || !component)
        return nullptr;
    IGrid* grid = isTrend ? static_cast<ITrendGrid*>(component)->GetGrid()
                          : static_cast<IDistributeGrid*>(component)->GetGrid();
    grid->Create(0, 0, rows, cols, -1);
    try {
        m_grids.push_back({grid, component});
    } catch (const std::bad_alloc&) {
        // Nothing in the list owns the component yet, so it has to be handed back here.
        m_host->ReleaseInstance(&component);
        return nullptr;
    }
    return grid;
}

// Passes over grids added by a caller, which carry no component. The loop must stop after the
// removal, as the later entries have moved down.
void CVezadGridCtrl::ReleaseGrid(IGrid* grid) {
    for (size_t i = 0; i < m_grids.size(); ++i)
        if (m_grids[i].grid == grid && m_grids[i].component) {
            RemoveGrid(int(i));
            return;
        }
}

void CVezadGridCtrl::Redraw() {
    if (!IsWindow())
        return;
    SetFocus();
    Invalidate(FALSE);
}

// Puts the grids in a row, measures the whole, refreshes the bars if that changed and tells each
// grid which part is in view. If the first grid ends at right = 101, the second starts at x = 100.
void CVezadGridCtrl::Layout() {
    int x = 1;
    CRect content(0, 0, 0, 0);
    for (const Entry& e : m_grids) {
        e.grid->MoveTo(x, 1);
        RECT r;
        e.grid->GetRect(&r, GRID_PART_ALL);
        content.bottom = std::max<int>(content.bottom, r.bottom);
        content.right = r.right;
        x = r.right - 1; // neighbours share their border column
    }
    if (content != m_content) {
        m_content = content;
        UpdateBars();
    }
    // What is on screen, so hit tests between paints see the rows painted.
    const int W = m_client.Width(), H = m_client.Height();
    const int left = m_hbarShown ? m_hbar.GetScrollPos() : 0, top = m_vbarShown ? m_vbar.GetScrollPos() : 0;
    // Worked out after UpdateBars, which may have shown or hidden a bar and so changed both the
    // offset and the room left.
    const RECT visible{left, top, left + (m_vbarShown ? W - 18 : W), top + (m_hbarShown ? H - 18 : H)};
    for (const Entry& e : m_grids)
        e.grid->SetVisibleRect(nullptr, &visible);
}

void CVezadGridCtrl::UpdateBars() {
    if (!IsWindow())
        return;
    const int W = m_client.Width(), H = m_client.Height();
    // Each bar takes room from the other direction, hence the second look. In a 300 by 200 client,
    // content of 290 by 250 needs the vertical bar at once; that leaves too little width, since
    // 290 > 280, so the horizontal one follows.
    bool needH = m_content.right >= W - 2, needV = m_content.bottom >= H - 2;
    if (needV && !needH && m_content.right > W - 20)
        needH = true;
    if (needH && !needV && m_content.bottom > H - 20)
        needV = true;
    auto place = [](CBaseScrollBar& bar, bool needed, int x, int y, int w, int h, int range, int page) {
        if (!needed) {
            bar.ShowWindow(SW_HIDE);
            // A hidden bar goes back to 0, so the content starts at its edge if the bar returns.
            bar.SetScrollPos(0, FALSE);
            return;
        }
        bar.MoveWindow(x, y, std::max(w, 0), std::max(h, 0), FALSE);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = range;
        // A negative page would turn into a huge number as a UINT, so a tiny window gets page 0.
        info.nPage = UINT(std::max(page, 0));
        info.nPos = bar.GetScrollPos();
        bar.SetScrollInfo(&info, TRUE);
        bar.ShowWindow(SW_SHOWNA);
    };
    // With W = 300 and both bars, the horizontal one covers x 1 to 282, the vertical one 283 to
    // 298, and column 299 is the frame. A bar without its partner is 16 pixels longer.
    place(m_hbar, needH, 1, H - 17, W - 18 + (needV ? 0 : 16), 16, m_content.right, needV ? W - 16 : W);
    place(m_vbar, needV, W - 17, 1, 16, H - 18 + (needH ? 0 : 16), m_content.bottom, needH ? H - 16 : H);
    m_hbarShown = needH;
    m_vbarShown = needV;
}

void CVezadGridCtrl::OnSize(UINT, int, int) {
    GetClientRect(&m_client);
    // Measured content starts at left 0, so it can never equal this rectangle and Layout is bound
    // to call UpdateBars.
    m_content = CRect(-1, -1, -1, -1); // the bars follow the new size
    Layout();
    Invalidate(FALSE);
}

// Lays out first, so grids added since the last paint already count towards the range. A position
// of -1 means the end; FALSE means that bar is not shown.
BOOL CVezadGridCtrl::SetScrollPos(BOOL vertical, int pos) {
    Layout();
    CBaseScrollBar& bar = vertical ? m_vbar : m_hbar;
    if (!(vertical ? m_vbarShown : m_hbarShown))
        return FALSE;
    bar.SetScrollPos(pos == -1 ? bar.GetScrollLimit() : pos, TRUE);
    Invalidate(FALSE);
    return TRUE;
}

int CVezadGridCtrl::GetScrollPos(BOOL vertical) {
    Layout();
    if (vertical)
        return m_vbarShown ? m_vbar.GetScrollPos() : -1;
    return m_hbarShown ? m_hbar.GetScrollPos() : -1;
}

int CVezadGridCtrl::GetScrollLimit(BOOL vertical) {
    Layout();
    if (vertical)
        return m_vbarShown ? m_vbar.GetScrollLimit() : -1;
    return m_hbarShown ? m_hbar.GetScrollLimit() : -1;
}

// The 20 pixels match the margin in UpdateBars: content 280 wide asks for 300, and a client of
// that width needs no horizontal bar. Where the limits conflict, the minimum wins over the
// maximum.
SIZE* CVezadGridCtrl::GetFitSize(SIZE* out, int minWidth, int minHeight, int maxWidth, int maxHeight) {
    Layout();
    out->cx = std::max(std::min<int>(m_content.right + 20, maxWidth), minWidth);
    out->cy = std::max(std::min<int>(m_content.bottom + 20, maxHeight), minHeight);
    return out;
}

void CVezadGridCtrl::OnPaint() {
    CPaintDC dc(this);
    GetClientRect(&m_client);
    Layout();
    const int W = m_client.Width(), H = m_client.Height();
    if (W <= 0 || H <= 0)
        return;
    const int left = m_hbarShown ? m_hbar.GetScrollPos() : 0, top = m_vbarShown ? m_vbar.GetScrollPos() : 0;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, W, H);
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, W, H, RGB(255, 255, 255));
    // Lets the grids draw in content coordinates: scrolled by 40, content x = 41 lands on buffer x
    // = 1.
    memory.SetViewportOrg(-left, -top);
    for (const Entry& e : m_grids)
        e.grid->Draw(&memory); // Layout gave each grid the visible rectangle
    // The source corner of BitBlt is a logical point too, so the shift must be undone before
    // copying.
    memory.SetViewportOrg(0, 0);
    dc.BitBlt(1, 1, W - 18 + (m_vbarShown ? 0 : 16), H - 18 + (m_hbarShown ? 0 : 16), &memory, 1, 1, SRCCOPY);
    // GDI cannot delete a bitmap that is still selected, and this one is destroyed before the
    // memory context.
    memory.SelectObject(old);
    if (m_vbarShown && m_hbarShown)
        dc.FillSolidRect(W - 17, H - 17, 16, 16, kCorner);
    CPen pen(PS_SOLID, 1, kFrame);
    CPen* oldPen = dc.SelectObject(&pen);
    // The hollow brush keeps Rectangle to the frame; a filled one would cover the grids just
    // copied.
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&m_client);
    dc.SelectObject(oldPen);
    if (oldBrush)
        dc.SelectObject(static_cast<CBrush*>(oldBrush));
}

// Serves both directions, as Windows gives the line and page codes the same numbers for each. A
// line step is the row height of the first grid, sideways as well.
void CVezadGridCtrl::Scroll(bool vertical, UINT code, UINT pos) {
    if (m_grids.empty())
        return;
    CBaseScrollBar& bar = vertical ? m_vbar : m_hbar;
    const int step = m_grids.front().grid->GetRowHeight();
    const int now = bar.GetScrollPos(), page = int(bar.GetPage()), max = bar.GetScrollLimit();
    switch (code) {
    case SB_LINEUP:
        if (now > 0)
            bar.SetScrollPos(now - step, TRUE);
        break;
    case SB_LINEDOWN:
        if (now < max - page)
            bar.SetScrollPos(now + step, TRUE);
        break;
    case SB_PAGEUP:
        if (now > 0)
            bar.SetScrollPos(now - page, TRUE);
        break;
    case SB_PAGEDOWN:
        if (now < max - page)
            bar.SetScrollPos(now + page, TRUE);
        break;
    case SB_THUMBTRACK:
        bar.SetScrollPos(int(pos), TRUE);
        break;
    default:
        // Other codes, such as SB_ENDSCROLL, move nothing and need no repaint.
        return;
    }
    Invalidate(FALSE);
    SetFocus();
}

void CVezadGridCtrl::OnHScroll(UINT code, UINT pos, CScrollBar*) {
    Scroll(false, code, pos);
}
void CVezadGridCtrl::OnVScroll(UINT code, UINT pos, CScrollBar*) {
    Scroll(true, code, pos);
}

// Undoes the shift used in painting: with the horizontal bar at 100, client x = 30 is content x =
// 130. A hidden bar counts as 0.
CPoint CVezadGridCtrl::ContentPoint(CPoint client) const {
    return CPoint(client.x + (m_hbarShown ? m_hbar.GetScrollPos() : 0),
                  client.y + (m_vbarShown ? m_vbar.GetScrollPos() : 0));
}

// The first grid that reports a hit takes the click, so on a shared border the left one is asked
// first.
void CVezadGridCtrl::OnLButtonDown(UINT, CPoint point) {
    Layout();
    const CPoint p = ContentPoint(point);
    for (const Entry& e : m_grids) {
        int row = -1, col = -1;
        const int hit = e.grid->HitTest(p.x, p.y, &row, &col);
        if (hit == 0)
            continue;
        if (hit == GRID_HIT_BODY || hit == GRID_HIT_CELL) {
            // Clicking the selected row again clears the selection, and so does a row past the
            // grid's count. The result goes to all grids, so the mark runs across the whole width.
            m_selected = row == m_selected || row >= e.grid->GetRowCount() ? -1 : row;
            for (const Entry& other : m_grids)
                other.grid->SelectRow(m_selected, COLORREF(-1), COLORREF(-1));
        } else if (hit == GRID_HIT_FORECAST && e.grid->IsForecastColumn(col)) {
            e.grid->ToggleForecast(col);
        }
        break;
    }
    Invalidate(FALSE);
}

void CVezadGridCtrl::OnRButtonDown(UINT, CPoint) {
    SetFocus();
}

// Uses the same test as a click, so the hand appears where a click would toggle a forecast. It
// relies on the positions set by the last Layout.
bool CVezadGridCtrl::OverForecast(CPoint client) {
    const CPoint p = ContentPoint(client);
    for (const Entry& e : m_grids) {
        int row = -1, col = -1;
        const int hit = e.grid->HitTest(p.x, p.y, &row, &col);
        if (hit)
            return hit == GRID_HIT_FORECAST && e.grid->IsForecastColumn(col);
    }
    return false;
}

BOOL CVezadGridCtrl::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (hitTest == HTCLIENT) {
        CPoint cursor;
        GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        if (OverForecast(cursor)) {
            SetCursor(m_hand);
            // TRUE ends the handling of the message, so the default cursor does not replace the
            // hand.
            return TRUE;
        }
    }
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return CWnd::OnSetCursor(wnd, hitTest, message);
}
