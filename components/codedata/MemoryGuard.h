#pragma once
#include <cstddef>
#include <cstdint>

// Large sets are checked against the memory the system can still give before they are taken:
// Linux overcommits, so an allocation that succeeds may still kill the process when touched.
namespace MemoryGuard {
// True when bytes more can be taken now.
bool CanTake(uint64_t bytes);
// Caps what CanTake allows (0 = no cap); lets tests provoke the refusal.
void SetLimit(uint64_t bytes);
// a * b, or UINT64_MAX when it overflows.
uint64_t Multiply(uint64_t a, uint64_t b);
} // namespace MemoryGuard
