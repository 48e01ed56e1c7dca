/*
 * Tests the digit at one position against class maps, a typed digit list or its class relative to
 * earlier draws. An item id carries both page and test, and ValueOf turns it into a value that Hit
 * looks up in the item's stored bytes. For a run, PrepareRun first caches the history classes,
 * then judges every prepared item on every digit. TestAllSubs afterwards only reads that table, so
 * it depends on PrepareRun having finished for the same prepared items.
 */
#include "conditions/five/CntP5Bit.h"
#include "conditions/five/CntP5BitDlg.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/ConditionModule.h"
#include <cstdio>
#include <cstring>

namespace {

// History classes asked about the number handed in rather than a stored draw.
constexpr unsigned kGivenNumber = 0x80000000u;

// kind is the code passed to GetAttributeSkip. names and keys are indexed by the returned class 0
// to 2, and nameList must keep that same order.
struct History {
    unsigned kind;
    const char* names[3];
    char keys[3];
    const char* nameList;
};
// Rows follow item ids 10 to 14 because they are reached as kHistory[item - 10]; the kind codes
// are deliberately not in numeric order, so sorting by them would break the lookup.
const History kHistory[5] = {
    {16, {"升", "平", "降"}, {'S', 'P', 'J'}, "升,平,降"},
    {1, {"邻", "孤", "传"}, {'L', 'G', 'C'}, "邻,孤,传"},
    {2, {"复", "隔", "中"}, {'F', 'G', 'Z'}, "复,隔,中"},
    {8, {"重", "斜", "跳"}, {'C', 'X', 'T'}, "重,斜,跳"},
    {4, {"热", "温", "冷"}, {'R', 'W', 'L'}, "热,温,冷"},
};
const char* const kClassNames[6] = {nullptr, "偶,奇", "小,大", "合,质", "0,1,2", "小,中,大"};

// An id such as 0x20B splits into page 2, the third position, and item 11.
int ItemOf(int id) {
    return id & 0xFF;
}
int PageOf(int id) {
    return (id >> 8) & 0xF;
}

} // namespace

CCntP5Bit::CCntP5Bit() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Bit");
}

// The page check looks at everything above the low byte, so an id with bits beyond the page nibble
// is refused rather than folded onto a valid page by PageOf.
bool CCntP5Bit::Served(int id) {
    const int item = ItemOf(id);
    return (id >> 8) <= 7 && ((item >= 1 && item <= 5) || (item >= 9 && item <= 14));
}

// An undetermined value (-1) never hits, whichever map the item holds.
int CCntP5Bit::Hit(const SubCondition* item, int value) {
    const int kind = ItemOf(item->id);
    if (value < 0)
        return 0;
    // Item 9 keeps its flags in extra, filled by ParseSubText; the class items keep their map in
    // data. For 奇偶 the odd value 1 reads byte 0, for 大中小 the value 2 reads byte 0, and a history
    // class 2 reads byte 2.
    if (kind == 9)
        return tri::ByteSet(item->extra, item->extraLength, value) ? 1 : 0;
    // Two-class maps and the 大中小 map run from the highest value down.
    const int index = kind <= 3 ? 1 - value : kind == 5 ? 2 - value : value;
    return tri::ByteSet(item->data, item->dataLength, index) ? 1 : 0;
}

// Callers must check Served first: anything not handled by the switch is taken as a history item,
// and kind - 10 indexes the tables directly.
int CCntP5Bit::ValueOf(int id, int period) {
    const AttributeCode code = ParsePosition(PageOf(id) + 1);
    const int kind = ItemOf(id);
    switch (kind) {
    case 1:
        return m_analyser->GetParity(code);
    case 2:
        return m_analyser->GetBigSmall(code);
    case 3:
        return m_analyser->GetPrime(code);
    case 4:
        return m_analyser->GetMod3(code);
    case 5:
        return m_analyser->GetZone3(code);
    case 9:
        return m_analyser->GetAttribute(code);
    default:
        break;
    }
    const BYTE* numbers = m_analyser->GetNumbers();
    // The cache was built for a ticket ahead of the next draw, so it serves period -1 only. Digits
    // above 9 have no column and go to the draw data instead.
    if (period == -1 && m_statesReady && numbers && numbers[PageOf(id)] <= 9)
        return m_stateOf[kind - 10][PageOf(id)][numbers[PageOf(id)]];
    IDrawData* data = ConditionDrawData();
    if (!data)
        return -1;
    const unsigned historyKind = kHistory[kind - 10].kind;
    // For a ticket the digits are handed over and placed at m_drawCount; for a stored draw the
    // period is enough and no digits are passed.
    const int state = period == -1
                          ? data->GetAttributeSkip(historyKind | kGivenNumber, code, m_drawCount, numbers)
                          : data->GetAttributeSkip(historyKind, code, period, nullptr);
    return state >= 0 && state <= 2 ? state : -1;
}

int CCntP5Bit::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return -1;
    if (!m_analyser)
        return COND_NO_VALUE;
    // The draw has to be loaded before ValueOf, which reads the analyser's current number.
    LoadDraw(period);
    const int v = ValueOf(id, period);
    // ValueOf reports an undetermined history class as -1; callers outside get COND_NO_VALUE for
    // it instead.
    return IsHistory(ItemOf(id)) && v < 0 ? COND_NO_VALUE : v;
}

const char* CCntP5Bit::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    const int kind = ItemOf(id);
    const int v = GetValue(code, period);
    if (IsHistory(kind)) {
        std::snprintf(m_valueText, sizeof m_valueText, "%s",
                      v >= 0 && v <= 2 ? kHistory[kind - 10].names[v] : "-");
    } else {
        five::WriteValueText(m_valueText, kind == 9 ? 0 : kind, v);
    }
    return m_valueText;
}

