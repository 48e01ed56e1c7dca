/*
 * Loads component modules on demand, makes objects through their exports and unloads a module when
 * its last object is gone. Create finds or loads the module, calls it and records the object;
 * Release looks the record up, calls the module and erases the record. mutex_ guards the module
 * list, the records and the counters, but is dropped around calls into a module, since that code
 * may call back in here. Meanwhile a record or a pending create keeps the module loaded, and with
 * it the Module pointer valid.
 */
#include "host/ComponentManager.h"

#include "host/HostLog.h"
#include "platform/Module.h"
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <new>
#include <strings.h>

namespace {

std::string ModuleNameOf(const ComponentKey& key) {
    // The field has a fixed size and may be filled to the end without a terminator, so the length
    // is bounded.
    return std::string(key.module, strnlen(key.module, sizeof key.module));
}

std::string InterfaceNameOf(const ComponentKey& key) {
    return std::string(key.interface_, strnlen(key.interface_, sizeof key.interface_));
}

// "ZovOther.dll" -> "ZovOther"; names written without ".dll" stay as they are.
std::string BaseNameOf(const std::string& name) {
    const size_t ext = 4;
    // Case does not matter, so "ZovOther.DLL" is cut too; a bare ".dll" is kept, as cutting it
    // would leave nothing.
    if (name.size() > ext && strcasecmp(name.c_str() + name.size() - ext, ".dll") == 0)
        return name.substr(0, name.size() - ext);
    return name;
}

// How many module unloads this thread is inside of. Such a thread holds the loader's lock, so it
// must not wait for an unload running on another thread.
thread_local int unloadDepth = 0;

} // namespace

CComponentManager::CComponentManager(std::string suiteFolder, CHostLog* log)
    : folder_(std::move(suiteFolder)), log_(log) {}

CComponentManager::~CComponentManager() {
    ReleaseAll();
}

std::string CComponentManager::ModuleFile(const char* moduleName) const {
    // Always a `/` after the folder: a trailing 0x5C may be the second byte of a GBK character.
    std::string file = folder_;
    if (!file.empty() && file.back() != '/')
        file += '/';
    return file + BaseNameOf(moduleName) + ".so";
}

size_t CComponentManager::ModuleCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t count = 0;
    // A module being unloaded is still in the list but no longer counts.
    for (const auto& module : modules_)
        count += module->unloading ? 0 : 1;
    return count;
}

size_t CComponentManager::InstanceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t count = 0;
    // Objects whose release is still running are included.
    for (const auto& module : modules_)
        count += module->instances.size();
    return count;
}

// The caller holds mutex_. Names compare without case, as one module may be asked for in different
// spellings.
CComponentManager::Module* CComponentManager::FindLocked(const std::string& baseName, bool unloading) const {
    for (const auto& module : modules_)
        if (module->unloading == unloading && strcasecmp(module->baseName.c_str(), baseName.c_str()) == 0)
            return module.get();
    return nullptr;
}

int CComponentManager::Create(const ComponentKey* key, void** out) {
    if (!out)
        return EINVAL;
    *out = nullptr;
    if (!key)
        return EINVAL;
    try {
        return CreateFromKey(*key, out);
    } catch (const std::bad_alloc&) {
        Log("Out of memory creating a component");
        return kOutOfMemory;
    }
}

