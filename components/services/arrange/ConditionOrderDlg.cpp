/*
 * Lets the user tick catalogue items and drag them into another order, shown as a check tree.
 * FillTree turns the component's chosen codes and order map into tree nodes, and Apply turns the
 * nodes back into those two lists. A code holds the descriptor's fcid in its high word and the
 * item id in its low word, and travels as the item node's data. Opening, saving and resetting to
 * defaults borrow the component's state between Backup and Restore, so only OK leaves a new choice
 * in it.
 */
#include "components/services/arrange/ConditionOrderDlg.h"
#include "components/services/ServicesApp.h"
#include "components/services/arrange/ConditionOrder.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "platform/CommonDialogs.h"
#include "platform/MessageBox.h"
#include <vector>

namespace zovother {
namespace {
const char kFilter[] = "条件设置文件(*.cco)|*.cco||";
constexpr DWORD kFileFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
} // namespace

const DialogTemplate& CConditionOrderDlg::Template() {
    // Static because the constructor passes this reference to the base class before any member of
    // the dialog exists, and it must stay valid afterwards.
    static const DialogTemplate tpl = {
        IDD,
        "直落统计选项设置",
        0,
        0,
        246,
        308,
        DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
        0,
        "宋体",
        9,
        {
            {IDC_TREE, "SysTreeView32", "", 7, 7, 232, 224, 0x127 | WS_BORDER | WS_TABSTOP},
            {IDC_NOTE_GROUP, "Button", "说明", 7, 235, 232, 42, BS_GROUPBOX},
            {IDC_NOTE, "Static",
             "打勾表示需要显示的指标，拖动即可排序。\n如果选择太多的指标，可能会影响效率。", 14, 247, 218, 26,
             SS_LEFT},
            {IDC_DEFAULT, "Button", "默认", 7, 285, 40, 15, kButton},
            {IDC_OPEN, "Button", "打开", 51, 285, 40, 15, kButton},
            {IDC_SAVE, "Button", "保存", 95, 285, 40, 15, kButton},
            {IDOK, "Button", "确定", 155, 285, 40, 15, kButton | BS_DEFPUSHBUTTON},
            {IDCANCEL, "Button", "取消", 199, 285, 40, 15, kButton},
        }};
    return tpl;
}

// The component is used, not owned: it must be non-null, since its mask is read here, and must
// outlive the dialog.
CConditionOrderDlg::CConditionOrderDlg(CConditionOrder* order, CWnd* parent)
    : CBaseDialog(Template(), parent), m_order(order), m_mask(order->Mask()) {}

BOOL CConditionOrderDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetTitle(m_order->Title());
    m_tree.SubclassDlgItem(IDC_TREE, this);
    m_group.SubclassDlgItem(IDC_NOTE_GROUP, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_default.SubclassDlgItem(IDC_DEFAULT, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_save.SubclassDlgItem(IDC_SAVE, this);
    const int function = m_order->FunctionCode();
    if (function == CONDORDER_FEATURE_COMMON || function == CONDORDER_FORMULA)
        SetDlgItemText(IDC_NOTE, "打勾表示设置为常用条件，拖动即可排序。");
    CBaseCheckTree::MakeNormalImages(m_images);
    CBaseCheckTree::MakeStateImages(m_stateImages);
    // The lists stay members of the dialog, which is why OnDestroy deletes them. They are set
    // before FillTree inserts nodes that use images 0 to 3.
    m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    m_tree.SetImageList(&m_stateImages, TVSIL_STATE);
    FillTree();
    return TRUE;
}

// Walks the catalogue in its own order and treats each position as a slot: the map says which
// descriptor or item appears there instead. Without a config only the root is left.
void CConditionOrderDlg::FillTree() {
    IConfig* config = ServicesApp().config;
    m_tree.DeleteAllItems();
    HTREEITEM root = m_tree.InsertItem("显示条件集合", 0, 1);
    if (!config)
        return;
    const ConditionDescriptor* previous = nullptr;
    HTREEITEM descNode = nullptr;
    const int count = config->GetCatalogueCount();
    for (int index = 0; index < count; ++index) {
        ConditionDescriptor* desc = config->FindCatalogueEntry(0, index);
        if (!desc)
            continue;
        // A descriptor is mapped under a code with item id 0, so fcid 5 is looked up as
        // 0x00050000. A result of 0x00070000 puts descriptor 7 in this slot; 0 means the slot
        // keeps its own.
        if (const DWORD mapped = m_order->FindMapping(DWORD(desc->fcid) << 16)) {
            desc = config->FindCatalogueEntry(int(mapped >> 16), -1);
            if (!desc)
                continue;
        }
        if (m_order->Hidden(desc->flags))
            continue;
        if (desc != previous)
            descNode = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, desc->name,
                                         0, 1, 0, 0, LPARAM(desc->fcid), root, TVI_LAST);
        previous = desc;
        const ConditionGroupDescriptor* lastGroup = nullptr;
        HTREEITEM parent = descNode;
        for (int g = 0; g < desc->groupCount; ++g) {
            for (int i = 0; i < desc->groups[g].itemCount; ++i) {
                ConditionGroupDescriptor* group = &desc->groups[g];
                ConditionItemDescriptor* item = &group->items[i];
                DWORD code = DWORD(desc->fcid) << 16 | item->id;
                if (const DWORD mapped = m_order->FindMapping(code)) {
                    // The lookup also moves group to the mapped item's own group, so the hidden
                    // test and the heading below follow the item shown.
                    item =
                        config->FindCatalogueItem(int(mapped >> 16), int(mapped & 0xFFFF), &group, nullptr);
                    if (!item)
                        continue;
                    code = mapped;
                }
                if (m_order->Hidden(item->flags) || m_order->Hidden(group->flags))
                    continue;
                if (group != lastGroup) {
                    // A new heading starts whenever the group differs from that of the item
                    // before, so one group can appear twice if its items were dragged apart. Items
                    // of a nameless group hang directly under the descriptor.
                    parent = group->name[0] ? m_tree.InsertItem(group->name, 0, 1, descNode) : descNode;
                    lastGroup = group;
                }
                CString text;
                text.Format("%.32s\t（%.32s）", item->name, item->caption);
                HTREEITEM node = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                                   text, 2, 3, 0, 0, LPARAM(code), parent, TVI_LAST);
                const bool chosen = m_order->IndexOfChosen(WORD(code >> 16), WORD(code & 0xFFFF)) >= 0;
                m_tree.SetCheck(node, chosen ? CHECK_ON : CHECK_OFF, FALSE);
            }
        }
        // A descriptor left without visible items is dropped. Clearing previous makes the next
        // slot insert a fresh node instead of hanging items on the deleted one.
        if (descNode && !m_tree.ItemHasChildren(descNode)) {
            m_tree.DeleteItem(descNode);
            descNode = nullptr;
            previous = nullptr;
        }
    }
    m_tree.Expand(root, TVE_EXPAND);
}

