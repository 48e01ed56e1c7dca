#pragma once
#include <map>
#include "platform/Collections.h"
#include "platform/Wnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseListCtrl.h"

class CBaseSubData;
class IZovPubFunc;

// The list window asks its parent through WM_LISTFLT_NOTIFY (wParam the code); the dialog tells
// it of input changes with WM_LISTFLT_INPUTCHANGED (wParam 1, lParam 0).
enum : UINT {
    WM_LISTFLT_NOTIFY = 2174,
    WM_LISTFLT_INPUTCHANGED = 2175,
};
enum : int {
    LISTFLT_SETUP = 1,        // lParam the CBaseListCtrl: set up the columns
    LISTFLT_FILLROW = 2,      // lParam ListFltRow*: fill the row from its item
    LISTFLT_BUILDADD = 3,     // lParam an empty CPtrArray*: items for 添加; >0 built, 0 invalid, -1 cancelled
    LISTFLT_BUILDMODIFY = 4,  // lParam CPtrArray*: items for 修改
    LISTFLT_CHECKCHANGED = 5, // lParam ListFltRow*: copy the row's check cells into its item
    LISTFLT_SHOWITEM = 6,     // lParam the item, or 0: show it in the input controls, or clear them
    LISTFLT_RESET = 7,        // reset the input controls
    LISTFLT_IMPORT_TEXT = 10, // wParam int* holding the code, lParam an empty CPtrArray*
    LISTFLT_IMPORT_BASE = 11,
    LISTFLT_SAVE_TEXT = 12,   // lParam 0; the answer is not read
    LISTFLT_SAVE_BASE = 13,
};
// Codes 2 and 5.
struct ListFltRow {
    int row;
    CBaseSubData* item;
    CBaseListCtrl* list;
};

// Child window (class "ListFltWnd") holding the user-made items of a list condition dialog: a
// button row above a skinned list whose rows each own one CBaseSubData.
class CListFltWnd : public CWnd {
public:
    enum : UINT {
        IDC_RESET = 1001, IDC_ADD, IDC_MODIFY, IDC_DELETE, IDC_CLEAR, IDC_BATCH, IDC_SAVE, IDC_IMPORT,
        IDC_LIST = 1010,
        // Menu commands of 重置, 批量 and 保存.
        ID_RESET_INPUT = 1101, ID_RESET_ALL, ID_FILE_TEXT, ID_FILE_BASE,
    };
    enum : int { OPTION_BATCH = 1, OPTION_SAVE = 2, OPTION_IMPORT = 4 };
    CListFltWnd();
    ~CListFltWnd() override;

    BOOL Create(CWnd* parent, UINT id, int option);
    // Set before Create: 修改 then works on every selected row.
    void SetMultiModify(BOOL on) { m_multiModify = on != FALSE; }
    void SetContext(CWnd* inputEdit, IZovPubFunc* pubFunc) {
        m_pInputEdit = inputEdit;
        m_pPubFunc = pubFunc;
    }
    // Appends a row owning the item and has the parent fill it.
    void AddItem(CBaseSubData* item);
    CBaseSubData* GetItem(int row) const;
    int GetItemCount() const;
    CBaseListCtrl* GetListCtrl() { return &m_list; }
    CWnd* GetInputEdit() const { return m_pInputEdit; }
    IZovPubFunc* GetPubFunc() const { return m_pPubFunc; }

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnClear();
    void OnImport(int code);
    void OnSave(int code);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    LRESULT Notify(WPARAM code, LPARAM lParam);
    // Adds the array's items as rows; equal ones are dropped when the user says so.
    void AddNew(CPtrArray* items);
    void Renumber(int from);
    void RemoveRow(int row);
    void UpdateButtons();
    UINT PopupAt(int buttonId, CMenu* menu);
    std::vector<int> SelectedRows() const;
    void Tell(const char* text);

    CBaseListCtrl m_list;
    CBaseButton m_buttons[8];
    bool m_hasButton[8] = {};
    std::map<DWORD, CBaseSubData*> m_items;  // by the rows' item data, so sorting keeps the owner
    DWORD m_nextKey = 1;
    bool m_multiModify = false;
    int m_duplicateAnswer = 0;  // 0 not asked yet, else IDYES / IDNO for the window's life
    CWnd* m_pInputEdit = nullptr;
    IZovPubFunc* m_pPubFunc = nullptr;
};
