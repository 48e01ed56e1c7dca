#pragma once
#include "conditions/three/ItemRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include <string>
#include <vector>

// The body of the module's one-page settings dialogs: a group box of item rows (row box, the
// item's inputs, 保留/排除, 容错), then 本级容错 with its edit, 加入列表 and 退出. Each dialog
// is its template and its rows; the rows do the rest (CItemRows).
class CFiveRowsDlg : public CBaseConditionDlg {
public:
    // One row of the template: the row, its captions (row box, then the value controls or the
    // import button, keep, exclude, 容错) and its shape.
    struct Layout {
        ItemRow row;
        std::vector<const char*> texts;
        short lines = 1;   // a text row above 1: a multi-line edit with the import button below the box
        short perLine = 0; // boxes per line, in lines below the row box (0: all on the row's line)
        short pitch = 0;   // units to the next row (0: the template's)
        bool below = true; // perLine boxes start below the row box (else on its line)
    };
    // The template of cx x cy dialog units with the rows in group box groupId, top to bottom
    // (pitch units apart when pitch is not 0).
    static DialogTemplate MakeTemplate(UINT id, const char* caption, short cx, short cy,
                                       const std::vector<Layout>& rows, UINT levelBox, UINT levelEdit,
                                       UINT groupId = IDC_GROUP, short pitch = 0, short boxWidth = 52);
    static std::vector<ItemRow> RowsOf(const std::vector<Layout>& rows);

    CFiveRowsDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows, UINT levelBox, UINT levelEdit,
                 UINT groupId = IDC_GROUP);
    ~CFiveRowsDlg() override;

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;
    void UpdateControls();
    CItemRows& Rows() { return m_rows; }

    enum : UINT { IDC_GROUP = 4999 };

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // After the rows were enabled: what a dialog adds (hidden boxes and the like).
    virtual void AfterUpdate() {}
    // Once the stored items are shown, before the first UpdateControls: a layout of N.
    virtual void ApplyLayout() {}
    // Hides every control of the item's row; moves a control dy pixels (its size kept).
    void HideRow(int item);
    void MoveBy(UINT id, int dy, int dh = 0);

private:
    CItemRows m_rows;
    UINT m_levelBoxId, m_levelEditId, m_groupId;
    CBaseGroupBox m_group;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};

namespace five {

// Pad keys of an arrangement edit: the class keys of a dialog, and the digits 0..n with "*"
// of a group arrangement.
const std::vector<PadKey>& DigitPadKeys(int n);

// Row layouts the dialogs share. A class pair chosen by radio (always kept); three class boxes
// with 保留/排除; a typed row whose pad has keySet ((max << 8) | min); a typed arrangement list,
// multi-line with 导入, whose pad has keys and separates after width characters.
CFiveRowsDlg::Layout PairRow(int item, UINT check, UINT a, UINT b, UINT tolerance, const char* caption,
                             const char* first, const char* second);
CFiveRowsDlg::Layout BoxesRow(int item, UINT check, UINT a, UINT b, UINT c, UINT keep, UINT exclude,
                              UINT tolerance, const char* caption, const char* first, const char* second,
                              const char* third);
CFiveRowsDlg::Layout TypedRow(int item, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance,
                              const char* caption, const char* keyword, int keySet);
CFiveRowsDlg::Layout ArrangeRow(int item, UINT check, UINT edit, UINT import, UINT keep, UINT exclude,
                                UINT tolerance, const char* caption, const char* keyword, const PadKey* keys,
                                int keyCount, int width);

// The bottom line of the list dialogs: 本级容错 with its edit, 加入列表 and 退出.
void AddButtonLine(DialogTemplate* t, UINT levelBox, UINT levelEdit);

// Runs a settings dialog of the module on the condition's record.
int RunDialog(CBaseConditionDlg& dlg, CBaseCondition* condition, ConditionRecord* record,
              ConditionDescriptor* descriptor, IParse* analyser);

} // namespace five
