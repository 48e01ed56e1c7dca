/*
 * Collects picked conditions in modeless list dialogs, one per draw setting, and hands them over
 * to the filter. CConPickWnd builds a temp file path from the current setting; that path is both
 * the key for finding the setting's dialog and the file its rows are loaded from and saved to.
 * Inside a dialog m_rows holds the data and the list control mirrors it index by index, so a
 * change to one has to be carried to the other. A transfer starts in the dialog, goes out as a
 * message to the host's picking window, and reports back through TransferTo and m_transferResult.
 */
#include "components/filter/ConPickWnd.h"
#include "components/filter/ConditionButtons.h"
#include "components/filter/FilterModule.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Collections.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/Time.h"
#include "toolkit/ComponentFactory.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const DialogTemplate& PickTemplate() {
    static const DialogTemplate tpl{
        CConPickDlg::IDD,
        "条件列表（快捷键：Ctrl + Q）",
        0,
        0,
        327,
        200,
        WS_POPUP | WS_CAPTION | WS_SYSMENU,
        0,
        "宋体",
        9,
        {
            {CConPickDlg::IDC_LIST, "SysListView32", "", 4, 4, 319, 170,
             LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER},
            {CConPickDlg::IDC_TOLERANCE_ON, "Button", "容错", 4, 181, 30, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {CConPickDlg::IDC_TOLERANCE, "Edit", "", 36, 180, 70, 12,
             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {CConPickDlg::IDC_DELETE, "Button", "删除", 122, 179, 40, 14, WS_TABSTOP},
            {CConPickDlg::IDC_CLEAR, "Button", "清空", 166, 179, 40, 14, WS_TABSTOP},
            {IDOK, "Button", "转缩水条件", 210, 179, 60, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "关闭", 274, 179, 49, 14, WS_TABSTOP},
        }};
    return tpl;
}

// The values are the list's column indices, and SortBy relies on their order for its range check,
// so a new column must be placed with both in mind.
enum { COL_NUMBER, COL_CHECK, COL_NAME, COL_TEXT, COL_KEEP, COL_TOLERANCE };

// Shared by every window of the module.
struct {
    // -1 matches no column, so the first header click always sorts ascending.
    int column = -1;
    bool ascending = true;
} g_sort;

// Compares bytes, not locale order. The extra byte takes in the terminator of the shorter string,
// so a prefix sorts first: "ab" against "abc" compares 3 bytes, and 0 is below 'c', which gives
// -1.
int CompareText(const std::string& a, const std::string& b) {
    return std::memcmp(a.c_str(), b.c_str(), std::min(a.size(), b.size()) + 1) < 0 ? -1 : (a == b ? 0 : 1);
}

// Gets the display text by creating a temporary condition of the right kind, loading the values
// into it and asking it to describe the item. The high word of code picks the catalogue entry and
// the low word the item: 0x00120003 is entry 0x12, item 3. A failed step yields an empty string.
std::string TextOfValues(int code, int keep, const std::vector<int32_t>& values, int extra) {
    FilterApp& app = TheFilterApp();
    if (!app.config || !app.host)
        return {};
    WORD fcid = WORD(uint32_t(code) >> 16), item = WORD(code & 0xFFFF);
    if (!app.config->FindCatalogueItem(fcid, item, nullptr, nullptr))
        return {};
    ConditionDescriptor* entry = app.config->FindCatalogueEntry(fcid, -1);
    void* object = nullptr;
    if (!entry || !app.host->CreateInstance(&entry->key, &object) || !object)
        return {};
    auto* condition = static_cast<ICondition*>(object);
    std::string text;
    if (condition->Initialize(app.host, fcid)) {
        CUIntArray merged;
        for (int32_t v : values)
            merged.Add(UINT(v));
        condition->SetSubValues(ConditionItemCode(code), &merged, keep, extra);
        CString out;
        if (condition->Describe(&out, item))
            text = out.GetString();
    }
    // Reached whether or not Initialize succeeded, so the instance is given back on both paths.
    app.host->ReleaseInstance(&object);
    return text;
}

} // namespace

