#pragma once
#include "conditions/three/ItemRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"

// A settings dialog of this module made from its item rows: group box 2000 around the rows, the
// level tolerance 2037 "本级容错" with edit 2038, "确定" and "取消". Each radio pair is kept
// exclusive by the dialog (every radio is a group of its own).
class CSZRowsDlg : public CBaseConditionDlg {
public:
    enum : UINT { IDC_GROUP = 2000, IDC_LEVEL_BOX = 2037, IDC_LEVEL_EDIT = 2038 };

    // A template of cx x cy dialog units with the rows (texts by row, as AddTemplateRow takes
    // them) from top, 20 units apart; a line where lineAfter rows stand (0: none).
    static DialogTemplate MakeTemplate(UINT id, const char* caption, short cx, short cy,
                                       const std::vector<ItemRow>& rows,
                                       const std::vector<std::vector<const char*>>& texts, int lineAfter = 0);

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;
    // Each row's controls follow its item box; 2038 follows 2037.
    void UpdateControls();

protected:
    CSZRowsDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // An edit whose pad the dialog opens itself (further keys or settings); false: not such.
    virtual bool OpenOwnPad(UINT) { return false; }

    DialogTemplate m_tpl;
    CItemRows m_rows;

private:
    CBaseGroupBox m_group;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
