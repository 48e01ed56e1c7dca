/*
 * Puts the tree control's calls on top of a QTreeWidget and turns what happens in that widget into
 * TVN_ and NM_ notifications for the parent window. Callers hold numeric handles; the widget's id
 * map turns a handle into its row, and the row's data roles hold the handle, the caller's value
 * and the image indexes. Control methods find the widget through ViewOf, look up the item and give
 * a null, zero or FALSE result when either is absent. Selection passes through one function that
 * asks the parent first and reports afterwards, while a few flags on the widget silence Qt's own
 * signals during changes made from code. A delegate adds the row height, state images and drop
 * highlight when rows are measured and painted.
 */
#include "platform/TreeCtrl.h"
#include "platform/Gbk.h"
#include "platform/WndImpl.h"
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {
// These roles keep the per-item values inside the QTreeWidgetItem itself, so they disappear with
// the item and need no separate clean-up.
constexpr int kDataRole = Qt::UserRole;
// Holds the same number that keys the widget's items map; Handle reads it and Forget uses it to
// erase the entry, so it must not change once the item is inserted.
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelImageRole = Qt::UserRole + 3;
constexpr int kStateRole = Qt::UserRole + 4; // state image index, used while a state image list is set

class TreeViewWidget;
// Rows of the height set with SetItemHeight (the style's own height while it is 0).
class RowHeightDelegate : public QStyledItemDelegate {
public:
    // Only declared here because the bodies read members of TreeViewWidget, which is still an
    // incomplete type at this point.
    explicit RowHeightDelegate(TreeViewWidget* view);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TreeViewWidget* m_view;
};

// The Qt side of the control. It holds the state the CTreeCtrl methods work on and decides which
// Qt events and signals become notifications to the parent.
class TreeViewWidget : public QTreeWidget {
public:
    TreeViewWidget(HWND h, QWidget* parent) : QTreeWidget(parent), m_hwnd(h) {
        setHeaderHidden(true);
        setColumnCount(1);
        setSelectionMode(QAbstractItemView::SingleSelection);
        // Qt passes the new item first, while Changed takes the old one first. Changes made by
        // Select or by a revert are filtered out here because Select sends its own notifications
        // and a revert must send none; what remains is reported as a keyboard change.
        connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
            if (!inSelect && !reverting)
                Changed(before, now, TVC_BYKEYBOARD);
        });
        // These signals also fire for setExpanded calls made from code, so Expanded checks
        // programmaticExpand before it notifies.
        connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* it) { Expanded(it, TVE_EXPAND); });
        connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* it) { Expanded(it, TVE_COLLAPSE); });
    }
    // Kept as a handle and resolved again for each notification, so the release handler can also
    // test whether the window still exists after a handler has run.
    HWND m_hwnd;
    // Only ever counts up, also across DeleteAllItems, so a handle to a deleted item finds nothing
    // instead of a newer item.
    uintptr_t nextId = 0x100;
    // Must match the tree exactly: InsertItem adds an entry, and Forget or DeleteAllItems removes
    // entries. A leftover entry would hand out a pointer to a deleted item.
    std::unordered_map<uintptr_t, QTreeWidgetItem*> items;
    // Each flag is raised only around a Qt call that emits signals and lowered straight after it.
    // A new early return between the two would leave the parent without notifications from then
    // on.
    bool inSelect = false, reverting = false, programmaticExpand = false;
    // Both lists are borrowed: SetImageList stores the pointer and hands back the previous one,
    // and nothing here deletes them. They must outlive their use by the widget.
    CImageList* images = nullptr;
    CImageList* stateImages = nullptr;
    int itemHeight = 0; // 0: the rows' own height
    // Borrowed pointer into the tree. Forget and DeleteAllItems clear it when its item goes.
    QTreeWidgetItem* dropTarget = nullptr;
    // In viewport coordinates; the drag notification adds the viewport's offset.
    QPoint pressAt;
    // Set once TVN_BEGINDRAG has gone out, so further moves send no second one and the release
    // does not count as a click.
    bool dragSent = false;
    // Width the state images take left of each item; 0 without a state image list.
    int StateWidth() const {
        int cx = 0, cy = 0;
        if (stateImages)
            stateImages->GetIconSize(&cx, &cy);
        return cx;
    }

    // The handle is the item's stored id cast to a pointer type, not an address, and must never be
    // dereferenced. A null item gives a null handle, which lets the navigation methods pass Qt's
    // null results straight through.
    HTREEITEM Handle(QTreeWidgetItem* it) const { return it ? (HTREEITEM)(uintptr_t)it->data(0, kIdRole).toULongLong() : nullptr; }
    QTreeWidgetItem* Item(HTREEITEM h) const {
        auto f = items.find((uintptr_t)h);
        return f == items.end() ? nullptr : f->second;
    }
    // Fills in the handle, caller's value and state but no text, as the mask says; a handler that
    // wants the text has to ask for it by handle. A null item, such as the old selection when
    // there was none, gives an all-zero record with a null handle.
    TVITEM Describe(QTreeWidgetItem* it) const {
        TVITEM t{};
        if (!it)
            return t;
        t.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
        t.hItem = Handle(it);
        t.lParam = (LPARAM)it->data(0, kDataRole).toULongLong();
        t.state = (it->isSelected() ? TVIS_SELECTED : 0) | (it->isExpanded() ? TVIS_EXPANDED : 0);
        return t;
    }
    // TRUE when the parent refused the change.
    bool Changing(QTreeWidgetItem* before, QTreeWidgetItem* now, UINT action) {
        NMTREEVIEW nm{{}, action, Describe(before), Describe(now), {0, 0}};
        return SendNotify(CWnd::FromHandle(m_hwnd), TVN_SELCHANGING, &nm.hdr) != 0;
    }
    void Done(QTreeWidgetItem* before, QTreeWidgetItem* now, UINT action) {
        NMTREEVIEW nm{{}, action, Describe(before), Describe(now), {0, 0}};
        SendNotify(CWnd::FromHandle(m_hwnd), TVN_SELCHANGED, &nm.hdr);
    }
    // A change Qt made by itself (keys): asked afterwards, and put back when refused.
    void Changed(QTreeWidgetItem* before, QTreeWidgetItem* now, UINT action) {
        // Qt has already moved the current item, so a refusal means moving it back. That emits the
        // same signal again, and without the reverting flag the parent would be asked about the
        // undo as well.
        if (Changing(before, now, action)) {
            reverting = true;
            setCurrentItem(before);
            reverting = false;
            return;
        }
        Done(before, now, action);
    }
    // Common path for mouse and program selection. The parent is asked before anything changes, so
    // a refusal returns false with the tree untouched; TVN_SELCHANGED follows only after the
    // change is complete. A null target clears the selection.
    bool Select(QTreeWidgetItem* target, UINT action) {
        QTreeWidgetItem* before = currentItem();
        // An item can be current without being selected. Only when both hold, or when nothing is
        // current and nothing is wanted, is there no change to announce.
        if (before == target && (!target || target->isSelected()))
            return true;
        if (Changing(before, target, action))
            return false;
        inSelect = true;
        if (target) {
            setCurrentItem(target);
            // Needed when the target was already current but not selected, because setCurrentItem
            // then has no change of current item to make.
            target->setSelected(true);
        } else {
            clearSelection();
            setCurrentItem(nullptr);
        }
        inSelect = false;
        Done(before, target, action);
        return true;
    }
    // Runs after Qt has opened or closed the row, so the state sent with TVN_ITEMEXPANDING already
    // shows the new position. A nonzero answer is honoured by undoing it: a refused TVE_EXPAND
    // calls setExpanded(false), a refused TVE_COLLAPSE setExpanded(true). The flag keeps that undo
    // from notifying again.
    void Expanded(QTreeWidgetItem* it, UINT action) {
        if (programmaticExpand)
            return;
        CWnd* self = CWnd::FromHandle(m_hwnd);
        NMTREEVIEW nm{{}, action, {}, Describe(it), {0, 0}};
        if (SendNotify(self, TVN_ITEMEXPANDING, &nm.hdr)) {
            programmaticExpand = true;
            it->setExpanded(action != TVE_EXPAND);
            programmaticExpand = false;
            return;
        }
        // Described afresh, because the TVN_ITEMEXPANDING handler may have changed the item, for
        // instance its data.
        NMTREEVIEW done{{}, action, {}, Describe(it), {0, 0}};
        SendNotify(self, TVN_ITEMEXPANDED, &done.hdr);
    }
    // Sends a bare header with no item or position in it. The return value is the parent's answer,
    // which the right button release uses.
    LRESULT Click(int code) {
        NMHDR nm{};
        return SendNotify(CWnd::FromHandle(m_hwnd), code, &nm);
    }
    bool OnButton(QMouseEvent* e) const {
        QModelIndex idx = indexAt(e->position().toPoint());
        if (!idx.isValid())
            return false;
        // indexAt also matches the indent of a row, whereas visualRect starts after it. With a
        // rectangle starting at x = 40, a press at x = 30 is on the arrow side and one at x = 45
        // is on the item.
        QRect r = visualRect(idx);
        return e->position().x() < r.left();  // the expand arrow sits left of the item
    }

