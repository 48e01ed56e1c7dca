#pragma once
#include "conditions/ball2/Ball2Dlg.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseRadioButton.h"

namespace ball2 {

// A list dialog without pages: the input controls and the list window of sub-condition 1 on the
// dialog itself, "本级容错" 9092 / 9093 and the two buttons below.
class CListDlg : public CBaseConditionDlg, public CListRows {
public:
    CListDlg(const DialogTemplate& tpl, const char* rowName, std::vector<Column> columns, CPoint listAt,
             int bottomMargin);
    ~CListDlg() override;

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void SkinControls() = 0;
    virtual bool PadFor(UINT /*edit*/, PadSpec* /*spec*/) { return false; }
    virtual UINT InputEdit() const = 0;
    // Controls whose clicks or changes may let the list window modify the selected row.
    virtual bool IsInput(UINT id) const = 0;
    virtual BYTE Format() const { return 1; }
    template <class T> T* Skin(UINT id) {
        if (!GetDlgItem(int(id)))
            return nullptr;
        auto* control = new T;
        control->SubclassDlgItem(id, this);
        m_controls.emplace_back(control);
        return control;
    }
    bool IsChecked(UINT id) const { return IsDlgButtonChecked(int(id)) != 0; }
    void SetChecked(UINT id, bool on) { CheckDlgButton(int(id), on ? BST_CHECKED : BST_UNCHECKED); }
    CString EditText(UINT id) const;

private:
    CPoint m_listAt;
    int m_bottomMargin;
    bool m_listMade = false;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};

} // namespace ball2
