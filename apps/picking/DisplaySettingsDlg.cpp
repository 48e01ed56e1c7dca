/*
 * Lets the user pick one of three open modes; the caller sets openMode beforehand and reads it
 * afterwards, and only OK changes it.
 */
#include "apps/picking/DisplaySettingsDlg.h"
#include "apps/picking/Resources.h"
#include "platform/Dc.h"

using namespace zaruze;

namespace {
// The index in this array is the openMode value, so the order matters.
const UINT kModeIds[3] = {IDC_MODE_CLICK, IDC_MODE_HOVER, IDC_MODE_BOTH};
}

CDisplaySettingsDlg::CDisplaySettingsDlg(CWnd* parent) : CBaseDialog(IDD_DISPLAY_SETTINGS, parent) {}

BOOL CDisplaySettingsDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_group.SubclassDlgItem(IDC_MODE_GROUP, this);
    for (int i = 0; i < 3; ++i)
        m_modes[i].SubclassDlgItem(kModeIds[i], this);
    // A value outside 0 to 2 leaves all buttons unchecked.
    if (openMode >= 0 && openMode <= 2)
        CheckDlgButton(kModeIds[openMode], BST_CHECKED);
    return TRUE;
}

BOOL CDisplaySettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    for (UINT mode : kModeIds)
        if (id == mode && HIWORD(wParam) == BN_CLICKED) {
            // Exclusive choice is enforced here by setting all three.
            for (UINT other : kModeIds)
                CheckDlgButton(other, other == id ? BST_CHECKED : BST_UNCHECKED);
            return TRUE;
        }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CDisplaySettingsDlg::OnOK() {
    // With nothing checked, openMode keeps its old value.
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(kModeIds[i]))
            openMode = i;
    CBaseDialog::OnOK();
}

BOOL CDisplaySettingsDlg::OnEraseBkgnd(CDC* dc) {
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(&r, RGB(250, 252, 254));
    return TRUE;
}