// ---- window

CConPickDlg::CConPickDlg(std::string pickFile)
    : CBaseDialog(PickTemplate()), m_pickFile(std::move(pickFile)) {}

CConPickDlg::~CConPickDlg() = default;

BOOL CConPickDlg::Create() {
    return CDialog::Create(PickTemplate(), nullptr);
}

BOOL CConPickDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_toleranceOn.SubclassDlgItem(IDC_TOLERANCE_ON, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    m_transfer.SubclassDlgItem(IDOK, this);
    m_close.SubclassDlgItem(IDCANCEL, this);
    m_delete.SubclassDlgItem(IDC_DELETE, this);
    m_clear.SubclassDlgItem(IDC_CLEAR, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(COL_NUMBER, "序号", LVCFMT_LEFT, 36);
    m_list.InsertColumn(COL_CHECK, "", LVCFMT_LEFT, 20);
    m_list.InsertColumn(COL_NAME, "    条件名", LVCFMT_LEFT, 120);
    m_list.InsertColumn(COL_TEXT, "\t\t\t\t条件值", LVCFMT_LEFT, 210);
    m_list.InsertColumn(COL_KEEP, "保留", LVCFMT_LEFT, 36);
    m_list.InsertColumn(COL_TOLERANCE, "容错", LVCFMT_LEFT, 36);
    // Rows stand for m_rows by index: the list never reorders them itself.
    for (int c = 0; c <= COL_TOLERANCE; ++c)
        m_list.SetSortType(c, CBaseListCtrl::SORT_NONE);
    // Matches the unticked check box; OnCommand enables the field once the box is ticked.
    m_tolerance.EnableWindow(FALSE);
    if (pickfile::Load(m_pickFile.c_str(), m_rows))
        Fill();
    UpdateButtons();
    return TRUE;
}

// Rows are written to the pick file only here, when the window is destroyed. Hiding the window
// saves nothing, and the save must come before the clear or an empty list would be stored.
void CConPickDlg::OnDestroy() {
    pickfile::Save(m_pickFile.c_str(), m_rows);
    m_rows.clear();
    CBaseDialog::OnDestroy();
}

// The row must already exist in both the list and m_rows; neither is checked here. Numbers shown
// are one-based, so row 0 reads "  1".
void CConPickDlg::ShowRow(int row) {
    const PickedCondition& r = *m_rows[size_t(row)];
    char number[16];
    std::snprintf(number, sizeof number, "%3d", row + 1);
    m_list.SetItemText(row, COL_NUMBER, number);
    m_list.SetCheck(row, COL_CHECK, r.checked != 0);
    m_list.SetItemText(row, COL_NAME, r.name);
    m_list.SetItemText(row, COL_TEXT, r.text.c_str());
    m_list.SetCheck(row, COL_KEEP, r.keep != 0);
    m_list.SetCheck(row, COL_TOLERANCE, r.inTolerance != 0);
}

// Rebuilds the whole list from m_rows, which also drops the selection. Redraw is off meanwhile so
// the rows don't paint one at a time.
void CConPickDlg::Fill() {
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        m_list.InsertItem(int(i), "");
        ShowRow(int(i));
    }
    m_list.SetRedraw(TRUE);
}

void CConPickDlg::UpdateButtons() {
    bool rows = !m_rows.empty();
    m_clear.EnableWindow(rows);
    m_transfer.EnableWindow(rows);
    m_delete.EnableWindow(rows && conbtn::SelectedCount(m_list) > 0);
}

