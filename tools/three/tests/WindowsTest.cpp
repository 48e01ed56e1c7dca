/*
 * Tests the tool module end to end: object creation by key, the windows made for each function id,
 * and the files they leave behind. A window test builds a Host, then a ToolHost for one function
 * id, works the dialog through DialogDriver or direct calls, and reads back control texts, lists,
 * files or what the Host recorded. Message boxes are answered by a PromptAnswerer, which also
 * keeps the shown texts for checking. The Host must be declared before the ToolHost so that it is
 * destroyed after it. Autosave tests close one ToolHost in an inner block and open a second on the
 * same Host, which then finds the first one's file.
 */
#include "interfaces/IZovGridCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include "tools/three/BigBaseFilterDlg.h"
#include "tools/three/BigBaseStatDlg.h"
#include "tools/three/ConditionExtractDlg.h"
#include "tools/three/NumberGroupStatDlg.h"
#include "tools/three/NumberStatDlg.h"
#include "tools/three/ToolOptions.h"
#include "tools/three/TriTool.h"
#include "tools/three/TriToolApp.h"
#include "tools/three/tests/ToolTestSupport.h"
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

// With C linkage the parameter types are not part of the symbol, so a mismatch with the definition
// would still link; keep these two lines in step with the module by hand.
extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

using namespace tooltest;

namespace {
// A file that cannot be opened yields an empty string, the same as an empty file. The export test
// below uses this to show that a file was not created.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
CString TextOf(CWnd* wnd, UINT id) {
    CString text;
    wnd->GetDlgItemText(int(id), text);
    return text;
}
} // namespace

