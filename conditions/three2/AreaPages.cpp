/*
 * Builds the condition pages that divide the ten digits into zones. The split page is table
 * driven: rows are generated for two to five zones, a dialog template is laid out from them, and
 * both stay in static storage for later pages. The list page takes typed lines of the form
 * zones=rule; its list window sends notifications, which build items from the edit text, fill
 * rows, or copy values between items and controls. Parsing a line fills the item's blob, and the
 * blob's text is what the list and the edit show afterwards.
 */
#include "conditions/three2/AreaPages.h"
#include "conditions/three2/ListRows.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IConfig.h"
#include "interfaces/IInput.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include <algorithm>
#include <cstring>

namespace {

using tri2::RowText;

// Indexed from 0, while the analyser numbers zones from 1, hence the z - 1 in SplitText.
const char* const kZoneNames[5] = {"A区", "B区", "C区", "D区", "E区"};
const PadKey kLetterKeys[] = {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}};
const PadKey kCountKeys[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"*", "*"}};
// Indexed directly by the zone count, so the leading entries only hold places. The table below is
// read from three zones up, because the two-zone page has no group row.
const char* const kSinKeywords[6] = {"",
                                     "",
                                     "TRISIFT2_AREA_AREA2_SINARRANGE",
                                     "TRISIFT2_AREA_AREA3_SINARRANGE",
                                     "TRISIFT2_AREA_AREA4_SINARRANGE",
                                     "TRISIFT2_AREA_AREA5_SINARRANGE"};
const char* const kGroKeywords[6] = {"",
                                     "",
                                     "",
                                     "TRISIFT2_AREA_AREA3_GROARRANGE",
                                     "TRISIFT2_AREA_AREA4_GROARRANGE",
                                     "TRISIFT2_AREA_AREA5_GROARRANGE"};

// The letter keys of a page of k zones, then "*".
const PadKey* LetterKeys(int k) {
    // Rows keep a pointer to these keys, so they must outlive the call. Each zone count has its
    // own line; five zones and the star fill all six places.
    static PadKey keys[6][6];
    for (int i = 0; i < k; ++i)
        keys[k][i] = kLetterKeys[i];
    keys[k][k] = {"*", "*"};
    return keys[k];
}

// Only the first k entries of boxes are used. The texts must follow the order of the controls:
// caption, one name for each zone, then keep, exclude and tolerance.
RowText ZoneRow(int id, UINT check, const char* caption, const UINT boxes[5], UINT keep, UINT exclude,
                UINT tol, int k) {
    ItemRow r{id, ItemRow::BOXES, check, {}, keep, exclude, tol};
    r.boxCount = k;
    std::copy(boxes, boxes + k, r.values);
    std::vector<const char*> texts{caption};
    for (int i = 0; i < k; ++i)
        texts.push_back(kZoneNames[i]);
    for (const char* t : {"保留", "排除", "容错"})
        texts.push_back(t);
    return {r, texts};
}

