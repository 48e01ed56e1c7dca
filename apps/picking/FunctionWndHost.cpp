/*
 * Fills the function tree of the picking application and runs the component window behind the
 * chosen function. BuildTree stores an id in each node; SelectFunction turns such an id into a
 * component through kKeys, creates it through the host and keeps it in m_entries. One function is
 * current at a time, and choosing another closes the last, which releases it or merely hides it.
 * Hiding the host remembers the tree selection by its place in the tree, so that a rebuilt tree
 * can select the same place without opening its function.
 */
#include "apps/picking/FunctionWndHost.h"
#include "apps/picking/ZaruzeApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IFilterWnd.h"
#include "interfaces/IZovMain.h"
#include "platform/MessageBox.h"
#include <cstring>
#include <vector>

namespace {
using zaruze::App;

constexpr DWORD kFamilyDigit = 0x1000000, kFamilyBall = 0x2000000, kFamilyCard = 0x4000000,
                kFamilyFurther = 0x8000000;
constexpr char kTailPrefix[] = "(尾)";

// Both ends of the id range are included, so one row can serve a run of functions from the same
// component.
struct KeyRow {
    FunctionId first, last;
    const char* module;
    const char* iface;
};
// FunctionKey takes the first row that matches, so ranges should not overlap, and a new id placed
// inside a range goes to that row's component.
const KeyRow kKeys[] = {
    {FUNC_FILTER, FUNC_FILTER, "Filter.dll", "IFilterWnd"},
    {FUNC_SKEW_SEARCH, FUNC_SKEW_SEARCH, "Skip.dll", "ISkip"},
    {FUNC_VERT_STAT, FUNC_VERT_STAT, "Query.dll", "IVertStat"},
    {FUNC_CODE_QUERY, FUNC_CODE_QUERY, "Query.dll", "ICodeQuery"},
    {FUNC_STAM_QUERY, FUNC_STAM_QUERY, "Query.dll", "IStamQuery"},
    {FUNC_STATE_TABLE, FUNC_STATE_TABLE, "Query.dll", "IStateTable"},
    {FUNC_CODE_XSXK, FUNC_CODE_XSXK, "Skip.dll", "ICodeXSXK"},
    {FUNC_SMART_FIRST, FUNC_SMART_LAST, "TriSmart.dll", "ITriSmart"},
    {FUNC_SMART2, FUNC_SMART2, "TriSmart2.dll", "ITriSmart2"},
    {FUNC_TOOL_GUIDE, FUNC_TOOL_CODE_STAT, "TriTool.dll", "ITriTool"},
    {FUNC_TOOL_BASE_PRIZE, FUNC_TOOL_EXTRACT, "TriTool.dll", "ITriTool"},
    {FUNC_FORMULA_VERIFY, FUNC_FORMULA_VERIFY, "Formula.dll", "IFormulaVd"},
    {FUNC_FORMULA_SEARCH, FUNC_FORMULA_SEARCH, "Formula.dll", "IFormulaSrch"},
    {FUNC_FORMULA_FILTER, FUNC_FORMULA_FILTER, "Formula.dll", "IFormulaFilter"},
    {FUNC_MY_FORMULA, FUNC_MY_FORMULA, "Formula.dll", "IMyFormula"},
    {FUNC_CANDIDATE, FUNC_CANDIDATE, "Formula.dll", "ICandidate"},
    {FUNC_SKIP_LIST, FUNC_SKIP_LIST, "Skip.dll", "ISkip"},
};

HTREEITEM AddGroup(CTreeCtrl* tree, HTREEITEM parent, const char* label, FunctionId data = FUNC_GROUP) {
    HTREEITEM item = tree->InsertItem(label, 0, 0, parent, TVI_LAST);
    tree->SetItemData(item, data);
    return item;
}

// Image 1 is the normal picture and 2 the selected one; groups use 0 for both.
HTREEITEM AddLeaf(CTreeCtrl* tree, HTREEITEM parent, const char* label, DWORD data) {
    HTREEITEM item = tree->InsertItem(label, 1, 2, parent, TVI_LAST);
    tree->SetItemData(item, data);
    return item;
}

// Without a configuration this gives 0, which leads to the general tree.
int VariantFlags() {
    return App().config ? App().config->GetVariantFlags() : 0;
}

// Adds the skip lists by number of codes. The ids of the single and group lists are the same with
// and without the tail prefix, while the general lists have separate ranges. Fewer than two
// numbers add nothing.
void AddNumberSkip(CTreeCtrl* tree, HTREEITEM root, bool tail, DWORD family, int n) {
    if (n < 2)
        return;
    const CString prefix = tail ? kTailPrefix : "";
    if ((n == 2 || n == 3) && (tail || family != kFamilyBall)) {
        HTREEITEM single = AddGroup(tree, root, prefix + "单选号码");
        AddLeaf(tree, single, prefix + "单选单码", 4097);
        AddLeaf(tree, single, prefix + "单选两码", 4098);
        if (n == 3)
            AddLeaf(tree, single, prefix + "单选三码", 4099);
        HTREEITEM group = AddGroup(tree, root, prefix + "组选号码");
        AddLeaf(tree, group, prefix + "组选单码", 4100);
        AddLeaf(tree, group, prefix + "组选两码", 4101);
        if (n == 3)
            AddLeaf(tree, group, prefix + "组选三码", 4102);
        return;
    }
    // Ids run on from first: seven balls without the prefix are capped at four entries, 4145 to
    // 4148, and with it give all seven, 4161 to 4167.
    int first = 4161, m = n;
    if (!tail) {
        first = 4145;
        if ((family == kFamilyBall || family == kFamilyFurther) && n > 4)
            m = 4;
    }
    HTREEITEM node = AddGroup(tree, root, prefix + "号码遗漏");
    for (int k = 1; k <= m; ++k) {
        CString label;
        label.Format("%d码遗漏", k);
        AddLeaf(tree, node, prefix + label, DWORD(first + k - 1));
    }
}

void AddNCode(CTreeCtrl* tree, HTREEITEM root, bool tail, DWORD family, int n) {
    IDrawData* data = App().drawData;
    if (n < 2 || !data)
        return;
    // The limit is on the spread, not the count: numbers 1 to 16 differ by 15 and pass, 1 to 17 do
    // not.
    if ((family == kFamilyBall || family == kFamilyFurther) &&
        data->GetMaxNumber(0) - data->GetMinNumber(0) > 15)
        return;
    const CString prefix = tail ? kTailPrefix : "";
    HTREEITEM node = AddGroup(tree, root, prefix + "N码遗漏");
    const int last = family == kFamilyCard ? 12 : 9;
    // Starts at the drawn count, and k is part of the id: n = 3 outside the card family gives 3 to
    // 9, ids 4178 to 4184, or 4194 to 4200 with the tail prefix.
    for (int k = n; k <= last; ++k) {
        CString label;
        label.Format("%d码遗漏", k);
        AddLeaf(tree, node, prefix + label, DWORD((tail ? 4191 : 4175) + k));
    }
}
} // namespace

