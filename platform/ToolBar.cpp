/*
 * Draws and runs tool bars as Qt widgets behind the Win32 tool bar messages, and stacks such bars
 * in a band container. CToolBar mostly sends TB_ messages to its window; ToolbarProc, installed
 * when the widget is created, answers them from the widget's button list, while a few calls reach
 * into that list directly. A finished click goes the other way, as a WM_COMMAND to the bar's
 * owner, so a bar needs an owner for its buttons to do anything. Button layouts are registered by
 * id in a table shared by all threads under a mutex and looked up when a bar loads one. CReBar
 * keeps a list of bands, which CReBarCtrl edits, and lays their children out again after a change.
 */
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <map>
#include <mutex>
#include "platform/Controls.h"
#include "platform/Gbk.h"
#include "platform/ToolBar.h"
#include "platform/WndImpl.h"

namespace {
// Guards the map only. Its entries are borrowed pointers, so a registered resource must stay alive
// as long as a bar may load it.
std::mutex g_resourcesMutex;
std::map<UINT, const ToolBarResource*> g_resources;

struct Button {
    TBBUTTON b;
    QString text;
};

class ToolbarWidget : public QWidget {
public:
    // Without mouse tracking Qt reports moves only while a button is held, and the hot highlight
    // would never follow the pointer.
    ToolbarWidget(HWND h, QWidget* parent) : QWidget(parent), m_hwnd(h) { setMouseTracking(true); }
    HWND m_hwnd;
    std::vector<Button> buttons;
    QSize buttonSize{23, 22};
    QSize bitmapSize{16, 15};
    // The image lists are borrowed: the widget never frees them, and painting reads through the
    // pointers, so a list must outlive the widget or be replaced first.
    CImageList* images = nullptr;
    CImageList* hotImages = nullptr;
    CImageList* disabledImages = nullptr;
    // hot and pressed are indexes into buttons, or -1 for none, so they lose their meaning when
    // buttons are inserted or removed.
    int hot = -1;
    int pressed = -1;
    int indent = 0;

