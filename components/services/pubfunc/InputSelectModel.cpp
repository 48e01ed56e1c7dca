/*
 * Builds the list of choices for one input kind and keeps track of which are ticked. Load reads
 * the kind from an ini section and passes it to Build, which replaces the items, groups and grid
 * size. Preselect then ticks what an existing text names, the Set methods change ticks by position
 * or group, and ResultText turns the ticks back into text. An item has a text for display, an
 * output for the result and a value for matching. Groups store values rather than positions, so
 * they fit only the items they were built from.
 */
#include "components/services/pubfunc/InputSelectModel.h"
#include <algorithm>
#include "components/services/pubfunc/Parsers.h"
#include "platform/Profile.h"

namespace zovother {
namespace {

// Both ends are included, so Range(0, 24, 2) gives 13 values. step must be positive, or the loop
// would not end.
std::vector<int> Range(int from, int to, int step = 1) {
    std::vector<int> values;
    for (int v = from; v <= to; v += step)
        values.push_back(v);
    return values;
}

std::vector<int> Without(std::vector<int> values, std::initializer_list<int> drop) {
    values.erase(std::remove_if(values.begin(), values.end(),
                                [&](int v) { return std::find(drop.begin(), drop.end(), v) != drop.end(); }),
                 values.end());
    return values;
}

// Group rules by label: parity, remainder by 3, big/small, prime/composite and the three zones.
bool Covers(const CString& label, int v) {
    const char* l = label;
    if (label == "奇") return v % 2 != 0;
    if (label == "偶") return v % 2 == 0;
    // Big and small cover the digits 0 to 9 only; a larger value such as 12 is in neither.
    if (label == "大") return v >= 5 && v <= 9;
    if (label == "小") return v >= 0 && v <= 4;
    // 1 counts as prime and 0 as composite here, so each digit from 0 to 9 belongs to exactly one
    // of the two.
    if (label == "质") return v == 1 || v == 2 || v == 3 || v == 5 || v == 7;
    if (label == "合") return v == 0 || v == 4 || v == 6 || v == 8 || v == 9;
    if (label == "D") return v >= 7 && v <= 9;
    if (label == "Z") return v >= 3 && v <= 6;
    if (label == "X") return v >= 0 && v <= 2;
    // The label digit is the remainder itself: 17 % 3 is 2, so 17 is covered by "2". This expects
    // values of zero or more, since a negative value gives a negative remainder.
    if (l[0] >= '0' && l[0] <= '2' && l[1] == 0) return v % 3 == l[0] - '0';
    return false;
}

const std::vector<const char*> kParityMod3 = {"奇", "偶", "0", "1", "2"};

}  // namespace

// A missing section or DATATYPE reads as 0 and returns false with the model unchanged. A kind that
// Build does not know still returns true, but leaves the model empty.
bool CInputSelectModel::Load(const char* iniPath, const char* key) {
    int type = int(GetPrivateProfileInt(key, "DATATYPE", 0, iniPath));
    if (type < 1)
        return false;
    // The buffer holds 15 bytes of ITEMTEXT plus the terminator; longer text is cut off, which
    // limits the length of the labels.
    char itemText[16] = {};
    GetPrivateProfileString(key, "ITEMTEXT", "", itemText, sizeof itemText, iniPath);
    int nameType = int(GetPrivateProfileInt(key, "NAMETYPE", -1, iniPath));
    Build(type, itemText, nameType);
    return true;
}

void CInputSelectModel::AddNumbers(const std::vector<int>& values) {
    for (int v : values) {
        InputSelectItem item;
        item.text.Format("%d", v);
        item.output = item.text;
        item.value = v;
        items.push_back(item);
    }
}

// Membership is worked out from the items present now, so the items must be added first. For the
// values 0 to 18 the group "0" gets 0, 3, 6, 9, 12, 15 and 18.
void CInputSelectModel::AddGroups(const std::vector<const char*>& labels, int columns, int groupRowCount) {
    groupColumns = columns;
    groupRows = groupRowCount;
    for (const char* label : labels) {
        InputSelectGroup group;
        group.label = label;
        for (const InputSelectItem& item : items)
            if (Covers(group.label, item.value))
                group.values.push_back(item.value);
        groups.push_back(group);
    }
}

// Adds every ordered triple of the labels, labelCount cubed items, with the last place changing
// fastest. The output has one digit per place, starting at codeBase: with two labels and codeBase
// 1, the sixth item is second, first, second label and gives "212".
void CInputSelectModel::AddPatterns(const CString& itemText, int labelCount, int codeBase) {
    // Labels are separated by '|'; the last one takes the rest of the text.
    std::vector<CString> labels;
    CString rest = itemText;
    for (int i = 0; i < labelCount - 1; ++i) {
        int bar = rest.Find('|');
        // If a bar is missing, this label takes all the remaining text and the later ones become
        // empty, so labels still reaches labelCount entries.
        labels.push_back(bar < 0 ? rest : rest.Left(bar));
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
    }
    labels.push_back(rest);
    auto add = [&](int i, int j, int k) {
        InputSelectItem item;
        item.text = labels[size_t(i)] + labels[size_t(j)] + labels[size_t(k)];
        item.output.Format("%d%d%d", i + codeBase, j + codeBase, k + codeBase);
        item.value = int(items.size());
        items.push_back(item);
    };
    for (int i = 0; i < labelCount; ++i)
        for (int j = 0; j < labelCount; ++j)
            for (int k = 0; k < labelCount; ++k)
                add(i, j, k);
}

// Everything is reset first, so an unknown kind ends with no items and a grid of zero, which the
// other methods check for. Each grid must have at least as many cells as there are items, since
// the dialog draws only perRow * rows cells; 19 items need 5 by 4.
void CInputSelectModel::Build(int newKind, const CString& itemText, int nameType) {
    kind = newKind;
    items.clear();
    groups.clear();
    perRow = rows = groupColumns = groupRows = 0;
    auto grid = [&](int columns, int rowCount) {
        perRow = columns;
        rows = rowCount;
    };
    switch (kind) {
    case 1:
        AddNumbers(Range(0, 9));
        grid(5, 2);
        AddGroups({"奇", "偶", "大", "小", "质", "合", "0", "1", "2", "D", "Z", "X"}, 6, 2);
        break;
    case 2:
        AddNumbers(Range(0, 18));
        grid(5, 4);
        AddGroups(kParityMod3, 5, 1);
        break;
    case 3:
        AddNumbers(Range(0, 27));
        grid(7, 4);
        AddGroups(kParityMod3, 5, 1);
        break;
    case 4:
    case 8:
        // Kinds 4 and 5 number their labels from 0, kinds 8 and 9 from 1. The alphabets in
        // Preselect must agree with this.
        AddPatterns(itemText, 2, kind == 4 ? 0 : 1);
        // Ordered by the count of the second label: 000, 001, 010, 100, 011, ...
        if (kind == 4)
            std::swap(items[3], items[4]);
        // The swap moves whole items, so two of them now have a value that differs from their
        // position. Preselect finds the items of this kind by output, not by value.
        grid(4, 2);
        break;
    case 5:
    case 9:
        AddPatterns(itemText, 3, kind == 5 ? 0 : 1);
        grid(3, 9);
        break;
    case 10: {
        AddPatterns(itemText, 3, 0);
        std::vector<InputSelectItem> kept;
        for (InputSelectItem& item : items) {
            int a = item.output[0] - '0', b = item.output[1] - '0', c = item.output[2] - '0';
            bool allOne = a == 1 && b == 1 && c == 1;
            bool allDifferent = a != b && b != c && a != c;
            // True for exactly two equal places. Of the 27 triples this case keeps 111, the six
            // with three different digits and the six pairs made of 0 and 2 only, such as 002 or
            // 220. 000 and 222 are dropped, which leaves 13 items.
            bool twoEqual = !allDifferent && !(a == b && b == c);
            if (allOne || allDifferent || (twoEqual && a != 1 && b != 1 && c != 1)) {
                // The value is set again to the position in the shortened list.
                item.value = int(kept.size());
                kept.push_back(item);
            }
        }
        items = kept;
        grid(4, 4);
        break;
    }
    case 6:
    case 26: {
        for (int step = 0; step < 4; ++step)
            for (int s2 = 0; s2 < 4; ++s2) {
                // Lists all triples of counts that add up to 3. Kind 6 runs downwards from 300,
                // 210, 201 to 003, and kind 26 upwards from 003, 012, 021 to 300, ten items each.
                int a = kind == 6 ? 3 - step : step;
                int b = kind == 6 ? 3 - s2 : s2;
                int c = 3 - a - b;
                if (c < 0)
                    continue;
                InputSelectItem item;
                item.text.Format("%d%d%d", a, b, c);
                item.output = item.text;
                item.value = int(items.size());
                items.push_back(item);
            }
        grid(5, 2);
        break;
    }
    case 7:
        AddNumbers(Range(0, 54));
        grid(8, 7);
        AddGroups(kParityMod3, 5, 1);
        break;
    case 11:
        AddNumbers(Range(3, 18));
        grid(4, 4);
        AddGroups(kParityMod3, 5, 1);
        break;
    case 12:
        AddNumbers(Range(3, 9));
        grid(5, 2);
        AddGroups({"奇", "偶", "大", "小", "质", "合", "0", "1", "2"}, 5, 2);
        break;
    case 13:
        // nameType picks the value set within kind 13. Any other number, including the -1 that
        // Load uses for a missing entry, leaves the list empty.
        switch (nameType) {
        case 0: AddNumbers(Without(Range(0, 27), {20, 22, 24, 26})); grid(6, 4); break;
        case 1: AddNumbers(Range(0, 24, 2)); grid(5, 3); break;
        case 2: {
            std::vector<int> v = Range(5, 27);
            // 0 goes in front to keep the values ascending, because Preselect takes its range from
            // the first and last item. The count is 23 + 1 = 24, which fills the 6 by 4 grid.
            v.insert(v.begin(), 0);
            AddNumbers(v);
            grid(6, 4);
            break;
        }
        case 3: AddNumbers(Range(0, 12)); grid(5, 3); break;
        case 4: AddNumbers(Without(Range(0, 21), {20})); grid(7, 3); break;
        case 5: AddNumbers(Without(Range(0, 27), {1, 2, 3, 5, 7, 11})); grid(8, 3); break;
        default: break;
        }
        // The values of name type 1 are all even, so only the remainder groups are added.
        if (nameType == 1)
            AddGroups({"0", "1", "2"}, 3, 1);
        else if (nameType >= 0 && nameType <= 5)
            AddGroups(kParityMod3, 5, 1);
        break;
    case 14:
        AddNumbers(Range(-9, 9));
        grid(5, 4);
        break;
    case 15: {
        // units starts at tens, so each unordered pair appears once, smaller digit first: 38 is
        // listed and 83 is not. That makes 10 + 9 + ... + 1 = 55 items.
        for (int tens = 0; tens <= 9; ++tens)
            for (int units = tens; units <= 9; ++units) {
                InputSelectItem item;
                item.value = tens * 10 + units;
                item.text.Format("%02d", item.value);
                item.output = item.text;
                items.push_back(item);
            }
        grid(10, 6);
        groupColumns = 10;
        groupRows = 2;
        for (int row = 0; row < 2; ++row)
            for (int d = 0; d <= 9; ++d) {
                InputSelectGroup group;
                group.label.Format("%d", d);
                for (const InputSelectItem& item : items) {
                    int tens = item.value / 10, units = item.value % 10;
                    // The first row groups by the last digit of the sum, the second by the
                    // difference. 38 has the sum 11 and the difference 5, so it is in group 1 and
                    // in group 10 + 5 = 15. The difference cannot be negative because units is at
                    // least tens.
                    if (row == 0 ? (tens + units) % 10 == d : units - tens == d)
                        group.values.push_back(item.value);
                }
                groups.push_back(group);
            }
        break;
    }
    default:
        break;
    }
}

int CInputSelectModel::FindValue(int value) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].value == value)
            return int(i);
    return -1;
}

