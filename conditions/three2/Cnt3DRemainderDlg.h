#pragma once
#include "platform/Collections.h"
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

class CBaseSubData;

// A page of the remainder dialog: the divisor radios 9218, 9214-9217 (3 to 7), 保留 / 排除
// (1019 / 1020), 容错 (1016) and its own list window of items.
class CRemainderPageBase : public CBaseChildDialog {
public:
    enum : UINT {
        IDC_SOURCE = 9212,
        IDC_KEEP = 1019,
        IDC_EXCLUDE = 1020,
        IDC_TOLERANCE = 1016,
        IDC_LIST = 61441
    };
    static constexpr UINT kDivisors[5] = {9218, 9214, 9215, 9216, 9217};
    CRemainderPageBase(const DialogTemplate& tpl, int subId);
    ~CRemainderPageBase() override;

    BOOL Create(CWnd* parent);
    // The list window, the input area reset, the list placed.
    void Prepare();
    int SubId() const { return m_subId; }
    CListFltWnd& List() { return m_list; }
    // Adds a stored item (format as stored).
    virtual void AddStored(const BYTE* data, BYTE format, DWORD length) = 0;
    // The checked divisor, 3 when none is.
    int Divisor() const;
    void SetDivisor(int m);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual LRESULT OnListNotify(int code, LPARAM lParam) = 0;
    virtual void ResetInput() = 0;
    virtual CWnd* InputEdit() { return nullptr; }
    virtual int ListTop() const = 0;
    virtual void OnInputClick(UINT) {}
    virtual bool OpenPad(UINT) { return false; }
    void InputChanged();
    void SetKeep(bool keep, bool tolerance);
    // Loads Skin\Num%d.bmp for the push-like box id.
    void Picture(UINT id, int digit);

    CListFltWnd m_list;
    int m_subId;
    const DialogTemplate& m_tpl;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    CBitmap m_pictures[10];
    bool m_created = false;
};

// Settings dialog of the remainder condition (dialog 1001): the pages 余数 (item 1), 余数排列
// (item 2) and 其它余数 (item 3), every list row one instance.
class CCnt3DRemainderDlg : public CBaseConditionDlg {
public:
    enum : UINT { IDD = 1001, IDC_TAB = 8537, IDC_LEVEL_BOX = 1016, IDC_LEVEL_EDIT = 1017 };
    explicit CCnt3DRemainderDlg(CWnd* parent = nullptr);
    ~CCnt3DRemainderDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CRemainderPageBase* Page(int subId) const;
    CBaseTabCtrl& Tabs() { return m_tab; }

private:
    DWORD StoredLength(int subId, int instance) const;

    CBaseTabCtrl m_tab;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    std::vector<std::unique_ptr<CRemainderPageBase>> m_pages;
    int m_shown[3] = {};
};
