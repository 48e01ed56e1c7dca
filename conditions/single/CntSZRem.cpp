/*
 * Reduces four values of a number modulo 4, 5 and 6 and tests the results against the remainders
 * picked for each item. Divisor guards the item entry points: it gives 0 for an id outside the
 * twelve, and the caller then returns its own neutral result. Display goes through the analyser
 * for one draw, while a run first tabulates the numbers 0-99 in PrepareValues and then has Hit
 * read that table.
 */
#include "conditions/single/CntSZRem.h"
#include "conditions/single/CntSZRemDlg.h"
#include "interfaces/IParse.h"
#include <cstring>

CCntSZRem::CCntSZRem() : CSZCondition(FCID, "ICntSZRem") {}

int CCntSZRem::Edit() {
    CCntSZRemDlg dlg;
    return RunDialog(dlg);
}

int CCntSZRem::Divisor(int id) {
    // Example: id 0x0203 splits into page 2 and kind 3, so the divisor is 6 and CodeOf gives
    // PARSE_DIGITSUM1. Kind 0 is refused because the remainder table is indexed by kind - 1.
    int page = id >> 8, kind = id & 0xFF;
    return page >= 0 && page <= 2 && kind >= 1 && kind <= 4 ? 4 + page : 0;
}

AttributeCode CCntSZRem::CodeOf(int id) {
    static const AttributeCode kCodes[5] = {0, PARSE_NUMBER, PARSE_TAIL1, PARSE_DIGITSUM1, PARSE_DIGITSPAN1};
    // The page is masked off, so a bare kind works as well as a full id. There is no range check:
    // the low byte must be 0-4, which holds after Divisor has accepted the id.
    return kCodes[id & 0xFF];
}

int CCntSZRem::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    int d = Divisor(id);
    if (!d || !m_analyser)
        return -1;
    LoadDraw(period);
    return m_analyser->GetModulo(CodeOf(id), d);
}

const char* CCntSZRem::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (Divisor(id) && m_analyser)
        NumberText(GetValue(code, period));
    return m_valueText;
}

int CCntSZRem::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int d = Divisor(ConditionItemId(code));
    // Remainders by d run from 0 to d - 1, so divisor 5 offers the values 0 to 4.
    return d && table ? NumberTable(0, d - 1, "%d", table) : 0;
}

const char* CCntSZRem::GetValueNames(ConditionItemCode code) {
    static const char* const kNames[3] = {"0,1,2,3", "0,1,2,3,4", "0,1,2,3,4,5"};
    int d = Divisor(ConditionItemId(code));
    return d ? kNames[d - 4] : nullptr;
}

int CCntSZRem::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    return Divisor(id) ? SetPicked(id, TYPED, values, keep) : 0;
}

int CCntSZRem::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    int d = Divisor(id);
    *extra = nullptr;
    return d ? ParseDigitMap(text, 0, d - 1, 10, extra, error) : -1;
}

void CCntSZRem::PrepareValues() {
    if (!m_analyser)
        return;
    BYTE saved[16] = {};
    // The loop below loads other numbers into the analyser, so its current ones are kept here and
    // put back at the end.
    std::memcpy(saved, m_analyser->GetNumbers(), 8);
    for (int n = 0; n < 100; ++n) {
        LoadNumber(n);
        for (int page = 0; page < 3; ++page)
            for (int kind = 1; kind <= 4; ++kind)
                m_remainders[page][kind - 1][n] =
                    static_cast<signed char>(m_analyser->GetModulo(CodeOf(kind), 4 + page));
    }
    m_analyser->SetNumber(saved);
}

int CCntSZRem::Hit(const SubCondition* item, int n) const {
    if (!item || !Divisor(item->id))
        return 0;
    // The Divisor check above keeps both table indexes in range; n itself must be 0-99.
    return ExtraHit(item, m_remainders[item->id >> 8][(item->id & 0xFF) - 1][n]);
}
