/*
 * Checks a condition whose rows hold a set of allowed digits per position plus the counts of
 * correct positions that make a hit. Rows come in through the dialog, driven by control ids and
 * list calls, or are built directly as records. The condition is then run over tickets or draws
 * and compared with a separate tally made by Row and Correct. All tests share one Host, which
 * holds the number of positions, the current ticket and the draws, so N is set before a condition
 * is made. Filter runs sit between PrepareFilter and EndFilter, and draw checks between
 * PrepareCheck and EndCheck.
 */
#include "conditions/five/CntP5Media.h"
#include "conditions/five/CntP5MediaDlg.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Screenshot.h"
#include "testing/RealDraws.h"

namespace fivetest {
namespace {

using Dlg = CCntP5MediaDlg;

// Host outlives each test and some tests change N, so TearDown puts it back to 5. It runs after a
// failed ASSERT too, which keeps one failure from spilling into the next test.
struct Media : ::testing::Test {
    void TearDown() override { Host().SetN(5); }
};

// A row of the digit sets "0-2"-style texts per position ("*" every digit) and the counts.
MediaItem Row(std::vector<std::string> sets, std::initializer_list<int> counts, bool keep = true) {
    // Zeroed first, because a 0 in maps means the digit is not allowed and a 0 in counts means
    // that number of correct positions does not hit.
    MediaItem m{};
    m.enabled = 1;
    m.keep = keep ? 1 : 0;
    m.tolerance = 1;
    // Each character opens one digit of the position: "012" sets maps[p][0] to maps[p][2]. Only
    // digits and "*" have an effect, so the range and comma forms that the dialog accepts must be
    // spelled out here.
    for (size_t p = 0; p < sets.size(); ++p)
        for (char ch : sets[p])
            for (int v = 0; v < 10; ++v)
                if (ch == '*' || ch == '0' + v)
                    m.maps[p][v] = 1;
    for (int k : counts)
        m.counts[k] = 1;
    return m;
}

int Correct(const MediaItem& m, const std::array<BYTE, 8>& t, int n) {
    int c = 0;
    for (int p = 0; p < n; ++p)
        c += m.maps[p][t[size_t(p)]] ? 1 : 0;
    return c;
}

// The cast is unchecked, so the id has to belong to a button control.
CButton* Box(DialogDriver& d, UINT id) {
    return static_cast<CButton*>(d.Item(int(id)));
}
// Returns an owned copy, as the text from GetItemText is a temporary. The tests read column 2 as
// the row's name, 3 as its digit sets and 4 as its counts.
std::string Cell(Dlg* dlg, int row, int column) {
    return std::string(dlg->List().GetListCtrl()->GetItemText(row, column).GetString());
}

// Each case gives lines and ticked count boxes, then the rows expected in the list and, where
// listed, tickets with the verdict wanted. Ticket 3600 stands for 03600. Too few positions, too
// many digits in a bare group or no ticked count give no row, while the "x" group is passed over
// without using up a position.
TEST_F(Media, RowsTheInputMakesAndTheTicketsTheyHit) {
    struct Case {
        const char* lines;
        std::vector<int> boxes;
        std::vector<std::string> sets; // the rows built, by set text
        std::vector<std::pair<int, int>> tickets;
    } cases[] = {
        {"012/345/6789/0/*", {4, 5}, {"012/345/6789/0/0123456789"}, {{3600, 1}, {33600, 1}, {33690, 0}}},
        {"1-3/4/5/6", {5}, {}, {}},
        {"1,2,3/x/4/5/6/7", {5}, {"123/4/5/6/7"}, {{34567, 1}, {44567, 0}}},
        {"1/2/3/4/5", {0}, {"1/2/3/4/5"}, {{23451, 1}, {13451, 0}, {12345, 0}}},
        {"1/2/3/4/5", {}, {}, {}},
        // The build stops at the first line that makes no row; the rows before it stay.
        {"0/1/2/3/4\r\n5/6/7\r\n5/6/7/8/9", {5}, {"0/1/2/3/4"}, {}},
        {"\r\n9/8/7/6/5/\r\n\r\n1-2/3/4/5/6", {5}, {"9/8/7/6/5", "12/3/4/5/6"}, {{98765, 1}, {28765, 0}}},
        {"*/*/*/*/3 5", {5}, {}, {}},
    };
    PromptAnswerer prompts;
    for (const Case& t : cases) {
        SCOPED_TRACE(t.lines);
        auto c = Make<CCntP5Media>();
        EditAs<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
            // Every box is set explicitly, including to unticked, since the dialog opens with the
            // box for N already ticked. Otherwise the case with no counts would still build a row.
            for (int k = 0; k < 9; ++k)
                Box(d, Dlg::kCountBoxes[k])
                    ->SetCheck(std::find(t.boxes.begin(), t.boxes.end(), k) != t.boxes.end() ? 1 : 0);
            d.SetText(Dlg::IDC_LINES, t.lines);
            dlg->List().OnAdd();
            ASSERT_EQ(dlg->List().GetItemCount(), int(t.sets.size()));
            for (size_t r = 0; r < t.sets.size(); ++r)
                EXPECT_EQ(Cell(dlg, int(r), 3), t.sets[r]);
            d.Click(IDOK);
        });
        // The list reaches the record through IDOK, so the stored row count must match what the
        // list showed.
        ASSERT_EQ(c->GetHeader()->header.subCount, int(t.sets.size()));
        // Cases without tickets test only how the lines are read, and some have no row to judge
        // with.
        if (t.tickets.empty())
            continue;
        // The first row alone decides.
        for (int i = 1; i < c->GetHeader()->header.subCount; ++i)
            c->GetHeader()->items[i].flags &= BYTE(~COND_ENABLED);
        ASSERT_NE(c->PrepareFilter(), 0);
        for (auto [ticket, hit] : t.tickets) {
            // TestTicket takes no argument and judges the ticket loaded last, so Load comes before
            // each call.
            Load(ticket, 5);
            EXPECT_EQ(c->TestTicket(), hit) << ticket;
        }
        c->EndFilter();
    }
}

