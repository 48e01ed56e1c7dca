// 偏态搜索 opened in the picking frame of the whole suite and searched at once, with every entry
// checked as the window opens, by real input over the published histories; and the condition
// captions where the lists and menus show them.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovGridCtrl.h"
#include "platform/Clipboard.h"
#include "platform/Frame.h"
#include "platform/Message.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/RealDraws.h"
#include "testing/SuiteDesktop.h"

#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using wholesuite::Suite;
using wholesuite::T;
using wholesuite::TextOf;

namespace {
constexpr int kStamGrid = 10002;   // 特征串查询's draw table
constexpr int kMake = 1241;        // 组号缩水's "生成"
constexpr int kResultCount = 5020; // "缩水结果：%d注", beside the result grid
constexpr int kTicketGrid = 61441; // the result grid

bool OnScreen(CWnd* w) {
    return w && w->IsWindowVisible() && w->GetWidget() && w->GetWidget()->isVisible();
}

std::string ClassName(CWnd* w) {
    char name[64] = {};
    ::GetClassName(w->m_hWnd, name, sizeof name);
    return name;
}

std::string History(const char* file, unsigned lottery) {
    std::vector<int> values;
    return lottery == 0x11000130 ? realdata::Fc3dZovText(values) : realdata::ZovText(file, lottery);
}

// The picking frame of the lottery with its published draws, at a size that shows the pages whole.
CWnd* OpenPicking(Suite& suite, const char* lottery, const char* file, unsigned id) {
    if (!suite.UseLottery(T(lottery), History(file, id)))
        return nullptr;
    CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
    if (frame) {
        frame->MoveWindow(0, 0, 1280, 1000);
        suite.Settle();
    }
    return frame;
}

// The lines the grid gives the clipboard for every row (a click on its first row, Ctrl+A, Ctrl+C).
std::vector<std::string> CopyAll(Suite& suite, CWnd* grid) {
    CRect r;
    grid->GetWindowRect(&r);
    suite.Click(CPoint(r.left + 120, r.top + GRIDCTRL_HEADER_HEIGHT + 10));
    suite.Settle();
    ::SetClipboardText(nullptr, "");
    suite.Chord({"Control_L", "a"}, grid);
    suite.Chord({"Control_L", "c"}, grid);
    std::istringstream text(wholesuite::ClipboardText());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Each label that shows more than once.
std::vector<std::string> Repeated(std::vector<std::string> labels) {
    std::sort(labels.begin(), labels.end());
    std::vector<std::string> twice;
    for (size_t i = 1; i < labels.size(); ++i)
        if (labels[i] == labels[i - 1] && !labels[i].empty() && (twice.empty() || twice.back() != labels[i]))
            twice.push_back(labels[i]);
    return twice;
}

size_t Count(const std::vector<std::string>& labels, const char* gbk) {
    return size_t(std::count(labels.begin(), labels.end(), T(gbk)));
}
} // namespace

TEST(SkewSearchRowsDesktop, SearchAsTheWindowOpensListsRows) {
    const struct {
        const char* lottery;
        const char* file;
        unsigned id;
        const char* shot;
    } rows[] = {{"福彩3D", "fc3d.csv", 0x11000130, "skew_search_fc3d.png"},
                {"排列五", "pl5.csv", 0x21000250, "skew_search_pl5.png"},
                {"双色球", "ssq.csv", 0x12001070, "skew_search_ssq.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lottery);
        SUITE_NEEDS_REALDATA(row.file);
        wholesuite::Run([&](Suite& suite) {
            CWnd* frame = OpenPicking(suite, row.lottery, row.file, row.id);
            ASSERT_NE(frame, nullptr) << "the picking frame of the lottery opens, with its draws";
            CWnd* page = suite.OpenFunction(frame, {T("数据分析"), T("偏态搜索")});
            ASSERT_NE(page, nullptr) << "偏态搜索 shows";
            CWnd* search = FindBelow(page, [](CWnd* c) { return OnScreen(c) && TextOf(c) == T("搜索"); });
            CWnd* grid =
                FindBelow(page, [](CWnd* c) { return OnScreen(c) && ClassName(c) == "ZOVGridCtrl"; });
            ASSERT_TRUE(search && grid);
            const size_t before = suite.Prompts().Shown().size();
            suite.Click(search);
            suite.Idle(page);
            SaveScreen(row.shot);
            EXPECT_EQ(suite.Prompts().Shown().size(), before)
                << "a search of every kind at hand shows no message: "
                << (suite.Prompts().Shown().size() > before ? Utf8(suite.Prompts().Shown().back().text) : "");
            // The rows name a kind and its item ("kind->item").
            const std::vector<std::string> lines = CopyAll(suite, grid);
            EXPECT_GT(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.find("->") != std::string::npos; }),
                      100)
                << "the grid lists the kinds' rows";
        });
    }
}

