/*
 * Drives the validation dialog over a fixed history of twenty draws and reads its results from a
 * grid double, the statistics line and the prompts. ValidateHost hands the dialog that grid, and
 * ValidateFixture builds the draws and a filter with one condition. The checks run as a script
 * inside the dialog's modal loop, so the script has to be registered before DoModal and the dialog
 * ended after it. The last tests cover the detail dialog's export and text layout without the
 * fixture.
 */
#include "components/filter/Validate.h"
#include "components/filter/tests/ConWndTestSupport.h"
#include "components/services/kline/KLineDlg.h"
#include "interfaces/ConfigIds.h"
#include "platform/File.h"
#include "platform/ListCtrl.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/GridCtrlDouble.h"
#include "testing/Screenshot.h"
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class ValidateHost : public ConWndHost {
public:
    int CreateInstance(const ComponentKey* key, void** out) override {
        // The grid is a member of the host, so the dialog gets its address and nothing is
        // allocated. The grid can therefore still be read after the dialog has closed.
        if (*key == ZovGridCtrlKey()) {
            *out = static_cast<IZovGridCtrl*>(&grid);
            return 1;
        }
        return ConWndHost::CreateInstance(key, out);
    }
    int ReleaseInstance(void** object) override {
        // Uses the same cast as CreateInstance, since an untyped pointer compares equal only to
        // the address that was handed out. The grid is counted and not passed on, because the base
        // host did not create it.
        if (*object == static_cast<IZovGridCtrl*>(&grid)) {
            *object = nullptr;
            ++gridReleased;
            return 0;
        }
        return ConWndHost::ReleaseInstance(object);
    }
    GridCtrlDouble grid;
    int gridReleased = 0;
};

struct ValidateFixture : ::testing::Test {
    void SetUp() override {
        // Runs first, before the filter and its condition are made with this host.
        CacheHostServices(&host);
        // Twenty draws; the condition keeps a first digit of 1, 2 or 3.
        const int first[20] = {1, 5, 2, 6, 7, 3, 1, 1, 8, 9, 2, 4, 4, 4, 3, 0, 1, 5, 5, 2};
        std::vector<std::array<int, 3>> draws;
        // Only the first digit varies, as the condition looks at position 1 alone.
        for (int d : first)
            draws.push_back({d, 0, 0});
        host.m_drawData.SetDraws(draws);
        filter = MakeFilter(host, FILTER_MODE_FIXED);
        AddDigit(filter, 0, 1, {1, 2, 3});
    }
    void TearDown() override { ReleaseFilter(host, filter); }
    // Runs the dialog with script inside its modal loop.
    void WithDialog(const std::function<void(CValidateDlg*, DialogDriver&)>& script) {
        // The script runs once DoModal has opened the dialog. EndDialog stands outside the script,
        // so a failed ASSERT, which only returns from the script, still lets DoModal come back.
        DialogDriver::OnNextModal([script](CDialog* d) {
            DialogDriver driver(d);
            script(static_cast<CValidateDlg*>(d), driver);
            d->EndDialog(IDCANCEL);
        });
        CValidateDlg dlg(filter);
        dlg.DoModal();
    }
    ValidateHost host;
    PromptAnswerer prompts;
    IZovFilter* filter = nullptr;
};

