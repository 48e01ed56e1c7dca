#pragma once
#include "interfaces/ConfigRecords.h"
#include "interfaces/IZovMain.h"
#include "platform/Types.h"
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class CComponentManager;
class CHostLog;
class IInput;
class IConfig;
class IDataMan;
class IDrawData;
class IParse;
class IVezad;
class IZaruze;
class IZovCmd;
class IConPickWnd;

// The host object every component receives. It hands out the core components by service
// number, creates and releases components through the manager, runs named commands, brackets
// lottery changes and passes notifications on to the chart and picking applications.
// The core components and applications are set by the code that makes them; the host does
// not own them.
class CZovHost : public IZovMain {
public:
    using CommandHandler = std::function<intptr_t(intptr_t param)>;
    using ThreadIdSource = std::function<DWORD()>;

    CZovHost(CComponentManager& manager, CHostLog* log);
    ~CZovHost() override;
    CZovHost(const CZovHost&) = delete;
    CZovHost& operator=(const CZovHost&) = delete;

    // IZovMain
    void* GetInterface(int service) override;
    HWND GetWindow(int which) override;
    intptr_t RunCommand(const char* name, intptr_t param) override;
    int CreateInstance(const ComponentKey* key, void** out) override;
    int ReleaseInstance(void** object) override;
    void BeginLotteryChange() override;
    void EndLotteryChange() override;
    void NotifyDataChanged() override;
    void NotifySettingsChanged() override;
    int IsChartRunning() override;
    // Without the launcher's loop under way (the host alone, in tests) the work runs at once.
    int RunLotteryChange(void (*work)(int value, int flag), int value, int flag) override;
    // The suite is closing: a change still waiting for its dialogs is never carried out.
    void DropHeldChange();
    // How long a held change waits for the dialogs it ended to unwind before it is dropped.
    DWORD heldChangeUnwindMs = 5000;

    // WM_HOST_RUNCOMMAND at the launcher window: runs the command job id that RunCommand
    // handed over from another thread. 0 for an unknown id.
    LRESULT RunCommandMessage(LPARAM jobId);

    // The names the host runs itself; every other name goes to the command component.
    static bool IsHostCommand(const char* name);
    // The handler of one of the host's own names; a name without one answers 0.
    void SetCommandHandler(const char* name, CommandHandler handler);

    // Core components, as the start-up makes them.
    void SetConfig(IConfig* config) { config_ = config; }
    void SetDataMan(IDataMan* dataMan) { dataMan_ = dataMan; }
    void SetInput(IInput* input) { input_ = input; }
    IInput* Input() const { return input_; }
    void SetPubFunc(void* pubFunc) { pubFunc_ = pubFunc; }
    void SetCommand(IZovCmd* command) { command_ = command; }
    IConfig* Config() const { return config_; }
    IDataMan* DataMan() const { return dataMan_; }
    IZovCmd* Command() const { return command_; }
    // Host service 8, made on its first request; released at shut-down (its windows write
    // their pick files then).
    void ReleaseConPickWnd();
    // The current lottery's description, read at start-up and refilled by the lottery switch.
    LotteryInfo* LotteryInfoBuffer() { return lotteryInfo_.get(); }

    // Windows and applications, as their threads make and end them.
    void SetLauncherWindow(HWND window) { launcher_ = window; }
    // Posted to the launcher window after every notification (wParam = HostNotify code), so
    // its panel shows the open lottery and its latest draw.
    static constexpr UINT kLauncherNotify = 0x8071;
    void SetChart(IVezad* chart) { chart_ = chart; }
    void SetPicking(IZaruze* picking) { picking_ = picking; }
    void SetChartRunning(bool running) { chartRunning_ = running; }
    IVezad* Chart() const { return chart_; }
    IZaruze* Picking() const { return picking_; }

    // Analysers belong to one user-interface thread each: services 50 and 51 answer the pair of
    // the calling thread, made on its first request and bound like every other pair.
    void SetThreadIdSource(ThreadIdSource source);
    // Makes the calling thread's pair now; 0 when the analyser module cannot make one.
    int CreateAnalysers();
    void ReleaseAnalysers(DWORD threadId);
    void ReleaseAllAnalysers();

    // Opens the configuration's current lottery with its stored selection and runs the end of
    // a lottery change; the start-up's first open and the reopen after a settings import.
    int OpenCurrentLottery();
    // Inside a bracket: opens the current lottery in the data manager with its stored selection.
    int ApplyCurrentLottery();
    // True while a lottery is open and no change is running: hot keys are offered only then.
    bool IsLotteryOpen() const { return lotteryOpen_; }

    // Key filter of the launcher, chart and picking threads: true when the message was a
    // key-down the command component handled, so it must be dropped.
    bool OfferKey(UINT message, WPARAM virtualKey, LPARAM keyData);

    // A line in the host log, when it is on.
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    struct Analysers {
        IParse* main = nullptr; // 50
        IParse* alt = nullptr;  // 51
    };

    struct CommandJob {
        const char* name;
        intptr_t param;
        intptr_t result;
    };
    intptr_t Dispatch(const char* name, intptr_t param);
    IDrawData* DrawData();
    IParse* Analyser(int service);
    Analysers MakeAnalysers();
    void BindAnalysers(const Analysers& pair);
    void Notify(int code);
    void HideNumberPad();
    void CarryOutHeldChange();

    CComponentManager& manager_;
    CHostLog* const log_;

    IConfig* config_ = nullptr;
    IDataMan* dataMan_ = nullptr;
    IInput* input_ = nullptr;
    void* pubFunc_ = nullptr;
    IZovCmd* command_ = nullptr;
    std::unique_ptr<LotteryInfo> lotteryInfo_;
    std::mutex conPickMutex_;
    IConPickWnd* conPick_ = nullptr;
    bool conPickTried_ = false;

    std::atomic<HWND> launcher_{nullptr};
    std::atomic<IVezad*> chart_{nullptr};
    std::atomic<IZaruze*> picking_{nullptr};
    std::atomic<bool> chartRunning_{false};

    std::mutex analysersMutex_;
    std::map<DWORD, Analysers> analysers_;
    ThreadIdSource threadId_;

    std::map<std::string, CommandHandler> handlers_;
    // Jobs of RunCommand calls waiting for the launcher, by id: the message carries only the id.
    std::mutex jobsMutex_;
    std::map<LPARAM, CommandJob*> jobs_;
    LPARAM nextJob_ = 1;
    int changeDepth_ = 0;
    // A lottery change waiting for the dialogs it ended to unwind; a later one takes its place.
    struct HeldChange {
        void (*work)(int, int) = nullptr;
        int value = 0;
        int flag = 0;
        DWORD from = 0; // when the dialogs were first ended
    };
    HeldChange heldChange_;
    bool carryingOutChange_ = false;
    std::atomic<bool> lotteryOpen_{false};
};
