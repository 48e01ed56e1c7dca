// The code table: the draws of the open lottery beside the chart grids.
#include "components/grid/painted/CodeTable.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IArrange.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "interfaces/LotteryDescription.h"
#include "interfaces/ParseCodes.h"
#include "toolkit/ComponentFactory.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kBallFamily = 0x2000000, kFurtherFamily = 0x8000000, kDigitFamily = 0x1000000,
              kCardFamily = 0x4000000;
// kKeep has its high byte set, so it can never equal a colour made by RGB. It is passed where a
// call is meant to change just one of the two colours.
constexpr COLORREF kWhite = RGB(255, 255, 255), kKeep = COLORREF(-1);
// Up to what the check-tree dialog can store under the id.
constexpr int kRecordSize = int(sizeof(DisplayItemRecord)), kMaxRecords = DISPLAY_ITEM_MAX_STORED;
constexpr uint32_t kTrialValue = 231;

// "01 02 03": each number as two digits, blank-separated.
CString TwoDigitText(const uint8_t* numbers, int count) {
    // The result is 3 * count - 1 characters long for a count above zero, the formula Build uses
    // to size the column: 1, 2, 13 give "01 02 13", 8 characters.
    CString text;
    for (int i = 0; i < count; ++i)
        text.AppendFormat(i ? " %02d" : "%02d", numbers[i]);
    return text;
}

// Takes the date as one decimal number: 20240229 splits into 2024, 2 and 29 and gives 4, a
// Thursday, with Sunday as 0. A date that does not exist gives -1, which callers must test before
// using it as an index.
int WeekdayOf(int date) {
    using namespace std::chrono;
    const year_month_day d{year(date / 10000), month(unsigned(date / 100 % 100)), day(unsigned(date % 100))};
    return d.ok() ? int(weekday(sys_days(d)).c_encoding()) : -1;
}

// Trial digits (number bytes 5-7): none when byte 5 is above 9.
bool Trial(const uint8_t* n, int count, int* value, int* sum, int* span) {
    // The three results are left untouched here, so callers may use them just when the return
    // value is true.
    if (n[5] > 9)
        return false;
    // Digits 3 and 7 give value 37, sum 10, span 4. Any other count is read as three digits: 2, 9,
    // 4 give 294, 15 and 7, the span being the largest distance between two of them.
    if (count == 2) {
        *value = 10 * n[5] + n[6], *sum = n[5] + n[6], *span = std::abs(n[5] - n[6]);
    } else {
        *value = 100 * n[5] + 10 * n[6] + n[7], *sum = n[5] + n[6] + n[7];
        *span = std::max({std::abs(n[5] - n[6]), std::abs(n[5] - n[7]), std::abs(n[6] - n[7])});
    }
    return true;
}
} // namespace

const ComponentKey& CCodeTable::Key() {
    static const ComponentKey key = CodeTableKey();
    return key;
}

int CCodeTable::QueryInterface(void** out) {
    *out = static_cast<ICodeTable*>(this);
    return 1;
}

void CCodeTable::GetKey(ComponentKey* out) {
    toolkit::CopyKey(Key(), out);
}

// Gives the text of whatever number m_parse was last set to, so SetNumber must come first. Without
// a parser or a text the result is empty.
CString CCodeTable::NumberText() {
    const char* text = m_parse ? m_parse->GetText() : nullptr;
    return CString(text ? text : "");
}

