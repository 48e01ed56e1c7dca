/*
 * Runs tables of input texts through the parsers that turn typed digits, ranges and arrangements
 * into flag arrays or value lists, and checks the exact message of most refusals. Flagged and
 * Values turn the different array types into plain vectors, so that a row can state its expected
 * result directly. Where an output is filled beforehand, the test also shows whether a refused
 * text leaves it alone. The parsers differ on purpose-built points such as stray characters,
 * chained ranges and repeats, so a rule seen in one table does not carry over to the next. The
 * last two tests cover the way back from flags to text and the bounded copy of strings.
 */
#include <gtest/gtest.h>
#include <vector>
#include "components/services/pubfunc/Parsers.h"
#include "interfaces/ConditionRecords.h"

using namespace zovother;

namespace {

// Messages are compared character for character, so a change of wording in the parsers has to be
// repeated here.
const char kNoNumber[] = "您没有输入有效数字！";
const char kNoStart[] = "使用'-'符号指定范围时，前面的数字不能为空！";
const char kNoEnd[] = "使用'-'符号指定范围时，后面的数字不能为空！";
const char kReversed[] = "使用'-'符号指定范围时，前面的数字必须小于后面的数字！";

// The index of a flag is the number it stands for, so the result comes out in rising order and
// without repeats.
std::vector<int> Flagged(const CUIntArray& flags) {
    std::vector<int> v;
    for (int i = 0; i < flags.GetSize(); ++i)
        if (flags.GetAt(i))
            v.push_back(i);
    return v;
}

// A template because the parsers fill both signed and unsigned arrays. The order and any repeats
// are kept, as some tests depend on them.
template <class A> std::vector<int> Values(const A& a) {
    std::vector<int> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(int(a.GetAt(i)));
    return v;
}

// Both ends are included: Span(3, 12) gives ten values.
std::vector<int> Span(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

struct FlagRow {
    const char* name;
    const char* text;
    int min, max;
    bool ok;
    std::vector<int> flags;  // on success
    const char* error;       // on failure
    // Null means that the rewritten text is not checked, while an empty string demands that
    // nothing is left of it.
    const char* rewritten = nullptr;
};

}  // namespace

// Works digit by digit, so "1, 2" becomes "12" and sets flags 1 and 2. In "1-3-5" the 3 ends one
// range and starts the next, which gives 1 to 5. A doubled dash counts as a range without an end.
TEST(Parsers, DigitFlags) {
    const FlagRow rows[] = {
        {"blank and comma removed", "1, 2", 0, 9, true, {1, 2}, "", "12"},
        {"range", "1-3,7", 0, 9, true, {1, 2, 3, 7}, ""},
        {"chained ranges", "1-3-5", 0, 9, true, {1, 2, 3, 4, 5}, ""},
        {"open end", "5-", 0, 9, false, {}, kNoEnd},
        {"open start", "-5", 0, 9, false, {}, kNoStart},
        {"reversed", "7-3", 0, 9, false, {}, kReversed},
        {"no digits", "abc", 0, 9, false, {}, kNoNumber, ""},
        {"empty", "", 0, 9, false, {}, kNoNumber},
        {"digit below min", "2", 3, 9, false, {}, "数字范围为3到9之间！"},
        {"range inside past max", "3-9", 3, 7, false, {}, "数字范围为3到7之间！"},
        {"double dash", "1--3", 0, 9, false, {}, kNoEnd},
    };
    for (const FlagRow& row : rows) {
        SCOPED_TRACE(row.name);
        CString text = row.text, error;
        CUIntArray flags;
        EXPECT_EQ(ParseDigitFlags(&text, &flags, row.min, row.max, &error), row.ok ? TRUE : FALSE);
        // The array has one slot for each digit from 0 to 9, whatever the limits are and even when
        // the text is refused.
        EXPECT_EQ(flags.GetSize(), 10);
        if (row.ok) {
            EXPECT_EQ(Flagged(flags), row.flags);
        } else {
            EXPECT_STREQ(error, row.error);
        }
        if (row.rewritten) {
            EXPECT_STREQ(text, row.rewritten) << "the caller's text keeps only digits and '-'";
        }
    }
}

// Whole numbers are read here, so blanks and commas separate: "1,5 12-15" sets 1, 5 and 12 to 15.
// Unlike the digit parser, this one refuses a stray character. A range that starts below the
// minimum gets a message of its own, as "1-5" with a minimum of 3 shows.
TEST(Parsers, NumberFlags) {
    const FlagRow rows[] = {
        {"list and range", "1,5 12-15", 0, 99, true, {1, 5, 12, 13, 14, 15}, ""},
        {"range", "3-12", 0, 99, true, Span(3, 12), ""},
        {"three digits", "100", 0, 99, false, {}, "数字范围为0到99之间！"},
        {"stray character", "5;6", 0, 99, false, {}, kNoNumber},
        {"value past max", "19", 0, 18, false, {}, "数字范围为0到18之间！"},
        {"range start below min", "1-5", 3, 18, false, {}, "本级容错范围为3到18之间！"},
        {"open end", "5-", 0, 99, false, {}, kNoEnd},
        {"open start", "-5", 0, 99, false, {}, kNoStart},
        {"reversed", "9-3", 0, 99, false, {}, kReversed},
        {"empty", "", 0, 99, false, {}, kNoNumber},
        {"only separators", " , ", 0, 99, false, {}, kNoNumber},
    };
    for (const FlagRow& row : rows) {
        SCOPED_TRACE(row.name);
        CString error;
        CUIntArray flags;
        EXPECT_EQ(ParseNumberFlags(row.text, &flags, row.min, row.max, &error), row.ok ? TRUE : FALSE);
        // One slot for each number from 0 to 99; a limit of 18 does not shorten the array.
        EXPECT_EQ(flags.GetSize(), 100);
        if (row.ok)
            EXPECT_EQ(Flagged(flags), row.flags);
        else
            EXPECT_STREQ(error, row.error);
    }
}

// A dash is a sign where a number is due and a range mark after a number. "-3--1" therefore reads
// as -3 up to -1, and "-3-1" runs through 0 to 1. An empty text is valid here and gives an empty
// list.
TEST(Parsers, SignedDigits) {
    struct Row {
        const char* name;
        const char* text;
        bool ok;
        std::vector<int> values;
        const char* error;
    } rows[] = {
        {"plain", "3", true, {3}, ""},
        {"negative", "-3", true, {-3}, ""},
        {"range across zero", "-3-1", true, {-3, -2, -1, 0, 1}, ""},
        {"negative range", "-3--1", true, {-3, -2, -1}, ""},
        {"list", "1,-2,3-5", true, {1, -2, 3, 4, 5}, ""},
        {"duplicates kept", "2,2", true, {2, 2}, ""},
        {"empty", "", true, {}, ""},
        {"reversed range", "5-3", false, {}, "输入格式不正确"},
        {"blank", "1 2", false, {}, "输入错误，含有无法解析的字符"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CIntArray out;
        // The old value shows two things: success replaces the content, even with an empty list,
        // and failure keeps it.
        out.Add(99);
        CString error;
        EXPECT_EQ(ParseSignedDigits(row.text, &out, &error), row.ok ? TRUE : FALSE);
        if (row.ok) {
            EXPECT_EQ(Values(out), row.values);
        } else {
            EXPECT_STREQ(error, row.error);
            EXPECT_EQ(Values(out), std::vector<int>{99}) << "a failure leaves the output untouched";
        }
    }
}

// Values keep the order of their first occurrence: "5,1-3,2" gives 5, 1, 2, 3 and drops the final
// 2. Skipped characters do not separate, so "1a2" is read as 12. Format errors are reported before
// limits, which is why "999,5-3" complains about the reversed range. The number of twenty digits
// does not fit 64 bits and must be refused, not wrapped around to a small value.
TEST(Parsers, NumberList) {
    struct Row {
        const char* name;
        const char* text;
        UINT min, max;
        bool ok;
        std::vector<int> values;
        const char* error;
    } rows[] = {
        {"list and range", "1 3-5,10", 0, 100, true, {1, 3, 4, 5, 10}, ""},
        {"duplicates removed", "3,3,3", 0, 100, true, {3}, ""},
        {"first occurrence order", "5,1-3,2", 0, 100, true, {5, 1, 2, 3}, ""},
        {"other characters skipped", "1a2", 0, 100, true, {12}, ""},
        {"reversed", "5-3", 0, 100, false, {}, kReversed},
        {"open end", "3-", 0, 100, false, {}, kNoEnd},
        {"open start", "-3", 0, 100, false, {}, kNoStart},
        {"empty", "", 0, 100, false, {}, kNoNumber},
        {"no digits", "abc", 0, 100, false, {}, kNoNumber},
        {"value past max", "1,200", 0, 100, false, {}, "数字范围应该在0和100之间"},
        {"value below min", "0", 1, 33, false, {}, "数字范围应该在1和33之间"},
        // Refused from its ends, without building two thousand million values.
        {"huge range", "1-2000000000", 0, 100, false, {}, "数字范围应该在0和100之间"},
        {"overlong number", "99999999999999999999", 0, 100, false, {}, "数字范围应该在0和100之间"},
        {"format error wins over range", "999,5-3", 0, 100, false, {}, kReversed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CUIntArray out;
        CString error;
        EXPECT_EQ(ParseNumberList(row.text, &out, row.min, row.max, &error), row.ok ? TRUE : FALSE);
        if (row.ok)
            EXPECT_EQ(Values(out), row.values);
        else
            EXPECT_STREQ(error, row.error);
    }
}

// A run of digits that starts with 0 is spread into single digits: "012" gives 0, 1, 2, and
// "012-4" continues its last digit as a range up to 4. Two limits apply: no value may exceed the
// number of conditions, and there may not be more values than conditions. "0-3" with 3 conditions
// passes the first and fails the second with four values. A 0 on its own is refused as well.
TEST(Parsers, ToleranceList) {
    struct Row {
        const char* name;
        const char* text;
        int conditions;
        bool ok;
        std::vector<int> values;
        const char* error;
    } rows[] = {
        {"zero alone", "0", 3, false, {}, "0不可以单独做为容错数，0表示全部正确！"},
        {"every count", "0123", 3, false, {}, "容错的数量（4）必须小于或等于允许容错的条件项数（3）！"},
        {"leading zero spread", "012", 3, true, {0, 1, 2}, ""},
        {"leading zero and range", "012-4", 5, true, {0, 1, 2, 3, 4}, ""},
        {"past the conditions", "1,5", 3, false, {}, "容错数（5）必须小于或等于允许容错的条件项数（3）！"},
        {"second dash", "1--2", 3, false, {}, "输入格式不正确！"},
        {"leading blank", " 1", 3, true, {1}, ""},
        {"empty", "", 3, false, {}, kNoNumber},
        {"blanks only", "  ", 3, false, {}, kNoNumber},
        {"huge range", "1-2000000000", 3, false, {}, "容错数（2000000000）必须小于或等于允许容错的条件项数（3）！"},
        {"reversed", "3-1", 3, false, {}, kReversed},
        {"range", "1-2", 3, true, {1, 2}, ""},
        {"blanks then zero range", "  0-2", 3, true, {0, 1, 2}, ""},
        {"mixed separators, repeat dropped", "1, 3 2,3", 3, true, {1, 3, 2}, ""},
        {"one-value range", "2-2", 3, true, {2}, ""},
        {"zero with another", "0 1", 3, true, {0, 1}, ""},
        {"separators only", " , ", 3, false, {}, kNoNumber},
        {"open start", "-2", 3, false, {}, kNoStart},
        {"open end", "1-", 3, false, {}, kNoEnd},
        {"other character skipped", "1a", 3, true, {1}, ""},
        {"other character joining digits", "1;2", 3, false, {}, "输入格式不正确！"},
        {"tab joining digits", "1\t2", 3, false, {}, "输入格式不正确！"},
        {"other character before a range end", "1a-2", 3, true, {1, 2}, ""},
        {"one above the conditions", "4", 3, false, {}, "容错数（4）必须小于或等于允许容错的条件项数（3）！"},
        {"zero range is every count", "0-3", 3, false, {}, "容错的数量（4）必须小于或等于允许容错的条件项数（3）！"},
        {"leading zero pair and range", "01-3", 4, true, {0, 1, 2, 3}, ""},
        {"number after the spread run", "012 15", 3, false, {}, "容错数（15）必须小于或等于允许容错的条件项数（3）！"},
        {"blanks around the dash", "1 - 3", 3, false, {}, kNoStart},
        {"dash after a blank", "5 -", 5, false, {}, kNoStart},
        {"chained range", "1-2-3", 3, false, {}, "输入格式不正确！"},
        {"largest value is named", "4 5", 3, false, {}, "容错数（5）必须小于或等于允许容错的条件项数（3）！"},
        {"long number", "1234567", 3, false, {}, "容错数（1234567）必须小于或等于允许容错的条件项数（3）！"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CUIntArray out;
        // Filled beforehand so that a refused text can be shown to keep the old list and an
        // accepted one to replace it.
        out.Add(99);
        CString error;
        EXPECT_EQ(ParseToleranceList(row.text, &out, row.conditions, &error), row.ok ? TRUE : FALSE);
        if (row.ok) {
            EXPECT_EQ(Values(out), row.values);
        } else {
            // The message names the offending number, so "4 5" has to report 5, the largest, and
            // not the first one that is too big.
            EXPECT_STREQ(error, row.error);
            EXPECT_EQ(Values(out), std::vector<int>{99}) << "a refused text leaves the list alone";
        }
    }
}

// A group becomes the decimal number its symbols spell, so "011" is stored as 11 and leading zeros
// are lost. A star stands for each symbol of the alphabet in turn: "0*1" over "01" gives 001 and
// 011, stored as 1 and 11. Repeats are dropped, which turns "011,0*1" into 11 and 1. Groups need a
// separator, so the six symbols "001110" are refused as one group of the wrong width.
TEST(Parsers, ArrangementList) {
    struct Row {
        const char* name;
        const char* alphabet;
        int width;
        const char* text;
        bool ok;
        std::vector<int> values;
        const char* error;
    } rows[] = {
        {"star expands", "01", 3, "0*1", true, {1, 11}, ""},
        {"two groups", "01", 3, "01*,110", true, {10, 11, 110}, ""},
        {"star in second position", "012", 2, "1*", true, {10, 11, 12}, ""},
        {"duplicates removed", "01", 3, "011,0*1", true, {11, 1}, ""},
        {"all stars", "01", 3, "***", false, {}, "您输入的排列序列任何一组不可以全为'*'号！"},
        {"short group", "01", 3, "01", false, {}, "您输入的排列位数必须为3位！"},
        {"groups not separated", "01", 3, "001110", false, {}, "您输入的排列位数必须为3位！"},
        {"symbol outside alphabet", "01", 3, "012", false, {}, "您输入的排列序列包含无效字符！"},
        {"empty alphabet", "", 3, "000", false, {}, "您输入的排列序列包含无效字符！"},
        {"nothing", "01", 3, " , ", false, {}, "没有输入有效排列序列！"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CUIntArray out;
        CString error;
        EXPECT_EQ(ParseArrangementList(row.width, row.alphabet, row.text, &out, &error), row.ok ? TRUE : FALSE);
        if (row.ok)
            EXPECT_EQ(Values(out), row.values);
        else
            EXPECT_STREQ(error, row.error);
    }
}

// Groups have three symbols whose sum must be 3. A star tries 0 to 3: for "2*0" the sums are 2, 3,
// 4 and 5, so only 210 stays. Without a star a wrong sum is an error, as with 220. Separators do
// not end a group: "210 1,11" is cut into 210 and 111. Symbols left over after a complete group
// are dropped, but "21" has no complete group and is refused.
TEST(Parsers, CountArrangement) {
    struct Row {
        const char* name;
        const char* text;
        bool ok;
        std::vector<int> values;
        const char* error;
    } rows[] = {
        {"exact", "210", true, {210}, ""},
        {"sum too big", "220", false, {}, "您输入的排列个数总和必须等于奖号位数！"},
        {"star keeps fitting sums", "2*0", true, {210}, ""},
        {"groups by width without separators", "210 1,11", true, {210, 111}, ""},
        {"too short", "21", false, {}, "您输入的排列格式不正确！"},
        {"invalid character", "2a0", false, {}, "您输入的排列序列包含无效字符！"},
        {"all stars", "***", false, {}, "您输入的排列序列任何一组不可以全为'*'号！"},
        {"incomplete tail dropped", "2101", true, {210}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CUIntArray out;
        // The parser takes a pointer to the text and changes it, so it works on a copy of the
        // row's text.
        CString error, text = row.text;
        EXPECT_EQ(ParseCountArrangement(3, "0123", &text, 3, &out, &error), row.ok ? TRUE : FALSE);
        if (row.ok)
            EXPECT_EQ(Values(out), row.values);
        else
            EXPECT_STREQ(error, row.error);
    }
    CString text = "210", error;
    CUIntArray out;
    ParseCountArrangement(3, "0123", &text, 3, &out, &error);
    EXPECT_STREQ(text, "210 ") << "the caller's text gets a trailing blank";
}

// The result is a flat byte buffer with three codes per group, in which a star is stored as 255.
// Sorted puts the digits of a group in rising order, so "907" becomes 0, 7, 9, and it takes no
// stars. Sum compares the digits with the total: 1 + 2 + 3 = 6 passes, 1 + 2 + 4 = 7 does not. An
// unfinished group is dropped before a carriage return but refused before a blank or at the end.
TEST(Parsers, CodeGroups) {
    const BYTE all[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The index is the digit and 0 forbids it, so this table refuses any group that contains a 9,
    // such as "129".
    const BYTE noNine[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    struct Row {
        const char* name;
        CodeGroups kind;
        int total;
        const BYTE* allowed;
        const char* text;
        bool ok;
        std::vector<int> codes;
    } rows[] = {
        {"short group", CodeGroups::Plain, 0, all, "12", false, {}},
        {"line breaks", CodeGroups::Plain, 0, all, "123\r\n456", true, {1, 2, 3, 4, 5, 6}},
        {"wildcard", CodeGroups::Plain, 0, all, "12*", true, {1, 2, 255}},
        {"digit not allowed", CodeGroups::Plain, 0, noNine, "129", false, {}},
        {"group too long", CodeGroups::Plain, 0, all, "1234", false, {}},
        {"open group before a carriage return dropped", CodeGroups::Plain, 0, all, "123 45\r", true, {1, 2, 3}},
        {"short group before a blank", CodeGroups::Plain, 0, all, "12 ", false, {}},
        {"other character", CodeGroups::Plain, 0, all, "12a", false, {}},
        {"empty", CodeGroups::Plain, 0, all, "", false, {}},
        {"sorted", CodeGroups::Sorted, 0, all, "321,907", true, {1, 2, 3, 0, 7, 9}},
        {"sorted refuses wildcards", CodeGroups::Sorted, 0, all, "32*", false, {}},
        {"sum matches", CodeGroups::Sum, 6, all, "123 15*", true, {1, 2, 3, 1, 5, 255}},
        {"sum differs", CodeGroups::Sum, 6, all, "123 124", false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both outputs start with values the parser would not leave there, so a refusal has to set
        // null and 0 itself.
        BYTE* codes = reinterpret_cast<BYTE*>(1);
        int size = -1;
        CString error;
        BOOL ok = ParseCodeGroups(row.kind, row.total, 3, row.allowed, row.text, &error, &codes, &size);
        EXPECT_EQ(ok, row.ok ? TRUE : FALSE);
        if (row.ok) {
            ASSERT_NE(codes, nullptr);
            EXPECT_EQ(std::vector<int>(codes, codes + size), row.codes);
        } else {
            EXPECT_EQ(codes, nullptr);
            EXPECT_EQ(size, 0);
            EXPECT_STREQ(error, "您输入的排列格式不正确！");
        }
        // On success the caller owns the buffer and must free it, after the comparison has copied
        // its content. On failure null is passed, so the made-up start pointer cannot reach
        // ZovFree.
        ZovFree(ok ? codes : nullptr);
    }
}

// Neighbouring numbers are joined with a dash, even if there are only two: 7 and 8 become "7-8".
// The set {8, 9} ends at the last slot, so a run that is still open when the flags end must be
// written too.
TEST(Parsers, RangeText) {
    struct Row {
        const char* name;
        std::vector<int> set;
        const char* text;
    } rows[] = {
        {"runs and singles", {1, 2, 3, 5, 7, 8}, "1-3,5,7-8"},
        {"nothing", {}, ""},
        {"single", {0}, "0"},
        {"run to the end", {8, 9}, "8-9"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CUIntArray flags;
        // Only the numbers of the set are written afterwards, so the test relies on SetSize
        // filling new slots with 0.
        flags.SetSize(10);
        for (int v : row.set)
            flags.SetAt(v, 1);
        EXPECT_STREQ(FormatRangeText(flags), row.text);
    }
}

TEST(Parsers, CopyTextStaysInsideTheBufferAndKeepsCharactersWhole) {
    char buffer[6];
    // The filler makes a write beyond the given size visible, and a missing terminator would let x
    // characters show up in the comparison.
    std::memset(buffer, 'x', sizeof buffer);
    // The size counts the terminator, so 4 leaves room for three characters and index 4 must keep
    // its filler.
    CopyText(buffer, 4, "abcdef");
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], 'x') << "nothing written past the size given";
    // The arithmetic holds for two bytes per Chinese character: 1 + 2 + the terminator fill the 4
    // bytes exactly, and the second character no longer fits.
    CopyText(buffer, 4, "a中文");
    EXPECT_STREQ(buffer, "a中") << "a double-byte character is not cut in half";
    // Here two bytes are left for text. After the "a" only half of the next character would fit,
    // so it is left out entirely.
    CopyText(buffer, 3, "a中");
    EXPECT_STREQ(buffer, "a");
}
