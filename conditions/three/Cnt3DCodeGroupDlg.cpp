/*
 * Edits a list of number groups, each row owning one CCodeGroupSubData record. Input comes from
 * two tabs, a multi-line edit with count buttons or a pair of single-line edits, and BuildItems
 * turns either into records when the list asks for them. The list talks to the dialog through
 * WM_LISTFLT_NOTIFY, which OnListNotify answers by filling rows, building items and copying a row
 * back to the inputs. Stored items enter through ShowSub and leave through GetSubState and
 * GetSubData, which follow m_nCurInstance.
 */
#include "conditions/three/Cnt3DCodeGroupDlg.h"
#include "conditions/three/ListColumns.h"
#include "conditions/three/SetRecords.h"
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/GbkText.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/Skin.h"
#include <cstdio>
#include <cstring>

namespace {

// OnListNotify addresses these columns by number, so a change of order must be made there too.
// Columns 1, 5, 6 and 7 hold check marks and are read back into the record.
const tri::ListColumn kColumns[8] = {{"序号", 38, 0},   {"", 25, 4},         {"名称", 70, 1},
                                     {"号码组", 95, 1}, {"出现个数", 60, 1}, {"算1个", 43, 4},
                                     {"保留", 40, 4},   {"容错", 40, 4}};

// The controls of the two tabs overlap on purpose, since they are attached to different tab pages.
// IDC_COMBO is a multi-line edit here, not a combo box.
std::vector<DialogItem> Items() {
    using Dlg = CCnt3DCodeGroupDlg;
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    // Plain radio buttons do not check themselves or clear their partner, so OnCommand sets both
    // of a pair.
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    std::vector<DialogItem> items = {
        {Dlg::IDC_TAB, "SysTabControl32", "", 4, 4, 312, 100, WS_TABSTOP},
        {Dlg::IDC_COMBO, "Edit", "", 10, 22, 180, 60,
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {1140, "Static", "出现个数", 196, 24, 40, 10, 0},
        {1138, "Static", "号码组", 10, 26, 30, 10, 0},
        {Dlg::IDC_DIGITS, "Edit", "", 42, 24, 100, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {Dlg::IDC_CHOOSE, "Button", "选", 144, 24, 16, 13, WS_TABSTOP},
        {1139, "Static", "出现个数", 166, 26, 36, 10, 0},
        {Dlg::IDC_COUNTS, "Edit", "", 204, 24, 60, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {Dlg::IDC_ONCE, "Button", "重复数字算1个", 10, 107, 70, 12, radio | WS_GROUP},
        {Dlg::IDC_MANY, "Button", "重复数字算多个", 82, 107, 76, 12, radio},
        {Dlg::IDC_KEEP, "Button", "保留", 186, 93, 32, 12, radio | WS_GROUP},
        {Dlg::IDC_EXCLUDE, "Button", "排除", 220, 93, 32, 12, radio},
        {Dlg::IDC_TOLERANCE, "Button", "容错", 258, 93, 32, 12, check | WS_GROUP},
        {Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 8, 284, 48, 12, check | WS_GROUP},
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 58, 283, 100, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {IDOK, "Button", "加入列表", 208, 281, 52, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, "Button", "退出", 264, 281, 52, 16, WS_TABSTOP},
    };
    static const char* const counts[4] = {"0", "1", "2", "3"};
    for (int k = 0; k < 4; ++k)
        items.push_back({CCnt3DCodeGroupDlg::kCountButtons[k], "Button", counts[k], short(196 + 22 * k), 38,
                         20, 20, BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP});
    return items;
}

// Lists the indexes whose flag is set: flags 3 and 5 give "35".
CString Flags(const BYTE* flags, int count) {
    CString text;
    for (int i = 0; i < count; ++i)
        if (flags[i])
            text.AppendFormat("%d", i);
    return text;
}

} // namespace

const DialogTemplate& CCnt3DCodeGroupDlg::Template() {
    static const DialogTemplate tpl{
        IDD, "号码组条件设置", 0, 0,      320, 302, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,   "宋体",           9, Items()};
    return tpl;
}

CCnt3DCodeGroupDlg::CCnt3DCodeGroupDlg() : CBaseConditionDlg(Template()) {}

// The controls are subclassed and the level pointers set before the base initialisation runs, so
// it meets finished members. m_shown also restarts at 0 beforehand, because ShowSub counts stored
// items with it.
BOOL CCnt3DCodeGroupDlg::OnInitDialog() {
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_combo.SubclassDlgItem(IDC_COMBO, this);
    m_digits.SubclassDlgItem(IDC_DIGITS, this);
    m_counts.SubclassDlgItem(IDC_COUNTS, this);
    m_choose.SubclassDlgItem(IDC_CHOOSE, this);
    for (int k = 0; k < 4; ++k)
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
    m_shown = 0;
    CBaseConditionDlg::OnInitDialog();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    return TRUE;
}

// The first call loads the pictures, fills the tabs and creates the list; once m_created is set,
// later calls just restore the input defaults.
void CCnt3DCodeGroupDlg::ResetControls() {
    if (!m_created) {
        for (int k = 0; k < 4; ++k) {
            char name[16];
            std::snprintf(name, sizeof name, "Num%d.bmp", k);
            // Without its picture a button keeps the digit caption from the template.
            if (skin::LoadSkinBitmap(m_pictures[k], name))
                m_countBoxes[k].SetBitmap(&m_pictures[k]);
        }
        m_tab.AddTab(0, "组合输入", nullptr);
        m_tab.AddTab(1, "单一输入", nullptr);
        for (UINT id :
             {UINT(IDC_COMBO), 1140u, kCountButtons[0], kCountButtons[1], kCountButtons[2], kCountButtons[3]})
            m_tab.AttachPage(0, GetDlgItem(int(id)));
        for (UINT id : {1138u, UINT(IDC_DIGITS), UINT(IDC_CHOOSE), 1139u, UINT(IDC_COUNTS)})
            m_tab.AttachPage(1, GetDlgItem(int(id)));
        m_tab.SetCurSel(0);
        // Depends on the selected tab, so the selection is made first.
        PlaceChoices();
        m_list.SetContext(&m_combo, m_pPubFunc);
        m_created = m_list.Create(this, IDC_LIST, 0) != FALSE;
        CRect client;
        GetClientRect(&client);
        // The list starts at 179 and ends 35 pixels above the lower edge, as 179 + (height - 214)
        // = height - 35. That strip holds the level tolerance and the two buttons.
        if (m_created)
            m_list.MoveWindow(5, 179, client.Width() - 10, client.Height() - 214);
    }
    ResetInput();
}

// Defaults are 保留 and 容错 on. The repeat mode is not fixed but taken from the configuration, and
// without one repeated digits count several times.
void CCnt3DCodeGroupDlg::ResetInput() {
    m_combo.SetWindowText("");
    m_digits.SetWindowText("");
    m_counts.SetWindowText("");
    for (CBaseCheckBox& b : m_countBoxes)
        b.SetCheck(BST_UNCHECKED);
    m_keep.SetCheck(BST_CHECKED);
    m_exclude.SetCheck(BST_UNCHECKED);
    m_tolerance.SetCheck(BST_CHECKED);
    IConfig* config = TriSiftApp().m_config;
    bool once = config && config->GetValue(CFG_REPEAT, nullptr, 0) == 1;
    m_once.SetCheck(once ? BST_CHECKED : BST_UNCHECKED);
    m_many.SetCheck(once ? BST_UNCHECKED : BST_CHECKED);
}

// One instance per list row. The cursor goes back to the first row here, and GetSubState and
// GetSubData then read the row it points to.
int CCnt3DCodeGroupDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 1)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = m_list.GetItemCount();
    m_nCurInstance = 0;
    return 1;
}

// The data arrives without its length, so the length is looked up in the record by counting items
// of id 1. This works as long as the calls come in storage order, since m_shown advances by one
// per call.
void CCnt3DCodeGroupDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (subId == 1) {
        // Each stored instance of id 1 in turn.
        DWORD length = 0;
        int seen = 0;
        // The id is tested first, so other items do not advance seen. With m_shown at 1, the first
        // item of id 1 is passed over and the second supplies the length; if none matches, it
        // stays 0.
        for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
            if (m_pRecord->items[i].id == 1 && seen++ == m_shown)
                length = m_pRecord->items[i].dataLength;
        ++m_shown;
        auto* item = new CCodeGroupSubData;
        // A loaded record is handed to the list, one that cannot be read is destroyed at once.
        if (item->Load(data, format, length))
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

// The answer is the enabled mark of the current row. Without a row it is 0 and the two outputs are
// left untouched.
int CCnt3DCodeGroupDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    auto* item = subId == 1 ? static_cast<CCodeGroupSubData*>(m_list.GetItem(m_nCurInstance)) : nullptr;
    if (!item)
        return 0;
    *keep = item->r.keep ? 1 : 0;
    *inTolerance = item->r.inTolerance ? 1 : 0;
    return item->r.enabled ? 1 : 0;
}

// Answers the stored length, or -1 with a null pointer when the cursor has no row.
int CCnt3DCodeGroupDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    CBaseSubData* item = subId == 1 ? m_list.GetItem(m_nCurInstance) : nullptr;
    return item ? item->Store(data) : -1;
}

