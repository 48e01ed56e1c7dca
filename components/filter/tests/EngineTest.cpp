/*
 * The engine's verdicts, messages and list handling are checked mostly through the filter
 * interface, on hosts created inside the tests. Table rows describe a set, a fixed ticket is
 * loaded into the host, and the outcome is compared with the row. A row that runs the engine
 * validates first, then calls PrepareFilter or PrepareCheck, asks for the verdict and closes with
 * EndFilter or EndCheck; the set is released to the host it was made with. Other tests only edit
 * sets: limits, tolerance lists, sorting and temporary copies.
 */
#include "components/filter/ZovFilter.h"
#include "components/filter/tests/FilterTestSupport.h"
#include "testing/DialogDriver.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A condition of the table: whether it passes the ticket 000 and its flags.
struct Cond {
    bool passes;
    // 0x80 is enabled, 0x40 keep and 0x20 tolerance member, so 0xC0 is a condition outside the
    // tolerance, 0xA0 an excluded one and 0x60 a disabled one.
    BYTE flags = 0xE0; // enabled, keep, tolerance member
};

struct Group {
    std::vector<Cond> conditions;
    // Groups use the same bits as conditions; the rows with a group tolerance text write 0xF0, the
    // extra 0x10 being the switched-on tolerance.
    BYTE flags = 0xE0;
    const char* tolerance = ""; // switched on when not empty
};

struct ToleranceRow {
    const char* name;
    std::vector<Group> groups;
    const char* setTolerance; // mode 1 inter-group tolerance, on when not empty
    int expected;
    // The default -1 means no check; the rows that set it expect the highest error count their
    // text lists, 2 for 1-2.
    int maxErrors = -1; // of group 0 during the run, when given
};

// Builds the set in mode 1; each condition tests position 1 of the ticket 000.
IZovFilter* Build(FilterHost& host, const ToleranceRow& row) {
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    for (size_t g = 0; g < row.groups.size(); ++g) {
        filter->AddGroup();
        for (const Cond& c : row.groups[g].conditions)
            AddDigit(filter, int(g), 1, {c.passes ? 0u : 1u}, c.flags);
        filter->GetGroup(int(g))->flags = row.groups[g].flags;
        if (*row.groups[g].tolerance) {
            // The third argument 0 installs the text without checking it against the member count;
            // tests pass 1 when they want the refusal at once.
            EXPECT_EQ(1, filter->SetGroupTolerance(row.groups[g].tolerance, int(g), 0, nullptr));
            filter->SetGroupFlags(1, COND_LEVEL_TOLERANCE, int(g));
        }
    }
    if (*row.setTolerance) {
        EXPECT_EQ(1, filter->SetInterGroupTolerance(row.setTolerance, 0, nullptr));
        filter->SetInterGroupToleranceOn(1);
    }
    return filter;
}

