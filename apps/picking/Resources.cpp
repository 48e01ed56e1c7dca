/*
 * Builds the picking module's menu, accelerators, tool bars, dialogs and command prompts as static
 * data and registers them with the platform layer. The command ids are gathered first, and the
 * shared frame builders turn them into menus, keys and prompts that carry this module's numbers.
 * Registration hands out addresses of these objects, so they need static storage. The menu and the
 * prompts are built on first use, the other tables are namespace constants.
 */
#include "apps/picking/Resources.h"
#include "apps/frame/FrameResources.h"
#include "apps/picking/ZaruzeApp.h"
#include "platform/Accel.h"
#include "platform/Controls.h"
#include "platform/DialogTemplate.h"
#include "platform/Input.h"
#include "platform/ToolBar.h"
#include <map>
#include <mutex>

namespace zaruze {
namespace {

// Has to stay above the accelerator table: within one source file such constants are initialised
// from top to bottom, and that table reads these ids.
const appframe::CommandIds kCommands = appframe::MakeCommandIds(
    {ID_PLAY_TYPE, ID_ANALYSIS_MODE, ID_DOWNLOAD, ID_CODE_TYPE, ID_CHART, ID_HELP, ID_CONTACT});

// The order of the popups is their index in the menu bar: system 0, settings 1, view 2, tools 3,
// help 4. Ctrl+G in the chart item's label is only text; the key itself comes from the accelerator
// table, so both change together.
const MenuResource& Menu() {
    static const MenuResource menu{
        IDR_MAINFRAME,
        {appframe::SystemMenu(kCommands), appframe::SettingsMenu(kCommands, {}),
         appframe::ViewMenu(kCommands, {}),
         appframe::ToolsMenu(kCommands, "图表软件(&C)\tCtrl+G",
                             {{MF_SEPARATOR, 0, nullptr, {}}, {MF_STRING, ID_CALCULATOR, "计算器", {}}}),
         appframe::HelpMenu(kCommands)}};
    return menu;
}

const AcceleratorResource kAccel =
    appframe::FrameAccelerators(IDR_MAINFRAME, kCommands, {{FVIRTKEY | FCONTROL, 'G', ID_CHART}});

// A zero separates groups and is no button: 11 entries with four zeros make seven buttons.
const ToolBarResource kToolBar{IDR_MAINFRAME,
                               77,
                               24,
                               {ID_DOWNLOAD, ID_INPUT_DATA, 0, ID_DISPLAY_SETTINGS, 0, ID_CHART, ID_LAUNCHER,
                                0, ID_HELP, 0, ID_APP_EXIT}};
// The same bar without ID_CHART, which leaves six buttons.
const ToolBarResource kToolBarNoChart{
    IDR_TOOLBAR_NO_CHART,
    77,
    24,
    {ID_DOWNLOAD, ID_INPUT_DATA, 0, ID_DISPLAY_SETTINGS, 0, ID_LAUNCHER, 0, ID_HELP, 0, ID_APP_EXIT}};

// BS_CHECKBOX, unlike the automatic style, does not flip its own check on a click, so code has to
// set the state. BS_PUSHLIKE gives it the look of a push button.
const DialogTemplate kFlexBar{IDD_FLEXBAR,
                              "",
                              0,
                              0,
                              40,
                              320,
                              WS_CHILD,
                              0,
                              nullptr,
                              0,
                              {{IDC_FLEX_TOGGLE, "Button", "", 26, 80, 8, 159, BS_CHECKBOX | BS_PUSHLIKE}}};

const DialogTemplate kNavigator =
    appframe::NavigatorTemplate(IDD_NAVIGATOR, IDC_FUNCTION_TREE, IDC_SETTINGS_LIST, IDC_LIST_TOGGLE);

// The radio buttons are not automatic, so code must check one and clear the others. OK and Cancel
// are owner-drawn and need code that paints them. Cancel ends at 176 + 50 = 226, flush with the
// group box at 7 + 219.
const DialogTemplate kDisplaySettings{
    IDD_DISPLAY_SETTINGS,
    "显示设置",
    0,
    0,
    233,
    105,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0,
    "宋体",
    9,
    {{IDOK, "Button", "确定", 123, 85, 50, 14, BS_OWNERDRAW},
     {IDCANCEL, "Button", "取消", 176, 85, 50, 14, BS_OWNERDRAW},
     {IDC_MODE_GROUP, "Button", "分隔条设置", 7, 7, 219, 70, BS_GROUPBOX},
     {IDC_MODE_CLICK, "Button", "点击", 19, 22, 51, 10, BS_RADIOBUTTON},
     {IDC_MODE_HOVER, "Button", "自动", 19, 39, 51, 10, BS_RADIOBUTTON},
     {IDC_MODE_BOTH, "Button", "点击+自动", 19, 56, 51, 10, BS_RADIOBUTTON},
     {(UINT)-1, "Static", "通过鼠标点击打开或关闭分隔条", 74, 22, 139, 8},
     {(UINT)-1, "Static", "通过鼠标盘旋打开或关闭分隔条", 74, 40, 139, 8},
     {(UINT)-1, "Static", "通过鼠标点击与盘旋打开或关闭分隔条", 74, 58, 139, 8}}};

const std::map<UINT, const char*>& Prompts() {
    static const std::map<UINT, const char*> prompts = [] {
        std::map<UINT, const char*> p = appframe::SharedPrompts(kCommands);
        const std::pair<UINT, const char*> own[] = {
            {ID_DOWNLOAD, "从Varrow网站下载最新开奖数据\n下载数据"},
            {ID_APP_EXIT, "退出选号软件\n退出"},
            {ID_DISPLAY_SETTINGS, "设置选号软件的相关信息显示方式\n显示设置"},
            {ID_CODE_TYPE, "设置使用双色球的红球或者蓝球进行分析\n红蓝设置"},
            {ID_DATA_RANGE, "设置开奖号码的期数范围\n奖号范围"},
            {ID_DATA_DIV, "设置开奖号码的间隔期数\n奖号间隔"},
            {ID_DATA_ORDER, "设置开奖号码的排列方式，比如按从大到小的顺序\n排列方式"},
            {ID_RWL, "设置热温冷的分析期数\n热温冷设置"},
            {ID_VIEW_TOOLBAR, "显示或隐藏工具栏\n显隐工具栏"},
            {ID_VIEW_STATUS_BAR, "显示或隐藏状态栏\n显隐状态栏"},
            {ID_CHART, "运行图表软件查看号码走势图等\n图表软件"},
            {ID_MESSAGE, "打开消息管理器参考软件收到的消息\n消息管理器"},
            {ID_UPDATE, "启动在线智能升级程序以便及时更新本地软件到最新版本，享受最新功能\n在线升级"},
            {ID_CALCULATOR, "启动Windows系统自带的计算器\n启动计算器"},
            {ID_CONTACT, "发邮件给我们以获取相应的服务支持\n联系我们"},
            {IDS_STATUS_SITE, "欢迎使用选号软件，更多服务请访问我们的网站"},
        };
        // Assigned rather than inserted, so a text listed here replaces a shared one under the
        // same id.
        for (const auto& [id, text] : own)
            p[id] = text;
        return p;
    }();
    return prompts;
}

} // namespace

void RegisterResources() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterMenuResource(&Menu());
        RegisterAcceleratorResource(&kAccel);
        RegisterToolBarResource(&kToolBar);
        RegisterToolBarResource(&kToolBarNoChart);
        RegisterDialogTemplate(&kFlexBar);
        RegisterDialogTemplate(&kNavigator);
        RegisterDialogTemplate(&kDisplaySettings);
        // The strip, the list toggle and the logo show a hand; 6015 is the resizing cursor.
        RegisterCursorResource(IDC_FLEX_CURSOR, IDC_HAND);
        RegisterCursorResource(6015, IDC_SIZEWE);
    });
}

const char* CommandPrompt(UINT id) {
    auto it = Prompts().find(id);
    return it == Prompts().end() ? nullptr : it->second;
}

const appframe::CommandIds& Commands() {
    return kCommands;
}

} // namespace zaruze