// Works in two stages: the active tab is first reduced to entries of the form digits=counts, then
// each entry is parsed into a new record. The answer is 1 as soon as one record was built.
int CCnt3DCodeGroupDlg::BuildItems(CPtrArray* items, bool modify) {
    std::vector<CString> entries;
    if (m_tab.GetCurSel() == 1) {
        CString digits, counts;
        m_digits.GetWindowText(digits);
        m_counts.GetWindowText(counts);
        entries.push_back(digits + "=" + counts);
    } else {
        CString text, line;
        m_combo.GetWindowText(text);
        CString checked;
        for (int k = 0; k < 4; ++k)
            if (m_countBoxes[k].GetCheck())
                checked.AppendFormat("%d", k);
        // Ends the current line. A line with its own "=" keeps its counts, another takes the
        // ticked buttons: "123 45=2" with 1 and 2 ticked gives "123=12" and "45=2". Empty lines,
        // such as the one between \r and \n, are skipped.
        auto flush = [&]() {
            if (line.IsEmpty())
                return;
            if (line.Find('=') < 0)
                line += "=" + checked;
            entries.push_back(line);
            line.Empty();
        };
        // Digits, "=" and "-" are kept; any other character ends a line.
        for (int i = 0; i < text.GetLength(); ++i) {
            char ch = text[i];
            if ((ch >= '0' && ch <= '9') || ch == '=' || ch == '-')
                line += ch;
            else
                flush();
        }
        // The last line may end without a separator and would otherwise be lost.
        flush();
    }
    IDrawData* draws = ConditionDrawData();
    // The limits come from the draw data; without it digits run from 0 to 9 and counts go up to 3.
    const int minDigit = draws ? draws->GetMinNumber(0) : 0, maxDigit = draws ? draws->GetMaxNumber(0) : 9;
    const int maxCount = draws ? draws->GetNumberCount(0) : 3;
    IZovPubFunc* parsers = TriSiftApp().m_pubFunc ? TriSiftApp().m_pubFunc : m_pPubFunc;
    int built = 0;
    for (const CString& entry : entries) {
        int eq = entry.Find('=');
        // Rejects an entry without "=" and one with nothing before it, which is what an empty
        // digit field on the second tab produces.
        if (eq <= 0 || !parsers)
            continue;
        CString digits = entry.Left(eq), counts = entry.Mid(eq + 1), error;
        CUIntArray digitFlags, countFlags;
        // An entry that does not parse is passed over without a message, and the following ones
        // are still tried.
        if (!parsers->ParseDigitFlags(&digits, &digitFlags, minDigit, maxDigit, &error) ||
            !parsers->ParseDigitFlags(&counts, &countFlags, 0, maxCount, &error))
            continue;
        auto* item = new CCodeGroupSubData;
        CCodeGroupSubData::Record& r = item->r;
        r.enabled = 1;
        r.once = m_once.GetCheck() ? 1 : 0;
        r.keep = m_keep.GetCheck() ? 1 : 0;
        r.inTolerance = m_tolerance.GetCheck() ? 1 : 0;
        // Bounded by the ten slots of the record and by the size of the parsed array, whichever
        // ends first.
        for (int d = 0; d < 10 && d < digitFlags.GetSize(); ++d)
            r.digits[d] = digitFlags.GetAt(d) ? 1 : 0;
        for (int c = 0; c < 10 && c < countFlags.GetSize(); ++c)
            r.counts[c] = countFlags.GetAt(c) ? 1 : 0;
        // The text is rebuilt from the flags, not copied from the input, so digits appear once and
        // in ascending order: flags 3 and 5 with counts 1 and 2 give "35=12" however they were
        // typed.
        std::snprintf(r.text, sizeof r.text, "%s=%s", Flags(r.digits, 10).GetString(),
                      Flags(r.counts, 10).GetString());
        items->Add(item);
        ++built;
        // A modification replaces a single row, so the first valid entry is enough.
        if (modify)
            break;
    }
    return built ? 1 : 0;
}

