#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/Types.h"

// The file operations condition blocks need, on the HANDLE the caller passes to
// ICondition::Load and Save. Each answers false (or -1) on failure.
struct ConditionFileOps {
    bool (*read)(HANDLE file, void* buffer, size_t size);
    bool (*write)(HANDLE file, const void* buffer, size_t size);
    int64_t (*tell)(HANDLE file);
    bool (*seek)(HANDLE file, int64_t position);
    int64_t (*size)(HANDLE file);
};

const ConditionFileOps* GetConditionFileOps();
// Replaces the operations (tests use an in-memory file); null restores the default.
void SetConditionFileOps(const ConditionFileOps* ops);
