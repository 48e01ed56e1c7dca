#include "components/services/arrange/ArrangeTreeDlg.h"
#include "components/services/ServicesApp.h"
#include "components/services/arrange/Arrange.h"
#include "interfaces/IConfig.h"
#include "platform/MessageBox.h"
#include <cstring>

namespace zovother {
namespace {
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr char kRequired[] = "（必选）";

DisplayItemRecord MakeRecord(DWORD id, const char* caption, BYTE state) {
    DisplayItemRecord r{};
    r.id = id;
    if (caption)
        std::strncpy(r.caption, caption, sizeof r.caption - 1);
    r.state = state;
    return r;
}

CString CaptionOf(const DisplayItemRecord& r) {
    return CString(r.caption, int(strnlen(r.caption, sizeof r.caption)));
}
} // namespace

const DialogTemplate& CArrangeTreeDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "排列",
        0,
        0,
        210,
        289,
        DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
        0,
        "宋体",
        9,
        {
            {IDC_NOTE, "Static", "打勾表示需要显示的指标，拖动即可排序。", 7, 7, 196, 10, SS_LEFT},
            {IDC_TREE, "SysTreeView32", "", 7, 20, 196, 200, 0x127 | WS_BORDER | WS_TABSTOP},
            {IDC_FIXED_GROUP, "Button", "固定列设置", 7, 224, 196, 36, BS_GROUPBOX},
            {IDC_LEFT_LABEL, "Static", "左侧：", 16, 240, 26, 10, SS_LEFT},
            {IDC_LEFT, "ComboBox", "", 44, 238, 50, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_RIGHT_LABEL, "Static", "右侧：", 110, 240, 26, 10, SS_LEFT},
            {IDC_RIGHT, "ComboBox", "", 138, 238, 50, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_DEFAULT, "Button", "默认", 7, 268, 45, 15, kButton},
            {IDOK, "Button", "确定", 109, 268, 45, 15, kButton | BS_DEFPUSHBUTTON},
            {IDCANCEL, "Button", "取消", 158, 268, 45, 15, kButton},
        }};
    return tpl;
}

CArrangeTreeDlg::CArrangeTreeDlg(CArrange& settings, BOOL grouped, CWnd* parent)
    : CBaseDialog(Template(), parent), m_settings(settings), m_grouped(grouped) {}

bool CArrangeTreeDlg::IsFixed(DWORD id) const {
    for (int i = 0; i < m_settings.fixedIds.GetSize(); ++i)
        if (m_settings.fixedIds.GetAt(i) == id)
            return true;
    return false;
}

void CArrangeTreeDlg::LoadRecords(const DisplayItemRecord* buffer, int length) {
    m_records.clear();
    m_specialCount = 0;
    for (int& s : m_specials)
        s = -1;
    const int count = length > 0 ? std::min(length / int(sizeof(DisplayItemRecord)), kMaxRecords) : 0;
    for (int i = 0; i < count; ++i) {
        const DisplayItemRecord& r = buffer[i];
        if (r.state == DISPLAY_ITEM_HIDDEN || r.state == DISPLAY_ITEM_SHOWN) {
            m_records.push_back(r);
        } else if (r.state >= DISPLAY_ITEM_FIXED_LEFT && r.state <= DISPLAY_ITEM_SPECIAL_3) {
            m_specials[r.state - DISPLAY_ITEM_FIXED_LEFT] = int(r.id);
            ++m_specialCount;
        }
    }
}