// The meaning of lParam depends on the code: the list itself for setup, a ListFltRow for filling
// and check changes, a pointer array for building, and a record or null for showing. A code not
// handled here answers 0.
LRESULT CCnt3DCodeGroupDlg::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP:
        tri::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), kColumns, 8);
        return 1;
    case LISTFLT_FILLROW: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        const CCodeGroupSubData::Record& r = static_cast<CCodeGroupSubData*>(row->item)->r;
        char number[16];
        std::snprintf(number, sizeof number, "%d", row->row + 1);
        row->list->SetItemText(row->row, 0, number);
        row->list->SetCheck(row->row, 1, r.enabled != 0);
        tri::NameRow(row->list, row->row, 2, "号码组");
        // Split at the first "=": "35=12" shows 35 in column 3 and 12 in column 4. Text without
        // "=" goes whole into column 3.
        CString text(r.text);
        int eq = text.Find('=');
        row->list->SetItemText(row->row, 3, eq < 0 ? text : text.Left(eq));
        row->list->SetItemText(row->row, 4, eq < 0 ? CString() : text.Mid(eq + 1));
        row->list->SetCheck(row->row, 5, r.once != 0);
        row->list->SetCheck(row->row, 6, r.keep != 0);
        row->list->SetCheck(row->row, 7, r.inTolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        // This empties the array of pointers and does not delete the objects behind them.
        items->RemoveAll();
        return BuildItems(items, code == LISTFLT_BUILDMODIFY);
    }
    case LISTFLT_CHECKCHANGED: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        CCodeGroupSubData::Record& r = static_cast<CCodeGroupSubData*>(row->item)->r;
        // The four check columns are copied together, so it does not matter which one was clicked.
        // The order must match LISTFLT_FILLROW.
        r.enabled = row->list->GetCheck(row->row, 1) ? 1 : 0;
        r.once = row->list->GetCheck(row->row, 5) ? 1 : 0;
        r.keep = row->list->GetCheck(row->row, 6) ? 1 : 0;
        r.inTolerance = row->list->GetCheck(row->row, 7) ? 1 : 0;
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* item = reinterpret_cast<CCodeGroupSubData*>(lParam);
        // No selected row: the edits are emptied while the choices keep their state.
        if (!item) {
            m_combo.SetWindowText("");
            m_digits.SetWindowText("");
            m_counts.SetWindowText("");
            return 1;
        }
        const CCodeGroupSubData::Record& r = item->r;
        m_once.SetCheck(r.once ? BST_CHECKED : BST_UNCHECKED);
        m_many.SetCheck(r.once ? BST_UNCHECKED : BST_CHECKED);
        m_keep.SetCheck(r.keep ? BST_CHECKED : BST_UNCHECKED);
        m_exclude.SetCheck(r.keep ? BST_UNCHECKED : BST_CHECKED);
        m_tolerance.SetCheck(r.inTolerance ? BST_CHECKED : BST_UNCHECKED);
        CString text(r.text);
        int eq = text.Find('=');
        CString digits = eq < 0 ? text : text.Left(eq);
        // Just the digits go into the multi-line edit and the counts go to the buttons. BuildItems
        // joins them again, so "35=12" shown and rebuilt on that tab remains "35=12".
        m_combo.SetWindowText(digits);
        m_digits.SetWindowText(digits);
        m_counts.SetWindowText(eq < 0 ? CString() : text.Mid(eq + 1));
        for (int k = 0; k < 4; ++k)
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

