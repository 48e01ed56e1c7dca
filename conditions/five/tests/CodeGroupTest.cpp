/*
 * Checks the condition that counts how many digits of a ticket belong to a chosen group and
 * compares that count with a set of allowed counts. Records are built by a helper, fed to the
 * condition as raw bytes, and judged against a separate counting function, first on chosen tickets
 * and then on whole sets. The last test builds the same kind of records through the dialog, stores
 * them and opens them again. N is shared host state and is restored by the fixture.
 */
#include "conditions/five/CntP5CodeGroup.h"
#include "conditions/five/CntP5CodeGroupDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"

namespace fivetest {
namespace {

struct CodeGroup : ::testing::Test {
    void TearDown() override { Host().SetN(5); }
};

CodeGroupRecord Group(std::initializer_list<int> digits, std::initializer_list<int> counts, bool once,
                      bool keep = true) {
    // The record is built inside an item object because MakeText derives its text from the digit
    // and count flags, so it must run after they are set. The return copies the record before that
    // object goes away.
    CCodeGroupItemData row;
    CodeGroupRecord& r = row.m_record;
    r.enabled = 1;
    r.keep = keep ? 1 : 0;
    r.once = once ? 1 : 0;
    for (int d : digits)
        r.digits[d] = 1;
    for (int c : counts)
        r.counts[c] = 1;
    row.MakeText();
    return r;
}

// How many positions (once: different digits) of the ticket hold a digit of the group.
int Appearances(const std::array<BYTE, 8>& t, int n, const CodeGroupRecord& r) {
    bool seen[10] = {};
    int count = 0;
    for (int p = 0; p < n; ++p) {
        const int d = t[size_t(p)];
        // With once set, a digit already seen adds nothing. For 33520 and the group 3,5 the count
        // is 3 over positions but 2 over different digits.
        if (!r.digits[d] || (r.once && seen[d]))
            continue;
        seen[d] = true;
        ++count;
    }
    return count;
}

TEST_F(CodeGroup, CountsOnceOrAtEveryPosition) {
    struct Case {
        int ticket;
        CodeGroupRecord row;
        int hit;
    } cases[] = {
        {33520, Group({3, 5}, {2}, false), 0},
        {33520, Group({3, 5}, {2}, true), 1},
        {33520, Group({3, 5}, {3}, false), 1},
        {11111, Group({1}, {1}, true), 1},
        {11111, Group({1}, {5}, false), 1},
        {98765, Group({0, 1, 2}, {0}, false), 1},
        {98765, Group({0, 1, 2}, {0}, true, false), 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.ticket);
        auto c = Make<CCntP5CodeGroup>();
        AddRecordItem(c.get(), 1, &t.row, sizeof t.row);
        Load(t.ticket, 5);
        EXPECT_EQ(c->TestSub(&c->GetHeader()->items[0]), t.hit);
    }
    auto c = Make<CCntP5CodeGroup>();
    const CodeGroupRecord row = Group({0, 3, 5, 8}, {1, 2}, true);
    // The text is the digits in ascending order, an equals sign, then the allowed counts. The once
    // flag isn't part of it and shows up only in the formatted form checked below.
    EXPECT_STREQ(row.text, "0358=12");
    AddRecordItem(c.get(), 1, &row, sizeof row);
    CString text;
    EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[0]), "0358=12(重复数字算1个)");
    // Picked digits with counts 0 and 2 (bits 16 and 18), counted once: a new row of its own.
    CUIntArray picks = Values({4, 6});
    // The last argument packs the options: bit 16 + k allows count k, and the lowest bit asks for
    // counting once. FALSE makes the row an excluding one, which must show both in the record's
    // keep field and in the item's flags.
    EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5CodeGroup::FCID, 1), &picks, FALSE,
                              (1 << 16) | (1 << 18) | 1),
              1);
    ASSERT_EQ(c->GetHeader()->header.subCount, 2);
    // The row that was there before must be left as it was, since picks append and don't merge.
    EXPECT_STREQ(reinterpret_cast<const char*>(c->GetHeader()->items[0].data), "0358=12");
    const SubCondition& made = c->GetHeader()->items[1];
    ASSERT_EQ(made.dataLength, 220u);
    CodeGroupRecord r;
    // Item data is raw bytes, so the record is copied out before its fields are read.
    std::memcpy(&r, made.data, sizeof r);
    EXPECT_STREQ(r.text, "46=02");
    EXPECT_EQ(r.once, 1);
    EXPECT_EQ(r.keep, 0);
    EXPECT_FALSE(made.flags & COND_KEEP);
    // The condition takes picks for item 1; item number 2 is refused with 0.
    EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5CodeGroup::FCID, 2), &picks, TRUE, 0), 0);
    CCodeGroupItemData a, b;
    a.m_record = Group({1, 2}, {0}, true);
    b.m_record = a.m_record;
    b.m_record.enabled = 0;
    std::strcpy(b.m_record.text, "other");
    // Enabled state and text don't count for equality, while a different once flag makes two rows
    // unequal.
    EXPECT_EQ(a.IsEqual(&b), 1);
    b.m_record.once = 0;
    EXPECT_EQ(a.IsEqual(&b), 0);
}

