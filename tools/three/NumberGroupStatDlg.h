/*
 * Declares the window for number-group statistics and the settings record it keeps between runs.
 * m_settings holds what the user has chosen, while m_tables, m_layout and m_lastGroupSize describe
 * the last successful count, so the two may differ until OnCount runs again. The settings are read
 * and written as one block of raw bytes, which fixes their field order and sizes.
 */
#pragma once
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "tools/three/NumberCounts.h"
#include "tools/three/ToolDialog.h"
#include <cstdint>

#pragma pack(push, 1)
// Configuration item 4503, 28 bytes.
struct NumberGroupStatSettings {
    uint32_t ordered = 0;  // 1 = 单选, 0 = 组选
    uint32_t star = 0;     // 带*显示
    uint32_t order = 0;    // 0 自然序, 1 升序, 2 降序
    int32_t groupSize = 3; // 2-8
    uint8_t hideCounts = 0;
    // Puts recentDraws at offset 20 of the stored block.
    uint8_t padding1[3] = {};
    // 0 means all draws.
    uint32_t recentDraws = 0;
    uint8_t reverseImport = 0;
    uint8_t padding2[3] = {};
};
#pragma pack(pop)
// A change of size would no longer fit the stored item.
static_assert(sizeof(NumberGroupStatSettings) == 28);

// "号组统计" (83): single digits, two- and three-digit codes of groups of 2 to 8 numbers.
class CNumberGroupStatDlg : public CToolDialog {
public:
    enum : UINT {
        IDD = 5003,
        IDC_CLOSE = 5000,
        IDC_IMPORT = 5001,
        IDC_REPORT = 5032,
        IDC_ORDERED = 5033,
        IDC_BOX = 5034,
        IDC_INPUT = 5045,
        IDC_COUNT = 5059,
        IDC_CLEAR = 5060,
        IDC_OPEN = 5061,
        IDC_SAVE = 5062,
        IDC_SINGLES = 5063,
        IDC_PAIRS = 5064,
        IDC_TRIPLES = 5065,
        IDC_DESCENDING = 5066,
        IDC_ASCENDING = 5067,
        IDC_STAR = 5068,
        IDC_HIDE_COUNTS = 5069,
        // Sizes 3 to 7 must keep consecutive ids, 5070 to 5074, because GroupRadio computes them
        // from this one.
        IDC_GROUP3 = 5070,
        IDC_GROUP7 = 5074,
        IDC_GROUP8 = 5076,
        IDC_FORWARD = 5077,
        IDC_REVERSE = 5078,
        IDC_NATURAL = 5079,
        IDC_GROUP2 = 5086,
        IDC_RECENT = 5091,
        IDC_FILTER_DIGITS = 5097,
        IDC_KEEP = 5099,
        IDC_RECENT_LABEL = 5201,
        IDC_RECENT_UNIT = 5202,
        IDC_GROUP_LABEL = 5203,
        IDC_DIGITS_LABEL = 5204,
        CMD_OPEN_TEXT = 65440,
        CMD_OPEN_PRJ = 65442,
    };
    explicit CNumberGroupStatDlg(CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool OnCount();
    void UpdateButtons();
    void UpdateOptions();
    const NumberGroupStatSettings& Settings() const { return m_settings; }
    // i is 0 for single digits, 1 for pairs and 2 for triples.
    CBaseListCtrl& CodeList(int i) { return m_lists[i]; }

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    void Layout(int cx, int cy);
    void FillLists();
    void BuildReport();
    void Store() { WriteSettings(4503, &m_settings, sizeof m_settings); }
    void SetInput(const CString& text);
    UINT GroupRadio(int size) const;

    NumberGroupStatSettings m_settings;
    // Copy of the input box, refreshed on typing and by SetInput; counting reads this and not the
    // control.
    CString m_inputText;
    GroupTables m_tables;
    GroupLayout m_layout = LAYOUT_BOX;
    int m_lastGroupSize = 0;
    CBaseScrollEdit m_input, m_report;
    CBaseEdit m_filter;
    CBaseListCtrl m_lists[3];
    CBaseComboBox m_recent;
    CBaseMenuButton m_open;
    // False until the controls are attached and filled; OnCommand and OnSize test it.
    bool m_ready = false;
};
