/*
 * Carries out Win32-style and CFile-style file work (opening, reading, attributes, copying,
 * moving, searching, atomic replacement) with POSIX calls. Paths go through ToOsPath before a
 * system call, and names read from a folder come back through FromOsPath. CFile owns a descriptor,
 * and the handle functions look up a FileObject that wraps a CFile, so both forms share one open,
 * read, write and seek path. Failures are reported through the last error, which CFile also copies
 * into m_lastError, so the system error has to be translated before another call can change errno.
 * Copying and atomic replacement both write a temporary file next to the target and rename it into
 * place as the last step.
 */
#include "platform/File.h"
#include "platform/Gbk.h"
#include "platform/LastError.h"
#include "platform/Path.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// The lock that OpenOs takes with flock. Shared locks can be held together, while an exclusive one
// conflicts with both kinds.
enum LockKind { kNoLock = 0, kSharedLock = 1, kExclusiveLock = 2 };

// Tells whether the folder that would hold osPath is there. "x.txt" has no slash and lies in the
// current folder, so the answer is true; "/x" has its slash at 0 and checks "/"; "/a/b/c" checks
// "/a/b".
bool ParentExists(const std::string& osPath) {
    size_t slash = osPath.rfind('/');
    if (slash == std::string::npos)
        return true;
    std::string parent = slash == 0 ? "/" : osPath.substr(0, slash);
    struct stat st;
    return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Last error from errno, telling a missing file from a missing folder on the way to it.
DWORD FailErrno(int err, const std::string& osPath) {
    // Only ENOENT is ambiguous, so the extra stat is made for that code alone. With "/a/b/c"
    // missing, the flag is false if "/a/b" is a folder and true if it is not.
    return SetLastErrorFromErrno(err, err == ENOENT && !ParentExists(osPath));
}

FILETIME ToFileTime(const struct timespec& ts) {
    return FileTimeFromUnix(ts.tv_sec, ts.tv_nsec);
}

// FILETIME counts 100 ns ticks. The 1601 and 1970 epochs lie a whole number of seconds apart, so
// the remainder below one second is the same in both: 12345678 ticks leave 2345678, which gives
// 234567800 ns.
struct timespec ToTimespec(const FILETIME& ft) {
    ULONGLONG ticks = FileTimeToUInt64(ft);
    struct timespec ts;
    ts.tv_sec = time_t(FileTimeToUnixSeconds(ft));
    ts.tv_nsec = long((ticks % 10000000ULL) * 100);
    return ts;
}

// Builds the attribute bits from the mode and the name. Read-only looks at the owner's write bit
// alone, and a leading dot means hidden, except for the entries "." and "..". A null name skips
// the hidden test.
DWORD AttributesOf(const struct stat& st, const char* name) {
    DWORD a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (!(st.st_mode & S_IWUSR))
        a |= FILE_ATTRIBUTE_READONLY;
    if (name && name[0] == '.' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
        a |= FILE_ATTRIBUTE_HIDDEN;
    return a;
}

// Returns 0 or the errno value. write may take only part of the data, so the loop goes on from
// where it stopped, and a call interrupted by a signal is repeated. On failure an unknown part of
// the data may already be in the file.
int WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        size -= size_t(n);
    }
    return 0;
}

// Renames without replacing an existing target, where the file system allows it atomically.
int RenameNoReplace(const char* from, const char* to) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL and ENOSYS mean that the file system or kernel lacks the flag, and only then is the
    // two-step way below used. Other errors, EEXIST among them, are the real answer.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    struct stat st;
    // lstat rather than stat, so that a symbolic link whose destination is gone still counts as an
    // existing target.
    if (lstat(to, &st) == 0)
        return EEXIST;
    return rename(from, to) == 0 ? 0 : errno;
}

// A new file beside target with a name no one else uses; -1 and errno on failure.
int CreateBeside(const std::string& target, std::string& tempPath, mode_t mode) {
    // Staying in the target's own folder keeps the later rename within one file system. For
    // "/d/a.dat" a name looks like "/d/a.dat.tmp0012ab34". The caller owns both the descriptor and
    // the file, and has to rename or unlink it.
    std::random_device rd;
    for (int i = 0; i < 64; ++i) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".tmp%08x", unsigned(rd()));
        tempPath = target + suffix;
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // O_EXCL makes open fail with EEXIST when the name is taken, and only that is worth
        // another random name. Any other error would come back on each try, so it is returned at
        // once with errno intact.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}
} // namespace

// Folds system codes into the smaller set of CFileException causes. Several path errors share
// badPath, and a code without a case becomes genericException, so m_lOsError is the place to find
// the exact reason.
int CFileException::OsErrorToException(LONG osError) {
    switch (DWORD(osError)) {
    case ERROR_SUCCESS:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    default:
        return genericException;
    }
}

CFile::~CFile() {
    Close();
}

// Copies the global last error into the object, so SetLastError must have run before it. It
// returns FALSE to let callers write "return Fail()".
BOOL CFile::Fail() {
    m_lastError = ::GetLastError();
    return FALSE;
}