    static bool IsSep(const Button& b) { return b.b.fsStyle & TBSTYLE_SEP; }
    // Positions are not stored but added up from the left on each call, so changes of size, state
    // or indent take effect at once. With the default sizes and no indent, the item after one
    // button and one plain separator starts at 23 + 8 = 31. An index out of range gives an empty
    // rectangle.
    QRect ItemRect(int index) const {
        int x = indent;
        for (int i = 0; i < (int)buttons.size(); ++i) {
            const Button& b = buttons[(size_t)i];
            if (b.b.fsState & TBSTATE_HIDDEN) {
                // A hidden item takes no width but still reports where it would stand; the empty
                // rectangle keeps HitTest from finding it.
                if (i == index)
                    return QRect(x, 0, 0, buttonSize.height());
                continue;
            }
            // For a separator iBitmap is its width in pixels, not an image; 0 or less means 8.
            int w = IsSep(b) ? (b.b.iBitmap > 0 ? b.b.iBitmap : 8) : buttonSize.width();
            if (i == index)
                return QRect(x, 0, w, buttonSize.height());
            x += w;
        }
        return QRect();
    }
    QSize MaxSize() const {
        // The right edge of the last item is the width of the whole row, even if that item is
        // hidden. QRect::right() is one less than left plus width, hence the 1 added; an empty bar
        // gives 0.
        QRect last = buttons.empty() ? QRect() : ItemRect((int)buttons.size() - 1);
        return QSize(last.right() + 1, buttonSize.height());
    }
    // Returns the index of the button under p, or a negative number where there is none to click.
    // A separator at index 1 gives -2, and a point past the last of three items gives -4. Callers
    // must test for at >= 0 before using the result as an index.
    int HitTest(QPoint p) const {
        for (int i = 0; i < (int)buttons.size(); ++i) {
            QRect r = ItemRect(i);
            if (!r.isEmpty() && r.contains(p))
                return IsSep(buttons[(size_t)i]) ? -(i + 1) : i;
        }
        // Off the items: the next item to the right, or past the last one.
        for (int i = 0; i < (int)buttons.size(); ++i)
            if (ItemRect(i).left() > p.x())
                return -(i + 1);
        return -((int)buttons.size() + 1);
    }
    int IndexOf(int id) const {
        // Separators are skipped because they share one id and are not commands.
        for (size_t i = 0; i < buttons.size(); ++i)
            if (!IsSep(buttons[i]) && buttons[i].b.idCommand == id)
                return (int)i;
        return -1;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        int image = 0;
        for (int i = 0; i < (int)buttons.size(); ++i) {
            const Button& b = buttons[(size_t)i];
            QRect r = ItemRect(i);
            if (IsSep(b)) {
                p.setPen(QColor(160, 160, 160));
                p.drawLine(r.center().x(), r.top() + 3, r.center().x(), r.bottom() - 3);
                continue;
            }
            // A button without an image number takes its place among the buttons, separators not
            // counted. Hidden buttons do count, so hiding one does not shift the pictures of those
            // after it.
            int img = b.b.iBitmap >= 0 ? b.b.iBitmap : image;
            ++image;
            if (b.b.fsState & TBSTATE_HIDDEN)
                continue;
            bool enabled = b.b.fsState & TBSTATE_ENABLED;
            if (enabled && (i == pressed || (b.b.fsState & (TBSTATE_PRESSED | TBSTATE_CHECKED))))
                p.fillRect(r.adjusted(1, 1, -1, -1), QColor(200, 200, 200));
            else if (enabled && i == hot)
                p.fillRect(r.adjusted(1, 1, -1, -1), QColor(225, 230, 240));
            // The disabled list wins over the hot one, and each falls back when it is not set: a
            // disabled button without a disabled list uses the hot or normal picture.
            CImageList* list = !enabled && disabledImages ? disabledImages : (i == hot && hotImages ? hotImages : images);
            if (const QImage* q = list ? list->GetQImage(img) : nullptr)
                p.drawImage(r.left() + (r.width() - q->width()) / 2, r.top() + 3, *q);
            if (!b.text.isEmpty()) {
                p.setPen(enabled ? Qt::black : Qt::gray);
                p.drawText(r.adjusted(0, bitmapSize.height() + 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, b.text);
            }
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        int at = HitTest(e->position().toPoint());
        if (at != hot) {
            hot = at >= 0 ? at : -1;
            update();
        }
    }
    void leaveEvent(QEvent*) override {
        hot = -1;
        update();
    }
    void mousePressEvent(QMouseEvent* e) override {
        int at = HitTest(e->position().toPoint());
        if (e->button() == Qt::LeftButton && at >= 0 && (buttons[(size_t)at].b.fsState & TBSTATE_ENABLED)) {
            pressed = at;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A click counts only when the release is over the same button as the press, so dragging
        // off cancels it. pressed is cleared first, so the button is not left drawn as held on any
        // path.
        int was = std::exchange(pressed, -1);
        update();
        if (was < 0 || was != HitTest(e->position().toPoint()))
            return;
        Button& b = buttons[(size_t)was];
        // A check button flips before the command is sent, so the owner's handler already reads
        // the new state.
        if (b.b.fsStyle & TBSTYLE_CHECK)
            b.b.fsState ^= TBSTATE_CHECKED;
        CWnd* self = CWnd::FromHandle(m_hwnd);
        CWnd* owner = self ? self->GetOwner() : nullptr;
        if (owner)
            owner->SendMessage(WM_COMMAND, MAKEWPARAM(b.b.idCommand, BN_CLICKED), (LPARAM)m_hwnd);
    }
};

ToolbarWidget* WidgetOf(const CWnd* w) { return w ? dynamic_cast<ToolbarWidget*>(w->GetWidget()) : nullptr; }

// Returns true when the message is dealt with, leaving the answer in result; false means it was
// not handled here, which is also the case when the window has no ToolbarWidget.
bool ToolbarProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    ToolbarWidget* t = WidgetOf(wnd);
    if (!t)
        return false;
    int count = (int)t->buttons.size();
    // The pointer goes straight into the vector and is good only until a button is inserted or
    // deleted.
    auto byId = [&](WPARAM id) -> Button* {
        int i = t->IndexOf((int)id);
        return i < 0 ? nullptr : &t->buttons[(size_t)i];
    };
    // Shared by the messages that switch one state bit of the button with a given command id;
    // result tells whether that button exists.
    auto setBit = [&](WPARAM id, BYTE bit, bool on) {
        Button* b = byId(id);
        if (b) {
            b->b.fsState = on ? (b->b.fsState | bit) : (b->b.fsState & ~bit);
            t->update();
        }
        result = b != nullptr;
        return true;
    };
    switch (message) {
    case TB_BUTTONSTRUCTSIZE: result = 0; return true;
    case TB_BUTTONCOUNT: result = count; return true;
    case TB_ADDBUTTONS:
    case TB_INSERTBUTTON: {
        int n = message == TB_ADDBUTTONS ? (int)wp : 1;
        // TB_ADDBUTTONS appends wp buttons, while TB_INSERTBUTTON puts one at index wp. The index
        // is clamped to 0..count because inserting outside the vector is undefined, so a position
        // past the end appends.
        int at = message == TB_ADDBUTTONS ? count : std::clamp((int)(intptr_t)wp, 0, count);
        auto* src = (const TBBUTTON*)lp;
        for (int i = 0; src && i < n; ++i)
            t->buttons.insert(t->buttons.begin() + at + i, Button{src[i], QString()});
        t->update();
        result = src != nullptr;
        return true;
    }
    case TB_DELETEBUTTON:
        if ((int)wp < 0 || (int)wp >= count) {
            result = FALSE;
            return true;
        }
        t->buttons.erase(t->buttons.begin() + (long)wp);
        // The buttons after the deleted one move down by one, so the old hot index could name a
        // different button.
        t->hot = -1;
        t->update();
        result = TRUE;
        return true;
    case TB_GETBUTTON:
        if ((int)wp < 0 || (int)wp >= count || !lp) {
            result = FALSE;
            return true;
        }
        *(TBBUTTON*)lp = t->buttons[(size_t)wp].b;
        result = TRUE;
        return true;
    case TB_COMMANDTOINDEX: result = t->IndexOf((int)wp); return true;
    case TB_GETITEMRECT:
    case TB_GETRECT: {
        // TB_GETRECT names the button by command id, TB_GETITEMRECT by index. IndexOf gives -1 for
        // an unknown id, which the range check below turns into FALSE.
        int i = message == TB_GETRECT ? t->IndexOf((int)wp) : (int)wp;
        if (i < 0 || i >= count || !lp) {
            result = FALSE;
            return true;
        }
        // RECT's right and bottom lie just outside the area while QRect's lie inside, so they are
        // built from the width and height instead of right() and bottom().
        QRect r = t->ItemRect(i);
        *(RECT*)lp = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        result = TRUE;
        return true;
    }
    case TB_HITTEST: {
        auto* p = (POINT*)lp;
        result = p ? t->HitTest(QPoint(p->x, p->y)) : -1;
        return true;
    }
    case TB_ENABLEBUTTON: return setBit(wp, TBSTATE_ENABLED, LOWORD(lp));
    case TB_CHECKBUTTON: return setBit(wp, TBSTATE_CHECKED, LOWORD(lp));
    case TB_PRESSBUTTON: return setBit(wp, TBSTATE_PRESSED, LOWORD(lp));
    case TB_HIDEBUTTON: return setBit(wp, TBSTATE_HIDDEN, LOWORD(lp));
    case TB_ISBUTTONENABLED: result = byId(wp) && (byId(wp)->b.fsState & TBSTATE_ENABLED); return true;
    case TB_ISBUTTONCHECKED: result = byId(wp) && (byId(wp)->b.fsState & TBSTATE_CHECKED); return true;
    case TB_GETSTATE: result = byId(wp) ? byId(wp)->b.fsState : -1; return true;
    case TB_SETSTATE:
        if (Button* b = byId(wp)) {
            // Replaces all state bits at once, so a value without TBSTATE_ENABLED also disables
            // the button.
            b->b.fsState = (BYTE)lp;
            t->update();
            result = TRUE;
        } else {
            result = FALSE;
        }
        return true;
    case TB_SETBUTTONSIZE: t->buttonSize = QSize(LOWORD(lp), HIWORD(lp)); t->update(); result = TRUE; return true;
    // Width in the low word and height in the high word, as CToolBarCtrl::GetButtonSize and
    // CalcFixedLayout unpack it.
    case TB_GETBUTTONSIZE: result = MAKELONG(t->buttonSize.width(), t->buttonSize.height()); return true;
    case TB_SETBITMAPSIZE: t->bitmapSize = QSize(LOWORD(lp), HIWORD(lp)); result = TRUE; return true;
    case TB_GETMAXSIZE: {
        QSize s = t->MaxSize();
        if (lp)
            *(SIZE*)lp = SIZE{s.width(), s.height()};
        result = TRUE;
        return true;
    }
    // The answer is the list set before, which the caller may still have to free.
    case TB_SETIMAGELIST: result = (LRESULT)std::exchange(t->images, (CImageList*)lp); t->update(); return true;
    case TB_GETIMAGELIST: result = (LRESULT)t->images; return true;
    case TB_SETHOTIMAGELIST: result = (LRESULT)std::exchange(t->hotImages, (CImageList*)lp); return true;
    case TB_SETDISABLEDIMAGELIST: result = (LRESULT)std::exchange(t->disabledImages, (CImageList*)lp); return true;
    case TB_GETHOTITEM: result = t->hot; return true;
    case TB_SETHOTITEM: result = std::exchange(t->hot, (int)(intptr_t)wp); t->update(); return true;
    case TB_AUTOSIZE: result = 0; return true;
    case TB_SETINDENT: t->indent = std::max(0, (int)wp); t->update(); result = TRUE; return true;
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}
} // namespace

QWidget* CreateToolBarWidget(CWnd::Impl* impl, DWORD, QWidget* parent) {
    // This hook makes the window answer TB_ messages; without it the widget would only paint and
    // take clicks.
    impl->classProc = ToolbarProc;
    return new ToolbarWidget(impl->hwnd, parent);
}

void RegisterToolBarResource(const ToolBarResource* resource) {
    if (!resource)
        return;
    std::lock_guard<std::mutex> lock(g_resourcesMutex);
    // Stores the pointer, not a copy; a later resource with the same id takes the place of the
    // earlier one.
    g_resources[resource->id] = resource;
}

BOOL CToolBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CWnd::Create("ToolbarWindow32", nullptr, style, rect, parent, id))
        return FALSE;
    // mouseReleaseEvent sends commands to the owner, so this is what brings clicks to the parent.
    SetOwner(parent);
    return TRUE;
}

CSize CToolBarCtrl::GetButtonSize() const {
    DWORD s = (DWORD)::SendMessage(m_hWnd, TB_GETBUTTONSIZE, 0, 0);
    return CSize(LOWORD(s), HIWORD(s));
}

// ---- CToolBar ----

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateEx(parent, TBSTYLE_FLAT, style, CRect(), id); }

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect, UINT id) {
    // The style is split: docking, tooltip and sizing bits are kept in m_dwStyle, while the window
    // gets only the upper half of the bits without the alignment, plus ctrlStyle. The rectangle
    // argument is not used.
    m_dwStyle = style & (CBRS_ALIGN_ANY | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    if (!CWnd::Create("ToolbarWindow32", nullptr, (style & 0xFFFF0000u & ~CBRS_ALIGN_ANY) | WS_CHILD | ctrlStyle,
                      CRect(0, 0, 100, 28), parent, id))
        return FALSE;
    SetOwner(parent);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
    const ToolBarResource* r = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_resourcesMutex);
        auto it = g_resources.find(resourceId);
        r = it == g_resources.end() ? nullptr : it->second;
    }
    // The lock is already released here, so the resource is read unguarded and must not change
    // after it is registered.
    if (!r || !m_hWnd)
        return FALSE;
    // Leaves room around the image: 16 by 15 gives a button of 23 by 21, which matches the 3
    // pixels that painting leaves above the image and 3 below.
    SetSizes(CSize(r->imageWidth + 7, r->imageHeight + 6), CSize(r->imageWidth, r->imageHeight));
    return SetButtons(r->ids.data(), (int)r->ids.size());
}

