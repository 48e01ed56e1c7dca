/*
 * Checks the edit, radio button and check box classes by subclassing items of a test dialog and
 * feeding them keys, clicks and messages. Results are read back from two sides: the control's own
 * state or text, and the messages its parent dialog receives, caught by a recorder limited to the
 * one message of interest. Painting is checked separately by counting paints while nothing
 * happens.
 */
#include "interfaces/Messages.h"
#include "platform/Input.h"
#include "testing/IdleWatch.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <gtest/gtest.h>

namespace {
// The radio ids must stay consecutive, because the group test reaches the buttons as kR1 + i.
enum { kEdit = 101, kOther = 102, kR1 = 201, kR2 = 202, kR3 = 203, kR4 = 204, kCheck = 301, kPush = 302 };
}

TEST(BaseEdit, AllowedCharactersAreUpperCasedOrDropped) {
    struct Row {
        const char* name;
        const char* allowed; // null: no set
        const char* typed;
        const char* expected;
    } rows[] = {
        {"lower case is upper-cased", "A23456789TJQK", "a2t", "A2T"},
        {"characters outside the set are dropped", "A23456789TJQK", "x1Q?", "Q"},
        {"double-byte characters are not in an ASCII set", "0123456789", "1中2", "12"},
        {"a null set accepts everything", nullptr, "x中?", "x中?"},
        {"an empty set accepts everything", "", "ab", "ab"},
    };
    // Each row gets its own dialog and edit, so neither text nor allowed set carries over from the
    // row before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog t({{kEdit, "Edit", "", 10, 10, 100, 14, WS_TABSTOP | ES_AUTOHSCROLL}});
        CBaseEdit edit;
        ASSERT_TRUE(edit.SubclassDlgItem(kEdit, &t.dialog));
        // Null and empty both switch the filter off, and upper-casing with it: "ab" stays "ab".
        // With a set, "x1Q?" loses x, 1 and ? because none of them is listed, and only "Q" is
        // left.
        edit.SetAllowedChars(row.allowed);
        // The edit needs the focus before keys are sent to it.
        edit.SetFocus();
        t.driver.Type(row.typed, kEdit);
        EXPECT_STREQ(t.driver.Text(kEdit), row.expected);
    }
}

TEST(BaseEdit, ControlCombinationsPassTheFilter) {
    TestDialog t({{kEdit, "Edit", "", 10, 10, 100, 14, WS_TABSTOP | ES_AUTOHSCROLL}});
    CBaseEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kEdit, &t.dialog));
    // Neither backspace nor the letter A is in this set, so both keys have to get past the filter
    // for the edit to act on them.
    edit.SetAllowedChars("0123456789");
    edit.SetWindowText("12");
    edit.SetFocus();
    // Puts the caret behind the 2, so that the backspace has a character to its left to delete.
    t.driver.PressKey(VK_END, kEdit);
    t.driver.PressKey(VK_BACK, kEdit);
    EXPECT_STREQ(t.driver.Text(kEdit), "1") << "backspace reached the edit";
    t.driver.PressKey('A', kEdit, false, true); // select all
    t.driver.PressKey(VK_BACK, kEdit);
    EXPECT_STREQ(t.driver.Text(kEdit), "") << "Ctrl+A reached the edit";
}

TEST(BaseEdit, InputHelperOnlyWhileFocusedAndHovered) {
    TestDialog t({{kEdit, "Edit", "", 10, 10, 100, 14, WS_TABSTOP},
                  {kOther, "Edit", "", 10, 30, 100, 14, WS_TABSTOP}});
    CBaseEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kEdit, &t.dialog));
    MessageRecorder recorder;
    recorder.Watch(t.dialog.GetSafeHwnd());
    recorder.Only({WM_INPUTHELPER});

    // The same mouse move is sent twice in this test, first with the focus elsewhere and then with
    // it on the edit, so the focus alone accounts for the different outcome.
    t.dialog.GetDlgItem(kOther)->SetFocus();
    // A focus change may take effect only once messages have run, so the test waits for it before
    // sending the move.
    ASSERT_TRUE(t.driver.RunUntil([&] { return CWnd::GetFocus() == t.dialog.GetDlgItem(kOther); }, 2000));
    edit.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(recorder.Compare({}), "") << "no notice while another control has the focus";

    edit.SetFocus();
    ASSERT_TRUE(t.driver.RunUntil([&] { return CWnd::GetFocus() == &edit; }, 2000));
    edit.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // Exactly one notice is expected, and it carries the id of the edit in wParam so that the
    // parent knows which control is meant.
    EXPECT_EQ(recorder.Compare({{t.dialog.GetSafeHwnd(), WM_INPUTHELPER, kEdit}}), "");
}

TEST(BaseEdit, EnableWindowFollowsWithTheFrameColour) {
    TestDialog t({{kEdit, "Edit", "", 10, 10, 100, 14, WS_TABSTOP}});
    CBaseEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kEdit, &t.dialog));
    edit.EnableWindow(FALSE);
    EXPECT_FALSE(edit.IsWindowEnabled());
    // The colour depends on the enabled flag passed in and can be asked of the class itself, so
    // both cases are checked without painting.
    EXPECT_EQ(CBaseEdit::FrameColour(FALSE), RGB(201, 199, 186));
    EXPECT_EQ(CBaseEdit::FrameColour(TRUE), RGB(127, 157, 185));
}

