/*
 * Edits the rows of the special-sum condition, each made of a digit class, the accepted sums, keep
 * or exclude, and tolerance. The list window sends WM_LISTFLT_NOTIFY, and OnListNotify answers by
 * building a row from the inputs, drawing it, or putting a row back into the inputs. ShowSub turns
 * stored items into list rows; GetSubInstanceCount, GetSubState and GetSubData hand the rows out
 * again, sharing m_nCurInstance through CurrentRow. An input pad can be opened for the sums,
 * limited by the largest sum of the chosen class.
 */
#include "conditions/five/CntP5EspecialDlg.h"
#include "conditions/five/CntP5Especial.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/ListRows.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"

const DialogTemplate& CCntP5EspecialDlg::Template() {
    // The lambda runs once, at the first call. The items are pushed one by one because
    // AddButtonLine appends the shared bottom controls to the same template.
    static const DialogTemplate t = [] {
        DialogTemplate d{
            IDD, "特码和条件设置", 0, 0, 300, 231, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,   "宋体",           9, {}};
        d.items.push_back({0xFFFF, "Static", "特码和", 10, 10, 28, 10, SS_LEFT});
        // There is no CBS_SORT style, so the entries stay in the order they are added and the
        // selection index is the kind itself. BuildRow and LISTFLT_SHOWITEM rely on this.
        d.items.push_back(
            {IDC_KIND, "ComboBox", "", 40, 8, 60, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
        d.items.push_back({IDC_VALUES, "Edit", "", 106, 8, 90, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
        d.items.push_back(
            {IDC_KEEP, "Button", "保留", 202, 10, 30, 10, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        d.items.push_back({IDC_EXCLUDE, "Button", "排除", 234, 10, 30, 10, BS_RADIOBUTTON});
        d.items.push_back({IDC_TOLERANCE, "Button", "容错", 266, 10, 30, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
        five::AddButtonLine(&d, IDC_LEVEL_BOX, IDC_LEVEL_EDIT);
        return d;
    }();
    return t;
}

CCntP5EspecialDlg::CCntP5EspecialDlg() : CBaseConditionDlg(Template()) {}
CCntP5EspecialDlg::~CCntP5EspecialDlg() = default;

BOOL CCntP5EspecialDlg::OnInitDialog() {
    m_kind.SubclassDlgItem(IDC_KIND, this);
    m_values.SubclassDlgItem(IDC_VALUES, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // Set before the base OnInitDialog, so that it finds the level tolerance controls already
    // attached.
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    return TRUE;
}

void CCntP5EspecialDlg::ResetControls() {
    // Emptied first, or a second reset would list the twelve kinds twice.
    m_kind.ResetContent();
    for (int k = 0; k < CEspecialItemData::KINDS; ++k)
        m_kind.AddString(CEspecialItemData::KindName(k));
    m_kind.SetCurSel(0);
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    // The list window is created at the first reset and kept afterwards. Its place is in pixels: a
    // client area of 600 by 460 gives a list of 580 by 360.
    if (!m_list.GetSafeHwnd()) {
        m_list.Create(this, IDC_LIST, 0);
        CRect client;
        GetClientRect(&client);
        m_list.MoveWindow(10, 50, client.Width() - 20, client.Height() - 100);
    }
    ResetInputs();
}

void CCntP5EspecialDlg::ResetInputs() {
    m_kind.SetCurSel(0);
    SetDlgItemText(IDC_VALUES, "");
    CheckDlgButton(IDC_KEEP, BST_CHECKED);
    CheckDlgButton(IDC_EXCLUDE, BST_UNCHECKED);
    CheckDlgButton(IDC_TOLERANCE, BST_CHECKED);
}

// Input notifications can arrive before ResetControls has created the list, and are then dropped.
void CCntP5EspecialDlg::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

CEspecialItemData* CCntP5EspecialDlg::BuildRow() {
    // GetCurSel returns -1 when nothing is selected; that is taken as kind 0.
    const int kind = m_kind.GetCurSel() < 0 ? 0 : m_kind.GetCurSel();
    IZovPubFunc* parsers = five::PubFunc() ? five::PubFunc() : m_pPubFunc;
    CString text, error;
    GetDlgItemText(IDC_VALUES, text);
    CUIntArray flags;
    // The text may name sums from 0 up to the largest one of this kind, 20 for kind 3 with five
    // positions. The limit is cut to 99 because a record has 100 flags.
    const int largest = CEspecialItemData::MaxSum(kind, five::NumberCount());
    if (!parsers || !parsers->ParseNumberFlags(&text, &flags, 0, largest > 99 ? 99 : largest, &error))
        return nullptr;
    // Created only after the text was accepted, so the failure path has nothing to free. The
    // record starts zeroed, which leaves the fields not set below at 0. The caller owns the row.
    auto* row = new CEspecialItemData;
    RemainderItemRecord& r = row->m_record;
    r.enabled = 1;
    r.keep = IsDlgButtonChecked(IDC_KEEP) ? 1 : 0;
    r.tolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
    r.kind = uint8_t(kind);
    for (int v = 0; v < flags.GetSize() && v < 100; ++v)
        r.flags[v] = flags.GetAt(v) ? 1 : 0;
    // The row was not filled by Load, so the flag is set here; HitOf treats an unloaded row as a
    // miss.
    row->m_loaded = true;
    return row;
}

int CCntP5EspecialDlg::GetSubInstanceCount(int, int* count) {
    *count = m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
    // CurrentRow reads this index, so asking for the count starts the walk at the first row again.
    m_nCurInstance = 0;
    return 1;
}

// Gives null without a list window, with a negative index, or for an entry of another type; the
// two readers below turn that into "nothing there".
CEspecialItemData* CCntP5EspecialDlg::CurrentRow() const {
    if (!m_list.GetSafeHwnd() || m_nCurInstance < 0)
        return nullptr;
    return dynamic_cast<CEspecialItemData*>(m_list.GetItem(m_nCurInstance));
}

void CCntP5EspecialDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (subId == 1 && data) {
        const SubCondition* stored = nullptr;
        // The length is not a parameter, so the stored item is found by its data pointer. Data
        // from outside the record is taken to be one full record long, and the caller must make
        // sure that it is.
        for (int i = 0; m_pRecord && i < m_pRecord->header.subCount && !stored; ++i)
            if (m_pRecord->items[i].data == data)
                stored = &m_pRecord->items[i];
        auto* row = new CEspecialItemData;
        // Load refuses a form that is too short; that row never reaches the list and is destroyed
        // here.
        if (row->Load(data, format, stored ? stored->dataLength : DWORD(sizeof(RemainderItemRecord))))
            m_list.AddItem(row);
        else
            row->Destroy(TRUE);
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

int CCntP5EspecialDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    // Without a row the result is 0 and keep and inTolerance are left unset.
    const CEspecialItemData* row = subId == 1 ? CurrentRow() : nullptr;
    if (!row)
        return 0;
    *keep = int(row->m_record.keep);
    *inTolerance = int(row->m_record.tolerance);
    return int(row->m_record.enabled);
}

int CCntP5EspecialDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    CEspecialItemData* row = subId == 1 ? CurrentRow() : nullptr;
    // Store allocates a new buffer and returns its length, 672, or 0 when the allocation fails; -1
    // means there is no row.
    return row ? row->Store(data) : -1;
}

LRESULT CCntP5EspecialDlg::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP: {
        static const char* const titles[6] = {"序号", "", "名称", "特码和", "保留", "容错"};
        static const int widths[6] = {38, 25, 70, 195, 40, 40};
        five::ListColumns(reinterpret_cast<CBaseListCtrl*>(lParam), titles, widths, 6);
        return 1;
    }
    case LISTFLT_FILLROW: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        auto* row = dynamic_cast<CEspecialItemData*>(r->item);
        if (!row)
            return 0;
        five::FillRowHead(r->list, r->row, row->m_record.enabled != 0, "特码和%d");
        r->list->SetItemText(r->row, 3, row->ToText());
        r->list->SetCheck(r->row, 4, row->m_record.keep ? TRUE : FALSE);
        r->list->SetCheck(r->row, 5, row->m_record.tolerance ? TRUE : FALSE);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        // The array then holds one row or none, so its size is also the answer: 0 when the sums
        // could not be read.
        items->RemoveAll();
        if (CEspecialItemData* row = BuildRow())
            items->Add(row);
        return items->GetSize();
    }
    case LISTFLT_CHECKCHANGED: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        if (auto* row = dynamic_cast<CEspecialItemData*>(r->item)) {
            // All three marks are read back, whichever one was clicked. The class and the sums
            // have no check column and stay as they are.
            row->m_record.enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
            row->m_record.keep = r->list->GetCheck(r->row, 4) ? 1 : 0;
            row->m_record.tolerance = r->list->GetCheck(r->row, 5) ? 1 : 0;
        }
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* row = dynamic_cast<CEspecialItemData*>(reinterpret_cast<CBaseSubData*>(lParam));
        // A null lParam lands here too; only the sums are cleared, and the class and the marks
        // stay.
        if (!row) {
            SetDlgItemText(IDC_VALUES, "");
            return 1;
        }
        SetDlgItemText(IDC_VALUES, row->ValuesToText());
        CheckDlgButton(IDC_KEEP, row->m_record.keep ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_EXCLUDE, row->m_record.keep ? BST_UNCHECKED : BST_CHECKED);
        CheckDlgButton(IDC_TOLERANCE, row->m_record.tolerance ? BST_CHECKED : BST_UNCHECKED);
        // A stored kind is a byte and can be above 11; the combo box then keeps its selection,
        // since it has no such entry.
        if (row->m_record.kind < CEspecialItemData::KINDS)
            m_kind.SetCurSel(row->m_record.kind);
        return 1;
    }
    case LISTFLT_RESET:
        ResetInputs();
        return 1;
    default:
        return 0;
    }
}

BOOL CCntP5EspecialDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    // The radio buttons are not of the auto style, so both marks are set by hand before the list
    // is told. This case and the other input changes go on to the base class afterwards.
    if (code == BN_CLICKED && (id == IDC_KEEP || id == IDC_EXCLUDE)) {
        CheckDlgButton(IDC_KEEP, id == IDC_KEEP ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_EXCLUDE, id == IDC_EXCLUDE ? BST_CHECKED : BST_UNCHECKED);
        InputChanged();
    } else if (code == BN_CLICKED && id == IDC_TOLERANCE) {
        InputChanged();
    } else if (code == BN_CLICKED && id == IDC_LEVEL_BOX) {
        // The base runs first, and the edit box then follows the final state of the check box.
        // Returning here keeps the base from handling the same click twice.
        const BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
        m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
        return handled;
    } else if ((code == EN_CHANGE && id == IDC_VALUES) || (code == CBN_SELCHANGE && id == IDC_KIND)) {
        InputChanged();
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

LRESULT CCntP5EspecialDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_VALUES) {
        IInput* pad = five::App().m_input;
        // A pad that is already open is left as it is.
        if (pad && !pad->IsWindow()) {
            const int kind = m_kind.GetCurSel() < 0 ? 0 : m_kind.GetCurSel();
            // The largest sum travels in the second byte of the last argument: kind 0 with five
            // positions gives 9 * 5 = 45, passed as 45 * 256 = 11520. It follows the kind selected
            // at this moment, so a later change of class does not reach an open pad.
            const int largest = CEspecialItemData::MaxSum(kind, five::NumberCount());
            pad->Create(GetSafeHwnd(), GetDlgItem(IDC_VALUES), "FIVESIFT_SPECIAL_VALUE",
                        (largest & 0xFF) << 8);
            pad->Show(SW_SHOW);
        }
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
