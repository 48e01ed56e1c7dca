/*
 * Drives the settings dialogs by control id and checks both what they show and what they store. A
 * test puts rows into a condition, opens its dialog through EditWith and works the controls inside
 * the lambda, then reads the condition's record back once the dialog has closed. The fixture's
 * prompts and pad stand in for message boxes and the input pad, and Host() supplies draws shared
 * between tests. An ASSERT inside a lambda leaves just that lambda, so the code after EditWith
 * still runs and checks the result itself.
 */
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball3/CntSS3PTESumDlg.h"
#include "conditions/ball3/CntSS3PTGCXT.h"
#include "conditions/ball3/CntSS3PTGSPJ.h"
#include "conditions/ball3/CntSS3PTGSkip.h"
#include "conditions/ball3/CntSS3PTNexusDlg.h"
#include "conditions/ball3/CntSS3PTPDiff.h"
#include "conditions/ball3/CntSS3PTPSum.h"
#include "conditions/ball3/CntSS3PTPatternDlg.h"
#include "conditions/ball3/CntSS3PTSSkip.h"
#include "conditions/ball3/CntSS3PTSkipDlg.h"
#include "conditions/ball3/PairDlg.h"
#include "conditions/ball3/tests/Ball3TestSupport.h"
#include "conditions/three/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"

using namespace ball2test;
using ball3test::AddRule;
using tritest::Checked;
using tritest::EditWith;
using tritest::Enabled;

