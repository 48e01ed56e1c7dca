/*
 * Implements a report-style list control on a QTreeWidget whose top-level items are the rows.
 * Changes reach the view as Qt signals that note the rows concerned; Sync then compares each noted
 * row's real state with the state last stored on it and notifies the parent of the differences.
 * Two counters steer this: batch holds notifications back until an operation is complete, and
 * quiet stores the new states without notifying. Painting asks the parent first, once per paint
 * and then, if it wishes, per cell. CListCtrl reaches the view through ViewOf, which gives null
 * when there is none.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <numeric>
#include "platform/Dc.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/WndImpl.h"

QHeaderView* MakeHeaderWidget(Qt::Orientation o, QWidget* parent);
void AdoptHeader(QHeaderView* header, CWnd::Impl* list);

namespace {
constexpr int kDataRole = Qt::UserRole;       // the caller's item data
constexpr int kKnownRole = Qt::UserRole + 1;  // the state last notified
// The row's image index, -1 when it was inserted without one. It is kept apart from the icon so
// that SetImageList can rebuild the icons from another list.
constexpr int kImageRole = Qt::UserRole + 2;

// Callers pass GBK bytes and Qt holds Unicode; a null text becomes an empty one.
QString Q(LPCTSTR text) { return GbkToQString(text ? text : ""); }

class ListViewWidget;

// Cells ask the parent for their colours (NM_CUSTOMDRAW) when it wants to be asked.
class ListDelegate : public QStyledItemDelegate {
public:
    ListDelegate(ListViewWidget* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    ListViewWidget* m_view;
};

class ListViewWidget : public QTreeWidget {
public:
    ListViewWidget(HWND h, QWidget* parent) : QTreeWidget(parent), m_hwnd(h) {
        // Comes first because setHeader replaces the tree's default header, and settings or
        // connections made on that one would be lost.
        setHeader(MakeHeaderWidget(Qt::Horizontal, this));
        setRootIsDecorated(false);
        setItemsExpandable(false);
        // With one height for all rows, GetCountPerPage and Scroll can measure row 0 alone.
        setUniformRowHeights(true);
        setAllColumnsShowFocus(true);
        header()->setStretchLastSection(false);
        header()->setSectionsMovable(false);
        setItemDelegate(new ListDelegate(this));
        setColumnCount(0);
        // Only the rows a change names are looked at again: a full pass per change would make
        // filling a long list quadratic.
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection& on, const QItemSelection& off) {
                    for (const QItemSelection* s : {&on, &off})
                        for (const QItemSelectionRange& range : *s)
                            if (!range.parent().isValid())
                                for (int r = range.top(); r <= range.bottom(); ++r)
                                    Note(r);
                    Sync();
                });
        // Focus is part of the reported state, so the row losing it and the row gaining it are
        // both noted. Either index is invalid when there was or is no current row.
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& now, const QModelIndex& was) {
                    for (const QModelIndex& i : {now, was})
                        if (i.isValid() && !i.parent().isValid())
                            Note(i.row());
                    Sync();
                });
        // Fires for a check box but also for text and data; those leave the state as it was, and
        // Sync drops the row. The syncing test spares the index lookup for the changes Sync makes
        // itself.
        connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it) {
            if (!syncing && it && !it->parent())
                Note(indexFromItem(it).row());
            Sync();
        });
        connect(header(), &QHeaderView::sectionClicked, this, [this](int col) {
            NMLISTVIEW nm{{}, -1, col, 0, 0, 0, {0, 0}, 0};
            SendNotify(CWnd::FromHandle(m_hwnd), LVN_COLUMNCLICK, &nm.hdr);
        });
    }

    HWND m_hwnd;
    int quiet = 0;   // while > 0 changes are noted without notifying
    int batch = 0;   // while > 0 notifications wait for the end of the batch
    int mark = -1;   // the selection mark
    bool syncing = false;
    std::vector<int> pending;  // rows to look at in the next sync
    bool everyRow = false;     // the next sync looks at every row
    DWORD exStyle = 0;
    // LVCFMT_* value of each column, moved along by InsertColumn and DeleteColumn. It can be
    // shorter than the column count, as when InsertItem makes the first column, so readers check
    // the size and fall back to left.
    std::vector<int> formats;
    // Image lists are borrowed: the view reads them on later inserts and never deletes them, so
    // they must live as long as they are set here.
    CImageList* small = nullptr;
    CImageList* state = nullptr;
    LRESULT prepaint = 0;  // the parent's answer to the paint's first custom-draw question

    // Null for an index out of range, so callers may pass row numbers unchecked.
    QTreeWidgetItem* Row(int i) const { return i >= 0 && i < topLevelItemCount() ? topLevelItem(i) : nullptr; }

    // Builds the LVIS_* bits from Qt's live state, not from the stored one. A check box goes into
    // the state-image bits from bit 12 up, as image 1 or 2: 0x1000 unchecked, 0x2000 checked.
    // Without check boxes those bits stay 0.
    UINT ActualState(int row) const {
        QTreeWidgetItem* it = Row(row);
        if (!it)
            return 0;
        UINT s = 0;
        if (it->isSelected())
            s |= LVIS_SELECTED;
        if (currentIndex().isValid() && currentIndex().row() == row && !currentIndex().parent().isValid())
            s |= LVIS_FOCUSED;
        if (exStyle & LVS_EX_CHECKBOXES)
            s |= INDEXTOSTATEIMAGEMASK(it->checkState(0) == Qt::Checked ? 2 : 1);
        return s;
    }

    // Noting a state is itself an item change: that must not note the row again.
    void Note(int row) {
        // A row may be noted several times; Sync sorts the list and removes the doubles.
        if (!syncing && row >= 0)
            pending.push_back(row);
    }
    void NoteAll() { everyRow = true; }

    // Notifies every noted row whose state changed since the last time: rows losing a state first.
    void Sync() {
        // During a batch the rows just pile up until Batch calls again. The syncing test stops
        // re-entry, since storing a state below raises itemChanged, whose handler calls Sync.
        if (batch > 0 || syncing)
            return;
        syncing = true;
        struct Change {
            int row;
            UINT old, now;
        };
        std::vector<int> rows;
        if (everyRow) {
            rows.resize((size_t)topLevelItemCount());
            std::iota(rows.begin(), rows.end(), 0);
        } else {
            rows.swap(pending);
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        }
        // Emptied before anyone is notified, so a change made by a handler starts a fresh list and
        // runs its own Sync.
        pending.clear();
        everyRow = false;
        // A row that gives up selection or focus is losing, even if it gains another bit at once;
        // a change of check box alone counts as gaining. When the selection moves from row 2 to
        // row 5, the parent hears of 2 first.
        std::vector<Change> losing, gaining;
        for (int r : rows) {
            // The rows are in ascending order, so the first one past the end finishes the loop. A
            // row can have gone since it was noted.
            if (r >= topLevelItemCount())
                break;
            UINT now = ActualState(r);
            UINT old = topLevelItem(r)->data(0, kKnownRole).toUInt();
            if (now == old)
                continue;
            // Stored before notifying, and when quiet as well, so that the next Sync does not find
            // the same difference again.
            topLevelItem(r)->setData(0, kKnownRole, now);
            ((old & ~now) & (LVIS_SELECTED | LVIS_FOCUSED) ? losing : gaining).push_back({r, old, now});
        }
        syncing = false;
        if (quiet > 0)
            return;
        losing.insert(losing.end(), gaining.begin(), gaining.end());
        for (const Change& c : losing) {
            // A handler may delete rows, so window and row are looked up for each change; if
            // either is gone the remaining changes are not sent.
            CWnd* self = CWnd::FromHandle(m_hwnd);
            QTreeWidgetItem* it = Row(c.row);
            if (!self || !it)
                return;
            NMLISTVIEW nm{{}, c.row, 0, c.now, c.old, LVIF_STATE, {0, 0}, (LPARAM)it->data(0, kDataRole).toULongLong()};
            SendNotify(self, LVN_ITEMCHANGED, &nm.hdr);
        }
    }

    // Runs f with notifications held back, then reports the net result. In nested batches only the
    // outermost end notifies. A row that f selects and deselects again compares equal and is not
    // reported.
    void Batch(const std::function<void()>& f) {
        ++batch;
        f();
        --batch;
        Sync();
    }

    // Qt gives positions relative to the viewport, which starts below the header, while the parent
    // expects the control's own coordinates. With the viewport 24 pixels down, y = 10 becomes 34.
    CPoint ClientPoint(const QPoint& viewportPos) const { return CPoint(viewportPos.x() + viewport()->x(), viewportPos.y() + viewport()->y()); }

    void SendClick(int code, QMouseEvent* e) {
        QModelIndex idx = indexAt(e->position().toPoint());
        CPoint p = ClientPoint(e->position().toPoint());
        // A click beside the rows is reported too, with item -1 and column 0.
        NMITEMACTIVATE nm{{}, idx.isValid() ? idx.row() : -1, idx.isValid() ? idx.column() : 0, 0, 0, 0, {p.x, p.y}, 0, 0};
        SendNotify(CWnd::FromHandle(m_hwnd), code, &nm.hdr);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        QModelIndex idx = indexAt(e->position().toPoint());
        // A click on the check box toggles it and leaves the selection alone.
        if (idx.isValid() && (exStyle & LVS_EX_CHECKBOXES) && idx.column() == 0 && e->button() == Qt::LeftButton) {
            // The style tells where the box lies, but only for an option that carries the cell's
            // rectangle and the check indicator feature.
            QStyleOptionViewItem opt;
            opt.initFrom(this);
            opt.rect = visualRect(idx);
            opt.features |= QStyleOptionViewItem::HasCheckIndicator;
            QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, this);
            if (box.contains(e->position().toPoint())) {
                QTreeWidgetItem* it = itemFromIndex(idx);
                // This raises itemChanged, which notes the row and notifies the parent. Returning
                // here keeps the base class from treating the press as a selection.
                it->setCheckState(0, it->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                return;
            }
        }
        // One click can deselect rows, select another and move the focus, each through its own
        // signal; batched, a row gets a single notification with the final state.
        Batch([&] { QTreeWidget::mousePressEvent(e); });
        if (idx.isValid())
            mark = idx.row();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QTreeWidget::mouseReleaseEvent(e);
        // Clicks are reported on release, after the press has updated the selection, so a handler
        // that reads the selection finds the new one.
        if (e->button() == Qt::LeftButton)
            SendClick(NM_CLICK, e);
        else if (e->button() == Qt::RightButton)
            SendClick(NM_RCLICK, e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        Batch([&] { QTreeWidget::mouseDoubleClickEvent(e); });
        if (e->button() == Qt::LeftButton)
            SendClick(NM_DBLCLK, e);
        else if (e->button() == Qt::RightButton)
            SendClick(NM_RDBLCLK, e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // The toolkit's own copy takes the current cell only: the user copies what he selected.
        if (e->matches(QKeySequence::Copy)) {
            CopySelectedRows();
            e->accept();
            return;
        }
        // Batched for the same reason as a mouse press; the mark then follows the current row.
        Batch([&] { QTreeWidget::keyPressEvent(e); });
        if (currentIndex().isValid())
            mark = currentIndex().row();
    }
    // Every selected row in list order, its cells split by tabs, one row a line.
    void CopySelectedRows() {
        QStringList rows;
        for (int r = 0; r < topLevelItemCount(); ++r) {
            QTreeWidgetItem* it = topLevelItem(r);
            if (!it->isSelected())
                continue;
            QStringList cells;
            for (int c = 0; c < columnCount(); ++c)
                cells << it->text(c);
            rows << cells.join(QLatin1Char('\t'));
        }
        // With nothing selected the clipboard keeps what it had.
        if (!rows.isEmpty())
            QGuiApplication::clipboard()->setText(rows.join(QLatin1Char('\n')));
    }
    void paintEvent(QPaintEvent* e) override {
        // Asked before any cell is drawn. The answer stays in prepaint, and ListDelegate::paint
        // asks per cell only if it contains CDRF_NOTIFYITEMDRAW, which saves a notification per
        // cell for parents that do not care.
        NMLVCUSTOMDRAW cd{};
        cd.nmcd.dwDrawStage = CDDS_PREPAINT;
        prepaint = SendNotify(CWnd::FromHandle(m_hwnd), NM_CUSTOMDRAW, &cd.nmcd.hdr);
        QTreeWidget::paintEvent(e);
    }
};

ListDelegate::ListDelegate(ListViewWidget* view) : QStyledItemDelegate(view), m_view(view) {}

// Offers the cell to the parent, then draws what is left to do. The parent can draw the cell
// itself, choose its colours or take away the selected look; otherwise the standard delegate
// paints it.
void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    ListViewWidget* v = m_view;
    CWnd* self = CWnd::FromHandle(v->m_hwnd);
    if (self && (v->prepaint & CDRF_NOTIFYITEMDRAW)) {
        // The option's rectangle is relative to the viewport; the parent gets the control's
        // coordinates, shifted as in ClientPoint.
        QRect cell = option.rect.translated(v->viewport()->pos());
        QTreeWidgetItem* it = v->itemFromIndex(index);
        NMLVCUSTOMDRAW cd{};
        cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        cd.nmcd.rc = RECT{cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
        cd.nmcd.dwItemSpec = (DWORD_PTR)index.row();
        cd.nmcd.uItemState = (option.state & QStyle::State_Selected ? CDIS_SELECTED : 0) |
                             (option.state & QStyle::State_HasFocus ? CDIS_FOCUS : 0);
        cd.nmcd.lItemlParam = it ? (LPARAM)it->data(0, kDataRole).toULongLong() : 0;
        cd.iSubItem = index.column();
        // Start value for "no colour chosen": if it is still there after the call, the palette's
        // colour is used.
        cd.clrText = 0xFF000000;
        cd.clrTextBk = 0xFF000000;
        // The parent may draw the cell itself: into an image of the cell, shown here.
        QImage img(cell.size(), QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it gets the list's background for the parts the
        // parent does not draw.
        img.fill(v->palette().base().color());
        CDC dc;
        dc.AttachImage(&img);
        // The parent draws in the control's coordinates while the image begins at the cell's
        // corner. For a cell at (120, 48), the point (120, 48) lands on pixel (0, 0).
        dc.SetViewportOrg(-cell.left(), -cell.top());
        cd.nmcd.hdc = dc.m_hDC;
        LRESULT r = SendNotify(self, NM_CUSTOMDRAW, &cd.nmcd.hdr);
        // The image is shown only for this answer. Otherwise it is dropped with whatever was drawn
        // in it, and the default drawing goes straight to the painter.
        if (r & CDRF_SKIPDEFAULT) {
            dc.DeleteDC();
            painter->drawImage(option.rect.topLeft(), img);
            return;
        }
        // A parent clears CDIS_SELECTED to have a selected row drawn in its own colours. The
        // option must lose the state too, or the highlight would cover them.
        if (!(cd.nmcd.uItemState & CDIS_SELECTED))
            opt.state &= ~QStyle::State_Selected;
        if (!(opt.state & QStyle::State_Selected)) {
            if (cd.clrTextBk != 0xFF000000 && cd.clrTextBk != 0xFFFFFFFF)
                painter->fillRect(option.rect, QColor(GetRValue(cd.clrTextBk), GetGValue(cd.clrTextBk), GetBValue(cd.clrTextBk)));
            if (cd.clrText != 0xFF000000)
                opt.palette.setColor(QPalette::Text, QColor(GetRValue(cd.clrText), GetGValue(cd.clrText), GetBValue(cd.clrText)));
        }
    }
    QStyledItemDelegate::paint(painter, opt, index);
}

// The cast gives null for a missing widget and for one of another kind, so one test is enough for
// callers.
ListViewWidget* ViewOf(const CWnd* w) { return w ? dynamic_cast<ListViewWidget*>(w->GetWidget()) : nullptr; }

void ApplyFormat(ListViewWidget* v, QTreeWidgetItem* it, int col) {
    // The low two bits of a format hold the alignment; the mask with 3 drops the other flags.
    int f = col < (int)v->formats.size() ? v->formats[(size_t)col] : LVCFMT_LEFT;
    it->setTextAlignment(col, (f & 3) == LVCFMT_RIGHT ? Qt::AlignRight | Qt::AlignVCenter
                              : (f & 3) == LVCFMT_CENTER ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

// Returns true when result holds the answer. The key and focus messages only send a notification
// and return false, so they are not used up here.
bool ListProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM, LRESULT& result) {
    ListViewWidget* v = ViewOf(wnd);
    if (!v)
        return false;
    switch (message) {
    case WM_KEYDOWN: {
        NMLVKEYDOWN nm{{}, (WORD)wp, 0};
        SendNotify(wnd, LVN_KEYDOWN, &nm.hdr);
        return false;
    }
    case WM_SETFOCUS: {
        NMHDR nm{};
        SendNotify(wnd, NM_SETFOCUS, &nm);
        return false;
    }
    case WM_KILLFOCUS: {
        NMHDR nm{};
        SendNotify(wnd, NM_KILLFOCUS, &nm);
        return false;
    }
    // Keeps a dialog from taking the arrow keys and characters for its own navigation.
    case WM_GETDLGCODE: result = DLGC_WANTARROWS | DLGC_WANTCHARS; return true;
    // Claims the background as erased, since Qt paints it along with the rows.
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}
} // namespace

QWidget* CreateListViewWidget(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    impl->classProc = ListProc;
    auto* v = new ListViewWidget(impl->hwnd, parent);
    // The header is a window of its own, a child of the list, so it can be subclassed.
    AdoptHeader(v->header(), impl);
    v->setSelectionMode(style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setHeaderHidden(style & LVS_NOCOLUMNHEADER);
    v->header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    // Without WS_TABSTOP the list is skipped by Tab but still takes the focus on a click.
    v->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    return v;
}

// ---- CListCtrl ----

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysListView32", nullptr, style, rect, parent, id);
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() {
    ListViewWidget* v = ViewOf(this);
    return v ? static_cast<CHeaderCtrl*>(CWnd::FromWidget(v->header())) : nullptr;
}

int CListCtrl::InsertColumn(int col, LPCTSTR heading, int format, int width, int) {
    // A negative width means none was given: LVCF_WIDTH stays out of the mask and the other
    // overload uses 50. The const_cast is harmless as the heading is only read there.
    LVCOLUMN c{LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0u), format, width, const_cast<LPSTR>(heading), 0, col};
    return InsertColumn(col, &c);
}

// The new column is added at the right end and everything from col on is moved by hand: labels,
// widths and formats are gathered with the new entry in place, then written back over all n + 1
// columns. Returns the index used, which differs from col when that was out of range.
int CListCtrl::InsertColumn(int col, const LVCOLUMN* column) {
    ListViewWidget* v = ViewOf(this);
    if (!v || !column)
        return -1;
    int n = v->columnCount();
    col = std::clamp(col, 0, n);
    QStringList labels;
    for (int i = 0; i < n; ++i)
        labels << v->headerItem()->text(i);
    std::vector<int> widths;
    for (int i = 0; i < n; ++i)
        widths.push_back(v->header()->sectionSize(i));
    labels.insert(col, column->mask & LVCF_TEXT ? Q(column->pszText) : QString());
    widths.insert(widths.begin() + col, column->mask & LVCF_WIDTH ? column->cx : 50);
    // The format list can be shorter than the column count, so the position is capped at its end.
    v->formats.insert(v->formats.begin() + std::min<size_t>((size_t)col, v->formats.size()),
                      column->mask & LVCF_FMT ? column->fmt : LVCFMT_LEFT);
    v->setColumnCount(n + 1);
    v->setHeaderLabels(labels);
    // Cells right of the new column move one place right.
    for (int r = 0; r < v->topLevelItemCount(); ++r) {
        QTreeWidgetItem* it = v->topLevelItem(r);
        // Goes from right to left so that each text is read before it is overwritten: with n = 3
        // and col = 1, cell 2 moves to 3, then 1 to 2, and cell 1 is cleared. Only texts move;
        // item data, icon and check box stay in column 0.
        for (int c = n; c > col; --c)
            it->setText(c, it->text(c - 1));
        it->setText(col, QString());
        for (int c = 0; c <= n; ++c)
            ApplyFormat(v, it, c);
    }
    for (int i = 0; i <= n; ++i)
        v->header()->resizeSection(i, widths[(size_t)i]);
    int f = v->formats[(size_t)col];
    v->headerItem()->setTextAlignment(col, (f & 3) == LVCFMT_RIGHT ? Qt::AlignRight : (f & 3) == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
    return col;
}

BOOL CListCtrl::DeleteColumn(int col) {
    ListViewWidget* v = ViewOf(this);
    if (!v || col < 0 || col >= v->columnCount())
        return FALSE;
    int n = v->columnCount();
    QStringList labels;
    std::vector<int> widths;
    for (int i = 0; i < n; ++i)
        if (i != col) {
            labels << v->headerItem()->text(i);
            widths.push_back(v->header()->sectionSize(i));
        }
    for (int r = 0; r < v->topLevelItemCount(); ++r) {
        QTreeWidgetItem* it = v->topLevelItem(r);
        // Here the texts move left, so the loop runs upwards: with n = 4 and col = 1, cell 2 goes
        // to 1 and 3 to 2. The leftover last column is cut off by setColumnCount below, which
        // therefore has to come afterwards.
        for (int c = col; c < n - 1; ++c)
            it->setText(c, it->text(c + 1));
    }
    if (col < (int)v->formats.size())
        v->formats.erase(v->formats.begin() + col);
    v->setColumnCount(n - 1);
    v->setHeaderLabels(labels);
    for (int i = 0; i < n - 1; ++i)
        v->header()->resizeSection(i, widths[(size_t)i]);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int col) const {
    ListViewWidget* v = ViewOf(this);
    return v && col >= 0 && col < v->columnCount() ? v->header()->sectionSize(col) : 0;
}

BOOL CListCtrl::SetColumnWidth(int col, int width) {
    ListViewWidget* v = ViewOf(this);
    if (!v || col < 0 || col >= v->columnCount())
        return FALSE;
    // Both automatic widths are treated alike; Qt's resize takes the header's own size into
    // account as well as the cells.
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
        v->resizeColumnToContents(col);
    else
        v->header()->resizeSection(col, width);
    return TRUE;
}

// The mask says on entry which fields to fill; the others are left untouched.
BOOL CListCtrl::GetColumn(int col, LVCOLUMN* column) const {
    ListViewWidget* v = ViewOf(this);
    if (!v || !column || col < 0 || col >= v->columnCount())
        return FALSE;
    if (column->mask & LVCF_WIDTH)
        column->cx = v->header()->sectionSize(col);
    if (column->mask & LVCF_FMT)
        column->fmt = col < (int)v->formats.size() ? v->formats[(size_t)col] : LVCFMT_LEFT;
    if ((column->mask & LVCF_TEXT) && column->pszText && column->cchTextMax > 0) {
        std::string s = QStringToGbk(v->headerItem()->text(col));
        // strncpy writes no terminator when the text fills the space, so the last byte is set by
        // hand. A cchTextMax of 8 gives at most 7 bytes of text.
        strncpy(column->pszText, s.c_str(), (size_t)column->cchTextMax - 1);
        column->pszText[column->cchTextMax - 1] = 0;
    }
    if (column->mask & LVCF_SUBITEM)
        column->iSubItem = col;
    return TRUE;
}

BOOL CListCtrl::SetColumn(int col, const LVCOLUMN* column) {
    ListViewWidget* v = ViewOf(this);
    if (!v || !column || col < 0 || col >= v->columnCount())
        return FALSE;
    if (column->mask & LVCF_TEXT)
        v->headerItem()->setText(col, Q(column->pszText));
    if (column->mask & LVCF_WIDTH)
        v->header()->resizeSection(col, column->cx);
    if ((column->mask & LVCF_FMT) && col < (int)v->formats.size()) {
        v->formats[(size_t)col] = column->fmt;
        for (int r = 0; r < v->topLevelItemCount(); ++r)
            ApplyFormat(v, v->topLevelItem(r), col);
    }
    return TRUE;
}

int CListCtrl::InsertItem(int item, LPCTSTR text) { return InsertItem(LVIF_TEXT, item, text, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int item, LPCTSTR text, int image) { return InsertItem(LVIF_TEXT | LVIF_IMAGE, item, text, 0, 0, image, 0); }

int CListCtrl::InsertItem(const LVITEM* item) {
    if (!item)
        return -1;
    return InsertItem(item->mask, item->iItem, item->pszText, item->state, item->stateMask, item->iImage, item->lParam);
}

// The other overloads end here. The row is clamped into the list, so the returned index can differ
// from item: asking for 100 in a list of 3 rows gives 3.
int CListCtrl::InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param) {
    ListViewWidget* v = ViewOf(this);
    if (!v)
        return -1;
    // The row's text and data live in column 0, so a list without columns gets one.
    if (v->columnCount() == 0)
        v->setColumnCount(1);
    int at = std::clamp(item, 0, v->topLevelItemCount());
    auto* it = new QTreeWidgetItem;
    it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (mask & LVIF_TEXT)
        it->setText(0, Q(text));
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(mask & LVIF_PARAM ? (qulonglong)param : 0));
    it->setData(0, kImageRole, mask & LVIF_IMAGE ? image : -1);
    for (int c = 0; c < v->columnCount(); ++c)
        ApplyFormat(v, it, c);
    // The starting state is stored without a notification. With check boxes a new row already has
    // 0x1000 against a stored 0, which would otherwise be announced as a change.
    ++v->quiet;
    if (v->exStyle & LVS_EX_CHECKBOXES) {
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
    }
    if (CImageList* il = v->small; il && (mask & LVIF_IMAGE)) {
        if (const QImage* img = il->GetQImage(image))
            it->setIcon(0, QIcon(QPixmap::fromImage(*img)));
    }
    v->insertTopLevelItem(at, it);
    // Noted by hand, because the data were set before the item belonged to the tree and so raised
    // no itemChanged.
    v->Note(at);
    v->Sync();
    --v->quiet;
    // The mark stays with its row: with the mark on 3, an insertion at 3 or above moves it to 4.
    if (v->mark >= at)
        ++v->mark;
    NMLISTVIEW nm{{}, at, 0, 0, 0, 0, {0, 0}, (LPARAM)param};
    SendNotify(this, LVN_INSERTITEM, &nm.hdr);
    // Comes after LVN_INSERTITEM and outside the quiet section, so the parent hears of the row
    // first and of its selection or focus second.
    if ((mask & LVIF_STATE) && stateMask)
        SetItemState(at, state, stateMask);
    return at;
}

BOOL CListCtrl::DeleteItem(int item) {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Row(item) : nullptr;
    if (!it)
        return FALSE;
    // Sent while the row still exists, so that the parent can read it and release what its item
    // data refers to.
    NMLISTVIEW nm{{}, item, 0, 0, 0, 0, {0, 0}, (LPARAM)it->data(0, kDataRole).toULongLong()};
    SendNotify(this, LVN_DELETEITEM, &nm.hdr);
    // The handler may have changed the list or the window, so view and row are looked up again
    // before the deletion.
    if (!(v = ViewOf(this)) || !(it = v->Row(item)))
        return FALSE;
    ++v->quiet;
    // Deleting a tree item also takes it out of the tree.
    delete it;
    // The rows below have new numbers and Qt may have made another row current, so every row's
    // state is stored afresh, without notifying.
    v->NoteAll();
    v->Sync();
    --v->quiet;
    // The mark is lost with its own row and moves up when a row above it goes: deleting row 2
    // turns mark 5 into 4.
    if (v->mark == item)
        v->mark = -1;
    else if (v->mark > item)
        --v->mark;
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    ListViewWidget* v = ViewOf(this);
    if (!v)
        return FALSE;
    // One notification with item -1 stands for the whole list; no LVN_DELETEITEM follows for the
    // single rows.
    NMLISTVIEW nm{{}, -1, 0, 0, 0, 0, {0, 0}, 0};
    SendNotify(this, LVN_DELETEALLITEMS, &nm.hdr);
    if (!(v = ViewOf(this)))
        return FALSE;
    ++v->quiet;
    v->clear();
    --v->quiet;
    v->mark = -1;
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    ListViewWidget* v = ViewOf(this);
    return v ? v->topLevelItemCount() : 0;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Row(item) : nullptr;
    // Column 0 can be written even while the list has no columns.
    if (!it || subItem < 0 || subItem >= std::max(1, v->columnCount()))
        return FALSE;
    it->setText(subItem, Q(text));
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Row(item) : nullptr;
    return it ? FromQString(it->text(subItem)) : CString();
}

int CListCtrl::GetItemText(int item, int subItem, LPTSTR buffer, int maxLength) const {
    if (!buffer || maxLength <= 0)
        return 0;
    CString s = GetItemText(item, subItem);
    // Leaves room for the terminator and returns the length without it: "abcdef" with a maxLength
    // of 4 gives "abc" and 3.
    int n = std::min(s.GetLength(), maxLength - 1);
    memcpy(buffer, (LPCTSTR)s, (size_t)n);
    buffer[n] = 0;
    return n;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Row(item) : nullptr;
    if (!it)
        return FALSE;
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Row(item) : nullptr;
    return it ? (DWORD_PTR)it->data(0, kDataRole).toULongLong() : 0;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    ListViewWidget* v = ViewOf(this);
    return v ? v->ActualState(item) & mask : 0;
}

// Changes only the bits named in mask, on one row or, for item -1, on every row. Any other row
// number out of range gives FALSE.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    ListViewWidget* v = ViewOf(this);
    if (!v)
        return FALSE;
    std::vector<int> rows;
    if (item == -1)
        for (int r = 0; r < v->topLevelItemCount(); ++r)
            rows.push_back(r);
    else if (v->Row(item))
        rows.push_back(item);
    else
        return FALSE;
    // Batched so that clearing the old selection and setting the new one arrive as one net change
    // per row.
    v->Batch([&] {
        for (int r : rows) {
            QTreeWidgetItem* it = v->Row(r);
            // NoUpdate moves or removes the focus without touching the selection, which Qt would
            // otherwise change along with the current row.
            if (mask & LVIS_FOCUSED) {
                if (state & LVIS_FOCUSED)
                    v->selectionModel()->setCurrentIndex(v->indexFromItem(it), QItemSelectionModel::NoUpdate);
                else if (v->currentItem() == it)
                    v->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            }
            if (mask & LVIS_SELECTED) {
                // Selecting through an item adds to the selection even in single-selection mode,
                // so the row selected before is cleared first.
                if ((state & LVIS_SELECTED) && v->selectionMode() == QAbstractItemView::SingleSelection)
                    v->clearSelection();
                it->setSelected(state & LVIS_SELECTED);
            }
            // State image 2 means checked: 0x2000 >> 12 is 2. Any other image unchecks the row,
            // and without the check box style these bits are ignored.
            if ((mask & LVIS_STATEIMAGEMASK) && (v->exStyle & LVS_EX_CHECKBOXES))
                it->setCheckState(0, ((state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? Qt::Checked : Qt::Unchecked);
        }
    });
    return TRUE;
}

BOOL CListCtrl::SetItemState(int item, LVITEM* lvItem) { return lvItem && SetItemState(item, lvItem->state, lvItem->stateMask); }

BOOL CListCtrl::GetItem(LVITEM* item) const {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v && item ? v->Row(item->iItem) : nullptr;
    if (!it)
        return FALSE;
    if ((item->mask & LVIF_TEXT) && item->pszText && item->cchTextMax > 0)
        GetItemText(item->iItem, item->iSubItem, item->pszText, item->cchTextMax);
    if (item->mask & LVIF_PARAM)
        item->lParam = (LPARAM)it->data(0, kDataRole).toULongLong();
    // The caller sees just the state bits it asked for in stateMask.
    if (item->mask & LVIF_STATE)
        item->state = v->ActualState(item->iItem) & item->stateMask;
    if (item->mask & LVIF_IMAGE)
        item->iImage = it->data(0, kImageRole).toInt();
    return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v && item ? v->Row(item->iItem) : nullptr;
    if (!it)
        return FALSE;
    // Text, data and state go through the single setters, so a change of state is notified as it
    // is there.
    if (item->mask & LVIF_TEXT)
        SetItemText(item->iItem, item->iSubItem, item->pszText);
    if (item->mask & LVIF_PARAM)
        SetItemData(item->iItem, (DWORD_PTR)item->lParam);
    if (item->mask & LVIF_IMAGE) {
        it->setData(0, kImageRole, item->iImage);
        if (const QImage* img = v->small ? v->small->GetQImage(item->iImage) : nullptr)
            it->setIcon(0, QIcon(QPixmap::fromImage(*img)));
    }
    if (item->mask & LVIF_STATE)
        SetItemState(item->iItem, item->state, item->stateMask);
    return TRUE;
}

int CListCtrl::GetNextItem(int item, int flags) const {
    ListViewWidget* v = ViewOf(this);
    if (!v)
        return -1;
    // The search begins after item, so -1 starts at the first row. Given both flags, a row must be
    // selected and focused; given neither, the next row is the answer.
    for (int r = item + 1; r < v->topLevelItemCount(); ++r) {
        UINT s = v->ActualState(r);
        if ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED))
            continue;
        if ((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED))
            continue;
        return r;
    }
    return -1;
}

// A position is the next row to look at, plus one (0 = no more).
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int r = GetNextItem(-1, LVNI_SELECTED);
    return r < 0 ? nullptr : (POSITION)(uintptr_t)(r + 1);
}

// pos must not be null. The row it stands for is returned and the next one is sought at once: with
// rows 2 and 5 selected, the first position is 3; the call returns 2 and sets 6, the next returns
// 5 and sets null. Positions are plain row numbers and do not follow rows inserted or deleted in
// between.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int r = (int)(uintptr_t)pos - 1;
    int next = GetNextItem(r, LVNI_SELECTED);
    pos = next < 0 ? nullptr : (POSITION)(uintptr_t)(next + 1);
    return r;
}

UINT CListCtrl::GetSelectedCount() const {
    ListViewWidget* v = ViewOf(this);
    return v ? (UINT)v->selectedItems().size() : 0;
}

int CListCtrl::GetSelectionMark() const {
    ListViewWidget* v = ViewOf(this);
    return v ? v->mark : -1;
}

int CListCtrl::SetSelectionMark(int item) {
    ListViewWidget* v = ViewOf(this);
    return v ? std::exchange(v->mark, item) : -1;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Row(item) : nullptr;
    if (!it)
        return FALSE;
    v->scrollToItem(it);
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v && rect ? v->Row(item) : nullptr;
    if (!it)
        return FALSE;
    // Moved from the viewport's to the control's coordinates. Label and icon take the width of the
    // first column, other codes the width of all columns together.
    QRect r = v->visualItemRect(it).translated(v->viewport()->pos());
    if (code == LVIR_LABEL || code == LVIR_ICON)
        r.setWidth(v->header()->sectionSize(0));
    else
        r.setWidth(v->header()->length());
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int, CRect& rect) const {
    ListViewWidget* v = ViewOf(this);
    QTreeWidgetItem* it = v ? v->Row(item) : nullptr;
    if (!it || subItem < 0 || subItem >= v->columnCount())
        return FALSE;
    QRect r = v->visualRect(v->indexFromItem(it, subItem)).translated(v->viewport()->pos());
    rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return TRUE;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info{point, 0, -1, 0};
    int r = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return r;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const { return SubItemHitTest(info); }

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
    ListViewWidget* v = ViewOf(this);
    if (!v || !info)
        return -1;
    // The reverse of ClientPoint: the caller's point counts from the control's corner, indexAt
    // from the viewport's.
    QPoint p(info->pt.x - v->viewport()->x(), info->pt.y - v->viewport()->y());
    QModelIndex idx = v->indexAt(p);
    info->iItem = idx.isValid() ? idx.row() : -1;
    info->iSubItem = idx.isValid() ? idx.column() : 0;
    // A hit in any cell is reported as on the label. HitTest comes here too, so it finds a row
    // through any of its columns.
    info->flags = idx.isValid() ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
    return info->iItem;
}

int CListCtrl::GetTopIndex() const {
    ListViewWidget* v = ViewOf(this);
    // The item just inside the viewport's upper left corner is the top row; an empty list gives 0.
    QTreeWidgetItem* it = v ? v->itemAt(1, 1) : nullptr;
    return it ? v->indexOfTopLevelItem(it) : 0;
}

int CListCtrl::GetCountPerPage() const {
    ListViewWidget* v = ViewOf(this);
    if (!v)
        return 0;
    // An empty list has no row to measure, so the height is estimated from the font. The division
    // drops a row that is cut off: 200 pixels with rows of 18 give 11.
    int row = v->topLevelItemCount() ? v->visualItemRect(v->topLevelItem(0)).height() : QFontMetrics(v->font()).height() + 4;
    return row > 0 ? v->viewport()->height() / row : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    ListViewWidget* v = ViewOf(this);
    if (!v)
        return 0;
    DWORD old = v->exStyle;
    v->exStyle = style;
    bool checks = style & LVS_EX_CHECKBOXES;
    // The rows are touched only when the check box style really changes; otherwise setting any
    // other style would uncheck them all.
    if (checks != (bool)(old & LVS_EX_CHECKBOXES)) {
        // Adding the boxes turns the state-image bits of each row from 0 to 0x1000, which must not
        // reach the parent as a change made to the rows.
        ++v->quiet;
        for (int r = 0; r < v->topLevelItemCount(); ++r) {
            QTreeWidgetItem* it = v->topLevelItem(r);
            if (checks) {
                it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                it->setCheckState(0, Qt::Unchecked);
            } else {
                it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
                // Qt draws a box as long as the item has a check state, flag or not, so the value
                // itself is removed.
                it->setData(0, Qt::CheckStateRole, QVariant());
            }
        }
        v->NoteAll();
        v->Sync();
        --v->quiet;
    }
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->header()->setSectionsMovable(style & LVS_EX_HEADERDRAGDROP);
    return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
    ListViewWidget* v = ViewOf(this);
    return v ? v->exStyle : 0;
}

BOOL CListCtrl::SetCheck(int item, BOOL check) { return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK); }

// Checked gives 2 - 1 = 1 and unchecked 1 - 1 = 0. With no such row or no check boxes the bits are
// 0, and 0 - 1 wraps round in the unsigned type, which is not 1 either.
BOOL CListCtrl::GetCheck(int item) const { return ((GetItemState(item, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }

CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
    ListViewWidget* v = ViewOf(this);
    if (!v)
        return nullptr;
    // Any kind but LVSIL_STATE shares the one small slot. The reference lets the exchange store
    // the new list and return the former one, which stays the caller's.
    CImageList*& slot = kind == LVSIL_STATE ? v->state : v->small;
    CImageList* old = std::exchange(slot, list);
    if (kind != LVSIL_STATE) {
        int cx = 0, cy = 0;
        if (list)
            list->GetIconSize(&cx, &cy);
        // The rows are at least as high as the images.
        v->setIconSize(QSize(cx, cy));
        for (int r = 0; r < v->topLevelItemCount(); ++r) {
            QTreeWidgetItem* it = v->topLevelItem(r);
            // The rows kept their image indexes, so a list that is set after the rows were filled
            // still gives them their icons.
            const QImage* img = list ? list->GetQImage(it->data(0, kImageRole).toInt()) : nullptr;
            it->setIcon(0, img ? QIcon(QPixmap::fromImage(*img)) : QIcon());
            it->setSizeHint(0, QSize(0, cy));
        }
        v->setProperty("rowHeight", cy);
    }
    return old;
}

CImageList* CListCtrl::GetImageList(int kind) const {
    ListViewWidget* v = ViewOf(this);
    return v ? (kind == LVSIL_STATE ? v->state : v->small) : nullptr;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
    ListViewWidget* v = ViewOf(this);
    if (!v || !compare)
        return FALSE;
    // Taking the rows out and putting them back disturbs selection and focus; quiet keeps all of
    // that from the parent, and the Sync at the end stores the restored states.
    ++v->quiet;
    // Remembered first, because an item taken out of the tree loses its selection and focus. The
    // pointers stay valid, as the items are moved and not recreated.
    QTreeWidgetItem* current = v->currentItem();
    QList<QTreeWidgetItem*> selected = v->selectedItems();
    std::vector<QTreeWidgetItem*> rows;
    while (v->topLevelItemCount())
        rows.push_back(v->takeTopLevelItem(0));
    // The caller compares the item data of two rows, not their row numbers. Rows it calls equal
    // keep their former order.
    std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return compare((LPARAM)a->data(0, kDataRole).toULongLong(), (LPARAM)b->data(0, kDataRole).toULongLong(), (LPARAM)data) < 0;
    });
    for (QTreeWidgetItem* it : rows)
        v->addTopLevelItem(it);
    // States move with their rows.
    for (QTreeWidgetItem* it : selected)
        it->setSelected(true);
    if (current)
        v->selectionModel()->setCurrentIndex(v->indexFromItem(current), QItemSelectionModel::NoUpdate);
    v->NoteAll();
    v->Sync();
    --v->quiet;
    return TRUE;
}

int CListCtrl::FindItem(LVFINDINFO* find, int start) const {
    ListViewWidget* v = ViewOf(this);
    if (!v || !find)
        return -1;
    // start itself is left out, so -1 searches from the first row. With LVFI_PARAM and a text flag
    // together, either match is enough.
    for (int r = start + 1; r < v->topLevelItemCount(); ++r) {
        QTreeWidgetItem* it = v->topLevelItem(r);
        if ((find->flags & LVFI_PARAM) && (LPARAM)it->data(0, kDataRole).toULongLong() == find->lParam)
            return r;
        if (find->flags & (LVFI_STRING | LVFI_PARTIAL)) {
            std::string t = QStringToGbk(it->text(0));
            std::string want = find->psz ? find->psz : "";
            // A partial search compares only as many bytes as the wanted text has, so "ab" finds
            // "ABC"; case is ignored in both forms.
            if ((find->flags & LVFI_PARTIAL) ? GbkCompareNoCase(t.substr(0, want.size()), want) == 0 : GbkCompareNoCase(t, want) == 0)
                return r;
        }
    }
    return -1;
}

namespace {
// Changes one role in a copy of the palette, so the other colours stay as they are.
void SetRole(ListViewWidget* v, QPalette::ColorRole role, COLORREF c) {
    QPalette pal = v->palette();
    pal.setColor(role, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    v->setPalette(pal);
}
} // namespace

BOOL CListCtrl::SetBkColor(COLORREF c) {
    ListViewWidget* v = ViewOf(this);
    if (v)
        SetRole(v, QPalette::Base, c);
    return v != nullptr;
}
BOOL CListCtrl::SetTextColor(COLORREF c) {
    ListViewWidget* v = ViewOf(this);
    if (v)
        SetRole(v, QPalette::Text, c);
    return v != nullptr;
}
// Text and list share one background colour, so the later of the two calls wins.
BOOL CListCtrl::SetTextBkColor(COLORREF c) { return SetBkColor(c); }

// The whole control is repainted, whatever the range.
BOOL CListCtrl::RedrawItems(int, int) {
    Invalidate();
    return TRUE;
}
BOOL CListCtrl::Update(int) {
    Invalidate();
    return TRUE;
}
BOOL CListCtrl::Scroll(CSize size) {
    ListViewWidget* v = ViewOf(this);
    if (!v)
        return FALSE;
    v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->value() + size.cx);
    // size.cy is in pixels but the vertical bar is moved by rows: 54 pixels with rows of 18 make 3
    // steps, and less than a row makes none. The lower bound of 1 keeps the division valid.
    int row = v->topLevelItemCount() ? std::max(1, v->visualItemRect(v->topLevelItem(0)).height()) : 1;
    v->verticalScrollBar()->setValue(v->verticalScrollBar()->value() + size.cy / row);
    return TRUE;
}

// The width of the text alone in the list's font, without any cell margin.
int CListCtrl::GetStringWidth(LPCTSTR text) const {
    ListViewWidget* v = ViewOf(this);
    return v ? QFontMetrics(v->font()).horizontalAdvance(Q(text)) : 0;
}
