/*
 * Runs the skew searches and shows their rows in a grid. Search follows the current tab:
 * conditions are computed by m_engine into m_rowTable, with m_resultRows pointing at the rows
 * picked from it, while compounds end in m_extremes; the Fill methods redraw the grid from these
 * members. m_record carries the options between pages, files and searches. OnInitDialog has to
 * create the grid and pages before it loads stored options and shows a tab. The progress dialog
 * pumps messages, so m_searching blocks a second search and m_closing stops a running one.
 */
#include "tools/skip/SkewSearchWnd.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IArrange.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConPickWnd.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IProgress.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/Collections.h"
#include "platform/CommonDialogs.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseMenu.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipDialogs.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {
constexpr DWORD kStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr COLORREF kRed = 0x0000FF;

// The order is that of m_buttons, and UpdateEnabling addresses the three settings buttons as 6, 7
// and 8, so a new id can't go in the middle. The export button is missing because OnInitDialog
// attaches it to m_export; the closing 0 is not attached.
const UINT kButtonIds[10] = {CSkewSearchWnd::IDC_SEARCH,
                             CSkewSearchWnd::IDC_SEND_NUMBERS,
                             CSkewSearchWnd::IDC_LIST_SETTINGS,
                             CSkewSearchWnd::IDC_OPEN,
                             CSkewSearchWnd::IDC_SAVE,
                             CSkewSearchWnd::IDC_CLOSE,
                             CSkewSearchWnd::IDC_SORT_SETTINGS,
                             CSkewSearchWnd::IDC_INDICATOR_SETTINGS,
                             CSkewSearchWnd::IDC_FILTER_SETTINGS,
                             0};
// Same order as m_checks. Checked and SetCheck search this table by id, while UpdateEnabling uses
// the places 0 and 3 directly.
const UINT kCheckIds[6] = {CSkewSearchWnd::IDC_SORT,        CSkewSearchWnd::IDC_INDICATOR,
                           CSkewSearchWnd::IDC_DATA_FILTER, CSkewSearchWnd::IDC_THEORY_AFTER_FILTER,
                           CSkewSearchWnd::IDC_REBOUND,     0};

// A theoretical rate this close to 0 counts as absent, and the condition grid shows a dash in the
// columns that depend on it.
bool NoTheory(const SkipRow& r) {
    return std::fabs(r.theoryRate) < 1e-8;
}

IConfig* Config() {
    return SkipApp().config;
}

// Leaves the cleared parameters in place unless the configuration returns a rule of exactly the
// expected size, so a short or missing one is not passed on in part.
void ReadRule(SkipKindParam* param) {
    param->Clear();
    uint8_t rule[NCODE_RULE_SIZE] = {};
    if (Config() && Config()->GetValue(CFG_NCODE_HIT_RULE, rule, NCODE_RULE_SIZE) == NCODE_RULE_SIZE)
        param->SetRule(rule);
}

// The progress dialog of a search; a window without the service searches without it.
class SearchProgress {
public:
    explicit SearchProgress(int step) {
        m_progress = static_cast<IProgress*>(skip::CreateComponent("ZovOther.dll", "IProgress"));
        if (m_progress) {
            m_progress->Create("偏态搜索数据处理进度框", 1);
            m_progress->SetRange(100);
            m_progress->SetStep(step);
            m_progress->SetText("正在处理数据，请等待 ...");
        }
    }
    ~SearchProgress() {
        if (m_progress) {
            m_progress->Close();
            skip::ReleaseComponent(m_progress);
        }
    }
    // Step answers true to go on, Cancelled true to stop: opposite senses that callers must keep
    // apart. Without a dialog they answer true and false, so the search runs through. Cancelled
    // also pumps messages, which is how the window can be closed in the middle of a search.
    bool Step() { return !m_progress || m_progress->StepIt() != 0; }
    bool Cancelled() { return m_progress && m_progress->PumpMessages() != 0; }
    void Text(const char* text) {
        if (m_progress)
            m_progress->SetText(text);
    }

private:
    IProgress* m_progress = nullptr;
};

// What the user reads of the kinds a search left out because they would not compute; the first
// ten by name.
std::string SkippedText(const std::vector<std::string>& skipped) {
    char head[96];
    std::snprintf(head, sizeof head, "以下%d项无法计算遗漏数据，本次搜索未列入：", int(skipped.size()));
    std::string text = head;
    for (size_t i = 0; i < skipped.size() && i < 10; ++i)
        text += "\r\n" + skipped[i];
    // With 12 names the head line says 12, ten follow by name and the dots stand for the last two.
    if (skipped.size() > 10)
        text += "\r\n……";
    return text;
}
} // namespace

CSkipFeatureWnd* NewSkewSearchWnd() {
    return new CSkewSearchWnd;
}