protected:
    // As the original tree view does, an item cut at the edge shows its whole text on hover.
    bool viewportEvent(QEvent* e) override {
        if (e->type() != QEvent::ToolTip)
            return QTreeWidget::viewportEvent(e);
        auto* help = static_cast<QHelpEvent*>(e);
        const QModelIndex idx = indexAt(help->pos());
        if (idx.isValid()) {
            const QRect r = visualRect(idx);
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            // The delegate's hint is the width the whole row needs, state image included. An item
            // starting at 40 with a hint of 200 ends at 240, so a viewport 180 wide cuts it and
            // the text is shown; in one 300 wide it is not.
            const int right = r.left() + itemDelegate()->sizeHint(option, idx).width();
            if (r.left() < 0 || right > viewport()->width()) {
                QToolTip::showText(help->globalPos(), idx.data(Qt::DisplayRole).toString(), viewport(), r);
                return true;
            }
        }
        QToolTip::hideText();
        // Leaves the event unaccepted so that Qt can offer the hover to the parent widgets.
        e->ignore();
        return true;
    }
    // As on the original platform, the selection of a tree without the keys shows in the face
    // colour, so the user sees where the keys are.
    void focusInEvent(QFocusEvent* e) override {
        ShowKeys(true);
        QTreeWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        ShowKeys(false);
        QTreeWidget::focusOutEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The arrow expands at once; the selection follows the click's release, after NM_CLICK.
        if (e->button() == Qt::LeftButton && OnButton(e))
            QTreeWidget::mousePressEvent(e);
        // A press off the arrow never reaches QTreeWidget, so Qt does not select on it. The item
        // is remembered here and mouseReleaseEvent does the selecting.
        pressed = itemAt(e->position().toPoint());
        pressAt = e->position().toPoint();
        dragSent = false;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // A drag needs a remembered item, the left button still down and enough travel. With a
        // start distance of 10, moving 6 across and 5 down gives 11 and starts it; 4 and 5 gives 9
        // and does not.
        if (!pressed || dragSent || !(e->buttons() & Qt::LeftButton) ||
            (e->position().toPoint() - pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        dragSent = true;
        // The drag point is where the button went down, not where the mouse is now, moved from
        // viewport to widget coordinates. A press at (30, 12) with the viewport at (1, 1) is sent
        // as (31, 13).
        NMTREEVIEW nm{{}, 0, {}, Describe(pressed), {pressAt.x() + viewport()->x(), pressAt.y() + viewport()->y()}};
        // Cleared before the notification, since the handler may run a whole drag or change the
        // tree before it returns.
        pressed = nullptr;
        SendNotify(CWnd::FromHandle(m_hwnd), TVN_BEGINDRAG, &nm.hdr);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Copied to a local because the click handler may destroy this window; after that no
        // member can be read.
        HWND self = m_hwnd;
        QTreeWidgetItem* target = pressed;
        pressed = nullptr;
        if (e->button() == Qt::LeftButton && dragSent) {
            dragSent = false;
        } else if (e->button() == Qt::LeftButton) {
            Click(NM_CLICK);
            // IsWindow has to come first, as itemAt uses this object. The remembered pointer is
            // only compared, so an item the handler deleted is not read. Releasing over a
            // different row than the pressed one sends the click but selects nothing.
            if (IsWindow(self) && target && target == itemAt(e->position().toPoint()))
                Select(target, TVC_BYMOUSE);
        } else if (e->button() == Qt::RightButton) {
            const LRESULT taken = Click(NM_RCLICK);
            // The window's data is looked up again by handle, because the handler may have
            // destroyed the window. The mark is set only when the parent answered nonzero.
            if (CWnd::Impl* impl = taken ? WndAccess::ImplOf(self) : nullptr)
                impl->rightClickTaken = true;
        }
    }
    // The base class is not called, so the toggling is done here. It leaves programmaticExpand
    // down, so the parent gets the expanding notifications and can refuse. No item is remembered
    // as pressed, so the release that follows does not select.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QTreeWidgetItem* it = itemAt(e->position().toPoint());
        Click(e->button() == Qt::RightButton ? NM_RDBLCLK : NM_DBLCLK);
        if (e->button() == Qt::LeftButton && it && it->childCount())
            it->setExpanded(!it->isExpanded());
    }
    // The item under the last press, until a release or the start of a drag clears it. Null when
    // the press hit no row.
    QTreeWidgetItem* pressed = nullptr;

public:
    void ShowKeys(bool has) {
        QPalette p = palette();
        // The colours come from the application's palette, not the widget's own, which may still
        // hold the faded pair from the last call. Only the two highlight roles are written, so
        // colours set with SetBkColor and SetTextColor survive focus changes.
        const QPalette face = QApplication::palette(this);
        p.setColor(QPalette::Highlight, face.color(has ? QPalette::Highlight : QPalette::Button));
        p.setColor(QPalette::HighlightedText,
                   face.color(has ? QPalette::HighlightedText : QPalette::ButtonText));
        setPalette(p);
        viewport()->update();
    }
};

