/*
 * Hand-builds condition blocks byte by byte and checks how a condition object loads and saves
 * them, plus the free functions that parse a body and read a tolerance list. MakeBody writes the
 * body in either item head form, BlockBytes adds the prefix and trailing bytes, and a TestFile
 * carries the result into Load. The fixture gives each test one initialized condition, so cases
 * looped inside a test reuse it and each Load must replace what the previous one left. The last
 * two tests need no fixture because they work on plain records and headers.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include "toolkit/tests/condition/TestFile.h"
#include "toolkit/tests/condition/ToyCondition.h"

namespace {

// Low byte first, so 0x1234 is stored as 34 12; anything above 16 bits is dropped.
void PutU16(std::vector<BYTE>* v, int x) {
    v->push_back(BYTE(x));
    v->push_back(BYTE(x >> 8));
}
void PutU32(std::vector<BYTE>* v, DWORD x) {
    for (int i = 0; i < 4; ++i)
        v->push_back(BYTE(x >> (8 * i)));
}
// Takes exactly 32 bytes whatever the text length. Copying at most 31 into a zeroed array keeps a
// terminating NUL and makes the padding predictable, which the byte comparisons rely on.
void PutName(std::vector<BYTE>* v, const char* s) {
    char name[32] = {};
    std::strncpy(name, s, 31);
    v->insert(v->end(), name, name + 32);
}

// A body written by hand: header, optional tolerance list, items of the given head form.
struct Item {
    int id;
    const char* name;
    BYTE flags;
    BYTE format;
    // Raw bytes that may contain NULs, so the string's size is the length written to the item
    // head.
    std::string data;
    std::string extra;
};
// The fixed header is 38 bytes: FCID 2, name 32, then four single bytes, with the item count at
// offset 36 and the tolerance text length at 37. The damage test patches those offsets directly,
// so a layout change here must be repeated there. Item count and text length are cut to one byte
// each.
std::vector<BYTE> MakeBody(const std::vector<Item>& items, const char* tolText, bool v2, BYTE flags = 0xF0) {
    std::vector<BYTE> b;
    PutU16(&b, CToyCondition::FCID);
    PutName(&b, "自选");
    b.push_back(flags);
    b.push_back(1);
    b.push_back(BYTE(items.size()));
    b.push_back(BYTE(std::strlen(tolText)));
    if (*tolText) {
        // One entry per possible error count, 0 to the number of items, hence the <=. Three items
        // give 0,1,0,0. The text is not parsed, so "1-2" produces the same map.
        for (size_t e = 0; e <= items.size(); ++e)
            b.push_back(e == 1 ? 1 : 0);
        // The terminator is stored too, although the length byte in the header leaves it out.
        b.insert(b.end(), tolText, tolText + std::strlen(tolText) + 1);
    }
    for (const Item& it : items) {
        PutU16(&b, it.id);
        PutName(&b, it.name);
        b.push_back(it.flags);
        b.push_back(it.format);
        // The form changes only the width of the two lengths: 36 + 2 + 2 = 40 bytes per head here,
        // 36 + 4 + 4 = 44 otherwise.
        if (v2) {
            PutU16(&b, int(it.data.size()));
            PutU16(&b, int(it.extra.size()));
        } else {
            PutU32(&b, DWORD(it.data.size()));
            PutU32(&b, DWORD(it.extra.size()));
        }
        b.insert(b.end(), it.data.begin(), it.data.end());
        b.insert(b.end(), it.extra.begin(), it.extra.end());
    }
    return b;
}

// A file holding one block: u16 FCID, u32 length, body, then trailing bytes of a next block;
// positioned after the prefix, as the caller of Load leaves it.
std::vector<BYTE> BlockBytes(const std::vector<BYTE>& body, DWORD length, const std::string& after = "NEXT") {
    std::vector<BYTE> b;
    PutU16(&b, CToyCondition::FCID);
    // Taken from the caller rather than from body.size(), so a test can make the prefix disagree
    // with the body.
    PutU32(&b, length);
    b.insert(b.end(), body.begin(), body.end());
    b.insert(b.end(), after.begin(), after.end());
    return b;
}

class ConditionBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue entry is registered before Initialize receives the host.
        m_host.m_config.m_entries.push_back(&m_catalogue.descriptor);
        m_cond = new CToyCondition;
        ASSERT_EQ(1, m_cond->Initialize(&m_host, CToyCondition::FCID));
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the host and catalogue
        // still exist during this call.
        m_cond->Destroy(1);
    }
    // Built from pointer and length, so embedded NULs take part in the comparison.
    std::string Data(const SubCondition& s) { return std::string(reinterpret_cast<char*>(s.data), s.dataLength); }
    std::string Extra(const SubCondition& s) {
        return std::string(reinterpret_cast<char*>(s.extra), s.extraLength);
    }

    condfake::FakeHost m_host;
    ToyCatalogue m_catalogue;
    CToyCondition* m_cond = nullptr;
};

// Explicit lengths are needed because a plain literal would end at its first NUL: "\x01\x00" would
// shrink to one byte. Only the second item has extra bytes, so both empty and filled extras are
// covered.
const std::vector<Item> kItems = {
    {1, "奇偶", 0xE1, 1, std::string("\x01\x00", 2), ""},
    {2, "号码", 0xA0, 1, std::string("1,3\0", 4), std::string("\0\1\0\1\0\0\0\0\0\0", 10)},
    {2, "号码2", 0x40, 4, std::string("\x05\x06\x07", 3), ""},
};

TEST_F(ConditionBlockTest, SaveWritesPrefixLengthAndLeavesPositionAfterIt) {
    // The start position 1 lies inside HEAD, yet the sizes checked below require all four bytes to
    // be kept and the block to follow them.
    TestFile f({'H', 'E', 'A', 'D'}, 1);
    std::vector<BYTE> body = MakeBody(kItems, "1", false);
    TestFile in(BlockBytes(body, DWORD(body.size())), 6);
    ASSERT_EQ(1, m_cond->Load(in.handle(), 3));

    ASSERT_EQ(1, m_cond->Save(f.handle()));
    EXPECT_EQ(4u + 6u, f.pos()) << "Save leaves the position just after the length field";
    std::vector<BYTE> saved = f.bytes();
    ASSERT_EQ(4u + 6u + body.size(), saved.size());
    DWORD length = 0;
    // Offset 6 is the 4 bytes of HEAD plus the 2-byte FCID; the body then starts at 10.
    std::memcpy(&length, saved.data() + 6, 4);
    EXPECT_EQ(body.size(), length) << "the length counts the bytes after the 6-byte prefix";
    EXPECT_EQ(0, std::memcmp(saved.data() + 10, body.data(), body.size())) << "saved body is byte-equal to the loaded one";
}

TEST_F(ConditionBlockTest, LoadReadsItemsOfBothFormsAndStopsAtBlockEnd) {
    struct Case {
        const char* name;
        int version;
        bool v2;
        const char* tolerance;
    };
    // Versions 3 and 0x83 share one head form, 2 and 0x82 the other, so the high bit must not
    // affect the choice. An empty tolerance follows a filled one, which also shows that the old
    // list is dropped.
    const Case cases[] = {
        {"current form", 3, false, "1"},
        {"current form, flagged version", 0x83, false, ""},
        {"older 40-byte heads", 2, true, "1-2"},
        {"older heads, flagged version", 0x82, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> body = MakeBody(kItems, c.tolerance, c.v2);
        TestFile f(BlockBytes(body, DWORD(body.size())), 6);
        ASSERT_EQ(1, m_cond->Load(f.handle(), c.version));
        EXPECT_EQ(6u + body.size(), f.pos()) << "Load leaves the position at the end of the block";
        ConditionRecord* r = m_cond->GetHeader();
        EXPECT_STREQ("自选", r->header.name);
        EXPECT_EQ(0xF0, r->header.flags);
        ASSERT_EQ(3, r->header.subCount);
        EXPECT_EQ(std::strlen(c.tolerance), r->header.toleranceLength);
        if (*c.tolerance)
            EXPECT_STREQ(c.tolerance, ToleranceText(r->header, r->tolerance));
        else
            EXPECT_EQ(nullptr, r->tolerance);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(kItems[size_t(i)].name);
            EXPECT_EQ(+kItems[size_t(i)].id, r->items[i].id);
            EXPECT_STREQ(kItems[size_t(i)].name, r->items[i].name);
            EXPECT_EQ(kItems[size_t(i)].flags, r->items[i].flags);
            EXPECT_EQ(kItems[size_t(i)].format, r->items[i].format);
            EXPECT_EQ(kItems[size_t(i)].data, Data(r->items[i]));
            EXPECT_EQ(kItems[size_t(i)].extra, Extra(r->items[i]));
        }
    }
}

TEST_F(ConditionBlockTest, OlderBlockIsSavedInTheCurrentForm) {
    std::vector<BYTE> v2 = MakeBody(kItems, "1", true);
    TestFile in(BlockBytes(v2, DWORD(v2.size())), 6);
    ASSERT_EQ(1, m_cond->Load(in.handle(), 2));
    TestFile out;
    ASSERT_EQ(1, m_cond->Save(out.handle()));
    // Each of the three heads grows by 4 bytes, so the 183-byte older body is expected back as 195
    // bytes.
    std::vector<BYTE> v3 = MakeBody(kItems, "1", false);
    std::vector<BYTE> saved = out.bytes();
    ASSERT_EQ(6u + v3.size(), saved.size());
    EXPECT_EQ(0, std::memcmp(saved.data() + 6, v3.data(), v3.size()));
}

TEST_F(ConditionBlockTest, DamagedBlocksAreRefusedWithoutReadingPastThem) {
    std::vector<BYTE> good = MakeBody(kItems, "1", false);
    struct Case {
        const char* name;
        std::vector<BYTE> body;
        DWORD length;  // prefix length
    };
    std::vector<BYTE> hugeData = good;
    // data length of the first item (after header 38, list 4+1+1=6, head bytes 36..39)
    size_t firstItem = 38 + (3 + 1 + 2);
    // Sets the little-endian length 2 to 0x7F0000FF, still positive as a signed 32-bit value.
    hugeData[firstItem + 36] = 0xFF;
    hugeData[firstItem + 39] = 0x7F;
    std::vector<BYTE> manyItems = good;
    // The tolerance list alone would then need 201 + 1 + 1 = 203 bytes, while 157 follow the
    // header in the block.
    manyItems[36] = 200;  // item count far beyond the bytes present
    std::vector<BYTE> longTolerance = good;
    longTolerance[37] = 250;
    const Case cases[] = {
        {"body shorter than the header", std::vector<BYTE>(good.begin(), good.begin() + 20), 20},
        {"truncated in the last item's data", std::vector<BYTE>(good.begin(), good.end() - 2), DWORD(good.size() - 2)},
        {"data length beyond the block", hugeData, DWORD(hugeData.size())},
        {"item count beyond the block", manyItems, DWORD(manyItems.size())},
        {"tolerance text beyond the block", longTolerance, DWORD(longTolerance.size())},
        {"prefix length shorter than the body", good, DWORD(good.size() - 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 64 trailing bytes mean the file goes on after the block, so running out of file
        // cannot stand in for checking the prefix length.
        TestFile f(BlockBytes(c.body, c.length, std::string(64, 'N')), 6);
        EXPECT_EQ(0, m_cond->Load(f.handle(), 3)) << "a damaged block is refused";
        ConditionRecord* r = m_cond->GetHeader();
        EXPECT_EQ(0, r->header.subCount) << "and read as empty";
        EXPECT_EQ(nullptr, r->items);
        EXPECT_EQ(nullptr, r->tolerance);
        EXPECT_EQ(6u + c.length, f.pos()) << "the position is the block end the prefix gives";
        // The FCID must survive the clearing of the record.
        EXPECT_EQ(CToyCondition::FCID, r->header.FCID);
    }
}

TEST(ConditionBodyTest, LengthsAreCheckedWithoutAPrefix) {
    std::vector<BYTE> good = MakeBody(kItems, "", false);
    // The whole buffer stays in memory and only the stated size shrinks, so the parser has to go
    // by that size. Every cut must fail because the last item ends in data bytes.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        ConditionRecord r{};
        size_t used = 0;
        EXPECT_FALSE(ReadConditionBody(good.data(), cut, 3, &r, &used)) << "cut at " << cut;
        EXPECT_EQ(nullptr, r.items);
    }
    ConditionRecord r{};
    size_t used = 0;
    ASSERT_TRUE(ReadConditionBody(good.data(), good.size(), 3, &r, &used));
    EXPECT_EQ(good.size(), used);
    ClearConditionRecord(&r);
}

TEST(ToleranceListTest, MaxErrorsIsTheHighestAllowedCount) {
    struct Case {
        const char* name;
        std::vector<BYTE> map;
        int expected;
    };
    const Case cases[] = {
        {"none allowed", {0, 0, 0}, 0},
        {"zero only", {1, 0, 0}, 0},
        {"one and two", {0, 1, 1}, 2},
        {"gap", {1, 0, 1, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConditionHeader h{};
        // The map has one more entry than there are items, and the text starts right after it, at
        // offset subCount + 1.
        h.subCount = BYTE(c.map.size() - 1);
        h.toleranceLength = 1;
        std::vector<BYTE> list = c.map;
        list.push_back('x');
        list.push_back(0);
        // The highest set index wins even across a gap: 1,0,1,0 gives 2. A result of 0 can mean
        // either that only zero errors are allowed or that no count is.
        EXPECT_EQ(c.expected, ToleranceMaxErrors(h, list.data()));
        EXPECT_STREQ("x", ToleranceText(h, list.data()));
    }
    // With no list the text is an empty string rather than null.
    ConditionHeader none{};
    EXPECT_EQ(0, ToleranceMaxErrors(none, nullptr));
    EXPECT_STREQ("", ToleranceText(none, nullptr));
}

}  // namespace
