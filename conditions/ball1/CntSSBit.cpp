/*
 * Judges single balls by their position in the draw. An item id carries both position and kind,
 * and Split takes it apart wherever an id comes in. SetSubValues stores a selection in the item,
 * and Hit reads it back for one number. For a run, PrepareRun tabulates Hit for the numbers 0 to
 * 99 and TestAllSubs looks the answers up, while TestSub calls Hit directly for a lone item. The
 * dialog shows the same six kinds on one page per ball.
 */
#include "conditions/ball1/CntSSBit.h"
#include "conditions/ball1/BallTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "platform/Controls.h"
#include <cstdio>
#include <string>

namespace {

// The analyser's code for a ball position: 0 gives 0xFFFF0001 and 7 gives 0xFFFF0008.
AttributeCode PositionCode(int p) {
    return AttributeCode(0xFFFF0001u + unsigned(p));
}

} // namespace

CCntSSBit::CCntSSBit() : CBallCondition(FCID, "BallSift.dll", "ICntSSBit") {}

int CCntSSBit::Edit() {
    CCntSSBitDlg dlg;
    return RunDialog(dlg);
}

bool CCntSSBit::Split(int id, int* position, int* kind) {
    *position = id / 256;
    *kind = id % 256;
    // Id 515 is 2 * 256 + 3, so position 2 and kind 3. Negative ids fail too, since their
    // remainder is never positive. Both outputs are written even when the result is false.
    return *position <= 7 && *kind >= 1 && *kind <= 6;
}

int CCntSSBit::GetValue(ConditionItemCode code, int period) {
    // The draw is loaded before the analyser is asked, so that the answer belongs to this period.
    LoadDraw(period);
    int p = 0, k = 0;
    if (!Split(ConditionItemId(code), &p, &k) || !m_analyser)
        return COND_NOT_SERVED;
    const AttributeCode c = PositionCode(p);
    switch (k) {
    case 1:
        return m_analyser->GetParity(c);
    case 2:
        return m_analyser->GetBigSmall(c);
    case 3:
        return m_analyser->GetPrime(c);
    case 4:
        return m_analyser->GetMod3(c);
    case 5:
        return m_analyser->GetZone3(c);
    default:
        return m_analyser->GetAttribute(c);
    }
}

const char* CCntSSBit::GetValueText(ConditionItemCode code, int period, int) {
    int p = 0, k = 0;
    if (!Split(ConditionItemId(code), &p, &k) || !m_analyser) {
        LoadDraw(period);
        return m_valueText;
    }
    const int v = GetValue(code, period);
    static const char* const words[4][2] = {{"偶", "奇"}, {"小", "大"}, {"合", "质"}};
    // Kinds 1 to 3 share one word table indexed by kind - 1; any value other than 1 takes the word
    // of class 0.
    if (k <= 3)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", words[k - 1][v == 1 ? 1 : 0]);
    else if (k == 5)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", v == 2 ? "大" : v == 1 ? "中" : "小");
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    return m_valueText;
}

int CCntSSBit::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int p = 0, k = 0;
    if (!Split(ConditionItemId(code), &p, &k) || !table)
        return 0;
    switch (k) {
    case 1:
    case 2:
    case 3:
    case 5:
        return ball::ClassRows(k, table);
    case 4: {
        ValueItem* rows = tri::NewTable(3);
        if (!rows)
            return 0;
        for (int r = 0; r < 3; ++r) {
            const char name[2] = {char('0' + r), 0};
            ball::NamedRow(&rows[r], r, name, name, "");
        }
        *table = rows;
        return 3;
    }
    default: {
        const int lo = MinNumber(), hi = MaxNumber();
        // An empty number range allocates nothing and ends as 0 rows, like a failed allocation.
        ValueItem* rows = hi >= lo ? tri::NewTable(hi - lo + 1) : nullptr;
        if (!rows)
            return 0;
        for (int v = lo; v <= hi; ++v) {
            char name[32];
            std::snprintf(name, sizeof name, "%02d", v);
            // Numbers from 100 on get an empty short name, the same bound that ball::NumberRow
            // keeps.
            ball::NamedRow(&rows[v - lo], v, name, v < 100 ? name : "", "");
        }
        *table = rows;
        return hi - lo + 1;
    }
    }
}

