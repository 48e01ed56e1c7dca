/*
 * Judges the shape of a ticket's digits: repeats, distinct digits, stepwise runs, links to the
 * previous draw and the type of the first pair. Values come by two routes. GetValue and the
 * display text ask the analyser, while the tests compute their own with Measure and look the
 * result up in the item with Hit. In a run PrepareRun has to come first, because TestAllSubs
 * relies on the digit count, the previous draw's marks and the mask of needed items that it leaves
 * in members.
 */
#include "conditions/five/CntP5Shape.h"
#include "conditions/five/CntP5ShapeDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/ConditionModule.h"
#include <cstdio>
#include <cstdlib>

namespace {

// Indexed by item id 1 to 7. Entry 0 only fills the slot, since Served refuses id 0, and items 8
// to 11 leave GetValue by other branches.
const AttributeCode kCodes[8] = {0,
                                 PARSE_REPEATEDNUMBERS,
                                 PARSE_REPEATEDVALUES,
                                 PARSE_DISTINCT,
                                 PARSE_RISING,
                                 PARSE_RISINGRUNS,
                                 PARSE_FALLING,
                                 PARSE_FALLINGRUNS};
const char* const kRunTypeText[5] = {"相同", "奇连", "偶连", "连号", "其他"};
const char* const kRunTypeNames[5] = {"（0）同号", "（1）奇连", "（2）偶连", "（3）连号", "（N）其他"};

bool IsSlant(int id) {
    return id >= 8 && id <= 10;
}

} // namespace

CCntP5Shape::CCntP5Shape() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Shape");
}

// Works on the distance of the two digits, so their order does not matter. At distance 2 or 8 both
// have the same parity and testing a is enough: 3 and 5 give 1, 2 and 4 give 2, 3 and 4 give 3, 3
// and 7 give 4.
int CCntP5Shape::RunType(int a, int b, int n) {
    const int d = std::abs(b - a);
    // Two digits on the ring 0-9: 0 and 8, 1 and 9 are runs too, 9 and 0 consecutive.
    if (n == 2 && d == 8)
        return a % 2 ? 1 : 2;
    if (n == 2 && d == 9)
        return 3;
    return d == 0 ? 0 : d == 1 ? 3 : d == 2 ? (a % 2 ? 1 : 2) : 4;
}

// The masks group the item bits: 0xE is items 1-3, 0xF0 items 4-7, 0x700 items 8-10 and 0x800 item
// 11. Items 1-3 and 8-10 are written as whole groups, so asking for item 1 also overwrites 2 and
// 3.
void CCntP5Shape::Measure(const BYTE* digits, int n, const bool* previous, int values[12], unsigned need) {
    if (need & 0xEu) {
        int count[10] = {};
        for (int p = 0; p < n; ++p)
            ++count[digits[p] % 10];
        values[1] = values[2] = values[3] = 0;
        // Value 1 counts the repeated digits with their multiplicity, value 2 the groups: 1 1 2 2
        // 2 gives 5 repeated digits, 2 groups and 2 distinct digits.
        for (int c : count) {
            values[3] += c > 0;
            values[1] += c >= 2 ? c : 0;
            values[2] += c >= 2;
        }
    }
    // Runs: maximal chains of steps +1 (ascending) or -1 (descending) in position order.
    for (int dir = 0; dir < 2 && (need & 0xF0u); ++dir) {
        int steps = 0, runs = 0;
        bool inRun = false;
        // Steps do not wrap here: 9 followed by 0 ends a run, unlike the two-digit case in
        // RunType.
        for (int p = 1; p < n; ++p) {
            const bool step = dir == 0 ? digits[p] == digits[p - 1] + 1 : digits[p] + 1 == digits[p - 1];
            steps += step;
            runs += step && !inRun;
            inRun = step;
        }
        // A run of k steps covers k + 1 digits, so one is added per run: 1 2 3 7 8 has 3 steps in
        // 2 runs and therefore 5 digits.
        values[4 + 2 * dir] = steps + runs;
        values[5 + 2 * dir] = runs;
    }
    if (!(need & 0x700u)) {
    } else if (previous) {
        // The neighbours lie on the ring 0-9, and adding 9 steps down without going negative. A
        // ticket digit 0 links up to 1 and down to 9. A digit repeated in the ticket counts each
        // time, one repeated in the previous draw once, since that is only a mark.
        int up = 0, down = 0;
        for (int p = 0; p < n; ++p) {
            up += previous[(digits[p] + 1) % 10];
            down += previous[(digits[p] + 9) % 10];
        }
        values[8] = up + down;
        values[9] = up;
        values[10] = down;
    } else {
        values[8] = values[9] = values[10] = COND_NO_VALUE;
    }
    if (need & 0x800u)
        values[11] = n >= 2 ? RunType(digits[0], digits[1], n) : 4;
}

int CCntP5Shape::Hit(const SubCondition* item, int value) {
    if (value == COND_NO_VALUE)
        return 0;
    // Item 11 keeps its choice as a map in data, the others as the parsed form in extra.
    if (item->id == 11)
        return tri::ByteSet(item->data, item->dataLength, value) ? 1 : 0;
    return tri::ByteSet(item->extra, item->extraLength, value) ? 1 : 0;
}

bool CCntP5Shape::MarkDraw(int index, bool marks[10]) {
    IDrawData* data = ConditionDrawData();
    IDrawRecord* draw = data && index >= 0 ? data->GetDraw(index, DRAW_VIEW_ANALYSIS) : nullptr;
    const BYTE* numbers = draw ? draw->GetNumbers() : nullptr;
    // The marks are cleared before the numbers are checked, so a failed call leaves ten false
    // entries and not those of an earlier draw.
    for (int d = 0; d < 10; ++d)
        marks[d] = false;
    if (!numbers)
        return false;
    const int n = five::NumberCount();
    for (int p = 0; p < n; ++p)
        marks[numbers[p] % 10] = true;
    return true;
}

