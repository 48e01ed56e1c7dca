/*
 * Sends mouse and key events and window messages straight to a window's widgets, and supplies
 * scripted answers where a person would deal with dialogs and prompts. DialogDriver finds a
 * control by id, works out the widget and point concerned, and sends the event synchronously, so
 * its handlers have run when the call returns. The guard classes install a hook and put the
 * previous one back when destroyed, so nested guards must end in reverse order. RealBoxAnswerer
 * instead polls for a real message box by a timer, which fires only while an event loop runs.
 */
#include "testing/DialogDriver.h"
#include "platform/CommandCheck.h"
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include "platform/Controls.h"
#include "platform/Gbk.h"
#include "platform/Input.h"


// Null without a window or for an id it lacks; SetText, Text and Click then do nothing, so a wrong
// id shows only in what the test checks afterwards.
CWnd* DialogDriver::Item(int id) const { return m_wnd ? m_wnd->GetDlgItem(id) : nullptr; }

void DialogDriver::SetText(int id, const char* gbk) {
    if (CWnd* c = Item(id))
        c->SetWindowText(gbk);
}

CString DialogDriver::Text(int id) const {
    CString s;
    if (CWnd* c = Item(id))
        c->GetWindowText(s);
    return s;
}

void DialogDriver::Click(int id) {
    if (CWnd* c = Item(id))
        c->SendMessage(BM_CLICK, 0, 0);
}

