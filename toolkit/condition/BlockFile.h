#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/Types.h"

// The file calls condition blocks need, on the HANDLE passed to ICondition::Load and Save.
// Each answers false (or -1) on failure, a short read included.
bool BlockRead(HANDLE file, void* buffer, size_t size);
bool BlockWrite(HANDLE file, const void* buffer, size_t size);
int64_t BlockTell(HANDLE file);
bool BlockSeek(HANDLE file, int64_t position);
int64_t BlockSize(HANDLE file);
