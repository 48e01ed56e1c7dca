#pragma once
#include "conditions/ball2/Ball2Dlg.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseRadioButton.h"

namespace ball2 {

// A group of number-captioned push buttons (radios or boxes) drawn with "Num%d.bmp".
struct NumberButtons {
    std::vector<UINT> ids;
    int first = 0; // the number of the first button
};
// Template lines of the buttons from x at top, 16 units apart.
void AddNumberButtons(std::vector<DialogItem>* items, const NumberButtons& buttons, short x, short top,
                      bool radios);

// A tab page of a list dialog: its input controls above the list window (the rows of one
// sub-condition). Any click or text change runs the page's update and tells the list window.
class CListPage : public CBaseChildDialog, public CListRows {
public:
    CListPage(const DialogTemplate& tpl, int subId, const char* rowName, int nameWidth, int contentWidth,
              int listTop);
    ~CListPage() override;
    BOOL Create(CWnd* parent) { return CDialog::Create(m_tpl, parent); }
    int SubId() const { return m_subId; }
    // The page's own enabling and showing rules after a control changed.
    virtual void Update() {}

    // The checked button's number, or fallback when none is.
    int CheckedNumber(const NumberButtons& buttons, int fallback) const;
    void CheckNumber(const NumberButtons& buttons, int number);
    // Buttons first..last shown, the others hidden and cleared.
    void ShowNumbers(const NumberButtons& buttons, int last);
    bool IsChecked(UINT id) const { return IsDlgButtonChecked(int(id)) != 0; }
    void SetChecked(UINT id, bool on) { CheckDlgButton(int(id), on ? BST_CHECKED : BST_UNCHECKED); }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The skinned controls beyond the number buttons, made before the list window.
    virtual void SkinControls() {}
    virtual bool PadFor(UINT /*edit*/, PadSpec* /*spec*/) { return false; }
    // The edit the list window keeps as the input.
    virtual UINT InputEdit() const { return 0; }
    std::vector<CString> Texts(CBaseSubData* item) const override;
    // Skins a control of the page (kept for the page's life).
    template <class T> T* Skin(UINT id) {
        if (!GetDlgItem(int(id)))
            return nullptr;
        auto* control = new T;
        control->SubclassDlgItem(id, this);
        m_controls.emplace_back(control);
        return control;
    }
    void Numbers(const NumberButtons& buttons, bool radios);
    CString EditText(UINT id) const;
    int ComboIndex(UINT id) const;

    const DialogTemplate& m_tpl;
    int m_subId;

private:
    int m_listTop;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    std::vector<std::unique_ptr<CBitmap>> m_pictures;
};

// The list pages of a tabbed list dialog: the framework's instances are their rows.
class CListTabDlg : public CTabDlg {
public:
    explicit CListTabDlg(const DialogTemplate& tpl) : CTabDlg(tpl) {}
    CListPage* PageOf(int subId) const;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    void ResetControls() override;
};

} // namespace ball2
