/*
 * Computes and tests numbers derived from the omissions of three digit positions, for past draws
 * and for tickets. Each request names an item id; an Omissions set is filled and Value turns it
 * into one number or COND_NOT_SERVED. A set comes in draw form, looked up by draw index, or in
 * number form, asked for given digits. Once PrepareRun has filled m_fixed and m_byDigit, TestSub
 * works from these instead of asking the draw data again. ExtractValues likewise stores
 * m_reference before ExtractedValue reads it. The class order in the value table, the stored bytes
 * and TestSub has to agree.
 */
#include "conditions/three/Cnt3DSkip.h"
#include "conditions/three/Cnt3DSkipDlg.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "toolkit/condition/ConditionModule.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// GetDrawAttribute parameters of o1, o2, o3, s and h.
const int kParams[5] = {1, 2, 3, 9, 10};
// Combined with m_kind, this bit makes the draw data evaluate the digits passed in; NumberForm and
// PrepareRun then pass index 0, since no draw is looked up.
const unsigned kNumbersGiven = 0x80000000u;

// Slot of the omission set a tail or 合值 item reads: 0-2 the positions, 4 h.
int SlotOf(int id) {
    // Example: 0x207 >> 8 is 2, so slot 1. The result is meaningful only for ids with a non-zero
    // KindOf; 0x401, for instance, would give slot 3, the sum.
    return (id >> 8) == 6 ? 4 : (id >> 8) - 1;
}

// A negative omission stays -1 instead of going through %, so callers can tell it from a real last
// digit 0.
int Tail(int v) {
    return v < 0 ? -1 : v % 10;
}

} // namespace

// omissionKind is the attribute asked of the draw data; it is all that separates the group and
// single selection classes in their calculations.
CCnt3DSkip::CCnt3DSkip(WORD fcid, const char* interfaceName, unsigned omissionKind)
    : CCnt3DCondition(fcid, interfaceName), m_kind(omissionKind) {}

// Item 0x403 is accepted here although it has no single value, so GetValue and SetSubValues have
// to exclude it themselves.
bool CCnt3DSkip::IsItem(int id) {
    if (id >= 1 && id <= 5)
        return true;
    if (KindOf(id))
        return true;
    return (id >= 0x401 && id <= 0x403) || (id >= 0x501 && id <= 0x503);
}

// The high byte is the group and the low byte the kind: 0x306 gives group 3, kind 6. Groups 4 and
// 5 return 0, so callers map 0x501 to kind 1 and 0x502 to kind 4 on their own.
int CCnt3DSkip::KindOf(int id) {
    int group = id >> 8, kind = id & 0xFF;
    return (group == 1 || group == 2 || group == 3 || group == 6) && kind >= 1 && kind <= 7 ? kind : 0;
}

// On false, out is left untouched; the callers either fill in zeros or report the value as not
// served.
bool CCnt3DSkip::DrawForm(int index, int out[5]) const {
    IDrawData* data = ConditionDrawData();
    if (!data || index < 0 || index >= data->GetDrawCount(DRAW_VIEW_ANALYSIS))
        return false;
    for (int i = 0; i < 5; ++i)
        out[i] = data->GetDrawAttribute(m_kind, kParams[i], index, nullptr);
    return true;
}

// Without draw data or numbers all five results are 0, so out is filled in every case.
void CCnt3DSkip::NumberForm(const BYTE* numbers, int out[5]) const {
    IDrawData* data = ConditionDrawData();
    for (int i = 0; i < 5; ++i)
        out[i] = data && numbers ? data->GetDrawAttribute(m_kind | kNumbersGiven, kParams[i], 0, numbers) : 0;
}

void CCnt3DSkip::PreviousOf(int index, Omissions* set) const {
    int previous[5];
    if (!DrawForm(index, previous))
        std::fill(previous, previous + 5, 0);
    // A missing draw and a negative omission both become 0 here, which keeps the distance in Value
    // between 0 and 9.
    for (int i = 0; i < 5; ++i)
        set->previous[i] = std::max(Tail(previous[i]), 0);
}

