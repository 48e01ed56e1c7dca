#include "tools/three/BigBaseStatDlg.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/ListCtrl.h"
#include "tools/three/TriToolApp.h"
#include <cstdlib>

bool CBigBaseStatList::FirstLineIsName() const {
    return m_dlg->m_settings.firstLineIsName != 0;
}

int CBigBaseStatList::DisplayColumns() {
    CString text;
    m_dlg->m_columns.GetWindowText(text);
    int v = std::atoi(text);
    if (v < 0 || v > 50)
        v = 50;
    m_dlg->m_settings.displayColumns = v;
    m_dlg->WriteSettings(CFG_BIG_BASE_STAT, &m_dlg->m_settings, sizeof m_dlg->m_settings);
    return v;
}

bool CBigBaseStatList::Straight() const {
    return m_dlg->m_settings.straight != 0;
}

void CBigBaseStatList::RunAction(bool selectedRows) {
    m_dlg->RunStatistics(selectedRows);
}

const DialogTemplate& CBigBaseStatDlg::Template() {
    constexpr DWORD kPush = WS_TABSTOP;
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
            {IDC_INPUT, "Edit", "", 3, 3, 233, 133, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_LIST, "SysListView32", "", 3, 140, 233, 130, LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP},
            {IDC_REPORT, "Edit", "", 290, 3, 227, 300,
             ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
            {IDC_SAVE_REPORT, "Button", "保存", 380, 310, 40, 15, kPush},
            {IDC_ADD, "Button", "添加", 240, 40, 40, 15, kPush},
            {IDC_MODIFY, "Button", "修改", 240, 60, 40, 15, kPush},
            {IDC_CLEAR_INPUT, "Button", "清空", 240, 80, 40, 15, kPush},
            {IDC_STAT, "Button", "统计", 240, 160, 40, 15, kPush},
            {IDC_SAME_SOURCE, "Button", "查同源", 240, 180, 40, 15, kPush},
            {IDC_FILTER, "Button", "筛选", 240, 200, 40, 15, kPush},
            {IDC_DELETE, "Button", "删除", 240, 220, 40, 15, kPush},
            {IDC_CLEAR_LIST, "Button", "清空", 240, 240, 40, 15, kPush},
            {IDC_OPEN, "Button", "打开", 240, 260, 40, 15, kPush},
            {IDC_SAVE, "Button", "保存", 240, 280, 40, 15, kPush},
            {IDC_CLOSE, "Button", "关闭", 240, 300, 40, 15, kPush},
            {IDC_SETTINGS_GROUP, "Button", "设置", 3, 280, 233, 47, BS_GROUPBOX},
            {IDC_FIRST_LINE_NAME, "Button", "首行为大底名", 7, 290, 70, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_SHOW_NAMES, "Button", "统计时显示大底名", 80, 290, 82, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
            {IDC_COLUMNS_LABEL, "Static", "显示列数", 163, 292, 34, 10},
            {IDC_COLUMNS, "ComboBox", "", 197, 289, 36, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
            {IDC_STRAIGHT, "Button", "单选", 7, 310, 32, 12, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_BOX, "Button", "组选", 40, 310, 32, 12, BS_AUTORADIOBUTTON},
            {IDC_NUMBER_LABEL, "Static", "号码", 80, 312, 18, 10},
            {IDC_NUMBER, "Edit", "", 100, 309, 90, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDC_FIND, "Button", "查找", 193, 308, 40, 15, kPush},
        }};
    return tpl;
}

CBigBaseStatDlg::CBigBaseStatDlg(CWnd* parent) : CToolDialog(Template(), parent) {}

BOOL CBigBaseStatDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    SkinButtons({IDC_SAVE_REPORT, IDC_ADD, IDC_MODIFY, IDC_CLEAR_INPUT, IDC_STAT, IDC_SAME_SOURCE, IDC_DELETE,
                 IDC_CLEAR_LIST, IDC_CLOSE});
    SkinChecks({IDC_FIRST_LINE_NAME, IDC_SHOW_NAMES});
    SkinRadios({IDC_STRAIGHT, IDC_BOX});
    m_list.Bind(this, &m_options);
    ReadToolOptions(ToolOptionFilePath(), &m_options);
    ReadSettings(CFG_BIG_BASE_STAT, &m_settings, sizeof m_settings);
    CheckDlgButton(IDC_STRAIGHT, m_settings.straight == 1);
    CheckDlgButton(IDC_BOX, m_settings.straight != 1);
    CheckDlgButton(IDC_FIRST_LINE_NAME, m_settings.firstLineIsName != 0);
    CheckDlgButton(IDC_SHOW_NAMES, m_settings.showNames != 0);
    m_columns.SubclassDlgItem(IDC_COLUMNS, this);
    FillColumnsBox(m_columns, m_settings.displayColumns);
    Show(IDC_CLOSE, false);

    m_autoSave = ToolFilePath("%sTJ%d%d%d%d.prj");
    bool refused = false;
    if (!m_autoSave.IsEmpty() &&
        LoadBigBaseItems(m_autoSave, m_list.Items(), false, &refused, BigBaseCount::Stored) && refused) {
        m_list.Items().clear();
        const std::string told = KeepRefusedFile(m_autoSave);
        if (!told.empty())
            Tell(told.c_str());
    }
    m_list.ShowAll();
    m_ready = true;
    CRect r;
    GetClientRect(&r);
    Layout(r.Width(), r.Height());
    m_list.UpdateButtons();
    return TRUE;
}

