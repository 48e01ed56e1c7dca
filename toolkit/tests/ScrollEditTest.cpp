/*
 * Drives a CBaseScrollEdit that has taken over a dialog's edit control, and checks import, saving,
 * the context menu and the scroll bars. Most tests build an EditFixture, set a text, call a method
 * or send a window message, then read back the text, the selection or the bar state. File dialogs
 * are answered from a PromptAnswerer, whose answer must be queued before the call that asks for
 * it. The context menu is answered by a tracking hook in the same way. Files are written to and
 * read from a temporary folder.
 */
#include "platform/Menu.h"
#include "platform/Path.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <QAbstractScrollArea>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {
enum { kEdit = 501 };
struct EditFixture {
    EditFixture()
        : t({{kEdit, "Edit", "", 10, 10, 160, 60, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP}}) {
        // The dialog and its control must exist before the edit can attach, hence the call in the
        // constructor body, after t is built.
        EXPECT_TRUE(edit.SubclassDlgItem(kEdit, &t.dialog));
    }
    CString Text() const { return t.driver.Text(kEdit); }
    // Declared before edit: members are destroyed in reverse order, so the edit goes while its
    // dialog still exists.
    TestDialog t;
    CBaseScrollEdit edit;
};
// Binary mode keeps "\r\n" as two bytes, which the byte comparison relies on. A file that cannot
// be opened reads as an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(BaseScrollEdit, ImportJoinsFilesWithBlankLinesAndDropsTheMarkerLine) {
    CTempSuiteFolder folder;
    ASSERT_TRUE(folder.WriteFile("a.txt", "a"));
    // The expected texts hold only "b" from this file, so the whole marker line goes, digits and
    // line break included.
    ASSERT_TRUE(folder.WriteFile("b.txt", "[号码]20240101\r\nb"));
    // Trace of the second row: "x\r\n" loses its trailing break, then each file is joined with
    // "\r\n\r\n", giving "x", "a" and "b" with a blank line between them. In the cancelled row the
    // break stays, so trimming may only happen once files are chosen.
    struct Row {
        const char* name;
        const char* before;
        BOOL replace;
        int answer;
        const char* expected;
    } rows[] = {
        {"two files into an empty editor", "", FALSE, IDOK, "a\r\n\r\nb"},
        {"appended after the text, trimmed, with a blank line", "x\r\n", FALSE, IDOK, "x\r\n\r\na\r\n\r\nb"},
        {"replacing", "old", TRUE, IDOK, "a\r\n\r\nb"},
        {"a cancelled dialog adds nothing", "x\r\n", FALSE, IDCANCEL, "x\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditFixture f;
        f.edit.SetWindowText(row.before);
        PromptAnswerer answers;
        // One answer carries both paths, like a multiple selection in a single dialog, which is
        // why exactly one prompt is expected below.
        answers.Queue(
            UiAnswer{row.answer, {FromOsPath(folder.Join("a.txt")), FromOsPath(folder.Join("b.txt"))}, 0});
        f.edit.ImportTextFiles(row.replace, "[号码]");
        EXPECT_STREQ(f.Text(), row.expected);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_STREQ(answers.Shown()[0].filter, "文本文件(*.txt)|*.txt||");
    }
}

TEST(BaseScrollEdit, SaveWritesTheTextByteForByte) {
    CTempSuiteFolder folder;
    EditFixture f;
    f.edit.SetWindowText("1 2 3\r\n中文\r\n");
    PromptAnswerer answers;
    answers.Queue(UiAnswer{IDOK, {FromOsPath(folder.Join("out.txt"))}, 0});
    f.edit.SaveToFile("号码");
    EXPECT_EQ(Read(folder.Join("out.txt")), "1 2 3\r\n中文\r\n");
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].kind, UiPromptKind::SaveFile);
    EXPECT_STREQ(answers.Shown()[0].fileName, "号码");

    f.edit.SetWindowText("");
    answers.Queue(UiAnswer{IDOK, {FromOsPath(folder.Join("empty.txt"))}, 0});
    f.edit.SaveToFile("x");
    EXPECT_EQ(Read(folder.Join("empty.txt")), "") << "an empty edit gives an empty file";
}

