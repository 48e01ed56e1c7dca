#include "upgrade/core/ReplaceSet.h"
#include "platform/Gbk.h"
#include "upgrade/core/PlainFile.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <openssl/evp.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace replaceset {

namespace {

const char kNewSuffix[] = ".upgrade-new";
const char kOldSuffix[] = ".upgrade-old";
const char kPartSuffix[] = ".new"; // a file WriteWhole has not yet renamed into place
const char kListName[] = "Pending.lst";
const char kReleaseKey[] = "release ";
// The replacement under way, in the upgrade folder: its first line, a "dir" line per folder it
// makes, a "file <existed> <relative>" line per file, and "done" once every file is in place. It
// is written before the first file is written beside its target.
const char kJournalName[] = "Replace.jnl";
const char kJournalMark[] = "replace-journal 1";
// An install path is held to what a Windows install allows: the whole path at most MAX_PATH
// characters with its terminator, and each name one the file system takes with the suffix of the
// copy written beside it. That also bounds the depth, so a set cannot cost the square of it.
const size_t kMaxPathChars = 259;
const size_t kMaxNameBytes = 255 - (sizeof kNewSuffix - 1);

struct Hooks {
    std::function<bool(const std::string&)> rename, crash;
    std::function<int(const std::string&)> link, write;
    std::function<void(const std::string&)> step;
};

Hooks& TestHooks() {
    static Hooks hooks;
    return hooks;
}

// A point where a kill leaves the disk as it is.
void Step(const std::string& what) {
    if (TestHooks().step)
        TestHooks().step(what);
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

// The system's text for an error (in the locale's UTF-8), in brackets after the reason.
std::string ErrorText(int error) {
    char buffer[256];
    return std::string("（") + Utf8ToGbk(::strerror_r(error, buffer, sizeof buffer)) + "）";
}

// An OS path (UTF-8) as the reasons are shown, in the system's text encoding.
std::string Shown(const std::string& osText) {
    return Utf8ToGbk(osText);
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

// A path below the install folder within the bounds: no "..", ".", empty or absolute part, no
// line end, no name or whole path longer than the bounds. why says which rule it breaks.
bool Allowed(const std::string& installFolder, const std::string& relative, std::string* why) {
    const auto parts = Parts(relative);
    bool confined = relative.find('\n') == std::string::npos;
    for (const std::string& p : parts)
        confined = confined && !p.empty() && p != "." && p != "..";
    if (!confined) {
        *why = "文件 " + Shown(relative) + " 不在安装目录之内";
        return false;
    }
    size_t chars = 0;
    for (const std::string* text : {&installFolder, &relative})
        for (const unsigned char c : *text)
            chars += (c & 0xC0) != 0x80;
    if (chars > kMaxPathChars) {
        size_t cut = std::min<size_t>(relative.size(), 64);
        while (cut < relative.size() && (static_cast<unsigned char>(relative[cut]) & 0xC0) == 0x80)
            --cut;
        *why = "文件 " + Shown(relative.substr(0, cut)) + (cut < relative.size() ? "..." : "") +
               " 的完整路径有 " + std::to_string(chars) + " 个字符，超过了允许的 " +
               std::to_string(kMaxPathChars) + " 个字符";
        return false;
    }
    for (const std::string& p : parts)
        if (p.size() > kMaxNameBytes) {
            *why = "文件 " + Shown(relative) + " 的路径中有超过 " + std::to_string(kMaxNameBytes) +
                   " 字节的名称";
            return false;
        }
    return true;
}

// The folders below the install folder, opened once each without following a link; the ones this
// run made are remembered to be removed again when nothing goes into them.
class Folders {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    explicit Folders(int base) : m_base(base) {}
    ~Folders() {
        for (auto& [name, fd] : m_open)
            if (fd != m_base)
                ::close(fd);
    }
    // fd of the folder of parts[0..n-2]; a missing folder is made (create) or ends the walk with
    // *missing the index of its part. -1 with why when a part is a link or no folder, or cannot be
    // made or opened.
    int Open(const std::vector<std::string>& parts, bool create, size_t* missing, std::string* why) {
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
                    *missing = i;
                    return -1;
                }
                if (::mkdirat(fd, parts[i].c_str(), 0755) != 0) {
                    *why = "无法创建目录 " + Shown(path) + ErrorText(errno);
                    m_cannotMake = true;
                    return -1;
                }
                m_made.push_back(path);
                Step("folder " + path);
                next = ::openat(fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            }
            if (next < 0) {
                *why = errno == ELOOP || errno == ENOTDIR ? Shown(path) + " 是链接或不是目录"
                                                          : "无法打开目录 " + Shown(path) + ErrorText(errno);
                return -1;
            }
            m_open[path] = next;
            fd = next;
        }
        return fd;
    }
    // The last failure of Open was a folder it could not make (the disk, the rights), not a link.
    bool CannotMake() const { return m_cannotMake; }
    const std::vector<std::string>& Made() const { return m_made; }
    // Removes the folders named ("a/b/"), deepest first, when they are empty, each from its parent
    // opened without following a link: no folder outside the install is reached.
    void RemoveFolders(const std::vector<std::string>& folders) {
        for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
            const auto parts = Parts(it->substr(0, it->size() - 1));
            size_t missing = kNone;
            std::string ignored;
            const int parent = Open(parts, false, &missing, &ignored);
            if (parent >= 0)
                ::unlinkat(parent, parts.back().c_str(), AT_REMOVEDIR);
        }
    }
    void RemoveMade() { RemoveFolders(m_made); }

private:
    int m_base;
    std::map<std::string, int> m_open;
    std::vector<std::string> m_made;
    bool m_cannotMake = false;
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
    Fd in(OpenPlainFile(folder, leaf.c_str(), false));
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
            *why = "升级目录 Update 是链接或不是目录";
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !OwnOnly(st)) {
        *why = "升级目录 Update 不属于当前用户，或其他用户也可写入";
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes text as the file name in folder whole or not at all.
bool WriteWhole(int folder, const std::string& name, const std::string& text) {
    const std::string temp = name + kPartSuffix;
    ::unlinkat(folder, temp.c_str(), 0);
    Fd out(::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    bool written = out.fd >= 0 && ::write(out.fd, text.data(), text.size()) == ssize_t(text.size()) &&
                   ::fsync(out.fd) == 0;
    if (written) {
        Step("write " + temp);
        written = ::renameat(folder, temp.c_str(), folder, name.c_str()) == 0;
    }
    if (!written)
        ::unlinkat(folder, temp.c_str(), 0);
    ::fsync(folder);
    if (written)
        Step("write " + name);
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
    bool current = false; // the target already holds the new content; nothing was written
};

} // namespace

void SetRenameFaultForTest(std::function<bool(const std::string&)> fault) {
    TestHooks().rename = std::move(fault);
}

void SetLinkFaultForTest(std::function<int(const std::string&)> fault) {
    TestHooks().link = std::move(fault);
}

void SetWriteFaultForTest(std::function<int(const std::string&)> fault) {
    TestHooks().write = std::move(fault);
}

void SetCrashForTest(std::function<bool(const std::string&)> crash) {
    TestHooks().crash = std::move(crash);
}

void SetStepForTest(std::function<void(const std::string&)> step) {
    TestHooks().step = std::move(step);
}

bool CheckTargets(const std::string& installFolder, const std::vector<std::string>& relatives,
                  std::string* why) {
    Fd base(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (base.fd < 0) {
        *why = "无法打开安装目录" + ErrorText(errno);
        return false;
    }
    for (const std::string& relative : relatives)
        if (!Allowed(installFolder, relative, why))
            return false;
    Folders folders(base.fd);
    for (const std::string& relative : relatives) {
        const auto parts = Parts(relative);
        size_t missing = Folders::kNone;
        const int folder = folders.Open(parts, false, &missing, why);
        if (folder < 0) {
            if (missing != Folders::kNone)
                continue; // made when the file is written
            *why += "（" + Shown(relative) + "）";
            return false;
        }
        struct stat st;
        if (::fstatat(folder, parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
            *why = Shown(relative) + " 是链接或不是普通文件";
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
        *why = "无法打开安装目录" + ErrorText(errno);
        return kBlocked;
    }
    // An earlier replacement that was cut short is ended first, so its files are not mixed in.
    if (FinishInterrupted(installFolder, why) < 0)
        return kRefused;
    // Every path is held to the bounds before a folder is made or a file written.
    for (const NewFile& file : files)
        if (!Allowed(installFolder, file.relative, why))
            return kRefused;
    Fd update(OpenUpdate(base.fd, true, why));
    if (update.fd < 0) {
        if (why->empty())
            *why = "无法创建升级目录 Update";
        return kRefused;
    }
    // The folders to make and the targets already there, found without writing anything, so the
    // journal can name them before the first copy is written.
    Folders folders(base.fd);
    std::vector<Staged> staged(files.size());
    std::vector<std::string> toMake;
    std::set<std::string> planned;
    for (size_t k = 0; k < files.size(); ++k) {
        const auto parts = Parts(files[k].relative);
        Staged& s = staged[k];
        s.relative = files[k].relative;
        s.leaf = parts.back();
        size_t missing = Folders::kNone;
        const int folder = folders.Open(parts, false, &missing, why);
        if (folder < 0 && missing == Folders::kNone) {
            *why += "（" + Shown(s.relative) + "）";
            return kRefused;
        }
        struct stat st;
        if (folder >= 0 && ::fstatat(folder, s.leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISREG(st.st_mode)) {
                *why = Shown(s.relative) + " 是链接或不是普通文件";
                return kRefused;
            }
            s.existed = true;
        }
        std::string path;
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            path += parts[i] + "/";
            if (folder < 0 && i >= missing && planned.insert(path).second)
                toMake.push_back(path);
        }
    }
    // The journal names the set before anything is written, so a run cut short at any point is
    // ended at the next start: its copies removed, or its renames undone as a whole.
    std::string journal = std::string(kJournalMark) + "\n";
    for (const std::string& made : toMake)
        journal += "dir " + made + "\n";
    for (const Staged& s : staged)
        journal += std::string("file ") + (s.existed ? "1 " : "0 ") + s.relative + "\n";
    if (!WriteWhole(update.fd, kJournalName, journal)) {
        *why = "无法在升级目录 Update 中写入替换记录 Replace.jnl";
        return kBlocked;
    }
    Result result = kDone;
    size_t reached = 0;
    // Every new file is written beside its target before the first one is put in place.
    for (; reached < files.size(); ++reached) {
        const size_t k = reached;
        const NewFile& file = files[k];
        Staged& s = staged[k];
        if (report->updating)
            report->updating(k);
        const auto parts = Parts(file.relative);
        size_t missing = Folders::kNone;
        s.folder = folders.Open(parts, true, &missing, why);
        if (s.folder < 0) {
            result = folders.CannotMake() ? kBlocked : kRefused;
            break;
        }
        struct stat st;
        mode_t mode = 0644;
        const bool exists = ::fstatat(s.folder, s.leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if ((exists && !S_ISREG(st.st_mode)) || exists != s.existed) {
            *why = Shown(file.relative) + " 在替换过程中被改动，或是链接或不是普通文件";
            result = kRefused;
            break;
        }
        if (exists)
            mode = st.st_mode & 0777; // a program stays executable
        Fd in(OpenPlainFile(AT_FDCWD, file.source.c_str(), true));
        if (in.fd < 0) {
            *why = "无法读取新的 " + Shown(file.relative) + ErrorText(errno);
            result = kBlocked;
            break;
        }
        const std::string temp = s.leaf + kNewSuffix;
        ::unlinkat(s.folder, temp.c_str(), 0);
        int error = TestHooks().write ? TestHooks().write(file.relative) : 0;
        Fd out(error ? -1
                     : ::openat(s.folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                mode));
        if (out.fd < 0) {
            if (!error)
                error = errno;
            // A target that already holds the new content needs no copy beside it (a folder that
            // cannot be written, say), so it counts as replaced.
            const std::string digest = CopyDigest(in.fd, -1);
            if (s.existed && !digest.empty() && (file.digest.empty() || digest == file.digest) &&
                FileDigest(s.folder, s.leaf) == digest) {
                s.current = true;
                continue;
            }
            *why = "无法在 " + Shown(file.relative) + " 旁写入新版本文件" + ErrorText(error);
            report->failed = k;
            report->error = error;
            result = kBlocked;
            break;
        }
        ::fchmod(out.fd, mode);
        const std::string digest = CopyDigest(in.fd, out.fd);
        if (digest.empty() || ::fsync(out.fd) != 0) {
            *why = "无法复制新的 " + Shown(file.relative) + ErrorText(errno);
            result = kBlocked;
            ++reached;
            break;
        }
        Step("stage " + file.relative);
        if (!file.digest.empty() && digest != file.digest) {
            *why = "新的 " + Shown(file.relative) + " 与校验过的文件不一致";
            result = kRefused;
            ++reached;
            break;
        }
        s.digest = digest;
    }
    staged.resize(reached);
    const Hooks& hooks = TestHooks();
    // Then into place; the old file stays as a second name until every new one is in.
    std::vector<std::pair<int, std::string>> renamedIn; // folder, its path below the install
    for (size_t i = 0; result == kDone && i < staged.size(); ++i) {
        Staged& s = staged[i];
        if (s.current)
            continue;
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
            if (s.backedUp)
                Step("keep " + s.relative);
        }
        if (!error && hooks.rename && hooks.rename(s.relative))
            error = EBUSY;
        if (!error && ::renameat(s.folder, temp.c_str(), s.folder, s.leaf.c_str()) != 0)
            error = errno;
        if (!error) {
            s.placed = true;
            if (std::none_of(renamedIn.begin(), renamedIn.end(),
                             [&s](auto& r) { return r.first == s.folder; }))
                renamedIn.emplace_back(s.folder, s.relative.substr(0, s.relative.size() - s.leaf.size()));
            Step("rename " + s.relative);
            continue;
        }
        if (s.movedAway)
            ::renameat(s.folder, old.c_str(), s.folder, s.leaf.c_str());
        s.movedAway = s.backedUp = false;
        // A target that already has the new content counts as replaced.
        if (s.existed && FileDigest(s.folder, s.leaf) == s.digest)
            continue;
        *why = "无法用新的 " + Shown(s.relative) + " 替换已安装的文件" + ErrorText(error);
        report->failed = i;
        report->error = error;
        result = kBlocked;
    }
    if (result == kDone) {
        // The renamed entries reach the disk before the journal says they are all in place, so
        // after a power loss the journal never claims more than the folders hold.
        for (const auto& [folder, path] : renamedIn) {
            if (::fsync(folder) != 0) {
                *why = "无法将目录 " + Shown(path.empty() ? "./" : path) + " 中替换的文件写入磁盘" +
                       ErrorText(errno);
                result = kBlocked;
                break;
            }
            Step("sync " + path);
        }
    }
    if (result == kDone) {
        Fd append(
            ::openat(update.fd, kJournalName, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (append.fd < 0 || ::write(append.fd, "done\n", 5) != 5 || ::fsync(append.fd) != 0) {
            *why = "无法在升级目录 Update 中写入替换记录 Replace.jnl";
            result = kBlocked;
        } else {
            Step("done");
        }
    }
    for (auto it = staged.rbegin(); it != staged.rend(); ++it) {
        if (it->folder < 0 || it->current)
            continue;
        const std::string temp = it->leaf + kNewSuffix, old = it->leaf + kOldSuffix;
        if (result != kDone && it->placed) {
            if (it->backedUp)
                ::renameat(it->folder, old.c_str(), it->folder, it->leaf.c_str());
            else
                ::unlinkat(it->folder, it->leaf.c_str(), 0);
        }
        ::unlinkat(it->folder, temp.c_str(), 0);
        ::unlinkat(it->folder, old.c_str(), 0);
        Step("clean " + it->relative);
    }
    if (result != kDone) {
        folders.RemoveMade();
        // What was undone reaches the disk before the journal that would undo it again goes.
        for (const auto& [folder, path] : renamedIn)
            ::fsync(folder);
    }
    ::unlinkat(update.fd, kJournalName, 0);
    ::fsync(update.fd);
    return result;
}

int FinishInterrupted(const std::string& installFolder, std::string* why) {
    Fd base(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (base.fd < 0)
        return 0;
    Fd update(::openat(base.fd, "Update", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (update.fd < 0)
        return 0;
    // The folder first, and the journal only looked at until it is known to be the user's own
    // plain file: what lies there is never opened in a way that could wait.
    struct stat folder, file;
    const bool own = ::fstat(update.fd, &folder) == 0 && OwnOnly(folder);
    const std::string part = std::string(kJournalName) + kPartSuffix;
    if (::fstatat(update.fd, kJournalName, &file, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        // A journal cut short while it was written: nothing of its set had been written yet.
        if (own)
            ::unlinkat(update.fd, part.c_str(), 0);
        return 0;
    }
    Fd journal(own ? OpenPlainFile(update.fd, kJournalName, true) : -1);
    if (journal.fd < 0 || ::fstat(journal.fd, &file) != 0 || !OwnOnly(file)) {
        *why =
            "替换记录 Update/Replace.jnl 或其所在的目录不是当前用户自己的普通文件和目录，或其他用户也可写入";
        return -1;
    }
    std::string text;
    const bool read = ReadAll(journal.fd, &text);
    const auto lines = Lines(text);
    const bool done = read && !lines.empty() && lines.back() == "done";
    std::vector<std::string> made;
    std::vector<std::pair<bool, std::string>> entries; // existed, relative
    bool whole = read && !lines.empty() && lines[0] == kJournalMark;
    std::string ignored;
    for (size_t i = 1; whole && i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Lines naming a path outside the install (or past its bounds) are passed over: the
        // journal is the user's file, but what it names is only ever below the install folder.
        if (line.rfind("dir ", 0) == 0 && line.size() > 5 && line.back() == '/') {
            if (Allowed(installFolder, line.substr(4, line.size() - 5), &ignored))
                made.push_back(line.substr(4));
        } else if (line.rfind("file ", 0) == 0 && line.size() > 7 && (line[5] == '0' || line[5] == '1') &&
                   line[6] == ' ') {
            if (Allowed(installFolder, line.substr(7), &ignored))
                entries.emplace_back(line[5] == '1', line.substr(7));
        } else {
            whole = line == "done" && i + 1 == lines.size();
        }
    }
    std::vector<int> touched;
    if (whole) {
        Folders folders(base.fd);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const auto parts = Parts(it->second);
            size_t missing = Folders::kNone;
            const int at = folders.Open(parts, false, &missing, &ignored);
            if (at < 0)
                continue;
            if (std::find(touched.begin(), touched.end(), at) == touched.end())
                touched.push_back(at);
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
            folders.RemoveFolders(made);
        // The ending reaches the disk before the journal that tells how to end it goes.
        for (const int folder : touched)
            ::fsync(folder);
    }
    ::unlinkat(update.fd, kJournalName, 0);
    ::unlinkat(update.fd, part.c_str(), 0);
    ::fsync(update.fd);
    if (!whole) {
        *why = "替换记录 Update/Replace.jnl 已损坏，已将其删除";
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
    for (const NewFile& file : files)
        if (!Allowed(installFolder, file.relative, why))
            return false;
    Fd install(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Fd update(install.fd < 0 ? -1 : OpenUpdate(install.fd, true, why));
    if (update.fd >= 0 && ::mkdirat(update.fd, "Pending", 0700) == 0)
        ::fchmodat(update.fd, "Pending", 0700, 0);
    Fd pending(
        update.fd < 0 ? -1 : ::openat(update.fd, "Pending", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (pending.fd < 0 || ::fstat(pending.fd, &st) != 0 || !OwnOnly(st) ||
        release.find('\n') != std::string::npos) {
        *why = "无法创建待替换文件的目录 Update/Pending";
        return false;
    }
    // Whatever an earlier set left goes first: the list is written last, over a folder of this set only.
    ClearFolder(pending.fd);
    std::string list = kReleaseKey + release + "\n";
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = std::to_string(i);
        Fd out(
            ::openat(pending.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        Fd in(OpenPlainFile(AT_FDCWD, files[i].source.c_str(), true));
        const int error = out.fd < 0 || in.fd < 0 ? errno : 0;
        const std::string digest = error ? std::string() : CopyDigest(in.fd, out.fd);
        if (digest.empty() || (!files[i].digest.empty() && digest != files[i].digest) ||
            ::fsync(out.fd) != 0) {
            *why = "无法保存新的 " + Shown(files[i].relative) + " 以待下次启动时替换" +
                   (error ? ErrorText(error) : std::string());
            RemoveSet(update.fd, pending.fd);
            return false;
        }
        list += digest + " " + files[i].relative + "\n";
    }
    if (!WriteWhole(pending.fd, kListName, list)) {
        *why = "无法写入待替换文件的列表 Update/Pending/Pending.lst";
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
    // Only what the user alone can have written is put in place: another local user who may write
    // the upgrade folder must not plant files the host installs. The folders are looked at before
    // the list is opened, and the list is opened so that no pipe there can hold the start.
    const auto refuse = [&out](const std::string& why) {
        out.result = -1;
        out.why = why;
        return out;
    };
    struct stat st;
    if (::fstat(update.fd, &st) != 0 || !OwnOnly(st))
        return refuse("升级目录 Update 不属于当前用户，或其他用户也可写入，其中待替换的文件未被采用");
    if (pending.fd < 0 || ::fstat(pending.fd, &st) != 0 || !OwnOnly(st))
        return refuse(
            "待替换文件的目录 Update/Pending 是链接、不属于当前用户，或其他用户也可写入，其中的文件未被采用");
    if (::fstatat(pending.fd, kListName, &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
        return out; // a set cut short before its list: nothing to apply
    Fd list(OpenPlainFile(pending.fd, kListName, true));
    if (list.fd < 0 || ::fstat(list.fd, &st) != 0 || !OwnOnly(st))
        return refuse(
            "待替换文件的列表 Update/Pending/Pending.lst 不是当前用户自己的普通文件，或其他用户也可写入，"
            "其中的文件未被采用");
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
        return refuse("待替换文件的列表 Update/Pending/Pending.lst 已损坏，已将待替换的文件删除");
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = std::to_string(i);
        if (::fstatat(pending.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            !OwnOnly(st)) {
            RemoveSet(update.fd, pending.fd);
            return refuse("待替换的文件 Update/Pending/" + name +
                          " 不存在、是链接、不属于当前用户，或其他用户也可写入，已将待替换的文件删除");
        }
    }
    // A set an earlier run left must not take a newer install back to its release.
    if (!newer(release)) {
        RemoveSet(update.fd, pending.fd);
        out.why = "待替换的 " + release + " 版文件不比已安装的版本新，已将其删除";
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
