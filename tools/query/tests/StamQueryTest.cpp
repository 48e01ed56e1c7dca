// The feature-string query with its custom and advanced dialogs on the real host over the
// published three-digit history.
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ICondition.h"
#include "interfaces/IZovFilter.h"
#include "platform/Collections.h"
#include "tools/query/QueryWindows.h"
#include "tools/query/tests/QueryHost.h"
#include <cstring>

using namespace querytest;

namespace {
class StamQueryWindow : public QueryHost {
protected:
    static DWORD ItemCode(const char* caption) {
        auto* config = static_cast<IConfig*>(Host()->GetInterface(HOST_SVC_CONFIG));
        for (int d = 0; config && d < config->GetCatalogueCount(); ++d)
            if (const ConditionDescriptor* desc = config->FindCatalogueEntry(0, d))
                for (int g = 0; g < desc->groupCount; ++g)
                    for (int i = 0; i < desc->groups[g].itemCount; ++i)
                        if (std::strncmp(desc->groups[g].items[i].caption, caption, 32) == 0)
                            return DWORD(desc->fcid) << 16 | desc->groups[g].items[i].id;
        return 0;
    }
    static std::vector<int> OddCounts() {
        std::vector<int> v;
        for (const Fc3dDraw& d : s_draws)
            v.push_back(d.value / 100 % 2 + d.value / 10 % 10 % 2 + d.value % 2);
        return v;
    }
    // A filter whose one condition holds for draws of three even digits.
    static IZovFilter* EvenFilter(DWORD code) {
        auto* f = static_cast<IZovFilter*>(QueryApp().Create("ZovFlt.dll", "IZovFilter"));
        if (!f)
            return nullptr;
        f->Initialize(Host(), 0);
        ICondition* c = f->GetOrCreateCondition(WORD(code >> 16), 0, 1);
        CUIntArray values;
        values.Add(0);
        if (!c || c->SetSubValues(code, &values, TRUE, 0) != 1) {
            QueryApp().Release(f);
            return nullptr;
        }
        return f;
    }
};
} // namespace

TEST_F(StamQueryWindow, QueryBySelectedRowsAndCustomPattern) {
    void* object = nullptr;
    const ComponentKey key = StamQueryKey();
    ASSERT_EQ(Host()->CreateInstance(&key, &object), 1) << "the picking frame makes IStamQuery by key";
    Host()->ReleaseInstance(&object);

    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    CStamQuery c;
    Open(c, FUNC_STAM_QUERY);
    CStamQueryDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->Grid());
    IZovGridCtrl* g = w->Grid();
    const int n = int(s_draws.size());
    ASSERT_EQ(g->GetRowCount(), n);
    const DWORD odd = ItemCode("奇数个数");
    ASSERT_NE(odd, 0u);
    const std::vector<int> values = OddCounts();

    // Rows 10 and 12: position 2 is "*".
    g->ClearSelection();
    g->SelectCell(10, 0);
    g->SelectCell(12, 0);
    ASSERT_EQ(g->GetSelectionCount(), 2);
    w->QueryByItem(WORD(odd >> 16), odd);
    EXPECT_EQ(w->Results().resultLength, 3);
    EXPECT_EQ(w->Results().results, query::FindSelectionPattern(values, {10, 12}));
    EXPECT_TRUE(std::find(w->Results().results.begin(), w->Results().results.end(), 10) !=
                w->Results().results.end())
        << "the selection itself is an answer";
    CString want;
    want.Format("查询条件：奇数个数，特征串：%d - * - %d", values[10], values[12]);
    EXPECT_EQ(w->Description(), want);
    EXPECT_EQ(w->QueryItem(), odd);
    EXPECT_EQ(g->GetRowData(10), 2);
    EXPECT_EQ(g->GetRowData(11), 2) << "the rows of one answer are all result rows";
    EXPECT_TRUE(w->GetDlgItem(CStamQueryDlg::IDC_FOLLOW)->IsWindowEnabled());
    EXPECT_FALSE(SaveWindowPng(&m_frame, "query-feature-string.png").empty());

    // The custom dialog: "最近3期" of the odd count, then OK.
    CStamCustomDlg* custom = w->Custom();
    ASSERT_TRUE(custom && custom->SelectItem(odd));
    EXPECT_GT(custom->ValueCount(), 1);
    custom->RunCommand(7000 + 2);
    ASSERT_EQ(custom->RowCount(), 3);
    w->OnOpenCustom();
    Pump();
    EXPECT_FALSE(SaveWindowPng(custom, "query-custom.png").empty());
    custom->OnOK();
    Pump(50);
    EXPECT_FALSE(custom->IsWindowVisible()) << "the window hides the dialog on its message";
    const std::vector<int> pattern = {values[size_t(n - 3)], values[size_t(n - 2)], values[size_t(n - 1)]};
    EXPECT_EQ(custom->PatternValues(), pattern);
    EXPECT_EQ(w->Results().results, query::FindPattern(values, pattern));
    EXPECT_EQ(w->Results().results.back(), n - 3);
    // OK again without a change only hides the dialog; after a reset it runs again.
    const std::vector<int> before = w->Results().results;
    w->OnReset();
    EXPECT_TRUE(w->Results().results.empty());
    EXPECT_EQ(w->QueryItem(), 0u);
    EXPECT_FALSE(w->GetDlgItem(CStamQueryDlg::IDC_FOLLOW)->IsWindowEnabled());
    custom->OnOK();
    Pump(50);
    EXPECT_EQ(w->Results().results, before);

    // A changed item keeps the rows only when their names exist, re-mapped to the new item.
    ASSERT_TRUE(custom->SelectItem(ItemCode("大数个数")));
    EXPECT_EQ(custom->RowCount(), 3);

    // The context menu: the clicked column's item first, then at most 11 common conditions.
    const auto entries = w->MenuEntries(w->FirstConditionColumn() + 3);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].first, UINT(CStamQueryDlg::CMD_COLUMN_ITEM));
    int common = 0;
    for (const auto& e : entries)
        common += e.first > CStamQueryDlg::CMD_COLUMN_ITEM && e.first < CStamQueryDlg::CMD_COLUMN_ITEM + 32;
    EXPECT_LE(common, 11);
    EXPECT_EQ(entries.back().second, "列表显示项设置");
}

