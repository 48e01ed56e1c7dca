/*
 * Runs an upgrade behind a dialog: a worker does the work while the window shows how far it is.
 * The worker's callbacks send window messages, which WindowProc answers on the dialog's thread and
 * hands to OnStep, OnRow or a message box. OnInitDialog wires this up and starts the worker,
 * OnCancel suspends it while the user is asked, and OnDestroy stops it and goes on answering its
 * messages until it has ended or is let go. m_finished, set in OnDestroy, divides the two phases:
 * from then on the messages are still answered but change nothing.
 */
#include "upgrade/programs/UpgradeMainDlg.h"
#include "interfaces/IDownload.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include <chrono>
#include <cstdio>
#include <ctime>
#include <strings.h>
#include <thread>

namespace {

// IDC_INFO and IDC_LIST share one rectangle, so they must not be shown together; OnInitDialog,
// OnStep and Finish hide one whenever the other is to be seen. The stop button carries IDCANCEL,
// which is why OnCancel handles it.
const DialogTemplate kMainTemplate = {
    102,
    "智能升级程序",
    0,
    0,
    443,
    259,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    0,
    "宋体",
    9,
    {
        {CUpgradeMainDlg::IDC_CAPTION, "Static", "", 7, 7, 429, 14, SS_CENTER},
        {CUpgradeMainDlg::IDC_BANNER, "Static", "", 7, 29, 111, 194, SS_BITMAP},
        {CUpgradeMainDlg::IDC_INFO, "Static", "升级信息说明", 127, 29, 309, 148, 0},
        {CUpgradeMainDlg::IDC_LIST, "SysListView32", "", 127, 29, 309, 148,
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER},
        {static_cast<UINT>(-1), "Static", "当前状态：", 127, 187, 41, 8, 0},
        {CUpgradeMainDlg::IDC_STATUS, "Static", "", 175, 186, 261, 12, 0},
        {static_cast<UINT>(-1), "Static", "当前进度：", 127, 201, 41, 8, 0},
        {CUpgradeMainDlg::IDC_CURRENT, "msctls_progress32", "", 175, 200, 261, 12, WS_BORDER},
        {static_cast<UINT>(-1), "Static", "总体进度：", 127, 215, 41, 8, 0},
        {CUpgradeMainDlg::IDC_OVERALL, "msctls_progress32", "", 175, 214, 261, 12, WS_BORDER},
        {static_cast<UINT>(-1), "Static", "", 7, 231, 428, 1, SS_ETCHEDHORZ},
        {CUpgradeMainDlg::IDC_FOOTER, "Static", "", 7, 244, 225, 8, 0},
        {IDCANCEL, "Button", "停止", 386, 238, 50, 14, WS_TABSTOP},
    },
};

} // namespace

// Stands in IDC_INFO from OnInitDialog until step 3 or 9 hides that field in favour of the list.
const char CUpgradeMainDlg::kIntroText[] =
    "本智能升级程序将从互联网上下载最新版本的文件，把本地安装的软件升级到最新版本。\r\n\r\n\r\n升级的主要步骤"
    "：\r\n\r\n"
    "  1、下载新版本的文件列表；\r\n\r\n  2、校验本地相关文件；\r\n\r\n  3、下载所需的新版本文件；\r\n\r\n"
    "  4、更新本地旧版本文件；\r\n\r\n  5、清除临时文件和新版本中不再使用的文件。\r\n\r\n\r\n"
    "在更新过程中请不要退出升级程序，请耐心等待。";
const char CUpgradeMainDlg::kPostText[] =
    "智能升级程序正在进行升级后处理操作。\r\n\r\n\r\n这个操作主要包括：\r\n\r\n  "
    "1、清除所有升级过程中使用的临时文件（包括下载的文件和中间生成的文件）；\r\n\r\n  "
    "2、清除所有新版本中不再使用的旧版本文件；\r\n\r\n  "
    "3、启动更新文件前被关闭的应用程序，恢复升级前的状态。\r\n\r\n\r\n"
    "在此过程中请不要退出升级程序，否则，相关的信息得不到清除，会留下不必要的垃圾信息。";