void DialogDriver::ClickAt(int id, int x, int y, bool right) {
    CWnd* c = id ? Item(id) : m_wnd;
    QWidget* w = c ? c->GetWidget() : nullptr;
    if (!w)
        return;
    // Client coordinates: a window that draws its own frame has its client area inside it.
    POINT at{x, y};
    // Goes by way of the screen because client and widget origins can differ: with the client area
    // starting at (4, 30) inside the widget, client point (10, 10) becomes widget point (14, 40).
    c->ClientToScreen(&at);
    const QPoint inWidget = w->mapFromGlobal(QPoint(at.x, at.y));
    x = inWidget.x(), y = inWidget.y();
    // Scroll areas take the mouse in their viewport.
    QWidget* target = w->childAt(x, y) ? w->childAt(x, y) : w;
    QPoint local = target->mapFrom(w, QPoint(x, y));
    QPoint global = target->mapToGlobal(local);
    Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
    QMouseEvent press(QEvent::MouseButtonPress, local, global, b, b, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    // Qt reports the buttons held after the event, so the release names its button but has none
    // held.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, b, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void DialogDriver::DragAt(int id, int fromX, int fromY, int toX, int toY) {
    CWnd* c = id ? Item(id) : m_wnd;
    QWidget* w = c ? c->GetWidget() : nullptr;
    if (!w)
        return;
    // The target is picked once, at the starting point, and gets every move and the release even
    // when the pointer leaves it, as Qt's own mouse grab does during a drag.
    QWidget* target = w->childAt(fromX, fromY) ? w->childAt(fromX, fromY) : w;
    auto send = [&](QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
        QPoint local = target->mapFrom(w, QPoint(x, y));
        QMouseEvent e(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress, fromX, fromY, Qt::LeftButton, Qt::LeftButton);
    const int steps = 8;
    // Multiplying before dividing keeps rounding from adding up, and step 8 lands exactly on the
    // end: from 0 to 5 the moves go to 0, 1, 1, 2, 3, 3, 4, 5.
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps, Qt::NoButton,
             Qt::LeftButton);
    send(QEvent::MouseButtonRelease, toX, toY, Qt::LeftButton, Qt::NoButton);
}

void DialogDriver::MouseOnFrame(Mouse what, int x, int y) {
    QWidget* w = m_wnd ? m_wnd->GetWidget() : nullptr;
    if (!w)
        return;
    // Indexed by the Mouse value, so the order here must stay that of the enum.
    static const QEvent::Type types[] = {QEvent::MouseMove, QEvent::MouseButtonPress,
                                         QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick};
    const QEvent::Type type = types[int(what)];
    const Qt::MouseButton button = what == Mouse::Move ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        what == Mouse::Press || what == Mouse::DoubleClick ? Qt::LeftButton : Qt::NoButton;
    CRect window;
    m_wnd->GetWindowRect(&window);
    // Window coordinates count from the outer corner, so the point is made global first; mapped
    // back, it may be negative where the frame lies outside the widget.
    const QPoint global(window.left + x, window.top + y);
    QMouseEvent e(type, w->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void DialogDriver::PressKey(UINT vk, int id, bool shift, bool ctrl) {
    // Id 0 takes the focused window; with no focus, or no control of that id, the key goes to the
    // driven window.
    CWnd* c = id ? Item(id) : CWnd::GetFocus();
    if (!c)
        c = m_wnd;
    QWidget* w = c ? c->GetWidget() : nullptr;
    if (!w)
        return;
    // Qt gives focus to the proxy, but sendEvent does not redirect, so the key has to be handed to
    // the proxy here.
    if (w->focusProxy())
        w = w->focusProxy();
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (shift)
        mods |= Qt::ShiftModifier;
    if (ctrl)
        mods |= Qt::ControlModifier;
    int key = QtKeyFromVk(vk);
    // Text widgets insert the event's text, not its key code, so both are filled in. With Ctrl a
    // letter becomes its control character: 'C' (0x43) & 0x1F gives 0x03; without Ctrl or Shift it
    // gives "c".
    QString text;
    if (vk == VK_RETURN)
        text = QStringLiteral("\r");
    else if (vk == VK_ESCAPE)
        text = QString(QChar(0x1B));
    else if (vk == VK_TAB)
        text = QStringLiteral("\t");
    else if (vk == VK_BACK)
        text = QStringLiteral("\b");
    else if (vk == VK_SPACE)
        text = QStringLiteral(" ");
    else if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        text = ctrl ? QString(QChar(vk & 0x1F)) : QString(QChar(shift ? vk : QChar(vk).toLower().unicode()));
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

void DialogDriver::Type(const char* gbk, int id) {
    CWnd* c = id ? Item(id) : CWnd::GetFocus();
    QWidget* w = c ? c->GetWidget() : nullptr;
    if (!w)
        return;
    for (QChar ch : GbkToQString(gbk ? gbk : "")) {
        // Only ASCII letters and digits get a key code ('a' gives that of 'A'); other characters,
        // Chinese ones included, travel as text with key 0.
        int key = ch.isLetterOrNumber() && ch.unicode() < 0x80 ? ch.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
}

bool DialogDriver::RunUntil(const std::function<bool()>& done, unsigned timeoutMs, std::source_location where) {
    return RunEventLoopUntil(done, timeoutMs, nullptr, where);
}

void DialogDriver::Pump() { QCoreApplication::processEvents(); }

void DialogDriver::OnNextModal(std::function<void(CDialog*)> script) {
    auto shared = std::make_shared<std::function<void(CDialog*)>>(std::move(script));
    SetDialogShownHook([shared](CDialog* dlg) {
        // Cleared before the script runs, so a dialog the script opens does not run it again, and
        // a hook the script sets for that dialog is not wiped out afterwards.
        SetDialogShownHook(nullptr);
        // Kept because the script may end the dialog: dlg is used again only after IsWindow has
        // accepted this handle.
        const HWND hwnd = dlg->m_hWnd;
        (*shared)(dlg);
        // A script stopped by a failed assertion leaves no dialog that nobody will end: the test
        // fails instead of waiting for good.
        if (::testing::Test::HasFatalFailure() && ::IsWindow(hwnd) && dlg->GetModalResult() == -1)
            dlg->EndDialog(IDABORT);
    });
}

void FailOnUnhandledCommands() {
    SetUnhandledCommandHook([](HWND hwnd, UINT id) {
        char name[64] = {};
        ::GetClassName(hwnd, name, sizeof name);
        // A non-fatal failure: it marks the test failed but lets the command's sender carry on.
        ADD_FAILURE() << "command " << id << " reached a window of class " << name << " and no window took it";
    });
}

UnhandledCommandsAllowed::UnhandledCommandsAllowed()
    : m_previous(SetUnhandledCommandHook([](HWND, UINT) {})) {}
UnhandledCommandsAllowed::~UnhandledCommandsAllowed() { SetUnhandledCommandHook(std::move(m_previous)); }

PromptAnswerer::PromptAnswerer() {
    // The hook holds this object's address, which is why it must be removed in the destructor and
    // the class cannot be copied.
    m_previous = SetUiPromptHook([this](const UiPrompt& p) {
        // Recorded before an answer is chosen, so fallback prompts are kept too: with one answer
        // queued, two prompts get that answer and then the fallback, and Shown() holds both.
        m_shown.push_back(p);
        if (m_answers.empty())
            return UiAnswer{m_fallback, {}, 0};
        UiAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
    });
}

PromptAnswerer::~PromptAnswerer() { SetUiPromptHook(std::move(m_previous)); }

void ClickWidget(QWidget* target) {
    const QPoint at = target->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

QMessageBox* ShownMessageBox() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow()); box && box->isVisible())
        return box;
    // Covers a box that is visible but has not become the active window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

struct RealBoxAnswerer::Impl {
    QTimer timer;
    // Turns null by itself when the box is destroyed, which is how Poll() learns that it has gone.
    QPointer<QMessageBox> box;
    QElapsedTimer sent;
};

RealBoxAnswerer::RealBoxAnswerer(const char* buttonText, int qtKey, unsigned timeoutMs)
    : m_button(buttonText ? buttonText : ""), m_key(qtKey), m_timeoutMs(timeoutMs), m_impl(new Impl) {
    m_impl->timer.setInterval(5);
    QObject::connect(&m_impl->timer, &QTimer::timeout, [this] { Poll(); });
    m_impl->timer.start();
}

RealBoxAnswerer::~RealBoxAnswerer() {
    // Destroys the timer and with it the connection, so Poll() is not called on a dead object.
    delete m_impl;
}

void RealBoxAnswerer::Poll() {
    if (m_closed)
        return;
    if (!m_impl->box) {
        // A null box means either none found yet or one already destroyed; the recorded text tells
        // the two apart.
        if (Seen()) { // it was answered and has gone
            m_closed = true;
            m_impl->timer.stop();
            return;
        }
        QMessageBox* box = ShownMessageBox();
        if (!box)
            return;
        // The box, its text and the clock are set before any input goes out: if handling the input
        // runs an event loop, a nested Poll() sees the box as taken and does not send again.
        m_impl->box = box;
        m_text = QStringToGbk(box->text()).c_str();
        m_impl->sent.start();
        if (m_key) {
            QKeyEvent press(QEvent::KeyPress, m_key, Qt::NoModifier,
                            m_key < 0x80 ? QString(QChar(m_key)).toLower() : QString());
            QCoreApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, m_key, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &release);
            return;
        }
        // The whole label must match, a mnemonic's ampersand included. With no match nothing is
        // clicked, and the timeout below ends the box.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == GbkToQString(m_button))
                ClickWidget(b);
        return;
    }
    // Closed() is left to a later poll that finds the box destroyed, so after a forced close both
    // GaveUp() and Closed() can be true.
    if (m_impl->sent.elapsed() >= qint64(m_timeoutMs)) {
        m_gaveUp = true;
        m_impl->box->reject();
    }
}
