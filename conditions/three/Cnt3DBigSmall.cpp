/*
 * Configures the shared two-state condition with a constant member table, where 小 precedes 大 in
 * value order; Edit supplies the matching dialog.
 */
#include "conditions/three/Cnt3DBigSmall.h"
#include "conditions/three/Cnt3DBigSmallDlg.h"

const CCnt3DTwoState::Member CCnt3DBigSmall::kMember = {FCID,         "ICnt3DBigSmall", BIG_SMALL,
                                                        {"大", "小"}, "小,大",          "0,1,2,3"};

CCnt3DBigSmall::CCnt3DBigSmall() : CCnt3DTwoState(kMember) {}

int CCnt3DBigSmall::Edit() {
    CCnt3DBigSmallDlg dlg;
    return RunDialog(dlg);
}
