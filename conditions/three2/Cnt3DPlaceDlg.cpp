/*
 * Builds the two-tab settings dialog for position sums, differences and products from row tables
 * in code. PagesOf turns the tables of a mode into dialog templates on first use, and both the
 * dialog's constructor and MakePages draw on that shared store. A sub-condition id doubles as the
 * item number of a row, so Route finds the page for an id by asking which page's rows hold it.
 * Item 3, the any-position row, takes its own path: the second page shows and reads it as an
 * AnyValueRecord, while the other items go through the base class.
 */
#include "conditions/three2/Cnt3DPlaceDlg.h"
#include "conditions/three2/Cnt3DPlace.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IConfig.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/Skin.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Mode = CCnt3DPlaceDlg::Mode;

// One text row in flat form. The tables below fill it by position, so a field added or moved here
// shifts their entries. lineAfter stands last with a default so that only the rows that set it
// need to name it.
struct TextRowSpec {
    int item;
    UINT check, edit, button, keep, exclude, tolerance;
    const char* caption;
    const char* keyword;
    int keySet;
    const char* key;
    const char* title;
    int buffer;
    bool lineAfter = false;
};

// Splits a spec in two: the ItemRow with the ids and selection data the page works with, and the
// captions the template is made from. The edit and its select button share the row's value slots,
// the edit first.
tri2::RowText TextRow(const TextRowSpec& s) {
    ItemRow r{s.item,   ItemRow::TEXT, s.check,     {s.edit, s.button},
              s.keep,   s.exclude,     s.tolerance, s.keyword,
              s.keySet, s.key,         s.title,     s.buffer};
    // A cancelled selection leaves the edit as it was, a long text uncut.
    r.selectionOnChangeOnly = true;
    // The captions stand in the order check box, select button, keep, exclude, tolerance; the edit
    // has none.
    return {r, {s.caption, "选", "保留", "排除", "容错"}, 20, s.lineAfter};
}

// An arrangement row: a multi-line edit with its "导入" button.
tri2::RowText ListRow(int item, UINT check, UINT edit, UINT import, UINT keep, UINT exclude, UINT tolerance,
                      const char* caption, const char* keyword) {
    // The list stops at the key set, so key, title and buffer are left at their defaults for an
    // arrangement row.
    ItemRow r{item,    ItemRow::TEXT, check,   {edit, import},       keep,
              exclude, tolerance,     keyword, ItemRow::kPatternKeys};
    // The import button's id is held twice, as the second value slot and as importButton, which
    // TextRow does not set.
    r.importButton = import;
    return {r, {caption, "导入", "保留", "排除", "容错"}, 36};
}

