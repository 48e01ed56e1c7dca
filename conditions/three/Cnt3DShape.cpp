/*
 * Tests, lists and formats the values a ticket takes in a family of shape items, each picked by a
 * numeric id. Value reads them from the analyser; ids 513 to 516 also need the numbers of the draw
 * before, which DrawNumbers fetches. A sub-condition stores a byte map with one byte per possible
 * value, sized by MapSize, and TestSub looks up the byte of the current value. PrepareRun and
 * ExtractValues cache the previous draw, so it need not be fetched again for each ticket.
 */
#include "conditions/three/Cnt3DShape.h"
#include "conditions/three/Cnt3DShapeDlg.h"
#include "conditions/three/TriSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include "toolkit/condition/ConditionModule.h"
#include <cstdio>
#include <cstring>

namespace {

// Indexed by the analyser's value, so the order is fixed: value 2 shows as kShapes[2], 下降形. The
// arrays below work the same way, and in the last three the "not" form comes last.
const char* const kShapes[5] = {"平行形", "上升形", "下降形", "凸起形", "凹下形"};
const char* const kDetail[13] = {"平行形", "左升三", "上升六", "右升三", "左降三", "下降六", "右降三",
                                 "前凸六", "凸起三", "后凸六", "前凹六", "凹下三", "后凹六"};
const char* const kPairs[4] = {"AAB", "ABA", "BAA", "非组三"};
const char* const kRuns[7] = {"ABC", "ACB", "BAC", "BCA", "CAB", "CBA", "非顺子"};
const char* const kHalfRuns[4] = {"ABD", "ADB", "DAB", "非半顺"};

// These ids compare the ticket with the previous draw; the others need only the ticket itself.
bool Oblique(int id) {
    return id >= 513 && id <= 516;
}

} // namespace

CCnt3DShape::CCnt3DShape() : CCnt3DCondition(FCID, "ICnt3DShape") {}

// Bytes in an item's map, one per possible value. With n = 3, id 513 runs from 0 to 6 and takes 7
// bytes, 514 and 515 take 4, and 516 pairs two digits of 0 to 3 and takes 16. Served treats size 0
// as an unknown id, so a new id must be added here to be accepted.
int CCnt3DShape::MapSize(int id, int n) {
    switch (id) {
    case 1:
        return 5;
    case 2:
        return 13;
    // Six bytes for the values -1 to 4.
    case 3:
        return 6;
    case 257:
    case 259:
        return 4;
    case 258:
        return 7;
    case 513:
        return 2 * n + 1;
    case 514:
    case 515:
        return n + 1;
    case 516:
        return (n + 1) * (n + 1);
    default:
        return 0;
    }
}

// Indexes the table by id - 513, so it may be called only with ids for which Oblique is true.
int CCnt3DShape::NeighbourFlags(int id) {
    static const int flags[4] = {-1, 1, 16, 256};
    return flags[id - 513];
}

// Fails for a negative index, an index past the last draw or a record without numbers, and then
// leaves out untouched. It copies TriNumberCount() bytes, so out must have room for them; the
// callers here pass 8-byte buffers.
bool CCnt3DShape::DrawNumbers(int index, BYTE* out) const {
    IDrawData* data = ConditionDrawData();
    if (index < 0 || !data || index >= data->GetDrawCount(DRAW_VIEW_ANALYSIS))
        return false;
    IDrawRecord* draw = data->GetDraw(index, DRAW_VIEW_ANALYSIS);
    if (!draw || !draw->GetNumbers())
        return false;
    std::memcpy(out, draw->GetNumbers(), size_t(TriNumberCount()));
    return true;
}

// COND_NOT_SERVED means there is no analyser or the id is unknown; COND_NO_VALUE means an oblique
// item has no previous draw to compare with.
int CCnt3DShape::Value(int id, const BYTE* previous) {
    if (!m_analyser)
        return COND_NOT_SERVED;
    switch (id) {
    case 1:
        return m_analyser->GetAttribute(PARSE_SHAPE);
    case 2:
        return m_analyser->GetAttribute(PARSE_DETAILSHAPE);
    case 3:
        return m_analyser->GetAttribute(PARSE_EVENSTEP);
    case 257:
        return m_analyser->GetAttribute(PARSE_PAIRFORM);
    case 258:
        return m_analyser->GetAttribute(PARSE_RUNORDER);
    case 259:
        return m_analyser->GetAttribute(PARSE_HALFRUNFORM);
    case 513:
    case 514:
    case 515:
    case 516:
        return previous ? m_analyser->CountNeighbours(previous, NeighbourFlags(id)) : COND_NO_VALUE;
    default:
        return COND_NOT_SERVED;
    }
}

