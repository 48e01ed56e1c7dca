/*
 * Moves the network settings between one INI section, a settings object and the download engine,
 * with the proxy password handled apart from the other keys. Load reads the plain keys, asks the
 * password store when verification is on and falls back to the owner-only file; for kind 0 the
 * environment then replaces address and login. Save writes the INI keys first, then the password
 * to the store or, failing that, to the file. Both directions share the store key and the file's
 * line format, so a change to either has to be made on both sides.
 */
#include "components/services/download/NetSettings.h"
#include "components/services/download/PasswordStore.h"
#include "interfaces/IDownload.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Text(const char* section, const char* key, const std::string& file) {
    char buffer[256] = {};
    GetPrivateProfileString(section, key, "", buffer, sizeof buffer, file.c_str());
    return buffer;
}

// The password of RXSecret.ini, read only from a file of this user that nobody else may read:
// opened without following a link, and tested on the very file that is read.
std::string OwnPassword(const std::string& systemPath) {
    const int fd = ::open(ToOsPath(systemPath.c_str()).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    struct stat st {};
    std::string text;
    // Mode 0600 passes, as 0600 & 077 is 0; 0640 leaves 040 and is refused. A refused file gives
    // the same empty password as a file without the key.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0 &&
        st.st_size < (64 << 10)) {
        char block[4096];
        ssize_t n;
        // The length is tested again here because the file can grow after fstat.
        while ((n = ::read(fd, block, sizeof block)) > 0 && text.size() < (64u << 10))
            text.append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    // The file as Save writes it: "[NETSETTINGS2007]" and a line "Password=...".
    bool inSection = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inSection = strcasecmp(line.c_str(), "[NETSETTINGS2007]") == 0;
            continue;
        }
        // The first '=' alone splits the line, so "Password=a=b" gives "a=b"; spaces are kept as
        // part of the password.
        const size_t equals = line.find('=');
        if (inSection && equals != std::string::npos &&
            strcasecmp(line.substr(0, equals).c_str(), "Password") == 0)
            return line.substr(equals + 1);
    }
    return std::string();
}

// What the password is filed under in the Secret Service: the settings file it belongs to.
std::string SecretKey(const std::string& userFile) {
    // Load and Save must pass the same settings file, or the password is looked up under another
    // key than it was stored under.
    return ToOsPath(userFile.c_str());
}

} // namespace

bool NetSettings::PasswordKeptInFile() {
    return !PasswordStore().Available();
}

NetSettings NetSettings::Load(const std::string& file, const std::string& folder) {
    NetSettings n;
    n.connectType = int(GetPrivateProfileInt("NETSETTINGS2007", "ConnectType", 1, file.c_str()));
    n.ip = Text("NETSETTINGS2007", "IP", file);
    n.port = int(GetPrivateProfileInt("NETSETTINGS2007", "Port", 0, file.c_str()));
    n.needVerify = GetPrivateProfileInt("NETSETTINGS2007", "NeedVerify", 0, file.c_str()) != 0;
    n.user = Text("NETSETTINGS2007", "Username", file);
    const std::string secret = folder + "RXSecret.ini";
    // Lookup is also false when the service runs but has no entry for this file, so a password
    // left in RXSecret.ini is still found.
    if (n.needVerify && !PasswordStore().Lookup(SecretKey(file), &n.password))
        n.password = OwnPassword(secret);
    if (n.connectType == 0) {
        // The system's proxy: http_proxy, as "http://host:port/" or "host:port".
        const char* env = std::getenv("http_proxy");
        std::string proxy = env ? env : "";
        const size_t scheme = proxy.find("://");
        if (scheme != std::string::npos)
            proxy.erase(0, scheme + 3);
        const size_t at = proxy.rfind('@');
        if (at != std::string::npos)
            proxy.erase(0, at + 1);
        const size_t slash = proxy.find('/');
        if (slash != std::string::npos)
            proxy.erase(slash);
        const size_t colon = proxy.rfind(':');
        n.ip = colon == std::string::npos ? proxy : proxy.substr(0, colon);
        n.port = colon == std::string::npos ? 80 : std::atoi(proxy.c_str() + colon + 1);
        n.needVerify = false;
        n.user.clear();
        n.password.clear();
    }
    return n;
}

void NetSettings::Apply(IDownload* engine) const {
    // The proxy is cleared first, so kind 1 or an empty address leaves the engine direct whatever
    // it used before.
    engine->SetProxy(nullptr, 0, FALSE, FALSE, nullptr, nullptr);
    if ((connectType == 0 || connectType == 2) && !ip.empty())
        engine->SetProxy(ip.c_str(), port, TRUE, needVerify, user.c_str(), password.c_str());
}

bool NetSettings::Save(const std::string& file, const std::string& folder) const {
    const char* s = "NETSETTINGS2007";
    const std::string kind = std::to_string(connectType), portText = std::to_string(port);
    // The chain stops at the first key that fails, yet the password is still dealt with below; ok
    // carries the failure to the return.
    bool ok = WritePrivateProfileString(s, "ConnectType", kind.c_str(), file.c_str()) &&
              WritePrivateProfileString(s, "IP", ip.c_str(), file.c_str()) &&
              WritePrivateProfileString(s, "Port", portText.c_str(), file.c_str()) &&
              WritePrivateProfileString(s, "NeedVerify", needVerify ? "1" : "0", file.c_str()) &&
              WritePrivateProfileString(s, "Username", user.c_str(), file.c_str()) &&
              WritePrivateProfileString(s, "Password", "", file.c_str());
    const std::string secret = ToOsPath((folder + "RXSecret.ini").c_str());
    // A file that was not there counts as removed.
    const auto removeFile = [&secret] { return ::unlink(secret.c_str()) == 0 || errno == ENOENT; };
    IPasswordStore& store = PasswordStore();
    if (password.empty()) {
        if (store.Available())
            store.Remove(SecretKey(file));
        return removeFile() ? ok : false;
    }
    // Kept by the desktop's service, no copy in the clear stays behind.
    if (store.Available() && store.Store(SecretKey(file), password))
        return removeFile() ? ok : false;
    // The file holds one line per key, so a line break would cut the password short when read
    // back.
    if (password.find_first_of("\r\n") != std::string::npos)
        return false;
    // Written beside the file with owner-only rights from the start, then renamed over it.
    const std::string temp = secret + ".new";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const std::string text = "[NETSETTINGS2007]\r\nPassword=" + password + "\r\n";
    // The umask can take bits from the mode given to open, so it is set again exactly. A short
    // write counts as a failure.
    const bool written =
        ::fchmod(fd, 0600) == 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    // Until the rename succeeds, an earlier RXSecret.ini stays whole at its path.
    if (!written || ::rename(temp.c_str(), secret.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return ok;
}