// In filter mode the digits in the analyser are measured; otherwise the draw at index m_drawCount
// is. In both cases the previous draw is the one at m_drawCount - 1.
void CCnt3DSkip::CurrentSet(Omissions* set) const {
    if (m_filterMode)
        NumberForm(m_analyser ? m_analyser->GetNumbers() : nullptr, set->o);
    else if (!DrawForm(m_drawCount, set->o))
        std::fill(set->o, set->o + 5, 0);
    PreviousOf(m_drawCount - 1, set);
}

void CCnt3DSkip::PrepareRun() {
    m_fixed = Omissions{};
    if (m_filterMode) {
        // A ticket's omissions follow from its digits one by one: asked once per digit.
        IDrawData* data = ConditionDrawData();
        for (int d = 0; d < 10; ++d) {
            BYTE numbers[8];
            // Every position holds the same digit d, so one buffer answers for all three
            // positions. Ten digits times three positions make 30 queries for the run, however
            // many tickets follow.
            std::memset(numbers, d, sizeof numbers);
            for (int p = 0; p < 3; ++p)
                m_byDigit[p][d] =
                    data ? data->GetDrawAttribute(m_kind | kNumbersGiven, p + 1, 0, numbers) : 0;
        }
    } else if (!DrawForm(m_drawCount, m_fixed.o)) {
        std::fill(m_fixed.o, m_fixed.o + 5, 0);
    }
    // Needed in both modes: TestSub copies m_fixed for tickets too and replaces just the o values,
    // keeping these previous digits for the distance items.
    PreviousOf(m_drawCount - 1, &m_fixed);
}

// Turns a filled set into the value of one item. For 0x206 with o[1] = 27 and a previous last
// digit of 4, the slot is 1, d is 7 and the distance is 3.
int CCnt3DSkip::Value(int id, const Omissions& set) const {
    const int* o = set.o;
    if (id >= 1 && id <= 3)
        return o[id - 1];
    if (id == 4)
        return std::max({o[0], o[1], o[2]});
    if (id == 5)
        return std::min({o[0], o[1], o[2]});
    if (int kind = KindOf(id)) {
        int slot = SlotOf(id);
        // Slot 4 already holds a last digit and is used as it is. The range check below turns a
        // negative omission into COND_NOT_SERVED.
        int d = slot == 4 ? o[4] : Tail(o[slot]);
        if (d < 0 || d > 9)
            return COND_NOT_SERVED;
        switch (kind) {
        case 1:
            return d % 2;
        case 2:
            return d > 4 ? 1 : 0;
        case 3:
            // The digit 1 counts as prime in this classification, and 0 as composite.
            return d == 1 || d == 2 || d == 3 || d == 5 || d == 7 ? 1 : 0;
        case 4:
            return d % 3;
        case 5:
            // Zones: 0-2 give 0, 3-6 give 1 and 7-9 give 2.
            return d <= 2 ? 0 : d <= 6 ? 1 : 2;
        case 6:
            return std::abs(d - set.previous[slot]);
        default:
            return d;
        }
    }
    int t[3] = {Tail(o[0]), Tail(o[1]), Tail(o[2])};
    if (id == 0x401 || id == 0x402) {
        if (t[0] < 0 || t[1] < 0 || t[2] < 0)
            return COND_NOT_SERVED;
        // Sorting makes the value independent of position. Omissions 12, 5 and 30 have last digits
        // 2, 5, 0: item 0x401 yields 250, item 0x402 yields 25, which GetValueText prints as 025.
        if (id == 0x402)
            std::sort(t, t + 3);
        return t[0] * 100 + t[1] * 10 + t[2];
    }
    // A negative sum would give negative remainders, so the sum items are refused before the
    // switch.
    if (o[3] < 0 && id >= 0x501)
        return COND_NOT_SERVED;
    switch (id) {
    case 0x501:
        return o[3] % 2;
    case 0x502:
        return o[3] % 3;
    case 0x503:
        return o[3];
    default:
        return COND_NOT_SERVED;
    }
}

