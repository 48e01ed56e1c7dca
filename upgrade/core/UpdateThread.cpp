#include "upgrade/core/UpdateThread.h"
#include "components/services/download/Downloader.h"
#include "components/services/download/NetSettings.h"
#include "interfaces/IDownload.h"
#include "interfaces/Messages.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "upgrade/core/FileUtil.h"
#include "upgrade/core/ReplaceSet.h"
#include "upgrade/core/Signature.h"
#include <algorithm>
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

// The signed list and its zip are small; nothing larger is fetched or unpacked.
constexpr long long kMaxListBytes = 64ll << 20;

// A server name (GBK, '\') as an OS path below its folder.
std::string OsName(const std::string& name) {
    return ToOsPath(name.c_str());
}

} // namespace

bool IsWebAddress(const std::string& url) {
    return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

CUpdateThread::CUpdateThread(const std::string& updateFolder) {
    m_strUpdatePath = updateFolder;
    if (!m_strUpdatePath.empty() && m_strUpdatePath.back() != '/')
        m_strUpdatePath += '/';
    // The install folder is the parent of the dedicated upgrade folder.
    fs::path parent = fs::path(m_strUpdatePath).parent_path().parent_path();
    m_strInstallPath = parent.string() + "/";
    m_publicKey = BuiltInPublicKey();
    m_engine = new zovother::CDownloader(zovother::CDownloader::Use::UpgradePrograms);
}

CUpdateThread::~CUpdateThread() {
    Stop();
    Resume();
    Join();
    m_engine->Destroy(1); // 1: the engine deletes itself
}

int CUpdateThread::Setup(StepSink step, CUpgradeLog* log, RowSink rows, bool resume) {
    m_step = std::move(step);
    // The worker writes through a log of its own on the same file, so it never reaches into the
    // dialog once that is gone.
    m_log = nullptr;
    if (log) {
        m_ownLog = std::make_unique<CUpgradeLog>();
        m_ownLog->SetFileName(log->Path().c_str(), false);
        m_ownLog->Enable(log->Enabled());
        m_log = m_ownLog.get();
    }
    m_rowSink = std::move(rows);
    m_resume = resume;
    return 1;
}

void CUpdateThread::Start(std::function<bool()> dialogVisible) {
    m_running = true;
    m_thread = std::thread([this, dialogVisible] {
        while (dialogVisible && !dialogVisible() && !m_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        InitInstance();
        m_running = false;
    });
}

void CUpdateThread::Join() {
    if (m_thread.joinable())
        m_thread.join();
}

void CUpdateThread::Stop() {
    m_stop = true;
    m_engine->Stop();
}

void CUpdateThread::Suspend() {
    std::lock_guard<std::mutex> g(m_pauseMutex);
    m_suspend = true;
}

void CUpdateThread::Resume() {
    {
        std::lock_guard<std::mutex> g(m_pauseMutex);
        m_suspend = false;
    }
    m_pauseWake.notify_all();
}

void CUpdateThread::SafePoint() {
    std::unique_lock<std::mutex> g(m_pauseMutex);
    while (m_suspend) {
        m_paused = true;
        m_pauseWake.wait(g);
    }
    m_paused = false;
}

bool CUpdateThread::Stopped() {
    SafePoint();
    // A replacement once begun is finished (or undone as a whole), never left half way.
    if (!m_stop || m_replacing)
        return false;
    if (!m_stopSeen) {
        m_stopSeen = true;
        m_log->Debug("用户停止！");
        DiscardPartial();
    }
    return true;
}

void CUpdateThread::DiscardPartial() {
    // A download cut short keeps its resume record; no later run resumes it (it would be fetched
    // afresh, and a resumed run would refuse it), so it goes now. Whole downloads stay for the
    // resumed run.
    std::error_code ec;
    for (auto it = m_created.begin(); it != m_created.end();) {
        if (CFileUtil::IsInside(*it, m_strUpdatePath) && fs::exists(*it + ".dfr", ec)) {
            fs::remove(*it, ec);
            fs::remove(*it + ".dfr", ec);
            it = m_created.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_madeFolders.rbegin(); it != m_madeFolders.rend(); ++it)
        if (fs::is_empty(*it, ec))
            fs::remove(*it, ec);
}

void CUpdateThread::Step(int code, intptr_t value) {
    if (m_step)
        m_step(code, value);
}

void CUpdateThread::StepText(int code, const std::string& text) {
    Step(code, reinterpret_cast<intptr_t>(text.c_str()));
}

void CUpdateThread::Fail(const std::string& text) {
    m_log->Error("%s", text.c_str());
    DiscardRun();
    StepText(12, text);
}

void CUpdateThread::DiscardRun() {
    std::error_code ec;
    for (const std::string& path : m_created) {
        if (!CFileUtil::IsInside(path, m_strUpdatePath))
            continue;
        fs::remove(path, ec);
        fs::remove(path + ".dfr", ec);
    }
    m_created.clear();
    for (auto it = m_madeFolders.rbegin(); it != m_madeFolders.rend(); ++it)
        if (fs::is_empty(*it, ec))
            fs::remove(*it, ec);
    m_madeFolders.clear();
}

bool CUpdateThread::TargetsFit(DWORD flags) {
    std::vector<std::string> targets;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const CCheckItem& item = *m_list.GetItem(i);
        if (item.m_dwFlags & flags)
            targets.push_back(item.m_strTargetFolder.substr(m_strInstallPath.size()) + OsName(item.m_strFileName));
    }
    targets.push_back("FileChk.dat");
    std::string why;
    if (replaceset::CheckTargets(m_strInstallPath, targets, &why))
        return true;
    Fail(FormatText("安装目录中有不能替换的目标（%s），本次升级被拒绝！", why.c_str()));
    return false;
}

bool CUpdateThread::PrepareWork(const std::string& path) {
    // Nothing is written through a link: the way from the upgrade folder holds real folders only
    // (made owner-only), and neither the file nor its resume record is a link.
    if (!CFileUtil::PrepareConfined(m_strUpdatePath, path, &m_madeFolders) ||
        !CFileUtil::PrepareConfined(m_strUpdatePath, path + ".dfr", &m_madeFolders)) {
        m_failText = FormatText("升级目录中的 %s 是链接或不在升级目录中，本次升级被拒绝！", path.c_str());
        m_log->Error("%s", m_failText.c_str());
        return false;
    }
    m_created.insert(path);
    return true;
}

std::string CUpdateThread::SystemIni(const char* key, int size) {
    std::vector<char> buffer(static_cast<size_t>(size), 0);
    GetPrivateProfileString("MAIN", key, "", buffer.data(), static_cast<DWORD>(size),
                            m_strRXSystemIni.c_str());
    return buffer.data();
}

std::string CUpdateThread::UserIni(const char* key, int size) {
    std::vector<char> buffer(static_cast<size_t>(size), 0);
    GetPrivateProfileString("UPDATE", key, "", buffer.data(), static_cast<DWORD>(size),
                            m_strRXUserIni.c_str());
    return buffer.data();
}

void CUpdateThread::WriteUserIni(const char* key, const std::string& value) {
    WritePrivateProfileString("UPDATE", key, value.c_str(), m_strRXUserIni.c_str());
}

void CUpdateThread::InitInstance() {
    if (!m_log) {
        m_log = &m_nullLog;
    }
    m_log->Debug("开始执行更新任务工作线程 . . .");
    m_log->Debug("获取的安装路径为：%s，update路径为：%s", m_strInstallPath.c_str(), m_strUpdatePath.c_str());
    m_strRXUserIni = SystemPathOf(m_strInstallPath + "RXUser.ini");
    m_strRXSystemIni = SystemPathOf(m_strInstallPath + "RXSystem.ini");
    m_strOldVersion = UserIni("OldVersion", 16);
    m_strNewVersion = UserIni("NewVersion", 16);
    if (m_strOldVersion.empty() || m_strNewVersion.empty()) {
        Fail("获取升级必要的初始化信息失败！");
        return;
    }
    StepText(1000, FormatText("本智能更新程序正在自动将本地安装的软件从旧版本（%s）升级到新版本（%s）",
                              m_strOldVersion.c_str(), m_strNewVersion.c_str()));
    RunUpgrade();
    m_log->Debug("更新任务工作线程执行完毕。");
}

void CUpdateThread::RunUpgrade() {
    Step(201, 11);
    Step(202, 0);
    m_start = std::time(nullptr);
    Step(202, 1);
    NetSettings::Load(m_strRXUserIni, SystemPathOf(m_strInstallPath)).Apply(m_engine);
    if (Stopped())
        return;
    if (!m_resume && !RequestPackageAddress()) {
        if (Stopped())
            return;
        Fail("向服务器请求新版本信息失败！");
        return;
    }
    {
        struct stat st;
        std::string folder = m_strUpdatePath;
        folder.pop_back();
        // The upgrade folder is the user's own: a real folder that nobody else may write; a resumed
        // run uses what lies there as much as a new one.
        if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
            (st.st_mode & 022)) {
            Fail(FormatText("升级目录 %s 不是只有本用户可写的目录，本次升级被拒绝！", folder.c_str()));
            return;
        }
    }
    // A replacement an interruption cut short is ended before the installed list is read.
    std::string interrupted;
    if (replaceset::FinishInterrupted(m_strInstallPath, &interrupted) < 0) {
        Fail(FormatText("上次未完成的文件替换无法结束（%s），本次升级被拒绝！", interrupted.c_str()));
        return;
    }
    if (!m_resume) {
        Step(202, 2);
        Step(1);
        if (!DownloadCheckList()) {
            if (Stopped())
                return;
            m_log->Error("下载校验信息文件并解压缩失败！");
            Fail(m_failText.empty() ? "下载校验信息文件失败！" : m_failText);
            return;
        }
        if (Stopped())
            return;
        Step(202, 3);
        StepText(103, "");
        Step(102, 0);
        if (Stopped())
            return;
    } else {
        m_strUpdateURL = UserIni("UpdateURL", 260);
        m_strPackageURL = UserIni("UpdatePackageURL", 260);
        // Nothing is fetched in a resume run, but an address that is not the web's is refused.
        if (!IsWebAddress(m_strUpdateURL) || !IsWebAddress(m_strPackageURL)) {
            Fail("获取升级必要的初始化信息失败！");
            return;
        }
        Step(9);
    }
    Step(202, 4);
    if (!BuildFileList()) {
        if (Stopped())
            return;
        Fail(m_failText.empty() ? "获取所有需要更新的文件失败！" : m_failText);
        return;
    }
    if (Stopped())
        return;
    // A set the install could not take is refused before anything of it is downloaded, so no
    // folder of it is made in the upgrade folder either.
    if (!TargetsFit(CCheckItem::kNeedDownload))
        return;
    if (m_resume) {
        m_downloadSeconds = 0;
        FillRows();
    }
    Step(202, 5);
    if (!m_resume) {
        Step(3);
        if (m_notifyWindow)
            m_engine->SetNotifyWindow(m_notifyWindow, WM_DOWNLOAD_NOTIFY, TRUE);
        if (!DownloadFiles()) {
            if (Stopped())
                return;
            Fail(m_failText.empty() ? "新版本文件下载失败！" : m_failText);
            return;
        }
        if (Stopped())
            return;
        ReportFinish();
        if (Stopped())
            return;
    }
    Step(202, 6);
    StepText(103, "");
    Step(102, 0);
    Step(4);
    if (!UnpackAndVerify()) {
        if (Stopped())
            return;
        Fail(m_failText.empty() ? "解压缩所有下载的文件并进行文件校验时失败！" : m_failText);
        return;
    }
    // Every target is tested before the host is closed and the first file replaced.
    if (!TargetsFit(CCheckItem::kUnpacked))
        return;
    if (Stopped())
        return;
    m_replacing = true;
    Step(102, 0);
    Step(202, 7);
    Step(5);
    // A host still running holds the old release: its files wait for its next start, as files in
    // use do, and are not replaced under it.
    const bool hostClosed = CloseHost();
    Step(202, 8);
    Step(6);
    const int replaced = ReplaceFiles(hostClosed);
    if (replaced < 0) {
        // The old release is whole again. The host comes back once the user has closed the
        // failure page (PageClosed): started now, its launcher would cover the page.
        m_hostToStart = hostClosed;
        Fail(m_failText);
        m_list.RemoveAll();
        return;
    }
    if (!replaced)
        m_log->Debug("更新本地旧版本文件失败！需要重新启动软件才能完成升级！");
    Step(202, 9);
    WriteUserIni("UpdateFlag", "1");
    Step(202, 10);
    Step(7);
    CleanUp();
    if (replaced) {
        Step(8);
        StartHost();
        StepText(1000, FormatText("本智能更新程序已经将本地安装的软件从旧版本（%s）升级到新版本（%s）",
                                  m_strOldVersion.c_str(), m_strNewVersion.c_str()));
        Step(102, 0);
        m_end = std::time(nullptr);
        StepText(10, SummaryText());
    } else {
        // The new files wait in the pending folder; the host puts them in place when it starts,
        // so what is restarted is the suite, not the computer.
        StepText(11, hostClosed
                         ? "\r\n\r\n由于有些文件被占用，需要重新启动Zovana软件才能完成本次升级！"
                         : "\r\n\r\n由于Zovana软件没有关闭，需要关闭并重新启动Zovana软件才能完成本次升级！");
        const int answer =
            m_ask
                ? m_ask(hostClosed
                            ? "由于有些文件被占用，未能立即更新。Zovana软件下次启动时将完成本次升级。\r\n\r\n"
                              "在此之前Zovana软件仍为旧版本，是否立即启动Zovana软件完成升级？"
                            : "由于Zovana软件没有关闭，未能立即更新。Zovana软件下次启动时将完成本次升级。"
                              "\r\n\r\n在此之前Zovana软件仍为旧版本，是否立即重新启动Zovana软件完成升级？",
                        "重新启动Zovana软件", MB_YESNO | MB_ICONQUESTION)
                : IDNO;
        if (answer == IDYES) {
            m_log->Debug("重新启动Zovana软件以完成升级！");
            if (hostClosed || CloseHost())
                StartHost();
            else if (m_ask)
                m_ask("Zovana软件仍在运行，未能重新启动。请关闭Zovana软件后再启动它，以完成本次升级。",
                      "重新启动Zovana软件", MB_OK | MB_ICONWARNING);
        }
    }
    m_list.RemoveAll();
    Step(202, 11);
}

int CUpdateThread::ParseAnswer(const std::string& text, std::string* type, std::string* value,
                               std::string* prompt) {
    type->clear();
    value->clear();
    prompt->clear();
    if (text.find("RESPONSE_TYPE=") == std::string::npos)
        return 0;
    auto take = [&text](const char* key, std::string* out) {
        const size_t at = text.find(key);
        if (at == std::string::npos)
            return;
        const size_t from = at + std::strlen(key);
        const size_t end = text.find('&', from);
        *out = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    take("RESPONSE_TYPE=", type);
    take("RESPONSE_VALUE=", value);
    take("PROMPT_VALUE=", prompt);
    return 1;
}

bool CUpdateThread::RequestPackageAddress() {
    // The request page comes from the system settings, which the user's own file cannot change.
    const std::string page = SystemIni("RequestASP", 256);
    m_nSoftwareType =
        static_cast<int>(GetPrivateProfileInt("MAIN", "SoftwareType", -1, m_strRXSystemIni.c_str()));
    m_nInstallType =
        static_cast<int>(GetPrivateProfileInt("MAIN", "InstallType", -1, m_strRXSystemIni.c_str()));
    if (!IsWebAddress(page)) {
        m_log->Error("获取第一次重定向信息失败！");
        return false;
    }
    const std::string request = FormatText("%s?Program=LiveUpdate&SoftwareType=%d&InstallType=%d",
                                           page.c_str(), m_nSoftwareType, m_nInstallType);
    m_log->Debug("向服务器发送的第一次请求为：%s", request.c_str());
    std::vector<char> answer(10240, 0);
    if (!m_engine->GetRedirect(request.c_str(), answer.data())) {
        m_log->Error("获取第一次重定向信息失败！");
        return false;
    }
    if (m_stop)
        return false;
    m_log->Debug("通过第一次请求获取的重定向信息为：%s", answer.data());
    std::string type, value, prompt;
    ParseAnswer(answer.data(), &type, &value, &prompt);
    if (strcasecmp(type.c_str(), "success") != 0)
        return false;
    const size_t slash = value.rfind('/');
    const std::string updateUrl = slash == std::string::npos ? std::string() : value.substr(0, slash + 1);
    if (!IsWebAddress(prompt) || !IsWebAddress(updateUrl)) {
        m_log->Error("服务器给出的地址不是 http 或 https 地址：%s", answer.data());
        return false;
    }
    m_strPackageURL = prompt;
    if (m_strPackageURL.back() != '/')
        m_strPackageURL += '/';
    m_strUpdateURL = updateUrl;
    WriteUserIni("UpdateURL", m_strUpdateURL);
    WriteUserIni("UpdatePackageURL", m_strPackageURL);
    return true;
}

int CUpdateThread::Download(const std::string& url, const std::string& file, long long maxBytes) {
    // The engine neither resumes a leftover nor gives up before one more try in one connection;
    // the leftover is cleared here too because the link test below comes before the engine runs.
    std::error_code ec;
    if (fs::exists(file + ".dfr", ec)) {
        fs::remove(file, ec);
        fs::remove(file + ".dfr", ec);
    }
    if (!PrepareWork(file))
        return DOWNLOAD_CREATE_FAILED;
    auto* engine = static_cast<zovother::CDownloader*>(m_engine);
    engine->SetNoFollow(true);
    engine->SetMaxSize(maxBytes);
    int result = m_engine->Download(url.c_str(), SystemPathOf(file).c_str(), FALSE);
    engine->SetMaxSize(-1);
    // What arrived is never more than was declared.
    if (!(result & 0xFFFF) && fs::file_size(file, ec) > static_cast<unsigned long long>(maxBytes))
        result = DOWNLOAD_FAILED;
    return result;
}

bool CUpdateThread::DownloadCheckList() {
    const std::string name = FormatText("FileChk%d.zip", m_nInstallType);
    const std::string sigName = FormatText("FileChk%d.sig", m_nInstallType);
    const std::string url = m_strPackageURL + name, file = m_strUpdatePath + name;
    int result = Download(url, file, kMaxListBytes);
    m_log->Debug("下载校验信息文件返回的结果为：0x%x", result);
    if (result & 0xFFFF) {
        m_log->Error("下载校验信息文件失败！szURL=%s, szSaveFilename=%s, errorinfo=%s", url.c_str(),
                     file.c_str(), m_engine->GetErrorText());
        return false;
    }
    const std::string sigUrl = m_strPackageURL + sigName, sigFile = m_strUpdatePath + sigName;
    result = Download(sigUrl, sigFile, 64);
    if (result & 0xFFFF) {
        m_log->Error("下载校验信息文件失败！szURL=%s, szSaveFilename=%s, errorinfo=%s", sigUrl.c_str(),
                     sigFile.c_str(), m_engine->GetErrorText());
        return false;
    }
    return true;
}

std::string CUpdateThread::InstalledRelease(const CCheckList& installed) {
    // The newest of what the install says of itself; the user's file cannot make it older.
    std::string release = SystemIni("Version", 128);
    for (const std::string& other : {m_strOldVersion, installed.Release()})
        if (!other.empty() && (release.empty() || CompareReleases(other, release) > 0))
            release = other;
    return release;
}

bool CUpdateThread::CheckRelease(const CCheckList& installed) {
    m_installedRelease = InstalledRelease(installed);
    m_failText = RefusedRelease(m_list, "校验信息文件", m_nSoftwareType, m_nInstallType, m_strNewVersion,
                                m_installedRelease);
    if (m_failText.empty())
        return true;
    m_log->Error("%s", m_failText.c_str());
    return false;
}

int CUpdateThread::BuildFileList() {
    // The list is used only as the publisher signed it; a resumed run checks it again.
    if (m_nInstallType == -1)
        m_nInstallType =
            static_cast<int>(GetPrivateProfileInt("MAIN", "InstallType", -1, m_strRXSystemIni.c_str()));
    if (m_nSoftwareType == -1)
        m_nSoftwareType =
            static_cast<int>(GetPrivateProfileInt("MAIN", "SoftwareType", -1, m_strRXSystemIni.c_str()));
    const std::string zip = m_strUpdatePath + FormatText("FileChk%d.zip", m_nInstallType);
    const std::string sig = m_strUpdatePath + FormatText("FileChk%d.sig", m_nInstallType);
    m_created.insert(zip);
    m_created.insert(sig);
    // Read once: the bytes that passed the signature are the ones unpacked.
    std::string zipBytes, sigBytes;
    if (!ReadFileOnce(zip, &zipBytes, kMaxListBytes) || !ReadFileOnce(sig, &sigBytes, 64) ||
        !VerifySignature(zipBytes, sigBytes, m_publicKey)) {
        m_log->Error("校验信息文件 %s 的签名无效！", zip.c_str());
        return 0;
    }
    if (CFileUtil::AfterCheckForTest())
        CFileUtil::AfterCheckForTest()(zip);
    std::string datBytes;
    const std::string dat = m_strUpdatePath + "FileChk.dat";
    if (!CFileUtil::FirstEntryOf(zipBytes, &datBytes, kMaxListBytes) || !PrepareWork(dat)) {
        m_log->Error("解压缩校验信息文件 %s 失败！", zip.c_str());
        return 0;
    }
    {
        // The copy the install keeps as its list; it is put in place only with this digest.
        const int fd = ::open(dat.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        const bool written =
            fd >= 0 && ::write(fd, datBytes.data(), datBytes.size()) == static_cast<ssize_t>(datBytes.size());
        if (fd >= 0)
            ::close(fd);
        if (!written)
            return 0;
        m_datDigest = Sha256Data(datBytes);
    }
    CCheckList installed;
    installed.Load((m_strInstallPath + "FileChk.dat").c_str());
    m_list.RemoveAll();
    if (!m_list.LoadBytes(datBytes))
        return 0;
    std::string why;
    if (!m_list.HasPackageDigests() || !m_list.IsSafe(&why)) {
        m_log->Error("校验信息文件中有不允许的记录，整个文件被拒绝：%s", why.c_str());
        m_list.RemoveAll();
        return 0;
    }
    if (!CheckRelease(installed)) {
        m_list.RemoveAll();
        return 0;
    }
    m_list.Compare(installed);
    if (!m_list.ResolvePaths(m_strInstallPath, m_strUpdatePath, m_strPackageURL)) {
        m_log->Error("已安装的校验信息文件中有不允许的记录");
        m_list.RemoveAll();
        return 0;
    }
    CheckLocalFiles();
    return 1;
}

void CUpdateThread::CheckLocalFiles() {
    Step(2);
    Step(102, 0);
    Step(101, m_list.GetCount());
    for (int& c : m_counts)
        c = 0;
    for (int i = 1; i <= m_list.GetCount(); ++i) {
        if (Stopped())
            break;
        CCheckItem& item = *m_list.GetItem(i - 1);
        if (item.m_nState == CCheckItem::kRemove) {
            item.m_dwFlags = 0;
            ++m_counts[2];
            Step(102, i);
            continue;
        }
        const std::string path = item.m_strTargetFolder + OsName(item.m_strFileName);
        bool passed;
        if (item.IsLibrary()) {
            std::ifstream in(path, std::ios::binary);
            passed = static_cast<bool>(in);
        } else {
            passed = CFileUtil::CheckFileDigest(path.c_str(), item.m_strDigest.c_str()) == 1;
        }
        if (passed) {
            item.m_nState = CCheckItem::kUnchanged;
            item.m_dwFlags = 0;
            ++m_counts[3];
        } else {
            item.m_dwFlags = CCheckItem::kNeedDownload;
            std::error_code ec;
            // There is no archive attribute here: a file that exists is one to update.
            if (fs::is_regular_file(path, ec)) {
                item.m_nState = CCheckItem::kUpdate;
                ++m_counts[1];
            } else {
                item.m_nState = CCheckItem::kAdd;
                ++m_counts[0];
            }
            m_log->Debug("文件 %s 校验失败！需要重新下载！", path.c_str());
        }
        Step(102, i);
    }
}

void CUpdateThread::AddRow(const Row& row) {
    int index;
    {
        std::lock_guard<std::mutex> g(m_rowsMutex);
        m_rows.push_back(row);
        index = static_cast<int>(m_rows.size()) - 1;
    }
    if (m_rowSink)
        m_rowSink(index);
}

void CUpdateThread::SetCell(int row, int column, const std::string& text) {
    {
        std::lock_guard<std::mutex> g(m_rowsMutex);
        if (row < 0 || row >= static_cast<int>(m_rows.size()))
            return;
        m_rows[static_cast<size_t>(row)].columns[column] = text;
    }
    if (m_rowSink)
        m_rowSink(row);
}

std::vector<CUpdateThread::Row> CUpdateThread::Rows() const {
    std::lock_guard<std::mutex> g(m_rowsMutex);
    return m_rows;
}

void CUpdateThread::FillRows() {
    int number = 0;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const CCheckItem& item = *m_list.GetItem(i);
        if (item.m_dwFlags != CCheckItem::kNeedDownload)
            continue;
        Row row;
        row.columns[0] = FormatText("%03d", ++number);
        row.columns[1] = item.m_strPackageName;
        row.columns[2] = FormatText("%dK", static_cast<int>(item.m_dwSize >> 10));
        row.columns[3] = "未处理";
        row.columns[4] = item.m_strDescription;
        AddRow(row);
        m_totalBytes += item.m_dwSize;
    }
}

bool CUpdateThread::DownloadFiles() {
    m_engine->ClearJobs();
    struct Job {
        std::string url, file;
        long long size;
    };
    std::vector<Job> jobs;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const CCheckItem& item = *m_list.GetItem(i);
        if (item.m_dwFlags != CCheckItem::kNeedDownload)
            continue;
        if (Stopped())
            return false;
        const std::string file = item.m_strWorkFolder + OsName(item.m_strPackageName);
        jobs.push_back({item.m_strFolderURL + item.m_strPackageName, file, item.m_dwSize});
    }
    // Every target is made ready before the first byte is written.
    for (const Job& job : jobs)
        if (!PrepareWork(job.file))
            return false;
    FillRows();
    m_downloadSeconds = 0;
    const std::time_t began = std::time(nullptr);
    int result = DOWNLOAD_DONE;
    // One job at a time, so that a failed multi-connection download gets its second chance on
    // one connection and every file is known to the clean-up before it is written.
    for (size_t j = 0; j < jobs.size(); ++j) {
        if (Stopped())
            return false;
        OnDownloadNotify(DOWNLOAD_NOTIFY_JOB_START, 0);
        std::string url = jobs[j].url;
        for (char& c : url)
            if (c == '\\')
                c = '/';
        // A download stops at the size its signed record declares.
        result = Download(url, jobs[j].file, jobs[j].size);
        const bool ok = (result & 0xFFFF) == 0;
        OnDownloadNotify(ok ? DOWNLOAD_NOTIFY_JOB_DONE : DOWNLOAD_NOTIFY_JOB_FAILED, 0);
        if (!ok) {
            m_log->Error("下载新版本文件返回的结果：0x%x", result);
            m_log->Error("下载新版本文件失败！szURL=%s, szSaveFilename=%s, errorinfo=%s", url.c_str(),
                         jobs[j].file.c_str(), m_engine->GetErrorText());
            return false;
        }
    }
    m_log->Debug("下载新版本文件返回的结果：0x%x", result);
    m_downloadSeconds = static_cast<long>(std::time(nullptr) - began);
    return true;
}

void CUpdateThread::OnDownloadNotify(int code, intptr_t value) {
    switch (code) {
    case DOWNLOAD_NOTIFY_START:
        m_currentSize = value;
        Step(101, static_cast<intptr_t>(value / 1024));
        Step(102, 0);
        break;
    case DOWNLOAD_NOTIFY_PROGRESS:
    case DOWNLOAD_NOTIFY_DONE:
    case DOWNLOAD_NOTIFY_FAILED:
        StepText(103, FormatText("%dK / %dK", static_cast<int>(value / 1024),
                                 static_cast<int>(m_currentSize / 1024)));
        Step(102, static_cast<intptr_t>(value / 1024));
        break;
    case DOWNLOAD_NOTIFY_JOB_START:
        ++m_currentRow;
        SetCell(m_currentRow, 3, "正在下载");
        break;
    case DOWNLOAD_NOTIFY_JOB_DONE:
        SetCell(m_currentRow, 3, "下载成功");
        break;
    case DOWNLOAD_NOTIFY_JOB_FAILED:
        SetCell(m_currentRow, 3, "下载失败");
        break;
    default:
        break;
    }
}

void CUpdateThread::ReportFinish() {
    const std::string url =
        FormatText("%sUpdateFinish.asp?SoftwareType=%d&InstallType=%d&Version=%s", m_strUpdateURL.c_str(),
                   m_nSoftwareType, m_nInstallType, m_strNewVersion.c_str());
    m_log->Debug("向服务器发送的升级完成信息为：%s", url.c_str());
    std::vector<char> answer(10240, 0);
    if (!m_engine->GetRedirect(url.c_str(), answer.data())) {
        m_log->Error("向服务器发送的升级完成信息失败！");
        return;
    }
    m_log->Debug("通过向服务器发送的升级完成信息获取的重定向信息为：%s", answer.data());
    std::string type, value, prompt;
    ParseAnswer(answer.data(), &type, &value, &prompt);
    if (strcasecmp(type.c_str(), "success") == 0)
        m_log->Debug("服务器处理升级完成信息成功！");
    else
        m_log->Error("服务器处理升级完成信息失败：%s！", type.c_str());
}

int CUpdateThread::UnpackAndVerify() {
    Step(102, 0);
    Step(101, static_cast<intptr_t>(Rows().size()));
    int row = 0;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        CCheckItem& item = *m_list.GetItem(i);
        if (item.m_dwFlags != CCheckItem::kNeedDownload)
            continue;
        if (Stopped())
            return 0;
        // The row of the file being unpacked and checked is the selected one, as in the replacement.
        m_selectedRow = row;
        SetCell(row, 3, "正在解压缩");
        const std::string package = item.m_strWorkFolder + OsName(item.m_strPackageName);
        const std::string unpacked = item.m_strWorkFolder + OsName(item.m_strFileName);
        m_created.insert(package);
        // The download is read once and unpacked from those bytes, only when they are the ones the
        // signed list names.
        std::string bytes;
        bool passed = ReadFileOnce(package, &bytes, item.m_dwSize) &&
                      Sha256Data(bytes) == item.m_strPackageDigest && PrepareWork(unpacked);
        if (passed && CFileUtil::AfterCheckForTest())
            CFileUtil::AfterCheckForTest()(package);
        if (passed) {
            CFileUtil::UnzipFirstEntryOf(bytes, unpacked.c_str());
            SetCell(row, 3, "正在校验");
            passed = CFileUtil::CheckFileDigest(unpacked.c_str(), item.m_strDigest.c_str());
        }
        if (passed) {
            item.m_dwFlags |= CCheckItem::kUnpacked;
        } else {
            m_log->Error("文件: %s 校验失败!", unpacked.c_str());
            item.m_dwFlags |= CCheckItem::kUnpacked | CCheckItem::kFailed;
        }
        SetCell(row, 1, item.m_strFileName);
        SetCell(row, 3, passed ? "校验成功" : "校验失败");
        Step(102, row + 1);
        ++row;
        if (!passed)
            return 0;
    }
    return 1;
}