// Rebuilds the bar from scratch, so earlier texts, states and check styles are lost. A null ids
// gives count separators.
BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    while (::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0) > 0)
        ::SendMessage(m_hWnd, TB_DELETEBUTTON, 0, 0);
    int image = 0;
    for (int i = 0; i < count; ++i) {
        UINT id = ids ? ids[i] : ID_SEPARATOR;
        TBBUTTON b{};
        b.idCommand = (int)id;
        b.fsStyle = id == ID_SEPARATOR ? TBSTYLE_SEP : TBSTYLE_BUTTON;
        b.fsState = TBSTATE_ENABLED;
        // Only real buttons use up an image: for ids A, separator, B the images are 0 and 1. The
        // separator's 0 selects the default width.
        b.iBitmap = id == ID_SEPARATOR ? 0 : image++;
        ::SendMessage(m_hWnd, TB_INSERTBUTTON, (WPARAM)i, (LPARAM)&b);
    }
    return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image) {
    ::SendMessage(m_hWnd, TB_SETBITMAPSIZE, 0, MAKELPARAM(image.cx, image.cy));
    ::SendMessage(m_hWnd, TB_SETBUTTONSIZE, 0, MAKELPARAM(button.cx, button.cy));
}

UINT CToolBar::GetItemID(int index) const {
    TBBUTTON b{};
    // 0 stands for an index out of range; a separator returns ID_SEPARATOR.
    return ::SendMessage(m_hWnd, TB_GETBUTTON, (WPARAM)index, (LPARAM)&b) ? (UINT)b.idCommand : 0;
}