RowHeightDelegate::RowHeightDelegate(TreeViewWidget* view) : QStyledItemDelegate(view), m_view(view) {}

// A height set by the caller replaces the style's, but a state image can still raise it: a height
// of 16 with 20 pixel state images gives rows of 20. The width grows by the state image so that
// the column, sized to its contents, has room for it.
QSize RowHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    if (m_view->itemHeight > 0)
        s.setHeight(m_view->itemHeight);
    if (const int w = m_view->StateWidth()) {
        int cx = 0, cy = 0;
        m_view->stateImages->GetIconSize(&cx, &cy);
        s.setWidth(s.width() + w);
        s.setHeight(std::max(s.height(), cy));
    }
    return s;
}

void RowHeightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o(option);
    QTreeWidgetItem* it = m_view->itemFromIndex(index);
    // The drop target is painted as selected without touching the real selection, so hovering
    // during a drag sends no selection notifications.
    if (it && it == m_view->dropTarget)
        o.state |= QStyle::State_Selected;
    // The space is taken from every row while a state list is set, so texts stay aligned; index 0
    // or a missing image just leaves it blank. The image is centred vertically: 16 high in a row
    // of 20 starts 2 pixels down. Moving the left edge makes the base class draw after it.
    if (const int w = m_view->StateWidth()) {
        const int state = index.data(kStateRole).toInt();
        if (const QImage* img = state > 0 ? m_view->stateImages->GetQImage(state) : nullptr)
            painter->drawImage(QPoint(o.rect.left(), o.rect.top() + (o.rect.height() - img->height()) / 2), *img);
        o.rect.setLeft(o.rect.left() + w);
    }
    QStyledItemDelegate::paint(painter, o, index);
}

