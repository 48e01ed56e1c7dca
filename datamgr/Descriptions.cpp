/*
 * Turns a profile text into a list of lottery descriptions whose values have passed their limits.
 * LoadDescriptions has the file read into nested maps of sections and keys, takes the "lotteries"
 * section as the index, and hands the section named by each id to Build. Build stops at the first
 * value that breaks a limit and returns the reason, so one bad lottery costs one line in *errors
 * while the others still load. Section and key names are lower-cased while reading, so every
 * lookup has to use lower-case names.
 */
#include "datamgr/Descriptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace datamgr {
namespace {

using Section = std::map<std::string, std::string>;

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// A section that appears twice is merged, and a repeated key keeps its last value.
std::map<std::string, Section> ReadProfile(const std::filesystem::path& file, bool* ok) {
    std::map<std::string, Section> sections;
    // Binary mode leaves the '\r' of CRLF line ends in place; Trim takes it off below.
    std::ifstream in(file, std::ios::binary);
    *ok = bool(in);
    std::string line, current;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = Lower(Trim(line.substr(1, line.size() - 2)));
            // Creates the section even if no key follows, so Build rejects it for its missing name
            // instead of it counting as "no section".
            sections[current];
            continue;
        }
        // Only the first '=' splits the line, so a value may contain more of them. Lines without
        // one are ignored.
        size_t eq = line.find('=');
        if (eq != std::string::npos)
            sections[current][Lower(Trim(line.substr(0, eq)))] = Trim(line.substr(eq + 1));
    }
    return sections;
}

// The whole text must be a number: "12x" fails and leaves *out as it was.
bool ParseInt(const std::string& s, int base, long* out) {
    if (s.empty())
        return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, base);
    if (*end != 0)
        return false;
    *out = v;
    return true;
}

// Empty text gives an empty list, which the DrawTimes check relies on, while "a,,b" gives three
// parts with an empty one in the middle.
std::vector<std::string> SplitComma(const std::string& s) {
    std::vector<std::string> parts;
    std::stringstream ss(s);
    std::string item;
    while (std::getline(ss, item, ','))
        parts.push_back(Trim(item));
    return parts;
}

// Builds one description; returns an error text, empty when it is sound.
std::string Build(uint32_t id, const Section& sec, LotteryDescription* d) {
    // The zero fill ends the name and captions copied below with a NUL and leaves unused times and
    // groups at zero.
    std::memset(d, 0, sizeof *d);
    d->id = id;
    auto get = [&](const char* key) {
        auto it = sec.find(key);
        return it == sec.end() ? std::string() : it->second;
    };
    // A missing key reads as empty text, which ParseInt refuses, so every value fetched this way
    // is mandatory.
    auto number = [&](const char* key, int base, long lo, long hi, long* out) {
        return ParseInt(get(key), base, out) && *out >= lo && *out <= hi;
    };
    std::string name = get("name");
    if (name.empty() || name.size() >= sizeof d->name)
        return "name missing or longer than 31 bytes";
    std::memcpy(d->name, name.data(), name.size());
    long v;
    if (!number("options", 16, 0, 0xFF, &v))
        return "bad Options";
    d->options = uint8_t(v);
    if (!number("drawdays", 16, 0, 0xFF, &v))
        return "bad DrawDays";
    d->drawDays = uint8_t(v);
    std::vector<std::string> times = SplitComma(get("drawtimes"));
    if (times.empty() || times.size() > 128)
        return "bad DrawTimes";
    for (size_t i = 0; i < times.size(); ++i) {
        long t;
        // Times are decimal HHMM: 2115 splits into 21 and 15, while 2160 is refused because 60 is
        // no minute.
        if (!ParseInt(times[i], 10, &t) || t < 0 || t / 100 > 23 || t % 100 > 59)
            return "bad DrawTimes";
        d->drawTimes[i] = uint16_t(t);
    }
    if (!number("drawsperday", 10, 0, 128, &v))
        return "bad DrawsPerDay";
    d->drawsPerDay = uint8_t(v);
    // Three draws a day need exactly three times. With 0 or 1 the length of the list is not
    // compared.
    if (d->drawsPerDay > 1 && size_t(d->drawsPerDay) != times.size())
        return "DrawTimes does not list every draw of the day";
    if (!number("minutesbetween", 10, 0, 255, &v))
        return "bad MinutesBetween";
    d->minutesBetween = uint8_t(v);
    if (!number("issuedigits", 10, 1, 10, &v))
        return "bad IssueDigits";
    d->issueDigits = uint16_t(v);
    if (!number("issueform", 10, 0, 2, &v))
        return "bad IssueForm";
    d->issueForm = uint16_t(v);
    if (!number("groups", 10, 1, 3, &v))
        return "bad Groups";
    d->groupCount = uint8_t(v);
    int total = 0;
    for (int g = 0; g < d->groupCount; ++g) {
        char key[16];
        std::snprintf(key, sizeof key, "group%d", g + 1);
        std::vector<std::string> f = SplitComma(get(key));
        long count, lo, hi, opt;
        if (f.size() != 5 || f[0].empty() || f[0].size() > 15 || !ParseInt(f[1], 10, &count) ||
            !ParseInt(f[2], 10, &lo) || !ParseInt(f[3], 10, &hi) || !ParseInt(f[4], 10, &opt))
            return std::string("bad ") + key;
        // The upper limit of 63 lets ValidNumbers in the draw codec mark each number as one bit of
        // a 64-bit mask.
        if (count < 1 || count > 8 || lo < 0 || hi > 63 || lo > hi || opt < 0 || opt > 0xFF)
            return std::string(key) + " out of limits";
        LotteryGroup& grp = d->groups[g];
        std::memcpy(grp.caption, f[0].data(), f[0].size());
        grp.count = uint8_t(count);
        grp.lowest = uint8_t(lo);
        grp.highest = uint8_t(hi);
        grp.options = uint8_t(opt);
        total += int(count);
    }
    // A draw's numbers travel as one 16-digit string: eight numbers at most.
    if (total > 8)
        return "more than 8 numbers in a draw";
    // The codec reads test draws as three digits 0 to 9 in the front slots without looking at the
    // groups, so the description has to agree with that.
    if ((d->options & LOTTERY_OPT_TEST) &&
        (d->groupCount != 1 || d->groups[0].count != 3 || d->groups[0].highest > 9))
        return "test draws are kept only for a three-digit game";
    return {};
}

} // namespace

