/*
 * Counts how often groups of numbers are drawn together over a range of draws and lists the
 * frequent groups beside the rare ones. A container dialog has a tab per group size, and each
 * tab's page owns two lists, index 0 for frequent and 1 for rare groups, with its own limits and
 * draw range. A tally runs from the settings through the draw data to a full list in memory, of
 * which the grid shows one page at a time. From there a list can be sorted, exported, charted, or
 * turned into a ticket set posted to the frame window. Pages report changed settings to the
 * container, which stores them as one configuration block. The component at the end must attach
 * the host before it creates the window, because the dialogs read draw data and configuration
 * while they initialize.
 */
#include "tools/skip/CodeXSXK.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IKLine.h"
#include "interfaces/IProgress.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/Messages.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseMenu.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipTypes.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr DWORD kStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr UINT kStatic = 0xFFFF;

// OnInitDialog joins these pieces with nothing between them, so any line break has to be written
// inside a string.
const char* const kHelp[] = {
    "1、通过点击界面上方的标签（1码、2码、3码 ...）来选择你要统计的号码组合。",
    "例如您点击了3码，那么下面的操作将会对所有的3码组合进行统计。",
    "\r\n \r\n",
    "2、通过设置分析期数范围，可以分析历史上任意一段时间内的号码相生相克关系。",
    "当您将期数范围设置的第二个选择框设置为“当前期”的时候，可以使软件总是分析到最近一期。",
    "\r\n \r\n",
    "3、在号码相生次数范围设置中，请在第一个输入框中输入您希望分析的次数的最小值，",
    "该输入框不能为空。您可以在第二个输入框中输入一个数字作为次数的最大值，",
    "也可以不输入使其空白，表示不限制最大次数。\r\n",
    "例如：第一个输入框输入2，第二个输入框输入10，表示您希望统计历史上所有的出现次数为2到10之间的号码组合。",
    "如果第一个输入框输入的是5，第二个输入框为空，表示您希望统计历史上所有的出现次数大于5的号码组合。",
    "\r\n \r\n",
    "4、在号码相克次数范围设置中，请在第一个输入框中输入您希望分析的次数的最小值，如果该输入框为空，",
    "表示最小次数大于等于0，您必须在第二个输入框中输入一个数字作为次数的最大值，该输入框不能为空\r\n",
    "例如：第一个输入框输入1，第二个输入框输入3，表示您希望统计历史上所有的出现次数为1到3之间的号码组合。",
    "如果第一个输入框为空，第二个输入框输入2，表示您希望统计历史上所有的出现次数小于2的号码组合。",
    "\r\n \r\n",
    "5、您可以通过列表下面的功能按钮进行统计、缩水、导出、查看等功能操作，",
    "也可以在列表中点右键通过菜单进行同样的操作。",
    "\r\n \r\n",
    "6、双击列表项可查看详细信息，按住Ctrl键点击鼠标可进行多选，按住Shift键点击鼠标可连续选择。",
};

// The last clicked column and its direction per list, for the pages of every group size.
int g_sortColumn[2] = {-1, -1};
bool g_sortAscending[2] = {true, true};

// Looked up anew on each call and possibly null; callers test it and treat null as having no
// draws.
IDrawData* Data() {
    return SkipApp().drawData;
}

// Text of a control without surrounding blanks; empty when the control does not exist.
std::string EditText(CWnd* page, UINT id) {
    CString text;
    if (CWnd* w = page->GetDlgItem(id))
        w->GetWindowText(text);
    std::string s = text.GetString();
    // For text made of blanks alone the search returns npos, so this erase clears the string. The
    // next one then starts at npos + 1 = 0, which is valid on an empty string.
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}
} // namespace

// The row index is the list index used throughout the page: 0 for the frequent groups, 1 for the
// rare ones. Both rows fill the same fields, so OnCommand, UpdateButtons and OnSize handle the two
// lists with one loop.
const CCodeXSXKPage::ListIds CCodeXSXKPage::kIds[2] = {
    {1001, 1002, 1003, 1004, 1019, 1173, 1175, 1009, 1010, 1017, 1012, 1011},
    {1005, 1006, 1007, 1008, 1020, 1174, 1176, 1013, 1014, 1018, 1016, 1015},
};

