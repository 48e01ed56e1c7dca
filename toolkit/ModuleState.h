#pragma once

class IZovMain;

namespace toolkit {

// The host this module was bound to. Each module links its own copy of the toolkit, so each
// module keeps its own pointer; the module's host binding sets it, the skinned controls read it.
IZovMain* GetModuleHost();
void SetModuleHost(IZovMain* host);

} // namespace toolkit
