/*
 * Turns configuration records into condition buttons, places them, and offers the same commands in
 * menus and condition lists. ReadItems feeds Build, which gives each button its condition type id
 * as control id; the menu helpers reuse that id, so a button and its menu item lead to the same
 * command. The list helpers copy flags between a filter group and the check cells. Nothing is kept
 * between calls: buttons, font, list and filter belong to the caller.
 */
#include "components/filter/ConditionButtons.h"
#include "components/filter/FilterModule.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IArrange.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace conbtn {

namespace {

// Title must hold exactly one %d, the number of the submenu counted from 1. 20 buttons give three
// submenus of 9, 9 and 2 items; no buttons give none.
void AppendRuns(CMenu& menu, const Buttons& buttons, const char* title) {
    for (size_t first = 0, number = 1; first < buttons.size(); first += 9, ++number) {
        CMenu sub;
        sub.CreatePopupMenu();
        for (size_t i = first; i < buttons.size() && i < first + 9; ++i) {
            CString caption;
            buttons[i]->GetWindowText(caption);
            sub.AppendMenu(MF_STRING, UINT(buttons[i]->GetDlgCtrlID()), caption);
        }
        char text[32];
        // Detach hands the submenu to the parent menu, which destroys it with itself. Without it
        // the destructor of sub would destroy the popup while the parent still shows it.
        std::snprintf(text, sizeof text, title, int(number));
        menu.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), text);
    }
}

// s is a row index from 0 while the captions count rows from 1. For s = 4, shown as row 5, moving
// up by 1 names row 4 - 1 + 1 = 4 and moving down by 1 names row 4 + 1 + 1 = 6.
void AppendMoveRun(CMenu& menu, const char* single, int count, UINT base, int s, int direction) {
    if (count == 1) {
        menu.AppendMenu(MF_STRING, base + 1, single);
        return;
    }
    CMenu sub;
    sub.CreatePopupMenu();
    for (int i = 1; i <= count; ++i) {
        char text[48];
        std::snprintf(text, sizeof text, "%d行 (移至第%d行)", i, direction < 0 ? s - i + 1 : s + i + 1);
        sub.AppendMenu(MF_STRING, base + UINT(i), text);
    }
    menu.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), single);
}

} // namespace

// For n = 10, both widths 430 and h = 500: 430 / 80 gives 5 per row, the 11 slots needed take 3
// rows (the height would allow 500 / 52 = 9), and the gap is (430 - 375) / 6 = 9. All 10 buttons
// are placed and slots gets 11 points.
Grid ComputeGrid(int n, int perRowWidth, int gapWidth, int h, int left, int top, int maxRows) {
    Grid g;
    g.perRow = std::max(1, perRowWidth / 80);
    int rows = (n + 1) / g.perRow;
    if ((n + 1) % g.perRow != 0)
        ++rows;
    rows = std::min({rows, h / 52, maxRows});
    g.rows = rows < 1 ? 1 : rows;
    // The cast keeps the sum signed, as kButtonWidth is unsigned. In an area narrower than one
    // button the gap turns negative, so callers that use it as a margin must clamp it.
    g.gap = (gapWidth - g.perRow * int(kButtonWidth)) / (g.perRow + 1);
    // The last slot of the last row always stays free for "更多>>".
    int slots = g.rows * g.perRow;
    g.placed = std::min(n, slots - 1);
    // The loop runs to placed inclusive; the extra point is that of "更多>>", so slots is never
    // empty and back() below is valid.
    for (int i = 0; i <= g.placed; ++i) {
        int row = i / g.perRow, column = i % g.perRow;
        g.slots.push_back(
            CPoint(left + g.gap + column * (int(kButtonWidth) + g.gap), top + row * int(kRowStep)));
    }
    g.lastRowTop = g.slots.back().y;
    return g;
}

bool HasTailConditions() {
    IDrawData* draws = TheFilterApp().drawData;
    return draws && draws->GetFamily(0) == int(FAMILY_BALL) && draws->GetNumberCount(0) != 1;
}

std::vector<Item> ReadItems(int configId) {
    std::vector<Item> items;
    IConfig* config = TheFilterApp().config;
    if (!config)
        return items;
    std::vector<DisplayItemRecord> records(kMaxRecords);
    for (DisplayItemRecord& r : records)
        r = DisplayItemRecord{0, {}, DISPLAY_ITEM_SHOWN};
    int length = config->GetValue(configId, records.data(), int(records.size() * sizeof(DisplayItemRecord)));
    // The returned length is in bytes. An incomplete last record is dropped, a length of zero or
    // less gives no items, and the count never exceeds the buffer.
    int count = length > 0 ? std::min<int>(length / int(sizeof(DisplayItemRecord)), kMaxRecords) : 0;
    for (int i = 0; i < count; ++i) {
        const DisplayItemRecord& r = records[size_t(i)];
        if (r.state != DISPLAY_ITEM_SHOWN)
            continue;
        // The extra byte keeps the caption terminated even when the record fills all 32 bytes.
        char caption[33] = {};
        std::memcpy(caption, r.caption, 32);
        items.push_back(Item{UINT(r.id), CString(caption)});
    }
    return items;
}