void CBigBaseStatDlg::OnDestroy() {
    if (!m_autoSave.IsEmpty()) {
        std::vector<const BigBaseItem*> all;
        for (const auto& item : m_list.Items())
            all.push_back(item.get());
        SaveOlderForm(m_autoSave, all);
    }
    m_list.Items().clear();
    CToolDialog::OnDestroy();
}

int CBigBaseStatDlg::ReadColumns(bool tell) {
    CString text;
    m_columns.GetWindowText(text);
    const int v = std::atoi(text);
    if (v >= 0 && v <= 50)
        m_settings.displayColumns = v;
    else if (tell)
        Tell("显示列数的范围在0－50之间");
    WriteSettings(CFG_BIG_BASE_STAT, &m_settings, sizeof m_settings);
    text.Format("%d", m_settings.displayColumns);
    m_columns.SetWindowText(text);
    return m_settings.displayColumns;
}

void CBigBaseStatDlg::RunStatistics(bool selectedRows) {
    CBaseScrollEdit* report = &m_list.Report();
    report->SetWindowText("");
    const std::vector<const BigBaseItem*> chosen = selectedRows ? m_list.SelectedRows() : m_list.TickedRows();
    if (chosen.size() < 2) {
        m_list.UpdateButtons();
        return;
    }
    const int columns = ReadColumns(true);
    IZovPubFunc* pub = TriToolApp().pubFunc;
    FullWidthFormatter fullWidth = FullWidthDigits;
    if (pub)
        fullWidth = [pub](int v) { return std::string((const char*)pub->FormatFullWidth(v, 0)); };
    report->SetWindowText(
        BigBaseStatReport(chosen, m_settings.straight != 0, m_settings.showNames != 0, columns, fullWidth)
            .c_str());
    m_list.UpdateButtons();
}

BOOL CBigBaseStatDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_STRAIGHT:
        case IDC_BOX:
            CheckDlgButton(IDC_STRAIGHT, id == IDC_STRAIGHT);
            CheckDlgButton(IDC_BOX, id == IDC_BOX);
            m_settings.straight = id == IDC_STRAIGHT;
            WriteSettings(CFG_BIG_BASE_STAT, &m_settings, sizeof m_settings);
            return TRUE;
        case IDC_FIRST_LINE_NAME:
        case IDC_SHOW_NAMES:
            m_settings.firstLineIsName = Checked(IDC_FIRST_LINE_NAME);
            m_settings.showNames = Checked(IDC_SHOW_NAMES);
            WriteSettings(CFG_BIG_BASE_STAT, &m_settings, sizeof m_settings);
            return TRUE;
        case IDC_SAVE_REPORT: {
            IZovPubFunc* pub = TriToolApp().pubFunc;
            const char* label = pub ? pub->GetIssueLabel(1) : "";
            m_list.Report().SaveToFile(CString(label ? label : "") + "大底统计结果");
            return TRUE;
        }
        case IDC_CLOSE:
            CloseTool(FUNC_TOOL_BASE_STAT);
            return TRUE;
        default:
            break;
        }
    }
    if (m_ready && m_list.OnCommand(id, code))
        return TRUE;
    return CToolDialog::OnCommand(wParam, lParam);
}

BOOL CBigBaseStatDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (m_ready && m_list.OnNotify(reinterpret_cast<NMHDR*>(lParam)))
        return TRUE;
    return CToolDialog::OnNotify(wParam, lParam, result);
}

LRESULT CBigBaseStatDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && m_ready && m_list.OnInputHelper(UINT(wParam)))
        return 0;
    return CToolDialog::WindowProc(message, wParam, lParam);
}

void CBigBaseStatDlg::OnSize(UINT type, int cx, int cy) {
    CToolDialog::OnSize(type, cx, cy);
    if (m_ready)
        Layout(cx, cy);
}

void CBigBaseStatDlg::Layout(int cx, int cy) {
    const CSize close = ItemSize(IDC_CLOSE);
    const int w = close.cx, h = close.cy;
    Place(IDC_INPUT, 5, 5, 350, 200);
    Place(IDC_LIST, 5, 210, 350, std::max(0, cy - 290));
    const int reportWidth = std::max(0, cx - w - 370);
    Place(IDC_REPORT, w + 365, 5, reportWidth, std::max(0, cy - 35));
    Place(IDC_SAVE_REPORT, w + 365 + (reportWidth - ItemSize(IDC_SAVE_REPORT).cx) / 2, cy - 25);
    Place(IDC_ADD, 360, 110 - h);
    Place(IDC_MODIFY, 360, 120);
    Place(IDC_CLEAR_INPUT, 360, h + 130);
    Place(IDC_STAT, 360, 250);
    Place(IDC_SAME_SOURCE, 360, h + 260);
    int y = 2 * h + 270;
    for (UINT id : {IDC_FILTER, IDC_DELETE, IDC_CLEAR_LIST, IDC_OPEN, IDC_SAVE, IDC_CLOSE}) {
        Place(id, 360, y);
        y += 10 + h;
    }
    Place(IDC_SETTINGS_GROUP, 5, cy - 75, 350, 70);
    Place(IDC_FIRST_LINE_NAME, 10, cy - 60);
    Place(IDC_SHOW_NAMES, 120, cy - 60);
    Place(IDC_COLUMNS_LABEL, 245, cy - 58);
    Place(IDC_COLUMNS, 295, cy - 62);
    Place(IDC_STRAIGHT, 10, cy - 35);
    Place(IDC_BOX, 60, cy - 35);
    Place(IDC_NUMBER_LABEL, 120, cy - 33);
    Place(IDC_NUMBER, 150, cy - 37);
    Place(IDC_FIND, 290, cy - 39);
    Invalidate();
}
