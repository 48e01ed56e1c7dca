/*
 * Filters tickets by special sums: the digits of a ticket that fall into one class, such as odd or
 * big, are added up, and a row hits when the sum is among its chosen values. For a run, PrepareRun
 * builds the rows and a table of each digit's share; it must come before Judge, which TestAllSubs
 * uses for one ticket and JudgeEveryNumber for a whole verdict table. TestSub answers for a single
 * item and takes the sum from the analyser instead. Both ways end in HitOf and so share one rule
 * for a hit.
 */
#include "conditions/five/CntP5Especial.h"
#include "conditions/five/CntP5EspecialDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/TicketTables.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include <cstdio>
#include <cstring>

namespace {

// The tables here are indexed by kind, in the order of the cases in InClass. The kind is also
// stored in each record, so a new order would change the meaning of stored rows.
const char* const kNames[CEspecialItemData::KINDS] = {"奇码和", "偶码和", "大码和", "小码和",
                                                      "质码和", "合码和", "0路和",  "1路和",
                                                      "2路和",  "D码和",  "Z码和",  "X码和"};
const unsigned kCodes[CEspecialItemData::KINDS] = {
    PARSE_SUMODD,  PARSE_SUMEVEN, PARSE_SUMBIG,  PARSE_SUMSMALL,   PARSE_SUMPRIME,      PARSE_SUMCOMPOSITE,
    PARSE_SUMMOD0, PARSE_SUMMOD1, PARSE_SUMMOD2, PARSE_SUMZONEBIG, PARSE_SUMZONEMIDDLE, PARSE_SUMZONESMALL};
// The largest digit of each class: the largest sum is n times it.
const int kLargestDigit[CEspecialItemData::KINDS] = {9, 8, 9, 4, 9, 9, 9, 7, 8, 9, 6, 2};

// 1 counts as prime here, so 1, 2, 3, 5 and 7 form one class and 0, 4, 6, 8 and 9 the other.
bool IsPrime(int d) {
    return d == 1 || d == 2 || d == 3 || d == 5 || d == 7;
}

} // namespace

void CEspecialItemData::Destroy(BOOL free) {
    if (free)
        delete this;
}

int CEspecialItemData::Load(const BYTE* data, int, DWORD size) {
    // Bytes beyond the record are accepted and ignored. A form that is too short leaves the
    // present record untouched.
    if (!data || size < sizeof m_record)
        return 0;
    std::memcpy(&m_record, data, sizeof m_record);
    m_loaded = true;
    return int(sizeof m_record);
}

int CEspecialItemData::Store(BYTE** out) {
    *out = static_cast<BYTE*>(ZovAlloc(sizeof m_record));
    if (!*out)
        return 0;
    std::memcpy(*out, &m_record, sizeof m_record);
    return int(sizeof m_record);
}

int CEspecialItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CEspecialItemData*>(other);
    if (!o)
        return 0;
    // divisor, remainder and the reserved bytes have no part in a special sum, so rows that differ
    // only there are equal.
    const RemainderItemRecord &a = m_record, &b = o->m_record;
    return a.keep == b.keep && a.tolerance == b.tolerance && a.kind == b.kind &&
           std::memcmp(a.flags, b.flags, sizeof a.flags) == 0;
}

CString CEspecialItemData::ValuesToText() const {
    std::string text;
    // Flags 3 and 12 give "3,12". A flag counts only when it is exactly 1, the same test as in
    // HitOf.
    for (int v = 0; v < 100; ++v)
        if (m_record.flags[v] == 1)
            text += (text.empty() ? "" : ",") + std::to_string(v);
    return CString(text.c_str());
}

CString CEspecialItemData::ToText() const {
    const char* name = KindName(m_record.kind);
    return CString(name ? name : "") + ":" + ValuesToText();
}

const char* CEspecialItemData::KindName(int kind) {
    return kind >= 0 && kind < KINDS ? kNames[kind] : nullptr;
}
unsigned CEspecialItemData::KindCode(int kind) {
    return kind >= 0 && kind < KINDS ? kCodes[kind] : 0;
}
// Kind 3 (digits below 5) with five positions gives 4 * 5 = 20.
int CEspecialItemData::MaxSum(int kind, int n) {
    return kind >= 0 && kind < KINDS ? kLargestDigit[kind] * n : 0;
}