const DialogTemplate& CSkewSearchWnd::Template() {
    static const DialogTemplate tpl{
        IDD,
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
            {IDC_TAB, "SysTabControl32", "", 0, 0, 200, 120, WS_TABSTOP},
            {IDC_SEARCH, "Button", "搜索", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_SEND_NUMBERS, "Button", "转缩水", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_LIST_SETTINGS, "Button", "列表设置", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_EXPORT, "Button", "导出", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_OPEN, "Button", "打开", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_SAVE, "Button", "保存", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_CLOSE, "Button", "关闭", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_SORT, "Button", "高级排序", 0, 0, 48, 12, kCheck},
            {IDC_SORT_SETTINGS, "Button", "设置", 0, 0, 26, 14, WS_TABSTOP},
            {IDC_INDICATOR, "Button", "指标筛选", 0, 0, 48, 12, kCheck},
            {IDC_INDICATOR_SETTINGS, "Button", "设置", 0, 0, 26, 14, WS_TABSTOP},
            {IDC_DATA_FILTER, "Button", "数据筛选", 0, 0, 48, 12, kCheck},
            {IDC_FILTER_SETTINGS, "Button", "设置", 0, 0, 26, 14, WS_TABSTOP},
            {1116, "Static", "连续分析期数", 0, 0, 50, 10, 0},
            {IDC_RUN_LENGTH, "ComboBox", "", 0, 0, 36, 160, CBS_DROPDOWNLIST | WS_TABSTOP},
            {1114, "Static", "左侧固定列数", 0, 0, 50, 10, 0},
            {IDC_LEFT_FIXED, "ComboBox", "", 0, 0, 36, 120, CBS_DROPDOWNLIST | WS_TABSTOP},
            {1115, "Static", "右侧固定列数", 0, 0, 50, 10, 0},
            {IDC_RIGHT_FIXED, "ComboBox", "", 0, 0, 36, 120, CBS_DROPDOWNLIST | WS_TABSTOP},
            {IDC_THEORY_AFTER_FILTER, "Button", "数据筛选后计算理论值", 0, 0, 96, 12, kCheck},
            {IDC_REBOUND, "Button", "仅查找回补", 0, 0, 60, 12, kCheck},
            {IDC_NOTE_GROUP, "Button", "说明信息", 0, 0, 60, 30, BS_GROUPBOX, 0, 0},
        }};
    return tpl;
}

// The record is stamped with the family and number count of the present lottery, the same values
// ReadSkewRecord is given when a file is opened. Without draw data both are 0.
CSkewSearchWnd::CSkewSearchWnd() : CSkipFeatureWnd(Template()) {
    ResetIndicatorFilter(m_indicatorFilter);
    m_sortLabel = m_filterLabel = "当前设置：目前没有打开的文件";
    IDrawData* data = SkipApp().drawData;
    m_record.family = data ? data->GetFamily(DRAW_VIEW_ANALYSIS) : 0;
    m_record.numberCount = m_numberCount = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0;
    m_record.version = 1;
}

CSkewSearchWnd::~CSkewSearchWnd() = default;

BOOL CSkewSearchWnd::CreateIn(CWnd* parent) {
    return Create(Template(), parent);
}

int CSkewSearchWnd::DrawCount() const {
    IDrawData* data = SkipApp().drawData;
    return data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
}

bool CSkewSearchWnd::Checked(UINT id) {
    for (int i = 0; i < 5; ++i)
        if (kCheckIds[i] == id)
            return m_checks[i].GetCheck() != 0;
    return false;
}

// The dependent buttons are refreshed here, since a box set by code needs the same follow-up as
// one the user clicks.
void CSkewSearchWnd::SetCheck(UINT id, bool on) {
    for (int i = 0; i < 5; ++i)
        if (kCheckIds[i] == id)
            m_checks[i].SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    UpdateEnabling();
}