TEST(FilterEngineTest, ToleranceRulesOfTheFastPath) {
    const Cond pass{true}, fail{false};
    const Cond failOutside{false, 0xC0}; // not a tolerance member
    const Cond excludedPass{true, 0xA0}; // excluded: passing is the error
    const Cond excludedFail{false, 0xA0};
    const Cond disabled{false, 0x60};
    // An error is a kept item that fails or an excluded one that passes. Take the set tolerance
    // 0-1 and an excluded group that holds: flags 0xA0 make it a member, so its one error is
    // listed and the ticket passes; flags 0x80 leave it outside, and the same error rejects. With
    // the set tolerance 1 a ticket with zero errors is rejected, because 0 is not in the list.
    const ToleranceRow rows[] = {
        {"no tolerance, all pass", {{{pass, pass}}}, "", 1},
        {"no tolerance, one error rejects", {{{pass, fail}}}, "", 0},
        {"1-2 rejects a ticket without error", {{{pass, pass, pass}, 0xF0, "1-2"}}, "", 0, 2},
        {"0-2 passes a ticket without error", {{{pass, pass, pass}, 0xF0, "0-2"}}, "", 1, 2},
        {"012 is 0, 1 and 2", {{{fail, fail, pass}, 0xF0, "012"}}, "", 1, 2},
        {"1-2 passes one error", {{{pass, fail, pass}, 0xF0, "1-2"}}, "", 1},
        {"0-2 rejects three errors", {{{fail, fail, fail}, 0xF0, "0-2"}}, "", 0},
        {"2 alone rejects one error", {{{fail, pass, pass}, 0xF0, "2"}}, "", 0},
        {"an error outside the tolerance set rejects", {{{failOutside, pass, pass}, 0xF0, "0-2"}}, "", 0},
        {"an excluded condition that passes is an error", {{{excludedPass, pass}}}, "", 0},
        {"an excluded condition that fails is correct", {{{excludedFail, pass}}}, "", 1},
        {"a disabled condition takes no part", {{{disabled, pass}}}, "", 1},
        {"an excluded group whose conditions hold fails the set", {{{pass}, 0xA0}}, "", 0},
        {"an excluded group that fails is correct", {{{fail}, 0xA0}}, "", 1},
        {"the set tolerance absorbs an excluded member group", {{{pass}, 0xA0}, {{pass}}}, "0-1", 1},
        {"the set tolerance does not absorb a group outside it", {{{pass}, 0x80}, {{pass}}}, "0-1", 0},
        {"a failing group absorbed by the set tolerance", {{{fail}}, {{pass}}}, "1", 1},
        {"a set tolerance without 0 rejects a clean ticket", {{{pass}}, {{pass}}}, "1", 0},
        {"no enabled condition passes every ticket", {{{disabled}}}, "", 1},
        {"no enabled condition, set tolerance 1 rejects", {{{disabled}}}, "1", 0},
        {"a group without enabled condition takes no part, even excluded",
         {{{disabled}, 0xA0}, {{pass}}},
         "",
         1},
        {"a disabled group takes no part", {{{fail}, 0x60}, {{pass}}}, "", 1},
    };
    for (const ToleranceRow& row : rows) {
        SCOPED_TRACE(row.name);
        FilterHost host;
        IZovFilter* filter = Build(host, row);
        char error[256] = {};
        // Validation fills the maps from the texts (those without an enabled condition aside).
        filter->ValidateEx(1, 1, error);
        ASSERT_EQ(1, filter->PrepareFilter());
        // The count has to be read between PrepareFilter and EndFilter, which sets it back to 0.
        if (row.maxErrors >= 0) {
            EXPECT_EQ(row.maxErrors, filter->GetGroup(0)->maxErrors);
        }
        LoadTicket(host, {0, 0, 0});
        EXPECT_EQ(row.expected, filter->TestTicket());
        filter->EndFilter();
        EXPECT_EQ(0, filter->GetGroup(0)->maxErrors) << "EndFilter resets the group's highest error count";
        ReleaseFilter(host, filter);
        EXPECT_TRUE(host.m_live.empty()) << "every condition goes back to the host";
    }
}

TEST(FilterEngineTest, LimitsOfGroupsAndConditions) {
    // Created before the limits are reached, so that it records the engine's message boxes;
    // Shown() keeps them in order, the group message at index 0 and the condition message at 1.
    PromptAnswerer prompts;
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    for (int i = 0; i < FILTER_MAX_GROUPS; ++i)
        ASSERT_EQ(1, filter->AddGroup());
    EXPECT_EQ(0, filter->AddGroup()) << "the 241st group is refused";
    ASSERT_EQ(1u, prompts.Shown().size());
    EXPECT_EQ("最多只能添加240个组！", std::string(prompts.Shown()[0].text));
    EXPECT_EQ("重要提示", std::string(prompts.Shown()[0].caption));
    EXPECT_EQ(MB_OK, prompts.Shown()[0].Buttons());
    EXPECT_EQ(MB_ICONQUESTION, prompts.Shown()[0].Icon());
    EXPECT_EQ(240, filter->GetGroupCount());

    // With a last argument of 0 each call adds another condition, even of the same type; with 1,
    // as in AddConditionRefusals, an existing one is returned.
    for (int i = 0; i < FILTER_MAX_CONDITIONS; ++i)
        ASSERT_NE(nullptr, filter->GetOrCreateCondition(CDigitCondition::FCID, 0, 0));
    EXPECT_EQ(-1, filter->AddCondition(CDigitCondition::FCID, 0, 0)) << "the 241st condition is refused";
    ASSERT_EQ(2u, prompts.Shown().size());
    EXPECT_EQ("最多只能添加240个条件！", std::string(prompts.Shown()[1].text));
    // AddCondition is the path that shows the limit message, while this one goes past it and
    // brings the count to 241.
    EXPECT_NE(nullptr, filter->GetOrCreateCondition(CDigitCondition::FCID, 0, 0))
        << "no limit without the dialog";
    EXPECT_EQ(241, filter->GetConditionCount(0));
    ReleaseFilter(host, filter);
    EXPECT_TRUE(host.m_live.empty());
}

