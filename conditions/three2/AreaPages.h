#pragma once
#include "conditions/three2/RowPages.h"
#include "conditions/three2/SubData.h"
#include "platform/Collections.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"

class IParse;
class IZovPubFunc;

// A page of one of the analyser's splits of the digits into k zones (2-5): the typed and zone
// rows of the zone condition, and the split it shows in 1083.
class CAreaSplitPage : public tri2::CRowPage {
public:
    enum : UINT { IDC_EXPLANATION = 1083 };
    CAreaSplitPage(int zones, IParse* analyser);
    int Zones() const { return m_zones; }
    // The dialog id of the page of k zones (8338, 8337, 8336, 8335).
    static UINT TemplateId(int zones) { return UINT(8340 - zones); }
    // The explanation text of the analyser's split of k zones.
    static CString SplitText(IParse* analyser, int zones);

protected:
    BOOL OnInitDialog() override;

private:
    int m_zones;
    IParse* m_analyser;
};

// The two list pages: each line zones "=" rule typed into the edit becomes a CAreaSubData row.
class CAreaListPage : public CConditionPage {
public:
    enum : UINT {
        IDD_GROUP = 8389,
        IDD_COMBINATION = 8433,
        IDC_GROUP_EDIT = 1103,
        IDC_COMBINATION_EDIT = 1018,
        IDC_ONCE = 7491,
        IDC_SEVERAL = 7496,
        IDC_KEEP = 1019,
        IDC_EXCLUDE = 1020,
        IDC_TOLERANCE = 1016,
        IDC_LIST = 61441,
        CFG_COUNT_ONCE = 1103,
    };
    // combination: the 分区组合 page (1281), else 分区组号 (1025).
    explicit CAreaListPage(bool combination);
    bool Combination() const { return m_combination; }
    CListFltWnd& List() { return m_list; }
    void ResetControls() override;
    void UpdateControls() override {}
    // Items from every line of the edit (the first only for a modify); a refused line ends the
    // building. The count built; -1 when nothing was built and the user was told why.
    int BuildItems(CPtrArray* items, bool modify);
    // One line into an item, or false when the line is refused (why, for a message, in *why).
    bool ParseLine(const std::string& line, AreaBlob* item, std::string* why) const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    UINT EditId() const { return m_combination ? IDC_COMBINATION_EDIT : IDC_GROUP_EDIT; }

    bool m_combination;
    CListFltWnd m_list;
    CBaseScrollEdit m_edit;
    CBaseRadioButton m_keep, m_exclude, m_once, m_several;
    CBaseCheckBox m_tolerance;
};