// Only adds ticks and never clears one. Problems are returned as messages for the caller to show,
// and matching goes on with whatever the parser delivered, even after a bad format.
std::vector<CString> CInputSelectModel::Preselect(const CString& text, int numbersPerDraw) {
    std::vector<CString> messages;
    if (text.IsEmpty() || items.empty())
        return messages;
    const char* kBadFormat = "当前输入的信息格式不正确";
    const char* kNoItem = "当前输入的信息不正确";
    CString error;
    CString copy = text;
    CUIntArray flags, values;
    // flags is indexed by the value itself, so a nonzero entry at 7 ticks the item whose value is
    // 7.
    auto tickFlags = [&](bool reportMissing) {
        for (int v = 0; v < flags.GetSize(); ++v) {
            if (!flags.GetAt(v))
                continue;
            int index = FindValue(v);
            if (index >= 0)
                items[size_t(index)].checked = 1;
            else if (reportMissing)
                messages.push_back(kNoItem);
        }
    };
    auto tickOutputs = [&]() {
        for (int i = 0; i < values.GetSize(); ++i) {
            CString code;
            // Padding to three digits restores leading zeros lost in the number: 12 becomes "012"
            // and then matches an output. Codes that match no item are passed over without a
            // message.
            code.Format("%03d", values.GetAt(i));
            for (InputSelectItem& item : items)
                if (item.output == code) {
                    item.checked = 1;
                    break;
                }
        }
    };
    // This needs a list that is not empty, which the check at the top ensures, and ascending
    // values in the kinds that use the range.
    int first = items.front().value, last = items.back().value;
    switch (kind) {
    case 1:
    case 12:
        if (!ParseDigitFlags(&copy, &flags, first, last, &error))
            messages.push_back(kBadFormat);
        tickFlags(false);
        break;
    case 2:
    case 3:
    case 7:
    case 11:
        if (!ParseNumberFlags(copy, &flags, first, last, &error))
            messages.push_back(kBadFormat);
        tickFlags(false);
        break;
    case 13:
    case 15:
        // Values that name no item of the list are answered one by one.
        if (!ParseNumberFlags(copy, &flags, 0, kind == 15 ? 99 : last, &error))
            messages.push_back(kBadFormat);
        // A flag at 21 in kind 15 has no item, because the pair is listed as 12, so it adds one
        // message.
        tickFlags(true);
        break;
    // Negative values cannot index a flag array, so this kind gets a list of signed values
    // instead.
    case 14: {
        CIntArray signedValues;
        if (!ParseSignedDigits(copy, &signedValues, &error))
            messages.push_back(kBadFormat);
        for (int i = 0; i < signedValues.GetSize(); ++i) {
            int index = FindValue(signedValues.GetAt(i));
            if (index >= 0)
                items[size_t(index)].checked = 1;
        }
        break;
    }
    case 4:
    case 5:
    case 8:
    case 9:
    case 10: {
        // Indexed by kind, so a further kind in this branch needs its own entry here. The
        // characters are the digits that Build puts into the outputs.
        static const char* const kAlphabets[] = {"", "", "", "", "01", "012", "", "", "12", "123", "012"};
        if (!ParseArrangementList(3, kAlphabets[kind], copy, &values, &error))
            messages.push_back(kBadFormat);
        tickOutputs();
        break;
    }
    case 6:
        // numbersPerDraw matters for this kind only.
        if (!ParseCountArrangement(3, "0123", &copy, numbersPerDraw, &values, &error))
            messages.push_back(kBadFormat);
        tickOutputs();
        break;
    default:
        break;
    }
    return messages;
}

