/*
 * Shows one code set as a table and carries out the commands that edit, load, save, sort, print or
 * pass it on. CGridCtrlWnd is the component and owns a CGridCtrlDlg, which borrows its set and
 * acts as the result or the recycle view. Commands meet in RunCommand; most edits then go through
 * Reload, which can save an undo step, checks the columns and calls FillGrid. SetupColumns reads
 * the condition columns from an order object shared with the other grid, and FillGrid puts each
 * ticket into the shared analysers before asking for its values.
 */
#include "apps/filterwnd/GridCtrlWnd.h"
#include "apps/filterwnd/AddExtraDlg.h"
#include "apps/filterwnd/FilterApp.h"
#include "apps/filterwnd/TextPages.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/ICodeData.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPrint.h"
#include "interfaces/Lottery.h"
#include "interfaces/LotteryDescription.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/TextFit.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/TextFiles.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {
const char kLargeTransfer[] = "需要导出到编辑器的号码数量过大，可能需要很长时间，是否继续？";
const char kBadFilterFile[] = "缩水数据文件格式不正确或版本不正确！";
const char kNumberFilter[] = "号码文件(*.txt)|*.txt||";
const char kFilterFilter[] = "缩水数据文件(*.flt)|*.flt||";

void FileError(CWnd* owner, const char* text, const char* path) {
    CString message;
    message.Format(text, path);
    ::MessageBox(owner ? owner->GetSafeHwnd() : nullptr, message, "错误提示", MB_OK | MB_ICONERROR);
}

// The caller owns the new set and has to give it to ReleaseComponent. Each method below that calls
// this does so on the paths after a successful creation.
ICodeData* NewSet() {
    auto* set = static_cast<ICodeData*>(CreateComponent("ZovCode.dll", "ICodeData"));
    if (set)
        set->Initialize(FilterApp().host);
    return set;
}

int Family() {
    return FilterApp().drawData ? FilterApp().drawData->GetFamily(1) : 0;
}

// These ids are paired by position with the m_buttons array in OnInitDialog, so a new entry here
// needs room there as well.
const UINT kPlainButtons[] = {CGridCtrlDlg::IDC_CLEAR,   CGridCtrlDlg::IDC_UNDO,   CGridCtrlDlg::IDC_REDO,
                              CGridCtrlDlg::IDC_PRINT,   CGridCtrlDlg::IDC_CHART,  CGridCtrlDlg::IDC_GROUP,
                              CGridCtrlDlg::IDC_UNGROUP, CGridCtrlDlg::IDC_RESTORE};
const UINT kPagingIds[] = {CGridCtrlDlg::IDC_FIRST,     CGridCtrlDlg::IDC_PREV, CGridCtrlDlg::IDC_NEXT,
                           CGridCtrlDlg::IDC_LAST,      CGridCtrlDlg::IDC_GOTO, CGridCtrlDlg::IDC_PAGE_EDIT,
                           CGridCtrlDlg::IDC_PAGE_LABEL};
// ShowControls shows this group in the result view and hides it in the recycle view; kRecycleIds
// is handled the other way round.
const UINT kResultIds[] = {CGridCtrlDlg::IDC_CLEAR, CGridCtrlDlg::IDC_UNDO,  CGridCtrlDlg::IDC_REDO,
                           CGridCtrlDlg::IDC_PASS,  CGridCtrlDlg::IDC_OPEN,  CGridCtrlDlg::IDC_SAVE,
                           CGridCtrlDlg::IDC_PRINT, CGridCtrlDlg::IDC_SETUP, CGridCtrlDlg::IDC_CHART,
                           CGridCtrlDlg::IDC_COUNT, CGridCtrlDlg::IDC_GROUP, CGridCtrlDlg::IDC_UNGROUP,
                           CGridCtrlDlg::IDC_EXTRA};
const UINT kRecycleIds[] = {CGridCtrlDlg::IDC_RECYCLE_PASS, CGridCtrlDlg::IDC_RECYCLE_COUNT,
                            CGridCtrlDlg::IDC_RESTORE};
} // namespace

// An empty set still has one page, with no rows. A total equal to the page size gives one page and
// a total one larger gives two, the second with a single row. A page past the end gives 0 rows,
// which FillGrid uses as the sign to step back.
GridPage ComputeGridPage(int total, int page) {
    GridPage p;
    p.pageCount = total == 0 ? 1 : (total - 1) / kGridPageSize + 1;
    p.first = page * kGridPageSize;
    p.rows = std::max(0, std::min(total - p.first, kGridPageSize));
    return p;
}

const DialogTemplate& CGridCtrlDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        300,
        300,
        WS_CHILD | DS_CONTROL | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_CLEAR, "Button", "清空", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_UNDO, "Button", "撤销", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_REDO, "Button", "恢复", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_PASS, "Button", "", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_OPEN, "Button", "打开", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_SAVE, "Button", "保存", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_PRINT, "Button", "打印", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_SETUP, "Button", "设置", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_CHART, "Button", "转图表", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_FIRST, "Button", "首页", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_PREV, "Button", "上一页", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_NEXT, "Button", "下一页", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_LAST, "Button", "尾页", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_GOTO, "Button", "转到", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_PAGE_EDIT, "Edit", "", 0, 0, 27, 14, ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP},
            {IDC_PAGE_LABEL, "Static", "1/1", 0, 0, 50, 14},
            {IDC_COUNT, "Static", "缩水结果：0注", 0, 0, 90, 14},
            {IDC_COVER, "Button", "覆盖", 0, 0, 40, 14, 0, 0, WS_VISIBLE},
            {IDC_GROUP, "Button", "单变组", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_UNGROUP, "Button", "组变单", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_EXTRA, "Button", "", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_LOTTO, "Button", "乐透", 0, 0, 40, 14, 0, 0, WS_VISIBLE},
            {IDC_RECYCLE_PASS, "Button", "", 0, 0, 40, 14, WS_TABSTOP},
            {IDC_RECYCLE_COUNT, "Static", "回收区结果：1000000注", 0, 0, 100, 14},
            {IDC_RESTORE, "Button", "还原", 0, 0, 40, 14, WS_TABSTOP},
        }};
    return tpl;
}

CGridCtrlDlg::CGridCtrlDlg(ICodeData* codes, BOOL isResult, CWnd* parent)
    : CBaseChildDialog(Template(), parent), m_codes(codes), m_isResult(isResult) {}

CGridCtrlDlg::~CGridCtrlDlg() = default;

const void* CGridCtrlDlg::AnalysisMode() const {
    return FilterApp().drawData ? FilterApp().drawData->GetAnalysisMode(nullptr, nullptr) : nullptr;
}

// A set counts as compound when its tickets hold a different number of main numbers than the
// lottery draws. A main count of 0 is not compound, nor is any set while the draw data service is
// absent.
BOOL CGridCtrlDlg::IsCompound() const {
    const int main = m_codes->GetMainCount();
    return main != 0 && FilterApp().drawData && main != FilterApp().drawData->GetNumberCount(1);
}

