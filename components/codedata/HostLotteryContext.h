#pragma once
#include "components/codedata/LotteryContext.h"

class IZovMain;

// The open lottery as the host's draw data (service 2) and configuration (service 1) give it.
class HostLotteryContext : public ILotteryContext {
public:
    // host null: the module-wide host of the last Initialize of any set.
    explicit HostLotteryContext(IZovMain* host = nullptr) : host_(host) {}
    void SetHost(IZovMain* host) { host_ = host; }

    bool GetFormat(LotteryFormat* out) override;
    bool IsPlayTypeSet() override;
    int GetCodeType() override;
    int GetCodeTypeCount() override;
    bool GetCodeFormat(uint32_t family, int configId, CodeFormatText* out) override;
    IZovMain* GetHost() override { return Host(); }

    // Remembered by every Initialize, for sets made without one.
    static void SetModuleHost(IZovMain* host);
    static IZovMain* ModuleHost();

private:
    IZovMain* host_;
    IZovMain* Host() const;
};
