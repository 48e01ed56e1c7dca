#pragma once
#include "tools/smart/SmartPageDlg.h"

// Page 4005 of the follow method: the follower boxes, the caps and the mode and periods boxes.
class CFollowPage final : public CSmartPageDlg {
public:
    enum : UINT { IDD = 4005, IDC_FIRST_FOLLOWER = 4067, IDC_CAP_HUNDREDS = 4087 };
    CFollowPage(SmartSettings* settings, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void LoadControls() override;
    void ShowResult(const std::vector<unsigned>& result) override;
    void ReadControls() override;
    // The text of follower box k (0-8), for the main window's 拷贝.
    CString BoxText(int k);

protected:
    void OnClicked(UINT id) override;
    void OnComboChosen(UINT id, int index) override;

private:
    int32_t& Periods();
    void ShowBoxes();

    std::vector<unsigned> m_result;
};
