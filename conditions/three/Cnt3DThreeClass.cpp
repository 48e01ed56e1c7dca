#include "conditions/three/Cnt3DThreeClass.h"
#include <cstdio>
#include <string>
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"

namespace {

bool Served(int id) { return id >= 1 && id <= 6; }

// Shape letters: A is shape 3, C shape 1.
const char* const kShapeLetters[4] = {"", "C", "B", "A"};

}  // namespace

CCnt3DThreeClass::CCnt3DThreeClass(const Member& member) : m_member(member) {
    TriSiftApp();
    m_FCID = member.fcid;
    m_format = 1;
    m_key = ComponentKey::Make("TriSift.dll", member.interfaceName);
}

int CCnt3DThreeClass::Value(int id) {
    if (!m_analyser)
        return COND_NO_VALUE;
    const bool zones = m_member.classes == ZONES;
    switch (id) {
    // Zones count big, middle, small; routes 0, 1, 2.
    case 1: return zones ? m_analyser->CountZone3(2) : m_analyser->CountMod3(0);
    case 2: return zones ? m_analyser->CountZone3(1) : m_analyser->CountMod3(1);
    case 3: return zones ? m_analyser->CountZone3(0) : m_analyser->CountMod3(2);
    case 4: return zones ? m_analyser->GetZone3Shape() : m_analyser->GetMod3Shape();
    case 5: return zones ? m_analyser->GetZone3Pattern(1) : m_analyser->GetMod3Pattern(1);
    // Zones weigh the small count lowest, so both read big/0路 count first.
    default: return zones ? m_analyser->GetZone3Pattern(0) : m_analyser->GetMod3Pattern(0);
    }
}

int CCnt3DThreeClass::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    int id = ConditionItemId(code);
    return Served(id) ? Value(id) : COND_NOT_SERVED;
}

const char* CCnt3DThreeClass::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    LoadDraw(period);
    int v = Value(id);
    if (id <= 3) {
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    } else if (id == 4) {
        if (v >= 1 && v <= 3)
            std::snprintf(m_valueText, sizeof m_valueText, "%c", char('D' - v));
    } else if (id == 5 && m_member.positionWords) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%0*d", TriNumberCount(), v);
        std::string text;
        for (const char* p = digits; *p; ++p)
            if (*p >= '0' && *p <= '2')
                text += m_member.positionWords[*p - '0'];
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text.c_str());
    } else {
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", v);
    }
    return m_valueText;
}

int CCnt3DThreeClass::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    int n = TriNumberCount();
    switch (ConditionItemId(code)) {
    case 1:
    case 2:
    case 3: return tri::NumberRows(n, table);
    case 4: {
        ValueItem* rows = tri::NewTable(3);
        if (!rows)
            return 0;
        for (int r = 0; r < 3; ++r)
            tri::SetRow(&rows[r], 3 - r, kShapeLetters[3 - r]);
        *table = rows;
        return 3;
    }
    case 5: return tri::Base3Rows(n, m_member.positionWords, table);
    case 6: return tri::TripleRows(n, m_member.descendingTriples, table);
    default: return 0;
    }
}

const char* CCnt3DThreeClass::GetValueNames(ConditionItemCode code) {
    int id = ConditionItemId(code);
    return id <= 6 ? m_member.valueNames[id] : nullptr;
}

int CCnt3DThreeClass::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made;
    if (id <= 3)
        made = SetSubList(item, values, 0);
    else if (id == 4)
        made = SetSubMap(item, values, 3, -1, FALSE);
    else
        made = SetSubList(item, values, id == 5 ? TriNumberCount() : 3);
    if (made && ParseSub(item))
        return 1;
    for (int i = 0; i < m_record.header.subCount; ++i)
        if (m_record.items[i].id == id) {
            RemoveSubCondition(i);
            break;
        }
    return 0;
}

int CCnt3DThreeClass::ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int,
                                    int) {
    if (!values)
        return 0;
    values->RemoveAll();
    int id = ConditionItemId(code);
    if (!Served(id) || !flags || !m_analyser)
        return 0;
    tri::ValueMarks marks(0, id <= 4 ? 10 : id == 5 ? 300 : 400);
    for (int i = 0; i < count && i < 1000; ++i) {
        if (flags[i] != 1)
            continue;
        BYTE digits[3] = {BYTE(i / 100), BYTE(i / 10 % 10), BYTE(i % 10)};
        m_analyser->SetNumber(digits);
        marks.Mark(Value(id));
    }
    marks.AppendTo(values);
    return 0;
}

int CCnt3DThreeClass::TestSub(const SubCondition* item) {
    if (!item || !Served(item->id) || !m_analyser)
        return 0;
    int v = Value(item->id);
    if (item->id <= 3)
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    if (item->id == 4)
        return tri::ByteSet(item->data, item->dataLength, v - 1) ? 1 : 0;
    return tri::ListHas(item->extra, item->extraLength, item->id == 5 ? 1 : 2, v) ? 1 : 0;
}

int CCnt3DThreeClass::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    int id = ConditionItemId(code);
    *extra = nullptr;
    if (!Served(id))
        return -1;
    if (id == 4)
        return 0;
    ITriParsers* parsers = TriSiftApp().Parsers();
    if (!parsers) {
        if (error)
            *error = kNoParserMessage;
        return -1;
    }
    CString message;
    CString* err = error ? error : &message;
    int n = TriNumberCount();
    if (id <= 3) {
        CString typed(text ? text : "");
        CUIntArray flags;
        if (!parsers->ParseDigitFlags(&typed, &flags, 0, n, err))
            return -1;
        return tri::FlagsExtra(flags, extra);
    }
    CString typed = tri::LinesToCommas(text);
    CUIntArray list;
    if (id == 5) {
        CString alphabet("012");
        if (!parsers->ParseArrangementList(m_member.classes == ZONES ? 3 : n, &alphabet, &typed, &list, err))
            return -1;
        return tri::ListExtra(list, 1, extra);
    }
    CString alphabet("0123");
    if (!parsers->ParseCountArrangement(3, &alphabet, &typed, &list, err))
        return -1;
    return tri::ListExtra(list, 2, extra);
}

CString* CCnt3DThreeClass::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 4)
        return CBaseCondition::FormatSubText(out, item);
    // The map runs from shape 1 up, the opposite of the value table.
    out->Empty();
    for (DWORD k = 0; item->data && k < item->dataLength && k < 3; ++k) {
        if (!item->data[k])
            continue;
        if (!out->IsEmpty())
            *out += ",";
        *out += kShapeLetters[k + 1];
    }
    return out;
}
