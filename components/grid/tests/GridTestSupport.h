#pragma once
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "platform/Dialog.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "testing/DialogDriver.h"
#include "toolkit/controls/Skin.h"
#include <cstdlib>
#include <string>
#include <vector>

// One notification the grid sent to its parent.
struct GridNote {
    int code, item, subItem;
    bool operator==(const GridNote& o) const {
        return code == o.code && item == o.item && subItem == o.subItem;
    }
};

// A modeless dialog that keeps the grid's notifications.
class GridParent : public CDialog {
public:
    std::vector<GridNote> notes;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if (nm && nm->hdr.idFrom == kGridId) {
            notes.push_back({nm->hdr.code, nm->iItem, nm->iSubItem});
            return TRUE;
        }
        return CDialog::OnNotify(wParam, lParam, result);
    }
    static constexpr UINT kGridId = 4000;
};

// A grid of rows x cols in a dialog, its client area width x height pixels.
struct GridFixture {
    GridFixture(int rows, int cols, int width = 400, int height = 300, bool header = true)
        : tpl{9100, "grid",  0, 0, short(width / 1.5 + 20), short(height / 1.5 + 20), WS_POPUP | WS_CAPTION,
              0,    nullptr, 0, {}} {
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        parent.CreateIndirect(&tpl);
        parent.ShowWindow(SW_SHOW);
        const CRect rect(0, 0, width, height);
        grid.Create(&rect, &parent, GridParent::kGridId, rows, cols, header);
    }
    ~GridFixture() {
        grid.Destroy();
        parent.DestroyWindow();
    }
    // The mouse as the control receives it.
    void Click(CPoint p, UINT keys = 0) {
        grid.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(p.x, p.y));
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y));
        grid.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
    }
    // A key as the user presses it: a Qt key event with its modifiers, through the layer.
    void Key(UINT vk, bool shift = false, bool ctrl = false) {
        DialogDriver(&parent).PressKey(vk, GridParent::kGridId, shift, ctrl);
    }
    // The centre of a cell in view, from the laid-out items.
    CPoint CellPoint(int row, int col) {
        if (grid.VisibleItems().empty())
            grid.Layout();
        for (const GridCtrlDrawItem& item : grid.VisibleItems())
            if (item.row == row && item.col == col)
                return CPoint((item.rect.left + item.rect.right) / 2, (item.rect.top + item.rect.bottom) / 2);
        return CPoint(-100, -100);
    }
    DialogTemplate tpl;
    GridParent parent;
    CZovGridCtrl grid;
};
