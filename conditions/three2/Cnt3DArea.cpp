/*
 * Tests a three-digit ticket against zones of the digits 0-9, either the analyser's splits into 2
 * to 5 zones or zones stored in list items. Classify turns a sub id into a kind and a zone count,
 * the value, table and test methods branch on that, and Quantity fetches the number for the split
 * kinds. List items take another path: BuildItems loads their blobs once and works out a 1000-bit
 * set per item, so TestSub just looks up a bit by m_instance. The item vectors and the pass
 * vectors run in parallel and must be filled and cleared together.
 */
#include "conditions/three2/Cnt3DArea.h"
#include "conditions/three2/Cnt3DAreaDlg.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kLetters[] = "ABCDE";

// Rows of every count tuple of width figures adding up to total, first figure from total down.
void CountTuples(int width, int total, std::string prefix, std::vector<std::string>* out) {
    // The last figure takes the whole remainder, which makes each tuple add up to total. Width 2
    // and total 3 give 30, 21, 12, 03. A figure is one character, so total has to stay within 0-9.
    if (width == 1) {
        out->push_back(prefix + char('0' + total));
        return;
    }
    for (int a = total; a >= 0; --a)
        CountTuples(width - 1, total - a, prefix + char('0' + a), out);
}

} // namespace

CCnt3DArea::CCnt3DArea() : CCnt3D2Condition(FCID, "ICnt3DArea") {}

CCnt3DArea::~CCnt3DArea() {
    CCnt3DArea::FreeItems();
}

int CCnt3DArea::Edit() {
    CCnt3DAreaDlg dlg;
    return RunDialog(dlg);
}

CCnt3DArea::Item CCnt3DArea::Classify(int id) {
    Item item;
    // The two list ids are settled first: 1025 / 256 + 2 is 6 and 1281 / 256 + 2 is 7, so the
    // range check below would turn them into NONE. Their k stays 0, which makes
    // CCnt3DAreaDlg::Route refuse them.
    if (id == GROUP_ID || id == COMBINATION_ID) {
        item.kind = id == GROUP_ID ? ZONE_GROUP : ZONE_COMBINATION;
        return item;
    }
    // Id 263 splits into k = 3 and n = 7; taking off the 3 zone counts leaves 4, the GROUP slot.
    // Each later test works on an n already reduced by the slots before it, so the order of the
    // checks is part of the numbering.
    const int k = id / 256 + 2;
    int n = id % 256;
    if (k > 5 || n < 1)
        return item;
    item.k = k;
    if (n <= k) {
        item.kind = COUNT;
        item.zone = n;
        return item;
    }
    n -= k;
    if (n == 1 || n == 2) {
        item.kind = VALUE_ZONE;
        item.code = n == 1 ? PARSE_SUMTAIL : PARSE_SPAN;
        return item;
    }
    if (n == 3) {
        item.kind = DIRECT;
        return item;
    }
    if (k > 2 && n == 4) {
        item.kind = GROUP;
        return item;
    }
    // Two zones have no GROUP slot, so the position values start one place earlier: id 6 gives 6 -
    // 2 = 4, then 4 - 3 = 1, which is PARSE_POS1.
    n -= k > 2 ? 4 : 3;
    if (n >= 1 && n <= 3) {
        item.kind = VALUE_ZONE;
        item.code = AttributeCode(PARSE_POS1 + unsigned(n - 1));
        return item;
    }
    if (k == 3 && n == 4)
        item.kind = SHAPE;
    return item;
}

// Bit t is set when the number of distinct zones hit by ticket t has its flag in counts. With zone
// 0 holding 5 and zone 1 holding 7, ticket 577 marks two zones and passes if counts[2] is 1. A
// digit in no zone marks nothing.
std::bitset<1000> CCnt3DArea::GroupPasses(const AreaBlob& item) {
    std::bitset<1000> passes;
    const int zones = std::clamp(int(item.zoneCount), 0, 10);
    int zoneOf[10];
    for (int d = 0; d < 10; ++d) {
        zoneOf[d] = -1;
        // The search stops at the first zone holding the digit, so a digit listed in two zones
        // belongs to the lower one.
        for (int z = 0; z < zones && zoneOf[d] < 0; ++z)
            if (item.zones[z][d])
                zoneOf[d] = z;
    }
    for (int t = 0; t < 1000; ++t) {
        bool marked[10] = {};
        for (int d : {t / 100, t / 10 % 10, t % 10})
            if (zoneOf[d] >= 0)
                marked[zoneOf[d]] = true;
        int m = int(std::count(marked, marked + 10, true));
        passes[size_t(t)] = m <= 9 && item.counts[m] == 1;
    }
    return passes;
}