// Reads the tree top to bottom, so the chosen codes come out in the displayed order. The map is
// then found by comparing positions: the nth visible catalogue entry against the nth node, with a
// record only where they differ.
void CConditionOrderDlg::Apply() {
    IConfig* config = ServicesApp().config;
    HTREEITEM root = m_tree.GetRootItem();
    std::vector<DWORD> chosen;
    std::vector<HTREEITEM> descNodes;
    for (HTREEITEM d = m_tree.GetChildItem(root); d; d = m_tree.GetNextSiblingItem(d)) {
        descNodes.push_back(d);
        for (HTREEITEM c = m_tree.GetChildItem(d); c; c = m_tree.GetNextSiblingItem(c)) {
            if (m_tree.ItemHasChildren(c)) {
                for (HTREEITEM i = m_tree.GetChildItem(c); i; i = m_tree.GetNextSiblingItem(i))
                    if (m_tree.GetCheck(i) == CHECK_ON)
                        chosen.push_back(DWORD(m_tree.GetItemData(i)));
            } else if (m_tree.GetCheck(c) == CHECK_ON) {
                chosen.push_back(DWORD(m_tree.GetItemData(c)));
            }
        }
    }
    m_order->SetChosen(int(chosen.size()), chosen.data());

    std::vector<ConditionOrderMap> map;
    // Descriptor map: the visible catalogue beside the root's children, one node per descriptor.
    size_t node = 0;
    const int count = config ? config->GetCatalogueCount() : 0;
    for (int index = 0; index < count; ++index) {
        const ConditionDescriptor* desc = config->FindCatalogueEntry(0, index);
        if (!desc || m_order->Hidden(desc->flags))
            continue;
        // With catalogue 1, 2, 3 and nodes 2, 1, 3 this records 1 to 2 and 2 to 1, and nothing for
        // 3. FillTree reads the records the same way, from slot to shown descriptor.
        const WORD shown = node < descNodes.size() ? WORD(m_tree.GetItemData(descNodes[node]) & 0xFFFF) : 0;
        if (desc->fcid != shown)
            map.push_back({desc->fcid, 0, shown, 0});
        // Hidden entries have no node, so node advances just for visible ones and the two
        // sequences stay in step.
        ++node;
    }
    // Item map: per descriptor node, its catalogue items against its item nodes.
    for (HTREEITEM d : descNodes) {
        const ConditionDescriptor* desc =
            config ? config->FindCatalogueEntry(int(m_tree.GetItemData(d)), -1) : nullptr;
        std::vector<DWORD> a, b;
        for (int g = 0; desc && g < desc->groupCount; ++g) {
            if (m_order->Hidden(desc->groups[g].flags))
                continue;
            for (int i = 0; i < desc->groups[g].itemCount; ++i)
                if (!m_order->Hidden(desc->groups[g].items[i].flags))
                    a.push_back(DWORD(desc->fcid) << 16 | desc->groups[g].items[i].id);
        }
        for (HTREEITEM c = m_tree.GetChildItem(d); c; c = m_tree.GetNextSiblingItem(c)) {
            if (m_tree.ItemHasChildren(c)) {
                for (HTREEITEM i = m_tree.GetChildItem(c); i; i = m_tree.GetNextSiblingItem(i))
                    b.push_back(DWORD(m_tree.GetItemData(i)));
            } else {
                b.push_back(DWORD(m_tree.GetItemData(c)));
            }
        }
        // If items 1, 2, 3 of descriptor 5 now stand as 3, 1, 2, the records are 5/1 to 5/3, 5/2
        // to 5/1 and 5/3 to 5/2. Surplus entries on the longer side get no record.
        for (size_t i = 0; i < b.size() && i < a.size(); ++i)
            if (a[i] != b[i])
                map.push_back({WORD(a[i] >> 16), WORD(a[i]), WORD(b[i] >> 16), WORD(b[i])});
    }
    m_order->SetMap(int(map.size()), map.data());
}

