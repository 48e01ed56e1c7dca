#pragma once
#include "interfaces/ComponentKey.h"

namespace zovother {

// The module's key table, in the order keys are tried.
constexpr int kKeyCount = 9;
const ComponentKey& KeyAt(int index);

// The two exports' work: create an object of a table key; destroy and free an object of this module.
int CreateServiceObject(const ComponentKey* key, void** out);
int ReleaseServiceObject(void** object);

}  // namespace zovother
