#include "host/LauncherDlg.h"

#include "host/HostCore.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDataMan.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "platform/ModalLoop.h"
#include "platform/Time.h"
#include "toolkit/controls/FrameCommon.h"
#include "toolkit/controls/Skin.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;

DialogItem Button(UINT id, const char* text, int x, int y, int width = 60) {
    return DialogItem{id, "Button", text, short(x), short(y), short(width), 16, kButton};
}
DialogItem Group(UINT id, const char* text, int x, int y, int width, int height) {
    return DialogItem{id, "Button", text, short(x), short(y), short(width), short(height), BS_GROUPBOX};
}

// The lottery panel on top, then the buttons grouped by what the user does with them.
const DialogTemplate kLauncherTemplate = {
    100,
    "",
    0,
    0,
    296,
    224,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    0,
    nullptr,
    0,
    {
        Group(CLauncherDlg::IDC_PANEL, "当前彩票", 8, 4, 280, 62),
        {CLauncherDlg::IDC_LOTTERY, "Static", "", 18, 17, 260, 12, SS_LEFT},
        {CLauncherDlg::IDC_LATEST, "Static", "", 18, 32, 260, 10, SS_LEFT},
        {CLauncherDlg::IDC_NUMBERS, "Static", "", 18, 45, 260, 14, SS_LEFT},
        {CLauncherDlg::IDC_NOTE, "Static", "", 10, 68, 278, 10, SS_LEFT},

        Group(CLauncherDlg::IDC_GROUP_APPS, "分析软件", 8, 82, 136, 34),
        Button(CLauncherDlg::IDC_CHART, "图表软件", 14, 95),
        Button(CLauncherDlg::IDC_PICKING, "选号软件", 78, 95),
        Group(CLauncherDlg::IDC_GROUP_LOTTERY, "彩票与玩法", 152, 82, 136, 34),
        Button(CLauncherDlg::IDC_SELECT_LOTTERY, "选择彩票", 158, 95),
        Button(CLauncherDlg::IDC_PLAY_TYPE, "玩法设置", 222, 95),

        Group(CLauncherDlg::IDC_GROUP_DATA, "开奖数据", 8, 121, 280, 34),
        Button(CLauncherDlg::IDC_INPUT, "录入数据", 14, 134, 63),
        Button(CLauncherDlg::IDC_DOWNLOAD, "下载数据", 83, 134, 63),
        Button(CLauncherDlg::IDC_IMPORT_DATA, "导入数据", 152, 134, 63),
        Button(CLauncherDlg::IDC_EXPORT_DATA, "导出数据", 219, 134, 63),

        Group(CLauncherDlg::IDC_GROUP_SETTINGS, "配置", 8, 160, 136, 34),
        Button(CLauncherDlg::IDC_IMPORT_SETTINGS, "导入设置", 14, 173),
        Button(CLauncherDlg::IDC_EXPORT_SETTINGS, "导出设置", 78, 173),
        Group(CLauncherDlg::IDC_GROUP_HELP, "消息与帮助", 152, 160, 136, 34),
        Button(CLauncherDlg::IDC_MESSAGE, "消息管理器", 158, 173, 46),
        Button(CLauncherDlg::IDC_HELP, "帮助", 208, 173, 36),
        Button(CLauncherDlg::IDC_ABOUT, "关于", 248, 173, 36),

        Button(CLauncherDlg::IDC_UPDATE, "在线升级", 162, 202),
        Button(CLauncherDlg::IDC_EXIT, "退出", 228, 202),
    },
};

