/*
 * Evaluates ten items derived from the omission of a number, on the omission itself and on its
 * units digit. OmissionOf fetches the value, FactsOf derives everything the items need from it and
 * the previous tail, and ValueOf picks the part belonging to one id. PrepareValues stores these
 * facts before a run, either for 100 candidates or for the one checked draw, and Hit compares them
 * with the user's selection. A negative omission means no value and produces no hit.
 */
#include "conditions/single/CntSZSkip.h"
#include "conditions/single/CntSZSkipDlg.h"
#include "conditions/single/DigSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdlib>
#include <cstring>

namespace {
// Omission by position 1, of a stored draw or (bit 31) of given numbers.
const unsigned kOmission = 0x1000001;
const unsigned kOmissionOfNumbers = 0x81000001;
} // namespace

CCntSZSkip::CCntSZSkip() : CSZCondition(FCID, "ICntSZSkip") {}

int CCntSZSkip::Edit() {
    CCntSZSkipDlg dlg;
    return RunDialog(dlg);
}

CSZCondition::Form CCntSZSkip::FormOf(int id) {
    switch (id) {
    case 2:
    case 7:
        return ROUTE;
    case 8:
        return ZONE;
    case 3:
    case 9:
    case 10:
        return TYPED;
    // This covers ids 1, 4, 5 and 6, but also any id outside 1-10, so callers check the range
    // first.
    default:
        return TWO_CLASS;
    }
}

int CCntSZSkip::OmissionOf(int index, const BYTE* numbers) {
    IDrawData* data = DigSiftApp().m_drawData;
    if (!data)
        return -1;
    // Given numbers take priority: index is then ignored and 0 is passed in its place. Without
    // numbers, the stored draw at index is asked.
    return numbers ? data->GetDrawAttribute(kOmissionOfNumbers, 1, 0, numbers)
                   : data->GetDrawAttribute(kOmission, 1, index, nullptr);
}

int CCntSZSkip::PreviousTail(int index) {
    if (index < 1)
        return 0;
    int o = OmissionOf(index - 1, nullptr);
    // Only the units digit is kept, so an omission of 27 gives 7. An unavailable omission counts
    // as tail 0, the same as having no earlier draw.
    return o >= 0 ? o % 10 : 0;
}

CCntSZSkip::Facts CCntSZSkip::FactsOf(int omission, int previousTail) {
    Facts f{};
    f.omission = omission;
    f.ofOmission = ValueClasses(omission);
    // The sign is tested before taking the digit, because in C++ -10 % 10 is 0 and would pass for
    // a real tail.
    f.ofTail = ValueClasses(omission >= 0 ? omission % 10 : -1);
    // Example: omission 23 has tail 3, and with a previous tail of 8 the distance is 5. It is a
    // plain difference without wrap-around, so 0 and 9 are 9 apart.
    f.distance = omission >= 0 ? std::abs(omission % 10 - previousTail) : -1;
    return f;
}

int CCntSZSkip::ValueOf(int id, const Facts& f) {
    switch (id) {
    case 1:
        return f.ofOmission.parity;
    case 2:
        return f.ofOmission.mod3;
    case 3:
        return f.omission;
    case 4:
        return f.ofTail.parity;
    case 5:
        return f.ofTail.bigSmall;
    case 6:
        return f.ofTail.prime;
    case 7:
        return f.ofTail.mod3;
    case 8:
        return f.ofTail.zone;
    case 9:
        return f.distance;
    case 10:
        return f.omission >= 0 ? f.omission % 10 : -1;
    default:
        return -1;
    }
}

int CCntSZSkip::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (id < 1 || id > 10)
        return -1;
    int o, index;
    // A period other than -1 names a stored draw. With -1 the mode decides: the analyser's numbers
    // when filtering, otherwise the draw at m_drawCount. In each case index is the draw whose
    // predecessor supplies the previous tail.
    if (period != -1) {
        o = OmissionOf(period, nullptr);
        index = period;
    } else if (m_filterMode) {
        // The previous tail is that of the object's last draw (its draw count), as in TestSub.
        o = OmissionOf(0, m_analyser ? m_analyser->GetNumbers() : nullptr);
        index = m_drawCount;
    } else {
        o = OmissionOf(m_drawCount, nullptr);
        index = m_drawCount;
    }
    if (!m_analyser)
        return -1;
    return ValueOf(id, FactsOf(o, PreviousTail(index)));
}

