/*
 * Lets the user pick one condition item in a tree, build a sequence of its values, and hand both
 * to the window that runs the search. Choosing a node fills the value list; double-clicks and the
 * context menu then edit the sequence through one numbered command handler, which ends by
 * refreshing the current text and the OK button. Row data holds the numeric values, while row
 * texts serve display and comparison. OK stores the item and values before posting a message, and
 * the receiver reads them through the getters and hides the dialog.
 */
#include "tools/query/StamCustomDlg.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/TreeImages.h"
#include "tools/query/QueryApp.h"
#include "tools/query/QueryCore.h"
#include "tools/query/StamAdvancedDlg.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {
// Copies exactly 32 bytes into a zeroed 33-byte buffer, so a name that fills its whole field
// without a terminator still ends properly. The source must have 32 readable bytes.
CString Text32(const char* text) {
    char buf[33] = {};
    std::memcpy(buf, text, 32);
    return buf;
}
bool Offered(BYTE flags) {
    return (flags & (CATALOGUE_NOT_HISTORY | CATALOGUE_HIDE_GRAPH)) == 0;
}
} // namespace

const DialogTemplate& CStamCustomDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{
            IDD, "特征串自定义查询", 0, 0, 400, 250, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, nullptr, 0, {}};
        d.items = {
            {0xFFFF, "Static", "请选择待查询的特征串条件", 7, 5, 150, 10, 0},
            {IDC_TREE, "SysTreeView32", "", 7, 17, 170, 190,
             TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_VALUES_CAPTION, "Static", "指标取值列表", 184, 5, 100, 10, 0},
            {IDC_VALUES, "SysListView32", "", 184, 17, 100, 150,
             LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP},
            {0xFFFF, "Static", "特征串", 291, 5, 100, 10, 0},
            {IDC_STRING, "SysListView32", "", 291, 17, 100, 150,
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {3053, "Static", "双击添加选定值到特征串\r\n“*”代表任意值", 184, 170, 100, 20, 0},
            {3054, "Static", "双击删除选定值\r\n点击右键选择功能菜单", 291, 170, 100, 20, 0},
            {IDC_CURRENT, "Static", "当前特征串：（未设置）", 7, 212, 386, 10, 0},
            {IDC_COMMON, "Button", "常用条件设置", 7, 228, 70, 16, BS_PUSHBUTTON | WS_TABSTOP},
            {IDOK, "Button", "确定", 290, 228, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 343, 228, 50, 16, BS_PUSHBUTTON | WS_TABSTOP},
        };
        return d;
    }();
    return t;
}

CStamCustomDlg::CStamCustomDlg() : CBaseDialog(Template(), nullptr) {}

CStamCustomDlg::~CStamCustomDlg() = default;

// BuildTree reads m_commonOrder, and its final selection can reach ChooseNode, which uses the
// value list, so the order object and the controls must be in place before it runs.
BOOL CStamCustomDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_commonOrder = static_cast<IConditionOrder*>(QueryApp().Create("ZovOther.dll", "IConditionOrder"));
    if (m_commonOrder)
        m_commonOrder->Initialize(QueryApp().host, CONDORDER_FEATURE_COMMON);
    m_tree.SubclassDlgItem(IDC_TREE, this);
    toolkit::MakeTreeItemImages(m_treeImages);
    m_tree.SetImageList(&m_treeImages, TVSIL_NORMAL);
    m_values.SubclassDlgItem(IDC_VALUES, this);
    m_string.SubclassDlgItem(IDC_STRING, this);
    for (CListCtrl* list : {&m_values, &m_string}) {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // Column 0 has zero width because a report list view keeps its first column left-aligned;
        // the centred text is written to and read from column 1.
        list->InsertColumn(0, "序", LVCFMT_LEFT, 0);
    }
    m_values.InsertColumn(1, "取值范围", LVCFMT_CENTER, 130);
    m_string.InsertColumn(1, "排列表", LVCFMT_CENTER, 130);
    BuildTree();
    ShowCurrent();
    return TRUE;
}

void CStamCustomDlg::OnDestroy() {
    QueryApp().Release(m_commonOrder);
    m_commonOrder = nullptr;
    CBaseDialog::OnDestroy();
}

