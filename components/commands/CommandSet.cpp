#include "components/commands/CommandSet.h"
#include "components/commands/CommandTable.h"
#include "components/commands/ZovCmdApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "platform/Input.h"
#include "toolkit/ModuleState.h"
#include <cstring>
#include <memory>

namespace zovcmd {

namespace {

const PlayType* PlayTypeEntry(const LotteryInfo* info, int index) {
    if (!info || index < 1 || index > info->playTypeCount || index > LOTTERYINFO_MAX_ENTRIES)
        return nullptr;
    return &info->playTypes[index - 1];
}

int AnalysisModeCount(const LotteryInfo* info, int numbers) {
    if (!info || numbers < LOTTERYINFO_MIN_NUMBERS || numbers > LOTTERYINFO_MAX_NUMBERS)
        return 0;
    int count = info->analysisModeCount[numbers - LOTTERYINFO_MIN_NUMBERS];
    return count < LOTTERYINFO_MAX_ENTRIES ? count : LOTTERYINFO_MAX_ENTRIES;
}

const PlayType* AnalysisModeEntry(const LotteryInfo* info, int numbers, int index) {
    if (index < 1 || index > AnalysisModeCount(info, numbers))
        return nullptr;
    return &info->analysisModes[numbers - LOTTERYINFO_MIN_NUMBERS][index - 1];
}

bool SameEntry(const void* a, const void* b) {
    if (!a || !b)
        return a == b;
    return std::memcmp(a, b, sizeof(PlayType)) == 0;
}

} // namespace

// A digit lottery whose second part is itself a digit has no separate code types.
bool SecondPartIsDigit(IDrawData* data) {
    const LotteryDescription* d = data ? data->GetLotteryInfo() : nullptr;
    return d && LotteryFamilyOf(uint32_t(data->GetLotteryId())) == FAMILY_DIGIT && d->groupCount >= 2 &&
           d->groups[1].highest < 10;
}

int CCommandSet::QueryInterface(void** out) {
    if (!out)
        return 0;
    *out = static_cast<IZovCmd*>(this);
    return 1;
}

void CCommandSet::GetKey(ComponentKey* out) {
    if (out)
        *out = ZovCmdKey();
}

int CCommandSet::Initialize(IZovMain* host, LotteryInfo* buffer) {
    CZovCmdApp& app = App();
    app.host = host;
    app.config = host ? static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG)) : nullptr;
    app.drawData = host ? static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA)) : nullptr;
    app.dataMan = host ? static_cast<IDataMan*>(host->GetInterface(HOST_SVC_DATAMAN)) : nullptr;
    app.input = host ? static_cast<IInput*>(host->GetInterface(HOST_SVC_INPUT)) : nullptr;
    app.pubFunc = host ? static_cast<IZovPubFunc*>(host->GetInterface(HOST_SVC_PUBFUNC)) : nullptr;
    app.lotteryInfo = buffer;
    // The skinned controls of this module's dialogs find their host here.
    toolkit::SetModuleHost(host);
    return 1;
}

void CCommandSet::ApplyAnalysisSettings() {
    CZovCmdApp& app = App();
    if (!app.drawData || !app.config || !app.host)
        return;
    if (uint32_t(app.drawData->GetFamily(DRAW_VIEW_ANALYSIS)) != FAMILY_DIGIT ||
        app.drawData->GetNumberCount(DRAW_VIEW_ANALYSIS) != 3)
        return;
    // One byte more than the record, so the last text always ends inside the buffer.
    char partitions[kCustomPartitionSize + 1] = {};
    app.config->GetValue(CFG_CUSTOM_PARTITIONS, partitions, kCustomPartitionSize);
    auto* parse = static_cast<IParse*>(app.host->GetInterface(HOST_SVC_PARSE_MAIN));
    if (!parse)
        return;
    parse->SetDigitGroups(partitions + kPartitionTextOffsets[0], partitions + kPartitionTextOffsets[1],
                          partitions + kPartitionTextOffsets[2], partitions + kPartitionTextOffsets[3]);
    ProductSetting product{};
    app.config->GetValue(CFG_PRODUCT_SETTING, &product, sizeof product);
    parse->SetProductOptions(product.threshold, product.first, product.second);
}

