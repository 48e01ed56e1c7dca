/*
 * Supplies the 奇偶 names and id to the shared two-state condition.
 */
#include "conditions/three/Cnt3DOddEven.h"
#include "conditions/three/Cnt3DOddEvenDlg.h"

// "偶,奇" puts 偶 at position 0 and 奇 at 1, the digits the dialog's arrangement keys use.
const CCnt3DTwoState::Member CCnt3DOddEven::kMember = {FCID,         "ICnt3DOddEven", ODD_EVEN,
                                                       {"奇", "偶"}, "偶,奇",         nullptr};

CCnt3DOddEven::CCnt3DOddEven() : CCnt3DTwoState(kMember) {}

int CCnt3DOddEven::Edit() {
    CCnt3DOddEvenDlg dlg;
    return RunDialog(dlg);
}
