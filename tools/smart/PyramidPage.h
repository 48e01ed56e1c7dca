/*
 * Lets the user edit the pyramid method's period count and its single and overwrite modes, held in
 * the settings passed to the constructor.
 */
#pragma once
#include "tools/smart/SmartPageDlg.h"

// Page 4004 of the pyramid method.
class CPyramidPage final : public CSmartPageDlg {
public:
    enum : UINT { IDD = 4004 };
    CPyramidPage(SmartSettings* settings, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void LoadControls() override;
    void ReadControls() override;

protected:
    void OnClicked(UINT id) override;
    void OnComboChosen(UINT id, int index) override;
};
