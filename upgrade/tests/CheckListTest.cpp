/*
 * Checks the list of files an upgrade works from, then the helpers that decide whether a
 * downloaded file may be used. Lists are built in memory with Item(), stored to bytes and loaded
 * back, compared, or tested for names that would leave the install folder. The signature, digest
 * and zip tests each begin with good input and then change one thing, so a refusal can be pinned
 * on that change. Tests that touch the disk make their own temporary folder and share no state
 * with one another.
 */
#include "upgrade/core/CheckList.h"
#include "testing/TempSuiteFolder.h"
#include "upgrade/core/FileUtil.h"
#include "upgrade/core/Publisher.h"
#include "upgrade/core/Signature.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <minizip/zip.h>

namespace {

// Fills the fields that the safety check reads with acceptable values, so a test can spoil one of
// them at a time. The package digest is 64 times 'b' in each item, which lets a test tell it from
// the file digest passed in.
std::unique_ptr<CCheckItem> Item(const std::string& name, const std::string& sub, const std::string& digest,
                                 const std::string& location = "%INSTALL%\\") {
    auto item = std::make_unique<CCheckItem>();
    item->m_strFileName = name;
    item->m_strPackageName = name + ".zip";
    item->m_strLocation = location;
    item->m_strSubFolder = sub;
    item->m_strDigest = digest;
    item->m_strPackageDigest = std::string(64, 'b');
    item->m_dwSize = 300;
    return item;
}

// 64 lower-case hex digits, the shape IsSafe accepts as a digest. The two differ so that Compare
// can see changed content.
const std::string kA(64, 'a'), kC(64, 'c');

// A missing file reads as an empty string, just like an empty one, so a caller that must tell them
// apart has to test for existence first.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The bytes of a zip whose only entry holds content stored (uncompressed); empty on failure.
std::string StoredZip(CTempSuiteFolder& folder, const std::string& content) {
    zipFile zip = zipOpen(folder.Join("stored.zip").c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return std::string();
    zip_fileinfo info{};
    // Method 0 stores the entry without compressing it. The content therefore stands byte for byte
    // in the zip, where the tests below can find and change it.
    bool ok = zipOpenNewFileInZip(zip, "f", &info, nullptr, 0, nullptr, 0, nullptr, 0, 0) == ZIP_OK &&
              zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
    // The close call stands before "&& ok" so that it runs even after a failed write. The other
    // way round, short-circuiting would skip it, and the next line's zipClose would not release
    // the handle.
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    // zipClose writes the central directory, so the file can be read back as a whole zip only
    // after this.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    return ok ? Read(folder.Join("stored.zip")) : std::string();
}

} // namespace

TEST(CheckList, RoundTripOfBothVersionsAndLongStrings) {
    CCheckList list;
    list.Add(Item("ZovMain", "", kA));
    list.Add(Item("说明.txt", "Data\\", kC));
    list.GetItem(1)->m_strDescription = std::string(300, 'd'); // 0xFF + 16-bit length
    list.GetItem(1)->m_strGroup = std::string(70000, 'g');     // 0xFF 0xFFFF + 32-bit length
    for (uint32_t version : {CCheckList::kPlainVersion, CCheckList::kSignedVersion}) {
        CCheckList back;
        ASSERT_TRUE(back.LoadBytes(list.Store(version)));
        ASSERT_EQ(back.GetCount(), 2);
        EXPECT_EQ(back.Version(), version);
        EXPECT_EQ(back.GetItem(1)->m_strFileName, "说明.txt");
        EXPECT_EQ(back.GetItem(1)->m_strDescription.size(), 300u);
        EXPECT_EQ(back.GetItem(1)->m_strGroup.size(), 70000u);
        EXPECT_EQ(back.GetItem(0)->m_dwSize, 300u);
        // Format 2 carries the package digest; the other format in this loop has no place for it
        // and loads it as empty.
        EXPECT_EQ(back.GetItem(0)->m_strPackageDigest, version == 2 ? std::string(64, 'b') : "");
        // An index past the end gives null, which is why the counts are asserted before items are
        // dereferenced.
        EXPECT_EQ(back.GetItem(2), nullptr);
    }
    // The byte layout: "FIRST", version 1, count, records, "LAST".
    CCheckList empty;
    // The length is passed because the text holds zero bytes, at which a plain literal would end:
    // 1 + 5 + 4 + 4 + 1 + 4 = 19. "\x05" is a literal of its own because the F of FIRST would
    // otherwise be read as another hex digit.
    EXPECT_EQ(empty.Store(1), std::string("\x05"
                                          "FIRST"
                                          "\x01\0\0\0"
                                          "\0\0\0\0"
                                          "\x04"
                                          "LAST",
                                          19));
    CCheckList back;
    EXPECT_TRUE(back.LoadBytes(empty.Store(1)));
    EXPECT_EQ(back.GetCount(), 0);
}

TEST(CheckList, DamagedFilesLoadNothing) {
    CCheckList list;
    list.Add(Item("a", "", kA));
    const std::string good = list.Store();
    std::string badVersion = good;
    // In the layout spelled out above, offset 6 is the low byte of the version, after the length
    // byte and the five letters of FIRST.
    badVersion[6] = 5;
    std::string hugeCount = good;
    // In that same layout offset 10 is the low byte of the count, so the list would claim 127
    // records while holding one.
    hugeCount[10] = '\x7f';
    // The last 5 bytes are the length byte 4 and LAST. Replacing them with a marker of equal
    // length leaves everything before it intact.
    std::string noLast = good.substr(0, good.size() - 5) + "\x04"
                                                           "LOST";
    for (const std::string& bytes : {good.substr(0, good.size() - 3), badVersion, hugeCount, noLast,
                                     std::string("\x05"
                                                 "FIRSX")}) {
        CCheckList back;
        EXPECT_FALSE(back.LoadBytes(bytes));
        // The count must be 0 even where the damage is in the end marker, after a good record:
        // nothing read so far may stay in the list.
        EXPECT_EQ(back.GetCount(), 0);
    }
}

TEST(CheckList, CompareTable) {
    CCheckList installed, fresh;
    installed.Add(Item("Same.dat", "", kA));
    installed.Add(Item("CHANGED.DAT", "data\\", kA));
    installed.Add(Item("Dup.dat", "", kA));
    installed.Add(Item("Dup.dat", "", kA));
    installed.Add(Item("Gone.dat", "", kA));
    fresh.Add(Item("Same.dat", "", kA));
    fresh.Add(Item("changed.dat", "Data\\", kC));
    fresh.Add(Item("Dup.dat", "", kA));
    fresh.Add(Item("New.dat", "", kA));
    fresh.Compare(installed);
    const struct {
        const char* name;
        int state;
    } expected[] = {{"Same.dat", 8}, {"changed.dat", 2}, {"Dup.dat", 8},
                    {"New.dat", 1},  {"Dup.dat", 4},     {"Gone.dat", 4}};
    ASSERT_EQ(fresh.GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fresh.GetItem(i)->m_strFileName, expected[i].name) << i;
        EXPECT_EQ(fresh.GetItem(i)->m_nState, expected[i].state) << i;
    }
}

