/*
 * Runs the window that collects big bases, each a set of numbers from 0 to 999, and works out the
 * texts of the chosen sub-conditions for them. Typed text, text files and data files end up as
 * records in m_bases; each list row carries the index of its record as item data, so edits,
 * deletions and sorting can be carried back. An extraction fills m_results condition by condition,
 * the grid shows it, and cells go on from there to the condition picker or the temporary text
 * area. Methods that change m_bases in bulk leave the list stale until RebuildList runs. Until
 * OnInitDialog sets m_ready, commands, notifications and resizing are left to the base class.
 */
#include "tools/three/ConditionExtractDlg.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConPickWnd.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/IProgress.h"
#include "toolkit/controls/Skin.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/TextFiles.h"
#include "toolkit/controls/ToolkitMessages.h"
#include "tools/three/BigBaseItem.h"
#include "tools/three/TriToolApp.h"
#include <algorithm>
#include <cstring>

namespace {
const char kCaption[] = "提示信息";
// Filter strings are pairs of shown text and pattern, separated by | and closed by ||.
const char kTextFilter[] = "文本文件(*.txt)|*.txt||";
const char kDataFilter[] = "数据文件(*.prj)|*.prj||";
// These are the list control's column indexes, so OnInitDialog has to insert the columns in this
// order; sorting, the check cells and the column menu all go by them.
enum Column { COL_NUMBER = 0, COL_TICK = 1, COL_NAME = 2, COL_FIX = 3, COL_SINGLE = 4 };
// Folders nested deeper than this are not walked (a link back up would otherwise never end).

std::vector<CString> ChooseFiles(CWnd* owner, const char* defExt, const char* filter) {
    // Several files may be picked at once. Cancelling gives an empty vector, which the callers
    // take as nothing to do, so they must ask for the files before clearing anything.
    CFileDialog dlg(TRUE, defExt, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                    filter, owner);
    std::vector<CString> files;
    if (dlg.DoModal() == IDOK)
        for (void* pos = dlg.GetStartPosition(); pos;)
            files.push_back(dlg.GetNextPathName(pos));
    return files;
}

// Takes what follows the last backslash and drops four characters for the extension:
// "D:\a\base1.txt" gives "base1". The extension is not looked at, so it has to be a dot and three
// letters. A name of four characters or fewer, such as ".txt", gives an empty string.
CString NameOfFile(const CString& path) {
    const int slash = path.ReverseFind('\\');
    CString name = slash >= 0 ? path.Mid(slash + 1) : path;
    return name.GetLength() > 4 ? name.Left(name.GetLength() - 4) : CString();
}

// The field is wiped before the copy, so name must not point into r.name itself; OnRename and
// OnReplaceNames work on a CString copy for that reason. Copying at most 259 characters keeps the
// last byte zero, and a null name becomes an empty one.
void SetName(ExtractBigBase& r, const char* name) {
    std::memset(r.name, 0, sizeof r.name);
    std::strncpy(r.name, name ? name : "", sizeof r.name - 1);
}
} // namespace

// ---------------------------------------------------------------- text box

CTextBoxDlg::CTextBoxDlg(CWnd* parent, const CString& caption, const CString& body)
    : CBaseDialog(Template(), parent), m_caption(caption), m_body(body) {}

const DialogTemplate& CTextBoxDlg::Template() {
    // Static because a reference to it is returned and handed on to the base class constructor, so
    // it has to outlive the call.
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        250,
        101,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_BODY, "Edit", "", 5, 5, 240, 70, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
            {IDOK, "Button", "确定", 100, 81, 50, 15, BS_DEFPUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

BOOL CTextBoxDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetTitle(m_caption);
    CString body = m_body;
    // A multi-line edit control breaks lines at "\r\n", so each part of a cell text gets its own
    // line: "1; 2; 3" shows as three lines. The replacement is made in a copy and m_body keeps the
    // text as given.
    body.Replace("; ", "\r\n");
    SetDlgItemText(IDC_BODY, body);
    return TRUE;
}

// ---------------------------------------------------------------- window

const DialogTemplate& CConditionExtractDlg::Template() {
    // WS_GROUP on 单选 and on 定 splits the four radio buttons into two independent pairs. The
    // buttons of the result tab and those of the temporary tab share the same places at the
    // bottom, since ShowTab shows one set at a time. Positions here are only the start;
    // LayoutControls moves the larger controls to fit the window.
    constexpr DWORD kPush = WS_TABSTOP;
    constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        520,
        330,
        WS_CHILD | DS_CONTROL | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_INPUT, "Edit", "", 3, 3, 220, 133, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_STRAIGHT, "Button", "单选", 3, 140, 30, 12, kRadio | WS_GROUP},
            {IDC_BOX, "Button", "组选", 36, 140, 30, 12, kRadio},
            {IDC_FIX, "Button", "定", 72, 140, 24, 12, kRadio | WS_GROUP},
            {IDC_KILL, "Button", "杀", 98, 140, 24, 12, kRadio},
            {IDC_OPTIONS, "Button", "选项", 130, 139, 44, 15, kPush},
            {IDC_EXTRACT, "Button", "提取", 178, 139, 44, 15, kPush},
            {IDC_ADD, "Button", "添加", 3, 158, 34, 15, kPush},
            {IDC_MODIFY, "Button", "修改", 40, 158, 34, 15, kPush},
            {IDC_DELETE, "Button", "删除", 77, 158, 34, 15, kPush},
            {IDC_CLEAR_LIST, "Button", "清空", 114, 158, 34, 15, kPush},
            {IDC_OPEN, "Button", "打开", 151, 158, 34, 15, kPush},
            {IDC_SAVE, "Button", "保存", 188, 158, 34, 15, kPush},
            {IDC_FOLDER, "Button", "目录", 3, 177, 34, 15, kPush},
            {IDC_REFRESH, "Button", "刷新", 40, 177, 34, 15, kPush},
            {IDC_SUBFOLDERS, "Button", "子目录", 77, 179, 40, 12, BS_AUTOCHECKBOX},
            {IDC_PATH, "Static", "", 120, 180, 103, 10, SS_LEFTNOWORDWRAP},
            {IDC_LIST, "SysListView32", "", 3, 193, 220, 133, LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP},
            {IDC_TOGGLE, "Button", "<", 227, 100, 7, 67, kPush},
            {IDC_TAB, "SysTabControl32", "", 233, 3, 284, 67, WS_TABSTOP},
            {IDC_TEMP, "Edit", "", 233, 16, 284, 290, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_SAVE_RESULTS, "Button", "保存", 233, 311, 40, 13, kPush},
            {IDC_TO_CONDITION, "Button", "转条件", 277, 311, 40, 13, kPush},
            {IDC_TO_TEMP, "Button", "", 320, 311, 40, 13, kPush},
            {IDC_OPEN_TEMP, "Button", "打开", 233, 311, 40, 13, kPush},
            {IDC_SAVE_TEMP, "Button", "保存", 277, 311, 40, 13, kPush},
            {IDC_CLEAR_TEMP, "Button", "清空", 320, 311, 40, 13, kPush},
            {IDC_CLOSE, "Button", "关闭", 470, 311, 40, 13, kPush},
            {IDC_SETTINGS, "Button", "设置", 420, 311, 40, 13, kPush},
        }};
    return tpl;
}

CConditionExtractDlg::CConditionExtractDlg(CWnd* parent) : CToolDialog(Template(), parent) {}

CConditionExtractDlg::~CConditionExtractDlg() = default;

// The issue of the newest draw, which is the last one in the draw data. It is 0 when there is no
// draw data, no draw or no record, and names built from it then contain 0.
int CConditionExtractDlg::LastIssue() const {
    IDrawData* data = TriToolApp().drawData;
    const int count = data ? data->GetDrawCount(0) : 0;
    IDrawRecord* last = count > 0 ? data->GetDraw(count - 1, 0) : nullptr;
    return last ? last->GetIssue() : 0;
}