// Translates the stored TBSTYLE and TBSTATE bits to TBBS flags. Enabled is stored as a set bit but
// reported inversely, as TBBS_DISABLED when it is missing.
UINT CToolBar::GetButtonStyle(int index) const {
    TBBUTTON b{};
    if (!::SendMessage(m_hWnd, TB_GETBUTTON, (WPARAM)index, (LPARAM)&b))
        return 0;
    UINT s = (b.fsStyle & TBSTYLE_SEP) ? TBBS_SEPARATOR : (b.fsStyle & TBSTYLE_CHECK) ? TBBS_CHECKBOX : TBBS_BUTTON;
    if (b.fsState & TBSTATE_CHECKED)
        s |= TBBS_CHECKED;
    if (b.fsState & TBSTATE_PRESSED)
        s |= TBBS_PRESSED;
    if (!(b.fsState & TBSTATE_ENABLED))
        s |= TBBS_DISABLED;
    return s;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    UINT id = 0, old = 0;
    int image = 0;
    // Reads the id and image so that they survive the change. A bad index leaves the zeros in
    // place, and SetButtonInfo then refuses the same index.
    GetButtonInfo(index, id, old, image);
    SetButtonInfo(index, id, style, image);
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
    TBBUTTON b{};
    // On failure the output arguments are left untouched, so callers should set them beforehand.
    if (!::SendMessage(m_hWnd, TB_GETBUTTON, (WPARAM)index, (LPARAM)&b))
        return;
    id = (UINT)b.idCommand;
    style = GetButtonStyle(index);
    image = b.iBitmap;
}

