/*
 * Serves one component class under two keys, so that a test can watch how a host creates, releases
 * and unloads. Initialize gives the host to the object and to the shared keeper, and must come
 * before Hold or KeepUntilUnload. Hold ties an object to this component's destructor, while the
 * keeper acts when the module's statics are destroyed.
 */
#include "testing/modules/TestComponents.h"
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex lastReleaseMutex; // objects are released from several threads
std::string lastRelease;

// What an application object's exit handler does: release what it kept, through the host.
struct CUnloadKeeper {
    IZovMain* host = nullptr;
    std::vector<void*> kept;
    std::vector<ComponentKey> toCreate;
    // The keeper is declared after lastRelease and its mutex, so it is destroyed before them, and
    // a release that comes back into DllReleaseInstance can still use both.
    ~CUnloadKeeper() {
        // The newest object goes first. &*it is the address of the vector's slot, which the
        // release may clear.
        for (auto it = kept.rbegin(); it != kept.rend(); ++it)
            host->ReleaseInstance(&*it);
        for (const ComponentKey& key : toCreate) {
            void* object = nullptr;
            if (host->CreateInstance(&key, &object))
                host->ReleaseInstance(&object);
        }
    }
} keeper;

class CTestComp : public ITestComp {
public:
    explicit CTestComp(const ComponentKey& key) : key_(key) {}
    ~CTestComp() override {
        if (held_)
            host_->ReleaseInstance(&held_);
    }
    int QueryInterface(void** out) override {
        *out = static_cast<ITestComp*>(this);
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = key_; }
    int Initialize(IZovMain* host) override {
        host_ = host;
        keeper.host = host;
        return 1;
    }
    int Hold(const ComponentKey* key) override { return host_->CreateInstance(key, &held_); }
    int KeepUntilUnload(const ComponentKey* key) override {
        void* object = nullptr;
        if (!host_->CreateInstance(key, &object))
            return 0;
        keeper.kept.push_back(object);
        return 1;
    }
    void CreateAtUnload(const ComponentKey* key) override { keeper.toCreate.push_back(*key); }
    const char* LastRelease() override {
        std::lock_guard<std::mutex> lock(lastReleaseMutex);
        // The copy keeps the returned pointer valid after the lock is gone, until the next call on
        // this object or its destruction.
        lastSeen_ = lastRelease; // no thread_local: it would pin the module in memory
        return lastSeen_.c_str();
    }

private:
    ComponentKey key_;
    IZovMain* host_ = nullptr;
    void* held_ = nullptr;
    std::string lastSeen_;
};

} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    if (*key != ComponentKey::Make(TEST_MODULE_FILE, "ITestComp") &&
        *key != ComponentKey::Make(TEST_MODULE_FILE, "ITestOther"))
        return 0;
    *out = static_cast<ITestComp*>(new CTestComp(*key));
    return 1;
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char* logFormat, const char* moduleName) {
    {
        // The lock ends before the delete below: the destructor may release a held object through
        // the host and arrive here again, and std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> lock(lastReleaseMutex);
        lastRelease =
            std::string(logFormat ? logFormat : "(null)") + "|" + (moduleName ? moduleName : "(null)");
    }
    // The void pointer was made from an ITestComp pointer, so the way back must pass through that
    // type.
    auto* component = static_cast<CTestComp*>(static_cast<ITestComp*>(*object));
    ComponentKey key;
    // The key is copied out now because the object is gone when it is compared.
    component->GetKey(&key);
    delete component;
    if (key == ComponentKey::Make(TEST_MODULE_FILE, "ITestComp"))
        *object = nullptr;
    return 0; // the manager must not rely on it
}
