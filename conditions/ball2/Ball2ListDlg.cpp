#include "conditions/ball2/Ball2ListDlg.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/BaseSubData.h"

namespace ball2 {

CListDlg::CListDlg(const DialogTemplate& tpl, const char* rowName, std::vector<Column> columns, CPoint listAt,
                   int bottomMargin)
    : CBaseConditionDlg(tpl), CListRows(rowName, 50, std::move(columns)), m_listAt(listAt),
      m_bottomMargin(bottomMargin) {}

CListDlg::~CListDlg() = default;

BOOL CListDlg::OnInitDialog() {
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    SkinControls();
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    OnLevelToleranceClicked();
    return TRUE;
}

void CListDlg::ResetControls() {
    if (!m_listMade) {
        CRect client;
        GetClientRect(&client);
        CreateList(
            this, GetDlgItem(int(InputEdit())),
            CRect(m_listAt.x, m_listAt.y, client.Width() - m_listAt.x, client.Height() - m_bottomMargin));
        m_listMade = true;
    }
    ResetInput();
}

int CListDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 1)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = RowCount();
    m_nCurInstance = 0;
    return 1;
}

void CListDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (subId == 1)
        AddStored(data, StoredLength(m_pRecord, data), format);
}

int CListDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId != 1) {
        *keep = *inTolerance = 0;
        return 0;
    }
    return RowState(m_nCurInstance, keep, inTolerance);
}

int CListDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = Format();
    *data = nullptr;
    return subId == 1 ? RowData(m_nCurInstance, data) : -1;
}

CString CListDlg::EditText(UINT id) const {
    CString text;
    GetDlgItemText(int(id), text);
    return text;
}

BOOL CListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT code = HIWORD(wParam), id = LOWORD(wParam);
    BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
    if ((code == BN_CLICKED || code == EN_CHANGE || code == CBN_SELCHANGE) && IsInput(id))
        InputChanged();
    return handled;
}

LRESULT CListDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return Answer(int(wParam), lParam);
    if (message == WM_INPUTHELPER && int(wParam) != IDC_LEVEL_EDIT) {
        PadSpec spec;
        if (PadFor(UINT(wParam), &spec))
            OpenPad(this, GetDlgItem(int(wParam)), spec);
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}

} // namespace ball2
