/*
 * Evaluates conditions on the three digit pairs of a ticket. Each class's Classify turns an item
 * id into a kind and a pair index, and the shared code switches on those instead of on ids. Values
 * come from the number held by the analyser, so a ticket or draw must be loaded before Value runs.
 * Distance items also need the tails of a reference draw, which PrepareValues caches for a run and
 * ReferenceTails otherwise reads on demand.
 */
#include "conditions/three2/Cnt3DPlace.h"
#include "conditions/three2/Cnt3DPlaceDlg.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "toolkit/condition/ConditionModule.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// These arrays all run in the pair order hundreds-tens, hundreds-units, tens-units, so one Item
// index selects the same pair in each of them.
const AttributeCode kSums[3] = {PARSE_SUM12, PARSE_SUM13, PARSE_SUM23};
const AttributeCode kSumTails[3] = {PARSE_SUM12TAIL, PARSE_SUM13TAIL, PARSE_SUM23TAIL};
const AttributeCode kDiffs[3] = {PARSE_DIFF12, PARSE_DIFF13, PARSE_DIFF23};
const AttributeCode kAbsDiffs[3] = {PARSE_ABSDIFF12, PARSE_ABSDIFF13, PARSE_ABSDIFF23};
const AttributeCode kProductTails[3] = {PARSE_PRODUCT12TAIL, PARSE_PRODUCT13TAIL, PARSE_PRODUCT23TAIL};

// The exchange sort of the three tails, ascending.
void SortThree(const int in[3], int out[3]) {
    // Sorting works on a copy because callers still need the unsorted tails by position.
    for (int i = 0; i < 3; ++i)
        out[i] = in[i];
    for (int i = 0; i < 2; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (out[j] < out[i])
                std::swap(out[i], out[j]);
}

// Joins three digits into 0-999. Leading zeros vanish, so 0, 4, 7 becomes 47; GetValueText
// restores them when printing.
int Compose(const int v[3]) {
    return v[0] * 100 + v[1] * 10 + v[2];
}

// Brings an arrangement to ascending digit order so that order no longer matters: 702 splits into
// 7, 0, 2, sorts to 0, 2, 7 and yields 27.
int SortedValue(int x) {
    int d[3] = {x / 100 % 10, x / 10 % 10, x % 10}, s[3];
    SortThree(d, s);
    return Compose(s);
}

// The items of the sum and difference classes, which share their ids.
CCnt3DPlace::Item SumDiffItem(int id) {
    switch (id) {
    case 1:
        return {CCnt3DPlace::DIRECT};
    case 2:
        return {CCnt3DPlace::GROUP};
    case 3:
        return {CCnt3DPlace::ANY};
    // Subtracting the first id of the group gives the pair index: 258 becomes 1, hundreds-units.
    case 257:
    case 258:
    case 259:
        return {CCnt3DPlace::PAIR, id - 257};
    case 260:
        return {CCnt3DPlace::ANY_PAIR};
    case 513:
    case 514:
    case 515:
        return {CCnt3DPlace::TAIL, id - 513};
    case 769:
    case 770:
    case 771:
        return {CCnt3DPlace::DISTANCE, id - 769};
    case 1025:
        return {CCnt3DPlace::HIGH};
    case 1026:
        return {CCnt3DPlace::LOW};
    case 1027:
        return {CCnt3DPlace::MIDDLE};
    // An unknown id yields the default item of kind NONE, which the callers treat as not served.
    default:
        return {};
    }
}

// Is value among the signed values of a count-and-values list?
bool SignedListHas(const BYTE* extra, DWORD length, int value) {
    // The length check also keeps the unsigned subtraction below from wrapping around.
    if (!extra || length < 4)
        return false;
    uint32_t n = 0;
    std::memcpy(&n, extra, 4);
    // The stored count is cut to the entries that really fit: with 12 bytes and a count of 5, only
    // (12 - 4) / 4 = 2 are read.
    n = std::min<uint32_t>(n, (length - 4) / 4);
    for (uint32_t i = 0; i < n; ++i) {
        int32_t v = 0;
        std::memcpy(&v, extra + 4 + 4 * i, 4);
        if (v == value)
            return true;
    }
    return false;
}

} // namespace

