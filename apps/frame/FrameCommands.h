#pragma once
#include "apps/frame/AppShell.h"
#include "apps/frame/FrameResources.h"

class CMenu;

namespace appframe {

// Runs a command both frames handle alike (host commands, the launcher, upgrade, mail, exit);
// FALSE for any other id.
BOOL RunSharedCommand(CWnd* frame, const HostServices& services, const CommandIds& ids, UINT id);

// The settings menu without what the command component does not offer; own is the number of the
// application's items after "显示设置" (they shift the positions).
void AdaptSettingsMenu(CMenu* settings, const HostServices& services, const CommandIds& ids, int own);

// The system and settings menus of the bar (loaded from menuId) as the current lottery has them:
// the resource's items again, then without what this lottery does not offer. Run whenever the
// lottery changes, so a frame shows the menus a frame opened in that lottery shows.
void AdaptLotteryMenus(CMenu& bar, UINT menuId, const HostServices& services, const CommandIds& ids, int own);

} // namespace appframe
