/*
 * Gives the shared three-class dialog its own constant member table.
 */
#pragma once
#include "conditions/three/Cnt3DThreeClassDlg.h"

// Settings dialog 8441 "012路条件设置".
class CCnt3D012Dlg : public CCnt3DThreeClassDlg {
public:
    CCnt3D012Dlg() : CCnt3DThreeClassDlg(kMember) {}
    static const Member kMember;
};
