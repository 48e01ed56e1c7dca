#pragma once
#include "conditions/five/CntP5PlaceItem.h"
#include "conditions/three/ItemRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include <memory>

// The body of the position-sum and position-difference dialogs: the two position combos, one
// row per kind (ItemRow.item is the kind), the list window of the rows made, 本级容错, 加入列表
// and 退出. Every list row is one instance of item 1.
class CPlaceItemDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDC_FIRST = 4288,
        IDC_SECOND = 4460,
        IDC_LIST = 0xF001,
        IDC_LEVEL_BOX = 4413,
        IDC_LEVEL_EDIT = 4547
    };
    ~CPlaceItemDlg() override;

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

    CListFltWnd& List() { return m_list; }
    CItemRows& Rows() { return m_rows; }
    // A record of kind from the current inputs; false when the kind's input gives none.
    bool BuildRecord(int kind, PlaceItemRecord* out);

    // The template: cx x cy units, the operator between the combos, the kind rows with their
    // captions (row box, values, keep, exclude, 容错), the list window listTop pixels down.
    static DialogTemplate MakeTemplate(UINT id, const char* caption, const char* op, short cx, short cy,
                                       const std::vector<ItemRow>& rows,
                                       const std::vector<std::vector<const char*>>& texts, int lineAfter);

protected:
    CPlaceItemDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows, std::vector<int> order,
                  CPlaceItemData::Op op, const char* namePattern, int listTop);
    // The kind's value flags from the edit text; false when the parser refuses it.
    virtual bool ParseValues(int kind, const CString& text, PlaceItemRecord* out) = 0;
    // An edit whose pad the dialog opens itself; false: not such an edit.
    virtual bool OpenOwnPad(UINT) { return false; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    IZovPubFunc* Parsers() const;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    void ResetInputs();
    void ShowRecord(const PlaceItemRecord& r);
    void UpdateControls();
    void InputChanged();
    const PlaceItemRecord* CurrentRecord() const;
    bool IsClassPair(int kind) const;

    CItemRows m_rows;
    std::vector<int> m_order; // the kinds in building order
    CPlaceItemData::Op m_op;
    const char* m_namePattern;
    int m_listTop;
    CListFltWnd m_list;
    CBaseComboBox m_first, m_second;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};

// "位和条件设置".
class CCntP5PlaceSumDlg : public CPlaceItemDlg {
public:
    enum : UINT { IDD = 4034 };
    CCntP5PlaceSumDlg();
    static const DialogTemplate& Template();

protected:
    bool ParseValues(int kind, const CString& text, PlaceItemRecord* out) override;
};

// "位差条件设置".
class CCntP5PlaceDiffDlg : public CPlaceItemDlg {
public:
    enum : UINT { IDD = 4033, IDC_DIFF = 4562 };
    CCntP5PlaceDiffDlg();
    static const DialogTemplate& Template();

protected:
    bool ParseValues(int kind, const CString& text, PlaceItemRecord* out) override;
    // The signed differences: keys -m..m typing "," and the value.
    bool OpenOwnPad(UINT id) override;
};
