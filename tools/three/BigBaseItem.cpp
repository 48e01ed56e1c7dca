/*
 * Works on big bases, sets of three-digit numbers kept as one flag per number from 000 to 999,
 * without touching a window. One part turns lists of them into report texts: statistics, number
 * search and the check for a common source. Another decides whether an item passes a filter, and
 * the rest reads and writes the two file forms and lists text files. The functions keep no state
 * between calls: callers pass the items in display order and show or store what comes back.
 * Reading fills flags and numberCount, and the reports and the filter then rely on both.
 */
#include "tools/three/BigBaseItem.h"
#include "platform/File.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// strchr also finds the terminating zero of set, so a zero byte at the end of s would count as a
// member; the last test stops the loop there.
void TrimTrailing(std::string& s, const char* set) {
    while (!s.empty() && std::strchr(set, s.back()) && s.back() != 0)
        s.pop_back();
}

// The result is cut at 63 bytes, so only short templates with counts go through here and names are
// appended by the callers. A format with a single %s ignores b, which is then passed as "".
std::string Printf(const char* format, const char* a, const char* b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Appends the four bytes as they lie in memory, which on Windows is low byte first.
void PutI32(std::string& out, int32_t v) {
    out.append(reinterpret_cast<const char*>(&v), 4);
}
} // namespace

// Any nonzero entry counts as one, whatever its value, and entries past 999 are ignored.
int BigBaseItem::CountFlags() const {
    int n = 0;
    for (size_t i = 0; i < flags.size() && i < 1000; ++i)
        n += flags[i] != 0;
    return n;
}

// Expects n in 0..999, so that n / 100 is a single digit. Leading zeros take part: 100 has the
// digits 1, 0, 0, sorts to 0, 0, 1 and gives 1, shown as 001.
int SortedForm(int n) {
    int d[3] = {n / 100, n / 10 % 10, n % 10};
    std::sort(d, d + 3);
    return d[0] * 100 + d[1] * 10 + d[2];
}

// Several numbers may fall on one form: 123, 321 and 213 together set only entry 123. The result
// has 1000 entries even when flags is shorter.
std::vector<uint8_t> SortedForms(const std::vector<unsigned>& flags) {
    std::vector<uint8_t> out(1000, 0);
    for (size_t n = 0; n < flags.size() && n < 1000; ++n)
        if (flags[n])
            out[size_t(SortedForm(int(n)))] = 1;
    return out;
}

// A blank stays in front of each inner line break, because only the end of the whole text is
// trimmed. With columns = 2 the numbers 1, 2 and 3 give "001 002 ", CR LF, "003".
std::string BigBaseNumbersText(const std::vector<unsigned>& flags, int columns) {
    std::string text;
    int written = 0;
    char number[8];
    for (size_t n = 0; n < flags.size() && n < 1000; ++n) {
        if (!flags[n])
            continue;
        std::snprintf(number, sizeof number, "%03d ", int(n));
        text += number;
        // The test for columns > 0 comes first, so columns = 0 never reaches the remainder and
        // written is not counted.
        if (columns > 0 && ++written % columns == 0)
            text += "\r\n";
    }
    TrimTrailing(text, " \r\n");
    return text;
}

namespace {
// text with its ASCII digits (and minus signs with them) in their full-width GBK forms; GBK
// trail bytes are never ASCII digits.
std::string FullWidthText(const char* text, bool minus) {
    // Works byte by byte: bytes that are neither digits nor a converted minus are copied
    // unchanged, so the two halves of a GBK character stay together.
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p >= '0' && *p <= '9') {
            out += char(0xA3);
            // The full-width digits lie in a row from A3 B0, so '7' becomes A3 B7.
            out += char(0xB0 + (*p - '0'));
        } else if (minus && *p == '-') {
            out += "－";
        } else {
            out += *p;
        }
    }
    return out;
}
} // namespace

// The text doubles in bytes: 120 has three digits and gives six bytes, which counts against the
// buffer in Printf.
std::string FullWidthDigits(int value) {
    return FullWidthText(std::to_string(value).c_str(), true);
}

