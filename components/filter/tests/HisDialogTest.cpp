/*
 * Drives the modal dialogs that edit a history condition, its member conditions and their names,
 * and compares what they show and store with the condition's record. A test fills the record,
 * queues a script for the next modal dialog and calls Edit; the script then runs inside the open
 * dialog and clicks OK or Cancel. Dialogs opened from within a script need their own script queued
 * first, because the command that opens them returns only after they close. Edits live in the
 * dialog until OK writes them to the record, so checks on the record follow the return of Edit.
 */
#include "components/filter/ConHis.h"
#include "components/filter/ConditionNameDlg.h"
#include "components/filter/HisConditionDlg.h"
#include "components/filter/HisMemberDlg.h"
#include "components/filter/tests/FilterTestSupport.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/Messages.h"
#include "platform/Menu.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/tests/condition/ServiceFakes.h"
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A configuration whose item 4200 offers the digit condition, a type the catalogue does not
// know and a type hidden from history members.
class DialogConfig : public FilterConfig {
public:
    int GetValue(int id, void* out, int size) override {
        // Other ids, and a call without a buffer, yield 0 bytes, which a caller sees as an absent
        // item.
        if (id != CFG_CONDITION_BUTTONS || !out)
            return 0;
        const DWORD types[] = {CDigitCondition::FCID, 0x7777, 0x7102};
        int n = 0;
        for (DWORD t : types) {
            // Entries are 37 bytes long and one is written only if it fits whole. With size 80 the
            // first two go to offsets 0 and 37, and the third, which would end at 111, is dropped.
            if ((n + 1) * 37 > size)
                break;
            // Only the type in the first four bytes is written; the other 33 bytes of the entry
            // keep what the caller's buffer held.
            std::memcpy(static_cast<BYTE*>(out) + 37 * n++, &t, 4);
        }
        return n * 37;
    }
};

// Puts a second configuration and the fakes for input and public functions in front of FilterHost,
// which still serves the remaining services. The configuration holds a pointer to the member
// hidden, so an object of this class must stay where it was built.
class DialogHost : public FilterHost {
public:
    DialogHost() {
        // The copied entries are pointers to descriptors owned by the base class, so both
        // configurations describe the same catalogue. The hidden type is added to the second one
        // alone.
        m_config2.m_entries = m_filterConfig.m_entries;
        hidden.fcid = 0x7102;
        hidden.flags = CATALOGUE_NOT_HISTORY;
        std::snprintf(hidden.name, sizeof hidden.name, "%s", "隐藏");
        m_config2.m_entries.push_back(&hidden);
        // Five draws are loaded, which is why the period boxes checked below offer 1 to 5.
        m_drawData.SetDraws({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}, {2, 2, 2}});
    }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_CONFIG:
            return &m_config2;
        case HOST_SVC_INPUT:
            return &m_input;
        case HOST_SVC_PUBFUNC:
            return &m_pubFunc;
        default:
            return FilterHost::GetInterface(service);
        }
    }
    DialogConfig m_config2;
    ConditionDescriptor hidden{};
    condfake::FakeInput m_input;
    // Hides the base member of the same name; GetInterface above returns this one, so the base
    // class's tolerance parser is not used here.
    condfake::FakePubFunc m_pubFunc;
};

