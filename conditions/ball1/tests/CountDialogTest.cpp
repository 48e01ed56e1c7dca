/*
 * Drives the dialogs of the count conditions through their control ids, as a user would, and then
 * looks at what the condition has stored. Each test edits a fresh condition, asks for input pads
 * by sending WM_INPUTHELPER with a control id, and reads the request back from the input double on
 * the host. Prompts are answered with OK, so a refused entry leaves the dialog open for the next
 * step. The odd/even test goes on to save, reload and filter, which ties the typed text to the
 * verdict on a ticket.
 */
#include "conditions/ball1/CntSS012.h"
#include "conditions/ball1/CntSSBigSmall.h"
#include "conditions/ball1/CntSSDzx.h"
#include "conditions/ball1/CntSSOddEven.h"
#include "conditions/ball1/CntSSPrimeHe.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "interfaces/Messages.h"

namespace balltest {
namespace {

using tritest::Checked;
using tritest::EditWith;
using tritest::Enabled;

using CountDialogs = Fixture;

// Searches all prompts shown so far, not just the latest. A match proves a new prompt only if that
// text has not appeared earlier in the same test.
bool Told(const PromptAnswerer& prompts, const char* part) {
    for (const UiPrompt& p : prompts.Shown())
        if (std::string(p.text.GetString()).find(part) != std::string::npos)
            return true;
    return false;
}

// A control that does not exist counts as not visible, so a negative check accepts both a hidden
// and an absent control.
bool Visible(DialogDriver& d, int id) {
    return d.Item(id) && d.Item(id)->IsWindowVisible();
}

// Odd/even made in its dialog, saved and reloaded byte for byte, then filtering ten tickets.
TEST_F(CountDialogs, OddEvenEditedSavedReloadedAndFiltering) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto c = Make<CCntSSOddEven>();
    doubles::InputDouble& pad = Host().input;
    int result = EditWith<CDialog>(c.get(), [&](CDialog* dlg, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 3153) && Checked(d, 3142));
        EXPECT_FALSE(Enabled(d, 3152) || Enabled(d, 3141) || Enabled(d, 3));
        // Nothing is chosen yet, so OK is refused with a prompt and the dialog stays open.
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "没有定义有效条件，无法加入条件列表！"));
        d.Click(3151);
        EXPECT_TRUE(Enabled(d, 3152) && Enabled(d, 3155));
        // The pads: counts 0..n, the arrangement's class keys with "," after every n.
        pad.m_opened.clear();
        pad.m_keys.clear();
        pad.m_open = FALSE;
        dlg->SendMessage(WM_INPUTHELPER, 3152, 0);
        ASSERT_EQ(pad.m_opened.size(), 1u);
        EXPECT_EQ(pad.m_opened[0].keyword, "BALLSIFT_ODDEVEN_ODDNUM");
        // The second byte holds 6, the highest count a six-ball ticket can reach.
        EXPECT_EQ(pad.m_opened[0].keySet, 6 << 8);
        dlg->SendMessage(WM_INPUTHELPER, 3141, 0);
        ASSERT_EQ(pad.m_opened.size(), 2u);
        EXPECT_EQ(pad.m_opened[1].keyword, "BALLSIFT_ODDEVEN_ARRANGE");
        EXPECT_EQ(pad.m_keys, "奇=1 偶=0 *=* ,=, ");
        EXPECT_EQ(pad.m_separator, ",/6");
        // No tolerance member yet: the level tolerance's pad stays shut.
        dlg->SendMessage(WM_INPUTHELPER, 3035, 0);
        EXPECT_EQ(pad.m_opened.size(), 2u);
        // One above the range 0 to 6. The refusal must leave the dialog usable, because the same
        // box is filled again below.
        d.SetText(3152, "7");
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "数字范围为0到6之间！"));
        d.SetText(3152, "2-3");
        d.Click(3140);
        // One pattern per line, with * standing for either class: the first asks for an odd first
        // ball, the second for even balls 1, 3 and 5. Choosing 3143 turns the item into an
        // exclusion, so matching one of the two lines is enough to reject a ticket.
        d.SetText(3141, "1*****\r\n0*0*0*");
        d.Click(3143);
        SaveWindowPng(dlg, "CntSSOddEvenDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_NE(Item(c.get(), 1), nullptr);
    // The count item keeps the text as typed, ended by a zero byte.
    EXPECT_STREQ(reinterpret_cast<const char*>(Item(c.get(), 1)->data), "2-3");
    // Without COND_KEEP the item throws out what it matches.
    EXPECT_FALSE(Item(c.get(), 2)->flags & COND_KEEP);

    const std::vector<BYTE> first = Saved(c.get());
    auto copy = Reloaded<CCntSSOddEven>(c.get());
    EXPECT_EQ(Saved(copy.get()), first);
    // Shown again as stored.
    EditWith<CDialog>(copy.get(), [&](CDialog*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 3151) && Checked(d, 3140) && Checked(d, 3143) && !Checked(d, 3142));
        EXPECT_EQ(std::string(d.Text(3141).GetString()), "1*****\r\n0*0*0*");
        d.Click(IDOK);
    });
    // A dialog that is opened and confirmed untouched must write back the same bytes.
    EXPECT_EQ(Saved(copy.get()), first);

    // Only the third ticket passes: 2 3 5 6 8 10 has two odd balls, starts even and has an odd
    // third ball. The second also has two odd balls but starts with 1, and the last has two but
    // shows 2, 6 and 10 at places 1, 3 and 5. The fifth fails on the count alone, with no odd
    // ball.
    const Ticket tickets[10] = {{1, 2, 4, 6, 8, 10},     {1, 3, 4, 6, 8, 10},     {2, 3, 5, 6, 8, 10},
                                {1, 3, 5, 6, 8, 10},     {2, 4, 6, 8, 10, 12},    {3, 4, 5, 7, 9, 11},
                                {7, 12, 14, 21, 28, 30}, {9, 10, 13, 20, 22, 24}, {11, 12, 14, 15, 16, 18},
                                {2, 3, 6, 7, 10, 32}};
    ASSERT_NE(copy->PrepareFilter(), 0);
    for (const Ticket& t : tickets) {
        int odd = 0;
        for (int v : t)
            odd += v % 2;
        // Kept: 2 or 3 odd; excluded: an odd first ball, or even balls 1, 3, 5.
        const bool excluded = t[0] % 2 == 1 || (t[0] % 2 == 0 && t[2] % 2 == 0 && t[4] % 2 == 0);
        // Load sets the ticket that TestTicket judges, so it has to come first in each round.
        Load(t);
        EXPECT_EQ(copy->TestTicket(), (odd == 2 || odd == 3) && !excluded ? 1 : 0);
    }
    copy->EndFilter();
}

