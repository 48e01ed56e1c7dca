/*
 * Builds both settings paths from the install folder and reads the MAIN values from the system
 * file; the user file is only named here.
 */
#include "host/HostSettings.h"

#include "platform/Path.h"
#include "platform/Profile.h"

#include <vector>

const char* const kDefaultInstallName = "软件名称";

namespace {

std::string Text(const char* section, const char* key, const char* fallback, const std::string& file) {
    // Room for 1023 bytes and the terminator; a longer value is cut.
    std::vector<char> buffer(1024);
    GetPrivateProfileString(section, key, fallback, buffer.data(), DWORD(buffer.size()), file.c_str());
    return buffer.data();
}

} // namespace

HostSettings HostSettings::Load(const std::string& folder) {
    HostSettings s;
    s.folder = PathWithSeparator(folder.c_str()).GetString();
    s.systemFile = s.folder + "RXSystem.ini";
    s.userFile = s.folder + "RXUser.ini";
    s.installName = Text("MAIN", "InstallName", kDefaultInstallName, s.systemFile);
    // The fallback covers only a missing key: a bare "InstallName=" reads as empty and needs this
    // second check.
    if (s.installName.empty())
        s.installName = kDefaultInstallName;
    s.version = Text("MAIN", "Version", "", s.systemFile);
    s.dataUrl = Text("MAIN", "DataURL", "", s.systemFile);
    s.messageUrl = Text("MAIN", "MessageURL", "", s.systemFile);
    return s;
}
