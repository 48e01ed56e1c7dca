#include "upgrade/core/FileUtil.h"
#include "platform/Path.h"
#include "upgrade/core/PlainFile.h"
#include "upgrade/core/Signature.h"
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <minizip/unzip.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

int CFileUtil::CheckFileDigest(const char* path, const char* digest) {
    if (!path || !IsSha256Text(digest))
        return 0;
    const std::string actual = Sha256File(path);
    return !actual.empty() && actual == digest ? 1 : 0;
}

namespace {

// A zip held in memory, read through minizip's file functions: what was checked is what is read.
struct MemoryZip {
    const std::string* bytes;
    size_t pos;
};

voidpf ZCALLBACK MemOpen(voidpf opaque, const char*, int) {
    static_cast<MemoryZip*>(opaque)->pos = 0;
    return opaque;
}
uLong ZCALLBACK MemRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* z = static_cast<MemoryZip*>(stream);
    const size_t n = std::min<size_t>(size, z->bytes->size() - z->pos);
    std::memcpy(buf, z->bytes->data() + z->pos, n);
    z->pos += n;
    return static_cast<uLong>(n);
}
uLong ZCALLBACK MemWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}
long ZCALLBACK MemTell(voidpf, voidpf stream) {
    return static_cast<long>(static_cast<MemoryZip*>(stream)->pos);
}
long ZCALLBACK MemSeek(voidpf, voidpf stream, uLong offset, int origin) {
    auto* z = static_cast<MemoryZip*>(stream);
    size_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = z->pos;
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = z->bytes->size();
    if (offset > z->bytes->size() - std::min(base, z->bytes->size()))
        return -1;
    z->pos = base + offset;
    return 0;
}
int ZCALLBACK MemClose(voidpf, voidpf) {
    return 0;
}
int ZCALLBACK MemError(voidpf, voidpf) {
    return 0;
}

// Reads the first entry of an open zip (and closes the zip) into sink; false when the entry cannot
// be read whole, is longer than maxBytes or its data does not match its CRC.
bool ReadFirstEntry(unzFile zip, const std::function<bool(const char*, size_t)>& sink,
                    unsigned long long maxBytes) {
    unz_file_info64 info{};
    if (unzGoToFirstFile(zip) != UNZ_OK ||
        unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > maxBytes || unzOpenCurrentFile(zip) != UNZ_OK) {
        unzClose(zip);
        return false;
    }
    char block[4096];
    unsigned long long total = 0;
    bool ok = true;
    int n;
    while ((n = unzReadCurrentFile(zip, block, sizeof block)) > 0) {
        total += static_cast<unsigned>(n);
        if (total > maxBytes || !sink(block, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    // minizip tests the CRC only once the declared size has been read: data that ends early reads
    // as a short entry and closes fine, so the count itself must reach the declared size.
    if (n < 0 || total != info.uncompressed_size)
        ok = false;
    if (unzCloseCurrentFile(zip) != UNZ_OK)
        ok = false;
    unzClose(zip);
    return ok;
}

// The first entry into a new file (never through a link); 1/0, and no output on failure.
int WriteFirstEntry(unzFile zip, const char* outputPath, unsigned long long maxBytes) {
    ::unlink(outputPath);
    const int fd = ::open(outputPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        unzClose(zip);
        return 0;
    }
    bool ok = ReadFirstEntry(
        zip, [fd](const char* data, size_t n) { return ::write(fd, data, n) == static_cast<ssize_t>(n); },
        maxBytes);
    if (::close(fd) != 0)
        ok = false;
    if (!ok)
        ::unlink(outputPath);
    return ok ? 1 : 0;
}

unzFile OpenMemoryZip(const std::string& zipBytes, MemoryZip* source) {
    *source = MemoryZip{&zipBytes, 0};
    zlib_filefunc_def io{MemOpen, MemRead, MemWrite, MemTell, MemSeek, MemClose, MemError, source};
    return unzOpen2("memory", &io);
}

} // namespace

int CFileUtil::UnzipFirstEntry(const char* zipPath, const char* outputPath, unsigned long long maxBytes) {
    if (!zipPath || !outputPath || !*zipPath || !*outputPath)
        return 0;
    unzFile zip = unzOpen(zipPath);
    if (!zip)
        return 0;
    return WriteFirstEntry(zip, outputPath, maxBytes);
}

int CFileUtil::UnzipFirstEntryOf(const std::string& zipBytes, const char* outputPath,
                                 unsigned long long maxBytes) {
    if (!outputPath || !*outputPath || zipBytes.empty())
        return 0;
    MemoryZip source{nullptr, 0};
    unzFile zip = OpenMemoryZip(zipBytes, &source);
    if (!zip)
        return 0;
    return WriteFirstEntry(zip, outputPath, maxBytes);
}

bool CFileUtil::FirstEntryOf(const std::string& zipBytes, std::string* out, unsigned long long maxBytes) {
    out->clear();
    MemoryZip source{nullptr, 0};
    unzFile zip = OpenMemoryZip(zipBytes, &source);
    if (!zip)
        return false;
    const bool ok = ReadFirstEntry(
        zip,
        [out](const char* data, size_t n) {
            out->append(data, n);
            return true;
        },
        maxBytes);
    if (!ok)
        out->clear();
    return ok;
}

int CFileUtil::SameContent(const char* a, const char* b) {
    const std::string da = Sha256File(a), db = Sha256File(b);
    return !da.empty() && da == db ? 1 : 0;
}

int CFileUtil::CreateFolderPath(const char* path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec) ? 1 : 0;
}

int CFileUtil::ReplaceFile(const char* source, const char* target, int* error) {
    *error = 0;
    const std::string temp = std::string(target) + ".upgrade-new";
    std::error_code ec;
    fs::remove(temp, ec);
    if (!fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec)) {
        *error = ec.value();
        return 0;
    }
    // The new file keeps the rights of the one it replaces (a program stays executable); a file
    // new there takes the source's.
    struct stat st;
    if ((::lstat(target, &st) == 0 && S_ISREG(st.st_mode)) || ::stat(source, &st) == 0)
        ::chmod(temp.c_str(), st.st_mode & 0777);
    if (::rename(temp.c_str(), target) != 0) {
        *error = errno;
        fs::remove(temp, ec);
        return 0;
    }
    return 1;
}