BOOL CArrangeTreeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    SetTitle(m_settings.title);
    m_tree.SubclassDlgItem(IDC_TREE, this);
    m_left.SubclassDlgItem(IDC_LEFT, this);
    m_right.SubclassDlgItem(IDC_RIGHT, this);
    m_group.SubclassDlgItem(IDC_FIXED_GROUP, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_default.SubclassDlgItem(IDC_DEFAULT, this);
    CBaseCheckTree::MakeNormalImages(m_images);
    CBaseCheckTree::MakeStateImages(m_stateImages);
    m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    m_tree.SetImageList(&m_stateImages, TVSIL_STATE);

    std::vector<DisplayItemRecord> buffer(kMaxRecords);
    IConfig* config = ServicesApp().config;
    const int length = config ? config->GetValue(m_settings.settingsId, buffer.data(),
                                                 int(buffer.size() * sizeof(DisplayItemRecord)))
                              : 0;
    LoadRecords(buffer.data(), length);
    const int n = length > 0 ? std::min(length / int(sizeof(DisplayItemRecord)), kMaxRecords) : 0;
    if (m_specialCount > 0) {
        m_left.ResetContent();
        m_right.ResetContent();
        const int last = std::min(n - m_specialCount - 1, 9);
        for (int i = 0; i <= last; ++i) {
            CString text;
            text.Format("%d", i);
            m_left.AddString(text);
            m_right.AddString(text);
        }
        SelectSpecials();
    } else {
        const UINT hide[] = {IDC_LEFT, IDC_RIGHT, IDC_FIXED_GROUP, IDC_LEFT_LABEL, IDC_RIGHT_LABEL};
        for (UINT id : hide)
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(SW_HIDE);
        CRect group, tree;
        m_group.GetWindowRect(&group);
        m_tree.GetWindowRect(&tree);
        ScreenToClient(&tree);
        m_tree.SetWindowPos(nullptr, 0, 0, tree.Width(), tree.Height() + group.Height() + 10,
                            SWP_NOMOVE | SWP_NOZORDER);
    }
    ApplyHiddenAndNames();
    m_tree.SetDragRestricted(m_settings.dragRestricted);
    m_tree.SetFixedItems(&m_settings.fixedIds);
    return TRUE;
}

void CArrangeTreeDlg::SelectSpecials() {
    auto select = [](CBaseComboBox& list, int value) {
        list.SetCurSel(value < 0 || value >= list.GetCount() ? 0 : value);
    };
    select(m_left, m_specials[0]);
    select(m_right, m_specials[1]);
}

void CArrangeTreeDlg::ApplyHiddenAndNames() {
    m_removedIndexes.clear();
    m_removedRecords.clear();
    for (int h = m_settings.hiddenIds.GetSize() - 1; h >= 0; --h) {
        const DWORD id = m_settings.hiddenIds.GetAt(h);
        for (int r = int(m_records.size()) - 1; r >= 0; --r) {
            if (m_records[size_t(r)].id != id)
                continue;
            m_removedIndexes.push_back(DWORD(r));
            m_removedRecords.push_back(m_records[size_t(r)]);
            m_records.erase(m_records.begin() + r);
            break;
        }
    }
    for (int a = m_settings.altCaptionIds.GetSize() - 1; a >= 0; --a) {
        const DWORD id = m_settings.altCaptionIds.GetAt(a);
        for (int r = int(m_records.size()) - 1; r >= 0; --r) {
            if (m_records[size_t(r)].id != id)
                continue;
            DisplayItemRecord& rec = m_records[size_t(r)];
            std::memset(rec.caption, 0, sizeof rec.caption);
            std::strncpy(rec.caption, m_settings.altCaptions[size_t(a)], sizeof rec.caption - 1);
            break;
        }
    }
    if (m_grouped)
        FillGrouped();
    else
        FillFlat();
}

void CArrangeTreeDlg::FillFlat() {
    m_tree.DeleteAllItems();
    HTREEITEM root = m_tree.InsertItem(m_settings.shownCaption, 0, 1);
    for (const DisplayItemRecord& r : m_records) {
        HTREEITEM item = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                           CaptionOf(r), 2, 3, 0, 0, LPARAM(r.id), root, TVI_LAST);
        m_tree.SetCheck(item, r.state == DISPLAY_ITEM_SHOWN ? CHECK_ON : CHECK_OFF, FALSE);
    }
    m_tree.Expand(root, TVE_EXPAND);
}

void CArrangeTreeDlg::FillGrouped() {
    m_tree.DeleteAllItems();
    HTREEITEM root = m_tree.InsertItem(m_settings.shownCaption, 0, 1);
    HTREEITEM lastGroup = nullptr, lastSubGroup = nullptr;
    for (const DisplayItemRecord& r : m_records) {
        const DWORD number = r.id & 0xFFFF, subGroup = (r.id >> 16) & 0xFF;
        CString text = CaptionOf(r);
        HTREEITEM parent;
        int image;
        if (number != 0) {
            if (IsFixed(r.id))
                text += kRequired;
            parent = subGroup ? lastSubGroup : lastGroup;
            image = 2;
        } else if (subGroup != 0) {
            parent = lastGroup;
            image = 0;
        } else {
            if (IsFixed(r.id))
                text += kRequired;
            parent = root;
            image = 0;
        }
        HTREEITEM item =
            m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text, image,
                              image + 1, 0, 0, LPARAM(r.id), parent ? parent : TVI_ROOT, TVI_LAST);
        if (number == 0 && subGroup != 0)
            lastSubGroup = item;
        else if (number == 0)
            lastGroup = item;
        m_tree.SetCheck(item, r.state == DISPLAY_ITEM_SHOWN ? CHECK_ON : CHECK_OFF, FALSE);
    }
    m_tree.Expand(root, TVE_EXPAND);
    if (lastGroup)
        m_tree.Expand(lastGroup, TVE_EXPAND);
}

