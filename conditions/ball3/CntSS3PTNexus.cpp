/*
 * Judges where the largest and smallest balls stand and how the balls at two positions compare.
 * TestAllSubs and TestSub both end in Hit, which sends relation rules on to HitRow and handles the
 * position rules itself. Both depend on m_n, the ball count: PrepareRun sets it for a run, while
 * TestSub sets it on its own.
 */
#include "conditions/ball3/CntSS3PTNexus.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstdlib>

int CRelationItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CRelationItemData*>(other);
    if (!o)
        return 0;
    const RelationItem &a = m_item, &b = o->m_item;
    // The enabled flag is left out, so two rules that differ only in it count as equal.
    return a.keep == b.keep && a.tolerance == b.tolerance && a.first == b.first && a.second == b.second &&
                   a.relation == b.relation
               ? 1
               : 0;
}

CCntSS3PTNexus::CCntSS3PTNexus() : CBallListCondition(FCID, "BallSift3.dll", "ICntSS3PTNexus") {
    m_listId = 3;
}

CString CCntSS3PTNexus::RuleText(const RelationItem& item) {
    const char* words[3] = {" 大于 ", " 小于 ", " 相连 "};
    char text[64];
    // Positions are stored from 0 and shown from 1: first 0, second 2 and relation 0 give "第1位 大于
    // 第3位". An unknown relation prints a blank instead of indexing past words.
    std::snprintf(text, sizeof text, "第%d位%s第%d位", item.first + 1,
                  item.relation < 3 ? words[item.relation] : " ", item.second + 1);
    return CString(text);
}

int CCntSS3PTNexus::HitRow(const CBaseSubData* row, const BYTE* numbers) const {
    const auto* data = dynamic_cast<const CRelationItemData*>(row);
    if (!data)
        return 0;
    const RelationItem& r = data->m_item;
    // Positions from stored data beyond the ball count hold no ball: a miss, not a stray read.
    if (r.first >= m_n || r.second >= m_n)
        return 0;
    const int a = numbers[r.first], b = numbers[r.second];
    switch (r.relation) {
    case 0:
        return a > b ? 1 : 0;
    case 1:
        return a < b ? 1 : 0;
    case 2:
        // Adjacent in either direction: 7 and 8 hit, as do 8 and 7, but equal balls do not.
        return std::abs(a - b) == 1 ? 1 : 0;
    default:
        return 0;
    }
}

int CCntSS3PTNexus::Hit(const SubCondition* item, const CBaseSubData* row, const BYTE* numbers) const {
    if (item->id == 3)
        return HitRow(row, numbers);
    if (item->id != 1 && item->id != 2)
        return 0;
    // The strict comparison keeps the first of equal extremes. For 5 9 9 and id 1, at stays 1, and
    // the loop below still accepts position 2 or 3.
    int at = 0;
    for (int p = 1; p < m_n; ++p)
        if (item->id == 1 ? numbers[p] > numbers[at] : numbers[p] < numbers[at])
            at = p;
    // Every position holding that ball counts (1-based in the map).
    for (int p = 0; p < m_n; ++p)
        if (numbers[p] == numbers[at] && tri::ByteSet(item->extra, item->extraLength, p + 1))
            return 1;
    return 0;
}

int CCntSS3PTNexus::TestAllSubs() {
    if (!m_numbers)
        return -1;
    return JudgeEach([&](size_t i) { return Hit(m_prepared[i].item, ObjectAt(i), m_numbers); });
}

int CCntSS3PTNexus::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    m_n = NumberCount();
    return Hit(item, item->id == 3 ? ObjectOf(item) : nullptr, m_analyser->GetNumbers());
}

int CCntSS3PTNexus::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    if (id == 3)
        return 0;
    // Only the two position rules have typed text; id 3 returns 0 with extra left null, and other
    // ids give -1.
    if (id == 1 || id == 2)
        return ParseDigits(text, 0, NumberCount(), extra, error);
    return -1;
}

const char* CCntSS3PTNexus::GetValueText(ConditionItemCode, int period, int) {
    LoadDraw(period);
    m_valueText[0] = 0;
    return m_valueText;
}

CString* CCntSS3PTNexus::FormatSubText(CString* out, const SubCondition* item) {
    // Missing or short data goes to the base text, so the copy below never reads past the stored
    // bytes.
    if (!item || item->id != 3 || !item->data || item->dataLength < sizeof(RelationItem))
        return CBallListCondition::FormatSubText(out, item);
    RelationItem rule{};
    std::memcpy(&rule, item->data, sizeof rule);
    *out = RuleText(rule);
    return out;
}