TEST_F(Media, ModifyDuplicatesAndTheRowTexts) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDYES);
    auto c = Make<CCntP5Media>();
    EditAs<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
        d.SetText(Dlg::IDC_LINES, "0/1/2/3/4\r\n5/6/7/8/9");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 2);
        CBaseListCtrl* list = dlg->List().GetListCtrl();
        // OnModify works on the selected row, so one is selected first. The selection is dropped
        // again before the later adds.
        list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        d.SetText(Dlg::IDC_LINES, "1/1/1/1/1\r\n2/2/2/2/2\r\n3/3/3/3/3");
        dlg->List().OnModify();
        ASSERT_EQ(dlg->List().GetItemCount(), 2) << "modify changes the selected row to the first line";
        EXPECT_EQ(Cell(dlg, 0, 3), "1/1/1/1/1");
        EXPECT_EQ(Cell(dlg, 0, 2), "复式1");
        EXPECT_EQ(Cell(dlg, 1, 3), "5/6/7/8/9");
        list->SetItemState(0, LVIS_SELECTED, 0);
        // The same sets, counts, keep and tolerance are a duplicate also when the listed row is off.
        CMediaInput::SetFlags(dlg->List().GetItem(1), 0, 1, 1);
        // This repeats the second row, which has just been switched off. The count staying at 2
        // shows that the enabled flag plays no part in the comparison.
        d.SetText(Dlg::IDC_LINES, "5/6/7/8/9");
        dlg->List().OnAdd();
        EXPECT_EQ(dlg->List().GetItemCount(), 2);
        ASSERT_FALSE(prompts.Shown().empty());
        Box(d, Dlg::IDC_TOLERANCE)->SetCheck(0);
        d.SetText(Dlg::IDC_LINES, "5/6/7/8/9");
        dlg->List().OnAdd();
        EXPECT_EQ(dlg->List().GetItemCount(), 3) << "out of the tolerance group it is another row";
        // Check cells clicked: enabled, keep and tolerance follow columns 1, 5 and 6.
        list->SetCheck(0, 5, FALSE);
        list->SetCheck(0, 6, FALSE);
        // The notification carries the address of this local. SendMessage returns only after the
        // message is handled, so the row is still alive while it is read.
        ListFltRow row{0, dlg->List().GetItem(0), list};
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_CHECKCHANGED, LPARAM(&row));
        d.Click(IDOK);
    });
    ASSERT_EQ(c->GetHeader()->header.subCount, 3);
    EXPECT_FALSE(c->GetHeader()->items[1].flags & COND_ENABLED);
    // Keep and tolerance were unticked in the list and enabled was left alone, so of the three
    // flags only COND_ENABLED may remain.
    EXPECT_EQ(c->GetHeader()->items[0].flags & (COND_ENABLED | COND_KEEP | COND_IN_TOLERANCE), COND_ENABLED);
    EXPECT_TRUE(c->GetHeader()->items[2].flags & COND_KEEP);
    CString text;
    EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[0]), "1/1/1/1/1 = 5");
    // Appended behind the three rows from the dialog, so it is items[3]. Counts are written
    // without a separator: 4 and 5 read "45".
    const MediaItem row = Row({"012", "345", "6789", "0", "9"}, {4, 5});
    AddRecordItem(c.get(), 1, &row, sizeof row);
    EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[3]), "012/345/6789/0/9 = 45");

    // No pick makes a row: refused, the rows as they were.
    CUIntArray picks = Values({1, 2});
    EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5Media::FCID, 1), &picks, TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5Media::FCID, 2), &picks, TRUE, 0), 0);
    // Three rows from the dialog plus the appended one; both refused picks must leave this number
    // unchanged.
    ASSERT_EQ(c->GetHeader()->header.subCount, 4);
    EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[0]), "1/1/1/1/1 = 5");

    // A stored row shorter than its record hits nothing, also beside a row that does.
    auto s = Make<CCntP5Media>();
    // Every digit is allowed everywhere, so any five-digit ticket scores 5 and hits. A miss
    // further down can then come only from the record's length.
    const MediaItem all = Row({"*", "*", "*", "*", "*"}, {5});
    AddRecordItem(s.get(), 1, &all, sizeof all);
    Load(12345, 5);
    EXPECT_EQ(s->TestSub(&s->GetHeader()->items[0]), 1);
    // One byte short of a full record. The row counts as a miss rather than being skipped, so the
    // whole condition fails the ticket although the first row hits.
    AddRecordItem(s.get(), 1, &all, sizeof all - 1);
    EXPECT_EQ(s->TestSub(&s->GetHeader()->items[1]), 0);
    ASSERT_NE(s->PrepareFilter(), 0);
    EXPECT_EQ(s->TestTicket(), 0);
    s->EndFilter();
}

