/*
 * Judges numbers by the state, 0, 1 or 2, that the draw data gives to each position. Query asks
 * the draw data for one item of a ticket or a stored draw. For a run of tickets PrepareRun asks
 * once per position and digit, then tabulates the items' hits for every state pattern.
 * PatternIndex turns a ticket into its pattern, from which TestAllSubs and JudgeEveryNumber look
 * up the verdict; without ready tables they report that they cannot decide. Both ways decide a hit
 * in Hit, and the five derived classes add just their constants and dialog.
 */
#include "conditions/five/CntP5ThreeState.h"
#include "conditions/five/CntP5ThreeStateDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/TicketTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>

namespace {

// Query codes of items 1-5.
const unsigned kItemQuery[6] = {0, 0xFFFF0010, 0xFFFF0011, 0xFFFF0012, 0xFFFF0200, 0xFFFF0100};
// Joined to the relation kind when the digits are passed in the call; queries about stored draws
// leave it out and pass null.
const unsigned kNumbersGiven = 0x80000000;
const unsigned kPosition1 = 0xFFFF0001; // the state of position 1; + p for position p + 1

// The index in the states list is the state number returned by the draw data, so the names must
// keep this order. The condition holds a reference to its Member, which therefore has to outlive
// it, as these constants do.
const CCntP5ThreeState::Member kSpj = {CCntP5Spj::FCID, "ICntP5Spj", 16, {"升", "平", "降"}, "升,平,降"};
const CCntP5ThreeState::Member kLgc = {CCntP5Lgc::FCID, "ICntP5Lgc", 1, {"邻", "孤", "传"}, "邻,孤,传"};
const CCntP5ThreeState::Member kFgz = {CCntP5Fgz::FCID, "ICntP5Fgz", 2, {"复", "隔", "中"}, "复,隔,中"};
const CCntP5ThreeState::Member kCxt = {CCntP5Cxt::FCID, "ICntP5Cxt", 8, {"重", "斜", "跳"}, "重,斜,跳"};
const CCntP5ThreeState::Member kRwl = {CCntP5Rwl::FCID, "ICntP5Rwl", 4, {"热", "温", "冷"}, "热,温,冷"};

int Power3(int n) {
    int p = 1;
    while (n-- > 0)
        p *= 3;
    return p;
}

} // namespace

CCntP5ThreeState::CCntP5ThreeState(const Member& member) : m_member(member) {
    m_FCID = member.fcid;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", member.interfaceName);
}

// The id indexes kItemQuery unchecked, so callers test Served first. A result of -1 means there is
// no answer.
int CCntP5ThreeState::Query(int id, int period) {
    IDrawData* data = ConditionDrawData();
    if (!data || !m_analyser)
        return -1;
    if (period == -1) {
        // In a prepared run the tables answer without the draw data. A pattern of -1 means the
        // digits could not be indexed, and the query below is used instead.
        if (m_statesReady && m_runPrepared) {
            const int pattern = PatternIndex();
            if (pattern >= 0)
                return ValueOfPattern(id, pattern);
        }
        return data->GetAttributeSkip(m_member.kind | kNumbersGiven, kItemQuery[id], m_drawCount,
                                      m_analyser->GetNumbers());
    }
    LoadDraw(period);
    return data->GetAttributeSkip(m_member.kind, kItemQuery[id], period, nullptr);
}

int CCntP5ThreeState::DigitState(int digit) const {
    IDrawData* data = ConditionDrawData();
    if (!data)
        return -1;
    // The query code is the digit itself, asked for the draw that follows the analysis view's
    // draws, and not for the m_drawCount used by tests.
    return data->GetAttributeSkip(m_member.kind, unsigned(digit), data->GetDrawCount(DRAW_VIEW_ANALYSIS),
                                  nullptr);
}

int CCntP5ThreeState::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return -1;
    const int v = Query(id, period);
    // A stored draw without an answer becomes COND_NO_VALUE, while a ticket (period -1) keeps the
    // plain -1.
    return period != -1 && v == -1 ? COND_NO_VALUE : v;
}

