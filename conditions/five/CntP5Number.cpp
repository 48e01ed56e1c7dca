/*
 * Judges a number by how often its digits occur: the count of each digit, the largest count, how
 * many digits share a count, and patterns of counts. Hit works on a Counts structure alone, so
 * TestSub can fill that from the analyser and Judge from plain digits. In a run PrepareRun sets
 * m_n before TestAllSubs or JudgeEveryNumber uses it. Typed text goes through ParseSubText, whose
 * extra data Hit later reads.
 */
#include "conditions/five/CntP5Number.h"
#include "conditions/five/CntP5NumberDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/TicketTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include <cstdio>
#include <cstring>

CCntP5Number::CCntP5Number() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Number");
}

// Ids 1 to 10 stand for the digits 0 to 9. What is left after the two tests is taken as 257 plus a
// count, so 259 asks how many digits occur twice. Callers therefore have to turn away unserved ids
// and the patterns first.
int CCntP5Number::ValueOf(int id) const {
    if (id >= 1 && id <= 10)
        return m_analyser->CountValue(id - 1);
    if (id == ITEM_LARGEST)
        return m_analyser->GetAttribute(PARSE_MAXMULTIPLICITY);
    return m_analyser->CountRepeated(id - 257);
}

int CCntP5Number::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (!Served(id) || id == ITEM_PATTERNS || !m_analyser)
        return -1;
    // Has to come before ValueOf, which reads whatever draw the analyser holds.
    LoadDraw(period);
    return ValueOf(id);
}

const char* CCntP5Number::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (!Served(id) || id == ITEM_PATTERNS || !m_analyser)
        return m_valueText;
    // The text lives in a member buffer, so the next call overwrites it.
    std::snprintf(m_valueText, sizeof m_valueText, "%d", GetValue(code, period));
    return m_valueText;
}

int CCntP5Number::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (!table || !Served(id) || id == ITEM_PATTERNS)
        return 0;
    const int n = five::NumberCount();
    if (id <= 10)
        return tri::NumberRows(n, table);
    if (id == ITEM_LARGEST)
        return five::RangeRows(1, n, table);
    // At most n / m digits can occur m times each: with five positions and m = 2 that is 2.
    return tri::NumberRows(n / (id - 257), table);
}

int CCntP5Number::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    // A refused pick leaves a stored item as it was.
    if (!Served(id) || !five::PickParses(this, code, values, 0))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    if (SetSubList(item, values, 0) && ParseSub(item))
        return 1;
    // The item was added above before its values were known to fit, so a failure takes it out
    // again.
    RemoveSubCondition(tri::ItemIndex(m_record, id));
    return 0;
}

int CCntP5Number::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    const int n = five::NumberCount();
    if (id != ITEM_PATTERNS)
        return tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, n, extra, error);
    const int length =
        tri::ParseValueListExtra(five::PubFunc(), five::kNoParserMessage, text, 0, 999999, 4, extra, error);
    // Too short for the leading count: there are no entries to check, and an error code is passed
    // on as it came.
    if (length < 4)
        return length;
    uint32_t count;
    std::memcpy(&count, *extra, 4);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t entry;
        // The digits of an entry are counts of occurrences, so together they cannot exceed the
        // number of positions. With five positions 221 (sum 5) passes and 222 (sum 6) is refused,
        // and one such entry discards the whole list.
        std::memcpy(&entry, *extra + 4 + 4 * i, 4);
        int sum = 0;
        for (; entry; entry /= 10)
            sum += int(entry % 10);
        if (sum > n) {
            ZovFree(*extra);
            *extra = nullptr;
            if (error)
                *error = "输入的组合中的数据和不能大于号码个数!";
            return -1;
        }
    }
    return length;
}

int CCntP5Number::Hit(const SubCondition* item, const Counts& c) {
    const int id = item->id;
    if (id >= 1 && id <= 10)
        return tri::ByteSet(item->extra, item->extraLength, c.of[id - 1]) ? 1 : 0;
    if (id == ITEM_LARGEST)
        return tri::ByteSet(item->extra, item->extraLength, c.largest) ? 1 : 0;
    if (id >= ITEM_SAME2 && id <= ITEM_SAME7)
        return tri::ByteSet(item->extra, item->extraLength, c.repeated[id - 257]) ? 1 : 0;
    if (id != ITEM_PATTERNS || !item->extra || item->extraLength < 4)
        return 0;
    uint32_t count;
    std::memcpy(&count, item->extra, 4);
    // The count is limited to what the data can hold: 12 bytes have room for 2 entries, whatever
    // the count says.
    if (count > (item->extraLength - 4) / 4)
        count = (item->extraLength - 4) / 4;
    // An entry hits when for each of its digits m some digit occurs exactly m times; a 0 asks for
    // a digit that does not occur, which there always is with fewer than ten positions.
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t entry;
        std::memcpy(&entry, item->extra + 4 + 4 * i, 4);
        bool hit = true;
        // Each digit is looked up by itself, so a repeated one asks for nothing more. Entry 221
        // hits 1 1 2 3 4, where one digit occurs twice and three occur once.
        for (; entry && hit; entry /= 10)
            hit = entry % 10 == 0 || c.repeated[entry % 10] >= 1;
        if (hit)
            return 1;
    }
    return 0;
}

void CCntP5Number::CountAnalyser(Counts* c) const {
    for (int d = 0; d < 10; ++d) {
        c->of[d] = m_analyser->CountValue(d);
        c->repeated[d] = m_analyser->CountRepeated(d);
    }
    c->largest = m_analyser->GetAttribute(PARSE_MAXMULTIPLICITY);
}

int CCntP5Number::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !Served(item->id))
        return 0;
    Counts c;
    CountAnalyser(&c);
    return Hit(item, c);
}

void CCntP5Number::PrepareRun() {
    m_n = five::NumberCount();
}

int CCntP5Number::TestAllSubs() {
    const BYTE* digits = m_numbers ? m_numbers : m_analyser ? m_analyser->GetNumbers() : nullptr;
    // Eight is the longest number served; without digits or with another length the answer is -1.
    if (!digits || m_n < 1 || m_n > 8)
        return -1;
    for (int p = 0; p < m_n; ++p)
        if (digits[p] > 9)
            return -1;
    return Judge(digits);
}

bool CCntP5Number::JudgeEveryNumber(int digits, BYTE* verdicts) {
    if (digits != m_n)
        return false;
    // The verdict depends on the counts and not on the order of the digits, so 12345 and 54321
    // share one and Judge need not run for both.
    five::VerdictsByDigitSets(
        m_n, [&](const BYTE* d) { return Judge(d); }, verdicts);
    return true;
}

int CCntP5Number::Judge(const BYTE* digits) const {
    Counts c = {};
    for (int p = 0; p < m_n; ++p)
        ++c.of[digits[p]];
    // Needs the finished counts of the loop above. For 1 1 2 3 4 it gives repeated[0] = 6,
    // repeated[1] = 3, repeated[2] = 1 and largest = 2; digits that do not occur are counted under
    // 0.
    for (int d = 0; d < 10; ++d) {
        ++c.repeated[c.of[d]];
        c.largest = c.of[d] > c.largest ? c.of[d] : c.largest;
    }
    return JudgeEach([&](size_t i) { return Hit(m_prepared[i].item, c); });
}

int CCntP5Number::Edit() {
    CCntP5NumberDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
