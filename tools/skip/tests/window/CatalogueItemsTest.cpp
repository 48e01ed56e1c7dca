// Every sub-condition the statistics windows list, of every family's catalogue, computed by the
// omission engine over the published histories on the real host and its condition modules; and
// the skew search run as it opens.
#include "host/HostCore.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "platform/Dialog.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/RealDraws.h"
#include "testing/Screenshot.h"
#include "testing/SuiteHost.h"
#include "testing/TempSuiteFolder.h"
#include "tools/skip/SkewSearchWnd.h"
#include "tools/skip/Skip.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipEngine.h"
#include "tools/skip/tests/window/HistorySuite.h"
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

using skipwindow::HistorySuite;
using skipwindow::kConditionModules;

namespace {

// The hot and cold states look back over ten draws.
constexpr int kLeadDraws = 10;

struct Lottery {
    const char* name;
    unsigned id;
    const char* file;
    int codeType; // the part analysed: 1 the second group alone
    // Whether the theoretical counts are taken too: a pass over every ticket of the universe per
    // item, which a universe of a million tickets and more makes a matter for the benchmarks.
    bool theory;
};

// One lottery of each catalogue the suite opens: three digits, positions of 5 and 6, balls of 5,
// 6 and 7 (with the tail conditions of the digit catalogues) and single numbers.
const Lottery kLotteries[] = {
    {"福彩3D", 0x11000130, "fc3d.csv", 0, true},    {"排列五", 0x21000250, "pl5.csv", 0, true},
    {"七星彩", 0x21000770, "qxc.csv", 0, false},    {"双色球", 0x12001070, "ssq.csv", 0, false},
    {"大乐透", 0x22004070, "dlt.csv", 0, false},    {"七乐彩", 0x12002080, "qlc.csv", 0, false},
    {"双色球蓝球", 0x12001070, "ssq.csv", 1, true},
};

// The item codes the statistics windows offer: the catalogue's entries, groups and items without
// the 0x08 mark, with the names a failure reports.
struct Listed {
    uint32_t code;
    std::string name;
};

std::vector<Listed> ListedItems(IConfig* config) {
    std::vector<Listed> out;
    for (int d = 0; d < config->GetCatalogueCount(); ++d) {
        const ConditionDescriptor* entry = config->FindCatalogueEntry(0, d);
        if (!entry || (entry->flags & CATALOGUE_HIDE_PICKING))
            continue;
        for (int g = 0; g < entry->groupCount; ++g) {
            const ConditionGroupDescriptor& group = entry->groups[g];
            if (group.flags & CATALOGUE_HIDE_PICKING)
                continue;
            for (int i = 0; i < group.itemCount; ++i) {
                const ConditionItemDescriptor& item = group.items[i];
                if (item.flags & CATALOGUE_HIDE_PICKING)
                    continue;
                const uint32_t code = (uint32_t(entry->fcid) << 16) | item.id;
                char hex[16];
                std::snprintf(hex, sizeof hex, "%08X ", code);
                out.push_back({code, hex + GbkToUtf8(entry->name) + " / " + GbkToUtf8(group.name) + " / " +
                                         GbkToUtf8(item.name)});
            }
        }
    }
    return out;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += "\n  " + l;
    return text;
}

class CatalogueItems : public ::testing::TestWithParam<Lottery> {};

} // namespace

TEST_P(CatalogueItems, EveryListedItemComputesOverTheHistory) {
    const Lottery& l = GetParam();
    SUITE_NEEDS_REALDATA(l.file);
    HistorySuite suite(l.id, l.file, l.codeType, kConditionModules);
    ASSERT_TRUE(suite.Ready()) << "the published history did not import into the suite folder";
    // A data filter without conditions leaves every draw in and takes no theoretical counts.
    void* object = nullptr;
    ComponentKey key = ComponentKey::Make("ZovFlt.dll", "IZovFilter");
    IZovFilter* noTheory = nullptr;
    if (!l.theory) {
        ASSERT_EQ(suite.Host().CreateInstance(&key, &object), 1);
        noTheory = static_cast<IZovFilter*>(object);
        noTheory->Initialize(&suite.Host(), 0);
    }
    const std::vector<Listed> items = ListedItems(suite.Config());
    ASSERT_FALSE(items.empty());
    const int draws = suite.Data()->GetDrawCount(DRAW_VIEW_ANALYSIS);
    std::vector<std::string> failed, missing;
    CSkipEngine engine;
    for (const Listed& item : items) {
        SkipRowTable rows;
        engine.Reset();
        if (!engine.Compute(item.code, &rows, noTheory, nullptr) || rows.empty()) {
            failed.push_back(item.name);
            continue;
        }
        // Some value of the item is hit in every draw, but for the first few, which lack the draws
        // before them that some items measure from.
        int missed = 0;
        for (int d = kLeadDraws; d < draws; ++d) {
            bool hit = false;
            for (size_t i = 0; i < engine.series.size() && !hit; ++i)
                hit = engine.series[i][size_t(d)] != 0;
            missed += hit ? 0 : 1;
        }
        if (missed)
            missing.push_back(item.name + " (" + std::to_string(missed) + ")");
    }
    if (noTheory)
        suite.Host().ReleaseInstance(&object);
    EXPECT_TRUE(failed.empty()) << failed.size() << " of " << items.size()
                                << " listed items do not compute:" << Lines(failed);
    EXPECT_TRUE(missing.empty()) << missing.size() << " listed items have no value in draws of the " << draws
                                 << " (how many):" << Lines(missing);
}

