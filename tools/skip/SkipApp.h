#pragma once
#include "platform/Types.h"
#include <cstdint>

class IZovMain;
class IConfig;
class IDrawData;
class IZovPubFunc;
class IInput;
class IParse;
class CWnd;

// The module's application object: the host and its services, refreshed on every window
// initialisation. Every window and engine of the module reaches the host through it.
class CSkipApp {
public:
    // Stores host, then fetches services 2, 1, 7, 50, 51 and 3 and the module-wide host copy.
    void AttachHost(IZovMain* host);

    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* drawData = nullptr;
    IZovPubFunc* pubFunc = nullptr;
    IInput* inputPad = nullptr;
    IParse* parser = nullptr;
    IParse* tailParser = nullptr;
};

CSkipApp& SkipApp();

namespace skip {
// A component made by key through the host; null when it cannot be made.
void* CreateComponent(const char* module, const char* iface);
void ReleaseComponent(void* object);
// Loads the numbers into both analysers.
void SetAnalysers(const uint8_t* numbers);
// Message box with the caption "提示信息" and the information icon.
void Inform(CWnd* owner, const char* text);
// The issue label that starts default file names ("" without the service).
const char* IssueLabel();
} // namespace skip
