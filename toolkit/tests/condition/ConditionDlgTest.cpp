/*
 * Runs a toy condition's settings dialog through scripted clicks and typing, then compares the
 * stored record, the prompts and the host's logs with expected values. The fixture registers the
 * catalogue, initialises the condition, and lets EditWith install a script that runs inside the
 * modal loop Edit opens. Scripts act on the dialog while it is open; what it stored is read from
 * the condition's record after Edit returns. The last part tests text import on a bare edit
 * control, with queued answers taking the place of the file dialog.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/condition/ImportTextFiles.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include "toolkit/tests/condition/ConditionTestSupport.h"
#include "toolkit/tests/condition/ServiceFakes.h"
#include "toolkit/tests/condition/ToyConditionDlg.h"

namespace {

using Dlg = CToyConditionDlg;

// A host that also hands out the pad and the public functions, and counts releases.
class DialogHost : public condfake::FakeHost {
public:
    // The input pad and the public functions are answered here; any other service id falls through
    // to the doubles that FakeHost serves.
    void* GetInterface(int service) override {
        if (service == HOST_SVC_INPUT)
            return &m_input;
        if (service == HOST_SVC_PUBFUNC)
            return &m_pubFunc;
        return FakeHost::GetInterface(service);
    }
    // Logs the pointer before clearing the caller's variable, since the address could not be read
    // from it afterwards. Nothing is deleted, so a test may pass the address of a local variable.
    int ReleaseInstance(void** object) override {
        m_released.push_back(*object);
        *object = nullptr;
        return 1;
    }
    condfake::FakeInput m_input;
    condfake::FakePubFunc m_pubFunc;
    std::vector<void*> m_released;
};

// Members are destroyed in reverse order, so cond goes before the catalogue and the host it was
// initialised with.
struct ToyDialogFixture : ::testing::Test {
    void SetUp() override {
        host.m_config.m_entries.push_back(&catalogue.descriptor);
        ASSERT_EQ(1, cond.Initialize(&host, CToyCondition::FCID));
    }
    // Runs the toy's Edit with script driving the dialog; the script must end it.
    int EditWith(std::function<void(Dlg*, DialogDriver&)> script) {
        // The script has to be installed before Edit, which does not return until the dialog ends.
        // The cast to Dlg holds because the toy's Edit opens that dialog class.
        DialogDriver::OnNextModal([script](CDialog* d) {
            DialogDriver driver(d);
            script(static_cast<Dlg*>(d), driver);
            // A failed assertion leaves the script early: never leave the loop running.
            if (d->GetModalResult() == -1)
                d->EndDialog(IDABORT);
        });
        return cond.Edit();
    }
    std::vector<CString> Texts() const {
        std::vector<CString> t;
        for (const UiPrompt& p : prompts.Shown())
            t.push_back(p.text);
        return t;
    }
    // Copies the tolerance block out of the record, or gives an empty vector when there is none,
    // so that tests can compare whole blocks.
    std::vector<BYTE> ToleranceBytes() const {
        const ConditionRecord* r = cond.GetHeader();
        if (!r->tolerance)
            return {};
        // The block holds one byte for each error count from 0 to subCount, then the text and its
        // NUL. Three items with the text "1" give 3 + 1 + 2 = 6 bytes.
        size_t n = size_t(r->header.subCount) + r->header.toleranceLength + 2;
        return std::vector<BYTE>(r->tolerance, r->tolerance + n);
    }
    DialogHost host;
    ToyCatalogue catalogue;
    // Mutable keeps cond non-const inside the const ToleranceBytes, which reads the record through
    // GetHeader.
    mutable CToyCondition cond;
    PromptAnswerer prompts;
};

// Ticks a box of the dialog (the skinned boxes toggle on a click).
void Tick(DialogDriver& d, int id) { d.Click(id); }

// The steps share one open dialog and build on each other: each starts from the boxes and text the
// previous one left, so reordering them changes which refusal comes first.
TEST_F(ToyDialogFixture, EveryRefusalKeepsTheDialogOpenThenOkStoresTheItems) {
    prompts.SetFallback(IDOK);
    struct Step {
        const char* name;
        std::function<void(Dlg*, DialogDriver&)> act;
        const char* message;
        int focusId;  // 0: not checked
    };
    const Step steps[] = {
        {"nothing enabled", [](Dlg*, DialogDriver&) {}, "没有定义有效条件，无法加入条件列表！", 0},
        {"enabled item without data", [](Dlg*, DialogDriver& d) { Tick(d, Dlg::Ctl(1, 1)); },
         "子条件[奇偶]没有输入或选择有效数据！", 0},
        {"typed text refused by the condition",
         [](Dlg*, DialogDriver& d) {
             // Item 1 is already enabled; ticking one of its value boxes gives it data, so the
             // next refusal comes from item 2.
             Tick(d, Dlg::Ctl(1, 4));
             Tick(d, Dlg::Ctl(2, 1));
             d.SetText(Dlg::Ctl(2, 4), "x");
         },
         "子条件[号码]输入错误：输入格式不正确！", Dlg::Ctl(2, 4)},
        {"enabled typed item left empty", [](Dlg*, DialogDriver& d) { d.SetText(Dlg::Ctl(2, 4), ""); },
         "子条件[号码]没有输入或选择有效数据！", Dlg::Ctl(2, 4)},
        {"level tolerance above the members",
         [](Dlg*, DialogDriver& d) {
             // Valid text clears item 2's refusal. Items 1 and 2 then join the tolerance group, so
             // the limit is 2 and the 5 typed below is one that must be refused.
             d.SetText(Dlg::Ctl(2, 4), "1,3");
             Tick(d, Dlg::Ctl(1, 3));
             Tick(d, Dlg::Ctl(2, 3));
             Tick(d, Dlg::IDC_LEVEL_BOX);
             d.SetText(Dlg::IDC_LEVEL_EDIT, "5");
         },
         "本级容错设置错误：容错数（5）必须小于或等于允许容错的条件项数（2）！", Dlg::IDC_LEVEL_EDIT},
    };
    int result = EditWith([&](Dlg* dlg, DialogDriver& d) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            // Prompts pile up over the whole test, so each step checks that exactly one was added
            // and looks at the last.
            size_t before = prompts.Shown().size();
            s.act(dlg, d);
            d.Click(IDOK);
            // A failed assertion returns from this lambda only; EditWith then ends the dialog with
            // IDABORT, and the IDOK check after the loop fails too.
            ASSERT_EQ(before + 1, prompts.Shown().size());
            EXPECT_EQ(CString(s.message), prompts.Shown().back().text);
            EXPECT_EQ(CString("提示信息"), prompts.Shown().back().caption);
            EXPECT_EQ(-1, dlg->GetModalResult()) << "a refusal keeps the dialog open";
            if (s.focusId) {
                // Focus is polled for up to two seconds instead of being read once, so a change
                // that arrives with a later message still counts.
                EXPECT_TRUE(d.RunUntil([&] { return CWnd::GetFocus() == d.Item(s.focusId); }, 2000))
                    << "the refused input has the focus";
            }
            EXPECT_EQ(0, cond.GetHeader()->header.subCount) << "a refusal leaves the record as it was";
        }
        // A disabled item with data is kept, not parsed; then a valid tolerance and OK.
        Tick(d, Dlg::Ctl(3, 2));
        // Item 3 gets its keep box and one value but not its enable box, so it must be stored
        // without being parsed.
        Tick(d, Dlg::Ctl(3, 4));
        d.SetText(Dlg::IDC_LEVEL_EDIT, "1");
        SaveWindowPng(dlg, "ToyConditionDlg.png");
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, result);
    const ConditionRecord* r = cond.GetHeader();
    ASSERT_EQ(3, r->header.subCount);
    EXPECT_EQ(COND_ENABLED | COND_IN_TOLERANCE, r->items[0].flags);
    EXPECT_EQ(COND_ENABLED | COND_IN_TOLERANCE, r->items[1].flags);
    EXPECT_EQ(COND_KEEP, r->items[2].flags) << "disabled with data: stored with its own flags";
    EXPECT_STREQ("大小", r->items[2].name);
    EXPECT_EQ(nullptr, r->items[2].extra) << "a disabled item is not parsed";
    // The text "1,3" parses to ten bytes, with byte 3 set for the typed 3.
    ASSERT_EQ(10u, r->items[1].extraLength);
    EXPECT_EQ(1, r->items[1].extra[3]);
    EXPECT_EQ(4u, r->items[1].dataLength) << "typed text with its NUL";
    EXPECT_TRUE(cond.TestFlags(COND_LEVEL_TOLERANCE));
    // Three stored items give a map for the counts 0 to 3, though just two of them are in the
    // tolerance group. Only count 1 is allowed; the text "1" and its NUL follow.
    EXPECT_EQ((std::vector<BYTE>{0, 1, 0, 0, '1', 0}), ToleranceBytes());
    // Two entries match the two OK clicks made with the level box ticked: the refused "5" and the
    // accepted "1". Item 3 is disabled and not counted.
    EXPECT_EQ(std::vector<int>({2, 2}), host.m_pubFunc.m_counts) << "members: enabled items in the tolerance group";
}

TEST_F(ToyDialogFixture, StoredItemsAndToleranceAreShownAndCancelKeepsThem) {
    // The length is passed explicitly because the data starts with a NUL byte, at which a plain C
    // string would end.
    condtest::SetItems(&cond, {{1, COND_ENABLED | COND_KEEP, std::string("\0\1", 2)},
                               {2, COND_ENABLED | COND_IN_TOLERANCE, "2-4"}});
    struct Case {
        const char* name;
        bool flagOn;
        bool list;
        int boxExpected;
        const char* textExpected;
    };
    // The box needs both the flag and a list to be ticked, while the text is shown whenever a list
    // exists.
    const Case cases[] = {
        {"list with the flag", true, true, 1, "1"},
        {"list without the flag", false, true, 0, "1"},
        {"flag without a list", true, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZovFree(cond.GetHeader()->tolerance);
        // The pointer must be nulled after the free: SetTolerance frees it again, and the last
        // case needs a record that has no list at all.
        cond.GetHeader()->tolerance = nullptr;
        cond.GetHeader()->header.toleranceLength = 0;
        if (c.list)
            condtest::SetTolerance(&cond, "1", {1}, c.flagOn);
        else
            cond.SetFlags(c.flagOn, COND_LEVEL_TOLERANCE);
        int result = EditWith([&](Dlg*, DialogDriver& d) {
            auto box = [&](int id) { return static_cast<CBaseCheckBox*>(d.Item(id))->GetCheck() ? 1 : 0; };
            // Columns 1 to 3 are the enabled, keep and tolerance boxes; the values start at column
            // 4. Item 1's map {0, 1} therefore shows column 4 clear and column 5 ticked.
            EXPECT_EQ(1, box(Dlg::Ctl(1, 1)));
            EXPECT_EQ(1, box(Dlg::Ctl(1, 2)));
            EXPECT_EQ(0, box(Dlg::Ctl(1, 3)));
            EXPECT_EQ(0, box(Dlg::Ctl(1, 4)));
            EXPECT_EQ(1, box(Dlg::Ctl(1, 5)));
            EXPECT_EQ(1, box(Dlg::Ctl(2, 3)));
            EXPECT_EQ(CString("2-4"), d.Text(Dlg::Ctl(2, 4)));
            EXPECT_EQ(c.boxExpected, box(Dlg::IDC_LEVEL_BOX));
            EXPECT_EQ(CString(c.textExpected), d.Text(Dlg::IDC_LEVEL_EDIT));
            EXPECT_EQ(c.boxExpected != 0, d.Item(Dlg::IDC_LEVEL_EDIT)->IsWindowEnabled() != FALSE)
                << "the edit follows the box";
            d.Click(Dlg::IDC_LEVEL_BOX);
            // One click toggles the box, so the expected state of the edit is the reverse of the
            // check above.
            EXPECT_EQ(c.boxExpected == 0, d.Item(Dlg::IDC_LEVEL_EDIT)->IsWindowEnabled() != FALSE);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, result);
        EXPECT_EQ(2, cond.GetHeader()->header.subCount);
    }
}

TEST_F(ToyDialogFixture, ToleranceListRebuiltFromBoxAndText) {
    struct Case {
        const char* name;
        bool box;
        const char* text;
        std::vector<BYTE> bytes;
        bool flag;
    };
    // Two items give three map bytes. With the box on, "0,1" sets counts 0 and 1, giving {1, 1, 0}
    // followed by the text and its NUL.
    const Case cases[] = {
        {"box on", true, "0,1", {1, 1, 0, '0', ',', '1', 0}, true},
        {"box off keeps the text over a zero map", false, "1", {0, 0, 0, '1', 0}, false},
        {"box off, no text: no list", false, "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Items and tolerance are rebuilt for each case because the OK click of the previous case
        // has rewritten the record.
        condtest::SetItems(&cond, {{1, COND_ENABLED | COND_IN_TOLERANCE, std::string("\1\0", 2)},
                                   {2, COND_ENABLED | COND_IN_TOLERANCE, "1"}});
        // The flag starts opposite to the wanted state, so the single click in the script brings
        // the box to c.box. The old list allows 2, which no case expects, so a leftover would
        // show.
        condtest::SetTolerance(&cond, "2", {2}, !c.box);
        EXPECT_EQ(IDOK, EditWith([&](Dlg*, DialogDriver& d) {
            d.Click(Dlg::IDC_LEVEL_BOX);
            d.SetText(Dlg::IDC_LEVEL_EDIT, c.text);
            d.Click(IDOK);
        }));
        EXPECT_EQ(c.bytes, ToleranceBytes());
        EXPECT_EQ(c.flag, cond.TestFlags(COND_LEVEL_TOLERANCE) != 0);
        EXPECT_EQ(c.bytes.empty() ? 0 : std::strlen(c.text), cond.GetHeader()->header.toleranceLength);
    }
}

// Two limits apply in turn: each list is cut to 240 rows, then the total is checked against 255.
// In the last case 241 is cut to 240, and 240 + 20 = 260 is refused, so both messages appear.
TEST_F(ToyDialogFixture, ListInstancesAreCutAt240AndMoreThan255ItemsRefused) {
    prompts.SetFallback(IDOK);
    struct Case {
        const char* name;
        // Maps an item id to the number of rows its list holds.
        std::map<int, int> instances;
        int result;
        int items;
        std::vector<CString> messages;
    };
    const CString cut("列表框中最多只能加入240个条件，多出的条件将被删除。");
    const Case cases[] = {
        {"241 rows", {{3, 241}}, IDOK, 240, {cut}},
        {"240 rows", {{3, 240}}, IDOK, 240, {}},
        {"two lists over 255", {{1, 241}, {3, 20}}, IDCANCEL, 0, {cut, CString("条件项总数不能超过255个！")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        condtest::SetItems(&cond, {});
        size_t before = prompts.Shown().size();
        int result = EditWith([&](Dlg* dlg, DialogDriver& d) {
            dlg->m_instances = c.instances;
            d.Click(IDOK);
            // After a refusal the dialog is still open and must be cancelled; after an accepted OK
            // there is nothing left to end.
            if (dlg->GetModalResult() == -1)
                d.Click(IDCANCEL);
        });
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.items, cond.GetHeader()->header.subCount);
        std::vector<CString> shown = Texts();
        // Texts returns the prompts of all cases so far, so the slice from before keeps those of
        // this case.
        EXPECT_EQ(c.messages, std::vector<CString>(shown.begin() + long(before), shown.end()));
        if (c.items) {
            // Row names are numbered from 1, and the first 240 rows survive the cut, so the last
            // stored name ends in 240.
            EXPECT_STREQ("大小1", cond.GetHeader()->items[0].name);
            EXPECT_STREQ("大小240", cond.GetHeader()->items[239].name);
        }
    }
}

TEST_F(ToyDialogFixture, InstanceNamesAreCutBetweenCharacters) {
    CToyConditionDlg dlg;
    ConditionItemDescriptor item{};
    std::snprintf(item.name, sizeof item.name, "%s", "一二三四五六七八九十一二三四五");  // 30 bytes
    char out[32];
    // The instance index starts at 0, so 11 stands for the suffix "12". The name takes 30 bytes,
    // which leaves room for one digit and the NUL in the 32-byte buffer.
    dlg.m_nCurInstance = 11;
    dlg.GetSubInstanceName(&item, out);
    EXPECT_STREQ("一二三四五六七八九十一二三四五1", out) << "the field keeps 31 bytes: \"12\" is cut";
    // An index of -1 means no instance, and the name comes back without a number.
    dlg.m_nCurInstance = -1;
    dlg.GetSubInstanceName(&item, out);
    EXPECT_STREQ(item.name, out);
}

TEST_F(ToyDialogFixture, PadOpensWithKeysUpToTheToleranceMembers) {
    struct Case {
        const char* name;
        BOOL padOpen;
        std::vector<int> tolerance;  // items whose 容错 and enabled boxes are ticked
        int keySet;                  // 0: the pad is not opened
    };
    const Case cases[] = {
        {"pad already open", TRUE, {1, 2}, 0},
        {"no tolerance member", FALSE, {}, 0},
        {"two members", FALSE, {1, 3}, 0x200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host lives through all cases, so its pad logs are emptied before each one.
        host.m_input.m_opened.clear();
        host.m_input.m_shows.clear();
        host.m_input.m_open = c.padOpen;
        EditWith([&](Dlg* dlg, DialogDriver& d) {
            for (int item : c.tolerance) {
                // An item counts as a tolerance member only when its enabled box and its tolerance
                // box are both ticked.
                d.Click(Dlg::Ctl(item, 1));
                d.Click(Dlg::Ctl(item, 3));
            }
            // SendMessage returns after the handler has run, so the pad logs can be checked
            // straight away.
            dlg->SendMessage(WM_INPUTHELPER, Dlg::IDC_LEVEL_EDIT, 0);
            if (c.keySet) {
                ASSERT_EQ(1u, host.m_input.m_opened.size());
                EXPECT_EQ(dlg->GetSafeHwnd(), host.m_input.m_opened[0].parent);
                EXPECT_EQ(d.Item(Dlg::IDC_LEVEL_EDIT), host.m_input.m_opened[0].edit);
                EXPECT_EQ("LOCAL_ALLOWERROR", host.m_input.m_opened[0].keyword);
                EXPECT_EQ(c.keySet, host.m_input.m_opened[0].keySet);
                EXPECT_EQ(std::vector<int>{5}, host.m_input.m_shows);
            } else {
                // The first case does have two members, so there it is the pad already being open
                // that prevents another opening.
                EXPECT_TRUE(host.m_input.m_opened.empty());
            }
            d.Click(IDCANCEL);
        });
    }
}

// The release is checked after EditWith returns, when the dialog has been closed. The helper is
// just the address of a local int, which works because DialogHost only logs it.
TEST_F(ToyDialogFixture, DestroyReleasesTheHelperThroughItsHost) {
    int helper = 0;
    EditWith([&](Dlg* dlg, DialogDriver& d) {
        dlg->m_pHelper = &helper;
        dlg->m_pHelperHost = &host;
        dlg->AddChartItem(3);
        EXPECT_EQ(1, dlg->m_chartItems.GetSize());
        dlg->ClearChartItems();
        EXPECT_EQ(0, dlg->m_chartItems.GetSize());
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(std::vector<void*>{&helper}, host.m_released);
}

// ---- text import ----

struct ImportFixture : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(folder.WriteFile("a.txt", "a"));
        ASSERT_TRUE(folder.WriteFile("b.txt", "b"));
        // The edit is a child control, so the parent dialog's window must exist first; Parent
        // creates it in its constructor, before SetUp runs.
        edit.Create(ES_AUTOHSCROLL | WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent.dialog, 100);
    }
    CString File(const char* name) const { return FromOsPath(folder.Join(name)); }
    CTempSuiteFolder folder;
    // Declared before edit, so the edit is destroyed while its parent window still exists.
    struct Parent {
        Parent() {
            dialog.CreateIndirect(&tpl);
        }
        ~Parent() { dialog.DestroyWindow(); }
        DialogTemplate tpl{9001, "import", 0, 0, 200, 100, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
        CDialog dialog;
    } parent;
    CEdit edit;
};

TEST_F(ImportFixture, ChosenFilesAreAppendedInOrder) {
    struct Case {
        const char* name;
        const char* before;
        std::vector<const char*> files;  // none: cancelled; "missing.txt" cannot be read
        int result;
        const char* after;
    };
    // Each file's text is followed by a line break, and text already present is set apart by a
    // blank line. Import is all or nothing: a.txt can be read in the last case, yet the edit still
    // holds only "x".
    const Case cases[] = {
        {"empty edit", "", {"a.txt", "b.txt"}, 1, "a\r\nb\r\n"},
        {"text before", "x", {"a.txt"}, 1, "x\r\n\r\na\r\n"},
        {"cancelled", "x", {}, 0, "x"},
        {"unreadable file stops the import", "x", {"a.txt", "missing.txt"}, 0, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new answerer per case makes Shown()[0] the file dialog of that case. The queued answer
        // serves that dialog, and the fallback closes the message about a failed read.
        PromptAnswerer prompts;
        prompts.SetFallback(IDOK);
        UiAnswer answer{c.files.empty() ? IDCANCEL : IDOK, {}, 0};
        for (const char* f : c.files)
            answer.files.push_back(File(f));
        prompts.Queue(answer);
        edit.SetWindowText(c.before);
        EXPECT_EQ(c.result, ImportTextFiles(&edit));
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(CString(c.after), text);
        ASSERT_FALSE(prompts.Shown().empty());
        const UiPrompt& open = prompts.Shown()[0];
        EXPECT_EQ(UiPromptKind::OpenFile, open.kind);
        EXPECT_EQ(CString("文本文件(*.txt)|*.txt||"), open.filter);
        EXPECT_EQ(CString("txt"), open.defExt);
        EXPECT_TRUE(open.type & OFN_ALLOWMULTISELECT);
        EXPECT_TRUE(open.type & OFN_HIDEREADONLY);
        // The failing case is recognised by its name, so renaming it in the table changes the
        // count expected here.
        EXPECT_EQ(std::string(c.name) == "unreadable file stops the import" ? 2u : 1u, prompts.Shown().size())
            << "only a failed read is told";
    }
    // A null edit gives 0. No PromptAnswerer is in scope at this point to answer a file dialog.
    EXPECT_EQ(0, ImportTextFiles(nullptr));
}

}  // namespace
