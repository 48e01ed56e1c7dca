#include "toolkit/condition/BlockFile.h"

namespace {
// The layer's file handles are not available yet: without operations Load and Save fail.
const ConditionFileOps* g_ops = nullptr;
}  // namespace

const ConditionFileOps* GetConditionFileOps() { return g_ops; }
void SetConditionFileOps(const ConditionFileOps* ops) { g_ops = ops; }
