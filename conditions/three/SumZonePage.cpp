/*
 * Runs the zone part of a sum page, where one set of check boxes and radio buttons serves several
 * zone counts. Each count has its own record in m_zones, and the nested tab selects which record
 * the controls show. Clicks are written to the selected record at once, so a tab change only has
 * to redraw. ShowZone and ZoneData move records in and out as item data, while the ordinary rows
 * are left to CConditionPage. The controls can be wrapped only after the dialog window exists.
 */
#include "conditions/three/SumZonePage.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/IParse.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

CSumZonePage::CSumZonePage(const DialogTemplate& tpl, std::vector<ItemRow> rows, const SumZoneLayout& layout,
                           CWnd* parent)
    : CConditionPage(tpl, std::move(rows), parent), m_layout(layout) {
    // A zeroed record would mean exclude, so keep is set as the default; ResetControls must do the
    // same.
    for (SumZoneRecord& r : m_zones)
        r.keep = 1;
}

CSumZonePage::~CSumZonePage() = default;

void CSumZonePage::AddZoneTemplate(std::vector<DialogItem>* items, const SumZoneLayout& l, short top,
                                   short width) {
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
    const short right = short(width - 6);
    items->push_back({l.row, "Button", "和值分区", 6, top, 56, 12, check});
    // WS_GROUP on the keep button and its absence on the exclude button make the two one radio
    // group, which the next control with WS_GROUP ends.
    items->push_back(
        {l.keep, "Button", "保留", short(right - 100), top, 32, 12, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
    items->push_back(
        {l.exclude, "Button", "排除", short(right - 66), top, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
    items->push_back({l.tolerance, "Button", "容错", short(right - 32), top, 32, 12, check});
    items->push_back(
        {l.tab, "SysTabControl32", "", 6, short(top + 16), short(width - 12), 86, WS_TABSTOP | WS_GROUP});
    // A width of 300 gives columns of (300 - 24) / 3 = 92, so the boxes stand at x 14, 106 and
    // 198. Box index 4 lands in the second column and second row, at x 106 and top + 60.
    const short column = short((width - 24) / 3);
    for (int k = 0; k < 9; ++k)
        items->push_back({l.boxes[k], "Button", "", short(14 + (k % 3) * column),
                          short(top + 42 + (k / 3) * 18), short(column - 4), 12, check, 0,
                          k == 8 ? WS_VISIBLE : 0});
}

BOOL CSumZonePage::OnInitDialog() {
    CConditionPage::OnInitDialog();
    m_zoneTab = std::make_unique<CBaseTabCtrl>();
    m_zoneTab->SubclassDlgItem(m_layout.tab, this);
    // The tab index is the zone count less firstZones; CurrentZones relies on this to turn the
    // selection back into a count.
    for (int n = m_layout.firstZones; n <= m_layout.lastZones; ++n) {
        char caption[16];
        std::snprintf(caption, sizeof caption, "%d分区", n);
        m_zoneTab->AddTab(n - m_layout.firstZones, caption, nullptr);
    }
    m_zoneTab->SetCurSel(0);
    // Each wrapper is kept in m_zoneControls, since it has to live as long as the window it is
    // attached to.
    auto skin = [&](UINT id, CWnd* control) {
        control->SubclassDlgItem(id, this);
        m_zoneControls.emplace_back(control);
    };
    for (UINT id : m_layout.boxes)
        skin(id, new CBaseCheckBox);
    skin(m_layout.row, new CBaseCheckBox);
    skin(m_layout.tolerance, new CBaseCheckBox);
    skin(m_layout.keep, new CBaseRadioButton);
    skin(m_layout.exclude, new CBaseRadioButton);
    ShowZoneView(m_layout.firstZones);
    return TRUE;
}

void CSumZonePage::ResetControls() {
    m_rows.Reset();
    for (SumZoneRecord& r : m_zones) {
        r = SumZoneRecord{};
        r.keep = 1;
    }
    // A reset may come before OnInitDialog has made the tab; ShowZoneView likewise returns early
    // without a window.
    if (m_zoneTab)
        m_zoneTab->SetCurSel(0);
    ShowZoneView(m_layout.firstZones);
    UpdateControls();
}

SumZoneRecord* CSumZonePage::Zone(int id) {
    // With firstItem 4 and firstZones 3, item 6 is m_zones[2], the record for 5 zones. Items and
    // zone counts must therefore run in step.
    return IsZoneItem(id) ? &m_zones[id - m_layout.firstItem] : nullptr;
}

void CSumZonePage::ShowZone(int id, const BYTE* data, DWORD length) {
    SumZoneRecord* r = Zone(id);
    if (!r || !data)
        return;
    *r = SumZoneRecord{};
    // Shorter data leaves the rest of the record zero, and longer data is cut to the record size.
    std::memcpy(r, data, std::min<size_t>(length, sizeof *r));
    ShowZoneView(m_layout.firstZones);
}

int CSumZonePage::ZoneState(int id, int* keep, int* inTolerance) {
    const SumZoneRecord* r = Zone(id);
    // For an id that is not a zone item the two outputs stay unwritten, so the caller must set
    // them beforehand.
    if (!r)
        return 0;
    *keep = r->keep;
    *inTolerance = r->inTolerance;
    return r->enabled;
}

int CSumZonePage::ZoneData(int id, BYTE** data) {
    *data = nullptr;
    // A record is stored once one of its zones is chosen, whether its row is on or not.
    const SumZoneRecord* r = Zone(id);
    // An enabled record without a chosen zone also returns -1 and produces no data.
    if (!r || std::none_of(std::begin(r->zones), std::end(r->zones), [](BYTE z) { return z != 0; }))
        return -1;
    *data = static_cast<BYTE*>(ZovAlloc(sizeof *r));
    if (!*data)
        return -1;
    std::memcpy(*data, r, sizeof *r);
    return int(sizeof *r);
}

int CSumZonePage::CurrentZones() const {
    const int tab = m_zoneTab ? m_zoneTab->GetCurSel() : 0;
    // A missing tab or a selection out of range falls back to the first count. With firstZones 3,
    // tab 2 means 5 zones.
    return (tab >= 0 && tab < Schemes() ? tab : 0) + m_layout.firstZones;
}

void CSumZonePage::ShowZoneView(int zones) {
    if (zones < m_layout.firstZones || zones > m_layout.lastZones || !GetSafeHwnd())
        return;
    const SumZoneRecord& r = m_zones[zones - m_layout.firstZones];
    for (int k = 0; k < 9; ++k) {
        const int boxId = int(m_layout.boxes[k]);
        CWnd* box = GetDlgItem(boxId);
        if (!box)
            continue;
        // For 5 zones, boxes 0 to 4 are shown and 5 to 8 hidden. Hiding clears only the control's
        // check mark, not the record.
        if (k < zones) {
            // The low 16 bits are the zone's lower bound and the high 16 bits its upper:
            // 0x00050002 is shown as [2-5]. Zones are numbered from 1, and without an analyser the
            // caption reads [0-0].
            uint32_t bounds = m_analyser ? m_analyser->GetSumZone(zones, k + 1) : 0;
            char caption[32];
            std::snprintf(caption, sizeof caption, "%d分区[%d-%d]", k + 1, int(bounds & 0xFFFF),
                          int(bounds >> 16));
            box->SetWindowText(caption);
            CheckDlgButton(boxId, r.zones[k] ? BST_CHECKED : BST_UNCHECKED);
            box->ShowWindow(SW_SHOW);
        } else {
            CheckDlgButton(boxId, BST_UNCHECKED);
            box->ShowWindow(SW_HIDE);
        }
        // Switching the row off greys the boxes but leaves their checks in place, so switching it
        // on again brings the choice back.
        box->EnableWindow(r.enabled ? TRUE : FALSE);
    }
    CheckDlgButton(int(m_layout.row), r.enabled ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(m_layout.tolerance), r.inTolerance ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(m_layout.exclude), r.keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(int(m_layout.keep), r.keep ? BST_CHECKED : BST_UNCHECKED);
    for (UINT id : {m_layout.tolerance, m_layout.exclude, m_layout.keep})
        if (CWnd* w = GetDlgItem(int(id)))
            w->EnableWindow(r.enabled ? TRUE : FALSE);
    if (m_zoneTab)
        m_zoneTab->Invalidate();
}

BOOL CSumZonePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // Clicks on the check boxes of ordinary rows, and notifications other than clicks, belong to
    // the base page.
    if (HIWORD(wParam) != BN_CLICKED || m_rows.IsRowCheck(id))
        return CConditionPage::OnCommand(wParam, lParam);
    // The same controls stand for every zone count, so the record has to be looked up from the tab
    // at each click.
    const int zones = CurrentZones();
    SumZoneRecord& r = m_zones[zones - m_layout.firstZones];
    auto checked = [&](UINT box) { return BYTE(IsDlgButtonChecked(int(box)) ? 1 : 0); };
    if (id == m_layout.row) {
        r.enabled = checked(m_layout.row);
        // The redraw is needed because the other zone controls are enabled or disabled with the
        // row.
        ShowZoneView(zones);
        return TRUE;
    }
    if (id == m_layout.keep || id == m_layout.exclude) {
        // Both radio buttons end here, and only the keep button is read: with exclude chosen it is
        // unchecked, which stores 0.
        r.keep = checked(m_layout.keep);
        return TRUE;
    }
    if (id == m_layout.tolerance) {
        r.inTolerance = checked(m_layout.tolerance);
        return TRUE;
    }
    for (int k = 0; k < 9; ++k)
        if (id == m_layout.boxes[k]) {
            r.zones[k] = checked(id);
            return TRUE;
        }
    return CConditionPage::OnCommand(wParam, lParam);
}

BOOL CSumZonePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    // The code field is unsigned while tab notifications are negative numbers, hence the cast
    // before comparing.
    if (hdr && hdr->idFrom == m_layout.tab && int(hdr->code) == TCN_SELCHANGE) {
        ShowZoneView(CurrentZones());
        return TRUE;
    }
    return CConditionPage::OnNotify(wParam, lParam, result);
}
