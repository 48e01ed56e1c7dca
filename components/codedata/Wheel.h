#pragma once
#include <cstdint>
#include <vector>

// A wheel: tickets of k numbers drawn from v chosen numbers (0 .. v-1) such that every t of the
// v numbers lie together in at least one ticket (a (v,k,t) covering). Whenever t of the drawn
// numbers are among the chosen, some ticket matches at least t.
namespace Wheel {
// Empty when the parameters are outside 1 <= t <= k <= v <= 40 or too many tickets would be
// candidates. restarts: greedy runs with different tie-breaks; the smallest then shrinks by a
// local search of searchIterations steps per ticket dropped.
std::vector<std::vector<uint8_t>> Make(int v, int k, int t, int restarts = 16, uint32_t seed = 1,
                                       uint64_t searchIterations = 1000000);
// True when every t-subset of 0 .. v-1 lies in some ticket.
bool Covers(const std::vector<std::vector<uint8_t>>& tickets, int v, int t);
// The Schönheim lower bound on the size of any (v,k,t) covering.
uint64_t LowerBound(int v, int k, int t);
} // namespace Wheel
