#pragma once
#include "conditions/five/MediaItemData.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <string>
#include <vector>

class IInput;
class IZovPubFunc;

// The ids of a positional-multiple dialog's input controls.
struct MediaControls {
    UINT tab, lines;
    UINT positionEdits[8], positionLabels[8];
    UINT countBoxes[9]; // k = 0 to 8 correct positions
    UINT keep, exclude, tolerance;
};

// The input area of the positional-multiple dialogs of the digit and the ball modules: 组合输入
// (a row per line, positions cut at "/") and 单一输入 (an edit per position), the counts of
// correct positions, 保留/排除 and 容错. The module says how its values read and print.
class CMediaInput {
public:
    explicit CMediaInput(const MediaControls& ids) : m_ids(ids) {}
    virtual ~CMediaInput() = default;

    // The module's side.
    // Positions of the lottery (at most 8 are kept).
    virtual int Positions() const = 0;
    // The allowed values of every position, as the list, the edits and the item texts show them.
    virtual CString SetsText(const MediaItem& item) const = 0;
    // A part of a line into map (a part holding "*" is never asked); false when it is refused.
    virtual bool ParsePart(IZovPubFunc* parsers, const std::string& part, uint8_t map[64]) const = 0;
    // What "*" allows.
    virtual void AllowAll(uint8_t map[64]) const = 0;
    // Characters kept in a part besides digits, "*", ",", "-" and "/" (the ball module keeps blanks).
    virtual bool KeepsChar(char) const { return false; }
    // Creates the pad (owner, edit) with its keyword and keys for a position edit or the lines edit.
    virtual void CreatePad(IInput* pad, HWND owner, CWnd* edit, bool lines) const = 0;

    // The dialog's side.
    void Attach(CWnd* dialog);
    // Tab 0 the lines, tab 1 the labels and edits of the positions; count boxes 0 to N shown.
    void MakeTabs();
    // Tab control height, the lines edit's place, the choices' row (x of 保留, step, y).
    void Place(int tabHeight, const CRect& lines, int choiceX, int choiceStep, int choiceY);
    // Defaults: box N alone, edits empty, 保留 and 容错 on.
    void Reset();
    // The rows the input makes (modify: the first entry only); 0 when none.
    int Build(CPtrArray* items, bool modify, IZovPubFunc* parsers);
    // The row (or none) in the input controls.
    void Show(const CBaseSubData* item);
    // The list's 复式 and 位置 columns (3 and 4) of the row.
    void FillColumns(ListFltRow* row) const;
    // The row's enabled, keep and tolerance words; false when it is no positional-multiple row.
    static bool GetFlags(const CBaseSubData* item, int* enabled, int* keep, int* inTolerance);
    static void SetFlags(CBaseSubData* item, int enabled, int keep, int inTolerance);
    // A command of the input controls that changes the input (保留/排除 kept exclusive).
    bool IsInputChange(UINT id, UINT note);
    // Opens the pad for one of the input edits (nothing while it is open); false for other ids.
    bool OpenPad(IInput* pad, UINT id);

    CBaseTabCtrl& Tabs() { return m_tab; }
    CBaseScrollEdit& Lines() { return m_lines; }

private:
    std::vector<std::string> Entries(bool modify);

    MediaControls m_ids;
    CWnd* m_dialog = nullptr;
    CBaseTabCtrl m_tab;
    CBaseScrollEdit m_lines;
    CBaseEdit m_positions[8];
    CBaseCheckBox m_countBoxes[9], m_tolerance;
    CBaseRadioButton m_keep, m_exclude;
    bool m_tabsMade = false;
};