// Options and paging are read first, then the buttons and their menus are built, and the table
// control comes last. Paging is decided once here, so a lottery with three numbers or fewer shows
// all its tickets in one list.
BOOL CGridCtrlDlg::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    IDrawData* data = FilterApp().drawData;
    if (FilterApp().config)
        FilterApp().config->GetValue(CFG_GRID_OPTIONS, &m_options, sizeof m_options);
    if (m_options.matchCharOn == 1)
        m_codes->SetWildcard(char(m_options.matchChar));
    m_paged = data && data->GetNumberCount(1) > 3;
    for (size_t i = 0; i < std::size(kPlainButtons); ++i)
        m_buttons[i].SubclassDlgItem(kPlainButtons[i], this);
    m_pass.SubclassDlgItem(IDC_PASS, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_save.SubclassDlgItem(IDC_SAVE, this);
    m_setup.SubclassDlgItem(IDC_SETUP, this);
    m_recyclePass.SubclassDlgItem(IDC_RECYCLE_PASS, this);
    m_pass.SetImageFile(skin::SkinFolder() + "FltEdit.bmp", RGB(255, 0, 255));
    m_recyclePass.SetImageFile(skin::SkinFolder() + "FltEdit.bmp", RGB(255, 0, 255));

    m_open.GetMenu().AppendMenu(MF_STRING, GRID_CMD_OPEN_TXT, "打开TXT文件");
    m_open.GetMenu().AppendMenu(MF_STRING, GRID_CMD_OPEN_FLT, "打开缩水数据文件");
    m_open.SetDefaultCommand(GRID_CMD_OPEN_TXT);
    m_save.GetMenu().AppendMenu(MF_STRING, GRID_CMD_SAVE_TXT, "保存为TXT文件");
    m_save.GetMenu().AppendMenu(MF_STRING, GRID_CMD_SAVE_FLT, "保存为缩水数据文件");
    m_save.GetMenu().AppendMenu(MF_STRING, GRID_CMD_EXPORT_XLS, "导出为EXCEL文件");
    m_save.SetDefaultCommand(GRID_CMD_SAVE_TXT);
    const int family = Family();
    if (family != int(FAMILY_BALL) && family != int(FAMILY_FURTHER8)) {
        m_setup.GetMenu().AppendMenu(MF_STRING, GRID_CMD_COLUMNS, "列表头设置");
        m_setup.GetMenu().AppendMenu(MF_STRING, GRID_CMD_OPTIONS, "缩水器设置");
        m_setup.SetDefaultCommand(GRID_CMD_COLUMNS);
    }
    const bool mode = AnalysisMode() != nullptr;
    const CString ticket = mode ? "投注号码" : "", recycle = mode ? "滤除号码" : "",
                  dataText = mode ? "分析数据" : "";
    const bool three = data && data->GetFamily(0) == int(FAMILY_DIGIT) && data->GetNumberCount(0) == 3;
    CBaseMenu& pass = m_pass.GetMenu();
    CBaseMenu& rpass = m_recyclePass.GetMenu();
    // The two branches offer the same transfers in a different order; only the three-digit lottery
    // also gets the commands that divide the tickets by shape.
    if (three) {
        pass.AppendMenu(MF_STRING, GRID_CMD_TO_TEMP, ticket + "转暂存区");
        pass.AppendMenu(MF_STRING, GRID_CMD_TO_EDITOR, dataText + "转编辑器");
        pass.AppendMenu(MF_STRING, GRID_CMD_TO_EDITOR_BY_SHAPE, dataText + "分类型转编辑器");
        rpass.AppendMenu(MF_STRING, GRID_CMD_RECYCLE_TO_TEMP, recycle + "转暂存区");
        rpass.AppendMenu(MF_STRING, GRID_CMD_RECYCLE_TO_EDITOR, dataText + "转编辑器");
        rpass.AppendMenu(MF_STRING, GRID_CMD_RECYCLE_TO_EDITOR_BY_SHAPE, dataText + "分类型转编辑器");
    } else {
        pass.AppendMenu(MF_STRING, GRID_CMD_TO_EDITOR, dataText + "转编辑器");
        pass.AppendMenu(MF_STRING, GRID_CMD_TO_TEMP, ticket + "转暂存区");
        rpass.AppendMenu(MF_STRING, GRID_CMD_RECYCLE_TO_EDITOR, dataText + "转编辑器");
        rpass.AppendMenu(MF_STRING, GRID_CMD_RECYCLE_TO_TEMP, recycle + "转暂存区");
    }
    m_pass.SetDefaultCommand(GRID_CMD_TO_EDITOR);
    m_recyclePass.SetDefaultCommand(GRID_CMD_RECYCLE_TO_EDITOR);
    const LotteryDescription* info = data ? data->GetLotteryInfo() : nullptr;
    // The button's caption is read at a fixed byte offset in the lottery record, as ShowControls
    // and AddExtraNumbers do for other fields. A change to the layout of LotteryDescription has to
    // be carried through to all of them.
    if (info)
        SetDlgItemText(IDC_EXTRA, reinterpret_cast<const char*>(info) + 391);
    GetDlgItem(IDC_COVER)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_LOTTO)->ShowWindow(SW_HIDE);

    m_grid = static_cast<IZovGridCtrl*>(CreateComponent("ZovGrid.dll", "IZovGridCtrl"));
    if (m_grid) {
        CRect empty(0, 0, 0, 0);
        // If the control can't be created it is released and nulled. The dialog then goes on
        // without a table, which is why the methods below test m_grid.
        if (!m_grid->Create(&empty, this, IDC_GRID, 0, 0, TRUE)) {
            ReleaseComponent(m_grid);
            m_grid = nullptr;
        } else {
            m_grid->SetSelectionMode(GRIDCTRL_SEL_ROWS);
        }
    }
    // ShowControls must run before LayoutControls, because the layout looks at the visible style
    // of the extra and chart buttons to decide whether they get a place.
    ShowControls();
    SetupColumns();
    LayoutControls();
    return TRUE;
}

void CGridCtrlDlg::ShowControls() {
    const int family = Family();
    IDrawData* data = FilterApp().drawData;
    bool extra = false;
    // The extra-number button needs all of these to hold; a missing service or lottery record
    // hides it.
    if (m_isResult && data && !data->GetAnalysisMode(nullptr, nullptr) &&
        !data->GetPlayType(nullptr, nullptr) && data->GetCodeType() == 0) {
        const auto* info = reinterpret_cast<const uint8_t*>(data->GetLotteryInfo());
        extra = info && info[369] > 1;
    }
    for (UINT id : kPagingIds)
        GetDlgItem(id)->ShowWindow(m_paged ? SW_SHOW : SW_HIDE);
    for (UINT id : kResultIds)
        GetDlgItem(id)->ShowWindow(m_isResult ? SW_SHOW : SW_HIDE);
    for (UINT id : kRecycleIds)
        GetDlgItem(id)->ShowWindow(m_isResult ? SW_HIDE : SW_SHOW);
    // These lines correct what the kResultIds loop has just shown, so they have to stay after it.
    if (m_isResult) {
        const bool ball = family == int(FAMILY_BALL);
        GetDlgItem(IDC_GROUP)->ShowWindow(ball ? SW_HIDE : SW_SHOW);
        GetDlgItem(IDC_UNGROUP)->ShowWindow(ball ? SW_HIDE : SW_SHOW);
        GetDlgItem(IDC_EXTRA)->ShowWindow(extra ? SW_SHOW : SW_HIDE);
        const bool chart = !FilterApp().config || FilterApp().config->GetVariantFlags() != 16;
        GetDlgItem(IDC_CHART)->ShowWindow(chart ? SW_SHOW : SW_HIDE);
    }
}

// Columns only borrow the condition objects in m_conditions, so their pointers are cleared
// together with the release. The columns stay, and FillGrid would show empty text for them until
// BuildColumnConditions has run.
void CGridCtrlDlg::ReleaseConditions() {
    for (ICondition* c : m_conditions)
        ReleaseComponent(c);
    m_conditions.clear();
    for (ColumnCondition& c : m_columns)
        c.condition = nullptr;
}