TEST(FilterEngineTest, AddConditionRefusals) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_FIXED);
    // The baseline is taken after the set exists, so a component leaked by a refused call would
    // raise the count.
    const size_t before = host.m_live.size();
    EXPECT_EQ(-1, filter->AddCondition(0x7FFF, 0, 0)) << "a type missing from the catalogue";
    EXPECT_EQ(-1, filter->AddCondition(CDigitCondition::FCID, 1, 0)) << "a group that does not exist";
    EXPECT_EQ(-1, filter->AddCondition(CDigitCondition::FCID, 0, 0))
        << "the settings dialog was not accepted";
    EXPECT_EQ(before, host.m_live.size()) << "the refused component was released";
    host.m_refuse.push_back(host.m_catalogue.digit.key);
    EXPECT_EQ(nullptr, filter->GetOrCreateCondition(CDigitCondition::FCID, 0, 0)) << "no component";
    host.m_refuse.clear();
    ICondition* first = filter->GetOrCreateCondition(CDigitCondition::FCID, 0, 1);
    EXPECT_EQ(first, filter->GetOrCreateCondition(CDigitCondition::FCID, 0, 1))
        << "reuse finds the condition";
    EXPECT_EQ(1, filter->GetConditionCount(0));
    ReleaseFilter(host, filter);
}

TEST(FilterEngineTest, GroupNumbersAndSummary) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    for (int i = 0; i < 3; ++i)
        filter->AddGroup();
    // Index 1 is 第2组. The next group still gets number 4 instead of the free 2, while removing all
    // groups makes the numbering start again at 1.
    filter->RemoveGroup(1);
    filter->AddGroup();
    EXPECT_STREQ("第1组", filter->GetGroup(0)->name);
    EXPECT_STREQ("第3组", filter->GetGroup(1)->name);
    EXPECT_STREQ("第4组", filter->GetGroup(2)->name) << "numbers are not reused while groups remain";
    EXPECT_EQ(0xE0, filter->GetGroup(2)->flags);
    filter->RemoveAllGroups();
    filter->AddGroup();
    EXPECT_STREQ("第1组", filter->GetGroup(0)->name);

    AddDigit(filter, 0, 1, {1}, 0xE0);
    // 0xC0 drops the member bit here and 0x60 the enabled bit below, so the expected 2|1 cannot
    // come from a plain count of the three conditions.
    AddDigit(filter, 0, 2, {1}, 0xC0);
    AddDigit(filter, 0, 3, {1}, 0x60);
    EXPECT_STREQ("2|1", filter->GetGroupSummary(0));

    IZovFilter* fixed = MakeFilter(host, FILTER_MODE_FIXED);
    ASSERT_EQ(1, fixed->GetGroupCount());
    EXPECT_STREQ("", fixed->GetGroup(0)->name) << "the one group of a fixed set has no name";
    ReleaseFilter(host, fixed);
    ReleaseFilter(host, filter);
}