bool CUpdateThread::HostRunning(const std::string& name) {
    return SingleInstance(name.c_str(), m_instanceFolder).HeldElsewhere();
}

bool CUpdateThread::CloseHost() {
    const std::string name = SystemIni("InstallName", 128);
    if (name.empty() || !HostRunning(name))
        return true;
    {
        SingleInstance channel(name.c_str(), m_instanceFolder);
        channel.RequestClose();
    }
    for (int wait = 0; wait < 11 && HostRunning(name); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_pollMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(m_settleMs));
    if (!HostRunning(name))
        return true;
    // The host stays with the old release: a close it would carry out later (once the dialog that
    // held it is closed) is withdrawn.
    SingleInstance(name.c_str(), m_instanceFolder).WithdrawClose();
    m_log->Warning("Zovana软件（%s）没有关闭，新版本文件留待它下次启动时更新。", name.c_str());
    return false;
}

int CUpdateThread::ReplaceFiles(bool hostClosed) {
    Step(102, 0);
    Step(101, static_cast<intptr_t>(Rows().size()));
    // The new files go in all together, the installed list last; until every one is in place the
    // old ones stay, so the install is never part old and part new.
    std::vector<replaceset::NewFile> files;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const CCheckItem& item = *m_list.GetItem(i);
        if (!(item.m_dwFlags & CCheckItem::kUnpacked))
            continue;
        const std::string target = item.m_strTargetFolder + OsName(item.m_strFileName);
        files.push_back({target.substr(m_strInstallPath.size()),
                         item.m_strWorkFolder + OsName(item.m_strFileName), item.m_strDigest});
    }
    const int rows = static_cast<int>(files.size());
    files.push_back({"FileChk.dat", m_strUpdatePath + "FileChk.dat", m_datDigest});
    replaceset::Report report;
    // Each row is shown as its file is written beside its target.
    report.updating = [this, rows](size_t index) {
        if (static_cast<int>(index) >= rows)
            return;
        m_selectedRow = static_cast<int>(index);
        SetCell(m_selectedRow, 3, "正在更新");
    };
    std::string why;
    const replaceset::Result result =
        hostClosed ? replaceset::ReplaceAll(m_strInstallPath, files, &why, &report) : replaceset::kBlocked;
    if (!hostClosed) {
        report.failed = files.size();
        why = "Zovana软件没有关闭";
    }
    for (int row = 0; row < rows; ++row) {
        m_selectedRow = row;
        SetCell(row, 3, result == replaceset::kDone ? "更新成功" : "更新失败");
        Step(102, row + 1);
    }
    if (result == replaceset::kDone) {
        // A set an earlier run left waiting would take this release back at the host's start.
        replaceset::RemovePending(m_strInstallPath);
        CopyModules();
        return 1;
    }
    if (report.failed < files.size())
        m_log->Warning("复制文件 [%s] 为 [%s] 失败! errno=%ld", files[report.failed].source.c_str(),
                       (m_strInstallPath + files[report.failed].relative).c_str(),
                       static_cast<long>(report.error));
    m_log->Warning("%s", why.c_str());
    // The page names the file that blocked the set first; why it cannot wait either comes after.
    std::string failure = why;
    if (result == replaceset::kBlocked) {
        // The upgrade program's own new files wait with the rest.
        files.pop_back();
        CopyModules(&files);
        files.push_back({"FileChk.dat", m_strUpdatePath + "FileChk.dat", m_datDigest});
        std::string pendingWhy;
        if (replaceset::SavePending(m_strInstallPath, files, m_list.Release(), &pendingWhy))
            return 0;
        failure += "；" + pendingWhy;
    }
    m_failText = FormatText("更新本地文件失败，已安装的文件保持不变：%s", failure.c_str());
    return -1;
}

