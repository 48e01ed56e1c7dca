/*
 * Tests the grid module from its exported entry points down to single cells. The first test loads
 * the shared library and creates and releases objects through it; the others work on a
 * CZovGridCtrl or a glyph directly, without a window. Reset comes first in each grid, since it
 * sets the rows and columns that later calls address. Many tests run a table of cases, with
 * SCOPED_TRACE naming the case that failed. The numeric cell types seen throughout tell both how a
 * value is held and how it prints.
 */
#include "components/grid/GlyphBitmap.h"
#include "components/grid/tests/GridTestSupport.h"
#include "interfaces/IChartGrids.h"
#include "platform/Dc.h"
#include <QImage>
#include <climits>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {
std::string SuiteModule(const char* name) {
    // Without SUITE_DIR the module is expected in the current directory. The slash in the result
    // makes dlopen treat it as a path and not search the library directories.
    const char* suite = std::getenv("SUITE_DIR");
    return std::string(suite ? suite : ".") + "/" + name;
}
} // namespace

TEST(GridModule, ServesTheGridControlAndRefusesTheOthers) {
    // RTLD_NOW resolves the symbols at load time, so an unresolved function shows up in the
    // assertion below and not at some later call.
    void* lib = dlopen(SuiteModule("ZovGrid.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto create = reinterpret_cast<PFN_DllCreateInstance>(dlsym(lib, "DllCreateInstance"));
    auto release = reinterpret_cast<PFN_DllReleaseInstance>(dlsym(lib, "DllReleaseInstance"));
    ASSERT_TRUE(create && release);

    for (const char* name : {"IZovGridCtrlX", "ICodeTableX"}) {
        SCOPED_TRACE(name);
        // A marker that is only compared and never dereferenced. Starting from null would not show
        // whether a refused call had written null.
        void* out = reinterpret_cast<void*>(0x1);
        const ComponentKey key = ComponentKey::Make("ZovGrid.dll", name);
        EXPECT_EQ(create(&key, &out), 0);
        EXPECT_EQ(out, reinterpret_cast<void*>(0x1)) << "a refused key leaves *out alone";
    }

    GridFixture host(0, 0); // a parent window for the created control
    const ComponentKey key = ZovGridCtrlKey();
    void* out = nullptr;
    ASSERT_EQ(create(&key, &out), 1);
    auto* grid = static_cast<IZovGridCtrl*>(out);
    ComponentKey own;
    grid->GetKey(&own);
    EXPECT_TRUE(own == key);
    const CRect rect(0, 0, 200, 100);
    ASSERT_EQ(grid->Create(&rect, &host.parent, 77, 3, 2, TRUE), 1);
    // Kept in a local because the grid object is gone after the release, while the window check
    // still needs the handle.
    const HWND hwnd = grid->GetHwnd();
    EXPECT_TRUE(::IsWindow(hwnd));
    EXPECT_EQ(grid->GetRowCount(), 3);
    EXPECT_STREQ(grid->GetColumnName(1), "未设置列名");
    EXPECT_EQ(release(&out, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(out, nullptr) << "release clears the caller's pointer";
    EXPECT_FALSE(::IsWindow(hwnd)) << "releasing destroys the control's window";
    EXPECT_EQ(release(&out, nullptr, nullptr, nullptr), 0) << "a null pointer is left alone";

    for (const ComponentKey& grid : {TrendGridKey(), DistributeGridKey()}) {
        SCOPED_TRACE(grid.interface_);
        void* made = nullptr;
        ASSERT_EQ(create(&grid, &made), 1);
        // A void pointer must be cast back to the interface it was made from, so the key's name
        // decides which cast is used.
        IGrid* part = std::strcmp(grid.interface_, "ITrendGrid") == 0
                          ? static_cast<ITrendGrid*>(made)->GetGrid()
                          : static_cast<IDistributeGrid*>(made)->GetGrid();
        EXPECT_TRUE(part->Create(0, 0, 5, 3, -1));
        EXPECT_EQ(part->GetRowCount(), 5);
        EXPECT_EQ(release(&made, nullptr, nullptr, nullptr), 1);
        EXPECT_EQ(made, nullptr);
    }
    const ComponentKey graphKey = ComponentKey::Make("ZovGrid.dll", "IConditionGraph");
    void* graph = nullptr;
    ASSERT_EQ(create(&graphKey, &graph), 1);
    EXPECT_EQ(release(&graph, nullptr, nullptr, nullptr), 1) << "released by its own Destroy(1)";
    EXPECT_EQ(graph, nullptr);
    // Comes last, because the code of the objects created above lives in this library and they
    // have to be released first.
    dlclose(lib);
}

TEST(GridStorage, TextStorageFollowsTheColumnStorage) {
    // A column's storage is 0 for no special store, 255 for the shared table, or the byte size of
    // a per-row buffer, with 4 as the smallest size that counts. In the resulting types, 17 to 19
    // are inline texts of one to three bytes, 26 is the row buffer, 27 the shared table and 31 a
    // copy owned by the cell.
    struct Row {
        const char* name;
        BYTE storage;
        const char* text;
        BYTE type;
    } rows[] = {
        {"three bytes stay inline", 0, "abc", 19},
        {"one byte inline", 0, "a", 17},
        {"four bytes get their own copy", 0, "abcd", 31},
        {"empty text empties the cell", 0, "", 0},
        {"shared table keeps short texts inline", 255, "ab", 18},
        {"shared table holds long texts", 255, "abcdef", 27},
        {"per-row buffer takes a text of its size", 8, "12345678", 26},
        {"per-row buffer takes a short text too", 8, "ab", 26},
        {"longer than the buffer gets its own copy", 8, "123456789", 31},
        {"storage below 4 is no storage", 3, "abcd", 31},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CZovGridCtrl grid;
        grid.Reset(4, 2);
        // Set before the text, because the storage in force when a text arrives decides where it
        // goes. With a size of 8, eight bytes still fit the buffer and nine get a copy of their
        // own.
        grid.SetColumnStorage(1, row.storage);
        grid.SetCellText(2, 1, row.text);
        EXPECT_EQ(grid.Cell(2, 1).type, row.type);
        // Starts at a value no case expects, so a type that was not written back is noticed.
        BYTE type = 99;
        EXPECT_STREQ(grid.GetCellText(2, 1, &type), row.text);
        EXPECT_EQ(type, row.type == 0 ? 0 : 31) << "every text type reads back as 31";
    }
}

TEST(GridStorage, SharedTableHoldsEachTextOnce) {
    CZovGridCtrl grid;
    grid.Reset(5, 1);
    grid.SetColumnStorage(0, GRIDCTRL_STORE_SHARED);
    grid.SetCellText(0, 0, "重复的文字");
    grid.SetCellText(3, 0, "重复的文字");
    grid.SetCellText(4, 0, "another");
    // This compares the two addresses, not the characters: equal texts in one column have to lead
    // to the same stored string.
    EXPECT_EQ(grid.GetCellText(0, 0, nullptr), grid.GetCellText(3, 0, nullptr)) << "same string";
    EXPECT_EQ(grid.SharedTextCount(0), 2u);
}

TEST(GridStorage, ChangingStorageKeepsTheTexts) {
    CZovGridCtrl grid;
    grid.Reset(3, 1);
    // Both texts are longer than three bytes, so neither can hide in the inline form. The first
    // one goes through three stores: row buffer, shared table, own copy.
    grid.SetColumnStorage(0, 10);
    grid.SetCellText(0, 0, "buffered");
    grid.SetColumnStorage(0, 255);
    grid.SetCellText(1, 0, "shared one");
    grid.SetColumnStorage(0, 0);
    EXPECT_STREQ(grid.GetCellText(0, 0, nullptr), "buffered");
    EXPECT_STREQ(grid.GetCellText(1, 0, nullptr), "shared one");
    EXPECT_EQ(grid.Cell(0, 0).type, GRIDCTRL_CELL_HEAP_TEXT);
}

TEST(GridStorage, SortedRowsNeverOverwriteEachOthersBufferSlot) {
    CZovGridCtrl grid;
    grid.Reset(3, 1);
    grid.SetColumnStorage(0, 6);
    grid.SetCellText(0, 0, "cccc");
    grid.SetCellText(1, 0, "bbbb");
    grid.SetCellText(2, 0, "aaaa");
    // Ascending order turns the rows round to aaaa, bbbb, cccc, while the texts may stay in the
    // slots they were written to.
    grid.SortByColumn(0, TRUE);
    grid.SetCellText(0, 0, "zzzz"); // the row now first came from index 2
    EXPECT_STREQ(grid.GetCellText(0, 0, nullptr), "zzzz");
    EXPECT_STREQ(grid.GetCellText(1, 0, nullptr), "bbbb");
    // If a slot were chosen by the current row number, writing row 0 would hit the slot where cccc
    // was first stored, and this row would read zzzz.
    EXPECT_STREQ(grid.GetCellText(2, 0, nullptr), "cccc");
}

TEST(GridStorage, NumbersFormatByType) {
    // The type carries the format. 32 + n pads an integer to n digits, so 35 prints 007; 64 + n
    // prints n decimals, so 68 gives 3.1416; 74 + n is a percentage with n decimals, where 74
    // itself cuts the fraction off instead of rounding. 2.25 is exact in binary and the tie goes
    // to the even digit, hence 2.2.
    struct Row {
        const char* name;
        bool isFloat;
        double value;
        BYTE type;
        const char* text;
    } rows[] = {
        {"plain integer", false, -42, 32, "-42"},
        {"padded to 3", false, 7, 35, "007"},
        {"padded to 10", false, 12345, 42, "0000012345"},
        {"one decimal", true, 2.25, 65, "2.2"},
        {"four decimals", true, 3.14159, 68, "3.1416"},
        {"whole percent truncates", true, 42.9, 74, "42 %"},
        {"negative whole percent truncates toward zero", true, -42.9, 74, "-42 %"},
        {"two-decimal percent", true, 12.345, 76, "12.35 %"},
        {"group-like type shows nothing", false, 5, 100, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CZovGridCtrl grid;
        grid.Reset(1, 1);
        if (row.isFloat)
            grid.SetCellFloat(0, 0, float(row.value), row.type);
        else
            grid.SetCellInt(0, 0, int(row.value), row.type);
        BYTE type = 0;
        EXPECT_STREQ(grid.GetCellText(0, 0, &type), row.text);
        // The type is kept even when it has no printed form, as the case with 100 shows.
        EXPECT_EQ(type, row.type);
    }
    CZovGridCtrl grid;
    grid.Reset(1, 2);
    grid.SetCellFloat(0, 0, 2.5f, 65);
    grid.SetCellInt(0, 1, 9, 32);
    // The readers do not convert between the two kinds; each has its own value for a cell of the
    // other kind.
    EXPECT_EQ(grid.GetCellInt(0, 0, nullptr), -1) << "an integer of a float cell is -1";
    EXPECT_EQ(grid.GetCellFloat(0, 1, nullptr), 0.0f) << "a float of an integer cell is 0.0";
    EXPECT_EQ(grid.GetCellInt(0, 1, nullptr), 9);
    EXPECT_EQ(grid.GetCellFloat(0, 0, nullptr), 2.5f);
    // Heap text and group cells hold pointers. Keeping this type with the number 0x1234 would make
    // a later read follow that number as an address, so the cell is emptied instead.
    grid.SetCellInt(0, 0, 0x1234, GRIDCTRL_CELL_HEAP_TEXT);
    grid.SetCellFloat(0, 1, 1.0f, GRIDCTRL_CELL_GROUP_EXPANDED);
    EXPECT_EQ(grid.Cell(0, 0).type, 0) << "a number never poses as a text pointer";
    EXPECT_EQ(grid.Cell(0, 1).type, 0) << "nor as a group";
}

TEST(GridStorage, PaletteAndSelectionBit) {
    CZovGridCtrl grid;
    grid.Reset(50, 4);
    for (int r = 0; r < 50; ++r)
        grid.SetRowColors(r, RGB(200, 0, 0), RGB(0, 0, 200));
    // Fifty rows set a text and a background colour each, yet only two different values occur.
    EXPECT_EQ(grid.PaletteSize(), 2u) << "one entry per distinct colour";
    COLORREF back = 0;
    // The text colour is the return value and the background comes through the pointer. Column 2
    // was never coloured by itself; it shows what was set for the row.
    EXPECT_EQ(grid.GetCellColors(10, 2, &back), RGB(200, 0, 0));
    EXPECT_EQ(back, RGB(0, 0, 200));

    grid.SetSelectionMode(GRIDCTRL_SEL_CELL);
    grid.SelectItem(3, 1, false, false);
    ASSERT_EQ(grid.IsCellSelected(3, 1), 1);
    // Copied after the cell was selected, so the comparison below covers the selected state as
    // well.
    const GridCtrlCell before = grid.Cell(3, 1);
    grid.SetCellColors(3, 1, COLORREF(-1), COLORREF(-1));
    EXPECT_EQ(grid.Cell(3, 1).text, before.text);
    EXPECT_EQ(grid.Cell(3, 1).back, before.back) << "-1 for both colours changes nothing";
    grid.SetCellColors(3, 1, COLORREF(-1), RGB(1, 2, 3));
    EXPECT_EQ(grid.IsCellSelected(3, 1), 1) << "a colour change keeps the selection bit";
    // A row outside the grid counts as not selected.
    EXPECT_EQ(grid.IsCellSelected(-1, 1), 0);

    CZovGridCtrl fresh;
    fresh.Reset(1, 1);
    EXPECT_EQ(fresh.GetCellColors(0, 0, &back), 0x000000u);
    // COLORREF keeps red in the lowest byte, so this is red FA, green FC, blue FE.
    EXPECT_EQ(back, 0xFEFCFAu) << "defaults for a cell without colours";
}

TEST(GridStorage, FixedCountsGiveWay) {
    struct Row {
        const char* name;
        bool columns;
        // At least one row or column has to stay movable. Among columns the left count is served
        // first: 2 and 5 of 4 leave 2 and 4 - 2 - 1 = 1. Among rows the bottom count goes first: 5
        // and 2 of 4 leave 2 at the bottom and 1 at the top.
        int a, b, count;
        int expectA, expectB;
    } rows[] = {
        {"left beyond the columns", true, 5, 5, 4, 3, 0},
        {"right gives way", true, 2, 5, 4, 2, 1},
        {"columns fit", true, 1, 1, 4, 1, 1},
        {"bottom beyond the rows", false, 5, 5, 4, 0, 3},
        {"top gives way", false, 5, 2, 4, 1, 2},
        {"rows fit", false, 1, 2, 10, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CZovGridCtrl grid;
        // Only the tested direction gets the count from the table; the other is 3.
        grid.Reset(row.columns ? 3 : row.count, row.columns ? row.count : 3);
        if (row.columns) {
            // The return value is the left count after clamping; what became of the right one has
            // to be asked for separately.
            EXPECT_EQ(grid.SetFixedColumns(row.a, row.b), row.expectA);
            EXPECT_EQ(grid.FixedLeft(), row.expectA);
            EXPECT_EQ(grid.FixedRight(), row.expectB);
        } else {
            EXPECT_EQ(grid.SetFixedRows(row.a, row.b), row.expectA);
            EXPECT_EQ(grid.FixedTop(), row.expectA);
            EXPECT_EQ(grid.FixedBottom(), row.expectB);
        }
    }
}

TEST(GridStorage, ResetWithoutColumnsKeepsThem) {
    CZovGridCtrl grid;
    grid.Reset(5, 3);
    grid.SetColumnName(0, "期号");
    grid.SetColumnWidth(2, 33);
    grid.SetCellText(1, 1, "some text");
    // A column count of 0 means that the columns stay with their names and widths, while the rows
    // are made anew.
    grid.Reset(10, 0);
    EXPECT_EQ(grid.GetRowCount(), 10);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_STREQ(grid.GetColumnName(0), "期号");
    EXPECT_EQ(grid.GetColumnWidth(2), 33);
    EXPECT_EQ(grid.Cell(1, 1).type, 0) << "rows come back empty";
    // Row 9 did not exist before the reset, so this is the height a new row starts with.
    EXPECT_EQ(grid.GetRowHeight(9), 20);
    // Three characters are six bytes in GBK, and the return value is one more than that.
    EXPECT_EQ(grid.SetColumnName(0, "一二三"), 7);
    std::string longName(80, 'x');
    grid.SetColumnName(1, longName.c_str());
    EXPECT_EQ(std::strlen(grid.GetColumnName(1)), 64u) << "captions keep at most 64 bytes";
}

TEST(GridStorage, MeasureColumn) {
    struct Row {
        const char* name;
        // The value is a float, which turns 123456789 into 123456792; its printed length of nine
        // digits is the same.
        std::vector<std::pair<int, float>> cells; // type, value (texts: type 0 and length as value)
        // For floats the widest whole part and the largest number of decimals are added up, even
        // from different cells. 12.5 and 1.000 print 4 and 5 bytes, but two digits, a point and
        // three decimals make 6. A percentage such as 99.5 % counts the blank and the sign.
        int expect;
    } rows[] = {
        {"longest text", {{0, 20}, {32, 123456789}}, 20},
        {"integers by their printed length", {{32, 12345}, {32, -7}}, 5},
        {"negative integer counts its sign", {{32, 3}, {32, -12345}}, 6},
        {"padded integer by its digits", {{38, 1}}, 6},
        {"floats with the largest decimals", {{65, 12.5f}, {67, 1.0f}}, 6},
        {"percent adds its sign", {{75, 99.5f}}, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CZovGridCtrl grid;
        grid.Reset(int(row.cells.size()), 1);
        // The default caption is 10 bytes long and would outweigh the cells in several cases, so
        // it is cut down to one byte.
        grid.SetColumnName(0, "a");
        for (size_t i = 0; i < row.cells.size(); ++i) {
            const auto [type, value] = row.cells[i];
            if (type == 0)
                grid.SetCellText(int(i), 0, std::string(size_t(value), 'x').c_str());
            else if (type < 64)
                grid.SetCellInt(int(i), 0, int(value), BYTE(type));
            else
                grid.SetCellFloat(int(i), 0, value, BYTE(type));
        }
        EXPECT_EQ(grid.GetColumnTextLength(0), row.expect);
    }
    CZovGridCtrl grid;
    grid.Reset(2, 1);
    grid.SetCellText(0, 0, "abc");
    EXPECT_EQ(grid.GetColumnTextLength(0), 10) << "the caption counts";
    grid.SetCellText(1, 0, "a text of 15 by");
    // A length remembered from the call before would still be 10, so setting a text has to make
    // the column be measured anew.
    EXPECT_EQ(grid.GetColumnTextLength(0), 15) << "a changed cell is measured again";
    grid.SetColumnName(0, "a caption of 18 by");
    EXPECT_EQ(grid.GetColumnTextLength(0), 18) << "a changed caption is measured again";
}

TEST(GridSort, ClassesThenValues) {
    CZovGridCtrl grid;
    grid.Reset(4, 1);
    grid.SetCellInt(0, 0, 5, 32);
    grid.SetCellText(1, 0, "text");
    grid.SetCellFloat(2, 0, 2.5f, 65);
    // Row 3 was never filled. It takes part in the sort as the empty cell and has to end up last.
    grid.SortByColumn(0, TRUE);
    EXPECT_EQ(grid.Cell(0, 0).type, 65) << "floats first";
    EXPECT_EQ(grid.Cell(1, 0).type, 32);
    EXPECT_EQ(grid.Cell(2, 0).type, 31);
    EXPECT_EQ(grid.Cell(3, 0).type, 0) << "empty cells last";

    grid.Reset(3, 1);
    grid.SetCellText(0, 0, "中文");
    grid.SetCellText(1, 0, "zzz");
    grid.SetCellText(2, 0, "Abc");
    grid.SortByColumn(0, TRUE);
    EXPECT_STREQ(grid.GetCellText(0, 0, nullptr), "Abc");
    EXPECT_STREQ(grid.GetCellText(1, 0, nullptr), "zzz");
    // The first byte of this text is 0xD6. As a signed char it would be negative and come before
    // the letters.
    EXPECT_STREQ(grid.GetCellText(2, 0, nullptr), "中文") << "GBK bytes compare unsigned";
    grid.SortByColumn(0, FALSE);
    EXPECT_STREQ(grid.GetCellText(0, 0, nullptr), "中文");

    grid.Reset(5, 1);
    const int values[] = {3, 1, 4, 1, 5};
    for (int r = 0; r < 5; ++r) {
        grid.SetCellInt(r, 0, values[r], 32);
        // Marks each row with its starting position, so that its path through the sort can be
        // followed.
        grid.SetRowData(r, 100 + r);
    }
    grid.SetFixedRows(1, 1);
    // Only rows 1 to 3 are sorted: 1, 4, 1 become 1, 1, 4. The 4 started in row 2, which is why
    // its row data reads 102.
    grid.SortByColumn(0, TRUE);
    EXPECT_EQ(grid.GetCellInt(0, 0, nullptr), 3) << "top fixed row stays";
    EXPECT_EQ(grid.GetCellInt(4, 0, nullptr), 5) << "bottom fixed row stays";
    EXPECT_EQ(grid.GetCellInt(1, 0, nullptr), 1);
    EXPECT_EQ(grid.GetCellInt(3, 0, nullptr), 4);
    EXPECT_EQ(grid.GetRowData(3), 102) << "row data travels with its cells";
}

TEST(GridSort, NanAndExtremesSortWithoutContradiction) {
    CZovGridCtrl grid;
    const int n = 300;
    grid.Reset(n, 1);
    // Every seventh cell is NaN, which compares false with everything. The other values repeat
    // after 101 rows, so the sort meets ties too; its comparison has to stay consistent through
    // both.
    for (int r = 0; r < n; ++r)
        grid.SetCellFloat(r, 0, r % 7 == 0 ? std::numeric_limits<float>::quiet_NaN() : float((r * 37) % 101),
                          65);
    grid.SortByColumn(0, TRUE);
    for (int r = 1; r < n; ++r) {
        const float a = grid.GetCellFloat(r - 1, 0, nullptr), b = grid.GetCellFloat(r, 0, nullptr);
        // NaN may follow anything, but no number may follow NaN, so this holds only with all NaN
        // cells at the end.
        ASSERT_TRUE(std::isnan(b) || (!std::isnan(a) && a <= b)) << "row " << r;
    }
    grid.Reset(3, 1);
    // Comparing by subtraction would overflow on this pair and could turn the order round.
    grid.SetCellInt(0, 0, INT_MAX, 32);
    grid.SetCellInt(1, 0, INT_MIN, 32);
    grid.SetCellInt(2, 0, 0, 32);
    grid.SortByColumn(0, TRUE);
    EXPECT_EQ(grid.GetCellInt(0, 0, nullptr), INT_MIN);
    EXPECT_EQ(grid.GetCellInt(2, 0, nullptr), INT_MAX);
    EXPECT_EQ(grid.CompareCells(0, 0, 2, 0), -1);
}

TEST(GridSort, ColumnsOfNumberTextsSortByValue) {
    struct Column {
        const char* name;
        std::vector<const char*> cells;
        bool ascending;
        std::vector<const char*> expect;
    } columns[] = {
        {"counts", {"29", "1", "153", "217", "2"}, true, {"1", "2", "29", "153", "217"}},
        {"counts descending", {"29", "1", "153", "217"}, false, {"217", "153", "29", "1"}},
        {"percentages", {"21 %", "100 %", "5 %", "9%"}, true, {"5 %", "9%", "21 %", "100 %"}},
        {"means and negatives", {"3.5", "-2", "10", "0.25", "+4"}, true, {"-2", "0.25", "3.5", "+4", "10"}},
        {"blank and - before every number", {"12", "-", "3", " ", "-1"}, true, {" ", "-", "-1", "3", "12"}},
        {"placeholders only keep their bytes", {"-", " ", "-"}, true, {" ", "-", "-"}},
        {"a word among numbers: text order", {"10", "9", "abc", "100"}, true, {"10", "100", "9", "abc"}},
        {"numbers and percentages: text order", {"5 %", "10", "7"}, true, {"10", "5 %", "7"}},
        {"a number and more: text order", {"10", "9x", "8"}, true, {"10", "8", "9x"}},
        {"issue texts", {"2026102", "2026099", "2026100"}, true, {"2026099", "2026100", "2026102"}},
    };
    for (const Column& column : columns) {
        SCOPED_TRACE(column.name);
        CZovGridCtrl grid;
        const int n = int(column.cells.size());
        // One row more than the case has cells, for a summary row at the bottom. Being fixed it is
        // left out of the sort, and its word does not stop the column from counting as numbers.
        grid.Reset(n + 1, 2);
        for (int r = 0; r < n; ++r) {
            grid.SetCellText(r, 0, column.cells[size_t(r)]);
            grid.SetRowData(r, r);
        }
        grid.SetCellText(n, 0, "最小");
        grid.SetFixedRows(0, 1);
        grid.SortByColumn(0, column.ascending);
        for (int r = 0; r < n; ++r) {
            EXPECT_STREQ(grid.GetCellText(r, 0, nullptr), column.expect[size_t(r)]) << "row " << r;
            // The row data is the row's old index, so this looks up the text it started with and
            // shows that text and data moved together.
            EXPECT_STREQ(grid.GetCellText(r, 0, nullptr), column.cells[size_t(grid.GetRowData(r))])
                << "the row keeps its data";
        }
        EXPECT_STREQ(grid.GetCellText(n, 0, nullptr), "最小") << "the summary row stays";
    }
    // A column of number texts as a second key, behind a first key that ties.
    CZovGridCtrl grid;
    grid.Reset(3, 2);
    const char* rows[3][2] = {{"a", "10"}, {"b", "9"}, {"a", "9"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            grid.SetCellText(r, c, rows[r][c]);
    grid.AddSortKey(0, TRUE);
    // Decides between the two rows with a in the first column. By value 9 comes before 10; by
    // bytes it would be the other way round.
    grid.AddSortKey(1, TRUE);
    grid.SortByKeys();
    const char* order[3][2] = {{"a", "9"}, {"a", "10"}, {"b", "9"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_STREQ(grid.GetCellText(r, c, nullptr), order[r][c]) << "row " << r << " column " << c;
    // After the sort these cells hold 10 and 9, and the byte 1 is less than the byte 9. The result
    // is the opposite of the order the sort has just made.
    EXPECT_LT(grid.CompareCells(1, 1, 0, 1), 0) << "comparing two cells stays byte for byte";
}

TEST(GridSort, PendingKeys) {
    CZovGridCtrl grid;
    grid.Reset(4, 3);
    // Column 2 is not a key. It holds the starting index of the row, so reading it afterwards
    // gives the new order directly.
    const int keys[4][3] = {{2, 1, 0}, {1, 9, 1}, {2, 0, 2}, {1, 3, 3}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCellInt(r, c, keys[r][c], 32);
    grid.AddSortKey(0, TRUE);
    grid.AddSortKey(0, FALSE); // already listed: the first direction stays
    grid.AddSortKey(1, FALSE);
    CZovGridCtrl empty;
    empty.Reset(0, 3);
    empty.SortByKeys(); // no rows: the keys wait for the next call
    grid.SortByKeys();
    // Rows 1 and 3 have the smaller first key and come ahead of 0 and 2. Within each pair the
    // second key falls: 9 before 3, then 1 before 0.
    const int order[] = {1, 3, 0, 2};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(grid.GetCellInt(r, 2, nullptr), order[r]) << "row " << r;
    // Gives a leftover key list something to do: sorted again, the first row would drop below the
    // second, and the check would find 3.
    grid.SetCellInt(0, 1, -5, 32);
    grid.SortByKeys(); // the list was emptied: nothing moves
    EXPECT_EQ(grid.GetCellInt(0, 2, nullptr), 1);
}

TEST(GridGroups, CollapseExpandAndRemove) {
    CZovGridCtrl grid;
    grid.Reset(10, 2);
    // One height differs from the default, so that expanding has to restore the saved value and
    // not just 20.
    grid.SetRowHeight(4, 30);
    GridCtrlGroup* group = grid.AddGroup(3, 7, "组", TRUE, TRUE);
    ASSERT_NE(group, nullptr);
    // A new group over rows has its button in its last row, column 0.
    EXPECT_TRUE(grid.IsGroupButtonCell(7, 0));
    EXPECT_FALSE(grid.IsGroupCollapsed(group));
    grid.SetGroupState(group, 0, -1, -1);
    EXPECT_TRUE(grid.IsGroupCollapsed(group));
    for (int r = 3; r <= 6; ++r)
        EXPECT_EQ(grid.GetRowHeight(r), 0) << "row " << r;
    EXPECT_EQ(grid.GetRowHeight(7), 20) << "the button's row stays";
    EXPECT_EQ(grid.Cell(7, 0).type, GRIDCTRL_CELL_GROUP_COLLAPSED);
    grid.SetGroupState(group, 1, -1, -1);
    EXPECT_EQ(grid.GetRowHeight(4), 30) << "heights come back as they were";
    EXPECT_EQ(grid.GetRowHeight(3), 20);

    grid.SetGroupButtonCell(group, 9, 0); // outside the range: refused
    EXPECT_TRUE(grid.IsGroupButtonCell(7, 0));
    // The button may move to any row of the range, and the old cell stops being a button.
    grid.SetGroupButtonCell(group, 3, 1);
    EXPECT_FALSE(grid.IsGroupButtonCell(7, 0));
    EXPECT_TRUE(grid.IsGroupButtonCell(3, 1));

    grid.SetGroupState(group, 0, -1, -1);
    grid.RemoveGroup(group);
    EXPECT_FALSE(grid.IsGroupButtonCell(3, 1));
    EXPECT_EQ(grid.GetRowHeight(5), 0) << "rows of a removed collapsed group stay hidden";
    // The address belongs to a different kind of object, so the control has to look it up among
    // its own groups before reading anything through it.
    GridCtrlGroup* stranger = reinterpret_cast<GridCtrlGroup*>(&grid);
    grid.SetGroupColors(stranger, 1, 2); // not one of the control's groups: ignored
    EXPECT_FALSE(grid.IsGroupCollapsed(stranger));
    // The grid has 10 rows, so an end at 12 is refused with null and not shortened.
    EXPECT_EQ(grid.AddGroup(5, 12, nullptr, TRUE, TRUE), nullptr) << "a range past the grid";

    // The fourth argument chooses rows or columns and the last one the starting state. Both are
    // FALSE here: a group of columns that is collapsed from the start.
    GridCtrlGroup* cols = grid.AddGroup(0, 1, nullptr, FALSE, FALSE);
    ASSERT_NE(cols, nullptr);
    EXPECT_EQ(grid.GetColumnWidth(0), 0);
    EXPECT_EQ(grid.GetColumnWidth(1), 80) << "the button's column stays";
    EXPECT_TRUE(grid.IsGroupButtonCell(0, 1));
    grid.RemoveAllGroups();
    EXPECT_FALSE(grid.IsGroupButtonCell(0, 1));
}

TEST(GridDelete, RowsAndColumns) {
    CZovGridCtrl grid;
    grid.Reset(6, 5);
    for (int c = 0; c < 5; ++c) {
        grid.SetColumnName(c, std::string(1, char('A' + c)).c_str());
        grid.SetColumnWidth(c, 10 + c);
        for (int r = 0; r < 6; ++r)
            grid.SetCellText(r, c, (std::string("cell ") + char('A' + c) + char('0' + r)).c_str());
    }
    grid.BeginDelete(GRIDCTRL_DELETE_COLUMNS);
    // Marks use the positions from before the deletion and take effect together in EndDelete. If
    // the first were carried out at once, index 3 would mean E and no longer D.
    grid.MarkForDelete(1, 1);
    grid.MarkForDelete(3, 1);
    grid.EndDelete();
    ASSERT_EQ(grid.GetColumnCount(), 3);
    const char* names[] = {"A", "C", "E"};
    for (int c = 0; c < 3; ++c) {
        EXPECT_STREQ(grid.GetColumnName(c), names[c]);
        // Widths move with their columns: A, C and E started with 10, 12 and 14.
        EXPECT_EQ(grid.GetColumnWidth(c), 10 + 2 * c);
        EXPECT_EQ(std::string(grid.GetCellText(4, c, nullptr)), std::string("cell ") + names[c] + "4");
    }

    // Both fixed rows are in place before the deletion, so the check on the fixed counts
    // afterwards has something to test.
    grid.SetFixedRows(1, 1);
    grid.BeginDelete(GRIDCTRL_DELETE_ROWS);
    grid.MarkForDelete(3, 0); // count 0: to the end
    grid.EndDelete();
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_STREQ(grid.GetCellText(2, 1, nullptr), "cell C2");
    EXPECT_LE(grid.FixedTop() + grid.FixedBottom(), grid.GetRowCount());

    grid.BeginDelete(GRIDCTRL_DELETE_ROWS);
    // From row 0 to the end means the whole grid, fixed rows included. The columns survive an
    // empty grid.
    grid.MarkForDelete(0, 0);
    grid.EndDelete();
    EXPECT_EQ(grid.GetRowCount(), 0);
    grid.BeginDelete(7); // not a deletion mode: marks nothing
    grid.MarkForDelete(0, 2);
    grid.EndDelete();
    EXPECT_EQ(grid.GetColumnCount(), 3);
}

TEST(GridGlyph, KeyColourLeavesOutFillAndOutline) {
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    // The key colour marks what is not to be drawn: given as fill or outline, it leaves that part
    // of the picture as it was.
    struct Row {
        const char* name;
        COLORREF fill, outline;
        bool centreFilled;
    } rows[] = {
        {"filled disc", RGB(255, 0, 0), RGB(0, 0, 255), true},
        {"text only on the key colour", GRID_KEY_COLOUR, GRID_KEY_COLOUR, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CGlyphBitmap glyph;
        // With an odd size of 15 the pixel at 7, 7 is the exact centre, and the corner lies
        // outside the disc.
        EXPECT_EQ(glyph.Create(&screen, 15, 15, "", row.fill, row.outline, RGB(255, 255, 255)), 1);
        const QImage* image = glyph.GetImage();
        ASSERT_NE(image, nullptr);
        const QRgb corner = image->pixel(0, 0), centre = image->pixel(7, 7);
        EXPECT_EQ(qRed(corner), 0);
        EXPECT_EQ(qBlue(corner), 0x0F) << "the corner keeps the key colour";
        if (row.centreFilled)
            EXPECT_EQ(qRed(centre), 255);
        else
            EXPECT_EQ(qBlue(centre), 0x0F);
    }
}
