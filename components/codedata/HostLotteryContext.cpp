/*
 * Answers a set's questions about the open lottery by asking the host's services afresh on each
 * call; only the host pointer is kept. Each query finds the host through Host(), fetches the draw
 * data or configuration interface from it, and reports false or 0 when one is missing. Output
 * structures are filled only on success.
 */
#include "components/codedata/HostLotteryContext.h"
#include "interfaces/ConfigRecords.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include <atomic>
#include <cstring>

namespace {
// Shared by the contexts that have no host of their own; atomic, so it can be set and read from
// different threads.
std::atomic<IZovMain*> g_moduleHost{nullptr};

IDrawData* DrawData(IZovMain* host) {
    return host ? static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA)) : nullptr;
}

std::string Field(const char* text, size_t size) {
    // A separator that fills its field to the last byte has no terminating zero, so the length
    // stops at size.
    return std::string(text, strnlen(text, size));
}
} // namespace

void HostLotteryContext::SetModuleHost(IZovMain* host) {
    g_moduleHost = host;
}
IZovMain* HostLotteryContext::ModuleHost() {
    return g_moduleHost;
}
IZovMain* HostLotteryContext::Host() const {
    return host_ ? host_ : g_moduleHost.load();
}

bool HostLotteryContext::GetFormat(LotteryFormat* out) {
    IDrawData* draws = DrawData(Host());
    if (!draws || !out)
        return false;
    // Sets hold tickets of the lottery with its play type applied (view 1).
    LotteryFormat f;
    f.family = uint32_t(draws->GetFamily(DRAW_VIEW_LOTTERY));
    f.mainCount = draws->GetNumberCount(DRAW_VIEW_LOTTERY);
    f.minNumber = draws->GetMinNumber(DRAW_VIEW_LOTTERY);
    f.maxNumber = draws->GetMaxNumber(DRAW_VIEW_LOTTERY);
    const uint8_t* playType = static_cast<const uint8_t*>(draws->GetPlayType(nullptr, nullptr));
    // The tail flag turns the family into digits, whatever family the lottery itself reports.
    if (playType && (playType[0] & PLAYTYPE_FLAG_TAIL))
        f.family = FAMILY_DIGIT;
    const LotteryDescription* info = draws->GetLotteryInfo();
    // Extra numbers are taken only without a play type, in code type 0 and with a second group;
    // otherwise the three extra fields stay 0.
    if (info && !playType && (draws->GetCodeType() & 0xFF) == 0 && info->groupCount >= 2) {
        f.extraCount = info->groups[1].count;
        f.extraMin = info->groups[1].lowest;
        f.extraMax = info->groups[1].highest;
    }
    // A ticket without numbers or a reversed range is a failure, and *out is then left untouched.
    if (f.mainCount <= 0 || f.maxNumber < f.minNumber)
        return false;
    *out = f;
    return true;
}

bool HostLotteryContext::IsPlayTypeSet() {
    IDrawData* draws = DrawData(Host());
    return draws && draws->GetPlayType(nullptr, nullptr);
}

int HostLotteryContext::GetCodeType() {
    IDrawData* draws = DrawData(Host());
    // Only the low byte is the code type: 0x0102 gives 2.
    return draws ? draws->GetCodeType() & 0xFF : 0;
}

int HostLotteryContext::GetCodeTypeCount() {
    IDrawData* draws = DrawData(Host());
    const LotteryDescription* info = draws ? draws->GetLotteryInfo() : nullptr;
    return info ? info->groupCount : 0;
}

bool HostLotteryContext::GetCodeFormat(uint32_t family, int configId, CodeFormatText* out) {
    IZovMain* host = Host();
    IConfig* config = host ? static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG)) : nullptr;
    CodeFormat rec;
    std::memset(&rec, 0, sizeof rec);
    // The tests run from left to right, so the record is not asked for without a configuration or
    // a place to put it.
    if (!config || !out || !config->GetFamilyRecord(int(family), &rec, configId, 0))
        return false;
    out->record = Field(rec.recordSeparator, sizeof rec.recordSeparator);
    out->number = Field(rec.numberSeparator, sizeof rec.numberSeparator);
    out->extra = Field(rec.extraSeparator, sizeof rec.extraSeparator);
    return true;
}