void CUpdateThread::PageClosed() {
    if (m_hostToStart.exchange(false))
        StartHost();
}

void CUpdateThread::CopyModules(std::vector<replaceset::NewFile>* pending) {
    const int modules =
        static_cast<int>(GetPrivateProfileInt("UPDATE", "ModuleCount", 0, m_strRXUserIni.c_str()));
    if (modules <= 0)
        return;
    // RXUser.ini is the user's to write: a module is copied only as the signed list of the upgrade
    // program's files names it, and none is when one of them is not. That list is held to the
    // rule of FileChk.dat: an older one served again would roll the upgrade program back.
    CCheckList signedList;
    std::string bytes, signature;
    const bool listOk = ReadFileOnce(m_strUpdatePath + "RXCheck.dat", &bytes, kMaxListBytes) &&
                        ReadFileOnce(m_strUpdatePath + "RXCheck.sig", &signature, 64) &&
                        VerifySignature(bytes, signature, m_publicKey) && signedList.LoadBytes(bytes) &&
                        signedList.HasPackageDigests() && signedList.IsSafe();
    if (listOk) {
        const std::string why = RefusedRelease(signedList, "升级系统校验文件", m_nSoftwareType,
                                               m_nInstallType, m_strNewVersion, m_installedRelease);
        if (!why.empty()) {
            m_log->Error("%s所有升级模块均未复制！", why.c_str());
            return;
        }
    }
    std::vector<std::pair<std::string, std::string>> copies;
    for (int k = 1; k <= modules && k < 1000; ++k) {
        const std::string name = UserIni(FormatText("Module%d", k).c_str(), 260);
        if (name.empty())
            continue;
        const std::string from = m_strUpdatePath + OsName(name), to = m_strInstallPath + OsName(name);
        const CCheckItem* record = nullptr;
        for (int i = 0; listOk && i < signedList.GetCount() && !record; ++i)
            if (signedList.GetItem(i)->m_strSubFolder + signedList.GetItem(i)->m_strFileName == name)
                record = signedList.GetItem(i);
        if (!record || !IsConfinedName(name, false) || !CFileUtil::IsInside(from, m_strUpdatePath) ||
            !CFileUtil::IsInside(to, m_strInstallPath) ||
            CFileUtil::CheckFileDigest(from.c_str(), record->m_strDigest.c_str()) != 1) {
            m_log->Error("升级模块文件 [%s] 与签名的校验信息不符，所有升级模块均未复制！", from.c_str());
            return;
        }
        copies.emplace_back(from, to);
    }
    for (const auto& [from, to] : copies) {
        if (pending) {
            pending->push_back({to.substr(m_strInstallPath.size()), from, std::string()});
            continue;
        }
        int error = 0;
        if (!CFileUtil::ReplaceFile(from.c_str(), to.c_str(), &error))
            m_log->Warning("更新升级模块文件 [%s] 为 [%s] 失败!", from.c_str(), to.c_str());
    }
}

