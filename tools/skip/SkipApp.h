#pragma once
#include "platform/Types.h"
#include <cstddef>
#include <cstdint>
#include <vector>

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
// Files by the suite's paths (GBK, '\\' separators, mapped by the layer): the whole file, false
// when it cannot be read; up to size bytes from its start, the count read or -1; the bytes written
// over the file atomically, false on failure.
bool ReadWholeFile(const char* path, std::vector<char>* bytes);
long ReadFilePrefix(const char* path, void* data, size_t size);
bool WriteWholeFile(const char* path, const void* data, size_t size);
} // namespace skip
