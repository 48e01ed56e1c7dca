/*
 * Filters three-digit tickets by eight digits derived from them, taking each derived digit and its
 * classes from the shared analyser. A sub id packs a page and a kind, and the public methods
 * unpack it once Served has accepted it. In a filter run PrepareValues first reads the last draw's
 * derived digits, then TestSub judges whichever number the analyser holds. GetValue loads a draw
 * into the analyser instead, and GetValueText builds on it. SetSubValues, TestSub and
 * GetValueTable must agree on the byte order of the maps.
 */
#include "conditions/three2/Cnt3D1D.h"
#include "conditions/three2/Cnt3D1DDlg.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Indexed by the page part of a sub id, so the order must agree with the dialog's tab titles;
// moving an entry would make existing sub ids mean another digit.
const AttributeCode kPageCodes[CCnt3D1D::PAGES] = {
    PARSE_PAIRTAILSUM,  PARSE_SORTEDPAIRTAILSUM,  PARSE_DIFFOFDIFFS, PARSE_SORTEDDIFFOFDIFFS,
    PARSE_PAIRTAILDIFF, PARSE_SORTEDPAIRTAILDIFF, PARSE_DIFFSUMTAIL, PARSE_SPANMOD10,
};

// Texts of the class values of kinds 1-3 (value 1, value 0) and of the zones 0-2.
const char* const kTwoClass[4][2] = {{}, {"奇", "偶"}, {"大", "小"}, {"质", "合"}};
const char* const kZones[3] = {"小", "中", "大"};

// Sub id 517, for example, is page 2 (2 * 256 = 512) and kind 5.
int Page(int id) {
    return id / 256;
}
int Kind(int id) {
    return id % 256;
}

} // namespace

CCnt3D1D::CCnt3D1D() : CCnt3D2Condition(FCID, "ICnt3D1D") {}

AttributeCode CCnt3D1D::PageCode(int page) {
    return kPageCodes[page];
}

int CCnt3D1D::Edit() {
    CCnt3D1DDlg dlg;
    return RunDialog(dlg);
}

// Kinds 6 and 7 both end in the default case and give the plain derived digit; for kind 6 the
// caller still has to take the distance.
int CCnt3D1D::KindValue(int page, int kind) {
    AttributeCode code = kPageCodes[page];
    switch (kind) {
    case 1:
        return m_analyser->GetParity(code);
    case 2:
        return m_analyser->GetBigSmall(code);
    case 3:
        return m_analyser->GetPrime(code);
    case 4:
        return m_analyser->GetMod3(code);
    case 5:
        return m_analyser->GetZone3(code);
    default:
        return m_analyser->GetAttribute(code);
    }
}

// Borrows the analyser for another number and puts the old one back. GetValue reads the analyser
// after this call, so without the restore it would compare the draw with itself and find distance
// 0.
int CCnt3D1D::DrawDigit(int index, int page) {
    IDrawData* data = TriSift2App().m_drawData;
    IDrawRecord* draw = data && index >= 0 ? data->GetDraw(index, DRAW_VIEW_ANALYSIS) : nullptr;
    if (!draw || !m_analyser)
        return -1;
    BYTE held[8];
    std::memcpy(held, m_analyser->GetNumbers(), 3);
    m_analyser->SetNumber(draw->GetNumbers());
    int v = m_analyser->GetAttribute(kPageCodes[page]);
    m_analyser->SetNumber(held);
    return v;
}

// The draw is read only when a prepared item is a distance item. With no draw the flag stays false
// and TestSub refuses each distance item.
void CCnt3D1D::PrepareValues() {
    m_hasPrevious = false;
    bool distance = false;
    for (const Prepared& p : m_prepared)
        distance |= Served(p.item->id) && Kind(p.item->id) == 6;
    if (!distance || m_drawCount < 1)
        return;
    m_hasPrevious = true;
    for (int page = 0; page < PAGES; ++page) {
        m_previous[page] = DrawDigit(m_drawCount - 1, page);
        // One page without a digit clears the flag for all pages.
        m_hasPrevious &= m_previous[page] >= 0;
    }
}