// Item ids start at 256 * (k - 2). For three zones the counts are 257 to 259, tail and span 260
// and 261, the two arrangements 262 and 263, the positions 264 to 266 and the shape 267. Changing
// an offset can make two rows share an id.
std::vector<RowText> SplitRows(int k) {
    const int base = 256 * (k - 2);
    std::vector<RowText> rows;
    // Control ids by zone; a page with fewer zones reads only the front of each table.
    static const UINT checks[5] = {1057, 1058, 1084, 1098, 7187}, edits[5] = {1062, 8250, 1085, 1099, 7114},
                      keeps[5] = {1068, 1069, 1086, 1100, 7189}, excludes[5] = {1073, 1074, 1087, 1101, 7190},
                      tols[5] = {1078, 1079, 1088, 1102, 7188};
    static const char* const counts[5] = {"A区个数", "B区个数", "C区个数", "D区个数", "E区个数"};
    for (int z = 0; z < k; ++z) {
        ItemRow r{base + z + 1, ItemRow::TEXT,           checks[z], {edits[z]}, keeps[z], excludes[z],
                  tols[z],      "TRISIFT2_AREA_CODENUM", 768};
        rows.push_back({r, {counts[z], "保留", "排除", "容错"}});
    }
    // The ids 1097 to 1102 also occur in the tables, but at indexes read only with four or more
    // zones, so they do not collide on this page.
    if (k == 3) {
        ItemRow shape{267, ItemRow::BOXES, 1080, {1099, 1098, 1097}, 1100, 1101, 1102};
        shape.boxCount = 3;
        rows.push_back({shape, {"形态", "C", "B", "A", "保留", "排除", "容错"}});
    }
    // Marks whichever row is last so far: the shape row for three zones, otherwise the last count
    // row. It has to come after those rows are pushed.
    rows.back().lineAfter = true;
    // The second value control, 1315, exists only up to three zones; 0 stands for none. The
    // tolerance id is 1089 from three zones up because the three-zone shape row already uses 1080
    // as its check box.
    ItemRow direct{base + k + 3,
                   ItemRow::TEXT,
                   1059,
                   {1063, UINT(k <= 3 ? 1315 : 0)},
                   1070,
                   1075,
                   UINT(k == 2 ? 1080 : 1089),
                   kSinKeywords[k],
                   0};
    direct.padKeys = LetterKeys(k);
    // One key for each zone plus the star that LetterKeys puts after them.
    direct.padKeyCount = k + 1;
    direct.selectionOnChangeOnly = true;
    if (k == 2) {
        direct.selectionKey = "ID_3D_AREA_2AREAARRANGE";
        direct.selectionTitle = "分区条件2分区排列输入选择";
        direct.selectionSize = 128;
    } else if (k == 3) {
        direct.selectionKey = "ID_3D_AREA_3AREASINARRANGE";
        direct.selectionTitle = "分区条件3分区单选排列输入选择";
        direct.selectionSize = 256;
    }
    // The additional caption belongs to the selection control, so it appears only on the pages
    // that have one.
    if (k <= 3)
        rows.push_back({direct, {"单选排列", "选", "保留", "排除", "容错"}, 36});
    else
        rows.push_back({direct, {"单选排列", "保留", "排除", "容错"}, 36});
    // With two zones this row is left out, and the ids of the position rows move down by one
    // accordingly.
    if (k > 2) {
        ItemRow group{base + k + 4, ItemRow::TEXT,   1090, {1091, UINT(k == 3 ? 1316 : 0)}, 1092, 1093,
                      1094,         kGroKeywords[k], 0};
        group.padKeys = kCountKeys;
        group.padKeyCount = 5;
        group.separatorWidth = k;
        group.selectionOnChangeOnly = true;
        if (k == 3) {
            group.selectionKey = "ID_3D_3STATE_GROARRANGE";
            group.selectionTitle = "分区条件3分区组选排列输入选择";
            group.selectionSize = 128;
            rows.push_back({group, {"组选排列", "选", "保留", "排除", "容错"}, 36});
        } else {
            rows.push_back({group, {"组选排列", "保留", "排除", "容错"}, 36});
        }
    }
    rows.back().lineAfter = true;
    // The positions follow the last arrangement row: 0 + 2 + 4 = 6 for two zones, 256 + 3 + 5 =
    // 264 for three. They are shown above tail and span although their ids are higher.
    const int positions = base + k + (k > 2 ? 5 : 4);
    static const UINT hundreds[5] = {1109, 1110, 1111, 1112, 1113}, tens[5] = {1118, 1119, 1120, 1121, 1122},
                      units[5] = {1127, 1128, 1129, 1130, 1131}, tail[5] = {1064, 1065, 1095, 1097, 1104},
                      span[5] = {1066, 1067, 1096, 1103, 1105};
    rows.push_back(ZoneRow(positions, 1380, "百位分区", hundreds, 1107, 1108, 1106, k));
    rows.push_back(ZoneRow(positions + 1, 1114, "十位分区", tens, 1116, 1117, 1115, k));
    rows.push_back(ZoneRow(positions + 2, 1123, "个位分区", units, 1125, 1126, 1124, k));
    rows.push_back(ZoneRow(base + k + 1, 1060, "合值分区", tail, 1071, 1076, 1081, k));
    rows.push_back(ZoneRow(base + k + 2, 1061, "跨度分区", span, 1072, 1077, 1082, k));
    return rows;
}

