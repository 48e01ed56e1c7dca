#pragma once
#include "conditions/three/Cnt3DSixItemDlg.h"

// Settings dialog of the two-class conditions (大小, 奇偶, 质合): the count row, the arrangement
// row with "选", for 奇偶 the 奇偶连 row with its three class boxes, and the level tolerance.
class CCnt3DTwoStateDlg : public CBaseConditionDlg {
public:
    using Row = CCnt3DSixItemDlg::Row;
    using Pad = CCnt3DSixItemDlg::Pad;
    struct Member {
        UINT templateId;
        const char* caption;
        short height;
        const char* labels[3]; // of the rows' on boxes
        Row rows[4];           // items 1-3 (item 3: value 0)
        UINT choose;           // "选" of item 2
        UINT runBoxes[3];      // 奇偶连: N, O, J (0: no item 3)
        UINT levelBox, levelEdit, group;
        const char* countKeyword;
        Pad pad; // of item 2's edit
        const char* selectionKey;
        const char* selectionTitle;
    };

    explicit CCnt3DTwoStateDlg(const Member& member);
    static const DialogTemplate& TemplateOf(const Member& member);

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

    void UpdateControls();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int Items() const { return m_member.runBoxes[0] ? 3 : 2; }
    void OnChoose();
    LRESULT OnInputHelper(WPARAM id);

    const Member& m_member;
    CBaseGroupBox m_group;
    CCnt3DSixItemDlg::RowBoxes m_rows[4];
    CBaseCheckBox m_run[3];
    CBaseEdit m_values[3];
    CBaseButton m_choose;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