// A refused key must leave the caller's pointer null, and a successful release must set it back to
// null, so that a stale pointer cannot be released twice.
TEST(TriToolModule, ServesOnlyItsOwnKey) {
    void* object = nullptr;
    ComponentKey other = ComponentKey::Make("TriTool.dll", "ITriSmart");
    EXPECT_EQ(DllCreateInstance(&other, &object), 0);
    EXPECT_EQ(object, nullptr);
    // Both forms of "nothing to release" are tried: no address at all, and an address that holds
    // null. Each must return 0 without touching anything.
    EXPECT_EQ(DllReleaseInstance(nullptr, nullptr, nullptr, nullptr), 0);
    void* null = nullptr;
    EXPECT_EQ(DllReleaseInstance(&null, nullptr, nullptr, nullptr), 0);
    const ComponentKey key = TriToolKey();
    // An ASSERT, because the object is dereferenced right after it.
    ASSERT_EQ(DllCreateInstance(&key, &object), 1);
    ComponentKey got{};
    // A cast from void* adjusts nothing, so the factory has to store exactly an ITriTool pointer
    // in the output.
    static_cast<ITriTool*>(object)->GetKey(&got);
    EXPECT_EQ(got, key);
    EXPECT_EQ(DllReleaseInstance(&object, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(object, nullptr);
}

// The function id given to Initialize decides which dialog is made. An id without a dialog still
// gives a usable object, and a repeated Initialize swaps the window instead of adding one.
TEST(TriToolModule, DispatchMakesTheWindowOfTheFunctionId) {
    Host host;
    {
        ToolHost none(host, 85);
        ASSERT_TRUE(none.Tool());
        EXPECT_EQ(none.Tool()->GetHwnd(), nullptr) << "85 has no window";
        // With no window behind it, Show reports 0 and Refresh must simply return.
        EXPECT_EQ(none.Tool()->Show(SW_SHOW), 0);
        none.Tool()->Refresh();
    }
    ToolHost tool(host, FUNC_TOOL_BASE_STAT);
    // The handle is kept because the object will report a different one after the second
    // Initialize; only the old value can prove that the first window is gone.
    HWND first = tool.Tool()->GetHwnd();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(tool.Window<CBigBaseStatDlg>()->IsWindowVisible());
    // Initialize is called directly on the living object here, without a Show after it, which is
    // why the new dialog is expected to be hidden.
    EXPECT_EQ(tool.Tool()->Initialize(&host, tool.View().GetSafeHwnd(), FUNC_TOOL_CODE_STAT, 0), 1);
    EXPECT_FALSE(::IsWindow(first)) << "a second Initialize destroys the first window";
    ASSERT_NE(tool.Tool()->GetHwnd(), nullptr);
    EXPECT_FALSE(tool.Window<CNumberStatDlg>()->IsWindowVisible()) << "made hidden until Show";
    for (FunctionId id : {FUNC_TOOL_GUIDE, FUNC_TOOL_SET, FUNC_TOOL_BASE_STAT, FUNC_TOOL_GROUP_STAT,
                          FUNC_TOOL_CODE_STAT, FUNC_TOOL_BASE_PRIZE, FUNC_TOOL_EXTRACT})
        EXPECT_NE(FindToolWindow(id), nullptr) << id;
    EXPECT_EQ(FindToolWindow(85), nullptr);
}

// Pins the option file's name and its layout byte for byte, since files already on disk depend on
// both. With code type 2 and play type 3 the name has to end in 230.zov107.
TEST(ToolOptionFile, DefaultsAndTheWrittenBlockAreByteExact) {
    Host host;
    // No ToolHost is made in this test, so the host is attached by hand before the path is asked
    // for; the two types are set first as well because the name depends on them.
    TriToolApp().AttachHost(&host);
    host.data.m_codeType = 2;
    host.data.m_playType = 3;
    EXPECT_EQ(std::string((const char*)ToolOptionFilePath()),
              host.Temp() + "Tool" + std::to_string(LOTTERY_FC3D) + "230.zov107");
    ToolOptionBlock block = DefaultToolOptions();
    // No file exists yet, so the read fails. The block is written out afterwards, and the expected
    // bytes show that the failed read must leave the defaults in place.
    ASSERT_FALSE(ReadToolOptions(ToolOptionFilePath(), &block));
    SetFolderField(block.exportFolder, "D:\\out\\");
    ASSERT_TRUE(WriteToolOptions(ToolOptionFilePath(), block));
    const std::string bytes = ReadAll(std::string((const char*)ToolOptionFilePath()));
    // Starts from 1060 zero bytes and sets only the bytes that should differ, so a stray value
    // anywhere in the block fails the comparison. The folder text takes 7 bytes from offset 260,
    // and the numbers are expected with their low byte first.
    std::string expected(1060, '\0');
    expected.replace(260, 7, "D:\\out\\");
    expected[520] = 1;
    expected[524] = '-';
    expected[525] = '-';
    expected[528] = 1;
    expected[536] = 30;
    EXPECT_EQ(bytes, expected);
    // A short file fills the block as far as it goes.
    ASSERT_TRUE(host.folder.WriteFile("short.zov107", std::string(10, 'x')));
    // The defaults go in before the read because a short file overlays only its own length: ten
    // bytes reach baseFolder[0] to baseFolder[9], and separator1 further on keeps its '-'.
    ToolOptionBlock read = DefaultToolOptions();
    ASSERT_TRUE(ReadToolOptions((host.folder.Join("short.zov107")).c_str(), &read));
    EXPECT_EQ(read.baseFolder[9], 'x');
    EXPECT_EQ(read.separator1, '-');
}

// Follows one list through its whole life: refused input, two additions, statistics, a search, a
// refused column count, then closing and reopening.
TEST(BigBaseStatWindow, AddFindStatisticsAndAutosave) {
    Host host;
    {
        ToolHost tool(host, FUNC_TOOL_BASE_STAT);
        auto* dlg = tool.Window<CBigBaseStatDlg>();
        ASSERT_TRUE(dlg);
        EXPECT_FALSE(dlg->GetDlgItem(CBigBaseStatDlg::IDC_CLOSE)->IsWindowVisible());
        DialogDriver drive(dlg);
        PromptAnswerer prompts;
        // Gives OK to each message box that has no queued answer, so that a prompt does not wait
        // for a user.
        prompts.SetFallback(IDOK);
        // Two digits cannot make a three-digit number, so nothing is added and one prompt appears.
        drive.SetText(CBigBaseStatDlg::IDC_INPUT, "12");
        drive.Click(CBigBaseStatDlg::IDC_ADD);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(std::string((const char*)prompts.Shown()[0].text),
                  "输入错误! 输入文本框内的数字个数不够组成号码!");
        // Adds 123 and 456, then 123 and 789, separated once by a blank and once by a comma. That
        // makes two entries with three different numbers, of which 123 occurs twice; the report
        // below is checked against these figures.
        drive.SetText(CBigBaseStatDlg::IDC_INPUT, "123 456");
        drive.Click(CBigBaseStatDlg::IDC_ADD);
        drive.SetText(CBigBaseStatDlg::IDC_INPUT, "123,789");
        drive.Click(CBigBaseStatDlg::IDC_ADD);
        ASSERT_EQ(dlg->List().Items().size(), 2u);
        // The name is built from a serial number, the issue and the count of numbers: 1, 2026011
        // and 2.
        EXPECT_EQ(std::string((const char*)dlg->List().Items()[0]->name), "大底1-2026011期-2注");
        EXPECT_EQ(TextOf(dlg, CBigBaseStatDlg::IDC_INPUT), "") << "the input box is cleared after adding";
        drive.Click(CBigBaseStatDlg::IDC_STAT);
        const std::string report = (const char*)TextOf(dlg, CBigBaseStatDlg::IDC_REPORT);
        // A find result of 0 means that the report begins with this text, not merely that it
        // contains it.
        EXPECT_EQ(report.find("总共有2个大底进行统计，总注数为3注。"), 0u);
        EXPECT_NE(report.find("出现2次的号码(1注)：\r\n123"), std::string::npos);
        drive.SetText(CBigBaseStatDlg::IDC_NUMBER, "456");
        // 456 was entered only in the first addition, so exactly one entry is listed.
        dlg->List().Find(false);
        EXPECT_EQ(TextOf(dlg, CBigBaseStatDlg::IDC_REPORT),
                  "您要查找的号码：456 \r\n\r\n存在于下列1个大底中：\r\n\r\n[大底1-2026011期-2注]");
        // 60 is above the limit of 50. The prompt must appear and the box must go back to 10
        // instead of keeping the refused value.
        drive.SetText(CBigBaseStatDlg::IDC_COLUMNS, "60");
        drive.Click(CBigBaseStatDlg::IDC_STAT);
        EXPECT_EQ(std::string((const char*)prompts.Shown().back().text), "显示列数的范围在0－50之间");
        EXPECT_EQ(TextOf(dlg, CBigBaseStatDlg::IDC_COLUMNS), "10") << "the previous count stays";
        EXPECT_FALSE(SaveWindowPng(dlg, "tritool_bigbase_stat.png").empty());
    }
    // The list came back in the older form from the automatic save.
    const std::string path = host.Temp() + "TJ" + std::to_string(LOTTERY_FC3D) + "000.prj";
    // The first ToolHost has been destroyed by now, and its closing is what writes this file.
    const std::string bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 4u);
    // The entry count 2, low byte first. The explicit length 4 is needed because a plain literal
    // would end at its first zero byte.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\0\0\0", 4));
    ToolHost again(host, FUNC_TOOL_BASE_STAT);
    EXPECT_EQ(again.Window<CBigBaseStatDlg>()->List().Items().size(), 2u);
}

// The dialog has to refuse an OK without a proper condition and stay open. On a good OK it
// completes an empty bound from the other one and puts reversed bounds in order.
TEST(BigBaseFilterDialog, ChecksItsInputAndOrdersTheBounds) {
    Host host;
    TriToolApp().AttachHost(&host);
    CBigBaseFilterDlg dlg(nullptr);
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    std::vector<CString> shown;
    // The handler is registered before DoModal, which does not return until the dialog has closed;
    // the steps inside run while it is open.
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver drive(d);
        // This first OK comes before any condition is set up. That the following lines can still
        // work the controls shows that the dialog was not closed by it.
        drive.Click(IDOK);
        EXPECT_EQ(prompts.Shown().size(), 1u);
        drive.Click(CBigBaseFilterDlg::IDC_BY_COUNT);
        // An empty lower bound takes the value of the upper one, so the range becomes 500 to 500.
        drive.SetText(CBigBaseFilterDlg::IDC_COUNT_FROM, "");
        drive.SetText(CBigBaseFilterDlg::IDC_COUNT_TO, "500");
        drive.Click(CBigBaseFilterDlg::IDC_BY_ISSUE);
        // Entered the wrong way round on purpose; the result must read 2026008 to 2026010.
        drive.SetText(CBigBaseFilterDlg::IDC_ISSUE_FROM, "2026010");
        drive.SetText(CBigBaseFilterDlg::IDC_ISSUE_TO, "2026008");
        SaveWindowPng(d, "tritool_filter_5019.png");
        drive.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_FALSE(prompts.Shown().empty());
    EXPECT_EQ(std::string((const char*)prompts.Shown()[0].text), "筛选条件设置不正确");
    // The members are read after the dialog window is gone, which works because the C++ object
    // outlives its window.
    EXPECT_EQ(dlg.m_filter.byCount, 1);
    EXPECT_EQ(dlg.m_filter.countFrom, 500);
    EXPECT_EQ(dlg.m_filter.countTo, 500);
    EXPECT_EQ(dlg.m_filter.issueFrom, 2026008);
    EXPECT_EQ(dlg.m_filter.issueTo, 2026010);
}

// Covers the path from imported draws to digits per position, and from those digits back to
// composed numbers.
TEST(NumberStatWindow, CountsComposesAndImportsDraws) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_CODE_STAT);
    auto* dlg = tool.Window<CNumberStatDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    EXPECT_FALSE(dlg->GetDlgItem(CNumberStatDlg::IDC_COUNT)->IsWindowEnabled()) << "an empty input";
    // The draws come from the Host's data and replace the empty input, which is also what makes
    // the count button usable.
    drive.Click(CNumberStatDlg::IDC_IMPORT);
    EXPECT_EQ(TextOf(dlg, CNumberStatDlg::IDC_INPUT), "123 456 789 ");
    drive.Click(CNumberStatDlg::IDC_COUNT);
    // From 123, 456 and 789 the first position collects 1, 4 and 7, hence three rows with "1" on
    // top.
    EXPECT_EQ(dlg->PositionList(0).GetItemCount(), 3);
    EXPECT_EQ(dlg->PositionList(0).GetItemText(0, 1), "1");
    const std::string report = (const char*)TextOf(dlg, CNumberStatDlg::IDC_REPORT);
    // Only the last line lacks the blank after its final digit; the whole text is compared, so
    // separators count too.
    EXPECT_EQ(report, "第1位数字：\r\n\t1 4 7 \r\n第2位数字：\r\n\t2 5 8 \r\n第3位数字：\r\n\t3 6 9");
    ASSERT_TRUE(dlg->GetDlgItem(CNumberStatDlg::IDC_COMPOSE)->IsWindowEnabled());
    drive.Click(CNumberStatDlg::IDC_COMPOSE);
    const std::string tickets = (const char*)TextOf(dlg, CNumberStatDlg::IDC_REPORT);
    // Composing takes one digit from each position with the last one running fastest: 1 and 2 stay
    // while 3, 6 and 9 go by.
    EXPECT_EQ(tickets.substr(0, 12), "123 126 129 ");
    drive.SetText(CNumberStatDlg::IDC_INPUT, "12");
    drive.Click(CNumberStatDlg::IDC_COUNT);
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text),
              "输入错误! 文本控制框内的数字不能组成号码");
    // Looked up while the window is still open, so the settings must have been stored during use
    // and not only on closing.
    EXPECT_EQ(host.config.values[4504].size(), 28u) << "the settings record is stored whole";
    EXPECT_FALSE(SaveWindowPng(dlg, "tritool_number_stat.png").empty());
}