// Built once for all four layouts; the returned reference stays valid. k must be from 2 to 5,
// since it indexes the array unchecked.
const std::vector<RowText>& SplitRowsOf(int k) {
    static const std::vector<RowText> rows[4] = {SplitRows(2), SplitRows(3), SplitRows(4), SplitRows(5)};
    return rows[k - 2];
}

// The first call fills all four templates before any reference is handed out. The vector does not
// grow later, so those references stay valid. Each template is laid out from the same rows the
// page itself receives.
const DialogTemplate& SplitTemplate(int k) {
    static const short heights[4] = {195, 289, 285, 311};
    static std::vector<DialogTemplate> t;
    if (t.empty())
        for (int z = 2; z <= 5; ++z) {
            DialogTemplate page = tri2::PageTemplate(CAreaSplitPage::TemplateId(z), 315, heights[z - 2],
                                                     SplitRowsOf(z), 26, 48);
            // The explanation sits 16 units above the bottom edge: on the two-zone page of height
            // 195 it starts at 179 and ends at 191.
            page.items.push_back(
                {CAreaSplitPage::IDC_EXPLANATION, "Static", "", 6, short(heights[z - 2] - 16), 303, 12, 0});
            t.push_back(page);
        }
    return t[size_t(k - 2)];
}

} // namespace

CAreaSplitPage::CAreaSplitPage(int zones, IParse* analyser)
    : tri2::CRowPage(SplitTemplate(zones), SplitRowsOf(zones)), m_zones(zones), m_analyser(analyser) {}

// Lists the digits of each zone in ascending order by asking the analyser for the group of every
// digit. If 0 to 4 are in group 1 and the rest in group 2, the zones read 01234 and 56789. With a
// null analyser only the heading and zone names remain. The zone count must be from 2 to 5 to find
// its heading.
CString CAreaSplitPage::SplitText(IParse* analyser, int zones) {
    static const char* const kHeads[6] = {
        "", "", "当前的二分区设置：", "当前的三分区设置：", "当前的四分区设置：", "当前的五分区设置："};
    CString text = kHeads[zones];
    for (int z = 1; z <= zones; ++z) {
        if (z > 1)
            text += "，";
        text += kZoneNames[z - 1];
        text += " ";
        for (int d = 0; d <= 9; ++d)
            if (analyser && analyser->GetDigitGroup(zones, AttributeCode(d)) == z)
                text += char('0' + d);
    }
    return text;
}

BOOL CAreaSplitPage::OnInitDialog() {
    BOOL result = tri2::CRowPage::OnInitDialog();
    // The template is shared by all pages of this zone count, so the current division is written
    // into each page when it opens.
    SetDlgItemText(IDC_EXPLANATION, SplitText(m_analyser, m_zones));
    return result;
}

// ---- list pages ----