// Counts for each number how many of the chosen big bases hold it, then writes one section per
// count, from 1 upwards. With A = {012, 345} and B = {012} in straight mode, 012 gets 2 and 345
// gets 1: the head says two big bases and two numbers, section 1 lists 345 and section 2 lists
// 012. Fewer than two big bases give an empty text.
std::string BigBaseStatReport(const std::vector<const BigBaseItem*>& chosen, bool straight, bool showNames,
                              int displayColumns, const FullWidthFormatter& fullWidth) {
    if (chosen.size() < 2)
        return std::string();
    std::vector<int> counters(1000, 0);
    for (const BigBaseItem* item : chosen) {
        if (straight) {
            for (int n = 0; n < 1000; ++n)
                counters[size_t(n)] += item->Has(n);
        } else {
            // Without straight, a big base adds at most 1 to a form: one holding both 123 and 321
            // raises counter 123 once, so a counter still means a number of big bases.
            const std::vector<uint8_t> forms = SortedForms(item->flags);
            for (int n = 0; n < 1000; ++n)
                counters[size_t(n)] += forms[size_t(n)];
        }
    }
    // distinct is how many numbers (or forms) occur at all; maximum is the highest count and ends
    // the section loop below.
    int distinct = 0, maximum = 0;
    for (int c : counters) {
        distinct += c > 0;
        maximum = std::max(maximum, c);
    }
    std::string report = Printf("总共有%s个大底进行统计，总注数为%s注。\r\n \r\n",
                                fullWidth(int(chosen.size())).c_str(), fullWidth(distinct).c_str());
    char number[8];
    // Starts at 1, so numbers that none of the big bases hold are not listed.
    for (int k = 1; k <= maximum; ++k) {
        std::vector<int> numbers;
        for (int n = 0; n < 1000; ++n)
            if (counters[size_t(n)] == k)
                numbers.push_back(n);
        // Counts may have gaps, for example 1 and 3 but no 2; an empty level gets no section.
        if (numbers.empty())
            continue;
        report += Printf("出现%s次的号码(%s注)：\r\n", fullWidth(k).c_str(),
                         fullWidth(int(numbers.size())).c_str());
        std::string line;
        for (size_t i = 0; i < numbers.size(); ++i) {
            std::snprintf(number, sizeof number, "%03d ", numbers[i]);
            line += number;
            // i counts from 0, so with 10 columns the break follows the numbers at i = 9, 19 and
            // so on. The blank before it is trimmed first, unlike in BigBaseNumbersText.
            if (displayColumns > 0 && (i + 1) % size_t(displayColumns) == 0) {
                TrimTrailing(line, " ");
                line += "\r\n";
            }
        }
        // A last row that is exactly full already ends in a line break; it is taken off here so
        // that the next line adds just one.
        TrimTrailing(line, " \r\n");
        report += line + "\r\n";
        if (showNames) {
            std::vector<const BigBaseItem*> holders;
            for (const BigBaseItem* item : chosen)
                if (std::any_of(numbers.begin(), numbers.end(), [&](int n) { return item->Has(n); }))
                    holders.push_back(item);
            report +=
                Printf("以上号码出自于下列%s个大底：", fullWidth(int(holders.size())).c_str(), "") + "\r\n";
            // Names carry issues and counts; in full-width digits they read as before and never
            // load as tickets when the report is taken as a number text.
            for (const BigBaseItem* item : holders)
                report += "[" + FullWidthText(item->name, false) + "]\r\n";
        }
        report += "\r\n";
    }
    return report;
}

// Sorts the rows into holding and lacking in one pass; missing only chooses which of the two is
// reported. Exactly one of report and message is filled, and the caller tells them apart by report
// being empty.
FindResult FindNumber(const std::vector<const BigBaseItem*>& rows, const char* typed, bool missing,
                      const char* setWord) {
    FindResult r;
    // Leading zeros are dropped for the lookup, "007" becomes 7, while the texts below repeat what
    // was typed.
    const int value = std::atoi(typed ? typed : "");
    std::string holding, lacking;
    for (const BigBaseItem* item : rows) {
        std::string line = std::string("[") + (const char*)item->name + "]\r\n";
        if (item->Has(value)) {
            holding += line;
            ++r.holding;
        } else {
            lacking += line;
            ++r.lacking;
        }
    }
    TrimTrailing(holding, "\r\n");
    TrimTrailing(lacking, "\r\n");
    // Only the fixed sentence passes through this buffer; the list of names is joined afterwards,
    // so its length is not limited by it.
    char head[256];
    if (!missing) {
        if (r.holding) {
            std::snprintf(head, sizeof head, "您要查找的号码：%s \r\n\r\n存在于下列%d个%s中：\r\n\r\n", typed,
                          r.holding, setWord);
            r.report = head + holding;
        } else {
            std::snprintf(head, sizeof head, "您要查找的号码%s在%s列表中没有找到!", typed, setWord);
            r.message = head;
        }
    } else {
        if (r.lacking) {
            std::snprintf(head, sizeof head, "您要查找的号码：%s \r\n\r\n不存在于下列%d个%s中：\r\n\r\n",
                          typed, r.lacking, setWord);
            r.report = head + lacking;
        } else {
            std::snprintf(head, sizeof head, "在%s列表中的所有%s都包含号码：%s", setWord, setWord, typed);
            r.message = head;
        }
    }
    return r;
}

