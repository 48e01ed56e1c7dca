#pragma once
#include <string>

class IDownload;

// The network settings of RXUser.ini ([NETSETTINGS2007]), read by the host and the upgrade
// programs. The proxy password is not kept there: it goes to the desktop's Secret Service
// (PasswordStore) where one runs, and only where none does to RXSecret.ini in the same folder,
// read only from a file (not a link) of this user that is readable by its owner alone.
struct NetSettings {
    int connectType = 1; // 0 the system's proxy (http_proxy), 1 direct, 2 the proxy below
    std::string ip;
    int port = 0;
    bool needVerify = false;
    std::string user;
    std::string password;
    // userFile: RXUser.ini; folder: the folder of RXSecret.ini, ending in '\' (system paths).
    static NetSettings Load(const std::string& userFile, const std::string& folder);
    // Writes the six keys to RXUser.ini ("Password" always empty there) and the password to the
    // Secret Service (RXSecret.ini in folder then removed), or where none runs to RXSecret.ini
    // alone, made readable by its owner only (removed from both for an empty password). 1/0.
    bool Save(const std::string& userFile, const std::string& folder) const;
    // True when no Secret Service runs, so that a password would go to RXSecret.ini.
    static bool PasswordKeptInFile();
    // Hands the choice to the engine: the proxy for kinds 0 and 2 with an address, else direct.
    void Apply(IDownload* engine) const;
};
