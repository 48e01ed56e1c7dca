/*
 * Tests a three-digit number against stored items of two families, and builds, formats and edits
 * those items. List items carry a record whose map is indexed by a digit, a pair or the whole
 * number, with further fields at offsets that depend on the format. Map items look up an attribute
 * from the analyser in a small set of chosen outcomes. Reading a period's value loads that draw
 * into the analyser first, while testing an item takes the number already there or the digits of a
 * prepared run.
 */
#include "conditions/three/Cnt3DGall.h"
#include "conditions/three/Cnt3DGallDlg.h"
#include "conditions/three/SetRecords.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include <cstdio>
#include <cstring>

namespace {

const char* const kBankers4[4] = {"（0）合胆同跨胆同", "（1）合胆同跨胆不同", "（2）合胆不同跨胆同",
                                  "（3）合胆不同跨胆不同"};
const char* const kBankers6[6] = {"（0）合胆同跨胆同合跨同",     "（1）合胆同跨胆同合跨不同",
                                  "（2）合胆同跨胆不同合跨不同", "（3）合胆不同跨胆同合跨不同",
                                  "（4）合胆不同跨胆不同合跨同", "（5）合胆不同跨胆不同合跨不同"};

// The id must satisfy IsMapKind, since it indexes the table directly: 0x401 gives entry 0 and
// 0x405 entry 4.
AttributeCode BankerCode(int id) {
    static const AttributeCode codes[5] = {PARSE_SUMTAILBANKER, PARSE_SPANBANKER, PARSE_SPANISSUMTAIL,
                                           PARSE_BANKERS, PARSE_BANKERS3};
    return codes[id - 0x401];
}

// Layout offsets of the fields the test reads, by format (1 the older layout).
struct Layout {
    // The map starts at offset 0 in both layouts, so only the fields behind it need an offset.
    DWORD size, positions, counts, once;
};
const Layout kCurrent{5107, 5096, 5099, 5106};
const Layout kLegacy{1280, 1256, 1259, 1276};

} // namespace

CCnt3DGall::CCnt3DGall() : CCnt3DCondition(FCID, "ICnt3DGall") {}

int CCnt3DGall::Value(int id) {
    if (!m_analyser || !IsMapKind(id))
        return COND_NOT_SERVED;
    int a = m_analyser->GetAttribute(BankerCode(id));
    // For 0x401-0x403 an attribute of -1 means "different" and any other value "same"; the two
    // larger kinds return the attribute as it is.
    if (id <= 0x403)
        return a != -1 ? 1 : 0;
    return a;
}

int CCnt3DGall::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    return Value(ConditionItemId(code));
}

const char* CCnt3DGall::GetValueText(ConditionItemCode code, int period, int) {
    LoadDraw(period);
    int id = ConditionItemId(code);
    if (!IsMapKind(id) || !m_analyser)
        return m_valueText;
    int a = m_analyser->GetAttribute(BankerCode(id));
    // When the two agree, the text is the attribute itself, not the word 相同.
    if (id <= 0x403 && a == -1)
        std::snprintf(m_valueText, sizeof m_valueText, "不同");
    else
        std::snprintf(m_valueText, sizeof m_valueText, "%d", a);
    return m_valueText;
}

int CCnt3DGall::GetValueTable(ConditionItemCode code, ValueItem** table) {
    if (!table)
        return 0;
    *table = nullptr;
    int id = ConditionItemId(code);
    if (!IsMapKind(id))
        return 0;
    if (id <= 0x403) {
        *table = tri::NewTable(2);
        // Row 0 carries value 1 and row 1 value 0, so row order and value order are opposite here.
        tri::SetRow(&(*table)[0], 1, "（A）相同", "A", 'A');
        tri::SetRow(&(*table)[1], 0, "（B）不同", "B", 'B');
        return 2;
    }
    const int n = id == 0x404 ? 4 : 6;
    *table = tri::NewTable(n);
    for (int v = 0; v < n; ++v) {
        char digit[2] = {char('0' + v), 0};
        tri::SetRow(&(*table)[v], v, n == 4 ? kBankers4[v] : kBankers6[v], digit, digit[0]);
    }
    return n;
}

void CCnt3DGall::ValueRange(int id, int* first, int* count) const {
    *first = 0;
    *count = !IsMapKind(id) ? 0 : id <= 0x403 ? 2 : id == 0x404 ? 4 : 6;
}