// Within a group of the same base name, each big base is expected to be contained in the next
// larger one; neighbours where this fails are reported as a pair.
std::string DifferentSourceReport(const std::vector<const BigBaseItem*>& rows, bool straight) {
    // Groups by the name before its first "-", in the order of their first row.
    std::vector<std::pair<CString, std::vector<const BigBaseItem*>>> groups;
    for (const BigBaseItem* item : rows) {
        const int dash = item->name.Find('-');
        // "abc-045期-120注" and "abc-046期-80注" both give "abc" and land in one group. A name without
        // a dash is its own base, and one that starts with a dash has an empty base and is left
        // out.
        const CString base = dash < 0 ? item->name : item->name.Left(dash);
        if (base.IsEmpty())
            continue;
        // A plain search over the groups keeps them in the order of their first row, which a map
        // would not.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == base; });
        if (it == groups.end())
            groups.push_back({base, {item}});
        else
            it->second.push_back(item);
    }
    // True when the numbers of a are all in b. With a = {321} and b = {123} this fails in straight
    // mode but holds by sorted forms, as both become 123.
    auto contained = [straight](const BigBaseItem* a, const BigBaseItem* b) {
        if (a->flags.empty())
            return true;
        if (straight) {
            for (int n = 0; n < 1000; ++n)
                if (a->Has(n) && !b->Has(n))
                    return false;
            return true;
        }
        const std::vector<uint8_t> fa = SortedForms(a->flags), fb = SortedForms(b->flags);
        for (int n = 0; n < 1000; ++n)
            if (fa[size_t(n)] && !fb[size_t(n)])
                return false;
        return true;
    };
    int found = 0;
    std::string lines;
    for (auto& group : groups) {
        auto& g = group.second;
        if (g.size() < 2)
            continue;
        // Sorts the group by ascending numberCount. Only the pointers in the group move; rows
        // keeps its order.
        for (size_t j = 0; j < g.size(); ++j)
            for (size_t i = j + 1; i < g.size(); ++i)
                if (g[i]->numberCount < g[j]->numberCount)
                    std::swap(g[i], g[j]);
        // Comparing neighbours is enough: if A is within B and B within C, A is within C too.
        // found counts pairs, so a group of three can add 2.
        for (size_t k = 0; k + 1 < g.size(); ++k) {
            if (contained(g[k], g[k + 1]))
                continue;
            lines += std::string("[") + (const char*)g[k]->name + "] [" + (const char*)g[k + 1]->name +
                     "] 不同源\r\n\r\n";
            ++found;
        }
    }
    if (!found)
        return "没有发现不同源的大底！";
    char head[64];
    std::snprintf(head, sizeof head, "发现%d组大底不同源：\r\n\r\n", found);
    return head + lines;
}

// The conditions switched on must hold together; with none switched on the item passes.
bool FilterPasses(const BigBaseFilter& f, const BigBaseItem& item) {
    if (f.byIssue) {
        const int first = item.name.Find('-');
        const int last = item.name.ReverseFind('-');
        // The issue stands between the first and the last dash, so a name with fewer than two
        // dashes cannot pass while byIssue is on.
        if (first < 0 || last <= first)
            return false;
        // For "abc-045期-120注" the middle part is "045期"; atoi stops at the first byte that is not
        // a digit and gives 45.
        const int issue = std::atoi(item.name.Mid(first + 1, last - first - 1));
        if (issue < f.issueFrom || issue > f.issueTo)
            return false;
    }
    if (f.byName) {
        // The added comma ends the last piece as well, so Find below always meets one. Empty
        // pieces are skipped, so "a,,b" tests a and b, and a names field without any text lets
        // nothing pass.
        const CString names = f.names + ",";
        bool any = false;
        for (int start = 0; start < names.GetLength();) {
            const int comma = names.Find(',', start);
            const CString piece = names.Mid(start, comma - start);
            start = comma + 1;
            if (!piece.IsEmpty() && item.name.Find(piece) >= 0) {
                any = true;
                break;
            }
        }
        if (!any)
            return false;
    }
    // Both ends belong to the range.
    if (f.byCount && (item.numberCount < f.countFrom || item.numberCount > f.countTo))
        return false;
    return true;
}

