#include "components/services/download/NetSettings.h"
#include "interfaces/IDownload.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include <cstdlib>
#include <sys/stat.h>

namespace {

std::string Text(const char* section, const char* key, const std::string& file) {
    char buffer[256] = {};
    GetPrivateProfileString(section, key, "", buffer, sizeof buffer, file.c_str());
    return buffer;
}

// A file only its owner can read: the one place a stored password may come from.
bool OwnerOnly(const std::string& systemPath) {
    struct stat st {};
    return ::stat(ToOsPath(systemPath.c_str()).c_str(), &st) == 0 && (st.st_mode & 077) == 0;
}

} // namespace

NetSettings NetSettings::Load(const std::string& file, const std::string& folder) {
    NetSettings n;
    n.connectType = int(GetPrivateProfileInt("NETSETTINGS2007", "ConnectType", 1, file.c_str()));
    n.ip = Text("NETSETTINGS2007", "IP", file);
    n.port = int(GetPrivateProfileInt("NETSETTINGS2007", "Port", 0, file.c_str()));
    n.needVerify = GetPrivateProfileInt("NETSETTINGS2007", "NeedVerify", 0, file.c_str()) != 0;
    n.user = Text("NETSETTINGS2007", "Username", file);
    const std::string secret = folder + "RXSecret.ini";
    if (n.needVerify && OwnerOnly(secret))
        n.password = Text("NETSETTINGS2007", "Password", secret);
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
    engine->SetProxy(nullptr, 0, FALSE, FALSE, nullptr, nullptr);
    if ((connectType == 0 || connectType == 2) && !ip.empty())
        engine->SetProxy(ip.c_str(), port, TRUE, needVerify, user.c_str(), password.c_str());
}
