/*
 * Builds the menus, accelerators, navigator pane and prompts of the frames as plain data from a
 * CommandIds table. MakeCommandIds fills that table once per application, and the builders take
 * their ids from it, so a menu item and its shortcut stay on the same command. Item order is part
 * of the contract, because the menus are later edited by position.
 */
#include "apps/frame/FrameResources.h"
#include "platform/Controls.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/TreeCtrl.h"

namespace appframe {
namespace {
// A plain entry has an empty child list; only Popup fills it.
MenuItemDef Item(UINT id, const char* text, UINT flags = MF_STRING) {
    return {flags, id, text, {}};
}
MenuItemDef Separator() {
    return {MF_SEPARATOR, 0, nullptr, {}};
}
MenuItemDef Popup(const char* text, std::vector<MenuItemDef> items) {
    return {MF_POPUP, 0, text, std::move(items)};
}
} // namespace

// The values are matched to the fields of CommandIds by order alone. All are UINT, so a swapped
// pair would still compile and silently exchange two commands; a new field needs its value at the
// same place here.
CommandIds MakeCommandIds(const OwnCommandIds& own) {
    using namespace ids;
    return {ID_SELECT_LOTTERY,
            own.playType,
            own.analysisMode,
            own.download,
            ID_INPUT_DATA,
            ID_APP_EXIT,
            ID_DISPLAY_SETTINGS,
            own.codeType,
            ID_DATA_RANGE,
            ID_DATA_DIV,
            ID_DATA_ORDER,
            ID_RWL,
            ID_VIEW_TOOLBAR,
            ID_VIEW_STATUS_BAR,
            own.otherApp,
            ID_MESSAGE,
            ID_UPDATE,
            ID_LAUNCHER,
            own.help,
            own.contact,
            ID_APP_ABOUT};
}

// The text after the tab is only a label; the key itself works through FrameAccelerators, so
// change both together.
MenuItemDef SystemMenu(const CommandIds& ids) {
    return Popup("系统(&S)",
                 {Item(ids.selectLottery, "选择彩票(&S)\tCtrl+L"), Separator(),
                  Item(ids.playType, "玩法设置(&P)"), Item(ids.analysisMode, "分析方式设置(&A)"), Separator(),
                  Item(ids.download, "下载数据(&D)\tCtrl+D"), Item(ids.inputData, "录入数据(&I)\tCtrl+I"),
                  Separator(), Item(ids.exit, "退出(&X)")});
}

// AdaptSettingsMenu counts on this order: with one own item, code type is at position 3, that is 2
// + own. Moving or adding a fixed item means changing the positions there too.
MenuItemDef SettingsMenu(const CommandIds& ids, std::vector<MenuItemDef> own) {
    std::vector<MenuItemDef> items{Item(ids.displaySettings, "显示设置(S)")};
    for (MenuItemDef& item : own)
        items.push_back(std::move(item));
    // The items of a braced list are const, so each is copied into the loop variable and that copy
    // is moved. The code type caption is a default that AdaptSettingsMenu replaces where the
    // lottery offers the setting.
    for (MenuItemDef item : {Separator(), Item(ids.codeType, "红蓝设置(&B)"), Separator(),
                             Item(ids.dataRange, "奖号范围(R)"), Item(ids.dataDiv, "奖号间隔(D)"),
                             Item(ids.dataOrder, "排列方式(O)"), Item(ids.rwl, "热温冷设置(H)")})
        items.push_back(std::move(item));
    return Popup("设置(&U)", std::move(items));
}

MenuItemDef ViewMenu(const CommandIds& ids, std::vector<MenuItemDef> own) {
    std::vector<MenuItemDef> items{Item(ids.viewToolBar, "工具栏", MF_STRING | MF_CHECKED),
                                   Item(ids.viewStatusBar, "状态栏", MF_STRING | MF_CHECKED)};
    for (MenuItemDef& item : own)
        items.push_back(std::move(item));
    return Popup("查看(&V)", std::move(items));
}

// Own items go last, so the positions of the fixed ones do not depend on the application.
MenuItemDef ToolsMenu(const CommandIds& ids, const char* otherAppText, std::vector<MenuItemDef> own) {
    std::vector<MenuItemDef> items{Item(ids.otherApp, otherAppText),
                                   Item(ids.message, "消息管理器(&M)"),
                                   Separator(),
                                   Item(ids.update, "在线升级(&U)"),
                                   Separator(),
                                   Item(ids.launcher, "主控面板(&A)\tCtrl+M")};
    for (MenuItemDef& item : own)
        items.push_back(std::move(item));
    return Popup("工具(&T)", std::move(items));
}

MenuItemDef HelpMenu(const CommandIds& ids) {
    return Popup("帮助(&H)", {Item(ids.help, "帮助文件"), Separator(), Item(ids.contact, "联系我们"),
                              Separator(), Item(ids.about, "关于(&A) ...")});
}

// A letter's virtual key code is its capital ASCII code, hence 'L' and not 'l'. ACCEL holds the
// command in 16 bits, so ids must stay below 65536.
AcceleratorResource FrameAccelerators(UINT resourceId, const CommandIds& ids, std::vector<ACCEL> own) {
    AcceleratorResource table{resourceId,
                              {{FVIRTKEY | FCONTROL, 'L', WORD(ids.selectLottery)},
                               {FVIRTKEY | FCONTROL, 'D', WORD(ids.download)},
                               {FVIRTKEY | FCONTROL, 'I', WORD(ids.inputData)},
                               {FVIRTKEY | FCONTROL, 'M', WORD(ids.launcher)},
                               {FVIRTKEY, WORD(VK_F1), WORD(ids.help)}}};
    table.keys.insert(table.keys.end(), own.begin(), own.end());
    return table;
}

// The parts stack without overlap within the height of 307: tree 0 to 184, button 189 to 200, list
// 206 to 307. BS_PUSHLIKE makes the check box look like a button, and BS_CHECKBOX does not toggle
// by itself, so the owner has to set its state.
DialogTemplate NavigatorTemplate(UINT templateId, UINT tree, UINT list, UINT foldButton) {
    return {templateId,
            "",
            0,
            0,
            119,
            307,
            WS_CHILD,
            0,
            nullptr,
            0,
            {{tree, "SysTreeView32", "", 0, 0, 119, 184,
              TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
             {list, "SysListView32", "", 0, 206, 119, 101, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
             {foldButton, "Button", " ", 14, 189, 94, 11, BS_CHECKBOX | BS_PUSHLIKE}}};
}

// Download, the data settings and the view toggles have no entry here, so they get a prompt only
// if the application adds one.
std::map<UINT, const char*> SharedPrompts(const CommandIds& ids) {
    return {
        {ids.selectLottery, "选择您要分析的彩票类型，以便进行数据分析\n选择彩票"},
        {ids.playType, "设置您要分析的彩票的玩法，以便进行数据分析\n玩法设置"},
        {ids.analysisMode, "设置当前玩法的分析方式，以便进行数据分析\n分析方式设置"},
        {ids.inputData, "手工录入开奖数据\n录入数据"},
        {ids.launcher, "打开主控面板以便进行相应的操作\n打开主控面板"},
        {ids.help, "打开帮助文件\n打开帮助文件"},
        {ids.about, "显示本软件的相关信息\n关于本软件"},
    };
}

} // namespace appframe
