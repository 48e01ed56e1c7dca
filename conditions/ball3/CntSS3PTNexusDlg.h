/*
 * Declares a dialog that combines two typed position rows with the list of relation rules. The
 * public overrides extend the per-id exchange of CBallListDlg to ids 1 and 2; the protected ones
 * serve the list.
 */
#pragma once
#include "conditions/ball1/BallListDlg.h"
#include "conditions/ball3/CntSS3PTNexus.h"
#include "conditions/three/ItemRows.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseRadioButton.h"

// 关系条件设置: the positions of the largest (id 1) and smallest (id 2) ball as typed rows, and the
// list of relation rules (id 3).
class CCntSS3PTNexusDlg : public CBallListDlg {
public:
    // PositionRows, the template and AttachControls all rely on these ids. The position rows also
    // use 4280-4282 and 4284-4286, which have no names here, so new controls must avoid those
    // numbers.
    enum : UINT {
        IDD = 2011,
        IDC_MAX_ROW = 4279,
        IDC_MAX_EDIT = 4287,
        IDC_MIN_ROW = 4283,
        IDC_MIN_EDIT = 4244,
        IDC_FIRST = 4288,
        IDC_RELATION = 4289,
        IDC_SECOND = 4460,
        IDC_KEEP = 4290,
        IDC_EXCLUDE = 4291,
        IDC_TOLERANCE = 4292,
        IDC_LEVEL_BOX2 = 2001,
        IDC_LEVEL_EDIT2 = 2000
    };
    CCntSS3PTNexusDlg();

    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

protected:
    void AttachControls() override;
    // The relation input consists of combos only, so the edit offered is the one for the largest
    // ball's position.
    CWnd* InputEdit() override { return GetDlgItem(IDC_MAX_EDIT); }
    void PlaceList(int width, int height) override;
    void FillColumns(ListFltRow* row) override;
    int BuildItems(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;
    CBaseSubData* NewItem() override { return new CRelationItemData; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Holds the rows for ids 1 and 2 only; rules of id 3 stay in the list.
    CItemRows m_positions;
    CBaseComboBox m_first, m_relation, m_second;
    CBaseRadioButton m_keep, m_exclude;
    CBaseCheckBox m_tolerance;
};
