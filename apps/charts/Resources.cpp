#include "apps/charts/Resources.h"
#include "apps/frame/FrameResources.h"
#include "platform/Accel.h"
#include "platform/Controls.h"
#include "platform/DialogTemplate.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/ToolBar.h"
#include <map>
#include <mutex>

namespace vezad {
namespace {

const appframe::CommandIds kCommands = appframe::MakeCommandIds(
    {ID_PLAY_TYPE, ID_ANALYSIS_MODE, ID_DOWNLOAD, ID_CODE_TYPE, ID_PICKING, ID_HELP, ID_CONTACT});

const MenuResource& Menu() {
    static const MenuResource menu{
        IDR_MAINFRAME,
        {appframe::SystemMenu(kCommands),
         appframe::SettingsMenu(kCommands, {{MF_STRING, ID_CODE_TABLE_SETTINGS, "号码表设置(C)", {}}}),
         appframe::ViewMenu(kCommands, {{MF_SEPARATOR, 0, nullptr, {}},
                                        {MF_STRING, ID_FULL_SCREEN, "全屏显示(&F)\tAlt+Enter", {}}}),
         appframe::ToolsMenu(kCommands, "选号软件(&C)\tCtrl+F", {}), appframe::HelpMenu(kCommands)}};
    return menu;
}

const AcceleratorResource kAccel = appframe::FrameAccelerators(
    IDR_MAINFRAME, kCommands,
    {{FVIRTKEY | FCONTROL, 'F', ID_PICKING}, {FVIRTKEY | FALT, (WORD)VK_RETURN, ID_FULL_SCREEN}});

const ToolBarResource kToolBar{IDR_MAINFRAME,
                               77,
                               24,
                               {ID_DOWNLOAD, ID_INPUT_DATA, 0, ID_DISPLAY_SETTINGS, 0, ID_PICKING,
                                ID_LAUNCHER, 0, ID_HELP, 0, ID_APP_EXIT}};

// The floating bar of the full-screen mode: one button that leaves the mode.
const ToolBarResource kFullScreenBar{IDR_FULL_SCREEN_BAR, 16, 16, {ID_FULL_SCREEN}};

const DialogTemplate kTreePane =
    appframe::NavigatorTemplate(IDD_TREE_PANE, IDC_CHART_TREE, IDC_OPTION_LIST, IDC_FOLD_BUTTON);

const DialogTemplate kDetailsPane{IDD_DETAILS_PANE,
                                  "",
                                  0,
                                  0,
                                  400,
                                  67,
                                  WS_CHILD,
                                  0,
                                  nullptr,
                                  0,
                                  {{IDC_DETAILS_LIST, "SysListView32", "", 0, 0, 400, 67,
                                    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER}}};

const DialogTemplate kSideSplitter{
    IDD_SIDE_SPLITTER,
    "",
    0,
    0,
    5,
    320,
    WS_CHILD,
    0,
    nullptr,
    0,
    {{IDC_SIDE_EXPANDER, "Button", "", 0, 80, 5, 67, BS_CHECKBOX | BS_PUSHLIKE}}};

const DialogTemplate kBottomSplitter{
    IDD_BOTTOM_SPLITTER,
    "",
    0,
    0,
    320,
    5,
    WS_CHILD,
    0,
    nullptr,
    0,
    {{IDC_BOTTOM_EXPANDER, "Button", "", 80, 0, 67, 5, BS_CHECKBOX | BS_PUSHLIKE}}};

const DialogTemplate kDisplaySettings{
    IDD_DISPLAY_SETTINGS,
    "走势图和分布图显示设置",
    0,
    0,
    330,
    240,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    0,
    "宋体",
    9,
    {{3048, "Button", "显示表头中的列名信息", 12, 10, 150, 10, BS_AUTOCHECKBOX},
     {3052, "Button", "显示表头中的标题信息", 170, 10, 150, 10, BS_AUTOCHECKBOX},
     {3046, "Button", "显示表尾中的列名信息", 12, 24, 150, 10, BS_AUTOCHECKBOX},
     {3049, "Button", "显示表尾中的标题信息", 170, 24, 150, 10, BS_AUTOCHECKBOX},
     {3050, "Button", "显示统计信息", 12, 38, 150, 10, BS_AUTOCHECKBOX},
     {3054, "Button", "显示走势图中的连接线", 170, 38, 150, 10, BS_AUTOCHECKBOX},
     {3053, "Button", "显示遗漏值信息  颜色：", 12, 52, 100, 10, BS_AUTOCHECKBOX},
     {3075, "Static", "", 114, 51, 30, 11, SS_NOTIFY, WS_EX_CLIENTEDGE},
     {3020, "Button", "图表尾部增加", 12, 68, 62, 10, BS_AUTOCHECKBOX},
     {3021, "ComboBox", "", 76, 66, 36, 120, CBS_DROPDOWNLIST | WS_VSCROLL},
     {(UINT)-1, "Static", "行空行", 116, 68, 30, 10},
     {3045, "Button", "当图表上下移动时，表头始终显示在最上边", 12, 84, 300, 10, BS_AUTOCHECKBOX},
     {3047, "Button", "当图表上下移动时，表尾始终显示在最下边", 12, 98, 300, 10, BS_AUTOCHECKBOX},
     {3016, "Button", "当图表左右移动时，号码表始终显示在最左边", 12, 112, 300, 10, BS_AUTOCHECKBOX},
     {3055, "Button", "显示当前选择行  颜色：", 12, 126, 100, 10, BS_AUTOCHECKBOX},
     {3076, "Static", "", 114, 125, 30, 11, SS_NOTIFY, WS_EX_CLIENTEDGE},
     {(UINT)-1, "Static", "当前选择行上文字颜色：", 160, 126, 90, 10},
     {3077, "Static", "", 252, 125, 30, 11, SS_NOTIFY, WS_EX_CLIENTEDGE},
     {(UINT)-1, "Button", "垂直分隔条", 12, 142, 150, 30, BS_GROUPBOX},
     {3093, "Button", "点击", 18, 155, 40, 10, BS_AUTORADIOBUTTON | WS_GROUP},
     {3095, "Button", "自动", 62, 155, 40, 10, BS_AUTORADIOBUTTON},
     {3094, "Button", "点击+自动", 104, 155, 54, 10, BS_AUTORADIOBUTTON},
     {(UINT)-1, "Button", "水平分隔条", 170, 142, 150, 30, BS_GROUPBOX},
     {3090, "Button", "点击", 176, 155, 40, 10, BS_AUTORADIOBUTTON | WS_GROUP},
     {3091, "Button", "自动", 220, 155, 40, 10, BS_AUTORADIOBUTTON},
     {3092, "Button", "点击+自动", 262, 155, 54, 10, BS_AUTORADIOBUTTON},
     {(UINT)-1, "Button", "分隔条说明", 12, 176, 308, 40, BS_GROUPBOX},
     {(UINT)-1, "Static", "点     击:通过鼠标点击打开或关闭分隔条", 18, 186, 200, 8},
     {(UINT)-1, "Static", "自     动:通过鼠标盘旋打开或关闭分隔条", 18, 195, 200, 8},
     {(UINT)-1, "Static", "点击+自动:通过鼠标点击与盘旋打开或关闭分隔条", 18, 204, 250, 8},
     {3051, "Button", "系统默认设置", 12, 222, 70, 14, BS_OWNERDRAW},
     {IDOK, "Button", "确定", 212, 222, 50, 14, BS_OWNERDRAW},
     {IDCANCEL, "Button", "取消", 270, 222, 50, 14, BS_OWNERDRAW}}};

const std::map<UINT, const char*>& Prompts() {
    static const std::map<UINT, const char*> prompts = [] {
        std::map<UINT, const char*> p = appframe::SharedPrompts(kCommands);
        p[ID_DOWNLOAD] = "下载最新开奖数据\n下载数据";
        p[ID_APP_EXIT] = "退出图表软件\n退出";
        p[ID_DISPLAY_SETTINGS] = "设置走势图和分布图的显示方式\n显示设置";
        p[ID_CODE_TABLE_SETTINGS] = "设置号码表的显示内容\n号码表设置";
        p[ID_FULL_SCREEN] = "全屏显示图表\n全屏显示";
        p[ID_PICKING] = "运行选号软件\n选号软件";
        p[IDS_STATUS_SITE] = "欢迎使用图表软件，更多服务请访问我们的网站";
        return p;
    }();
    return prompts;
}

// Commands of the chart frame alone that run a host command; the shared ones run in appframe.
const std::map<UINT, const char*> kHostCommands{
    {ID_MACHINE_BALL, "SetMachineBall"},
    {ID_TEST_CODE, "SetTestCode"},
    {ID_PICKING, "Zaruze"},
};

} // namespace

void RegisterResources() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterMenuResource(&Menu());
        RegisterAcceleratorResource(&kAccel);
        RegisterToolBarResource(&kToolBar);
        RegisterToolBarResource(&kFullScreenBar);
        RegisterDialogTemplate(&kTreePane);
        RegisterDialogTemplate(&kDetailsPane);
        RegisterDialogTemplate(&kSideSplitter);
        RegisterDialogTemplate(&kBottomSplitter);
        RegisterDialogTemplate(&kDisplaySettings);
        RegisterCursorResource(IDC_HAND_CURSOR, IDC_HAND);
        RegisterCursorResource(IDC_SIDE_CURSOR, IDC_SIZEWE);
        RegisterCursorResource(IDC_BOTTOM_CURSOR, IDC_SIZENS);
    });
}

const char* CommandPrompt(UINT id) {
    auto it = Prompts().find(id);
    return it == Prompts().end() ? nullptr : it->second;
}

const appframe::CommandIds& Commands() {
    return kCommands;
}

const char* HostCommandOf(UINT id) {
    auto it = kHostCommands.find(id);
    return it == kHostCommands.end() ? nullptr : it->second;
}

} // namespace vezad