std::bitset<1000> CCnt3DArea::CombinationPasses(const AreaBlob& item) {
    // The sorted digit triples some pattern can choose, then every ticket sorting to one of them.
    std::bitset<1000> sortedOk;
    std::vector<int> digits[3];
    for (int z = 0; z < 3; ++z)
        for (int d = 0; d < 10; ++d)
            if (item.zones[z][d])
                digits[z].push_back(d);
    const int once = item.countOnce ? 1 : 0;
    const int patterns = std::clamp(int(item.patternCount), 0, 9);
    for (int pi = 0; pi < patterns; ++pi) {
        const int p = item.patterns[pi];
        // Figure z of a pattern tells how many digits come from zone z: 210 means two from zone 0
        // and one from zone 1.
        const int f[3] = {p / 100 % 10, p / 10 % 10, p % 10};
        const std::vector<int>*L1, *L2, *L3;
        static const std::vector<int> none;
        int mode;
        auto first = [&](int figure) -> const std::vector<int>* {
            for (int z = 0; z < 3; ++z)
                if (f[z] == figure)
                    return &digits[z];
            return nullptr;
        };
        // A pattern with neither a 3 nor a 2, such as 111, draws one digit from each zone. mode
        // tells the loops how the lists coincide: 2 when all three are the same, 1 when the first
        // two are, 0 when each zone has its own.
        if (const std::vector<int>* three = first(3)) {
            L1 = L2 = L3 = three;
            mode = 2;
        } else if (const std::vector<int>* two = first(2)) {
            const std::vector<int>* one = first(1);
            L1 = L2 = two;
            L3 = one ? one : &none;
            mode = 1;
        } else {
            L1 = &digits[0];
            L2 = &digits[1];
            L3 = &digits[2];
            mode = 0;
        }
        // Where two lists are the same, the inner index starts at the outer one, so a pair is not
        // taken twice, or one further with countOnce, so no digit is picked twice from a zone.
        // Zone 0 = {1, 2}, zone 1 = {5} and pattern 210 give 115, 125 and 225, or 125 alone with
        // countOnce.
        for (size_t i = 0; i < L1->size(); ++i)
            for (size_t j = mode >= 1 ? i + size_t(once) : 0; j < L2->size(); ++j)
                for (size_t k = mode >= 2 ? j + size_t(once) : 0; k < L3->size(); ++k) {
                    int s[3] = {(*L1)[i], (*L2)[j], (*L3)[k]};
                    std::sort(s, s + 3);
                    sortedOk[size_t(s[0] * 100 + s[1] * 10 + s[2])] = true;
                }
    }
    std::bitset<1000> passes;
    for (int t = 0; t < 1000; ++t) {
        int s[3] = {t / 100, t / 10 % 10, t % 10};
        std::sort(s, s + 3);
        passes[size_t(t)] = sortedOk[size_t(s[0] * 100 + s[1] * 10 + s[2])];
    }
    return passes;
}

void CCnt3DArea::BuildItems() {
    // Starting from empty vectors keeps an item's index equal to its place in this run; leftovers
    // from an earlier run would shift it.
    FreeItems();
    for (const Prepared& p : m_prepared) {
        if (p.item->id != GROUP_ID && p.item->id != COMBINATION_ID)
            continue;
        auto* data = new CAreaSubData;
        // An item whose blob is short keeps its place as an empty item, so indexes stay aligned.
        if (p.item->data)
            data->Load(p.item->data, p.item->format, p.item->dataLength);
        if (p.item->id == GROUP_ID) {
            m_groupItems.push_back(data);
            m_groupPasses.push_back(GroupPasses(data->m));
        } else {
            m_combinationItems.push_back(data);
            m_combinationPasses.push_back(CombinationPasses(data->m));
        }
    }
}

void CCnt3DArea::FreeItems() {
    // The objects made in BuildItems are released through Destroy and their pointers dropped, so a
    // second call, such as the destructor's after a run, finds nothing left to release.
    for (auto* items : {&m_groupItems, &m_combinationItems}) {
        for (size_t i = items->size(); i-- > 0;)
            (*items)[i]->Destroy(TRUE);
        items->clear();
    }
    m_groupPasses.clear();
    m_combinationPasses.clear();
    CCnt3D2Condition::FreeItems();
}

