/*
 * Drives the list and tree controls with direct calls and simulated mouse and focus input, then
 * compares what they store, notify and paint with expected values. Each fixture builds a fresh
 * parent window holding one control with known rows or items, and the parent's OnNotify turns
 * incoming notifications into notes kept in arrival order. Tests clear those notes after setup
 * steps, so that a comparison covers just the action under test. The two custom draw tests use
 * parents of their own, which answer NM_CUSTOMDRAW instead. The expected values rest on the
 * fixtures' ids, item data and sizes, so a change there must be carried into the tests.
 */
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/Gdi.h"
#include "platform/ImageList.h"
#include "platform/ListCtrl.h"
#include "platform/TreeCtrl.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {
// A parent that keeps the notifications its controls send, in order.
class NotifyParent : public CWnd {
public:
    // Fields that a notification does not supply stay 0, so an expected sequence can be written as
    // plain brace lists and compared as one vector.
    struct Note {
        int code;
        int item;  // list: iItem; tree: the new item's lParam
        UINT oldState, newState;
        bool operator==(const Note& o) const {
            return code == o.code && item == o.item && oldState == o.oldState && newState == o.newState;
        }
    };
    // Recorded codes return TRUE with a result of 0, or TRUE for a refusal. Other codes return
    // FALSE and leave no note, so unrelated notifications cannot upset an expected sequence.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* hdr = (NMHDR*)lParam;
        Note n{hdr->code, 0, 0, 0};
        if (hdr->code == LVN_ITEMCHANGED || hdr->code == LVN_COLUMNCLICK) {
            auto* nm = (NMLISTVIEW*)lParam;
            // A column click carries its column in iSubItem, so item means a column for that code
            // and a row for LVN_ITEMCHANGED.
            n.item = hdr->code == LVN_COLUMNCLICK ? nm->iSubItem : nm->iItem;
            n.oldState = nm->uOldState;
            n.newState = nm->uNewState;
        } else if (hdr->code == NM_CLICK || hdr->code == NM_DBLCLK || hdr->code == NM_RCLICK) {
            // A tree sends its clicks with a bare NMHDR that names no item, so the larger struct
            // is read for a list only.
            n.item = isTree ? 0 : ((NMITEMACTIVATE*)lParam)->iItem;
        } else if (hdr->code == NM_SETFOCUS || hdr->code == NM_KILLFOCUS) {
            // Dropped unless a test asks for them, because a click can also move the focus and
            // would add notes to the click sequences.
            if (!keepFocusNotes)
                return FALSE;
        } else if (hdr->code == TVN_SELCHANGING || hdr->code == TVN_SELCHANGED ||
                   hdr->code == TVN_ITEMEXPANDING || hdr->code == TVN_ITEMEXPANDED ||
                   hdr->code == TVN_BEGINDRAG) {
            // The tree's items are told apart by the data set with SetItemData, so a note with
            // item 2 means the fixture's b.
            n.item = (int)((NMTREEVIEW*)lParam)->itemNew.lParam;
            // TRUE in the result vetoes the change. The question is still noted, so a test can see
            // that it was asked and that no TVN_SELCHANGED followed.
            if (hdr->code == TVN_SELCHANGING && refuseSelection) {
                *result = TRUE;
                notes.push_back(n);
                return TRUE;
            }
        } else {
            return FALSE;
        }
        notes.push_back(n);
        *result = 0;
        return TRUE;
    }
    std::vector<Note> notes;
    bool isTree = false;
    bool refuseSelection = false;
    bool keepFocusNotes = false;
};

// Both bits are expected to change in a single notification, from 0 to SF or from SF to 0, not in
// one note for each bit.
constexpr UINT SF = LVIS_SELECTED | LVIS_FOCUSED;

// GoogleTest finds this by argument-dependent lookup and prints the four values when a comparison
// fails, so it must stay in the same namespace as NotifyParent.
void PrintTo(const NotifyParent::Note& n, std::ostream* os) {
    *os << "{" << n.code << ", " << n.item << ", " << n.oldState << ", " << n.newState << "}";
}

