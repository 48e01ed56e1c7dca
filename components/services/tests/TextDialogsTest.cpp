/*
 * Runs the find, replace and text entry dialogs for real, driving them from callbacks. Because the
 * service calls are modal, each test registers its callback with OnNextModal first; the callback
 * inspects the dialog, fills it in and closes it, and the checks follow once the call has
 * returned. The fixture supplies an edit control to work on and a new temporary folder, where the
 * replace history file ZovReplace.log appears. The history of the text entry dialog lives
 * elsewhere, beside the program, and is removed by its own test.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "components/services/ServicesApp.h"
#include "components/services/ServicesModule.h"
#include "components/services/pubfunc/TextReplaceDlg.h"
#include "components/services/tests/ServicesFakes.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Controls.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"

using zovother::CTextReplaceDlg;

namespace {

// Public functions bound to a host whose temporary folder is a fresh folder, and an edit to work on.
class TextDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Initialize, so the module finds the temporary folder in place from its first
        // use of the host.
        host.m_config.TempFolder() = FromOsPath(temp.Path() + "/").str();
        ComponentKey key = PubFuncComponentKey();
        ASSERT_EQ(zovother::CreateServiceObject(&key, reinterpret_cast<void**>(&pub)), 1);
        pub->Initialize(&host);
        ASSERT_TRUE(owner.CreateEx(0, "Static", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        // A selection and its replacement need a real edit window, and a child window needs the
        // owner created just before.
        ASSERT_TRUE(edit.Create(ES_MULTILINE | WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &owner, 100));
    }
    void TearDown() override {
        // Destroying the owner destroys the child edit with it. The service is released next, and
        // the app lets go of the host last, before the fixture's members are destroyed.
        owner.DestroyWindow();
        zovother::ReleaseServiceObject(reinterpret_cast<void**>(&pub));
        zovother::ServicesApp().BindHost(nullptr);
    }
    // Returns an empty string if the file does not exist, so tests that expect no file check its
    // attributes instead.
    std::string HistoryFile() {
        std::ifstream in(temp.Join("ZovReplace.log"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    CTempSuiteFolder temp;
    servicesfake::FakeHost host;
    IZovPubFunc* pub = nullptr;
    CWnd owner;
    CEdit edit;
};

}  // namespace

TEST_F(TextDialogsTest, ReplaceInEditWithoutSelectionOpensEmpty) {
    edit.SetWindowText("abc");
    // Equal start and end mean a caret without a selection, so there is no text to offer as the
    // find text.
    edit.SetSel(1, 1);
    // Both variables start with the value the test must not end with, so a callback that never ran
    // would fail the checks.
    bool okEnabled = true;
    CString findText = "x";
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        okEnabled = dlg->GetDlgItem(IDOK)->IsWindowEnabled();
        dlg->GetDlgItemText(CTextReplaceDlg::IDC_FIND, findText);
        DialogDriver(dlg).Click(IDCANCEL);
    });
    EXPECT_EQ(pub->ReplaceInEdit(&edit, nullptr, TRUE), 0);
    EXPECT_FALSE(okEnabled) << "OK waits for a find text";
    EXPECT_STREQ(findText, "");
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "abc") << "a cancel leaves the edit";
    EXPECT_EQ(GetFileAttributes(FromOsPath(temp.Join("ZovReplace.log"))), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TextDialogsTest, ReplaceInEditReplacesEveryOccurrenceAndKeepsHistory) {
    edit.SetWindowText("xxabyyab");
    // Characters 2 and 3, "ab", are selected and become the find text, so the callback has to fill
    // in the replacement only.
    edit.SetSel(2, 4);
    CString caption;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        dlg->GetWindowText(caption);
        DialogDriver d(dlg);
        d.SetText(CTextReplaceDlg::IDC_REPLACEMENT, "号");
        d.Click(IDOK);
    });
    EXPECT_EQ(pub->ReplaceInEdit(&edit, nullptr, TRUE), 1);
    EXPECT_STREQ(caption, "文本替换");
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "xx号yy号");
    // The positions are restored as numbers, 2 and 4, although the text between them has changed.
    DWORD start = 0, end = 0;
    edit.SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 4u) << "the old selection is restored";
    // OK stores both texts, the find text above the marker and the replacement below it.
    EXPECT_EQ(HistoryFile(), "ab\r\n[RRRRRREEEEpppllaceeee]\r\n号\r\n");
}

TEST_F(TextDialogsTest, FindTextMissingFromTheEditKeepsTheDialogOpen) {
    edit.SetWindowText("abc");
    edit.SetSel(0, 1);
    PromptAnswerer answers;
    bool stillOpen = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver d(dlg);
        // Overwrites the "a" taken from the selection with a text the edit does not contain, so OK
        // must report it and return to the dialog.
        d.SetText(CTextReplaceDlg::IDC_FIND, "zz");
        d.Click(IDOK);
        stillOpen = dlg->IsWindow() && dlg->IsWindowVisible();
        // The dialog is still running its modal loop after the failed OK, and ReplaceInEdit
        // returns only once it is closed.
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(pub->ReplaceInEdit(&edit, "替换", FALSE), 0);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_STREQ(answers.Shown()[0].text, "搜索字符串未找到！");
    EXPECT_STREQ(answers.Shown()[0].caption, "提示信息");
    EXPECT_EQ(answers.Shown()[0].Icon(), UINT(MB_ICONINFORMATION));
}

TEST_F(TextDialogsTest, FindModeWithHistoryEntriesOfTwoLines) {
    // The doubled backslashes put a literal \r\n escape into the file, so "one" and "two" form a
    // single entry on one line.
    ASSERT_TRUE(temp.WriteFile("ZovReplace.log", "one\\r\\ntwo\r\nsingle\r\n[RRRRRREEEEpppllaceeee]\r\nr1\r\n"));
    PromptAnswerer answers;
    CString chosen, caption;
    bool replacementShown = true, comboShown = false;
    int findItems = 0;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        dlg->GetWindowText(caption);
        replacementShown = dlg->GetDlgItem(CTextReplaceDlg::IDC_REPLACEMENT)->IsWindowVisible();
        comboShown = dlg->GetDlgItem(CTextReplaceDlg::IDC_FIND_HISTORY)->IsWindowVisible();
        auto* combo = static_cast<CComboBox*>(dlg->GetDlgItem(CTextReplaceDlg::IDC_FIND_HISTORY));
        findItems = combo->GetCount();
        // Index 0 is the hint item, so 1 is the newest stored entry.
        combo->SetCurSel(1);
        // SetCurSel sends no notification to the parent, so the test sends the CBN_SELCHANGE that
        // a user's choice would cause.
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CTextReplaceDlg::IDC_FIND_HISTORY, CBN_SELCHANGE),
                         LPARAM(combo->GetSafeHwnd()));
        dlg->GetDlgItemText(CTextReplaceDlg::IDC_FIND, chosen);
        DialogDriver(dlg).Click(IDOK);
    });
    CString find;
    EXPECT_EQ(pub->FindDialog(&find, nullptr, TRUE), 1);
    EXPECT_STREQ(caption, "文本查找");
    EXPECT_FALSE(replacementShown);
    EXPECT_TRUE(comboShown);
    EXPECT_EQ(findItems, 3) << "the hint item and two entries";
    EXPECT_STREQ(chosen, "one\r\ntwo") << "the stored \\r\\n comes back as a line break";
    EXPECT_STREQ(find, "one\r\ntwo");
    EXPECT_TRUE(answers.Shown().empty()) << "find mode has no searched text";
    // The chosen text holds a real line break and must be escaped again to match its stored entry;
    // otherwise a second copy would appear. The replacement r1 survives although find mode never
    // shows that field.
    EXPECT_EQ(HistoryFile(), "one\\r\\ntwo\r\nsingle\r\n[RRRRRREEEEpppllaceeee]\r\nr1\r\n")
        << "the chosen entry is already on top";
}

TEST_F(TextDialogsTest, WithoutHistoryTheCombosAreHidden) {
    // Starting at true means the checks pass only if the callback really saw the controls hidden.
    bool findCombo = true, replaceCombo = true, matchCase = true;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        matchCase = dlg->GetDlgItem(CTextReplaceDlg::IDC_MATCH_CASE)->IsWindowVisible();
        findCombo = dlg->GetDlgItem(CTextReplaceDlg::IDC_FIND_HISTORY)->IsWindowVisible();
        replaceCombo = dlg->GetDlgItem(CTextReplaceDlg::IDC_REPLACE_HISTORY)->IsWindowVisible();
        SaveWindowPng(dlg, "services_replace.png");
        DialogDriver(dlg).Click(IDOK);
    });
    // A find text that is not empty keeps OK enabled, so the callback can confirm without typing
    // anything.
    CString find = "a", replacement = "b";
    EXPECT_EQ(pub->ReplaceDialog(&find, &replacement, "批量替换", FALSE), 1);
    EXPECT_FALSE(findCombo);
    EXPECT_FALSE(replaceCombo);
    EXPECT_FALSE(matchCase) << "the case box stays hidden";
    EXPECT_EQ(GetFileAttributes(FromOsPath(temp.Join("ZovReplace.log"))), INVALID_FILE_ATTRIBUTES)
        << "the file is neither read nor written";
}

TEST_F(TextDialogsTest, EditTextDialog) {
    bool okEnabled = false;
    CString label;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        okEnabled = dlg->GetDlgItem(IDOK)->IsWindowEnabled();
        dlg->GetDlgItemText(zovother::CTextModifyDlg::IDC_LABEL, label);
        DialogDriver d(dlg);
        d.SetText(zovother::CTextModifyDlg::IDC_TEXT, "");
        // The result is carried into the next step: if an empty text left OK enabled, the field
        // stays empty and the final comparison with 新名称 fails.
        bool emptyDisables = !dlg->GetDlgItem(IDOK)->IsWindowEnabled();
        d.SetText(zovother::CTextModifyDlg::IDC_TEXT, emptyDisables ? "新名称" : "");
        d.Click(IDOK);
    });
    CString text = "旧名称";
    EXPECT_EQ(pub->EditTextDialog(&text, 20, "改名", "名称：", FALSE), 1);
    EXPECT_TRUE(okEnabled) << "the initial text counts";
    EXPECT_STREQ(label, "名称：");
    EXPECT_STREQ(text, "新名称");
}

TEST_F(TextDialogsTest, EditTextDialogWithHistoryShowsTheNewestEntry) {
    // The history edit keeps its file in Temp beside the program.
    CString historyFile = PathFolder(GetProgramPath()) + "Temp\\历史测试名称：.log";
    // The file name is built from the caption and the label. It lies outside the fixture's
    // temporary folder, so an entry left by an earlier run would spoil the empty history this test
    // starts from.
    DeleteFile(historyFile);
    CString shown = "unset";
    bool okEnabled = true;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        dlg->GetDlgItemText(zovother::CTextModifyDlg::IDC_TEXT, shown);
        okEnabled = dlg->GetDlgItem(IDOK)->IsWindowEnabled();
        DialogDriver d(dlg);
        d.SetText(zovother::CTextModifyDlg::IDC_TEXT, "甲组");
        d.Click(IDOK);
    });
    CString text = "调用者的文字";
    EXPECT_EQ(pub->EditTextDialog(&text, 0, "历史测试", "名称：", TRUE), 1);
    EXPECT_STREQ(shown, "") << "an empty history shows an empty edit, not the caller's text";
    EXPECT_FALSE(okEnabled);
    EXPECT_STREQ(text, "甲组");

    // The second call uses the same caption and label and therefore the same file, which shows
    // that OK in the first call saved 甲组.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        dlg->GetDlgItemText(zovother::CTextModifyDlg::IDC_TEXT, shown);
        DialogDriver(dlg).Click(IDCANCEL);
    });
    text = "别的文字";
    EXPECT_EQ(pub->EditTextDialog(&text, 0, "历史测试", "名称：", TRUE), 0);
    EXPECT_STREQ(shown, "甲组") << "the most recent earlier entry";
    EXPECT_STREQ(text, "别的文字") << "a cancel leaves the caller's text";
    DeleteFile(historyFile);
}

// The skinned multi-line edit's "替换(&R)" reaches these dialogs through the host the module was
// bound to.
TEST_F(TextDialogsTest, ScrollEditReplaceCommandRunsTheReplaceDialog) {
    // SetUp initialised the service while the host still served no public functions. The host must
    // offer the object here, because the scroll edit looks it up there when the command runs.
    host.SetPubFunc(pub);
    pub->Initialize(&host);
    CBaseScrollEdit scroll;
    ASSERT_TRUE(scroll.Create(ES_MULTILINE | WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &owner, 101));
    scroll.SetWindowText("1,2,3");
    // Selecting "1" makes it the find text, so with 9 as the replacement only the first number
    // changes.
    scroll.SetSel(0, 1);
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver d(dlg);
        d.SetText(CTextReplaceDlg::IDC_REPLACEMENT, "9");
        d.Click(IDOK);
    });
    scroll.RunCommand(CBaseScrollEdit::ID_REPLACE);
    CString text;
    scroll.GetWindowText(text);
    EXPECT_STREQ(text, "9,2,3");
}
