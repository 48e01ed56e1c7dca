/*
 * Tests the arrange component through its real dialogs. A test puts raw records into a fake
 * configuration, creates the component, and registers a handler that works the dialog while
 * DoModal blocks. It then reads the same configuration value back and checks what was stored. The
 * tests cover tick boxes, dragging, column limits and grouped items in the tree dialog, and moving
 * tiles with the mouse in the tile dialog. The fake host is declared before the component is
 * created, because the component is initialised with it.
 */
#include "components/services/arrange/Arrange.h"
#include "components/services/ServicesModule.h"
#include "components/services/arrange/ArrangeTileDlg.h"
#include "components/services/arrange/ArrangeTreeDlg.h"
#include "components/services/tests/ServicesFakes.h"
#include "platform/Dc.h"
#include "platform/Gdi.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace zovother;

namespace {

// A configuration that keeps the values stored and answers system defaults it is given.
class StoreConfig : public servicesfake::FakeConfig {
public:
    int GetValue(int id, void* out, int size) override { return Copy(m_user, id, out, size); }
    // Replaces the whole value, so a shorter list leaves no tail of the old one. The count lets a
    // test prove that nothing was written.
    int SetValue(int id, int length, const void* data) override {
        auto* p = static_cast<const uint8_t*>(data);
        m_user[id].assign(p, p + length);
        ++m_writes;
        return 1;
    }
    int GetSystemValue(int id, void* out, int size) override { return Copy(m_system, id, out, size); }
    // Returns the number of bytes copied, at most size: a stored value of 8 bytes read with size 4
    // copies 4 and returns 4. A missing id and an empty value both give 0, and the memcpy is
    // skipped for an empty value.
    static int Copy(const std::map<int, std::vector<uint8_t>>& from, int id, void* out, int size) {
        auto it = from.find(id);
        if (it == from.end())
            return 0;
        const int n = std::min(size, int(it->second.size()));
        if (n > 0)
            std::memcpy(out, it->second.data(), size_t(n));
        return n;
    }
    // Public so that tests can place values directly, which does not count as a write.
    std::map<int, std::vector<uint8_t>> m_user, m_system;
    int m_writes = 0;
};

// Serves the storing configuration under the configuration service id, so values written by the
// component land in store.
struct Host : servicesfake::FakeHost {
    StoreConfig store;
    Host() { Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&store)); }
};

// Builds a zeroed record and copies at most 31 bytes of caption into it; the fields not named here
// stay zero.
DisplayItemRecord Rec(DWORD id, const char* caption, BYTE state) {
    DisplayItemRecord r{};
    r.id = id;
    std::strncpy(r.caption, caption, 31);
    r.state = state;
    return r;
}

// Gives the raw memory image of the items, the form in which the component's settings are stored.
// It suits plain structures without pointers or constructors of their own.
template <class T> std::vector<uint8_t> Bytes(const std::vector<T>& items) {
    auto* p = reinterpret_cast<const uint8_t*>(items.data());
    return std::vector<uint8_t>(p, p + items.size() * sizeof(T));
}

// The inverse of Bytes for records. The division rounds down, so trailing bytes that do not fill a
// record are dropped.
std::vector<DisplayItemRecord> Records(const std::vector<uint8_t>& bytes) {
    std::vector<DisplayItemRecord> out(bytes.size() / sizeof(DisplayItemRecord));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(DisplayItemRecord));
    return out;
}

// Creates the component through the module's factory and initialises it with the fake host. Each
// test hands the result to Release at its end.
CArrange* NewArrange(Host& host) {
    const ComponentKey key = ArrangeKey();
    void* out = nullptr;
    EXPECT_EQ(CreateServiceObject(&key, &out), 1);
    // The void pointer is read as an IArrange, so it must be cast to that interface first and then
    // down to CArrange; a direct cast could miss an address offset between the two.
    auto* a = static_cast<CArrange*>(static_cast<IArrange*>(out));
    a->Initialize(&host, nullptr);
    return a;
}

