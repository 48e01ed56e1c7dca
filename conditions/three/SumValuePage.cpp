#include "conditions/three/SumValuePage.h"
#include "interfaces/IParse.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <cstdio>
#include <cstring>

namespace {

// The nine zone boxes in zone order: zones 1-8, then zone 9.
const UINT kZoneBoxes[9] = {1163, 1164, 1165, 1166, 1167, 1168, 1169, 1170, 1174};

std::vector<ItemRow> ValueRows() {
    return {
        {1, ItemRow::TWO_CLASS, 1046, {1051, 1052}, 0, 0, 1089},
        {2, ItemRow::THREE_VALUES, 1049, {1057, 1058, 1059}, 1063, 1065, 1067},
        {3,
         ItemRow::TEXT,
         7161,
         {7462, 1161},
         7331,
         7332,
         7178,
         "TRISIFT_SUMSUM_AMPLITUDE",
         0x1B00,
         "ID_3D_0-27",
         "和值条件和值振幅输入选择",
         256},
        {10,
         ItemRow::TEXT,
         1155,
         {1156, 1160},
         1157,
         1158,
         1159,
         "TRISIFT_SUMSUM_SUM",
         0x1B00,
         "ID_3D_0-27",
         "和值条件和值数字输入选择",
         256},
    };
}

DialogTemplate MakeTemplate() {
    DialogTemplate t{CSumValuePage::IDD, "", 0, 0, 300, 183, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    std::vector<ItemRow> rows = ValueRows();
    CItemRows::AddTemplateRow(&t.items, rows[0], 8, {"奇偶", "奇数", "偶数", "容错"}, t.cx);
    CItemRows::AddTemplateRow(&t.items, rows[1], 24, {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                              t.cx);
    CItemRows::AddTemplateRow(&t.items, rows[2], 40, {"振幅", "选", "保留", "排除", "容错"}, t.cx);
    CItemRows::AddTemplateRow(&t.items, rows[3], 56, {"和值", "选", "保留", "排除", "容错"}, t.cx);
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
    t.items.push_back({CSumValuePage::kZoneRow, "Button", "和值分区", 6, 76, 56, 12, check});
    t.items.push_back({CSumValuePage::kZoneKeep, "Button", "保留", 194, 76, 32, 12,
                       BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
    t.items.push_back(
        {CSumValuePage::kZoneExclude, "Button", "排除", 228, 76, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
    t.items.push_back({CSumValuePage::kZoneTolerance, "Button", "容错", 262, 76, 32, 12, check});
    t.items.push_back(
        {CSumValuePage::kZoneTab, "SysTabControl32", "", 6, 92, 288, 86, WS_TABSTOP | WS_GROUP});
    for (int k = 0; k < 9; ++k) {
        char caption[16];
        std::snprintf(caption, sizeof caption, "%d分区", k + 1);
        t.items.push_back({kZoneBoxes[k], "Button", "", short(14 + (k % 3) * 92), short(118 + (k / 3) * 18),
                           88, 12, check, 0, k == 8 ? WS_VISIBLE : 0});
    }
    return t;
}

} // namespace

const DialogTemplate& CSumValuePage::Template() {
    static const DialogTemplate t = MakeTemplate();
    return t;
}

CSumValuePage::CSumValuePage(CWnd* parent) : CConditionPage(Template(), ValueRows(), parent) {
    for (SumZoneRecord& r : m_zones)
        r.keep = 1;
}

CSumValuePage::~CSumValuePage() = default;

BOOL CSumValuePage::OnInitDialog() {
    CConditionPage::OnInitDialog();
    m_zoneTab = std::make_unique<CBaseTabCtrl>();
    m_zoneTab->SubclassDlgItem(kZoneTab, this);
    for (int n = 3; n <= 8; ++n) {
        char caption[16];
        std::snprintf(caption, sizeof caption, "%d分区", n);
        m_zoneTab->AddTab(n - 3, caption, nullptr);
    }
    m_zoneTab->SetCurSel(0);
    auto skin = [&](UINT id, CWnd* control) {
        control->SubclassDlgItem(id, this);
        m_zoneControls.emplace_back(control);
    };
    for (UINT id : kZoneBoxes)
        skin(id, new CBaseCheckBox);
    skin(kZoneRow, new CBaseCheckBox);
    skin(kZoneTolerance, new CBaseCheckBox);
    skin(kZoneKeep, new CBaseRadioButton);
    skin(kZoneExclude, new CBaseRadioButton);
    ShowZoneView(3);
    return TRUE;
}

void CSumValuePage::ResetControls() {
    m_rows.Reset();
    for (SumZoneRecord& r : m_zones) {
        r = SumZoneRecord{};
        r.keep = 1;
    }
    if (m_zoneTab)
        m_zoneTab->SetCurSel(0);
    ShowZoneView(3);
    UpdateControls();
}

SumZoneRecord* CSumValuePage::Zone(int id) {
    return id >= 4 && id <= 9 ? &m_zones[id - 4] : nullptr;
}

void CSumValuePage::ShowZone(int id, const BYTE* data, DWORD length) {
    SumZoneRecord* r = Zone(id);
    if (!r || !data)
        return;
    *r = SumZoneRecord{};
    std::memcpy(r, data, std::min<size_t>(length, sizeof *r));
    ShowZoneView(3);
}

int CSumValuePage::CurrentZones() const {
    int tab = m_zoneTab ? m_zoneTab->GetCurSel() : 0;
    return (tab >= 0 && tab <= 5 ? tab : 0) + 3;
}

void CSumValuePage::ShowZoneView(int zones) {
    if (zones < 3 || zones > 8 || !GetSafeHwnd())
        return;
    const SumZoneRecord& r = m_zones[zones - 3];
    for (int k = 0; k < 9; ++k) {
        CWnd* box = GetDlgItem(int(kZoneBoxes[k]));
        if (!box)
            continue;
        if (k < zones) {
            uint32_t bounds = m_analyser ? m_analyser->GetSumZone(zones, k + 1) : 0;
            char caption[32];
            std::snprintf(caption, sizeof caption, "%d分区[%d-%d]", k + 1, int(bounds & 0xFFFF),
                          int(bounds >> 16));
            box->SetWindowText(caption);
            CheckDlgButton(int(kZoneBoxes[k]), r.zones[k] ? BST_CHECKED : BST_UNCHECKED);
            box->ShowWindow(SW_SHOW);
        } else {
            CheckDlgButton(int(kZoneBoxes[k]), BST_UNCHECKED);
            box->ShowWindow(SW_HIDE);
        }
        box->EnableWindow(r.enabled ? TRUE : FALSE);
    }
    CheckDlgButton(kZoneRow, r.enabled ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kZoneTolerance, r.inTolerance ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kZoneExclude, r.keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kZoneKeep, r.keep ? BST_CHECKED : BST_UNCHECKED);
    for (int id : {kZoneTolerance, kZoneExclude, kZoneKeep})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(r.enabled ? TRUE : FALSE);
    if (m_zoneTab)
        m_zoneTab->Invalidate();
}

BOOL CSumValuePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED || m_rows.IsRowCheck(id))
        return CConditionPage::OnCommand(wParam, lParam);
    int zones = CurrentZones();
    SumZoneRecord& r = m_zones[zones - 3];
    auto checked = [&](int box) { return BYTE(IsDlgButtonChecked(box) ? 1 : 0); };
    if (id == kZoneRow) {
        r.enabled = checked(kZoneRow);
        ShowZoneView(zones);
        return TRUE;
    }
    if (id == kZoneKeep || id == kZoneExclude) {
        r.keep = checked(kZoneKeep);
        return TRUE;
    }
    if (id == kZoneTolerance) {
        r.inTolerance = checked(kZoneTolerance);
        return TRUE;
    }
    for (int k = 0; k < 9; ++k)
        if (id == kZoneBoxes[k]) {
            r.zones[k] = checked(int(id));
            return TRUE;
        }
    return CConditionPage::OnCommand(wParam, lParam);
}

BOOL CSumValuePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && hdr->idFrom == kZoneTab && int(hdr->code) == TCN_SELCHANGE) {
        ShowZoneView(CurrentZones());
        return TRUE;
    }
    return CConditionPage::OnNotify(wParam, lParam, result);
}