TEST(BaseEdit, AnIdleEditPaintsNothing) {
    TestDialog t({{kEdit, "Edit", "1234", 10, 10, 100, 14, WS_TABSTOP}});
    CBaseEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kEdit, &t.dialog));
    // The first watch lets the paints caused by showing and subclassing run out; the second starts
    // its own count, so only idle time is measured.
    IdleWatch settle(t.dialog.GetWidget());
    settle.Run(100);
    IdleWatch idle(t.dialog.GetWidget());
    idle.Run(500);
    // A blinking caret paints the edit (and the dialog beneath) twice a second.
    EXPECT_LE(idle.Paints(), 6) << "the end of a paint asks for no other: " << idle.Report();
}

TEST(BaseRadioButton, SettingOneClearsOnlyItsGroup) {
    // WS_GROUP starts a new group, so kR1 to kR3 belong together and kR4 stands alone.
    TestDialog t({
        {kR1, "Button", "一", 10, 10, 60, 12, BS_RADIOBUTTON | WS_GROUP},
        {kR2, "Button", "二", 10, 24, 60, 12, BS_RADIOBUTTON},
        {kR3, "Button", "三", 10, 38, 60, 12, BS_RADIOBUTTON},
        {kR4, "Button", "四", 10, 52, 60, 12, BS_RADIOBUTTON | WS_GROUP},
    });
    CBaseRadioButton radios[4];
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(radios[i].SubclassDlgItem(kR1 + i, &t.dialog));
    // One button in each group is checked before the recorder starts, giving the click something
    // to clear in the first group and something to leave alone in the second.
    radios[0].SetCheck(1);
    radios[3].SetCheck(1);
    MessageRecorder recorder;
    recorder.Watch(t.dialog.GetSafeHwnd());
    recorder.Only({WM_COMMAND});

    t.driver.Click(kR2);
    EXPECT_EQ(radios[0].GetCheck(), 0) << "the group's other button is cleared";
    EXPECT_EQ(radios[1].GetCheck(), 1);
    EXPECT_EQ(radios[3].GetCheck(), 1) << "another group keeps its state";
    // The click notifies once, for the clicked button; clearing its neighbour sends the parent no
    // command.
    EXPECT_EQ(recorder.Compare({{t.dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kR2, BN_CLICKED)}}), "");

    // BM_SETCHECK stores the state as given; BM_GETCHECK answers it.
    radios[2].SendMessage(BM_SETCHECK, 2, 0);
    EXPECT_EQ(radios[2].SendMessage(BM_GETCHECK, 0, 0), 2);
    // Setting the third button by message clears the second just as a click would, even with a
    // value of 2.
    EXPECT_EQ(radios[1].GetCheck(), 0);
    // Zero touches only the button it is sent to, so the group may end up with nothing checked.
    radios[2].SendMessage(BM_SETCHECK, 0, 0);
    EXPECT_EQ(radios[2].GetCheck(), 0);
    EXPECT_EQ(radios[1].GetCheck(), 0) << "clearing one sets no other";
}

TEST(BaseCheckBox, KeepsItsStateAndToggles) {
    // The two boxes differ in BS_PUSHLIKE, which decides whether SetBitmap accepts a picture.
    TestDialog t({
        {kCheck, "Button", "容错", 10, 10, 60, 12, BS_CHECKBOX | WS_TABSTOP},
        {kPush, "Button", "", 10, 30, 20, 20, BS_CHECKBOX | BS_PUSHLIKE},
    });
    CBaseCheckBox box, push;
    ASSERT_TRUE(box.SubclassDlgItem(kCheck, &t.dialog));
    ASSERT_TRUE(push.SubclassDlgItem(kPush, &t.dialog));
    MessageRecorder recorder;
    recorder.Watch(t.dialog.GetSafeHwnd());
    recorder.Only({WM_COMMAND});

    box.SetCheck(2, FALSE);
    EXPECT_EQ(box.GetCheck(), 2) << "the state is stored unchanged";
    EXPECT_EQ(box.SendMessage(BM_GETCHECK), 2);
    t.driver.ClickAt(kCheck, 5, 5);
    // A click turns any non-zero state into 0 and 0 into 1, so the sequence here is 2, 0, 1 and a
    // click does not bring the 2 back.
    EXPECT_EQ(box.GetCheck(), 0) << "a click on a ticked box clears it";
    t.driver.ClickAt(kCheck, 5, 5);
    EXPECT_EQ(box.GetCheck(), 1);
    // Only the two clicks are listed although the recorder was already watching during SetCheck,
    // so setting the state from code does not notify the parent.
    EXPECT_EQ(recorder.Compare({{t.dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kCheck, BN_CLICKED)},
                                {t.dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kCheck, BN_CLICKED)}}),
              "");

    CBitmap picture;
    picture.CreateBitmap(40, 20, 1, 32, nullptr);
    EXPECT_FALSE(box.SetBitmap(&picture)) << "only push-like boxes take a picture";
    EXPECT_TRUE(push.SetBitmap(&picture));
}