bool CFileUtil::IsInside(const std::string& path, const std::string& folder) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec)
        return false;
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec)
        return false;
    auto b = base.begin(), q = p.begin();
    for (; b != base.end(); ++b, ++q) {
        if (b->empty())
            continue; // trailing separator
        if (q == p.end() || *b != *q)
            return false;
    }
    return true;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string SystemPathOf(const std::string& osPath) {
    return std::string(FromOsPath(osPath).GetString());
}

std::function<void(const std::string&)>& CFileUtil::AfterCheckForTest() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

bool ReadFileOnce(const std::string& path, std::string* out, unsigned long long maxBytes) {
    out->clear();
    const int fd = OpenPlainFile(AT_FDCWD, path.c_str(), true);
    if (fd < 0)
        return false;
    char block[65536];
    ssize_t n;
    bool ok = true;
    while ((n = ::read(fd, block, sizeof block)) > 0) {
        if (out->size() + static_cast<size_t>(n) > maxBytes) {
            ok = false;
            break;
        }
        out->append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    if (n < 0 || !ok)
        out->clear();
    return ok && n == 0;
}

bool CFileUtil::PrepareConfined(const std::string& folder, const std::string& path,
                                std::vector<std::string>* made) {
    std::string base = folder;
    if (!base.empty() && base.back() == '/')
        base.pop_back();
    if (path.compare(0, base.size() + 1, base + "/") != 0)
        return false;
    const std::string relative = path.substr(base.size() + 1);
    std::string current = base;
    size_t start = 0;
    while (true) {
        const size_t end = relative.find('/', start);
        const std::string part =
            relative.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        current += "/" + part;
        struct stat st;
        const bool exists = ::lstat(current.c_str(), &st) == 0;
        if (end == std::string::npos)
            return !exists || S_ISREG(st.st_mode);
        if (!exists) {
            if (::mkdir(current.c_str(), 0700) != 0)
                return false;
            made->push_back(current);
        } else if (!S_ISDIR(st.st_mode)) {
            return false; // a link (or a file) where a folder must be
        }
        start = end + 1;
    }
}

int CFileUtil::StartVerified(const std::string& path, const std::string& digest,
                             const std::vector<std::string>& args) {
    // The bytes that pass the test become the program file itself (a new file only its owner may
    // read and run), and the process is started from a descriptor of that file, so neither a
    // rename nor a write between the test and the start changes what runs.
    std::string bytes;
    if (!ReadFileOnce(path, &bytes, 256ull << 20) || Sha256Data(bytes) != digest)
        return 0;
    if (AfterCheckForTest())
        AfterCheckForTest()(path);
    const std::string temp = path + ".verified";
    ::unlink(temp.c_str());
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0500);
    if (out < 0)
        return 0;
    const bool written =
        ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(out) == 0;
    ::close(out);
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return 0;
    }
    // Kept open across the start: a script's interpreter reads it by this descriptor's name.
    const int fd = OpenPlainFile(AT_FDCWD, path.c_str(), true);
    if (fd < 0 || ::fcntl(fd, F_SETFD, 0) != 0) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    std::string again;
    char block[65536];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0)
        again.append(block, static_cast<size_t>(n));
    if (n < 0 || again != bytes) {
        ::close(fd);
        return 0;
    }
    std::vector<std::string> texts{path};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& t : texts)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, fs::path(path).parent_path().c_str());
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fd);
    if (failed != 0)
        return 0;
    // The program runs on by itself; its end is collected so it leaves no zombie.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return static_cast<int>(pid);
}