// The text is written to a member buffer that the next call overwrites. An id that is not served
// returns the buffer as it stands.
const char* CCntP5ThreeState::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return m_valueText;
    const int v = Query(id, period);
    if (v < 0) {
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    } else if (id <= 3) {
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    } else if (id == 5) {
        // Three figures are kept so that leading zero counts show: no position in state 0 and five
        // in state 1 is 50, shown as "050".
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", v);
    } else {
        char digits[16];
        // Padding to the number of positions restores leading states 0: the value 1201 with five
        // positions becomes "01201", which the 升平降 member shows as 升平降升平.
        std::snprintf(digits, sizeof digits, "%0*d", five::NumberCount(), v);
        // Each state name is 3 bytes; 7 positions fit the 32-byte buffer.
        size_t at = 0;
        for (const char* p = digits; *p; ++p)
            if (*p >= '0' && *p <= '2')
                at += size_t(std::snprintf(m_valueText + at, sizeof m_valueText - at, "%s",
                                           m_member.states[*p - '0']));
        // With nothing appended the buffer would still hold the text of an earlier call.
        if (at == 0)
            m_valueText[0] = 0;
    }
    return m_valueText;
}

int CCntP5ThreeState::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    const int n = five::NumberCount();
    switch (ConditionItemId(code)) {
    case 1:
    case 2:
    case 3:
        return tri::NumberRows(n, table);
    case 4:
        return tri::Base3Rows(n, m_member.states, table);
    case 5:
        return five::CountTripleRows(n, table);
    default:
        return 0;
    }
}

const char* CCntP5ThreeState::GetValueNames(ConditionItemCode code) {
    return ConditionItemId(code) == 4 ? m_member.valueNames : nullptr;
}

int CCntP5ThreeState::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    // The number of digits in one value, or 0 for the counts, which are stored as flags.
    const int width = id <= 3 ? 0 : id == 4 ? five::NumberCount() : 3;
    // A refused pick leaves a stored item as it was.
    if (!five::PickParses(this, code, values, width))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    if (SetSubList(item, values, width) && ParseSub(item))
        return 1;
    // If the list cannot be stored or parsed, the item is taken out again, so no item without
    // usable values remains in the record.
    RemoveSubCondition(tri::ItemIndex(m_record, id));
    return 0;
}

int CCntP5ThreeState::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    const int n = five::NumberCount();
    if (id <= 3)
        return tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, n, extra, error);
    if (id == 4)
        return tri::ParseListExtra(five::PubFunc(), five::kNoParserMessage, tri::ARRANGEMENT, n, "012", text,
                                   4, extra, error);
    // A triple is made of counts from 0 to N, so five positions allow "012345". The zero-filled
    // array ends the string.
    char alphabet[12] = {};
    for (int d = 0; d <= n && d < 10; ++d)
        alphabet[d] = char('0' + d);
    return tri::ParseListExtra(five::PubFunc(), five::kNoParserMessage, tri::COUNT_ARRANGEMENT, 3, alphabet,
                               text, 4, extra, error);
}

int CCntP5ThreeState::Hit(const SubCondition* item, int v) {
    // An undetermined value hits nothing. The item's keep setting plays no part here; the result
    // tells just whether the value was chosen.
    if (v < 0)
        return 0;
    if (item->id <= 3)
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    return tri::ListHas(item->extra, item->extraLength, 4, v) ? 1 : 0;
}

int CCntP5ThreeState::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id))
        return 0;
    return Hit(item, Query(item->id, -1));
}

void CCntP5ThreeState::PrepareRun() {
    // Cleared before the checks below, so that an early return leaves TestAllSubs and
    // JudgeEveryNumber declining and cannot leave tables of an earlier run in use.
    m_statesReady = false;
    m_byPattern.clear();
    IDrawData* data = ConditionDrawData();
    m_n = five::NumberCount();
    // Draw checks ask the draw data per draw; a run of tickets stands after one draw count.
    if (!data || !m_analyser || m_filterMode != 1 || m_n < 1 || m_n > 7)
        return;
    m_patterns = Power3(m_n);
    // A position's state depends on its own digit alone: ask for d d ... d once per digit.
    for (int d = 0; d < 10; ++d) {
        BYTE number[8];
        for (BYTE& b : number)
            b = BYTE(d);
        // The same uniform number serves each position in turn: five positions take 50 queries for
        // the whole run, however many tickets follow.
        for (int p = 0; p < m_n; ++p) {
            const int s = data->GetAttributeSkip(m_member.kind | kNumbersGiven, kPosition1 + unsigned(p),
                                                 m_drawCount, number);
            m_stateOf[p][d] = static_cast<signed char>(s >= 0 && s <= 2 ? s : -1);
        }
    }
    m_statesReady = true;
    // The extra last pattern, m_patterns, stands for an undetermined ticket; its value is -1 and
    // hits no item. Served must be tested first because ValueOfPattern uses small ids as an array
    // index.
    TabulateItems(&m_byPattern, m_patterns + 1, [&](const SubCondition* item, int pattern) {
        return Served(item->id) && Hit(item, ValueOfPattern(item->id, pattern)) != 0;
    });
}