struct ButtonTip {
    UINT id;
    const char* tip;
};
const ButtonTip kButtonTips[] = {
    {CLauncherDlg::IDC_CHART, "打开图表软件，查看走势图和遗漏统计"},
    {CLauncherDlg::IDC_PICKING, "打开选号软件，按条件缩水选号"},
    {CLauncherDlg::IDC_SELECT_LOTTERY, "切换当前分析的彩票"},
    {CLauncherDlg::IDC_PLAY_TYPE, "设置当前彩票的玩法"},
    {CLauncherDlg::IDC_INPUT, "手工录入开奖号码"},
    {CLauncherDlg::IDC_DOWNLOAD, "从网上下载最新开奖数据"},
    {CLauncherDlg::IDC_IMPORT_DATA, "从开奖数据文件(*.zov)导入"},
    {CLauncherDlg::IDC_EXPORT_DATA, "把当前彩票的开奖数据导出为文件(*.zov)"},
    {CLauncherDlg::IDC_IMPORT_SETTINGS, "从配置文件(*.zcf)导入设置"},
    {CLauncherDlg::IDC_EXPORT_SETTINGS, "把设置导出为配置文件(*.zcf)"},
    {CLauncherDlg::IDC_MESSAGE, "查看消息"},
    {CLauncherDlg::IDC_HELP, "打开帮助"},
    {CLauncherDlg::IDC_ABOUT, "版本信息"},
    {CLauncherDlg::IDC_UPDATE, "启动在线智能升级程序以便及时更新本地软件到最新版本"},
    {CLauncherDlg::IDC_EXIT, "退出本软件"},
};

constexpr COLORREF kNumbersColour = RGB(200, 30, 30);

constexpr UINT kHideAtStart = WM_USER + 0x101;
constexpr UINT kAfterFirstPaint = WM_USER + 0x102;
// A launcher the desktop does not show yet (on another workspace) is not painted: the work that
// waits for its first paint runs after this long all the same.
constexpr UINT_PTR kAfterFirstPaintTimer = 0x4C01;
constexpr UINT kAfterFirstPaintLatestMs = 1000;
// A close waits with these for the loops inside the launcher's to end, a close request for the
// dialogs that hold it to be closed.
constexpr UINT_PTR kFinishCloseTimer = 0x4C02;
constexpr UINT_PTR kHeldCloseTimer = 0x4C03;
constexpr UINT kClosePollMs = 50;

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
    : CBaseDialog(kLauncherTemplate, nullptr), core_(core), startHidden_(startHidden) {}

BOOL CLauncherDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    for (UINT id = IDC_CHART; id <= IDC_EXIT; ++id)
        buttons_[id - IDC_CHART].SubclassDlgItem(id, this);
    for (const ButtonTip& t : kButtonTips)
        buttons_[t.id - IDC_CHART].SetToolTip(t.tip);
    // 退出 is carried out during a long task, which holds every other window's input.
    KeepInputDuringPumps(buttons_[IDC_EXIT - IDC_CHART].m_hWnd);
    const UINT groups[] = {IDC_PANEL,      IDC_GROUP_APPS,     IDC_GROUP_LOTTERY,
                           IDC_GROUP_DATA, IDC_GROUP_SETTINGS, IDC_GROUP_HELP};
    for (size_t i = 0; i < groups_.size(); ++i)
        groups_[i].SubclassDlgItem(groups[i], this);
    titleFont_.CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    numbersFont_.CreateFont(-18, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    GetDlgItem(IDC_LOTTERY)->SetFont(&titleFont_);
    GetDlgItem(IDC_NUMBERS)->SetFont(&numbersFont_);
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
    SetTimer(kAfterFirstPaintTimer, kAfterFirstPaintLatestMs);
    return TRUE;
}

void CLauncherDlg::QueueAfterFirstPaint() {
    if (afterFirstPaintQueued_)
        return;
    afterFirstPaintQueued_ = true;
    // Posted, so that the controls are painted and the window shown before it runs.
    ::PostMessage(m_hWnd, kAfterFirstPaint, 0, 0);
}

