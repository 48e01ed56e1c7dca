/*
 * Carries out the commands the frames share and cuts their menus down to what the current lottery
 * offers. Commands are forwarded by name to the host or handled here, and an id it does not know
 * is handed back to the caller. Menu items are removed by position, so AdaptLotteryMenus first
 * restores the resource's full item list and only then prunes it.
 */
#include "apps/frame/FrameCommands.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovCmd.h"
#include "interfaces/IZovMain.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/FrameCommon.h"

namespace appframe {
namespace {
// Without a command component each capability counts as missing, so optional menu items go.
int IsEnabled(const HostServices& services, int capability) {
    return services.commands ? services.commands->IsEnabled(capability) : 0;
}
} // namespace

// TRUE means the id was recognised, not that anything ran: a missing host or capability still
// gives TRUE.
BOOL RunSharedCommand(CWnd* frame, const HostServices& services, const CommandIds& ids, UINT id) {
    const auto run = [&services](const char* name) {
        if (services.host)
            services.host->RunCommand(name, 0);
    };
    const struct {
        UINT id;
        const char* name;
    } named[] = {{ids.selectLottery, "SelectLottery"},
                 {ids.download, "DownloadData"},
                 {ids.inputData, "InputData"},
                 {ids.dataRange, "SetDataRange"},
                 {ids.dataDiv, "SetDataDiv"},
                 {ids.dataOrder, "SetDataOrder"},
                 {ids.rwl, "SetRWL"},
                 {ids.message, "Message"},
                 {ids.help, "Help"},
                 {ids.about, "About"}};
    for (const auto& n : named)
        if (n.id == id) {
            run(n.name);
            return TRUE;
        }
    if (id == ids.playType) {
        if (IsEnabled(services, CMD_CAP_PLAY_TYPE))
            run("SelectPlayType");
        else
            ::MessageBox(frame->m_hWnd, "当前彩票数据不提供玩法设置。", "提示信息",
                         MB_OK | MB_ICONINFORMATION);
    } else if (id == ids.analysisMode) {
        if (IsEnabled(services, CMD_CAP_ANALYSIS_MODE))
            run("SelectAnalysisMode");
        else
            ::MessageBox(frame->m_hWnd, "当前玩法不提供分析方式设置。", "提示信息",
                         MB_OK | MB_ICONINFORMATION);
    } else if (id == ids.codeType) {
        // Unlike the two cases above, a missing capability is passed over without a message.
        if (IsEnabled(services, CMD_CAP_CODE_TYPE))
            run("SelectCodeType");
    } else if (id == ids.exit) {
        // Posted rather than sent, so the window closes after the current handler has returned.
        frame->PostMessage(WM_CLOSE);
    } else if (id == ids.launcher) {
        if (HWND launcher = services.host ? services.host->GetWindow(HOST_WND_LAUNCHER) : nullptr) {
            // A launcher put down to the taskbar comes back up.
            ::ShowWindow(launcher, ::IsIconic(launcher) ? SW_RESTORE : SW_SHOW);
            ::SetForegroundWindow(launcher);
        }
    } else if (id == ids.update) {
        frame::OpenUpdateProgram(frame, services.config);
    } else if (id == ids.contact) {
        frame::OpenSupportMail(frame, services.config);
    } else {
        return FALSE;
    }
    return TRUE;
}

// Expects the full menu of SettingsMenu; a second run on a pruned menu would hit the wrong items.
// With own = 2, code type is at 4, order at 8 and hot periods at 9.
void AdaptSettingsMenu(CMenu* settings, const HostServices& services, const CommandIds& ids, int own) {
    if (!settings)
        return;
    // Deleting from the bottom up keeps the lower positions valid for the steps that follow.
    if (!IsEnabled(services, CMD_CAP_HOT_PERIODS))
        settings->DeleteMenu(7 + own, MF_BYPOSITION);
    if (!IsEnabled(services, CMD_CAP_DATA_ORDER))
        settings->DeleteMenu(6 + own, MF_BYPOSITION);
    if (IsEnabled(services, CMD_CAP_CODE_TYPE)) {
        const DWORD id = services.drawData ? DWORD(services.drawData->GetLotteryId()) : 0;
        const char* text = id == 0x12001070 ? "红蓝设置" : id == 0x22004070 ? "前后区设置" : "彩球设置";
        settings->ModifyMenu(2 + own, MF_BYPOSITION | MF_STRING, ids.codeType, text);
    } else {
        // The separator below goes along with the item, so two separators do not end up side by
        // side.
        settings->DeleteMenu(3 + own, MF_BYPOSITION);
        settings->DeleteMenu(2 + own, MF_BYPOSITION);
    }
}

void AdaptLotteryMenus(CMenu& bar, UINT menuId, const HostServices& services, const CommandIds& ids,
                       int own) {
    CMenu fresh;
    // A failed load leaves the bar as it was.
    if (!fresh.LoadMenu(menuId))
        return;
    // Both popups hold plain items only, so their items are copied over one by one.
    for (int position : {0, 1}) {
        CMenu* target = bar.GetSubMenu(position);
        const CMenu* source = fresh.GetSubMenu(position);
        if (!target || !source)
            continue;
        // Items move up after each deletion, so position 0 is always the next one.
        while (target->GetMenuItemCount() > 0)
            target->DeleteMenu(0, MF_BYPOSITION);
        for (const CMenu::Item& item : source->Items())
            target->AppendMenu(item.flags, item.id, item.text);
    }
    frame::PruneSystemMenu(bar.GetSubMenu(0), services.commands);
    AdaptSettingsMenu(bar.GetSubMenu(1), services, ids, own);
}

} // namespace appframe
