/*
 * Runs the profile functions against an .ini file and compares buffers, return values and the
 * exact bytes left on disk. The fixture gives each test its own temporary folder and a file path
 * with a Chinese name; Put() and Content() reach the file directly, past the functions under test.
 * Most tests are tables of rows, with lengths counted in GBK bytes, two for a Chinese character.
 * The later tests cover odd line ends, a folder or no name in place of a file, and file
 * permissions.
 */
#include "platform/Profile.h"
#include "TestSupport.h"
#include "platform/File.h"
#include "platform/Path.h"
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace {
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Builds the path in the form the profile functions take, with backslashes; the helpers
        // convert it back with ToOsPath() for the standard library.
        m_file = FromOsPath(m_dir.path().toStdString()) + "\\设置.ini";
    }
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the next call. Binary mode keeps CR and LF as given.
    void Put(const std::string& content) { std::ofstream(ToOsPath(m_file), std::ios::binary) << content; }
    std::string Content() {
        std::ifstream in(ToOsPath(m_file), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // A double-NUL list as items joined with '|'.
    static std::string List(const char* buf) {
        std::string out;
        // Steps over each item and its NUL and stops at an empty item, the list's second NUL:
        // "A\0B\0\0" gives "A|B".
        for (const char* p = buf; *p; p += std::strlen(p) + 1)
            out += std::string(out.empty() ? "" : "|") + p;
        return out;
    }

    QTemporaryDir m_dir;
    CString m_file;
};

// Mixes the cases the reading tests need: blanks around values, matched and unmatched quotes, an
// empty value, comments, and one section header ended by LF alone.
const char kSample[] = "; settings of the suite\r\n"
                       "[MAIN]\r\n"
                       "InstallName = 彩票助手 \r\n"
                       "Quoted=\"  spaced  \"\r\n"
                       "Single='x'\r\n"
                       "Half=\"open\r\n"
                       "Empty=\r\n"
                       "Number= 42abc\r\n"
                       "Negative=-7\r\n"
                       "; a comment inside\r\n"
                       "\r\n"
                       "[DEBUG]\n" // a line end written by another tool
                       "Enable=1\r\n"
                       "[用户]\r\n"
                       "名称=张三\r\n";
} // namespace

