/*
 * Reads a private-profile text file into nested maps and answers lookups from memory. Load stores
 * section and key names trimmed and in lower case, and GetString lowers its arguments with the
 * same helper, so both sides have to fold names alike. GetNumber builds on GetString. After a
 * failed Load the maps are empty and lookups return the fallback.
 */
#include "components/config/Profile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace zovcfg {

namespace {

// GBK bytes can be negative as plain char, which std::tolower does not accept, hence the unsigned
// char parameter.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

}  // namespace

bool Profile::Load(const std::string& path) {
    sections_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            const size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name.
            section = Lower(Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // Keys ahead of the first header land in the section with the empty name.
        auto& keys = sections_[section];
        const std::string key = Lower(Trim(line.substr(0, eq)));
        // The split is at the first '=', so "a=b=c" stores "b=c" under "a".
        keys.emplace(key, Trim(line.substr(eq + 1)));  // the first occurrence wins
    }
    return true;
}

std::string Profile::GetString(const std::string& section, const std::string& key, const std::string& fallback) const {
    auto s = sections_.find(Lower(section));
    if (s == sections_.end())
        return fallback;
    auto k = s->second.find(Lower(key));
    return k == s->second.end() ? fallback : k->second;
}

long long Profile::GetNumber(const std::string& section, const std::string& key, long long fallback) const {
    const std::string text = GetString(section, key, "");
    if (text.empty())
        return fallback;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 0);
    // The whole text must be a number: "12x" gives the fallback.
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return fallback;
    return v;
}

}  // namespace zovcfg