TEST(FilterEngineTest, GroupToleranceListBytes) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    filter->AddGroup();
    for (int p = 1; p <= 3; ++p)
        AddDigit(filter, 0, p, {1});
    char error[256] = {};
    ASSERT_EQ(1, filter->SetGroupTolerance("1-2", 0, 1, error));
    const FilterGroup* g = filter->GetGroup(0);
    // The list opens with one byte for each error count from 0 to the number of members, here four
    // bytes, followed by the text and its terminator, so 4 + 4 = 8. For 1-2 the entries at index 1
    // and 2 are 1 and the entry at index 3 is 0.
    const BYTE expected[] = {255, 1, 1, 0, '1', '-', '2', 0};
    ASSERT_EQ(sizeof expected, g->toleranceLength);
    EXPECT_EQ(0, std::memcmp(expected, g->tolerance, sizeof expected));
    EXPECT_STREQ("1-2", filter->GetGroupToleranceText(0));

    EXPECT_EQ(0, filter->SetGroupTolerance("4", 0, 1, error)) << "more errors than members";
    EXPECT_STREQ("容错数（4）必须小于或等于允许容错的条件项数（3）！", error);
    EXPECT_STREQ("1-2", filter->GetGroupToleranceText(0)) << "a failed parse keeps the old list";
    // 250 characters break the length limit, which holds although the third argument 0 skips the
    // member check.
    std::string longText(250, '1');
    EXPECT_EQ(0, filter->SetGroupTolerance(longText.c_str(), 0, 0, error));
    EXPECT_STREQ("当前输入的组内容错文本长度必须小于249个字符。", error);

    filter->SetGroupFlags(1, COND_LEVEL_TOLERANCE, 0);
    // Three members become two, and the list was sized by the member count, so it is emptied. The
    // flag survives, which leaves a tolerance without a list, the state that ValidationMessages
    // expects to be refused.
    filter->RemoveCondition(2, 0);
    EXPECT_EQ(0, filter->GetGroup(0)->toleranceLength) << "a changed count drops the list";
    EXPECT_EQ(1, filter->TestGroupFlags(COND_LEVEL_TOLERANCE, 0)) << "but the tolerance stays on";
    filter->RemoveAllConditions(0);
    EXPECT_EQ(0, filter->TestGroupFlags(COND_LEVEL_TOLERANCE, 0));
    ReleaseFilter(host, filter);
}

TEST(FilterEngineTest, ToleranceTextsReadAsTheDialogsReadThem) {
    // The set has three tolerance members, so 3 is the highest count a text may name. In 1 - 3 the
    // blank separates the dash from its first number; 2 5 is read as the counts 2 and 5, and 5 is
    // more than 3.
    struct Row {
        const char* text;
        int ok;
        const char* message;
    } rows[] = {
        {"01-2", 1, ""},
        {"1a", 1, ""},
        {"1;2", 0, "输入格式不正确！"},
        {"1 - 3", 0, "使用'-'符号指定范围时，前面的数字不能为空！"},
        {"2 5", 0, "容错数（5）必须小于或等于允许容错的条件项数（3）！"},
    };
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    filter->AddGroup();
    for (int p = 1; p <= 3; ++p)
        AddDigit(filter, 0, p, {1});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        char error[256] = {};
        EXPECT_EQ(row.ok, filter->SetGroupTolerance(row.text, 0, 1, error));
        EXPECT_STREQ(row.message, error);
    }
    ReleaseFilter(host, filter);

    FilterHost bare;
    // The flag is set before the set is made, and this host has no parser to offer: the text is
    // refused with a message even though 1 would be valid for three members.
    bare.m_pubFuncMissing = true;
    filter = MakeFilter(bare, FILTER_MODE_COMBINATION);
    filter->AddGroup();
    for (int p = 1; p <= 3; ++p)
        AddDigit(filter, 0, p, {1});
    char error[256] = {};
    EXPECT_EQ(0, filter->SetGroupTolerance("1", 0, 1, error)) << "no parser, no unchecked list";
    EXPECT_STRNE("", error);
    ReleaseFilter(bare, filter);
}

struct ValidateRow {
    const char* name;
    int mode;
    void (*setUp)(IZovFilter*);
    const char* message; // empty: valid
};

