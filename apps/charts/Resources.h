#pragma once
#include "apps/frame/FrameResources.h"

// Resource ids and command ids of the chart application.
namespace vezad {
using namespace appframe::ids;
enum : UINT {
    IDR_MAINFRAME = 128,
    IDR_FULL_SCREEN_BAR = 132,
    IDD_DISPLAY_SETTINGS = 3054,
    IDD_TREE_PANE = 3078,
    IDD_SIDE_SPLITTER = 3079,
    IDD_BOTTOM_SPLITTER = 3080,
    IDD_DETAILS_PANE = 3081,
    IDC_CHART_TREE = 3078,
    IDC_FOLD_BUTTON = 3079,
    IDC_OPTION_LIST = 3080,
    IDC_DETAILS_LIST = 3085,
    IDC_SIDE_EXPANDER = 3082,
    IDC_BOTTOM_EXPANDER = 3084,
    IDC_HAND_CURSOR = 3081,
    IDC_SIDE_CURSOR = 3094,
    IDC_BOTTOM_CURSOR = 3095,

    ID_PLAY_TYPE = 32866,
    ID_ANALYSIS_MODE = 32867,
    ID_DOWNLOAD = 32778,
    ID_CODE_TABLE_SETTINGS = 32842,
    ID_CODE_TYPE = 32857,
    ID_MACHINE_BALL = 32785,
    ID_TEST_CODE = 32786,
    ID_FULL_SCREEN = 32775,
    ID_PICKING = 32838,
    ID_HELP = 32828,
    ID_CONTACT = 32779,
    ID_CLEAR_FORECAST = 32807,
    ID_OPEN_FORECAST = 32803,
    ID_CHART_MENU_FIRST = 32813,
    ID_CHART_MENU_LAST = 32861,
};

// Messages inside the frame.
enum : UINT {
    WM_SIDE_HOVER_OPEN = 1034,
    WM_SIDE_HOVER_CLOSE = 1035,
    WM_SIDE_DRAGGED = 1036,
    WM_BOTTOM_HOVER_OPEN = 1038,
    WM_BOTTOM_HOVER_CLOSE = 1039,
    WM_BOTTOM_DRAGGED = 1040,
    WM_FOCUS_VIEW = 1133,
};

// Display settings (configuration values).
enum : int {
    CFG_SIDE_MODE = 1001,
    CFG_LEFT_WIDTH = 1002,
    CFG_DETAILS_OPEN = 1003,
    CFG_BOTTOM_MODE = 1004,
    CFG_DETAILS_HEIGHT = 1005,
    CFG_DISPLAY_OPTIONS = 1006,
    CFG_GRID_STYLE = 1007,
    CFG_SELECT_BACK = 1010,
    CFG_SELECT_TEXT = 1011,
    CFG_OMISSION_COLOUR = 1012,
};

void RegisterResources();
// The chart frame's ids of the commands it shares with the picking frame.
const appframe::CommandIds& Commands();
const char* CommandPrompt(UINT id);
// The host command a command of the chart frame alone runs, or null.
const char* HostCommandOf(UINT id);
} // namespace vezad