// The condition is declared after the host and is therefore destroyed first, while the host it was
// initialised with still exists.
struct HisDialogFixture : ::testing::Test {
    void SetUp() override { ASSERT_EQ(1, cond.Initialize(&host, HISTORY_FCID_THREE)); }
    // The hook is global and may hold references to a finished test's locals, so it is cleared
    // after each test.
    void TearDown() override { SetMenuTrackHook({}); }
    HistoryConditionRecord* Record() { return cond.Record(); }
    // Replaces the stored items. The position of a pair gives the item id and a period of 0 leaves
    // that id out: {{0xE0, 3}, {0, 0}, {0x80, 1}} stores ids 1 and 3 with subCount 2. The array
    // has room for four items, so at most four pairs may carry a period.
    void SetItems(std::vector<std::pair<int, int>> flagsAndPeriods) {
        ConditionRecord& b = Record()->base;
        // Freeing needs the old count, so subCount is reset only afterwards.
        FreeConditionItems(b.items, b.header.subCount);
        b.items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * 4));
        b.header.subCount = 0;
        for (size_t i = 0; i < flagsAndPeriods.size(); ++i) {
            if (!flagsAndPeriods[i].second)
                continue;
            SubCondition& s = b.items[b.header.subCount++];
            s.id = WORD(i + 1);
            s.flags = BYTE(flagsAndPeriods[i].first);
            // For an item of a history condition this field carries the number of periods, not a
            // byte length.
            s.extraLength = DWORD(flagsAndPeriods[i].second);
        }
    }
    // Queues the script and opens the dialog. A modal result of -1 means still open: if the script
    // returns without closing the dialog, for instance because an ASSERT left it early, IDABORT
    // ends the dialog so that Edit can return and the test doesn't hang.
    int EditWith(std::function<void(CHisConditionDlg*, DialogDriver&)> script) {
        DialogDriver::OnNextModal([script](CDialog* d) {
            DialogDriver driver(d);
            script(static_cast<CHisConditionDlg*>(d), driver);
            if (d->GetModalResult() == -1)
                d->EndDialog(IDABORT);
        });
        return cond.Edit();
    }
    // The same for a dialog opened by a running script. It must be called before the command that
    // opens the dialog, and whatever the script captures by reference must live until that dialog
    // has closed.
    static void NextModal(std::function<void(CDialog*, DialogDriver&)> script) {
        DialogDriver::OnNextModal([script](CDialog* d) {
            DialogDriver driver(d);
            script(d, driver);
            if (d->GetModalResult() == -1)
                d->EndDialog(IDABORT);
        });
    }
    // Rebuilds a flag byte from the three check columns: 2 gives 0x80, 3 gives 0x40 and 4 gives
    // 0x20, so a row with columns 2 and 4 ticked yields 0xA0.
    static BYTE RowFlags(CBaseListCtrl& l, int row) {
        return BYTE((l.GetCheck(row, 2) ? 0x80 : 0) | (l.GetCheck(row, 3) ? 0x40 : 0) |
                    (l.GetCheck(row, 4) ? 0x20 : 0));
    }
    // Copies the whole tolerance block, or nothing if there is none. The map takes 16 +
    // memberCount + 1 bytes and the text follows with its terminating zero, which toleranceLength
    // leaves out. Without members and with the text "1" that is 17 + 1 + 1 = 19 bytes.
    std::vector<BYTE> Tolerance() {
        const ConditionRecord& b = Record()->base;
        if (!b.tolerance)
            return {};
        return std::vector<BYTE>(b.tolerance,
                                 b.tolerance + 16 + Record()->memberCount + b.header.toleranceLength + 2);
    }
    DialogHost host;
    CConHis cond;
    PromptAnswerer prompts;
};

