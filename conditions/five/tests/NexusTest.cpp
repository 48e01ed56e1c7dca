/*
 * Checks the condition that looks at where the largest and smallest digits of a ticket stand and
 * at how two positions compare. Items 1 and 2 are typed position lists for the maximum and the
 * minimum, while item 3 is a binary NexusItemRecord, one per relation row. Single tickets are
 * tried first, then full runs at N = 5 and N = 2 are compared with a rule written out in the test.
 * Last, the dialog builds the same items, and a second opening must show what the first one
 * stored.
 */
#include "conditions/five/CntP5Nexus.h"
#include "conditions/five/CntP5NexusDlg.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Screenshot.h"

namespace fivetest {
namespace {

// N lives in the shared Host, so a test that stops at N = 2 would hand that on to the next one;
// gtest runs TearDown after a failed ASSERT as well.
struct Nexus : ::testing::Test {
    void TearDown() override { Host().SetN(5); }
};

// Positions are zero-based here although the texts count from 1: Relation(1, 0, 3) reads as
// position 2 greater than position 4. The record is zeroed first, so the bytes not set below are
// defined when it is stored raw.
NexusItemRecord Relation(int first, int relation, int second, bool keep = true) {
    NexusItemRecord r{};
    r.enabled = 1;
    r.keep = keep ? 1 : 0;
    r.first = uint8_t(first);
    r.second = uint8_t(second);
    r.relation = uint8_t(relation);
    return r;
}

TEST_F(Nexus, PositionsAndRelations) {
    auto c = Make<CCntP5Nexus>();
    ASSERT_EQ(AddTyped(c.get(), 1, "3"), 1);
    ASSERT_EQ(AddTyped(c.get(), 2, "0,5"), 1) << "0 is accepted and selects nothing";
    Load(53510, 5);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[0]), 1) << "5 stands at 1 and 3";
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[1]), 1) << "0 stands at 5";
    // The digits 5,5,0,1,3 have their maximum at 1 and 2 and their minimum at 3, so neither "3"
    // nor "0,5" matches.
    Load(55013, 5);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[0]), 0);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[1]), 0);
    BYTE* extra = nullptr;
    CString error;
    EXPECT_EQ(c->ParseSubText(1, "6", &extra, &error), -1);

    // Tickets are the first two digits only. Relation 0 is greater, 1 equal, 2 less and 3
    // adjacent, where 9 and 0 count as neighbours: 90 and 9 (read as 0,9) hit, 27 does not.
    // Relation 4 is outside the set and must not hit.
    struct Case {
        int relation, ticket;
        bool hit;
    } cases[] = {{3, 90, true},  {3, 9, true},   {3, 45, true}, {3, 54, true},  {3, 98, true},
                 {3, 33, false}, {3, 27, false}, {0, 72, true}, {0, 77, false}, {1, 77, true},
                 {2, 27, true},  {2, 72, false}, {4, 12, false}};
    for (const Case& t : cases) {
        SCOPED_TRACE(std::to_string(t.relation) + " " + std::to_string(t.ticket));
        auto one = Make<CCntP5Nexus>();
        NexusItemRecord r = Relation(0, t.relation, 1);
        AddRecordItem(one.get(), 3, &r, sizeof r);
        // Multiplying by 1000 puts the pair into positions 1 and 2 of five: 45 becomes 45000, and
        // 9 becomes 09000.
        Load(t.ticket * 1000, 5);
        EXPECT_EQ(one->TestSub(&one->GetHeader()->items[0]), t.hit ? 1 : 0);
    }
    auto row = Make<CCntP5Nexus>();
    NexusItemRecord r = Relation(1, 0, 3);
    AddRecordItem(row.get(), 3, &r, sizeof r);
    Load(17273, 5);
    EXPECT_EQ(row->TestSub(&row->GetHeader()->items[0]), 0) << "7 is not greater than 7";
    CString text;
    EXPECT_STREQ(*row->FormatSubText(&text, &row->GetHeader()->items[0]), "第2位 大于 第4位")
        << "a relation row describes itself";
    // Item 1 takes typed text only; a list of picked values is refused with 0.
    CUIntArray picks = Values({1});
    EXPECT_EQ(row->SetSubValues(1, &picks, TRUE, 0), 0);
}

