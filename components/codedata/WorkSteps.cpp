/*
 * Turns counts of finished tickets into dialog steps and remembers a cancel until the next Begin.
 * Without a dialog, Reach simply lets the work continue.
 */
#include "components/codedata/WorkSteps.h"
#include <algorithm>
#include <atomic>
#include <climits>

namespace {
std::atomic<WorkProgressOpener> g_opener{nullptr};
} // namespace

void SetWorkProgressOpener(WorkProgressOpener opener) {
    g_opener = opener;
}

void WorkSteps::Begin(uint64_t tickets) {
    progress_.reset();
    next_ = 0;
    base_ = 0;
    cancelled_ = false;
    const WorkProgressOpener open = g_opener;
    if (tickets >= kShownFrom && open && host_)
        progress_ = open(host_, title_, text_, int(std::min<uint64_t>(tickets / kTicketsPerStep, INT_MAX)));
}

bool WorkSteps::Reach(uint64_t done) {
    if (!progress_ || cancelled_)
        return !cancelled_;
    // One call catches up on all steps due: a first Reach(25000) steps for 0, 10000 and 20000.
    for (done += base_; done >= next_; next_ += kTicketsPerStep)
        if (!progress_->StepIt()) {
            cancelled_ = true;
            return false;
        }
    return true;
}
