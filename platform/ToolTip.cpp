/*
 * Shows tips for registered areas of windows, either through Qt's shared tool tip or as a balloon
 * drawn here. AddTool records a Tool and installs the Tools object as event filter on the window's
 * widget. Mouse moves then pass through eventFilter to Moved, which starts a one-shot timer, and
 * its timeout goes through ShowPending to Show. Qt's own tip request is a second way into Show,
 * but is swallowed while that timer runs. The methods of CToolTipCtrl edit the tool list and
 * settings in Tools, where a tool is known by its window handle together with its id.
 */
#include "platform/ToolTip.h"
#include "platform/Gbk.h"
#include "platform/WndImpl.h"
#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// rect is in the client coordinates of hwnd and is ignored while wholeWindow is set. An empty text
// means that no tip is shown.
struct Tool {
    HWND hwnd;
    UINT_PTR id;
    CRect rect;
    bool wholeWindow;
    CString text;
};
// A balloon tip: a rounded box with a stem pointing at the spot the mouse rests on. Its shape is
// the window's mask, so it needs no compositing desktop.
class Balloon : public QWidget {
public:
    // Clicks and the pointer pass through: a balloon under the mouse must not take it from the tool.
    Balloon() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
        // Showing the balloon must not change the active window, since MayShow decides by it.
        setAttribute(Qt::WA_ShowWithoutActivating);
        m_autoPop.setSingleShot(true);
        QObject::connect(&m_autoPop, &QTimer::timeout, this, &QWidget::hide);
    }
    const QString& Text() const { return m_text; }
    void ShowAt(QPoint spot, const QString& text, int maxWidth, int autoPopMs) {
        m_text = text;
        setFont(QToolTip::font());
        const QFontMetrics fm(font());
        // Without a limit the text is measured in a width of 10000, so in practice it breaks only
        // at its own line breaks.
        const int wrap = maxWidth > 0 ? maxWidth : 10000;
        const QRect textRect = fm.boundingRect(QRect(0, 0, wrap, 10000), Qt::TextWordWrap, text);
        const QSize box(textRect.width() + 2 * kPad, textRect.height() + 2 * kPad);
        QScreen* screen = QGuiApplication::screenAt(spot);
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 100000, 100000);
        // Below the spot, stem up; above it, stem down, where there is no room below.
        m_stemDown = spot.y() + kStem + box.height() > area.bottom();
        // The point sits kStemAt to the right of the box's left edge unless the screen edge is
        // near. For spot (500, 300) and text of 100 x 20 the box is 116 x 36 and left is 482. The
        // inner max keeps the upper bound from falling below the lower one when the box is wider
        // than the screen, as std::clamp requires.
        const int left =
            std::clamp(spot.x() - kStemAt, area.left(), std::max(area.left(), area.right() - box.width()));
        const int top = m_stemDown ? spot.y() - kStem - box.height() : spot.y();
        // Keeps the stem clear of the rounded corners. With area.right() 1919, a box 116 wide and
        // the spot at x 1900, left is held at 1803; the stem would start at 97 and is moved back
        // to 94.
        m_stemX = std::clamp(spot.x() - left, kRadius + 2, box.width() - kRadius - kStemWidth - 2);
        setGeometry(left, top, box.width(), box.height() + kStem);
        // Must follow setGeometry and both stem members, because Shape() is built from all of
        // them.
        setMask(QRegion(Shape().toFillPolygon().toPolygon()));
        show();
        // A balloon already on screen may get new text at the same size, which would cause no
        // repaint by itself.
        update();
        // Starting a running timer restarts it, so each call gives the tip its full time.
        m_autoPop.start(autoPopMs);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(Shape(), palette().toolTipBase());
        p.setPen(QPen(palette().toolTipText().color(), 1));
        p.drawPath(Shape());
        p.setPen(palette().toolTipText().color());
        // Leaves out the padding and the strip of the stem. At a height of 48 with the stem up, 20
        // above and 8 below leave the 20 measured for the text.
        const QRect body =
            rect().adjusted(kPad, kPad + (m_stemDown ? 0 : kStem), -kPad, -kPad - (m_stemDown ? kStem : 0));
        p.drawText(body, Qt::TextWordWrap, m_text);
    }

