/*
 * Sets up CPairCondition for differences of two balls and parses the typed list of signed
 * differences. The constructor passes the tables on, and RuleOf gives the base a uniform view of
 * each stored row.
 */
#include "conditions/ball3/CntSS3PTPDiff.h"
#include <cctype>

namespace {

// Runs parallel to kPrefixes: the entry at an index here is labelled by the prefix at the same
// index, so both must change together.
const PairTest kTests[9] = {PAIR_SIGNED, PAIR_VALUE, PAIR_TAIL,  PAIR_DISTANCE, PAIR_ODD,
                            PAIR_BIG,    PAIR_PRIME, PAIR_ROUTE, PAIR_BMS};
const char* const kLabels[3] = {"[第1位-第2位]", "[第1位-第3位]", "[第2位-第3位]"};
const char* const kPrefixes[9] = {"位差：",         "绝对值：",        "绝对值尾：",
                                  "绝对值尾距离：", "绝对值尾奇偶：",  "绝对值尾大小：",
                                  "绝对值尾质合：", "绝对值尾012路：", "绝对值尾大中小："};

} // namespace

CCntSS3PTPDiff::CCntSS3PTPDiff()
    : CPairCondition(FCID, "ICntSS3PTPDiff", true, kTests, 9, 200, kLabels, kPrefixes) {}

bool CCntSS3PTPDiff::RuleOf(const CBaseSubData* row, Rule* rule) const {
    // A null row or one of another type yields false and leaves rule untouched.
    const auto* data = dynamic_cast<const CPairDiffItemData*>(row);
    if (!data)
        return false;
    *rule = RuleOfBytes(reinterpret_cast<const BYTE*>(&data->m_item));
    return true;
}

int CCntSS3PTPDiff::ParseSignedList(const char* text, std::vector<int>* values, CString* error) {
    values->clear();
    int last = 0, state = 0;
    // Clears the values, so a result of 0 never comes with a partial list. The error pointer may
    // be null.
    auto fail = [&](const char* message) {
        if (error)
            *error = message;
        values->clear();
        return 0;
    };
    // For "-5--2", "-" gives state 1 and 5 is stored as -5; two more "-" give state 3, so 2
    // becomes the end -2 and -4, -3, -2 follow.
    for (const char* p = text ? text : ""; *p;) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (std::isdigit(ch)) {
            int n = ch - '0';
            ++p;
            if (std::isdigit(static_cast<unsigned char>(*p)))
                n = n * 10 + (*p++ - '0');
            // A third digit is no new number: "357" is refused, not read as 35 and 7.
            if (std::isdigit(static_cast<unsigned char>(*p)))
                return fail("输入格式不正确，数字不能超过两位");
            switch (state) {
            case 0:
                values->push_back(n);
                last = n;
                state = 1;
                break;
            case 1:
                values->push_back(-n);
                last = -n;
                break;
            case 2:
            case 3: {
                const int to = state == 2 ? n : -n;
                if (last >= to)
                    return fail("输入格式不正确，前面得数字要小于后面得数字");
                // Starts after last, which is already in the list: "5-8" adds 6, 7 and 8.
                for (int v = last + 1; v <= to; ++v)
                    values->push_back(v);
                break;
            }
            }
            continue;
        }
        if (ch == '-')
            state = (state + 1) % 4;
        else if (ch == ',')
            last = 0, state = 0;
        else
            return fail("输入错误，含有无法解析的字符");
        ++p;
    }
    if (values->empty())
        return fail("没有输入有效的条件！");
    return 1;
}
