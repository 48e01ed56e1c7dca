/*
 * Tests a ticket by its digits in sorted order: the digits, their pair sums, sum tails and
 * differences, and arrangements of three values. KindOf groups the ids by how they are entered and
 * compared, and Value reads the number from the analyser, packing three values into one for the
 * arrangement ids. GetValue and GetValueText load a draw before calling Value, while TestSub uses
 * the number already there and compares it with the item's parsed extra. For group forms both
 * sides are sorted, so the order of the figures does not matter.
 */
#include "conditions/three2/Cnt3DArrange.h"
#include "conditions/three2/Cnt3DArrangeDlg.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>

namespace {

struct Single {
    int id;
    AttributeCode code;
};
// KindOf and Value both search this table, so a new pair sum must also fall within KindOf's
// 257-259 test, or it is treated as a digit.
const Single kSingles[] = {
    {1, PARSE_HIGHEST},        {2, PARSE_MIDDLE},       {3, PARSE_LOWEST},         {257, PARSE_SUMMIDHI},
    {258, PARSE_SUMLOHI},      {259, PARSE_SUMLOMID},   {513, PARSE_SUMMIDHITAIL}, {514, PARSE_SUMLOHITAIL},
    {515, PARSE_SUMLOMIDTAIL}, {769, PARSE_HIMINUSMID}, {770, PARSE_HIMINUSLO},    {771, PARSE_MIDMINUSLO},
};

// The three codes of a combined item, hundreds figure first.
bool Triple(int id, AttributeCode out[3]) {
    static const AttributeCode ranks[3] = {PARSE_RANK1, PARSE_RANK2, PARSE_RANK3};
    static const AttributeCode tails[3] = {PARSE_SUMLOMIDTAIL, PARSE_SUMLOHITAIL, PARSE_SUMMIDHITAIL};
    // Sorted digits 2, 5, 9 give the differences 3, 7, 4 in this order, so item 772 has the value
    // 374 and item 773 the sorted 347.
    static const AttributeCode diffs[3] = {PARSE_MIDMINUSLO, PARSE_HIMINUSLO, PARSE_HIMINUSMID};
    const AttributeCode* from = id == 4                  ? ranks
                                : id == 516 || id == 517 ? tails
                                : id == 772 || id == 773 ? diffs
                                                         : nullptr;
    if (!from)
        return false;
    std::copy(from, from + 3, out);
    return true;
}

int SortedFigures(int value) {
    // 714 and 471 both give 147; leading zeros vanish, so 100 gives 1.
    int f[3] = {value / 100 % 10, value / 10 % 10, value % 10};
    std::sort(f, f + 3);
    return f[0] * 100 + f[1] * 10 + f[2];
}

// Rank patterns in table order, their names and keys.
const int kRankPatterns[13] = {220, 210, 202, 201, 200, 120, 111, 102, 22, 21, 20, 12, 2};

} // namespace

CCnt3DArrange::CCnt3DArrange() : CCnt3D2Condition(FCID, "ICnt3DArrange") {}

int CCnt3DArrange::Edit() {
    CCnt3DArrangeDlg dlg;
    return RunDialog(dlg);
}

CCnt3DArrange::Kind CCnt3DArrange::KindOf(int id) {
    for (const Single& s : kSingles)
        if (s.id == id)
            return id >= 257 && id <= 259 ? SUMS : DIGITS;
    if (id == 4 || id == 516 || id == 772)
        return DIRECT;
    if (id == 517 || id == 773)
        return GROUP;
    return NONE;
}

int CCnt3DArrange::Value(int id) {
    for (const Single& s : kSingles)
        if (s.id == id)
            return m_analyser->GetAttribute(s.code);
    AttributeCode codes[3];
    if (!Triple(id, codes))
        return COND_NOT_SERVED;
    int v[3] = {m_analyser->GetAttribute(codes[0]), m_analyser->GetAttribute(codes[1]),
                m_analyser->GetAttribute(codes[2])};
    // Sorted ascending to match SortedFigures in TestSub. The packing below needs each value to be
    // a single figure, which ranks, tails and digit differences are.
    if (KindOf(id) == GROUP)
        std::sort(v, v + 3);
    return v[0] * 100 + v[1] * 10 + v[2];
}