// Writes to the widget's list directly instead of sending a message, and does nothing for a bad
// index. When style makes the item a separator, image becomes its width.
void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
    ToolbarWidget* t = WidgetOf(this);
    if (!t || index < 0 || index >= (int)t->buttons.size())
        return;
    TBBUTTON& b = t->buttons[(size_t)index].b;
    b.idCommand = (int)id;
    b.iBitmap = image;
    b.fsStyle = (style & TBBS_SEPARATOR) ? TBSTYLE_SEP : (style & TBBS_CHECKBOX) ? TBSTYLE_CHECK : TBSTYLE_BUTTON;
    // The state is built whole from style, not merged with the old bits, so a style without
    // TBBS_DISABLED enables the button.
    b.fsState = (BYTE)(((style & TBBS_DISABLED) ? 0 : TBSTATE_ENABLED) | ((style & TBBS_CHECKED) ? TBSTATE_CHECKED : 0) |
                       ((style & TBBS_PRESSED) ? TBSTATE_PRESSED : 0));
    t->update();
}

BOOL CToolBar::SetButtonText(int index, LPCTSTR text) {
    ToolbarWidget* t = WidgetOf(this);
    if (!t || index < 0 || index >= (int)t->buttons.size())
        return FALSE;
    // The widget keeps its text as QString for drawing, so GBK is converted here and back in
    // GetButtonText. Null clears the text.
    t->buttons[(size_t)index].text = GbkToQString(text ? text : "");
    t->update();
    return TRUE;
}

