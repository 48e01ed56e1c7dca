/*
 * Three modal settings dialogs: one picks the lottery, one edits and picks play types or analysis
 * modes, and one picks between two groups of numbers. Each fills its controls in OnInitDialog and
 * leaves the choice in result or part for the caller to read after DoModal. The first two end with
 * IDCANCEL when the choice equals the initial one, so that nothing is applied needlessly.
 * CPlayTypeDlg edits a private copy of the lottery record, and Save is the step that writes it to
 * the caller's buffer and the config.
 */
#include "components/commands/settings/LotteryDlgs.h"
#include "components/commands/settings/PlayTypeDlgs.h"
#include "components/commands/settings/SettingsCommon.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "platform/ListCtrl.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <algorithm>
#include <cstring>

namespace zovcmd {

using settings::AskYesNo;
using settings::Inform;
using settings::kDialogStyle;

namespace {

// The stored name may fill all 32 bytes without a terminator; the zeroed 33rd byte ends it in that
// case.
CString EntryName(const PlayType& entry) {
    char name[33] = {};
    std::memcpy(name, entry.name, 32);
    return name;
}

} // namespace

// ---- Lottery ----

const DialogTemplate& CSelectLotteryDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "请选择彩票类型",
        0,
        0,
        206,
        130,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_LIST, "SysListView32", "", 5, 5, 196, 100,
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDOK, "Button", "确定", 97, 110, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 151, 110, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CSelectLotteryDlg::CSelectLotteryDlg(IConfig* config, IDataMan* dataMan, IDrawData* data, CWnd* parent)
    : CBaseDialog(Template(), parent), m_config(config), m_dataMan(dataMan), m_data(data) {}

BOOL CSelectLotteryDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);

    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "序号", LVCFMT_LEFT, 40);
    m_list.InsertColumn(1, "彩票名称", LVCFMT_CENTER, 160);
    m_list.InsertColumn(2, "快捷键", LVCFMT_CENTER, 80);
    // Without a config the count is 0 and the list stays empty, so the loop below can use m_config
    // unchecked.
    int count = m_config ? m_config->GetLotteryCount() : 0;
    DWORD current = m_data ? DWORD(m_data->GetLotteryId()) : 0;
    // The first row is selected if the current lottery is not in the list.
    m_initialRow = 0;
    for (int i = 0; i < count; ++i) {
        DWORD id = m_config->GetLotteryId(i);
        CString text;
        text.Format("%3d", i + 1);
        m_list.InsertItem(i, text);
        const char* name = m_dataMan ? m_dataMan->GetLotteryName(int(id)) : nullptr;
        m_list.SetItemText(i, 1, name ? name : "");
        // There are twelve function keys, so rows 0 to 11 show Ctrl + F1 to Ctrl + F12 and later
        // rows have an empty shortcut cell.
        if (i < 12) {
            text.Format("Ctrl + F%d", i + 1);
            m_list.SetItemText(i, 2, text);
        }
        m_list.SetItemData(i, id);
        if (id == current)
            m_initialRow = i;
    }
    if (count > 0) {
        m_list.SelectItem(m_initialRow);
        m_list.EnsureVisible(m_initialRow, FALSE);
    }

    // Room for eight rows, or for every lottery and two more.
    CRect row(0, 0, 0, 18);
    if (count > 0)
        m_list.GetItemRect(0, &row, LVIR_BOUNDS);
    // Three lotteries give 8 rows, six also give 8, and ten give 12. With rows 18 pixels high, 8
    // rows make a list of 8 * 18 + 5 = 149 pixels.
    int rows = count < 6 ? 8 : count + 2;
    int listHeight = row.Height() * rows + 5;
    CRect dialog, list, ok, cancel;
    GetWindowRect(&dialog);
    m_list.GetWindowRect(&list);
    m_ok.GetWindowRect(&ok);
    m_cancel.GetWindowRect(&cancel);
    // Kept in screen coordinates before the conversion below, because the dialog's height is
    // worked out from dialog.top, which is a screen coordinate too.
    int listTop = list.top;
    ScreenToClient(&list);
    ScreenToClient(&ok);
    ScreenToClient(&cancel);
    m_list.MoveWindow(list.left, list.top, list.Width(), listHeight);
    int buttonsTop = list.top + listHeight + 5;
    m_ok.MoveWindow(ok.left, buttonsTop, ok.Width(), ok.Height());
    m_cancel.MoveWindow(cancel.left, buttonsTop, cancel.Width(), cancel.Height());
    // The first term covers the caption and the space above the list. The 15 pixels are the gap of
    // 5 between list and buttons plus 10 below the buttons.
    int height = (listTop - dialog.top) + listHeight + ok.Height() + 15;
    SetWindowPos(nullptr, 0, 0, dialog.Width(), height, SWP_NOMOVE | SWP_NOZORDER);
    // Has to come after the resize, which keeps the top left corner and would leave the dialog off
    // centre.
    CenterWindow();
    return TRUE;
}