BOOL CSkewSearchWnd::OnInitDialog() {
    CSkipFeatureWnd::OnInitDialog();
    for (int i = 0; i < 9; ++i)
        m_buttons[i].SubclassDlgItem(kButtonIds[i], this);
    for (int i = 0; i < 5; ++i)
        m_checks[i].SubclassDlgItem(kCheckIds[i], this);
    m_export.SubclassDlgItem(IDC_EXPORT, this);
    m_tabs.SubclassDlgItem(IDC_TAB, this);
    m_leftFixed.SubclassDlgItem(IDC_LEFT_FIXED, this);
    m_rightFixed.SubclassDlgItem(IDC_RIGHT_FIXED, this);
    m_runLength.SubclassDlgItem(IDC_RUN_LENGTH, this);
    if (CWnd* close = GetDlgItem(IDC_CLOSE))
        close->ShowWindow(SW_HIDE);
    // Only a stored setting of exactly this size replaces m_view; otherwise the defaults stay.
    // This has to come before the columns and the boxes below are set from it.
    SkipViewSetting stored;
    if (Config() &&
        Config()->GetValue(CFG_SKIP_VIEW_SETTING, &stored, int(sizeof stored)) == int(sizeof stored))
        m_view = stored;
    m_dataFilter.Open(GetSafeHwnd());
    m_grid = static_cast<IZovGridCtrl*>(skip::CreateComponent("ZovGrid.dll", "IZovGridCtrl"));
    // Without the grid component the window still opens: the code that fills, clears or sorts
    // tests m_grid first.
    if (m_grid) {
        const RECT empty = {0, 0, 0, 0};
        m_grid->Create(&empty, this, IDC_GRID, 0, 0, TRUE);
        m_grid->SetSelectionMode(GRIDCTRL_SEL_ROWS);
    }
    SetDisplayColumns(m_grid, m_view.runLength, true);
    m_tabs.InsertItem(0, "条件偏态");
    m_conditionPage = std::make_unique<CSkewConditionPage>(this);
    m_conditionPage->Create(CSkewConditionPage::Template(), this);
    IDrawData* data = SkipApp().drawData;
    // The compound page exists for digit lotteries of two or three numbers. For others
    // m_compoundPage stays null, and ShowTab then falls back to the first tab. Two numbers use the
    // page of seven rows, which hides the rows from the third on.
    if (data && data->GetFamily(DRAW_VIEW_ANALYSIS) == FAMILY_DIGIT &&
        (m_numberCount == 2 || m_numberCount == 3)) {
        m_tabs.InsertItem(1, "复式偏态");
        if (m_numberCount == 3) {
            m_compoundPage = std::make_unique<CSkewCompoundPage3>(this);
            m_compoundPage->Create(CSkewCompoundPage3::Template(), this);
        } else {
            m_compoundPage = std::make_unique<CSkewCompoundPageN>(this, m_numberCount);
            m_compoundPage->Create(CSkewCompoundPageN::Template(), this);
        }
    }
    char number[8];
    for (int i = 0; i <= 6; ++i) {
        std::snprintf(number, sizeof number, "%d", i);
        m_leftFixed.AddString(number);
        m_rightFixed.AddString(number);
    }
    // The boxes offer 0 to 6, so the value is also the index; a larger stored value shows as 6.
    m_leftFixed.SetCurSel(std::min<int>(m_view.leftFixedColumns, 6));
    m_rightFixed.SetCurSel(std::min<int>(m_view.rightFixedColumns, 6));
    // Needs the pages to exist already, as it passes the stored options on to them.
    LoadDefaults();
    int selected = 0;
    for (int n = 2; n <= 20; ++n) {
        std::snprintf(number, sizeof number, "%d", n);
        m_runLength.AddString(number);
        // The list starts at 2, so a length of 7 is index 5. A stored length outside 2 to 20
        // leaves index 0.
        if (n == m_view.runLength)
            selected = n - 2;
    }
    m_runLength.SetCurSel(selected);
    // Without a temp path m_sortKeys keeps its values and the indicator filter stays as the
    // constructor reset it.
    if (const char* temp = Config() ? Config()->GetPath(CFG_PATH_TEMP) : nullptr) {
        skip::ReadFilePrefix((std::string(temp) + "DefSort.st").c_str(), m_sortKeys, sizeof m_sortKeys);
        skip::ReadFilePrefix((std::string(temp) + "DefPara.pt").c_str(), m_indicatorFilter,
                             kIndicatorFilterBytes);
    }
    // No buffer is passed: the return value itself is the setting.
    SetCheck(IDC_THEORY_AFTER_FILTER,
             Config() && Config()->GetValue(CFG_THEORY_WITH_FILTER, nullptr, 0) == 1);
    m_export.GetMenu().AppendMenu(MF_STRING, ID_EXPORT_XLS, "导出为EXCEL文件");
    m_export.GetMenu().AppendMenu(MF_STRING, ID_EXPORT_TXT, "保存为TXT文件");
    m_export.GetMenu().MakeOwnerDraw();
    m_export.SetDefaultCommand(ID_EXPORT_TXT);
    ShowTab(0);
    UpdateEnabling();
    return TRUE;
}

void CSkewSearchWnd::OnDestroy() {
    // A search running under the progress dialog stops at its next step.
    m_closing = true;
    // The grid window is destroyed before the component is released, and the null keeps later
    // calls off it, such as those of a search still unwinding.
    if (m_grid) {
        m_grid->Destroy();
        skip::ReleaseComponent(m_grid);
        m_grid = nullptr;
    }
    m_dataFilter.Release();
    // Only the page windows go here; the page objects belong to the smart pointers and live as
    // long as this object.
    for (CBaseChildDialog* page : {static_cast<CBaseChildDialog*>(m_conditionPage.get()),
                                   static_cast<CBaseChildDialog*>(m_compoundPage.get())})
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
    CSkipFeatureWnd::OnDestroy();
}

void CSkewSearchWnd::RefreshData() {
    if (!m_grid)
        return;
    m_grid->Reset(0, 0);
    m_grid->Redraw();
}

