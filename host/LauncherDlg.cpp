#include "host/LauncherDlg.h"

#include "host/HostCore.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDataMan.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <string>

namespace {

constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;

// Buttons in three columns of five rows.
DialogItem ButtonAt(UINT id, const char* text, int column, int row) {
    return DialogItem{id, "Button", text, short(10 + column * 82), short(62 + row * 20), 76, 16, kButton};
}

const DialogTemplate kLauncherTemplate = {
    100,
    "",
    0,
    0,
    258,
    166,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    0,
    nullptr,
    0,
    {
        {CLauncherDlg::IDC_LOTTERY, "Static", "", 10, 8, 238, 10, SS_LEFT},
        {CLauncherDlg::IDC_LATEST, "Static", "", 10, 22, 238, 10, SS_LEFT},
        {CLauncherDlg::IDC_NOTE, "Static", "", 10, 36, 238, 20, SS_LEFT},
        ButtonAt(CLauncherDlg::IDC_CHART, "图表软件", 0, 0),
        ButtonAt(CLauncherDlg::IDC_PICKING, "选号软件", 1, 0),
        ButtonAt(CLauncherDlg::IDC_SELECT_LOTTERY, "选择彩票", 2, 0),
        ButtonAt(CLauncherDlg::IDC_PLAY_TYPE, "玩法设置", 0, 1),
        ButtonAt(CLauncherDlg::IDC_INPUT, "录入数据", 1, 1),
        ButtonAt(CLauncherDlg::IDC_DOWNLOAD, "下载数据", 2, 1),
        ButtonAt(CLauncherDlg::IDC_IMPORT_DATA, "导入数据", 0, 2),
        ButtonAt(CLauncherDlg::IDC_EXPORT_DATA, "导出数据", 1, 2),
        ButtonAt(CLauncherDlg::IDC_MESSAGE, "消息管理器", 2, 2),
        ButtonAt(CLauncherDlg::IDC_IMPORT_SETTINGS, "导入设置", 0, 3),
        ButtonAt(CLauncherDlg::IDC_EXPORT_SETTINGS, "导出设置", 1, 3),
        ButtonAt(CLauncherDlg::IDC_HELP, "帮助", 2, 3),
        ButtonAt(CLauncherDlg::IDC_ABOUT, "关于", 0, 4),
        ButtonAt(CLauncherDlg::IDC_EXIT, "退出", 2, 4),
    },
};

constexpr UINT kHideAtStart = WM_USER + 0x101;

struct NamedButton {
    UINT id;
    const char* name;
};
const NamedButton kNamedButtons[] = {
    {CLauncherDlg::IDC_CHART, "Vezad"},
    {CLauncherDlg::IDC_PICKING, "Zaruze"},
    {CLauncherDlg::IDC_DOWNLOAD, "DownloadData"},
    {CLauncherDlg::IDC_INPUT, "InputData"},
    {CLauncherDlg::IDC_SELECT_LOTTERY, "SelectLottery"},
    {CLauncherDlg::IDC_PLAY_TYPE, "SelectPlayType"},
    {CLauncherDlg::IDC_MESSAGE, "Message"},
    {CLauncherDlg::IDC_HELP, "Help"},
    {CLauncherDlg::IDC_ABOUT, "About"},
};

} // namespace

CLauncherDlg::CLauncherDlg(CHostCore& core, bool startHidden)
    : CDialog(kLauncherTemplate, nullptr), core_(core), startHidden_(startHidden) {}

BOOL CLauncherDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The upgrade program finds the host by this title.
    SetWindowText(core_.Settings().installName.c_str());
    core_.Host().SetLauncherWindow(m_hWnd);
    std::string note;
    for (const std::string& name : core_.Missing())
        note += (note.empty() ? "" : "、") + name;
    if (!note.empty())
        note = "未安装：" + note + "（相关功能暂不可用）";
    SetDlgItemText(IDC_NOTE, note.c_str());
    Refresh();
    if (onInit)
        onInit();
    if (startHidden_)
        ::PostMessage(m_hWnd, kHideAtStart, 0, 0);
    return TRUE;
}

