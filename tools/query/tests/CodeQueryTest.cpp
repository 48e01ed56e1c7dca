// The number query window on the real host over the published three-digit history.
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ICondition.h"
#include "interfaces/IZovFilter.h"
#include "platform/Collections.h"
#include "tools/query/QueryWindows.h"
#include "tools/query/tests/QueryHost.h"
#include <algorithm>
#include <cstring>

using namespace querytest;

namespace {
// Runs the number query window over the published three-digit draws and compares its table,
// answers, marks and export with values worked out here from s_draws. The tests share the host and
// history that QueryHost provides, while each opens its own window. A typical test fills the
// inputs, calls OnQuery and then reads Results(), whose entries are draw indexes. The expected
// lists come from Expected, fed with a small rule for each query.
class CodeQueryWindow : public QueryHost {};

// Builds the answer list a query should give: the index of each draw is added as many times as
// hits returns. A return of 0 leaves the draw out, and 2 lists it twice in a row, which the query
// over test numbers and drawn numbers needs.
std::vector<int> Expected(const std::vector<Fc3dDraw>& draws,
                          const std::function<int(const Fc3dDraw&)>& hits) {
    std::vector<int> out;
    for (size_t i = 0; i < draws.size(); ++i)
        for (int k = hits(draws[i]); k > 0; --k)
            out.push_back(int(i));
    return out;
}
} // namespace

TEST_F(CodeQueryWindow, TableColumnsAndCounts) {
    void* object = nullptr;
    // The instance made by key is released at once; the window tested below comes from the
    // separate object c.
    const ComponentKey key = CodeQueryKey();
    ASSERT_EQ(Host()->CreateInstance(&key, &object), 1) << "the picking frame makes ICodeQuery by key";
    Host()->ReleaseInstance(&object);

    CCodeQuery c;
    Open(c, FUNC_CODE_QUERY);
    CCodeQueryDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->Grid());
    IZovGridCtrl* g = w->Grid();
    const int n = int(s_draws.size());
    ASSERT_EQ(Data()->GetDrawCount(0), n);
    ASSERT_EQ(g->GetRowCount(), n);
    const char* captions[8] = {"序号", "开奖期号", "机", "球", "试机号", "开奖号", "单次", "组次"};
    for (int col = 0; col < 8; ++col)
        EXPECT_STREQ(g->GetColumnName(col), captions[col]);
    EXPECT_EQ(w->Results().drawColumn, 5);
    EXPECT_GT(g->GetColumnCount(), 8) << "the default order's condition columns follow";

    // 单次 and 组次 against counts made here.
    std::vector<int> straight(1000), box(1000);
    for (int i = 0; i < n; ++i) {
        const int v = s_draws[size_t(i)].value;
        int d[3] = {v / 100, v / 10 % 10, v % 10};
        std::sort(d, d + 3);
        ASSERT_EQ(g->GetCellInt(i, 6, nullptr), ++straight[size_t(v)]) << i;
        ASSERT_EQ(g->GetCellInt(i, 7, nullptr), ++box[size_t(d[0] * 100 + d[1] * 10 + d[2])]) << i;
        char issue[16];
        std::snprintf(issue, sizeof issue, "%07d", s_draws[size_t(i)].issue);
        ASSERT_STREQ(g->GetCellText(i, 1, nullptr), issue);
        const Fc3dDraw& draw = s_draws[size_t(i)];
        // A negative test value marks a draw without a test number. The cell must then be empty,
        // while a real test number 7 has to read 007.
        if (draw.test >= 0) {
            char test[16];
            std::snprintf(test, sizeof test, "%03d", draw.test);
            ASSERT_STREQ(g->GetCellText(i, 4, nullptr), test) << i;
        } else {
            ASSERT_STREQ(g->GetCellText(i, 4, nullptr), "") << "no test number: an empty cell";
        }
    }
    // The condition columns hold TriSift's own texts: the odd count beside one made here.
    int oddColumn = -1;
    for (int col = 8; col < g->GetColumnCount() && oddColumn < 0; ++col)
        if (std::string(g->GetColumnName(col)) == "奇数个数")
            oddColumn = col;
    ASSERT_GT(oddColumn, 8);
    for (int i = 0; i < n; ++i) {
        const int v = s_draws[size_t(i)].value;
        // Adds the parity of the hundreds, tens and units: 307 gives 1 + 0 + 1 = 2.
        const int odd = (v / 100) % 2 + (v / 10 % 10) % 2 + (v % 10) % 2;
        ASSERT_EQ(std::string(g->GetCellText(i, oddColumn, nullptr)), std::to_string(odd)) << i;
    }
}