int CCntP5Bit::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (!table || !Served(id))
        return 0;
    const int kind = ItemOf(id);
    // Items 1 to 5 have the same ids as the class items of the span condition, so its value tables
    // are reused with the page stripped off.
    if (kind <= 5)
        return CCntP5Span::GetValueTableOf(ConditionItemCode(kind), table);
    if (kind == 9)
        return tri::NumberRows(9, table);
    ValueItem* rows = tri::NewTable(3);
    if (!rows)
        return 0;
    const History& h = kHistory[kind - 10];
    for (int c = 0; c < 3; ++c) {
        const char key[2] = {h.keys[c], 0};
        tri::SetRow(&rows[c], c, h.names[c], h.names[c], key[0]);
    }
    *table = rows;
    return 3;
}

const char* CCntP5Bit::GetValueNames(ConditionItemCode code) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return nullptr;
    const int kind = ItemOf(id);
    return kind <= 5 ? kClassNames[kind] : kind == 9 ? "0,1,2,3,4,5,6,7,8,9" : kHistory[kind - 10].nameList;
}

int CCntP5Bit::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    const int kind = ItemOf(id);
    int k = keep ? 1 : 0;
    SubCondition* item = values && values->GetSize() > 0 ? AddSubCondition(id, &k) : nullptr;
    int made = 0;
    // The final TRUE goes with exactly those items whose maps Hit reads from the highest value
    // down (1, 2, 3 and 5). Changing the order in one place means changing it in the other.
    if (item)
        made = kind <= 3   ? SetSubMap(item, values, 2, 0, TRUE)
               : kind == 5 ? SetSubMap(item, values, 3, 0, TRUE)
               : kind == 9 ? SetSubList(item, values, 0)
                           : SetSubMap(item, values, 3, 0, FALSE);
    if (made && ParseSub(item))
        return 1;
    // An empty or refused pick leaves no item behind.
    if (item)
        RemoveSubCondition(tri::ItemIndex(m_record, id));
    return 0;
}

int CCntP5Bit::TestSub(const SubCondition* item) {
    // An item saved for a position the open lottery lacks fails here, before its page can index
    // the number.
    if (!item || !m_analyser || !Served(item->id) || PageOf(item->id) >= five::NumberCount())
        return 0;
    return Hit(item, ValueOf(item->id, -1));
}

// Runs in two stages whose order matters: the history states come first, because judging the items
// through TestSub reads them. Until the end of the first stage m_statesReady stays false, so an
// early return leaves TestAllSubs without a table to trust.
void CCntP5Bit::PrepareRun() {
    m_statesReady = false;
    m_n = five::NumberCount();
    IDrawData* data = ConditionDrawData();
    const BYTE* held = m_analyser ? m_analyser->GetNumbers() : nullptr;
    if (!data || !held)
        return;
    // A position's history class depends on its digit alone: asked for d...d once per digit.
    for (int h = 0; h < 5; ++h)
        for (int d = 0; d < 10; ++d) {
            BYTE number[8];
            std::memset(number, d, sizeof number);
            for (int p = 0; p < m_n && p < 8; ++p) {
                const int state = data->GetAttributeSkip(kHistory[h].kind | kGivenNumber,
                                                         ParsePosition(p + 1), m_drawCount, number);
                m_stateOf[h][p][d] = int8_t(state >= 0 && state <= 2 ? state : -1);
            }
        }
    // Set before the judging loop so that ValueOf takes history classes from the cache instead of
    // asking the draw data again for every item and digit.
    m_statesReady = true;
    // Every item reads the digit at its position only: judged once per digit, on d...d.
    BYTE saved[8] = {};
    // SetNumber below replaces the analyser's number, so the digits held now are copied and put
    // back at the end.
    std::memcpy(saved, held, size_t(m_n));
    // One row of ten verdicts per prepared item: item 3 on digit 7 is at 3 * 10 + 7 = 37.
    m_byDigit.assign(m_prepared.size() * 10, 0);
    for (int d = 0; d < 10; ++d) {
        BYTE number[8];
        std::memset(number, d, sizeof number);
        m_analyser->SetNumber(number);
        for (size_t i = 0; i < m_prepared.size(); ++i)
            m_byDigit[i * 10 + size_t(d)] = BYTE(TestSub(m_prepared[i].item));
    }
    m_analyser->SetNumber(saved);
}

int CCntP5Bit::TestAllSubs() {
    const BYTE* digits = m_numbers;
    // A table whose size does not match the prepared items belongs to another set, so it gives -1
    // instead of a verdict.
    if (!m_statesReady || !digits || m_byDigit.size() != m_prepared.size() * 10)
        return -1;
    for (int p = 0; p < m_n; ++p)
        if (digits[p] > 9)
            return -1;
    // Items on positions beyond m_n count as misses, matching what TestSub returns for them.
    return JudgeEach([&](size_t i) -> int {
        const int id = m_prepared[i].item->id;
        return Served(id) && PageOf(id) < m_n ? m_byDigit[i * 10 + digits[PageOf(id)]] : 0;
    });
}

int CCntP5Bit::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    // Class items have no typed list, so there is no extra to build and 0 is returned; -1 is kept
    // for ids not served.
    if (ItemOf(id) != 9)
        return 0;
    return tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, 9, extra, error);
}

int CCntP5Bit::Edit() {
    CCntP5BitDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
