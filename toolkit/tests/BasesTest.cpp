/*
 * Drives the frame window, tab, menu button, button and combo box classes through real windows and
 * checks what they draw, show and send. The frame's border is painted into an image and read back
 * pixel by pixel. The control tests build a dialog from a template, subclass its items by id and
 * then act either through the control's own methods or through the dialog's driver, which clicks
 * as a user would. Where messages matter, a recorder watching the dialog compares the WM_COMMAND
 * sequence with an expected list.
 */
#include "platform/Dc.h"
#include "platform/Menu.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <QtGui/QImage>
#include <gtest/gtest.h>

TEST(BaseFrameWnd, FrameBorderLinesRunOutermostFirst) {
    QImage image(20, 20, QImage::Format_RGB32);
    // White matches none of the five border colours, so a pixel the border leaves alone can be
    // told from a drawn one.
    image.fill(Qt::white);
    {
        // The inner scope destroys the dc, and with it its use of the image, before any pixel is
        // read.
        CDC dc;
        dc.AttachImage(&image);
        CBaseFrameWnd::DrawFrameBorder(&dc, RECT{0, 0, 20, 20});
    }
    // The index is the distance from the outer edge: lines[0] is the outermost line and lines[4]
    // the innermost.
    const COLORREF lines[5] = {RGB(31, 74, 101), RGB(96, 156, 231), RGB(88, 142, 229), RGB(84, 136, 227),
                               RGB(45, 77, 136)};
    // QRgb and COLORREF keep red and blue in opposite byte positions, so the channels are repacked
    // before comparing.
    auto at = [&](int x, int y) {
        QRgb c = image.pixel(x, y);
        return RGB(qRed(c), qGreen(c), qBlue(c));
    };
    // For i = 2 the samples are column 2 on the left, row 17 at the bottom and column 17 on the
    // right, and all must show lines[2].
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(i, 10), lines[i]) << "left edge";
        EXPECT_EQ(at(10, 19 - i), lines[i]) << "bottom edge";
        EXPECT_EQ(at(19 - i, 10), lines[i]) << "right edge";
        EXPECT_EQ(at(19 - i, 19 - i), lines[i]) << "bottom right corner";
        EXPECT_EQ(at(19 - i, 0), lines[i]) << "right edge up to the top";
    }
    EXPECT_EQ(at(10, 0), RGB(255, 255, 255)) << "no line along the top";
    // Column 4 in row 0 belongs to the innermost left line, so the side lines start at the very
    // top rather than being inset there as they are at the bottom.
    EXPECT_EQ(at(4, 0), lines[4]) << "the rectangle does not shrink at the top";
}

TEST(BaseFrameWnd, CaptionAndMinimumSize) {
    auto* frame = new CBaseFrameWnd; // a frame deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "选号", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    EXPECT_STREQ(frame->GetCaption(), "选号");
    // The new caption must arrive both in GetCaption and in the window text, which are read
    // separately below.
    frame->SetCaption("选号 V1.0");
    EXPECT_STREQ(frame->GetCaption(), "选号 V1.0");
    CString text;
    frame->GetWindowText(text);
    EXPECT_STREQ(text, "选号 V1.0");
    // The structure starts zeroed, so the 640 and 480 can only come from the frame's answer to the
    // message.
    MINMAXINFO info{};
    frame->SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 640);
    EXPECT_EQ(info.ptMinTrackSize.y, 480);
    // The frame object goes with its window here, so the pointer must not be used or deleted
    // afterwards.
    frame->DestroyWindow();
}

