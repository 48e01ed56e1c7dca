/*
 * Shows a forecast number as a row of owner-drawn header items and keeps each cell's value as that
 * item's text, so a drag that reorders the items carries the values along. Items are addressed by
 * their index, while callers speak of display positions, and OrderToIndex translates between the
 * two. SetNumbers and ValueAt go through SetItemValue and ItemValue, where StripText and
 * StripValue convert for the family passed to Create. A finished drag and a menu choice both end
 * in Changed, after which the parent can read the new row with GetNumbers.
 */
#include "apps/charts/ForecastStrip.h"
#include "apps/charts/Forecast.h"
#include "apps/charts/Resources.h"
#include "apps/charts/VezadApp.h"
#include "interfaces/IDrawData.h"
#include "platform/Dc.h"
#include "platform/Gdi.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/WinThread.h"
#include "toolkit/controls/BaseMenu.h"
#include <algorithm>
#include <cstring>

BOOL CForecastStrip::Create(int x, int y, int count, uint32_t family, CWnd* parent, UINT id) {
    // GetNumbers writes one byte per cell into the eight bytes of m_buffer, so a count of 10 is
    // cut to 8 and a negative one becomes 0.
    m_count = std::clamp(count, 0, int(sizeof m_buffer));
    m_family = family;
    m_clicked = -1;
    std::memset(m_buffer, 0xFF, sizeof m_buffer);
    const CRect rect(x, y, x + m_count * kCellSize, y + kCellSize);
    if (!CHeaderCtrl::Create(WS_CHILD | WS_VISIBLE | HDS_HORZ | HDS_DRAGDROP | HDS_FULLDRAG, rect, parent,
                             id))
        return FALSE;
    if (parent && parent->GetFont())
        SetFont(parent->GetFont(), FALSE);
    for (int i = 0; i < m_count; ++i) {
        char empty[1] = {};
        HDITEM item{HDI_WIDTH | HDI_TEXT | HDI_FORMAT, kCellSize, empty, nullptr, 0,
                    HDF_OWNERDRAW | HDF_CENTER,        0,         0,     0};
        InsertItem(i, &item);
    }
    return TRUE;
}

int CForecastStrip::ItemValue(int item) const {
    char text[8] = {};
    HDITEM hd{HDI_TEXT, 0, text, nullptr, int(sizeof text), 0, 0, 0, 0};
    if (!m_hWnd || !GetItem(item, &hd))
        return -1;
    return vezad::StripValue(m_family, text);
}

void CForecastStrip::SetItemValue(int item, int value) {
    std::string text = vezad::StripText(m_family, value);
    HDITEM hd{HDI_TEXT, 0, text.data(), nullptr, 0, 0, 0, 0, 0};
    SetItem(item, &hd);
}

int CForecastStrip::ValueAt(int position) const {
    if (!m_hWnd || position < 0 || position >= m_count)
        return -1;
    return ItemValue(OrderToIndex(position));
}

void CForecastStrip::SetNumbers(const uint8_t* values) {
    if (!m_hWnd)
        return;
    // Each display position is turned into an item index first, so the values read left to right
    // even after the cells were dragged about.
    for (int i = 0; i < m_count; ++i)
        SetItemValue(OrderToIndex(i), values && values[i] != 0xFF ? int(values[i]) : -1);
    Invalidate();
}

// The result points into m_buffer, so the next call overwrites it. An empty first cell gives null
// even when later cells hold values.
const uint8_t* CForecastStrip::GetNumbers() {
    for (int i = 0; i < m_count; ++i) {
        const int v = ValueAt(i);
        m_buffer[i] = v < 0 ? 0xFF : uint8_t(v);
    }
    return m_count > 0 && ValueAt(0) >= 0 ? m_buffer : nullptr;
}

// The message is posted, not sent: the header moves a dragged item only after HDN_ENDDRAG has
// returned, and a parent called at once would still read the old order.
void CForecastStrip::Changed() {
    if (CWnd* parent = GetParent())
        ::PostMessage(parent->m_hWnd, vezad::WM_STRIP_CHANGED, 0, 0);
}

BOOL CForecastStrip::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_NOTIFY && lParam) {
        const int code = ((NMHDR*)lParam)->code;
        if (code == HDN_BEGINTRACK) { // the cells keep their width
            if (result)
                *result = TRUE;
            return TRUE;
        }
        if (code == HDN_ENDDRAG) {
            Changed();
            if (result)
                *result = FALSE;
            return TRUE;
        }
    }
    return CHeaderCtrl::OnChildNotify(message, wParam, lParam, result);
}

void CForecastStrip::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    if (!dc)
        return;
    CRect cell(dis->rcItem);
    dc->FillSolidRect(&cell, RGB(221, 233, 252));
    const int value = ItemValue(int(dis->itemID));
    if (value < 0)
        return;
    CRect disc(cell.left + 1, cell.top + 1, cell.right - 3, cell.bottom - 3);
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush brush(RGB(255, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Ellipse(&disc);
    // The old brush and pen go back before the local ones are destroyed, because GDI does not
    // delete an object that is still selected.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    CFont* font = GetFont();
    CFont* oldFont = font ? dc->SelectObject(font) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    const std::string text = vezad::StripText(m_family, value);
    dc->DrawText(text.c_str(), -1, &disc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (oldFont)
        dc->SelectObject(oldFont);
}

void CForecastStrip::OnRButtonUp(UINT, CPoint point) {
    HDHITTESTINFO hit{{point.x, point.y}, 0, -1};
    // This is an item index, not a display position. It is kept in a member because the menu's
    // choice arrives separately, in OnCommand.
    m_clicked = HitTest(&hit);
    if (m_clicked < 0)
        return;
    const int current = ItemValue(m_clicked);
    if (current < 0)
        return;
    int min = 1, max = 0;
    if (IDrawData* data = vezad::App().drawData) {
        min = data->GetMinNumber(0);
        max = data->GetMaxNumber(0);
    }
    CBaseMenu menu;
    menu.CreatePopupMenu();
    // A choice's id is the base plus its value, so a cell holding 5 gets its check mark at base +
    // 5, and OnCommand subtracts the same base.
    for (const vezad::StripChoice& c : vezad::StripChoices(m_family, min, max))
        menu.AppendMenu(MF_STRING | (c.id == vezad::kStripCommandFirst + unsigned(current) ? MF_CHECKED : 0),
                        c.id, c.text.c_str());
    menu.MakeOwnerDraw();
    ClientToScreen(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

BOOL CForecastStrip::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id >= vezad::kStripCommandFirst && id <= vezad::kStripCommandLast) {
        if (m_clicked >= 0 && m_clicked < m_count) {
            SetItemValue(m_clicked, int(id - vezad::kStripCommandFirst));
            Invalidate();
            Changed();
        }
        return TRUE;
    }
    return CHeaderCtrl::OnCommand(wParam, lParam);
}

BOOL CForecastStrip::OnSetCursor(CWnd*, UINT, UINT) {
    CWinApp* app = AfxGetApp();
    if (!app)
        return FALSE;
    ::SetCursor(app->LoadCursor(vezad::IDC_HAND_CURSOR));
    return TRUE;
}
