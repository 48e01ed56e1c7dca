/*
 * Runs the online check for a new version from a small dialog: it asks the server, fetches and
 * verifies the upgrade program's files, then starts that program. The work is done by RunCheck on
 * a worker thread, which changes the dialog's controls through OnUi. Stopping is cooperative: the
 * worker looks at m_paused and m_cancel in NextStep and Cancelled, and m_pauseMutex keeps a
 * guarded step from overlapping the stop question. File changes are noted in m_fetched, m_replaced
 * and m_madeFolders so that DiscardFetched can take them back.
 */
#include "upgrade/programs/AssistantDlg.h"
#include "components/services/download/Downloader.h"
#include "components/services/download/NetSettings.h"
#include "interfaces/IDownload.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "upgrade/core/CheckList.h"
#include "upgrade/core/FileUtil.h"
#include "upgrade/core/Signature.h"
#include "upgrade/core/UpdateThread.h"
#include "upgrade/programs/NetSettingsDlg.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr UINT_PTR kRequestTimer = 1;

const DialogTemplate kAssistantTemplate = {
    102,
    "智能升级程序",
    0,
    0,
    276,
    118,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    0,
    "宋体",
    9,
    {
        {static_cast<UINT>(-1), "Static",
         "本智能升级程序将从Internet网上智能查找当前最新版本，下载所需文件并自动更新当前安装的软件。", 7, 7,
         262, 22, 0},
        {static_cast<UINT>(-1), "Button", "升级信息", 7, 31, 262, 58, BS_GROUPBOX},
        {static_cast<UINT>(-1), "Static", "当前状态：", 15, 45, 41, 8, 0},
        {CAssistantDlg::IDC_STATUS, "Static", "正在获取新版本信息 . . .", 59, 45, 202, 10, 0},
        {static_cast<UINT>(-1), "Static", "当前进度：", 15, 66, 41, 8, 0},
        {CAssistantDlg::IDC_PROGRESS, "msctls_progress32", "", 59, 64, 202, 12, WS_BORDER},
        {CAssistantDlg::IDC_NETSET, "Button", "网络设置", 159, 97, 52, 14, WS_TABSTOP | WS_DISABLED},
        {CAssistantDlg::IDC_STOP, "Button", "停止", 217, 97, 52, 14, WS_TABSTOP},
    },
};

// A list name (GBK, '\') as the server's address of the file: its last character becomes '~'.
std::string ServerName(std::string name) {
    for (char& c : name)
        if (c == '\\')
            c = '/';
    // With both changes "Sub\File.dll" is requested as "Sub/File.dl~"; an empty name stays empty.
    if (!name.empty())
        name.back() = '~';
    return name;
}

// A record's file below its folder (the list has been checked to keep it there), as an OS path.
std::string RelativeName(const CCheckItem& item) {
    return ToOsPath((item.m_strSubFolder + item.m_strFileName).c_str());
}

// RXCheck.dat names a few files; nothing larger is fetched or read. A signature is 64 bytes.
constexpr long long kMaxListBytes = 4ll << 20;
constexpr long long kSignatureBytes = 64;

// The cast holds because the constructor creates the engine as a CDownloader.
zovother::CDownloader* Downloader(IDownload* engine) {
    return static_cast<zovother::CDownloader*>(engine);
}

const char kDownloadListFailed[] = "下载升级系统校验文件失败，请稍后再试！";
const char kDownloadFilesFailed[] = "下载升级系统相关文件失败，请稍后再试！";
const char kFailed[] = "更新失败";

} // namespace

const char CAssistantDlg::kUpgraderName[] = "Upgrader";
// A download waits under the arriving name until its digest has been checked; the file it replaces
// waits under the kept name until the upgrade program has started.
const char CAssistantDlg::kArrivingSuffix[] = ".arriving";
const char CAssistantDlg::kKeptSuffix[] = ".kept";

CAssistantDlg::CAssistantDlg(const std::string& installFolder, bool autoMode)
    : CUpgradeDialog(kAssistantTemplate, nullptr, "关于 Update(&A)..."), m_installFolder(installFolder),
      m_autoMode(autoMode) {
    // The paths below are built by plain concatenation, so the folder must end in a slash first.
    if (!m_installFolder.empty() && m_installFolder.back() != '/')
        m_installFolder += '/';
    m_updateFolder = m_installFolder + "Update/";
    m_userIni = SystemPathOf(m_installFolder + "RXUser.ini");
    m_systemIni = SystemPathOf(m_installFolder + "RXSystem.ini");
    m_publicKey = BuiltInPublicKey();
    auto* engine = new zovother::CDownloader(zovother::CDownloader::Use::UpgradePrograms);
    // Every download goes into the upgrade folder, never through a link planted there.
    engine->SetNoFollow(true);
    m_engine = engine;
}

