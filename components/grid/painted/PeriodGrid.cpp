// The period grid: calendar tables of draws.
#include "components/grid/painted/PeriodGrid.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/ParseCodes.h"
#include "toolkit/ComponentFactory.h"
#include <chrono>
#include <cstdio>

namespace {
using namespace std::chrono;
// COLORREF keeps blue in the high byte and red in the low one, so 0xFF8080 is a light blue and the
// 0x0000FF used further down is red.
constexpr COLORREF kWhite = RGB(255, 255, 255), kLabelBack = 0xFF8080;
const char* const kMonths[12] = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                 "七月", "八月", "九月", "十月", "十一月", "十二月"};
const char* const kPeriods[3] = {"上旬", "中旬", "下旬"};
const char* const kWeekdays[7] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

int Weekday(const year_month_day& d) {
    return int(weekday(sys_days(d)).c_encoding());
} // Sunday 0
// Counts from 0: 1 January gives 0 and 1 February gives 31.
int DaysSinceNewYear(const year_month_day& d) {
    return int((sys_days(d) - sys_days(year(int(d.year())) / January / 1)).count());
}
} // namespace

const ComponentKey& CPeriodGrid::Key() {
    static const ComponentKey key = PeriodGridKey();
    return key;
}

// The class has two bases, so the pointer is cast to IPeriodGrid before it becomes a void pointer.
// The receiver has to cast it back to that same interface.
int CPeriodGrid::QueryInterface(void** out) {
    *out = static_cast<IPeriodGrid*>(this);
    return 1;
}

void CPeriodGrid::GetKey(ComponentKey* out) {
    toolkit::CopyKey(Key(), out);
}

// Adding the first weekday and taking off the last makes the sum a multiple of 7. For 2024, which
// runs from a Monday to a Tuesday 365 days later, it is (365 + 1 - 2 - 7) / 7 + 2 = 53. A leap
// year that starts on a Saturday, such as 2000, needs 54.
int CPeriodGrid::WeekRows(int y) {
    const year_month_day first = year(y) / January / 1, last = year(y) / December / 31;
    const int d = int((sys_days(last) - sys_days(first)).count());
    return (d + Weekday(first) - Weekday(last) - 7) / 7 + 2;
}

BOOL CPeriodGrid::CreateYear(int x, int y, int kind, int yearNumber) {
    int rows = 0, cols = 0;
    switch (kind) {
    case PERIOD_GRID_WEEKS:
        rows = WeekRows(yearNumber), cols = 8;
        break;
    case PERIOD_GRID_TEN_DAYS:
        rows = 36, cols = 12;
        break;
    case PERIOD_GRID_MONTHS:
        rows = 12, cols = 32;
        break;
    default:
        // An unknown kind is turned away before Destroy, so a table built earlier stays as it was.
        return FALSE;
    }
    // The qualifier matters: this class overrides Destroy with an empty body, so a plain call
    // would do nothing here.
    CGrid::Destroy();
    if (!CGrid::Create(x, y, rows, cols, 3))
        return FALSE;
    m_kind = kind;
    m_year = yearNumber;
    char text[32];
    std::snprintf(text, sizeof text, "%d年度", yearNumber);
    SetTitle(text, nullptr, kWhite, 37);
    for (int c = 0; c < cols; ++c) {
        int width = 40;
        // Wipes the title or the previous label, so column 0 gets an empty heading.
        text[0] = 0;
        if (kind == PERIOD_GRID_WEEKS) {
            width = 60;
            if (c > 0)
                std::snprintf(text, sizeof text, "%s", kWeekdays[c - 1]);
        } else {
            if (c == 0)
                width = kind == PERIOD_GRID_TEN_DAYS ? 86 : 60;
            else
                std::snprintf(text, sizeof text, "%02d", c);
        }
        SetColumnTexts(c, text, nullptr, nullptr);
        SetColumnWidth(c, short(width), 1);
    }
    // Ten-day rows run three to a month: r = 4 takes kMonths[1] and kPeriods[1], which reads 二月中旬.
    for (int r = 0; r < rows; ++r) {
        if (kind == PERIOD_GRID_WEEKS)
            std::snprintf(text, sizeof text, "第%02d周", r + 1);
        else if (kind == PERIOD_GRID_TEN_DAYS)
            std::snprintf(text, sizeof text, "%s%s", kMonths[r / 3], kPeriods[r % 3]);
        else
            std::snprintf(text, sizeof text, "%s", kMonths[r]);
        SetCellText(r, 0, text);
        SetCellColors(r, 0, kWhite, kLabelBack);
    }
    return TRUE;
}

