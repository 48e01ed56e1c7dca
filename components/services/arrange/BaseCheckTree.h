#pragma once
#include "platform/Collections.h"
#include "platform/Input.h"
#include "toolkit/controls/BaseTreeCtrl.h"

namespace zovother {

// Check states: the state image index in bits 12-15 of an item's state.
enum : int { CHECK_NONE = 0, CHECK_OFF = 1, CHECK_PARTLY = 2, CHECK_ON = 3 };

// The tree of the two selection dialogs: tri-state boxes kept consistent between parents and
// children, boxes that refuse to be cleared for the fixed ids, and dragging an item (with its
// subtree) among its siblings. Item data is the id of what an item stands for.
class CBaseCheckTree : public CBaseTreeCtrl {
public:
    // The module's no-drop cursor resource.
    enum : UINT { IDC_NODROP_CURSOR = 1004 };
    CBaseCheckTree();
    ~CBaseCheckTree() override;

    void SetCheck(HTREEITEM item, int state, BOOL noPropagate);
    int GetCheck(HTREEITEM item) const;
    void SetDragRestricted(BOOL on) { m_dragRestricted = on; }
    // Read at every click, not copied.
    void SetFixedItems(CDWordArray* ids) { m_fixedIds = ids; }
    HTREEITEM CopySubtree(HTREEITEM item, HTREEITEM parent, HTREEITEM after);
    BOOL IsDragging() const { return m_dragging; }

    // What a press on an item's state icon does: 3 becomes 1, any other state 3, propagated.
    void Toggle(HTREEITEM item);
    // The state images: 0 empty, 1 box, 2 tick on grey, 3 tick on white; 13 x 13.
    static void MakeStateImages(CImageList& list);
    // 0 closed folder, 1 open folder, 2 table, 3 table with an arrow; 16 x 16.
    static void MakeNormalImages(CImageList& list);

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void BeginDrag(HTREEITEM item);
    bool IsFixed(DWORD id) const;

    UINT m_hitFlags = 0;
    HTREEITEM m_draggedItem = nullptr, m_dragParent = nullptr;
    HTREEITEM m_dropTarget = nullptr, m_dropParent = nullptr;
    BOOL m_dragging = FALSE;
    HCURSOR m_noDropCursor = nullptr, m_arrowCursor = nullptr;
    BOOL m_dragRestricted = TRUE;
    CDWordArray* m_fixedIds = nullptr;
};

} // namespace zovother
