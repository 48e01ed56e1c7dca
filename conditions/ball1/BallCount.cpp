#include "conditions/ball1/BallCount.h"
#include "conditions/ball1/BallTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstring>
#include <string>

CBallCount::CBallCount(WORD fcid, const char* interfaceName, const Design& design)
    : CBallCondition(fcid, "BallSift.dll", interfaceName), m_design(design) {}

const CBallCount::Item* CBallCount::Find(int id) const {
    for (int i = 0; i < m_design.itemCount; ++i)
        if (m_design.items[i].id == id)
            return &m_design.items[i];
    return nullptr;
}

int CBallCount::Measure(const Item& item) {
    IParse* p = m_analyser;
    switch (m_design.kind) {
    case PARITY:
        return item.form == COUNT ? p->CountParity(1) : p->GetParityPattern();
    case BIGSMALL:
        return item.form == COUNT ? p->CountBigSmall(1) : p->GetBigSmallPattern();
    case PRIME:
        return item.form == COUNT ? p->CountPrime(1) : p->GetPrimePattern();
    case MOD3:
        switch (item.form) {
        case COUNT:
            return p->CountMod3(item.cls);
        case ARRANGE:
            return p->GetMod3Pattern(1);
        case COMBINE:
            return p->GetMod3Pattern(0);
        default:
            return p->GetMod3Shape();
        }
    default:
        switch (item.form) {
        case COUNT:
            return p->CountZone3(item.cls);
        case ARRANGE:
            return p->GetZone3Pattern(1);
        case COMBINE:
            return p->GetZone3Pattern(0);
        default:
            return p->GetZone3Shape();
        }
    }
}

int CBallCount::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    const Item* item = Find(ConditionItemId(code));
    return item && m_analyser ? Measure(*item) : COND_NOT_SERVED;
}

const char* CBallCount::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    const Item* item = Find(ConditionItemId(code));
    if (!item || !m_analyser)
        return m_valueText;
    const int v = Measure(*item);
    const int n = NumberCount();
    switch (item->form) {
    case COUNT:
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
        break;
    case ARRANGE:
        if (m_design.wordsInText) {
            // The words of the positions' classes, position 1 first.
            char digits[32];
            std::snprintf(digits, sizeof digits, "%0*d", n, v);
            std::string text;
            for (int i = 0; i < n && digits[i]; ++i)
                text += m_design.words[(digits[i] - '0') % m_design.classes];
            std::snprintf(m_valueText, sizeof m_valueText, "%s", text.c_str());
        } else {
            std::snprintf(m_valueText, sizeof m_valueText, "%0*d", n, v);
        }
        break;
    case COMBINE:
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", v);
        break;
    case SHAPE:
        std::snprintf(m_valueText, sizeof m_valueText, "%c", char(68 - v));
        break;
    }
    return m_valueText;
}

int CBallCount::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const Item* item = Find(ConditionItemId(code));
    if (!item || !table)
        return 0;
    const int n = NumberCount();
    switch (item->form) {
    case COUNT:
        return ball::NumberRows(0, n, table);
    case ARRANGE:
        return ball::PatternRows(n, m_design.classes, m_design.wordsInTable ? m_design.words : nullptr,
                                 table);
    case COMBINE:
        return ball::TripleRows(n, table);
    case SHAPE: {
        ValueItem* rows = tri::NewTable(3);
        if (!rows)
            return 0;
        ball::NamedRow(&rows[0], 3, "A");
        ball::NamedRow(&rows[1], 2, "B");
        ball::NamedRow(&rows[2], 1, "C");
        *table = rows;
        return 3;
    }
    }
    return 0;
}

const char* CBallCount::GetValueNames(ConditionItemCode code) {
    const Item* item = Find(ConditionItemId(code));
    if (!item)
        return nullptr;
    if (item->form == SHAPE)
        return "A,B,C";
    return item->form == ARRANGE ? m_design.arrangeNames : nullptr;
}

int CBallCount::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const Item* item = Find(ConditionItemId(code));
    if (!item)
        return 0;
    SubCondition* sub = PickItem(item->id, values, keep);
    if (!sub)
        return 0;
    int ok = 0;
    switch (item->form) {
    case COUNT:
        ok = SetSubList(sub, values, 0);
        break;
    case ARRANGE:
        ok = SetSubList(sub, values, NumberCount());
        break;
    case COMBINE:
        ok = SetSubList(sub, values, 3);
        break;
    case SHAPE:
        ok = SetSubMap(sub, values, 3, -1, FALSE);
        break;
    }
    return FinishPick(sub, ok ? ParseSub(sub) : 0);
}

int CBallCount::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const Item* item = Find(ConditionItemId(code));
    if (!item)
        return -1;
    const int n = NumberCount();
    switch (item->form) {
    case COUNT:
        return ParseDigits(text, 0, n, extra, error);
    case ARRANGE:
        return ParseList(tri::ARRANGEMENT, n, m_design.classes == 2 ? "01" : "012", text, extra, error);
    case COMBINE: {
        std::string alphabet;
        for (int d = 0; d <= n && d <= 9; ++d)
            alphabet += char('0' + d);
        return ParseList(tri::COUNT_ARRANGEMENT, 3, alphabet.c_str(), text, extra, error);
    }
    case SHAPE:
        return 0;
    }
    return -1;
}

CString* CBallCount::FormatSubText(CString* out, const SubCondition* sub) {
    const Item* item = sub ? Find(sub->id) : nullptr;
    if (!item || item->form != SHAPE)
        return CBaseCondition::FormatSubText(out, sub);
    // The map holds C, B, A in that order; so does the text.
    static const char* const letters[3] = {"C", "B", "A"};
    CString text;
    for (int i = 0; i < 3; ++i)
        if (tri::ByteSet(sub->data, sub->dataLength, i)) {
            if (!text.IsEmpty())
                text += ",";
            text += letters[i];
        }
    *out = text;
    return out;
}

