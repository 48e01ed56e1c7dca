#pragma once
#include "platform/CString.h"
#include "platform/Handle.h"
#include "platform/Time.h"
#include "platform/Types.h"
#include <functional>

// Files by system path (GBK, '\'). Failures are reported by return values, never by exceptions:
// CFile::Open fills an optional CFileException, every other call returns FALSE / a short count /
// (ULONGLONG)-1 and sets the last error (GetLastError) and CFile::GetLastError.
//
// Sharing: Linux has no mandatory share modes, so they are advisory locks taken without waiting.
// A reader with shareDenyWrite takes a shared lock; every other denial (shareExclusive,
// shareDenyRead, or shareDenyWrite on a file opened for writing) an exclusive one. Opens that ask
// for a share mode thus exclude each other as on Windows; opens with shareDenyNone (or no share
// mode) take no lock and are never refused. CreateFile maps its share flags the same way.

class PLATFORM_API CFileException {
public:
    enum Cause {
        none = 0,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };
    CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
    static int OsErrorToException(LONG osError);
    void Delete() {}

    int m_cause;
    LONG m_lOsError; // the system error code (GetLastError value)
    CString m_strFileName;
};

struct CFileStatus {
    CTime m_ctime;
    CTime m_atime;
    CTime m_mtime;
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0; // CFile::Attribute bits
    char m_szFullName[MAX_PATH] = {};
};

class PLATFORM_API CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        directory = 0x10,
        archive = 0x20
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };
    static constexpr int hFileNull = -1;

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    void Close();
    void Abort() { Close(); }
    BOOL IsOpen() const { return m_hFile != hFileNull; }

    // Bytes read; 0 at the end or on failure (then GetLastError() says which).
    UINT Read(void* buffer, UINT count);
    // TRUE when every byte was written.
    BOOL Write(const void* buffer, UINT count);
    // The new position, or (ULONGLONG)-1 on failure (a position before the start, a closed file).
    ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    ULONGLONG GetLength() const;
    ULONGLONG GetPosition() const;
    BOOL SetLength(ULONGLONG length);
    BOOL Flush();
    CString GetFilePath() const { return m_path; }
    CString GetFileName() const;
    DWORD GetLastError() const { return m_lastError; }
    BOOL GetStatus(CFileStatus& status) const;

    static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);
    static BOOL Rename(LPCTSTR oldName, LPCTSTR newName);
    static BOOL Remove(LPCTSTR fileName);

    int m_hFile = hFileNull; // the OS descriptor

private:
    friend BOOL ReplaceFileAtomic(LPCTSTR target, const std::function<BOOL(CFile&)>& writer, bool flushToDisk,
                                  bool ownerOnly);
    friend class FileObject;
    BOOL Fail();
    BOOL OpenOs(LPCTSTR fileName, int osFlags, int lockKind, CFileException* error);

    CString m_path;
    DWORD m_lastError = 0;
    bool m_writeFailed = false; // a Write or SetLength failed since Open
};

// Attributes: what Linux has of them. Every file that is not a folder carries ARCHIVE.
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_SYSTEM 0x00000004u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
// A symbolic link (found through FindFirstFile); its other attributes are its target's.
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400u

PLATFORM_API DWORD GetFileAttributes(LPCTSTR path);
// Is the path itself a symbolic link (whatever it points to, or a dangling one)?
PLATFORM_API BOOL IsSymbolicLink(LPCTSTR path);
// Only READONLY has an effect (the owner's write permission); the other bits are accepted.
PLATFORM_API BOOL SetFileAttributes(LPCTSTR path, DWORD attributes);
PLATFORM_API BOOL GetFileLastWriteTime(LPCTSTR path, FILETIME* lastWrite);
PLATFORM_API BOOL SetFileLastWriteTime(LPCTSTR path, const FILETIME* lastWrite);

struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

