#include "components/services/arrange/BaseCheckTree.h"
#include "platform/Dc.h"
#include "platform/Gdi.h"
#include "platform/MessageBox.h"
#include "platform/WinThread.h"

namespace zovother {
namespace {

// Draws count images of cx x cy side by side on white (the lists' transparent colour).
template <class F> void MakeStrip(CImageList& list, int cx, int cy, int count, F draw) {
    CBitmap strip;
    strip.CreateBitmap(cx * count, cy, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&strip);
    dc.FillSolidRect(0, 0, cx * count, cy, RGB(255, 255, 255));
    for (int i = 0; i < count; ++i)
        draw(dc, i * cx, i);
    dc.SelectObject(old);
    list.Create(cx, cy, ILC_COLOR24 | ILC_MASK, count, 0);
    list.Add(&strip, RGB(255, 255, 255));
}

void Box(CDC& dc, int x, COLORREF face) {
    CPen pen(PS_SOLID, 1, RGB(28, 81, 128));
    CBrush brush(face);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(x, 0, x + 13, 13);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void Tick(CDC& dc, int x) {
    CPen pen(PS_SOLID, 2, RGB(33, 161, 33));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x + 3, 6);
    dc.LineTo(x + 5, 9);
    dc.LineTo(x + 10, 3);
    dc.SelectObject(old);
}

} // namespace

CBaseCheckTree::CBaseCheckTree() {
    RegisterCursorResource(IDC_NODROP_CURSOR, IDC_NO);
    m_noDropCursor = LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDC_NODROP_CURSOR));
    m_arrowCursor = LoadCursor(nullptr, IDC_ARROW);
}

CBaseCheckTree::~CBaseCheckTree() = default;

void CBaseCheckTree::MakeStateImages(CImageList& list) {
    MakeStrip(list, 13, 13, 4, [](CDC& dc, int x, int i) {
        if (i == 0)
            return;
        Box(dc, x, i == 2 ? RGB(200, 200, 200) : RGB(254, 254, 254));
        if (i >= 2)
            Tick(dc, x);
    });
}

void CBaseCheckTree::MakeNormalImages(CImageList& list) {
    MakeStrip(list, 16, 16, 4, [](CDC& dc, int x, int i) {
        if (i < 2) {
            dc.FillSolidRect(x + 1, 3, 6, 2, RGB(230, 190, 80));
            dc.FillSolidRect(x + 1, 5, 14, 9, i == 0 ? RGB(240, 200, 90) : RGB(250, 220, 120));
            return;
        }
        dc.FillSolidRect(x + 2, 2, 12, 12, RGB(90, 120, 170));
        dc.FillSolidRect(x + 3, 5, 10, 8, RGB(254, 254, 254));
        dc.FillSolidRect(x + 3, 9, 10, 1, RGB(90, 120, 170));
        dc.FillSolidRect(x + 7, 5, 1, 8, RGB(90, 120, 170));
        if (i == 3)
            dc.FillSolidRect(x + 9, 10, 5, 4, RGB(200, 40, 40));
    });
}

int CBaseCheckTree::GetCheck(HTREEITEM item) const {
    return int(GetItemState(item, TVIS_STATEIMAGEMASK) >> 12);
}

void CBaseCheckTree::SetCheck(HTREEITEM item, int state, BOOL noPropagate) {
    if (!item)
        return;
    SetItemState(item, UINT(state) << 12, TVIS_STATEIMAGEMASK);
    if (noPropagate)
        return;
    // Every descendant takes the state.
    std::vector<HTREEITEM> pending;
    for (HTREEITEM c = GetChildItem(item); c; c = GetNextSiblingItem(c))
        pending.push_back(c);
    while (!pending.empty()) {
        HTREEITEM c = pending.back();
        pending.pop_back();
        SetItemState(c, UINT(state) << 12, TVIS_STATEIMAGEMASK);
        for (HTREEITEM g = GetChildItem(c); g; g = GetNextSiblingItem(g))
            pending.push_back(g);
    }
    // Up the ancestors: a sibling of another state makes every ancestor partly ticked.
    for (HTREEITEM current = item;;) {
        HTREEITEM parent = GetParentItem(current);
        if (!parent)
            return;
        bool mixed = false;
        for (HTREEITEM s = GetChildItem(parent); s && !mixed; s = GetNextSiblingItem(s))
            mixed = s != current && GetCheck(s) != state;
        if (mixed) {
            for (HTREEITEM a = parent; a; a = GetParentItem(a))
                SetItemState(a, UINT(CHECK_PARTLY) << 12, TVIS_STATEIMAGEMASK);
            return;
        }
        if (GetCheck(parent) != state)
            SetItemState(parent, UINT(state) << 12, TVIS_STATEIMAGEMASK);
        current = parent;
    }
}

