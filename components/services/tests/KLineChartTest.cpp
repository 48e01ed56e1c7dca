/*
 * Checks a chart control's axis scale, value-to-pixel mapping, moving average and scrolling
 * against numbers worked out by hand. Fixture creates a parent window and the chart inside it, and
 * its Points method sets the point count before it adds the values. ChartHost passes painting on
 * to the chart, so a shown window runs the same Draw that the empty-chart case calls directly.
 */
#include "components/services/kline/KLineChart.h"
#include "platform/DialogTemplate.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseDialog.h"
#include <gtest/gtest.h>

using namespace zovother;

namespace {

// A window that paints the chart, as the K-line dialog does.
class ChartHost : public CBaseDialog {
public:
    static const DialogTemplate& Template() {
        static const DialogTemplate tpl = {1, "K线图", 0, 0, 300, 200, WS_POPUP | WS_CAPTION,
                                           0, "宋体",  9, {}};
        return tpl;
    }
    ChartHost() : CBaseDialog(Template()) {}
    void OnPaint() override {
        CPaintDC dc(this);
        chart.Draw(&dc);
    }
    CKLineChart chart;
};

struct Fixture {
    ChartHost host;
    Fixture(int width) {
        // The window has to exist before the chart, which is created with it as parent.
        host.Create(ChartHost::Template(), nullptr);
        host.chart.Create(CRect(0, 0, width, 300), &host);
    }
    void Points(const std::vector<unsigned>& values, bool forecast = false) {
        host.chart.SetPointCount(int(values.size()));
        for (size_t i = 0; i < values.size(); ++i) {
            CString issue;
            issue.Format("2024%03d", int(i + 1));
            // With forecast set, the last value gets a null issue and null numbers, so {3, 7, 12,
            // 5} ends in a point of 5 that has no issue.
            const bool last = forecast && i + 1 == values.size();
            host.chart.AddPoint(values[i], last ? nullptr : (const char*)issue, last ? nullptr : "1 2 3");
        }
    }
};

} // namespace

TEST(KLineChart, ScaleOfTheLargestValue) {
    struct Row {
        unsigned largest;
        int step, count;
    } rows[] = {{12, 2, 6}, {7, 1, 7}, {10, 1, 10}, {25, 3, 9}, {0, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.largest);
        // Starting from -1 shows that Scale writes both results even for 0. A largest value of 25
        // gives step 3 and count 9, since 3 x 9 = 27 is enough to hold it.
        int s = -1, k = -1;
        CKLineChart::Scale(row.largest, &s, &k);
        EXPECT_EQ(s, row.step);
        EXPECT_EQ(k, row.count);
    }
}

TEST(KLineChart, DrawsAllValuesAndAnEmptyChart) {
    Fixture f(528);
    f.Points({3, 7, 12, 5}, true);
    f.host.chart.AddLine(1, 0x800000, 1, PS_SOLID);
    EXPECT_EQ(f.host.chart.AddLine(1, 0xFF, 1, PS_SOLID), 0) << "one line per period";
    EXPECT_EQ(f.host.chart.UpdateLine(7, 0xFF, 1, PS_SOLID), 0);
    f.host.chart.AddLine(5, 0x00FF00, 1, PS_SOLID); // more than the points: draws nothing
    f.host.chart.AddLine(0, 0x808080, 1, PS_DOT);
    f.host.ShowWindow(SW_SHOW);
    SaveWindowPng(&f.host, "services_kline_chart.png");
    EXPECT_EQ(f.host.chart.ScaleMaximum(), 12) << "3, 7 and 12 give a scale of 2 x 6";
    EXPECT_EQ(f.host.chart.ValueY(12), 50) << "the scale maximum lies at the plot's top";
    EXPECT_EQ(f.host.chart.ValueY(0), 300 - 40) << "0 lies on the x-axis";

    Fixture empty(300);
    empty.Points({0, 0});
    empty.host.chart.AddLine(1, 0x800000, 1, PS_SOLID);
    CClientDC dc(&empty.host);
    // With only zero values the scale maximum is 0 too, so neither Draw nor ValueY may divide by
    // it.
    empty.host.chart.Draw(&dc);
    EXPECT_EQ(empty.host.chart.ScaleMaximum(), 0);
    EXPECT_EQ(empty.host.chart.ValueY(0), 300 - 40) << "a largest value of 0 puts every point on the axis";
    // The average ends at index 2 and takes in three points: (3 + 7 + 12) / 3.
    EXPECT_DOUBLE_EQ(f.host.chart.MovingAverage(2, 3), 22.0 / 3);
}

TEST(KLineChart, ScrollingKeepsPointsInView) {
    Fixture f(28 + 7 * 25 + 10); // v = 7 points a view
    std::vector<unsigned> values(20, 4);
    f.Points(values);
    EXPECT_TRUE(f.host.chart.IsScrollEnabled());
    f.host.chart.ScrollTo(-1);
    EXPECT_EQ(f.host.chart.FirstInView(), 20 - 7 - 1) << "the last point stands at the right edge";
    for (int i = 0; i < 40; ++i)
        f.host.chart.OnHScroll(SB_LINERIGHT, 0);
    EXPECT_EQ(f.host.chart.FirstInView(), 19) << "past the end the last point stands at the left";
    // At 5 pixels a point the 20 points take 100 pixels and fit the 175 pixels that held 7 points
    // before.
    f.host.chart.SetStep(5.0); // every point fits now
    EXPECT_FALSE(f.host.chart.IsScrollEnabled());
    EXPECT_EQ(f.host.chart.FirstInView(), 0);
}
