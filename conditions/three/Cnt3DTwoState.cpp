/*
 * Judges a number by putting each digit into one of two classes and testing the count of class-1
 * positions, their pattern and, for parity, a run state. Readings come from the number held in
 * m_analyser: GetValue and GetValueText load a period's draw into it first, while TestSub and
 * TestAllSubs take the number that is current. Hit decides whether a value satisfies an item. For
 * a run, PrepareRun tabulates Hit for the prepared items and TestAllSubs looks the answers up, so
 * it must come first.
 */
#include "conditions/three/Cnt3DTwoState.h"
#include "conditions/five/CntP5BigSmall.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Rows of 奇偶连, in data-map order.
struct RunRow {
    int value;
    const char* name;
    char key;
};
// Ordered by value so that value + 1 is the row index, which GetValueText relies on, and also the
// byte index that Hit uses in the item's map.
const RunRow kRunRows[3] = {{-1, "非奇偶连", 'N'}, {0, "偶连", 'O'}, {1, "奇连", 'J'}};

// Counts the set bits, e.g. 2 for 5 (binary 101). The loop ends when v reaches 0, so v must not be
// negative.
int PopCount(int v) {
    int n = 0;
    for (; v; v >>= 1)
        n += v & 1;
    return n;
}

} // namespace

CCnt3DTwoState::CCnt3DTwoState(const Member& member)
    : CCnt3DCondition(member.fcid, member.interfaceName), m_member(member) {}

// Position counts from 1. The analyser is used unchecked here, so callers test m_analyser first.
int CCnt3DTwoState::ClassOf(int position) {
    AttributeCode code = ParsePosition(position);
    switch (m_member.classes) {
    case BIG_SMALL:
        return m_analyser->GetBigSmall(code);
    case ODD_EVEN:
        return m_analyser->GetParity(code);
    default:
        return m_analyser->GetPrime(code);
    }
}

// Reads the current number without loading a draw. Ids other than 1 and 3 get the pattern, so
// callers filter with Served.
int CCnt3DTwoState::Value(int id) {
    if (!m_analyser)
        return COND_NO_VALUE;
    if (id == 3)
        return m_analyser->GetParity(PARSE_TWOAPART);
    switch (m_member.classes) {
    case BIG_SMALL:
        return id == 1 ? m_analyser->CountBigSmall(1) : m_analyser->GetBigSmallPattern();
    case ODD_EVEN:
        return id == 1 ? m_analyser->CountParity(1) : m_analyser->GetParityPattern();
    default:
        return id == 1 ? m_analyser->CountPrime(1) : m_analyser->GetPrimePattern();
    }
}

// The draw is loaded before Value runs, because Value sees nothing but the analyser's current
// number.
int CCnt3DTwoState::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    int id = ConditionItemId(code);
    return Served(id) ? Value(id) : COND_NOT_SERVED;
}

// The result points into m_valueText, so a later call overwrites it; copy the text to keep it.
const char* CCnt3DTwoState::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    LoadDraw(period);
    if (id == 1) {
        std::snprintf(m_valueText, sizeof m_valueText, "%d", Value(1));
    } else if (id == 2) {
        std::string text;
        // words[0] names class 1 and words[1] class 0, hence the inverted index. Classes 1, 0, 1
        // give 大小大 for the big/small member.
        for (int p = 1, n = TriNumberCount(); p <= n; ++p)
            text += m_member.words[ClassOf(p) ? 0 : 1];
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text.c_str());
    } else {
        int state = Value(3);
        if (state >= -1 && state <= 1)
            std::snprintf(m_valueText, sizeof m_valueText, "%s", kRunRows[state + 1].name);
    }
    return m_valueText;
}

// Returns the number of rows and hands the new table over through *table. A null table, an id not
// served or a failed allocation gives 0.
int CCnt3DTwoState::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int id = ConditionItemId(code);
    if (!table || !Served(id))
        return 0;
    int n = TriNumberCount();
    if (id == 1)
        return tri::NumberRows(n, table);
    if (id == 3) {
        ValueItem* rows = tri::NewTable(3);
        if (!rows)
            return 0;
        for (int i = 0; i < 3; ++i) {
            char key[2] = {kRunRows[i].key, 0};
            tri::SetRow(&rows[i], kRunRows[i].value, kRunRows[i].name, key, key[0]);
        }
        *table = rows;
        return 3;
    }
    // Arrangements by their number of class-1 positions, then by their base-2 value.
    std::vector<int> patterns(size_t(1) << n);
    for (size_t i = 0; i < patterns.size(); ++i)
        patterns[i] = int(i);
    // The stable sort keeps the base-2 order within equal counts. For n = 3 the order is 000, 001,
    // 010, 100, 011, 101, 110, 111.
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](int a, int b) { return PopCount(a) < PopCount(b); });
    ValueItem* rows = tri::NewTable(int(patterns.size()));
    if (!rows)
        return 0;
    for (size_t r = 0; r < patterns.size(); ++r) {
        std::string name;
        int value = 0;
        // Walks from the highest bit, so position 1 comes first, and writes the bits as decimal
        // digits: pattern 5 (binary 101) becomes the value 101.
        for (int bit = n - 1; bit >= 0; --bit) {
            int on = (patterns[r] >> bit) & 1;
            value = value * 10 + on;
            name += m_member.words[on ? 0 : 1];
        }
        // The key is the last digit of the row number, so it is unique up to ten rows; n = 3 gives
        // eight.
        char key[2] = {char('0' + r % 10), 0};
        tri::SetRow(&rows[r], value, name.c_str(), key, key[0]);
    }
    *table = rows;
    return int(patterns.size());
}