const char* CCntSSBit::GetValueNames(ConditionItemCode code) {
    int p = 0, k = 0;
    if (!Split(ConditionItemId(code), &p, &k))
        return nullptr;
    static const char* const names[6] = {"偶,奇", "小,大",    "合,质",
                                         "0,1,2", "小,中,大", "0,1,2,3,4,5,6,7,8,9"};
    return names[k - 1];
}

int CCntSSBit::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    int p = 0, k = 0;
    if (!Split(id, &p, &k))
        return 0;
    SubCondition* item = PickItem(id, values, keep);
    if (!item)
        return 0;
    int ok = 0;
    // The last argument is TRUE for the kinds whose bytes Hit reads in reverse (1, 2, 3 and 5) and
    // FALSE for kind 4, which Hit reads straight. The two methods must change together.
    if (k <= 3)
        ok = SetSubMap(item, values, 2, 0, TRUE);
    else if (k == 4)
        ok = SetSubMap(item, values, 3, 0, FALSE);
    else if (k == 5)
        ok = SetSubMap(item, values, 3, 0, TRUE);
    else
        ok = SetSubList(item, values, 0);
    // A failed selection also goes through FinishPick, with 0, so a picked item is always closed.
    return FinishPick(item, ok ? ParseSub(item) : 0);
}

int CCntSSBit::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    int p = 0, k = 0;
    if (!Split(ConditionItemId(code), &p, &k))
        return -1;
    // Kind 6 alone has text to parse. The other kinds return 0 with a null extra, and an id that
    // Split refuses gives -1.
    return k == 6 ? ParseNumbers(text, 0, MaxNumber(), extra, error) : 0;
}

int CCntSSBit::Hit(const SubCondition* item, int kind, int v) const {
    const BYTE* d = item->data;
    const DWORD n = item->dataLength;
    // For two-class kinds, byte 0 belongs to class 1 and byte 1 to class 0, hence 1 - class. The
    // zones run 2, 1, 0 in the same way, while the 012 road is stored in its natural order.
    switch (kind) {
    case 1:
        return tri::ByteSet(d, n, 1 - ClassOf(PARITY, v));
    case 2:
        return tri::ByteSet(d, n, 1 - ClassOf(BIGSMALL, v));
    case 3:
        return tri::ByteSet(d, n, 1 - ClassOf(PRIME, v));
    case 4:
        return tri::ByteSet(d, n, ClassOf(MOD3, v));
    case 5:
        return tri::ByteSet(d, n, 2 - ClassOf(ZONE3, v));
    default:
        // Numbers beyond the 100 flags never hit.
        return v >= 0 && v < 100 && tri::ByteSet(item->extra, item->extraLength, v);
    }
}

void CCntSSBit::PrepareRun() {
    // The class tables must exist before TabulateItems runs, because the callback reaches ClassOf
    // through Hit.
    BuildClassTables();
    const int n = NumberCount();
    m_positions.clear();
    for (const Prepared& prepared : m_prepared) {
        int p = 0, k = 0;
        // Items set for a ball this lottery does not draw get -1 and never hit. An entry is pushed
        // for them all the same, to keep the indexes in step with m_prepared.
        m_positions.push_back(Split(prepared.item->id, &p, &k) && p < n ? p : -1);
    }
    TabulateItems(&m_table, 100, [&](const SubCondition* item, int v) {
        int p = 0, k = 0;
        return Split(item->id, &p, &k) && Hit(item, k, v) != 0;
    });
}

int CCntSSBit::TestAllSubs() {
    // Without drawn numbers, or with positions prepared for a different number of items, the
    // tables cannot be used.
    if (!m_numbers || m_positions.size() != m_prepared.size())
        return -1;
    return JudgeEach([&](size_t i) -> int {
        const int p = m_positions[i];
        // An item owns 100 consecutive bytes, so item 2 with number 7 reads byte 207. The test
        // below 100 keeps a larger number from reading the next item's row.
        return p >= 0 && m_numbers[p] < 100 ? m_table[i * 100 + m_numbers[p]] : 0;
    });
}

