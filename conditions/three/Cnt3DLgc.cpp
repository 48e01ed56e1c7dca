/*
 * Supplies the 邻孤传 names and id to the shared three-state condition and opens its dialog.
 */
#include "conditions/three/Cnt3DLgc.h"
#include "conditions/three/Cnt3DLgcDlg.h"

const CCnt3DThreeState::Member CCnt3DLgc::kMember = {
    FCID, "ICnt3DLgc", 1, {"邻", "孤", "传"}, "邻,孤,传", false,
};

CCnt3DLgc::CCnt3DLgc() : CCnt3DThreeState(kMember) {}

int CCnt3DLgc::Edit() {
    // The dialog receives this condition itself.
    CCnt3DLgcDlg dlg(this);
    return RunDialog(dlg);
}
