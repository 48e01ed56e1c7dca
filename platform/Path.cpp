#include "platform/Path.h"
#include <QDir>
#include <cstring>
#include <unistd.h>
#include "platform/Gbk.h"
#include "platform/LastError.h"

namespace {
// Copies text into a caller's buffer the Win32 way: the length without the NUL when it fits,
// otherwise the size needed including the NUL (buffer untouched but for an empty string).
DWORD CopyOut(const CString& text, LPTSTR buffer, DWORD size) {
    DWORD len = DWORD(text.GetLength());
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
    return sep < 0 ? CString() : CString(systemPath, sep + 1);
}

CString PathFileName(const char* systemPath) {
    int sep = FindLastSeparator(systemPath);
    return CString(systemPath ? systemPath + sep + 1 : "");
}

CString PathWithSeparator(const char* systemPath) {
    CString s(systemPath);
    if (!s.IsEmpty() && FindLastSeparator(s) != s.GetLength() - 1)
        s += '\\';
    return s;
}

CString GetProgramPath() {
    std::string buf(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0)
        return CString();
    buf.resize(size_t(n));
    return FromOsPath(buf);
}

DWORD GetModuleFileName(HMODULE module, LPTSTR buffer, DWORD size) {
    if (module) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    CString path = GetProgramPath();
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
