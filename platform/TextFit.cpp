/*
 * Measures the room a control's text needs in the control's own font and widens controls that are
 * too narrow. KindOf sorts a control by window class and style bits, and TextFitWidth adds the
 * extra pixels that kind needs; zero means there is nothing to fit. FitToText applies the result
 * to one control regardless of its neighbours, while FitControlTexts goes through a dialog's
 * children and stops at whatever stands to the right. Statics that wrap are left out there and
 * measured by TextFitHeight instead.
 */
#include "platform/TextFit.h"
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/Gbk.h"
#include "platform/Gdi.h"
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <vector>

namespace {
enum class Kind { None, Static, Check, Push };

constexpr int kMarkWidth = 13 + 4; // the mark and the gap before the text
constexpr int kPushMargins = 2; // the face's edges either side
constexpr int kLineEditMargin = 2; // a line edit keeps this much free either side of its text

CString ClassOf(CWnd* control) {
    // Zeroed first, so a call that writes nothing yields an empty name, which KindOf treats as
    // None.
    char name[64] = {};
    ::GetClassName(control->GetSafeHwnd(), name, int(sizeof name));
    return name;
}

Kind KindOf(CWnd* control) {
    const CString cls = ClassOf(control);
    const DWORD style = control->GetStyle();
    if (cls.CompareNoCase("Static") == 0) {
        // The type is a number in the low bits, not a set of flags, so it is masked and compared
        // whole. Statics of other types, such as icons, are not measured.
        const UINT kind = style & SS_TYPEMASK;
        return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_SIMPLE ||
                       kind == SS_LEFTNOWORDWRAP
                   ? Kind::Static
                   : Kind::None;
    }
    if (cls.CompareNoCase("Button") != 0)
        return Kind::None;
    if (style & (BS_BITMAP | BS_ICON))
        return Kind::None;
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        // A push-like check box or radio button is drawn as a button face, so it needs the face's
        // margins and no room for a mark.
        return (style & BS_PUSHLIKE) ? Kind::Push : Kind::Check;
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return Kind::Push;
    default:
        return Kind::None; // group boxes, owner-drawn buttons
    }
}

QFont FontOf(CWnd* control) {
    CFont* font = control->GetFont();
    return font ? font->GetQFont() : QFont();
}

QString TextOf(CWnd* control) {
    CString text;
    control->GetWindowText(text);
    return StripPrefix(GbkToQString(text.str()));
}

// A static that shortens its text with an ellipsis where it does not fit.
bool Elides(CWnd* control) {
    return KindOf(control) == Kind::Static && (control->GetStyle() & SS_ELLIPSISMASK) != 0;
}

bool Wraps(CWnd* control) {
    if (KindOf(control) != Kind::Static)
        return false;
    const DWORD style = control->GetStyle();
    const UINT kind = style & SS_TYPEMASK;
    if (kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP || (style & (SS_CENTERIMAGE | SS_ELLIPSISMASK)))
        return false;
    CRect r;
    control->GetClientRect(&r);
    // Room for two lines is what makes a static count as wrapping: with a line height of 16, a
    // control 32 high wraps and one 31 high is a single line to be widened.
    return r.Height() >= 2 * QFontMetrics(FontOf(control)).height();
}

// Puts siblings and the dialog's client area in the same coordinates, so FitControlTexts can
// compare them. Without a parent the result stays in screen coordinates.
CRect RectInParent(CWnd* control) {
    CRect r;
    control->GetWindowRect(&r);
    if (CWnd* parent = control->GetParent())
        parent->ScreenToClient(&r);
    return r;
}
} // namespace

int TextFitWidth(CWnd* control) {
    if (!control || !control->GetSafeHwnd())
        return 0;
    const Kind kind = KindOf(control);
    if (kind == Kind::None)
        return 0;
    const QString text = TextOf(control);
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(FontOf(control));
    int widest = 0;
    // The widest line decides. Carriage returns are removed so that they add no width to lines
    // ending in CR LF.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('\r'))));
    if (Elides(control)) { // shortened by design: it needs no more than it has
        CRect r;
        control->GetClientRect(&r);
        // Capped at the present client width, so the callers that widen controls leave it as it
        // is.
        return std::min(widest + 1, int(r.Width()));
    }
    // A widest line of 80 pixels gives 80 + 17 = 97 for a check box, 82 for a push button and 81
    // for a static.
    switch (kind) {
    case Kind::Check: return widest + kMarkWidth;
    case Kind::Push: return widest + kPushMargins;
    default: return widest + 1;
    }
}

