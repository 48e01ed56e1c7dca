#pragma once
#include "conditions/three/ConditionPage.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <memory>
#include <vector>

class CBaseCondition;

// The frame the tabbed condition dialogs of the three-digit modules share: tab control 8537
// carrying the pages (or the id the dialog names), "本级容错" (1092 with its edit 1093, or the ids
// the dialog names),
// "加入列表" (OK) and "退出" (cancel).
class CTabbedConditionDlg : public CBaseConditionDlg {
public:
    enum { IDC_TAB = 8537, IDC_LEVEL_BOX = 1092, IDC_LEVEL_EDIT = 1093 };
    CTabbedConditionDlg(const DialogTemplate& tpl, CWnd* parent = nullptr, UINT levelBox = IDC_LEVEL_BOX,
                        UINT levelEdit = IDC_LEVEL_EDIT, UINT tab = IDC_TAB);
    ~CTabbedConditionDlg() override;

    // Hands the dialog the condition's record, catalogue entry, analyser and services.
    void Bind(CBaseCondition* condition, ConditionRecord* record, ConditionDescriptor* descriptor,
              IParse* analyser, IZovPubFunc* pubFunc, IInput* input);
    // Points the level-tolerance members at the edit and the box, runs the framework's
    // initialisation and enables the edit only while the box is checked.
    BOOL OnInitDialog() override;
    // 1092 clicked: 1093 follows it.
    void OnToleranceCheck() { OnLevelToleranceClicked(); }

    // Items go to the page row Route names; ids without a row: shown nowhere, state 1 with the
    // outputs untouched, no data, no edit.
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

    CBaseTabCtrl& Tabs() { return m_tab; }
    CConditionPage* Page(int tab) const {
        return tab >= 0 && tab < int(m_pages.size()) ? m_pages[size_t(tab)] : nullptr;
    }

    // A dialog template of the frame: cx x cy dialog units, the tab filling all but the
    // bottom row of the level tolerance and the buttons.
    static DialogTemplate FrameTemplate(UINT id, const char* caption, short cx, short cy,
                                        UINT levelBox = IDC_LEVEL_BOX, UINT levelEdit = IDC_LEVEL_EDIT,
                                        UINT tab = IDC_TAB);

protected:
    // Creates the pages once (as children, each on its tab), then resets every page.
    void ResetControls() override;
    // The pages in tab order, with their tab captions; made by the first ResetControls.
    virtual void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                           std::vector<const char*>* titles) = 0;
    // The page holding item subId and the item's row there, or null.
    virtual CConditionPage* Route(int subId, int* row) const = 0;
    // Every page updates its enabled states (after stored items were shown).
    void UpdatePages();
    // Data length of the stored item subId (ShowSub is handed the data alone).
    DWORD StoredLength(int subId) const;

    std::vector<CConditionPage*> m_pages;

private:
    std::vector<std::unique_ptr<CConditionPage>> m_owned;
    CBaseTabCtrl m_tab;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    UINT m_levelBoxId, m_levelEditId, m_tabId;
};
