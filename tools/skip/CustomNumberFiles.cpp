/*
 * Converts custom number lists between memory and three outside forms: the list file, plain number
 * text and big-base records. ReadNumberText supplies the numbers and PlainFileName cleans the
 * names when a list file is read; records go through PlainFileName too. The functions keep no
 * state between calls, so each result depends on the arguments alone.
 */
#include "tools/skip/CustomNumberFiles.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace skip {

// Other characters are skipped without closing a group, so "12 34 5" gives 123 and drops the
// leftover 45. Exactly three digits per number keep the values within 0 to 999. Null text gives an
// empty result.
std::vector<uint32_t> ReadNumberText(const char* text) {
    std::vector<uint32_t> numbers;
    uint32_t value = 0;
    int digits = 0;
    for (const char* p = text; p && *p; ++p) {
        if (*p < '0' || *p > '9')
            continue;
        value = value * 10 + uint32_t(*p - '0');
        if (++digits == 3) {
            numbers.push_back(value);
            value = 0;
            digits = 0;
        }
    }
    return numbers;
}

std::string WriteListFile(const std::vector<CustomNumberList>& lists) {
    std::string text;
    char buffer[8];
    for (const CustomNumberList& list : lists) {
        text += list.name;
        std::snprintf(buffer, sizeof buffer, " %d\r\n", int(list.direct));
        text += buffer;
        for (uint32_t n : list.numbers) {
            // Numbers are run together without separators, so each must take exactly three digits
            // for the reader to cut them again: 7 becomes "007", and the remainder keeps larger
            // values from widening the field.
            std::snprintf(buffer, sizeof buffer, "%03u", n % 1000);
            text += buffer;
        }
        text += "\r\n";
    }
    return text;
}

bool ReadListFile(const std::string& text, std::vector<CustomNumberList>* out) {
    // Whole lines only: text after the last CR LF is not part of the file's lists.
    std::vector<std::string> lines;
    size_t start = 0;
    // Empty lines are left out here, so blank lines between lists do not disturb the pairing of
    // name line and number line below.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        if (end > start)
            lines.push_back(text.substr(start, end - start));
    std::vector<CustomNumberList> lists;
    for (size_t i = 0; i < lines.size(); i += 2) {
        const std::string& head = lines[i];
        const size_t blank = head.find(' ');
        // Both a name and a flag must be there: " 1" has no name and "abc " has no flag, and
        // either refuses the file.
        if (blank == std::string::npos || blank == 0 || blank + 1 >= head.size())
            return false;
        const char flag = head[blank + 1];
        if (flag != '0' && flag != '1')
            return false;
        if (i + 1 >= lines.size())
            return false;
        CustomNumberList list;
        // The name can come out empty; that is no format fault, and the caller has to supply one.
        list.name = PlainFileName(head.substr(0, blank));
        list.direct = flag == '1' ? 1 : 0;
        list.numbers = ReadNumberText(lines[i + 1].c_str());
        if (list.numbers.empty())
            return false;
        lists.push_back(std::move(list));
    }
    // Reached only when every pair was good. The lists are appended, so several files can be
    // collected in one vector.
    out->insert(out->end(), lists.begin(), lists.end());
    return true;
}

std::string ListNumbersText(const CustomNumberList& list) {
    std::string text;
    char buffer[8];
    for (size_t i = 0; i < list.numbers.size(); ++i) {
        // The break comes before the eleventh, twenty-first and so on, so ten numbers make one
        // line with no break after it.
        if (i && i % 10 == 0)
            text += "\r\n";
        std::snprintf(buffer, sizeof buffer, "%03u ", list.numbers[i] % 1000);
        text += buffer;
    }
    return text;
}

ProjectRecord ToProjectRecord(const CustomNumberList& list) {
    ProjectRecord record;
    // Zeroing first clears the flags and also terminates the name, as the copy below leaves the
    // last byte of the field alone.
    std::memset(&record, 0, sizeof record);
    record.selected = 1;
    std::memcpy(record.name, list.name.data(), std::min(list.name.size(), sizeof record.name - 1));
    int count = 0;
    for (uint32_t n : list.numbers)
        if (n < 1000 && !record.flags[n]) {
            // Values already flagged and values from 1000 up are passed over: 5, 5, 1200 sets one
            // flag and counts 1.
            record.flags[n] = 1;
            ++count;
        }
    // The count of the set as stored: each value once.
    record.numberCount = count;
    return record;
}

CustomNumberList FromProjectRecord(const ProjectRecord& record, uint8_t direct) {
    CustomNumberList list;
    // The length is bounded by the field, so a name that fills it without a terminator is not read
    // beyond its end.
    list.name = PlainFileName(std::string(record.name, strnlen(record.name, sizeof record.name)));
    list.direct = direct;
    for (uint32_t v = 0; v < 1000; ++v)
        if (record.flags[v])
            list.numbers.push_back(v);
    return list;
}

std::string PlainFileName(const std::string& name) {
    // Characters whole: a GBK lead byte takes its trail byte, which may look like '\' or '|'.
    std::vector<std::string> chars;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < name.size()) {
            chars.push_back(name.substr(i, 2));
            ++i;
        } else {
            chars.emplace_back(1, char(c));
        }
    }
    std::string result;
    for (const std::string& ch : chars) {
        if (ch.size() == 1) {
            const unsigned char c = static_cast<unsigned char>(ch[0]);
            // Everything gathered so far is thrown away at a separator: "..\a/b?.txt" ends as
            // "b.txt".
            if (c == '\\' || c == '/') {
                result.clear(); // only the part after the last separator
                continue;
            }
            if (c < 0x20 || c == 0x7F || std::strchr("<>:\"|?*", c))
                continue;
        }
        result += ch;
    }
    // Windows drops trailing blanks and dots from file names. Trail bytes of GBK characters start
    // at 0x40, so cutting these two values does not split a proper character.
    while (!result.empty() && (result.back() == ' ' || result.back() == '.'))
        result.pop_back();
    if (result == "." || result == ".." || result.empty())
        return "";
    return result;
}

} // namespace skip