int CCnt3DGall::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    const int id = item->id;
    if (IsMapKind(id)) {
        int a = m_analyser->GetAttribute(BankerCode(id));
        // The item's map follows the row order of GetValueTable, not the values: an attribute of 7
        // reads byte 0 and -1 reads byte 1, although Value returns 1 and 0 for them.
        int index = id <= 0x403 ? (a != -1 ? 0 : 1) : a;
        return tri::ByteSet(item->data, item->dataLength, index) ? 1 : 0;
    }
    if (!IsListKind(id) || !item->data)
        return 0;
    const Layout& l = item->format == 1 ? kLegacy : kCurrent;
    // This check keeps the reads below inside the data: the last offset used is 5106 of 5107
    // bytes, or 1276 of 1280 in the older layout.
    if (item->dataLength < l.size)
        return 0;
    const BYTE* map = item->data;
    const BYTE* positions = item->data + l.positions;
    const BYTE* counts = item->data + l.counts;
    const BYTE* n = m_runPrepared && m_numbers ? m_numbers : m_analyser->GetNumbers();
    // Digits above 9 would push the map indexes past 999 for numbers and 99 for pairs.
    if (n[0] > 9 || n[1] > 9 || n[2] > 9)
        return 0;
    const int number = n[0] * 100 + n[1] * 10 + n[2];
    switch (id) {
    // The map byte is a count here, not a flag: for 123, map[123] = 2 passes when counts[2] is
    // set.
    case 0x001: {
        // Counts above 3 have no accepted-count byte: never accepted.
        int c = map[number];
        return c <= 3 && counts[c] ? 1 : 0;
    }
    case 0x101:
        for (int p = 0; p < 3; ++p)
            if (positions[p] && map[n[p]])
                return 1;
        return 0;
    case 0x201: {
        // Works on a copy because counting once clears pairs as they are used. With 35 chosen, all
        // positions on and the number 355, the pairs are 35, 55 and 35: the count is 2, or 1 when
        // once is set.
        BYTE seen[100];
        std::memcpy(seen, map, sizeof seen);
        const int pairs[3][2] = {{n[0], n[1]}, {n[1], n[2]}, {n[0], n[2]}};
        const bool once = item->data[l.once] == 1;
        int count = 0;
        for (int k = 0; k < 3; ++k) {
            if (!positions[k])
                continue;
            int v1 = pairs[k][0] * 10 + pairs[k][1], v2 = pairs[k][1] * 10 + pairs[k][0];
            if (seen[v1] || seen[v2])
                ++count;
            if (once)
                seen[v1] = seen[v2] = 0;
        }
        // The count is 0-3, so a number without a hit still passes if counts[0] is set.
        return counts[count] ? 1 : 0;
    }
    case 0x301:
        return map[number] == 1 ? 1 : 0;
    case 0x501: {
        // Order matters here, unlike 0x201: 123 gives 12, 23 and 13, and a chosen 21 does not
        // match.
        const int values[3] = {n[0] * 10 + n[1], n[1] * 10 + n[2], n[0] * 10 + n[2]};
        for (int k = 0; k < 3; ++k)
            if (positions[k] && map[values[k]])
                return 1;
        return 0;
    }
    default:
        return 0;
    }
}