// Rows of the first tab. The item numbers are grouped by their high byte: 257-260 are 0x101-0x104,
// 513-515 are 0x201-0x203 and 769-771 are 0x301-0x303. An item number may occur only once within a
// mode, over both tabs, because Route stops at the first page that has it.
std::vector<tri2::RowText> FirstRows(Mode mode) {
    const int sum = 0x1200, digit = 0x0900;
    // Product rows deal in last digits only, so this mode leaves before the key names that sum and
    // difference share.
    if (mode == CCnt3DPlaceDlg::PRODUCT)
        return {
            // The ids of a row cannot be derived by counting up: in the first three rows keep is
            // one below exclude (1227, 1228), in the distance rows it is one above (7380, 7379).
            // Take each id from the dialog's numbering when a row is added.
            TextRow({257, 1225, 1226, 1327, 1227, 1228, 1229, "百X十", "TRISIFT2_PPRODUCT_TAIL", digit,
                     "ID_3D_0-9", "位积条件百×十位积尾输入选择", 128}),
            TextRow({258, 1230, 1231, 1328, 1232, 1233, 1234, "百X个", "TRISIFT2_PPRODUCT_TAIL", digit,
                     "ID_3D_0-9", "位积条件百×个位积尾输入选择", 128}),
            TextRow({259, 1235, 1236, 1329, 1237, 1238, 1239, "十X个", "TRISIFT2_PPRODUCT_TAIL", digit,
                     "ID_3D_0-9", "位积条件十×个位积尾输入选择", 128, true}),
            TextRow({513, 7378, 7390, 1330, 7380, 7379, 7381, "百X十距离", "TRISIFT2_PPRODUCT_TAILDIS", digit,
                     "ID_3D_0-9", "位积条件百×十位积尾距离输入选择", 128}),
            TextRow({514, 7382, 7391, 1331, 7384, 7383, 7385, "百X个距离", "TRISIFT2_PPRODUCT_TAILDIS", digit,
                     "ID_3D_0-9", "位积条件百×个位积尾距离输入选择", 128}),
            TextRow({515, 7386, 7392, 1332, 7388, 7387, 7389, "十X个距离", "TRISIFT2_PPRODUCT_TAILDIS", digit,
                     "ID_3D_0-9", "位积条件十×个位积尾距离输入选择", 128}),
        };
    // From here on sum and difference have the same ten rows with the same control ids, apart from
    // the select buttons, which start at b. A changed id or a new row has to go into both tables.
    const bool diff = mode == CCnt3DPlaceDlg::DIFF;
    // The "选" buttons: 1317-1326 on the sum page, 1307-1316 on the difference page.
    const UINT b = diff ? 1307 : 1317;
    // Three keywords for three groups of rows: the pair value itself, then its last digit or
    // absolute value, then the distances of those.
    const char* pairKey = diff ? "TRISIFT2_PLACEDIFF_DIFF" : "TRISIFT2_PLACESUM_SUM";
    const char* tailKey = diff ? "TRISIFT2_PLACEDIFF_DIFFABS" : "TRISIFT2_PLACESUM_SUMTAIL";
    const char* disKey = diff ? "TRISIFT2_PLACEDIFF_DIFFABSDIS" : "TRISIFT2_PLACESUM_SUMTAILDIS";
    // The selection range follows from the digits: two of them add up to 0-18, while their
    // difference runs from -9 to 9.
    const char* pairSel = diff ? "ID_3D_-9-9" : "ID_3D_0-18";
    // Key set 0 goes with the signed values: for these edits CPlacePage::WindowProc puts the pad
    // together itself.
    const int pairKeys = diff ? 0 : sum;
    if (diff)
        return {
            // The edits of the first four rows (1226, 1231, 1236, 1214) are named again in
            // CPlacePage::WindowProc. An id changed here without that one would lose its signed
            // pad.
            TextRow({257, 1225, 1226, b, 1227, 1228, 1229, "百－十", pairKey, pairKeys, pairSel,
                     "位差条件百－十输入选择", 256}),
            TextRow({258, 1230, 1231, b + 1, 1232, 1233, 1234, "百－个", pairKey, pairKeys, pairSel,
                     "位差条件百－个输入选择", 256}),
            TextRow({259, 1235, 1236, b + 2, 1237, 1238, 1239, "十－个", pairKey, pairKeys, pairSel,
                     "位差条件十－个输入选择", 256}),
            TextRow({260, 1210, 1214, b + 3, 1211, 1212, 1213, "两位差", pairKey, pairKeys, pairSel,
                     "位差条件两位差输入选择", 256, true}),
            TextRow({513, 1253, 1254, b + 4, 1255, 1256, 1257, "百－十(绝对值)", tailKey, digit, "ID_3D_0-9",
                     "位差条件百－十（绝对值）输入选择", 128}),
            TextRow({514, 1258, 1259, b + 5, 1260, 1261, 1262, "百－个(绝对值)", tailKey, digit, "ID_3D_0-9",
                     "位差条件百－个（绝对值）输入选择", 128}),
            TextRow({515, 1263, 1264, b + 6, 1265, 1266, 1267, "十－个(绝对值)", tailKey, digit, "ID_3D_0-9",
                     "位差条件十－个（绝对值）输入选择", 128, true}),
            TextRow({769, 1268, 1269, b + 7, 1270, 1271, 1272, "百－十(绝对值距离)", disKey, digit,
                     "ID_3D_0-9", "位差条件百－十（绝对值距离）输入选择", 128}),
            TextRow({770, 1273, 1274, b + 8, 1275, 1276, 1277, "百－个(绝对值距离)", disKey, digit,
                     "ID_3D_0-9", "位差条件百－个（绝对值距离）输入选择", 128}),
            TextRow({771, 1278, 1279, b + 9, 1280, 1281, 1282, "十－个(绝对值距离)", disKey, digit,
                     "ID_3D_0-9", "位差条件十－个（绝对值距离）输入选择", 128}),
        };
    // SUM is what remains after the other two tests, so a mode added to the enum gets these rows
    // until it has a branch of its own.
    return {
        TextRow({257, 1225, 1226, b, 1227, 1228, 1229, "百+十", pairKey, pairKeys, pairSel,
                 "位和条件百＋十输入选择", 256}),
        TextRow({258, 1230, 1231, b + 1, 1232, 1233, 1234, "百+个", pairKey, pairKeys, pairSel,
                 "位和条件百＋个输入选择", 256}),
        TextRow({259, 1235, 1236, b + 2, 1237, 1238, 1239, "十+个", pairKey, pairKeys, pairSel,
                 "位和条件十＋个输入选择", 256}),
        TextRow({260, 1210, 1214, b + 3, 1211, 1212, 1213, "两位和", pairKey, pairKeys, pairSel,
                 "位和条件两位和输入选择", 256, true}),
        TextRow({513, 1253, 1254, b + 4, 1255, 1256, 1257, "百+十(合值)", tailKey, digit, "ID_3D_0-9",
                 "位和条件百＋十（合值）输入选择", 128}),
        TextRow({514, 1258, 1259, b + 5, 1260, 1261, 1262, "百+个(合值)", tailKey, digit, "ID_3D_0-9",
                 "位和条件百＋个（合值）输入选择", 128}),
        TextRow({515, 1263, 1264, b + 6, 1265, 1266, 1267, "十+个(合值)", tailKey, digit, "ID_3D_0-9",
                 "位和条件十＋个（合值）输入选择", 128, true}),
        TextRow({769, 1268, 1269, b + 7, 1270, 1271, 1272, "百+十(合值距离)", disKey, digit, "ID_3D_0-9",
                 "位和条件百＋十（合值距离）输入选择", 128}),
        TextRow({770, 1273, 1274, b + 8, 1275, 1276, 1277, "百+个(合值距离)", disKey, digit, "ID_3D_0-9",
                 "位和条件百＋个（合值距离）输入选择", 128}),
        TextRow({771, 1278, 1279, b + 9, 1280, 1281, 1282, "十+个(合值距离)", disKey, digit, "ID_3D_0-9",
                 "位和条件十＋个（合值距离）输入选择", 128}),
    };
}

