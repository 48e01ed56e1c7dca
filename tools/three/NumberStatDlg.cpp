/*
 * Provides the input helpers shared by both statistics windows and the window that counts digits
 * by position. The helpers turn chosen files or stored draws into plain text, which SetInput puts
 * in the input box. OnCount cuts that text into one table per position, and the lists and the
 * report are built from m_tables. The tables outlive later edits of the input, so the report can
 * be rebuilt with another limit, and tickets composed, without counting again. Commands are
 * handled here only once OnInitDialog has set m_ready.
 */
#include "tools/three/NumberStatDlg.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include "toolkit/controls/TextFiles.h"
#include "tools/three/TriToolApp.h"
#include <cstdlib>

namespace numberinput {
namespace {
// Lets the user pick one or more existing files. The list is empty when the dialog is cancelled,
// so the callers' loops simply do not run.
std::vector<CString> Choose(CWnd* owner, const char* defExt, const char* filter) {
    CFileDialog dlg(TRUE, defExt, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                    filter, owner);
    std::vector<CString> files;
    if (dlg.DoModal() == IDOK)
        for (void* pos = dlg.GetStartPosition(); pos;)
            files.push_back(dlg.GetNextPathName(pos));
    return files;
}
} // namespace

// Joins the raw contents of the chosen files, each followed by a blank line. The result is empty
// if nothing was chosen or read, which Join takes as no change.
std::string OpenTextFiles(CWnd* owner) {
    std::string collected;
    for (const CString& path : Choose(owner, "*.txt", "文本文件(*.txt)|*.txt||")) {
        std::string bytes;
        // A file that cannot be read adds nothing.
        if (textfiles::ReadAll(path, bytes))
            collected += bytes + "\r\n\r\n";
    }
    return collected;
}

// Writes each record of the chosen files as one line with the numbers whose flag is set, so flags
// 7 and 45 give "007 045 ". A file that cannot be loaded is skipped and the others still count.
std::string OpenBigBaseFiles(CWnd* owner) {
    const std::vector<CString> files = Choose(owner, "prj", "数据文件(*.prj)|*.prj||");
    // Created after the choice, so the wait cursor covers only the loading and not the file
    // dialog.
    CWaitCursor wait;
    std::string lines;
    char number[8];
    for (const CString& path : files) {
        CProjectFile file;
        if (!LoadBigBaseFile(path, &file))
            continue;
        for (const ProjectRecord& r : file.records) {
            for (int n = 0; n < 1000; ++n)
                if (r.flags[n]) {
                    // Three digits, a space and the terminator take 5 of the 8 bytes, as n stays
                    // below 1000.
                    std::snprintf(number, sizeof number, "%03d ", n);
                    lines += number;
                }
            lines += "\r\n";
        }
    }
    return lines;
}

CString Join(const CString& current, const std::string& added) {
    if (added.empty()) // nothing chosen or nothing read: the input stays as it is
        return current;
    // The blank line goes in only between two texts; an empty input takes the new text without
    // leading line breaks.
    CString text = current;
    if (!text.IsEmpty())
        text += "\r\n\r\n";
    return text + added.c_str();
}

// Lists the values of the last draws, separated by spaces and padded with zeros to the width of
// the game's numbers. Without draw data the count is 0 and the text is empty.
std::string DrawsText(int recent, bool reverse) {
    IDrawData* data = TriToolApp().drawData;
    const int count = data ? data->GetDrawCount(0) : 0;
    // 0, a negative number or one not below the count takes all draws.
    const int take = recent > 0 && recent < count ? recent : count;
    const int width = data ? data->GetNumberCount(0) : 3;
    std::string text;
    char value[32];
    for (int k = 0; k < take; ++k) {
        // With 100 draws and 30 taken, forward runs from index 70 up to 99 and reverse from 99
        // down to 70. Both cover the same draws; only the order differs.
        const int index = reverse ? count - 1 - k : count - take + k;
        std::snprintf(value, sizeof value, "%0*d ", width, data->GetDrawValue(index, 0));
        text += value;
    }
    return text;
}

// Turns the text of the draw box into a number between 0 and the draw count. atoi gives 0 for 全部,
// which DrawsText reads as all; with 120 draws, 500 becomes 120 and -5 becomes 0.
int RecentFromText(const CString& text) {
    IDrawData* data = TriToolApp().drawData;
    const int count = data ? data->GetDrawCount(0) : 0;
    int v = std::atoi(text);
    if (v < 0)
        v = 0;
    return v > count ? count : v;
}
} // namespace numberinput

