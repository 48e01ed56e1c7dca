#pragma once
#include "host/ComponentManager.h"
#include "host/HostLog.h"
#include "host/HostSettings.h"
#include "host/ZovHost.h"

#include <memory>
#include <string>
#include <vector>

class SingleInstance;

// The host without its windows: settings, log, single instance, the core components in their
// fixed order, the first lottery open, the import and export of draw data and settings, and
// the shut-down.
class CHostCore {
public:
    // The user's message on a failed start-up, and its caption.
    static const char* const kStartupFailedText;
    static const char* const kStartupFailedCaption;

    // programFile: the program's own path (system path); the install folder is its folder.
    explicit CHostCore(const std::string& programFile);
    ~CHostCore();
    CHostCore(const CHostCore&) = delete;
    CHostCore& operator=(const CHostCore&) = delete;

    const HostSettings& Settings() const { return settings_; }
    CHostLog& Log() { return log_; }
    CComponentManager& Manager() { return *manager_; }
    CZovHost& Host() { return *host_; }

    enum class Instance { Primary, HandedOver, Unanswered };
    // Claims the install name for this copy. A later copy asks the running one to show its
    // window and must then end. onShow runs on the running copy for each such request, onClose
    // for each request to close (the upgrade program's); without onClose those are refused.
    // onCloseWithdrawn runs when the upgrade program gave up waiting for the close it asked for.
    Instance ClaimInstance(std::function<void()> onShow, const std::string& lockFolder = std::string(),
                           std::function<void()> onClose = {}, std::function<void()> onCloseWithdrawn = {});

    // Creates the core components and opens the current lottery. False when start-up must
    // end: FailureText() then says why, for the user.
    bool Start();
    const std::string& FailureText() const { return failure_; }
    // Components whose module is not installed: start-up went on without them.
    const std::vector<std::string>& Missing() const { return missing_; }

    // Releases everything in the order that keeps the modules' own releases valid. Safe to
    // call twice. The applications must have been stopped before.
    void Shutdown();

    // ".zov" draw data and ".zcf" settings. The text is what the user is told.
    struct Transfer {
        bool ok = false;
        int added = 0;
        int refused = 0;
        std::string text;
    };
    Transfer ImportDraws(const char* path);
    Transfer ExportDraws(const char* path);
    Transfer ImportSettings(const char* path);
    Transfer ExportSettings(const char* path);

private:
    struct Core {
        const char* name; // for the log and the message
        ComponentKey key;
        bool required; // the others may be absent from the install while they are not built
    };
    // 1 created, 0 not installed (and not required), -1 failed.
    int Create(const Core& core, void** out);
    bool Fail(const std::string& detail);
    void ReleaseCore(void** object, const char* name);

    HostSettings settings_;
    CHostLog log_;
    std::unique_ptr<CComponentManager> manager_;
    std::unique_ptr<CZovHost> host_;
    std::unique_ptr<SingleInstance> instance_;
    std::string failure_;
    std::vector<std::string> missing_;

    void* config_ = nullptr;
    void* dataMan_ = nullptr;
    void* input_ = nullptr;
    void* pubFunc_ = nullptr;
    void* command_ = nullptr;
    bool started_ = false;
};
