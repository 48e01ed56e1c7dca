// The general grid control: layout of the visible items, painting and scrolling.
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

namespace {
constexpr int kBarThickness = 16;
// The bar's 16 pixels plus one pixel of frame on either side of the window.
constexpr int kBarStrip = 18; // what a shown bar takes from the layout
} // namespace

// The flags are bits that add up: 0x1, 0x2 and 0x4 are the left fixed, right fixed and scrolling
// columns, 0x100, 0x200 and 0x400 the top fixed, bottom fixed and scrolling rows, and 0x1000 the
// header if it is shown. So 0x7 is the full width and 0x1700 the full height. Each range is
// clipped to the grid.
int CZovGridCtrl::SumSizes(int flags) {
    long long total = 0;
    auto cols = [&](int from, int to) {
        for (int c = std::max(from, 0); c < std::min(to, m_colCount); ++c)
            total += m_cols[c].width;
    };
    auto rows = [&](int from, int to) {
        for (int r = std::max(from, 0); r < std::min(to, m_rowCount); ++r)
            total += m_rows[r].height;
    };
    if (flags & 0x1)
        cols(0, m_fixedLeft);
    if (flags & 0x2)
        cols(m_colCount - m_fixedRight, m_colCount);
    if (flags & 0x4)
        cols(m_fixedLeft, m_colCount - m_fixedRight);
    if (flags & 0x100)
        rows(0, m_fixedTop);
    if (flags & 0x200)
        rows(m_rowCount - m_fixedBottom, m_rowCount);
    if (flags & 0x400)
        rows(m_fixedTop, m_rowCount - m_fixedBottom);
    if ((flags & 0x1000) && m_showHeader)
        total += GRIDCTRL_HEADER_HEIGHT;
    // The sum runs in 64 bits and stops at the largest int, so a very tall grid cannot turn
    // negative.
    return int(std::min<long long>(total, 0x7FFFFFFF));
}

int CZovGridCtrl::ItemSize(int index, bool horizontal) const {
    return horizontal ? m_cols[index].width : m_rows[index].height;
}

// The first scrollable row or column whose leading edge lies at or after pos.
int CZovGridCtrl::FirstFromPosition(int pos, bool horizontal) {
    int i = horizontal ? m_fixedLeft : m_fixedTop;
    const int end = horizontal ? m_colCount - m_fixedRight : m_rowCount - m_fixedBottom;
    // With scrolling columns of 80 each, position 80 gives the second and position 100 already the
    // third, so the view starts on a whole column. A position past the end gives the end index,
    // which is no scrolling item.
    long long sum = 0;
    while (i < end && sum < pos) {
        sum += ItemSize(i, horizontal);
        ++i;
    }
    return i;
}

// Decides which bars are needed, places them, gives them their ranges and takes the first visible
// column and row from their positions. The bars' old positions are kept as far as the new range
// allows.
void CZovGridCtrl::LayoutScrollBars() {
    const int W = SumSizes(0x7);
    const int H = SumSizes(0x1700);
    const int cw = m_client.Width(), ch = m_client.Height();
    bool needH = W >= cw - 2;
    bool needV = H >= ch - 2;
    // A bar on one side takes room from the other direction and can make the second bar necessary.
    // In a client 200 wide, columns of 185 fit alone, but not beside a vertical bar, as 185 is
    // more than 180.
    if (needV && !needH && W > cw - 20)
        needH = true;
    if (needH && !needV && H > ch - 20)
        needV = true;

    if (needH) {
        const int width = needV ? cw - kBarStrip : cw - 2;
        m_hbar.MoveWindow(m_client.left + 1, m_client.bottom - 17, std::max(width, 0), kBarThickness, FALSE);
        m_hbar.ShowWindow(SW_SHOWNA);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = SumSizes(0x4);
        // The page is what the scrolling columns can use: a client of 400 with a vertical bar and
        // 100 of fixed columns leaves 284. If the fixed columns take more than there is, the page
        // is 0 rather than a huge unsigned number.
        info.nPage = UINT(std::max(cw - (needV ? kBarThickness : 0) - SumSizes(0x3), 0));
        info.nPos = m_hbar.GetScrollPos();
        m_hbar.SetScrollInfo(&info, TRUE);
        // This must follow SetScrollInfo, so that the first column matches the position under the
        // new range.
        m_firstCol = FirstFromPosition(m_hbar.GetScrollPos(), true);
    } else {
        m_hbar.ShowWindow(SW_HIDE);
        m_hbar.SetScrollPos(0, FALSE);
        m_firstCol = m_fixedLeft;
    }
    if (needV) {
        const int height = needH ? ch - kBarStrip : ch - 2;
        m_vbar.MoveWindow(m_client.right - 17, m_client.top + 1, kBarThickness, std::max(height, 0), FALSE);
        m_vbar.ShowWindow(SW_SHOWNA);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = SumSizes(0x400);
        info.nPage = UINT(std::max(ch - (needH ? kBarThickness : 0) - SumSizes(0x1300), 0));
        info.nPos = m_vbar.GetScrollPos();
        m_vbar.SetScrollInfo(&info, TRUE);
        m_firstRow = FirstFromPosition(m_vbar.GetScrollPos(), false);
    } else {
        m_vbar.ShowWindow(SW_HIDE);
        m_vbar.SetScrollPos(0, FALSE);
        m_firstRow = m_fixedTop;
    }
    m_hbarShown = needH;
    m_vbarShown = needV;
    m_scrollDirty = false;
}