// The three entered digits form a single three-digit string, 112, and the lists split it up by
// length.
TEST(NumberGroupStatWindow, CountsBoxLayoutAndReports) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_GROUP_STAT);
    auto* dlg = tool.Window<CNumberGroupStatDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    drive.SetText(CNumberGroupStatDlg::IDC_INPUT, "1 1 2");
    drive.Click(CNumberGroupStatDlg::IDC_COUNT);
    // Two rows, because the digit 1 was entered twice but is listed once. List 2 holds the
    // three-digit strings, so its first row is 112.
    EXPECT_EQ(dlg->CodeList(0).GetItemCount(), 2);
    EXPECT_EQ(dlg->CodeList(2).GetItemText(0, 1), "112");
    const std::string report = (const char*)TextOf(dlg, CNumberGroupStatDlg::IDC_REPORT);
    EXPECT_EQ(report.find("\r\n共有1个3码串，统计结果如下：\r\n"), 0u);
    EXPECT_TRUE(dlg->GetDlgItem(CNumberGroupStatDlg::IDC_ORDERED)->IsWindowEnabled());
    // The control after IDC_GROUP3 chooses a size beyond 3, for which the ordered count is not
    // offered; its button must turn grey at once.
    drive.Click(CNumberGroupStatDlg::IDC_GROUP3 + 1);
    EXPECT_FALSE(dlg->GetDlgItem(CNumberGroupStatDlg::IDC_ORDERED)->IsWindowEnabled())
        << "单选 only for 2 or 3";
    EXPECT_EQ(host.config.values[4503].size(), 28u);
    EXPECT_FALSE(SaveWindowPng(dlg, "tritool_number_group_stat.png").empty());
}

