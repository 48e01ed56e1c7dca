#pragma once
#include "components/codedata/CodeSet.h"
#include <cstdint>
#include <string>
#include <vector>

// The computation behind the prize check: hits of each ticket against one draw and the tickets
// per hit class.
namespace PrizeCheck {
struct Hits {
    int main = 0;  // digits: equal positions; balls and cards: main numbers in common
    int extra = 0; // extra numbers in common (digits: equal positions)
    int group = 0; // three digits: digits in common in any order, counted with repetition
};

struct HitClass {
    int main = 0, extra = 0;
    int tickets = 0;
    std::string label; // "中%d+%d", or "中%d" without extra numbers
};

// draw: drawMain main numbers, then drawExtra extra numbers.
Hits Check(const CodeSet& tickets, size_t index, const uint8_t* draw, int drawMain, int drawExtra);
// Every class that occurs, the best first (more main hits, then more extra hits).
std::vector<HitClass> Summarize(const CodeSet& tickets, const uint8_t* draw, int drawMain, int drawExtra);
} // namespace PrizeCheck