// Rebuilds m_items, the rectangles PaintTo draws, in drawing order. Positions are first laid end
// to end, then the trailing fixed columns and rows are moved back over the scrolling item that is
// cut off. Column and row counts, sizes and bar states are read here, so a change to them has to
// set m_viewDirty, and m_scrollDirty if the ranges change.
void CZovGridCtrl::Layout() {
    m_viewDirty = false;
    m_items.clear();
    if (m_colCount == 0)
        return;
    if (m_scrollDirty)
        LayoutScrollBars();
    // Fixed counts may exceed what a deletion left; the view keeps inside the grid.
    m_firstCol = std::clamp(m_firstCol, m_fixedLeft, std::max(m_fixedLeft, m_colCount - m_fixedRight));
    m_firstRow = std::clamp(m_firstRow, m_fixedTop, std::max(m_fixedTop, m_rowCount - m_fixedBottom));

    struct Span {
        int index, start, size;
    };
    std::vector<Span> cols, rows;
    cols.reserve(64);
    rows.reserve(128);

    int x = 0;
    const int leftEnd = std::min(m_fixedLeft, m_colCount);
    for (int c = 0; c < leftEnd; ++c) {
        cols.push_back({c, x, m_cols[c].width});
        x += m_cols[c].width;
    }
    const int scrollColEnd = std::max(m_colCount - m_fixedRight, leftEnd);
    // X is where the right fixed columns have to start when the scrolling ones fill the view.
    const int X = m_client.right - (m_vbarShown ? kBarStrip : 0) - SumSizes(0x2);
    m_endCol = scrollColEnd;
    for (int c = m_firstCol; c < scrollColEnd; ++c) {
        cols.push_back({c, x, m_cols[c].width});
        x += m_cols[c].width;
        if (x > X) {
            // The column that crosses X is still drawn but lies outside m_endCol, so EnsureVisible
            // treats a cut-off column as not visible. One that ends exactly at X counts as
            // visible.
            m_endCol = c;
            break;
        }
    }
    // If X is 300 and the last scrolling column ends at 340, the overflow is 40, and the right
    // fixed columns laid out from 340 are drawn from 300. When everything fits, the overflow is 0
    // and they follow directly.
    const int overflowX = std::max(0, x - X);
    const size_t firstRightCol = cols.size();
    for (int c = scrollColEnd; c < m_colCount; ++c) {
        cols.push_back({c, x, m_cols[c].width});
        x += m_cols[c].width;
    }

    const int top = m_showHeader ? GRIDCTRL_HEADER_HEIGHT : 0;
    int y = top;
    const int topEnd = std::min(m_fixedTop, m_rowCount);
    for (int r = 0; r < topEnd; ++r) {
        rows.push_back({r, y, m_rows[r].height});
        y += m_rows[r].height;
        // Fixed rows below the window would never be seen, so the loop stops there.
        if (y > m_client.bottom)
            break;
    }
    const int scrollRowEnd = std::max(m_rowCount - m_fixedBottom, topEnd);
    const int Y = m_client.bottom - (m_hbarShown ? kBarStrip : 0) - SumSizes(0x200);
    m_endRow = scrollRowEnd;
    for (int r = m_firstRow; r < scrollRowEnd; ++r) {
        rows.push_back({r, y, m_rows[r].height});
        y += m_rows[r].height;
        if (y > Y) {
            m_endRow = r;
            break;
        }
    }
    const int overflowY = std::max(0, y - Y);
    const size_t firstBottomRow = rows.size();
    for (int r = scrollRowEnd; r < m_rowCount; ++r) {
        rows.push_back({r, y, m_rows[r].height});
        y += m_rows[r].height;
    }

    auto shiftX = [&](size_t i) { return i >= firstRightCol ? overflowX : 0; };
    if (m_showHeader)
        for (size_t i = 0; i < cols.size(); ++i) {
            if (cols[i].size == 0)
                continue; // a hidden column takes no room and draws nothing
            GridCtrlDrawItem item;
            item.kind = GridCtrlDrawItem::kCaption;
            item.row = -1;
            item.col = cols[i].index;
            const int left = cols[i].start - shiftX(i);
            item.rect = {left, 0, left + cols[i].size, GRIDCTRL_HEADER_HEIGHT};
            m_items.push_back(item);
        }
    // The order matters: right fixed columns come after the scrolling ones, and bottom rows after
    // the rows above them, so they paint over the part that sticks out beneath them.
    for (size_t i = 0; i < cols.size(); ++i) {
        if (cols[i].size == 0)
            continue;
        const int c = cols[i].index;
        const bool fixedCol = c < m_fixedLeft || c >= scrollColEnd;
        const int left = cols[i].start - shiftX(i);
        for (size_t j = 0; j < rows.size(); ++j) {
            if (rows[j].size == 0)
                continue;
            const int r = rows[j].index;
            GridCtrlDrawItem item;
            item.kind = fixedCol || r < m_fixedTop || r >= scrollRowEnd ? GridCtrlDrawItem::kFixed
                                                                        : GridCtrlDrawItem::kCell;
            item.row = r;
            item.col = c;
            const int t = rows[j].start - (j >= firstBottomRow ? overflowY : 0);
            item.rect = {left, t, left + cols[i].size, t + rows[j].size};
            m_items.push_back(item);
        }
    }
}

