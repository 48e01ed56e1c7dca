#pragma once
#include "conditions/three/ConditionPage.h"

// One position's page of the by-position dialog (resource 7128): a row per attribute 1-11,
// addressed by the attribute. The sum dialog's 合值 page is the same page with rows 1-6 only.
// Reset chooses 奇数, 大数, 质数 and every 保留, clears every box and the edit.
class CBitPositionPage : public CConditionPage {
public:
    enum { IDD = 7128, IDD_SUM_TAIL = 7203 };
    // sumTail: the 合值 page of the sum dialog.
    explicit CBitPositionPage(bool sumTail = false, CWnd* parent = nullptr);

    static const DialogTemplate& Template(bool sumTail);
};