// The windows are destroyed before their wrapper objects. A button that cannot be created is left
// out, so positions in out need not match those of the records. The new buttons lack WS_VISIBLE
// and stay hidden until the caller lays them out.
void Build(CWnd* parent, CFont* font, int configId, Buttons& out) {
    for (auto& b : out)
        if (b->GetSafeHwnd())
            b->DestroyWindow();
    out.clear();
    for (const Item& item : ReadItems(configId)) {
        auto button = std::make_unique<CBaseButton>();
        CRect r(0, 0, kButtonWidth, kButtonHeight);
        if (!button->Create(item.caption, WS_CHILD | BS_OWNERDRAW, r, parent, item.id))
            continue;
        if (font)
            button->SetFont(font);
        out.push_back(std::move(button));
    }
}

void HideAll(const Buttons& buttons) {
    for (const auto& b : buttons)
        b->ShowWindow(SW_HIDE);
}

// In hexadecimal the four ranges are 0x1000-0x10FF, 0x2000-0x20FF, 0x3000-0x30FF and
// 0x4000-0x40FF. Other command ids must stay outside them, or they would be taken for a request to
// add a condition.
bool IsConditionCommand(UINT id) {
    return (id >= 4096 && id <= 4351) || (id >= 8192 && id <= 8447) || (id >= 12288 && id <= 12543) ||
           (id >= 16384 && id <= 16639);
}

void AppendConditionSubmenus(CMenu& menu, const Buttons& whole, const Buttons& tail, bool tailFlag) {
    AppendRuns(menu, whole, tailFlag ? "整体条件%d" : "添加条件%d");
    if (tailFlag) {
        menu.AppendMenu(MF_SEPARATOR);
        AppendRuns(menu, tail, "尾数条件%d");
    }
}

// The first row gets no "上移" and the last no "下移"; a single row therefore adds nothing, which
// callers must allow for when they add a separator.
void AppendMoveItems(CMenu& menu, int s, int n, UINT upBase, UINT downBase) {
    if (s > 0)
        AppendMoveRun(menu, "上移", s, upBase, s, -1);
    if (s < n - 1)
        AppendMoveRun(menu, "下移", n - 1 - s, downBase, s, 1);
}

void AppendMoreItems(CMenu& menu, const Buttons& buttons, int firstHidden, bool separator) {
    for (size_t i = size_t(std::max(0, firstHidden)); i < buttons.size(); ++i) {
        CString caption;
        buttons[i]->GetWindowText(caption);
        menu.AppendMenu(MF_STRING, UINT(buttons[i]->GetDlgCtrlID()), caption);
    }
    if (separator)
        menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_ARRANGE, "排列设置...");
    menu.AppendMenu(MF_STRING, ID_DISPLAY, "显示设置...");
}

int RunArrange(CWnd* parent, UINT command, int settingsId) {
    IZovMain* host = TheFilterApp().host;
    if (!host)
        return 0;
    ComponentKey key = ArrangeKey();
    void* object = nullptr;
    if (!host->CreateInstance(&key, &object) || !object)
        return 0;
    auto* arrange = static_cast<IArrange*>(object);
    // Declared at function level so that the bitmaps still exist while DoModal runs.
    CBitmap tiles[4];
    int mode = ARRANGE_TREE;
    if (command == ID_ARRANGE) {
        const char* names[4] = {"ArrDml75.bmp", "ArrSel75.bmp", "ArrDrg75.bmp", "ArrHnt75.bmp"};
        for (int i = 0; i < 4; ++i)
            skin::LoadSkinBitmap(tiles[i], names[i]);
        arrange->SetTileBitmaps(tiles[0], tiles[1], tiles[2], tiles[3]);
        arrange->SetTitle("排列条件按钮");
        arrange->SetAreaCaptions("排列条件按钮(用鼠标拖动条件按钮可以改变条件排列位置)", "");
        mode = ARRANGE_TILE_RECORDS;
    } else {
        arrange->SetTitle("缩水条件显示设置");
        arrange->SetAreaCaptions("显示的项目", "");
    }
    arrange->SetSettingsId(settingsId);
    arrange->Initialize(host, parent ? parent->GetSafeHwnd() : nullptr);
    int result = arrange->DoModal(mode);
    host->ReleaseInstance(&object);
    return result == 1 ? 1 : 0;
}

