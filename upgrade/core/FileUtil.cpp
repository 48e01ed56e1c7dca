#include "upgrade/core/FileUtil.h"
#include "platform/Path.h"
#include "upgrade/core/Signature.h"
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

int CFileUtil::CheckFileDigest(const char* path, const char* digest) {
    if (!path || !IsSha256Text(digest))
        return 0;
    const std::string actual = Sha256File(path);
    return !actual.empty() && actual == digest ? 1 : 0;
}

int CFileUtil::UnzipFirstEntry(const char* zipPath, const char* outputPath, unsigned long long maxBytes) {
    if (!zipPath || !outputPath || !*zipPath || !*outputPath)
        return 0;
    unzFile zip = unzOpen(zipPath);
    if (!zip)
        return 0;
    if (unzGoToFirstFile(zip) != UNZ_OK) {
        unzClose(zip);
        return 0;
    }
    ::unlink(outputPath);
    const int fd = ::open(outputPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        unzClose(zip);
        return 0;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        unzClose(zip);
        ::close(fd);
        ::unlink(outputPath);
        return 0;
    }
    char block[4096];
    unsigned long long total = 0;
    bool ok = true;
    int n;
    while ((n = unzReadCurrentFile(zip, block, sizeof block)) > 0) {
        total += static_cast<unsigned>(n);
        if (total > maxBytes || ::write(fd, block, static_cast<size_t>(n)) != n) {
            ok = false;
            break;
        }
    }
    if (n < 0)
        ok = false;
    unzCloseCurrentFile(zip);
    unzClose(zip);
    if (::close(fd) != 0)
        ok = false;
    if (!ok)
        ::unlink(outputPath);
    return ok ? 1 : 0;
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
    struct stat st;
    if (::stat(source, &st) == 0)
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

std::string FormatText(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

std::string SystemPathOf(const std::string& osPath) {
    return std::string(FromOsPath(osPath).GetString());
}