TEST_F(ProfileTest, ReadsWithWindowsRules) {
    Put(kSample);
    struct Row {
        const char* name;
        const char* section;
        const char* key;
        const char* def;
        // Buffer size told to the function, including room for the NUL.
        DWORD size;
        const char* want;
        // Bytes copied without the NUL. With size 6 there is room for 5 bytes: two whole
        // characters take 4 and half of the third is dropped, yet the count expected is 5.
        DWORD ret;
    } rows[] = {
        {"plain value trimmed", "MAIN", "InstallName", "", 64, "彩票助手", 8},
        {"section and key without case", "main", "INSTALLNAME", "", 64, "彩票助手", 8},
        {"missing key gives default", "MAIN", "Nope", "dflt", 64, "dflt", 4},
        {"missing section gives default", "NOPE", "Enable", "d", 64, "d", 1},
        {"null default is empty", "MAIN", "Nope", nullptr, 64, "", 0},
        {"default loses trailing blanks", "MAIN", "Nope", "ab  ", 64, "ab", 2},
        {"empty value is not the default", "MAIN", "Empty", "dflt", 64, "", 0},
        {"double quotes stripped", "MAIN", "Quoted", "", 64, "  spaced  ", 10},
        {"single quotes stripped", "MAIN", "Single", "", 64, "x", 1},
        {"unmatched quote kept", "MAIN", "Half", "", 64, "\"open", 5},
        {"truncated to the buffer", "MAIN", "Quoted", "", 5, "  sp", 4},
        {"truncation keeps characters whole", "MAIN", "InstallName", "", 6, "彩票", 5},
        {"LF-only line read", "DEBUG", "Enable", "", 64, "1", 1},
        {"chinese section and key", "用户", "名称", "", 64, "张三", 4},
        {"comment is not a key", "MAIN", "; a comment inside", "d", 64, "d", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        char buf[64];
        // Filled with a visible letter so that a missing terminator shows up in the comparison.
        std::memset(buf, 'Z', sizeof buf);
        DWORD ret = GetPrivateProfileString(r.section, r.key, r.def, buf, r.size, m_file);
        EXPECT_STREQ(buf, r.want);
        EXPECT_EQ(ret, r.ret);
    }
    EXPECT_EQ(int(GetPrivateProfileInt("MAIN", "Number", 5, m_file)), 42) << "leading digits count";
    EXPECT_EQ(int(GetPrivateProfileInt("MAIN", "Negative", 5, m_file)), -7);
    EXPECT_EQ(int(GetPrivateProfileInt("MAIN", "Empty", 5, m_file)), 5) << "empty value gives the default";
    EXPECT_EQ(int(GetPrivateProfileInt("MAIN", "Quoted", 5, m_file)), 0) << "no digits give 0";
    EXPECT_EQ(int(GetPrivateProfileInt("MAIN", "Nope", -1, m_file)), -1);
    // Appending to the name gives a path where no file exists.
    EXPECT_EQ(int(GetPrivateProfileInt("X", "Y", 3, m_file + "missing")), 3) << "missing file";
}

TEST_F(ProfileTest, ListsAreDoubleNulTerminatedAndCut) {
    Put(kSample);
    char buf[256];
    struct Row {
        const char* name;
        const char* section; // nullptr lists sections
        bool wholeSection;
        DWORD size;
        const char* want;
        // Counts the NUL after each item but not the list's final one: "MAIN", "DEBUG" and "用户"
        // give 5 + 6 + 5 = 16. A cut list gives the size less 2, as with size 8, where "MAIN", its
        // NUL and "D" make 6.
        DWORD ret;
    } rows[] = {
        {"section names", nullptr, false, 256, "MAIN|DEBUG|用户", 16},
        {"section names cut", nullptr, false, 8, "MAIN|D", 6},
        {"section names exactly filling the buffer count as cut", nullptr, false, 17, "MAIN|DEBUG|用户", 15},
        {"keys of a section", "debug", false, 256, "Enable", 7},
        {"keys cut", "MAIN", false, 10, "InstallN", 8},
        {"keys of a missing section", "NOPE", false, 256, "", 0},
        {"section lines", "DEBUG", true, 256, "Enable=1", 9},
        {"section lines keep quotes", "用户", true, 256, "名称=张三", 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::memset(buf, 'Z', sizeof buf);
        // Three queries share the table: whole lines of a section, its key names when the key is
        // null, and the section names when the section is null too.
        DWORD ret = r.wholeSection ? GetPrivateProfileSection(r.section, buf, r.size, m_file)
                                   : GetPrivateProfileString(r.section, nullptr, "", buf, r.size, m_file);
        EXPECT_EQ(List(buf), r.want);
        EXPECT_EQ(ret, r.ret);
        // Works because the rows with a size below the full buffer are exactly those expected to
        // be cut. Size 17 belongs to them: 16 bytes and a final NUL would just fit, but the count
        // is 15.
        bool cut = r.size < sizeof buf;
        EXPECT_EQ(buf[ret], '\0');
        if (cut) {
            EXPECT_EQ(buf[ret + 1], '\0') << "a cut list still ends in two NULs";
        } else if (ret > 0) {
            // The byte before the count is the last item's own NUL. An empty list has no item,
            // hence the check for a count above 0.
            EXPECT_EQ(buf[ret - 1], '\0') << "the count leaves out the final NUL only";
        }
    }
    DWORD ret = GetPrivateProfileSectionNames(buf, sizeof buf, m_file + "missing");
    EXPECT_EQ(ret, 0u);
    EXPECT_EQ(List(buf), "");
}

TEST_F(ProfileTest, WritesKeepOtherLines) {
    struct Row {
        const char* name;
        const char* before; // nullptr: no file
        const char* section;
        const char* key;
        // A null value deletes the key, and a null key deletes the section. An empty string is a
        // real value and writes "k=".
        const char* value;
        // The whole file, byte for byte. In the row that appends a section, lines that ended in LF
        // come back with CR LF.
        const char* after;
    } rows[] = {
        {"file created", nullptr, "MAIN", "Skin", "蓝色", "[MAIN]\r\nSkin=蓝色\r\n"},
        {"value replaced in place, case kept", "; c\r\n[Main]\r\nskin=red\r\nX=1\r\n", "MAIN", "SKIN", "blue",
         "; c\r\n[Main]\r\nskin=blue\r\nX=1\r\n"},
        {"key added after the section's last line", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "a", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"section appended", "[A]\nx=1\n", "B", "k", "", "[A]\r\nx=1\r\n[B]\r\nk=\r\n"},
        {"key deleted", "[A]\r\nx=1\r\n;keep\r\ny=2\r\n", "A", "X", nullptr, "[A]\r\n;keep\r\ny=2\r\n"},
        {"section deleted", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "a", nullptr, nullptr, "[B]\r\ny=2\r\n"},
        {"chinese key replaced", "[用户]\r\n名称=张三\r\n", "用户", "名称", "李四",
         "[用户]\r\n名称=李四\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Removes the previous row's file, so that a row without content starts with no file at
        // all.
        std::remove(ToOsPath(m_file).c_str());
        if (r.before)
            Put(r.before);
        EXPECT_TRUE(WritePrivateProfileString(r.section, r.key, r.value, m_file));
        EXPECT_EQ(Content(), r.after);
    }
    std::remove(ToOsPath(m_file).c_str());
    EXPECT_TRUE(WritePrivateProfileString("A", "x", nullptr, m_file)) << "deleting from no file succeeds";
    EXPECT_EQ(GetFileAttributes(m_file), INVALID_FILE_ATTRIBUTES) << "and creates nothing";
    // The folders on this path do not exist, so the file cannot be created and the write reports
    // failure.
    EXPECT_FALSE(WritePrivateProfileString("A", "x", "1", m_file + "\\no\\such.ini"));
}

TEST_F(ProfileTest, CrOnlyLinesAndSectionNamesEndingInATrailByte) {
    Put("[A]\rx=1\ry=2\r[B]\rz=3\r");
    char buf[64];
    EXPECT_EQ(GetPrivateProfileString("A", "y", "", buf, sizeof buf, m_file), 1u);
    EXPECT_STREQ(buf, "2") << "a CR alone ends a line";
    EXPECT_EQ(GetPrivateProfileString("B", "z", "", buf, sizeof buf, m_file), 1u);
    EXPECT_STREQ(buf, "3");

    // 乚 is 0x81 0x5D: its trail byte is ']'.
    std::remove(ToOsPath(m_file).c_str());
    // If the trail byte were taken for the closing bracket, the section would not be found again
    // and the later writes would append further ones.
    for (const char* value : {"1", "2", "3"})
        ASSERT_TRUE(WritePrivateProfileString("乚", "k", value, m_file));
    EXPECT_EQ(Content(), "[乚]\r\nk=3\r\n") << "one section, written in place";
    EXPECT_EQ(GetPrivateProfileString("乚", "k", "", buf, sizeof buf, m_file), 1u);
    EXPECT_STREQ(buf, "3");
    GetPrivateProfileSectionNames(buf, sizeof buf, m_file);
    EXPECT_EQ(List(buf), "乚");
}

TEST_F(ProfileTest, WriteThenReadRoundTrips) {
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "v1", m_file));
    // The key differs in case from the one just written and must replace it, not add a second.
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "v2", m_file));
    char buf[16];
    GetPrivateProfileString("s", "k", "", buf, sizeof buf, m_file);
    EXPECT_STREQ(buf, "v2");
    // The literal's own terminator follows the written \0 and supplies the second NUL that ends
    // the list.
    ASSERT_TRUE(WritePrivateProfileSection("S", "a=1\0b=2\0", m_file));
    EXPECT_EQ(Content(), "[S]\r\na=1\r\nb=2\r\n");
    // A null list removes the section with its header; as it was the sole section, the file is
    // left empty.
    ASSERT_TRUE(WritePrivateProfileSection("S", nullptr, m_file));
    EXPECT_EQ(Content(), "");
}

