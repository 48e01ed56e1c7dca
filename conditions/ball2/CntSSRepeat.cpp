/*
 * Judges a ticket by how many of its balls repeat from earlier draws. A rule travels as a flat
 * record of 32-bit words that Load reads and Store writes in the same order. PrepareRun turns the
 * rules into lookup tables and must run before any test, because Hit only reads what it prepared.
 * TestSub judges the current item through the analyser, while TestAllSubs judges the prepared
 * items from the ticket's raw numbers; both end in Hit.
 */
#include "conditions/ball2/CntSSRepeat.h"
#include "interfaces/IParse.h"
#include <cstdio>

namespace {

// Advances the caller's pointer, so consecutive calls write consecutive words; memcpy avoids any
// alignment demand on p.
void PutWord(BYTE*& p, uint32_t v) {
    std::memcpy(p, &v, 4);
    p += 4;
}

// A ball is a BYTE, so the 256 entries cover each possible index. Marking a ball twice changes
// nothing, which lets several draws share one table.
void Mark(CRepeatItemData::Balls* b, const BYTE* numbers, int n) {
    for (int i = 0; i < n; ++i)
        b->marked[numbers[i]] = 1;
}

// The ticket's balls that b marks.
int Common(const CRepeatItemData::Balls& b, const BYTE* ticket, int n) {
    int k = 0;
    for (int i = 0; i < n; ++i)
        k += b.marked[ticket[i]];
    return k;
}

} // namespace

// Eight header words take 32 bytes, then each character, offset and flag takes one word. Two
// offsets and ten flags with empty texts give 32 + 4 * 12 = 80.
int CRepeatItemData::GetSize() {
    return int(
        32 + 4 * (m_textA.size() + m_textB.size() + size_t(m_offsets.GetSize()) + size_t(m_flags.GetSize())));
}

// Returns the bytes consumed, or 0 for a refused record, in which case the members keep their
// former values.
int CRepeatItemData::Load(const BYTE* data, int, DWORD size) {
    if (!data || size < 32)
        return 0;
    uint32_t w[8];
    std::memcpy(w, data, 32);
    // Summed in 64 bits so that four large counts cannot wrap around and pass the check below. A
    // size of 44 leaves room for (44 - 32) / 4 = 3 words.
    const uint64_t words = uint64_t(w[4]) + w[5] + w[6] + w[7];
    if (words > (size - 32) / 4)
        return 0;
    const BYTE* p = data + 32;
    auto next = [&p] {
        uint32_t v;
        std::memcpy(&v, p, 4);
        p += 4;
        return v;
    };
    m_enabled = int(w[0]), m_keep = int(w[1]), m_tolerance = int(w[2]), m_mode = int(w[3]);
    m_textA.clear(), m_textB.clear();
    m_offsets.RemoveAll(), m_flags.RemoveAll();
    for (uint32_t i = 0; i < w[4]; ++i)
        m_textA += char(next() & 0xFF);
    for (uint32_t i = 0; i < w[5]; ++i)
        m_textB += char(next() & 0xFF);
    for (uint32_t i = 0; i < w[6]; ++i)
        m_offsets.Add(next());
    for (uint32_t i = 0; i < w[7]; ++i)
        m_flags.Add(next());
    return int(32 + 4 * words);
}

