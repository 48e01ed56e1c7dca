/*
 * Measures what a window costs at rest, from two sources: an event filter on the application
 * counts paints, and Run compares the processor time before and after a stretch of event loop.
 * Paints count for the watch's whole life, also outside Run, and repeated runs add up.
 */
#include "testing/IdleWatch.h"
#include "platform/Wnd.h"
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <typeinfo>

namespace {
// Covers all threads of the process; time spent asleep doesn't count.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
} // namespace

struct IdleWatch::Filter : QObject {
    Filter(IdleWatch* owner, QWidget* root) : owner(owner), root(root) {}
    bool eventFilter(QObject* obj, QEvent* ev) override {
        // root turns null when the widget is destroyed, which ends the counting.
        if (ev->type() != QEvent::Paint || !root)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || (w != root && !root->isAncestorOf(w)))
            return false;
        ++owner->m_paints;
        std::string name = w->metaObject()->className();
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (CWnd* c = CWnd::FromWidget(p)) {
                name = std::string(typeid(*c).name()) + "/" + name;
                break;
            }
        ++owner->m_byClass[name];
        // Letting the event pass keeps the painting itself undisturbed.
        return false;
    }
    IdleWatch* owner;
    QPointer<QWidget> root;
};

IdleWatch::IdleWatch(QWidget* root) : m_filter(new Filter(this, root)) {
    // Needs a living application object, as does the destructor.
    qApp->installEventFilter(m_filter);
}

IdleWatch::~IdleWatch() {
    qApp->removeEventFilter(m_filter);
    delete m_filter;
}

void IdleWatch::Run(int ms) {
    const double before = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    m_cpuSeconds += ProcessCpuSeconds() - before;
}

std::string IdleWatch::Report() const {
    std::string out;
    for (const auto& [name, n] : m_byClass)
        out += name + " " + std::to_string(n) + "; ";
    return out;
}