// The parent is declared before the list so that the list is destroyed first, while the parent
// object it notifies still exists.
struct ListFixture {
    NotifyParent parent;
    CListCtrl list;
    ListFixture() {
        parent.CreateEx(0, "Parent", "列表", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP, CRect(0, 0, 300, 200), &parent, 500);
        list.InsertColumn(0, "期号", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "号码", LVCFMT_RIGHT, 100);
        for (int i = 0; i < 3; ++i) {
            CString s;
            s.Format("2024%03d", i + 1);
            list.InsertItem(i, s);
            list.SetItemText(i, 1, "1 2 3");
            // Data differs from the row index on purpose: row 2 holds the text 2024003 and the
            // data 102, which lets a test see whether data follows its row.
            list.SetItemData(i, 100 + i);
        }
    }
    // The x lies 30 pixels into the row, not at its middle, which keeps the click inside the first
    // column, 100 wide.
    CPoint RowCentre(int row) {
        CRect r;
        list.GetItemRect(row, &r, LVIR_BOUNDS);
        return CPoint(r.left + 30, (r.top + r.bottom) / 2);
    }
};
} // namespace

TEST(ListCtrl, ItemsColumnsAndDataKeepTheirPlaces) {
    ListFixture f;
    EXPECT_EQ(f.list.GetItemCount(), 3);
    EXPECT_EQ(f.list.GetItemText(1, 0), CString("2024002"));
    EXPECT_EQ(f.list.GetItemData(2), 102u);
    f.list.InsertColumn(1, "和值", LVCFMT_LEFT, 60);
    EXPECT_EQ(f.list.GetItemText(1, 2), CString("1 2 3")) << "cells move right of an inserted column";
    EXPECT_EQ(f.list.GetItemText(1, 1), CString(""));
    // The callback receives the rows' item data, not their indexes. With b - a the largest comes
    // first, so 100, 101, 102 becomes 102, 101, 100.
    f.list.SortItems([](LPARAM a, LPARAM b, LPARAM) { return (int)(b - a); }, 0);
    EXPECT_EQ(f.list.GetItemText(0, 0), CString("2024003"));
    EXPECT_EQ(f.list.GetItemData(0), 102u) << "data moves with its row";
    EXPECT_TRUE(f.list.DeleteItem(0));
    EXPECT_EQ(f.list.GetItemCount(), 2);
}

TEST(ListCtrl, NotificationsComeInTheOriginalOrder) {
    ListFixture f;
    f.list.SetItemState(0, SF, SF);
    // Nothing was cleared before this, so a single note also shows that filling the list in the
    // fixture sends none of the recorded codes.
    EXPECT_EQ(f.parent.notes, (std::vector<NotifyParent::Note>{{LVN_ITEMCHANGED, 0, 0, SF}}));
    EXPECT_EQ(f.list.GetNextItem(-1, LVNI_SELECTED), 0);

    f.parent.notes.clear();
    DialogDriver drive(&f.parent);
    CPoint p = f.RowCentre(1);
    drive.ClickAt(500, p.x, p.y);
    std::vector<NotifyParent::Note> click{{LVN_ITEMCHANGED, 0, SF, 0}, {LVN_ITEMCHANGED, 1, 0, SF}, {NM_CLICK, 1, 0, 0}};
    EXPECT_EQ(f.parent.notes, click) << "the row losing the selection first, then the new row, then the click";
    EXPECT_EQ(f.list.GetSelectionMark(), 1);

    f.parent.notes.clear();
    CRect head;
    // The header's rectangle is passed on as a point in the list, which relies on the header
    // sitting at the list's top left corner.
    f.list.GetHeaderCtrl()->GetItemRect(1, &head);
    drive.ClickAt(500, head.left + 10, (head.top + head.bottom) / 2);
    EXPECT_EQ(f.parent.notes, (std::vector<NotifyParent::Note>{{LVN_COLUMNCLICK, 1, 0, 0}}));
}

TEST(ListCtrl, CheckBoxesReportTheirStateImage) {
    ListFixture f;
    f.list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_FALSE(f.list.GetCheck(1));
    f.list.SetCheck(1, TRUE);
    EXPECT_TRUE(f.list.GetCheck(1));
    // Stops the test before notes[0] is read from an empty vector. A count of one also shows that
    // switching the check boxes on sends no note by itself.
    ASSERT_EQ(f.parent.notes.size(), 1u);
    EXPECT_EQ(f.parent.notes[0].item, 1);
    // A check box is a state image index held in bits 12 to 15: index 1 is unchecked and 2 is
    // checked, so the state goes from 0x1000 to 0x2000.
    EXPECT_EQ(f.parent.notes[0].oldState, INDEXTOSTATEIMAGEMASK(1));
    EXPECT_EQ(f.parent.notes[0].newState, INDEXTOSTATEIMAGEMASK(2));
}

