#include "components/services/arrange/BaseCheckTree.h"
#include "platform/MessageBox.h"
#include "platform/WinThread.h"
#include "toolkit/controls/TreeImages.h"

namespace zovother {

CBaseCheckTree::CBaseCheckTree() {
    RegisterCursorResource(IDC_NODROP_CURSOR, IDC_NO);
    m_noDropCursor = LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDC_NODROP_CURSOR));
    m_arrowCursor = LoadCursor(nullptr, IDC_ARROW);
}

CBaseCheckTree::~CBaseCheckTree() = default;

void CBaseCheckTree::MakeStateImages(CImageList& list) {
    toolkit::MakeCheckStateImages(list);
}

void CBaseCheckTree::MakeNormalImages(CImageList& list) {
    toolkit::MakeTreeItemImages(list);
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
