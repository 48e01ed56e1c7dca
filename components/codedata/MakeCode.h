#pragma once
#include "components/codedata/CodeSet.h"
#include <cstdint>
#include <vector>

// The three ways the number-making window fills a set; each appends tickets of the set's
// format and returns how many, or -1 when they would not fit (the set then stays as it was).
namespace MakeCode {
// count tickets drawn at random; unique: no ticket twice, none that the set already holds.
int RandomPicks(CodeSet& set, int count, bool unique, bool reseed);
// Every ticket holding all bankers whose other numbers come from drags.
int Bankers(CodeSet& set, const std::vector<uint8_t>& bankers, const std::vector<uint8_t>& drags);
// The wheel of numbers: whenever t drawn numbers are among them, some ticket holds those t.
int WheelTickets(CodeSet& set, const std::vector<uint8_t>& numbers, int t,
                 uint64_t searchIterations = 1000000);
} // namespace MakeCode
