#pragma once
#include "platform/DialogTemplate.h"
#include "platform/ListCtrl.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseMenuButton.h"
#include <string>
#include <vector>

class IZovFilter;
class IParse;

// Posted to the feature-string window by its two query dialogs; wParam 1 runs the query.
enum : UINT { WM_STAM_CUSTOM_DONE = 0x800C, WM_STAM_ADVANCED_DONE = 0x800D };

// "特征串高级查询" (dialog 3006): a list of positions, each a filter condition set or "*", kept
// in ".zov100" files.
class CStamAdvancedDlg final : public CBaseDialog {
public:
    enum : UINT {
        IDD = 3006,
        IDC_LIST = 3056,
        IDC_OPEN = 3064,
        IDC_SAVE = 3065,
        IDC_ADD = 3066,
        IDC_DELETE = 3067,
        IDC_CLEAR = 3068,
        IDC_NOTE = 5031,
    };
    enum : UINT {
        CMD_ADD = 8000,
        CMD_ADD_STAR = 8001,
        CMD_INSERT = 8010,
        CMD_INSERT_STAR = 8011,
        CMD_MODIFY = 8020,
        CMD_MODIFY_STAR = 8021,
        CMD_DELETE = 8030,
        CMD_CLEAR = 8031,
        CMD_REVERSE = 8040,
        CMD_UP = 8100,
        CMD_DOWN = 8200,
    };
    CStamAdvancedDlg();
    ~CStamAdvancedDlg() override;
    static const DialogTemplate& Template();
    void SetReceiver(CWnd* receiver, IParse* parse) {
        m_receiver = receiver;
        m_parse = parse;
    }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

    // Runs one editing command (the table of the "添加" button and the context menu).
    void RunCommand(UINT command);
    // A row at index (-1: at the end) holding filter (null: "*"); the row owns the filter.
    void InsertRow(int index, IZovFilter* filter);
    bool SaveFile(const char* path);
    bool OpenFile(const char* path);
    // The context menu's entries as (command, text), popups flattened with their entries.
    std::vector<std::pair<UINT, std::string>> MenuEntries();

    int RowCount() const { return int(m_filters.size()); }
    IZovFilter* RowFilter(int i) const { return m_filters[size_t(i)]; }
    CString RowText(int i) const;
    int Selected() const;
    void SelectRow(int i);

    // The one-line row text of a filter's description.
    static std::string DescribeFilterRow(const std::string& describe);

private:
    bool EditFilter(IZovFilter*& filter);
    void ReleaseAll();
    void Renumber();
    void UpdateButtons();
    void ShowContextMenu();
    void ClearRows();
    CString FilterText(IZovFilter* filter);

    CWnd* m_receiver = nullptr;
    IParse* m_parse = nullptr;
    CListCtrl m_list;
    CBaseMenuButton m_add;
    std::vector<IZovFilter*> m_filters;
};