BOOL CFile::OpenOs(LPCTSTR fileName, int osFlags, int lockKind, CFileException* error) {
    // The previous file is closed before the new name is even checked, so a failed open leaves the
    // object closed rather than on its old file.
    Close();
    m_writeFailed = false;
    // Sets the same code in the global last error, in m_lastError and, if the caller passed one,
    // in the exception object.
    auto fail = [&](DWORD code) {
        SetLastError(code);
        m_lastError = code;
        if (error) {
            error->m_cause = CFileException::OsErrorToException(LONG(code));
            error->m_lOsError = LONG(code);
            error->m_strFileName = fileName;
        }
        return FALSE;
    };
    if (!fileName || !*fileName)
        return fail(ERROR_PATH_NOT_FOUND);
    std::string os = ToOsPath(fileName);
    int fd = ::open(os.c_str(), osFlags | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(FailErrno(errno, os));
    struct stat st;
    // Linux lets a folder be opened for reading, so folders are turned away here, with the access
    // error that Windows gives.
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail(ERROR_ACCESS_DENIED);
    }
    // LOCK_NB makes a conflicting lock fail at once instead of waiting for the other holder, and
    // the refusal is reported as a sharing violation. flock is advisory, so it binds only those
    // who also ask for a lock.
    if (lockKind != kNoLock && flock(fd, (lockKind == kExclusiveLock ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        return fail(ERROR_SHARING_VIOLATION);
    }
    // The members take the descriptor only after every check has passed. Each failure above closes
    // fd itself, because Close would not know of it yet.
    m_hFile = fd;
    m_path = fileName;
    m_lastError = 0;
    if (error)
        *error = CFileException();
    return TRUE;
}

BOOL CFile::Open(LPCTSTR fileName, UINT flags, CFileException* error) {
    int os = 0;
    switch (flags & 3) {
    case modeWrite:
        os = O_WRONLY;
        break;
    case modeReadWrite:
        os = O_RDWR;
        break;
    default:
        os = O_RDONLY;
        break;
    }
    // modeCreate alone empties an existing file; together with modeNoTruncate it creates a missing
    // file but keeps the content of an existing one.
    bool truncate = (flags & modeCreate) && !(flags & modeNoTruncate);
    if (flags & modeCreate)
        os |= O_CREAT;
    // A reader that only denies writing can share with other such readers; every other
    // denial (or a writer asking for one) needs the file to itself.
    int lock = kNoLock;
    switch (flags & 0x70) {
    case shareDenyWrite:
        // modeRead with shareDenyWrite gives a shared lock, so two such readers can have the file
        // open together. modeReadWrite with shareDenyWrite gives an exclusive one.
        lock = (flags & 3) == modeRead ? kSharedLock : kExclusiveLock;
        break;
    case shareExclusive:
    case shareDenyRead:
        lock = kExclusiveLock;
        break;
    default:
        break;
    }
    if (!OpenOs(fileName, os, lock, error))
        return FALSE;
    // Truncate only once the lock is ours, so a refused open leaves the file alone.
    if (truncate && ftruncate(m_hFile, 0) != 0) {
        // Order matters: errno is translated first, Fail then copies the result to m_lastError,
        // and the exception object is filled from that copy. Close comes last, since it could
        // change errno.
        SetLastErrorFromErrno(errno);
        Fail();
        if (error) {
            error->m_lOsError = LONG(m_lastError);
            error->m_cause = CFileException::OsErrorToException(error->m_lOsError);
            error->m_strFileName = fileName;
        }
        Close();
        return FALSE;
    }
    return TRUE;
}

// May be called repeatedly, as hFileNull marks a closed object. m_path and m_lastError are left
// alone, so the reason of a failure can still be read after closing.
void CFile::Close() {
    if (m_hFile != hFileNull) {
        ::close(m_hFile); // closing drops the advisory lock too
        m_hFile = hFileNull;
    }
}

// Keeps reading until count bytes are there, the file ends or an error occurs. A short count is
// therefore either end of file or a failure; only the failure sets the last error. Bytes read
// before a failure are still counted.
UINT CFile::Read(void* buffer, UINT count) {
    if (!IsOpen()) {
        SetLastError(ERROR_INVALID_HANDLE);
        Fail();
        return 0;
    }
    char* p = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::read(m_hFile, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetLastErrorFromErrno(errno);
            Fail();
            break;
        }
        if (n == 0)
            break;
        done += UINT(n);
    }
    return done;
}

// Either all bytes are written or the call fails. m_writeFailed stays set until the next OpenOs,
// so ReplaceFileAtomic can notice a failed write even when its writer ignored the result.
BOOL CFile::Write(const void* buffer, UINT count) {
    if (!IsOpen()) {
        SetLastError(ERROR_INVALID_HANDLE);
        m_writeFailed = true;
        return Fail();
    }
    if (int err = WriteAll(m_hFile, buffer, count)) {
        SetLastErrorFromErrno(err);
        m_writeFailed = true;
        return Fail();
    }
    return TRUE;
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    // Any value other than current and end is taken as the start of the file.
    int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
    if (!IsOpen()) {
        SetLastError(ERROR_INVALID_HANDLE);
        Fail();
        return ULONGLONG(-1);
    }
    off_t r = lseek(m_hFile, off_t(offset), whence);
    if (r < 0) {
        // For a valid whence, EINVAL from lseek means that the resulting position would be
        // negative, for example Seek(-1, begin), so it gets its own code.
        if (errno == EINVAL)
            SetLastError(ERROR_NEGATIVE_SEEK);
        else
            SetLastErrorFromErrno(errno);
        Fail();
        return ULONGLONG(-1);
    }
    return ULONGLONG(r);
}

ULONGLONG CFile::GetLength() const {
    struct stat st;
    if (!IsOpen() || fstat(m_hFile, &st) != 0)
        return 0;
    return ULONGLONG(st.st_size);
}

ULONGLONG CFile::GetPosition() const {
    if (!IsOpen())
        return 0;
    // Moving by 0 from the current position reports the offset without changing it.
    off_t r = lseek(m_hFile, 0, SEEK_CUR);
    return r < 0 ? 0 : ULONGLONG(r);
}

// Cuts the file or extends it with zero bytes, and leaves the file position where it was. A
// failure also sets m_writeFailed, as with Write.
BOOL CFile::SetLength(ULONGLONG length) {
    if (!IsOpen() || ftruncate(m_hFile, off_t(length)) != 0) {
        // errno has meaning only if ftruncate was really called, so a closed file gets its own
        // code. The comma expression merely gives both arms of the conditional a value.
        IsOpen() ? SetLastErrorFromErrno(errno) : (SetLastError(ERROR_INVALID_HANDLE), 0);
        m_writeFailed = true;
        return Fail();
    }
    return TRUE;
}

// Write hands its data straight to the system, so there is no buffer of CFile's own to empty.
// fsync waits until the system has passed the data on to the storage device, which can be slow.
BOOL CFile::Flush() {
    if (!IsOpen() || fsync(m_hFile) != 0) {
        IsOpen() ? SetLastErrorFromErrno(errno) : (SetLastError(ERROR_INVALID_HANDLE), 0);
        return Fail();
    }
    return TRUE;
}

CString CFile::GetFileName() const {
    return PathFileName(m_path);
}

BOOL CFile::GetStatus(CFileStatus& status) const {
    if (!IsOpen())
        return FALSE;
    // Asks by the stored path, not by the descriptor, so the answer is about the file that bears
    // this name now.
    return GetStatus(m_path, status);
}

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status) {
    std::string os = ToOsPath(fileName);
    struct stat st;
    if (!fileName || stat(os.c_str(), &st) != 0) {
        FailErrno(errno, os);
        return FALSE;
    }
    status.m_ctime = CTime(st.st_ctim.tv_sec);
    status.m_atime = CTime(st.st_atim.tv_sec);
    status.m_mtime = CTime(st.st_mtim.tv_sec);
    status.m_size = ULONGLONG(st.st_size);
    // The bits AttributesOf can set (read-only, hidden, directory, archive) all lie in the low
    // eight, so the cast to BYTE loses nothing.
    status.m_attribute = BYTE(AttributesOf(st, PathFileName(fileName)));
    std::snprintf(status.m_szFullName, sizeof status.m_szFullName, "%s", fileName);
    return TRUE;
}