// The mode and folder are just kept here; the worker needs the window handle and is therefore made
// in OnInitDialog.
CUpgradeMainDlg::CUpgradeMainDlg(int mode, const std::string& updateFolder)
    : CUpgradeDialog(kMainTemplate, nullptr, "关于 Upgrader(&A)..."), m_mode(mode),
      m_updateFolder(updateFolder) {}

CUpgradeMainDlg::~CUpgradeMainDlg() = default;

// Controls are subclassed first, then mode 1 asks its question, and the worker is made last. When
// the answer is not yes, m_thread stays null, which is why the other methods test it before use.
BOOL CUpgradeMainDlg::OnInitDialog() {
    CUpgradeDialog::OnInitDialog();
    m_current.SubclassDlgItem(IDC_CURRENT, this);
    m_overall.SubclassDlgItem(IDC_OVERALL, this);
    m_stop.SubclassDlgItem(IDCANCEL, this);
    m_list.SubclassDlgItem(IDC_LIST, this);
    // The static control is given just the bitmap's handle, so the picture is a member that lives
    // as long as the dialog.
    if (LoadUpgradePicture(m_banner, 133))
        static_cast<CStatic*>(GetDlgItem(IDC_BANNER))
            ->SetBitmap(static_cast<HBITMAP>(m_banner.GetSafeHandle()));
    char footer[128];
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // tm_year counts from 1900: a value of 110 prints 2010.
    std::snprintf(footer, sizeof footer, "智能升级程序  版权所有 %d", t.tm_year + 1900);
    SetDlgItemText(IDC_FOOTER, footer);
    GetDlgItem(IDC_LIST)->ShowWindow(SW_HIDE);
    if (m_mode == 1 && MessageBox("上次升级异常退出，是否继续执行上次的升级？", "升级提示",
                                  MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // EndDialog does not leave this method, so the return is needed to keep the log and the
        // worker from being set up.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    SetDlgItemText(IDC_INFO, kIntroText);
    m_log.Enable(true);
    m_log.WriteBanner();
    auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_LIST));
    list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list->InsertColumn(0, "序号", LVCFMT_LEFT, 40);
    list->InsertColumn(1, "文件名", LVCFMT_LEFT, 160);
    list->InsertColumn(2, "大小  ", LVCFMT_RIGHT, 60);
    list->InsertColumn(3, "当前状态", LVCFMT_CENTER, 100);

    m_thread = std::make_unique<CUpdateThread>(m_updateFolder);
    // The callbacks below capture the window handle by value and not this, so what they report
    // reaches the dialog as messages handled on its own thread.
    const HWND self = m_hWnd;
    m_thread->SetNotifyWindow(self);
    m_thread->Setup(
        [self](int code, intptr_t value) {
            // Sent and not posted, because for some codes value is a pointer to text, which has to
            // exist while OnStep reads it. The worker waits up to 60 seconds for the answer.
            DWORD_PTR result = 0;
            SendMessageTimeout(self, CUpdateThread::WM_UPGRADE_STEP, static_cast<WPARAM>(code), value,
                               SMTO_NORMAL, 60000, &result);
        },
        &m_log,
        [self](int row) {
            // The message carries just the row's index; OnRow fetches the contents from Rows().
            DWORD_PTR result = 0;
            SendMessageTimeout(self, kRowChanged, static_cast<WPARAM>(row), 0, SMTO_NORMAL, 60000, &result);
        },
        m_mode == 2);
    m_thread->SetAsk([self](const char* text, const char* caption, unsigned flags) {
        // Starts at IDNO, so a question that gets no answer, as when m_finished is already set,
        // counts as a no.
        AskRequest request{text, caption, flags, IDNO};
        DWORD_PTR result = 0;
        // The request lies in this lambda's frame and the user may take long to answer, so the
        // wait is nearly unlimited: 0x7FFFFFFF ms is almost 25 days.
        SendMessageTimeout(self, kAsk, 0, reinterpret_cast<LPARAM>(&request), SMTO_NORMAL, 0x7FFFFFFF,
                           &result);
        return request.answer;
    });
    if (startWorker)
        m_thread->Start([self] { return ::IsWindowVisible(self) != FALSE; });
    return TRUE;
}