// The sort settings apply to the condition tab alone, as SearchCompound doesn't use m_sortKeys.
// The theory box and the filter settings button both follow the data filter box.
void CSkewSearchWnd::UpdateEnabling() {
    m_buttons[6].EnableWindow(Checked(IDC_SORT) && m_tab == 0);
    m_buttons[7].EnableWindow(Checked(IDC_INDICATOR));
    m_buttons[8].EnableWindow(Checked(IDC_DATA_FILTER));
    m_checks[3].EnableWindow(Checked(IDC_DATA_FILTER));
    m_checks[0].EnableWindow(m_tab == 0);
}

// Written as one block; OnInitDialog takes it back only if the size still matches, so a change in
// the size of the struct drops settings stored before.
void CSkewSearchWnd::StoreView() {
    if (Config())
        Config()->SetValue(CFG_SKIP_VIEW_SETTING, int(sizeof m_view), &m_view);
}

// m_tab is set before anything is filled, because the Fill methods return at once when the tab
// isn't theirs. Both tabs share one grid, so each switch fills it anew from the results kept; the
// compound side repeats its last sort order.
void CSkewSearchWnd::ShowTab(int tab) {
    m_tab = tab == 1 && m_compoundPage ? 1 : 0;
    m_tabs.SetCurSel(m_tab);
    if (m_conditionPage)
        m_conditionPage->ShowWindow(m_tab == 0 ? SW_SHOW : SW_HIDE);
    if (m_compoundPage)
        m_compoundPage->ShowWindow(m_tab == 1 ? SW_SHOW : SW_HIDE);
    UpdateEnabling();
    if (m_tab == 0)
        FillConditionRows();
    else
        FillCompoundRows(m_compoundSortKey, m_compoundAscending);
    Layout();
}

// Each lottery type gets a file of its own, named by family, highest number and number count: a
// digit lottery from 0 to 9 with three numbers gives DefSZ0903.wd. An empty string means no data,
// no temp path or an unknown family, and callers then skip the file.
std::string CSkewSearchWnd::DefaultsFile() const {
    IDrawData* data = SkipApp().drawData;
    const char* temp = Config() ? Config()->GetPath(CFG_PATH_TEMP) : nullptr;
    if (!data || !temp)
        return "";
    const char* format = nullptr;
    switch (data->GetFamily(DRAW_VIEW_ANALYSIS)) {
    case FAMILY_DIGIT:
        format = "%sDefSZ%02d%02d.wd";
        break;
    case FAMILY_BALL:
        format = "%sDefLT%02d%02d.wd";
        break;
    case FAMILY_CARD:
        format = "%sDefPK%02d%02d.wd";
        break;
    case FAMILY_FURTHER8:
        format = "%sDefPT%02d%02d.wd";
        break;
    default:
        return "";
    }
    char name[512];
    std::snprintf(name, sizeof name, format, temp, data->GetMaxNumber(DRAW_VIEW_ANALYSIS),
                  data->GetNumberCount(DRAW_VIEW_ANALYSIS));
    return name;
}

void CSkewSearchWnd::LoadDefaults() {
    const std::string path = DefaultsFile();
    // Read into a copy, so a missing or unsuitable file leaves m_record and the pages as they are.
    SkewSearchRecord r = m_record;
    if (path.empty() || !ReadSkewRecord(path.c_str(), m_record.family, m_numberCount, &r))
        return;
    m_record = r;
    if (m_conditionPage)
        m_conditionPage->SetChecked(m_record.kindIds);
    if (m_compoundPage)
        m_compoundPage->ShowOptions(m_record.options);
}

// The return values are not used: with nothing checked, or a row count that isn't positive, the
// page leaves its argument alone and the record keeps its last accepted values.
void CSkewSearchWnd::UpdateRecordFromPages() {
    if (m_conditionPage)
        m_conditionPage->CollectChecked(m_record.kindIds);
    if (m_compoundPage)
        m_compoundPage->ReadOptions(&m_record.options);
}

void CSkewSearchWnd::WriteDefaults() {
    const std::string path = DefaultsFile();
    if (path.empty())
        return;
    UpdateRecordFromPages();
    WriteSkewRecord(path.c_str(), m_record);
}

bool CSkewSearchWnd::SaveConditions(const char* path) {
    UpdateRecordFromPages();
    if (!WriteSkewRecord(path, m_record)) {
        skip::Inform(this, "保存到文件出错");
        return false;
    }
    return true;
}

bool CSkewSearchWnd::OpenConditions(const char* path) {
    // Reads the file once just to tell the two failures apart: a file that can't be read gets the
    // first message, a readable one that ReadSkewRecord refuses gets the second.
    if (std::vector<char> probe; !skip::ReadWholeFile(path, &probe)) {
        skip::Inform(this, "打开偏态搜索条件文件出错");
        return false;
    }
    SkewSearchRecord r = m_record;
    if (!ReadSkewRecord(path, m_record.family, m_numberCount, &r)) {
        skip::Inform(this, "该文件不是当前彩票的偏态搜索条件文件或者该文件已损坏");
        return false;
    }
    m_record = r;
    if (m_conditionPage)
        m_conditionPage->SetChecked(m_record.kindIds);
    if (m_compoundPage)
        m_compoundPage->ShowOptions(m_record.options);
    return true;
}

