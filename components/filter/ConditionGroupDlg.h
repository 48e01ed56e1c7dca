/*
 * Declares the dialog that edits one condition group, which it knows by engine pointer and group
 * index. Commands are named by a single id handed to RunCommand, while list clicks, menus and size
 * changes come in through the overridden message handlers. The private methods share the selected
 * condition, the current button set and the tracked menu as member state.
 */
#pragma once
#include "components/filter/ConditionButtons.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "toolkit/controls/ToolkitMessages.h"

class IZovFilter;

// Edits one group of a combination-list engine: its conditions, name and in-group tolerance,
// and reads or writes the group alone as a ".nfc" file. Changes go straight into the engine;
// Cancel restores the engine's temporary copy. Without that copy the dialog does not open.
class CConditionGroupDlg : public CBaseDialog {
public:
    // Menu commands (8010 to 8022) are numbered apart from the control ids (2001 to 6069), so an
    // id alone tells a menu pick from a control.
    enum : UINT {
        IDD = 6071,
        IDC_LIST = 2001,
        IDC_NAME_LABEL = 6065,
        IDC_NAME = 6056,
        IDC_TOLERANCE_ON = 6024,
        IDC_TOLERANCE = 6025,
        IDC_TAB = 6042,
        IDC_OPEN = 6066,
        IDC_SAVE = 6054,
        IDC_DELETE = 6068,
        IDC_CLEAR = 6069,
        ID_OPEN_FIXED = 8010,
        ID_OPEN_GROUP = 8012,
        ID_ADD_FIXED = 8020,
        ID_ADD_GROUP = 8022,
    };
    CConditionGroupDlg(IZovFilter* filter, int group, CWnd* parent = nullptr);
    ~CConditionGroupDlg() override;

    void RunCommand(UINT id);
    void ShowListMenu(int row, int column, CPoint screen);
    CBaseListCtrl& List() { return m_list; }
    int FirstHidden() const { return m_firstHidden; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RebuildButtons();
    void Layout();
    void Fill();
    void UpdateButtons();
    int SelectedRows() const;
    void EditSelected();
    void Rename();
    void DeleteSelected();
    void Clear();
    void SetAllFlags(UINT id);
    void Move(UINT id);
    void Sort(int column);
    void OpenFile(UINT id);
    void SaveFile();
    void ShowMore();
    void Arrange(UINT id);
    bool CheckLimitAndName();
    void TrackMenu(CBaseMenu& menu, CPoint screen);

    IZovFilter* m_filter;
    int m_group;
    // Rows count from 0, so -1 means that no condition is selected.
    int m_selCondition = -1;
    bool m_tailFlag = false;
    bool m_hasTemp = false;
    bool m_ready = false;
    int m_firstHidden = 0;
    // Declared before the buttons and controls, so it is destroyed after them: a window does not
    // own the font set on it.
    CFont m_font;
    CMenu* m_currentMenu = nullptr;
    conbtn::Buttons m_wholeButtons, m_tailButtons;
    // Points at one of the two sets above, not at a button, so refilling a set leaves the pointer
    // valid.
    conbtn::Buttons* m_currentButtons = &m_wholeButtons;
    CBaseListCtrl m_list;
    CBaseEdit m_name, m_tolerance;
    CBaseCheckBox m_toleranceOn;
    CBaseTabCtrl m_tab;
    CBaseMenuButton m_open;
    CBaseButton m_save, m_delete, m_clear, m_ok, m_cancel, m_more;
};
