// The skew search window of the picking frame with real input in the whole suite: the check marks
// of its condition page as drawn, and the number pad of its indicator range dialog.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/HostPad.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "platform/Frame.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/SuiteDesktop.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/BaseListCtrl.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using wholesuite::Suite;
using wholesuite::T;
using wholesuite::TextOf;
using wholesuite::WindowRect;

namespace {
// The skew search window and its condition page.
constexpr int kIndicatorOn = 1110, kIndicatorSettings = 1108;
constexpr int kKinds = 1055, kInvert = 1111;
constexpr int kHorzBar = CBaseListCtrl::kHorzBarId, kVertBar = CBaseListCtrl::kVertBarId;
// 指标筛选设置: the 出现次数 row's check box and its 选 button.
constexpr int kCountRow = 1020, kCountChoose = 1043;
// The range dialog.
constexpr int kLower = 1044, kUpper = 1052, kAdd = 1053, kModify = 1054, kDelete = 1016, kClear = 1017,
              kRanges = 1055;
constexpr int kFirstPadKey = 4077;

bool Shows(CWnd* w) {
    return w && w->IsWindowVisible() && w->GetWidget() && w->GetWidget()->isVisible();
}

// The number pad while it shows: the top window with the pad's first key.
CWnd* ShownPad() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (CWnd* wnd = w->isVisible() ? CWnd::FromWidget(w) : nullptr;
            wnd && Shows(wnd->GetDlgItem(kFirstPadKey)))
            return wnd;
    return nullptr;
}

// Runs body with 数据分析 → 偏态搜索 of the picking frame open (福彩3D, no draws needed).
void WithSkewSearch(const std::function<void(Suite&, CWnd*)>& body) {
    wholesuite::Run([&](Suite& s) {
        ASSERT_TRUE(s.UseLottery(T("福彩3D")));
        CWnd* frame = s.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
        ASSERT_NE(frame, nullptr) << "the picking frame opens";
        frame->MoveWindow(0, 0, 1280, 1000);
        s.Settle();
        CWnd* page = s.OpenFunction(frame, {T("数据分析"), T("偏态搜索")});
        ASSERT_NE(page, nullptr) << "偏态搜索 opens";
        body(s, page);
    });
}

// The check boxes of the list's cells with text that show whole on the screen (not under a bar).
struct Box {
    int row, column;
    CRect at;
};
std::vector<Box> ShownBoxes(CBaseListCtrl* list) {
    CRect client;
    list->GetClientRect(&client);
    list->ClientToScreen(&client);
    for (int bar : {kHorzBar, kVertBar})
        if (CWnd* b = list->GetDlgItem(bar); Shows(b))
            (bar == kHorzBar ? client.bottom : client.right) =
                bar == kHorzBar ? WindowRect(b).top : WindowRect(b).left;
    std::vector<Box> boxes;
    for (int row = 0; row < list->GetItemCount(); ++row)
        for (int column = 1; column <= 5; ++column) {
            CRect cell;
            if (list->GetItemText(row, column).IsEmpty() ||
                !list->GetSubItemRect(row, column, LVIR_BOUNDS, cell))
                continue;
            list->ClientToScreen(&cell);
            // Where the list draws a cell's box: 3 pixels in, 13 pixels square, centred.
            const CRect box(CPoint(cell.left + 3, cell.top + (cell.Height() - 13) / 2), CSize(13, 13));
            if (box.top > cell.top && box.bottom <= client.bottom && box.right <= client.right &&
                cell.top >= client.top)
                boxes.push_back({row, column, box});
        }
    return boxes;
}

// What the screen shows of each box.
std::vector<QImage> Drawn(const std::vector<Box>& boxes) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    std::vector<QImage> out;
    for (const Box& b : boxes)
        out.push_back(screen.copy(b.at.left, b.at.top, b.at.Width(), b.at.Height()));
    return out;
}

std::string Cells(CBaseListCtrl* list, BOOL checked) {
    std::string out;
    for (int row = 0; row < list->GetItemCount(); ++row)
        for (int column = 1; column <= 5; ++column)
            if (!list->GetItemText(row, column).IsEmpty() && list->GetCheck(row, column) != checked)
                out += Utf8(list->GetItemText(row, column)) + " ";
    return out;
}
} // namespace