// Turns the stored display list into the columns of the full table, in stored order. Items that
// are switched off, or that the open lottery has no data for, are left out, so column positions
// vary and have to be looked up by id.
void CCodeTable::ReadItems() {
    m_items.clear();
    if (!m_config || !m_draws)
        return;
    // The typed list applies when a code type is set and analysis mode is off; all other cases
    // share the plain list.
    const int id = m_codeType != 0 && !m_draws->GetAnalysisMode(nullptr, nullptr) ? CFG_CODE_TABLE_ITEMS_TYPED
                                                                                  : CFG_CODE_TABLE_ITEMS;
    BYTE buffer[kRecordSize * kMaxRecords] = {};
    const int length = m_config->GetValue(id, buffer, int(sizeof buffer));
    // A negative length counts as empty and an overlong one is cut to the buffer. The division
    // then drops an incomplete last record.
    const int count = std::clamp(length, 0, int(sizeof buffer)) / kRecordSize;
    const LotteryDescription* info = m_draws->GetLotteryInfo();
    for (int i = 0; i < count; ++i) {
        const BYTE* r = buffer + i * kRecordSize;
        Item item{};
        // Copied bytewise because a record inside a byte buffer need not be aligned for a 32-bit
        // read.
        std::memcpy(&item.id, r, 4);
        std::memcpy(item.caption, r + 4, 32);
        // Byte 36 is the item's switch, and any value but 1 leaves the column out.
        if (r[36] != 1)
            continue;
        const BYTE options = info ? info->options : 0;
        bool take = true;
        // Without a lottery description the options are 0, so items 2, 5 to 9 and 11 are all
        // dropped. Ids not listed are always taken.
        switch (item.id) {
        case 2:
            take = info && info->drawsPerDay >= 2;
            break;
        case 5:
        case 6:
        case 7:
            take = (options & LOTTERY_OPT_TEST) != 0;
            break;
        case 8:
            take = (options & LOTTERY_OPT_MACHINE) != 0;
            break;
        case 9:
            take = (options & LOTTERY_OPT_BALLSET) != 0;
            break;
        case 11:
            take = info && info->groupCount > 1 && !m_draws->GetAnalysisMode(nullptr, nullptr);
            break;
        default:
            break;
        }
        if (take)
            m_items.push_back(item);
    }
}

// The order matters: the services come first, the items are read from them, and the number of
// items then gives the column count for CGrid::Create. Any service may be null, and the table is
// still built with what is left.
BOOL CCodeTable::Build(IZovMain* host, int style, int rows, BOOL full) {
    m_config = host ? static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG)) : nullptr;
    m_draws = host ? static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA)) : nullptr;
    m_parse = host ? static_cast<IParse*>(host->GetInterface(HOST_SVC_PARSE_MAIN)) : nullptr;
    m_full = full != 0;
    m_numberCount = m_draws ? m_draws->GetNumberCount(0) : 0;
    m_family = m_draws ? m_draws->GetFamily(0) : 0;
    m_codeType = m_draws ? m_draws->GetCodeType() : 0;
    if (m_full) {
        ReadItems();
    } else {
        // The short table has three fixed columns: row number, issue and the drawn number. The
        // last one's id follows the code type in the same way as numberId below, so the number
        // column is always found.
        m_items = {Item{0, ""}, Item{4, "开奖期号"}, Item{uint32_t(m_codeType == 0 ? 10 : 11), ""}};
    }
    if (!CGrid::Create(0, 0, rows, int(m_items.size()), style))
        return FALSE;
    const LotteryDescription* info = m_draws ? m_draws->GetLotteryInfo() : nullptr;
    const int draws = m_draws ? m_draws->GetDrawCount(0) : 0;
    // Measures the number text of the first draw to size a column's storage. It leaves the parser
    // on that draw, which does no harm because FillRow sets its own number before reading
    // anything.
    auto firstDrawLength = [&]() -> int {
        IDrawRecord* first = draws > 0 ? m_draws->GetDraw(0, 0) : nullptr;
        if (!first || !m_parse)
            return 0;
        m_parse->SetNumber(first->GetNumbers());
        return NumberText().GetLength();
    };
    const uint32_t numberId = m_codeType == 0 ? 10 : 11;
    // Stays -1 when the stored list has no number column; SetForecastRow and GetForecastCellRect
    // test for that.
    m_numberColumn = -1;
    for (int c = 0; c < int(m_items.size()); ++c) {
        const Item& item = m_items[size_t(c)];
        const char* caption = item.caption;
        // Declared outside the switch because caption may point into it, and the text must live
        // until SetColumnTexts has been called.
        CString own;
        int storage = 0;
        switch (item.id) {
        case 0:
            caption = "序号";
            break;
        case 1:
            // The length of a date such as 2024-01-05; the time column's 5 is the length of 09:30
            // in the same way.
            storage = 10;
            break;
        case 2:
            caption = "时间", storage = 5;
            break;
        case 3:
            caption = "星期";
            break;
        case 6:
            caption = "试和";
            break;
        case 7:
            caption = "试跨";
            break;
        case 8:
            caption = "机";
            break;
        case 9:
            caption = "球";
            break;
        case 10:
            if ((m_family == kBallFamily || m_family == kFurtherFamily) && info) {
                // The length is bounded because a caption that fills all 16 bytes has no
                // terminator.
                own = CString(info->groups[0].caption, int(strnlen(info->groups[0].caption, 16)));
                // Six numbers of two digits with five blanks take 3 * 6 - 1 = 17 characters.
                storage = m_codeType != 0 ? 3 * info->groups[0].count - 1 : firstDrawLength();
            } else {
                own = "开奖号";
                storage = firstDrawLength();
            }
            caption = own;
            break;
        case 11:
            if (info) {
                own = CString(info->groups[1].caption, int(strnlen(info->groups[1].caption, 16)));
                // Shortens the caption for a narrow column: 特别号码 becomes 特别, then 特码.
                own.Replace("号码", "");
                own.Replace("特别", "特码");
                storage = m_codeType == 1 ? 3 * info->groups[1].count - 1 : firstDrawLength();
            }
            caption = own;
            break;
        case 12:
            caption = "和";
            break;
        case 13:
            caption = m_family == kBallFamily && m_numberCount > 1 ? "距" : "跨";
            break;
        default:
            break;
        }
        SetColumnTexts(c, caption, nullptr, nullptr);
        // Shorter texts keep the column's default storage, and the upper limit keeps the value
        // inside a BYTE. A single two-digit number needs 2, so nothing is set for it.
        if (storage >= 4 && storage < 255)
            SetColumnStorage(c, BYTE(storage));
        if (item.id == numberId)
            m_numberColumn = c;
    }
    SetTitle("号  码  表", nullptr, 0, 37);
    SetBackground(kWhite, 0, 0x111);
    if (m_full) {
        // Read before the rows are filled, because FillRow decides by it what the column with id 5
        // shows.
        if (m_config)
            m_config->GetLotteryValue(&m_trial, kTrialValue);
        // Stops at the shorter of the draws and the grid's rows. The short table is not filled
        // here; its rows come through SetRow.
        for (int i = 0; i < draws && i < GetRowCount(); ++i)
            FillRow(i, m_draws->GetDraw(i, 0));
        // Comes after the filling so that the widths can follow the texts.
        AutoFitAllColumns();
    }
    return TRUE;
}

