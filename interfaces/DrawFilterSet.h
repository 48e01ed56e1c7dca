#pragma once
#include "platform/ObjectHandle.h"
#include <cstdint>

class IZovFilter;

// The condition set of the draw filter (setting 4016) is named there by a handle of the layer,
// never by its address: the data manager finds the set only while the command component that
// made it holds the handle open, so a value left by an earlier run or made up finds nothing.
inline constexpr const char* kDrawFilterSetKind = "IZovFilter.drawfilter";

inline IZovFilter* LookupDrawFilterSet(uint32_t handle) {
    return handle ? static_cast<IZovFilter*>(LookupObjectHandle(LPARAM(handle), kDrawFilterSetKind))
                  : nullptr;
}
