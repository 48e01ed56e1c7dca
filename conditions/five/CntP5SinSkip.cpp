#include "conditions/five/CntP5SinSkip.h"
#include "conditions/five/CntP5SinSkipDlg.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/TicketTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "toolkit/condition/ConditionModule.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const unsigned kSingleOmission = 1, kNumbersGiven = 0x80000000u;
const int kSumParam = 9;

int Tail(int v) {
    return v < 0 ? 0 : v % 10;
}

} // namespace

CCntP5SinSkip::CCntP5SinSkip() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5SinSkip");
}

bool CCntP5SinSkip::IsItem(int id) {
    const int group = id >> 8, k = id & 0xFF;
    if (group >= 0 && group < POSITIONS)
        return k >= 1 && k <= 8;
    return (group == 8 && k >= 1 && k <= 3) || (group == 9 && k >= 1 && k <= 7) ||
           (group == 10 && k >= 1 && k <= 3);
}

int CCntP5SinSkip::KindOf(int id) {
    if (!IsItem(id))
        return 0;
    const int group = id >> 8, k = id & 0xFF;
    if (group < POSITIONS || group == 9)
        return k;
    if (group == 8)
        return k == 1 ? 1 : k == 2 ? 4 : 8;
    return 0;
}

bool CCntP5SinSkip::DrawForm(int index, int o[POSITIONS], int* sum) const {
    IDrawData* data = ConditionDrawData();
    if (!data || index < 0 || index >= data->GetDrawCount(0))
        return false;
    for (int p = 0; p < POSITIONS; ++p)
        o[p] = data->GetDrawAttribute(kSingleOmission, p + 1, index, nullptr);
    *sum = data->GetDrawAttribute(kSingleOmission, kSumParam, index, nullptr);
    return true;
}

void CCntP5SinSkip::TicketForm(const BYTE* numbers, int o[POSITIONS], int* sum) const {
    IDrawData* data = ConditionDrawData();
    for (int p = 0; p < POSITIONS; ++p)
        o[p] =
            data && numbers ? data->GetDrawAttribute(kSingleOmission | kNumbersGiven, p + 1, 0, numbers) : 0;
    *sum =
        data && numbers ? data->GetDrawAttribute(kSingleOmission | kNumbersGiven, kSumParam, 0, numbers) : 0;
}

bool CCntP5SinSkip::ValuesOf(int period, Values* v) const {
    *v = Values{};
    const int current = period >= 0 ? period : m_drawCount;
    if (period >= 0 || !m_filterMode) {
        if (!DrawForm(current, v->o, &v->sum))
            return false;
    } else {
        TicketForm(m_analyser ? m_analyser->GetNumbers() : nullptr, v->o, &v->sum);
    }
    if (current >= 1 && !DrawForm(current - 1, v->previous, &v->previousSum))
        std::fill(v->previous, v->previous + POSITIONS, 0), v->previousSum = 0;
    return true;
}

void CCntP5SinSkip::PrepareRun() {
    m_n = five::NumberCount();
    for (int kind = 1; kind <= 5; ++kind)
        for (int t = 0; t < 10; ++t)
            m_class[kind][t] = int8_t(ClassOf(kind, t));
    m_fixed = Values{};
    if (m_filterMode) {
        // A ticket's omission at a position follows from its digit there: asked once per digit.
        IDrawData* data = ConditionDrawData();
        for (int d = 0; d < 10; ++d) {
            BYTE numbers[16];
            std::memset(numbers, d, sizeof numbers);
            for (int p = 0; p < POSITIONS; ++p)
                m_byDigit[p][d] =
                    data ? data->GetDrawAttribute(kSingleOmission | kNumbersGiven, p + 1, 0, numbers) : 0;
        }
    } else if (!DrawForm(m_drawCount, m_fixed.o, &m_fixed.sum)) {
        m_fixed.sum = 0;
    }
    if (m_drawCount >= 1 && !DrawForm(m_drawCount - 1, m_fixed.previous, &m_fixed.previousSum))
        std::fill(m_fixed.previous, m_fixed.previous + POSITIONS, 0), m_fixed.previousSum = 0;
    MakePlans();
}

