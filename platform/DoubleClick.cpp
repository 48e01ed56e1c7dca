#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

namespace {
// A second click is a double click only near the first, as on the desktop the suite was made for.
// Qt forgets the first click when it sees the pointer move away, but a pointer that jumps between
// the two clicks (a fast hand, a tablet, synthetic input) leaves it a double click on another item,
// and the widget then gets no press: a click on the next row of a tree did not select it.
class DoubleClickRule : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* target, QEvent* event) override {
        // Only where the event enters the application, before it is handed to a widget.
        if (!qobject_cast<QWindow*>(target))
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            // The press of a second click (flagged) is not handed on; the double click follows it.
            auto* press = static_cast<QMouseEvent*>(event);
            if (!press->flags().testFlag(Qt::MouseEventCreatedDoubleClick))
                m_press = press->globalPosition();
            return false;
        }
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* click = static_cast<QMouseEvent*>(event);
        const QPointF at = click->globalPosition();
        const qreal reach = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        const bool apart = qAbs(at.x() - m_press.x()) > reach || qAbs(at.y() - m_press.y()) > reach;
        m_press = at;
        if (!apart)
            return false;
        QMouseEvent press(QEvent::MouseButtonPress, click->position(), click->scenePosition(), at, click->button(),
                          click->buttons(), click->modifiers(), click->pointingDevice());
        QCoreApplication::sendEvent(target, &press);
        return true;
    }

private:
    QPointF m_press{-1e9, -1e9};
};

void InstallDoubleClickRule() {
    QCoreApplication::instance()->installEventFilter(new DoubleClickRule(QCoreApplication::instance()));
}
Q_COREAPP_STARTUP_FUNCTION(InstallDoubleClickRule)
} // namespace
