/*
 * Configures the shared three-class condition with one constant member table; judging stays in the
 * base class, and Edit hands the matching dialog to RunDialog.
 */
#include "conditions/three/Cnt3D012.h"
#include "conditions/three/Cnt3D012Dlg.h"

namespace {

// GetValueNames by id 0-6.
const char* const kNames[7] = {nullptr, nullptr, nullptr, nullptr, "A,B,C", "0,1,2,3", "0,1,2,3"};
} // namespace

const CCnt3DThreeClass::Member CCnt3D012::kMember = {FCID, "ICnt3D012", ROUTES, nullptr, true, kNames};

CCnt3D012::CCnt3D012() : CCnt3DThreeClass(kMember) {}

int CCnt3D012::Edit() {
    CCnt3D012Dlg dlg;
    return RunDialog(dlg);
}
