/*
 * Runs the dialog shared by the five three-state conditions against a real data manager with eight
 * draws. The state digits it shows depend on the last draw, 026, so the fixture points the host's
 * draw service at this history before each test. The tests click and type through DialogDriver,
 * press OK or cancel, and then look at the condition's items, the collected prompts or the
 * requests recorded by the number pad double. The host and its pad are shared by the whole
 * program, so whatever a test changes there has to be put back or cleared.
 */
#include "conditions/three/Cnt3DCxt.h"
#include "conditions/three/Cnt3DFgz.h"
#include "conditions/three/Cnt3DLgc.h"
#include "conditions/three/Cnt3DRwl.h"
#include "conditions/three/Cnt3DSpj.h"
#include "conditions/three/Cnt3DThreeStateDlg.h"
#include "conditions/three/tests/DialogSupport.h"
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "interfaces/Messages.h"
#include "testing/Screenshot.h"

namespace tritest {
namespace {

using Dlg = CCnt3DThreeStateDlg;

// The three-state dialogs on a short history in the real data manager.
class ThreeStateDlg : public ::testing::Test {
protected:
    // Built once for the suite and shared by its tests. The order matters: 26 comes last and is
    // the draw 026 from which the expected state digits follow.
    static void SetUpTestSuite() { history = new ZovOdbcHistory({123, 456, 173, 390, 802, 555, 147, 26}); }
    static void TearDownTestSuite() {
        delete history;
        history = nullptr;
    }
    void SetUp() override { Host().draws.target = &history->Data(); }
    // The host outlives the suite. Without this step its draw service would still point at the
    // history after TearDownTestSuite has deleted it.
    void TearDown() override { Host().draws.target = &Host().simple; }

    // Each test gets a new fixture object, so the list of shown prompts starts empty and its size
    // can be compared with exact numbers.
    PromptAnswerer prompts;
    static inline ZovOdbcHistory* history = nullptr;
};

TEST_F(ThreeStateDlg, NewConditionRefusalsAndOk) {
    auto c = Make<CCnt3DCxt>();
    int result = EditWith<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        // After 026: 0, 2, 6 repeat; 1, 3, 5, 7 are next to them; 4, 8, 9 jump.
        EXPECT_EQ(d.Text(Dlg::IDC_STATE0), "026");
        EXPECT_EQ(d.Text(Dlg::IDC_STATE1), "1357");
        // Neighbours do not wrap round: 9 jumps although 0 was drawn.
        EXPECT_EQ(d.Text(Dlg::IDC_STATE2), "489");
        // The rows are indexed by item id, which starts at 1.
        for (int id = 1; id <= 6; ++id) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(Checked(d, int(Dlg::kRows[id].on)));
            EXPECT_TRUE(Checked(d, int(Dlg::kRows[id].keep)));
            EXPECT_FALSE(Enabled(d, int(Dlg::kRows[id].keep))) << "a row is off until its box is ticked";
        }
        EXPECT_FALSE(Enabled(d, Dlg::IDC_LEVEL_EDIT));