// Counts how many tails lie in the chosen set, then looks up whether that count is accepted. With
// tails 2, 2, 5 and only digit 2 chosen, the count is 2, or 1 when repeats count once.
bool CCnt3DPlace::AnyHit(const AnyValueRecord& record, const int sorted[3]) {
    BYTE digits[10];
    // The flags are copied because counting repeats once clears them, and the record must serve
    // later tickets unchanged.
    std::memcpy(digits, record.digits, sizeof digits);
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        const int v = sorted[k];
        if (v < 0 || v > 9 || !digits[v])
            continue;
        ++count;
        if (record.countOnce)
            digits[v] = 0;
    }
    // The count is 0 to 3, which matches the four entries of counts; zero hits can be an accepted
    // result too.
    return record.counts[count] == 1;
}

void CCnt3DPlace::Read(int pairs[3], int tails[3]) {
    for (int i = 0; i < 3; ++i) {
        // Products have no pair codes, so their pair values stay 0 without asking the analyser.
        pairs[i] = m_pairCodes[i] ? m_analyser->GetAttribute(m_pairCodes[i]) : 0;
        tails[i] = m_analyser->GetAttribute(m_tailCodes[i]);
    }
}

// Borrows the analyser to compute another draw's tails, then puts the former number back. On
// false, out is untouched and the analyser unchanged.
bool CCnt3DPlace::ReferenceTails(int index, int out[3]) {
    IDrawData* data = ConditionDrawData();
    IDrawRecord* draw = data && index >= 0 ? data->GetDraw(index, DRAW_VIEW_ANALYSIS) : nullptr;
    if (!draw || !m_analyser)
        return false;
    BYTE held[8] = {};
    // The current number must be copied out before SetNumber replaces it.
    std::memcpy(held, m_analyser->GetNumbers(), 3);
    m_analyser->SetNumber(draw->GetNumbers());
    for (int i = 0; i < 3; ++i)
        out[i] = m_analyser->GetAttribute(m_tailCodes[i]);
    // Without this restore the caller would compare the draw with itself and get 0 for each
    // distance.
    m_analyser->SetNumber(held);
    return true;
}

void CCnt3DPlace::PrepareValues() {
    // Clearing the flag first keeps a reference from an earlier run from being used when this run
    // has no draw or no distance item.
    m_hasReference = false;
    bool distance = false;
    for (const Prepared& p : m_prepared)
        distance |= Classify(p.item->id).kind == DISTANCE;
    // The reference is the latest draw, at index count - 1, and is read only when some prepared
    // item needs it.
    if (distance && m_drawCount >= 1)
        m_hasReference = ReferenceTails(m_drawCount - 1, m_reference);
}

// Needs a non-null analyser already holding the number. Positional kinds use the tails as read,
// the ranking kinds use the sorted copy.
int CCnt3DPlace::Value(const Item& item, const int reference[3]) {
    int pairs[3], tails[3], sorted[3];
    Read(pairs, tails);
    SortThree(tails, sorted);
    switch (item.kind) {
    case DIRECT:
        return Compose(tails);
    case GROUP:
        return Compose(sorted);
    case PAIR:
        return pairs[item.index];
    case TAIL:
        return tails[item.index];
    case DISTANCE:
        // The distance is a plain absolute difference and does not wrap around: tail 9 against
        // reference 0 gives 9, not 1.
        return reference ? std::abs(tails[item.index] - reference[item.index]) : COND_NO_VALUE;
    case HIGH:
        return sorted[2];
    case LOW:
        return sorted[0];
    case MIDDLE:
        return sorted[1];
    default:
        return COND_NOT_SERVED;
    }
}

// Leaves ticket t in the analyser, so a caller that still needs the previous number must reload
// it.
int CCnt3DPlace::ValueOf(const Item& item, int t, const int reference[3]) {
    BYTE digits[3];
    Digits(t, digits);
    m_analyser->SetNumber(digits);
    return Value(item, reference);
}

