/*
 * Plans a run of daily bets whose multiple grows until a win on that day would meet the chosen
 * profit rule, and shows the plan in a grid. Input goes from the controls into m_settings, through
 * PlanSchedule into m_rows, and from there through FillGrid into the grid with a date for each
 * day. The settings are read from the configuration when the dialog opens, and written back after
 * each listing and at once when the type or the rule changes. The layout code works only after
 * initialisation has recorded where the lower controls stand relative to their group box.
 */
#include "tools/three/BettingGuide.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IConfig.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "tools/three/TriToolApp.h"
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
const char kCaption[] = "提示信息";
const char* const kColumns[] = {"天数",         "日期",   "当天投注数量", "当天投注倍数", "当天投注金额",
                                "累计投注金额", "毛利润", "纯利润",       "利润率"};
} // namespace

// Each ticket costs 2, and the multiple m carries over from day to day and never falls. With prize
// 10, one ticket, multiple 1 and a fixed profit of 20, day 1 goes up to multiple 3: cost 6, prize
// 30, net 24. Day 2 starts at 3 with total 12 and net 18, so it goes to 4: total 14, net 26. On
// false, rows holds the days completed before the failure.
bool PlanSchedule(const BettingGuideSettings& s, std::vector<BettingPlanRow>& rows) {
    rows.clear();
    // A type outside 0 to 2 uses the first prize, so the index stays within the array.
    const int64_t P = s.prizes[s.type >= 0 && s.type <= 2 ? s.type : 0], T = s.tickets;
    int64_t m = s.multiple, C = 0, L = s.growth;
    for (int i = 1; i <= s.days; ++i) {
        int64_t S = C + 2 * T * m, W = P * m, Q = T * m;
        // Adds one multiple at a time, moving prize, cost and ticket count together. When a step
        // wins no more than it costs, the target may never be reached, so the loop gives up at a
        // loss beyond 20,000,000 or at more than 100,000,000 tickets.
        auto raise = [&](int64_t target) {
            while (W - S < target) {
                W += P;
                S += 2 * T;
                if (W - S < -20000000)
                    return false;
                Q += T;
                ++m;
                if (Q > 100000000)
                    return false;
            }
            return true;
        };
        bool ok = true;
        switch (s.rule) {
        case 0:
            // The same climb with a percentage of the total cost as its target; S > 0 keeps the
            // division valid. With prize 10, one ticket, 2 already spent and a rate of 300, the
            // multiples 1 to 4 give 150, 233, 275 and 300 %, so it stops at 4.
            while (S > 0 && double(W - S) * 100.0 / double(S) < s.rate) {
                W += P;
                S += 2 * T;
                if (W - S < -20000000) {
                    // The break leaves only the while loop, so ok carries the failure past the
                    // switch.
                    ok = false;
                    break;
                }
                Q += T;
                if (Q > 100000000) {
                    ok = false;
                    break;
                }
                ++m;
            }
            break;
        case 1:
            ok = raise(s.fixedProfit);
            break;
        case 2:
            // The target L starts at the growth amount and rises by it after each day: 50 gives
            // 50, 100, 150.
            ok = raise(L);
            break;
        default:
            // Raises the multiple by one after each full step, whatever the profit. With stepDays
            // 3 and a start of 1, days 1 to 3 use 1, days 4 to 6 use 2 and day 7 uses 3. The first
            // test prevents a remainder by zero.
            if (s.stepDays > 0 && i > 1 && (i - 1) % s.stepDays == 0)
                ++m;
            break;
        }
        if (!ok)
            return false;
        // The day's cost joins the running total before the row is filled, so net and rate
        // describe a win on this day after paying for all days so far.
        C += 2 * T * m;
        BettingPlanRow row{};
        row.day = i;
        row.tickets = int32_t(T * m);
        row.multiple = int32_t(m);
        row.cost = int32_t(2 * T * m);
        row.total = int32_t(C);
        row.prize = int32_t(P * m);
        row.net = int32_t(P * m - C);
        row.rate = C ? double(P * m - C) * 100.0 / double(C) : 0.0;
        rows.push_back(row);
        L += s.growth;
    }
    return true;
}

