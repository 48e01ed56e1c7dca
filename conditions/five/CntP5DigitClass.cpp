/*
 * Judges tickets by sorting every digit into two or three classes and looking at how many fall in
 * each class and in what order. A Member selects the kind of split, and with it the analyser
 * calls, words and item numbers. Single draws go through Value and Hit. For a run, PrepareRun
 * stores each digit's class and the Hit result for every table index, and TestAllSubs then only
 * looks verdicts up. Both paths must code a value the same way, so a change to Value, Hit or the
 * table index has to be carried through all of them.
 */
#include "conditions/five/CntP5DigitClass.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Rows of 奇偶连, in data-map order (byte value + 1).
struct RunRow {
    int value;
    const char* name;
    const char* key;
};
const RunRow kRunRows[4] = {{-1, "非奇偶连", "N"}, {0, "偶连", "O"}, {1, "奇连", "J"}, {2, "奇偶连", "A"}};

int Power(int base, int n) {
    int p = 1;
    for (int i = 0; i < n; ++i)
        p *= base;
    return p;
}

// Row index r written in base with n digits, read as a decimal number.
int DecimalDigits(int r, int base, int n) {
    // Takes the lowest digit first: r = 5 in base 2 with n = 4 gives 1, 0, 1, 0 and so the number
    // 101. The leading zero is lost here and comes back when the text is padded to n places.
    int value = 0, scale = 1;
    for (int i = 0; i < n; ++i, r /= base, scale *= 10)
        value += (r % base) * scale;
    return value;
}

} // namespace

CCntP5DigitClass::CCntP5DigitClass(const Member& member) : m_member(member) {
    // One class serves several conditions; the member supplies the id and interface name that tell
    // them apart.
    m_FCID = member.fcid;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", member.interfaceName);
}

char CCntP5DigitClass::KeyOf(int first, int index) {
    // Codes outside the printable range become a blank. Counted from "A", index 61 gives "~" and
    // index 62 is the first blank.
    int code = first + index;
    return code >= 33 && code <= 126 ? char(code) : ' ';
}

// Three-way items: 1 to 3 count one class each, 4 is the arrangement, 5 the three counts together.
// Two-way items: 1 counts class 1, 2 is the arrangement, and 3, the run state, exists for parity
// only.
bool CCntP5DigitClass::Served(int id) const {
    if (ThreeWay())
        return id >= 1 && id <= 5;
    return id == 1 || id == 2 || (id == 3 && m_member.kind == PARITY);
}

// Positions start at 1. The analyser is used unchecked here and in Count, Pattern and Value, so
// callers test it first.
int CCntP5DigitClass::ClassAt(int p) {
    AttributeCode code = ParsePosition(p);
    switch (m_member.kind) {
    case PARITY:
        return m_analyser->GetParity(code);
    case BIG_SMALL:
        return m_analyser->GetBigSmall(code);
    case PRIME:
        return m_analyser->GetPrime(code);
    case ZONE3:
        return m_analyser->GetZone3(code);
    default:
        return m_analyser->GetMod3(code);
    }
}

int CCntP5DigitClass::Count(int c) {
    switch (m_member.kind) {
    case PARITY:
        return m_analyser->CountParity(c);
    case BIG_SMALL:
        return m_analyser->CountBigSmall(c);
    case PRIME:
        return m_analyser->CountPrime(c);
    case ZONE3:
        return m_analyser->CountZone3(c);
    default:
        return m_analyser->CountMod3(c);
    }
}

int CCntP5DigitClass::Pattern() {
    switch (m_member.kind) {
    case PARITY:
        return m_analyser->GetParityPattern();
    case BIG_SMALL:
        return m_analyser->GetBigSmallPattern();
    case PRIME:
        return m_analyser->GetPrimePattern();
    case ZONE3:
        return m_analyser->GetZone3Pattern(1);
    default:
        return m_analyser->GetMod3Pattern(1);
    }
}

// Returns the number that Hit compares and the value tables list.
int CCntP5DigitClass::Value(int id) {
    if (!ThreeWay()) {
        if (id == 1)
            return Count(1);
        if (id == 2)
            return Pattern();
        return m_analyser->GetAttribute(PARSE_TWOAPART);
    }
    // countClass translates the item's place into the class number the analyser uses.
    if (id <= 3)
        return Count(m_member.countClass[id - 1]);
    if (id == 4)
        return Pattern();
    // The counts in item order, whatever order the analyser's own group pattern has.
    return Count(m_member.countClass[0]) * 100 + Count(m_member.countClass[1]) * 10 +
           Count(m_member.countClass[2]);
}

// An unserved item gives -1, a missing analyser COND_NO_VALUE. LoadDraw comes first because Value
// reads whatever draw the analyser holds.
int CCntP5DigitClass::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (!Served(id))
        return -1;
    if (!m_analyser)
        return COND_NO_VALUE;
    LoadDraw(period);
    return Value(id);
}

