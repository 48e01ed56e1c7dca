/*
 * Lays out the digit-product settings from a static row table and adds a line that tells where big
 * products begin. Template takes the base layout, opens a gap under the group box for that line
 * and keeps the result for later dialogs. The line is empty in the template; ShowThreshold fills
 * it from the configuration each time the controls are reset.
 */
#include "conditions/three2/Cnt3DProductDlg.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IConfig.h"
#include "platform/Controls.h"
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

ItemRow Row(int item, ItemRow::Kind kind, UINT check, std::initializer_list<UINT> values, UINT keep,
            UINT exclude, UINT tolerance) {
    ItemRow r{};
    r.item = item;
    r.kind = kind;
    r.check = check;
    int i = 0;
    for (UINT v : values)
        r.values[i++] = v;
    // The length of the list becomes the box count, so a list must not be longer than the values
    // array of ItemRow.
    r.boxCount = i;
    r.keep = keep;
    r.exclude = exclude;
    r.tolerance = tolerance;
    return r;
}

// The value captions stand in the order of the condition's byte maps, with zero last: odd, even,
// zero, then big, small, zero, then 0, 1, 2, zero.
const std::vector<tri2::RowText>& TableRows() {
    static const std::vector<tri2::RowText> rows = {
        {Row(1, ItemRow::THREE_VALUES, 1104, {7039, 7035, 7071}, 1218, 1219, 1107),
         {"奇偶", "奇数", "偶数", "零", "保留", "排除", "容错"},
         20},
        {Row(2, ItemRow::THREE_VALUES, 1108, {1189, 1194, 7075}, 1220, 1221, 1111),
         {"大小", "大", "小", "零", "保留", "排除", "容错"},
         20},
        {Row(3, ItemRow::BOXES, 1116, {1117, 1118, 1119, 7061}, 1120, 1121, 1122),
         {"012路", "0路", "1路", "2路", "零", "保留", "排除", "容错"},
         20},
    };
    return rows;
}

} // namespace

const DialogTemplate& CCnt3DProductDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d = CRowConditionDlg::Template(IDD, "积数条件设置", 310, TableRows(), 32, 40);
        // The threshold line under the group box.
        short groupBottom = 0;
        for (DialogItem& item : d.items)
            if (item.id == IDC_GROUP)
                groupBottom = short(item.y + item.cy);
        // Only items that start below the group box move. With its bottom at 100, the new line
        // takes 103 to 112 and the moved items start at 113 or lower down.
        for (DialogItem& item : d.items)
            if (item.y > groupBottom)
                item.y = short(item.y + 12);
        d.cy = short(d.cy + 12);
        d.items.push_back({IDC_THRESHOLD, "Static", "", 5, short(groupBottom + 3), 299, 9, SS_LEFT});
        return d;
    }();
    return t;
}

CCnt3DProductDlg::CCnt3DProductDlg(CWnd* parent)
    : CRowConditionDlg(Template(), tri2::RowsOf(TableRows()), parent) {}

void CCnt3DProductDlg::ResetControls() {
    ShowThreshold();
    CRowConditionDlg::ResetControls();
}

void CCnt3DProductDlg::ShowThreshold() {
    BYTE setting[12] = {};
    IConfig* config = TriSift2App().m_config;
    char line[128];
    if (config && config->GetValue(CFG_PRODUCT, setting, sizeof setting) >= 4) {
        int32_t threshold = 0;
        // The threshold is the first four bytes of the setting. Copying them avoids reading an int
        // through a byte buffer that may not be aligned for it; a setting shorter than four bytes
        // gets the default wording instead.
        std::memcpy(&threshold, setting, sizeof threshold);
        std::snprintf(line, sizeof line, "说明：积数大于或等于%d的为大数，小于%d的为小数（积数为0的为零）。",
                      int(threshold), int(threshold));
    } else {
        std::snprintf(line, sizeof line,
                      "说明：积数大小分界值尚未设置，按分析器的默认分界值区分大数和小数。");
    }
    SetDlgItemText(IDC_THRESHOLD, line);
}
