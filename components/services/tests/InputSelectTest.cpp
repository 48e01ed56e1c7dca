/*
 * Checks the selection model without a window. Build fills items and groups for a kind from a
 * label list, while Load takes the same settings from a section of the table file. Preselect then
 * ticks items from a text and returns the messages to show, the Set methods tick or untick in
 * bulk, and ResultText joins the outputs of the ticked items in item order.
 */
#include <gtest/gtest.h>
#include <string>
#include "components/services/pubfunc/InputSelectModel.h"
#include "platform/Path.h"
#include "platform/Profile.h"

using zovother::CInputSelectModel;

namespace {

std::vector<std::string> Outputs(const CInputSelectModel& m) {
    std::vector<std::string> v;
    for (const auto& item : m.items)
        v.push_back(item.output.str());
    return v;
}

std::vector<std::string> Texts(const CInputSelectModel& m) {
    std::vector<std::string> v;
    for (const auto& item : m.items)
        v.push_back(item.text.str());
    return v;
}

// Gives the first group with this label, or an empty list when there is none, so a missing group
// shows up as a failed comparison.
std::vector<int> GroupValues(const CInputSelectModel& m, const char* label) {
    for (const auto& g : m.groups)
        if (g.label == label)
            return g.values;
    return {};
}

// Falls back to the current folder when SUITE_DIR is not set, because a std::string must not be
// built from a null pointer.
CString ShippedTable() {
    const char* suite = std::getenv("SUITE_DIR");
    return FromOsPath(std::string(suite ? suite : ".") + "/Config/S3IS.ini");
}

}  // namespace

TEST(InputSelect, DigitsPreselectedAndReturned) {
    CInputSelectModel m;
    m.Build(1, "", 0);
    EXPECT_EQ(m.perRow, 5);
    EXPECT_EQ(m.rows, 2);
    EXPECT_TRUE(m.Preselect("1,3,5").empty());
    EXPECT_STREQ(m.ResultText(), "1,3,5") << "OK without changes returns the text";
    m.SetGroup(4, 1);  // 质
    EXPECT_STREQ(m.ResultText(), "1,2,3,5,7");
    // Unticking a group does not restore earlier ticks: 1, 3 and 5 came from the text, yet they go
    // too.
    m.SetGroup(4, 0);
    EXPECT_STREQ(m.ResultText(), "") << "the group unticks even items ticked one by one";
    m.SetColumn(1, 1);
    EXPECT_STREQ(m.ResultText(), "1,6");
    // Rows and columns count from 0 and add to what is ticked. Column 1 gave 1 and 6; row 1 brings
    // 5 to 9, and 6 is not listed twice.
    m.SetRow(1, 1);
    EXPECT_STREQ(m.ResultText(), "1,5,6,7,8,9");
    m.SetAll(0);
    EXPECT_STREQ(m.ResultText(), "") << "nothing ticked writes the empty text";
}

TEST(InputSelect, GroupsCoverTheirValues) {
    CInputSelectModel m;
    m.Build(7, "", 0);
    EXPECT_EQ(m.items.size(), 55u);
    std::vector<int> even, rest1;
    // The expected lists are worked out here by plain arithmetic: the group labelled 1 holds the
    // values that leave 1 when divided by 3.
    for (int v = 0; v <= 54; ++v) {
        if (v % 2 == 0)
            even.push_back(v);
        if (v % 3 == 1)
            rest1.push_back(v);
    }
    EXPECT_EQ(GroupValues(m, "偶"), even);
    EXPECT_EQ(GroupValues(m, "1"), rest1);

    m.Build(15, "", 0);
    // Pairs regardless of order: 10 doubles and 45 mixed ones make 55. Groups 0 to 9 go by the
    // last digit of the sum, so 49 with sum 13 is in group 3. Groups 10 to 19 go by the
    // difference, and only 09, value 9, has difference 9.
    ASSERT_EQ(m.items.size(), 55u);
    EXPECT_EQ(m.groups.size(), 20u);
    EXPECT_EQ(m.groups[3].values, (std::vector<int>{3, 12, 49, 58, 67})) << "sum ending in 3";
    EXPECT_EQ(m.groups[10 + 9].values, (std::vector<int>{9})) << "difference 9";
}

TEST(InputSelect, PatternKinds) {
    CInputSelectModel m;
    m.Build(4, "大|小", 0);
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"大大大", "大大小", "大小大", "小大大", "大小小", "小大小", "小小大", "小小小"}));
    // The first label becomes 0 and the second 1, so 大大小 gives 001. Items are ordered by how many
    // ones they have, not by number.
    EXPECT_EQ(Outputs(m), (std::vector<std::string>{"000", "001", "010", "100", "011", "101", "110", "111"}));
    // The star stands for either digit, so 100 and 110 are both ticked.
    EXPECT_TRUE(m.Preselect("1*0").empty());
    EXPECT_STREQ(m.ResultText(), "100,110");

    m.Build(10, "小|中|大", 0);
    // These are the 12 patterns that contain both a 0 and a 2, plus 111.
    EXPECT_EQ(Outputs(m), (std::vector<std::string>{"002", "012", "020", "021", "022", "102", "111", "120", "200",
                                                    "201", "202", "210", "220"}));
    m.Build(6, "", 0);
    // Three counts that add up to 3, from the highest to the lowest; kind 26 lists the same ten in
    // reverse.
    EXPECT_EQ(Outputs(m), (std::vector<std::string>{"300", "210", "201", "120", "111", "102", "030", "021", "012", "003"}));
    m.Build(26, "", 0);
    EXPECT_EQ(Outputs(m), (std::vector<std::string>{"003", "012", "021", "030", "102", "111", "120", "201", "210", "300"}));
    m.Build(9, "A|B|C", 0);
    EXPECT_EQ(m.items.size(), 27u);
    // Item 5 is 012 in base 3, hence ABC. This kind writes its labels as 1 to 3 rather than from
    // 0, which makes the output 123.
    EXPECT_STREQ(m.items[5].text, "ABC");
    EXPECT_STREQ(m.items[5].output, "123");
}