BOOL CSelectLotteryDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* res) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_LIST && int(hdr->code) == NM_DBLCLK) {
        OnOK();
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, res);
}

void CSelectLotteryDlg::OnOK() {
    // The selection mark can stay on a row that is no longer selected, so the row's state is
    // checked too; -1 stands for no selected row.
    result = m_list.GetSelectionMark();
    if (result >= 0 && !m_list.IsItemSelected(result))
        result = -1;
    EndDialog(result == m_initialRow ? IDCANCEL : IDOK);
}

// ---- Play type and analysis mode ----

const DialogTemplate& CPlayTypeDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "玩法设置",
        0,
        0,
        318,
        196,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_LIST, "SysListView32", "", 5, 5, 250, 166,
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_ADD, "Button", "添加", 262, 5, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_MODIFY, "Button", "修改", 262, 24, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_DELETE, "Button", "删除", 262, 43, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_UP, "Button", "上移", 262, 70, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_DOWN, "Button", "下移", 262, 89, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_DEFAULT, "Button", "默认", 262, 116, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_HINT, "Static", "提示信息：双击列表可进行快速选择", 5, 180, 150, 10, SS_LEFT},
            {IDOK, "Button", "确定", 205, 176, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 262, 176, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

// The edits go to m_copy, so the caller's record is untouched until Save. It is zeroed so that a
// missing buffer gives empty tables.
CPlayTypeDlg::CPlayTypeDlg(IConfig* config, IDrawData* data, LotteryInfo* buffer, CWnd* parent)
    : CBaseDialog(Template(), parent), m_config(config), m_data(data), m_buffer(buffer),
      m_copy(std::make_unique<LotteryInfo>()) {
    std::memset(m_copy.get(), 0, sizeof(LotteryInfo));
}

CPlayTypeDlg::~CPlayTypeDlg() = default;

BOOL CPlayTypeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST, this);
    const UINT ids[6] = {IDC_ADD, IDC_MODIFY, IDC_DELETE, IDC_UP, IDC_DOWN, IDC_DEFAULT};
    for (int i = 0; i < 6; ++i)
        m_buttons[i].SubclassDlgItem(ids[i], this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // One class serves two tables. analysisMode must be set before DoModal, as it selects the
    // title, the captions and the table here.
    if (analysisMode)
        SetTitle("数据分析方式");

    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "序号", LVCFMT_LEFT, 40);
    m_list.InsertColumn(1, Pick("玩 法 名 称", "分 析 方 式"), LVCFMT_LEFT, 140);
    m_list.InsertColumn(2, "数据位置", LVCFMT_LEFT, 100);
    m_list.InsertColumn(3, "快捷键", LVCFMT_CENTER, 80);

    // m_count and m_entries are set below to point into m_copy. Later code may overwrite its
    // contents but must not replace the object, or both pointers would dangle.
    if (m_buffer)
        std::memcpy(m_copy.get(), m_buffer, sizeof(LotteryInfo));
    if (analysisMode) {
        // Analysis modes are kept in a separate table for each count of numbers, starting at two:
        // a count of 3 after clamping uses index 1. The clamp keeps the index inside the tables.
        int n = m_data ? m_data->GetNumberCount(DRAW_VIEW_LOTTERY) : 2;
        n = std::clamp(n, int(LOTTERYINFO_MIN_NUMBERS), int(LOTTERYINFO_MAX_NUMBERS));
        m_count = &m_copy->analysisModeCount[n - 2];
        m_entries = m_copy->analysisModes[n - 2];
        m_current =
            m_data ? static_cast<const PlayType*>(m_data->GetAnalysisMode(nullptr, nullptr)) : nullptr;
    } else {
        m_count = &m_copy->playTypeCount;
        m_entries = m_copy->playTypes;
        m_current = m_data ? static_cast<const PlayType*>(m_data->GetPlayType(nullptr, nullptr)) : nullptr;
    }
    // A count beyond the table is a damaged record: show what the table can hold.
    if (*m_count > LOTTERYINFO_MAX_ENTRIES)
        *m_count = LOTTERYINFO_MAX_ENTRIES;
    FillList();
    return TRUE;
}