int CComponentManager::CreateFromKey(const ComponentKey& key, void** out) {
    const std::string name = ModuleNameOf(key);
    const std::string interfaceName = InterfaceNameOf(key);
    const std::string baseName = BaseNameOf(name);
    // The name becomes a file name inside the suite folder and nothing else.
    if (baseName.empty() || baseName.find_first_of("/\\") != std::string::npos) {
        Log("Key %s/%s names no module file: refused", name.c_str(), interfaceName.c_str());
        return EINVAL;
    }

    Module* module = nullptr;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // A usable module is taken, a leaving one is waited for, and with neither the loop ends
        // and the module is loaded below.
        for (;;) {
            module = FindLocked(baseName, false);
            if (module) {
                // Counted under the same lock as the lookup; otherwise another thread could
                // release the last object and unload the module in between.
                ++module->pendingCreates;
                break;
            }
            Module* leaving = FindLocked(baseName, true);
            if (!leaving)
                break;
            // This also covers exit code that asks for its own module: it would wait for an unload
            // that cannot finish before it returns.
            if (unloadDepth > 0) {
                lock.unlock();
                Log("Module %s is being unloaded: key %s/%s refused", name.c_str(), name.c_str(),
                    interfaceName.c_str());
                return kRefused;
            }
            // Drops the mutex while waiting. The lookup starts over after waking, because another
            // thread may have loaded the module again by then.
            unloaded_.wait(lock);
        }
    }

    // Loading runs without the mutex, as the module's start-up code may call in here. Two threads
    // can therefore load the same module, and the second lookup below settles which entry is kept.
    if (!module) {
        std::unique_ptr<Module> loaded;
        int result = LoadModule(name, baseName, loaded);
        if (result != 0)
            return result;
        std::unique_lock<std::mutex> lock(mutex_);
        module = FindLocked(baseName, false);
        if (module) {
            // Another thread loaded it meanwhile; this only drops the extra reference.
            ++module->pendingCreates;
            lock.unlock();
            FreeLibrary(loaded->handle);
        } else {
            loaded->pendingCreates = 1;
            // Taken before the move. If push_back fails to allocate, loaded still owns the module
            // and the handle can be read.
            module = loaded.get();
            try {
                modules_.push_back(std::move(loaded));
            } catch (const std::bad_alloc&) {
                lock.unlock();
                FreeLibrary(module->handle);
                Log("Out of memory recording module %s", name.c_str());
                return kOutOfMemory;
            }
        }
    }

    void* object = nullptr;
    int made = 0, failure = kRefused;
    try {
        // Runs unlocked, so a component may create others while it is being made; pendingCreates
        // keeps its module loaded.
        made = module->create(&key, &object);
    } catch (const std::bad_alloc&) {
        failure = kOutOfMemory;
    } catch (...) {
        Log("Module %s threw creating %s/%s", module->name.c_str(), name.c_str(), interfaceName.c_str());
    }
    if (!made || !object) {
        if (failure == kOutOfMemory)
            Log("Out of memory in module %s creating %s/%s", module->name.c_str(), name.c_str(),
                interfaceName.c_str());
        else
            Log(made ? "Module %s made no object for key %s/%s: refused" : "Module %s refused key %s/%s",
                module->name.c_str(), name.c_str(), interfaceName.c_str());
        std::unique_lock<std::mutex> lock(mutex_);
        --module->pendingCreates;
        // A module loaded just for this key goes again at once; one with other objects or pending
        // creates stays.
        UnloadIfUnused(module, lock);
        return failure;
    }

    std::unique_lock<std::mutex> lock(mutex_);
    try {
        // The rising serial number gives ReleaseAll its order.
        module->instances.push_back(Instance{object, key, nextSerial_++, false});
    } catch (const std::bad_alloc&) {
        // Nothing could ever release it: hand it back to its module now.
        lock.unlock();
        // The module may clear the pointer it is given, and the address is still needed for the
        // log.
        void* unrecorded = object;
        CallRelease(module, &unrecorded);
        Log("Out of memory recording %s/%s at %p: released", name.c_str(), interfaceName.c_str(), object);
        lock.lock();
        --module->pendingCreates;
        UnloadIfUnused(module, lock);
        return kOutOfMemory;
    }
    // Dropped only once the record exists, under the same lock, so there is no moment at which the
    // module looks unused.
    --module->pendingCreates;
    lock.unlock();
    Log("Created %s/%s at %p", name.c_str(), interfaceName.c_str(), object);
    *out = object;
    return 0;
}

int CComponentManager::LoadModule(const std::string& name, const std::string& baseName,
                                  std::unique_ptr<Module>& out) {
    auto module = std::make_unique<Module>();
    module->name = name;
    module->baseName = baseName;
    const std::string file = ModuleFile(name.c_str());
    module->handle = LoadLibrary(file.c_str());
    if (!module->handle) {
        // Falls back to ENOEXEC when errno is 0, because a 0 returned here would read as success.
        const int code = errno ? errno : ENOEXEC;
        Log("Cannot load module %s from %s: %s (error %d)", name.c_str(), file.c_str(), GetModuleErrorText(),
            code);
        return code;
    }
    module->create =
        reinterpret_cast<PFN_DllCreateInstance>(GetProcAddress(module->handle, "DllCreateInstance"));
    module->release =
        reinterpret_cast<PFN_DllReleaseInstance>(GetProcAddress(module->handle, "DllReleaseInstance"));
    if (!module->create || !module->release) {
        // A module whose objects could not be made or destroyed is not used at all.
        Log("Module %s (%s) lacks the export %s: not used", name.c_str(), file.c_str(),
            module->create ? "DllReleaseInstance" : "DllCreateInstance");
        FreeLibrary(module->handle);
        return kRefused;
    }
    Log("Loaded module %s from %s", name.c_str(), file.c_str());
    out = std::move(module);
    return 0;
}