TEST_F(ValidateFixture, TwentyDrawsGiveRowsRunsAndStatistics) {
    WithDialog([&](CValidateDlg* dlg, DialogDriver& driver) {
        driver.Click(CValidateDlg::IDC_RUN);
        GridCtrlDouble& g = host.grid;
        ASSERT_EQ(g.GetRowCount(), 23) << "N + 3 rows";
        // Each digit counts the periods since the last fully correct one, with 0 for a correct
        // period. The draws start 1, 5, 2, 6, 7, 3, so the string starts 0, 1, 0, 1, 2, 0. The
        // pass, error and rate columns are derived from the same string.
        const char* gaps = "01012000120123010120"; // 正确遗漏 per period, oldest first
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(g.Text(i, 0), std::to_string(i + 1));
            EXPECT_EQ(g.GetCellInt(i, 3, nullptr), gaps[i] - '0');
            bool pass = gaps[i] == '0';
            EXPECT_EQ(g.GetCellInt(i, 4, nullptr), pass ? 1 : 0);
            EXPECT_EQ(g.GetCellInt(i, 5, nullptr), pass ? 0 : 1);
            EXPECT_EQ(g.Text(i, 6), pass ? "100.00 %" : "0.00 %");
            if (pass)
                EXPECT_EQ(g.Text(i, 7), "正确");
            else
                EXPECT_FALSE(g.Text(i, 7).empty());
        }
        EXPECT_EQ(g.Text(20, 0), "最大值");
        EXPECT_EQ(g.Text(20, 3), "3");
        EXPECT_EQ(g.Text(20, 4), "1");
        EXPECT_EQ(g.Text(20, 5), "1");
        EXPECT_EQ(g.Text(20, 6), "100.00 %");
        EXPECT_EQ(g.Text(21, 0), "平均值");
        EXPECT_EQ(g.Text(21, 3), "1.22") << "omission sum 11 over 9 fully correct periods";
        // Nine of the twenty periods are correct: 9 / 20 is 0.45 and 11 / 20 is 0.55. The omission
        // average in column 3 divides by the nine correct periods instead of by twenty.
        EXPECT_EQ(g.Text(21, 4), "0.45");
        EXPECT_EQ(g.Text(21, 5), "0.55");
        EXPECT_EQ(g.Text(21, 6), "45.00 %");
        EXPECT_EQ(g.Text(22, 0), "详细信息");
        EXPECT_EQ(g.Text(22, 4), "查看");
        EXPECT_EQ(g.Text(22, 7), "单击“查看”按钮可以查看对应列的K线图");
        EXPECT_EQ(driver.Text(CValidateDlg::IDC_STATISTICS),
                  "最大连续完全正确期数：3        完全正确期数：9        完全正确率：45.00%      "
                  "最大连续错误数：3");
        // One entry per correct period: the number of failed periods just before it. The sum is
        // 11. The open gap is 0 because the twentieth draw, with first digit 2, is correct and
        // leaves no failures after it.
        EXPECT_EQ(dlg->CorrectGaps(), (std::vector<int>{0, 1, 2, 0, 0, 2, 3, 1, 2}));
        EXPECT_EQ(dlg->OpenGap(), 0);
        EXPECT_NE(dlg->DetailHeader(1).Find("正确遗漏：1  正确个数：0  错误个数：1  正确率：0.00 %"), -1);
        EXPECT_FALSE(SaveWindowPng(dlg, "filter_validate.png").empty());
    });
}

// What the K-line dialog was handed when a click on the 详细信息 row opened it.
struct ChartSeen {
    bool shown = false;
    std::string title;
    std::vector<DWORD> draws, values;
    // -2 is a start value that no check expects, so a chart that was never opened cannot pass for
    // one with a current value of 0.
    int current = -2;
};

ChartSeen ClickChartCell(CValidateDlg* dlg, int row, int column) {
    ChartSeen seen;
    DialogDriver::OnNextModal([&](CDialog* d) {
        // Another dialog may come up instead of a chart; it is closed the same way but leaves
        // shown false.
        auto* chart = dynamic_cast<zovother::CKLineDlg*>(d);
        if (chart) {
            seen.shown = true;
            seen.title = chart->title.GetString();
            // The lists are copied while the chart is open, because the dialog holds only pointers
            // to them.
            seen.draws = *chart->draws;
            seen.values = *chart->omissions;
            seen.current = chart->current;
        }
        d->EndDialog(IDCANCEL);
    });
    NMLISTVIEW nm{};
    nm.hdr.idFrom = CValidateDlg::IDC_GRID;
    nm.hdr.code = UINT(NM_CLICK);
    nm.iItem = row;
    nm.iSubItem = column;
    // The click is sent, not posted, so a chart has opened and closed again by the time this
    // returns, and seen, captured by reference, is already filled.
    dlg->SendMessage(WM_NOTIFY, WPARAM(CValidateDlg::IDC_GRID), LPARAM(&nm));
    if (!seen.shown)
        SetDialogShownHook(nullptr); // no dialog came: the script must not catch a later one
    return seen;
}