void CZovGridCtrl::OnSize(UINT, int, int) {
    CRect client;
    GetClientRect(&client);
    m_client = client;
    if (client.IsRectEmpty())
        return;
    // A new size can change which bars are needed, so the bars are laid out again along with the
    // items.
    m_scrollDirty = true;
    Layout();
    Invalidate(FALSE);
}

void CZovGridCtrl::PaintTo(CDC* dc) {
    if (m_viewDirty)
        Layout();
    dc->FillSolidRect(&m_client, m_colours.background);
    for (const GridCtrlDrawItem& item : m_items)
        DrawItem(dc, item);
}

// The grid is drawn into a bitmap first and copied in one go, so the window shows no half-drawn
// state. The corner and the frame are then drawn straight to the window.
void CZovGridCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    m_client = client;
    if (client.IsRectEmpty())
        return;
    if (m_viewDirty)
        Layout();
    const int cw = client.Width(), ch = client.Height();
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, cw, ch);
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    PaintTo(&memory);
    // The copy leaves out the one-pixel frame and the bars: at a width of 400 with a vertical bar
    // it covers x from 1 to 382, and the bar starts at 383.
    dc.BitBlt(1, 1, m_vbarShown ? cw - kBarStrip : cw - 2, m_hbarShown ? ch - kBarStrip : ch - 2, &memory, 1,
              1, SRCCOPY);
    // The bitmap is destroyed before the memory DC, in reverse order of declaration, and GDI does
    // not delete a bitmap that is still selected.
    memory.SelectObject(oldBitmap);
    // The bars are child windows: they paint over this in the same pass. Asking them for a
    // paint here would paint this window again, for ever.
    if (m_vbarShown && m_hbarShown)
        dc.FillSolidRect(client.right - 17, client.bottom - 17, kBarThickness, kBarThickness,
                         m_colours.background);
    CPen* oldPen = dc.SelectObject(&m_linePen);
    // Without the null brush, Rectangle would fill the inside and wipe out what was just copied.
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&client);
    dc.SelectObject(oldPen);
    if (oldBrush)
        dc.SelectObject(static_cast<CBrush*>(oldBrush));
}

