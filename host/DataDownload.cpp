/*
 * Downloads the current lottery's draw data and the message page, each through a modal dialog that
 * runs a blocking download on a worker thread. RunDataDownload and RunMessageDownload follow the
 * same path: check the settings, obtain an engine from the host, run the dialog through Download,
 * copy the failure text, release the engine, then act on the result code. The engine is borrowed
 * by the dialog, so it may be released only after the dialog object is gone. Code 2 means the user
 * cancelled and is handled without a message. Text that comes from a URL or a downloaded message
 * is narrowed to short plain forms before it names a file or appears in a question.
 */
#include "host/DataDownload.h"

#include "host/HostCore.h"
#include "host/ZovHost.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IDownload.h"
#include "interfaces/IDrawData.h"
#include "platform/Controls.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include "toolkit/controls/FrameCommon.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

const char* const kCaption = "提示信息";
const char* const kNoComponent = "下载开奖数据需要下载组件，当前版本尚不可用。";
const char* const kFailed = "下载数据失败，请检查网络设置！";
const char* const kAskNetSettings = "\r\n\r\n是否现在打开网络设置？";

// What a failed download tells the user: the host's text, then the engine's reason when it has one
// (a library it could not load, a login it would not send in the clear).
std::string FailureText(IDownload* engine, const char* text) {
    // GetErrorText is checked for both null and an empty text, so that no blank second line
    // appears. The result is a string of its own and outlives the engine; callers must build it
    // before they release the engine.
    const char* why = engine->GetErrorText();
    return why && *why ? std::string(text) + "\r\n" + why : std::string(text);
}

// A failed download: the user may go straight to the upgrade assistant's network settings.
void ReportFailure(HWND owner, const HostSettings& settings, const char* text) {
    if (MessageBox(owner, (std::string(text) + kAskNetSettings).c_str(), kCaption,
                   MB_YESNO | MB_ICONINFORMATION) == IDYES)
        frame::StartUpdateAssistant(owner, settings.folder.c_str(), "-netset");
}

// The only button is IDCANCEL, so a click on it arrives in OnCancel. There is no OK button because
// the dialog ends itself when the worker is done.
const DialogTemplate kDownloadTemplate = {
    103,
    "下载开奖数据",
    0,
    0,
    220,
    58,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION,
    0,
    nullptr,
    0,
    {
        {CDownloadDlg::IDC_STATUS, "Static", "正在下载，请稍候...", 10, 12, 200, 10, SS_LEFT},
        {IDCANCEL, "Button", "取消", 160, 34, 50, 16, WS_TABSTOP | BS_PUSHBUTTON},
    },
};

// Runs the download dialog; the result code.
int Download(IDownload* engine, const std::string& url, const std::string& file, const char* title,
             CWnd* parent, CHostCore& core) {
    // The dialog lives only inside this function. Its destructor has joined the worker by the time
    // the caller gets the code back, which is what lets the caller release the engine straight
    // afterwards.
    CDownloadDlg dlg(engine, url, file, title, parent);
    dlg.DoModal();
    core.Log().Format("download %s: %d", url.c_str(), dlg.Result());
    return dlg.Result();
}

// The first part of a downloaded message, where its lines for the host stand.
std::string ReadMessageHead(const std::string& file) {
    // Reads at most 65536 bytes; a version line further down is not seen. The text is cut to the
    // bytes really read, so a short file leaves no zero padding. A file that cannot be opened
    // gives an empty text, in which NewVersionOf finds nothing.
    std::string text(65536, '\0');
    FILE* in = std::fopen(ToOsPath(file.c_str()).c_str(), "rb");
    if (!in)
        return std::string();
    text.resize(std::fread(text.data(), 1, text.size(), in));
    std::fclose(in);
    return text;
}

} // namespace

// The caller owns the engine and hands it back with ReleaseInstance. Both the return value and the
// pointer are tested, so a caller has to check for null only. Threads, retries and network
// settings are set here, before any download starts.
IDownload* CreateHostDownloader(CZovHost& host, const NetSettings& net) {
    ComponentKey key = DownloadComponentKey();
    void* object = nullptr;
    if (!host.CreateInstance(&key, &object) || !object)
        return nullptr;
    auto* engine = static_cast<IDownload*>(object);
    engine->SetThreadCount(1);
    engine->SetRetry(2000, 1);
    net.Apply(engine);
    return engine;
}

// The setting is plain text, and only the two characters "%s" are replaced; any other percent sign
// stays as it is. The id always fills eight hex digits, so the search resumes at + 8, just behind
// the inserted text. With id 0x1A, "d/%s/%s.zov" becomes "d/0000001A/0000001A.zov".
std::string DataUrlFor(const std::string& setting, uint32_t lotteryId) {
    char id[16];
    std::snprintf(id, sizeof id, "%08X", lotteryId);
    std::string url = setting;
    for (size_t at = url.find("%s"); at != std::string::npos; at = url.find("%s", at + 8))
        url.replace(at, 2, id);
    return url;
}

