#pragma once
#include "platform/WinHandles.h"
#include "upgrade/core/CheckList.h"
#include "upgrade/core/ReplaceSet.h"
#include "upgrade/core/UpgradeLog.h"
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class IDownload;

// The whole upgrade run on one worker thread: ask the server, fetch and verify the signed check
// list, compare, download, verify, close the host, replace, clean up, start the host again. It
// reports through step codes (the dialog's WM_UPGRADE_STEP) and the file-list rows.
class CUpdateThread {
public:
    enum { WM_UPGRADE_STEP = 2309 };
    // The host program in the install folder when RXSystem.ini names none.
    static constexpr const char* kHostProgram = "ZovMain";
    // Receives step code and value (a number or a GBK text pointer), synchronously.
    using StepSink = std::function<void(int code, intptr_t value)>;
    using RowSink = std::function<void(int row)>;

    // updateFolder: the OS folder of the running program (ending in '/'); the install folder is
    // its parent.
    explicit CUpdateThread(const std::string& updateFolder);
    ~CUpdateThread();
    CUpdateThread(const CUpdateThread&) = delete;
    CUpdateThread& operator=(const CUpdateThread&) = delete;

    // Asks the user (text, caption, MB_* flags) on the dialog's thread; the answer (ID*).
    using AskSink = std::function<int(const char* text, const char* caption, unsigned flags)>;

    int Setup(StepSink step, CUpgradeLog* log, RowSink rows, bool resume);
    void SetAsk(AskSink ask) { m_ask = std::move(ask); }
    // Runs on a new thread; Join waits for it.
    void Start(std::function<bool()> dialogVisible = nullptr);
    void Join();
    // Lets the thread run on without this object waiting for it (the dialog gave up waiting).
    void Detach() {
        if (m_thread.joinable())
            m_thread.detach();
    }
    bool Running() const { return m_running; }
    // The thread body, callable directly.
    void InitInstance();
    void Stop();
    // The stop question: the worker waits at its next safe point (between steps and files) until
    // Resume. Once the files are being replaced the run goes on to its end.
    void Suspend();
    void Resume();
    // The worker waits at a safe point.
    bool Paused() const { return m_paused; }
    // The run has begun to close the host and replace files; a stop no longer ends it.
    bool Replacing() const { return m_replacing; }
    // The user has closed the page the run ended on: a host the run closed and then could not
    // upgrade is started again now (on the caller's thread), so its launcher never covers the
    // failure page.
    void PageClosed();
    void OnDownloadNotify(int code, intptr_t value);

    // Trusted key of the check list (raw 32 bytes); the built-in one unless set.
    void SetPublicKey(const std::string& key) { m_publicKey = key; }
    // Folder of the host's instance lock (empty: the user's runtime folder); for tests.
    void SetInstanceFolder(const std::string& folder) { m_instanceFolder = folder; }
    void SetCloseWaits(int pollMs, int settleMs) {
        m_pollMs = pollMs;
        m_settleMs = settleMs;
    }
    IDownload* Engine() { return m_engine; }
    // The window that gets the engine's progress of the file downloads (WM_DOWNLOAD_NOTIFY), to
    // hand back to OnDownloadNotify on its thread.
    void SetNotifyWindow(HWND window) { m_notifyWindow = window; }

    struct Row {
        std::string columns[5];
    };
    std::vector<Row> Rows() const;
    const CCheckList& List() const { return m_list; }
    // The row the run works on; the dialog selects it and scrolls it into view.
    int SelectedRow() const { return m_selectedRow; }
    int Counter(int index) const { return m_counts[index]; }
    std::string SummaryText() const;

    const std::string& InstallFolder() const { return m_strInstallPath; }
    const std::string& UpdateFolder() const { return m_strUpdatePath; }