int TotalNumbers(const LotteryDescription& d) {
    int n = 0;
    for (int g = 0; g < d.groupCount && g < 3; ++g)
        n += d.groups[g].count;
    return n;
}

std::vector<LotteryDescription> LoadDescriptions(const std::filesystem::path& file,
                                                 std::vector<std::string>* errors) {
    std::vector<LotteryDescription> out;
    bool ok = false;
    auto sections = ReadProfile(file, &ok);
    if (!ok) {
        errors->push_back("cannot read " + file.string());
        return out;
    }
    // Indexing creates an empty section if the file has none, which then ends in the "no lottery
    // list" error.
    const Section& list = sections["lotteries"];
    long count = 0;
    auto it = list.find("count");
    if (it == list.end() || !ParseInt(it->second, 10, &count) || count < 0) {
        errors->push_back("no lottery list in " + file.string());
        return out;
    }
    // Count comes from the file: no more entries are looked for than the list holds keys.
    const long held = long(list.size()) - 1;
    // The Count key itself is not an entry: with four keys in the list, held is 3, and Count=1000
    // is reported and cut to 3.
    if (count > held) {
        errors->push_back("Count=" + std::to_string(count) + " but the list holds " + std::to_string(held) +
                          " entries");
        count = held;
    }
    for (long i = 1; i <= count; ++i) {
        auto idIt = list.find("id" + std::to_string(i));
        long id = 0;
        if (idIt == list.end() || !ParseInt(idIt->second, 16, &id) || id <= 0) {
            errors->push_back("bad Id" + std::to_string(i));
            continue;
        }
        // The text of the id, not its value, names the section. "A" and "0A" can thus have a
        // section each but are both id 10, which is why duplicates are compared by number.
        auto secIt = sections.find(Lower(idIt->second));
        LotteryDescription d;
        std::string why = secIt == sections.end() ? "no section" : Build(uint32_t(id), secIt->second, &d);
        bool dup =
            std::any_of(out.begin(), out.end(), [&](const LotteryDescription& o) { return o.id == d.id; });
        if (why.empty() && dup)
            why = "listed twice";
        if (!why.empty()) {
            errors->push_back(idIt->second + ": " + why);
            continue;
        }
        out.push_back(d);
    }
    return out;
}

} // namespace datamgr
