/*
 * Shows the host's progress component as a WorkProgress. The open function creates the component
 * and sets its title, text and range; the returned object then owns that instance, steps it, and
 * closes and releases it when destroyed, so the host must outlive it.
 */
#include "components/codedata/WorkSteps.h"
#include "interfaces/IProgress.h"
#include "interfaces/IZovMain.h"
#include <QCoreApplication>
#include <QThread>

namespace {
class HostWorkProgress final : public WorkProgress {
public:
    HostWorkProgress(IZovMain* host, IProgress* progress) : host_(host), progress_(progress) {}
    ~HostWorkProgress() override {
        progress_->Close();
        // ReleaseInstance takes the address of a void*, so the typed pointer is copied first. The
        // dialog is closed before the release, after which progress_ is not used.
        void* object = progress_;
        host_->ReleaseInstance(&object);
    }
    bool StepIt() override { return progress_->StepIt() != 0; }

private:
    IZovMain* host_;
    IProgress* progress_;
};
} // namespace

std::unique_ptr<WorkProgress> OpenHostWorkProgress(IZovMain* host, const char* title, const char* text,
                                                   int range) {
    // Windows live on the GUI thread; work elsewhere goes on without a dialog.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!host || !app || QThread::currentThread() != app->thread())
        return nullptr;
    void* object = nullptr;
    const ComponentKey key = ProgressComponentKey();
    if (host->CreateInstance(&key, &object) != 1 || !object)
        return nullptr;
    auto* progress = static_cast<IProgress*>(object);
    progress->Create(title, 1);
    progress->SetText(text);
    progress->SetRange(range);
    return std::make_unique<HostWorkProgress>(host, progress);
}
