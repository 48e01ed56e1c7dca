/*
 * Feeds tolerance texts to ParseToleranceList and checks the result, the message and the value
 * list, where a refusal must leave the list as it was.
 */
#include "components/filter/ToleranceParse.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ToleranceParseTest, TextsAndRefusals) {
    struct Row {
        const char* text;
        int members;
        std::vector<int> values; // empty: refused with message
        const char* message;
    };
    // Digits written together are separate numbers, and repeats are dropped in order of first
    // appearance: "1, 3 2,3" gives 1, 3, 2. "0-3" is refused although no number exceeds the three
    // members, because the list itself has four entries; "4" fails on its value.
    const Row rows[] = {
        {"1-2", 3, {1, 2}, ""},
        {"  0-2", 3, {0, 1, 2}, ""},
        {"012", 3, {0, 1, 2}, ""},
        {"1, 3 2,3", 3, {1, 3, 2}, ""},
        {"2-2", 3, {2}, ""},
        {"0 1", 3, {0, 1}, ""},
        {"", 3, {}, "您没有输入有效数字！"},
        {" , ", 3, {}, "您没有输入有效数字！"},
        {"0", 3, {}, "0不可以单独做为容错数，0表示全部正确！"},
        {"-2", 3, {}, "使用'-'符号指定范围时，前面的数字不能为空！"},
        {"1-", 3, {}, "使用'-'符号指定范围时，后面的数字不能为空！"},
        {"3-1", 3, {}, "使用'-'符号指定范围时，前面的数字必须小于后面的数字！"},
        {"1a", 3, {}, "输入格式不正确！"},
        {"4", 3, {}, "容错数（4）必须小于或等于允许容错的条件项数（3）！"},
        {"0-3", 3, {}, "容错的数量（4）必须小于或等于允许容错的条件项数（3）！"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // 99 occurs in no expected list, so it shows whether the parser replaced the old content
        // or left it alone.
        std::vector<int> values{99};
        char error[256] = {};
        int ok = ParseToleranceList(row.text, &values, row.members, error);
        EXPECT_EQ(row.values.empty() ? 0 : 1, ok);
        EXPECT_STREQ(row.message, error);
        if (ok)
            EXPECT_EQ(row.values, values);
        else
            EXPECT_EQ(std::vector<int>{99}, values) << "a refused text leaves the values alone";
    }
}

} // namespace
