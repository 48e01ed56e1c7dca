// The number query of a ball lottery (双色球) on the real host over its published history.
#include "tools/query/QueryWindows.h"
#include "tools/query/tests/QueryHost.h"
#include <algorithm>
#include "testing/RealDraws.h"

using namespace querytest;

namespace {
// Rebuilds a history text from a CSV of ball draws, starts the shared host with it, and checks the
// number query window against answers computed straight from the CSV. Each accepted row goes both
// into the text and into s_balls, so a row index in the window and an index in s_balls mean the
// same draw. The suite setup has to run first, because the test reads s_balls and the host's data
// without loading anything itself.
struct BallDraw {
    std::vector<int> red;
    int blue = 0;
};

class BallQueryWindow : public QueryHost {
protected:
    static void SetUpTestSuite() {
        s_balls.clear();
        s_history = "ssq.csv";
        std::ifstream in(realdata::Path("ssq.csv"));
        std::string zov = "ZOVDATA 1\r\n[12001070]\r\n", line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::vector<std::string> f;
            std::istringstream fields(line);
            std::string field;
            while (std::getline(fields, field, ','))
                f.push_back(field);
            // The date is cut at offsets 0, 5 and 8 below, so a date field like 2013-01-06 becomes
            // 20130106. The ten-character minimum keeps those substr calls inside the string.
            if (f.size() < 4 || f[1].size() < 10)
                continue;
            BallDraw d;
            std::istringstream numbers(f[2]);
            int v = 0;
            while (numbers >> v)
                d.red.push_back(v);
            d.blue = std::atoi(f[3].c_str());
            // The row format indexes six red numbers, so any other count is dropped before it.
            // Skipping happens ahead of both the text and s_balls, which keeps the two in step.
            if (d.red.size() != 6)
                continue;
            char row[128];
            std::snprintf(row, sizeof row, "%s,%s%s%s,2115,%02d %02d %02d %02d %02d %02d + %02d,\r\n",
                          f[0].c_str(), f[1].substr(0, 4).c_str(), f[1].substr(5, 2).c_str(),
                          f[1].substr(8, 2).c_str(), d.red[0], d.red[1], d.red[2], d.red[3], d.red[4],
                          d.red[5], d.blue);
            zov += row;
            s_balls.push_back(d);
        }
        StartSuite(0x12001070, s_balls.empty() ? std::string() : zov);
    }
    static inline std::vector<BallDraw> s_balls;
};

bool Has(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}
} // namespace

TEST_F(BallQueryWindow, ColumnsAndBallQueries) {
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    CCodeQuery c;
    Open(c, FUNC_CODE_QUERY);
    CCodeQueryDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->Grid() && w->NumberInput());
    IZovGridCtrl* g = w->Grid();
    const int n = int(s_balls.size());
    // The comparisons below use s_balls indexes as result rows, so an unequal count stops the test
    // here.
    ASSERT_EQ(Data()->GetDrawCount(0), n);
    EXPECT_STREQ(g->GetColumnName(0), "序号");
    EXPECT_STREQ(g->GetColumnName(1), "开奖期号");
    EXPECT_STREQ(g->GetColumnName(2), "开奖号");
    EXPECT_EQ(w->Results().drawColumn, 2);
    EXPECT_GT(g->GetColumnCount(), 3) << "the default order's condition columns follow";

    // Red numbers "05 33 07": rewritten in order, every draw holding all three.
    CQueryInputDlg* input = w->NumberInput();
    input->SetDlgItemText(CQueryInputDlg::IDC_NUMBERS, "05 33 07");
    w->OnQuery();
    CString text;
    input->GetDlgItemText(CQueryInputDlg::IDC_NUMBERS, text);
    EXPECT_EQ(text, "05 07 33");
    // Filled in ascending draw order, since the vector comparison checks order as well as
    // membership.
    std::vector<int> expected;
    for (int i = 0; i < n; ++i)
        if (Has(s_balls[size_t(i)].red, 5) && Has(s_balls[size_t(i)].red, 7) &&
            Has(s_balls[size_t(i)].red, 33))
            expected.push_back(i);
    EXPECT_EQ(w->Results().results, expected);
    EXPECT_FALSE(expected.empty());
    EXPECT_FALSE(SaveWindowPng(&m_frame, "query-number-ball.png").empty());

    // With a blue number as well: the red answers whose blue is 16.
    input->SetDlgItemText(CQueryInputDlg::IDC_SECOND, "16");
    w->OnQuery();
    std::vector<int> both;
    for (int i : expected)
        if (s_balls[size_t(i)].blue == 16)
            both.push_back(i);
    EXPECT_EQ(w->Results().results, both);

    // Out of range: refused with its message, no answers and no further message.
    input->SetDlgItemText(CQueryInputDlg::IDC_NUMBERS, "05 34");
    // Counted after the earlier queries, so Shown()[before] is the message this query raises, and
    // the before + 1 check rules out a second one.
    const size_t before = answers.Shown().size();
    w->OnQuery();
    ASSERT_EQ(answers.Shown().size(), before + 1);
    EXPECT_EQ(answers.Shown()[before].text, "输入的号码必须在01到33之间。请重新输入。");
    EXPECT_TRUE(w->Results().results.empty());
}