namespace {
// Builds two top-level items, a with the children a1 and a2, and b without any. Their data are 1,
// 11, 12 and 2.
struct TreeFixture {
    NotifyParent parent;
    CTreeCtrl tree;
    HTREEITEM a, a1, a2, b;
    TreeFixture() {
        // Set before the tree exists, so that no click from it can be read as a list's.
        parent.isTree = true;
        parent.CreateEx(0, "Parent", "树", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 300, 200), &parent, 600);
        a = tree.InsertItem("甲");
        a1 = tree.InsertItem("甲一", a);
        a2 = tree.InsertItem("甲二", a);
        b = tree.InsertItem("乙");
        tree.SetItemData(a, 1), tree.SetItemData(a1, 11), tree.SetItemData(a2, 12), tree.SetItemData(b, 2);
    }
    CPoint Centre(HTREEITEM item) {
        CRect r;
        tree.GetItemRect(item, &r, TRUE);
        return CPoint(r.left + 5, (r.top + r.bottom) / 2);
    }
};
} // namespace

TEST(TreeCtrl, StructureAndStaleItemHandles) {
    TreeFixture f;
    EXPECT_EQ(f.tree.GetCount(), 4u);
    EXPECT_EQ(f.tree.GetRootItem(), f.a);
    EXPECT_EQ(f.tree.GetChildItem(f.a), f.a1);
    EXPECT_EQ(f.tree.GetNextSiblingItem(f.a1), f.a2);
    EXPECT_EQ(f.tree.GetParentItem(f.a2), f.a);
    EXPECT_EQ(f.tree.GetNextSiblingItem(f.a), f.b);
    EXPECT_EQ(f.tree.GetItemText(f.a1), CString("甲一"));
    EXPECT_TRUE(f.tree.DeleteItem(f.a));
    // Deleting a takes a1 and a2 along, so of four items only b is left.
    EXPECT_EQ(f.tree.GetCount(), 1u) << "children go with their item";
    EXPECT_FALSE(f.tree.SetItemText(f.a1, "x")) << "a deleted item's handle is refused";
    // A stale handle reads as 0 and not as the 11 stored earlier.
    EXPECT_EQ(f.tree.GetItemData(f.a1), 0u);
}

TEST(TreeCtrl, ItemHeightAppliesToOldAndNewRows) {
    TreeFixture f;
    // While its parent is collapsed a1 has no visible row, and GetItemRect would fail for it
    // below.
    f.tree.Expand(f.a, TVE_EXPAND);
    // The return value is the earlier setting, which is 0 while no height has been set;
    // GetItemHeight gives 21 afterwards.
    EXPECT_EQ(f.tree.SetItemHeight(21), 0);
    HTREEITEM c = f.tree.InsertItem("丙");
    for (HTREEITEM item : {f.a, f.a1, c}) {
        CRect r;
        ASSERT_TRUE(f.tree.GetItemRect(item, &r, FALSE));
        EXPECT_EQ(r.Height(), 21);
    }
    EXPECT_EQ(f.tree.GetItemHeight(), 21);
}

TEST(TreeCtrl, ALongItemScrollsSidewaysInsteadOfBeingCut) {
    TreeFixture f;
    const char* label = "遗漏列表（分位置单选号码与组选号码的全部遗漏统计）";
    HTREEITEM longItem = f.tree.InsertItem(label);
    // Gives queued work, such as a pending layout, its turn before the rectangle is read.
    QCoreApplication::processEvents();
    CRect r;
    ASSERT_TRUE(f.tree.GetItemRect(longItem, &r, TRUE));
    CClientDC dc(&f.tree);
    // The text must be measured in the tree's own font, as the DC's default font would give
    // another width.
    if (CFont* font = f.tree.GetFont())
        dc.SelectObject(font);
    EXPECT_GE(r.Width(), dc.GetTextExtent(label).cx) << "the item's text has all the room it needs";
    EXPECT_GT(r.Width(), 300) << "wider than the tree itself";
}

