/*
 * Describes the dialogs of the five three-state conditions as one table per family and builds them
 * with shared code. FamilyRows turns a table into item rows, from which both the cached template
 * and the running dialog are made, so their control ids agree. Where a family has class-digit
 * boxes, ApplyLayout fills them from the condition's digit states and notes which classes are
 * empty. AfterUpdate depends on those notes when it disables count rows.
 */
#include "conditions/five/CntP5ThreeStateDlg.h"
#include "conditions/five/CntP5ThreeState.h"
#include "conditions/five/FiveSiftApp.h"
#include "platform/Controls.h"
#include <string>

namespace {

using Family = CCntP5ThreeStateDlg::Family;

// The zero class edit ids mean that this family has no class-digit boxes; MakeFamilyTemplate and
// ApplyLayout both test the first one. The state keys pair a name with its state number, and must
// follow the order of the condition's state names.
const Family kSpj = {CCntP5SpjDlg::IDD,
                     "升平降条件设置",
                     201,
                     5001,
                     5016,
                     {{5551, 4371, 5552, 5553, 5554, "升码个数", "FIVESIFT_SPJ_SNUM"},
                      {4033, 4372, 4034, 4035, 4036, "平码个数", "FIVESIFT_SPJ_PNUM"},
                      {5567, 4373, 5568, 5569, 5570, "降码个数", "FIVESIFT_SPJ_JNUM"}},
                     5133,
                     5144,
                     "FIVESIFT_SPJ_SIN_ARRANGE",
                     "FIVESIFT_SPJ_GRO_ARRANGE",
                     {{"升", "0"}, {"平", "1"}, {"降", "2"}, {"*", "*"}},
                     {0, 0, 0},
                     {},
                     false};
const Family kCxt = {CCntP5CxtDlg::IDD,
                     "重斜跳条件设置",
                     235,
                     4299,
                     4300,
                     {{4382, 4379, 4389, 4390, 4391, "重码个数", "FIVESIFT_CXT_CNUM"},
                      {5368, 5372, 5369, 5370, 5371, "斜码个数", "FIVESIFT_CXT_XNUM"},
                      {5532, 4407, 5534, 5535, 5536, "跳码个数", "FIVESIFT_CXT_TNUM"}},
                     4395,
                     4408,
                     "FIVESIFT_CXT_SIN_ARRANGE",
                     "FIVESIFT_CXT_GRO_ARRANGE",
                     {{"重", "0"}, {"斜", "1"}, {"跳", "2"}, {"*", "*"}},
                     {4378, 4406, 5533},
                     {"重码", "斜码", "跳码"},
                     false};
// The last member is true for this family alone: a class without digits gets its count row
// disabled in AfterUpdate.
const Family kFgz = {CCntP5FgzDlg::IDD,
                     "复隔中条件设置",
                     235,
                     4299,
                     4300,
                     {{4045, 4402, 4046, 4047, 4048, "复码个数", "FIVESIFT_FGZ_FNUM"},
                      {4381, 4377, 4386, 4387, 4388, "隔码个数", "FIVESIFT_FGZ_GNUM"},
                      {5362, 5366, 5363, 5364, 5627, "中码个数", "FIVESIFT_FGZ_ZNUM"}},
                     4395,
                     4400,
                     "FIVESIFT_FGZ_SIN_ARRANGE",
                     "FIVESIFT_FGZ_GRO_ARRANGE",
                     {{"复", "0"}, {"隔", "1"}, {"中", "2"}, {"*", "*"}},
                     {5511, 4376, 5624},
                     {"复码", "隔码", "中码"},
                     true};
// Count rows share ids with other families under other meanings: 4381 is the 孤码 row here and the
// 隔码 row in kFgz. Look a control up through its family, not by a fixed number.
const Family kLgc = {CCntP5LgcDlg::IDD,
                     "邻孤传条件设置",
                     235,
                     4299,
                     4300,
                     {{4380, 4374, 4383, 4384, 4385, "邻码个数", "FIVESIFT_LGC_LNUM"},
                      {4381, 4377, 4386, 4387, 4388, "孤码个数", "FIVESIFT_LGC_GNUM"},
                      {4382, 4379, 4389, 4390, 4391, "传码个数", "FIVESIFT_LGC_CNUM"}},
                     4395,
                     4400,
                     "FIVESIFT_LGC_SIN_ARRANGE",
                     "FIVESIFT_LGC_GRO_ARRANGE",
                     {{"邻", "0"}, {"孤", "1"}, {"传", "2"}, {"*", "*"}},
                     {4375, 4376, 4378},
                     {"邻码", "孤码", "传码"},
                     false};
// The count rows follow state order 0, 1, 2, as FamilyRows gives them items 1, 2 and 3 by
// position; the ids themselves are in no order.
const Family kRwl = {CCntP5RwlDlg::IDD,
                     "热温冷条件设置",
                     229,
                     4299,
                     4300,
                     {{4051, 4409, 4052, 4053, 4054, "热码个数", "FIVESIFT_RWL_RNUM"},
                      {5640, 4410, 5648, 5650, 5649, "温码个数", "FIVESIFT_RWL_WNUM"},
                      {4380, 4374, 4383, 4384, 4040, "冷码个数", "FIVESIFT_RWL_LNUM"}},
                     4395,
                     4400,
                     "FIVESIFT_RWL_SIN_ARRANGE",
                     "FIVESIFT_RWL_GRO_ARRANGE",
                     {{"热", "0"}, {"温", "1"}, {"冷", "2"}, {"*", "*"}},
                     {5668, 5647, 4375},
                     {"热码", "温码", "冷码"},
                     false};

// The class-digit boxes take a line above the group box.
const short kClassLine = 20;

// The first call builds all five templates, later calls reuse them. The choice compares addresses,
// so f must be one of the constants above; a copy of one would get the 热温冷 template.
const DialogTemplate& TemplateOf(const Family& f) {
    static const DialogTemplate spj = CCntP5ThreeStateDlg::MakeFamilyTemplate(kSpj),
                                cxt = CCntP5ThreeStateDlg::MakeFamilyTemplate(kCxt),
                                fgz = CCntP5ThreeStateDlg::MakeFamilyTemplate(kFgz),
                                lgc = CCntP5ThreeStateDlg::MakeFamilyTemplate(kLgc),
                                rwl = CCntP5ThreeStateDlg::MakeFamilyTemplate(kRwl);
    return &f == &kSpj ? spj : &f == &kCxt ? cxt : &f == &kFgz ? fgz : &f == &kLgc ? lgc : rwl;
}

} // namespace

