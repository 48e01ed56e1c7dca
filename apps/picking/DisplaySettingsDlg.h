#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseRadioButton.h"

// "显示设置": how the flex strip opens the navigator bar (0 click, 1 hover, 2 both).
class CDisplaySettingsDlg : public CBaseDialog {
public:
    explicit CDisplaySettingsDlg(CWnd* parent = nullptr);
    int openMode = 0;

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    CBaseButton m_ok, m_cancel;
    CBaseGroupBox m_group;
    CBaseRadioButton m_modes[3];
};