// Captions take their look from the column, cells from the palette, the selection and whether they
// are fixed. Then lines, background and text are drawn on top of each other in that order.
void CZovGridCtrl::DrawItem(CDC* dc, const GridCtrlDrawItem& item) {
    const RECT& r = item.rect;
    const int width = r.right - r.left, height = r.bottom - r.top;
    COLORREF back = m_colours.background, text = m_colours.text;
    CPen* pen = &m_linePen;
    CFont* font = &m_normalFont;
    const char* label = nullptr;
    BYTE align = GRIDCTRL_ALIGN_CENTER;
    const GridCtrlCell* cell = nullptr;
    if (item.kind == GridCtrlDrawItem::kCaption) {
        text = m_colours.captionText;
        font = &m_mediumFont;
        label = m_cols[item.col].caption;
        align = m_cols[item.col].captionAlign;
        if (m_captionPicture.GetSafeHandle() && width > 2) {
            CDC picture;
            picture.CreateCompatibleDC(dc);
            CBitmap* old = picture.SelectObject(&m_captionPicture);
            const int h = std::min<int>(GRIDCTRL_HEADER_HEIGHT - 1, skin::BitmapSize(&m_captionPicture).cy);
            // The picture's first pixel column is stretched over the width, so one narrow picture
            // serves captions of any width.
            dc->StretchBlt(r.left + 1, 1, width - 1, h, &picture, 0, 0, 1, h, SRCCOPY);
            picture.SelectObject(old);
        } else if (width > 2) {
            dc->FillSolidRect(r.left + 1, 1, width - 1, GRIDCTRL_HEADER_HEIGHT - 1,
                              m_colours.fixedBackground);
        }
    } else {
        cell = &m_rows[item.row].cells[item.col];
        const bool fixed = item.kind == GridCtrlDrawItem::kFixed;
        // Palette bytes count from 1: 3 means m_palette[2], and 0 or a number past the palette
        // falls back to the default. Selection goes before the cell's own colour unless the column
        // has it switched off.
        const int b = cell->back & GridCtrlCell::kBackMask;
        if (cell->IsSelected() && !m_cols[item.col].selectionColoursOff)
            back = m_colours.selectionBackground;
        else if (b && size_t(b) <= m_palette.size())
            back = m_palette[b - 1];
        else
            back = fixed ? m_colours.fixedBackground : m_colours.background;
        text = cell->text && cell->text <= m_palette.size() ? m_palette[cell->text - 1]
                                                            : (fixed ? m_colours.fixedText : m_colours.text);
        pen = fixed ? &m_linePen : &m_normalLinePen;
        font = fixed ? &m_mediumFont : &m_normalFont;
        align = m_cols[item.col].align;
    }

    CPen* oldPen = dc->SelectObject(pen);
    // Neighbouring rectangles share their edge, so an ordinary cell draws just its right and
    // bottom line and gets the others from its neighbours. Fixed cells and captions draw all four
    // sides.
    dc->MoveTo(r.right, r.top);
    dc->LineTo(r.right, r.bottom);
    dc->LineTo(r.left, r.bottom);
    if (item.kind != GridCtrlDrawItem::kCell) {
        dc->LineTo(r.left, r.top);
        dc->LineTo(r.right, r.top);
    }
    // For a cell from 0 to 80 this fills 1 to 79 and leaves the lines at 0 and 80 standing.
    if (cell && width > 2 && height > 2)
        dc->FillSolidRect(r.left + 1, r.top + 1, width - 1, height - 1, back);
    // A white line inside the top and left edge makes fixed cells look raised.
    if (item.kind == GridCtrlDrawItem::kFixed) {
        dc->SelectObject(&m_whitePen);
        dc->MoveTo(r.right - 1, r.top + 1);
        dc->LineTo(r.left + 1, r.top + 1);
        dc->LineTo(r.left + 1, r.bottom - 1);
    }
    dc->SelectObject(oldPen);
    if (width <= 4 || height <= 2)
        return;
    if (cell && (cell->type == GRIDCTRL_CELL_GROUP_COLLAPSED || cell->type == GRIDCTRL_CELL_GROUP_EXPANDED)) {
        // The cell's pointer is looked up before it is used; if the group is not in the list, the
        // cell is left without a button or a text.
        if (const GridCtrlGroup* group = FindGroup(cell->group))
            DrawGroupButton(dc, item, group);
        return;
    }
    if (!label)
        label = GetCellText(item.row, item.col, nullptr);
    if (!*label)
        return;
    CRect area(r.left + 4, r.top, r.right - 4, r.bottom);
    // DT_NOPREFIX shows an ampersand in a text as it is instead of underlining the next letter.
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    format |= align == GRIDCTRL_ALIGN_RIGHT ? DT_RIGHT : align == GRIDCTRL_ALIGN_CENTER ? DT_CENTER : DT_LEFT;
    CFont* oldFont = dc->SelectObject(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(text);
    dc->DrawText(label, -1, &area, format);
    dc->SelectObject(oldFont);
}

void CZovGridCtrl::DrawGroupButton(CDC* dc, const GridCtrlDrawItem& item, const GridCtrlGroup* group) {
    const RECT& r = item.rect;
    dc->FillSolidRect(r.left + 1, r.top + 1, r.right - r.left - 1, r.bottom - r.top - 1, group->fill);
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    CPen pen(PS_SOLID, 1, group->line);
    CBrush white(RGB(255, 255, 255));
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&white);
    // Around a centre at 50 the square runs from 44 to 56. Rectangle and LineTo leave out their
    // end pixel, hence right + 1 below, while the stroke covers 46 to 54 and stays centred.
    const int left = cx - 6, top = cy - 6, right = left + 12, bottom = top + 12; // a 13 x 13 square
    dc->Rectangle(left, top, right + 1, bottom + 1);
    dc->MoveTo(left + 2, cy);
    dc->LineTo(right - 1, cy);
    // The second stroke turns the minus of an expanded group into the plus of a collapsed one.
    if (group->state == 0) {
        dc->MoveTo(cx, top + 2);
        dc->LineTo(cx, bottom - 1);
    }
    // The pen and brush are locals, so they have to leave the DC before they are destroyed.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// ---- Scrolling ----

void CZovGridCtrl::ScrollTo(int pos, bool horizontal, bool repaint) {
    CBaseScrollBar& bar = horizontal ? m_hbar : m_vbar;
    bar.SetScrollPos(pos, TRUE);
    // The bar may hold another position than the one asked for, so the first item is worked out
    // from what it reports. The items are rebuilt at the next paint, through m_viewDirty.
    const int now = bar.GetScrollPos();
    (horizontal ? m_firstCol : m_firstRow) = FirstFromPosition(now, horizontal);
    m_viewDirty = true;
    if (repaint)
        Invalidate(FALSE);
}

// One line: the position moves by the size of the row or column that enters or leaves the
// view, and rows or columns of size 0 (a collapsed group) are passed over in the same step.
void CZovGridCtrl::ScrollLine(bool horizontal, bool up) {
    CBaseScrollBar& bar = horizontal ? m_hbar : m_vbar;
    int& first = horizontal ? m_firstCol : m_firstRow;
    const int begin = horizontal ? m_fixedLeft : m_fixedTop;
    const int end = horizontal ? m_colCount - m_fixedRight : m_rowCount - m_fixedBottom;
    const int pos = bar.GetScrollPos();
    if (up) {
        if (pos <= 0)
            return;
        // With heights 20, 0, 0, 30 and the last row first in view at position 20, the search
        // passes the two hidden rows, the position drops by 20 to 0 and row 0 becomes the first.
        int i = first - 1;
        while (i > begin && ItemSize(i, horizontal) == 0)
            --i;
        if (i < begin)
            return;
        bar.SetScrollPos(pos - ItemSize(i, horizontal), TRUE);
        first = i;
    } else {
        if (pos >= bar.GetScrollLimit() - int(bar.GetPage()))
            return;
        if (first >= end)
            return;
        // The same rows going down: the position grows by the 20 of row 0, and the search skips to
        // row 3. The first row is set directly, because FirstFromPosition would stop at the hidden
        // row 1.
        int i = first;
        int moved = ItemSize(i, horizontal);
        ++i;
        while (i < end - 1 && ItemSize(i, horizontal) == 0)
            ++i;
        bar.SetScrollPos(pos + moved, TRUE);
        first = i;
    }
    m_viewDirty = true;
    Invalidate(FALSE);
}

// A page moves by the whole items that fit, counted from the first visible one in both directions.
// With a page of 100 and rows of 40, two fit and the position moves by 80, so the row that was cut
// off becomes the first.
void CZovGridCtrl::ScrollPage(bool horizontal, bool up) {
    CBaseScrollBar& bar = horizontal ? m_hbar : m_vbar;
    const int pos = bar.GetScrollPos();
    const int page = int(bar.GetPage());
    if (up ? pos <= 0 : pos >= bar.GetScrollLimit() - page)
        return;
    const int first = horizontal ? m_firstCol : m_firstRow;
    const int end = horizontal ? m_colCount - m_fixedRight : m_rowCount - m_fixedBottom;
    long long sum = 0;
    for (int i = first; i < end; ++i) {
        const int size = ItemSize(i, horizontal);
        // The test for sum > 0 lets an item larger than the page through, otherwise paging would
        // never get past it.
        if (sum > 0 && sum + size > page)
            break;
        sum += size;
    }
    const long long target = up ? pos - sum : pos + sum;
    ScrollTo(int(std::clamp<long long>(target, 0, 0x7FFFFFFF)), horizontal, true);
}

namespace {
// A thumb drag carries only 16 bits of position in its message; a tall grid's pixel range is longer,
// so the bar's own track position is taken when the message's bits are its low half.
int TrackPosition(CBaseScrollBar& bar, UINT pos) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    if (!bar.GetScrollInfo(&info, SIF_TRACKPOS))
        return int(pos);
    // At position 70000 the message carries 4464, the low 16 bits; they match the bar's track
    // position, so 70000 is used. If they differ, the message's own number counts.
    return (UINT(info.nTrackPos) & 0xFFFF) == (pos & 0xFFFF) ? info.nTrackPos : int(pos);
}
} // namespace