// One entry goes through the whole chain: typed text, list entry, extraction, grid row and
// temporary text. It also checks that hiding the left pane hands its room to the grid.
TEST(ConditionExtractionWindow, ExtractsIntoTheGridAndCopiesToTheTemporaryArea) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_EXTRACT);
    auto* dlg = tool.Window<CConditionExtractDlg>();
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(dlg->Grid());
    EXPECT_EQ(host.order.function, 80);
    ASSERT_EQ(dlg->Conditions().size(), 3u);
    // Two leading columns plus one for each of the three conditions, so condition k sits in column
    // k + 2.
    EXPECT_EQ(dlg->Grid()->GetColumnCount(), 5);
    EXPECT_EQ(std::string(dlg->Grid()->GetColumnName(2)), "定位") << "胆码 is taken out of the caption";
    DialogDriver drive(dlg);
    // Sorted, both 321 and 213 become 123, so the entry holds a single number and its name says
    // 1注.
    drive.SetText(CConditionExtractDlg::IDC_INPUT, "321 213");
    // The two options are clicked before the add button because they are taken into the entry when
    // it is made.
    drive.Click(CConditionExtractDlg::IDC_BOX);
    drive.Click(CConditionExtractDlg::IDC_FIX);
    drive.Click(CConditionExtractDlg::IDC_ADD);
    ASSERT_EQ(dlg->BigBases().size(), 1u);
    EXPECT_EQ(std::string(dlg->BigBases()[0].name), "大底1-2026010期-1注");
    EXPECT_EQ(dlg->BigBases()[0].flags[123], 1);
    EXPECT_EQ(dlg->BigBases()[0].flags[321], 0) << "组选 keeps the ascending form";
    drive.Click(CConditionExtractDlg::IDC_EXTRACT);
    IZovGridCtrl* grid = dlg->Grid();
    ASSERT_EQ(grid->GetRowCount(), 1);
    BYTE type = 0;
    EXPECT_EQ(std::string(grid->GetCellText(0, 2, &type)), "百:1; 十:2; 个:3; ");
    EXPECT_EQ(std::string(grid->GetCellText(0, 4, &type)), "123");
    // The progress range is entries times conditions, here 1 x 3.
    EXPECT_EQ(host.progress.range, 3);
    drive.Click(CConditionExtractDlg::IDC_TO_TEMP);
    const std::string temp = (const char*)TextOf(dlg, CConditionExtractDlg::IDC_TEMP);
    EXPECT_EQ(temp.find("大底1-2026010期-1注（定）\r\n定位 -> 百:1; 十:2; 个:3; "), 0u);
    EXPECT_TRUE(dlg->GetDlgItem(CConditionExtractDlg::IDC_TEMP)->IsWindowVisible())
        << "the temporary tab is shown";
    // Copying has switched to the temporary tab, so the first tab is brought back before the
    // picture is taken.
    dlg->ShowTab(0);
    EXPECT_FALSE(SaveWindowPng(dlg, "tritool_condition_extract.png").empty());
    dlg->OnToggleLeft();
    EXPECT_FALSE(dlg->GetDlgItem(CConditionExtractDlg::IDC_LIST)->IsWindowVisible());
    CRect r;
    ::GetWindowRect(grid->GetHwnd(), &r);
    // GetWindowRect gives screen coordinates; only after the conversion can the left edge be
    // compared with a position inside the dialog.
    dlg->ScreenToClient(&r);
    EXPECT_EQ(r.left, 15);
    dlg->OnToggleLeft();
}

