/*
 * Tests the banker condition from its text parser up to its dialog. Text goes through
 * CNumberPatternSet, which is checked for its normal form, its verdict on tickets and its binary
 * forms 3 and 4. The same rows then run as items of a condition over each combination, beside an
 * excluding row in the older form. The dialog test swaps in its own configuration store to see
 * that the chosen way of splitting text is remembered.
 */
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball1/CntSSGall.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "interfaces/Messages.h"

namespace balltest {
namespace {

using Bankers = Fixture;
using tritest::Checked;
using tritest::EditWith;

// Parses a text for six numbers from 1 to 33 and writes it out again, so a test sees the normal
// form: numbers sorted, repeats dropped, counts listed. A text that FromText refuses comes back as
// the word refused.
std::string Round(const char* text) {
    CNumberPatternSet set;
    return set.FromText(text, 6, 1, 33) ? std::string(set.ToText().GetString()) : "refused";
}
// Gives the parsed set the ticket in two shapes: the six numbers in order, which rows with stars
// need, and a presence flag per number for the rest.
bool Passes(const char* text, const Ticket& t) {
    CNumberPatternSet set;
    EXPECT_EQ(set.FromText(text, 6, 1, 33), 1) << text;
    BYTE numbers[6], present[64] = {};
    // One statement fills both arrays: the number is stored in its place and then used as the
    // index of its presence flag.
    for (size_t i = 0; i < 6; ++i)
        present[numbers[i] = BYTE(t[i])] = 1;
    return set.Passes(numbers, 6, present);
}

TEST_F(Bankers, TextForm) {
    auto bound = Make<CCntSSGall>(); // the module's parsers
    EXPECT_EQ(Round("01 02=1;"), "01 02=1");
    EXPECT_EQ(Round("02 01=1;"), "01 02=1");
    // A group with stars describes the ticket place by place and needs six entries; the next text
    // has five and is refused.
    EXPECT_EQ(Round("01 * * * * *=1;"), "01 * * * * *=1");
    EXPECT_EQ(Round("01 * * * *=1;"), "refused");
    // A space joins numbers into one group and a comma starts the next group. The repeated 01 is
    // therefore dropped within the first group, leaving the groups 01 and 02. In the star form
    // below, the same repeat is refused.
    EXPECT_EQ(Round("01 01,02=1;"), "01,02=1");
    EXPECT_EQ(Round("01 01 * * * *;"), "refused");
    EXPECT_EQ(Round("1,02;"), "refused") << "a lone digit";
    EXPECT_EQ(Round("34;"), "refused");
    // Digits written together are cut into pairs, the empty group between the commas disappears,
    // and the range 1-2 is written as 1,2.
    EXPECT_EQ(Round("0102,,07=1-2;"), "01 02,07=1,2");
    EXPECT_EQ(Round("01 05,07,* * 12 * * *=1,2;"), "01 05,07,* * 12 * * *=1,2");
    EXPECT_EQ(Round("01 02=1;03"), "01 02=1;03") << "the text after the last ; is a row too";
    EXPECT_EQ(Round(";;"), "refused");
}

TEST_F(Bankers, RowsPassTickets) {
    auto bound = Make<CCntSSGall>();
    const Ticket t = {1, 5, 9, 20, 28, 33};
    // Each group counts as met when the ticket holds its numbers. Here 01 and 05 are met, and two
    // is within 1-2.
    EXPECT_TRUE(Passes("01,05,07,12=1-2;", t));
    EXPECT_FALSE(Passes("01,05,07,09=1-2;", t)) << "three met";
    // The group 01 05 is met as a whole and 07 is not, so the count is one. In the next text 09 is
    // met as well, which makes two and fails =1.
    EXPECT_TRUE(Passes("01 05,07=1;", t));
    EXPECT_FALSE(Passes("01 05,09=1;", t));
    // A row without counts needs at least one group met: 33 is enough here, while 02,03,04 meets
    // none and fails until =0 allows it.
    EXPECT_TRUE(Passes("02,03,33;", t));
    EXPECT_FALSE(Passes("02,03,04;", t));
    EXPECT_TRUE(Passes("02,03,04=0;", t));
    // With stars the place matters: 33 is the sixth number of the ticket, so asking for it in
    // fifth place fails.
    EXPECT_TRUE(Passes("* * * * * 33=1;", t));
    EXPECT_FALSE(Passes("* * * * 33 *=1;", t));
    EXPECT_TRUE(Passes("02=1;01 05 09=1;", t)) << "any row";
}

TEST_F(Bankers, BinaryForms) {
    auto bound = Make<CCntSSGall>();
    CNumberPatternSet set;
    ASSERT_EQ(set.FromText("01 05,07=1,2;* 03 * * * 28;", 6, 1, 33), 1);
    BYTE* data = nullptr;
    const int size = set.Store(&data);
    EXPECT_EQ(size, set.GetSize());
    // Eight bytes in front plus 36 for each of the two rows make 80.
    EXPECT_EQ(size, 8 + (4 * 2 + 8 + 12 + 8) + (0 + 8 + 28));
    CNumberPatternSet back;
    EXPECT_EQ(back.Load(data, 4, DWORD(size)), size);
    EXPECT_EQ(back.IsEqual(&set), 1);
    // A load that fails must also leave the set empty, not half filled, as the check of m_rows
    // shows.
    EXPECT_EQ(back.Load(data, 4, DWORD(size - 1)), 0) << "a count beyond the bytes left";
    EXPECT_TRUE(back.m_rows.empty());
    EXPECT_EQ(back.Load(data, 2, DWORD(size)), 0);
    // Store hands its buffer to the caller, who has to release it with ZovFree.
    ZovFree(data);
    // Form 3: text "ab", one row of groups {1, 5} and {7}, all three count bytes set.
    std::vector<BYTE> old = {1, 1, 0, 1, 0, 0, 0,   0, 2,   0, 0, 0, 'a', 'b',
                             1, 0, 2, 0, 1, 5, 254, 7, 255, 3, 0, 1, 2,   3};
    // Byte 4 receives the total length, 28 here, which is also what Load must return.
    old[4] = BYTE(old.size());
    CNumberPatternSet three;
    ASSERT_EQ(three.Load(old.data(), 3, DWORD(old.size())), int(old.size()));
    EXPECT_EQ(three.m_text, "ab");
    EXPECT_EQ(three.m_keep, 0);
    EXPECT_EQ(std::string(three.ToText().GetString()), "01 05,07") << "every count allowed";
    // With just the first count byte left set, the text gains its =1; with the three set it had no
    // count at all.
    old[old.size() - 1] = 0;
    old[old.size() - 2] = 0;
    ASSERT_GT(three.Load(old.data(), 3, DWORD(old.size())), 0);
    EXPECT_EQ(std::string(three.ToText().GetString()), "01 05,07=1");
}

TEST_F(Bankers, FormThreeWrittenBackAsFourAndEveryCombination) {
    Host().draws.Set(PublishedSsq());
    auto c = Make<CCntSSGall>();
    // This condition takes its rows as text, so the pick list is null and the last argument
    // carries the pointer to the string.
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(1), nullptr, TRUE, intptr_t("01,05,07,12=1-2;")), 1);
    EXPECT_EQ(Item(c.get(), 1)->format, 4);
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(1), nullptr, TRUE, intptr_t("01 01 * * * *;")), 0);
    EXPECT_EQ(Item(c.get(), 1), nullptr) << "a refused text leaves no item";
    // Stored a second time because the refused text above also removed the item that was there.
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(1), nullptr, TRUE, intptr_t("01,05,07,12=1-2;")), 1);
    // A form-3 row beside it, excluding tickets with 20 and 21 together.
    std::vector<BYTE> old = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 20, 21, 255, 0, 0};
    old[4] = BYTE(old.size());
    int keep = 0;
    // Added under 100 and then renumbered to 1, so the condition holds two items with id 1. The
    // zero in keep makes this row an excluding one.
    SubCondition* item = c->AddSubCondition(100, &keep);
    item->id = 1;
    item->format = 3;
    item->data = static_cast<BYTE*>(ZovAlloc(old.size()));
    std::memcpy(item->data, old.data(), old.size());
    item->dataLength = DWORD(old.size());
    ASSERT_NE(c->PrepareFilter(), 0);
    long wrong = 0, kept = 0;
    ForEachCombination([&](const Ticket& t) {
        int met = 0;
        bool twenty = false, one = false;
        for (int x : t) {
            met += x == 1 || x == 5 || x == 7 || x == 12;
            twenty |= x == 20;
            one |= x == 21;
        }
        // The plain rule: one or two of 1, 5, 7 and 12 are present, and 20 and 21 are not both
        // there. A ticket with 1, 5 and 20 passes; adding 21 makes it fail.
        const bool plain = (met == 1 || met == 2) && !(twenty && one);
        Load(t);
        const bool pass = c->TestTicket() == 1;
        wrong += pass != plain;
        kept += pass;
    });
    c->EndFilter();
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(kept, 0);
    // The dialog shows the old row and writes it back in form 4.
    PromptAnswerer prompts;
    prompts.SetFallback(IDYES);
    EditWith<CCntSSGallDlg>(c.get(), [&](CCntSSGallDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->List().GetItemCount(), 2);
        d.Click(IDOK);
    });
    ASSERT_EQ(c->GetHeader()->header.subCount, 2);
    // The second item went in as form 3 and comes out of the dialog as form 4 with the same
    // meaning, 20 21.
    EXPECT_EQ(c->GetHeader()->items[1].format, 4);
    CString text;
    c->FormatSubText(&text, &c->GetHeader()->items[1]);
    EXPECT_EQ(std::string(text.GetString()), "20 21");
}