// The result points into a member buffer that the next call may overwrite, so a caller who needs
// it longer must copy it.
const char* CCntP5DigitClass::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    LoadDraw(period);
    const int n = five::NumberCount();
    if (IsArrangement(id) && !(m_member.kind == MOD3)) {
        std::string text;
        for (int p = 1; p <= n; ++p) {
            // Two-way words are stored with class 1 first, hence the swapped index; three-way
            // words follow the class number.
            int c = ClassAt(p);
            if (!ThreeWay())
                text += m_member.words[c ? 0 : 1];
            else if (c >= 0 && c <= 2)
                text += m_member.words[c];
        }
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text.c_str());
    } else if (IsArrangement(id)) {
        std::snprintf(m_valueText, sizeof m_valueText, "%0*d", n, Value(id));
    } else if (ThreeWay() && id == 5) {
        // Keeps a leading zero: counts 0, 3 and 2 make the value 32 and the text "032".
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", Value(id));
    } else if (!ThreeWay() && id == 3) {
        int state = Value(3);
        if (state >= -1 && state <= 2)
            std::snprintf(m_valueText, sizeof m_valueText, "%s", kRunRows[state + 1].name);
    } else {
        std::snprintf(m_valueText, sizeof m_valueText, "%d", Value(id));
    }
    return m_valueText;
}

int CCntP5DigitClass::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int id = ConditionItemId(code);
    if (!table || !Served(id))
        return 0;
    const int n = five::NumberCount();
    if (!ThreeWay() && id == 3) {
        // The last row, odd and even runs together, is listed from four numbers on, as a pair of
        // each takes four.
        const int count = n >= 4 ? 4 : 3;
        ValueItem* rows = tri::NewTable(count);
        if (!rows)
            return 0;
        for (int i = 0; i < count; ++i)
            tri::SetRow(&rows[i], kRunRows[i].value, kRunRows[i].name, kRunRows[i].key, kRunRows[i].key[0]);
        *table = rows;
        return count;
    }
    if (IsArrangement(id)) {
        const int base = ThreeWay() ? 3 : 2;
        // Five numbers give 32 rows for two classes and 243 for three.
        const int count = Power(base, n);
        ValueItem* rows = tri::NewTable(count);
        if (!rows)
            return 0;
        for (int r = 0; r < count; ++r) {
            std::string name;
            // Peels off the highest place first, so the name reads in position order. Row 5 in
            // base 3 with n = 3 gives 0, 1, 2, matching its value 12.
            for (int i = n - 1, rest = r; i >= 0; --i) {
                const int digit = rest / Power(base, i);
                rest %= Power(base, i);
                if (!ThreeWay())
                    name += m_member.words[digit ? 0 : 1];
                else if (m_member.words[0])
                    name += m_member.words[digit];
                else
                    name += char('0' + digit);
            }
            // Two classes key from "0", three from "A" with "#" for row 26.
            char key[2] = {ThreeWay() ? (r == 26 ? '#' : KeyOf(65, r)) : KeyOf(48, r), 0};
            tri::SetRow(&rows[r], DecimalDigits(r, base, n), name.c_str(), key, key[0]);
        }
        *table = rows;
        return count;
    }
    if (ThreeWay() && id == 5)
        return five::CountTripleRows(n, table);
    return tri::NumberRows(n, table);
}

const char* CCntP5DigitClass::GetValueNames(ConditionItemCode code) {
    return IsArrangement(ConditionItemId(code)) ? m_member.arrangeNames : nullptr;
}

// The item is added before its values are known, then filled and parsed; if either step fails it
// is taken out again.
int CCntP5DigitClass::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made;
    // Four bytes with an offset of 1, so that state -1 lands in byte 0.
    if (!ThreeWay() && id == 3)
        made = SetSubMap(item, values, 4, 1, FALSE);
    else
        made = SetSubList(item, values,
                          IsArrangement(id)       ? five::NumberCount()
                          : ThreeWay() && id == 5 ? 3
                                                  : 0);
    if (made && ParseSub(item))
        return 1;
    // A pick that gives no usable item leaves none behind.
    RemoveSubCondition(tri::ItemIndex(m_record, id));
    return 0;
}

// Three stored forms: counts are flag bytes indexed by the count, the run state is a map indexed
// by value + 1, and arrangements and triples are lists of 4-byte entries.
int CCntP5DigitClass::Hit(const SubCondition* item, int value, int n) const {
    const bool counted = ThreeWay() ? item->id <= 3 : item->id == 1;
    if (counted)
        return value >= 0 && value <= n && tri::ByteSet(item->extra, item->extraLength, value) ? 1 : 0;
    if (!ThreeWay() && item->id == 3)
        return tri::ByteSet(item->data, item->dataLength, value + 1) ? 1 : 0;
    return tri::ListHas(item->extra, item->extraLength, 4, value) ? 1 : 0;
}

// Judges the numbers the analyser already holds; it loads no draw itself.
int CCntP5DigitClass::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id) || !m_analyser)
        return 0;
    return Hit(item, Value(item->id), five::NumberCount());
}