// A folder that already exists fails with ERROR_ALREADY_EXISTS; a missing parent with
// ERROR_PATH_NOT_FOUND.
PLATFORM_API BOOL CreateDirectory(LPCTSTR path, LPSECURITY_ATTRIBUTES security);
PLATFORM_API BOOL RemoveDirectory(LPCTSTR path);
PLATFORM_API BOOL DeleteFile(LPCTSTR path);
// Copies contents, permissions and last-write time; failIfExists refuses an existing target.
PLATFORM_API BOOL CopyFile(LPCTSTR source, LPCTSTR target, BOOL failIfExists);
// Moves a file or folder; an existing target is refused (ERROR_ALREADY_EXISTS).
PLATFORM_API BOOL MoveFile(LPCTSTR source, LPCTSTR target);
#define MOVEFILE_REPLACE_EXISTING 0x00000001u
#define MOVEFILE_COPY_ALLOWED 0x00000002u
#define MOVEFILE_DELAY_UNTIL_REBOOT 0x00000004u
// MOVEFILE_DELAY_UNTIL_REBOOT cannot be done here and fails with ERROR_NOT_SUPPORTED.
PLATFORM_API BOOL MoveFileEx(LPCTSTR source, LPCTSTR target, DWORD flags);

// Handle form of the file calls (CloseHandle ends it).
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define FILE_SHARE_DELETE 0x00000004u
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu
PLATFORM_API HANDLE CreateFile(LPCTSTR path, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES security,
                               DWORD creation, DWORD flags, HANDLE templateFile);
PLATFORM_API BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void* overlapped);
PLATFORM_API BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written, void* overlapped);
PLATFORM_API DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
PLATFORM_API BOOL SetEndOfFile(HANDLE file);
PLATFORM_API DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);
PLATFORM_API BOOL FlushFileBuffers(HANDLE file);
PLATFORM_API BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite);
PLATFORM_API BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess,
                              const FILETIME* lastWrite);

// Searching a folder. The pattern is a system path whose last part may hold '*' and '?'; names
// match without regard to ASCII case, "*.*" matches names without a dot too, and "." and ".."
// are listed as Windows lists them.
struct WIN32_FIND_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    char cFileName[MAX_PATH];
    char cAlternateFileName[14];
};
typedef WIN32_FIND_DATA* LPWIN32_FIND_DATA;

// INVALID_HANDLE_VALUE when nothing matches (ERROR_FILE_NOT_FOUND) or the folder is missing
// (ERROR_PATH_NOT_FOUND). Names too long for cFileName are skipped.
PLATFORM_API HANDLE FindFirstFile(LPCTSTR pattern, LPWIN32_FIND_DATA data);
PLATFORM_API BOOL FindNextFile(HANDLE search,
                               LPWIN32_FIND_DATA data); // FALSE + ERROR_NO_MORE_FILES at the end
PLATFORM_API BOOL FindClose(HANDLE search);
// Case-insensitive Windows wildcard match of one name (GBK) against a pattern.
PLATFORM_API bool MatchWildcard(const char* pattern, const char* name);

class PLATFORM_API CFileFind {
public:
    CFileFind() = default;
    ~CFileFind() { Close(); }
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // pattern NULL means "*.*" in the current folder.
    BOOL FindFile(LPCTSTR pattern = nullptr);
    // Moves to the next match; returns FALSE when the one moved to is the last.
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetRoot() const { return m_root; }
    ULONGLONG GetLength() const;
    BOOL IsDirectory() const { return (m_current.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
    BOOL IsReadOnly() const { return (m_current.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0; }
    BOOL IsArchived() const { return (m_current.dwFileAttributes & FILE_ATTRIBUTE_ARCHIVE) != 0; }
    BOOL IsReparsePoint() const { return (m_current.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }
    BOOL IsDots() const;
    BOOL GetLastWriteTime(FILETIME* time) const;
    BOOL GetLastWriteTime(CTime& time) const;

private:
    HANDLE m_search = nullptr;
    WIN32_FIND_DATA m_current = {};
    WIN32_FIND_DATA m_next = {};
    bool m_hasNext = false;
    bool m_started = false;
    CString m_root;
};

// Replaces a file in one step: writer fills a temporary file beside the target, which is
// flushed and renamed over the target only when writer returns TRUE and every write succeeded.
// Otherwise the old file stays as it was and the temporary is removed. The target keeps its
// permissions. flushToDisk also makes the new contents survive a power cut before the rename;
// without it the replacement is still all-or-nothing for the programs reading the file.
// ownerOnly (files with a user's settings or addresses): the file is readable and writable by its
// owner alone (0600), whatever the umask or the mode of the file it replaces.
PLATFORM_API BOOL ReplaceFileAtomic(LPCTSTR target, const std::function<BOOL(CFile&)>& writer,
                                    bool flushToDisk = true, bool ownerOnly = false);
PLATFORM_API BOOL WriteFileAtomic(LPCTSTR target, const void* data, size_t size, bool flushToDisk = true,
                                  bool ownerOnly = false);
