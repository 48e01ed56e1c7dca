/*
 * These tests drive the prize check page, the tracking page and the name format dialog as a user
 * would: text set into controls, button clicks, list and grid notifications, and popup menus
 * answered by a hook. A test first fills a Host with draws and settings, then builds the tool
 * window on it, because the pages are set up from what the host holds at that moment. Results flow
 * from the input box into the big base list, through a check into the result grid, and from there
 * to the staging text or the tracking library. The grids add three summary rows below the results
 * once there are any, so row counts here are results plus three. Row data links a displayed row to
 * its record, which lets the sorting tests follow records that have moved.
 */
#include "interfaces/ConfigIds.h"
#include "interfaces/IArrange.h"
#include "interfaces/IZovGridCtrl.h"
#include "platform/Gbk.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "platform/Path.h"
#include "platform/TextFit.h"
#include "testing/DialogDriver.h"
#include "testing/LayoutCheck.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/Skin.h"
#include "tools/three/BigBaseCheckPage.h"
#include "tools/three/BigBaseNameFormatDlg.h"
#include "tools/three/BigBaseTrackPage.h"
#include "tools/three/TriToolApp.h"
#include "tools/three/tests/ToolTestSupport.h"
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using namespace tooltest;

namespace {
// Binary mode keeps the bytes as they lie on disk, so the size checks on saved files are exact. A
// file that cannot be opened reads as an empty string, which those size checks then catch.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// A cell without text compares as an empty string, so callers never build a std::string from null.
// The type the grid reports is dropped.
std::string Cell(IZovGridCtrl* grid, int row, int col) {
    BYTE type = 0;
    const char* text = grid->GetCellText(row, col, &type);
    return text ? text : "";
}
// The column of a grid whose data is id.
int ColumnOf(IZovGridCtrl* grid, int id) {
    for (int c = 0; c < grid->GetColumnCount(); ++c)
        if (grid->GetColumnData(c) == id)
            return c;
    // Callers compare the result with 0 before using it where it matters: -1 means the header
    // setting did not show this id, and column 0 holds the row numbers.
    return -1;
}
// A notification as the list or grid sends it, for the row and column given.
void Notify(CWnd* page, UINT id, UINT code, int row = -1, int col = -1) {
    // The structure starts zeroed, and row and column stay -1 unless given, as for a click that
    // hits no item. SendMessage returns after the page has handled the notification, so a caller
    // can check the effect on the next line.
    NMLISTVIEW nm{};
    nm.hdr.hwndFrom = page->GetDlgItem(int(id)) ? page->GetDlgItem(int(id))->GetSafeHwnd() : nullptr;
    nm.hdr.idFrom = id;
    nm.hdr.code = code;
    nm.iItem = row;
    nm.iSubItem = col;
    page->SendMessage(WM_NOTIFY, id, LPARAM(&nm));
}
// The captions of the next popup (a submenu as "caption[its command ids]"; with ids each item as
// "caption=id", "!" after a greyed one), answering it with choose; the chosen command has
// arrived when this returns. "no menu" when none opened.
std::string OpenMenu(DialogDriver& drive, const std::function<void()>& open, UINT choose = 0,
                     bool ids = false) {
    // This text survives only if the hook below never runs, which is how a test tells that no
    // popup opened from a popup that is empty.
    std::string shown = "no menu";
    // The hook stands in for the popup's own tracking loop, which would otherwise wait for the
    // mouse. It captures by reference, so it may run only while this function is active.
    SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) -> UINT {
        auto* base = dynamic_cast<CBaseMenu*>(menu);
        // Clearing here means that if open brought up several popups, the last one would be
        // described.
        shown.clear();
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            const UINT flags = menu->Items()[size_t(i)].flags;
            const bool separator = (flags & MF_SEPARATOR) != 0;
            // Captions come from CBaseMenu's own labels; a popup of another class would give empty
            // captions but still its separators and ids.
            shown += separator ? std::string("-") : std::string(base ? base->GetItemLabel(i).GetString() : "");
            // With ids, a greyed item 4001 captioned X becomes "X=4001!;". An item that opens a
            // submenu has no command id of its own, so it is left to the bracketed list below.
            if (ids && !separator && !menu->GetSubMenu(i))
                shown += "=" + std::to_string(menu->GetMenuItemID(i)) + ((flags & MF_GRAYED) ? "!" : "");
            if (CMenu* sub = menu->GetSubMenu(i)) {
                shown += "[";
                for (int k = 0; k < sub->GetMenuItemCount(); ++k)
                    shown += std::to_string(sub->GetMenuItemID(k)) + (k + 1 < sub->GetMenuItemCount() ? "," : "");
                shown += "]";
            }
            shown += ";";
        }
        // The returned id plays the user's choice; the default 0 is the answer of a popup closed
        // without choosing.
        return choose;
    });
    open();
    // The hook has to go before this function returns, since it refers to the local variables
    // shown and choose. A later popup would otherwise write into dead storage.
    SetMenuTrackHook({});
    // Handling the queued messages here lets a command that was posted by the popup reach the page
    // before the caller looks at the results.
    drive.Pump();
    return shown;
}
// Null when the control is missing or is of another class, so tests assert the pointer before they
// use it.
CBaseButton* Button(CWnd* page, UINT id) {
    return dynamic_cast<CBaseButton*>(page->GetDlgItem(int(id)));
}
// The prize check container on a host with one draw (123), made after prepare ran on the host.
struct Pages {
    // The draws are set before prepare runs, so prepare may replace them as well as add settings.
    // If the window is not of the expected class, both page pointers stay null and the test's
    // first assertion reports it.
    explicit Pages(const std::function<void(Host&)>& prepare = {}) {
        host.data.SetDraws({{1, 2, 3}});
        if (prepare)
            prepare(host);
        tool = std::make_unique<ToolHost>(host, FUNC_TOOL_BASE_PRIZE);
        if (auto* dlg = tool->Window<CBigBaseCheckDlg>()) {
            check = dlg->CheckPage();
            track = static_cast<CBigBaseTrackPage*>(dlg->TrackPage());
        }
    }
    // The host is declared before the tool and is therefore destroyed after it, so closing the
    // window can still use the host, for example to save its files.
    Host host;
    std::unique_ptr<ToolHost> tool;
    CBigBaseCheckPage* check = nullptr;
    CBigBaseTrackPage* track = nullptr;
};
// Big bases typed into the prize check page's input, one each.
void AddBigBases(DialogDriver& drive, std::initializer_list<const char*> texts) {
    // One text becomes one big base however many tickets it holds: "456 789" adds a single entry
    // with two tickets. The entries keep the order of the texts.
    for (const char* numbers : texts) {
        drive.SetText(CBigBaseCheckPage::IDC_INPUT, numbers);
        drive.Click(CBigBaseCheckPage::IDC_ADD);
    }
}
// A header setting of display item records: the shown column ids with their captions.
std::string HeaderSetting(std::initializer_list<std::pair<uint32_t, const char*>> shown) {
    // The records are laid end to end without a count or header, so two columns give exactly twice
    // the record size, and an empty list gives an empty setting.
    std::string bytes;
    for (const auto& [id, caption] : shown) {
        DisplayItemRecord r{};
        r.id = id;
        // Copying at most one byte less than the field leaves the last byte of the zeroed record
        // alone, so even an overlong caption ends with a zero.
        std::strncpy(r.caption, caption, sizeof r.caption - 1);
        r.state = DISPLAY_ITEM_SHOWN;
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}
BigBaseCheckRecord Record(const char* name, int issue, int tickets) {
    BigBaseCheckRecord r;
    // Everything not set below, the hit counts, closure and coverage among them, reads as zero.
    // The name is copied without a length check, so it has to fit the record's field.
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.name, name);
    r.issue = issue;
    r.drawValue = 123;
    r.tickets = tickets;
    return r;
}
// The first word of every line of a text, rule lines left out.
std::vector<std::string> FirstWords(const char* text) {
    // A blank line adds an empty word, so words that follow each other in the result come from
    // lines that follow each other in the text, apart from the rules left out.
    std::vector<std::string> words;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        // rfind with position 0 can match only at the start, which makes it a prefix test; a word
        // with "--" further in is kept.
        if (word.rfind("--", 0) != 0)
            words.push_back(word);
    }
    return words;
}
// The sort a caption click makes, and the notification the grid sends after it.
void SortByCaption(CWnd* page, UINT gridId, IZovGridCtrl* grid, int col, bool ascending) {
    // The order matters: the grid moves its rows first, and the page then renumbers what it finds
    // on being notified. Row -1 in the notification stands for the caption rather than a row.
    grid->SortByColumn(col, ascending);
    Notify(page, gridId, LVN_COLUMNCLICK, -1, col);
}
// The layout faults of a page but the one its coordinates make on purpose: the 10-pixel "<" ends
// one pixel inside the grid beside it.
std::string FaultsBesideToggle(CWnd* page) {
    // A line is dropped only if it names 5180 first and its overlap with 9000 as well, so other
    // faults of the toggle still show. With the panel open the toggle spans 311 to 321 and the
    // grid starts at 320; with it hidden, 6 to 16 against 15. The space after the number keeps a
    // longer id from matching.
    std::istringstream lines(LayoutFaults(page));
    std::string rest;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("control 5180 ", 0) != 0 || line.find(" overlaps control 9000") == std::string::npos)
            rest += line + "\n";
    return rest;
}
} // namespace