TEST_F(Bankers, DialogCutsTheTextIntoSets) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDYES);
    auto c = Make<CCntSSGall>();
    // A user store that keeps what is set.
    struct Store : doubles::ConfigDouble {
        // Returns the number of bytes copied, or 0 when the id was never set, out is null or the
        // buffer is too small. The caller's buffer is then left untouched.
        int GetValue(int id, void* out, int size) override {
            auto it = values.find(id);
            if (it == values.end() || !out || size < int(it->second.size()))
                return 0;
            std::memcpy(out, it->second.data(), it->second.size());
            return int(it->second.size());
        }
        int SetValue(int id, int length, const void* data) override {
            values[id].assign(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + length);
            return 1;
        }
        std::map<int, std::vector<BYTE>> values;
    } store;
    IConfig* kept = BallApp().m_config;
    // The store is a local object, so the former pointer has to go back before the test ends or
    // the application would keep a dangling one.
    BallApp().m_config = &store;
    EditWith<CCntSSGallDlg>(c.get(), [&](CCntSSGallDlg* dlg, DialogDriver& d) {
        EXPECT_FALSE(Checked(d, 3169) || Checked(d, 3170));
        d.SetText(3023, "01 02,03 04=1");
        dlg->List().OnAdd();
        // With neither option ticked, one text makes one set.
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        d.Click(3170);
        d.SetText(3023, "05 06=1;07 08=1");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 3) << "分行处理: a set per row";
        d.Click(3169);
        EXPECT_FALSE(Checked(d, 3170)) << "the two options exclude each other";
        // Line breaks and the full-width comma both end a row here, so three lines give the four
        // rows 09, 10, 11 and 12 in a single set. The list grows from three to four.
        d.SetText(3023, "09\r\n10\r\n11，12");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 4);
        EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(3, 3).GetString()), "09;10;11;12")
            << "单行处理: one set; a full-width comma ends a row";
        EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(3, 2).GetString()), "胆码4");
        // The record and the open flag of the input double are cleared first, so the one entry
        // found afterwards comes from this message.
        Host().input.m_opened.clear();
        Host().input.m_open = FALSE;
        dlg->SendMessage(WM_INPUTHELPER, 3023, 0);
        ASSERT_EQ(Host().input.m_opened.size(), 1u);
        EXPECT_EQ(Host().input.m_opened[0].keyword, "BALLSIFT_GALL_GALL");
        Host().input.m_open = FALSE;
        SaveWindowPng(dlg, "CntSSGallDlg.png");
        d.Click(IDOK);
    });
    // Starts at a value other than the expected 1, so the check cannot succeed on a byte that was
    // never written.
    BYTE processing = 0xFF;
    EXPECT_EQ(store.GetValue(1104, &processing, 1), 1);
    EXPECT_EQ(processing, 1) << "单行处理 kept in 1104";
    // The next dialog starts from it.
    EditWith<CCntSSGallDlg>(c.get(), [&](CCntSSGallDlg*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 3169) && !Checked(d, 3170));
        // Cancel leaves the condition as the first dialog stored it, so the four sets are still
        // there below.
        d.Click(IDCANCEL);
    });
    BallApp().m_config = kept;
    ASSERT_EQ(c->GetHeader()->header.subCount, 4);
    const std::vector<BYTE> saved = Saved(c.get());
    auto copy = Reloaded<CCntSSGall>(c.get());
    EditWith<CDialog>(copy.get(), [&](CDialog*, DialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(Saved(copy.get()), saved);
}

} // namespace
} // namespace balltest
