/*
 * Checks which input pad and which selection window the condition pages ask for. The tests send a
 * page the messages its controls would cause, WM_INPUTHELPER for the pad and a button click for
 * the selection, and PadAndSelection records the request in place of the real services. One test
 * instead reads the row tables directly and compares them with the module's vocabulary. A created
 * page needs the host and a parent dialog first, and the doubles must be in place before a message
 * is sent.
 */
#include "conditions/three/BitPositionPage.h"
#include "conditions/three/DistanceArrangePage.h"
#include "conditions/three/DistancePositionPage.h"
#include "conditions/three/SumTailPage.h"
#include "conditions/three/SumValuePage.h"
#include "conditions/three/Vocabulary.h"
#include "conditions/three/tests/PadDoubles.h"
#include "conditions/three/tests/ValueTestSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/DialogDriver.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tritest {
namespace {

using Parent = tritest::PageParent;

// The input pad and the "选" selection of every typed row: keyword, keys, selection key,
// title and buffer size, as each page's rows name them.
TEST(PageInput, EachTypedRowOpensItsPadAndSelection) {
    // The result is not used; the call is made for its effect, before the parent and the pages
    // exist.
    Host();
    // Declared before the pages so that it is destroyed after them, since locals go in reverse
    // order and the pages are created on its dialog.
    Parent parent;
    CBitPositionPage position;
    CSumTailPage tail;
    CSumValuePage value;
    CDistancePositionPage distance;
    CDistanceArrangePage arrange;
    // What one typed row must request: edit and button are control ids on the page, keyword and
    // keySet go to the pad, and key, title and size go to the selection.
    struct Row {
        const char* name;
        CConditionPage* page;
        int edit, button;
        const char* keyword;
        int keySet;
        const char* key;
        const char* title;
        int size;
    };
    const Row rows[] = {
        {"按位 包含数字", &position, 1039, 1149, "TRISIFT_BIT_NUM", 0x900, "ID_3D_0-9",
         "按位条件按位数字输入选择", 128},
        {"合值", &tail, 1039, 1149, "TRISIFT_SUMHE_HE", 0x900, "ID_3D_0-9", "和值条件合值数字输入选择", 128},
        {"振幅", &value, 7462, 1161, "TRISIFT_SUMSUM_AMPLITUDE", 0x1B00, "ID_3D_0-27",
         "和值条件和值振幅输入选择", 256},
        {"和值", &value, 1156, 1160, "TRISIFT_SUMSUM_SUM", 0x1B00, "ID_3D_0-27", "和值条件和值数字输入选择",
         256},
        {"距离和", &distance, 1156, 1228, "TRISIFT_DIS_DISSUM", 0x1B00, "ID_3D_0-27",
         "距离条件距离和输入选择", 256},
        {"跨度距离", &distance, 9074, 1230, "TRISIFT_DIS_SPANDIS", 0x900, "ID_3D_0-9",
         "距离条件跨度距离输入选择", 128},
        {"任意距离", &arrange, 1219, 1188, "TRISFT_DIS_ANY", 0x900, "ID_3D_0-9", "距离条件任意距离输入选择",
         128},
    };
    // The casts give the list a single element type; the loop could not deduce one from five
    // different page classes.
    for (CConditionPage* p : {static_cast<CConditionPage*>(&position), static_cast<CConditionPage*>(&tail),
                              static_cast<CConditionPage*>(&value), static_cast<CConditionPage*>(&distance),
                              static_cast<CConditionPage*>(&arrange)})
        ASSERT_TRUE(p->Create(&parent.dialog));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // New doubles for each row start with no recorded openings, which the count of one below
        // relies on.
        PadAndSelection doubles;
        row.page->SendMessage(WM_INPUTHELPER, WPARAM(row.edit), 0);
        EXPECT_EQ(doubles.pad.Last().keyword, row.keyword);
        EXPECT_EQ(doubles.pad.Last().keySet, row.keySet);
        // The pad must receive the row's own edit control and the page as parent, so that keys
        // reach the field that asked.
        EXPECT_EQ(doubles.pad.Last().edit, row.page->GetDlgItem(row.edit));
        EXPECT_EQ(doubles.pad.Last().parent, row.page->GetSafeHwnd());
        EXPECT_EQ(doubles.pad.LastShow(), 5);
        // The recording pad counts as open after its first Show, so this second request has to be
        // ignored.
        row.page->SendMessage(WM_INPUTHELPER, WPARAM(row.edit), 0);
        EXPECT_EQ(doubles.pad.m_opened.size(), 1u) << "nothing while the pad is open";

        // 200 characters are longer than the small buffer and shorter than the large one: a size
        // of 128 hands over 127 characters, a size of 256 all 200.
        std::string typed(200, '3');
        row.page->SetDlgItemText(row.edit, typed.c_str());
        // Stands for a click on the row's button; the selection double answers at once, so its
        // request can be read on the next line.
        row.page->SendMessage(WM_COMMAND, MAKEWPARAM(row.button, BN_CLICKED), 0);
        EXPECT_EQ(doubles.selection.m_selectionKey, row.key);
        EXPECT_EQ(doubles.selection.m_selectionTitle, row.title);
        EXPECT_EQ(doubles.selection.m_selectionSize, row.size);
        EXPECT_EQ(doubles.selection.m_selectionHanded, typed.substr(0, size_t(row.size - 1))) << "cut to the buffer";
        EXPECT_STREQ(DialogDriver(row.page).Text(row.edit), "1,2") << "the chosen text comes back";
    }
}