int CCnt3DShape::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    int id = ConditionItemId(code);
    if (!Oblique(id))
        return Value(id, nullptr);
    BYTE previous[8];
    // Period -1 is taken as m_drawCount and so compares with the last draw. Period 5 compares with
    // draw 4, and period 0 with none, because index -1 fails.
    bool has = DrawNumbers((period == -1 ? m_drawCount : period) - 1, previous);
    return Value(id, has ? previous : nullptr);
}

const char* CCnt3DShape::GetValueText(ConditionItemCode code, int period, int) {
    int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return m_valueText;
    int v = GetValue(code, period);
    const char* text = nullptr;
    char number[32];
    if (id == 1 && v >= 0 && v < 5)
        text = kShapes[v];
    else if (id == 2 && v >= 0 && v < 13)
        text = kDetail[v];
    else if (id == 3) {
        std::snprintf(number, sizeof number, "%d", v);
        text = v < 0 ? "非" : number;
    } else if (id == 257 && v >= 0 && v < 4)
        text = kPairs[v];
    else if (id == 258 && v >= 0 && v < 7)
        text = kRuns[v];
    else if (id == 259 && v >= 0 && v < 4)
        text = kHalfRuns[v];
    else if (Oblique(id)) {
        // Id 516 packs two digits in base n + 1. With n = 3, value 7 splits into 7 / 4 = 1 and 7 %
        // 4 = 3 and shows as "13".
        int n1 = TriNumberCount() + 1;
        if (v == COND_NO_VALUE || v < 0)
            text = "-";
        else if (id == 516)
            std::snprintf(number, sizeof number, "%d%d", v / n1, v % n1), text = number;
        else
            std::snprintf(number, sizeof number, "%d", v), text = number;
    }
    // The text may sit in the local number buffer, so it is copied into the member before
    // returning. The next call writes over it.
    if (text)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", text);
    return m_valueText;
}

// Allocates *table, to be released with FreeValueTable, and returns its row count. An unknown id
// leaves *table null and returns 0.
int CCnt3DShape::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    *table = nullptr;
    int id = ConditionItemId(code);
    const int n = TriNumberCount();
    char key[2] = {};
    char name[32];
    auto letters = [&](const char* const* names, int count) {
        *table = tri::NewTable(count);
        for (int v = 0; v < count; ++v) {
            // Keys run from A, up to M for the 13 detailed shapes.
            key[0] = char('A' + v);
            tri::SetRow(&(*table)[v], v, names[v], key, key[0]);
        }
        return count;
    };
    // "Not" row first, then the forms 0.. with "%s型" names.
    auto forms = [&](const char* const* names, int count, const char* none) {
        *table = tri::NewTable(count + 1);
        // Listed first, but its value is count, the last byte of the map: for kPairs row 0 has
        // value 3, and rows 1 to 3 have values 0 to 2.
        tri::SetRow(&(*table)[0], count, none, "N", 'N');
        for (int v = 0; v < count; ++v) {
            key[0] = char('A' + v);
            std::snprintf(name, sizeof name, "%s型", names[v]);
            tri::SetRow(&(*table)[v + 1], v, name, key, key[0]);
        }
        return count + 1;
    };
    switch (id) {
    case 1:
        return letters(kShapes, 5);
    case 2:
        return letters(kDetail, 13);
    case 3:
        *table = tri::NewTable(6);
        // Value -1 takes row 0, so a row's index is its value plus one, as in the format 2 map.
        tri::SetRow(&(*table)[0], -1, "非等差", "N", 'N');
        for (int v = 0; v <= 4; ++v) {
            std::snprintf(name, sizeof name, "%d", v);
            tri::SetRow(&(*table)[v + 1], v, name, name, name[0]);
        }
        return 6;
    case 257:
        return forms(kPairs, 3, "非组三");
    case 258:
        return forms(kRuns, 6, "非顺子");
    case 259:
        return forms(kHalfRuns, 3, "非半顺");
    case 513:
        return tri::NumberRows(2 * n, table);
    case 514:
    case 515:
        return tri::NumberRows(n, table);
    case 516: {
        int count = (n + 1) * (n + 1);
        *table = tri::NewTable(count);
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                std::snprintf(name, sizeof name, "%d%d", i, j);
                // Row index and value are the same packed number: i = 2 and j = 1 with n = 3 give
                // 2 * 4 + 1 = 9, named "21".
                ValueItem* row = &(*table)[i * (n + 1) + j];
                tri::SetRow(row, i * (n + 1) + j, name, name, name[0]);
                // Puts both digits into the row's key; name[0] above carries only the first.
                std::memcpy(row->key, name, 2);
            }
        return count;
    }
    default:
        return 0;
    }
}