TEST_F(CodeQueryWindow, NumberIssueAndDateQueries) {
    CCodeQuery c;
    Open(c, FUNC_CODE_QUERY);
    CCodeQueryDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->NumberInput());
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    CQueryInputDlg* input = w->NumberInput();
    // Tests the outer digits only, so 103 to 193 pass whatever the middle digit is.
    auto one3 = [](int v) { return v / 100 == 1 && v % 10 == 3; };

    // 1*3 straight.
    input->SetDlgItemText(CQueryInputDlg::IDC_NUMBERS, "1*3");
    w->OnQuery();
    EXPECT_EQ(w->Results().results,
              Expected(s_draws, [&](const Fc3dDraw& d) { return one3(d.value) ? 1 : 0; }));
    EXPECT_FALSE(w->Results().results.empty());
    EXPECT_EQ(w->Results().currentResult, int(w->Results().results.size()) - 1)
        << "the last answer is current";
    // 1*3 in any order.
    input->CheckRadioButton(CQueryInputDlg::IDC_SINGLE, CQueryInputDlg::IDC_GROUP, CQueryInputDlg::IDC_GROUP);
    w->OnQuery();
    auto anyOrder = [&](int v) {
        int d[3] = {v / 100, v / 10 % 10, v % 10};
        // next_permutation reaches every arrangement only when it starts from ascending order. For
        // 311 the sorted digits 113 match at once; the early return keeps a draw at one hit even
        // if several arrangements would match.
        std::sort(d, d + 3);
        do
            if (one3(d[0] * 100 + d[1] * 10 + d[2]))
                return 1;
        while (std::next_permutation(d, d + 3));
        return 0;
    };
    EXPECT_EQ(w->Results().results, Expected(s_draws, [&](const Fc3dDraw& d) { return anyOrder(d.value); }));
    // The test numbers as well: a draw matching both ways is listed twice.
    input->CheckDlgButton(CQueryInputDlg::IDC_TEST, BST_CHECKED);
    w->OnQuery();
    EXPECT_EQ(w->Results().results, Expected(s_draws, [&](const Fc3dDraw& d) {
                  // The sum is 0, 1 or 2. A draw without a test number must contribute 0 for it,
                  // as -1 has no digits to permute.
                  return (d.test >= 0 ? anyOrder(d.test) : 0) + anyOrder(d.value);
              }));
    // The marks: result rows red on yellow.
    const int first = w->Results().results.front();
    // 2 is the mark of a result row, the same value query::MarkRows gives one; rows shown merely
    // around a result carry 1.
    EXPECT_EQ(w->Grid()->GetRowData(first), 2);
    EXPECT_FALSE(SaveWindowPng(&m_frame, "query-number.png").empty());

    // "***" alone is no number.
    answers.Shown();
    input->SetDlgItemText(CQueryInputDlg::IDC_NUMBERS, "***");
    // Remembers how many messages were shown so far, so that the two checks below read the ones
    // raised by this query, in their order.
    const size_t before = answers.Shown().size();
    w->OnQuery();
    ASSERT_GE(answers.Shown().size(), before + 2);
    EXPECT_EQ(answers.Shown()[before].text, "没有输入有效的数字");
    EXPECT_EQ(answers.Shown()[before + 1].text, "没有找到您要查询的数据！");
    EXPECT_TRUE(w->Results().results.empty());
    CString info;
    w->GetDlgItemText(IDC_QUERY_INFO, info);
    EXPECT_EQ(info, "信息：无匹配的数据。");

    // Issues: the first four digits of a year and three wildcards.
    w->SelectTab(1);
    w->SetDlgItemText(CCodeQueryDlg::IDC_ISSUE, "2010***");
    EXPECT_TRUE(w->GetDlgItem(CCodeQueryDlg::IDC_QUERY)->IsWindowEnabled());
    w->OnQuery();
    // Dividing by 1000 drops the three digits under the wildcards: 2010123 / 1000 is 2010.
    EXPECT_EQ(w->Results().results,
              Expected(s_draws, [](const Fc3dDraw& d) { return d.issue / 1000 == 2010; }));
    // Running the query leaves the button disabled until the input changes. The six characters
    // entered next must not enable it again.
    EXPECT_FALSE(w->GetDlgItem(CCodeQueryDlg::IDC_QUERY)->IsWindowEnabled());
    w->SetDlgItemText(CCodeQueryDlg::IDC_ISSUE, "2010**");
    EXPECT_FALSE(w->GetDlgItem(CCodeQueryDlg::IDC_QUERY)->IsWindowEnabled())
        << "shorter than the issue width";

    // Dates: 29 February of every year.
    w->CheckRadioButton(CCodeQueryDlg::IDC_BY_ISSUE, CCodeQueryDlg::IDC_BY_DATE, CCodeQueryDlg::IDC_BY_DATE);
    // Entry 0 of the year box stands for any year, as the expected list takes 29 February from all
    // of them. In the month and day boxes the index equals the number, so 2 and 29 select the
    // date; 20080229 % 10000 is 229.
    static_cast<CComboBox*>(w->GetDlgItem(CCodeQueryDlg::IDC_YEAR))->SetCurSel(0);
    static_cast<CComboBox*>(w->GetDlgItem(CCodeQueryDlg::IDC_MONTH))->SetCurSel(2);
    static_cast<CComboBox*>(w->GetDlgItem(CCodeQueryDlg::IDC_DAY))->SetCurSel(29);
    w->OnQuery();
    EXPECT_EQ(w->Results().results,
              Expected(s_draws, [](const Fc3dDraw& d) { return d.date % 10000 == 229; }));
    EXPECT_FALSE(w->Results().results.empty());
    EXPECT_FALSE(SaveWindowPng(&m_frame, "query-number-date.png").empty());
}