int TextFitHeight(CWnd* control) {
    if (!control || !control->GetSafeHwnd() || !Wraps(control))
        return 0;
    CRect r;
    control->GetClientRect(&r);
    const QFontMetrics metrics(FontOf(control));
    // The width is fixed and the height practically unlimited, so the rectangle grows to as many
    // lines as wrapping needs. A width of zero is raised to 1.
    return metrics.boundingRect(QRect(0, 0, std::max(1, int(r.Width())), 100000), Qt::TextWordWrap,
                                TextOf(control))
        .height();
}

int TextWidthIn(CWnd* control, const char* text) {
    if (!control || !control->GetSafeHwnd() || !text)
        return 0;
    return QFontMetrics(FontOf(control)).horizontalAdvance(GbkToQString(text));
}

int TextLineHeight(CWnd* control) {
    return control && control->GetSafeHwnd() ? QFontMetrics(FontOf(control)).height() : 0;
}

int ComboFitWidth(CWnd* combo, const char* text) {
    auto* box = combo && combo->GetSafeHwnd() ? qobject_cast<QComboBox*>(combo->GetWidget()) : nullptr;
    if (!box || !text)
        return 0;
    QStyleOptionComboBox option;
    option.initFrom(box);
    // initFrom fills in only the general widget state; the style also needs these combo settings
    // to place the edit field.
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    int margins = 1; // the caret after the last character
    if (QLineEdit* edit = box->lineEdit()) {
        const QMargins m = edit->textMargins();
        margins += 2 * kLineEditMargin + m.left() + m.right();
    }
    // Box width less field width is what the frame and arrow take. With a box of 120, a field of
    // 95 and a text of 60, a plain combo needs 25 + 1 + 60 = 86; an editable one without text
    // margins needs 4 more.
    return box->width() - field.width() + margins +
           QFontMetrics(box->font()).horizontalAdvance(GbkToQString(text));
}

void FitToText(CWnd* control) {
    const int need = TextFitWidth(control);
    CRect r;
    if (need <= 0)
        return;
    control->GetWindowRect(&r);
    // Only ever widens; position and height stay.
    if (need > r.Width())
        control->SetWindowPos(nullptr, 0, 0, need, r.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FitControlTexts(CWnd* dialog) {
    if (!dialog || !dialog->GetSafeHwnd())
        return;
    std::vector<CWnd*> children;
    for (CWnd* c = dialog->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT))
        children.push_back(c);
    CRect client;
    dialog->GetClientRect(&client);
    for (CWnd* c : children) {
        if (!(c->GetStyle() & WS_VISIBLE) || Wraps(c))
            continue;
        const int need = TextFitWidth(c);
        CRect r = RectInParent(c);
        if (need <= r.Width() || r.Height() <= 0)
            continue;
        // A right-aligned or centred text keeps its anchor: such a control is not moved.
        const DWORD style = c->GetStyle();
        if (KindOf(c) == Kind::Static && ((style & SS_TYPEMASK) == SS_RIGHT || (style & SS_TYPEMASK) == SS_CENTER))
            continue;
        // The furthest right edge allowed. It starts at the dialog's edge and each sibling in the
        // same row can only lower it.
        int limit = client.right;
        bool blocked = false;
        for (CWnd* other : children) {
            if (other == c || !(other->GetStyle() & WS_VISIBLE))
                continue;
            const CRect o = RectInParent(other);
            // Siblings wholly above or below do not restrict the width; merely touching edges do
            // not count as sharing a row.
            if (o.IsRectEmpty() || o.bottom <= r.top || o.top >= r.bottom)
                continue;
            if (o.left <= r.left && o.right >= r.right && o.top <= r.top && o.bottom >= r.bottom) {
                limit = std::min(limit, int(o.right) - 3); // a frame around it (a group box)
                continue;
            }
            if (o.left >= r.right)
                limit = std::min(limit, int(o.left) - 1);
            else if (o.right > r.left && o.left >= r.left)
                blocked = true; // already overlapping a neighbour: widening cannot help
        }
        // Takes what room there is, even if the text still does not fit: from left 10 with a need
        // of 90 and a neighbour at 80, the limit is 79 and the width 69. A result no wider than
        // now is dropped, so nothing shrinks.
        const int width = std::min(need, limit - int(r.left));
        if (blocked || width <= r.Width())
            continue;
        c->SetWindowPos(nullptr, 0, 0, width, r.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
