#pragma once
#include "conditions/three/ItemRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include <memory>
#include <string>
#include <vector>

// One row of a ball settings dialog: the item's controls (row box, values, 保留/排除, 容错, the
// edit's pad) and how the row is laid out. Rows of one band are hidden together.
struct BallDlgRow {
    ItemRow row{};
    const char* label;
    std::vector<const char*> valueTexts; // captions of the value boxes or radios
    bool multiLine = false;              // the edit goes on its own lines below the row box
    int band = 0;
};

// The settings dialog of the ball conditions whose items are rows of one page: the rows framed by
// a group box, 本级容错 (3034 with its edit 3035), 加入列表 and 退出. A row box enables its row;
// an edit asks its pad; 导入 appends text files to its edit.
class CBallRowsDlg : public CBaseConditionDlg {
public:
    enum { IDC_LEVEL_BOX = 3034, IDC_LEVEL_EDIT = 3035, IDC_GROUP = 7281 };
    CBallRowsDlg(UINT templateId, const char* caption, short width, std::vector<BallDlgRow> rows);
    ~CBallRowsDlg() override;

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

    void UpdateControls();
    // Number keys 0..9 and "*" as pad keys, for the rows' edits.
    static const PadKey* DigitKey(int digit);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The bands this lottery does not offer; ResetControls hides them and closes the gaps.
    virtual bool BandShown(int /*band*/) const { return true; }
    // After the bands were laid out (the big/small dialog hides more).
    virtual void AfterLayout() {}
    // Hides the controls of ids and moves every control below them up by their band's height.
    void HideBand(int band);
    void MoveUp(UINT id, int dy);
    void Hide(UINT id);

    std::vector<BallDlgRow> m_spec;
    CItemRows m_rows;
    CBaseGroupBox m_group;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;

private:
    static DialogTemplate MakeTemplate(UINT id, const char* caption, short width,
                                       const std::vector<BallDlgRow>& rows);
    std::vector<UINT> BandIds(int band) const;
    DialogTemplate m_tpl;
    bool m_laidOut = false;
};