TEST(FilterEngineTest, ValidationMessages) {
    const ValidateRow rows[] = {
        {"a valid set", 1,
         [](IZovFilter* f) {
             f->AddGroup();
             AddDigit(f, 0, 1, {1});
         },
         ""},
        {"nothing enabled", 1,
         [](IZovFilter* f) {
             f->AddGroup();
             AddDigit(f, 0, 1, {1}, 0x60);
         },
         "缩水条件设置错误，条件列表中没有被启用的缩水条件！"},
        {"an enabled condition in a disabled group", 1,
         [](IZovFilter* f) {
             f->AddGroup();
             AddDigit(f, 0, 1, {1});
             f->SetGroupFlags(0, COND_ENABLED, 0);
         },
         "缩水条件设置错误，条件列表中没有被启用的缩水条件！"},
        {"group tolerance on after a removal, mode 1", 1,
         [](IZovFilter* f) {
             f->AddGroup();
             AddDigit(f, 0, 1, {1});
             AddDigit(f, 0, 2, {1});
             // With two members the text 1 passes the check and is stored; the removal then
             // empties the list while the flag stays on, so Validate reports a missing number.
             f->SetGroupTolerance("1", 0, 1, nullptr);
             f->SetGroupFlags(1, COND_LEVEL_TOLERANCE, 0);
             f->RemoveCondition(1, 0);
         },
         "条件组（第1组）的组内容错设置错误：您没有输入有效数字！"},
        {"group tolerance on after a removal, mode 0", 0,
         [](IZovFilter* f) {
             AddDigit(f, 0, 1, {1});
             AddDigit(f, 0, 2, {1});
             f->SetInterGroupTolerance("1", 1, nullptr);
             f->SetInterGroupToleranceOn(1);
             f->RemoveCondition(1, 0);
         },
         "总容错设置错误：您没有输入有效数字！"},
        {"a group tolerance of 0 alone", 1,
         [](IZovFilter* f) {
             f->AddGroup();
             AddDigit(f, 0, 1, {1});
             f->SetGroupTolerance("0", 0, 0, nullptr);
             f->SetGroupFlags(1, COND_LEVEL_TOLERANCE, 0);
         },
         "条件组（第1组）的组内容错设置错误：0不可以单独做为容错数，0表示全部正确！"},
        {"a total tolerance above the members", 0,
         [](IZovFilter* f) {
             AddDigit(f, 0, 1, {1});
             f->SetInterGroupTolerance("2", 0, nullptr);
             f->SetInterGroupToleranceOn(1);
         },
         "总容错设置错误：容错数（2）必须小于或等于允许容错的条件项数（1）！"},
        {"set tolerance on without a text", 1,
         [](IZovFilter* f) {
             f->AddGroup();
             AddDigit(f, 0, 1, {1});
             f->SetInterGroupToleranceOn(1);
         },
         "组间容错设置错误：您没有输入有效数字！"},
        {"set tolerance listing every count", 1,
         [](IZovFilter* f) {
             f->AddGroup();
             f->AddGroup();
             AddDigit(f, 0, 1, {1});
             // Every count from 0 to 2 is listed, so nothing could ever be rejected; the message
             // compares the 3 listed counts with the 2 member groups.
             f->SetInterGroupTolerance("0-2", 0, nullptr);
             f->SetInterGroupToleranceOn(1);
         },
         "组间容错设置错误：容错的数量（3）必须小于或等于允许容错的条件项数（2）！"},
        {"a range written backwards", 1,
         [](IZovFilter* f) {
             f->AddGroup();
             f->AddGroup();
             AddDigit(f, 0, 1, {1});
             f->SetInterGroupTolerance("2-1", 0, nullptr);
             f->SetInterGroupToleranceOn(1);
         },
         "组间容错设置错误：使用'-'符号指定范围时，前面的数字必须小于后面的数字！"},
    };
    for (const ValidateRow& row : rows) {
        SCOPED_TRACE(row.name);
        FilterHost host;
        IZovFilter* filter = MakeFilter(host, row.mode);
        row.setUp(filter);
        char error[256] = {};
        EXPECT_EQ(*row.message ? 0 : 1, filter->Validate(error));
        EXPECT_STREQ(row.message, error);
        ReleaseFilter(host, filter);
    }
}

TEST(FilterEngineTest, ValidateExWithoutEnabledOnly) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    filter->AddGroup();
    AddDigit(filter, 0, 1, {1}, 0x60);
    char error[256] = {};
    EXPECT_EQ(0, filter->ValidateEx(1, 0, error));
    EXPECT_EQ(1, filter->ValidateEx(0, 0, error)) << "any group holding a condition suffices";
    ReleaseFilter(host, filter);
}