// Lays out the columns for the present kind of set: serial number, ticket, analysis data if a mode
// is set, then one column per condition. All rows are cleared on the way, so a FillGrid has to
// follow before tickets show again.
void CGridCtrlDlg::SetupColumns() {
    if (!m_grid)
        return;
    m_compound = IsCompound();
    const bool mode = AnalysisMode() != nullptr;
    const int k = m_compound || !m_order ? 0 : m_order->GetCount();
    // With four conditions and an analysis mode this gives 4 + 2 + 1 = 7 columns, the conditions
    // at 3 to 6. Without a mode it gives 6, with the conditions at 2 to 5. A compound set gets
    // just the first two.
    const int columns = k + 2 + (!m_compound && mode ? 1 : 0);
    m_grid->Reset(0, columns);
    m_grid->SetDefaultColors(0, RGB(255, 255, 255), RGB(0, 72, 158), RGB(255, 255, 255));
    m_grid->SetColumnName(0, "序号");
    CString caption = "投注号码";
    if (!m_isResult)
        caption = "滤除号码";
    else if (m_compound)
        caption.Format("复式%d号码", m_codes->GetMainCount());
    m_grid->SetColumnName(1, caption);
    m_columns.clear();
    if (!m_compound) {
        int col = 2;
        if (mode)
            m_grid->SetColumnName(col++, "分析数据");
        for (int i = 0; i < k; ++i, ++col) {
            const ConditionItemCode code = m_order->GetItem(i);
            ConditionItemDescriptor* item =
                FilterApp().config
                    ? FilterApp().config->FindCatalogueItem(int(code >> 16), int(code), nullptr, nullptr)
                    : nullptr;
            m_grid->SetColumnName(col, item ? item->caption : "");
            m_grid->SetColumnData(col, int(code));
            // The high word of the code becomes fcid and the low word subId: 0x00050003 is stored
            // as 5 and 3. The object pointer stays null until BuildColumnConditions fills it in.
            m_columns.push_back({nullptr, WORD(code >> 16), WORD(code & 0xFFFF)});
        }
        BuildColumnConditions();
    }
    m_grid->SetAllColumnsSortable(1, 0);
    m_grid->SetColumnSortable(0, 0, 1);
    m_grid->AutoFitAllColumns(0, 20, 100);
    m_grid->Redraw();
}

// Neighbouring columns with the same fcid share one condition object. Columns with fcid 5, 5, 7
// need two objects, while 5, 7, 5 need three, because only the column just before is compared.
void CGridCtrlDlg::BuildColumnConditions() {
    ReleaseConditions();
    ICondition* current = nullptr;
    // No WORD can equal -1, so the first column always starts a new object.
    int previous = -1;
    for (ColumnCondition& c : m_columns) {
        if (int(c.fcid) != previous) {
            previous = c.fcid;
            // If no object can be made, current stays null for the whole run of columns with this
            // fcid, and those columns show empty text.
            current = nullptr;
            ConditionDescriptor* entry = nullptr;
            if (FilterApp().config)
                FilterApp().config->FindCatalogueItem(c.fcid, c.subId, nullptr, &entry);
            void* object = nullptr;
            if (entry && FilterApp().host && FilterApp().host->CreateInstance(&entry->key, &object) == 1 &&
                object) {
                current = static_cast<ICondition*>(object);
                current->Initialize(FilterApp().host, c.fcid);
                m_conditions.push_back(current);
            }
        }
        c.condition = current;
    }
}

// The order object is borrowed, not owned. The columns are rebuilt at once, but the rows come back
// only with the next Reload or FillGrid.
void CGridCtrlDlg::SetConditionOrder(IConditionOrder* order) {
    m_order = order;
    SetupColumns();
}

// Writes the current page of the set into the table, along with the count label, the page label
// and the button states. With resetScroll it starts at the first page and the top; otherwise page
// and scroll positions are kept as far as the set still allows.
void CGridCtrlDlg::FillGrid(BOOL resetScroll) {
    if (!m_grid)
        return;
    int vertical = 0, horizontal = 0;
    if (resetScroll) {
        m_page = 0;
    } else {
        // The positions are read before the rows are reset, and put back once the new rows and
        // column widths are in place.
        vertical = std::max(0, m_grid->GetScrollPos(TRUE));
        horizontal = std::max(0, m_grid->GetScrollPos(FALSE));
    }
    const int total = m_codes->GetCount();
    int first = 0, rows = total;
    if (m_paged) {
        GridPage p = ComputeGridPage(total, m_page);
        m_pageCount = p.pageCount;
        // Deleting or filtering can leave m_page behind the end of the set. If three pages shrink
        // to two while page index 2 is shown, the index becomes 1 and the page is worked out
        // again.
        if (m_page >= m_pageCount) {
            m_page = m_pageCount - 1;
            p = ComputeGridPage(total, m_page);
        }
        first = p.first;
        rows = p.rows;
    }
    m_grid->Reset(rows, 0);
    const void* mode = AnalysisMode();
    // Must agree with SetupColumns: the analysis column, when there is one, moves the conditions
    // from 2 to 3. A compound set has no condition columns, so the value does not matter there.
    const int firstCondition = mode ? 3 : 2;
    if (rows > 0) {
        // The size is passed as a byte and is held between 4 and 254. It comes from the first
        // record's text plus one, so a text of 17 characters gives 18.
        m_grid->SetColumnStorage(
            1, BYTE(std::min<size_t>(
                   254, std::max<size_t>(4, std::strlen(m_codes->GetRecordText(0, nullptr)) + 1))));
        if (mode && !m_compound)
            m_grid->SetColumnStorage(
                2, BYTE(std::min<size_t>(
                       254, std::max<size_t>(4, std::strlen(m_codes->GetRecordText(0, mode)) + 1))));
        for (size_t c = 0; c < m_columns.size(); ++c)
            m_grid->SetColumnStorage(firstCondition + int(c), GRIDCTRL_STORE_SHARED);
    }
    for (int r = 0; r < rows; ++r) {
        const int i = first + r;
        // The analysers must hold this ticket before the condition cells are read, because
        // GetValueText is told which item is wanted but not for which ticket.
        SetAnalysers(m_codes->GetRecord(i, mode));
        m_grid->SetCellInt(r, 0, i + 1, GRIDCTRL_CELL_INT);
        m_grid->SetCellText(r, 1, m_codes->GetRecordText(i, nullptr));
        if (mode && !m_compound)
            m_grid->SetCellText(r, 2, m_codes->GetRecordText(i, mode));
        if (r % 2)
            m_grid->SetRowColors(r, COLORREF(-1), RGB(250, 250, 255));
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const ColumnCondition& cc = m_columns[c];
            const char* text =
                cc.condition ? cc.condition->GetValueText(MakeConditionItemCode(cc.fcid, cc.subId), -1, 1)
                             : "";
            m_grid->SetCellText(r, firstCondition + int(c), text ? text : "");
        }
        // The row remembers its record index, so SelectedToEditor can get back to the record
        // without any page arithmetic.
        m_grid->SetRowData(r, i);
    }
    m_grid->SetColumnColors(0, RGB(0, 72, 158), RGB(238, 238, 238));
    m_grid->SetColumnColors(1, m_isResult ? RGB(0, 0, 255) : RGB(255, 0, 0), COLORREF(-1));
    m_grid->SetFixedColumns(2, 0);
    m_grid->AutoFitAllColumns(4, 20, 10000);
    m_grid->SetScrollPositions(vertical, horizontal);
    m_grid->Redraw();
    CString text;
    text.Format(m_isResult ? "缩水结果：%d注" : "滤除号码：%d注", total);
    SetDlgItemText(m_isResult ? IDC_COUNT : IDC_RECYCLE_COUNT, text);
    text.Format("%d/%d", m_page + 1, m_pageCount);
    SetDlgItemText(IDC_PAGE_LABEL, text);
    UpdateButtons();
}

// The usual last step after a change to the set. The undo step is saved only in the result view,
// and saveUndo must be 0 after an undo or redo, or moving through the history would itself add to
// it.
void CGridCtrlDlg::Reload(BOOL saveUndo, BOOL resetScroll) {
    CWaitCursor wait;
    if (m_isResult && saveUndo)
        m_codes->SaveHistory();
    if (resetScroll)
        for (ICondition* c : m_conditions)
            c->RefreshDrawCount();
    // A set can change between compound and plain, for example when a file is loaded. The columns
    // then have to be rebuilt before the rows are written, as both kinds use different columns.
    if (IsCompound() != m_compound)
        SetupColumns();
    FillGrid(resetScroll);
}