// An item cut at the tree's edge shows its whole text in a tip on hover; one that fits shows none.
TEST(TreeCtrl, ACutItemShowsItsWholeTextOnHover) {
    TreeFixture f;
    const char* label = "遗漏列表（分位置单选号码与组选号码的全部遗漏统计）";
    HTREEITEM longItem = f.tree.InsertItem(label);
    QCoreApplication::processEvents();
    auto* view = static_cast<QAbstractScrollArea*>(f.tree.GetWidget());
    // Sends the help event straight to the viewport, where a scroll area takes its mouse input, so
    // there is no hover delay to wait for. An empty string means that no tip is visible.
    auto hover = [&](HTREEITEM item) {
        CRect r;
        f.tree.GetItemRect(item, &r, TRUE);
        const QPoint at(r.left + 5, (r.top + r.bottom) / 2);
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The fitting item goes first, while no tip from the long item can still be on screen and be
    // taken for its own.
    EXPECT_EQ(hover(f.b), QString()) << "an item that fits shows no tip";
    EXPECT_EQ(hover(longItem), QString::fromUtf8(u8"遗漏列表（分位置单选号码与组选号码的全部遗漏统计）"));
    // The tree with the tip over it, as on the screen.
    const QImage tree = GrabWindow(&f.parent);
    // Qt shows the tip in a top-level window of its own, which a grab of the parent does not
    // contain, so the two are painted together.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) {
            const QPoint at = f.parent.GetWidget()->mapFromGlobal(w->pos());
            // The picture grows where the tip hangs over the right or bottom edge: beside a grab
            // 300 wide, a tip at x 40 that is 400 wide makes it 440.
            QImage shot(std::max(tree.width(), at.x() + w->width()),
                        std::max(tree.height(), at.y() + w->height()), QImage::Format_RGB32);
            shot.fill(Qt::darkGray);
            QPainter p(&shot);
            p.drawImage(0, 0, tree);
            p.drawImage(at, w->grab().toImage());
            // The painter must let go of the image before it is saved.
            p.end();
            EXPECT_FALSE(SaveImagePng(shot, "tree_cut_item_tip.png").empty());
        }
    // The tip is shared by the whole application, so it is dismissed and not left for later tests.
    QToolTip::hideText();
}

TEST(TreeCtrl, ClickSelectsAfterNmClickAndTheParentMayRefuse) {
    TreeFixture f;
    DialogDriver drive(&f.parent);
    CPoint p = f.Centre(f.b);
    drive.ClickAt(600, p.x, p.y);
    // The tree's order is the reverse of the list's: the click comes first and the selection
    // change after it. The click's item is 0 because a tree's click names none.
    std::vector<NotifyParent::Note> expected{{NM_CLICK, 0, 0, 0}, {TVN_SELCHANGING, 2, 0, 0}, {TVN_SELCHANGED, 2, 0, 0}};
    EXPECT_EQ(f.parent.notes, expected);
    EXPECT_EQ(f.tree.GetSelectedItem(), f.b);

    f.parent.notes.clear();
    f.parent.refuseSelection = true;
    p = f.Centre(f.a);
    drive.ClickAt(600, p.x, p.y);
    EXPECT_EQ(f.parent.notes, (std::vector<NotifyParent::Note>{{NM_CLICK, 0, 0, 0}, {TVN_SELCHANGING, 1, 0, 0}}));
    EXPECT_EQ(f.tree.GetSelectedItem(), f.b) << "a refused change keeps the old selection";

    f.parent.notes.clear();
    f.parent.refuseSelection = false;
    EXPECT_TRUE(f.tree.Expand(f.a, TVE_EXPAND));
    EXPECT_TRUE(f.parent.notes.empty()) << "expanding by program sends nothing";
    EXPECT_TRUE(f.tree.GetItemState(f.a, TVIS_EXPANDED));
}

