/*
 * Judges a ticket by its highest and lowest digit: either one alone, their sum, the last digit of
 * the sum, their difference, or a chosen digit lying between them. Hit holds these rules for both
 * ways of testing. TestSub takes the two extremes from the analyser, while a prepared run finds
 * them once per ticket and shares them among the items. PrepareRun fixes the digit count the run
 * works with.
 */
#include "conditions/five/CntP5Arrange.h"
#include "conditions/five/CntP5ArrangeDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/ConditionModule.h"
#include <cstdio>

CCntP5Arrange::CCntP5Arrange() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Arrange");
}

// The caller must pass h and l as the extremes of the same n digits; Hit doesn't check them.
int CCntP5Arrange::Hit(const SubCondition* item, const BYTE* digits, int n, int h, int l) {
    auto accepted = [&](int v) { return tri::ByteSet(item->extra, item->extraLength, v); };
    switch (item->id) {
    case 1:
        return accepted(h) ? 1 : 0;
    // With 5 and 9 accepted, the digits 9 5 3 miss: 9 comes first and equals the highest, so 5 is
    // not tried. Both comparisons are strict, so a digit equal to either extreme misses.
    case 2:
        // The first accepted digit decides.
        for (int p = 0; p < n; ++p)
            if (accepted(digits[p]))
                return l < digits[p] && digits[p] < h ? 1 : 0;
        return 0;
    case 3:
        return accepted(l) ? 1 : 0;
    case 4:
        return accepted(h + l) ? 1 : 0;
    case 5:
        // Highest 9 and lowest 7 add up to 16, which tests digit 6.
        return accepted((h + l) % 10) ? 1 : 0;
    case 6:
        return accepted(h - l) ? 1 : 0;
    default:
        return 0;
    }
}

int CCntP5Arrange::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    // Id 2 depends on which digits were picked, so it has no value of its own to report.
    if (!Served(id) || id == 2 || !m_analyser)
        return -1;
    LoadDraw(period);
    const int h = m_analyser->GetAttribute(PARSE_HIGHEST), l = m_analyser->GetAttribute(PARSE_LOWEST);
    switch (id) {
    case 1:
        return h;
    case 3:
        return l;
    case 4:
        return h + l;
    case 5:
        return (h + l) % 10;
    default:
        return h - l;
    }
}

const char* CCntP5Arrange::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (Served(id) && id != 2 && m_analyser)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", GetValue(code, period));
    return m_valueText;
}

int CCntP5Arrange::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    if (!table || !Served(id) || id == 2)
        return 0;
    // The sum of two digits reaches 9 + 9 = 18; the other items stay within one digit.
    return tri::NumberRows(id == 4 ? 18 : 9, table);
}

const char* CCntP5Arrange::GetValueNames(ConditionItemCode) {
    return "0,1,2,3,4,5,6,7,8,9";
}

int CCntP5Arrange::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    // ParseSub works on the list just stored, so it runs after SetSubList has succeeded.
    if (item && SetSubList(item, values, 0) && ParseSub(item))
        return 1;
    // An empty or refused pick leaves no item behind.
    RemoveSubCondition(tri::ItemIndex(m_record, id));
    return 0;
}

int CCntP5Arrange::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !Served(item->id))
        return 0;
    const BYTE* digits = m_analyser->GetNumbers();
    // A run keeps the count taken by PrepareRun; outside one the current setting is asked for on
    // each call.
    const int n = m_runPrepared ? m_n : five::NumberCount();
    return Hit(item, digits, n, m_analyser->GetAttribute(PARSE_HIGHEST),
               m_analyser->GetAttribute(PARSE_LOWEST));
}

void CCntP5Arrange::PrepareRun() {
    m_n = five::NumberCount();
}

int CCntP5Arrange::TestAllSubs() {
    const BYTE* digits = m_numbers;
    if (!digits || m_n < 1)
        return -1;
    // Starting from the first digit makes the loop right for a single position and for equal
    // digits, where h and l stay the same.
    int h = digits[0], l = digits[0];
    for (int p = 1; p < m_n; ++p) {
        h = digits[p] > h ? digits[p] : h;
        l = digits[p] < l ? digits[p] : l;
    }
    return JudgeEach([&](size_t i) { return Hit(m_prepared[i].item, digits, m_n, h, l); });
}

int CCntP5Arrange::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    const int m = five::MaxNumber();
    // The sum needs its own parser: with digits up to 9 it runs to 18, more than the single-digit
    // flags used below can index.
    if (id == 4)
        return tri::ParseNumbersExtra(five::PubFunc(), five::kNoParserMessage, text, 0, 2 * m, extra, error);
    return tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, m, extra, error);
}

int CCntP5Arrange::Edit() {
    CCntP5ArrangeDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