TEST_F(ProfileTest, AFolderInsteadOfAFileGivesTheDefaultsAndRefusesWrites) {
    // A folder bearing a settings file's name: the path exists but cannot be read or written as a
    // file.
    CString folder = FromOsPath(m_dir.path().toStdString()) + "\\目录.ini";
    ASSERT_TRUE(CreateDirectory(folder, nullptr));
    char buf[16] = "x";
    EXPECT_NO_THROW({
        EXPECT_EQ(GetPrivateProfileString("S", "k", "默认", buf, sizeof buf, folder), std::strlen("默认"));
        EXPECT_STREQ(buf, "默认");
        EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, folder), 7u);
        EXPECT_EQ(GetPrivateProfileSectionNames(buf, sizeof buf, folder), 0u);
        EXPECT_EQ(GetPrivateProfileSection("S", buf, sizeof buf, folder), 0u);
        EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", folder));
        EXPECT_FALSE(WritePrivateProfileSection("S", "a=1\0", folder));
    }) << "a folder is read as an empty profile and never throws";
    DWORD a = GetFileAttributes(folder);
    // The invalid value is ruled out first because it has all bits set, so the directory bit alone
    // would prove nothing.
    EXPECT_TRUE(a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY))
        << "the folder is left as it was";
}

TEST_F(ProfileTest, NoFileNameReadsLikeAnAbsentSystemKey) {
    char buf[16] = "x";
    // The expected count is 4, the GBK bytes of the two characters without the blanks.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "默认  ", buf, sizeof buf, nullptr), std::strlen("默认"));
    EXPECT_STREQ(buf, "默认") << "the default, trailing blanks dropped";
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, nullptr), 7u);
    // Overwrites the earlier result, so the two NULs checked below must come from the next call.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(GetPrivateProfileString("S", nullptr, "默认", buf, sizeof buf, nullptr), 0u);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(buf[1], '\0') << "an empty key list";
    EXPECT_EQ(GetPrivateProfileSectionNames(buf, sizeof buf, nullptr), 0u);
    EXPECT_EQ(GetPrivateProfileSection("S", buf, sizeof buf, nullptr), 0u);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", nullptr));
}

TEST_F(ProfileTest, SettingsFilesAreOwnerOnlyWhateverTheUmask) {
    // With a umask of 0 nothing is masked out, so the mode found below is what the write itself
    // asked for. The umask belongs to the whole process and is put back at the end.
    const mode_t umaskBefore = ::umask(0);
    EXPECT_TRUE(WritePrivateProfileString("NETSETTINGS2007", "ProxyServer", "proxy.example", m_file));
    struct stat st;
    ASSERT_EQ(::stat(ToOsPath(m_file).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a new settings file";
    // Opens the file to others on purpose; the next write has to bring it back to 0600 and not
    // keep the mode it finds.
    ASSERT_EQ(::chmod(ToOsPath(m_file).c_str(), 0666), 0);
    EXPECT_TRUE(WritePrivateProfileString("NETSETTINGS2007", "ProxyPort", "8080", m_file));
    ASSERT_EQ(::stat(ToOsPath(m_file).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a settings file an earlier write left readable by others";
    ::umask(umaskBefore);
    char value[64] = {};
    // The second write changed another key, so the first value must still be there.
    GetPrivateProfileString("NETSETTINGS2007", "ProxyServer", "", value, sizeof value, m_file);
    EXPECT_STREQ(value, "proxy.example");
}