int CCnt3DGall::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t option) {
    const int id = ConditionItemId(code);
    // Only 0x301 may come without values, because its input is the text in option.
    if (!Served(id) || id == 0x001 || (id != 0x301 && !values))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    if (IsMapKind(id)) {
        int made = id <= 0x403 ? SetSubMap(item, values, 2, 0, TRUE)
                               : SetSubMap(item, values, id == 0x404 ? 4 : 6, 0, FALSE);
        return KeepOrDrop(id, made && ParseSub(item));
    }
    auto* d = new CGallSubData;
    CGallSubData::Record& r = d->r;
    r.enabled = 1;
    r.keep = BYTE(k);
    CString text;
    // Each decimal digit of the option switches one position: 101 selects hundreds and units.
    auto decimalPositions = [&](intptr_t o) {
        r.positions[0] = (o / 100) % 10 ? 1 : 0;
        r.positions[1] = (o / 10) % 10 ? 1 : 0;
        r.positions[2] = o % 10 ? 1 : 0;
    };
    auto pairValues = [&]() {
        for (int i = 0; i < values->GetSize(); ++i) {
            UINT v = values->GetAt(i);
            // Values of 100 and above are skipped, as they belong to no pair; 5 is written as
            // "05".
            if (v >= 100)
                continue;
            r.map[v] = 1;
            text.AppendFormat("%02u ", v);
        }
        text.TrimRight();
    };
    switch (id) {
    case 0x101:
        decimalPositions(option);
        for (int i = 0; i < values->GetSize(); ++i) {
            UINT v = values->GetAt(i);
            if (v < 10) {
                r.map[v] = 1;
                text.AppendFormat("%u", v);
            }
        }
        break;
    case 0x201:
        // The option is packed: bits 24-26 are positions, 16-19 accepted counts, and the byte at
        // bit 8 the once flag. 0x07060100 means all positions, counts 1 or 2, repeats counted
        // once.
        for (int p = 0; p < 3; ++p)
            r.positions[p] = (option >> (24 + p)) & 1 ? 1 : 0;
        for (int c = 0; c < 4; ++c)
            r.counts[c] = (option >> (16 + c)) & 1 ? 1 : 0;
        r.once = ((option >> 8) & 0xFF) == 1 ? 1 : 0;
        pairValues();
        break;
    case 0x501:
        decimalPositions(option);
        pairValues();
        break;
    default: { // 0x301: the option is the pattern text
        const char* typed = reinterpret_cast<const char*>(option);
        text = typed ? CString(typed).Left(4095) : CString();
        char group[3];
        int have = 0;
        // Other characters are skipped and an incomplete last group is ignored, so "12 3" reads as
        // 123. "1*3" marks the ten numbers 103, 113 to 193.
        for (const char* c = typed; c && *c; ++c) {
            if (!(*c >= '0' && *c <= '9') && *c != '*')
                continue;
            group[have++] = *c;
            if (have < 3)
                continue;
            have = 0;
            for (int n = 0; n < 1000; ++n) {
                const char digits[3] = {char('0' + n / 100), char('0' + n / 10 % 10), char('0' + n % 10)};
                if ((group[0] == '*' || group[0] == digits[0]) &&
                    (group[1] == '*' || group[1] == digits[1]) && (group[2] == '*' || group[2] == digits[2]))
                    r.map[n] = 1;
            }
        }
        break;
    }
    }
    // Long text is cut to the record's buffer; the map is already filled and loses nothing.
    std::snprintf(r.text, sizeof r.text, "%s", text.GetString());
    item->format = 2;
    // Store must run before Destroy. A length of 0 skips ParseSub and reaches KeepOrDrop as a
    // failure.
    item->dataLength = DWORD(d->Store(&item->data));
    d->Destroy(TRUE);
    return KeepOrDrop(id, item->dataLength && ParseSub(item));
}

// The text is not parsed: the result only tells whether the id is served, 0 or -1.
int CCnt3DGall::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    return Served(ConditionItemId(code)) ? 0 : -1;
}

bool CCnt3DGall::ReadRecord(const SubCondition* item, CGallSubData* out) {
    return item && item->data && out->Load(item->data, item->format, item->dataLength) > 0;
}

CString CCnt3DGall::PositionText(int id, const BYTE positions[3], bool withUnit) {
    static const char* const kDigits[3] = {"百", "十", "个"};
    static const char* const kPairs[3] = {"百十", "十个", "百个"};
    CString text;
    for (int p = 0; p < 3; ++p)
        if (positions[p]) {
            text += id == 0x101 ? kDigits[p] : kPairs[p];
            if (withUnit)
                text += "位";
            text += "|";
        }
    text.TrimRight("|");
    return text;
}

CString* CCnt3DGall::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || !IsListKind(item->id))
        return CCnt3DCondition::FormatSubText(out, item);
    out->Empty();
    CGallSubData d;
    if (!ReadRecord(item, &d))
        return out;
    const CGallSubData::Record& r = d.r;
    *out = r.text;
    if (item->id == 0x101 || item->id == 0x201 || item->id == 0x501)
        *out += "(" + PositionText(item->id, r.positions, true) + ")";
    if (item->id == 0x201) {
        *out += r.once == 1 ? "(重复数字算1个)" : "(重复数字算多个)";
        *out += "(出现个数：";
        // Accepted counts are joined without a separator, so "12" means 1 or 2.
        for (int c = 0; c < 4; ++c)
            if (r.counts[c])
                out->AppendFormat("%d", c);
        *out += ")";
    }
    return out;
}

int CCnt3DGall::Edit() {
    CCnt3DGallDlg dlg;
    return RunDialog(dlg);
}
