/*
 * Brings the host's components up in dependency order, takes them down in reverse, and moves draws
 * and settings in and out of files. Start creates each component through Create, gives it to the
 * CZovHost, and then initializes it, so components can find one another through the host. Any
 * fatal step goes through Fail, which records the text for the user and runs Shutdown on whatever
 * exists so far. Shutdown acts once for each Start, so the destructor may call it again. The
 * import and export methods work on the components the host currently holds and return a Transfer
 * with a flag and a finished text.
 */
#include "host/HostCore.h"

#include "interfaces/IConfig.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovCmd.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/CString.h"
#include "platform/Gbk.h"
#include "platform/Path.h"
#include "platform/SingleInstance.h"

#include <cstdio>
#include <exception>
#include <filesystem>

const char* const CHostCore::kStartupFailedText = "程序初始化失败，请重新安装本软件！";
const char* const CHostCore::kStartupFailedCaption = "致命错误";

namespace {

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Texts longer than 1023 bytes are cut, not overrun. Long lists are therefore appended to a result
// piece by piece instead of being formatted here.
std::string Printf(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// At most 16 characters of each name are read, so a name that fills that length needs no
// terminator.
std::string KeyText(const ComponentKey& key) {
    return std::string(key.module, strnlen(key.module, 16)) + ", " +
           std::string(key.interface_, strnlen(key.interface_, 16));
}

} // namespace

// The settings are loaded before the body runs because the manager needs their folder. The log is
// opened ahead of the manager and the host, since both are given a pointer to it.
CHostCore::CHostCore(const std::string& programFile)
    : settings_(HostSettings::Load(PathFolder(programFile.c_str()).GetString())) {
    log_.Open(programFile);
    log_.Format("%s start in %s", PathFileName(programFile.c_str()).GetString(), settings_.folder.c_str());
    manager_ = std::make_unique<CComponentManager>(settings_.folder, &log_);
    host_ = std::make_unique<CZovHost>(*manager_, &log_);
}

// Shutdown still writes to the log, so the log is closed after it.
CHostCore::~CHostCore() {
    Shutdown();
    log_.Write("end");
    log_.Close();
}

// Handlers are installed before Acquire, so they are in place once this copy can be reached as the
// primary one. Only the primary copy keeps instance_; it holds the claim until Shutdown. A second
// copy asks the first to show itself, drops its own object and tells the caller whether the first
// one answered. The two close handlers are optional.
CHostCore::Instance CHostCore::ClaimInstance(std::function<void()> onShow, const std::string& lockFolder,
                                             std::function<void()> onClose,
                                             std::function<void()> onCloseWithdrawn) {
    instance_ = std::make_unique<SingleInstance>(settings_.installName.c_str(), lockFolder);
    instance_->SetShowHandler(std::move(onShow));
    if (onClose)
        instance_->SetCloseHandler(std::move(onClose));
    if (onCloseWithdrawn)
        instance_->SetCloseWithdrawnHandler(std::move(onCloseWithdrawn));
    if (instance_->Acquire())
        return Instance::Primary;
    const bool shown = instance_->RequestShow();
    log_.Format("another copy runs; show request %s", shown ? "taken" : "not answered");
    instance_.reset();
    return shown ? Instance::HandedOver : Instance::Unanswered;
}

// Always returns false, so that Start can fail in a single return statement. The failure text is
// stored before Shutdown and survives it.
bool CHostCore::Fail(const std::string& detail) {
    failure_ = std::string(kStartupFailedText) + "\n\n" + detail;
    log_.Format("start-up failed: %s", detail.c_str());
    Shutdown();
    return false;
}

// Returns 1 for a created component, 0 for an optional one that is not installed and -1 for a
// failure. Optional covers only a missing module file: if the file exists but the object cannot be
// made, the result is -1 and Start fails just as for a required component. *out is null unless the
// result is 1.
int CHostCore::Create(const Core& core, void** out) {
    *out = nullptr;
    if (!core.required) {
        std::error_code ec;
        // The error_code overload does not throw on a file system error; a path that cannot be
        // examined counts as not installed.
        if (!std::filesystem::exists(ToOsPath(manager_->ModuleFile(core.key.module).c_str()), ec)) {
            log_.Format("%s {%s} is not installed; going on without it", core.name,
                        KeyText(core.key).c_str());
            missing_.push_back(core.name);
            return 0;
        }
    }
    const int result = manager_->Create(&core.key, out);
    if (result != 0 || !*out) {
        // A result of 0 with a null object is a failure too, so the log can show "result 0" here.
        log_.Format("cannot create %s {%s}: result %d", core.name, KeyText(core.key).c_str(), result);
        *out = nullptr;
        return -1;
    }
    return 1;
}

bool CHostCore::Start() {
    failure_.clear();
    missing_.clear();
    // Set before the first component is made, because Shutdown does nothing without it and a
    // half-finished start would then keep its components.
    started_ = true;
    try {
        CZovHost& host = *host_;
        const Core config{"IConfig", ConfigComponentKey(), true};
        const Core dataMan{"IDataMan", DataManKey(), true};
        const Core input{"IInput", ComponentKey::Make("ZovOther.dll", "IInput"), false};
        const Core pubFunc{"IZovPubFunc", ComponentKey::Make("ZovOther.dll", "IZovPubFunc"), false};
        const Core command{"IZovCmd", ZovCmdKey(), false};

        if (Create(config, &config_) < 0)
            return Fail(Printf("无法创建组件 %s（%s）。", config.name, config.key.module));
        // The host knows the configuration before Initialize receives the host, so a call back
        // into the host during Initialize can already find it. The data manager below is handled
        // in the same order.
        host.SetConfig(static_cast<IConfig*>(config_));
        if (!static_cast<IConfig*>(config_)->Initialize(&host, settings_.folder.c_str()))
            return Fail(Printf("组件 %s 初始化失败：配置文件无法读取。", config.name));

        if (Create(dataMan, &dataMan_) < 0)
            return Fail(Printf("无法创建组件 %s（%s）。", dataMan.name, dataMan.key.module));
        host.SetDataMan(static_cast<IDataMan*>(dataMan_));
        if (!static_cast<IDataMan*>(dataMan_)->Initialize(&host))
            return Fail(Printf("组件 %s 初始化失败：开奖数据无法读取。", dataMan.name));

        if (Create(input, &input_) < 0)
            return Fail(Printf("无法创建组件 %s（%s）。", input.name, input.key.module));
        // A failed Initialize of this optional component is only logged, and the component stays
        // in use. If it is not installed, input_ is null and the host is given null. The public
        // functions below are treated alike.
        if (input_ && !static_cast<IInput*>(input_)->Initialize(&host, 0))
            log_.Write("the number pad could not be initialised");
        host.SetInput(static_cast<IInput*>(input_));
        if (Create(pubFunc, &pubFunc_) < 0)
            return Fail(Printf("无法创建组件 %s（%s）。", pubFunc.name, pubFunc.key.module));
        if (pubFunc_ && !static_cast<IZovPubFunc*>(pubFunc_)->Initialize(&host))
            log_.Write("the public functions could not be initialised");
        host.SetPubFunc(pubFunc_);

        // The command component applies analysis settings to the launcher's analysers.
        if (!host.CreateAnalysers())
            log_.Write("the number analysers cannot be made");

        // Fills the host's lottery buffer. It has to come before the command component, whose
        // Initialize is given that same buffer.
        IConfig* cfg = static_cast<IConfig*>(config_);
        if (!cfg->GetLotteryInfo(host.LotteryInfoBuffer(), -1, 0))
            log_.Write("the current lottery has no description");

        if (Create(command, &command_) < 0)
            return Fail(Printf("无法创建组件 %s（%s）。", command.name, command.key.module));
        if (command_) {
            host.SetCommand(static_cast<IZovCmd*>(command_));
            static_cast<IZovCmd*>(command_)->Initialize(&host, host.LotteryInfoBuffer());
        }

        // Comes last, when the host has been given every component that could be made.
        host.OpenCurrentLottery();
        log_.Write("start-up done");
        return true;
    } catch (const std::exception& e) {
        // An exception from any step ends as an ordinary failed start, with the components
        // released, and does not leave Start.
        return Fail(Printf("意外错误：%s", Utf8ToGbk(e.what()).c_str()));
    } catch (...) {
        return Fail("意外错误。");
    }
}

// The slot is cleared even if the manager refuses the release, so no later call uses the pointer.
// An object the manager still holds is left to ReleaseAll at the end of Shutdown.
void CHostCore::ReleaseCore(void** object, const char* name) {
    if (!*object)
        return;
    if (manager_->Release(object) != 0)
        log_.Format("%s could not be released", name);
    *object = nullptr;
}

// The flag is cleared first, so a repeated call, such as the destructor's after a failed start,
// returns at once. Each component is taken out of the host before it is released; code that runs
// during the release then gets null from the host instead of a dying object. The configuration
// goes last of the components, as it was the first to come.
void CHostCore::Shutdown() {
    if (!started_)
        return;
    started_ = false;
    CZovHost& host = *host_;
    host.ReleaseConPickWnd();
    // The command component's module releases what it made through the host, so it goes
    // while everything it may reach still exists; the configuration is saved before.
    if (IConfig* config = host.Config())
        config->Save();
    host.SetCommand(nullptr);
    ReleaseCore(&command_, "IZovCmd");
    host.SetPubFunc(nullptr);
    ReleaseCore(&pubFunc_, "IZovPubFunc");
    host.SetInput(nullptr);
    ReleaseCore(&input_, "IInput");
    host.ReleaseAllAnalysers();
    host.SetDataMan(nullptr);
    ReleaseCore(&dataMan_, "IDataMan");
    host.SetConfig(nullptr);
    ReleaseCore(&config_, "IConfig");
    manager_->ReleaseAll();
    // The claim on the single instance is kept until every component is released, so a new copy
    // does not become primary while this one is still taking its components down.
    instance_.reset();
}

// ---- import and export

CHostCore::Transfer CHostCore::ImportDraws(const char* path) {
    // The path and the data manager are checked before anything is touched. On success, t.ok says
    // only that the file was read; t.added tells whether anything is new.
    Transfer t;
    IDataMan* dataMan = host_->DataMan();
    if (!dataMan || !path) {
        t.text = "开奖数据管理组件不可用。";
        return t;
    }
    if (!dataMan->ImportDraws(path, &t.added, &t.refused)) {
        // The data manager tells why, unless the file could not be read at all.
        const char* why = dataMan->GetImportReport();
        t.text = why && *why ? Printf("没有导入文件 %s：%s。", path, why)
                             : Printf("无法读取开奖数据文件 %s。", path);
        log_.Format("draw import from %s failed", path);
        return t;
    }
    t.ok = true;
    log_.Format("draw import from %s: %d added, %d refused", path, t.added, t.refused);
    if (t.added > 0) {
        // The draw data is reloaded before the change is announced, so those who react to the
        // notice find the new draws. With nothing added, both steps are left out.
        if (IDrawData* data = dataMan->GetDrawData())
            data->Reload(0);
        host_->NotifyDataChanged();
    }
    // The data manager's report: the lotteries of the file, then the first refused lines.
    std::string report = dataMan->GetImportReport() ? dataMan->GetImportReport() : "";
    std::vector<std::string> lines;
    // Splits the report at line feeds and always yields at least one entry, even for an empty
    // report, so lines[0] below exists. "A\nB" gives "A" and "B".
    for (size_t at = 0;;) {
        size_t end = report.find('\n', at);
        lines.push_back(report.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    const std::string names = lines[0].empty() ? std::string("文件中没有彩票数据") : lines[0];
    const int known = dataMan->GetImportKnown();
    // Three outcomes get their own wording: all draws already known, no numbers in the file, and
    // some added or refused. The part about known draws is left out of the last one when there are
    // none. The inner Printf result is a temporary that lives until the outer call has finished,
    // so its c_str is valid there.
    if (t.added == 0 && t.refused == 0)
        t.text = known > 0 ? Printf("导入开奖数据完成（%s）：文件中的 %d 期开奖数据都已存在，没有新增。",
                                    names.c_str(), known)
                           : Printf("导入开奖数据完成（%s）：文件中没有开奖号码。", names.c_str());
    else
        t.text = Printf("导入开奖数据完成（%s）：新增 %d 期，%s未导入 %d 期。", names.c_str(), t.added,
                        known > 0 ? Printf("已存在 %d 期，", known).c_str() : "", t.refused);
    if (lines.size() > 1) {
        t.text += "\r\n\r\n未导入的行：";
        for (size_t i = 1; i < lines.size(); ++i)
            t.text += "\r\n" + lines[i];
        // The report may list fewer lines than were refused, and the rest is given as a number.
        // With 5 refused and 2 lines listed, the closing line speaks of 3 more.
        if (t.refused > int(lines.size() - 1))
            t.text += Printf("\r\n……（另有 %d 行未导入）", t.refused - int(lines.size() - 1));
    }
    return t;
}

CHostCore::Transfer CHostCore::ExportDraws(const char* path) {
    Transfer t;
    IDataMan* dataMan = host_->DataMan();
    IDrawData* data = dataMan ? dataMan->GetDrawData() : nullptr;
    if (!data || !path) {
        t.text = "开奖数据管理组件不可用。";
        return t;
    }
    // Exports the draws of the current lottery only. The data manager's nonzero result means
    // success.
    t.ok = dataMan->ExportDraws(data->GetLotteryId(), path) != 0;
    log_.Format("draw export to %s: %s", path, t.ok ? "done" : "failed");
    t.text = t.ok ? Printf("开奖数据已导出到 %s。", path) : Printf("无法写入文件 %s，开奖数据未导出。", path);
    return t;
}

CHostCore::Transfer CHostCore::ImportSettings(const char* path) {
    Transfer t;
    IConfig* config = host_->Config();
    if (!config || !path) {
        t.text = "配置组件不可用。";
        return t;
    }
    // Inside a lottery change, so that every component reads the imported settings again.
    host_->BeginLotteryChange();
    // A refused import does not return early: the current lottery is applied and the change is
    // ended in both cases, so that each BeginLotteryChange has its end.
    t.ok = config->Import(path) != 0;
    host_->ApplyCurrentLottery();
    host_->EndLotteryChange();
    log_.Format("settings import from %s: %s", path, t.ok ? "done" : "refused");
    t.text =
        t.ok ? Printf("设置已从 %s 导入。", path) : Printf("无法导入设置文件 %s，原有设置未改变。", path);
    return t;
}

CHostCore::Transfer CHostCore::ExportSettings(const char* path) {
    Transfer t;
    IConfig* config = host_->Config();
    if (!config || !path) {
        t.text = "配置组件不可用。";
        return t;
    }
    // Saved before the export, in the same call; the text shown depends on the result of Export
    // alone.
    config->Save();
    t.ok = config->Export(path) != 0;
    log_.Format("settings export to %s: %s", path, t.ok ? "done" : "failed");
    t.text = t.ok ? Printf("设置已导出到 %s。", path) : Printf("无法写入文件 %s，设置未导出。", path);
    return t;
}
