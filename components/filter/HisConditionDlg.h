#pragma once
#include "components/filter/HisItemPage.h"
#include "components/filter/HisMemberPage.h"
#include "interfaces/IConHis.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"

struct ConditionDescriptor;
class IInput;
class IZovPubFunc;

// Settings of a history condition: its history items (page 0), its member conditions (page 1)
// and one level tolerance over both. The record changes only on OK.
class CHisConditionDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 6062, IDC_TAB = 6042, IDC_LEVEL_BOX = 6024, IDC_LEVEL_EDIT = 6025 };
    // itemSlots: the map entries reserved for history items (16, or the catalogue's item count).
    CHisConditionDlg(HistoryConditionRecord* record, ConditionDescriptor* descriptor, int itemSlots,
                     IInput* input, IZovPubFunc* pubFunc, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CHisItemPage& ItemPage() { return m_itemPage; }
    CHisMemberPage& MemberPage() { return m_memberPage; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    HistoryConditionRecord* m_record;
    ConditionDescriptor* m_descriptor;
    int m_slots;
    IInput* m_input;
    IZovPubFunc* m_pubFunc;
    CBaseTabCtrl m_tabs;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    CHisItemPage m_itemPage;
    CHisMemberPage m_memberPage;
};