// The dialogs of the double-colour ball: which rows they offer, their pads and what they store.
TEST_F(CountDialogs, RowsOfferedPadsAndScreenshots) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    doubles::InputDouble& pad = Host().input;
    {
        auto c = Make<CCntSSBigSmall>();
        EditWith<CDialog>(c.get(), [&](CDialog* dlg, DialogDriver& d) {
            EXPECT_TRUE(Visible(d, 3145));
            // The arrangement and tolerance controls used by other dialogs are hidden here,
            // although the condition itself can evaluate an arrangement as item 2.
            EXPECT_FALSE(Visible(d, 3140) || Visible(d, 3141) || Visible(d, 3034) || Visible(d, 3035));
            d.Click(3145);
            d.SetText(3146, "3");
            SaveWindowPng(dlg, "CntSSBigSmallDlg.png");
            d.Click(IDOK);
        });
        EXPECT_STREQ(reinterpret_cast<const char*>(Item(c.get(), 1)->data), "3");
    }
    {
        auto c = Make<CCntSSPrimeHe>();
        EditWith<CDialog>(c.get(), [&](CDialog* dlg, DialogDriver& d) {
            EXPECT_TRUE(Visible(d, 3156) && Visible(d, 3140));
            pad.m_keys.clear();
            pad.m_opened.clear();
            pad.m_open = FALSE;
            d.Click(3140);
            dlg->SendMessage(WM_INPUTHELPER, 3141, 0);
            ASSERT_EQ(pad.m_opened.size(), 1u);
            EXPECT_EQ(pad.m_opened[0].keyword, "BALLSIFT_PRIMEHE_RANK");
            EXPECT_EQ(pad.m_keys, "质=1 合=0 *=* ,=, ");
            SaveWindowPng(dlg, "CntSSPrimeHeDlg.png");
            d.Click(IDCANCEL);
        });
    }
    {
        auto c = Make<CCntSS012>();
        EditWith<CDialog>(c.get(), [&](CDialog* dlg, DialogDriver& d) {
            EXPECT_FALSE(Visible(d, 3181) || Visible(d, 3175)) << "no shape for six balls";
            EXPECT_TRUE(Visible(d, 7591) && Visible(d, 3140) && Visible(d, 7093));
            pad.m_keys.clear();
            pad.m_opened.clear();
            pad.m_open = FALSE;
            dlg->SendMessage(WM_INPUTHELPER, 7093, 0);
            ASSERT_EQ(pad.m_opened.size(), 1u);
            EXPECT_EQ(pad.m_opened[0].keyword, "BALLSIFT_012_GROARRANGE");
            EXPECT_EQ(pad.m_keys, "0=0 1=1 2=2 3=3 4=4 5=5 6=6 *=* ,=, ");
            // The separator falls after three digits here, not six, because an entry gives one
            // count for each of the three classes.
            EXPECT_EQ(pad.m_separator, ",/3");
            pad.m_open = FALSE;
            d.Click(7282);
            d.Click(7289);
            d.SetText(7095, "1-2");
            d.Click(7591);
            // Two balls in each of the three classes; it is stored as item 5.
            d.SetText(7093, "222");
            d.Click(3034);
            d.SetText(3035, "1");
            pad.m_opened.clear();
            dlg->SendMessage(WM_INPUTHELPER, 3035, 0);
            ASSERT_EQ(pad.m_opened.size(), 1u);
            EXPECT_EQ(pad.m_opened[0].keyword, "LOCAL_ALLOWERROR");
            // This pad opens now because an item has joined the tolerance; in the odd/even dialog
            // the same request was ignored while there was none.
            EXPECT_EQ(pad.m_opened[0].keySet, 1 << 8);
            pad.m_open = FALSE;
            SaveWindowPng(dlg, "CntSS012Dlg.png");
            d.Click(IDOK);
        });
        EXPECT_EQ(ListValues(Item(c.get(), 5)), (std::vector<int>{222}));
        // Tolerance is recorded in two places: on the item that takes part and on the condition as
        // a whole.
        EXPECT_TRUE(Item(c.get(), 1)->flags & COND_IN_TOLERANCE);
        EXPECT_TRUE(c->TestFlags(COND_LEVEL_TOLERANCE));
    }
    {
        auto c = Make<CCntSSDzx>();
        EditWith<CDialog>(c.get(), [&](CDialog* dlg, DialogDriver& d) {
            EXPECT_FALSE(Visible(d, 3181) || Visible(d, 3140) || Visible(d, 3141));
            EXPECT_TRUE(Visible(d, 7236) && Visible(d, 7591));
            pad.m_keys.clear();
            pad.m_opened.clear();
            pad.m_open = FALSE;
            dlg->SendMessage(WM_INPUTHELPER, 7110, 0);
            ASSERT_EQ(pad.m_opened.size(), 1u);
            EXPECT_EQ(pad.m_opened[0].keyword, "BALLSIFT_DZX_DNUM");
            pad.m_open = FALSE;
            dlg->SendMessage(WM_INPUTHELPER, 7093, 0);
            EXPECT_EQ(pad.m_keys, "0=0 1=1 2=2 3=3 4=4 5=5 6=6 *=* ") << "no comma key";
            pad.m_open = FALSE;
            d.Click(7591);
            // Two digits where a triple is needed, so OK is refused until the box holds 222.
            d.SetText(7093, "33");
            d.Click(IDOK);
            EXPECT_TRUE(Told(prompts, "您输入的排列格式不正确！"));
            d.SetText(7093, "222");
            SaveWindowPng(dlg, "CntSSDzxDlg.png");
            d.Click(IDOK);
        });
        // The same control 7093 feeds item 4 here but item 5 in the previous block, so the ids
        // cannot be carried over from one condition to the other.
        EXPECT_EQ(ListValues(Item(c.get(), 4)), (std::vector<int>{222}));
    }
}

} // namespace
} // namespace balltest