// Walks one container through the whole path: input, check, summary, staging and tracking. Later
// steps rely on the names and results that earlier ones leave behind, so the order of the blocks
// matters.
TEST(PrizeCheckWindow, ChecksSummarisesStagesAndSendsToTracking) {
    Host host;
    host.data.SetDraws({{1, 2, 3}, {4, 5, 6}, {1, 1, 2}});
    // The three draws get the issues 2026008 to 2026010, so the last one, 112, belongs to 2026010.
    // The check by name further down needs these known numbers.
    for (size_t i = 0; i < host.data.m_records.size(); ++i)
        host.data.m_records[i].m_issue = 2026008 + int(i);
    ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
    auto* dlg = tool.Window<CBigBaseCheckDlg>();
    ASSERT_TRUE(dlg);
    CBigBaseCheckPage* page = dlg->CheckPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Options()->straight, 1);
    EXPECT_EQ(page->Options()->separator1, '-');
    DialogDriver drive(page);
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    // Two digits cannot form a three-digit number, so the page must refuse them with a prompt and
    // add nothing; the later list size of 2 confirms that.
    drive.SetText(CBigBaseCheckPage::IDC_INPUT, "12");
    drive.Click(CBigBaseCheckPage::IDC_ADD);
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(std::string((const char*)prompts.Shown()[0].text), "输入区内的数字不能组成号码！");
    // Against the draw 112, only 112 matches in order, giving 1 straight hit, while 112 and 121
    // both hold its digits, giving 2 group hits. 113 and 345 match neither way.
    drive.SetText(CBigBaseCheckPage::IDC_INPUT, "112 121 113 345");
    drive.Click(CBigBaseCheckPage::IDC_ADD);
    // Single digits separated by spaces are joined in threes, so these six make two tickets, as
    // the name ending in 2注 shows.
    drive.SetText(CBigBaseCheckPage::IDC_INPUT, "1 2 3 4 5 6");
    drive.Click(CBigBaseCheckPage::IDC_ADD);
    ASSERT_EQ(page->List().Items().size(), 2u);
    // A default name is the running number, the latest issue and the ticket count, joined by the
    // separator '-'.
    EXPECT_EQ(std::string((const char*)page->List().Items()[0]->name), "大底1-2026010期-4注");
    EXPECT_EQ(std::string((const char*)page->List().Items()[1]->name), "大底2-2026010期-2注");
    drive.Click(CBigBaseCheckPage::IDC_CHECK);
    ASSERT_EQ(page->Results().size(), 2u);
    const BigBaseCheckRecord& r = page->Results()[0];
    EXPECT_EQ(r.issue, 2026010);
    EXPECT_EQ(r.drawValue, 112);
    EXPECT_EQ(r.straightHits, 1);
    EXPECT_EQ(r.groupHits, 2);
    IZovGridCtrl* grid = page->Grid();
    ASSERT_TRUE(grid);
    // Two results and three summary rows: row 2 is the minimum, row 3 the maximum and row 4 the
    // totals.
    ASSERT_EQ(grid->GetRowCount(), 5);
    EXPECT_EQ(Cell(grid, 2, 0), "最小");
    EXPECT_EQ(Cell(grid, 4, 0), "统计");
    EXPECT_EQ(Cell(grid, 4, ColumnOf(grid, 5)), "2"); // group hits 2 + 0
    // Coverage is the tickets held out of all orderings of their digits. 112 and 113 have 3
    // orderings each and 345 has 6, so 4 of 12 gives 33 %.
    EXPECT_EQ(Cell(grid, 0, ColumnOf(grid, 13)), "33 %");

    // By the name's issue: the second big base names 2026008 (draw 123).
    page->Options()->byNameIssue = 1;
    page->List().Items()[1]->name = "大底2-2026008期-2注";
    page->List().Items()[0]->name = "大底1-2026099期-4注";
    drive.Click(CBigBaseCheckPage::IDC_CHECK);
    ASSERT_EQ(page->Results().size(), 1u) << "an issue above the last is skipped";
    EXPECT_EQ(page->Results()[0].drawValue, 123);
    // Only the start of the prompt is compared; it has to count the one entry whose issue,
    // 2026099, lies above the last known 2026010.
    EXPECT_EQ(
        std::string((const char*)prompts.Shown().back().text).rfind("对奖数据中有1条数据包含不存在的期号", 0),
        0u);
    // Checking again against the latest draw brings back both results. The steps below expect two
    // records, and the check by name left one.
    page->Options()->byNameIssue = 0;
    drive.Click(CBigBaseCheckPage::IDC_CHECK);

    page->ToStaging();
    CString staged;
    page->GetDlgItemText(CBigBaseCheckPage::IDC_STAGE, staged);
    EXPECT_NE(std::string((const char*)staged).find("最小"), std::string::npos);
    page->ShowTab(0);
    EXPECT_FALSE(SaveWindowPng(dlg, "tritool_prize_check.png").empty());

    // All results to tracking, classified by name.
    page->SendToTracking(false, true);
    EXPECT_EQ(dlg->CurrentTab(), 1);
    auto* track = static_cast<CBigBaseTrackPage*>(dlg->TrackPage());
    ASSERT_EQ(track->Library().results.size(), 2u);
    // The category is the part of the name before the first separator, so "大底1-2026099期-4注" is
    // filed under 大底1 whatever issue it names.
    EXPECT_EQ(track->Library().categories, (std::vector<std::string>{"大底1", "大底2"}));
    page->SendToTracking(false, true);
    EXPECT_EQ(track->Library().results.size(), 2u) << "the same results are not added twice";
    track->ShowTab(0);
    EXPECT_FALSE(SaveWindowPng(dlg, "tritool_tracking.png").empty());
    // A selected summary row is no record.
    track->Library().results.clear();
    // The library was emptied so that the result sent below is not refused as one it already
    // holds, and so that the final size counts just that one.
    grid->ClearSelection();
    grid->SelectCell(grid->GetRowCount() - 1, 1);
    page->SendToTracking(true, false);
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text), "没有数据可转至大底跟踪");
    // SelectCell adds to the selection, as the result menu test also shows, so the summary row is
    // still selected along with row 0. One record arriving means that the summary row is passed
    // over rather than spoiling the whole send.
    grid->SelectCell(0, 1);
    page->SendToTracking(true, false);
    EXPECT_EQ(track->Library().results.size(), 1u);
    // Nothing selected in the grid: nothing to send.
    grid->ClearSelection();
    page->SendToTracking(true, false);
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text), "没有数据可转至大底跟踪");
}