// The seven lists use consecutive ids from IDC_LIST1, which the loops over positions rely on. The
// coordinates are dialog units that Layout replaces once the controls exist. IDC_COLUMNS is a
// CBS_DROPDOWN box and accepts typed numbers, while IDC_TAKE_FIRST is a CBS_DROPDOWNLIST and
// allows only its entries.
const DialogTemplate& CNumberStatDlg::Template() {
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
            {IDC_INPUT, "Edit", "", 3, 3, 260, 100, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_REPORT, "Edit", "", 267, 3, 250, 180,
             ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_LIST1, "SysListView32", "", 3, 187, 60, 140, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_LIST1 + 1, "SysListView32", "", 66, 187, 60, 140, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_LIST1 + 2, "SysListView32", "", 129, 187, 60, 140, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_LIST1 + 3, "SysListView32", "", 192, 187, 60, 140, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_LIST1 + 4, "SysListView32", "", 255, 187, 60, 140, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_LIST1 + 5, "SysListView32", "", 318, 187, 60, 140, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_LIST1 + 6, "SysListView32", "", 381, 187, 60, 140, LVS_REPORT | LVS_SHOWSELALWAYS},
            {IDC_RECENT_LABEL, "Static", "选择最近的", 7, 113, 42, 10},
            {IDC_RECENT, "ComboBox", "", 50, 110, 56, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_RECENT_UNIT, "Static", "期", 110, 113, 10, 10},
            {IDC_FORWARD, "Button", "正序导入", 123, 112, 44, 12, kRadio | WS_GROUP},
            {IDC_REVERSE, "Button", "倒序导入", 170, 112, 44, 12, kRadio},
            {IDC_IMPORT, "Button", "导入开奖号", 215, 110, 48, 15, WS_TABSTOP},
            {IDC_DESCENDING, "Button", "降序", 3, 130, 30, 12, kRadio | WS_GROUP},
            {IDC_ASCENDING, "Button", "升序", 37, 130, 30, 12, kRadio},
            {IDC_GROUP_LABEL, "Static", "每组号码个数:", 70, 131, 54, 10},
            {IDC_GROUP1, "Button", "1", 123, 130, 18, 12, kRadio | WS_GROUP},
            {IDC_GROUP2, "Button", "2", 143, 130, 18, 12, kRadio},
            {IDC_GROUP3, "Button", "3", 163, 130, 18, 12, kRadio},
            {IDC_GROUP3 + 1, "Button", "4", 183, 130, 18, 12, kRadio},
            {IDC_GROUP3 + 2, "Button", "5", 203, 130, 18, 12, kRadio},
            {IDC_GROUP3 + 3, "Button", "6", 223, 130, 18, 12, kRadio},
            {IDC_GROUP7, "Button", "7", 243, 130, 18, 12, kRadio},
            {IDC_DIGITS_LABEL, "Static", "每个数据包含位数:", 3, 147, 70, 10},
            {IDC_ONE_DIGIT, "Button", "1", 73, 145, 18, 12, kRadio | WS_GROUP},
            {IDC_TWO_DIGITS, "Button", "2", 93, 145, 18, 12, kRadio},
            {IDC_TAKE_LABEL, "Static", "取前", 117, 147, 16, 10},
            {IDC_TAKE_FIRST, "ComboBox", "", 133, 144, 38, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_TAKE_UNIT, "Static", "位", 173, 147, 10, 10},
            {IDC_COLUMNS_LABEL, "Static", "显示列数", 193, 147, 34, 10},
            {IDC_COLUMNS, "ComboBox", "", 230, 144, 34, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_COUNT, "Button", "统计", 3, 167, 40, 15, WS_TABSTOP},
            {IDC_CLEAR, "Button", "清空", 47, 167, 40, 15, WS_TABSTOP},
            {IDC_OPEN, "Button", "打开", 91, 167, 40, 15, WS_TABSTOP},
            {IDC_SAVE, "Button", "保存", 135, 167, 40, 15, WS_TABSTOP},
            {IDC_COMPOSE, "Button", "组号", 179, 167, 40, 15, WS_TABSTOP},
            {IDC_CLOSE, "Button", "关闭", 223, 167, 40, 15, WS_TABSTOP},
        }};
    return tpl;
}

