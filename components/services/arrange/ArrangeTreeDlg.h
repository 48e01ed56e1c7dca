#pragma once
#include "components/services/arrange/BaseCheckTree.h"
#include "interfaces/IArrange.h"
#include "platform/DialogTemplate.h"
#include "platform/ImageList.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"
#include <vector>

namespace zovother {

class CArrange;

// The check-tree dialog of IArrange modes 3 (flat) and 4 (grouped by the ids' sub-group bits):
// ticked items are shown by the caller, dragging orders them; OK stores the display item records.
class CArrangeTreeDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 1006,
        IDC_TREE = 3166,
        IDC_NOTE = 1002,
        IDC_LEFT = 1035,
        IDC_RIGHT = 1036,
        IDC_FIXED_GROUP = 1037,
        IDC_LEFT_LABEL = 1038,
        IDC_RIGHT_LABEL = 1039,
        IDC_DEFAULT = 3009,
    };
    // The most records read from a value.
    static constexpr int kMaxRecords = 100;

    CArrangeTreeDlg(CArrange& settings, BOOL grouped, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void LoadRecords(const DisplayItemRecord* buffer, int length);
    void ApplyHiddenAndNames();
    CBaseCheckTree& Tree() { return m_tree; }
    const std::vector<DisplayItemRecord>& Records() const { return m_records; }

protected:
    void OnOK() override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillFlat();
    void FillGrouped();
    void CollectGrouped(HTREEITEM item);
    void OnDefault();
    void SelectSpecials();
    bool IsFixed(DWORD id) const;

    CArrange& m_settings;
    BOOL m_grouped;
    std::vector<DisplayItemRecord> m_records;
    std::vector<DWORD> m_removedIndexes;
    std::vector<DisplayItemRecord> m_removedRecords;
    int m_checkedCount = 0;
    BYTE m_specialCount = 0;
    int m_specials[4] = {-1, -1, -1, -1};
    CBaseCheckTree m_tree;
    CBaseComboBox m_left, m_right;
    CBaseGroupBox m_group;
    CBaseButton m_ok, m_cancel, m_default;
    CImageList m_images, m_stateImages;
};

} // namespace zovother