TEST_F(HisDialogFixture, ItemRowsShowTheStoredItemsAndOkStoresTheRows) {
    // Ids 1 and 3 are stored; rows 2 and 4 have no item behind them and must show defaults.
    SetItems({{0xE0, 3}, {0, 0}, {0x80, 1}});
    int result = EditWith([&](CHisConditionDlg* dlg, DialogDriver& d) {
        CHisItemPage& page = dlg->ItemPage();
        CBaseListCtrl& l = page.List();
        ASSERT_EQ(4, l.GetItemCount()) << "one row per catalogue item";
        EXPECT_EQ(CString("  1"), l.GetItemText(0, 1));
        EXPECT_EQ(CString("历史组选"), l.GetItemText(1, 2));
        EXPECT_EQ(0xE0, RowFlags(l, 0));
        EXPECT_EQ(0x00, RowFlags(l, 1));
        EXPECT_EQ(0x80, RowFlags(l, 2));
        ASSERT_NE(nullptr, page.PeriodBox(0));
        EXPECT_EQ(5, page.PeriodBox(0)->GetCount()) << "\"1\" up to the draw count";
        // The box index is one below the period count, so the stored 3 shows as index 2.
        EXPECT_EQ(2, page.PeriodBox(0)->GetCurSel());
        EXPECT_EQ(0, page.PeriodBox(1)->GetCurSel()) << "a row without a stored item shows 1";
        int tol = 0, rows = 0;
        // Rows 1 and 3 have 0x80 and count as enabled. Of these only row 1 also has 0x20, hence
        // one tolerated row.
        EXPECT_EQ(2, page.GetCounts(&tol, &rows));
        EXPECT_EQ(1, tol);
        EXPECT_EQ(4, rows);
        SaveWindowPng(dlg, "HisConditionDlg.png");
        // Only a period count above 1: stored as a disabled item; row 4 untouched is left out.
        page.PeriodBox(1)->SetCurSel(3);
        // Adds 0x40 to the stored 0x80 of the third row, which is expected back as 0xC0.
        l.SetCheck(2, 3, TRUE);
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, result);
    const ConditionRecord& b = Record()->base;
    ASSERT_EQ(3, b.header.subCount);
    struct Row {
        WORD id;
        BYTE flags;
        DWORD periods;
        const char* name;
    };
    // Row 2 has no checks but box index 3, so it is kept with flags 0 and 4 periods. Row 4 has
    // neither a check nor a period above 1, which leaves three items.
    const Row expected[] = {{1, 0xE0, 3, "历史单选"}, {2, 0x00, 4, "历史组选"}, {3, 0xC0, 1, "历史两位"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The unary plus yields a temporary, so the macro doesn't bind a reference to the record
        // field itself.
        EXPECT_EQ(expected[i].id, +b.items[i].id);
        EXPECT_EQ(expected[i].flags, b.items[i].flags);
        EXPECT_EQ(expected[i].periods, +b.items[i].extraLength);
        EXPECT_STREQ(expected[i].name, b.items[i].name);
        EXPECT_EQ(0u, +b.items[i].dataLength);
    }
}

// Both refusals happen in one open dialog, and the second step builds on the state the first one
// left.
TEST_F(HisDialogFixture, RefusalsKeepTheDialogAndTheRecord) {
    prompts.SetFallback(IDOK);
    // 0x60 lacks the enabling bit 0x80, so the first OK finds nothing enabled.
    SetItems({{0x60, 2}});
    struct Step {
        const char* name;
        std::function<void(CHisConditionDlg*, DialogDriver&)> act;
        const char* message;
        const char* caption;
    };
    const Step steps[] = {
        {"nothing enabled", [](CHisConditionDlg*, DialogDriver&) {}, "没有定义有效条件，无法加入条件列表！",
         "操作错误"},
        {"tolerance above the members",
         [](CHisConditionDlg* dlg, DialogDriver& d) {
             // Ticking column 2 turns the row's 0x60 into 0xE0. That makes one enabled row that
             // allows tolerance, so the level tolerance of 2 entered below exceeds the limit of 1.
             dlg->ItemPage().List().SetCheck(0, 2, TRUE);
             d.Click(CHisConditionDlg::IDC_LEVEL_BOX);
             d.SetText(CHisConditionDlg::IDC_LEVEL_EDIT, "2");
         },
         "本级容错设置错误：容错数（2）必须小于或等于允许容错的条件项数（1）！", "提示信息"},
    };
    int result = EditWith([&](CHisConditionDlg* dlg, DialogDriver& d) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            size_t before = prompts.Shown().size();
            s.act(dlg, d);
            d.Click(IDOK);
            // Exactly one new message per OK; the count also guards the back() calls that follow.
            ASSERT_EQ(before + 1, prompts.Shown().size());
            EXPECT_EQ(CString(s.message), prompts.Shown().back().text);
            EXPECT_EQ(CString(s.caption), prompts.Shown().back().caption);
            // A refused OK must leave the dialog open.
            EXPECT_EQ(-1, dlg->GetModalResult());
        }
        // After the tolerance refusal the focus belongs in the faulty edit. Messages are pumped
        // until it arrives there, with a limit on the wait.
        EXPECT_TRUE(
            d.RunUntil([&] { return CWnd::GetFocus() == d.Item(CHisConditionDlg::IDC_LEVEL_EDIT); }, 2000));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, result);
    ASSERT_EQ(1, Record()->base.header.subCount);
    EXPECT_EQ(0x60, Record()->base.items[0].flags) << "the record is unchanged";
    EXPECT_EQ(nullptr, Record()->base.tolerance);
}

TEST_F(HisDialogFixture, ToleranceTextIsStoredAndShownAgainWhenSwitchedOff) {
    // Two enabled rows with 0x20 make a level tolerance of 1 acceptable.
    SetItems({{0xE0, 1}, {0xE0, 1}});
    struct Case {
        const char* name;
        bool box;
        const char* text;
        std::vector<BYTE> map; // the 17 map bytes, then the text
        bool flag;
    };
    // The map is indexed by the tolerance number: the text "1" sets byte 1. With the box off the
    // map stays zero while the text is still stored.
    std::vector<BYTE> on(17, 0), off(17, 0);
    on[1] = 1;
    const Case cases[] = {{"box on", true, "1", on, true},
                          {"box off keeps the text", false, "1", off, false}};
    // The cases depend on their order, as both edit the same condition: the second one starts with
    // the box on and the text left by the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IDOK, EditWith([&](CHisConditionDlg*, DialogDriver& d) {
                      auto* box = static_cast<CBaseCheckBox*>(d.Item(CHisConditionDlg::IDC_LEVEL_BOX));
                      // A click toggles the box, so it is sent only when the present state differs
                      // from the wanted one.
                      if ((box->GetCheck() != 0) != c.box)
                          d.Click(CHisConditionDlg::IDC_LEVEL_BOX);
                      d.SetText(CHisConditionDlg::IDC_LEVEL_EDIT, c.text);
                      d.Click(IDOK);
                  }));
        std::vector<BYTE> expected = c.map;
        expected.push_back('1');
        expected.push_back(0);
        EXPECT_EQ(expected, Tolerance());
        EXPECT_EQ(c.flag, cond.TestFlags(COND_LEVEL_TOLERANCE) != 0);
    }
    EditWith([&](CHisConditionDlg*, DialogDriver& d) {
        EXPECT_EQ(CString("1"), d.Text(CHisConditionDlg::IDC_LEVEL_EDIT)) << "the text shows again";
        EXPECT_FALSE(static_cast<CBaseCheckBox*>(d.Item(CHisConditionDlg::IDC_LEVEL_BOX))->GetCheck());
        EXPECT_FALSE(d.Item(CHisConditionDlg::IDC_LEVEL_EDIT)->IsWindowEnabled());
        // Forgets earlier openings so that the count below covers this message alone.
        host.m_input.m_opened.clear();
        d.Item(CHisConditionDlg::IDC_LEVEL_EDIT)
            ->GetParent()
            ->SendMessage(WM_INPUTHELPER, CHisConditionDlg::IDC_LEVEL_EDIT, 0);
        ASSERT_EQ(1u, host.m_input.m_opened.size());
        EXPECT_EQ("LOCAL_ALLOWERROR", host.m_input.m_opened[0].keyword);
        // The two tolerated items appear in the high byte: 2 gives 0x200, just as a single one
        // gives 0x100 in the member dialog.
        EXPECT_EQ(0x200, host.m_input.m_opened[0].keySet);
        d.Click(IDCANCEL);
    });
}