// Query and fragment are cut first, so a slash or an extension inside them cannot count. For
// example "/m/News.HTM?x=a/b.txt" gives "News.HTM": the extension is compared in lower case, but
// the name keeps its own spelling. An address ending in a slash gives an empty name and is
// refused.
std::string MessageFileName(const std::string& url) {
    std::string path = url;
    const size_t cut = path.find_first_of("?#");
    if (cut != std::string::npos)
        path.erase(cut);
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    if (name.empty() || name[0] == '.')
        return std::string();
    // Separators, colons and percent signs all fail this test, so the result is one plain name
    // that stays inside the message folder. The cast is needed because isalnum is undefined for
    // negative char values, which bytes above 127 can be.
    for (char c : name)
        if (!std::isalnum((unsigned char)c) && c != '.' && c != '-' && c != '_')
            return std::string();
    std::string lower = name;
    for (char& c : lower)
        c = char(std::tolower((unsigned char)c));
    // The sizes are tested with "greater than", so that something must stand before the extension.
    const bool page = (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".htm") == 0) ||
                      (lower.size() > 5 && lower.compare(lower.size() - 5, 5, ".html") == 0);
    return page ? name : std::string();
}

CDownloadDlg::CDownloadDlg(IDownload* engine, std::string url, std::string file, const char* title,
                           CWnd* parent)
    : CDialog(kDownloadTemplate, parent), m_engine(engine), m_url(std::move(url)), m_file(std::move(file)),
      m_title(title ? title : "") {}

// Normally kDone has already joined the worker. If the dialog went away otherwise, the thread
// still uses the engine and this object's strings, and destroying a joinable std::thread would end
// the process. Stop comes before join to shorten the wait.
CDownloadDlg::~CDownloadDlg() {
    if (m_worker.joinable()) {
        m_engine->Stop();
        m_worker.join();
    }
}

BOOL CDownloadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_title.empty())
        SetWindowText(m_title.c_str());
    // The handle is copied so that the worker need not read m_hWnd, which belongs to the window's
    // thread.
    const HWND self = m_hWnd;
    // The worker reads only what it was handed and posts its end.
    m_worker = std::thread([this, self] {
        // The result is stored before the message is posted, so whoever handles kDone finds the
        // final code.
        m_result = m_engine->DownloadSimple(m_url.c_str(), m_file.c_str());
        ::PostMessage(self, kDone, 0, 0);
    });
    return TRUE;
}

// Cancelling only asks the engine to stop; the dialog stays open until the worker posts kDone. The
// code still comes from the engine: if the download had already finished, its own result stands
// and the caller goes on with the file. The button is disabled and later calls return at once, so
// Stop is called once from here.
void CDownloadDlg::OnCancel() {
    if (m_cancelled)
        return;
    m_cancelled = true;
    SetDlgItemText(IDC_STATUS, "正在取消下载...");
    if (CWnd* button = GetDlgItem(IDCANCEL))
        button->EnableWindow(FALSE);
    m_engine->Stop();
}

