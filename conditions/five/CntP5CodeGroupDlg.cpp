/*
 * Turns typed digit groups and the appearance counts allowed for them into list rows, and stored
 * rows back into editable text. BuildItems cuts the input into lines, has the parser turn each
 * into flags and makes one CCodeGroupItemData per valid line. The list window drives this through
 * WM_LISTFLT_NOTIFY, which also covers filling rows, check changes and showing a row. ShowSub
 * brings stored rows in; GetSubInstanceCount, GetSubState and GetSubData hand them out, the last
 * two reading the row at m_nCurInstance. OnInitDialog attaches the controls, and ResetControls
 * needs them attached when it builds the tab pages and the list.
 */
#include "conditions/five/CntP5CodeGroupDlg.h"
#include "conditions/five/CntP5CodeGroup.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/ListRows.h"
#include "interfaces/IConfig.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/Skin.h"
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Positions are dialog units. Controls of the two input pages overlap, which works because
// ResetControls attaches them to different tab pages. The labels 4681, 5478 and 5484 have no
// wrapper object and are looked up there by these same numbers.
std::vector<DialogItem> Items() {
    using Dlg = CCntP5CodeGroupDlg;
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    // Not BS_AUTORADIOBUTTON: Windows does not move the mark on a click, so OnCommand sets both
    // buttons of a pair.
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    // WS_GROUP on the first button of each pair starts a new group; the one on the tolerance box
    // ends the keep/exclude pair.
    std::vector<DialogItem> items = {
        {Dlg::IDC_TAB, "SysTabControl32", "", 4, 4, 292, 76, WS_TABSTOP},
        {Dlg::IDC_COMBO, "Edit", "", 10, 22, 150, 52,
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {4681, "Static", "出现个数", 166, 24, 40, 10, 0},
        {5478, "Static", "号码组", 10, 26, 30, 10, 0},
        {Dlg::IDC_DIGITS, "Edit", "", 42, 24, 90, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {5484, "Static", "出现个数", 140, 26, 36, 10, 0},
        {Dlg::IDC_COUNTS, "Edit", "", 178, 24, 60, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {Dlg::IDC_ONCE, "Button", "重复数字算1个", 10, 86, 70, 12, radio | WS_GROUP},
        {Dlg::IDC_MANY, "Button", "重复数字算多个", 82, 86, 76, 12, radio},
        {Dlg::IDC_KEEP, "Button", "保留", 170, 86, 32, 12, radio | WS_GROUP},
        {Dlg::IDC_EXCLUDE, "Button", "排除", 204, 86, 32, 12, radio},
        {Dlg::IDC_TOLERANCE, "Button", "容错", 242, 86, 32, 12, check | WS_GROUP},
        {Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 8, 243, 48, 12, check | WS_GROUP},
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 58, 242, 100, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {IDOK, "Button", "加入列表", 188, 240, 52, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, "Button", "退出", 244, 240, 52, 16, WS_TABSTOP},
    };
    // Nine buttons 14 units apart: button 8 starts at 166 + 112 = 278 and ends at 291, inside the
    // tab's right edge at 296.
    for (int k = 0; k < 9; ++k)
        items.push_back({CCntP5CodeGroupDlg::kCountButtons[k], "Button", kDigits[k],
                         short(166 + 14 * (k % 9)), 38, 13, 13, BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP});
    return items;
}

} // namespace

// Built on the first call and kept in a static, so the reference given to the base constructor
// stays valid after the call.
const DialogTemplate& CCntP5CodeGroupDlg::Template() {
    static const DialogTemplate tpl{
        IDD, "号码组条件设置", 0, 0,      300, 261, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,   "宋体",           9, Items()};
    return tpl;
}

CCntP5CodeGroupDlg::CCntP5CodeGroupDlg() : CBaseConditionDlg(Template()) {}

// The wrappers are attached and the two level pointers set before the base handler runs, so
// whatever it does with them meets real windows.
BOOL CCntP5CodeGroupDlg::OnInitDialog() {
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_combo.SubclassDlgItem(IDC_COMBO, this);
    m_digits.SubclassDlgItem(IDC_DIGITS, this);
    m_counts.SubclassDlgItem(IDC_COUNTS, this);
    for (int k = 0; k < 9; ++k)
        m_countBoxes[k].SubclassDlgItem(kCountButtons[k], this);
    m_once.SubclassDlgItem(IDC_ONCE, this);
    m_many.SubclassDlgItem(IDC_MANY, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    // Comes after the base call, so that it follows the state the box has by then.
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    return TRUE;
}

// The block under m_created builds pages and list; the input reset after it runs on every call.
void CCntP5CodeGroupDlg::ResetControls() {
    if (!m_created) {
        // A digit can appear 0 to n times among n numbers, so only boxes 0 to n are usable. With
        // five numbers, boxes 0 to 5 go on the first page, while 6 to 8 stay hidden and belong to
        // no page.
        const int n = five::NumberCount();
        m_tab.AddTab(0, "组合输入", nullptr);
        m_tab.AddTab(1, "单一输入", nullptr);
        for (int k = 0; k < 9; ++k) {
            char name[16];
            // The bitmaps are members because the buttons are given their addresses. If a picture
            // fails to load, SetBitmap is skipped and the button keeps its digit caption.
            std::snprintf(name, sizeof name, "Num%d.bmp", k);
            if (k <= n && skin::LoadSkinBitmap(m_pictures[k], name))
                m_countBoxes[k].SetBitmap(&m_pictures[k]);
            m_countBoxes[k].ShowWindow(SW_HIDE);
            if (k <= n)
                m_tab.AttachPage(0, &m_countBoxes[k]);
        }
        // The casts give both entries one type, without which the loop's braced list would not
        // compile.
        for (UINT id : {UINT(IDC_COMBO), 4681u})
            m_tab.AttachPage(0, GetDlgItem(int(id)));
        for (UINT id : {5478u, 5484u, UINT(IDC_DIGITS), UINT(IDC_COUNTS)})
            m_tab.AttachPage(1, GetDlgItem(int(id)));
        // Selected only after both pages have their controls.
        m_tab.SetCurSel(0);
        // The application's parser is preferred, the dialog's own is the fallback; BuildItems
        // chooses the same way.
        m_list.SetContext(&m_combo, five::PubFunc() ? five::PubFunc() : m_pPubFunc);
        m_created = m_list.Create(this, IDC_LIST, 0) != FALSE;
        // These positions are pixels, unlike the template's units. The window rectangle is in
        // screen coordinates, but only its width and height are used, so it needs no conversion.
        CWnd* choices[3] = {&m_keep, &m_exclude, &m_tolerance};
        const int x[3] = {280, 330, 390};
        for (int i = 0; i < 3; ++i) {
            CRect r;
            choices[i]->GetWindowRect(&r);
            choices[i]->MoveWindow(x[i], 117, r.Width(), r.Height());
        }
        // The list's bottom edge is 175 + height - 222, that is 47 pixels above the client bottom,
        // which leaves room for the bottom row of controls at any height.
        CRect client;
        GetClientRect(&client);
        if (m_created)
            m_list.MoveWindow(5, 175, client.Width() - 10, client.Height() - 222);
    }
    ResetInput();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

// Changing the single-line edits can raise EN_CHANGE and so reach InputChanged, which is why that
// method checks for the list window.
void CCntP5CodeGroupDlg::ResetInput() {
    m_combo.SetWindowText("");
    m_digits.SetWindowText("");
    m_counts.SetWindowText("");
    for (CBaseCheckBox& b : m_countBoxes)
        b.SetCheck(BST_UNCHECKED);
    m_keep.SetCheck(BST_CHECKED);
    m_exclude.SetCheck(BST_UNCHECKED);
    m_tolerance.SetCheck(BST_CHECKED);
    IConfig* config = ConditionConfig();
    // Only a stored 1 selects "count once"; another value, or no configuration at all, selects
    // "count each".
    const bool once = config && config->GetValue(CFG_REPEAT, nullptr, 0) == 1;
    m_once.SetCheck(once ? BST_CHECKED : BST_UNCHECKED);
    m_many.SetCheck(once ? BST_UNCHECKED : BST_CHECKED);
}

// Also rewinds m_nCurInstance, so that reading starts at the first row. Before the list window
// exists the count is 0.
int CCntP5CodeGroupDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 1)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
    m_nCurInstance = 0;
    return 1;
}

// The call carries no length, so it is found by comparing addresses with the record's items. The
// data must therefore be the record's own buffer: a copy would match nothing, leave the length 0
// and be refused by Load.
void CCntP5CodeGroupDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (subId == 1 && data) {
        DWORD length = 0;
        for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
            if (m_pRecord->items[i].data == data)
                length = m_pRecord->items[i].dataLength;
        // The new item either goes to the list or, when Load refuses it, is destroyed here.
        auto* item = new CCodeGroupItemData;
        if (item->Load(data, format, length))
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

// Without an item the result is 0 and the outputs stay untouched; a disabled row also returns 0
// but does fill them.
int CCntP5CodeGroupDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    auto* item = subId == 1 && m_nCurInstance >= 0
                     ? dynamic_cast<CCodeGroupItemData*>(m_list.GetItem(m_nCurInstance))
                     : nullptr;
    if (!item)
        return 0;
    *keep = item->m_record.keep ? 1 : 0;
    *inTolerance = item->m_record.tolerance ? 1 : 0;
    return item->m_record.enabled ? 1 : 0;
}

int CCntP5CodeGroupDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    // Both outputs are already set at this point, so a caller that gets -1 still sees a null
    // pointer.
    CBaseSubData* item = subId == 1 && m_nCurInstance >= 0 ? m_list.GetItem(m_nCurInstance) : nullptr;
    return item ? item->Store(data) : -1;
}

// Works in two steps: collect lines, then parse them. A line that fails is skipped and its error
// text dropped, while the others still become rows. The new items are passed to the caller through
// the array.
int CCntP5CodeGroupDlg::BuildItems(CPtrArray* items, bool modify) {
    std::vector<CString> lines;
    // This page gives exactly one line, even from empty boxes; that line is then "=" and falls out
    // at the test for an empty group.
    if (m_tab.GetCurSel() == 1) {
        CString digits, counts;
        m_digits.GetWindowText(digits);
        m_counts.GetWindowText(counts);
        lines.push_back(digits + "=" + counts);
    } else {
        CString text, line, checked;
        m_combo.GetWindowText(text);
        // Checked boxes 1 and 2 give "12", so a typed line "135" becomes "135=12".
        for (int k = 0; k < 9; ++k)
            if (m_countBoxes[k].GetCheck())
                checked.AppendFormat("%d", k);
        // Does nothing on an empty line, so the CR LF pair or repeated spaces produce no blank
        // entries.
        auto flush = [&]() {
            if (line.IsEmpty())
                return;
            // A line without counts takes the checked boxes' (none: it is dropped).
            if (line.Find('=') < 0 && !checked.IsEmpty())
                line += "=" + checked;
            lines.push_back(line);
            line.Empty();
        };
        // Digits, "=" and "-" are kept; any other character ends a line.
        for (int i = 0; i < text.GetLength(); ++i) {
            const char ch = text[i];
            if ((ch >= '0' && ch <= '9') || ch == '=' || ch == '-')
                line += ch;
            else
                flush();
        }
        // The last line usually has no character after it to end it.
        flush();
    }
    const int n = five::NumberCount();
    IZovPubFunc* parsers = five::PubFunc() ? five::PubFunc() : m_pPubFunc;
    int built = 0;
    for (const CString& line : lines) {
        const int eq = line.Find('=');
        // Drops a line without "=" (-1) as well as one with nothing before it (0).
        if (eq <= 0 || !parsers)
            continue;
        CString digits = line.Left(eq), counts = line.Mid(eq + 1), error;
        CUIntArray digitFlags, countFlags;
        // Group digits may run from 0 to 9, but counts only from 0 to n, since no digit can appear
        // more often than there are numbers.
        if (!parsers->ParseDigitFlags(&digits, &digitFlags, 0, 9, &error) ||
            !parsers->ParseDigitFlags(&counts, &countFlags, 0, n, &error))
            continue;
        auto* item = new CCodeGroupItemData;
        CodeGroupRecord& r = item->m_record;
        r.enabled = 1;
        r.once = m_once.GetCheck() ? 1 : 0;
        r.keep = m_keep.GetCheck() ? 1 : 0;
        r.tolerance = m_tolerance.GetCheck() ? 1 : 0;
        // The record starts zeroed, so flags the parser does not return stay 0. The limit of 10
        // also protects counts, which has just ten slots.
        for (INT_PTR d = 0; d < 10 && d < digitFlags.GetSize(); ++d)
            r.digits[d] = digitFlags.GetAt(d) ? 1 : 0;
        for (INT_PTR c = 0; c < 10 && c < countFlags.GetSize(); ++c)
            r.counts[c] = countFlags.GetAt(c) ? 1 : 0;
        // Must follow the flags, from which the text is made: "531=21" is stored as "135=12".
        item->MakeText();
        item->m_loaded = true;
        items->Add(item);
        ++built;
        // Reached only after a success, so a modify takes the first valid line, not simply the
        // first one.
        if (modify)
            break;
    }
    return built;
}

// The type behind lParam depends on the code. The build codes return the number of rows made;
// other handled codes return 1, or 0 when the row's item has another type.
LRESULT CCntP5CodeGroupDlg::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP: {
        // The column positions are repeated as numbers in the fill and check cases: 1 enabled, 3
        // group, 4 counts, 5 once, 6 keep, 7 tolerance. Moving a column means changing all three
        // places.
        static const char* const titles[8] = {"序号",     "",      "名称", "号码组",
                                              "出现个数", "算1个", "保留", "容错"};
        static const int widths[8] = {38, 25, 70, 95, 60, 43, 40, 40};
        auto* list = reinterpret_cast<CBaseListCtrl*>(lParam);
        five::ListColumns(list, titles, widths, 8);
        list->SetSortType(5, CBaseListCtrl::SORT_CHECK);
        return 1;
    }
    case LISTFLT_FILLROW: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        auto* item = dynamic_cast<CCodeGroupItemData*>(row->item);
        if (!item)
            return 0;
        const CodeGroupRecord& r = item->m_record;
        five::FillRowHead(row->list, row->row, r.enabled != 0, "号码组%d");
        CString text(r.text);
        const int eq = text.Find('=');
        row->list->SetItemText(row->row, 3, eq < 0 ? text : text.Left(eq));
        row->list->SetItemText(row->row, 4, eq < 0 ? CString() : text.Mid(eq + 1));
        row->list->SetCheck(row->row, 5, r.once != 0);
        row->list->SetCheck(row->row, 6, r.keep != 0);
        row->list->SetCheck(row->row, 7, r.tolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        // Empties the array without deleting what its pointers refer to.
        items->RemoveAll();
        return BuildItems(items, code == LISTFLT_BUILDMODIFY);
    }
    case LISTFLT_CHECKCHANGED: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        if (auto* item = dynamic_cast<CCodeGroupItemData*>(row->item)) {
            CodeGroupRecord& r = item->m_record;
            // All four flags are read again whichever box changed. The text holds none of them and
            // needs no rebuild.
            r.enabled = row->list->GetCheck(row->row, 1) ? 1 : 0;
            r.once = row->list->GetCheck(row->row, 5) ? 1 : 0;
            r.keep = row->list->GetCheck(row->row, 6) ? 1 : 0;
            r.tolerance = row->list->GetCheck(row->row, 7) ? 1 : 0;
        }
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* item = dynamic_cast<CCodeGroupItemData*>(reinterpret_cast<CBaseSubData*>(lParam));
        // With no item only the text is cleared; the choices stay for the next entry.
        if (!item) {
            m_combo.SetWindowText("");
            m_digits.SetWindowText("");
            m_counts.SetWindowText("");
            return 1;
        }
        const CodeGroupRecord& r = item->m_record;
        m_once.SetCheck(r.once ? BST_CHECKED : BST_UNCHECKED);
        m_many.SetCheck(r.once ? BST_UNCHECKED : BST_CHECKED);
        m_keep.SetCheck(r.keep ? BST_CHECKED : BST_UNCHECKED);
        m_exclude.SetCheck(r.keep ? BST_UNCHECKED : BST_CHECKED);
        m_tolerance.SetCheck(r.tolerance ? BST_CHECKED : BST_UNCHECKED);
        CString text(r.text);
        const int eq = text.Find('=');
        const CString digits = eq < 0 ? text : text.Left(eq);
        // The combined box gets the digits alone and the counts go to the check boxes. BuildItems
        // joins them again: "135" with boxes 1 and 2 gives back "135=12".
        m_combo.SetWindowText(digits);
        m_digits.SetWindowText(digits);
        m_counts.SetWindowText(eq < 0 ? CString() : text.Mid(eq + 1));
        for (int k = 0; k <= five::NumberCount() && k < 9; ++k)
            m_countBoxes[k].SetCheck(r.counts[k] ? BST_CHECKED : BST_UNCHECKED);
        return 1;
    }
    case LISTFLT_RESET:
        ResetInput();
        return 1;
    default:
        return 0;
    }
}