TEST(FilterEngineTest, InterGroupListFollowsTheGroupCount) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    auto* engine = static_cast<CZovFilter*>(filter);
    filter->AddGroup();
    filter->AddGroup();
    AddDigit(filter, 0, 1, {0});
    AddDigit(filter, 1, 1, {1}); // fails the ticket 000
    ASSERT_EQ(1, filter->SetInterGroupTolerance("1", 1, nullptr));
    filter->SetInterGroupToleranceOn(1);
    // The length is one entry for each error count from 0 to the group count, plus the text and
    // its terminator: 3 + 2 = 5 for two groups and the text 1.
    EXPECT_EQ(2u + 1 + 2, engine->InterLength());

    filter->AddGroup();
    AddDigit(filter, 2, 1, {0});
    EXPECT_EQ(3u + 1 + 2, engine->InterLength()) << "the set's map grows with the groups";
    EXPECT_STREQ("1", filter->GetInterGroupToleranceText());
    char error[256] = {};
    // The regrown map is validated before the run; the ticket then fails the second group alone,
    // one error, which the text 1 lists.
    ASSERT_EQ(1, filter->Validate(error)) << error;
    filter->PrepareFilter();
    LoadTicket(host, {0, 0, 0});
    EXPECT_EQ(1, filter->TestTicket()) << "one failing group of three is absorbed";
    filter->EndFilter();

    // The others move up after the first removal, so index 0 twice takes the first two groups and
    // leaves the third.
    filter->RemoveGroup(0);
    filter->RemoveGroup(0);
    EXPECT_EQ(1u + 1 + 2, engine->InterLength()) << "and shrinks with them";
    EXPECT_STREQ("1", filter->GetInterGroupToleranceText());
    filter->RemoveAllGroups();
    EXPECT_EQ(0u + 1 + 2, engine->InterLength());
    ReleaseFilter(host, filter);
}

struct CheckRow {
    const char* name;
    int mode;
    std::vector<Cond> conditions; // one group
    BYTE groupFlags;
    const char* tolerance; // group tolerance (mode 1) or total tolerance (mode 0)
    int useTolerance;
    int expected;
    const char* text;
    // In the mode 1 rows each condition is an item while the group's tolerance is off, and the
    // group is a single item when it is on: pass and fail under 0xE0 give 2 items, pass and
    // failMember under 0xF0 give 1. In the mode 0 rows the conditions are the items even with the
    // total tolerance on.
    int itemCount, errorCount;
};