// The order matters: controls are attached before they are used, the condition set is read before
// the grid columns are built from it, and the radio buttons are set before the saved big bases are
// loaded. The first full drawing comes last, once m_ready is set.
BOOL CConditionExtractDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    CTriToolApp& app = TriToolApp();
    SkinButtons({IDC_ADD, IDC_MODIFY, IDC_DELETE, IDC_CLEAR_LIST, IDC_FOLDER, IDC_REFRESH, IDC_OPTIONS,
                 IDC_EXTRACT, IDC_TO_CONDITION, IDC_OPEN_TEMP, IDC_SAVE_TEMP, IDC_CLEAR_TEMP, IDC_CLOSE,
                 IDC_SETTINGS});
    SkinRadios({IDC_STRAIGHT, IDC_BOX, IDC_FIX, IDC_KILL});
    SkinChecks({IDC_SUBFOLDERS});
    // The template creates plain Windows controls. Attaching the members gives them their extra
    // behaviour, so this comes before the tabs, menus, tooltips and columns are set up through
    // them.
    m_input.SubclassDlgItem(IDC_INPUT, this);
    m_temp.SubclassDlgItem(IDC_TEMP, this);
    // Zero asks the edit control for its largest text length; with the default limit of an edit
    // control, longer texts could not be typed or pasted in.
    m_temp.LimitText(0);
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_save.SubclassDlgItem(IDC_SAVE, this);
    m_saveResults.SubclassDlgItem(IDC_SAVE_RESULTS, this);
    m_toTemp.SubclassDlgItem(IDC_TO_TEMP, this);
    m_toggle.SubclassDlgItem(IDC_TOGGLE, this);

    // 1-2: the grid and the condition set.
    if (app.host) {
        // A component that cannot be created does not stop the window: the methods that draw or
        // read the grid test m_grid first, and without m_order the condition set is simply empty.
        ComponentKey key = ZovGridCtrlKey();
        void* object = nullptr;
        if (app.host->CreateInstance(&key, &object) && object) {
            m_grid = static_cast<IZovGridCtrl*>(object);
            // The grid starts with no size; LayoutControls gives it its place further down.
            CRect empty(0, 0, 0, 0);
            m_grid->Create(&empty, this, IDC_GRID, 0, 0, 1);
            m_grid->SetSelectionMode(17);
        }
        key = ConditionOrderComponentKey();
        object = nullptr;
        if (app.host->CreateInstance(&key, &object) && object) {
            m_order = static_cast<IConditionOrder*>(object);
            m_order->Initialize(app.host, 80);
        }
    }
    // Needs m_order from the step above, and has to run before BuildResultColumns, which makes one
    // column per loaded condition.
    LoadConditionSet();
    // 3-5
    CheckDlgButton(IDC_STRAIGHT, 1);
    CheckDlgButton(IDC_KILL, 1);
    Show(IDC_CLOSE, false);
    Show(IDC_SETTINGS, false);
    m_tab.AddTab(0, "  提取结果区  ", nullptr);
    m_tab.AddTab(1, "  暂存区  ", nullptr);
    m_toTemp.SetBitmapFile(skin::SkinFolder() + "EditFlt.bmp", 0xFF00FF);
    m_toTemp.SetToolTip("提取结果转暂存区", 0x101);
    if (auto* b = static_cast<CBaseButton*>(GetDlgItem(IDC_TO_CONDITION)))
        b->SetToolTip("提取结果转条件", 0x101);
    // The 打开 entries replace the list and the 添加 entries append to it. The menu ids arrive in
    // OnCommand, which turns the difference into the clearFirst argument.
    CBaseMenu& open = m_open.GetMenu();
    open.AppendMenu(MF_STRING, CMD_OPEN_TEXT, "打开文本文件(txt)");
    open.AppendMenu(MF_STRING, CMD_OPEN_PRJ, "打开大底文件(prj)");
    open.AppendMenu(MF_SEPARATOR);
    open.AppendMenu(MF_STRING, CMD_ADD_TEXT, "添加文本文件(txt)");
    open.AppendMenu(MF_STRING, CMD_ADD_PRJ, "添加大底文件(prj)");
    m_open.SetDefaultCommand(CMD_OPEN_PRJ);
    m_save.GetMenu().AppendMenu(MF_STRING, CMD_EXPORT_TEXT, "条件提取文本文件(txt)");
    m_save.GetMenu().AppendMenu(MF_STRING, CMD_SAVE_PRJ, "条件提取数据文件(prj)");
    m_save.SetDefaultCommand(CMD_SAVE_PRJ);
    m_saveResults.GetMenu().AppendMenu(MF_STRING, CMD_SAVE_TXT, "保存为文本文件(txt)");
    m_saveResults.GetMenu().AppendMenu(MF_STRING, CMD_SAVE_XLS, "保存为EXCEL文件(xls)");
    m_saveResults.SetDefaultCommand(CMD_SAVE_TXT);
    // 6
    m_optionFile = ToolOptionFilePath();
    ReadToolOptions(m_optionFile, &m_options);
    // The path was read from a file, so it is terminated here before it is used as a string for
    // the label, the tooltip and LoadFolder.
    m_options.extractFolder[259] = 0;
    SetDlgItemText(IDC_PATH, m_options.extractFolder);
    if (auto* b = static_cast<CBaseButton*>(GetDlgItem(IDC_FOLDER)))
        b->SetToolTip(m_options.extractFolder, 0x101);
    CheckDlgButton(IDC_SUBFOLDERS, m_options.subfolders != 0);
    // 7
    m_formula = app.config && app.config->GetVariantFlags() == 16;
    if (m_formula)
        Show(IDC_TO_CONDITION, false);
    // 8: the window's own file keeps big bases of equal names.
    m_autoSave = ToolFilePath("%sTQ%d%d%d%d.prj");
    if (!m_autoSave.IsEmpty())
        LoadBigBases(m_autoSave, false);
    // 9
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(COL_NUMBER, "序号", LVCFMT_LEFT, 40);
    m_list.InsertColumn(COL_TICK, " ", LVCFMT_LEFT, 25);
    m_list.InsertColumn(COL_NAME, "名称", LVCFMT_LEFT, 170);
    m_list.InsertColumn(COL_FIX, "定", LVCFMT_LEFT, 30);
    m_list.InsertColumn(COL_SINGLE, "单选", LVCFMT_LEFT, 40);
    // The number column only tells the row's place, so sorting by it would mean nothing; OnNotify
    // skips clicks on it as well.
    m_list.SetSortType(COL_NUMBER, CBaseListCtrl::SORT_NONE);
    m_list.SetSortType(COL_TICK, CBaseListCtrl::SORT_CHECK);
    m_list.SetSortType(COL_NAME, CBaseListCtrl::SORT_TEXT);
    m_list.SetSortType(COL_FIX, CBaseListCtrl::SORT_CHECK);
    m_list.SetSortType(COL_SINGLE, CBaseListCtrl::SORT_CHECK);
    // Set before the drawing below, because UpdateButtons returns at once while it is false and
    // the buttons would keep their template state.
    m_ready = true;
    RebuildList();
    LayoutControls();
    BuildResultColumns();
    ShowTab(0);
    UpdateButtons();
    return TRUE;
}

// The grid window is destroyed before its component is given back. The release call gets the
// address of a local copy, so the members are set to null separately and later calls find no
// component. The list is saved from m_bases, without needing the list control, and it is saved
// even when empty, so that a cleared list does not come back.
void CConditionExtractDlg::OnDestroy() {
    CTriToolApp& app = TriToolApp();
    if (m_grid) {
        m_grid->Destroy();
        void* object = m_grid;
        if (app.host)
            app.host->ReleaseInstance(&object);
        m_grid = nullptr;
    }
    if (m_order) {
        void* object = m_order;
        if (app.host)
            app.host->ReleaseInstance(&object);
        m_order = nullptr;
    }
    if (!m_autoSave.IsEmpty())
        SaveBigBases(m_autoSave);
    CToolDialog::OnDestroy();
}