// Folder nodes carry data 0. Item nodes carry the condition id in the high word and the item id in
// the low word, so condition 3 with item 5 is stored as 0x00030005. Code 0 therefore means that no
// item is chosen.
void CStamCustomDlg::BuildTree() {
    if (!m_tree.GetSafeHwnd())
        return;
    m_tree.DeleteAllItems();
    IConfig* config = QueryApp().config;
    HTREEITEM common = m_tree.InsertItem("常用条件集合", 0, 1);
    m_tree.SetItemData(common, 0);
    for (int i = 0; m_commonOrder && i < m_commonOrder->GetCount(); ++i) {
        const DWORD code = m_commonOrder->GetItem(i);
        const ConditionItemDescriptor* item =
            config ? config->FindCatalogueItem(int(code >> 16), int(code & 0xFFFF), nullptr, nullptr)
                   : nullptr;
        if (!item)
            continue;
        HTREEITEM node = m_tree.InsertItem(Text32(item->caption), 2, 3, common);
        m_tree.SetItemData(node, code);
    }
    HTREEITEM all = m_tree.InsertItem("所有条件集合", 0, 1);
    m_tree.SetItemData(all, 0);
    for (int d = 0; config && d < config->GetCatalogueCount(); ++d) {
        const ConditionDescriptor* desc = config->FindCatalogueEntry(0, d);
        if (!desc || !Offered(desc->flags))
            continue;
        HTREEITEM condition = m_tree.InsertItem(Text32(desc->name), 0, 1, all);
        m_tree.SetItemData(condition, 0);
        for (int g = 0; g < desc->groupCount; ++g) {
            const ConditionGroupDescriptor& group = desc->groups[g];
            HTREEITEM parent = condition;
            if (group.name[0]) {
                parent = m_tree.InsertItem(Text32(group.name), 0, 1, condition);
                m_tree.SetItemData(parent, 0);
            }
            for (int i = 0; i < group.itemCount && Offered(group.flags); ++i) {
                const ConditionItemDescriptor& item = group.items[i];
                if (!Offered(item.flags))
                    continue;
                CString text;
                text.Format("%s\t（%s）", Text32(item.name).GetString(), Text32(item.caption).GetString());
                HTREEITEM node = m_tree.InsertItem(text, 2, 3, parent);
                m_tree.SetItemData(node, DWORD(desc->fcid) << 16 | item.id);
            }
            // Folders are inserted before their items are known and removed if they stay empty.
            // The first test keeps an unnamed group from deleting the condition node, to which
            // later groups may still add items.
            if (parent != condition && !m_tree.ItemHasChildren(parent))
                m_tree.DeleteItem(parent);
        }
        if (!m_tree.ItemHasChildren(condition))
            m_tree.DeleteItem(condition);
    }
    // The selection change reaches OnNotify and calls ChooseNode(0), so after a rebuild no item is
    // chosen until the user picks a node.
    m_tree.Expand(common, TVE_EXPAND);
    m_tree.SelectItem(common);
}

// Finds the first node whose data equals the code, testing a node before its children. Because
// folders carry 0, a code of 0 matches the first root.
bool CStamCustomDlg::SelectItem(DWORD code) {
    // Depth-first over the tree, the "所有条件集合" root last so its node wins only when the
    // common root lacks the item.
    std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM node) -> HTREEITEM {
        for (HTREEITEM c = m_tree.GetChildItem(node); c; c = m_tree.GetNextSiblingItem(c)) {
            if (DWORD(m_tree.GetItemData(c)) == code)
                return c;
            if (HTREEITEM inner = find(c))
                return inner;
        }
        return nullptr;
    };
    HTREEITEM node = find(TVI_ROOT);
    if (!node)
        return false;
    m_tree.SelectItem(node);
    // Called directly as well, since selecting a node that is already selected sends no change
    // notification.
    ChooseNode(code);
    return true;
}