void CLauncherDlg::Refresh() {
    CZovHost& host = core_.Host();
    IDataMan* dataMan = host.DataMan();
    IDrawData* data = dataMan ? dataMan->GetDrawData() : nullptr;
    if (!data) {
        SetDlgItemText(IDC_LOTTERY, "当前彩票：无");
        SetDlgItemText(IDC_LATEST, "");
        SetDlgItemText(IDC_NUMBERS, "");
        return;
    }
    char text[256];
    const char* name = dataMan->GetLotteryName(data->GetLotteryId());
    std::snprintf(text, sizeof text, "当前彩票：%s", name ? name : "");
    SetDlgItemText(IDC_LOTTERY, text);
    const int count = data->GetDrawCount(DRAW_VIEW_LOTTERY);
    IDrawRecord* latest = count > 0 ? data->GetDraw(count - 1, DRAW_VIEW_LOTTERY) : nullptr;
    if (!latest) {
        SetDlgItemText(IDC_LATEST, "最新开奖：尚无开奖数据（可录入、下载或导入）");
        SetDlgItemText(IDC_NUMBERS, "");
        return;
    }
    const int date = latest->GetDate(nullptr, 0);
    std::snprintf(text, sizeof text, "最新开奖：第%d期  %04d-%02d-%02d  共%d期", latest->GetIssue(),
                  date / 10000, date / 100 % 100, date % 100, count);
    SetDlgItemText(IDC_LATEST, text);
    const char* numbers = data->GetDrawText(count - 1, DRAW_VIEW_LOTTERY, 1, 1);
    SetDlgItemText(IDC_NUMBERS, numbers ? numbers : "");
}

HBRUSH CLauncherDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    HBRUSH brush = CBaseDialog::OnCtlColor(dc, control, ctlColor);
    const int id = control ? control->GetDlgCtrlID() : 0;
    if (id == int(IDC_NUMBERS))
        dc->SetTextColor(kNumbersColour);
    else if (id == int(IDC_LOTTERY))
        dc->SetTextColor(skin::kAccentDark);
    else if (id == int(IDC_NOTE))
        dc->SetTextColor(skin::kGrayText);
    return brush;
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
    const intptr_t result = host.RunCommand(name, 0);
    // The command answers 0 for "Help" when RXSystem.ini names no help file.
    if (result == 0 && std::strcmp(name, "Help") == 0)
        ::MessageBox(m_hWnd, "没有配置帮助文件（RXSystem.ini 中 [MAIN] 的 HelpFilename）。", "提示信息",
                     MB_OK | MB_ICONINFORMATION);
    Refresh();
}