TEST_F(CodeQueryWindow, ConditionQuery) {
    CCodeQuery c;
    Open(c, FUNC_CODE_QUERY);
    CCodeQueryDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->FixedFilter());
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    w->SelectTab(2);
    EXPECT_FALSE(w->GetDlgItem(CCodeQueryDlg::IDC_QUERY)->IsWindowEnabled()) << "an empty set cannot run";

    // "奇数个数 = 0" as the fixed set: every draw of three even digits.
    auto* config = static_cast<IConfig*>(Host()->GetInterface(HOST_SVC_CONFIG));
    DWORD code = 0;
    // Looks the condition up by caption, so the test does not depend on a fixed code. All three
    // loops test !code and end at the first match; a missing configuration or catalogue entry
    // leaves code at 0, which the assertion reports.
    for (int d = 0; config && d < config->GetCatalogueCount() && !code; ++d)
        if (const ConditionDescriptor* desc = config->FindCatalogueEntry(0, d))
            for (int g = 0; g < desc->groupCount && !code; ++g)
                for (int i = 0; i < desc->groups[g].itemCount && !code; ++i)
                    if (std::strncmp(desc->groups[g].items[i].caption, "奇数个数", 32) == 0)
                        code = DWORD(desc->fcid) << 16 | desc->groups[g].items[i].id;
    ASSERT_NE(code, 0u);
    ICondition* condition = w->FixedFilter()->GetOrCreateCondition(WORD(code >> 16), 0, 1);
    ASSERT_TRUE(condition);
    CUIntArray values;
    values.Add(0);
    ASSERT_EQ(condition->SetSubValues(code, &values, TRUE, 0), 1);
    // The value was set on the condition itself and not through the window's controls, so the tab
    // is selected again before the button is expected to be enabled.
    w->SelectTab(2);
    EXPECT_TRUE(w->GetDlgItem(CCodeQueryDlg::IDC_QUERY)->IsWindowEnabled());
    w->OnQuery();
    EXPECT_EQ(w->Results().results, Expected(s_draws, [](const Fc3dDraw& d) {
                  // The three parities are summed before the comparison with 0: 246 gives 0 and is
                  // an answer, 247 gives 1 and is not.
                  return d.value / 100 % 2 + d.value / 10 % 10 % 2 + d.value % 2 == 0 ? 1 : 0;
              }));
    EXPECT_FALSE(w->Results().results.empty());
    EXPECT_FALSE(SaveWindowPng(&m_frame, "query-number-condition.png").empty());
}

