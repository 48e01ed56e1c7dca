/*
 * Checks how draws are written to and read back from the "ZOVDATA 1" text format: a header line, a
 * bracketed lottery id for each section, then lines of issue, date, time, numbers and an optional
 * extra field. Most tests open a DataEnv, write a file into its directory, call ImportDraws and
 * compare the added and refused counts with the stored draws. GetImportReport then has to explain
 * the refusals of that last import. The cases also fix the order of draws by issue and date, the
 * rule that stored draws win, and the validity of record pointers across an import.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "TestSupport.h"

namespace datamgr::test {
namespace {

// Binary mode keeps "\r\n" as two bytes, so the exact comparisons below see the real line ends. A
// file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The temporary stream is closed at the end of the statement, so the text is on disk before an
// import opens it. An existing file is truncated, which lets a test reuse one path.
void Write(const fs::path& f, const std::string& text) {
    std::ofstream(f, std::ios::binary) << text;
}

TEST(ZovFile, ExportImportRoundTrip) {
    DataEnv a;
    a.Open(LOTTERY_FC3D);
    // Both numbers lose their leading zeros as integers: 45 must be exported as "00 04 05", and
    // the extra value 12345 as "1 2 345", one digit, one digit and three digits.
    ASSERT_NE(a.dm->AddDraw(Pack(20240101), 2024001, 45, 12345, int(LOTTERY_FC3D)), 0);
    ASSERT_NE(a.dm->AddDraw(Pack(20240102), 2024002, 999, 21000, int(LOTTERY_FC3D)), 0);
    // A value of -1 stands for a draw without numbers; it is exported as "-" while its extra field
    // is still written, and the import below must accept it.
    ASSERT_NE(a.dm->AddDraw(Pack(20240103), 2024003, -1, 11678, int(LOTTERY_FC3D)), 0);
    a.Open(LOTTERY_SSQ);
    // Eight two-digit numbers are split over two integers: 3071219 gives 03 07 12 19, and 25310812
    // gives 25 31 + 08 + 12.
    ASSERT_NE(a.dm->AddDraw(Pack(20240102), 2024001, 3071219, 25310812, int(LOTTERY_SSQ)), 0);
    // The u8 literal fixes the UTF-8 bytes of the expected name, independent of how the plain
    // literal used for gbkPath is encoded.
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
    // -1 is no possible count, so the checks also prove that ImportDraws wrote both results.
    int added = -1, refused = -1;
    // No lottery is opened in b before this, so the import has to choose the target from the
    // section header alone.
    ASSERT_EQ(b.dm->ImportDraws(fc3d.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(refused, 0);
    ASSERT_EQ(b.dm->ImportDraws(gbkPath.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 1);
    fs::path again = b.dir.path / "again.zov";
    ASSERT_EQ(b.dm->ExportDraws(int(LOTTERY_FC3D), again.c_str()), 1);
    // The second export must equal the first byte for byte, which covers the leading zeros, the
    // "-" draw and the extra fields at once.
    EXPECT_EQ(ReadAll(again), ReadAll(fc3d));
    ASSERT_EQ(b.dm->ImportDraws(fc3d.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 0) << "draws already present are neither added nor refused";
    EXPECT_EQ(refused, 0);
}

TEST(ZovFile, DamagedImportKeepsWhatIsStored) {
    DataEnv env;
    env.Open(LOTTERY_PL3);
    // AddDigits counts issue and date up by one per value: 123 becomes 2024001 on 20240101, and
    // 456 becomes 2024002 on 20240102.
    env.AddDigits(LOTTERY_PL3, 2024001, 20240101, {123, 456});
    // Index 1 is issue 2024002 now. The import puts an older draw in front, so the same record
    // ends up at index 2 while this pointer must still reach it.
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
          "2023150,20231231,2030,01 01 01,\r\n" // older, goes in first
          "[99999999]\r\n"                      // unknown lottery
          "2024001,20240101,2030,01 02 03,\r\n"
          "[21000250]\r\n"
          "2024001,20240101,2030,01 02 03 04 05,\r\n");
    int added = -1, refused = -1;
    ASSERT_EQ(env.dm->ImportDraws(f.c_str(), &added, &refused), 1);
    // The four are 2024003, 2024007 and 2023150 of the open lottery, plus the one draw under
    // [21000250].
    EXPECT_EQ(added, 4);
    // Refused are 2024002, 2024004, 2024005, 2024006, the garbage line and the draw under the
    // unknown lottery. 2024001 counts as known, in neither total.
    EXPECT_EQ(refused, 6) << "draw lines only: the unknown lottery's header is no draw";
    EXPECT_EQ(env.dm->GetImportKnown(), 1) << "the line equal to the stored draw is known";
    EXPECT_NE(std::string(env.dm->GetImportReport()).find("第13行：未知的彩票 [99999999]"), std::string::npos)
        << env.dm->GetImportReport();
    // Two stored draws and three new ones; the draw of [21000250] belongs to another lottery and
    // does not show in this view.
    ASSERT_EQ(env.Data().GetDrawCount(1), 5);
    EXPECT_EQ(env.Data().GetDrawValue(0, 1), 111) << "the older draw went in first";
    EXPECT_EQ(env.Data().GetDrawValue(2, 1), 456) << "the stored draw wins over a differing line";
    EXPECT_EQ(env.Data().GetDrawValue(3, 1), 789);
    EXPECT_EQ(env.Data().GetDrawValue(4, 1), 111);
    EXPECT_EQ(held->GetIssue(), 2024002) << "records handed out before the import stay valid";

    // These files are rejected as a whole: the result is 0 rather than a count of refused lines,
    // and the store stays as it was.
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
        // added still holds 4 from the import above when the loop starts, so a 0 here shows that a
        // rejected file resets it too.
        EXPECT_EQ(added, 0);
        EXPECT_EQ(env.Data().GetDrawCount(1), 5);
        EXPECT_STREQ(env.dm->GetImportReport(), "不是开奖数据文件（开头应为“ZOVDATA 1”）")
            << "the report says why";
    }
    EXPECT_EQ(env.dm->ImportDraws((env.dir.path / "missing.zov").c_str(), &added, &refused), 0);
    // The loop left a report behind, so the empty string also proves that a failed read clears the
    // previous one.
    EXPECT_STREQ(env.dm->GetImportReport(), "") << "a file that cannot be read has no report";
}

// Issues and dates of view 1, oldest first.
std::vector<std::pair<int, int>> IssuesAndDates(CDrawData& data) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < data.GetDrawCount(1); ++i) {
        IDrawRecord* r = data.GetDraw(i, 1);
        // With these arguments the date comes back as yyyymmdd without the time, so a draw stored
        // for 20260630 at 2030 compares as 20260630.
        out.push_back({r->GetIssue(), r->GetDate(nullptr, 1)});
    }
    return out;
}

TEST(ZovFile, PublishedDoubleColourLinesWithoutTheThirdGroup) {
    DataEnv env;
    env.Open(LOTTERY_SSQ);
    fs::path f = env.dir.path / "ssq.zov";
    // This file ends its lines with "\n" alone, so the import has to take both line ends, although
    // the export writes "\r\n".
    Write(f, "ZOVDATA 1\n[12001070]\n"
             "2003001,20030223,2115,10 11 12 13 26 28 + 11,\n"      // published form
             "2003002,20030227,2115,04 09 19 20 21 26 + 12 + 00,\n" // the entry's form
             "2003003,20030302,2115,01 07 10 23 28 32 + 16 + 05,\n"
             "2003004,20030306,2115,04 06 07 10 13 25,\n"); // the blue ball is not optional
    int added = -1, refused = -1;
    ASSERT_EQ(env.dm->ImportDraws(f.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(refused, 1);
    ASSERT_EQ(env.Data().GetDrawCount(1), 3);
    // The text is eight two-digit groups without separators; the missing third group is filled
    // with 00, so "... 28 + 11" ends in "281100".
    EXPECT_STREQ(env.Data().GetDrawText(0, 1, 1, 0), "1011121326281100") << "stored as the entry stores it";
    EXPECT_STREQ(env.Data().GetDrawText(2, 1, 1, 0), "0107102328321605");
}

TEST(ZovFile, ImportKeepsIssueFormAndDateOrder) {
    DataEnv env;
    env.Open(LOTTERY_PL3);
    // Two draws entered by hand in an empty history.
    env.AddDigits(LOTTERY_PL3, 2026001, 20260627, {123});
    // The time is packed with the date here. The gap between 20260627 and 20260630 is allowed, as
    // draws need ascending dates but not consecutive ones.
    ASSERT_NE(env.dm->AddDraw(Pack(20260630, 2030), 2026002, 456, 0, int(LOTTERY_PL3)), 0);
    fs::path f = env.dir.path / "pl3.zov";
    Write(f, "ZOVDATA 1\n[21000330]\n"
             "2026003,20260103,2030,01 02 03,\n"  // line 3: newer issue, older date
             "25224,20260822,2030,01 02 03,\n"    // line 4: five digits naming another year
             "2026000,20261201,2030,01 02 03,\n"  // line 5: sequence 000
             "202600,20261201,2030,01 02 03,\n"   // line 6: six digits
             "20260010,20261201,2030,01 02 03,\n" // line 7: eight digits
             "2026004,20260701,2030,07 08 09,\n");
    int added = -1, refused = -1;
    ASSERT_EQ(env.dm->ImportDraws(f.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(refused, 5);
    using P = std::pair<int, int>;
    EXPECT_EQ(IssuesAndDates(env.Data()),
              (std::vector<P>{{2026001, 20260627}, {2026002, 20260630}, {2026004, 20260701}}));
    // The proposal follows 2026004, the newest issue stored, and not the larger 20260010 that was
    // refused.
    EXPECT_EQ(env.Data().GetNextIssue(0), 2026005) << "the refused issues leave the proposal alone";
    const std::string report = env.dm->GetImportReport();
    // rfind with position 0 matches only at the start: the report must open with the lottery's
    // name on a line of its own.
    EXPECT_EQ(report.rfind("排列三\n", 0), 0u) << report;
    for (int line = 3; line <= 7; ++line)
        EXPECT_NE(report.find("\n第" + std::to_string(line) + "行："), std::string::npos) << report;
    EXPECT_NE(report.find("25224"), std::string::npos) << report;
}

// Published histories write yyyyNNN issues as yyNNN; the draw date supplies the century.
TEST(ZovFile, FiveDigitIssuesTakeTheCenturyOfTheirDate) {
    DataEnv env;
    env.Open(LOTTERY_PL3);
    fs::path f = env.dir.path / "pl3.zov";
    Write(f, "ZOVDATA 1\n[21000330]\n"
             "04001,20041114,2030,01 09 02,\n"
             "04002,20041116,2030,03 01 07,\n"
             "05001,20041231,2030,01 02 03,\n"   // line 5: 2005 drawn in 2004
             "99365,20001231,2030,01 02 03,\n"   // line 6: 2099 drawn in 2000
             "2005001,20050102,2030,04 05 06,\n" // the full form beside the short one
             "05002,20050104,2030,07 08 09,\n");
    int added = -1, refused = -1;
    ASSERT_EQ(env.dm->ImportDraws(f.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 4);
    EXPECT_EQ(refused, 2);
    using P = std::pair<int, int>;
    // Short issues are stored in the full form, 04001 of 2004 as 2004001, so 2005001 and 05002
    // fall into one ascending order.
    EXPECT_EQ(
        IssuesAndDates(env.Data()),
        (std::vector<P>{{2004001, 20041114}, {2004002, 20041116}, {2005001, 20050102}, {2005002, 20050104}}));
    const std::string report = env.dm->GetImportReport();
    // The report quotes the issue as the file writes it, 05001 with its zero, so that a reader can
    // find it there.
    EXPECT_NE(report.find("\n第5行：期号 05001 的年份与开奖日期 20041231 不符"), std::string::npos) << report;
    EXPECT_NE(report.find("\n第6行：期号 99365 的年份与开奖日期 20001231 不符"), std::string::npos) << report;
}

// A refused line says what is wrong with it: a line whose only fault is its date names the date,
// one whose only fault is the extra field names that field.
TEST(ZovFile, RefusalsNameTheFaultyField) {
    struct Row {
        const char* name;
        int lottery;
        const char* line;
        std::string reason;
    };
    // The tail shared by the messages about a faulty extra field; the rows put the quoted field in
    // front of it.
    const std::string fc3dForms =
        "不是福彩3D的机号、球号和试机号（如 1 2 345，没有试机号时写 1 2 ---，都没有时留空）";
    // Rows with two faults expect the general message about the numbers. That holds even for the
    // bad issue with a bad date, whose numbers 01 02 03 are valid.
    const Row rows[] = {
        {"a date past the month's end", LOTTERY_PL3, "2026001,20269999,2030,01 02 03,",
         "开奖日期 20269999 不是有效的日期"},
        {"a date of letters", LOTTERY_PL3, "2026001,2026010x,2030,01 02 03,",
         "开奖日期 2026010x 不是有效的日期"},
        {"a bad date and too few numbers", LOTTERY_PL3, "2026001,20269999,2030,01 02,",
         "不是排列三的开奖号码"},
        {"an issue of letters", LOTTERY_PL3, "2026O01,20260101,2030,01 02 03,",
         "期号 2026O01 不是有效的期号"},
        {"no issue", LOTTERY_PL3, ",20260101,2030,01 02 03,", "没有期号"},
        {"an issue of zero", LOTTERY_FC3D, "0,20260101,2115,01 02 03,", "期号 0 不是有效的期号"},
        {"a bad issue and a bad date", LOTTERY_PL3, "2026O01,20269999,2030,01 02 03,",
         "不是排列三的开奖号码"},
        {"a valid date and a number too large", LOTTERY_PL3, "2026001,20260101,2030,01 02 13,",
         "不是排列三的开奖号码"},
        {"an extra field where the lottery has none", LOTTERY_PL3, "2026001,20260101,2030,01 02 03,1 2 345",
         "排列三的开奖号码没有附加信息，“1 2 345”应留空"},
        {"no trial number without machine and ball", LOTTERY_FC3D, "2026001,20260101,2115,01 02 03,---",
         "附加信息“---”" + fc3dForms},
        {"a trial number of two digits", LOTTERY_FC3D, "2026001,20260101,2115,01 02 03,1 2 34",
         "附加信息“1 2 34”" + fc3dForms},
        {"a bad number and a bad extra field", LOTTERY_FC3D, "2026001,20260101,2115,01 02,---",
         "不是福彩3D的开奖号码"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new store for each row keeps the order checks against earlier draws out of play, so
        // the line's own fault is the sole reason to refuse it.
        DataEnv env;
        env.Open(row.lottery);
        fs::path f = env.dir.path / "bad.zov";
        char header[32];
        // The section header is the lottery id as eight hex digits. The whole text takes 21
        // characters and the terminator, which fits the 32 bytes.
        std::snprintf(header, sizeof header, "ZOVDATA 1\n[%08X]\n", unsigned(row.lottery));
        Write(f, header + std::string(row.line) + "\n");
        int added = -1, refused = -1;
        ASSERT_EQ(env.dm->ImportDraws(f.c_str(), &added, &refused), 1);
        EXPECT_EQ(refused, 1);
        const char* name = row.lottery == LOTTERY_PL3 ? "排列三" : "福彩3D";
        EXPECT_EQ(std::string(env.dm->GetImportReport()), std::string(name) + "\n第3行：" + row.reason);
    }
}

TEST(ZovFile, RefusalsOnStandardErrorAreUtf8) {
    DataEnv env;
    fs::path f = env.dir.path / "bad.zov";
    Write(f, "ZOVDATA 1\n[21000330]\n2026001,20260101,2030,01 02,\n");
    fs::path captured = env.dir.path / "stderr.txt";
    // Text buffered before this point must go to the real standard error, not into the captured
    // file.
    std::fflush(stderr);
    const int saved = dup(2);
    const int fd = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This may end the test early because descriptor 2 has not been redirected yet.
    ASSERT_GE(fd, 0);
    dup2(fd, 2);
    int added = -1, refused = -1;
    const int result = env.dm->ImportDraws(f.c_str(), &added, &refused);
    // Flushing before descriptor 2 is restored puts whatever the import left in the buffer into
    // the file.
    std::fflush(stderr);
    dup2(saved, 2);
    close(fd);
    close(saved);
    // The result is checked only now, as a failing ASSERT returns at once and would otherwise
    // leave standard error redirected for the tests that follow.
    ASSERT_EQ(result, 1);
    EXPECT_EQ(refused, 1);
    const std::string text = ReadAll(captured);
    // The cast lets find take the literal where u8 strings have their own character type; the
    // bytes compared are UTF-8 in either case.
    EXPECT_NE(text.find(reinterpret_cast<const char*>(u8"不是排列三的开奖号码")), std::string::npos)
        << "the reason reaches the terminal in UTF-8: " << text;
}

TEST(ZovFile, OlderHistoryGoesInBeforeHandEnteredDraws) {
    DataEnv env;
    // The update date protects the history up to that day. The oldest line below is dated
    // 20260102, so none is refused for this reason at first.
    env.settings.SetUpdateDate("20260101");
    env.Open(LOTTERY_PL3);
    env.AddDigits(LOTTERY_PL3, 2026100, 20260410, {111, 222});
    IDrawRecord* held = env.Data().GetDraw(0, 1);
    fs::path f = env.dir.path / "older.zov";
    // Each line is checked against its neighbours by issue, including draws accepted earlier from
    // this file: 2026040 falls between 2026002 and 2026050, so its date must lie after 20260104
    // and before 20260301.
    Write(f, "ZOVDATA 1\n[21000330]\n"
             "2026001,20260102,2030,01 02 03,\n"
             "2026002,20260104,2030,04 05 06,\n"
             "2026050,20260301,2030,07 08 09,\n"
             "2026002,20260104,2030,04 05 06,\n" // twice in the file: skipped
             "2026100,20260410,2030,01 01 01,\n" // the stored draw: skipped
             "2026101,20260411,2030,09 09 09,\n" // contradicts the stored draw
             "2026100,20260409,2030,01 01 01,\n" // same numbers, another date
             "2026060,20260412,2030,01 02 03,\n" // dated after the next stored draw
             "2026040,20260103,2030,01 02 03,\n" // dated before the previous draw
             "2026099,20260410,2030,01 02 03,\n" // same day as the next draw
             "2026102,20260412,2030,03 03 03,\n");
    int added = -1, refused = -1;
    ASSERT_EQ(env.dm->ImportDraws(f.c_str(), &added, &refused), 1);
    // Eleven lines split into 2026001, 2026002, 2026050 and 2026102 added, five refused, and two
    // repeats that count as neither.
    EXPECT_EQ(added, 4);
    EXPECT_EQ(refused, 5);
    using P = std::pair<int, int>;
    const std::vector<P> expected = {{2026001, 20260102}, {2026002, 20260104}, {2026050, 20260301},
                                     {2026100, 20260410}, {2026101, 20260411}, {2026102, 20260412}};
    EXPECT_EQ(IssuesAndDates(env.Data()), expected);
    EXPECT_EQ(held->GetIssue(), 2026100) << "a record handed out before the import stays valid";
    // 2026101 moved from index 1 to 4 and keeps its stored 222 against the 999 of the file.
    EXPECT_EQ(env.Data().GetDrawValue(4, 1), 222);
    // From here on the draws come from the store again, so held is not used any more.
    env.Reopen();
    env.Open(LOTTERY_PL3);
    EXPECT_EQ(IssuesAndDates(env.Data()), expected) << "the store holds the same order";

    // Once the history up to 2026-03-01 is protected, nothing goes in before or between it.
    env.settings.SetUpdateDate("20260301");
    // 2026003 would fit by issue and date between 2026002 and 2026050, so only the protected date
    // can refuse it. 2026070 lies after 20260301 and before 2026100.
    Write(f, "ZOVDATA 1\n[21000330]\n"
             "2026003,20260105,2030,01 02 03,\n"
             "2026070,20260320,2030,01 02 03,\n");
    ASSERT_EQ(env.dm->ImportDraws(f.c_str(), &added, &refused), 1);
    EXPECT_EQ(added, 1) << "after the protected history a draw may go in";
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(env.Data().GetDrawCount(1), 7);
}

} // namespace
} // namespace datamgr::test
