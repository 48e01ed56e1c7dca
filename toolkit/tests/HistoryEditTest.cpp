/*
 * Drives a history edit on a test dialog and checks its entries, the file behind them and the
 * popup of matches. The fixture sets a history name, removes the file that name leads to and
 * loads, so a test begins with an empty history; the names differ so that tests share no file.
 * Texts enter through AddHistory, BuildMatches filters them by the window text, and the popup
 * lists the result, so matches are built before ShowMatches. GetHistoryItem reads the whole
 * history with TRUE and the current matches with FALSE.
 */
#include "platform/Input.h"
#include "platform/Path.h"
#include "toolkit/controls/BaseHistoryEdit.h"
#include "toolkit/controls/BaseHistoryList.h"
#include "toolkit/controls/ToolkitMessages.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {
enum { kEdit = 101 };

// A history edit on a test dialog, with its own history file removed before and after.
struct HistoryFixture {
    explicit HistoryFixture(const char* name)
        : t({{kEdit, "Edit", "", 10, 10, 120, 14, WS_TABSTOP | ES_AUTOHSCROLL}}) {
        EXPECT_TRUE(edit.SubclassDlgItem(kEdit, &t.dialog));
        edit.SetHistoryName(name, FALSE);
        osPath = ToOsPath(edit.GetHistoryFile());
        // The path is known only once the name is set, and the file must go before LoadHistory, or
        // entries left by an aborted run would be read in. Removing a file that does not exist
        // merely fails, which is fine here.
        std::remove(osPath.c_str());
        edit.LoadHistory();
    }
    ~HistoryFixture() { std::remove(osPath.c_str()); }
    // Binary mode keeps each "\r\n" as written, so line ends can be compared; a missing file reads
    // as an empty string.
    std::string FileText() const {
        std::ifstream in(osPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool FileExists() const { return std::ifstream(osPath).good(); }
    // Declared before the edit: members are destroyed in reverse order, so the dialog outlives the
    // edit subclassed onto its control.
    TestDialog t;
    CBaseHistoryEdit edit;
    std::string osPath;
};
} // namespace

TEST(BaseHistoryEdit, NewestFirstWithoutDuplicatesAndAtMostFifty) {
    HistoryFixture f("ToolkitTestHistory1");
    EXPECT_STREQ(f.edit.GetHistoryFile().Right(28), "Temp\\ToolkitTestHistory1.log");
    f.edit.AddHistory("abc");
    f.edit.AddHistory("xyz");
    f.edit.AddHistory("abc");
    EXPECT_EQ(f.FileText(), "abc\r\nxyz\r\n") << "re-adding moves the entry to the top";
    // Two entries are already there, so 50 more make 52 and push out "xyz" and "abc". That leaves
    // n49 at index 0 and n0 at 49; index 50 is past the end and reads as an empty text.
    for (int i = 0; i < 50; ++i)
        f.edit.AddHistory(("n" + std::to_string(i)).c_str());
    EXPECT_EQ(f.edit.History().size(), 50u);
    EXPECT_STREQ(f.edit.GetHistoryItem(0, TRUE), "n49");
    EXPECT_STREQ(f.edit.GetHistoryItem(49, TRUE), "n0") << "the oldest two were dropped";
    EXPECT_STREQ(f.edit.GetHistoryItem(50, TRUE), "");
    f.edit.AddHistory("");
    EXPECT_STREQ(f.edit.GetHistoryItem(0, TRUE), "n49") << "an empty text is not remembered";

    // A fresh edit reads the file back, skipping empty lines.
    std::ofstream(f.osPath, std::ios::binary) << "one\r\n\r\ntwo\r\n";
    // Loading replaces the 50 entries in memory instead of adding to them. The temporary stream
    // above closed at the end of its statement, so the file is complete by now.
    f.edit.LoadHistory();
    ASSERT_EQ(f.edit.History().size(), 2u);
    EXPECT_STREQ(f.edit.GetHistoryItem(1, TRUE), "two");
}

TEST(BaseHistoryEdit, MatchesBeginWithTheTextIgnoringCase) {
    HistoryFixture f("ToolkitTestHistory2");
    // Newest first, the history becomes abc, ABD, ab, xab. For "ab", xab fails because it only
    // contains the text, and the entry equal to the text is left out too, which leaves two.
    for (const char* e : {"xab", "ab", "ABD", "abc"})
        f.edit.AddHistory(e);
    f.edit.SetWindowText("ab");
    EXPECT_EQ(f.edit.BuildMatches(), 2);
    EXPECT_STREQ(f.edit.GetHistoryItem(0, FALSE), "abc");
    EXPECT_STREQ(f.edit.GetHistoryItem(1, FALSE), "ABD");
    f.edit.SetWindowText("");
    EXPECT_EQ(f.edit.BuildMatches(), 4) << "an empty text matches the whole history";
}

TEST(BaseHistoryEdit, PopupSelectionAndDelete) {
    HistoryFixture f("ToolkitTestHistory3");
    f.edit.AddHistory("12");
    f.edit.AddHistory("13");
    f.edit.SetWindowText("1");
    ASSERT_EQ(f.edit.BuildMatches(), 2);
    CBaseHistoryList* popup = f.edit.GetPopup();
    ASSERT_NE(popup, nullptr);
    popup->ShowMatches();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->GetCount(), 2);