// The member page: offered types, adding through the member dialog (refused, cancelled, OK),
// renaming, deleting, and the members written back by OK.
TEST_F(HisDialogFixture, MembersAreAddedRenamedDeletedAndWrittenBackOnOk) {
    // Answers the message box of the refused OK, which would otherwise wait for a user.
    prompts.SetFallback(IDOK);
    int result = EditWith([&](CHisConditionDlg* dlg, DialogDriver&) {
        CHisMemberPage& page = dlg->MemberPage();
        EXPECT_EQ(std::vector<WORD>{CDigitCondition::FCID}, page.OfferedTypes())
            << "unknown and hidden types are not offered";
        CBaseListCtrl& l = page.List();

        // Added and cancelled: nothing changes.
        NextModal([](CDialog*, DialogDriver& m) { m.Click(IDCANCEL); });
        page.RunCommand(CDigitCondition::FCID);
        EXPECT_EQ(0, l.GetItemCount());

        // Refused with nothing enabled, then two items enabled (one tolerated) and N = 3.
        NextModal([&](CDialog* m, DialogDriver& md) {
            EXPECT_EQ(CString("数位 条件设定"), [&] {
                CString t;
                m->GetWindowText(t);
                return t;
            }());
            size_t before = prompts.Shown().size();
            md.Click(IDOK);
            ASSERT_EQ(before + 1, prompts.Shown().size());
            EXPECT_EQ(CString("没有被启用的条件，无法加入列表！"), prompts.Shown().back().text);
            auto* list = static_cast<CBaseListCtrl*>(md.Item(CHisMemberDlg::IDC_LIST));
            ASSERT_EQ(5, list->GetItemCount());
            // In the member dialog column 1 enables an item, unlike the history list, where column
            // 2 does. Rows 0 and 2 stand for items 1 and 3.
            for (int row : {0, 2}) {
                CRect cell;
                ASSERT_TRUE(list->GetSubItemRect(row, 1, LVIR_BOUNDS, cell));
                // The click lands 6 pixels inside the cell at half its height, so the toggle goes
                // through the list's own click handling instead of SetCheck.
                list->OnCellClick(row, 1, CPoint(cell.left + 6, cell.CenterPoint().y));
            }
            CRect cell;
            // Column 3 of the member list is the tolerance check, which takes item 3 from 0x80 to
            // 0xA0.
            ASSERT_TRUE(list->GetSubItemRect(2, 3, LVIR_BOUNDS, cell));
            list->OnCellClick(2, 3, CPoint(cell.left + 6, cell.CenterPoint().y));
            // Index 2 stands for N = 3, as the period column of the new row confirms.
            static_cast<CBaseComboBox*>(md.Item(CHisMemberDlg::IDC_PERIODS))->SetCurSel(2);
            SaveWindowPng(m, "HisMemberDlg.png");
            md.Click(IDOK);
        });
        page.RunCommand(CDigitCondition::FCID);
        ASSERT_EQ(1, l.GetItemCount());
        EXPECT_EQ(CString("  1"), l.GetItemText(0, 1));
        EXPECT_EQ(CString("数位"), l.GetItemText(0, 2));
        // A newly added member starts with all three of its row checks set.
        EXPECT_EQ(0xE0, RowFlags(l, 0));
        EXPECT_EQ(CString("       3"), l.GetItemText(0, 5));
        // The summary reads enabled items, tolerated items and level tolerance: items 1 and 3 are
        // enabled, item 3 is tolerated and no level tolerance was entered.
        EXPECT_EQ(CString("2|1|未设置"), l.GetItemText(0, 6));
        EXPECT_TRUE(l.IsItemSelected(0));

        // A second member, renamed, then deleted: the last row goes, the first is selected.
        NextModal([](CDialog*, DialogDriver& md) {
            auto* list = static_cast<CBaseListCtrl*>(md.Item(CHisMemberDlg::IDC_LIST));
            CRect cell;
            list->GetSubItemRect(4, 1, LVIR_BOUNDS, cell);
            list->OnCellClick(4, 1, CPoint(cell.left + 6, cell.CenterPoint().y));
            md.Click(IDOK);
        });
        page.RunCommand(CDigitCondition::FCID);
        ASSERT_EQ(2, l.GetItemCount());
        NextModal([](CDialog*, DialogDriver& md) {
            md.SetText(CConditionNameDlg::IDC_NAME, "个位");
            md.Click(IDOK);
        });
        // Rename and delete take no row argument and act on the selection, here the member just
        // added.
        page.RunCommand(CHisMemberPage::ID_RENAME);
        EXPECT_EQ(CString("个位"), l.GetItemText(1, 2));
        // The page works on its own records, so the new name is visible there before OK has
        // written anything to the condition.
        EXPECT_STREQ("个位", page.PageRecords()[1].header.name);
        page.RunCommand(CHisMemberPage::ID_DELETE);
        ASSERT_EQ(1, l.GetItemCount());
        EXPECT_TRUE(l.IsItemSelected(0)) << "deleting the last row selects the new last row";

        // Column 2 unticked: the member is kept disabled with its items.
        l.SetCheck(0, 3, FALSE);
        // Gives the history condition an enabled item of its own, since OK refuses a condition
        // with nothing enabled. It is the one item counted at the end.
        dlg->ItemPage().List().SetCheck(0, 2, TRUE);
        static_cast<CBaseTabCtrl*>(DialogDriver(dlg).Item(CHisConditionDlg::IDC_TAB))->SetCurSel(1);
        SaveWindowPng(dlg, "HisMemberPage.png");
        DialogDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(IDOK, result);
    HistoryConditionRecord* r = Record();
    ASSERT_EQ(1, r->memberCount);
    const ConditionRecord& m = r->members[0];
    EXPECT_EQ(CDigitCondition::FCID, +m.header.FCID);
    EXPECT_EQ(0xA0, m.header.flags) << "the row's checks; 保留 unticked";
    // Only the enabled rows of the member dialog became items, each with its row number plus one
    // as id.
    ASSERT_EQ(2, m.header.subCount);
    EXPECT_EQ(1, +m.items[0].id);
    EXPECT_EQ(0x80, m.items[0].flags);
    EXPECT_EQ(3, +m.items[1].id);
    EXPECT_EQ(0xA0, m.items[1].flags);
    // The N chosen in the member dialog is stored with the item: box index 2 became 3.
    EXPECT_EQ(3u, +m.items[1].extraLength);
    EXPECT_STREQ("第3位", m.items[1].name);
    EXPECT_EQ(1, r->base.header.subCount);
}

TEST_F(HisDialogFixture, MemberMenuDisablesRowCommandsWithoutASelection) {
    EditWith([&](CHisConditionDlg* dlg, DialogDriver& d) {
        std::vector<std::pair<UINT, UINT>> states;
        // The hook stands in for the menu's tracking: it records the state of the row commands
        // while the menu exists and returns 0, so no command is chosen.
        SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) -> UINT {
            for (UINT id : {UINT(CHisMemberPage::ID_DELETE), UINT(CHisMemberPage::ID_CLEAR),
                            UINT(CHisMemberPage::ID_RENAME), UINT(CHisMemberPage::ID_EDIT)})
                states.push_back({id, menu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED});
            CString text;
            menu->GetMenuString(0, text, MF_BYPOSITION);
            EXPECT_EQ(CString("增加条件"), text);
            return 0;
        });
        // The record has no members, so the list is empty and nothing can be selected.
        dlg->MemberPage().ShowContextMenu(CPoint(10, 10));
        for (const auto& [id, grayed] : states)
            EXPECT_TRUE(grayed) << id;
        d.Click(IDCANCEL);
    });
}

} // namespace