// A pick names no digit sets. The row it would make (kept, no data) allows no digit and no count,
// so in a filter run it would reject every ticket; excluded it would reject none. So no row is
// made and the condition judges as before.
TEST_F(Media, APickMakesNoRow) {
    // Three positions give 1000 tickets, which is the size of the vectors below; the index into
    // them is the ticket number.
    const int n = 3;
    Host().SetN(n);
    // Builds the row that a pick would have made, with a keep flag and no data, and returns which
    // tickets pass. Nothing can hit such a row, so kept it passes none, and excluded, where a miss
    // is what passes, it passes all.
    auto partRow = [](int keep) {
        return EnginePassed(CCntP5Media::FCID, n,
                            [keep](CBaseCondition* c) { c->ParseSub(c->AddSubCondition(1, &keep)); });
    };
    const std::vector<bool> none(1000, false), all(1000, true);
    EXPECT_TRUE(partRow(1) == none) << "a kept row without data rejects every ticket";
    EXPECT_TRUE(partRow(0) == all) << "an excluded one rejects none";
    const MediaItem row = Row({"1", "2", "3"}, {3});
    const std::vector<bool> picked = EnginePassed(CCntP5Media::FCID, n, [&](CBaseCondition* c) {
        AddRecordItem(c, 1, &row, sizeof row);
        CUIntArray picks = Values({1, 2});
        EXPECT_EQ(c->SetSubValues(MakeConditionItemCode(CCntP5Media::FCID, 1), &picks, TRUE, 0), 0);
        EXPECT_EQ(c->GetHeader()->header.subCount, 1);
    });
    // The one real row wants 1, 2 and 3 all correct, so 123 alone passes. A kept row without data
    // beside it would have brought that to zero.
    for (int t = 0; t < 1000; ++t)
        ASSERT_EQ(picked[size_t(t)], t == 123) << t;
}