int CCnt3D1D::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id) || !m_analyser)
        return 0;
    const int page = Page(item->id), kind = Kind(item->id);
    const int v = KindValue(page, kind);
    switch (kind) {
    case 1:
    case 2:
    case 3:
        // The map runs from value 1 down: an odd digit gives v = 1 and tests byte 0, an even one
        // tests byte 1.
        return tri::ByteSet(item->data, item->dataLength, 1 - v) ? 1 : 0;
    case 4:
        return tri::ByteSet(item->data, item->dataLength, v) ? 1 : 0;
    case 5:
        // Zones are stored big first: zone 2 is byte 0, zone 1 is byte 1 and zone 0 is byte 2.
        return tri::ByteSet(item->data, item->dataLength, 2 - v) ? 1 : 0;
    case 6:
        // The previous draw's digit was read when the run was prepared.
        if (!m_hasPrevious)
            return 0;
        // A digit 3 after a previous 8 tests flag 5; the sign of the change is dropped.
        return tri::ByteSet(item->extra, item->extraLength, std::abs(v - m_previous[page])) ? 1 : 0;
    default:
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    }
}

int CCnt3D1D::GetValue(ConditionItemCode code, int period) {
    int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return COND_NOT_SERVED;
    LoadDraw(period);
    if (Kind(id) != 6)
        return KindValue(Page(id), Kind(id));
    IDrawData* data = TriSift2App().m_drawData;
    // Period -1 is compared with the last draw of the view, index 99 of 100; period 40 is compared
    // with draw 39. Period 0 or an empty view gives index -1, which DrawDigit turns down, so the
    // result is COND_NO_VALUE.
    int previous = period == -1 ? (data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0) - 1 : period - 1;
    int before = DrawDigit(previous, Page(id));
    if (before < 0)
        return COND_NO_VALUE;
    return std::abs(m_analyser->GetAttribute(kPageCodes[Page(id)]) - before);
}

const char* CCnt3D1D::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    int v = GetValue(code, period);
    switch (Kind(id)) {
    case 1:
    case 2:
    case 3:
        // The texts are stored with value 1 first, hence the swapped index.
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kTwoClass[Kind(id)][v ? 0 : 1]);
        break;
    case 5:
        if (v >= 0 && v <= 2)
            std::snprintf(m_valueText, sizeof m_valueText, "%s", kZones[v]);
        break;
    case 6:
        // The first draw has nothing before it, so its distance is shown as a dash.
        if (v == COND_NO_VALUE)
            std::snprintf(m_valueText, sizeof m_valueText, "-");
        else
            std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
        break;
    default:
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
        break;
    }
    return m_valueText;
}

int CCnt3D1D::GetValueTable(ConditionItemCode code, ValueItem** table) {
    int id = ConditionItemId(code);
    if (!Served(id) || !table)
        return 0;
    struct Entry {
        int value;
        const char* name;
        char key;
    };
    // Indexed by kind, with entry 0 empty because kinds start at 1. The rows stand in the order of
    // the map bytes that TestSub reads.
    static const Entry kClasses[6][3] = {
        {},
        {{1, "奇", 'J'}, {0, "偶", 'O'}},
        {{1, "大", 'D'}, {0, "小", 'X'}},
        {{1, "质", 'Z'}, {0, "合", 'H'}},
        {{0, "0", '0'}, {1, "1", '1'}, {2, "2", '2'}},
        {{2, "大", 'D'}, {1, "中", 'Z'}, {0, "小", 'X'}},
    };
    int kind = Kind(id);
    if (kind >= 6)
        return tri::NumberRows(9, table);
    int n = kind <= 3 ? 2 : 3;
    ValueItem* rows = tri::NewTable(n);
    if (!rows)
        return 0;
    for (int i = 0; i < n; ++i) {
        const Entry& e = kClasses[kind][i];
        tri::SetRow(&rows[i], e.value, e.name, e.name, e.key);
    }
    *table = rows;
    return n;
}

const char* CCnt3D1D::GetValueNames(ConditionItemCode code) {
    int id = ConditionItemId(code);
    return Served(id) ? tri::ClassValueNames(Kind(id)) : nullptr;
}

int CCnt3D1D::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made;
    switch (Kind(id)) {
    case 1:
    case 2:
    case 3:
        // TRUE goes with the kinds whose bytes TestSub reads from the highest value down; the
        // remainder map below passes FALSE and is read upwards from 0.
        made = SetSubMap(item, values, 2, 0, TRUE);
        break;
    case 4:
        made = SetSubMap(item, values, 3, 0, FALSE);
        break;
    case 5:
        made = SetSubMap(item, values, 3, 0, TRUE);
        break;
    default:
        made = SetSubList(item, values, 0);
        break;
    }
    // When no value could be set, ParseSub is skipped and the new item is removed again.
    return KeepOrDrop(id, made && ParseSub(item));
}

int CCnt3D1D::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    // Map kinds need no extra data and return 0 with *extra null; only the distance and the digit
    // itself are typed, as digits 0 to 9.
    return Kind(id) <= 5 ? 0 : ParseFlags(text, 0, 9, extra, error);
}
