#pragma once

class IZovMain;
class IConfig;
class IDrawData;
class IParse;
class IInput;
class IZovPubFunc;

// The module's host and the host services its windows use; refreshed by every Initialize of
// any tool object, so all windows of the module reach the same pointers.
struct CTriToolApp {
    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* drawData = nullptr;
    IParse* parse = nullptr;
    IInput* input = nullptr;
    IZovPubFunc* pubFunc = nullptr;

    void AttachHost(IZovMain* host);
};

CTriToolApp& TriToolApp();
