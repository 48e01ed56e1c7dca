#include "host/ZovHost.h"
#include "interfaces/IConPickWnd.h"

#include "host/ComponentManager.h"
#include "host/HostLog.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IInput.h"
#include "interfaces/IParse.h"
#include "interfaces/IVezad.h"
#include "interfaces/IZaruze.h"
#include "interfaces/IZovCmd.h"
#include "interfaces/Messages.h"
#include "interfaces/ParseBinding.h"
#include "platform/Gbk.h"
#include "platform/Message.h"
#include "platform/ModalLoop.h"
#include "platform/Thread.h"
#include "platform/Time.h"
#include "platform/Wnd.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

namespace {

const char* const kHostCommands[] = {"Zaruze", "Vezad", "DownloadData", "Message", "About"};

// Key-down messages the key filter offers to the command component.
constexpr UINT kKeyDown = 0x0100;
constexpr UINT kSysKeyDown = 0x0104;

// A lottery change held for the dialogs it ended polls the launcher's loop with this timer, and
// is dropped when they have not unwound in this time.
constexpr UINT_PTR kHeldChangeTimer = 0x4C10;
constexpr UINT kHeldChangePollMs = 50;
// The host whose change is held: the timer procedure is told only the launcher's window.
CZovHost* g_heldChangeHost = nullptr;

ComponentKey ParseKey() {
    return ComponentKey::Make("Parse.dll", "IParse");
}

} // namespace

CZovHost::CZovHost(CComponentManager& manager, CHostLog* log)
    : manager_(manager), log_(log), lotteryInfo_(std::make_unique<LotteryInfo>()),
      threadId_([] { return GetCurrentThreadId(); }) {
    std::memset(lotteryInfo_.get(), 0, sizeof(LotteryInfo));
}

CZovHost::~CZovHost() {
    if (g_heldChangeHost == this) {
        g_heldChangeHost = nullptr;
        if (HWND launcher = launcher_; launcher && IsWindow(launcher))
            KillTimer(launcher, kHeldChangeTimer);
    }
    ReleaseAllAnalysers();
}

void CZovHost::Log(const char* format, ...) {
    if (!log_ || !log_->IsEnabled())
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log_->Write(text);
}

// ---- services and windows

IDrawData* CZovHost::DrawData() {
    return dataMan_ ? dataMan_->GetDrawData() : nullptr;
}

void* CZovHost::GetInterface(int service) {
    switch (service) {
    case HOST_SVC_CONFIG:
        return config_;
    case HOST_SVC_DRAWDATA:
        return DrawData();
    case HOST_SVC_INPUT:
        return input_;
    case HOST_SVC_CHART:
        return chart_.load();
    case HOST_SVC_PICKING:
        return picking_.load();
    case HOST_SVC_PUBFUNC:
        return pubFunc_;
    case HOST_SVC_COMMAND:
        return command_;
    case HOST_SVC_DATAMAN:
        return dataMan_;
    case HOST_SVC_PARSE_MAIN:
    case HOST_SVC_PARSE_ALT:
        return Analyser(service);
    case HOST_SVC_CONPICKWND: {
        std::lock_guard<std::mutex> lock(conPickMutex_);
        if (!conPick_ && !conPickTried_) {
            conPickTried_ = true;
            ComponentKey key = ConPickWndKey();
            void* object = nullptr;
            if (CreateInstance(&key, &object) && object) {
                conPick_ = static_cast<IConPickWnd*>(object);
                conPick_->Initialize(this, launcher_);
            } else {
                Log("IConPickWnd could not be created");
            }
        }
        return conPick_;
    }
    default:
        return nullptr;
    }
}

void CZovHost::ReleaseConPickWnd() {
    IConPickWnd* window = nullptr;
    {
        std::lock_guard<std::mutex> lock(conPickMutex_);
        window = conPick_;
        conPick_ = nullptr;
        conPickTried_ = false;
    }
    if (!window)
        return;
    void* object = window;
    ReleaseInstance(&object);
}

HWND CZovHost::GetWindow(int which) {
    switch (which) {
    case HOST_WND_LAUNCHER:
        return launcher_;
    case HOST_WND_CHART: {
        IVezad* chart = chart_;
        return chart ? chart->GetHwnd() : nullptr;
    }
    case HOST_WND_PICKING: {
        IZaruze* picking = picking_;
        return picking ? picking->GetHwnd() : nullptr;
    }
    default:
        return nullptr;
    }
}

int CZovHost::IsChartRunning() {
    return chartRunning_ ? 1 : 0;
}