private:
    static constexpr int kPad = 8, kStem = 12, kStemWidth = 14, kStemAt = 18, kRadius = 6;
    // Serves both the mask and the painting, so the two can't drift apart. The half-pixel offsets
    // centre the one-pixel outline on pixels.
    QPainterPath Shape() const {
        const QRectF box(0.5, (m_stemDown ? 0 : kStem) + 0.5, width() - 1.0, height() - kStem - 1.0);
        QPainterPath path;
        path.addRoundedRect(box, kRadius, kRadius);
        QPainterPath stem;
        const qreal x = m_stemX;
        // The base of the stem reaches one pixel into the box so that united() merges them into
        // one outline with no line between. One side is vertical at x, which puts the point right
        // at the spot.
        if (m_stemDown) {
            stem.moveTo(x, box.bottom() - 1);
            stem.lineTo(x, height() - 0.5);
            stem.lineTo(x + kStemWidth, box.bottom() - 1);
        } else {
            stem.moveTo(x, box.top() + 1);
            stem.lineTo(x, 0.5);
            stem.lineTo(x + kStemWidth, box.top() + 1);
        }
        stem.closeSubpath();
        return path.united(stem);
    }
    QString m_text;
    bool m_stemDown = false;
    int m_stemX = kStemAt;
    QTimer m_autoPop;
};
} // namespace

// The tools, and the filter that shows their tips: once the mouse has rested on a tool for the
// initial delay, while the tool's window or a window that owns it is active (always with
// TTS_ALWAYSTIP).
struct CToolTipCtrl::Tools : QObject {
    std::vector<Tool> tools;
    bool active = true;
    bool always = false;
    // Zero or less means no limit.
    int maxWidth = -1;
    bool balloon = false;
    int initialMs = 500, autoPopMs = 5000, reshowMs = 100;
    std::unique_ptr<Balloon> shown; // the balloon tip, made when first shown
    // The tool is remembered by handle and id, not by pointer, because a change to the vector
    // would leave a pointer stale. Null means that no tip is up.
    HWND showingWnd = nullptr;      // the tool whose tip is up
    UINT_PTR showingId = 0;
    QTimer hover; // the initial delay of the tool under the mouse
    HWND pendingWnd = nullptr;
    QPoint pendingAt;