// An index outside the list is ignored, which the dialog relies on for clicks on blank cells.
void CInputSelectModel::SetItem(int index, int state) {
    if (index >= 0 && index < int(items.size()))
        items[size_t(index)].checked = state ? 1 : 0;
}

void CInputSelectModel::SetColumn(int column, int state) {
    // Without the upper limit, column 5 of a grid with perRow 5 would start at item 5 and change
    // column 0 from its second row on.
    if (perRow <= 0 || column < 0 || column >= perRow)
        return;
    for (int i = column; i < int(items.size()); i += perRow)
        SetItem(i, state);
}

void CInputSelectModel::SetRow(int row, int state) {
    if (perRow <= 0 || row < 0)
        return;
    // The last row may be short: with 7 items and perRow 5, row 1 covers items 5 and 6 only.
    for (int i = row * perRow; i < (row + 1) * perRow && i < int(items.size()); ++i)
        SetItem(i, state);
}

// Groups overlap, and the last change wins. In kind 1, ticking "奇" and then clearing "大" leaves 1
// and 3, because 5, 7 and 9 belong to both.
void CInputSelectModel::SetGroup(int group, int state) {
    if (group < 0 || group >= int(groups.size()))
        return;
    for (int v : groups[size_t(group)].values)
        for (InputSelectItem& item : items)
            if (item.value == v)
                item.checked = state ? 1 : 0;
}

void CInputSelectModel::SetAll(int state) {
    for (InputSelectItem& item : items)
        item.checked = state ? 1 : 0;
}

// The codes come out in list order, not in the order of ticking. With 1 and 3 ticked the loop
// builds "1,3," and the trim leaves "1,3"; with nothing ticked the text is empty.
CString CInputSelectModel::ResultText() const {
    CString text;
    for (const InputSelectItem& item : items)
        if (item.checked)
            text += item.output + ",";
    text.TrimRight(',');
    return text;
}

int CInputSelectModel::CheckedCount() const {
    return int(std::count_if(items.begin(), items.end(), [](const InputSelectItem& i) { return i.checked != 0; }));
}

}  // namespace zovother
