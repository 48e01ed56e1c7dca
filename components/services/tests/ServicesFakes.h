#pragma once
#include "interfaces/HostServices.h"
#include "interfaces/Lottery.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"
#include "toolkit/controls/Skin.h"
#include <cstdlib>
#include <string>

// The host and the two services the module reads: draw data of a few draws and a
// configuration that only answers folders.
namespace servicesfake {

class FakeDrawData : public doubles::DrawDataDouble {
public:
    FakeDrawData() {
        m_name = "福彩3D";
        m_issueFormat = 7u << 16;
    }
};

// The configuration and Temp folders read as empty until a test sets them.
class FakeConfig : public doubles::ConfigDouble {
public:
    FakeConfig() {
        m_paths[CFG_PATH_CONFIG];
        m_paths[CFG_PATH_TEMP];
    }
    std::string& ConfigFolder() { return m_paths[CFG_PATH_CONFIG]; }
    std::string& TempFolder() { return m_paths[CFG_PATH_TEMP]; }
};

class FakeHost : public doubles::HostDouble {
public:
    FakeHost() {
        Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&m_config));
        Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&m_drawData));
        Serve(HOST_SVC_PUBFUNC, nullptr);
    }
    void SetPubFunc(void* pubFunc) { Serve(HOST_SVC_PUBFUNC, pubFunc); }

    FakeConfig m_config;
    FakeDrawData m_drawData;
};

// The suite's skin pictures (SUITE_DIR/Skin) while it lives; the default folder again after.
struct SuiteSkin {
    SuiteSkin() {
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin/").c_str());
    }
    ~SuiteSkin() { skin::SetSkinFolder(nullptr); }
    SuiteSkin(const SuiteSkin&) = delete;
    SuiteSkin& operator=(const SuiteSkin&) = delete;
};

}  // namespace servicesfake