// Null when the window is null, has no widget or has one of another type. The control's methods
// test for this, so calling them without a tree widget fails quietly.
TreeViewWidget* ViewOf(const CWnd* w) { return w ? dynamic_cast<TreeViewWidget*>(w->GetWidget()) : nullptr; }

// Drops an item and its whole subtree from the map and the drop target. It must run before the
// item is deleted, since it walks the children and reads their ids, and deleting an item deletes
// its children too.
void Forget(TreeViewWidget* v, QTreeWidgetItem* it) {
    if (v->dropTarget == it)
        v->dropTarget = nullptr;
    for (int i = 0; i < it->childCount(); ++i)
        Forget(v, it->child(i));
    v->items.erase((uintptr_t)it->data(0, kIdRole).toULongLong());
}

void ShowImage(TreeViewWidget* v, QTreeWidgetItem* it) {
    int image = it->data(0, it->isSelected() ? kSelImageRole : kImageRole).toInt();
    // Without a list, or when the list has no image for the index, the icon is cleared.
    const QImage* img = v->images ? v->images->GetQImage(image) : nullptr;
    it->setIcon(0, img ? QIcon(QPixmap::fromImage(*img)) : QIcon());
}

// Gives a result only when it returns true. The key and focus cases notify the parent and still
// return false whatever it answers, so the message is not reported as handled.
bool TreeProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM, LRESULT& result) {
    TreeViewWidget* v = ViewOf(wnd);
    if (!v)
        return false;
    switch (message) {
    case WM_KEYDOWN: {
        NMTVKEYDOWN nm{{}, (WORD)wp, 0};
        SendNotify(wnd, TVN_KEYDOWN, &nm.hdr);
        return false;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        NMHDR nm{};
        SendNotify(wnd, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS, &nm);
        return false;
    }
    case WM_GETDLGCODE: result = DLGC_WANTARROWS | DLGC_WANTCHARS; return true;
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}
} // namespace

QWidget* CreateTreeViewWidget(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    impl->classProc = TreeProc;
    auto* v = new TreeViewWidget(impl->hwnd, parent);
    v->setRootIsDecorated(style & TVS_LINESATROOT);
    v->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    // Kept as a property because the style is not stored in the widget; InsertItem, GetItemState
    // and SetItemState read it later.
    v->setProperty("checkboxes", (bool)(style & TVS_CHECKBOXES));
    v->setItemDelegate(new RowHeightDelegate(v));
    v->ShowKeys(false);
    // Like the original tree view, a long item scrolls sideways instead of being cut short with
    // an ellipsis.
    v->setTextElideMode(Qt::ElideNone);
    // The column is as wide as its longest row instead of filling the viewport. Points to the
    // right of it therefore hit no item in Qt, which HitTest makes up for.
    v->header()->setStretchLastSection(false);
    v->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    return v;
}

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTreeView32", nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* in) {
    if (!in)
        return nullptr;
    const TVITEM& i = in->item;
    return InsertItem(i.mask, i.pszText, i.iImage, i.iSelectedImage, i.state, i.stateMask, i.lParam, in->hParent, in->hInsertAfter);
}