CString CToolBar::GetButtonText(int index) const {
    ToolbarWidget* t = WidgetOf(this);
    return t && index >= 0 && index < (int)t->buttons.size() ? FromQString(t->buttons[(size_t)index].text) : CString();
}

CSize CToolBar::CalcFixedLayout(BOOL stretch, BOOL) {
    // A height set in m_height wins; otherwise it is the button height plus 4, so 26 for the
    // default 22.
    const int height = m_height > 0 ? m_height : HIWORD(::SendMessage(m_hWnd, TB_GETBUTTONSIZE, 0, 0)) + 4;
    // 32767 is no real width but asks for all the room there is along the edge.
    if (stretch)
        return CSize(32767, height);
    // Unstretched (floating) the bar is as wide as its buttons.
    SIZE buttons{};
    ::SendMessage(m_hWnd, TB_GETMAXSIZE, 0, (LPARAM)&buttons);
    return CSize(std::max<int>(buttons.cx, 1), height);
}

// ---- Band container ----

BOOL CReBar::Create(CWnd* parent, DWORD, DWORD style, UINT id) {
    m_dwStyle = style & CBRS_ALIGN_ANY;
    if (!CWnd::Create("ReBarWindow32", nullptr, (style & ~CBRS_ALIGN_ANY) | WS_CHILD, CRect(0, 0, 100, 20), parent, id))
        return FALSE;
    SetOwner(parent);
    return TRUE;
}

BOOL CReBar::AddBar(CWnd* bar, LPCTSTR text, CBitmap*, DWORD style) {
    // A band is measured and moved through its window, so the bar must already be created.
    if (!bar || !bar->IsWindow())
        return FALSE;
    CRect r;
    bar->GetWindowRect(&r);
    bar->SetParent(this);
    // The bar's commands go to its owner, so it is given the container's owner rather than the
    // container itself.
    bar->SetOwner(GetOwner());
    // The bar's present size becomes both the minimum and the starting size of the band, and
    // cyMinChild is the height that layout uses. The id is the band's index at the time it is
    // added.
    REBARBANDINFO info{sizeof(REBARBANDINFO), RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE, (UINT)style, bar->m_hWnd,
                       (UINT)r.Width(), (UINT)r.Height(), (UINT)r.Width(), (UINT)m_bands.size()};
    m_bands.push_back({info, text ? text : ""});
    LayoutBands();
    return TRUE;
}