void CUpdateThread::CleanUp() {
    Step(102, 0);
    Step(101, m_list.GetCount());
    std::error_code ec;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const CCheckItem& item = *m_list.GetItem(i);
        if (item.m_dwFlags & CCheckItem::kUnpacked) {
            for (const std::string& name : {item.m_strPackageName, item.m_strFileName}) {
                const std::string path = item.m_strWorkFolder + OsName(name);
                if (CFileUtil::IsInside(path, m_strUpdatePath))
                    fs::remove(path, ec);
            }
        }
        Step(102, i);
    }
    for (const std::string& name : {FormatText("FileChk%d.zip", m_nInstallType),
                                    FormatText("FileChk%d.sig", m_nInstallType), std::string("FileChk.dat")})
        m_created.insert(m_strUpdatePath + name);
    for (const std::string& path : m_created) {
        if (CFileUtil::IsInside(path, m_strUpdatePath)) {
            fs::remove(path, ec);
            fs::remove(path + ".dfr", ec);
        }
    }
    // Folders the packages lay in go when they are empty; the upgrade folder keeps the program.
    std::vector<fs::path> folders;
    for (auto it = fs::recursive_directory_iterator(m_strUpdatePath, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            folders.push_back(it->path());
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (fs::is_empty(*it, ec))
            fs::remove(*it, ec);
}

bool CUpdateThread::StartHost() {
    std::string name = SystemIni("ZovMainName", 260);
    // Settings that do not name the host program mean the host under its own name.
    if (name.empty())
        name = kHostProgram;
    const std::string path = m_strInstallPath + OsName(name);
    std::string why = "程序名不是安装目录中的文件名";
    if (IsConfinedName(name, false)) {
        const int code = static_cast<int>(
            reinterpret_cast<intptr_t>(ShellExecute(nullptr, "open", SystemPathOf(path).c_str(), nullptr,
                                                    SystemPathOf(m_strInstallPath).c_str(), 1)));
        if (code > 32)
            return true;
        why = code == SE_ERR_FNF            ? "文件不存在"
              : code == SE_ERR_ACCESSDENIED ? "不是可以运行的程序"
                                            : "无法运行";
    }
    // The user would otherwise see the suite gone with no word why.
    m_log->Error("启动Zovana软件 [%s] 失败：%s", path.c_str(), why.c_str());
    if (m_ask)
        m_ask(FormatText("无法启动Zovana软件 %s（%s），请手动启动。", path.c_str(), why.c_str()).c_str(),
              "启动Zovana软件", MB_OK | MB_ICONWARNING);
    return false;
}

std::string CUpdateThread::DurationText(long seconds) {
    return FormatText("%ld 分 %ld 秒", seconds / 60 % 60, seconds % 60);
}

std::string CUpdateThread::SummaryText() const {
    std::tm s{}, e{};
    localtime_r(&m_start, &s);
    localtime_r(&m_end, &e);
    const long d = static_cast<long>(m_end - m_start), t = m_downloadSeconds;
    const int kib = static_cast<int>(m_totalBytes >> 10);
    return FormatText(
        "本程序已经成功的将本地安装的旧版本软件升级到最新版本！。\r\n\r\n\r\n本次升级相关信息如下：\r\n\r\n"
        "1、升级开始时间：%02d:%02d:%02d，升级结束时间：%02d:%02d:%02d，总耗时：%s\r\n\r\n"
        "2、更新时的总下载量为：%dK 字节，耗时：%s，平均下载速度：%dK 字节/秒\r\n\r\n"
        "3、新旧版本文件比较信息：\r\n     需增加的文件总数：%3d 个\r\n     需更新的文件总数：%3d 个\r\n"
        "     需删除的文件总数：%3d 个\r\n     未变化的文件总数：%3d "
        "个\r\n\r\n\r\n请点击“关闭”按钮退出升级程序。",
        s.tm_hour, s.tm_min, s.tm_sec, e.tm_hour, e.tm_min, e.tm_sec, DurationText(d).c_str(), kib,
        DurationText(t).c_str(), static_cast<int>(kib / (t + 1)), m_counts[0], m_counts[1], m_counts[2],
        m_counts[3]);
}
