#pragma once
#include <map>
#include <string>

namespace zovcfg {

// A private-profile text file read once: sections and keys compare without case, values keep
// their bytes (GBK). Lines are "[section]", "key=value" and ";" comments.
class Profile {
public:
    bool Load(const std::string& path);
    std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // Decimal, or hexadecimal with "0x"; fallback when absent or not a number.
    long long GetNumber(const std::string& section, const std::string& key, long long fallback) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace zovcfg
