/*
 * Keeps the states in a vector with current_ as cursor; Undo and Redo move it and return pointers
 * into the vector, which the next Push may invalidate.
 */
#include "components/codedata/CodeHistory.h"
#include <utility>

bool CodeHistory::Push(State&& s) {
    // A new step after an undo drops the states ahead.
    while (int(states_.size()) > current_ + 1) {
        bytes_ -= states_.back().numbers.size();
        states_.pop_back();
    }
    uint64_t size = s.numbers.size();
    if (size > kMaxBytes) {
        Clear();
        return false;
    }
    // The oldest states go first: a 17th push drops state 0, leaving 16 with current_ at 15.
    while (!states_.empty() && (int(states_.size()) >= kMaxStates || bytes_ + size > kMaxBytes)) {
        bytes_ -= states_.front().numbers.size();
        states_.erase(states_.begin());
    }
    states_.push_back(std::move(s));
    bytes_ += size;
    current_ = int(states_.size()) - 1;
    return true;
}

const CodeHistory::State* CodeHistory::Undo() {
    if (!CanUndo())
        return nullptr;
    return &states_[size_t(--current_)];
}

const CodeHistory::State* CodeHistory::Redo() {
    if (!CanRedo())
        return nullptr;
    return &states_[size_t(++current_)];
}
