#pragma once
#include "conditions/three/ItemRows.h"
#include "conditions/three2/RowPages.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include <vector>

// A settings dialog of one table of item rows inside a group box (1026), with "本级容错" 1016 and
// its edit 1017, "加入列表" and "退出" below: the rows follow their check boxes, the "选" buttons
// and the pads of the edits are the rows' own.
class CRowConditionDlg : public CBaseConditionDlg {
public:
    enum : UINT { IDC_GROUP = 1026, IDC_LEVEL_BOX = 1016, IDC_LEVEL_EDIT = 1017 };
    CRowConditionDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows, CWnd* parent = nullptr);

    // The template: the rows top to bottom in the group box, then the bottom row.
    static DialogTemplate Template(UINT id, const char* caption, short cx,
                                   const std::vector<tri2::RowText>& rows, short valueWidth = 40,
                                   short checkWidth = 56);

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;
    CItemRows& Rows() { return m_rows; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A pad the dialog opens itself for edit id (keys the rows cannot describe); false: the row's.
    virtual bool OpenOwnPad(UINT) { return false; }
    void UpdateControls();

private:
    CItemRows m_rows;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
