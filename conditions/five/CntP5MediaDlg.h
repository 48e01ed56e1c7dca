/*
 * Lets the user enter digit sets per position and keeps them as list rows that the condition
 * record is filled from and shown in. The nested input class supplies what depends on the digits 0
 * to 9, through overrides of CMediaInput, and the dialog supplies the exchange of rows through its
 * GetSub and ShowSub overrides. The tab control belongs to the input object, the list window to
 * the dialog itself.
 */
#pragma once
#include "conditions/five/MediaInput.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"

// Settings dialog 4039 "定位复式条件设置": rows typed on 组合输入 (a row per line, positions cut
// at "/") or 单一输入 (an edit per position) with the counts of correct positions become list
// rows, one CMediaItemData each.
class CCntP5MediaDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 4039,
        IDC_TAB = 5507,
        IDC_LINES = 4577,
        IDC_KEEP = 6000,
        IDC_EXCLUDE = 6001,
        IDC_TOLERANCE = 5514,
        IDC_LEVEL_BOX = 4413,
        IDC_LEVEL_EDIT = 4547,
        IDC_LIST = 61441,
    };
    // Indexed by position, from 0. The ids do not form one run (4247 is followed by 5719), so a
    // position's edit has to be looked up here and cannot be reached by adding to the first id.
    static constexpr UINT kPositionEdits[8] = {4243, 4244, 4245, 4246, 4247, 5719, 5718, 5717};
    static constexpr UINT kPositionLabels[8] = {5685, 5686, 5684, 5690, 5693, 5692, 5691, 5689};
    // One entry more than there are position edits, which leaves room for a count of 0 beside 1 to
    // 8.
    static constexpr UINT kCountBoxes[9] = {5515, 5516, 5517, 5518, 5519, 5520, 5521, 5522, 5523};
    CCntP5MediaDlg();
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

    CListFltWnd& List() { return m_list; }
    CBaseTabCtrl& Tabs() { return m_input.Tabs(); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Digits 0 to 9 per position, "%d" one after another.
    class Input : public CMediaInput {
    public:
        Input();
        int Positions() const override;
        CString SetsText(const MediaItem& item) const override;
        bool ParsePart(IZovPubFunc* parsers, const std::string& part, uint8_t map[64]) const override;
        void AllowAll(uint8_t map[64]) const override;
        void CreatePad(IInput* pad, HWND owner, CWnd* edit, bool lines) const override;
    };

    LRESULT OnListNotify(int code, LPARAM lParam);
    void InputChanged();

    Input m_input;
    CListFltWnd m_list;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    bool m_created = false;
};
