#pragma once

class IConfig;
class IDrawData;
class IZovMain;
class IZovPubFunc;

namespace zovother {

// The module's application object: the host and three of its services, cached for all code of
// the module by the Initialize of every interface that takes a host. Borrowed, never released;
// the last binding wins. IProgress, IZovPic and IDownload never read it.
class CServicesApp {
public:
    void BindHost(IZovMain* host);

    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* drawData = nullptr;
    IZovPubFunc* pubFunc = nullptr;
};

CServicesApp& ServicesApp();

}  // namespace zovother