namespace {

std::vector<DialogItem> ListItems(bool combination) {
    using P = CAreaListPage;
    // These radio buttons are not automatic: a click does not change the checks by itself,
    // OnCommand sets both buttons of the pair.
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    std::vector<DialogItem> items;
    items.push_back({combination ? P::IDC_COMBINATION_EDIT : P::IDC_GROUP_EDIT, "Edit", "", 3, 3, 309, 97,
                     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                     WS_EX_CLIENTEDGE});
    short x = 5;
    // The combination page has an additional pair for counting repeated digits, which moves the
    // remaining buttons right from 5 to 142. WS_GROUP on the first button of each pair keeps the
    // two choices separate.
    if (combination) {
        items.push_back({P::IDC_ONCE, "Button", "重复数字算1个", x, 106, 64, 12, radio | WS_GROUP});
        items.push_back({P::IDC_SEVERAL, "Button", "重复数字算多个", short(x + 66), 106, 68, 12, radio});
        x = 142;
    }
    items.push_back({P::IDC_KEEP, "Button", "保留", x, 106, 32, 12, radio | WS_GROUP});
    items.push_back({P::IDC_EXCLUDE, "Button", "排除", short(x + 34), 106, 32, 12, radio});
    items.push_back({P::IDC_TOLERANCE, "Button", "容错", short(x + 70), 106, 32, 12,
                     BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP});
    return items;
}

const DialogTemplate& ListTemplate(bool combination) {
    static const DialogTemplate group{
        CAreaListPage::IDD_GROUP, "", 0, 0, 315, 311, WS_CHILD | DS_CONTROL, 0, "宋体", 9, ListItems(false)};
    static const DialogTemplate comb{CAreaListPage::IDD_COMBINATION,
                                     "",
                                     0,
                                     0,
                                     315,
                                     311,
                                     WS_CHILD | DS_CONTROL,
                                     0,
                                     "宋体",
                                     9,
                                     ListItems(true)};
    return combination ? comb : group;
}

// OnListNotify addresses these columns by number, so their order is fixed by that code. The
// combination table has one more check column at 4, which puts keep at 5 and tolerance at 6
// instead of 4 and 5.
const tri2::ListColumn kGroupColumns[] = {
    {"序号", 38, 0},
    {"", 25, CBaseListCtrl::SORT_CHECK},
    {"名称", 60, CBaseListCtrl::SORT_TEXT},
    {"公式", 230, CBaseListCtrl::SORT_TEXT},
    {"保留", 40, CBaseListCtrl::SORT_CHECK},
    {"容错", 40, CBaseListCtrl::SORT_CHECK},
};
const tri2::ListColumn kCombinationColumns[] = {
    {"序号", 38, 0},
    {"", 25, CBaseListCtrl::SORT_CHECK},
    {"名称", 60, CBaseListCtrl::SORT_TEXT},
    {"公式", 185, CBaseListCtrl::SORT_TEXT},
    {"算1个", 45, CBaseListCtrl::SORT_CHECK},
    {"保留", 40, CBaseListCtrl::SORT_CHECK},
    {"容错", 40, CBaseListCtrl::SORT_CHECK},
};

} // namespace

CAreaListPage::CAreaListPage(bool combination)
    : CConditionPage(ListTemplate(combination), {}), m_combination(combination) {}