void CCodeTable::SetRow(int row, int drawIndex) {
    if (m_draws && row >= 0 && row < GetRowCount())
        FillRow(row, m_draws->GetDraw(drawIndex, 0));
}

// Colours a cell by the number currently held in the parser, so the caller must have called
// SetNumber for the number shown there. Families and counts without a branch keep the cell's
// colours.
void CCodeTable::ColourByShape(int row, int col) {
    if (!m_parse)
        return;
    auto set = [&](COLORREF text, COLORREF back) { SetCellColors(row, col, text, back); };
    const int n = m_numberCount;
    // The colours are in blue, green, red order: 0x0000FF is red and 0xFF0000 blue. Form 0 is thus
    // white on red, form 2 white on blue.
    if ((m_family == kDigitFamily && n == 3) || (m_family == kCardFamily && n == 3)) {
        switch (m_parse->GetAttribute(PARSE_FORM)) {
        case 0:
            set(kWhite, 0x0000FF);
            break;
        case 1:
            set(0xFF0000, 0xFF80FF);
            break;
        case 2:
            set(kWhite, 0xFF0000);
            break;
        case 3:
            set(kKeep, 0xC0C000);
            break;
        default:
            break;
        }
    } else if ((m_family == kDigitFamily || m_family == kCardFamily) && n == 2) {
        // The form codes are numbered differently for two numbers: 0 here gets the colours that 1
        // gets for three.
        switch (m_parse->GetAttribute(PARSE_FORM)) {
        case 0:
            set(0xFF0000, 0xFF80FF);
            break;
        case 1:
            set(kKeep, 0xC0C000);
            break;
        default:
            break;
        }
    } else if (m_family == kCardFamily && n == 4) {
        // Text and background for forms 0 to 6. Any other form falls back to black on white, so
        // the index never leaves the table.
        static const COLORREF colours[7][2] = {
            {kWhite, 0},          {kWhite, 0x0000FF}, {0xFF0000, 0x00FFFF}, {0xFF0000, 0xFF00FF},
            {0x800000, 0x00FF00}, {kWhite, 0xFF0000}, {0, 0xC0C000}};
        const int shape = m_parse->GetAttribute(PARSE_FORM);
        if (shape >= 0 && shape < 7)
            set(colours[shape][0], colours[shape][1]);
        else
            set(0, kWhite);
    } else if (m_family == kDigitFamily) {
        // Takes the largest of n attributes with consecutive codes, one for each position. A
        // largest value of 0 or 1 sets no colour; values above 4 share the colours of 4.
        int most = 0;
        for (int p = 0; p < n; ++p)
            most = std::max(most, m_parse->GetAttribute(AttributeCode(0xFFFF0001u + unsigned(p))));
        if (most == 2)
            set(0xFF0000, 0xFF80FF);
        else if (most == 3)
            set(kWhite, 0xFF0000);
        else if (most >= 4)
            set(kWhite, 0x0000FF);
    }
}