void CArrangeTreeDlg::CollectGrouped(HTREEITEM item) {
    for (; item; item = m_tree.GetNextSiblingItem(item)) {
        CString caption = m_tree.GetItemText(item);
        caption.Replace(kRequired, "");
        const DWORD id = DWORD(m_tree.GetItemData(item));
        const bool shown = m_tree.GetCheck(item) == CHECK_ON || IsFixed(id);
        m_records.push_back(MakeRecord(id, caption, shown ? DISPLAY_ITEM_SHOWN : DISPLAY_ITEM_HIDDEN));
        if (shown)
            ++m_checkedCount;
        CollectGrouped(m_tree.GetChildItem(item));
    }
}

void CArrangeTreeDlg::OnOK() {
    m_checkedCount = 0;
    m_records.clear();
    HTREEITEM root = m_tree.GetRootItem();
    if (m_grouped) {
        CollectGrouped(m_tree.GetChildItem(root));
    } else {
        for (HTREEITEM c = m_tree.GetChildItem(root); c; c = m_tree.GetNextSiblingItem(c)) {
            CString caption = m_tree.GetItemText(c);
            caption.Replace(kRequired, "");
            const bool shown = m_tree.GetCheck(c) == CHECK_ON;
            m_records.push_back(MakeRecord(DWORD(m_tree.GetItemData(c)), caption,
                                           shown ? DISPLAY_ITEM_SHOWN : DISPLAY_ITEM_HIDDEN));
            if (shown)
                ++m_checkedCount;
        }
    }
    if (m_checkedCount < m_settings.minSelected) {
        CString text;
        text.Format("最少需要有%d项被选择。", m_settings.minSelected);
        ::MessageBox(m_hWnd, text, "提示信息", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Hidden records go back to the indexes they had.
    for (int b = int(m_removedRecords.size()) - 1; b >= 0; --b) {
        const size_t at = m_removedIndexes[size_t(b)];
        if (at <= m_records.size()) {
            m_records.insert(m_records.begin() + long(at), m_removedRecords[size_t(b)]);
        } else {
            m_records.resize(at, DisplayItemRecord{});
            m_records.push_back(m_removedRecords[size_t(b)]);
        }
    }
    if (m_specialCount > 0) {
        int sum = 0, previous = 0;
        for (int i = 0; i < 4; ++i) {
            if (m_specials[i] < 0)
                continue;
            // The two entries without a control repeat the value written before them.
            int value = i == 0 ? m_left.GetCurSel() : i == 1 ? m_right.GetCurSel() : previous;
            if (value < 0)
                value = 0;
            m_records.push_back(MakeRecord(DWORD(value), "", BYTE(DISPLAY_ITEM_FIXED_LEFT + i)));
            sum += value;
            previous = value;
        }
        if (sum >= m_checkedCount) {
            CString text;
            text.Format("所有固定列数之和（%d）必须小于当前选择的显示列数（%d）！请重新设置。", sum,
                        m_checkedCount);
            ::MessageBox(m_hWnd, text, "提示信息", MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    if (IConfig* config = ServicesApp().config)
        config->SetValue(m_settings.settingsId, int(m_records.size() * sizeof(DisplayItemRecord)),
                         m_records.data());
    EndDialog(IDOK);
}

BOOL CArrangeTreeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_DEFAULT) {
        OnDefault();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CArrangeTreeDlg::OnDefault() {
    std::vector<DisplayItemRecord> buffer(kMaxRecords);
    IConfig* config = ServicesApp().config;
    const int length = config ? config->GetSystemValue(m_settings.settingsId, buffer.data(),
                                                       int(buffer.size() * sizeof(DisplayItemRecord)))
                              : 0;
    LoadRecords(buffer.data(), length);
    if (m_specialCount > 0)
        SelectSpecials();
    ApplyHiddenAndNames();
}

void CArrangeTreeDlg::OnDestroy() {
    CBaseDialog::OnDestroy();
    m_images.DeleteImageList();
    m_stateImages.DeleteImageList();
}

} // namespace zovother