// The caption is emptied first and set again only when the item yields a value table, so both
// early returns leave it empty and OnOK then posts 0 instead of a query. The feature-string rows
// stay on those returns.
void CStamCustomDlg::ChooseNode(DWORD code) {
    m_currentCaption.Empty();
    SetDlgItemText(IDC_VALUES_CAPTION, "条件取值范围");
    m_values.DeleteAllItems();
    m_itemCode = code;
    if (code == 0)
        return;
    const char* caption = nullptr;
    ICondition* condition = CreateItemCondition(code, &caption);
    if (!condition)
        return;
    ValueItem* table = nullptr;
    const int entries = condition->GetValueTable(code, &table);
    if (entries > 0 && table) {
        m_currentCaption = Text32(caption);
        SetDlgItemText(IDC_VALUES_CAPTION, m_currentCaption);
        // Row 0 is the wildcard and table entry i sits at row i + 1, so 3 values give 4 rows.
        // RunCommand takes these row numbers as arguments: 4000 appends "*" and 4001 the first
        // table value.
        m_values.InsertItem(0, "");
        m_values.SetItemText(0, 1, "*");
        m_values.SetItemData(0, DWORD_PTR(query::kAnyValue));
        for (int i = 0; i < entries; ++i) {
            m_values.InsertItem(i + 1, "");
            m_values.SetItemText(i + 1, 1, Text32(table[i].name));
            // The cast through uint32_t stops a negative value from being sign-extended into a
            // 64-bit DWORD_PTR; readers convert back with int(uint32_t(...)), so -1 is stored as
            // 0xFFFFFFFF and comes back as -1.
            m_values.SetItemData(i + 1, DWORD_PTR(uint32_t(table[i].value)));
        }
        // Rows whose texts all stand among the new names stay, each taking the new item's value
        // of its name; one unknown text empties the feature string.
        std::vector<int> remapped;
        // A row "A" that held 2 under the previous item keeps its text and gets 5 if the new item
        // gives "A" the value 5; a "*" row fits any item.
        for (int r = 0; r < m_string.GetItemCount(); ++r) {
            const CString text = m_string.GetItemText(r, 1);
            int value = text == "*" ? query::kAnyValue : -1;
            bool known = value == query::kAnyValue;
            for (int i = 0; i < entries && !known; ++i)
                if (text == Text32(table[i].name)) {
                    known = true;
                    value = table[i].value;
                }
            if (!known) {
                // Emptied along with the list, because the loop below would otherwise set data on
                // rows that are gone.
                remapped.clear();
                m_string.DeleteAllItems();
                break;
            }
            remapped.push_back(value);
        }
        for (size_t r = 0; r < remapped.size(); ++r)
            m_string.SetItemData(int(r), DWORD_PTR(uint32_t(remapped[r])));
        condition->FreeValueTable(&table);
    }
    ReleaseCondition(condition);
    ShowCurrent();
}

int CStamCustomDlg::SelectedRow() const {
    return m_string.GetNextItem(-1, LVNI_SELECTED);
}

// An index below 0 or past the end appends. The new row takes the selection, so repeated inserts
// and moves continue from the row just placed.
void CStamCustomDlg::AddRow(int index, const CString& text, int value) {
    if (index < 0 || index > m_string.GetItemCount())
        index = m_string.GetItemCount();
    m_string.InsertItem(index, "");
    m_string.SetItemText(index, 1, text);
    m_string.SetItemData(index, DWORD_PTR(uint32_t(value)));
    m_string.SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_string.SetSelectionMark(index);
}