// Writes one draw into the columns that m_items lists. The parser is set once at the start, and
// the number, colour and attribute columns all read from it, so a case that changes it must put it
// back.
void CCodeTable::FillRow(int row, IDrawRecord* draw) {
    if (!draw)
        return;
    const uint8_t* numbers = draw->GetNumbers();
    if (m_parse)
        m_parse->SetNumber(numbers);
    const LotteryDescription* info = m_draws ? m_draws->GetLotteryInfo() : nullptr;
    const int date = draw->GetDate(nullptr, 0);
    char text[64];
    int value = 0, sum = 0, span = 0;
    // Worked out once, as the columns with ids 5, 6 and 7 share the results.
    const bool trial = Trial(numbers, m_numberCount, &value, &sum, &span);
    for (int c = 0; c < int(m_items.size()); ++c) {
        switch (m_items[size_t(c)].id) {
        case 0:
            // Rows count from 0, the shown numbers from 1.
            SetCellInt(row, c, row + 1, GRID_CELL_INT);
            break;
        case 1:
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
            SetCellText(row, c, text);
            SetCellColors(row, c, 0xFF0000, kKeep);
            break;
        case 2: {
            // The time is hours times 100 plus minutes: 930 gives 09:30.
            const int t = draw->GetTime();
            std::snprintf(text, sizeof text, "%02d:%02d", t / 100, t % 100);
            SetCellText(row, c, text);
            SetCellColors(row, c, 0xFF0000, kKeep);
            break;
        }
        case 3: {
            static const char* const days[7] = {"日", "一", "二", "三", "四", "五", "六"};
            const int w = WeekdayOf(date);
            SetCellText(row, c, w >= 0 ? days[w] : "");
            SetCellColors(row, c, 0xC00000, kKeep);
            break;
        }
        case 4:
            // Pads the issue with zeros to the lottery's width: 45 with three digits becomes 045.
            // Without a description the width is 0 and nothing is padded. The cap of 20 keeps the
            // text well inside the buffer.
            std::snprintf(text, sizeof text, "%0*d",
                          info ? int(std::min<uint16_t>(info->issueDigits, 20)) : 0, draw->GetIssue());
            SetCellText(row, c, text);
            break;
        case 5:
            if (m_trial != 0) {
                if (trial) {
                    // The parser is lent to the trial number so that ColourByShape judges that
                    // one. The draw's number goes back right after, because later columns read it.
                    if (m_parse)
                        m_parse->SetNumber(numbers + 5);
                    ColourByShape(row, c);
                    SetCellInt(row, c, value, BYTE(32 + m_numberCount));
                    if (m_parse)
                        m_parse->SetNumber(numbers);
                }
            } else {
                // The storage has to be set before the column's first text, so it is done when row
                // 0 is filled and not for each row.
                if (row == 0)
                    SetColumnStorage(c, 6);
                const bool test = numbers[8] == 1;
                SetCellText(row, c, test ? "试机号" : "开奖号");
                SetCellColors(row, c, test ? 0xFF0000 : 0x0000FF, kKeep);
            }
            break;
        case 6:
            // A draw without trial digits leaves the cell as it is, instead of showing a 0 that
            // would look like a real sum.
            if (trial)
                SetCellInt(row, c, sum, GRID_CELL_INT);
            break;
        case 7:
            if (trial)
                SetCellInt(row, c, span, GRID_CELL_INT);
            break;
        case 8:
            // Keeps the last digit: 12 shows as 2.
            SetCellInt(row, c, numbers[3] % 10, GRID_CELL_INT);
            break;
        case 9:
            SetCellInt(row, c, numbers[4] % 10, GRID_CELL_INT);
            break;
        case 10:
            if (m_family == kBallFamily || m_family == kFurtherFamily) {
                SetCellColors(row, c, 0x0000FF, kKeep);
                // With a code type set, the first group is read from behind the second: counts 6
                // and 1 take bytes 1 to 6. Start and length are both limited so that reading ends
                // within 16 bytes.
                if (m_codeType == 0 || !info)
                    SetCellText(row, c, NumberText());
                else
                    SetCellText(
                        row, c,
                        TwoDigitText(numbers + std::min<int>(info->groups[1].count, 15),
                                     std::min<int>(info->groups[0].count, 16 - info->groups[1].count)));
            } else {
                ColourByShape(row, c);
                SetCellText(row, c, NumberText());
            }
            break;
        case 11:
            SetCellColors(row, c, 0xFF0000, kKeep);
            if (m_codeType == 1)
                SetCellText(row, c, NumberText());
            else if (info && info->groupCount > 1) {
                // Here the second group lies behind the first: with counts 6 and 1 it is byte 6.
                // The limits again keep the reading within 16 bytes.
                const int n0 = std::min<int>(info->groups[0].count, 15), n1 = info->groups[1].count;
                // Groups that go to 10 or higher are written as two-digit numbers. A lower group
                // shows its first number alone, as a plain digit.
                if (info->groups[1].highest >= 10)
                    SetCellText(row, c, TwoDigitText(numbers + n0, std::min(n1, 16 - n0)));
                else
                    SetCellInt(row, c, numbers[n0], GRID_CELL_INT);
            }
            break;
        case 12:
            if (m_parse)
                SetCellInt(row, c, m_parse->GetAttribute(0xFFFF0100), GRID_CELL_INT);
            break;
        case 13:
            if (m_parse)
                SetCellInt(row, c, m_parse->GetAttribute(0xFFFF0110), GRID_CELL_INT);
            break;
        default:
            break;
        }
    }
}

