#pragma once
#include "conditions/ball1/BallListCondition.h"
#include "conditions/ball1/BallListDlg.h"
#include "conditions/ball1/NumberPatternSet.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"

// The banker-number condition: rows of banker sets; a set passes a ticket when any of its rows
// does.
class CCntSSGall : public CBallListCondition {
public:
    enum { FCID = 0x3000 };
    CCntSSGall();
    int Edit() override;
    CBaseSubData* CreateSubData() override { return new CNumberPatternSet; }
    // values is not used; the set comes from the text in extra (rows ended by ";").
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

protected:
    int HitRow(const CBaseSubData* row, const BYTE* numbers) const override;
};

// Its settings dialog: the banker text, 单行处理 / 分行处理 (kept in configuration value 1104),
// 保留/排除, 容错 and the list of sets.
class CCntSSGallDlg : public CBallListDlg {
public:
    enum : UINT {
        IDD = 3001,
        IDC_TEXT = 3023,
        IDC_ONE_LINE = 3169,
        IDC_SPLIT = 3170,
        IDC_KEEP = 3182,
        IDC_EXCLUDE = 3183,
        IDC_TOLERANCE = 3027,
        CFG_PROCESSING = 1104,
    };
    CCntSSGallDlg();
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;

protected:
    void AttachControls() override;
    CWnd* InputEdit() override { return &m_text; }
    void PlaceList(int width, int height) override;
    BYTE RowFormat() const override { return CNumberPatternSet::FORMAT; }
    void FillColumns(ListFltRow* row) override;
    int BuildItems(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;
    CBaseSubData* NewItem() override { return new CNumberPatternSet; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void StoreProcessing();
    CBaseScrollEdit m_text;
    CBaseCheckBox m_oneLine, m_split, m_tolerance;
    CBaseRadioButton m_keep, m_exclude;
    int m_stored = 0;
};