TEST(CheckList, ServerNamesAreConfined) {
    const struct {
        const char* name;
        // True when the name is judged as a sub folder, which may be empty or must end in a
        // backslash. A file name may not be empty.
        bool folder;
        bool ok;
    } cases[] = {
        {"ZovMain", false, true},
        {"Data\\a.txt", false, true},
        {"", true, true},
        {"Skin\\", true, true},
        {"..\\a", false, false},
        {"a\\..\\..\\b", false, false},
        {"../a", false, false},
        {"\\etc\\passwd", false, false},
        {"/etc/passwd", false, false},
        {"C:\\Windows\\a", false, false},
        {"c:a", false, false},
        {"Skin", true, false},
        {"a\\\\b", false, false},
        {".", false, false},
        {"a\x01"
         "b",
         false, false},
        {"", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsConfinedName(c.name, c.folder), c.ok) << c.name;

    const struct {
        std::unique_ptr<CCheckItem> item;
        // How the reason must begin; the text after it is free.
        const char* fault;
    } lists[] = {
        {Item("a", "..\\", kA), "folder"},
        {Item("a", "", kA, "%SYSTEM%\\"), "location"},
        {Item("a", "", kA, "%TEMP%\\"), "location"},
        {Item("C:\\a", "", kA), "file name"},
        {Item("a", "", std::string(63, 'a')), "digest"},
        {Item("a", "", std::string(64, 'A')), "digest"},
    };
    for (const auto& l : lists) {
        CCheckList list;
        // A good item goes first, so the check has to look past the first entry to find the bad
        // one.
        list.Add(Item("fine", "", kA));
        // The table is const, so its unique_ptr cannot be moved from; the list gets a copy to own.
        auto copy = std::make_unique<CCheckItem>();
        copy->Copy(*l.item);
        list.Add(std::move(copy));
        std::string why;
        EXPECT_FALSE(list.IsSafe(&why));
        EXPECT_EQ(why.rfind(l.fault, 0), 0u) << why;
    }
    CCheckList fine;
    fine.Add(Item("fine", "Data\\", kA));
    EXPECT_TRUE(fine.IsSafe());
    EXPECT_TRUE(fine.ResolvePaths("/i/", "/i/Update/", "http://h/p/"));
    EXPECT_EQ(fine.GetItem(0)->m_strTargetFolder, "/i/Data/");
    EXPECT_EQ(fine.GetItem(0)->m_strWorkFolder, "/i/Update/Data/");
    EXPECT_EQ(fine.GetItem(0)->m_strFolderURL, "http://h/p/Data/");
}

TEST(Signature, DetachedEd25519AndDigests) {
    const std::string seed = NewPrivateSeed(), other = NewPrivateSeed();
    const std::string key = PublicKeyOf(seed);
    const std::string data = "FileChk contents";
    const std::string sig = SignData(data, seed);
    // An Ed25519 signature is 64 bytes long. This is asserted because byte 10 is changed below.
    ASSERT_EQ(sig.size(), 64u);
    EXPECT_TRUE(VerifySignature(data, sig, key));
    std::string flipped = sig;
    flipped[10] ^= 1;
    EXPECT_FALSE(VerifySignature(data, flipped, key));
    EXPECT_FALSE(VerifySignature(data + "x", sig, key));
    EXPECT_FALSE(VerifySignature(data, sig, PublicKeyOf(other)));
    EXPECT_FALSE(VerifySignature(data, "", key));
    EXPECT_EQ(BuiltInPublicKey().size(), 32u);

    CTempSuiteFolder folder;
    ASSERT_TRUE(folder.WriteFile("abc", "abc"));
    // The well-known SHA-256 of the three bytes abc, so the hashing is held to a fixed value and
    // not to its own output.
    const std::string digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_EQ(CFileUtil::CheckFileDigest(folder.Join("abc").c_str(), digest.c_str()), 1);
    std::string upper = digest;
    for (char& c : upper)
        c = static_cast<char>(toupper(c));
    // Digests are compared as lower-case text, the same form IsSafe demands. The next two checks
    // show that neither a longer text nor a matching first half passes.
    EXPECT_EQ(CFileUtil::CheckFileDigest(folder.Join("abc").c_str(), upper.c_str()), 0);
    EXPECT_EQ(CFileUtil::CheckFileDigest(folder.Join("abc").c_str(), (digest + "0").c_str()), 0);
    EXPECT_EQ(CFileUtil::CheckFileDigest(folder.Join("abc").c_str(), digest.substr(0, 32).c_str()), 0);
    EXPECT_EQ(CFileUtil::CheckFileDigest(folder.Join("missing").c_str(), digest.c_str()), 0);
}

TEST(FileUtil, EntryWhoseDataDoesNotMatchItsCrcIsRefused) {
    // A stored (uncompressed) entry with one byte changed: it reads whole, only its CRC tells.
    CTempSuiteFolder folder;
    const std::string content(5000, 'a');
    std::string bytes = StoredZip(folder, content);
    ASSERT_FALSE(bytes.empty());
    std::string out;
    // Shows that the untouched zip is readable, so the refusals below come from the changed byte.
    ASSERT_TRUE(CFileUtil::FirstEntryOf(bytes, &out)) << "the good entry reads";
    EXPECT_EQ(out, content);
    // The entry is named "f", so the first "aaaa" is where its data begins. 100 bytes further on
    // is still data, and the headers and lengths stay as they were.
    bytes[bytes.find("aaaa") + 100] = 'b';
    ASSERT_TRUE(folder.WriteFile("damaged.zip", bytes));
    EXPECT_EQ(CFileUtil::UnzipFirstEntry(folder.Join("damaged.zip").c_str(), folder.Join("d.bin").c_str()),
              0);
    EXPECT_FALSE(std::filesystem::exists(folder.Join("d.bin"))) << "a damaged entry leaves no output";
    EXPECT_EQ(CFileUtil::UnzipFirstEntryOf(bytes, folder.Join("m.bin").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Join("m.bin")));
    EXPECT_FALSE(CFileUtil::FirstEntryOf(bytes, &out));
}

TEST(FileUtil, EntryWhoseDataEndsEarlyIsRefusedWithNoOutput) {
    // A stored entry of 20000 bytes whose headers give its data as 19824 bytes long: minizip reads
    // those, says the entry ended and closes it without a CRC test.
    CTempSuiteFolder folder;
    std::string content;
    for (int i = 0; i < 20000; ++i)
        content += static_cast<char>(i * 7 % 251);
    std::string bytes = StoredZip(folder, content);
    ASSERT_FALSE(bytes.empty());
    const auto setCompressedSize = [&bytes](const char* signature, size_t offset) {
        // The content cannot be mistaken for a signature: its neighbouring bytes step by 7 modulo
        // 251, so 'P' (80) is followed by 87 and not by 'K' (75).
        const size_t at = bytes.find(std::string(signature, 4));
        ASSERT_NE(at, std::string::npos);
        const uint32_t cut = 19824;
        // Zip headers hold numbers low byte first: 19824 is 0x4D70, written as 70 4D 00 00.
        for (int k = 0; k < 4; ++k)
            bytes[at + offset + k] = static_cast<char>(cut >> (8 * k) & 0xFF);
    };
    // Both headers get the same size because minizip compares them when it opens an entry;
    // changing one alone would fail there and not reach the short read.
    setCompressedSize("PK\x03\x04", 18); // local header
    setCompressedSize("PK\x01\x02", 20); // central directory
    ASSERT_TRUE(folder.WriteFile("short.zip", bytes));

    // Each reader gives its result and what output it left (a file's content, or memory).
    const std::string output = folder.Join("out.bin");
    // The reader's call is passed as the argument ok, so it has finished before the output is
    // looked at.
    const auto leftFile = [&output](bool ok, std::string* left) {
        *left = std::filesystem::exists(output) ? Read(output) : "";
        return ok;
    };
    const struct {
        const char* name;
        std::function<bool(std::string* left)> read;
    } readers[] = {
        {"UnzipFirstEntry",
         [&](std::string* left) {
             return leftFile(
                 CFileUtil::UnzipFirstEntry(folder.Join("short.zip").c_str(), output.c_str()) == 1, left);
         }},
        {"UnzipFirstEntryOf",
         [&](std::string* left) {
             return leftFile(CFileUtil::UnzipFirstEntryOf(bytes, output.c_str()) == 1, left);
         }},
        {"FirstEntryOf",
         [&](std::string* left) {
             *left = "stale";
             // The string starts as "stale", so a reader that fails without clearing it is caught
             // by the size check.
             return CFileUtil::FirstEntryOf(bytes, left);
         }},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.name);
        // A file left by the reader before would otherwise be blamed on this one.
        std::filesystem::remove(output);
        std::string left;
        EXPECT_FALSE(r.read(&left)) << "an entry shorter than its declared size is not read whole";
        EXPECT_EQ(left.size(), 0u) << "and leaves no output";
    }
}