// Goes back to the interface pointer, the same form the factory gave out, before the object is
// released.
void Release(CArrange* a) {
    void* object = static_cast<IArrange*>(a);
    ReleaseServiceObject(&object);
}

// The settings id under which the tests store their records; the mouse test also uses the next id
// for its tile list.
constexpr int kId = 4300;

} // namespace

TEST(Arrange, SettersAndUnknownModes) {
    Host host;
    CArrange* a = NewArrange(host);
    a->SetAreaCaptions(nullptr, "藏");
    EXPECT_STREQ(a->shownCaption, "显示区域") << "a null caption keeps the shown caption";
    EXPECT_STREQ(a->hiddenCaption, "藏");
    // Modes 0 and 5 are unknown. No dialog handler is registered here, so DoModal has to return 0
    // by itself.
    EXPECT_EQ(a->DoModal(0), 0);
    EXPECT_EQ(a->DoModal(5), 0);
    Release(a);
}

// Checks how ticks travel between a parent and its children, and that a fixed item withstands the
// mouse but not the space key.
TEST(CheckTree, TriStatePropagationAndFixedIds) {
    Host host;
    host.store.m_user[kId] = Bytes(std::vector<DisplayItemRecord>{
        Rec(1, "一", 1), Rec(2, "二", 1), Rec(3, "三", 0), Rec(4, "四", 7), Rec(5, "五", 1)});
    CArrange* a = NewArrange(host);
    a->SetSettingsId(kId);
    // Id 1 is the first record, so items[0] is the fixed item in the handler.
    a->AddFixedItem(1);
    // Answers the message boxes opened during the test and keeps their texts for the checks at the
    // end.
    PromptAnswerer answers;
    // The handler must be registered before DoModal, which does not return until the handler has
    // sent IDOK.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        CBaseCheckTree& tree = static_cast<CArrangeTreeDlg*>(dlg)->Tree();
        HTREEITEM root = tree.GetRootItem();
        std::vector<HTREEITEM> items;
        // Collects the children in tree order. Ids 1, 2, 3 and 5 remain, so index 3 is id 5.
        for (HTREEITEM c = tree.GetChildItem(root); c; c = tree.GetNextSiblingItem(c))
            items.push_back(c);
        ASSERT_EQ(items.size(), 4u) << "a record of state 7 is neither shown nor kept";
        // Three of the four children are ticked, so the parent is neither on nor off.
        EXPECT_EQ(tree.GetCheck(root), CHECK_PARTLY);
        tree.Toggle(items[2]); // the last unticked child ticks the parent
        EXPECT_EQ(tree.GetCheck(root), CHECK_ON);
        tree.Toggle(items[3]);
        EXPECT_EQ(tree.GetCheck(root), CHECK_PARTLY);
        tree.Toggle(root); // a partly ticked parent ticks everything
        for (HTREEITEM i : items)
            EXPECT_EQ(tree.GetCheck(i), CHECK_ON);
        // A click on the box of the fixed item: refused with the message, the item stays ticked.
        CRect r;
        tree.GetItemRect(items[0], &r, TRUE);
        // The point lies 3 pixels inside the left edge of the item's rectangle, at mid height,
        // where the tree takes a click as one on the box.
        DialogDriver(&tree).ClickAt(0, r.left + 3, r.top + r.Height() / 2);
        EXPECT_EQ(tree.GetCheck(items[0]), CHECK_ON);
        // The space key does not consult the fixed ids.
        tree.SelectItem(items[0]);
        tree.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_EQ(tree.GetCheck(items[0]), CHECK_OFF);
        SaveWindowPng(dlg, "services_arrange_tree.png");
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(a->DoModal(ARRANGE_TREE), IDOK);
    ASSERT_GE(answers.Shown().size(), 1u);
    EXPECT_STREQ(answers.Shown()[0].text, "该项目不能被取消选择");
    const auto stored = Records(host.store.m_user[kId]);
    // Four records come back from five, as the one with state 7 is gone for good after OK.
    ASSERT_EQ(stored.size(), 4u);
    // The space key had unticked the fixed item, and this flat tree stores it that way; the
    // grouped tree further below stores a fixed item as shown instead.
    EXPECT_EQ(+stored[0].state, 0);
    EXPECT_EQ(+stored[1].state, 1);
    Release(a);
}

