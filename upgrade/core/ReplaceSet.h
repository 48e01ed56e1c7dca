#pragma once
#include <cstddef>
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

// What a replacement tells of its files as it goes, and of the one that stopped it.
struct Report {
    std::function<void(size_t index)> updating; // before files[index] is written beside its target
    size_t failed = static_cast<size_t>(-1);    // index of the file that could not be put in place
    int error = 0;                              // the system's error code for it
};

// Every target's way below the install folder is real folders, the target is a plain file or
// absent, and its path is within the bounds a Windows install has (the whole path at most 259
// characters). Nothing is written. why names the first target refused, in the system's text.
bool CheckTargets(const std::string& installFolder, const std::vector<std::string>& relatives,
                  std::string* why);

// Notes the set in a journal in the upgrade folder, writes every new file beside its target, then
// renames them into place in list order; when one rename fails, the ones already made are undone,
// so the install keeps all old files or gets all new ones. A target that already has the new
// content counts as replaced when its new copy cannot be written beside it or renamed in. A set
// with a path past the bounds of CheckTargets is refused before anything is made. Folders it made
// for nothing are removed again. A new file takes the permission bits of the one it replaces (a
// program stays executable); a file new to the install gets 0644. The reasons in why are Chinese,
// in the system's text encoding, with the system's error text in brackets.
Result ReplaceAll(const std::string& installFolder, const std::vector<NewFile>& files, std::string* why,
                  Report* report = nullptr);

// Ends a replacement that was interrupted (its journal is left): undone when it had not put every
// file in place, its leftovers (copies beside the targets, a journal cut short) removed either way.
// 0 nothing to end, 1 ended, -1 the journal or its folder is not the user's own or the journal is
// no plain file (nothing is touched, nothing waits on it; why says so).
int FinishInterrupted(const std::string& installFolder, std::string* why);

// The folder of the pending replacements: install folder + "Update/Pending/".
std::string PendingFolder(const std::string& installFolder);
// Keeps copies of the new files in the pending folder (made owner-only) and writes their list
// last, naming the release they install, so the host's next start finds either a whole set or
// none.
bool SavePending(const std::string& installFolder, const std::vector<NewFile>& files,
                 const std::string& release, std::string* why);
// Removes any pending set (a later replacement made it stale).
void RemovePending(const std::string& installFolder);

struct PendingOutcome {
    int result = 0;    // 0 nothing applied, 1 every pending file replaced, -1 the set was not applied
    bool kept = false; // not applied, and kept whole for the next start
    std::string why;   // the file and the reason when not applied, or why a set was dropped
};
// At the host's start, after ending an interrupted replacement: applies the pending set when its
// folders and files are the user's own and newer(release it installs) says it is newer than the
// install. A stale set is removed (result 0); a damaged or refused one is removed, a held one
// kept; a set in folders others may write is left untouched.
PendingOutcome ApplyPending(const std::string& installFolder,
                            const std::function<bool(const std::string& release)>& newer);

// Tests only: called before each file is renamed into place; true makes that rename fail as if
// the target were held.
void SetRenameFaultForTest(std::function<bool(const std::string& relative)> fault);
// Tests only: the error code the keeping of the old file by a hard link fails with (0: linked).
void SetLinkFaultForTest(std::function<int(const std::string& relative)> fault);
// Tests only: the error code writing the new copy beside that target fails with (0: written).
void SetWriteFaultForTest(std::function<int(const std::string& relative)> fault);
// Tests only: true ends the replacement before that file's rename as if the process had died
// there (nothing is undone, the journal stays).
void SetCrashForTest(std::function<bool(const std::string& relative)> crash);
// Tests only: called at every point of a replacement after which a kill leaves the disk as it is
// ("folder a/", "write Replace.jnl", "stage a/b", "keep a/b", "rename a/b", "sync a/", "done",
// "clean a/b"); an exception thrown there leaves everything as the process's death would.
void SetStepForTest(std::function<void(const std::string& step)> step);

} // namespace replaceset
