/*
 * Builds the text lines of a chart's number breakdown and stores such lines in a config object.
 * ClassLists sorts a range of numbers into labelled classes, and RemainderLines groups 1 to hi by
 * remainder and lays the groups out in columns. Both return plain string vectors, the form
 * PublishDetails takes.
 */
#include "engines/core/ChartDetails.h"
#include "interfaces/IConfig.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>

namespace chartcore {

bool PublishDetails(IConfig* config, const std::vector<std::string>& lines) {
    if (!config)
        return false;
    // The count goes in key 100 and line k in key 101 + k, so three lines fill 101 to 103. An
    // empty vector still writes a count of 0, then returns false.
    config->SetValue(100, int(lines.size()), nullptr);
    for (size_t k = 0; k < lines.size(); ++k)
        config->SetValue(101 + int(k), int(lines[k].size()) + 1, lines[k].c_str());
    return !lines.empty();
}

std::vector<std::string> ClassLists(IParse* parse, int category, int lo, int hi) {
    std::vector<std::string> lists;
    // Returns an index into the label list chosen below, so the label order and these results must
    // change together.
    const auto classOf = [&](int v) -> int {
        switch (category) {
        case 1:
            return v % 2 ? 0 : 1;
        case 2: {
            // The upper 16 bits hold the last small number: with 0x00100000 top is 16, so 16 is
            // small and 17 is large.
            const int top = parse ? int(parse->GetNumberZone(2, 1) >> 16) : 0;
            return v <= top ? 1 : 0;
        }
        case 3: {
            const uint32_t zone = parse ? parse->GetNumberZone(3, 2) : 0;
            const int low = int(zone & 0xFFFF), high = int(zone >> 16);
            return v < low ? 2 : v <= high ? 1 : 0;
        }
        case 4:
            return parse ? parse->GetMod3(AttributeCode(v)) : v % 3;
        default:
            return parse && parse->GetPrime(AttributeCode(v)) != 0 ? 0 : 1;
        }
    };
    switch (category) {
    case 1:
        lists = {"J：奇数号码（", "O：偶数号码（"};
        break;
    case 2:
        lists = {"D：大数号码（", "X：小数号码（"};
        break;
    case 3:
        lists = {"D：大数号码（", "Z：中数号码（", "X：小数号码（"};
        break;
    case 4:
        lists = {"0：0路号码（", "1：1路号码（", "2：2路号码（"};
        break;
    case 5:
        lists = {"Z：质数号码（", "H：合数号码（"};
        break;
    default:
        return {};
    }
    // Label lengths are taken before numbers are added, so the later trim of trailing separators
    // stops at the label even for an empty class.
    std::vector<size_t> labels;
    for (const std::string& list : lists)
        labels.push_back(list.size());
    for (int v = lo; v <= hi; ++v) {
        const int c = classOf(v);
        if (c < 0 || size_t(c) >= lists.size())
            continue;
        char number[16];
        std::snprintf(number, sizeof number, "%02d, ", v);
        lists[size_t(c)] += number;
    }
    for (size_t i = 0; i < lists.size(); ++i) {
        std::string& list = lists[i];
        while (list.size() > labels[i] && (list.back() == ',' || list.back() == ' '))
            list.pop_back();
        list += "）";
    }
    return lists;
}

std::vector<std::string> RemainderLines(int hi, int m) {
    std::vector<std::string> lines;
    if (m <= 0)
        return lines;
    const int perLine = m > 6 ? 3 : 2;
    // Rounds up to full rows: m = 7 gives 3 per line, 3 rows and 9 cells, the last two without a
    // label.
    const int count = (m + perLine - 1) / perLine;
    std::vector<std::string> lists(size_t(count * perLine));
    char text[64];
    for (int r = 0; r < m; ++r) {
        std::snprintf(text, sizeof text, "除%d余%d的号码：", m, r);
        lists[size_t(r)] = text;
    }
    for (int v = 1; v <= hi; ++v) {
        std::snprintf(text, sizeof text, "%02d ", v);
        lists[size_t(v % m)] += text;
    }
    size_t w = 0;
    for (int r = 0; r < m; ++r)
        w = std::max(w, lists[size_t(r)].size());
    // Pads by bytes, which lines up because the labels share the same multibyte characters and
    // differ only in ASCII digits.
    for (std::string& list : lists)
        list.resize(std::max(list.size(), w), ' ');
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int k = 0; k < perLine; ++k)
            line += (k ? "    " : "") + lists[size_t(i * perLine + k)];
        lines.push_back(line);
    }
    return lines;
}

} // namespace chartcore