// Rows of the second tab. An item number has a meaning only together with its mode: 769 is the
// largest product tail here, but a distance row on the first tab of the other two modes. Items 1,
// 2 and 3 are the two arrangements and the any-position row in all three modes, and item 3 has to
// keep control ids 1240-1244, which CPlaceOtherPage uses as constants.
std::vector<tri2::RowText> OtherRows(Mode mode) {
    const int digit = 0x0900;
    if (mode == CCnt3DPlaceDlg::PRODUCT)
        return {
            TextRow({769, 1145, 1146, 1308, 1147, 1148, 1149, "最大位积尾", "TRISIFT2_PPRODUCT_TAIL", digit,
                     "ID_3D_0-9", "位积条件最大位积尾输入选择", 128}),
            TextRow({770, 1140, 1141, 1309, 1142, 1143, 1144, "最小位积尾", "TRISIFT2_PPRODUCT_TAIL", digit,
                     "ID_3D_0-9", "位积条件最小位积尾输入选择", 128}),
            ListRow(1, 1059, 1063, 1400, 1070, 1075, 1089, "单选排列", "TRISIFT2_PPRODUCT_TAILSINARRANGE"),
            ListRow(2, 1090, 1091, 1401, 1092, 1093, 1094, "组选排列", "TRISIFT2_PPRODUCT_TAILGROARRANGE"),
            TextRow({3, 1240, 1241, 1312, 1242, 1243, 1244, "任意位积尾", "TRISIFT2_PPRODUCT_ANY", digit,
                     "ID_3D_0-9", "位积条件任意位积尾输入选择", 128}),
        };
    if (mode == CCnt3DPlaceDlg::DIFF)
        return {
            // The middle row is item 1027 yet stands between 1025 and 1026: the order of the list
            // is free of the numbering.
            TextRow({1025, 1145, 1146, 1308, 1147, 1148, 1149, "最大位差(绝对值)",
                     "TRISIFT2_PLACEDIFF_DIFFABS", digit, "ID_3D_0-9", "位差条件最大位差（绝对值）输入选择",
                     128}),
            TextRow({1027, 8168, 8174, 1310, 8170, 8171, 8172, "中间位差(绝对值)",
                     "TRISIFT2_PLACEDIFF_DIFFABS", digit, "ID_3D_0-9", "位差条件中间位差（绝对值）输入选择",
                     128}),
            TextRow({1026, 1140, 1141, 1309, 1142, 1143, 1144, "最小位差(绝对值)",
                     "TRISIFT2_PLACEDIFF_DIFFABS", digit, "ID_3D_0-9", "位差条件最小位差（绝对值）输入选择",
                     128}),
            ListRow(1, 1283, 1284, 1400, 1285, 1286, 1287, "单选排列(绝对值)",
                    "TRISIFT2_PLACEDIFF_DIFFABS_SINARRANGE"),
            ListRow(2, 1288, 1289, 1401, 1290, 1291, 1292, "组选排列(绝对值)",
                    "TRISIFT2_PLACEDIFF_DIFFABS_GROARRANGE"),
            TextRow({3, 1240, 1241, 1312, 1242, 1243, 1244, "任意位差(绝对值)", "TRISIFT2_PLACEDIFF_ANY",
                     digit, "ID_3D_0-9", "位差条件任意位差（绝对值）输入选择", 128}),
        };
    return {
        TextRow({1025, 1145, 1146, 1308, 1147, 1148, 1149, "最大位合", "TRISIFT2_PLACESUM_SUMTAIL", digit,
                 "ID_3D_0-9", "位和条件最大位和输入选择", 256}),
        TextRow({1027, 8168, 8174, 1310, 8170, 8171, 8172, "中间位合", "TRISIFT2_PLACESUM_SUMTAIL", digit,
                 "ID_3D_0-9", "位和条件中间位和输入选择", 256}),
        TextRow({1026, 1140, 1141, 1309, 1142, 1143, 1144, "最小位合", "TRISIFT2_PLACESUM_SUMTAIL", digit,
                 "ID_3D_0-9", "位和条件最小位和输入选择", 256}),
        ListRow(1, 1283, 1284, 1400, 1285, 1286, 1287, "单选排列", "TRISIFT2_PLACESUM_SUMTAIL_SINARRANGE"),
        ListRow(2, 1288, 1289, 1401, 1290, 1291, 1292, "组选排列", "TRISIFT2_PLACESUM_SUMTAIL_GROARRANGE"),
        TextRow({3, 1240, 1241, 1312, 1242, 1243, 1244, "任意位合", "TRISIFT2_PLACESUM_ANY", digit,
                 "ID_3D_0-9", "位和条件任意位和输入选择", 256}),
    };
}