int CZovHost::RunLotteryChange(void (*work)(int, int), int value, int flag) {
    if (!work)
        return 0;
    HWND launcher = launcher_;
    // The frames' dialogs, the host's and the command's all run inside the launcher's loop.
    if (!launcher || !IsWindow(launcher) || ModalLoopsInside(launcher) == 0) {
        work(value, flag);
        return 1;
    }
    // Called from inside one of those loops (a hot key typed in a dialog): they must return
    // before the windows they run for are switched beneath them.
    // A later one, typed while an earlier one's cancels ask, takes its place and its time.
    const DWORD from = heldChange_.work ? heldChange_.from : std::max<DWORD>(GetTickCount(), 1);
    heldChange_ = HeldChange{work, value, flag, from};
    g_heldChangeHost = this;
    CarryOutHeldChange();
    return 0;
}

void CZovHost::CarryOutHeldChange() {
    HWND launcher = launcher_;
    // A question a cancel below asks runs its own loop, in which the poll comes back here.
    if (!heldChange_.work || !launcher || !IsWindow(launcher) || carryingOutChange_)
        return;
    // Each as its 取消 does, its entries not saved; one opened meanwhile goes the same way. A loop
    // stays noted until it has returned.
    const DWORD cancelFrom = GetTickCount();
    carryingOutChange_ = true;
    EndModalLoopsInside(launcher);
    carryingOutChange_ = false;
    if (!heldChange_.work)
        return; // dropped meanwhile (the suite is closing)
    // The time the user took to answer a cancel's question is not the dialogs' to unwind in.
    heldChange_.from += GetTickCount() - cancelFrom;
    if (ModalLoopsInside(launcher) > 0) {
        if (GetTickCount() - heldChange_.from < heldChangeUnwindMs) {
            SetTimer(launcher, kHeldChangeTimer, kHeldChangePollMs, [](HWND, UINT, UINT_PTR, DWORD) {
                if (g_heldChangeHost)
                    g_heldChangeHost->CarryOutHeldChange();
            });
            return;
        }
        // Never carried out at some later moment, beneath a dialog the user kept.
        Log("the lottery change did not get out of the open dialogs; dropped");
    }
    KillTimer(launcher, kHeldChangeTimer);
    const HeldChange change = heldChange_;
    heldChange_ = HeldChange{};
    if (ModalLoopsInside(launcher) == 0)
        change.work(change.value, change.flag);
}

void CZovHost::DropHeldChange() {
    if (!heldChange_.work)
        return;
    heldChange_ = HeldChange{};
    if (HWND launcher = launcher_; launcher && IsWindow(launcher))
        KillTimer(launcher, kHeldChangeTimer);
}

// ---- components

int CZovHost::CreateInstance(const ComponentKey* key, void** out) {
    if (!out)
        return 0;
    *out = nullptr;
    if (!key)
        return 0;
    return manager_.Create(key, out) == 0 && *out ? 1 : 0;
}

int CZovHost::ReleaseInstance(void** object) {
    if (!object || !*object)
        return 0;
    return manager_.Release(object);
}

// ---- analysers

void CZovHost::SetThreadIdSource(ThreadIdSource source) {
    threadId_ = source ? std::move(source) : ThreadIdSource([] { return GetCurrentThreadId(); });
}

CZovHost::Analysers CZovHost::MakeAnalysers() {
    Analysers pair;
    const ComponentKey key = ParseKey();
    void* object = nullptr;
    if (CreateInstance(&key, &object)) {
        pair.main = static_cast<IParse*>(object);
        pair.main->Initialize(this);
    }
    object = nullptr;
    if (pair.main && CreateInstance(&key, &object)) {
        pair.alt = static_cast<IParse*>(object);
        pair.alt->Initialize(this);
    }
    if (pair.main && !pair.alt) {
        object = pair.main;
        ReleaseInstance(&object);
        pair.main = nullptr;
    }
    if (pair.main)
        BindAnalysers(pair);
    return pair;
}

void CZovHost::BindAnalysers(const Analysers& pair) {
    IDrawData* data = DrawData();
    if (!data || !pair.main)
        return;
    BindParseToDrawData(pair.main, data, 0);
    // The second analyser holds tails for the ball, card and further families; for digits it
    // is bound like the first.
    const uint32_t family = uint32_t(data->GetFamily(0));
    const int tails = family == 0x2000000 || family == 0x4000000 || family == 0x8000000 ? 1 : 0;
    BindParseToDrawData(pair.alt, data, tails);
}