LRESULT CDownloadDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDone) {
        // Posting kDone is the worker's last step, so this join hardly waits. EndDialog follows
        // it, and so DoModal returns with no thread left on the engine.
        if (m_worker.joinable())
            m_worker.join();
        EndDialog(IDOK);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

intptr_t RunDataDownload(CHostCore& core, CWnd* parent) {
    const HWND owner = parent ? parent->m_hWnd : nullptr;
    const HostSettings& settings = core.Settings();
    if (settings.dataUrl.empty()) {
        MessageBox(owner, "没有设置开奖数据服务器（RXSystem.ini 的 DataURL），无法下载开奖数据。", kCaption,
                   MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    IDrawData* data = (core.Host().DataMan() ? core.Host().DataMan()->GetDrawData() : nullptr);
    IConfig* config = core.Host().Config();
    const char* temp = config ? config->GetPath(CFG_PATH_TEMP) : nullptr;
    if (!data || !temp) {
        MessageBox(owner, "开奖数据管理组件不可用。", kCaption, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    IDownload* engine =
        CreateHostDownloader(core.Host(), NetSettings::Load(settings.userFile, settings.folder));
    if (!engine) {
        MessageBox(owner, kNoComponent, kCaption, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    // The id names both the temporary file and the remote one. Eight digits, ".zov" and the
    // terminator take 13 of the 16 bytes. The temp path is joined without a separator and must end
    // with one.
    const uint32_t id = uint32_t(data->GetLotteryId());
    char name[16];
    std::snprintf(name, sizeof name, "%08X.zov", id);
    const std::string url = DataUrlFor(settings.dataUrl, id);
    const std::string file = std::string(temp) + name;
    const int code = Download(engine, url, file, "下载开奖数据", parent, core);
    // Taken before the release because the reason text is read from the engine, and taken for
    // every outcome, though only a failure shows it.
    const std::string why = FailureText(engine, kFailed);
    void* object = engine;
    core.Host().ReleaseInstance(&object);
    // A cancel is tested ahead of the general failure, so the user gets no error message for it.
    // Every path from here on deletes the temporary file.
    if (code == 2) {
        DeleteFile(file.c_str());
        return 0;
    }
    if (!DownloadSucceeded(code)) {
        DeleteFile(file.c_str());
        ReportFailure(owner, settings, why.c_str());
        return 0;
    }
    // The import's own checks decide: a file that is no draw data changes nothing.
    const CHostCore::Transfer t = core.ImportDraws(file.c_str());
    DeleteFile(file.c_str());
    MessageBox(owner, t.text.c_str(), kCaption, MB_OK | MB_ICONINFORMATION);
    // A file that was read but held nothing new gives 0, although the user has seen the import's
    // text.
    return t.ok && t.added > 0 ? 1 : 0;
}

bool RunMessageDownload(CHostCore& core, CWnd* parent) {
    const HWND owner = parent ? parent->m_hWnd : nullptr;
    const HostSettings& settings = core.Settings();
    if (settings.messageUrl.empty()) {
        MessageBox(owner, "没有设置消息服务器（RXSystem.ini 的 MessageURL），无法下载消息。", kCaption,
                   MB_OK | MB_ICONINFORMATION);
        return false;
    }
    const std::string name = MessageFileName(settings.messageUrl);
    if (name.empty()) {
        MessageBox(owner, "消息地址没有指向一个网页文件（.htm 或 .html），无法下载消息。", kCaption,
                   MB_OK | MB_ICONINFORMATION);
        return false;
    }
    IDownload* engine =
        CreateHostDownloader(core.Host(), NetSettings::Load(settings.userFile, settings.folder));
    if (!engine) {
        MessageBox(owner, "消息下载需要下载组件，当前版本尚不可用。", kCaption, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // The folder setting must end with a separator, as nothing is put between it and "Message".
    const std::string folder = settings.folder + "Message\\";
    CreateDirectory(folder.c_str(), nullptr);
    // Into a temporary name first, so a broken download never replaces a message.
    const std::string target = folder + name;
    const std::string partial = target + ".part";
    const int code = Download(engine, settings.messageUrl, partial, "下载消息", parent, core);
    const std::string why = FailureText(engine, "下载消息失败，请检查网络设置！");
    void* object = engine;
    core.Host().ReleaseInstance(&object);
    // The move is tried only after a successful download. If either step fails, the partial file
    // is deleted and an earlier message of that name stays as it was.
    if (!DownloadSucceeded(code) || !MoveFileEx(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFile(partial.c_str());
        if (code != 2)
            ReportFailure(owner, settings, why.c_str());
        return false;
    }
    // A message may announce a new version; the user decides whether to upgrade now.
    const std::string version = NewVersionOf(ReadMessageHead(target));
    // Versions are compared as texts for inequality, not for order, so an older one is offered
    // too. The answer does not change the return value: the message has arrived either way.
    if (!version.empty() && version != settings.version) {
        char text[128];
        std::snprintf(text, sizeof text, "发现新版本%s，是否现在升级？", version.c_str());
        if (MessageBox(owner, text, kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES)
            frame::StartUpdateAssistant(owner, settings.folder.c_str(), "-autoupdate");
    }
    return true;
}

// Walks the text line by line and lets the first line with the key decide: if its value is
// refused, later lines are not tried. Blanks before the key are skipped, and blanks after the
// value are trimmed, including the "\r" of a Windows line end. So "  NEWVERSION=5.2\r" gives
// "5.2". The key is matched with case.
std::string NewVersionOf(const std::string& text) {
    static const char kKey[] = "NEWVERSION=";
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        // The last line may lack a line feed; at then becomes size + 1, which ends the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, sizeof kKey - 1, kKey) != 0)
            continue;
        std::string value = line.substr(first + sizeof kKey - 1);
        while (!value.empty() && std::isspace((unsigned char)value.back()))
            value.pop_back();
        // A version is shown in a question, so only a short plain text counts.
        if (value.empty() || value.size() > 32)
            return std::string();
        for (char c : value)
            if (!std::isalnum((unsigned char)c) && c != '.' && c != '-' && c != '_')
                return std::string();
        return value;
    }
    return std::string();
}
