/*
 * Supplies the shared omission dialog with the id, texts and keyword of this condition.
 */
#include "conditions/five/CntP5SinSkipDlg.h"

namespace {

const SkipDlgKind kSingle{CCntP5SinSkipDlg::IDD,
                          "分位遗漏条件设置",
                          "单选遗漏条件设置",
                          "分位条件设置",
                          "单选条件设置",
                          "FIVESIFT_SKIP_TAILDIS",
                          2,
                          9 << 8};

// Built on first use and then shared by later dialogs of this kind.
const DialogTemplate& SingleTemplate() {
    static const DialogTemplate t = CCntP5SkipDlg::FrameOf(kSingle);
    return t;
}

} // namespace

CCntP5SinSkipDlg::CCntP5SinSkipDlg() : CCntP5SkipDlg(SingleTemplate(), kSingle) {}