// Reads a split kind's value for the number the analyser holds now. m_analyser is used directly,
// so a caller must test it first, as the three present ones do.
int CCnt3DArea::Quantity(const Item& item) {
    switch (item.kind) {
    case COUNT:
        return m_analyser->CountGroupMatches(item.zone, item.k);
    case VALUE_ZONE:
        return m_analyser->GetDigitGroup(item.k, item.code);
    case DIRECT:
        return m_analyser->GetGroupPattern(item.k, 1);
    case GROUP:
        return m_analyser->GetGroupPattern(item.k, 0);
    case SHAPE:
        return m_analyser->GetGroupShape();
    default:
        return COND_NOT_SERVED;
    }
}

int CCnt3DArea::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    const Item what = Classify(item->id);
    if (what.kind == ZONE_GROUP || what.kind == ZONE_COMBINATION) {
        const auto& passes = what.kind == ZONE_GROUP ? m_groupPasses : m_combinationPasses;
        if (m_instance < 0 || size_t(m_instance) >= passes.size())
            return 0;
        const BYTE* d = m_analyser->GetNumbers();
        int t = d[0] * 100 + d[1] * 10 + d[2];
        return t >= 0 && t < 1000 && passes[size_t(m_instance)][size_t(t)] ? 1 : 0;
    }
    const int v = Quantity(what);
    switch (what.kind) {
    case COUNT:
        // COUNT reads the flags parsed from typed text, indexed by the count itself, while the
        // zone and shape kinds below read the stored map, where byte 0 belongs to value 1.
        return tri::ByteSet(item->extra, item->extraLength, v) ? 1 : 0;
    case VALUE_ZONE:
    case SHAPE:
        return v >= 1 && tri::ByteSet(item->data, item->dataLength, v - 1) ? 1 : 0;
    case DIRECT:
    case GROUP:
        return tri::ListHas(item->extra, item->extraLength, 4, v) ? 1 : 0;
    default:
        return 0;
    }
}

int CCnt3DArea::GetValue(ConditionItemCode code, int period) {
    const Item what = Classify(ConditionItemId(code));
    LoadDraw(period);
    if (what.kind == NONE || what.kind == ZONE_GROUP || what.kind == ZONE_COMBINATION || !m_analyser)
        return COND_NOT_SERVED;
    return Quantity(what);
}

const char* CCnt3DArea::GetValueText(ConditionItemCode code, int period, int) {
    const Item what = Classify(ConditionItemId(code));
    LoadDraw(period);
    // The buffer is a member reused by each call, so a returned text lasts until the next one.
    // Clearing it here gives refused ids an empty text.
    m_valueText[0] = 0;
    if (what.kind == NONE || what.kind == ZONE_GROUP || what.kind == ZONE_COMBINATION || !m_analyser)
        return m_valueText;
    const int v = Quantity(what);
    switch (what.kind) {
    case DIRECT:
        std::snprintf(m_valueText, sizeof m_valueText, "%03d", v);
        break;
    case GROUP:
        std::snprintf(m_valueText, sizeof m_valueText, "%0*d", what.k, v);
        break;
    case SHAPE:
        std::snprintf(m_valueText, sizeof m_valueText, "%c", char('D' - v));
        break;
    default:
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
        break;
    }
    return m_valueText;
}

int CCnt3DArea::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const Item what = Classify(ConditionItemId(code));
    if (!table)
        return 0;
    const int n = Tri2NumberCount();
    std::vector<std::pair<int, std::string>> rows; // value, name
    // Runs parallel to rows: a case must add one key per row, and not an empty one, because its
    // first character is read when the table is written.
    std::vector<std::string> keys;
    switch (what.kind) {
    case COUNT:
        for (int j = 0; j <= n; ++j) {
            rows.push_back({j, std::to_string(j)});
            keys.push_back(std::to_string(j));
        }
        break;
    case VALUE_ZONE:
        for (int z = 1; z <= what.k; ++z) {
            rows.push_back({z, std::string(1, kLetters[z - 1])});
            keys.push_back(rows.back().second);
        }
        break;
    case DIRECT:
        if (what.k == 2) {
            const int order[8] = {111, 112, 121, 211, 122, 212, 221, 222};
            for (int i = 0; i < 8; ++i) {
                std::string name;
                for (int f : {order[i] / 100, order[i] / 10 % 10, order[i] % 10})
                    name += kLetters[f - 1];
                rows.push_back({order[i], name});
                keys.push_back(std::to_string(i));
            }
        } else {
            int index = 0;
            for (int a = 1; a <= what.k; ++a)
                for (int b = 1; b <= what.k; ++b)
                    for (int c = 1; c <= what.k; ++c, ++index) {
                        rows.push_back({a * 100 + b * 10 + c,
                                        std::string{kLetters[a - 1], kLetters[b - 1], kLetters[c - 1]}});
                        keys.push_back(index < 26 ? std::string(1, char('A' + index)) : "#");
                    }
        }
        break;
    case GROUP:
        if (what.k == 3)
            return tri::TripleRows(3, true, table);
        {
            std::vector<std::string> tuples;
            // GROUP exists for 3 to 5 zones, so 4 and 5 arrive here. Four zones give 20 rows from
            // 3000 down to 0003; stoi drops the leading zeros from the value, and the name keeps
            // them.
            CountTuples(what.k, 3, "", &tuples);
            for (const std::string& t : tuples) {
                rows.push_back({std::stoi(t), t});
                keys.push_back("0");
            }
        }
        break;
    case SHAPE:
        for (int s = 3; s >= 1; --s) {
            rows.push_back({s, std::string(1, char('D' - s))});
            keys.push_back(rows.back().second);
        }
        break;
    default:
        return 0;
    }
    ValueItem* out = tri::NewTable(int(rows.size()));
    if (!out)
        return 0;
    for (size_t i = 0; i < rows.size(); ++i)
        tri::SetRow(&out[i], rows[i].first, rows[i].second.c_str(), keys[i].c_str(), keys[i][0]);
    *table = out;
    return int(rows.size());
}