int CCnt3DPlace::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    const Item what = Classify(item->id);
    switch (what.kind) {
    case DIRECT:
        return tri::ListHas(item->extra, item->extraLength, 4, Value(what, nullptr)) ? 1 : 0;
    // Both sides are compared in sorted form, so a listed 702 hits a ticket whose tails are 2, 7,
    // 0, since both become 27.
    case GROUP: {
        const int v = Value(what, nullptr);
        if (!item->extra || item->extraLength < 4)
            return 0;
        uint32_t n = 0;
        std::memcpy(&n, item->extra, 4);
        n = std::min<uint32_t>(n, (item->extraLength - 4) / 4);
        for (uint32_t i = 0; i < n; ++i) {
            int32_t x = 0;
            std::memcpy(&x, item->extra + 4 + 4 * i, 4);
            if (SortedValue(x) == v)
                return 1;
        }
        return 0;
    }
    case ANY: {
        // A record cut short (a damaged block) is not read past its end: no hit.
        if (!item->data || item->dataLength < sizeof(AnyValueRecord))
            return 0;
        AnyValueRecord record;
        std::memcpy(&record, item->data, sizeof record);
        int pairs[3], tails[3], sorted[3];
        Read(pairs, tails);
        SortThree(tails, sorted);
        return AnyHit(record, sorted) ? 1 : 0;
    }
    case PAIR:
    case ANY_PAIR: {
        int pairs[3], tails[3];
        Read(pairs, tails);
        // PAIR checks the one pair it names; ANY_PAIR walks all three and hits as soon as one
        // matches.
        const int first = what.kind == PAIR ? what.index : 0, last = what.kind == PAIR ? what.index : 2;
        for (int i = first; i <= last; ++i) {
            // Signed differences can be negative and cannot index a flag array, so they are
            // searched in a value list; sums index flags directly.
            if (m_signed ? SignedListHas(item->extra, item->extraLength, pairs[i])
                         : tri::ByteSet(item->extra, item->extraLength, pairs[i]))
                return 1;
        }
        return 0;
    }
    case DISTANCE: {
        // With no earlier draw there is nothing to measure a distance from, so the item does not
        // hit.
        if (m_drawCount < 1)
            return 0;
        int reference[3];
        // Outside a run the reference draw is read here, the analyser left holding the ticket.
        if (m_runPrepared && m_hasReference)
            std::memcpy(reference, m_reference, sizeof reference);
        else if (!ReferenceTails(m_drawCount - 1, reference))
            return 0;
        return tri::ByteSet(item->extra, item->extraLength, Value(what, reference)) ? 1 : 0;
    }
    case TAIL:
    case HIGH:
    case LOW:
    case MIDDLE:
        return tri::ByteSet(item->extra, item->extraLength, Value(what, nullptr)) ? 1 : 0;
    default:
        return 0;
    }
}

// Single values exist only for kinds that yield one number; ANY and ANY_PAIR describe a test over
// several and report not served.
int CCnt3DPlace::GetValue(ConditionItemCode code, int period) {
    const Item what = Classify(ConditionItemId(code));
    LoadDraw(period);
    if (!m_analyser || what.kind == NONE || what.kind == ANY || what.kind == ANY_PAIR)
        return COND_NOT_SERVED;
    if (what.kind != DISTANCE)
        return Value(what, nullptr);
    // The first draw has no predecessor, so it has no distance.
    if (period == 0)
        return COND_NO_VALUE;
    IDrawData* data = ConditionDrawData();
    // Period -1 refers to the last draw, other periods to the draw just before them: period 5 uses
    // index 4. Missing data or an empty history gives index -1, which ReferenceTails refuses.
    const int index = period == -1 ? (data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0) - 1 : period - 1;
    int reference[3];
    if (!ReferenceTails(index, reference))
        return COND_NO_VALUE;
    return Value(what, reference);
}

const char* CCnt3DPlace::GetValueText(ConditionItemCode code, int period, int) {
    const Item what = Classify(ConditionItemId(code));
    if (what.kind == NONE || what.kind == ANY || what.kind == ANY_PAIR) {
        LoadDraw(period);
        return m_valueText;
    }
    const int v = GetValue(code, period);
    // A dash tells a missing distance apart from a real distance of 0.
    if (v == COND_NO_VALUE)
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    else if (v == COND_NOT_SERVED)
        return m_valueText;
    else
        std::snprintf(m_valueText, sizeof m_valueText,
                      what.kind == DIRECT || what.kind == GROUP ? "%03d" : "%d", v);
    return m_valueText;
}

