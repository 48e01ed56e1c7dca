/*
 * Creates dialogs from DialogTemplate tables and checks where their controls land, what they draw
 * and which messages a key, a click or a close produces. DialogDriver plays the user,
 * MessageRecorder logs the messages of the windows it watches, and small CDialog subclasses keep
 * the commands they receive for comparison afterwards. The DialogKeys tests depend on an order:
 * the window is visible, the focus is set, messages are pumped until the focus has arrived, and
 * then keys are sent. Modal tests install their script before DoModal, because that call does not
 * return until the dialog has ended.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/Dialog.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"

namespace {
// The progress dialog's template: a caption, an owner-drawn cancel button, the status line and the bar.
const DialogTemplate kProgressTemplate = {
    1005, "进度显示框", 0, 0, 291, 45, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "宋体", 9,
    {
        {2, "Button", "取消", 243, 20, 41, 14, BS_OWNERDRAW | WS_TABSTOP},
        {1002, "Static", "正在处理数据，请等待 ...", 7, 8, 277, 8, SS_LEFT},
        {1034, "msctls_progress32", "", 7, 21, 277, 14, WS_BORDER},
    }};

// A sample made from that template: it draws its owner-drawn button, colours its status line and,
// as the progress dialog does when it offers the cancel button, narrows the bar by 70 pixels.
class SampleProgressDlg : public CDialog {
public:
    SampleProgressDlg() : CDialog(kProgressTemplate) {}
    // The template lets the bar run from pixel 11 to 426, across the cancel button that starts at
    // 365. With 70 pixels taken off it ends at 356, clear of the button.
    BOOL OnInitDialog() override {
        CRect r;
        CWnd* bar = GetDlgItem(1034);
        bar->GetWindowRect(&r);
        // GetWindowRect gives screen coordinates, while MoveWindow places a child in its parent's
        // client area.
        ScreenToClient(&r);
        bar->MoveWindow(r.left, r.top, r.Width() - 70, r.Height());
        return CDialog::OnInitDialog();
    }
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override {
        // The base goes first, so that the colour set afterwards is the one in force when the
        // control draws. Its brush is handed back unchanged: the override alters the text colour,
        // not the background.
        HBRUSH brush = CDialog::OnCtlColor(dc, control, kind);
        if (control && control->GetDlgCtrlID() == 1002)
            dc->SetTextColor(RGB(0, 0, 255));
        return brush;
    }
    // Runs in the parent, which draws on the button's behalf into the device context and rectangle
    // passed in dis. Other ids go to the base.
    void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override {
        if (id != IDCANCEL) {
            CDialog::OnDrawItem(id, dis);
            return;
        }
        CDC* dc = CDC::FromHandle(dis->hDC);
        CRect r(dis->rcItem);
        dc->FillSolidRect(&r, GetSysColor(COLOR_3DFACE));
        dc->Draw3dRect(&r, RGB(255, 255, 255), RGB(64, 64, 64));
        CString text;
        // The caption comes from the button itself, so the template stays the one place that holds
        // the text.
        CWnd::FromHandle(dis->hwndItem)->GetWindowText(text);
        dc->SetBkMode(TRANSPARENT);
        dc->DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        ++drawn;
    }
    // Counted at the end of a finished draw; above 0 it shows that the draw request reached the
    // parent.
    int drawn = 0;
};

// Gives a child's rectangle in the dialog's client pixels, the system the expected values are
// written in. The id must exist, as the result of GetDlgItem is used unchecked.
CRect ChildRect(CWnd* dlg, int id) {
    CRect r;
    dlg->GetDlgItem(id)->GetWindowRect(&r);
    dlg->ScreenToClient(&r);
    return r;
}

// Counts pixels of a colour close to blue in an image region.
int CountNear(const QImage& img, const QRect& area, QRgb colour, int tolerance) {
    // The tolerance applies to each channel by itself and lets the softened edges of glyphs count:
    // blue (0, 0, 255) with 60 still accepts (60, 60, 195). QRect's bottom() and right() are the
    // last row and column inside the area, hence the <= in both loops.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            QRgb p = img.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++n;
        }
    return n;
}
} // namespace

TEST(DialogTemplate, ControlsSitWhereTheTemplateSays) {
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kProgressTemplate));
    CRect client;
    dlg.GetClientRect(&client);
    // 291 x 1.5 = 436.5 and 45 x 1.5 = 67.5; halves round up.
    EXPECT_EQ(client, CRect(0, 0, 437, 68)) << "291 x 45 dialog units at 1.5 pixels each";
    // The expected values fit edges that are converted and rounded, not widths. The button's right
    // edge is (243 + 41) x 1.5 = 426, whereas 365 plus a width of 61.5 rounded up to 62 would end
    // at 427.
    struct Row {
        const char* name;
        int id;
        CRect expected;
    } rows[] = {
        {"cancel button 243,20 41x14", 2, CRect(365, 30, 426, 51)},
        {"status line 7,8 277x8", 1002, CRect(11, 12, 426, 24)},
        {"progress bar 7,21 277x14", 1034, CRect(11, 32, 426, 53)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChildRect(&dlg, row.id), row.expected);
    }
    CString text;
    dlg.GetDlgItemText(1002, text);
    EXPECT_EQ(text, CString("正在处理数据，请等待 ..."));
    dlg.DestroyWindow();
}

TEST(DialogTemplate, SampleProgressDialogRendersItsChineseTexts) {
    SampleProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(kProgressTemplate));
    dlg.ShowWindow(SW_SHOW);
    std::string path = SaveWindowPng(&dlg, "progress_dialog_1005.png");
    ASSERT_FALSE(path.empty());
    // The image is read back from the saved file, so the pixel checks cover what was written to
    // disk.
    QImage img(QString::fromStdString(path));
    ASSERT_EQ(img.size(), QSize(437, 68));
    EXPECT_GT(dlg.drawn, 0) << "the owner-drawn cancel button was drawn by its parent";
    // The status line is drawn in blue by the parent's colour choice; the button caption in black.
    EXPECT_GT(CountNear(img, QRect(11, 12, 415, 12), qRgb(0, 0, 255), 60), 40);
    EXPECT_GT(CountNear(img, QRect(365, 30, 61, 21), qRgb(0, 0, 0), 80), 20);
    dlg.DestroyWindow();
}

namespace {
// Records the commands a dialog gets, and ends with IDOK/IDCANCEL as the base does.
class CommandDlg : public CDialog {
public:
    explicit CommandDlg(const DialogTemplate& t) : CDialog(t) {}
    // The command is stored before the base sees it, since the base may end the dialog. The list
    // belongs to the object, not the window, and can still be read when the window is gone.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == BN_CLICKED)
            commands.push_back(wParam);
        return CDialog::OnCommand(wParam, lParam);
    }
    // Whole wParam values in order of arrival: the control id in the low word, the notification
    // code in the high word.
    std::vector<WPARAM> commands;
};

// The order of the entries is the Tab order, so moving one changes what the tests expect. From
// 1002, Tab passes the static 1003, which has no WS_TABSTOP, and lands on 1004. IDOK is the one
// default button, the target of Enter in an edit.
const DialogTemplate kEntryTemplate = {
    100, "输入", 0, 0, 200, 80, WS_POPUP | WS_CAPTION, 0, nullptr, 9,
    {
        {1001, "Edit", "", 10, 10, 100, 12, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER},
        {1002, "Edit", "", 10, 26, 100, 12, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER},
        {1003, "Static", "标签", 120, 10, 40, 8, SS_LEFT},
        {1004, "Button", "应用", 10, 50, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        {IDOK, "Button", "确定", 70, 50, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, "Button", "取消", 130, 50, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
    }};
} // namespace

TEST(DialogKeys, EnterEscAndTabAsTheDialogManagerDoes) {
    struct Row {
        const char* name;
        int focus;
        UINT key;
        WPARAM command;  // expected WM_COMMAND, 0 for none
        // 0 leaves the focus unchecked, as in the rows whose command is IDOK or IDCANCEL and may
        // close the dialog.
        int focusAfter;
    } rows[] = {
        {"Enter in an edit presses the default button", 1001, VK_RETURN, MAKEWPARAM(IDOK, BN_CLICKED), 0},
        {"Enter on a push button presses that button", 1004, VK_RETURN, MAKEWPARAM(1004, BN_CLICKED), 1004},
        {"Esc sends IDCANCEL", 1002, VK_ESCAPE, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0},
        {"Tab moves in template order and skips statics", 1002, VK_TAB, 0, 1004},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh dialog, because a key may end it and the command list has to start
        // empty.
        CommandDlg dlg(kEntryTemplate);
        ASSERT_TRUE(dlg.Create(kEntryTemplate));
        dlg.ShowWindow(SW_SHOW);
        DialogDriver drive(&dlg);
        dlg.GetDlgItem(row.focus)->SetFocus();
        // The focus may arrive only after messages have been pumped; a key sent earlier could miss
        // the control the row is about.
        ASSERT_TRUE(drive.RunUntil([&] { return CWnd::GetFocus() == dlg.GetDlgItem(row.focus); }));
        drive.PressKey(row.key);
        if (row.command) {
            ASSERT_EQ(dlg.commands.size(), 1u);
            EXPECT_EQ(dlg.commands[0], row.command);
        } else {
            EXPECT_TRUE(dlg.commands.empty());
        }
        // After a closing command there is no window left to look up a control in, and none to
        // destroy below.
        if (row.focusAfter && dlg.IsWindow()) {
            EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(row.focusAfter));
        }
        if (dlg.IsWindow())
            dlg.DestroyWindow();
    }
}

namespace {
// A page as the suite's windows nest them: a control dialog inside a control dialog inside a
// dialog with a default button; a page swallows OK and Cancel.
class PageDlg : public CommandDlg {
public:
    using CommandDlg::CommandDlg;
    // An empty handler keeps the page open when a default button press reaches it. The press is
    // still on record, because CommandDlg::OnCommand stores it before the base calls on to here.
    void OnOK() override {}
    void OnCancel() override {}
};

// The three edits differ in the styles that decide what Return does: 1101 is multi-line with
// ES_WANTRETURN, 1102 multi-line without it, 1103 single-line.
const DialogTemplate kPageTemplate = {
    300, nullptr, 0, 0, 180, 100, WS_CHILD | DS_CONTROL, 0, nullptr, 9,
    {
        {1101, "Edit", "", 4, 4, 100, 40, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP | WS_BORDER},
        {1102, "Edit", "", 4, 48, 100, 24, ES_MULTILINE | ES_AUTOVSCROLL | WS_TABSTOP | WS_BORDER},
        {1103, "Edit", "", 4, 76, 100, 12, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER},
    }};
// Has no controls of its own; it adds a level of nesting between the page and the outer dialog.
const DialogTemplate kHolderTemplate = {200, nullptr, 0, 0, 190, 110, WS_CHILD | DS_CONTROL, 0, nullptr, 9, {}};
// Holds the only button of the three templates, so a Return that is no line break has its default
// button two levels above the edit.
const DialogTemplate kOuterTemplate = {
    100, "页中页", 0, 0, 200, 140, WS_POPUP | WS_CAPTION, 0, nullptr, 9,
    {{IDOK, "Button", "确定", 70, 120, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}};
} // namespace

TEST(DialogKeys, ReturnInAMultiLineEditOfANestedPageEndsTheLine) {
    enum Key { Return, KeypadEnter, ShiftReturn, CtrlReturn };
    struct Row {
        const char* name;
        int edit;
        Key key;
        bool lineBreak; // else some dialog is told its default button was pressed
    } rows[] = {
        {"Return in a want-return edit", 1101, Return, true},
        {"keypad Enter in a want-return edit", 1101, KeypadEnter, true},
        {"Shift+Return in a want-return edit", 1101, ShiftReturn, true},
        {"Ctrl+Return in a want-return edit", 1101, CtrlReturn, true},
        {"Ctrl+Return in a multi-line edit without want-return", 1102, CtrlReturn, true},
        {"Return in a multi-line edit without want-return", 1102, Return, false},
        {"Return in a single-line edit", 1103, Return, false},
        {"keypad Enter in a single-line edit", 1103, KeypadEnter, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CommandDlg outer(kOuterTemplate);
        ASSERT_TRUE(outer.Create(kOuterTemplate));
        PageDlg holder(kHolderTemplate);
        // Created from the outside in, since each dialog is the parent of the next.
        ASSERT_TRUE(holder.Create(kHolderTemplate, &outer));
        PageDlg page(kPageTemplate);
        ASSERT_TRUE(page.Create(kPageTemplate, &holder));
        holder.ShowWindow(SW_SHOW);
        page.ShowWindow(SW_SHOW);
        outer.ShowWindow(SW_SHOW);
        // Bound to the page, because the edit ids in the rows are looked up there.
        DialogDriver drive(&page);
        CWnd* edit = page.GetDlgItem(row.edit);
        edit->SetFocus();
        ASSERT_TRUE(drive.RunUntil([&] { return CWnd::GetFocus() == edit; }));
        // Text goes in before and after the key, so the result shows where a break landed: 01,
        // break, 02 or plain 0102.
        drive.Type("01", row.edit);
        if (row.key == KeypadEnter) {
            // Qt reports the keypad's Enter as Key_Enter with KeypadModifier, distinct from the
            // main Return key, so it is sent as a raw event. The event has to go to the widget
            // that really takes the keys, which is the focus proxy where there is one.
            QWidget* w = edit->GetWidget()->focusProxy() ? edit->GetWidget()->focusProxy() : edit->GetWidget();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(w, &release);
        } else {
            drive.PressKey(VK_RETURN, row.edit, row.key == ShiftReturn, row.key == CtrlReturn);
        }
        drive.Type("02", row.edit);
        // Which of the three dialogs is told is left open; joining their lists checks that exactly
        // one press, or none, happened altogether.
        std::vector<WPARAM> pressed = outer.commands;
        pressed.insert(pressed.end(), holder.commands.begin(), holder.commands.end());
        pressed.insert(pressed.end(), page.commands.begin(), page.commands.end());
        if (row.lineBreak) {
            EXPECT_EQ(drive.Text(row.edit), CString("01\r\n02"));
            EXPECT_EQ(edit->SendMessage(EM_GETLINECOUNT, 0, 0), 2);
            EXPECT_TRUE(pressed.empty()) << "no default button is pressed";
        } else {
            // The second text still arrives, so the edit and its page outlived the press.
            EXPECT_EQ(drive.Text(row.edit), CString("0102"));
            ASSERT_EQ(pressed.size(), 1u);
            EXPECT_EQ(pressed[0], MAKEWPARAM(IDOK, BN_CLICKED));
        }
        outer.DestroyWindow();
    }
}

TEST(DialogKeys, ADisabledDialogGetsNoKeyboardInput) {
    CommandDlg dlg(kEntryTemplate);
    ASSERT_TRUE(dlg.Create(kEntryTemplate));
    dlg.ShowWindow(SW_SHOW);
    DialogDriver drive(&dlg);
    dlg.GetDlgItem(1001)->SetFocus();
    ASSERT_TRUE(drive.RunUntil([&] { return CWnd::GetFocus() == dlg.GetDlgItem(1001); }));
    // Disabled only after the edit has the focus, so that a missing focus cannot be the reason why
    // no key arrives.
    dlg.EnableWindow(FALSE);
    MessageRecorder rec;
    rec.Watch(dlg.m_hWnd);
    // Both the dialog and the edit are watched, as a key could surface at either. Esc would show
    // as a cancel command, 'A' as text in the edit.
    rec.Watch(dlg.GetDlgItem(1001)->m_hWnd);
    rec.Only({WM_KEYDOWN, WM_KEYUP, WM_CHAR});
    drive.PressKey(VK_ESCAPE, 1001);
    drive.PressKey('A', 1001);
    drive.PressKey(VK_ESCAPE, 0);
    EXPECT_TRUE(rec.Records().empty()) << rec.Describe();
    EXPECT_TRUE(dlg.commands.empty()) << "Esc on a disabled dialog cancels nothing";
    EXPECT_EQ(drive.Text(1001), CString(""));
    // Enabled again, nothing kept comes through; a new key does.
    dlg.EnableWindow(TRUE);
    // The condition is never met, so this pumps messages until the limit of 20 runs out and gives
    // a key that was merely held back the chance to appear.
    drive.RunUntil([] { return false; }, 20);
    EXPECT_TRUE(dlg.commands.empty());
    drive.PressKey(VK_ESCAPE, 1001);
    ASSERT_EQ(dlg.commands.size(), 1u);
    EXPECT_EQ(dlg.commands[0], MAKEWPARAM(IDCANCEL, BN_CLICKED));
    if (dlg.IsWindow())
        dlg.DestroyWindow();
}

TEST(DialogKeys, TypedCharactersReachTheEditThroughWmChar) {
    CommandDlg dlg(kEntryTemplate);
    ASSERT_TRUE(dlg.Create(kEntryTemplate));
    dlg.ShowWindow(SW_SHOW);
    DialogDriver drive(&dlg);
    dlg.GetDlgItem(1001)->SetFocus();
    ASSERT_TRUE(drive.RunUntil([&] { return CWnd::GetFocus() == dlg.GetDlgItem(1001); }));
    MessageRecorder rec;
    rec.Watch(dlg.GetDlgItem(1001)->m_hWnd);
    rec.Only({WM_CHAR});
    drive.Type("a中");
    EXPECT_EQ(drive.Text(1001), CString("a中"));
    // One WM_CHAR per GBK byte, as an ANSI window sees a double-byte character.
    ASSERT_EQ(rec.Records().size(), 3u) << rec.Describe();
    EXPECT_EQ(rec.Records()[0].wParam, (WPARAM)'a');
    // The first byte of the character is above 0x7F. Where char is signed it would widen to a huge
    // WPARAM without the step through unsigned char, and not match.
    EXPECT_EQ(rec.Records()[1].wParam, (WPARAM)(unsigned char)"中"[0]);
    dlg.DestroyWindow();
}

TEST(DialogButtons, ClickSendsWmCommandWithIdAndBnClickedToTheParent) {
    CommandDlg dlg(kEntryTemplate);
    ASSERT_TRUE(dlg.Create(kEntryTemplate));
    dlg.ShowWindow(SW_SHOW);
    MessageRecorder rec;
    // The parent is watched, not the button, since a button reports its click to its parent.
    rec.Watch(dlg.m_hWnd);
    rec.Only({WM_COMMAND});
    DialogDriver drive(&dlg);
    CWnd* apply = dlg.GetDlgItem(1004);
    CRect r;
    apply->GetClientRect(&r);
    drive.ClickAt(1004, r.Width() / 2, r.Height() / 2);
    // An empty string means that the recorded messages match. The expected entry holds window,
    // message and wParam; the handle in lParam is compared separately below.
    EXPECT_EQ(rec.Compare({{dlg.m_hWnd, WM_COMMAND, (long long)MAKEWPARAM(1004, BN_CLICKED)}}), "");
    ASSERT_FALSE(rec.Records().empty());
    EXPECT_EQ((HWND)rec.Records()[0].lParam, apply->m_hWnd) << "lParam is the button's handle";
    dlg.DestroyWindow();
}

TEST(DialogModal, DrivenModalDialogReturnsItsEndDialogCode) {
    // Each script ends the dialog in another way. 42 is neither IDOK nor IDCANCEL, so it shows
    // that DoModal passes EndDialog's code through as it is.
    struct Row {
        const char* name;
        std::function<void(CDialog*)> script;
        INT_PTR expected;
    } rows[] = {
        {"OK button", [](CDialog* d) { DialogDriver(d).Click(IDOK); }, IDOK},
        {"Esc key", [](CDialog* d) { DialogDriver(d).PressKey(VK_ESCAPE, 1001); }, IDCANCEL},
        {"EndDialog with a code of its own", [](CDialog* d) { d->EndDialog(42); }, 42},
        {"closing the window is Cancel", [](CDialog* d) { d->SendMessage(WM_CLOSE); }, IDCANCEL},
    };
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "Owner", "主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool ownerDisabled = false;
        // Set up before DoModal, which blocks until the script has ended the dialog. The owner's
        // state is sampled inside the script, the only moment at which it is expected to be
        // disabled.
        DialogDriver::OnNextModal([&](CDialog* d) {
            ownerDisabled = !owner.IsWindowEnabled();
            row.script(d);
        });
        CDialog dlg(kEntryTemplate, &owner);
        EXPECT_EQ(dlg.DoModal(), row.expected);
        EXPECT_TRUE(ownerDisabled) << "the owner is disabled while the dialog runs";
        EXPECT_TRUE(owner.IsWindowEnabled()) << "and enabled again afterwards";
        EXPECT_FALSE(dlg.IsWindow());
    }
    owner.DestroyWindow();
}

TEST(MessageBoxHook, RecordsTheExactTextCaptionButtonsAndIcon) {
    PromptAnswerer answers;
    // One answer is queued for two boxes, so the first gets IDYES and the second falls back.
    answers.Queue(IDYES);
    int r = AfxMessageBox("确实要取消当前操作么？", MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(r, IDYES);
    r = ::MessageBox(nullptr, "没有找到打印机，请先安装打印机！", "提示信息", MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(r, IDCANCEL) << "the fallback answer once the queue is empty";
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].text, CString("确实要取消当前操作么？"));
    // Buttons() and Icon() take the combined style apart again: MB_YESNO (0x04) with
    // MB_ICONQUESTION (0x20) was passed as 0x24.
    EXPECT_EQ(answers.Shown()[0].Buttons(), (UINT)MB_YESNO);
    EXPECT_EQ(answers.Shown()[0].Icon(), (UINT)MB_ICONQUESTION);
    EXPECT_EQ(answers.Shown()[1].caption, CString("提示信息"));
    EXPECT_EQ(answers.Shown()[1].Icon(), (UINT)MB_ICONINFORMATION);
}

TEST(DialogKeys, AKeyTheControlDoesNotUseStaysWithIt) {
    struct KeyParent : CWnd {
        // Collects keys that climb from the child. Qt offers a key event its widget ignores to the
        // parent widget, and the layer has to stop that, as Win32 does not pass keys on.
        void OnKeyDown(UINT ch, UINT, UINT) override { keys.push_back(ch); }
        std::vector<UINT> keys;
    } parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "键", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 1));
    edit.SetFocus();
    DialogDriver drive(&parent);
    ASSERT_TRUE(drive.RunUntil([&] { return CWnd::GetFocus() == &edit; }));
    // Esc and F5 are keys that a plain edit has no use for, the kind that would climb.
    drive.PressKey(VK_ESCAPE, 1);
    drive.PressKey(VK_F5, 1);
    EXPECT_TRUE(parent.keys.empty()) << "the original sends keys to the focus window only";
}

TEST(DialogTemplate, ChildDialogSitsInItsParentAtTheTemplatePosition) {
    static const DialogTemplate kPage = {
        200, nullptr, 10, 20, 100, 50, WS_CHILD | DS_CONTROL, 0, nullptr, 9,
        {{1001, "Edit", "", 4, 4, 60, 12, WS_TABSTOP | WS_BORDER}}};
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "Host", "页", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CDialog page;
    ASSERT_TRUE(page.Create(kPage, &host));
    EXPECT_EQ(page.GetParent(), &host);
    EXPECT_TRUE(page.GetStyle() & WS_CHILD);
    CRect r;
    page.GetWindowRect(&r);
    host.ScreenToClient(&r);
    // 10,20 units become 15,30 pixels; the far corner is (10 + 100) x 1.5 = 165 and (20 + 50) x
    // 1.5 = 105.
    EXPECT_EQ(r, CRect(15, 30, 165, 105));
    // A child dialog takes its template's id as its control id, which is how the host finds it
    // with GetDlgItem.
    EXPECT_EQ(page.GetDlgCtrlID(), 200);
    EXPECT_NE(host.GetDlgItem(200), nullptr);
}

TEST(DialogTemplate, AControlTheTemplateHidesStaysHiddenUntilShown) {
    // The extra WS_VISIBLE at the end of the edit's entry takes that style away instead of adding
    // it. The button has no such field and serves as the visible counterpart.
    const DialogTemplate tpl = {
        1010, "隐藏", 0, 0, 120, 60, DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, nullptr, 0,
        {
            {1001, "Edit", "", 5, 5, 60, 12, ES_AUTOHSCROLL, 0, WS_VISIBLE},
            {IDOK, "Button", "确定", 5, 25, 40, 14, BS_DEFPUSHBUTTON},
        }};
    // Shared by the modeless and the modal run. A failing ASSERT leaves just this lambda, so the
    // modal script below still reaches EndDialog and DoModal can return.
    auto check = [](CDialog* d) {
        CWnd* hidden = d->GetDlgItem(1001);
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->IsWindowVisible()) << "the control without WS_VISIBLE stays hidden";
        EXPECT_FALSE(hidden->GetStyle() & WS_VISIBLE);
        EXPECT_TRUE(d->GetDlgItem(IDOK)->IsWindowVisible());
        hidden->ShowWindow(SW_SHOW);
        EXPECT_TRUE(hidden->IsWindowVisible()) << "and shows when told to";
    };
    {
        SCOPED_TRACE("modeless");
        CDialog dlg(tpl);
        ASSERT_TRUE(dlg.Create(tpl));
        // A control counts as visible only when its parents are, so the dialog has to be shown
        // before the check.
        dlg.ShowWindow(SW_SHOW);
        check(&dlg);
        dlg.DestroyWindow();
    }
    {
        SCOPED_TRACE("modal");
        DialogDriver::OnNextModal([&](CDialog* d) {
            check(d);
            d->EndDialog(IDOK);
        });
        CDialog dlg(tpl);
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
}