// Tells the list that the input differs now. The handle test keeps the message from being sent
// before the list window exists.
void CCnt3DCodeGroupDlg::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

BOOL CCnt3DCodeGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (note == EN_CHANGE && (id == IDC_COUNTS || id == IDC_DIGITS || id == IDC_COMBO)) {
        InputChanged();
        return TRUE;
    }
    if (note == BN_CLICKED) {
        // The repeat mode is saved at once, so the next ResetInput starts from the last choice.
        if (id == IDC_ONCE || id == IDC_MANY) {
            m_once.SetCheck(id == IDC_ONCE ? BST_CHECKED : BST_UNCHECKED);
            m_many.SetCheck(id == IDC_MANY ? BST_CHECKED : BST_UNCHECKED);
            if (IConfig* config = TriSiftApp().m_config)
                config->SetValue(CFG_REPEAT, id == IDC_ONCE ? 1 : 0, nullptr);
            return TRUE;
        }
        if (id == IDC_KEEP || id == IDC_EXCLUDE) {
            m_keep.SetCheck(id == IDC_KEEP ? BST_CHECKED : BST_UNCHECKED);
            m_exclude.SetCheck(id == IDC_EXCLUDE ? BST_CHECKED : BST_UNCHECKED);
            InputChanged();
            return TRUE;
        }
        // The tolerance box needs the same treatment as the count buttons and is caught on the
        // first pass of this loop.
        for (UINT box : kCountButtons)
            if (id == box || id == IDC_TOLERANCE) {
                InputChanged();
                return TRUE;
            }
        if (id == IDC_CHOOSE) {
            IZovPubFunc* parsers = TriSiftApp().m_pubFunc ? TriSiftApp().m_pubFunc : m_pPubFunc;
            if (parsers) {
                CString text;
                m_digits.GetWindowText(text);
                // The same buffer carries the present digits into the selection dialog and the
                // chosen ones back. The last byte is set to zero afterwards, so the text ends
                // within the 128 bytes whatever was written.
                char buffer[128] = {};
                gbk::CopyField(buffer, sizeof buffer, text);
                parsers->InputSelectionDialog("ID_3D_0-9", "号码组条件号码输入选择", buffer, sizeof buffer);
                buffer[sizeof buffer - 1] = 0;
                m_digits.SetWindowText(buffer);
            }
            return TRUE;
        }
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

// The second tab needs less height, so the three choices stand at 90 there and at 130 on the
// first. Their sizes are kept: the window rectangle is in screen coordinates, but just its width
// and height are used.
void CCnt3DCodeGroupDlg::PlaceChoices() {
    const int y = m_tab.GetCurSel() == 1 ? 90 : 130;
    const int x[3] = {280, 330, 390};
    CWnd* controls[3] = {&m_keep, &m_exclude, &m_tolerance};
    for (int i = 0; i < 3; ++i) {
        CRect r;
        controls[i]->GetWindowRect(&r);
        controls[i]->MoveWindow(x[i], y, r.Width(), r.Height());
    }
}

BOOL CCnt3DCodeGroupDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* h = reinterpret_cast<const NMHDR*>(lParam);
    // At TCN_SELCHANGE the tab control already reports the new selection, so PlaceChoices can read
    // it. The message still goes on to the base class.
    if (h && h->idFrom == IDC_TAB && h->code == TCN_SELCHANGE)
        PlaceChoices();
    return CBaseConditionDlg::OnNotify(wParam, lParam, result);
}

