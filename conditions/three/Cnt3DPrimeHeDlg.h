/*
 * Binds the shared two-state dialog to the 质合 table.
 */
#pragma once
#include "conditions/three/Cnt3DTwoStateDlg.h"

// Settings dialog 7143 "质合条件设置".
class CCnt3DPrimeHeDlg : public CCnt3DTwoStateDlg {
public:
    CCnt3DPrimeHeDlg() : CCnt3DTwoStateDlg(kMember) {}
    static const Member kMember;
};