namespace {

// SetUp clears the draws that another test may have left in the shared host. IDOK as the fallback
// answer lets a test go on after a refusal's message box.
struct Dialogs : ::testing::Test {
    void SetUp() override {
        Host().draws.Set({});
        prompts.SetFallback(IDOK);
    }
    // Looks for a part of the text in the prompts that Shown() lists, whichever of them holds it,
    // so it does not prove which step raised the prompt.
    bool Told(const char* part) const {
        for (const UiPrompt& p : prompts.Shown())
            if (p.text.Find(part) != -1)
                return true;
        return false;
    }
    PromptAnswerer prompts;
    Pad pad;
};

// Copies the record of the row that is number instance, from 0, among the rows with this id. The
// counter goes down on matching ids alone and is negative after the hit, so no second row is
// copied. If there is no such row the result is all zero, and the min keeps a row of the wrong
// length from overrunning the copy.
template <class Record> Record RecordOf(ICondition* c, int instance, int id = 1) {
    Record r{};
    const ConditionRecord* h = c->GetHeader();
    for (int i = 0; i < h->header.subCount; ++i)
        if (h->items[i].id == id && instance-- == 0) {
            EXPECT_EQ(h->items[i].dataLength, sizeof r);
            EXPECT_EQ(h->items[i].format, 1);
            std::memcpy(&r, h->items[i].data, std::min<size_t>(sizeof r, h->items[i].dataLength));
        }
    return r;
}

// Follows a stored rule through the dialog unchanged, has an incomplete row refused, and adds two
// rules with a single click.
TEST_F(Dialogs, PairSumRulesFromTheDialog) {
    auto c = Make<CCntSS3PTPSum>();
    PairSumItem stored{};
    // Pair 2 is positions 2 and 3, and kind 6 is the 012 route row: three text rows, then parity,
    // size and prime come before it. Flags 0 and 2 accept routes 0 and 2, and keep 0 makes it an
    // excluding rule.
    stored.pair = 2, stored.kind = 6, stored.enabled = 1, stored.keep = 0, stored.tolerance = 0;
    stored.flags[0] = stored.flags[2] = 1;
    AddRule(c.get(), stored);
    int result = EditWith<CCntSS3PTPSumDlg>(c.get(), [&](CCntSS3PTPSumDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "位和条件设置");
        // The defaults.
        EXPECT_TRUE(Checked(d, 2045) && !Checked(d, 2046));
        EXPECT_TRUE(Checked(d, 5897) && !Checked(d, 5896) && Checked(d, 5898));
        // 9104 is 奇数 and 9118 is 质数, the first radio of each class row, while 9127 is the
        // tolerance box of the last row.
        EXPECT_TRUE(Checked(d, 9104) && !Checked(d, 9105) && Checked(d, 9118) && Checked(d, 9127));
        EXPECT_FALSE(Checked(d, 4567) || Enabled(d, 4561) || Enabled(d, 9108));
        // The stored rule.
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_EQ(Cell(dlg->List(), 0, 2), "位和1");
        EXPECT_EQ(Cell(dlg->List(), 0, 3), "[第2位+第3位]位合012路：0路 2路 ");
        // Sends the message for showing a row directly, so no list selection has to be simulated.
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
        EXPECT_TRUE(Checked(d, 2047) && !Checked(d, 2045));
        EXPECT_TRUE(Checked(d, 9107) && Checked(d, 9108) && !Checked(d, 9109) && Checked(d, 9110));
        EXPECT_TRUE(Checked(d, 2039) && !Checked(d, 2038) && !Checked(d, 9113));
        EXPECT_TRUE(Enabled(d, 9108));
        // A route row without a route is refused.
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_RESET, 0);
        // Ticks the route row but none of its three boxes, so BuildRecord returns false and no
        // item is left to add.
        d.Click(9107);
        dlg->List().OnAdd();
        EXPECT_TRUE(Told("条件输入不正确！"));
        EXPECT_EQ(dlg->List().GetItemCount(), 1);
        d.Click(9107);
        // Two rules of positions 1 and 3: sums 10-12 and an even tail.
        pad.Ask(dlg, 4561);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT_POSADD_ADD");
        // The largest number is 33 here, so the largest sum is 33 + 32 = 65; the smallest is 1 + 2
        // = 3.
        EXPECT_EQ(pad.Last().keySet, (65 << 8) + 3);
        d.Click(2046);
        EXPECT_FALSE(Checked(d, 2045));
        d.Click(4567);
        d.SetText(4561, "10,11,12");
        // Ticks the parity row, chooses 偶数 and takes its tolerance off. The sum row keeps its
        // default tolerance, so the two new rules must differ in that byte.
        d.Click(9103);
        d.Click(9105);
        d.Click(9106);
        dlg->List().OnAdd();
        // One add turned both ticked rows into rules for the pair chosen above, 1 + 2 = 3 in all.
        ASSERT_EQ(dlg->List().GetItemCount(), 3);
        EXPECT_EQ(Cell(dlg->List(), 1, 3), "[第1位+第3位]位和：10,11,12");
        EXPECT_EQ(Cell(dlg->List(), 2, 3), "[第1位+第3位]位合奇偶：偶数");
        EXPECT_EQ(Cell(dlg->List(), 2, 2), "位和3");
        // The parity rule's class is its own: the list shows no 保留 cell to change it.
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(2)));
        EXPECT_TRUE(Checked(d, 9105) && !Checked(d, 9104) && !Checked(d, 9106));
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(1)));
        // The edit is filled from the rule's text, so this also proves that the part after the
        // colon comes back as typed.
        EXPECT_EQ(d.Text(4561), "10,11,12");
        SaveWindowPng(dlg, "CCntSS3PTPSumDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    ASSERT_EQ(c->GetHeader()->header.subCount, 3);
    // The whole record is compared, so opening the dialog and pressing OK may not alter a single
    // byte of a rule nobody touched.
    const PairSumItem route = RecordOf<PairSumItem>(c.get(), 0);
    EXPECT_EQ(std::memcmp(&route, &stored, sizeof stored), 0);
    const PairSumItem sum = RecordOf<PairSumItem>(c.get(), 1);
    EXPECT_EQ(sum.pair, 1);
    EXPECT_EQ(sum.kind, 0);
    EXPECT_EQ(sum.keep, 1);
    EXPECT_EQ(sum.tolerance, 1);
    // The full map is checked, which also catches values set by mistake outside 10 to 12.
    for (int v = 0; v < 100; ++v)
        EXPECT_EQ(sum.map[v], v >= 10 && v <= 12 ? 1 : 0) << v;
    const PairSumItem parity = RecordOf<PairSumItem>(c.get(), 2);
    EXPECT_EQ(parity.kind, 3);
    EXPECT_EQ(parity.keep, 0) << "even";
    EXPECT_EQ(parity.tolerance, 0);
    CString text;
    c->FormatSubText(&text, &c->GetHeader()->items[1]);
    EXPECT_EQ(std::string(text.GetString()), "[第1位+第3位]位和：10,11,12");
}