void CBaseCheckTree::Toggle(HTREEITEM item) {
    if (item)
        SetCheck(item, GetCheck(item) == CHECK_ON ? CHECK_OFF : CHECK_ON, FALSE);
}

bool CBaseCheckTree::IsFixed(DWORD id) const {
    if (!m_fixedIds)
        return false;
    for (int i = 0; i < m_fixedIds->GetSize(); ++i)
        if (m_fixedIds->GetAt(i) == id)
            return true;
    return false;
}

void CBaseCheckTree::OnLButtonDown(UINT flags, CPoint point) {
    HTREEITEM item = HitTest(point, &m_hitFlags);
    SelectItem(item);
    if (item && (m_hitFlags & TVHT_ONITEMSTATEICON))
        Toggle(item);
    CBaseTreeCtrl::OnLButtonDown(flags, point);
}

BOOL CBaseCheckTree::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_NOTIFY)
        return CBaseTreeCtrl::OnChildNotify(message, wParam, lParam, result);
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr->code == NM_CLICK) {
        HTREEITEM selected = GetSelectedItem();
        if (selected && IsFixed(DWORD(GetItemData(selected))) && GetCheck(selected) != CHECK_ON) {
            ::MessageBox(m_hWnd, "该项目不能被取消选择", "提示信息", MB_OK | MB_ICONINFORMATION);
            SetCheck(selected, CHECK_ON, TRUE);
        }
        if (result)
            *result = (m_hitFlags & TVHT_ONITEMSTATEICON) ? 1 : 0;
        return TRUE;
    }
    if (hdr->code == TVN_BEGINDRAG) {
        BeginDrag(reinterpret_cast<NMTREEVIEW*>(lParam)->itemNew.hItem);
        if (result)
            *result = 0;
        return TRUE;
    }
    return CBaseTreeCtrl::OnChildNotify(message, wParam, lParam, result);
}

void CBaseCheckTree::BeginDrag(HTREEITEM item) {
    m_draggedItem = item;
    if (!item || (m_dragRestricted && (GetItemData(item) & 0xFFFF) == 0))
        return;
    m_dragParent = GetParentItem(item);
    m_dropTarget = nullptr;
    m_dropParent = nullptr;
    m_dragging = TRUE;
    SetCapture();
}

void CBaseCheckTree::OnMouseMove(UINT flags, CPoint point) {
    if (m_dragging) {
        HTREEITEM over = HitTest(point, nullptr);
        if (over) {
            m_dropParent = GetParentItem(over);
            if (m_dropParent != m_dragParent) {
                ::SetCursor(m_noDropCursor);
            } else {
                ::SetCursor(m_arrowCursor);
                SelectDropTarget(over);
                m_dropTarget = over;
            }
        } else {
            ::SetCursor(m_noDropCursor);
        }
    }
    CBaseTreeCtrl::OnMouseMove(flags, point);
}

void CBaseCheckTree::OnLButtonUp(UINT flags, CPoint point) {
    if (!m_dragging) {
        CBaseTreeCtrl::OnLButtonUp(flags, point);
        return;
    }
    m_dragging = FALSE;
    ReleaseCapture();
    SelectDropTarget(nullptr);
    ::SetCursor(m_arrowCursor);
    // A drop always lands after its target, among the dragged item's siblings.
    if (m_dropTarget && m_dropTarget != m_draggedItem && m_dropParent == m_dragParent) {
        HTREEITEM copy = CopySubtree(m_draggedItem, m_dropParent ? m_dropParent : TVI_ROOT, m_dropTarget);
        DeleteItem(m_draggedItem);
        SelectItem(copy);
    }
    m_draggedItem = m_dropTarget = nullptr;
    CBaseTreeCtrl::OnLButtonUp(flags, point);
}

void CBaseCheckTree::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_SPACE) {
        Toggle(GetSelectedItem());
        return;
    }
    CBaseTreeCtrl::OnKeyDown(key, repeat, flags);
}

HTREEITEM CBaseCheckTree::CopySubtree(HTREEITEM item, HTREEITEM parent, HTREEITEM after) {
    int image = 0, selected = 0;
    GetItemImage(item, image, selected);
    const BOOL children = ItemHasChildren(item);
    HTREEITEM copy = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, GetItemText(item),
                                image, selected, 0, 0, LPARAM(GetItemData(item)), parent, after);
    SetCheck(copy, GetCheck(item), FALSE);
    if (children)
        for (HTREEITEM c = GetChildItem(item); c; c = GetNextSiblingItem(c))
            CopySubtree(c, copy, TVI_LAST);
    if (GetItemState(item, TVIS_EXPANDED))
        Expand(copy, TVE_EXPAND);
    return copy;
}

} // namespace zovother
