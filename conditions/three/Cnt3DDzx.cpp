/*
 * Supplies the shared three-class condition with this condition's id, zone words and value names,
 * and runs the settings dialog that belongs to it.
 */
#include "conditions/three/Cnt3DDzx.h"
#include "conditions/three/Cnt3DDzxDlg.h"

namespace {
const char* const kWords[3] = {"小", "中", "大"};
// GetValueNames by id 0-6.
const char* const kNames[7] = {nullptr, "0,1,2,3", "0,1,2,3", "0,1,2,3", "A,B,C", "小,中,大", "0,1,2,3"};
} // namespace

const CCnt3DThreeClass::Member CCnt3DDzx::kMember = {FCID, "ICnt3DDzx", ZONES, kWords, false, kNames};

CCnt3DDzx::CCnt3DDzx() : CCnt3DThreeClass(kMember) {}

int CCnt3DDzx::Edit() {
    CCnt3DDzxDlg dlg;
    return RunDialog(dlg);
}