// What differs between the modes besides their rows. once and every are the ids of the two repeat
// radios; they are 1249 and 1250 for products but 7491 and 7496 otherwise, which is why the second
// page receives them as constructor arguments.
struct ModeSpec {
    UINT idd, firstPage, otherPage;
    const char* caption;
    const char* tabs[2];
    short cx, cy;
    UINT once, every;
};

// The mode itself is the index, so the entries must stand in the enum's order SUM, DIFF, PRODUCT.
// A new mode also needs room in this array and in the two arrays of PagesOf.
const ModeSpec& Spec(Mode mode) {
    static const ModeSpec specs[3] = {
        {CCnt3DPlaceDlg::IDD_SUM, 1007, 1008, "位和条件设置", {"位和", "其它位和"}, 324, 275, 7491, 7496},
        {CCnt3DPlaceDlg::IDD_DIFF, 1009, 1010, "位差条件设置", {"位差", "其它位差"}, 344, 271, 7491, 7496},
        {CCnt3DPlaceDlg::IDD_PRODUCT,
         1005,
         1006,
         "位积条件设置",
         {"位积尾", "其它位积"},
         304,
         255,
         1249,
         1250},
    };
    return specs[mode];
}

// Rows and the templates made from them stay together because a page is constructed from both and
// they must describe the same controls.
struct Pages {
    std::vector<tri2::RowText> first, other;
    DialogTemplate frame, firstTpl, otherTpl;
};