void CCntP5SinSkip::MakePlans() {
    m_plans.clear();
    m_planHits.clear();
    m_plansReady = false;
    m_needsValues = false;
    m_needsTails = m_needsSorted = false;
    if (!m_filterMode)
        return;
    // The positions a ticket's values read (TicketValues) and the sums they reach.
    const int read = std::min(m_n, int(POSITIONS) - 1);
    m_sumLow = m_sumHigh = 0;
    for (int p = 0; p < read; ++p) {
        m_sumLow += *std::min_element(m_byDigit[p], m_byDigit[p] + 10);
        m_sumHigh += *std::max_element(m_byDigit[p], m_byDigit[p] + 10);
    }
    const bool sumTable = m_sumHigh - m_sumLow < 65536;
    for (int p = 0; p < POSITIONS; ++p)
        for (int d = 0; d < 10; ++d)
            m_tail[p][d] = BYTE(p < read ? Tail(m_byDigit[p][d]) : 0);
    // Hit reads the run-fixed values; a plan varies only what its item depends on.
    Values v = m_fixed;
    for (const Prepared& prepared : m_prepared) {
        const SubCondition* item = prepared.item;
        const int group = item->id >> 8;
        Plan plan{BY_VALUES, 0, 0, 0, 0, m_planHits.size()};
        if (IsItem(item->id) && group < POSITIONS) {
            // A position the tickets do not have reads omission 0 whatever the digit.
            plan.by = BY_DIGIT;
            plan.position = uint8_t(group < read ? group : 0);
            for (int d = 0; d < 10; ++d) {
                v.o[group] = group < read ? m_byDigit[group][d] : 0;
                m_planHits.push_back(BYTE(Hit(item, v)));
            }
            v.o[group] = m_fixed.o[group];
        } else if (IsItem(item->id) && (group == 8 || group == 9) && sumTable) {
            plan.by = BY_SUM;
            plan.low = m_sumLow;
            for (int s = m_sumLow; s <= m_sumHigh; ++s) {
                v.sum = s;
                m_planHits.push_back(BYTE(Hit(item, v)));
            }
            v.sum = m_fixed.sum;
        } else if (item->id == 0xA01 || item->id == 0xA02) {
            plan.by = item->id == 0xA01 ? BY_TAILS : BY_SORTED_TAILS;
            m_needsTails = true;
            m_needsSorted |= item->id == 0xA02;
        } else if (item->id == 0xA03) {
            plan.by = BY_ANY_TAIL;
            m_needsTails = true;
            AnyTailRecord r{};
            const bool stored = item->data && item->dataLength >= sizeof r;
            if (stored)
                std::memcpy(&r, item->data, sizeof r);
            for (int t = 0; t < 10; ++t)
                plan.tails = uint16_t(plan.tails | (r.digits[t] ? 1u << t : 0u));
            plan.once = r.once ? 1 : 0;
            // A count beyond the record's eight accepts nothing; a record too short, no count.
            for (int c = 0; c <= POSITIONS; ++c)
                m_planHits.push_back(BYTE(stored && c < 8 && r.counts[c] == 1));
        } else {
            m_needsValues = true;
        }
        m_plans.push_back(plan);
    }
    m_plansReady = true;
}

void CCntP5SinSkip::PartsOf(const BYTE* digits, Parts* parts, bool withSum) const {
    if (m_needsValues) {
        TicketValues(digits, &parts->v);
        parts->sum = parts->v.sum;
    } else if (withSum) {
        for (int p = 0; p < m_n && p < POSITIONS - 1; ++p)
            parts->sum += m_byDigit[p][digits[p]];
    }
    const int n = std::clamp(m_n, 1, int(POSITIONS));
    if (m_needsTails)
        for (int p = 0; p < n; ++p) {
            parts->tails[p] = m_tail[p][digits[p]];
            parts->seen |= 1u << parts->tails[p];
        }
    if (m_needsSorted) {
        std::memcpy(parts->sorted, parts->tails, sizeof parts->sorted);
        for (int i = 1; i < n; ++i)
            for (int j = i; j > 0 && parts->sorted[j - 1] > parts->sorted[j]; --j)
                std::swap(parts->sorted[j - 1], parts->sorted[j]);
    }
}