int CCommandSet::IsEnabled(int capability) {
    CZovCmdApp& app = App();
    IDrawData* data = app.drawData;
    IConfig* config = app.config;
    const LotteryDescription* desc = data ? data->GetLotteryInfo() : nullptr;
    auto readsLotteryInfo = [&] {
        if (!config)
            return false;
        auto buffer = std::make_unique<LotteryInfo>();
        std::memset(buffer.get(), 0, sizeof(LotteryInfo));
        if (!config->GetLotteryInfo(buffer.get(), -1, 0))
            return false;
        return capability != CMD_CAP_PLAY_TYPE || buffer->playTypeCount >= 1;
    };
    uint32_t family = data ? uint32_t(data->GetFamily(DRAW_VIEW_ANALYSIS)) : 0;
    switch (capability) {
    case CMD_CAP_LOTTERY:
        return app.dataMan && app.dataMan->GetLotteryCount() >= 2;
    case CMD_CAP_CODE_TYPE:
        return desc && desc->groupCount >= 2 && (desc->groups[1].options & 1) && !SecondPartIsDigit(data);
    case CMD_CAP_PLAY_TYPE:
        return data && data->GetCodeType() == 0 && readsLotteryInfo();
    case CMD_CAP_ANALYSIS_MODE:
        return data && readsLotteryInfo() && data->GetNumberCount(DRAW_VIEW_LOTTERY) >= 2;
    case CMD_CAP_TEST_NUMBER:
        return desc && (desc->options & LOTTERY_OPT_TEST);
    case CMD_CAP_MACHINE_BALL:
        return desc && (desc->options & LOTTERY_OPT_MACHINE);
    case CMD_CAP_DATA_RANGE:
    case CMD_CAP_DATA_INTERVAL:
    case CMD_CAP_DRAW_FILTER:
        return 1;
    case CMD_CAP_DATA_ORDER:
    case CMD_CAP_HOT_PERIODS:
        return data && family != FAMILY_BALL;
    case CMD_CAP_DATA_SOURCE:
        return data && family == FAMILY_DIGIT && !data->GetAnalysisMode(nullptr, nullptr);
    case CMD_CAP_PRODUCT:
    case CMD_CAP_PARTITIONS:
        return data && family == FAMILY_DIGIT && data->GetNumberCount(DRAW_VIEW_ANALYSIS) == 3;
    case CMD_CAP_FORMULA_MODE:
        return config && config->GetVariantFlags() == 16;
    default:
        return 0;
    }
}

// Each switch is handed to the host, which first ends the dialogs open beneath it and may run it
// later: the checks are made again when it runs.
int CCommandSet::SelectLotteryAt(int index) {
    return SwitchLottery(index, false);
}

int CCommandSet::SwitchLottery(int index, bool now) {
    CZovCmdApp& app = App();
    if (!app.config || !app.host || !app.drawData || !app.dataMan)
        return 0;
    if (!IsEnabled(CMD_CAP_LOTTERY) || index == app.config->GetCurrentLottery())
        return 1;
    if (index < 0 || index >= app.config->GetLotteryCount() || !app.lotteryInfo)
        return 0;
    // Read into a copy first: a failed read must not leave the host's buffer describing no lottery.
    auto fresh = std::make_unique<LotteryInfo>();
    std::memset(fresh.get(), 0, sizeof(LotteryInfo));
    if (!app.config->GetLotteryInfo(fresh.get(), index, 0))
        return 0;
    if (!now) {
        app.host->RunLotteryChange([](int i, int) { CCommandSet().SwitchLottery(i, true); }, index, 0);
        return 1;
    }
    std::memcpy(app.lotteryInfo, fresh.get(), sizeof(LotteryInfo));
    LotteryInfo* info = app.lotteryInfo;

    CWaitCursor wait;
    app.host->BeginLotteryChange();
    int status = 0;
    app.dataMan->OpenLottery(int(info->lotteryId), &status);
    app.config->SetCurrentLottery(index);
    LotterySelection selection{};
    app.config->GetLotterySelection(info->lotteryId, &selection);
    app.drawData->SetCodeType(selection.codeType);
    if (const PlayType* entry = PlayTypeEntry(info, selection.playTypeIndex))
        app.drawData->SetPlayType(entry);
    // The view's count after the play type chooses the analysis-mode table here.
    int numbers = app.drawData->GetNumberCount(DRAW_VIEW_ANALYSIS);
    if (const PlayType* entry = AnalysisModeEntry(info, numbers, selection.analysisModeIndex))
        app.drawData->SetAnalysisMode(entry);
    app.host->EndLotteryChange();
    return 1;
}

