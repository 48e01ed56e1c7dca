/*
 * Binds the shared two-state dialog to the 奇偶 table.
 */
#pragma once
#include "conditions/three/Cnt3DTwoStateDlg.h"

// Settings dialog 7135 "奇偶条件设置".
class CCnt3DOddEvenDlg : public CCnt3DTwoStateDlg {
public:
    CCnt3DOddEvenDlg() : CCnt3DTwoStateDlg(kMember) {}
    static const Member kMember;
};
