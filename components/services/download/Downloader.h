#pragma once
#include "components/services/download/DownloadRecord.h"
#include "components/services/download/HttpTransfer.h"
#include "components/services/download/TargetLock.h"
#include "interfaces/IDownload.h"
#include "platform/Time.h"
#include <atomic>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zovother {

// The download engine (IDownload) over libcurl: HEAD for the file's size and validators, GET in
// one connection or in byte-range segments, one worker thread per segment.
class CDownloader : public IDownload {
public:
    // Who the engine works for. The upgrade programs run without the host and over bad lines:
    // longer time-outs, 30 attempts 3 s apart, a browser's User-Agent, no resumption of a
    // download left from an earlier run, workers started 1 s apart, and a failed download in
    // several connections run once more in one (which then stays the setting).
    enum class Use { Host, UpgradePrograms };
    explicit CDownloader(Use use = Use::Host);
    CDownloader(const CDownloader&) = delete;
    CDownloader& operator=(const CDownloader&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int RunQueue(BOOL continueOnError) override;
    int GetJobCount() override;
    void RemoveJob(int index) override;
    int GetJob(int index, const char** url, const char** file) override;
    int AddJob(const char* url, const char* file) override;
    void ClearJobs() override;
    void SetThreadPriority(int priority) override;
    void SetThreadCount(int count) override;
    void Stop() override;
    int GetRedirect(const char* url, char* out) override;
    void SetNotifyWindow(HWND window, int value, BOOL enable) override;
    int Download(const char* url, const char* file, BOOL restart) override;
    void SetRetry(int intervalMs, int count) override;
    void SetTimeouts(int sendMs, int receiveMs, int reservedMs) override;
    void SetUserAgent(const char* agent) override;
    void SetReferer(const char* url) override;
    void SetProxy(const char* host, int port, BOOL use, BOOL auth, const char* user,
                  const char* password) override;
    void SetAuth(BOOL enable, const char* user, const char* password) override;
    const char* GetErrorText() override;
    int DownloadSimple(const char* url, const char* file) override;
    void Destroy(int flags) override;

    // The HEAD step of Download on currentUrl: size, ETag and Last-Modified of the file.
    int GetDownloadFileInfo(long long* size, std::string* etag, FILETIME* lastModified,
                            bool* hasLastModified);
    // The last-write time that marks an unfinished file: 1999-09-09 09:09:09 UTC.
    static FILETIME GetPartialFileTime();
    // Creates the folder path and its parents; never deletes a file in the way.
    static bool CreateFolders(const char* path);
    // A target path the engine writes: no ".." component.
    static bool IsSafeTarget(const char* path);

    // Certificate authorities (a PEM file) trusted for https in place of the system's; empty
    // restores the system's.
    void SetCaFile(const std::string& file) { m_caFile = file; }
    // At most bytes for each later download: a larger size or Content-Length is refused before
    // anything is written (DOWNLOAD_FAILED with an error text) and no more is ever written. A
    // negative value: no limit (the default).
    void SetMaxSize(long long bytes) { m_maxSize = bytes < 0 ? -1 : bytes; }
    long long MaxSize() const { return m_maxSize; }
    // Target files are opened without following a symbolic link.
    void SetNoFollow(bool on) { m_openFlags = on ? O_NOFOLLOW : 0; }

    const CDownloadRecord& Record() const { return m_record; }
    int ThreadCount() const { return m_threadCount; }
    int RetryCount() const { return m_retryCount; }
    const std::string& CurrentUrl() const { return m_currentUrl; }
    int ThreadPriority() const { return m_threadPriority; }
    // The nice value a worker thread runs at for a priority, from the caller's nice value.
    static int NiceFor(int priority, int callerNice);

    // Caps of the rounds the engine goes on without an answer it can use.
    static constexpr int kMaxRedirects = 10;
    static constexpr int kMaxRetryRounds = 10;
    static constexpr int kMaxUnfinishedRounds = 10;

private:
    struct Worker {
        std::thread thread;
    };
    ~CDownloader() override;

    HttpRequest BaseRequest(const std::string& url, const std::string& origin,
                            bool* loginWithheld = nullptr) const;
    int DownloadOnce(const char* url, const char* file, BOOL restart);
    // Waits, pumping messages, until this engine holds the target's lock: DOWNLOAD_DONE, or
    // DOWNLOAD_STOPPED, or DOWNLOAD_FAILED with errno set.
    int LockTarget(const char* file);
    void WaitBetweenWorkers(int ms) const;
    bool TooLarge(long long size);
    void Notify(int code, long long value) const;
    void Send(int code, const char* url) const;
    void Wait(int ms) const;
    int CheckLocalFile(long long* localSize);
    bool InitDownloadInfo(const char* url, const char* file, int size, const char* etag, uint32_t timeLow,
                          uint32_t timeHigh);
    int RunWorkers();
    void DownloadThread(size_t index);
    int DownloadSegment(size_t index, int fd);
    void AddDone(long long bytes);

    // Settings.
    std::string m_referer = "http://www.zovana.com/";
    std::string m_defaultUserAgent = "VARROW_ZOV";
    std::string m_userAgent = "VARROW_ZOV";
    bool m_resumeLeftovers = true;
    bool m_fallBackToOneConnection = false;
    int m_workerStartDelay = 0; // ms between the starts of two workers
    long long m_maxSize = -1;
    std::string m_currentUrl;
    std::string m_originUrl; // the URL the caller gave: credentials stay with its origin
    std::string m_caFile;
    int m_reservedTimeout = 10000, m_receiveTimeout = 30000, m_sendTimeout = 10000;
    int m_retryInterval = 1000, m_retryCount = 5;
    bool m_useProxy = false;
    std::string m_proxyHost;
    int m_proxyPort = 80;
    bool m_serverAuth = false;
    std::string m_serverUser, m_serverPassword;
    bool m_proxyAuth = false;
    std::string m_proxyUser, m_proxyPassword;
    int m_notifyValue = 0;
    bool m_notifyEnabled = false;
    HWND m_notifyWindow = nullptr;
    int m_threadCount = 5;
    int m_threadPriority = 1;
    int m_openFlags = 0;

    // One download.
    std::atomic<bool> m_stopRequested{false};
    std::atomic<int> m_result{DOWNLOAD_DONE};
    std::atomic<bool> m_rangeRefused{false};
    std::atomic<bool> m_loginRefused{false}; // a server asked for the login withheld over plain HTTP
    bool m_tooLarge = false;
    CTargetLock m_targetLock;
    std::string m_errorText;
    CDownloadRecord m_record;
    // The workers' shared state in this process (bytesDone, the result, the progress posts);
    // m_targetLock keeps other engines and processes off the file.
    std::mutex m_fileMutex;
    std::atomic<int> m_runningWorkers{0};
    std::vector<std::unique_ptr<Worker>> m_workers;
    long long m_remoteSize = 0;
    long long m_bytesDone = 0;

    std::vector<std::pair<std::string, std::string>> m_queue;
    bool m_queueRunning = false;
};

} // namespace zovother
