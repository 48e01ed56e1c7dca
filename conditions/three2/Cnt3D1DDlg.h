/*
 * Declares the frame ids and one set of control ids that all eight pages share. As the ids repeat
 * from page to page, a control can only be identified together with its page. MakePages creates
 * the pages, and Route then maps a sub id to one of them.
 */
#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// Settings dialog of the 1D condition (dialog 8397): one digit page (dialog 1000) per derived
// digit on the tabs 单正1D ... 组反负1D; sub id = page * 256 + kind picks page and row.
class CCnt3D1DDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 8397, IDD_PAGE = 1000, IDC_LEVEL_BOX = 1016, IDC_LEVEL_EDIT = 1017 };
    // Controls of a digit page.
    enum : UINT {
        IDC_PARITY = 1104,
        IDC_ODD = 1105,
        IDC_EVEN = 1106,
        IDC_PARITY_TOL = 1107,
        IDC_BIGSMALL = 1108,
        IDC_BIG = 1109,
        IDC_SMALL = 1110,
        IDC_BIGSMALL_TOL = 1111,
        IDC_PRIME = 1112,
        IDC_PRIMES = 1113,
        IDC_COMPOSITES = 1114,
        IDC_PRIME_TOL = 1115,
        IDC_MOD3 = 1116,
        IDC_MOD3_0 = 1117,
        IDC_MOD3_1 = 1118,
        IDC_MOD3_2 = 1119,
        IDC_MOD3_KEEP = 1120,
        IDC_MOD3_EXCLUDE = 1121,
        IDC_MOD3_TOL = 1122,
        IDC_ZONE = 1123,
        // This id and the two choose buttons below lie outside the running sequence, so ids must
        // be used by name and not counted up from the row's check box.
        IDC_ZONE_BIG = 1098,
        IDC_ZONE_MIDDLE = 1124,
        IDC_ZONE_SMALL = 1125,
        IDC_ZONE_KEEP = 1126,
        IDC_ZONE_EXCLUDE = 1127,
        IDC_ZONE_TOL = 1128,
        IDC_DISTANCE = 1129,
        IDC_DISTANCE_EDIT = 1130,
        IDC_DISTANCE_CHOOSE = 1294,
        IDC_DISTANCE_KEEP = 1131,
        IDC_DISTANCE_EXCLUDE = 1132,
        IDC_DISTANCE_TOL = 1133,
        IDC_DIGIT = 1134,
        IDC_DIGIT_EDIT = 1135,
        IDC_DIGIT_CHOOSE = 1295,
        IDC_DIGIT_KEEP = 1136,
        IDC_DIGIT_EXCLUDE = 1137,
        IDC_DIGIT_TOL = 1138,
    };
    explicit CCnt3D1DDlg(CWnd* parent = nullptr);

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    // Returns null for a sub id the condition does not serve, otherwise the page, with its kind in
    // *row.
    CConditionPage* Route(int subId, int* row) const override;
};
