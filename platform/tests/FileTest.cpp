/*
 * Runs the Windows-style path and file functions against a real temporary folder. FileTest gives
 * each of its tests an empty folder, and P builds backslash paths into it. Put, Content, Qt and
 * POSIX calls reach the same files by their OS names, so results are checked on the disk and not
 * only through the functions under test. Failed calls are followed at once by GetLastError, before
 * another call can change it.
 */
#include "platform/File.h"
#include "TestSupport.h"
#include "platform/LastError.h"
#include "platform/Module.h"
#include "platform/Path.h"
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// "圽" ends in the byte '\\' in GBK.
const char kTrail5C[] = "圽";

// GoogleTest builds a new fixture for each test, so the folder starts empty; QTemporaryDir removes
// it with its contents when the fixture is destroyed.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with an
        // unusable root.
        ASSERT_TRUE(m_dir.isValid());
        m_root = FromOsPath(m_dir.path().toStdString()) + "\\";
    }
    // Plain appending works because m_root ends in a separator. The name may hold subfolders or
    // wildcards, as in P("sub\\*.*").
    CString P(const char* name) const { return m_root + name; }
    // Replaces an existing file. The stream is a temporary, closed at the end of the statement, so
    // the contents are on disk when Put returns.
    void Put(const CString& path, const std::string& content) {
        std::ofstream(ToOsPath(path), std::ios::binary) << content;
    }
    // Gives an empty string for a missing file as well as for an empty one, so it cannot prove
    // that a file exists.
    std::string Content(const CString& path) {
        std::ifstream in(ToOsPath(path), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Find(const CString& pattern) {
        std::vector<std::string> names;
        WIN32_FIND_DATA d;
        HANDLE h = FindFirstFile(pattern, &d);
        if (h == INVALID_HANDLE_VALUE)
            return names;
        // FindFirstFile already delivers the first match, hence the name is taken before
        // FindNextFile is called.
        do
            names.push_back(d.cFileName);
        while (FindNextFile(h, &d));
        // The loop has to end because the matches ran out, not by another error. This is asked
        // before FindClose, which could change the last error.
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
        FindClose(h);
        // A folder is listed in no fixed order. Sorting goes by bytes, so expected lists put
        // "One.TXT" before "a1.ini".
        std::sort(names.begin(), names.end());
        return names;
    }

    QTemporaryDir m_dir;
    // The folder in backslash form, with a final separator; m_dir.path() is the same folder in OS
    // form.
    CString m_root;
};
} // namespace