// Changes an option and adds an item with a folder, closes the window, and then reads the two
// files that were left in the host's temporary folder.
TEST(PrizeCheckWindow, OptionsFileAndAutosaveKeepFolders) {
    Host host;
    {
        ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
        auto* dlg = tool.Window<CBigBaseCheckDlg>();
        ASSERT_TRUE(dlg);
        CBigBaseCheckPage* page = dlg->CheckPage();
        DialogDriver drive(page);
        drive.Click(CBigBaseCheckPage::IDC_BOX);
        EXPECT_EQ(dlg->Options().straight, 0);
        auto item = std::make_unique<BigBaseItem>();
        item->name = "a";
        item->folder = "sub";
        // The flags are indexed by ticket value, so index 7 is the ticket 007. The count has to
        // agree with the number of flags set, because the item is built by hand here and nothing
        // recounts it.
        item->flags[7] = 1;
        item->numberCount = 1;
        page->List().Append(std::move(item));
    }
    // The inner block has ended, so the window is already destroyed and its files are written.
    // Reading them inside the block would come too early.
    const std::string options = ReadAll(host.Temp() + "Tool" + std::to_string(LOTTERY_FC3D) + "000.zov107");
    // The exact size is asserted before indexing, so a short or missing file ends the test here
    // instead of being read past its end.
    ASSERT_EQ(options.size(), 1060u);
    EXPECT_EQ(options[520], 0);
    const std::string saved = ReadAll(host.Temp() + "DJ" + std::to_string(LOTTERY_FC3D) + "000.prj");
    // A 16-byte header and one record of 1525 bytes, for the single item appended above.
    ASSERT_EQ(saved.size(), 16u + 1525u);
    // The length 8 is given so that the string includes the terminating zero; built from the
    // literal alone it would stop after seven characters.
    EXPECT_EQ(saved.substr(0, 8), std::string("project\0", 8));
    // The folder starts one byte into the record, at file offset 17. Comparing four bytes includes
    // the terminator, so a longer name beginning with "sub" would fail.
    EXPECT_EQ(saved.substr(16 + 1, 4), std::string("sub\0", 4)) << "the folder goes with the record";
}

// The two option folders and the dialog's answer are three different paths, so each check below
// can tell which of them the export used.
TEST(PrizeCheckWindow, TextExportStartsAtTheBigBaseFolderAndKeepsTheChosenOne) {
    Pages pages;
    ASSERT_TRUE(pages.check);
    ToolOptionBlock& options = *pages.check->Options();
    const std::string bases = pages.host.folder.Join("bases") + "/";
    std::snprintf(options.baseFolder, sizeof options.baseFolder, "%s", bases.c_str());
    std::snprintf(options.exportFolder, sizeof options.exportFolder, "%s", "elsewhere/");
    auto item = std::make_unique<BigBaseItem>();
    item->name = "a";
    item->flags[7] = 1;
    item->numberCount = 1;
    pages.check->List().Append(std::move(item));
    ASSERT_TRUE(pages.host.folder.WriteFile("out/keep.txt", "x"));
    // The target already exists with other contents, so finding "007" at its start proves that the
    // file was replaced and not skipped or appended to.
    ASSERT_TRUE(pages.host.folder.WriteFile("out/a.txt", "old"));
    pages.host.pub.folderAnswer = pages.host.folder.Join("out") + "/";
    PromptAnswerer prompts; // a question would be answered No
    // If the export did ask before overwriting, No would be answered and the prompt recorded, so
    // the check for no prompts would fail instead of the test hanging.
    prompts.SetFallback(IDNO);
    pages.check->List().ExportTexts();
    EXPECT_TRUE(prompts.Shown().empty()) << "an existing file is replaced without a question";
    // The host notes the starting folder of each folder dialog; a single entry also shows that the
    // user is asked for the folder once.
    ASSERT_EQ(pages.host.pub.initials.size(), 1u);
    EXPECT_EQ(pages.host.pub.initials[0], bases) << "the dialog starts at the big-base folder";
    EXPECT_EQ(ReadAll(pages.host.folder.Join("out/a.txt")).substr(0, 3), "007")
        << "written into the chosen folder";
    EXPECT_EQ(std::string(options.exportFolder), pages.host.pub.folderAnswer)
        << "the chosen folder is kept as the export folder";
    EXPECT_EQ(std::string(options.baseFolder), bases);
}

// The columns of a window's picture where it differs from another picture of the same size.
std::pair<int, int> ChangedColumns(const QImage& a, const QImage& b) {
    // Columns run from left to right, so the first hit fixes the left edge and the latest hit is
    // the right edge. Both are inclusive, and identical pictures give -1 for both. Only the size
    // of the first picture bounds the loops, hence the need for equal sizes.
    int first = -1, last = -1;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = first < 0 ? x : first;
                last = x;
                // One differing pixel is enough for a column, so the rest of it need not be read.
                break;
            }
    return {first, last};
}

TEST(PrizeCheckWindow, MenuButtonCaptionsStayLeftOfTheirArrows) {
    Pages pages;
    CBigBaseCheckPage* page = pages.check;
    ASSERT_TRUE(page);
    DialogDriver drive(page);
    AddBigBases(drive, {"123"});
    drive.Click(CBigBaseCheckPage::IDC_CHECK); // 转大底跟踪 is enabled with results
    EXPECT_FALSE(SaveWindowPng(page, "tritool_prize_check_buttons.png").empty());
    for (UINT id : {CBigBaseCheckPage::IDC_TO_TRACKING, CBigBaseCheckPage::IDC_EXPORT,
                    CBigBaseCheckPage::IDC_OPEN, CBigBaseCheckPage::IDC_SAVE, CBigBaseCheckPage::IDC_CHECK}) {
        CBaseButton* button = Button(page, id);
        ASSERT_TRUE(button);
        CString caption;
        button->GetWindowText(caption);
        SCOPED_TRACE(GbkToUtf8((const char*)caption));
        // A hidden or disabled button would not be drawn in the state being measured, so the state
        // is settled before any picture is taken.
        ASSERT_TRUE(button->IsWindowVisible() && button->IsWindowEnabled());
        // The caption is what differs between the button as shown and the button without it.
        const QImage shown = GrabWindow(button);
        SaveImagePng(shown.scaled(shown.size() * 4), "tritool_menu_button_" + std::to_string(id) + ".png");
        // The caption is blanked just for the second picture and put back right after it.
        // Everything else on the button stays the same, so the difference between the pictures is
        // the caption alone.
        button->SetWindowText("");
        const QImage bare = GrabWindow(button);
        button->SetWindowText(caption);
        const auto [first, last] = ChangedColumns(shown, bare);
        ASSERT_GE(first, 0) << "the caption is drawn";
        CRect r;
        button->GetClientRect(&r);
        // The last changed column is inclusive while the right edge is exclusive, so the caption
        // may fill the column directly before the arrow part but none inside it.
        EXPECT_LT(last, r.right - CBaseMenuButton::kArrowWidth) << "the caption ends before the arrow part";
        // The drawn width is last - first + 1, and two more pixels are allowed for the blank
        // margins that a measured text width includes. Ink in columns 10 to 43 is 34 wide and
        // passes for a measured width of up to 36.
        EXPECT_GE(last - first + 3, TextWidthIn(button, caption)) << "the caption is drawn whole";
    }
}

