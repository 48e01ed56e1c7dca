#pragma once
#include "components/services/download/DownloadRecord.h"
#include "components/services/download/HttpTransfer.h"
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
    CDownloader();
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
    // A download whose file is larger than maxBytes fails before anything is written, and a body
    // that runs past it is cut off there; 0: no limit.
    void SetMaxSize(long long maxBytes) { m_maxSize = maxBytes; }
    // Target files are opened without following a symbolic link.
    void SetNoFollow(bool on) { m_openFlags = on ? O_NOFOLLOW : 0; }

    const CDownloadRecord& Record() const { return m_record; }
    int ThreadCount() const { return m_threadCount; }
    int RetryCount() const { return m_retryCount; }
    const std::string& CurrentUrl() const { return m_currentUrl; }

    // Caps of the rounds the engine goes on without an answer it can use.
    static constexpr int kMaxRedirects = 10;
    static constexpr int kMaxRetryRounds = 10;
    static constexpr int kMaxUnfinishedRounds = 10;

private:
    struct Worker {
        std::thread thread;
    };
    ~CDownloader() override;

    HttpRequest BaseRequest(const std::string& url, const std::string& origin) const;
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
    std::string m_userAgent = "VARROW_ZOV";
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
    long long m_maxSize = 0;
    int m_openFlags = 0;

    // One download.
    std::atomic<bool> m_stopRequested{false};
    std::atomic<int> m_result{DOWNLOAD_DONE};
    std::atomic<bool> m_rangeRefused{false};
    std::string m_errorText;
    CDownloadRecord m_record;
    std::mutex m_fileMutex; // segment state, bytesDone, the result and the progress posts
    std::atomic<int> m_runningWorkers{0};
    std::vector<std::unique_ptr<Worker>> m_workers;
    long long m_remoteSize = 0;
    long long m_bytesDone = 0;

    std::vector<std::pair<std::string, std::string>> m_queue;
    bool m_queueRunning = false;
};

} // namespace zovother
