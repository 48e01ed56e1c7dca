#include "upgrade/core/ReplaceSet.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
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

std::function<bool(const std::string&)>& RenameFault() {
    static std::function<bool(const std::string&)> fault;
    return fault;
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
                    *why = "cannot make the folder " + path;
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
    // Removes the folders this run made, deepest first, when they are empty.
    void RemoveMade() {
        for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
            std::string name = *it;
            name.pop_back();
            ::unlinkat(m_base, name.c_str(), AT_REMOVEDIR);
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

// Copies from one descriptor to the other; the SHA-256 of what was copied, empty on failure.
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
        if (n < 0 || ::write(to, block, size_t(n)) != n || EVP_DigestUpdate(ctx, block, size_t(n)) != 1) {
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

struct Staged {
    int folder = -1;
    std::string leaf, relative;
    bool existed = false, backedUp = false, placed = false;
};

} // namespace

void SetRenameFaultForTest(std::function<bool(const std::string&)> fault) {
    RenameFault() = std::move(fault);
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

Result ReplaceAll(const std::string& installFolder, const std::vector<NewFile>& files, std::string* why) {
    Fd base(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (base.fd < 0) {
        *why = "cannot open the install folder";
        return kBlocked;
    }
    Folders folders(base.fd);
    std::vector<Staged> staged;
    Result result = kDone;
    // Every new file is written beside its target before the first one is put in place.
    for (const NewFile& file : files) {
        const auto parts = Parts(file.relative);
        if (!Confined(parts)) {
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
            *why = "cannot write beside " + file.relative;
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
    }
    // Then into place; the old file stays as a second name until every new one is in.
    for (size_t i = 0; result == kDone && i < staged.size(); ++i) {
        Staged& s = staged[i];
        const std::string temp = s.leaf + kNewSuffix, old = s.leaf + kOldSuffix;
        if (s.existed) {
            ::unlinkat(s.folder, old.c_str(), 0);
            if (::linkat(s.folder, s.leaf.c_str(), s.folder, old.c_str(), 0) != 0) {
                *why = "cannot keep the old " + s.relative;
                result = kBlocked;
                break;
            }
            s.backedUp = true;
        }
        const auto& fault = RenameFault();
        if ((fault && fault(s.relative)) ||
            ::renameat(s.folder, temp.c_str(), s.folder, s.leaf.c_str()) != 0) {
            *why = "cannot put the new " + s.relative + " in place";
            result = kBlocked;
            break;
        }
        s.placed = true;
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
    return result;
}

std::string PendingFolder(const std::string& installFolder) {
    return installFolder + "Update/Pending/";
}

namespace {

// The pending folder, opened without following a link (made owner-only when create).
int OpenPending(const std::string& installFolder, bool create) {
    Fd install(::open(installFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (install.fd < 0)
        return -1;
    if (create)
        ::mkdirat(install.fd, "Update", 0700);
    Fd update(::openat(install.fd, "Update", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (update.fd < 0)
        return -1;
    if (create && ::mkdirat(update.fd, "Pending", 0700) == 0)
        ::fchmodat(update.fd, "Pending", 0700, 0);
    return ::openat(update.fd, "Pending", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

void RemovePending(const std::string& installFolder, int pending, size_t count) {
    ::unlinkat(pending, kListName, 0);
    for (size_t i = 0; i < count; ++i)
        ::unlinkat(pending, std::to_string(i).c_str(), 0);
    Fd update(::open((installFolder + "Update").c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (update.fd >= 0)
        ::unlinkat(update.fd, "Pending", AT_REMOVEDIR);
}

} // namespace

bool SavePending(const std::string& installFolder, const std::vector<NewFile>& files, std::string* why) {
    Fd pending(OpenPending(installFolder, true));
    if (pending.fd < 0) {
        *why = "cannot make the pending folder";
        return false;
    }
    ::unlinkat(pending.fd, kListName, 0);
    std::string list;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = std::to_string(i);
        ::unlinkat(pending.fd, name.c_str(), 0);
        Fd out(
            ::openat(pending.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        Fd in(::open(files[i].source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        const std::string digest = out.fd < 0 || in.fd < 0 ? std::string() : CopyDigest(in.fd, out.fd);
        if (digest.empty() || (!files[i].digest.empty() && digest != files[i].digest) ||
            files[i].relative.find('\n') != std::string::npos) {
            *why = "cannot keep the new " + files[i].relative;
            RemovePending(installFolder, pending.fd, i + 1);
            return false;
        }
        list += digest + " " + files[i].relative + "\n";
    }
    const std::string temp = std::string(kListName) + ".new";
    ::unlinkat(pending.fd, temp.c_str(), 0);
    Fd out(::openat(pending.fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    const bool written = out.fd >= 0 && ::write(out.fd, list.data(), list.size()) == ssize_t(list.size()) &&
                         ::fsync(out.fd) == 0 &&
                         ::renameat(pending.fd, temp.c_str(), pending.fd, kListName) == 0;
    if (!written) {
        *why = "cannot write the pending list";
        ::unlinkat(pending.fd, temp.c_str(), 0);
        RemovePending(installFolder, pending.fd, files.size());
    }
    return written;
}

int ApplyPending(const std::string& installFolder) {
    Fd pending(OpenPending(installFolder, false));
    if (pending.fd < 0)
        return 0;
    Fd listFd(::openat(pending.fd, kListName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (listFd.fd < 0)
        return 0;
    std::string text;
    char block[4096];
    ssize_t n;
    while ((n = ::read(listFd.fd, block, sizeof block)) > 0)
        text.append(block, size_t(n));
    std::vector<NewFile> files;
    const std::string folder = PendingFolder(installFolder);
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() < 66 || line[64] != ' ') {
            files.clear(); // a damaged list is no set to apply
            break;
        }
        files.push_back({line.substr(65), folder + std::to_string(files.size()), line.substr(0, 64)});
    }
    std::string why;
    const Result result = files.empty() ? kRefused : ReplaceAll(installFolder, files, &why);
    if (result == kBlocked)
        return -1;
    RemovePending(installFolder, pending.fd, files.size());
    return result == kDone ? 1 : -1;
}

} // namespace replaceset