// Covers what sets differences apart: negative values, the pad built in code and the map shifted
// by 100.
TEST_F(Dialogs, PairDifferenceRulesFromTheDialog) {
    auto c = Make<CCntSS3PTPDiff>();
    int result = EditWith<CCntSS3PTPDiffDlg>(c.get(), [&](CCntSS3PTPDiffDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "位差条件设置");
        EXPECT_TRUE(Checked(d, 2049) && Checked(d, 2042) && Checked(d, 2044) && Checked(d, 2046));
        // 2041 is the one edit that CCntSS3PTPDiffDlg::OpenPad serves itself, hence key set 0 and
        // keys added one by one from -32, which is 1 - 33.
        pad.Ask(dlg, 2041);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT_POSDIFF");
        EXPECT_EQ(pad.Last().keySet, 0);
        EXPECT_EQ(pad.pad.m_keys.rfind("-32=-32, -31=-31, ", 0), 0u) << pad.pad.m_keys;
        pad.Ask(dlg, 2045);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT_POSDIFFABS");
        // The largest absolute difference is 33 - 1 = 32 and the low byte holds the smallest
        // number, 1.
        EXPECT_EQ(pad.Last().keySet, (32 << 8) + 1);
        // A range whose first value is not below its second adds nothing.
        d.Click(2040);
        d.SetText(2041, "5-3");
        dlg->List().OnAdd();
        EXPECT_TRUE(Told("条件输入不正确！"));
        EXPECT_EQ(dlg->List().GetItemCount(), 0);
        // The first minus is a sign and the second makes the range, so this reads as -3 to 2.
        d.SetText(2041, "-3-2");
        d.Click(2043);
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_EQ(Cell(dlg->List(), 0, 3), "[第1位-第2位]位差：-3,-2,-1,0,1,2");
        EXPECT_EQ(Cell(dlg->List(), 0, 2), "位差1");
        // The reset unticks the signed row but leaves the list alone; otherwise the next add would
        // make a signed rule again as well.
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_RESET, 0);
        d.Click(2050);
        d.Click(4501);
        d.SetText(2045, "4,15,22");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 2);
        EXPECT_EQ(Cell(dlg->List(), 1, 3), "[第1位-第3位]绝对值：4,15,22");
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
        // The range comes back written out value by value, since the record keeps a map and not
        // the typed text.
        EXPECT_EQ(d.Text(2041), "-3,-2,-1,0,1,2");
        EXPECT_TRUE(Checked(d, 2043) && !Checked(d, 2042) && Checked(d, 2049));
        SaveWindowPng(dlg, "CCntSS3PTPDiffDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    ASSERT_EQ(c->GetHeader()->header.subCount, 2);
    const PairDiffItem signedRule = RecordOf<PairDiffItem>(c.get(), 0);
    EXPECT_EQ(signedRule.keep, 0);
    // Value v sits at v + 100, so entries 97 to 102 must be set and the other 194 clear.
    for (int v = -100; v < 100; ++v)
        EXPECT_EQ(signedRule.map[v + 100], v >= -3 && v <= 2 ? 1 : 0) << v;
    const PairDiffItem abs = RecordOf<PairDiffItem>(c.get(), 1);
    EXPECT_EQ(abs.pair, 1);
    EXPECT_EQ(abs.kind, 1);
    EXPECT_TRUE(abs.map[4] && abs.map[15] && abs.map[22] && !abs.map[5]);
    // Shown again, the stored rules make the same records.
    auto bytes = [&] {
        // Joins the data of all rows in order, so a changed, lost or moved row shows up in one
        // comparison.
        std::vector<BYTE> all;
        const ConditionRecord* h = c->GetHeader();
        for (int i = 0; i < h->header.subCount; ++i)
            all.insert(all.end(), h->items[i].data, h->items[i].data + h->items[i].dataLength);
        return all;
    };
    const std::vector<BYTE> before = bytes();
    EditWith<CCntSS3PTPDiffDlg>(c.get(), [&](CCntSS3PTPDiffDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->List().GetItemCount(), 2);
        d.Click(IDOK);
    });
    EXPECT_EQ(bytes(), before);
}

