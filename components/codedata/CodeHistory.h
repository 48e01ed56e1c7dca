#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Undo states of a set: each holds the number bytes of every record. The history is bounded in
// states and in bytes; a state that cannot be kept clears it, so undo never skips a step.
class CodeHistory {
public:
    static constexpr int kMaxStates = 16;
    static constexpr uint64_t kMaxBytes = 256ull << 20;

    struct State {
        int mainCount = 0, extraCount = 0;
        std::vector<uint8_t> numbers; // count x (main + extra) bytes
    };

    // Stores s as the newest state after the current one; false when it could not be kept.
    bool Push(State&& s);
    const State* Undo();
    const State* Redo();
    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < int(states_.size()); }
    void Clear() {
        states_.clear();
        current_ = -1;
        bytes_ = 0;
    }

private:
    std::vector<State> states_;
    int current_ = -1;
    uint64_t bytes_ = 0;
};