// The result grid of 组号缩水 and the draw table of 特征串查询 of the three-digit lottery, whose
// columns' captions the screenshots show; 按其他条件 of the double-colour ball names each of its
// conditions once and the groups of a condition apart.
TEST(SkewSearchRowsDesktop, ListsAndMenusTellTheirConditionsApart) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    SUITE_NEEDS_REALDATA("ssq.csv");
    wholesuite::Run([&](Suite& suite) {
        CWnd* frame = OpenPicking(suite, "福彩3D", "fc3d.csv", 0x11000130);
        ASSERT_NE(frame, nullptr) << "the picking frame of the lottery opens, with its draws";
        // The result grid's columns under their captions, as the user sees them.
        CWnd* page = suite.OpenFunction(frame, {T("组号缩水")});
        ASSERT_NE(page, nullptr) << "组号缩水 shows";
        CWnd* make = FindById(page, kMake);
        CWnd* results =
            FindBelow(page, [](CWnd* c) { return c->GetDlgCtrlID() == kTicketGrid && OnScreen(c); });
        ASSERT_TRUE(make && results);
        suite.Click(make);
        CWnd* count = FindById(results->GetParent(), kResultCount);
        ASSERT_TRUE(RunEventLoopUntil(
            [&] { return count && TextOf(count).find_first_of("123456789") != std::string::npos; }, 20000))
            << "生成 makes the tickets";
        suite.Idle(page);
        SaveScreen("captions_result_grid.png");

        page = suite.OpenFunction(frame, {T("数据分析"), T("特征串查询")});
        ASSERT_NE(page, nullptr) << "特征串查询 shows";
        SaveScreen("captions_feature_string.png");
        // Then its columns on the right: the shapes and arrangements of 大中小 and 012路.
        CWnd* table = FindById(page, kStamGrid);
        ASSERT_NE(table, nullptr);
        const CRect r = wholesuite::WindowRect(table);
        for (int page = 0; page < 2; ++page)
            suite.Click(CPoint(r.right - 60, r.bottom - 8));
        suite.Idle(table);
        SaveScreen("captions_feature_string_right.png");
        EXPECT_TRUE(suite.Prompts().Shown().empty()) << Utf8(suite.Prompts().Shown().back().text);
    });
    wholesuite::Run([&](Suite& suite) {
        CWnd* frame = OpenPicking(suite, "双色球", "ssq.csv", 0x12001070);
        ASSERT_NE(frame, nullptr) << "the picking frame of the lottery opens, with its draws";
        CWnd* page = suite.OpenFunction(frame, {T("数据分析"), T("特征串查询")});
        ASSERT_NE(page, nullptr) << "特征串查询 shows";
        CWnd* table = FindById(page, kStamGrid);
        ASSERT_NE(table, nullptr);
        const auto open = [&] {
            CRect r;
            table->GetWindowRect(&r);
            suite.Click(CPoint(r.left + 20, r.top + 80));
            suite.Click(CPoint(r.left + 20, r.top + 80), 3);
        };
        const std::vector<std::string> conditions =
            suite.SubmenuItems(open, {T("按其他条件")}, "captions_other.png");
        ASSERT_FALSE(conditions.empty());
        EXPECT_EQ(Repeated(conditions), std::vector<std::string>{}) << "按其他条件's conditions";
        EXPECT_EQ(Count(conditions, "(尾)距离"), 1u);
        EXPECT_EQ(suite.SubmenuItems(open, {T("按其他条件"), T("(尾)距离")}, "captions_other_distance.png"),
                  T({"按位距离", "其它距离", "排列", "距离和", "距离合"}));
    });
}