HBRUSH CPlayTypeDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    // The brush of the base class is kept and just the text colour of the hint is changed, so the
    // background matches the other controls.
    HBRUSH brush = CBaseDialog::OnCtlColor(dc, control, ctlColor);
    if (control && control->GetDlgCtrlID() == int(IDC_HINT))
        dc->SetTextColor(settings::kHintColour);
    return brush;
}

void CPlayTypeDlg::SetRowTexts(int row, const PlayType& entry) {
    CString name = EntryName(entry);
    // The replacement is made in a local copy for display; the stored entry keeps its name.
    if (analysisMode)
        name.Replace("奖号", "玩法");
    m_list.SetItemText(row, 1, name);
    m_list.SetItemText(row, 2, PositionsText(entry));
}

// Row 0 is the fixed original entry, which is not in the table, so row k shows m_entries[k - 1].
// Every method that works on a row relies on this shift by one.
void CPlayTypeDlg::FillList() {
    m_list.DeleteAllItems();
    bool fc3dAnalysis = analysisMode && m_copy->lotteryId == LOTTERY_FC3D;
    m_list.InsertItem(0, "   1");
    m_list.SetItemText(0, 1, Pick("原始玩法", "原始数据"));
    m_list.SetItemText(0, 2, "（原始位置）");
    // The analysis modes of LOTTERY_FC3D are listed without shortcuts, here and in the loop below.
    if (!fc3dAnalysis)
        m_list.SetItemText(0, 3, Pick("F1", "Ctrl + ~"));
    int selected = 0;
    for (int k = 1; k <= *m_count; ++k) {
        CString text;
        text.Format("%4d", k + 1);
        m_list.InsertItem(k, text);
        SetRowTexts(k, m_entries[k - 1]);
        // Clears the serial number, which would otherwise appear as the shortcut of a row that has
        // none. Play types in rows 1 to 11 get F2 to F12, analysis modes in rows 1 to 9 get Ctrl +
        // 1 to Ctrl + 9.
        text.Empty();
        if (!analysisMode && k <= 11)
            text.Format("F%d", k + 1);
        else if (analysisMode && !fc3dAnalysis && k <= 9)
            text.Format("Ctrl + %d", k);
        m_list.SetItemText(k, 3, text);
        // The current entry is found by all bytes of its name, not by position, so it is still
        // found after entries were moved. With equal names the last one wins, and without a match
        // row 0 is selected.
        if (m_current && std::memcmp(m_entries[k - 1].name, m_current->name, sizeof m_current->name) == 0)
            selected = k;
    }
    SelectRow(selected);
    // Set again on each refill. OnOK compares it just when nothing was modified, so a refill after
    // an edit does no harm.
    m_initialRow = selected;
}

int CPlayTypeDlg::SelectedRow() const {
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void CPlayTypeDlg::SelectRow(int row) {
    m_list.SelectItem(row);
    if (row >= 0)
        m_list.EnsureVisible(row, FALSE);
    // The buttons depend on the row, so they are updated here directly instead of waiting for a
    // notification.
    UpdateButtons();
}

void CPlayTypeDlg::UpdateButtons() {
    int k = SelectedRow();
    // Row 0 cannot be changed, deleted or moved. An entry cannot move above row 1 or below the
    // last one: of three entries, row 3 can go up but not down.
    bool entry = k >= 1;
    GetDlgItem(IDC_MODIFY)->EnableWindow(entry);
    GetDlgItem(IDC_DELETE)->EnableWindow(entry);
    GetDlgItem(IDC_UP)->EnableWindow(entry && k != 1);
    GetDlgItem(IDC_DOWN)->EnableWindow(entry && k != *m_count);
}

BOOL CPlayTypeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* res) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_LIST) {
        if (int(hdr->code) == LVN_SELECTIONCHANGE) {
            UpdateButtons();
            return TRUE;
        }
        if (int(hdr->code) == NM_DBLCLK) {
            OnOK();
            return TRUE;
        }
    }
    return CBaseDialog::OnNotify(wParam, lParam, res);
}

