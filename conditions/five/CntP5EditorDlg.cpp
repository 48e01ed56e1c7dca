/*
 * Lets the user set up the number condition in two parts: one item for the filter window's editor
 * numbers, and number lists that are typed in or imported from text files. The list window drives
 * the lower part: it sends WM_LISTFLT_NOTIFY with a code, and OnListNotify builds rows from the
 * input controls, draws them, or shows a row in the controls again. ResetControls and ShowSub
 * bring a stored record into the dialog; GetSubInstanceCount, GetSubState and GetSubData read it
 * back, with m_nCurInstance as the shared row index. User changes to the list inputs are passed on
 * by InputChanged.
 */
#include "conditions/five/CntP5EditorDlg.h"
#include "conditions/five/CntP5Editor.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/ListRows.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "toolkit/condition/ImportTextFiles.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Dlg = CCntP5EditorDlg;

std::vector<DialogItem> Items() {
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    return {
        {0xFFFF, "Button", "编辑器条件", 7, 4, 286, 28, BS_GROUPBOX},
        {Dlg::IDC_EDITOR, "Button", "编辑器号码", 14, 15, 60, 12, check | WS_GROUP},
        {Dlg::IDC_EDITOR_KEEP, "Button", "保留", 150, 15, 32, 12, radio | WS_GROUP},
        {Dlg::IDC_EDITOR_EXCLUDE, "Button", "排除", 186, 15, 32, 12, radio},
        {Dlg::IDC_EDITOR_TOLERANCE, "Button", "容错", 246, 15, 32, 12, check | WS_GROUP},
        {0xFFFF, "Button", "号码条件", 7, 36, 286, 198, BS_GROUPBOX},
        {Dlg::IDC_NUMBERS, "Edit", "", 14, 48, 272, 64,
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {Dlg::IDC_DIRECT, "Button", "单选", 14, 118, 32, 12, radio | WS_GROUP},
        {Dlg::IDC_GROUP, "Button", "组选", 50, 118, 32, 12, radio},
        {Dlg::IDC_KEEP, "Button", "保留", 150, 118, 32, 12, radio | WS_GROUP},
        {Dlg::IDC_EXCLUDE, "Button", "排除", 186, 118, 32, 12, radio},
        {Dlg::IDC_TOLERANCE, "Button", "容错", 246, 118, 32, 12, check | WS_GROUP},
        {Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 8, 245, 48, 12, check | WS_GROUP},
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 58, 244, 100, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {IDOK, "Button", "加入列表", 188, 242, 52, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, "Button", "退出", 244, 242, 52, 16, WS_TABSTOP},
    };
}

// The radio buttons are created with BS_RADIOBUTTON, not the auto style, so Windows does not move
// the mark on a click. This sets one button of a pair and clears the other in one step.
void Pick(CBaseRadioButton& on, CBaseRadioButton& off, bool first) {
    on.SetCheck(first ? BST_CHECKED : BST_UNCHECKED);
    off.SetCheck(first ? BST_UNCHECKED : BST_CHECKED);
}

} // namespace

const DialogTemplate& CCntP5EditorDlg::Template() {
    // Built at the first call and kept for the program's life, so the reference handed to the base
    // constructor stays valid.
    static const DialogTemplate tpl{
        IDD, "号码条件设置", 0, 0,      300, 265, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,   "宋体",         9, Items()};
    return tpl;
}

CCntP5EditorDlg::CCntP5EditorDlg() : CBaseConditionDlg(Template()) {}