BOOL CAreaListPage::OnInitDialog() {
    CConditionPage::OnInitDialog();
    m_edit.SubclassDlgItem(EditId(), this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    // These two buttons exist only in the combination template, so other code must test
    // m_combination before using them.
    if (m_combination) {
        m_once.SubclassDlgItem(IDC_ONCE, this);
        m_several.SubclassDlgItem(IDC_SEVERAL, this);
    }
    // Stays null when the parent is not a condition dialog. ParseLine gets the pointer back from
    // the list and refuses zone-group lines without it.
    IZovPubFunc* pub = nullptr;
    if (auto* dlg = dynamic_cast<CBaseConditionDlg*>(GetParent()))
        pub = dlg->m_pPubFunc;
    m_list.SetContext(&m_edit, pub);
    m_list.Create(this, IDC_LIST, 0);
    CRect client;
    GetClientRect(&client);
    // These are client pixels, unlike the template's dialog units; the list takes the rest of the
    // page below the buttons.
    m_list.MoveWindow(5, 189, client.Width() - 10, client.Height() - 194);
    return TRUE;
}

// Restores an empty edit with keep and tolerance on. It does nothing until the edit is attached to
// its window. The counting choice comes from the configuration, where 1 means once; any other
// value, or no configuration, selects the several button.
void CAreaListPage::ResetControls() {
    if (!m_edit.GetSafeHwnd())
        return;
    m_edit.SetWindowText("");
    m_keep.SetCheck(BST_CHECKED);
    m_exclude.SetCheck(BST_UNCHECKED);
    m_tolerance.SetCheck(BST_CHECKED);
    if (m_combination) {
        IConfig* config = TriSift2App().m_config;
        bool once = config && config->GetValue(CFG_COUNT_ONCE, nullptr, 0) == 1;
        m_once.SetCheck(once ? BST_CHECKED : BST_UNCHECKED);
        m_several.SetCheck(once ? BST_UNCHECKED : BST_CHECKED);
    }
}

// Splits the line at its first equals sign and fills the item from both halves; a line without
// one, or with nothing before it, is refused. On failure the item may be partly filled, so the
// caller must discard it. The reason is set only for too many patterns; all other refusals are
// silent.
bool CAreaListPage::ParseLine(const std::string& line, AreaBlob* item, std::string* why) const {
    size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    const std::string zones = line.substr(0, eq), rule = line.substr(eq + 1);
    const int maxZones = m_combination ? 3 : 10;
    int count = 0;
    bool open = false;
    // A zone is counted at its first digit. A comma leaves it open and any other non-digit closes
    // it, so 0,1/2 is two zones and 01//23 is also two, without an empty one between.
    for (char ch : zones) {
        if (ch >= '0' && ch <= '9') {
            if (!open) {
                if (count == maxZones)
                    return false;
                ++count;
                open = true;
            }
            // Only earlier zones are searched, so a digit repeated within its own zone does no
            // harm. 01/12 is refused on the zone-group page but accepted as a combination.
            int d = ch - '0';
            // The zone-group count needs each digit in one zone.
            if (!m_combination)
                for (int z = 0; z < count - 1; ++z)
                    if (item->zones[z][d])
                        return false;
            item->zones[count - 1][d] = 1;
        } else if (ch != ',' && open) {
            open = false;
        }
    }
    if (count == 0)
        return false;
    item->zoneCount = count;
    if (m_combination) {
        std::vector<int> patterns;
        std::string figures;
        // The added comma closes the last pattern, which otherwise would never be stored.
        for (char ch : rule + ",") {
            if (ch >= '0' && ch <= '9') {
                figures += ch;
                continue;
            }
            if (figures.size() > 3)
                return false;
            int f[3] = {0, 0, 0};
            // Missing figures count as 0, so 21 becomes 210 and equals a typed 210. The figures
            // must add up to 3, the number of digits in a ticket. An empty pattern adds up to 0,
            // so a doubled or trailing comma refuses the line.
            for (size_t i = 0; i < figures.size(); ++i)
                f[i] = figures[i] - '0';
            if (f[0] + f[1] + f[2] != 3)
                return false;
            int p = f[0] * 100 + f[1] * 10 + f[2];
            // The same pattern twice is kept once.
            if (std::find(patterns.begin(), patterns.end(), p) == patterns.end())
                patterns.push_back(p);
            figures.clear();
        }
        // Checked after the whole rule is read, so repeated patterns do not use up the limit, and
        // before the copy into the item's patterns.
        if (patterns.size() > 9) {
            *why = "分区组合的每一行最多只能输入9种不同的组合！";
            return false;
        }
        item->patternCount = int(patterns.size());
        std::copy(patterns.begin(), patterns.end(), item->patterns);
        // A combination keeps the line as typed, cut to the size of the field, while the
        // zone-group page rebuilds its text below.
        std::snprintf(item->text, sizeof item->text, "%s", line.c_str());
        return true;
    }
    IZovPubFunc* pub = m_list.GetPubFunc();
    CString typed(rule.c_str()), error;
    CUIntArray flags;
    // The index of a set flag is a permitted number of zones, parsed within 0 to 3.
    if (!pub || !pub->ParseDigitFlags(&typed, &flags, 0, 3, &error))
        return false;
    std::string counts;
    for (int c = 0; c < flags.GetSize() && c < 10; ++c)
        if (flags.GetAt(c)) {
            // No more zones can be hit than were given, so a count of 3 with two zones refuses the
            // line.
            if (c > count)
                return false;
            item->counts[c] = 1;
            counts += char('0' + c);
        }
    // Rebuilds the line in a uniform form: digits ascending, zones joined by slashes, counts
    // without separators. Zones typed as 21/543 with flags 1 and 2 set become 12/345=12.
    std::string text;
    for (int z = 0; z < count; ++z) {
        if (z)
            text += "/";
        for (int d = 0; d < 10; ++d)
            if (item->zones[z][d])
                text += char('0' + d);
    }
    text += "=" + counts;
    std::snprintf(item->text, sizeof item->text, "%s", text.c_str());
    return true;
}

// Turns the edit's lines into items, which all take the current button states. Blank lines are
// skipped and the first refused line ends the run, keeping the items before it. Returns the number
// built, or -1 when nothing was built and the user has already seen a message. A modification uses
// just the first line that is not blank.
int CAreaListPage::BuildItems(CPtrArray* items, bool modify) {
    CString typed;
    m_edit.GetWindowText(typed);
    // The added line break lets the loop find the end of the last line too.
    std::string text = std::string(static_cast<const char*>(typed)) + "\r\n";
    int built = 0;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = text.substr(start, end - start);
        if (line.empty())
            continue;
        auto* item = new CAreaSubData;
        item->m.enabled = 1;
        item->m.keep = m_keep.GetCheck() ? 1 : 0;
        item->m.tolerance = m_tolerance.GetCheck() ? 1 : 0;
        // The combination test comes first because m_once is not attached on the zone-group page.
        item->m.countOnce = m_combination && m_once.GetCheck() ? 1 : 0;
        std::string why;
        if (!ParseLine(line, &item->m, &why)) {
            // The refused item has not been added to the array, so nobody else would release it.
            item->Destroy(TRUE);
            if (!why.empty()) {
                ::MessageBox(GetSafeHwnd(), why.c_str(), "提示信息", MB_OK | MB_ICONINFORMATION);
                // The user has been told: the list window adds no message of its own.
                if (built == 0)
                    return -1;
            }
            break;
        }
        items->Add(item);
        ++built;
        if (modify)
            break;
    }
    return built;
}

