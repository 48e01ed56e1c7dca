// The state table and the vertical-repeat statistics on the real host over the published
// three-digit history.
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "platform/Collections.h"
#include "tools/query/QueryWindows.h"
#include "tools/query/tests/QueryHost.h"
#include <cstring>

using namespace querytest;

namespace {
// Adds the lookup of a condition item by caption to the host fixture; it holds no state of its
// own.
class StateVertWindow : public QueryHost {
protected:
    // The catalogue code of the item with this caption, 0 when none.
    static DWORD ItemCode(const char* caption) {
        auto* config = static_cast<IConfig*>(Host()->GetInterface(HOST_SVC_CONFIG));
        // The first match wins. The condition's fcid goes into the high word and the item id into
        // the low one, so fcid 5 with item 3 gives 0x50003; the tests get the fcid back with code
        // >> 16. A null config skips the loop and gives 0.
        for (int d = 0; config && d < config->GetCatalogueCount(); ++d)
            if (const ConditionDescriptor* desc = config->FindCatalogueEntry(0, d))
                for (int g = 0; g < desc->groupCount; ++g)
                    for (int i = 0; i < desc->groups[g].itemCount; ++i)
                        if (std::strncmp(desc->groups[g].items[i].caption, caption, 32) == 0)
                            return DWORD(desc->fcid) << 16 | desc->groups[g].items[i].id;
        return 0;
    }
};
// Splits the number into digits and adds their remainders by 2: 123 gives 1 + 0 + 1 = 2.
int OddCount(int v) {
    return v / 100 % 2 + v / 10 % 10 % 2 + v % 2;
}
} // namespace

// Sets a condition through the window's own filter, runs the analysis and compares states,
// figures, texts and cells with values computed from s_draws.
TEST_F(StateVertWindow, StateTableOfAnOddCountSet) {
    void* object = nullptr;
    const ComponentKey key = StateTableKey();
    ASSERT_EQ(Host()->CreateInstance(&key, &object), 1) << "the picking frame makes IStateTable by key";
    Host()->ReleaseInstance(&object);

    // Answers message boxes with OK so that none blocks the test. They are also recorded, and the
    // loop after OnAnalyse turns each into a failure.
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    CStateTable c;
    Open(c, FUNC_STATE_TABLE);
    CStateTableDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->Grid());
    const int n = int(s_draws.size());
    EXPECT_EQ(w->Figures().maxOmission, n) << "before an analysis the columns are sized for n";

    // A fixed set "奇数个数 = 0": the draws of three even digits.
    const DWORD code = ItemCode("奇数个数");
    ASSERT_NE(code, 0u);
    IZovFilter* filter = w->ConditionWindow(0)->GetFilter();
    ASSERT_TRUE(filter);
    ICondition* condition = filter->GetOrCreateCondition(WORD(code >> 16), 0, 1);
    ASSERT_TRUE(condition);
    CUIntArray values;
    values.Add(0);
    ASSERT_EQ(condition->SetSubValues(code, &values, TRUE, 0), 1);
    w->ConditionWindow(0)->Refresh();
    w->OnAnalyse();
    for (const UiPrompt& p : answers.Shown())
        ADD_FAILURE() << "message: " << p.text.GetString();

    std::vector<uint8_t> expected;
    for (const Fc3dDraw& d : s_draws)
        expected.push_back(OddCount(d.value) == 0 ? 1 : 0);
    // Fatal on a mismatch, as the figures and cells below are all derived from expected.
    ASSERT_EQ(w->States(), expected);
    const query::StateFigures f = query::ComputeFigures(expected);
    EXPECT_GT(f.hitCount, 0);
    EXPECT_EQ(w->Figures().hitCount, f.hitCount);
    EXPECT_EQ(w->Figures().currentOmission, f.currentOmission);
    CString text;
    w->GetDlgItemText(CStateTableDlg::IDC_FIGURES1, text);
    CString want;
    // %-8d pads on the right, so the trailing blanks are part of the compared text: 5 is followed
    // by seven spaces.
    want.Format("当前遗漏：%-8d最大遗漏：%-8d", f.currentOmission, f.maxOmission);
    EXPECT_EQ(text, want);
    w->GetDlgItemText(CStateTableDlg::IDC_FIGURES3, text);
    want.Format("出现概率：%.2f %%", f.hitRatio * 100);
    EXPECT_EQ(text, want);

    // Cells read column by column; state-0 cells count their running omission.
    IZovGridCtrl* g = w->Grid();
    RECT r{};
    g->GetWindowRect(&r);
    // The row count follows from the grid's height on screen, so it is computed from the real
    // window and not fixed here.
    const int rows = query::StateTableRows(r.bottom - r.top);
    ASSERT_EQ(g->GetRowCount(), rows);
    // Rounded up for a partly filled last column: 100 draws in 30 rows need 3 + 1 = 4 columns.
    EXPECT_EQ(g->GetColumnCount(), n / rows + (n % rows ? 1 : 0));
    // States 1 0 0 1 0 must show 1, 2 and then 1 again in the state-0 cells; state-1 cells are not
    // compared. With 30 rows, draw 65 is at row 5, column 2.
    int running = 1;
    for (int k = 0; k < n; ++k) {
        if (expected[size_t(k)]) {
            running = 1;
            continue;
        }
        ASSERT_EQ(g->GetCellInt(k % rows, k / rows, nullptr), running++) << k;
    }
    EXPECT_FALSE(SaveWindowPng(&m_frame, "query-state-table.png").empty());

    // A refresh forgets the analysis.
    c.Refresh();
    EXPECT_EQ(w->Figures().hitCount, 0);
    EXPECT_EQ(w->Figures().maxOmission, n);
}