TEST_F(Media, EveryTicketAgainstRowsOfThePublishedDraws) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    const auto draws = PublishedPl5();
    // The rows below reach 12 draws back from the end. With fewer draws the unsigned index
    // draws.size() - b would wrap round.
    ASSERT_FALSE(draws.size() < 12) << "the published history is shorter than expected";
    for (int n : {5, 2, 7}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        // Three rows from the latest draws: per position the digits of draws 1-3, 4-6 and 7-12
        // back; the counts of each row chosen so that all three kinds of count are tried.
        std::vector<MediaItem> rows;
        // Inclusive ranges counted from the end, where 1 is the latest draw.
        const int back[3][2] = {{1, 3}, {4, 6}, {7, 12}};
        for (const auto& range : back) {
            MediaItem m{};
            m.enabled = 1;
            m.keep = 1;
            // Draws have five digits, so p % 5 lets positions 6 and 7 reuse the first and second
            // digit when n is 7.
            for (int b = range[0]; b <= range[1]; ++b)
                for (int p = 0; p < n; ++p)
                    m.maps[p][draws[draws.size() - size_t(b)][size_t(p % 5)]] = 1;
            rows.push_back(m);
        }
        // From half right up to all right: 2 to 5 for n = 5, 1 and 2 for n = 2, 3 to 7 for n = 7.
        for (int k = n / 2; k <= n; ++k)
            rows[0].counts[k] = 1;
        // The excluded row drops tickets with all n positions right. The third row is kept but
        // hits 0 to n - 1, so it too turns away a full match, by the opposite route.
        rows[1].keep = 0;
        rows[1].counts[n] = 1;
        for (int k = 0; k < n; ++k)
            rows[2].counts[k] = 1;
        UseDraws(draws, 5);
        if (n == 7) {
            // Seven positions: judged per ticket; a sample of them is enough.
            auto c = Make<CCntP5Media>();
            for (const MediaItem& m : rows)
                AddRecordItem(c.get(), 1, &m, sizeof m, m.keep != 0);
            ASSERT_NE(c->PrepareFilter(), 0);
            int wrong = 0;
            // The step ends in 7, so the last digit runs through all ten values in ten steps.
            // About ten thousand of the ten million tickets are tried.
            for (int t = 0; t < 10000000; t += 997) {
                const auto d = Digits(t, 7);
                Host().parse.SetNumber(d.data());
                // Rows are joined by AND, with the excluded row's hit negated. The same rule is
                // given to ExpectPasses for the smaller n.
                const bool want = rows[0].counts[Correct(rows[0], d, 7)] &&
                                  !rows[1].counts[Correct(rows[1], d, 7)] &&
                                  rows[2].counts[Correct(rows[2], d, 7)];
                wrong += (c->TestTicket() == 1) != want;
            }
            c->EndFilter();
            EXPECT_EQ(wrong, 0);
            continue;
        }
        ExpectPasses(
            CCntP5Media::FCID, n,
            [&](CBaseCondition* c) {
                for (const MediaItem& m : rows)
                    AddRecordItem(c, 1, &m, sizeof m, m.keep != 0);
            },
            [&](const std::array<BYTE, 8>& t) {
                return rows[0].counts[Correct(rows[0], t, n)] && !rows[1].counts[Correct(rows[1], t, n)] &&
                       rows[2].counts[Correct(rows[2], t, n)];
            });
    }
    // The published draws checked against the same rows.
    Host().SetN(5);
    auto c = Make<CCntP5Media>();
    // Even digits are allowed at every position, and 2 or 3 of them must be right. 12345 scores 2
    // and passes; 24680 scores 5 and fails.
    MediaItem hot{};
    hot.enabled = hot.keep = 1;
    for (int p = 0; p < 5; ++p)
        for (int v = 0; v < 10; v += 2)
            hot.maps[p][v] = 1;
    hot.counts[2] = hot.counts[3] = 1;
    AddRecordItem(c.get(), 1, &hot, sizeof hot);
    ASSERT_NE(c->PrepareCheck(0, 1), 0);
    int wrong = 0, passed = 0;
    for (size_t p = 0; p < draws.size(); ++p) {
        // The draw's digits are set as the current number before CheckDraw, which is given only
        // the draw's index.
        Host().parse.SetNumber(draws[p].data());
        FilterResult result{};
        const bool pass = c->CheckDraw(int(p), &result, TRUE) == 1;
        wrong += pass != (hot.counts[Correct(hot, draws[p], 5)] != 0);
        passed += pass;
    }
    c->EndCheck();
    EXPECT_EQ(wrong, 0);
    // Together with the next check this makes sure the row both passes and fails some draws, so
    // that agreement is not reached by a constant verdict.
    EXPECT_GT(passed, 0);
    EXPECT_LT(passed, int(draws.size()));
    // TearDown resets only N, so the shared draw records are emptied here before other tests run.
    Host().draws.m_records.clear();
}

