/*
 * Checks the text and workbook output of the grid control, both as strings in memory and as files
 * read back from disk. FillSmall prepares the table the file tests share, ExportFolder gives them
 * a temporary place to write, and ReadFile and ZipMember fetch the result. Where an export opens a
 * dialog, a PromptAnswerer has to be alive before the call: it supplies the answer and records the
 * prompt for the checks that follow.
 */
#include "components/grid/tests/GridTestSupport.h"
#include "platform/Gbk.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unzip.h>

namespace {
// Binary mode keeps the \r\n line ends in the compared bytes. A file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One member of a zip file, empty when missing.
std::string ZipMember(const std::string& zip, const char* name) {
    unzFile file = unzOpen(zip.c_str());
    if (!file)
        return {};
    std::string out;
    if (unzLocateFile(file, name, 0) == UNZ_OK && unzOpenCurrentFile(file) == UNZ_OK) {
        char buffer[4096];
        int n;
        // The count is 0 at the end of the member and negative on an error; both end the loop.
        while ((n = unzReadCurrentFile(file, buffer, sizeof buffer)) > 0)
            out.append(buffer, size_t(n));
        unzCloseCurrentFile(file);
    }
    unzClose(file);
    return out;
}

// A small table: a caption row, three rows, the last one a bottom fixed row.
void FillSmall(CZovGridCtrl& grid) {
    grid.SetColumnName(0, "期号");
    grid.SetColumnName(1, "号码(直选)");
    grid.SetColumnName(2, "和");
    const char* draws[] = {"1 2 3", "4 5 6", "合计"};
    for (int r = 0; r < 3; ++r) {
        grid.SetCellInt(r, 0, 2026001 + r, 32);
        grid.SetCellText(r, 1, draws[r]);
        grid.SetCellInt(r, 2, r * 6 + 6, 35);
    }
    grid.SetFixedRows(0, 1);
}

// The folder and its files are deleted with this object, so it must outlive the checks on them.
struct ExportFolder {
    QTemporaryDir dir;
    std::string Os(const char* name) const { return dir.path().toStdString() + "/" + name; }
    CString System(const char* name) const { return FromOsPath(Os(name)); }
};
} // namespace

// A field is one byte wider than the longest measured text of its column, here the captions: 3 + 1
// and 5 + 1. Blanks fill what a cell does not use.
TEST(GridText, LayoutByFieldWidths) {
    CZovGridCtrl grid;
    grid.Reset(2, 2);
    grid.SetColumnName(0, "abc");
    grid.SetColumnName(1, "abcde");
    grid.SetCellText(0, 0, "x");
    grid.SetCellText(1, 1, "yy");
    EXPECT_EQ(std::string(grid.GetText(0).GetString()), "x         \r\n    yy    \r\n")
        << "fields of 4 and 6 bytes, lines of 10";

    grid.ExcludeRowFromText(1);
    EXPECT_EQ(std::string(grid.GetText(0).GetString()), "x         \r\n");
    grid.ExcludeRowFromText(-1);
    grid.ExcludeColumnFromText(0);
    // The -1 above brought row 1 back. The argument 1 puts the captions and a rule first, and
    // without column 0 the rule is 6 hyphens long.
    EXPECT_EQ(std::string(grid.GetText(1).GetString()), "abcde \r\n------\r\n      \r\nyy    \r\n");
    grid.ExcludeColumnFromText(-1);

    grid.SetCellInt(0, 0, 1234567, 33); // one digit of padding, seven printed, a field of 4
    const std::string text = grid.GetText(0).GetString();
    // The type pads to one digit and is measured as one, so the caption still sets the field at 4.
    // Three digits and a blank fit, 6 blanks stand for the empty second cell, and \r\n makes 12
    // bytes.
    EXPECT_EQ(text.substr(0, 12), "123       \r\n") << "a long text is cut at its field";
}

TEST(GridText, GoldenTextFile) {
    GridFixture f(3, 3);
    FillSmall(f.grid);
    ExportFolder folder;
    const CString path = folder.System("table.txt");
    f.grid.ExportToFile(path, "txt");
    // The fields take 7 + 1, 10 + 1 and 3 + 1 bytes, 23 together, a Chinese character counting as
    // two bytes in GBK. The rule is repeated above the bottom fixed row.
    const std::string rule(23, '-');
    const std::string expected = "期号    号码(直选) 和  \r\n" + rule + "\r\n" +
                                 "2026001 1 2 3      006 \r\n" + "2026002 4 5 6      012 \r\n" + rule +
                                 "\r\n" + "2026003 合计       018 \r\n";
    EXPECT_EQ(ReadFile(folder.Os("table.txt")), expected);
}

