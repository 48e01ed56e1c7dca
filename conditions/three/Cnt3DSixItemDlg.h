#pragma once
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseRadioButton.h"

// Settings dialog of the conditions with six items: three class counts (edits), the shape
// (boxes A, B, C), the single and group arrangements (multi-line edits with "选"); each row with
// its on box, 保留/排除 pair and 容错 box; the level tolerance below. Optional boxes above show
// which digits are now in each state. The layout and the words come from a Shape.
class CCnt3DSixItemDlg : public CBaseConditionDlg {
public:
    // The controls of item id (1-6): on box, value edit (0 for item 4), 保留, 排除, 容错.
    struct Row {
        UINT on, value, keep, exclude, tolerance;
    };
    // The skinned on box, 保留/排除 pair and 容错 box of one row, with what every row does.
    class RowBoxes {
    public:
        void Attach(const Row& row, CWnd* dlg);
        void Show(int enabled, int keep, int inTolerance);
        // The on box; keep and 容错 into *keep and *inTolerance.
        int State(int* keep, int* inTolerance);
        BOOL On() { return m_on.GetCheck() ? TRUE : FALSE; }
        // Enables the 保留/排除 pair and the 容错 box.
        void EnableChoices(BOOL on);
        // 保留 or 排除 checked, the other cleared.
        void Keep(bool keep);
        void CheckKeep() { m_keep.SetCheck(1); }

    private:
        CBaseCheckBox m_on, m_tolerance;
        CBaseRadioButton m_keep, m_exclude;
    };
    struct PadKey {
        const char* caption;
        const char* insert;
    };
    // The input pad of an arrangement edit: its keys, the separator (null keeps the pad's) and
    // the group width (0: the number count).
    struct Pad {
        const char* keyword;
        PadKey keys[6];
        const char* separator;
        int groupWidth;
    };
    struct Selection {
        const char* key;
        const char* title;
        int bufferSize;
    };
    struct Shape {
        const DialogTemplate* tpl;
        Row rows[7];
        UINT shapeBoxes[3]; // A, B, C
        bool shapeMapFromC; // data byte 0 is shape C (else A)
        UINT choose[2];     // "选" of items 5 and 6
        UINT levelBox, levelEdit, group;
        UINT stateBoxes[3]; // 0: none
        const char* countKeywords[3];
        Pad pads[2]; // items 5 and 6
        Selection selections[2];
    };

    explicit CCnt3DSixItemDlg(const Shape& shape);

    // A click on the on box, 保留 or 排除 of rows 1..count: the pair follows the click; true
    // when it was one of them, *onBox when an on box.
    static bool RowClick(RowBoxes* boxes, const Row* rows, int count, UINT id, bool* onBox);
    // The input pad on a count edit: number keys up to the number count.
    static void OpenCountPad(IInput* input, HWND owner, CWnd* edit, const char* keyword);
    // The input pad on an arrangement edit with the pad's keys and separator; the keys go in
    // before or after the separator, as each dialog has it.
    static void OpenArrangementPad(IInput* input, HWND owner, CWnd* edit, const Pad& pad, bool keysFirst);

    BOOL OnInitDialog() override;
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

    void UpdateControls();
    void OnKeepExclude(UINT id);
    void OnChooseArrangement(UINT id);
    LRESULT OnInputHelper(WPARAM id, LPARAM);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The digits now in states 0, 1, 2, shown in the state boxes.
    virtual void ShowStateDigits() {}

    const Shape& m_shape;
    CBaseEdit m_states[3];

private:
    // Index into m_shapes of the box holding data byte i.
    int ShapeBox(int byte) const { return m_shape.shapeMapFromC ? 2 - byte : byte; }

    CBaseGroupBox m_group;
    RowBoxes m_rows[7];
    CBaseCheckBox m_shapes[3];
    CBaseEdit m_values[7];
    CBaseButton m_choose[2];
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