TEST_F(StamQueryWindow, AdvancedQueryAndItsFile) {
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    CStamQuery c;
    Open(c, FUNC_STAM_QUERY);
    CStamQueryDlg* w = c.GetWindow();
    ASSERT_TRUE(w && w->Advanced());
    CStamAdvancedDlg* adv = w->Advanced();
    const DWORD odd = ItemCode("奇数个数");
    IZovFilter* even = EvenFilter(odd);
    ASSERT_TRUE(even);
    adv->InsertRow(-1, nullptr);
    adv->InsertRow(-1, even);
    adv->InsertRow(-1, nullptr);
    ASSERT_EQ(adv->RowCount(), 3);
    EXPECT_EQ(adv->RowText(0), "*");
    EXPECT_NE(adv->RowText(1), "*");

    // The context menu with the last of three rows selected: "上移" as a popup of two entries.
    adv->SelectRow(2);
    const auto entries = adv->MenuEntries();
    std::vector<std::string> texts;
    for (const auto& e : entries)
        texts.push_back(e.second);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "上移"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "下移"), 0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1行 (移至第2行)"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2行 (移至第1行)"), texts.end());

    // Saved: count 3, flags 0 1 0, then exactly one filter condition file.
    CTempSuiteFolder files;
    ASSERT_TRUE(adv->SaveFile(files.Join("a.zov100").c_str()));
    std::ifstream in(files.Join("a.zov100"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 19u);
    const std::string head(bytes.data(), 19);
    EXPECT_EQ(head, std::string("SQAFILE\0\1\0\0\0\3\0\0\0\0\1\0", 19));
    EXPECT_EQ(bytes.substr(19, 7), "ZOVFCDF");
    EXPECT_EQ(bytes.find("ZOVFCDF", 26), std::string::npos);

    // A damaged file is refused and the list stays as it was.
    files.WriteFile("bad.zov100", bytes.substr(0, 30));
    EXPECT_FALSE(adv->OpenFile(files.Join("bad.zov100").c_str()));
    EXPECT_EQ(adv->RowCount(), 3);
    std::string oversized = bytes.substr(0, 19);
    oversized[12] = char(0x7F);
    files.WriteFile("count.zov100", oversized);
    EXPECT_FALSE(adv->OpenFile(files.Join("count.zov100").c_str()));
    EXPECT_EQ(adv->RowCount(), 3);
    // Two "*" rows and nothing after byte 18.
    files.WriteFile("stars.zov100", std::string("SQAFILE\0\1\0\0\0\2\0\0\0\0\0", 18));
    ASSERT_TRUE(adv->OpenFile(files.Join("stars.zov100").c_str()));
    EXPECT_EQ(adv->RowCount(), 2);
    EXPECT_EQ(adv->RowFilter(0), nullptr);
    ASSERT_TRUE(adv->OpenFile(files.Join("a.zov100").c_str()));
    ASSERT_EQ(adv->RowCount(), 3);
    ASSERT_TRUE(adv->RowFilter(1));

    // The query: any draw, then a draw of three even digits, then any draw.
    w->OnOpenAdvanced();
    Pump();
    EXPECT_FALSE(SaveWindowPng(adv, "query-advanced.png").empty());
    adv->OnOK();
    Pump(50);
    const std::vector<int> odds = [] {
        std::vector<int> v;
        for (const Fc3dDraw& d : s_draws)
            v.push_back(d.value / 100 % 2 + d.value / 10 % 10 % 2 + d.value % 2);
        return v;
    }();
    std::vector<int> expected;
    for (int i = 0; i + 3 <= int(odds.size()); ++i)
        if (odds[size_t(i + 1)] == 0)
            expected.push_back(i);
    EXPECT_EQ(w->Results().results, expected);
    EXPECT_EQ(w->Results().resultLength, 3);
    EXPECT_EQ(w->Description(), "查询条件：（高级查询）");
    EXPECT_EQ(w->QueryItem(), 0u);
}

// The query dialogs stay over the frame, and whatever ends the window gives the frame back.
TEST_F(StamQueryWindow, TheQueryDialogsBelongToTheFrameWhichComesBackWhenTheWindowGoes) {
    for (bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "高级查询" : "自定义查询");
        auto c = std::make_unique<CStamQuery>();
        Open(*c, FUNC_STAM_QUERY);
        CStamQueryDlg* w = c->GetWindow();
        ASSERT_TRUE(w && w->Custom() && w->Advanced());
        CWnd* dlg = advanced ? static_cast<CWnd*>(w->Advanced()) : w->Custom();
        EXPECT_EQ(dlg->GetWindow(GW_OWNER), &m_frame) << "a top-level window of the frame";
        EXPECT_EQ(dlg->GetStyle() & WS_CHILD, 0u);
        advanced ? w->OnOpenAdvanced() : w->OnOpenCustom();
        Pump();
        EXPECT_TRUE(dlg->IsWindowVisible());
        EXPECT_FALSE(m_frame.IsWindowEnabled()) << "the frame waits for the dialog";
        // A page switch destroys the window with its dialog still up.
        c.reset();
        Pump();
        EXPECT_TRUE(m_frame.IsWindowEnabled()) << "the frame takes input again";
    }
}