    Tools() {
        hover.setSingleShot(true);
        hover.setTimerType(Qt::PreciseTimer); // never before the delay
        QObject::connect(&hover, &QTimer::timeout, this, [this] { ShowPending(); });
    }
    void HideTip() {
        hover.stop();
        // Qt has a single tool tip for the whole application, so hide it only if this object put
        // it up.
        if (showingWnd && !balloon)
            QToolTip::hideText();
        if (shown)
            shown->hide();
        showingWnd = nullptr;
    }
    bool Showing(const Tool* t) const { return t && t->hwnd == showingWnd && t->id == showingId; }
    // showingWnd alone is not enough: it stays set when a tip runs out of time by itself, so the
    // actual visibility is checked too.
    bool TipUp() const {
        return showingWnd && (balloon ? shown && shown->isVisible() : QToolTip::isVisible());
    }
    // The first match wins, so where areas overlap the tool added earlier is found. The pointer
    // holds only until the list changes.
    const Tool* Find(HWND hwnd, CPoint p) const {
        for (const Tool& t : tools)
            if (t.hwnd == hwnd && (t.wholeWindow || t.rect.PtInRect(p)))
                return &t;
        return nullptr;
    }
    bool HasTools(HWND hwnd) const {
        return std::any_of(tools.begin(), tools.end(), [hwnd](const Tool& t) { return t.hwnd == hwnd; });
    }
    // The desktop's rule: tips show for the active window and the windows it owns.
    bool MayShow(CWnd* wnd) const {
        if (always)
            return true;
        QWidget* activeWindow = QApplication::activeWindow();
        if (!activeWindow)
            return false;
        CWnd* top = wnd->GetTopLevelParent();
        // Climbs from the tool's top window through its owners until one is the active window. The
        // limit of 32 steps ends the walk if owners form a loop.
        for (int depth = 0; top && top->GetWidget() && depth < 32; ++depth) {
            if (top->GetWidget()->window() == activeWindow)
                return true;
            CWnd* owner = top->GetOwner();
            top = owner ? owner->GetTopLevelParent() : nullptr;
        }
        return false;
    }
    bool Show(CWnd* wnd, QPoint global) {
        const QPoint local = wnd->GetWidget()->mapFromGlobal(global);
        const Tool* t = Find(wnd->m_hWnd, CPoint(local.x(), local.y()));
        // A tool without text counts as no tool, and a tip still up from elsewhere is taken down.
        if (!t || t->text.IsEmpty()) {
            HideTip();
            return false;
        }
        // Leaves a tip that is already up in place, so its display time isn't restarted.
        if (Showing(t) && TipUp())
            return true;
        QString text = ToQString(t->text);
        showingWnd = t->hwnd;
        showingId = t->id;
        if (balloon) {
            if (!shown)
                shown = std::make_unique<Balloon>();
            shown->ShowAt(global, text.remove(QLatin1Char('\r')), maxWidth, autoPopMs);
            return true;
        }
        // The width is imposed by a rich text paragraph; pre-wrap keeps the text's own spaces and
        // line breaks, and escaping keeps a "<" from being read as markup. The text is filled in
        // last, so a "%1" inside it isn't taken for a placeholder.
        if (maxWidth > 0)
            text = QStringLiteral("<p style='white-space:pre-wrap; width:%1px'>%2</p>")
                       .arg(maxWidth)
                       .arg(text.toHtmlEscaped());
        QToolTip::showText(global, text, wnd->GetWidget(), QRect(), autoPopMs);
        return true;
    }
    void ShowPending() {
        CWnd* wnd = CWnd::FromHandle(pendingWnd);
        // Checked when the timer fires, as the window may have been hidden or lost activation
        // during the delay. Moved starts the timer without looking at active, so that is tested
        // here too.
        if (!active || !wnd || !wnd->GetWidget() || !wnd->GetWidget()->isVisible() || !MayShow(wnd))
            return;
        Show(wnd, pendingAt);
    }
    // A mouse move over a window with tools: a tip that is up stays while the mouse is on its
    // tool; otherwise the initial delay starts again (the shorter reshow delay right after a tip).
    void Moved(CWnd* wnd, QPoint global) {
        const QPoint local = wnd->GetWidget()->mapFromGlobal(global);
        const Tool* t = Find(wnd->m_hWnd, CPoint(local.x(), local.y()));
        // Read before HideTip below, which clears it; the choice of delay still needs the old
        // value.
        const bool wasUp = TipUp();
        if (wasUp && Showing(t))
            return;
        if (wasUp)
            HideTip();
        pendingWnd = wnd->m_hWnd;
        pendingAt = global;
        // Each move restarts the timer, so it fires only once the mouse rests. By default that
        // takes 500 ms, or 100 ms when a tip was just up.
        hover.start(wasUp ? reshowMs : initialMs);
    }
    bool eventFilter(QObject* obj, QEvent* ev) override {
        switch (ev->type()) {
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Hide:
        case QEvent::Wheel:
            // Also cancels a tip still waiting for its delay. The event itself goes on to the
            // widget.
            HideTip();
            return false;
        default:
            break;
        }
        if (ev->type() != QEvent::MouseMove && ev->type() != QEvent::ToolTip)
            return false;
        CWnd* wnd = CWnd::FromWidget(static_cast<QWidget*>(obj));
        // DelTool leaves the filter installed, so a window whose tools are all gone still arrives
        // here and is let through.
        if (!wnd || !HasTools(wnd->m_hWnd))
            return false;
        if (ev->type() == QEvent::MouseMove) {
            const auto* me = static_cast<QMouseEvent*>(ev);
            // Moves with a button held down, as in a drag, start no tip.
            if (me->buttons() == Qt::NoButton)
                Moved(wnd, me->globalPosition().toPoint());
            return false;
        }
        // The desktop's own tip request: the delay above decides, a request asked for shows now.
        if (hover.isActive() || !active)
            return true;
        Show(wnd, static_cast<QHelpEvent*>(ev)->globalPos());
        // Reports the request as handled even when no tool was found, so the widget shows no tip
        // of its own.
        return true;
    }
};

CToolTipCtrl::CToolTipCtrl() : m_tools(std::make_unique<Tools>()) {}
// Defined here because unique_ptr needs the complete Tools type to delete it.
CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    // Both flags are kept in Tools because the tips are shown from there.
    m_tools->balloon = style & TTS_BALLOON;
    m_tools->always = style & TTS_ALWAYSTIP;
    return CreateEx(WS_EX_TOOLWINDOW, "tooltips_class32", nullptr, WS_POPUP | style, CRect(0, 0, 0, 0), parent, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text, LPCRECT rect, UINT_PTR id) {
    if (!wnd || !wnd->GetWidget())
        return FALSE;
    // Adding a tool with the same window and id replaces the old one, so the pair stays unique in
    // the list.
    DelTool(wnd, id);
    // A null rect, or one with no width such as left 10 and right 10, makes the whole window the
    // tool. LPSTR_TEXTCALLBACK is a marker and not a string, so it must not be read; the text
    // stays empty until UpdateTipText sets one.
    Tool t{wnd->m_hWnd, id, rect ? CRect(rect) : CRect(), rect == nullptr || rect->right <= rect->left,
           text && text != LPSTR_TEXTCALLBACK ? CString(text) : CString()};
    m_tools->tools.push_back(t);
    // Qt keeps a filter only once per object, so several tools on one window don't handle an event
    // twice.
    wnd->GetWidget()->installEventFilter(m_tools.get());
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT, LPCRECT rect, UINT_PTR id) { return AddTool(wnd, "", rect, id); }

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR id) {
    HWND h = wnd ? wnd->m_hWnd : nullptr;
    // Takes down whatever tip is up or pending, even that of another tool.
    m_tools->HideTip();
    auto& v = m_tools->tools;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Tool& t) { return t.hwnd == h && t.id == id; }), v.end());
}