// Built once, on the first call, and then shared by every page. OnInitDialog also walks its items
// to decide which controls to subclass, so a button or edit added here is wrapped without further
// code. The sizes are placeholders that OnSize replaces, and the grids are absent because they are
// created as components.
const DialogTemplate& CCodeXSXKPage::Template() {
    static const DialogTemplate tpl = [] {
        DialogTemplate t{IDD, "", 0, 0, 560, 300, kStyle, 0, "宋体", 9, {}};
        t.items.push_back({1169, "Button", "号码相生", 0, 0, 10, 10, BS_GROUPBOX});
        t.items.push_back({1170, "Button", "号码相克", 0, 0, 10, 10, BS_GROUPBOX});
        t.items.push_back({1171, "Button", "提示信息", 0, 0, 10, 10, BS_GROUPBOX});
        t.items.push_back({IDC_HELP, "Static", "", 0, 0, 10, 10, 0});
        const char* const nav[5] = {"首页", "下页", "上页", "尾页", "跳转"};
        const char* const commands[5] = {"统计", "缩水", "全缩水", "导出", "查看"};
        for (const ListIds& ids : kIds) {
            const UINT navIds[5] = {ids.first, ids.next, ids.previous, ids.last, ids.jump};
            for (int i = 0; i < 5; ++i)
                t.items.push_back({navIds[i], "Button", nav[i], 0, 0, 24, 14, WS_TABSTOP});
            t.items.push_back({ids.edit, "Edit", "", 0, 0, 24, 14, ES_AUTOHSCROLL | WS_TABSTOP});
            t.items.push_back({ids.label, "Static", "9999/9999", 0, 0, 40, 10, 0});
            const UINT commandIds[5] = {ids.tally, ids.send, ids.sendAll, ids.exportList, ids.view};
            for (int i = 0; i < 5; ++i)
                t.items.push_back({commandIds[i], "Button", commands[i], 0, 0, 36, 14, WS_TABSTOP});
        }
        t.items.push_back({IDC_TOGETHER_MIN, "Edit", "", 0, 0, 30, 14, ES_AUTOHSCROLL | WS_TABSTOP});
        t.items.push_back({1177, "Static", "≤号码相生次数范围≤", 0, 0, 80, 10, 0});
        t.items.push_back({IDC_TOGETHER_MAX, "Edit", "", 0, 0, 30, 14, ES_AUTOHSCROLL | WS_TABSTOP});
        t.items.push_back({IDC_RARE_MIN, "Edit", "", 0, 0, 30, 14, ES_AUTOHSCROLL | WS_TABSTOP});
        t.items.push_back({1178, "Static", "≤号码相克次数范围≤", 0, 0, 80, 10, 0});
        t.items.push_back({IDC_RARE_MAX, "Edit", "", 0, 0, 30, 14, ES_AUTOHSCROLL | WS_TABSTOP});
        t.items.push_back({1183, "Static", "分析期数范围设置", 0, 0, 70, 10, 0});
        t.items.push_back(
            {IDC_FROM, "ComboBox", "", 0, 0, 60, 200, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
        t.items.push_back({1186, "Static", "至", 0, 0, 10, 10, 0});
        t.items.push_back(
            {IDC_TO, "ComboBox", "", 0, 0, 60, 200, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
        t.items.push_back({IDC_CLOSE, "Button", "关闭", 0, 0, 40, 14, WS_TABSTOP});
        return t;
    }();
    return tpl;
}

// The tab index starts at 0 and the group size at 1, so the third tab (index 2) works on groups of
// 3 numbers.
CCodeXSXKPage::CCodeXSXKPage(CWnd* container, int index, const XSXKPageSettings& settings)
    : CBaseChildDialog(Template(), container), m_container(container), m_index(index), m_k(index + 1),
      m_settings(settings) {}

CCodeXSXKPage::~CCodeXSXKPage() = default;

BOOL CCodeXSXKPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    for (const DialogItem& item : Template().items) {
        // BS_GROUPBOX is 7, a mask over the low type bits. The push buttons have type 0 there and
        // WS_TABSTOP lies far above these bits, so just the three frames are passed over.
        if (std::strcmp(item.className, "Button") == 0 && !(item.style & BS_GROUPBOX)) {
            // Held by pointer so that the wrapper of an already subclassed window keeps its
            // address when the vector grows.
            m_buttons.push_back(std::make_unique<CBaseButton>());
            m_buttons.back()->SubclassDlgItem(item.id, this);
        } else if (std::strcmp(item.className, "Edit") == 0) {
            m_edits.push_back(std::make_unique<CBaseEdit>());
            m_edits.back()->SubclassDlgItem(item.id, this);
        }
    }
    m_from.SubclassDlgItem(IDC_FROM, this);
    m_to.SubclassDlgItem(IDC_TO, this);
    std::string help;
    for (const char* part : kHelp)
        help += part;
    SetDlgItemText(IDC_HELP, help.c_str());
    const RECT empty = {0, 0, 0, 0};
    const UINT ids[2] = {IDC_GRID_TOGETHER, IDC_GRID_RARE};
    for (int l = 0; l < 2; ++l) {
        m_grids[l] = static_cast<IZovGridCtrl*>(skip::CreateComponent("ZovGrid.dll", "IZovGridCtrl"));
        // A grid that could not be created stays null. The rest of the page tests for that, so the
        // settings controls still work without it.
        if (!m_grids[l])
            continue;
        m_grids[l]->Create(&empty, this, ids[l], 0, 0, TRUE);
        m_grids[l]->SetSelectionMode(GRIDCTRL_SEL_ROWS);
    }
    LoadSettings();
    for (IZovGridCtrl* g : m_grids) {
        if (!g)
            continue;
        g->Reset(0, 3);
        g->SetColumnName(0, "序号");
        g->SetColumnName(1, "号码");
        g->SetColumnName(2, "次数");
        g->SetDefaultColors(0x00FFFF, 0x00FFFF, 0x9E4800, 0xFFFFFF);
        for (int c = 0; c < 3; ++c)
            g->SetColumnSortable(c, 1, 0); // the page sorts its whole list itself
        g->AutoFitAllColumns(0, 20, 10000);
    }
    // Both lists are empty at this point, which leaves the tally buttons as the enabled ones of
    // each list's button row.
    UpdateButtons();
    return TRUE;
}

void CCodeXSXKPage::OnDestroy() {
    // Taken by reference so that the member itself becomes null, and later calls that test the
    // grid return early. The grid window is destroyed before its component is released.
    for (IZovGridCtrl*& g : m_grids) {
        if (g) {
            g->Destroy();
            skip::ReleaseComponent(g);
        }
        g = nullptr;
    }
    m_entries[0].clear();
    m_entries[1].clear();
    CBaseChildDialog::OnDestroy();
}

// Sends just the page index; the container then fetches the values through Settings(). SendMessage
// returns after the container has handled it, so the values are stored when this method returns.
void CCodeXSXKPage::SaveSettings() {
    if (m_container)
        m_container->SendMessage(WM_XSXK_SAVESETTINGS, WPARAM(m_index), 0);
}

// Puts m_settings into the controls and fits the issue range to the draws at hand. It relies on
// the draws being in ascending issue order, since the first and last entries serve as the lower
// and upper bounds. Without draws the stored range is left as it is.
void CCodeXSXKPage::LoadSettings() {
    char text[16];
    const struct {
        UINT id;
        int value;
    } edits[4] = {{IDC_TOGETHER_MIN, m_settings.togetherMin},
                  {IDC_TOGETHER_MAX, m_settings.togetherMax},
                  {IDC_RARE_MIN, m_settings.rareMin},
                  {IDC_RARE_MAX, m_settings.rareMax}};
    // -1 means no bound and appears as a blank field; ReadSettings turns a blank optional field
    // back into -1.
    for (const auto& e : edits) {
        std::snprintf(text, sizeof text, "%d", e.value);
        SetDlgItemText(e.id, e.value == -1 ? "" : text);
    }
    // Emptied first because the container's Refresh calls this method again on a page that is
    // already filled.
    m_from.ResetContent();
    m_to.ResetContent();
    IDrawData* data = Data();
    const int count = data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    std::vector<int> issues;
    for (int i = 0; i < count; ++i) {
        IDrawRecord* r = data->GetDraw(i, DRAW_VIEW_ANALYSIS);
        issues.push_back(r ? r->GetIssue() : 0);
    }
    for (int issue : issues) {
        std::snprintf(text, sizeof text, "%07d", issue);
        // The issue travels as item data, so the padded text never has to be parsed: issue 99001
        // shows as 0099001 and is read back as 99001. The combo has no sort style, so entries keep
        // the order in which they are added.
        m_from.SetItemData(m_from.AddString(text), DWORD_PTR(uint32_t(issue)));
    }
    // The open end goes first and the issues follow from newest to oldest, so index 0 is "latest
    // draw" and index 1 the newest issue. The selections below depend on these positions. Cut to
    // 32 bits, the item data reads as -1 again, the same value toIssue uses.
    m_to.SetItemData(m_to.AddString("当前期"), DWORD_PTR(-1));
    for (auto it = issues.rbegin(); it != issues.rend(); ++it) {
        std::snprintf(text, sizeof text, "%07d", *it);
        m_to.SetItemData(m_to.AddString(text), DWORD_PTR(uint32_t(*it)));
    }
    // Selects the entry whose item data equals the issue, or clears the selection when there is
    // none. ReadSettings then falls back on the stored value.
    auto select = [](CBaseComboBox& box, int issue) {
        for (int i = 0; i < box.GetCount(); ++i)
            if (int(uint32_t(box.GetItemData(i))) == issue) {
                box.SetCurSel(i);
                return;
            }
        box.SetCurSel(-1);
    };
    if (!issues.empty()) {
        // A start before the oldest draw moves up to it. With a stored start of 0 and an oldest
        // issue of 101, the setting becomes 101 and the first entry is selected.
        if (m_settings.fromIssue < issues.front()) {
            m_settings.fromIssue = issues.front();
            m_from.SetCurSel(0);
        } else {
            select(m_from, m_settings.fromIssue);
        }
        if (m_settings.toIssue == -1) {
            m_to.SetCurSel(0);
        } else if (m_settings.toIssue > issues.back()) {
            m_settings.toIssue = issues.back();
            m_to.SetCurSel(1);
        } else {
            select(m_to, m_settings.toIssue);
            if (m_to.GetCurSel() < 0) {
                // An issue no longer in the draw data (or none stored yet): up to the latest draw.
                m_settings.toIssue = -1;
                m_to.SetCurSel(0);
            }
        }
    }
    // The range may have been adjusted above, so the stored copy is brought into line.
    SaveSettings();
}

// Moves the controls into m_settings after checking them. what 0 reads the count limits of the
// list, 1 the issue range, 2 both. It returns 1, or 0 with a message in error. Each part is stored
// once its own check passes, so with 2 the new limits are already in m_settings if the issue range
// is then refused.
int CCodeXSXKPage::ReadSettings(int list, int what, std::string* error) {
    const std::string minText = EditText(this, list == 0 ? IDC_TOGETHER_MIN : IDC_RARE_MIN);
    const std::string maxText = EditText(this, list == 0 ? IDC_TOGETHER_MAX : IDC_RARE_MAX);
    if (what == 0 || what == 2) {
        // atoi yields 0 for a blank, so whether a bound was entered is judged by the text and not
        // by the number. A minimum of 5 with a blank maximum gives lo 5 and hi 0, skips the hi <
        // lo test, and is stored as 5 and -1.
        const int lo = std::atoi(minText.c_str()), hi = std::atoi(maxText.c_str());
        if (list == 0) {
            if (minText.empty()) {
                *error = "相生号码次数范围设置不正确，范围的最小值不能为空\r\n";
                return 0;
            }
            if (lo < 0 || hi < 0 || (!maxText.empty() && hi < lo)) {
                *error = "相生号码次数范围设置不正确，请重新输入\r\n";
                return 0;
            }
            m_settings.togetherMin = lo;
            m_settings.togetherMax = maxText.empty() ? -1 : hi;
        } else {
            if (maxText.empty()) {
                *error = "相克号码次数范围设置不正确，范围的最大值不能为空\r\n";
                return 0;
            }
            // The mirror case: here the minimum may be blank. A blank minimum with a maximum of 2
            // is stored as -1 and 2, while 3 and 2 are refused.
            if (lo < 0 || hi < 0 || (!minText.empty() && lo > hi)) {
                *error = "相克号码次数范围设置不正确，请重新输入\r\n";
                return 0;
            }
            m_settings.rareMax = hi;
            m_settings.rareMin = minText.empty() ? -1 : lo;
        }
    }
    // Both lists tally the range the combos show, so both read it.
    if (what == 1 || what == 2) {
        // A combo without a selection keeps the stored issue. That happens when there are no
        // draws, or when LoadSettings did not find the starting issue.
        const int from = m_from.GetCurSel(), to = m_to.GetCurSel();
        const uint32_t fromIssue =
            from >= 0 ? uint32_t(m_from.GetItemData(from)) : uint32_t(m_settings.fromIssue);
        const int32_t toIssue = to >= 0 ? int32_t(uint32_t(m_to.GetItemData(to))) : m_settings.toIssue;
        // The open end is exempt from the order check, since any start may run up to the latest
        // draw. From 50 to 40 is refused; from 50 to 50 is a range of one draw.
        if (toIssue != -1 && uint32_t(toIssue) < fromIssue) {
            *error = "您选择的最小分析期号不能够大于最大分析期号，请重新选择\r\n";
            return 0;
        }
        m_settings.fromIssue = int32_t(fromIssue);
        m_settings.toIssue = toIssue;
    }
    return 1;
}

// Translates the issue range into inclusive draw indexes and returns false when nothing is left
// between them. With issues 101 to 105, a range of 102 to 104 gives 1 and 3. A start that is not
// found leaves first at 0, the oldest draw. Tally and View both use it, so they cover the same
// draws for the same settings.
bool CCodeXSXKPage::Range(int* first, int* last) {
    IDrawData* data = Data();
    const int count = data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    *first = 0;
    *last = -1;
    for (int i = 0; i < count; ++i) {
        IDrawRecord* r = data->GetDraw(i, DRAW_VIEW_ANALYSIS);
        if (!r)
            continue;
        if (r->GetIssue() == m_settings.fromIssue)
            *first = i;
        if (m_settings.toIssue != -1 && r->GetIssue() == m_settings.toIssue)
            *last = i;
    }
    if (m_settings.toIssue == -1)
        *last = count - 1;
    // A last draw no longer present, or before the first, leaves no range to work on.
    return *last >= *first && *last >= 0;
}

// Counts all groups of the page's size and fills one list with those inside its limits. It expects
// m_settings to be current, so OnCommand runs ReadSettings first. It returns true when the list
// has been filled. A cancel or an unusable range keeps the old list, while a result without
// matches empties it.
bool CCodeXSXKPage::Tally(int list) {
    CWaitCursor wait;
    IDrawData* data = Data();
    int first = 0, last = -1;
    if (!data || !Range(&first, &last)) {
        skip::Inform(this, "没有符合条件的号码，请设置合适的条件后再统计");
        return false;
    }
    const int n = data->GetMaxNumber(DRAW_VIEW_ANALYSIS);
    const int perDraw = data->GetNumberCount(DRAW_VIEW_ANALYSIS);
    std::vector<std::vector<int>> draws;
    for (int i = first; i <= last; ++i) {
        IDrawRecord* r = data->GetDraw(i, DRAW_VIEW_ANALYSIS);
        std::vector<int> numbers;
        // A missing record still adds an empty entry, which leaves one entry per draw of the
        // range; it cannot hold a group.
        for (int j = 0; r && j < perDraw; ++j)
            numbers.push_back(r->GetNumbers()[j]);
        draws.push_back(std::move(numbers));
    }
    // The list starts with every possible group and not just those seen in the draws, so that the
    // rare list can find groups with count 0. It grows quickly with the group size: 33 numbers
    // taken 3 at a time make 5456 groups.
    std::vector<XSXKGroup> groups = MakeGroups(n, m_k);
    auto* progress = static_cast<IProgress*>(skip::CreateComponent("ZovOther.dll", "IProgress"));
    if (progress) {
        progress->Create("相生相克数据处理进度框", 1);
        progress->SetRange(100);
        progress->SetStep(1);
        progress->SetText("正在处理数据，请等待 ...");
    }
    // StepIt returning 0 cancels the tally. Without a progress component the callback answers true
    // each time, so the tally runs to its end.
    const bool done = TallyGroups(&groups, m_k, n, draws,
                                  [&](size_t, size_t) { return !progress || progress->StepIt() != 0; });
    // Each way out after this point calls it once, as the progress window has to be closed before
    // its component is released.
    auto release = [&] {
        if (progress) {
            progress->Close();
            skip::ReleaseComponent(progress);
        }
    };
    // Messages still waiting after the last callback are handled here, so a cancel that arrives
    // late counts as well.
    if (!done || (progress && progress->PumpMessages())) {
        release(); // cancelled: both lists keep what they showed
        return false;
    }
    std::vector<XSXKGroup> selected = SelectGroups(groups, list == 0, m_settings);
    if (selected.empty()) {
        // The progress window goes before the message box opens. Page 0 goes with an empty list,
        // as in Clear.
        release();
        m_entries[list].clear();
        m_page[list] = 0;
        ShowListPage(list);
        UpdateButtons();
        skip::Inform(this, "没有符合条件的号码，请设置合适的条件后再统计");
        return false;
    }
    // This leaves the remembered column click alone, so a click on the column clicked last still
    // reverses its direction.
    SortDefault(&selected, m_k);
    m_entries[list] = std::move(selected);
    m_page[list] = 1;
    if (progress) {
        progress->SetPos(100);
        progress->SetText("正在显示数据，请稍后。。。");
    }
    ShowListPage(list);
    release();
    UpdateButtons();
    return true;
}

// Fills the grid with the current page of a list. It must run after each change to m_entries or
// m_page, because the grid holds copies of the text and indexes into the list.
void CCodeXSXKPage::ShowListPage(int list) {
    IZovGridCtrl* g = m_grids[list];
    if (!g)
        return;
    const std::vector<XSXKGroup>& entries = m_entries[list];
    const int rows = DisplayPageRows(entries.size(), m_page[list]);
    g->Reset(rows, 0);
    for (int r = 0; r < rows; ++r) {
        // Page 3, row 5 is entry 1000 * (3 - 1) + 5 = 2005. An empty list has no rows, so page 0
        // does not reach this calculation.
        const size_t e = size_t(kXsxkRowsPerPage) * size_t(m_page[list] - 1) + size_t(r);
        const XSXKGroup& group = entries[e];
        std::string text;
        char number[8];
        for (int i = 0; i < m_k; ++i) {
            // Send reads the numbers back out of this text, so they must stay decimal and
            // separated by blanks.
            std::snprintf(number, sizeof number, "%02d ", group.numbers[i]);
            text += number;
        }
        // The number shown restarts at 1 on each page; the position in the whole list is kept as
        // row data, which View uses to find the group.
        g->SetCellInt(r, 0, r + 1, GRIDCTRL_CELL_INT);
        g->SetCellText(r, 1, text.c_str());
        g->SetCellInt(r, 2, group.count, GRIDCTRL_CELL_INT);
        g->SetRowData(r, int(e));
    }
    g->SetAllRowHeights(21);
    g->AutoFitAllColumns(0, 20, 10000);
    g->SetColumnColors(0, 0, 0xDCDCDC);
    g->SetFixedColumns(1, 0);
    g->Redraw();
}

// Takes any page number and brings it into range, so callers need no checks: with 6 pages, 0
// becomes 1 and 99 becomes 6. An empty list returns first because std::clamp requires its lower
// bound not to exceed the upper one.
void CCodeXSXKPage::GoToPage(int list, int page) {
    const int pages = DisplayPageCount(m_entries[list].size());
    if (pages == 0)
        return;
    m_page[list] = std::clamp(page, 1, pages);
    ShowListPage(list);
    UpdateButtons();
}

// Sorts the whole list, not just the visible rows, and stays on the same page number, which may
// then show other groups. The first click on a column sorts ascending and another click on it
// reverses that.
void CCodeXSXKPage::SortList(int list, bool byCount) {
    if (m_entries[list].empty())
        return;
    const int column = byCount ? 2 : 1;
    if (g_sortColumn[list] != column) {
        g_sortColumn[list] = column;
        g_sortAscending[list] = true;
    } else {
        g_sortAscending[list] = !g_sortAscending[list];
    }
    SortGroups(&m_entries[list], m_k, byCount, g_sortAscending[list]);
    ShowListPage(list);
    UpdateButtons();
}

// Brings the buttons, the page field and the page label in line with the lists. Call it after any
// change to m_entries or m_page.
void CCodeXSXKPage::UpdateButtons() {
    for (int l = 0; l < 2; ++l) {
        const ListIds& ids = kIds[l];
        const size_t c = m_entries[l].size();
        const int p = m_page[l], P = DisplayPageCount(c);
        auto enable = [this](UINT id, bool on) {
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(on ? TRUE : FALSE);
        };
        // Exactly 1000 entries still fit one page and leave paging off; 1001 turn it on.
        const bool paged = c > size_t(kXsxkRowsPerPage);
        enable(ids.jump, paged);
        enable(ids.edit, paged);
        enable(ids.label, paged);
        enable(ids.first, paged && p != 1);
        enable(ids.previous, paged && p != 1);
        enable(ids.next, paged && p != P);
        enable(ids.last, paged && p != P);
        for (UINT id : {ids.exportList, ids.send, ids.sendAll, ids.view})
            enable(id, c > 0);
        enable(ids.tally, true);
        char text[32];
        // This overwrites what was typed for a jump, so the field shows the page actually reached.
        std::snprintf(text, sizeof text, "%d", p);
        SetDlgItemText(ids.edit, text);
        std::snprintf(text, sizeof text, "%d/%d", p, P);
        SetDlgItemText(ids.label, text);
    }
}

// Returns the tickets that contain at least one of the groups, or null if the component cannot be
// created. It starts from the set MakeAll builds and removes the rest. The caller owns the result
// and has to release it or hand it on.
ICodeData* CCodeXSXKPage::MakeTicketSet(const std::vector<std::vector<int>>& groups) {
    CSkipApp& app = SkipApp();
    auto* set = static_cast<ICodeData*>(skip::CreateComponent("ZovCode.dll", "ICodeData"));
    if (!set)
        return nullptr;
    set->Initialize(app.host);
    set->Create(0, 0, 0, app.drawData ? app.drawData->GetAnalysisMode(nullptr, nullptr) : nullptr);
    set->MakeAll(0);
    const int M = app.drawData ? app.drawData->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0;
    for (int i = 0; i < set->GetCount(); ++i) {
        const uint8_t* numbers = set->GetRecord(i, nullptr);
        bool kept = false;
        for (const std::vector<int>& g : groups) {
            // One absent number rules a group out: {3, 7} matches a ticket with 3, 7 and 12 but
            // not one with 3, 8 and 12. An empty group would match every ticket.
            bool all = true;
            for (int v : g)
                all = all && std::find(numbers, numbers + M, uint8_t(v)) != numbers + M;
            if (all) {
                kept = true;
                break;
            }
        }
        // Records are marked here and removed together after the loop, so the indexes stay valid
        // while it runs.
        if (!kept)
            set->MarkRecord(i);
    }
    set->RemoveMarked(nullptr);
    return set;
}

// Reduces the tickets to those containing one of the chosen groups and passes them to the frame
// window. With all set it takes the whole list across its pages; otherwise it takes the rows
// selected in the grid, which holds one page.
void CCodeXSXKPage::Send(int list, bool all) {
    CWaitCursor wait;
    std::vector<std::vector<int>> groups;
    if (all) {
        for (const XSXKGroup& g : m_entries[list])
            groups.emplace_back(g.numbers, g.numbers + m_k);
    } else {
        IZovGridCtrl* grid = m_grids[list];
        for (int i = 0; grid && i < grid->GetSelectionCount(); ++i) {
            const char* text = grid->GetCellText(grid->GetSelection(nullptr, i), 1, nullptr);
            std::vector<int> g;
            // Parses the text written by ShowListPage: "03 07 12 " gives 3, 7 and 12. At the
            // trailing blank strtol finds no digits and leaves end at p, which ends the loop.
            for (const char* p = text ? text : ""; *p;) {
                char* end = nullptr;
                const long v = std::strtol(p, &end, 10);
                if (end == p)
                    break;
                if (int(g.size()) < m_k)
                    g.push_back(int(v));
                p = end;
            }
            groups.push_back(g);
        }
        if (groups.empty()) {
            skip::Inform(this, "没有数据可缩水！");
            return;
        }
    }
    ICodeData* set = MakeTicketSet(groups);
    if (!set)
        return;
    // The window that takes the codes is two levels above the container. If it cannot be reached,
    // the set is released here, as nobody else would receive it.
    CWnd* parent = m_container ? m_container->GetParent() : nullptr;
    CWnd* frame = parent ? parent->GetParent() : nullptr;
    if (!frame) {
        skip::ReleaseComponent(set);
        return;
    }
    // The message is posted and handled after this method has returned, so the set goes along as a
    // handle and is not released here.
    frame->PostMessage(WM_FUNCWND_SENDCODES, CODESRC_SKIP, OpenCodeSetHandle(set));
}

// Charts how the chosen groups hit over the draw range, treating them as one: a draw counts as a
// hit when it holds any of them completely. Without a selection all rows of the shown page are
// used. The range comes from the present settings, which may have changed since the list was
// tallied.
void CCodeXSXKPage::View(int list) {
    IZovGridCtrl* grid = m_grids[list];
    if (!grid)
        return;
    std::vector<int> rows;
    for (int i = 0; i < grid->GetSelectionCount(); ++i)
        rows.push_back(grid->GetSelection(nullptr, i));
    if (rows.empty())
        for (int r = 0; r < grid->GetRowCount(); ++r)
            rows.push_back(r);
    // These point into m_entries and are last used before DoModal, whose message loop could let
    // the list change.
    std::vector<const XSXKGroup*> groups;
    for (int r : rows) {
        const int e = grid->GetRowData(r);
        if (e >= 0 && size_t(e) < m_entries[list].size())
            groups.push_back(&m_entries[list][size_t(e)]);
    }
    int first = 0, last = -1;
    IDrawData* data = Data();
    if (groups.empty() || !data || !Range(&first, &last))
        return;
    const int perDraw = data->GetNumberCount(DRAW_VIEW_ANALYSIS);
    HitSeries series;
    for (int i = first; i <= last; ++i) {
        IDrawRecord* r = data->GetDraw(i, DRAW_VIEW_ANALYSIS);
        bool hit = false;
        for (const XSXKGroup* g : groups) {
            // Counts the drawn numbers that belong to the group, which relies on a draw not
            // repeating a number. For {3, 7} a draw with both gives 2 and is a hit; a draw with 3
            // alone gives 1.
            int in = 0;
            for (int j = 0; r && j < perDraw; ++j)
                in += std::find(g->numbers, g->numbers + m_k, r->GetNumbers()[j]) != g->numbers + m_k;
            if (in >= m_k) {
                hit = true;
                break;
            }
        }
        // A missing record is entered as a miss, so a position in the series remains the offset
        // from the first draw.
        series.push_back(hit ? 1 : 0);
    }
    auto* chart = static_cast<IKLine*>(skip::CreateComponent("ZovOther.dll", "IKLine"));
    if (!chart)
        return;
    chart->Initialize(SkipApp().host);
    chart->SetTitle(list == 0 ? "相生号码详细信息" : "相克号码详细信息");
    // The number of misses since the last hit. The series 0 0 1 0 1 0 gives the points (2, 2) and
    // (4, 1) and leaves a current omission of 1.
    int gap = 0;
    for (size_t d = 0; d < series.size(); ++d) {
        if (series[d]) {
            chart->AddPoint(int(d), gap);
            gap = 0;
        } else {
            ++gap;
        }
    }
    chart->SetCurrentOmission(gap);
    chart->DoModal();
    skip::ReleaseComponent(chart);
}

// Drops the results of both lists but keeps the settings.
void CCodeXSXKPage::Clear() {
    for (int l = 0; l < 2; ++l) {
        m_entries[l].clear();
        m_page[l] = 0;
        if (m_grids[l]) {
            m_grids[l]->Reset(0, 0);
            m_grids[l]->Redraw();
        }
    }
    UpdateButtons();
}

// The items carry the ids of the buttons below the list, so a choice arrives in OnCommand just
// like a click. Commands that need entries are greyed while the list is empty. GetCursorPos gives
// screen coordinates, which TrackPopupMenu expects.
void CCodeXSXKPage::ShowMenu(int list) {
    const ListIds& ids = kIds[list];
    const UINT grey = m_entries[list].empty() ? MF_GRAYED : 0;
    CBaseMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ids.tally, "统计");
    menu.AppendMenu(MF_STRING | grey, ids.exportList, "导出");
    menu.AppendMenu(MF_STRING | grey, ids.send, "缩水");
    menu.AppendMenu(MF_STRING | grey, ids.sendAll, "全缩水");
    menu.AppendMenu(MF_STRING | grey, ids.view, "查看");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, IDC_CLOSE, "关闭");
    menu.MakeOwnerDraw();
    CPoint point;
    ::GetCursorPos(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

BOOL CCodeXSXKPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_CLOSE) {
        // Posted, not sent, so this handler has returned before the window is asked to close.
        if (CWnd* parent = m_container ? m_container->GetParent() : nullptr)
            parent->PostMessage(WM_FUNCWND_CLOSE, FUNC_CODE_XSXK, 0);
        return TRUE;
    }
    std::string error;
    if ((id == IDC_TOGETHER_MIN || id == IDC_TOGETHER_MAX || id == IDC_RARE_MIN || id == IDC_RARE_MAX) &&
        code == EN_KILLFOCUS) {
        // Invalid input is ignored quietly while the user is still editing, and the last valid
        // values stay in force; the message appears when a tally is started. Choosing the list by
        // comparison requires both rare ids to be numbered above IDC_TOGETHER_MAX.
        if (ReadSettings(id <= IDC_TOGETHER_MAX ? 0 : 1, 0, &error))
            SaveSettings();
        return TRUE;
    }
    if ((id == IDC_FROM || id == IDC_TO) && code == CBN_SELCHANGE) {
        if (ReadSettings(0, 1, &error))
            SaveSettings();
        return TRUE;
    }
    for (int l = 0; l < 2; ++l) {
        const ListIds& ids = kIds[l];
        if (id == ids.tally) {
            // Everything is read again because the menu can start a tally while an edit still has
            // the focus and its new text has not been taken over.
            if (!ReadSettings(l, 2, &error)) {
                skip::Inform(this, error.c_str());
                return TRUE;
            }
            SaveSettings();
            Tally(l);
            return TRUE;
        }
        if (id == ids.first || id == ids.previous || id == ids.next || id == ids.last || id == ids.jump) {
            const int pages = DisplayPageCount(m_entries[l].size());
            // The target may lie outside the list, such as 0 from a jump field without a number;
            // GoToPage corrects it.
            int page = m_page[l];
            if (id == ids.first)
                page = 1;
            else if (id == ids.previous)
                page = page - 1;
            else if (id == ids.next)
                page = page + 1;
            else if (id == ids.last)
                page = pages;
            else
                page = std::atoi(EditText(this, ids.edit).c_str());
            GoToPage(l, page);
            return TRUE;
        }
        if (id == ids.send || id == ids.sendAll) {
            Send(l, id == ids.sendAll);
            return TRUE;
        }
        if (id == ids.view) {
            View(l);
            return TRUE;
        }
        if (id == ids.exportList) {
            if (m_grids[l]) {
                char name[256];
                std::snprintf(name, sizeof name, l == 0 ? "相生号码列表_%s" : "相克号码列表_%s",
                              skip::IssueLabel());
                m_grids[l]->ExportToFile(name, nullptr);
            }
            return TRUE;
        }
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

BOOL CCodeXSXKPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const UINT id = UINT(wParam);
    if (!header || (id != IDC_GRID_TOGETHER && id != IDC_GRID_RARE))
        return CBaseChildDialog::OnNotify(wParam, lParam, result);
    const int list = id == IDC_GRID_TOGETHER ? 0 : 1;
    // The header is the first member of the structure, so the same pointer serves for both. Just
    // the item and column fields are used, and only for the codes that supply them.
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lParam);
    switch (header->code) {
    case NM_RCLICK:
        ShowMenu(list);
        return TRUE;
    case NM_DBLCLK:
        // A double click beside the rows reports -1. Without this test View could run with no
        // selection and chart the whole page.
        if (nm->iItem >= 0)
            View(list);
        return TRUE;
    case LVN_COLUMNCLICK:
        // Column 0 is the row number of the page and offers nothing to sort by.
        if (nm->iSubItem == 1 || nm->iSubItem == 2)
            SortList(list, nm->iSubItem == 2);
        return TRUE;
    default:
        return CBaseChildDialog::OnNotify(wParam, lParam, result);
    }
}

// Places all controls from the client size; the two lists have fixed widths and the help text
// takes what remains. Sizes can arrive before OnInitDialog has created the grids, hence the early
// return.
void CCodeXSXKPage::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    if (!m_grids[0] || !m_grids[1])
        return;
    const int W = cx, H = cy;
    // Rounds the grid height down to whole rows of 21, the height ShowListPage sets. For a client
    // height of 500, 370 / 21 is 17 rows, so R is 357. The controls below hang on R and move with
    // it.
    const int R = std::max(0, (H - 130) / 21 * 21);
    auto place = [this](UINT id, int x, int y, int w, int h) {
        if (CWnd* wnd = GetDlgItem(id))
            wnd->MoveWindow(x, y, std::max(w, 0), std::max(h, 0));
    };
    place(1169, 5, 5, 290, H - 35);
    place(1170, 300, 5, 290, H - 35);
    place(1171, 595, 5, W - 600, H - 35);
    place(IDC_HELP, 605, 25, W - 620, H - 65);
    for (int l = 0; l < 2; ++l) {
        const int x0 = l == 0 ? 10 : 305;
        const RECT grid = {x0, 20, x0 + 280, R + 20};
        m_grids[l]->MoveWindow(&grid);
        const ListIds& ids = kIds[l];
        const int labelW = 60, editW = 36;
        // (274 - 60 - 36) / 5 gives buttons 35 wide. With a gap of 1 the five take 180, the edit
        // follows there, and the label runs from 218 to 278, inside the grid's width of 280.
        const int d = (274 - labelW - editW) / 5;
        int x = x0;
        for (UINT id : {ids.first, ids.previous, ids.next, ids.last, ids.jump}) {
            place(id, x, R + 25, d, 21);
            x += d + 1;
        }
        place(ids.edit, x, R + 25, editW, 21);
        place(ids.label, x + editW + 2, R + 28, labelW, 18);
        // Centres the two edits and the caption between them: (278 - 230) / 2 puts the row 24 to
        // the right of the list's edge.
        const int rangeX = x0 + (278 - (40 + 150 + 40)) / 2;
        place(l == 0 ? IDC_TOGETHER_MIN : IDC_RARE_MIN, rangeX, R + 55, 40, 21);
        place(l == 0 ? 1177U : 1178U, rangeX + 42, R + 58, 150, 18);
        place(l == 0 ? IDC_TOGETHER_MAX : IDC_RARE_MAX, rangeX + 192, R + 55, 40, 21);
        const UINT commands[5] = {ids.tally, ids.send, ids.sendAll, ids.exportList, ids.view};
        for (int i = 0; i < 5; ++i)
            place(commands[i], x0 + i * 56, R + 80, 54, 21);
    }
    place(1183, 5, H - 20, 110, 18);
    place(IDC_FROM, 115, H - 23, 90, 22);
    place(1186, 210, H - 20, 18, 18);
    place(IDC_TO, 230, H - 23, 90, 22);
    place(IDC_CLOSE, W - 65, H - 26, 60, 21);
}