// The chosen folder arrives with backslashes; the test checks that the label, the tips and the
// list show it with the system's separator while the stored folder is left alone.
TEST(PrizeCheckWindow, FoldersShowTheSystemSeparator) {
    Pages pages;
    CBigBaseCheckPage* page = pages.check;
    ASSERT_TRUE(page);
    ASSERT_TRUE(pages.host.folder.WriteFile("data/bases/sub/a.txt", "123 456"));
    pages.host.pub.folderAnswer = (const char*)FromOsPath(pages.host.folder.Join("data/bases") + "/");
    ASSERT_NE(pages.host.pub.folderAnswer.find('\\'), std::string::npos) << "chosen as a system path";
    // The only text file lies in the folder sub, so without this option the load would find
    // nothing and the list checks would have no row.
    page->Options()->subfolders = 1;
    DialogDriver drive(page);
    drive.Click(CBigBaseCheckPage::IDC_FOLDER);
    const std::string shown = pages.host.folder.Join("data/bases") + "/";
    CString label;
    page->GetDlgItemText(CBigBaseCheckPage::IDC_FOLDER_TEXT, label);
    // Control texts are GBK and the host's paths are UTF-8, so the text is converted before the
    // two are compared.
    EXPECT_EQ(GbkToUtf8((const char*)label), shown);
    EXPECT_EQ(GbkToUtf8((const char*)Button(page, CBigBaseCheckPage::IDC_FOLDER)->GetToolTip()), shown);
    EXPECT_EQ(GbkToUtf8((const char*)Button(page, CBigBaseCheckPage::IDC_REFRESH)->GetToolTip()), shown);
    ASSERT_EQ(page->List().Items().size(), 1u);
    EXPECT_EQ(std::string((const char*)page->List().Items()[0]->folder), "sub") << "kept as it was";
    CListCtrl* list = dynamic_cast<CListCtrl*>(page->GetDlgItem(CBigBaseCheckPage::IDC_LIST));
    ASSERT_TRUE(list);
    EXPECT_EQ(std::string((const char*)list->GetItemText(0, 3)), "sub");
    page->List().Items()[0]->folder = "sub\\deeper";
    // The item was changed directly, behind the list's back, so its rows have to be rebuilt before
    // the control shows the new folder. The backslash becomes a slash just in the displayed text.
    page->List().RebuildRows();
    EXPECT_EQ(std::string((const char*)list->GetItemText(0, 3)), "sub/deeper") << "the 目录 column";
    // Only faults of control 5103 matter here; others in the report are ignored. The space after
    // the number keeps ids that merely begin with 5103 from matching.
    const std::string faults = LayoutFaults(page);
    EXPECT_EQ(faults.find("control 5103 "), std::string::npos)
        << "a long folder is shortened, not cut: " << faults;
    EXPECT_FALSE(SaveWindowPng(page, "tritool_prize_check_folder.png").empty());
}

