/*
 * Edits how the digits 0-9 are split into two to five groups, with one tab for each group count.
 * Each tab has a current text such as "012|3456|789", held in a slot of m_setting, and a list of
 * saved texts in m_lists. ShowTab puts a slot into the edits; Joined and SetSlot bring the edits
 * back, which has to happen before m_tab changes. CheckEdits runs before text from the edits goes
 * into a slot or a list. The configuration and the parser are updated only in OnOK.
 */
#include "components/commands/settings/PartitionDlg.h"
#include "components/commands/settings/SettingsCommon.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IParse.h"
#include "platform/CommonDialogs.h"
#include "platform/ListCtrl.h"
#include "platform/Time.h"
#include "toolkit/controls/TextFiles.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <algorithm>
#include <cstring>

namespace zovcmd {

using settings::Inform;
using settings::kDialogStyle;

namespace {

// Bytes of the slots for 2, 3, 4 and 5 groups, terminator included. The longest valid text, ten
// digits and four bars, has 14 characters and fits each of them.
constexpr int kSlotSizes[4] = {21, 21, 21, 20};
const char* const kFilter = "自定义分区设置文件(*.txt)|*.txt||";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A bar is written only when a character follows the blanks and something precedes them, so blanks
// at either end vanish: " 012  345 " becomes "012|345".
CString BlanksAsBars(const CString& text) {
    CString out;
    bool blank = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            blank = true;
            continue;
        }
        if (blank && !out.IsEmpty())
            out += '|';
        blank = false;
        out += c;
    }
    return out;
}

} // namespace

// Entry i of both tables belongs to the same group. The label ids run downwards with a gap, so
// they cannot be computed from i.
const UINT CDigitGroupsDlg::kEdits[5] = {10041, 10042, 10043, 10044, 10045};
const UINT CDigitGroupsDlg::kLabels[5] = {10052, 10051, 10050, 10048, 10047};

