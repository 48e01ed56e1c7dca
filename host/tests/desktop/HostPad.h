#pragma once
// The host's number pad, which every frame's dialogs open, as the pad sweep sees it.
#include "components/services/input/Input.h"
#include "host/ZovHost.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "testing/PadSweep.h"

namespace wholesuite {

// The host's module builds the pad from the same source: its window and where it was put are
// read as they are laid out there. This program has no type information of the module's class, which
// the sanitizer's check of the cast would read.
__attribute__((no_sanitize("vptr"))) inline padsweep::Pad HostPad(Suite& suite) {
    auto* input = static_cast<IInput*>(suite.Host().GetInterface(HOST_SVC_INPUT));
    zovother::CInputPadDlg& pad = static_cast<zovother::CInput*>(input)->Pad();
    return {input, &pad, [&pad] {
                const zovother::PadRect& r = pad.windowRect;
                return CRect(r.left, r.top, r.right, r.bottom);
            }};
}

} // namespace wholesuite
