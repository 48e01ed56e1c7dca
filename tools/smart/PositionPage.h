#pragma once
#include "tools/smart/SmartPageDlg.h"

// Page 4007 of the position-class method.
class CPositionPage final : public CSmartPageDlg {
public:
    enum : UINT { IDD = 4007, IDC_HUNDREDS = 4083, IDC_TENS = 4084, IDC_UNITS = 4011, IDC_LEVEL1 = 4078 };
    CPositionPage(SmartSettings* settings, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void LoadControls() override;
    void ShowResult(const std::vector<unsigned>& result) override;
    void ReadControls() override;
    // The three boxes joined by "/", for the main window's 拷贝.
    CString CopyText();

protected:
    void OnClicked(UINT id) override;
    void OnComboChosen(UINT id, int index) override;
};