// Checks the layout of the grid and then recomputes one item's statistics from s_draws.
TEST_F(StateVertWindow, VerticalRepeatsOverTheHistory) {
    void* object = nullptr;
    const ComponentKey key = VertStatKey();
    ASSERT_EQ(Host()->CreateInstance(&key, &object), 1) << "the picking frame makes IVertStat by key";
    Host()->ReleaseInstance(&object);

    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    CVertStat c;
    Open(c, FUNC_VERT_STAT);
    CVertStatDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->Grid() && w->Order());
    IZovGridCtrl* g = w->Grid();
    const int n = int(s_draws.size());
    const int k = w->Order()->GetCount();
    ASSERT_GT(k, 0);
    // The statistics rows read below are n + 1 to n + 5, under the draws. Three columns stand
    // before the k item columns, which therefore run from 3 to k + 2, and two after them.
    ASSERT_EQ(g->GetRowCount(), n + 6);
    ASSERT_EQ(g->GetColumnCount(), k + 5);
    EXPECT_STREQ(g->GetColumnName(k + 3), "直落个数");
    EXPECT_STREQ(g->GetCellText(n + 1, 1, nullptr), "出现次数");
    EXPECT_STREQ(g->GetCellText(n + 5, 1, nullptr), "最大连出");
    // The first draw has no predecessor to repeat, so it shows a dash instead of a count.
    EXPECT_STREQ(g->GetCellText(0, k + 3, nullptr), "-");

    // The odd-count column against repeats counted here.
    int col = -1;
    // Stops at the first column with the caption, as col is then no longer negative.
    for (int j = 3; j < k + 3 && col < 0; ++j)
        if (std::string(g->GetColumnName(j)) == "奇数个数")
            col = j;
    ASSERT_GT(col, 0);
    query::RepeatStats s;
    // Starts at 1 because each step compares a draw with the one before. The odd count has to
    // repeat, not the draw: 123 followed by 345 is a repeat, both having two odd digits.
    for (int q = 1; q < n; ++q)
        s.Step(OddCount(s_draws[size_t(q)].value) == OddCount(s_draws[size_t(q - 1)].value));
    EXPECT_EQ(g->GetCellInt(n + 1, col, nullptr), int(s.repeats));
    EXPECT_EQ(g->GetCellInt(n + 2, col, nullptr), int(s.currentOmission));
    EXPECT_EQ(g->GetCellInt(n + 4, col, nullptr), int(s.maxOmission));
    EXPECT_EQ(g->GetCellInt(n + 5, col, nullptr), int(s.maxRun));
    char average[32];
    // Compared as text, so it is formatted to two decimals like the cell.
    std::snprintf(average, sizeof average, "%.2f", double(s.Average(n)));
    EXPECT_STREQ(g->GetCellText(n + 3, col, nullptr), average);
    EXPECT_LT(w->ComponentsMade(), k) << "items of one condition in a row share a component";
    EXPECT_FALSE(SaveWindowPng(&m_frame, "query-vertical-repeats.png").empty());
}