const char* CCnt3DTwoState::GetValueNames(ConditionItemCode code) {
    return ConditionItemId(code) == 2 ? m_member.arrangeNames : m_member.otherNames;
}

int CCnt3DTwoState::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int ok;
    // Big/small and prime share the five-digit condition's code. Parity is built here, since it
    // alone has item 3 with its map.
    if (m_member.classes != ODD_EVEN) {
        ok = CCntP5BigSmall::SetSubValuesOf(this, code, values, keep);
    } else {
        int k = keep ? 1 : 0;
        SubCondition* item = AddSubCondition(id, &k);
        ok = 0;
        if (item) {
            int made = id == 3 ? SetSubMap(item, values, 3, 1, FALSE)
                               : SetSubList(item, values, id == 2 ? TriNumberCount() : 0);
            // The text is parsed only once the values are stored; ok stays 0 after any failure,
            // and KeepOrDrop receives that outcome.
            ok = made && ParseSub(item);
        }
    }
    return KeepOrDrop(id, ok);
}

void CCnt3DTwoState::ValueRange(int id, int* first, int* count) const {
    *first = id == 3 ? -1 : 0;
    *count = id == 1 ? 10 : id == 2 ? 200 : 3;
}

// Expects a served item, since every id other than 1 and 2 is read as the run map. There value -1
// tests byte 0 and value 1 tests byte 2.
int CCnt3DTwoState::Hit(const SubCondition* item, int v) {
    switch (item->id) {
    case 1:
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    case 2:
        return tri::ListHas(item->extra, item->extraLength, 1, v) ? 1 : 0;
    default:
        return tri::ByteSet(item->data, item->dataLength, v + 1) ? 1 : 0;
    }
}

void CCnt3DTwoState::PrepareRun() {
    m_classesReady = false;
    if (m_analyser && TriNumberCount() == 3) {
        // The digits are copied out because SetNumber below replaces the number they belong to;
        // the copy restores it after the loop.
        BYTE saved[8] = {};
        std::memcpy(saved, m_analyser->GetNumbers(), 3);
        m_classesReady = true;
        for (int d = 0; d < 10; ++d) {
            // All three positions hold d, so the class of position 1 is the class of that digit.
            const BYTE number[8] = {BYTE(d), BYTE(d), BYTE(d)};
            m_analyser->SetNumber(number);
            const int c = ClassOf(1);
            // One class outside 0 and 1 switches the shortcut off: the sum and the decimal pattern
            // in TestAllSubs hold only for 0 and 1.
            m_classesReady &= c == 0 || c == 1;
            m_classOf[d] = BYTE(c);
        }
        m_analyser->SetNumber(saved);
    }
    // Item 3 is stored at value + 1, because -1 cannot index a table. The 112 columns reach the
    // highest three-digit pattern, 111.
    TabulateItems(&m_byValue, kValues, [&](const SubCondition* item, int index) {
        return Served(item->id) && Hit(item, item->id == 3 ? index - 1 : index) != 0;
    });
}

int CCnt3DTwoState::TestAllSubs() {
    // The table must match the items now prepared; otherwise its rows would belong to other items,
    // and -1 is returned instead.
    if (!m_analyser || m_byValue.size() != m_prepared.size() * kValues)
        return -1;
    int values[4] = {0, 0, 0, 0};
    bool read[4] = {false, false, false, false};
    const BYTE* digits = m_numbers;
    // The digits index m_classOf, which has ten entries, so each is checked first. Classes 1, 0, 1
    // give count 2 and pattern 101 without asking the analyser.
    if (m_classesReady && digits && digits[0] <= 9 && digits[1] <= 9 && digits[2] <= 9) {
        // Positions of class 1, and the classes as decimal digits.
        const int c0 = m_classOf[digits[0]], c1 = m_classOf[digits[1]], c2 = m_classOf[digits[2]];
        values[1] = c0 + c1 + c2;
        values[2] = c0 * 100 + c1 * 10 + c2;
        read[1] = read[2] = true;
    }
    return JudgeEach([&](size_t i) -> int {
        const SubCondition* item = m_prepared[i].item;
        const int id = item->id;
        if (!Served(id))
            return 0;
        // Each value is read at most once per call, however many items use it. Item 3 always comes
        // from the analyser.
        if (!read[id]) {
            values[id] = Value(id);
            read[id] = true;
        }
        const int index = id == 3 ? values[id] + 1 : values[id];
        // A value outside the table is judged directly, with the raw value and not the shifted
        // index.
        return index >= 0 && index < kValues ? m_byValue[i * kValues + size_t(index)] : Hit(item, values[id]);
    });
}

int CCnt3DTwoState::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id) || !m_analyser)
        return 0;
    return Hit(item, Value(item->id));
}

// Returns -1 for an id not served and 0 for item 3, which has no typed text. Counts may be 0 to 3;
// patterns have three places made of 0 and 1.
int CCnt3DTwoState::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    if (id == 3)
        return 0;
    if (id == 1)
        return ParseFlags(text, 0, 3, extra, error);
    return ParseList(ARRANGEMENT, 3, "01", text, 1, extra, error);
}
