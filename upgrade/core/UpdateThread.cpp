#include "upgrade/core/UpdateThread.h"
#include "components/services/download/Downloader.h"
#include "components/services/download/NetSettings.h"
#include "interfaces/IDownload.h"
#include "interfaces/Messages.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "upgrade/core/FileUtil.h"
#include "upgrade/core/Signature.h"
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <strings.h>

namespace fs = std::filesystem;

namespace {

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
    Join();
    m_engine->Destroy(1); // 1: the engine deletes itself
}

int CUpdateThread::Setup(StepSink step, CUpgradeLog* log, RowSink rows, bool resume) {
    m_step = std::move(step);
    m_log = log;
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

bool CUpdateThread::Stopped() {
    if (!m_stop)
        return false;
    m_log->Debug("用户停止！");
    return true;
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
    StepText(12, text);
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
    if (!m_resume) {
        if (!RequestPackageAddress()) {
            if (Stopped())
                return;
            Fail("向服务器请求新版本信息失败！");
            return;
        }
        Step(202, 2);
        Step(1);
        if (!DownloadCheckList()) {
            if (Stopped())
                return;
            m_log->Error("下载校验信息文件并解压缩失败！");
            StepText(12, "下载校验信息文件失败！");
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
        Fail("获取所有需要更新的文件失败！");
        return;
    }
    if (Stopped())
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
            Fail("新版本文件下载失败！");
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
        Fail("解压缩所有下载的文件并进行文件校验时失败！");
        return;
    }
    if (Stopped())
        return;
    Step(102, 0);
    Step(202, 7);
    Step(5);
    CloseHost();
    Step(202, 8);
    Step(6);
    const int replaced = ReplaceFiles();
    if (!replaced)
        m_log->Debug("更新本地旧版本文件失败！需要重新启动计算机！");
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
        // Files are replaced by rename, so only a file that could not be written at all ends
        // here; there is nothing to schedule for a restart.
        StepText(11, "\r\n\r\n由于有些文件被系统占用，需要重新启动计算机才能完成本次升级！");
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

int CUpdateThread::Download(const std::string& url, const std::string& file) {
    // No resumption of a download left over from an earlier run.
    std::error_code ec;
    if (fs::exists(file + ".dfr", ec)) {
        fs::remove(file, ec);
        fs::remove(file + ".dfr", ec);
    }
    m_created.insert(file);
    int result = m_engine->Download(url.c_str(), SystemPathOf(file).c_str(), FALSE);
    auto* engine = static_cast<zovother::CDownloader*>(m_engine);
    if ((result & 0xFFFF) && engine->ThreadCount() > 1 && !m_stop) {
        m_engine->SetThreadCount(1);
        result = m_engine->Download(url.c_str(), SystemPathOf(file).c_str(), FALSE);
    }
    return result;
}

bool CUpdateThread::DownloadCheckList() {
    const std::string name = FormatText("FileChk%d.zip", m_nInstallType);
    const std::string sigName = FormatText("FileChk%d.sig", m_nInstallType);
    const std::string url = m_strPackageURL + name, file = m_strUpdatePath + name;
    int result = Download(url, file);
    m_log->Debug("下载校验信息文件返回的结果为：0x%x", result);
    if (result & 0xFFFF) {
        m_log->Error("下载校验信息文件失败！szURL=%s, szSaveFilename=%s, errorinfo=%s", url.c_str(),
                     file.c_str(), m_engine->GetErrorText());
        return false;
    }
    const std::string sigUrl = m_strPackageURL + sigName, sigFile = m_strUpdatePath + sigName;
    result = Download(sigUrl, sigFile);
    if (result & 0xFFFF) {
        m_log->Error("下载校验信息文件失败！szURL=%s, szSaveFilename=%s, errorinfo=%s", sigUrl.c_str(),
                     sigFile.c_str(), m_engine->GetErrorText());
        return false;
    }
    return true;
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
    const std::string zipBytes = ReadFileBytes(zip);
    if (zipBytes.empty() || !VerifySignature(zipBytes, ReadFileBytes(sig), m_publicKey)) {
        m_log->Error("校验信息文件 %s 的签名无效！", zip.c_str());
        return 0;
    }
    const std::string dat = m_strUpdatePath + "FileChk.dat";
    m_created.insert(dat);
    if (!CFileUtil::UnzipFirstEntry(zip.c_str(), dat.c_str(), 64u << 20)) {
        m_log->Error("解压缩校验信息文件 %s 失败！", zip.c_str());
        return 0;
    }
    CCheckList installed;
    installed.Load((m_strInstallPath + "FileChk.dat").c_str());
    m_list.RemoveAll();
    if (!m_list.Load(dat.c_str()))
        return 0;
    std::string why;
    if (m_list.Version() != CCheckList::kSignedVersion || !m_list.IsSafe(&why)) {
        m_log->Error("校验信息文件中有不允许的记录，整个文件被拒绝：%s", why.c_str());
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
        if (m_stop) {
            m_log->Debug("用户停止！");
            break;
        }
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
    std::vector<std::pair<std::string, std::string>> jobs;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const CCheckItem& item = *m_list.GetItem(i);
        if (item.m_dwFlags != CCheckItem::kNeedDownload)
            continue;
        if (Stopped())
            return false;
        const std::string file = item.m_strWorkFolder + OsName(item.m_strPackageName);
        jobs.emplace_back(item.m_strFolderURL + item.m_strPackageName, file);
    }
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
        std::string url = jobs[j].first;
        for (char& c : url)
            if (c == '\\')
                c = '/';
        CFileUtil::CreateFolderPath(fs::path(jobs[j].second).parent_path().c_str());
        result = Download(url, jobs[j].second);
        const bool ok = (result & 0xFFFF) == 0;
        OnDownloadNotify(ok ? DOWNLOAD_NOTIFY_JOB_DONE : DOWNLOAD_NOTIFY_JOB_FAILED, 0);
        if (!ok) {
            m_log->Error("下载新版本文件返回的结果：0x%x", result);
            m_log->Error("下载新版本文件失败！szURL=%s, szSaveFilename=%s, errorinfo=%s", url.c_str(),
                         jobs[j].second.c_str(), m_engine->GetErrorText());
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
        if (m_stop) {
            m_log->Debug("用户停止！");
            return 0;
        }
        SetCell(row, 3, "正在解压缩");
        const std::string package = item.m_strWorkFolder + OsName(item.m_strPackageName);
        const std::string unpacked = item.m_strWorkFolder + OsName(item.m_strFileName);
        // The download is unpacked only when it is the one the signed list names.
        bool passed = CFileUtil::IsInside(package, m_strUpdatePath) &&
                      CFileUtil::IsInside(unpacked, m_strUpdatePath) &&
                      CFileUtil::CheckFileDigest(package.c_str(), item.m_strPackageDigest.c_str());
        if (passed) {
            CFileUtil::CreateFolderPath(fs::path(unpacked).parent_path().c_str());
            m_created.insert(unpacked);
            CFileUtil::UnzipFirstEntry(package.c_str(), unpacked.c_str());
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

void CUpdateThread::CloseHost() {
    const std::string name = SystemIni("InstallName", 128);
    if (name.empty() || !HostRunning(name))
        return;
    {
        SingleInstance channel(name.c_str(), m_instanceFolder);
        channel.RequestClose();
    }
    for (int wait = 0; wait < 11 && HostRunning(name); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_pollMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(m_settleMs));
}

int CUpdateThread::ReplaceFiles() {
    Step(102, 0);
    Step(101, static_cast<intptr_t>(Rows().size()));
    int result = 1;
    int row = 0;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        CCheckItem& item = *m_list.GetItem(i);
        if (!(item.m_dwFlags & CCheckItem::kUnpacked))
            continue;
        if (m_stop) {
            m_log->Debug("用户停止！");
            return 0;
        }
        SetCell(row, 3, "正在更新");
        const std::string source = item.m_strWorkFolder + OsName(item.m_strFileName);
        const std::string target = item.m_strTargetFolder + OsName(item.m_strFileName);
        int error = 0;
        bool replaced = false;
        if (CFileUtil::IsInside(target, m_strInstallPath)) {
            CFileUtil::CreateFolderPath(fs::path(target).parent_path().c_str());
            replaced = CFileUtil::ReplaceFile(source.c_str(), target.c_str(), &error) ||
                       CFileUtil::SameContent(source.c_str(), target.c_str());
        }
        if (replaced) {
            SetCell(row, 3, "更新成功");
        } else {
            SetCell(row, 3, "更新失败");
            m_log->Warning("复制文件 [%s] 为 [%s] 失败! errno=%ld", source.c_str(), target.c_str(),
                           static_cast<long>(error));
            result = 0;
        }
        Step(102, row + 1);
        ++row;
    }
    int error = 0;
    CFileUtil::ReplaceFile((m_strUpdatePath + "FileChk.dat").c_str(),
                           (m_strInstallPath + "FileChk.dat").c_str(), &error);
    CopyModules();
    return result;
}

void CUpdateThread::CopyModules() {
    const int modules =
        static_cast<int>(GetPrivateProfileInt("UPDATE", "ModuleCount", 0, m_strRXUserIni.c_str()));
    if (modules <= 0)
        return;
    // RXUser.ini is the user's to write: a module is copied only as the signed list of the upgrade
    // program's files names it, and none is when one of them is not.
    CCheckList signedList;
    const std::string bytes = ReadFileBytes(m_strUpdatePath + "RXCheck.dat");
    const bool listOk = !bytes.empty() &&
                        VerifySignature(bytes, ReadFileBytes(m_strUpdatePath + "RXCheck.sig"), m_publicKey) &&
                        signedList.LoadBytes(bytes) && signedList.Version() == CCheckList::kSignedVersion &&
                        signedList.IsSafe();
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

void CUpdateThread::StartHost() {
    const std::string name = SystemIni("ZovMainName", 260);
    if (name.empty() || !IsConfinedName(name, false))
        return;
    const std::string path = m_strInstallPath + OsName(name);
    ShellExecute(nullptr, "open", SystemPathOf(path).c_str(), nullptr, SystemPathOf(m_strInstallPath).c_str(),
                 1);
}

std::string CUpdateThread::DurationText(long seconds) {
    if (seconds >= 3600)
        return FormatText("%ld 小时 %ld 分 %ld 秒", seconds / 3600, seconds / 60 % 60, seconds % 60);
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
