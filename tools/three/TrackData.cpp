/*
 * Keeps a library of categories and prize check results, moves it to and from a binary file, and
 * turns it into the cells of two lists. Results enter through AddResults or ReadLibraryFile, both
 * of which drop repeats by way of SameResult. The select functions return positions in lib.results
 * rather than copies, and the statistics, summary and search functions take such positions, so a
 * selection has to be made anew once results are removed or reordered. BuildTrackSummary then
 * condenses a selection into groups, whose texts SummaryCell and SummaryColumnCells produce.
 */
#include "tools/three/TrackData.h"
#include "platform/File.h"
#include "toolkit/controls/TextFiles.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The length is bounded by the field, so a field filled to its last byte without a terminator is
// still read correctly.
std::string NameOf(const char (&field)[260]) {
    return std::string(field, strnlen(field, sizeof field));
}
// -1 marks a group-mode check; 0 is a straight check that hit nothing, so the test must not be for
// a positive count.
bool Straight(const BigBaseCheckRecord& r) {
    return r.straightHits != -1;
}
// Clearing the whole field first leaves no remains of a longer old text in the bytes that
// WriteLibraryFile stores, and the limit of 259 keeps the last byte as terminator.
void SetField(char (&field)[260], const std::string& text) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min<size_t>(text.size(), 259));
}
std::string Int(long long v) {
    return std::to_string(v);
}
std::string Percent(long long v) {
    return std::to_string(v) + " %";
}
} // namespace

// The draw value is not compared here; ReadLibraryFile adds that test itself, while AddResults
// goes without it.
bool SameResult(const BigBaseCheckRecord& a, const BigBaseCheckRecord& b) {
    return a.issue == b.issue && Straight(a) == Straight(b) && NameOf(a.name) == NameOf(b.name);
}

std::string CategoryOfName(const char* name, char sep, int pos) {
    std::string text = name ? name : "";
    // The extra separator closes the last piece, so the loop needs no special case for it.
    // "a-b--c" split at '-' gives a, b, c: position 3 is "c", and so are 5 and 0, since a position
    // outside the range falls back to the last piece.
    text += sep;
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at; (at = text.find(sep, start)) != std::string::npos; start = at + 1)
        if (at > start)
            pieces.push_back(text.substr(start, at - start));
    if (pieces.empty())
        return {};
    std::string piece = pos >= 1 && size_t(pos) <= pieces.size() ? pieces[size_t(pos - 1)] : pieces.back();
    if (piece.size() >= 260)
        piece.resize(259);
    return piece;
}

bool AddCategory(TrackLibrary& lib, const std::string& name) {
    if (name.size() >= 260 ||
        std::find(lib.categories.begin(), lib.categories.end(), name) != lib.categories.end())
        return false;
    lib.categories.push_back(name);
    return true;
}

void AddResults(TrackLibrary& lib, const BigBaseCheckRecord* records, int count, bool classify, char sep,
                int pos) {
    for (int i = 0; i < count; ++i) {
        const BigBaseCheckRecord& in = records[i];
        // The search covers what this call has already appended, so a repeat within records is
        // dropped as well.
        if (std::any_of(lib.results.begin(), lib.results.end(),
                        [&](const auto& r) { return SameResult(r, in); }))
            continue;
        BigBaseCheckRecord copy = in;
        std::string category;
        if (classify) {
            // One byte longer than the field and zeroed, so the name is terminated for
            // CategoryOfName even when all 260 bytes are used.
            char name[261] = {};
            std::memcpy(name, in.name, 260);
            category = CategoryOfName(name, sep, pos);
            if (!category.empty())
                AddCategory(lib, category);
        }
        // Done without classify too: the empty text then clears whatever category the incoming
        // record carried.
        SetField(copy.category, category);
        lib.results.push_back(copy);
    }
}

// Changes the results alone; the entry in lib.categories stays as it is, so the caller has to
// rename it there. An empty from matches the results without a category.
bool RenameCategoryInResults(TrackLibrary& lib, const std::string& from, const std::string& to) {
    if (to.size() >= 260)
        return false;
    for (BigBaseCheckRecord& r : lib.results)
        if (NameOf(r.category) == from)
            SetField(r.category, to);
    return true;
}

