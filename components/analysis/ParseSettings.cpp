/*
 * Builds the process-wide digit groups and product options once, on the first request for them,
 * and turns grouping texts into a group number per digit, which is also how the default splits are
 * filled in.
 */
#include "components/analysis/ParseSettings.h"
#include <cstring>

namespace {

ParseSettings MakeDefaults() {
    ParseSettings s;
    std::memset(&s, 0, sizeof s);
    static const char* const kDefaultGroups[6] = {
        nullptr, nullptr, "01234|56789", "012|3456|789", "01|234|567|89", "01|23|45|67|89"};
    for (int k = 2; k <= 5; ++k)
        ReadDigitGroups(kDefaultGroups[k], 14, k, s.group[k]);
    s.bigProduct = 45;
    for (int i = 0; i < 4; ++i) {
        s.zero[i] = 0;
        s.one[i] = 1;
    }
    return s;
}

} // namespace

ParseSettings& SharedParseSettings() {
    static ParseSettings settings = MakeDefaults();
    return settings;
}

void ReadDigitGroups(const char* text, int maxChars, int groups, BYTE out[10]) {
    std::memset(out, 0, 10);
    if (!text)
        return;
    int g = 0;
    bool inGroup = false;
    for (int i = 0; i < maxChars && text[i]; ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9') {
            inGroup = false;
            continue;
        }
        if (!inGroup) {
            ++g;
            inGroup = true;
        }
        const int d = ch - '0';
        // The first group to name a digit keeps it: "011|12" in two groups gives 0 and 1 group 1,
        // 2 group 2.
        if (g <= groups && out[d] == 0)
            out[d] = BYTE(g);
    }
}