BOOL CSkewSearchWnd::Search() {
    if (m_searching)
        return FALSE; // the progress dialog pumps messages: a second 搜索 waits for the first
    StoreView();
    if (DrawCount() <= 0) {
        skip::Inform(this, "当前没有数据进行搜索");
        return FALSE;
    }
    m_searching = true;
    const BOOL ok = m_tab == 0 ? SearchConditions() : SearchCompound();
    m_searching = false;
    // After a close the page windows are gone, so their options can't be read any more. A search
    // cancelled in the dialog returns TRUE, so its options are stored too.
    if (ok && !m_closing)
        WriteDefaults();
    return ok;
}

BOOL CSkewSearchWnd::SearchConditions() {
    m_engine.Reset();
    const bool sort = Checked(IDC_SORT), indicator = Checked(IDC_INDICATOR), data = Checked(IDC_DATA_FILTER),
               rebound = Checked(IDC_REBOUND);
    if (!m_conditionPage || !m_conditionPage->CollectChecked(m_record.kindIds)) {
        skip::Inform(this, "条件偏态设置不正确");
        return FALSE;
    }
    int n = 0;
    while (n < 50 && m_record.kindIds[n])
        ++n;
    // The kinds share 90 of the dialog's range of 100: 4 kinds move it by 22 each, 50 by 1. The
    // max keeps the divisor from being 0.
    auto progress = std::make_unique<SearchProgress>(90 / std::max(n, 1));
    IDrawData* draws = SkipApp().drawData;
    const int c = draws ? draws->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0;
    const int maxNumber = draws ? draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 0;
    const int family = draws ? draws->GetFamily(DRAW_VIEW_ANALYSIS) : 0;
    IZovFilter* filter = data ? m_dataFilter.Filter() : nullptr;
    // Computed into a scratch table: a failed or cancelled search keeps the rows shown now.
    SkipRowTable table, scratch;
    // A kind that does not compute is left out and named once the search is over.
    std::vector<std::string> skipped;
    bool cancelled = false;
    for (int k = 0; k < n && !cancelled; ++k) {
        const uint16_t id = m_record.kindIds[k];
        // Ids in this range are the built-in kinds and are expanded in code; the rest are looked
        // up in the catalogue.
        if (id >= SKEW_STRAIGHT && id <= SKEW_TAIL_NCODE) {
            if (!progress->Step() || m_closing) {
                cancelled = true;
                break;
            }
            progress->Text(SkewEntryProgressText(id).c_str());
            SkipKindParam param;
            ReadRule(&param);
            bool failed = false;
            // One entry can expand to several kinds. A kind that fails doesn't discard the rows of
            // the others, and the entry is named once however many failed.
            for (SkipItemId kind : ExpandSkewEntry(id, c, maxNumber, family)) {
                scratch.clear();
                // The engine is reset and scratch emptied before each kind, so that nothing of the
                // one before reaches its rows.
                m_engine.Reset();
                if (!m_engine.Compute(kind, &scratch, filter, &param)) {
                    failed = true;
                    continue;
                }
                table.insert(table.end(), scratch.begin(), scratch.end());
            }
            if (failed)
                skipped.push_back(SkewEntryName(id));
            continue;
        }
        // Here the lookup is by id with -1 as the index, where BuildList passes 0 and walks the
        // index. An entry not found or out of use is passed over without a message.
        const ConditionDescriptor* entry = Config() ? Config()->FindCatalogueEntry(id, -1) : nullptr;
        if (!entry || (entry->flags & 0x08))
            continue;
        if (!progress->Step() || m_closing) {
            cancelled = true;
            break;
        }
        for (int g = 0; g < entry->groupCount; ++g) {
            const ConditionGroupDescriptor& group = entry->groups[g];
            if (group.flags & 0x08)
                continue;
            for (int i = 0; i < group.itemCount; ++i) {
                const ConditionItemDescriptor& item = group.items[i];
                if (item.flags & 0x08)
                    continue;
                char text[160];
                std::snprintf(text, sizeof text, "正在计算【条件：%s - %s】数据，请稍后。。。", entry->name,
                              item.name);
                progress->Text(text);
                scratch.clear();
                m_engine.Reset();
                // The kind packs the entry id into the upper 16 bits, with the item id below:
                // 0x0012 and 3 give 0x00120003. The cast comes first because a 16 bit value would
                // otherwise be shifted as a signed int.
                if (!m_engine.Compute((uint32_t(id) << 16) | item.id, &scratch, filter, nullptr)) {
                    skipped.push_back(std::string("条件：") + entry->name + " - " + item.name);
                    continue;
                }
                // The label is built from the first row's name before the loop overwrites it, and
                // is then given to each row of this item.
                if (!scratch.empty()) {
                    // Long names are cut to the 63 bytes the row keeps.
                    const std::string label =
                        std::string("（") + entry->name + " " + group.name + "）" + scratch[0].kindName;
                    const size_t n = std::min(label.size(), sizeof scratch[0].kindName - 1);
                    for (SkipRow& r : scratch) {
                        std::memcpy(r.kindName, label.data(), n);
                        r.kindName[n] = 0;
                    }
                }
                table.insert(table.end(), scratch.begin(), scratch.end());
            }
        }
    }
    // Three ways out: the loop was stopped, the dialog was cancelled after the last step, or the
    // window closed. m_rowTable hasn't been touched yet, so the rows shown stay valid.
    if (cancelled || progress->Cancelled() || m_closing)
        return TRUE; // counts as run; the grid keeps what it showed
    std::vector<const SkipRow*> selected;
    // SelectRows points into the table it is given, so the table moves in first.
    SkipRowTable previous = std::move(m_rowTable);
    // The old table is held in previous, not dropped, because m_resultRows still points into it
    // until the selection succeeds.
    m_rowTable = std::move(table);
    const bool shown = m_engine.SelectRows(&m_rowTable, &selected, indicator ? m_indicatorFilter : nullptr,
                                           rebound ? 1 : 0) != 0;
    if (shown) {
        // The pointers change together with the table they refer to. The sort works on the grid,
        // so the fill must come first.
        m_resultRows = std::move(selected);
        FillConditionRows();
        if (sort && m_grid)
            CSkipEngine::ApplySort(m_grid, m_sortKeys);
    } else {
        // The old table goes back under m_resultRows, which was not replaced, and the grid keeps
        // the rows it showed.
        m_rowTable = std::move(previous);
    }
    // Closes the progress dialog before the message box below opens; holding it by pointer allows
    // this ahead of the end of the scope.
    progress.reset();
    if (!skipped.empty())
        skip::Inform(this, SkippedText(skipped).c_str());
    return shown ? TRUE : FALSE;
}

