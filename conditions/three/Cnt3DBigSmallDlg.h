/*
 * Gives the shared two-state dialog its own constant member table.
 */
#pragma once
#include "conditions/three/Cnt3DTwoStateDlg.h"

// Settings dialog 7140 "大小条件设置".
class CCnt3DBigSmallDlg : public CCnt3DTwoStateDlg {
public:
    CCnt3DBigSmallDlg() : CCnt3DTwoStateDlg(kMember) {}
    static const Member kMember;
};