// ---------------------------------------------------------------------------------------------
// Container (1028)

const DialogTemplate& CCodeXSXKDlg::Template() {
    static const DialogTemplate tpl{IDD,
                                    "",
                                    0,
                                    0,
                                    600,
                                    360,
                                    kStyle,
                                    0,
                                    "宋体",
                                    9,
                                    {
                                        {IDC_TAB, "SysTabControl32", "", 0, 0, 100, 100, WS_TABSTOP},
                                        {IDC_EXIT, "Button", "退出", 0, 0, 40, 14, WS_TABSTOP},
                                    }};
    return tpl;
}

CCodeXSXKDlg::CCodeXSXKDlg(CWnd* parent) : CBaseChildDialog(Template(), parent) {}

CCodeXSXKDlg::~CCodeXSXKDlg() = default;

BOOL CCodeXSXKDlg::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_tabs.SubclassDlgItem(IDC_TAB, this);
    m_exit.SubclassDlgItem(IDC_EXIT, this);
    // Read before the pages are made, as each page is given its entry of this block.
    if (IConfig* config = SkipApp().config)
        config->GetValue(CFG_XSXK_PAGES, m_block, int(sizeof m_block));
    m_exit.ShowWindow(SW_HIDE);
    IDrawData* data = Data();
    // Without draw data there are no tabs, and ShowPage(0) below returns at its range check. The
    // limit of 8 also keeps i within the ten entries of m_block.
    const int count =
        std::min(data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0, 8); // groups hold 8 numbers
    for (int i = 0; i < count; ++i) {
        char caption[16];
        std::snprintf(caption, sizeof caption, "%d码", i + 1);
        m_tabs.InsertItem(i, caption);
        auto page = std::make_unique<CCodeXSXKPage>(this, i, m_block[i]);
        page->Create(CCodeXSXKPage::Template(), this);
        page->ShowWindow(SW_HIDE);
        m_pages.push_back(std::move(page));
    }
    ShowPage(0);
    return TRUE;
}

