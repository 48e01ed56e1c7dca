#pragma once
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Input.h"
#include "platform/ModalLoop.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"

#include <memory>

namespace zovother {

// The progress dialog (template 1005): a status line, the bar and, when cancel is offered, a
// cancel button guarded by a question.
class CProgressDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 1005, IDC_STATUS = 1002, IDC_BAR = 1034 };

    CProgressDlg();
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

    CProgressCtrl* Bar() { return &m_bar; }
    // Runs the pending messages: painting of every window and the cancel button's input.
    void Pump();

    BOOL confirmCancel = TRUE;
    BOOL cancelled = FALSE;
    BOOL created = FALSE;

private:
    CBaseButton m_cancel;
    CProgressCtrl m_bar;
    HCURSOR m_waitCursor = nullptr;
    // The work behind the box, which the program's exit ends as a confirmed cancel does.
    std::unique_ptr<TaskNote> m_task;
    bool m_asking = false; // the cancel's question waits on the screen
    void EndAsConfirmed();
};

}  // namespace zovother