IParse* CZovHost::Analyser(int service) {
    const DWORD thread = threadId_();
    {
        std::lock_guard<std::mutex> lock(analysersMutex_);
        auto it = analysers_.find(thread);
        if (it != analysers_.end())
            return service == HOST_SVC_PARSE_MAIN ? it->second.main : it->second.alt;
    }
    // Made outside the lock: creating loads a module. Only the thread itself asks for its pair.
    Analysers pair = MakeAnalysers();
    // A thread that got none is not asked again: it answers null until it ends.
    if (!pair.main)
        Log("analysers for thread %u cannot be made", unsigned(thread));
    std::lock_guard<std::mutex> lock(analysersMutex_);
    analysers_[thread] = pair;
    return service == HOST_SVC_PARSE_MAIN ? pair.main : pair.alt;
}

int CZovHost::CreateAnalysers() {
    return Analyser(HOST_SVC_PARSE_MAIN) ? 1 : 0;
}

void CZovHost::ReleaseAnalysers(DWORD threadId) {
    Analysers pair;
    {
        std::lock_guard<std::mutex> lock(analysersMutex_);
        auto it = analysers_.find(threadId);
        if (it == analysers_.end())
            return;
        pair = it->second;
        analysers_.erase(it);
    }
    void* object = pair.alt;
    ReleaseInstance(&object);
    object = pair.main;
    ReleaseInstance(&object);
}

void CZovHost::ReleaseAllAnalysers() {
    std::vector<DWORD> threads;
    {
        std::lock_guard<std::mutex> lock(analysersMutex_);
        for (auto& entry : analysers_)
            threads.push_back(entry.first);
    }
    for (DWORD thread : threads)
        ReleaseAnalysers(thread);
}

// ---- commands

bool CZovHost::IsHostCommand(const char* name) {
    if (!name)
        return false;
    for (const char* own : kHostCommands)
        if (std::strcmp(name, own) == 0)
            return true;
    return false;
}

void CZovHost::SetCommandHandler(const char* name, CommandHandler handler) {
    if (handler)
        handlers_[name] = std::move(handler);
    else
        handlers_.erase(name);
}

intptr_t CZovHost::RunCommand(const char* name, intptr_t param) {
    if (!name)
        return 0;
    // Commands run on the launcher's thread; the caller waits, its own messages still handled.
    HWND launcher = launcher_;
    if (launcher && IsWindow(launcher) &&
        GetWindowThreadProcessId(launcher, nullptr) != GetCurrentUiThreadId()) {
        CommandJob job{name, param, 0};
        LPARAM id;
        {
            std::lock_guard<std::mutex> lock(jobsMutex_);
            id = nextJob_++;
            jobs_[id] = &job;
        }
        SendMessage(launcher, WM_HOST_RUNCOMMAND, 0, id);
        std::lock_guard<std::mutex> lock(jobsMutex_);
        jobs_.erase(id);
        return job.result;
    }
    return Dispatch(name, param);
}

LRESULT CZovHost::RunCommandMessage(LPARAM jobId) {
    CommandJob* job = nullptr;
    {
        std::lock_guard<std::mutex> lock(jobsMutex_);
        auto it = jobs_.find(jobId);
        if (it == jobs_.end())
            return 0;
        job = it->second;
    }
    job->result = Dispatch(job->name, job->param);
    return 1;
}

intptr_t CZovHost::Dispatch(const char* name, intptr_t param) {
    try {
        if (IsHostCommand(name)) {
            // Copied: a handler may replace handlers while it runs.
            auto it = handlers_.find(name);
            if (it == handlers_.end()) {
                Log("command %s is not available", name);
                return 0;
            }
            CommandHandler handler = it->second;
            return handler(param);
        }
        if (!command_) {
            Log("command %s: the command component is missing", name);
            return 0;
        }
        return command_->RunCommand(name, param);
    } catch (const std::exception& e) {
        Log("command %s failed: %s", name, Utf8ToGbk(e.what()).c_str());
    } catch (...) {
        Log("command %s failed", name);
    }
    return 0;
}

bool CZovHost::OfferKey(UINT message, WPARAM virtualKey, LPARAM keyData) {
    if (message != kKeyDown && message != kSysKeyDown)
        return false;
    IZovCmd* command = command_;
    if (!lotteryOpen_ || !command)
        return false;
    return command->HotKey(UINT(virtualKey), keyData) == 1;
}

// ---- lottery changes and notifications

