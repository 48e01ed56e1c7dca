/*
 * Gives the three-state base class the item data for 热, 温 and 冷 and opens the matching dialog.
 */
#include "conditions/three/Cnt3DRwl.h"
#include "conditions/three/Cnt3DRwlDlg.h"

const CCnt3DThreeState::Member CCnt3DRwl::kMember = {
    FCID, "ICnt3DRwl", 4, {"热", "温", "冷"}, "热,温,冷", false,
};

CCnt3DRwl::CCnt3DRwl() : CCnt3DThreeState(kMember) {}

int CCnt3DRwl::Edit() {
    CCnt3DRwlDlg dlg(this);
    return RunDialog(dlg);
}
