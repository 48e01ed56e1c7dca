#include "conditions/five/CntP5GroSkipDlg.h"

namespace {

// The position pages keep no window text of their own; the sum and the sum-tail number edits
// take 0 to 100 without a separator.
const SkipDlgKind kGroup{CCntP5GroSkipDlg::IDD,
                         "整体遗漏条件设置",
                         "组选遗漏条件设置",
                         nullptr,
                         nullptr,
                         "FIVESIFT_SKIP_DIS",
                         0,
                         100 << 8};

const DialogTemplate& GroupTemplate() {
    static const DialogTemplate t = CCntP5SkipDlg::FrameOf(kGroup);
    return t;
}

} // namespace

CCntP5GroSkipDlg::CCntP5GroSkipDlg() : CCntP5SkipDlg(GroupTemplate(), kGroup) {}