void MakeButtonFont(CFont& font) {
    // An existing font is kept, so calling this again is harmless to controls already using it.
    if (!font.GetSafeHandle())
        font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, DEFAULT_CHARSET,
                        2 /* character output precision */, 1 /* character clip precision */, DEFAULT_QUALITY,
                        DEFAULT_PITCH, "宋体");
}

void SetupConditionColumns(CBaseListCtrl& list, int nameWidth, bool tailFlag) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, "序号", LVCFMT_LEFT, 38);
    list.InsertColumn(1, "  ", LVCFMT_LEFT, 25);
    list.InsertColumn(2, "条件名", LVCFMT_LEFT, nameWidth);
    list.InsertColumn(3, "保留", LVCFMT_LEFT, 38);
    list.InsertColumn(4, "容错", LVCFMT_LEFT, 38);
    list.InsertColumn(5, "条件数|容错数|本级容错", LVCFMT_LEFT, 145);
    if (tailFlag)
        list.InsertColumn(6, "β", LVCFMT_LEFT, 0);
    for (int c = 0; c < (tailFlag ? 7 : 6); ++c)
        list.SetSortType(c, CBaseListCtrl::SORT_NONE);
}

// A selected index outside the new rows, such as -1, leaves nothing selected. An invalid group or
// a null filter leaves the list empty.
void FillConditionRows(CBaseListCtrl& list, IZovFilter* filter, int group, int selected, bool tailFlag) {
    if (!list.GetSafeHwnd())
        return;
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    if (filter && group >= 0 && group < filter->GetGroupCount()) {
        char text[32];
        for (int i = 0; i < filter->GetConditionCount(group); ++i) {
            ICondition* c = filter->GetCondition(i, group);
            if (!c)
                continue;
            std::snprintf(text, sizeof text, "%d", i + 1);
            int row = list.InsertItem(list.GetItemCount(), text);
            list.SetCheck(row, 1, c->TestFlags(COND_ENABLED));
            list.SetItemText(row, 2, c->GetName(COND_WHOLE));
            list.SetCheck(row, 3, c->TestFlags(COND_KEEP));
            list.SetCheck(row, 4, c->TestFlags(COND_IN_TOLERANCE));
            list.SetItemText(row, 5, c->GetSummary());
            if (tailFlag) {
                ConditionDescriptor* d = c->GetDescriptor();
                int fcid = d ? int(d->fcid) : 0;
                // The mark is set for type ids outside 0x3000-0x30FF; a condition without a
                // descriptor counts as id 0 and gets it too.
                list.SetItemText(row, 6, fcid < 0x3000 || fcid > 0x30FF ? "√" : "");
            }
        }
        if (selected >= 0 && selected < list.GetItemCount()) {
            list.SelectItem(selected);
            list.EnsureVisible(selected, FALSE);
        }
    }
    list.SetRedraw(TRUE);
}

void TakeRowChecks(CBaseListCtrl& list, IZovFilter* filter, int group, int row) {
    ICondition* c = filter && group >= 0 && row >= 0 ? filter->GetCondition(row, group) : nullptr;
    if (!c)
        return;
    c->SetFlags(list.GetCheck(row, 1), COND_ENABLED);
    c->SetFlags(list.GetCheck(row, 3), COND_KEEP);
    c->SetFlags(list.GetCheck(row, 4), COND_IN_TOLERANCE);
    // The summary is read again because the flags it was made under have just been set.
    list.SetItemText(row, 5, c->GetSummary());
}

// k / 3 picks the column and k % 3 the action. k = 7 gives 7 / 3 = 2, COND_IN_TOLERANCE, and 7 % 3
// = 1, which NewFlag turns into clearing.
BYTE FlagOfMenuOffset(int k) {
    return k / 3 == 0 ? COND_ENABLED : k / 3 == 1 ? COND_KEEP : COND_IN_TOLERANCE;
}

bool NewFlag(int action, bool current) {
    return action == 0 ? true : action == 1 ? false : !current;
}

void SetAllFlags(IZovFilter* filter, int group, int k) {
    if (!filter || group < 0 || group >= filter->GetGroupCount() || k < 0 || k > 8)
        return;
    BYTE bit = FlagOfMenuOffset(k);
    for (int i = 0; i < filter->GetConditionCount(group); ++i)
        if (ICondition* c = filter->GetCondition(i, group))
            c->SetFlags(NewFlag(k % 3, c->TestFlags(bit) != 0), bit);
}

int SelectedCount(const CBaseListCtrl& list) {
    int n = 0;
    for (int i = 0; list.GetSafeHwnd() && i < list.GetItemCount(); ++i)
        n += list.IsItemSelected(i) ? 1 : 0;
    return n;
}

} // namespace conbtn