int CComponentManager::Release(void** object) {
    if (!object || !*object)
        return 0;
    // Kept apart, since the module may change *object during the release.
    void* const target = *object;
    std::unique_lock<std::mutex> lock(mutex_);
    Module* module = nullptr;
    ComponentKey key{};
    for (const auto& candidate : modules_) {
        for (Instance& instance : candidate->instances) {
            // Skipping marked records means that a second release of the same object finds nothing
            // and is refused.
            if (instance.object == target && !instance.releasing) {
                // Stays recorded while its module runs the release, so the module stays loaded.
                instance.releasing = true;
                // Copied, because the vector of records can grow and move while the mutex is
                // dropped.
                key = instance.key;
                module = candidate.get();
                break;
            }
        }
        if (module)
            break;
    }
    lock.unlock();
    if (!module) {
        Log("Release of an unknown object %p: ignored", target);
        return kRefused;
    }

    CallRelease(module, object);
    *object = nullptr;
    Log("Released %s/%s at %p", ModuleNameOf(key).c_str(), InterfaceNameOf(key).c_str(), target);

    lock.lock();
    auto& instances = module->instances;
    for (auto it = instances.begin(); it != instances.end(); ++it) {
        // The freed address may already belong to a new object with its own record; the flag picks
        // the old one.
        if (it->object == target && it->releasing) {
            instances.erase(it);
            break;
        }
    }
    UnloadIfUnused(module, lock);
    return 0;
}

// Exceptions end here, so the caller can still finish its own bookkeeping.
void CComponentManager::CallRelease(Module* module, void** object) {
    // The result is not looked at: modules differ in what they return.
    try {
        module->release(object, this, CHostLog::kEntryFormat, module->name.c_str());
    } catch (...) {
        Log("Module %s threw releasing the object at %p", module->name.c_str(), *object);
    }
}

// Expects the lock held and returns with it dropped on every path. The module may be gone
// afterwards, so callers must not touch it again.
void CComponentManager::UnloadIfUnused(Module* module, std::unique_lock<std::mutex>& lock) {
    if (!module->instances.empty() || module->pendingCreates > 0 || module->unloading) {
        lock.unlock();
        return;
    }
    // Set before unlocking: new creates then pass this entry over and wait, and no second thread
    // frees the handle.
    module->unloading = true;
    lock.unlock();

    // The module's exit code runs in here and may release (or try to create) components.
    ++unloadDepth;
    const BOOL freed = FreeLibrary(module->handle);
    --unloadDepth;
    if (freed)
        Log("Unloaded module %s", module->name.c_str());
    else
        Log("Unloading module %s failed: %s", module->name.c_str(), GetModuleErrorText());

    lock.lock();
    // The entry goes even if the unload failed, so the next create loads the module afresh.
    for (auto it = modules_.begin(); it != modules_.end(); ++it) {
        if (it->get() == module) {
            modules_.erase(it);
            break;
        }
    }
    lock.unlock();
    // Sent after the entry is erased, so threads waiting in CreateFromKey no longer find it.
    unloaded_.notify_all();
}

// Releases the newest object first and searches again each time, because a release may itself
// release or create others. With serials 1, 2 and 3, if releasing 3 also releases 2, the next
// round finds 1. Objects already being released elsewhere are passed over, not waited for.
void CComponentManager::ReleaseAll() {
    for (;;) {
        void* newest = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Serials must start above 0, or the first object would never be picked.
            uint64_t serial = 0;
            for (const auto& module : modules_)
                for (const Instance& instance : module->instances)
                    if (!instance.releasing && instance.serial > serial) {
                        serial = instance.serial;
                        newest = instance.object;
                    }
        }
        if (!newest)
            return;
        Release(&newest);
    }
}

void CComponentManager::Log(const char* format, ...) {
    if (!log_ || !log_->IsEnabled())
        return;
    // Longer messages are cut to 1023 bytes.
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log_->Write(text);
}