void CLauncherDlg::StartAssistant(const char* arguments) {
    frame::StartUpdateAssistant(m_hWnd, core_.Settings().folder.c_str(), arguments);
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
    // A save dialog asks before it replaces a file.
    if (!import)
        prompt.type = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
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
    case IDC_UPDATE:
        StartAssistant(nullptr);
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
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CLauncherDlg::Exit() {
    // The user's own 退出: no withdrawal undoes it.
    closingOnRequest_ = false;
    closing_ = true;
    unwindFrom_ = 0;
    FinishClose();
}

void CLauncherDlg::FinishClose() {
    if (!closing_ || ended_)
        return;
    core_.Host().DropHeldChange();
    if (IsModal()) {
        // A question a cancel below asks is part of the close: the close waits for its answer.
        if (cancelling_)
            return;
        // Every loop inside the launcher's ends first, each as its 取消 does, whichever thread it
        // runs for (a frame's host command runs its dialog on the launcher's thread), and so does
        // one that opens while they unwind: the launcher's loop cannot return before them. A long
        // task ends as its confirmed 取消 ends it.
        const DWORD cancelFrom = GetTickCount();
        cancelling_ = true;
        EndModalLoopsInside(m_hWnd);
        cancelling_ = false;
        // The time the user took to answer a cancel's question is not the loops' to unwind in.
        if (unwindFrom_)
            unwindFrom_ += GetTickCount() - cancelFrom;
        else
            unwindFrom_ = std::max<DWORD>(GetTickCount(), 1);
        if (!ModalLoopIsInnermost(m_hWnd)) {
            // Until they have unwound the close is only under way, so a withdrawal can still undo
            // it. One that cannot be carried out now is dropped, never carried out at some later
            // moment (when the user closes a dialog that would not end).
            if (GetTickCount() - unwindFrom_ < closeUnwindMs) {
                SetTimer(kFinishCloseTimer, kClosePollMs);
                return;
            }
            KillTimer(kFinishCloseTimer);
            core_.Host().Log("the close did not get out of the open dialogs; the host runs on");
            closing_ = closingOnRequest_ = false;
            unwindFrom_ = 0;
            return;
        }
    }
    KillTimer(kFinishCloseTimer);
    ended_ = true;
    EndDialog(IDCANCEL);
}

bool CLauncherDlg::DialogOpen() {
    if (!IsWindowEnabled())
        return true; // one of the launcher's own
    if (IsModal())
        return ModalLoopsInside(m_hWnd) > 0;
    if (applicationThreads)
        for (DWORD thread : applicationThreads())
            if (ModalLoopCount(thread) > 0)
                return true;
    return false;
}

void CLauncherDlg::CarryOutCloseRequest() {
    if (!closeRequested_)
        return;
    if (closing_) {
        closeRequested_ = false;
        return;
    }
    // The host ends once the open dialogs are closed, unless the upgrade program has given up on
    // the close by then.
    if (DialogOpen()) {
        SetTimer(kHeldCloseTimer, kClosePollMs);
        return;
    }
    KillTimer(kHeldCloseTimer);
    closeRequested_ = false;
    closingOnRequest_ = true;
    closing_ = true;
    unwindFrom_ = 0;
    ::PostMessage(m_hWnd, WM_CLOSE, 0, 0);
}

void CLauncherDlg::WithdrawClose() {
    closeRequested_ = false;
    KillTimer(kHeldCloseTimer);
    // The upgrade program keeps the old release: a close of its request not made yet is undone.
    if (closingOnRequest_ && !ended_) {
        closingOnRequest_ = false;
        closing_ = false;
        unwindFrom_ = 0;
        KillTimer(kFinishCloseTimer);
    }
}

void CLauncherDlg::OnCancel() {
    if (closing_) {
        FinishClose();
        return;
    }
    // While an application runs, the close box and Escape only put the launcher away: into the
    // tray where there is one, else down to the taskbar, so that no slip ends the applications.
    if (keepRunning && keepRunning()) {
        ShowWindow(!hasTray || hasTray() ? SW_HIDE : SW_MINIMIZE);
        return;
    }
    Exit();
}

LRESULT CLauncherDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HOST_CLOSE:
        // From the upgrade program: end the host, not just hide.
        closeRequested_ = true;
        CarryOutCloseRequest();
        return 0;
    case kCloseWithdrawn:
        WithdrawClose();
        return 0;
    case WM_ENABLE:
        if (wParam)
            CarryOutCloseRequest();
        return CBaseDialog::WindowProc(message, wParam, lParam);
    case WM_CLOSE:
        OnCancel();
        return 0;
    case WM_HOST_RUNCOMMAND:
        return core_.Host().RunCommandMessage(lParam);
    case CZovHost::kLauncherNotify:
        // Draws entered or a lottery chosen in an application, the tray or a hot key.
        if (wParam != HOST_NOTIFY_LOTTERY_CLOSING)
            Refresh();
        return 0;
    case WM_PAINT: {
        const LRESULT result = CBaseDialog::WindowProc(message, wParam, lParam);
        QueueAfterFirstPaint();
        return result;
    }
    case WM_TIMER:
        if (wParam == kFinishCloseTimer)
            FinishClose();
        else if (wParam == kHeldCloseTimer)
            CarryOutCloseRequest();
        else if (wParam == kAfterFirstPaintTimer)
            QueueAfterFirstPaint();
        else
            return CBaseDialog::WindowProc(message, wParam, lParam);
        return 0;
    case kAfterFirstPaint:
        KillTimer(kAfterFirstPaintTimer);
        if (afterFirstPaint)
            afterFirstPaint();
        return 0;
    case kHideAtStart:
        ShowWindow(SW_HIDE);
        QueueAfterFirstPaint();
        return 0;
    case kTrayCommand:
        if (wParam == kShowLauncher)
            ShowLauncher();
        else if (wParam == IDC_EXIT || !PumpHoldsInput())
            RunButton(UINT(wParam)); // during a long task only 退出, as the windows' input
        return 0;
    default:
        return CBaseDialog::WindowProc(message, wParam, lParam);
    }
}