TEST_F(ValidateFixture, ViewCellsOpenTheKLineChartsOfTheirColumns) {
    host.services = true;
    WithDialog([&](CValidateDlg* dlg, DialogDriver& driver) {
        driver.Click(CValidateDlg::IDC_RUN);
        const std::string pass = "10100111001000101001"; // fully correct periods, oldest first
        std::vector<DWORD> every, correct, errors;
        for (int i = 0; i < 20; ++i) {
            every.push_back(DWORD(i));
            correct.push_back(pass[size_t(i)] == '1' ? 1 : 0);
            errors.push_back(pass[size_t(i)] == '1' ? 0 : 1);
        }
        ChartSeen gap = ClickChartCell(dlg, 22, 3);
        ASSERT_TRUE(gap.shown);
        EXPECT_EQ(gap.title, "条件正确遗漏详细信息");
        // Only correct periods are plotted in this chart, by their index from 0, each with the gap
        // before it: index 5 follows the failures at 3 and 4, so its value is 2. The other two
        // charts have a point for each of the twenty periods.
        EXPECT_EQ(gap.draws, (std::vector<DWORD>{0, 2, 5, 6, 7, 10, 14, 16, 19}));
        EXPECT_EQ(gap.values, (std::vector<DWORD>{0, 1, 2, 0, 0, 2, 3, 1, 2}));
        EXPECT_EQ(gap.current, 0) << "the last period was fully correct";
        ChartSeen right = ClickChartCell(dlg, 22, 4);
        EXPECT_EQ(right.title, "条件正确数详细信息");
        EXPECT_EQ(right.draws, every);
        EXPECT_EQ(right.values, correct);
        EXPECT_EQ(right.current, 0);
        ChartSeen wrong = ClickChartCell(dlg, 22, 5);
        EXPECT_EQ(wrong.title, "条件错误数详细信息");
        EXPECT_EQ(wrong.values, errors);
        EXPECT_EQ(wrong.current, 0);
        EXPECT_FALSE(ClickChartCell(dlg, 22, 6).shown) << "the rate column has no chart";
        EXPECT_FALSE(ClickChartCell(dlg, 21, 3).shown) << "only the 详细信息 row opens charts";
        EXPECT_TRUE(host.m_serviceObjects.empty()) << "every chart component is released";
        host.services = false;
        EXPECT_FALSE(ClickChartCell(dlg, 22, 3).shown) << "without the component nothing is shown";
    });
}

TEST_F(ValidateFixture, RecentPeriodsAndTheKeptSettings) {
    WithDialog([&](CValidateDlg*, DialogDriver& driver) {
        driver.Click(CValidateDlg::IDC_RECENT);
        auto* count = static_cast<CComboBox*>(driver.Item(CValidateDlg::IDC_COUNT));
        ASSERT_EQ(count->GetCount(), 20);
        // Entry 0 of the list stands for one period, so entry 4 selects five.
        count->SetCurSel(4);
        driver.Click(CValidateDlg::IDC_RUN);
        EXPECT_EQ(host.grid.GetRowCount(), 5 + 3) << "the most recent five periods";
        // Numbering follows the rows shown: the first of the last five draws is the sixteenth of
        // the history but is numbered 1.
        EXPECT_EQ(host.grid.GetCellInt(0, 0, nullptr), 1);
    });
    ValidateSettings s{};
    ASSERT_EQ(host.m_config2.GetValue(CFG_VALIDATE_SETTINGS, &s, sizeof s), 16);
    EXPECT_EQ(s.rangeMode, 1);
    EXPECT_EQ(s.recentCount, 5);
    EXPECT_EQ(s.conditionScope, 0) << "a missing record reads as zeros: 所有的条件";
    EXPECT_EQ(s.toleranceCheck, 0);
    EXPECT_EQ(host.gridReleased, 1) << "the grid goes with the dialog";
    // A second dialog on the same host has to come up with the choice the first one stored: the
    // recent option checked and entry 4 selected, which stands for the saved count of 5.
    WithDialog([&](CValidateDlg*, DialogDriver& driver) {
        EXPECT_TRUE(driver.Item(CValidateDlg::IDC_RECENT)->SendMessage(BM_GETCHECK, 0, 0));
        EXPECT_EQ(static_cast<CComboBox*>(driver.Item(CValidateDlg::IDC_COUNT))->GetCurSel(), 4);
    });
}

TEST_F(ValidateFixture, NoPeriodsShowsNoRate) {
    host.m_drawData.SetDraws({});
    WithDialog([&](CValidateDlg*, DialogDriver& driver) {
        driver.Click(CValidateDlg::IDC_RUN);
        // Without period rows the three summary rows move up to the top, so row 0 is now the row
        // of maximum values.
        EXPECT_EQ(host.grid.GetRowCount(), 3);
        EXPECT_NE(driver.Text(CValidateDlg::IDC_STATISTICS).Find("完全正确率：--"), -1)
            << "0 periods: the rate has no value";
        EXPECT_EQ(host.grid.Text(0, 3), "--");
    });
}

