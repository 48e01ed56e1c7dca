#include <gtest/gtest.h>
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/TextFit.h"
#include "platform/tests/TestSupport.h"

namespace {
// Captions whose template widths are too small for the CJK font, beside neighbours that must stay
// uncovered.
const DialogTemplate kCramped = {
    7001, "", 0, 0, 200, 90, WS_POPUP | DS_SETFONT, 0, "宋体", 9,
    {
        {1, "Static", "右侧固定列数", 5, 5, 30, 8, SS_LEFT},           // room up to the edit at 90
        {2, "Edit", "", 90, 4, 40, 12, ES_AUTOHSCROLL},
        {3, "Button", "组间容错", 5, 20, 30, 10, BS_AUTOCHECKBOX},     // edit right behind it
        {4, "Edit", "", 36, 20, 40, 12, ES_AUTOHSCROLL},
        {5, "Static", "缩水结果：374299注", 100, 40, 40, 8, SS_RIGHT}, // anchored right: kept
        {6, "Button", "删除所有号码组", 160, 40, 20, 14, BS_PUSHBUTTON},     // up to the dialog's edge
        {7, "Static", "第一行文字很长很长很长很长很长很长很长，第二行", 5, 45, 40, 30, SS_LEFT}, // wraps by design
        {8, "Button", "保留", 100, 60, 40, 10, BS_AUTORADIOBUTTON},    // fits already
    }};

CRect RectOf(CWnd* dlg, int id) {
    CRect r;
    dlg->GetDlgItem(id)->GetWindowRect(&r);
    dlg->ScreenToClient(&r);
    return r;
}
} // namespace

TEST(TextFit, DialogControlsWidenToTheirTextUpToTheirNeighbour) {
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kCramped));
    struct Row {
        const char* name;
        int id;
        bool fits;      // the text has room once created
        int rightLimit; // the control never passes this pixel (a neighbour or the edge)
    } rows[] = {
        {"static with room", 1, true, DialogUnitsToPixels(90)},
        {"check box blocked by its edit", 3, false, DialogUnitsToPixels(36)},
        {"push button to the dialog's edge", 6, false, DialogUnitsToPixels(200)},
        {"radio that fits", 8, true, DialogUnitsToPixels(140) + 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CWnd* c = dlg.GetDlgItem(row.id);
        const CRect r = RectOf(&dlg, row.id);
        EXPECT_EQ(TextFitWidth(c) <= r.Width(), row.fits)
            << "need " << TextFitWidth(c) << ", has " << r.Width() << " at " << r.left;
        EXPECT_LE(r.right, row.rightLimit) << "a widened control never covers its neighbour";
    }
    EXPECT_GT(RectOf(&dlg, 6).Width(), DialogUnitsToPixels(20)) << "the button took the room it had";
    EXPECT_EQ(RectOf(&dlg, 5).Width(), DialogRectToPixels(100, 40, 40, 8).Width()) << "a right-aligned text keeps its box";
    EXPECT_EQ(RectOf(&dlg, 7).Width(), DialogRectToPixels(5, 45, 40, 30).Width()) << "a wrapping text keeps its box";
    EXPECT_GT(TextFitHeight(dlg.GetDlgItem(7)), RectOf(&dlg, 7).Height()) << "and says it is too short";
    EXPECT_EQ(TextFitWidth(dlg.GetDlgItem(2)), 0) << "an edit has no caption to fit";
    dlg.DestroyWindow();
}