// Makes the rows and templates of a mode once and returns a reference to a static, which stays
// valid for every dialog opened later. The templates are finished, extra controls included, before
// the reference is first handed out.
const Pages& PagesOf(Mode mode) {
    static Pages pages[3];
    static bool made[3] = {};
    Pages& p = pages[mode];
    if (!made[mode]) {
        made[mode] = true;
        const ModeSpec& s = Spec(mode);
        p.first = FirstRows(mode);
        p.other = OtherRows(mode);
        p.frame = CTabbedConditionDlg::FrameTemplate(
            s.idd, s.caption, s.cx, s.cy, CCnt3DPlaceDlg::IDC_LEVEL_BOX, CCnt3DPlaceDlg::IDC_LEVEL_EDIT);
        // Page sizes are taken off the frame: the sum dialog of 324 by 275 gives pages 310 wide
        // and 225 high. The difference captions, such as 百－十(绝对值距离), are long, so that mode gets
        // the wider check boxes.
        const short pageWidth = short(s.cx - 14), checkWidth = mode == CCnt3DPlaceDlg::DIFF ? 84 : 74;
        p.firstTpl = tri2::PageTemplate(s.firstPage, pageWidth, short(s.cy - 50), p.first, 40, checkWidth);
        p.otherTpl = tri2::PageTemplate(s.otherPage, pageWidth, short(s.cy - 50), p.other, 40, checkWidth);
        // The any-position row's second line: the counts and the two repeat radios.
        short y = 0;
        // The row's place depends on the mode, as products have no middle row above it, so y is
        // looked up from the finished template. A check box 1240 at y 120 puts the second line at
        // 136.
        for (const DialogItem& item : p.otherTpl.items)
            if (item.id == CPlaceOtherPage::IDC_ANY)
                y = short(item.y + 16);
        // 0xFFFF is the customary id for static text that no code looks up.
        p.otherTpl.items.push_back({0xFFFF, "Static", "出现个数:", 28, short(y + 3), 37, 8, SS_LEFT});
        // The boxes are 13 wide and 14 apart, which puts them at x 66, 80, 94 and 108 with a gap
        // of one unit.
        for (int k = 0; k < 4; ++k) {
            static const char* const captions[4] = {"0", "1", "2", "3"};
            const char* caption = captions[k];
            p.otherTpl.items.push_back({CPlaceOtherPage::kCountBoxes[k], "Button", caption,
                                        short(66 + 14 * k), y, 13, 14,
                                        BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP | WS_GROUP});
        }
        // WS_GROUP on the first radio alone makes the pair one group for the arrow keys.
        // BS_RADIOBUTTON does not move the mark by itself; CPlaceOtherPage::OnCommand does that.
        p.otherTpl.items.push_back({s.once, "Button", "重复数字算1个", 137, short(y + 2), 69, 10,
                                    BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        p.otherTpl.items.push_back(
            {s.every, "Button", "重复数字算多个", 211, short(y + 2), 69, 10, BS_RADIOBUTTON | WS_TABSTOP});
    }
    return p;
}

} // namespace

// ---- the other page ----

CPlaceOtherPage::CPlaceOtherPage(const DialogTemplate& tpl, const std::vector<tri2::RowText>& rows, UINT once,
                                 UINT every)
    : CRowPage(tpl, rows), m_once(once), m_every(every) {}

CPlaceOtherPage::~CPlaceOtherPage() = default;

// Calls CBaseChildDialog's handler directly and attaches the rows itself. UpdateControls comes
// last because it enables or greys the controls set up before it.
BOOL CPlaceOtherPage::OnInitDialog() {
    // Attaches a new control object to its window and takes ownership of it. The window's messages
    // run through the object from then on, so it has to live as long as the page, which
    // m_anyControls sees to.
    auto skin = [&](UINT id, CWnd* control) {
        control->SubclassDlgItem(id, this);
        m_anyControls.emplace_back(control);
    };
    CBaseChildDialog::OnInitDialog();
    m_rows.Attach(this);
    for (int k = 0; k < 4; ++k) {
        auto* box = new CBaseCheckBox;
        skin(kCountBoxes[k], box);
        // The names run from Num0.bmp to Num3.bmp. A picture that fails to load is not set, and
        // the box still has its digit caption from the template.
        char name[24];
        std::snprintf(name, sizeof name, "Num%d.bmp", k);
        if (skin::LoadSkinBitmap(m_countPictures[k], name))
            box->SetBitmap(&m_countPictures[k]);
    }
    skin(m_once, new CBaseRadioButton);
    skin(m_every, new CBaseRadioButton);
    UpdateControls();
    return TRUE;
}

void CPlaceOtherPage::ResetControls() {
    CRowPage::ResetControls();
    for (UINT id : kCountBoxes)
        CheckDlgButton(int(id), BST_UNCHECKED);
    // Without a configuration repeat stays -1 and neither radio is marked. Otherwise 1 marks the
    // first radio, and 2 or 0 the second, so that 0 acts as the default.
    int repeat = -1;
    if (IConfig* config = TriSift2App().m_config)
        repeat = config->GetValue(CFG_REPEAT, nullptr, 0);
    CheckDlgButton(int(m_once), repeat == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(m_every), repeat == 2 || repeat == 0 ? BST_CHECKED : BST_UNCHECKED);
}

// The count boxes and repeat radios belong to the any-position row and can be used only while its
// check box is set.
void CPlaceOtherPage::UpdateControls() {
    CRowPage::UpdateControls();
    const BOOL on = IsDlgButtonChecked(IDC_ANY) ? TRUE : FALSE;
    for (UINT id : {kCountBoxes[0], kCountBoxes[1], kCountBoxes[2], kCountBoxes[3], m_once, m_every})
        if (CWnd* w = GetDlgItem(int(id)))
            w->EnableWindow(on);
}

BOOL CPlaceOtherPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // Only clicks on the two repeat radios are dealt with here; the rest, the count boxes
    // included, goes on to the row page.
    if (HIWORD(wParam) == BN_CLICKED && (id == m_once || id == m_every)) {
        CheckDlgButton(int(m_once), id == m_once ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(m_every), id == m_every ? BST_CHECKED : BST_UNCHECKED);
        // The choice is kept at once, also when the dialog is then cancelled.
        if (IConfig* config = TriSift2App().m_config)
            config->SetValue(CFG_REPEAT, IsDlgButtonChecked(int(m_once)) ? 1 : 2, nullptr);
        return TRUE;
    }
    return CRowPage::OnCommand(wParam, lParam);
}

