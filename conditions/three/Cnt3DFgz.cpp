/*
 * Describes one three-state condition to its shared base and runs the matching settings dialog.
 */
#include "conditions/three/Cnt3DFgz.h"
#include "conditions/three/Cnt3DFgzDlg.h"

const CCnt3DThreeState::Member CCnt3DFgz::kMember = {
    FCID, "ICnt3DFgz", 2, {"复", "隔", "中"}, "复,隔,中", false,
};

CCnt3DFgz::CCnt3DFgz() : CCnt3DThreeState(kMember) {}

int CCnt3DFgz::Edit() {
    CCnt3DFgzDlg dlg(this);
    return RunDialog(dlg);
}