// A command is an action in the thousands plus an argument below 1000: 5003 is action 5000 with c
// = 3, which inserts value row 3 before the selected row. The selection and row count are read
// once, before any change, and the cases rely on these earlier numbers.
void CStamCustomDlg::RunCommand(UINT command) {
    const UINT action = command / 1000 * 1000, c = command % 1000;
    const int s = SelectedRow(), n = m_string.GetItemCount();
    auto valueText = [this](UINT i) { return m_values.GetItemText(int(i), 1); };
    auto valueOf = [this](UINT i) { return int(uint32_t(m_values.GetItemData(int(i)))); };
    switch (action) {
    case 1000:
        if (s >= 0)
            m_string.DeleteItem(s);
        break;
    case 2000:
        m_string.DeleteAllItems();
        break;
    case 3000: {
        std::vector<std::pair<CString, int>> rows;
        for (int r = n - 1; r >= 0; --r)
            rows.push_back({m_string.GetItemText(r, 1), int(uint32_t(m_string.GetItemData(r)))});
        m_string.DeleteAllItems();
        for (auto& [text, value] : rows)
            AddRow(-1, text, value);
        break;
    }
    case 4000:
        if (int(c) < ValueCount())
            AddRow(-1, valueText(c), valueOf(c));
        break;
    case 5000:
        if (s >= 0 && int(c) < ValueCount())
            AddRow(s, valueText(c), valueOf(c));
        break;
    case 6000:
        if (s >= 0 && int(c) < ValueCount()) {
            m_string.DeleteItem(s);
            // After the deletion, index s is where the old row stood; if that was the last row, s
            // equals the row count and AddRow appends.
            AddRow(s, valueText(c), valueOf(c));
        }
        break;
    case 7000: {
        // The values of the last c + 1 draws, oldest first.
        const int count = int(c) + 1, draws = QueryApp().DrawCount();
        const char* caption = nullptr;
        ICondition* condition = m_itemCode ? CreateItemCondition(m_itemCode, &caption) : nullptr;
        if (!condition || count > draws)
            break;
        ValueItem* table = nullptr;
        const int entries = condition->GetValueTable(m_itemCode, &table);
        m_string.DeleteAllItems();
        for (int i = 0; i < count; ++i) {
            // With 100 draws and c = 4, count is 5 and d runs from 95 to 99.
            const int d = draws - count + i;
            if (IDrawRecord* draw = QueryApp().drawData->GetDraw(d, 0))
                if (m_parse)
                    m_parse->SetNumber(draw->GetNumbers());
            const int v = condition->GetValue(m_itemCode, d);
            CString text = v == query::kAnyValue ? CString("*") : CString();
            // The name is looked up by value; a value missing from the table leaves the row text
            // empty while the row data still holds it.
            for (int k = 0; v != query::kAnyValue && table && k < entries; ++k)
                if (table[k].value == v)
                    text = Text32(table[k].name);
            AddRow(-1, text, v);
        }
        if (table)
            condition->FreeValueTable(&table);
        ReleaseCondition(condition);
        break;
    }
    case 8000:
    case 9000: {
        if (s < 0 || c == 0)
            break;
        // The target is the row's final index. In A B C D with A selected, 9002 gives target 2;
        // removing A leaves B C D, and inserting at 2 gives B C A D.
        const int target = action == 8000 ? s - int(c) : s + int(c);
        if (target < 0 || target >= n)
            break;
        const CString text = m_string.GetItemText(s, 1);
        const int value = int(uint32_t(m_string.GetItemData(s)));
        m_string.DeleteItem(s);
        AddRow(target, text, value);
        break;
    }
    default:
        break;
    }
    ShowCurrent();
}

// Joins the row texts, so rows 1, * and 3 read "1 - * - 3". The placeholder for an empty string
// goes to the label alone; m_currentText stays empty, which OnOK tests.
void CStamCustomDlg::ShowCurrent() {
    m_currentText.Empty();
    for (int r = 0; r < m_string.GetItemCount(); ++r) {
        if (r)
            m_currentText += " - ";
        m_currentText += m_string.GetItemText(r, 1);
    }
    SetDlgItemText(IDC_CURRENT,
                   "当前特征串：" + (m_currentText.IsEmpty() ? CString("（未设置）") : m_currentText));
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(m_string.GetItemCount() > 0 ? TRUE : FALSE);
}

// Does not call the base version, so the dialog stays alive and the receiver hides it. An
// unchanged or incomplete query posts 0, which keeps the results already on screen.
// ForgetLastQuery clears the stored caption, after which the same string runs again.
void CStamCustomDlg::OnOK() {
    if (!m_receiver)
        return;
    if ((m_currentCaption == m_lastCaption && m_currentText == m_lastText) || m_currentText.IsEmpty() ||
        m_currentCaption.IsEmpty()) {
        m_receiver->PostMessage(WM_STAM_CUSTOM_DONE, 0, 0);
        return;
    }
    if (HTREEITEM node = m_tree.GetSelectedItem())
        m_itemCode = DWORD(m_tree.GetItemData(node));
    m_patternValues.clear();
    for (int r = 0; r < m_string.GetItemCount(); ++r)
        m_patternValues.push_back(int(uint32_t(m_string.GetItemData(r))));
    m_receiver->PostMessage(WM_STAM_CUSTOM_DONE, 1, 0);
    m_lastCaption = m_currentCaption;
    m_lastText = m_currentText;
}

void CStamCustomDlg::OnCancel() {
    if (m_receiver)
        m_receiver->PostMessage(WM_STAM_CUSTOM_DONE, 0, 0);
}