// ---------------------------------------------------------------- conditions and results

int CConditionExtractDlg::LoadConditionSet() {
    // Rebuilds m_conditions in the order chosen in the options. Its index is also the result
    // column: condition j is shown in grid column j + 2. After a change the grid columns must be
    // rebuilt too, as the 选项 command does.
    m_conditions.clear();
    IConfig* config = TriToolApp().config;
    const int count = m_order ? m_order->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        ExtractCondition c;
        c.code = m_order->GetItem(i);
        ConditionItemDescriptor* item =
            config ? config->FindCatalogueItem(int(c.code >> 16), int(c.code), nullptr, nullptr) : nullptr;
        // A sub-condition no longer in the catalogue is left out.
        if (!item)
            continue;
        // The caption field is copied whole and ended here, so it need not hold a terminating zero
        // itself. It has to be shorter than the 260 bytes of c.caption.
        std::memcpy(c.caption, item->caption, sizeof item->caption);
        c.caption[sizeof item->caption] = 0;
        m_conditions.push_back(c);
    }
    return 1;
}

void CConditionExtractDlg::BuildResultColumns() {
    if (!m_grid)
        return;
    // Two fixed columns, number and name, come before the conditions. The column data of each
    // condition column holds its code, which OnToCondition reads back to know what a cell belongs
    // to.
    const int n = int(m_conditions.size());
    m_grid->Reset(0, n + 2);
    m_grid->SetDefaultColors(0, 0x00FFFF, 0x9E4800, 0xFFFFFF);
    m_grid->SetColumnName(0, "序号");
    m_grid->SetColumnName(1, "名称");
    m_grid->SetColumnData(0, 0);
    m_grid->SetColumnData(1, 0);
    for (int j = 0; j < n; ++j) {
        CString caption = m_conditions[size_t(j)].caption;
        // Find gives 0 only for a caption that begins with 胆码 and -1 when the word is absent, so a
        // caption with the word further on keeps it.
        if (caption.Find("胆码") == 0)
            caption.Replace("胆码", "");
        m_grid->SetColumnName(j + 2, caption);
        m_grid->SetColumnData(j + 2, int(m_conditions[size_t(j)].code));
    }
    m_grid->SetAllColumnsSortable(1, 1);
    m_grid->SetColumnSortable(0, 0, 1);
    m_grid->AutoFitAllColumns(0, 20, 100);
    m_grid->Redraw();
}

// Computes one cell for each pair of condition and base. The indexes must be valid for m_bases, as
// they are not checked here. False means the user cancelled; a missing progress window or
// condition component does not make the run fail.
bool CConditionExtractDlg::Extract(const std::vector<int>& bases) {
    CTriToolApp& app = TriToolApp();
    const size_t b = bases.size(), n = m_conditions.size();
    // Computed aside and taken over only when the run completes, so a cancel leaves the grid and
    // the results of the last run together.
    std::vector<ExtractionResult> results(n * b);
    IProgress* progress = nullptr;
    if (app.host) {
        ComponentKey key = ProgressComponentKey();
        void* object = nullptr;
        if (app.host->CreateInstance(&key, &object) && object)
            progress = static_cast<IProgress*>(object);
    }
    // Takes the pointer by value and ignores null, so it can be called for a condition that was
    // never created.
    auto release = [&app](void* object) {
        if (object && app.host)
            app.host->ReleaseInstance(&object);
    };
    if (progress) {
        progress->Create("条件提取进度框", 1);
        progress->SetRange(int(n));
        progress->SetStep(1);
        progress->SetText("正在提取条件，请等待 ...");
    }
    for (size_t j = 0; j < n; ++j) {
        // Asked before the condition's component is created, so on a cancel the progress window is
        // the one thing left to release.
        if (progress && !progress->StepIt()) {
            release(progress);
            return false;
        }
        const uint32_t code = m_conditions[j].code;
        // The code carries the FCID in its upper and the sub-condition in its lower 16 bits:
        // 0x10010003 splits into 0x1001 and 3.
        const uint16_t fcid = uint16_t(code >> 16), sub = uint16_t(code & 0xFFFF);
        ICondition* condition = nullptr;
        ConditionDescriptor* descriptor = app.config ? app.config->FindCatalogueEntry(fcid, -1) : nullptr;
        // Digit patterns are worked out by ExtractColumn from the numbers themselves, so no
        // component is created for them and condition stays null.
        const bool own = IsDigitPattern(fcid, sub);
        if (descriptor && app.host && !own) {
            ComponentKey key = descriptor->key;
            void* object = nullptr;
            if (app.host->CreateInstance(&key, &object) && object) {
                condition = static_cast<ICondition*>(object);
                condition->Initialize(app.host, fcid);
            }
        }
        if (progress && descriptor) {
            // One byte more than the 32 copied and zeroed beforehand, so the text is terminated
            // even when the name fills its whole field.
            char name[33] = {};
            std::memcpy(name, descriptor->name, 32);
            CString text;
            text.Format("正在提取【%s】条件，请等待 ...", name);
            progress->SetText(text);
        }
        // These pointers go into m_bases and serve one ExtractColumn call; they would dangle if
        // the vector grew or was cleared meanwhile.
        std::vector<const ExtractBigBase*> chosen;
        for (int index : bases)
            chosen.push_back(&m_bases[size_t(index)]);
        // Each condition writes its own block of b cells, starting at j * b, in the order of the
        // chosen bases.
        ExtractColumn(code, condition, chosen, results.data() + j * b);
        release(condition);
    }
    if (progress) {
        progress->PumpMessages();
        release(progress);
    }
    // m_resultBases records how many rows belong to these results. OnToCondition compares it with
    // the grid before it trusts an index into them.
    m_results.swap(results);
    m_resultBases = int(b);
    return true;
}

// Must get the same bases as the Extract call before it, with m_conditions unchanged since,
// because the cells are found by position alone.
void CConditionExtractDlg::FillResultGrid(const std::vector<int>& bases) {
    if (!m_grid)
        return;
    const int b = int(bases.size()), n = int(m_conditions.size());
    m_grid->Reset(b, 0);
    m_grid->SetColumnColors(0, 0x000000, 0xDCDCDC);
    m_grid->SetFixedColumns(2, 0);
    for (int i = 0; i < b; ++i) {
        const ExtractBigBase& x = m_bases[size_t(bases[size_t(i)])];
        m_grid->SetCellInt(i, 0, i + 1, 32);
        m_grid->SetCellText(i, 1, x.name);
        for (int j = 0; j < n; ++j) {
            // As COLORREF values, with blue in the high byte, the text is blue for 定 and red for
            // 杀.
            m_grid->SetCellColors(i, 2 + j, x.fix ? 0xFF0000 : 0x0000FF, COLORREF(-1));
            m_grid->SetCellText(i, 2 + j, m_results[size_t(j * b + i)].text.c_str());
        }
        // Sorting moves the rows, so each carries its state and its place in the results: the
        // upper half holds fix and the lower half the row at filling time. Row 5 of a 定 base gives
        // 0x10005. The lower half can tell 65536 rows apart.
        m_grid->SetRowData(i, (int(x.fix) << 16) | (i & 0xFFFF));
    }
    m_grid->SetAllRowHeights(21);
    m_grid->AutoFitAllColumns(0, 20, 400);
    m_grid->Redraw();
}

