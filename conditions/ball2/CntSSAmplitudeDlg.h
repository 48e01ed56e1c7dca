/*
 * Declares the amplitude dialog as a set of overrides on ball2::CListDlg, which supply the input
 * controls, the record type and the conversion between the two.
 */
#pragma once
#include "conditions/ball2/Ball2ListDlg.h"

// Settings dialog of the amplitude condition: a position, the allowed amplitudes and the rule
// list.
class CCntSSAmplitudeDlg : public ball2::CListDlg {
public:
    // The template creates the controls under these ids and the handlers look them up by the same
    // ids, so both must change together.
    enum : UINT {
        IDD = 7141,
        IDC_POSITION = 9197,
        IDC_AMPLITUDE = 9198,
        IDC_KEEP = 9201,
        IDC_EXCLUDE = 9200,
        IDC_TOLERANCE = 9199,
    };
    CCntSSAmplitudeDlg();

protected:
    void SkinControls() override;
    bool PadFor(UINT edit, ball2::PadSpec* spec) override;
    UINT InputEditId() const override { return IDC_AMPLITUDE; }
    bool IsInput(UINT id) const override;
    CBaseSubData* NewRow() const override;
    void Flags(CBaseSubData* item, int** enabled, int** keep, int** tolerance) const override;
    std::vector<CString> Texts(CBaseSubData* item) const override;
    int Build(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;
};