void CCodeXSXKDlg::OnDestroy() {
    // The windows are destroyed while their page objects still exist, because each page releases
    // its grids in its own OnDestroy.
    for (auto& page : m_pages)
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
    m_pages.clear();
    CBaseChildDialog::OnDestroy();
}

void CCodeXSXKDlg::ShowPage(int i) {
    if (i < 0 || i >= int(m_pages.size()))
        return;
    m_current = i;
    // Setting the selection from code sends no TCN_SELCHANGE, so this does not call itself again
    // through OnNotify.
    m_tabs.SetCurSel(i);
    for (size_t k = 0; k < m_pages.size(); ++k)
        m_pages[k]->ShowWindow(int(k) == i ? SW_SHOW : SW_HIDE);
}

// Discards the results of every page, then lets the page in front read the draws and fit its range
// to them.
void CCodeXSXKDlg::Refresh() {
    for (auto& page : m_pages)
        page->Clear();
    if (CCodeXSXKPage* top = Page(m_current))
        top->LoadSettings();
}

LRESULT CCodeXSXKDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_XSXK_SAVESETTINGS) {
        const int i = int(wParam);
        // The sender is looked up by index, and the index is also checked against the ten entries
        // of the block. The block is written as a whole, so one page's change stores the settings
        // of all of them.
        if (CCodeXSXKPage* page = Page(i); page && i < 10) {
            m_block[i] = page->Settings();
            if (IConfig* config = SkipApp().config)
                config->SetValue(CFG_XSXK_PAGES, int(sizeof m_block), m_block);
        }
        return 1;
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

BOOL CCodeXSXKDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_EXIT) {
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_FUNCWND_CLOSE, FUNC_CODE_XSXK, 0);
        return TRUE;
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

