/*
 * Makes a QHeaderView behave as a Windows header control. HDM_ messages reach HeaderProc, which
 * turns them into calls on the Qt header and its model; user actions travel the other way, as Qt
 * signals sent on as HDN_ notifications. Item formats and data are kept in the model under extra
 * roles, beside the text. A header created by itself has its own QStandardItemModel and can gain
 * and lose items, while one adopted from a list takes its items from the list. Both need hwnd set,
 * since notifications and owner drawing find the window through it.
 */
#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <cstring>
#include "platform/Dc.h"
#include "platform/Gbk.h"
#include "platform/HeaderCtrl.h"
#include "platform/WndImpl.h"

namespace {
// The raw format is stored besides the Qt alignment, because the alignment alone would lose bits
// such as HDF_OWNERDRAW.
constexpr int kFormatRole = Qt::UserRole + 10;
constexpr int kParamRole = Qt::UserRole + 11;

class HeaderWidget : public QHeaderView {
public:
    HeaderWidget(Qt::Orientation o, QWidget* parent) : QHeaderView(o, parent) {
        setSectionsClickable(true);
        connect(this, &QHeaderView::sectionClicked, this, [this](int i) { Notify(HDN_ITEMCLICK, i); });
        // The signal's first argument is the logical index, which stays the same when the section
        // moves. The move is already done, so the answer is not used.
        connect(this, &QHeaderView::sectionMoved, this, [this](int i) { Notify(HDN_ENDDRAG, i); });
        connect(this, &QHeaderView::sectionResized, this, [this](int i, int old, int now) {
            // resizeSection emits this signal again before it returns, so without the flag,
            // putting back a refused width would ask once more.
            if (reverting)
                return;
            // A width drag starts by asking; a refused one keeps the width.
            if (Notify(HDN_BEGINTRACK, i)) {
                // A nonzero answer refuses. Qt has applied the new width by now, so it must be put
                // back: an item dragged from 80 to 81 returns to 80.
                reverting = true;
                resizeSection(i, old);
                reverting = false;
                return;
            }
            (void)now;
            Notify(HDN_ENDTRACK, i);
        });
    }
    HWND hwnd = nullptr;
    // True while code, not the user, sets a width; the resize handler then sends no notifications.
    // Whoever sets it must clear it right after the resize.
    bool reverting = false;

