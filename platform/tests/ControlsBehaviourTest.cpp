/*
 * Exercises the platform layer's standard controls, window scroll bars and message pump against
 * the Win32 rules that calling code relies on. Most tests create a real parent window with
 * controls in it, act by program or through simulated input, and then compare the control's state
 * with the notifications the parent has stored. Those stored lists build up during a test, so a
 * check on a single action needs them empty beforehand or must look at the first entry. Colour and
 * cursor tests instead let the parent answer a query and read the result from the Qt widget.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QImage>
#include <QWidget>
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/Dialog.h"
#include "platform/Input.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"

namespace {
// A parent keeping every WM_COMMAND code and scroll message it gets.
class Parent : public CWnd {
public:
    // The low word of wParam is the control's id and the high word its notification code. TRUE
    // stops further handling, so the base class never sees the command.
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        return TRUE;
    }
    // Vertical and horizontal scrolling share one list, so a test need not care which way its
    // control reports.
    void OnVScroll(UINT code, UINT pos, CScrollBar*) override { scrolls.push_back({code, pos}); }
    void OnHScroll(UINT code, UINT pos, CScrollBar*) override { scrolls.push_back({code, pos}); }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* hdr = (NMHDR*)lParam;
        // A nonzero result for UDN_DELTAPOS makes a spin control drop the step. The default of 0
        // allows it.
        if (hdr->code == UDN_DELTAPOS)
            *result = refuseDelta;
        return TRUE;
    }
    std::vector<std::pair<UINT, UINT>> commands;
    std::vector<std::pair<UINT, UINT>> scrolls;
    LRESULT refuseDelta = 0;
};

// Declare this first in a test: locals are destroyed in reverse order, so the controls go before
// the parent they were created in.
struct Fixture {
    Parent parent;
    Fixture() { parent.CreateEx(0, "Parent", "控件", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }
    bool Has(UINT id, UINT code) const {
        return std::find(parent.commands.begin(), parent.commands.end(), std::make_pair(id, code)) != parent.commands.end();
    }
};
} // namespace

TEST(Buttons, CheckStatesFollowTheStyle) {
    Fixture f;
    CButton autoBox, plainBox, r1, r2, r3;
    autoBox.Create("自动", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 80, 20), &f.parent, 1);
    plainBox.Create("手动", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, CRect(0, 20, 80, 40), &f.parent, 2);
    // WS_GROUP starts a radio group that runs up to the next control with WS_GROUP. Buttons 3 and
    // 4 therefore belong together, and button 5 starts a group of its own.
    r1.Create("一", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 40, 80, 60), &f.parent, 3);
    r2.Create("二", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(0, 60, 80, 80), &f.parent, 4);
    r3.Create("三", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 80, 80, 100), &f.parent, 5);
    struct Row {
        const char* name;
        CButton* click;
        // The rows build on each other, as the checks are not reset between clicks. Clicking
        // button 4 turns {1, 0, 1, 0, 0} into {1, 0, 0, 1, 0}: the box from the first row stays
        // checked while button 3 is cleared.
        std::vector<int> expected;  // checks of 1..5 after the click
    } rows[] = {
        {"an auto check box toggles", &autoBox, {1, 0, 0, 0, 0}},
        {"a plain check box leaves its state to the parent", &plainBox, {1, 0, 0, 0, 0}},
        {"an auto radio button checks itself", &r1, {1, 0, 1, 0, 0}},
        {"and clears the others of its group only", &r2, {1, 0, 0, 1, 0}},
        {"another group is left alone", &r3, {1, 0, 0, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row so that the BN_CLICKED found below must come from this click.
        f.parent.commands.clear();
        row.click->Click();
        std::vector<int> got;
        for (int id = 1; id <= 5; ++id)
            got.push_back((int)f.parent.IsDlgButtonChecked(id));
        EXPECT_EQ(got, row.expected);
        EXPECT_TRUE(f.Has((UINT)row.click->GetDlgCtrlID(), BN_CLICKED));
    }
    autoBox.EnableWindow(FALSE);
    f.parent.commands.clear();
    autoBox.Click();
    EXPECT_TRUE(f.parent.commands.empty()) << "a disabled button does not click";
}

TEST(Edits, ChangesNotifyAndPositionsAreGbkBytes) {
    Fixture f;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, 200, 20), &f.parent, 10));
    edit.SetWindowText("中文ab");
    EXPECT_TRUE(f.Has(10, EN_CHANGE)) << "setting the text notifies too";
    // Each Chinese character takes two bytes in GBK, so the length is 2 + 2 + 1 + 1 = 6.
    EXPECT_EQ(edit.GetWindowTextLength(), 6);
    // Bytes 0 to 3 hold the two Chinese characters, so 4 to 6 selects "ab", which ReplaceSel then
    // swaps for one character.
    edit.SetSel(4, 6);
    int s = 0, e = 0;
    edit.GetSel(s, e);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(e, 6);
    edit.ReplaceSel("号");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString("中文号"));

    CEdit multi;
    ASSERT_TRUE(multi.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 30, 200, 90), &f.parent, 11));
    multi.SetWindowText("第一行\r\n第二行");
    multi.GetWindowText(text);
    EXPECT_EQ(text, CString("第一行\r\n第二行")) << "line ends come back as CR LF";
    EXPECT_EQ(multi.GetLineCount(), 2);
    // The first line is three characters of two bytes plus CR LF, 6 + 2 = 8, so the line break
    // counts towards the index.
    EXPECT_EQ(multi.LineIndex(1), 8);

    CEdit digits;
    ASSERT_TRUE(digits.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER, CRect(0, 100, 200, 120), &f.parent, 12));
    digits.LimitText(3);
    digits.SetFocus();
    DialogDriver drive(&f.parent);
    // The accepted digits are 1, 2 and 3. The refused letter uses up none of the limit, otherwise
    // the text would stop at "12".
    drive.Type("1a234", 12);
    digits.GetWindowText(text);
    EXPECT_EQ(text, CString("123")) << "letters refused by ES_NUMBER, the fourth digit by the limit";
}

TEST(Lists, ProgrammaticChangesStayQuietUserChangesNotify) {
    Fixture f;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &f.parent, 20));
    combo.AddString("福彩3D");
    combo.AddString("排列三");
    combo.SetItemData(1, 77);
    // Adding strings selects nothing. The selection stays at CB_ERR until SetCurSel is called.
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.SetCurSel(1);
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 77u);
    EXPECT_FALSE(f.Has(20, CBN_SELCHANGE)) << "CB_SETCURSEL sends no CBN_SELCHANGE";
    CString t;
    combo.GetLBText(0, t);
    EXPECT_EQ(t, CString("福彩3D"));
    EXPECT_EQ(combo.FindStringExact(-1, "排列三"), 1);

    CListBox list;
    // LBS_NOTIFY is what makes a list box report selection changes at all. Without it, the missing
    // LBN_SELCHANGE below would prove nothing.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_SORT, CRect(120, 0, 220, 100), &f.parent, 21));
    list.AddString("b");
    list.AddString("a");
    list.GetText(0, t);
    EXPECT_EQ(t, CString("a")) << "a sorted list keeps its order";
    list.SetCurSel(1);
    EXPECT_FALSE(f.Has(21, LBN_SELCHANGE));
    EXPECT_EQ(list.GetCurSel(), 1);
}

TEST(Bars, ProgressScrollAndSpinFollowTheOriginalRules) {
    Fixture f;
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &f.parent, 30));
    progress.SetRange32(0, 10);
    progress.SetStep(4);
    progress.SetPos(8);
    // The step goes from 8 to 12, which is 2 past the end of the range 0 to 10, so the bar wraps
    // to 2 instead of stopping at 10. SetPos, in contrast, clamps.
    EXPECT_EQ(progress.StepIt(), 8) << "StepIt returns the old position";
    EXPECT_EQ(progress.GetPos(), 2) << "past the end the bar starts over";
    progress.SetPos(50);
    EXPECT_EQ(progress.GetPos(), 10) << "positions are kept in the range";
    int lo = 0, hi = 0;
    progress.GetRange(lo, hi);
    EXPECT_EQ(hi, 10);

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(200, 0, 217, 100), &f.parent, 31));
    // The highest position is max - page + 1, here 99 - 10 + 1 = 90, so the requested 95 is cut to
    // 90.
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 95, 0};
    bar.SetScrollInfo(&si);
    EXPECT_EQ(bar.GetScrollPos(), 90) << "the position stops where the page meets the end";
    EXPECT_EQ(bar.GetScrollLimit(), 90);

    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 40, 60, 60), &f.parent, 32));
    CSpinButtonCtrl spin;
    // UDS_SETBUDDYINT makes the spin control write its position into the buddy edit as text, and
    // UDS_WRAP joins the ends of the range.
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_WRAP, CRect(60, 40, 76, 60), &f.parent, 33));
    spin.SetBuddy(&buddy);
    spin.SetRange32(1, 3);
    spin.SetPos(3);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ(text, CString("3"));
    DialogDriver drive(&f.parent);
    // The control is 16 wide and 20 high, so (8, 2) lies in its upper half.
    drive.ClickAt(33, 8, 2);  // the up arrow
    EXPECT_EQ(spin.GetPos(), 1) << "up past the top wraps to the bottom";
    buddy.GetWindowText(text);
    EXPECT_EQ(text, CString("1"));
    ASSERT_FALSE(f.parent.scrolls.empty());
    // Looking at the first entry also shows that SetPos(3) sent no scroll message, as that would
    // have been stored before this one.
    EXPECT_EQ(f.parent.scrolls.front(), std::make_pair((UINT)SB_THUMBPOSITION, 1u));
    f.parent.refuseDelta = 1;
    // Without the refusal this click would move the position from 1 to 2.
    drive.ClickAt(33, 8, 2);
    EXPECT_EQ(spin.GetPos(), 1) << "the parent refused the change in UDN_DELTAPOS";
}

namespace {
// Stores notification codes in order of arrival and can veto a tab change: a nonzero result for
// TCN_SELCHANGING keeps the current tab. Other codes are answered with 0.
class TabParent : public CWnd {
public:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* hdr = (NMHDR*)lParam;
        codes.push_back(hdr->code);
        *result = hdr->code == TCN_SELCHANGING ? refuse : 0;
        return TRUE;
    }
    std::vector<int> codes;
    LRESULT refuse = 0;
};
} // namespace

TEST(Tabs, AClickAsksFirstAndSelectingByProgramSendsNothing) {
    TabParent parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "标签", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 40));
    tabs.InsertItem(0, "基本");
    tabs.InsertItem(1, "高级");
    EXPECT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    // Moves away from tab 0 so that the click below is a real change of selection. It must also
    // leave the list empty, or the exact comparison after the click would fail.
    tabs.SetCurSel(1);
    EXPECT_TRUE(parent.codes.empty());
    CRect r;
    ASSERT_TRUE(tabs.GetItemRect(0, &r));
    DialogDriver drive(&parent);
    drive.ClickAt(40, r.CenterPoint().x, r.CenterPoint().y);
    EXPECT_EQ(parent.codes, (std::vector<int>{TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_EQ(tabs.GetCurSel(), 0);
    parent.codes.clear();
    parent.refuse = TRUE;
    ASSERT_TRUE(tabs.GetItemRect(1, &r));
    drive.ClickAt(40, r.CenterPoint().x, r.CenterPoint().y);
    // The exact list matters: after a veto TCN_SELCHANGE must not follow, because a parent
    // switches its pages on that code.
    EXPECT_EQ(parent.codes, (std::vector<int>{TCN_SELCHANGING}));
    EXPECT_EQ(tabs.GetCurSel(), 0) << "a refused change keeps the tab";
    CRect display(0, 0, 300, 200);
    // FALSE turns the control's rectangle into the area left for page contents, and the result is
    // written back into the same rectangle.
    tabs.AdjustRect(FALSE, &display);
    EXPECT_GT(display.top, 10) << "the display area starts below the tabs";
}

TEST(Pumps, PumpKeepsPostedMessagesAndDropsInputForOtherWindows) {
    struct Counting : CWnd {
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
            if (m == WM_USER + 5)
                ++posted;
            if (m == WM_LBUTTONDOWN)
                ++clicks;
            return CWnd::WindowProc(m, w, l);
        }
        int posted = 0, clicks = 0;
    } other, allowed;
    ASSERT_TRUE(other.CreateEx(0, "W", "其他", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(allowed.CreateEx(0, "W", "取消", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(200, 0, 300, 100), nullptr, 0));
    other.PostMessage(WM_USER + 5);
    // The presses are posted, not sent, so they wait in Qt's queue until the pump decides about
    // them; sendEvent would bypass it. Qt takes ownership of a posted event and deletes it, which
    // is why it is allocated with new.
    for (CWnd* w : {(CWnd*)&other, (CWnd*)&allowed}) {
        QPoint p(5, 5);
        QCoreApplication::postEvent(w->GetWidget(), new QMouseEvent(QEvent::MouseButtonPress, p, w->GetWidget()->mapToGlobal(p),
                                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
    PumpPendingMessages(allowed.m_hWnd);
    EXPECT_EQ(other.posted, 1) << "posted messages still arrive";
    EXPECT_EQ(other.clicks, 0) << "a click aimed at another window is thrown away";
    EXPECT_EQ(allowed.clicks, 1) << "the allowed window keeps its input";
}

TEST(Pumps, AModalBoxOpenedInsideThePumpTakesAllInput) {
    // Opens a message box from within its own click handler, so the box's modal loop runs nested
    // inside PumpPendingMessages. The answer starts at 0, which is not IDNO, so the value checked
    // later can only come from the box.
    struct Asking : CWnd {
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
            if (m == WM_LBUTTONDOWN)
                answer = MessageBox("确实要取消当前操作么？", "提示信息", MB_ICONQUESTION | MB_YESNO);
            return CWnd::WindowProc(m, w, l);
        }
        int answer = 0;
    } allowed;
    struct Counting : CWnd {
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
            // Adds 1 for a left button press and 0 for other messages.
            clicks += m == WM_LBUTTONDOWN;
            return CWnd::WindowProc(m, w, l);
        }
        int clicks = 0;
    } other;
    ASSERT_TRUE(allowed.CreateEx(0, "W", "取消", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(200, 0, 300, 100),
                                 nullptr, 0));
    ASSERT_TRUE(
        other.CreateEx(0, "W", "其他", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    auto click = [](CWnd& w) {
        QPoint p(5, 5);
        QCoreApplication::postEvent(
            w.GetWidget(), new QMouseEvent(QEvent::MouseButtonPress, p, w.GetWidget()->mapToGlobal(p),
                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    };
    click(allowed);
    // Must exist before the pump runs, because the pump does not return until the box has been
    // answered. The label is that of the No button, hence IDNO.
    RealBoxAnswerer answer("否(&N)");
    PumpPendingMessages(allowed.m_hWnd);
    EXPECT_FALSE(answer.GaveUp()) << "the box opened from inside the pump took the click";
    EXPECT_EQ(allowed.answer, IDNO);
    // The second round checks that the pump's filter is back in force after the nested loop has
    // ended.
    click(other);
    PumpPendingMessages(allowed.m_hWnd);
    EXPECT_EQ(other.clicks, 0) << "once the box has gone the pump drops other windows' input again";
}

TEST(WindowScrollBars, OwnBarsTellTheWindowAndNarrowTheClientArea) {
    // Here the recording class is the scrolling window itself, so its list holds messages from its
    // own bar.
    Parent w;
    ASSERT_TRUE(w.CreateEx(0, "Grid", "表格", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CRect before;
    w.GetClientRect(&before);
    // Gives a highest position of 49 - 10 + 1 = 40. The client width is measured before and after
    // this call, and the difference must be exactly the width of one vertical bar.
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, 0, 49, 10, 0, 0};
    w.SetScrollInfo(SB_VERT, &si);
    CRect after;
    w.GetClientRect(&after);
    EXPECT_EQ(after.Width(), before.Width() - GetSystemMetrics(SM_CXVSCROLL));
    // SetScrollPos returns the previous position, 0, and not the one now in force.
    EXPECT_EQ(w.SetScrollPos(SB_VERT, 45), 0);
    EXPECT_EQ(w.GetScrollPos(SB_VERT), 40) << "kept where the page meets the end";
    EXPECT_EQ(w.GetScrollLimit(SB_VERT), 40);
    DialogDriver drive(&w);
    QWidget* bar = nullptr;
    // The window has no child controls, so its visible child widget is the scroll bar.
    for (QObject* o : w.GetWidget()->children())
        if (auto* q = qobject_cast<QWidget*>(o); q && q->isVisible())
            bar = q;
    ASSERT_NE(bar, nullptr);
    // Three pixels above the bottom edge falls on the down arrow, which reports SB_LINEDOWN; the
    // trough would report a page step.
    QPoint low(bar->width() / 2, bar->height() - 3);
    QMouseEvent press(QEvent::MouseButtonPress, low, bar->mapToGlobal(low), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, low, bar->mapToGlobal(low), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
    ASSERT_FALSE(w.scrolls.empty());
    EXPECT_EQ(w.scrolls.front().first, (UINT)SB_LINEDOWN);
    EXPECT_EQ(w.GetScrollPos(SB_VERT), 40) << "the window moves its thumb itself";
}

TEST(Edits, ThePalettesFollowTheParentsColourChoice) {
    struct Red : Parent {
        HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override {
            // The base class runs first to supply the brush and default colours. Setting the text
            // colour afterwards keeps the default from overwriting it.
            HBRUSH b = CWnd::OnCtlColor(dc, control, kind);
            if (kind == CTLCOLOR_EDIT)
                dc->SetTextColor(RGB(255, 0, 0));
            return b;
        }
    } parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "颜色", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 150, 22), &parent, 50));
    edit.SetWindowText("红");
    QImage shot;
    // Rendering has to come before the palette check, because a control asks its parent for
    // colours when it is drawn.
    edit.PrintToImage(shot);
    EXPECT_EQ(edit.GetWidget()->palette().color(QPalette::Text), QColor(255, 0, 0));
    char cls[32];
    EXPECT_GT(GetClassName(edit.m_hWnd, cls, sizeof cls), 0);
    EXPECT_EQ(CString(cls), CString("Edit"));
}

TEST(Statics, ClicksGoThroughUnlessTheStaticNotifies) {
    // Keeps the points of left clicks that reach the parent itself. The commands list inherited
    // from Parent covers the controls that notify.
    struct Clicked : Parent {
        void OnLButtonDown(UINT, CPoint p) override { downs.push_back(p); }
        std::vector<CPoint> downs;
    } parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "标签", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CStatic quiet, notifying;
    ASSERT_TRUE(quiet.Create("说明", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(10, 10, 60, 30), &parent, 60));
    ASSERT_TRUE(notifying.Create("链接", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 40, 60, 60), &parent, 61));
    DialogDriver drive(&parent);
    drive.ClickAt(60, 5, 5);
    // The static starts at (10, 10), so its point (5, 5) is (15, 15) in the parent.
    EXPECT_EQ(parent.downs, (std::vector<CPoint>{CPoint(15, 15)})) << "the parent gets the click at its own coordinates";
    drive.ClickAt(61, 5, 5);
    // Still 1: the static with SS_NOTIFY keeps the click and sends STN_CLICKED instead.
    EXPECT_EQ(parent.downs.size(), 1u);
    EXPECT_TRUE(parent.commands.size() == 1 && parent.commands[0] == std::make_pair(61u, (UINT)STN_CLICKED));

    // A group box drawn over a control leaves the mouse to the control.
    CEdit inside;
    CButton group;
    ASSERT_TRUE(inside.Create(WS_CHILD | WS_VISIBLE, CRect(100, 20, 180, 40), &parent, 62));
    ASSERT_TRUE(group.Create("分组", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(90, 5, 195, 60), &parent, 63));
    // The point lies inside both rectangles, the edit's (100 to 180 by 20 to 40) and the group
    // box's (90 to 195 by 5 to 60). It is converted because WindowFromPoint takes screen
    // coordinates.
    CPoint p(120, 30);
    parent.ClientToScreen(&p);
    EXPECT_EQ(CWnd::WindowFromPoint(p), &inside);
}

TEST(Cursors, TheParentChoosesTheCursorOverItsChildren) {
    struct Busy : Parent {
        // TRUE ends the search for a cursor, so the child does not put its own back. When not
        // busy, the base class leaves the choice to the child.
        BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message) override {
            if (!busy)
                return CWnd::OnSetCursor(wnd, hit, message);
            ::SetCursor(LoadCursor(nullptr, IDC_WAIT));
            return TRUE;
        }
        bool busy = true;
    } parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "忙", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 1));
    auto move = [&] {
        QPoint p(5, 5);
        QMouseEvent e(QEvent::MouseMove, p, edit.GetWidget()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit.GetWidget(), &e);
    };
    move();
    EXPECT_EQ(edit.GetWidget()->cursor().shape(), Qt::WaitCursor);
    parent.busy = false;
    // The cursor is chosen anew on mouse movement, so clearing the flag needs another move before
    // it shows.
    move();
    EXPECT_EQ(edit.GetWidget()->cursor().shape(), Qt::IBeamCursor) << "the edit's own cursor comes back";
}

TEST(Bars, SliderMovesItselfAndTellsItsParent) {
    Fixture f;
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(0, 0, 200, 30), &f.parent, 34));
    slider.SetRange(0, 10);
    slider.SetPos(4);
    EXPECT_EQ(slider.GetPos(), 4);
    EXPECT_TRUE(f.parent.scrolls.empty()) << "setting the position by program sends nothing";
    slider.SetFocus();
    DialogDriver drive(&f.parent);
    // Waits for the focus to arrive, since the arrow key is meant for the focused slider.
    ASSERT_TRUE(drive.RunUntil([&] { return CWnd::GetFocus() == &slider; }));
    drive.PressKey(VK_RIGHT, 34);
    EXPECT_EQ(slider.GetPos(), 5);
    ASSERT_FALSE(f.parent.scrolls.empty());
    // A track bar reports the right arrow as TB_LINEDOWN, the direction of growing values,
    // although the slider is horizontal.
    EXPECT_EQ(f.parent.scrolls.front().first, (UINT)TB_LINEDOWN);
}

TEST(Edits, InputMethodTextMeetsTheSameCharacterRules) {
    Fixture f;
    CEdit plain, digits;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &f.parent, 70));
    ASSERT_TRUE(digits.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER, CRect(0, 30, 100, 50), &f.parent, 71));
    for (CEdit* e : {&plain, &digits}) {
        e->SetFocus();
        QInputMethodEvent im;
        // Committed text arrives as one string without key presses, so the digit rule has to be
        // applied here too. The u8 prefix fixes the bytes as UTF-8 whatever the compiler's
        // execution character set, and the cast is needed where such literals are of type char8_t.
        im.setCommitString(QString::fromUtf8(reinterpret_cast<const char*>(u8"1中2")));
        QCoreApplication::sendEvent(e->GetWidget(), &im);
    }
    CString text;
    plain.GetWindowText(text);
    EXPECT_EQ(text, CString("1中2"));
    digits.GetWindowText(text);
    // Only the refused character is dropped; the digits on either side of it stay.
    EXPECT_EQ(text, CString("12")) << "ES_NUMBER refuses the Chinese character from the input method";
}

TEST(Buttons, CheckBoxLabelsAndGroupTitlesTakeTheParentsTextColour) {
    struct Navy : Parent {
        HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override {
            HBRUSH b = CWnd::OnCtlColor(dc, control, kind);
            // Check boxes and group boxes ask for their colours as CTLCOLOR_STATIC, not as
            // buttons, so a parent that colours its labels colours these too.
            if (kind == CTLCOLOR_STATIC)
                dc->SetTextColor(RGB(0, 0, 128));
            return b;
        }
    } parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "颜色", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CButton box, group;
    ASSERT_TRUE(box.Create("选项", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 80, 20), &parent, 80));
    ASSERT_TRUE(group.Create("分组", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 30, 150, 90), &parent, 81));
    QImage shot;
    // Printing the parent draws its children as well, which makes both controls ask for their
    // colours before the palettes are read.
    parent.PrintToImage(shot);
    EXPECT_EQ(box.GetWidget()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(group.GetWidget()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}