// The other overloads end here. Fields not named in the mask are stored as empty or zero whatever
// was passed. Returns the new handle, or null without a widget or when the parent handle is
// unknown.
HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM param, HTREEITEM parent, HTREEITEM after) {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return nullptr;
    QTreeWidgetItem* p = (parent == TVI_ROOT || !parent) ? nullptr : v->Item(parent);
    // A parent that no longer exists is refused; otherwise its null pointer would be taken for the
    // top level.
    if (parent && parent != TVI_ROOT && !p)
        return nullptr;
    auto* it = new QTreeWidgetItem;
    it->setText(0, mask & TVIF_TEXT ? GbkToQString(text ? text : "") : QString());
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(mask & TVIF_PARAM ? (qulonglong)param : 0));
    it->setData(0, kImageRole, mask & TVIF_IMAGE ? image : 0);
    // With only TVIF_IMAGE given, the selected image follows the normal one: image 3 is stored as
    // 3 and 3.
    it->setData(0, kSelImageRole, mask & TVIF_SELECTEDIMAGE ? selectedImage : (mask & TVIF_IMAGE ? image : 0));
    uintptr_t id = v->nextId++;
    it->setData(0, kIdRole, QVariant::fromValue<qulonglong>(id));

    // Boxes are given only while no state image list is set, since the list's images take their
    // place.
    if (v->property("checkboxes").toBool() && !v->stateImages) {
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
    }
    int count = p ? p->childCount() : v->topLevelItemCount();
    int at = count;
    if (after == TVI_FIRST) {
        at = 0;
    } else if (after == TVI_SORT) {
        at = 0;
        // Finds the first sibling that sorts after the new text, ignoring case. Among Apple and
        // cherry, banana passes Apple and stops at cherry, so it goes in at 1. Equal texts are
        // passed too, so a duplicate lands after the existing ones. This relies on the siblings
        // already being sorted.
        while (at < count && QString::compare((p ? p->child(at) : v->topLevelItem(at))->text(0), it->text(0), Qt::CaseInsensitive) <= 0)
            ++at;
    } else if (after != TVI_LAST && after) {
        // An unknown handle, or one under a different parent, leaves the position at the end.
        if (QTreeWidgetItem* a = v->Item(after); a && a->parent() == p)
            at = (p ? p->indexOfChild(a) : v->indexOfTopLevelItem(a)) + 1;
    }
    if (p)
        p->insertChild(at, it);
    else
        v->insertTopLevelItem(at, it);
    v->items[id] = it;
    ShowImage(v, it);
    // Comes last because SetItemState finds the item through the map, and expanding or selecting
    // needs it to be in the tree.
    if ((mask & TVIF_STATE) && stateMask)
        SetItemState((HTREEITEM)id, state, stateMask);
    return (HTREEITEM)id;
}

// Only the named item is announced with TVN_DELETEITEM; its children go without one. A null handle
// or TVI_ROOT empties the whole tree.
BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return FALSE;
    if (item == TVI_ROOT || !item)
        return DeleteAllItems();
    QTreeWidgetItem* it = v->Item(item);
    if (!it)
        return FALSE;
    NMTREEVIEW nm{{}, 0, v->Describe(it), {}, {0, 0}};
    SendNotify(this, TVN_DELETEITEM, &nm.hdr);
    // The handler may have destroyed the window or deleted this very item, so both are looked up
    // again before use.
    if (!(v = ViewOf(this)) || !(it = v->Item(item)))
        return FALSE;
    Forget(v, it);
    // Deleting the current item makes Qt pick another one. The flag keeps that from being
    // reported, and possibly refused, as a keyboard selection.
    v->inSelect = true;
    delete it;
    v->inSelect = false;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return FALSE;
    // Clearing the tree also changes the current item, which must not reach the parent. No
    // TVN_DELETEITEM is sent here.
    v->inSelect = true;
    v->clear();
    v->inSelect = false;
    v->items.clear();
    v->dropTarget = nullptr;
    return TRUE;
}

