#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"

class IZovConWnd;
class IZovFilter;

// Dialog 8422 "固定条件对话框": a condition window on the caller's engine. OK keeps the edits after
// validation, Cancel restores the engine's copy taken at opening. Without that copy, or without
// the inner window, the dialog does not open.
class CFixedConditionDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 8422 };
    CFixedConditionDlg(int type, IZovFilter* filter, CWnd* parent = nullptr);
    ~CFixedConditionDlg() override;
    IZovConWnd* Inner() const { return m_inner; }
    IZovFilter* Filter() const { return m_filter; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    int m_type;
    IZovFilter* m_filter;
    IZovConWnd* m_inner = nullptr;
    bool m_hasTemp = false;
    CBaseButton m_ok, m_cancel;
};