// Starts from separators that are not the defaults, so the values read back at the end show which
// came from the default button and which from the edit after it.
TEST(NameFormatDialog, RefusesEmptyAndRestoresDefaults) {
    Host host;
    TriToolApp().AttachHost(&host);
    PromptAnswerer prompts;
    CBigBaseNameFormatDlg dlg(nullptr);
    dlg.m_separator1 = '_';
    dlg.m_separator2 = '#';
    // The steps are registered before DoModal, which does not return until the dialog closes. The
    // last step presses OK, without which the call below would never come back.
    DialogDriver::OnNextModal([](CDialog* d) {
        DialogDriver drive(d);
        EXPECT_EQ(drive.Text(CBigBaseNameFormatDlg::IDC_SEPARATOR1), "_");
        drive.SetText(CBigBaseNameFormatDlg::IDC_SEPARATOR1, "");
        EXPECT_FALSE(d->GetDlgItem(IDOK)->IsWindowEnabled());
        // The default button fills both separators, which makes OK available again. The second is
        // then replaced, so the dialog must return '-' from the defaults and '*' from the edit.
        drive.Click(CBigBaseNameFormatDlg::IDC_DEFAULT);
        EXPECT_TRUE(d->GetDlgItem(IDOK)->IsWindowEnabled());
        drive.SetText(CBigBaseNameFormatDlg::IDC_SEPARATOR2, "*");
        drive.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_separator1, '-');
    EXPECT_EQ(dlg.m_separator2, '*');
}

// Loads the same folder four times to cover each answer to the overwrite question. The first load
// meets an empty list, so no answer is queued for it.
TEST(PrizeCheckWindow, LoadsAFolderWithYesNoAndCancel) {
    Host host;
    const std::string dir = host.folder.Join("bases");
    std::filesystem::create_directories(dir + "/sub");
    ASSERT_TRUE(host.folder.WriteFile("bases/a.txt", "123 456"));
    ASSERT_TRUE(host.folder.WriteFile("bases/empty.txt", "xx"));
    // The upper-case extension checks that files are found whatever the case of .txt. The file
    // lies in a subfolder, so it can appear only in loads that include those.
    ASSERT_TRUE(host.folder.WriteFile("bases/sub/c.TXT", "789"));
    ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
    CBigBaseCheckPage* page = tool.Window<CBigBaseCheckDlg>()->CheckPage();
    ASSERT_TRUE(page);
    PromptAnswerer prompts;
    page->LoadFolder(dir.c_str(), false);
    ASSERT_EQ(page->List().Items().size(), 1u) << "a file without numbers is dropped";
    EXPECT_EQ(std::string((const char*)page->List().Items()[0]->name), "a");
    prompts.Queue(IDNO);
    // The file a is already listed, so answering No finds nothing new to add and must not list it
    // twice.
    page->LoadFolder(dir.c_str(), false);
    EXPECT_EQ(page->List().Items().size(), 1u) << "No adds only what is not listed yet";
    EXPECT_EQ(std::string((const char*)prompts.Shown().back().text), "是否覆盖当前大底列表？");
    // This load includes subfolders and would bring in c, so the unchanged size shows that Cancel
    // stops it altogether.
    prompts.Queue(IDCANCEL);
    page->LoadFolder(dir.c_str(), true);
    EXPECT_EQ(page->List().Items().size(), 1u);
    prompts.Queue(IDYES);
    page->LoadFolder(dir.c_str(), true);
    ASSERT_EQ(page->List().Items().size(), 2u);
    // The order of the files is not assumed, so items are told apart by name. A file from a
    // subfolder keeps the path relative to the loaded folder, while one at the top keeps the
    // loaded folder itself.
    for (const auto& item : page->List().Items()) {
        if (item->name == "c")
            EXPECT_EQ(std::string((const char*)item->folder), "sub");
        else
            EXPECT_EQ(std::string((const char*)item->folder), dir);
    }
}

TEST(PrizeCheckWindow, DoubleClickChecksOneAndGridMenuRunsTheButtonsCommands) {
    // The skin folder is set before any window is made, so that the buttons can find their
    // pictures; without the variable the current folder stays in use.
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    Host host;
    host.data.SetDraws({{1, 2, 3}, {4, 5, 6}});
    host.config.values[CFG_TRACKING_ITEMS] = HeaderSetting({{1, "期号"},
                                                            {2, "开奖号码"},
                                                            {3, "大底名称"},
                                                            {4, "直选中奖"},
                                                            {5, "组选中奖"},
                                                            {9, "注数"},
                                                            {13, "覆盖率"},
                                                            {14, "分类名称"}});
    host.config.values[CFG_TRACKING_SUMMARY_ITEMS] =
        HeaderSetting({{1, "期号"}, {2, "开奖号码"}, {3, "对奖方式"}, {4, "结果数"}, {5, "直选中奖"}});
    ToolHost tool(host, FUNC_TOOL_BASE_PRIZE);
    auto* dlg = tool.Window<CBigBaseCheckDlg>();
    ASSERT_TRUE(dlg);
    CBigBaseCheckPage* page = dlg->CheckPage();
    auto* track = static_cast<CBigBaseTrackPage*>(dlg->TrackPage());
    DialogDriver drive(page);
    PromptAnswerer prompts;
    prompts.SetFallback(IDCANCEL);
    for (const char* numbers : {"456 123", "789", "111 222 333"}) {
        drive.SetText(CBigBaseCheckPage::IDC_INPUT, numbers);
        drive.Click(CBigBaseCheckPage::IDC_ADD);
    }
    ASSERT_EQ(page->List().Items().size(), 3u);
    // No row is passed, so the menu is decided by the grid's selection and by whether there are
    // results.
    const auto rightClick = [&] { Notify(page, CBigBaseCheckPage::IDC_GRID, NM_RCLICK); };
    EXPECT_EQ(OpenMenu(drive, rightClick), "设置;") << "without results the menu offers only the settings";
    // Remembered before the double click, to show that the click neither checks another entry nor
    // starts renaming this one.
    const std::string second = (const char*)page->List().Items()[1]->name;

    auto* list = dynamic_cast<CListCtrl*>(page->GetDlgItem(CBigBaseCheckPage::IDC_LIST));
    ASSERT_TRUE(list);
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    // The notification carries row -1, so the page has to go by the list's selection to know which
    // entry to check.
    Notify(page, CBigBaseCheckPage::IDC_LIST, NM_DBLCLK);
    ASSERT_EQ(page->Results().size(), 1u) << "a double click checks the one selected big base";
    EXPECT_EQ(std::string(page->Results()[0].name), second);
    EXPECT_EQ(std::string((const char*)page->List().Items()[1]->name), second) << "and renames nothing";
    EXPECT_TRUE(prompts.Shown().empty());
    // Row 1 is still selected, so two rows are selected now. The earlier single result has to
    // survive, which the name check after the size check confirms.
    list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    Notify(page, CBigBaseCheckPage::IDC_LIST, NM_DBLCLK);
    EXPECT_EQ(page->Results().size(), 1u) << "with two rows selected a double click does nothing";
    EXPECT_EQ(std::string(page->Results()[0].name), second);

    drive.Click(CBigBaseCheckPage::IDC_CHECK);
    // The check button takes all three entries although two are selected; it is the double click
    // that follows the selection.
    ASSERT_EQ(page->Results().size(), 3u);
    IZovGridCtrl* grid = page->Grid();
    ASSERT_TRUE(grid);
    // A left-over grid selection would add the entry for selected rows to the menu, so it is
    // cleared before the shorter menu is expected.
    grid->ClearSelection();
    EXPECT_EQ(OpenMenu(drive, rightClick), "全部转大底跟踪[10030,10031];-;转暂存区;设置;")
        << "without a grid selection only all results go to tracking";
    grid->SelectCell(0, 1);
    EXPECT_EQ(OpenMenu(drive, rightClick), "选中转大底跟踪[10032,10033];全部转大底跟踪[10030,10031];-;转暂存区;设置;");

    // 转暂存区 stages what the picture button stages.
    OpenMenu(drive, rightClick, CBigBaseCheckPage::IDC_TO_STAGE);
    CString byMenu;
    page->GetDlgItemText(CBigBaseCheckPage::IDC_STAGE, byMenu);
    EXPECT_NE(std::string((const char*)byMenu).find("统计"), std::string::npos);
    // The staging text is emptied between the two runs, so that the second text cannot be passed
    // by, or mixed with, what the menu staged.
    drive.Click(CBigBaseCheckPage::IDC_STAGE_CLEAR);
    page->ShowTab(0);
    drive.Click(CBigBaseCheckPage::IDC_TO_STAGE);
    CString byButton;
    page->GetDlgItemText(CBigBaseCheckPage::IDC_STAGE, byButton);
    EXPECT_EQ(std::string((const char*)byMenu), std::string((const char*)byButton));
    // The selected row alone, unclassified; then all, by name.
    OpenMenu(drive, rightClick, CBigBaseCheckPage::CMD_CHOSEN_PLAIN);
    EXPECT_EQ(track->Library().results.size(), 1u);
    EXPECT_EQ(dlg->CurrentTab(), 1);
    OpenMenu(drive, rightClick, CBigBaseCheckPage::CMD_ALL_BY_NAME);
    // The row sent before is among the three sent now and is not stored again: 1 and then 3
    // results leave 3, not 4.
    EXPECT_EQ(track->Library().results.size(), 3u);

    // Pictures, tips and the hand cursor.
    CBaseButton* toStage = Button(page, CBigBaseCheckPage::IDC_TO_STAGE);
    ASSERT_TRUE(toStage);
    EXPECT_TRUE(toStage->GetBitmap()) << "5064 shows its picture";
    EXPECT_EQ(std::string(toStage->GetToolTip().GetString()), "统计结果转暂存区");
    for (UINT id : {UINT(CBigBaseCheckPage::IDC_FOLDER), UINT(CBigBaseCheckPage::IDC_REFRESH)}) {
        ASSERT_TRUE(Button(page, id));
        EXPECT_EQ(std::string(Button(page, id)->GetToolTip().GetString()), page->Options()->baseFolder);
    }
    // The cast gives both entries the type CWnd*, which the list in the loop needs in order to
    // have one element type.
    for (CWnd* p : {static_cast<CWnd*>(page), dlg->TrackPage()}) {
        CBaseButton* toggle = Button(p, CBigBaseCheckPage::IDC_TOGGLE);
        ASSERT_TRUE(toggle);
        // WM_SETCURSOR is sent directly, so no real mouse has to be over the button. The low word
        // says that the hit is in the client area and the high word names the mouse message behind
        // it.
        toggle->SendMessage(WM_SETCURSOR, WPARAM(toggle->GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_HAND)) << "the toggle shows the hand cursor";
        EXPECT_EQ(std::string(toggle->GetToolTip().GetString()), "点击隐藏左侧窗口");
    }
    for (UINT id : {UINT(CBigBaseTrackPage::IDC_TRACK_TO_STAGE), UINT(CBigBaseTrackPage::IDC_SUMMARY_TO_STAGE)}) {
        CBaseButton* b = Button(track, id);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->GetBitmap()) << id << " shows its picture";
        EXPECT_EQ(std::string(b->GetToolTip().GetString()), "转到暂存区");
    }
    // Each page measured while its tab shows it.
    track->ShowWindow(SW_HIDE);
    // Sending results has switched the container to the tracking tab, so the check page is shown
    // by hand, with the other page hidden, before its layout is measured.
    page->ShowWindow(SW_SHOW);
    page->ShowTab(0);
    EXPECT_FALSE(SaveWindowPng(page, "tritool_prize_check_page.png").empty());
    std::string faults = FaultsBesideToggle(page);
    EXPECT_TRUE(faults.empty()) << faults;
    page->ShowWindow(SW_HIDE);
    track->ShowWindow(SW_SHOW);
    track->ShowTab(0);
    EXPECT_FALSE(SaveWindowPng(track, "tritool_tracking_page.png").empty());
    faults = FaultsBesideToggle(track);
    EXPECT_TRUE(faults.empty()) << faults;
    track->ShowTab(1);
    EXPECT_FALSE(SaveWindowPng(track, "tritool_tracking_summary.png").empty());
}

