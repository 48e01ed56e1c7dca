#pragma once
#include "interfaces/ICondition.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"

// Renames one condition (through SetName) or one named record (the name at byte 2, up to 31
// bytes, as in a sub-condition record). IDOK when the name changed, IDCANCEL otherwise.
class CConditionNameDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 6072, IDC_NAME = 6056, IDC_DEFAULT = 6072, kMaxName = 30 };
    explicit CConditionNameDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    ICondition* m_condition = nullptr;
    BYTE* m_record = nullptr; // used when m_condition is null

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CString CurrentName() const;
    CBaseEdit m_edit;
    CBaseButton m_ok, m_cancel, m_default;
};