TEST(CheckList, ReleasesCompareByTheirNumbers) {
    const struct {
        const char *a, *b;
        // The sign of a against b. Parts compare as numbers, so 1.10 is above 1.9 and 1.01 equals
        // 1.1, and a missing part counts as a plain 0. For equal numbers a suffix sorts below none
        // and suffixes compare as text, which puts 2.0-beta below both 2 and 2.0-rc.
        int order;
    } cases[] = {
        {"2.0", "1.0", 1},
        {"1.10", "1.9", 1},
        {"1.0", "1.0.0", 0},
        {"0.9", "1.0", -1},
        {"2.0b", "2.0a", 1},
        {"10", "9", 1},
        {"1.01", "1.1", 0},
        {"2.0", "2.0.1", -1},
        // A numeric prefix is a number; a part with a suffix comes before the plain one.
        {"2.0-beta", "2.0", -1},
        {"2.0-beta", "2", -1},
        {"2.0-beta", "2.0-rc", -1},
        {"2.0-beta", "1.9", 1},
        {"9a", "10", -1},
        {"10a", "9", 1},
        {"1.0a", "1.0", -1},
        {"2.x", "2.0", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareReleases(c.a, c.b), c.order) << c.a << " vs " << c.b;
        // Swapping the arguments must flip the sign, so every row also tests the opposite order.
        EXPECT_EQ(CompareReleases(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
    // Lists of formats 3 and 4 keep the release and the types they name; format 3 names no
    // software type.
    CCheckList list;
    list.Add(Item("a", "", kA));
    list.SetRelease("2.1", 4, 7);
    for (uint32_t version : {CCheckList::kReleaseVersion, CCheckList::kTypedVersion}) {
        CCheckList back;
        ASSERT_TRUE(back.LoadBytes(list.Store(version))) << version;
        EXPECT_EQ(back.Version(), version);
        EXPECT_EQ(back.Release(), "2.1");
        EXPECT_EQ(back.InstallType(), 4);
        // -1 stands for a software type the format does not carry.
        EXPECT_EQ(back.SoftwareType(), version == CCheckList::kTypedVersion ? 7 : -1);
        ASSERT_EQ(back.GetCount(), 1);
        EXPECT_EQ(back.GetItem(0)->m_strPackageDigest, std::string(64, 'b'));
    }
}

TEST(FileUtil, UnzipFirstEntryOfARealPackage) {
    CTempSuiteFolder folder;
    std::string content;
    for (int i = 0; i < 20000; ++i)
        content += static_cast<char>(i * 7 % 251);
    ASSERT_TRUE(folder.WriteFile("src.bin", content));
    // The second argument becomes the entry's name inside the zip, here one with ".." in it, to
    // show that the reader writes to the path it is given.
    ASSERT_TRUE(publisher::ZipOne(folder.Join("src.bin"), "whatever/../name", folder.Join("p.zip")));
    EXPECT_EQ(CFileUtil::UnzipFirstEntry(folder.Join("p.zip").c_str(), folder.Join("out.bin").c_str()), 1);
    EXPECT_TRUE(CFileUtil::SameContent(folder.Join("src.bin").c_str(), folder.Join("out.bin").c_str()));
    // The entry's own name is ignored: nothing lands outside the output path.
    EXPECT_FALSE(std::filesystem::exists(folder.Join("name")));
    // A size cap, a non-zip and a missing zip leave no output.
    EXPECT_EQ(CFileUtil::UnzipFirstEntry(folder.Join("p.zip").c_str(), folder.Join("cap.bin").c_str(), 1000),
              0);
    EXPECT_FALSE(std::filesystem::exists(folder.Join("cap.bin")));
    EXPECT_EQ(CFileUtil::UnzipFirstEntry(folder.Join("src.bin").c_str(), folder.Join("x.bin").c_str()), 0);
    EXPECT_EQ(CFileUtil::UnzipFirstEntry(folder.Join("none.zip").c_str(), folder.Join("x.bin").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Join("x.bin")));

    EXPECT_TRUE(CFileUtil::IsInside(folder.Join("a/b"), folder.Path() + "/"));
    // Going into a and up twice ends beside the folder, though the text still begins with its
    // path.
    EXPECT_FALSE(CFileUtil::IsInside(folder.Join("a/../../b"), folder.Path() + "/"));
    // A path through this link looks inside by its text but leads to /tmp, so IsInside has to
    // follow links.
    std::filesystem::create_symlink("/tmp", folder.Join("link"));
    EXPECT_FALSE(CFileUtil::IsInside(folder.Join("link/x"), folder.Path() + "/"));
}
