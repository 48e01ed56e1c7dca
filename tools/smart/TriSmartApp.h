#pragma once

class IZovMain;
class IConfig;
class IDrawData;
class IParse;
class IInput;
class IZovPubFunc;

// The module's host and the services its windows use, fetched when a window is initialised.
class CTriSmartApp {
public:
    void BindHost(IZovMain* host);
    // A component made through the host, or null.
    void* Create(const char* module, const char* iface);
    void Release(void* object);

    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* drawData = nullptr;
    IParse* parse = nullptr;
    IInput* input = nullptr;
    IZovPubFunc* pubFunc = nullptr;
};

CTriSmartApp& SmartApp();