// Arrangements and the any-position record have no value table and return 0.
int CCnt3DPlace::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const Item what = Classify(ConditionItemId(code));
    if (!table || what.kind == NONE || what.kind == DIRECT || what.kind == GROUP || what.kind == ANY)
        return 0;
    // Signed pairs start at -9, so a difference table covers -9 to 9 and a sum table 0 to 18; the
    // remaining kinds start at 0.
    const int first = (what.kind == PAIR || what.kind == ANY_PAIR) ? PairMin() : 0;
    const int last = TableLast(what);
    return RangeTable(first, last, KEY_FIRST, table);
}

int CCnt3DPlace::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    const Item what = Classify(id);
    if (what.kind == NONE || what.kind == ANY || what.kind == ANY_PAIR)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    const int width = what.kind == DIRECT || what.kind == GROUP ? Tri2NumberCount() : 0;
    // ParseSub runs only if the list was stored, and KeepOrDrop receives the combined outcome.
    return KeepOrDrop(id, SetSubList(item, values, width) && ParseSub(item));
}

// The result is delivered in values, not in the return value: 0 is also returned on success, and
// 0xFFFF means the class offers no extraction. A flag of 1 at index i selects ticket i.
int CCnt3DPlace::ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int,
                               int) {
    if (!m_extracts)
        return 0xFFFF;
    if (!values)
        return 0;
    // Emptied before the checks below, so a refused request leaves no old values behind.
    values->RemoveAll();
    const Item what = Classify(ConditionItemId(code));
    if (!flags || !m_analyser || what.kind == NONE || what.kind == DIRECT || what.kind == GROUP ||
        what.kind == ANY || what.kind == ANY_PAIR)
        return 0;
    int reference[3] = {};
    if (what.kind == DISTANCE) {
        IDrawData* data = ConditionDrawData();
        const int draws = data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
        if (draws < 1 || !ReferenceTails(draws - 1, reference))
            return 0;
    }
    // The marks must cover the lowest signed difference, -9, up to the highest pair sum, 18, which
    // makes 28 values.
    tri::ValueMarks marks(-9, 28);
    // Tickets run from 0 to 999, so flags beyond 1000 entries are ignored. The analyser ends up
    // holding the last selected ticket.
    for (int i = 0; i < count && i < 1000; ++i)
        if (flags[i] == 1)
            marks.Mark(ValueOf(what, i, reference));
    marks.AppendTo(values);
    return 0;
}

int CCnt3DPlace::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const Item what = Classify(ConditionItemId(code));
    switch (what.kind) {
    case DIRECT:
    case GROUP:
        return ParseList(tri::ARRANGEMENT, 3, "0123456789", text, extra, error);
    case ANY:
        return 0;
    case PAIR:
    case ANY_PAIR:
        if (m_signed) {
            std::vector<int> list;
            if (!CCnt3DPlaceDiff::ParseSignedList(text, &list, error))
                return -1;
            CUIntArray values;
            // A negative value travels as its unsigned bit pattern and SignedListHas reads it back
            // as a signed number, so -3 survives the round trip.
            for (int v : list)
                values.Add(UINT(v));
            return tri::ListExtra(values, 4, extra);
        }
        // Two digits add up to at most 9 + 9 = 18.
        return ParseNumbers(text, 0, 18, extra, error);
    case NONE:
        return -1;
    default:
        return ParseFlags(text, 0, 9, extra, error);
    }
}

// Only the any-position item is written here, as the typed set plus a note on how repeats count;
// other kinds go to the base class. A record that is too short gives an empty string.
CString* CCnt3DPlace::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || Classify(item->id).kind != ANY)
        return CCnt3D2Condition::FormatSubText(out, item);
    out->Empty();
    if (!item->data || item->dataLength < sizeof(AnyValueRecord))
        return out;
    // The text may fill its whole field without a terminating zero, hence the bounded length
    // below.
    AnyValueRecord record;
    std::memcpy(&record, item->data, sizeof record);
    *out = CString(record.text, int(strnlen(record.text, sizeof record.text)));
    *out += "(重复数字算";
    *out += record.countOnce ? "1" : "多";
    *out += "个)";
    return out;
}

// ---- the three classes ----

CCnt3DPlaceSum::CCnt3DPlaceSum() : CCnt3DPlace(FCID, "ICnt3DPlaceSum", kSums, kSumTails, false, true) {}

int CCnt3DPlaceSum::Edit() {
    CCnt3DPlaceDlg dlg(CCnt3DPlaceDlg::SUM);
    return RunDialog(dlg);
}

CCnt3DPlace::Item CCnt3DPlaceSum::Classify(int id) const {
    return SumDiffItem(id);
}