// With an analysis mode the text is first read into a temporary set made for that mode, then
// expanded into real tickets. Without one the set reads the text directly. Either way Reload saves
// one undo step and goes back to the first page.
void CGridCtrlDlg::LoadCodesText(const char* text, BOOL replace) {
    CWaitCursor wait;
    const void* mode = AnalysisMode();
    if (mode) {
        if (ICodeData* temp = NewSet()) {
            temp->Create(0, 0, 0, mode);
            temp->LoadText(text, 0, 1, 0);
            if (replace) {
                // Replacing lets the expansion write straight over the grid's set. Appending
                // expands the temporary set first and then adds it, so the tickets already there
                // are kept.
                temp->ExpandPlayType(m_codes);
            } else {
                temp->ExpandPlayType(nullptr);
                m_codes->Append(temp, 1);
            }
            ReleaseComponent(temp);
        }
    } else {
        // LoadText takes an append flag here, the opposite of replace, hence the negation.
        m_codes->LoadText(text, !replace, 1, 0);
    }
    Reload(1, 1);
}

// The paging buttons follow m_page and m_pageCount: on the last of three pages m_page is 2, so
// next and last are off while first and previous are on. FillGrid calls this at its end, when both
// values are up to date.
void CGridCtrlDlg::UpdateButtons() {
    const int rows = m_grid ? m_grid->GetRowCount() : 0;
    // The set's own count is looked at too, so the commands stay enabled for a set with tickets
    // even when there is no table control.
    const bool has = rows > 0 || m_codes->GetCount() > 0;
    GetDlgItem(IDC_FIRST)->EnableWindow(m_page > 0);
    GetDlgItem(IDC_PREV)->EnableWindow(m_page > 0);
    GetDlgItem(IDC_NEXT)->EnableWindow(m_page < m_pageCount - 1);
    GetDlgItem(IDC_LAST)->EnableWindow(m_page < m_pageCount - 1);
    GetDlgItem(IDC_GOTO)->EnableWindow(m_pageCount > 1);
    GetDlgItem(IDC_PAGE_EDIT)->EnableWindow(m_pageCount > 1);
    if (m_isResult) {
        for (UINT id : {IDC_CLEAR, IDC_GROUP, IDC_UNGROUP, IDC_PASS, IDC_SAVE, IDC_PRINT, IDC_EXTRA})
            GetDlgItem(id)->EnableWindow(has);
        GetDlgItem(IDC_UNDO)->EnableWindow(m_codes->CanUndo());
        GetDlgItem(IDC_REDO)->EnableWindow(m_codes->CanRedo());
        GetDlgItem(IDC_CHART)->EnableWindow(has && !m_compound);
        GetDlgItem(IDC_SETUP)->EnableWindow(!m_compound);
    } else {
        GetDlgItem(IDC_RESTORE)->EnableWindow(has);
        GetDlgItem(IDC_RECYCLE_PASS)->EnableWindow(has);
    }
}

void CGridCtrlDlg::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    if (m_grid)
        LayoutControls();
}

namespace {
// One line of the bottom area. The rules give each row one line; a row whose buttons would be
// too narrow for their captions is broken into more lines (count label or page box on a line of
// their own, the buttons shared out over as few lines as let every caption show).
enum class LineKind { Paging, PageBox, Result, Buttons, Recycle, Count };
struct BottomLine {
    LineKind kind;
    std::vector<UINT> buttons;
};

// Divides what is left after one pixel per button and the spare part, with 70 as the upper limit.
// For W 400, five buttons and spare 96 it gives (400 - 5 - 96) / 5 = 59.
int ButtonWidth(int W, int n, int spare) {
    return n > 0 ? std::min((W - n - spare) / n, 70) : 0;
}

// The widest caption among the buttons, with the button face's margins.
int WidestCaption(CWnd* dlg, const std::vector<UINT>& ids) {
    int widest = 0;
    for (UINT id : ids)
        widest = std::max(widest, TextFitWidth(dlg->GetDlgItem(int(id))));
    return widest;
}

void AddButtonLines(std::vector<BottomLine>& lines, const std::vector<UINT>& ids, int W, int widest);

// A row as one line when its buttons keep their captions beside spare pixels of its other part
// (count label, page box); else the buttons on lines of their own and that part on a line before
// (apartFirst) or after them.
void AddRow(std::vector<BottomLine>& lines, CWnd* dlg, int W, LineKind kind, const std::vector<UINT>& ids,
            int spare, bool apartFirst) {
    // The longest caption decides for the whole row, because all the buttons of a line get the
    // same width.
    const int widest = WidestCaption(dlg, ids);
    if (ButtonWidth(W, int(ids.size()), spare) >= widest) {
        lines.push_back({kind, ids});
        return;
    }
    const LineKind apart = kind == LineKind::Paging ? LineKind::PageBox : LineKind::Count;
    if (apartFirst)
        lines.push_back({apart, {}});
    AddButtonLines(lines, ids, W, widest);
    if (!apartFirst)
        lines.push_back({apart, {}});
}

// Shares the buttons out over the fewest lines on which the widest caption fits. Seven buttons at
// W 300 with a caption of 60 would get 41 pixels on one line; on two lines four buttons get the
// full 70, so the lines hold 4 and 3.
void AddButtonLines(std::vector<BottomLine>& lines, const std::vector<UINT>& ids, int W, int widest) {
    const int n = int(ids.size());
    int k = 1;
    // k stops at one button per line, even when a caption is still wider than that line allows.
    while (k < n && ButtonWidth(W, (n + k - 1) / k, 1) < widest)
        ++k;
    const size_t per = size_t((n + k - 1) / std::max(1, k));
    for (size_t i = 0; i < ids.size(); i += per)
        lines.push_back({LineKind::Buttons, std::vector<UINT>(ids.begin() + long(i),
                                                                ids.begin() + long(std::min(ids.size(), i + per)))});
}
} // namespace

