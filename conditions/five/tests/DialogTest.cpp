/*
 * Runs the real edit dialogs of the digit-class conditions against a table of their rows, so that
 * one test body covers all the table's dialogs. Each is opened by its condition's Edit, driven by
 * control ids, accepted, and checked through the stored items; a second opening must show the same
 * state. Two further tests look at what the table can't express, the layout at two positions and
 * the tick-box rows. N, the draw rule and the app's input pad are shared state that the tests set
 * up before a dialog opens and put back afterwards.
 */
#include "conditions/five/CntP5ClassDlgs.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"

namespace fivetest {
namespace {

int EditWith(ICondition* c, std::function<void(CDialog*, DialogDriver&)> script) {
    return EditAs<CDialog>(c, script);
}
bool Checked(DialogDriver& d, int id) {
    // The cast is unchecked, so the id must belong to a button.
    return static_cast<CButton*>(d.Item(id))->GetCheck() != 0;
}
// One typed row of a dialog: its box, edit, 保留 radio, the text typed and the pad it opens.
struct TypedRow {
    // The first number is the id of the stored item; the other four are control ids in the dialog.
    int item, box, edit, keep, exclude;
    const char* text;
    const char* keyword;
    int keySet;       // count rows: N << 8 (filled per N below when -1)
    const char* keys; // arrangement rows: the pad keys
    int separator;    // the auto separator width, 0 none (-1: N)
};
struct DialogCase {
    WORD fcid;
    // Base name of the screenshot; at N = 2 "-N2" is added to it.
    const char* shot;
    const char* caption;
    // Order matters: the first row is used for the empty-input check and the last one is switched
    // to exclude.
    std::vector<TypedRow> rows;
};

std::vector<DialogCase> Cases(int n) {
    // These two rows exist for both values of N. The key set of the first allows for 2 * N, so 10
    // << 8 at five positions and 4 << 8 at two.
    std::vector<TypedRow> shape = {
        {8, 4239, 4245, 4231, 4232, "2-4", "FIVESIFT_SHAPE_XL", (2 * n) << 8, "", 0},
        {9, 4237, 4464, 4246, 4247, "1-2", "FIVESIFT_SHAPE_XLL", n << 8, "", 0}};
    if (n == 5) {
        // Inserted at the front, so at N = 5 the first row, and with it the one tested empty, is
        // the row of item 3.
        shape.insert(shape.begin(),
                     {{3, 4226, 4250, 4233, 4234, "4-5", "FIVESIFT_SHAPE_DIFFNUM", (5 << 8) + 1, "", 0},
                      {1, 4192, 4462, 4198, 4199, "0,2", "FIVESIFT_SHAPE_SAMENUM", 0,
                       "0=,0 2=,2 3=,3 4=,4 5=,5 -=- ,=, ", 0},
                      {4, 4210, 4465, 4216, 4217, "2", "FIVESIFT_SHAPE_UPLINKNUM", 0,
                       "0=, 0 2=, 2 3=, 3 4=, 4 5=, 5 -=- ,=, ", 0}});
    }
    // Patterns depend on N. A per-position pattern has N characters, such as 1*0*1 or 1*, whereas
    // a group pattern has three at either N, one for each class, with counts that can't exceed N:
    // 5** becomes 2**. The separator width follows the same split, -1 for N and 3 for groups.
    return {
        {0x2000, "CntP5ShapeDlg", "形态条件设置", shape},
        {0x2004,
         "CntP5OddEvenDlg",
         "奇偶条件设置",
         {{1, 5068, 4293, 5069, 5070, "1-2", "FIVESIFT_ODDEVEN_ODDNUM", -1, "", 0},
          {2, 4294, 4298, 4295, 4296, n == 2 ? "1*" : "1*0*1", "FIVESIFT_ODDEVEN_ARRANGE", 0,
           "奇=1 偶=0 *=* ", -1}}},
        {0x2005,
         "CntP5BigSmallDlg",
         "大小条件设置",
         {{1, 5092, 4339, 5093, 5094, "0-1", "FIVESIFT_BIGSMALL_BIGNUM", -1, "", 0},
          {2, 4294, 4298, 4295, 4296, n == 2 ? "10" : "10101", "FIVESIFT_BIGSMALL_ARRANGE", 0,
           "大=1 小=0 *=* ", -1}}},
        {0x2007,
         "CntP5PrimeHeDlg",
         "质合条件设置",
         {{1, 4341, 4345, 4342, 4343, "2", "FIVESIFT_PRIMEHE_PRIMENUM", -1, "", 0},
          {2, 4294, 4298, 4295, 4296, n == 2 ? "0*" : "0****", "FIVESIFT_PRIMEHE_ARRANGE", 0,
           "质=1 合=0 *=* ,=, ", -1}}},
        {0x2006,
         "CntP5DzxDlg",
         "大中小条件设置",
         {{1, 5107, 4548, 5136, 5137, "0-2", "FIVESIFT_DZX_DNUM", -1, "", 0},
          {2, 5115, 4549, 5138, 5139, "1", "FIVESIFT_DZX_ZNUM", -1, "", 0},
          {3, 5117, 4550, 5140, 5141, "2", "FIVESIFT_DZX_XNUM", -1, "", 0},
          {4, 5131, 5134, 5132, 5135, n == 2 ? "2*" : "2*01*", "FIVESIFT_DZX_SIN_ARRANGE", 0,
           "大=2 中=1 小=0 *=* ", -1},
          {5, 5142, 5145, 5143, 5146, n == 2 ? "2**" : "5**", "FIVESIFT_DZX_GRO_ARRANGE", 0,
           n == 2 ? "0=0 1=1 2=2 *=* " : "0=0 1=1 2=2 3=3 4=4 5=5 *=* ", 3}}},
        {0x200C,
         "CntP5012Dlg",
         "012路条件设置",
         {{1, 5201, 4368, 5225, 5226, "1", "FIVESIFT_012_0NUM", -1, "", 0},
          {4, 5131, 5134, 5132, 5135, n == 2 ? "0*" : "0*1*2", "FIVESIFT_012_SIN_ARRANGE", 0,
           "0=0 1=1 2=2 *=* ", -1},
          {5, 5142, 5145, 5143, 5146, n == 2 ? "11*" : "3*1", "FIVESIFT_012_GRO_ARRANGE", 0,
           n == 2 ? "0=0 1=1 2=2 *=* " : "0=0 1=1 2=2 3=3 4=4 5=5 *=* ", 3}}},
        {0x2019,
         "CntP5AcDlg",
         "AC值条件设置",
         {{7, 4543, 4367, 4422, 4423, n == 2 ? "1" : "3-8", "FIVESIFT_AC_NUM", n == 2 ? 0x101 : 0x901, "", 0},
          {6, 4544, 4492, 4424, 4425, "0", "FIVESIFT_AC_DIS", n == 2 ? 0 : 8 << 8, "", 0}}},
        {0x2017,
         "CntP5ArrangeDlg",
         "顺序排列条件设置",
         {{1, 4214, 4215, 4216, 4217, "5-9", "FIVESIFT_ARRANGE_MAX", 9 << 8, "", 0},
          {3, 4219, 4220, 4221, 4222, "0-3", "FIVESIFT_ARRANGE_MIN", 9 << 8, "", 0}}},
        {0x2009,
         "CntP5SpjDlg",
         "升平降条件设置",
         {{1, 5551, 4371, 5552, 5553, "1-2", "FIVESIFT_SPJ_SNUM", -1, "", 0},
          {2, 4033, 4372, 4034, 4035, "0", "FIVESIFT_SPJ_PNUM", -1, "", 0},
          {3, 5567, 4373, 5568, 5569, "1", "FIVESIFT_SPJ_JNUM", -1, "", 0},
          {4, 5131, 5134, 5132, 5135, n == 2 ? "0*" : "0*1*2", "FIVESIFT_SPJ_SIN_ARRANGE", 0,
           "升=0 平=1 降=2 *=* ", -1},
          {5, 5142, 5145, 5143, 5146, n == 2 ? "11*" : "3*1", "FIVESIFT_SPJ_GRO_ARRANGE", 0,
           n == 2 ? "0=0 1=1 2=2 *=* " : "0=0 1=1 2=2 3=3 4=4 5=5 *=* ", 3}}},
        {0x200F,
         "CntP5CxtDlg",
         "重斜跳条件设置",
         {{1, 4382, 4379, 4389, 4390, "1", "FIVESIFT_CXT_CNUM", -1, "", 0},
          {2, 5368, 5372, 5369, 5370, "0-1", "FIVESIFT_CXT_XNUM", -1, "", 0},
          {3, 5532, 4407, 5534, 5535, "2", "FIVESIFT_CXT_TNUM", -1, "", 0},
          {4, 4392, 4396, 4393, 4394, n == 2 ? "2*" : "2*01*", "FIVESIFT_CXT_SIN_ARRANGE", 0,
           "重=0 斜=1 跳=2 *=* ", -1},
          {5, 4397, 4401, 4398, 4399, n == 2 ? "2**" : "5**", "FIVESIFT_CXT_GRO_ARRANGE", 0,
           n == 2 ? "0=0 1=1 2=2 *=* " : "0=0 1=1 2=2 3=3 4=4 5=5 *=* ", 3}}},
        {0x200E,
         "CntP5FgzDlg",
         "复隔中条件设置",
         {{1, 4045, 4402, 4046, 4047, "1", "FIVESIFT_FGZ_FNUM", -1, "", 0},
          {2, 4381, 4377, 4386, 4387, "0-1", "FIVESIFT_FGZ_GNUM", -1, "", 0},
          {3, 5362, 5366, 5363, 5364, "2", "FIVESIFT_FGZ_ZNUM", -1, "", 0},
          {4, 4392, 4396, 4393, 4394, n == 2 ? "1*" : "1***0", "FIVESIFT_FGZ_SIN_ARRANGE", 0,
           "复=0 隔=1 中=2 *=* ", -1},
          {5, 4397, 4401, 4398, 4399, n == 2 ? "*2*" : "*2*", "FIVESIFT_FGZ_GRO_ARRANGE", 0,
           n == 2 ? "0=0 1=1 2=2 *=* " : "0=0 1=1 2=2 3=3 4=4 5=5 *=* ", 3}}},
        {0x200D,
         "CntP5LgcDlg",
         "邻孤传条件设置",
         {{1, 4380, 4374, 4383, 4384, "2", "FIVESIFT_LGC_LNUM", -1, "", 0},
          {2, 4381, 4377, 4386, 4387, "1", "FIVESIFT_LGC_GNUM", -1, "", 0},
          {3, 4382, 4379, 4389, 4390, "0-2", "FIVESIFT_LGC_CNUM", -1, "", 0},
          {4, 4392, 4396, 4393, 4394, n == 2 ? "*0" : "*0*0*", "FIVESIFT_LGC_SIN_ARRANGE", 0,
           "邻=0 孤=1 传=2 *=* ", -1},
          {5, 4397, 4401, 4398, 4399, n == 2 ? "020" : "230", "FIVESIFT_LGC_GRO_ARRANGE", 0,
           n == 2 ? "0=0 1=1 2=2 *=* " : "0=0 1=1 2=2 3=3 4=4 5=5 *=* ", 3}}},
        {0x2010,
         "CntP5RwlDlg",
         "热温冷条件设置",
         {{1, 4051, 4409, 4052, 4053, "1-2", "FIVESIFT_RWL_RNUM", -1, "", 0},
          {2, 5640, 4410, 5648, 5650, "1", "FIVESIFT_RWL_WNUM", -1, "", 0},
          {3, 4380, 4374, 4383, 4384, "0", "FIVESIFT_RWL_LNUM", -1, "", 0},
          {4, 4392, 4396, 4393, 4394, n == 2 ? "01" : "012**", "FIVESIFT_RWL_SIN_ARRANGE", 0,
           "热=0 温=1 冷=2 *=* ", -1},
          {5, 4397, 4401, 4398, 4399, n == 2 ? "110" : "311", "FIVESIFT_RWL_GRO_ARRANGE", 0,
           n == 2 ? "0=0 1=1 2=2 *=* " : "0=0 1=1 2=2 3=3 4=4 5=5 *=* ", 3}}},
        {0x200B,
         "CntP5SpanDlg",
         "跨度条件设置",
         {{6, 5172, 4424, 4422, 4423, "3-5", "FIVESIFT_SPAN_VALUE", 9 << 8, "", 0}}},
    };
}

// Every typed row at N = 5 and N = 2: empty refused, typed text stored and parsed, shown again,
// its pad opened with the keyword and the keys of N; a screenshot of each dialog.
TEST(Dialogs, TypedRowsStoreParseShowAndOpenTheirPads) {
    // Collects the refusals of all the dialogs below, which is why later checks compare with a
    // count taken beforehand.
    PromptAnswerer prompts;
    // The three-state dialogs show each digit's class for the coming draw: d % 3 here.
    Host().draws.skip = [](unsigned, unsigned code, int, const uint8_t* numbers) {
        // Answers only for codes 0 to 9 asked without numbers, so code 7 gives class 1. Other
        // questions get -1, no class.
        return numbers || code > 9 ? -1 : int(code % 3);
    };
    for (int n : {5, 2}) {
        // Set before the table is built and the condition is made, because both depend on N.
        Host().SetN(n);
        for (const DialogCase& dc : Cases(n)) {
            SCOPED_TRACE(std::string(dc.shot) + " N=" + std::to_string(n));
            ICondition* c = MakeByFcid(dc.fcid);
            ASSERT_NE(c, nullptr);
            // A fresh recording pad for each dialog, so nothing opened by the previous one is seen
            // here. Its destructor hands the app its old pad back.
            Pad pad;
            size_t before = prompts.Shown().size();
            int result = EditWith(c, [&](CDialog* dlg, DialogDriver& d) {
                CString caption;
                dlg->GetWindowText(caption);
                EXPECT_STREQ(caption, dc.caption);
                const TypedRow& first = dc.rows.front();
                EXPECT_TRUE(Checked(d, first.keep)) << "保留 preselected";
                EXPECT_FALSE(d.Item(first.edit)->IsWindowEnabled()) << "a row is off until its box is";
                // Switches on a row that has no text yet. OK must then bring up a prompt and leave
                // the dialog open, since the rest of the script goes on working in it.
                d.Click(first.box);
                EXPECT_TRUE(d.Item(first.edit)->IsWindowEnabled());
                d.Click(IDOK);
                EXPECT_EQ(prompts.Shown().size(), before + 1) << "an empty row is refused";
                // The expectation above doesn't stop the script, so the list is tested before its
                // last entry is read.
                if (prompts.Shown().size() > before) {
                    EXPECT_NE(prompts.Shown().back().text.Find("没有输入或选择有效数据！"), -1);
                }
                for (const TypedRow& r : dc.rows) {
                    // The first row is already on from the empty check; a second click would
                    // switch it off again.
                    if (&r != &first)
                        d.Click(r.box);
                    d.SetText(r.edit, r.text);
                    // Cleared for each row, because keys or a separator left from the row before
                    // could otherwise pass for this row's own.
                    pad.pad.m_keys.clear();
                    pad.pad.m_separator.clear();
                    dlg->SendMessage(WM_INPUTHELPER, WPARAM(r.edit), 0);
                    // A failure here leaves only the script. EditAs then ends the dialog with
                    // IDABORT, and the check for IDOK after it stops the test.
                    ASSERT_FALSE(pad.pad.m_opened.empty());
                    EXPECT_EQ(pad.pad.m_opened.back().keyword, r.keyword);
                    // A key set of -1 means N << 8, so 1280 at five positions and 512 at two.
                    EXPECT_EQ(pad.pad.m_opened.back().keySet, r.keySet == -1 ? n << 8 : r.keySet);
                    EXPECT_EQ(pad.pad.m_keys, r.keys);
                    if (r.separator) {
                        // The expected text is ",/" and the width: ",/5" for a per-position
                        // pattern at N = 5, ",/3" for a group pattern. Rows with width 0 aren't
                        // checked for a separator.
                        EXPECT_EQ(pad.pad.m_separator,
                                  ",/" + std::to_string(r.separator == -1 ? n : r.separator));
                    }
                }
                // Just the last row is switched to exclude, so one pass covers both states of the
                // flag; a dialog with several rows also shows that rows don't affect each other.
                d.Click(dc.rows.back().exclude);
                SaveWindowPng(dlg, std::string(dc.shot) + (n == 5 ? "" : "-N2") + ".png");
                d.Click(IDOK);
            });
            ASSERT_EQ(result, IDOK);
            for (const TypedRow& r : dc.rows) {
                const SubCondition* item = StoredItem(c, r.item);
                ASSERT_NE(item, nullptr) << "item " << r.item;
                // The text is kept exactly as typed, and the parsed form is stored beside it as
                // extra data.
                EXPECT_STREQ(reinterpret_cast<const char*>(item->data), r.text);
                EXPECT_GT(item->extraLength, 0u) << "parsed when accepted";
                // Compares addresses: r refers into the same vector as back(), so this is true for
                // all rows but the last.
                EXPECT_EQ((item->flags & COND_KEEP) != 0, &r != &dc.rows.back()) << "item " << r.item;
            }
            // Opens the same condition again, so what is shown can come only from the stored
            // items. Cancel leaves them as they are.
            result = EditWith(c, [&](CDialog*, DialogDriver& d) {
                for (const TypedRow& r : dc.rows) {
                    EXPECT_TRUE(Checked(d, r.box));
                    EXPECT_EQ(std::string(d.Text(r.edit)), r.text);
                    EXPECT_EQ(Checked(d, r.keep), &r != &dc.rows.back());
                }
                d.Click(IDCANCEL);
            });
            EXPECT_EQ(result, IDCANCEL);
            Host().ReleaseInstance(reinterpret_cast<void**>(&c));
        }
    }
    // The rule is shared with the other tests through the host and has to be removed, just as N
    // has to return to 5.
    Host().draws.skip = nullptr;
    Host().SetN(5);
}

// Two positions: only 最大数 and 最小数, one under the other, and the dialog shorter.
TEST(Dialogs, SortedOrderWithTwoPositions) {
    auto rowTop = [](CDialog* dlg, int id) {
        CRect r;
        dlg->GetDlgItem(id)->GetWindowRect(&r);
        // Client coordinates make the tops comparable between two dialogs, wherever each window
        // was placed on the screen.
        dlg->ScreenToClient(&r);
        return r.top;
    };
    int five[3] = {}, two[3] = {};
    for (int n : {5, 2}) {
        Host().SetN(n);
        ICondition* c = MakeByFcid(0x2017);
        ASSERT_NE(c, nullptr);
        EditWith(c, [&](CDialog* dlg, DialogDriver& d) {
            int* tops = n == 5 ? five : two;
            // Slot 0 is the middle row, slot 1 the smallest-digit row and slot 2 the OK button,
            // recorded once for each N and compared after the loop.
            tops[0] = rowTop(dlg, 4224);
            tops[1] = rowTop(dlg, 4219);
            tops[2] = rowTop(dlg, IDOK);
            // With two positions there is nothing between largest and smallest, so controls of the
            // middle row must be hidden while the edit of the smallest digit stays visible.
            EXPECT_EQ(d.Item(4229)->IsWindowVisible() != 0, n == 5);
            EXPECT_EQ(d.Item(4225)->IsWindowVisible() != 0, n == 5);
            EXPECT_TRUE(d.Item(4220)->IsWindowVisible());
            d.Click(IDCANCEL);
        });
        Host().ReleaseInstance(reinterpret_cast<void**>(&c));
    }
    Host().SetN(5);
    EXPECT_EQ(two[1], five[0]) << "最小数 takes the place of 中间数";
    // The OK button moves up by 120 pixels, the height the dialog loses.
    EXPECT_EQ(two[2], five[2] - 120);
}

// The choice rows: the span's class pairs (always kept), its boxes with 保留/排除, and 奇偶连.
TEST(Dialogs, ChoiceRowsStoreMapsAndShowThemAgain) {
    PromptAnswerer prompts;
    ICondition* span = MakeByFcid(0x200B);
    ASSERT_NE(span, nullptr);
    int result = EditWith(span, [&](CDialog*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 4416) && Checked(d, 4418) && Checked(d, 4420))
            << "奇数, 大数, 质数 preselected";
        // Switches the odd/even pair on first, then picks even, which must clear the preselected
        // odd.
        d.Click(4304);
        d.Click(4417);
        EXPECT_FALSE(Checked(d, 4416)) << "偶数 clears 奇数";
        // Switches on a row of tick boxes with none ticked, which OK has to refuse; the dialog
        // stays open for the correction below.
        d.Click(5034);
        d.Click(IDOK);
        EXPECT_EQ(prompts.Shown().size(), 1u) << "大中小 on without a box";
        // Ticks the middle class and then chooses exclude, stored as the map 0,1,0 without
        // COND_KEEP.
        d.Click(5036);
        d.Click(4323);
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const SubCondition* parity = StoredItem(span, 1);
    ASSERT_NE(parity, nullptr);
    // Slot 0 is odd and slot 1 even, so 0,1 means even. Taking the vector up to dataLength checks
    // the map's length as well.
    EXPECT_EQ(std::vector<int>(parity->data, parity->data + parity->dataLength), (std::vector<int>{0, 1}));
    EXPECT_EQ(parity->flags & COND_KEEP, COND_KEEP) << "the class pairs are always kept";
    CString text;
    EXPECT_STREQ(*span->Describe(&text, 1), "偶");
    const SubCondition* zone = StoredItem(span, 5);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(std::vector<int>(zone->data, zone->data + zone->dataLength), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(zone->flags & COND_KEEP, 0);
    result = EditWith(span, [&](CDialog*, DialogDriver& d) {
        EXPECT_TRUE(Checked(d, 4417) && !Checked(d, 4416)) << "the stored pair shown as it is";
        // Both halves of each choice are checked, so a box that is wrongly ticked in addition
        // would be noticed.
        EXPECT_TRUE(Checked(d, 5036) && !Checked(d, 5035) && Checked(d, 4323) && !Checked(d, 4322));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    Host().ReleaseInstance(reinterpret_cast<void**>(&span));

    ICondition* odd = MakeByFcid(0x2004);
    ASSERT_NE(odd, nullptr);
    result = EditWith(odd, [&](CDialog*, DialogDriver& d) {
        EXPECT_TRUE(d.Item(5084)->IsWindowVisible()) << "N = 5: both runs possible";
        // Turns the row on and ticks two of its boxes, which must come back as the second and
        // third slots of a four-slot map.
        d.Click(5077);
        d.Click(5081);
        d.Click(5082);
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const SubCondition* runs = StoredItem(odd, 3);
    ASSERT_NE(runs, nullptr);
    EXPECT_EQ(std::vector<int>(runs->data, runs->data + runs->dataLength), (std::vector<int>{0, 1, 1, 0}));
    // The description lists the chosen slots in map order, joined by a comma.
    EXPECT_STREQ(*odd->Describe(&text, 3), "偶连,奇连");
    Host().ReleaseInstance(reinterpret_cast<void**>(&odd));
}

} // namespace
} // namespace fivetest