// Results are replaced as a whole or not at all: a run broken off half way must leave both the
// result list and the grid as they were.
TEST(ConditionExtractionWindow, CancelledRunKeepsTheLastResults) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_EXTRACT);
    auto* dlg = tool.Window<CConditionExtractDlg>();
    ASSERT_TRUE(dlg && dlg->Grid());
    ExtractBigBase b;
    b.flags[123] = 1;
    b.ticked = 1;
    b.fix = 1;
    std::strcpy(b.name, "A");
    dlg->BigBases().push_back(b);
    // The argument lists the indexes of the entries to run. One entry with three conditions gives
    // three results.
    dlg->RunExtraction({0});
    ASSERT_EQ(dlg->Results().size(), 3u);
    // Copied as a string, because a reference into the results could dangle if the second run
    // rebuilt them.
    const std::string before = dlg->Results()[0].text;
    // The step counter still holds the first run's steps; it is set back so that the cancel comes
    // early in the second run.
    host.progress.steps = 0;
    host.progress.cancelAfter = 1;
    // With a second entry a completed run would give 2 x 3 = 6 results, so finding 3 shows that
    // nothing was taken over.
    dlg->BigBases().push_back(b);
    dlg->RunExtraction({0, 1});
    EXPECT_EQ(dlg->Results().size(), 3u) << "the cancelled run did not replace the results";
    EXPECT_EQ(dlg->Results()[0].text, before);
    EXPECT_EQ(dlg->Grid()->GetRowCount(), 1);
}

// Entries are told apart by position, not by name. Saving and loading must therefore keep both,
// even when their contents are equal.
TEST(ConditionExtractionWindow, AutosaveKeepsBigBasesOfEqualNames) {
    Host host;
    {
        ToolHost tool(host, FUNC_TOOL_EXTRACT);
        auto* dlg = tool.Window<CConditionExtractDlg>();
        ASSERT_TRUE(dlg);
        ExtractBigBase b;
        b.flags[5] = 1;
        std::strcpy(b.name, "same");
        dlg->BigBases().push_back(b);
        dlg->BigBases().push_back(b);
    }
    ToolHost again(host, FUNC_TOOL_EXTRACT);
    EXPECT_EQ(again.Window<CConditionExtractDlg>()->BigBases().size(), 2u);
}

#include "apps/picking/FunctionWndHost.h"

// Checks that the picking application and this module agree: the key looked up for each id must be
// this module's own, and the module must then make a window for that id.
TEST(TriToolModule, PickingTreeItemsOpenTheToolWindows) {
    Host host;
    for (FunctionId id :
         {FUNC_TOOL_BASE_STAT, FUNC_TOOL_GROUP_STAT, FUNC_TOOL_CODE_STAT, FUNC_TOOL_EXTRACT}) {
        SCOPED_TRACE(id);
        ComponentKey key{};
        ASSERT_TRUE(FunctionKey(id, &key));
        EXPECT_EQ(key, TriToolKey()) << "the picking application creates this module's object";
        ToolHost tool(host, id);
        ASSERT_TRUE(tool.Tool());
        EXPECT_NE(tool.Tool()->GetHwnd(), nullptr);
    }
}