// The messages handled here return 1 even when nothing is done with them, so a worker blocked in
// its send is released also while the dialog closes.
LRESULT CUpgradeMainDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Once the dialog goes, the worker's last steps are only answered.
    if (message == CUpdateThread::WM_UPGRADE_STEP) {
        if (!m_finished)
            OnStep(static_cast<int>(wParam), lParam);
        return 1;
    }
    // Download notices arrive at the window and are passed on to the worker object, so
    // OnDownloadNotify runs on the dialog's thread and not on the worker's.
    if (message == WM_DOWNLOAD_NOTIFY) {
        if (!m_finished && m_thread)
            m_thread->OnDownloadNotify(static_cast<int>(wParam), lParam);
        return 1;
    }
    if (message == kAsk) {
        // lParam points into the frame of the sender, which is blocked in its send; writing answer
        // here is how the reply gets back.
        auto* request = reinterpret_cast<AskRequest*>(lParam);
        if (!m_finished)
            request->answer = MessageBox(request->text, request->caption, request->flags);
        return 1;
    }
    if (message == kRowChanged) {
        if (!m_finished)
            OnRow(static_cast<int>(wParam));
        return 1;
    }
    return CUpgradeDialog::WindowProc(message, wParam, lParam);
}

HBRUSH CUpgradeMainDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    const HBRUSH brush = CUpgradeDialog::OnCtlColor(dc, control, ctlColor);
    // The colour is set after the base class has prepared the dc, so the base's own choice does
    // not replace it.
    if (control && control->GetDlgCtrlID() == static_cast<int>(IDC_INFO))
        dc->SetTextColor(RGB(0, 0, 192));
    return brush;
}

// Copies one row of the worker's table into the list. The table is taken anew on each call and the
// index checked against it, so a row outside it is ignored.
void CUpgradeMainDlg::OnRow(int row) {
    if (!m_thread)
        return;
    const auto rows = m_thread->Rows();
    auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_LIST));
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    // Rows may come with gaps: for row 5 on a list of 3 items, the empty items 3, 4 and 5 are
    // inserted first, so that SetItemText finds its item.
    while (list->GetItemCount() <= row)
        list->InsertItem(list->GetItemCount(), "");
    for (int c = 0; c < 4; ++c)
        list->SetItemText(row, c, rows[static_cast<size_t>(row)].columns[c].c_str());
    if (row == m_thread->SelectedRow()) {
        // The row being replaced is the selected one, in view, with the skinned bars following.
        m_list.SetFocus();
        m_list.ClearSelection();
        m_list.SetSelectionMark(row);
        m_list.SelectItem(row);
    }
    list->EnsureVisible(row, FALSE);
    // EnsureVisible may have scrolled the list, so the skinned bars are brought into line after
    // it.
    m_list.SyncScrollBars();
}

// The common end of steps 10, 11 and 12. It enables the button that step 5 disabled and renames it
// to 关闭; OnCancel goes by that caption, so from here on closing asks no question.
void CUpgradeMainDlg::Finish(const std::string& info, const char* status) {
    GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
    SetDlgItemText(IDCANCEL, "关闭");
    GetDlgItem(IDC_LIST)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_INFO)->ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_INFO, info.c_str());
    SetDlgItemText(IDC_STATUS, status);
    m_current.SetPos(0);
    m_current.SetText("");
    m_overall.SetPos(0);
}

