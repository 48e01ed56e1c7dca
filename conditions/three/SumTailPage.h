#pragma once
#include "conditions/three/BitPositionPage.h"

// The 合值 page of the sum dialog (resource 7203): the by-position page's rows 1-6 for the
// sum tail (items 257-262), its 质合 row's second radio 1154 "合数", its last row "合值".
class CSumTailPage : public CBitPositionPage {
public:
    explicit CSumTailPage(CWnd* parent = nullptr) : CBitPositionPage(true, parent) {}
};