std::vector<CFiveRowsDlg::Layout> CCntP5ThreeStateDlg::FamilyRows(const Family& f, int n) {
    const std::vector<PadKey>& group = five::DigitPadKeys(n);
    std::vector<Layout> rows;
    for (int i = 0; i < 3; ++i) {
        const CountIds& c = f.counts[i];
        // A count runs from 0 to n, with the upper end in the high byte: five positions give
        // 0x0500. The row index plus one is the item id, which ties row 0 to the count of state 0.
        rows.push_back(five::TypedRow(i + 1, c.check, c.edit, c.keep, c.exclude, c.tolerance, c.caption,
                                      c.keyword, n << 8));
    }
    // The 升平降 dialog has its own ids for the two arrangement rows, while the other four share one
    // set.
    const bool spj = f.idd == CCntP5SpjDlg::IDD;
    // Item 4 takes one state per position, so its entries are n keys long.
    rows.push_back(five::ArrangeRow(4, spj ? 5131 : 4392, spj ? 5134 : 4396, 4680, spj ? 5132 : 4393,
                                    spj ? 5135 : 4394, f.singleTolerance, "单选排列", f.singleKeyword,
                                    f.stateKeys, 4, n));
    // Item 5 takes three counts whatever n is; n affects just which digits its pad offers.
    rows.push_back(five::ArrangeRow(5, spj ? 5142 : 4397, spj ? 5145 : 4401, 4681, spj ? 5143 : 4398,
                                    spj ? 5146 : 4399, f.groupTolerance, "组选排列", f.groupKeyword,
                                    group.data(), int(group.size()), 3));
    return rows;
}