void CLauncherDlg::Refresh() {
    CZovHost& host = core_.Host();
    IDataMan* dataMan = host.DataMan();
    IDrawData* data = dataMan ? dataMan->GetDrawData() : nullptr;
    if (!data) {
        SetDlgItemText(IDC_LOTTERY, "当前彩票：无");
        SetDlgItemText(IDC_LATEST, "");
        return;
    }
    char text[256];
    std::snprintf(text, sizeof text, "当前彩票：%s", dataMan->GetLotteryName(data->GetLotteryId()));
    SetDlgItemText(IDC_LOTTERY, text);
    const int count = data->GetDrawCount(DRAW_VIEW_LOTTERY);
    IDrawRecord* latest = count > 0 ? data->GetDraw(count - 1, DRAW_VIEW_LOTTERY) : nullptr;
    if (latest) {
        const char* numbers = data->GetDrawText(count - 1, DRAW_VIEW_LOTTERY, 1, 1);
        std::snprintf(text, sizeof text, "最新开奖：第%d期  %s", latest->GetIssue(), numbers ? numbers : "");
    } else {
        std::snprintf(text, sizeof text, "最新开奖：尚无开奖数据");
    }
    SetDlgItemText(IDC_LATEST, text);
}

void CLauncherDlg::ShowLauncher() {
    ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow();
    Refresh();
}

void CLauncherDlg::RunNamed(const char* name) {
    CZovHost& host = core_.Host();
    if (!CZovHost::IsHostCommand(name) && !host.Command()) {
        ::MessageBox(m_hWnd, "命令组件尚未安装，无法执行此功能。", "提示信息", MB_OK | MB_ICONINFORMATION);
        return;
    }
    host.RunCommand(name, 0);
    Refresh();
}

void CLauncherDlg::Transfer(UINT id) {
    const bool draws = id == IDC_IMPORT_DATA || id == IDC_EXPORT_DATA;
    const bool import = id == IDC_IMPORT_DATA || id == IDC_IMPORT_SETTINGS;
    UiPrompt prompt;
    prompt.kind = import ? UiPromptKind::OpenFile : UiPromptKind::SaveFile;
    prompt.owner = m_hWnd;
    prompt.text = draws ? (import ? "导入开奖数据" : "导出开奖数据") : (import ? "导入设置" : "导出设置");
    prompt.filter = draws ? "开奖数据文件(*.zov)|*.zov||" : "配置文件(*.zcf)|*.zcf||";
    prompt.defExt = draws ? "zov" : "zcf";
    UiAnswer answer = RunUiPrompt(prompt);
    if (answer.result != IDOK || answer.files.empty())
        return;
    const char* path = answer.files[0].GetString();
    CHostCore::Transfer t = draws ? (import ? core_.ImportDraws(path) : core_.ExportDraws(path))
                                  : (import ? core_.ImportSettings(path) : core_.ExportSettings(path));
    ::MessageBox(m_hWnd, t.text.c_str(), "提示信息", MB_OK | (t.ok ? MB_ICONINFORMATION : MB_ICONWARNING));
    Refresh();
}

void CLauncherDlg::RunButton(UINT id) {
    for (const NamedButton& b : kNamedButtons)
        if (b.id == id)
            return RunNamed(b.name);
    switch (id) {
    case IDC_IMPORT_DATA:
    case IDC_EXPORT_DATA:
    case IDC_IMPORT_SETTINGS:
    case IDC_EXPORT_SETTINGS:
        Transfer(id);
        break;
    case IDC_EXIT:
        Exit();
        break;
    default:
        break;
    }
}

BOOL CLauncherDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id >= IDC_CHART && id <= IDC_EXIT) {
        RunButton(id);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLauncherDlg::Exit() {
    closing_ = true;
    EndDialog(IDCANCEL);
}

void CLauncherDlg::OnCancel() {
    // While an application runs the close box only hides the launcher, when it can come back.
    if (!closing_ && keepRunning && keepRunning() && (!hasTray || hasTray())) {
        ShowWindow(SW_HIDE);
        return;
    }
    Exit();
}

LRESULT CLauncherDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HOST_CLOSE:
        // From the upgrade program: end the host, not just hide.
        closing_ = true;
        ::PostMessage(m_hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_CLOSE:
        OnCancel();
        return 0;
    case WM_HOST_RUNCOMMAND:
        return core_.Host().RunCommandMessage(lParam);
    case kHideAtStart:
        ShowWindow(SW_HIDE);
        return 0;
    case kTrayCommand:
        if (wParam == kShowLauncher)
            ShowLauncher();
        else
            RunButton(UINT(wParam));
        return 0;
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}
