#pragma once
#include "components/codedata/CodeSet.h"
#include "components/codedata/WorkSteps.h"
#include <cstdint>
#include <vector>

// The three ways the number-making window fills a set; each appends tickets of the set's
// format and returns how many, -1 when they would not fit, or kCancelled when the user stopped
// the work through steps (the set then stays as it was).
namespace MakeCode {
constexpr int kCancelled = -2;
// count tickets drawn at random; unique: no ticket twice, none that the set already holds (count
// is then cut to the tickets there are).
int RandomPicks(CodeSet& set, int count, bool unique, bool reseed, WorkSteps* steps = nullptr);
// Every ticket holding all bankers whose other numbers come from drags.
int Bankers(CodeSet& set, const std::vector<uint8_t>& bankers, const std::vector<uint8_t>& drags,
            WorkSteps* steps = nullptr);
// The wheel of numbers: whenever t drawn numbers are among them, some ticket holds those t.
int WheelTickets(CodeSet& set, const std::vector<uint8_t>& numbers, int t,
                 uint64_t searchIterations = 1000000);
} // namespace MakeCode