CNumberStatDlg::CNumberStatDlg(CWnd* parent) : CToolDialog(Template(), parent) {}

// Sizes from 3 up are counted from IDC_GROUP3, so size 6 gives IDC_GROUP3 + 3; 1 and 2 have ids of
// their own. size must be 1 to 7.
UINT CNumberStatDlg::GroupRadio(int size) const {
    return size == 1 ? IDC_GROUP1 : size == 2 ? IDC_GROUP2 : UINT(IDC_GROUP3 + size - 3);
}

// Attaches the controls, reads item 4504 and shows it. The lists and boxes are filled before
// m_ready is set, so their notifications are not taken for choices of the user.
BOOL CNumberStatDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    SkinButtons({IDC_COUNT, IDC_CLEAR, IDC_SAVE, IDC_COMPOSE, IDC_CLOSE, IDC_IMPORT});
    SkinRadios({IDC_DESCENDING, IDC_ASCENDING, IDC_ONE_DIGIT, IDC_TWO_DIGITS, IDC_GROUP1, IDC_GROUP2,
                IDC_GROUP3, IDC_GROUP3 + 1, IDC_GROUP3 + 2, IDC_GROUP3 + 3, IDC_GROUP7, IDC_FORWARD,
                IDC_REVERSE});
    m_input.SubclassDlgItem(IDC_INPUT, this);
    m_report.SubclassDlgItem(IDC_REPORT, this);
    m_input.LimitText(0);
    m_report.LimitText(0);
    m_take.SubclassDlgItem(IDC_TAKE_FIRST, this);
    m_columns.SubclassDlgItem(IDC_COLUMNS, this);
    m_recent.SubclassDlgItem(IDC_RECENT, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);

    ReadSettings(4504, &m_settings, sizeof m_settings);
    // The size picks a radio button and is passed on to the counting, so a stored value outside 1
    // to 7 becomes 3.
    if (m_settings.groupSize < 1 || m_settings.groupSize > 7)
        m_settings.groupSize = 3;
    CheckDlgButton(IDC_ASCENDING, m_settings.ascending == 1);
    CheckDlgButton(IDC_DESCENDING, m_settings.ascending != 1);
    CheckDlgButton(IDC_ONE_DIGIT, m_settings.singleDigit == 1);
    CheckDlgButton(IDC_TWO_DIGITS, m_settings.singleDigit != 1);
    CheckDlgButton(int(GroupRadio(m_settings.groupSize)), 1);
    CheckDlgButton(IDC_FORWARD, m_settings.reverseImport == 0);
    CheckDlgButton(IDC_REVERSE, m_settings.reverseImport != 0);
    CString text;
    m_recent.AddString("全部");
    for (int v : {5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100}) {
        text.Format("%d", v);
        m_recent.AddString(text);
    }
    if (m_settings.recentDraws == 0) {
        m_recent.SetCurSel(0);
    } else {
        text.Format("%u", m_settings.recentDraws);
        m_recent.SetWindowText(text);
    }
    // These are only suggestions in steps of 5; another number can be typed and is checked when
    // the report is built.
    for (int v = 0; v <= 50; v += 5) {
        text.Format("%d", v);
        m_columns.AddString(text);
    }
    text.Format("%d", m_settings.columns);
    m_columns.SetWindowText(text);
    // 全部 comes first, so the index of an entry equals its value: index 0 means no limit and index
    // 4 means the first 4. OnCommand stores the index directly for this reason.
    m_take.AddString("全部");
    for (int v = 1; v <= 9; ++v) {
        text.Format("%d", v);
        m_take.AddString(text);
    }
    m_take.SetCurSel(m_settings.takeFirst >= 1 && m_settings.takeFirst <= 9 ? m_settings.takeFirst : 0);
    m_open.GetMenu().AppendMenu(MF_STRING, CMD_OPEN_TEXT, "打开文本文件(txt)");
    m_open.GetMenu().AppendMenu(MF_STRING, CMD_OPEN_PRJ, "打开大底文件(prj)");
    m_open.SetDefaultCommand(CMD_OPEN_PRJ);
    for (int p = 0; p < 7; ++p) {
        CBaseListCtrl& list = m_lists[p];
        list.SubclassDlgItem(int(IDC_LIST1) + p, this);
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // The empty first column has no width; values go to column 1 and counts to column 2.
        list.InsertColumn(0, "", LVCFMT_LEFT, 0);
        text.Format("第%d位", p + 1);
        list.InsertColumn(1, text, LVCFMT_LEFT, 45);
        list.InsertColumn(2, "次数", LVCFMT_LEFT, 40);
    }
    m_ready = true;
    CRect r;
    GetClientRect(&r);
    // Sizes that came before m_ready were not laid out, so this call arranges the controls for the
    // first time.
    Layout(r.Width(), r.Height());
    UpdateButtons();
    return TRUE;
}