BOOL CCntP5EditorDlg::OnInitDialog() {
    m_editor.SubclassDlgItem(IDC_EDITOR, this);
    m_editorKeep.SubclassDlgItem(IDC_EDITOR_KEEP, this);
    m_editorExclude.SubclassDlgItem(IDC_EDITOR_EXCLUDE, this);
    m_editorTolerance.SubclassDlgItem(IDC_EDITOR_TOLERANCE, this);
    m_numbers.SubclassDlgItem(IDC_NUMBERS, this);
    m_direct.SubclassDlgItem(IDC_DIRECT, this);
    m_group.SubclassDlgItem(IDC_GROUP, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // The base class reaches the level tolerance controls through these two pointers, so they are
    // set before its OnInitDialog, when both controls are already attached.
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    // Runs last, since the base initialisation may have changed the check boxes that decide what
    // is enabled.
    ApplyEnabling();
    return TRUE;
}

void CCntP5EditorDlg::ResetControls() {
    // The list window is created once and kept for later resets; if creation fails, m_created
    // stays false and the next reset tries again. SetContext goes first, so the list knows the
    // input box and the helper functions before its window exists.
    if (!m_created) {
        m_list.SetContext(&m_numbers, five::PubFunc() ? five::PubFunc() : m_pPubFunc);
        m_created = m_list.Create(this, IDC_LIST, CListFltWnd::OPTION_IMPORT) != FALSE;
        CRect client;
        GetClientRect(&client);
        // These are pixels, not the dialog units of the template. A client area of 600 by 530
        // pixels gives a list of 574 by 262.
        if (m_created)
            m_list.MoveWindow(13, 215, client.Width() - 26, client.Height() - 268);
    }
    m_editor.SetCheck(BST_UNCHECKED);
    Pick(m_editorKeep, m_editorExclude, true);
    m_editorTolerance.SetCheck(BST_UNCHECKED);
    // Only a full reset goes back to 单选. ResetInput leaves this pair alone, so LISTFLT_RESET keeps
    // the form the user picked.
    Pick(m_direct, m_group, true);
    ResetInput();
    ApplyEnabling();
}

void CCntP5EditorDlg::ResetInput() {
    m_numbers.SetWindowText("");
    Pick(m_keep, m_exclude, true);
    m_tolerance.SetCheck(BST_CHECKED);
}

// Brings the enabled state in line with the two check boxes. A disabled control keeps its value,
// so GetSubData still reads the editor's radio choice while the editor item is off.
void CCntP5EditorDlg::ApplyEnabling() {
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    const BOOL editor = m_editor.GetCheck() ? TRUE : FALSE;
    m_editorKeep.EnableWindow(editor);
    m_editorExclude.EnableWindow(editor);
    m_editorTolerance.EnableWindow(editor);
}

int CCntP5EditorDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != CCntP5Editor::ITEM_LIST)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
    // GetSubState and GetSubData take their row from this index, so asking for the count starts a
    // new walk at the first row.
    m_nCurInstance = 0;
    return 1;
}

void CCntP5EditorDlg::ShowSub(int subId, int enabled, int, int inTolerance, const BYTE* data, BYTE format) {
    // The length is not passed in, so it is looked up in the record by comparing data pointers.
    // That works only while data points at the item's own buffer; for a copy the length stays 0,
    // and the editor radios are left as they are.
    DWORD length = 0;
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].data == data)
            length = m_pRecord->items[i].dataLength;
    if (subId == CCntP5Editor::ITEM_EDITOR) {
        m_editor.SetCheck(enabled ? BST_CHECKED : BST_UNCHECKED);
        m_editorTolerance.SetCheck(inTolerance ? BST_CHECKED : BST_UNCHECKED);
        // Two bytes, one per radio button: 1,0 means keep and 0,1 means exclude. GetSubData writes
        // the same form.
        if (data && length >= 2) {
            m_editorKeep.SetCheck(data[0] == 1 ? BST_CHECKED : BST_UNCHECKED);
            m_editorExclude.SetCheck(data[1] == 1 ? BST_CHECKED : BST_UNCHECKED);
        }
    } else if (subId == CCntP5Editor::ITEM_LIST && data) {
        // A refused object never reaches the list, so it has to be destroyed here.
        auto* item = new CEditorItemData;
        if (item->Load(data, format, length))
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
    }
    ApplyEnabling();
}

int CCntP5EditorDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId == CCntP5Editor::ITEM_EDITOR) {
        *keep = m_editorKeep.GetCheck() ? 1 : 0;
        *inTolerance = m_editorTolerance.GetCheck() ? 1 : 0;
        return m_editor.GetCheck() ? 1 : 0;
    }
    // The cast gives null both for a missing row and for one of another type. Then 0 is returned
    // and keep and inTolerance are left unset, so a caller must not read them after a 0 from a row
    // that was not there.
    auto* item = subId == CCntP5Editor::ITEM_LIST && m_nCurInstance >= 0
                     ? dynamic_cast<CEditorItemData*>(m_list.GetItem(m_nCurInstance))
                     : nullptr;
    if (!item)
        return 0;
    *keep = item->m_keep ? 1 : 0;
    *inTolerance = item->m_inTolerance ? 1 : 0;
    return item->m_enabled ? 1 : 0;
}

// Returns the length of the data, or -1 when there is nothing to store. The dialog keeps no
// pointer to the buffer, which passes to the caller.
int CCntP5EditorDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    if (subId == CCntP5Editor::ITEM_EDITOR) {
        const bool keep = m_editorKeep.GetCheck() != 0, exclude = m_editorExclude.GetCheck() != 0;
        // Stored bytes that are not 1 can leave both radios blank after ShowSub; that state has no
        // keep or exclude meaning and is not stored.
        if (!keep && !exclude)
            return -1;
        *data = static_cast<BYTE*>(ZovAlloc(2));
        if (!*data)
            return -1;
        (*data)[0] = keep ? 1 : 0;
        (*data)[1] = exclude ? 1 : 0;
        return 2;
    }
    CBaseSubData* item =
        subId == CCntP5Editor::ITEM_LIST && m_nCurInstance >= 0 ? m_list.GetItem(m_nCurInstance) : nullptr;
    return item ? item->Store(data) : -1;
}

