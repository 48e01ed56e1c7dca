/*
 * Checks the GBK conversions first and then the string class, which keeps its text as GBK bytes.
 * Narrow literals are taken to be GBK and u8 literals UTF-8, so lengths and positions count bytes
 * and a Chinese character takes two. Much of the test data is chosen so that the second byte of a
 * character looks like a backslash or a letter, which catches any method that walks the text byte
 * by byte. Each test builds its own strings and depends on no other.
 */
#include "platform/CString.h"
#include "TestSupport.h"
#include "platform/Gbk.h"
#include <QString>
#include <cstring>
#include <gtest/gtest.h>

// "圽" is one of the GBK characters whose trail byte is '\\' (0x5C); "盶" has 0x5C too.
static const char kTrail5C[] = "圽";

// The other tests rest on this one: were the literals compiled as UTF-8, the character would take
// three bytes and hold no 0x5C.
TEST(Gbk, TrailByteCharacterIsWhatTheTestsAssume) {
    ASSERT_EQ(std::strlen(kTrail5C), 2u);
    EXPECT_EQ((unsigned char)kTrail5C[0], 0x88);
    EXPECT_EQ(kTrail5C[1], '\\');
    EXPECT_EQ(GbkToUtf8(kTrail5C), reinterpret_cast<const char*>(u8"圽"));
}

TEST(Gbk, ConversionsRoundTrip) {
    struct Row {
        const char* name;
        const char* gbk;
        const char* utf8;
    } rows[] = {
        {"ascii", "abc 123", "abc 123"},
        {"chinese", "福彩3D 排列三", reinterpret_cast<const char*>(u8"福彩3D 排列三")},
        {"trail 0x5C", "圽\\盶", reinterpret_cast<const char*>(u8"圽\\盶")},
        {"empty", "", ""},
    };
    // Each row goes both ways as plain bytes and again through the string class and QString, so
    // the two routes must agree.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(GbkToUtf8(r.gbk), r.utf8);
        EXPECT_EQ(Utf8ToGbk(r.utf8), r.gbk);
        CString s(r.gbk);
        EXPECT_EQ(ToQString(s), QString::fromUtf8(r.utf8));
        EXPECT_EQ(FromQString(QString::fromUtf8(r.utf8)), s);
    }
}

// EF BF BD is U+FFFD, the replacement character, in UTF-8. GBK has no such character, so '?'
// stands in for it on the way back.
TEST(Gbk, BadInputIsMarkedNotDropped) {
    // A lone lead byte at the end, then a character GBK cannot hold going the other way.
    EXPECT_EQ(GbkToUtf8("a\x81"), "a\xEF\xBF\xBD");
    std::string gbk = Utf8ToGbk("x\xFFy");
    EXPECT_EQ(gbk, "x?y") << "invalid UTF-8 becomes '?' and the rest survives";
}

TEST(CString, SearchingStepsOverDoubleByteCharacters) {
    // Byte positions: 'C' 0, ':' 1, separator 2, the character at 3 and 4, separator 5, 'a' 6.
    CString path = CString("C:\\") + kTrail5C + "\\a.txt"; // C:\圽\a.txt
    EXPECT_EQ(path.Find('\\'), 2);
    EXPECT_EQ(path.Find('\\', 3), 5) << "the trail byte of 圽 at 4 is not a separator";
    EXPECT_EQ(path.ReverseFind('\\'), 5);
    EXPECT_EQ(path.FindOneOf("\\."), 2);
    EXPECT_EQ(path.Find("\\a"), 5);
    EXPECT_EQ(CString(kTrail5C).Find('\\'), -1);
    EXPECT_EQ(CString(kTrail5C).ReverseFind('\\'), -1);

    CString copy = path;
    // The path holds three 0x5C bytes, but only two are characters of their own, so two are
    // replaced.
    EXPECT_EQ(copy.Replace('\\', '/'), 2);
    EXPECT_EQ(copy, CString("C:/") + kTrail5C + "/a.txt");
    copy = path;
    EXPECT_EQ(copy.Remove('\\'), 2);
    EXPECT_EQ(copy, CString("C:") + kTrail5C + "a.txt");
    copy = CString(kTrail5C) + "\\";
    copy.TrimRight('\\');
    EXPECT_EQ(copy, CString(kTrail5C)) << "only the real separator goes";
    copy.TrimRight('\\');
    EXPECT_EQ(copy, CString(kTrail5C));
}

TEST(CString, CaseChangesLeaveGbkIntact) {
    // "奬" is 0x8A 0x5C and "乗" 0x81 0x5C; "丂" is 0x81 0x40 and "丄" 0x81 0x41 ('A' as trail).
    CString s("ab丄Z乗");
    CString up = s;
    up.MakeUpper();
    EXPECT_EQ(up, "AB丄Z乗");
    CString low = s;
    low.MakeLower();
    EXPECT_EQ(low, "ab丄z乗") << "the trail 'A' of 丄 stays";
    EXPECT_EQ(CString("丄x").CompareNoCase("丄X"), 0);
    // 0x61 is 'a' and the trail byte of 丄 is 'A': folding byte by byte would make two different
    // characters equal.
    EXPECT_NE(CString("丄").CompareNoCase("\x81\x61"), 0) << "trail bytes are not folded";
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("abcd").CompareNoCase("ABC"), 0);
}