TEST(BaseTabCtrl, PagesFollowTheCurrentTab) {
    enum { kTab = 601, kPage1 = 602, kPage2 = 603, kExtra = 604 };
    // The pages are siblings of the tab control in the dialog, not its children, so the tab
    // control has to show, hide and place them itself.
    TestDialog t({{kTab, "SysTabControl32", "", 5, 5, 200, 120},
                  {kPage1, "Static", "一", 10, 30, 50, 12},
                  {kPage2, "Static", "二", 10, 30, 50, 12},
                  {kExtra, "Button", "附加", 10, 60, 50, 14}});
    CBaseTabCtrl tab;
    ASSERT_TRUE(tab.SubclassDlgItem(kTab, &t.dialog));
    // Set before the tabs are added, because the title check below expects two blanks on either
    // side of the text.
    tab.SetCaptionMargin(2);
    CWnd* page1 = t.dialog.GetDlgItem(kPage1);
    CWnd* page2 = t.dialog.GetDlgItem(kPage2);
    CWnd* extra = t.dialog.GetDlgItem(kExtra);
    tab.AddTab(0, "号码", page1);
    tab.AddTab(1, "条件", page2);
    // Tab 1 now has two controls, its page and the extra button, which must show and hide
    // together.
    tab.AttachPage(1, extra);
    EXPECT_TRUE(page1->IsWindowVisible()) << "the page of the current tab shows";
    EXPECT_FALSE(page2->IsWindowVisible());
    EXPECT_FALSE(extra->IsWindowVisible());
    CRect tabRect, pageRect;
    tab.GetWindowRect(&tabRect);
    page1->GetWindowRect(&pageRect);
    // Both rectangles are in screen coordinates, so the differences give the page's offset inside
    // the tab control: 4 to the right and 24 down, below the row of tabs.
    EXPECT_EQ(pageRect.left, tabRect.left + 4);
    EXPECT_EQ(pageRect.top, tabRect.top + 24);
    // TCIF_TEXT asks for the title only, and the control copies it into the caller's buffer, whose
    // size must be given in cchTextMax.
    TCITEM item{TCIF_TEXT, 0, 0, nullptr, 0, 0, 0};
    char text[32] = {};
    item.pszText = text;
    item.cchTextMax = sizeof text;
    tab.GetItem(1, &item);
    EXPECT_STREQ(text, "  条件  ") << "titles sit between two margins";

    tab.SetCurSel(1);
    EXPECT_FALSE(page1->IsWindowVisible());
    EXPECT_TRUE(page2->IsWindowVisible());
    EXPECT_TRUE(extra->IsWindowVisible()) << "an attached control follows its tab";
    // The item rectangle is relative to the tab control, as are the coordinates ClickAt takes, so
    // its centre hits the first tab.
    CRect first;
    tab.GetItemRect(0, &first);
    t.driver.ClickAt(kTab, first.CenterPoint().x, first.CenterPoint().y);
    EXPECT_EQ(tab.GetCurSel(), 0);
    EXPECT_TRUE(page1->IsWindowVisible()) << "a user's tab change shows the tab's page by itself";
    EXPECT_FALSE(page2->IsWindowVisible());
    EXPECT_FALSE(extra->IsWindowVisible());
    // Inserting at 0 shifts the other tabs up by one, so the tab with two controls goes from index
    // 1 to 2 and must bring both along.
    tab.AddTab(0, "新", nullptr);
    EXPECT_EQ(tab.GetPages(2).size(), 2u) << "page records move with their tabs";
    tab.SetCaptionMargin(0);
    EXPECT_STREQ(tab.GetCaptionMargin(), "");
}

