#include "components/services/download/Downloader.h"
#include "components/services/download/CurlOnDemand.h"
#include "interfaces/Messages.h"
#include "platform/CString.h"
#include "platform/File.h"
#include "platform/Message.h"
#include "platform/Path.h"
#include "platform/Wnd.h"
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace zovother {
namespace {

bool Failed(int code) {
    return (code & 0xFFFF) != 0;
}

bool Exists(const char* path, bool* isFolder = nullptr, long long* size = nullptr) {
    struct stat st {};
    if (::stat(ToOsPath(path).c_str(), &st) != 0)
        return false;
    if (isFolder)
        *isFolder = S_ISDIR(st.st_mode);
    if (size)
        *size = (long long)st.st_size;
    return true;
}

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatText(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

bool SameMinute(const FILETIME& a, const FILETIME& b) {
    SYSTEMTIME x{}, y{};
    if (!FileTimeToSystemTime(&a, &x) || !FileTimeToSystemTime(&b, &y))
        return false;
    return x.wDay == y.wDay && x.wYear == y.wYear && x.wMonth == y.wMonth && x.wHour == y.wHour &&
           x.wMinute == y.wMinute && std::abs(int(x.wSecond) - int(y.wSecond)) < 2;
}

// What one GET attempt means for its round: a final code, the next attempt, or a new round
// after a body that broke off.
enum class GetStep { Final, Next, BrokeOff };

GetStep ClassifyGet(const HttpResult& r, int* code) {
    switch (r.outcome) {
    case HttpOutcome::Stopped:
        *code = DOWNLOAD_STOPPED;
        return GetStep::Final;
    case HttpOutcome::BadUrl:
        *code = DOWNLOAD_BAD_URL;
        return GetStep::Final;
    case HttpOutcome::ResolveFailed:
        *code = DOWNLOAD_RESOLVE_FAILED;
        return GetStep::Final;
    case HttpOutcome::ConnectFailed:
        *code = DOWNLOAD_CONNECT_FAILED;
        return GetStep::Final;
    case HttpOutcome::WriteFailed:
        *code = DOWNLOAD_WRITE_FAILED;
        return GetStep::Final;
    case HttpOutcome::Timeout:
        return GetStep::Next;
    case HttpOutcome::Unfinished:
        return GetStep::BrokeOff;
    case HttpOutcome::Answered:
        break;
    default:
        *code = DOWNLOAD_FAILED;
        return GetStep::Final;
    }
    switch (r.answer.answerClass) {
    case ANSWER_USABLE:
        *code = DOWNLOAD_DONE;
        return GetStep::Final;
    case ANSWER_RETRY:
        return GetStep::Next;
    case ANSWER_NOT_FOUND:
        *code = DOWNLOAD_NOT_FOUND;
        return GetStep::Final;
    default:
        *code = DOWNLOAD_FAILED;
        return GetStep::Final;
    }
}

const char kUpgradeAgent[] =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; .NET CLR 1.1.4322; .NET CLR 1.0.3705)";

// Why no transfer can run: which library could not be loaded, and the loader's reason.
std::string NoTransportText() {
    return FormatText("无法加载下载所需的库 %s，请安装该库后再试。（%s）", kCurlLibrary,
                      CurlLoadFailure().c_str());
}

const char kLoginOverHttps[] =
    "服务器要求登录，但密码不在网上明文传送：请通过HTTPS（https://开头的地址）访问该服务器。";

} // namespace

CDownloader::CDownloader(Use use) {
    if (use == Use::UpgradePrograms) {
        m_sendTimeout = 30000;
        m_receiveTimeout = 60000;
        m_retryInterval = 3000;
        m_retryCount = 30;
        m_defaultUserAgent = m_userAgent = kUpgradeAgent;
        m_resumeLeftovers = false;
        m_fallBackToOneConnection = true;
        m_workerStartDelay = 1000;
    }
}

CDownloader::~CDownloader() = default;

int CDownloader::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CDownloader::GetKey(ComponentKey* out) {
    *out = DownloadComponentKey();
}

void CDownloader::Destroy(int flags) {
    Stop();
    for (auto it = m_workers.rbegin(); it != m_workers.rend(); ++it)
        if ((*it)->thread.joinable())
            (*it)->thread.join();
    m_workers.clear();
    m_queue.clear();
    if (flags & 1)
        delete this;
    else
        this->~CDownloader();
}

// ---- Settings ----

void CDownloader::SetThreadPriority(int priority) {
    static const int kAccepted[] = {0, 1, 2, 15, -1, -2, -15};
    if (std::find(std::begin(kAccepted), std::end(kAccepted), priority) != std::end(kAccepted))
        m_threadPriority = priority;
}

int CDownloader::NiceFor(int priority, int callerNice) {
    // normal, above normal, highest, time-critical, below normal, lowest, idle
    int offset = 0;
    switch (priority) {
    case 1:
        offset = -5;
        break;
    case 2:
        offset = -10;
        break;
    case 15:
        offset = -20;
        break;
    case -1:
        offset = 5;
        break;
    case -2:
        offset = 10;
        break;
    case -15:
        offset = 39;
        break;
    default:
        break;
    }
    return std::clamp(callerNice + offset, -20, 19);
}

void CDownloader::SetThreadCount(int count) {
    m_threadCount = count >= 1 && count <= 128 ? count : 5;
}

void CDownloader::SetRetry(int intervalMs, int count) {
    m_retryInterval = intervalMs;
    m_retryCount = count == 0 ? 10 : count;
}

void CDownloader::SetTimeouts(int sendMs, int receiveMs, int reservedMs) {
    if (sendMs)
        m_sendTimeout = sendMs;
    if (receiveMs)
        m_receiveTimeout = receiveMs;
    if (reservedMs)
        m_reservedTimeout = reservedMs;
}

void CDownloader::SetUserAgent(const char* agent) {
    m_userAgent = agent && *agent ? agent : m_defaultUserAgent;
}

void CDownloader::SetReferer(const char* url) {
    m_referer = url && *url ? url : "http://www.zovana.com/";
}

void CDownloader::SetProxy(const char* host, int port, BOOL use, BOOL auth, const char* user,
                           const char* password) {
    if (use && host && *host) {
        m_useProxy = true;
        m_proxyHost = host;
        m_proxyPort = port;
        m_proxyAuth = auth && user && *user;
        m_proxyUser = m_proxyAuth ? user : "";
        m_proxyPassword = m_proxyAuth && password ? password : "";
    } else {
        m_useProxy = false;
        m_proxyPort = 0;
        m_proxyHost.clear();
        m_proxyUser.clear();
        m_proxyPassword.clear();
        m_proxyAuth = false;
    }
}

void CDownloader::SetAuth(BOOL enable, const char* user, const char* password) {
    m_serverAuth = enable != 0;
    if (user)
        m_serverUser = user;
    if (password)
        m_serverPassword = password;
}

const char* CDownloader::GetErrorText() {
    return m_errorText.c_str();
}

void CDownloader::SetNotifyWindow(HWND window, int value, BOOL enable) {
    if (enable && ::IsWindow(window)) {
        m_notifyWindow = window;
        m_notifyValue = value;
        m_notifyEnabled = true;
    } else {
        m_notifyWindow = nullptr;
        m_notifyValue = 0;
        m_notifyEnabled = false;
    }
}

void CDownloader::Notify(int code, long long value) const {
    if (m_notifyEnabled && ::IsWindow(m_notifyWindow))
        ::PostMessage(m_notifyWindow, WM_DOWNLOAD_NOTIFY, WPARAM(code), LPARAM(value));
}

void CDownloader::Send(int code, const char* url) const {
    if (m_notifyEnabled && ::IsWindow(m_notifyWindow))
        ::SendMessage(m_notifyWindow, WM_DOWNLOAD_NOTIFY, WPARAM(code), LPARAM(url));
}

void CDownloader::Wait(int ms) const {
    // In steps, so a stop is seen at once; the caller's messages run on the GUI thread.
    for (int waited = 0; waited < ms && !m_stopRequested; waited += 10) {
        PumpPendingMessages();
        Sleep(DWORD(std::min(10, ms - waited)));
    }
}

HttpRequest CDownloader::BaseRequest(const std::string& url, const std::string& origin,
                                     bool* loginWithheld) const {
    HttpRequest r;
    r.url = url;
    r.userAgent = m_userAgent;
    r.referer = m_referer;
    r.connectTimeoutMs = m_sendTimeout;
    r.receiveTimeoutMs = m_receiveTimeout;
    r.useProxy = m_useProxy;
    r.proxyHost = m_proxyHost;
    r.proxyPort = m_proxyPort;
    r.proxyAuth = m_useProxy && m_proxyAuth;
    r.proxyUser = m_proxyUser;
    r.proxyPassword = m_proxyPassword;
    r.stop = &m_stopRequested;
    r.caFile = m_caFile;
    // The server's credentials go only over HTTPS and only to the server the caller named.
    ParsedUrl u;
    const bool parsed = ParseUrl(url.c_str(), &u);
    if (m_serverAuth && parsed && u.scheme == "https" && OriginOf(url.c_str()) == OriginOf(origin.c_str()))
        r.serverCredentials = Base64Encode(m_serverUser + ":" + m_serverPassword);
    if (loginWithheld)
        *loginWithheld = m_serverAuth && parsed && u.scheme == "http";
    return r;
}

// ---- Queue ----

int CDownloader::GetJobCount() {
    return int(m_queue.size());
}

void CDownloader::RemoveJob(int index) {
    if (!m_queueRunning && index >= 0 && index < int(m_queue.size()))
        m_queue.erase(m_queue.begin() + index);
}

int CDownloader::GetJob(int index, const char** url, const char** file) {
    if (index < 0 || index >= int(m_queue.size()))
        return 0;
    if (url)
        *url = m_queue[size_t(index)].first.c_str();
    if (file)
        *file = m_queue[size_t(index)].second.c_str();
    return 1;
}

int CDownloader::AddJob(const char* url, const char* file) {
    if (m_queueRunning || !url || !file)
        return 0;
    for (const auto& job : m_queue)
        if (CString(job.first.c_str()).CompareNoCase(url) == 0 &&
            CString(job.second.c_str()).CompareNoCase(file) == 0)
            return 0;
    m_queue.emplace_back(url, file);
    return 1;
}

void CDownloader::ClearJobs() {
    if (!m_queueRunning)
        m_queue.clear();
}

int CDownloader::RunQueue(BOOL continueOnError) {
    if (m_queueRunning)
        return DOWNLOAD_FAILED;
    m_queueRunning = true;
    int result = DOWNLOAD_DONE;
    size_t index = 0;
    const size_t jobs = m_queue.size();
    for (size_t n = 0; n < jobs; ++n) {
        if (index >= m_queue.size())
            break;
        const std::string url = m_queue[index].first, file = m_queue[index].second;
        Send(DOWNLOAD_NOTIFY_JOB_START, url.c_str());
        const int code = Download(url.c_str(), file.c_str(), FALSE);
        if (!Failed(code)) {
            Send(DOWNLOAD_NOTIFY_JOB_DONE, url.c_str());
            m_queue.erase(m_queue.begin() + long(index));
            continue;
        }
        Send(DOWNLOAD_NOTIFY_JOB_FAILED, url.c_str());
        result = code;
        if (!continueOnError)
            break;
        ++index;
    }
    m_queueRunning = false;
    return result;
}

// ---- Stop ----

void CDownloader::Stop() {
    m_stopRequested = true;
    while (m_runningWorkers > 0) {
        PumpPendingMessages();
        Sleep(10);
    }
}

// ---- Files ----

FILETIME CDownloader::GetPartialFileTime() {
    SYSTEMTIME st{};
    st.wYear = 1999;
    st.wMonth = 9;
    st.wDay = 9;
    st.wHour = 9;
    st.wMinute = 9;
    st.wSecond = 9;
    FILETIME ft{};
    SystemTimeToFileTime(&st, &ft);
    return ft;
}

bool CDownloader::IsSafeTarget(const char* path) {
    if (!path || !*path)
        return false;
    std::string p = path;
    std::replace(p.begin(), p.end(), '/', '\\');
    size_t start = 0;
    while (start <= p.size()) {
        const size_t end = std::min(p.find('\\', start), p.size());
        if (p.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

bool CDownloader::CreateFolders(const char* path) {
    if (!path || !*path)
        return false;
    bool folder = false;
    if (Exists(path, &folder))
        return folder; // a file in the way is the user's: never deleted for a folder
    std::string p = path;
    for (size_t i = 1; i < p.size(); ++i)
        if (p[i] == '\\' || p[i] == '/')
            CreateDirectory(p.substr(0, i).c_str(), nullptr);
    CreateDirectory(path, nullptr);
    return Exists(path, &folder) && folder;
}

int CDownloader::CheckLocalFile(long long* localSize) {
    const std::string& file = m_record.SaveFile();
    const std::string recordFile = m_record.RecordFile();
    long long size = 0;
    if (!Exists(recordFile.c_str())) {
        if (Exists(file.c_str(), nullptr, &size)) {
            *localSize = size;
            return 1;
        }
        return 3;
    }
    // Only a record whose segments cover the file once, in order, is resumed from: a damaged one
    // would leave ranges unfetched or fetch them into the wrong place.
    if (m_record.Load() && m_record.IsConsistent() && Exists(file.c_str(), nullptr, &size) &&
        size == m_record.GetFileSize()) {
        *localSize = size;
        return 2;
    }
    DeleteFile(file.c_str());
    DeleteFile(recordFile.c_str());
    return 3;
}

bool CDownloader::InitDownloadInfo(const char* url, const char* file, int size, const char* etag,
                                   uint32_t timeLow, uint32_t timeHigh) {
    m_record.Reset();
    m_record.SetUrl(url);
    m_record.SetSaveFile(file);
    m_record.SetETag(etag);
    m_record.SetFileSize(size);
    m_record.SetFileTime(timeLow, timeHigh);
    m_record.Split(size, m_threadCount);
    std::string path = file;
    const size_t slash = path.find_last_of("\\/");
    if (slash != std::string::npos && slash > 0 && !CreateFolders(path.substr(0, slash).c_str()))
        return false;
    return m_record.Save();
}

// ---- HEAD ----

int CDownloader::GetDownloadFileInfo(long long* size, std::string* etag, FILETIME* lastModified,
                                     bool* hasLastModified) {
    int redirects = 0, rounds = 0;
    for (;;) {
        if (m_stopRequested)
            return DOWNLOAD_STOPPED;
        ParsedUrl u;
        if (!ParseUrl(m_currentUrl.c_str(), &u))
            return DOWNLOAD_BAD_URL;
        bool again = false;
        for (int attempt = 0; attempt < m_retryCount && !again; ++attempt) {
            const bool last = attempt + 1 >= m_retryCount;
            if (attempt > 0)
                Wait(m_retryInterval);
            if (m_stopRequested)
                return DOWNLOAD_STOPPED;
            bool withheld = false;
            HttpRequest request = BaseRequest(m_currentUrl, m_originUrl, &withheld);
            request.head = true;
            const HttpResult r = PerformHttp(request);
            if (withheld && r.headerSeen && r.answer.status == 401)
                m_loginRefused = true;
            switch (r.outcome) {
            case HttpOutcome::Stopped:
                return DOWNLOAD_STOPPED;
            case HttpOutcome::BadUrl:
                return DOWNLOAD_BAD_URL;
            case HttpOutcome::ResolveFailed:
                return DOWNLOAD_RESOLVE_FAILED;
            case HttpOutcome::ConnectFailed:
                return DOWNLOAD_CONNECT_FAILED;
            case HttpOutcome::Timeout:
                if (last)
                    return DOWNLOAD_FAILED;
                continue;
            case HttpOutcome::Answered:
                break;
            default:
                return DOWNLOAD_FAILED;
            }
            switch (r.answer.answerClass) {
            case ANSWER_REDIRECT:
                if (++redirects > kMaxRedirects)
                    return DOWNLOAD_FAILED;
                m_currentUrl = r.answer.location;
                again = true;
                break;
            case ANSWER_USABLE:
                *size = r.answer.contentLength;
                *etag = r.answer.etag;
                *lastModified = r.answer.hasLastModified ? r.answer.lastModified : FILETIME{0, 0};
                *hasLastModified = r.answer.hasLastModified;
                return DOWNLOAD_DONE;
            case ANSWER_RETRY:
                if (last) {
                    if (++rounds >= kMaxRetryRounds)
                        return DOWNLOAD_FAILED;
                    again = true;
                }
                break;
            case ANSWER_NOT_FOUND:
                return DOWNLOAD_NOT_FOUND;
            default:
                return DOWNLOAD_FAILED;
            }
        }
        if (!again)
            return DOWNLOAD_FAILED;
    }
}

int CDownloader::GetRedirect(const char* url, char* out) {
    ParsedUrl u;
    if (!url || !out || !ParseUrl(url, &u) || m_stopRequested)
        return 0;
    for (int attempt = 0; attempt < m_retryCount; ++attempt) {
        if (attempt > 0)
            Wait(m_retryInterval);
        if (m_stopRequested)
            return 0;
        HttpRequest request = BaseRequest(url, url);
        request.head = true;
        const HttpResult r = PerformHttp(request);
        if (r.outcome == HttpOutcome::Timeout)
            continue;
        if (r.outcome != HttpOutcome::Answered)
            return 0;
        if (r.answer.answerClass == ANSWER_RETRY)
            continue;
        if (r.answer.answerClass != ANSWER_REDIRECT)
            return 0;
        std::string decoded;
        if (!UrlDecode(r.answer.location.c_str(), &decoded))
            return 0;
        const size_t n = std::min<size_t>(decoded.size(), 1023);
        std::memcpy(out, decoded.data(), n);
        out[n] = 0;
        return 1;
    }
    return 0;
}

// ---- Segmented download ----

void CDownloader::AddDone(long long bytes) {
    std::lock_guard<std::mutex> g(m_fileMutex);
    m_bytesDone += bytes;
    Notify(DOWNLOAD_NOTIFY_PROGRESS, m_bytesDone);
}

bool CDownloader::TooLarge(long long size) {
    if (m_maxSize < 0 || size <= m_maxSize)
        return false;
    m_tooLarge = true;
    m_errorText = FormatText("文件太大！服务器给出的大小为%lld字节，最多允许%lld字节", size, m_maxSize);
    return true;
}

int CDownloader::LockTarget(const char* file) {
    const std::string target = ToOsPath(file);
    for (;;) {
        if (m_stopRequested)
            return DOWNLOAD_STOPPED;
        const CTargetLock::Outcome got = m_targetLock.TryAcquire(target);
        if (got == CTargetLock::Held)
            return DOWNLOAD_DONE;
        if (got == CTargetLock::Error)
            return DOWNLOAD_FAILED;
        // Another engine, here or in another program, writes this file: its turn first.
        PumpPendingMessages();
        Sleep(10);
    }
}

int CDownloader::Download(const char* url, const char* file, BOOL restart) {
    m_stopRequested = false;
    int result = DownloadOnce(url, file, restart);
    if (m_fallBackToOneConnection && Failed(result) && result != DOWNLOAD_STOPPED && !m_stopRequested &&
        m_threadCount > 1) {
        m_threadCount = 1;
        result = DownloadOnce(url, file, restart);
    }
    return result;
}

int CDownloader::DownloadOnce(const char* url, const char* file, BOOL restart) {
    m_result = DOWNLOAD_DONE;
    m_rangeRefused = false;
    m_loginRefused = false;
    m_tooLarge = false;
    m_errorText.clear();
    if (!url)
        return DOWNLOAD_BAD_URL;
    if (!IsSafeTarget(file)) {
        m_errorText = FormatText("创建空的文件失败！CreateFile(%s...) failed, errno=%ld", file ? file : "",
                                 long(EINVAL));
        return DOWNLOAD_CREATE_FAILED;
    }
    // The lock file lives beside the target, so its folder comes first.
    const std::string path = file;
    const size_t slash = path.find_last_of("\\/");
    if (slash != std::string::npos && slash > 0 && !CreateFolders(path.substr(0, slash).c_str())) {
        m_errorText = "初始化下载信息失败！InitDownloadInfo(...) = FALSE";
        return DOWNLOAD_RECORD_FAILED;
    }
    const int locked = LockTarget(file);
    if (locked != DOWNLOAD_DONE) {
        if (locked == DOWNLOAD_STOPPED)
            return locked;
        const long error = errno;
        m_errorText = FormatText("创建Mutex失败！, errno=%ld, szMutexName=%s", error,
                                 CTargetLock::LockFileOf(file).c_str());
        Notify(DOWNLOAD_NOTIFY_FAILED, 0);
        return DOWNLOAD_FAILED;
    }
    const CTargetLock::Scope unlock{m_targetLock};

    m_record.SetSaveFile(file);
    const std::string recordFile = m_record.RecordFile();
    if (restart) {
        DeleteFile(file);
        DeleteFile(recordFile.c_str());
    }
    long long localSize = 0;
    int kind = CheckLocalFile(&localSize);
    if (kind == 2 && !m_resumeLeftovers) {
        // What an earlier run left is fetched again from the start.
        DeleteFile(file);
        DeleteFile(recordFile.c_str());
        kind = 3;
    }
    m_currentUrl = url;
    m_originUrl = url;
    m_remoteSize = 0;
    long long size = 0;
    std::string etag;
    FILETIME modified{0, 0};
    bool hasModified = false;
    int code = GetDownloadFileInfo(&size, &etag, &modified, &hasModified);
    if (code == DOWNLOAD_DONE && (size < 0 || size > 0x7FFFFFFF))
        code = DOWNLOAD_FAILED; // the record keeps sizes as 32-bit numbers
    if (code != DOWNLOAD_DONE) {
        m_errorText = FormatText("获取文件头信息失败！GetDownloadFileInfo(...) = %d", code);
        if (m_loginRefused)
            m_errorText += kLoginOverHttps;
        if (!CurlLoadFailure().empty())
            m_errorText = NoTransportText();
        return code;
    }
    if (TooLarge(size))
        return DOWNLOAD_FAILED;
    m_remoteSize = size;
    if (m_stopRequested)
        return DOWNLOAD_STOPPED;
    if (kind == 2 && !m_record.Matches(url, file, etag.c_str(), int(size), modified.dwLowDateTime,
                                       modified.dwHighDateTime)) {
        DeleteFile(file);
        DeleteFile(recordFile.c_str());
        kind = 3;
    }
    if (kind == 1) {
        FILETIME local{};
        if (hasModified && GetFileLastWriteTime(file, &local) && SameMinute(local, modified) &&
            localSize == size) {
            Notify(DOWNLOAD_NOTIFY_START, size);
            Notify(DOWNLOAD_NOTIFY_DONE, size);
            return DOWNLOAD_CURRENT;
        }
        kind = 3;
    }
    if (kind == 3) {
        if (!InitDownloadInfo(url, file, int(size), etag.c_str(), modified.dwLowDateTime,
                              modified.dwHighDateTime)) {
            m_errorText = "初始化下载信息失败！InitDownloadInfo(...) = FALSE";
            return DOWNLOAD_RECORD_FAILED;
        }
        SetFileAttributes(file, FILE_ATTRIBUTE_NORMAL);
        const int fd = ::open(ToOsPath(file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | m_openFlags, 0644);
        if (fd < 0 || ::ftruncate(fd, off_t(size)) != 0) {
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            m_errorText =
                FormatText("创建空的文件失败！CreateFile(%s...) failed, errno=%ld", file, long(error));
            return DOWNLOAD_CREATE_FAILED;
        }
        ::close(fd);
        const FILETIME partial = GetPartialFileTime();
        SetFileLastWriteTime(file, &partial);
    }
    if (m_stopRequested)
        return DOWNLOAD_STOPPED;

    Notify(DOWNLOAD_NOTIFY_START, size);
    m_bytesDone = 0;
    int result = RunWorkers();
    if (m_rangeRefused && !m_stopRequested) {
        // The server sends whole files only: one connection from the start, never a whole
        // answer written at every worker's offset.
        m_record.Reset();
        m_record.SetUrl(url);
        m_record.SetSaveFile(file);
        m_record.SetETag(etag.c_str());
        m_record.SetFileSize(int(size));
        m_record.SetFileTime(modified.dwLowDateTime, modified.dwHighDateTime);
        m_record.AddSegment(0, int(size), 0);
        m_record.Save();
        m_rangeRefused = false;
        m_result = DOWNLOAD_DONE;
        m_bytesDone = 0;
        result = RunWorkers();
    }
    if (!Failed(result) && !m_record.IsComplete())
        result = m_result = DOWNLOAD_FAILED; // never a success with a range left unfetched
    if (Failed(result)) {
        const FILETIME partial = GetPartialFileTime();
        SetFileLastWriteTime(file, &partial);
        m_record.Save();
        Notify(DOWNLOAD_NOTIFY_FAILED, m_bytesDone);
        return result;
    }
    if (hasModified) {
        SetFileLastWriteTime(file, &modified);
    } else {
        // No server time: the file is dated now, not left with the unfinished mark.
        FILETIME now{};
        GetSystemTimeAsFileTime(&now);
        SetFileLastWriteTime(file, &now);
    }
    DeleteFile(recordFile.c_str());
    Notify(DOWNLOAD_NOTIFY_DONE, size);
    return result;
}

int CDownloader::RunWorkers() {
    const int n = m_record.GetSegmentCount();
    // Every worker slot exists before the first thread starts; the array never grows under them.
    m_workers.clear();
    m_workers.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        m_workers.push_back(std::make_unique<Worker>());
    m_runningWorkers = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            WaitBetweenWorkers(m_workerStartDelay);
        ++m_runningWorkers;
        try {
            m_workers[size_t(i)]->thread = std::thread([this, i] { DownloadThread(size_t(i)); });
        } catch (const std::system_error&) {
            // Its segment is not done: the download fails and resumes later.
            --m_runningWorkers;
            m_result = DOWNLOAD_FAILED;
        }
    }
    for (int rounds = 1; m_runningWorkers > 0; ++rounds) {
        PumpPendingMessages();
        Sleep(10);
        if (rounds % 12 == 0)
            m_record.Save();
    }
    for (auto it = m_workers.rbegin(); it != m_workers.rend(); ++it)
        if ((*it)->thread.joinable())
            (*it)->thread.join();
    m_workers.clear();
    return m_result;
}

void CDownloader::WaitBetweenWorkers(int ms) const {
    for (int waited = 0; waited < ms && !m_stopRequested && !Failed(m_result); waited += 10) {
        PumpPendingMessages();
        Sleep(10);
    }
}

void CDownloader::DownloadThread(size_t index) {
    if (Failed(m_result)) {
        --m_runningWorkers;
        return;
    }
    // This thread alone (a thread's nice value on Linux); a raise the system refuses leaves it
    // at the caller's.
    errno = 0;
    const int callerNice = ::getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), NiceFor(m_threadPriority, callerNice));
    const std::string file = m_record.SaveFile();
    int fd = -1;
    int error = 0;
    for (int attempt = 0; attempt < 5 && !m_stopRequested; ++attempt) {
        fd = ::open(ToOsPath(file.c_str()).c_str(), O_WRONLY | O_CLOEXEC | m_openFlags);
        if (fd >= 0)
            break;
        error = errno;
        for (int waited = 0; waited < 1000 && !m_stopRequested; waited += 10)
            Sleep(10);
    }
    if (fd < 0) {
        std::lock_guard<std::mutex> g(m_fileMutex);
        if (m_stopRequested) {
            m_result = DOWNLOAD_STOPPED;
        } else {
            m_errorText =
                FormatText("在DownloadThread(...)中打开文件%s失败！, errno=%ld", file.c_str(), long(error));
            m_result = DOWNLOAD_FAILED;
        }
        --m_runningWorkers;
        return;
    }
    const int code = DownloadSegment(index, fd);
    ::close(fd);
    std::lock_guard<std::mutex> g(m_fileMutex);
    if (Failed(code))
        m_result = code;
    --m_runningWorkers;
}

int CDownloader::DownloadSegment(size_t index, int fd) {
    const int i = int(index);
    if (Failed(m_result))
        return DOWNLOAD_DONE;
    const int begin = m_record.GetSegmentBegin(i), end = m_record.GetSegmentEnd(i);
    // One past the segment's last byte: the last segment's end is the file size itself.
    const long long stopAt = std::min((long long)end + 1, m_remoteSize);
    int current = m_record.GetSegmentCurrent(i);
    if (current > end || current >= m_remoteSize) {
        AddDone((long long)end - begin + 1);
        return DOWNLOAD_DONE;
    }
    if (current > begin)
        AddDone(current - begin);
    int retries = m_retryCount;
    for (int unfinished = 0;; ++unfinished) {
        bool brokeOff = false;
        for (int attempt = 0; attempt < retries && !brokeOff; ++attempt) {
            if (attempt > 0)
                Wait(m_retryInterval);
            if (Failed(m_result))
                return DOWNLOAD_DONE;
            if (m_stopRequested)
                return DOWNLOAD_STOPPED;
            current = m_record.GetSegmentCurrent(i);
            long long pos = current;
            bool refused = false;
            bool withheld = false;
            HttpRequest request = BaseRequest(m_currentUrl, m_originUrl, &withheld);
            request.hasRange = true;
            request.rangeBegin = current;
            request.rangeEnd = end;
            request.onHeader = [&](const ParsedAnswer& a) {
                if (a.answerClass != ANSWER_USABLE)
                    return false;
                // A whole file instead of the range is taken only where it starts: at byte 0 of
                // a download in one piece.
                if (a.status != 206 && !(current == 0 && (long long)end + 1 >= m_remoteSize)) {
                    refused = true;
                    return false;
                }
                return true;
            };
            request.onBody = [&](const char* data, size_t n) {
                // Never past the segment's end, into another worker's range or past the file.
                const long long room = stopAt - pos;
                const size_t take = room > 0 ? std::min<size_t>(n, size_t(room)) : 0;
                if (take && ::pwrite(fd, data, take, off_t(pos)) != ssize_t(take))
                    return false;
                pos += (long long)take;
                m_record.SetSegmentCurrent(i, int(pos));
                if (take)
                    AddDone((long long)take);
                return true;
            };
            const HttpResult r = PerformHttp(request);
            if (withheld && r.headerSeen && r.answer.status == 401)
                m_loginRefused = true;
            if (refused) {
                m_rangeRefused = true;
                std::lock_guard<std::mutex> g(m_fileMutex);
                m_result = DOWNLOAD_FAILED;
                return DOWNLOAD_FAILED;
            }
            int code = 0;
            const GetStep step = ClassifyGet(r, &code);
            if (step == GetStep::Final)
                return code;
            brokeOff = step == GetStep::BrokeOff;
        }
        if (!brokeOff || unfinished + 1 >= kMaxUnfinishedRounds)
            return DOWNLOAD_FAILED;
        Wait(m_retryInterval);
        ++retries;
    }
}

// ---- One connection ----

int CDownloader::DownloadSimple(const char* url, const char* file) {
    if (m_stopRequested)
        return DOWNLOAD_STOPPED;
    m_loginRefused = false;
    m_tooLarge = false;
    m_errorText.clear();
    // The same URL rules as every other request, before any file is touched.
    ParsedUrl parsed;
    if (!url || !ParseUrl(url, &parsed))
        return DOWNLOAD_BAD_URL;
    if (!IsSafeTarget(file))
        return DOWNLOAD_WRITE_FAILED;
    const int locked = LockTarget(file);
    if (locked == DOWNLOAD_STOPPED)
        return locked;
    if (locked != DOWNLOAD_DONE)
        return DOWNLOAD_WRITE_FAILED; // no lock file beside it: the file cannot be made either
    const CTargetLock::Scope unlock{m_targetLock};
    m_currentUrl = url;
    m_originUrl = url;
    // A raised count lasts for this call only.
    int retries = m_retryCount;
    for (int unfinished = 0;; ++unfinished) {
        bool brokeOff = false;
        for (int attempt = 0; attempt < retries && !brokeOff; ++attempt) {
            if (attempt > 0)
                Wait(m_retryInterval);
            if (m_stopRequested)
                return DOWNLOAD_STOPPED;
            int fd = -1;
            long long written = 0;
            bool withheld = false;
            HttpRequest request = BaseRequest(m_currentUrl, m_originUrl, &withheld);
            request.onHeader = [&](const ParsedAnswer& a) {
                if (a.answerClass != ANSWER_USABLE || TooLarge(a.contentLength))
                    return false;
                SetFileAttributes(file, FILE_ATTRIBUTE_NORMAL);
                for (int tries = 0; tries < 5 && fd < 0 && !m_stopRequested; ++tries) {
                    fd = ::open(ToOsPath(file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | m_openFlags, 0644);
                    if (fd < 0)
                        Wait(1000);
                }
                return true;
            };
            request.onBody = [&](const char* data, size_t n) {
                if (m_maxSize >= 0 && written + (long long)n > m_maxSize) {
                    TooLarge(written + (long long)n);
                    return false;
                }
                written += (long long)n;
                return fd >= 0 && ::write(fd, data, n) == ssize_t(n);
            };
            const HttpResult r = PerformHttp(request);
            if (fd >= 0)
                ::close(fd);
            if (r.outcome == HttpOutcome::NoTransport) {
                m_errorText = NoTransportText();
                return DOWNLOAD_FAILED;
            }
            if (m_tooLarge)
                return DOWNLOAD_FAILED;
            if (withheld && r.headerSeen && r.answer.status == 401) {
                m_loginRefused = true;
                m_errorText = kLoginOverHttps;
            }
            int code = 0;
            const GetStep step = ClassifyGet(r, &code);
            if (step == GetStep::Final && code == DOWNLOAD_DONE && fd < 0) {
                // An empty body never called for the file: it is made now.
                const int created =
                    ::open(ToOsPath(file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | m_openFlags, 0644);
                if (created < 0)
                    return DOWNLOAD_WRITE_FAILED;
                ::close(created);
            }
            if (step == GetStep::Final)
                return code;
            brokeOff = step == GetStep::BrokeOff;
        }
        if (!brokeOff || unfinished + 1 >= kMaxUnfinishedRounds)
            return DOWNLOAD_FAILED;
        Wait(m_retryInterval);
        ++retries;
    }
}

} // namespace zovother
