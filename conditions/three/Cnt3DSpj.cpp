/*
 * Feeds the shared three-state condition its 升, 平, 降 member data and opens the matching settings
 * dialog.
 */
#include "conditions/three/Cnt3DSpj.h"
#include "conditions/three/Cnt3DSpjDlg.h"

const CCnt3DThreeState::Member CCnt3DSpj::kMember = {
    FCID, "ICnt3DSpj", 16, {"升", "平", "降"}, "升,平,降", true,
};

CCnt3DSpj::CCnt3DSpj() : CCnt3DThreeState(kMember) {}

int CCnt3DSpj::Edit() {
    CCnt3DSpjDlg dlg(this);
    return RunDialog(dlg);
}