UINT CTreeCtrl::GetCount() const {
    TreeViewWidget* v = ViewOf(this);
    // Counts the items at every level, including those under collapsed parents.
    return v ? (UINT)v->items.size() : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    TreeViewWidget* v = ViewOf(this);
    return v && v->topLevelItemCount() ? v->Handle(v->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return nullptr;
    if (item == TVI_ROOT || !item)
        return GetRootItem();
    QTreeWidgetItem* it = v->Item(item);
    return it && it->childCount() ? v->Handle(it->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return nullptr;
    QTreeWidgetItem* p = it->parent();
    int i = p ? p->indexOfChild(it) : v->indexOfTopLevelItem(it);
    // Past the last sibling Qt returns null, which Handle turns into a null handle.
    QTreeWidgetItem* n = p ? p->child(i + 1) : v->topLevelItem(i + 1);
    return v->Handle(n);
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return nullptr;
    QTreeWidgetItem* p = it->parent();
    int i = p ? p->indexOfChild(it) : v->indexOfTopLevelItem(it);
    if (i <= 0)
        return nullptr;
    return v->Handle(p ? p->child(i - 1) : v->topLevelItem(i - 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    return it ? v->Handle(it->parent()) : nullptr;
}

// The root, caret and first visible codes ignore the item argument; the others start from it.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return GetSelectedItem();
    case TVGN_FIRSTVISIBLE: return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE: return GetNextVisibleItem(item);
    default: return nullptr;
    }
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    TreeViewWidget* v = ViewOf(this);
    // Reads Qt's current item, which Select sets together with the selection, or clears together
    // with it.
    return v ? v->Handle(v->currentItem()) : nullptr;
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const {
    TreeViewWidget* v = ViewOf(this);
    return v ? v->Handle(v->itemAt(1, 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    // Visible here means not hidden under a collapsed parent; the item returned may still be
    // scrolled out of view.
    return it ? v->Handle(v->itemBelow(it)) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    return it && it->childCount() > 0;
}

// A null handle clears the selection, while an unknown one fails. Returns FALSE when the parent
// refuses the change.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return FALSE;
    QTreeWidgetItem* it = item ? v->Item(item) : nullptr;
    if (item && !it)
        return FALSE;
    // Opens every ancestor so that the row can be seen, without notifying the parent. This happens
    // before the parent is asked, so the ancestors stay open even if the selection is refused.
    if (it)
        for (QTreeWidgetItem* p = it->parent(); p; p = p->parent()) {
            v->programmaticExpand = true;
            p->setExpanded(true);
            v->programmaticExpand = false;
        }
    return v->Select(it, TVC_UNKNOWN);
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item) {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return FALSE;
    QTreeWidgetItem* it = item ? v->Item(item) : nullptr;
    if (item && !it)
        return FALSE;
    v->dropTarget = it;
    // The highlight is drawn by the delegate from dropTarget alone, so a repaint is needed to show
    // it or to remove the old one.
    v->viewport()->update();
    return TRUE;
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const {
    TreeViewWidget* v = ViewOf(this);
    return v ? v->Handle(v->dropTarget) : nullptr;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return FALSE;
    // Expanding by program sends no notification, as on the original platform.
    v->programmaticExpand = true;
    if (code == TVE_EXPAND)
        it->setExpanded(true);
    else if (code == TVE_COLLAPSE)
        it->setExpanded(false);
    else if (code == TVE_TOGGLE)
        it->setExpanded(!it->isExpanded());
    v->programmaticExpand = false;
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return FALSE;
    // scrollToItem opens collapsed ancestors to reach the item; the flag keeps that silent, as in
    // Expand.
    v->programmaticExpand = true;
    v->scrollToItem(it);
    v->programmaticExpand = false;
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    return it ? FromQString(it->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return FALSE;
    it->setText(0, GbkToQString(text ? text : ""));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    return it ? (DWORD_PTR)it->data(0, kDataRole).toULongLong() : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return FALSE;
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return FALSE;
    image = it->data(0, kImageRole).toInt();
    selectedImage = it->data(0, kSelImageRole).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return FALSE;
    it->setData(0, kImageRole, image);
    it->setData(0, kSelImageRole, selectedImage);
    ShowImage(v, it);
    return TRUE;
}

// Puts the state together from several places: Qt's selection and expansion, the bold font, the
// drop target and the state image. The image index sits in bits 12 to 15, so index 3 reads as
// 0x3000.
UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return 0;
    UINT s = (it->isSelected() ? TVIS_SELECTED : 0) | (it->isExpanded() ? TVIS_EXPANDED : 0) |
             (it->font(0).bold() ? TVIS_BOLD : 0);
    if (it == v->dropTarget)
        s |= TVIS_DROPHILITED;
    if (v->stateImages)
        s |= UINT(it->data(0, kStateRole).toInt() & 15) << 12;
    else if (v->property("checkboxes").toBool())
        s |= (it->checkState(0) == Qt::Checked ? 2u : 1u) << 12;
    return s & mask;
}

// Only the bits in the mask are looked at. Selecting goes through SelectItem, so the parent is
// asked and may refuse, yet the result is still TRUE; clearing the selected bit does nothing.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Item(item) : nullptr;
    if (!it)
        return FALSE;
    if (mask & TVIS_BOLD) {
        QFont f = it->font(0);
        f.setBold(state & TVIS_BOLD);
        it->setFont(0, f);
    }
    if (mask & TVIS_EXPANDED)
        Expand(item, state & TVIS_EXPANDED ? TVE_EXPAND : TVE_COLLAPSE);
    if ((mask & TVIS_SELECTED) && (state & TVIS_SELECTED))
        SelectItem(item);
    // The state list takes precedence over the boxes, the same order GetItemState uses, so a value
    // written is read back from the same place.
    if ((mask & TVIS_STATEIMAGEMASK) && v->stateImages)
        it->setData(0, kStateRole, int((state & TVIS_STATEIMAGEMASK) >> 12));
    else if ((mask & TVIS_STATEIMAGEMASK) && v->property("checkboxes").toBool())
        it->setCheckState(0, ((state & TVIS_STATEIMAGEMASK) >> 12) == 2 ? Qt::Checked : Qt::Unchecked);
    return TRUE;
}

// The caller fills in the handle, the mask and, for text, a buffer with its size. Fields outside
// the mask are left as they were.
BOOL CTreeCtrl::GetItem(TVITEM* item) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v && item ? v->Item(item->hItem) : nullptr;
    if (!it)
        return FALSE;
    if ((item->mask & TVIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        std::string s = QStringToGbk(it->text(0));
        // strncpy adds no terminator when the text fills the space, so the last byte is set by
        // hand. With a size of 8, at most 7 bytes are copied and byte 7 becomes zero.
        strncpy(item->pszText, s.c_str(), (size_t)item->cchTextMax - 1);
        item->pszText[item->cchTextMax - 1] = 0;
    }
    if (item->mask & TVIF_PARAM)
        item->lParam = (LPARAM)it->data(0, kDataRole).toULongLong();
    if (item->mask & TVIF_IMAGE)
        item->iImage = it->data(0, kImageRole).toInt();
    if (item->mask & TVIF_SELECTEDIMAGE)
        item->iSelectedImage = it->data(0, kSelImageRole).toInt();
    if (item->mask & TVIF_STATE)
        item->state = GetItemState(item->hItem, item->stateMask);
    if (item->mask & TVIF_CHILDREN)
        item->cChildren = it->childCount();
    return TRUE;
}

BOOL CTreeCtrl::SetItem(TVITEM* item) {
    if (!item || !ViewOf(this) || !ViewOf(this)->Item(item->hItem))
        return FALSE;
    if (item->mask & TVIF_TEXT)
        SetItemText(item->hItem, item->pszText);
    if (item->mask & TVIF_PARAM)
        SetItemData(item->hItem, (DWORD_PTR)item->lParam);
    if (item->mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE)) {
        // SetItemImage writes both indexes, so the stored pair is read first to keep the one not
        // in the mask. With 2 and 3 stored, setting only the image to 5 writes 5 and 3.
        int image = 0, sel = 0;
        GetItemImage(item->hItem, image, sel);
        SetItemImage(item->hItem, item->mask & TVIF_IMAGE ? item->iImage : image,
                     item->mask & TVIF_SELECTEDIMAGE ? item->iSelectedImage : sel);
    }
    if (item->mask & TVIF_STATE)
        SetItemState(item->hItem, item->state, item->stateMask);
    return TRUE;
}

// Compares the state image index with 2, so it works the same for check boxes and for a state
// image list.
BOOL CTreeCtrl::GetCheck(HTREEITEM item) const { return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2; }

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
    return SetItemState(item, (check ? 2u : 1u) << 12, TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
    TreeViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v && rect ? v->Item(item) : nullptr;
    if (!it)
        return FALSE;
    // Qt gives the rectangle in viewport coordinates; the caller gets it relative to the widget.
    // Right and bottom are computed as start plus size because a RECT excludes its edge: left 20
    // and width 50 give 70, where QRect::right() would give 69.
    QRect r = v->visualItemRect(it).translated(v->viewport()->pos());
    if (!textOnly)
        r = QRect(v->viewport()->x(), r.top(), v->viewport()->width(), r.height());
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

// Takes a point in widget coordinates. The flags pointer may be null. The item is also returned
// for points on its arrow, its state image or the empty space to its right.
HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return nullptr;
    QPoint p(point.x - v->viewport()->x(), point.y - v->viewport()->y());
    QTreeWidgetItem* it = v->itemAt(p);
    bool right = false;
    if (!it && p.x() >= 0 && p.x() < v->viewport()->width()) {
        // Right of a row's text the point is still on that row.
        it = v->itemAt(QPoint(0, p.y()));
        right = it != nullptr;
    }
    if (flags) {
        *flags = TVHT_NOWHERE;
        if (right) {
            *flags = TVHT_ONITEMRIGHT;
        } else if (it) {
            QRect r = v->visualItemRect(it);
            // For a row starting at 40 with state images 16 wide, x = 30 is the button, 45 the
            // state icon and 60 the label. Without a state list the width is 0 and the middle
            // range is empty.
            const int w = v->StateWidth();
            *flags = p.x() < r.left() ? TVHT_ONITEMBUTTON : p.x() < r.left() + w ? TVHT_ONITEMSTATEICON : TVHT_ONITEMLABEL;
        }
    }
    return v->Handle(it);
}

UINT CTreeCtrl::GetVisibleCount() const {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return 0;
    // The first top-level row stands for all rows; an empty tree estimates from the font. Dividing
    // drops a partly shown row: 200 pixels with rows of 18 give 11.
    int row = v->topLevelItemCount() ? v->visualItemRect(v->topLevelItem(0)).height() : QFontMetrics(v->font()).height() + 4;
    return row > 0 ? (UINT)(v->viewport()->height() / row) : 0;
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind) {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return nullptr;
    CImageList*& slot = kind == TVSIL_STATE ? v->stateImages : v->images;
    CImageList* old = std::exchange(slot, list);
    // Runs only when the first state list arrives. The boxes' values move to the role that is read
    // from now on, so GetCheck answers the same before and after; replacing one list with another
    // keeps the indexes.
    if (kind == TVSIL_STATE && list && !old) {
        // The list's own indexes replace the two-state boxes; a checked box becomes index 2.
        for (auto& [id, it] : v->items) {
            // Only items that show a box have a check state (every item's flags allow one).
            const bool hasBox = it->data(0, Qt::CheckStateRole).isValid();
            it->setData(0, kStateRole, hasBox ? (it->checkState(0) == Qt::Checked ? 2 : 1) : 0);
            if (hasBox) {
                // Removing the check value is what makes Qt stop drawing the box, which would
                // otherwise appear beside the state image.
                it->setData(0, Qt::CheckStateRole, QVariant());
                it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
            }
        }
    }
    // Row sizes depend on the state image size, so the rows have to be measured again.
    v->doItemsLayout();
    if (kind == TVSIL_NORMAL) {
        int cx = 0, cy = 0;
        if (list)
            list->GetIconSize(&cx, &cy);
        v->setIconSize(QSize(cx, cy));
        for (auto& [id, it] : v->items)
            ShowImage(v, it);
    }
    return old;
}

// Zero or a negative height goes back to the rows' own height. Returns the previous setting, where
// 0 means that none was set.
int CTreeCtrl::SetItemHeight(int height) {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return 0;
    const int old = v->itemHeight;
    v->itemHeight = height > 0 ? height : 0;
    v->doItemsLayout();
    return old;
}

int CTreeCtrl::GetItemHeight() const {
    TreeViewWidget* v = ViewOf(this);
    return v ? v->itemHeight : 0;
}

CImageList* CTreeCtrl::GetImageList(int kind) const {
    TreeViewWidget* v = ViewOf(this);
    return v ? (kind == TVSIL_STATE ? v->stateImages : v->images) : nullptr;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
    TreeViewWidget* v = ViewOf(this);
    if (!v)
        return FALSE;
    // The top level is sorted through Qt's invisible root item. Only the direct children are
    // sorted, not the levels below them.
    QTreeWidgetItem* it = (item == TVI_ROOT || !item) ? v->invisibleRootItem() : v->Item(item);
    if (!it)
        return FALSE;
    it->sortChildren(0, Qt::AscendingOrder);
    return TRUE;
}

namespace {
// Replaces one colour of the widget's palette and returns the one it had, or 0 without a widget.
// The rest of the palette is copied back unchanged.
COLORREF SetRole(QWidget* w, QPalette::ColorRole role, COLORREF c) {
    if (!w)
        return 0;
    QPalette pal = w->palette();
    QColor old = pal.color(role);
    pal.setColor(role, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    w->setPalette(pal);
    return RGB(old.red(), old.green(), old.blue());
}
} // namespace

COLORREF CTreeCtrl::SetBkColor(COLORREF c) { return SetRole(ViewOf(this), QPalette::Base, c); }
COLORREF CTreeCtrl::SetTextColor(COLORREF c) { return SetRole(ViewOf(this), QPalette::Text, c); }