bool CCntP5SinSkip::TailRows(five::AllWanted& all, size_t i, BYTE keep) const {
    const Plan& plan = m_plans[i];
    const SubCondition* item = m_prepared[i].item;
    const int n = m_n;
    int weight[8][10] = {};
    if (plan.by == BY_ANY_TAIL && !plan.once) {
        // The count of positions whose tail is the record's.
        for (int p = 0; p < n; ++p)
            for (int d = 0; d < 10; ++d)
                weight[p][d] = (plan.tails >> m_tail[p][d]) & 1;
        std::vector<BYTE> right(size_t(n) + 1);
        for (int c = 0; c <= n; ++c)
            right[size_t(c)] = m_planHits[plan.at + size_t(c)] == keep;
        all.ByWeights(weight, std::move(right));
        return true;
    }
    if ((plan.by != BY_TAILS && plan.by != BY_SORTED_TAILS) || !item->extra || item->extraLength < 4)
        return false;
    // The tails read as a number of n digits; each listed arrangement marks the numbers it
    // matches (a 255 matches any tail), unless the list would mark too many.
    uint32_t size = 0;
    std::memcpy(&size, item->extra, 4);
    size = std::min<uint32_t>(size, item->extraLength - 4);
    const BYTE* codes = item->extra + 4;
    size_t marks = 0;
    for (uint32_t at = 0; at + uint32_t(n) <= size; at += uint32_t(n)) {
        size_t one = 1;
        for (int k = 0; k < n; ++k)
            one *= codes[at + uint32_t(k)] == 255 ? 10 : 1;
        marks += one;
    }
    if (marks > 400000)
        return false;
    std::vector<BYTE> listed(size_t(five::Power10(n)), 0);
    if (plan.by == BY_SORTED_TAILS) {
        // The sorted tails match a listed arrangement: every order of each sorted tail set that
        // matches one is marked.
        BYTE sorted[POSITIONS] = {};
        for (;;) {
            bool matched = false;
            for (uint32_t at = 0; at + uint32_t(n) <= size && !matched; at += uint32_t(n)) {
                matched = true;
                for (int k = 0; k < n && matched; ++k)
                    matched = codes[at + uint32_t(k)] == 255 || codes[at + uint32_t(k)] == sorted[k];
            }
            if (matched) {
                BYTE order[POSITIONS];
                std::memcpy(order, sorted, sizeof order);
                do {
                    int key = 0;
                    for (int k = 0; k < n; ++k)
                        key = key * 10 + order[k];
                    listed[size_t(key)] = 1;
                } while (std::next_permutation(order, order + n));
            }
            // The next nondecreasing tail set.
            int k = n - 1;
            while (k >= 0 && sorted[k] == 9)
                --k;
            if (k < 0)
                break;
            ++sorted[k];
            for (int j = k + 1; j < n; ++j)
                sorted[j] = sorted[k];
        }
    }
    for (uint32_t at = 0; at + uint32_t(n) <= size && plan.by == BY_TAILS; at += uint32_t(n)) {
        const BYTE* entry = codes + at;
        if (std::any_of(entry, entry + n, [](BYTE c) { return c > 9 && c != 255; }))
            continue;
        // The wildcard positions run through 0-9 like an odometer.
        BYTE tails[POSITIONS] = {};
        for (;;) {
            int key = 0;
            for (int k = 0; k < n; ++k)
                key = key * 10 + (entry[k] == 255 ? tails[k] : entry[k]);
            listed[size_t(key)] = 1;
            int k = n - 1;
            for (; k >= 0; --k)
                if (entry[k] == 255 && ++tails[k] < 10)
                    break;
                else if (entry[k] == 255)
                    tails[k] = 0;
            if (k < 0)
                break;
        }
    }
    for (int p = 0; p < n; ++p)
        for (int d = 0; d < 10; ++d)
            weight[p][d] = m_tail[p][d] * five::Power10(n - 1 - p);
    for (BYTE& r : listed)
        r = r == keep;
    all.ByWeights(weight, std::move(listed));
    return true;
}

