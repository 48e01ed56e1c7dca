#pragma once
#include "components/services/input/InputPadModel.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseGroupBox.h"
#include <memory>
#include <vector>

namespace zovother {

// The number pad window (template 103): key buttons below an edit that type into it, and a
// help text for its keyword. It destroys itself when the mouse leaves both it and the edit.
class CInputPadDlg : public CDialog {
public:
    enum : UINT {
        IDD = 103,
        IDC_BACKSPACE = 1003,
        IDC_CLEAR = 1004,
        IDC_HELP = 1005,
        IDC_SELECT = 1006,
        IDC_HELP_BOX = 1002,
        kTimerId = 100,
    };

    CInputPadDlg();
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The pad's settings; Create resets them.
    CInputPadModel model;
    CWnd* targetEdit = nullptr;
    PadRect editRect;
    // The controls of the edit's window, which the pad leaves free as far as it can.
    PadSurround around;
    CString helpText;
    CRect helpRect;
    bool helpShown = false;
    PadRect padRect;
    PadRect windowRect;

    // Gives the key button of slot index its caption.
    void ShowKeyCaption(int index);
    void Layout();
    void PressKey(int controlId);
    void Backspace();
    void ToggleHelp();
    // Where the window still lies over what a click acts on it shows holes, so a click there
    // reaches it.
    void LeaveClickablesFree();

private:
    std::unique_ptr<CBaseButton[]> m_keys;
    CBaseButton m_backspace, m_clear, m_help, m_select;
    CBaseGroupBox m_helpBox;
    CBrush m_brush;
};

} // namespace zovother