// Pass a null out to ask only whether the id has a component. On false, out is left untouched.
bool FunctionKey(FunctionId id, ComponentKey* out) {
    for (const KeyRow& row : kKeys)
        if (id >= row.first && id <= row.last) {
            if (out)
                *out = ComponentKey::Make(row.module, row.iface);
            return true;
        }
    return false;
}

CFunctionWndHost::CFunctionWndHost() {}

// Components are handed back through App().host, so this has to run while the host is still set.
CFunctionWndHost::~CFunctionWndHost() {
    CloseFunction(FUNC_ROOT);
}

// Counts nodes depth first, parent before children, the first child of the root being 1. If A has
// children A1 and A2 and is followed by B, then B is 4. The root, a null argument and an item not
// found all give 0, which BuildTree takes as nothing to restore. An index outlives a rebuild of
// the tree, unlike an item handle.
int CFunctionWndHost::PreOrderIndex(CTreeCtrl* tree, HTREEITEM target) {
    if (!tree || !target)
        return 0;
    HTREEITEM root = tree->GetRootItem();
    if (target == root)
        return 0;
    int index = 0;
    // Iterative pre-order walk below the root.
    std::vector<HTREEITEM> stack, children;
    for (HTREEITEM c = tree->GetChildItem(root); c; c = tree->GetNextSiblingItem(c))
        children.push_back(c);
    // Pushed in reverse, so that the first child is popped first and the walk follows the order on
    // screen.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        HTREEITEM item = stack.back();
        stack.pop_back();
        ++index;
        if (item == target)
            return index;
        children.clear();
        for (HTREEITEM c = tree->GetChildItem(item); c; c = tree->GetNextSiblingItem(c))
            children.push_back(c);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    return 0;
}

