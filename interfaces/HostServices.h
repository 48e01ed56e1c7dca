#pragma once

// Service numbers of IZovMain::GetInterface. Callers never release a service object.
enum HostService {
    HOST_SVC_CONFIG = 1,       // IConfig
    HOST_SVC_DRAWDATA = 2,     // IDrawData of the open lottery (one object for the whole run)
    HOST_SVC_INPUT = 3,        // IInput, the number pad
    HOST_SVC_CHART = 5,        // IVezad, null while the chart application does not run
    HOST_SVC_PICKING = 6,      // IZaruze, null while the picking application does not run
    HOST_SVC_PUBFUNC = 7,      // IZovPubFunc
    HOST_SVC_CONPICKWND = 8,   // IConPickWnd, created on first request
    HOST_SVC_COMMAND = 9,      // IZovCmd
    HOST_SVC_DATAMAN = 10,     // IDataMan
    HOST_SVC_PARSE_MAIN = 50,  // IParse bound to the analysis view, full numbers
    HOST_SVC_PARSE_ALT = 51,   // IParse, tails mode for the ball, card and 0x8000000 families
};

// Notifications the host passes on to the chart and picking applications.
enum HostNotify {
    HOST_NOTIFY_LOTTERY_CLOSING = 0,
    HOST_NOTIFY_LOTTERY_CHANGED = 1,
    HOST_NOTIFY_DATA_CHANGED = 2,
    HOST_NOTIFY_SETTINGS_CHANGED = 3,
};

// IZovMain::GetWindow
enum HostWindow {
    HOST_WND_LAUNCHER = 0,
    HOST_WND_CHART = 1,
    HOST_WND_PICKING = 2,
};
