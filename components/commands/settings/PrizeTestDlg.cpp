#include "components/commands/settings/PrizeTestDlg.h"
#include "components/commands/settings/SettingsCommon.h"
#include "interfaces/IDrawData.h"
#include "platform/Controls.h"
#include "platform/Input.h"

namespace zovcmd {

const DialogTemplate& CPrizeTestDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "中奖信息测试",
        0,
        0,
        420,
        250,
        settings::kDialogStyle,
        0,
        "宋体",
        9,
        {
            {IDC_LIST, "SysListView32", "", 5, 5, 410, 190,
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_NOTE, "Edit", "", 5, 200, 410, 26, ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP},
            {IDOK, "Button", "确定", 311, 231, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 365, 231, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

CPrizeTestDlg::CPrizeTestDlg(IDrawData* data, CWnd* parent) : CDialog(Template(), parent), m_data(data) {}

void CPrizeTestDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_LIST, m_list);
    DDX_Text(dx, IDC_NOTE, note);
}

std::vector<CPrizeTestDlg::Step> CPrizeTestDlg::Simulate(const std::vector<bool>& hits) {
    std::vector<Step> steps;
    int previousRun = 0, run = 0, profit = 0, accumulated = 0;
    const int stake = kMultiple * kStakePerUnit, win = kMultiple * kWinPerUnit;
    for (bool hit : hits) {
        Step s;
        s.hit = hit;
        run = hit ? 0 : run + 1;
        s.missRun = run;
        if (!hit) {
            if (previousRun == 0) {
                s.stake = stake;
                accumulated += stake;
            }
        } else if (previousRun == 0) {
            s.stake = stake;
            s.win = win;
            accumulated = 0;
        } else {
            s.unlucky = true;
        }
        profit += s.win - s.stake;
        s.accumulated = accumulated;
        s.profit = profit;
        steps.push_back(s);
        previousRun = run;
    }
    return steps;
}

BOOL CPrizeTestDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    struct Column {
        const char* title;
        int width, format;
    } const columns[] = {
        {"序号", 36, LVCFMT_LEFT},     {"开奖期号", 80, LVCFMT_CENTER}, {"号码", 60, LVCFMT_CENTER},
        {"中出", 36, LVCFMT_CENTER},   {"当期购买", 80, LVCFMT_LEFT},   {"当期获奖", 80, LVCFMT_LEFT},
        {"最大购买", 80, LVCFMT_LEFT}, {"盈利", 80, LVCFMT_LEFT},       {"倍数", 60, LVCFMT_LEFT},
    };
    for (int i = 0; i < 9; ++i)
        m_list.InsertColumn(i, columns[i].title, columns[i].format, columns[i].width);
    CWaitCursor wait;
    m_list.SetRedraw(FALSE);
    Fill(false);
    m_list.SetRedraw(TRUE);
    return TRUE;
}

void CPrizeTestDlg::Fill(bool wholeValue) {
    m_list.DeleteAllItems();
    int count = m_data ? m_data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    std::vector<bool> hits;
    std::vector<IDrawRecord*> draws;
    for (int i = 0; i < count; ++i) {
        IDrawRecord* draw = m_data->GetDraw(i, DRAW_VIEW_ANALYSIS);
        const uint8_t* n = draw ? draw->GetNumbers() : nullptr;
        draws.push_back(draw);
        hits.push_back(n && n[0] % 2 == 0 && n[1] % 2 == 0);
    }
    std::vector<Step> steps = Simulate(hits);
    for (int i = 0; i < count; ++i) {
        const Step& s = steps[size_t(i)];
        CString text;
        text.Format("%d", i + 1);
        m_list.InsertItem(i, text);
        text.Format("%d", draws[size_t(i)] ? draws[size_t(i)]->GetIssue() : 0);
        m_list.SetItemText(i, 1, text);
        const uint8_t* n = draws[size_t(i)] ? draws[size_t(i)]->GetNumbers() : nullptr;
        if (wholeValue)
            text.Format("%03d", m_data->GetDrawValue(i, DRAW_VIEW_ANALYSIS));
        else if (n)
            text.Format("%d%d", n[0], n[1]);
        else
            text.Empty();
        m_list.SetItemText(i, 2, text);
        if (s.unlucky)
            text = "倒霉";
        else if (s.hit)
            text = "中出";
        else
            text.Format("%d", s.missRun);
        m_list.SetItemText(i, 3, text);
        m_list.SetItemData(i, DWORD_PTR(s.missRun));
        if (s.stake) {
            const int values[5] = {s.stake, s.win, s.accumulated, s.profit, kMultiple};
            for (int c = 0; c < 5; ++c) {
                text.Format("%d", values[c]);
                m_list.SetItemText(i, 4 + c, text);
            }
        }
    }
}

// "确定" lists again with the whole draw value and keeps the dialog open.
void CPrizeTestDlg::OnOK() {
    UpdateData(TRUE);
    Fill(true);
}

} // namespace zovcmd
