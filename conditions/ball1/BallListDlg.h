#pragma once
#include "conditions/ball1/BallListItem.h"
#include "conditions/three2/ListRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include <vector>

// The list protocol of the ball list windows, for the window (dialog or page) owning the list:
// columns 序号, the enabled cell, 名称, the class's text columns, 保留 and 容错; rows named by the
// class's pattern; check cells copied into the rows' items; the framework's instances read from
// the rows.
class CBallListRows {
public:
    class Client {
    public:
        // The class's text columns of a row (the numbered, enabled, name and check cells are done).
        virtual void FillColumns(ListFltRow* row) = 0;
        // Items from the input (codes 3 and 4); 1 when any was made.
        virtual int BuildItems(CPtrArray* items, bool modify) = 0;
        // The item (or none) in the input controls.
        virtual void ShowItem(CBaseSubData* item) = 0;
        virtual void ResetInput() = 0;
        // A new empty item of the class.
        virtual CBaseSubData* NewItem() = 0;
        // The row item's enabled, keep and tolerance words (items of other modules say so here).
        virtual bool GetRowFlags(const CBaseSubData* item, int* enabled, int* keep, int* inTolerance) const;
        virtual void SetRowFlags(CBaseSubData* item, int enabled, int keep, int inTolerance);
        // Does the row have a 保留 cell (every row but the space's parity and prime rows)?
        virtual bool HasKeepCell(const CBaseSubData*) const { return true; }

    protected:
        ~Client() = default;
    };

    // Rows are named namePrefix and the smallest free number from the row's own on.
    CBallListRows(Client* client, std::vector<tri2::ListColumn> columns, const char* namePattern);

    // Creates the list window once (id 61441, option 0) as a child of parent.
    bool Create(CWnd* parent, CWnd* inputEdit, IZovPubFunc* pubFunc);
    CListFltWnd& List() { return m_list; }
    // WM_LISTFLT_NOTIFY: the protocol's answer.
    LRESULT Notify(int code, LPARAM lParam);
    // The input changed: the list may enable its buttons.
    void InputChanged();

    // The framework's side: the rows as instances of the list id.
    int Rows() const { return const_cast<CListFltWnd&>(m_list).GetItemCount(); }
    // A stored instance as a new row (refused data makes no row, unless refused rows are kept).
    void AddStored(const BYTE* data, BYTE format, DWORD length);
    // A stored instance without data or whose data does not load still makes a (zeroed) row.
    void KeepRefusedRows() { m_keepRefused = true; }
    int State(int row, int* keep, int* inTolerance);
    int Data(int row, BYTE** data);

private:
    Client* m_client;
    std::vector<tri2::ListColumn> m_columns;
    const char* m_namePattern;
    CListFltWnd m_list;
    bool m_created = false;
    bool m_keepRefused = false;
};

// A list condition's settings dialog: the list window, 本级容错 3034/3035, 加入列表 and 退出; the
// class adds its input controls and says how the list is placed.
class CBallListDlg : public CBaseConditionDlg, protected CBallListRows::Client {
public:
    enum { IDC_LEVEL_BOX = 3034, IDC_LEVEL_EDIT = 3035, IDC_LIST = 61441 };
    // levelBox and levelEdit: the dialog's 本级容错 box and edit when they are not 3034 and 3035.
    CBallListDlg(const DialogTemplate& tpl, std::vector<tri2::ListColumn> columns, const char* namePattern,
                 UINT levelBox = IDC_LEVEL_BOX, UINT levelEdit = IDC_LEVEL_EDIT);

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

    CListFltWnd& List() { return m_rows.List(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The class's controls are skinned here (before the framework shows the items).
    virtual void AttachControls() = 0;
    // The multi-line input edit the list window keeps.
    virtual CWnd* InputEdit() = 0;
    // Places the list window in the client area.
    virtual void PlaceList(int clientWidth, int clientHeight) = 0;
    // The data format byte of the stored rows.
    virtual BYTE RowFormat() const { return 1; }
    // The public functions the list window parses with (the dialog's by default).
    virtual IZovPubFunc* ListPubFunc() { return m_pPubFunc; }
    // The stored length of the k-th item of the list id.
    DWORD StoredLength(int instance) const;
    // The input controls every list dialog shares: an edit changed, 保留/排除 (kept exclusive),
    // 容错 or one of boxCount value boxes clicked tell the list window. True when handled.
    bool OnInputCommand(UINT id, UINT note, const std::vector<UINT>& edits, CButton& keep, CButton& exclude,
                        UINT tolerance, UINT firstBox, int boxCount);

    CBallListRows m_rows;
    // The sub-condition id whose instances are the list's rows.
    int m_listId = 1;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;

private:
    int m_shown = 0;
    UINT m_levelBoxId, m_levelEditId;
};
