#pragma once
#include "upgrade/core/CheckList.h"
#include <string>

// Makes what the server publishes for a version: every file of a folder packed alone as
// "<name>.zip" below the output folder, the signed check list "FileChk<type>.zip" and its
// detached signature "FileChk<type>.sig"; and for the upgrade assistant, the upgrade program's own
// files.
namespace publisher {

// Packs one file as the only entry of a new zip.
bool ZipOne(const std::string& file, const std::string& entryName, const std::string& zipPath);
// The check list of every regular file below folder (links are not followed).
bool ListFolder(const std::string& folder, const std::string& outFolder, CCheckList* list,
                std::string* error);
// Writes FileChk<installType>.zip and FileChk<installType>.sig for list into outFolder; the list
// names the release it installs, the install type and the software type.
bool WriteSignedList(CCheckList& list, const std::string& outFolder, const std::string& release,
                     int installType, int softwareType, const std::string& privateSeed, std::string* error);

// The upgrade assistant's files for the upgrade program's folder: every file copied unpacked as
// its name with the last character replaced by '~' (in its sub-folder), the check list
// "RXCheck.da~" of them, naming the release and types as FileChk.dat does, and its detached
// signature "RXCheck.si~".
bool WriteAssistantFiles(const std::string& folder, const std::string& outFolder, const std::string& release,
                         int installType, int softwareType, const std::string& privateSeed,
                         std::string* error);
// The name a file is served under for the assistant: its last character becomes '~'.
std::string AssistantServedName(const std::string& name);

} // namespace publisher