// The layout bytes are the rows, the draw columns, a starting offset and the direction, where 0
// fills row by row and other values fill column by column. The offset counts only when first is
// set.
BOOL CPeriodGrid::CreateCustom(int x, int y, const char* title, const BYTE layout[4], BOOL first) {
    const int rows = layout[0], periods = layout[1];
    CGrid::Destroy();
    if (!CGrid::Create(x, y, rows, periods + 1, 3))
        return FALSE;
    m_kind = PERIOD_GRID_CUSTOM;
    m_across = layout[3] == 0;
    SetTitle(title, nullptr, kWhite, 37);
    SetCaptionStyle(nullptr, 0x0000FF, 37);
    SetColumnWidth(0, 30, 1);
    char text[16];
    for (int c = 1; c <= periods; ++c) {
        std::snprintf(text, sizeof text, "%02d", c);
        SetColumnTexts(c, text, nullptr, nullptr);
        SetColumnWidth(c, 30, 1);
    }
    for (int r = 0; r < rows; ++r) {
        SetCellInt(r, 0, r + 1, GRID_CELL_INT);
        SetCellColors(r, 0, kWhite, kLabelBack);
    }
    m_nextRow = 0;
    m_nextCol = 1;
    const int s = layout[2];
    // Turns the offset into a starting cell to the right of the label column. Across 7 periods,
    // offset 10 starts at row 1, column 4; down 5 rows, offset 7 starts at row 2, column 2. The
    // two size tests keep the divisors from being zero.
    if (first && rows > 0 && periods > 0) {
        if (m_across)
            m_nextRow = s / periods, m_nextCol = s % periods + 1;
        else
            m_nextRow = s % rows, m_nextCol = s / rows + 1;
    }
    return TRUE;
}

// Picks a cell from the date, or from the running position in a custom table, then colours it by
// the form the parser reports. FALSE means no draw, no table, an unknown kind or a full custom
// table.
BOOL CPeriodGrid::AddDraw(IDrawRecord* draw, IParse* parse) {
    if (!draw || !IsCreated())
        return FALSE;
    const int date = draw->GetDate(nullptr, 0);
    const uint8_t* numbers = draw->GetNumbers();
    if (parse)
        parse->SetNumber(numbers);
    const year_month_day when =
        year(date / 10000) / month(unsigned(date / 100 % 100)) / std::chrono::day(unsigned(date % 100));
    int row = -1, col = -1;
    switch (m_kind) {
    case PERIOD_GRID_WEEKS:
        // Only the week table needs a real calendar date, because it asks for the weekday. 30
        // February keeps row -1 here, while the other year tables work on the digits of the date
        // alone.
        if (when.ok()) {
            const int w = Weekday(when);
            col = w + 1;
            // For Sunday 7 January 2024 this is (6 + 1 - 0 - 7) / 7 + 1 = 1, the second row. 1
            // January itself comes out as row 0.
            row = (DaysSinceNewYear(when) + Weekday(year(int(when.year())) / January / 1) - w - 7) / 7 + 1;
        }
        break;
    case PERIOD_GRID_MONTHS:
        row = date / 100 % 100 - 1, col = date % 100;
        break;
    case PERIOD_GRID_TEN_DAYS: {
        const int m = date / 100 % 100, d = date % 100;
        // The 31st becomes an eleventh column of the last ten days; the general formula would push
        // it into the next month's first row. 25 March gives row 3 * 2 + 2 = 8 and column 5.
        if (d == 31)
            row = 3 * (m - 1) + 2, col = 11;
        else
            row = 3 * (m - 1) + (d - 1) / 10, col = (d - 1) % 10 + 1;
        break;
    }
    case PERIOD_GRID_CUSTOM:
        if (m_nextRow < 0 || m_nextRow >= GetRowCount() || m_nextCol < 1 || m_nextCol >= GetColumnCount())
            return FALSE;
        row = m_nextRow, col = m_nextCol;
        // Steps on for the next draw. Once the last cell is taken, the row (across) or the column
        // (down) is one past the end, and the test above refuses the next call.
        if (m_across) {
            if (++m_nextCol >= GetColumnCount())
                m_nextCol = 1, ++m_nextRow;
        } else if (++m_nextRow >= GetRowCount()) {
            m_nextRow = 0, ++m_nextCol;
        }
        break;
    default:
        return FALSE;
    }
    // A draw whose date falls outside the table is left out.
    if (row < 0 || row >= GetRowCount() || col < 1 || col >= GetColumnCount())
        return TRUE;
    // Without a parser the shape is -1, which falls through to black on white.
    const int shape = parse ? parse->GetAttribute(PARSE_FORM) : -1;
    switch (shape) {
    case 0:
        SetCellColors(row, col, kWhite, 0x0000FF);
        break;
    case 1:
        SetCellColors(row, col, 0xFF0000, 0xFF80FF);
        break;
    case 2:
        SetCellColors(row, col, kWhite, 0xFF0000);
        break;
    default:
        SetCellColors(row, col, 0x000000, kWhite);
        break;
    }
    if (!IsStatisticsDisabled())
        SetCellInt(row, col, 100 * numbers[0] + 10 * numbers[1] + numbers[2], 35);
    return TRUE;
}
