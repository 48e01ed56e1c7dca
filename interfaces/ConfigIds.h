#pragma once

// Configuration ids of IConfig::GetValue / SetValue. Ids 4000-4999 are kept once per lottery
// kind; 230-233 once per lottery (GetLotteryValue); 220/221 once per family (GetFamilyRecord).
enum ConfigId {
    CFG_EXPLANATION_COUNT = 100,   // plain: explanation lines of the selected chart
    CFG_EXPLANATION_FIRST = 101,   // 101 + k: explanation line k, text + NUL (read into 256 bytes)
    CFG_PUBLISHED_RESULTS = 122,   // run only: published result entries
    KLINE_SETTINGS_ID = 210,       // 52 bytes
    CFG_CODE_FORMAT = 220,         // per family: CodeFormat of all texts but the editor's
    CFG_EDITOR_CODE_FORMAT = 221,  // per family: CodeFormat of the editor texts
    CFG_SOURCE_NOTE = 222,         // plain: 1 = append the identification note
    CFG_MACHINE_BALL = 230,        // per lottery, u32
    CFG_TEST_NUMBER = 231,         // per lottery, i32
    CFG_DATA_RANGE = 232,          // per lottery, 21 bytes
    CFG_DATA_INTERVAL = 233,       // per lottery, 127 bytes
    CFG_FORMULA_MODE = 240,        // 13 bytes
    CFG_CHART_SIDE_SPLITTER = 1001,
    CFG_CHART_LEFT_WIDTH = 1002,
    CFG_CHART_DETAILS_OPEN = 1003,
    CFG_CHART_BOTTOM_SPLITTER = 1004,
    CFG_CHART_DETAILS_HEIGHT = 1005,
    CFG_CHART_DISPLAY_OPTIONS = 1006,  // 8 bytes
    CFG_CHART_GRID_STYLE = 1007,       // plain bit set
    CFG_CHART_SELECTED_BACK = 1010,    // COLORREF
    CFG_CHART_SELECTED_TEXT = 1011,
    CFG_CHART_OMISSION_COLOR = 1012,
    CFG_NAVIGATOR_WIDTH = 1101,
    CFG_FLEX_OPEN_MODE = 1102,
    CFG_REPEAT_COUNT_ONCE = 1103,      // plain: 1 repeated digits count once, 0 / 2 count each
    CFG_LINE_MODE = 1104,              // 1 byte

    CFG_KIND_FIRST = 4000,
    CFG_PRODUCT_SETTING = 4000,        // 12 bytes
    CFG_HOT_PERIODS = 4001,            // plain 5..100
    CFG_CUSTOM_COMBINATIONS = 4002,    // 3 x n bytes
    CFG_CUSTOM_COMBINATION = 4003,     // 3 bytes
    CFG_PARTITION_LIST = 4004,         // 21 x n bytes
    CFG_CUSTOM_PARTITIONS = 4005,      // 84 bytes
    CFG_DATA_ORDER = 4014,             // plain
    CFG_DATA_SOURCE = 4015,            // plain
    CFG_DRAW_FILTER = 4016,            // 5 bytes
    CFG_PERIOD_TABLE = 4100,           // 4 bytes
    CFG_DIGIT_ARRANGEMENT = 4104,      // text
    CFG_CODE_TABLE_ITEMS = 4120,       // 37 x n
    CFG_CODE_TABLE_ITEMS_TYPED = 4122, // 37 x n
    CFG_CONDITION_BUTTONS = 4200,      // 37 x n
    CFG_EDITOR_COLUMNS = 4202,         // 8 bytes
    CFG_VALIDATE_SETTINGS = 4203,      // 16 bytes
    CFG_GRID_OPTIONS = 4206,           // 5 bytes
    CFG_PRINT_SETTINGS = 4210,         // 1072 bytes
    CFG_TAIL_CONDITION_BUTTONS = 4212, // 37 x n
    CFG_OMISSION_ITEMS = 4300,         // 37 x n
    CFG_SKIP_VIEW_SETTING = 4306,      // 12 bytes
    CFG_QUERY_OPTIONS = 4310,          // 14 bytes
    CFG_NCODE_HIT_RULE = 4313,         // 11 bytes
    CFG_XSXK_PAGES = 4314,             // 240 bytes
    CFG_THEORY_WITH_FILTER = 4315,     // plain 0/1
    CFG_SMART_SETTINGS = 4400,         // 352 bytes
    CFG_BETTING_GUIDE = 4500,          // 64 bytes
    CFG_SET_TOOL = 4501,               // 12 bytes
    CFG_BIG_BASE_STAT = 4502,          // 16 bytes
    CFG_NUMBER_GROUP_STAT = 4503,      // 28 bytes
    CFG_NUMBER_STAT = 4504,            // 28 bytes
    CFG_PRIZE_CHECK_ITEMS = 4505,      // 37 x n
    CFG_TRACKING_ITEMS = 4506,         // 37 x n
    CFG_TRACKING_SUMMARY_ITEMS = 4507, // 37 x n
    CFG_KIND_LAST = 4999,
};
