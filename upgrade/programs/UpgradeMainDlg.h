#pragma once
#include "platform/Dialog.h"
#include "upgrade/core/UpdateThread.h"
#include "upgrade/core/UpgradeLog.h"
#include "upgrade/programs/UpgradeControls.h"
#include <atomic>
#include <memory>
#include <string>
#include <vector>

// The upgrade program's main dialog: caption line, file list or information text, status and
// two progress bars, and the stop button; it runs the upgrade on its worker and shows its steps.
class CUpgradeMainDlg : public CUpgradeDialog {
public:
    enum : UINT {
        IDC_CURRENT = 1000,
        IDC_FOOTER = 1001,
        IDC_STATUS = 1005,
        IDC_LIST = 1006,
        IDC_OVERALL = 1009,
        IDC_INFO = 1010,
        IDC_CAPTION = 1011,
        IDC_BANNER = 1012 // the banner picture (no id of its own in the template)
    };
    enum : UINT { kRowChanged = 0x0400 + 77, kAsk = 0x0400 + 78 };

    // mode: 0 normal, 1 ask to continue first, 2 resume. updateFolder: the program's folder.
    CUpgradeMainDlg(int mode, const std::string& updateFolder);
    ~CUpgradeMainDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CUpdateThread* Worker() { return m_thread.get(); }
    CUpgradeLog& Log() { return m_log; }
    // Set before DoModal by tests: the worker is made but not started.
    bool startWorker = true;
    // 100 ms waits for the worker's end when the dialog closes, after which it is let go.
    int endWaits = 100;
    // Workers let go when the dialog closed (they end with the process).
    static std::vector<CUpdateThread*>& Abandoned();

    static const char kIntroText[];
    static const char kPostText[];

    const CTextProgressCtrl& CurrentBar() const { return m_current; }

protected:
    void OnAbout() override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

private:
    void OnStep(int code, LPARAM value);
    void OnRow(int row);
    void Finish(const std::string& info, const char* status);
    struct AskRequest {
        const char* text;
        const char* caption;
        unsigned flags;
        int answer;
    };
    int m_mode;
    std::string m_updateFolder;
    CUpgradeLog m_log;
    std::unique_ptr<CUpdateThread> m_thread;
    std::atomic<bool> m_finished{false};
    CTextProgressCtrl m_current, m_overall;
    CUpgradeButton m_stop;
    CUpgradeListCtrl m_list;
    CBitmap m_banner;
};

// The start mode of the command line (compared whole, case ignored): 0 "-ZOV-UPDATE", 1 "-abnormal1",
// 2 "-abnormal2"; -1 for anything else (the program then ends without a window).
int UpgraderStartMode(int argc, char** argv);
