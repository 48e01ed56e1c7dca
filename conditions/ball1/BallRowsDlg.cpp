/*
 * Builds a dialog template in memory from a list of row descriptions and runs the dialog made from
 * it. MakeTemplate lays the rows out from top to bottom in dialog units; on the first
 * ResetControls, the bands that BandShown turns down are hidden and the rest closes up in pixels.
 * Values and states of the rows pass through m_rows, which shares its control ids with the
 * template. OnInitDialog must attach the controls before the base class initialises.
 */
#include "conditions/ball1/BallRowsDlg.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <algorithm>

namespace {

// Strips the layout details and keeps the order, giving m_rows its own copies of the rows.
std::vector<ItemRow> RowsOf(const std::vector<BallDlgRow>& spec) {
    std::vector<ItemRow> rows;
    for (const BallDlgRow& r : spec)
        rows.push_back(r.row);
    return rows;
}

// Heights in dialog units. A plain row takes 16; a multi-line row takes 16 + 34 + 2 = 52, as its
// edit sits below the line with the check box.
const short kLine = 16, kMultiHeight = 34;

} // namespace

DialogTemplate CBallRowsDlg::MakeTemplate(UINT id, const char* caption, short width,
                                          const std::vector<BallDlgRow>& rows) {
    DialogTemplate t{id, caption, 0, 0, width, 0, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     0,  "宋体",  9, {}};
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
    // The right-hand controls are placed back from this edge. For width 300 it is 288: a
    // single-line edit runs from 72 to 178, keep starts at 188, exclude at 222, and tolerance
    // fills 256 to 288.
    const short right = short(width - 12);
    short y = 12;
    for (const BallDlgRow& b : rows) {
        const ItemRow& r = b.row;
        t.items.push_back({r.check, "Button", b.label, 12, y, 56, 12, check});
        const short x = 72;
        if (r.kind == ItemRow::TEXT) {
            if (b.multiLine) {
                if (r.values[1])
                    t.items.push_back({r.values[1], "Button", "导入", short(right - 140), short(y - 1), 28,
                                       13, WS_TABSTOP | WS_GROUP});
            } else {
                t.items.push_back({r.values[0], "Edit", "", x, short(y - 1), short(right - 110 - x), 13,
                                   WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE});
            }
        } else {
            // Two-class rows get two radio buttons, box rows boxCount check boxes, and the
            // remaining kinds three check boxes. The ids come from r.values in the same order as
            // the texts in valueTexts.
            const int n = r.kind == ItemRow::TWO_CLASS ? 2 : r.kind == ItemRow::BOXES ? r.boxCount : 3;
            for (int i = 0; i < n; ++i) {
                // BS_RADIOBUTTON does not change its own mark on a click, unlike the automatic
                // check boxes, so the click has to be handled in code; OnCommand offers it to
                // RunSelection. WS_GROUP on the first button alone keeps the pair in one group for
                // the arrow keys.
                const DWORD style = r.kind == ItemRow::TWO_CLASS
                                        ? BS_RADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0)
                                        : check;
                // A value without a text still gets its control, with an empty label.
                const char* text = size_t(i) < b.valueTexts.size() ? b.valueTexts[size_t(i)] : "";
                t.items.push_back({r.values[i], "Button", text, short(x + i * 40), y, 38, 12, style});
            }
        }
        // A keep id of 0 means the row has neither button; exclude is not tested on its own.
        if (r.keep) {
            t.items.push_back({r.keep, "Button", "保留", short(right - 100), y, 32, 12,
                               BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
            t.items.push_back(
                {r.exclude, "Button", "排除", short(right - 66), y, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
        }
        t.items.push_back({r.tolerance, "Button", "容错", short(right - 32), y, 32, 12, check});
        y = short(y + kLine);
        if (r.kind == ItemRow::TEXT && b.multiLine) {
            // ES_WANTRETURN lets Enter start a new line here instead of pressing the default
            // button.
            t.items.push_back(
                {r.values[0], "Edit", "", 12, short(y - 2), short(right - 12), kMultiHeight,
                 WS_TABSTOP | WS_GROUP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                 WS_EX_CLIENTEDGE});
            y = short(y + kMultiHeight + 2);
        }
    }
    // The frame's height is known only once the rows are placed, yet it goes in as the first
    // control. One plain row moves y from 12 to 28, so the frame is 26 high and ends at 28.
    t.items.insert(t.items.begin(),
                   {IDC_GROUP, "Button", "", 5, 2, short(width - 10), short(y - 2), BS_GROUPBOX});
    y = short(y + 6);
    t.items.push_back(
        {IDC_LEVEL_BOX, "Button", "本级容错", 10, short(y + 2), 48, 12, BS_AUTOCHECKBOX | WS_TABSTOP});
    t.items.push_back({IDC_LEVEL_EDIT, "Edit", "", 60, short(y + 1), 90, 13, WS_TABSTOP | ES_AUTOHSCROLL,
                       WS_EX_CLIENTEDGE});
    t.items.push_back(
        {IDOK, "Button", "加入列表", short(width - 116), y, 52, 16, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.items.push_back({IDCANCEL, "Button", "退出", short(width - 60), y, 52, 16, WS_TABSTOP});
    // Continuing with one plain row, y is now 34 and the dialog becomes 56 high.
    t.cy = short(y + 22);
    return t;
}

// m_rows and m_tpl are both made from m_spec, so m_spec has to be declared ahead of them in the
// class. The base receives the id first and is then pointed at m_tpl, which lives as long as the
// dialog.
CBallRowsDlg::CBallRowsDlg(UINT templateId, const char* caption, short width, std::vector<BallDlgRow> rows)
    : CBaseConditionDlg(templateId), m_spec(std::move(rows)), m_rows(RowsOf(m_spec)),
      m_tpl(MakeTemplate(templateId, caption, width, m_spec)) {
    m_template = &m_tpl;
    m_nIDHelp = templateId;
}

CBallRowsDlg::~CBallRowsDlg() = default;

// The table is static, so the pointer stays valid. Digits below 0 answer the "0" key and digits
// above 9 the "*" key.
const PadKey* CBallRowsDlg::DigitKey(int digit) {
    static const PadKey keys[11] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"},
                                    {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"}, {"*", "*"}};
    return &keys[std::clamp(digit, 0, 10)];
}

BOOL CBallRowsDlg::OnInitDialog() {
    m_group.SubclassDlgItem(IDC_GROUP, this);
    m_rows.Attach(this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    // Runs last, so that the enabled states follow what the base's initialisation left in the
    // controls.
    UpdateControls();
    return TRUE;
}

void CBallRowsDlg::ResetControls() {
    for (const BallDlgRow& b : m_spec)
        if (b.multiLine)
            if (CWnd* edit = GetDlgItem(int(b.row.values[0])))
                static_cast<CEdit*>(edit)->LimitText(0xFFFFFF);
    m_rows.Reset();
    // The layout is changed only once: HideBand takes the height off the current positions, so
    // hiding a band a second time would shrink the dialog again.
    if (!m_laidOut) {
        m_laidOut = true;
        int last = 0;
        for (const BallDlgRow& b : m_spec)
            last = std::max(last, b.band);
        for (int band = last; band >= 0; --band)
            if (!BandShown(band))
                HideBand(band);
        AfterLayout();
    }
}

std::vector<UINT> CBallRowsDlg::BandIds(int band) const {
    std::vector<UINT> ids;
    for (const BallDlgRow& b : m_spec) {
        if (b.band != band)
            continue;
        const ItemRow& r = b.row;
        // Unused slots hold 0 and are left out, so a row of any kind can be listed the same way.
        for (UINT id : {r.check, r.values[0], r.values[1], r.values[2], r.values[3], r.values[4], r.keep,
                        r.exclude, r.tolerance})
            if (id)
                ids.push_back(id);
    }
    return ids;
}

void CBallRowsDlg::Hide(UINT id) {
    if (CWnd* w = GetDlgItem(int(id)))
        w->ShowWindow(SW_HIDE);
}

void CBallRowsDlg::MoveUp(UINT id, int dy) {
    CWnd* w = GetDlgItem(int(id));
    if (!w)
        return;
    RECT r;
    w->GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, while MoveWindow on a child control expects
    // those of the parent's client area.
    ScreenToClient(&r);
    w->MoveWindow(r.left, r.top - dy, r.right - r.left, r.bottom - r.top);
}

void CBallRowsDlg::HideBand(int band) {
    const std::vector<UINT> ids = BandIds(band);
    if (ids.empty())
        return;
    // The limits start crossed over, so if none of the controls exists, bottom stays below top and
    // the layout is left alone.
    int top = 1 << 30, bottom = -(1 << 30);
    for (UINT id : ids) {
        CWnd* w = GetDlgItem(int(id));
        if (!w)
            continue;
        RECT r;
        w->GetWindowRect(&r);
        ScreenToClient(&r);
        top = std::min(top, int(r.top));
        bottom = std::max(bottom, int(r.bottom));
        // The controls are hidden, not destroyed, and the row stays in m_rows.
        w->ShowWindow(SW_HIDE);
    }
    if (bottom < top)
        return;
    // Everything below the band moves up by its height; the frame and the dialog shrink with it.
    const int dy = bottom - top + 4;
    // A band reaching from 40 to 62 gives dy = 26. The height is measured on the real windows, so
    // it is in pixels whatever the template's units came to.
    for (const BallDlgRow& b : m_spec) {
        if (b.band <= band)
            continue;
        for (UINT id : BandIds(b.band))
            MoveUp(id, dy);
    }
    for (UINT id : {UINT(IDC_LEVEL_BOX), UINT(IDC_LEVEL_EDIT), UINT(IDOK), UINT(IDCANCEL)})
        MoveUp(id, dy);
    RECT g;
    m_group.GetWindowRect(&g);
    ScreenToClient(&g);
    m_group.MoveWindow(g.left, g.top, g.right - g.left, g.bottom - g.top - dy);
    RECT w;
    GetWindowRect(&w);
    // The dialog's own position is in screen coordinates, so here the rectangle is used without
    // conversion.
    MoveWindow(w.left, w.top, w.right - w.left, w.bottom - w.top - dy);
}

void CBallRowsDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    DWORD length = 0;
    // The length is not passed in, so it is looked up by id and data pointer together; the pointer
    // tells apart items with the same id. If nothing matches, the length stays 0.
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId && m_pRecord->items[i].data == data)
            length = m_pRecord->items[i].dataLength;
    m_rows.Show(subId, enabled, keep, inTolerance, data, length);
    UpdateControls();
}

int CBallRowsDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    // A sub-condition that m_rows does not know answers 0, the same as a disabled one.
    return m_rows.GetState(subId, &enabled, keep, inTolerance) ? enabled : 0;
}

int CBallRowsDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    return m_rows.GetData(subId, data);
}

CWnd* CBallRowsDlg::GetSubText(int subId) {
    return m_rows.GetTextControl(subId);
}

void CBallRowsDlg::UpdateControls() {
    m_rows.Update();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

BOOL CBallRowsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // A click on a row's check box changes which controls are usable, so the states are refreshed
    // at once. Other clicks go to RunSelection, and what it does not take goes on to the base
    // class.
    if (HIWORD(wParam) == BN_CLICKED && m_rows.IsRowCheck(id)) {
        UpdateControls();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && m_rows.RunSelection(id))
        return TRUE;
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

LRESULT CBallRowsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The level edit does not belong to a row, so its request for an input pad is left to the base
    // class.
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT) {
        m_rows.OpenInputPad(UINT(wParam));
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