std::string PlanDate(int year, int month, int day, int index) {
    // Calendar days at noon: a change of summer time never skips or repeats a date.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    // The day may run past the end of the month, and mktime carries it over: 31 January 2024 with
    // index 1 is day 32 and comes out as 2024-02-01.
    t.tm_mday = day + index;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    std::mktime(&t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return buf;
}

const DialogTemplate& CBettingGuideDlg::Template() {
    constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_TABSTOP, kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
    // Static, because the constructor passes a reference to it to the base class; it is built on
    // the first call and stays valid afterwards. The grid is not listed here, since OnInitDialog
    // makes it.
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        520,
        330,
        WS_CHILD | DS_CONTROL | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_OPTIONS_GROUP, "Button", "投注选项", 3, 238, 250, 66, BS_GROUPBOX},
            {0xFFFF, "Static", "号码类型", 10, 248, 34, 10},
            {IDC_TYPE, "ComboBox", "", 46, 246, 50, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
            {0xFFFF, "Static", "中奖金额", 120, 248, 34, 10},
            {IDC_PRIZE, "Edit", "", 156, 246, 50, 13, kEdit},
            {0xFFFF, "Static", "投注天数", 10, 262, 34, 10},
            {IDC_DAYS, "Edit", "", 46, 260, 50, 13, kEdit},
            {0xFFFF, "Static", "投注数量", 120, 262, 34, 10},
            {IDC_TICKETS, "Edit", "", 156, 260, 50, 13, kEdit},
            {0xFFFF, "Static", "起始倍数", 10, 276, 34, 10},
            {IDC_MULTIPLE, "Edit", "", 46, 274, 50, 13, kEdit},
            {0xFFFF, "Static", "止损金额", 120, 276, 34, 10},
            {IDC_STOP_LOSS, "Edit", "", 156, 274, 50, 13, kEdit},
            {0xFFFF, "Static", "投注起始日期", 10, 290, 50, 10},
            {IDC_START_DATE, "SysDateTimePick32", "", 62, 288, 70, 13, WS_TABSTOP},
            {IDC_RULE_GROUP, "Button", "翻倍方式", 258, 238, 200, 66, BS_GROUPBOX},
            {IDC_RULE_RATE, "Button", "按预期利润翻倍", 265, 248, 70, 12, kRadio | WS_GROUP},
            {IDC_RATE, "Edit", "", 340, 246, 40, 13, kEdit},
            {0xFFFF, "Static", "%", 383, 248, 10, 10},
            {IDC_RULE_FIXED, "Button", "按固定盈利翻倍", 265, 262, 70, 12, kRadio},
            {IDC_FIXED, "Edit", "", 340, 260, 40, 13, kEdit},
            {0xFFFF, "Static", "元", 383, 262, 10, 10},
            {IDC_RULE_GROWTH, "Button", "按增长盈利翻倍", 265, 276, 70, 12, kRadio},
            {IDC_GROWTH, "Edit", "", 340, 274, 40, 13, kEdit},
            {0xFFFF, "Static", "元", 383, 276, 10, 10},
            {IDC_RULE_DAYS, "Button", "按投注天数翻倍", 265, 290, 70, 12, kRadio},
            {IDC_STEP_DAYS, "Edit", "", 340, 288, 40, 13, kEdit},
            {0xFFFF, "Static", "天", 383, 290, 10, 10},
            {IDC_LIST, "Button", "列表", 465, 246, 45, 15, WS_TABSTOP},
            {IDC_EXPORT, "Button", "导出", 465, 262, 45, 15, WS_TABSTOP},
            {IDC_CLOSE, "Button", "关闭", 465, 282, 45, 15, WS_TABSTOP},
        }};
    return tpl;
}

