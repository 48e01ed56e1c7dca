// Every configuration id with its shipped default. The build turns this into the system store.
#include "components/config/SystemDefaults.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "components/config/Catalogue.h"
#include "components/config/Lotteries.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/ConfigRecords.h"
#include "interfaces/Lottery.h"

namespace zovcfg {

namespace {

// Fills the map it is given and keeps only a reference, so the map must outlive it. Entries are
// assigned through operator[], so a second write to a key replaces the first without notice. Each
// entry carries ITEM_KEEP.
class Writer {
public:
    explicit Writer(Items& items) : items_(items) {}

    // Stores a bare number, which compares unequal to a four-byte block holding the same number,
    // so a setting has to stay with one form.
    void Plain(uint32_t key, uint32_t v) { items_[ValueKey(key)] = Item{ITEM_KEEP, Value::Plain(v)}; }
    void Bytes(uint32_t key, std::vector<uint8_t> bytes) { Put({Space::Values, key}, std::move(bytes)); }
    void Zeros(uint32_t key, size_t n) { Bytes(key, std::vector<uint8_t>(n, 0)); }
    void Put(StoreKey key, std::vector<uint8_t> bytes) {
        Value v;
        v.hasData = true;
        v.data = std::move(bytes);
        items_[key] = Item{ITEM_KEEP, std::move(v)};
    }

private:
    Items& items_;
};

// Little-endian record builder.
struct Rec {
    std::vector<uint8_t> b;
    Rec& U8(uint8_t v) { b.push_back(v); return *this; }
    // The cast to unsigned makes negative numbers come out in two's complement: -1 becomes FF FF
    // FF FF.
    Rec& I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    Rec& Text(const char* s, size_t width) {
        const size_t n = std::strlen(s);
        // Writes exactly width bytes and keeps the last one zero, so a width of 9 holds at most 8
        // bytes of text. Longer text is cut by bytes, shorter text is filled with zeros.
        for (size_t i = 0; i < width; ++i)
            b.push_back(i < n && i + 1 < width ? uint8_t(s[i]) : 0);
        return *this;
    }
};

// Display item record: u32 id, char caption[32], u8 state (1 shown).
void DisplayItem(Rec& r, uint32_t id, const char* caption, uint8_t state = 1) {
    // Each record takes 37 bytes (4 + 32 + 1), and a list is just these records one after another,
    // with no count in front.
    r.I32(int32_t(id)).Text(caption, 32).U8(state);
}

std::vector<uint8_t> ButtonsOf(const std::vector<EntryDef>& entries, const char* prefix) {
    Rec r;
    // History types get no button; the others keep the order of entries.
    for (const EntryDef& e : entries)
        if (!IsHistoryType(e.fcid))
            DisplayItem(r, e.fcid, (std::string(prefix) + e.name).c_str());
    return r.b;
}

// Condition buttons of each lottery kind: the plain conditions, and for the ball kinds the
// tail conditions on the second tab.
void ConditionButtons(Writer& w) {
    // Writes both button lists for one kind. KindBase puts the kind in the upper bits, so the sum
    // of base and id is a separate key for each kind, away from the plain id that holds the common
    // default.
    auto kind = [&](uint32_t family, int n, uint32_t lotteryId, const std::vector<EntryDef>& plain,
                    const std::vector<EntryDef>* tails) {
        const uint32_t base = uint32_t(KindBase(family, n, lotteryId));
        w.Bytes(base + CFG_CONDITION_BUTTONS, ButtonsOf(plain, ""));
        // A kind without tails gets an empty block, not a missing entry.
        w.Bytes(base + CFG_TAIL_CONDITION_BUTTONS, tails ? ButtonsOf(*tails, "(尾)") : std::vector<uint8_t>{});
    };
    // Digit lotteries of three numbers have a condition list of their own; other lengths take the
    // positional one.
    for (int n = 1; n <= 8; ++n)
        kind(FAMILY_DIGIT, n, 0, n == 3 ? ThreeDigitEntries() : PositionalEntries(n), nullptr);
    kind(FAMILY_BALL, 1, 0, SingleNumberEntries(), nullptr);
    for (int n = 2; n <= 8; ++n) {
        // The tail of a ball is a single digit, so the tab reuses the digit conditions for the
        // same count. The lambda reads the list only during the call, so passing the address of
        // this local is enough.
        const std::vector<EntryDef> tails = n == 3 ? ThreeDigitEntries() : PositionalEntries(n);
        kind(FAMILY_BALL, n, 0, BallEntries(n), &tails);
        kind(FAMILY_FURTHER8, n, 0, BallEntries(n), &tails);
        // KindBase places this lottery 0x10000 above the other five-ball lotteries, so it needs
        // its own copy of the same lists.
        if (n == 5)
            kind(FAMILY_BALL, n, LOTTERY_DLT, BallEntries(n), &tails);
    }
}

void FamilyRecords(Writer& w) {
    struct Row {
        uint32_t family;
        const char* record;
        const char* number;
        const char* extra;
    };
    static const Row rows[] = {
        {FAMILY_DIGIT, " ", "", "+"},   {FAMILY_CARD, " ", "", "+"},      {FAMILY_BALL, ",", " ", "+"},
        {FAMILY_FURTHER, ",", " ", "+"}, {FAMILY_FURTHER8, ",", " ", "+"},
    };
    for (const Row& row : rows) {
        // Both ids start with the same content but are separate records, so one can change without
        // the other. The key is the sum of family code and id.
        for (uint32_t id : {uint32_t(CFG_CODE_FORMAT), uint32_t(CFG_EDITOR_CODE_FORMAT)}) {
            Rec r;
            // 4 + 3 * 9 = 31 bytes, the size Store.h gives for family records.
            r.I32(int32_t(row.family)).Text(row.record, 9).Text(row.number, 9).Text(row.extra, 9);
            w.Put({Space::Families, row.family + id}, r.b);
        }
    }
}

// A play-type entry named as the entry dialogs name theirs: prefix, positions text, "位", "尾数".
PlayType MakePlayType(const char* prefix, const std::vector<int>& positions, bool tails) {
    // Zeroing the entry first also supplies the terminator that the name copy below relies on.
    PlayType t{};
    t.flags = tails ? PLAYTYPE_TAIL_DIGITS : 0;
    std::string name = prefix;
    for (int p : positions) {
        // There is no bound check here, so callers must not pass more positions than the array
        // holds. Positions count from 0 and names from 1: {0, 2} gives "13" after the prefix. One
        // character per position works for positions 0 to 8.
        t.positions[t.positionCount++] = uint8_t(p);
        name += char('1' + p);
    }
    name += tails ? "位尾数" : "位";
    // At most one byte less than the field is copied, so the name stays terminated even when it is
    // cut.
    std::memcpy(t.name, name.data(), std::min(name.size(), sizeof t.name - 1));
    return t;
}

// Shipped tables: the digit lotteries offer every ordered pair of positions as a play type;
// every lottery offers the reversed draw as an analysis mode, the ball lotteries also the tails.
void LotteryRecords(Writer& w) {
    for (const ShippedLottery& row : ShippedLotteryTable()) {
        auto info = std::make_unique<LotteryInfo>();
        // The record is later copied as raw bytes, so unused table slots must be zero to give the
        // same store on each build.
        std::memset(info.get(), 0, sizeof(LotteryInfo));
        info->lotteryId = row.id;
        const bool digits = LotteryFamilyOf(row.id) == FAMILY_DIGIT;
        // b starts above a, so each pair appears once in rising order: three numbers give 12, 13
        // and 23, and seven numbers give 21 play types.
        if (digits)
            for (int a = 0; a < row.numbers; ++a)
                for (int b = a + 1; b < row.numbers; ++b)
                    info->playTypes[info->playTypeCount++] = MakePlayType("奖号", {a, b}, false);
        // Modes are filled for each draw size in the range, whatever row.numbers is. Index 0 of
        // both arrays belongs to LOTTERYINFO_MIN_NUMBERS.
        for (int n = LOTTERYINFO_MIN_NUMBERS; n <= LOTTERYINFO_MAX_NUMBERS; ++n) {
            // A reference into the record: count++ below both picks the next free slot and updates
            // the stored count.
            BYTE& count = info->analysisModeCount[n - LOTTERYINFO_MIN_NUMBERS];
            PlayType* table = info->analysisModes[n - LOTTERYINFO_MIN_NUMBERS];
            std::vector<int> forward, reversed;
            for (int p = 0; p < n; ++p) {
                forward.push_back(p);
                // Inserting at the front builds the reversed order: for n of 3, forward is 0, 1, 2
                // and reversed is 2, 1, 0, which MakePlayType names with "321".
                reversed.insert(reversed.begin(), p);
            }
            table[count++] = MakePlayType("玩法", reversed, false);
            if (!digits)
                table[count++] = MakePlayType("玩法", forward, true);
        }
        // The struct's memory layout is the stored format here, so changing a field of LotteryInfo
        // changes the store's contents.
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(info.get());
        w.Put({Space::LotteryInfos, row.id}, std::vector<uint8_t>(bytes, bytes + sizeof(LotteryInfo)));
    }
}

}  // namespace

// SystemDefaults writes no entry for this id.
bool IsRunOnlyId(uint32_t id) { return id == CFG_PUBLISHED_RESULTS; }

// Gives the byte size of a per-lottery value and 0 for any other id. The sizes have to agree with
// the blocks SystemDefaults writes for the same ids; CFG_DATA_RANGE, for instance, is one byte and
// five 32-bit numbers, 21 in all.
int LotteryValueSize(int id) {
    switch (id) {
    case CFG_MACHINE_BALL:
    case CFG_TEST_NUMBER:
        return 4;
    case CFG_DATA_RANGE:
        return 21;
    case CFG_DATA_INTERVAL:
        return 127;
    default:
        return 0;
    }
}

// Builds the whole default set in memory: first the ids that are the same for all kinds, then the
// button lists per kind, the family records and the lottery records. KindBase is at least 0x10000,
// and the last two groups use other key spaces, so the helpers do not overwrite the plain ids
// written here.
Items SystemDefaults() {
    Items items;
    Writer w(items);

    w.Plain(CFG_EXPLANATION_COUNT, 0);
    // Three moving averages of 5, 10 and 20 draws in red, green and blue, the mean line, no point values.
    w.Bytes(KLINE_SETTINGS_ID, Rec().I32(1).I32(5).I32(0x0000FF).I32(1).I32(10).I32(0x008000).I32(1).I32(20)
                                   .I32(0xFF0000).I32(1).I32(0).I32(0x808080).I32(0).b);
    w.Plain(CFG_SOURCE_NOTE, 1);

    // Per-lottery items: the data a lottery without its own record reads.
    w.Bytes(CFG_MACHINE_BALL, Rec().I32(0).b);            // all machines, all ball sets
    w.Bytes(CFG_TEST_NUMBER, Rec().I32(-1).b);            // not set
    w.Bytes(CFG_DATA_RANGE, Rec().U8(0).I32(0).I32(-1).I32(0).I32(0).I32(0).b);  // all draws
    w.Zeros(CFG_DATA_INTERVAL, 127);
    w.Bytes(CFG_FORMULA_MODE, Rec().U8(1).I32(0).I32(0).I32(0).b);  // system formulas

    w.Plain(CFG_CHART_SIDE_SPLITTER, 0);
    w.Plain(CFG_CHART_LEFT_WIDTH, 178);
    w.Plain(CFG_CHART_DETAILS_OPEN, 1);
    w.Plain(CFG_CHART_BOTTOM_SPLITTER, 0);
    w.Plain(CFG_CHART_DETAILS_HEIGHT, 100);
    w.Bytes(CFG_CHART_DISPLAY_OPTIONS, Rec().I32(5).U8(1).U8(1).U8(1).U8(1).b);
    w.Plain(CFG_CHART_GRID_STYLE, 0xDF);  // captions and titles, statistics, omission values, lines
    // Red is in the lowest byte of these colors: 0xC0 is the 192.
    w.Plain(CFG_CHART_SELECTED_BACK, 0x00F0DCC0);   // RGB(192, 220, 240)
    w.Plain(CFG_CHART_SELECTED_TEXT, 0x00000000);
    w.Plain(CFG_CHART_OMISSION_COLOR, 0x00808080);
    w.Plain(CFG_NAVIGATOR_WIDTH, 178);
    w.Plain(CFG_FLEX_OPEN_MODE, 0);
    w.Plain(CFG_REPEAT_COUNT_ONCE, 1);  // every dialog starts with one of its two choices
    // A block of one byte, not a plain number.
    w.Bytes(CFG_LINE_MODE, {0});

    // Kind-independent defaults of ids 4000-4999; a kind without its own value reads these.
    w.Bytes(CFG_PRODUCT_SETTING, Rec().I32(100).U8(10).U8(10).U8(10).U8(10).U8(10).U8(10).U8(10).U8(10).b);
    w.Plain(CFG_HOT_PERIODS, 10);
    // An empty block is still a value, so the id exists with a length of 0.
    w.Bytes(CFG_CUSTOM_COMBINATIONS, {});
    w.Bytes(CFG_CUSTOM_COMBINATION, {0, 1, 2});
    w.Bytes(CFG_PARTITION_LIST, {});
    w.Bytes(CFG_CUSTOM_PARTITIONS, Rec()
                                       .U8(0)
                                       .Text("01234|56789", 21)
                                       .Text("012|3456|789", 21)
                                       .Text("01|234|567|89", 21)
                                       .Text("01|23|45|67|89", 20)
                                       .b);
    w.Plain(CFG_DATA_ORDER, 0);
    w.Plain(CFG_DATA_SOURCE, 0);
    w.Zeros(CFG_DRAW_FILTER, 5);
    w.Bytes(CFG_PERIOD_TABLE, {10, 10, 0, 0});
    // The width counts the terminator: ten digits need 11, and 10 would drop the 9.
    w.Bytes(CFG_DIGIT_ARRANGEMENT, Rec().Text("0123456789", 11).b);
    {
        // Column kinds of the code table; the table leaves out kinds the lottery lacks.
        static const char* const captions[14] = {"序号", "日期", "时间", "星期", "期号", "试机号", "试和",
                                                 "试跨", "机", "球", "开奖号码", "特别号码", "和", "跨"};
        // Ids equal the index into captions, and records are written in that order. Both ids below
        // start with the same 14 records, 518 bytes.
        Rec r;
        for (uint32_t id = 0; id < 14; ++id)
            DisplayItem(r, id, captions[id]);
        w.Bytes(CFG_CODE_TABLE_ITEMS, r.b);
        w.Bytes(CFG_CODE_TABLE_ITEMS_TYPED, r.b);
    }
    // The common default is an empty list; the kinds that have buttons get theirs from
    // ConditionButtons below.
    w.Bytes(CFG_CONDITION_BUTTONS, {});
    w.Bytes(CFG_EDITOR_COLUMNS, Rec().I32(0).I32(10).b);
    w.Zeros(CFG_VALIDATE_SETTINGS, 16);
    w.Zeros(CFG_GRID_OPTIONS, 5);
    // A4 portrait, 20 mm margins, table style, 1 mm line spacing, 40 rows in one column (0.1 mm units).
    w.Bytes(CFG_PRINT_SETTINGS, Rec().I32(2100).I32(2970).I32(200).I32(200).I32(200).I32(200).I32(1).I32(0).I32(0)
                                    .I32(10).I32(40).I32(1).Text("", 1024).b);
    w.Bytes(CFG_TAIL_CONDITION_BUTTONS, {});
    {
        static const char* const captions[20] = {
            "序号",     "项目名称",   "出现次数",   "出现概率",     "理论概率",     "概率偏差",     "理论周期",
            "平均遗漏", "上期遗漏",   "当前遗漏",   "最大遗漏",     "连续当前遗漏", "连续最大遗漏", "当前连出",
            "最大连出", "理论遗漏价值", "实际遗漏价值", "极值偏态指数", "理论偏态指数", "实际偏态指数"};
        Rec r;
        for (uint32_t id = 0; id < 20; ++id)
            DisplayItem(r, id, captions[id]);
        w.Bytes(CFG_OMISSION_ITEMS, r.b);
    }
    w.Bytes(CFG_SKIP_VIEW_SETTING, Rec().U8(3).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).I32(0).b);
    w.Zeros(CFG_QUERY_OPTIONS, 14);
    w.Zeros(CFG_NCODE_HIT_RULE, 11);
    w.Zeros(CFG_XSXK_PAGES, 240);
    w.Plain(CFG_THEORY_WITH_FILTER, 0);
    w.Zeros(CFG_SMART_SETTINGS, 352);
    w.Zeros(CFG_BETTING_GUIDE, 64);
    w.Zeros(CFG_SET_TOOL, 12);
    w.Zeros(CFG_BIG_BASE_STAT, 16);
    w.Zeros(CFG_NUMBER_GROUP_STAT, 28);
    w.Zeros(CFG_NUMBER_STAT, 28);
    {
        static const char* const results[14] = {"期号", "开奖号码", "大底名称", "直选中奖", "组选中奖", "中二码", "中一码",
                                                "不中", "注数", "组合数", "全排列数", "缺排列数", "覆盖率", "分类名称"};
        Rec check, tracking;
        // Ids start at 1 here, hence the id - 1 index. The check list stops at 13 and so lacks the
        // last caption, which only the tracking list has.
        for (uint32_t id = 1; id <= 14; ++id) {
            if (id <= 13)
                DisplayItem(check, id, results[id - 1]);
            DisplayItem(tracking, id, results[id - 1]);
        }
        w.Bytes(CFG_PRIZE_CHECK_ITEMS, check.b);
        w.Bytes(CFG_TRACKING_ITEMS, tracking.b);

        Rec summary;
        DisplayItem(summary, 1, "期号");
        DisplayItem(summary, 2, "开奖号码");
        DisplayItem(summary, 3, "对奖方式");
        DisplayItem(summary, 4, "结果数");
        DisplayItem(summary, 5, "直选中奖");
        // The ids run on without gaps: this loop fills 6 to 9 and the next one 10 to 16.
        for (int k = 0; k <= 3; ++k)
            DisplayItem(summary, uint32_t(6 + k), ("组三中" + std::to_string(k)).c_str());
        for (int k = 0; k <= 6; ++k)
            DisplayItem(summary, uint32_t(10 + k), ("组六中" + std::to_string(k)).c_str());
        static const char* const ranges[7] = {"中二码", "中一码", "不中", "注数", "组合数", "全排列数", "缺排列数"};
        // Each caption yields a lowest and a highest column side by side: k of 0 gives 17 and 18,
        // k of 6 gives 29 and 30, so the two records after the loop continue at 31. Adding a
        // caption means moving those two.
        for (int k = 0; k < 7; ++k) {
            DisplayItem(summary, uint32_t(17 + 2 * k), (std::string("最少") + ranges[k]).c_str());
            DisplayItem(summary, uint32_t(18 + 2 * k), (std::string("最多") + ranges[k]).c_str());
        }
        DisplayItem(summary, 31, "最小覆盖率");
        DisplayItem(summary, 32, "最大覆盖率");
        w.Bytes(CFG_TRACKING_SUMMARY_ITEMS, summary.b);
    }

    ConditionButtons(w);
    FamilyRecords(w);
    LotteryRecords(w);
    return items;
}

}  // namespace zovcfg
