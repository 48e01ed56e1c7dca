/*
 * Answers three questions about a ticket from the analyser's attributes: its type (item 1), its
 * transformed type (item 2) and whether it has neighbouring digits (item 3). Value is the one
 * reader behind the value queries and TestSub; the queries load a period's draw first, while
 * TestSub judges what the analyser already holds. Accepted values are kept as a byte map in the
 * sub-condition: SetSubValues fills it, TestSub looks a value up in it, and FormatSubText turns
 * item 1's map back into names.
 */
#include "conditions/three/Cnt3DGenre.h"
#include "conditions/three/Cnt3DGenreDlg.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include <cstdio>
#include <cstring>

namespace {

const char* const kTypes[5] = {"豹子", "组三", "顺子", "半顺", "杂六"};
const char* const kSubTypes[8] = {"真豹子", "伪豹子", "真组三", "伪组三",
                                  "真顺子", "伪顺子", "真半顺", "真杂六"};
// Byte of item 1's map that accepts type t.
const int kTypeByte[5] = {0, 1, 5, 6, 7};

} // namespace

CCnt3DGenre::CCnt3DGenre() : CCnt3DCondition(FCID, "ICnt3DGenre") {}

int CCnt3DGenre::Value(int id) {
    if (!m_analyser)
        return COND_NOT_SERVED;
    switch (id) {
    case 1:
        return m_analyser->GetAttribute(PARSE_FORM);
    case 2:
        return m_analyser->GetAttribute(PARSE_SUBFORM);
    case 3:
        return m_analyser->GetAttribute(PARSE_HASNEIGHBOURS);
    default:
        return COND_NOT_SERVED;
    }
}

int CCnt3DGenre::GetValue(ConditionItemCode code, int period) {
    // The draw has to be loaded first, because Value only reads the analyser's current attributes.
    LoadDraw(period);
    return Value(ConditionItemId(code));
}

const char* CCnt3DGenre::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    int id = ConditionItemId(code);
    int v = Value(id);
    const char* text = nullptr;
    if (id == 1 && v >= 0 && v < 5)
        text = kTypes[v];
    else if (id == 2 && v >= 0 && v < 8)
        text = kSubTypes[v];
    else if (id == 3 && (v == 0 || v == 1))
        text = v ? "连码" : "非连码";
    if (text)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text);
    return m_valueText;
}

int CCnt3DGenre::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    *table = nullptr;
    int id = ConditionItemId(code);
    // The second byte stays zero, so each key is a one-letter string: value 2 gives "C", the
    // letter the dialog prints before 顺子.
    char key[2] = {};
    if (id == 1 || id == 2) {
        int n = id == 1 ? 5 : 8;
        *table = tri::NewTable(n);
        for (int v = 0; v < n; ++v) {
            key[0] = char('A' + v);
            tri::SetRow(&(*table)[v], v, id == 1 ? kTypes[v] : kSubTypes[v], key, key[0]);
        }
        return n;
    }
    if (id == 3) {
        *table = tri::NewTable(2);
        tri::SetRow(&(*table)[0], 1, "连码", "Y", 'Y');
        tri::SetRow(&(*table)[1], 0, "非连码", "N", 'N');
        return 2;
    }
    return 0;
}

int CCnt3DGenre::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) {
    int id = ConditionItemId(code);
    if (!Served(id) || !values)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    if (id == 3)
        return KeepOrDrop(id, SetSubMap(item, values, 2, 0, TRUE) && ParseSub(item));
    // Item 1's layout: byte 0 is 豹子, 1 is 组三 with its options 2 (neighbouring digits) and 3
    // (none), 4 is 组六 as a whole, and 5 to 7 are 顺子, 半顺 and 杂六. Values 1 and 3 therefore set bytes
    // 1, 2, 3, 4 and 6. Item 2 uses the value itself as index. Values out of range are skipped.
    BYTE map[8] = {};
    for (int i = 0; i < values->GetSize(); ++i) {
        UINT v = values->GetAt(i);
        if (id == 2) {
            if (v < 8)
                map[v] = 1;
        } else if (v == 0) {
            map[0] = 1;
        } else if (v == 1) {
            map[1] = map[2] = map[3] = 1;
        } else if (v <= 4) {
            map[v + 3] = 1;
            // TestSub does not look at byte 4, but it is the dialog's 组六 box, without which the
            // boxes of bytes 5 to 7 are disabled.
            map[4] = 1;
        }
    }
    // A nonzero extra replaces the 组三 options with its last two decimal digits: 10 gives byte 2 =
    // 1 and byte 3 = 0, so only 组三 with neighbouring digits passes. Zero leaves the options as the
    // values set them.
    if (id == 1 && extra != 0) {
        map[2] = BYTE((extra % 100) / 10);
        map[3] = BYTE(extra % 10);
    }
    item->data = static_cast<BYTE*>(ZovAlloc(sizeof map));
    if (!item->data)
        return KeepOrDrop(id, 0);
    std::memcpy(item->data, map, sizeof map);
    item->dataLength = sizeof map;
    return KeepOrDrop(id, ParseSub(item));
}

void CCnt3DGenre::ValueRange(int id, int* first, int* count) const {
    *first = 0;
    *count = id == 1 ? 5 : id == 2 ? 8 : 2;
}

int CCnt3DGenre::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    int v = Value(item->id);
    switch (item->id) {
    case 1:
        // The range check must come first, since v indexes kTypeByte.
        if (v < 0 || v > 4 || !tri::ByteSet(item->data, item->dataLength, kTypeByte[v]))
            return 0;
        // 组三 has to pass twice: byte 1 admits the type, then item 3's value picks the option byte.
        if (v == 1)
            return tri::ByteSet(item->data, item->dataLength, Value(3) == 1 ? 2 : 3) ? 1 : 0;
        return 1;
    case 2:
        return tri::ByteSet(item->data, item->dataLength, v) ? 1 : 0;
    case 3:
        // The map runs opposite to the value: byte 0 accepts 连码 (v = 1) and byte 1 accepts 非连码 (v
        // = 0).
        return tri::ByteSet(item->data, item->dataLength, 1 - v) ? 1 : 0;
    default:
        return 0;
    }
}

// The text is ignored: a served item returns 0 with *extra cleared, another id returns -1.
int CCnt3DGenre::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    return Served(ConditionItemId(code)) ? 0 : -1;
}

CString* CCnt3DGenre::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CCnt3DCondition::FormatSubText(out, item);
    out->Empty();
    for (int t = 0; t < 5; ++t) {
        // Option bytes 2 and 3 and the group byte 4 are not in kTypeByte, so a 组三 limited to one
        // option still reads just "组三".
        int b = kTypeByte[t];
        if (!item->data || DWORD(b) >= item->dataLength || !item->data[b])
            continue;
        if (!out->IsEmpty())
            *out += ",";
        *out += kTypes[t];
    }
    return out;
}

int CCnt3DGenre::Edit() {
    CCnt3DGenreDlg dlg;
    return RunDialog(dlg);
}