// Checks the special sum dialog, where the kind is chosen in a combo box and a text with a sum
// above 99 is refused.
TEST_F(Dialogs, SpecialSumRulesFromTheDialog) {
    auto c = Make<CCntSS3PTESum>();
    SpecialSumItem stored{};
    // Kind 7 must show up as entry 7 of the combo box, and the two allowed sums as "05 31" in the
    // edit.
    stored.enabled = 1, stored.keep = 0, stored.tolerance = 0, stored.kind = 7;
    stored.allowed[5] = stored.allowed[31] = 1;
    AddRule(c.get(), stored);
    int result = EditWith<CCntSS3PTESumDlg>(c.get(), [&](CCntSS3PTESumDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "特码和条件设置");
        auto* kind = static_cast<CComboBox*>(d.Item(4543));
        ASSERT_EQ(kind->GetCount(), 12);
        EXPECT_EQ(kind->GetCurSel(), 0);
        EXPECT_TRUE(Checked(d, 4544) && !Checked(d, 4545) && Checked(d, 4299));
        EXPECT_EQ(d.Text(4546), "");
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_EQ(Cell(dlg->List(), 0, 2), "特码和1");
        EXPECT_EQ(Cell(dlg->List(), 0, 3), "1路和:05 31");
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
        EXPECT_EQ(kind->GetCurSel(), 7);
        EXPECT_EQ(d.Text(4546), "05 31");
        EXPECT_TRUE(Checked(d, 4545) && !Checked(d, 4544) && !Checked(d, 4299));
        pad.Ask(dlg, 4546);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT3_ESPECIAL_SUM");
        EXPECT_EQ(pad.Last().keySet, 0x6400);
        // The count taken before the request shows that asking for the level edit, 2000, opens
        // nothing new.
        const size_t opened = pad.pad.m_opened.size();
        pad.Ask(dlg, 2000);
        EXPECT_EQ(pad.pad.m_opened.size(), opened) << "no pad for the level tolerance";
        // A sum the record cannot hold is refused with the reason.
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_RESET, 0);
        // The record has entries for the sums 0 to 99, so 120 has no place in it.
        d.SetText(4546, "120");
        dlg->List().OnAdd();
        EXPECT_TRUE(Told("条件输入不正确！"));
        EXPECT_TRUE(Told("0到99")) << "the stored range";
        EXPECT_EQ(dlg->List().GetItemCount(), 1);
        // SetCurSel sends no change notification, so the dialog has to read the kind from the
        // combo box when the rule is added.
        kind->SetCurSel(0);
        d.SetText(4546, "5-8,12");
        d.Click(4299);
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 2);
        EXPECT_EQ(Cell(dlg->List(), 1, 3), "奇码和:05 06 07 08 12");
        SaveWindowPng(dlg, "CCntSS3PTESumDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    ASSERT_EQ(c->GetHeader()->header.subCount, 2);
    const SpecialSumItem back = RecordOf<SpecialSumItem>(c.get(), 0);
    EXPECT_EQ(std::memcmp(&back, &stored, sizeof stored), 0);
    const SpecialSumItem odd = RecordOf<SpecialSumItem>(c.get(), 1);
    EXPECT_EQ(odd.kind, 0);
    EXPECT_EQ(odd.keep, 1);
    EXPECT_EQ(odd.tolerance, 0);
    // "5-8,12" sets entries 5, 6, 7, 8 and 12 and no others.
    for (int s = 0; s < 100; ++s)
        EXPECT_EQ(odd.allowed[s], (s >= 5 && s <= 8) || s == 12 ? 1 : 0) << s;
}