// A negative start moves to 0 and keeps the whole count, so Mid(-2, 2) gives "he" and not an empty
// string.
TEST(CString, ExtractionClampsItsBounds) {
    CString s("hello");
    struct Row {
        const char* name;
        CString got;
        const char* want;
    } rows[] = {
        {"mid inside", s.Mid(1, 3), "ell"},
        {"mid count past end", s.Mid(3, 99), "lo"},
        {"mid first past end", s.Mid(9, 2), ""},
        {"mid negative first", s.Mid(-2, 2), "he"},
        {"mid negative count", s.Mid(1, -1), ""},
        {"mid to end", s.Mid(2), "llo"},
        {"left too long", s.Left(10), "hello"},
        {"left negative", s.Left(-1), ""},
        {"right", s.Right(2), "lo"},
        {"right too long", s.Right(10), "hello"},
        {"span including", CString("123abc").SpanIncluding("0123456789"), "123"},
        {"span excluding", CString("key=value").SpanExcluding("=;"), "key"},
        {"span excluding none", CString("key").SpanExcluding("="), "key"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.got, r.want);
    }
    EXPECT_EQ(s.Find('l', 10), -1);
    // "lo" starts at 3, so a search from 4 misses it. An empty text is found right at the start
    // position.
    EXPECT_EQ(s.Find("lo", 4), -1);
    EXPECT_EQ(s.Find("", 2), 2);
    EXPECT_EQ(s.Find("hello!"), -1);
    EXPECT_EQ(s.GetAt(7), '\0');
}

TEST(CString, TokenizeSkipsRunsOfDelimitersAndEnds) {
    CString s(",,01,,02, 03,");
    int pos = 0;
    std::vector<std::string> tokens;
    // The position becomes -1 only on the call that finds no further token, so testing it before
    // the push keeps the final empty result out of the list.
    for (CString t = s.Tokenize(", ", pos); pos != -1; t = s.Tokenize(", ", pos))
        tokens.push_back(t.str());
    EXPECT_EQ(tokens, (std::vector<std::string>{"01", "02", "03"}));

    // The delimiter is itself a two-byte character and has to match as a whole.
    pos = 0;
    CString g("甲、乙");
    EXPECT_EQ(g.Tokenize("、", pos), "甲");
    EXPECT_EQ(g.Tokenize("、", pos), "乙");
    EXPECT_EQ(g.Tokenize("、", pos), "");
    EXPECT_EQ(pos, -1);
}

// Replace returns the number of replacements, while Insert and Delete return the new length in
// bytes.
TEST(CString, ChangesReturnWhatCallersCount) {
    CString s("a--b--c");
    EXPECT_EQ(s.Replace("--", "+"), 2);
    EXPECT_EQ(s, "a+b+c");
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Replace("+", ""), 2);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.Insert(1, "XY"), 5);
    EXPECT_EQ(s.Insert(99, '!'), 6);
    EXPECT_EQ(s, "aXYbc!");
    EXPECT_EQ(s.Delete(1, 2), 4);
    // "abc!" has one character left from index 3, so the count of 10 is cut to 1.
    EXPECT_EQ(s.Delete(3, 10), 3);
    EXPECT_EQ(s, "abc");

    CString t("  \t x y \r\n");
    t.Trim();
    EXPECT_EQ(t, "x y");
    CString u("xx0120xx");
    u.Trim('x');
    EXPECT_EQ(u, "0120");
    u.TrimLeft("0");
    EXPECT_EQ(u, "120");
    // The argument is a set of characters, not a suffix: from "120" first the '0' goes, then the
    // '2'.
    u.TrimRight("02");
    EXPECT_EQ(u, "1");
}

TEST(CString, FormatAndBuffers) {
    CString s;
    std::string longText(5000, 'x');
    s.Format("%s|%d", longText.c_str(), 42);
    EXPECT_EQ(s.GetLength(), 5003);
    EXPECT_EQ(s.Right(3), "|42");
    s.Format("%s-%s", (LPCTSTR)s.Right(2), "z"); // an argument taken from the string itself
    EXPECT_EQ(s, "42-z");
    s.AppendFormat("%03d", 7);
    EXPECT_EQ(s, "42-z007");

    CString b;
    char* p = b.GetBuffer(16);
    std::strcpy(p, "中文");
    // Without a length the text is measured up to its terminator: two characters, four bytes.
    b.ReleaseBuffer();
    EXPECT_EQ(b.GetLength(), 4);
    p = b.GetBufferSetLength(2);
    b.ReleaseBuffer(2);
    EXPECT_EQ(b, "中");
    EXPECT_EQ(CString("abc", 2), "ab");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("b") != "a");
    // The pointer belongs to a temporary string, which lives until the end of this full
    // expression.
    EXPECT_EQ(std::strcmp((LPCTSTR)(CString("x") + 'y' + "z"), "xyz"), 0);
}
