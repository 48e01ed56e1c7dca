#pragma once
#include "platform/CString.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"

// Dialog 1025: asks for a name of at most 32 bytes.
class CNameInputDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 1025, IDC_NAME = 1147, kMaxNameBytes = 32 };
    CNameInputDlg(CWnd* parent, const char* caption, const char* name);
    static const DialogTemplate& Template();
    // Gives the constructor's name until OnOK accepts another. The reference points into the
    // dialog, so copy the text if it must outlive the dialog object.
    const CString& Name() const { return m_name; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_caption, m_name;
    CBaseEdit m_edit;
    CBaseButton m_ok, m_cancel;
};