// Finds the first row with the id, or null. The pointer leads into the condition's own record, so
// use it before the condition is changed again.
const SubCondition* ItemOf(ICondition* c, int id) {
    const ConditionRecord* h = c->GetHeader();
    for (int i = 0; i < h->header.subCount; ++i)
        if (h->items[i].id == id)
            return &h->items[i];
    return nullptr;
}

// Two sorts of row share this condition: a list of relation rules with id 3, and single position
// rows, where id 1 is that of the largest ball.
TEST_F(Dialogs, RelationRulesAndPositionsFromTheDialog) {
    auto c = Make<CCntSS3PTNexus>();
    // The last three values are positions 2 and 4, counted from 0, and relation 2. The list shows
    // them counted from 1, as 第3位 相连 第5位.
    const RelationItem stored{1, 0, 0, 2, 4, 2};
    ball3test::AddRule(c.get(), stored);
    // AddRule gives each row id 1, which here belongs to a position row, so the id is changed
    // before the dialog reads it.
    c->GetHeader()->items[0].id = 3;
    int result = EditWith<CCntSS3PTNexusDlg>(c.get(), [&](CCntSS3PTNexusDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "关系条件设置");
        auto* first = static_cast<CComboBox*>(d.Item(4288));
        auto* relation = static_cast<CComboBox*>(d.Item(4289));
        auto* second = static_cast<CComboBox*>(d.Item(4460));
        ASSERT_EQ(first->GetCount(), 6);
        EXPECT_EQ(relation->GetCount(), 3);
        EXPECT_TRUE(first->GetCurSel() == 0 && second->GetCurSel() == 1 && relation->GetCurSel() == 0);
        EXPECT_TRUE(Checked(d, 4290) && !Checked(d, 4291) && Checked(d, 4292));
        EXPECT_TRUE(Checked(d, 4280) && Checked(d, 4284));
        EXPECT_FALSE(Checked(d, 4279) || Enabled(d, 4287) || Enabled(d, 4282));
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_EQ(Cell(dlg->List(), 0, 2), "关系1");
        EXPECT_EQ(Cell(dlg->List(), 0, 3), "第3位 相连 第5位");
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
        EXPECT_TRUE(first->GetCurSel() == 2 && second->GetCurSel() == 4 && relation->GetCurSel() == 2);
        EXPECT_TRUE(Checked(d, 4291) && !Checked(d, 4290) && !Checked(d, 4292));
        // A position against itself is refused.
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_RESET, 0);
        // The reset put the first position back to entry 0, so both combo boxes now name the same
        // position.
        second->SetCurSel(0);
        dlg->List().OnAdd();
        EXPECT_TRUE(Told("条件输入不正确！"));
        EXPECT_EQ(dlg->List().GetItemCount(), 1);
        // Entries 0 and 2 with relation 1 must read 第1位 小于 第3位.
        second->SetCurSel(2);
        relation->SetCurSel(1);
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 2);
        EXPECT_EQ(Cell(dlg->List(), 1, 3), "第1位 小于 第3位");
        // The largest ball's positions.
        d.Click(4279);
        EXPECT_TRUE(Enabled(d, 4287) && Enabled(d, 4282));
        pad.Ask(dlg, 4287);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT3_NEXUS_MAXPOS");
        // The keys run from 1 to 6, one for each position of a six-ball draw.
        EXPECT_EQ(pad.Last().keySet, (6 << 8) | 1);
        // Each digit is a position, so "56" means positions 5 and 6.
        d.SetText(4287, "56");
        d.Click(4281);
        EXPECT_FALSE(Checked(d, 4280));
        SaveWindowPng(dlg, "CCntSS3PTNexusDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, 1);
    const SubCondition* max = ItemOf(c.get(), 1);
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(max->data)), "56");
    // Two digits and the closing zero.
    EXPECT_EQ(max->dataLength, 3u);
    EXPECT_EQ(max->extraLength, 10u);
    // The extra data has an entry for each digit 0 to 9, indexed by the digit itself, so 5 and 6
    // are set and 1 is not.
    EXPECT_TRUE(max->extra[5] && max->extra[6] && !max->extra[1]);
    EXPECT_EQ(ItemOf(c.get(), 2), nullptr) << "an unchecked row is not kept";
    const RelationItem back = RecordOf<RelationItem>(c.get(), 0, 3);
    EXPECT_EQ(std::memcmp(&back, &stored, sizeof stored), 0);
    const RelationItem less = RecordOf<RelationItem>(c.get(), 1, 3);
    EXPECT_TRUE(less.first == 0 && less.second == 2 && less.relation == 1 && less.keep == 1);
    // A stored position row is shown again; a text that does not parse keeps the dialog open.
    EditWith<CCntSS3PTNexusDlg>(c.get(), [&](CCntSS3PTNexusDlg*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 4279) && Checked(d, 4281) && !Checked(d, 4280));
        EXPECT_EQ(d.Text(4287), "56");
        // 9 is not one of the six positions, so OK must be refused with the dialog still open; the
        // cancel then ends it.
        d.SetText(4287, "9");
        d.Click(IDOK);
        EXPECT_TRUE(Told("输入错误"));
        d.Click(IDCANCEL);
    });
}