const bool* CCntP5Shape::PreviousForTest() {
    // The marks are kept for one draw count, and so is a failed lookup, which would otherwise be
    // repeated for each ticket.
    if (m_previousFor != m_drawCount) {
        m_hasPrevious = m_drawCount >= 1 && MarkDraw(m_drawCount - 1, m_previous);
        m_previousFor = m_drawCount;
    }
    return m_hasPrevious ? m_previous : nullptr;
}

int CCntP5Shape::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return -1;
    if (!m_analyser)
        return COND_NO_VALUE;
    LoadDraw(period);
    if (id == 11)
        return m_analyser->GetAttribute(PARSE_FIRSTPAIRTYPE);
    if (!IsSlant(id))
        return m_analyser->GetAttribute(kCodes[id]);
    // Inside a prepared run the ticket stands at m_drawCount, so the draw before it is one lower.
    const int index = period == -1 && m_runPrepared ? m_drawCount - 1 : five::PreviousOf(period);
    IDrawData* data = ConditionDrawData();
    IDrawRecord* draw = data && index >= 0 ? data->GetDraw(index, DRAW_VIEW_ANALYSIS) : nullptr;
    if (!draw || !draw->GetNumbers())
        return COND_NO_VALUE;
    // Item 8 passes the flags of items 9 and 10 together, just as its value in Measure is the sum
    // of theirs.
    return m_analyser->CountNeighbours(draw->GetNumbers(), id == 8 ? 0x11 : id == 9 ? 1 : 0x10);
}

const char* CCntP5Shape::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    const int v = GetValue(code, period);
    if (id == 11) {
        if (v >= 0 && v <= 4)
            std::snprintf(m_valueText, sizeof m_valueText, "%s", kRunTypeText[v]);
    } else {
        five::WriteValueText(m_valueText, 0, v);
    }
    return m_valueText;
}

int CCntP5Shape::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (!table || !Served(id))
        return 0;
    const int n = five::NumberCount();
    if (id == 11) {
        ValueItem* rows = tri::NewTable(5);
        if (!rows)
            return 0;
        for (int v = 0; v < 5; ++v) {
            char digit[2] = {char('0' + v), 0};
            tri::SetRow(&rows[v], v, kRunTypeNames[v], digit, digit[0]);
        }
        *table = rows;
        return 5;
    }
    // A ticket with digits has at least one distinct digit, so this table starts at 1 and not at
    // 0.
    if (id == 3)
        return five::RangeRows(1, n, table);

    // A group or run needs two digits, hence n / 2, and a digit can link on both sides, hence 2 *
    // n: five digits give at most 2 groups and 10 links.
    const int last = id == 2 || id == 5 || id == 7 ? n / 2 : id == 8 ? 2 * n : n;
    return tri::NumberRows(last, table);
}

const char* CCntP5Shape::GetValueNames(ConditionItemCode code) {
    return ConditionItemId(code) == 11 ? nullptr : "0,1,2,3,4,5,6,7,8,9";
}

int CCntP5Shape::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = values && values->GetSize() > 0 ? AddSubCondition(id, &k) : nullptr;
    const int made = !item      ? 0
                     : id == 11 ? SetSubMap(item, values, 5, 0, FALSE)
                                : SetSubList(item, values, 0);
    if (made && ParseSub(item))
        return 1;
    // An empty or refused pick leaves no item behind.
    if (item)
        RemoveSubCondition(tri::ItemIndex(m_record, id));
    return 0;
}

int CCntP5Shape::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !Served(item->id) || !m_analyser->GetNumbers())
        return 0;
    int values[12];
    // With need left at its default every entry from 1 to 11 is written, so the array needs no
    // initial values.
    Measure(m_analyser->GetNumbers(), m_runPrepared ? m_n : five::NumberCount(), PreviousForTest(), values);
    return Hit(item, values[item->id]);
}

void CCntP5Shape::PrepareRun() {
    m_n = five::NumberCount();
    // Forces a fresh read of the marks, even when the draw count is the same as in the last run.
    m_previousFor = -1;
    PreviousForTest();
    // One bit per item id in use: items 3 and 8 give 0x108, and Measure then skips the runs and
    // the pair type.
    m_need = 0;
    for (const Prepared& p : m_prepared)
        if (Served(p.item->id))
            m_need |= 1u << p.item->id;
}

int CCntP5Shape::TestAllSubs() {
    // Without numbers, or with marks that belong to another draw count, nothing is judged and -1
    // is returned.
    if (!m_numbers || m_previousFor != m_drawCount)
        return -1;
    int values[12] = {};
    Measure(m_numbers, m_n, m_hasPrevious ? m_previous : nullptr, values, m_need);
    return JudgeEach([&](size_t i) {
        const SubCondition* item = m_prepared[i].item;
        return Served(item->id) ? Hit(item, values[item->id]) : 0;
    });
}

int CCntP5Shape::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    if (id == 11)
        return 0;
    const int n = five::NumberCount();
    // With five digits item 8 reaches 10, which flags for 0-9 cannot hold, so it takes the number
    // parser instead of the flag parser.
    if (id == 8)
        return tri::ParseNumbersExtra(five::PubFunc(), five::kNoParserMessage, text, 0, 2 * n, extra, error);
    const int high = id == 2 || id == 5 || id == 7 ? n / 2 : n;
    return tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, high, extra, error);
}

int CCntP5Shape::Edit() {
    CCntP5ShapeDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
