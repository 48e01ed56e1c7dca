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
// IZovConWnd, IConPickWnd. The window interfaces are not served yet.
int FilterCreateInstance(const ComponentKey* key, void** out);
int FilterReleaseInstance(void** object);

// Message boxes of the module. type: FILTER_MB_OK or FILTER_MB_YESNO; answers FILTER_ID_*.
// Without a handler the text goes to the log and a question is answered No, which leaves
// everything as it was.
enum : unsigned {
    FILTER_MB_OK = 0x00,
    FILTER_MB_YESNO = 0x04,
    FILTER_MB_ICONQUESTION = 0x20,
    FILTER_MB_ICONINFORMATION = 0x40
};
enum : int { FILTER_ID_OK = 1, FILTER_ID_YES = 6, FILTER_ID_NO = 7 };
typedef int (*FilterMessageHandler)(const char* text, const char* caption, unsigned type);
void SetFilterMessageHandler(FilterMessageHandler handler);
int FilterMessageBox(const char* text, const char* caption, unsigned type);