TEST(BaseScrollEdit, ContextMenuOffersReplaceOnlyWhileTheFlagIsOn) {
    EditFixture f;
    f.edit.SetWindowText("abc");
    std::vector<CString> shown;
    // Replaces the interactive menu: it records the labels and returns a command id as if the user
    // had picked it. It runs twice in this test, so the list is emptied first.
    MenuTrackHook previous = SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) -> UINT {
        shown.clear();
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            shown.push_back(CBaseMenu::ItemLabel(menu, i));
        }
        return CBaseScrollEdit::ID_SELECT_ALL;
    });
    // Coordinates of -1, -1 are what Windows sends when the menu is opened from the keyboard.
    f.edit.SendMessage(WM_CONTEXTMENU, WPARAM(f.edit.GetSafeHwnd()), MAKELPARAM(-1, -1));
    ASSERT_FALSE(shown.empty());
    EXPECT_STREQ(shown.back(), "替换(&R)");
    int start = -1, end = -1;
    f.edit.GetSel(start, end);
    EXPECT_EQ(end - start, 3) << "the chosen command ran";
    f.edit.ShowReplaceMenu(FALSE);
    f.edit.SendMessage(WM_CONTEXTMENU, WPARAM(f.edit.GetSafeHwnd()), MAKELPARAM(-1, -1));
    for (const CString& s : shown)
        EXPECT_STRNE(s, "替换(&R)");
    // The lambda refers to the local list, so the earlier hook goes back in place.
    SetMenuTrackHook(previous);
}

TEST(BaseScrollEdit, BarsFollowTheText) {
    EditFixture f;
    CString many;
    // Forty line breaks make 41 lines with the empty last one, far more than the control's height
    // can show.
    for (int i = 0; i < 40; ++i)
        many += "line\r\n";
    f.edit.SetWindowText(many);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    f.edit.GetVertBar().GetScrollInfo(&info, SIF_ALL);
    EXPECT_GE(info.nMax, 39);
    EXPECT_TRUE(f.edit.GetVertBar().IsWindowEnabled()) << "the text exceeds the page";
    EXPECT_EQ(f.edit.GetVertBar().GetDlgCtrlID(), 100);
    f.edit.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20), 0);
    EXPECT_EQ(f.edit.GetFirstVisibleLine(), 20) << "the bar scrolls the text";
    EXPECT_EQ(f.edit.GetVertBar().GetScrollPos(), 20);
    f.edit.SetSel(0, 0, FALSE);
    EXPECT_EQ(f.edit.GetFirstVisibleLine(), 0) << "(0, 0, FALSE) scrolls back to the start";
    EXPECT_EQ(f.edit.GetVertBar().GetScrollPos(), 0);
}

TEST(BaseScrollEdit, BarsTakeTheirRoomFromTheText) {
    struct Row {
        const char* name;
        DWORD style;
    } rows[] = {
        {"a short text leaves the bar's room free", WS_VSCROLL | WS_BORDER},
        {"with both bars and no border", WS_VSCROLL | WS_HSCROLL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog t({{kEdit, "Edit", "", 10, 10, 160, 60, ES_MULTILINE | row.style}});
        CBaseScrollEdit edit;
        ASSERT_TRUE(edit.SubclassDlgItem(kEdit, &t.dialog));
        edit.SetWindowText("a line long enough to run on to the right edge of the edit and past it");
        auto* area = qobject_cast<QAbstractScrollArea*>(edit.GetWidget());
        ASSERT_NE(area, nullptr);
        // The viewport's geometry is relative to the scroll area, so it is shifted into the
        // coordinates of the area's parent; the bars are converted to dialog coordinates to match.
        const QRect text = area->viewport()->geometry().translated(area->pos());
        for (CWnd* bar :
             {static_cast<CWnd*>(&edit.GetVertBar()), t.dialog.GetDlgItem(CBaseScrollEdit::kHorzBarId)}) {
            // The horizontal bar is looked up by id and is absent in the row without WS_HSCROLL.
            if (!bar)
                continue;
            CRect at;
            bar->GetWindowRect(&at);
            t.dialog.ScreenToClient(&at);
            EXPECT_TRUE(bar->IsWindowVisible());
            EXPECT_FALSE(text.intersects(QRect(at.left, at.top, at.Width(), at.Height())))
                << "no text runs under bar " << bar->GetDlgCtrlID();
            CRect frame;
            edit.GetWindowRect(&frame);
            t.dialog.ScreenToClient(&frame);
            // The right and bottom edges of a CRect lie outside it, so the last pixel is at right
            // - 1, bottom - 1.
            EXPECT_TRUE(frame.PtInRect(at.TopLeft()) && frame.PtInRect(CPoint(at.right - 1, at.bottom - 1)))
                << "the bar lies on the edit";
        }
    }
}
