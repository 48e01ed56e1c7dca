#include <fstream>
#include <sstream>

#include "TestSupport.h"

namespace datamgr::test {
namespace {

std::string ReadAll(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Write(const fs::path& f, const std::string& text) {
    std::ofstream(f, std::ios::binary) << text;
}

TEST(ZovFile, ExportImportRoundTrip) {
    DataEnv a;
    a.Open(LOTTERY_FC3D);
    ASSERT_NE(a.dm->AddDraw(Pack(20240101), 2024001, 45, 12345, int(LOTTERY_FC3D)), 0);
    ASSERT_NE(a.dm->AddDraw(Pack(20240102), 2024002, 999, 21000, int(LOTTERY_FC3D)), 0);
    ASSERT_NE(a.dm->AddDraw(Pack(20240103), 2024003, -1, 11678, int(LOTTERY_FC3D)), 0);
    a.Open(LOTTERY_SSQ);
    ASSERT_NE(a.dm->AddDraw(Pack(20240102), 2024001, 3071219, 25310812, int(LOTTERY_SSQ)), 0);
    fs::path fc3d = a.dir.path / "fc3d.zov", ssq = a.dir.path / u8"双色球.zov";
    ASSERT_EQ(a.dm->ExportDraws(int(LOTTERY_FC3D), fc3d.c_str()), 1) << "export of a lottery not open";
    // The system hands paths over as GBK text with '\' separators.
    std::string gbkPath = a.dir.path.string() + "\\" + "双色球.zov";
    ASSERT_EQ(a.dm->ExportDraws(int(LOTTERY_SSQ), gbkPath.c_str()), 1);
    ASSERT_TRUE(fs::exists(ssq)) << "the GBK name became a UTF-8 file name";
    EXPECT_EQ(ReadAll(fc3d), "ZOVDATA 1\r\n[11000130]\r\n2024001,20240101,2115,00 04 05,1 2 345\r\n"
                             "2024002,20240102,2115,09 09 09,2 1 000\r\n2024003,20240103,2115,-,1 1 678\r\n");
    EXPECT_EQ(ReadAll(ssq),
              "ZOVDATA 1\r\n[12001070]\r\n2024001,20240102,2115,03 07 12 19 25 31 + 08 + 12,\r\n");

    DataEnv b;
    int added = -1, refused = -1;
    ASSERT_EQ(b.dm->ImportDraws(fc3d.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(refused, 0);
    ASSERT_EQ(b.dm->ImportDraws(gbkPath.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 1);
    fs::path again = b.dir.path / "again.zov";
    ASSERT_EQ(b.dm->ExportDraws(int(LOTTERY_FC3D), again.c_str()), 1);
    EXPECT_EQ(ReadAll(again), ReadAll(fc3d));
    ASSERT_EQ(b.dm->ImportDraws(fc3d.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 0) << "draws already present are neither added nor refused";
    EXPECT_EQ(refused, 0);
}

TEST(ZovFile, DamagedImportKeepsWhatIsStored) {
    DataEnv env;
    env.Open(LOTTERY_PL3);
    env.AddDigits(LOTTERY_PL3, 2024001, 20240101, {123, 456});
    IDrawRecord* held = env.Data().GetDraw(1, 1);
    fs::path f = env.dir.path / "damaged.zov";
    Write(f,
          "ZOVDATA 1\r\n"
          "[21000330]\r\n"
          "2024001,20240101,2030,01 02 03,\r\n" // present
          "2024002,20240102,2030,09 09 09,\r\n" // differs from the stored draw
          "2024003,20240103,2030,07 08 09,\r\n" // new
          "2024004,20240104,2030,07 08,\r\n"    // two numbers
          "2024005,20240132,2030,07 08 09,\r\n" // no such day
          "2024006,20240106,2030,07 08 10,\r\n" // 10 is no digit
          "garbage\r\n"
          "2024007,20240107,2030,01 01 01,\r\n" // new
          "2024000,20231231,2030,01 01 01,\r\n" // older than the newest
          "[99999999]\r\n"                      // unknown lottery
          "2024001,20240101,2030,01 02 03,\r\n"
          "[21000250]\r\n"
          "2024001,20240101,2030,01 02 03 04 05,\r\n");
    int added = -1, refused = -1;
    ASSERT_EQ(env.dm->ImportDraws(f.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(refused, 8);
    ASSERT_EQ(env.Data().GetDrawCount(1), 4);
    EXPECT_EQ(env.Data().GetDrawValue(1, 1), 456) << "the stored draw wins over a differing line";
    EXPECT_EQ(env.Data().GetDrawValue(2, 1), 789);
    EXPECT_EQ(env.Data().GetDrawValue(3, 1), 111);
    EXPECT_EQ(held, env.Data().GetDraw(1, 1)) << "records handed out before the import stay valid";

    struct Row {
        const char* name;
        std::string text;
    } bad[] = {
        {"no header", "[21000330]\r\n2024010,20240110,2030,01 02 03,\r\n"},
        {"other header", "ZOVDATA 2\r\n[21000330]\r\n2024010,20240110,2030,01 02 03,\r\n"},
        {"empty file", ""},
    };
    for (const Row& r : bad) {
        SCOPED_TRACE(r.name);
        Write(f, r.text);
        EXPECT_EQ(env.dm->ImportDraws(f.c_str(), &added, &refused), 0);
        EXPECT_EQ(added, 0);
        EXPECT_EQ(env.Data().GetDrawCount(1), 4);
    }
    EXPECT_EQ(env.dm->ImportDraws((env.dir.path / "missing.zov").c_str(), &added, &refused), 0);
}

} // namespace
} // namespace datamgr::test