BOOL CConditionOrderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDC_OPEN:
        OnOpen();
        return TRUE;
    case IDC_SAVE:
        OnSave();
        return TRUE;
    case IDC_DEFAULT:
        OnDefault();
        return TRUE;
    default:
        return CBaseDialog::OnCommand(wParam, lParam);
    }
}

void CConditionOrderDlg::OnOpen() {
    CFileDialog dlg(TRUE, "*.cco", nullptr, kFileFlags, kFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    // The tree shows the file's choice; the component keeps its own until OK.
    m_order->Backup();
    // FillTree reads the component, so the file has to be loaded into it for a moment.
    if (m_order->Load(dlg.GetPathName()))
        FillTree();
    else
        ::MessageBox(m_hWnd, "文件打开失败，请选择其他文件。", "提示信息", MB_OK | MB_ICONINFORMATION);
    // Runs after a failed load as well, so nothing Load may have replaced stays behind.
    m_order->Restore();
}

void CConditionOrderDlg::OnSave() {
    IDrawData* draws = ServicesApp().drawData;
    const char* name = draws ? draws->GetName(255) : nullptr;
    CString initial = CString(name ? name : "") + m_order->Title();
    CFileDialog dlg(FALSE, "*.cco", initial, kFileFlags, kFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    // Save writes the component, not the tree, so the tree is applied first and then taken back; a
    // later Cancel therefore keeps the old choice.
    m_order->Backup();
    Apply();
    m_order->Save(dlg.GetPathName());
    m_order->Restore();
}

void CConditionOrderDlg::OnDefault() {
    m_order->Backup();
    m_order->BuildDefaults();
    FillTree();
    m_order->Restore();
}

// No Backup and Restore here, so the applied choice and map stay in the component.
void CConditionOrderDlg::OnOK() {
    Apply();
    EndDialog(IDOK);
}

void CConditionOrderDlg::OnDestroy() {
    CBaseDialog::OnDestroy();
    m_images.DeleteImageList();
    m_stateImages.DeleteImageList();
}

} // namespace zovother