CEditorItemData* CCntP5EditorDlg::MakeItem(const char* text) const {
    std::vector<BYTE> digits;
    // With five digits per number, "12345,678" gives one number: the comma is skipped and the
    // trailing 678 is too short. Text without one whole number ends here, before anything is
    // allocated.
    if (!CEditorItemData::ParseNumberText(text, five::NumberCount(), &digits))
        return nullptr;
    // The object belongs to the caller until it is handed to the list.
    auto* item = new CEditorItemData;
    item->m_enabled = 1;
    item->m_keep = m_keep.GetCheck() ? 1 : 0;
    item->m_inTolerance = m_tolerance.GetCheck() ? 1 : 0;
    item->m_group = m_direct.GetCheck() ? 0 : 1;
    item->m_digits = std::move(digits);
    // The digits did not come through Load, so the flag is set by hand; otherwise the list would
    // count as unloaded.
    item->m_loaded = true;
    return item;
}

int CCntP5EditorDlg::ImportLists(CPtrArray* items) {
    CFileDialog dlg(TRUE, "*.txt", nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                    "文本文件(*.txt)|*.txt||", this);
    // Several chosen files come back in one block, the folder followed by the names, which needs
    // far more room than a single path. The vector must outlive the loop below, because
    // GetNextPathName reads from it.
    std::vector<char> names(65535, '\0');
    dlg.m_ofn.lpstrFile = names.data();
    dlg.m_ofn.nMaxFile = DWORD(names.size());
    if (dlg.DoModal() != IDOK)
        return -1;
    CWaitCursor wait;
    int built = 0;
    for (void* pos = dlg.GetStartPosition(); pos;) {
        const CString path = dlg.GetNextPathName(pos);
        CString content;
        if (!ReadWholeTextFile(path, &content)) {
            // The other files are still read; this one is named so it is not taken for empty.
            CString message;
            message.Format("无法读取文件“%s”。", static_cast<LPCTSTR>(path));
            ::MessageBox(GetSafeHwnd(), message, "提示信息", MB_OK | MB_ICONINFORMATION);
            continue;
        }
        // A file without a whole number is passed over, so the count can be smaller than the
        // number of files and even 0. Only a cancelled dialog gives -1.
        if (CEditorItemData* item = MakeItem(content)) {
            items->Add(item);
            ++built;
        }
    }
    return built;
}

LRESULT CCntP5EditorDlg::OnListNotify(WPARAM wParam, LPARAM lParam) {
    // The import codes arrive through a pointer (the handler may clear them), the others as they are.
    const bool import = wParam > 0xFFFF;
    const int code = import ? *reinterpret_cast<int*>(wParam) : int(wParam);
    const int n = five::NumberCount();
    switch (code) {
    case LISTFLT_SETUP: {
        static const char* const titles[7] = {"序号", "", "名称", "号码", "单选", "保留", "容错"};
        static const int widths[7] = {38, 25, 70, 145, 40, 40, 40};
        auto* list = reinterpret_cast<CBaseListCtrl*>(lParam);
        five::ListColumns(list, titles, widths, 7);
        list->SetSortType(4, CBaseListCtrl::SORT_CHECK);
        return 1;
    }
    case LISTFLT_FILLROW: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        auto* item = dynamic_cast<CEditorItemData*>(row->item);
        if (!item)
            return 0;
        five::FillRowHead(row->list, row->row, item->m_enabled != 0, "号码%d");
        // Room for three numbers with a blank after each: 3 * (n + 1), so 18 characters for n = 5.
        // NumberText stops soon after this length, which keeps a long list cheap to draw, yet the
        // text is still longer than the limit and so gets its "...".
        const int shown = 3 * n + 3;
        CString text = CEditorItemData::NumberText(item->m_digits.data(), item->m_digits.size(), n, shown);
        if (text.GetLength() > shown)
            text = text.Left(shown) + "...";
        row->list->SetItemText(row->row, 3, text);
        row->list->SetCheck(row->row, 4, item->m_group == 0);
        row->list->SetCheck(row->row, 5, item->m_keep != 0);
        row->list->SetCheck(row->row, 6, item->m_inTolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        // Emptied first, so that after a result of 0 the array holds nothing from before.
        items->RemoveAll();
        CString text;
        m_numbers.GetWindowText(text);
        CEditorItemData* item = MakeItem(text);
        if (!item)
            return 0;
        items->Add(item);
        return 1;
    }
    case LISTFLT_CHECKCHANGED: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        if (auto* item = dynamic_cast<CEditorItemData*>(row->item)) {
            // All four marks are read again, whichever column was clicked. Column 4 shows 单选, so a
            // mark there means m_group 0.
            item->m_enabled = row->list->GetCheck(row->row, 1) ? 1 : 0;
            item->m_group = row->list->GetCheck(row->row, 4) ? 0 : 1;
            item->m_keep = row->list->GetCheck(row->row, 5) ? 1 : 0;
            item->m_inTolerance = row->list->GetCheck(row->row, 6) ? 1 : 0;
        }
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* item = dynamic_cast<CEditorItemData*>(reinterpret_cast<CBaseSubData*>(lParam));
        // A null lParam also ends here. Only the number box is cleared; the radio buttons and the
        // tolerance mark stay as they are.
        if (!item) {
            m_numbers.SetWindowText("");
            return 1;
        }
        // No length limit here, unlike in the row text: a modified row is built from this box
        // again, so a shortened text would lose numbers.
        m_numbers.SetWindowText(CEditorItemData::NumberText(item->m_digits.data(), item->m_digits.size(), n));
        Pick(m_keep, m_exclude, item->m_keep != 0);
        m_tolerance.SetCheck(item->m_inTolerance ? BST_CHECKED : BST_UNCHECKED);
        Pick(m_direct, m_group, item->m_group == 0);
        return 1;
    }
    case LISTFLT_RESET:
        ResetInput();
        return 1;
    case LISTFLT_IMPORT_TEXT: {
        const int result = ImportLists(reinterpret_cast<CPtrArray*>(lParam));
        // A cancelled choice adds nothing and tells nothing.
        if (result < 0 && import)
            *reinterpret_cast<int*>(wParam) = 0;
        // The result is a count of new lists, so the -1 of a cancelled choice is turned into 0.
        return result < 0 ? 0 : result;
    }
    default:
        return 0;
    }
}