CBettingGuideDlg::CBettingGuideDlg(CWnd* parent) : CToolDialog(Template(), parent) {}

BOOL CBettingGuideDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    SkinButtons({IDC_LIST, IDC_EXPORT, IDC_CLOSE});
    SkinRadios({IDC_RULE_RATE, IDC_RULE_FIXED, IDC_RULE_GROWTH, IDC_RULE_DAYS});
    m_grid = MakeGrid(IDC_GRID);
    if (m_grid) {
        {
            m_grid->Reset(0, 9);
            for (int c = 0; c < 9; ++c)
                m_grid->SetColumnName(c, kColumns[c]);
            m_grid->AutoFitAllColumns(0, 20, 10000);
        }
    }
    ReadSettings(CFG_BETTING_GUIDE, &m_settings, sizeof m_settings);
    auto* type = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE));
    // The order of the entries is the meaning of type, and it is also the index into prizes.
    for (const char* t : {"单选", "组三", "组六"})
        type->AddString(t);
    type->SetCurSel(m_settings.type);
    CString text;
    // A stored type outside the range leaves the prize box empty and does not read past the array.
    if (m_settings.type >= 0 && m_settings.type <= 2)
        text.Format("%d", m_settings.prizes[m_settings.type]);
    SetDlgItemText(IDC_PRIZE, text);
    const std::pair<UINT, int32_t> ints[] = {
        {IDC_DAYS, m_settings.days},         {IDC_TICKETS, m_settings.tickets},
        {IDC_MULTIPLE, m_settings.multiple}, {IDC_STOP_LOSS, m_settings.stopLoss},
        {IDC_FIXED, m_settings.fixedProfit}, {IDC_GROWTH, m_settings.growth},
        {IDC_STEP_DAYS, m_settings.stepDays}};
    for (const auto& [id, v] : ints) {
        text.Format("%d", v);
        SetDlgItemText(int(id), text);
    }
    text.Format("%0.2f", m_settings.rate);
    SetDlgItemText(IDC_RATE, text);
    const UINT radios[] = {IDC_RULE_RATE, IDC_RULE_FIXED, IDC_RULE_GROWTH, IDC_RULE_DAYS};
    for (int r = 0; r < 4; ++r)
        CheckDlgButton(int(radios[r]), r == m_settings.rule);
    // Has to follow the radio buttons, because it enables each edit according to whether its
    // button is checked.
    EnableModeEdits();
    // Places of the lower controls relative to the options group, kept on every resize.
    CRect group;
    GetDlgItem(IDC_OPTIONS_GROUP)->GetWindowRect(&group);
    ScreenToClient(&group);
    // Collects the children at or below the top of the options group, with x as it stands and y
    // measured from that top: a control at 410 under a group at 400 is stored with 10. The grid is
    // left out because OnSize gives it its own place and size.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect r;
        child->GetWindowRect(&r);
        ScreenToClient(&r);
        if (child->GetDlgCtrlID() != int(IDC_GRID) && r.top >= group.top)
            m_lower.emplace_back(child->GetSafeHwnd(), CPoint(r.left, r.top - group.top));
    }
    // Set only once m_lower is complete; OnSize calls that arrive earlier do no layout. The
    // explicit call below makes up for them.
    m_ready = true;
    CRect client;
    GetClientRect(&client);
    OnSize(0, client.Width(), client.Height());
    return TRUE;
}

void CBettingGuideDlg::OnDestroy() {
    // The grid is handed back before the base class handles the destruction.
    ReleaseGrid(m_grid);
    CToolDialog::OnDestroy();
}