void CZovHost::Notify(int code) {
    IVezad* chart = chart_;
    IZaruze* picking = picking_;
    switch (code) {
    case HOST_NOTIFY_LOTTERY_CLOSING:
        if (chart)
            chart->OnLotteryClosing();
        if (picking)
            picking->OnLotteryClosing();
        break;
    case HOST_NOTIFY_LOTTERY_CHANGED:
        if (chart)
            chart->OnLotteryChanged();
        if (picking)
            picking->OnLotteryChanged();
        break;
    case HOST_NOTIFY_DATA_CHANGED:
        if (chart)
            chart->OnDataChanged();
        if (picking)
            picking->OnDataChanged();
        break;
    case HOST_NOTIFY_SETTINGS_CHANGED:
        if (chart)
            chart->OnSettingsChanged();
        if (picking)
            picking->OnSettingsChanged();
        break;
    default:
        break;
    }
    if (code == HOST_NOTIFY_DATA_CHANGED || code == HOST_NOTIFY_LOTTERY_CHANGED)
        for (HWND window : ModalLoopWindows())
            if (IsWindow(window))
                SendMessage(window, WM_HOST_NOTIFY, WPARAM(code), 0);
    if (HWND launcher = launcher_; launcher && IsWindow(launcher))
        PostMessage(launcher, kLauncherNotify, WPARAM(code), 0);
}

void CZovHost::NotifyDataChanged() {
    Notify(HOST_NOTIFY_DATA_CHANGED);
}
void CZovHost::NotifySettingsChanged() {
    Notify(HOST_NOTIFY_SETTINGS_CHANGED);
    // Settings the user has just made are on disk at once, not only after a clean exit.
    if (config_)
        config_->Save();
}

void CZovHost::HideNumberPad() {
    if (input_ && input_->IsWindow())
        input_->Hide();
}

void CZovHost::BeginLotteryChange() {
    // Nested brackets (a hot key pressed during a switch) do the work once, at the outermost.
    if (changeDepth_++ > 0)
        return;
    lotteryOpen_ = false;
    HideNumberPad();
    Notify(HOST_NOTIFY_LOTTERY_CLOSING);
    if (config_)
        config_->Save();
}

void CZovHost::EndLotteryChange() {
    if (changeDepth_ == 0) {
        Log("EndLotteryChange without BeginLotteryChange");
        return;
    }
    if (--changeDepth_ > 0)
        return;
    IDrawData* data = DrawData();
    if (config_ && data)
        config_->OpenLottery(DWORD(data->GetLotteryId()), DWORD(data->GetFamily(0)), data->GetNumberCount(0));
    {
        std::vector<Analysers> pairs;
        {
            std::lock_guard<std::mutex> lock(analysersMutex_);
            for (auto& entry : analysers_)
                pairs.push_back(entry.second);
        }
        for (const Analysers& pair : pairs)
            BindAnalysers(pair);
    }
    if (command_)
        command_->ApplyAnalysisSettings();
    Notify(HOST_NOTIFY_SETTINGS_CHANGED);
    if (data)
        data->Reload(0xF0000000u);
    {
        std::lock_guard<std::mutex> lock(conPickMutex_);
        if (conPick_)
            conPick_->SelectWindow();
    }
    Notify(HOST_NOTIFY_LOTTERY_CHANGED);
    lotteryOpen_ = data != nullptr;
    if (data)
        Log("lottery change done: %08X", unsigned(data->GetLotteryId()));
}

int CZovHost::OpenCurrentLottery() {
    if (!config_ || !dataMan_)
        return 0;
    ++changeDepth_;
    lotteryOpen_ = false;
    const int ok = ApplyCurrentLottery();
    EndLotteryChange();
    return ok;
}

int CZovHost::ApplyCurrentLottery() {
    if (!config_ || !dataMan_)
        return 0;
    const DWORD id = config_->GetLotteryId(config_->GetCurrentLottery());
    int ok = config_->GetLotteryInfo(lotteryInfo_.get(), -1, 0) ? 1 : 0;
    int status = 0;
    dataMan_->OpenLottery(int(id), &status);
    if (status != OPEN_LOTTERY_OK) {
        Log("lottery %08X opened with status %d", unsigned(id), status);
        ok = 0;
    }
    IDrawData* data = DrawData();
    if (data) {
        LotterySelection selection;
        std::memset(&selection, 0, sizeof selection);
        config_->GetLotterySelection(id, &selection);
        const LotteryInfo& info = *lotteryInfo_;
        data->SetCodeType(selection.codeType);
        const int p = selection.playTypeIndex;
        if (p >= 1 && p <= info.playTypeCount && p <= 100)
            data->SetPlayType(&info.playTypes[p - 1]);
        const int n = data->GetNumberCount(0);
        const int m = selection.analysisModeIndex;
        if (n >= 2 && n <= 7 && m >= 1 && m <= info.analysisModeCount[n - 2] && m <= 100)
            data->SetAnalysisMode(&info.analysisModes[n - 2][m - 1]);
    }
    Log("lottery %08X open", unsigned(id));
    return ok;
}