        d.Click(1109);
        EXPECT_TRUE(Enabled(d, 1110));
        d.SetText(1110, "1-2");
        d.Click(1114);
        d.Click(Dlg::IDC_SHAPE_A);
        d.Click(Dlg::IDC_SHAPE_C);
        d.Click(1119);
        EXPECT_FALSE(Checked(d, 1118)) << "排除 clears 保留";
        // Item 5 is switched on but gets no text yet, so the first OK must be refused and must
        // name this item.
        d.Click(1121);
        EXPECT_TRUE(Enabled(d, Dlg::IDC_CHOOSE_SINGLE));
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown().back().text, CString("子条件[单选排列]没有输入或选择有效数据！"));
        // This cures the first refusal. Switching on item 2 with the count 4, above the limit of
        // 3, then provokes the second one.
        d.SetText(1122, "0*2");
        d.Click(9089);
        d.SetText(1029, "4");
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 2u);
        EXPECT_EQ(prompts.Shown().back().text, CString("子条件[斜码个数]输入错误：数字范围为0到3之间！"));
        EXPECT_EQ(dlg->GetModalResult(), -1) << "a refusal keeps the dialog open";
        // Once its row is off, the text 4 no longer stops OK, although it is still out of range.
        // It is stored with the item all the same, as the checks on item 2 below show.
        d.Click(9089);
        EXPECT_FALSE(Enabled(d, 1029));
        EXPECT_EQ(d.Text(1029), "4") << "the text of a row switched off stays";
        SaveWindowPng(dlg, "Cnt3DCxtDlg_edited.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const SubCondition* count = Item(c.get(), 1);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(DataText(count), "1-2");
    EXPECT_EQ(count->flags, COND_ENABLED | COND_KEEP);
    // The unary plus makes a temporary copy of the value, so the macro does not bind a reference
    // to the record's own field.
    ASSERT_EQ(+count->extraLength, 10u);
    // There is one flag byte for each count 0-9; 1-2 sets the bytes 1 and 2.
    EXPECT_EQ(count->extra[1] + count->extra[2], 2);
    const SubCondition* shape = Item(c.get(), 4);
    ASSERT_NE(shape, nullptr);
    // Here byte 0 stands for shape A and byte 2 for shape C.
    EXPECT_EQ(std::vector<int>(shape->data, shape->data + shape->dataLength), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(shape->flags, COND_ENABLED) << "excluded";
    ASSERT_NE(Item(c.get(), 5), nullptr);
    const SubCondition* off = Item(c.get(), 2);
    ASSERT_NE(off, nullptr) << "a disabled item with text is kept";
    EXPECT_EQ(off->flags & COND_ENABLED, 0);
    EXPECT_EQ(DataText(off), "4");

    // Shown again as stored; 退出 changes nothing.
    result = EditWith<Dlg>(c.get(), [&](Dlg*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 1109));
        EXPECT_EQ(d.Text(1110), "1-2");
        EXPECT_FALSE(Checked(d, 9089));
        EXPECT_EQ(d.Text(1029), "4");
        EXPECT_TRUE(Checked(d, Dlg::IDC_SHAPE_A) && !Checked(d, Dlg::IDC_SHAPE_B) &&
                    Checked(d, Dlg::IDC_SHAPE_C));
        EXPECT_TRUE(Checked(d, 1119) && !Checked(d, 1118));
        EXPECT_EQ(d.Text(1122), "0*2");
        // Unticking a row that is stored as enabled gives the cancel something to discard; the
        // flags of item 1 are compared afterwards.
        d.Click(1109);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Item(c.get(), 1)->flags, COND_ENABLED | COND_KEEP);
}