// Updates the copy as well as the box, because setting the text of a multiline edit control from
// code raises no EN_CHANGE.
void CNumberStatDlg::SetInput(const CString& text) {
    m_inputText = text;
    m_input.SetWindowText(text);
    UpdateButtons();
}

void CNumberStatDlg::UpdateButtons() {
    const bool input = !m_inputText.IsEmpty();
    Enable(IDC_COUNT, input);
    Enable(IDC_CLEAR, input);
    Enable(IDC_SAVE, input);
    // Composing needs counted tables, items of one digit and at least two positions; with one
    // position there would be nothing to combine.
    Enable(IDC_COMPOSE, !m_tables.empty() && m_settings.singleDigit == 1 && m_settings.groupSize > 1);
}

// Cuts the input into positions with the stored options. On failure CountPositions leaves the
// tables untouched, so the lists and the report still show the previous count.
bool CNumberStatDlg::OnCount() {
    if (!CountPositions(m_inputText, m_settings.singleDigit == 1, m_settings.groupSize,
                        m_settings.ascending == 1, &m_tables)) {
        Tell("输入错误! 文本控制框内的数字不能组成号码");
        return false;
    }
    FillLists();
    BuildReport();
    // Needed after a first count: the tables are no longer empty, so IDC_COMPOSE may become
    // available.
    UpdateButtons();
    return true;
}

// Shows each position in its own list. All seven are cleared, so after a count with 3 positions
// the last four stay empty and keep no rows from a larger group.
void CNumberStatDlg::FillLists() {
    const int w = m_settings.singleDigit == 1 ? 1 : 2;
    CString text;
    for (int p = 0; p < 7; ++p) {
        CBaseListCtrl& list = m_lists[p];
        list.SetRedraw(FALSE);
        list.DeleteAllItems();
        if (p < int(m_tables.size()))
            for (const ValueCount& v : m_tables[size_t(p)]) {
                const int row = list.InsertItem(list.GetItemCount(), "");
                // The width comes from the item size: 5 is shown as 5 with one digit and as 05
                // with two.
                text.Format("%0*d", w, v.value);
                list.SetItemText(row, 1, text);
                text.Format("%d", v.count);
                list.SetItemText(row, 2, text);
            }
        list.SetRedraw(TRUE);
    }
}

// Takes the column count from its box, stores the settings and writes the report from the tables
// in hand. It does not count, so it also serves when only the 取前 choice changes.
void CNumberStatDlg::BuildReport() {
    CString text;
    m_columns.GetWindowText(text);
    const int v = std::atoi(text);
    // An entry outside 0 to 50 brings up the message and the previous number stays in use. Text
    // without a leading number reads as 0, which is accepted here.
    if (v >= 0 && v <= 50)
        m_settings.columns = v;
    else
        Tell("显示列数的范围在0－50之间");
    Store();
    text.Format("%d", m_settings.columns);
    // Puts the number in use back in the box, which replaces a rejected or partly numeric entry.
    m_columns.SetWindowText(text);
    m_report.SetWindowText(
        NumberStatReport(m_tables, m_settings.singleDigit == 1, m_settings.takeFirst, m_settings.columns)
            .c_str());
}