// The dialog has one page for each of six positions, one for the sum and one for its tail. Rows
// are stored, shown, added to and written back across several pages.
TEST_F(Dialogs, OmissionPagesShowAndWriteTheirRows) {
    auto c = Make<CCntSS3PTGSkip>();
    AddMap(c.get(), 0x101 + 2, {0, 1}); // position 2, row 3: composite
    // Typed row of the last page; the false stores it without COND_KEEP, so the page must show the
    // exclude radio.
    ASSERT_EQ(AddTyped(c.get(), 0x907, "5", false), 1);
    int result = EditWith<CCntSS3PTSkipDlg>(c.get(), [&](CCntSS3PTSkipDlg* dlg, DialogDriver&) {
        EXPECT_EQ(Caption(dlg), "遗漏条件设置");
        ASSERT_EQ(dlg->Tabs().GetItemCount(), 8);
        EXPECT_EQ(tritest::TabText(dlg->Tabs(), 0), "第1位");
        EXPECT_EQ(tritest::TabText(dlg->Tabs(), 5), "第6位");
        EXPECT_EQ(tritest::TabText(dlg->Tabs(), 6), "和值");
        EXPECT_EQ(tritest::TabText(dlg->Tabs(), 7), "合值");
        // The pages repeat control ids, 9104 for example, so each page needs a driver of its own.
        DialogDriver first(dlg->Page(0)), second(dlg->Page(1)), sum(dlg->Page(6)), tail(dlg->Page(7));
        // Defaults of an empty page.
        EXPECT_TRUE(Checked(first, 9104) && Checked(first, 9115) && Checked(first, 9118));
        EXPECT_TRUE(Checked(first, 9111) && Checked(first, 9130) && Checked(first, 4496));
        EXPECT_FALSE(Checked(first, 9117) || Enabled(first, 9118) || Checked(first, 9120));
        EXPECT_TRUE(Checked(sum, 9104) && Checked(sum, 9111) && Checked(sum, 9079));
        // The stored rows.
        EXPECT_TRUE(Checked(second, 9117) && Enabled(second, 9178));
        EXPECT_TRUE(Checked(second, 9178) && !Checked(second, 9118));
        EXPECT_FALSE(Enabled(second, 9104)) << "the other rows stay off";
        EXPECT_TRUE(Checked(tail, 9033) && Checked(tail, 9080) && !Checked(tail, 9079));
        EXPECT_EQ(tail.Text(9081), "5");
        // The pads; on 合值 the 数字 edit gets HEDIS and 距离 HENUM.
        pad.Ask(dlg->Page(7), 9081);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SKIP_HEDIS");
        EXPECT_EQ(pad.Last().keySet, 9 << 8);
        pad.Ask(dlg->Page(7), 9129);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SKIP_HENUM");
        pad.Ask(dlg->Page(0), 4499);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SKIP_BIT");
        EXPECT_EQ(pad.Last().keySet, 100 << 8);
        pad.Ask(dlg->Page(6), 9081);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT2_SKIP_SUMNUM");
        // An enabled row without data is refused.
        first.Click(4495);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(Told("没有输入或选择有效数据"));
        first.SetText(4499, "3-5");
        // Switches the route row on and ticks its third box, which must arrive below as data 0, 0,
        // 1.
        first.Click(9107);
        first.Click(9110);
        // The second page is the current one when OK is pressed, yet the rows entered on the first
        // page have to be written as well.
        dlg->Tabs().SetCurSel(1);
        SaveWindowPng(dlg, "CCntSS3PTSkipDlg.png");
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(result, 1);
    const SubCondition* value = ItemOf(c.get(), 8);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(value->data)), "3-5");
    EXPECT_TRUE(value->flags & COND_KEEP);
    const SubCondition* route = ItemOf(c.get(), 4);
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->dataLength, 3u);
    EXPECT_TRUE(!route->data[0] && !route->data[1] && route->data[2]);
    const SubCondition* prime = ItemOf(c.get(), 0x103);
    ASSERT_NE(prime, nullptr);
    ASSERT_EQ(prime->dataLength, 2u);
    // The composite row was merely shown, so its two bytes must still be 0 and 1.
    EXPECT_TRUE(!prime->data[0] && prime->data[1]);
    ASSERT_NE(ItemOf(c.get(), 0x907), nullptr);
    EXPECT_FALSE(ItemOf(c.get(), 0x907)->flags & COND_KEEP);
}

