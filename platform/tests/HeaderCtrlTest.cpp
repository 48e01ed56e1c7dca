/*
 * Exercises header controls in two settings: a strip created directly under a parent window, and
 * the header that a report list owns. In the first, the parent records the notifications and draw
 * requests it receives, so the test can tell program-made changes from user drags. In the second,
 * a subclass takes over the list's header window and its painting is checked in the list's image.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QWidget>
#include "platform/Dc.h"
#include "platform/HeaderCtrl.h"
#include "platform/ListCtrl.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"

namespace {
// A parent that draws owner-drawn header items and may refuse width drags.
class StripParent : public CWnd {
public:
    void OnDrawItem(int, LPDRAWITEMSTRUCT dis) override {
        if (dis->CtlType != ODT_HEADER)
            return;
        // Fills exactly the item's rectangle, so a pixel inside a cell shows whether this handler
        // ran.
        CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, RGB(255, 0, 0));
        drawn.push_back((int)dis->itemID);
    }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* nm = (NMHEADER*)lParam;
        // Every notification is recorded before any answer is chosen, so an empty list means that
        // none came. A TRUE result for HDN_BEGINTRACK refuses the width drag.
        codes.push_back(nm->hdr.code);
        *result = nm->hdr.code == HDN_BEGINTRACK ? TRUE : 0;
        return TRUE;
    }
    std::vector<int> drawn;
    std::vector<int> codes;
};
} // namespace

TEST(HeaderCtrl, OwnerDrawnCellsFixedWidthsAndDisplayOrder) {
    StripParent parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "预测", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CHeaderCtrl strip;
    ASSERT_TRUE(strip.Create(WS_CHILD | WS_VISIBLE | HDS_DRAGDROP, CRect(0, 0, 66, 22), &parent, 3071));
    for (int i = 0; i < 3; ++i) {
        char text[4];
        snprintf(text, sizeof text, "%d", i + 1);
        // Each item carries 10 + i as its own data, so item 0 holds 10, which is read back further
        // down.
        HDITEM item{HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM, 22, text, nullptr, 0, HDF_OWNERDRAW | HDF_CENTER, 10 + i, 0, 0};
        EXPECT_EQ(strip.InsertItem(i, &item), i);
    }
    EXPECT_EQ(strip.GetItemCount(), 3);
    CRect r;
    ASSERT_TRUE(strip.GetItemRect(1, &r));
    EXPECT_EQ(r, CRect(22, 0, 44, 22));
    EXPECT_TRUE(parent.codes.empty()) << "widths set by program ask nobody";

    QImage shot;
    strip.PrintToImage(shot);
    // The pixel is the centre of item 1: 22 + 22 / 2 = 33 across and 22 / 2 = 11 down.
    EXPECT_EQ(shot.pixel(33, 11), qRgb(255, 0, 0)) << "the parent drew the owner-drawn cell";
    EXPECT_FALSE(parent.drawn.empty());

    // The mask names the width alone, so the zero lParam here must not replace the stored 10.
    HDITEM wide{HDI_WIDTH, 40, nullptr, nullptr, 0, 0, 0, 0, 0};
    strip.SetItem(0, &wide);
    HDITEM back{HDI_WIDTH | HDI_LPARAM, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
    ASSERT_TRUE(strip.GetItem(0, &back));
    EXPECT_EQ(back.cxy, 40);
    EXPECT_EQ(back.lParam, 10);

    // The array is indexed by display position and holds item indexes: {2, 0, 1} shows item 2
    // leftmost, then items 0 and 1.
    int order[3] = {2, 0, 1};
    EXPECT_TRUE(strip.SetOrderArray(3, order));
    EXPECT_EQ(strip.OrderToIndex(0), 2) << "the display order is the one set";
    int got[3] = {};
    EXPECT_TRUE(strip.GetOrderArray(got, 3));
    EXPECT_EQ(std::vector<int>(got, got + 3), (std::vector<int>{2, 0, 1}));
}

TEST(HeaderCtrl, AListsHeaderIsAWindowThatCanBeSubclassed) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "列表", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 500));
    list.InsertColumn(0, "名称", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "版本", LVCFMT_LEFT, 60);
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(IsWindow(header->m_hWnd));
    EXPECT_EQ(header->GetParent(), &list);
    EXPECT_EQ(header->GetItemCount(), 2);
    struct Painted : CHeaderCtrl {
        void OnPaint() override {
            CPaintDC dc(this);
            CRect r;
            GetClientRect(&r);
            dc.FillSolidRect(&r, RGB(0, 0, 255));
        }
    } skinned;
    ASSERT_TRUE(skinned.SubclassWindow(header->m_hWnd));
    EXPECT_EQ(list.GetHeaderCtrl(), &skinned);
    QImage shot;
    list.PrintToImage(shot);
    EXPECT_EQ(shot.pixel(10, 5), qRgb(0, 0, 255)) << "the subclass paints the header";
    // Locals are destroyed in reverse order, so skinned ends before list; detaching it first gives
    // the header window back while both objects still exist.
    skinned.UnsubclassWindow();
}