void CCodeTable::SetForecastRow(int row, COLORREF back) {
    // The base call comes first because the row is read back from the grid below, and the cells
    // are written to that row rather than to the argument.
    CGrid::SetForecastRow(row, back);
    const int forecast = GetForecastRow();
    if (m_numberColumn < 0 || forecast < 0)
        return;
    IDrawRecord* record = m_draws ? m_draws->GetForecastRow() : nullptr;
    // With no forecast record, or in the short table, the number cell carries a label in place of
    // a number, and the parser is not touched.
    if (!record || !m_full) {
        SetCellText(forecast, m_numberColumn, "预测行");
        SetCellColors(forecast, m_numberColumn, 0x0000FF, kKeep);
        return;
    }
    // Must precede the colouring, the text and the attributes below. The parser stays on the
    // forecast number afterwards, so later readers have to set their own.
    if (m_parse)
        m_parse->SetNumber(record->GetNumbers());
    if (m_family == kBallFamily || m_family == kFurtherFamily)
        SetCellColors(forecast, m_numberColumn, m_codeType != 0 ? 0xFF0000 : 0x0000FF, kKeep);
    else
        ColourByShape(forecast, m_numberColumn);
    SetCellText(forecast, m_numberColumn, NumberText());
    for (int c = 0; c < int(m_items.size()); ++c) {
        const uint32_t id = m_items[size_t(c)].id;
        // Uses the same attribute codes as FillRow, so the forecast row can be compared with the
        // draws above it. The other columns of the row are not filled.
        if ((id == 12 || id == 13) && m_parse) {
            SetCellInt(forecast, c, m_parse->GetAttribute(id == 12 ? 0xFFFF0100 : 0xFFFF0110), GRID_CELL_INT);
            SetCellColors(forecast, c, 0x0000FF, kKeep);
        }
    }
}

// FALSE means that the table has no number column or out is null, and out is then unchanged. The
// forecast row is not tested, so SetForecastRow has to come first for a meaningful rectangle.
BOOL CCodeTable::GetForecastCellRect(RECT* out) {
    if (m_numberColumn < 0 || !out)
        return FALSE;
    GetCellRect(out, GetForecastRow(), m_numberColumn);
    return TRUE;
}