// 全清, then 反选, on the condition page as it opens (every entry checked): what the screen shows
// of every box follows the entries' state.
TEST(SkewSearchDesktop, ClearAllLeavesNoCheckMarkDrawn) {
    WithSkewSearch([](Suite& s, CWnd* page) {
        CWnd* none = FindBelow(page, [](CWnd* c) { return Shows(c) && TextOf(c) == T("全清"); });
        ASSERT_NE(none, nullptr);
        CWnd* conditions = none->GetParent();
        auto* kinds = static_cast<CBaseListCtrl*>(conditions->GetDlgItem(kKinds));
        ASSERT_NE(kinds, nullptr);
        ASSERT_EQ(Cells(kinds, TRUE), "") << "every entry is checked as the window opens";
        const std::vector<Box> boxes = ShownBoxes(kinds);
        ASSERT_GE(boxes.size(), 10u) << "the first rows of entries show";
        const std::vector<QImage> checked = Drawn(boxes);
        SaveScreen("skew_search_kinds_checked.png");

        s.Click(none);
        s.Idle(page);
        EXPECT_EQ(Cells(kinds, FALSE), "") << "全清 unchecks every entry; still checked:";
        std::vector<QImage> cleared;
        // Every box drawn as the first is, none as it was drawn checked.
        const auto noMarkLeft = [&] {
            cleared = Drawn(boxes);
            for (size_t i = 0; i < boxes.size(); ++i)
                if (cleared[i] == checked[i] || cleared[i] != cleared[0])
                    return false;
            return true;
        };
        const bool gone = RunEventLoopUntil(noMarkLeft, 5000);
        SaveScreen("skew_search_kinds_cleared.png");
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_TRUE(cleared[i] != checked[i])
                << "after 全清 the check mark of " << Utf8(kinds->GetItemText(boxes[i].row, boxes[i].column))
                << " still shows";
        EXPECT_TRUE(gone) << "every box is drawn empty alike";

        s.Click(conditions->GetDlgItem(kInvert));
        s.Idle(page);
        EXPECT_EQ(Cells(kinds, TRUE), "") << "反选 checks every entry again; unchecked:";
        EXPECT_TRUE(RunEventLoopUntil([&] { return Drawn(boxes) == checked; }, 5000))
            << "反选 draws every mark again";
        SaveScreen("skew_search_kinds_inverted.png");
    });
}

namespace {
// A click into the edit, then the pointer moving on it asks for the pad: the pad once it shows.
CWnd* OpenPadOn(Suite& s, CWnd* edit) {
    s.Click(edit);
    s.Settle();
    const CPoint on = WindowRect(edit).CenterPoint();
    s.Desktop().MoveMouse(on.x + 4, on.y);
    CWnd* pad = nullptr;
    if (!RunEventLoopUntil([&] { return (pad = ShownPad()) != nullptr; }, 5000))
        return nullptr;
    s.Settle();
    return pad;
}

// Runs body inside 指标筛选 → 设置 → 出现次数 → 选's range dialog (出现次数设置).
void WithRangeDialog(const std::function<void(Suite&, CDialog*)>& body) {
    WithSkewSearch([&](Suite& s, CWnd* page) {
        s.Click(page->GetDlgItem(kIndicatorOn));
        s.Idle(page);
        ASSERT_TRUE(page->GetDlgItem(kIndicatorSettings)->IsWindowEnabled()) << "指标筛选 enables its 设置";
        bool ranDialog = false;
        DialogDriver::OnNextModal([&](CDialog* filter) {
            ASSERT_TRUE(RunEventLoopUntil([&] { return Exposed(filter); }, 5000));
            s.Settle();
            s.Click(filter->GetDlgItem(kCountRow));
            ASSERT_TRUE(
                RunEventLoopUntil([&] { return filter->GetDlgItem(kCountChoose)->IsWindowEnabled(); }, 5000))
                << "the row's check box enables its 选";
            DialogDriver::OnNextModal([&](CDialog* range) {
                ranDialog = true;
                ASSERT_TRUE(RunEventLoopUntil([&] { return Exposed(range); }, 5000));
                s.Settle();
                body(s, range);
                if (::IsWindow(range->GetSafeHwnd()) && range->GetModalResult() == -1)
                    wholesuite::Cancel(range);
            });
            s.Click(filter->GetDlgItem(kCountChoose));
            EXPECT_TRUE(RunEventLoopUntil([&] { return ranDialog; }, 20000)) << "选 opens the range dialog";
            wholesuite::Cancel(filter);
        });
        s.Click(page->GetDlgItem(kIndicatorSettings));
        EXPECT_TRUE(RunEventLoopUntil([&] { return ranDialog; }, 30000)) << "设置 opens 指标筛选设置";
        s.Settle();
    });
}
} // namespace