// The caller receives the buffer from ZovAlloc through out. If the allocation fails, the result is
// 0 and out is not written.
int CRepeatItemData::Store(BYTE** out) {
    const int size = GetSize();
    BYTE* buffer = static_cast<BYTE*>(ZovAlloc(size_t(size)));
    if (!buffer)
        return 0;
    BYTE* p = buffer;
    for (uint32_t v : {uint32_t(m_enabled), uint32_t(m_keep), uint32_t(m_tolerance), uint32_t(m_mode),
                       uint32_t(m_textA.size()), uint32_t(m_textB.size()), uint32_t(m_offsets.GetSize()),
                       uint32_t(m_flags.GetSize())})
        PutWord(p, v);
    // The cast to BYTE stops a negative char from being sign-extended over the whole word.
    for (char c : m_textA)
        PutWord(p, BYTE(c));
    for (char c : m_textB)
        PutWord(p, BYTE(c));
    for (int i = 0; i < m_offsets.GetSize(); ++i)
        PutWord(p, m_offsets.GetAt(i));
    for (int i = 0; i < m_flags.GetSize(); ++i)
        PutWord(p, m_flags.GetAt(i));
    *out = buffer;
    return size;
}

// Compares the settings that shape the judgement; the enabled flag and the two texts take no part.
// Offsets are compared in stored order, so 1,2 differs from 2,1. A null or differently typed other
// gives 0.
int CRepeatItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CRepeatItemData*>(other);
    if (!o || o->m_keep != m_keep || o->m_tolerance != m_tolerance || o->m_mode != m_mode ||
        o->m_offsets.GetSize() != m_offsets.GetSize() || o->m_flags.GetSize() != m_flags.GetSize())
        return 0;
    for (int i = 0; i < m_offsets.GetSize(); ++i)
        if (o->m_offsets.GetAt(i) != m_offsets.GetAt(i))
            return 0;
    for (int i = 0; i < m_flags.GetSize(); ++i)
        if (o->m_flags.GetAt(i) != m_flags.GetAt(i))
            return 0;
    return 1;
}

// Writes a value when a run starts and its end only once the run breaks. For 1,2,3,5 it writes
// "1", passes over 2 and 3, then at 5 appends "-3" and ",5".
int FormatValueRanges(const CUIntArray* values, char* out, int size) {
    if (!values || !out || size <= 0)
        return 0;
    std::string text;
    const int count = values->GetSize();
    for (int i = 0; i < count; ++i) {
        const UINT v = values->GetAt(i);
        if (i == 0) {
            text += std::to_string(v);
        } else if (v != values->GetAt(i - 1) + 1) {
            // Close a run of two or more, then start anew.
            if (i >= 2 && values->GetAt(i - 1) == values->GetAt(i - 2) + 1)
                text += "-" + std::to_string(values->GetAt(i - 1));
            text += "," + std::to_string(v);
        }
    }
    // No later value closes a run that reaches the end of the list, so it is closed here: 1,2
    // becomes "1-2".
    if (count >= 2 && values->GetAt(count - 1) == values->GetAt(count - 2) + 1)
        text += "-" + std::to_string(values->GetAt(count - 1));
    const size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = 0;
    return int(n);
}

CCntSSRepeat::CCntSSRepeat() : CBall2Condition(FCID, "ICntSSRepeat") {
    m_listId = 1;
}