DialogTemplate CCntP5ThreeStateDlg::MakeFamilyTemplate(const Family& f) {
    // The template is cached for the life of the program, so it is laid out for five positions.
    // The ranges for the actual number of positions come from the rows that the constructor makes.
    DialogTemplate t = MakeTemplate(f.idd, f.caption, 280, f.cy, FamilyRows(f, 5), f.levelBox, f.levelEdit);
    if (!f.classEdits[0])
        return t;
    // The last four items are the bottom line; the group and its rows move down.
    for (size_t i = 0; i + 4 < t.items.size(); ++i)
        t.items[i].y = short(t.items[i].y + kClassLine);
    std::vector<DialogItem> top;
    for (int i = 0; i < 3; ++i) {
        // The three pairs start at x = 10, 98 and 186; the last box spans 210 to 270 and stays
        // inside the width of 280.
        const short x = short(10 + i * 88);
        top.push_back({0xFFFF, "Static", f.classLabels[i], x, 8, 22, 10, SS_LEFT});
        top.push_back({f.classEdits[i], "Edit", "", short(x + 24), 6, 60, 14,
                       ES_AUTOHSCROLL | ES_READONLY | WS_BORDER});
    }
    // Inserted after the shift, since the new line would otherwise be moved down with the rows it
    // makes room for.
    t.items.insert(t.items.begin(), top.begin(), top.end());
    return t;
}

CCntP5ThreeStateDlg::CCntP5ThreeStateDlg(const Family& family, const DialogTemplate& tpl,
                                         CCntP5ThreeState* condition)
    : CFiveRowsDlg(tpl, RowsOf(FamilyRows(family, five::NumberCount())), family.levelBox, family.levelEdit),
      m_family(family), m_condition(condition) {}

void CCntP5ThreeStateDlg::ApplyLayout() {
    if (!m_family.classEdits[0] || !m_condition)
        return;
    std::string digits[3];
    for (int d = 0; d < 10; ++d) {
        const int s = m_condition->DigitState(d);
        // A digit with no state (-1) appears in no box. If digits 1 and 4 are in state 0, the
        // first box shows "14".
        if (s >= 0 && s <= 2)
            digits[s] += char('0' + d);
    }
    for (int i = 0; i < 3; ++i) {
        // Recorded even if the box itself is not found, because AfterUpdate reads the flag and not
        // the box.
        m_classEmpty[i] = digits[i].empty();
        if (CWnd* w = GetDlgItem(int(m_family.classEdits[i])))
            w->SetWindowText(digits[i].c_str());
    }
}

// No digit in a class means that no position can take that state, so a count of it has nothing to
// select. The check box is disabled, but its tick and the stored item are not changed here.
void CCntP5ThreeStateDlg::AfterUpdate() {
    if (!m_family.disableEmptyClass)
        return;
    for (int i = 0; i < 3; ++i)
        if (m_classEmpty[i])
            if (CWnd* box = GetDlgItem(int(m_family.counts[i].check)))
                box->EnableWindow(FALSE);
}

// The tables are local to this file; these functions give other code access to them by reference.
const Family& CCntP5SpjDlg::Description() {
    return kSpj;
}
const Family& CCntP5CxtDlg::Description() {
    return kCxt;
}
const Family& CCntP5FgzDlg::Description() {
    return kFgz;
}
const Family& CCntP5LgcDlg::Description() {
    return kLgc;
}
const Family& CCntP5RwlDlg::Description() {
    return kRwl;
}

// Passes no condition, which makes ApplyLayout return at once. The other four hand theirs on, and
// it must stay alive as long as the dialog does.
CCntP5SpjDlg::CCntP5SpjDlg() : CCntP5ThreeStateDlg(kSpj, TemplateOf(kSpj), nullptr) {}
CCntP5CxtDlg::CCntP5CxtDlg(CCntP5ThreeState* c) : CCntP5ThreeStateDlg(kCxt, TemplateOf(kCxt), c) {}
CCntP5FgzDlg::CCntP5FgzDlg(CCntP5ThreeState* c) : CCntP5ThreeStateDlg(kFgz, TemplateOf(kFgz), c) {}
CCntP5LgcDlg::CCntP5LgcDlg(CCntP5ThreeState* c) : CCntP5ThreeStateDlg(kLgc, TemplateOf(kLgc), c) {}
CCntP5RwlDlg::CCntP5RwlDlg(CCntP5ThreeState* c) : CCntP5ThreeStateDlg(kRwl, TemplateOf(kRwl), c) {}