    // With two entries Down runs through -1, 0, 1 and back to -1, so "none" is a stop of its own
    // in the cycle.
    popup->MoveSelection(TRUE);
    EXPECT_EQ(popup->GetCurSel(), 0);
    popup->MoveSelection(TRUE);
    popup->MoveSelection(TRUE);
    EXPECT_EQ(popup->GetCurSel(), -1) << "Down past the last entry selects none";
    popup->MoveSelection(TRUE);
    EXPECT_EQ(popup->GetCurSel(), 0) << "Down again selects the first";
    popup->MoveSelection(FALSE);
    EXPECT_EQ(popup->GetCurSel(), -1) << "Up before the first selects none";

    CRect second;
    // The rectangle is in the list box's client coordinates, as WM_MOUSEMOVE expects, so a point 2
    // px inside it needs no conversion.
    popup->GetListBox().GetItemRect(1, &second);
    popup->GetListBox().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(second.left + 2, second.top + 2));
    EXPECT_EQ(popup->GetCurSel(), 1) << "the mouse selects the entry under it";
    popup->MoveSelection(FALSE);
    EXPECT_EQ(popup->GetCurSel(), 0);
    // HandleKey answers 0 while the popup stays open and 1 once it closes. Index 0 is "13", the
    // newer entry, so "12" remains.
    EXPECT_EQ(popup->HandleKey(VK_DELETE), 0);
    EXPECT_EQ(f.edit.History().size(), 1u);
    EXPECT_STREQ(f.edit.GetHistoryItem(0, TRUE), "12");
    EXPECT_EQ(popup->GetCurSel(), 0) << "the entry now at that index is selected";
    EXPECT_EQ(popup->HandleKey(VK_DELETE), 1) << "deleting the only match hides the popup";
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(f.FileExists()) << "an empty history deletes its file";

    f.edit.AddHistory("15");
    f.edit.SetWindowText("1");
    f.edit.BuildMatches();
    popup->ShowMatches();
    // The popup opens again without a selection, so a single Down reaches "15".
    popup->MoveSelection(TRUE);
    EXPECT_EQ(popup->HandleKey(VK_RETURN), 1);
    EXPECT_STREQ(f.t.driver.Text(kEdit), "15") << "Enter takes the selected entry";
}

TEST(BaseHistoryEdit, PopupSitsUnderTheEditAndGrowsPastSixteenRows) {
    HistoryFixture f("ToolkitTestHistory4");
    for (int i = 0; i < 20; ++i)
        f.edit.AddHistory(("v" + std::to_string(i)).c_str());
    // The edit's text is still empty, so all 20 entries match: more than the 16 rows shown, hence
    // the extra width for a scroll bar.
    f.edit.BuildMatches();
    CBaseHistoryList* popup = f.edit.GetPopup();
    popup->ShowMatches();
    CRect edit, list;
    f.edit.GetWindowRect(&edit);
    popup->GetWindowRect(&list);
    EXPECT_EQ(list.left, edit.left + 3);
    EXPECT_EQ(list.Width(), edit.Width() + 14) << "room for the scroll bar";
    EXPECT_EQ(list.Height(), 16 * popup->GetListBox().GetItemHeight(0) + 2);
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    // Screen sizes differ, so the test works out which side applies. With a list 226 px high, an
    // edit ending at 1000 and a work area ending at 1080, the list would start at 1000 - 226 - 20
    // = 754.
    if (edit.bottom + list.Height() <= work.bottom) {
        EXPECT_EQ(list.top, edit.bottom);
    } else {
        EXPECT_EQ(list.top, edit.bottom - list.Height() - 20) << "flipped above the edit";
    }
}

TEST(BaseHistoryEdit, TypingShowsTheMatchesAndLosingTheFocusHidesThem) {
    HistoryFixture f("ToolkitTestHistory5");
    f.edit.AddHistory("123");
    f.edit.AddHistory("456");
    f.edit.SetWindowText("");
    f.edit.SetFocus();
    // Focus may arrive only after messages are handled, and the typing below needs it.
    ASSERT_TRUE(f.t.driver.RunUntil([&] { return CWnd::GetFocus() == &f.edit; }, 2000));
    f.t.driver.Type("1", kEdit);
    CBaseHistoryList* popup = f.edit.GetPopup();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->GetCount(), 1);
    // Sent directly, so the popup has to be hidden by the time the call returns.
    f.edit.SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(popup->IsShown()) << "the focus went elsewhere";
}
