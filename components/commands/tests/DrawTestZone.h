#pragma once
#include <cstdlib>
#include <ctime>
#include <string>

namespace cmdtest {

// Local dates and times in one fixed zone (China, no daylight saving) while alive.
class FixedZone {
public:
    FixedZone() {
        const char* tz = std::getenv("TZ");
        had_ = tz != nullptr;
        if (tz)
            saved_ = tz;
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    ~FixedZone() {
        if (had_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FixedZone(const FixedZone&) = delete;
    FixedZone& operator=(const FixedZone&) = delete;

private:
    bool had_ = false;
    std::string saved_;
};

} // namespace cmdtest