const char* CCnt3DArea::GetValueNames(ConditionItemCode code) {
    // These ids must follow Classify's numbering: 5, 262, 519 and 776 are DIRECT items, 263, 520
    // and 777 GROUP items and 267 is the SHAPE item.
    switch (ConditionItemId(code)) {
    case 5:
        return "A,B";
    case 262:
    case 267:
        return "A,B,C";
    case 519:
        return "A,B,C,D";
    case 776:
        return "A,B,C,D,E";
    case 263:
    case 520:
    case 777:
        return "0,1,2,3";
    default:
        return nullptr;
    }
}

int CCnt3DArea::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    const Item what = Classify(id);
    if (what.kind == NONE || what.kind == ZONE_GROUP || what.kind == ZONE_COMBINATION)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int made;
    switch (what.kind) {
    case COUNT:
        made = SetSubList(item, values, 0);
        break;
    case DIRECT:
        made = SetSubList(item, values, Tri2NumberCount());
        break;
    case GROUP:
        made = SetSubList(item, values, what.k);
        break;
    default:
        made = SetSubMap(item, values, what.kind == SHAPE ? 3 : what.k, -1, FALSE);
        break;
    }
    // The sub-condition was added before its values were known to be usable, so the outcome goes
    // to KeepOrDrop. ParseSub works on what the case above stored and is skipped if that failed.
    return KeepOrDrop(id, made && ParseSub(item));
}

int CCnt3DArea::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const Item what = Classify(ConditionItemId(code));
    *extra = nullptr;
    static const char* const kAlphabets[6] = {"", "", "12", "123", "1234", "12345"};
    switch (what.kind) {
    case COUNT:
        return ParseFlags(text, 0, 3, extra, error);
    case DIRECT:
        return ParseList(tri::ARRANGEMENT, 3, kAlphabets[what.k], text, extra, error);
    case GROUP:
        return ParseList(tri::COUNT_ARRANGEMENT, what.k, "0123", text, extra, error);
    case VALUE_ZONE:
    case SHAPE:
    case ZONE_GROUP:
    case ZONE_COMBINATION:
        // 0 marks a known item that takes no typed text, -1 an unknown id.
        return 0;
    default:
        return -1;
    }
}

CString* CCnt3DArea::FormatSubText(CString* out, const SubCondition* item) {
    if (!item)
        return CCnt3D2Condition::FormatSubText(out, item);
    if (item->id == GROUP_ID || item->id == COMBINATION_ID) {
        out->Empty();
        CAreaSubData blob;
        if (!item->data || !blob.Load(item->data, item->format, item->dataLength))
            return out;
        *out = CString(blob.m.text, int(strnlen(blob.m.text, sizeof blob.m.text)));
        if (item->id == COMBINATION_ID) {
            *out += " (重复数字算";
            *out += blob.m.countOnce ? "1" : "多";
            *out += "个)";
        }
        return out;
    }
    if (item->id == 267) {
        out->Empty();
        static const char* const kShapes[3] = {"C", "B", "A"};
        // Byte i belongs to shape value i + 1, so byte 0 is C, in line with the 'D' - v of
        // GetValueText. The loop also ends at the stored length if that is below 3.
        for (DWORD i = 0; item->data && i < 3 && i < item->dataLength; ++i)
            if (item->data[i]) {
                if (!out->IsEmpty())
                    *out += ",";
                *out += kShapes[i];
            }
        return out;
    }
    return CCnt3D2Condition::FormatSubText(out, item);
}
