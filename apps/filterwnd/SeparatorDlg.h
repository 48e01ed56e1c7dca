#pragma once
#include "interfaces/ConfigRecords.h"
#include "platform/DialogTemplate.h"
#include "toolkit/controls/BaseDialog.h"

// Dialog 2015 "编辑器设置": the identification note and the separators of the editor texts.
class CSeparatorDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 2015,
        IDC_SOURCE_NOTE = 5053,
        IDC_GROUP = 5054,
        IDC_NUMBER_LABEL = 2046,
        IDC_NUMBER = 2047,
        IDC_RECORD_LABEL = 2048,
        IDC_RECORD = 2049,
        IDC_EXTRA_LABEL = 2050,
        IDC_EXTRA = 2051,
        IDC_DEFAULT = 5050,
    };
    // format: the editor's CodeFormat record (221) of the open family; OK writes it back.
    CSeparatorDlg(CodeFormat* format, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // The refusal for a separator, empty when it is allowed.
    CString Refusal(UINT label, const CString& text) const;

    CodeFormat* m_format;
    int m_family = 0;
    bool m_separators = false;
};