int CCntP5DigitClass::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    const int n = five::NumberCount();
    // The run state needs no extra data, because Hit reads it from the item's own map.
    if (!ThreeWay() && id == 3)
        return 0;
    if (IsArrangement(id))
        return tri::ParseListExtra(five::PubFunc(), five::kNoParserMessage, tri::ARRANGEMENT, n,
                                   ThreeWay() ? "012" : "01", text, 4, extra, error);
    if (ThreeWay() && id == 5) {
        // A count can be 0 to n, so five numbers allow "012345". The zeroed rest of the array ends
        // the string.
        char alphabet[12] = {};
        for (int d = 0; d <= n && d < 10; ++d)
            alphabet[d] = char('0' + d);
        return tri::ParseListExtra(five::PubFunc(), five::kNoParserMessage, tri::COUNT_ARRANGEMENT, 3,
                                   alphabet, text, 4, extra, error);
    }
    int length = tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, n, extra, error);
    // 大中小 keeps the flags 0..N only.
    if (length > n + 1 && m_member.kind == ZONE3)
        length = n + 1;
    return length;
}

// Sets the digit classes by trying each digit on the analyser, then tabulates the verdicts. It
// must run again when the items or the number count change.
void CCntP5DigitClass::PrepareRun() {
    m_n = five::NumberCount();
    m_classesReady = false;
    if (m_analyser && m_analyser->GetNumbers()) {
        BYTE saved[8] = {};
        // The trial numbers overwrite the analyser's own, so those are kept here and put back
        // after the loop.
        std::memcpy(saved, m_analyser->GetNumbers(), size_t(m_n));
        m_classesReady = true;
        for (int d = 0; d < 10; ++d) {
            BYTE number[8];
            // Every position gets the same digit, so position 1 is enough to read its class.
            std::memset(number, d, sizeof number);
            m_analyser->SetNumber(number);
            const int c = ClassAt(1);
            // One class out of range turns the tables off; otherwise it would index past counts in
            // TestAllSubs.
            m_classesReady &= c >= 0 && c <= (ThreeWay() ? 2 : 1);
            m_classOf[d] = BYTE(c);
        }
        m_analyser->SetNumber(saved);
    }
    const int base = ThreeWay() ? 3 : 2;
    // Must exceed every index in use. With five numbers arrangements need 243 places, but a triple
    // of counts can reach 500.
    m_domain = Power(base, m_n) > 800 ? Power(base, m_n) : 800;
    // The index means the row for an arrangement, state + 1 for runs and the value itself for the
    // rest; TestAllSubs forms its index the same way.
    TabulateItems(&m_byIndex, m_domain, [&](const SubCondition* item, int index) {
        if (!Served(item->id))
            return false;
        int value = index;
        if (IsArrangement(item->id))
            value = DecimalDigits(index, base, m_n);
        else if (!ThreeWay() && item->id == 3)
            value = index - 1;
        return Hit(item, value, m_n) != 0;
    });
}

int CCntP5DigitClass::TestAllSubs() {
    const BYTE* digits = m_numbers;
    // The table needs m_domain entries per prepared item; any other size means it does not belong
    // to the current items, and -1 reports that no verdict was reached.
    if (!m_analyser || !m_classesReady || !digits || m_byIndex.size() != m_prepared.size() * size_t(m_domain))
        return -1;
    int counts[3] = {0, 0, 0};
    int index = 0;
    for (int p = 0; p < m_n; ++p) {
        if (digits[p] > 9)
            return -1;
        const int c = m_classOf[digits[p]];
        ++counts[c];
        // Builds the arrangement's row number place by place: classes 1, 0, 1 in base 2 give 1, 2,
        // 5, the row whose value is 101.
        index = index * (ThreeWay() ? 3 : 2) + c;
    }
    // -2 means not asked yet, since -1 is a real state. The analyser is asked only if a run item
    // occurs, and once is enough for the ticket.
    int runs = -2;
    return JudgeEach([&](size_t i) -> int {
        const int id = m_prepared[i].item->id;
        int at;
        if (!Served(id))
            return 0;
        if (IsArrangement(id)) {
            at = index;
        } else if (!ThreeWay()) {
            if (id == 1) {
                at = counts[1];
            } else {
                if (runs == -2)
                    runs = m_analyser->GetAttribute(PARSE_TWOAPART);
                at = runs + 1;
            }
        } else if (id <= 3) {
            at = counts[m_member.countClass[id - 1]];
        } else {
            at = counts[m_member.countClass[0]] * 100 + counts[m_member.countClass[1]] * 10 +
                 counts[m_member.countClass[2]];
        }
        // Item i's entries start at i * m_domain: item 2 with index 5 and a domain of 800 reads
        // entry 1605. An index outside the domain counts as a miss.
        return at >= 0 && at < m_domain ? m_byIndex[i * size_t(m_domain) + size_t(at)] : 0;
    });
}
