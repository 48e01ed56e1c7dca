/*
 * Tests CComponentManager with real shared modules copied into a temporary folder: creation by
 * key, refusals, unloading with the last object, nested releases, release of everything, and use
 * from several threads. Each outcome is judged by results and counts, by asking the dynamic loader
 * what is resident, or by the text of the log. CreateComp hands the objects a small host over the
 * same manager, and through it a module can call back into the manager while it is itself being
 * released or unloaded.
 */
#include "host/ComponentManager.h"
#include "host/HostLog.h"
#include "testing/TempSuiteFolder.h"
#include "testing/modules/TestComponents.h"
#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// The host interface as components see it, over the manager under test.
class CManagerHost : public IZovMain {
public:
    explicit CManagerHost(CComponentManager& manager) : manager_(manager) {}
    void* GetInterface(int) override { return nullptr; }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    // The two interfaces count success differently: the manager answers 0, the host 1, hence the
    // comparison. The release result is passed on as it is.
    int CreateInstance(const ComponentKey* key, void** out) override {
        return manager_.Create(key, out) == 0;
    }
    int ReleaseInstance(void** object) override { return manager_.Release(object); }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

private:
    CComponentManager& manager_;
};

// These are file names; the keys in the tests say .dll, and the manager looks for the .so of the
// same base name, so TestComp.dll is found in TestComp.so.
const char* const kModules[] = {"TestComp.so", "TestTwin.so", "TestRefuse.so", "TestNoRel.so"};

class ComponentManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* module : kModules)
            ASSERT_TRUE(folder_.CopyIn(std::string(TEST_MODULE_DIR) + "/" + module, module)) << module;
        ASSERT_TRUE(folder_.WriteFile("Broken.so", "not a module"));
        // Written before the log is opened under the same base name, so that the setting is
        // already there.
        ASSERT_TRUE(folder_.WriteFile("ZovMain.txt", "[DEBUG]\r\nEnable=1\r\n"));
        ASSERT_TRUE(log_.Open(folder_.Join("ZovMain")));
    }

    // Asks the loader itself, without loading anything.
    bool IsLoaded(const char* file) const {
        // RTLD_NOLOAD gives a handle only for a module that is already resident, but that handle
        // counts as one more reference. Without the dlclose the question itself would keep the
        // module loaded and spoil the later checks.
        void* handle = dlopen(folder_.Join(file).c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }

    // Reads the whole log again on each call, with its CR LF ends kept for the patterns. Nothing
    // clears it during a test, so lines of earlier steps are still in it.
    std::string LogText() const {
        std::ifstream in(log_.GetPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Uses EXPECT because the fatal ASSERT forms need a function returning void. On failure the
    // caller gets null and has to check it before going on.
    ITestComp* CreateComp(const char* module, const char* interfaceName) {
        ComponentKey key = ComponentKey::Make(module, interfaceName);
        void* object = nullptr;
        EXPECT_EQ(manager_.Create(&key, &object), 0) << module << " " << interfaceName;
        auto* comp = static_cast<ITestComp*>(object);
        if (comp)
            comp->Initialize(&host_);
        return comp;
    }

    CTempSuiteFolder folder_;
    CHostLog log_;
    // The manager is not built yet at this point; the host only binds the reference and calls
    // through it later.
    CManagerHost host_{manager_}; // before the manager: leftovers released at its end call back here
    // Declared last and so destroyed first, while the log, the host and the folder with the module
    // files still exist.
    CComponentManager manager_{folder_.Path(), &log_};
};

TEST_F(ComponentManagerTest, CreateResultsAndTheirLogLines) {
    struct Row {
        const char* name;
        const char* module;
        const char* interfaceName;
        // 0 for success and -1 when the module loads but refuses the key or lacks an export. A
        // name or file that cannot be used gives an errno value, which for load failures also
        // stands in the log line, such as ENOENT as "error 2".
        int result;
        const char* loaded;  // module file loaded afterwards, or null
        const char* logLine; // regular expression the log must hold
    } rows[] = {
        {"offered key", "TestComp.dll", "ITestComp", 0, "TestComp.so",
         R"(Loaded module TestComp.dll from .*/TestComp.so\r\n.*Created TestComp.dll/ITestComp at 0x[0-9a-f]+\r\n)"},
        {"key the module refuses", "TestTwin.dll", "INone", -1, nullptr,
         R"(Module TestTwin.dll refused key TestTwin.dll/INone\r\n.*Unloaded module TestTwin.dll\r\n)"},
        {"module name written without .dll", "TestTwin", "ITestComp", -1, nullptr,
         R"(Loaded module TestTwin from .*/TestTwin.so\r\n.*Module TestTwin refused key TestTwin/ITestComp)"},
        {"module refusing every key", "TestRefuse.dll", "IAny", -1, nullptr,
         R"(Module TestRefuse.dll refused key TestRefuse.dll/IAny)"},
        {"missing module", "Missing.dll", "IAny", ENOENT, nullptr,
         R"(Cannot load module Missing.dll from .*/Missing.so: .*Missing.so.* \(error 2\))"},
        {"file that is no module", "Broken.dll", "IAny", ENOEXEC, nullptr,
         R"(Cannot load module Broken.dll from .*/Broken.so: .+ \(error 8\))"},
        {"module lacking DllReleaseInstance", "TestNoRel.dll", "IAny", -1, nullptr,
         R"(Module TestNoRel.dll \(.*/TestNoRel.so\) lacks the export DllReleaseInstance: not used)"},
        {"module name with a path", "../TestComp.dll", "ITestComp", EINVAL, nullptr,
         R"(Key \.\./TestComp.dll/ITestComp names no module file: refused)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ComponentKey key = ComponentKey::Make(row.module, row.interfaceName);
        void* object = reinterpret_cast<void*>(0x1); // what a careless caller left there
        EXPECT_EQ(manager_.Create(&key, &object), row.result);
        EXPECT_EQ(object != nullptr, row.result == 0) << "*out is set on success only, null otherwise";
        // Every module is checked in each row, not just the one asked for: with loaded null, none
        // may be resident, so a module that refused its key must already have been unloaded.
        for (const char* module : kModules)
            EXPECT_EQ(IsLoaded(module), row.loaded && std::string(row.loaded) == module) << module;
        EXPECT_TRUE(std::regex_search(LogText(), std::regex(row.logLine))) << LogText();
        // Works for all rows: after a failed creation the pointer is null, and releasing null is
        // expected to answer 0 as well.
        EXPECT_EQ(manager_.Release(&object), 0);
        EXPECT_EQ(manager_.ModuleCount(), 0u);
    }
}

TEST_F(ComponentManagerTest, ModuleStaysUntilItsLastObjectIsReleased) {
    ITestComp* first = CreateComp("TestComp.dll", "ITestComp");
    ITestComp* other = CreateComp("TestComp.dll", "ITestOther");
    ASSERT_TRUE(first && other);
    EXPECT_EQ(manager_.ModuleCount(), 1u);
    EXPECT_EQ(manager_.InstanceCount(), 2u);

    // Release clears the pointer it is given, so it gets a copy; first keeps the old address for
    // the stale release below.
    void* object = first;
    EXPECT_EQ(manager_.Release(&object), 0);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(IsLoaded("TestComp.so")) << "one object left keeps the module";
    // The surviving object shares the module with the released one, so it can still report what
    // the module was told at that release.
    EXPECT_EQ(std::string(other->LastRelease()), std::string(CHostLog::kEntryFormat) + "|TestComp.dll")
        << "the module gets the entry format and its name";

    // Only the address is used here, as the object behind it is gone. An unknown address gives -1
    // and leaves the caller's pointer unchanged, unlike a successful release.
    void* stale = first;
    EXPECT_EQ(manager_.Release(&stale), -1) << "a released object is unknown";
    EXPECT_EQ(stale, first);

    object = other; // its module leaves the caller's pointer as it was
    EXPECT_EQ(manager_.Release(&object), 0);
    EXPECT_EQ(object, nullptr) << "the manager clears the pointer itself";
    EXPECT_FALSE(IsLoaded("TestComp.so"));
    EXPECT_EQ(manager_.InstanceCount(), 0u);
    std::string text = LogText();
    EXPECT_TRUE(
        std::regex_search(text, std::regex(R"(Released TestComp.dll/ITestOther at 0x[0-9a-f]+\r\n)")));
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(Release of an unknown object 0x[0-9a-f]+: ignored)")));
    // The closing $ makes the unload the very last line of the log, after the release of the last
    // object.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(Unloaded module TestComp.dll\r\n$)")));
}

TEST_F(ComponentManagerTest, ModulesAreFoundWithoutCase) {
    ITestComp* comp = CreateComp("TestComp.dll", "ITestComp");
    ASSERT_TRUE(comp);
    // Keys compare byte for byte inside the module, so it refuses this one, but it is asked.
    ComponentKey key = ComponentKey::Make("TESTCOMP.DLL", "ITestComp");
    void* object = nullptr;
    EXPECT_EQ(manager_.Create(&key, &object), -1);
    // Still one module: the name in capitals led to the one already loaded instead of loading it
    // again. The log line shows both spellings, the module's from its first load and the key's as
    // it was asked.
    EXPECT_EQ(manager_.ModuleCount(), 1u);
    EXPECT_TRUE(
        std::regex_search(LogText(), std::regex("Module TestComp.dll refused key TESTCOMP.DLL/ITestComp")));
    void* release = comp;
    EXPECT_EQ(manager_.Release(&release), 0);
}

TEST_F(ComponentManagerTest, TwoModulesAtOnce) {
    ITestComp* comp = CreateComp("TestComp.dll", "ITestComp");
    // Both modules offer the same interface name, so only the module part of the key decides where
    // the object comes from.
    ITestComp* twin = CreateComp("TestTwin.dll", "ITestComp");
    ASSERT_TRUE(comp && twin);
    EXPECT_NE(static_cast<void*>(comp), static_cast<void*>(twin));
    EXPECT_EQ(manager_.ModuleCount(), 2u);
    // The newer module goes first, and the older one must stay resident: each module is unloaded
    // by its own last object.
    void* object = twin;
    EXPECT_EQ(manager_.Release(&object), 0);
    EXPECT_FALSE(IsLoaded("TestTwin.so"));
    EXPECT_TRUE(IsLoaded("TestComp.so"));
    object = comp;
    EXPECT_EQ(manager_.Release(&object), 0);
    EXPECT_FALSE(IsLoaded("TestComp.so"));
}

TEST_F(ComponentManagerTest, ModulesReleaseWhileBeingReleasedOrUnloaded) {
    struct Row {
        const char* name;
        const char* heldModule;
        bool untilUnload; // held by the module's exit code rather than by the object
    } rows[] = {
        {"object holds one of another module", "TestTwin.dll", false},
        {"object holds one of its own module", "TestComp.dll", false},
        {"module exit releases one of another module", "TestTwin.dll", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ITestComp* owner = CreateComp("TestComp.dll", "ITestComp");
        ASSERT_TRUE(owner);
        ComponentKey held = ComponentKey::Make(row.heldModule, "ITestOther");
        // The owner gets its second object through the host, so the manager counts two instances
        // but the test holds a pointer to only one.
        EXPECT_EQ(row.untilUnload ? owner->KeepUntilUnload(&held) : owner->Hold(&held), 1);
        EXPECT_EQ(manager_.InstanceCount(), 2u);
        void* object = owner;
        // One call has to bring down both objects, because the release of the held one comes in
        // while this one is still running, or even while the module is being unloaded. In the
        // second row both objects belong to TestComp.dll, so its code must stay loaded until the
        // outer release has finished with it.
        EXPECT_EQ(manager_.Release(&object), 0);
        EXPECT_EQ(object, nullptr);
        EXPECT_EQ(manager_.InstanceCount(), 0u);
        EXPECT_EQ(manager_.ModuleCount(), 0u);
        EXPECT_FALSE(IsLoaded("TestComp.so"));
        EXPECT_FALSE(IsLoaded("TestTwin.so"));
    }
}

TEST_F(ComponentManagerTest, ModuleCannotBeCreatedWhileItUnloads) {
    ITestComp* owner = CreateComp("TestComp.dll", "ITestComp");
    ASSERT_TRUE(owner);
    ComponentKey own = ComponentKey::Make("TestComp.dll", "ITestOther");
    ComponentKey other = ComponentKey::Make("TestTwin.dll", "ITestOther");
    // Both requests are only stored now; the module carries them out when it is unloaded. Its own
    // key must then be refused, while the key of the other module must work.
    owner->CreateAtUnload(&own);
    owner->CreateAtUnload(&other);
    void* object = owner;
    EXPECT_EQ(manager_.Release(&object), 0);
    // Zero also means that the TestTwin.dll object made during the unload has been released again
    // and its module has gone.
    EXPECT_EQ(manager_.ModuleCount(), 0u);
    EXPECT_FALSE(IsLoaded("TestComp.so"));
    EXPECT_FALSE(IsLoaded("TestTwin.so"));
    std::string text = LogText();
    EXPECT_TRUE(std::regex_search(
        text,
        std::regex(R"(Module TestComp.dll is being unloaded: key TestComp.dll/ITestOther refused\r\n)")));
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(Created TestTwin.dll/ITestOther at 0x[0-9a-f]+\r\n)")))
        << "other modules can still be used from an exit handler";
}

// The modules alternate in creation order, so going from the newest object backwards cannot be
// confused with releasing module by module.
TEST_F(ComponentManagerTest, ReleaseAllGoesFromTheNewestObject) {
    ASSERT_TRUE(CreateComp("TestComp.dll", "ITestComp"));
    ASSERT_TRUE(CreateComp("TestTwin.dll", "ITestComp"));
    ASSERT_TRUE(CreateComp("TestComp.dll", "ITestOther"));
    manager_.ReleaseAll();
    EXPECT_EQ(manager_.InstanceCount(), 0u);
    EXPECT_FALSE(IsLoaded("TestComp.so"));
    EXPECT_FALSE(IsLoaded("TestTwin.so"));
    std::string text = LogText();
    size_t third = text.find("Released TestComp.dll/ITestOther");
    size_t second = text.find("Released TestTwin.dll/ITestComp");
    size_t first = text.find("Released TestComp.dll/ITestComp");
    // One check covers all three lines: find answers npos, the largest value, for a missing text,
    // so if first was found and third < second < first holds, the other two were found as well.
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(third, second);
    EXPECT_LT(second, first);
}

// Eight threads make 100 rounds each, 800 in all, with four threads on each module. Objects of one
// module thus come and go at the same time, and its loading and unloading can meet a creation from
// another thread.
TEST_F(ComponentManagerTest, ThreadsCreateAndReleaseTogether) {
    const char* modules[] = {"TestComp.dll", "TestTwin.dll"};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            ComponentKey key = ComponentKey::Make(modules[t % 2], "ITestComp");
            for (int i = 0; i < 100; ++i) {
                void* object = nullptr;
                // A pointer left set after a successful release counts as a failure too. The
                // threads only add to an atomic counter, and the test judges it after all have
                // been joined.
                if (manager_.Create(&key, &object) != 0 || manager_.Release(&object) != 0 || object)
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(manager_.InstanceCount(), 0u);
    EXPECT_EQ(manager_.ModuleCount(), 0u);
    EXPECT_FALSE(IsLoaded("TestComp.so"));
}

} // namespace
