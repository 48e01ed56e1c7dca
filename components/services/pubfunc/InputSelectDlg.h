#pragma once
#include "components/services/pubfunc/InputSelectModel.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseListCtrl.h"

namespace zovother {

// The input-selection dialog (template 1000): every item of a list as a check cell, ticked
// singly, by row, column, group or all, written back as a comma-separated text.
class CInputSelectDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 1000,
        IDC_ITEMS = 1009,
        IDC_GROUPS = 1010,
        IDC_SELECT_ALL = 1008,
        IDC_CLEAR_ALL = 1011,
        IDC_SUM_LABEL = 1012,
        IDC_DIFF_LABEL = 1013,
    };

    CInputSelectDlg(const char* key, const char* title, char* text, int size, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CInputSelectModel model;
    CString tablePath;
    int numbersPerDraw = 3;

private:
    void FillItems();
    void FillGroups();
    void LayOut();
    void ShowItemStates();
    void SetEverything(BOOL state);
    void Message(const char* text);

    CString m_key;
    CString m_title;
    char* m_text;
    int m_size;
    CBaseListCtrl m_items, m_groups;
    CBaseButton m_all, m_none, m_ok, m_cancel;
};

}  // namespace zovother