LibraryRead ReadLibraryFile(const CString& path, TrackLibrary& lib, bool replace) {
    std::string bytes;
    if (!textfiles::ReadAll(path, bytes))
        return LibraryRead::NotOpened;
    // Comparing 8 characters includes the terminating zero. The 20 bytes are the fixed header:
    // magic at 0, version at 8, category count at 12, result count at 16.
    if (bytes.size() < 20 || std::strncmp(bytes.data(), "PRGZLIB", 8) != 0)
        return LibraryRead::WrongMagic;
    uint32_t version = 0;
    int32_t n = 0, m = 0;
    std::memcpy(&version, bytes.data() + 8, 4);
    std::memcpy(&n, bytes.data() + 12, 4);
    std::memcpy(&m, bytes.data() + 16, 4);
    if (version != kTrackLibraryVersion && version != kTrackLibraryOlderVersion)
        return LibraryRead::UnknownVersion;
    // The size of one stored result, which depends on the version. In the current form two
    // categories and one result need at least 20 + 2 * 260 + 592 = 1132 bytes; the sum is done in
    // 64 bits so that large counts cannot wrap round.
    const uint64_t recordSize = version == kTrackLibraryVersion ? 592 : 556;
    // The counts must fit the file: a damaged header allocates nothing and reads nothing.
    if (n < 0 || m < 0 || 20 + 260 * uint64_t(n) + recordSize * uint64_t(m) > bytes.size())
        return LibraryRead::Damaged;
    // All entries go into a separate library that replaces lib at the very end. Without replace it
    // starts as a copy of lib, so the file's entries are also checked against those already held.
    TrackLibrary got = replace ? TrackLibrary() : lib;
    const char* p = bytes.data() + 20;
    for (int32_t i = 0; i < n; ++i, p += 260) {
        const std::string name(p, strnlen(p, 260));
        if (std::find(got.categories.begin(), got.categories.end(), name) == got.categories.end())
            got.categories.push_back(name.substr(0, 259));
    }
    for (int32_t i = 0; i < m; ++i, p += recordSize) {
        BigBaseCheckRecord r;
        std::memset(&r, 0, sizeof r);
        if (recordSize == 592) {
            std::memcpy(&r, p, 592);
        } else {
            // The older record ends before the closure, missing and coverage values. They are set
            // to -1 for "not known", which TrackStatistics leaves out and TrackCell shows as a
            // blank.
            std::memcpy(&r, p, 556);
            r.name[259] = 0;
            r.category[259] = 0;
            r.closure = -1;
            r.missingPermutations = -1;
            r.coverage = -1.0;
        }
        // A result of another draw or mode is another result; the same one is not held twice.
        if (std::any_of(got.results.begin(), got.results.end(),
                        [&](const auto& h) { return SameResult(h, r) && h.drawValue == r.drawValue; }))
            continue;
        got.results.push_back(r);
    }
    lib = std::move(got);
    return LibraryRead::Read;
}