void CCntP5CodeGroupDlg::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

BOOL CCntP5CodeGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (note == EN_CHANGE && (id == IDC_COUNTS || id == IDC_DIGITS || id == IDC_COMBO)) {
        InputChanged();
        return TRUE;
    }
    if (note == BN_CLICKED) {
        if (id == IDC_ONCE || id == IDC_MANY || id == IDC_KEEP || id == IDC_EXCLUDE) {
            // Both buttons of the pair are set from the clicked id, so exactly one is marked.
            if (id == IDC_ONCE || id == IDC_MANY) {
                m_once.SetCheck(id == IDC_ONCE ? BST_CHECKED : BST_UNCHECKED);
                m_many.SetCheck(id == IDC_MANY ? BST_CHECKED : BST_UNCHECKED);
            } else {
                m_keep.SetCheck(id == IDC_KEEP ? BST_CHECKED : BST_UNCHECKED);
                m_exclude.SetCheck(id == IDC_EXCLUDE ? BST_CHECKED : BST_UNCHECKED);
            }
            // Runs for all four radio buttons, but stores only the repeat choice, which ResetInput
            // reads back as the starting state.
            if (IConfig* config = ConditionConfig())
                config->SetValue(CFG_REPEAT, m_once.GetCheck() ? 1 : 0, nullptr);
            InputChanged();
            return TRUE;
        }
        for (int k = 0; k < 9; ++k)
            if (id == kCountButtons[k]) {
                InputChanged();
                return TRUE;
            }
        if (id == IDC_TOLERANCE) {
            InputChanged();
            return TRUE;
        }
        if (id == IDC_LEVEL_BOX) {
            // The base handles the click first, then the edit follows the resulting check state.
            const BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
            m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
            return handled;
        }
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

// Does nothing when there is no pad or it is already open.
void CCntP5CodeGroupDlg::OpenPad(UINT id) {
    IInput* pad = five::App().m_input ? five::App().m_input : m_pInput;
    if (!pad || pad->IsWindow())
        return;
    pad->Create(GetSafeHwnd(), GetDlgItem(int(id)),
                id == IDC_COUNTS ? "FIVESIFT_CODEGROUP_NUM" : "FIVESIFT_CODEGROUP_DATA", 0);
    // With five numbers the counts field gets the keys 0 to 5; the other fields get all ten
    // digits.
    const int keys = id == IDC_COUNTS ? five::NumberCount() + 1 : 10;
    for (int d = 0; d < keys && d < 10; ++d)
        pad->AddKey(kDigits[d], kDigits[d]);
    if (id != IDC_DIGITS)
        pad->AddKey(id == IDC_COMBO ? "=" : "-", id == IDC_COMBO ? "=" : "-");
    if (id == IDC_COMBO) {
        pad->AddKey("-", "-");
        // Types a line break, which BuildItems takes as the end of a line.
        pad->AddKey("行", "\r\n");
    }
    pad->Show(SW_SHOW);
}

LRESULT CCntP5CodeGroupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    // Only these three fields use this pad; requests from other controls go to the base.
    if (message == WM_INPUTHELPER && (wParam == IDC_DIGITS || wParam == IDC_COUNTS || wParam == IDC_COMBO)) {
        OpenPad(UINT(wParam));
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