// The worker uses the engine and this object's members, so it is cancelled and joined before the
// engine is destroyed. Stop comes before the join so that a running transfer does not hold it up.
CAssistantDlg::~CAssistantDlg() {
    m_cancel = true;
    m_engine->Stop();
    JoinWorker(-1);
    if (m_worker.joinable())
        m_worker.join();
    m_engine->Destroy(1);
}

BOOL CAssistantDlg::OnInitDialog() {
    CUpgradeDialog::OnInitDialog();
    m_progress.SubclassDlgItem(IDC_PROGRESS, this);
    m_stopButton.SubclassDlgItem(IDC_STOP, this);
    m_netButton.SubclassDlgItem(IDC_NETSET, this);
    m_installName = System("InstallName", "软件名称", 256);
    SetWindowText((m_installName + " － 智能升级程序").c_str());
    // The worker starts last, when the controls it will change are already attached.
    if (startWorker)
        StartWorker();
    return TRUE;
}

void CAssistantDlg::OnAbout() {
    CUpgradeAboutDlg about("欢迎使用VarrowZovana软件智能升级程序", "本程序为已安装的软件查找并安装新版本。",
                           this);
    about.DoModal();
}

void CAssistantDlg::StartWorker() {
    // Assigning to a thread that is still joinable would end the program, so a finished earlier
    // run is joined first. m_running is set before the thread exists, so JoinWorker cannot take a
    // run that is just starting for one that has ended.
    if (m_worker.joinable())
        m_worker.join();
    m_cancel = false;
    m_running = true;
    m_worker = std::thread([this] {
        CheckThreadProc();
        m_running = false;
    });
}

// Polls every 100 ms until the dialog is visible, then runs the check and closes the dialog. It
// stays open when RunCheck has turned the stop button into the exit button, which is how a failed
// request leaves the user time to change the network settings.
void CAssistantDlg::CheckThreadProc() {
    const HWND self = m_hWnd;
    while (!::IsWindowVisible(self) && !m_cancel)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (Cancelled())
        return;
    RunCheck();
    if (Cancelled())
        return;
    if (ButtonText(IDC_STOP) != "退出")
        ::PostMessage(self, WM_CLOSE, 0, 0);
}

// Waits while the stop question is open, then returns with m_pauseMutex held. As long as the
// caller keeps the lock, OnStop cannot set m_paused, so the step runs whole before the question
// appears. Code that holds it must not call OnUi: the dialog's thread may be waiting for the same
// mutex and could not answer.
std::unique_lock<std::mutex> CAssistantDlg::NextStep() {
    std::unique_lock<std::mutex> lock(m_pauseMutex);
    if (m_paused) {
        m_held = true;
        m_pauseWake.wait(lock, [this] { return !m_paused; });
        m_held = false;
    }
    return lock;
}

// Takes the lock for the test alone, so this is also a point where the worker waits out an open
// stop question.
bool CAssistantDlg::Cancelled() {
    const auto step = NextStep();
    return m_cancel;
}

// Sends the address of the work to WindowProc, which runs it on the dialog's thread, and blocks
// the worker until it is done or 600000 ms, ten minutes, have passed.
void CAssistantDlg::OnUi(const std::function<void()>& work) {
    DWORD_PTR result = 0;
    SendMessageTimeout(m_hWnd, kRunOnUi, 0, reinterpret_cast<LPARAM>(&work), SMTO_NORMAL, 600000, &result);
}

int CAssistantDlg::Ask(const std::string& text, const char* caption, UINT type) {
    // This value stands if the work could not be delivered, so a question that was not shown does
    // not count as a yes.
    int answer = IDCANCEL;
    OnUi([&] { answer = ::MessageBox(m_hWnd, text.c_str(), caption, type); });
    return answer;
}

void CAssistantDlg::Status(const char* text) {
    OnUi([&] { SetDlgItemText(IDC_STATUS, text); });
}

std::string CAssistantDlg::ButtonText(UINT id) {
    std::string text;
    OnUi([&] {
        char buffer[32] = {0};
        GetDlgItemText(id, buffer, sizeof buffer);
        text = buffer;
    });
    return text;
}

// The size counts the terminating zero: 256 leaves room for 255 characters.
std::string CAssistantDlg::System(const char* key, const char* def, int size) {
    std::vector<char> buffer(static_cast<size_t>(size), 0);
    GetPrivateProfileString("MAIN", key, def, buffer.data(), static_cast<DWORD>(size), m_systemIni.c_str());
    return buffer.data();
}

void CAssistantDlg::WriteUpdate(const char* key, const std::string& value) {
    WritePrivateProfileString("UPDATE", key, value.c_str(), m_userIni.c_str());
}