// The rule objects survive until FreeItems clears m_itemsBuilt, but their tables are rebuilt on
// each call because they depend on the draw count.
void CCntSSRepeat::PrepareRun() {
    if (!m_itemsBuilt) {
        BuildItems();
        m_itemsBuilt = true;
    }
    const int n = NumberCount();
    m_n = n;
    const int r = m_drawCount;
    for (CBaseSubData* d : m_items) {
        auto* rule = static_cast<CRepeatItemData*>(d);
        UINT largest = 0;
        for (int i = 0; i < rule->m_offsets.GetSize(); ++i)
            largest = std::max(largest, rule->m_offsets.GetAt(i));
        // A rule whose largest offset reaches back past the first draw is not ready, and Hit then
        // rejects each ticket for it.
        rule->m_ready = UINT(r) >= largest;
        rule->m_draws.clear();
        rule->m_union = {};
        rule->m_allowed = 0;
        // The limit of 32 keeps the shift inside m_allowed. Flags 1,1,0,1 set bits 0, 1 and 3,
        // giving 11.
        for (int k = 0; k < rule->m_flags.GetSize() && k < 32; ++k)
            if (rule->m_flags.GetAt(k))
                rule->m_allowed |= uint32_t(1) << k;
        if (!rule->m_ready)
            continue;
        for (int i = 0; i < rule->m_offsets.GetSize(); ++i) {
            const BYTE* numbers = DrawNumbers(r - int(rule->m_offsets.GetAt(i)));
            // The table is added zeroed even when the draw has no numbers, so such a draw counts
            // as 0 repeats.
            rule->m_draws.emplace_back();
            if (numbers) {
                Mark(&rule->m_draws.back(), numbers, n);
                Mark(&rule->m_union, numbers, n);
            }
        }
    }
    // Each prepared item's rule: the rule at its place among the items of id 1.
    m_rules.assign(m_prepared.size(), nullptr);
    for (size_t i = 0; i < m_prepared.size(); ++i) {
        const int instance = m_prepared[i].instance;
        if (m_prepared[i].item->id == 1 && instance >= 0 && size_t(instance) < m_items.size())
            m_rules[i] = static_cast<const CRepeatItemData*>(m_items[size_t(instance)]);
    }
}

// In mode 1 one fitting draw is enough. With counts 1 and 2 allowed, m_allowed is 6: a draw
// sharing 3 balls gives 6 >> 3 & 1 = 0, one sharing 2 gives 1. In the other mode a ball found in
// several draws counts once.
bool CCntSSRepeat::Hit(const CRepeatItemData* rule, const BYTE* ticket, int n) {
    if (!rule || !rule->m_ready)
        return false;
    if (rule->m_mode == 1) {
        for (const CRepeatItemData::Balls& b : rule->m_draws)
            if (rule->m_allowed >> Common(b, ticket, n) & 1)
                return true;
        return false;
    }
    return (rule->m_allowed >> Common(rule->m_union, ticket, n) & 1) != 0;
}

int CCntSSRepeat::TestSub(const SubCondition* item) {
    if (!item || item->id != 1 || !m_analyser)
        return 0;
    const auto* rule = static_cast<const CRepeatItemData*>(CurrentItem());
    return Hit(rule, m_analyser->GetNumbers(), m_n) ? 1 : 0;
}

int CCntSSRepeat::TestAllSubs() {
    // The size check keeps m_rules in step with m_prepared; on a mismatch nothing is judged and -1
    // is returned.
    if (!m_numbers || m_rules.size() != m_prepared.size())
        return -1;
    return JudgeEach([&](size_t i) { return Hit(m_rules[i], m_numbers, m_n) ? 1 : 0; });
}

// One call deep: the engine's call lands in the class's own reading.
__attribute__((flatten)) int CCntSSRepeat::TestTicket() {
    return TestTicketDirect([this] { return CCntSSRepeat::TestAllSubs(); });
}

// The rule is kept in the item's own data, so id 1 needs no extra bytes and its text is not read.
int CCntSSRepeat::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    *extra = nullptr;
    return ConditionItemId(code) == 1 ? 0 : -1;
}

CString CCntSSRepeat::RuleText(const CRepeatItemData& rule) {
    char ranges[260] = {};
    FormatValueRanges(&rule.m_offsets, ranges, sizeof ranges);
    CString text;
    text.Format(rule.m_mode == 1 ? "前第N期：%s" : "前N期：%s", ranges);
    text += "重复号个数：";
    for (int k = 0; k < rule.m_flags.GetSize(); ++k)
        if (rule.m_flags.GetAt(k))
            text.AppendFormat("%d", k);
    return text;
}

CString* CCntSSRepeat::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CBall2Condition::FormatSubText(out, item);
    CRepeatItemData rule;
    // If Load refuses the record, the rule keeps its defaults and the text shows mode 1 with no
    // periods or counts.
    rule.Load(item->data, item->format, item->dataLength);
    *out = RuleText(rule);
    return out;
}
