#pragma once
#include "conditions/three/ConditionPage.h"

// The 距离 page of the distance dialog (resource 8390): the three single distances, the
// distance sum and the sum-tail and span distances, each a typed row.
class CDistancePositionPage : public CConditionPage {
public:
    enum { IDD = 8390 };
    explicit CDistancePositionPage(CWnd* parent = nullptr);
    static const DialogTemplate& Template();
};

// The 最大最小 page (resource 8392): maximum and minimum distance.
class CDistanceMinMaxPage : public CConditionPage {
public:
    enum { IDD = 8392 };
    explicit CDistanceMinMaxPage(CWnd* parent = nullptr);
    static const DialogTemplate& Template();
};
