#pragma once
// The pictures a skinned tool bar shows on its buttons, for tests that check the commands can be
// told apart. Header only: the test programs link the toolkit, the test library does not.
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseToolBar.h"
#include <QImage>
#include <vector>

// Each button's 16 x 16 picture as drawn now, in button order (separators left out).
inline std::vector<QImage> ToolButtonPictures(CBaseToolBar& bar) {
    const QImage shot = GrabWindow(&bar);
    CToolBarCtrl& buttons = bar.GetToolBarCtrl();
    std::vector<QImage> pictures;
    for (int i = 0; i < buttons.GetButtonCount(); ++i) {
        TBBUTTON b{};
        buttons.GetButton(i, &b);
        if (b.fsStyle & TBSTYLE_SEP)
            continue;
        CRect r;
        buttons.GetItemRect(i, &r);
        pictures.push_back(shot.copy(r.left + 4, r.top + CBaseToolBar::kTop + 7, 16, 16));
    }
    return pictures;
}