TEST(FilterEngineTest, DescribedCheckTexts) {
    const Cond pass{true}, fail{false, 0xC0}, failMember{false, 0xE0}, excludedFail{false, 0x80};
    // In the texts the number before ⊕ counts errors outside the tolerance and the number after it
    // those of tolerance members. In the second row the failing condition is no member, so the
    // group shows 1⊕0, but the group itself is one, so the set shows 0⊕1. A ⊕ in front of a name
    // marks a member.
    const CheckRow rows[] = {
        {"a passing set", 1, {pass, pass}, 0xE0, "", 1, 1, "", 2, 0},
        {"a hard error in a member group",
         1,
         {pass, fail},
         0xE0,
         "",
         1,
         0,
         "(错误个数：0⊕1)→||⊕组：第1组(错误个数：1⊕0)→|数位条件(错误个数：1⊕0)→[第1位]",
         2,
         1},
        {"a hard error in a group outside the set tolerance",
         1,
         {fail},
         0xC0,
         "",
         1,
         0,
         "(错误个数：1⊕0)→||组：第1组(错误个数：1⊕0)→|数位条件(错误个数：1⊕0)→[第1位]",
         1,
         1},
        {"a tolerated error absorbed", 1, {pass, failMember}, 0xF0, "0-1", 1, 1, "", 1, 0},
        {"two tolerated errors beyond 0-1",
         1,
         {failMember, failMember},
         0xD0,
         "0-1",
         1,
         0,
         "(错误个数：1⊕0)→||组：第1组{组内容错：0-1}(错误个数：0⊕2)→|⊕数位条件(错误个数：1⊕0)→[第1位]|"
         "⊕数位条件(错误个数：1⊕0)→[第1位]",
         1,
         1},
        {"no error while 0 is not listed",
         1,
         {pass, pass},
         0xD0,
         "1",
         1,
         0,
         "(错误个数：1⊕0)→||组：第1组{组内容错：1}(错误个数：0⊕0)→(没有错误条件)",
         1,
         1},
        {"an excluded group that holds",
         1,
         {pass},
         0x90,
         "",
         1,
         0,
         "(错误个数：1⊕0)→||组：第1组(开奖号码符合全部条件，但被排除)",
         1,
         1},
        {"an excluded condition that fails is correct", 1, {excludedFail}, 0xE0, "", 1, 1, "", 1, 0},
        {"mode 0 with the total tolerance",
         0,
         {failMember, failMember, pass},
         0xF0,
         "1",
         1,
         0,
         "{总容错：1}(错误个数：0⊕2)→|⊕数位条件(错误个数：1⊕0)→[第1位]|⊕数位条件(错误个数：1⊕0)→[第1位]",
         3,
         2},
        {"mode 0 absorbed", 0, {failMember, pass}, 0xF0, "1", 1, 1, "", 2, 0},
        {"mode 0 without using tolerances",
         0,
         {failMember, pass},
         0xF0,
         "1",
         0,
         0,
         "{总容错：1}(错误个数：0⊕1)→|⊕数位条件(错误个数：1⊕0)→[第1位]",
         2,
         1},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        FilterHost host;
        host.m_drawData.SetDraws({{0, 0, 0}});
        IZovFilter* filter = MakeFilter(host, row.mode);
        if (row.mode == FILTER_MODE_COMBINATION)
            filter->AddGroup();
        for (const Cond& c : row.conditions)
            AddDigit(filter, 0, 1, {c.passes ? 0u : 1u}, c.flags);
        // The bit 0x10 in these flags switches the group tolerance on, so no SetGroupFlags call
        // follows as in Build. The text goes to group 0 in mode 0 too, where it serves as the
        // total tolerance.
        filter->GetGroup(0)->flags = row.groupFlags;
        if (*row.tolerance)
            filter->SetGroupTolerance(row.tolerance, 0, 0, nullptr);
        char error[256] = {};
        filter->ValidateEx(1, 1, error);
        ASSERT_EQ(1, filter->PrepareCheck(row.useTolerance, 1));
        LoadTicket(host, {0, 0, 0});
        FilterResult out;
        EXPECT_EQ(row.expected, filter->CheckDraw(0, &out));
        EXPECT_STREQ(row.text, out.text);
        EXPECT_EQ(row.itemCount, +out.itemCount);
        EXPECT_EQ(row.errorCount, +out.errorCount);
        EXPECT_EQ(row.expected, filter->TestGroupFlags(COND_PASSED, 0)) << "the group's passed flag";
        filter->EndCheck();
        ReleaseFilter(host, filter);
    }
}

TEST(FilterEngineTest, SortAndMove) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    auto* engine = static_cast<CZovFilter*>(filter);
    for (int i = 0; i < 4; ++i)
        filter->AddGroup();
    // keep flags: 第1组 keep, 第2组 excluded, 第3组 keep, 第4组 excluded
    filter->SetGroupFlags(0, COND_KEEP, 1);
    filter->SetGroupFlags(0, COND_KEEP, 3);
    auto names = [filter]() {
        std::string s;
        for (int i = 0; i < filter->GetGroupCount(); ++i)
            s += std::string(filter->GetGroup(i)->name) + " ";
        return s;
    };
    // The -1 makes sorting and moving act on the groups, and every step starts from the order the
    // last one left. Here 第2组 and 第4组 have the keep bit clear and come first.
    engine->SortList(3, 1, -1);
    EXPECT_EQ("第2组 第4组 第1组 第3组 ", names()) << "ascending by keep, equal keys in their order";
    // Turning the ascending result round would give 第3组 第1组 第4组 第2组; a stable sort keeps 第1组
    // before 第3组 and 第2组 before 第4组.
    engine->SortList(3, 0, -1);
    EXPECT_EQ("第1组 第3组 第2组 第4组 ", names()) << "descending keeps equal keys in their order too";
    engine->SortList(2, 0, -1);
    EXPECT_EQ("第4组 第3组 第2组 第1组 ", names());
    engine->MoveListItem(0, 2, -1);
    EXPECT_EQ("第3组 第2组 第4组 第1组 ", names()) << "moved down it ends at index to";
    engine->MoveListItem(3, 0, -1);
    EXPECT_EQ("第1组 第3组 第2组 第4组 ", names()) << "moved up it ends at index to";
    ReleaseFilter(host, filter);
}