// A period of 0 or more is a draw index and must lie inside the analysis view; a negative one
// means the number or draw now being checked.
int CCnt3DSkip::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (!IsItem(id) || id == 0x403)
        return COND_NOT_SERVED;
    Omissions set;
    if (period >= 0) {
        LoadDraw(period);
        if (!DrawForm(period, set.o))
            return COND_NOT_SERVED;
        PreviousOf(period - 1, &set);
    } else {
        CurrentSet(&set);
    }
    return Value(id, set);
}

const char* CCnt3DSkip::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    int v = GetValue(code, period);
    if (v == COND_NOT_SERVED) {
        m_valueText[0] = 0;
        return m_valueText;
    }
    static const char* const kWords[4][2] = {{}, {"偶", "奇"}, {"小", "大"}, {"合", "质"}};
    static const char* const kZones[3] = {"小", "中", "大"};
    int kind = KindOf(id);
    // 0x501 has no kind of its own but shows the same odd and even words. 0x502 is left at 0 and
    // prints its remainder as a number.
    if (id == 0x501)
        kind = 1;
    if (id == 0x106 && period == 0 && m_FCID == CCnt3DGSkip::FCID)
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    else if (kind >= 1 && kind <= 3)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kWords[kind][v ? 1 : 0]);
    else if (kind == 5)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kZones[v]);
    else if (id == 0x401 || id == 0x402)
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", v);
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    return m_valueText;
}

int CCnt3DSkip::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    *table = nullptr;
    int id = ConditionItemId(code);
    int kind = id == 0x501 ? 1 : id == 0x502 ? 4 : KindOf(id);
    struct Row {
        int value;
        const char* name;
        char key;
    };
    // Rows are indexed by kind. Kinds 1-3 and 5 list the highest value first, the same order in
    // which TestSub reads the stored bytes; kind 4 runs upwards from 0.
    static const Row kClasses[6][3] = {{},
                                       {{1, "奇", 'J'}, {0, "偶", 'O'}},
                                       {{1, "大", 'D'}, {0, "小", 'X'}},
                                       {{1, "质", 'Z'}, {0, "合", 'H'}},
                                       {{0, "0", '0'}, {1, "1", '1'}, {2, "2", '2'}},
                                       {{2, "大", 'D'}, {1, "中", 'Z'}, {0, "小", 'X'}}};
    if (kind >= 1 && kind <= 5) {
        int n = kind <= 3 ? 2 : 3;
        *table = tri::NewTable(n);
        for (int i = 0; i < n; ++i)
            tri::SetRow(&(*table)[i], kClasses[kind][i].value, kClasses[kind][i].name, kClasses[kind][i].name,
                        kClasses[kind][i].key);
        return n;
    }
    if (kind == 6 || kind == 7)
        return tri::NumberRows(9, table);
    return 0;
}

const char* CCnt3DSkip::GetValueNames(ConditionItemCode code) {
    int id = ConditionItemId(code);
    if (id == 0x501)
        return tri::ClassValueNames(1);
    int kind = KindOf(id);
    return kind == 4 ? nullptr : tri::ClassValueNames(kind);
}