int CCntP5SinSkip::PlanHit(size_t i, const BYTE* digits, const Parts& parts) const {
    const Plan& plan = m_plans[i];
    const SubCondition* item = m_prepared[i].item;
    const int n = std::clamp(m_n, 1, int(POSITIONS));
    switch (plan.by) {
    case BY_DIGIT:
        return m_planHits[plan.at + digits[plan.position]];
    case BY_SUM:
        return m_planHits[plan.at + size_t(parts.sum - plan.low)];
    case BY_TAILS:
    case BY_SORTED_TAILS:
        return five::GroupListHas(item->extra, item->extraLength,
                                  plan.by == BY_TAILS ? parts.tails : parts.sorted, n)
                   ? 1
                   : 0;
    case BY_ANY_TAIL: {
        int count = 0;
        if (plan.once)
            for (unsigned bits = parts.seen & plan.tails; bits; bits &= bits - 1)
                ++count;
        else
            for (int p = 0; p < n; ++p)
                count += (plan.tails >> parts.tails[p]) & 1;
        return m_planHits[plan.at + size_t(count)];
    }
    default:
        return Hit(item, parts.v);
    }
}

int CCntP5SinSkip::Judge(const BYTE* digits) const {
    Parts parts;
    PartsOf(digits, &parts, true);
    return JudgeEach([&](size_t i) { return PlanHit(i, digits, parts); });
}

int CCntP5SinSkip::ClassOf(int kind, int t) const {
    if (!m_analyser)
        return 0;
    switch (kind) {
    case 1:
        return m_analyser->GetParity(AttributeCode(t));
    case 2:
        return m_analyser->GetBigSmall(AttributeCode(t));
    case 3:
        return m_analyser->GetPrime(AttributeCode(t));
    case 4:
        return m_analyser->GetMod3(AttributeCode(t));
    case 5:
        return m_analyser->GetZone3(AttributeCode(t));
    default:
        return 0;
    }
}

int CCntP5SinSkip::ValueOf(int id, const Values& v) const {
    const int group = id >> 8, k = id & 0xFF;
    if (group == 10) {
        if (k == 3)
            return -1;
        int tails[POSITIONS];
        const int n = std::clamp(m_runPrepared ? m_n : five::NumberCount(), 1, int(POSITIONS));
        for (int p = 0; p < n; ++p)
            tails[p] = Tail(v.o[p]);
        if (k == 2)
            std::sort(tails, tails + n);
        int value = 0;
        for (int p = 0; p < n; ++p)
            value = value * 10 + tails[p];
        return value;
    }
    if (group == 8)
        return k == 1 ? std::abs(v.sum % 2) : k == 2 ? v.sum % 3 : v.sum;
    const int value = group == 9 ? v.sum : v.o[group];
    const int previous = group == 9 ? v.previousSum : v.previous[group];
    const int t = Tail(value);
    switch (k) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return m_runPrepared ? m_class[k][t] : ClassOf(k, t);
    case 6:
        return std::abs(t - Tail(previous));
    case 7:
        return t;
    case 8:
        return value;
    default:
        return -1;
    }
}

int CCntP5SinSkip::Hit(const SubCondition* item, const Values& v) const {
    const int id = item->id;
    const int n = std::clamp(m_runPrepared ? m_n : five::NumberCount(), 1, int(POSITIONS));
    if (id == 0xA03) {
        if (!item->data || item->dataLength < sizeof(AnyTailRecord))
            return 0;
        AnyTailRecord r;
        std::memcpy(&r, item->data, sizeof r);
        int count = 0;
        for (int p = 0; p < n; ++p) {
            const int t = Tail(v.o[p]);
            if (!r.digits[t])
                continue;
            ++count;
            if (r.once)
                r.digits[t] = 0;
        }
        return r.counts[count] == 1 ? 1 : 0;
    }
    if (id == 0xA01 || id == 0xA02) {
        if (!item->extra || item->extraLength < 4)
            return 0;
        BYTE tails[POSITIONS];
        for (int p = 0; p < n; ++p)
            tails[p] = BYTE(Tail(v.o[p]));
        if (id == 0xA02)
            std::sort(tails, tails + n);
        return five::GroupListHas(item->extra, item->extraLength, tails, n) ? 1 : 0;
    }
    const int value = ValueOf(id, v);
    const int kind = KindOf(id);
    if (kind == 8)
        return tri::ListHas(item->extra, item->extraLength, 4, value) ? 1 : 0;
    if (kind >= 1 && kind <= 3)
        return tri::ByteSet(item->data, item->dataLength, 1 - value) ? 1 : 0;
    if (kind == 4)
        return tri::ByteSet(item->data, item->dataLength, value) ? 1 : 0;
    if (kind == 5)
        return tri::ByteSet(item->data, item->dataLength, 2 - value) ? 1 : 0;
    if (kind == 6 || kind == 7)
        return tri::ByteSet(item->extra, item->extraLength, value) ? 1 : 0;
    return 0;
}