TEST_F(ValidateFixture, AnEmptyListChoosesTheFileOption) {
    IZovFilter* empty = MakeFilter(host, FILTER_MODE_COMBINATION);
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        EXPECT_TRUE(d->IsDlgButtonChecked(CValidateDlg::IDC_FROM_FILE));
        driver.Click(CValidateDlg::IDC_RUN);
        ASSERT_FALSE(prompts.Shown().empty());
        EXPECT_EQ(prompts.Shown().back().text, "请先选择有效的缩水条件文件！");
        d->EndDialog(IDCANCEL);
    });
    CValidateDlg dlg(empty);
    dlg.DoModal();
    ReleaseFilter(host, empty);
}

// A file of another number count whose data name fills its 64 bytes: the whole refusal (130
// bytes) reaches the user, written into a buffer of its own size.
TEST_F(ValidateFixture, AFileOfAnotherNumberCountIsRefusedWithItsWholeName) {
    char folder[MAX_PATH] = {};
    GetTempPath(MAX_PATH, folder);
    const std::string path = std::string(folder) + "validate_other_count.zfc";
    std::vector<BYTE> header(93, 0);
    // Seven letters and their terminating zero make up the eight bytes.
    std::memcpy(header.data(), "ZOVFCDF", 8);
    header[8] = 0x83; // format 3, a combination file
    header[14] = 7;   // numbers per ticket: not the three of the open lottery
    const std::string name(64, 'N');
    // The name fills bytes 15 to 78 and leaves no terminating zero inside its field, so a reader
    // has to stop at the field's length and not at a zero.
    std::memcpy(header.data() + 15, name.data(), name.size());
    FILE* out = std::fopen(ToOsPath(path.c_str()).c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(header.data(), 1, header.size(), out);
    // Closed before the dialog loads it, so that the buffered bytes are in the file by then.
    std::fclose(out);
    WithDialog([&](CValidateDlg* d, DialogDriver&) { d->LoadFileFilter(path.c_str()); });
    ASSERT_FALSE(prompts.Shown().empty());
    EXPECT_EQ(
        prompts.Shown().back().text,
        CString(("该数据文件（数据名称：" + name + "）不是当前选号软件的缩水数据文件，不能打开！").c_str()));
    DeleteFile(path.c_str());
}

TEST(ValidateDetail, ExportWritesTheHeaderAndTheShownText) {
    PromptAnswerer prompts;
    char folder[MAX_PATH] = {};
    GetTempPath(MAX_PATH, folder);
    std::string path = std::string(folder) + "validate_detail.txt";
    DialogDriver::OnNextModal([&](CDialog* d) {
        auto* dlg = static_cast<CErrorDetailDlg*>(d);
        EXPECT_EQ(DialogDriver(d).Text(CErrorDetailDlg::IDC_HEADER), "期号：1");
        EXPECT_TRUE(dlg->ExportTo(path.c_str()));
        EXPECT_FALSE(dlg->ExportTo("/nonexistent/folder/x.txt")) << "a file that cannot be made is refused";
        d->EndDialog(IDOK);
    });
    CErrorDetailDlg dlg("期号：1", "|甲[乙");
    dlg.DoModal();
    std::vector<BYTE> bytes = ReadAll(path);
    std::string text(bytes.begin(), bytes.end());
    // Of the three line breaks after the header, one belongs to the laid-out text, which starts
    // each level with a break. The file has the text as it is shown, with the indent and without
    // the "|" mark.
    EXPECT_EQ(text, "期号：1\r\n\r\n\r\n甲\r\n    [乙");
    DeleteFile(path.c_str());
}

// Each level starts on a new line with four more spaces than the level above. The marks "|" and
// "$" are removed while "[" stays in the text. With a "||" group in front, a condition is indented
// by one step; without groups it starts at the margin and everything below it moves left as well.
TEST(ValidateDetail, TextIsIndentedByLevel) {
    struct Row {
        const char* name;
        const char* in;
        const char* out;
    } rows[] = {
        {"with groups", "||组1|条件[项$[历史", "\r\n组1\r\n    条件\r\n        [项\r\n            [历史"},
        {"without groups one step less", "|条件[项$[历史", "\r\n条件\r\n    [项\r\n        [历史"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LayoutDetailText(row.in), row.out);
    }
}

} // namespace
