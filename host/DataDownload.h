#pragma once
#include "components/services/download/NetSettings.h"
#include "host/HostSettings.h"
#include "platform/Dialog.h"
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class CHostCore;
class CZovHost;
class IDownload;

// The host's engine: one connection, 2000 ms between one attempt, the network settings.
// Null when the download component is not installed; release it through the host.
IDownload* CreateHostDownloader(CZovHost& host, const NetSettings& net);

// The draw-data URL of a lottery: every "%s" of the setting becomes the id as %08X (the setting
// is never used as a format).
std::string DataUrlFor(const std::string& setting, uint32_t lotteryId);
// The file a message URL is saved as inside the message folder: its last path part when that is
// a plain ".htm" or ".html" name, else empty.
std::string MessageFileName(const std::string& url);

// The version a message announces in its line "NEWVERSION=<v>" (a short plain version text),
// else empty.
std::string NewVersionOf(const std::string& text);

// "下载开奖数据": a status line and a cancel button while DownloadSimple runs on a worker thread.
// The worker never touches the window; it posts its end to it.
class CDownloadDlg : public CDialog {
public:
    enum : UINT { IDC_STATUS = 1301 };
    static constexpr UINT kDone = 0x8472;

    CDownloadDlg(IDownload* engine, std::string url, std::string file, const char* title, CWnd* parent);
    ~CDownloadDlg() override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The download result code; 2 after a cancel.
    int Result() const { return m_result; }
    bool Cancelled() const { return m_cancelled; }

private:
    IDownload* m_engine;
    std::string m_url, m_file;
    std::string m_title;
    std::thread m_worker;
    std::atomic<int> m_result{0xFFFF};
    bool m_cancelled = false;
};

// The host's "DownloadData": downloads the current lottery's ".zov" from the data server and
// imports it through the data manager. 1 when draws were added.
intptr_t RunDataDownload(CHostCore& core, CWnd* parent);
// The message manager's "下载消息": downloads MessageURL into the message folder. True when a
// message arrived. A failure offers the assistant's network settings ("-netset"); a message
// announcing a version other than the installed one offers the upgrade ("-autoupdate").
bool RunMessageDownload(CHostCore& core, CWnd* parent);