TEST_F(CodeGroup, EveryTicketAgainstTheGroups) {
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        // The three groups cover the variants: counted at each position, excluded, and counted
        // once. At N = 5 the ticket 04567 passes, with one digit in a, three in b and two (0 and
        // 7) in c.
        const CodeGroupRecord a = Group({0, 1, 2, 3}, {1, 2}, false), b = Group({4, 5, 6}, {0}, true, false),
                              c = Group({7, 8, 9, 0}, {0, 1, 2}, true);
        ExpectPasses(
            CCntP5CodeGroup::FCID, n,
            [&](CBaseCondition* cond) {
                AddRecordItem(cond, 1, &a, sizeof a);
                // The record's own keep is 0 and the item is added as excluding too, so a ticket
                // must have at least one digit of b to pass.
                AddRecordItem(cond, 1, &b, sizeof b, false);
                AddRecordItem(cond, 1, &c, sizeof c);
            },
            [&](const std::array<BYTE, 8>& t) {
                const int ca = Appearances(t, n, a), cb = Appearances(t, n, b), cc = Appearances(t, n, c);
                return (ca == 1 || ca == 2) && cb != 0 && cc <= 2;
            });
    }
}

TEST_F(CodeGroup, DialogBuildsRowsFromBothTabs) {
    PromptAnswerer prompts;
    Pad input;
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        auto c = Make<CCntP5CodeGroup>();
        int result = EditAs<CCntP5CodeGroupDlg>(c.get(), [&](CCntP5CodeGroupDlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "号码组条件设置");
            EXPECT_EQ(dlg->Tabs().GetItemCount(), 2);
            // Counts 0 to N have a visible button. At N = 2 that is the first three of the nine.
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(d.Item(CCntP5CodeGroupDlg::kCountButtons[k])->IsWindowVisible() != 0, k <= n) << k;
            // A line starting with "=" and one without counts (no box checked) are dropped.
            d.SetText(CCntP5CodeGroupDlg::IDC_COMBO, "=12 345");
            dlg->List().OnAdd();
            EXPECT_EQ(dlg->List().GetItemCount(), 0);
            // Ticks count 1, which is then used for entries that bring no counts. "0123" takes it,
            // while "456=0" keeps its own 0.
            d.Click(CCntP5CodeGroupDlg::kCountButtons[1]);
            d.SetText(CCntP5CodeGroupDlg::IDC_COMBO, "0123 456=0");
            dlg->List().OnAdd();
            ASSERT_EQ(dlg->List().GetItemCount(), 2);
            CBaseListCtrl* list = dlg->List().GetListCtrl();
            EXPECT_EQ(std::string(list->GetItemText(0, 3)), "0123");
            EXPECT_EQ(std::string(list->GetItemText(0, 4)), "1");
            EXPECT_EQ(std::string(list->GetItemText(1, 3)), "456");
            EXPECT_EQ(std::string(list->GetItemText(1, 4)), "0");
            EXPECT_EQ(std::string(list->GetItemText(1, 2)), "号码组2");
            dlg->Tabs().SetCurSel(1);
            // The second tab takes ranges and expands them: 1-3 becomes 123 and 0-1 becomes 01.
            d.SetText(CCntP5CodeGroupDlg::IDC_DIGITS, "1-3");
            d.SetText(CCntP5CodeGroupDlg::IDC_COUNTS, "0-1");
            d.Click(CCntP5CodeGroupDlg::IDC_EXCLUDE);
            dlg->List().OnAdd();
            ASSERT_EQ(dlg->List().GetItemCount(), 3);
            EXPECT_EQ(std::string(list->GetItemText(2, 3)) + "=" + std::string(list->GetItemText(2, 4)),
                      "123=01");
            // N + 1 can't occur on a ticket of N positions, so the row must be refused and the
            // list must keep its length.
            d.SetText(CCntP5CodeGroupDlg::IDC_COUNTS, std::to_string(n + 1).c_str());
            const int rows = dlg->List().GetItemCount();
            dlg->List().OnAdd();
            EXPECT_EQ(dlg->List().GetItemCount(), rows) << "a count above N";
            dlg->SendMessage(WM_INPUTHELPER, CCntP5CodeGroupDlg::IDC_COUNTS, 0);
            ASSERT_FALSE(input.pad.m_opened.empty());
            EXPECT_EQ(input.pad.m_opened.back().keyword, "FIVESIFT_CODEGROUP_NUM");
            dlg->Tabs().SetCurSel(0);
            SaveWindowPng(dlg, n == 5 ? "CntP5CodeGroupDlg.png" : "CntP5CodeGroupDlg-N2.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        ConditionRecord* stored = c->GetHeader();
        ASSERT_EQ(stored->header.subCount, 3);
        CodeGroupRecord r;
        ASSERT_EQ(stored->items[2].dataLength, 220u);
        // The third row was added with the exclude button pressed, so it alone is looked at for
        // keep = 0 after storing.
        std::memcpy(&r, stored->items[2].data, sizeof r);
        EXPECT_STREQ(r.text, "123=01");
        EXPECT_EQ(r.keep, 0);
        result = EditAs<CCntP5CodeGroupDlg>(c.get(), [&](CCntP5CodeGroupDlg* dlg, DialogDriver& d) {
            ASSERT_EQ(dlg->List().GetItemCount(), 3);
            // Sends the list's own notification for showing an item, with row 0 as its argument.
            // The dialog must answer by filling the edits from that row.
            dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
            EXPECT_EQ(std::string(d.Text(CCntP5CodeGroupDlg::IDC_DIGITS)), "0123");
            EXPECT_EQ(std::string(d.Text(CCntP5CodeGroupDlg::IDC_COUNTS)), "1");
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

} // namespace
} // namespace fivetest
