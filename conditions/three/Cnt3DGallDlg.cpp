#include "conditions/three/Cnt3DGallDlg.h"
#include "platform/Controls.h"

namespace {
const DialogTemplate& Tpl() {
    static const DialogTemplate t{7000, "x", 0, 0, 100, 100, WS_POPUP | WS_CAPTION, 0, "宋体", 9, {}};
    return t;
}
} // namespace

CCnt3DGallDlg::CCnt3DGallDlg() : CBaseConditionDlg(Tpl()) {}