bool WriteLibraryFile(const CString& path, const TrackLibrary& lib) {
    // The explicit length keeps the zero byte that belongs to the magic.
    std::string out("PRGZLIB\0", 8);
    auto put = [&out](int32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    put(int32_t(kTrackLibraryVersion));
    put(int32_t(lib.categories.size()));
    put(int32_t(lib.results.size()));
    for (const std::string& c : lib.categories) {
        // Each category takes 260 bytes whatever its length, padded with zeros, because the reader
        // steps by that amount.
        char entry[260] = {};
        std::memcpy(entry, c.data(), std::min<size_t>(c.size(), 259));
        out.append(entry, 260);
    }
    // Records are written as they lie in memory, so their size must stay the 592 bytes that
    // ReadLibraryFile expects for this version.
    for (const BigBaseCheckRecord& r : lib.results)
        out.append(reinterpret_cast<const char*>(&r), sizeof r);
    return WriteFileAtomic(path, out.data(), out.size());
}

std::vector<int> SelectRecent(const TrackLibrary& lib, int recent, int classification) {
    std::vector<int> shown;
    const int count = int(lib.results.size());
    const int n = recent > 0 ? recent : count;
    // The window is cut before the filter is applied: with 10 results and recent 3 only positions
    // 7, 8 and 9 are looked at, and fewer than 3 may remain.
    for (int i = std::max(0, count - n); i < count && int(shown.size()) < n; ++i) {
        const bool categorised = lib.results[size_t(i)].category[0] != 0;
        // For 0 the left side is true and the result must have a category; for 1 it is false and
        // it must have none.
        if (classification == 2 || (classification == 0) == categorised)
            shown.push_back(i);
    }
    return shown;
}

std::vector<int> SelectCategories(const TrackLibrary& lib, const std::vector<std::string>& chosen) {
    std::vector<int> shown;
    for (size_t i = 0; i < lib.results.size(); ++i)
        if (std::find(chosen.begin(), chosen.end(), NameOf(lib.results[i].category)) != chosen.end())
            shown.push_back(int(i));
    return shown;
}

// Minimum and maximum are followed by a third cell that depends on the column: the sum for 4 and
// 5, the mean with one decimal for 6 to 8, and the mean cut to a whole number from 9 on. An empty
// selection or another id gives empty cells.
SummaryCells TrackStatistics(const TrackLibrary& lib, const std::vector<int>& shown, int id) {
    SummaryCells out;
    if (shown.empty() || id < 4 || id > 13)
        return out;
    const bool known = id >= 11; // closure, missing and coverage: only where the closure is known
    long long lo = 65535, hi = 0, sum = 0, n = 0;
    double dlo = 1000000.0, dhi = 0.0, dsum = 0.0;
    for (int index : shown) {
        const BigBaseCheckRecord& r = lib.results[size_t(index)];
        // Skipped before n is raised, so results without a known closure do not weigh on the mean.
        if (known && r.closure <= 0)
            continue;
        ++n;
        if (id == 13) {
            dlo = std::min(dlo, r.coverage);
            dhi = std::max(dhi, r.coverage);
            dsum += r.coverage;
            continue;
        }
        const int32_t fields[] = {r.straightHits,      r.groupHits, r.twoMatches,
                                  r.oneMatch,          r.noMatch,   r.tickets,
                                  r.groupCombinations, r.closure,   r.missingPermutations};
        // The order of fields follows the column ids from 4 to 12; a new column has to keep the
        // two in step.
        const long long v = fields[id - 4];
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    if (n == 0)
        return out;
    if (id == 13)
        return {Percent((long long)dlo), Percent((long long)dhi), Percent((long long)(dsum / double(n)))};
    // Group-mode results carry -1 as straight hits, so a selection of nothing else has a negative
    // sum and shows dashes.
    if (id == 4 && sum < 0)
        return {"-", "-", "-"};
    out.minimum = Int(lo);
    out.maximum = Int(hi);
    if (id <= 5) {
        out.total = Int(sum);
    } else if (id <= 8) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", double(sum) / double(n));
        out.total = buf;
    } else {
        out.total = Int(sum / n);
    }
    return out;
}

std::string TrackCell(const BigBaseCheckRecord& r, int id, int row) {
    switch (id) {
    case 11:
        return r.closure < 0 ? " " : Int(r.closure);
    case 12:
        return r.missingPermutations < 0 ? " " : Int(r.missingPermutations);
    case 13:
        // The order matters: an unknown coverage is blank, a known one without any closure is a
        // dash, and the rest is cut to whole percent.
        return r.coverage < 0 ? " " : r.closure <= 0 ? "-" : Percent((long long)r.coverage);
    case 14:
        return NameOf(r.category);
    default:
        return CellOf(r, id, row);
    }
}

// Groups come out in the order in which their first result appears, and that result supplies the
// draw value. The even places from 16 to 30 hold minima, each followed by its maximum, so the
// minima start high and the maxima at 0.
std::vector<TrackSummaryRecord> BuildTrackSummary(const TrackLibrary& lib, const std::vector<int>& shown) {
    std::vector<TrackSummaryRecord> out;
    for (int index : shown) {
        const BigBaseCheckRecord& r = lib.results[size_t(index)];
        const int32_t mode = Straight(r) ? 0 : 1;
        auto it = std::find_if(out.begin(), out.end(), [&](const TrackSummaryRecord& s) {
            return s.v[0] == r.issue && (s.v[2] & 0xFF) == mode;
        });
        if (it == out.end()) {
            TrackSummaryRecord s;
            std::memset(&s, 0, sizeof s);
            for (int k = 16; k <= 30; k += 2)
                s.v[k] = 65535;
            s.v[0] = r.issue;
            s.v[1] = r.drawValue;
            s.v[2] = mode;
            // A draw with a repeated digit has at most 3 orders, so hit counts 0 to 3 go to places
            // 5 to 8. Three different digits have 6 orders and use places 9 to 15 for 0 to 6. For
            // 112 the digits are 1, 1, 2, so places 9 to 15 become -1.
            const int a = r.drawValue / 100, b = r.drawValue / 10 % 10, c = r.drawValue % 10;
            if (a == b || b == c || a == c)
                for (int k = 9; k <= 15; ++k)
                    s.v[k] = -1;
            else
                for (int k = 5; k <= 8; ++k)
                    s.v[k] = -1;
            if (mode)
                s.v[4] = -1;
            out.push_back(s);
            // Taken again after push_back, which may have moved the elements and made the old
            // iterator invalid.
            it = out.end() - 1;
        }
        TrackSummaryRecord& s = *it;
        ++s.v[3];
        if (!mode && r.straightHits != 0)
            ++s.v[4];
        // Counters start at 0 and only grow, so -1 reliably tells that the other range is in use.
        if (s.v[5] != -1) {
            if (r.groupHits >= 0 && r.groupHits <= 3)
                ++s.v[5 + r.groupHits];
        } else if (r.groupHits >= 0 && r.groupHits <= 6) {
            ++s.v[9 + r.groupHits];
        }
        const int32_t fields[] = {
            r.twoMatches, r.oneMatch,           r.noMatch, r.tickets, r.groupCombinations,
            r.closure,    r.missingPermutations};
        for (int f = 0; f < 7; ++f) {
            s.v[16 + 2 * f] = std::min(s.v[16 + 2 * f], fields[f]);
            s.v[17 + 2 * f] = std::max(s.v[17 + 2 * f], fields[f]);
        }
        if (r.coverage < s.v[30])
            s.v[30] = int32_t(r.coverage);
        if (r.coverage > s.v[31])
            s.v[31] = int32_t(r.coverage);
    }
    return out;
}

std::string SummaryCell(const TrackSummaryRecord& s, int id, int row) {
    char buf[16];
    if (id == 0)
        return Int(row + 1);
    if (id == 1)
        return Int(s.v[0]);
    if (id == 2) {
        std::snprintf(buf, sizeof buf, "%03d", s.v[1]);
        return buf;
    }
    if (id == 3)
        return (s.v[2] & 0xFF) ? "组选" : "单选";
    if (id == 4)
        return Int(s.v[3]);
    // Column ids run one ahead of the places in v because column 0 is the row number. A -1 here
    // marks a counter that does not apply to the group.
    if (id >= 5 && id <= 16)
        return s.v[id - 1] == -1 ? "-" : Int(s.v[id - 1]);
    if (id >= 17 && id <= 30)
        return Int(s.v[id - 1]);
    if (id == 31 || id == 32)
        return Percent(s.v[id - 1]);
    return {};
}

// Works on the displayed texts: dashes are left out of the mean, and one percent sign makes all
// three cells percentages. "1", "-", "4" give 1, 4 and 2.5; "33 %" and "50 %" give a mean of 83 /
// 2, cut to 41 %.
SummaryCells SummaryColumnCells(const std::vector<std::string>& texts) {
    long long lo = 65535, hi = -1, sum = 0, n = 0;
    bool percent = false;
    for (std::string t : texts) {
        if (t == "-")
            continue;
        if (const size_t at = t.find('%'); at != std::string::npos) {
            percent = true;
            t.erase(at, 1);
        }
        const long long v = std::atoll(t.c_str());
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
        ++n;
    }
    if (n == 0)
        return {};
    if (percent)
        return {Percent(lo), Percent(hi), Percent(sum / n)};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(sum) / double(n));
    return {Int(lo), Int(hi), buf};
}