int CCnt3DArrange::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    const Kind kind = KindOf(item->id);
    if (kind == NONE)
        return 0;
    const int v = Value(item->id);
    if (kind == DIGITS || kind == SUMS)
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    if (kind == DIRECT)
        return tri::ListHas(item->extra, item->extraLength, 4, v) ? 1 : 0;
    // Group forms: the listed value's figures sorted against the ticket's sorted values.
    if (!item->extra || item->extraLength < 4)
        return 0;
    // The buffer starts with a little-endian u32 count, put together byte by byte so alignment
    // does not matter.
    DWORD n = DWORD(item->extra[0]) | DWORD(item->extra[1]) << 8 | DWORD(item->extra[2]) << 16 |
              DWORD(item->extra[3]) << 24;
    // The stated count is capped by what the buffer can hold: 12 bytes have room for the count and
    // 12 / 4 - 1 = 2 values. The length test above keeps this subtraction from wrapping around.
    n = std::min<DWORD>(n, item->extraLength / 4 - 1);
    for (DWORD i = 1; i <= n; ++i) {
        const BYTE* p = item->extra + 4 * i;
        int listed = int(DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24);
        if (SortedFigures(listed) == v)
            return 1;
    }
    return 0;
}

int CCnt3DArrange::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (KindOf(id) == NONE || !m_analyser)
        return COND_NOT_SERVED;
    LoadDraw(period);
    return Value(id);
}

const char* CCnt3DArrange::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    Kind kind = KindOf(id);
    if (kind == NONE || !m_analyser)
        return m_valueText;
    LoadDraw(period);
    // Arrangements keep three figures, so a value of 22 prints as 022.
    std::snprintf(m_valueText, sizeof m_valueText, kind == DIRECT || kind == GROUP ? "%03d" : "%d",
                  Value(id));
    return m_valueText;
}

int CCnt3DArrange::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int id = ConditionItemId(code);
    if (!table)
        return 0;
    Kind kind = KindOf(id);
    if (kind == DIGITS)
        return tri::NumberRows(9, table);
    if (kind == SUMS)
        return tri::NumberRows(18, table);
    // Of the arrangement ids, just the rank pattern has a table; 516, 517, 772 and 773 give no
    // rows.
    if (id != 4)
        return 0;
    ValueItem* rows = tri::NewTable(13);
    if (!rows)
        return 0;
    static const char* const kRankWords[3] = {"小", "中", "大"};
    for (int i = 0; i < 13; ++i) {
        int p = kRankPatterns[i];
        // Each figure picks a rank word, 0 being the smallest. Pattern 22 has the figures 0, 2, 2
        // and reads 小大大.
        std::string name = std::string(kRankWords[p / 100]) + kRankWords[p / 10 % 10] + kRankWords[p % 10];
        char letter[2] = {char('A' + i), 0};
        tri::SetRow(&rows[i], p, name.c_str(), letter, letter[0]);
    }
    *table = rows;
    return 13;
}

const char* CCnt3DArrange::GetValueNames(ConditionItemCode code) {
    int id = ConditionItemId(code);
    if (id == 4)
        return "小,中,大";
    if (KindOf(id) == SUMS)
        return "0,1,2,3,4,5,6,7,8,9";
    return nullptr;
}

int CCnt3DArrange::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    Kind kind = KindOf(id);
    if (kind == NONE)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made = SetSubList(item, values, kind == DIGITS || kind == SUMS ? 0 : 3);
    // ParseSub is skipped if no list was made, and KeepOrDrop gets the joint result for the item
    // added above.
    return KeepOrDrop(id, made && ParseSub(item));
}

int CCnt3DArrange::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    switch (KindOf(id)) {
    case DIGITS:
        return ParseFlags(text, 0, 9, extra, error);
    case SUMS:
        // Sums can have two figures, so they are parsed as numbers, unlike the digits above;
        // TestSub reads both results alike, as bytes indexed by value.
        return ParseNumbers(text, 0, 18, extra, error);
    case DIRECT:
    case GROUP:
        return ParseList(tri::ARRANGEMENT, 3, id == 4 ? "012" : "0123456789", text, extra, error);
    default:
        return -1;
    }
}
