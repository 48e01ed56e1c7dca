#pragma once
#include "conditions/ball1/BallListCondition.h"
#include "conditions/ball1/BallListDlg.h"
#include "platform/Gdi.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"

// One number group: the numbers of the group and the counts of them a ticket may hold.
struct CodeGroupItem {
    BYTE reserved[128];
    BYTE numbers[64]; // [v] = 1: number v belongs to the group
    BYTE counts[10];  // [k] = 1: exactly k of them pass
    BYTE reserved2[2];
    uint32_t enabled;
    uint32_t keep;
    uint32_t tolerance;
};
static_assert(sizeof(CodeGroupItem) == 216, "the group record is 216 bytes");

class CCodeGroupItemData : public CBallRecordItem<CodeGroupItem> {
public:
    int IsEqual(const CBaseSubData* other) override;
    // "%02d " of the numbers, the trailing blank removed; "%d" of the counts.
    CString NumbersText() const;
    CString CountsText() const;
};

// The number-group condition: rows of groups, each passing tickets holding an allowed count of
// its numbers.
class CCntSSCodeGroup : public CBallListCondition {
public:
    enum { FCID = 0x3001 };
    CCntSSCodeGroup();
    int Edit() override;
    CBaseSubData* CreateSubData() override { return new CCodeGroupItemData; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t param) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

protected:
    int HitRow(const CBaseSubData* row, const BYTE* numbers) const override;
};

// Its settings dialog: 组合输入 (a group per line, the count boxes) and 单一输入 (one group's numbers
// and counts), 保留/排除, 容错 and the list of groups.
class CCntSSCodeGroupDlg : public CBallListDlg {
public:
    enum : UINT {
        IDD = 3002,
        IDC_TAB = 3000,
        IDC_LINES = 3019,
        IDC_COUNTS_LABEL = 4681,
        IDC_COUNT0 = 3111,
        IDC_NUMBERS_LABEL = 3184,
        IDC_NUMBERS = 3017,
        IDC_ONE_COUNTS_LABEL = 3185,
        IDC_ONE_COUNTS = 3018,
        IDC_KEEP = 3182,
        IDC_EXCLUDE = 3183,
        IDC_TOLERANCE = 3016,
    };
    CCntSSCodeGroupDlg();
    CBaseTabCtrl& Tabs() { return m_tab; }

protected:
    void AttachControls() override;
    CWnd* InputEdit() override { return &m_lines; }
    void PlaceList(int width, int height) override;
    void FillColumns(ListFltRow* row) override;
    int BuildItems(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;
    CBaseSubData* NewItem() override { return new CCodeGroupItemData; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CBaseTabCtrl m_tab;
    CBaseScrollEdit m_lines;
    CBaseEdit m_numbers, m_counts;
    CBaseCheckBox m_countBoxes[9], m_tolerance;
    CBaseRadioButton m_keep, m_exclude;
    CWnd m_labels[3];
    CBitmap m_pictures[9];
    bool m_tabsMade = false;
};
