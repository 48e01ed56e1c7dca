/*
 * Checks the find and replace history kept by the replace dialog, and the plain text replacement
 * next to it. Entries enter through Add, newest first, then go through Save and Load as a text
 * file with finds above a marker line and replacements below it. Line breaks inside an entry are
 * stored as visible escapes, and Unescape turns them back when an entry is used. File tests
 * compare raw bytes, so the exact layout counts.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "components/services/pubfunc/ReplaceHistory.h"
#include "platform/Path.h"
#include "testing/TempSuiteFolder.h"

using zovother::CReplaceHistory;

namespace {
// Binary mode keeps carriage returns, which the layout checks depend on.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
std::vector<std::string> Texts(const std::vector<CString>& list) {
    std::vector<std::string> v;
    for (const CString& e : list)
        v.push_back(e.str());
    return v;
}
}  // namespace

// Adding 1 to 10 fills the list with 10 on top. Adding 4 again only moves it, so the size stays
// ten; 11 is new and drops 1, leaving 2 at the end.
TEST(ReplaceHistory, AddMovesToTopAndKeepsTenNewest) {
    std::vector<CString> list;
    for (int i = 1; i <= 10; ++i)
        CReplaceHistory::Add(list, CString(std::to_string(i)));
    CReplaceHistory::Add(list, "4");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"4", "10", "9", "8", "7", "6", "5", "3", "2", "1"}))
        << "an entry already listed moves to the top";
    CReplaceHistory::Add(list, "11");
    EXPECT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), "11");
    EXPECT_EQ(list.back(), "2") << "the eleventh distinct entry pushes the oldest out";
    CReplaceHistory::Add(list, "");
    EXPECT_EQ(list.front(), "11") << "an empty text is not added";
}

TEST(ReplaceHistory, FileRoundTripWithLineBreaksInsideEntries) {
    CTempSuiteFolder folder;
    CString path = FromOsPath(folder.Join("ZovReplace.log"));
    CReplaceHistory history;
    CReplaceHistory::Add(history.finds, "line one\r\nline two");
    CReplaceHistory::Add(history.finds, "abc");
    CReplaceHistory::Add(history.replacements, "xyz");
    history.Save(path);
    // The marker's odd spelling is part of the file format and must match to the letter, or Load
    // would take it for a find text.
    EXPECT_EQ(ReadAll(folder.Join("ZovReplace.log")),
              "abc\r\nline one\\r\\nline two\r\n[RRRRRREEEEpppllaceeee]\r\nxyz\r\n");

    CReplaceHistory loaded;
    ASSERT_TRUE(loaded.Load(path));
    // Load keeps the escapes as they stand in the file, so a two-line entry remains one list item
    // until Unescape is called.
    EXPECT_EQ(Texts(loaded.finds), (std::vector<std::string>{"abc", "line one\\r\\nline two"}));
    EXPECT_EQ(Texts(loaded.replacements), (std::vector<std::string>{"xyz"}));
    EXPECT_STREQ(CReplaceHistory::Unescape(loaded.finds[1]), "line one\r\nline two")
        << "a chosen entry comes back as two lines";
}

TEST(ReplaceHistory, LoadingOddFiles) {
    CTempSuiteFolder folder;
    // Both CRLF and bare LF end a line, and a last line without a break still counts. The limit of
    // ten belongs to Add; Load keeps all eleven entries.
    struct Row {
        const char* name;
        const char* bytes;
        std::vector<std::string> finds, replacements;
    } rows[] = {
        {"marker first", "[RRRRRREEEEpppllaceeee]\r\na\r\nb\r\n", {}, {"a", "b"}},
        {"empty lines skipped, no final break", "a\r\n\r\nb", {"a", "b"}, {}},
        {"marker compared exactly", "[rrrrrreeeepppllaceeee]\r\n", {"[rrrrrreeeepppllaceeee]"}, {}},
        {"more than ten read whole", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(folder.WriteFile("h.log", row.bytes));
        CReplaceHistory history;
        // A leftover entry shows that a successful Load replaces the lists instead of appending to
        // them.
        history.finds.push_back("stale");
        ASSERT_TRUE(history.Load(FromOsPath(folder.Join("h.log"))));
        EXPECT_EQ(Texts(history.finds), row.finds);
        EXPECT_EQ(Texts(history.replacements), row.replacements);
    }
    CReplaceHistory history;
    history.finds.push_back("kept");
    EXPECT_FALSE(history.Load(FromOsPath(folder.Join("missing.log"))));
    EXPECT_EQ(Texts(history.finds), std::vector<std::string>{"kept"}) << "a missing file leaves the lists";
}

// Matches are taken from left to right without overlap: in "aaa" the first two letters become b
// and the last a stays. Case matters, and an empty find text returns the input unchanged.
TEST(ReplaceHistory, ReplaceAll) {
    struct Row {
        const char* text;
        const char* find;
        const char* replacement;
        const char* result;
    } rows[] = {
        {"aaa", "aa", "b", "ba"},
        {"abcabc", "bc", "", "aa"},
        {"Abc", "a", "x", "Abc"},
        {"abc", "", "x", "abc"},
        {"号码号码", "码", "数", "号数号数"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_STREQ(zovother::ReplaceAll(row.text, row.find, row.replacement), row.result);
    }
}
