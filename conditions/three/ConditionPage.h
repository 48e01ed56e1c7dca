#pragma once
#include "conditions/three/ItemRows.h"
#include "toolkit/controls/BaseChildDialog.h"

// A page of a tabbed condition dialog: a child dialog made from its template whose item rows
// follow their row check boxes. Pages with more than rows add their own controls.
class CConditionPage : public CBaseChildDialog {
public:
    CConditionPage(const DialogTemplate& tpl, std::vector<ItemRow> rows, CWnd* parent = nullptr);

    BOOL Create(CWnd* parent);
    // Rows back to their defaults (first radio, 保留), then UpdateControls.
    virtual void ResetControls();
    // Each row's controls are enabled only while its row check box is checked.
    virtual void UpdateControls();
    CItemRows& Rows() { return m_rows; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // WM_INPUTHELPER from a row's edit opens the input pad.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const DialogTemplate& m_tpl;
    CItemRows m_rows;
};