void CZovGridCtrl::OnVScroll(UINT code, UINT pos, CScrollBar*) {
    if (!m_vbarShown)
        return;
    switch (code) {
    case SB_LINEUP:
        ScrollLine(false, true);
        break;
    case SB_LINEDOWN:
        ScrollLine(false, false);
        break;
    case SB_PAGEUP:
        ScrollPage(false, true);
        break;
    case SB_PAGEDOWN:
        ScrollPage(false, false);
        break;
    case SB_THUMBTRACK:
        ScrollTo(TrackPosition(m_vbar, pos), false, true);
        break;
    default:
        break;
    }
    // Codes without a case, such as the end of a scroll, move nothing but still bring the focus
    // back to the grid.
    FocusSelf();
}

void CZovGridCtrl::OnHScroll(UINT code, UINT pos, CScrollBar*) {
    if (!m_hbarShown)
        return;
    switch (code) {
    case SB_LINELEFT:
        ScrollLine(true, true);
        break;
    case SB_LINERIGHT:
        ScrollLine(true, false);
        break;
    case SB_PAGELEFT:
        ScrollPage(true, true);
        break;
    case SB_PAGERIGHT:
        ScrollPage(true, false);
        break;
    case SB_THUMBTRACK:
        ScrollTo(TrackPosition(m_hbar, pos), true, true);
        break;
    default:
        break;
    }
    FocusSelf();
}

