#include "toolkit/ModuleState.h"

namespace toolkit {
namespace {
IZovMain* moduleHost = nullptr;
}

IZovMain* GetModuleHost() { return moduleHost; }
void SetModuleHost(IZovMain* host) { moduleHost = host; }

} // namespace toolkit

namespace toolkit {
namespace {
ReplaceInEditHandler replaceHandler = nullptr;
}
void SetReplaceInEditHandler(ReplaceInEditHandler handler) { replaceHandler = handler; }
int ReplaceInEdit(CWnd* edit) {
    IZovMain* host = GetModuleHost();
    return host && replaceHandler ? replaceHandler(host, edit) : 0;
}
} // namespace toolkit