#include "interfaces/HostServices.h"
#include "interfaces/IConPickWnd.h"
#include "platform/Collections.h"
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Stands in for the condition window and records what is handed to it. Only AddPickedCondition
// does real work; the other methods give fixed answers so that the interface is complete.
class Picker : public IConPickWnd {
public:
    int QueryInterface(void** out) override {
        *out = this;
        // No reference is counted: the test owns the object on its stack and must keep it alive as
        // long as the tool may call it.
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ConPickWndKey(); }
    int Initialize(IZovMain*, HWND) override { return 1; }
    void Show(int) override {}
    void DestroyWindows() override {}
    HWND GetHwnd() override { return nullptr; }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int AddPickedCondition(int code, int keep, const CUIntArray* values, const char* text, int,
                           int) override {
        // A null value array is recorded as -1 to tell it from an empty array, which gives 0. Null
        // text becomes an empty string, since std::string cannot be built from a null pointer.
        rows.push_back({code, keep, values ? int(values->GetSize()) : -1, text ? text : ""});
        return 1;
    }
    int TransferToFilter(IZovFilter*) override { return 0; }
    void SelectWindow() override {}
    struct Row {
        int code, keep, values;
        std::string text;
    };
    std::vector<Row> rows;
};
} // namespace

// Of the three selected cells only the 定位 one can be expressed as a pattern, so exactly one call
// may reach the picker.
TEST(ConditionExtractionWindow, ToConditionHandsPatternsButNotNumberGroups) {
    Host host;
    Picker picker;
    // The picker is registered before the tool window opens, and is declared before it so that it
    // is destroyed later.
    host.Serve(HOST_SVC_CONPICKWND, &picker);
    ToolHost tool(host, FUNC_TOOL_EXTRACT);
    auto* dlg = tool.Window<CConditionExtractDlg>();
    ASSERT_TRUE(dlg && dlg->Grid());
    ExtractBigBase b;
    b.flags[123] = 1;
    b.fix = 1;
    std::strcpy(b.name, "A");
    dlg->BigBases().push_back(b);
    dlg->RunExtraction({0});
    for (int k = 2; k < 5; ++k)
        dlg->Grid()->SelectCell(0, k);
    dlg->OnToCondition();
    ASSERT_EQ(picker.rows.size(), 1u) << "the empty 任意 cell and the 号码组 cell are not handed on";
    EXPECT_EQ(picker.rows[0].code, 0x10010101);
    EXPECT_EQ(picker.rows[0].keep, 1);
    // -1 means that the array pointer was null: the condition travels in the text alone.
    EXPECT_EQ(picker.rows[0].values, -1);
    // Each fixed digit becomes a pattern of its own with stars for the free places, so 百:1, 十:2
    // and 个:3 give three patterns.
    EXPECT_EQ(picker.rows[0].text, "1** *2* **3 ");
}

// Loads the same folder four times to check the walk itself and then each of the three answers to
// the replace question.
TEST(ConditionExtractionWindow, FolderWalkSkipsLinkedFoldersAndAsksBeforeReplacing) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_EXTRACT);
    auto* dlg = tool.Window<CConditionExtractDlg>();
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(host.folder.WriteFile("src/a.txt", "123"));
    ASSERT_TRUE(host.folder.WriteFile("src/sub/b.txt", "456 789"));
    ASSERT_TRUE(host.folder.WriteFile("src/sub/none.txt", "12"));
    // The link points back to its own ancestor; following it would load the same files again and
    // again.
    ASSERT_EQ(symlink(host.folder.Join("src").c_str(), host.folder.Join("src/sub/loop").c_str()), 0);
    const CString folder = (host.folder.Join("src") + "/").c_str();
    // The list is still empty, so no question is expected, and no answer has been prepared for
    // one.
    dlg->LoadFolder(folder, true);
    ASSERT_EQ(dlg->BigBases().size(), 2u) << "the file without a number is skipped, the link not followed";
    PromptAnswerer prompts;
    // Cancel must stop before anything is loaded: the count stays at 2.
    prompts.Queue(IDCANCEL);
    dlg->LoadFolder(folder, true);
    EXPECT_EQ(dlg->BigBases().size(), 2u);
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(std::string((const char*)prompts.Shown()[0].text), "是否覆盖当前数据列表？");
    EXPECT_EQ(prompts.Shown()[0].Buttons(), MB_YESNOCANCEL);
    // The two files found are added to the two entries already present, giving 4.
    prompts.Queue(IDNO);
    dlg->LoadFolder(folder, true);
    EXPECT_EQ(dlg->BigBases().size(), 4u) << "No appends, equal names allowed";
    prompts.Queue(IDYES);
    dlg->LoadFolder(folder, false);
    EXPECT_EQ(dlg->BigBases().size(), 1u) << "Yes replaces; without subfolders only a.txt";
}