void CBettingGuideDlg::EnableModeEdits() {
    Enable(IDC_RATE, Checked(IDC_RULE_RATE));
    Enable(IDC_FIXED, Checked(IDC_RULE_FIXED));
    Enable(IDC_GROWTH, Checked(IDC_RULE_GROWTH));
    Enable(IDC_STEP_DAYS, Checked(IDC_RULE_DAYS));
}

// A value outside the range on either side becomes hi, and the edit is rewritten to show it. Text
// that is not a number reads as 0, so an empty days box with range 1 to 300 gives the message and
// then 300.
int CBettingGuideDlg::ReadInt(UINT id, int lo, int hi, const char* message) {
    CString text;
    GetDlgItemText(int(id), text);
    int v = std::atoi(text);
    if (v < lo || v > hi) {
        v = hi;
        ::MessageBox(GetSafeHwnd(), message, kCaption, MB_OK | MB_ICONINFORMATION);
        text.Format("%d", v);
        SetDlgItemText(int(id), text);
    }
    return v;
}

void CBettingGuideDlg::OnList() {
    CWaitCursor wait;
    CString text;
    GetDlgItemText(IDC_PRIZE, text);
    // The amount goes to the slot of the chosen type, so each type keeps a prize of its own.
    if (m_settings.type >= 0 && m_settings.type <= 2)
        m_settings.prizes[m_settings.type] = std::atoi(text);
    m_settings.days = ReadInt(IDC_DAYS, 1, 300, "可设置的投注天数范围在1－300");
    m_settings.tickets = ReadInt(IDC_TICKETS, 1, 1000, "可设置的单倍投注数量范围为1－1000");
    m_settings.multiple = ReadInt(IDC_MULTIPLE, 1, 1000, "可设置的初始倍数范围为1－1000");
    m_settings.stopLoss = ReadInt(IDC_STOP_LOSS, 1, 10000000, "可设置的止损金额范围为1－10000000");
    // Only the edit of the active rule is read; the values of the other rules keep what was stored
    // before.
    switch (m_settings.rule) {
    case 0:
        GetDlgItemText(IDC_RATE, text);
        m_settings.rate = std::atof(text);
        break;
    case 1:
        GetDlgItemText(IDC_FIXED, text);
        m_settings.fixedProfit = std::atoi(text);
        break;
    case 2:
        GetDlgItemText(IDC_GROWTH, text);
        m_settings.growth = std::atoi(text);
        break;
    default:
        // Fewer than one day per step has no meaning: one day.
        m_settings.stepDays = std::max(1, ReadInt(IDC_STEP_DAYS, 1, 300, "可设置的翻倍天数范围为1－300"));
        break;
    }
    // After a failure the message appears, but the rows of the days that did work are still shown
    // and the settings are still saved.
    if (!PlanSchedule(m_settings, m_rows))
        ::MessageBox(GetSafeHwnd(), "已超过1亿注仍无法达到预期利润!", kCaption, MB_OK | MB_ICONINFORMATION);
    FillGrid();
    WriteSettings(CFG_BETTING_GUIDE, &m_settings, sizeof m_settings);
}

void CBettingGuideDlg::FillGrid() {
    if (!m_grid)
        return;
    m_grid->Reset(int(m_rows.size()), 0);
    SYSTEMTIME start{};
    auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_START_DATE));
    // Without a valid date in the picker the plan starts today, in local time.
    if (!picker || picker->GetTime(&start) != GDT_VALID) {
        const std::time_t now = std::time(nullptr);
        std::tm today{};
        localtime_r(&now, &today);
        start.wYear = WORD(today.tm_year + 1900);
        start.wMonth = WORD(today.tm_mon + 1);
        start.wDay = WORD(today.tm_mday);
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const BettingPlanRow& r = m_rows[i];
        const int row = int(i);
        // Marks each day on which the money spent so far reaches the stop-loss amount. A COLORREF
        // stores blue, green, red from the high byte down, so 0x0000FF is red. The plan is not cut
        // off there.
        if (r.total >= m_settings.stopLoss)
            m_grid->SetRowColors(row, 0x0000FF, COLORREF(-1));
        // The 0 in second place only keeps the array in step with the columns; the loop skips
        // column 1, which gets its date separately.
        const int32_t cells[] = {r.day, 0, r.tickets, r.multiple, r.cost, r.total, r.prize, r.net};
        for (int c = 0; c < 8; ++c)
            if (c != 1)
                m_grid->SetCellText(row, c, std::to_string(cells[c]).c_str());
        m_grid->SetCellText(row, 1, PlanDate(start.wYear, start.wMonth, start.wDay, row).c_str());
        char rate[48];
        std::snprintf(rate, sizeof rate, "%.2f %%", r.rate);
        m_grid->SetCellText(row, 8, rate);
    }
    m_grid->AutoFitAllColumns(0, 20, 10000);
    m_grid->Redraw();
}