// Writes the combinations of the leading values of each position into the report box, in place of
// the statistics.
void CNumberStatDlg::OnCompose() {
    CString text;
    m_columns.GetWindowText(text);
    const int v = std::atoi(text);
    // Composing takes over only 1 to 50. A 0, which BuildReport accepts, brings up the message
    // here and leaves the stored number as it was.
    if (v >= 1 && v <= 50)
        m_settings.columns = v;
    else
        Tell("显示列数的范围在1－50之间");
    Store();
    text.Format("%d", m_settings.columns);
    m_columns.SetWindowText(text);
    // The size is worked out before any text is built, because it grows as a product. Six
    // positions with ten values each give exactly 1000000 and run without a question; a seventh
    // makes 10000000 and asks first.
    const long long count = ComposedCount(m_tables, m_settings.groupSize, m_settings.takeFirst);
    if (count > 1000000) {
        CString ask;
        ask.Format("组号结果共有%lld注，超过100万注，生成需要较长时间和较多内存。是否继续？", count);
        // Any answer but yes leaves the report as it was, although the column count has already
        // been stored.
        if (::MessageBox(GetSafeHwnd(), ask, "提示信息", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    CWaitCursor wait;
    m_report.SetWindowText(
        ComposeTickets(m_tables, m_settings.groupSize, m_settings.takeFirst, m_settings.columns).c_str());
}

// Replaces the input with the chosen number of draws. The number is limited to the draws that
// exist before it is stored, so the box may show a larger one until the window is set up again.
void CNumberStatDlg::OnImportDraws() {
    CString text;
    m_recent.GetWindowText(text);
    m_settings.recentDraws = uint32_t(numberinput::RecentFromText(text));
    Store();
    SetInput(numberinput::DrawsText(int(m_settings.recentDraws), m_settings.reverseImport != 0).c_str());
}

// Dispatches typing, the 取前 box and clicks. Order, item width and group size are only stored here
// and take effect with the next count.
BOOL CNumberStatDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (!m_ready)
        return CToolDialog::OnCommand(wParam, lParam);
    if (id == IDC_INPUT && code == EN_CHANGE) {
        m_input.GetWindowText(m_inputText);
        UpdateButtons();
        return TRUE;
    }
    // The index is the limit itself. It is set before BuildReport, which reads it and applies it
    // to the existing tables.
    if (id == IDC_TAKE_FIRST && code == CBN_SELCHANGE) {
        m_settings.takeFirst = m_take.GetCurSel();
        BuildReport();
        Store();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CToolDialog::OnCommand(wParam, lParam);
    // Handles a pair of buttons whose field is 0 or 1: the first stores firstValue and the second
    // 1 - firstValue. With firstValue 1, a click on IDC_DESCENDING sets ascending to 0.
    auto option = [&](UINT first, UINT second, uint32_t& field, uint32_t firstValue) {
        CheckDlgButton(int(first), id == first);
        CheckDlgButton(int(second), id == second);
        field = id == first ? firstValue : 1 - firstValue;
    };
    switch (id) {
    case IDC_DESCENDING:
    case IDC_ASCENDING:
        option(IDC_ASCENDING, IDC_DESCENDING, m_settings.ascending, 1);
        Store();
        return TRUE;
    case IDC_ONE_DIGIT:
    case IDC_TWO_DIGITS:
        option(IDC_ONE_DIGIT, IDC_TWO_DIGITS, m_settings.singleDigit, 1);
        Store();
        // The tables in hand were cut with the earlier item width, so composing is switched off on
        // this change.
        Enable(IDC_COMPOSE, false);
        return TRUE;
    case IDC_FORWARD:
    case IDC_REVERSE:
        CheckDlgButton(IDC_FORWARD, id == IDC_FORWARD);
        CheckDlgButton(IDC_REVERSE, id == IDC_REVERSE);
        m_settings.reverseImport = id == IDC_REVERSE;
        Store();
        return TRUE;
    case IDC_COUNT:
        OnCount();
        return TRUE;
    case IDC_CLEAR:
        // Empties the input only; the counted tables stay, so the lists and the report remain.
        SetInput("");
        return TRUE;
    case CMD_OPEN_TEXT:
        SetInput(numberinput::Join(m_inputText, numberinput::OpenTextFiles(this)));
        return TRUE;
    case CMD_OPEN_PRJ:
        SetInput(numberinput::Join(m_inputText, numberinput::OpenBigBaseFiles(this)));
        return TRUE;
    case IDC_SAVE: {
        IZovPubFunc* pub = TriToolApp().pubFunc;
        // A missing service and a missing label both end in a file name without a prefix.
        const char* label = pub ? pub->GetIssueLabel(1) : nullptr;
        CString name;
        name.Format("%s号码统计文本", label ? label : "");
        m_input.SaveToFile(name);
        return TRUE;
    }
    case IDC_COMPOSE:
        OnCompose();
        return TRUE;
    case IDC_CLOSE:
        CloseTool(FUNC_TOOL_CODE_STAT);
        return TRUE;
    case IDC_IMPORT:
        OnImportDraws();
        return TRUE;
    default:
        break;
    }
    // The size buttons are found through GroupRadio, which knows their ids, and all seven checks
    // are rewritten so that one remains.
    for (int size = 1; size <= 7; ++size)
        if (id == GroupRadio(size)) {
            for (int other = 1; other <= 7; ++other)
                CheckDlgButton(int(GroupRadio(other)), other == size);
            m_settings.groupSize = size;
            Store();
            // Existing tables may have another number of positions than the new size, so composing
            // is switched off here.
            Enable(IDC_COMPOSE, false);
            return TRUE;
        }
    return CToolDialog::OnCommand(wParam, lParam);
}

void CNumberStatDlg::OnSize(UINT type, int cx, int cy) {
    CToolDialog::OnSize(type, cx, cy);
    if (m_ready)
        Layout(cx, cy);
}

// Arranges the controls for a client area of cx by cy. The input, the options and the buttons keep
// fixed places at the left; the report grows in width and the lists in both directions.
void CNumberStatDlg::Layout(int cx, int cy) {
    Place(IDC_INPUT, 5, 5, 390, 150);
    Place(IDC_REPORT, 400, 5, std::max(0, cx - 405), 270);
    // Seven lists and eight gaps of 5 share the width, hence the 40. With cx = 740 each list is
    // 100 wide; the first starts at 5, the last at 635 and ends at 735. std::max keeps the width
    // from going below 0 in a narrow window.
    const int listWidth = std::max(0, (cx - 40) / 7);
    for (int p = 0; p < 7; ++p)
        Place(UINT(IDC_LIST1 + p), 5 + p * (listWidth + 5), 280, listWidth, std::max(0, cy - 285));
    Place(IDC_RECENT_LABEL, 10, 169);
    Place(IDC_RECENT, 75, 165);
    Place(IDC_RECENT_UNIT, 165, 169);
    Place(IDC_FORWARD, 185, 169);
    Place(IDC_REVERSE, 255, 169);
    Place(IDC_IMPORT, 323, 165);
    Place(IDC_DESCENDING, 5, 195);
    Place(IDC_ASCENDING, 55, 195);
    Place(IDC_GROUP_LABEL, 105, 197);
    // Size i + 1 stands at 185 + 30 * i, so the row runs from 185 for size 1 to 365 for size 7.
    for (int i = 0; i < 7; ++i)
        Place(GroupRadio(i + 1), 185 + 30 * i, 195);
    Place(IDC_DIGITS_LABEL, 5, 220);
    Place(IDC_ONE_DIGIT, 110, 218);
    Place(IDC_TWO_DIGITS, 140, 218);
    Place(IDC_TAKE_LABEL, 175, 220);
    Place(IDC_TAKE_FIRST, 200, 216);
    Place(IDC_TAKE_UNIT, 260, 220);
    Place(IDC_COLUMNS_LABEL, 290, 220);
    Place(IDC_COLUMNS, 345, 216);
    // The width of the close button sets the spacing of the whole row, which assumes the six
    // buttons are equally wide.
    const int w = ItemSize(IDC_CLOSE).cx;
    int k = 0;
    for (UINT id : {IDC_COUNT, IDC_CLEAR, IDC_OPEN, IDC_SAVE, IDC_COMPOSE, IDC_CLOSE})
        Place(id, 5 + k++ * (w + 5), 250);
    Invalidate();
}
