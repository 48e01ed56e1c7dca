/*
 * Provides a command component that keeps a text log of calls made on it and can switch the host
 * to the next lottery. The create export hands out the object, and Initialize stores the host and
 * lottery buffer that "SelectLottery" later uses unchecked, so it must run first. The release
 * export destroys the object.
 */
#include "host/tests/modules/TestCommand.h"

#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IZovMain.h"

#include <cstdio>
#include <string>

namespace {

class CTestCommand : public ITestCommand {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ZovCmdKey(); }
    int Initialize(IZovMain* host, LotteryInfo* buffer) override {
        host_ = host;
        buffer_ = buffer;
        char line[64];
        // The id is logged as eight hex digits; a null buffer gives "Initialize 00000000".
        std::snprintf(line, sizeof line, "Initialize %08X", buffer ? unsigned(buffer->lotteryId) : 0u);
        Note(line);
        if (!host->GetInterface(HOST_SVC_CONFIG) || !host->GetInterface(HOST_SVC_DATAMAN))
            Note("services missing");
        return 1;
    }
    void ApplyAnalysisSettings() override { Note("ApplyAnalysisSettings"); }
    int FillCommandList(CListCtrl*) override { return 0; }
    int RunListItem(CListCtrl*, int) override { return 0; }
    intptr_t RunCommand(const char* name, intptr_t) override {
        Note(std::string("RunCommand ") + name);
        if (std::string(name) != "SelectLottery")
            return 0;
        auto* config = static_cast<IConfig*>(host_->GetInterface(HOST_SVC_CONFIG));
        auto* dataMan = static_cast<IDataMan*>(host_->GetInterface(HOST_SVC_DATAMAN));
        // Wraps at the end: with 3 lotteries, index 2 gives (2 + 1) % 3 = 0.
        const int index = (config->GetCurrentLottery() + 1) % config->GetLotteryCount();
        // Filled before the change begins, so a failure returns with no BeginLotteryChange left
        // open; OpenLottery then reads the new id from this buffer.
        if (!config->GetLotteryInfo(buffer_, index, 0))
            return 0;
        host_->BeginLotteryChange();
        int status = 0;
        dataMan->OpenLottery(int(buffer_->lotteryId), &status);
        config->SetCurrentLottery(index);
        host_->EndLotteryChange();
        return 1;
    }
    int HotKey(UINT vk, LPARAM) override {
        Note("HotKey " + std::to_string(vk));
        // 0x71 is F2, logged in decimal as "HotKey 113"; other keys are logged too but return 0.
        return vk == 0x71 ? 1 : 0;
    }
    int IsEnabled(int) override { return 1; }
    // The pointer holds only until the next logged call, which may reallocate the string.
    const char* Calls() override { return calls_.c_str(); }
    virtual ~CTestCommand() = default;

private:
    void Note(const std::string& line) { calls_ += line + "\n"; }
    IZovMain* host_ = nullptr;
    LotteryInfo* buffer_ = nullptr;
    std::string calls_;
};

} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    if (!key || !out || *key != ZovCmdKey())
        return 0;
    *out = static_cast<IZovCmd*>(new CTestCommand);
    return 1;
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    if (!object || !*object)
        return 0;
    // Casts back through IZovCmd, the type the pointer had when it was stored as void*.
    delete static_cast<CTestCommand*>(static_cast<IZovCmd*>(*object));
    *object = nullptr;
    return 1;
}
