#pragma once
#include <string>

// What the host reads of its settings files before any component exists. Paths are system
// paths (GBK, '\' separators); the folder ends in a separator.
struct HostSettings {
    std::string folder;      // the install folder, from the program's own path
    std::string systemFile;  // RXSystem.ini
    std::string userFile;    // RXUser.ini
    std::string installName; // MAIN InstallName: single-instance name and launcher title
    std::string version;     // MAIN Version
    std::string dataUrl;     // MAIN DataURL, "%s" stands for the lottery id as %08X
    std::string messageUrl;  // MAIN MessageURL

    // Reads both files of the folder; missing files and keys give the defaults.
    static HostSettings Load(const std::string& folder);
};

// The install name used when RXSystem.ini gives none (the configuration component's default).
extern const char* const kDefaultInstallName;
