#pragma once
#include <cstdint>
#include <memory>

class IZovMain;

// The progress long work on tickets shows, as the reduce shows its own: from 100,000 tickets on a
// progress dialog with one step per 10,000 tickets, whose confirmed cancel stops the work.
class WorkProgress {
public:
    virtual ~WorkProgress() = default;
    // One step; false once the user has confirmed the cancel.
    virtual bool StepIt() = 0;
};
// Shows the progress of work of range steps through the host; null when none can be shown.
using WorkProgressOpener = std::unique_ptr<WorkProgress> (*)(IZovMain* host, const char* title,
                                                             const char* text, int range);
void SetWorkProgressOpener(WorkProgressOpener opener);

class WorkSteps {
public:
    static constexpr uint64_t kShownFrom = 100000, kTicketsPerStep = 10000;

    // host: where the progress dialog comes from (null: none is shown).
    WorkSteps(IZovMain* host, const char* title, const char* text)
        : host_(host), title_(title), text_(text) {}
    // The work goes over this many tickets (or units of work, one a ticket).
    void Begin(uint64_t tickets);
    // done tickets so far (of the current phase): a step at each multiple of kTicketsPerStep
    // reached (0 included); false once the user has cancelled.
    bool Reach(uint64_t done);
    // A phase of that many units is over: what Reach is told next counts from there.
    void EndPhase(uint64_t units) { base_ += units; }
    bool Cancelled() const { return cancelled_; }
    bool Shown() const { return progress_ != nullptr; }

private:
    IZovMain* host_;
    const char* title_;
    const char* text_;
    std::unique_ptr<WorkProgress> progress_;
    uint64_t next_ = 0, base_ = 0;
    bool cancelled_ = false;
};

// The module's opener: the shared services' progress dialog (IProgress), made through the host,
// on the GUI thread only.
std::unique_ptr<WorkProgress> OpenHostWorkProgress(IZovMain* host, const char* title, const char* text,
                                                   int range);
