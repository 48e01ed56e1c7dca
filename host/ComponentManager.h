#pragma once
#include "interfaces/ComponentKey.h"
#include "platform/Types.h"
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CHostLog;

// Loads component modules by the module name of a key, creates and releases their objects and
// unloads a module when it holds no more of them.
// Results: 0 success, a system error code (errno), -1 key refused or module unusable, -2 out of memory.
// Exports may call back into Create and Release: no lock is held across a call into a module.
class CComponentManager {
public:
    enum : int { kRefused = -1, kOutOfMemory = -2 };

    // suiteFolder: the folder the modules are loaded from. log may be null.
    CComponentManager(std::string suiteFolder, CHostLog* log);
    ~CComponentManager();
    CComponentManager(const CComponentManager&) = delete;
    CComponentManager& operator=(const CComponentManager&) = delete;

    // *out is null unless the result is 0.
    int Create(const ComponentKey* key, void** out);
    // Releases *object through its module and clears *object. A null object is done at once;
    // an object this manager did not create gives -1 and *object stays.
    int Release(void** object);
    // Releases every object left, the last created first.
    void ReleaseAll();

    // The file a key's module name is loaded from: "<name up to .dll>.so" in the suite folder.
    std::string ModuleFile(const char* moduleName) const;
    size_t ModuleCount() const;
    size_t InstanceCount() const;

private:
    struct Instance {
        void* object;
        ComponentKey key;
        uint64_t serial; // creation order, for ReleaseAll
        bool releasing;
    };
    struct Module {
        std::string name;     // as the first key gave it, e.g. "ZovOther.dll"
        std::string baseName; // "ZovOther": modules are the same when these match without case
        HMODULE handle = nullptr;
        PFN_DllCreateInstance create = nullptr;
        PFN_DllReleaseInstance release = nullptr;
        std::vector<Instance> instances;
        int pendingCreates = 0; // creations running outside the lock: the module must stay
        bool unloading = false;
    };

    int CreateFromKey(const ComponentKey& key, void** out);
    // The module of that base name that is (or is not) being unloaded; the lock is held.
    Module* FindLocked(const std::string& baseName, bool unloading) const;
    int LoadModule(const std::string& name, const std::string& baseName, std::unique_ptr<Module>& out);
    // Nothing a module throws gets past here.
    void CallRelease(Module* module, void** object);
    // Unloads module when nothing keeps it any more. Called with lock held; returns with it released.
    void UnloadIfUnused(Module* module, std::unique_lock<std::mutex>& lock);
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const std::string folder_;
    CHostLog* const log_;
    mutable std::mutex mutex_;
    std::condition_variable unloaded_;
    std::vector<std::unique_ptr<Module>> modules_;
    uint64_t nextSerial_ = 1;
};
