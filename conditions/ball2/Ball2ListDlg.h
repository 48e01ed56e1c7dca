#pragma once
#include "conditions/ball1/BallListDlg.h"
#include "conditions/ball2/Ball2Dlg.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseRadioButton.h"

namespace ball2 {

// A list dialog without pages on BallCore's list dialog: the input controls and the list window
// of sub-condition 1 on the dialog itself, "本级容错" 9092 / 9093 and the two buttons below. A
// stored row whose data does not load stays as a zeroed row.
class CListDlg : public CListClient<CBallListDlg> {
public:
    CListDlg(const DialogTemplate& tpl, const char* rowName, const std::vector<TextColumn>& columns,
             CPoint listAt, int bottomMargin);
    ~CListDlg() override;

    int GetSubState(int subId, int* keep, int* inTolerance) override;
    // WM_LISTFLT_NOTIFY: the list protocol's answer.
    LRESULT Answer(int code, LPARAM lParam) { return m_rows.Notify(code, lParam); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void SkinControls() = 0;
    virtual bool PadFor(UINT /*edit*/, PadSpec* /*spec*/) { return false; }
    virtual UINT InputEditId() const = 0;
    // Controls whose clicks or changes may let the list window modify the selected row.
    virtual bool IsInput(UINT id) const = 0;
    virtual BYTE Format() const { return 1; }
    void InputChanged() { m_rows.InputChanged(); }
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
    void AttachControls() override { SkinControls(); }
    CWnd* InputEdit() override { return GetDlgItem(int(InputEditId())); }
    void PlaceList(int clientWidth, int clientHeight) override;
    BYTE RowFormat() const override { return Format(); }
    IZovPubFunc* ListPubFunc() override { return PubFuncOf(this); }

    CPoint m_listAt;
    int m_bottomMargin;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};

} // namespace ball2
