/*
 * Supplies the 质合 names and id to the shared two-state condition.
 */
#include "conditions/three/Cnt3DPrimeHe.h"
#include "conditions/three/Cnt3DPrimeHeDlg.h"

// "合,质" puts 合 at position 0 and 质 at 1, matching the dialog's arrangement digits.
const CCnt3DTwoState::Member CCnt3DPrimeHe::kMember = {FCID,         "ICnt3DPrimeHe", PRIME,
                                                       {"质", "合"}, "合,质",         nullptr};

CCnt3DPrimeHe::CCnt3DPrimeHe() : CCnt3DTwoState(kMember) {}

int CCnt3DPrimeHe::Edit() {
    CCnt3DPrimeHeDlg dlg;
    return RunDialog(dlg);
}
