#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseRadioButton.h"

namespace zovcmd {

// Machine and ball set of the analysed draws (template 6004). IDOK when a choice or the keep
// flag changed; a combo without selection gives -1.
class CMachineBallDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 6004, IDC_MACHINE = 10000, IDC_BALLSET = 10001, IDC_KEEP = 3006 };
    explicit CMachineBallDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;

    int machine = 0;
    int ballSet = 0;
    int keep = 0;

private:
    CBaseComboBox m_machine, m_ballSet;
    CBaseCheckBox m_keep;
    CBaseButton m_ok, m_cancel;
};

// Handling of the day's test draw (template 6003): -1 none, 0 as the draw, 1 swapped.
class CTestCodeDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 6003, IDC_ON = 1037, IDC_AS_DRAW = 1034, IDC_SWAP = 1035, IDC_KEEP = 3006 };
    explicit CTestCodeDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int value = -1;
    int keep = 0;

private:
    void EnableRadios();
    CBaseCheckBox m_on, m_keep;
    CBaseRadioButton m_asDraw, m_swap;
    CBaseButton m_ok, m_cancel;
};

} // namespace zovcmd