// Hands the selected cells to the condition-picking window. Digit patterns go as text, other
// conditions as the values kept in m_results. Cells of the number and name columns, empty cells
// and code-group cells are passed over without a message.
void CConditionExtractDlg::OnToCondition() {
    CTriToolApp& app = TriToolApp();
    if (!m_grid || !app.host || m_formula)
        return;
    auto* picker = static_cast<IConPickWnd*>(app.host->GetInterface(HOST_SVC_CONPICKWND));
    if (!picker)
        return;
    const int rows = m_grid->GetRowCount();
    for (int s = 0; s < m_grid->GetSelectionCount(); ++s) {
        int k = -1;
        const int r = m_grid->GetSelection(&k, s);
        if (r < 0 || k < 2)
            continue;
        BYTE type = 0;
        const char* text = m_grid->GetCellText(r, k, &type);
        if (!text || !*text)
            continue;
        const uint32_t code = uint32_t(m_grid->GetColumnData(k));
        const uint16_t fcid = uint16_t(code >> 16), sub = uint16_t(code & 0xFFFF);
        const int rd = m_grid->GetRowData(r);
        // The place comes from the row data and not from r, because the grid may have been sorted
        // since it was filled. 0x10005 gives fix 1 and result row 5.
        const int fix = (rd >> 16) & 0xFFFF, i = rd & 0xFFFF;
        if (fcid == FCID_THREE_CODE_GROUP)
            continue;
        if (IsDigitPattern(fcid, sub)) {
            const std::string pattern = TransferPatternText(sub, text);
            picker->AddPickedCondition(int(code), fix, nullptr, pattern.c_str(), 0, 0);
            continue;
        }
        // Same layout as in Extract, with the two fixed columns taken off: in a grid of 4 rows,
        // column 3 and result row 2 give (3 - 2) * 4 + 2 = 6.
        const size_t index = size_t(k - 2) * size_t(rows) + size_t(i);
        // When the row count no longer matches the last run, the index would point at another
        // cell, so the cell is skipped.
        if (index >= m_results.size() || rows != m_resultBases)
            continue;
        CUIntArray values;
        for (uint32_t v : m_results[index].values)
            values.Add(v);
        picker->AddPickedCondition(int(code), fix, &values, nullptr, 0, 0);
    }
}

void CConditionExtractDlg::OnToTemporary() {
    if (!m_grid)
        return;
    const int rows = m_grid->GetRowCount(), cols = m_grid->GetColumnCount();
    // The selection is first marked in a table, so the text comes out row by row and column by
    // column whatever the order of selecting, and a cell selected twice is written once.
    std::vector<std::vector<bool>> marked(size_t(std::max(rows, 0)),
                                          std::vector<bool>(size_t(std::max(cols, 0)), false));
    bool any = false;
    for (int s = 0; s < m_grid->GetSelectionCount(); ++s) {
        int k = -1;
        const int r = m_grid->GetSelection(&k, s);
        if (r >= 0 && r < rows && k >= 2 && k < cols) {
            marked[size_t(r)][size_t(k)] = true;
            any = true;
        }
    }
    // With no result cell selected, the whole result area is taken. The start is clamped to the
    // row's size, since a grid with fewer than two columns would otherwise give a start beyond the
    // end.
    if (!any)
        for (auto& row : marked)
            std::fill(row.begin() + std::min<ptrdiff_t>(2, ptrdiff_t(row.size())), row.end(), true);
    std::string output;
    BYTE type = 0;
    for (int r = 0; r < rows; ++r) {
        // Cells are gathered before the heading is written, so a row without any text leaves no
        // lone name behind. A written row reads as the name with （定） or （杀）, then one line "column
        // -> text" per cell, then a blank line.
        std::string lines;
        for (int k = 2; k < cols; ++k) {
            const char* text = marked[size_t(r)][size_t(k)] ? m_grid->GetCellText(r, k, &type) : nullptr;
            if (!text || !*text)
                continue;
            lines += std::string("\r\n") + m_grid->GetColumnName(k) + " -> " + text;
        }
        if (lines.empty())
            continue;
        const char* name = m_grid->GetCellText(r, 1, &type);
        output += std::string(name ? name : "") + ((m_grid->GetRowData(r) >> 16) ? "（定）" : "（杀）") +
                  lines + "\r\n\r\n";
    }
    if (output.empty())
        return;
    // New text is appended to what the area already holds, never put in its place.
    CString text;
    m_temp.GetWindowText(text);
    if (!text.IsEmpty())
        text += "\r\n";
    text += output.c_str();
    m_temp.SetWindowText(text);
    ShowTab(1);
    m_temp.SetSel(0, 0, FALSE);
}

// ---------------------------------------------------------------- layout and tabs

void CConditionExtractDlg::ShowTab(int tab) {
    // Selecting a tab from code sends no TCN_SELCHANGE, so OnNotify can call this method without
    // being called again by it.
    m_tab.SetCurSel(tab);
    const bool results = tab == 0;
    if (m_grid && m_grid->GetHwnd())
        ::ShowWindow(m_grid->GetHwnd(), results ? SW_SHOW : SW_HIDE);
    Show(IDC_SAVE_RESULTS, results);
    Show(IDC_TO_CONDITION, results && !m_formula);
    Show(IDC_TO_TEMP, results);
    Show(IDC_TEMP, !results);
    Show(IDC_OPEN_TEMP, !results);
    Show(IDC_SAVE_TEMP, !results);
    Show(IDC_CLEAR_TEMP, !results);
}

// UpdateButtons shows or hides the left-hand controls by m_leftShown, and LayoutControls then
// gives the right side the freed or reduced width. Both are needed for the switch to be complete.
void CConditionExtractDlg::OnToggleLeft() {
    m_leftShown = !m_leftShown;
    m_toggle.SetWindowText(m_leftShown ? "<" : ">");
    m_toggle.SetToolTip(m_leftShown ? "点击隐藏左侧窗口" : "点击显示左侧窗口", 0x101);
    UpdateButtons();
    LayoutControls();
}