BOOL CStamCustomDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_COMMON && HIWORD(wParam) == BN_CLICKED) {
        if (m_commonOrder && m_commonOrder->DoModal() == 1)
            BuildTree();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

BOOL CStamCustomDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (!hdr)
        return CBaseDialog::OnNotify(wParam, lParam, result);
    if (hdr->idFrom == IDC_TREE && int(hdr->code) == TVN_SELCHANGED) {
        HTREEITEM node = m_tree.GetSelectedItem();
        ChooseNode(node ? DWORD(m_tree.GetItemData(node)) : 0);
        return TRUE;
    }
    if (hdr->idFrom == IDC_VALUES && int(hdr->code) == NM_DBLCLK) {
        const int v = m_values.GetNextItem(-1, LVNI_SELECTED);
        if (v >= 0)
            RunCommand(4000 + UINT(v));
        return TRUE;
    }
    if (hdr->idFrom == IDC_STRING && int(hdr->code) == NM_DBLCLK) {
        RunCommand(1000);
        return TRUE;
    }
    if (hdr->idFrom == IDC_STRING && int(hdr->code) == NM_RCLICK && ValueCount() > 0) {
        // The menu returns its command; its numbers never reach the dialog's command handler.
        const int n = m_string.GetItemCount(), s = SelectedRow();
        CBaseMenu menu;
        menu.CreatePopupMenu();
        // The menu refers to its popups by handle alone, so these objects must live until
        // TrackPopupMenu has returned.
        std::vector<std::unique_ptr<CMenu>> popups;
        char text[64];
        auto popup = [&](const char* caption) {
            popups.push_back(std::make_unique<CMenu>());
            popups.back()->CreatePopupMenu();
            menu.AppendMenu(MF_POPUP, UINT_PTR(popups.back()->GetSafeHmenu()), caption);
            return popups.back().get();
        };
        auto values = [&](CMenu* m, UINT base) {
            for (int i = 0; i < ValueCount(); ++i)
                m->AppendMenu(MF_STRING, base + UINT(i), m_values.GetItemText(i, 1));
        };
        // One possible step gives a plain entry, several give a submenu. For s = 3 the targets run
        // from row 3 at k = 1 to row 1 at k = 3, counting rows from 1.
        if (s == 1)
            menu.AppendMenu(MF_STRING, 8001, "上移");
        else if (s > 1) {
            CMenu* up = popup("上移");
            for (int k = 1; k <= s; ++k) {
                std::snprintf(text, sizeof text, "%d行 (移至第%d行)", k, s - k + 1);
                up->AppendMenu(MF_STRING, 8000 + UINT(k), text);
            }
        }
        if (s >= 0 && s == n - 2)
            menu.AppendMenu(MF_STRING, 9001, "下移");
        else if (s >= 0 && s < n - 2) {
            CMenu* down = popup("下移");
            for (int k = 1; k <= n - s - 1; ++k) {
                std::snprintf(text, sizeof text, "%d行 (移至第%d行)", k, s + k + 1);
                down->AppendMenu(MF_STRING, 9000 + UINT(k), text);
            }
        }
        // With a selection and at least two rows, at least one move entry was added above, so the
        // separator never comes first.
        if (s >= 0 && n > 1)
            menu.AppendMenu(MF_SEPARATOR);
        if (s >= 0) {
            values(popup("修改"), 6000);
            menu.AppendMenu(MF_STRING, 1000, "删除");
            values(popup("插入"), 5000);
        }
        if (n > 0)
            values(popup("添加"), 4000);
        if (n > 1) {
            menu.AppendMenu(MF_SEPARATOR);
            menu.AppendMenu(MF_STRING, 3000, "反向排列");
        }
        if (n > 0) {
            menu.AppendMenu(MF_SEPARATOR);
            menu.AppendMenu(MF_STRING, 2000, "清空");
            menu.AppendMenu(MF_SEPARATOR);
        }
        CMenu* history = popup("载入历史值");
        // Command 7000 + k - 1 makes c + 1 equal k in RunCommand, and the limit by the draw count
        // keeps the request within the existing draws.
        for (int k = 1; k <= std::min(20, QueryApp().DrawCount()); ++k) {
            std::snprintf(text, sizeof text, "最近%d期", k);
            history->AppendMenu(MF_STRING, 7000 + UINT(k - 1), text);
        }
        if (n == 0) {
            menu.AppendMenu(MF_SEPARATOR);
            values(popup("添加"), 4000);
        }
        menu.MakeOwnerDraw();
        POINT p{};
        ::GetCursorPos(&p);
        const UINT chosen = UINT(menu.TrackPopupMenu(TPM_RETURNCMD, p.x, p.y, this));
        if (chosen)
            RunCommand(chosen);
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}