// Checks the list's popup with its command ids, first empty and then filled, and that its check
// command goes by selected rows rather than ticked ones.
TEST(PrizeCheckWindow, ListMenuHasItsOwnIdsAndChecksTheSelectedRows) {
    Pages pages;
    CBigBaseCheckPage* page = pages.check;
    ASSERT_TRUE(page);
    DialogDriver drive(page);
    const auto rightClick = [&] { Notify(page, CBigBaseCheckPage::IDC_LIST, NM_RCLICK); };
    EXPECT_EQ(OpenMenu(drive, rightClick, 0, true), "-;替换名称[10043];")
        << "an empty list still offers replacing in all names";
    AddBigBases(drive, {"123", "456 789", "111 222 333", "444"});
    ASSERT_EQ(page->List().TickedCount(), 4);
    CBaseListCtrl& list = page->List().List();
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(OpenMenu(drive, rightClick, 0, true),
              "对奖=10040;-;删除=5004;清空=5005;-;修改名称=10041;替换名称[10042,10043];");
    OpenMenu(drive, rightClick, CBigBaseCheckPage::CMD_MENU_CHECK);
    ASSERT_EQ(page->Results().size(), 1u) << "the selected row is checked, not the four ticked ones";
    EXPECT_EQ(std::string(page->Results()[0].name), std::string((const char*)page->List().Items()[1]->name));
    // Row 3 is selected before row 0, and row 1 is still selected. Results in the order 0, 1, 3
    // therefore show list order, not the order of selecting.
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    OpenMenu(drive, rightClick, CBigBaseCheckPage::CMD_MENU_CHECK);
    ASSERT_EQ(page->Results().size(), 3u);
    // Results 0, 1 and 2 belong to list rows 0, 1 and 3, since row 2 was never selected.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::string(page->Results()[i].name),
                  std::string((const char*)page->List().Items()[i == 2 ? 3 : i]->name))
            << "in list order";
}

TEST(PrizeCheckWindow, CaptionSortRenumbersTheRowsThatAreStaged) {
    Pages pages;
    CBigBaseCheckPage* page = pages.check;
    ASSERT_TRUE(page);
    DialogDriver drive(page);
    // The ticket counts are 2, 4, 1 and 3, so sorting by count moves every row, and afterwards the
    // count in each row equals its new row number.
    AddBigBases(drive, {"123 456", "111 222 333 444", "555", "666 777 888"});
    drive.Click(CBigBaseCheckPage::IDC_CHECK);
    IZovGridCtrl* grid = page->Grid();
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->GetRowCount(), 7);
    const int tickets = ColumnOf(grid, 9);
    ASSERT_GT(tickets, 0);
    SortByCaption(page, CBigBaseCheckPage::IDC_GRID, grid, tickets, true);
    const char* bottom[3] = {"最小", "最大", "统计"};
    for (int r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        // The first column is renumbered from 1 for the four results, while the three summary rows
        // keep their labels and stay at the bottom.
        EXPECT_EQ(Cell(grid, r, 0), r < 4 ? std::to_string(r + 1) : bottom[r - 4]);
        if (r < 4) {
            EXPECT_EQ(Cell(grid, r, tickets), std::to_string(r + 1)) << "sorted by 注数";
        }
    }
    // Row data is an index into Results(), so it has to travel with the row. The top row must lead
    // to the entry "555", which has a single ticket.
    EXPECT_EQ(page->Results()[size_t(grid->GetRowData(0))].tickets, 1) << "the rows keep their records";
    page->ToStaging();
    CString staged;
    page->GetDlgItemText(CBigBaseCheckPage::IDC_STAGE, staged);
    const std::vector<std::string> words = FirstWords(staged);
    const std::vector<std::string> shown = {"1", "2", "3", "4", "最小", "最大", "统计"};
    // The staged text also has lines before the table, so the expected words are searched for as
    // one unbroken run. A row staged in its old order would break it.
    EXPECT_NE(std::search(words.begin(), words.end(), shown.begin(), shown.end()), words.end())
        << "the staged text counts the rows as shown: " << (const char*)staged;
}

namespace {
// The container with the tracking page's two grids set up by the header settings given.
struct TrackingPages : Pages {
    // The references captured by the lambda stay valid because it runs inside the base
    // constructor. The base is complete before the two grids are read, so track is already set,
    // and a missing page gives null grids.
    TrackingPages(const std::string& listItems, const std::string& summaryItems)
        : Pages([&](Host& host) {
              host.config.values[CFG_TRACKING_ITEMS] = listItems;
              host.config.values[CFG_TRACKING_SUMMARY_ITEMS] = summaryItems;
          }),
          list(track ? track->TrackGrid() : nullptr), summary(track ? track->SummaryGrid() : nullptr) {}
    IZovGridCtrl* list;
    IZovGridCtrl* summary;
};
// The texts of a column down the rows above the three summary rows.
std::vector<std::string> ColumnTexts(IZovGridCtrl* grid, int col) {
    std::vector<std::string> texts;
    // Adding 3 to the row instead of subtracting it from the count also handles a short grid: 7
    // rows give rows 0 to 3, and 3 or fewer give nothing.
    for (int r = 0; r + 3 < grid->GetRowCount(); ++r)
        texts.push_back(Cell(grid, r, col));
    return texts;
}
} // namespace

// Sorts columns whose text order differs from their value order, and checks each time that the row
// numbers are redone and the records move with their rows.
TEST(PrizeCheckWindow, CountAndPercentageColumnsSortByValueNamesAsText) {
    Pages pages([](Host& host) {
        host.config.values[CFG_PRIZE_CHECK_ITEMS] =
            HeaderSetting({{3, "大底名称"}, {8, "中0码"}, {9, "注数"}, {13, "覆盖率"}});
    });
    CBigBaseCheckPage* page = pages.check;
    ASSERT_TRUE(page);
    DialogDriver drive(page);
    // None of these tickets shares a digit with the draw 123: each of them is a 中0码.
    AddBigBases(drive, {"456 465", "456", "444 456 465 546 564 645 654 555 666 777",
                        "444 555 666 777 888 999 445 454 544 446 464 644 478"});
    drive.Click(CBigBaseCheckPage::IDC_CHECK);
    IZovGridCtrl* grid = page->Grid();
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->GetRowCount(), 7);
    // As text, "10" would come before "2" and "100 %" before "16 %". The coverages are 2 of 6, 1
    // of 6, 10 of 10 and 13 of 18, shown without their fractions, so 16.67 reads "16 %".
    struct Sort {
        int id;
        bool ascending;
        std::vector<std::string> expect;
    } sorts[] = {
        {8, true, {"1", "2", "10", "13"}},
        {9, false, {"13", "10", "2", "1"}},
        {13, true, {"16 %", "33 %", "72 %", "100 %"}},
        {13, false, {"100 %", "72 %", "33 %", "16 %"}},
    };
    for (const Sort& sort : sorts) {
        SCOPED_TRACE(std::to_string(sort.id) + (sort.ascending ? " ascending" : " descending"));
        const int col = ColumnOf(grid, sort.id);
        // Column 0 holds the row numbers, so a shown item has to lie to the right of it; -1 would
        // mean that the setting did not take effect.
        ASSERT_GT(col, 0);
        SortByCaption(page, CBigBaseCheckPage::IDC_GRID, grid, col, sort.ascending);
        EXPECT_EQ(ColumnTexts(grid, col), sort.expect);
        EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(std::to_string(page->Results()[size_t(grid->GetRowData(r))].tickets),
                      Cell(grid, r, ColumnOf(grid, 9)))
                << "row " << r << " keeps its record";
    }
    // The names hold words: they keep their byte order.
    const int names = ColumnOf(grid, 3);
    SortByCaption(page, CBigBaseCheckPage::IDC_GRID, grid, names, true);
    std::vector<std::string> shown = ColumnTexts(grid, names), sorted = shown;
    // std::string compares byte by byte, which is the order the grid is expected to use for GBK
    // names.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(shown, sorted);
}