BOOL CPlayTypeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_ADD:
            Add();
            return TRUE;
        case IDC_MODIFY:
            Modify();
            return TRUE;
        case IDC_DELETE:
            Delete();
            return TRUE;
        case IDC_UP:
            Move(-1);
            return TRUE;
        case IDC_DOWN:
            Move(1);
            return TRUE;
        case IDC_DEFAULT:
            RestoreDefaults();
            return TRUE;
        default:
            break;
        }
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CPlayTypeDlg::Add() {
    if (*m_count >= LOTTERYINFO_MAX_ENTRIES) {
        CString text;
        text.Format(Pick("最多只能添加 %d 种玩法！", "最多只能添加 %d 种分析方式！"),
                    int(LOTTERYINFO_MAX_ENTRIES));
        Inform(this, text, "添加失败");
        return;
    }
    // The dialog receives the count and the table of the private copy, so an added entry is not
    // yet in the config. The list is filled again afterwards, which selects the row of the current
    // entry and not necessarily the new one.
    CAddPlayTypeDlg dlg(m_data, analysisMode, m_count, m_entries, this);
    if (dlg.DoModal() == IDOK) {
        FillList();
        m_modified = true;
    }
}

void CPlayTypeDlg::Modify() {
    int k = SelectedRow();
    if (k < 0) {
        Inform(this, Pick("请选择玩法！", "请选择数据分析方式！"));
        return;
    }
    if (k == 0) {
        Inform(this,
               Pick("不能修改原始玩法！请选择其他的玩法", "不能修改原始数据！请选择其他的数据分析方式"));
        return;
    }
    // The dialog works directly on the entry in the copy. The row keeps its place, so the name and
    // position cells are rewritten without a refill.
    CModifyPlayTypeDlg dlg(analysisMode, &m_entries[k - 1], this);
    if (dlg.DoModal() == IDOK) {
        m_list.SetItemText(k, 1, dlg.name);
        m_list.SetItemText(k, 2, PositionsText(m_entries[k - 1]));
        m_list.SetFocus();
        m_modified = true;
    }
}

void CPlayTypeDlg::Delete() {
    int k = SelectedRow();
    if (k < 0) {
        Inform(this, Pick("请选择玩法！", "请选择数据分析方式！"));
        return;
    }
    if (k == 0) {
        Inform(this,
               Pick("不能删除原始玩法！请选择其他的玩法", "不能删除原始数据！请选择其他的数据分析方式"));
        return;
    }
    // At least one entry has to remain besides the fixed row 0.
    if (*m_count <= 1) {
        Inform(this, Pick("不能删除，系统必须至少保留一个玩法", "不能删除，系统必须至少保留一个分析方式。"));
        return;
    }
    if (!AskYesNo(this, "确实要删除当前选择项么？", "删除确认"))
        return;
    // Closes the gap. With five entries and row 2 deleted, three entries move from indexes 2 to 4
    // down to 1 to 3, index 4 is zeroed and the count becomes 4. The ranges overlap, hence
    // memmove; for the last row the size is 0.
    std::memmove(&m_entries[k - 1], &m_entries[k], sizeof(PlayType) * size_t(*m_count - k));
    std::memset(&m_entries[*m_count - 1], 0, sizeof(PlayType));
    --*m_count;
    FillList();
    // FillList selects the current entry, so the selection is put back here: on the entry that
    // moved up, or on the new last row if the last one was deleted.
    SelectRow(std::min(k, int(*m_count)));
    m_modified = true;
}

// Swaps the selected entry with its neighbour. With no selection k is -1 and nothing happens; the
// limits also keep row 0 and the end of the table in place.
void CPlayTypeDlg::Move(int delta) {
    int k = SelectedRow();
    int other = k + delta;
    if (k < 1 || other < 1 || other > *m_count)
        return;
    std::swap(m_entries[k - 1], m_entries[other - 1]);
    // The serial number and shortcut belong to the row and not to the entry, so two text columns
    // are enough. An entry therefore changes its shortcut when it is moved.
    SetRowTexts(k, m_entries[k - 1]);
    SetRowTexts(other, m_entries[other - 1]);
    SelectRow(other);
    m_modified = true;
}