// Opens the input pad for one of the three edits and does nothing while a pad window is already
// open. The digit field uses the pad as created; for the other two the keys are added between
// Create and Show.
void CCnt3DCodeGroupDlg::OpenPad(UINT id) {
    IInput* pad = TriSiftApp().m_input ? TriSiftApp().m_input : m_pInput;
    if (!pad || pad->IsWindow())
        return;
    CWnd* edit = GetDlgItem(int(id));
    if (id == IDC_DIGITS) {
        pad->Create(GetSafeHwnd(), edit, "TRISIFT_CODEGROUP_CODE", 0x900);
    } else {
        pad->Create(GetSafeHwnd(), edit,
                    id == IDC_COUNTS ? "TRISIFT_CODEGROUP_NUM" : "TRISIFT_CODEGROUP_COMBO", 0);
        static const char* const digits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        // The counts field offers 0-3, matching the four count buttons, while the multi-line edit
        // offers 0-9.
        for (int d = 0; d < (id == IDC_COUNTS ? 4 : 10); ++d)
            pad->AddKey(digits[d], digits[d]);
        pad->AddKey("-", "-");
        if (id == IDC_COMBO) {
            pad->AddKey("=", "=");
            // A line break separates entries in BuildItems, so this key starts the next group.
            pad->AddKey("行", "\r\n");
        }
    }
    pad->Show(SW_SHOW);
}

// List notifications and pad requests of the three edits are answered here; a pad request from
// another control goes to the base class.
LRESULT CCnt3DCodeGroupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER && (wParam == IDC_DIGITS || wParam == IDC_COUNTS || wParam == IDC_COMBO)) {
        OpenPad(UINT(wParam));
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