// The entry's name carries folder parts, and only the last part may be used for the file name. The
// chosen folder is remembered for the next export.
TEST(BigBaseStatWindow, ExportWritesPlainNamesIntoTheChosenFolder) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_BASE_STAT);
    auto* dlg = tool.Window<CBigBaseStatDlg>();
    ASSERT_TRUE(dlg);
    auto item = std::make_unique<BigBaseItem>();
    item->name = "..\\..\\evil";
    for (int n = 0; n < 10; ++n)
        item->flags[size_t(n)] = 1;
    // Set by hand to match the ten flags, because the item is built directly and not from typed
    // text.
    item->numberCount = 10;
    dlg->List().Append(std::move(item));
    ASSERT_TRUE(host.folder.WriteFile("out/keep.txt", "x"));
    // The answer the Host will give to the folder dialog; it must be set before the export asks
    // for it.
    host.pub.folderAnswer = host.folder.Join("out") + "/";
    dlg->List().ExportTexts();
    ASSERT_EQ(host.pub.browsed.size(), 1u);
    EXPECT_EQ(host.pub.browsed[0], "请选择大底保存的目录");
    // Numbers are padded to three digits and each is followed by a blank, the last one included,
    // before the line ends.
    EXPECT_EQ(ReadAll(host.folder.Join("out/evil.txt")), "000 001 002 003 004 005 006 007 008 009 \r\n");
    EXPECT_TRUE(ReadAll(host.folder.Join("evil.txt")).empty()) << "nothing is written outside the folder";
    // The folder is remembered in the tool option file at offset 260.
    const std::string options = ReadAll(std::string((const char*)ToolOptionFilePath()));
    ASSERT_EQ(options.size(), 1060u);
    EXPECT_EQ(options.substr(260, host.pub.folderAnswer.size()), host.pub.folderAnswer);
    // An existing file is replaced only when the user agrees.
    PromptAnswerer prompts;
    // Queued before the second export, which meets the file name again and has to ask. After No
    // the old content must still be there.
    prompts.Queue(IDNO);
    ASSERT_TRUE(host.folder.WriteFile("out/evil.txt", "old"));
    dlg->List().ExportTexts();
    EXPECT_EQ(ReadAll(host.folder.Join("out/evil.txt")), "old");
    EXPECT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(host.pub.initials.back(), host.pub.folderAnswer)
        << "the dialog starts at the last export folder";
}

TEST(BigBaseStatWindow, CtrlASelectsTheWholeInput) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_BASE_STAT);
    auto* dlg = tool.Window<CBigBaseStatDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    drive.SetText(CBigBaseStatDlg::IDC_INPUT, "123 456\r\n789");
    dlg->List().Input().SetFocus();
    // The selection is emptied first, so a full selection afterwards can come only from the key
    // press.
    dlg->List().Input().SetSel(0, 0);
    drive.PressKey('A', CBigBaseStatDlg::IDC_INPUT, false, true);
    int start = -1, end = -1;
    dlg->List().Input().GetSel(start, end);
    EXPECT_EQ(start, 0);
    // The line break counts as two characters: 7 + 2 + 3 makes 12.
    EXPECT_EQ(end, dlg->List().Input().GetWindowTextLength());
}

// With the option off, the first line gives neither a name nor a number. With it on, the line
// replaces the prefix and serial number in the entry's name.
TEST(BigBaseStatWindow, FirstLineNamesAndDeletingRenumbers) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_BASE_STAT);
    auto* dlg = tool.Window<CBigBaseStatDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    drive.SetText(CBigBaseStatDlg::IDC_INPUT, "甲组\r\n123 456");
    drive.Click(CBigBaseStatDlg::IDC_ADD);
    ASSERT_EQ(dlg->List().Items().size(), 1u);
    EXPECT_EQ(std::string((const char*)dlg->List().Items()[0]->name), "大底1-2026011期-2注")
        << "without 首行为大底名 the first line is only text";
    drive.Click(CBigBaseStatDlg::IDC_FIRST_LINE_NAME);
    EXPECT_EQ(dlg->Settings().firstLineIsName, 1);
    drive.SetText(CBigBaseStatDlg::IDC_INPUT, "甲组\r\n123 456");
    drive.Click(CBigBaseStatDlg::IDC_ADD);
    EXPECT_EQ(std::string((const char*)dlg->List().Items()[1]->name), "甲组-2026011期-2注");
    // Three more entries bring the list to five, enough to delete two rows that are not
    // neighbours.
    for (int i = 0; i < 3; ++i) {
        drive.SetText(CBigBaseStatDlg::IDC_INPUT, "x\r\n789");
        drive.Click(CBigBaseStatDlg::IDC_ADD);
    }
    CBaseListCtrl& list = dlg->List().List();
    ASSERT_EQ(list.GetItemCount(), 5);
    // Rows 1 and 3 go together. Removing row 1 shifts the later rows up, so the deletion must
    // allow for that; the remaining three have to be numbered 1 to 3 without gaps.
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_EQ(list.GetSelectedCount(), 2u);
    drive.Click(CBigBaseStatDlg::IDC_DELETE);
    ASSERT_EQ(list.GetItemCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(std::atoi(list.GetItemText(r, 1)), r + 1);
    EXPECT_EQ(dlg->List().Items().size(), 3u);
    EXPECT_EQ(host.config.values[4502].size(), 16u);
}

