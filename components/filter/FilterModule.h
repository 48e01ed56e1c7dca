#pragma once
#include "interfaces/ComponentKey.h"

class IZovMain;
class IConfig;
class IDrawData;

// The module's application object: the host and the services its components share.
// CacheHostServices refreshes all of it on every Initialize of any component of the module.
struct FilterApp {
    IZovMain* host = nullptr;
    void* picking = nullptr;       // service 6, null while the picking shell does not run
    IConfig* config = nullptr;     // service 1
    IDrawData* drawData = nullptr; // service 2
    void* input = nullptr;         // service 3
    void* pubFunc = nullptr;       // service 7
};
FilterApp& TheFilterApp();
void CacheHostServices(IZovMain* host);

// The two exports, tested against the key table in order: IZovFilter, IValidate, IConHis,
// IZovConWnd, IConPickWnd.
int FilterCreateInstance(const ComponentKey* key, void** out);
int FilterReleaseInstance(void** object);

// A message box of the module, owned by the main window of the calling thread.
int FilterMessageBox(const char* text, const char* caption, unsigned type);