BOOL CFile::Rename(LPCTSTR oldName, LPCTSTR newName) {
    return MoveFile(oldName, newName);
}
BOOL CFile::Remove(LPCTSTR fileName) {
    return DeleteFile(fileName);
}

DWORD GetFileAttributes(LPCTSTR path) {
    if (!path || !*path) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    std::string os = ToOsPath(path);
    struct stat st;
    // stat follows symbolic links, so the attributes are those of the destination, and a link with
    // no destination fails. IsSymbolicLink uses lstat to look at the link itself.
    if (stat(os.c_str(), &st) != 0) {
        FailErrno(errno, os);
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(st, PathFileName(path));
}

BOOL IsSymbolicLink(LPCTSTR path) {
    if (!path || !*path)
        return FALSE;
    struct stat st;
    return lstat(ToOsPath(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode) ? TRUE : FALSE;
}

// Of all the attributes only read-only has an effect here. Setting it clears every write bit, and
// clearing it gives write back to the owner alone: 0664 becomes 0444, and then 0644 rather than
// 0664.
BOOL SetFileAttributes(LPCTSTR path, DWORD attributes) {
    std::string os = ToOsPath(path);
    struct stat st;
    if (!path || stat(os.c_str(), &st) != 0) {
        FailErrno(errno, os);
        return FALSE;
    }
    mode_t mode = st.st_mode & 07777;
    mode_t wanted =
        (attributes & FILE_ATTRIBUTE_READONLY) ? mode_t(mode & ~mode_t(0222)) : mode_t(mode | S_IWUSR);
    // Without a difference there is no chmod, so a call that changes nothing succeeds even for a
    // file the user does not own.
    if (wanted != mode && chmod(os.c_str(), wanted) != 0) {
        FailErrno(errno, os);
        return FALSE;
    }
    return TRUE;
}

BOOL GetFileLastWriteTime(LPCTSTR path, FILETIME* lastWrite) {
    std::string os = ToOsPath(path);
    struct stat st;
    if (!path || !lastWrite || stat(os.c_str(), &st) != 0) {
        FailErrno(errno, os);
        return FALSE;
    }
    *lastWrite = ToFileTime(st.st_mtim);
    return TRUE;
}

BOOL SetFileLastWriteTime(LPCTSTR path, const FILETIME* lastWrite) {
    if (!path || !lastWrite) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string os = ToOsPath(path);
    struct timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT keeps the access time as it is; only the second entry, the modification time, is
    // set.
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = ToTimespec(*lastWrite);
    if (utimensat(AT_FDCWD, os.c_str(), times, 0) != 0) {
        FailErrno(errno, os);
        return FALSE;
    }
    return TRUE;
}

// Creates one level only; the parent must exist, and an existing folder is a failure. The security
// attributes are ignored, and the process umask trims the mode.
BOOL CreateDirectory(LPCTSTR path, LPSECURITY_ATTRIBUTES) {
    if (!path || !*path) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    std::string os = ToOsPath(path);
    while (os.size() > 1 && os.back() == '/')
        os.pop_back();
    if (mkdir(os.c_str(), 0777) != 0) {
        // mkdir gives ENOENT for something missing on the way, not for the new folder itself, so
        // the flag is passed as true without asking ParentExists.
        SetLastErrorFromErrno(errno, true);
        return FALSE;
    }
    return TRUE;
}

BOOL RemoveDirectory(LPCTSTR path) {
    std::string os = ToOsPath(path);
    if (!path || rmdir(os.c_str()) != 0) {
        FailErrno(errno, os);
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteFile(LPCTSTR path) {
    std::string os = ToOsPath(path);
    struct stat st;
    // A folder is refused with the access error before unlink is tried. Because lstat does not
    // follow links, a link to a folder passes this test and only the link is removed.
    if (path && lstat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!path || unlink(os.c_str()) != 0) {
        FailErrno(errno, os);
        return FALSE;
    }
    return TRUE;
}

namespace {
// Copies source into a temporary beside target and renames it into place, so a failed copy
// never leaves a half-written target and a program that has the target open keeps its copy.
BOOL CopyOs(const std::string& src, const std::string& dst, bool failIfExists) {
    int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        FailErrno(errno, src);
        return FALSE;
    }
    struct stat st, dstSt;
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (stat(dst.c_str(), &dstSt) == 0) {
        // The same device and inode mean that both names lead to one file, through a hard link, a
        // symbolic link or the same path, so there is nothing to copy. With failIfExists any
        // existing target is refused, and that code takes precedence below.
        if (failIfExists || (dstSt.st_dev == st.st_dev && dstSt.st_ino == st.st_ino) ||
            S_ISDIR(dstSt.st_mode)) {
            ::close(in);
            SetLastError(failIfExists ? ERROR_FILE_EXISTS : ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
    std::string temp;
    int out = CreateBeside(dst, temp, 0600); // takes the source's mode once written
    if (out < 0) {
        // Translated before close(in), which could overwrite errno.
        FailErrno(errno, dst);
        ::close(in);
        return FALSE;
    }
    int err = 0;
    std::vector<char> buf(1 << 16);
    for (;;) {
        ssize_t n = ::read(in, buf.data(), buf.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            err = errno;
            break;
        }
        if (n == 0)
            break;
        if ((err = WriteAll(out, buf.data(), size_t(n))) != 0)
            break;
    }
    ::close(in);
    // Set explicitly because the mode given to open is subject to the umask. Working on the open
    // descriptor, it can make the copy read-only without hindering the steps that follow.
    if (!err && fchmod(out, st.st_mode & 07777) != 0)
        err = errno;
    // The times are restored after the last write, as each write would move the modification time
    // to now.
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (!err && futimens(out, times) != 0)
        err = errno;
    // close can report a write error that the file system had put off, so its result counts too.
    // An earlier error is kept, as it is the cause.
    if (::close(out) != 0 && !err)
        err = errno;
    // The target may have appeared since the check at the top, so with failIfExists the rename
    // itself has to refuse an existing one.
    if (!err)
        err = failIfExists ? RenameNoReplace(temp.c_str(), dst.c_str())
                           : (rename(temp.c_str(), dst.c_str()) ? errno : 0);
    if (err) {
        // err already holds the reason, so whatever unlink does to errno cannot hide it.
        unlink(temp.c_str());
        if (err == EEXIST && failIfExists)
            SetLastError(ERROR_FILE_EXISTS);
        else
            SetLastErrorFromErrno(err);
        return FALSE;
    }
    return TRUE;
}
} // namespace

BOOL CopyFile(LPCTSTR source, LPCTSTR target, BOOL failIfExists) {
    if (!source || !target) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return CopyOs(ToOsPath(source), ToOsPath(target), failIfExists != FALSE);
}

BOOL MoveFileEx(LPCTSTR source, LPCTSTR target, DWORD flags) {
    if (flags & MOVEFILE_DELAY_UNTIL_REBOOT) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    if (!source || !target) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string src = ToOsPath(source), dst = ToOsPath(target);
    bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;
    int err =
        replace ? (rename(src.c_str(), dst.c_str()) ? errno : 0) : RenameNoReplace(src.c_str(), dst.c_str());
    // rename cannot cross file systems and fails with EXDEV; the move then becomes a copy followed
    // by deleting the source. CopyOs accepts regular files only, so a folder cannot be moved this
    // way.
    if (err == EXDEV && (flags & MOVEFILE_COPY_ALLOWED)) {
        // CopyOs has already set the last error when it fails, and the source is still in place.
        if (!CopyOs(src, dst, !replace))
            return FALSE;
        if (unlink(src.c_str()) != 0) {
            SetLastErrorFromErrno(errno);
            return FALSE;
        }
        return TRUE;
    }
    if (err) {
        if (err == ENOENT)
            FailErrno(err, src);
        else
            SetLastErrorFromErrno(err);
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFile(LPCTSTR source, LPCTSTR target) {
    // Without MOVEFILE_REPLACE_EXISTING an existing target makes the move fail.
    return MoveFileEx(source, target, MOVEFILE_COPY_ALLOWED);
}

// ---- Handle form ----

class FileObject : public KernelObject {
public:
    // Closed by CFile's destructor when the last shared reference to the object goes.
    CFile file;
    bool Open(LPCTSTR path, int os, int lock) { return file.OpenOs(path, os, lock, nullptr); }
};

namespace {
// The returned pointer shares ownership, so the file stays open for the length of a call. A null
// result has already set the last error, and callers just return their failure value.
std::shared_ptr<FileObject> FileOf(HANDLE h) {
    auto f = LookupHandleAs<FileObject>(h);
    if (!f)
        SetLastError(ERROR_INVALID_HANDLE);
    return f;
}
} // namespace

HANDLE CreateFile(LPCTSTR path, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES, DWORD creation, DWORD,
                  HANDLE) {
    int os;
    if ((access & GENERIC_READ) && (access & GENERIC_WRITE))
        os = O_RDWR;
    else if (access & GENERIC_WRITE)
        os = O_WRONLY;
    else
        os = O_RDONLY;
    bool truncate = false;
    std::string osPath = ToOsPath(path);
    struct stat st;
    // Has to be found out before opening, because afterwards the file exists in any case and the
    // final last error could not tell a new file from an old one.
    bool exists = path && stat(osPath.c_str(), &st) == 0;
    switch (creation) {
    case CREATE_NEW:
        os |= O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        os |= O_CREAT;
        // Emptying waits until the lock is held rather than using O_TRUNC, so a sharing violation
        // leaves the content untouched.
        truncate = true;
        break;
    case OPEN_EXISTING:
        break;
    case OPEN_ALWAYS:
        os |= O_CREAT;
        break;
    case TRUNCATE_EXISTING:
        truncate = true;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    int lock = kNoLock;
    // Denying readers, or denying writers while writing oneself, needs the file alone. Reading
    // with FILE_SHARE_READ only gives a shared lock; allowing both reading and writing gives none.
    if (!(shareMode & FILE_SHARE_READ) || (!(shareMode & FILE_SHARE_WRITE) && (access & GENERIC_WRITE)))
        lock = kExclusiveLock;
    else if (!(shareMode & FILE_SHARE_WRITE))
        lock = kSharedLock;
    auto object = std::make_shared<FileObject>();
    if (!object->Open(path, os, lock)) {
        if (creation == CREATE_NEW && GetLastError() == ERROR_ALREADY_EXISTS)
            SetLastError(ERROR_FILE_EXISTS);
        return INVALID_HANDLE_VALUE;
    }
    if (truncate && ftruncate(object->file.m_hFile, 0) != 0) {
        SetLastErrorFromErrno(errno);
        // The handle is not registered yet, so leaving here destroys the object and with it closes
        // the file.
        return INVALID_HANDLE_VALUE;
    }
    HANDLE h = RegisterHandle(object);
    // As on Windows, opening over an existing file with these dispositions reports it.
    SetLastError((exists && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS)) ? ERROR_ALREADY_EXISTS
                                                                                    : ERROR_SUCCESS);
    return h;
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void*) {
    auto f = FileOf(file);
    if (read)
        *read = 0;
    if (!f)
        return FALSE;
    // Cleared first so that the return line can tell the two kinds of short read apart. Asking for
    // 100 bytes with 40 left returns TRUE with 40 read, while a read error leaves a code and
    // returns FALSE.
    SetLastError(ERROR_SUCCESS);
    UINT n = f->file.Read(buffer, count);
    if (read)
        *read = n;
    return n == count || GetLastError() == ERROR_SUCCESS;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written, void*) {
    auto f = FileOf(file);
    if (written)
        *written = 0;
    if (!f || !f->file.Write(buffer, count))
        return FALSE;
    if (written)
        *written = count;
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
    auto f = FileOf(file);
    if (!f)
        return INVALID_SET_FILE_POINTER;
    // With a high half the two parts form one 64-bit offset: high 1 and low 0 give 4294967296,
    // high -1 and low -10 give -10. Without it the 32-bit distance keeps its sign.
    LONGLONG offset = distanceHigh ? LONGLONG((uint64_t(uint32_t(*distanceHigh)) << 32) | uint32_t(distance))
                                   : LONGLONG(distance);
    // method is passed on unchanged, so its values have to agree with CFile's current and end.
    ULONGLONG pos = f->file.Seek(offset, method);
    if (pos == ULONGLONG(-1))
        return INVALID_SET_FILE_POINTER;
    if (distanceHigh)
        *distanceHigh = LONG(pos >> 32);
    // The low half of a valid position can equal INVALID_SET_FILE_POINTER, so the cleared last
    // error is what tells success from failure.
    SetLastError(ERROR_SUCCESS);
    return DWORD(pos);
}

BOOL SetEndOfFile(HANDLE file) {
    auto f = FileOf(file);
    // Makes the current position the new end, whether that shortens or lengthens the file.
    return f && f->file.SetLength(f->file.GetPosition());
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
    auto f = FileOf(file);
    if (!f)
        return INVALID_FILE_SIZE;
    // A size of 5368709120 bytes comes back as high 1 and low 1073741824; a caller that passes no
    // sizeHigh sees the low half only.
    ULONGLONG size = f->file.GetLength();
    if (sizeHigh)
        *sizeHigh = DWORD(size >> 32);
    return DWORD(size);
}

BOOL FlushFileBuffers(HANDLE file) {
    auto f = FileOf(file);
    return f && f->file.Flush();
}

BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite) {
    auto f = FileOf(file);
    struct stat st;
    if (!f)
        return FALSE;
    if (fstat(f->file.m_hFile, &st) != 0) {
        SetLastErrorFromErrno(errno);
        return FALSE;
    }
    if (creation)
        *creation = ToFileTime(st.st_ctim); // the nearest Linux has
    if (lastAccess)
        *lastAccess = ToFileTime(st.st_atim);
    if (lastWrite)
        *lastWrite = ToFileTime(st.st_mtim);
    return TRUE;
}

// A null time keeps what the file has, through UTIME_OMIT. The creation time is not used, as
// futimens can set only access and modification times.
BOOL SetFileTime(HANDLE file, const FILETIME*, const FILETIME* lastAccess, const FILETIME* lastWrite) {
    auto f = FileOf(file);
    if (!f)
        return FALSE;
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = 0;
    times[0].tv_nsec = times[1].tv_nsec = UTIME_OMIT;
    if (lastAccess)
        times[0] = ToTimespec(*lastAccess);
    if (lastWrite)
        times[1] = ToTimespec(*lastWrite);
    if (futimens(f->file.m_hFile, times) != 0) {
        SetLastErrorFromErrno(errno);
        return FALSE;
    }
    return TRUE;
}

// ---- Searching ----

namespace {
// Splits GBK text into whole characters, so that "?" stands for one Chinese character and not for
// one of its bytes. Only single-byte A to Z are lowered: the second byte of a GBK character can
// have the value of a letter and must stay as it is.
std::vector<std::string> SplitChars(const char* s) {
    std::vector<std::string> out;
    size_t n = std::strlen(s);
    for (size_t i = 0; i < n;) {
        size_t len = size_t(GbkCharLen(s + i, n - i));
        std::string c(s + i, len);
        if (len == 1 && c[0] >= 'A' && c[0] <= 'Z')
            c[0] = char(c[0] - 'A' + 'a');
        out.push_back(std::move(c));
        i += len;
    }
    return out;
}

// Matches with a single fallback point, the latest "*". On a mismatch that star takes one more
// character and matching resumes behind it. For "a*c" and "abcc" the star first takes nothing,
// then "b", then "bc", after which the last "c" ends both texts.
bool Glob(const std::vector<std::string>& p, const std::vector<std::string>& n) {
    size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == "?" || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == "*") {
            star = pi++;
            mark = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars, which match nothing.
    while (pi < p.size() && p[pi] == "*")
        ++pi;
    return pi == p.size();
}

// A search is a finished list, made in full by FindFirstFile; next is the index of the entry that
// FindNextFile hands out. Changes in the folder after that do not show.
class FindObject : public KernelObject {
public:
    std::vector<WIN32_FIND_DATA> entries;
    size_t next = 0;
};

// osFolder must end in "/", as the name is simply appended. osName is the name as the system
// spells it and serves for the lookups, while name is the converted one that goes into the result.
// False leaves the entry out of the list.
bool FillFindData(const std::string& osFolder, const char* osName, const CString& name, WIN32_FIND_DATA& d) {
    if (name.GetLength() >= MAX_PATH)
        return false;
    std::string full = osFolder + osName;
    struct stat st;
    // stat describes the destination of a link. If that is missing, lstat supplies the link's own
    // data, so a broken link is still listed.
    if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0)
        return false;
    d = WIN32_FIND_DATA{};
    d.dwFileAttributes = AttributesOf(st, name);
    struct stat link;
    if (lstat(full.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        d.dwFileAttributes |= FILE_ATTRIBUTE_REPARSE_POINT;
    d.ftCreationTime = ToFileTime(st.st_ctim);
    d.ftLastAccessTime = ToFileTime(st.st_atim);
    d.ftLastWriteTime = ToFileTime(st.st_mtim);
    ULONGLONG size = S_ISDIR(st.st_mode) ? 0 : ULONGLONG(st.st_size);
    d.nFileSizeHigh = DWORD(size >> 32);
    d.nFileSizeLow = DWORD(size);
    // The extra byte is the terminating zero; the length check at the top limits the copy to
    // MAX_PATH bytes.
    std::memcpy(d.cFileName, name.GetString(), size_t(name.GetLength()) + 1);
    return true;
}
} // namespace

bool MatchWildcard(const char* pattern, const char* name) {
    if (!pattern || !name)
        return false;
    // "*.*" means every name, even one without a dot, which Glob would not match.
    if (std::strcmp(pattern, "*") == 0 || std::strcmp(pattern, "*.*") == 0)
        return true;
    std::vector<std::string> n = SplitChars(name), p = SplitChars(pattern);
    if (Glob(p, n))
        return true;
    // "name.*" also matches "name" without an extension, as on Windows.
    if (p.size() >= 2 && p[p.size() - 1] == "*" && p[p.size() - 2] == ".") {
        // For "readme.*" the last two elements go and "readme" is compared again, so the file
        // "readme" matches.
        p.resize(p.size() - 2);
        return Glob(p, n);
    }
    return false;
}

HANDLE FindFirstFile(LPCTSTR pattern, LPWIN32_FIND_DATA data) {
    if (!pattern || !*pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    CString folder = PathFolder(pattern);
    CString namePattern = PathFileName(pattern);
    std::string osFolder = folder.IsEmpty() ? std::string("./") : ToOsPath(folder);
    DIR* dir = opendir(osFolder.c_str());
    if (!dir) {
        SetLastErrorFromErrno(errno, true);
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_shared<FindObject>();
    bool root = osFolder == "/";
    while (struct dirent* e = readdir(dir)) {
        bool dots = std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0;
        // A root folder lists no "." and "..", as on a Windows drive.
        if (dots && root)
            continue;
        CString name = FromOsPath(e->d_name);
        if (!MatchWildcard(namePattern, name))
            continue;
        WIN32_FIND_DATA d;
        if (FillFindData(osFolder, e->d_name, name, d))
            search->entries.push_back(d);
    }
    closedir(dir);
    if (search->entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // "." and ".." first, as Windows lists them; the rest in the order the folder gives.
    std::stable_partition(search->entries.begin(), search->entries.end(), [](const WIN32_FIND_DATA& d) {
        return std::strcmp(d.cFileName, ".") == 0 || std::strcmp(d.cFileName, "..") == 0;
    });
    *data = search->entries[0];
    // Entry 0 has just been handed out, so FindNextFile starts with the second.
    search->next = 1;
    SetLastError(ERROR_SUCCESS);
    return RegisterHandle(search);
}

BOOL FindNextFile(HANDLE search, LPWIN32_FIND_DATA data) {
    auto s = LookupHandleAs<FindObject>(search);
    if (!s || !data) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (s->next >= s->entries.size()) {
        // This code marks the normal end of a search, as distinct from a bad handle.
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = s->entries[s->next++];
    return TRUE;
}

BOOL FindClose(HANDLE search) {
    // The lookup makes sure that only a search handle goes on to CloseHandle.
    if (!LookupHandleAs<FindObject>(search)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return CloseHandle(search);
}

// Loads the first match into m_next only; m_current stays empty until FindNextFile is called, so
// callers must call that before reading any entry.
BOOL CFileFind::FindFile(LPCTSTR pattern) {
    Close();
    const char* p = pattern ? pattern : "*.*";
    m_search = FindFirstFile(p, &m_next);
    if (m_search == INVALID_HANDLE_VALUE) {
        // FindFirstFile's failure value is not null, while the other methods test m_search for
        // null, so it is converted here.
        m_search = nullptr;
        return FALSE;
    }
    m_root = PathFolder(p);
    m_hasNext = true;
    return TRUE;
}

// Steps to the entry read ahead and returns whether another one follows, so FALSE still comes with
// a valid current entry. With files a and b, the first call makes a current and returns TRUE, the
// second makes b current and returns FALSE. A loop must use the entry before testing the result.
BOOL CFileFind::FindNextFile() {
    if (!m_search || !m_hasNext)
        return FALSE;
    m_current = m_next;
    m_started = true;
    m_hasNext = ::FindNextFile(m_search, &m_next) != FALSE;
    return m_hasNext;
}

void CFileFind::Close() {
    if (m_search)
        ::FindClose(m_search);
    m_search = nullptr;
    m_hasNext = m_started = false;
    m_current = WIN32_FIND_DATA{};
    m_root.Empty();
}

CString CFileFind::GetFileName() const {
    return CString(m_current.cFileName);
}
CString CFileFind::GetFilePath() const {
    return m_root + m_current.cFileName;
}
ULONGLONG CFileFind::GetLength() const {
    return (ULONGLONG(m_current.nFileSizeHigh) << 32) | m_current.nFileSizeLow;
}
BOOL CFileFind::IsDots() const {
    return IsDirectory() &&
           (std::strcmp(m_current.cFileName, ".") == 0 || std::strcmp(m_current.cFileName, "..") == 0);
}
BOOL CFileFind::GetLastWriteTime(FILETIME* time) const {
    // Before the first FindNextFile the current entry is blank, and its zero time must not pass
    // for a real one.
    if (!m_started || !time)
        return FALSE;
    *time = m_current.ftLastWriteTime;
    return TRUE;
}
BOOL CFileFind::GetLastWriteTime(CTime& time) const {
    FILETIME ft;
    if (!GetLastWriteTime(&ft))
        return FALSE;
    time = CTime(ft);
    return TRUE;
}

// ---- Atomic replace ----

BOOL ReplaceFileAtomic(LPCTSTR target, const std::function<BOOL(CFile&)>& writer, bool flushToDisk,
                       bool ownerOnly) {
    if (!target || !*target) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    std::string os = ToOsPath(target);
    std::string temp;
    // An owner-only file is never readable by others, not even while it is written.
    int fd = CreateBeside(os, temp, ownerOnly ? 0600 : 0666);
    if (fd < 0) {
        FailErrno(errno, os);
        return FALSE;
    }
    // The descriptor is put into the CFile directly, without OpenOs, so no lock is taken. The
    // writer must leave the file open, because fd is still used after it returns.
    CFile file;
    file.m_hFile = fd;
    file.m_path = FromOsPath(temp);
    BOOL ok = writer(file);
    // Taken right after the writer returns, before later calls can change it. A writer that fails
    // without setting a code is reported as ERROR_GEN_FAILURE, so a failure does not carry
    // ERROR_SUCCESS.
    DWORD error = ok ? ERROR_SUCCESS : (::GetLastError() ? ::GetLastError() : ERROR_GEN_FAILURE);
    // Catches a writer that returned TRUE although one of its Write or SetLength calls failed;
    // otherwise a partial file would replace the good one.
    if (ok && file.m_writeFailed) {
        ok = FALSE;
        error = file.GetLastError();
    }
    struct stat st;
    if (ok && ownerOnly && fchmod(fd, 0600) != 0) {
        ok = FALSE;
        error = SetLastErrorFromErrno(errno);
    }
    // The replacement takes over the permissions of the file it replaces. If there is none yet, it
    // keeps 0666 less the umask.
    if (ok && !ownerOnly && stat(os.c_str(), &st) == 0 && fchmod(fd, st.st_mode & 07777) != 0) {
        ok = FALSE;
        error = SetLastErrorFromErrno(errno);
    }
    // Must come before the rename: otherwise a power failure could leave the target's name on a
    // file whose content had not reached the disk.
    if (ok && flushToDisk && fsync(fd) != 0) {
        ok = FALSE;
        error = SetLastErrorFromErrno(errno);
    }
    // Takes the descriptor away from the CFile, whose destructor would otherwise close the same
    // number a second time, perhaps after it had been given to another file.
    file.m_hFile = CFile::hFileNull;
    if (::close(fd) != 0 && ok) {
        ok = FALSE;
        error = SetLastErrorFromErrno(errno);
    }
    // The one step that touches the target. Others see either the whole old file or the whole new
    // one, and any failure up to here leaves the old one as it was.
    if (ok && rename(temp.c_str(), os.c_str()) != 0) {
        ok = FALSE;
        error = SetLastErrorFromErrno(errno);
    }
    if (!ok) {
        unlink(temp.c_str());
        SetLastError(error);
        return FALSE;
    }
    return TRUE;
}

// Passes the buffer to ReplaceFileAtomic through a writer that consumes data and size as it goes.
// A size of 0 writes nothing and gives an empty file.
BOOL WriteFileAtomic(LPCTSTR target, const void* data, size_t size, bool flushToDisk, bool ownerOnly) {
    return ReplaceFileAtomic(
        target,
        [&](CFile& f) {
            const char* p = static_cast<const char*>(data);
            while (size > 0) {
                // Write takes a UINT count, which a size_t can exceed, so large data goes in
                // pieces of at most 1 GiB: 2.5 GiB takes three writes, of 1, 1 and 0.5 GiB.
                UINT chunk = UINT(std::min<size_t>(size, 1u << 30));
                if (!f.Write(p, chunk))
                    return FALSE;
                p += chunk;
                size -= chunk;
            }
            return TRUE;
        },
        flushToDisk, ownerOnly);
}