int CCntP5SinSkip::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !IsItem(item->id))
        return 0;
    Values v;
    if (!m_runPrepared) {
        ValuesOf(-1, &v);
    } else if (m_filterMode) {
        TicketValues(m_numbers ? m_numbers : m_analyser->GetNumbers(), &v);
    } else {
        v = m_fixed;
        v.o[POSITIONS - 1] = 0;
    }
    return Hit(item, v);
}

void CCntP5SinSkip::TicketValues(const BYTE* numbers, Values* v) const {
    *v = m_fixed;
    v->sum = 0;
    for (int p = 0; p < POSITIONS; ++p) {
        // Position 8 is not tested: no lottery served has it.
        v->o[p] = p < m_n && p < 7 && numbers && numbers[p] <= 9 ? m_byDigit[p][numbers[p]] : 0;
        v->sum += p < m_n ? v->o[p] : 0;
    }
}

bool CCntP5SinSkip::JudgeEveryNumber(int digits, BYTE* verdicts) {
    if (!m_filterMode || digits != m_n)
        return false;
    if (!m_plansReady || m_plans.size() != m_prepared.size())
        return false;
    if (m_maxErrors > 0) {
        five::ForEveryNumber(m_n, [&](int number, const BYTE* d) { verdicts[number] = BYTE(Judge(d)); });
        return true;
    }
    // Without a tolerance every item answers as wanted: the digit and sum plans are checked
    // over rows of numbers, the tail plans per number that passes them.
    five::AllWanted all(m_n);
    std::vector<size_t> rest;
    const int read = std::min(m_n, int(POSITIONS) - 1);
    for (size_t i = 0; i < m_plans.size(); ++i) {
        const Plan& plan = m_plans[i];
        const BYTE keep = (m_prepared[i].item->flags & COND_KEEP) ? 1 : 0;
        if (plan.by == BY_DIGIT) {
            BYTE right[10];
            for (int d = 0; d < 10; ++d)
                right[d] = m_planHits[plan.at + size_t(d)] == keep;
            all.AtPosition(plan.position, right);
        } else if (plan.by == BY_SUM) {
            int weight[8][10] = {};
            for (int p = 0; p < read; ++p) {
                const int least = *std::min_element(m_byDigit[p], m_byDigit[p] + 10);
                for (int d = 0; d < 10; ++d)
                    weight[p][d] = m_byDigit[p][d] - least;
            }
            std::vector<BYTE> right(size_t(m_sumHigh - m_sumLow + 1));
            for (size_t k = 0; k < right.size(); ++k)
                right[k] = m_planHits[plan.at + k] == keep;
            all.ByWeights(weight, std::move(right));
        } else if (!TailRows(all, i, keep)) {
            rest.push_back(i);
        }
    }
    all.Fill(verdicts, !rest.empty(), [&](const BYTE* d) {
        Parts parts;
        PartsOf(d, &parts, false);
        for (size_t i : rest)
            if (PlanHit(i, d, parts) != ((m_prepared[i].item->flags & COND_KEEP) ? 1 : 0))
                return 0;
        return 1;
    });
    return true;
}

int CCntP5SinSkip::TestAllSubs() {
    if (!m_numbers || !m_filterMode)
        return -1;
    bool digits = m_plansReady && m_plans.size() == m_prepared.size();
    for (int p = 0; p < m_n && digits; ++p)
        digits = m_numbers[p] <= 9;
    if (digits)
        return Judge(m_numbers);
    Values v;
    TicketValues(m_numbers, &v);
    return JudgeEach([&](size_t i) { return Hit(m_prepared[i].item, v); });
}

int CCntP5SinSkip::GetValue(ConditionItemCode code, int period) {
    const int id = ConditionItemId(code);
    if (!IsItem(id) || id == 0xA03)
        return -1;
    Values v;
    if (!ValuesOf(period, &v))
        return -1;
    return ValueOf(id, v);
}