const char* CCntSZSkip::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (id < 1 || id > 10)
        return m_valueText;
    // GetValue does not load the draw itself, so that is done here first.
    LoadDraw(period);
    int v = GetValue(code, period);
    // The number passed to ClassText selects the word pair: 1 for parity (ids 1 and 4), 2 for size
    // (id 5), 3 for prime (id 6). These are the same numbers GetValueTable gives to TwoClassTable.
    if (FormOf(id) == TYPED)
        NumberText(v);
    else
        ClassText(FormOf(id), id == 1 || id == 4 ? 1 : id == 5 ? 2 : 3, v);
    return m_valueText;
}

int CCntSZSkip::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int id = ConditionItemId(code);
    if (!table)
        return 0;
    switch (id) {
    case 1:
    case 4:
        return TwoClassTable(1, table);
    case 5:
        return TwoClassTable(2, table);
    case 6:
        return TwoClassTable(3, table);
    case 2:
    case 7:
        return NumberTable(0, 2, "%d", table);
    case 8:
        return ZoneTable(table);
    case 9:
    case 10:
        return NumberTable(0, 9, "%d", table);
    // Item 3, the omission value itself, has no fixed set of choices and so ends here with 0, like
    // an unknown id.
    default:
        return 0;
    }
}

const char* CCntSZSkip::GetValueNames(ConditionItemCode code) {
    static const char* const kNames[11] = {nullptr,
                                           "偶,奇",
                                           "0,1,2",
                                           nullptr,
                                           "偶,奇",
                                           "小,大",
                                           "合,质",
                                           "0,1,2",
                                           "小,中,大",
                                           "0,1,2,3,4,5,6,7,8,9",
                                           "0,1,2,3,4,5,6,7,8,9"};
    int id = ConditionItemId(code);
    return id >= 1 && id <= 10 ? kNames[id] : nullptr;
}

int CCntSZSkip::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    return id >= 1 && id <= 10 ? SetPicked(id, FormOf(id), values, keep) : 0;
}

int CCntSZSkip::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (id < 1 || id > 10)
        return -1;
    // The omission is stored as a list of values from 0 to 999, while items 9 and 10 use a
    // 10-entry map of digits. Hit must read each in the matching way. The class items take no text
    // and return 0.
    if (id == 3)
        return ParseValueList(text, 0, 999, extra, error);
    return id >= 9 ? ParseDigitMap(text, 0, 9, 10, extra, error) : 0;
}

void CCntSZSkip::PrepareValues() {
    if (!m_analyser)
        return;
    // The mode decides which member is filled, and Hit chooses by the same flag, so the mode must
    // not change between the two.
    if (m_filterMode) {
        // A candidate stands for the next draw: its omission as of then, by number.
        const int previous = PreviousTail(m_drawCount);
        BYTE one[16];
        // Only the first byte is set in the loop; the remaining 15 stay 0xFF for every candidate.
        std::memset(one, 0xFF, sizeof one);
        for (int n = 0; n < 100; ++n) {
            one[0] = BYTE(n);
            m_byNumber[n] = FactsOf(OmissionOf(0, one), previous);
        }
    } else {
        m_checked = FactsOf(OmissionOf(m_drawCount, nullptr), PreviousTail(m_drawCount));
    }
}

int CCntSZSkip::Hit(const SubCondition* item, int n) const {
    if (!item || item->id < 1 || item->id > 10)
        return 0;
    // When a draw is checked, n plays no part, since the facts belong to that draw. When
    // filtering, n must be 0-99.
    const Facts& f = m_filterMode ? m_byNumber[n] : m_checked;
    // Without an omission nothing can match, whatever the item has selected.
    if (f.omission < 0)
        return 0;
    const Form form = FormOf(item->id);
    const int v = ValueOf(item->id, f);
    if (item->id == 3)
        return tri::ListHas(item->extra, item->extraLength, 4, v) ? 1 : 0;
    // Items 9 and 10 look up a digit in the parsed map; the others compare a class with the picked
    // values.
    return form == TYPED ? ExtraHit(item, v) : MapHit(item, form, v);
}
