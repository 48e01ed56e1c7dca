#pragma once
#include "platform/DialogTemplate.h"
#include "platform/ImageList.h"
#include "platform/ListCtrl.h"
#include "platform/TreeCtrl.h"
#include "toolkit/controls/BaseDialog.h"
#include <string>
#include <vector>

class IConditionOrder;
class IParse;

// "特征串自定义查询" (dialog 3034): one condition item and a sequence of its values ("*" any).
class CStamCustomDlg final : public CBaseDialog {
public:
    enum : UINT {
        IDD = 3034,
        IDC_TREE = 3046,
        IDC_VALUES = 3047,
        IDC_STRING = 3048,
        IDC_CURRENT = 3050,
        IDC_VALUES_CAPTION = 3052,
        IDC_COMMON = 3055,
    };
    CStamCustomDlg();
    ~CStamCustomDlg() override;
    static const DialogTemplate& Template();
    void SetReceiver(CWnd* receiver, IParse* parse) {
        m_receiver = receiver;
        m_parse = parse;
    }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

    void BuildTree();
    // Selects the tree node of this item code (the first under "所有条件集合"); false when absent.
    bool SelectItem(DWORD code);
    // Lists the values of the node's item (the tree's selection change).
    void ChooseNode(DWORD code);
    // The commands of the feature-string list's context menu (1000 ... 9000 + c).
    void RunCommand(UINT command);
    void ForgetLastQuery() { m_lastCaption.Empty(); }
    IConditionOrder* CommonOrder() { return m_commonOrder; }

    // What the window reads after WM_STAM_CUSTOM_DONE (1).
    DWORD ItemCode() const { return m_itemCode; }
    const std::vector<int>& PatternValues() const { return m_patternValues; }
    const CString& CurrentCaption() const { return m_currentCaption; }
    const CString& CurrentText() const { return m_currentText; }
    int ValueCount() const { return m_values.GetSafeHwnd() ? m_values.GetItemCount() : 0; }
    int RowCount() const { return m_string.GetSafeHwnd() ? m_string.GetItemCount() : 0; }

private:
    void ShowCurrent();
    void AddRow(int index, const CString& text, int value);
    int SelectedRow() const;

    CWnd* m_receiver = nullptr;
    IParse* m_parse = nullptr;
    IConditionOrder* m_commonOrder = nullptr;
    CTreeCtrl m_tree;
    CImageList m_treeImages;
    CListCtrl m_values, m_string;
    CString m_currentCaption, m_currentText, m_lastCaption, m_lastText;
    DWORD m_itemCode = 0;
    std::vector<int> m_patternValues;
};
