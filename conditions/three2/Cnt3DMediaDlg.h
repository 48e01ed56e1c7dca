#pragma once
#include "platform/Collections.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <memory>
#include <vector>

// Settings dialog of the positional compound condition (dialog 8327): compounds typed one per
// line (tab 组合输入) or per position (tab 单一输入) become list rows, one CMediaSubData each.
class CCnt3DMediaDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 8327,
        IDC_TAB = 8537,
        IDC_LINES = 1018,
        IDC_HUNDREDS = 8250,
        IDC_TENS = 7110,
        IDC_UNITS = 7111,
        IDC_CHOOSE_HUNDREDS = 1342,
        IDC_CHOOSE_TENS = 1343,
        IDC_CHOOSE_UNITS = 1344,
        IDC_COUNT0 = 8273,
        IDC_COUNT1 = 8249,
        IDC_COUNT2 = 8265,
        IDC_COUNT3 = 8269,
        IDC_KEEP = 1019,
        IDC_EXCLUDE = 1020,
        IDC_TOLERANCE = 1021,
        IDC_LEVEL_BOX = 1016,
        IDC_LEVEL_EDIT = 1017,
        IDC_LIST = 61441,
    };
    explicit CCnt3DMediaDlg(CWnd* parent = nullptr);
    ~CCnt3DMediaDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

    // The items of the input lines (every line, or the first for a modify); building stops at
    // the first line that does not make a compound. 1 when any was built.
    int BuildListItems(CPtrArray* items, bool add);
    // One line "0-3,5/4-6/*" into the item's digit flags; false when it is no compound.
    static bool ParseLine(IZovPubFunc* parsers, std::string line, BYTE allowed[3][10]);
    CListFltWnd& List() { return m_list; }
    CBaseTabCtrl& Tabs() { return m_tab; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    void ResetInput();
    void InputChanged();
    // "选" of position 0-2: the selection's answer into the position's edit.
    void ChoosePosition(int position);
    DWORD StoredLength(int instance) const;

    CListFltWnd m_list;
    CBaseTabCtrl m_tab;
    CBaseScrollEdit m_lines;
    CBaseEdit m_positions[3];
    CBaseButton m_choose[3];
    CBaseCheckBox m_counts[4], m_tolerance, m_levelBox;
    CBaseRadioButton m_keep, m_exclude;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    bool m_created = false;
    int m_shown = 0;
};