// Splits the server's text into fields without any decoding.
// "RESPONSE_TYPE=Success&RESPONSE_VALUE=2.1" gives type "Success" and value "2.1"; the other
// fields keep their defaults. Only the type is required, and allow is cleared by the exact value
// "1" alone.
bool CAssistantDlg::ParseAnswer(const std::string& text, Answer* answer) {
    *answer = Answer();
    auto take = [&text](const char* key, std::string* out) {
        const size_t at = text.find(key);
        if (at == std::string::npos)
            return false;
        const size_t from = at + std::strlen(key);
        // A value runs to the next '&' or to the end of the text, so it cannot itself contain an
        // '&'.
        const size_t end = text.find('&', from);
        *out = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        return true;
    };
    if (!take("RESPONSE_TYPE=", &answer->type))
        return false;
    take("RESPONSE_VALUE=", &answer->value);
    take("PROMPT_VALUE=", &answer->prompt);
    std::string disable;
    if (take("DISABLE_UPDATE=", &disable) && disable == "1")
        answer->allow = false;
    return true;
}

// Goes from the settings to the start of the upgrade program, and returns at the first refusal or
// stop. The network settings are loaded anew on each run, so a retry after OnNetSettings uses the
// edited ones.
void CAssistantDlg::RunCheck() {
    NetSettings::Load(m_userIni, SystemPathOf(m_installFolder)).Apply(m_engine);
    const std::string oldVersion = m_oldVersion = System("Version", "", 128);
    const int softwareType = m_softwareType =
        static_cast<int>(GetPrivateProfileInt("MAIN", "SoftwareType", -1, m_systemIni.c_str()));
    const int installType = m_installType =
        static_cast<int>(GetPrivateProfileInt("MAIN", "InstallType", -1, m_systemIni.c_str()));
    // The request address comes with the installation; the upgrade program reads the copy.
    const std::string page = System("RequestASP", "", 256);
    WriteUpdate("RequestASP", page);
    if (page.empty()) {
        // The shipped settings name no upgrade server: nothing a reinstall would mend.
        Ask("没有设置升级服务器（RXSystem.ini 的 RequestASP），无法在线升级。", "升级失败", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // -1 is the default handed to the lookup, so it also stands for a missing key.
    if (softwareType == -1 || installType == -1 || !IsWebAddress(page)) {
        Ask("获取升级初始化信息失败，请重新安装本软件后再试！", "升级失败", MB_OK | MB_ICONERROR);
        return;
    }
    const std::string request = FormatText("%s?Program=Update&OldVer=%s&SoftwareType=%d&InstallType=%d",
                                           page.c_str(), oldVersion.c_str(), softwareType, installType);
    if (Cancelled())
        return;
    // GetRedirect blocks the worker and reports no progress here, so a timer on the dialog's
    // thread moves the bar every 500 ms until the answer is in.
    OnUi([this] {
        auto* bar = (&m_progress);
        bar->SetRange32(0, 100);
        bar->SetStep(1);
        bar->SetPos(0);
        m_tick = 0;
        SetTimer(kRequestTimer, 500);
    });
    std::vector<char> text(1024, 0);
    const int got = m_engine->GetRedirect(request.c_str(), text.data());
    // Makes sure the text is terminated whatever was written into the 1024 bytes.
    text.back() = 0;
    OnUi([this] {
        KillTimer(kRequestTimer);
        (&m_progress)->SetPos(0);
    });
    // A stop also ends the request without a result, and then no error is shown. A real failure
    // turns the stop button into the exit button and enables the network settings; CheckThreadProc
    // and OnNetSettings both go by that caption.
    if (!got) {
        if (m_cancel)
            return;
        Ask("获取新版本信息失败，请检查网络设置！", kFailed, MB_OK | MB_ICONERROR);
        OnUi([this] {
            SetDlgItemText(IDC_STATUS, "获取新版本信息失败，请检查网络设置或退出！");
            SetDlgItemText(IDC_STOP, "退出");
            GetDlgItem(IDC_NETSET)->EnableWindow(TRUE);
        });
        return;
    }
    if (Cancelled())
        return;
    Answer answer;
    if (!ParseAnswer(text.data(), &answer)) {
        Ask("获取升级信息失败，请与软件供应商联系！", kFailed, MB_OK | MB_ICONERROR);
        return;
    }
    if (Cancelled() || !HandleAnswer(answer))
        return;
    const std::string& newVersion = m_newVersion = answer.value;
    // The release installed already is no new version: nothing to ask, nothing to refuse later.
    const std::string installed = InstalledRelease();
    // The comparison needs both versions. If either is unknown the check goes on to the question,
    // and LoadSignedList judges the release later.
    if (!newVersion.empty() && !installed.empty() && CompareReleases(newVersion, installed) <= 0) {
        Ask("您所使用的软件已经是最新版本，无需更新！", "提示信息", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (Cancelled())
        return;
    OnUi([this] { CenterWindow(); });
    // In automatic mode the first operand is false, so the question is not shown and the upgrade
    // goes on as if answered with yes.
    if (!m_autoMode &&
        Ask(FormatText("在网上发现 “%s” "
                       "软件的新版本！\r\n(当前版本号：%s，新版本号：%s)\r\n\r\n是否升级到最新版本？",
                       m_installName.c_str(), oldVersion.c_str(), newVersion.c_str()),
            FormatText("%s更新", m_installName.c_str()).c_str(),
            MB_YESNO | MB_ICONQUESTION | MB_TOPMOST) != IDYES)
        return;
    if (!MakeUpdateFolder()) {
        Ask("创建升级所需目录失败，请检查权限！", "致命错误", MB_OK | MB_ICONERROR | MB_TOPMOST);
        return;
    }
    if (!FetchUpgradeFiles(answer.prompt))
        return;
    // The versions are written only once the files are in place, so a failed fetch leaves the
    // earlier entries alone.
    WriteUpdate("OldVersion", oldVersion);
    WriteUpdate("NewVersion", newVersion);
    if (Cancelled()) {
        DiscardFetched(true);
        return;
    }
    Status("正在启动智能更新程序 . . .");
    LaunchWait();
    LaunchUpgrader();
}

void CAssistantDlg::LaunchWait() {
    // A stop question opened meanwhile is then held at the start's step, before anything starts.
    std::unique_lock<std::mutex> lock(m_pauseMutex);
    // The wait gives up the mutex, so OnStop can set m_paused meanwhile; a pause or a cancel ends
    // it early. LaunchUpgrader then meets the question in NextStep.
    m_pauseWake.wait_for(lock, m_launchWait, [this] { return m_paused || m_cancel; });
}

// Shows what the server's answer calls for and returns whether the upgrade may go on. The types
// are compared without regard to case. The "no new version", error and unknown types end the run
// whatever allow says; for the others allow decides, so a warning can be shown and the upgrade
// still continue.
bool CAssistantDlg::HandleAnswer(const Answer& answer) {
    const char* type = answer.type.c_str();
    if (strcasecmp(type, "No_New_Version") == 0) {
        Ask("您所使用的软件已经是最新版本，无需更新！", "提示信息", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (strcasecmp(type, "Success") == 0)
        return answer.allow;
    if (strcasecmp(type, "Normal_Prompt") == 0 || strcasecmp(type, "Warning_Prompt") == 0) {
        Ask(answer.prompt, strcasecmp(type, "Normal_Prompt") == 0 ? "提示信息" : "警告信息",
            MB_OK | MB_ICONINFORMATION);
        return answer.allow;
    }
    if (strcasecmp(type, "Error_Prompt") == 0) {
        Ask(answer.prompt, "错误信息", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (strcasecmp(type, "URL_Pormpt") == 0) {
        // Only a web page is opened, by the desktop's handler.
        if (IsWebAddress(answer.value))
            OnUi(
                [&] { ShellExecute(m_hWnd, "open", answer.value.c_str(), nullptr, nullptr, SW_SHOWNORMAL); });
        return answer.allow;
    }
    Ask("未知错误，无法进行更新！如有疑问，请与软件供应商联系！", kFailed, MB_OK | MB_ICONERROR);
    return false;
}

bool CAssistantDlg::MakeUpdateFolder() {
    // The upgrade program refuses an upgrade folder that others may write: it is owner-only
    // (0700) whatever the umask, also when it exists already (the suite ships it).
    std::string folder = m_updateFolder;
    // With a trailing slash the system would resolve a link at the folder's name, and O_NOFOLLOW
    // would not apply to it.
    folder.pop_back();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // Owner and mode are read and set through the descriptor, so both concern the same folder. The
    // mask 07777 includes the special bits: a folder with mode 02700 is also set back to 0700.
    const bool ok = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
                    ((st.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    return ok;
}

// Clears the way for a file and for its ".dfr" name, whose presence later marks a download as
// incomplete. Both must lie in the upgrade folder. With fetched set, DiscardFetched will delete
// the path, so it must be set only for temporary names and not for a final target.
bool CAssistantDlg::PrepareTarget(const std::string& path, bool fetched) {
    if (!CFileUtil::PrepareConfined(m_updateFolder, path, &m_madeFolders) ||
        !CFileUtil::PrepareConfined(m_updateFolder, path + ".dfr", &m_madeFolders))
        return false;
    if (fetched)
        m_fetched.push_back(path);
    return true;
}

// Swaps in a new file through put, which returns whether the target has been replaced. The caller
// holds the step's lock. On failure the old file is back under its own name and nothing is
// recorded.
bool CAssistantDlg::PutInPlace(const std::string& target, const std::function<bool()>& put) {
    // The copy it replaces stays beside it (a second name, else renamed aside) until the upgrade
    // program has started, so a stop puts it back.
    const std::string kept = target + kKeptSuffix;
    std::error_code ec;
    if (!PrepareTarget(kept, false))
        return false;
    // link fails if its new name exists, so a copy left from an earlier run goes first.
    fs::remove(kept, ec);
    const bool had = fs::is_regular_file(fs::symlink_status(target, ec));
    bool renamed = false;
    // A second hard link keeps the target present until put replaces it. Where links are not
    // possible the file is renamed, which leaves the target missing for a moment.
    if (had && ::link(target.c_str(), kept.c_str()) != 0) {
        if (::rename(target.c_str(), kept.c_str()) != 0)
            return false;
        renamed = true;
    }
    if (!put()) {
        if (renamed)
            ::rename(kept.c_str(), target.c_str());
        else
            fs::remove(kept, ec);
        return false;
    }
    // had tells an undo what to do: true puts the kept copy back, false deletes the new file, as
    // there was none before.
    m_replaced.emplace_back(target, had);
    return true;
}

// Makes the replacements final by deleting the kept copies; after this DiscardFetched can no
// longer restore them.
void CAssistantDlg::KeepReplaced() {
    std::error_code ec;
    for (const auto& replaced : m_replaced)
        fs::remove(replaced.first + kKeptSuffix, ec);
    m_replaced.clear();
}

// Cleans up after a run that did not start the upgrade. With restore, as after a stop, the
// replaced files come back; without it, as after a failure, files already put in place stay and
// only temporary ones go.
void CAssistantDlg::DiscardFetched(bool restore) {
    std::error_code ec;
    if (restore)
        for (auto it = m_replaced.rbegin(); it != m_replaced.rend(); ++it) {
            if (it->second)
                fs::rename(it->first + kKeptSuffix, it->first, ec);
            else
                fs::remove(it->first, ec);
        }
    // Must follow the restore, because it deletes the kept copies. Those just renamed back no
    // longer exist under that name, and removing them does nothing.
    KeepReplaced();
    for (const std::string& path : m_fetched) {
        fs::remove(path, ec);
        fs::remove(path + ".dfr", ec);
    }
    m_fetched.clear();
    // Folders go in reverse order of their making, so an inner one is removed before its parent is
    // tested for being empty. A folder that holds a file stays.
    for (auto it = m_madeFolders.rbegin(); it != m_madeFolders.rend(); ++it)
        if (fs::is_empty(*it, ec))
            fs::remove(*it, ec);
    m_madeFolders.clear();
}

std::string CAssistantDlg::InstalledRelease() const {
    // The newer of what the install says of itself and of the release its list installed.
    CCheckList installed;
    installed.Load((m_installFolder + "FileChk.dat").c_str());
    std::string release = m_oldVersion;
    // With a version of 2.0 in the settings and a list of release 2.1 the result is 2.1. An empty
    // value gives way to the other one.
    if (!installed.Release().empty() &&
        (release.empty() || CompareReleases(installed.Release(), release) > 0))
        release = installed.Release();
    return release;
}

// On false, why is empty if reading, the signature or the list's contents failed, and holds the
// reason if the release was refused; callers show a general message for an empty one.
bool CAssistantDlg::LoadSignedList(CCheckList* list, std::string* why) const {
    // The list is trusted only as the publisher signed it: its digests decide what may run. An
    // older signed list served again would roll the upgrade program back, so it must also be of
    // the announced release, newer than the installed one, and of this install's types.
    why->clear();
    std::string bytes, signature;
    // The order of these tests matters: the signature is verified over the raw bytes before
    // LoadBytes parses the same bytes, so unsigned data does not reach the parser.
    if (!ReadFileOnce(m_updateFolder + "RXCheck.dat", &bytes, kMaxListBytes) ||
        !ReadFileOnce(m_updateFolder + "RXCheck.sig", &signature, kSignatureBytes) ||
        !VerifySignature(bytes, signature, m_publicKey) || !list->LoadBytes(bytes) ||
        !list->HasPackageDigests() || !list->IsSafe())
        return false;
    *why = RefusedRelease(*list, "升级系统校验文件", m_softwareType, m_installType, m_newVersion,
                          InstalledRelease());
    return why->empty();
}

// Fetches the signed list, then brings the upgrade folder to the state it names. Each stop before
// the files are complete ends in DiscardFetched(true) without a message, and each failure in
// DiscardFetched(false) with one.
bool CAssistantDlg::FetchUpgradeFiles(const std::string& prompt) {
    std::string base = prompt;
    if (!IsWebAddress(base)) {
        Ask(kDownloadListFailed, kFailed, MB_OK | MB_ICONERROR);
        return false;
    }
    if (base.back() != '/')
        base += '/';
    OnUi([this] { m_multiFile = false; });
    Status("正在下载升级系统校验文件 . . .");
    const std::string listFile = m_updateFolder + "RXCheck.dat", sigFile = m_updateFolder + "RXCheck.sig";
    // The records of an earlier run are dropped, so that an undo touches only what this run did.
    m_fetched.clear();
    m_madeFolders.clear();
    m_replaced.clear();
    if (!PrepareTarget(listFile, true) || !PrepareTarget(sigFile, true)) {
        DiscardFetched(false);
        Ask(kDownloadListFailed, kFailed, MB_OK | MB_ICONERROR);
        return false;
    }
    m_engine->SetNotifyWindow(m_hWnd, WM_DOWNLOAD_NOTIFY, TRUE);
    // Each download stops at its bound, as the upgrade program's do.
    Downloader(m_engine)->SetMaxSize(kMaxListBytes);
    // The low 16 bits of the result carry the failure: nonzero means the download did not succeed,
    // and the signature is then not requested.
    int result = m_engine->Download((base + "RXCheck.da~").c_str(), SystemPathOf(listFile).c_str(), FALSE);
    Downloader(m_engine)->SetMaxSize(kSignatureBytes);
    if (!(result & 0xFFFF) && !m_cancel)
        result = m_engine->Download((base + "RXCheck.si~").c_str(), SystemPathOf(sigFile).c_str(), FALSE);
    Downloader(m_engine)->SetMaxSize(-1);
    if (Cancelled()) {
        DiscardFetched(true);
        return false;
    }
    CCheckList list;
    std::string why;
    if ((result & 0xFFFF) || !LoadSignedList(&list, &why)) {
        DiscardFetched(false);
        Ask(why.empty() ? kDownloadListFailed : why, kFailed, MB_OK | MB_ICONERROR);
        return false;
    }
    // The suite ships the upgrade program's files in the upgrade folder: a current copy there stays
    // as it is; one current in the install folder (an earlier upgrade copied it there) is copied.
    std::vector<const CCheckItem*> fetch, keep;
    long long total = 0, largest = 0;
    // Sorts the records three ways: a current copy in the upgrade folder needs nothing, one in the
    // install folder is copied later, and the rest are downloaded. A path that cannot be prepared
    // is not skipped; it is prepared again below and makes the run fail there.
    for (int i = 0; i < list.GetCount(); ++i) {
        const CCheckItem* item = list.GetItem(i);
        const std::string name = RelativeName(*item), staged = m_updateFolder + name;
        if (PrepareTarget(staged, false) &&
            CFileUtil::CheckFileDigest(staged.c_str(), item->m_strDigest.c_str()) == 1)
            continue;
        if (CFileUtil::CheckFileDigest((m_installFolder + name).c_str(), item->m_strDigest.c_str()) == 1) {
            keep.push_back(item);
        } else {
            fetch.push_back(item);
            total += item->m_dwSize;
            largest = std::max<long long>(largest, item->m_dwSize);
        }
    }
    // Set on the dialog's thread, where OnDownloadNotify reads it.
    OnUi([this, total] { m_total = total; });
    Status("正在下载新的智能更新程序 . . .");
    m_engine->ClearJobs();
    bool fetched = true;
    // Each file arrives beside its copy in the upgrade folder, which stays until the new one has
    // passed its digest: a stop or a failed download never leaves the install without it.
    for (auto it = fetch.rbegin(); it != fetch.rend() && fetched; ++it) {
        const std::string target = m_updateFolder + RelativeName(**it);
        // Only the arriving name is recorded as fetched, so a cleanup deletes the download and
        // leaves the file in place alone.
        fetched = PrepareTarget(target, false) && PrepareTarget(target + kArrivingSuffix, true);
        if (fetched)
            m_engine->AddJob((base + ServerName((*it)->m_strSubFolder + (*it)->m_strFileName)).c_str(),
                             SystemPathOf(target + kArrivingSuffix).c_str());
    }
    if (Cancelled()) {
        DiscardFetched(true);
        return false;
    }
    OnUi([this] { m_multiFile = true; });
    // No file of the queue is larger than the largest the signed list declares.
    Downloader(m_engine)->SetMaxSize(largest);
    // With nothing to fetch, or a target that could not be prepared, the queue is not run; in the
    // second case fetched is already false and leads to the failure below.
    result = fetch.empty() || !fetched ? 0 : m_engine->RunQueue(FALSE);
    Downloader(m_engine)->SetMaxSize(-1);
    fetched = fetched && !(result & 0xFFFF);
    // A download counts only when its digest is the signed one; one that has arrived whole takes
    // its place even when another did not, so the next run need not fetch it again. Nothing takes
    // its place while the stop question is open, nor after a stop.
    for (const CCheckItem* item : fetch) {
        const std::string target = m_updateFolder + RelativeName(*item), arrived = target + kArrivingSuffix;
        std::error_code ec;
        bool current = false; // the copy in place is the one just checked
        const bool whole = !fs::exists(arrived + ".dfr", ec) &&
                           CFileUtil::CheckFileDigest(arrived.c_str(), item->m_strDigest.c_str()) == 1;
        if (whole) {
            // The lock is held from the test of m_cancel to the end of the swap, so the stop
            // question cannot open between them. After a break the Cancelled test below undoes the
            // swaps already made.
            const auto step = NextStep();
            if (m_cancel)
                break;
            current = PutInPlace(target, [&] { return ::rename(arrived.c_str(), target.c_str()) == 0; });
        }
        // One bad file marks the run as failed, but the loop goes on so that the other whole files
        // still take their places.
        if (!current && CFileUtil::CheckFileDigest(target.c_str(), item->m_strDigest.c_str()) != 1)
            fetched = false;
    }
    if (Cancelled()) {
        DiscardFetched(true);
        return false;
    }
    if (!fetched) {
        m_engine->ClearJobs();
        DiscardFetched(false);
        Ask(kDownloadFilesFailed, kFailed, MB_OK | MB_ICONERROR);
        return false;
    }
    const size_t count = fetch.size();
    // Module numbers start at 1 and follow the fetch order, though they are written from the last
    // down: for three files Module3, Module2, Module1, then a ModuleCount of 3. Counting down to 1
    // also keeps the unsigned index from passing below zero.
    for (size_t k = count; k >= 1; --k)
        WriteUpdate(FormatText("Module%zu", k).c_str(),
                    fetch[k - 1]->m_strSubFolder + fetch[k - 1]->m_strFileName);
    WriteUpdate("ModuleCount", std::to_string(count));
    for (auto it = keep.rbegin(); it != keep.rend(); ++it) {
        const std::string name = RelativeName(**it);
        const std::string target = m_updateFolder + name;
        int error = 0;
        bool copied = false;
        {
            const auto step = NextStep();
            copied = !m_cancel && PrepareTarget(target, false) && PutInPlace(target, [&] {
                return CFileUtil::ReplaceFile((m_installFolder + name).c_str(), target.c_str(), &error) != 0;
            });
        }
        // A stop also leaves copied false, so it is tested first; otherwise the user who stopped
        // would see a copy error.
        if (Cancelled()) {
            DiscardFetched(true);
            return false;
        }
        if (!copied) {
            DiscardFetched(false);
            Ask("复制升级系统相关文件失败，请检查权限或硬盘空间！", kFailed, MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return true;
}

// Reads and verifies the list again from disk, because time has passed since the fetch, and finds
// the upgrade program's record in it. The cancel test, the check and the start share one lock, so
// a stop falls either wholly before the start or wholly after it.
bool CAssistantDlg::LaunchUpgrader() {
    // Nothing runs that the signed list for this upgrade does not name with the digest it has now.
    CCheckList list;
    std::string why;
    const std::string path = m_updateFolder + kUpgraderName;
    const CCheckItem* record = nullptr;
    bool started = false;
    {
        // A stop answered before the start puts the replaced files back; after it they stay.
        const auto step = NextStep();
        if (m_cancel) {
            DiscardFetched(true);
            return false;
        }
        if (LoadSignedList(&list, &why))
            for (int i = 0; i < list.GetCount(); ++i)
                if (list.GetItem(i)->m_strSubFolder.empty() &&
                    list.GetItem(i)->m_strFileName == kUpgraderName)
                    record = list.GetItem(i);
        started = record && CFileUtil::StartVerified(path, record->m_strDigest, {"-ZOV-UPDATE"}) != 0;
        if (started) {
            KeepReplaced();
            m_started = path;
        }
    }
    if (!started) {
        // Called after the lock has been given up, since Ask needs the dialog's thread.
        DiscardFetched(false);
        Ask(why.empty() ? "智能更新程序校验失败，无法启动升级！" : why, kFailed, MB_OK | MB_ICONERROR);
    }
    return started;
}

// Takes the worker's calls, the download's notices and the request timer on the dialog's thread,
// and leaves the rest to the base class.
LRESULT CAssistantDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunOnUi) {
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return 1;
    }
    if (message == WM_DOWNLOAD_NOTIFY) {
        OnDownloadNotify(static_cast<int>(wParam), static_cast<long long>(lParam));
        return 1;
    }
    if (message == WM_TIMER && wParam == kRequestTimer) {
        auto* bar = (&m_progress);
        // Runs from 0 to 100 and starts over: it shows that something is going on, not how much is
        // done.
        m_tick = m_tick >= 100 ? 0 : m_tick + 1;
        bar->SetPos(m_tick);
        return 0;
    }
    return CUpgradeDialog::WindowProc(message, wParam, lParam);
}

// Shows progress in units of 1024 bytes. With several files the bar covers all of them: with
// 1048576 bytes finished, 524288 of the current file and a total of 3145728, it reads "1536K /
// 3072K". A single file has its own range, and its bar is cleared when it is done.
void CAssistantDlg::OnDownloadNotify(int code, long long value) {
    auto* bar = (&m_progress);
    auto text = [bar](long long done, long long of) {
        bar->SetText(
            FormatText("%dK / %dK", static_cast<int>(done / 1024), static_cast<int>(of / 1024)).c_str());
    };
    switch (code) {
    case DOWNLOAD_NOTIFY_START:
        m_current = value;
        bar->SetRange32(0, static_cast<int>((m_multiFile ? m_total : value) / 1024));
        bar->SetPos(m_multiFile ? static_cast<int>(m_finished / 1024) : 0);
        break;
    case DOWNLOAD_NOTIFY_PROGRESS:
        if (m_multiFile) {
            text(value + m_finished, m_total);
            bar->SetPos(static_cast<int>((value + m_finished) / 1024));
        } else {
            text(value, m_current);
            bar->SetPos(static_cast<int>(value / 1024));
        }
        break;
    case DOWNLOAD_NOTIFY_DONE:
        if (m_multiFile) {
            // The finished file's size joins the base, so the next file's progress, which starts
            // from zero, continues from there.
            m_finished += value;
            text(m_finished, m_total);
            bar->SetPos(static_cast<int>(m_finished / 1024));
        } else {
            bar->SetPos(0);
            bar->SetText("");
        }
        break;
    default:
        break;
    }
}

BOOL CAssistantDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_STOP) {
        OnStop();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_NETSET) {
        OnNetSettings();
        return TRUE;
    }
    return CUpgradeDialog::OnCommand(wParam, lParam);
}

// The button serves two purposes, told apart by its caption: as the exit button it just closes,
// otherwise it asks whether to stop.
void CAssistantDlg::OnStop() {
    char caption[32] = {0};
    GetDlgItemText(IDC_STOP, caption, sizeof caption);
    if (std::string(caption) == "退出") {
        PostMessage(WM_CLOSE);
        return;
    }
    {
        // Taking the mutex waits for a guarded step to end. From here the worker is held at its
        // next step while the question is open.
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_paused = true;
    }
    m_pauseWake.notify_all();
    const int answer = ::MessageBox(m_hWnd, "确实要退出本次升级吗？", "升级提示", MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) {
        ShowWindow(SW_HIDE);
        // m_cancel must be set before m_paused is cleared below, so that a worker released from
        // NextStep already sees the stop and does not take one more step.
        m_cancel = true;
        m_engine->Stop();
    }
    {
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_paused = false;
    }
    m_pauseWake.notify_all();
    if (answer != IDYES)
        return;
    // 100 rounds are 1000 passes with a sleep of 10 ms, so the wait is limited to roughly ten
    // seconds plus the time spent on messages.
    JoinWorker(100);
    PostMessage(WM_CLOSE);
}

// Answers the worker's calls until it has ended (it ends cooperatively once cancelled). Its calls
// are sent, and sent messages arrive as events, which the message queue alone does not deliver.
void CAssistantDlg::JoinWorker(int rounds) {
    // A negative count waits without limit. A plain join here would deadlock: the worker may be
    // blocked in OnUi until this thread handles its message.
    for (int i = 0; m_running && (rounds < 0 || i < rounds * 10); ++i) {
        PumpPendingMessages(m_hWnd);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (m_running)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // m_running is cleared as the thread's last act, so this join returns almost at once. If the
    // rounds ran out first, the thread stays joinable for a later call.
    if (!m_running && m_worker.joinable())
        m_worker.join();
}

void CAssistantDlg::OnCancel() {
    // Closing stops the worker first: it uses this dialog's windows.
    {
        // Set under the mutex so that a worker about to wait in LaunchWait cannot miss both the
        // new value and the wake-up that follows.
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_cancel = true;
    }
    m_pauseWake.notify_all();
    m_engine->Stop();
    JoinWorker(-1);
    CUpgradeDialog::OnCancel();
}

void CAssistantDlg::OnNetSettings() {
    if (CNetSettingsDlg::Edit(m_userIni, SystemPathOf(m_installFolder), this) != IDOK)
        return;
    char caption[32] = {0};
    GetDlgItemText(IDC_STOP, caption, sizeof caption);
    // A new check starts only after a failed request and once the worker has ended; in other cases
    // the edited settings are just kept.
    if (std::string(caption) != "退出" || m_running)
        return;
    // The caption is put back before the worker starts, because CheckThreadProc would otherwise
    // take the run for a failed one and leave the dialog open.
    SetDlgItemText(IDC_STOP, "停止");
    SetDlgItemText(IDC_STATUS, "正在获取新版本信息 . . .");
    GetDlgItem(IDC_NETSET)->EnableWindow(FALSE);
    StartWorker();
}

// Joins the arguments with single spaces and compares the whole line without regard to case.
// "-NetSet" gives 2 and "-autoupdate" gives 1, while "-netset x", other text or no argument gives
// 0.
int AssistantStartMode(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i)
        line += (i > 1 ? " " : "") + std::string(argv[i]);
    if (strcasecmp(line.c_str(), "-netset") == 0)
        return 2;
    if (strcasecmp(line.c_str(), "-autoupdate") == 0)
        return 1;
    return 0;
}