// Works in two passes: first the rows are broken into lines, then the table takes the height above
// them and the lines are placed from top to bottom. It needs the visible styles set by
// ShowControls and is run again on each size change.
void CGridCtrlDlg::LayoutControls() {
    if (!m_grid)
        return;
    CRect client;
    GetClientRect(&client);
    const int W = client.Width(), H = client.Height();
    auto place = [&](UINT id, int x, int y, int w) {
        if (CWnd* wnd = GetDlgItem(id))
            wnd->MoveWindow(x, y, std::max(0, w), 21);
    };
    // The count label is as wide as the widest count it shows.
    CWnd* countWnd = GetDlgItem(m_isResult ? IDC_COUNT : IDC_RECYCLE_COUNT);
    // These are the smallest widths; the loop widens the label to the longest of the sample texts,
    // so it doesn't jump when the count grows.
    int countLabel = m_isResult ? 110 : 120;
    for (const char* widest : {"缩水结果：10000000注", "滤除号码：10000000注", "回收区结果：10000000注"})
        countLabel = std::max(countLabel, TextWidthIn(countWnd, widest) + 2);
    const int pageLabel = 50;

    std::vector<BottomLine> lines;
    if (m_paged) {
        AddRow(lines, this, W, LineKind::Paging, {IDC_FIRST, IDC_PREV, IDC_NEXT, IDC_LAST, IDC_GOTO},
               pageLabel + 46, false);
    }
    if (m_isResult) {
        std::vector<UINT> first = {IDC_CLEAR, IDC_UNDO, IDC_REDO};
        if (Family() != int(FAMILY_BALL)) {
            first.push_back(IDC_GROUP);
            first.push_back(IDC_UNGROUP);
        }
        AddRow(lines, this, W, LineKind::Result, first, countLabel + 6, true);
        std::vector<UINT> second = {IDC_PASS, IDC_OPEN, IDC_SAVE, IDC_PRINT, IDC_SETUP};
        // Shown by their own style: the grid may be laid out while its tab is hidden.
        if (GetDlgItem(IDC_EXTRA)->GetStyle() & WS_VISIBLE)
            second.push_back(IDC_EXTRA);
        if (GetDlgItem(IDC_CHART)->GetStyle() & WS_VISIBLE)
            second.push_back(IDC_CHART);
        AddButtonLines(lines, second, W, WidestCaption(this, second));
    } else {
        AddRow(lines, this, W, LineKind::Recycle, {IDC_RECYCLE_PASS, IDC_RESTORE}, countLabel + 3, false);
    }

    // Reserve 30, 50, 70 below the grid for one, two, three lines, and so on.
    const int L = int(lines.size());
    const int reserve = 10 + 20 * L;
    // The table's height is rounded down to a multiple of 20. With H 400 and three lines the
    // reserve is 70, so 330 becomes 320. The 16 pixels left beside the three lines of 21 give a
    // gap of 5, and the lines start at 325, 351 and 377.
    const int gridBottom = std::max(0, (H - reserve) / 20 * 20);
    CRect gridRect(0, 0, W, gridBottom);
    m_grid->MoveWindow(&gridRect);
    const int gap = L > 0 ? (H - gridBottom - 21 * L - 1) / L : 0;
    int y = gridBottom + gap;
    for (const BottomLine& line : lines) {
        const int n = int(line.buttons.size());
        int x = 0, b = 0;
        switch (line.kind) {
        case LineKind::Paging:
            // This is the same width that ButtonWidth gave in AddRow for five buttons and the page
            // box; if the two formulas differ, a row judged to fit could cut its captions. At W
            // 400 the buttons are 59 wide and x is (400 - 300 - 96) / 2 = 2.
            b = std::min((W - 5 - pageLabel - 46) / 5, 70);
            x = (W - 5 * (b + 1) - pageLabel - 46) / 2;
            break;
        case LineKind::Result:
            b = ButtonWidth(W, n, countLabel + 6);
            x = (W - n * (b + 1) - countLabel - 6) / 2;
            place(IDC_COUNT, x, y, countLabel);
            x += countLabel + 6;
            break;
        case LineKind::Recycle:
            b = std::min((W - countLabel - 5) / 2, 70);
            x = (W - 2 * b - countLabel - 5) / 2;
            break;
        case LineKind::Buttons:
            b = ButtonWidth(W, n, 1);
            x = (W - n * (b + 1) - 1) / 2;
            break;
        case LineKind::PageBox:
            // The 5 taken off here is added again when the edit is placed. At W 291 x is 95, so
            // the edit starts at 100 and the label ends at 191, with 100 pixels free on both
            // sides.
            x = (W - 41 - pageLabel) / 2 - 5;
            break;
        case LineKind::Count:
            place(m_isResult ? IDC_COUNT : IDC_RECYCLE_COUNT, (W - countLabel) / 2, y, countLabel);
            break;
        }
        for (UINT id : line.buttons) {
            place(id, x, y, b);
            x += b + 1;
        }
        // After the button loop x stands just behind the last button. A PageBox line has no
        // buttons, so there x is still the start worked out above.
        if (line.kind == LineKind::Paging || line.kind == LineKind::PageBox) {
            place(IDC_PAGE_EDIT, x + 5, y, 40);
            place(IDC_PAGE_LABEL, x + 5 + 41, y, pageLabel);
        } else if (line.kind == LineKind::Recycle) {
            place(IDC_RECYCLE_COUNT, x + 5, y, countLabel);
        }
        y += 21 + gap;
    }
    Invalidate();
}

// Callers may pass a page outside the range, such as m_page - 1 on the first page; it is brought
// back to the nearest valid one.
void CGridCtrlDlg::ShowPage(int page) {
    m_page = std::max(0, std::min(page, m_pageCount - 1));
    FillGrid(FALSE);
}

