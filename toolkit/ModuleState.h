#pragma once

class IZovMain;
class CWnd;

namespace toolkit {

// The host this module was bound to. Each module links its own copy of the toolkit, so each
// module keeps its own pointer; the module's host binding sets it, the skinned controls read it.
IZovMain* GetModuleHost();
void SetModuleHost(IZovMain* host);

// "替换(&R)" of the skinned multi-line edits: the public find-and-replace for edit (host service
// 7) through the module's host, with history; 0 while no host or service is there.
int ReplaceInEdit(CWnd* edit);
} // namespace toolkit
