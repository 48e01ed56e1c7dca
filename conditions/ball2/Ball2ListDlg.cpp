/*
 * Puts the input controls and the list window of a one-list dialog on the dialog itself. Each
 * command goes to the base dialog first and then, if an input control sent it, on to the list so
 * that the selected row can follow. Pad requests are answered here, apart from those of the
 * tolerance edit.
 */
#include "conditions/ball2/Ball2ListDlg.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/BaseSubData.h"

namespace ball2 {

CListDlg::CListDlg(const DialogTemplate& tpl, const char* rowName, const std::vector<TextColumn>& columns,
                   CPoint listAt, int bottomMargin)
    : CListClient(columns.size(), tpl, ListColumns(50, columns), rowName, ball2::IDC_LEVEL_BOX,
                  ball2::IDC_LEVEL_EDIT),
      m_listAt(listAt), m_bottomMargin(bottomMargin) {
    m_rows.KeepRefusedRows();
}

CListDlg::~CListDlg() = default;

void CListDlg::PlaceList(int clientWidth, int clientHeight) {
    List().MoveWindow(m_listAt.x, m_listAt.y, clientWidth - 2 * m_listAt.x,
                      clientHeight - m_bottomMargin - m_listAt.y);
}

// Both outputs are zeroed before the base call, so the caller reads defined values even where the
// base writes neither.
int CListDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    *keep = *inTolerance = 0;
    return CBallListDlg::GetSubState(subId, keep, inTolerance);
}

CString CListDlg::EditText(UINT id) const {
    CString text;
    GetDlgItemText(int(id), text);
    return text;
}

BOOL CListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT code = HIWORD(wParam), id = LOWORD(wParam);
    BOOL handled = CBallListDlg::OnCommand(wParam, lParam);
    if ((code == BN_CLICKED || code == EN_CHANGE || code == CBN_SELCHANGE) && IsInput(id))
        InputChanged();
    return handled;
}

LRESULT CListDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tolerance edit belongs to the base dialog, so its request falls through to the base
    // handler.
    if (message == WM_INPUTHELPER && int(wParam) != ball2::IDC_LEVEL_EDIT) {
        PadSpec spec;
        if (PadFor(UINT(wParam), &spec))
            OpenPad(this, GetDlgItem(int(wParam)), spec);
        return 0;
    }
    return CBallListDlg::WindowProc(message, wParam, lParam);
}

} // namespace ball2
