#include "components/services/download/NetSettings.h"
#include "components/services/download/PasswordStore.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "testing/Doubles/PasswordStoreDouble.h"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& osPath) {
    std::ifstream in(osPath, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of its own (system path ending in "\") with an RXUser.ini asking for a proxy login.
struct SettingsFolder {
    SettingsFolder() {
        char temp[MAX_PATH] = {};
        // The process id keeps parallel runs apart and the counter keeps folders within one run
        // apart, so no test finds settings left by another.
        GetTempPath(MAX_PATH, temp);
        folder = std::string(temp) + "zov_netsettings_" + std::to_string(getpid()) + "_" +
                 std::to_string(++made) + "\\";
        CreateDirectory(folder.c_str(), nullptr);
        userFile = folder + "RXUser.ini";
    }
    // The settings code takes paths with backslashes, while access, stat and chmod need the
    // system's own form.
    std::string Os(const char* name) const { return ToOsPath((folder + name).c_str()); }
    // Only the password differs between the saves, so a changed result can be traced to it.
    NetSettings Proxy(const char* password) const {
        NetSettings n;
        n.connectType = 2;
        n.ip = "10.0.0.1";
        n.port = 3128;
        n.needVerify = true;
        n.user = "tester";
        n.password = password;
        return n;
    }
    static inline int made = 0;
    std::string folder, userFile;
};

// The session bus address for a while: none that answers, so no Secret Service runs.
class NoSecretService {
public:
    NoSecretService() {
        // Only variables that are set get remembered, so the destructor can tell an unset one from
        // an empty one.
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY"})
            if (const char* value = std::getenv(name))
                m_saved.emplace_back(name, value);
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zov-bus", 1);
        // D-Bus can also find a session bus through the X display, so the address alone is not
        // enough to cut it off.
        unsetenv("DISPLAY");
    }
    ~NoSecretService() {
        // The address is removed first because it stays out of m_saved if it was not set before;
        // otherwise the loop puts it back.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        for (const auto& [name, value] : m_saved)
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> m_saved;
};

} // namespace

TEST(NetSettings, PasswordGoesToARunningSecretServiceAndNoFileIsWritten) {
    PasswordStoreDouble service(true);
    SettingsFolder f;
    // A password an earlier run had to keep in the file: it goes once the service has it.
    {
        // The inner double takes the place of the outer one until the block ends, which forces
        // this save into the file.
        PasswordStoreDouble none(false);
        ASSERT_TRUE(f.Proxy("old-word").Save(f.userFile, f.folder));
        ASSERT_EQ(access(f.Os("RXSecret.ini").c_str(), F_OK), 0);
    }
    // This save has to do two things: hand the new password to the service and delete the file
    // left by the first save.
    ASSERT_TRUE(f.Proxy("s3cret-word").Save(f.userFile, f.folder));
    // The service files the password under the system path of the settings file, so different
    // settings files have separate entries.
    EXPECT_EQ(service.kept[ToOsPath(f.userFile.c_str())], "s3cret-word");
    EXPECT_NE(access(f.Os("RXSecret.ini").c_str(), F_OK), 0) << "no copy in the clear";
    EXPECT_EQ(ReadAll(f.Os("RXUser.ini")).find("s3cret-word"), std::string::npos);
    EXPECT_FALSE(NetSettings::PasswordKeptInFile());
    EXPECT_EQ(NetSettings::Load(f.userFile, f.folder).password, "s3cret-word");
    ASSERT_TRUE(f.Proxy("").Save(f.userFile, f.folder));
    EXPECT_TRUE(service.kept.empty()) << "an empty password is taken out of the service";
}

TEST(NetSettings, WithoutASecretServiceThePasswordFileIsOwnerOnly) {
    NoSecretService noBus;
    ASSERT_FALSE(PasswordStore().Available()) << "the real store finds no service without a bus";
    EXPECT_TRUE(NetSettings::PasswordKeptInFile());
    SettingsFolder f;
    ASSERT_TRUE(f.Proxy("s3cret-word").Save(f.userFile, f.folder));
    struct stat st {};
    ASSERT_EQ(stat(f.Os("RXSecret.ini").c_str(), &st), 0);
    // The mask 077 covers the rights of group and others: mode 0600 gives 0, while 0640 would give
    // 040.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_NE(ReadAll(f.Os("RXSecret.ini")).find("s3cret-word"), std::string::npos);
    EXPECT_EQ(ReadAll(f.Os("RXUser.ini")).find("s3cret-word"), std::string::npos);
    EXPECT_EQ(NetSettings::Load(f.userFile, f.folder).password, "s3cret-word");
    // Saving an empty password removes the file instead of leaving an empty entry in it.
    ASSERT_TRUE(f.Proxy("").Save(f.userFile, f.folder));
    EXPECT_NE(access(f.Os("RXSecret.ini").c_str(), F_OK), 0);
}

TEST(NetSettings, APasswordFileThatIsALinkOrNotTheUsersIsNotRead) {
    PasswordStoreDouble none(false);
    const struct {
        const char* name;
        bool needsRoot; // only root can give a file to another user
        std::function<void(const SettingsFolder&)> plant;
        const char* password; // what Load reads
    } cases[] = {
        {"the file as saved", false, [](const SettingsFolder&) {}, "s3cret-word"},
        {"a link to an owner-only file of the user", false,
         [](const SettingsFolder& f) {
             // The linked file keeps its owner, mode and content, so the link itself is the only
             // reason for Load to return an empty password.
             ASSERT_EQ(::rename(f.Os("RXSecret.ini").c_str(), f.Os("elsewhere.ini").c_str()), 0);
             ASSERT_EQ(::symlink(f.Os("elsewhere.ini").c_str(), f.Os("RXSecret.ini").c_str()), 0);
         },
         ""},
        {"an owner-only file of another user", true,
         [](const SettingsFolder& f) { ASSERT_EQ(::chown(f.Os("RXSecret.ini").c_str(), 54321, 54321), 0); },
         ""},
        {"a file the group may read", false,
         [](const SettingsFolder& f) { ASSERT_EQ(::chmod(f.Os("RXSecret.ini").c_str(), 0640), 0); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0) {
            std::printf("skipped \"%s\": only root can give a file to another user\n", c.name);
            continue;
        }
        // A new folder for the case, so a link or changed mode planted earlier cannot affect it.
        SettingsFolder f;
        ASSERT_TRUE(f.Proxy("s3cret-word").Save(f.userFile, f.folder));
        c.plant(f);
        EXPECT_EQ(NetSettings::Load(f.userFile, f.folder).password, c.password)
            << "a password comes only from the user's own owner-only file";
    }
}
