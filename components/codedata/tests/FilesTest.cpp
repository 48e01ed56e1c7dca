/*
 * Checks that a number set survives being written out and read back, through a byte stream and
 * through a plain memory block. An in-memory sink collects what Save writes, and an in-memory
 * source plays those bytes to Load, so no disk is involved. The failure tests spoil a good image
 * or block in a known way, then check that the call returns false and the receiving set still
 * holds its earlier records.
 */
#include "components/codedata/tests/FakeLottery.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
using Rec = std::vector<uint8_t>;
using Bytes = std::vector<uint8_t>;

struct MemorySink : ByteSink {
    Bytes bytes;
    size_t failAfter = SIZE_MAX; // a disk that fills up
    // Refuses a write whole rather than storing part of it. With the default limit of SIZE_MAX no
    // write is refused.
    bool Write(const void* data, size_t size) override {
        if (bytes.size() + size > failAfter)
            return false;
        bytes.insert(bytes.end(), static_cast<const uint8_t*>(data),
                     static_cast<const uint8_t*>(data) + size);
        return true;
    }
};
struct MemorySource : ByteSource {
    Bytes bytes;
    size_t at = 0;
    explicit MemorySource(Bytes b) : bytes(std::move(b)) {}
    // Gives a short count at the end and then 0, as a file would. The position never passes the
    // size, so the subtraction cannot wrap.
    size_t Read(void* data, size_t size) override {
        size_t n = std::min(size, bytes.size() - at);
        if (n)
            std::memcpy(data, bytes.data() + at, n);
        at += n;
        return n;
    }
};

// The first record fixes the shape: 7 numbers with extraCount 1 make 6 main and 1 extra. The list
// must therefore not be empty. Equal records are all kept.
CodeSet Make(FakeLottery& lottery, std::vector<Rec> records, int extraCount, const uint8_t* entry = nullptr) {
    CodeSet set(&lottery);
    EXPECT_TRUE(set.Create(0, int(records[0].size()) - extraCount, extraCount, entry));
    for (const Rec& r : records)
        set.AddRecord(r.data(), false);
    return set;
}

TEST(FltFile, RoundTrip) {
    FakeLottery ssq = FakeLottery::Balls(6, 33, 1, 16);
    const std::vector<uint8_t> entry = Entry({0, 5});
    CodeSet tickets = Make(ssq, {{1, 2, 3, 4, 5, 6, 7}, {3, 9, 17, 21, 28, 33, 12}}, 1);
    CodeSet projected = Make(ssq, {{1, 33}, {2, 30}}, 0, entry.data());
    for (CodeSet* set : {&tickets, &projected}) {
        MemorySink sink;
        ASSERT_TRUE(set->Save(sink));
        CodeSet read(&ssq);
        // Created without extra numbers on purpose: the counts and the entry compared below have
        // to come from the loaded bytes.
        ASSERT_TRUE(read.Create(0, 0, 0, nullptr));
        MemorySource source(sink.bytes);
        ASSERT_TRUE(read.Load(source));
        EXPECT_EQ(read.MainCount(), set->MainCount());
        EXPECT_EQ(read.ExtraCount(), set->ExtraCount());
        EXPECT_EQ(read.Entry() != nullptr, set->Entry() != nullptr);
        EXPECT_EQ(Records(read), Records(*set));
    }
    MemorySink full;
    // The image is longer than 20 bytes, so one of the writes is refused and Save has to pass that
    // on.
    full.failAfter = 20;
    EXPECT_FALSE(tickets.Save(full)) << "a failed write is reported";
}

TEST(FltFile, DamagedFilesLeaveTheSetUnchanged) {
    FakeLottery ssq = FakeLottery::Balls(6, 33);
    CodeSet source = Make(ssq, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, 0);
    MemorySink sink;
    ASSERT_TRUE(source.Save(sink));
    const Bytes good = sink.bytes;
    struct Row {
        const char* name;
        Bytes bytes;
    };
    // The rows that start as an intact copy are spoiled below by their index, so a row added or
    // moved here means adjusting those indexes.
    std::vector<Row> rows = {
        {"empty file", {}},
        {"bad magic", good},
        {"other version", good},
        {"counts impossible", good},
        {"header cut short", Bytes(good.begin(), good.begin() + 10)},
        {"count cut short", Bytes(good.begin(), good.begin() + 15)},
        {"records cut short", Bytes(good.begin(), good.end() - 1)},
        {"count far beyond the bytes", good},
    };
    rows[1].bytes[0] = 'X';
    rows[2].bytes[4] = 9;
    rows[3].bytes[10] = 0;
    rows[7].bytes[16] = 0x7F;
    FakeLottery digits = FakeLottery::Digits(3);
    CodeSet otherFamily = Make(digits, {{1, 2, 3}}, 0);
    MemorySource fromBalls(good);
    EXPECT_FALSE(otherFamily.Load(fromBalls)) << "a file of another family";
    EXPECT_EQ(otherFamily.Count(), 1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The set starts with a ticket the image does not contain, so a load that fails halfway
        // but has already changed something would show.
        CodeSet set = Make(ssq, {{2, 4, 6, 8, 10, 12}}, 0);
        MemorySource in(row.bytes);
        EXPECT_FALSE(set.Load(in));
        EXPECT_EQ(Records(set), (std::vector<Rec>{{2, 4, 6, 8, 10, 12}}));
    }
}

TEST(CodeBlock, ExportImport) {
    FakeLottery ssq = FakeLottery::Balls(6, 33, 1, 16);
    CodeSet set = Make(ssq, {{1, 2, 3, 4, 5, 6, 7}, {3, 9, 17, 21, 28, 33, 12}}, 1);
    CodeBlock block{};
    ASSERT_TRUE(set.ExportBlock(&block));
    EXPECT_EQ(block.mainCount, 6);
    EXPECT_EQ(block.extraCount, 1);
    EXPECT_EQ(block.count, 2u);
    CodeSet read(&ssq);
    ASSERT_TRUE(read.Create(0, 0, 0, nullptr));
    ASSERT_TRUE(read.ImportBlock(&block));
    EXPECT_EQ(Records(read), Records(set));
    // The exported array belongs to the caller, who releases it with free once the import has read
    // it.
    std::free(block.data);
    CodeBlock missing{6, 0, 5, nullptr};
    EXPECT_FALSE(read.ImportBlock(&missing)) << "records announced but no data";
    CodeBlock noMain{0, 1, 0, nullptr};
    EXPECT_FALSE(read.ImportBlock(&noMain));
    EXPECT_EQ(read.Count(), 2);
}
} // namespace