TEST(TrackingPage, CountAndPercentageColumnsSortByValue) {
    TrackingPages pages(HeaderSetting({{1, "期号"}, {9, "注数"}, {13, "覆盖率"}}),
                        HeaderSetting({{1, "期号"}, {4, "结果数"}}));
    CBigBaseTrackPage* track = pages.track;
    IZovGridCtrl *list = pages.list, *summary = pages.summary;
    ASSERT_TRUE(track && list && summary);
    std::vector<BigBaseCheckRecord> in;
    // Counts of one, two and three digits in mixed order, so that sorting by text could not give
    // the expected sequence.
    const int tickets[] = {29, 1, 153, 217, 2, 100, 9, 10, 11, 12, 13, 14, 15};
    // One result for issue 5, two for issue 6 and ten for issue 7. The summary therefore counts 1,
    // 2 and 10, where text order would put 10 before 2.
    const int issues[] = {5, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    for (int i = 0; i < 13; ++i) {
        in.push_back(Record(("b" + std::to_string(i)).c_str(), issues[i], tickets[i]));
        in.back().closure = 300;
        // Dividing by 300 gives several results the same shown percentage: 14, 13 and 12 tickets
        // are 4.67, 4.33 and 4.0, all shown as "4 %". The expected list depends on fractions being
        // cut, not rounded, so 2 tickets show "0 %".
        in.back().coverage = tickets[i] * 100.0 / 300;
    }
    track->AddResults(false, in.data(), int(in.size()));
    ASSERT_EQ(list->GetRowCount(), 16);
    const int count = ColumnOf(list, 9), coverage = ColumnOf(list, 13);
    SortByCaption(track, CBigBaseTrackPage::IDC_TRACK_GRID, list, count, true);
    EXPECT_EQ(ColumnTexts(list, count), (std::vector<std::string>{"1", "2", "9", "10", "11", "12", "13", "14",
                                                                  "15", "29", "100", "153", "217"}));
    SortByCaption(track, CBigBaseTrackPage::IDC_TRACK_GRID, list, coverage, false);
    EXPECT_EQ(ColumnTexts(list, coverage),
              (std::vector<std::string>{"72 %", "51 %", "33 %", "9 %", "5 %", "4 %", "4 %", "4 %", "3 %",
                                        "3 %", "3 %", "0 %", "0 %"}));
    ASSERT_EQ(summary->GetRowCount(), 6) << "issues 5, 6 and 7";
    const int results = ColumnOf(summary, 4);
    SortByCaption(track, CBigBaseTrackPage::IDC_SUMMARY_GRID, summary, results, true);
    EXPECT_EQ(ColumnTexts(summary, results), (std::vector<std::string>{"1", "2", "10"}));
}

TEST(TrackingPage, HeaderSettingsAndCaptionSortRenumbering) {
    {
        Pages bare;
        ASSERT_TRUE(bare.track && bare.track->TrackGrid() && bare.track->SummaryGrid());
        EXPECT_EQ(bare.track->TrackGrid()->GetColumnCount(), 1)
            << "a header setting without records: row numbers only";
        EXPECT_EQ(bare.track->SummaryGrid()->GetColumnCount(), 1);
    }
    TrackingPages pages(HeaderSetting({{1, "期号"}, {3, "大底名称"}, {9, "注数"}}),
                        HeaderSetting({{1, "期号"}, {4, "结果数"}}));
    CBigBaseTrackPage* track = pages.track;
    IZovGridCtrl *list = pages.list, *summary = pages.summary;
    ASSERT_TRUE(track && list && summary);
    // One column for the row numbers plus those of the setting: 3 + 1 here and 2 + 1 in the
    // summary.
    EXPECT_EQ(list->GetColumnCount(), 4);
    EXPECT_EQ(summary->GetColumnCount(), 3);
    // The ticket counts 2, 4, 1 and 3 sort to 1 to 4, matching the new row numbers, and two
    // results share issue 5, so the summary has one row fewer than there are results.
    const BigBaseCheckRecord in[] = {Record("a", 5, 2), Record("b", 6, 4), Record("c", 5, 1),
                                     Record("d", 7, 3)};
    track->AddResults(false, in, 4);
    ASSERT_EQ(list->GetRowCount(), 7);
    const char* bottom[3] = {"最小", "最大", "统计"};
    const int tickets = ColumnOf(list, 9);
    SortByCaption(track, CBigBaseTrackPage::IDC_TRACK_GRID, list, tickets, true);
    for (int r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(list, r, 0), r < 4 ? std::to_string(r + 1) : bottom[r - 4]);
        if (r < 4) {
            EXPECT_EQ(Cell(list, r, tickets), std::to_string(r + 1));
        }
    }
    ASSERT_EQ(summary->GetRowCount(), 6) << "issues 5, 6 and 7";
    const int issue = ColumnOf(summary, 1);
    // Descending by issue puts 7, 6 and 5 in rows 0 to 2, which is 7 - r, while the row numbers
    // still count upwards.
    SortByCaption(track, CBigBaseTrackPage::IDC_SUMMARY_GRID, summary, issue, false);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Cell(summary, r, 0), std::to_string(r + 1));
        EXPECT_EQ(Cell(summary, r, issue), std::to_string(7 - r));
    }
    // A click on the row-number caption sorts nothing and leaves the numbers.
    list->SetCellText(0, 0, "x");
    // The notification is sent without sorting the grid first. The marker "x" would be overwritten
    // by a renumbering, so finding it afterwards shows that the page ignored the click.
    Notify(track, CBigBaseTrackPage::IDC_TRACK_GRID, LVN_COLUMNCLICK, -1, 0);
    EXPECT_EQ(Cell(list, 0, 0), "x");
}