// Fills by column id, not by place: GetColumnData tells what a column shows, so another choice or
// order of columns needs no change here. Values that can't be stated get a dash: theory columns
// without a theoretical rate, and averages, maxima and the like without a hit.
void CSkewSearchWnd::FillConditionRows() {
    if (!m_grid || m_tab != 0)
        return;
    const int n = int(m_resultRows.size());
    m_grid->Reset(n, 0);
    if (n == 0) {
        m_grid->Redraw();
        return;
    }
    IZovPubFunc* pub = SkipApp().pubFunc;
    m_grid->SetDefaultColors(0, 0xFFFF, COLORREF(-1), COLORREF(-1));
    m_grid->SetFixedColumns(m_view.leftFixedColumns, m_view.rightFixedColumns);
    m_grid->SetColumnColors(0, 0, 0xDCDCDC);
    constexpr BYTE kInt = GRIDCTRL_CELL_INT, kF2 = 66, kF3 = 67, kPct = 77;
    const int columns = m_grid->GetColumnCount();
    for (int j = 0; j < n; ++j) {
        const SkipRow& r = *m_resultRows[size_t(j)];
        const bool noTheory = NoTheory(r), noHits = r.appearCount == 0;
        auto dash = [&](int c) { m_grid->SetCellText(j, c, "-"); };
        for (int c = 0; c < columns; ++c) {
            const int id = m_grid->GetColumnData(c);
            switch (id) {
            case 0:
                m_grid->SetCellInt(j, c, j + 1, kInt);
                break;
            case 1: {
                char text[160];
                std::snprintf(text, sizeof text, "%s->%s", r.kindName, r.text);
                m_grid->SetCellText(j, c, text);
                break;
            }
            case 2:
                m_grid->SetCellInt(j, c, r.appearCount, kInt);
                break;
            case 3:
                m_grid->SetCellFloat(j, c, float(r.appearRate * 100), kPct);
                break;
            case 4:
            // The three are fractions in the row and shown as percent: 0.125 becomes 12.5.
            case 5:
            case 18:
                if (noTheory)
                    dash(c);
                else
                    m_grid->SetCellFloat(j, c,
                                         float((id == 4   ? r.theoryRate
                                                : id == 5 ? r.rateDeviation
                                                          : r.theorySkew) *
                                               100),
                                         kPct);
                break;
            case 6:
                noTheory ? dash(c) : m_grid->SetCellFloat(j, c, float(r.theoryCycle), kF2);
                break;
            case 7:
                if (noHits) {
                    dash(c);
                } else {
                    m_grid->SetCellFloat(j, c, float(r.avgOmission), kF2);
                    // Red once the current omission has reached the average; equality counts here,
                    // whereas column 19 turns red only above it.
                    if (r.curOmission >= r.avgOmission)
                        m_grid->SetCellColors(j, c, kRed, COLORREF(-1));
                }
                break;
            case 8:
                noHits ? dash(c) : m_grid->SetCellInt(j, c, r.prevOmission, kInt);
                break;
            case 9:
                m_grid->SetCellInt(j, c, r.curOmission, kInt);
                if (pub)
                    m_grid->SetCellColors(
                        j, c, pub->GetValueColor(r.curOmission, r.prevOmission, float(r.avgOmission)),
                        COLORREF(-1));
                break;
            case 10:
                if (noHits) {
                    dash(c);
                } else {
                    m_grid->SetCellInt(j, c, r.maxOmission, kInt);
                    if (r.curOmission >= r.maxOmission)
                        m_grid->SetCellColors(j, c, kRed, COLORREF(-1));
                }
                break;
            case 11:
                noHits ? dash(c) : m_grid->SetCellInt(j, c, r.runCurOmission, kInt);
                break;
            case 12:
                noHits ? dash(c) : m_grid->SetCellInt(j, c, r.runMaxOmission, kInt);
                break;
            case 13:
                // Streaks carry a sign in the row; the grid shows the length alone, so -4 appears
                // as 4. In column 14 a longest streak of 0 or below is marked red instead.
                m_grid->SetCellInt(j, c, std::abs(r.curStreak), kInt);
                break;
            case 14:
                m_grid->SetCellInt(j, c, std::abs(r.maxStreak), kInt);
                if (r.maxStreak <= 0)
                    m_grid->SetCellColors(j, c, kRed, COLORREF(-1));
                break;
            case 15:
                noTheory ? dash(c) : m_grid->SetCellFloat(j, c, float(r.theoryOmissionValue), kF3);
                break;
            case 16:
                m_grid->SetCellFloat(j, c, float(r.actualOmissionValue), kF3);
                break;
            case 17:
                noHits ? dash(c) : m_grid->SetCellFloat(j, c, float(r.extremeSkew * 100), kPct);
                break;
            case 19:
                if (noHits) {
                    dash(c);
                } else {
                    m_grid->SetCellFloat(j, c, float(r.actualSkew * 100), kPct);
                    m_grid->SetCellColors(j, c, r.avgOmission >= r.curOmission ? 0 : kRed, COLORREF(-1));
                }
                break;
            default:
                break;
            }
        }
        // Ties the grid row to its index in m_resultRows.
        m_grid->SetRowData(j, j);
    }
    m_grid->SetAllRowHeights(21);
    m_grid->AutoFitAllColumns(0, 20, 10000);
    m_grid->Redraw();
}