// With update set, the pick is merged into the first row that has the same code and the same keep
// value; otherwise, or when none matches, a new row is appended. The same code with another keep
// value therefore gets its own row.
int CConPickDlg::Add(int code, int keep, const CUIntArray* values, const char* text, int extra, int update) {
    PickedCondition* row = nullptr;
    if (update)
        for (auto& r : m_rows)
            if (r->code == code && r->keep == keep) {
                row = r.get();
                break;
            }
    bool made = !row;
    if (made) {
        auto fresh = std::make_unique<PickedCondition>();
        fresh->code = code;
        fresh->keep = keep;
        std::string label;
        // Codes below 0x10000 have an empty high word and take their label from PickKindLabel; the
        // others are looked up in the catalogue. A code found in neither way leaves the name
        // empty.
        if (code >= 0 && code < 0x10000) {
            label = PickKindLabel(code);
        } else if (IConfig* config = TheFilterApp().config) {
            // The caption length is bounded by its array, so a caption that fills the field
            // without a terminator is not read past its end.
            if (ConditionItemDescriptor* item =
                    config->FindCatalogueItem(WORD(uint32_t(code) >> 16), code & 0xFFFF, nullptr, nullptr))
                label.assign(item->caption, strnlen(item->caption, sizeof item->caption));
        }
        std::snprintf(fresh->name, sizeof fresh->name, "%s", label.c_str());
        // The raw pointer stays valid after the move, because the vector takes over the pointer
        // and not the object.
        row = fresh.get();
        m_rows.push_back(std::move(fresh));
    }
    // The latest pick's value replaces the former one, and it has to be set before TextOfValues
    // uses it below.
    row->extra = extra;
    // Numeric picks are merged without duplicates and the text is rebuilt from the full set: 1,5
    // plus 5,7 gives 1,5,7. Picks without values can only extend the text.
    if (values) {
        for (int i = 0; i < values->GetSize(); ++i) {
            int32_t v = int32_t(values->GetAt(i));
            if (std::find(row->data.begin(), row->data.end(), v) == row->data.end())
                row->data.push_back(v);
        }
        row->text = TextOfValues(row->code, row->keep, row->data, row->extra);
    } else {
        // The comma goes in only between two non-empty parts: "1,2" plus "3" becomes "1,2,3",
        // while a first pick gets no leading comma.
        if (!row->text.empty() && text && *text)
            row->text += ",";
        row->text += text ? text : "";
    }
    // A new row was pushed at the end, so its index equals the list's present item count and the
    // insertion keeps both sides aligned.
    int index =
        int(std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& r) { return r.get() == row; }) -
            m_rows.begin());
    if (made)
        m_list.InsertItem(index, "");
    ShowRow(index);
    m_list.ClearSelection();
    m_list.SelectItem(index);
    m_list.EnsureVisible(index, FALSE);
    UpdateButtons();
    ShowWindow(SW_SHOW);
    return 1;
}

// Counts the rows that are both checked and marked for tolerance. With 5 rows, 4 of them checked
// and 3 of those marked, the result is 3.
int CConPickDlg::TolerancePool() const {
    int n = 0;
    for (const auto& r : m_rows)
        n += r->checked && r->inTolerance ? 1 : 0;
    return n;
}

// Runs while Transfer is waiting in SendMessage, when the picking window asks for the rows through
// TransferToFilter. The result is also left in m_transferResult, which is where Transfer reads it.
// Without draw data, family and count are passed as 0.
int CConPickDlg::TransferTo(IZovFilter* filter) {
    IDrawData* draws = TheFilterApp().drawData;
    int family = draws ? draws->GetFamily(0) : 0, count = draws ? draws->GetNumberCount(0) : 0;
    CString tolerance;
    m_tolerance.GetWindowText(tolerance);
    char errorText[256] = {};
    int ok = TransferRows(m_rows, filter, tolerance, family, count, errorText);
    if (!ok && errorText[0])
        FilterMessageBox(errorText, "提示信息", MB_OK | MB_ICONINFORMATION);
    m_transferResult = ok;
    return ok;
}

