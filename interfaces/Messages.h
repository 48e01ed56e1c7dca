#pragma once

// Window and thread messages that cross modules.
enum : unsigned {
    WM_CHART_THREAD_QUIT = 1025,
    WM_PICKING_THREAD_QUIT = 1026,
    WM_FUNCWND_CLOSE = 1125,
    WM_FUNCWND_SENDCODES = 1126,
    WM_FUNCWND_SELECT = 1127,
    WM_FILTER_PICKCONDITIONS = 1128,
    WM_PICKING_SETTINGS_CHANGED = 1224,
    WM_PICKING_DATA_CHANGED = 1225,
    WM_PICKING_LOTTERY = 1226,
    WM_INPUTHELPER = 0x8BA,
    WM_DOWNLOAD_NOTIFY = 1899,
    WM_HOST_RUNCOMMAND = 0x8070,
    WM_HOST_CLOSE = 0x8400,
    WM_SHELL_NOTIFY = 0x8502,
    WM_PICK_TRANSFER = 0x8503,
    WM_CHART_TRANSFER = 0x8504,
    // Sent by the host to the window of every modal loop under way after the draws or the lottery
    // changed (wParam the HostNotify code): their frames cannot refresh a window they wait on.
    WM_HOST_NOTIFY = 0x8505,
};