INSTANTIATE_TEST_SUITE_P(EachFamily, CatalogueItems, ::testing::ValuesIn(kLotteries),
                         [](const ::testing::TestParamInfo<Lottery>& info) {
                             return std::string(info.param.file).substr(0, 3) +
                                    (info.param.codeType ? "_second_part" : "");
                         });

namespace {

// The skew search window of the three-digit lottery in a frame, as the picking frame shows it.
class SkewSearchAsItOpens : public ::testing::Test {
protected:
    // The window over a suite of the published history and those condition modules; null when
    // the suite or the window cannot be had.
    CSkewSearchWnd* Open(const std::vector<std::string>& conditions, unsigned lottery = 0x11000130,
                         const char* file = "fc3d.csv") {
        m_suite = std::make_unique<HistorySuite>(lottery, file, 0, conditions);
        if (!m_suite->Ready())
            return nullptr;
        HistorySuite& suite = *m_suite;
        m_frame.CreateIndirect(&m_frameTpl);
        m_view.CreateIndirect(&m_viewTpl, &m_frame);
        m_frame.ShowWindow(SW_SHOW);
        m_view.ShowWindow(SW_SHOW);
        m_skip = std::make_unique<CSkip>();
        if (m_skip->Initialize(&suite.Host(), m_view.GetSafeHwnd(), FUNC_SKEW_SEARCH, 0) != 1)
            return nullptr;
        CRect client;
        m_view.GetClientRect(&client);
        ::MoveWindow(m_skip->GetHwnd(), 0, 0, client.Width(), client.Height(), TRUE);
        m_skip->Show(SW_SHOW);
        QCoreApplication::processEvents();
        return dynamic_cast<CSkewSearchWnd*>(m_skip->window);
    }
    void TearDown() override {
        m_skip.reset();
        if (m_view.GetSafeHwnd())
            m_view.DestroyWindow();
        if (m_frame.GetSafeHwnd())
            m_frame.DestroyWindow();
        m_suite.reset();
    }
    // Every row the grid shows names a kind that is no typed sub-condition.
    static void ExpectComputedKinds(CSkewSearchWnd* w) {
        for (const SkipRow* r : w->ResultRows())
            if (r->kindId >> 16) {
                const ConditionItemDescriptor* item = SkipApp().config->FindCatalogueItem(
                    int(r->kindId >> 16), int(r->kindId), nullptr, nullptr);
                ASSERT_NE(item, nullptr) << r->kindId;
                EXPECT_FALSE(item->flags & CATALOGUE_HIDE_PICKING) << item->name;
            }
    }

