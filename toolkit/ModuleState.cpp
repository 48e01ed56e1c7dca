#include "toolkit/ModuleState.h"

namespace toolkit {
namespace {
IZovMain* moduleHost = nullptr;
}

IZovMain* GetModuleHost() { return moduleHost; }
void SetModuleHost(IZovMain* host) { moduleHost = host; }

} // namespace toolkit