// Keep and exclude come from one flag, and so do the two radios, so exactly one of each pair is
// marked. CheckDlgButton sends no BN_CLICKED, so showing a record does not write its repeat choice
// to the configuration.
void CPlaceOtherPage::ShowAnyValue(const AnyValueRecord& r) {
    CheckDlgButton(IDC_ANY, r.enabled ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_TOLERANCE, r.tolerance ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_KEEP, r.keep ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_EXCLUDE, r.keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(int(m_once), r.countOnce ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(m_every), r.countOnce ? BST_UNCHECKED : BST_CHECKED);
    // strnlen stops at the field's end, so a text that fills the field without a closing zero is
    // still read within bounds.
    SetDlgItemText(IDC_ANY_EDIT, std::string(r.text, strnlen(r.text, sizeof r.text)).c_str());
    for (int k = 0; k < 4; ++k)
        CheckDlgButton(int(kCountBoxes[k]), r.counts[k] == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// The record is zeroed first, so digits without a flag and the rest of the text field go out as 0.
// On false it may be partly filled and must not be used. A row that is switched off is read in the
// same way, with enabled 0.
bool CPlaceOtherPage::ReadAnyValue(AnyValueRecord* r) {
    std::memset(r, 0, sizeof *r);
    r->enabled = IsDlgButtonChecked(IDC_ANY) ? 1 : 0;
    r->tolerance = IsDlgButtonChecked(IDC_ANY_TOLERANCE) ? 1 : 0;
    r->keep = IsDlgButtonChecked(IDC_ANY_KEEP) ? 1 : 0;
    r->countOnce = IsDlgButtonChecked(int(m_once)) ? 1 : 0;
    CString text, message;
    GetDlgItemText(IDC_ANY_EDIT, text);
    // The parser gets a copy, so the text stored below is the one in the edit, whatever parsing
    // does to its argument.
    CString typed = text;
    CUIntArray flags;
    IZovPubFunc* parsers = TriSift2App().m_pubFunc;
    if (!parsers || !parsers->ParseDigitFlags(&typed, &flags, 0, 9, &message))
        return false;
    // Entry d of the flags becomes digits[d] as 0 or 1; a flag array shorter than ten leaves the
    // remaining digits 0.
    for (int d = 0; d < 10 && d < flags.GetSize(); ++d)
        r->digits[d] = flags.GetAt(d) ? 1 : 0;
    // At most 63 bytes of the text are kept, while the digits above come from the whole of it.
    std::snprintf(r->text, sizeof r->text, "%.63s", static_cast<LPCTSTR>(text));
    bool any = false;
    // The assignment has to run for all four boxes. With || in place of |= the loop would stop
    // storing counts after the first checked box.
    for (int k = 0; k < 4; ++k)
        any |= (r->counts[k] = IsDlgButtonChecked(int(kCountBoxes[k])) ? 1 : 0) != 0;
    return any;
}

// ---- the first page ----

LRESULT CPlacePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const UINT id = UINT(wParam);
    // wParam names the edit that asks for help. Only the four signed edits, and only when
    // m_signedPad is set, get the pad built here; other requests take the base class's way.
    if (message == WM_INPUTHELPER && m_signedPad && (id == 1226 || id == 1231 || id == 1236 || id == 1214)) {
        // A pad that is already open is left alone, and the message still counts as handled.
        IInput* pad = TriSift2App().m_input;
        if (!pad || pad->IsWindow())
            return 0;
        // Each value key types a comma first, so values typed one after another stay apart.
        pad->Create(GetSafeHwnd(), GetDlgItem(int(id)), "TRISIFT2_PLACEDIFF_DIFF", 0);
        for (int v = -9; v <= 9; ++v) {
            // The key 7 types ",7" and the key -3 types ",-3", so pressing both leaves ",7,-3" in
            // the edit.
            const std::string caption = std::to_string(v), typed = "," + caption;
            pad->AddKey(caption.c_str(), typed.c_str());
        }
        pad->AddKey(",", ",");
        pad->AddKey("-", "-");
        // Layout and display follow the last AddKey, when the 19 values, the comma and the minus
        // are all on the pad.
        pad->SetKeyLayout(0, 2);
        pad->Show(SW_SHOW);
        return 0;
    }
    return CRowPage::WindowProc(message, wParam, lParam);
}

// ---- the dialog ----

CCnt3DPlaceDlg::CCnt3DPlaceDlg(Mode mode, CWnd* parent)
    : CTabbedConditionDlg(PagesOf(mode).frame, parent, IDC_LEVEL_BOX, IDC_LEVEL_EDIT), m_mode(mode) {}

// The order of the calls fixes the tab numbers: page 0 is the first page and page 1 the other one,
// which Other() relies on. The titles must be pushed in the same order.
void CCnt3DPlaceDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                               std::vector<const char*>* titles) {
    const Pages& p = PagesOf(m_mode);
    const ModeSpec& s = Spec(m_mode);
    pages->push_back(std::make_unique<CPlacePage>(p.firstTpl, p.first, m_mode == DIFF));
    pages->push_back(std::make_unique<CPlaceOtherPage>(p.otherTpl, p.other, s.once, s.every));
    titles->push_back(s.tabs[0]);
    titles->push_back(s.tabs[1]);
}

// The cast is unchecked. It holds only once MakePages has run and while page 1 is the
// CPlaceOtherPage it created.
CPlaceOtherPage* CCnt3DPlaceDlg::Other() const {
    return static_cast<CPlaceOtherPage*>(Page(1));
}

CConditionPage* CCnt3DPlaceDlg::Route(int subId, int* row) const {
    *row = subId;
    // Item numbers do not repeat within a mode, so the first page with a match is the right one.
    // An id that neither page has gives nullptr.
    for (int tab = 0; tab < 2; ++tab)
        if (CConditionPage* page = Page(tab); page && page->Rows().Find(subId))
            return page;
    return nullptr;
}

void CCnt3DPlaceDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                             BYTE format) {
    if (subId != 3)
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    // The any-position row shows its record's own choices.
    if (data && StoredLength(3) >= sizeof(AnyValueRecord)) {
        // Only data long enough for a whole record gets here. The local copy can be given its
        // closing zero without writing to the caller's bytes.
        AnyValueRecord record;
        std::memcpy(&record, data, sizeof record);
        record.text[sizeof record.text - 1] = 0;
        Other()->ShowAnyValue(record);
    }
    // Runs also when there was no record to show, so that the enabled state always fits the check
    // marks.
    UpdatePages();
}

// Returns 0 both for a row that is switched off and for an id that has none. In the latter case
// keep and inTolerance are not written.
int CCnt3DPlaceDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int row = 0;
    CConditionPage* page = Route(subId, &row);
    int enabled = 0;
    if (!page || !page->Rows().GetState(row, &enabled, keep, inTolerance))
        return 0;
    return enabled;
}

// Item 3 is handed out as a format 1 block from ZovAlloc, which is left to the caller, with its
// size as the result. If the row cannot be read or the allocation fails, the result is -1 and
// *data is null.
int CCnt3DPlaceDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (subId != 3)
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 1;
    *data = nullptr;
    AnyValueRecord record;
    if (!Other()->ReadAnyValue(&record))
        return -1;
    *data = static_cast<BYTE*>(ZovAlloc(sizeof record));
    if (!*data)
        return -1;
    std::memcpy(*data, &record, sizeof record);
    return int(sizeof record);
}

// Item 3 has no text control to offer here because its contents travel as a whole record.
CWnd* CCnt3DPlaceDlg::GetSubText(int subId) {
    return subId == 3 ? nullptr : CTabbedConditionDlg::GetSubText(subId);
}