// The type behind lParam depends on the code: the list itself for setup, a row for filling and
// check changes, a pointer array for building, an item for showing. Unknown codes return 0.
LRESULT CAreaListPage::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP:
        if (m_combination)
            tri2::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), kCombinationColumns, 7);
        else
            tri2::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), kGroupColumns, 6);
        return 1;
    case LISTFLT_FILLROW: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        const AreaBlob& m = static_cast<CAreaSubData*>(r->item)->m;
        char number[16];
        std::snprintf(number, sizeof number, "%d", r->row + 1);
        r->list->SetItemText(r->row, 0, number);
        r->list->SetCheck(r->row, 1, m.enabled != 0);
        tri2::NameRow(r->list, r->row, 2, m_combination ? "分区组合" : "分区组号");
        // The length is bounded by the field size, so a text that fills the whole field without a
        // terminator is still read within it.
        r->list->SetItemText(r->row, 3, CString(m.text, int(strnlen(m.text, sizeof m.text))));
        // The counting column shifts the two after it, so the index advances only where that
        // column exists.
        int column = 4;
        if (m_combination)
            r->list->SetCheck(r->row, column++, m.countOnce != 0);
        r->list->SetCheck(r->row, column++, m.keep != 0);
        r->list->SetCheck(r->row, column, m.tolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        items->RemoveAll();
        int built = BuildItems(items, code == LISTFLT_BUILDMODIFY);
        // Passes on three outcomes: -1 when the user was already told, 1 when at least one item
        // was built, 0 when there was none and the list may report it.
        return built < 0 ? -1 : built > 0 ? 1 : 0;
    }
    case LISTFLT_CHECKCHANGED: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        // Copies all check columns of the row back into its item, not just the one clicked, in the
        // same column order as LISTFLT_FILLROW.
        AreaBlob& m = static_cast<CAreaSubData*>(r->item)->m;
        m.enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
        int column = 4;
        if (m_combination)
            m.countOnce = r->list->GetCheck(r->row, column++) ? 1 : 0;
        m.keep = r->list->GetCheck(r->row, column++) ? 1 : 0;
        m.tolerance = r->list->GetCheck(r->row, column) ? 1 : 0;
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* item = reinterpret_cast<CAreaSubData*>(lParam);
        // Without an item only the edit is cleared; the buttons keep their state.
        if (!item) {
            m_edit.SetWindowText("");
            return 1;
        }
        const AreaBlob& m = item->m;
        m_edit.SetWindowText(CString(m.text, int(strnlen(m.text, sizeof m.text))));
        m_keep.SetCheck(m.keep ? BST_CHECKED : BST_UNCHECKED);
        m_exclude.SetCheck(m.keep ? BST_UNCHECKED : BST_CHECKED);
        m_tolerance.SetCheck(m.tolerance ? BST_CHECKED : BST_UNCHECKED);
        if (m_combination) {
            m_once.SetCheck(m.countOnce ? BST_CHECKED : BST_UNCHECKED);
            m_several.SetCheck(m.countOnce ? BST_UNCHECKED : BST_CHECKED);
        }
        return 1;
    }
    case LISTFLT_RESET:
        ResetControls();
        return 1;
    default:
        return 0;
    }
}

