/*
 * Packs a number's class counts, or its classes digit by digit, into one decimal integer and
 * builds the tables that give those integers a label. GetValue loads a draw into the analyser and
 * Value encodes it by item id. GetValueTable builds the same integers from plain loops without the
 * analyser, so a change to either encoding must be made in both.
 */
#include "conditions/three/Cnt3DCombination.h"
#include "conditions/three/Cnt3DCombinationDlg.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/GbkText.h"
#include <cstdio>

CCnt3DCombination::CCnt3DCombination(WORD fcid, const char* interfaceName, bool single)
    : CCnt3DCondition(fcid, interfaceName), m_single(single) {}

// In group mode each count is followed by its complement. For item 1 with three digits, two odd
// and one big, the result is 2*1000 + 1*100 + 1*10 + 2 = 2112.
int CCnt3DCombination::Value(int id) {
    if (!m_analyser || !Served(id))
        return COND_NOT_SERVED;
    IParse* p = m_analyser;
    const int n = TriNumberCount();
    if (!m_single) {
        int o = p->CountParity(1), b = p->CountBigSmall(1), pr = p->CountPrime(1);
        switch (id) {
        case 1:
            return o * 1000 + (n - o) * 100 + b * 10 + (n - b);
        case 2:
            return o * 1000 + (n - o) * 100 + pr * 10 + (n - pr);
        case 3:
            return b * 1000 + (n - b) * 100 + pr * 10 + (n - pr);
        default:
            return p->GetMod3Pattern(0) * 1000 + p->GetZone3Pattern(0);
        }
    }
    int pattern = 0;
    int classes[3] = {};
    for (int i = 0; i < 3; ++i) {
        const AttributeCode position = AttributeCode(PARSE_POS1 + unsigned(i));
        classes[i] = id == 1   ? p->GetBigSmall(position)
                     : id == 4 ? p->GetZone3(position)
                               : p->GetPrime(position);
    }
    switch (id) {
    case 1:
    case 2:
        pattern = p->GetParityPattern();
        break;
    case 3:
        pattern = p->GetBigSmallPattern();
        break;
    default:
        pattern = p->GetMod3Pattern(1);
        break;
    }
    // The 333 is also added in GetValueTable, which is what lets values find their rows. Pattern
    // 101 with classes 0, 1, 1 gives 101000 + 11 + 333 = 101344.
    return pattern * 1000 + classes[0] * 100 + classes[1] * 10 + classes[2] + 333;
}

int CCnt3DCombination::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    return Value(ConditionItemId(code));
}

const char* CCnt3DCombination::GetValueText(ConditionItemCode, int period, int) {
    LoadDraw(period);
    m_valueText[0] = 0;
    return m_valueText;
}

int CCnt3DCombination::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    *table = nullptr;
    int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    char name[32];
    auto row = [&](int i, int value) {
        ValueItem* r = &(*table)[i];
        r->value = value;
        gbk::CopyField(r->name, sizeof r->name, name);
    };
    // Two counts of 0 to 3 fix the whole value, since the other two are complements to 3. That
    // makes 4*4 rows: a = 2, c = 1 fills row 9 with 2112.
    if (!m_single && id <= 3) {
        *table = tri::NewTable(16);
        for (int a = 0; a <= 3; ++a)
            for (int c = 0; c <= 3; ++c) {
                std::snprintf(name, sizeof name, "%d%d%d%d", a, 3 - a, c, 3 - c);
                row(a * 4 + c, a * 1000 + (3 - a) * 100 + c * 10 + (3 - c));
            }
        return 16;
    }
    if (!m_single) {
        *table = tri::NewTable(100);
        // Three digits split over three classes in 10 ways, so two independent splits fill exactly
        // the 100 rows allocated. The running index is needed because the inner loops shrink as a
        // and d grow.
        int i = 0;
        for (int a = 0; a <= 3; ++a)
            for (int b = 0; a + b <= 3; ++b)
                for (int d = 0; d <= 3; ++d)
                    for (int e = 0; d + e <= 3; ++e) {
                        int c = 3 - a - b, f = 3 - d - e;
                        std::snprintf(name, sizeof name, "%d%d%d%d%d%d", a, b, c, d, e, f);
                        row(i++, ((a * 100 + b * 10 + c) * 1000) + d * 100 + e * 10 + f);
                    }
        return i;
    }
    static const char* const kLabels[4][2][3] = {
        {{"偶", "奇"}, {"小", "大"}},
        {{"偶", "奇"}, {"合", "质"}},
        {{"小", "大"}, {"合", "质"}},
        {{"0", "1", "2"}, {"X", "Z", "D"}},
    };
    // Six places with two classes each give 64 rows, with three classes each 729.
    const int base = id == 4 ? 3 : 2;
    int count = 1;
    for (int k = 0; k < 6; ++k)
        count *= base;
    *table = tri::NewTable(count);
    for (int i = 0; i < count; ++i) {
        int l[6];
        // Splits the row number into six base digits, the last place changing fastest. Row 5 in
        // base 2 becomes 0,0,0,1,0,1 and gets the value 333 + 101 = 434.
        for (int k = 5, v = i; k >= 0; --k, v /= base)
            l[k] = v % base;
        const auto& labels = kLabels[id - 1];
        std::snprintf(name, sizeof name, "%s%s%s%s%s%s", labels[0][l[0]], labels[0][l[1]], labels[0][l[2]],
                      labels[1][l[3]], labels[1][l[4]], labels[1][l[5]]);
        row(i, 333 + 100000 * l[0] + 10000 * l[1] + 1000 * l[2] + 100 * l[3] + 10 * l[4] + l[5]);
    }
    return count;
}

const char* CCnt3DCombination::GetValueNames(ConditionItemCode code) {
    int id = ConditionItemId(code);
    if (!Served(id))
        return nullptr;
    if (!m_single)
        return "0,1,2,3";
    static const char* const kNames[4] = {"偶,奇,小,大", "偶,奇,合,质", "小, 大, 合, 质", "0,1,2,X,Z,D"};
    return kNames[id - 1];
}

// Refuses any text with -1, and clears the caller's pointer first so that it holds no stale
// buffer.
int CCnt3DCombination::ParseSubText(ConditionItemCode, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    return -1;
}

int CCnt3DCombination::Edit() {
    CCnt3DCombinationDlg dlg(m_single);
    return RunDialog(dlg);
}