// Inverse of PreOrderIndex; both walks must visit nodes in the same order or the wrong function
// gets selected. An index past the end gives null, for instance when the new tree is smaller.
HTREEITEM CFunctionWndHost::ItemAtPreOrder(CTreeCtrl* tree, int wanted) {
    if (!tree || wanted <= 0)
        return nullptr;
    HTREEITEM root = tree->GetRootItem();
    std::vector<HTREEITEM> stack, children;
    for (HTREEITEM c = tree->GetChildItem(root); c; c = tree->GetNextSiblingItem(c))
        children.push_back(c);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        stack.push_back(*it);
    int index = 0;
    while (!stack.empty()) {
        HTREEITEM item = stack.back();
        stack.pop_back();
        if (++index == wanted)
            return item;
        children.clear();
        for (HTREEITEM c = tree->GetChildItem(item); c; c = tree->GetNextSiblingItem(c))
            children.push_back(c);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    return nullptr;
}

// Adds a new root without emptying the tree first. The result is 1 in each case, even for a null
// tree.
int CFunctionWndHost::BuildTree(CTreeCtrl* tree) {
    m_tree = tree;
    if (!tree)
        return 1;
    const int variant = VariantFlags();
    HTREEITEM root = nullptr;
    // The variant is compared as a whole value, so any combination of flags falls through to the
    // general tree.
    if (variant == 32) {
        root = AddGroup(tree, TVI_ROOT, "软件功能列表", FUNC_ROOT);
        const struct {
            const char* label;
            FunctionId id;
        } items[] = {{"智能大底", FUNC_CANDIDATE},       {"大底统计", FUNC_TOOL_BASE_STAT},
                     {"大底对奖", FUNC_TOOL_BASE_PRIZE}, {"条件提取", FUNC_TOOL_EXTRACT},
                     {"投注指南", FUNC_TOOL_GUIDE},      {"集合工具", FUNC_TOOL_SET},
                     {"号组统计", FUNC_TOOL_GROUP_STAT}, {"号码统计", FUNC_TOOL_CODE_STAT}};
        for (const auto& i : items)
            AddLeaf(tree, root, i.label, i.id);
    } else if (variant == 16) {
        root = AddGroup(tree, TVI_ROOT, "软件功能列表", FUNC_ROOT);
        AddLeaf(tree, root, "我的公式", FUNC_MY_FORMULA);
        AddLeaf(tree, root, "胆杀验证", FUNC_FORMULA_VERIFY);
        AddLeaf(tree, root, "公式搜索", FUNC_FORMULA_SEARCH);
        AddLeaf(tree, root, "胆杀组号", FUNC_FORMULA_FILTER);
        BuildTools(tree, root, true);
    } else {
        root = AddGroup(tree, TVI_ROOT, "选号软件功能列表", FUNC_ROOT);
        BuildGeneral(tree, root);
    }
    tree->Expand(root, TVE_EXPAND);
    // m_restoredItem must be set before SelectItem: SelectFunction ignores a choice while the
    // selected item is the restored one, so a selection notice does not open the function.
    m_restoredItem = nullptr;
    if (m_rememberedIndex)
        m_restoredItem = ItemAtPreOrder(tree, m_rememberedIndex);
    tree->SelectItem(m_restoredItem ? m_restoredItem : root);
    tree->SetFocus();
    return 1;
}

// Without draw data the count and family are 0, and only the entries common to all lotteries
// appear.
void CFunctionWndHost::BuildGeneral(CTreeCtrl* tree, HTREEITEM root) {
    IDrawData* data = App().drawData;
    const int n = data ? data->GetNumberCount(0) : 0;
    const DWORD family = data ? (DWORD)data->GetFamily(0) : 0;
    AddLeaf(tree, root, "组号缩水", FUNC_FILTER);
    BuildSkipList(tree, root);
    HTREEITEM stat = AddGroup(tree, root, "数据统计");
    AddLeaf(tree, stat, "直落统计", FUNC_VERT_STAT);
    HTREEITEM analysis = AddGroup(tree, root, "数据分析");
    AddLeaf(tree, analysis, "号码查询", FUNC_CODE_QUERY);
    AddLeaf(tree, analysis, "特征串查询", FUNC_STAM_QUERY);
    AddLeaf(tree, analysis, "状态表", FUNC_STATE_TABLE);
    AddLeaf(tree, analysis, "偏态搜索", FUNC_SKEW_SEARCH);
    if (family == kFamilyBall && n > 1)
        AddLeaf(tree, analysis, "号码相生相克", FUNC_CODE_XSXK);
    if (family == kFamilyDigit && n == 3) {
        HTREEITEM smart = AddGroup(tree, root, "智能选号");
        const char* labels[] = {"邻孤传选号", "复隔中选号", "热温冷选号", "金字塔选号",
                                "跟随选号",   "魔数选号",   "单选定位"};
        // The label's position gives the id, so the order of the labels must follow the ids from
        // FUNC_SMART_FIRST.
        for (int i = 0; i < 7; ++i)
            AddLeaf(tree, smart, labels[i], FUNC_SMART_FIRST + (FunctionId)i);
    }
    BuildTools(tree, root, false);
}

// More than four numbers of the ball family get no tools group at all; other lotteries get at
// least the guide. formula leaves out the condition extraction entry.
void CFunctionWndHost::BuildTools(CTreeCtrl* tree, HTREEITEM root, bool formula) {
    IDrawData* data = App().drawData;
    const int n = data ? data->GetNumberCount(0) : 0;
    const DWORD family = data ? (DWORD)data->GetFamily(0) : 0;
    if (family == kFamilyBall && n > 4)
        return;
    HTREEITEM group = AddGroup(tree, root, "辅助工具");
    AddLeaf(tree, group, "投注指南", FUNC_TOOL_GUIDE);
    if (family == kFamilyDigit && n == 3) {
        AddLeaf(tree, group, "集合工具", FUNC_TOOL_SET);
        AddLeaf(tree, group, "大底统计", FUNC_TOOL_BASE_STAT);
        AddLeaf(tree, group, "大底对奖", FUNC_TOOL_BASE_PRIZE);
        if (!formula)
            AddLeaf(tree, group, "条件提取", FUNC_TOOL_EXTRACT);
        AddLeaf(tree, group, "号组统计", FUNC_TOOL_GROUP_STAT);
        AddLeaf(tree, group, "号码统计", FUNC_TOOL_CODE_STAT);
    }
    tree->Expand(group, TVE_EXPAND);
}

// Turns the configuration's catalogue into nodes of descriptor, group and item, leaving out what
// is flagged as hidden for picking. The built-in number lists are woven in between.
void CFunctionWndHost::BuildSkipList(CTreeCtrl* tree, HTREEITEM root) {
    IDrawData* data = App().drawData;
    IConfig* config = App().config;
    const int n = data ? data->GetNumberCount(0) : 0;
    const DWORD family = data ? (DWORD)data->GetFamily(0) : 0;
    HTREEITEM node = AddGroup(tree, root, "遗漏列表（分布）", FUNC_SKIP_LIST);
    bool tail = false;
    const int count = config ? config->GetCatalogueCount() : 0;
    for (int i = 0; i < count; ++i) {
        const ConditionDescriptor* d = config->FindCatalogueEntry(0, i);
        if (!d || (d->flags & CATALOGUE_HIDE_PICKING))
            continue;
        // The plain number lists go in just before the first descriptor with the tail prefix, once
        // only; from then on tail is set and the lists added after the loop are the prefixed ones.
        if (!tail && std::memcmp(d->name, kTailPrefix, 4) == 0) {
            AddNumberSkip(tree, node, false, family, n);
            AddNCode(tree, node, false, family, n);
            tail = true;
        }
        // The name is copied as 32 bytes; the zeroed 33rd byte ends the string even if the field
        // is full.
        char name[33] = {};
        std::memcpy(name, d->name, 32);
        HTREEITEM descriptor = AddGroup(tree, node, name);
        std::vector<HTREEITEM> named; // the named group nodes of this descriptor, last one last
        for (int g = 0; g < d->groupCount && d->groups; ++g) {
            const ConditionGroupDescriptor& group = d->groups[g];
            if (group.flags & CATALOGUE_HIDE_PICKING)
                continue;
            HTREEITEM parent = nullptr;
            if (group.name[0]) {
                char gname[33] = {};
                std::memcpy(gname, group.name, 32);
                named.push_back(AddGroup(tree, descriptor, gname));
                parent = named.back();
            } else {
                // A group without a name continues the last named group still present, or sits
                // directly under the descriptor if there is none.
                parent = named.empty() ? descriptor : named.back();
            }
            for (int k = 0; k < group.itemCount && group.items; ++k) {
                const ConditionItemDescriptor& item = group.items[k];
                if (item.flags & CATALOGUE_HIDE_PICKING)
                    continue;
                char iname[33] = {};
                std::memcpy(iname, item.name, 32);
                // The descriptor's fcid fills the high word and the item id the low one: fcid 3
                // with item 5 gives 0x30005. The item id must fit in 16 bits, or it would alter
                // the fcid.
                AddLeaf(tree, parent, iname, (DWORD(d->fcid) << 16) | item.id);
            }
            // A named group whose items were all hidden is taken out again, and out of named too,
            // so that a later unnamed group does not attach to a deleted node.
            if (group.name[0] && !tree->GetChildItem(named.back())) {
                tree->DeleteItem(named.back());
                named.pop_back();
            }
        }
        if (!tree->GetChildItem(descriptor))
            tree->DeleteItem(descriptor);
    }
    // If the catalogue had no tail descriptor, tail is still false and the plain lists are added
    // here instead.
    AddNumberSkip(tree, node, tail, family, n);
    AddNCode(tree, node, tail, family, n);
    if (family == kFamilyDigit && n == 3) {
        HTREEITEM custom = AddGroup(tree, node, "自定义");
        AddLeaf(tree, custom, "自定义组合", 4208);
        AddLeaf(tree, custom, "自定义复式", 4209);
        AddLeaf(tree, custom, "自定义号码", 4210);
    }
}

// Gives the function's window handle, 0 when the choice is ignored, or kShowBackground when there
// is no window to show.
intptr_t CFunctionWndHost::SelectFunction(FunctionId id, int subId) {
    if (id == 0 || (m_tree && m_tree->GetSelectedItem() == m_restoredItem && m_restoredItem) ||
        (subId == 0 && (id & 0x80000000u)))
        return 0;
    m_restoredItem = nullptr;
    // The new id becomes current before its component exists. If creation fails, m_currentId has
    // no entry, which is why the other methods look it up and accept a miss.
    if (id != m_currentId) {
        CloseFunction(m_currentId);
        m_currentId = id;
    }
    CRect client(0, 0, 0, 0);
    ::GetClientRect(m_parentWindow, &client);
    if (id == FUNC_IN_DEVELOPMENT) {
        ::MessageBox(m_parentWindow, "该功能正在开发中", "提示信息", MB_OK | MB_ICONINFORMATION);
        return kShowBackground;
    }
    IZovMain* host = App().host;
    auto found = m_entries.find(id);
    FunctionWndEntry* entry = found == m_entries.end() ? nullptr : found->second;
    if (!entry) {
        ComponentKey key{};
        void* object = nullptr;
        // A module not installed yet (or a refused key) leaves no entry; a later choice tries again.
        if (!host || !FunctionKey(id, &key) || !host->CreateInstance(&key, &object) || !object)
            return kShowBackground;
        // The filter starts with releaseOnClose 0, so closing it only hides it and its object is
        // reused; other functions are created anew after a close.
        entry = new FunctionWndEntry{static_cast<IFunctionWnd*>(object), id == FUNC_FILTER ? 0 : 1, 0};
        m_entries[id] = entry;
    }
    // Runs on every accepted choice, also for a reused object, since the same function may be
    // chosen with another subId.
    entry->iface->Initialize(host, m_parentWindow, id, subId);
    // In this variant the formula functions are kept when closed, like the filter.
    if (VariantFlags() == 16 && id >= FUNC_FORMULA_VERIFY && id <= FUNC_CANDIDATE)
        entry->releaseOnClose = 0;
    HWND wnd = entry->iface->GetHwnd();
    if (wnd)
        ::MoveWindow(wnd, 0, 0, client.Width(), client.Height(), TRUE);
    entry->iface->Show(SW_SHOW);
    // Makes up for a refresh that RefreshAll put off while this function was not current.
    if (entry->refreshPending) {
        entry->iface->Refresh();
        entry->refreshPending = 0;
    }
    return (intptr_t)entry->iface->GetHwnd();
}

// Frees the entry itself, so it must already be out of m_entries.
void CFunctionWndHost::ReleaseEntry(FunctionWndEntry* entry) {
    void* object = entry->iface;
    if (App().host && object)
        App().host->ReleaseInstance(&object);
    delete entry;
}

// FUNC_ROOT closes and releases everything, whatever releaseOnClose says; any other id closes that
// function alone. An id without an entry changes nothing, not even the remembered selection.
void CFunctionWndHost::CloseFunction(FunctionId id) {
    if (id == FUNC_ROOT) {
        std::map<FunctionId, FunctionWndEntry*> all;
        // The map is emptied first, so a call back into this host during the release finds no
        // half-released entries.
        all.swap(m_entries);
        for (auto& [fid, entry] : all) {
            HWND wnd = entry->iface ? entry->iface->GetHwnd() : nullptr;
            if (wnd && ::IsWindowVisible(wnd))
                entry->iface->Show(SW_HIDE);
            ReleaseEntry(entry);
        }
        m_restoredItem = nullptr;
        m_rememberedIndex = 0;
        return;
    }
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    FunctionWndEntry* entry = it->second;
    entry->iface->Show(SW_HIDE);
    if (entry->releaseOnClose == 1) {
        m_entries.erase(it);
        ReleaseEntry(entry);
    }
    m_restoredItem = nullptr;
    m_rememberedIndex = 0;
}

// Only the current function is refreshed now; the others are marked and refreshed when next shown,
// which spares work for hidden windows.
void CFunctionWndHost::RefreshAll() {
    for (auto& [id, entry] : m_entries) {
        if (id == m_currentId)
            entry->iface->Refresh();
        else
            entry->refreshPending = 1;
    }
}

void CFunctionWndHost::ShowCurrent(int nCmdShow) {
    auto it = m_entries.find(m_currentId);
    if (it != m_entries.end())
        it->second->iface->Show(nCmdShow);
    // 0 is SW_HIDE. The item handle serves while this tree lives, the index after a rebuild; with
    // the root selected the index stays 0.
    if (nCmdShow == 0 && m_tree) {
        m_restoredItem = m_tree->GetSelectedItem();
        m_rememberedIndex = 0;
        if (m_restoredItem && m_restoredItem != m_tree->GetRootItem())
            m_rememberedIndex = PreOrderIndex(m_tree, m_restoredItem);
    }
}

BOOL CFunctionWndHost::PreTranslateMessage(MSG* msg) {
    auto it = m_entries.find(m_currentId);
    return it != m_entries.end() ? it->second->iface->PreTranslateMessage(msg) : FALSE;
}

// Null until the filter has been opened once. The cast holds because kKeys creates this entry as
// IFilterWnd. The pointer stays owned by the entry and is valid until everything is closed.
IFilterWnd* CFunctionWndHost::GetFilterWnd() {
    auto it = m_entries.find(FUNC_FILTER);
    return it == m_entries.end() ? nullptr : static_cast<IFilterWnd*>(it->second->iface);
}