const char* CCnt3DPlaceSum::GetValueNames(ConditionItemCode code) {
    const int id = ConditionItemId(code);
    return id >= 257 && id <= 260 ? "0,1,2,3,4,5,6,7,8,9" : nullptr;
}

// Absolute differences take the place of tails, so the arrangement, ranking and distance kinds
// work on them unchanged, while the signed flag switches pair tests to value lists.
CCnt3DPlaceDiff::CCnt3DPlaceDiff() : CCnt3DPlace(FCID, "ICnt3DPlaceDiff", kDiffs, kAbsDiffs, true, true) {}

int CCnt3DPlaceDiff::Edit() {
    CCnt3DPlaceDlg dlg(CCnt3DPlaceDlg::DIFF);
    return RunDialog(dlg);
}

CCnt3DPlace::Item CCnt3DPlaceDiff::Classify(int id) const {
    return SumDiffItem(id);
}

// For sorted digits the two neighbouring gaps add up to at most 9, so the smaller cannot pass 4;
// digits 0, 4, 9 give 4, 5 and 9. Signed pairs also end at 9 here, not at 18.
int CCnt3DPlaceDiff::TableLast(const Item& item) const {
    // The smallest of three absolute differences of three digits is at most 4.
    return item.kind == LOW ? 4 : 9;
}

// Reads the text with a state that each minus advances and each comma resets. For "-3--1,2" the
// first minus makes 3 negative, the next two announce a range with a negative end, so 1 adds -2
// and -1, and after the comma 2 stands alone: -3, -2, -1, 2. Repeated values are kept.
int CCnt3DPlaceDiff::ParseSignedList(const char* text, std::vector<int>* out, CString* error) {
    out->clear();
    int state = 0, last = 0;
    bool afterDigit = false;
    // A refusal discards the values gathered so far, so the caller never sees half a list.
    auto refuse = [&](const char* why) {
        if (error)
            *error = why;
        out->clear();
        return 0;
    };
    // Null text counts as empty and succeeds with an empty list.
    for (const char* p = text ? text : ""; *p; ++p) {
        const char ch = *p;
        if (ch >= '0' && ch <= '9') {
            // A digit right after a digit is no value of one digit.
            if (afterDigit)
                return refuse("输入格式不正确");
            const int d = ch - '0';
            switch (state) {
            // State 1 follows a leading minus but is also set after a value; without the refusal
            // of adjacent digits, "12" would be read as 1 and -2.
            case 0:
            case 1:
                last = state == 0 ? d : -d;
                out->push_back(last);
                state = 1;
                break;
            case 2:
            case 3: {
                const int to = state == 2 ? d : -d;
                // A range must rise: "5-2" and "3-3" are both refused.
                if (last >= to)
                    return refuse("输入格式不正确");
                // The start was already stored when its digit was read, so the range continues one
                // above it.
                for (int v = last + 1; v <= to; ++v)
                    out->push_back(v);
                break;
            }
            }
            afterDigit = true;
            continue;
        }
        afterDigit = false;
        if (ch == '-')
            state = (state + 1) % 4;
        else if (ch == ',')
            state = 0, last = 0;
        else
            return refuse("输入错误，含有无法解析的字符");
    }
    return 1;
}

// Without pair codes only the product tails are read, and the last flag turns extraction off.
CCnt3DPProduct::CCnt3DPProduct()
    : CCnt3DPlace(FCID, "ICnt3DPProduct", nullptr, kProductTails, false, false) {}

int CCnt3DPProduct::Edit() {
    CCnt3DPlaceDlg dlg(CCnt3DPlaceDlg::PRODUCT);
    return RunDialog(dlg);
}

// The numbering differs from the sum and difference classes: 257 is a tail here but a pair value
// there, and 769 is the largest tail instead of a distance. No id maps to the middle tail.
CCnt3DPlace::Item CCnt3DPProduct::Classify(int id) const {
    switch (id) {
    case 1:
        return {DIRECT};
    case 2:
        return {GROUP};
    case 3:
        return {ANY};
    case 257:
    case 258:
    case 259:
        return {TAIL, id - 257};
    case 513:
    case 514:
    case 515:
        return {DISTANCE, id - 513};
    case 769:
        return {HIGH};
    case 770:
        return {LOW};
    default:
        return {};
    }
}