// The first eight bytes choose the form. New items are appended behind those already in items,
// with id still 0, so the caller gives them ids. On a false answer nothing was added.
bool LoadBigBaseItems(const CString& path, BigBaseItems& items, bool checkNames, bool* refused,
                      BigBaseCount count) {
    if (refused)
        *refused = false;
    std::vector<uint8_t> bytes;
    if (!ReadBigBaseBytes(path, &bytes))
        return false;
    // A file shorter than the magic goes to the older form as well, so memcmp never reads past the
    // bytes.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kProjectMagic, 8) != 0) {
        // The older form is read big base by big base: what came before a break stays, and names
        // keep their whole length.
        std::vector<OlderBigBase> read;
        ReadOlderBigBases(bytes, &read);
        int32_t announced = 0;
        // The older form begins with its number of big bases; a shorter file leaves announced at 0
        // and is taken as empty.
        if (bytes.size() >= 4)
            std::memcpy(&announced, bytes.data(), 4);
        // Refused only if the file announces big bases and not one could be read; a partly read
        // file is kept as far as it went.
        if (refused && announced != 0 && read.empty())
            *refused = true;
        for (const OlderBigBase& b : read) {
            auto item = std::make_unique<BigBaseItem>();
            item->selected = b.selected;
            item->name = CString(b.name);
            for (size_t n = 0; n < b.entries.size() && n < item->flags.size(); ++n)
                item->flags[n] = b.entries[n] ? 1u : 0u;
            // Flags makes the count agree with the entries just copied; Stored takes the number
            // from the file even if it differs from them.
            item->numberCount = count == BigBaseCount::Stored ? b.numberCount : item->CountFlags();
            items.push_back(std::move(item));
        }
        return true;
    }
    CProjectFile file;
    if (!LoadBigBaseFile(path, &file))
        return false;
    uint32_t version = 0;
    int32_t announced = 0;
    // After the eight bytes of magic come the version at offset 8 and the announced count at
    // offset 12, each read only if the file is long enough.
    if (bytes.size() >= 12)
        std::memcpy(&version, bytes.data() + 8, 4);
    if (bytes.size() >= 16)
        std::memcpy(&announced, bytes.data() + 12, 4);
    // The records that could be read are still added below; refused only tells the caller not to
    // write over the file.
    if (refused && ((bytes.size() >= 12 && version != 1) || (announced != 0 && file.records.empty())))
        *refused = true;
    for (const ProjectRecord& r : file.records) {
        // A foreign file may fill the whole field: cut to 259 bytes on a character boundary.
        char whole[261] = {};
        std::memcpy(whole, r.name, sizeof r.name);
        char name[260];
        CopyNameField(name, sizeof name, whole);
        // items also holds what this loop has added so far, so of two records with the same name
        // in one file the first one stays.
        if (checkNames &&
            std::any_of(items.begin(), items.end(), [&](const auto& i) { return i->name == name; }))
            continue;
        auto item = std::make_unique<BigBaseItem>();
        item->selected = r.selected;
        item->name = name;
        for (int n = 0; n < 1000; ++n)
            item->flags[size_t(n)] = r.flags[n] ? 1u : 0u;
        item->numberCount = count == BigBaseCount::Stored ? r.numberCount : item->CountFlags();
        items.push_back(std::move(item));
    }
    return true;
}

// Builds the whole file in memory and writes it with one call. numberCount goes out as the item
// has it, while SaveCurrentForm counts the flags again.
bool SaveOlderForm(const CString& path, const std::vector<const BigBaseItem*>& items) {
    std::string out;
    PutI32(out, int32_t(items.size()));
    for (const BigBaseItem* item : items) {
        PutI32(out, item->selected);
        const uint32_t length = uint32_t(item->name.GetLength());
        // The length prefix follows the scheme of MFC's CArchive: one byte below 255, otherwise FF
        // and a 16-bit length, otherwise FF, FFFF and 32 bits. A name of 300 bytes gets FF 2C 01.
        // The word 0xFFFE is kept out of the lengths because it marks Unicode strings there.
        if (length < 255) {
            out += char(length);
        } else if (length < 0xFFFE) {
            out += char(0xFF);
            const uint16_t w = uint16_t(length);
            out.append(reinterpret_cast<const char*>(&w), 2);
        } else {
            out += char(0xFF);
            const uint16_t w = 0xFFFF;
            out.append(reinterpret_cast<const char*>(&w), 2);
            out.append(reinterpret_cast<const char*>(&length), 4);
        }
        out.append((const char*)item->name, length);
        PutI32(out, item->numberCount);
        // The number of entries precedes them, and each entry takes four bytes, so 1000 flags need
        // 4000.
        PutI32(out, int32_t(item->flags.size()));
        for (unsigned v : item->flags)
            PutI32(out, int32_t(v ? 1 : 0));
    }
    return WriteFileAtomic(path, out.data(), out.size());
}

