/*
 * Sizes the frame to 800 by 600, then walks the navigator tree for labels wider than their items
 * and asks the layout check for faults.
 */
#include "apps/picking/tests/PickingTestSupport.h"
#include "platform/Dc.h"
#include "platform/TreeCtrl.h"
#include "testing/LayoutCheck.h"
#include "testing/Screenshot.h"
#include <gtest/gtest.h>

using namespace picktest;

namespace {
class PickingLayout : public FrameFixture {};

// Every item of the tree whose text is cut short, as "label (has w, needs n)".
std::string CutItems(CTreeCtrl& tree, HTREEITEM item) {
    std::string cut;
    CClientDC dc(&tree);
    // A new device context holds the system font, so text measured without this would not match
    // what the tree draws.
    if (CFont* font = tree.GetFont())
        dc.SelectObject(font);
    for (; item; item = tree.GetNextSiblingItem(item)) {
        CRect r;
        const CString text = tree.GetItemText(item);
        if (tree.GetItemRect(item, &r, TRUE) && r.Width() < dc.GetTextExtent(text).cx)
            cut += std::string(text.GetString()) + " ";
        // Items under a collapsed parent have no rectangle and GetItemRect fails for them, so each
        // item is expanded before its children are measured.
        tree.Expand(item, TVE_EXPAND);
        cut += CutItems(tree, tree.GetChildItem(item));
    }
    return cut;
}
} // namespace

TEST_F(PickingLayout, At800By600TheTreeShowsItsItemsWhole) {
    Frame()->MoveWindow(0, 0, 800, 600);
    Pump();
    CTreeCtrl& tree = Frame()->Navigator().Tree();
    const std::string cut = CutItems(tree, tree.GetRootItem());
    EXPECT_TRUE(cut.empty()) << "items cut short: " << cut;
    const std::string faults = LayoutFaults(Frame());
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_FALSE(SaveWindowPng(Frame(), "picking_frame_800x600.png").empty());
}
