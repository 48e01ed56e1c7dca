/*
 * Checks what the component keeps about lotteries: the list and the current one, the play type
 * tables, the selection, the values stored per lottery and the text formats per family. Each test
 * starts a component on the fixture's folder, changes something and mostly calls Restart, which
 * saves and loads again, to see what the next run reads. Several calls act on the current lottery,
 * so SetCurrentLottery has to come before them. Getters with a final flag read the user's record
 * for 0 and the shipped one for 1.
 */
#include <cstring>

#include "ConfigFixture.h"
#include "components/config/Lotteries.h"
#include "interfaces/Lottery.h"
#include "interfaces/LotteryDescription.h"

namespace {

using LotteryTest = ConfigFixture;

TEST_F(LotteryTest, ShippedListAndCurrentLottery) {
    zovcfg::CConfig& c = Start();
    // Fatal, since the indexes below assume eight entries: 0 to 7 are valid, and 8 and -1 must
    // both give the id 0.
    ASSERT_EQ(c.GetLotteryCount(), 8);
    EXPECT_EQ(c.GetLotteryId(0), LOTTERY_FC3D);
    EXPECT_EQ(c.GetLotteryId(4), LOTTERY_SSQ);
    EXPECT_EQ(c.GetLotteryId(5), LOTTERY_DLT);
    EXPECT_EQ(c.GetLotteryId(7), LOTTERY_HC1);
    EXPECT_EQ(c.GetLotteryId(8), 0u);
    EXPECT_EQ(c.GetLotteryId(-1), 0u);
    EXPECT_EQ(c.GetCurrentLottery(), 0);
    c.SetCurrentLottery(4);
    c.SetCurrentLottery(99);  // outside the list: ignored
    EXPECT_EQ(c.GetCurrentLottery(), 4);
    EXPECT_EQ(Restart().GetCurrentLottery(), 4);
}

TEST_F(LotteryTest, ListFromSystemSettings) {
    struct Row {
        const char* name;
        const char* section;
        std::vector<DWORD> expected;
    };
    // Ids are read as hexadecimal with or without the 0x prefix. One unreadable entry discards the
    // whole list, so the valid Lottery0 of the second row is not kept either.
    const Row rows[] = {
        {"hex ids", "[LOTTERY]\nCount=2\nLottery0=12001070\nLottery1=0x22004070\n", {LOTTERY_SSQ, LOTTERY_DLT}},
        {"a bad entry falls back to the shipped list", "[LOTTERY]\nCount=2\nLottery0=12001070\nLottery1=zz\n",
         zovcfg::ShippedLotteries()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The settings must be on disk before Start, because the list is expected from the
        // component started next. Each row overwrites the file of the row before.
        WriteFile("RXSystem.ini", row.section);
        zovcfg::CConfig& c = Start();
        ASSERT_EQ(c.GetLotteryCount(), int(row.expected.size()));
        for (size_t i = 0; i < row.expected.size(); ++i)
            EXPECT_EQ(c.GetLotteryId(int(i)), row.expected[i]);
    }
}

TEST_F(LotteryTest, LotteryInfoLayoutAndStorage) {
    zovcfg::CConfig& c = Start();
    c.SetCurrentLottery(1);
    // The record is over 32,000 bytes, so it goes on the heap. It is compared byte for byte after
    // the restart.
    auto info = std::make_unique<LotteryInfo>();
    // Index -1 stands for the current lottery, here 1, as the id check below confirms.
    ASSERT_EQ(c.GetLotteryInfo(info.get(), -1, 0), 1);
    EXPECT_EQ(+info->lotteryId, c.GetLotteryId(1));
    // The shipped table of a three-digit lottery: the ordered pairs of positions.
    ASSERT_EQ(info->playTypeCount, 3);
    EXPECT_STREQ(info->playTypes[2].name, "奖号23位");
    EXPECT_EQ(info->playTypes[2].positionCount, 2);
    EXPECT_EQ(info->playTypes[2].positions[0], 1);
    // The analysis tables start at two numbers, so the table for n numbers has index n - 2 and
    // three numbers use index 1.
    ASSERT_EQ(info->analysisModeCount[3 - 2], 1);
    EXPECT_STREQ(info->analysisModes[3 - 2][0].name, "玩法321位");

    // Entry k at 11 + (k - 1) * 46, analysis table of n numbers at 4611 + (n - 2) * 4600.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(info.get());
    // Entry 3 starts at 11 + 2 * 46 = 103. The odd start shows that the record is packed, so any
    // padding added to it would break the stored layout.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&info->playTypes[2]) - bytes, 11 + 2 * 46);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&info->analysisModes[3 - 2][0]) - bytes, 4611 + 4600);
    // The end of the last entry is 4611 + 5 * 4600 + 99 * 46 + 46 = 32211, which covers six tables
    // of 100 entries.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&info->analysisModes[7 - 2][99]) - bytes + 46, 32211);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&info->analysisModeCount[3 - 2]) - bytes, 6);

    info->playTypeCount = 1;
    info->playTypes[0].flags = PLAYTYPE_TAIL_DIGITS;
    std::strcpy(info->playTypes[0].name, "奖号12位");
    info->playTypes[0].positionCount = 2;
    info->playTypes[0].positions[1] = 1;
    info->analysisModeCount[1] = 3;
    ASSERT_EQ(c.SetLotteryInfo(info.get(), -1, 0), 1);
    EXPECT_EQ(c.SetLotteryInfo(info.get(), -1, 1), 0) << "the system store is read-only";

    zovcfg::CConfig& next = Restart();
    auto back = std::make_unique<LotteryInfo>();
    ASSERT_EQ(next.GetLotteryInfo(back.get(), 1, 0), 1);
    EXPECT_EQ(std::memcmp(back.get(), info.get(), sizeof(LotteryInfo)), 0);
    // Reading the shipped record shows that the change made above went to the user's store only.
    ASSERT_EQ(next.GetLotteryInfo(back.get(), 1, 1), 1);
    EXPECT_EQ(back->playTypeCount, 3) << "the shipped default is unchanged";
    // The list has indexes 0 to 7, so 8 must be refused for reading and for writing.
    EXPECT_EQ(next.GetLotteryInfo(back.get(), 8, 0), 0);
    EXPECT_EQ(next.SetLotteryInfo(info.get(), 8, 0), 0);
}

TEST_F(LotteryTest, SelectionPerLottery) {
    zovcfg::CConfig& c = Start();
    LotterySelection s{};
    // A lottery without a stored selection still succeeds: the record comes back with the
    // lottery's id filled in and the choices at 0.
    ASSERT_EQ(c.GetLotterySelection(LOTTERY_SSQ, &s), 1);
    EXPECT_EQ(+s.lotteryId, LOTTERY_SSQ);
    EXPECT_EQ(s.codeType + s.playTypeIndex + s.analysisModeIndex, 0);
    const LotterySelection chosen{LOTTERY_SSQ, 1, 2, 3};
    ASSERT_EQ(c.SetLotterySelection(LOTTERY_SSQ, &chosen), 1);
    zovcfg::CConfig& next = Restart();
    ASSERT_EQ(next.GetLotterySelection(LOTTERY_SSQ, &s), 1);
    EXPECT_EQ(std::memcmp(&s, &chosen, sizeof s), 0);
    ASSERT_EQ(next.GetLotterySelection(LOTTERY_DLT, &s), 1);
    EXPECT_EQ(s.playTypeIndex, 0) << "another lottery keeps its own selection";
}

TEST_F(LotteryTest, ChoicesAreStoredWhenMade) {
    zovcfg::CConfig& c = Start();
    c.SetCurrentLottery(4);
    const LotterySelection chosen{LOTTERY_SSQ, 1, 2, 3};
    ASSERT_EQ(c.SetLotterySelection(LOTTERY_SSQ, &chosen), 1);
    // Both setters must have written their change already, otherwise it would still be pending
    // here.
    EXPECT_FALSE(c.IsModified()) << "nothing left to save";
    // No Save: the next run sees what a killed session leaves on disk.
    zovcfg::CConfig& next = Start();
    EXPECT_EQ(next.GetCurrentLottery(), 4);
    LotterySelection s{};
    ASSERT_EQ(next.GetLotterySelection(LOTTERY_SSQ, &s), 1);
    EXPECT_EQ(std::memcmp(&s, &chosen, sizeof s), 0);
}

TEST_F(LotteryTest, PerLotteryValuesAreRecordsByLottery) {
    zovcfg::CConfig& c = Start();
    int32_t test = 0;
    ASSERT_EQ(c.GetLotteryValue(&test, 231), 1);
    EXPECT_EQ(test, -1) << "the shipped default: no test number setting";

    // The calls take no size, so the buffer must hold the full record, 21 bytes for id 232. Bytes
    // 0 and 17 are set to show that more than the start is stored.
    uint8_t range[21] = {4};
    range[17] = 30;
    c.SetCurrentLottery(0);
    ASSERT_EQ(c.SetLotteryValue(range, 232), 1);
    c.SetCurrentLottery(4);
    uint8_t other[21] = {};
    ASSERT_EQ(c.GetLotteryValue(other, 232), 1);
    EXPECT_EQ(other[0], 0) << "a lottery without a record reads the default";
    // Written while lottery 4 is current, this must not replace the record of lottery 0, which is
    // read back below.
    uint8_t second[21] = {3};
    ASSERT_EQ(c.SetLotteryValue(second, 232), 1);

    zovcfg::CConfig& next = Restart();
    next.SetCurrentLottery(0);
    uint8_t back[21] = {};
    ASSERT_EQ(next.GetLotteryValue(back, 232), 1);
    EXPECT_EQ(std::memcmp(back, range, 21), 0);
    next.SetCurrentLottery(4);
    ASSERT_EQ(next.GetLotteryValue(back, 232), 1);
    EXPECT_EQ(back[0], 3);
    EXPECT_EQ(next.GetLotteryValue(back, 240), 0) << "240 is no per-lottery item";
}

TEST_F(LotteryTest, PerLotteryKeepFlagBelongsToTheId) {
    zovcfg::CConfig& c = Start();
    EXPECT_EQ(c.IsFlagSet(230), 1) << "shipped flag: kept";
    // The flag is set per id and not per lottery, and it is itself saved even though the value it
    // governs is not.
    c.SetFlag(230, 0);
    const uint32_t machine = 0x00020001;
    c.SetLotteryValue(&machine, 230);
    zovcfg::CConfig& next = Restart();
    // Starting from 7 shows that the call really wrote the default 0 and did not just leave the
    // variable alone.
    uint32_t back = 7;
    ASSERT_EQ(next.GetLotteryValue(&back, 230), 1);
    EXPECT_EQ(back, 0u) << "an unkept setting lasts for its run only";
    EXPECT_EQ(next.IsFlagSet(230), 0);
}

TEST_F(LotteryTest, FamilyRecords) {
    zovcfg::CConfig& c = Start();
    CodeFormat f{};
    ASSERT_EQ(c.GetFamilyRecord(FAMILY_BALL, &f, 221, 0), 1);
    EXPECT_EQ(+f.family, uint32_t(FAMILY_BALL));
    EXPECT_STREQ(f.recordSeparator, ",");
    EXPECT_STREQ(f.numberSeparator, " ");
    ASSERT_EQ(c.GetFamilyRecord(FAMILY_DIGIT, &f, 220, 0), 1);
    EXPECT_STREQ(f.numberSeparator, "");

    CodeFormat mine{FAMILY_DIGIT, "\n", "-", "|"};
    // The family is taken from the record itself, as the call has no argument for it. Only the id
    // is passed, and 222 is refused because it is no family record.
    ASSERT_EQ(c.SetFamilyRecord(&mine, 221), 1);
    EXPECT_EQ(c.SetFamilyRecord(&mine, 222), 0);
    zovcfg::CConfig& next = Restart();
    ASSERT_EQ(next.GetFamilyRecord(FAMILY_DIGIT, &f, 221, 0), 1);
    EXPECT_STREQ(f.numberSeparator, "-");
    ASSERT_EQ(next.GetFamilyRecord(FAMILY_DIGIT, &f, 221, 1), 1);
    EXPECT_STREQ(f.numberSeparator, "") << "the system record is the default";
    ASSERT_EQ(next.GetFamilyRecord(FAMILY_DIGIT, &f, 220, 0), 1);
    EXPECT_STREQ(f.numberSeparator, "") << "220 and 221 are separate records";
    // An unknown family has no record to fall back on, so the call fails instead of giving an
    // empty format.
    EXPECT_EQ(next.GetFamilyRecord(0x5000000, &f, 221, 0), 0);
}

}  // namespace
