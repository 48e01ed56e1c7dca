/*
 * Judges rules that list the allowed sums, 0 to 99, of one class of a bet's numbers, such as the
 * odd or the big ones. PrepareRun sets up the classes and the number count, Sums adds up all
 * twelve kinds in one pass, and HitOf looks up the sum of a rule's kind among its flags. TestSub
 * and GetValueText take the sum from the analyser instead, through kAttributes.
 */
#include "conditions/ball3/CntSS3PTESum.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovPubFunc.h"
#include <cstdio>

namespace {

// The kind is the index here, in kAttributes and in the array filled by Sums, so all three must
// keep the same order.
const char* const kNames[CCntSS3PTESum::KINDS] = {"奇码和", "偶码和", "大码和", "小码和", "质码和", "合码和",
                                                  "0路和",  "1路和",  "2路和",  "D码和",  "Z码和",  "X码和"};
const AttributeCode kAttributes[CCntSS3PTESum::KINDS] = {
    PARSE_SUMODD,  PARSE_SUMEVEN, PARSE_SUMBIG,  PARSE_SUMSMALL,   PARSE_SUMPRIME,      PARSE_SUMCOMPOSITE,
    PARSE_SUMMOD0, PARSE_SUMMOD1, PARSE_SUMMOD2, PARSE_SUMZONEBIG, PARSE_SUMZONEMIDDLE, PARSE_SUMZONESMALL};

} // namespace

int CSpecialSumItemData::IsEqual(const CBaseSubData* other) {
    // The cast gives null for a null pointer or another row type, and both count as unequal.
    const auto* o = dynamic_cast<const CSpecialSumItemData*>(other);
    if (!o)
        return 0;
    const SpecialSumItem &a = m_item, &b = o->m_item;
    return a.keep == b.keep && a.tolerance == b.tolerance && a.kind == b.kind &&
                   std::memcmp(a.allowed, b.allowed, sizeof a.allowed) == 0
               ? 1
               : 0;
}

CCntSS3PTESum::CCntSS3PTESum() : CBallListCondition(FCID, "BallSift3.dll", "ICntSS3PTESum") {}

const char* CCntSS3PTESum::KindName(int kind) {
    return kind >= 0 && kind < KINDS ? kNames[kind] : "";
}

CString CCntSS3PTESum::RuleText(const SpecialSumItem& item) {
    CString text = KindName(item.kind);
    text += ":";
    CString sums;
    char buffer[8];
    for (int s = 0; s < 100; ++s)
        if (item.allowed[s] == 1) {
            std::snprintf(buffer, sizeof buffer, "%02d ", s);
            sums += buffer;
        }
    // Drops the blank after the last sum. Kind 0 with sums 5 and 12 reads "奇码和:05 12"; with no sum
    // allowed only the name and colon remain.
    if (!sums.IsEmpty())
        sums = sums.Left(sums.GetLength() - 1);
    return text + sums;
}

int CCntSS3PTESum::ParseSums(IZovPubFunc* parsers, const char* text, BYTE* allowed, CString* error) {
    if (!parsers)
        return 0;
    CString typed(text ? text : "");
    CUIntArray flags;
    CString message;
    // A caller that passes no error string gets a local one in its place. On failure allowed is
    // left as it was.
    if (!parsers->ParseNumberFlags(&typed, &flags, 0, 99, error ? error : &message))
        return 0;
    std::memset(allowed, 0, 100);
    // Flags may be fewer than 100, in which case the rest stay 0. Nonzero flags are stored as
    // exactly 1, the value HitOf tests for.
    for (int s = 0; s < 100 && s < int(flags.GetSize()); ++s)
        allowed[s] = flags[s] ? 1 : 0;
    return 1;
}

void CCntSS3PTESum::Sums(const BYTE* numbers, int* sums) const {
    for (int k = 0; k < KINDS; ++k)
        sums[k] = 0;
    // Each number is added to five slots, one per classification, so slots 0 and 1 together make
    // the full total.
    for (int i = 0; i < m_n; ++i) {
        const int v = numbers[i];
        sums[ClassOf(PARITY, v) ? 0 : 1] += v;
        sums[ClassOf(BIGSMALL, v) ? 2 : 3] += v;
        sums[ClassOf(PRIME, v) ? 4 : 5] += v;
        sums[6 + ClassOf(MOD3, v) % 3] += v;
        // Zones are stored from the top: class 2 goes to slot 9, class 1 to 10, class 0 to 11.
        sums[9 + (2 - ClassOf(ZONE3, v) % 3)] += v;
    }
}

void CCntSS3PTESum::PrepareRun() {
    // Sums relies on ClassOf and m_n, so both are set up before numbers are judged.
    BuildClassTables();
    m_n = NumberCount();
}

int CCntSS3PTESum::HitOf(const CBaseSubData* row, const int* sums) {
    const auto* data = dynamic_cast<const CSpecialSumItemData*>(row);
    // The kind is checked before it is used as an index.
    if (!data || data->m_item.kind >= KINDS)
        return 0;
    const int s = sums[data->m_item.kind];
    // allowed has 100 flags, so a sum of 100 or more misses.
    return s >= 0 && s <= 99 && data->m_item.allowed[s] == 1 ? 1 : 0;
}

int CCntSS3PTESum::HitRow(const CBaseSubData* row, const BYTE* numbers) const {
    int sums[KINDS];
    Sums(numbers, sums);
    return HitOf(row, sums);
}

int CCntSS3PTESum::TestAllSubs() {
    if (!m_numbers)
        return -1;
    // Worked out once per bet and shared by all the rules.
    int sums[KINDS];
    Sums(m_numbers, sums);
    return JudgeEach([&](size_t i) -> int {
        const int id = m_prepared[i].item->id;
        // Ids 257 to 268 only show the twelve sums and carry no rule, so they pass.
        if (id >= 257 && id <= 268)
            return 1;
        return id == 1 ? HitOf(ObjectAt(i), sums) : 0;
    });
}

int CCntSS3PTESum::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    if (item->id >= 257 && item->id <= 268)
        return 1;
    const auto* data = item->id == 1 ? dynamic_cast<const CSpecialSumItemData*>(ObjectOf(item)) : nullptr;
    if (!data || data->m_item.kind >= KINDS)
        return 0;
    const int s = m_analyser->GetAttribute(kAttributes[data->m_item.kind]);
    return s >= 0 && s <= 99 && data->m_item.allowed[s] == 1 ? 1 : 0;
}

const char* CCntSS3PTESum::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    // Any other id yields an empty text.
    m_valueText[0] = 0;
    if (id >= 257 && id <= 268 && m_analyser)
        std::snprintf(m_valueText, sizeof m_valueText, "%d", m_analyser->GetAttribute(kAttributes[id - 257]));
    return m_valueText;
}

CString* CCntSS3PTESum::FormatSubText(CString* out, const SubCondition* item) {
    // Anything but a complete rule is left to the base class, so the copy below never reads past
    // the data.
    if (!item || item->id != 1 || !item->data || item->dataLength < sizeof(SpecialSumItem))
        return CBallListCondition::FormatSubText(out, item);
    SpecialSumItem rule{};
    // Copied rather than cast, so the alignment of the stored bytes does not matter.
    std::memcpy(&rule, item->data, sizeof rule);
    *out = RuleText(rule);
    return out;
}