// A wheel notch is 120, so a delta of 240 posts two line-up messages. They arrive in OnVScroll,
// which ignores them while the vertical bar is hidden.
BOOL CZovGridCtrl::OnMouseWheel(UINT, short delta, CPoint) {
    const int steps = delta / 120;
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i)
        PostMessage(WM_VSCROLL, steps > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return TRUE;
}

// A row or column of -1 means the last scrolling one, and -2 leaves that direction out of the
// request. Fixed rows and columns never call for scrolling.
void CZovGridCtrl::EnsureVisible(int row, int col, BOOL redraw) {
    FocusSelf();
    // The test below compares with m_endRow and m_endCol, which Layout sets, so a stale view has
    // to be laid out first.
    if (m_viewDirty)
        Layout();
    if (row == -1)
        row = m_rowCount - m_fixedBottom - 1;
    if (col == -1)
        col = m_colCount - m_fixedRight - 1;
    const bool rowNeeds = row != -2 && row >= m_fixedTop && row < m_rowCount - m_fixedBottom &&
                          !(row >= m_firstRow && row < m_endRow);
    const bool colNeeds = col != -2 && col >= m_fixedLeft && col < m_colCount - m_fixedRight &&
                          !(col >= m_firstCol && col < m_endCol);
    if (!rowNeeds && !colNeeds) {
        if (redraw)
            Redraw();
        return;
    }
    // Both bars are set further down even if one direction alone needs it, so a direction left out
    // takes its current first item as the target.
    if (row == -2)
        row = m_firstRow;
    if (col == -2)
        col = m_firstCol;
    if (m_scrollDirty)
        LayoutScrollBars();
    long long v = 0, h = 0;
    // The position of a row is the height of the scrolling rows before it; hidden rows add
    // nothing.
    for (int r = m_fixedTop; r < row && r < m_rowCount - m_fixedBottom; ++r)
        v += m_rows[r].height;
    for (int c = m_fixedLeft; c < col && c < m_colCount - m_fixedRight; ++c)
        h += m_cols[c].width;
    // The first call does not repaint, so moving in both directions costs one repaint at most.
    ScrollTo(int(std::min<long long>(v, 0x7FFFFFFF)), false, false);
    ScrollTo(int(std::min<long long>(h, 0x7FFFFFFF)), true, redraw != 0);
}