int CCntSSBit::TestSub(const SubCondition* item) {
    int p = 0, k = 0;
    if (!item || !m_analyser || !Split(item->id, &p, &k) || p >= NumberCount())
        return 0;
    // Outside a prepared run nobody has built the class tables that Hit needs, so they are built
    // here.
    if (!m_runPrepared)
        BuildClassTables();
    return Hit(item, k, m_analyser->GetNumbers()[p]);
}

// The dialog.

namespace {

// The control ids are the same for all positions and only the item ids shift: position 2 yields
// 513 to 518.
std::vector<ItemRow> BitRows(int position) {
    const int base = position * 256;
    std::vector<ItemRow> rows = {
        {base + 1, ItemRow::TWO_CLASS, 3099, {3018, 3019, 0, 0, 0}, 0, 0, 3058},
        {base + 2, ItemRow::TWO_CLASS, 3123, {3125, 3126, 0, 0, 0}, 0, 0, 3136},
        {base + 3, ItemRow::TWO_CLASS, 3100, {3020, 3127, 0, 0, 0}, 0, 0, 3059},
        {base + 4, ItemRow::THREE_VALUES, 3101, {3131, 3132, 3133, 0, 0}, 3022, 3023, 3064},
        {base + 5, ItemRow::THREE_VALUES, 3124, {3128, 3129, 3130, 0, 0}, 3134, 3135, 3137},
        {base + 6, ItemRow::TEXT, 3037, {3139, 0, 0, 0, 0}, 3038, 3039, 3040},
    };
    rows[5].keyword = "BALLSIFT_BIT_NUM";
    rows[5].keySet = -0xFFF0;
    return rows;
}

const DialogTemplate& BitPageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate p{7128, "", 0, 0, 286, 123, WS_CHILD, 0, "宋体", 9, {}};
        // The rows of position 0 serve for all pages, as the layout depends on the control ids and
        // not on the item ids.
        const std::vector<ItemRow> rows = BitRows(0);
        const std::vector<std::vector<const char*>> texts = {
            {"奇偶", "奇数", "偶数", "容错"},
            {"大小", "大", "小", "容错"},
            {"质合", "质数", "合数", "容错"},
            {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
            {"大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
            {"数字", "保留", "排除", "容错"},
        };
        // Rows stand 18 units apart, at 8, 26 and so on to 98. The texts must keep the order of
        // BitRows.
        for (size_t i = 0; i < rows.size(); ++i)
            CItemRows::AddTemplateRow(&p.items, rows[i], short(8 + 18 * int(i)), texts[i], 286, 40, 44);
        return p;
    }();
    return t;
}

const DialogTemplate& BitTemplate() {
    static const DialogTemplate t =
        CTabbedConditionDlg::FrameTemplate(CCntSSBitDlg::IDD, "按位条件设置", 300, 173, 3034, 3035, 3000);
    return t;
}

} // namespace

CCntSSBitPage::CCntSSBitPage(int position) : CConditionPage(BitPageTemplate(), BitRows(position)) {}

CCntSSBitDlg::CCntSSBitDlg() : CTabbedConditionDlg(BitTemplate(), nullptr, 3034, 3035, 3000) {}

void CCntSSBitDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                             std::vector<const char*>* titles) {
    // The limit of eight matches Split, which accepts positions 0 to 7.
    const int n = CBallCondition::NumberCount() < 8 ? CBallCondition::NumberCount() : 8;
    m_titles.clear();
    for (int p = 0; p < n; ++p)
        m_titles.push_back("号码" + std::to_string(p + 1));
    // A second loop is needed: the titles hand out pointers into m_titles, and growing that vector
    // afterwards would leave them dangling.
    for (int p = 0; p < n; ++p) {
        pages->push_back(std::make_unique<CCntSSBitPage>(p));
        titles->push_back(m_titles[size_t(p)].c_str());
    }
}

// The row is the full id, because BitRows gives its rows ids that include the position; the page
// is the position alone, so 515 goes to page 2.
CConditionPage* CCntSSBitDlg::Route(int subId, int* row) const {
    *row = subId;
    return Page(subId / 256);
}