TEST(FilterEngineTest, TemporaryCopyUndoesAnEdit) {
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_COMBINATION);
    filter->AddGroup();
    filter->AddGroup();
    AddDigit(filter, 0, 1, {1});
    AddDigit(filter, 1, 2, {2});
    // The argument is a group index, or -1 for the whole set; the two kinds of copy can be pending
    // together.
    ASSERT_EQ(1, filter->SaveTemp(1));
    EXPECT_EQ(0, filter->SaveTemp(1)) << "a second copy of the same slot is refused";
    ASSERT_EQ(1, filter->SaveTemp(-1));
    filter->RemoveAllConditions(1);
    filter->SetGroupName("改过", 1);
    // The argument 0 restores a copy and 1 drops it. No slot is named: the group copy is taken
    // first although the whole set was saved after it.
    ASSERT_EQ(1, filter->RestoreTemp(0)) << "the group copy comes first";
    ASSERT_EQ(2, filter->GetGroupCount());
    EXPECT_STREQ("第2组", filter->GetGroup(1)->name);
    EXPECT_EQ(1, filter->GetConditionCount(1));
    filter->RemoveGroup(0);
    ASSERT_EQ(1, filter->RestoreTemp(0)) << "then the whole set";
    EXPECT_EQ(2, filter->GetGroupCount());
    EXPECT_EQ(0, filter->RestoreTemp(0)) << "nothing pending";
    ASSERT_EQ(1, filter->SaveTemp(-1));
    filter->RemoveAllGroups();
    EXPECT_EQ(1, filter->RestoreTemp(1)) << "discarded";
    EXPECT_EQ(0, filter->GetGroupCount());
    ReleaseFilter(host, filter);
}

} // namespace

// Without tolerance the fast path asks the conditions that reject most first, learnt over the
// run: every verdict stays the plain conjunction, excluded conditions included.
TEST(FilterEngineTest, ReorderedConditionsKeepEveryVerdict) {
    CDigitCondition::s_noTable = true;
    FilterHost host;
    IZovFilter* filter = MakeFilter(host, FILTER_MODE_FIXED);
    AddDigit(filter, 0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0xC0); // rejects a 9 only
    AddDigit(filter, 0, 2, {0, 1, 2}, 0xC0);                   // rejects most tickets
    AddDigit(filter, 0, 3, {5}, 0x80);                         // excluded: a 5 rejects
    ASSERT_EQ(1, filter->PrepareFilter());
    uint32_t state = 48;
    int kept = 0, expectedKept = 0;
    for (int i = 0; i < 60000; ++i) {
        // The generator starts from a constant and wraps modulo 2^32 in unsigned arithmetic, so a
        // failing ticket comes up again at the same i.
        state = state * 1664525u + 1013904223u;
        const int a = int(state >> 8) % 10, b = int(state >> 16) % 10, c = int(state >> 24) % 10;
        LoadTicket(host, {a, b, c});
        // The verdict is computed here without the engine, so a change in the order of the
        // conditions has to leave it equal: 905 fails on its 9 and its 5, 814 is kept.
        const int expected = a != 9 && b <= 2 && c != 5 ? 1 : 0;
        const int verdict = filter->TestTicket();
        ASSERT_EQ(expected, verdict) << i << ": " << a << b << c;
        kept += verdict;
        expectedKept += expected;
    }
    EXPECT_EQ(kept, expectedKept);
    // About 0.9 * 0.3 * 0.9 = 24 percent of the 60000 tickets should pass, some 14500; the lower
    // bound shows that the run did not merely reject everything.
    EXPECT_GT(kept, 10000);
    filter->EndFilter();
    ReleaseFilter(host, filter);
    // The flag is static and shared with the tests that run later in this process, so it is
    // cleared again.
    CDigitCondition::s_noTable = false;
}