// Checks where a dragged item lands: behind the sibling it is dropped on.
TEST(CheckTree, DraggingAmongSiblings) {
    Host host;
    std::vector<DisplayItemRecord> five;
    for (DWORD i = 1; i <= 5; ++i)
        five.push_back(Rec(i, std::to_string(i).c_str(), 1));
    host.store.m_user[kId] = Bytes(five);
    CArrange* a = NewArrange(host);
    a->SetSettingsId(kId);
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        CBaseCheckTree& tree = static_cast<CArrangeTreeDlg*>(dlg)->Tree();
        HTREEITEM root = tree.GetRootItem();
        std::vector<HTREEITEM> items;
        for (HTREEITEM c = tree.GetChildItem(root); c; c = tree.GetNextSiblingItem(c))
            items.push_back(c);
        CRect third, first;
        tree.GetItemRect(items[2], &third, TRUE);
        tree.GetItemRect(items[0], &first, TRUE);
        // Both points are 20 pixels into the item's rectangle and at mid height, clear of the
        // edges between rows.
        const CPoint from(third.left + 20, third.CenterPoint().y), to(first.left + 20, first.CenterPoint().y);
        // The tree's begin-drag notification, then the mouse over the first sibling and released.
        NMTREEVIEW nm{};
        // The notification is filled in by hand and sent to the dialog, the parent that a tree
        // control notifies, so the test does not depend on the control's own drag detection.
        nm.hdr.hwndFrom = tree.m_hWnd;
        nm.hdr.idFrom = CArrangeTreeDlg::IDC_TREE;
        nm.hdr.code = TVN_BEGINDRAG;
        nm.itemNew.hItem = items[2];
        nm.ptDrag = from;
        dlg->SendMessage(WM_NOTIFY, CArrangeTreeDlg::IDC_TREE, LPARAM(&nm));
        // SendMessage returns after the dialog has handled the notification, so the drag state can
        // be checked at once.
        EXPECT_TRUE(tree.IsDragging());
        tree.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(a->DoModal(ARRANGE_TREE), IDOK);
    const auto stored = Records(host.store.m_user[kId]);
    ASSERT_EQ(stored.size(), 5u);
    // Item 3 dropped on item 1 goes behind it, which moves item 2 to third place.
    const DWORD expected[5] = {1, 3, 2, 4, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(+stored[size_t(i)].id, expected[i]) << "the third of five dropped on the first goes second";
    Release(a);
}

// Covers four rules at once: hidden ids, given names, the minimum number of ticks and the limit on
// fixed columns.
TEST(ArrangeTreeDlg, FixedColumnsHiddenItemsAndMinimum) {
    Host host;
    std::vector<DisplayItemRecord> recs;
    for (DWORD i = 1; i <= 6; ++i)
        recs.push_back(Rec(i, ("列" + std::to_string(i)).c_str(), i <= 5 ? 1 : 0));
    // For the two fixed-column records the id carries a count, not an item: one column on the left
    // and none on the right, as the combo boxes show below.
    recs.push_back(Rec(1, "", DISPLAY_ITEM_FIXED_LEFT));
    recs.push_back(Rec(0, "", DISPLAY_ITEM_FIXED_RIGHT));
    host.store.m_user[kId] = Bytes(recs);
    CArrange* a = NewArrange(host);
    a->SetSettingsId(kId);
    a->AddHiddenItem(3);
    a->SetItemName(2, "第一名");
    a->SetItemName(2, "第二名");
    a->SetMinSelected(1);
    PromptAnswerer answers;
    // Both refusals open a message box, and the fallback answers each of them with OK.
    answers.SetFallback(IDOK);
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        auto* d = static_cast<CArrangeTreeDlg*>(dlg);
        CBaseCheckTree& tree = d->Tree();
        auto* left = static_cast<CComboBox*>(dlg->GetDlgItem(CArrangeTreeDlg::IDC_LEFT));
        auto* right = static_cast<CComboBox*>(dlg->GetDlgItem(CArrangeTreeDlg::IDC_RIGHT));
        EXPECT_EQ(left->GetCount(), 6) << "lists offer 0 to 5 for six records";
        EXPECT_EQ(left->GetCurSel(), 1);
        EXPECT_EQ(right->GetCurSel(), 0);
        HTREEITEM root = tree.GetRootItem();
        std::vector<HTREEITEM> items;
        for (HTREEITEM c = tree.GetChildItem(root); c; c = tree.GetNextSiblingItem(c))
            items.push_back(c);
        // Six item records less the hidden id 3 leave ids 1, 2, 4, 5 and 6.
        ASSERT_EQ(items.size(), 5u) << "the hidden id is not in the tree";
        EXPECT_STREQ(tree.GetItemText(items[1]), "第一名") << "the first SetItemName wins";
        // Nothing ticked: refused with the minimum.
        tree.SetCheck(root, CHECK_OFF, FALSE);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
        // The window still exists, so the refused OK did not close the dialog.
        EXPECT_TRUE(IsWindow(dlg->m_hWnd));
        // Four shown, 2 + 2 fixed columns: refused; 2 + 1 accepted.
        tree.SetCheck(root, CHECK_ON, FALSE);
        // Of the five visible items, unticking the last leaves 4. The hidden item does not count,
        // as the 4 in the second message shows.
        tree.SetCheck(items[4], CHECK_OFF, FALSE);
        left->SetCurSel(2);
        right->SetCurSel(2);
        // 2 + 2 is not less than 4, so this OK is refused.
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
        // 2 + 1 = 3 is less than 4, so the next OK is accepted and closes the dialog.
        right->SetCurSel(1);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(a->DoModal(ARRANGE_TREE), IDOK);
    // Exactly two messages: one for each refusal and none for the accepted OK.
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_STREQ(answers.Shown()[0].text, "最少需要有1项被选择。");
    EXPECT_STREQ(answers.Shown()[1].text,
                 "所有固定列数之和（4）必须小于当前选择的显示列数（4）！请重新设置。");
    const auto stored = Records(host.store.m_user[kId]);
    // Six items, the hidden one among them, followed by the two fixed-column records.
    ASSERT_EQ(stored.size(), 8u);
    EXPECT_EQ(+stored[2].id, 3u) << "the hidden record is stored again at its index";
    EXPECT_STREQ(stored[1].caption, "第一名");
    EXPECT_EQ(+stored[6].state, DISPLAY_ITEM_FIXED_LEFT);
    // The new left count is stored in the id field, as on input; the right count of 1 follows in
    // the last record.
    EXPECT_EQ(+stored[6].id, 2u);
    EXPECT_EQ(+stored[7].state, DISPLAY_ITEM_FIXED_RIGHT);
    EXPECT_EQ(+stored[7].id, 1u);
    Release(a);
}

// Checks the nested tree and that a fixed item survives being unticked.
TEST(ArrangeTreeDlg, GroupedTreeKeepsFixedItemsShown) {
    Host host;
    // The walk in the handler shows the nesting: 组 is under the root with 甲 and 子组 as its
    // children, and 乙 is under 子组.
    host.store.m_user[kId] =
        Bytes(std::vector<DisplayItemRecord>{Rec(0x00000000, "组", 1), Rec(0x00000001, "甲", 1),
                                             Rec(0x00010000, "子组", 1), Rec(0x00010002, "乙", 0)});
    CArrange* a = NewArrange(host);
    a->SetSettingsId(kId);
    a->AddFixedItem(1);
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        CBaseCheckTree& tree = static_cast<CArrangeTreeDlg*>(dlg)->Tree();
        HTREEITEM group = tree.GetChildItem(tree.GetRootItem());
        EXPECT_STREQ(tree.GetItemText(group), "组");
        HTREEITEM first = tree.GetChildItem(group);
        // The suffix marks a fixed item on screen only; the stored caption further below is
        // without it.
        EXPECT_STREQ(tree.GetItemText(first), "甲（必选）");
        HTREEITEM sub = tree.GetNextSiblingItem(first);
        EXPECT_STREQ(tree.GetItemText(tree.GetChildItem(sub)), "乙");
        // Unticked by the program, which avoids the refusal a mouse click gets, so that storing
        // has to put the item right.
        tree.SetCheck(first, CHECK_OFF, FALSE);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    // 0x104 has the low byte 4, so it opens the same dialog as mode 4.
    EXPECT_EQ(a->DoModal(0x104), IDOK) << "only the low byte of the mode counts";
    const auto stored = Records(host.store.m_user[kId]);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(+stored[1].id, 1u);
    EXPECT_STREQ(stored[1].caption, "甲");
    EXPECT_EQ(+stored[1].state, 1) << "a fixed item is stored shown even when unticked";
    Release(a);
}

// Runs both tile modes with the same steps, since they differ in the form of the stored data.
TEST(ArrangeTileDlg, ModesAsStoredRecords) {
    // In the first row shown is not used: the check below expects 3 there, the number of entries
    // the test creates.
    struct Row {
        const char* name;
        int mode;
        size_t shown, kept;
    } rows[] = {
        {"mode 1 reads tile list entries, all shown", ARRANGE_TILES, 0, 0},
        {"mode 2 reads records, state 1 shown, others kept", ARRANGE_TILE_RECORDS, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Host host;
        if (row.mode == ARRANGE_TILES) {
            // Zeroed entries with ids 1 to 3 and the captions a, b and c.
            TileListEntry e[3]{};
            for (int i = 0; i < 3; ++i)
                e[i].id = DWORD(i + 1), e[i].caption[0] = char('a' + i);
            host.store.m_user[kId] = Bytes(std::vector<TileListEntry>(e, e + 3));
        } else {
            // Two records of state 1 are shown; id 2 with state 0 is set aside in Kept() and gets
            // no tile.
            host.store.m_user[kId] =
                Bytes(std::vector<DisplayItemRecord>{Rec(1, "a", 1), Rec(3, "c", 1), Rec(2, "b", 0)});
        }
        CArrange* a = NewArrange(host);
        a->SetSettingsId(kId);
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            auto* d = static_cast<CArrangeTileDlg*>(dlg);
            EXPECT_EQ(d->Shown().size(), row.mode == ARRANGE_TILES ? 3u : row.shown);
            EXPECT_EQ(d->Kept().size(), row.kept);
            dlg->SendMessage(WM_COMMAND, IDOK, 0);
        });
        // An OK without changes is reported as a cancel, so a caller that reacts to IDOK has
        // nothing to reload.
        EXPECT_EQ(a->DoModal(row.mode), IDCANCEL) << "OK without a change stores nothing";
        EXPECT_EQ(host.store.m_writes, 0);
        Release(a);
    }
}

