/*
 * Shows the items of a CInputSelectModel as a grid of check cells and returns the ticked ones
 * through the caller's text buffer. Opening the dialog loads the model, ticks what the buffer
 * already names, fills both lists and sizes the window around them. The model holds the real
 * state: a click is passed to it first, and ShowItemStates then copies the item states back to the
 * grid. OK rewrites the buffer from the model, while cancelling leaves it as it was. The caller
 * sets tablePath, and numbersPerDraw if 3 does not fit, before the dialog opens.
 */
#include "components/services/pubfunc/InputSelectDlg.h"
#include <algorithm>
#include <cstring>
#include "components/services/pubfunc/Parsers.h"
#include "platform/Dc.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/ToolkitMessages.h"

namespace zovother {

// The positions here are only a start: LayOut moves every control and resizes the window once the
// list sizes are known. It keeps the widths and heights of the buttons and labels, so those values
// still count.
const DialogTemplate& CInputSelectDlg::Template() {
    static const DialogTemplate tpl = {
        IDD, "输入选择", 0, 0, 300, 200, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "宋体", 9,
        {
            {IDC_ITEMS, "SysListView32", "", 7, 7, 286, 100,
             LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP},
            {IDC_GROUPS, "SysListView32", "", 7, 112, 286, 40,
             LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP},
            {IDC_SUM_LABEL, "Static", "两码合", 7, 114, 26, 8, SS_LEFT},
            {IDC_DIFF_LABEL, "Static", "两码差", 7, 130, 26, 8, SS_LEFT},
            {IDC_SELECT_ALL, "Button", "全选", 7, 178, 30, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_CLEAR_ALL, "Button", "全清", 40, 178, 30, 14, BS_PUSHBUTTON | WS_TABSTOP},
            {IDOK, "Button", "确定", 186, 178, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 243, 178, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

// The buffer is kept as a bare pointer and used in OnInitDialog and OnOK, so it must outlive the
// dialog. size is the number of bytes that OnOK clears.
CInputSelectDlg::CInputSelectDlg(const char* key, const char* title, char* text, int size, CWnd* parent)
    : CBaseDialog(Template(), parent), m_key(key), m_title(title), m_text(text), m_size(size) {}

void CInputSelectDlg::Message(const char* text) { MessageBox(text, "提示信息", MB_ICONINFORMATION); }

BOOL CInputSelectDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_items.SubclassDlgItem(IDC_ITEMS, this);
    m_groups.SubclassDlgItem(IDC_GROUPS, this);
    m_all.SubclassDlgItem(IDC_SELECT_ALL, this);
    m_none.SubclassDlgItem(IDC_CLEAR_ALL, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    for (CBaseListCtrl* list : {&m_items, &m_groups}) {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        list->SetRowHeight(20);
        list->SetCheckClickMode(CBaseListCtrl::CLICK_BOX | CBaseListCtrl::CLICK_TEXT);
    }
    SetTitle(m_title);

    // A key without a DATATYPE of at least 1 ends the dialog here, before the lists get any
    // columns or rows.
    if (!model.Load(tablePath, m_key)) {
        Message("配置文件已损坏或者被修改，无法显示输入选择对话框。请重新安装本软件以解决此问题！");
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The ticks must be in the model before FillItems, which copies them into the cells. Each
    // complaint about the old text gets its own box, and the dialog then opens with whatever could
    // be matched.
    if (m_text && *m_text)
        for (const CString& message : model.Preselect(m_text, numbersPerDraw))
            Message(message);
    FillItems();
    FillGroups();
    LayOut();
    return TRUE;
}

// Column 0 has no width. Row 0 and column 1 hold the select cells, so item i sits at row i /
// perRow + 1, column i % perRow + 2. With perRow 5, item 7 lands in row 2, column 4. OnNotify and
// ShowItemStates depend on the same mapping.
void CInputSelectDlg::FillItems() {
    m_items.InsertColumn(0, "", LVCFMT_LEFT, 0);
    for (int c = 1; c <= model.perRow + 1; ++c)
        m_items.InsertColumn(c, "", LVCFMT_CENTER, 40);
    int count = int(model.items.size());
    for (int r = 0; r <= model.rows; ++r)
        m_items.InsertItem(r, "");
    m_items.SetItemText(0, 1, "全选");
    m_items.SetCheck(0, 1, FALSE, TRUE);
    for (int c = 2; c <= model.perRow + 1; ++c) {
        m_items.SetItemText(0, c, "列选");
        m_items.SetCheck(0, c, FALSE, TRUE);
    }
    for (int r = 1; r <= model.rows; ++r) {
        m_items.SetItemText(r, 1, "行选");
        m_items.SetCheck(r, 1, FALSE, TRUE);
        for (int c = 2; c <= model.perRow + 1; ++c) {
            int index = (r - 1) * model.perRow + (c - 2);
            // The grid can have more cells than items: 7 items in 5 columns by 2 rows leave three
            // cells over, which get a blank text.
            if (index < count) {
                m_items.SetItemText(r, c, model.items[size_t(index)].text);
                m_items.SetCheck(r, c, model.items[size_t(index)].checked, TRUE);
            } else {
                m_items.SetItemText(r, c, " ");
                m_items.SetCheck(r, c, FALSE, FALSE);
            }
        }
    }
}

// There is no header row here: group g sits at row g / groupColumns, column g % groupColumns + 1.
// The cells start unticked even when the preselected items happen to fill a group.
void CInputSelectDlg::FillGroups() {
    if (model.groups.empty()) {
        m_groups.ShowWindow(SW_HIDE);
        return;
    }
    m_groups.InsertColumn(0, "", LVCFMT_LEFT, 0);
    for (int c = 1; c <= model.groupColumns; ++c)
        m_groups.InsertColumn(c, "", LVCFMT_CENTER, 40);
    for (int r = 0; r < model.groupRows; ++r) {
        m_groups.InsertItem(r, "");
        for (int c = 1; c <= model.groupColumns; ++c) {
            int index = r * model.groupColumns + (c - 1);
            if (index < int(model.groups.size())) {
                m_groups.SetItemText(r, c, model.groups[size_t(index)].label);
                m_groups.SetCheck(r, c, FALSE, TRUE);
            }
        }
    }
}

void CInputSelectDlg::LayOut() {
    CClientDC dc(&m_items);
    CFont* old = dc.SelectObject(m_items.GetFont());
    CString widest = "全选";
    // Only the first item is measured against the select label, so the columns rely on later items
    // being about as wide as the wider of these two.
    if (!model.items.empty() && dc.GetTextExtent(model.items[0].text).cx > dc.GetTextExtent(widest).cx)
        widest = model.items[0].text;
    int itemColumn = dc.GetTextExtent(widest).cx + 30;
    int groupColumn = model.groups.empty() ? 0 : dc.GetTextExtent(model.groups[0].label).cx + 30;
    dc.SelectObject(old);
    for (int c = 1; c <= model.perRow + 1; ++c)
        m_items.SetColumnWidth(c, itemColumn);
    for (int c = 1; c <= model.groupColumns; ++c)
        m_groups.SetColumnWidth(c, groupColumn);

    CRect row;
    // FillItems inserts row 0 for every kind, so it can be measured here; 20 is used if the list
    // gives no rectangle. With 20, a grid of 2 item rows is 20 * 3 + 4 = 64 high, the third row
    // being the header.
    int h = m_items.GetItemRect(0, &row, LVIR_BOUNDS) ? row.Height() : 20;
    int itemsHeight = h * (model.rows + 1) + 4;
    int groupsHeight = model.groups.empty() ? 0 : h * model.groupRows + 4;
    int itemsWidth = itemColumn * (model.perRow + 1) + 4;
    int groupsWidth = groupColumn * model.groupColumns + 4;
    CRect small, okRect;
    m_all.GetWindowRect(&small);
    m_ok.GetWindowRect(&okRect);
    // The third candidate keeps room for the four buttons when both lists are narrow.
    int width = std::max({itemsWidth, groupsWidth, 2 * (small.Width() + okRect.Width()) + 50}) + 30;
    int height = itemsHeight + groupsHeight + 100;

    CRect frame, client;
    GetWindowRect(&frame);
    GetClientRect(&client);
    // The sizes are of the client area; the frame adds its caption and borders.
    SetWindowPos(nullptr, 0, 0, width + frame.Width() - client.Width(), height + frame.Height() - client.Height(),
                 SWP_NOMOVE | SWP_NOZORDER);
    // Centring has to follow the resize, because SWP_NOMOVE kept the old top left corner.
    CenterWindow();
    m_items.MoveWindow((width - itemsWidth) / 2 - 5, 10, itemsWidth, itemsHeight);
    int groupsTop = itemsHeight + 20;
    int groupsLeft = (width - groupsWidth) / 2 - 5;
    m_groups.MoveWindow(groupsLeft, groupsTop, groupsWidth, groupsHeight);
    // Kind 15 labels both of its group rows with the digits 0 to 9, so these captions tell the sum
    // row from the difference row.
    bool twoDigit = model.kind == 15;
    for (UINT id : {UINT(IDC_SUM_LABEL), UINT(IDC_DIFF_LABEL)}) {
        CWnd* label = GetDlgItem(int(id));
        CRect r;
        label->GetWindowRect(&r);
        label->MoveWindow(groupsLeft - 40, groupsTop + (id == IDC_SUM_LABEL ? 5 : 30), r.Width(), r.Height());
        label->ShowWindow(twoDigit ? SW_SHOW : SW_HIDE);
    }
    int buttonsTop = groupsTop + groupsHeight + 15;
    m_all.MoveWindow(10, buttonsTop, small.Width(), small.Height());
    m_none.MoveWindow(small.Width() + 12, buttonsTop, small.Width(), small.Height());
    int okLeft = width - 2 * okRect.Width() - 20;
    m_ok.MoveWindow(okLeft, buttonsTop, okRect.Width(), okRect.Height());
    m_cancel.MoveWindow(okLeft + okRect.Width() + 2, buttonsTop, okRect.Width(), okRect.Height());
}

// Testing perRow in the loop condition also prevents a division by zero for a kind without a grid.
// Header and group cells are not touched and keep their own ticks.
void CInputSelectDlg::ShowItemStates() {
    int count = int(model.items.size());
    for (int i = 0; i < count && model.perRow > 0; ++i)
        m_items.SetCheck(i / model.perRow + 1, i % model.perRow + 2, model.items[size_t(i)].checked, TRUE);
}

// The header and group cells are set here directly because ShowItemStates covers only the items.
// It must come after SetAll, as it reads the model.
void CInputSelectDlg::SetEverything(BOOL state) {
    for (int c = 1; c <= model.perRow + 1; ++c)
        m_items.SetCheck(0, c, state, TRUE);
    for (int r = 1; r <= model.rows; ++r)
        m_items.SetCheck(r, 1, state, TRUE);
    model.SetAll(state);
    for (int g = 0; g < int(model.groups.size()) && model.groupColumns > 0; ++g)
        m_groups.SetCheck(g / model.groupColumns, g % model.groupColumns + 1, state, TRUE);
    ShowItemStates();
}

BOOL CInputSelectDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
    // iSubItem is read only once the code matches, since other notifications may carry a smaller
    // structure than NMLISTVIEW.
    if (!nm || nm->hdr.code != LVN_SELECTIONCHANGE || nm->iSubItem < 1)
        return CBaseDialog::OnNotify(wParam, lParam, result);
    int row = nm->iItem, column = nm->iSubItem;
    if (nm->hdr.idFrom == IDC_ITEMS) {
        // The clicked cell's own state becomes the new state of everything it stands for. The top
        // left cell is tested first, because it belongs to both the header row and the select
        // column.
        BOOL state = m_items.GetCheck(row, column);
        if (row == 0 && column == 1) {
            SetEverything(state);
            return TRUE;
        }
        if (row == 0)
            model.SetColumn(column - 2, state);
        else if (column == 1)
            model.SetRow(row - 1, state);
        else
            model.SetItem((row - 1) * model.perRow + (column - 2), state);
    } else if (nm->hdr.idFrom == IDC_GROUPS) {
        // A cell past the last group gives an index that SetGroup ignores; SetItem does the same
        // for blank item cells.
        model.SetGroup(row * model.groupColumns + (column - 1), m_groups.GetCheck(row, column));
    } else {
        return CBaseDialog::OnNotify(wParam, lParam, result);
    }
    ShowItemStates();
    return TRUE;
}

BOOL CInputSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDC_SELECT_ALL || LOWORD(wParam) == IDC_CLEAR_ALL)) {
        SetEverything(LOWORD(wParam) == IDC_SELECT_ALL);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// Clearing the whole buffer first removes the remains of a longer old text.
void CInputSelectDlg::OnOK() {
    if (m_text && m_size > 0) {
        std::memset(m_text, 0, size_t(m_size));
        CopyText(m_text, m_size, model.ResultText());
    }
    EndDialog(IDOK);
}

}  // namespace zovother