CSize CReBar::CalcFixedLayout(BOOL, BOOL) {
    int h = 0;
    // Counts the same bands that LayoutBands places; if the two tests differed, the container
    // would be too tall or cut off its last bar. The child's own WS_VISIBLE bit is tested, so the
    // height is also right while a parent is hidden.
    for (const Band& b : m_bands)
        if (!(b.info.fStyle & RBBS_HIDDEN) && (::GetWindowLong(b.info.hwndChild, GWL_STYLE) & WS_VISIBLE))
            h += (int)b.info.cyMinChild;
    return CSize(32767, h);
}

void CReBar::LayoutBands() {
    CRect client;
    GetClientRect(&client);
    int y = 0;
    // Bands are stacked from the top in list order, each over the full width. Bands 26 and 22 high
    // go to y = 0 and y = 26, and a hidden one leaves no gap.
    for (const Band& b : m_bands) {
        CWnd* child = CWnd::FromHandle(b.info.hwndChild);
        if (!child || (b.info.fStyle & RBBS_HIDDEN) || !(child->GetStyle() & WS_VISIBLE))
            continue;
        child->MoveWindow(0, y, client.Width(), (int)b.info.cyMinChild);
        y += (int)b.info.cyMinChild;
    }
}

void CReBar::OnSize(UINT type, int cx, int cy) {
    CControlBar::OnSize(type, cx, cy);
    // The children take their width from the client area, so they must be laid out again whenever
    // it changes.
    LayoutBands();
}

UINT CReBarCtrl::GetBandCount() const { return (UINT)m_bar->m_bands.size(); }

BOOL CReBarCtrl::GetBandInfo(UINT band, REBARBANDINFO* info) const {
    if (band >= m_bar->m_bands.size() || !info)
        return FALSE;
    // The whole band record is copied whatever the mask asks for, and only the caller's fMask is
    // put back afterwards.
    UINT mask = info->fMask;
    *info = m_bar->m_bands[band].info;
    info->fMask = mask;
    return TRUE;
}

BOOL CReBarCtrl::SetBandInfo(UINT band, REBARBANDINFO* info) {
    if (band >= m_bar->m_bands.size() || !info)
        return FALSE;
    // Only the fields named in fMask are taken over, so a caller may leave the others unset.
    REBARBANDINFO& b = m_bar->m_bands[band].info;
    if (info->fMask & RBBIM_STYLE)
        b.fStyle = info->fStyle;
    if (info->fMask & RBBIM_CHILD)
        b.hwndChild = info->hwndChild;
    if (info->fMask & RBBIM_CHILDSIZE)
        b.cxMinChild = info->cxMinChild, b.cyMinChild = info->cyMinChild;
    if (info->fMask & RBBIM_SIZE)
        b.cx = info->cx;
    if (info->fMask & RBBIM_ID)
        b.wID = info->wID;
    // A new child, height or hidden flag can move every band below, so all are placed again.
    m_bar->LayoutBands();
    return TRUE;
}

BOOL CReBarCtrl::ShowBand(UINT band, BOOL show) {
    if (band >= m_bar->m_bands.size())
        return FALSE;
    UINT& s = m_bar->m_bands[band].info.fStyle;
    s = show ? (s & ~RBBS_HIDDEN) : (s | RBBS_HIDDEN);
    // The flag and the child's visibility are both changed before the layout, because LayoutBands
    // skips a band when either says hidden.
    if (CWnd* child = CWnd::FromHandle(m_bar->m_bands[band].info.hwndChild))
        child->ShowWindow(show ? SW_SHOW : SW_HIDE);
    m_bar->LayoutBands();
    return TRUE;
}