TEST(BaseMenuButton, DefaultCommandArrowAndPlainClick) {
    enum { kButton = 701, kCmdA = 801, kCmdB = 802 };
    UnhandledCommandsAllowed recordedOnly; // the dialog only records what reaches it
    TestDialog t({{kButton, "Button", "重置", 10, 10, 60, 16}});
    CBaseMenuButton button;
    ASSERT_TRUE(button.SubclassDlgItem(kButton, &t.dialog));
    MessageRecorder recorder;
    recorder.Watch(t.dialog.GetSafeHwnd());
    // Without this filter every other message the dialog receives during a click would have to be
    // in the expected lists.
    recorder.Only({WM_COMMAND});
    const HWND parent = t.dialog.GetSafeHwnd();
    CRect r;
    button.GetClientRect(&r);

    t.driver.ClickAt(kButton, 5, 5);
    EXPECT_EQ(recorder.Compare({{parent, WM_COMMAND, MAKEWPARAM(kButton, BN_CLICKED)}}), "")
        << "no items: a plain button";

    button.GetMenu().AppendMenu(MF_STRING, kCmdA, "重置输入区");
    button.GetMenu().AppendMenu(MF_STRING, kCmdB, "重置条件设置");
    button.SetDefaultCommand(kCmdA);
    // Drops the record of the plain click, so that the next comparison covers one click only.
    recorder.Clear();
    t.driver.ClickAt(kButton, 5, 5);
    // The button's own click reaches the parent first and is taken by the button.
    EXPECT_EQ(recorder.Compare({{parent, WM_COMMAND, MAKEWPARAM(kButton, BN_CLICKED)},
                                {parent, WM_COMMAND, MAKEWPARAM(kCmdA, 0)}}),
              "")
        << "the face sends the default command";

    UINT tracked = 0;
    // The hook stands in for the menu's modal loop: it notes how many items the menu holds and
    // answers kCmdB as if the user had picked it.
    MenuTrackHook previous = SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) -> UINT {
        tracked = UINT(menu->GetMenuItemCount());
        return kCmdB;
    });
    recorder.Clear();
    // Four pixels in from the right edge lies in the arrow part, while x = 5 in the clicks above
    // lies on the face.
    t.driver.ClickAt(kButton, r.right - 4, 5);
    // The hook captures a local by reference, so the earlier one must be back in place before the
    // test ends.
    SetMenuTrackHook(previous);
    EXPECT_EQ(tracked, 2u) << "the arrow part opens the menu";
    // The chosen command may arrive after the click has returned, so the loop runs until both
    // records are there or the time is up.
    t.driver.RunUntil([&] { return recorder.Records().size() >= 2; }, 2000);
    EXPECT_EQ(recorder.Compare({{parent, WM_COMMAND, MAKEWPARAM(kButton, BN_CLICKED)},
                                {parent, WM_COMMAND, MAKEWPARAM(kCmdB, 0)}}),
              "");
    // Picking kCmdB from the menu does not make it the default; the face still stands for kCmdA.
    EXPECT_EQ(button.GetMenu().GetDefaultItem(0), UINT(kCmdA));
}

TEST(BaseButton, ToolTipAndPicture) {
    enum { kButton = 951 };
    TestDialog t({{kButton, "Button", "转条件", 10, 10, 50, 16}});
    CBaseButton button;
    ASSERT_TRUE(button.SubclassDlgItem(kButton, &t.dialog));
    button.SetToolTip("提取结果转条件", 0x101);
    CString tip;
    button.GetToolTipCtrl().GetText(tip, &button);
    EXPECT_STREQ(tip, "提取结果转条件");
    EXPECT_TRUE(button.GetToolTipCtrl().IsActive());
    // A second call replaces the text of the existing tip, as the lookup for the same button must
    // now give the new one.
    button.SetToolTip("新提示", 0x101);
    button.GetToolTipCtrl().GetText(tip, &button);
    EXPECT_STREQ(tip, "新提示");

    EXPECT_TRUE(button.SetImageFile(skin::SkinFolder() + "EditFlt.bmp", RGB(255, 0, 255)));
    EXPECT_NE(button.GetBitmap(), nullptr) << "the picture is the button's image";
    // A failed load also drops the picture loaded before it, so a caller cannot count on keeping
    // the old image.
    EXPECT_FALSE(button.SetImageFile(skin::SkinFolder() + "Missing.bmp", RGB(255, 0, 255)));
    EXPECT_EQ(button.GetBitmap(), nullptr) << "a missing file leaves the plain face";
}

TEST(BaseComboBox, SetCurSelAnswersTheListResult) {
    enum { kCombo = 901 };
    // The list is not sorted, so the strings keep the order in which they are added and index 1 is
    // the second one.
    TestDialog t({{kCombo, "ComboBox", "", 10, 10, 80, 60, CBS_DROPDOWNLIST | WS_VSCROLL}});
    CBaseComboBox combo;
    ASSERT_TRUE(combo.SubclassDlgItem(kCombo, &t.dialog));
    combo.AddString("福彩3D");
    combo.AddString("排列三");
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    // Only indexes 0 and 1 exist, so 5 must give CB_ERR instead of being reported as selected.
    EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
}