// Codes 1 to 9 are phases, 10 to 12 the ends, 101 to 103 the current bar, 201 and 202 the overall
// bar, 1000 the caption line. The code decides what value is: a pointer to text for 10, 11, 12,
// 103 and 1000, a number for the range and position codes. The cast to text may therefore be read
// in those five cases alone.
void CUpgradeMainDlg::OnStep(int code, LPARAM value) {
    const char* text = reinterpret_cast<const char*>(value);
    CTextProgressCtrl* current = &m_current;
    CTextProgressCtrl* overall = &m_overall;
    auto status = [this](const char* s) { SetDlgItemText(IDC_STATUS, s); };
    switch (code) {
    case 1:
        status("正在下载文件列表 . . . ");
        break;
    case 2:
        status("正在校验本地相关文件 . . . ");
        break;
    case 3:
        GetDlgItem(IDC_INFO)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_LIST)->ShowWindow(SW_SHOW);
        status("正在下载所需的新版本文件 . . . ");
        break;
    case 4:
        status("正在解压缩和校验所有下载的文件 . . .");
        break;
    case 5:
        status("正在关闭需要关闭的程序 . . . ");
        // The disabled button is also the mark by which OnSysCommand refuses to close; it lasts
        // until Finish enables the button.
        GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
        break;
    case 6:
        status("正在进行文件更新 . . . ");
        break;
    case 7:
        GetDlgItem(IDC_LIST)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_INFO)->ShowWindow(SW_SHOW);
        SetDlgItemText(IDC_INFO, kPostText);
        status("正在清除不再使用的旧版本和临时文件 . . . ");
        break;
    case 8:
        status("正在启动先前被关闭的程序 . . . ");
        break;
    case 9:
        GetDlgItem(IDC_INFO)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_LIST)->ShowWindow(SW_SHOW);
        status("正在获取所需的新版本文件 . . . ");
        break;
    case 10:
        // Step 10 closes the dialog by itself, step 11 leaves the result on view. The close is
        // posted, so the worker's send is answered before it, and it follows Finish, so OnCancel
        // finds the caption 关闭 and does not ask.
        Finish(text, "升级执行结束！");
        ::PostMessage(m_hWnd, WM_CLOSE, 0, 0);
        break;
    case 11:
        Finish(text, "升级执行结束！");
        break;
    case 12: {
        char info[4096];
        // An error text too long for the 4096 bytes is cut by snprintf, and the advice after it is
        // lost first.
        std::snprintf(info, sizeof info,
                      "智能更新程序在执行过程中遇到错误，导致本次更新失败！\r\n\r\n\r\n错误信息如下：\r\n\r\n"
                      "    %s\r\n\r\n\r\n"
                      "如有疑问，请与管理员或软件供应商联系！\r\n\r\n\r\n请点击“关闭”按钮退出升级程序。",
                      text);
        Finish(info, "更新失败！");
        break;
    }
    case 101:
        current->SetRange32(0, static_cast<int>(value));
        break;
    case 102:
        current->SetPos(static_cast<int>(value));
        break;
    case 103:
        current->SetText(text);
        break;
    case 201:
        overall->SetRange32(0, static_cast<int>(value));
        break;
    case 202:
        overall->SetPos(static_cast<int>(value));
        break;
    case 1000:
        SetDlgItemText(IDC_CAPTION, text);
        break;
    default:
        break;
    }
}

void CUpgradeMainDlg::OnAbout() {
    CUpgradeAboutDlg about("欢迎使用智能升级程序", "本程序把已安装的软件升级到最新版本。", this);
    about.DoModal();
}

// The system uses the low four bits of id itself, so they are masked off before the comparison:
// 0xF062 becomes 0xF060, which is SC_CLOSE.
void CUpgradeMainDlg::OnSysCommand(UINT id, LPARAM lParam) {
    // While the files are being replaced the program cannot be closed.
    if ((id & 0xFFF0) == SC_CLOSE && !GetDlgItem(IDCANCEL)->IsWindowEnabled())
        return;
    CUpgradeDialog::OnSysCommand(id, lParam);
}