void CZovGridCtrl::SetScrollPositions(int vertical, int horizontal) {
    FocusSelf();
    if (m_scrollDirty)
        LayoutScrollBars();
    // -2 leaves a bar as it is and -1 sends it to its limit; a hidden bar is skipped. Marking the
    // bars dirty makes the next layout derive the first row and column from the new positions.
    auto apply = [&](CBaseScrollBar& bar, bool shown, int value) {
        if (value == -2 || !shown)
            return;
        bar.SetScrollPos(value == -1 ? bar.GetScrollLimit() : value, FALSE);
        m_scrollDirty = m_viewDirty = true;
    };
    apply(m_vbar, m_vbarShown, vertical);
    apply(m_hbar, m_hbarShown, horizontal);
    if (IsWindow())
        Invalidate(FALSE);
}

// -1 means that the bar is not shown. Pending changes are laid out first, so a caller who has just
// altered the grid gets the position under the new range.
int CZovGridCtrl::GetScrollPos(BOOL vertical) {
    if (m_scrollDirty && IsWindow())
        LayoutScrollBars();
    if (vertical)
        return m_vbarShown ? m_vbar.GetScrollPos() : -1;
    return m_hbarShown ? m_hbar.GetScrollPos() : -1;
}

int CZovGridCtrl::GetScrollLimit(BOOL vertical) {
    if (m_scrollDirty && IsWindow())
        LayoutScrollBars();
    if (vertical)
        return m_vbarShown ? m_vbar.GetScrollLimit() : -1;
    return m_hbarShown ? m_hbar.GetScrollLimit() : -1;
}

void CZovGridCtrl::Redraw() {
    if (!IsWindow())
        return;
    SetFocus();
    // FALSE skips erasing the background, since OnPaint covers the client area itself and an erase
    // would flicker.
    Invalidate(FALSE);
}