    // Texts of the answer keys; 0 when "RESPONSE_TYPE=" is missing.
    static int ParseAnswer(const std::string& text, std::string* type, std::string* value,
                           std::string* prompt);
    // Whole seconds as the summary shows them: "%d 分 %d 秒" (whole hours are not shown).
    static std::string DurationText(long seconds);

private:
    bool Stopped();
    void Step(int code, intptr_t value = 0);
    void StepText(int code, const std::string& text);
    void Fail(const std::string& text);
    void DiscardRun();
    void DiscardPartial();
    bool PrepareWork(const std::string& path);
    bool CheckRelease(const CCheckList& installed);
    std::string InstalledRelease(const CCheckList& installed);
    void SafePoint();
    void RunUpgrade();
    bool RequestPackageAddress();
    bool DownloadCheckList();
    int BuildFileList();
    void CheckLocalFiles();
    void FillRows();
    bool DownloadFiles();
    // Every target of the list items with one of flags (kNeedDownload, kUnpacked) is one the
    // install can take, within the path bounds; otherwise the run fails saying why.
    bool TargetsFit(DWORD flags);
    void ReportFinish();
    int UnpackAndVerify();
    // false when the host still runs after the wait.
    bool CloseHost();
    // hostClosed false: nothing is replaced, the set waits for the host's next start.
    int ReplaceFiles(bool hostClosed);
    // pending: the modules join the set that waits for the host's next start instead.
    void CopyModules(std::vector<replaceset::NewFile>* pending = nullptr);
    void CleanUp();
    // false, said to the user, when the host cannot be started.
    bool StartHost();
    void SetCell(int row, int column, const std::string& text);
    void AddRow(const Row& row);
    bool HostRunning(const std::string& name);
    std::string SystemIni(const char* key, int size);
    std::string UserIni(const char* key, int size);
    void WriteUserIni(const char* key, const std::string& value);
    int Download(const std::string& url, const std::string& file, long long maxBytes);

    IDownload* m_engine = nullptr;
    HWND m_notifyWindow = nullptr;
    CUpgradeLog* m_log = nullptr;
    CUpgradeLog m_nullLog;
    std::unique_ptr<CUpgradeLog> m_ownLog;
    StepSink m_step;
    RowSink m_rowSink;
    std::thread m_thread;
    std::atomic<bool> m_running{false};

    std::string m_strUpdatePath, m_strInstallPath, m_strRXUserIni, m_strRXSystemIni;
    std::string m_strOldVersion, m_strNewVersion;
    int m_nSoftwareType = -1, m_nInstallType = -1;
    std::string m_strUpdateURL, m_strPackageURL;
    CCheckList m_list;
    int m_counts[4] = {0, 0, 0, 0}; // add, update, remove, unchanged
    std::atomic<bool> m_stop{false};
    bool m_stopSeen = false;
    bool m_resume = false;
    std::time_t m_start = 0, m_end = 0;
    long m_downloadSeconds = 0;
    unsigned long long m_totalBytes = 0;
    std::string m_publicKey;
    std::string m_instanceFolder;
    int m_pollMs = 1000, m_settleMs = 2000;

    mutable std::mutex m_rowsMutex;
    std::vector<Row> m_rows;
    int m_currentRow = -1;
    std::atomic<int> m_selectedRow{-1};
    long long m_currentSize = 0;
    std::set<std::string> m_created;        // files this run wrote in the upgrade folder
    std::vector<std::string> m_madeFolders; // folders this run made there
    std::string m_failText;                 // the reason a step gave for its failure
    std::string m_datDigest;                // SHA-256 of the verified FileChk.dat
    std::string m_installedRelease;         // the release the run replaces, before it replaces it
    AskSink m_ask;
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseWake;
    bool m_suspend = false;
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_replacing{false};
    std::atomic<bool> m_hostToStart{false}; // a failed run closed the host: PageClosed starts it
};

// An address the programs may open or download from: http or https.
bool IsWebAddress(const std::string& url);