// The button's caption is the state: 停止 means the upgrade is running, 关闭 that it has ended.
// Whoever changes the caption in the template or in Finish must change it here too, since another
// caption closes without a question.
void CUpgradeMainDlg::OnCancel() {
    char text[32] = {0};
    GetDlgItemText(IDCANCEL, text, sizeof text);
    const std::string caption = text;
    if (caption == "停止") {
        // The worker waits at its next safe point while the question is open.
        if (m_thread)
            m_thread->Suspend();
        if (MessageBox("确实要终止升级程序当前正在执行的的更新操作吗？", "提示信息",
                       MB_YESNO | MB_ICONQUESTION) != IDYES) {
            if (m_thread)
                m_thread->Resume();
            return;
        }
        // After a yes the worker stays suspended; OnDestroy sets its stop before it resumes it.
        m_log.Debug("用户点击“停止”按钮终止升级。");
    } else if (caption == "关闭") {
        m_log.Debug("升级结束，正常退出。");
        if (m_thread)
            m_thread->PageClosed();
    }
    CUpgradeDialog::OnCancel();
}

void CUpgradeMainDlg::OnDestroy() {
    CUpgradeDialog::OnDestroy();
    if (!m_thread)
        return;
    // Set before the stop, so steps that still arrive are answered without touching controls of a
    // window that is going.
    m_finished = true;
    // Stop comes before Resume: a worker held by OnCancel finds the stop already set when it moves
    // again.
    m_thread->Stop();
    m_thread->Resume();
    // The worker may be sending a step: keep answering until it has ended (it stops cooperatively).
    // Its sends arrive as events, which the message queue alone does not deliver.
    int waits = 0;
    while (true) {
        PumpPendingMessages();
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        // Tested after the messages were delivered, since the worker may have needed one of those
        // answers to come to its end.
        if (!m_thread->Running())
            break;
        // A replacement under way is let finish: it takes moments, and cut off it would leave a mix.
        if (waits >= endWaits && !m_thread->Replacing()) {
            // With endWaits at 100 and 100 ms a turn, this is reached after about 10 seconds.
            m_log.Debug("等待10秒后，运行线程还没有退出，所以只有强杀！");
            // No thread is killed: the worker stops at its next test of the stop flag and ends with
            // the process; its object is let go so the dialog does not wait for it.
            m_thread->Detach();
            // release() gives up the ownership, so the dialog's destructor does not delete a
            // worker that is still running.
            Abandoned().push_back(m_thread.release());
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ++waits;
    }
    m_thread->Join();
    // waits counts tenths of a second: 37 turns are logged as 3 seconds.
    m_log.Debug("运行线程在 %d 秒内退出。", waits / 10);
    m_thread.reset();
}

std::vector<CUpdateThread*>& CUpgradeMainDlg::Abandoned() {
    // Never destroyed: a worker let go may still run while the process ends.
    static auto* abandoned = new std::vector<CUpdateThread*>;
    return *abandoned;
}

// "-ZOV-UPDATE" normal run, "-abnormal1" ask first, "-abnormal2" resume; anything else: no window.
int UpgraderStartMode(int argc, char** argv) {
    // The arguments are joined with single spaces and compared as one line, so a further argument
    // spoils the match: "-abnormal1 x" gives -1, as does an empty command line.
    std::string line;
    for (int i = 1; i < argc; ++i)
        line += (i > 1 ? " " : "") + std::string(argv[i]);
    if (strcasecmp(line.c_str(), "-ZOV-UPDATE") == 0)
        return 0;
    if (strcasecmp(line.c_str(), "-abnormal1") == 0)
        return 1;
    if (strcasecmp(line.c_str(), "-abnormal2") == 0)
        return 2;
    return -1;
}