bool SaveCurrentForm(const CString& path, const std::vector<const BigBaseItem*>& items) {
    CProjectFile file;
    for (const BigBaseItem* item : items) {
        ProjectRecord r;
        // Clears the bytes behind the name and any gaps between fields, so that no leftover memory
        // reaches the file.
        std::memset(&r, 0, sizeof r);
        r.selected = uint8_t(item->selected);
        CopyNameField(r.name, sizeof r.name, item->name);
        for (int n = 0; n < 1000; ++n)
            r.flags[n] = item->Has(n) ? 1 : 0;
        // Counted from the flags rather than taken from numberCount, so the stored count matches
        // the stored numbers.
        r.numberCount = item->CountFlags();
        file.records.push_back(r);
    }
    return SaveBigBaseFile(path, &file);
}

// Keeps what follows the last separator and drops characters Windows does not allow in file names:
// "a\b:c" becomes "bc". If nothing is left, as with ".." or "abc\", the name is "大底".
CString PlainFileName(const CString& name) {
    std::string out;
    const char* p = name;
    for (size_t i = 0; p[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c >= 0x81 && p[i + 1]) { // a two-byte GBK character: its second byte may look like '\'
            // Both bytes are copied in one step, so the second is never tested as a separator. A
            // lead byte at the very end has no partner and falls to the last branch, which keeps
            // the index from passing the terminator.
            out += p[i];
            out += p[++i];
        } else if (c == '\\' || c == '/') {
            out.clear();
        } else if (c >= 0x20 && c != ':' && c != '*' && c != '?' && c != '"' && c != '<' && c != '>' &&
                   c != '|') {
            out += char(c);
        }
    }
    // Done after the loop, because a separator may bring new dots to the front: "x\..y" leaves
    // "..y", then "y".
    size_t first = out.find_first_not_of(". ");
    out = first == std::string::npos ? std::string() : out.substr(first);
    return out.empty() ? CString("大底") : CString(out.c_str());
}

std::string KeepRefusedFile(const CString& path) {
    const CString aside = path + ".bad";
    // If the move fails the file is still in its place, and the empty answer tells the caller so.
    if (!MoveFileEx(path, aside, MOVEFILE_REPLACE_EXISTING))
        return std::string();
    return std::string("自动保存的大底文件无法读取，已保留为：") + (const char*)aside;
}

namespace {
// The starting folder has depth 0, so folders up to sixteen levels below it are read.
constexpr int kMaxFolderDepth = 16;

void CollectTextFiles(const CString& folder, std::vector<CString>& files, int depth) {
    if (depth > kMaxFolderDepth)
        return;
    // A drive root such as "C:\" already ends in a backslash; other folders get one before the
    // pattern.
    CString base = folder;
    if (!base.IsEmpty() && base[base.GetLength() - 1] != '\\')
        base += "\\";
    CFileFind find;
    BOOL more = find.FindFile(base + "*.*");
    while (more) {
        // CFileFind needs FindNextFile before the first entry can be read. It answers FALSE while
        // already standing on the last entry, so that entry is still handled before the loop ends.
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        if (find.IsDirectory()) {
            // A linked folder may lead back up: only real subfolders are walked.
            if (!find.IsReparsePoint())
                CollectTextFiles(find.GetFilePath(), files, depth + 1);
            continue;
        }
        // The search pattern is "*.*" because "*.txt" would hide the subfolders, so the ending is
        // tested here.
        const CString name = find.GetFileName();
        if (name.GetLength() >= 4 && MatchWildcard("*.txt", name))
            files.push_back(find.GetFilePath());
    }
}
} // namespace

// Files are added to what files already holds. Without subfolders the pattern does the choosing
// and folders are passed over.
void ListTextFiles(const CString& folder, bool subfolders, std::vector<CString>& files) {
    if (subfolders) {
        CollectTextFiles(folder, files, 0);
        return;
    }
    CString base = folder;
    if (!base.IsEmpty() && base[base.GetLength() - 1] != '\\')
        base += "\\";
    CFileFind find;
    BOOL more = find.FindFile(base + "*.txt");
    while (more) {
        more = find.FindNextFile();
        if (!find.IsDirectory())
            files.push_back(find.GetFilePath());
    }
}
