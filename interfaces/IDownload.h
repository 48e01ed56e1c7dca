#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

inline ComponentKey DownloadComponentKey() { return ComponentKey::Make("ZovOther.dll", "IDownload"); }

// Download result codes: success when the low 16 bits are zero.
enum : int {
    DOWNLOAD_DONE = 0x10000,
    DOWNLOAD_CURRENT = 0x20000,     // the local file is already current (Download only)
    DOWNLOAD_BAD_URL = 1,
    DOWNLOAD_STOPPED = 2,
    DOWNLOAD_CONNECT_FAILED = 4,    // for a reason other than a time-out
    DOWNLOAD_RESOLVE_FAILED = 8,    // host or proxy name
    DOWNLOAD_SOCKET_FAILED = 16,
    DOWNLOAD_NOT_FOUND = 32,        // the server answered 404
    DOWNLOAD_RECORD_FAILED = 64,    // resume record not initialised (target folder not made)
    DOWNLOAD_CREATE_FAILED = 4097,  // target file not created
    DOWNLOAD_WRITE_FAILED = 4100,
    DOWNLOAD_FAILED = 0xFFFF,       // any other failure
};
inline bool DownloadSucceeded(int code) { return (code & 0xFFFF) == 0; }

// wParam codes of WM_DOWNLOAD_NOTIFY (lParam in brackets).
enum : int {
    DOWNLOAD_NOTIFY_START = 5101,     // posted: remote size
    DOWNLOAD_NOTIFY_PROGRESS = 5102,  // posted: bytes done so far in this Download
    DOWNLOAD_NOTIFY_DONE = 5103,      // posted: remote size
    DOWNLOAD_NOTIFY_FAILED = 5104,    // posted: bytes done
    DOWNLOAD_NOTIFY_JOB_START = 5111, // sent: the job's URL (const char*)
    DOWNLOAD_NOTIFY_JOB_DONE = 5113,  // sent: the job's URL
    DOWNLOAD_NOTIFY_JOB_FAILED = 5114,// sent: the job's URL
};

// The HTTP/HTTPS download engine: one file at a time, in one connection (DownloadSimple) or in
// parallel byte-range segments that resume after an interruption (Download), a job queue and
// progress notifications by WM_DOWNLOAD_NOTIFY. Needs no host. Stop may come from another thread.
class IDownload : public IComponent {
public:
    // Downloads the queued jobs in order; DOWNLOAD_DONE or the code of the last failed job.
    virtual int RunQueue(BOOL continueOnError) = 0;
    virtual int GetJobCount() = 0;
    virtual void RemoveJob(int index) = 0;
    // 1 and the job's texts (valid while it is queued), 0 when no job has that index.
    virtual int GetJob(int index, const char** url, const char** file) = 0;
    // 0 while the queue runs, for a null argument or a pair already queued (without case).
    virtual int AddJob(const char* url, const char* file) = 0;
    virtual void ClearJobs() = 0;
    // 0, 1, 2, 15, -1, -2, -15; other values leave the setting.
    virtual void SetThreadPriority(int priority) = 0;
    // 1 to 128; any other value sets 5.
    virtual void SetThreadCount(int count) = 0;
    // Stops the transfer in progress and returns when no worker runs.
    virtual void Stop() = 0;
    // 1 with the decoded target when the server redirects url; else 0. out: 1024 bytes.
    virtual int GetRedirect(const char* url, char* out) = 0;
    virtual void SetNotifyWindow(HWND window, int value, BOOL enable) = 0;
    // Segmented download into file (resumed unless restart); a download result code.
    virtual int Download(const char* url, const char* file, BOOL restart) = 0;
    // A count of 0 sets 10.
    virtual void SetRetry(int intervalMs, int count) = 0;
    // A value of 0 keeps its setting.
    virtual void SetTimeouts(int sendMs, int receiveMs, int reservedMs) = 0;
    virtual void SetUserAgent(const char* agent) = 0;
    virtual void SetReferer(const char* url) = 0;
    virtual void SetProxy(const char* host, int port, BOOL use, BOOL auth, const char* user,
                          const char* password) = 0;
    // A null user or password leaves the stored one.
    virtual void SetAuth(BOOL enable, const char* user, const char* password) = 0;
    virtual const char* GetErrorText() = 0;
    // One-connection download into file; a download result code.
    virtual int DownloadSimple(const char* url, const char* file) = 0;
    virtual void Destroy(int flags) = 0;

protected:
    ~IDownload() override = default;
};
