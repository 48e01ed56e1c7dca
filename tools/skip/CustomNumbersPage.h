#pragma once
#include "toolkit/controls/BaseListCtrl.h"
#include "tools/skip/KindPages.h"
#include <vector>

// Dialog 1018: named lists of three-digit numbers (kind 4210), typed, imported, opened and saved
// as custom number list files, one text file per list or big-base files.
class CCustomNumbersPage : public CSkipKindPage {
public:
    enum : UINT {
        IDD = 1018,
        IDC_EDIT = 1147,
        IDC_IMPORT = 1005,
        IDC_CLEAR_EDIT = 1017,
        IDC_DIRECT = 1151,
        IDC_GROUP = 1152,
        IDC_LIST = 1055,
        IDC_ADD = 1053,
        IDC_CHANGE = 1054,
        IDC_DELETE = 1016,
        IDC_CLEAR_LISTS = 1057,
        IDC_OPEN = 1018,
        IDC_SAVE = 1019,
        ID_OPEN_TEXT = 61441,
        ID_OPEN_LISTS = 61442,
        ID_OPEN_BIGBASE = 61443,
        ID_SAVE_TEXT = 61444,
        ID_SAVE_LISTS = 61445,
        ID_SAVE_BIGBASE = 61446,
    };
    CCustomNumbersPage(CWnd* parent, SkipKindParam* param);
    static const DialogTemplate& Template();
    void StoreKindParam() override;
    std::vector<CustomNumberList>& Lists() { return m_lists; }
    // The list rows rebuilt, the top row kept in view and the selection kept.
    void Redraw();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    uint8_t DirectChecked() const { return m_direct.GetCheck() ? 1 : 0; }
    int Selected() const;
    void OnRowClick();
    void OnRowDoubleClick();
    void OpenFiles(UINT command);
    void SaveFiles(UINT command);
    std::string DefaultFileName() const;

    std::vector<CustomNumberList> m_lists;
    CBaseScrollEdit m_edit;
    CBaseButton m_import, m_clearEdit, m_add, m_change, m_delete, m_clearLists;
    CBaseRadioButton m_direct, m_group;
    CBaseListCtrl m_list;
    CBaseMenuButton m_open, m_save;
};