// The lists are fixed for three numbers per draw, which gives 2 * 3 + 1 = 7 names for id 513. Id
// 516 lists the digits of its pairs, not the pairs.
const char* CCnt3DShape::GetValueNames(ConditionItemCode code) {
    int id = ConditionItemId(code);
    if (id == 513)
        return "0,1,2,3,4,5,6";
    return id >= 514 && id <= 516 ? "0,1,2,3" : nullptr;
}

int CCnt3DShape::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int id = ConditionItemId(code);
    if (!Served(id) || !values)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    // Format 2 marks a map with a byte for the "not" value; TestSub depends on it to read id 3.
    if (id == 3 || (id >= 257 && id <= 259))
        item->format = 2;
    // Id 3 passes an offset of 1 because its values start at -1: value -1 belongs to byte 0 and 4
    // to byte 5, the index TestSub uses.
    int made = SetSubMap(item, values, MapSize(id, TriNumberCount()), id == 3 ? 1 : 0, FALSE);
    return KeepOrDrop(id, made && ParseSub(item));
}

// Fetches the previous draw once for a whole run; TestSub relies on this copy while m_runPrepared
// is set.
void CCnt3DShape::PrepareRun() {
    m_hasPrevious = DrawNumbers(m_drawCount - 1, m_previous);
}

int CCnt3DShape::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    const int id = item->id;
    if (Oblique(id)) {
        BYTE own[8];
        const BYTE* previous = nullptr;
        // Outside a prepared run the cached copy may belong to another draw, so the numbers are
        // read again into a local buffer.
        if (m_runPrepared)
            previous = m_hasPrevious ? m_previous : nullptr;
        else if (DrawNumbers(m_drawCount - 1, own))
            previous = own;
        // With no previous draw an oblique item matches nothing.
        if (!previous)
            return 0;
        return tri::ByteSet(item->data, item->dataLength, Value(id, previous)) ? 1 : 0;
    }
    int v = Value(id, nullptr);
    if (id == 3) {
        // Format 2 has the "not" byte in front, so difference 2 is looked up at byte 3. Any other
        // format has bytes for the differences alone: 2 is at byte 2, and -1 never matches.
        if (item->format == 2)
            return tri::ByteSet(item->data, item->dataLength, v + 1) ? 1 : 0;
        return v != -1 && tri::ByteSet(item->data, item->dataLength, v) ? 1 : 0;
    }
    return Served(id) && tri::ByteSet(item->data, item->dataLength, v) ? 1 : 0;
}

// The text is not read. A known id gives 0, an unknown one -1, and no extra data is handed out.
int CCnt3DShape::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    return Served(ConditionItemId(code)) ? 0 : -1;
}

CString* CCnt3DShape::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id < 257 || item->id > 259)
        return CCnt3DCondition::FormatSubText(out, item);
    out->Empty();
    ValueItem* table = nullptr;
    int rows = GetValueTable(ItemCode(item->id), &table);
    // The table lists the "not" value first while the map holds it last.
    for (int k = 0; k < rows && item->data; ++k) {
        // With four rows, k = 0 reads byte 3 and k = 1 to 3 read bytes 0 to 2.
        DWORD b = k == 0 ? DWORD(rows - 1) : DWORD(k - 1);
        if (b >= item->dataLength || !item->data[b])
            continue;
        if (!out->IsEmpty())
            *out += ",";
        *out += table[k].name;
    }
    // Also reached when the item has no data, so the table is freed in that case too.
    FreeValueTable(&table);
    return out;
}

// Only id 3 starts below zero; first and count together must span the same values as the map.
void CCnt3DShape::ValueRange(int id, int* first, int* count) const {
    *first = id == 3 ? -1 : 0;
    *count = MapSize(id, TriNumberCount());
}

int CCnt3DShape::ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values,
                               int fix, int single) {
    // The oblique items are measured against the latest draw.
    m_hasPrevious = DrawNumbers(m_drawCount - 1, m_previous);
    return CCnt3DCondition::ExtractValues(code, flags, count, values, fix, single);
}

// Depends on ExtractValues having filled m_previous. The buffer can be passed for the other ids
// too, since Value ignores it for them.
int CCnt3DShape::ExtractedValue(int id) {
    if (Oblique(id) && !m_hasPrevious)
        return kStopExtraction;
    return Value(id, m_previous);
}

int CCnt3DShape::Edit() {
    CCnt3DShapeDlg dlg;
    return RunDialog(dlg);
}
