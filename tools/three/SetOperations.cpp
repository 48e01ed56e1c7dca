/*
 * Computes with sets of the numbers 0 to 999, held as membership maps indexed by number, and reads
 * and writes the files that keep such sets and the tolerance entry. A caller may first reduce its
 * maps with GroupFormMap, then passes them to CombineSets or ExcludeSet and hands the ascending
 * result to SetResultText. The functions keep no state, and both readers return false for a file
 * that is too short.
 */
#include "tools/three/SetOperations.h"
#include "platform/File.h"
#include "toolkit/bigbase/ArchiveReader.h"
#include "toolkit/controls/TextFiles.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

std::vector<unsigned> GroupFormMap(const std::vector<unsigned>& flags) {
    std::vector<unsigned> out(1000, 0u);
    // Members that differ just in digit order land on the same slot, so 321 and 132 together
    // become the single member 123.
    for (size_t n = 0; n < flags.size() && n < 1000; ++n)
        if (flags[n])
            out[size_t(SortedForm(int(n)))] = 1;
    return out;
}

std::vector<int> CombineSets(const std::vector<const std::vector<unsigned>*>& maps, int operation,
                             const std::vector<unsigned>* tolerance) {
    std::vector<int> out;
    const int n = int(maps.size());
    // Dereferences tolerance, so it may be called only when that is not null; the switch below
    // tests this first.
    auto listed = [tolerance](int count) {
        return std::find(tolerance->begin(), tolerance->end(), unsigned(count)) != tolerance->end();
    };
    for (int v = 0; v < 1000; ++v) {
        int hits = 0;
        // A map shorter than 1000 counts as lacking the numbers beyond its end.
        for (const std::vector<unsigned>* map : maps)
            if (size_t(v) < map->size() && (*map)[size_t(v)])
                ++hits;
        bool keep = false;
        switch (operation) {
        case SETOP_INTERSECT:
            // n - hits is the number of maps that lack v. With three maps and tolerance {0, 1}, a
            // number in two maps is kept and one in a single map is dropped. Without a list, v has
            // to be in all n.
            keep = tolerance ? listed(n - hits) : hits == n;
            break;
        case SETOP_UNION:
            keep = hits > 0;
            break;
        case SETOP_EXCLUSIVE:
            // Testing hits first keeps numbers found in no map out, where hits - 1 would be -1.
            // Tolerance {1} keeps numbers found in exactly two maps.
            keep = tolerance ? hits > 0 && listed(hits - 1) : hits == 1;
            break;
        // SETOP_EXCLUDE ends here with an empty result, because it depends on operand order and is
        // done by ExcludeSet.
        default:
            break;
        }
        if (keep)
            out.push_back(v);
    }
    return out;
}

std::vector<int> ExcludeSet(const std::vector<unsigned>& a, const std::vector<unsigned>& b) {
    std::vector<int> out;
    for (size_t v = 0; v < 1000; ++v)
        if (v < a.size() && a[v] && !(v < b.size() && b[v]))
            out.push_back(int(v));
    return out;
}

std::string SetResultText(const std::vector<int>& numbers, int columns) {
    std::string text;
    char buf[8];
    int written = 0;
    for (int v : numbers) {
        std::snprintf(buf, sizeof buf, "%03d ", v);
        text += buf;
        // Testing columns first avoids a division by zero. With 2 columns, 1, 2 and 3 become "001
        // 002", a line break and "003".
        if (columns > 0 && ++written % columns == 0) {
            text.pop_back();
            text += "\r\n";
        }
    }
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '\t'))
        text.pop_back();
    return text;
}

bool ReadToleranceState(const CString& path, ToleranceState& out) {
    std::string bytes;
    if (!textfiles::ReadAll(path, bytes) || bytes.size() < 261)
        return false;
    out.checked = bytes[0] != 0;
    const char* text = bytes.data() + 1;
    // The bound of 260 is what remains of the 261 bytes after the check state, so a text without a
    // terminator stops there.
    out.text.assign(text, strnlen(text, 260));
    return true;
}

bool WriteToleranceState(const CString& path, const ToleranceState& state) {
    char record[261] = {};
    record[0] = state.checked ? 1 : 0;
    // Copying at most 258 characters into the zeroed record leaves the text terminated.
    std::memcpy(record + 1, state.text.data(), std::min<size_t>(state.text.size(), 258));
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return false;
    file.Write(record, sizeof record);
    file.Close();
    return true;
}

bool ReadSetFile(const CString& path, SetFileContent& out) {
    std::string raw;
    if (!textfiles::ReadAll(path, raw))
        return false;
    const std::vector<uint8_t> bytes(raw.begin(), raw.end());
    bigbase::ArchiveReader reader(bytes);
    // Everything is collected here and moved to out at the end, so a failure halfway does not
    // change the caller's content.
    SetFileContent got;
    int32_t count = 0;
    if (!reader.ReadI32(got.toleranceChecked) || !reader.ReadString(got.toleranceText) ||
        !reader.ReadI32(count) || count < 0)
        return false;
    // Each set takes at least 13 bytes: a larger count is damage, not a reason to allocate.
    if (uint64_t(count) > reader.Left() / 13)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t selected = 0, numberCount = 0, entryCount = 0;
        std::string name;
        // An entry takes 4 bytes, so this check guarantees that the reads in the loop below find
        // their data.
        if (!reader.ReadI32(selected) || !reader.ReadString(name) || !reader.ReadI32(numberCount) ||
            !reader.ReadI32(entryCount) || entryCount < 0 || uint64_t(entryCount) > reader.Left() / 4)
            return false;
        auto item = std::make_unique<BigBaseItem>();
        item->selected = selected;
        item->name = CString(name.c_str());
        item->numberCount = numberCount;
        for (int32_t k = 0; k < entryCount; ++k) {
            uint32_t entry = 0;
            reader.ReadU32(entry);
            // Entries past 1000 are still read, though dropped, so that the next set starts at the
            // right position.
            if (k < 1000)
                item->flags[size_t(k)] = entry ? 1u : 0u;
        }
        got.sets.push_back(std::move(item));
    }
    out = std::move(got);
    return true;
}