// Drags tiles within the shown area and into the hidden one, then checks both stored values.
TEST(ArrangeTileDlg, DraggingTilesWithTheMouse) {
    Host host;
    std::vector<DisplayItemRecord> recs;
    for (DWORD i = 1; i <= 6; ++i)
        recs.push_back(Rec(i, ("按钮" + std::to_string(i)).c_str(), 1));
    recs.push_back(Rec(9, "旧", 0));
    host.store.m_user[kId] = Bytes(recs);
    // An empty tile list under the second id, so the hidden area starts with no tiles.
    host.store.m_user[kId + 1] = {};
    CBitmap pictures[4];
    const COLORREF colours[4] = {RGB(200, 220, 240), RGB(230, 230, 230), RGB(255, 230, 180), RGB(255, 0, 0)};
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    for (int i = 0; i < 4; ++i) {
        // Three pictures are 75 by 21 pixels and the fourth is 4 wide. The fill below uses 75 for
        // each, and the narrow bitmap clips it.
        pictures[i].CreateBitmap(i == 3 ? 4 : 75, 21, 1, 32, nullptr);
        CBitmap* old = dc.SelectObject(&pictures[i]);
        dc.FillSolidRect(0, 0, 75, 21, colours[i]);
        // The old bitmap goes back into the context because a bitmap can be selected into just one
        // device context at a time, and these are handed to the dialog next.
        dc.SelectObject(old);
    }
    CArrange* a = NewArrange(host);
    a->SetSettingsId(kId);
    a->SetListSettingsId(kId + 1);
    a->SetTileBitmaps(pictures[0], pictures[1], pictures[2], pictures[3]);
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        auto* d = static_cast<CArrangeTileDlg*>(dlg);
        ASSERT_EQ(d->Shown().size(), 6u);
        EXPECT_EQ(d->HiddenArea().top, d->ShownArea().bottom + 36) << "two rows, then the hidden area";
        // Two rows of tiles 21 high with 8 pixels between and around them: 8 + 2 * 29 = 66.
        EXPECT_EQ(d->ShownArea().Height(), 8 + 2 * (21 + 8));
        // Sends press, move and release to the dialog itself, in client coordinates, the way a
        // real drag would arrive.
        auto drag = [&](CPoint from, CPoint to) {
            dlg->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
            dlg->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
            dlg->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        };
        // Tile 5 onto the left half of tile 1: it goes first.
        CRect t1 = d->Shown()[0]->rect, t5 = d->Shown()[4]->rect;
        // t1 and t5 are copies, so they stay valid when the drop lays the tiles out anew. A point
        // 5 pixels inside the left edge of a 75 pixel tile is in its left half, which means insert
        // before it. The order becomes 5, 1, 2, 3, 4, 6.
        drag(t5.CenterPoint(), CPoint(t1.left + 5, t1.CenterPoint().y));
        EXPECT_EQ(d->Shown()[0]->id, 5u);
        // Dropping a tile on itself changes nothing.
        CRect t = d->Shown()[1]->rect;
        drag(t.CenterPoint(), t.CenterPoint());
        EXPECT_EQ(d->Shown()[1]->id, 1u);
        // Tile 6 into the empty hidden area: the last hidden tile.
        CRect t6 = d->Shown()[5]->rect;
        // Tile 6 is still the last shown tile after the first drag. The target is near the bottom
        // right corner of the hidden area, away from any tile.
        drag(t6.CenterPoint(), CPoint(d->HiddenArea().right - 5, d->HiddenArea().bottom - 5));
        ASSERT_EQ(d->Hidden().size(), 1u);
        EXPECT_EQ(d->Hidden()[0]->id, 6u);
        SaveWindowPng(dlg, "services_arrange_tiles.png");
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(a->DoModal(ARRANGE_TILE_RECORDS), IDOK);
    const auto stored = Records(host.store.m_user[kId]);
    // Five shown tiles and the kept record 9 make six; tile 6 is no longer among the records.
    ASSERT_EQ(stored.size(), 6u);
    EXPECT_EQ(+stored[0].id, 5u);
    EXPECT_EQ(+stored[5].id, 9u) << "a kept record is written after the shown tiles";
    EXPECT_EQ(+stored[5].state, 0);
    // Tile 6 was stored under the second id instead, as a single tile list entry.
    EXPECT_EQ(host.store.m_user[kId + 1].size(), sizeof(TileListEntry));
    Release(a);
}