TEST_F(ThreeStateDlg, PadRequestsOfTheEdits) {
    auto c = Make<CCnt3DCxt>();
    PadDouble& pad = Host().input;
    EditWith<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        // The expected keys are written as caption=inserted text. A key may show a state name but
        // must insert its digit, since the parser takes digits: 斜 inserts 1. The separator reads
        // (kept)/3 when the dialog passes a null text and the width 3.
        const struct {
            const char* name;
            int edit;
            const char* keyword;
            int keySet;
            std::string keys, separator;
        } rows[] = {
            {"a count", 1110, "TRISIFT_CXT_CNUM", 0x300, "", ""},
            {"the single arrangement", 1122, "TRISIFT_CXT_SINARRANGE", 0, "重=0 斜=1 跳=2 *=* ", "(kept)/3"},
            {"the group arrangement", 1127, "TRISIFT_CXT_GROARRANGE", 0, "0=0 1=1 2=2 3=3 *=* ", "(kept)/3"},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            // The double adds up what it is asked for, so it is emptied before each request;
            // otherwise the sizes and key strings would include the previous row.
            pad.Clear();
            // SendMessage returns only after the dialog has handled the message, so the recorded
            // request can be checked at once.
            dlg->SendMessage(WM_INPUTHELPER, WPARAM(r.edit), 0);
            ASSERT_EQ(pad.m_opened.size(), 1u);
            EXPECT_EQ(pad.m_opened[0].keyword, r.keyword);
            EXPECT_EQ(pad.m_opened[0].keySet, r.keySet);
            EXPECT_EQ(pad.m_opened[0].edit, d.Item(r.edit));
            EXPECT_EQ(pad.m_keys, r.keys);
            EXPECT_EQ(pad.m_separator, r.separator);
            EXPECT_EQ(pad.m_shows, std::vector<int>{5});
        }
        // The level tolerance: keys up to the items that are on and in the tolerance group.
        pad.Clear();
        dlg->SendMessage(WM_INPUTHELPER, WPARAM(Dlg::IDC_LEVEL_EDIT), 0);
        EXPECT_TRUE(pad.m_opened.empty()) << "no tolerance member: no pad";
        // Two rows are ticked, but 1113 is the only further click, so the request shows that a
        // ticked row alone does not raise the key limit.
        d.Click(1109);
        d.Click(1113);
        d.Click(9089);
        dlg->SendMessage(WM_INPUTHELPER, WPARAM(Dlg::IDC_LEVEL_EDIT), 0);
        ASSERT_EQ(pad.m_opened.size(), 1u);
        EXPECT_EQ(pad.m_opened[0].keyword, "LOCAL_ALLOWERROR");
        EXPECT_EQ(pad.m_opened[0].keySet, 1 << 8);
        pad.Clear();
        pad.m_open = TRUE;
        dlg->SendMessage(WM_INPUTHELPER, WPARAM(1110), 0);
        EXPECT_TRUE(pad.m_opened.empty()) << "an open pad is left alone";
        // The pad belongs to the shared host. Left open, it would make the dialogs of later tests
        // ignore their requests.
        pad.m_open = FALSE;
        d.Click(IDCANCEL);
    });
}

TEST_F(ThreeStateDlg, NothingEnabledIsRefused) {
    auto c = Make<CCnt3DFgz>();
    EditWith<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        d.Click(IDOK);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown().back().text, CString("没有定义有效条件，无法加入条件列表！"));
        EXPECT_EQ(dlg->GetModalResult(), -1);
        d.Click(IDCANCEL);
    });
    // The refused OK and the cancel must both leave the condition without items.
    EXPECT_EQ(c->GetHeader()->header.subCount, 0);
}

// Each member's dialog, as the user first sees it.
TEST_F(ThreeStateDlg, EveryMemberOpensWithItsCaptionAndLabels) {
    std::vector<std::unique_ptr<CCnt3DThreeState>> classes;
    classes.push_back(Make<CCnt3DCxt>());
    classes.push_back(Make<CCnt3DFgz>());
    classes.push_back(Make<CCnt3DLgc>());
    classes.push_back(Make<CCnt3DRwl>());
    classes.push_back(Make<CCnt3DSpj>());
    // Captions and first labels are matched to the classes by index, so the three lists must keep
    // the same order. The check on i != 4 below relies on it too, with CCnt3DSpj as the last
    // entry.
    const char* const captions[] = {"重斜跳条件设置", "复隔中条件设置", "邻孤传条件设置", "热温冷条件设置",
                                    "升平降条件设置"};
    const char* const first[] = {"重码个数", "复码个数", "邻码个数", "热码个数", "升码个数"};
    for (size_t i = 0; i < classes.size(); ++i) {
        SCOPED_TRACE(captions[i]);
        EditWith<Dlg>(classes[i].get(), [&](Dlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_EQ(caption, CString(captions[i]));
            EXPECT_EQ(d.Text(1109), CString(first[i]));
            EXPECT_EQ(d.Item(Dlg::IDC_STATE0) != nullptr, i != 4) << "升平降 shows no state digits";
            // The + 1 skips the first character of the interface name, so the rest serves as the
            // picture's file name.
            SaveWindowPng(dlg, std::string(classes[i]->GetMember().interfaceName + 1) + "Dlg.png");
            d.Click(IDCANCEL);
        });
    }
}

} // namespace
} // namespace tritest