// A value that is no item costs one message and reading goes on, so "1-4,6" reports four times and
// still ticks 6. A format error ends the reading: in "3,4;" the 4 is lost with the bad character
// after it. A pair is listed with its smaller digit first, so 38 is an item and 83 is not. In
// "2*0" the counts must add up to 3, which leaves 210.
TEST(InputSelect, PreselectionMessages) {
    struct Row {
        const char* name;
        int kind, nameType;
        const char* text;
        const char* result;
        std::vector<std::string> messages;
    } rows[] = {
        {"two-digit codes", 15, 0, "05,38", "05,38", {}},
        {"code that is no item", 15, 0, "83", "", {"当前输入的信息不正确"}},
        {"value missing from the set", 13, 0, "19,20", "19", {"当前输入的信息不正确"}},
        {"values missing one by one", 13, 2, "1-4,6", "6",
         {"当前输入的信息不正确", "当前输入的信息不正确", "当前输入的信息不正确", "当前输入的信息不正确"}},
        {"bad text keeps what was read", 2, 0, "3,4;", "3", {"当前输入的信息格式不正确"}},
        {"signed", 14, 0, "-2-1", "-2,-1,0,1", {}},
        {"counts", 6, 0, "2*0", "210", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CInputSelectModel m;
        m.Build(row.kind, "", row.nameType);
        std::vector<CString> messages = m.Preselect(row.text);
        std::vector<std::string> got;
        for (const CString& s : messages)
            got.push_back(s.str());
        // The whole list is compared, so an extra or repeated message fails as well.
        EXPECT_EQ(got, row.messages);
        EXPECT_STREQ(m.ResultText(), row.result);
    }
}

TEST(InputSelect, ShippedTableHoldsEveryKey) {
    CString path = ShippedTable();
    struct Row {
        const char* key;
        int kind;
        size_t items;
    } rows[] = {
        {"ID_3D_0-9", 1, 10}, {"ID_3D_0-18", 2, 19}, {"ID_3D_0-27", 3, 28}, {"ID_3D_0-99", 15, 55},
        {"ID_3D_3-9", 12, 7}, {"ID_3D_3-18", 11, 16}, {"ID_3D_-9-9", 14, 19},
        {"ID_3D_012_SINARRANGE", 5, 27}, {"ID_3D_3STATE_GROARRANGE", 6, 10},
        {"ID_3D_3STATE_GROARRANGE2", 26, 10}, {"ID_3D_BIGSMALL_ARRANGE", 4, 8},
        {"ID_3D_CXT_SINARRANGE", 5, 27}, {"ID_3D_DZX_SINARRANGE", 5, 27}, {"ID_3D_FGZ_SINARRANGE", 5, 27},
        {"ID_3D_LGC_SINARRANGE", 5, 27}, {"ID_3D_ODDEVEN_ARRANGE", 4, 8}, {"ID_3D_PRIMEHE_ARRANGE", 4, 8},
        {"ID_3D_RWL_SINARRANGE", 5, 27}, {"ID_3D_SPJ_SINARRANGE", 5, 27}, {"ID_3D_AREA_2AREAARRANGE", 8, 8},
        {"ID_3D_AREA_3AREASINARRANGE", 9, 27}, {"ID_3D_ARRANGE_DZXARRANGE", 10, 13},
        {"ID_3D_SPECIAL_BIGSUM", 13, 24}, {"ID_3D_SPECIAL_EVENSUM", 13, 13}, {"ID_3D_SPECIAL_HESUM", 13, 22},
        {"ID_3D_SPECIAL_ODDSUM", 13, 24}, {"ID_3D_SPECIAL_PRIMESUM", 13, 21}, {"ID_3D_SPECIAL_SMALLSUM", 13, 13},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        CInputSelectModel m;
        // Kind and item count both come from the file, so an edited section that changes either
        // one fails under its key.
        ASSERT_TRUE(m.Load(path, row.key));
        EXPECT_EQ(m.kind, row.kind);
        EXPECT_EQ(m.items.size(), row.items);
    }
    CInputSelectModel m;
    m.Load(path, "ID_3D_BIGSMALL_ARRANGE");
    // Item 1 of this kind is 001, so its last place shows the second label.
    EXPECT_STREQ(m.items[1].text, "小小大") << "the pad types 1 for big, so big is the second label";
    // The model still holds the section loaded before; the failed load has to be reported
    // regardless.
    EXPECT_FALSE(m.Load(path, "ID_3D_NO_SUCH_KEY")) << "a missing section is a damaged file";
}

TEST(InputSelect, DamagedTables) {
    EXPECT_FALSE(CInputSelectModel().Load("/nonexistent/S3IS.ini", "ID_3D_0-9"));
    // DATATYPE below 1 is damaged; an unknown kind gives no items.
    CInputSelectModel m;
    m.Build(99, "", 0);
    EXPECT_TRUE(m.items.empty());
    // With no items at all, even a value that matches nothing brings no message, unlike 83 among
    // the two-digit codes.
    EXPECT_TRUE(m.Preselect("1").empty());
}