namespace {

TEST_F(HisDialogFixture, EditingAMemberShowsItsSettingsAndUpdatesItsRow) {
    // A member with items 2 (tolerated) and 4, N = 2, and its own level tolerance "1".
    HistoryConditionRecord* r = Record();
    // The arrays come from ZovAlloc, as in SetItems, because the record holds them from here on.
    r->members = static_cast<ConditionRecord*>(ZovAlloc(sizeof(ConditionRecord)));
    r->memberCount = 1;
    ConditionRecord& m = r->members[0];
    m.header.FCID = CDigitCondition::FCID;
    std::snprintf(m.header.name, sizeof m.header.name, "%s", "数位");
    m.header.flags = 0xF0;
    m.header.format = 1;
    m.header.subCount = 2;
    m.items = static_cast<SubCondition*>(ZovAlloc(2 * sizeof(SubCondition)));
    m.items[0] = SubCondition{2, "第2位", 0xA0, 0, 0, 2, nullptr, nullptr};
    m.items[1] = SubCondition{4, "第4位", 0xC0, 0, 0, 2, nullptr, nullptr};
    m.header.toleranceLength = 1;
    // The block of a member with two items: three map bytes for the tolerance numbers 0 to 2, then
    // the text and its terminator, five bytes in all. Byte 1 marks the number 1 and byte 3 starts
    // the text "1".
    m.tolerance = static_cast<BYTE*>(ZovAlloc(5));
    m.tolerance[1] = 1;
    m.tolerance[3] = '1';
    SetItems({{0xE0, 1}});
    EditWith([&](CHisConditionDlg* dlg, DialogDriver&) {
        CBaseListCtrl& l = dlg->MemberPage().List();
        ASSERT_EQ(1, l.GetItemCount());
        EXPECT_EQ(CString("       2"), l.GetItemText(0, 5));
        EXPECT_EQ(CString("2|1|1"), l.GetItemText(0, 6));
        // The edit command works on the selected row.
        l.SelectItem(0);
        NextModal([&](CDialog*, DialogDriver& md) {
            auto* list = static_cast<CBaseListCtrl*>(md.Item(CHisMemberDlg::IDC_LIST));
            // Item 2 is row 1, and its 0xA0 shows as the enable check in column 1 and the
            // tolerance check in column 3.
            EXPECT_TRUE(list->GetCheck(1, 1));
            EXPECT_TRUE(list->GetCheck(1, 3));
            EXPECT_FALSE(list->GetCheck(0, 1));
            EXPECT_TRUE(static_cast<CBaseCheckBox*>(md.Item(CHisMemberDlg::IDC_LEVEL_BOX))->GetCheck());
            EXPECT_EQ(CString("1"), md.Text(CHisMemberDlg::IDC_LEVEL_EDIT));
            EXPECT_EQ(1, static_cast<CBaseComboBox*>(md.Item(CHisMemberDlg::IDC_PERIODS))->GetCurSel());
            host.m_input.m_opened.clear();
            md.Item(CHisMemberDlg::IDC_LEVEL_EDIT)
                ->GetParent()
                ->SendMessage(WM_INPUTHELPER, CHisMemberDlg::IDC_LEVEL_EDIT, 0);
            ASSERT_EQ(1u, host.m_input.m_opened.size());
            EXPECT_EQ(0x100, host.m_input.m_opened[0].keySet) << "one enabled tolerance entry";
            // Index 4 means N = 5, which must reach the row's period column once the member dialog
            // is confirmed.
            static_cast<CBaseComboBox*>(md.Item(CHisMemberDlg::IDC_PERIODS))->SetCurSel(4);
            md.Click(IDOK);
        });
        dlg->MemberPage().RunCommand(CHisMemberPage::ID_EDIT);
        EXPECT_EQ(CString("       5"), l.GetItemText(0, 5));
        EXPECT_EQ(CString("2|1|1"), l.GetItemText(0, 6));
        EXPECT_TRUE(l.IsItemSelected(0));
        DialogDriver(dlg).Click(IDCANCEL);
    });
    EXPECT_EQ(2u, Record()->members[0].items[0].extraLength)
        << "Cancel of the history dialog keeps the members";
}

TEST_F(HisDialogFixture, RenameDialogChangesOnlyARealNewName) {
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> act;
        int result;
        const char* after;
    };
    // The expected result is the one right after OK: unchanged text ends the dialog as a cancel,
    // and -1 means OK had no effect because the button is disabled.
    const Case cases[] = {
        {"same text", [](DialogDriver&) {}, IDCANCEL, "旧名"},
        {"new text", [](DialogDriver& d) { d.SetText(CConditionNameDlg::IDC_NAME, "新名"); }, IDOK, "新名"},
        {"emptied edit cannot be confirmed",
         [](DialogDriver& d) {
             d.SetText(CConditionNameDlg::IDC_NAME, "");
             EXPECT_FALSE(d.Item(IDOK)->IsWindowEnabled());
         },
         -1, "旧名"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubCondition item{1, "旧名", 0, 0, 0, 0, nullptr, nullptr};
        CConditionNameDlg dlg;
        // The dialog edits the name inside this record, so the item must outlive DoModal.
        dlg.m_record = reinterpret_cast<BYTE*>(&item);
        int shown = -1;
        NextModal([&](CDialog* d, DialogDriver& md) {
            EXPECT_EQ(CString("旧名"), md.Text(CConditionNameDlg::IDC_NAME));
            c.act(md);
            md.Click(IDOK);
            // The result is taken before the Cancel below, which merely closes a dialog that OK
            // left open.
            shown = d->GetModalResult();
            if (shown == -1)
                md.Click(IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_EQ(c.result, shown);
        EXPECT_STREQ(c.after, item.name);
    }
    // 默认 brings back the catalogue name of a renamed condition.
    cond.SetName("别名", COND_WHOLE);
    CConditionNameDlg dlg;
    // Here the dialog gets a condition instead of a raw record, which lets it look up the
    // catalogue name.
    dlg.m_condition = &cond;
    NextModal([](CDialog*, DialogDriver& md) {
        EXPECT_EQ(CString("别名"), md.Text(CConditionNameDlg::IDC_NAME));
        md.Click(CConditionNameDlg::IDC_DEFAULT);
        EXPECT_EQ(CString("历史号码"), md.Text(CConditionNameDlg::IDC_NAME));
        md.Click(IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_STREQ("历史号码", cond.GetName(COND_WHOLE));
}

} // namespace
