#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"

// "大底名称格式设置": the two separators of generated big-base names. The caller puts them into
// m_separator1 and m_separator2 and takes them back on IDOK.
class CBigBaseNameFormatDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 5011, IDC_DEFAULT = 3, IDC_SEPARATOR1 = 5112, IDC_SEPARATOR2 = 5113 };
    explicit CBigBaseNameFormatDlg(CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    char m_separator1 = '-', m_separator2 = '-';

private:
    void UpdateOk();
    CBaseEdit m_first, m_second;
    CBaseButton m_default, m_ok, m_cancel;
};