TEST(TrackingPage, ResultMenuOnResultRowsOnlyGreyedByTheClickedResult) {
    Pages pages;
    CBigBaseTrackPage* track = pages.track;
    ASSERT_TRUE(track && track->TrackGrid());
    DialogDriver drive(track);
    // Filed by name, "a-1" gets the category a; the second is added without classification and so
    // has none. The menu must treat the two differently.
    const BigBaseCheckRecord filed = Record("a-1", 5, 2), loose = Record("b", 5, 3);
    track->AddResults(true, &filed, 1);
    track->AddResults(false, &loose, 1);
    ASSERT_EQ(track->Displayed().size(), 2u);
    IZovGridCtrl* grid = track->TrackGrid();
    const auto clickRow = [&](int row) {
        // The row is captured by value because the returned function runs after clickRow has
        // ended; the page pointer belongs to the test and may be captured by reference.
        return [&, row] { Notify(track, CBigBaseTrackPage::IDC_TRACK_GRID, NM_RCLICK, row, 1); };
    };
    EXPECT_EQ(OpenMenu(drive, clickRow(0), 0, true), "清空=5135;") << "without a selection only 清空";
    grid->SelectCell(0, 1);
    grid->SelectCell(1, 1);
    ASSERT_EQ(grid->GetSelectionCount(), 2);
    // Row data 1 is the result added second, the one without a category. Looking it up spares the
    // test from assuming the order in which the grid shows the two.
    const int uncategorised = grid->GetRowData(0) == 1 ? 0 : 1;
    // Both rows are selected throughout, so the grey state can differ only through the row that
    // was clicked. Just the first item is compared; the rest of the menu is left open.
    EXPECT_EQ(OpenMenu(drive, clickRow(uncategorised), 0, true).rfind("取消分类=4001!;", 0), 0u)
        << "greyed for the clicked result, which has no category";
    EXPECT_EQ(OpenMenu(drive, clickRow(1 - uncategorised), 0, true).rfind("取消分类=4001;", 0), 0u);
    // With two results, rows 2 to 4 are the summary rows, and -1 is a click beside the rows.
    for (int row : {2, 3, 4, -1})
        EXPECT_EQ(OpenMenu(drive, clickRow(row)), "no menu") << "row " << row << " is no result";
}

// Compares the controls' positions with coordinates computed from the page's size, first with the
// left panel and then with it hidden by the toggle.
TEST(TrackingPage, LayoutFollowsThePanelCoordinates) {
    Pages pages;
    CBigBaseTrackPage* track = pages.track;
    ASSERT_TRUE(track && track->TrackGrid());
    DialogDriver drive(track);
    CRect client;
    track->GetClientRect(&client);
    const int W = client.Width(), H = client.Height();
    // A narrower page would make the offset of the centred buttons zero or negative, and the
    // coordinates below would no longer apply.
    ASSERT_GT(W, 629);
    const auto rectOf = [&](UINT id) {
        CRect r;
        if (CWnd* w = track->GetDlgItem(int(id))) {
            w->GetWindowRect(&r);
            // Window rectangles are in screen coordinates, while the expected places count from
            // the page's top left corner.
            track->ScreenToClient(&r);
        }
        return r;
    };
    struct Place {
        UINT id;
        int x, y, w = -1, h = -1; // -1: the template's size
    };
    const auto check = [&](const std::vector<Place>& places) {
        for (const Place& p : places) {
            SCOPED_TRACE(p.id);
            // A failed assertion leaves only this lambda, so the remaining places of that list are
            // skipped while the rest of the test goes on.
            ASSERT_TRUE(track->GetDlgItem(int(p.id)));
            const CRect r = rectOf(p.id);
            EXPECT_EQ(r.left, p.x);
            EXPECT_EQ(r.top, p.y);
            if (p.w >= 0) {
                EXPECT_EQ(r.Width(), p.w);
            }
            if (p.h >= 0) {
                EXPECT_EQ(r.Height(), p.h);
            }
        }
    };
    // The offsets centre the button rows between the panel's right edge at 305 and the page's
    // edge. With W = 829, b is 100: the five buttons run from 415 to 719 and leave 110 on both
    // sides. The rows using c are shorter by two buttons.
    const int b = (W - 629) / 2, c = (W - 509) / 2;
    check({{5140, 5, 0, 300, 185},
           {5150, 15, 20},
           {5148, 85, 17},
           {5154, 185, 22},
           {5149, 205, 17},
           {5151, 15, 45},
           {5146, 85, 42},
           {5156, 15, 70},
           {5157, 85, 67},
           {5166, 130, 72},
           {5165, 148, 67},
           {5158, 203, 72},
           {5159, 255, 72},
           {5164, 15, 95},
           {5161, 85, 95},
           {5163, 165, 95},
           {5162, 15, 120},
           {5152, 85, 120},
           {5153, 165, 120},
           {5167, 10, 145, 290, 1},
           {5160, 60, 160},
           {5046, 170, 157},
           {5141, 5, 195, 300, H - 195},
           {5116, 10, 220},
           {5117, 115, 217},
           {5118, 180, 222},
           {5123, 55, 245},
           {5124, 120, 245},
           {5125, 185, 245},
           {5120, 10, 270},
           {5115, 10, 290, 290, H - 318},
           {5132, 10, H - 24, 46, 22},
           {5129, 58, H - 24, 46, 22},
           {5128, 106, H - 24, 46, 22},
           {5133, 154, H - 24, 46, 22},
           {5130, 202, H - 24, 46, 22},
           {5131, 250, H - 24, 46, 22},
           {5180, 311, (H - 100) / 2, 10, 100},
           {5101, 320, 5, W - 325, 30},
           {5102, 320, 24, W - 325, H - 54},
           {5063, b + 315, H - 25, 60, 22},
           {5134, b + 376, H - 25, 60, 22},
           {5135, b + 437, H - 25, 60, 22},
           {5136, b + 498, H - 25, 60, 22},
           {5064, b + 559, H - 25, 60, 22},
           {5065, c + 315, H - 25, 60, 22},
           {5142, c + 377, H - 25, 60, 22},
           {5066, c + 439, H - 25, 60, 22},
           {5137, c + 315, H - 25, 60, 22},
           {5138, c + 377, H - 25, 60, 22},
           {5139, c + 439, H - 25, 60, 22}});
    EXPECT_EQ(drive.Text(5154), "-");
    EXPECT_EQ(drive.Text(5166), "-");
    CRect grid;
    track->TrackGrid()->GetWindowRect(&grid);
    track->ScreenToClient(&grid);
    // The grid fills the area of control 5102: 320 + (W - 325) is W - 5, and 24 + (H - 54) is H -
    // 30.
    EXPECT_EQ(grid, CRect(320, 24, W - 5, H - 30));

    drive.Click(CBigBaseTrackPage::IDC_TOGGLE);
    // With the panel gone the buttons are 55 wide instead of 60 but keep their gaps: 15 + 55 + 1
    // is 71 in the first row, and 15 + 55 + 2 is 72 in the second.
    const int b2 = (W - 304) / 2, c2 = (W - 194) / 2;
    check({{5180, 6, (H - 100) / 2, 10, 100},
           {5101, 15, 5, W - 20, 30},
           {5063, b2 + 15, H - 25, 55, 22},
           {5134, b2 + 71, H - 25, 55, 22},
           {5135, b2 + 127, H - 25, 55, 22},
           {5136, b2 + 183, H - 25, 55, 22},
           {5064, b2 + 239, H - 25, 55, 22},
           {5065, c2 + 15, H - 25, 55, 22},
           {5142, c2 + 72, H - 25, 55, 22},
           {5066, c2 + 129, H - 25, 55, 22}});
    track->TrackGrid()->GetWindowRect(&grid);
    track->ScreenToClient(&grid);
    // Only the left edge moves, from 320 to 15; the top, right and bottom edges are those measured
    // before the toggle.
    EXPECT_EQ(grid, CRect(15, 24, W - 5, H - 30));
    EXPECT_FALSE(track->GetDlgItem(5167)->IsWindowVisible()) << "the left panel hides with its line";
    EXPECT_FALSE(SaveWindowPng(track, "tritool_tracking_page_without_panel.png").empty());
    const std::string faults = FaultsBesideToggle(track);
    EXPECT_TRUE(faults.empty()) << faults;
}
