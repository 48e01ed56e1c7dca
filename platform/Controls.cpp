/*
 * Provides the classic Win32 child controls as Qt widgets. CreateControlWidget picks the widget by
 * class name and a message procedure goes into impl->classProc; the procedure answers a message by
 * reading or changing the widget and returns true, or returns false to leave the message to
 * others. The other way round, Qt signals and events turn into WM_COMMAND, WM_NOTIFY or scroll
 * messages to the parent. Text is GBK bytes on the message side and QString in the widgets, so
 * edit positions are converted both ways. The wrapper classes at the end, such as CEdit and
 * CListBox, create controls by class name and talk to them through messages.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextBlock>
#include <cstring>
#include "platform/Controls.h"
#include "platform/Gbk.h"
#include "platform/Input.h"
#include "platform/WndImpl.h"

// Multiplies in 64 bits so the product cannot overflow, then rounds halves away from zero: 7 * 1 /
// 2 has quotient 3 and remainder 1, and since 2 * 1 >= 2 the result is 4; -7 gives -4. A zero
// divisor answers -1, which is also a possible true result.
int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    long long p = (long long)a * b;
    long long q = p / c, r = p % c;
    if (2 * std::llabs(r) >= std::llabs((long long)c))
        q += ((p < 0) != (c < 0)) ? -1 : 1;
    return (int)q;
}

// ---- Notifications ----

LRESULT SendNotify(CWnd* control, int code, NMHDR* header) {
    if (!control || !header)
        return 0;
    // The header may be the first member of a larger structure, as in NMUPDOWN. The parent
    // receives the caller's own object, so whatever a handler writes there is visible to the
    // caller once the call returns.
    header->hwndFrom = control->m_hWnd;
    header->idFrom = (UINT_PTR)control->GetDlgCtrlID();
    header->code = code;
    CWnd* parent = control->GetParent();
    return parent ? ::SendMessage(parent->m_hWnd, WM_NOTIFY, header->idFrom, (LPARAM)header) : 0;
}

// Packs the control's id into the low word and the notification code into the high word of wParam,
// 16 bits each, with the control's handle in lParam. SendMessage is synchronous, so the parent's
// handler has finished when this returns.
void SendCommandToParent(CWnd* control, UINT code) {
    if (!control)
        return;
    CWnd* parent = control->GetParent();
    if (parent)
        ::SendMessage(parent->m_hWnd, WM_COMMAND, MAKEWPARAM(control->GetDlgCtrlID(), code), (LPARAM)control->m_hWnd);
}

namespace {
// Takes a handle instead of a pointer, so signal handlers can hold on to it; if no window answers
// to the handle, the null check in SendCommandToParent ends the matter.
void Notify(HWND hwnd, UINT code) { SendCommandToParent(CWnd::FromHandle(hwnd), code); }

std::string Gbk(const QString& s) { return QStringToGbk(s); }
QString FromGbkText(LPCTSTR text) { return GbkToQString(text ? text : ""); }

// Copies a GBK text into a caller's buffer (no length known: the original trusts the caller).
LRESULT CopyOut(const std::string& s, LPARAM buffer) {
    // A null buffer just yields the length. Otherwise the buffer needs room for the length plus
    // one byte, which CListBox::GetText and CComboBox::GetLBText arrange by asking for the length
    // first. The returned count leaves out the NUL.
    if (buffer) {
        memcpy((char*)buffer, s.data(), s.size());
        ((char*)buffer)[s.size()] = 0;
    }
    return (LRESULT)s.size();
}

bool NameIs(const CString& name, const char* cls) { return name.CompareNoCase(cls) == 0; }

// ---- Colours the parent chooses (WM_CTLCOLOR*) for controls Qt paints ----

// Asks the parent before the control paints and follows its text colour and brush; the palette
// changes only when the answer does, so a repaint does not start another.
void ApplyCtlColors(CWnd* wnd, UINT kind, bool withBase = true) {
    QWidget* w = wnd->GetWidget();
    CWnd* parent = wnd->GetParent();
    if (!w || !parent)
        return;
    // The parent needs a device context to set colours on, and this one-pixel image provides it;
    // nothing drawn here is shown. The image is declared before the DC so that it outlives it.
    QImage scratch(1, 1, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&scratch);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    HBRUSH brush = WndAccess::AskCtlColor(wnd, dc, kind);
    auto q = [](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
    QPalette pal = w->palette();
    QColor text = q(dc.GetTextColor());
    QColor base = pal.color(QPalette::Base);
    // Only a solid brush changes the base colour. With a null or patterned brush, or when withBase
    // is false as for buttons and group boxes, the palette's present base stays.
    if (CBrush* b = CBrush::FromHandle(brush); withBase && b && b->m_style == BS_SOLID)
        base = q(b->m_color);
    // WindowText needs no test of its own here, because it is written together with Text.
    if (pal.color(QPalette::Text) == text && pal.color(QPalette::Base) == base)
        return;
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, base);
    w->setPalette(pal);
}

// ---- Widgets ----

// A button whose check state follows the original's rules (auto or not, three states).
template <class Base> class ButtonWidget : public Base {
public:
    ButtonWidget(HWND h, DWORD style, QWidget* parent) : Base(parent), m_hwnd(h), m_style(style) {}
    HWND m_hwnd;
    DWORD m_style;
    // The check state of record, which BM_GETCHECK answers: 0 clear, 1 checked, 2 indeterminate.
    // ShowCheck copies it to the Qt widget for display, and Qt's own flag is not read back.
    int m_check = 0;
    HBITMAP m_image = nullptr;

protected:
    // Qt calls this during a click, before it emits clicked, so a BN_CLICKED handler already sees
    // the new state. The change goes through BM_SETCHECK instead of the base class, which keeps
    // m_check and the display together. Three-state boxes run 0, 1, 2, 0. The kinds without "auto"
    // do nothing here: their parent sets the check itself.
    void nextCheckState() override {
        UINT kind = m_style & BS_TYPEMASK;
        if (kind == BS_AUTOCHECKBOX)
            ::SendMessage(m_hwnd, BM_SETCHECK, m_check ? 0 : 1, 0);
        else if (kind == BS_AUTO3STATE)
            ::SendMessage(m_hwnd, BM_SETCHECK, (WPARAM)((m_check + 1) % 3), 0);
        else if (kind == BS_AUTORADIOBUTTON && !m_check) {
            CWnd* self = CWnd::FromHandle(m_hwnd);
            CWnd* parent = self ? self->GetParent() : nullptr;
            // The other radio buttons of the group are cleared first.
            if (parent) {
                // Walks the group from the next item until it comes back to this button or finds
                // no further item. A group member that is not a radio widget is passed over.
                for (CWnd* c = parent->GetNextDlgGroupItem(self); c && c != self; c = parent->GetNextDlgGroupItem(c)) {
                    auto* w = dynamic_cast<ButtonWidget<QRadioButton>*>(c->GetWidget());
                    if (w && ((w->m_style & BS_TYPEMASK) == BS_AUTORADIOBUTTON || (w->m_style & BS_TYPEMASK) == BS_RADIOBUTTON))
                        ::SendMessage(c->m_hWnd, BM_SETCHECK, 0, 0);
                }
            }
            if (IsWindow(m_hwnd))
                ::SendMessage(m_hwnd, BM_SETCHECK, 1, 0);
        }
    }
    void checkStateSet() override {}
    void paintEvent(QPaintEvent* e) override {
        // An owner-drawn button paints nothing of its own; the parent draws it in WM_DRAWITEM. The
        // request is always for the entire item, with pressed, focused and disabled given as state
        // bits.
        if ((m_style & BS_TYPEMASK) == BS_OWNERDRAW) {
            CWnd* self = CWnd::FromHandle(m_hwnd);
            if (!self)
                return;
            CClientDC dc(self);
            UINT state = 0;
            if (this->isDown())
                state |= ODS_SELECTED;
            if (this->hasFocus())
                state |= ODS_FOCUS;
            if (!this->isEnabled())
                state |= ODS_DISABLED;
            // Both this structure and the DC live on the stack, so the parent must finish with
            // them before its handler returns.
            DRAWITEMSTRUCT dis{ODT_BUTTON, (UINT)self->GetDlgCtrlID(), 0, ODA_DRAWENTIRE, state, m_hwnd, dc.m_hDC,
                               RECT{0, 0, this->width(), this->height()}, 0};
            if (CWnd* parent = self->GetParent())
                ::SendMessage(parent->m_hWnd, WM_DRAWITEM, dis.CtlID, (LPARAM)&dis);
            return;
        }
        // The ordinary button is painted first and the bitmap centred over it: a 40-pixel image on
        // a 100-pixel button starts at x = 30. An image larger than the button gets a negative
        // start and is cut evenly on both sides.
        if (m_image && (m_style & BS_BITMAP)) {
            Base::paintEvent(e);
            if (CBitmap* b = CBitmap::FromHandle(m_image); b && b->GetImage()) {
                QPainter p(this);
                const QImage& img = *b->GetImage();
                p.drawImage((this->width() - img.width()) / 2, (this->height() - img.height()) / 2, img);
            }
            return;
        }
        Base::paintEvent(e);
    }
};

using PushWidget = ButtonWidget<QPushButton>;
using CheckWidget = ButtonWidget<QCheckBox>;
using RadioWidget = ButtonWidget<QRadioButton>;

// A group box: a frame with its text, and nothing to click. Drawn as the original draws it: the
// etched frame's top line at half the caption's height, so a template's first row of controls
// (a few units below the box's top) stays clear of it.
class GroupWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics metrics(font());
        const QString caption = StripPrefix(title());
        // The frame's top line runs through the middle of the caption: a font 16 pixels high puts
        // it at y = 8. Without a caption the frame starts at 0.
        const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
        const QRect label(6, 0, caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption) + 4,
                          metrics.height());
        // Cuts the caption's rectangle out of the clip region, so both frame lines break there and
        // do not run through the text.
        p.setClipRegion(QRegion(rect()).subtracted(QRegion(label)));
        auto q = [](int index) {
            const COLORREF c = GetSysColor(index);
            return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
        };
        // A one-pixel pen makes drawRect cover w + 1 pixels. In a box 100 wide w is 98, so the
        // shadow spans 0 to 98 and the highlight, one pixel further in, spans 1 to 99, and both
        // fit exactly.
        const int w = width() - 2, h = height() - top - 2;
        p.setPen(q(COLOR_BTNSHADOW));
        p.drawRect(QRect(0, top, w, h));
        p.setPen(q(COLOR_BTNHIGHLIGHT));
        p.drawRect(QRect(1, top + 1, w, h));
        if (caption.isEmpty())
            return;
        // Clipping has to be off again before the caption is drawn, since its rectangle was the
        // part cut out.
        p.setClipping(false);
        p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : q(COLOR_GRAYTEXT));
        p.drawText(label.left() + 2, metrics.ascent(), caption);
    }
};

QAbstractButton* ButtonOf(QWidget* w) { return qobject_cast<QAbstractButton*>(w); }

// WM_PAINT merely refreshes the text colour and returns false, because the widget's own paint
// event still has to draw the frame. HTTRANSPARENT matches the mouse attribute set in MakeButton.
bool GroupProc(CWnd* wnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_PAINT: ApplyCtlColors(wnd, CTLCOLOR_STATIC, false); return false;
    case WM_NCHITTEST: result = HTTRANSPARENT; return true;
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}

// Returns a reference, so callers can both read and write the state. A widget that is not one of
// the three button types gets a shared dummy that is reset to 0 on each such call: reads give 0
// and writes are lost. ButtonStyleOf works the same way.
int& CheckOf(QWidget* w) {
    static int none;
    if (auto* p = dynamic_cast<PushWidget*>(w))
        return p->m_check;
    if (auto* c = dynamic_cast<CheckWidget*>(w))
        return c->m_check;
    if (auto* r = dynamic_cast<RadioWidget*>(w))
        return r->m_check;
    return none = 0;
}

DWORD& ButtonStyleOf(QWidget* w) {
    static DWORD none;
    if (auto* p = dynamic_cast<PushWidget*>(w))
        return p->m_style;
    if (auto* c = dynamic_cast<CheckWidget*>(w))
        return c->m_style;
    if (auto* r = dynamic_cast<RadioWidget*>(w))
        return r->m_style;
    return none = 0;
}

HBITMAP* ImageOf(QWidget* w) {
    if (auto* p = dynamic_cast<PushWidget*>(w))
        return &p->m_image;
    if (auto* c = dynamic_cast<CheckWidget*>(w))
        return &c->m_image;
    if (auto* r = dynamic_cast<RadioWidget*>(w))
        return &r->m_image;
    return nullptr;
}

// Tristate stays on for the three-state kinds; for an ordinary check box it is on only while the
// box shows the indeterminate state, so going from 2 back to 0 turns it off. Setting a state here
// sends no BN_CLICKED, because MakeButton connects to clicked, which Qt emits for clicks and not
// for setChecked.
void ShowCheck(QWidget* w, int check) {
    if (auto* c = dynamic_cast<CheckWidget*>(w)) {
        c->setTristate(check == BST_INDETERMINATE || (c->m_style & BS_TYPEMASK) == BS_3STATE ||
                       (c->m_style & BS_TYPEMASK) == BS_AUTO3STATE);
        c->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked);
    } else if (auto* b = ButtonOf(w)) {
        b->setChecked(check != 0);
    }
}

bool ButtonProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    QWidget* w = wnd->GetWidget();
    QAbstractButton* b = ButtonOf(w);
    switch (message) {
    case BM_GETCHECK: result = CheckOf(w); return true;
    case BM_SETCHECK: {
        UINT kind = ButtonStyleOf(w) & BS_TYPEMASK;
        // Plain, default and owner-drawn push buttons have no check state, so the message is
        // answered and dropped unless the style includes BS_PUSHLIKE.
        if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW) {
            if (!(ButtonStyleOf(w) & BS_PUSHLIKE)) {
                result = 0;
                return true;
            }
        }
        CheckOf(w) = (int)wp;
        ShowCheck(w, (int)wp);
        result = 0;
        return true;
    }
    case BM_GETSTATE:
        // The check state shares the result with the flag bits: a checked button that is held down
        // and has the focus answers 1 | 4 | 8 = 13.
        result = CheckOf(w) | (b && b->isDown() ? BST_PUSHED : 0) | (w && w->hasFocus() ? BST_FOCUS : 0);
        return true;
    case BM_SETSTATE:
        if (b)
            b->setDown(wp != 0);
        result = 0;
        return true;
    case BM_SETSTYLE: {
        DWORD& s = ButtonStyleOf(w);
        // Only the low 16 bits, where the button's own styles are, get replaced: 0x50010000 with a
        // wParam of 1 becomes 0x50010001. The window style bits above them survive.
        s = (s & ~0xFFFFu) | (DWORD)(wp & 0xFFFF);
        if (auto* p = dynamic_cast<PushWidget*>(w))
            p->setDefault((s & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        if (lp && w)
            w->update();
        result = 0;
        return true;
    }
    case BM_CLICK:
        // A disabled button ignores the message. Otherwise click() takes the same path as the
        // mouse: nextCheckState first, then the clicked signal and BN_CLICKED.
        if (b && b->isEnabled())
            b->click();
        result = 0;
        return true;
    case BM_GETIMAGE: {
        HBITMAP* img = ImageOf(w);
        result = (LRESULT)(img ? *img : nullptr);
        return true;
    }
    case BM_SETIMAGE: {
        HBITMAP* img = ImageOf(w);
        // Answers the previous image so that the caller can free it. The widget stores just the
        // handle and frees neither the old nor the new bitmap, so the new one must stay alive
        // while the button may paint it.
        result = (LRESULT)(img ? *img : nullptr);
        if (img) {
            *img = (HBITMAP)lp;
            w->update();
        }
        return true;
    }
    case WM_GETDLGCODE: {
        UINT kind = ButtonStyleOf(w) & BS_TYPEMASK;
        result = DLGC_BUTTON | (kind == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON
                                : (kind == BS_PUSHBUTTON || kind == BS_OWNERDRAW) ? DLGC_UNDEFPUSHBUTTON
                                : (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) ? DLGC_RADIOBUTTON : 0);
        return true;
    }
    case WM_SETFOCUS:
        // Focus notifications depend on BS_NOTIFY as the window's style is now, while BN_CLICKED
        // from MakeButton needs no such style. Returning false lets the focus change itself be
        // handled.
        if (wnd->GetStyle() & BS_NOTIFY)
            Notify(wnd->m_hWnd, BN_SETFOCUS);
        return false;
    case WM_KILLFOCUS:
        if (wnd->GetStyle() & BS_NOTIFY)
            Notify(wnd->m_hWnd, BN_KILLFOCUS);
        return false;
    case WM_ERASEBKGND: result = 1; return true;
    case WM_PAINT: {
        // Check boxes and radio buttons take the text colour their parent chooses.
        UINT kind = ButtonStyleOf(w) & BS_TYPEMASK;
        if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON && kind != BS_OWNERDRAW && !(ButtonStyleOf(w) & BS_PUSHLIKE))
            ApplyCtlColors(wnd, CTLCOLOR_STATIC, false);
        return false;
    }
    case WM_NULL:
        // The widget works from its own copy of the style in painting and check rules, so the copy
        // must follow the window's. The type of widget remains the one chosen at creation.
        if (wp == 0x5354594C) {  // style changed through SetWindowLong
            DWORD& s = ButtonStyleOf(w);
            s = wnd->GetStyle();
        }
        return false;
    default: return false;
    }
}

QWidget* MakeButton(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    HWND h = impl->hwnd;
    UINT kind = style & BS_TYPEMASK;
    QAbstractButton* b = nullptr;
    if (kind == BS_GROUPBOX) {
        auto* g = new GroupWidget(parent);
        g->setFocusPolicy(Qt::NoFocus);
        impl->classProc = GroupProc;
        // A group box is only drawn: the mouse goes to whatever lies under it.
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        return g;
    }
    // A check box or radio button with BS_PUSHLIKE becomes a checkable push button, which shows
    // its check by staying pressed.
    if ((kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE ||
         kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) && (style & BS_PUSHLIKE)) {
        auto* p = new PushWidget(h, style, parent);
        p->setCheckable(true);
        b = p;
    } else if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE) {
        b = new CheckWidget(h, style, parent);
    } else if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) {
        auto* r = new RadioWidget(h, style, parent);
        r->setAutoExclusive(false);  // groups follow WS_GROUP, not the Qt parent
        b = r;
    } else {
        auto* p = new PushWidget(h, style, parent);
        p->setDefault(kind == BS_DEFPUSHBUTTON);
        // Keeps Qt from making a push button the default just because it has the focus; the
        // default is the one set by BS_DEFPUSHBUTTON or BM_SETSTYLE.
        p->setAutoDefault(false);
        if (kind == BS_OWNERDRAW)
            p->setAttribute(Qt::WA_OpaquePaintEvent, false);
        b = p;
    }
    if (b->isCheckable() || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
        b->setCheckable(true);
    b->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    // Captures the handle, not the widget or the window object, so the window is looked up afresh
    // at each click.
    QObject::connect(b, &QAbstractButton::clicked, [h] { Notify(h, BN_CLICKED); });
    impl->classProc = ButtonProc;
    return b;
}

// ---- Static ----

class StaticWidget : public QWidget {
public:
    StaticWidget(HWND h, QWidget* parent) : QWidget(parent), m_hwnd(h) {}
    HWND m_hwnd;
    QString m_text;
    // Borrowed from whoever sent STM_SETIMAGE; the widget does not free it.
    HBITMAP m_image = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        CWnd* self = CWnd::FromHandle(m_hwnd);
        if (!self)
            return;
        DWORD style = self->GetStyle();
        UINT kind = style & SS_TYPEMASK;
        CClientDC dc(self);
        CRect r(0, 0, width(), height());
        if (kind == SS_OWNERDRAW) {
            DRAWITEMSTRUCT dis{ODT_STATIC, (UINT)self->GetDlgCtrlID(), 0, ODA_DRAWENTIRE, isEnabled() ? 0u : ODS_DISABLED,
                               m_hwnd, dc.m_hDC, r, 0};
            if (CWnd* parent = self->GetParent())
                ::SendMessage(parent->m_hWnd, WM_DRAWITEM, dis.CtlID, (LPARAM)&dis);
            return;
        }
        // The plain shapes draw with system colours and return here, before the parent would be
        // asked for colours and before any text is laid out.
        switch (kind) {
        case SS_BLACKRECT: dc.FillSolidRect(&r, GetSysColor(COLOR_3DDKSHADOW)); return;
        case SS_GRAYRECT: dc.FillSolidRect(&r, GetSysColor(COLOR_BTNSHADOW)); return;
        case SS_WHITERECT: dc.FillSolidRect(&r, GetSysColor(COLOR_BTNHIGHLIGHT)); return;
        case SS_BLACKFRAME: dc.Draw3dRect(&r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DDKSHADOW)); return;
        case SS_GRAYFRAME: dc.Draw3dRect(&r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW)); return;
        case SS_WHITEFRAME: dc.Draw3dRect(&r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNHIGHLIGHT)); return;
        case SS_ETCHEDHORZ:
            dc.FillSolidRect(0, 0, width(), 1, GetSysColor(COLOR_BTNSHADOW));
            dc.FillSolidRect(0, 1, width(), 1, GetSysColor(COLOR_BTNHIGHLIGHT));
            return;
        case SS_ETCHEDVERT:
            dc.FillSolidRect(0, 0, 1, height(), GetSysColor(COLOR_BTNSHADOW));
            dc.FillSolidRect(1, 0, 1, height(), GetSysColor(COLOR_BTNHIGHLIGHT));
            return;
        case SS_ETCHEDFRAME: dc.DrawEdge(&r, EDGE_ETCHED, BF_RECT); return;
        default: break;
        }
        // The parent chooses the colours, as for every static on the original platform.
        CFont* font = self->GetFont();
        // The font is selected before the parent is asked for colours, so a handler that selects
        // another font into the same DC has the last word.
        if (font)
            dc.SelectObject(font);
        HBRUSH brush = WndAccess::AskCtlColor(self, dc, CTLCOLOR_STATIC);
        // A null-style brush, or none at all, leaves the background unpainted, and whatever lies
        // under the static shows through.
        if (CBrush* b = CBrush::FromHandle(brush); b && b->m_style != BS_NULL)
            dc.FillRect(&r, b);
        if (kind == SS_BITMAP) {
            if (CBitmap* bmp = CBitmap::FromHandle(m_image); bmp && bmp->GetImage()) {
                const QImage& img = *bmp->GetImage();
                int x = 0, y = 0;
                // Without SS_CENTERIMAGE the bitmap sits at the top left corner in its own size;
                // it is not scaled in either case.
                if (style & SS_CENTERIMAGE)
                    x = (width() - img.width()) / 2, y = (height() - img.height()) / 2;
                if (QPainter* p = dc.GetPainter())
                    p->drawImage(x, y, img);
            }
            return;
        }
        if (style & SS_SUNKEN)
            dc.DrawEdge(&r, BDR_SUNKENOUTER, BF_RECT);
        // The layout starts as wrapped text with tabs expanded, and the styles below adjust it.
        // The order counts: the no-wrap kinds replace the whole value, while the later steps clear
        // the wrapping bit and add to what is there.
        UINT format = DT_WORDBREAK | DT_EXPANDTABS;
        if (kind == SS_CENTER)
            format |= DT_CENTER;
        else if (kind == SS_RIGHT)
            format |= DT_RIGHT;
        else if (kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP)
            format = DT_SINGLELINE;
        // A static laid out one line high for a smaller font than the CJK one (8 dialog units)
        // shows the middle of the line, where the glyphs are, so none loses its top or bottom.
        if ((style & SS_CENTERIMAGE) || height() < QFontMetrics(font ? font->GetQFont() : DefaultGuiFont()).height())
            format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
        if (style & SS_NOPREFIX)
            format |= DT_NOPREFIX;
        // An eliding static shows one line, shortened where it does not fit.
        if (const DWORD ellipsis = style & SS_ELLIPSISMASK) {
            // DT_WORDBREAK has to go, because an ellipsis can only be worked out for a single
            // line.
            format = (format & ~DT_WORDBREAK) | DT_SINGLELINE;
            format |= ellipsis == SS_ENDELLIPSIS    ? DT_END_ELLIPSIS
                      : ellipsis == SS_PATHELLIPSIS ? DT_PATH_ELLIPSIS
                                                    : DT_WORD_ELLIPSIS;
        }
        if (!isEnabled())
            dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        // An empty static draws no text: its font is not even loaded.
        if (m_text.isEmpty())
            return;
        std::string t = Gbk(m_text);
        dc.DrawText(t.c_str(), (int)t.size(), &r, format);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        CWnd* self = CWnd::FromHandle(m_hwnd);
        // The style is read at the time of the click, so a later change of SS_NOTIFY counts
        // without recreating the widget.
        if (self && (self->GetStyle() & SS_NOTIFY))
            Notify(m_hwnd, STN_CLICKED);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        CWnd* self = CWnd::FromHandle(m_hwnd);
        if (self && (self->GetStyle() & SS_NOTIFY))
            Notify(m_hwnd, STN_DBLCLK);
    }
};

bool StaticProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* s = dynamic_cast<StaticWidget*>(wnd->GetWidget());
    if (!s)
        return false;
    switch (message) {
    case STM_SETIMAGE:
        result = (LRESULT)s->m_image;
        // For an image type other than IMAGE_BITMAP nothing is stored, but the present handle is
        // still the answer. As with buttons, the old bitmap remains the caller's to free.
        if (wp == IMAGE_BITMAP)
            s->m_image = (HBITMAP)lp;
        s->update();
        return true;
    case STM_GETIMAGE: result = (LRESULT)s->m_image; return true;
    case WM_GETDLGCODE: result = DLGC_STATIC; return true;
    case WM_ERASEBKGND: result = 1; return true;
    case WM_NCHITTEST:
        // Agrees with the widget's mouse attribute, which also depends on SS_NOTIFY. The two must
        // change together, which the WM_NULL case below takes care of.
        result = (wnd->GetStyle() & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
        return true;
    case WM_NULL:
        if (wp == 0x5354594C)  // style changed: SS_NOTIFY decides whether the mouse stops here
            s->setAttribute(Qt::WA_TransparentForMouseEvents, !(wnd->GetStyle() & SS_NOTIFY));
        return false;
    default: return false;
    }
}

// ---- Edit ----

// Byte offsets of the GBK text with CR LF line ends, and character indexes of the Qt text.
int ByteOffset(const QString& text, int index, bool multiline) {
    // Converts what stands before the index and counts its bytes. In a multi-line text "中",
    // newline, "A", index 2 gives 2 + 2 = 4 bytes, because the newline counts as CR LF.
    QString left = text.left(index);
    if (multiline)
        left.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return (int)Gbk(left).size();
}

// The reverse of ByteOffset. An offset inside a character, or between CR and LF, goes back to that
// character's start: in "中", newline, "A", both 2 and 3 bytes give index 1. Offsets past the end
// give the text's length, and a surrogate pair is stepped over as one character.
int CharIndex(const QString& text, int bytes, bool multiline) {
    if (bytes <= 0)
        return 0;
    int n = 0;
    for (int i = 0; i < text.size(); ++i) {
        QString ch = text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1);
        int len = ch == QLatin1String("\n") && multiline ? 2 : (int)Gbk(ch).size();
        if (n + len > bytes)
            return i;
        n += len;
        if (ch.size() == 2)
            ++i;
    }
    return (int)text.size();
}

class LineEditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // The limit from EM_LIMITTEXT, compared with GBK bytes when a character is typed; 0 means that
    // none was set.
    int limit = 0;
};
class TextEditWidget : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    int limit = 0;
};

bool EditProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    QWidget* w = wnd->GetWidget();
    auto* le = dynamic_cast<LineEditWidget*>(w);
    auto* te = dynamic_cast<TextEditWidget*>(w);
    bool multi = te != nullptr;
    // A snapshot taken before the message acts. The offsets below are worked out from it, so a
    // case that has changed the widget must not go on using it.
    QString text = le ? le->text() : te ? te->toPlainText() : QString();
    auto selection = [&](int& s, int& e) {
        if (le) {
            // QLineEdit answers -1 when nothing is selected; both ends are then the caret, the
            // empty selection that callers expect.
            int start = le->selectionStart();
            s = start < 0 ? le->cursorPosition() : start;
            e = start < 0 ? s : start + (int)le->selectedText().size();
        } else {
            QTextCursor c = te->textCursor();
            s = c.selectionStart();
            e = c.selectionEnd();
        }
    };
    switch (message) {
    case EM_GETSEL: {
        int s = 0, e = 0;
        selection(s, e);
        int bs = ByteOffset(text, s, multi), be = ByteOffset(text, e, multi);
        if (wp)
            *(DWORD*)wp = (DWORD)bs;
        if (lp)
            *(DWORD*)lp = (DWORD)be;
        // The packed result has 16 bits for each end and stops at 0xFFFF. Longer texts need the
        // two pointers, which receive the full values.
        result = MAKELONG(std::min(bs, 0xFFFF), std::min(be, 0xFFFF));
        return true;
    }
    case EM_SETSEL: {
        int bs = (int)(intptr_t)wp, be = (int)lp;
        int total = ByteOffset(text, (int)text.size(), multi);
        if (bs < 0) {
            // -1 as the start removes the selection and keeps the caret.
            int s = 0, e = 0;
            selection(s, e);
            bs = be = ByteOffset(text, s, multi);
        }
        // A negative end means the end of the text, so 0 and -1 select everything. Offsets beyond
        // the text are cut back to its length.
        if (be < 0 || be > total)
            be = total;
        bs = std::min(bs, total);
        int s = CharIndex(text, bs, multi), e = CharIndex(text, be, multi);
        if (le) {
            le->setCursorPosition(s);
            le->setSelection(s, e - s);
        } else {
            QTextCursor c = te->textCursor();
            // The first call moves anchor and caret together to the start; the second moves just
            // the caret, which stretches the selection. The cursor is a copy and takes effect when
            // it is set back.
            c.setPosition(s);
            c.setPosition(e, QTextCursor::KeepAnchor);
            te->setTextCursor(c);
        }
        result = 0;
        return true;
    }
    case EM_REPLACESEL: {
        QString t = FromGbkText((LPCTSTR)lp);
        if (le) {
            le->insert(t);
        } else {
            // The document separates lines with a bare LF, so the CR of each pair is taken out
            // before the text goes in.
            t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            te->insertPlainText(t);
        }
        result = 0;
        return true;
    }
    case EM_LIMITTEXT:
        if (le) {
            le->limit = (int)wp;
            // Qt counts characters here, not bytes, and cuts text that is already longer. A wParam
            // of 0 restores Qt's default of 32767. A multi-line edit just records the number for
            // WM_CHAR to test.
            le->setMaxLength(wp ? (int)wp : 32767);
        } else if (te) {
            te->limit = (int)wp;
        }
        result = 0;
        return true;
    case EM_GETLIMITTEXT:
        // When no limit was set, the answer is a nominal 30000 rather than 0.
        result = le ? (le->limit ? le->limit : 30000) : te ? (te->limit ? te->limit : 30000) : 0;
        return true;
    case EM_SETREADONLY:
        if (le)
            le->setReadOnly(wp);
        if (te)
            te->setReadOnly(wp);
        result = TRUE;
        return true;
    case EM_GETMODIFY:
        result = le ? le->isModified() : te ? te->document()->isModified() : 0;
        return true;
    case EM_SETMODIFY:
        if (le)
            le->setModified(wp);
        if (te)
            te->document()->setModified(wp);
        result = 0;
        return true;
    // A line is one block of the document, that is, one paragraph: a paragraph wrapped over three
    // rows still counts as one line. The index, length and text messages below number lines in the
    // same way.
    case EM_GETLINECOUNT: result = te ? te->document()->blockCount() : 1; return true;
    case EM_LINEINDEX: {
        if (!te) {
            result = wp == 0 || (int)wp == -1 ? 0 : -1;
            return true;
        }
        int line = (int)(intptr_t)wp;
        if (line < 0)
            line = te->textCursor().blockNumber();
        QTextBlock b = te->document()->findBlockByNumber(line);
        result = b.isValid() ? ByteOffset(text, b.position(), true) : -1;
        return true;
    }
    case EM_LINEFROMCHAR: {
        if (!te) {
            result = 0;
            return true;
        }
        int bytes = (int)(intptr_t)wp;
        // A negative offset asks about the line where the selection starts, or the caret's line
        // when nothing is selected.
        int pos = bytes < 0 ? te->textCursor().selectionStart() : CharIndex(text, bytes, true);
        result = te->document()->findBlock(pos).blockNumber();
        return true;
    }
    case EM_LINELENGTH: {
        if (!te) {
            result = (LRESULT)Gbk(text).size();
            return true;
        }
        int bytes = (int)(intptr_t)wp;
        int pos = bytes < 0 ? te->textCursor().selectionStart() : CharIndex(text, bytes, true);
        result = (LRESULT)Gbk(te->document()->findBlock(pos).text()).size();
        return true;
    }
    case EM_GETLINE: {
        // The first WORD of the buffer holds its size; the line is not NUL-terminated.
        QString line = te ? te->document()->findBlockByNumber((int)wp).text() : text;
        std::string s = Gbk(line);
        char* buf = (char*)lp;
        WORD size = 0;
        // memcpy is used because a character buffer need not be aligned for a WORD. The size must
        // be read before the text is written over it. A line number past the end finds an empty
        // block and copies nothing.
        memcpy(&size, buf, sizeof size);
        size_t n = std::min(s.size(), (size_t)size);
        memcpy(buf, s.data(), n);
        result = (LRESULT)n;
        return true;
    }
    case EM_GETFIRSTVISIBLELINE:
        result = te ? te->cursorForPosition(QPoint(0, 0)).blockNumber() : 0;
        return true;
    case EM_LINESCROLL:
        // QPlainTextEdit's vertical bar counts in lines, so the amount can be added to its value
        // directly; the bar itself keeps the sum within its range.
        if (te)
            te->verticalScrollBar()->setValue(te->verticalScrollBar()->value() + (int)lp);
        result = TRUE;
        return true;
    case EM_SCROLLCARET:
        if (te)
            te->ensureCursorVisible();
        result = TRUE;
        return true;
    case EM_SETPASSWORDCHAR:
        if (le)
            le->setEchoMode(wp ? QLineEdit::Password : QLineEdit::Normal);
        result = 0;
        return true;
    case EM_CANUNDO: result = le ? le->isUndoAvailable() : te ? te->document()->isUndoAvailable() : 0; return true;
    case EM_UNDO:
    case WM_UNDO:
        if (le)
            le->undo();
        if (te)
            te->undo();
        result = TRUE;
        return true;
    case EM_EMPTYUNDOBUFFER:
        if (te)
            te->document()->clearUndoRedoStacks();
        result = 0;
        return true;
    case WM_CUT: if (le) le->cut(); if (te) te->cut(); result = 0; return true;
    case WM_COPY: if (le) le->copy(); if (te) te->copy(); result = 0; return true;
    case WM_PASTE: if (le) le->paste(); if (te) te->paste(); result = 0; return true;
    case WM_CLEAR: if (le) le->del(); if (te) te->textCursor().removeSelectedText(); result = 0; return true;
    case WM_CHAR: {
        // The style's character rules, before the edit sees the character.
        DWORD style = wnd->GetStyle();
        if (te && (wp == '\r' || wp == '\n')) {
            // Return, with Shift or Ctrl too, ends the line as a CR LF, never a soft line break.
            int s = 0, e = 0;
            selection(s, e);
            // What would remain after the typed character replaces the selection: the whole text
            // less the selected bytes.
            int bytes = ByteOffset(text, (int)text.size(), multi) - (ByteOffset(text, e, multi) - ByteOffset(text, s, multi));
            // The line end costs two bytes. With a limit of 10 and 9 bytes of text, 9 + 2 is too
            // much and the parent gets EN_MAXTEXT; with 2 of those bytes selected, 7 + 2 fits.
            if (te->limit > 0 && bytes + 2 > te->limit) {
                Notify(wnd->m_hWnd, EN_MAXTEXT);
            } else if (!te->isReadOnly()) {
                // textCursor() returns a copy, so it must be set back after the insertion for the
                // visible caret to move to the new line.
                QTextCursor c = te->textCursor();
                c.insertBlock();
                te->setTextCursor(c);
            }
            te->ensureCursorVisible();
            result = 0;
            return true;
        }
        // Codes below 0x20 pass, otherwise Backspace and other control keys would stop working in
        // a number field.
        if ((style & ES_NUMBER) && wp >= 0x20 && (wp < '0' || wp > '9')) {
            MessageBeep(0);
            result = 0;
            return true;
        }
        int limit = le ? le->limit : te ? te->limit : 0;
        // Values from 0x81 to 0xFE, the range of GBK lead bytes, are not tested here, and neither
        // are control codes. For the rest, a limit of 5 with "abcde" refuses a sixth letter,
        // unless at least one letter is selected and would be replaced.
        if (limit > 0 && wp >= 0x20 && !(wp >= 0x81 && wp <= 0xFE)) {
            int s = 0, e = 0;
            selection(s, e);
            int bytes = ByteOffset(text, (int)text.size(), multi) - (ByteOffset(text, e, multi) - ByteOffset(text, s, multi));
            if (bytes + 1 > limit) {
                Notify(wnd->m_hWnd, EN_MAXTEXT);
                result = 0;
                return true;
            }
        }
        return false;
    }
    case WM_GETDLGCODE: {
        result = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (multi ? DLGC_WANTALLKEYS : 0);
        // Return is the dialog's unless the edit wants it, or Ctrl is held in a multi-line edit.
        const MSG* m = (const MSG*)lp;
        // GetKeyState is negative while a key is held, so >= 0 means that Ctrl is up. In that case
        // a plain Return goes to the dialog and can press its default button.
        if (multi && m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN && !(wnd->GetStyle() & ES_WANTRETURN) &&
            GetKeyState(VK_CONTROL) >= 0)
            result &= ~(LRESULT)DLGC_WANTALLKEYS;
        return true;
    }
    case WM_PAINT: {
        bool readOnly = le ? le->isReadOnly() : te ? te->isReadOnly() : false;
        // A read-only or disabled edit asks for its colours as a static does, so a parent that
        // handles WM_CTLCOLORSTATIC decides how it looks.
        ApplyCtlColors(wnd, readOnly || !wnd->IsWindowEnabled() ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
        return false;
    }
    case WM_SETFOCUS: Notify(wnd->m_hWnd, EN_SETFOCUS); return false;
    case WM_KILLFOCUS: Notify(wnd->m_hWnd, EN_KILLFOCUS); return false;
    case WM_ERASEBKGND: result = 1; return true;
    case WM_NULL:
        if (wp == 0x5354594C) {
            DWORD style = wnd->GetStyle();
            if (le)
                le->setReadOnly(style & ES_READONLY);
            if (te)
                te->setReadOnly(style & ES_READONLY);
        }
        return false;
    default: return false;
    }
}

QWidget* MakeEdit(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    HWND h = impl->hwnd;
    impl->classProc = EditProc;
    if (style & ES_MULTILINE) {
        auto* t = new TextEditWidget(parent);
        t->setReadOnly(style & ES_READONLY);
        // A style that scrolls sideways turns wrapping off; otherwise lines wrap at the widget's
        // width.
        t->setLineWrapMode(style & (WS_HSCROLL | ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        t->setVerticalScrollBarPolicy(style & WS_VSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(style & WS_HSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next control instead of being typed into the text.
        t->setTabChangesFocus(true);
        if (!(impl->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) && !(style & WS_BORDER))
            t->setFrameShape(QFrame::NoFrame);
        QObject::connect(t, &QPlainTextEdit::textChanged, [h] { Notify(h, EN_CHANGE); });
        QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, [h] { Notify(h, EN_VSCROLL); });
        return t;
    }
    auto* e = new LineEditWidget(parent);
    e->setReadOnly(style & ES_READONLY);
    if (style & ES_PASSWORD)
        e->setEchoMode(QLineEdit::Password);
    // The low two style bits hold the alignment, so they are compared as a value and not tested
    // one by one.
    e->setAlignment((style & 3) == ES_CENTER ? Qt::AlignHCenter | Qt::AlignVCenter
                    : (style & 3) == ES_RIGHT ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (!(impl->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) && !(style & WS_BORDER))
        e->setFrame(false);
    // EN_UPDATE goes out before EN_CHANGE. Qt's textChanged also fires when the program sets the
    // text, so a parent that sets text in its EN_CHANGE handler must guard against calling itself.
    QObject::connect(e, &QLineEdit::textChanged, [h] { Notify(h, EN_UPDATE), Notify(h, EN_CHANGE); });
    return e;
}

// ---- List box ----

class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    // True while ListProc handles a message; the selection handler in MakeList then stays silent.
    bool programmatic = false;
};

// Steps past equal texts, so a new item goes after those that match it without regard to case:
// adding "apple" to "Apple", "pear" gives position 1. The scan stops at the first greater text, so
// the place is right only if the list is already in order.
int SortedPos(QListWidget* l, const QString& t) {
    int i = 0;
    while (i < l->count() && QString::compare(l->item(i)->text(), t, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

bool ListProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* l = dynamic_cast<ListWidget*>(wnd->GetWidget());
    if (!l)
        return false;
    int count = l->count();
    auto valid = [&](int i) { return i >= 0 && i < count; };
    // Marks selection changes made by messages as the program's own. The destructor clears the
    // flag whichever return is taken, so a new case needs no cleanup.
    struct Quiet {
        ListWidget* l;
        explicit Quiet(ListWidget* w) : l(w) { l->programmatic = true; }
        ~Quiet() { l->programmatic = false; }
    } quiet(l);
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        QString t = FromGbkText((LPCTSTR)lp);
        // LBS_SORT governs LB_ADDSTRING only; an insert at a given place is obeyed. A negative
        // place appends, and one past the end is cut back to the end: 9 in a list of 3 inserts at
        // 3.
        int at = message == LB_ADDSTRING ? ((wnd->GetStyle() & LBS_SORT) ? SortedPos(l, t) : count)
                                         : ((int)(intptr_t)wp < 0 ? count : std::min((int)(intptr_t)wp, count));
        auto* item = new QListWidgetItem(t);
        item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(0));
        l->insertItem(at, item);
        result = at;
        return true;
    }
    case LB_DELETESTRING:
        if (!valid((int)wp)) {
            result = LB_ERR;
            return true;
        }
        // takeItem removes the item from the list and hands over its ownership, so it has to be
        // deleted here.
        delete l->takeItem((int)wp);
        result = l->count();
        return true;
    case LB_RESETCONTENT: l->clear(); result = 0; return true;
    case LB_GETCOUNT: result = count; return true;
    case LB_GETCURSEL: {
        // In single selection mode the current row can exist without being selected, so the
        // selected items are asked. In the other modes the answer is the current row, selected or
        // not.
        if (l->selectionMode() == QAbstractItemView::SingleSelection) {
            auto sel = l->selectedItems();
            result = sel.isEmpty() ? LB_ERR : l->row(sel.front());
        } else {
            result = l->currentRow() < 0 ? LB_ERR : l->currentRow();
        }
        return true;
    }
    case LB_SETCURSEL: {
        int i = (int)(intptr_t)wp;
        if (!valid(i)) {
            // An index out of range, -1 included, clears the selection and the current row. LB_ERR
            // is the answer even when clearing was the purpose.
            l->clearSelection();
            l->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
            result = LB_ERR;
            return true;
        }
        l->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        l->scrollToItem(l->item(i));
        result = i;
        return true;
    }
    case LB_GETSEL: result = valid((int)wp) ? l->item((int)wp)->isSelected() : LB_ERR; return true;
    case LB_SETSEL: {
        int i = (int)lp;
        // An index of -1 applies the state to the whole list.
        if (i == -1) {
            for (int k = 0; k < count; ++k)
                l->item(k)->setSelected(wp);
        } else if (valid(i)) {
            l->item(i)->setSelected(wp);
        } else {
            result = LB_ERR;
            return true;
        }
        result = 0;
        return true;
    }
    case LB_GETSELCOUNT: result = l->selectedItems().size(); return true;
    case LB_GETSELITEMS: {
        int n = 0;
        // wParam is the number of ints the caller's buffer holds; the copy stops there even if
        // more items are selected.
        for (int k = 0; k < count && n < (int)wp; ++k)
            if (l->item(k)->isSelected())
                ((int*)lp)[n++] = k;
        result = n;
        return true;
    }
    case LB_GETTEXT:
        if (!valid((int)wp)) {
            result = LB_ERR;
            return true;
        }
        result = CopyOut(Gbk(l->item((int)wp)->text()), lp);
        return true;
    case LB_GETTEXTLEN: result = valid((int)wp) ? (LRESULT)Gbk(l->item((int)wp)->text()).size() : LB_ERR; return true;
    case LB_GETITEMDATA: result = valid((int)wp) ? (LRESULT)l->item((int)wp)->data(Qt::UserRole).toULongLong() : LB_ERR; return true;
    case LB_SETITEMDATA:
        if (!valid((int)wp)) {
            result = LB_ERR;
            return true;
        }
        l->item((int)wp)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>((qulonglong)lp));
        result = 0;
        return true;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
        // The search starts after the given index and wraps; the prefix match ignores case.
        std::string want = lp ? (const char*)lp : "";
        int start = (int)(intptr_t)wp;
        result = LB_ERR;
        // Starting after index 2 in a list of 4, the order is 3, 0, 1, 2, so the start item is
        // tried last. A start of -1 goes 0, 1, 2, 3.
        for (int k = 1; k <= count; ++k) {
            int i = (start + k) % std::max(count, 1);
            if (start < 0)
                i = k - 1;
            std::string t = Gbk(l->item(i)->text());
            // A prefix match compares just as many bytes as the wanted text has, so an empty text
            // matches the first item tried; an exact match needs the whole text.
            bool hit = message == LB_FINDSTRINGEXACT ? GbkCompareNoCase(t, want) == 0
                                                     : GbkCompareNoCase(t.substr(0, want.size()), want) == 0;
            if (hit) {
                result = i;
                break;
            }
        }
        if (message == LB_SELECTSTRING && result != LB_ERR)
            l->setCurrentRow((int)result, QItemSelectionModel::ClearAndSelect);
        return true;
    }
    case LB_GETTOPINDEX: {
        // Looks slightly inside the corner for the row at the top; an empty list answers 0.
        QListWidgetItem* top = l->itemAt(2, 2);
        result = top ? l->row(top) : 0;
        return true;
    }
    case LB_SETTOPINDEX:
        if (valid((int)wp))
            l->scrollToItem(l->item((int)wp), QAbstractItemView::PositionAtTop);
        result = valid((int)wp) ? 0 : LB_ERR;
        return true;
    case LB_GETITEMRECT: {
        if (!valid((int)wp)) {
            result = LB_ERR;
            return true;
        }
        // visualItemRect counts from the viewport, and callers expect the control's own
        // coordinates, so the frame's offset is added. Right and bottom are computed as left plus
        // width and top plus height, because QRect::right() is one pixel less than a RECT's right.
        QRect r = l->visualItemRect(l->item((int)wp)).translated(l->viewport()->pos());
        *(RECT*)lp = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        result = 0;
        return true;
    }
    case LB_SETITEMHEIGHT: {
        int hgt = (int)lp;
        for (int k = 0; k < count; ++k)
            l->item(k)->setSizeHint(QSize(0, hgt));
        // Remembered on the widget so that LB_GETITEMHEIGHT can answer it; before any setting,
        // that message works from the font.
        l->setProperty("itemHeight", hgt);
        result = 0;
        return true;
    }
    case LB_GETITEMHEIGHT: {
        QVariant v = l->property("itemHeight");
        result = v.isValid() ? v.toInt() : QFontMetrics(l->font()).height() + 2;
        return true;
    }
    case LB_ITEMFROMPOINT: {
        // The words are read as signed, since a point left of or above the control has negative
        // coordinates.
        QPoint p((short)LOWORD(lp), (short)HIWORD(lp));
        QListWidgetItem* it = l->itemAt(p - l->viewport()->pos());
        // The high word is 1 when no item is hit, and the low word then names the last item: 3
        // items and a point below them give index 2 with the flag set. An empty list gives index 0
        // with the flag set.
        result = it ? MAKELONG(l->row(it), 0) : MAKELONG(std::max(count - 1, 0), 1);
        return true;
    }
    case WM_GETDLGCODE: result = DLGC_WANTARROWS | DLGC_WANTCHARS; return true;
    case WM_PAINT: ApplyCtlColors(wnd, CTLCOLOR_LISTBOX); return false;
    case WM_SETFOCUS:
        if (wnd->GetStyle() & LBS_NOTIFY)
            Notify(wnd->m_hWnd, LBN_SETFOCUS);
        return false;
    case WM_KILLFOCUS:
        if (wnd->GetStyle() & LBS_NOTIFY)
            Notify(wnd->m_hWnd, LBN_KILLFOCUS);
        return false;
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}

QWidget* MakeList(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    HWND h = impl->hwnd;
    impl->classProc = ListProc;
    auto* l = new ListWidget(parent);
    // When several selection styles are set, the extended one wins over multiple, and multiple
    // over none.
    l->setSelectionMode(style & LBS_EXTENDEDSEL ? QAbstractItemView::ExtendedSelection
                        : style & LBS_MULTIPLESEL ? QAbstractItemView::MultiSelection
                        : style & LBS_NOSEL ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    l->setUniformItemSizes(true);
    l->setVerticalScrollBarPolicy(style & WS_VSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Only the user's changes notify, as on the original platform.
    QObject::connect(l, &QListWidget::itemSelectionChanged, [h, l] {
        CWnd* w = CWnd::FromHandle(h);
        if (!l->programmatic && w && (w->GetStyle() & LBS_NOTIFY))
            Notify(h, LBN_SELCHANGE);
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, [h] {
        CWnd* w = CWnd::FromHandle(h);
        if (w && (w->GetStyle() & LBS_NOTIFY))
            Notify(h, LBN_DBLCLK);
    });
    return l;
}

// ---- Combo box ----

class ComboWidget : public QComboBox {
public:
    ComboWidget(HWND h, bool dropDown, QWidget* parent) : QComboBox(parent), m_hwnd(h), m_dropDown(dropDown) {
        FitHeight();
    }
    HWND m_hwnd;
    const bool m_dropDown;
    bool dropped = false;
    // The height a template or a move gives a drop-down box is its dropped list's; the closed box
    // stays one line of its font high.
    void FitHeight() {
        // A font 16 pixels high gives a fixed height of 24. A simple combo box, which has no
        // drop-down, keeps the height it is given.
        if (m_dropDown)
            setFixedHeight(QFontMetrics(font()).height() + 8);
    }
    void changeEvent(QEvent* e) override {
        // The fixed height was worked out from the old font, so it is worked out again when the
        // font changes.
        if (e->type() == QEvent::FontChange)
            FitHeight();
        QComboBox::changeEvent(e);
    }
    void showPopup() override {
        // Sent before the list opens, so a handler can fill it at the last moment and the new
        // items are shown.
        Notify(m_hwnd, CBN_DROPDOWN);
        dropped = true;
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // Qt may hide a popup that is not open; the flag pairs one CBN_CLOSEUP with one
        // CBN_DROPDOWN. It is cleared first, so a handler that asks CB_GETDROPPEDSTATE hears that
        // the list is closed.
        if (dropped) {
            dropped = false;
            Notify(m_hwnd, CBN_CLOSEUP);
        }
    }
};

bool ComboProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* c = dynamic_cast<ComboWidget*>(wnd->GetWidget());
    if (!c)
        return false;
    int count = c->count();
    auto valid = [&](int i) { return i >= 0 && i < count; };
    // Stops the box's own signals while a message is handled, so changes by the program are not
    // reported as the user's. The popup notifications are direct calls, not signals, and still go
    // out.
    QSignalBlocker block(c);
    switch (message) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        QString t = FromGbkText((LPCTSTR)lp);
        int at = count;
        if (message == CB_INSERTSTRING)
            at = (int)(intptr_t)wp < 0 ? count : std::min((int)(intptr_t)wp, count);
        else if (wnd->GetStyle() & CBS_SORT)
            for (at = 0; at < count && QString::compare(c->itemText(at), t, Qt::CaseInsensitive) <= 0; ++at) {
            }
        c->insertItem(at, t, QVariant::fromValue<qulonglong>(0));
        // Qt makes the first item added to an empty box current. Here adding an item must not
        // select it, so the choice is taken back.
        if (c->isEditable() && count == 0)
            c->setCurrentIndex(-1);
        if (!c->isEditable() && count == 0)
            c->setCurrentIndex(-1);
        result = at;
        return true;
    }
    case CB_DELETESTRING:
        if (!valid((int)wp)) {
            result = CB_ERR;
            return true;
        }
        c->removeItem((int)wp);
        result = c->count();
        return true;
    case CB_RESETCONTENT: c->clear(); if (c->isEditable()) c->setEditText(QString()); result = CB_OKAY; return true;
    case CB_GETCOUNT: result = count; return true;
    case CB_GETCURSEL: result = c->currentIndex() < 0 ? CB_ERR : c->currentIndex(); return true;
    case CB_SETCURSEL: {
        int i = (int)(intptr_t)wp;
        // An index out of range removes the selection and empties an editable box; the answer is
        // then CB_ERR.
        c->setCurrentIndex(valid(i) ? i : -1);
        if (!valid(i) && c->isEditable())
            c->setEditText(QString());
        result = valid(i) ? i : CB_ERR;
        return true;
    }
    case CB_GETLBTEXT:
        if (!valid((int)wp)) {
            result = CB_ERR;
            return true;
        }
        result = CopyOut(Gbk(c->itemText((int)wp)), lp);
        return true;
    case CB_GETLBTEXTLEN: result = valid((int)wp) ? (LRESULT)Gbk(c->itemText((int)wp)).size() : CB_ERR; return true;
    case CB_GETITEMDATA: result = valid((int)wp) ? (LRESULT)c->itemData((int)wp).toULongLong() : CB_ERR; return true;
    case CB_SETITEMDATA:
        if (!valid((int)wp)) {
            result = CB_ERR;
            return true;
        }
        c->setItemData((int)wp, QVariant::fromValue<qulonglong>((qulonglong)lp));
        result = CB_OKAY;
        return true;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING: {
        std::string want = lp ? (const char*)lp : "";
        int start = (int)(intptr_t)wp;
        result = CB_ERR;
        for (int k = 1; k <= count; ++k) {
            // Same order as in the list box: a search after index 1 among 3 items tries 2, 0, 1.
            // The loop does not run for an empty box, so count is not zero in the division.
            int i = start < 0 ? k - 1 : (start + k) % count;
            std::string t = Gbk(c->itemText(i));
            bool hit = message == CB_FINDSTRINGEXACT ? GbkCompareNoCase(t, want) == 0
                                                     : GbkCompareNoCase(t.substr(0, want.size()), want) == 0;
            if (hit) {
                result = i;
                break;
            }
        }
        if (message == CB_SELECTSTRING && result != CB_ERR)
            c->setCurrentIndex((int)result);
        return true;
    }
    case CB_LIMITTEXT:
        if (c->lineEdit())
            c->lineEdit()->setMaxLength(wp ? (int)wp : 32767);
        result = TRUE;
        return true;
    case CB_GETEDITSEL: {
        QLineEdit* e = c->lineEdit();
        int s = e ? (e->selectionStart() < 0 ? e->cursorPosition() : e->selectionStart()) : 0;
        int en = e ? s + (int)e->selectedText().size() : 0;
        QString t = e ? e->text() : QString();
        // Start in the low word and end in the high word, both in GBK bytes: with the "a" of "中a"
        // selected the answer is 2 and 3.
        result = MAKELONG(ByteOffset(t, s, false), ByteOffset(t, en, false));
        return true;
    }
    case CB_SETEDITSEL:
        if (QLineEdit* e = c->lineEdit()) {
            QString t = e->text();
            // The words are signed so that -1 can be recognised: as the end it means the end of
            // the text, so 0 and -1 select everything.
            int s = (short)LOWORD(lp) < 0 ? 0 : CharIndex(t, (short)LOWORD(lp), false);
            int en = (short)HIWORD(lp) < 0 ? (int)t.size() : CharIndex(t, (short)HIWORD(lp), false);
            e->setSelection(s, en - s);
            result = TRUE;
        } else {
            result = CB_ERR;
        }
        return true;
    case CB_SHOWDROPDOWN:
        if (wp)
            c->showPopup();
        else
            c->hidePopup();
        result = TRUE;
        return true;
    case CB_GETDROPPEDSTATE: result = c->dropped; return true;
    case CB_SETDROPPEDWIDTH: result = (LRESULT)wp; return true;
    case CB_SETITEMHEIGHT: result = 0; return true;
    case CB_GETITEMHEIGHT: result = QFontMetrics(c->font()).height() + 2; return true;
    case WM_GETDLGCODE: result = DLGC_WANTARROWS | DLGC_WANTCHARS; return true;
    case WM_SETFOCUS: Notify(wnd->m_hWnd, CBN_SETFOCUS); return false;
    case WM_KILLFOCUS: Notify(wnd->m_hWnd, CBN_KILLFOCUS); return false;
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}

QWidget* MakeCombo(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    HWND h = impl->hwnd;
    impl->classProc = ComboProc;
    // The low two style bits hold the kind of combo box and are compared as a value, since the
    // kinds are numbers and not separate flags.
    auto* c = new ComboWidget(h, (style & 3) != CBS_SIMPLE, parent);
    bool editable = (style & 3) != CBS_DROPDOWNLIST;
    c->setEditable(editable);
    // Otherwise Qt would add typed text to the list when Return is pressed.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, and also when the
    // same item is picked again. CBN_SELENDOK goes out before CBN_SELCHANGE.
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), [h] {
        Notify(h, CBN_SELENDOK);
        Notify(h, CBN_SELCHANGE);
    });
    if (editable)
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, [h] {
            Notify(h, CBN_EDITUPDATE);
            Notify(h, CBN_EDITCHANGE);
        });
    return c;
}

// ---- Progress bar ----

class ProgressWidget : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    int low = 0, high = 100, pos = 0, step = 10;
    // Shifts the range to start at 0: low 50, high 150 and pos 75 become a range of 0 to 100 with
    // value 25. The width is at least 1, because Qt shows a busy animation for a range of 0 to 0.
    void Show() {
        setRange(0, std::max(1, high - low));
        setValue(std::clamp(pos - low, 0, std::max(1, high - low)));
    }
};

bool ProgressProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* p = dynamic_cast<ProgressWidget*>(wnd->GetWidget());
    if (!p)
        return false;
    // std::clamp needs its bounds in order, and a caller may set a range with low above high.
    auto clampPos = [p](int v) { return std::clamp(v, std::min(p->low, p->high), std::max(p->low, p->high)); };
    switch (message) {
    case PBM_SETRANGE:
        // Answers the old range, which must be read before the new one is stored. The position is
        // then pulled into the new range.
        result = MAKELONG(p->low, p->high);
        p->low = (short)LOWORD(lp), p->high = (short)HIWORD(lp);
        p->pos = clampPos(p->pos);
        break;
    case PBM_SETRANGE32:
        result = MAKELONG(p->low, p->high);
        p->low = (int)(intptr_t)wp, p->high = (int)lp;
        p->pos = clampPos(p->pos);
        break;
    case PBM_GETRANGE:
        if (lp)
            *(PBRANGE*)lp = PBRANGE{p->low, p->high};
        result = wp ? p->low : p->high;
        return true;
    case PBM_SETPOS: result = p->pos; p->pos = clampPos((int)(intptr_t)wp); break;
    case PBM_DELTAPOS: result = p->pos; p->pos = clampPos(p->pos + (int)(intptr_t)wp); break;
    case PBM_SETSTEP: result = p->step; p->step = (int)(intptr_t)wp; return true;
    case PBM_STEPIT:
        result = p->pos;
        p->pos += p->step;
        // Past the end the bar starts over from the beginning.
        if (p->pos > p->high)
            p->pos = p->low + (p->pos - p->high);
        // Needed when one step is longer than the range. In 0 to 100, 95 + 10 wraps to 5; but 95 +
        // 250 wraps to 245, still past the end, and goes to 0.
        if (p->pos > p->high)
            p->pos = p->low;
        break;
    case PBM_GETPOS: result = p->pos; return true;
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        QPalette pal = p->palette();
        COLORREF c = (COLORREF)lp;
        pal.setColor(message == PBM_SETBARCOLOR ? QPalette::Highlight : QPalette::Base,
                     QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        p->setPalette(pal);
        result = 0;
        return true;
    }
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
    // Reached by the cases that break, which are those that changed the range or position. The
    // others return directly, since the drawn bar is the same.
    p->Show();
    return true;
}

QWidget* MakeProgress(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    impl->classProc = ProgressProc;
    auto* p = new ProgressWidget(parent);
    p->setTextVisible(false);
    p->setOrientation(style & PBS_VERTICAL ? Qt::Vertical : Qt::Horizontal);
    p->setFocusPolicy(Qt::NoFocus);
    p->Show();
    return p;
}

// ---- Scroll bar ----

class ScrollWidget : public QScrollBar {
public:
    ScrollWidget(HWND h, Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent), m_hwnd(h) {}
    HWND m_hwnd;
    bool windowBar = false;  // a window's own bar: it tells the window itself, with lParam 0
    // The values the program set, page included. The QScrollBar shows a range derived from them,
    // so messages read these and not Qt's minimum and maximum.
    int low = 0, high = 100, page = 0, pos = 0;
    void Show() {
        QSignalBlocker b(this);
        // The last position is the one where the final page is fully in view: a range of 0 to 99
        // with a page of 10 ends at 90. A page of 0 leaves the whole range usable.
        int top = page > 0 ? std::max(low, high - page + 1) : high;
        setRange(low, top);
        setPageStep(std::max(1, page));
        setValue(pos);
    }
    void Send(UINT code, int position) {
        CWnd* self = CWnd::FromHandle(m_hwnd);
        // A window's own bar reports to the window it belongs to, a scroll bar control to its
        // parent. lParam tells a handler which it is: 0 for a window's bar, the control's handle
        // otherwise.
        CWnd* target = windowBar ? self : self ? self->GetParent() : nullptr;
        if (target)
            ::SendMessage(target->m_hWnd, orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL,
                          MAKEWPARAM(code, (WORD)position), windowBar ? 0 : (LPARAM)m_hwnd);
    }
};

} // namespace

// Translates Qt's step, page and end actions to SB_ codes. For others, such as dragging, it
// returns false and leaves *code untouched, so a caller must handle SliderMove itself.
bool ScrollCodeOfAction(int action, UINT* code) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        *code = SB_LINEDOWN;
        return true;
    case QAbstractSlider::SliderSingleStepSub:
        *code = SB_LINEUP;
        return true;
    case QAbstractSlider::SliderPageStepAdd:
        *code = SB_PAGEDOWN;
        return true;
    case QAbstractSlider::SliderPageStepSub:
        *code = SB_PAGEUP;
        return true;
    case QAbstractSlider::SliderToMinimum:
        *code = SB_TOP;
        return true;
    case QAbstractSlider::SliderToMaximum:
        *code = SB_BOTTOM;
        return true;
    default:
        return false;
    }
}

namespace {
int ClampScroll(ScrollWidget* s, int v) {
    int top = s->page > 0 ? s->high - s->page + 1 : s->high;
    // The upper bound is raised to low when a page larger than the range would put it below,
    // because std::clamp is undefined for crossed bounds.
    return std::clamp(v, s->low, std::max(s->low, top));
}

bool ScrollProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* s = dynamic_cast<ScrollWidget*>(wnd->GetWidget());
    if (!s)
        return false;
    switch (message) {
    case SBM_SETPOS: result = s->pos; s->pos = ClampScroll(s, (int)(intptr_t)wp); break;
    case SBM_GETPOS: result = s->pos; return true;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        result = s->pos;
        // A maximum below the minimum is raised to it, so low <= high holds for the arithmetic
        // elsewhere.
        s->low = (int)(intptr_t)wp, s->high = std::max((int)lp, (int)(intptr_t)wp);
        s->pos = ClampScroll(s, s->pos);
        break;
    case SBM_GETRANGE:
        if (wp)
            *(int*)wp = s->low;
        if (lp)
            *(int*)lp = s->high;
        result = 0;
        return true;
    case SBM_ENABLE_ARROWS: s->setEnabled(wp != ESB_DISABLE_BOTH); result = TRUE; return true;
    case SBM_SETSCROLLINFO: {
        auto* si = (SCROLLINFO*)lp;
        // Range, page and position are taken in this order, because the page is limited by the
        // range and the position by both. With a range of 0 to 99 and a page of 200, the page
        // becomes 100 and 0 is the only position left.
        if (si->fMask & SIF_RANGE)
            s->low = si->nMin, s->high = std::max(si->nMax, si->nMin);
        if (si->fMask & SIF_PAGE)
            s->page = (int)std::min<UINT>(si->nPage, (UINT)(s->high - s->low + 1));
        if (si->fMask & SIF_POS)
            s->pos = si->nPos;
        s->pos = ClampScroll(s, s->pos);
        // Answers the position as it ended up after limiting, which may differ from the one asked
        // for.
        result = s->pos;
        break;
    }
    case SBM_GETSCROLLINFO: {
        auto* si = (SCROLLINFO*)lp;
        if (si->fMask & SIF_RANGE)
            si->nMin = s->low, si->nMax = s->high;
        if (si->fMask & SIF_PAGE)
            si->nPage = (UINT)s->page;
        if (si->fMask & SIF_POS)
            si->nPos = s->pos;
        if (si->fMask & SIF_TRACKPOS)
            si->nTrackPos = s->isSliderDown() ? s->sliderPosition() : s->pos;
        result = TRUE;
        return true;
    }
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
    s->Show();
    return true;
}

void ConnectScroll(ScrollWidget* s) {
    s->Show();
    // The owner moves the thumb: the bar only reports what the user did.
    QObject::connect(s, &QAbstractSlider::actionTriggered, [s](int action) {
        UINT code = 0;
        // While dragging, the owner is told where the thumb is, but pos does not change until the
        // owner sets it.
        if (action == QAbstractSlider::SliderMove)
            return s->Send(SB_THUMBTRACK, s->sliderPosition());
        if (!ScrollCodeOfAction(action, &code))
            return;
        // Qt has moved the slider position by the time this signal comes, but not yet the value.
        // Putting the position back cancels Qt's own step, and the owner decides how far a line or
        // page is and answers with a new position.
        s->setSliderPosition(s->pos);
        s->Send(code, s->pos);
        s->Send(SB_ENDSCROLL, 0);
    });
    QObject::connect(s, &QAbstractSlider::sliderReleased, [s] {
        int at = s->sliderPosition();
        s->Send(SB_THUMBPOSITION, at);
        s->Send(SB_ENDSCROLL, 0);
        // Moves the thumb to the position the owner has set in the meantime; if the owner did
        // nothing, it returns to where the drag began.
        s->Show();
    });
}

QWidget* MakeScroll(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    impl->classProc = ScrollProc;
    auto* s = new ScrollWidget(impl->hwnd, style & SBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
    ConnectScroll(s);
    return s;
}

// ---- Up-down ----

class UpDownWidget : public QWidget {
public:
    UpDownWidget(HWND h, DWORD style, QWidget* parent) : QWidget(parent), m_hwnd(h), m_style(style) {}
    HWND m_hwnd;
    DWORD m_style;
    int low = 100, high = 0, pos = 0;  // the original's default range runs backwards
    HWND buddy = nullptr;
    int base = 10;
    // 1 while the first half is held, -1 for the second, 0 for none. This serves the drawing alone
    // and is not the step's direction: a horizontal control's first half steps down.
    int pressed = 0;

    bool Horizontal() const { return m_style & UDS_HORZ; }
    // Writes pos into the buddy, as 0x1F for 31 in base 16. Without UDS_SETBUDDYINT, or when the
    // buddy window is gone, nothing happens.
    void UpdateBuddy() {
        if (!(m_style & UDS_SETBUDDYINT) || !IsWindow(buddy))
            return;
        char text[32];
        snprintf(text, sizeof text, base == 16 ? "0x%X" : "%d", pos);
        ::SetWindowText(buddy, text);
    }
    void ReadBuddy() {
        if (!(m_style & UDS_SETBUDDYINT) || !IsWindow(buddy))
            return;
        char text[64] = {};
        ::GetWindowText(buddy, text, sizeof text);
        char* end = nullptr;
        long v = strtol(text, &end, base == 16 ? 16 : 10);
        // Text that does not begin with a number leaves pos as it was; "12 mm" reads as 12.
        if (end != text)
            pos = (int)v;
    }
    void Step(int delta) {
        // The user may have typed in the buddy since the last step, so the step starts from what
        // is shown there.
        ReadBuddy();
        CWnd* self = CWnd::FromHandle(m_hwnd);
        if (!self)
            return;
        // Up means towards the maximum, whichever way the range runs.
        int dir = high >= low ? delta : -delta;
        NMUPDOWN nm{{}, pos, dir};
        // The parent can refuse the step by returning nonzero or change its size through iDelta,
        // which is why the sum below uses nm.iDelta and not dir.
        if (SendNotify(self, UDN_DELTAPOS, &nm.hdr))
            return;
        int lo = std::min(low, high), hi = std::max(low, high);
        // In a range of 0 to 10, a step up from 10 gives 11, which wraps to 0 with UDS_WRAP and
        // stays at 10 without it.
        int next = pos + nm.iDelta;
        if (next > hi)
            next = (m_style & UDS_WRAP) ? lo : hi;
        if (next < lo)
            next = (m_style & UDS_WRAP) ? hi : lo;
        pos = next;
        UpdateBuddy();
        if (CWnd* parent = self->GetParent()) {
            UINT msg = Horizontal() ? WM_HSCROLL : WM_VSCROLL;
            ::SendMessage(parent->m_hWnd, msg, MAKEWPARAM(SB_THUMBPOSITION, (WORD)pos), (LPARAM)m_hwnd);
            ::SendMessage(parent->m_hWnd, msg, MAKEWPARAM(SB_ENDSCROLL, (WORD)pos), (LPARAM)m_hwnd);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The second half takes the odd pixel: a width of 17 splits into 8 and 9.
        QRect a = Horizontal() ? QRect(0, 0, width() / 2, height()) : QRect(0, 0, width(), height() / 2);
        QRect b = Horizontal() ? QRect(width() / 2, 0, width() - width() / 2, height())
                               : QRect(0, height() / 2, width(), height() - height() / 2);
        for (int i = 0; i < 2; ++i) {
            QRect r = i ? b : a;
            QStyleOptionButton o;
            o.initFrom(this);
            o.rect = r;
            o.state |= (pressed == (i ? -1 : 1)) ? QStyle::State_Sunken : QStyle::State_Raised;
            style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p, this);
            QStyleOption arrow;
            arrow.initFrom(this);
            arrow.rect = r.adjusted(2, 2, -2, -2);
            QStyle::PrimitiveElement pe = Horizontal() ? (i ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft)
                                                       : (i ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp);
            style()->drawPrimitive(pe, &arrow, &p, this);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        bool first = Horizontal() ? e->position().x() < width() / 2 : e->position().y() < height() / 2;
        // The first half is "up" when vertical and "left" (down) when horizontal.
        pressed = first ? 1 : -1;
        update();
        Step(Horizontal() ? (first ? -1 : 1) : (first ? 1 : -1));
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        pressed = 0;
        update();
    }
};

bool UpDownProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* u = dynamic_cast<UpDownWidget*>(wnd->GetWidget());
    if (!u)
        return false;
    switch (message) {
    // The low word is the upper bound and the high word the lower one; UDM_SETRANGE32 instead
    // takes the lower bound in wParam and the upper in lParam.
    case UDM_SETRANGE: u->high = (short)LOWORD(lp), u->low = (short)HIWORD(lp); result = 0; return true;
    case UDM_SETRANGE32: u->low = (int)(intptr_t)wp, u->high = (int)lp; result = 0; return true;
    case UDM_GETRANGE: result = MAKELONG(u->high, u->low); return true;
    case UDM_GETRANGE32:
        if (wp)
            *(int*)wp = u->low;
        if (lp)
            *(int*)lp = u->high;
        result = 0;
        return true;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        result = u->pos;
        int v = message == UDM_SETPOS ? (short)LOWORD(lp) : (int)lp;
        // The bounds are put in order first, because the range may run backwards as the default
        // does.
        u->pos = std::clamp(v, std::min(u->low, u->high), std::max(u->low, u->high));
        u->UpdateBuddy();
        return true;
    }
    // Reads the buddy first, so the answer includes a number the user typed without touching the
    // arrows.
    case UDM_GETPOS: u->ReadBuddy(); result = MAKELONG(u->pos, 0); return true;
    case UDM_GETPOS32: u->ReadBuddy(); result = u->pos; return true;
    case UDM_SETBUDDY: {
        // Answers the former buddy, so it has to be read before the new one is stored.
        result = (LRESULT)u->buddy;
        u->buddy = (HWND)wp;
        CWnd* b = CWnd::FromHandle(u->buddy);
        if (b && (u->m_style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) {
            // The arrows sit on the buddy's edge, inside its former width.
            CRect r;
            b->GetWindowRect(&r);
            if (CWnd* parent = b->GetParent())
                parent->ScreenToClient(&r);
            int w = wnd->GetWidget()->width();
            // With arrows 16 wide and a buddy from 10 to 70, right alignment makes the buddy 60 -
            // 16 + 2 = 46 wide, ending at 56, and puts the arrows at 54 to 70. The overlap of 2
            // pixels hides the seam; left alignment mirrors this.
            if (u->m_style & UDS_ALIGNRIGHT) {
                b->MoveWindow(r.left, r.top, r.Width() - w + 2, r.Height());
                wnd->MoveWindow(r.right - w, r.top, w, r.Height());
            } else {
                b->MoveWindow(r.left + w - 2, r.top, r.Width() - w + 2, r.Height());
                wnd->MoveWindow(r.left, r.top, w, r.Height());
            }
        }
        u->UpdateBuddy();
        return true;
    }
    case UDM_GETBUDDY: result = (LRESULT)u->buddy; return true;
    // Answers the previous base; anything other than 16 counts as 10, and the buddy is rewritten
    // in the new base at once.
    case UDM_SETBASE: result = u->base; u->base = wp == 16 ? 16 : 10; u->UpdateBuddy(); return true;
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}

QWidget* MakeUpDown(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    impl->classProc = UpDownProc;
    auto* u = new UpDownWidget(impl->hwnd, style, parent);
    u->setFocusPolicy(Qt::NoFocus);
    if (style & UDS_AUTOBUDDY) {
        // The window before it in creation order becomes its buddy once it exists.
        HWND self = impl->hwnd;
        // Queued, so it runs from the event loop after this creation code has returned. Naming u
        // as the context drops the call if the widget is destroyed before then.
        QMetaObject::invokeMethod(u, [self] {
            CWnd* w = CWnd::FromHandle(self);
            if (CWnd* prev = w ? w->GetWindow(GW_HWNDPREV) : nullptr)
                w->SendMessage(UDM_SETBUDDY, (WPARAM)prev->m_hWnd, 0);
        }, Qt::QueuedConnection);
    }
    return u;
}

// ---- Track bar ----

class SliderWidget : public QSlider {
public:
    SliderWidget(HWND h, Qt::Orientation o, QWidget* parent) : QSlider(o, parent), m_hwnd(h) {}
    HWND m_hwnd;
    // Sends the slider position and not value(), because Qt updates the value only after
    // actionTriggered has been delivered. The message carries 16 bits of it.
    void Send(UINT code) {
        CWnd* self = CWnd::FromHandle(m_hwnd);
        CWnd* parent = self ? self->GetParent() : nullptr;
        if (parent)
            ::SendMessage(parent->m_hWnd, orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL,
                          MAKEWPARAM(code, (WORD)sliderPosition()), (LPARAM)m_hwnd);
    }
};

bool SliderProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* s = dynamic_cast<SliderWidget*>(wnd->GetWidget());
    if (!s)
        return false;
    // Keeps the slider's signals quiet while a message changes it, so a new range or position set
    // by the program is not reported back.
    QSignalBlocker block(s);
    switch (message) {
    case TBM_GETPOS: result = s->value(); return true;
    case TBM_SETPOS: s->setValue((int)lp); result = 0; return true;
    case TBM_SETRANGE: s->setRange((short)LOWORD(lp), (short)HIWORD(lp)); result = 0; return true;
    case TBM_SETRANGEMIN: s->setMinimum((int)lp); result = 0; return true;
    case TBM_SETRANGEMAX: s->setMaximum((int)lp); result = 0; return true;
    case TBM_GETRANGEMIN: result = s->minimum(); return true;
    case TBM_GETRANGEMAX: result = s->maximum(); return true;
    case TBM_SETTICFREQ: s->setTickInterval((int)wp); result = 0; return true;
    case TBM_SETPAGESIZE: result = s->pageStep(); s->setPageStep((int)lp); return true;
    case TBM_SETLINESIZE: result = s->singleStep(); s->setSingleStep((int)lp); return true;
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}

QWidget* MakeSlider(CWnd::Impl* impl, DWORD style, QWidget* parent) {
    impl->classProc = SliderProc;
    auto* s = new SliderWidget(impl->hwnd, style & TBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
    s->setRange(0, 100);
    s->setPageStep(20);
    s->setTickPosition(style & TBS_NOTICKS ? QSlider::NoTicks : style & TBS_BOTH ? QSlider::TicksBothSides : QSlider::TicksBelow);
    s->setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    // Unlike the scroll bar, the track bar lets Qt move the thumb itself; the parent is told where
    // it went and need not set it.
    QObject::connect(s, &QAbstractSlider::actionTriggered, [s](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: s->Send(TB_LINEDOWN); break;
        case QAbstractSlider::SliderSingleStepSub: s->Send(TB_LINEUP); break;
        case QAbstractSlider::SliderPageStepAdd: s->Send(TB_PAGEDOWN); break;
        case QAbstractSlider::SliderPageStepSub: s->Send(TB_PAGEUP); break;
        case QAbstractSlider::SliderToMinimum: s->Send(TB_TOP); break;
        case QAbstractSlider::SliderToMaximum: s->Send(TB_BOTTOM); break;
        case QAbstractSlider::SliderMove: s->Send(TB_THUMBTRACK); break;
        default: break;
        }
    });
    QObject::connect(s, &QAbstractSlider::sliderReleased, [s] {
        // The final position goes out first and TB_ENDTRACK closes the drag.
        s->Send(TB_THUMBPOSITION);
        s->Send(TB_ENDTRACK);
    });
    return s;
}

// ---- Tab control ----

// Tabs as high as the original's for the dialog font: its line and a small margin. The style's
// own margins make them taller than the room templates leave above a tab's page.
class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override { return Fit(QTabBar::tabSizeHint(index)); }
    QSize minimumTabSizeHint(int index) const override { return Fit(QTabBar::minimumTabSizeHint(index)); }

private:
    // Caps the height without raising it: a font 16 pixels high allows 19 at most, and the style's
    // width is kept.
    QSize Fit(QSize size) const {
        size.setHeight(std::min(size.height(), QFontMetrics(font()).height() + 3));
        return size;
    }
};

class TabWidget : public QWidget {
public:
    TabWidget(HWND h, QWidget* parent) : QWidget(parent), m_hwnd(h), bar(new TabBar(this)) {
        bar->setDrawBase(false);
        bar->setExpanding(false);
        bar->setFocusPolicy(Qt::NoFocus);
        // Lets eventFilter see the bar's mouse presses before QTabBar does.
        bar->installEventFilter(this);
    }
    HWND m_hwnd;
    QTabBar* bar;
    // One value for each tab, at the same index. Inserting and deleting must change the bar and
    // this list together, or the values belong to the wrong tabs.
    std::vector<LPARAM> params;
    QSize itemSize;

    // An empty bar has no useful size of its own, so the height is estimated from the font until
    // the first tab is there.
    int BarHeight() const { return bar->count() ? bar->sizeHint().height() : QFontMetrics(font()).height() + 8; }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Presses on the bar end here, because the filter returns true for them and QTabBar does
        // not switch by itself. The parent is asked with TCN_SELCHANGING, the tab is switched, and
        // TCN_SELCHANGE follows. A press on the current tab or beside the tabs changes nothing.
        if (o == bar && e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            int at = bar->tabAt(me->position().toPoint());
            if (at >= 0 && at != bar->currentIndex()) {
                CWnd* self = CWnd::FromHandle(m_hwnd);
                NMHDR nm{};
                // A nonzero answer from the parent keeps the present tab, for instance while its
                // page holds invalid input.
                if (self && SendNotify(self, TCN_SELCHANGING, &nm))
                    return true;
                QSignalBlocker b(bar);
                bar->setCurrentIndex(at);
                if ((self = CWnd::FromHandle(m_hwnd))) {
                    NMHDR done{};
                    SendNotify(self, TCN_SELCHANGE, &done);
                }
            }
            return true;
        }
        return QWidget::eventFilter(o, e);
    }

protected:
    void resizeEvent(QResizeEvent*) override { bar->setGeometry(0, 0, width(), BarHeight()); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The frame starts on the bar's last row, so tabs and page join without a gap, and its
        // lower line falls on the widget's last row.
        QRect r(0, BarHeight() - 1, width() - 1, height() - BarHeight());
        p.setPen(QColor(160, 160, 160));
        p.drawRect(r);
    }
};

bool TabProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* t = dynamic_cast<TabWidget*>(wnd->GetWidget());
    if (!t)
        return false;
    QTabBar* bar = t->bar;
    int count = bar->count();
    auto valid = [&](int i) { return i >= 0 && i < count; };
    QSignalBlocker block(bar);
    switch (message) {
    case TCM_GETITEMCOUNT: result = count; return true;
    case TCM_INSERTITEM: {
        auto* item = (TCITEM*)lp;
        // An index out of range is cut back instead of refused, so a large number appends.
        int at = std::clamp((int)(intptr_t)wp, 0, count);
        bar->insertTab(at, item && (item->mask & TCIF_TEXT) ? FromGbkText(item->pszText) : QString());
        t->params.insert(t->params.begin() + at, item && (item->mask & TCIF_PARAM) ? item->lParam : 0);
        if (count == 0)
            bar->setCurrentIndex(0);
        // The bar's height can change when the first tab arrives, since BarHeight then goes by the
        // bar and no longer by the estimate.
        bar->setGeometry(0, 0, t->width(), t->BarHeight());
        result = at;
        return true;
    }
    case TCM_DELETEITEM:
        if (!valid((int)wp)) {
            result = FALSE;
            return true;
        }
        bar->removeTab((int)wp);
        t->params.erase(t->params.begin() + (long)wp);
        result = TRUE;
        return true;
    case TCM_DELETEALLITEMS:
        // Removes the first tab until none is left, because the others move down by one each time.
        while (bar->count())
            bar->removeTab(0);
        t->params.clear();
        result = TRUE;
        return true;
    case TCM_GETITEM:
    case TCM_SETITEM: {
        auto* item = (TCITEM*)lp;
        if (!valid((int)wp) || !item) {
            result = FALSE;
            return true;
        }
        if (message == TCM_SETITEM) {
            if (item->mask & TCIF_TEXT)
                bar->setTabText((int)wp, FromGbkText(item->pszText));
            if (item->mask & TCIF_PARAM)
                t->params[(size_t)wp] = item->lParam;
        } else {
            if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
                std::string s = Gbk(bar->tabText((int)wp));
                // Leaves room for the NUL: a cchTextMax of 8 copies at most 7 bytes.
                size_t n = std::min(s.size(), (size_t)item->cchTextMax - 1);
                memcpy(item->pszText, s.data(), n);
                item->pszText[n] = 0;
            }
            if (item->mask & TCIF_PARAM)
                item->lParam = t->params[(size_t)wp];
        }
        result = TRUE;
        return true;
    }
    case TCM_GETCURSEL: result = count ? bar->currentIndex() : -1; return true;
    case TCM_GETCURFOCUS: result = count ? bar->currentIndex() : -1; return true;
    case TCM_SETCURSEL:
        // The answer is the tab that was current before the change, or -1 for an index out of
        // range. TCN_SELCHANGE is not sent, since that comes from the mouse path in eventFilter.
        result = count ? bar->currentIndex() : -1;
        if (valid((int)wp))
            bar->setCurrentIndex((int)wp);
        else
            result = -1;
        return true;
    case TCM_GETITEMRECT: {
        if (!valid((int)wp)) {
            result = FALSE;
            return true;
        }
        QRect r = bar->tabRect((int)wp).translated(bar->pos());
        *(RECT*)lp = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        result = TRUE;
        return true;
    }
    case TCM_ADJUSTRECT: {
        auto* r = (RECT*)lp;
        int top = t->BarHeight();
        // Nonzero wParam goes from a page's rectangle to the control's, zero the other way. With a
        // bar 19 high, a control of 0, 0, 200, 100 has the page 2, 21, 198, 98, and the reverse
        // gives the first rectangle back.
        if (wp) {
            r->left -= 2, r->right += 2, r->top -= top + 2, r->bottom += 2;
        } else {
            r->left += 2, r->right -= 2, r->top += top + 2, r->bottom -= 2;
        }
        result = 0;
        return true;
    }
    case TCM_SETITEMSIZE: {
        QSize old = t->itemSize;
        t->itemSize = QSize(LOWORD(lp), HIWORD(lp));
        result = MAKELONG(old.width(), old.height());
        return true;
    }
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}

QWidget* MakeTab(CWnd::Impl* impl, DWORD, QWidget* parent) {
    impl->classProc = TabProc;
    return new TabWidget(impl->hwnd, parent);
}
} // namespace

// A window's own scroll bar (WS_HSCROLL / WS_VSCROLL), kept by the window's state.
QScrollBar* MakeWindowScrollBar(HWND owner, bool vertical, QWidget* parent) {
    auto* s = new ScrollWidget(owner, vertical ? Qt::Vertical : Qt::Horizontal, parent);
    // From here on Send reports to the owner itself with lParam 0. The flag is set before the
    // signals are connected.
    s->windowBar = true;
    ConnectScroll(s);
    return s;
}

void SetWindowBarInfo(QScrollBar* bar, const SCROLLINFO& si) {
    auto* s = dynamic_cast<ScrollWidget*>(bar);
    if (!s)
        return;
    // Follows the same order and limits as SBM_SETSCROLLINFO, so that a window's own bar and a
    // scroll bar control behave alike; a change to one belongs in the other.
    if (si.fMask & SIF_RANGE)
        s->low = si.nMin, s->high = std::max(si.nMax, si.nMin);
    if (si.fMask & SIF_PAGE)
        s->page = (int)std::min<UINT>(si.nPage, (UINT)(s->high - s->low + 1));
    if (si.fMask & SIF_POS)
        s->pos = si.nPos;
    s->pos = ClampScroll(s, s->pos);
    s->Show();
}

void GetWindowBarInfo(QScrollBar* bar, SCROLLINFO& si) {
    auto* s = dynamic_cast<ScrollWidget*>(bar);
    if (!s)
        return;
    // Fills in the range, page and positions whatever fMask says; the caller picks out what it
    // asked for.
    si.nMin = s->low, si.nMax = s->high, si.nPage = (UINT)s->page, si.nPos = s->pos;
    si.nTrackPos = s->isSliderDown() ? s->sliderPosition() : s->pos;
}

// Text of widgets by kind.
QString WidgetText(const QWidget* w) {
    // StaticWidget has no Q_OBJECT macro, so it is found with dynamic_cast, while qobject_cast
    // serves for Qt's own classes.
    if (auto* s = dynamic_cast<const StaticWidget*>(w))
        return s->m_text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    // Restores the CR LF line ends that callers expect; SetWidgetText takes them out again.
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return QString();
}

void SetWidgetText(QWidget* w, const QString& text) {
    if (auto* s = dynamic_cast<StaticWidget*>(w)) {
        s->m_text = text;
        s->update();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        // setText leaves the caret at the end, which would scroll a long text to its tail; the
        // caret at 0 shows its beginning.
        e->setCursorPosition(0);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        QString plain = text;
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t->setPlainText(plain);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) {
            c->setEditText(text);
        } else {
            // A box without an edit field can show only text from its list. The match is exact and
            // respects case; if no item fits, the index is -1 and nothing is selected.
            int i = c->findText(text);
            QSignalBlocker b(c);
            c->setCurrentIndex(i);
        }
    }
}

QWidget* CreateListViewWidget(CWnd::Impl* impl, DWORD style, QWidget* parent);
QWidget* CreateTreeViewWidget(CWnd::Impl* impl, DWORD style, QWidget* parent);
QWidget* CreateCommonControlWidget(CWnd::Impl* impl, const CString& className, DWORD style, QWidget* parent);

// Class names are compared without regard to case. The list and tree views are built by functions
// of their own, and a name that matches nothing here is passed to CreateCommonControlWidget. A
// null impl gives no widget.
QWidget* CreateControlWidget(CWnd::Impl* impl, const CString& name, DWORD style, QWidget* parent) {
    if (!impl)
        return nullptr;
    if (NameIs(name, "Button"))
        return MakeButton(impl, style, parent);
    if (NameIs(name, "Static")) {
        impl->classProc = StaticProc;
        auto* s = new StaticWidget(impl->hwnd, parent);
        s->setFocusPolicy(Qt::NoFocus);
        // Without SS_NOTIFY the mouse goes to whatever lies under the static.
        s->setAttribute(Qt::WA_TransparentForMouseEvents, !(style & SS_NOTIFY));
        return s;
    }
    if (NameIs(name, "Edit"))
        return MakeEdit(impl, style, parent);
    if (NameIs(name, "ListBox"))
        return MakeList(impl, style, parent);
    if (NameIs(name, "ComboBox"))
        return MakeCombo(impl, style, parent);
    if (NameIs(name, "ScrollBar"))
        return MakeScroll(impl, style, parent);
    if (NameIs(name, "msctls_progress32"))
        return MakeProgress(impl, style, parent);
    if (NameIs(name, "msctls_updown32"))
        return MakeUpDown(impl, style, parent);
    if (NameIs(name, "msctls_trackbar32"))
        return MakeSlider(impl, style, parent);
    if (NameIs(name, "SysTabControl32"))
        return MakeTab(impl, style, parent);
    if (NameIs(name, "SysListView32"))
        return CreateListViewWidget(impl, style, parent);
    if (NameIs(name, "SysTreeView32"))
        return CreateTreeViewWidget(impl, style, parent);
    return CreateCommonControlWidget(impl, name, style, parent);
}

// ---- Control classes ----

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Button", caption, style, rect, parent, id);
}

// Handles a WM_DRAWITEM that is passed back to the button, so a derived class can draw itself in
// DrawItem. TRUE says the message is dealt with; other messages are left alone.
BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM)
        return FALSE;
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (result)
        *result = TRUE;
    return TRUE;
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Static", text, style, rect, parent, id);
}

BOOL CStatic::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM)
        return FALSE;
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (result)
        *result = TRUE;
    return TRUE;
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Edit", nullptr, style, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const {
    // Uses the pointers and not the message's result, which is limited to 16 bits for each end.
    DWORD s = 0, e = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, (WPARAM)&s, (LPARAM)&e);
    start = (int)s, end = (int)e;
}

int CEdit::GetLine(int line, LPTSTR buffer, int maxLength) const {
    // The buffer's first two bytes carry its size to EM_GETLINE, so it must hold at least those.
    if (!buffer || maxLength < 2)
        return 0;
    WORD size = (WORD)std::min(maxLength, 0xFFFF);
    memcpy(buffer, &size, sizeof size);
    // The return value is the number of bytes copied. No NUL is added, so the caller ends the text
    // itself.
    return (int)::SendMessage(m_hWnd, EM_GETLINE, (WPARAM)line, (LPARAM)buffer);
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ListBox", nullptr, style, rect, parent, id);
}

void CListBox::GetText(int index, CString& text) const {
    // The length is asked for first, because LB_GETTEXT writes without knowing the buffer's size.
    // A bad index answers LB_ERR, which is negative, and leaves the text empty.
    int n = GetTextLen(index);
    if (n < 0) {
        text.Empty();
        return;
    }
    std::string buf((size_t)n + 1, '\0');
    GetText(index, buf.data());
    text = CString(buf.data(), n);
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
    DWORD r = (DWORD)::SendMessage(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    // The high word is the outside flag and the low word the nearest item's index.
    outside = HIWORD(r);
    return LOWORD(r);
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ComboBox", nullptr, style, rect, parent, id);
}

void CComboBox::GetLBText(int index, CString& text) const {
    // Same two steps as CListBox::GetText: the length, then the text into a buffer with one byte
    // more for the NUL.
    int n = GetLBTextLen(index);
    if (n < 0) {
        text.Empty();
        return;
    }
    std::string buf((size_t)n + 1, '\0');
    GetLBText(index, buf.data());
    text = CString(buf.data(), n);
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_progress32", nullptr, style, rect, parent, id);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
    PBRANGE r{0, 0};
    ::SendMessage(m_hWnd, PBM_GETRANGE, 0, (LPARAM)&r);
    lower = r.iLow, upper = r.iHigh;
}

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ScrollBar", nullptr, style, rect, parent, id);
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) const {
    if (!info)
        return FALSE;
    // The mask argument replaces whatever the caller had put in fMask.
    info->fMask = mask;
    return (BOOL)::SendMessage(m_hWnd, SBM_GETSCROLLINFO, 0, (LPARAM)info);
}

int CScrollBar::GetScrollLimit() const {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    GetScrollInfo(&si, SIF_RANGE | SIF_PAGE);
    // The highest position that can be reached, by the same rule as in ScrollWidget::Show: a range
    // of 0 to 99 with a page of 10 gives 90, and without a page the maximum itself.
    return si.nPage > 0 ? std::max(si.nMin, si.nMax - (int)si.nPage + 1) : si.nMax;
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_updown32", nullptr, style, rect, parent, id);
}

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_trackbar32", nullptr, style, rect, parent, id);
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTabControl32", nullptr, style, rect, parent, id);
}

int CTabCtrl::InsertItem(int index, LPCTSTR text) {
    // The cast is needed because TCITEM serves for reading text too; inserting merely reads it.
    // TCIF_PARAM is not set, so the new tab's value is 0.
    TCITEM item{TCIF_TEXT, 0, 0, const_cast<LPSTR>(text), 0, -1, 0};
    return InsertItem(index, &item);
}

CSize CTabCtrl::SetItemSize(CSize size) {
    // The answer is the size from the previous call, width in the low word and height in the high
    // word.
    DWORD r = (DWORD)::SendMessage(m_hWnd, TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy));
    return CSize(LOWORD(r), HIWORD(r));
}