int CCntP5ThreeState::PatternIndex() const {
    const BYTE* digits = m_numbers ? m_numbers : m_analyser->GetNumbers();
    if (!digits)
        return -1;
    int pattern = 0;
    bool undetermined = false;
    for (int p = 0; p < m_n; ++p) {
        // A digit above 9 has no column in m_stateOf, so the ticket is left to the caller's other
        // way.
        if (digits[p] > 9)
            return -1;
        const int s = m_stateOf[p][digits[p]];
        // The loop goes on after an undetermined state, so an invalid digit further on still gives
        // -1.
        undetermined |= s < 0;
        // States 0, 1, 2, 0, 1 build up as 0, 1, 5, 15, 46.
        pattern = pattern * 3 + (s < 0 ? 0 : s);
    }
    return undetermined ? m_patterns : pattern;
}

// Reads the base 3 figures back from the highest place. Pattern 46 of five positions gives states
// 0, 1, 2, 0, 1: items 1 to 3 are 2, 2 and 1, item 4 is 1201 and item 5 is 221. The pattern must
// not be negative.
int CCntP5ThreeState::ValueOfPattern(int id, int pattern) const {
    if (pattern >= m_patterns)
        return -1;
    int counts[3] = {0, 0, 0}, decimal = 0;
    for (int scale = m_patterns / 3; scale > 0; scale /= 3) {
        const int s = pattern / scale % 3;
        ++counts[s];
        decimal = decimal * 10 + s;
    }
    if (id <= 3)
        return counts[id - 1];
    if (id == 4)
        return decimal;
    return counts[0] * 100 + counts[1] * 10 + counts[2];
}

// Returns -1 when the tables give no verdict, either because they are not ready or because the
// ticket has no pattern.
int CCntP5ThreeState::TestAllSubs() {
    if (!m_statesReady || !m_analyser)
        return -1;
    const int pattern = PatternIndex();
    return pattern < 0 ? -1 : JudgeByValue(m_byPattern, m_patterns + 1, pattern);
}

bool CCntP5ThreeState::JudgeEveryNumber(int digits, BYTE* verdicts) {
    if (!m_statesReady || digits != m_n)
        return false;
    // The pattern is the sum of each position's state weight; an undetermined state weighs
    // m_patterns, so every sum from m_patterns on is the undetermined pattern's.
    int weight[8][10];
    for (int p = 0, scale = m_patterns / 3; p < m_n; ++p, scale /= 3)
        for (int d = 0; d < 10; ++d)
            weight[p][d] = m_stateOf[p][d] < 0 ? m_patterns : m_stateOf[p][d] * scale;
    // The largest sum is N times m_patterns, with every position undetermined: 1215 for five
    // positions, hence 1216 entries. Determined states add up to 242 at most, so they cannot reach
    // the undetermined range that starts at 243.
    std::vector<BYTE> byKey(size_t(m_n * m_patterns + 1));
    for (size_t k = 0; k < byKey.size(); ++k) {
        const int v = JudgeByValue(m_byPattern, m_patterns + 1, std::min(int(k), m_patterns));
        // One missing verdict gives up the whole table before anything is written to verdicts.
        if (v < 0)
            return false;
        byKey[k] = BYTE(v);
    }
    five::VerdictsBySum(m_n, weight, byKey.data(), verdicts);
    return true;
}

CCntP5Spj::CCntP5Spj() : CCntP5ThreeState(kSpj) {}
CCntP5Lgc::CCntP5Lgc() : CCntP5ThreeState(kLgc) {}
CCntP5Fgz::CCntP5Fgz() : CCntP5ThreeState(kFgz) {}
CCntP5Cxt::CCntP5Cxt() : CCntP5ThreeState(kCxt) {}
CCntP5Rwl::CCntP5Rwl() : CCntP5ThreeState(kRwl) {}

// This dialog has no class-digit boxes, so it needs no pointer to the condition.
int CCntP5Spj::Edit() {
    CCntP5SpjDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
// The dialog asks this condition for the state of each digit to fill its boxes; it lives on the
// stack and ends before the condition can.
int CCntP5Lgc::Edit() {
    CCntP5LgcDlg dlg(this);
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
int CCntP5Fgz::Edit() {
    CCntP5FgzDlg dlg(this);
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
int CCntP5Cxt::Edit() {
    CCntP5CxtDlg dlg(this);
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
int CCntP5Rwl::Edit() {
    CCntP5RwlDlg dlg(this);
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