BOOL CSkewSearchWnd::SearchCompound() {
    m_engine.Reset();
    // A copy of the stored options goes in, because the three-position page keeps the fields it
    // doesn't read. m_record gets it back only once the page has accepted.
    CompoundOptions options = m_record.options;
    if (!m_compoundPage || !m_compoundPage->ReadOptions(&options)) {
        skip::Inform(this, "条件偏态设置不正确");
        return FALSE;
    }
    m_record.options = options;
    // Of the offered counts only 1000 leads to this question, but a typed number above 500 does as
    // well. Any answer other than yes ends the search before the results change.
    if (options.rows > 500 &&
        ::MessageBox(GetSafeHwnd(),
                     "您当前选择的显示条数大于500条，这可能需要很长的时间来进行搜索，是否继续？", "提示信息",
                     MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return FALSE;
    CompoundSearchInput in;
    in.positions = m_numberCount == 3 ? 3 : 2;
    in.options = options;
    in.runLength = m_view.runLength;
    in.reboundOnly = Checked(IDC_REBOUND);
    in.filter = Checked(IDC_INDICATOR) ? m_indicatorFilter : nullptr;
    // The draws' straight numbers; a draw the data filter refuses counts as a draw without hit.
    IDrawData* data = SkipApp().drawData;
    const int D = DrawCount();
    // The value -1 marks a draw without a hit. With no draw data D is 0, so the loops over the
    // draws don't run and the null pointer isn't used.
    in.values.assign(size_t(D), -1);
    for (int i = 0; i < D; ++i)
        in.values[size_t(i)] = data->GetDrawValue(i, DRAW_VIEW_ANALYSIS);
    IZovFilter* filter = Checked(IDC_DATA_FILTER) ? m_dataFilter.Filter() : nullptr;
    char errorText[256] = {};
    // A filter that doesn't validate is left out and the draws are searched as they are.
    if (filter && filter->ValidateEx(1, 1, errorText)) {
        auto result = std::make_unique<FilterResult>();
        // PrepareCheck and EndCheck bracket the loop, and a draw's numbers are set for the
        // analysers before CheckDraw looks at it.
        filter->PrepareCheck(1, 1);
        for (int i = 0; i < D; ++i) {
            IDrawRecord* record = data->GetDraw(i, DRAW_VIEW_ANALYSIS);
            if (!record)
                continue;
            skip::SetAnalysers(record->GetNumbers());
            // One result object serves the whole loop, so its counts and text are cleared before
            // each check.
            result->itemCount = result->errorCount = 0;
            result->text[0] = 0;
            if (!filter->CheckDraw(i, result.get()))
                in.values[size_t(i)] = -1;
        }
        filter->EndCheck();
    }
    // A value must fit the positions: 0 to 999 for three, 0 to 99 for two. Anything larger becomes
    // -1 and counts as no hit, like a refused draw.
    for (int& v : in.values)
        if (v >= (in.positions == 3 ? 1000 : 100))
            v = -1;
    SearchProgress progress(1);
    CSkewExtremes found;
    // The callback runs during the search and returns false to end it, on a cancel or when the
    // window closes.
    const int64_t count = RunCompoundSearch(
        in, &found, [&](int64_t, int64_t) { return progress.Step() && !progress.Cancelled() && !m_closing; });
    if (m_closing)
        return FALSE;
    if (count < 0) // cancelled, or the options allow no compound: the results shown stay
        return options.rows > 0 ? TRUE : FALSE;
    // These three belong together: FillCompoundRows works out its rows from the count and the row
    // setting and then indexes the records with them.
    m_extremes = std::move(found);
    m_compoundCount = count;
    m_compoundRows = options.rows;
    FillCompoundRows(0, TRUE);
    return TRUE;
}

void CSkewSearchWnd::FillCompoundRows(int key, BOOL ascending) {
    // Remembered before the tests below, so ShowTab can repeat this order even if the grid wasn't
    // filled now.
    m_compoundSortKey = key;
    m_compoundAscending = ascending;
    if (!m_grid || m_tab != 1)
        return;
    m_grid->Reset(0, 0);
    // The count is 64 bit while the row arithmetic below uses int, so it is capped instead of
    // wrapping.
    const int N = m_compoundRows, K = int(std::min<int64_t>(m_compoundCount, INT32_MAX));
    const int u = CompoundRowCount(K, N);
    const ExtremeRecord* records = m_extremes.GetArray(key);
    if (u == 0 || !records) {
        m_grid->Redraw();
        return;
    }
    m_grid->Reset(u, 0);
    m_grid->SetDefaultColors(0, 0xFFFF, COLORREF(-1), COLORREF(-1));
    m_grid->SetFixedColumns(m_view.leftFixedColumns, m_view.rightFixedColumns);
    IDrawData* data = SkipApp().drawData;
    // Theory columns are filled for a digit lottery, or when GetAnalysisMode returns 0; otherwise
    // they get a dash.
    const bool theory = data && (data->GetFamily(DRAW_VIEW_LOTTERY) == FAMILY_DIGIT ||
                                 !data->GetAnalysisMode(nullptr, nullptr));
    IZovPubFunc* pub = SkipApp().pubFunc;
    const int columns = m_grid->GetColumnCount();
    // Maps a column id to its place in the record's values. Ids 0 and 1 have none, as row number
    // and text are handled apart; 11 and 12 are crossed, to places 10 and 9.
    static const int kValueOf[20] = {-1, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12, 13, 14, 15, 16, 17};
    for (int i = 0; i < u; ++i) {
        const int r = CompoundRecordIndex(i, K, N, ascending != 0);
        for (int c = 0; c < columns; ++c) {
            const int id = m_grid->GetColumnData(c);
            if (id < 0 || id > 19)
                continue;
            // A negative index marks a row without a record, standing for those left out of the
            // display.
            if (r < 0) {
                m_grid->SetCellText(i, c, "...");
                continue;
            }
            const ExtremeRecord& rec = records[r];
            if (id == 0) {
                // With K = 100 and N = 10, row 13 gets 100 - 22 + 13 = 91 and row 22 gets 100, so
                // the tail keeps its true ranks. If 2 * N isn't below K, rows simply count from 1.
                m_grid->SetCellInt(i, c, 2 * N < K && i >= N + 3 ? K - (2 * N + 2) + i : i + 1,
                                   GRIDCTRL_CELL_INT);
                continue;
            }
            if (id == 1) {
                m_grid->SetCellText(i, c, rec.text);
                continue;
            }
            const float v = rec.values[kValueOf[id]];
            const bool theoryColumn = id == 4 || id == 5 || id == 6 || id == 15 || id == 18;
            if (theoryColumn && !theory) {
                m_grid->SetCellText(i, c, "-");
                continue;
            }
            const bool integer = id == 2 || (id >= 8 && id <= 14);
            const bool percent = id == 3 || id == 4 || id == 5 || id == 17 || id == 18 || id == 19;
            if (integer)
                m_grid->SetCellInt(i, c, int(v), GRIDCTRL_CELL_INT);
            else
                m_grid->SetCellFloat(i, c, percent ? v * 100 : v, 66);
            // Places 7, 6 and 5 are columns 9, 8 and 7: current, previous and average omission,
            // the same arguments FillConditionRows passes.
            if (id == 9 && pub)
                m_grid->SetCellColors(i, c, pub->GetValueColor(int(v), int(rec.values[6]), rec.values[5]),
                                      COLORREF(-1));
            // Same rule as in FillConditionRows: red when the current omission is above the
            // average, not when equal.
            if (id == 19 && rec.values[7] > rec.values[5])
                m_grid->SetCellColors(i, c, kRed, COLORREF(-1));
        }
    }
    m_grid->SetAllRowHeights(21);
    m_grid->AutoFitAllColumns(0, 20, 10000);
    m_grid->Redraw();
}