void CConditionExtractDlg::LayoutControls() {
    CRect client;
    GetClientRect(&client);
    // Works in pixels of the client area; a is the top of the bottom button row. In a window 600
    // high that is 575, and the grid and the temporary area both end at 565, 10 above it. The
    // right side starts at 350, or at 15 with the left side hidden.
    const int W = client.Width(), H = client.Height(), a = H - 25;
    const int left = m_leftShown ? 350 : 15;
    if (m_leftShown) {
        Place(IDC_INPUT, 5, 5, 330, 200);
        Place(IDC_LIST, 5, 290, 330, std::max(0, H - 295));
        Place(IDC_TOGGLE, 341, (H - 100) / 2, 10, 100);
    } else {
        Place(IDC_TOGGLE, 6, (H - 100) / 2, 10, 100);
    }
    Place(IDC_TAB, left, 5, std::max(0, W - left - 5), 100);
    Place(IDC_TEMP, left, 24, std::max(0, W - left - 5), std::max(0, H - 59));
    if (m_grid) {
        CRect r(left, 24, W - 5, H - 35);
        m_grid->MoveWindow(&r);
    }
    const int x[3] = {left, left + 65, left + 130};
    // Without 转条件 the button to the temporary area moves into the second place, so no gap is left
    // in the row.
    if (m_formula) {
        Place(IDC_SAVE_RESULTS, x[0], a, 60, 20);
        Place(IDC_TO_TEMP, x[1], a, 60, 20);
    } else {
        Place(IDC_SAVE_RESULTS, x[0], a, 60, 20);
        Place(IDC_TO_CONDITION, x[1], a, 60, 20);
        Place(IDC_TO_TEMP, x[2], a, 60, 20);
    }
    Place(IDC_OPEN_TEMP, x[0], a, 60, 20);
    Place(IDC_SAVE_TEMP, x[1], a, 60, 20);
    Place(IDC_CLEAR_TEMP, x[2], a, 60, 20);
    // The tabs stay under the grid and the temporary area.
    m_tab.SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

// Sizing messages can arrive while the dialog is still being created, before the controls are
// attached; m_ready holds the layout back until then.
void CConditionExtractDlg::OnSize(UINT type, int cx, int cy) {
    CToolDialog::OnSize(type, cx, cy);
    if (m_ready)
        LayoutControls();
}

// ---------------------------------------------------------------- list

void CConditionExtractDlg::NewRecordFlags(ExtractBigBase& r) const {
    // A new big base starts ticked and so takes part in the next 提取. The other two flags are read
    // from the radio buttons at this moment.
    r.ticked = 1;
    r.fix = Checked(IDC_FIX) ? 1 : 0;
    r.single = Checked(IDC_STRAIGHT) ? 1 : 0;
}

// Returns how many different numbers the record holds; the callers drop a record with 0. The
// record must come in with its flags cleared, as a fresh ExtractBigBase does. Its single flag is
// not set here: callers follow with NewRecordFlags, which reads the same radio buttons.
int CConditionExtractDlg::ParseInput(const char* text, ExtractBigBase& record) const {
    ParseNumberText(text, record.flags);
    if (Checked(IDC_BOX)) {
        // For 组选, numbers with the same digits become one: 321 and 213 both set 123, so the count
        // is 1. The result is built in a second array, because in place the original entries would
        // stay set beside the sorted ones.
        uint8_t sorted[1000] = {};
        for (int n = 0; n < 1000; ++n)
            if (record.flags[n])
                sorted[SortedForm(n)] = 1;
        std::memcpy(record.flags, sorted, sizeof sorted);
    }
    int count = 0;
    for (uint8_t f : record.flags)
        count += f != 0;
    return count;
}

void CConditionExtractDlg::ShowBigBase(const ExtractBigBase& r) {
    // CheckDlgButton does not clear the other button of a pair, so both are set each time.
    CheckDlgButton(IDC_FIX, r.fix != 0);
    CheckDlgButton(IDC_KILL, r.fix == 0);
    CheckDlgButton(IDC_STRAIGHT, r.single != 0);
    CheckDlgButton(IDC_BOX, r.single == 0);
    std::vector<unsigned> flags(r.flags, r.flags + 1000);
    m_input.SetWindowText(BigBaseNumbersText(flags, 0).c_str());
}

void CConditionExtractDlg::SetListRow(int row, const ExtractBigBase& r, int index) {
    // A row beyond the end is appended, and row then becomes the place the control gave it. This
    // lets RebuildList fill an empty list and OnModify refresh one row with the same code.
    if (row >= m_list.GetItemCount())
        row = m_list.InsertItem(m_list.GetItemCount(), "");
    CString text;
    text.Format("%d", row + 1);
    m_list.SetItemText(row, COL_NUMBER, text);
    m_list.SetCheck(row, COL_TICK, r.ticked != 0);
    m_list.SetItemText(row, COL_NAME, r.name);
    m_list.SetCheck(row, COL_FIX, r.fix != 0);
    m_list.SetCheck(row, COL_SINGLE, r.single != 0);
    // The link from the row to its record. It moves with the row, so reading code must take the
    // index from here and not assume that the row number is the index.
    m_list.SetItemData(row, DWORD(index));
}

// Redraws the list from m_bases, which is the master copy. Row and index are equal again
// afterwards, and the scroll position and the marked row are kept as far as the new length allows.
void CConditionExtractDlg::RebuildList() {
    if (!m_list.GetSafeHwnd())
        return;
    m_list.SetRedraw(FALSE);
    const int top = m_list.GetTopIndex(), mark = m_list.GetSelectionMark();
    m_list.DeleteAllItems();
    for (size_t i = 0; i < m_bases.size(); ++i)
        SetListRow(int(i), m_bases[i], int(i));
    const int rows = m_list.GetItemCount();
    if (rows > 0) {
        // The emptied list starts at the top, so bringing the former bottom row into view restores
        // the scroll position. With top row 10 and 8 rows to a page, row 17 is made visible and
        // row 10 is first again; with only 15 rows left, the last one, row 14, is used.
        m_list.EnsureVisible(std::min(rows - 1, top + m_list.GetCountPerPage() - 1), FALSE);
        if (mark >= 0)
            m_list.SelectItem(std::min(mark, rows - 1));
    }
    m_list.SetRedraw(TRUE);
    UpdateButtons();
}

// Puts m_bases in the order of the rows and drops records that have no row left, which is how
// OnDelete removes them. If the rows hold 2 and 0, the vector becomes old record 2, then old
// record 0, and old record 1 is gone. The item data must still refer to the vector as it stands on
// entry.
void CConditionExtractDlg::ReorderFromList() {
    std::vector<ExtractBigBase> ordered;
    for (int r = 0; r < m_list.GetItemCount(); ++r) {
        const DWORD index = m_list.GetItemData(r);
        if (index < m_bases.size())
            ordered.push_back(m_bases[index]);
        m_list.SetItemData(r, DWORD(r));
    }
    m_bases.swap(ordered);
}

void CConditionExtractDlg::UpdateButtons() {
    if (!m_ready)
        return;
    // 添加 needs text and at most one selected row, 修改 needs text and exactly one. 提取 depends on
    // there being any base, not on whether one is ticked.
    const int s = SelectedCount(), n = int(m_bases.size());
    CString typed;
    m_input.GetWindowText(typed);
    const bool t = !typed.IsEmpty();
    Enable(IDC_DELETE, s > 0);
    Enable(IDC_CLEAR_LIST, n > 0);
    Enable(IDC_SAVE, n > 0);
    Enable(IDC_EXTRACT, n > 0);
    Enable(IDC_ADD, t && s < 2);
    Enable(IDC_MODIFY, t && s == 1);
    // The input shows the numbers of a single base, so with several rows selected it is disabled
    // and emptied.
    m_input.EnableWindow(s < 2);
    if (s > 1 && t)
        m_input.SetWindowText("");
    for (UINT id : {IDC_INPUT, IDC_FOLDER, IDC_REFRESH, IDC_PATH, IDC_SUBFOLDERS, IDC_STRAIGHT, IDC_BOX,
                    IDC_FIX, IDC_KILL, IDC_OPTIONS, IDC_EXTRACT, IDC_ADD, IDC_MODIFY, IDC_DELETE,
                    IDC_CLEAR_LIST, IDC_OPEN, IDC_SAVE, IDC_LIST})
        Show(id, m_leftShown);
}

// False means nothing was added, because the input was empty or held no usable number; the typed
// text then stays for correction.
bool CConditionExtractDlg::OnAdd() {
    CString text;
    m_input.GetWindowText(text);
    if (text.IsEmpty())
        return false;
    ExtractBigBase r;
    const int count = ParseInput(text, r);
    if (count == 0)
        return false;
    NewRecordFlags(r);
    const char s1 = m_options.separator1, s2 = m_options.separator2;
    CString name;
    // The number in the name is the base's place in the list after adding. With 2 bases present,
    // "-" as both separators, last issue 2024100 and 50 numbers, the name is 大底3-2024100期-50注.
    name.Format("大底%d%c%d期%c%d注", int(m_bases.size()) + 1, s1, LastIssue(), s2, count);
    SetName(r, name);
    m_bases.push_back(r);
    RebuildList();
    m_input.SetWindowText("");
    // A multi-line edit control sends no EN_CHANGE when its text is set from code, so the buttons
    // have to be updated by hand after the input is cleared.
    UpdateButtons();
    return true;
}

bool CConditionExtractDlg::OnModify() {
    const int row = m_list.GetSelectionMark();
    if (SelectedCount() != 1 || row < 0)
        return false;
    const DWORD index = m_list.GetItemData(row);
    CString text;
    m_input.GetWindowText(text);
    if (index >= m_bases.size() || text.IsEmpty())
        return false;
    // Parsed into a fresh record, so text without usable numbers leaves the old base as it was. On
    // success the name is kept, while the tick and both radio states are set as for a new base.
    ExtractBigBase r;
    if (ParseInput(text, r) == 0)
        return false;
    NewRecordFlags(r);
    std::memcpy(r.name, m_bases[index].name, sizeof r.name);
    m_bases[index] = r;
    SetListRow(row, r, int(index));
    m_input.SetWindowText("");
    UpdateButtons();
    return true;
}

void CConditionExtractDlg::OnDelete() {
    // Goes from the last row to the first, because deleting a row shifts those below it up and an
    // ascending loop would skip some.
    for (int r = m_list.GetItemCount() - 1; r >= 0; --r)
        if (m_list.IsItemSelected(r))
            m_list.DeleteItem(r);
    // Must follow the deletion and come before RebuildList: the records are dropped here by their
    // missing rows, and a rebuild done first would bring them all back.
    ReorderFromList();
    RebuildList();
    m_input.SetWindowText("");
    UpdateButtons();
}

void CConditionExtractDlg::OnClearList() {
    // The typed text and the results of the last extraction stay as they are.
    m_list.DeleteAllItems();
    m_bases.clear();
    UpdateButtons();
}

// Gives indexes in the order of m_bases, which ReorderFromList keeps equal to the row order after
// sorting, so the grid rows follow the list.
std::vector<int> CConditionExtractDlg::TickedBases() const {
    std::vector<int> out;
    for (size_t i = 0; i < m_bases.size(); ++i)
        if (m_bases[i].ticked)
            out.push_back(int(i));
    return out;
}

// Both steps get the same vector, as the cells are matched by position. After a cancel the grid is
// not refilled and still fits m_results. An empty choice is allowed and ends in a grid without
// result rows.
void CConditionExtractDlg::RunExtraction(const std::vector<int>& bases) {
    ShowTab(0);
    if (Extract(bases))
        FillResultGrid(bases);
}

// Appends the file's big bases to m_bases; the caller redraws the list. With checkNames, a base
// whose name is already present is passed over, and that includes names added from the same file a
// moment ago.
void CConditionExtractDlg::LoadBigBases(const CString& path, bool checkNames) {
    BigBaseItems items;
    bool refused = false;
    if (!LoadBigBaseItems(path, items, false, &refused))
        return;
    if (refused && !checkNames) {
        // The window's own file that cannot be read is kept, not overwritten at closing.
        const std::string told = KeepRefusedFile(path);
        if (!told.empty())
            Tell(told.c_str());
        return;
    }
    for (const auto& item : items) {
        if (checkNames && std::any_of(m_bases.begin(), m_bases.end(),
                                      [&](const ExtractBigBase& b) { return item->name == b.name; }))
            continue;
        ExtractBigBase r;
        for (int n = 0; n < 1000; ++n)
            r.flags[n] = item->Has(n) ? 1 : 0;
        r.ticked = uint8_t(item->selected);
        // The file supplies name, tick and numbers; 定 or 杀 and 单选 or 组选 come from the radio
        // buttons as they stand when loading.
        r.fix = Checked(IDC_FIX) ? 1 : 0;
        r.single = Checked(IDC_STRAIGHT) ? 1 : 0;
        SetName(r, item->name);
        m_bases.push_back(r);
    }
}

// Writes each base with its tick, name and numbers; the fix and single flags are not stored.
// OnSaveBigBase reports a false result to the user, while OnDestroy does not use it.
bool CConditionExtractDlg::SaveBigBases(const CString& path) const {
    CProjectFile file;
    for (const ExtractBigBase& b : m_bases) {
        ProjectRecord r;
        // Has to come first, because numberCount is added up from zero in the loop below.
        std::memset(&r, 0, sizeof r);
        r.selected = b.ticked;
        std::memcpy(r.name, b.name, sizeof r.name);
        r.name[259] = 0;
        // Flags are stored as 0 or 1, so adding them gives the count: a base with 3 numbers set
        // gets numberCount 3.
        for (int n = 0; n < 1000; ++n) {
            r.flags[n] = b.flags[n] ? 1 : 0;
            r.numberCount += r.flags[n];
        }
        file.records.push_back(r);
    }
    return SaveBigBaseFile(path, &file);
}

// The files are chosen before the list is cleared, so cancelling the dialog loses nothing. Files
// that cannot be read, whose name is already in the list, or that hold no usable number are
// skipped without a message.
void CConditionExtractDlg::OnOpenText(bool clearFirst) {
    const std::vector<CString> files = ChooseFiles(this, "*.txt", kTextFilter);
    if (files.empty())
        return;
    // Cleared before the loop, so the name check below then compares only with files taken in this
    // round.
    if (clearFirst)
        OnClearList();
    for (const CString& path : files) {
        std::string bytes;
        if (!textfiles::ReadAll(path, bytes))
            continue;
        const CString name = NameOfFile(path);
        if (std::any_of(m_bases.begin(), m_bases.end(),
                        [&](const ExtractBigBase& b) { return name == b.name; }))
            continue;
        ExtractBigBase r;
        if (ParseInput(bytes.c_str(), r) == 0)
            continue;
        NewRecordFlags(r);
        SetName(r, name);
        m_bases.push_back(r);
    }
    RebuildList();
}

void CConditionExtractDlg::OnOpenBigBase(bool clearFirst) {
    const std::vector<CString> files = ChooseFiles(this, "prj", kDataFilter);
    if (files.empty())
        return;
    // Cleared once, before the first file, so several chosen files add up instead of replacing one
    // another.
    if (clearFirst)
        OnClearList();
    for (const CString& path : files)
        LoadBigBases(path, true);
    RebuildList();
}

void CConditionExtractDlg::OnExportText() {
    IZovPubFunc* pub = TriToolApp().pubFunc;
    if (!pub)
        return;
    const char* chosen = pub->BrowseFolder("请选择大底保存的目录", this, m_options.extractExport, nullptr, 0);
    if (!chosen)
        return;
    CString folder = chosen;
    // The folder is stored in the options at once, so the next export opens there even if no file
    // gets written now.
    SetFolderField(m_options.extractExport, folder);
    WriteToolOptions(m_optionFile, m_options);
    // A drive root such as "D:\" already ends in a backslash; "D:\bases" gets one, since the file
    // name is appended directly.
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        folder += "\\";
    for (const ExtractBigBase& b : m_bases) {
        // Names come from files and typing: only a plain file name inside the chosen folder.
        const CString path = folder + PlainFileName(b.name) + ".txt";
        // Asked for each existing file, and 否 skips just that one. Two bases with the same file
        // name meet here too: the second is asked about the file the first has written.
        if (GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES) {
            CString ask;
            ask.Format("文件“%s”已存在，是否替换？", (const char*)path);
            if (::MessageBox(GetSafeHwnd(), ask, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
                continue;
        }
        WriteBigBaseText(path, b.flags);
    }
}

void CConditionExtractDlg::OnSaveBigBase() {
    // Saves the whole list, whatever is ticked or selected. The suggested file name is built from
    // the draw data's name and the last issue, for example "X-2024100期-数据".
    IDrawData* data = TriToolApp().drawData;
    CString name;
    name.Format("%s-%d期-数据", data ? data->GetName(0) : "", LastIssue());
    CFileDialog dlg(FALSE, "prj", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kDataFilter, this);
    if (dlg.DoModal() == IDOK && !SaveBigBases(dlg.GetPathName()))
        Tell("大底文件保存失败，请重试！");
}

void CConditionExtractDlg::OnChooseFolder() {
    IZovPubFunc* pub = TriToolApp().pubFunc;
    if (!pub)
        return;
    const char* chosen = pub->BrowseFolder("请选择大底保存的目录", this, m_options.extractFolder, nullptr, 0);
    if (!chosen)
        return;
    // Stored and written before loading, so the new folder stays chosen for 刷新 and the next start
    // even if the user cancels the question in LoadFolder.
    SetFolderField(m_options.extractFolder, chosen);
    WriteToolOptions(m_optionFile, m_options);
    if (auto* b = static_cast<CBaseButton*>(GetDlgItem(IDC_FOLDER)))
        b->SetToolTip(m_options.extractFolder, 0x101);
    SetDlgItemText(IDC_PATH, m_options.extractFolder);
    LoadFolder(m_options.extractFolder, m_options.subfolders != 0);
    RebuildList();
}

// Appends one big base per text file, named after the file; the caller redraws the list. Unlike
// OnOpenText it does not skip names that are already present.
void CConditionExtractDlg::LoadFolder(const CString& folder, bool withSubfolders) {
    if (!m_bases.empty()) {
        // 是 empties the list first, 否 adds to it and 取消 changes nothing. The third button is the
        // default, so a hasty Enter keeps the list as it is.
        const int answer = ::MessageBox(GetSafeHwnd(), "是否覆盖当前数据列表？", kCaption,
                                        MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON3);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES)
            m_bases.clear();
    }
    CWaitCursor wait;
    std::vector<CString> files;
    ListTextFiles(folder, withSubfolders, files);
    if (withSubfolders)
        SetDlgItemText(IDC_PATH, folder);
    for (const CString& path : files) {
        std::string bytes;
        if (!textfiles::ReadAll(path, bytes))
            continue;
        ExtractBigBase r;
        if (ParseInput(bytes.c_str(), r) == 0)
            continue;
        NewRecordFlags(r);
        SetName(r, NameOfFile(path));
        m_bases.push_back(r);
    }
}

// Renames the marked row alone, even when several are selected. The dialog edits a copy, and a
// result other than 1 leaves the base untouched.
void CConditionExtractDlg::OnRename() {
    IZovPubFunc* pub = TriToolApp().pubFunc;
    const int row = m_list.GetSelectionMark();
    if (!pub || row < 0)
        return;
    const DWORD index = m_list.GetItemData(row);
    if (index >= m_bases.size())
        return;
    CString name = m_bases[index].name;
    if (pub->EditTextDialog(&name, 64, "重命名", "大底名称", 0) != 1)
        return;
    SetName(m_bases[index], name);
    RebuildList();
}

void CConditionExtractDlg::OnReplaceNames(bool selectedOnly) {
    IZovPubFunc* pub = TriToolApp().pubFunc;
    if (!pub)
        return;
    CString find, replacement;
    if (pub->ReplaceDialog(&find, &replacement, nullptr, 1) != 1 || find.IsEmpty())
        return;
    // Whether a row is selected is asked by row, but the name is changed through its item data.
    // Every occurrence in a name is replaced: "a-b-c" with "-" to "_" becomes "a_b_c".
    for (int r = 0; r < m_list.GetItemCount(); ++r) {
        const DWORD index = m_list.GetItemData(r);
        if (index >= m_bases.size() || (selectedOnly && !m_list.IsItemSelected(r)))
            continue;
        CString name = m_bases[index].name;
        name.Replace(find, replacement);
        SetName(m_bases[index], name); // a longer result is cut to 259 characters
    }
    RebuildList();
}

// 全选, 全清 and 反选 appear only for a click in a check column, and entries that need a selection only
// when there is one. Entries that reuse a button's id run the same OnCommand case as the button.
void CConditionExtractDlg::ListMenu(int column) {
    if (m_bases.empty())
        return;
    const bool selected = SelectedCount() > 0;
    CBaseMenu menu;
    menu.CreatePopupMenu();
    if (column == COL_TICK || column == COL_FIX || column == COL_SINGLE) {
        // Each check column has three ids in a row: 65456 for the tick, 65459 for 单选 and 65462 for
        // 定. OnCommand works out column and action from them, so the grouping must match there.
        // They stay below 65536 because a command id has 16 bits.
        const UINT first = column == COL_TICK ? 65456 : column == COL_FIX ? 65462 : 65459;
        menu.AppendMenu(MF_STRING, first, "全选");
        menu.AppendMenu(MF_STRING, first + 1, "全清");
        menu.AppendMenu(MF_STRING, first + 2, "反选");
        menu.AppendMenu(MF_SEPARATOR);
    }
    menu.AppendMenu(MF_STRING, CMD_EXTRACT, "提取");
    menu.AppendMenu(MF_SEPARATOR);
    if (selected)
        menu.AppendMenu(MF_STRING, IDC_DELETE, "删除");
    menu.AppendMenu(MF_STRING, IDC_CLEAR_LIST, "清空");
    menu.AppendMenu(MF_SEPARATOR);
    if (selected)
        menu.AppendMenu(MF_STRING, CMD_RENAME, "修改名称");
    CMenu replace;
    replace.CreatePopupMenu();
    if (selected)
        replace.AppendMenu(MF_STRING, CMD_REPLACE_SELECTED, "选中");
    replace.AppendMenu(MF_STRING, CMD_REPLACE_ALL, "全部");
    // Detach hands the submenu over to the parent menu, which destroys it along with itself.
    // Without it, the destructor of replace would destroy the same menu a second time.
    menu.AppendMenu(MF_POPUP, UINT_PTR(replace.Detach()), "替换名称");
    TrackAtCursor(menu);
}

void CConditionExtractDlg::ResultMenu() {
    if (!m_grid || m_grid->GetSelectionCount() < 1)
        return;
    CBaseMenu menu;
    menu.CreatePopupMenu();
    if (!m_formula)
        menu.AppendMenu(MF_STRING, IDC_TO_CONDITION, "转条件");
    menu.AppendMenu(MF_STRING, IDC_TO_TEMP, "转暂存区");
    TrackAtCursor(menu);
}

void CConditionExtractDlg::OnOpenTemporary() {
    const std::vector<CString> files = ChooseFiles(this, "*.txt", kTextFilter);
    std::string added;
    for (const CString& path : files) {
        std::string bytes;
        if (textfiles::ReadAll(path, bytes))
            added += bytes + "\r\n\r\n";
    }
    if (added.empty())
        return;
    CString text;
    m_temp.GetWindowText(text);
    if (!text.IsEmpty())
        text += "\r\n\r\n";
    // Remembered before appending, so the caret lands on the first character of the new text and
    // the view scrolls there.
    const int start = text.GetLength();
    text += added.c_str();
    m_temp.SetWindowText(text);
    m_temp.SetSel(start, start, FALSE);
    m_temp.SetFocus();
}

BOOL CConditionExtractDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the control or menu id, the high word the notification code. Menu picks and
    // button clicks both carry 0, so they share the switch below.
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (!m_ready)
        return CToolDialog::OnCommand(wParam, lParam);
    if (id == IDC_INPUT && code == EN_CHANGE) {
        UpdateButtons();
        return TRUE;
    }
    if (code != BN_CLICKED && code != 0)
        return CToolDialog::OnCommand(wParam, lParam);
    if (id >= 65456 && id <= 65464) {
        // The distance from 65456 gives the column by division and the action by remainder: 65460
        // is 4 away, so column 1 (单选) and action 1, which clears it. It applies to all bases, not
        // just the selected ones.
        const int which = int(id - 65456) / 3, op = int(id - 65456) % 3;
        for (ExtractBigBase& b : m_bases) {
            uint8_t& f = which == 0 ? b.ticked : which == 1 ? b.single : b.fix;
            f = op == 0 ? 1 : op == 1 ? 0 : uint8_t(1 - (f != 0));
        }
        RebuildList();
        return TRUE;
    }
    IZovPubFunc* pub = TriToolApp().pubFunc;
    switch (id) {
    case IDC_STRAIGHT:
    case IDC_BOX:
        // Sets both buttons of the pair explicitly, so exactly one is on, and that is what
        // NewRecordFlags and ParseInput read.
        CheckDlgButton(IDC_STRAIGHT, id == IDC_STRAIGHT);
        CheckDlgButton(IDC_BOX, id == IDC_BOX);
        return TRUE;
    case IDC_FIX:
    case IDC_KILL:
        CheckDlgButton(IDC_FIX, id == IDC_FIX);
        CheckDlgButton(IDC_KILL, id == IDC_KILL);
        return TRUE;
    case IDC_ADD:
        OnAdd();
        return TRUE;
    case IDC_MODIFY:
        OnModify();
        return TRUE;
    case IDC_DELETE:
        OnDelete();
        return TRUE;
    case IDC_CLEAR_LIST:
        OnClearList();
        return TRUE;
    case IDC_FOLDER:
        OnChooseFolder();
        return TRUE;
    case IDC_REFRESH:
        if (m_options.extractFolder[0]) {
            LoadFolder(m_options.extractFolder, m_options.subfolders != 0);
            RebuildList();
        }
        return TRUE;
    case IDC_SUBFOLDERS:
        m_options.subfolders = Checked(IDC_SUBFOLDERS) ? 1 : 0;
        WriteToolOptions(m_optionFile, m_options);
        return TRUE;
    case IDC_OPTIONS:
        // After OK the conditions and the grid columns are rebuilt together, because
        // FillResultGrid writes condition j into column j + 2.
        if (m_order && m_order->DoModal() == 1) {
            LoadConditionSet();
            BuildResultColumns();
        }
        return TRUE;
    case IDC_EXTRACT:
        RunExtraction(TickedBases());
        return TRUE;
    case CMD_EXTRACT: {
        // The menu goes by selection and not by ticks: the selected rows, or all rows when none is
        // selected. The 提取 button takes the ticked bases instead.
        std::vector<int> bases;
        for (int r = 0; r < m_list.GetItemCount(); ++r)
            if (SelectedCount() == 0 || m_list.IsItemSelected(r))
                bases.push_back(int(m_list.GetItemData(r)));
        RunExtraction(bases);
        return TRUE;
    }
    case IDC_TOGGLE:
        OnToggleLeft();
        return TRUE;
    case IDC_TO_CONDITION:
        OnToCondition();
        return TRUE;
    case IDC_TO_TEMP:
        OnToTemporary();
        return TRUE;
    case IDC_OPEN_TEMP:
        OnOpenTemporary();
        return TRUE;
    case IDC_SAVE_TEMP: {
        CString name;
        // A missing label is replaced by an empty string, since a null pointer must not reach %s.
        name.Format("%s条件提取暂存区文本", pub && pub->GetIssueLabel(1) ? pub->GetIssueLabel(1) : "");
        m_temp.SaveToFile(name);
        return TRUE;
    }
    case IDC_CLEAR_TEMP:
        m_temp.SetWindowText("");
        return TRUE;
    case CMD_SAVE_TXT:
    case CMD_SAVE_XLS:
        if (m_grid) {
            CString name;
            name.Format("%s条件提取列表", pub && pub->GetIssueLabel(1) ? pub->GetIssueLabel(1) : "");
            m_grid->ExportToFile(name, id == CMD_SAVE_TXT ? "txt" : "xls");
        }
        return TRUE;
    case CMD_RENAME:
        OnRename();
        return TRUE;
    case CMD_REPLACE_SELECTED:
    case CMD_REPLACE_ALL:
        OnReplaceNames(id == CMD_REPLACE_SELECTED);
        return TRUE;
    case CMD_OPEN_TEXT:
    case CMD_ADD_TEXT:
        OnOpenText(id == CMD_OPEN_TEXT);
        return TRUE;
    case CMD_OPEN_PRJ:
    case CMD_ADD_PRJ:
        OnOpenBigBase(id == CMD_OPEN_PRJ);
        return TRUE;
    case CMD_EXPORT_TEXT:
        OnExportText();
        return TRUE;
    case CMD_SAVE_PRJ:
        OnSaveBigBase();
        return TRUE;
    case IDC_CLOSE:
        CloseTool(FUNC_TOOL_EXTRACT);
        return TRUE;
    default:
        return CToolDialog::OnCommand(wParam, lParam);
    }
}

BOOL CConditionExtractDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!m_ready || !header)
        return CToolDialog::OnNotify(wParam, lParam, result);
    // The item fields may be read only in the list and grid branches; the tab's notification is
    // handled through the common header alone.
    auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
    if (header->idFrom == IDC_TAB && header->code == TCN_SELCHANGE) {
        ShowTab(m_tab.GetCurSel());
        return TRUE;
    }
    if (header->idFrom == IDC_LIST) {
        switch (header->code) {
        case LVN_SELECTIONCHANGE: {
            const int row = nm->iItem >= 0 ? nm->iItem : m_list.GetSelectionMark();
            // Without a row the index becomes the largest DWORD, which fails the size tests below.
            const DWORD index = row >= 0 ? m_list.GetItemData(row) : DWORD(-1);
            // A negative column means that the selection changed, so the input follows it. A
            // column of 0 or more means that a cell of the row changed, and its check marks are
            // taken over.
            if (nm->iSubItem < 0) {
                if (SelectedCount() > 0 && index < m_bases.size())
                    ShowBigBase(m_bases[index]);
                else
                    m_input.SetWindowText("");
            } else if (index < m_bases.size()) {
                ExtractBigBase& b = m_bases[index];
                // m_bases has to learn of the click here, as RebuildList draws the check marks
                // from it and would undo a change known only to the list.
                b.ticked = m_list.GetCheck(row, COL_TICK) ? 1 : 0;
                b.fix = m_list.GetCheck(row, COL_FIX) ? 1 : 0;
                b.single = m_list.GetCheck(row, COL_SINGLE) ? 1 : 0;
                ShowBigBase(b);
            }
            UpdateButtons();
            return TRUE;
        }
        case NM_RCLICK:
            ListMenu(nm->iSubItem);
            return TRUE;
        case NM_DBLCLK:
            // A double click extracts the one marked base, ticked or not.
            if (SelectedCount() > 0 && m_list.GetSelectionMark() >= 0)
                RunExtraction({int(m_list.GetItemData(m_list.GetSelectionMark()))});
            return TRUE;
        case LVN_COLUMNCLICK:
            if (nm->iSubItem != COL_NUMBER) {
                // The number stands for the place and not for the base, so the rows are numbered
                // afresh after sorting. ReorderFromList then brings m_bases into the same order,
                // which the next extraction and the saved file follow.
                for (int r = 0; r < m_list.GetItemCount(); ++r) {
                    CString text;
                    text.Format("%d", r + 1);
                    m_list.SetItemText(r, COL_NUMBER, text);
                }
                ReorderFromList();
            }
            return TRUE;
        default:
            break;
        }
    }
    if (header->idFrom == IDC_GRID && m_grid) {
        switch (header->code) {
        case NM_RCLICK:
            ResultMenu();
            return TRUE;
        case NM_CLICK:
            // A click on the number or name of a row selects all its result cells, ready for 转条件
            // or 转暂存区.
            if (nm->iSubItem < 2 && nm->iItem >= 0)
                for (int k = 2; k < m_grid->GetColumnCount(); ++k)
                    m_grid->SelectCell(nm->iItem, k);
            return TRUE;
        case NM_DBLCLK:
            if (nm->iSubItem >= 2 && nm->iItem >= 0) {
                BYTE type = 0;
                const char* text = m_grid->GetCellText(nm->iItem, nm->iSubItem, &type);
                if (text && *text) {
                    const char* name = m_grid->GetCellText(nm->iItem, 1, &type);
                    CString caption;
                    caption.Format("%s  %s%s", name ? name : "", m_grid->GetColumnName(nm->iSubItem),
                                   (m_grid->GetRowData(nm->iItem) >> 16) ? "（定）" : "（杀）");
                    CTextBoxDlg box(this, caption, text);
                    box.DoModal();
                }
            }
            return TRUE;
        case LVN_COLUMNCLICK:
            if (nm->iSubItem != 0) {
                // Only the shown numbers are renewed. The row data keeps the old place, which
                // OnToCondition needs to find the values of a moved row.
                for (int r = 0; r < m_grid->GetRowCount(); ++r)
                    m_grid->SetCellInt(r, 0, r + 1, 32);
                m_grid->Redraw();
            }
            return TRUE;
        default:
            break;
        }
    }
    return CToolDialog::OnNotify(wParam, lParam, result);
}
