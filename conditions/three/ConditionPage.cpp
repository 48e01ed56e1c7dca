/*
 * Runs a child page by passing its work to m_rows, which is attached at initialisation, refreshed
 * after a click on a row check box, and offered other clicks and input pad requests.
 */
#include "conditions/three/ConditionPage.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"

// The template is kept by reference for Create, so it must outlive the page.
CConditionPage::CConditionPage(const DialogTemplate& tpl, std::vector<ItemRow> rows, CWnd* parent)
    : CBaseChildDialog(tpl, parent), m_tpl(tpl), m_rows(std::move(rows)) {}

BOOL CConditionPage::Create(CWnd* parent) {
    return CDialog::Create(m_tpl, parent);
}

BOOL CConditionPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_rows.Attach(this);
    UpdateControls();
    return TRUE;
}

void CConditionPage::ResetControls() {
    m_rows.Reset();
    UpdateControls();
}

void CConditionPage::UpdateControls() {
    m_rows.Update();
}

BOOL CConditionPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Row check boxes come first because their click changes which controls are enabled.
    if (HIWORD(wParam) == BN_CLICKED && m_rows.IsRowCheck(LOWORD(wParam))) {
        UpdateControls();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && m_rows.RunSelection(LOWORD(wParam)))
        return TRUE;
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

LRESULT CConditionPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER) {
        m_rows.OpenInputPad(UINT(wParam));
        return 0;
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}