// The parent hears when the tree takes the keys and when it loses them, also to a page that
// focuses itself while the tree has them; the selection shows whether the tree has them.
TEST(TreeCtrl, TellsItsParentWhenItGainsAndLosesTheKeys) {
    TreeFixture f;
    f.parent.keepFocusNotes = true;
    CButton other;
    other.Create("页", WS_CHILD | WS_VISIBLE, CRect(0, 170, 60, 195), &f.parent, 700);
    f.tree.SelectItem(f.b);
    // Drops whatever the selection made just above has noted, leaving only the focus changes to
    // compare.
    f.parent.notes.clear();
    f.tree.SetFocus();
    // The window system may grant the focus later, so the loop runs for up to two seconds until it
    // arrives.
    ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == f.tree.m_hWnd; }, 2000));
    EXPECT_EQ(f.parent.notes, (std::vector<NotifyParent::Note>{{NM_SETFOCUS, 0, 0, 0}}));
    const QPalette face = QApplication::palette();
    // Read afresh on each call, since the tree is expected to swap its highlight colour as the
    // focus comes and goes.
    const auto selection = [&] { return f.tree.GetWidget()->palette().color(QPalette::Highlight); };
    EXPECT_EQ(selection(), face.color(QPalette::Highlight));
    f.parent.notes.clear();
    other.SetFocus();
    ASSERT_EQ(::GetFocus(), other.m_hWnd);
    EXPECT_EQ(f.parent.notes, (std::vector<NotifyParent::Note>{{NM_KILLFOCUS, 0, 0, 0}}));
    EXPECT_EQ(selection(), face.color(QPalette::Button))
        << "without the keys the selection shows in the face colour";
}

TEST(TreeCtrl, StateImagesDropHighlightAndBeginDrag) {
    TreeFixture f;
    CBitmap strip;
    // One strip of four images side by side, each 13 by 13, which the image list cuts up by its
    // own image width.
    strip.CreateBitmap(4 * 13, 13, 1, 32, nullptr);
    CImageList states;
    states.Create(13, 13, ILC_COLOR24 | ILC_MASK, 4, 0);
    states.Add(&strip, RGB(255, 255, 255));
    f.tree.SetImageList(&states, TVSIL_STATE);
    EXPECT_EQ(f.tree.GetItemState(f.b, TVIS_STATEIMAGEMASK), 0u) << "no state image until one is set";
    // The index sits above the low 12 bits, so 3 is stored as 0x3000. Two-state check box code
    // would know just 1 and 2.
    f.tree.SetItemState(f.b, 3u << 12, TVIS_STATEIMAGEMASK);
    EXPECT_EQ(f.tree.GetItemState(f.b, TVIS_STATEIMAGEMASK), 3u << 12) << "indexes above 2 are kept";
    CRect r;
    ASSERT_TRUE(f.tree.GetItemRect(f.b, &r, TRUE));
    UINT flags = 0;
    // With state images the item's rectangle begins at the image: 3 pixels in falls on the 13-wide
    // image, and 20 pixels in is past it, on the label.
    EXPECT_EQ(f.tree.HitTest(CPoint(r.left + 3, r.CenterPoint().y), &flags), f.b);
    EXPECT_EQ(flags, TVHT_ONITEMSTATEICON);
    EXPECT_EQ(f.tree.HitTest(CPoint(r.left + 20, r.CenterPoint().y), &flags), f.b);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);

    EXPECT_TRUE(f.tree.SelectDropTarget(f.b));
    EXPECT_EQ(f.tree.GetDropHilightItem(), f.b);
    EXPECT_TRUE(f.tree.GetItemState(f.b, TVIS_DROPHILITED));
    // A null item clears the highlight, and the old target must lose its state bit with it.
    f.tree.SelectDropTarget(nullptr);
    EXPECT_FALSE(f.tree.GetItemState(f.b, TVIS_DROPHILITED));

    // A press on an item and a move past the drag distance send TVN_BEGINDRAG once, then no click.
    f.parent.notes.clear();
    QWidget* view = static_cast<QAbstractScrollArea*>(f.tree.GetWidget())->viewport();
    // Events go to the viewport, so its offset within the tree widget is taken off the point.
    const QPoint at(r.left + 20 - view->x(), r.CenterPoint().y - view->y());
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        // For a move Qt names no changed button, while the held left button stays in the buttons
        // argument; that is what marks it as a drag.
        QMouseEvent e(type, p, view->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseMove, at + QPoint(0, 20), Qt::LeftButton);
    // A second move in the same drag must not send the notification again.
    send(QEvent::MouseMove, at + QPoint(0, 30), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at + QPoint(0, 30), Qt::NoButton);
    EXPECT_EQ(f.parent.notes, (std::vector<NotifyParent::Note>{{TVN_BEGINDRAG, 2, 0, 0}}));
}