BOOL CCodeXSXKDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // This notification comes after the tab control has switched, so GetCurSel already gives the
    // new tab.
    if (header && UINT(wParam) == IDC_TAB && header->code == TCN_SELCHANGE) {
        ShowPage(m_tabs.GetCurSel());
        return TRUE;
    }
    return CBaseChildDialog::OnNotify(wParam, lParam, result);
}

void CCodeXSXKDlg::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    // A size message may come before OnInitDialog has attached the tab control. Hidden pages are
    // resized too, so that switching tabs needs no layout.
    if (!m_tabs.GetSafeHwnd())
        return;
    m_tabs.MoveWindow(5, 5, std::max(0, cx - 10), std::max(0, cy - 10));
    for (auto& page : m_pages)
        page->MoveWindow(10, 30, std::max(0, cx - 20), std::max(0, cy - 40));
}

// ---------------------------------------------------------------------------------------------
// Component

CCodeXSXK::~CCodeXSXK() {
    // A child window is destroyed along with its parent, so the handle is checked with the system
    // before the window is destroyed here.
    if (m_window && m_window->GetSafeHwnd() && ::IsWindow(m_window->GetSafeHwnd()))
        m_window->DestroyWindow();
}

int CCodeXSXK::QueryInterface(void** out) {
    *out = static_cast<ICodeXSXK*>(this);
    // The cast above matters because out is untyped: it stores the address of the interface part
    // of the object, which the caller then uses as such.
    return 1;
}