const DialogTemplate& CDigitGroupsDlg::Template() {
    static const DialogTemplate tpl = [] {
        DialogTemplate t = {IDD, "0-9 自定义分区设置", 0, 0, 300, 214, kDialogStyle, 0, "宋体", 9, {}};
        t.items.push_back({IDC_TAB, "SysTabControl32", "", 5, 5, 290, 40, WS_TABSTOP});
        const char* labels[5] = {"A 区：", "B 区：", "C 区：", "D 区：", "E 区："};
        for (int i = 0; i < 5; ++i) {
            // These positions are only a start: ShowTab lays out labels and edits again, keeping
            // each label's top and size and the first label's left edge.
            t.items.push_back({kLabels[i], "Static", labels[i], short(12 + 56 * i), 26, 30, 10, SS_LEFT});
            t.items.push_back({kEdits[i], "Edit", "", short(36 + 56 * i), 24, 30, 12,
                               ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
        }
        t.items.push_back({IDC_LIST, "SysListView32", "", 5, 50, 230, 140,
                           LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP});
        t.items.push_back({IDC_ADD, "Button", "增加", 242, 50, 53, 14, BS_PUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDC_MODIFY, "Button", "修改", 242, 68, 53, 14, BS_PUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDC_DELETE, "Button", "删除", 242, 86, 53, 14, BS_PUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDC_CLEAR, "Button", "清空", 242, 104, 53, 14, BS_PUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDC_IMPORT, "Button", "导入", 242, 130, 53, 14, BS_PUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDC_EXPORT, "Button", "导出", 242, 148, 53, 14, BS_PUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDOK, "Button", "确定", 188, 195, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
        t.items.push_back({IDCANCEL, "Button", "取消", 245, 195, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
        return t;
    }();
    return tpl;
}

CDigitGroupsDlg::CDigitGroupsDlg(IConfig* config, IZovMain* host, IDrawData* data, IInput* input,
                                 CWnd* parent)
    : CBaseDialog(Template(), parent), m_config(config), m_host(host), m_data(data), m_input(input) {}

// The buffer is zeroed and one byte longer than the largest slot, so the text is terminated even
// if a stored slot is filled to its last byte. g must be 2 to 5, as it indexes both tables
// unchecked.
CString CDigitGroupsDlg::Slot(int g) const {
    char text[22] = {};
    std::memcpy(text, m_setting + kPartitionTextOffsets[g - 2], size_t(kSlotSizes[g - 2]));
    return text;
}

// Clearing the whole slot first leaves no remains of a longer text, which also lets OnOK compare
// raw bytes. At most size - 1 bytes are copied, so the last byte stays zero.
void CDigitGroupsDlg::SetSlot(int g, const CString& text) {
    BYTE* slot = m_setting + kPartitionTextOffsets[g - 2];
    std::memset(slot, 0, size_t(kSlotSizes[g - 2]));
    std::memcpy(slot, text.GetString(),
                std::min<size_t>(size_t(text.GetLength()), size_t(kSlotSizes[g - 2] - 1)));
}

BOOL CDigitGroupsDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_tabs.SubclassDlgItem(IDC_TAB, this);
    for (int i = 0; i < 5; ++i) {
        m_edits[i].SubclassDlgItem(kEdits[i], this);
        m_edits[i].SetAllowedChars("0123456789");
        m_edits[i].LimitText(10);
    }
    m_list.SubclassDlgItem(IDC_LIST, this);
    // Import is not among these because it is a button with a menu, whose two entries arrive in
    // OnCommand under their own ids.
    const UINT ids[5] = {IDC_ADD, IDC_MODIFY, IDC_DELETE, IDC_CLEAR, IDC_EXPORT};
    for (int i = 0; i < 5; ++i)
        m_buttons[i].SubclassDlgItem(ids[i], this);
    m_import.SubclassDlgItem(IDC_IMPORT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);

    CBaseMenu& menu = m_import.GetMenu();
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_IMPORT_ADD, "导入并添加到当前设置");
    menu.AppendMenu(MF_STRING, ID_IMPORT_REPLACE, "导入并覆盖当前设置");
    menu.MakeOwnerDraw();
    m_import.SetDefaultCommand(ID_IMPORT_REPLACE);

    if (m_config)
        m_config->GetValue(CFG_CUSTOM_PARTITIONS, m_setting, sizeof m_setting);
    // Earlier versions stored blanks between the groups; read so, each run of blanks is a "|".
    // The copy is taken after, so a setting only read that way is no change.
    for (int g = 2; g <= 5; ++g)
        SetSlot(g, BlanksAsBars(Slot(g)));
    std::memcpy(m_read, m_setting, sizeof m_read);
    // This first call has no buffer and asks only for the length. The division drops an incomplete
    // record at the end.
    int length = m_config ? m_config->GetValue(CFG_PARTITION_LIST, nullptr, 0) : 0;
    int count = length / kRecordSize;
    if (count > 0) {
        std::vector<char> records(size_t(count) * kRecordSize);
        m_config->GetValue(CFG_PARTITION_LIST, records.data(), int(records.size()));
        for (int i = 0; i < count; ++i) {
            const char* r = records.data() + size_t(i) * kRecordSize;
            // Byte 0 of a record is the group count and the text follows it. A record with a count
            // outside 2 to 5 is skipped, so it is gone from the store once OnOK writes the lists.
            int g = BYTE(r[0]);
            if (g < 2 || g > 5)
                continue;
            char text[21] = {};
            std::memcpy(text, r + 1, 20);
            m_lists[size_t(g - 2)].push_back(text);
        }
    }

    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "序号", LVCFMT_LEFT, 40);
    m_list.InsertColumn(1, "     设         置", LVCFMT_LEFT, 200);
    const char* tabs[4] = {"自定义二分区", "自定义三分区", "自定义四分区", "自定义五分区"};
    for (int i = 0; i < 4; ++i)
        m_tabs.AddTab(i, tabs[i], nullptr);
    // The tab index is the group count less 2, so 4 groups open tab 2. Input out of range is
    // pulled to the nearest tab.
    m_tab = std::clamp(groups, 2, 5) - 2;
    m_tabs.SetCurSel(m_tab);
    ShowTab(true);
    return TRUE;
}

// Shows the current tab's slot in the edits. A click on a list row passes false for refill,
// because rebuilding the list would drop the selection just made.
void CDigitGroupsDlg::ShowTab(bool refill) {
    int g = Groups();
    CString rest = Slot(g);
    // Edits beyond the group count must be empty, since CheckEdits counts the text of all five,
    // hidden or not.
    for (CBaseEdit& e : m_edits)
        e.SetWindowText("");
    // With three groups, "012|3456|789" gives "012", then "3456", and the last edit takes whatever
    // is left without looking for a bar.
    for (int i = 0; i < g; ++i) {
        if (i == g - 1) {
            m_edits[i].SetWindowText(rest);
            break;
        }
        int bar = rest.Find('|');
        if (bar < 0)
            continue; // this group stays empty, the rest goes on
        m_edits[i].SetWindowText(rest.Left(bar));
        rest = rest.Mid(bar + 1);
    }
    if (refill) {
        m_list.DeleteAllItems();
        const std::vector<std::string>& saved = m_lists[size_t(m_tab)];
        for (size_t i = 0; i < saved.size(); ++i) {
            CString number;
            number.Format("%3d", int(i + 1));
            m_list.InsertItem(int(i), number);
            m_list.SetItemText(int(i), 1, saved[i].c_str());
        }
    }
    // Each edit follows its label; narrower as the groups grow.
    CRect first;
    // The first label is put back at its own left edge, so repeated calls do not shift the row.
    // Edits are 60 wide for two groups and 30 for five; the step is 10 more, which leaves a gap
    // before the next label.
    GetDlgItem(kLabels[0])->GetWindowRect(&first);
    ScreenToClient(&first);
    int width = 60 - 10 * (g - 2), step = 70 - 10 * (g - 2);
    int x = first.left;
    for (int i = 0; i < 5; ++i) {
        CWnd* label = GetDlgItem(kLabels[i]);
        CRect r;
        label->GetWindowRect(&r);
        ScreenToClient(&r);
        label->MoveWindow(x, r.top, r.Width(), r.Height());
        int editLeft = x + r.Width() + 2;
        m_edits[i].MoveWindow(editLeft, r.top - 3, width, 18);
        x = editLeft + step;
        label->ShowWindow(i < g ? SW_SHOW : SW_HIDE);
        m_edits[i].ShowWindow(i < g ? SW_SHOW : SW_HIDE);
    }
    UpdateButtons();
}

// Has to run after each change of the rows or the selection. Export is left alone, as it covers
// all four lists and not just the one shown.
void CDigitGroupsDlg::UpdateButtons() {
    bool selected = m_list.GetNextItem(-1, LVNI_SELECTED) >= 0;
    GetDlgItem(IDC_CLEAR)->EnableWindow(m_list.GetItemCount() > 0);
    GetDlgItem(IDC_MODIFY)->EnableWindow(selected);
    GetDlgItem(IDC_DELETE)->EnableWindow(selected);
}

// Ten characters with no digit missing means that each digit occurs exactly once, so duplicates
// need no test of their own: "0012345678" has the right length but fails on 9. How the digits are
// spread over the groups is not checked.
bool CDigitGroupsDlg::CheckEdits() {
    CString all;
    for (const CBaseEdit& e : m_edits) {
        CString text;
        e.GetWindowText(text);
        all += text;
    }
    const char* message = nullptr;
    // Declared outside the loop because message may point into it until Inform has run.
    CString text;
    if (all.GetLength() != 10) {
        message = "请输入 0-9 十个完整的数字。";
    } else {
        for (char d = '0'; d <= '9' && !message; ++d)
            if (all.Find(d) < 0) {
                text.Format("分区设置不正确，必须是将0-9 "
                            "十个数字进行分区！\r\n\r\n您输入的数字中没有数字：%d，请重新输入！",
                            d - '0');
                message = text;
            }
    }
    if (!message)
        return true;
    Inform(this, message, "输入错误");
    m_edits[0].SetFocus();
    m_edits[0].SetSel(0, -1);
    return false;
}

// Reverses the split in ShowTab. An empty edit still gets its bar, so the other groups keep their
// positions.
CString CDigitGroupsDlg::Joined() const {
    CString joined;
    for (int i = 0; i < Groups(); ++i) {
        CString text;
        m_edits[i].GetWindowText(text);
        if (i > 0)
            joined += '|';
        joined += text;
    }
    return joined;
}

// Compares plain text, so the order of digits counts: "01|23456789" and "10|23456789" are
// different entries. The index found is also the row in m_list, because both are kept in the same
// order.
int CDigitGroupsDlg::FindRow(const CString& text) const {
    const std::vector<std::string>& saved = m_lists[size_t(m_tab)];
    for (size_t i = 0; i < saved.size(); ++i)
        if (saved[i] == text.GetString())
            return int(i);
    return -1;
}

void CDigitGroupsDlg::SelectRow(int row) {
    m_list.ClearSelection();
    if (row >= 0) {
        m_list.SelectItem(row);
        m_list.EnsureVisible(row, FALSE);
    }
    UpdateButtons();
}

// A text that is already saved is not added again; its existing row is selected instead.
void CDigitGroupsDlg::Add() {
    if (!CheckEdits())
        return;
    CString text = Joined();
    int row = FindRow(text);
    if (row >= 0) {
        Inform(this, "列表中已经存在相同的设置！");
    } else {
        m_lists[size_t(m_tab)].push_back(text.GetString());
        row = m_list.GetItemCount();
        CString number;
        number.Format("%3d", row + 1);
        m_list.InsertItem(row, number);
        m_list.SetItemText(row, 1, text);
    }
    SelectRow(row);
    m_list.SetFocus();
}

// The search includes the selected row itself, so an unedited text is reported as already present
// too.
void CDigitGroupsDlg::Modify() {
    int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0 || !CheckEdits())
        return;
    CString text = Joined();
    int row = FindRow(text);
    if (row >= 0) {
        Inform(this, "列表中已经存在相同的设置！");
        m_list.SetItemText(row, 1, text);
        return;
    }
    m_lists[size_t(m_tab)][size_t(selected)] = text.GetString();
    m_list.SetItemText(selected, 1, text);
}

void CDigitGroupsDlg::Delete() {
    int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    std::vector<std::string>& saved = m_lists[size_t(m_tab)];
    if (row < 0 || row >= int(saved.size()))
        return;
    saved.erase(saved.begin() + row);
    m_list.DeleteItem(row);
    // The rows after the deleted one have moved up, so their numbers are written again.
    for (int i = row; i < m_list.GetItemCount(); ++i) {
        CString number;
        number.Format("%3d", i + 1);
        m_list.SetItemText(i, 0, number);
    }
    // After deleting the last of three rows, min(2, 1) selects row 1. When the list is empty the
    // result is -1, which only clears the selection.
    SelectRow(std::min(row, m_list.GetItemCount() - 1));
}

void CDigitGroupsDlg::Clear() {
    m_lists[size_t(m_tab)].clear();
    m_list.DeleteAllItems();
    UpdateButtons();
}

// Takes any run of non-digits as a separator. "012, 3456 789" has two ended groups plus the open
// one, so g is 3 and the text "012|3456|789". Returns false if the line is no complete partition;
// a text already saved gives true without a second copy.
bool CDigitGroupsDlg::ImportLine(const char* line) {
    bool seen[10] = {};
    CString text;
    int ended = 0, digits = 0;
    bool inGroup = false;
    for (const char* p = line; *p; ++p) {
        if (IsDigit(*p)) {
            int d = *p - '0';
            if (seen[d])
                return false;
            seen[d] = true;
            ++digits;
            text += *p;
            inGroup = true;
        } else if (inGroup) {
            ++ended;
            text += '|';
            inGroup = false;
        }
    }
    // A line that ends in a separator, such as "01234 56789;", leaves a bar at the end, though
    // both groups are already counted in ended.
    while (!text.IsEmpty() && text[text.GetLength() - 1] == '|')
        text = text.Left(text.GetLength() - 1);
    int g = ended + (inGroup ? 1 : 0);
    // Repeated digits were refused above, so a count of ten means that all digits are there.
    if (digits != 10 || g < 2 || g > 5)
        return false;
    std::vector<std::string>& saved = m_lists[size_t(g - 2)];
    if (std::find(saved.begin(), saved.end(), text.GetString()) == saved.end())
        saved.push_back(text.GetString());
    return true;
}

// Writes the lists of all four tabs, one text per line. The group count is not written, as
// ImportLine finds it from the bars.
void CDigitGroupsDlg::Export() {
    CTime now = CTime::GetCurrentTime();
    CString name;
    name.Format("%s0-9自定义分区设置（%d-%d-%d）", m_data ? m_data->GetName(255) : "", now.GetYear(),
                now.GetMonth(), now.GetDay());
    CFileDialog dialog(FALSE, "txt", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    std::string bytes;
    for (const std::vector<std::string>& saved : m_lists)
        for (const std::string& text : saved)
            bytes += text + "\r\n";
    if (!textfiles::WriteAll(dialog.GetPathName(), bytes))
        Inform(this, "打开文件写失败，请确认文件可写。");
}

void CDigitGroupsDlg::Import(bool replace) {
    CFileDialog dialog(TRUE, "txt", nullptr, OFN_HIDEREADONLY, kFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    std::string bytes;
    if (!textfiles::ReadAll(dialog.GetPathName(), bytes)) {
        Inform(this, "打开文件失败，请确认文件存在。");
        return;
    }
    // The lists are cleared only after the file was read, so a failed read leaves them as they
    // were.
    if (replace)
        for (std::vector<std::string>& saved : m_lists)
            saved.clear();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // The last line may lack a line break; start then passes the size and ends the loop.
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The result is ignored, so headings and other lines that are no partition are skipped
        // without a message.
        ImportLine(line.c_str());
        start = end + 1;
    }
    ShowTab(true);
}

// Offers keys only for digits that are in none of the five edits, as each may be used once: with
// "012" and "345" entered, the pad gets 6 to 9. While a pad is open no second one is created.
void CDigitGroupsDlg::OfferPad(UINT editId) {
    if (!m_input || m_input->IsWindow())
        return;
    bool present[10] = {};
    for (const CBaseEdit& e : m_edits) {
        CString text;
        e.GetWindowText(text);
        for (int i = 0; i < text.GetLength(); ++i)
            if (IsDigit(text[i]))
                present[text[i] - '0'] = true;
    }
    if (!m_input->Create(GetSafeHwnd(), GetDlgItem(editId), nullptr, 0))
        return;
    for (int d = 0; d < 10; ++d)
        if (!present[d]) {
            char key[2] = {char('0' + d), 0};
            m_input->AddKey(key, key);
        }
    m_input->Show(SW_SHOW);
}

// wParam carries the id of the edit that asks for the pad; other ids go on to the base class.
LRESULT CDigitGroupsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER) {
        for (UINT id : kEdits)
            if (wParam == id) {
                OfferPad(id);
                return 0;
            }
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

BOOL CDigitGroupsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_TAB) {
        if (hdr->code == TCN_SELCHANGING) {
            // A nonzero result makes the tab control stay on the old tab, so incomplete edits must
            // be corrected before switching.
            if (!CheckEdits()) {
                *result = 1;
                return TRUE;
            }
            // m_tab changes only with TCN_SELCHANGE, so Groups() still means the tab being left
            // and the edits land in their own slot.
            SetSlot(Groups(), Joined());
            *result = 0;
            return TRUE;
        }
        if (hdr->code == TCN_SELCHANGE) {
            m_tab = std::clamp(m_tabs.GetCurSel(), 0, 3);
            ShowTab(true);
            return TRUE;
        }
    }
    if (hdr && hdr->idFrom == IDC_LIST) {
        auto* item = reinterpret_cast<NMLISTVIEW*>(lParam);
        if (hdr->code == NM_DBLCLK) {
            OnOK();
            return TRUE;
        }
        // A click beside the rows has iItem -1 and falls through to the button update below.
        if ((hdr->code == NM_CLICK || hdr->code == LVN_SELECTIONCHANGE) && item->iItem >= 0 &&
            item->iItem < int(m_lists[size_t(m_tab)].size())) {
            // Picking a saved row makes it the tab's current text at once and replaces what was
            // typed in the edits.
            SetSlot(Groups(), m_lists[size_t(m_tab)][size_t(item->iItem)].c_str());
            ShowTab(false);
            return TRUE;
        }
        if (hdr->code == NM_CLICK || hdr->code == LVN_SELECTIONCHANGE) {
            UpdateButtons();
            return TRUE;
        }
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

BOOL CDigitGroupsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    // These ids come from the import button's menu, which is why IDC_IMPORT has no case below.
    if (id == ID_IMPORT_REPLACE || id == ID_IMPORT_ADD) {
        Import(id == ID_IMPORT_REPLACE);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (id) {
        case IDC_ADD:
            Add();
            return TRUE;
        case IDC_MODIFY:
            Modify();
            return TRUE;
        case IDC_DELETE:
            Delete();
            return TRUE;
        case IDC_CLEAR:
            Clear();
            return TRUE;
        case IDC_EXPORT:
            Export();
            return TRUE;
        default:
            break;
        }
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CDigitGroupsDlg::OnOK() {
    if (!CheckEdits())
        return;
    // The lists are stored before the slots are compared, so changes to them are kept even when
    // the dialog then ends with IDCANCEL.
    std::vector<char> records;
    for (int g = 2; g <= 5; ++g)
        for (const std::string& text : m_lists[size_t(g - 2)]) {
            // The record starts zeroed and takes at most 19 characters, so the 20 text bytes that
            // OnInitDialog reads back include a terminator.
            char r[kRecordSize] = {};
            r[0] = char(g);
            std::memcpy(r + 1, text.c_str(), std::min<size_t>(text.size(), 19));
            records.insert(records.end(), r, r + kRecordSize);
        }
    if (m_config) {
        if (records.empty())
            m_config->SetValue(CFG_PARTITION_LIST, 0, nullptr);
        else
            m_config->SetValue(CFG_PARTITION_LIST, int(records.size()), records.data());
    }
    SetSlot(Groups(), Joined());
    // m_read was taken after the slots were rewritten with SetSlot, so unused bytes are zero on
    // both sides and only a different text counts as a change.
    if (std::memcmp(m_setting, m_read, sizeof m_setting) == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_config)
        m_config->SetValue(CFG_CUSTOM_PARTITIONS, sizeof m_setting, m_setting);
    // The parser gets all four texts together, ordered from two to five groups, and only when a
    // slot has changed. Passing pointers into m_setting relies on the terminator that SetSlot
    // leaves in each slot.
    auto* parse = m_host ? static_cast<IParse*>(m_host->GetInterface(HOST_SVC_PARSE_MAIN)) : nullptr;
    if (parse)
        parse->SetDigitGroups(reinterpret_cast<const char*>(m_setting + kPartitionTextOffsets[0]),
                              reinterpret_cast<const char*>(m_setting + kPartitionTextOffsets[1]),
                              reinterpret_cast<const char*>(m_setting + kPartitionTextOffsets[2]),
                              reinterpret_cast<const char*>(m_setting + kPartitionTextOffsets[3]));
    EndDialog(IDOK);
}

} // namespace zovcmd
