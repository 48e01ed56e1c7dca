#pragma once
#include "platform/Gdi.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <memory>
#include <vector>

namespace five {
class CRemainderItemData;
}
using five::CRemainderItemData;

// A page of the remainder dialog for one item: the divisor buttons 4641-4645 (3 to 7), 保留 /
// 排除 (6000 / 6001), 容错 (4413), the page's own value inputs and its list window of rows.
class CRemainderPageBase : public CBaseChildDialog {
public:
    enum : UINT {
        IDC_KIND = 4640,
        IDC_KEEP = 6000,
        IDC_EXCLUDE = 6001,
        IDC_TOLERANCE = 4413,
        IDC_VALUES = 4367,
        IDC_LIST = 61441
    };
    static constexpr UINT kDivisors[5] = {4641, 4642, 4643, 4644, 4645};
    CRemainderPageBase(const DialogTemplate& tpl, int itemId);
    ~CRemainderPageBase() override;

    BOOL Create(CWnd* parent);
    // Pictures, the list window, the inputs reset, the list placed.
    void Initialise();
    int ItemId() const { return m_itemId; }
    CListFltWnd& List() { return m_list; }
    // The divisor on, 0 when none is.
    int Divisor() const;
    void SetDivisor(int d);
    // The remainder buttons 0 .. d - 1 shown, the others hidden and cleared (pages 4082, 4121).
    void ShowRemainders();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnListNotify(int code, LPARAM lParam);
    // The row of the inputs; null when they are refused.
    virtual CRemainderItemData* Build() = 0;
    virtual void Show(const CRemainderItemData* row) = 0;
    virtual void ClearValues() = 0;
    virtual void Reset() = 0;
    virtual void OpenPad() {}
    virtual const char* NameOf(const CRemainderItemData* row) const = 0;
    // Buttons 0-6 of the remainders (none on pages 4016 and 4120).
    virtual const UINT* RemainderButtons() const { return nullptr; }
    virtual void ListRect(int* top, int* bottomMargin) const = 0;
    CRemainderItemData* NewRow() const;
    void InputChanged();
    void SetKeep(bool keep, bool tolerance);

    CListFltWnd m_list;
    int m_itemId;
    bool m_told = false; // Build refused the input with a message of its own
    const DialogTemplate& m_tpl;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    CBitmap m_pictures[10];
};

// Settings dialog "余数条件设置" (4015): the pages 余数 (0x0001), 余数个数 (0x0301), 余数排列
// (0x0101) and 其它余数 (0x0201) on tab 5507, every list row one instance.
class CCntP5RemainderDlg : public CBaseConditionDlg {
public:
    enum : UINT { IDD = 4015, IDC_TAB = 5507, IDC_LEVEL_BOX = 4413, IDC_LEVEL_EDIT = 4547 };
    explicit CCntP5RemainderDlg(CWnd* parent = nullptr);
    ~CCntP5RemainderDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    // The page of item subId, or null.
    CRemainderPageBase* PageOf(int subId) const;
    CRemainderPageBase* PageAt(int tab) const {
        return tab >= 0 && tab < int(m_pages.size()) ? m_pages[size_t(tab)].get() : nullptr;
    }
    CBaseTabCtrl& Tabs() { return m_tab; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CRemainderItemData* CurrentRow(int subId) const;
    CBaseTabCtrl m_tab;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    std::vector<std::unique_ptr<CRemainderPageBase>> m_pages;
};
