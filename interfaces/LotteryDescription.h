#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

// The data manager's description of one lottery, as IDrawData::GetLotteryInfo hands it out.
// Callers read it by byte offset, so the layout is fixed: packed, little-endian, 436 bytes.
#pragma pack(push, 1)
struct LotteryGroup {
    char caption[16]; // +0  NUL-terminated GBK ("红球号码")
    uint8_t options;  // +16 bit 0: the group may be analysed alone
    uint8_t reserved; // +17 zero
    uint8_t count;    // +18 numbers of the group in a draw
    uint8_t lowest;   // +19 lowest number value
    uint8_t highest;  // +20 highest number value
};

struct LotteryDescription {
    uint32_t id;             // 0   lottery id, bits 24-27 the family digit
    char name[32];           // 4   display name, NUL-terminated GBK (what GetLotteryName points at)
    uint8_t options;         // 36  LOTTERY_OPT_* bits
    uint8_t drawDays;        // 37  0x80 Sunday, 0x40 Monday ... 0x02 Saturday
    uint16_t drawTimes[128]; // 38  hh*100+mm, one per draw of the day in order
    uint8_t drawsPerDay;     // 294 0 for lotteries drawn at most once a day
    uint8_t minutesBetween;  // 295 minutes between two draws of a day
    uint16_t issueDigits;    // 296 digits of an issue number (high word of GetIssueFormat)
    uint16_t issueForm;      // 298 ISSUE_FORM_* (low word of GetIssueFormat)
    uint8_t reserved[69];    // 300 zero
    uint8_t groupCount;      // 369 number groups (parts, code types), 1 to 3
    LotteryGroup groups[3];  // 370 + 21g
    uint8_t padding[3];      // 433 zero
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "stored records are little-endian");
static_assert(sizeof(LotteryGroup) == 21);
static_assert(sizeof(LotteryDescription) == 436);
static_assert(offsetof(LotteryDescription, options) == 36);
static_assert(offsetof(LotteryDescription, drawDays) == 37);
static_assert(offsetof(LotteryDescription, drawTimes) == 38);
static_assert(offsetof(LotteryDescription, drawsPerDay) == 294);
static_assert(offsetof(LotteryDescription, minutesBetween) == 295);
static_assert(offsetof(LotteryDescription, issueDigits) == 296);
static_assert(offsetof(LotteryDescription, issueForm) == 298);
static_assert(offsetof(LotteryDescription, groupCount) == 369);
static_assert(offsetof(LotteryDescription, groups) == 370);
static_assert(offsetof(LotteryDescription, groups) + offsetof(LotteryGroup, count) == 388);
static_assert(offsetof(LotteryDescription, groups) + 21 + offsetof(LotteryGroup, highest) == 411);

enum : uint8_t {
    LOTTERY_OPT_MACHINE = 0x01, // machine numbers recorded with the draws
    LOTTERY_OPT_BALLSET = 0x02, // ball-set numbers recorded
    LOTTERY_OPT_TEST = 0x04,    // test draws recorded
};

enum : uint16_t {
    ISSUE_FORM_YEAR_SEQ = 0,       // yyyyNNN
    ISSUE_FORM_DATE_SEQ = 1,       // yyyymmddNN
    ISSUE_FORM_SHORT_YEAR_SEQ = 2, // yyNNNNNN
};

// Issues of the yyyyNNN form are published as yyNNN too: an issue typed two digits short of
// issueDigits takes the century of its draw date (yyyymmdd). True for such an issue, with the
// widened issue in *widened, or 0 there when the year it names is not the year of the date.
inline bool WidenShortIssue(const LotteryDescription& d, int typedDigits, int issue, int date, int* widened) {
    if (d.issueForm != ISSUE_FORM_YEAR_SEQ || d.issueDigits < 6 || d.issueDigits > 9 ||
        typedDigits != d.issueDigits - 2 || issue < 0 || date <= 0)
        return false;
    int seqLimit = 1;
    for (int i = 4; i < d.issueDigits; ++i)
        seqLimit *= 10;
    const int year = date / 10000, shortYear = issue / seqLimit;
    const int widenedYear = year / 100 * 100 + shortYear;
    *widened = shortYear < 100 && widenedYear == year ? widenedYear * seqLimit + issue % seqLimit : 0;
    return true;
}

// Ids of the shipped lotteries besides the three of Lottery.h; the configuration's lottery list
// uses the same ids. Pattern: bits 28-31 issuer, 24-27 family, 8-15 game byte, 4-7 numbers of
// groups 1 and 2.
enum : uint32_t {
    LOTTERY_PL3 = 0x21000330, // 排列三
    LOTTERY_PL5 = 0x21000250, // 排列五
    LOTTERY_QXC = 0x21000770, // 七星彩
    LOTTERY_QLC = 0x12002080, // 七乐彩
    LOTTERY_HC1 = 0x12003010, // 好彩1, one number of 1-36 a draw
};
