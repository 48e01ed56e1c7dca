#pragma once
#include "platform/Dialog.h"
#include "upgrade/programs/UpgradeControls.h"
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class IDownload;
class CCheckList;

// The upgrade assistant's main dialog: asks the server's version page whether a newer version
// exists, gathers the upgrade program's files in the upgrade folder (every file checked against
// the signed RXCheck.dat) and starts the upgrade program there.
class CAssistantDlg : public CUpgradeDialog {
public:
    enum : UINT { IDC_PROGRESS = 1000, IDC_STOP = 1002, IDC_STATUS = 1004, IDC_NETSET = 1005 };
    enum : UINT { kRunOnUi = 0x0400 + 78 };

    // installFolder: the OS folder of the running program, ending in '/'.
    CAssistantDlg(const std::string& installFolder, bool autoMode);
    ~CAssistantDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    struct Answer {
        std::string type, value, prompt;
        bool allow = true;
    };
    // false when the text has no "RESPONSE_TYPE=".
    static bool ParseAnswer(const std::string& text, Answer* answer);

    // Trusted key of RXCheck.dat (raw 32 bytes); the built-in one unless set.
    void SetPublicKey(const std::string& key) { m_publicKey = key; }
    IDownload* Engine() { return m_engine; }
    // Set before DoModal by tests: no worker is started.
    bool startWorker = true;
    // The pause between "正在启动智能更新程序 . . ." and the start; a stop question ends it at once.
    void SetLaunchWait(std::chrono::milliseconds wait) { m_launchWait = wait; }
    bool WorkerRunning() const { return m_running; }
    // The worker waits at its next step for the stop question to be answered.
    bool WorkerHeld() const { return m_held; }
    // The upgrade program this run started (its absolute path), empty when none.
    const std::string& Started() const { return m_started; }

    static const char kUpgraderName[];
    // A file being fetched is written under its name with this suffix until it passed its digest.
    static const char kArrivingSuffix[];
    // A file of the upgrade folder that a new one replaced, kept until the upgrade program started.
    static const char kKeptSuffix[];

protected:
    void OnAbout() override;

private:
    void StartWorker();
    void JoinWorker(int rounds);
    void CheckThreadProc();
    void RunCheck();
    bool HandleAnswer(const Answer& answer);
    bool MakeUpdateFolder();
    bool FetchUpgradeFiles(const std::string& base);
    // The upgrade folder's RXCheck.dat as the publisher signed it, for this upgrade; why: the text
    // of a refusal of a list that is signed but not for this upgrade.
    bool LoadSignedList(CCheckList* list, std::string* why) const;
    std::string InstalledRelease() const;
    // Readies a file of the upgrade folder to be written (no link on the way); a fetched one is
    // deleted again when the run fails.
    bool PrepareTarget(const std::string& path, bool fetched);
    // Puts a checked file in place by put (called only then), keeping the copy it replaces.
    bool PutInPlace(const std::string& target, const std::function<bool()>& put);
    // The replaced copies are dropped: what was put in place stays.
    void KeepReplaced();
    // Deletes what the run fetched; restore (a stop) also puts the replaced files back.
    void DiscardFetched(bool restore);
    // Waits the launch pause, or until a stop question opens or the run is cancelled.
    void LaunchWait();
    bool LaunchUpgrader();
    void OnStop();
    void OnNetSettings();
    void OnDownloadNotify(int code, long long value);
    // The worker's view of the dialog: everything runs on the user-interface thread.
    void OnUi(const std::function<void()>& work);
    int Ask(const std::string& text, const char* caption, UINT type);
    void Status(const char* text);
    std::string ButtonText(UINT id);
    // Waits while the stop question is open; the step that follows runs under the lock, so the
    // question cannot open in the middle of it.
    std::unique_lock<std::mutex> NextStep();
    bool Cancelled();
    std::string System(const char* key, const char* def, int size);
    void WriteUpdate(const char* key, const std::string& value);

    std::string m_installFolder, m_updateFolder, m_userIni, m_systemIni, m_installName;
    // The install's release and types and the release the server announced, for the list's test.
    std::string m_oldVersion, m_newVersion;
    int m_softwareType = -1, m_installType = -1;
    // What this run wrote into the upgrade folder, for a failed run to take away.
    std::vector<std::string> m_fetched, m_madeFolders;
    // Files put in place by this run, and whether each replaced one (kept under kKeptSuffix).
    std::vector<std::pair<std::string, bool>> m_replaced;
    std::string m_publicKey;
    bool m_autoMode;
    std::atomic<bool> m_cancel{false};
    // While the stop question is open the worker waits at its next step.
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseWake;
    bool m_paused = false;
    std::atomic<bool> m_held{false};
    std::chrono::milliseconds m_launchWait{500};
    std::thread m_worker;
    std::atomic<bool> m_running{false};
    IDownload* m_engine = nullptr;
    bool m_multiFile = false;
    long long m_total = 0, m_current = 0, m_finished = 0;
    int m_tick = 0;
    std::string m_started;
    CTextProgressCtrl m_progress;
    CUpgradeButton m_stopButton, m_netButton;
};

// The assistant's start mode (the whole command line, case ignored): 2 "-netset", 1
// "-autoupdate", 0 anything else.
int AssistantStartMode(int argc, char** argv);
