#pragma once
#include "components/services/arrange/BaseCheckTree.h"
#include "platform/DialogTemplate.h"
#include "platform/ImageList.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"

namespace zovother {

class CConditionOrder;

// The condition order dialog: the catalogue as a check tree (conditions, their groups and items)
// in the order the component's map gives; OK stores the tree's choice and order in the component.
class CConditionOrderDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 3042,
        IDC_TREE = 3165,
        IDC_NOTE = 1002,
        IDC_NOTE_GROUP = 1032,
        IDC_DEFAULT = 3009,
        IDC_OPEN = 3001,
        IDC_SAVE = 3031,
    };
    CConditionOrderDlg(CConditionOrder* order, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    // Rebuilds the tree from the component's choice and map.
    void FillTree();
    // Tree to component: the ticked codes and the map of the order.
    void Apply();
    CBaseCheckTree& Tree() { return m_tree; }

protected:
    void OnOK() override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnOpen();
    void OnSave();
    void OnDefault();

    CConditionOrder* m_order;
    BYTE m_mask;
    CBaseCheckTree m_tree;
    CBaseGroupBox m_group;
    CBaseButton m_ok, m_cancel, m_default, m_open, m_save;
    CImageList m_images, m_stateImages;
};

} // namespace zovother
