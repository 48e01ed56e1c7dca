/*
 * Adapts the shared list dialog to rows of CRepeatItemData. The overrides create a row, expose its
 * switches, render its columns and move it between object and controls. Several cast the row
 * without a check, so NewRow and Build must create no other type.
 */
#pragma once
#include "conditions/ball2/Ball2ListDlg.h"

// Settings dialog of the repeat condition: the mode, the draw offsets, the allowed repeat counts
// and the rule list.
class CCntSSRepeatDlg : public ball2::CListDlg {
public:
    enum : UINT {
        IDD = 8347,
        IDC_EACH = 9202,
        IDC_TOGETHER = 9203,
        IDC_KEEP = 9201,
        IDC_EXCLUDE = 9200,
        IDC_TOLERANCE = 9199,
        IDC_OFFSETS = 9207,
        IDC_RANGE = 9230,
        IDC_COUNTS = 9206,
    };
    CCntSSRepeatDlg();
    void ResetControls() override;

protected:
    void SkinControls() override;
    bool PadFor(UINT edit, ball2::PadSpec* spec) override;
    UINT InputEditId() const override { return IDC_OFFSETS; }
    bool IsInput(UINT id) const override;
    BYTE Format() const override { return 2; }
    CBaseSubData* NewRow() const override;
    void Flags(CBaseSubData* item, int** enabled, int** keep, int** tolerance) const override;
    std::vector<CString> Texts(CBaseSubData* item) const override;
    // Adds one new rule and returns 1, or returns 0 when the input does not parse.
    int Build(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;
};
