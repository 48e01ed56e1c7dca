/*
 * Checks how lists of three-digit numbers are saved, loaded, parsed from text and exported as
 * text. Files in the current form come from SaveBigBaseFile, while older and damaged ones are put
 * together byte by byte with the helpers below and written to a temporary folder. Loading appends
 * records to a CProjectFile, so the tests look at the number of records as well as their content.
 * The parser and the exporter work on 1000 flags, one for each number from 000 to 999.
 */
#include "toolkit/bigbase/BigBaseFile.h"
#include "testing/TempSuiteFolder.h"
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

// Binary mode keeps line ends and zero bytes as they are on disk. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Appends the four bytes in the machine's own order; the headers spelled out in the tests are
// little-endian.
void PutI32(std::string& s, int32_t v) {
    s.append(reinterpret_cast<const char*>(&v), 4);
}

// One older-form big base: selected, length-prefixed name, stored count, entries.
void PutOlder(std::string& s, int32_t selected, const std::string& name, int32_t storedCount,
              const std::vector<uint32_t>& entries) {
    PutI32(s, selected);
    // Names under 255 bytes have a one-byte length. Longer ones have the byte 0xFF and then a
    // 16-bit length, so 300 is written as FF 2C 01.
    if (name.size() < 255) {
        s.push_back(char(name.size()));
    } else {
        s.push_back(char(0xFF));
        uint16_t len = uint16_t(name.size());
        s.append(reinterpret_cast<const char*>(&len), 2);
    }
    s += name;
    // The stored count and the number of entries are written independently, so a test can make
    // them disagree.
    PutI32(s, storedCount);
    PutI32(s, int32_t(entries.size()));
    for (uint32_t e : entries)
        s.append(reinterpret_cast<const char*>(&e), 4);
}

// Each number is used as an index, so it must be below size; the default covers 000 to 999.
std::vector<uint32_t> Entries(std::initializer_list<int> numbers, size_t size = 1000) {
    std::vector<uint32_t> entries(size, 0);
    for (int n : numbers)
        entries[size_t(n)] = 1;
    return entries;
}

} // namespace

TEST(BigBaseFile, CurrentFormRoundTripsByteForByte) {
    CTempSuiteFolder folder;
    CProjectFile file;
    // Zeroed first, so that the unused bytes have known values when the whole record is compared
    // with memcmp.
    ProjectRecord record{};
    record.selected = 1;
    std::strcpy(record.name, "\xB4\xF3\xB5\xD7"); // 大底 in GBK
    record.flags[7] = record.flags[999] = 1;
    record.numberCount = 2;
    file.records = {record, ProjectRecord{}};
    const std::string path = folder.Join("a.prj");
    ASSERT_TRUE(SaveBigBaseFile(path.c_str(), &file));
    const std::string bytes = ReadAll(path);
    // Two records of 1525 bytes follow the 16-byte header, 3066 bytes in all. In each record the
    // 1000 flags take up the end, from offset 525.
    ASSERT_EQ(bytes.size(), 16u + 2 * 1525);
    EXPECT_EQ(bytes.substr(0, 8), std::string("project\0", 8));
    // The version, 1, comes first and then the record count, 2, each as four little-endian bytes.
    EXPECT_EQ(bytes.substr(8, 8), std::string("\1\0\0\0\2\0\0\0", 8));
    EXPECT_EQ(bytes[16 + 525 + 7], 1) << "flag of 007 sits at record offset 525 + 7";

    CProjectFile loaded;
    loaded.records.push_back(ProjectRecord{}); // loading appends, existing records stay
    ASSERT_EQ(LoadBigBaseFile(path.c_str(), &loaded), 1);
    // The one record already there plus two from the file make three, so the saved record is found
    // at index 1.
    ASSERT_EQ(loaded.records.size(), 3u);
    EXPECT_EQ(std::memcmp(&loaded.records[1], &record, sizeof record), 0);

    CProjectFile empty;
    const std::string emptyPath = folder.Join("empty.prj");
    ASSERT_TRUE(SaveBigBaseFile(emptyPath.c_str(), &empty));
    EXPECT_EQ(ReadAll(emptyPath).size(), 16u) << "an empty list is written as the 16-byte header";
}

