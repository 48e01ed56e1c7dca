/*
 * Tests how far the number at one position has moved since the previous draw. Ids 2 to 9 show that
 * movement for positions 0 to 7, while the rules themselves are rows of sub-condition 1.
 * SetSubValues turns a pick on a position into such a row, and TestSub looks up the movement in
 * the row's allowed flags. PrepareRun must have kept the previous draw before rows are tested.
 */
#include "conditions/ball2/CntSSAmplitude.h"
#include "conditions/ball2/BallSift2App.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

int CAmplitudeItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CAmplitudeItemData*>(other);
    return o && o->m_item.keep == m_item.keep && o->m_item.tolerance == m_item.tolerance &&
                   BYTE(o->m_item.position) == BYTE(m_item.position) &&
                   std::memcmp(o->m_item.allowed, m_item.allowed, 64) == 0
               ? 1
               : 0;
}

CCntSSAmplitude::CCntSSAmplitude() : CBall2Condition(FCID, "ICntSSAmplitude") {
    m_listId = 1;
}

CString CCntSSAmplitude::PositionName(int position) {
    IDrawData* data = BallSift2App().m_drawData;
    // The second byte of the lottery id selects the wording; without draw data the general one is
    // used. Positions count from 0 and are shown from 1.
    const bool red = data && ((unsigned(data->GetLotteryId()) >> 8) & 0xFF) == 0x10;
    CString name;
    name.Format(red ? "红球%d" : "号码%d", position + 1);
    return name;
}

void CCntSSAmplitude::PrepareRun() {
    KeepPreviousDraw();
}

int CCntSSAmplitude::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    if (id < 2 || id > 9 || !m_analyser)
        return COND_NOT_SERVED;
    const BYTE* previous = PreviousDraw(period);
    const int k = id - 2;
    // A position the lottery doesn't have is reported like a missing previous draw, which also
    // keeps k inside both number arrays.
    if (!previous || k >= NumberCount())
        return kBall2NoPrevious;
    return std::abs(int(m_analyser->GetNumbers()[k]) - int(previous[k]));
}

const char* CCntSSAmplitude::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    const int v = GetValue(code, period);
    if (id < 2 || id > 9)
        m_valueText[0] = 0;
    else if (v == kBall2NoPrevious)
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    return m_valueText;
}

int CCntSSAmplitude::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int id = ConditionItemId(code);
    // Two numbers from 1 to 33 differ by at most 32, hence the upper bound of one below the
    // maximum.
    return id >= 2 && id <= 9 ? Ball2NumberRows(0, MaxNumber() - 1, table) : 0;
}

int CCntSSAmplitude::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (id < 2 || id > 9 || !values)
        return 0;
    AmplitudeItem rule{};
    rule.position = id - 2;
    rule.keep = keep ? 1 : 0;
    rule.enabled = 1;
    // Each value is used as an index, so those of 128 and above are dropped.
    for (int i = 0; i < values->GetSize(); ++i)
        if (values->GetAt(i) < 128)
            rule.allowed[values->GetAt(i)] = 1;
    // A new row of the rule list, named as the picked position's item (ids 2-9 are never stored,
    // so this appends).
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    // The row was added under the position's id and must become 1 before ParseSub, since rules are
    // stored and tested under that id only.
    item->id = 1;
    item->data = static_cast<BYTE*>(ZovAlloc(sizeof rule));
    if (!item->data)
        return 0;
    std::memcpy(item->data, &rule, sizeof rule);
    item->dataLength = sizeof rule;
    item->format = 1;
    return ParseSub(item);
}

int CCntSSAmplitude::TestSub(const SubCondition* item) {
    if (!item || item->id != 1 || !m_havePrevious || !m_analyser)
        return 0;
    // The rule comes from the current row's parsed object, not from the item's raw data.
    const auto* rule = static_cast<const CAmplitudeItemData*>(CurrentItem());
    if (!rule)
        return 0;
    const int p = BYTE(rule->m_item.position);
    // A position beyond the ball count (stored data of another lottery) is a miss.
    if (p >= NumberCount())
        return 0;
    // With 14 now and 9 before at the same position, the movement is 5 and allowed[5] decides.
    const int a = std::abs(int(m_analyser->GetNumbers()[p]) - int(m_previous[p]));
    return a < 128 && rule->m_item.allowed[a] == 1 ? 1 : 0;
}

int CCntSSAmplitude::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    *extra = nullptr;
    // Rule rows have no typed text to parse, so id 1 succeeds with no extra bytes and other ids
    // are refused.
    return ConditionItemId(code) == 1 ? 0 : -1;
}

CString* CCntSSAmplitude::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CBall2Condition::FormatSubText(out, item);
    CAmplitudeItemData rule;
    rule.Load(item->data, item->format, item->dataLength);
    CString text = PositionName(BYTE(rule.m_item.position)) + "振幅：";
    // Lists the allowed movements in rising order; flags for 2 and 5 give "2 5" once the last
    // space is trimmed.
    for (int v = 0; v < 64; ++v)
        if (rule.m_item.allowed[v] == 1) {
            char number[8];
            std::snprintf(number, sizeof number, "%d ", v);
            text += number;
        }
    text.TrimRight(' ');
    *out = text;
    return out;
}
