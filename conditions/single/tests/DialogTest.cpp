/*
 * Runs the condition dialogs from scripts and then inspects the items they stored. EditWith opens
 * the dialog for a condition and hands a driver to a callback, which clicks, types and checks
 * while the window exists; the stored data is read after it returns. Message boxes are answered
 * and recorded by a PromptAnswerer, and requests for the input pad are recorded by the input
 * double of the shared host. That double keeps its state between tests, so each script resets the
 * parts it reads.
 */
#include "conditions/single/CntSZRem.h"
#include "conditions/single/CntSZRemDlg.h"
#include "conditions/single/CntSZSkip.h"
#include "conditions/single/CntSZSkipDlg.h"
#include "conditions/single/CntSZValue.h"
#include "conditions/single/CntSZValueDlg.h"
#include "conditions/single/tests/DigSiftTestSupport.h"
#include "conditions/three/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "testing/LayoutCheck.h"
#include "testing/Screenshot.h"

namespace digtest {
namespace {

using tritest::Checked;
using tritest::EditWith;
using tritest::Enabled;

// Looks for a fragment in any prompt recorded so far, so callers need not know the full wording or
// how many prompts came first.
bool Told(const PromptAnswerer& prompts, const char* part) {
    for (const UiPrompt& p : prompts.Shown())
        if (p.text.Find(part) != -1)
            return true;
    return false;
}

// A missing item becomes an empty vector, so a comparison fails with a readable message instead of
// reading through null.
std::vector<int> DataOf(const SubCondition* item) {
    return item ? std::vector<int>(item->data, item->data + item->dataLength) : std::vector<int>{};
}

// The four seven-row dialogs: defaults, pairs, pads, refusal and what OK stores.
TEST(ValueDlg, DefaultsPairsPadsAndStoredItems) {
    // Holds what differs between the four dialogs. The remaining control ids in this test are
    // shared by them, which lets one script serve all four.
    struct Kind {
        std::function<std::unique_ptr<CCntSZValue>()> make;
        const char* png;
        UINT valueEdit, valueBox, valueKeep;
        const char* valueKeyword;
        int valueKeys, distanceKeys;
    };
    const Kind kinds[] = {
        {[] { return std::unique_ptr<CCntSZValue>(Make<CCntSZCode>()); }, "CntSZCodeDlg.png", 2005, 2001,
         2002, "DIGSIFT_CODE_NUM", 0, 35 << 8},
        {[] { return std::unique_ptr<CCntSZValue>(Make<CCntSZTail>()); }, "CntSZTailDlg.png", 2043, 2039,
         2040, "DIGSIFT_TAIL_NUM", 0x900, 0x900},
        {[] { return std::unique_ptr<CCntSZValue>(Make<CCntSZSum>()); }, "CntSZSumDlg.png", 2054, 2050, 2051,
         "DIGSIFT_SUM_NUM", 0x901, 0x800},
        {[] { return std::unique_ptr<CCntSZValue>(Make<CCntSZSpan>()); }, "CntSZSpanDlg.png", 2059, 2055,
         2056, "DIGSIFT_SPAN_NUM", 0x900, 0x900},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.png);
        PromptAnswerer prompts;
        // Refusals open a message box; the fallback answer closes it so that the script can
        // continue.
        prompts.SetFallback(IDOK);
        auto c = k.make();
        doubles::InputDouble& pad = TheHost().input;
        int result = EditWith<CDialog>(c.get(), [&](CDialog* dlg, DialogDriver& d) {
            for (int id : {2012, 2016, 2020, 2024, 2031, 2007})
                EXPECT_TRUE(Checked(d, id)) << id;
            EXPECT_TRUE(Checked(d, int(k.valueKeep)));
            for (int id : {2011, 2015, 2019, 2023, 2030, 2006, 2037})
                EXPECT_FALSE(Checked(d, id)) << id;
            // Rows start unticked, and the controls inside an unticked row stay disabled until its
            // box is ticked.
            EXPECT_FALSE(Enabled(d, 2012) || Enabled(d, 2027) || Enabled(d, 2010) || Enabled(d, 2038));
            d.Click(2006);
            EXPECT_TRUE(Enabled(d, 2010) && Enabled(d, 2008));
            d.Click(2008);
            // 2007 and 2008 exclude each other, while 2024 in another row keeps its mark. If the
            // rows shared one radio group, this click would clear it.
            EXPECT_TRUE(Checked(d, 2008) && !Checked(d, 2007) && Checked(d, 2024)) << "only the pair changes";
            // The pads of the two edits.
            pad.m_opened.clear();
            // A request is ignored while the pad counts as open, so the flag is cleared before
            // each request that should get through. The second request below leaves it set to show
            // the refusal.
            pad.m_open = FALSE;
            dlg->SendMessage(WM_INPUTHELPER, k.valueEdit, 0);
            ASSERT_EQ(pad.m_opened.size(), 1u);
            EXPECT_EQ(pad.m_opened[0].keyword, k.valueKeyword);
            EXPECT_EQ(pad.m_opened[0].keySet, k.valueKeys);
            dlg->SendMessage(WM_INPUTHELPER, 2010, 0);
            EXPECT_EQ(pad.m_opened.size(), 1u) << "not while the pad is open";
            pad.m_open = FALSE;
            dlg->SendMessage(WM_INPUTHELPER, 2010, 0);
            ASSERT_EQ(pad.m_opened.size(), 2u);
            EXPECT_EQ(pad.m_opened[1].keySet, k.distanceKeys);
            pad.m_open = FALSE;
            // A ticked row without data is refused; then the distances and the even class.
            d.Click(IDOK);
            EXPECT_TRUE(Told(prompts, "]没有输入或选择有效数据！"));
            d.SetText(2010, "1,3");
            // 2011 ticks the row of item 1 and 2013 picks its even class; 2023 ticks the row of
            // item 4, 2028 picks remainder 1 and 2048 sets the tolerance mark.
            d.Click(2011);
            d.Click(2013);
            d.Click(2023);
            d.Click(2028);
            d.Click(2048);
            // The picture and the layout check need the live window, so both come before the
            // accepting click.
            SaveWindowPng(dlg, k.png);
            {
                const std::string faults = LayoutFaults(dlg);
                EXPECT_TRUE(faults.empty()) << "no caption overlaps the keep radio or is cut:\n" << faults;
            }
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        // Class items store one byte per choice. Odd comes first for item 1, so even is {0, 1};
        // item 4 is ordered by remainder, so remainder 1 is {0, 1, 0}.
        EXPECT_EQ(DataOf(Item(c.get(), 1)), (std::vector<int>{0, 1}));
        EXPECT_EQ(DataOf(Item(c.get(), 4)), (std::vector<int>{0, 1, 0}));
        EXPECT_TRUE(Item(c.get(), 4)->flags & COND_IN_TOLERANCE);
        ASSERT_NE(Item(c.get(), 6), nullptr);
        // A list row stores its typed text including the terminator, which is why the bytes can be
        // read as a string.
        EXPECT_STREQ(reinterpret_cast<const char*>(Item(c.get(), 6)->data), "1,3");
        // Choosing 2008 over 2007 earlier is what removes the keep flag.
        EXPECT_FALSE(Item(c.get(), 6)->flags & COND_KEEP);
        // Shown again as stored.
        EditWith<CDialog>(c.get(), [&](CDialog*, DialogDriver& d) {
            EXPECT_TRUE(Checked(d, 2011) && Checked(d, 2013) && !Checked(d, 2012));
            EXPECT_TRUE(Checked(d, 2028) && Checked(d, 2048) && Checked(d, 2008));
            EXPECT_EQ(std::string(d.Text(2010).GetString()), "1,3");
            d.Click(IDCANCEL);
        });
    }
}

// The number dialog's pad lists the numbers 01-N, each typing "," first.
TEST(ValueDlg, NumberPadKeys) {
    auto c = Make<CCntSZCode>();
    doubles::InputDouble& pad = TheHost().input;
    EditWith<CDialog>(c.get(), [&](CDialog* dlg, DialogDriver& d) {
        pad.m_keys.clear();
        pad.m_open = FALSE;
        dlg->SendMessage(WM_INPUTHELPER, 2005, 0);
        // Eighteen characters cover two complete entries and the start of the third. Each entry is
        // the caption, an equals sign and the typed text.
        EXPECT_EQ(pad.m_keys.substr(0, 18), "01=,01 02=,02 03=,");
        // The numbers end at 36, the top of the fixture lottery, and the range and separator keys
        // follow. This relies on earlier tests having restored that top.
        EXPECT_NE(pad.m_keys.find("36=,36 -=- ,=,"), std::string::npos);
        pad.m_open = FALSE;
        d.Click(IDCANCEL);
    });
}

TEST(RemDlg, PagesAndStoredItem) {
    auto c = Make<CCntSZRem>();
    // Item 514 is 2 * 256 + 2: the third page, which divides by 6, and its second row, the last
    // digit.
    ASSERT_GT(AddTyped(c.get(), 514, "1-2"), 0);
    int result = EditWith<CCntSZRemDlg>(c.get(), [&](CCntSZRemDlg* dlg, DialogDriver& d) {
        ASSERT_EQ(dlg->Tabs().GetItemCount(), 3);
        CConditionPage* six = dlg->Page(2);
        ASSERT_NE(six, nullptr);
        // The pages reuse the same control ids, so a control is looked up on its page and not on
        // the dialog. The tick must appear on the third page and not on the first.
        EXPECT_TRUE(static_cast<CButton*>(six->GetDlgItem(2039))->GetCheck());
        char text[32] = {};
        six->GetDlgItem(2043)->GetWindowText(text, sizeof text);
        EXPECT_STREQ(text, "1-2");
        EXPECT_FALSE(static_cast<CButton*>(dlg->Page(0)->GetDlgItem(2039))->GetCheck());
        SaveWindowPng(dlg, "CntSZRemDlg.png");
            {
                const std::string faults = LayoutFaults(dlg);
                EXPECT_TRUE(faults.empty()) << "no caption overlaps the keep radio or is cut:\n" << faults;
            }
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // Accepting without a change must keep the item that the dialog was opened with.
    EXPECT_NE(Item(c.get(), 514), nullptr);
}

TEST(SkipDlg, RowsAndRefusedList) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto c = Make<CCntSZSkip>();
    doubles::InputDouble& pad = TheHost().input;
    int result = EditWith<CDialog>(c.get(), [&](CDialog* dlg, DialogDriver& d) {
        for (int id : {2070, 2074, 2066, 2088, 2092, 2096, 2100, 2107, 2084, 2079})
            EXPECT_TRUE(Checked(d, id)) << id;
        pad.m_open = FALSE;
        pad.m_separator.clear();
        dlg->SendMessage(WM_INPUTHELPER, 2065, 0);
        // The record of opened pads is not cleared in this test, so the latest entry is the one to
        // look at.
        EXPECT_EQ(pad.m_opened.back().keyword, "DIGSIFT_SKIP_VALUE");
        EXPECT_EQ(pad.m_separator, ",/2");
        pad.m_open = FALSE;
        d.Click(2077);
        // A ticked list row with text but no digit is refused with the parser's message. The
        // dialog stays open, and the corrected text then goes through.
        d.SetText(2078, "x");
        d.Click(IDOK);
        EXPECT_TRUE(Told(prompts, "您没有输入有效数字！"));
        d.SetText(2078, "3");
        // Ticks a second list row, so that one OK has to store two items.
        d.Click(2064);
        d.SetText(2065, "20-25");
        SaveWindowPng(dlg, "CntSZSkipDlg.png");
            {
                const std::string faults = LayoutFaults(dlg);
                EXPECT_TRUE(faults.empty()) << "no caption overlaps the keep radio or is cut:\n" << faults;
            }
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_NE(Item(c.get(), 3), nullptr);
    EXPECT_NE(Item(c.get(), 10), nullptr);
}

} // namespace
} // namespace digtest