    DialogTemplate m_frameTpl{9100, "选号软件", 0, 0, 900, 560, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
    DialogTemplate m_viewTpl{9101, "", 0, 0, 900, 560, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
    std::unique_ptr<HistorySuite> m_suite;
    CDialog m_frame, m_view;
    std::unique_ptr<CSkip> m_skip;
};

} // namespace

// Every entry is checked as the window opens; 搜索 lists rows of the built-in kinds and of the
// conditions of both three-digit modules, with no message.
TEST_F(SkewSearchAsItOpens, ListsEveryCheckedKind) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    CSkewSearchWnd* w = Open(kConditionModules);
    ASSERT_TRUE(w && w->Grid() && w->ConditionPage())
        << "the suite with the published history opens the window";
    PromptAnswerer answers;
    ASSERT_TRUE(w->Search());
    EXPECT_TRUE(answers.Shown().empty()) << GbkToUtf8(answers.Shown().front().text.GetString());
    ASSERT_FALSE(w->ResultRows().empty());
    EXPECT_EQ(w->Grid()->GetRowCount(), int(w->ResultRows().size()));
    std::set<uint32_t> conditions;
    for (const SkipRow* r : w->ResultRows())
        conditions.insert(r->kindId >> 16);
    for (uint32_t fcid : {0u, 0x1001u, 0x100Bu, 0x100Eu, 0x1014u, 0x1018u})
        EXPECT_TRUE(conditions.count(fcid)) << std::hex << fcid << " has rows";
    ExpectComputedKinds(w);
    EXPECT_FALSE(SaveWindowPng(&m_frame, "skew-search-as-it-opens.png").empty());
}

// A kind that does not compute (here: the second three-digit module is not installed) is left
// out; the rest is listed and the user is told what was left out.
TEST_F(SkewSearchAsItOpens, NamesWhatItLeavesOut) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    CSkewSearchWnd* w = Open({"TriSift.so"});
    ASSERT_TRUE(w && w->Grid()) << "the suite with the published history opens the window";
    PromptAnswerer answers;
    ASSERT_TRUE(w->Search());
    ASSERT_FALSE(w->ResultRows().empty()) << "the kinds of the module at hand are listed";
    EXPECT_EQ(w->Grid()->GetRowCount(), int(w->ResultRows().size()));
    std::set<std::string> modules;
    for (const SkipRow* r : w->ResultRows())
        if (const ConditionDescriptor* d =
                r->kindId >> 16 ? SkipApp().config->FindCatalogueEntry(int(r->kindId >> 16), -1) : nullptr)
            modules.insert(std::string(d->key.module, strnlen(d->key.module, sizeof d->key.module)));
    EXPECT_EQ(modules, std::set<std::string>{"TriSift.dll"}) << "rows of the module at hand only";
    ASSERT_EQ(answers.Shown().size(), 1u);
    const std::string text = answers.Shown()[0].text.GetString();
    EXPECT_EQ(text.rfind("以下", 0), 0u) << GbkToUtf8(text);
    EXPECT_NE(text.find("项无法计算遗漏数据，本次搜索未列入：\r\n条件：位和 - 单选排列\r\n"),
              std::string::npos)
        << GbkToUtf8(text);
    EXPECT_STREQ(answers.Shown()[0].caption.GetString(), "提示信息");
}

// The condition page of the ball lotteries, whose catalogues fill five columns of many rows: every
// column lies within the list's visible width and shows its names whole beside their check boxes.
TEST_F(SkewSearchAsItOpens, ConditionPageShowsEveryColumnWhole) {
    const struct {
        unsigned id;
        const char* file;
        const char* shot;
    } lotteries[] = {{0x12001070, "ssq.csv", "skew-condition-page-ssq.png"},
                     {0x22004070, "dlt.csv", "skew-condition-page-dlt.png"}};
    for (const auto& l : lotteries) {
        SCOPED_TRACE(l.file);
        SUITE_NEEDS_REALDATA(l.file);
        TearDown();
        CSkewSearchWnd* w = Open(kConditionModules, l.id, l.file);
        ASSERT_TRUE(w && w->ConditionPage()) << "the suite with the published history opens the window";
        auto* list = dynamic_cast<CListCtrl*>(w->ConditionPage()->GetDlgItem(1055));
        ASSERT_TRUE(list && list->GetWidget());
        auto* area = qobject_cast<QAbstractScrollArea*>(list->GetWidget());
        ASSERT_NE(area, nullptr);
        const QRect visible = area->viewport()->geometry();
        ASSERT_GT(list->GetItemCount(), 5) << "rows enough to scroll";
        for (int col = 1; col <= 5; ++col) {
            CRect cell;
            ASSERT_TRUE(list->GetSubItemRect(0, col, LVIR_BOUNDS, cell));
            EXPECT_LE(cell.right, visible.left() + visible.width())
                << "column " << col << " ends within the list";
            for (int row = 0; row < list->GetItemCount(); ++row) {
                const CString text = list->GetItemText(row, col);
                // The check box takes the cell's first 19 pixels.
                EXPECT_LE(19 + list->GetStringWidth(text) + 2, cell.Width())
                    << GbkToUtf8(text.GetString()) << " in column " << col;
            }
        }
        EXPECT_FALSE(SaveWindowPng(&m_frame, l.shot).empty());
    }
}
