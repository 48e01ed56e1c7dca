/*
 * Shows the draws of a lottery in a report list and passes deletions to the data manager, while
 * additions and changes go through entry steps chosen by layout. OnInitDialog reads the lottery's
 * description and derives a Layout, which then picks the columns, the cell texts and those entry
 * steps. FillList combines InsertColumns and CellsOf, so the two must agree on the number and
 * order of columns. A row is tied to its draw by m_firstListed + row, which the handlers use to
 * find the record again. BeginDrawEdit opens the editing, OnOK closes it with EndDrawEdit, and
 * m_changed decides the dialog's result.
 */
#include "components/commands/drawentry/DrawListDlg.h"
#include "components/commands/ZovCmdApp.h"
#include "components/commands/drawentry/DrawEntry.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include <cstdio>

namespace zovcmd {

namespace {
// The caption is a borrowed pointer, to a literal or into the lottery description, and is meant to
// be used up within InsertColumns.
struct Column {
    const char* caption; // null: the group caption of the description
    int width;
};
} // namespace

const DialogTemplate& CDrawListDlg::Template() {
    // Modify and delete start disabled, because they need a row to act on; FillList and
    // SelectLastRow enable them once the list has one.
    static const DialogTemplate tpl = {
        IDD,
        "开奖号码列表",
        0,
        0,
        363,
        230,
        kEntryDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_TITLE, "Static", "", 7, 7, 280, 10, SS_LEFT},
            {IDC_LIST, "SysListView32", "", 7, 20, 290, 203,
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_FRAME, "Button", "操作", 303, 16, 53, 78, BS_GROUPBOX},
            {IDC_ADD, "Button", "增加", 307, 30, 45, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_MODIFY, "Button", "修改", 307, 51, 45, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
            {IDC_DELETE, "Button", "删除", 307, 72, 45, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
            {IDC_SHOW_ALL, "Button", "显示所有号码", 303, 170, 53, 14, BS_PUSHBUTTON | WS_TABSTOP, 0,
             WS_VISIBLE},
            {IDOK, "Button", "退出", 303, 209, 53, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CDrawListDlg::CDrawListDlg(IZovMain* host, IDrawData* data, IConfig* config, IInput* input, CWnd* parent)
    : CBaseDialog(Template(), parent), m_host(host), m_data(data), m_config(config), m_input(input) {}

// The family picks the general layout and the lottery id then singles out a special one:
// FAMILY_BALL gives RedBlue for LOTTERY_SSQ and Ball for any other id. An unknown family gives
// None, for which no columns or rows are built.
CDrawListDlg::Layout CDrawListDlg::LayoutOf(int family, uint32_t lotteryId) {
    switch (uint32_t(family)) {
    case FAMILY_DIGIT:
    case FAMILY_FURTHER:
        return lotteryId == LOTTERY_FC3D ? Layout::ThreeDigit : Layout::Digit;
    case FAMILY_BALL:
    case FAMILY_FURTHER8:
        return lotteryId == LOTTERY_SSQ ? Layout::RedBlue : Layout::Ball;
    case FAMILY_CARD:
        return Layout::Card;
    default:
        return Layout::None;
    }
}

BOOL CDrawListDlg::OnInitDialog() {
    CWaitCursor wait;
    CBaseDialog::OnInitDialog();
    // The controls have to be attached before anything below uses them, since FillList already
    // works on the list and three of the buttons.
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_add.SubclassDlgItem(IDC_ADD, this);
    m_modify.SubclassDlgItem(IDC_MODIFY, this);
    m_delete.SubclassDlgItem(IDC_DELETE, this);
    m_showAll.SubclassDlgItem(IDC_SHOW_ALL, this);
    m_exit.SubclassDlgItem(IDOK, this);
    m_frame.SubclassDlgItem(IDC_FRAME, this);

    m_dataMan = m_host ? static_cast<IDataMan*>(m_host->GetInterface(HOST_SVC_DATAMAN)) : nullptr;
    // Without draw data the description stays null and the layout stays None, so the list remains
    // empty and the handlers return early.
    if (m_data) {
        m_drawCount = m_data->GetDrawCount(DRAW_VIEW_LOTTERY);
        m_lotteryId = m_data->GetLotteryId();
        m_desc = m_data->GetLotteryInfo();
        m_layout = LayoutOf(m_data->GetFamily(2), uint32_t(m_lotteryId));
        char title[264];
        std::snprintf(title, sizeof title, "%s开奖信息一览表", m_data->GetName(0));
        m_title = title;
    }
    SetText(IDC_TITLE, m_title);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Hidden until the history is cut; the template style alone does not hide the skinned button.
    m_showAll.ShowWindow(SW_HIDE);
    FillList(FALSE);
    m_changed = FALSE;
    // Opens the editing that OnOK closes. The lottery id is read above because both calls must
    // name the same lottery.
    if (m_dataMan)
        m_dataMan->BeginDrawEdit(m_lotteryId);
    return TRUE;
}

void CDrawListDlg::SetText(UINT id, const char* text) {
    if (CWnd* c = GetDlgItem(int(id)))
        c->SetWindowText(text);
}

// Needs m_desc for the Digit, Ball and Card layouts, which read the group captions; FillList
// checks it first. A lottery with several draws a day gets wider date and issue columns, as its
// dates carry the time too.
void CDrawListDlg::InsertColumns() {
    const bool several = SeveralADay();
    std::vector<Column> columns;
    const LotteryGroup* g = m_desc ? m_desc->groups : nullptr;
    switch (m_layout) {
    case Layout::ThreeDigit:
        columns = {{" 序号", 46}, {" 开奖日期", 100}, {"开奖期号", 66}, {"机", 24},
                   {"球", 24},    {"试机号", 50},     {"开奖号", 50}};
        break;
    case Layout::Digit:
        columns = {{" 序号", 50},
                   {" 开奖日期", several ? 140 : 100},
                   {"开奖期号", several ? 100 : 66},
                   {g[0].caption, 60}};
        // CellsOf repeats this condition; if the two differ, the second group's cells have no
        // column or the column stays empty.
        if (g[1].count > 0)
            columns.push_back({g[1].caption, 60});
        break;
    case Layout::RedBlue:
        columns = {{"序号", 42},      {"开奖日期", 96}, {"开奖期号", 60},
                   {"红球号码", 114}, {"蓝", 26},       {"日", 24}};
        break;
    case Layout::Ball:
        columns = {{"序号", 38},
                   {"开奖日期", several ? 140 : 100},
                   {"开奖期号", several ? 80 : 60},
                   {g[0].caption, g[0].count < 7 ? 120 : 136}};
        // Here the second column depends on the caption and not on the count, and CellsOf makes
        // the same test.
        if (g[1].caption[0])
            columns.push_back({g[1].caption, 60});
        break;
    case Layout::Card:
        columns = {{"序号", 60}, {"开奖时间", 140}, {"开奖期号", 100}, {g[0].caption, 80}};
        break;
    case Layout::None:
        break;
    }
    for (size_t i = 0; i < columns.size(); ++i)
        m_list.InsertColumn(int(i), columns[i].caption, i == 0 ? LVCFMT_LEFT : LVCFMT_CENTER,
                            columns[i].width);
}

// Joins the numbers without separators: 0, 5, 9 become "059", and with twoDigits 3 and 12 become
// "0312". Reading stops at index 16 even if from + count goes beyond it.
CString CDrawListDlg::DigitsOf(const uint8_t* numbers, int from, int count, bool twoDigits) const {
    CString text;
    for (int i = from; i < from + count && i < 16; ++i)
        text.AppendFormat(twoDigits ? "%02d" : "%d", int(numbers[i]));
    return text;
}

// Builds the texts of one row in column order. The index is the draw's place in the whole history,
// not its row, so the serial number stays the same whether or not the list is cut. testOnlyRow
// matters in the ThreeDigit layout alone.
std::vector<CString> CDrawListDlg::CellsOf(int index, IDrawRecord* record, bool testOnlyRow) {
    std::vector<CString> cells;
    CTime time;
    record->GetDate(&time, 0);
    const uint8_t* n = record->GetNumbers();
    const int issue = record->GetIssue();
    const bool several = SeveralADay();
    CString cell;
    // Formats one value and appends it as the next cell, so the order of the calls is the order of
    // the columns.
    auto add = [&](const char* format, auto... args) {
        CString text;
        text.Format(format, args...);
        cells.push_back(text);
    };
    const LotteryGroup* g = m_desc->groups;
    switch (m_layout) {
    case Layout::ThreeDigit:
        add("%5d", index + 1);
        cells.push_back(FormatDrawDate(time, false));
        add("%07d", issue);
        // In this layout bytes 0 to 2 are the drawn number, 3 and 4 fill the two narrow columns,
        // and 5 to 7 are the test number.
        add("%d", int(n[3]));
        add("%d", int(n[4]));
        // A first byte above 9 is no digit and marks a number that is not there: the test number
        // is then left blank and the drawn number reads as not entered.
        cells.push_back(n[5] > 9 ? CString() : DigitsOf(n, 5, 3, false));
        cells.push_back(testOnlyRow || n[0] > 9 ? CString("未输入") : DigitsOf(n, 0, 3, false));
        break;
    case Layout::Digit:
        add("%6d", index + 1);
        cells.push_back(FormatDrawDate(time, several));
        add("%07d", issue);
        cells.push_back(DigitsOf(n, 0, g[0].count, false));
        // The second group follows directly after the first in the array. It is written with two
        // digits when its highest number is 10 or more, so that joined numbers can still be told
        // apart.
        if (g[1].count > 0)
            cells.push_back(DigitsOf(n, g[0].count, g[1].count, g[1].highest >= 10));
        break;
    case Layout::RedBlue: {
        // The numbers come from the draw text here, which is fetched by index, so the index must
        // be that of a real draw.
        const char* text = m_data->GetDrawText(index, DRAW_VIEW_LOTTERY, 1, 0);
        add("%4d", index + 1);
        cells.push_back(FormatDrawDate(time, false));
        add("%07d", issue);
        cells.push_back(JoinPairs(text, 0, 6));
        cells.push_back(JoinPairs(text, 6, 1));
        // The last column is optional in a draw: "00" stands for no number and is shown as an
        // empty cell.
        CString sunday = JoinPairs(text, 7, 1);
        cells.push_back(sunday == "00" ? CString() : sunday);
        break;
    }
    case Layout::Ball: {
        const char* text = m_data->GetDrawText(index, DRAW_VIEW_LOTTERY, 1, 0);
        add("%4d", index + 1);
        cells.push_back(FormatDrawDate(time, several));
        add(several ? "%08d" : "%d", issue);
        cells.push_back(JoinPairs(text, 0, g[0].count));
        if (g[1].caption[0])
            cells.push_back(JoinPairs(text, g[0].count, g[1].count));
        break;
    }
    case Layout::Card:
        add("%6d", index + 1);
        cells.push_back(FormatDrawDate(time, true));
        add("%08d", issue);
        for (int i = 0; i < g[0].count && i < 16; ++i) {
            // CardChar gives a single character, so a terminator is added to make it a string that
            // can be appended.
            char card[2] = {CardChar(n[i]), 0};
            cell += card;
        }
        cells.push_back(cell);
        break;
    case Layout::None:
        break;
    }
    return cells;
}

// Adds the row at the end of the list. The first cell creates the item and SetCells fills the rest
// from column 1; an empty vector, as from layout None, adds nothing.
void CDrawListDlg::AppendRow(const std::vector<CString>& cells) {
    if (cells.empty())
        return;
    int row = m_list.InsertItem(m_list.GetItemCount(), cells[0]);
    FitColumn(0, cells[0]);
    SetCells(row, 1, std::vector<CString>(cells.begin() + 1, cells.end()));
}

void CDrawListDlg::SetCells(int row, int firstColumn, const std::vector<CString>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        m_list.SetItemText(row, firstColumn + int(i), cells[i]);
        FitColumn(firstColumn + int(i), cells[i]);
    }
}

// The stated widths suit the original's font; a column whose text would be cut is widened to
// it. Only texts longer than the longest measured so far are measured, so filling stays cheap.
void CDrawListDlg::FitColumn(int column, const CString& text) {
    if (column < 0)
        return;
    // A new column starts at length 0, so its first non-empty text is measured.
    if (size_t(column) >= m_measuredLength.size())
        m_measuredLength.resize(size_t(column) + 1, 0);
    if (text.GetLength() <= m_measuredLength[size_t(column)])
        return;
    m_measuredLength[size_t(column)] = text.GetLength();
    constexpr int kCellMargin = 12; // the view's padding on both sides of a cell
    // A text 60 pixels wide needs 72, so a column of 66 grows to 72 while one of 100 stays.
    // Columns are not narrowed here.
    const int needed = m_list.GetStringWidth(text) + kCellMargin;
    if (needed > m_list.GetColumnWidth(column))
        m_list.SetColumnWidth(column, needed);
}

// Rebuilds columns and rows from the data. Unless showAll is set, a history of more than 1000
// draws is cut to its newest 1000: with 1500 draws m_firstListed becomes 500 and row 0 shows draw
// index 500 under serial number 501. Exactly 1000 draws are not cut.
void CDrawListDlg::FillList(BOOL showAll) {
    CWaitCursor wait;
    m_firstListed = 0;
    if (!showAll && m_drawCount > 1000) {
        m_firstListed = m_drawCount - 1000;
        m_showAll.ShowWindow(SW_SHOW);
    }
    m_list.DeleteAllItems();
    // The remaining columns move down after each deletion, so column 0 is deleted until the call
    // fails.
    while (m_list.DeleteColumn(0)) {
    }
    // Drawing is off while rows are added and must be turned on again at the end, so no return may
    // be put in between.
    m_list.SetRedraw(FALSE);
    // The new columns start from their stated widths, so the lengths measured for the old ones no
    // longer apply.
    m_measuredLength.clear();
    if (m_data && m_desc && m_layout != Layout::None) {
        InsertColumns();
        for (int i = m_firstListed; i < m_drawCount; ++i)
            if (IDrawRecord* record = m_data->GetDraw(i, DRAW_VIEW_LOTTERY))
                AppendRow(CellsOf(i, record, false));
        // A special draw, if there is one, follows the history as an extra row without a drawn
        // number. It gets m_drawCount as index, so its serial number continues the list.
        if (m_layout == Layout::ThreeDigit)
            if (IDrawRecord* record = m_data->GetSpecialDraw(2))
                AppendRow(CellsOf(m_drawCount, record, true));
    }
    int n = m_list.GetItemCount();
    if (n > 0) {
        m_modify.EnableWindow(TRUE);
        m_delete.EnableWindow(TRUE);
        SelectRow(n - 1);
    }
    m_list.SetRedraw(TRUE);
}

// The selection mark is set along with the selected state because OnModify and OnDelete read the
// mark; with the state alone they would act on an earlier row.
void CDrawListDlg::SelectRow(int row) {
    m_list.EnsureVisible(row, FALSE);
    m_list.SetSelectionMark(row);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Enables the two buttons again because an add may have put the first row into an empty list.
void CDrawListDlg::SelectLastRow() {
    int n = m_list.GetItemCount();
    if (n > 0) {
        m_modify.EnableWindow(TRUE);
        m_delete.EnableWindow(TRUE);
        SelectRow(n - 1);
    }
    m_list.SetFocus();
}

// The extra row comes directly after the listed draws: with 1500 draws and m_firstListed 500 that
// is row 1000. m_drawCount must therefore be read again after each edit.
bool CDrawListDlg::IsTestOnlyRow(int row) const {
    return m_layout == Layout::ThreeDigit && row == m_drawCount - m_firstListed;
}

// The extra row has no index in the history, so it must be recognised before the row is turned
// into one.
IDrawRecord* CDrawListDlg::RecordOfRow(int row) {
    if (!m_data)
        return nullptr;
    if (IsTestOnlyRow(row))
        return m_data->GetSpecialDraw(2);
    return m_data->GetDraw(m_firstListed + row, DRAW_VIEW_LOTTERY);
}

// After this m_firstListed is 0, so rows and draw indexes are equal. The button stays visible but
// disabled, as there is nothing more to show.
void CDrawListDlg::OnShowAll() {
    FillList(TRUE);
    m_showAll.EnableWindow(FALSE);
}

void CDrawListDlg::OnAdd() {
    if (!m_data || !m_desc)
        return;
    switch (m_layout) {
    case Layout::ThreeDigit:
        AddThreeDigitDraw();
        break;
    case Layout::Digit:
        AddDigitDraw();
        break;
    case Layout::RedBlue:
    case Layout::Ball:
        AddBallDraw();
        break;
    case Layout::Card:
        AddCardDraw();
        break;
    case Layout::None:
        break;
    }
    SelectLastRow();
    if (m_data)
        m_drawCount = m_data->GetDrawCount(DRAW_VIEW_LOTTERY);
}

// A double click in the list also leads here without regard to the button's disabled state, so the
// row is checked again.
void CDrawListDlg::OnModify() {
    int row = m_list.GetSelectionMark();
    if (row < 0 || row >= m_list.GetItemCount() || !m_data || !m_desc)
        return;
    switch (m_layout) {
    case Layout::ThreeDigit:
        ModifyThreeDigitDraw(row);
        break;
    case Layout::Digit:
        ModifyDigitDraw(row);
        break;
    case Layout::RedBlue:
    case Layout::Ball:
        ModifyBallDraw(row);
        break;
    case Layout::Card:
        ModifyCardDraw(row);
        break;
    case Layout::None:
        break;
    }
    if (m_data)
        m_drawCount = m_data->GetDrawCount(DRAW_VIEW_LOTTERY);
}

void CDrawListDlg::OnDelete() {
    const int n = m_list.GetItemCount();
    if (n <= 0)
        return;
    const int row = m_list.GetSelectionMark();
    // Deleting from the end alone keeps the indexes of the other draws unchanged. With ten rows,
    // row 9 is the one accepted.
    if (row < 0 || row != n - 1) {
        MessageBox("对不起，您只能删除最后一个开奖信息", "删除错误", MB_OK | MB_ICONERROR);
        return;
    }
    IDrawRecord* record = RecordOfRow(row);
    if (!record)
        return;
    if (IsShippedHistory(m_config, record->GetDate(nullptr, 0))) {
        MessageBox("对不起，您不能删除原始数据信息", "删除错误", MB_OK | MB_ICONERROR);
        return;
    }
    if (MessageBox("确实要删除该开奖信息么？", "删除确认", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        m_list.SetFocus();
        return;
    }
    // The data manager deletes first and the list follows on success; after a failure the row and
    // m_changed stay as they were. Row 999 of a list starting at draw 500 names index 1499.
    if (!m_dataMan || !m_dataMan->DeleteDraw(m_firstListed + row, record->GetDate(nullptr, 1),
                                             record->GetIssue(), m_lotteryId)) {
        MessageBox("删除号码失败，请重新安装本软件后再试！", "致命错误", MB_OK | MB_ICONERROR);
        return;
    }
    m_list.DeleteItem(row);
    if (row > 0) {
        SelectRow(row - 1);
        m_list.SetFocus();
    }
    if (m_data)
        m_drawCount = m_data->GetDrawCount(DRAW_VIEW_LOTTERY);
    m_changed = TRUE;
}

// IDOK tells the caller that at least one change was accepted, and the same flag goes to
// EndDrawEdit. If there was no data manager, no editing was opened and none is closed.
void CDrawListDlg::OnOK() {
    CWaitCursor wait;
    if (m_dataMan)
        m_dataMan->EndDrawEdit(m_lotteryId, m_changed ? 1 : 0);
    EndDialog(m_changed ? IDOK : IDCANCEL);
}

// Escape and the caption's close button leave as the exit button does, so the editing is
// always closed and an accepted change is always reloaded and announced.
void CDrawListDlg::OnCancel() {
    OnOK();
}

BOOL CDrawListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_ADD:
            OnAdd();
            return TRUE;
        case IDC_MODIFY:
            OnModify();
            return TRUE;
        case IDC_DELETE:
            OnDelete();
            return TRUE;
        case IDC_SHOW_ALL:
            OnShowAll();
            return TRUE;
        // The exit button is left to the base class, as are all other commands.
        default:
            break;
        }
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

BOOL CDrawListDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_LIST && hdr->code == NM_DBLCLK) {
        OnModify();
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

void InstallDrawEntryDialogs(CZovCmdApp& app) {
    // The runner fetches App() when the dialog is opened, so it uses the host, data and config
    // pointers of that moment and not those at installation.
    app.dialogs[int(CmdDialog::DrawList)] = [](DialogRequest&) {
        CZovCmdApp& a = App();
        CDrawListDlg dlg(a.host, a.drawData, a.config, a.input, nullptr);
        return int(dlg.DoModal());
    };
}

} // namespace zovcmd
