// Preloaded into a Qt program: ends it (nothing torn down) once the first window it shows has been
// painted, so that the process's life is its start-up. Exit code 0, or 3 when that window is a
// message box (a start-up that failed and says so).
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!painted && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(target);
            if (widget && widget->window()->isVisible()) {
                painted = true;
                const int code = qobject_cast<QMessageBox*>(widget->window()) ? 3 : 0;
                // Once this paint and the flush that follows it are done.
                QTimer::singleShot(0, [code] { ::_exit(code); });
            }
        }
        return false;
    }
    bool painted = false;
};

void InstallProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }
Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

} // namespace