// Counts the enabled criteria and, for each result, the ones it meets; a match needs both numbers
// equal. With issue and mode enabled, a result that meets just the issue scores 1 of 2 and is no
// match. The exclude flag inverts the outcome.
std::vector<int> SearchResults(const TrackLibrary& lib, const std::vector<int>& shown, const TrackSearch& s) {
    std::vector<std::string> keywords;
    if (s.byName) {
        std::string text = s.names;
        while (!text.empty() && text.back() == ',')
            text.pop_back();
        text += ',';
        size_t start = 0;
        for (size_t at; (at = text.find(',', start)) != std::string::npos; start = at + 1)
            if (at > start)
                keywords.push_back(text.substr(start, at - start));
    }
    std::string from = s.countFrom, to = s.countTo;
    // A single given bound serves as both, so "5" and an empty field search for exactly 5. Bounds
    // in reverse order are swapped further down.
    if (from.empty())
        from = to;
    if (to.empty())
        to = from;
    // A criterion switched on without usable input, such as names of just commas, must not be
    // counted, or no result could reach the full score.
    const bool byName = s.byName && !keywords.empty(), byCount = s.byCount && !from.empty();
    const int counted = int(s.byIssue) + int(byName) + int(byCount) + int(s.byMode);
    const int issueLo = std::min(s.issueFrom, s.issueTo), issueHi = std::max(s.issueFrom, s.issueTo);
    const int countLo = std::min(std::atoi(from.c_str()), std::atoi(to.c_str()));
    const int countHi = std::max(std::atoi(from.c_str()), std::atoi(to.c_str()));
    std::vector<int> out;
    for (size_t i = 0; i < lib.results.size(); ++i) {
        const BigBaseCheckRecord& r = lib.results[i];
        int score = 0;
        const bool inScope = !s.currentOnly || std::find(shown.begin(), shown.end(), int(i)) != shown.end();
        if (inScope) {
            if (s.byIssue && r.issue >= issueLo && r.issue <= issueHi)
                ++score;
            if (byName) {
                const std::string name = NameOf(r.name);
                if (std::any_of(keywords.begin(), keywords.end(),
                                [&](const std::string& k) { return name.find(k) != std::string::npos; }))
                    ++score;
            }
            if (byCount) {
                const int v = s.countStraight ? r.tickets : r.groupCombinations;
                if (v >= countLo && v <= countHi)
                    ++score;
            }
            if (s.byMode && Straight(r) == s.modeStraight)
                ++score;
        }
        if ((score == counted) != s.exclude)
            out.push_back(int(i));
    }
    return out;
}