// 出现次数设置 with the pad open on the upper bound's edit: a click on the caption's close box
// closes the dialog and types nothing.
TEST(SkewSearchDesktop, TheCloseBoxTakesAClickWhileTheRangePadIsOpen) {
    WithRangeDialog([](Suite& s, CDialog* range) {
        CWnd* upper = range->GetDlgItem(kUpper);
        const std::string before = TextOf(upper);
        ASSERT_NE(OpenPadOn(s, upper), nullptr) << "the pad opens for the upper bound";
        SaveScreen("skew_search_range_upper_pad.png");
        const std::vector<CRect> caption = CSkinCaption::ShownButtons(range);
        ASSERT_EQ(caption.size(), 1u) << "the dialog's caption shows its close box";
        const CPoint close = caption[0].CenterPoint();
        s.Desktop().Click(close.x, close.y);
        EXPECT_TRUE(RunEventLoopUntil([&] { return range->GetModalResult() == IDCANCEL; }, 5000))
            << "the close box closes the dialog";
        EXPECT_EQ(TextOf(upper), before) << "nothing was typed";
    });
}

// 指标筛选 → 设置 → 出现次数 → 选: the pad the lower bound's edit opens leaves the dialog's buttons
// free; a click on 添加 then adds the bound typed, with the keys and with the pad.
TEST(SkewSearchDesktop, TheRangePadLeavesAddFreeAndItsBoundIsAdded) {
    WithRangeDialog([](Suite& s, CDialog* range) {
        CWnd* lower = range->GetDlgItem(kLower);
        CWnd* pad = OpenPadOn(s, lower);
        ASSERT_NE(pad, nullptr) << "the pad opens for the lower bound";
        s.Chord({"3"});
        s.Click(pad->GetDlgItem(kFirstPadKey + 5));
        ASSERT_TRUE(RunEventLoopUntil([&] { return TextOf(lower) == "35"; }, 5000))
            << "a key typed, then the pad's 5: \"" << TextOf(lower) << "\"";
        s.Settle();
        SaveScreen("skew_search_range_pad.png");
        for (int button : {kAdd, kModify, kDelete, kClear, IDOK, IDCANCEL}) {
            CWnd* b = range->GetDlgItem(button);
            const CRect padAt = WindowRect(pad), buttonAt = WindowRect(b);
            EXPECT_FALSE(CRect().IntersectRect(&padAt, &buttonAt)) << "the pad covers " << TextOf(b);
        }

        s.Click(range->GetDlgItem(kAdd));
        auto* ranges = static_cast<CListCtrl*>(range->GetDlgItem(kRanges));
        EXPECT_TRUE(RunEventLoopUntil([&] { return ranges->GetItemCount() == 1; }, 5000))
            << "添加 adds the range";
        EXPECT_TRUE(RunEventLoopUntil([] { return ShownPad() == nullptr; }, 5000))
            << "the pad closes once the pointer has left it and the edit";
        s.Settle();
        SaveScreen("skew_search_range_added.png");
        EXPECT_EQ(Utf8(ranges->GetItemText(0, 2)), T("35≤N")) << "the bound typed";
        EXPECT_EQ(TextOf(lower), "35") << "the closed pad leaves what was typed";
    });
}

// 出现次数设置: wherever its edits open the pad, the pad covers none of its clickables.
TEST(SkewSearchDesktop, TheRangeDialogKeepsThePadOffItsClickables) {
    WithRangeDialog([](Suite& s, CDialog* range) {
        padsweep::Findings found;
        padsweep::CheckDialog(range, wholesuite::HostPad(s), T("出现次数设置"), &found);
        EXPECT_GE(found.pads, 2) << "both bounds open the pad";
        EXPECT_EQ(found.faults, "");
    });
}
