#pragma once
#include "platform/Accel.h"
#include "platform/DialogTemplate.h"
#include "platform/Menu.h"
#include <map>
#include <vector>

// Resources the chart and picking frames both carry, built from each application's command ids.
namespace appframe {

// Ids both frames give the same command.
namespace ids {
enum : UINT {
    ID_SELECT_LOTTERY = 32841,
    ID_INPUT_DATA = 32780,
    ID_APP_EXIT = 57665,
    ID_DISPLAY_SETTINGS = 32853,
    ID_DATA_RANGE = 32787,
    ID_DATA_DIV = 32788,
    ID_DATA_ORDER = 32789,
    ID_RWL = 32791,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_MESSAGE = 32837,
    ID_UPDATE = 32840,
    ID_LAUNCHER = 32856,
    ID_APP_ABOUT = 57664,
    IDS_STATUS_SITE = 57345,
};
} // namespace ids

// The commands both frames offer.
struct CommandIds {
    UINT selectLottery, playType, analysisMode, download, inputData, exit;
    UINT displaySettings, codeType, dataRange, dataDiv, dataOrder, rwl;
    UINT viewToolBar, viewStatusBar;
    UINT otherApp, message, update, launcher;
    UINT help, contact, about;
};

// The ids that differ between the frames; the others are the shared ones above.
struct OwnCommandIds {
    UINT playType, analysisMode, download, codeType, otherApp, help, contact;
};
CommandIds MakeCommandIds(const OwnCommandIds& own);

// "系统(&S)": lottery, separator, play type, analysis mode, separator, download, input, separator,
// exit. Positions matter: the frames remove items by position.
MenuItemDef SystemMenu(const CommandIds& ids);
// "设置(&U)": display settings, the application's own items, separator, code type, separator,
// range, interval, order, hot periods.
MenuItemDef SettingsMenu(const CommandIds& ids, std::vector<MenuItemDef> own);
// "查看(&V)": tool bar and status bar (both checked), then the application's own items.
MenuItemDef ViewMenu(const CommandIds& ids, std::vector<MenuItemDef> own);
// "工具(&T)": the other application, messages, separator, upgrade, separator, launcher, then the
// application's own items.
MenuItemDef ToolsMenu(const CommandIds& ids, const char* otherAppText, std::vector<MenuItemDef> own);
// "帮助(&H)": help, separator, contact, separator, about.
MenuItemDef HelpMenu(const CommandIds& ids);

// Ctrl+L, Ctrl+D, Ctrl+I, Ctrl+M and F1 for the shared commands, then the application's own keys.
AcceleratorResource FrameAccelerators(UINT resourceId, const CommandIds& ids, std::vector<ACCEL> own);

// The pane on the left: the tree over the settings list, with the list's fold button between.
DialogTemplate NavigatorTemplate(UINT templateId, UINT tree, UINT list, UINT foldButton);

// Status prompts of the shared commands ("prompt\ntool tip"); the application adds its own.
std::map<UINT, const char*> SharedPrompts(const CommandIds& ids);

} // namespace appframe