// The kinds form five groups (0-1, 2-3, 4-5, 6-8 and 9-11), and a digit 0-9 lies in exactly one
// class of each. The digit 7, for example, belongs to kinds 0, 2, 4, 7 and 9.
bool CEspecialItemData::InClass(int kind, int d) {
    switch (kind) {
    case 0:
        return d % 2 == 1;
    case 1:
        return d % 2 == 0;
    case 2:
        return d >= 5;
    case 3:
        return d < 5;
    case 4:
        return IsPrime(d);
    case 5:
        return !IsPrime(d);
    case 6:
    case 7:
    case 8:
        return d % 3 == kind - 6;
    case 9:
        return d >= 7;
    case 10:
        return d >= 3 && d <= 6;
    case 11:
        return d <= 2;
    default:
        return false;
    }
}

CCntP5Especial::CCntP5Especial() {
    m_FCID = FCID;
    m_format = 1;
    m_noValue = -1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Especial");
}

int CCntP5Especial::SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) {
    // No value table: nothing to pick from.
    return 0;
}

int CCntP5Especial::HitOf(const CEspecialItemData* row, const int sums[CEspecialItemData::KINDS]) {
    if (!row || !row->m_loaded || row->m_record.kind >= CEspecialItemData::KINDS)
        return 0;
    const int s = sums[row->m_record.kind];
    // The flags cover the sums 0 to 99. A sum outside that range is a miss and must not index the
    // array.
    return s >= 0 && s < 100 && row->m_record.flags[s] == 1 ? 1 : 0;
}

int CCntP5Especial::TestSub(const SubCondition* item) {
    if (!item || item->id != 1 || !m_analyser)
        return 0;
    const auto* row = dynamic_cast<const CEspecialItemData*>(CurrentItem());
    CEspecialItemData loaded;
    // Outside a run the row is read from the item itself.
    if (!row && item->data && loaded.Load(item->data, item->format, item->dataLength))
        row = &loaded;
    if (!row || row->m_record.kind >= CEspecialItemData::KINDS)
        return 0;
    // Only the row's own kind is filled, since HitOf reads no other entry.
    int sums[CEspecialItemData::KINDS] = {};
    sums[row->m_record.kind] =
        m_analyser->GetAttribute(AttributeCode(CEspecialItemData::KindCode(row->m_record.kind)));
    return HitOf(row, sums);
}

void CCntP5Especial::PrepareRun() {
    BuildRunRows();
    m_n = five::NumberCount();
    for (int d = 0; d < 10; ++d)
        for (int k = 0; k < CEspecialItemData::KINDS; ++k)
            m_share[d][k] = CEspecialItemData::InClass(k, d) ? d : 0;
    // Judge takes the row of a prepared item by the same index, so the two lists must be equally
    // long; otherwise neither TestAllSubs nor JudgeEveryNumber gives a verdict.
    m_rowsReady = m_items.size() == m_prepared.size();
}

int CCntP5Especial::Judge(const BYTE* digits) const {
    // For 12345 the odd sum is 1 + 3 + 5 = 9, the even sum 2 + 4 = 6, the big sum 5 and the small
    // sum 10. A class without a digit in the ticket has the sum 0, which a row can choose like any
    // other value.
    int sums[CEspecialItemData::KINDS] = {};
    for (int p = 0; p < m_n; ++p)
        for (int k = 0; k < CEspecialItemData::KINDS; ++k)
            sums[k] += m_share[digits[p]][k];
    return JudgeEach(
        [&](size_t i) { return HitOf(static_cast<const CEspecialItemData*>(m_items[i]), sums); });
}

int CCntP5Especial::TestAllSubs() {
    if (!m_numbers || !m_rowsReady || m_items.size() != m_prepared.size() || m_n < 1 || m_n > 8)
        return -1;
    // The digits index the ten rows of m_share, so each is checked before Judge uses it. -1 means
    // that no verdict was formed here.
    for (int p = 0; p < m_n; ++p)
        if (m_numbers[p] > 9)
            return -1;
    return Judge(m_numbers);
}

bool CCntP5Especial::JudgeEveryNumber(int digits, BYTE* verdicts) {
    if (!m_rowsReady || digits != m_n || m_items.size() != m_prepared.size())
        return false;
    // A sum does not depend on the order of the digits: 12345 and 54321 get the same verdict, so
    // one judgement can serve every order.
    five::VerdictsByDigitSets(
        m_n, [&](const BYTE* d) { return Judge(d); }, verdicts);
    return true;
}

CString* CCntP5Especial::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CBaseListCondition::FormatSubText(out, item);
    // Missing or refused data leaves the text empty.
    out->Empty();
    CEspecialItemData row;
    if (item->data && row.Load(item->data, item->format, item->dataLength))
        *out = row.ToText();
    return out;
}

int CCntP5Especial::Edit() {
    CCntP5EspecialDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