BOOL CBettingGuideDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_TYPE && code == CBN_SELCHANGE) {
        // Updates the type first, so that the prize shown next is the stored one of the new type.
        // An amount typed but not yet listed is replaced.
        m_settings.type = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE))->GetCurSel();
        CString text;
        if (m_settings.type >= 0 && m_settings.type <= 2)
            text.Format("%d", m_settings.prizes[m_settings.type]);
        SetDlgItemText(IDC_PRIZE, text);
        WriteSettings(CFG_BETTING_GUIDE, &m_settings, sizeof m_settings);
        return TRUE;
    }
    if (code == BN_CLICKED) {
        const UINT radios[] = {IDC_RULE_RATE, IDC_RULE_FIXED, IDC_RULE_GROWTH, IDC_RULE_DAYS};
        for (int r = 0; r < 4; ++r)
            if (id == radios[r]) {
                // All four buttons are set here, so exactly one is checked when EnableModeEdits
                // asks for their state.
                for (int k = 0; k < 4; ++k)
                    CheckDlgButton(int(radios[k]), k == r);
                m_settings.rule = r;
                EnableModeEdits();
                WriteSettings(CFG_BETTING_GUIDE, &m_settings, sizeof m_settings);
                return TRUE;
            }
        switch (id) {
        case IDC_LIST:
            OnList();
            return TRUE;
        case IDC_EXPORT:
            if (m_grid) {
                CTriToolApp& app = TriToolApp();
                // A missing service or a null answer turns into an empty string, so the suggested
                // file name is always built from valid text.
                const char* folder = app.config ? app.config->GetPath(7) : "";
                const char* label = app.pubFunc ? app.pubFunc->GetIssueLabel(1) : "";
                CString name;
                name.Format("%s%s投注指南信息", folder ? folder : "", label ? label : "");
                m_grid->ExportToFile(name, nullptr);
            }
            return TRUE;
        case IDC_CLOSE:
            CloseTool(FUNC_TOOL_GUIDE);
            return TRUE;
        default:
            break;
        }
    }
    return CToolDialog::OnCommand(wParam, lParam);
}

void CBettingGuideDlg::OnSize(UINT type, int cx, int cy) {
    CToolDialog::OnSize(type, cx, cy);
    if (!m_ready)
        return;
    // Leaves 120 for the controls below and rounds the grid down to a multiple of 20: a height of
    // 475 leaves 355, which becomes 340. Below 120 the grid height is 0, not negative.
    const int h = std::max(0, (cy - 120) / 20 * 20);
    if (m_grid) {
        const CRect r(5, 5, std::max(5, cx - 5), 5 + h);
        m_grid->MoveWindow(&r);
    }
    // The lower block starts 10 under the grid, so in the example above its top is 5 + 340 + 10 =
    // 355. Each control is only moved, keeping its size and its offset within the block.
    const int top = 5 + h + 10;
    for (const auto& [wnd, at] : m_lower)
        ::SetWindowPos(wnd, nullptr, at.x, top + at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
}