void CConPickDlg::Transfer() {
    if (m_rows.empty()) {
        FilterMessageBox("当前没有任何条件信息，不能转入组合条件列表！", "提示信息",
                         MB_OK | MB_ICONINFORMATION);
        return;
    }
    FilterApp& app = TheFilterApp();
    // The tolerance text is checked before the host is asked to do anything, so a typing error
    // leaves this window open with its rows intact.
    if (m_toleranceOn.GetCheck()) {
        auto* pubFunc = static_cast<IZovPubFunc*>(app.pubFunc);
        CString text;
        m_tolerance.GetWindowText(text);
        CUIntArray parsed;
        char errorText[256] = {};
        if (pubFunc && !pubFunc->ParseToleranceList(text, &parsed, TolerancePool(), errorText)) {
            std::string message = std::string("容错信息输入错误：") + errorText;
            FilterMessageBox(message.c_str(), "提示信息", MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    if (!app.host)
        return;
    app.host->RunCommand("Zaruze", 0);
    HWND picking = nullptr;
    // Polls until the host reports its picking window, at most 1000 times with 10 ms between, so
    // about ten seconds. The loop ends at the first non-null handle.
    for (int i = 0; i < 1000 && !(picking = app.host->GetWindow(HOST_WND_PICKING)); ++i)
        Sleep(10);
    ShowWindow(SW_HIDE);
    // -1 means no answer yet. SendMessage returns only after the message is handled, so a value
    // still at -1 afterwards shows that TransferTo was never reached.
    m_transferResult = -1;
    if (picking && ::IsWindow(picking))
        ::SendMessage(picking, WM_PICK_TRANSFER, WPARAM(PICK_TRANSFER_CONDITIONS), 0);
    // Only rows that reached the filter are dropped; a refused or missed transfer keeps them.
    if (m_transferResult == 1)
        Clear(false);
}

// Resets the tolerance box and its text along with the rows. Transfer passes false to skip the
// question after a successful hand-over.
void CConPickDlg::Clear(bool ask) {
    if (ask &&
        FilterMessageBox("确实要清空所有条件信息么？", "提示信息", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_rows.clear();
    m_list.DeleteAllItems();
    m_toleranceOn.SetCheck(0);
    m_tolerance.SetWindowText("");
    m_tolerance.EnableWindow(FALSE);
    UpdateButtons();
}

void CConPickDlg::SortBy(int column) {
    if (column < COL_CHECK || column > COL_KEEP)
        return;
    // A second click on the same column reverses the order, another column starts ascending. The
    // direction must be worked out before g_sort.column is overwritten.
    g_sort.ascending = g_sort.column == column ? !g_sort.ascending : true;
    g_sort.column = column;
    // Sorts m_rows itself, so the new order is also the one transferred and saved. Rows that
    // compare equal keep their relative order.
    std::stable_sort(m_rows.begin(), m_rows.end(), [column](const auto& a, const auto& b) {
        int c = 0;
        if (column == COL_CHECK)
            c = (a->checked > b->checked) - (a->checked < b->checked);
        else if (column == COL_KEEP)
            c = (a->keep > b->keep) - (a->keep < b->keep);
        else if (column == COL_NAME)
            c = CompareText(a->name, b->name);
        else
            c = CompareText(a->text, b->text);
        // Descending tests c > 0 rather than negating c < 0, because equal rows must compare false
        // both ways for the sort to be valid.
        return g_sort.ascending ? c < 0 : c > 0;
    });
    Fill();
}

// Copies the check boxes of one row from the list back into m_rows. A click outside the rows
// arrives with index -1 and is ignored.
void CConPickDlg::TakeChecks(int row) {
    if (row < 0 || row >= int(m_rows.size()))
        return;
    PickedCondition& r = *m_rows[size_t(row)];
    r.checked = m_list.GetCheck(row, COL_CHECK) ? 1 : 0;
    r.keep = m_list.GetCheck(row, COL_KEEP) ? 1 : 0;
    r.inTolerance = m_list.GetCheck(row, COL_TOLERANCE) ? 1 : 0;
}

void CConPickDlg::ShowListMenu(int column, CPoint screen) {
    bool rows = !m_rows.empty();
    CBaseMenu menu;
    menu.CreatePopupMenu();
    if (rows && (column == COL_CHECK || column == COL_KEEP)) {
        // The six ids from ID_CHECK_ALL form two groups of three: offsets 0 to 2 act on the check
        // column, 3 to 5 on the keep column. RunCommand decodes them the same way.
        UINT base = ID_CHECK_ALL + (column == COL_KEEP ? 3 : 0);
        menu.AppendMenu(MF_STRING, base, "全选");
        menu.AppendMenu(MF_STRING, base + 1, "全不选");
        menu.AppendMenu(MF_STRING, base + 2, "反选");
        menu.AppendMenu(MF_SEPARATOR);
    }
    UINT grey = rows ? MF_ENABLED : MF_GRAYED;
    menu.AppendMenu(MF_STRING | grey, IDOK, "转条件列表");
    menu.AppendMenu(MF_STRING | (rows && conbtn::SelectedCount(m_list) ? MF_ENABLED : MF_GRAYED), IDC_DELETE,
                    "删除");
    menu.AppendMenu(MF_STRING | grey, IDC_CLEAR, "清空");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, IDCANCEL, "关闭");
    menu.MakeOwnerDraw();
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command; 0 means the
    // menu was dismissed.
    UINT chosen =
        UINT(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
    if (chosen)
        RunCommand(chosen);
}

void CConPickDlg::RunCommand(UINT id) {
    if (id >= ID_CHECK_ALL && id < ID_CHECK_ALL + 6) {
        // Offset 4, for example, selects the keep field since it is not below 3, and 4 % 3 = 1 is
        // the "none" operation.
        int k = int(id - ID_CHECK_ALL);
        for (auto& r : m_rows) {
            int32_t& field = k < 3 ? r->checked : r->keep;
            field = conbtn::NewFlag(k % 3, field != 0) ? 1 : 0;
        }
        Fill();
        return;
    }
    switch (id) {
    case IDOK:
        Transfer();
        break;
    case IDCANCEL:
        ShowWindow(SW_HIDE);
        break;
    case IDC_DELETE:
        // Goes from the last row to the first so that an erase doesn't shift rows still to be
        // visited. The list control is left alone until Fill, so its selection still matches the
        // old indices during the loop.
        for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
            if (m_list.IsItemSelected(row) && row < int(m_rows.size()))
                m_rows.erase(m_rows.begin() + row);
        Fill();
        UpdateButtons();
        break;
    case IDC_CLEAR:
        Clear(true);
        break;
    default:
        break;
    }
}

BOOL CConPickDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_TOLERANCE_ON && code == BN_CLICKED) {
        // The auto check box has already toggled itself when the click arrives, so GetCheck gives
        // the new state.
        m_tolerance.EnableWindow(m_toleranceOn.GetCheck() != 0);
        return TRUE;
    }
    if ((id == IDC_DELETE || id == IDC_CLEAR) && code == BN_CLICKED) {
        RunCommand(id);
        return TRUE;
    }
    if (id >= ID_CHECK_ALL && id < ID_CHECK_ALL + 6) {
        RunCommand(id);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

BOOL CConPickDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    if (!h || h->idFrom != IDC_LIST)
        return CBaseDialog::OnNotify(wParam, lParam, result);
    // The click notifications handled here carry the same leading fields as NMLISTVIEW, so iItem
    // and iSubItem can be read through this one type.
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lParam);
    switch (int(h->code)) {
    case NM_CLICK:
    case LVN_SELECTIONCHANGE:
        UpdateButtons();
        TakeChecks(nm->iItem);
        return TRUE;
    case LVN_COLUMNCLICK:
        SortBy(nm->iSubItem);
        return TRUE;
    case NM_RCLICK: {
        CPoint p;
        // The menu needs screen coordinates, which GetCursorPos supplies directly.
        GetCursorPos(&p);
        ShowListMenu(nm->iSubItem, p);
        return TRUE;
    }
    default:
        break;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

LRESULT CConPickDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER) {
        auto* input = static_cast<IInput*>(TheFilterApp().input);
        int n = TolerancePool();
        // The helper opens only for the tolerance field, only if it isn't already open, and only
        // if at least one row takes part in the tolerance.
        if (input && UINT(wParam) == IDC_TOLERANCE && !input->IsWindow() && n > 0) {
            input->Create(GetSafeHwnd(), &m_tolerance, nullptr, n * 256);
            input->Show(SW_SHOW);
        }
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

// ---- component

CConPickWnd::CConPickWnd() = default;

CConPickWnd::~CConPickWnd() {
    DestroyWindows();
}

// The cast fixes which base pointer goes through the void pointer, so the caller must read it back
// as IConPickWnd.
int CConPickWnd::QueryInterface(void** out) {
    *out = static_cast<IConPickWnd*>(this);
    return 1;
}

void CConPickWnd::GetKey(ComponentKey* out) {
    toolkit::CopyKey(ConPickWndKey(), out);
}

// The host services must be cached first, because SelectWindow reads the configuration and draw
// data from them. Returns 1 even if no window could be selected.
int CConPickWnd::Initialize(IZovMain* host, HWND) {
    CacheHostServices(host);
    SelectWindow();
    return 1;
}

// Builds the path from lottery id, code type, number count and analysis mode. Id 0x1A, type 0,
// count 3 and mode 1 give the temp path followed by "CPW1A-031.tmp"; no separator is added between
// the two. An empty result means that the setting can't be determined.
std::string CConPickWnd::PickFileOfCurrentSetting() {
    FilterApp& app = TheFilterApp();
    const char* temp = app.config ? app.config->GetPath(CFG_PATH_TEMP) : nullptr;
    if (!temp || !app.drawData)
        return {};
    int mode = 0;
    char name[32];
    app.drawData->GetAnalysisMode(&mode, name);
    char path[520];
    std::snprintf(path, sizeof path, "%sCPW%X-%d%d%d.tmp", temp, unsigned(app.drawData->GetLotteryId()),
                  app.drawData->GetCodeType(), app.drawData->GetNumberCount(0), mode);
    return path;
}

// Switches to the dialog of the current setting, creating it on first use. The previous dialog is
// only hidden, so its rows are still there when its setting returns. With an empty key there is no
// current window.
void CConPickWnd::SelectWindow() {
    std::string key = PickFileOfCurrentSetting();
    if (m_current && m_current->GetSafeHwnd())
        m_current->ShowWindow(SW_HIDE);
    m_current = nullptr;
    if (key.empty())
        return;
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
        if ((*it)->PickFile() == key) {
            m_current = it->get();
            return;
        }
    // The dialog joins m_windows only once Create has succeeded. m_current is a plain pointer into
    // that ownership and survives growth of the vector.
    auto window = std::make_unique<CConPickDlg>(key);
    if (!window->Create())
        return;
    window->CenterWindow();
    m_current = window.get();
    m_windows.push_back(std::move(window));
}

void CConPickWnd::Show(int nCmdShow) {
    if (!m_current || !m_current->GetSafeHwnd())
        return;
    m_current->ShowWindow(nCmdShow);
    // Only the stacking order changes; position and size are kept.
    m_current->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Each window is destroyed before its object is released, so OnDestroy can still save the rows.
// m_current must be cleared afterwards, as it would point to a deleted dialog.
void CConPickWnd::DestroyWindows() {
    while (!m_windows.empty()) {
        if (m_windows.back()->GetSafeHwnd())
            m_windows.back()->DestroyWindow();
        m_windows.pop_back();
    }
    m_current = nullptr;
}

HWND CConPickWnd::GetHwnd() {
    return m_current ? m_current->GetSafeHwnd() : nullptr;
}

BOOL CConPickWnd::PreTranslateMessage(MSG* msg) {
    return m_current && m_current->GetSafeHwnd() ? m_current->PreTranslateMessage(msg) : FALSE;
}

// Returns 0 when there is no live window to take the pick.
int CConPickWnd::AddPickedCondition(int code, int keep, const CUIntArray* values, const char* text, int extra,
                                    int update) {
    return m_current && m_current->GetSafeHwnd() ? m_current->Add(code, keep, values, text, extra, update)
                                                 : 0;
}

int CConPickWnd::TransferToFilter(IZovFilter* filter) {
    return m_current ? m_current->TransferTo(filter) : 0;
}