// Stores picked values as a sub-condition. The item is added first, then filled and parsed;
// ParseSub is skipped when filling made nothing, and KeepOrDrop receives the joint outcome.
int CCnt3DSkip::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!IsItem(id) || id == 0x403 || !values)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int kind = id == 0x501 ? 1 : id == 0x502 ? 4 : KindOf(id);
    int made;
    // The last argument of SetSubMap has to suit the byte order in TestSub: TRUE where that reads
    // from the highest class down, FALSE for kind 4, which is indexed by the value itself.
    if (kind >= 1 && kind <= 3)
        made = SetSubMap(item, values, 2, 0, TRUE);
    else if (kind == 4)
        made = SetSubMap(item, values, 3, 0, FALSE);
    else if (kind == 5)
        made = SetSubMap(item, values, 3, 0, TRUE);
    else
        made = SetSubList(item, values, id == 0x401 || id == 0x402 ? 3 : 0);
    return KeepOrDrop(id, made && ParseSub(item));
}

// Counts start from 0: two classes, three classes, or ten digits for kinds 6 and 7. Items without
// a kind get a count of 0.
void CCnt3DSkip::ValueRange(int id, int* first, int* count) const {
    int kind = KindOf(id);
    *first = 0;
    *count = kind >= 1 && kind <= 3 ? 2 : kind == 4 || kind == 5 ? 3 : kind ? 10 : 0;
}

int CCnt3DSkip::ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values,
                              int fix, int single) {
    int id = ConditionItemId(code);
    // Items without a kind cannot be extracted; the output list is emptied so that no earlier
    // values remain in it.
    if (!KindOf(id)) {
        if (values)
            values->RemoveAll();
        return 0;
    }
    // The distance reference: the last draw's digits in number form.
    m_hasReference = false;
    IDrawData* data = ConditionDrawData();
    IDrawRecord* last =
        data && m_drawCount > 0 ? data->GetDraw(m_drawCount - 1, DRAW_VIEW_ANALYSIS) : nullptr;
    if (last && last->GetNumbers()) {
        // The reference is taken in number form because ExtractedValue measures its candidates
        // that way, so both sides of a distance are counted alike. It must be ready before the
        // base class call below.
        NumberForm(last->GetNumbers(), m_reference);
        m_hasReference = true;
    }
    return CCnt3DCondition::ExtractValues(code, flags, count, values, fix, single);
}

int CCnt3DSkip::ExtractedValue(int id) {
    Omissions set;
    NumberForm(m_analyser ? m_analyser->GetNumbers() : nullptr, set.o);
    for (int i = 0; i < 5; ++i)
        set.previous[i] = m_hasReference ? std::max(Tail(m_reference[i]), 0) : 0;
    if (SlotOf(id) == 4 && m_hasReference)
        set.previous[4] = std::max(m_reference[4], 0) % 10;
    return Value(id, set);
}

// The extra block holds a DWORD count followed by that many DWORD arrangements. Each entry is
// sorted before comparing, so a listed 520 becomes 25 and matches last digits 0, 2, 5 in whatever
// order they were typed.
int CCnt3DSkip::ListedSorted(const SubCondition* item, int sortedTails) const {
    if (!item->extra || item->extraLength < 4)
        return 0;
    DWORD n = 0;
    std::memcpy(&n, item->extra, 4);
    // The stored count is limited to the entries that fit in extraLength, so the loop cannot read
    // past the block.
    n = std::min<DWORD>(n, (item->extraLength - 4) / 4);
    for (DWORD i = 0; i < n; ++i) {
        DWORD v = 0;
        std::memcpy(&v, item->extra + 4 + 4 * i, 4);
        int s[3] = {int(v / 100 % 10), int(v / 10 % 10), int(v % 10)};
        std::sort(s, s + 3);
        if (s[0] * 100 + s[1] * 10 + s[2] == sortedTails)
            return 1;
    }
    return 0;
}