int CCommandSet::SelectCodeTypeAt(int part) {
    return SwitchCodeType(part, false);
}

int CCommandSet::SwitchCodeType(int part, bool now) {
    CZovCmdApp& app = App();
    if (!IsEnabled(CMD_CAP_CODE_TYPE) || !app.config || !app.host)
        return 1;
    const LotteryDescription* desc = app.drawData->GetLotteryInfo();
    if (part < 0 || part > 1 || SecondPartIsDigit(app.drawData) || desc->groupCount < 2 ||
        desc->groups[0].highest == desc->groups[1].highest)
        return 1;
    DWORD id = DWORD(app.drawData->GetLotteryId());
    LotterySelection selection{};
    app.config->GetLotterySelection(id, &selection);
    if (selection.codeType == part)
        return 1;
    if (!now) {
        app.host->RunLotteryChange([](int p, int) { CCommandSet().SwitchCodeType(p, true); }, part, 0);
        return 1;
    }
    CWaitCursor wait;
    app.host->BeginLotteryChange();
    // The code type is stored before the change: the host's end of the change reads it.
    selection.lotteryId = id;
    selection.codeType = BYTE(part);
    selection.playTypeIndex = 0;
    selection.analysisModeIndex = 0;
    app.config->SetLotterySelection(id, &selection);
    app.drawData->SetCodeType(part);
    app.host->EndLotteryChange();
    return 1;
}

int CCommandSet::SelectPlayTypeAt(int index, BOOL force) {
    return SwitchPlayType(index, force, false);
}

int CCommandSet::SwitchPlayType(int index, BOOL force, bool now) {
    CZovCmdApp& app = App();
    if (!IsEnabled(CMD_CAP_PLAY_TYPE) || !app.host || !app.lotteryInfo)
        return 1;
    DWORD id = DWORD(app.drawData->GetLotteryId());
    LotterySelection selection{};
    app.config->GetLotterySelection(id, &selection);
    if (index < 0 || index > app.lotteryInfo->playTypeCount || index > LOTTERYINFO_MAX_ENTRIES ||
        (!force && selection.playTypeIndex == index))
        return 1;
    if (!now) {
        app.host->RunLotteryChange([](int i, int f) { CCommandSet().SwitchPlayType(i, f, true); }, index,
                                   force);
        return 1;
    }
    CWaitCursor wait;
    app.host->BeginLotteryChange();
    app.drawData->SetPlayType(PlayTypeEntry(app.lotteryInfo, index));
    app.host->EndLotteryChange();
    selection.lotteryId = id;
    selection.playTypeIndex = BYTE(index);
    selection.analysisModeIndex = 0;
    app.config->SetLotterySelection(id, &selection);
    return 1;
}

int CCommandSet::SelectAnalysisModeAt(int index, BOOL force) {
    return SwitchAnalysisMode(index, force, false);
}

int CCommandSet::SwitchAnalysisMode(int index, BOOL force, bool now) {
    CZovCmdApp& app = App();
    if (!IsEnabled(CMD_CAP_ANALYSIS_MODE) || !app.host || !app.lotteryInfo)
        return 1;
    // The lottery's own count chooses the table here, unlike the lottery switch.
    int numbers = app.drawData->GetNumberCount(DRAW_VIEW_LOTTERY);
    if (index < 0 || index > AnalysisModeCount(app.lotteryInfo, numbers))
        return 1;
    const PlayType* entry = AnalysisModeEntry(app.lotteryInfo, numbers, index);
    const bool change = force || !SameEntry(entry, app.drawData->GetAnalysisMode(nullptr, nullptr));
    if (change && !now) {
        app.host->RunLotteryChange([](int i, int f) { CCommandSet().SwitchAnalysisMode(i, f, true); }, index,
                                   force);
        return 1;
    }
    CWaitCursor wait;
    if (change) {
        app.host->BeginLotteryChange();
        app.drawData->SetAnalysisMode(entry);
        app.host->EndLotteryChange();
    }
    DWORD id = DWORD(app.drawData->GetLotteryId());
    LotterySelection selection{};
    app.config->GetLotterySelection(id, &selection);
    selection.lotteryId = id;
    selection.analysisModeIndex = BYTE(index);
    app.config->SetLotterySelection(id, &selection);
    return 1;
}

} // namespace zovcmd