// Controls can send notifications before ResetControls has created the list window; the handle
// check drops those.
void CCntP5EditorDlg::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

BOOL CCntP5EditorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (note == EN_CHANGE && id == IDC_NUMBERS) {
        InputChanged();
        return TRUE;
    }
    if (note != BN_CLICKED)
        return CBaseConditionDlg::OnCommand(wParam, lParam);
    switch (id) {
    // The editor controls belong to item 1 and not to a list row, so their cases do not call
    // InputChanged.
    case IDC_EDITOR:
        ApplyEnabling();
        return TRUE;
    case IDC_EDITOR_KEEP:
    case IDC_EDITOR_EXCLUDE:
        Pick(m_editorKeep, m_editorExclude, id == IDC_EDITOR_KEEP);
        return TRUE;
    case IDC_DIRECT:
    case IDC_GROUP:
        Pick(m_direct, m_group, id == IDC_DIRECT);
        InputChanged();
        return TRUE;
    case IDC_KEEP:
    case IDC_EXCLUDE:
        Pick(m_keep, m_exclude, id == IDC_KEEP);
        InputChanged();
        return TRUE;
    // An auto check box has already changed its own mark by now, so only the list has to be told.
    case IDC_TOLERANCE:
        InputChanged();
        return TRUE;
    case IDC_LEVEL_BOX: {
        // The base handles the click first; the edit box is then enabled by the state the check
        // box ends up in.
        const BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
        ApplyEnabling();
        return handled;
    }
    default:
        return CBaseConditionDlg::OnCommand(wParam, lParam);
    }
}

void CCntP5EditorDlg::OpenPad() {
    // The application's pad is preferred and the dialog's own is the fallback. A pad whose window
    // is already open is left as it is, not built a second time.
    IInput* pad = five::App().m_input ? five::App().m_input : m_pInput;
    if (!pad || pad->IsWindow())
        return;
    pad->Create(GetSafeHwnd(), &m_numbers, "FIVESIFT_EDITOR_EDITOR", 0);
    // With a MaxNumber of 9 this adds ten keys, 0 to 9. The comma only helps the eye:
    // ParseNumberText collects digits and cuts them by count, so separators do not change the
    // numbers.
    for (int v = 0; v <= five::MaxNumber(); ++v) {
        char key[16];
        std::snprintf(key, sizeof key, "%d", v);
        pad->AddKey(key, key);
    }
    pad->AddKey(",", ",");
    pad->SetAutoSeparator(",", five::NumberCount());
    pad->Show(SW_SHOW);
}

LRESULT CCntP5EditorDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(wParam, lParam);
    if (message == WM_INPUTHELPER && wParam == IDC_NUMBERS) {
        OpenPad();
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
