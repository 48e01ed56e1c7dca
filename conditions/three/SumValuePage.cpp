/*
 * Describes one page of the sum dialog as data: four item rows and a zone block, with the
 * behaviour inherited from CSumZonePage. ValueRows supplies the rows to both the dialog template
 * and the page, so control ids agree between them. kZones likewise feeds the zone controls and the
 * code that reads them.
 */
#include "conditions/three/SumValuePage.h"
#include "interfaces/IParse.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <cstdio>
#include <cstring>

namespace {

// MakeTemplate picks these rows by index, so their order must match the captions given there. Item
// numbers jump from 3 to 10 because the zone records use 4 to 9.
std::vector<ItemRow> ValueRows() {
    return {
        {1, ItemRow::TWO_CLASS, 1046, {1051, 1052}, 0, 0, 1089},
        {2, ItemRow::THREE_VALUES, 1049, {1057, 1058, 1059}, 1063, 1065, 1067},
        {3,
         ItemRow::TEXT,
         7161,
         {7462, 1161},
         7331,
         7332,
         7178,
         "TRISIFT_SUMSUM_AMPLITUDE",
         0x1B00,
         "ID_3D_0-27",
         "和值条件和值振幅输入选择",
         256},
        {10,
         ItemRow::TEXT,
         1155,
         {1156, 1160},
         1157,
         1158,
         1159,
         "TRISIFT_SUMSUM_SUM",
         0x1B00,
         "ID_3D_0-27",
         "和值条件和值数字输入选择",
         256},
    };
}

DialogTemplate MakeTemplate() {
    // DS_CONTROL lets the keyboard move between this child page and the dialog around it. The zone
    // block starts at 76 and its tab ends at 76 + 16 + 86 = 178, inside the height of 183.
    DialogTemplate t{CSumValuePage::IDD, "", 0, 0, 300, 183, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    std::vector<ItemRow> rows = ValueRows();
    CItemRows::AddTemplateRow(&t.items, rows[0], 8, {"奇偶", "奇数", "偶数", "容错"}, t.cx);
    CItemRows::AddTemplateRow(&t.items, rows[1], 24, {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                              t.cx);
    CItemRows::AddTemplateRow(&t.items, rows[2], 40, {"振幅", "选", "保留", "排除", "容错"}, t.cx);
    CItemRows::AddTemplateRow(&t.items, rows[3], 56, {"和值", "选", "保留", "排除", "容错"}, t.cx);
    CSumZonePage::AddZoneTemplate(&t.items, CSumValuePage::kZones, 76, t.cx);
    return t;
}

} // namespace

// The nine zone boxes in zone order: zones 1-8, then zone 9; zone counts 3-8 are items 4-9.
const SumZoneLayout CSumValuePage::kZones = {kZoneTab,
                                             kZoneRow,
                                             kZoneKeep,
                                             kZoneExclude,
                                             kZoneTolerance,
                                             {1163, 1164, 1165, 1166, 1167, 1168, 1169, 1170, 1174},
                                             3,
                                             8,
                                             4};

const DialogTemplate& CSumValuePage::Template() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const DialogTemplate t = MakeTemplate();
    return t;
}

CSumValuePage::CSumValuePage(CWnd* parent) : CSumZonePage(Template(), ValueRows(), kZones, parent) {}
