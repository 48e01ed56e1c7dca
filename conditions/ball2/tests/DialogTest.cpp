/*
 * Drives the dialogs of the ball2 conditions through their controls and checks both what they show
 * and what OK writes into the condition's record. A test makes a condition on the shared host,
 * opens its dialog with EditWith, works the controls inside the lambda and afterwards reads the
 * record through Ids, Item, DataOf and TextOf. A second EditWith on the same condition shows
 * whether stored items come back into the controls. The Dialogs fixture collects the prompts,
 * installs the pad double and empties the shared draw history before and after each test.
 */
#include "conditions/ball2/BallSift2App.h"
#include "conditions/ball2/CntSSAc.h"
#include "conditions/ball2/CntSSAcDlg.h"
#include "conditions/ball2/CntSSAmplitude.h"
#include "conditions/ball2/CntSSAmplitudeDlg.h"
#include "conditions/ball2/CntSSArea.h"
#include "conditions/ball2/CntSSAreaDlg.h"
#include "conditions/ball2/CntSSLink.h"
#include "conditions/ball2/CntSSLinkDlg.h"
#include "conditions/ball2/CntSSRemainder.h"
#include "conditions/ball2/CntSSRemainderDlg.h"
#include "conditions/ball2/CntSSRepeat.h"
#include "conditions/ball2/CntSSRepeatDlg.h"
#include "conditions/ball2/CntSSSdpd.h"
#include "conditions/ball2/CntSSSdpdDlg.h"
#include "conditions/ball2/CntSSSwBj.h"
#include "conditions/ball2/CntSSSwBjDlg.h"
#include "conditions/ball2/CntSSSwSum.h"
#include "conditions/ball2/tests/Ball2TestSupport.h"
#include "conditions/three/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"