TEST(ListCtrl, CustomDrawColoursTheCellsTheParentChooses) {
    struct Colouring : CWnd {
        BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
            // Only the common header may be read until the code shows that the struct really is a
            // custom draw one.
            auto* cd = (NMLVCUSTOMDRAW*)lParam;
            if (cd->nmcd.hdr.code != NM_CUSTOMDRAW)
                return FALSE;
            // The list asks once before painting, and this answer is what makes it ask again for
            // the items; with the default answer the colour below would never be set.
            if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) {
                *result = CDRF_NOTIFYITEMDRAW;
            } else {
                // The list reads the colour back from the struct after the call. Column 1 is
                // expected to be asked about although only item drawing was requested.
                if (cd->iSubItem == 1)
                    cd->clrTextBk = RGB(0, 200, 0);
                *result = CDRF_DODEFAULT;
            }
            return TRUE;
        }
    } parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "颜色", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 500));
    list.InsertColumn(0, "期号", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "号码", LVCFMT_LEFT, 100);
    list.InsertItem(0, "2024001");
    list.SetItemText(0, 1, "1");
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, cell));
    QImage shot;
    list.PrintToImage(shot);
    // Sampled 5 pixels inside the right edge, away from the left-aligned text, so that the pixel
    // shows background.
    EXPECT_EQ(shot.pixel(cell.right - 5, cell.CenterPoint().y), qRgb(0, 200, 0)) << "the cell's background colour";
    CRect first;
    ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, first));
    EXPECT_NE(shot.pixel(first.right - 5, first.CenterPoint().y), qRgb(0, 200, 0)) << "other cells keep theirs";
}

// A state drawn by the parent changes without the list knowing: Invalidate and InvalidateRect
// must draw the rows again, as a check mark set from code needs.
TEST(ListCtrl, InvalidateDrawsTheRowsAgain) {
    struct Counting : CWnd {
        std::vector<int> rowsDrawn;
        BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
            auto* cd = (NMLVCUSTOMDRAW*)lParam;
            if (cd->nmcd.hdr.code != NM_CUSTOMDRAW)
                return FALSE;
            // A row is added each time it is asked about and may appear repeatedly, so Drew looks
            // for its presence and not for a count.
            if (cd->nmcd.dwDrawStage != CDDS_PREPAINT)
                rowsDrawn.push_back(int(cd->nmcd.dwItemSpec));
            *result = cd->nmcd.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
            return TRUE;
        }
        bool Drew(int row) const {
            return std::find(rowsDrawn.begin(), rowsDrawn.end(), row) != rowsDrawn.end();
        }
    } parent;
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "重画", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200),
                                nullptr, 0));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 500));
    list.InsertColumn(0, "名称", LVCFMT_LEFT, 100);
    list.InsertItem(0, "类型");
    list.InsertItem(1, "胆码");
    // Painting happens in the event loop, so both rows must have been drawn once before the record
    // is cleared; otherwise the first paint could pass for the redraw.
    ASSERT_TRUE(RunEventLoopUntil([&] { return parent.Drew(0) && parent.Drew(1); }, 5000))
        << "the first paint";
    QCoreApplication::processEvents(); // what the first paint left to do

    parent.rowsDrawn.clear();
    list.Invalidate();
    EXPECT_TRUE(RunEventLoopUntil([&] { return parent.Drew(0) && parent.Drew(1); }, 5000))
        << "Invalidate draws every row again";

    // Lets the rest of the full redraw finish before clearing, so that row 1 can only come from
    // InvalidateRect.
    QCoreApplication::processEvents();
    parent.rowsDrawn.clear();
    CRect second;
    ASSERT_TRUE(list.GetItemRect(1, &second, LVIR_BOUNDS));
    list.InvalidateRect(&second);
    // Only the named row is required; drawing other rows as well does not fail the test.
    EXPECT_TRUE(RunEventLoopUntil([&] { return parent.Drew(1); }, 5000))
        << "InvalidateRect draws the row it names";
}