int CBallCount::Domain() const {
    int count = 1;
    for (int i = 0; i < NumberCount(); ++i)
        count *= m_design.classes;
    return count > 1000 ? count : 1000;
}

int CBallCount::IndexValue(int index) const {
    // Indexes beyond the classes^n arrangements name none.
    int patterns = 1;
    for (int i = 0; i < NumberCount(); ++i)
        patterns *= m_design.classes;
    if (index < 0 || index >= patterns)
        return -1;
    int value = 0, scale = 1;
    for (int rest = index; rest > 0; rest /= m_design.classes, scale *= 10)
        value += (rest % m_design.classes) * scale;
    return value;
}

void CBallCount::BuildCountSteps() {
    for (int v = 0; v < 256; ++v)
        m_countStep[v] = uint32_t(1) << (8 * ClassOf(m_design.kind, v));
}

CBallCount::Reading CBallCount::Read(const BYTE* numbers, int n, bool index, bool shape) const {
    Reading r{};
    // At most 16 numbers: every count stays within its byte.
    uint32_t packed = 0;
    for (int i = 0; i < n; ++i)
        packed += m_countStep[numbers[i]];
    for (int c = 0; c < 3; ++c)
        r.counts[c] = int((packed >> (8 * c)) & 0xFF);
    if (index) {
        const ClassKind kind = m_design.kind;
        for (int i = 0; i < n; ++i)
            r.index = r.index * m_design.classes + ClassOf(kind, numbers[i]);
    }
    r.combine = 100 * r.counts[m_design.combine[0]] + 10 * r.counts[m_design.combine[1]] +
                r.counts[m_design.combine[2]];
    if (shape && n >= 3) {
        int s[3];
        for (int i = 0; i < 3; ++i) {
            const int v = numbers[i];
            s[i] = m_design.zoneShape ? (v <= 2 ? 0 : v <= 6 ? 1 : 2) : v % 3;
        }
        r.shape = s[0] != s[1] && s[1] != s[2] && s[0] != s[2] ? 1 : s[0] == s[1] && s[1] == s[2] ? 3 : 2;
    }
    return r;
}

int CBallCount::Quantity(const Item& item, const Reading& r) {
    switch (item.form) {
    case COUNT:
        return r.counts[item.cls];
    case ARRANGE:
        return r.index;
    case COMBINE:
        return r.combine;
    default:
        return r.shape;
    }
}

int CBallCount::Hit(const SubCondition* sub, const Item& item, int q) const {
    switch (item.form) {
    case COUNT:
        return tri::ByteSet(sub->extra, sub->extraLength, q) ? 1 : 0;
    case ARRANGE: {
        const int value = IndexValue(q);
        return value >= 0 && tri::ListHas(sub->extra, sub->extraLength, 4, value) ? 1 : 0;
    }
    case COMBINE:
        return tri::ListHas(sub->extra, sub->extraLength, 4, q) ? 1 : 0;
    default:
        return tri::ByteSet(sub->data, sub->dataLength, q - 1) ? 1 : 0;
    }
}

void CBallCount::PrepareRun() {
    BuildClassTables();
    BuildCountSteps();
    m_values = Domain();
    m_n = NumberCount();
    m_needIndex = m_needShape = false;
    m_countsOnly = true;
    m_preparedItems.clear();
    m_countShift.clear();
    for (const Prepared& p : m_prepared) {
        const Item* item = Find(p.item->id);
        m_preparedItems.push_back(item);
        m_needIndex |= item && item->form == ARRANGE;
        m_needShape |= item && item->form == SHAPE;
        m_countsOnly &= item && item->form == COUNT;
        m_countShift.push_back(BYTE(item ? 8 * item->cls : 0));
    }
    TabulateItems(&m_table, m_values, [&](const SubCondition* sub, int q) {
        const Item* item = Find(sub->id);
        return item && Hit(sub, *item, q);
    });
}

int CBallCount::TestAllSubs() {
    if (!m_numbers || m_preparedItems.size() != m_prepared.size())
        return -1;
    if (m_countsOnly) {
        // Every item judges one class count: the counts' byte sum is all the reading.
        uint32_t packed = 0;
        for (int i = 0; i < m_n; ++i)
            packed += m_countStep[m_numbers[i]];
        return JudgeAll(
            [&](size_t i) { return m_table[i * size_t(m_values) + ((packed >> m_countShift[i]) & 0xFF)]; });
    }
    const Reading r = Read(m_numbers, m_n, m_needIndex, m_needShape);
    return JudgeEach([&](size_t i) -> int {
        const Item* item = m_preparedItems[i];
        if (!item)
            return 0;
        const int q = Quantity(*item, r);
        return q >= 0 && q < m_values ? m_table[i * size_t(m_values) + size_t(q)] : 0;
    });
}

// One call deep: the engine's call lands in the class's own reading.
__attribute__((flatten)) int CBallCount::TestTicket() {
    return TestTicketDirect([this] { return CBallCount::TestAllSubs(); });
}

int CBallCount::TestSub(const SubCondition* sub) {
    const Item* item = sub ? Find(sub->id) : nullptr;
    if (!item || !m_analyser)
        return 0;
    if (!m_runPrepared) {
        BuildClassTables();
        BuildCountSteps();
    }
    const int q = Quantity(*item, Read(m_analyser->GetNumbers(), NumberCount(), true, true));
    return q >= 0 && q < Domain() ? Hit(sub, *item, q) : 0;
}