namespace ball2test {
namespace {

using tritest::Checked;
using tritest::EditWith;
using tritest::Enabled;
using tritest::TabText;

struct Dialogs : ::testing::Test {
    void SetUp() override {
        Host().draws.Set({});
        // Prompts are answered with OK, so a refusal inside a dialog does not hold up the test and
        // its text can be looked up afterwards.
        prompts.SetFallback(IDOK);
    }
    // The host outlives the test, so draws set by one test, such as the ten of the repeat test,
    // would otherwise reach the next.
    void TearDown() override { Host().draws.Set({}); }
    // Searches all prompts since the test began. A text that was already shown once keeps
    // answering true, so a second refusal with the same words has to be proved with ToldCount.
    bool Told(const char* part) const {
        for (const UiPrompt& p : prompts.Shown())
            if (p.text.Find(part) != -1)
                return true;
        return false;
    }
    size_t ToldCount() const { return prompts.Shown().size(); }
    PromptAnswerer prompts;
    // Constructed with the fixture and destroyed after TearDown, so the double is in the module
    // for the whole test body.
    Pad pad;
};

// Windows reports a control as visible only when its parents are visible too, so on a tabbed
// dialog this is meaningful for the page in front.
bool Visible(DialogDriver& d, int id) {
    return d.Item(id)->IsWindowVisible() != 0;
}

// instance picks among items that share an id, counted from 0. It is decremented only on a
// matching id, because && skips it otherwise: with the ids 1, 2, 4, 4, 5, Item(c, 4, 1) is the
// fourth item. Answers null when there is no such item.
const SubCondition* Item(ICondition* c, int id, int instance = 0) {
    const ConditionRecord* r = c->GetHeader();
    for (int i = 0; i < r->header.subCount; ++i)
        if (r->items[i].id == id && instance-- == 0)
            return &r->items[i];
    return nullptr;
}
// A missing item gives an empty vector, so the comparison fails with a readable message instead of
// reading through null.
std::vector<int> DataOf(const SubCondition* s) {
    return s ? std::vector<int>(s->data, s->data + s->dataLength) : std::vector<int>{};
}
// Reads up to the terminator, which must therefore be part of the stored data.
std::string TextOf(const SubCondition* s) {
    return s && s->data ? std::string(reinterpret_cast<const char*>(s->data)) : std::string();
}
// Keeps the record's order and its duplicates, so a comparison also checks the order in which OK
// wrote the items.
std::vector<int> Ids(ICondition* c) {
    std::vector<int> ids;
    const ConditionRecord* r = c->GetHeader();
    for (int i = 0; i < r->header.subCount; ++i)
        ids.push_back(r->items[i].id);
    return ids;
}

// Appends a row of id with a record (the framework finds an item by id: add under a free id).
template <class Record> void AddRow(CBaseCondition* c, int id, const Record& record, BYTE format = 1) {
    const int k = 1;
    SubCondition* item = c->AddSubCondition(200, &k);
    // Renaming leaves 200 free again, so two calls with id 1 make two items instead of the second
    // replacing the first.
    item->id = WORD(id);
    item->format = format;
    item->data = static_cast<BYTE*>(ZovAlloc(sizeof record));
    // Copies raw bytes, so Record has to be a plain struct without pointers it owns.
    std::memcpy(item->data, &record, sizeof record);
    item->dataLength = sizeof record;
}

TEST_F(Dialogs, AcRowsShowStoredItemsRefuseBadInputAndAccept) {
    auto c = Make<CCntSSAc>();
    AddMap(c.get(), 1, {0, 1});
    ASSERT_EQ(AddTyped(c.get(), 4, "0-3", false), 1);
    // items[1] is the typed row, which was added second.
    c->GetHeader()->items[1].flags |= COND_IN_TOLERANCE;
    int result = EditWith<CCntSSAcDlg>(c.get(), [&](CCntSSAcDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "AC值条件设置");
        // The stored map {0, 1} comes back as the first box clear and the second checked, with the
        // row's own box 9103 on.
        EXPECT_TRUE(Checked(d, 9103) && Checked(d, 9105) && !Checked(d, 9104)) << "the stored class alone";
        // Item 4 was added with keep false and then flagged for the tolerance, hence 9011 instead
        // of 9010, and 7188 on.
        EXPECT_TRUE(Checked(d, 9009) && Checked(d, 9011) && !Checked(d, 9010) && Checked(d, 7188));
        EXPECT_EQ(d.Text(9012), "0-3");
        EXPECT_TRUE(Checked(d, 9111) && Checked(d, 9130)) << "the defaults of the empty rows";
        EXPECT_FALSE(Enabled(d, 9108) || Enabled(d, 9129));
        EXPECT_FALSE(Enabled(d, 9093));
        pad.Ask(dlg, 9012);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_AC_VAL");
        // keySet packs a range, with the highest value in the upper byte and the lowest in the
        // lower one: here 0 to 10.
        EXPECT_EQ(pad.Last().keySet, 10 << 8);
        pad.Ask(dlg, 9129);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_AC_DIS");
        pad.Ask(dlg, 9093);
        EXPECT_EQ(pad.Last().keyword, "LOCAL_ALLOWERROR");
        EXPECT_EQ(pad.Last().keySet, 1 << 8) << "one enabled item counts toward the tolerance";
        // One past the maximum of 10. The refusal leaves the dialog open, which lets the same
        // session go on to the next case.
        d.SetText(9012, "11");
        d.Click(IDOK);
        EXPECT_TRUE(Told("输入错误：数字范围为0到10之间！"));
        d.SetText(9012, "10");
        // Switches on a second row with nothing chosen in it, which OK must refuse even though the
        // other rows are now valid.
        d.Click(9107);
        EXPECT_TRUE(Enabled(d, 9108));
        d.Click(IDOK);
        EXPECT_TRUE(Told("]没有输入或选择有效数据！"));
        // The middle one of the row's three boxes; it is read back below as {0, 1, 0} in item 2.
        d.Click(9109);
        d.Click(9092);
        EXPECT_TRUE(Enabled(d, 9093));
        // Only one enabled item is marked for the tolerance, so 5 is out of range and 1 is the
        // largest value that passes.
        d.SetText(9093, "5");
        d.Click(IDOK);
        EXPECT_TRUE(Told("本级容错设置错误："));
        d.SetText(9093, "1");
        SaveWindowPng(dlg, "CCntSSAcDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    // The new item 2 stands between the stored 1 and 4: the record is written in row order, not in
    // the order of entry.
    EXPECT_EQ(Ids(c.get()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(DataOf(Item(c.get(), 1)), (std::vector<int>{0, 1}));
    EXPECT_EQ(DataOf(Item(c.get(), 2)), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(TextOf(Item(c.get(), 4)), "10");
    EXPECT_EQ(Item(c.get(), 4)->extraLength, 100u);
    // Masked to the two flags of interest: still an exclusion, still in the tolerance after the
    // edit.
    EXPECT_EQ(Item(c.get(), 4)->flags & (COND_KEEP | COND_IN_TOLERANCE), COND_IN_TOLERANCE);
    EXPECT_TRUE(c->GetHeader()->header.flags & COND_LEVEL_TOLERANCE);

    // Nothing enabled: refused, the record keeps its items; cancel answers 2.
    result = EditWith<CCntSSAcDlg>(c.get(), [&](CCntSSAcDlg*, DialogDriver& d) {
        // These clicks toggle, so they switch off the three rows the first session left on.
        for (int box : {9103, 9107, 9009})
            d.Click(box);
        d.Click(IDOK);
        EXPECT_TRUE(Told("没有定义有效条件，无法加入条件列表！"));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(Ids(c.get()), (std::vector<int>{1, 2, 4}));
}

TEST_F(Dialogs, SdpdRowsBoundTheirValuesByTheLottery) {
    auto c = Make<CCntSSSdpd>();
    int result = EditWith<CCntSSSdpdDlg>(c.get(), [&](CCntSSSdpdDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "散度偏度距条件设置");
        EXPECT_TRUE(Checked(d, 7331) && Checked(d, 9021));
        pad.Ask(dlg, 7462);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SDPD_SD");
        // The limit is 33 - 6 = 27: with the balls 1 to 6 the number 33 is 27 away from its
        // nearest ball, and no ticket does worse.
        EXPECT_EQ(pad.Last().keySet, 27 << 8);
        pad.Ask(dlg, 9024);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SDPD_PD");
        d.Click(7161);
        // Just past the limit; the row has to be switched on first by 7161, since the refusal
        // expected here is for an active row.
        d.SetText(7462, "28");
        d.Click(IDOK);
        EXPECT_TRUE(Told("数字范围为0到27之间！"));
        d.SetText(7462, "3-5");
        d.Click(9020);
        d.Click(9022);
        // Both ends of the range in one entry, so an off-by-one at either end would be refused.
        d.SetText(9024, "0,27");
        SaveWindowPng(dlg, "CCntSSSdpdDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(TextOf(Item(c.get(), 1)), "3-5");
    // 9022 replaced the default 9021, which turns the item into an exclusion.
    EXPECT_EQ(Item(c.get(), 2)->flags & COND_KEEP, 0);
    // Opens the dialog again on the record just written, to show that the text and the keep choice
    // survive the round trip.
    result = EditWith<CCntSSSdpdDlg>(c.get(), [&](CCntSSSdpdDlg*, DialogDriver& d) {
        EXPECT_EQ(d.Text(9024), "0,27");
        EXPECT_TRUE(Checked(d, 9022) && !Checked(d, 9021) && Checked(d, 7161));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, 2);
}

TEST_F(Dialogs, LinkRowsPadKeysAndParsers) {
    auto c = Make<CCntSSLink>();
    int result = EditWith<CCntSSLinkDlg>(c.get(), [&](CCntSSLinkDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "连号条件设置");
        // A row expects either a numeric range packed in keySet or a list of separate keys, not
        // both; the other field is then 0 or empty.
        const struct {
            int edit;
            const char* keyword;
            int keySet;
            const char* keys;
        } pads[] = {
            {9102, "BALLSIFT2_LINK_TYPE", 0, "0=,0 2=,2 3=,3 4=,4 5=,5 6=,6 "},
            {9103, "BALLSIFT2_LINK_TYPERANK", 0, "2=2 3=3 4=4 ,=, "},
            {9076, "BALLSIFT2_LINK_POS2", (5 << 8) | 1, ""},
            {9078, "BALLSIFT2_LINK_POS4", (3 << 8) | 1, ""},
            {9081, "BALLSIFT2_LINK_NUM", 0, "0=,0 2=,2 3=,3 4=,4 5=,5 6=,6 -=- "},
            {9087, "BALLSIFT2_LINK_GROUP", 3 << 8, ""},
            {7100, "BALLSIFT2_LINK_EVENNUM", 0, "0=,0 2=,2 3=,3 4=,4 5=,5 6=,6 -=- "},
        };
        for (const auto& p : pads) {
            pad.Ask(dlg, p.edit);
            EXPECT_EQ(pad.Last().keyword, p.keyword);
            EXPECT_EQ(pad.Last().keySet, p.keySet) << p.keyword;
            // Ask clears the keys before each request, so an empty string here proves that this
            // edit set none, not that the previous ones were overwritten.
            EXPECT_EQ(pad.pad.m_keys, p.keys) << p.keyword;
        }
        d.Click(9075);
        // The pad's range for this edit is (3 << 8) | 1, so 4 is the first value above it.
        d.SetText(9078, "4");
        d.Click(IDOK);
        EXPECT_TRUE(Told("数字范围为1到3之间！"));
        // The second click switches the row off again but leaves the "4" in it. OK no longer
        // checks it, and the row is stored as item 5 without COND_ENABLED.
        d.Click(9075);
        d.Click(9045);
        // Gives no usable combination, unlike "23,4" below, which gives two.
        d.SetText(9103, "1,8");
        d.Click(IDOK);
        EXPECT_TRUE(Told("没有输入有效的组合"));
        d.SetText(9103, "23,4");
        d.Click(7595);
        // The third row of this session, found again as item 9 with its text as typed.
        d.SetText(7100, "0,2");
        SaveWindowPng(dlg, "CCntSSLinkDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(Ids(c.get()), (std::vector<int>{2, 5, 9})) << "a switched-off row with text is kept off";
    EXPECT_EQ(Item(c.get(), 5)->flags & COND_ENABLED, 0);
    EXPECT_EQ(Item(c.get(), 2)->extraLength, 12u) << "the combinations 23 and 4";
    EXPECT_EQ(TextOf(Item(c.get(), 9)), "0,2");
}

TEST_F(Dialogs, EdgeDistancePagesCaptionsAndBounds) {
    auto c = Make<CCntSSSwBj>();
    // Item 258 belongs to the second page; the checks on 9114, 9115 and 9116 below show that
    // stored items find their way to the right page.
    AddMap(c.get(), 258, {0, 1});
    int result = EditWith<CCntSSSwBjDlg>(c.get(), [&](CCntSSSwBjDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "首尾边距条件设置");
        EXPECT_EQ(TabText(dlg->Tabs(), 0), "首尾边距");
        EXPECT_EQ(TabText(dlg->Tabs(), 1), "首尾边距尾数");
        // Both pages use the id 9081 for their typed values, so an id is unique only within a
        // page. Each page gets its own driver, and pad requests go to the page, not to the dialog.
        DialogDriver first(dlg->Page(0)), tail(dlg->Page(1));
        EXPECT_TRUE(Checked(first, 9104) && Checked(first, 9111) && Checked(first, 9079));
        EXPECT_TRUE(Checked(tail, 9114) && Checked(tail, 9116) && !Checked(tail, 9115));
        EXPECT_TRUE(Checked(tail, 9118) && Checked(tail, 9125) && Checked(tail, 9130));
        // The choices of a row are usable only while the row is on: 9116 belongs to the stored
        // item, 9119 to a row that is off.
        EXPECT_TRUE(Enabled(tail, 9116) && !Enabled(tail, 9119));
        pad.Ask(dlg->Page(0), 9081);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SWBJ_SWBJ");
        // Six different numbers lie at least 5 apart from first to last, as in 1 to 6, and at most
        // 33 - 1 = 32.
        EXPECT_EQ(pad.Last().keySet, (32 << 8) | 5);
        pad.Ask(dlg->Page(1), 9081);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SWBJ_TAIL");
        // 0x900 is 9 << 8: the last digit runs from 0 to 9.
        EXPECT_EQ(pad.Last().keySet, 0x900);
        pad.Ask(dlg->Page(1), 9129);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SWBJ_DIS");
        first.Click(9033);
        first.SetText(9081, "4");
        d.Click(IDOK);
        EXPECT_TRUE(Told("数字范围为5到32之间！"));
        first.SetText(9081, "5-32");
        // Row on, middle class, exclusion: stored below as item 261 with {0, 1, 0} and without
        // COND_KEEP.
        tail.Click(9121);
        tail.Click(9123);
        tail.Click(9126);
        // Only brings the second page to the front for the picture; the entries of the first page
        // are stored by OK all the same.
        dlg->Tabs().SetCurSel(1);
        SaveWindowPng(dlg, "CCntSSSwBjDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    // Rows switched off keep their choice, as switched-off items.
    EXPECT_EQ(Ids(c.get()), (std::vector<int>{1, 3, 257, 258, 259, 261}));
    // Item 262 is not in the list, because its edit 9129 stayed empty: a row that is off is stored
    // only if it holds a choice or text.
    EXPECT_EQ(Item(c.get(), 1)->flags & COND_ENABLED, 0);
    EXPECT_EQ(DataOf(Item(c.get(), 258)), (std::vector<int>{0, 1}));
    EXPECT_EQ(DataOf(Item(c.get(), 261)), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Item(c.get(), 261)->flags & COND_KEEP, 0);

    // The span lotteries' family names the value 跨度.
    Host().draws.m_family = 0x8000000;
    EditWith<CCntSSSwBjDlg>(c.get(), [&](CCntSSSwBjDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "跨度条件设置");
        EXPECT_EQ(TabText(dlg->Tabs(), 0), "跨度");
        EXPECT_EQ(TabText(dlg->Tabs(), 1), "跨度尾数");
        d.Click(IDCANCEL);
    });
    // Neither TearDown nor Set touches the family, so without this line later tests would run
    // under the other lottery.
    Host().draws.m_family = int(FAMILY_BALL);
}

TEST_F(Dialogs, FirstAndLastSumPages) {
    auto c = Make<CCntSSSwSum>();
    int result = EditWith<CCntSSSwSumDlg>(c.get(), [&](CCntSSSwSumDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "首尾和条件设置");
        EXPECT_EQ(TabText(dlg->Tabs(), 0), "首尾和");
        EXPECT_EQ(TabText(dlg->Tabs(), 1), "首尾合");
        DialogDriver first(dlg->Page(0)), tail(dlg->Page(1));
        pad.Ask(dlg->Page(0), 9081);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SWS_SUM");
        // The pad's range and the one OK enforces are separate: the pad is asked for 7 to 100,
        // while OK below accepts 7 to 61.
        EXPECT_EQ(pad.Last().keySet, (100 << 8) | 7);
        pad.Ask(dlg->Page(1), 9081);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SW_HENUM");
        pad.Ask(dlg->Page(1), 9129);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SW_HEDIS");
        first.Click(9033);
        // The largest sum comes from 28 to 33: 28 + 33 = 61, or 2 * 33 - 6 + 1. The smallest comes
        // from 1 to 6: 1 + 6 = 7.
        first.SetText(9081, "62");
        d.Click(IDOK);
        EXPECT_TRUE(Told("数字范围为7到61之间！"));
        first.SetText(9081, "7,61");
        tail.Click(9128);
        // Fills the digit distance row, stored as item 262, which the edge distance test left
        // empty.
        tail.SetText(9129, "0-2");
        SaveWindowPng(dlg, "CCntSSSwSumDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    // 258 is listed although nothing was stored or clicked for it, since a row keeps its default
    // choice even when it is off.
    EXPECT_EQ(Ids(c.get()), (std::vector<int>{1, 3, 257, 258, 259, 262}));
    EXPECT_EQ(Item(c.get(), 262)->extraLength, 10u);
}

TEST_F(Dialogs, RemainderPagesBuildRowsAndOkWritesThem) {
    auto c = Make<CCntSSRemainder>();
    int result = EditWith<CCntSSRemainderDlg>(c.get(), [&](CCntSSRemainderDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "余数条件设置");
        const char* tabs[5] = {"余数", "余数个数", "余数未出个数", "连续余数个数", "其它余数"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(TabText(dlg->Tabs(), i), tabs[i]);
        // RemainderPage counts from 1, in step with the item ids that its rows get, while the tabs
        // count from 0.
        CRemainderPage* first = dlg->RemainderPage(1);
        DialogDriver p1(first);
        EXPECT_TRUE(Checked(p1, 9214) && Checked(p1, 9201) && Checked(p1, 9092));
        // On this page box 9226 + r is remainder r and 9210 + n is divisor n, so 9229 is remainder
        // 3 and 9230, remainder 4, must be hidden.
        EXPECT_TRUE(Visible(p1, 9229) && !Visible(p1, 9230)) << "divisor 4: remainders 0-3";
        p1.Click(9217);
        EXPECT_TRUE(Visible(p1, 9232) && !Visible(p1, 9233)) << "divisor 7: remainders 0-6";
        // Checks the remainders 5 and 6, which exist for divisor 7 but not for the divisor 5
        // chosen next.
        p1.Click(9231);
        p1.Click(9232);
        p1.Click(9215);
        EXPECT_FALSE(Visible(p1, 9231) || Checked(p1, 9231)) << "divisor 5 hides and clears 5 and 6";
        // Had a hidden box stayed checked, this row would have been accepted with a remainder that
        // divisor 5 cannot give.
        first->List().OnAdd();
        EXPECT_TRUE(Told("条件输入不正确！")) << "no remainder checked";
        EXPECT_EQ(first->List().GetItemCount(), 0);
        p1.Click(9227);
        p1.Click(9229);
        first->List().OnAdd();
        ASSERT_EQ(first->List().GetItemCount(), 1);
        EXPECT_EQ(Cell(first->List(), 0, 2), "余数1");
        EXPECT_EQ(Cell(first->List(), 0, 3), "[第1位余数]除5余数: 1 3 ");

        CRemainderPage* count = dlg->RemainderPage(2);
        DialogDriver p2(count);
        pad.Ask(count, 9198);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_REM_REMAMOUNT");
        EXPECT_EQ(pad.Last().keySet, 6 << 8);
        // The count is limited by the six balls of a ticket, not by the divisor.
        p2.SetText(9198, "7");
        count->List().OnAdd();
        EXPECT_EQ(count->List().GetItemCount(), 0) << "seven of six balls";
        p2.SetText(9198, "0-6");
        // Makes this row an exclusion, checked after OK through the flags of item 2.
        p2.Click(9200);
        count->List().OnAdd();
        // The list shows the values one by one, so the typed "0-6" appears as 0123456.
        EXPECT_EQ(Cell(count->List(), 0, 3), "除4余0个数： 0123456");

        CRemainderPage* runs = dlg->RemainderPage(4);
        DialogDriver p4(runs);
        EXPECT_FALSE(Enabled(p4, 9255) || Enabled(p4, 9039));
        // On this page 9231 and 9260 switch the two edits on. The same id 9231 is a remainder box
        // on the first page.
        p4.Click(9231);
        p4.Click(9260);
        p4.SetText(9255, "2");
        p4.SetText(9039, "3");
        // One add makes two rows, one for each checked kind.
        runs->List().OnAdd();
        ASSERT_EQ(runs->List().GetItemCount(), 2);
        EXPECT_EQ(Cell(runs->List(), 0, 3), "除4最大邻断余数个数： 2") << "最大邻断 first";
        EXPECT_EQ(Cell(runs->List(), 1, 3), "除4最大邻出余数个数： 3");

        CRemainderPage* sums = dlg->RemainderPage(5);
        DialogDriver p5(sums);
        p5.Click(9221);
        pad.Ask(sums, 9198);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_REM_REMSUM2");
        // Six balls with a remainder of at most 10 each: 6 * 10 = 60.
        EXPECT_EQ(pad.Last().keySet, 60 << 8);
        p5.SetText(9198, "0,60");
        sums->List().OnAdd();
        EXPECT_EQ(Cell(sums->List(), 0, 3), "除11余数和：0,60");
        p5.Click(9217);
        pad.Ask(sums, 9198);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_REM_REMSUM");
        // With divisor 7 the limit falls to 6 * 6 = 36, so 37 is the first value refused.
        p5.SetText(9198, "37");
        sums->List().OnAdd();
        EXPECT_EQ(sums->List().GetItemCount(), 1) << "divisor 7 sums reach 36";
        dlg->Tabs().SetCurSel(0);
        SaveWindowPng(dlg, "CCntSSRemainderDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    // Page 3 got no row and so has no item; the two rows of page 4 share the id 4.
    EXPECT_EQ(Ids(c.get()), (std::vector<int>{1, 2, 4, 4, 5}));
    const SubCondition* first = Item(c.get(), 1);
    ASSERT_EQ(first->dataLength, 336u);
    RemainderItem r{};
    std::memcpy(&r, first->data, sizeof r);
    EXPECT_EQ(r.type, 0);
    EXPECT_EQ(r.divisor, 5);
    // The flags are indexed by the remainder itself, so 1 and 3 are the two boxes checked on the
    // first page.
    EXPECT_EQ(r.remainderFlags[1] + r.remainderFlags[3], 2);
    EXPECT_EQ(r.enabled, 1);
    EXPECT_EQ(Item(c.get(), 2)->flags & COND_KEEP, 0) << "the row's 排除 is the item's flag";
    EXPECT_EQ(Item(c.get(), 4, 1)->data[0], 1);
    // The number in the name counts the rows within one page, not the items of the record.
    EXPECT_STREQ(Item(c.get(), 4, 1)->name, "连续余数个数2");

    // The rows come back and their check cells change what OK writes.
    EditWith<CCntSSRemainderDlg>(c.get(), [&](CCntSSRemainderDlg* dlg, DialogDriver& d) {
        CRemainderPage* runs = dlg->RemainderPage(4);
        ASSERT_EQ(runs->List().GetItemCount(), 2);
        EXPECT_EQ(Cell(runs->List(), 1, 3), "除4最大邻出余数个数： 3");
        // Hands the page the row as if it had been selected in the list. Only the second kind's
        // box and edit may fill, since the row holds just that one.
        runs->Answer(LISTFLT_SHOWITEM, LPARAM(runs->List().GetItem(1)));
        DialogDriver p4(runs);
        EXPECT_TRUE(Checked(p4, 9260) && !Checked(p4, 9231));
        EXPECT_EQ(p4.Text(9039), "3");
        CRemainderPage* first = dlg->RemainderPage(1);
        first->List().GetListCtrl()->SetCheck(0, 1, false);
        ListFltRow row{0, first->List().GetItem(0), first->List().GetListCtrl()};
        // SetCheck only changes the list's cell; the test then passes on the notification itself,
        // and the row's stored state follows it.
        first->Answer(LISTFLT_CHECKCHANGED, LPARAM(&row));
        d.Click(IDOK);
    });
    // Clearing the check disables the item but does not remove it from the record.
    EXPECT_EQ(Item(c.get(), 1)->flags & COND_ENABLED, 0);
}

TEST_F(Dialogs, RemainderRowsBeyondTheRecordCountAreRefusedNotWrapped) {
    auto c = Make<CCntSSRemainder>();
    RemainderItem r{};
    r.divisor = 4;
    r.remainderFlags[0] = 1;
    r.enabled = r.keep = 1;
    // Two stored rows with one id, which give the record a known content to compare with after the
    // refusal.
    for (int i = 0; i < 2; ++i)
        AddRow(c.get(), 1, r);
    int result = EditWith<CCntSSRemainderDlg>(c.get(), [&](CCntSSRemainderDlg* dlg, DialogDriver& d) {
        for (int id = 1; id <= 5; ++id)
            for (int i = 0; i < 52; ++i) {
                auto* item = new CRemainderItemData;
                item->m_item = r;
                item->m_item.type = BYTE(i % 9);
                dlg->RemainderPage(id)->List().AddItem(item);
            }
        d.Click(IDOK);
        EXPECT_TRUE(Told("条件项总数不能超过255个！"));
        // The refusal leaves the dialog open, so it still has to be closed.
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(c->GetHeader()->header.subCount, 2) << "the record keeps its items";
}

TEST_F(Dialogs, ZonePagesRefuseARowWithoutAZoneIndex) {
    auto c = Make<CCntSSArea>();
    int result = EditWith<CCntSSAreaDlg>(c.get(), [&](CCntSSAreaDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "分区条件设置");
        EXPECT_EQ(TabText(dlg->Tabs(), 2), "连续分区断区个数");
        CZonePage* counts = dlg->ZonePage(1);
        DialogDriver p1(counts);
        EXPECT_TRUE(Checked(p1, 9222) && Checked(p1, 9231));
        EXPECT_TRUE(Visible(p1, 9241) && !Visible(p1, 9242)) << "three zones: indexes 1-3";
        // Under a larger zone count 9243, the box of index 5, can be checked. 9232 then sets four
        // zones, which must hide and clear it.
        p1.Click(9234);
        p1.Click(9243);
        p1.Click(9232);
        EXPECT_FALSE(Visible(p1, 9243) || Checked(p1, 9243));
        EXPECT_FALSE(Checked(p1, 9231)) << "no zone index stays checked";
        pad.Ask(counts, 9198);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_AREA_COUNT");
        EXPECT_EQ(pad.Last().keySet, 6 << 8);
        p1.SetText(9198, "7");
        counts->List().OnAdd();
        EXPECT_EQ(counts->List().GetItemCount(), 0);
        EXPECT_TRUE(Told("条件输入不正确！"));
        // The same text was already shown for the "7", so Told would be true in any case. Only a
        // growing count proves the second refusal.
        const size_t told = ToldCount();
        // A valid count this time, which leaves the missing zone index as the only reason to
        // refuse.
        p1.SetText(9198, "0-6");
        counts->List().OnAdd();
        EXPECT_GT(ToldCount(), told) << "without a zone index the input is refused";
        EXPECT_EQ(counts->List().GetItemCount(), 0) << "no zone 0 record, which would reject every ticket";
        // Index 3 of the four zones, stored below as b = 3 with a = 4.
        p1.Click(9241);
        counts->List().OnAdd();
        ASSERT_EQ(counts->List().GetItemCount(), 1);
        EXPECT_EQ(Cell(counts->List(), 0, 2), "分区个数1");

        CZonePage* runs = dlg->ZonePage(3);
        DialogDriver p3(runs);
        // Chooses 11 zones on this page, as the list text and the stored b = 11 confirm.
        p3.Click(9239);
        p3.Click(9231);
        p3.Click(9260);
        p3.SetText(9255, "1");
        p3.SetText(9039, "2-3");
        pad.Ask(runs, 9039);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_AREA_CONTINUE2");
        runs->List().OnAdd();
        ASSERT_EQ(runs->List().GetItemCount(), 2);
        EXPECT_EQ(Cell(runs->List(), 0, 3), "11分区最大邻断：1");
        // The range 2-3 is listed as its single values, 2 and 3.
        EXPECT_EQ(Cell(runs->List(), 1, 3), "11分区最大邻出：23");
        dlg->Tabs().SetCurSel(0);
        SaveWindowPng(dlg, "CCntSSAreaDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(Ids(c.get()), (std::vector<int>{1, 3, 3}));
    ZoneItem z{};
    ASSERT_EQ(Item(c.get(), 1)->dataLength, 88u);
    std::memcpy(&z, Item(c.get(), 1)->data, sizeof z);
    EXPECT_EQ(z.a, 4);
    EXPECT_EQ(z.b, 3) << "the zone index clicked";
    EXPECT_EQ(z.valueFlags[6], 1);
    EXPECT_EQ(z.enabled, 1);
    std::memcpy(&z, Item(c.get(), 3, 1)->data, sizeof z);
    // For the items of page 3 the fields hold something else than for page 1: a is the kind of
    // run, 1 for the second edit, and b the number of zones.
    EXPECT_EQ(z.a, 1);
    EXPECT_EQ(z.b, 11);

    EditWith<CCntSSAreaDlg>(c.get(), [&](CCntSSAreaDlg* dlg, DialogDriver& d) {
        CZonePage* runs = dlg->ZonePage(3);
        ASSERT_EQ(runs->List().GetItemCount(), 2);
        runs->Answer(LISTFLT_SHOWITEM, LPARAM(runs->List().GetItem(0)));
        DialogDriver p3(runs);
        // The row holds one kind only, so showing the first row checks 9231 and leaves 9260 clear,
        // although both were added together.
        EXPECT_TRUE(Checked(p3, 9231) && Checked(p3, 9239) && !Checked(p3, 9260));
        EXPECT_EQ(p3.Text(9255), "1");
        d.Click(IDCANCEL);
    });
}

TEST_F(Dialogs, AmplitudeRulesFromTheDialog) {
    auto c = Make<CCntSSAmplitude>();
    int result = EditWith<CCntSSAmplitudeDlg>(c.get(), [&](CCntSSAmplitudeDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "振幅条件设置");
        auto* position = static_cast<CComboBox*>(d.Item(9197));
        EXPECT_EQ(position->GetCount(), 6);
        EXPECT_TRUE(Checked(d, 9201) && Checked(d, 9199));
        pad.Ask(dlg, 9198);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_DIS_RED");
        // Two numbers from 1 to 33 differ by at most 32.
        EXPECT_EQ(pad.Last().keySet, 32 << 8);
        d.SetText(9198, "34");
        dlg->List().OnAdd();
        EXPECT_TRUE(Told("条件输入不正确！"));
        // The list of positions counts from 0, so this is the third; the same 2 is stored in the
        // item.
        position->SetCurSel(2);
        d.SetText(9198, "1,2");
        // The box is on by default, so the click clears it and the stored tolerance is 0.
        d.Click(9199);
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_EQ(Cell(dlg->List(), 0, 2), "振幅1");
        EXPECT_EQ(Cell(dlg->List(), 0, 3), std::string(CCntSSAmplitude::PositionName(2)));
        EXPECT_EQ(Cell(dlg->List(), 0, 4), "1 2");
        SaveWindowPng(dlg, "CCntSSAmplitudeDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    ASSERT_EQ(Ids(c.get()), (std::vector<int>{1}));
    AmplitudeItem a{};
    ASSERT_EQ(Item(c.get(), 1)->dataLength, 144u);
    std::memcpy(&a, Item(c.get(), 1)->data, sizeof a);
    EXPECT_EQ(a.position, 2);
    // allowed is indexed by the amplitude, so "1,2" sets the places 1 and 2 and leaves 0 clear.
    EXPECT_TRUE(a.allowed[1] && a.allowed[2] && !a.allowed[0]);
    EXPECT_EQ(a.tolerance, 0);
    EditWith<CCntSSAmplitudeDlg>(c.get(), [&](CCntSSAmplitudeDlg* dlg, DialogDriver& d) {
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        dlg->Answer(LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
        EXPECT_EQ(static_cast<CComboBox*>(d.Item(9197))->GetCurSel(), 2);
        // The text is rebuilt from the flags, with commas; the list cell for the same row uses a
        // space.
        EXPECT_EQ(d.Text(9198), "1,2");
        EXPECT_FALSE(Checked(d, 9199));
        d.Click(IDCANCEL);
    });
}

TEST_F(Dialogs, StoredRowsThatDoNotLoadStayAsZeroedRows) {
    // Unlike BallCore's other list dialogs, BallSift2's keep a short stored row as an empty one.
    auto c = Make<CCntSSAmplitude>();
    // Four bytes against the 144 of an AmplitudeItem, so the row cannot be loaded.
    AddMap(c.get(), 1, {1, 2, 3, 4});
    EditWith<CCntSSAmplitudeDlg>(c.get(), [&](CCntSSAmplitudeDlg* dlg, DialogDriver& d) {
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_EQ(Cell(dlg->List(), 0, 2), "振幅1");
        // The name is still given by position in the list, but with no amplitude allowed the value
        // cell is empty.
        EXPECT_EQ(Cell(dlg->List(), 0, 4), "");
        d.Click(IDCANCEL);
    });
}

TEST_F(Dialogs, RepeatRulesFromTheDialog) {
    // Ten draws set the limit for the number of draws a row may look back; their equal contents do
    // not matter to this test.
    std::vector<Ticket> draws(10, Ticket{1, 2, 3, 4, 5, 6});
    Host().draws.Set(draws);
    auto c = Make<CCntSSRepeat>();
    int result = EditWith<CCntSSRepeatDlg>(c.get(), [&](CCntSSRepeatDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "重复号条件设置");
        EXPECT_EQ(d.Text(9230), "(1-10)");
        EXPECT_TRUE(Checked(d, 9202) && Checked(d, 9201) && Checked(d, 9199));
        pad.Ask(dlg, 9206);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_REPEAT_NUM");
        // A ticket can repeat 0 to 6 balls, so there is one key for each of these and one for the
        // dash.
        EXPECT_EQ(pad.pad.m_keys, "0=0 1=1 2=2 3=3 4=4 5=5 6=6 -=- ");
        pad.Ask(dlg, 9207);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_REPEAT_ISSUE");
        // 0x3200 is 50 << 8, the pad's own upper limit. The history's ten draws are checked only
        // when the row is added.
        EXPECT_EQ(pad.Last().keySet, 0x3200);
        d.Click(9203);
        pad.Ask(dlg, 9207);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_REPEAT_ISSUE2");
        // A valid draw number, so that the refusal below can come only from the count of 7.
        d.SetText(9207, "5");
        d.SetText(9206, "7");
        dlg->List().OnAdd();
        EXPECT_TRUE(Told("条件输入不正确！")) << "seven of six balls";
        d.SetText(9206, "0-2");
        // The count is valid now and the draw number is one past the ten draws.
        d.SetText(9207, "11");
        dlg->List().OnAdd();
        EXPECT_EQ(dlg->List().GetItemCount(), 0) << "beyond the ten draws";
        d.SetText(9207, "5");
        dlg->List().OnAdd();
        // Back to the other kind: with 9203 a 5 means draws 1 to 5, with 9202 the fifth draw
        // alone.
        d.Click(9202);
        d.SetText(9207, "5");
        d.Click(9200);
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 2);
        EXPECT_EQ(Cell(dlg->List(), 0, 3), "前N期：1-5");
        EXPECT_EQ(Cell(dlg->List(), 0, 4), "012");
        EXPECT_EQ(Cell(dlg->List(), 1, 3), "前第N期：5");
        EXPECT_EQ(Cell(dlg->List(), 1, 2), "重复号2");
        SaveWindowPng(dlg, "CCntSSRepeatDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    ASSERT_EQ(Ids(c.get()), (std::vector<int>{1, 1}));
    EXPECT_EQ(Item(c.get(), 1)->format, 2);
    CString text;
    EXPECT_STREQ(*c->FormatSubText(&text, Item(c.get(), 1)), "前N期：1-5重复号个数：012");
    // The second row was added after 9200 had been clicked, so it alone is an exclusion.
    EXPECT_EQ(Item(c.get(), 1, 1)->flags & COND_KEEP, 0);
    EditWith<CCntSSRepeatDlg>(c.get(), [&](CCntSSRepeatDlg* dlg, DialogDriver& d) {
        ASSERT_EQ(dlg->List().GetItemCount(), 2);
        dlg->Answer(LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(1)));
        EXPECT_TRUE(Checked(d, 9202) && Checked(d, 9200));
        EXPECT_EQ(d.Text(9207), "5");
        // The counts come back as single digits, not as the "0-2" that was typed, because the row
        // keeps values and not the text.
        EXPECT_EQ(d.Text(9206), "012");
        d.Click(IDCANCEL);
    });
}

} // namespace
} // namespace ball2test
