/*
 * Stands in for the public-function parsers behind ITriParsers, so that ParseSubText can be tested
 * without the real services. Two methods turn digits or numbers with ranges into an array of flags
 * indexed by value; the other two turn arrangements into a list of values, with Expand resolving
 * each '*'. Success returns TRUE, while a refusal sets the error text and returns FALSE. The
 * object keeps no state between calls. Output arrays are emptied first but may hold part of a
 * result after a failure, so use them only on TRUE.
 */
#pragma once
#include "conditions/three/TextParsers.h"
#include <algorithm>
#include <string>
#include <vector>

// The public-function parsers as the services describe them, for the classes' ParseSubText:
// digits and ranges into ten flags, arrangement lists and class-count arrangements with
// '*' expanded. The number count is 3.
class ParserDouble : public ITriParsers {
public:
    // The text is first reduced to digits and '-' and written back in that form, so "1, 3-5"
    // becomes "13-5" and sets flags 1, 3, 4 and 5. Each digit is a value of its own; there are no
    // numbers above 9.
    BOOL ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) override {
        std::string kept;
        for (char c : text->str())
            if ((c >= '0' && c <= '9') || c == '-')
                kept += c;
        *text = CString(kept);
        flags->RemoveAll();
        flags->SetSize(10);
        bool any = false;
        for (size_t i = 0; i < kept.size(); ++i) {
            // Reached by a '-' at the start or straight after a finished range: in "1-3-5" the
            // range 1-3 is taken and the second '-' has no digit before it.
            if (kept[i] == '-')
                return Fail(error, "使用'-'符号指定范围时，前面的数字不能为空！");
            int a = kept[i] - '0', b = a;
            // Looks one character ahead, so a digit is treated as the start of a range before its
            // own flag is set. Equal ends are accepted: 3-3 sets flag 3.
            if (i + 1 < kept.size() && kept[i + 1] == '-') {
                if (i + 2 >= kept.size() || kept[i + 2] == '-')
                    return Fail(error, "使用'-'符号指定范围时，后面的数字不能为空！");
                b = kept[i + 2] - '0';
                if (a > b)
                    return Fail(error, "使用'-'符号指定范围时，前面的数字必须小于后面的数字！");
                // Skips the '-' and the end digit; the loop's own step then moves to the next
                // piece.
                i += 2;
            }
            // a is not above b here, so testing the low end against min and the high end against
            // max covers the whole range.
            if (a < min || b > max) {
                error->Format("数字范围为%d到%d之间！", min, max);
                return FALSE;
            }
            for (int v = a; v <= b; ++v)
                flags->SetAt(v, 1);
            any = true;
        }
        // An empty text, or one with neither digit nor '-', ends here, because no flag was set.
        return any ? TRUE : Fail(error, "您没有输入有效数字！");
    }

    // Reads whole numbers separated by spaces or commas and leaves the text as typed: "12 5-8"
    // sets 12 and 5 to 8. The array has 100 slots, so max must not exceed 99.
    BOOL ParseNumberFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) override {
        flags->RemoveAll();
        flags->SetSize(100);
        const std::string& s = text->str();
        bool any = false;
        size_t i = 0;
        // Reads one run of digits at i and moves i past it. Without a digit it returns false and
        // leaves i where it was.
        auto number = [&](int* v) {
            if (i >= s.size() || s[i] < '0' || s[i] > '9')
                return false;
            for (*v = 0; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
                *v = *v * 10 + (s[i] - '0');
            return true;
        };
        while (i < s.size()) {
            if (s[i] == ' ' || s[i] == ',') {
                ++i;
                continue;
            }
            int a, b;
            // Any other character also ends up here. A range allows no spaces around its '-': in
            // "5 - 8" the 5 is taken alone and the '-' is then refused.
            if (!number(&a))
                return Fail(error, "使用'-'符号指定范围时，前面的数字不能为空！");
            b = a;
            if (i < s.size() && s[i] == '-') {
                ++i;
                if (!number(&b))
                    return Fail(error, "使用'-'符号指定范围时，后面的数字不能为空！");
                if (a > b)
                    return Fail(error, "使用'-'符号指定范围时，前面的数字必须小于后面的数字！");
            }
            if (a < min || b > max) {
                error->Format("数字范围为%d到%d之间！", min, max);
                return FALSE;
            }
            for (int v = a; v <= b; ++v)
                flags->SetAt(v, 1);
            any = true;
        }
        return any ? TRUE : Fail(error, "您没有输入有效数字！");
    }

    // Each group must have exactly width characters from the alphabet or '*'. The alphabet must
    // consist of digits, since Expand computes with them.
    BOOL ParseArrangementList(int width, CString* alphabet, CString* text, CUIntArray* out,
                              CString* error) override {
        out->RemoveAll();
        std::vector<std::string> groups(1);
        size_t chars = 0;
        for (char c : text->str()) {
            // Every separator opens a new group, so ", " leaves an empty one behind; the loops
            // below pass over those.
            if (c == ' ' || c == ',') {
                groups.emplace_back();
                continue;
            }
            if (c != '*' && alphabet->Find(c) < 0)
                return Fail(error, "您输入的排列序列包含无效字符！");
            groups.back() += c;
            ++chars;
        }
        if (chars == 0)
            return Fail(error, "没有输入有效排列序列！");
        // All lengths are checked before anything is expanded, so a group of the wrong length
        // leaves out empty.
        for (const std::string& g : groups)
            if (!g.empty() && int(g.size()) != width) {
                error->Format("您输入的排列位数必须为%d位！", width);
                return FALSE;
            }
        for (const std::string& g : groups) {
            if (g.empty())
                continue;
            if (g.find_first_not_of('*') == std::string::npos)
                return Fail(error, "您输入的排列序列任何一组不可以全为'*'号！");
            Expand(g, alphabet->str(), -1, out);
        }
        return TRUE;
    }

    // Here separators carry no meaning: they are dropped and the rest is cut every width
    // characters, so with width 3 "1,1,1" is the single group 111.
    BOOL ParseCountArrangement(int width, CString* alphabet, CString* text, CUIntArray* out,
                               CString* error) override {
        out->RemoveAll();
        if (text->GetLength() < width)
            return Fail(error, "您输入的排列格式不正确！");
        std::string kept;
        for (char c : text->str()) {
            if (c == ' ' || c == ',')
                continue;
            if (c != '*' && alphabet->Find(c) < 0)
                return Fail(error, "您输入的排列序列包含无效字符！");
            kept += c;
        }
        // Takes complete groups only; a tail shorter than width is not read.
        for (size_t i = 0; i + size_t(width) <= kept.size(); i += size_t(width)) {
            std::string g = kept.substr(i, size_t(width));
            if (g.find_first_not_of('*') == std::string::npos)
                return Fail(error, "您输入的排列序列任何一组不可以全为'*'号！");
            int sum = 0;
            for (char c : g)
                if (c != '*')
                    sum += c - '0';
            bool wild = g.find('*') != std::string::npos;
            // Without '*' the digits must add up to exactly 3. With '*' they may add up to less,
            // because the expansion supplies the rest: 21* can still become 210, while 4** is
            // already too high.
            if ((!wild && sum != kCount) || sum > kCount)
                return Fail(error, "您输入的排列个数总和必须等于奖号位数！");
            Expand(g, alphabet->str(), kCount, out);
        }
        return TRUE;
    }

private:
    // The sum that the counts in one arrangement must reach.
    static constexpr int kCount = 3;

    // Returns FALSE itself, so a parser can set the message and leave in one statement.
    static BOOL Fail(CString* error, const char* text) {
        *error = text;
        return FALSE;
    }
    // Every expansion of the '*' of group over alphabet, appended unless present; with sum >= 0
    // only those whose digits add up to it.
    static void Expand(const std::string& group, const std::string& alphabet, int sum, CUIntArray* out) {
        // Replaces the first '*' by each character of the alphabet and calls itself until none is
        // left: 1** over ten digits gives 100 values, in alphabet order.
        size_t star = group.find('*');
        if (star != std::string::npos) {
            for (char c : alphabet) {
                std::string g = group;
                g[star] = c;
                Expand(g, alphabet, sum, out);
            }
            return;
        }
        // The group becomes a decimal number, so leading zeros vanish: 012 is stored as 12, and
        // the reader has to know the width.
        int value = 0, total = 0;
        for (char c : group) {
            value = value * 10 + (c - '0');
            total += c - '0';
        }
        // A negative sum turns the filter off. With sum 3 and the alphabet 0123, 1** keeps 102,
        // 111 and 120.
        if (sum >= 0 && total != sum)
            return;
        // Overlapping groups add a value once, at its first place: for "1*2,112" the value 112 is
        // already present when the second group arrives.
        for (int i = 0; i < out->GetSize(); ++i)
            if (int(out->GetAt(i)) == value)
                return;
        out->Add(UINT(value));
    }
};