    // Gives back the receiver's answer, or 0 when there is no window, which the resize handler
    // takes as consent. The header part is the first member, so a receiver can cast its pointer
    // back to NMHEADER.
    LRESULT Notify(int code, int item) {
        CWnd* self = CWnd::FromHandle(hwnd);
        if (!self)
            return 0;
        NMHEADER nm{{}, item, 0, nullptr};
        return SendNotify(self, code, &nm.hdr);
    }
    // Without a model or a stored format this is 0, meaning left-aligned and not owner-drawn.
    int Format(int i) const { return model() ? model()->headerData(i, orientation(), kFormatRole).toInt() : 0; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override {
        CWnd* self = CWnd::FromHandle(hwnd);
        if (!self || !(Format(logical) & HDF_OWNERDRAW)) {
            QHeaderView::paintSection(painter, rect, logical);
            return;
        }
        // The parent draws the item: into an image of the item, shown here.
        QImage img(rect.size(), QImage::Format_RGB32);
        // Whatever the parent leaves unpainted shows the normal button colour.
        img.fill(palette().button().color());
        {
            CDC dc;
            dc.AttachImage(&img);
            // The parent draws in header coordinates while the image starts at zero: for an item
            // at x 100 the origin becomes -100, so drawing at 100 lands in column 0.
            dc.SetViewportOrg(-rect.left(), -rect.top());
            // The right and bottom edges are added up from the size because QRect::right() is one
            // less: left 100 and width 50 must give 150, not 149. The structure and its device
            // context last only for this call.
            DRAWITEMSTRUCT dis{ODT_HEADER, (UINT)self->GetDlgCtrlID(), (UINT)logical, ODA_DRAWENTIRE, 0, hwnd, dc.m_hDC,
                               RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()},
                               (ULONG_PTR)model()->headerData(logical, orientation(), kParamRole).toLongLong()};
            if (CWnd* parent = self->GetParent())
                ::SendMessage(parent->m_hWnd, WM_DRAWITEM, dis.CtlID, (LPARAM)&dis);
        }
        painter->drawImage(rect.topLeft(), img);
    }
};

// Null for a null window and for one whose widget is of another kind.
HeaderWidget* WidgetOf(CWnd* w) { return w ? dynamic_cast<HeaderWidget*>(w->GetWidget()) : nullptr; }

// The low two bits are one value, not two flags: 0x4001 gives 1, so right, while 0 and 3 both give
// left.
Qt::Alignment AlignOf(int fmt) {
    return ((fmt & 3) == HDF_RIGHT ? Qt::AlignRight : (fmt & 3) == HDF_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Returns true when it has handled the message and set result; false leaves the message to the
// caller. Messages that come before the widget or its model exist are also left.
bool HeaderProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    HeaderWidget* h = WidgetOf(wnd);
    QAbstractItemModel* m = h ? h->model() : nullptr;
    if (!h || !m)
        return false;
    Qt::Orientation o = h->orientation();
    int count = h->count();
    // Only a header of its own owns its items; a list's header follows the list's columns.
    auto* own = qobject_cast<QStandardItemModel*>(m);
    switch (message) {
    case HDM_GETITEMCOUNT: result = count; return true;
    case HDM_INSERTITEM: {
        auto* item = (HDITEM*)lp;
        if (!own || !item) {
            result = -1;
            return true;
        }
        // An index past the end appends and a negative one inserts first: with 3 items, 10 becomes
        // 3 and -1 becomes 0.
        int at = std::clamp((int)(intptr_t)wp, 0, count);
        // The column must exist before its header data and width are set, as both address the new
        // section. Fields absent from the mask get defaults: left-aligned, no text, data 0 and
        // width 50.
        own->insertColumn(at);
        int fmt = item->mask & HDI_FORMAT ? item->fmt : HDF_LEFT;
        own->setHeaderData(at, o, item->mask & HDI_TEXT ? GbkToQString(item->pszText ? item->pszText : "") : QString());
        own->setHeaderData(at, o, fmt, kFormatRole);
        own->setHeaderData(at, o, (int)AlignOf(fmt), Qt::TextAlignmentRole);
        own->setHeaderData(at, o, (qlonglong)(item->mask & HDI_LPARAM ? item->lParam : 0), kParamRole);
        h->reverting = true;  // widths set by program ask nobody
        h->resizeSection(at, item->mask & HDI_WIDTH ? item->cxy : 50);
        h->reverting = false;
        result = at;
        return true;
    }
    case HDM_DELETEITEM:
        // The range is checked before removeColumn runs, and a header that does not own its items
        // answers FALSE.
        result = own && (int)wp >= 0 && (int)wp < count && own->removeColumn((int)wp);
        return true;
    case HDM_GETITEM:
    case HDM_SETITEM: {
        auto* item = (HDITEM*)lp;
        int i = (int)wp;
        if (!item || i < 0 || i >= count) {
            result = FALSE;
            return true;
        }
        // The mask picks the fields in both directions; the others are left as they were.
        if (message == HDM_SETITEM) {
            if (item->mask & HDI_TEXT)
                m->setHeaderData(i, o, GbkToQString(item->pszText ? item->pszText : ""));
            if (item->mask & HDI_WIDTH) {
                // Keeps a width set by program from sending the track notifications.
                h->reverting = true;
                h->resizeSection(i, item->cxy);
                h->reverting = false;
            }
            // Both roles must change together: HDM_GETITEM and owner drawing read the raw format,
            // Qt's own painting reads the alignment.
            if (item->mask & HDI_FORMAT) {
                m->setHeaderData(i, o, item->fmt, kFormatRole);
                m->setHeaderData(i, o, (int)AlignOf(item->fmt), Qt::TextAlignmentRole);
            }
            if (item->mask & HDI_LPARAM)
                m->setHeaderData(i, o, (qlonglong)item->lParam, kParamRole);
            h->viewport()->update();
        } else {
            if (item->mask & HDI_WIDTH)
                item->cxy = h->sectionSize(i);
            if (item->mask & HDI_FORMAT)
                item->fmt = h->Format(i);
            if (item->mask & HDI_LPARAM)
                item->lParam = (LPARAM)m->headerData(i, o, kParamRole).toLongLong();
            // The place on screen, which differs from the index once items have been moved.
            if (item->mask & HDI_ORDER)
                item->iOrder = h->visualIndex(i);
            // cchTextMax counts the ending zero: with 5, "Status" comes back as "Stat". strncpy
            // adds no zero when it cuts, so the last byte is set by hand.
            if ((item->mask & HDI_TEXT) && item->pszText && item->cchTextMax > 0) {
                std::string t = QStringToGbk(m->headerData(i, o).toString());
                strncpy(item->pszText, t.c_str(), (size_t)item->cchTextMax - 1);
                item->pszText[item->cchTextMax - 1] = 0;
            }
        }
        result = TRUE;
        return true;
    }
    case HDM_GETITEMRECT: {
        int i = (int)wp;
        if (i < 0 || i >= count || !lp) {
            result = FALSE;
            return true;
        }
        // Measured in the visible area, so it can be negative in a scrolled header. A position of
        // 120 and a width of 80 give left 120 and right 200.
        int x = h->sectionViewportPosition(i);
        *(RECT*)lp = RECT{x, 0, x + h->sectionSize(i), h->height()};
        result = TRUE;
        return true;
    }
    case HDM_HITTEST: {
        auto* info = (HDHITTESTINFO*)lp;
        if (!info) {
            result = -1;
            return true;
        }
        // Gives -1 where there is no section, and that is also the message's result.
        int i = h->logicalIndexAt(QPoint(info->pt.x, info->pt.y));
        info->iItem = i;
        info->flags = i >= 0 ? HHT_ONHEADER : HHT_NOWHERE;
        result = i;
        return true;
    }
    case HDM_ORDERTOINDEX: result = h->logicalIndex((int)wp); return true;
    case HDM_GETORDERARRAY:
        // Fills no more than the caller has room for. With room for 2 of 3 items, two entries are
        // written and the result is FALSE.
        for (int v = 0; lp && v < std::min((int)wp, count); ++v)
            ((int*)lp)[v] = h->logicalIndex(v);
        result = lp && (int)wp >= count;
        return true;
    case HDM_SETORDERARRAY: {
        auto* order = (const int*)lp;
        // Only a complete order is taken; a shorter or longer array changes nothing.
        if (!order || (int)wp != count) {
            result = FALSE;
            return true;
        }
        // Fills places from the left. Each remaining item sits at v or further right, so settled
        // places stay put: for {2, 0, 1}, item 2 moves to place 0, and 0 and 1 are then already
        // right. This needs each index exactly once.
        for (int v = 0; v < count; ++v)
            h->moveSection(h->visualIndex(order[v]), v);
        result = TRUE;
        return true;
    }
    // Reports the background as erased, since the Qt header paints its whole area itself.
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}
} // namespace

QHeaderView* MakeHeaderWidget(Qt::Orientation o, QWidget* parent) { return new HeaderWidget(o, parent); }

// Gives a list's built-in header a window of its own. A header not made by MakeHeaderWidget is
// left alone, and hwnd is set last because the handle exists only after Adopt.
void AdoptHeader(QHeaderView* header, CWnd::Impl* list) {
    auto* h = dynamic_cast<HeaderWidget*>(header);
    if (!h)
        return;
    CWnd* w = WndAccess::Adopt(new CHeaderCtrl, h, list, "SysHeader32", 0, HeaderProc);
    h->hwnd = w->m_hWnd;
}

QWidget* CreateHeaderWidget(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    impl->classProc = HeaderProc;
    auto* h = new HeaderWidget(Qt::Horizontal, parent);
    // The header is the model's parent, so the model is deleted with it.
    h->setModel(new QStandardItemModel(0, 0, h));
    h->setSectionsMovable(style & HDS_DRAGDROP);
    h->setStretchLastSection(false);
    h->setSectionResizeMode(QHeaderView::Interactive);
    // Lets an item be narrowed to one pixel, below the style's usual minimum.
    h->setMinimumSectionSize(1);
    h->hwnd = impl->hwnd;
    return h;
}

BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysHeader32", nullptr, style, rect, parent, id);
}

// Passes the drawing request meant for the parent to the control's own DrawItem. Other messages
// get FALSE, and result may be null.
BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM)
        return FALSE;
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (result)
        *result = TRUE;
    return TRUE;
}
