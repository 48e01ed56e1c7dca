/*
 * Drives the digit partition dialog through its menu commands and checks what it shows, refuses
 * and stores. Each test queues a script for the next modal dialog, then runs the command, which
 * comes back once the dialog has closed. Two settings are involved: CFG_CUSTOM_PARTITIONS, 84
 * bytes with one current grouping per tab, and CFG_PARTITION_LIST, a run of 21-byte records with
 * the saved groupings. The fixture puts a fake number pad into the shared App() state and takes it
 * out again afterwards.
 */
#include "components/commands/settings/PartitionDlg.h"
#include "components/commands/tests/CmdFixture.h"
#include "components/config/SystemDefaults.h"
#include "interfaces/IInput.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <fstream>
#include <sstream>

namespace cmdtest {
namespace {

using zovcmd::CDigitGroupsDlg;

// The number pad: which keys it was given.
class Pad : public IInput {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = InputComponentKey(); }
    int Initialize(IZovMain*, int) override { return 1; }
    CWnd* Show(int) override {
        shown = true;
        return nullptr;
    }
    void Hide() override {}
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int SetAutoSeparator(const char*, int) override { return 0; }
    // Captions are joined in the order given, so one string compare checks both the keys and their
    // order.
    void AddKey(const char* caption, const char*) override { keys += caption; }
    BOOL IsWindow() override { return shown; }
    // Created becomes true only for a call without a keyword and with key set 0, which is how the
    // dialog is expected to ask for the pad.
    BOOL Create(HWND, CWnd*, const char* keyword, int keySet) override {
        created = keyword == nullptr && keySet == 0;
        return TRUE;
    }
    void Reserved(int, int, int) override {}
    int SetKeyLayout(int, int) override { return 0; }
    void SetFreeInput(BOOL) override {}
    void Destroy(int) override {}
    std::string keys;
    bool shown = false, created = false;
};

class PartitionFixture : public CmdFixture {
public:
    void SetUp() override {
        // The base comes first, because host and App() are used below.
        CmdFixture::SetUp();
        // The lengths copied leave out the terminator; the zeroed array supplies it. Texts start
        // at 1, 22, 43 and 64, for the tabs of two, three, four and five groups.
        BYTE setting[84] = {};
        std::memcpy(setting + 1, "01234|56789", 11);
        std::memcpy(setting + 22, "012|345|6789", 12);
        std::memcpy(setting + 43, "01|23|45|6789", 13);
        std::memcpy(setting + 64, "01|23|45|67|89", 14);
        host.config.data[CFG_CUSTOM_PARTITIONS].assign(setting, setting + 84);
        App().input = &pad;
    }
    void TearDown() override {
        // The pad is a member of this fixture, so the shared pointer to it must be cleared before
        // the fixture is destroyed.
        App().input = nullptr;
        CmdFixture::TearDown();
    }
    // Reads one text up to its zero byte; offset is the position of the text itself, such as 1 for
    // two groups or 22 for three.
    std::string Slot(int offset) {
        return std::string(host.config.data[CFG_CUSTOM_PARTITIONS].data() + offset);
    }
    // Runs the dialog on the tab of groups; script drives it.
    void Run(int groups, std::function<void(CDialog*, DialogDriver&)> script) {
        // Must be queued before RunCommand, which does not return while the dialog is open.
        DialogDriver::OnNextModal([script](CDialog* dlg) {
            DialogDriver d(dlg);
            script(dlg, d);
            // A result of -1 means the dialog is still open, as after a refused OK. Cancel then
            // closes it, so that RunCommand can return. Scripts may therefore end without closing
            // the dialog.
            if (dlg->GetModalResult() == -1)
                d.Click(IDCANCEL);
        });
        // The command picks the tab; any count other than 2, 3 or 4 opens the one for five groups.
        set.RunCommand(groups == 2   ? "Set0To9Div2"
                       : groups == 3 ? "Set0To9Div3"
                       : groups == 4 ? "Set0To9Div4"
                                     : "Set0To9Div5",
                       0);
    }
    // Fills the edits from the first on and empties the rest, so no group of the stored setting
    // stays behind. With {"0", "123", "456789"} the last two of the five edits are cleared.
    static void SetEdits(DialogDriver& d, std::initializer_list<const char*> texts) {
        int i = 0;
        for (const char* t : texts)
            d.SetText(int(CDigitGroupsDlg::kEdits[i++]), t);
        for (; i < 5; ++i)
            d.SetText(int(CDigitGroupsDlg::kEdits[i]), "");
    }
    Pad pad;
};

TEST_F(PartitionFixture, EditChecks) {
    struct Row {
        const char* name;
        std::initializer_list<const char*> edits;
        const char* message; // null: accepted
        const char* stored;
    } rows[] = {
        {"ten digits in one group pass", {"0123456789", ""}, nullptr, "0123456789|"},
        {"012 and 3456789 pass", {"012", "3456789"}, nullptr, "012|3456789"},
        {"nine digits", {"012", "345678"}, "请输入 0-9 十个完整的数字。", nullptr},
        {"ten characters, 9 missing",
         {"0122", "345678"},
         "分区设置不正确，必须是将0-9 十个数字进行分区！\r\n\r\n您输入的数字中没有数字：9，请重新输入！",
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture, so messages of the row before must go. The stored setting is
        // not reset: each row opens on what the last accepted one left, and sets its own edits.
        prompts.clear();
        Run(2, [&](CDialog* dlg, DialogDriver& d) {
            SaveWindowPng(dlg, "DigitGroupsDlg.png");
            SetEdits(d, row.edits);
            d.Click(IDOK);
        });
        if (row.message) {
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(std::string(prompts[0].text), row.message);
            EXPECT_EQ(std::string(prompts[0].caption), "输入错误");
        } else {
            EXPECT_TRUE(prompts.empty());
            EXPECT_EQ(Slot(1), row.stored);
        }
    }
}

TEST_F(PartitionFixture, OkWithoutChangeStoresOnlyTheList) {
    Run(3, [](CDialog*, DialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(host.record, (Record{"cfg.SetValue(4004,0)"})) << "no change: Cancel, the host hears nothing";

    // The first run's call must go, so that the record below holds the second run alone.
    host.record.clear();
    Run(3, [](CDialog*, DialogDriver& d) {
        SetEdits(d, {"0", "123", "456789"});
        // Adding puts the grouping into the saved list, and OK makes it the current one of the
        // tab, hence the two SetValue calls. The parser then gets all four groupings joined by |,
        // with only the three-group part differing from SetUp.
        d.Click(CDigitGroupsDlg::IDC_ADD);
        d.Click(IDOK);
    });
    EXPECT_EQ(host.record,
              (Record{"cfg.SetValue(4004)", "cfg.SetValue(4005)",
                      "parse.SetDigitGroups(01234|56789|0|123|456789|01|23|45|6789|01|23|45|67|89)", "host.D",
                      "host.S"}));
    // One record: a byte with the number of groups, here 3, and 20 bytes of zero-padded text.
    EXPECT_EQ(host.config.data[CFG_PARTITION_LIST].size(), 21u);
    EXPECT_EQ(host.config.data[CFG_PARTITION_LIST][0], 3);
}

// The shipped setting, and one an earlier version stored with blanks between the groups: every
// tab shows its groups whole, and 确定 takes them as they are (no change, nothing stored).
TEST_F(PartitionFixture, ShippedAndBlankSeparatedSettingsShowEveryTabWhole) {
    // A copy of the shipped bytes, used both for the check of the separators and as the first row
    // below.
    const auto shipped = zovcfg::SystemDefaults().at(zovcfg::ValueKey(CFG_CUSTOM_PARTITIONS)).value->data;
    ASSERT_EQ(shipped.size(), 84u);
    const char* const joined[4] = {"01234|56789", "012|3456|789", "01|234|567|89", "01|23|45|67|89"};
    for (int g = 2; g <= 5; ++g)
        EXPECT_STREQ(reinterpret_cast<const char*>(shipped.data()) + zovcmd::kPartitionTextOffsets[g - 2],
                     joined[g - 2])
            << "the shipped groups are joined by |";
    BYTE blanks[84] = {};
    std::memcpy(blanks + 1, "01234 56789", 11);
    std::memcpy(blanks + 22, "012 3456 789", 12);
    std::memcpy(blanks + 43, "01 234 567 89", 13);
    std::memcpy(blanks + 64, "01 23 45 67 89", 14);
    const std::vector<std::vector<std::string>> groups = {{"01234", "56789"},
                                                          {"012", "3456", "789"},
                                                          {"01", "234", "567", "89"},
                                                          {"01", "23", "45", "67", "89"}};
    const struct {
        const char* name;
        std::vector<char> setting;
    } rows[] = {
        {"a fresh install", std::vector<char>(shipped.begin(), shipped.end())},
        {"stored with blanks", std::vector<char>(blanks, blanks + 84)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set once per row, not per tab: OK on one tab must leave the setting as it was for the
        // tabs that follow.
        host.config.data[CFG_CUSTOM_PARTITIONS] = row.setting;
        for (int g = 2; g <= 5; ++g) {
            SCOPED_TRACE(g);
            prompts.clear();
            host.record.clear();
            std::vector<std::string> shown;
            Run(g, [&](CDialog*, DialogDriver& d) {
                // Reads all five edits, including those the tab does not use.
                for (UINT id : CDigitGroupsDlg::kEdits)
                    shown.push_back(d.Text(int(id)).str());
                d.Click(IDOK);
            });
            std::vector<std::string> expected = groups[size_t(g - 2)];
            // Pads with empty texts up to the five edits: for two groups the list becomes 01234,
            // 56789 and three empty ones.
            expected.resize(5);
            EXPECT_EQ(shown, expected) << "A 区 to E 区 of the tab";
            EXPECT_TRUE(prompts.empty()) << "确定 takes the groups shown";
            EXPECT_EQ(host.record, (Record{"cfg.SetValue(4004,0)"})) << "the setting is taken unchanged";
        }
    }
}

TEST_F(PartitionFixture, InvalidEditsBlockATabChange) {
    LRESULT refused = 0;
    Run(2, [&](CDialog* dlg, DialogDriver& d) {
        SetEdits(d, {"01", "2"});
        // The notice a tab control sends before it changes tabs. A nonzero answer forbids the
        // change, which is why the result of SendMessage is kept. The edits 01 and 2 hold three
        // digits, so the dialog has to refuse.
        NMHDR hdr{dlg->GetDlgItem(CDigitGroupsDlg::IDC_TAB)->GetSafeHwnd(), CDigitGroupsDlg::IDC_TAB,
                  TCN_SELCHANGING};
        refused = dlg->SendMessage(WM_NOTIFY, CDigitGroupsDlg::IDC_TAB, reinterpret_cast<LPARAM>(&hdr));
    });
    EXPECT_NE(refused, 0);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(std::string(prompts[0].caption), "输入错误");
}

TEST_F(PartitionFixture, ImportLines) {
    // Never shown: ImportLine and Saved are called on the bare object, with no window behind them.
    CDigitGroupsDlg dlg(nullptr, nullptr, nullptr, nullptr);
    struct Row {
        const char* line;
        bool accepted;
        int groups;
        const char* text;
    } rows[] = {
        {"0 1 2 3 4 5 6 7 8 9", false, 0, nullptr}, {"01234 56789", true, 2, "01234|56789"},
        {"|01234||56789|", true, 2, "01234|56789"}, {"0123456789", false, 0, nullptr},
        {"01234|56788", false, 0, nullptr},         {"0|12|345|6789", true, 4, "0|12|345|6789"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(dlg.ImportLine(row.line), row.accepted);
        if (row.accepted) {
            EXPECT_EQ(dlg.Saved(row.groups).back(), row.text);
        }
    }
    EXPECT_EQ(dlg.Saved(2).size(), 1u) << "the same grouping is kept once";
}

TEST_F(PartitionFixture, ExportThenImportReproducesTheLists) {
    CTempSuiteFolder folder;
    std::string file = folder.Path() + "/groups.txt";
    CString gbkPath = FromOsPath(file);
    // Each count byte is a literal of its own, since a hex escape would otherwise swallow the
    // digits after it. A record is 1 + 11 + 9 or 1 + 12 + 8 bytes, 21 either way. The literal's
    // own terminator is a 64th byte, so just 63 are copied.
    const char records[] = "\x02"
                           "01234|56789\0\0\0\0\0\0\0\0\0"
                           "\x03"
                           "0|123|456789\0\0\0\0\0\0\0\0"
                           "\x02"
                           "13579|02468\0\0\0\0\0\0\0\0\0";
    host.config.data[CFG_PARTITION_LIST].assign(records, records + 63);
    PromptAnswerer answers;
    // One answer for the save prompt of the export and one for the file prompt of the import, both
    // naming the same file.
    answers.Queue(UiAnswer{IDOK, {gbkPath}, 0});
    answers.Queue(UiAnswer{IDOK, {gbkPath}, 0});
    int rowsAfterImport = 0;
    Run(2, [&](CDialog* dlg, DialogDriver& d) {
        d.Click(CDigitGroupsDlg::IDC_EXPORT);
        // Emptying the list between export and import makes sure the rows counted below were read
        // from the file.
        d.Click(CDigitGroupsDlg::IDC_CLEAR);
        dlg->SendMessage(WM_COMMAND, CDigitGroupsDlg::ID_IMPORT_REPLACE, 0);
        // Counted while the dialog is open. The tab for two groups lists two of the three records;
        // the one with three groups belongs to another tab.
        rowsAfterImport = static_cast<CListCtrl*>(dlg->GetDlgItem(CDigitGroupsDlg::IDC_LIST))->GetItemCount();
        d.Click(IDOK);
    });
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "01234|56789\r\n13579|02468\r\n0|123|456789\r\n") << "two groups first";
    ASSERT_GE(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].kind, UiPromptKind::SaveFile);
    EXPECT_EQ(std::string(answers.Shown()[0].filter), "自定义分区设置文件(*.txt)|*.txt||");
    EXPECT_EQ(std::string(answers.Shown()[0].fileName).rfind("福彩3D0-9自定义分区设置（", 0), 0u);
    EXPECT_EQ(rowsAfterImport, 2);
    // The records come back ordered by number of groups, no longer mixed as they were put in. The
    // second text starts at 21 + 1 = 22 and the third at 42 + 1 = 43, each behind its count byte.
    std::vector<char> stored = host.config.data[CFG_PARTITION_LIST];
    ASSERT_EQ(stored.size(), 63u);
    EXPECT_EQ(std::string(stored.data() + 22), "13579|02468");
    EXPECT_EQ(std::string(stored.data() + 43), "0|123|456789");
}

TEST_F(PartitionFixture, PadOffersTheMissingDigits) {
    Run(2, [&](CDialog* dlg, DialogDriver& d) {
        // The edits use 0 to 7 between them, so 8 and 9 are left to offer, whichever edit asks for
        // the pad.
        SetEdits(d, {"0123", "4567"});
        dlg->SendMessage(WM_INPUTHELPER, CDigitGroupsDlg::kEdits[1], 0);
    });
    EXPECT_TRUE(pad.created && pad.shown);
    EXPECT_EQ(pad.keys, "89");
}

} // namespace
} // namespace cmdtest