const char* CCntP5SinSkip::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (period != -1)
        LoadDraw(period);
    Values v;
    if (!IsItem(id) || id == 0xA03 || !ValuesOf(period, &v))
        return m_valueText;
    const int n = std::clamp(five::NumberCount(), 1, int(POSITIONS));
    // The previous sum is the previous positions' total.
    v.previousSum = 0;
    for (int p = 0; p < n; ++p)
        v.previousSum += v.previous[p];
    if (id == 0xA01 || id == 0xA02) {
        char tails[POSITIONS + 1] = {};
        for (int p = 0; p < n; ++p)
            tails[p] = char('0' + Tail(v.o[p]));
        if (id == 0xA02)
            std::sort(tails, tails + n);
        std::snprintf(m_valueText, sizeof m_valueText, "%s", tails);
        return m_valueText;
    }
    static const char* const kWords[4][2] = {{}, {"偶", "奇"}, {"小", "大"}, {"合", "质"}};
    static const char* const kZones[3] = {"小", "中", "大"};
    const int value = ValueOf(id, v);
    const int kind = KindOf(id);
    if (kind >= 1 && kind <= 3)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kWords[kind][value ? 1 : 0]);
    else if (kind == 5 && value >= 0 && value <= 2)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kZones[value]);
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", value);
    return m_valueText;
}

int CCntP5SinSkip::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    *table = nullptr;
    const int id = ConditionItemId(code);
    const int kind = KindOf(id);
    if (kind == 4)
        return tri::NumberRows(2, table);
    if (kind >= 1 && kind <= 5)
        return CCntP5Span::GetValueTableOf(ConditionItemCode(kind), table);
    if (kind == 6 || kind == 7)
        return tri::NumberRows(9, table);
    return 0;
}

const char* CCntP5SinSkip::GetValueNames(ConditionItemCode code) {
    const int kind = KindOf(ConditionItemId(code));
    if (kind == 4 || kind == 8 || kind == 0)
        return nullptr;
    if (kind == 6 || kind == 7)
        return "0,1,2,3,4,5,6,7,8,9";
    return tri::ClassValueNames(kind);
}

int CCntP5SinSkip::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!IsItem(id) || id == 0xA03 || !values)
        return 0;
    const int kind = KindOf(id);
    const bool typed = kind >= 6 || id == 0xA01 || id == 0xA02;
    const int width = id == 0xA01 || id == 0xA02 ? five::NumberCount() : 0;
    // A refused pick leaves the stored item as it was.
    if (typed && !five::PickParses(this, code, values, width))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made;
    if (kind >= 1 && kind <= 3)
        made = SetSubMap(item, values, 2, 0, TRUE);
    else if (kind == 4)
        made = SetSubMap(item, values, 3, 0, FALSE);
    else if (kind == 5)
        made = SetSubMap(item, values, 3, 0, TRUE);
    else
        made = SetSubList(item, values, width);
    return made && ParseSub(item) ? 1 : 0;
}

int CCntP5SinSkip::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    if (!IsItem(id))
        return -1;
    IZovPubFunc* parsers = five::PubFunc();
    if (id == 0xA01 || id == 0xA02)
        return five::ParseGroupsExtra(id == 0xA02, text, extra, error);
    const int kind = KindOf(id);
    if (kind == 8)
        return tri::ParseValueListExtra(parsers, five::kNoParserMessage, text, 0, 65535, 4, extra, error);
    if (kind == 6 || kind == 7)
        return tri::ParseFlagsExtra(parsers, five::kNoParserMessage, text, 0, 9, extra, error);
    return 0;
}

CString* CCntP5SinSkip::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 0xA03)
        return CBaseCondition::FormatSubText(out, item);
    out->Empty();
    if (!item->data || item->dataLength < sizeof(AnyTailRecord))
        return out;
    AnyTailRecord r;
    std::memcpy(&r, item->data, sizeof r);
    r.text[sizeof r.text - 1] = 0;
    std::string counts;
    for (int c = 0; c < 8; ++c)
        if (r.counts[c] == 1)
            counts += char('0' + c);
    *out = CString(r.text) + "出" + counts.c_str() + "个" + (r.once ? "(重复数字算1个)" : "(重复数字算多个)");
    return out;
}

int CCntP5SinSkip::Edit() {
    CCntP5SinSkipDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