// Stored counts are shown as they are in the file, even where they disagree with the flags. Names
// at the limit of their field must never end in half a character.
TEST(BigBaseStatWindow, ListShowsTheStoredCountsAndCutsNamesBetweenCharacters) {
    Host host;
    // The automatic save in the older form: a stored count of 7 for three entries set.
    std::string older;
    // Appends the four bytes of the value as they lie in memory.
    auto put = [&older](int32_t v) { older.append(reinterpret_cast<const char*>(&v), 4); };
    put(1);
    put(1);
    older += char(1);
    older += "x";
    // The stored count 7 contradicts the three flags set below on purpose; otherwise the test
    // could not tell a stored count from a recounted one.
    put(7);
    put(1000);
    for (int n = 0; n < 1000; ++n)
        put(n == 1 || n == 2 || n == 3 ? 1 : 0);
    // The stream is a temporary and is closed at the end of this statement, so the file is
    // complete before the window opens and reads it.
    std::ofstream(host.Temp() + "TJ" + std::to_string(LOTTERY_FC3D) + "000.prj", std::ios::binary) << older;
    // A current-form file of another writer: count field 9 for two flags, the name field filled
    // to its last byte with a double-byte character across bytes 258 and 259.
    const std::string a258(258, 'a');
    CProjectFile file;
    ProjectRecord record;
    std::memset(&record, 0, sizeof record);
    // Fills all 260 bytes and leaves no terminating zero, so a reader that trusts the field to be
    // terminated would run on into the next one.
    std::memcpy(record.name, (a258 + "中").data(), 260);
    record.numberCount = 9;
    record.flags[5] = record.flags[6] = 1;
    file.records.push_back(record);
    const std::string prj = host.Temp() + "foreign.prj";
    ASSERT_TRUE(SaveBigBaseFile(prj.c_str(), &file));

    ToolHost tool(host, FUNC_TOOL_BASE_STAT);
    auto* dlg = tool.Window<CBigBaseStatDlg>();
    ASSERT_TRUE(dlg);
    CBaseListCtrl& list = dlg->List().List();
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(std::string((const char*)list.GetItemText(0, 4)), "7") << "注数 shows the stored count";
    PromptAnswerer answers;
    // The answer for the file dialog that the command opens; it has to be queued first because
    // SendMessage returns only after the command is done.
    answers.Queue(UiAnswer{IDOK, {CString(prj.c_str())}, 0});
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CMD_ADD_PRJ, 0), 0);
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(std::string((const char*)list.GetItemText(1, 4)), "9");
    EXPECT_EQ(std::string((const char*)dlg->List().Items()[1]->name), a258)
        << "a character cut by the field's end is dropped whole";

    // Names written into a 260-byte field keep whole characters.
    const struct {
        const char* name;
        std::string text, kept;
    } cuts[] = {{"short", "中文", "中文"},
                {"259 bytes", std::string(259, 'b'), std::string(259, 'b')},
                {"character over the end", a258 + "中文", a258},
                {"character at the end", std::string(257, 'c') + "中文", std::string(257, 'c') + "中"}};
    // 260 bytes leave room for 259 and the zero. After 258 letters a two-byte character would need
    // 260 and is dropped; after 257 it ends exactly at 259 and stays.
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.name);
        char field[260];
        CopyNameField(field, sizeof field, c.text.c_str());
        EXPECT_EQ(std::string(field), c.kept);
        BigBaseItem item;
        item.name = c.text.c_str();
        const std::string path = host.Temp() + "cut.prj";
        ASSERT_TRUE(SaveCurrentForm(path.c_str(), {&item}));
        const std::string bytes = ReadAll(path);
        // A 16-byte header and one record of 1525 bytes. The name starts 261 bytes into the
        // record, and building the string from a pointer stops at the field's zero.
        ASSERT_EQ(bytes.size(), 16u + 1525u);
        EXPECT_EQ(std::string(bytes.c_str() + 16 + 261), c.kept);
    }
}
