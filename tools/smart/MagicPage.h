/*
 * Declares the page that edits the magic-number settings, with the control ids its template and
 * handlers share.
 */
#pragma once
#include "tools/smart/SmartPageDlg.h"

// Page 4006 of the magic-number method.
class CMagicPage final : public CSmartPageDlg {
public:
    enum : UINT {
        IDD = 4006,
        // First of three consecutive ids, 4078 to 4080, one per level; keep 4079 and 4080 free.
        IDC_LEVEL1 = 4078,
        IDC_ZONE_BLUE = 4087,
        IDC_ZONE_CROSS = 4088,
        IDC_ZONE_RED = 4086
    };
    CMagicPage(SmartSettings* settings, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void LoadControls() override;
    void ReadControls() override;

protected:
    void OnClicked(UINT id) override;
    void OnComboChosen(UINT id, int index) override;
};