// Handles clicks on either radio pair by setting both buttons explicitly. A click on IDC_SEVERAL
// takes m_once as first and clears it, then checks m_several. Other commands go to the base page.
BOOL CAreaListPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED &&
        (id == IDC_KEEP || id == IDC_EXCLUDE || id == IDC_ONCE || id == IDC_SEVERAL)) {
        CBaseRadioButton& first = id == IDC_KEEP || id == IDC_EXCLUDE ? m_keep : m_once;
        CBaseRadioButton& second = id == IDC_KEEP || id == IDC_EXCLUDE ? m_exclude : m_several;
        first.SetCheck(id == IDC_KEEP || id == IDC_ONCE ? BST_CHECKED : BST_UNCHECKED);
        second.SetCheck(id == IDC_EXCLUDE || id == IDC_SEVERAL ? BST_CHECKED : BST_UNCHECKED);
        // Has to follow the SetCheck calls, since it stores the new state of m_once: 1 for once, 2
        // for several. ResetControls reads this value back.
        if (m_combination && (id == IDC_ONCE || id == IDC_SEVERAL))
            if (IConfig* config = TriSift2App().m_config)
                config->SetValue(CFG_COUNT_ONCE, m_once.GetCheck() ? 1 : 2, nullptr);
        // Tells the list that the input changed; only the combination page does this, and only
        // once the list window exists.
        if (m_combination && m_list.GetSafeHwnd())
            m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
        return TRUE;
    }
    return CConditionPage::OnCommand(wParam, lParam);
}

// Routes list notifications to OnListNotify and opens the input pad for this page's own edit. A
// request naming another control is ignored.
LRESULT CAreaListPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER) {
        if (UINT(wParam) != EditId())
            return 0;
        IInput* pad = nullptr;
        if (auto* dlg = dynamic_cast<CBaseConditionDlg*>(GetParent()))
            pad = dlg->m_pInput;
        // The pad belongs to the parent dialog, so one that already has a window is left as it is
        // instead of being created again.
        if (!pad || pad->IsWindow())
            return 0;
        pad->Create(GetSafeHwnd(), &m_edit, m_combination ? "TRISIFT2_AREA_COMBINE" : "TRISIFT2_AREA_COMCODE",
                    0);
        // Besides the digits, the pad offers the slash that separates zones and the equals sign
        // that ParseLine requires.
        for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "/", "="})
            pad->AddKey(key, key);
        pad->Show(SW_SHOW);
        return 0;
    }
    return CConditionPage::WindowProc(message, wParam, lParam);
}
