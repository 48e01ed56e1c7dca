#pragma once
#include <map>
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"

// Settings dialog of the toy condition. Per item an enabled box, 保留 and 容错; items 1 and 3
// choose their map with two boxes, item 2 takes typed digits. Items named in m_instances act
// as list items with that many rows, each enabled, kept, in the tolerance group and holding data.
class CToyConditionDlg : public CBaseConditionDlg {
public:
    enum : int {
        IDC_LEVEL_BOX = 1016, IDC_LEVEL_EDIT = 1017,
        // Item n's controls: base + 100 * n: +1 enabled, +2 保留, +3 容错, +4/+5 map bytes (items
        // 1, 3) or +4 the typed edit (item 2).
        IDC_ITEM_BASE = 1000,
    };
    static int Ctl(int item, int part) { return IDC_ITEM_BASE + 100 * item + part; }
    CToyConditionDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

    std::map<int, int> m_instances;

private:
    CBaseCheckBox m_box[4][6];
    CBaseEdit m_typed;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
};