// The question comes only above 50000 tickets and only without an analysis mode; otherwise the
// transfer goes ahead unasked.
bool CGridCtrlDlg::AskLargeTransfer(int count) {
    if (AnalysisMode() || count <= 50000)
        return true;
    return ::MessageBox(GetSafeHwnd(), kLargeTransfer, "提示信息", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The temporary page gets finished text, while the editor gets the set itself and a code that says
// whether to divide it by shape.
void CGridCtrlDlg::SendCodes(UINT command) {
    if (!AskLargeTransfer(m_codes->GetCount()))
        return;
    CWnd* parent = GetParent();
    if (!parent)
        return;
    if (command == GRID_CMD_TO_TEMP || command == GRID_CMD_RECYCLE_TO_TEMP) {
        CWaitCursor wait;
        CString text;
        m_codes->GetText(&text, TicketsPerLine(), 1);
        // The text lives only in this block. SendMessage returns after the receiver has finished,
        // so the pointer holds for long enough; a posted message would arrive after the text is
        // gone.
        parent->SendMessage(WM_GRID_NOTIFY, 3, reinterpret_cast<LPARAM>(text.GetString()));
    } else {
        const bool byShape =
            command == GRID_CMD_TO_EDITOR_BY_SHAPE || command == GRID_CMD_RECYCLE_TO_EDITOR_BY_SHAPE;
        parent->SendMessage(WM_GRID_NOTIFY, byShape ? 2 : 1, reinterpret_cast<LPARAM>(m_codes));
    }
}

// Takes a record index, not a row: the page holding it is chosen first, then the row within that
// page. With a page size of S, index S + 3 is row 3 of the second page. A negative index returns
// without a reload.
void CGridCtrlDlg::SelectRow(int index) {
    if (!m_grid || index < 0)
        return;
    int row = index;
    if (m_paged) {
        m_page = index / kGridPageSize;
        row = index % kGridPageSize;
    }
    Reload(1, 0);
    // The row is checked again because the reload may have left fewer rows than the index asks
    // for.
    if (row < m_grid->GetRowCount()) {
        m_grid->SelectCell(row, -1);
        m_grid->EnsureVisible(row, -2, 1);
    }
}

// The input dialog works on a temporary set with the same number layout, so cancelling leaves the
// grid's set as it was. On OK its first record is copied over, and the returned index is used to
// show the new row.
void CGridCtrlDlg::AddTicket() {
    ICodeData* temp = NewSet();
    if (!temp)
        return;
    temp->Create(0, m_codes->GetMainCount(), m_codes->GetExtraCount(), nullptr);
    CInputCodeDlg dlg(temp, "添加号码", "", this);
    if (dlg.DoModal() == IDOK) {
        if (m_codes->GetMainCount() == 0)
            m_codes->Create(0, 0, 0, nullptr);
        const int index = m_codes->AddRecord(temp->GetRecord(0, nullptr), 1);
        SelectRow(index);
    }
    ReleaseComponent(temp);
}

// Works only with exactly one selected row. As in AddTicket, the dialog edits a temporary set, and
// the record is replaced only after OK.
void CGridCtrlDlg::ModifyTicket() {
    if (!m_grid || m_grid->GetSelectionCount() != 1)
        return;
    int col = 0;
    const int row = m_grid->GetSelection(&col, 0);
    // Rows count within the page, records within the whole set, so the pages before this one have
    // to be added.
    const int record = m_paged ? m_page * kGridPageSize + row : row;
    if (record < 0 || record >= m_codes->GetCount())
        return;
    ICodeData* temp = NewSet();
    if (!temp)
        return;
    temp->Create(0, m_codes->GetMainCount(), m_codes->GetExtraCount(), nullptr);
    CInputCodeDlg dlg(temp, "修改号码", m_codes->GetRecordText(record, nullptr), this);
    if (dlg.DoModal() == IDOK) {
        // A refused replacement leaves the set unchanged and only tells the user that the ticket
        // is already there.
        if (m_codes->ReplaceRecord(record, temp->GetRecord(0, nullptr), 1))
            SelectRow(record);
        else
            Inform(this, "您要修改的号码已经存在！");
    }
    ReleaseComponent(temp);
}

// All chosen records are marked first and removed together, since removing them one at a time
// would shift the indexes of those still to come.
void CGridCtrlDlg::DeleteTickets() {
    if (!m_grid || m_grid->GetSelectionCount() < 1)
        return;
    CWaitCursor wait;
    int smallest = INT32_MAX;
    const int selected = m_grid->GetSelectionCount();
    for (int s = 0; s < selected; ++s) {
        int col = 0;
        const int row = m_grid->GetSelection(&col, s);
        if (row < 0)
            continue;
        m_codes->MarkRecord(m_paged ? m_page * kGridPageSize + row : row);
        smallest = std::min(smallest, row);
    }
    m_codes->RemoveMarked(nullptr);
    Reload(1, 0);
    if (m_grid->GetRowCount() == 0 && m_page > 0) {
        --m_page;
        Reload(1, 0);
        smallest = m_grid->GetRowCount() - 1;
    }
    const int rows = m_grid->GetRowCount();
    if (rows == 0)
        return;
    // The selection moves to the place of the topmost deleted row. If rows 4 and 6 of ten go, row
    // 4 is selected; if the last two go, the limit makes it row 7.
    m_grid->SelectCell(std::min(smallest, rows - 1), -1);
}

// With fewer than two tickets there is nothing to choose between, so no dialog opens. The reload
// saves the reduced set as an undo step.
void CGridCtrlDlg::RandomPick() {
    const int n = m_codes->GetCount();
    if (n < 2)
        return;
    CRandomPickDlg dlg(n, this);
    if (dlg.DoModal() != IDOK)
        return;
    m_codes->RandomKeep(dlg.Chosen(), 1);
    Reload(1, 1);
}

// Copies the selected tickets into a temporary set and sends that as if it were the grid's own.
// The set is released after SendMessage returns, so the receiver has to be done with it by then.
void CGridCtrlDlg::SelectedToEditor() {
    if (!m_grid)
        return;
    ICodeData* temp = NewSet();
    if (!temp)
        return;
    temp->Create(0, 0, 0, nullptr);
    const int selected = m_grid->GetSelectionCount();
    for (int s = 0; s < selected; ++s) {
        int col = 0;
        const int row = m_grid->GetSelection(&col, s);
        if (row >= 0)
            temp->AddRecord(m_codes->GetRecord(m_grid->GetRowData(row), nullptr), 1);
    }
    if (temp->GetCount() > 0 && AskLargeTransfer(temp->GetCount()) && GetParent())
        GetParent()->SendMessage(WM_GRID_NOTIFY, 1, reinterpret_cast<LPARAM>(temp));
    ReleaseComponent(temp);
}

// The set the filter window published for this lottery is offered to the dialog as text, and may
// be absent. What happens after OK depends on the mode chosen there.
void CGridCtrlDlg::AddExtraNumbers() {
    IDrawData* data = FilterApp().drawData;
    const auto* info = data ? reinterpret_cast<const uint8_t*>(data->GetLotteryInfo()) : nullptr;
    if (!info)
        return;
    CByteArray values;
    const int mode = m_codes->GetExtraNumbers(&values);
    ICodeData* published = FilterApp().Published(uint32_t(data->GetLotteryId()));
    CString publishedText;
    if (published)
        published->GetText(&publishedText, 0, 1);
    CAddExtraDlg dlg(values, mode, info[409], info[410], info[411], reinterpret_cast<const char*>(info) + 391,
                     publishedText, this);
    if (dlg.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    // In mode 4 the values are taken as pairs, and the grid's own set is not changed. The values
    // 1, 5, 2, 7 make the pairs (1, 5) and (2, 7), and each one sends its own copy of all the
    // tickets to the editor.
    if (dlg.Mode() == 4) {
        const int pairs = dlg.Values().GetSize() / 2;
        // The limit applies to the product, as that is the number the editor will receive: 20000
        // tickets with 3 pairs are 60000 and bring up the question.
        if (!AnalysisMode() && m_codes->GetCount() * pairs > 50000 &&
            ::MessageBox(GetSafeHwnd(), kLargeTransfer, "提示信息", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        ICodeData* temp = NewSet();
        if (!temp)
            return;
        temp->Create(0, m_codes->GetMainCount(), m_codes->GetExtraCount(), nullptr);
        for (int p = 0; p < pairs; ++p) {
            // The copy is made afresh for each pair, so the extra numbers of one pair don't carry
            // over into the next.
            temp->CopyFrom(m_codes);
            CByteArray pair;
            pair.Add(dlg.Values()[2 * p]);
            pair.Add(dlg.Values()[2 * p + 1]);
            temp->SetExtraNumbers(&pair, 2);
            if (GetParent())
                GetParent()->SendMessage(WM_GRID_NOTIFY, 1, reinterpret_cast<LPARAM>(temp));
        }
        ReleaseComponent(temp);
        return;
    }
    m_codes->SetExtraNumbers(&dlg.Values(), dlg.Mode());
    Reload(0, 1);
}

// Tickets are handed over line by line, the width being taken from the text of the first record.
// The preview opens only if the print component accepts the size.
void CGridCtrlDlg::Print() {
    const int n = m_codes->GetCount();
    if (n < 1)
        return;
    auto* print = static_cast<IZovPrint*>(CreateComponent("ZovOther.dll", "IZovPrint"));
    if (!print)
        return;
    if (print->Initialize(FilterApp().host, n, int(std::strlen(m_codes->GetRecordText(0, nullptr))))) {
        for (int i = 0; i < n; ++i)
            print->SetLine(i, m_codes->GetRecordText(i, nullptr));
        print->Preview();
    }
    ReleaseComponent(print);
}

// Starts the chart program through the host and then sends it the set. Above 100000 tickets this
// is refused, unless an analysis mode is set.
void CGridCtrlDlg::ToChart() {
    if (!AnalysisMode() && m_codes->GetCount() > 100000) {
        Inform(this, "最多只能将10万注号码转至图表软件。");
        return;
    }
    IZovMain* host = FilterApp().host;
    if (!host)
        return;
    host->RunCommand("Vezad", 0);
    // Waits for the chart window in steps of 10 milliseconds, 1000 at most, so about ten seconds.
    // This thread sleeps meanwhile; if no window has appeared by the end, nothing is sent.
    for (int tries = 0; tries < 1000 && !::IsWindow(host->GetWindow(1)); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    HWND chart = host->GetWindow(1);
    if (::IsWindow(chart)) {
        // The set travels as a handle and not as a pointer. The scoped object has to live until
        // SendMessage returns, as the receiver looks the handle up during that call.
        ScopedCodeSetHandle passed(m_codes);
        ::SendMessage(chart, WM_CHART_TRANSFER, 101, passed.Get());
    }
}

bool CGridCtrlDlg::SaveNumberFile(const char* path) {
    CWaitCursor wait;
    if (WriteNumberFile(m_codes, path, TicketsPerLine()))
        return true;
    FileError(this, "无法写入文件“%s”，号码没有保存。", path);
    return false;
}

bool CGridCtrlDlg::SaveFilterFile(const char* path) {
    CWaitCursor wait;
    CFile file;
    // Save is tried only when the file could be opened, and both failures give the same message.
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary) || !m_codes->Save(&file)) {
        FileError(this, "无法写入文件“%s”，缩水数据没有保存。", path);
        return false;
    }
    file.Close();
    return true;
}

// Replaces the set with the tickets in the file. A file that can't be read leaves the set as it is
// and returns false.
bool CGridCtrlDlg::OpenNumberFile(const char* path) {
    CWaitCursor wait;
    std::string bytes;
    if (!textfiles::ReadAll(path, bytes)) {
        FileError(this, "无法读取文件“%s”。", path);
        return false;
    }
    // An empty file counts as opened, but it neither clears the set nor adds an undo step.
    if (bytes.empty())
        return true;
    m_codes->Create(0, 0, 0, nullptr);
    m_codes->LoadText(bytes.c_str(), 0, 1, 0);
    Reload(1, 1);
    return true;
}

bool CGridCtrlDlg::OpenFilterFile(const char* path) {
    CWaitCursor wait;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        FileError(this, "无法读取文件“%s”。", path);
        return false;
    }
    // An empty file is reported as a wrong format, unlike in OpenNumberFile. No reload follows a
    // failure.
    if (file.GetLength() == 0 || !m_codes->Load(&file)) {
        Inform(this, kBadFilterFile);
        return false;
    }
    Reload(1, 1);
    return true;
}

// Buttons, menu items, a double click and Enter in the page box all end up here, so the reduce
// test at the top covers them all. The ids of buttons and menu commands share this one switch and
// must not overlap.
void CGridCtrlDlg::RunCommand(UINT id) {
    if (FilterApp().reducing)
        return; // the set is in use by a reduce loop
    switch (id) {
    case GRID_CMD_OPEN_TXT:
    case IDC_OPEN: {
        CFileDialog d(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kNumberFilter, this);
        if (d.DoModal() == IDOK)
            OpenNumberFile(d.GetPathName());
        break;
    }
    case GRID_CMD_OPEN_FLT: {
        CFileDialog d(TRUE, "flt", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFilterFilter, this);
        if (d.DoModal() == IDOK)
            OpenFilterFile(d.GetPathName());
        break;
    }
    case GRID_CMD_SAVE_TXT:
    case IDC_SAVE: {
        CString name;
        name.Format("%s缩水器号码", IssueLabel());
        CFileDialog d(FALSE, "txt", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kNumberFilter, this);
        if (d.DoModal() == IDOK)
            SaveNumberFile(d.GetPathName());
        break;
    }
    case GRID_CMD_SAVE_FLT: {
        CString name;
        name.Format("%s缩水器数据", IssueLabel());
        CFileDialog d(FALSE, "flt", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilterFilter, this);
        if (d.DoModal() == IDOK)
            SaveFilterFile(d.GetPathName());
        break;
    }
    case GRID_CMD_EXPORT_XLS: {
        CString name;
        name.Format("%s缩水器数据", IssueLabel());
        if (m_grid)
            m_grid->ExportToFile(name, "xls");
        break;
    }
    case IDC_PASS:
    case GRID_CMD_TO_EDITOR:
    case GRID_CMD_TO_EDITOR_BY_SHAPE:
    case GRID_CMD_TO_TEMP:
        // A click on the button itself stands for its default command, the plain transfer to the
        // editor; the menu commands go through under their own ids.
        SendCodes(id == IDC_PASS ? UINT(GRID_CMD_TO_EDITOR) : id);
        break;
    case IDC_RECYCLE_PASS:
    case GRID_CMD_RECYCLE_TO_EDITOR:
    case GRID_CMD_RECYCLE_TO_EDITOR_BY_SHAPE:
    case GRID_CMD_RECYCLE_TO_TEMP:
        SendCodes(id == IDC_RECYCLE_PASS ? UINT(GRID_CMD_RECYCLE_TO_EDITOR) : id);
        break;
    case GRID_CMD_MODIFY:
        if (m_isResult)
            ModifyTicket();
        break;
    case GRID_CMD_ADD:
        if (m_isResult)
            AddTicket();
        break;
    case GRID_CMD_DELETE:
        if (m_isResult)
            DeleteTickets();
        break;
    case GRID_CMD_RANDOM:
        if (m_isResult)
            RandomPick();
        break;
    case GRID_CMD_SELECTED_TO_EDITOR:
        SelectedToEditor();
        break;
    case IDC_SETUP:
    case GRID_CMD_COLUMNS:
        // The order object is shared, so after a change this grid rebuilds its own columns and the
        // parent is told with code 11 to pass the news to the recycle grid. Any result but 1
        // leaves the columns alone.
        if (m_order && m_order->DoModal() == 1) {
            CWaitCursor wait;
            ReleaseConditions();
            SetupColumns();
            FillGrid(0);
            if (GetParent())
                GetParent()->SendMessage(WM_GRID_NOTIFY, 11, 0);
        }
        break;
    case GRID_CMD_OPTIONS: {
        // The dialog edits a copy, so cancelling changes neither m_options nor the stored setting.
        // On OK the wildcard is set anew, with 0 when matching is switched off.
        GridOptions options = m_options;
        CFilterOptionDlg dlg(&options, FilterApp().drawData ? FilterApp().drawData->GetFamily(0) : 0, this);
        if (dlg.DoModal() == IDOK) {
            m_options = options;
            if (FilterApp().config)
                FilterApp().config->SetValue(CFG_GRID_OPTIONS, sizeof m_options, &m_options);
            m_codes->SetWildcard(m_options.matchCharOn == 1 ? char(m_options.matchChar) : 0);
        }
        break;
    }
    case IDC_CLEAR: {
        CWaitCursor wait;
        m_codes->FreeRecords();
        Reload(1, 1);
        break;
    }
    case IDC_UNDO:
    case IDC_REDO:
        if (m_isResult) {
            CWaitCursor wait;
            if (id == IDC_UNDO)
                m_codes->Undo();
            else
                m_codes->Redo();
            // The 0 keeps this step out of the history that has just been moved through.
            Reload(0, 1);
        }
        break;
    case IDC_GROUP:
    case IDC_UNGROUP: {
        CWaitCursor wait;
        if (id == IDC_GROUP)
            m_codes->NormalizeRecords();
        else
            m_codes->ExpandPermutations();
        Reload(1, 1);
        break;
    }
    case IDC_PRINT:
        Print();
        break;
    case IDC_EXTRA:
        if (m_isResult)
            AddExtraNumbers();
        break;
    case IDC_CHART:
        ToChart();
        break;
    case IDC_RESTORE:
        // Only the parent knows both sets, so it does the appending; this set itself is not
        // changed here.
        if (GetParent())
            GetParent()->SendMessage(WM_GRID_NOTIFY, 10, reinterpret_cast<LPARAM>(m_codes));
        break;
    case IDC_FIRST:
        ShowPage(0);
        break;
    case IDC_PREV:
        ShowPage(m_page - 1);
        break;
    case IDC_NEXT:
        ShowPage(m_page + 1);
        break;
    case IDC_LAST:
        ShowPage(m_pageCount - 1);
        break;
    case IDC_GOTO: {
        CString text;
        GetDlgItemText(IDC_PAGE_EDIT, text);
        // The input is one-based and is held within the pages there are: with 7 pages, 12 goes to
        // the last one and text without a number goes to the first. The corrected number is
        // written back into the box.
        int page = std::atoi(text) - 1;
        page = std::max(0, std::min(page, m_pageCount - 1));
        text.Format("%d", page + 1);
        SetDlgItemText(IDC_PAGE_EDIT, text);
        ShowPage(page);
        break;
    }
    default:
        break;
    }
}

BOOL CGridCtrlDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Notifications from the page box are taken here and ignored, so typing in it does not turn
    // the page; only Enter does.
    if (id == IDC_PAGE_EDIT || id == IDOK) {
        if (id == IDOK)
            RunCommand(IDC_GOTO); // Enter in the page edit
        return TRUE;
    }
    // Menu commands arrive with an lParam of 0, which lets them through beside real button clicks.
    if (code == BN_CLICKED || lParam == 0) {
        RunCommand(id);
        return TRUE;
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

// Gives each record a sort value and then lets the set sort itself, so the order changes in the
// set and not just on screen. Column 0 holds serial numbers and is left out.
void CGridCtrlDlg::SortByColumn(int column) {
    if (column <= 0 || !m_grid)
        return;
    CFilterApp& app = FilterApp();
    // A new column starts ascending, and each further click on it turns the direction round. This
    // state is shared by both grids, so a click on the same column number in the other grid
    // carries on with the turned direction.
    if (column != app.lastSortColumn) {
        app.sortAscending = TRUE;
        app.lastSortColumn = column;
    }
    CWaitCursor wait;
    const void* mode = AnalysisMode();
    const int firstCondition = mode ? 3 : 2;
    const int n = m_codes->GetCount();
    // The ticket column needs no value of its own: all records get 0, and the order is left to how
    // Sort treats equal values.
    if (column == 1) {
        m_codes->SetAllValues(0);
    } else if (column == 2 && mode) {
        for (int i = 0; i < n; ++i)
            m_codes->SetValue(i, m_codes->GetIndex(i, mode));
    } else if (column - firstCondition >= 0 && column - firstCondition < int(m_columns.size())) {
        // With an analysis mode, column 4 is entry 4 - 3 = 1 of m_columns. As in FillGrid, the
        // analysers must hold the ticket before its value is asked for; a column without an object
        // gives all records 0.
        const ColumnCondition& cc = m_columns[size_t(column - firstCondition)];
        for (int i = 0; i < n; ++i) {
            SetAnalysers(m_codes->GetRecord(i, mode));
            m_codes->SetValue(
                i, cc.condition ? cc.condition->GetValue(MakeConditionItemCode(cc.fcid, cc.subId), -1) : 0);
        }
    }
    m_codes->Sort(app.sortAscending);
    FillGrid(0);
    app.sortAscending = !app.sortAscending;
}

// A header click bypasses RunCommand, so it needs its own reduce test. A double click goes through
// RunCommand and is taken only in the result view.
BOOL CGridCtrlDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* h = reinterpret_cast<const NMHDR*>(lParam);
    if (h && h->idFrom == IDC_GRID) {
        const auto* lv = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if (h->code == LVN_COLUMNCLICK) {
            if (!FilterApp().reducing)
                SortByColumn(lv->iSubItem);
            return TRUE;
        }
        if (h->code == NM_DBLCLK && m_isResult) {
            RunCommand(GRID_CMD_MODIFY);
            return TRUE;
        }
    }
    return CBaseChildDialog::OnNotify(wParam, lParam, result);
}

// The menu is built anew each time from the selection, the row count and the history, so it offers
// only what can be done now. The recycle view has none, and neither has the result view during a
// reduce loop.
void CGridCtrlDlg::OnContextMenu(CWnd*, CPoint point) {
    if (!m_isResult || !m_grid || FilterApp().reducing)
        return;
    const int rows = m_grid->GetRowCount();
    const int selected = m_grid->GetSelectionCount();
    CBaseMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, GRID_CMD_ADD, "添加(&A)");
    if (selected >= 1)
        menu.AppendMenu(MF_STRING, GRID_CMD_DELETE, "删除(&D)");
    if (selected == 1)
        menu.AppendMenu(MF_STRING, GRID_CMD_MODIFY, "修改(&M)");
    if (rows > 0)
        menu.AppendMenu(MF_STRING, IDC_CLEAR, "清空(&C)");
    if (selected >= 1) {
        menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
        menu.AppendMenu(MF_STRING, GRID_CMD_SELECTED_TO_EDITOR, "转编辑器");
    }
    if (rows > 1) {
        menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
        menu.AppendMenu(MF_STRING, GRID_CMD_RANDOM, "机选(&R)");
    }
    if (Family() != int(FAMILY_BALL) && rows > 0) {
        menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
        menu.AppendMenu(MF_STRING, IDC_UNGROUP, "组选变单选");
        menu.AppendMenu(MF_STRING, IDC_GROUP, "单选变组选");
    }
    if (m_codes->CanUndo() || m_codes->CanRedo()) {
        menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
        if (m_codes->CanUndo())
            menu.AppendMenu(MF_STRING, IDC_UNDO, "撤消(&U)");
        if (m_codes->CanRedo())
            menu.AppendMenu(MF_STRING, IDC_REDO, "恢复(&R)");
    }
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    if (rows > 0)
        menu.AppendMenu(MF_STRING, IDC_PRINT, "打印(&P)...");
    menu.AppendMenu(MF_STRING, GRID_CMD_COLUMNS, "列表头设置...");
    menu.MakeOwnerDraw();
    // From the keyboard (-1, -1) the menu opens at the cursor too.
    if (point.x == -1 && point.y == -1)
        GetCursorPos(&point);
    // The chosen item comes back as a command to this dialog, where OnCommand hands it to
    // RunCommand.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

// Code 11 says that the shared column order has changed in the other grid. The columns and their
// objects are rebuilt and the rows written again; page and scroll position are kept.
LRESULT CGridCtrlDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GRID_NOTIFY && wParam == 11) {
        BuildColumnConditions();
        SetupColumns();
        FillGrid(FALSE);
        return 0;
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

// Conditions and the table control are components of the host and go back to it here. The set is
// only borrowed and stays with its owner.
void CGridCtrlDlg::OnDestroy() {
    ReleaseConditions();
    if (m_grid) {
        ReleaseComponent(m_grid);
        m_grid = nullptr;
    }
    CBaseChildDialog::OnDestroy();
}

// ---------------------------------------------------------------------------------------------

CGridCtrlWnd::~CGridCtrlWnd() {
    DestroyWindow();
}

int CGridCtrlWnd::QueryInterface(void** out) {
    *out = static_cast<IGridCtrlWnd*>(this);
    return 1;
}
void CGridCtrlWnd::GetKey(ComponentKey* out) {
    *out = GridCtrlWndKey();
}

// The window is made only once and only when there is a set; a call without one still returns 1.
// BindHost comes first, because the dialog asks for its services while it is being created.
int CGridCtrlWnd::Initialize(IZovMain* host, ICodeData* codes, HWND parent, int isResult) {
    FilterApp().BindHost(host);
    m_parent = parent;
    m_codes = codes;
    if (!m_window && codes) {
        m_window = new CGridCtrlDlg(codes, isResult, CWnd::FromHandle(parent));
        m_window->Create(CGridCtrlDlg::Template(), CWnd::FromHandle(parent));
        m_window->ShowWindow(SW_SHOW);
    }
    return 1;
}

// The window goes before the object, so that OnDestroy still runs on a live dialog. Calling it
// twice does no harm, as the pointer is nulled.
void CGridCtrlWnd::DestroyWindow() {
    if (!m_window)
        return;
    if (m_window->GetSafeHwnd())
        m_window->DestroyWindow();
    delete m_window;
    m_window = nullptr;
}

HWND CGridCtrlWnd::GetHwnd() {
    return m_window ? m_window->GetSafeHwnd() : nullptr;
}

// Goes back to the first page and the top. Pass 0 when the set was not changed, so that no undo
// step is saved for a mere redraw.
void CGridCtrlWnd::Refresh(int saveUndo) {
    if (m_window)
        m_window->Reload(saveUndo, 1);
}

void CGridCtrlWnd::LoadText(const char* text, int replace) {
    if (m_window && text)
        m_window->LoadCodesText(text, replace);
}

void CGridCtrlWnd::SetConditionOrder(IConditionOrder* order) {
    if (m_window)
        m_window->SetConditionOrder(order);
}

// Takes tickets stored along with conditions, if the user's option allows it. A block with no
// tickets is ignored and does not empty the set.
void CGridCtrlWnd::SetCodes(const CodeBlock* block) {
    if (!m_window || !block || !m_window->Options().saveCodesWithConditions || block->count == 0)
        return;
    m_codes->ImportBlock(block);
    m_window->Reload(1, 1);
}

// With the option switched off, out is not written, so the caller has to set it up beforehand.
void CGridCtrlWnd::GetCodes(CodeBlock* out) {
    if (m_window && out && m_window->Options().saveCodesWithConditions)
        m_codes->ExportBlock(out);
}