// One dialog class serves both conditions: with the default family the title is common, with the
// other one it tells single from group selection.
TEST_F(Dialogs, OmissionTitleByFamily) {
    auto single = Make<CCntSS3PTSSkip>();
    auto group = Make<CCntSS3PTGSkip>();
    EditWith<CCntSS3PTSkipDlg>(single.get(), [&](CCntSS3PTSkipDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "遗漏条件设置");
        EXPECT_EQ(dlg->Tabs().GetItemCount(), 8) << "six position pages for the single selection too";
        d.Click(IDCANCEL);
    });
    // The family lives in the shared host, so it is saved here and put back at the end; tests that
    // run later would otherwise see the changed titles.
    const int family = Host().draws.m_family;
    Host().draws.m_family = 0x8000000;
    const std::pair<CBaseCondition*, const char*> cases[] = {{single.get(), "单选遗漏条件设置"},
                                                             {group.get(), "组选遗漏条件设置"}};
    for (const auto& [c, title] : cases)
        EditWith<CCntSS3PTSkipDlg>(c, [&](CCntSS3PTSkipDlg* dlg, DialogDriver& d) {
            EXPECT_EQ(Caption(dlg), title);
            d.Click(IDCANCEL);
        });
    Host().draws.m_family = family;
}

// Covers the state line computed from the draws, the stored and default rows, the pads with keys
// of their own, and the refusal of a ticked row without text.
TEST_F(Dialogs, PatternRowsStateLineAndPads) {
    Host().draws.Set({{1, 2, 3, 4, 5, 6}, {2, 9, 14, 20, 25, 33}});
    // Number j of the range is in state j % 3 for the coming draw.
    Host().draws.m_attributeSkip = [](unsigned code, unsigned param, int index, const uint8_t*) {
        // param counts numbers from 0 and index 2 is the draw after the two set above. Ball 01 is
        // param 0 and gets state 0, 02 gets 1, 03 gets 2 and 04 gets 0 again; other queries get
        // -1.
        return code == 0x01000008u && index == 2 && param < 33 ? int(param % 3) : -1;
    };
    auto c = Make<CCntSS3PTGCXT>();
    ASSERT_EQ(AddTyped(c.get(), 1, "1-2", false), 1);
    // The tolerance flag is set by hand so that the test can see it shown as a tick and still
    // present after OK.
    c->GetHeader()->items[0].flags |= COND_IN_TOLERANCE;
    int result = EditWith<CCntSS3PTPatternDlg>(c.get(), [&](CCntSS3PTPatternDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "重斜跳条件设置");
        EXPECT_EQ(d.Text(2007), "重码个数");
        EXPECT_EQ(d.Text(2012), "斜码个数");
        EXPECT_EQ(d.Text(2017), "跳码个数");
        const std::string line = d.Text(2005).GetString();
        // State 0 lists the balls 01, 04, 07 up to 31, each three apart, and state 1 starts with
        // 02 and 05.
        EXPECT_EQ(line.rfind("重码：01 04 07 10 13 16 19 22 25 28 31      斜码：02 05 ", 0), 0u) << line;
        EXPECT_NE(line.find("跳码：03 06 09 12 15 18 21 24 27 30 33 "), std::string::npos) << line;
        EXPECT_TRUE(d.Item(2005)->IsWindowVisible());
        EXPECT_FALSE(d.Item(2022)->IsWindowVisible() || d.Item(2025)->IsWindowVisible())
            << "no group pattern with six balls";
        // The stored row; the others off with 保留 on.
        EXPECT_TRUE(Checked(d, 2007) && Checked(d, 2010) && !Checked(d, 2009) && Checked(d, 2011));
        EXPECT_EQ(d.Text(2008), "1-2");
        EXPECT_TRUE(Enabled(d, 2008));
        EXPECT_TRUE(Checked(d, 2014) && Checked(d, 2035) && !Checked(d, 2012));
        EXPECT_FALSE(Enabled(d, 2013) || Enabled(d, 2038));
        pad.Ask(dlg, 2008);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT3_CXT_ANUM");
        // The keys cover counts from 0 to 6, as a draw has six balls.
        EXPECT_EQ(pad.Last().keySet, 6 << 8);
        pad.Ask(dlg, 2033);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT3_CXT_SIN_ARRANGE");
        // The recorded keys read caption=typed text: the state names type 0, 1 and 2, and * types
        // itself as a wildcard.
        EXPECT_EQ(pad.pad.m_keys, "重=0 斜=1 跳=2 *=* ");
        pad.Ask(dlg, 2038);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT3_CXT_GRO_ARRANGE");
        EXPECT_EQ(pad.pad.m_keys, "0=0 1=1 2=2 3=3 *=* ");
        // A checked row without text is refused.
        d.Click(2029);
        EXPECT_TRUE(Enabled(d, 2033));
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(Told("没有输入或选择有效数据"));
        // Six places for six balls, four fixed states and two wildcards. Each wildcard stands for
        // three states, so 3 * 3 = 9 arrangements fit, the count checked at the end.
        d.SetText(2033, "0120**");
        SaveWindowPng(dlg, "CCntSS3PTPatternDlg.png");
        d.Click(IDOK);
    });
    // The hook sits in the shared host. It is cleared ahead of the ASSERTs below, since one that
    // fails would leave the test with the hook still set.
    Host().draws.m_attributeSkip = nullptr;
    ASSERT_EQ(result, 1);
    const SubCondition* counts = ItemOf(c.get(), 1);
    ASSERT_NE(counts, nullptr);
    // The stored row was not touched, so it must come back excluding and in tolerance, as it was
    // set up.
    EXPECT_FALSE(counts->flags & COND_KEEP);
    EXPECT_TRUE(counts->flags & COND_IN_TOLERANCE);
    const SubCondition* single = ItemOf(c.get(), 5);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(single->data)), "0120**");
    EXPECT_TRUE(single->flags & COND_KEEP);
    ASSERT_GE(single->extraLength, 4u);
    EXPECT_EQ(single->extra[0], 9) << "0120** gives nine arrangements";
}

// The same dialog class serves this condition with other captions and pad keywords. It has no
// state line, so no draws or hook are set up, and the cancel leaves without storing anything.
TEST_F(Dialogs, RiseLevelFallHasNoStateLine) {
    auto c = Make<CCntSS3PTGSPJ>();
    EditWith<CCntSS3PTPatternDlg>(c.get(), [&](CCntSS3PTPatternDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(Caption(dlg), "升平降条件设置");
        EXPECT_EQ(d.Text(2017), "降码个数");
        EXPECT_FALSE(d.Item(2005)->IsWindowVisible());
        pad.Ask(dlg, 2038);
        EXPECT_EQ(pad.Last().keyword, "BALLSIFT3_SPJ_GRO_ARRANGE");
        d.Click(IDCANCEL);
    });
}

} // namespace
