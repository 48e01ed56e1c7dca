/*
 * Counts how many digits of a ticket belong to a chosen group and accepts the ticket if that count
 * is among the chosen ones. CCodeGroupItemData holds one such row as a fixed-size record, and its
 * Hit makes the decision for every path. During a run, PrepareRun builds the rows once and both
 * TestAllSubs and JudgeEveryNumber go through Judge. Outside a run TestSub loads the row from the
 * item's stored bytes instead.
 */
#include "conditions/five/CntP5CodeGroup.h"
#include "conditions/five/CntP5CodeGroupDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/TicketTables.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstring>
#include <string>

void CCodeGroupItemData::Destroy(BOOL free) {
    if (free)
        delete this;
}

int CCodeGroupItemData::Load(const BYTE* data, int, DWORD size) {
    // A block shorter than the record is refused before copying; a longer one is accepted and its
    // tail ignored.
    if (!data || size < sizeof m_record)
        return 0;
    std::memcpy(&m_record, data, sizeof m_record);
    // Stored bytes may lack a terminator, and text is later used as a C string.
    m_record.text[sizeof m_record.text - 1] = 0;
    // Hit rejects everything until this is set, so a row that was never loaded cannot match.
    m_loaded = true;
    return int(sizeof m_record);
}

// Hands the caller a newly allocated copy of the whole record and returns its length, or 0 when
// allocation fails.
int CCodeGroupItemData::Store(BYTE** out) {
    *out = static_cast<BYTE*>(ZovAlloc(sizeof m_record));
    if (!*out)
        return 0;
    std::memcpy(*out, &m_record, sizeof m_record);
    return int(sizeof m_record);
}

// text is not compared, as MakeText derives it from digits and counts.
int CCodeGroupItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CCodeGroupItemData*>(other);
    if (!o)
        return 0;
    const CodeGroupRecord &a = m_record, &b = o->m_record;
    return a.keep == b.keep && a.tolerance == b.tolerance && a.once == b.once &&
           std::memcmp(a.digits, b.digits, sizeof a.digits) == 0 &&
           std::memcmp(a.counts, b.counts, sizeof a.counts) == 0;
}

// Writes the digits, an equals sign and the accepted counts: digits 1, 3, 5 with counts 2 and 3
// give "135=23".
void CCodeGroupItemData::MakeText() {
    std::string text;
    for (int d = 0; d < 10; ++d)
        if (m_record.digits[d])
            text += std::to_string(d);
    text += "=";
    for (int c = 0; c < 10; ++c)
        if (m_record.counts[c])
            text += std::to_string(c);
    std::snprintf(m_record.text, sizeof m_record.text, "%s", text.c_str());
}

bool CCodeGroupItemData::Hit(const BYTE* digits, int n) const {
    if (!m_loaded || !digits)
        return false;
    uint8_t flags[64];
    // Works on a copy because counting repeats once clears flags, and the record must stay intact
    // for the next ticket.
    std::memcpy(flags, m_record.digits, sizeof flags);
    int count = 0;
    for (int p = 0; p < n && p < 8; ++p) {
        const BYTE d = digits[p];
        if (d >= 64 || !flags[d])
            continue;
        ++count;
        // Clearing the flag makes a repeated digit count once: for group 1, 3 the ticket 11307
        // counts 2 with once set and 3 without.
        if (m_record.once)
            flags[d] = 0;
    }
    return count < 10 && m_record.counts[count] != 0;
}

CCntP5CodeGroup::CCntP5CodeGroup() {
    m_FCID = FCID;
    m_format = 1;
    m_noValue = -1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5CodeGroup");
}

void CCntP5CodeGroup::PrepareRun() {
    BuildRunRows();
    m_n = five::NumberCount();
    // Judge pairs m_items with m_prepared by index, so unequal lengths rule out the bulk path.
    m_rowsReady = m_items.size() == m_prepared.size();
}

int CCntP5CodeGroup::Judge(const BYTE* digits) const {
    return JudgeEach([&](size_t i) {
        return static_cast<const CCodeGroupItemData*>(m_items[i])->Hit(digits, m_n) ? 1 : 0;
    });
}

bool CCntP5CodeGroup::JudgeEveryNumber(int digits, BYTE* verdicts) {
    if (!m_rowsReady || digits != m_n || m_items.size() != m_prepared.size())
        return false;
    // Hit depends on which digits occur and how often, never on their order, so 112 and 211 share
    // a verdict. A position-dependent test added to Hit would break this shortcut.
    five::VerdictsByDigitSets(
        m_n, [&](const BYTE* d) { return Judge(d); }, verdicts);
    return true;
}

int CCntP5CodeGroup::TestSub(const SubCondition* item) {
    if (!item || item->id != 1 || !m_analyser)
        return 0;
    const auto* row = dynamic_cast<const CCodeGroupItemData*>(CurrentItem());
    CCodeGroupItemData loaded;
    // Outside a run the row is read from the item itself.
    if (!row && item->data && loaded.Load(item->data, item->format, item->dataLength))
        row = &loaded;
    // m_n is current only after PrepareRun, so outside a run the position count is read afresh.
    return row && row->Hit(m_analyser->GetNumbers(), m_runPrepared ? m_n : five::NumberCount()) ? 1 : 0;
}

int CCntP5CodeGroup::TestAllSubs() {
    if (!m_numbers || m_items.size() != m_prepared.size())
        return -1;
    return Judge(m_numbers);
}

int CCntP5CodeGroup::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t flags) {
    if (ConditionItemId(code) != 1 || !values)
        return 0;
    CCodeGroupItemData row;
    CodeGroupRecord& r = row.m_record;
    r.enabled = 1;
    r.keep = keep ? 1 : 0;
    // The low 16 bits of flags select counting repeats once, and bits 16 to 23 stand for counts 0
    // to 7: 0xC0001 means once, with counts 2 and 3.
    r.once = (flags & 0xFFFF) != 0 ? 1 : 0;
    for (int c = 0; c < 8; ++c)
        r.counts[c] = (uintptr_t(flags) >> (16 + c)) & 1 ? 1 : 0;
    // Values of 10 and above are dropped, and a duplicate just sets the same flag again.
    for (INT_PTR i = 0; i < values->GetSize(); ++i)
        if (values->GetAt(i) < 10)
            r.digits[values->GetAt(i)] = 1;
    // Must come before Store, which copies the record together with its text.
    row.MakeText();
    // A new row of its own, so the rows already there stay as they are.
    BYTE* data = nullptr;
    const int length = row.Store(&data);
    int k = keep ? 1 : 0;
    return AppendSubCondition(1, &k, data, length, 1);
}

CString* CCntP5CodeGroup::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CBaseListCondition::FormatSubText(out, item);
    // Cleared first, so an item whose data is absent or too short yields an empty string.
    out->Empty();
    CCodeGroupItemData row;
    if (item->data && row.Load(item->data, item->format, item->dataLength))
        *out = CString(row.m_record.text) + (row.m_record.once ? "(重复数字算1个)" : "(重复数字算多个)");
    return out;
}

int CCntP5CodeGroup::Edit() {
    CCntP5CodeGroupDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