void CCodeXSXK::GetKey(ComponentKey* out) {
    *out = CodeXsxkComponentKey();
}

// The host is attached first because creating the window fills the pages from the draw data and
// the configuration. A later call attaches the host again but keeps the existing window under its
// first parent.
int CCodeXSXK::Initialize(IZovMain* host, HWND parent, FunctionId, int) {
    m_parent = parent;
    SkipApp().AttachHost(host);
    if (!m_window) {
        m_window = std::make_unique<CCodeXSXKDlg>(CWnd::FromHandle(parent));
        m_window->Create(CCodeXSXKDlg::Template(), CWnd::FromHandle(parent));
    }
    return 1;
}

int CCodeXSXK::Show(int nCmdShow) {
    if (!m_window || !m_window->GetSafeHwnd())
        return 0;
    return m_window->ShowWindow(nCmdShow);
}

HWND CCodeXSXK::GetHwnd() {
    return m_window ? m_window->GetSafeHwnd() : nullptr;
}

// FALSE tells the caller that the message was not consumed, which is also the answer while there
// is no window.
BOOL CCodeXSXK::PreTranslateMessage(MSG* msg) {
    if (!m_window || !m_window->GetSafeHwnd() || !msg)
        return FALSE;
    return m_window->PreTranslateMessage(msg);
}

// Does nothing until Initialize has created the window.
void CCodeXSXK::Refresh() {
    if (m_window && m_window->GetSafeHwnd())
        m_window->Refresh();
}