TEST_F(CodeQueryWindow, OptionsAndExportModes) {
    CCodeQuery c;
    Open(c, FUNC_CODE_QUERY);
    CCodeQueryDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->NumberInput());
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    w->NumberInput()->SetDlgItemText(CQueryInputDlg::IDC_NUMBERS, "777");
    w->OnQuery();
    const std::vector<int> results = w->Results().results;
    ASSERT_FALSE(results.empty());
    // After a query the last answer is the current one, so the marker is expected in the first
    // cell of results.back().
    const CString marker = w->Grid()->GetCellText(results.back(), 0, nullptr);
    EXPECT_EQ(marker.Left(3), "=> ");

    // Mode 0 exports exactly the result rows; mode 2 with one row after adds the next rows.
    auto lines = [w] {
        // Counts CR LF pairs, so a last line without one would not be counted. The bound i + 1
        // keeps the look at the following character inside the text.
        const CString text = w->Grid()->GetText(0);
        int n = 0;
        for (int i = 0; i + 1 < text.GetLength(); ++i)
            n += text[i] == '\r' && text[i + 1] == '\n';
        return n;
    };
    w->Results().options.exportMode = 0;
    w->Results().Select(-1);
    ASSERT_TRUE(w->Results().PrepareExport(w));
    EXPECT_EQ(lines(), int(results.size()));
    EXPECT_EQ(w->Grid()->GetText(0).Find("=>"), -1) << "the current-result marker is never exported";
    w->Results().options = QueryOptions{2, {}, 0, 1};
    // The options are assigned directly, so the row marks have to be made again before the export
    // uses them.
    w->Results().MarkRows();
    ASSERT_TRUE(w->Results().PrepareExport(w));
    const std::vector<int> marks = query::MarkRows(Data()->GetDrawCount(0), results, 1, 0, 1);
    // Counts marked rows rather than adding one per result. With results 10 and 11 and one row
    // after, rows 10, 11 and 12 are marked: three lines, not four.
    EXPECT_EQ(lines(), int(std::count_if(marks.begin(), marks.end(), [](int m) { return m != 0; })));
    w->Grid()->ExcludeRowFromText(-1);

    // The options dialog refuses OK with neither row kind chosen.
    DialogDriver::OnNextModal([](CDialog* dlg) {
        dlg->CheckRadioButton(CQueryOptionsDlg::IDC_RESULT_RELATED, CQueryOptionsDlg::IDC_ALL_ROWS,
                              CQueryOptionsDlg::IDC_RESULT_RELATED);
        dlg->CheckDlgButton(CQueryOptionsDlg::IDC_RESULT_ROWS, BST_UNCHECKED);
        dlg->CheckDlgButton(CQueryOptionsDlg::IDC_EXTRA_ROWS, BST_UNCHECKED);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(dlg->IsWindowVisible()) << "the dialog stays open";
        dlg->CheckDlgButton(CQueryOptionsDlg::IDC_EXTRA_ROWS, BST_CHECKED);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    const size_t before = answers.Shown().size();
    w->OnOptions();
    ASSERT_GT(answers.Shown().size(), before);
    EXPECT_EQ(answers.Shown()[before].text, "没有选择有效的导出项目");
    // Read back from the stored options, not from the window, so it shows that the accepted choice
    // was saved.
    EXPECT_EQ(ReadQueryOptions().exportMode, 1) << "OK stores the additional rows alone";
}
