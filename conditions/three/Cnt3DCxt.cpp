/*
 * Supplies the member table its three-state base class works from and opens the matching settings
 * dialog.
 */
#include "conditions/three/Cnt3DCxt.h"
#include "conditions/three/Cnt3DCxtDlg.h"

const CCnt3DThreeState::Member CCnt3DCxt::kMember = {
    FCID, "ICnt3DCxt", 8, {"重", "斜", "跳"}, "重,斜,跳", false,
};

CCnt3DCxt::CCnt3DCxt() : CCnt3DThreeState(kMember) {}

int CCnt3DCxt::Edit() {
    CCnt3DCxtDlg dlg(this);
    return RunDialog(dlg);
}