void CPlayTypeDlg::RestoreDefaults() {
    if (!AskYesNo(this, Pick("是否还原成系统默认的玩法设置？", "是否还原成系统默认的分析方式？"), "提示信息"))
        return;
    // The defaults are read into a separate record, so a failed read leaves the current edits as
    // they are.
    auto fresh = std::make_unique<LotteryInfo>();
    if (!m_config || !m_config->GetLotteryInfo(fresh.get(), -1, 1))
        return;
    // Replaces the whole record, so play types and analysis modes are both reset, whichever table
    // is shown. Nothing is stored until Save.
    std::memcpy(m_copy.get(), fresh.get(), sizeof(LotteryInfo));
    // The count now comes from a different record, so the limit applied in OnInitDialog has to be
    // applied again.
    if (*m_count > LOTTERYINFO_MAX_ENTRIES)
        *m_count = LOTTERYINFO_MAX_ENTRIES;
    FillList();
    m_modified = true;
}

// Updates the caller's buffer and the config from the same copy, so the two agree; either may be
// null and is then skipped.
void CPlayTypeDlg::Save() {
    if (m_buffer)
        std::memcpy(m_buffer, m_copy.get(), sizeof(LotteryInfo));
    if (m_config)
        m_config->SetLotteryInfo(m_copy.get(), -1, 0);
    m_modified = false;
}

void CPlayTypeDlg::OnOK() {
    int row = SelectedRow();
    if (row < 0) {
        Inform(this, Pick("请选择玩法！", "请选择数据分析方式！"));
        return;
    }
    // An edited table ends with IDOK even if the row is the initial one, since the entry behind
    // that row may have changed.
    if (m_modified) {
        Save();
    } else if (row == m_initialRow) {
        EndDialog(IDCANCEL);
        return;
    }
    result = row;
    EndDialog(IDOK);
}

// Asks just when there are unsaved edits. Saving here stores the tables but not the selection:
// result is left alone and the caller gets IDCANCEL either way.
void CPlayTypeDlg::OnCancel() {
    if (m_modified && ::MessageBox(GetSafeHwnd(), Pick("是否保存当前的玩法设置？", "是否保存当前的分析方式"),
                                   "提示信息", MB_YESNO | MB_ICONQUESTION) == IDYES)
        Save();
    EndDialog(IDCANCEL);
}

// ---- Code type ----

const DialogTemplate& CCodeTypeDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "红蓝球设置",
        0,
        0,
        180,
        76,
        kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_FRAME, "Button", "", 5, 3, 170, 48, BS_GROUPBOX},
            {IDC_FIRST, "Button", "", 14, 16, 156, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_SECOND, "Button", "", 14, 32, 156, 10, BS_AUTORADIOBUTTON},
            {IDOK, "Button", "确定", 70, 57, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
            {IDCANCEL, "Button", "取消", 125, 57, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CCodeTypeDlg::CCodeTypeDlg(IDrawData* data, CWnd* parent) : CBaseDialog(Template(), parent), m_data(data) {}

// part must hold the current choice before DoModal, because it decides which of the two radio
// buttons starts checked.
BOOL CCodeTypeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_frame.SubclassDlgItem(IDC_FRAME, this);
    m_first.SubclassDlgItem(IDC_FIRST, this);
    m_second.SubclassDlgItem(IDC_SECOND, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    (part == 1 ? m_second : m_first).SetCheck(1);

    const LotteryDescription* d = m_data ? m_data->GetLotteryInfo() : nullptr;
    // The choice needs a second group whose lowest option bit is set. Otherwise the dialog closes
    // at once with IDCANCEL and part keeps its value.
    if (!d || d->groupCount < 2 || !(d->groups[1].options & 1)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The captions are copied into zeroed buffers one byte longer, so a caption that fills all 16
    // bytes still ends properly in Format.
    char first[17] = {}, second[17] = {};
    std::memcpy(first, d->groups[0].caption, 16);
    std::memcpy(second, d->groups[1].caption, 16);
    CString text;
    text.Format("%s（快捷键：Shift+F1）", first);
    m_first.SetWindowText(text);
    text.Format("%s（快捷键：Shift+F2）", second);
    m_second.SetWindowText(text);
    text.Format("请选择%s或者%s", first, second);
    m_frame.SetWindowText(text);
    SetTitle(d->id == LOTTERY_SSQ ? "红蓝设置" : d->id == LOTTERY_DLT ? "前后区设置" : "彩球设置");
    return TRUE;
}

void CCodeTypeDlg::OnOK() {
    // 0 stands for the first group and 1 for the second. The result is IDOK even if the choice is
    // the same as before.
    part = m_second.GetCheck() ? 1 : 0;
    EndDialog(IDOK);
}

} // namespace zovcmd
