/*
 * Declares the rule dialog as a set of hooks over CBallListDlg, with CSpecialSumItemData as the
 * row type throughout.
 */
#pragma once
#include "conditions/ball1/BallListDlg.h"
#include "conditions/ball3/CntSS3PTESum.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseRadioButton.h"

// 特码和条件设置: the kind, the allowed sums, 保留/排除, 容错 and the list of rules.
class CCntSS3PTESumDlg : public CBallListDlg {
public:
    // The template creates controls under these ids and AttachControls looks them up again, so
    // both must use the same values. The two LEVEL ids go to the base constructor.
    enum : UINT {
        IDD = 2010,
        IDC_KIND = 4543,
        IDC_SUMS = 4546,
        IDC_KEEP = 4544,
        IDC_EXCLUDE = 4545,
        IDC_TOLERANCE = 4299,
        IDC_LEVEL_BOX2 = 2001,
        IDC_LEVEL_EDIT2 = 2000
    };
    CCntSS3PTESumDlg();

protected:
    void AttachControls() override;
    CWnd* InputEdit() override { return &m_sums; }
    void PlaceList(int width, int height) override;
    void FillColumns(ListFltRow* row) override;
    int BuildItems(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;
    // Must create the same type that FillColumns casts to without a check.
    CBaseSubData* NewItem() override { return new CSpecialSumItemData; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // These wrap real windows only after AttachControls has run.
    CBaseComboBox m_kind;
    CBaseEdit m_sums;
    CBaseRadioButton m_keep, m_exclude;
    CBaseCheckBox m_tolerance;
};