TEST(BigBaseFile, ReadsEveryFormAndAppendsNothingFromDamage) {
    std::string older;
    PutI32(older, 2);
    PutOlder(older, 0x101, "first", 99, Entries({0, 5, 999}));        // stored count disagrees
    // Needs the long form of the name length, and has 200 entries more than there are numbers.
    PutOlder(older, 0, std::string(300, 'x'), 1, Entries({3}, 1200)); // long name, extra entries
    std::string shortEntries;
    PutI32(shortEntries, 1);
    PutOlder(shortEntries, 1, "few", 0, Entries({2}, 10)); // missing entries count as 0

    std::string current(8, '\0');
    std::memcpy(current.data(), "project", 8);
    // Complete apart from its version, 2, so the version alone must be what keeps its record out.
    std::string version2 = current + std::string("\2\0\0\0\1\0\0\0", 8) + std::string(1525, '\1');
    // The header promises three records but the data ends 700 bytes into the second, so one whole
    // record can be kept.
    std::string truncated = current + std::string("\1\0\0\0\3\0\0\0", 8) + std::string(1525 + 700, '\0');
    // Only the first seven bytes are changed. Taken as an older-form count, the leading "proj"
    // would be more than a billion.
    std::string projec = "projecX" + older.substr(7);

    struct Row {
        const char* name;
        std::string bytes;
        size_t records;
    } rows[] = {
        {"older form", older, 2},
        {"older form with fewer than 1000 entries", shortEntries, 1},
        {"older form cut short", older.substr(0, older.size() - 3), 0},
        {"older form with an absurd count", std::string("\xFF\xFF\xFF\x7F", 4), 0},
        {"current form of another version", version2, 0},
        {"current form short of its count keeps whole records", truncated, 1},
        {"'projec' and other bytes is not the current form", projec, 0},
        {"empty file", std::string(), 0},
    };
    CTempSuiteFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(folder.WriteFile("f.prj", row.bytes));
        CProjectFile out;
        // The answer is 1 for any file that could be opened, damaged or empty ones included, so
        // callers have to look at the records. A cut older file loses all its records, even the
        // complete first one, while a cut current file keeps the whole ones.
        EXPECT_EQ(LoadBigBaseFile(folder.Join("f.prj").c_str(), &out), 1);
        EXPECT_EQ(out.records.size(), row.records);
        // The version of the file is not taken over: the list still says 1 after a version 2 file.
        EXPECT_EQ(out.version, 1u);
    }

    ASSERT_TRUE(folder.WriteFile("f.prj", older));
    CProjectFile out;
    ASSERT_EQ(LoadBigBaseFile(folder.Join("f.prj").c_str(), &out), 1);
    ASSERT_EQ(out.records.size(), 2u);
    EXPECT_EQ(+out.records[0].selected, 1) << "selected is the low byte of the stored value";
    EXPECT_STREQ(out.records[0].name, "first");
    // The stored count was 99, but the entries for 0, 5 and 999 give 3.
    EXPECT_EQ(+out.records[0].numberCount, 3) << "the count comes from the entries";
    EXPECT_EQ(out.records[0].flags[999], 1);
    // The 300-byte name is cut to 259 bytes and still ends in a zero.
    EXPECT_EQ(std::strlen(out.records[1].name), 259u);
    EXPECT_EQ(+out.records[1].numberCount, 1);

    CProjectFile none;
    // A missing file is the case that answers 0, unlike a damaged one.
    EXPECT_EQ(LoadBigBaseFile(folder.Join("missing.prj").c_str(), &none), 0);

    // A double-byte character across the 259th byte is dropped whole, not split.
    std::string straddling;
    PutI32(straddling, 1);
    // The first byte of the character is byte 259 and its second is byte 260, so a plain cut at
    // 259 would keep half of it; 258 bytes must remain.
    PutOlder(straddling, 1, std::string(258, 'x') + "\xD6\xD0", 1, Entries({4}));
    ASSERT_TRUE(folder.WriteFile("f.prj", straddling));
    CProjectFile cut;
    ASSERT_EQ(LoadBigBaseFile(folder.Join("f.prj").c_str(), &cut), 1);
    ASSERT_EQ(cut.records.size(), 1u);
    EXPECT_EQ(std::string(cut.records[0].name), std::string(258, 'x'));
}

TEST(BigBaseFile, TextRuleAndTextExport) {
    struct Row {
        const char* name;
        const char* text;
        int count;
        std::vector<int> numbers;
    } rows[] = {
        {"groups of three, short last group dropped", "123 45,6 7", 2, {123, 456}},
        {"separators between digits", "1-2-3", 1, {123}},
        {"ten digits", "1234567890", 3, {123, 456, 789}},
        {"two digits", "12", 0, {}},
        {"six zeros give 000 once", "000000", 1, {0}},
        {"Chinese text skipped", "\xBA\xC5 012\xC2\xEB", 1, {12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        uint8_t flags[1000];
        // Filled with a non-zero value, so a flag the parser failed to clear would show up in the
        // count below.
        std::memset(flags, 7, sizeof flags);
        // Digits are collected across separators: "123 45,6 7" gives 123 and 456, and the lone 7
        // is dropped. The answer counts different numbers, so "000000" yields 000 twice but counts
        // 1.
        EXPECT_EQ(ParseNumberText(row.text, flags), row.count);
        int set = 0;
        for (int n : row.numbers)
            EXPECT_EQ(flags[n], 1) << n;
        // Counting every non-zero flag also catches numbers set beyond the expected ones.
        for (uint8_t f : flags)
            set += f != 0;
        EXPECT_EQ(set, row.count) << "the flags are cleared first";
    }

    CTempSuiteFolder folder;
    // The exporter takes its flags as unsigned int, whereas the parser fills bytes, so the two
    // arrays cannot be exchanged.
    unsigned int flags[1000] = {};
    for (int n = 0; n < 10; ++n)
        flags[n] = 1;
    ASSERT_TRUE(WriteBigBaseText(folder.Join("t.txt").c_str(), flags));
    EXPECT_EQ(ReadAll(folder.Join("t.txt")), "000 001 002 003 004 005 006 007 008 009 \r\n");
    // An eleventh number starts a second line. The line end comes only after a full ten, so "500 "
    // ends in its blank, and the second export replaces the first file's text instead of adding to
    // it.
    flags[500] = 1;
    ASSERT_TRUE(WriteBigBaseText(folder.Join("t.txt").c_str(), flags));
    EXPECT_EQ(ReadAll(folder.Join("t.txt")), "000 001 002 003 004 005 006 007 008 009 \r\n500 ");
}