TEST(GridExport, DialogsAndRefusals) {
    GridFixture f(2, 1);
    f.grid.SetColumnName(0, "序号");
    f.grid.SetCellText(0, 0, "1");
    {
        PromptAnswerer answers;
        f.grid.ExportToFile("noext", "txt");
        EXPECT_TRUE(answers.Shown().empty()) << "only a 序号 column: nothing to export, no dialog";
    }

    GridFixture g(2, 2);
    g.grid.SetCellText(0, 1, "abc");
    ExportFolder folder;
    {
        PromptAnswerer answers;
        // Stands for a user who picks this path and confirms; the export then writes there instead
        // of to the name it was given.
        answers.Queue(UiAnswer{IDOK, {folder.System("chosen.txt")}, 0});
        g.grid.ExportToFile("noext", "txt");
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].kind, UiPromptKind::SaveFile);
        EXPECT_STREQ(answers.Shown()[0].filter, "文本文件(*.txt)|*.txt||");
        EXPECT_TRUE(QFile::exists(QString::fromStdString(folder.Os("chosen.txt"))));
    }
    {
        PromptAnswerer answers;
        answers.Queue(IDCANCEL);
        g.grid.ExportToFile("name", nullptr);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_STREQ(answers.Shown()[0].filter, "文本文件(*.txt)|*.txt|Excel 工作簿(*.xlsx)|*.xlsx||");
    }
    {
        PromptAnswerer answers;
        answers.Queue(IDCANCEL);
        g.grid.ExportToFile("name", "xls");
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_STREQ(answers.Shown()[0].filter, "Excel 工作簿(*.xlsx)|*.xlsx||")
            << "the old name asks for a workbook";
        EXPECT_STREQ(answers.Shown()[0].defExt, "xlsx");
    }

    // Too many columns: refused, and the file that was there stays whole.
    GridFixture wide(1, 256);
    const std::string old = folder.Os("wide.xls");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // export runs.
    std::ofstream(old) << "old contents";
    PromptAnswerer answers;
    // Confirms prompts that have no queued answer. This answerer lives to the end of the test and
    // its list keeps growing, so the folder failure below is found at index 1.
    answers.SetFallback(IDOK);
    wide.grid.ExportToFile(folder.System("wide.xls"), "xls");
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_STREQ(answers.Shown()[0].text, "列表中列数过多，最多只能导出255列。");
    EXPECT_STREQ(answers.Shown()[0].caption, "提示信息");
    EXPECT_EQ(answers.Shown()[0].Icon(), MB_ICONINFORMATION);
    EXPECT_EQ(ReadFile(old), "old contents");

    // A folder that cannot be written: the text export reports it and writes nothing.
    g.grid.ExportToFile(folder.System("missing/sub/table.txt"), "txt");
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_STREQ(answers.Shown()[1].text, "导出文件错误，请重新操作");
}

TEST(GridExport, SpreadsheetReadsBack) {
    GridFixture f(3, 3);
    FillSmall(f.grid);
    f.grid.ExcludeRowFromText(1);
    ExportFolder folder;
    // A name given with the old extension is written under the workbook's own.
    f.grid.ExportToFile(folder.System("table.XLS"), "xls");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.Os("table.XLS"))));
    const std::string zip = folder.Os("table.xlsx");
    const std::string workbook = ZipMember(zip, "xl/workbook.xml");
    ASSERT_FALSE(workbook.empty()) << "a spreadsheet (zip) file";
    EXPECT_NE(workbook.find("name=\"sheet\""), std::string::npos) << workbook;
    // The search restarts one character after the first hit. The blank in the pattern keeps the
    // enclosing sheets element from matching.
    EXPECT_EQ(workbook.find("<sheet ", workbook.find("<sheet ") + 1), std::string::npos) << "one worksheet";

    const std::string strings = ZipMember(zip, "xl/sharedStrings.xml");
    const std::string sheet = ZipMember(zip, "xl/worksheets/sheet1.xml");
    // The caption's brackets come out full-width in the workbook, and numbers are stored as the
    // text they print. The literals are GBK and the XML is UTF-8, hence the conversion.
    for (const char* text : {"期号", "号码（直选）", "和", "2026001", "1 2 3", "006", "合计", "018"})
        EXPECT_NE(strings.find(GbkToUtf8(text)), std::string::npos) << GbkToUtf8(text);
    EXPECT_EQ(strings.find("4 5 6"), std::string::npos) << "the excluded row is left out";
    EXPECT_EQ(sheet.find("<c r=\"A4\""), std::string::npos) << "names row and two records";
    // A cell marked this way holds an index into the shared strings; C3 is the 018 of the last
    // record.
    EXPECT_NE(sheet.find("<c r=\"C3\" t=\"s\""), std::string::npos) << "every cell a text";

    GridFixture plain(1, 2, 400, 300, false);
    plain.grid.SetCellInt(0, 0, 7, 32);
    plain.grid.ExportToFile(folder.System("plain.xlsx"), "xlsx");
    const std::string names = ZipMember(folder.Os("plain.xlsx"), "xl/sharedStrings.xml");
    EXPECT_NE(names.find(GbkToUtf8("列0")), std::string::npos) << "numbered names without a caption row";
    EXPECT_NE(names.find(GbkToUtf8("列1")), std::string::npos);
}