TEST(Path, SystemPathsMapToOsPaths) {
    struct Row {
        const char* name;
        CString system;
        std::string os;
    } rows[] = {
        {"relative", "Skin\\FlxNav.bmp", "Skin/FlxNav.bmp"},
        {"folder keeps its end", "\\home\\u\\Config\\", "/home/u/Config/"},
        {"chinese", "数据\\福彩3D.txt", reinterpret_cast<const char*>(u8"数据/福彩3D.txt")},
        {"trail byte 0x5C is no separator", CString("a\\") + kTrail5C + "\\b",
         std::string("a/") + reinterpret_cast<const char*>(u8"圽") + "/b"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both directions are checked, so a row must be reversible: a path that loses anything in
        // translation does not fit this table.
        EXPECT_EQ(ToOsPath(r.system), r.os);
        EXPECT_EQ(FromOsPath(r.os), r.system);
    }
    // The last byte of this name equals a backslash. A search by bytes would take it for a
    // separator and return an empty file name.
    CString p = CString("C\\") + kTrail5C;
    EXPECT_EQ(PathFileName(p), kTrail5C);
    EXPECT_EQ(PathFolder(p), "C\\");
    EXPECT_EQ(PathWithSeparator(kTrail5C), CString(kTrail5C) + "\\")
        << "the trail byte is not a final separator";
    EXPECT_EQ(PathWithSeparator("a\\"), "a\\");

    char buf[MAX_PATH];
    DWORD n = GetModuleFileName(nullptr, buf, sizeof buf);
    ASSERT_GT(n, 0u);
    // A null module means the running program, so this depends on the name of the test executable.
    EXPECT_EQ(PathFileName(buf), "platform_tests");
    EXPECT_EQ(buf[0], '\\');
    HMODULE platform = LoadLibrary("libplatform.so");
    ASSERT_NE(platform, nullptr);
    ASSERT_GT(GetModuleFileName(platform, buf, sizeof buf), 0u);
    EXPECT_EQ(PathFileName(buf), "libplatform.so");
    FreeLibrary(platform);
    // Of the 4 bytes, 3 hold characters and one the terminator; a return value equal to the buffer
    // size is the sign of a cut name.
    EXPECT_EQ(GetModuleFileName(nullptr, buf, 4), 4u) << "a short buffer is cut and reported";
    EXPECT_EQ(std::strlen(buf), 3u);
    // Here the size comes before the buffer, the other way round than in GetModuleFileName. The
    // result leaves out the terminator, so buf[n - 1] is the last character.
    n = GetTempPath(sizeof buf, buf);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(buf[n - 1], '\\');
    EXPECT_GT(GetTempPath(1, buf), 1u) << "too small: the size needed";
}

TEST_F(FileTest, ChineseNamesWithTrailByteReachTheDisk) {
    CString folder = P(kTrail5C);
    ASSERT_TRUE(CreateDirectory(folder, nullptr));
    // The path now holds the byte 0x5C three times: at the end of the folder name, as the
    // separator and at the end of the file's base name. Only the middle one may split it.
    CString file = folder + "\\表" + kTrail5C + ".txt";
    CFile f;
    ASSERT_TRUE(f.Open(file, CFile::modeCreate | CFile::modeWrite));
    EXPECT_TRUE(f.Write("abc", 3));
    f.Close();
    // Looks past the path functions: Qt is given the UTF-8 name directly, so a mistake shared by
    // ToOsPath and CFile would still show.
    QString osName = m_dir.path() + QString::fromUtf8(u8"/圽/表圽.txt");
    EXPECT_TRUE(QFile::exists(osName)) << "the name on disk is UTF-8 with one folder level";
    EXPECT_EQ(Find(folder + "\\*.TXT"),
              std::vector<std::string>{CString(CString("表") + kTrail5C + ".txt").str()});
    EXPECT_EQ(GetFileAttributes(folder) & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributes(file) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

TEST_F(FileTest, SymbolicLinksAreToldApart) {
    CString file = P("target.txt");
    CFile f;
    ASSERT_TRUE(f.Open(file, CFile::modeCreate | CFile::modeWrite));
    f.Close();
    ASSERT_TRUE(QFile::link(m_dir.path() + "/target.txt", m_dir.path() + "/link.txt"));
    // The target does not exist, so the answer has to come from the link itself; following it
    // would find nothing.
    ASSERT_TRUE(QFile::link(m_dir.path() + "/missing.txt", m_dir.path() + "/dangling.txt"));
    EXPECT_FALSE(IsSymbolicLink(file));
    EXPECT_TRUE(IsSymbolicLink(P("link.txt")));
    EXPECT_TRUE(IsSymbolicLink(P("dangling.txt")));
    EXPECT_FALSE(IsSymbolicLink(P("none.txt")));
    EXPECT_FALSE(IsSymbolicLink(""));
}

TEST_F(FileTest, FindMatchesWildcardsWithoutCase) {
    // '?' takes one whole character, even a two-byte one, and "*.*" and "abc.*" accept names
    // without a dot. In the last row 0x41 and 0x61 would be 'A' and 'a' alone, but here they are
    // second bytes of two different characters, so ignoring case must not make them equal.
    struct Match {
        const char* pattern;
        const char* name;
        bool want;
    } matches[] = {
        {"*.txt", "a.TXT", true},   {"*.txt", "a.txt.bak", false}, {"?.ini", "a.ini", true},
        {"?.ini", "ab.ini", false}, {"*.*", "noext", true},        {"abc.*", "abc", true},
        {"a*c", "abbbc", true},     {"a*c", "abcd", false},        {"?b", "中b", true},
        {"中*", "中文", true},      {"*文", "中文", true},         {"\x81\x41", "\x81\x61", false},
    };
    for (const Match& m : matches) {
        SCOPED_TRACE(std::string(m.pattern) + " ~ " + m.name);
        EXPECT_EQ(MatchWildcard(m.pattern, m.name), m.want);
    }

    Put(P("One.TXT"), "1");
    Put(P("two.txt"), "22");
    Put(P("a1.ini"), "");
    Put(P("a12.ini"), "");
    ASSERT_TRUE(CreateDirectory(P("Sub"), nullptr));
    EXPECT_EQ(Find(P("*.txt")), (std::vector<std::string>{"One.TXT", "two.txt"}));
    EXPECT_EQ(Find(P("a?.INI")), (std::vector<std::string>{"a1.ini"}));
    EXPECT_EQ(Find(P("*.*")),
              (std::vector<std::string>{".", "..", "One.TXT", "Sub", "a1.ini", "a12.ini", "two.txt"}));

    WIN32_FIND_DATA d;
    // An existing folder without a match and a missing folder are told apart by the error code.
    EXPECT_EQ(FindFirstFile(P("*.none"), &d), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(FindFirstFile(P("missing\\*.*"), &d), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    CFileFind ff;
    int files = 0, dirs = 0;
    ULONGLONG bytes = 0;
    // FindFile only prepares the search. FindNextFile loads an entry and says whether another
    // follows, so the entry is still to be handled when more turns FALSE; testing it before the
    // body's end would lose the last one.
    for (BOOL more = ff.FindFile(P("*")); more;) {
        more = ff.FindNextFile();
        if (ff.IsDots())
            continue;
        ff.IsDirectory() ? ++dirs : ++files;
        // Folders are added too, so the total of 3 (1 + 2 + 0 + 0) also requires that "Sub"
        // reports length 0.
        bytes += ff.GetLength();
        EXPECT_EQ(ff.GetFilePath(), m_root + ff.GetFileName());
    }
    EXPECT_EQ(files, 4);
    EXPECT_EQ(dirs, 1);
    EXPECT_EQ(bytes, 3u);
}

TEST_F(FileTest, OpenReadWriteSeek) {
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(P("missing.bin"), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e.m_lOsError, LONG(ERROR_FILE_NOT_FOUND));
    // modeCreate makes the file but not the folders above it.
    EXPECT_FALSE(f.Open(P("no\\such\\x.bin"), CFile::modeCreate | CFile::modeWrite, &e));
    EXPECT_EQ(e.m_cause, CFileException::badPath);
    EXPECT_FALSE(f.Open(m_root, CFile::modeRead, &e)) << "a folder is not a file";

    CString name = P("data.bin");
    ASSERT_TRUE(f.Open(name, CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    EXPECT_TRUE(f.Write("0123456789", 10));
    EXPECT_EQ(f.GetLength(), 10u);
    // Four bytes back from the end at 10 gives 6, so the next read finds "6789".
    EXPECT_EQ(f.Seek(-4, CFile::end), 6u);
    // Zeroed, so the four bytes read are a terminated string for the comparison below.
    char buf[16] = {};
    EXPECT_EQ(f.Read(buf, sizeof buf), 4u) << "a read stops at the end";
    EXPECT_STREQ(buf, "6789");
    EXPECT_EQ(f.Read(buf, 4), 0u);
    EXPECT_EQ(f.Seek(-1, CFile::begin), ULONGLONG(-1)) << "before the start fails";
    EXPECT_EQ(f.GetPosition(), 10u) << "and the position stays";
    EXPECT_TRUE(f.SetLength(3));
    EXPECT_EQ(f.GetLength(), 3u);
    EXPECT_EQ(f.GetFileName(), "data.bin");
    f.Close();

    // Goes on with the 3 bytes left by SetLength, so this open has to come before the one that
    // empties the file.
    ASSERT_TRUE(f.Open(name, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(f.GetLength(), 3u) << "modeNoTruncate keeps the contents";
    f.Close();
    ASSERT_TRUE(f.Open(name, CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(f.GetLength(), 0u) << "modeCreate alone empties the file";
    f.Close();
}

TEST_F(FileTest, ShareModesThatCanBeHonoured) {
    CString name = P("shared.bin");
    Put(name, "keep");
    CFile first, second;
    ASSERT_TRUE(first.Open(name, CFile::modeReadWrite | CFile::shareExclusive));
    CFileException e;
    // modeCreate would empty the file, so the lock must be won before anything is truncated.
    EXPECT_FALSE(second.Open(name, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite, &e));
    EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(Content(name), "keep") << "a refused open does not truncate";
    // The lock binds only those who ask for one: shareDenyNone gets in even beside an exclusive
    // holder.
    EXPECT_TRUE(second.Open(name, CFile::modeRead | CFile::shareDenyNone))
        << "no share mode asked, no lock taken";
    second.Close();
    first.Close();
    // With shareDenyWrite the access decides: readers share the lock, while a writer needs it
    // alone.
    ASSERT_TRUE(first.Open(name, CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_TRUE(second.Open(name, CFile::modeRead | CFile::shareDenyWrite)) << "two readers share";
    second.Close();
    EXPECT_FALSE(second.Open(name, CFile::modeWrite | CFile::shareDenyWrite))
        << "a writer waits for the readers";
    first.Close();
    ASSERT_TRUE(first.Open(name, CFile::modeWrite | CFile::shareDenyWrite));
    EXPECT_FALSE(second.Open(name, CFile::modeWrite | CFile::shareDenyWrite)) << "one writer at a time";
    // Sharing for reading only is the same as denying writers, so it is refused while first is
    // open for writing.
    HANDLE h = CreateFile(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE) << "CreateFile share flags map the same way";
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    h = CreateFile(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                   nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << "full sharing is never refused";
    CloseHandle(h);
}

TEST_F(FileTest, AttributesAndTimes) {
    CString name = P("t.txt");
    EXPECT_EQ(GetFileAttributes(name), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    Put(name, "x");
    EXPECT_EQ(GetFileAttributes(name), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_TRUE(SetFileAttributes(name, FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributes(name), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    // FILE_ATTRIBUTE_NORMAL clears the read-only mark, yet an ordinary file then reads back as
    // ARCHIVE, not NORMAL.
    EXPECT_TRUE(SetFileAttributes(name, FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributes(name), FILE_ATTRIBUTE_ARCHIVE);

    // The partial-download mark: 1999-09-09 09:09:09 UTC.
    SYSTEMTIME st = {1999, 9, 4, 9, 9, 9, 9, 0};
    FILETIME ft, back;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    // 10843 days of 86400 seconds since 1970, plus 32949 seconds for 09:09:09. The 4 in st is the
    // day of the week, which SYSTEMTIME puts between month and day.
    EXPECT_EQ(FileTimeToUnixSeconds(ft), 936868149);
    ASSERT_TRUE(SetFileLastWriteTime(name, &ft));
    ASSERT_TRUE(GetFileLastWriteTime(name, &back));
    EXPECT_EQ(CompareFileTime(&ft, &back), 0);

    HANDLE h =
        CreateFile(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME later = FileTimeFromUnix(1000000000);
    // Null creation and access times are left out; only the write time is set.
    EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &later));
    EXPECT_TRUE(GetFileTime(h, nullptr, nullptr, &back));
    EXPECT_EQ(FileTimeToUnixSeconds(back), 1000000000);
    EXPECT_EQ(GetFileSize(h, nullptr), 1u);
    EXPECT_TRUE(CloseHandle(h));
    // Nothing is opened between the two closes, so the old value cannot have been given to a new
    // handle.
    EXPECT_FALSE(CloseHandle(h)) << "a closed handle is known as such";
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(FileTest, FolderAndFileOperationsReportErrors) {
    EXPECT_TRUE(CreateDirectory(P("d"), nullptr));
    // A final separator still names the same folder.
    EXPECT_FALSE(CreateDirectory(P("d\\"), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // Only the last level is created; a missing parent is an error.
    EXPECT_FALSE(CreateDirectory(P("x\\y"), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);

    Put(P("a.txt"), "A");
    Put(P("b.txt"), "B");
    // TRUE means fail if the target exists.
    EXPECT_FALSE(CopyFile(P("a.txt"), P("b.txt"), TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(Content(P("b.txt")), "B");
    EXPECT_TRUE(CopyFile(P("a.txt"), P("b.txt"), FALSE));
    EXPECT_EQ(Content(P("b.txt")), "A");
    // Emptying the target before reading the source would destroy the only copy.
    EXPECT_FALSE(CopyFile(P("a.txt"), P("a.txt"), FALSE)) << "copying onto itself must not empty it";
    EXPECT_EQ(Content(P("a.txt")), "A");

    EXPECT_FALSE(MoveFile(P("a.txt"), P("b.txt"))) << "MoveFile never replaces";
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(MoveFileEx(P("a.txt"), P("b.txt"), MOVEFILE_REPLACE_EXISTING));
    // Puts a file into "d", which the refused RemoveDirectory below needs.
    EXPECT_TRUE(MoveFile(P("b.txt"), P("d\\c.txt")));
    EXPECT_FALSE(RemoveDirectory(P("d")));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    EXPECT_FALSE(DeleteFile(P("d")));
    EXPECT_TRUE(DeleteFile(P("d\\c.txt")));
    EXPECT_FALSE(DeleteFile(P("d\\c.txt")));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(RemoveDirectory(P("d")));
    // "x" does not exist either, but the unsupported flag is what must be reported.
    EXPECT_FALSE(MoveFileEx(P("x"), P("y"), MOVEFILE_DELAY_UNTIL_REBOOT));
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
}

TEST_F(FileTest, AtomicReplaceKeepsTheOldFileOnFailure) {
    CString target = P("store.dat");
    Put(target, "old contents");
    // Owner read and write, group read: a mode a newly made file would hardly get by chance, so
    // finding it again shows it was carried over.
    chmod(ToOsPath(target).c_str(), 0640);

    EXPECT_FALSE(ReplaceFileAtomic(target, [](CFile& f) {
        f.Write("half", 4);
        return FALSE; // the writer gives up midway
    }));
    EXPECT_EQ(Content(target), "old contents");
    // The writer's TRUE is not enough: the failed Write alone must keep the target from being
    // replaced.
    EXPECT_FALSE(ReplaceFileAtomic(target, [](CFile& f) {
        f.Close(); // every later write fails
        f.Write("x", 1);
        return TRUE;
    })) << "a failed write is noticed even when the writer says it is done";
    EXPECT_EQ(Content(target), "old contents");
    EXPECT_EQ(Find(P("*")), (std::vector<std::string>{".", "..", "store.dat"})) << "no temporary is left";

    EXPECT_TRUE(WriteFileAtomic(target, "new", 3));
    EXPECT_EQ(Content(target), "new");
    struct stat st;
    ASSERT_EQ(stat(ToOsPath(target).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the permissions of the replaced file stay";
    // No missing folder is created, and the error is the one for a missing path.
    EXPECT_FALSE(WriteFileAtomic(P("none\\x.dat"), "x", 1));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileTest, SymbolicLinksAreFoundAsReparsePoints) {
    ASSERT_TRUE(CreateDirectory(P("sub"), nullptr));
    Put(P("sub\\a.txt"), "1");
    // The link leads back to the folder above, a loop. A walk that enters each folder it finds
    // would never end, which is why links must be recognisable.
    ASSERT_EQ(symlink(ToOsPath(m_root).c_str(), ToOsPath(P("sub\\up")).c_str()), 0);
    CFileFind find;
    BOOL more = find.FindFile(P("sub\\*.*"));
    std::vector<std::string> links, plain;
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        (find.IsReparsePoint() ? links : plain).push_back((const char*)find.GetFileName());
        // The link counts as a folder too, so IsDirectory alone cannot tell it from a real one.
        if (find.GetFileName() == "up") {
            EXPECT_TRUE(find.IsDirectory()) << "a link keeps its target's attributes";
        }
    }
    EXPECT_EQ(links, std::vector<std::string>{"up"});
    EXPECT_EQ(plain, std::vector<std::string>{"a.txt"});
}

TEST_F(FileTest, OwnerOnlyFilesAreNeverReadableByOthersWhateverTheUmask) {
    // With an empty umask nothing narrows the modes asked for; a strict one would hide a file
    // created too open.
    const mode_t umaskBefore = ::umask(0);
    struct Row {
        const char* name;
        mode_t before; // 0: no file yet
        bool ownerOnly;
        mode_t after;
    } rows[] = {
        {"a new owner-only file", 0, true, 0600},
        {"an owner-only file others could read", 0666, true, 0600},
        {"an ordinary file keeps its mode", 0664, false, 0664},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CString target = P("store.dat");
        // Removes what the row before left, so a before of 0 really means no file. In the first
        // row there is nothing to delete and the result is ignored.
        DeleteFile(target);
        if (row.before) {
            Put(target, "old");
            // Set explicitly, since the mode Put leaves comes from the stream and the umask.
            ASSERT_EQ(chmod(ToOsPath(target).c_str(), row.before), 0);
        }
        // The temporary file is written under the same rule: no one else may open it meanwhile.
        mode_t whileWritten = 0;
        EXPECT_TRUE(ReplaceFileAtomic(
            target,
            [&](CFile& f) {
                struct stat st;
                // m_hFile serves as the file descriptor here, so the mode is that of the file
                // being written, not of the target.
                EXPECT_EQ(fstat(int(f.m_hFile), &st), 0);
                whileWritten = st.st_mode & 0777;
                return f.Write("new", 3);
            },
            false, row.ownerOnly));
        EXPECT_EQ(Content(target), "new");
        struct stat st;
        ASSERT_EQ(stat(ToOsPath(target).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, row.after);
        // 077 covers the group and all others. The ordinary row is left out, as its mode while
        // being written is not laid down here.
        if (row.ownerOnly) {
            EXPECT_EQ(whileWritten & 077, 0u) << "others could open the half-written file";
        }
        EXPECT_EQ(Find(P("*")), (std::vector<std::string>{".", "..", "store.dat"})) << "no temporary is left";
    }
    ::umask(umaskBefore);
}
