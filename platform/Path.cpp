/*
 * Converts paths between system text (GBK, backslashes) and the OS form (UTF-8, slashes), splits
 * them at the last separator and answers Win32-style path queries with the results. GBK text is
 * walked character by character, because the second byte of a character can equal a backslash. The
 * rest finds a private per-user folder for runtime files and turns arbitrary names into plain file
 * names.
 */
#include "platform/Path.h"
#include "platform/Gbk.h"
#include "platform/LastError.h"
#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Copies text into a caller's buffer the Win32 way: the length without the NUL when it fits,
// otherwise the size needed including the NUL (buffer untouched but for an empty string).
DWORD CopyOut(const CString& text, LPTSTR buffer, DWORD size) {
    DWORD len = DWORD(text.GetLength());
    // For a text of 5 bytes, size 5 fails and returns 6, while size 6 copies it with its NUL and
    // returns 5.
    if (!buffer || size <= len) {
        if (buffer && size > 0)
            buffer[0] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return len + 1;
    }
    std::memcpy(buffer, text.GetString(), len + 1);
    return len;
}
} // namespace

std::string ToOsPath(const char* systemPath) {
    if (!systemPath)
        return std::string();
    std::string gbk;
    size_t n = std::strlen(systemPath);
    gbk.reserve(n);
    for (size_t i = 0; i < n;) {
        size_t len = size_t(GbkCharLen(systemPath + i, n - i));
        // Only a single-byte backslash is a separator. The pair 0x95 0x5C is one character and is
        // copied whole, though its second byte is the backslash code.
        if (len == 1 && systemPath[i] == '\\')
            gbk += '/';
        else
            gbk.append(systemPath + i, len);
        i += len;
    }
    return GbkToUtf8(gbk);
}

CString FromOsPath(const std::string& osPath) {
    std::string gbk = Utf8ToGbk(osPath);
    // '/' is ASCII in UTF-8 and never a GBK trail byte, so a plain swap is safe here.
    for (char& c : gbk)
        if (c == '/')
            c = '\\';
    return CString(std::move(gbk));
}

int FindLastSeparator(const char* systemPath) {
    if (!systemPath)
        return -1;
    int found = -1;
    size_t n = std::strlen(systemPath);
    // Runs forward from the start, since a backward scan could not tell a separator from the
    // second byte of a character.
    for (size_t i = 0; i < n;) {
        size_t len = size_t(GbkCharLen(systemPath + i, n - i));
        if (len == 1 && (systemPath[i] == '\\' || systemPath[i] == '/'))
            found = int(i);
        i += len;
    }
    return found;
}

CString PathFolder(const char* systemPath) {
    int sep = FindLastSeparator(systemPath);
    // The folder keeps its separator: for C:\a\b.txt sep is 4, and the first 5 characters, C:\a\,
    // are returned.
    return sep < 0 ? CString() : CString(systemPath, sep + 1);
}

CString PathFileName(const char* systemPath) {
    int sep = FindLastSeparator(systemPath);
    // Without a separator sep is -1, so the offset is 0 and the whole text is the name.
    return CString(systemPath ? systemPath + sep + 1 : "");
}

CString PathWithSeparator(const char* systemPath) {
    CString s(systemPath);
    // An empty path stays empty, as a lone separator would turn it into the root.
    if (!s.IsEmpty() && FindLastSeparator(s) != s.GetLength() - 1)
        s += '\\';
    return s;
}

CString GetProgramPath() {
    std::string buf(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0)
        return CString();
    // readlink writes no NUL and returns the byte count, so the string is cut to that length.
    buf.resize(size_t(n));
    return FromOsPath(buf);
}

DWORD GetModuleFileName(HMODULE module, LPTSTR buffer, DWORD size) {
    CString path;
    if (module) {
        // A module handle is the loader's handle (LoadLibrary).
        struct link_map* map = nullptr;
        if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name || !*map->l_name) {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
        path = FromOsPath(map->l_name);
    } else {
        path = GetProgramPath();
    }
    if (path.IsEmpty()) {
        SetLastError(ERROR_GEN_FAILURE);
        return 0;
    }
    if (!buffer || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // Win32 truncates, NUL-terminates and returns the size when the buffer is short.
    DWORD len = DWORD(path.GetLength());
    // A length equal to size is short too, for the NUL needs a place. With 10 characters and size
    // 8, 7 are copied and 8 is returned.
    if (len >= size) {
        std::memcpy(buffer, path.GetString(), size - 1);
        buffer[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, path.GetString(), len + 1);
    return len;
}

DWORD GetTempPath(DWORD size, LPTSTR buffer) {
    QByteArray utf8 = QDir::tempPath().toUtf8();
    CString path = PathWithSeparator(FromOsPath(std::string(utf8.constData(), size_t(utf8.size()))));
    return CopyOut(path, buffer, size);
}

namespace {
// Creates folder with mode 0700 when missing and accepts it only when it is a real folder of
// this user that no one else can enter.
bool PrivateFolder(const std::string& folder) {
    // An existing entry is no failure here; the checks below decide whether it can be used.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    // lstat does not follow a symbolic link, so a link planted under this name is refused even if
    // it leads to a folder.
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return false;
    // 077 picks the group and other bits: 0755 leaves 055 and is tightened to 0700, while 0700
    // leaves 0 and is not touched.
    if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0)
        return false;
    return true;
}
} // namespace

std::string UserRuntimeFolder() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/') {
        struct stat st;
        if (stat(xdg, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()) {
            std::string folder = std::string(xdg) + "/lottery-suite";
            if (PrivateFolder(folder))
                return folder;
        }
    }
    // Reached when the variable is unset, relative or names an unsuitable folder. The user id
    // keeps users apart in the shared /tmp, and an empty result tells the caller that neither
    // place worked.
    std::string folder = "/tmp/lottery-suite-" + std::to_string(getuid());
    return PrivateFolder(folder) ? folder : std::string();
}

std::string RuntimeFileName(const char* prefix, const char* name) {
    static const char hex[] = "0123456789abcdef";
    std::string out(prefix ? prefix : "");
    // The length is tested before each character, so with a prefix under 200 bytes the result can
    // reach 202 when the last one is escaped.
    for (const char* p = name ? name : ""; *p && out.size() < 200; ++p) {
        // Unsigned, so that bytes above 0x7F give a hex index from 0 to 15 and not a negative one.
        unsigned char c = static_cast<unsigned char>(*p);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '-') {
            out += char(c);
        } else {
            // A slash (0x2F) becomes %2f, so a name cannot lead out of the folder. The percent
            // sign is escaped as well, which keeps a literal %2f distinct from an escaped slash.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
