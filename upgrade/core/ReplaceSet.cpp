#include "upgrade/core/ReplaceSet.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace replaceset {

namespace {

const char kNewSuffix[] = ".upgrade-new";
const char kOldSuffix[] = ".upgrade-old";
const char kListName[] = "Pending.lst";
const char kReleaseKey[] = "release ";
// The replacement under way, in the upgrade folder: its first line, a "dir" line per folder it
// made, a "file <existed> <relative>" line per file, and "done" once every file is in place.
const char kJournalName[] = "Replace.jnl";
const char kJournalMark[] = "replace-journal 1";

struct Hooks {
    std::function<bool(const std::string&)> rename, crash;
    std::function<int(const std::string&)> link;
};

Hooks& TestHooks() {
    static Hooks hooks;
    return hooks;
}

struct Fd {
    int fd = -1;
    explicit Fd(int f = -1) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

std::string ErrorText(int error) {
    return std::string(" (") + std::strerror(error) + ")";
}

// Owned by the user running the program, and nobody else may write it.
bool OwnOnly(const struct stat& st) {
    return st.st_uid == ::geteuid() && !(st.st_mode & 022);
}

std::vector<std::string> Parts(const std::string& relative) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= relative.size()) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        parts.push_back(relative.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool Confined(const std::vector<std::string>& parts) {
    for (const std::string& p : parts)
        if (p.empty() || p == "." || p == "..")
            return false;
    return !parts.empty();
}

// The folders below the install folder, opened once each without following a link; the ones this
// run made are remembered to be removed again when nothing goes into them.
class Folders {
public:
    explicit Folders(int base) : m_base(base) {}
    ~Folders() {
        for (auto& [name, fd] : m_open)
            if (fd != m_base)
                ::close(fd);
    }
    // fd of the folder of parts[0..n-2]; -1 with why when a component is a link or no folder, or
    // (create false) missing; missing is reported by *missing.
    int Open(const std::vector<std::string>& parts, bool create, bool* missing, std::string* why) {
        int fd = m_base;
        std::string path;
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            path += parts[i] + "/";
            auto found = m_open.find(path);
            if (found != m_open.end()) {
                fd = found->second;
                continue;
            }
            int next = ::openat(fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next < 0 && errno == ENOENT) {
                if (!create) {
                    *missing = true;
                    return -1;
                }
                if (::mkdirat(fd, parts[i].c_str(), 0755) != 0) {
                    *why = "cannot make the folder " + path + ErrorText(errno);
                    return -1;
                }
                m_made.push_back(path);
                next = ::openat(fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            }
            if (next < 0) {
                *why = "a link or no folder on the way: " + path;
                return -1;
            }
            m_open[path] = next;
            fd = next;
        }
        return fd;
    }
    const std::vector<std::string>& Made() const { return m_made; }
    // Removes the folders this run made, deepest first, when they are empty.
    void RemoveMade() { RemoveFolders(m_base, m_made); }
    static void RemoveFolders(int base, const std::vector<std::string>& made) {
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            std::string name = *it;
            name.pop_back();
            ::unlinkat(base, name.c_str(), AT_REMOVEDIR);
        }
    }

private:
    int m_base;
    std::map<std::string, int> m_open;
    std::vector<std::string> m_made;
};

std::string Hex(const unsigned char* data, unsigned n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < n; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

// Copies from one descriptor to the other (to < 0: only reads); the SHA-256 of what was read,
// empty on failure.
std::string CopyDigest(int from, int to) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (!ctx || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(ctx);
        return {};
    }
    char block[65536];
    bool ok = true;
    while (true) {
        const ssize_t n = ::read(from, block, sizeof block);
        if (n == 0)
            break;
        if (n < 0 || (to >= 0 && ::write(to, block, size_t(n)) != n) ||
            EVP_DigestUpdate(ctx, block, size_t(n)) != 1) {
            ok = false;
            break;
        }
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    ok = ok && EVP_DigestFinal_ex(ctx, digest, &length) == 1;
    EVP_MD_CTX_free(ctx);
    return ok ? Hex(digest, length) : std::string();
}

// SHA-256 of the plain file leaf in folder; empty when it cannot be read.
std::string FileDigest(int folder, const std::string& leaf) {
    Fd in(::openat(folder, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    return in.fd < 0 ? std::string() : CopyDigest(in.fd, -1);
}

// The upgrade folder, opened without following a link (made owner-only when create). -1 when it
// is missing (why empty) or a link, no folder or not the user's own (why says so).
int OpenUpdate(int install, bool create, std::string* why) {
    if (create)
        ::mkdirat(install, "Update", 0700);
    const int fd = ::openat(install, "Update", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            *why = "the upgrade folder Update/ is a link or no folder";
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !OwnOnly(st)) {
        *why = "the upgrade folder Update/ is not the user's own or others may write it";
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes text as the file name in folder whole or not at all.
bool WriteWhole(int folder, const std::string& name, const std::string& text) {
    const std::string temp = name + ".new";
    ::unlinkat(folder, temp.c_str(), 0);
    Fd out(::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    const bool written = out.fd >= 0 && ::write(out.fd, text.data(), text.size()) == ssize_t(text.size()) &&
                         ::fsync(out.fd) == 0 && ::renameat(folder, temp.c_str(), folder, name.c_str()) == 0;
    if (!written)
        ::unlinkat(folder, temp.c_str(), 0);
    ::fsync(folder);
    return written;
}

// The whole text of an open file, at most limit bytes; false when larger or unreadable.
bool ReadAll(int fd, std::string* text, size_t limit = 16 << 20) {
    char block[4096];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0) {
        text->append(block, size_t(n));
        if (text->size() > limit)
            return false;
    }
    return n == 0;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

struct Staged {
    int folder = -1;
    std::string leaf, relative, digest;
    bool existed = false, backedUp = false, movedAway = false, placed = false;
};

} // namespace

void SetRenameFaultForTest(std::function<bool(const std::string&)> fault) {
    TestHooks().rename = std::move(fault);
}

void SetLinkFaultForTest(std::function<int(const std::string&)> fault) {
    TestHooks().link = std::move(fault);
}

void SetCrashForTest(std::function<bool(const std::string&)> crash) {
    TestHooks().crash = std::move(crash);
}

bool CheckTargets(const std::string& installFolder, const std::vector<std::string>& relatives,
                  std::string* why) {
    Fd base(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (base.fd < 0) {
        *why = "cannot open the install folder";
        return false;
    }
    Folders folders(base.fd);
    for (const std::string& relative : relatives) {
        const auto parts = Parts(relative);
        if (!Confined(parts)) {
            *why = "not below the install folder: " + relative;
            return false;
        }
        bool missing = false;
        const int folder = folders.Open(parts, false, &missing, why);
        if (folder < 0) {
            if (missing)
                continue; // made when the file is written
            *why += " (" + relative + ")";
            return false;
        }
        struct stat st;
        if (::fstatat(folder, parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
            *why = "a link or no plain file: " + relative;
            return false;
        }
    }
    return true;
}

Result ReplaceAll(const std::string& installFolder, const std::vector<NewFile>& files, std::string* why,
                  Report* report) {
    Report unused;
    if (!report)
        report = &unused;
    Fd base(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (base.fd < 0) {
        *why = "cannot open the install folder";
        return kBlocked;
    }
    // An earlier replacement that was cut short is ended first, so its files are not mixed in.
    if (FinishInterrupted(installFolder, why) < 0)
        return kRefused;
    Fd update(OpenUpdate(base.fd, true, why));
    if (update.fd < 0) {
        if (why->empty())
            *why = "cannot make the upgrade folder Update/";
        return kRefused;
    }
    Folders folders(base.fd);
    std::vector<Staged> staged;
    Result result = kDone;
    // Every new file is written beside its target before the first one is put in place.
    for (size_t k = 0; k < files.size(); ++k) {
        const NewFile& file = files[k];
        if (report->updating)
            report->updating(k);
        const auto parts = Parts(file.relative);
        if (!Confined(parts) || file.relative.find('\n') != std::string::npos) {
            *why = "not below the install folder: " + file.relative;
            result = kRefused;
            break;
        }
        bool missing = false;
        Staged s;
        s.relative = file.relative;
        s.leaf = parts.back();
        s.folder = folders.Open(parts, true, &missing, why);
        if (s.folder < 0) {
            result = why->rfind("cannot make", 0) == 0 ? kBlocked : kRefused;
            break;
        }
        struct stat st;
        mode_t mode = 0644;
        if (::fstatat(s.folder, s.leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISREG(st.st_mode)) {
                *why = "a link or no plain file: " + file.relative;
                result = kRefused;
                break;
            }
            s.existed = true;
            mode = st.st_mode & 0777; // a program stays executable
        }
        const std::string temp = s.leaf + kNewSuffix;
        ::unlinkat(s.folder, temp.c_str(), 0);
        Fd out(::openat(s.folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (out.fd < 0) {
            *why = "cannot write beside " + file.relative + ErrorText(errno);
            report->failed = k;
            report->error = errno;
            result = kBlocked;
            break;
        }
        staged.push_back(s);
        ::fchmod(out.fd, mode);
        Fd in(::open(file.source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        const std::string digest = in.fd < 0 ? std::string() : CopyDigest(in.fd, out.fd);
        if (digest.empty() || ::fsync(out.fd) != 0) {
            *why = "cannot copy the new " + file.relative;
            result = kBlocked;
            break;
        }
        if (!file.digest.empty() && digest != file.digest) {
            *why = "the new " + file.relative + " is not the one tested";
            result = kRefused;
            break;
        }
        staged.back().digest = digest;
    }
    // The journal names the set before the first file is touched, so a run cut short between two
    // renames is undone as a whole at the next start.
    bool journaled = false;
    if (result == kDone) {
        std::string journal = std::string(kJournalMark) + "\n";
        for (const std::string& made : folders.Made())
            journal += "dir " + made + "\n";
        for (const Staged& s : staged)
            journal += std::string("file ") + (s.existed ? "1 " : "0 ") + s.relative + "\n";
        journaled = WriteWhole(update.fd, kJournalName, journal);
        if (!journaled) {
            *why = "cannot write the replacement journal in Update/";
            result = kBlocked;
        }
    }
    const Hooks& hooks = TestHooks();
    // Then into place; the old file stays as a second name until every new one is in.
    for (size_t i = 0; result == kDone && i < staged.size(); ++i) {
        Staged& s = staged[i];
        if (hooks.crash && hooks.crash(s.relative))
            return kBlocked;
        const std::string temp = s.leaf + kNewSuffix, old = s.leaf + kOldSuffix;
        int error = 0;
        if (s.existed) {
            ::unlinkat(s.folder, old.c_str(), 0);
            error = hooks.link ? hooks.link(s.relative) : 0;
            if (!error && ::linkat(s.folder, s.leaf.c_str(), s.folder, old.c_str(), 0) != 0)
                error = errno;
            // No second name (protected hard links, a file system without links): the old file is
            // kept by its rename instead, which the undo and the journal put back the same way.
            if (error && ::renameat(s.folder, s.leaf.c_str(), s.folder, old.c_str()) == 0) {
                error = 0;
                s.movedAway = true;
            }
            s.backedUp = !error;
        }
        if (!error && hooks.rename && hooks.rename(s.relative))
            error = EBUSY;
        if (!error && ::renameat(s.folder, temp.c_str(), s.folder, s.leaf.c_str()) != 0)
            error = errno;
        if (!error) {
            s.placed = true;
            continue;
        }
        if (s.movedAway)
            ::renameat(s.folder, old.c_str(), s.folder, s.leaf.c_str());
        s.movedAway = s.backedUp = false;
        // A target that already has the new content counts as replaced.
        if (s.existed && FileDigest(s.folder, s.leaf) == s.digest)
            continue;
        *why = "cannot put the new " + s.relative + " in place" + ErrorText(error);
        report->failed = i;
        report->error = error;
        result = kBlocked;
    }
    if (result == kDone && journaled) {
        Fd append(::openat(update.fd, kJournalName, O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
        if (append.fd < 0 || ::write(append.fd, "done\n", 5) != 5 || ::fsync(append.fd) != 0) {
            *why = "cannot write the replacement journal in Update/";
            result = kBlocked;
        }
    }
    for (auto it = staged.rbegin(); it != staged.rend(); ++it) {
        const std::string temp = it->leaf + kNewSuffix, old = it->leaf + kOldSuffix;
        if (result != kDone && it->placed) {
            if (it->backedUp)
                ::renameat(it->folder, old.c_str(), it->folder, it->leaf.c_str());
            else
                ::unlinkat(it->folder, it->leaf.c_str(), 0);
        }
        ::unlinkat(it->folder, temp.c_str(), 0);
        ::unlinkat(it->folder, old.c_str(), 0);
    }
    if (result != kDone)
        folders.RemoveMade();
    if (journaled) {
        ::unlinkat(update.fd, kJournalName, 0);
        ::fsync(update.fd);
    }
    return result;
}

int FinishInterrupted(const std::string& installFolder, std::string* why) {
    Fd base(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (base.fd < 0)
        return 0;
    Fd update(::openat(base.fd, "Update", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (update.fd < 0)
        return 0;
    Fd journal(::openat(update.fd, kJournalName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (journal.fd < 0 && errno == ENOENT)
        return 0;
    struct stat folder, file;
    if (::fstat(update.fd, &folder) != 0 || !OwnOnly(folder) || journal.fd < 0 ||
        ::fstat(journal.fd, &file) != 0 || !S_ISREG(file.st_mode) || !OwnOnly(file)) {
        *why = "the replacement journal Update/Replace.jnl or its folder is not the user's own or others "
               "may write it";
        return -1;
    }
    std::string text;
    const bool read = ReadAll(journal.fd, &text);
    const auto lines = Lines(text);
    const bool done = read && !lines.empty() && lines.back() == "done";
    std::vector<std::string> made;
    std::vector<std::pair<bool, std::string>> entries; // existed, relative
    bool whole = read && !lines.empty() && lines[0] == kJournalMark;
    for (size_t i = 1; whole && i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("dir ", 0) == 0 && line.size() > 5 && line.back() == '/')
            made.push_back(line.substr(4));
        else if (line.rfind("file ", 0) == 0 && line.size() > 7 && (line[5] == '0' || line[5] == '1') &&
                 line[6] == ' ')
            entries.emplace_back(line[5] == '1', line.substr(7));
        else
            whole = line == "done" && i + 1 == lines.size();
    }
    if (whole) {
        Folders folders(base.fd);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const auto parts = Parts(it->second);
            bool missing = false;
            std::string ignored;
            const int at = Confined(parts) ? folders.Open(parts, false, &missing, &ignored) : -1;
            if (at < 0)
                continue;
            const std::string leaf = parts.back(), temp = leaf + kNewSuffix, old = leaf + kOldSuffix;
            struct stat st;
            if (!done) {
                // The old file is back under its name; a file new to the install goes again.
                if (::fstatat(at, old.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                    ::renameat(at, old.c_str(), at, leaf.c_str());
                else if (!it->first && ::fstatat(at, temp.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                    ::unlinkat(at, leaf.c_str(), 0);
            }
            // A rename between two names of one file does nothing, so the second name goes here.
            ::unlinkat(at, old.c_str(), 0);
            ::unlinkat(at, temp.c_str(), 0);
        }
        if (!done)
            Folders::RemoveFolders(base.fd, made);
    }
    ::unlinkat(update.fd, kJournalName, 0);
    ::fsync(update.fd);
    if (!whole) {
        *why = "the replacement journal Update/Replace.jnl is damaged; it was removed";
        return -1;
    }
    return 1;
}

std::string PendingFolder(const std::string& installFolder) {
    return installFolder + "Update/Pending/";
}

namespace {

// Removes every entry of the pending folder (links are removed, not followed).
void ClearFolder(int pending) {
    const int listing = ::dup(pending);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, ".."))
            names.push_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : names)
        ::unlinkat(pending, name.c_str(), 0);
}

void RemoveSet(int update, int pending) {
    ClearFolder(pending);
    ::unlinkat(update, "Pending", AT_REMOVEDIR);
    ::fsync(update);
}

} // namespace

bool SavePending(const std::string& installFolder, const std::vector<NewFile>& files,
                 const std::string& release, std::string* why) {
    Fd install(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Fd update(install.fd < 0 ? -1 : OpenUpdate(install.fd, true, why));
    if (update.fd >= 0 && ::mkdirat(update.fd, "Pending", 0700) == 0)
        ::fchmodat(update.fd, "Pending", 0700, 0);
    Fd pending(
        update.fd < 0 ? -1 : ::openat(update.fd, "Pending", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (pending.fd < 0 || ::fstat(pending.fd, &st) != 0 || !OwnOnly(st) ||
        release.find('\n') != std::string::npos) {
        *why = "cannot make the pending folder";
        return false;
    }
    // Whatever an earlier set left goes first: the list is written last, over a folder of this set only.
    ClearFolder(pending.fd);
    std::string list = kReleaseKey + release + "\n";
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = std::to_string(i);
        Fd out(
            ::openat(pending.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        Fd in(::open(files[i].source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        const std::string digest = out.fd < 0 || in.fd < 0 ? std::string() : CopyDigest(in.fd, out.fd);
        if (digest.empty() || (!files[i].digest.empty() && digest != files[i].digest) ||
            files[i].relative.find('\n') != std::string::npos || ::fsync(out.fd) != 0) {
            *why = "cannot keep the new " + files[i].relative;
            RemoveSet(update.fd, pending.fd);
            return false;
        }
        list += digest + " " + files[i].relative + "\n";
    }
    if (!WriteWhole(pending.fd, kListName, list)) {
        *why = "cannot write the pending list";
        RemoveSet(update.fd, pending.fd);
        return false;
    }
    return true;
}

void RemovePending(const std::string& installFolder) {
    Fd install(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Fd update(install.fd < 0
                  ? -1
                  : ::openat(install.fd, "Update", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    Fd pending(
        update.fd < 0 ? -1 : ::openat(update.fd, "Pending", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (pending.fd >= 0)
        RemoveSet(update.fd, pending.fd);
}

PendingOutcome ApplyPending(const std::string& installFolder,
                            const std::function<bool(const std::string& release)>& newer) {
    PendingOutcome out;
    if (FinishInterrupted(installFolder, &out.why) < 0) {
        out.result = -1;
        return out;
    }
    Fd install(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Fd update(install.fd < 0
                  ? -1
                  : ::openat(install.fd, "Update", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (update.fd < 0)
        return out;
    Fd pending(::openat(update.fd, "Pending", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (pending.fd < 0 && errno == ENOENT)
        return out;
    Fd list(pending.fd < 0 ? -1 : ::openat(pending.fd, kListName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (pending.fd >= 0 && list.fd < 0 && errno == ENOENT)
        return out; // a set cut short before its list: nothing to apply
    // Only what the user alone can have written is put in place: another local user who may write
    // the upgrade folder must not plant files the host installs.
    const auto refuse = [&out](const std::string& why) {
        out.result = -1;
        out.why = why;
        return out;
    };
    struct stat st;
    if (::fstat(update.fd, &st) != 0 || !OwnOnly(st))
        return refuse("Update/ is not the user's own or others may write it; the pending set there is not "
                      "applied");
    if (pending.fd < 0 || ::fstat(pending.fd, &st) != 0 || !OwnOnly(st))
        return refuse("Update/Pending/ is a link, not the user's own or others may write it; the pending set "
                      "is not applied");
    if (list.fd < 0 || ::fstat(list.fd, &st) != 0 || !S_ISREG(st.st_mode) || !OwnOnly(st))
        return refuse("Update/Pending/Pending.lst is a link, not the user's own or others may write it; the "
                      "pending set is not applied");
    std::string text;
    const bool read = ReadAll(list.fd, &text);
    const auto lines = Lines(text);
    std::vector<NewFile> files;
    std::string release;
    const std::string folder = PendingFolder(installFolder);
    bool whole = read && !lines.empty() && lines[0].rfind(kReleaseKey, 0) == 0;
    if (whole)
        release = lines[0].substr(std::strlen(kReleaseKey));
    for (size_t i = 1; whole && i < lines.size(); ++i) {
        const std::string& line = lines[i];
        whole = line.size() >= 66 && line[64] == ' ';
        files.push_back({line.substr(std::min<size_t>(65, line.size())),
                         folder + std::to_string(files.size()), line.substr(0, 64)});
    }
    if (!whole || files.empty()) {
        RemoveSet(update.fd, pending.fd);
        return refuse("Update/Pending/Pending.lst is damaged; the pending set was removed");
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = std::to_string(i);
        if (::fstatat(pending.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            !OwnOnly(st)) {
            RemoveSet(update.fd, pending.fd);
            return refuse("Update/Pending/" + name +
                          " is missing, a link, not the user's own or others may write "
                          "it; the pending set was removed");
        }
    }
    // A set an earlier run left must not take a newer install back to its release.
    if (!newer(release)) {
        RemoveSet(update.fd, pending.fd);
        out.why = "the pending set of release " + release + " is not newer than the install; it was removed";
        return out;
    }
    const Result result = ReplaceAll(installFolder, files, &out.why);
    if (result == kDone) {
        RemoveSet(update.fd, pending.fd);
        out.result = 1;
        out.why.clear();
        return out;
    }
    out.result = -1;
    out.kept = result == kBlocked;
    if (!out.kept)
        RemoveSet(update.fd, pending.fd);
    return out;
}

} // namespace replaceset
