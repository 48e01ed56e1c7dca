#pragma once
#include <functional>
#include <string>
#include <vector>

// Replacing a set of installed files all together or not at all, and the replacements left
// pending for the host's next start. The upgrade program uses it, and the host applies what is
// pending before it loads any module; it needs nothing but the C library and libcrypto.
namespace replaceset {

struct NewFile {
    std::string relative; // OS path below the install folder ('/' separators, confined)
    std::string source;   // OS path of the new content
    std::string digest;   // SHA-256 (lowercase hex) the content must have; empty: not tested
};

enum Result {
    kDone,    // every file is the new one
    kRefused, // a target or its way is a link or no folder, or a source is not what was tested
    kBlocked, // a file could not be written or renamed into place now; nothing changed
};

// Every target's way below the install folder is real folders, and the target is a plain file or
// absent. Nothing is written. why names the first target refused.
bool CheckTargets(const std::string& installFolder, const std::vector<std::string>& relatives,
                  std::string* why);

// Writes every new file beside its target, then renames them into place in list order; when one
// rename fails, the ones already made are undone, so the install keeps all old files or gets all
// new ones. Folders it made for nothing are removed again. A new file takes the permission bits
// of the one it replaces (a program stays executable); a file new to the install gets 0644.
Result ReplaceAll(const std::string& installFolder, const std::vector<NewFile>& files, std::string* why);

// The folder of the pending replacements: install folder + "Update/Pending/".
std::string PendingFolder(const std::string& installFolder);
// Keeps copies of the new files in the pending folder (made owner-only) and writes their list
// last, so the host's next start finds either a whole set or none.
bool SavePending(const std::string& installFolder, const std::vector<NewFile>& files, std::string* why);
// At the host's start: 0 nothing pending, 1 every pending file replaced (the set is removed),
// -1 still blocked (kept for the next start) or refused (removed).
int ApplyPending(const std::string& installFolder);

// Tests only: called before each file is renamed into place; true makes that rename fail as if
// the target were held.
void SetRenameFaultForTest(std::function<bool(const std::string& relative)> fault);

} // namespace replaceset