// Returns 1 for a hit and 0 for a miss; a missing item, analyser or value also counts as a miss.
int CCnt3DSkip::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !IsItem(item->id))
        return 0;
    Omissions set;
    if (!m_runPrepared) {
        CurrentSet(&set);
    } else if (m_filterMode) {
        // m_fixed supplies the previous digits. The omissions come from the per-digit table, and
        // the sum and its last digit are rebuilt from them because they depend on all three
        // digits.
        set = m_fixed;
        const BYTE* n = m_numbers ? m_numbers : m_analyser->GetNumbers();
        for (int p = 0; p < 3; ++p)
            set.o[p] = n[p] <= 9 ? m_byDigit[p][n[p]] : 0;
        set.o[3] = set.o[0] + set.o[1] + set.o[2];
        set.o[4] = set.o[3] % 10;
    } else {
        set = m_fixed;
    }
    const int id = item->id;
    if (id == 0x403) {
        if (!item->data || item->dataLength < sizeof(AnyTailRecord))
            return 0;
        AnyTailRecord r;
        // The record is copied, so the clearing of digits below changes the local copy and leaves
        // the stored item intact for the next number.
        std::memcpy(&r, item->data, sizeof r);
        int count = 0;
        for (int p = 0; p < 3; ++p) {
            int t = Tail(set.o[p]);
            if (t < 0 || !r.digits[t])
                continue;
            ++count;
            // Clearing a counted digit stops its repeat from counting. With 5 chosen and last
            // digits 5, 5, 2, the count is 1 with once set and 2 without. It stays within 0-3, the
            // size of counts.
            if (r.once)
                r.digits[t] = 0;
        }
        return r.counts[count] == 1 ? 1 : 0;
    }
    const int v = Value(id, set);
    if (v == COND_NOT_SERVED)
        return 0;
    if (id == 0x402)
        return ListedSorted(item, v);
    if ((id >= 1 && id <= 5) || id == 0x503 || id == 0x401)
        return tri::ListHas(item->extra, item->extraLength, 4, v) ? 1 : 0;
    int kind = id == 0x501 ? 1 : id == 0x502 ? 4 : KindOf(id);
    // Byte 0 stands for value 1 and byte 1 for value 0, following the order of the dialog's two
    // buttons; an odd digit therefore reads byte 0.
    if (kind >= 1 && kind <= 3)
        return tri::ByteSet(item->data, item->dataLength, 1 - v) ? 1 : 0;
    if (kind == 4)
        return tri::ByteSet(item->data, item->dataLength, v) ? 1 : 0;
    // Byte 0 is the highest zone: value 2 reads byte 0 and value 0 reads byte 2.
    if (kind == 5)
        return tri::ByteSet(item->data, item->dataLength, 2 - v) ? 1 : 0;
    // Kinds 6 and 7 look up the digit in the flags that ParseSubText built from the typed text.
    return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
}

int CCnt3DSkip::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    // Returns -1 for an unserved id and 0 for items whose choice is not typed text, such as the
    // classes and 0x403. Otherwise the parser's result is passed on.
    if (!IsItem(id))
        return -1;
    if ((id >= 1 && id <= 5) || id == 0x503)
        return tri::ParseValueListExtra(TriSiftApp().m_pubFunc, kNoParserMessage, text, 0, 65535, 4, extra,
                                        error);
    if (id == 0x401 || id == 0x402)
        return ParseList(ARRANGEMENT, 3, "0123456789", text, 4, extra, error);
    int kind = KindOf(id);
    if (kind == 6 || kind == 7)
        return ParseFlags(text, 0, 9, extra, error);
    return 0;
}

CString* CCnt3DSkip::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 0x403)
        return CCnt3DCondition::FormatSubText(out, item);
    out->Empty();
    if (!item->data || item->dataLength < sizeof(AnyTailRecord))
        return out;
    AnyTailRecord r;
    std::memcpy(&r, item->data, sizeof r);
    // The text field may be filled to its last byte, so a terminator is forced before it is read
    // as a string.
    r.text[sizeof r.text - 1] = 0;
    *out = r.text;
    *out += r.once ? "(重复数字算1个)" : "(重复数字算多个)";
    return out;
}

int CCnt3DSkip::Edit() {
    CCnt3DSkipDlg dlg(m_FCID == CCnt3DGSkip::FCID);
    return RunDialog(dlg);
}
