/*
 * Fills a 900-pixel status bar with long fixed texts, then measures them to check that panes 0 and
 * 2 are wide enough.
 */
#include "platform/Dc.h"
#include "testing/Doubles/PubFuncDouble.h"
#include "toolkit/controls/BaseStatusBar.h"
#include "toolkit/controls/FrameCommon.h"
#include "toolkit/controls/Skin.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <cstring>
#include <gtest/gtest.h>

namespace {
// Supplies fixed texts, so the measured widths do not depend on real draw data.
class DrawInfoPubFunc : public doubles::PubFuncDouble {
public:
    void FormatDrawInfo(char* out, char* next) override {
        std::strcpy(out, "日期 2026-04-11 期号 2026101 奖号 03 07 12 19 25 31 + 08");
        std::strcpy(next, "下期：2026102");
    }
};
} // namespace

TEST(FrameStatusPanes, DrawInfoAndSiteTextShowWhole) {
    TestDialog t({}, 900, 100);
    CBaseStatusBar bar;
    const char* site = "欢迎使用选号软件，更多服务请访问我们的网站";
    ASSERT_TRUE(frame::CreateStatusPanes(bar, &t.dialog, site));
    bar.MoveWindow(0, 77, 900, CBaseStatusBar::kHeight);
    DrawInfoPubFunc pub;
    frame::ShowDrawInfo(bar, &pub);
    CClientDC dc(&bar);
    // Measures in the bar's own font when it has one, else in the skin's default; another font
    // would give other widths.
    dc.SelectObject(bar.GetFont() ? bar.GetFont() : skin::DefaultFont());
    for (int pane : {0, 2}) {
        SCOPED_TRACE(pane);
        CRect r;
        bar.GetItemRect(pane, &r);
        const int textRight = r.left + CBaseStatusBar::kTextInset + dc.GetTextExtent(bar.GetPaneText(pane)).cx;
        // Pane 2 loses the grip's width at its right end, so its text has less room than the
        // pane's rectangle suggests.
        const int end = pane == 2 ? r.right - CBaseStatusBar::kGripWidth : r.right;
        EXPECT_LE(textRight, end) << "the pane's text ends inside the pane (and clear of the grip)";
    }
}
