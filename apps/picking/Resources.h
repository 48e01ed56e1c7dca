/*
 * Numbers the module's resources, controls, commands and private frame messages, and makes the
 * shared frame ids visible in the same namespace.
 */
#pragma once
#include "apps/frame/FrameResources.h"

// Resource ids and command ids of the picking application.
namespace zaruze {
using namespace appframe::ids;
enum : UINT {
    IDR_MAINFRAME = 6038,
    IDR_TOOLBAR_NO_CHART = 6039,
    IDD_FLEXBAR = 6016,
    IDD_NAVIGATOR = 6037,
    IDD_DISPLAY_SETTINGS = 6040,
    IDC_FUNCTION_TREE = 6001,
    IDC_SETTINGS_LIST = 6002,
    IDC_LIST_TOGGLE = 6003,
    IDC_FLEX_TOGGLE = 6000,
    IDC_MODE_CLICK = 6005,
    IDC_MODE_HOVER = 6006,
    IDC_MODE_BOTH = 6007,
    IDC_MODE_GROUP = 6004,
    IDC_FLEX_CURSOR = 6014,

    ID_PLAY_TYPE = 32793,
    ID_ANALYSIS_MODE = 32794,
    ID_DOWNLOAD = 32779,
    ID_CODE_TYPE = 32790,
    ID_CHART = 32838,
    ID_CALCULATOR = 32792,
    ID_HELP = 32776,
    ID_CONTACT = 32778,
};

// Messages inside the frame.
enum : UINT {
    WM_FLEX_HOVER_OPEN = 1034,
    WM_FLEX_HOVER_CLOSE = 1035,
    // WPARAM carries the signed distance in pixels: -130 narrows the navigator, 22 widens it.
    WM_FLEX_DRAGGED = 1036,
};
} // namespace zaruze