// Every typed row of every page names words of the module's vocabulary.
TEST(PageInput, EveryRowUsesTheModulesVocabulary) {
    // The pages are never created as windows here: their row tables can be read straight after
    // construction.
    CBitPositionPage position;
    CSumTailPage tail;
    CSumValuePage value;
    CDistancePositionPage distance;
    CDistanceArrangePage arrange;
    CDistanceMinMaxPage minMax;
    int typed = 0;
    for (CConditionPage* page :
         std::initializer_list<CConditionPage*>{&position, &tail, &value, &distance, &arrange, &minMax})
        for (const ItemRow& row : page->Rows().All()) {
            // Only typed rows open a pad, so other kinds carry no keyword to check.
            if (row.kind != ItemRow::TEXT)
                continue;
            SCOPED_TRACE(row.check);
            ++typed;
            ASSERT_NE(row.keyword, nullptr);
            EXPECT_TRUE(std::any_of(kInputHelperKeywords, kInputHelperKeywords + kInputHelperKeywordCount,
                                    [&](const char* k) { return std::string(k) == row.keyword; }))
                << row.keyword;
            // A typed row may have a pad and no selection window; then only the keyword is
            // checked.
            if (!row.selectionKey)
                continue;
            // Key, title and size must match within one entry. A known key combined with the title
            // of another use is an error.
            EXPECT_TRUE(std::any_of(kInputSelectionUses, kInputSelectionUses + kInputSelectionUseCount,
                                    [&](const InputSelectionUse& u) {
                                        return std::string(u.key) == row.selectionKey &&
                                               std::string(u.title) == row.selectionTitle &&
                                               u.bufferSize == row.selectionSize;
                                    }))
                << row.selectionTitle;
        }
    // Only the total of 15 is checked. The summands follow the order of the page list above, so a
    // page that gains a typed row changes its own number.
    EXPECT_EQ(typed, 1 + 1 + 2 + 6 + 3 + 2);
}

TEST(PageInput, PatternEditsGetDigitsStarAndGroupsOfThree) {
    Host();
    Parent parent;
    CDistanceArrangePage arrange;
    ASSERT_TRUE(arrange.Create(&parent.dialog));
    // The two pattern edits share keys and separator and differ only in the keyword, so one loop
    // covers both.
    for (int edit : {1122, 1127}) {
        SCOPED_TRACE(edit);
        PadAndSelection doubles;
        arrange.SendMessage(WM_INPUTHELPER, WPARAM(edit), 0);
        EXPECT_EQ(doubles.pad.Last().keyword, edit == 1122 ? "TRISIFT_DISARANGE_SIN" : "TRISIFT_DISARANGE_GRO");
        EXPECT_EQ(doubles.pad.Last().keySet, 0) << "no number keys of its own";
        EXPECT_EQ(doubles.pad.m_keys, "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 *=* ");
        // The separator puts a comma after every three characters, the length of one pattern.
        EXPECT_EQ(doubles.pad.m_separator, ",/3");
        EXPECT_EQ(doubles.pad.LastShow(), 5);
    }
    // The doubles of the loop are gone by now, so this set starts empty and a single opening would
    // show.
    PadAndSelection doubles;
    arrange.SendMessage(WM_INPUTHELPER, WPARAM(1189), 0);
    EXPECT_EQ(doubles.pad.m_opened.size(), 0u) << "other controls get no pad";
}

} // namespace
} // namespace tritest