// Every ticket of N = 5 and 2 with both position items and rows, alone and through the engine.
TEST_F(Nexus, EveryTicketAgainstTheRelations) {
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        // Both rows compare the first and last position. The second is added as an exclusion, so a
        // ticket whose last digit is below its first is thrown out.
        NexusItemRecord adjacent = Relation(0, 3, n - 1), less = Relation(n - 1, 2, 0, false);
        ExpectPasses(
            CCntP5Nexus::FCID, n,
            [&](CBaseCondition* c) {
                AddTyped(c, 1, n == 2 ? "1,2" : "1,2");
                AddTyped(c, 2, n == 2 ? "1,2" : "4,5");
                AddRecordItem(c, 3, &adjacent, sizeof adjacent);
                AddRecordItem(c, 3, &less, sizeof less, false);
            },
            [&](const std::array<BYTE, 8>& t) {
                int hi = 0, lo = 9;
                for (int p = 0; p < n; ++p)
                    hi = std::max(hi, int(t[size_t(p)])), lo = std::min(lo, int(t[size_t(p)]));
                // An extreme digit may stand at several positions, and one of them inside the
                // typed list is enough. At N = 5, 09009 passes: 9 stands at 2, 0 stands at 4, the
                // outer digits 0 and 9 are neighbours, and 9 is not below 0.
                bool maxAt = false, minAt = false;
                for (int p = 0; p < n; ++p) {
                    maxAt |= t[size_t(p)] == hi && p <= 1;
                    minAt |= t[size_t(p)] == lo && (n == 2 || p >= 3);
                }
                const int a = t[0], b = t[size_t(n - 1)];
                // With a sum of 9, one digit being 9 forces the other to be 0, so this adds just
                // the wrap-around pair.
                const bool adj = std::abs(a - b) == 1 || (a + b == 9 && (a == 9 || b == 9));
                return maxAt && minAt && adj && !(b < a);
            });
    }
}

TEST_F(Nexus, DialogRowsAndPositions) {
    PromptAnswerer prompts;
    Pad input;
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        auto c = Make<CCntP5Nexus>();
        int result = EditAs<CCntP5NexusDlg>(c.get(), [&](CCntP5NexusDlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "关系条件设置");
            EXPECT_EQ(static_cast<CComboBox*>(d.Item(CCntP5NexusDlg::IDC_FIRST))->GetCount(), n);
            EXPECT_FALSE(d.Item(4287)->IsWindowEnabled());
            d.Click(4279);
            d.SetText(4287, "1");
            dlg->SendMessage(WM_INPUTHELPER, 4287, 0);
            ASSERT_FALSE(input.pad.m_opened.empty());
            EXPECT_EQ(input.pad.m_opened.back().keyword, "FIVESIFT_NEXUS_MAXPOS");
            // The high byte is N and the low byte is 1, since positions start at 1: 0x501 for five
            // positions and 0x201 for two.
            EXPECT_EQ(input.pad.m_opened.back().keySet, (n << 8) + 1);
            auto* second = static_cast<CComboBox*>(d.Item(CCntP5NexusDlg::IDC_SECOND));
            second->SetCurSel(0);
            // The count is taken before OnAdd so that the check sees a new prompt, not one left
            // from the pass at the other N.
            const size_t before = prompts.Shown().size();
            dlg->List().OnAdd();
            EXPECT_EQ(dlg->List().GetItemCount(), 0) << "a position against itself";
            EXPECT_GT(prompts.Shown().size(), before);
            second->SetCurSel(1);
            static_cast<CComboBox*>(d.Item(CCntP5NexusDlg::IDC_RELATION))->SetCurSel(3);
            d.Click(CCntP5NexusDlg::IDC_EXCLUDE);
            dlg->List().OnAdd();
            ASSERT_EQ(dlg->List().GetItemCount(), 1);
            EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(0, 2)), "关系1");
            EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(0, 3)), "第1位 相连 第2位");
            SaveWindowPng(dlg, n == 5 ? "CntP5NexusDlg.png" : "CntP5NexusDlg-N2.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        ASSERT_NE(StoredItem(c.get(), 1), nullptr);
        const SubCondition* row = StoredItem(c.get(), 3);
        ASSERT_NE(row, nullptr);
        // The row is stored as the raw 16-byte record; byte 14 holds the relation, 3 for the
        // adjacent entry chosen above. Excluding shows up as a missing COND_KEEP flag.
        ASSERT_EQ(row->dataLength, 16u);
        EXPECT_EQ(row->data[14], 3);
        EXPECT_FALSE(row->flags & COND_KEEP);
        result = EditAs<CCntP5NexusDlg>(c.get(), [&](CCntP5NexusDlg* dlg, DialogDriver& d) {
            EXPECT_EQ(dlg->List().GetItemCount(), 1);
            EXPECT_EQ(std::string(d.Text(4287)), "1");
            EXPECT_TRUE(dlg->IsDlgButtonChecked(4279));
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

} // namespace
} // namespace fivetest