// A tip already up keeps its old text, since Show leaves it alone; the new text appears the next
// time. Null clears the text and so silences the tool.
void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR id) {
    for (Tool& t : m_tools->tools)
        if (wnd && t.hwnd == wnd->m_hWnd && t.id == id)
            t.text = text ? text : "";
}

void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR id, LPCRECT rect) {
    for (Tool& t : m_tools->tools)
        if (wnd && rect && t.hwnd == wnd->m_hWnd && t.id == id) {
            t.rect = CRect(rect);
            // Unlike in AddTool, an empty rect does not stand for the whole window here: the tool
            // then matches no point.
            t.wholeWindow = false;
        }
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR id) const {
    // Emptied first, so an unknown tool gives an empty string.
    text.Empty();
    for (const Tool& t : m_tools->tools)
        if (wnd && t.hwnd == wnd->m_hWnd && t.id == id)
            text = t.text;
}

int CToolTipCtrl::GetToolCount() const { return (int)m_tools->tools.size(); }
// Switching off keeps the tools and their texts, so tips work again after the next Activate(TRUE).
void CToolTipCtrl::Activate(BOOL activate) {
    m_tools->active = activate;
    if (!activate)
        m_tools->HideTip();
}
BOOL CToolTipCtrl::IsActive() const { return m_tools->active; }
// Returns the previous width, so a caller can restore it.
int CToolTipCtrl::SetMaxTipWidth(int width) { return std::exchange(m_tools->maxWidth, width); }
void CToolTipCtrl::SetDelayTime(UINT delayMs) {
    SetDelayTime(TTDT_AUTOMATIC, int(delayMs));
}
void CToolTipCtrl::SetDelayTime(DWORD which, int delayMs) {
    Tools& t = *m_tools;
    // A negative delay asks for the desktop's default; the automatic one sets all three.
    const int initial = delayMs < 0 ? 500 : delayMs;
    switch (which) {
    // Keeps the ratio of the defaults: 200 gives 200, 2000 and 40 ms, and a negative value gives
    // 500, 5000 and 100.
    case TTDT_AUTOMATIC:
        t.initialMs = initial;
        t.autoPopMs = initial * 10;
        t.reshowMs = initial / 5;
        break;
    case TTDT_INITIAL:
        t.initialMs = initial;
        break;
    case TTDT_AUTOPOP:
        // The default here is ten times the current initial delay, not a fixed 5000. It is worked
        // out once, so a later TTDT_INITIAL does not change it.
        t.autoPopMs = delayMs < 0 ? t.initialMs * 10 : delayMs;
        break;
    case TTDT_RESHOW:
        t.reshowMs = delayMs < 0 ? t.initialMs / 5 : delayMs;
        break;
    default:
        break;
    }
}
void CToolTipCtrl::SetTipBkColor(COLORREF) {}
void CToolTipCtrl::SetTipTextColor(COLORREF) {}
void CToolTipCtrl::Pop() {
    m_tools->HideTip();
}

// The balloon stays owned by Tools, so the caller must not delete it. Null when none is visible,
// which includes plain tips shown by Qt.
QWidget* CToolTipCtrl::ShownBalloon() const {
    return m_tools->shown && m_tools->shown->isVisible() ? m_tools->shown.get() : nullptr;
}

// A pure lookup in client coordinates: it shows nothing and finds tools without text or while tips
// are switched off.
BOOL CToolTipCtrl::HitTest(CWnd* wnd, CPoint point, TOOLINFO* info) const {
    const Tool* t = wnd ? m_tools->Find(wnd->m_hWnd, point) : nullptr;
    if (!t)
        return FALSE;
    if (info) {
        info->hwnd = t->hwnd;
        info->uId = t->id;
        info->rect = t->rect;
        // For such a tool rect may be empty or out of date, so look at this flag before using it.
        info->uFlags = t->wholeWindow ? TTF_IDISHWND : 0;
        if (info->lpszText)
            strcpy(info->lpszText, t->text);
    }
    return TRUE;
}
