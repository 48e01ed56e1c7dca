#pragma once
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseHistoryEdit.h"
#include "tools/three/BigBaseItem.h"

// "大底筛选": which big bases of a list to show. The caller copies its settings into m_filter,
// runs the dialog and takes m_filter back on IDOK.
class CBigBaseFilterDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 5019,
        IDC_BY_ISSUE = 5192,
        IDC_ISSUE_FROM = 5193,
        IDC_ISSUE_TO = 5194,
        IDC_BY_NAME = 5195,
        IDC_NAMES = 5090,
        IDC_BY_COUNT = 5196,
        IDC_COUNT_FROM = 5197,
        IDC_COUNT_TO = 5198,
    };
    explicit CBigBaseFilterDlg(CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

    BigBaseFilter m_filter;

private:
    void UpdateFields();
    void FillIssues(CBaseComboBox& combo, bool& filled);
    int IssueWidth() const;

    CBaseCheckBox m_byIssue, m_byName, m_byCount;
    CBaseComboBox m_from, m_to;
    CBaseHistoryEdit m_names, m_countFrom, m_countTo;
    bool m_fromFilled = false, m_toFilled = false;
};