TEST_F(Media, DialogAtFiveAndTwoPositions) {
    PromptAnswerer prompts;
    Pad input;
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        auto c = Make<CCntP5Media>();
        int result = EditAs<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "定位复式条件设置");
            ASSERT_EQ(dlg->Tabs().GetItemCount(), 2);
            for (int k = 0; k < 9; ++k) {
                // Counts run from 0 to N, hence N + 1 visible boxes, with only the one for all
                // positions right ticked at the start.
                EXPECT_EQ(d.Item(int(Dlg::kCountBoxes[k]))->IsWindowVisible() != 0, k <= n) << k;
                EXPECT_EQ(Box(d, Dlg::kCountBoxes[k])->GetCheck() != 0, k == n) << k;
            }
            EXPECT_NE(Box(d, Dlg::IDC_KEEP)->GetCheck(), 0);
            EXPECT_NE(Box(d, Dlg::IDC_TOLERANCE)->GetCheck(), 0);
            CRect tab;
            dlg->Tabs().GetWindowRect(&tab);
            // The tab control grows with the positions: 155 high for five and 80 for two.
            EXPECT_EQ(tab.Height(), n * 25 + 30);
            d.SetText(Dlg::IDC_LINES, n == 5 ? "0-4/5-9/*/1,3,5/0\r\n1/2/3/4/5" : "0-4/5-9\r\n7/*");
            dlg->List().OnAdd();
            ASSERT_EQ(dlg->List().GetItemCount(), 2);
            // 单一输入: the edits of positions 1 to N.
            dlg->Tabs().SetCurSel(1);
            // All eight edits are filled, hidden ones too. The new row must still have just n
            // sets, "9/9" for two positions.
            for (int j = 0; j < 8; ++j)
                d.SetText(int(Dlg::kPositionEdits[j]), "9");
            EXPECT_TRUE(d.Item(int(Dlg::kPositionEdits[n - 1]))->IsWindowVisible());
            EXPECT_FALSE(d.Item(int(Dlg::kPositionEdits[n]))->IsWindowVisible());
            // Choosing exclude has to clear the keep box, so the row added next is stored without
            // COND_KEEP.
            d.Click(int(Dlg::IDC_EXCLUDE));
            EXPECT_EQ(Box(d, Dlg::IDC_KEEP)->GetCheck(), 0);
            dlg->List().OnAdd();
            ASSERT_EQ(dlg->List().GetItemCount(), 3);
            EXPECT_EQ(Cell(dlg, 2, 3), n == 5 ? "9/9/9/9/9" : "9/9");
            EXPECT_EQ(Cell(dlg, 2, 2), "复式3");
            EXPECT_EQ(Cell(dlg, 2, 4), std::to_string(n));
            // The edit's id travels in wParam and selects the help keyword. The number in the
            // keyword is zero-based, so the second edit gives POS1.
            dlg->SendMessage(WM_INPUTHELPER, Dlg::kPositionEdits[1], 0);
            ASSERT_FALSE(input.pad.m_opened.empty());
            EXPECT_EQ(input.pad.m_opened.back().keyword, "FIVESIFT_MEDIA_POS1");
            dlg->SendMessage(WM_INPUTHELPER, Dlg::IDC_LINES, 0);
            EXPECT_EQ(input.pad.m_opened.back().keyword, "FIVESIFT_MEDIA_COMBO");
            // The row shown: its sets to the lines and the position edits.
            dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
            // The range 5-9 comes back as single digits. Keep is ticked again as well, because the
            // first row was added before exclude was clicked.
            EXPECT_EQ(std::string(d.Text(int(Dlg::kPositionEdits[1]))), "56789");
            EXPECT_NE(Box(d, Dlg::IDC_KEEP)->GetCheck(), 0);
            dlg->Tabs().SetCurSel(0);
            SaveWindowPng(dlg, n == 5 ? "CntP5MediaDlg.png" : "CntP5MediaDlg-N2.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        ConditionRecord* stored = c->GetHeader();
        ASSERT_EQ(stored->header.subCount, 3);
        // The same length is expected for five and two positions, so a stored row does not shrink
        // with N.
        ASSERT_EQ(stored->items[2].dataLength, 816u);
        EXPECT_FALSE(stored->items[2].flags & COND_KEEP);
        CString text;
        EXPECT_STREQ(*c->FormatSubText(&text, &stored->items[0]),
                     n == 5 ? "01234/56789/0123456789/135/0 = 5" : "01234/56789 = 2");
        // Opened again: the same rows, stored the same.
        result = EditAs<Dlg>(c.get(), [&](Dlg* dlg, DialogDriver& d) {
            // Reopening reads the rows back from the record. Pressing OK without a change must
            // neither add nor lose a row, nor turn the excluded one into a kept one.
            ASSERT_EQ(dlg->List().GetItemCount(), 3);
            EXPECT_EQ(Cell(dlg, 1, 3), n == 5 ? "1/2/3/4/5" : "7/0123456789");
            d.Click(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        ASSERT_EQ(c->GetHeader()->header.subCount, 3);
        EXPECT_FALSE(c->GetHeader()->items[2].flags & COND_KEEP);
    }
}

} // namespace
} // namespace fivetest
