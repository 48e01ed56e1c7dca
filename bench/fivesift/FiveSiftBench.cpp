/*
 * Times how long filter conditions take to judge every five-digit or seven-digit number. Each
 * benchmark builds a Bench, fills it through one or more of the Add methods and then calls Run in
 * the timed loop, so the setup is not measured. Run prepares the conditions, loads one number
 * after another into a parser shared through the fake host, asks for a verdict and finally ends
 * the filter pass. The conditions either stand alone in a vector or belong to a filter engine, and
 * that choice has to be made before the first one is added.
 */
#include "components/analysis/Parse.h"
#include "components/config/Catalogue.h"
#include "components/filter/FilterModule.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/five/CntP5012.h"
#include "conditions/five/CntP5Ac.h"
#include "conditions/five/CntP5Arrange.h"
#include "conditions/five/CntP5BigSmall.h"
#include "conditions/five/CntP5Bit.h"
#include "conditions/five/CntP5CodeGroup.h"
#include "conditions/five/CntP5Distance.h"
#include "conditions/five/CntP5Dzx.h"
#include "conditions/five/CntP5Editor.h"
#include "conditions/five/CntP5Especial.h"
#include "conditions/five/CntP5Gall.h"
#include "conditions/five/CntP5GroSkip.h"
#include "conditions/five/CntP5Media.h"
#include "conditions/five/CntP5Nexus.h"
#include "conditions/five/CntP5Number.h"
#include "conditions/five/CntP5OddEven.h"
#include "conditions/five/CntP5PlaceDiff.h"
#include "conditions/five/CntP5PlaceSum.h"
#include "conditions/five/CntP5PrimeHe.h"
#include "conditions/five/CntP5Remainder.h"
#include "conditions/five/CntP5Shape.h"
#include "conditions/five/CntP5SinSkip.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/five/CntP5Sum.h"
#include "conditions/five/CntP5ThreeState.h"
#include "interfaces/IZovFilter.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The module's exports (Module.cpp is built into the benchmark).
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out);
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*);

// The whole five-digit set (100,000 tickets) through the module's conditions, each with items
// of every kind, the way the filter engine drives them (PrepareFilter, a ticket loaded, TestTicket).
namespace {

// A host that makes the module's conditions and the filter engine.
struct Host : condfake::FakeHost {
    // The module is asked first and the filter engine only if the module returns 0. Clearing the
    // output beforehand means a key that neither one fills leaves a null pointer.
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        return DllCreateInstance(key, out) || FilterCreateInstance(key, out);
    }
    // Asks in the same order as CreateInstance, and stops at the first of the two that reports
    // success.
    int ReleaseInstance(void** object) override {
        return DllReleaseInstance(object, nullptr, nullptr, nullptr) || FilterReleaseInstance(object);
    }
};

// Owns the fake host, the parser and the conditions of one benchmark. Members are destroyed in
// reverse order, so the conditions go before the parser and the host they were initialized with.
// The draw data callbacks capture this, so they hold only while the object stays where it is.
struct Bench {
    Host host;
    zovcfg::Catalogue catalogue;
    CParse parse;
    IZovPubFunc* pubFunc = new zovother::CPubFunc;
    std::vector<std::unique_ptr<CBaseCondition>> conditions;
    std::vector<std::vector<uint8_t>> history;
    // With an engine the conditions are its own, in its one group (FILTER_MODE_FIXED).
    IZovFilter* engine = nullptr;
    // Digits per ticket, 5 or 7 in these benchmarks. It sets the number of tickets in Run (10 to
    // the power n) and picks the pattern width.
    int n;

    explicit Bench(int positions) : n(positions) {
        catalogue.Append(zovcfg::PositionalEntries(n));
        for (int i = 0; i < catalogue.Count(); ++i)
            host.m_config.m_entries.push_back(catalogue.At(i));
        host.m_drawData.m_numberCount = n;
        // Two draws before the tickets: the conditions that compare with the previous one.
        host.m_drawData.AddNumbers({1, 8, 4, 7, 9, 2, 6});
        // Both draws are written with seven digits, so the same rows serve the five-digit and the
        // seven-digit run.
        host.m_drawData.AddNumbers({3, 8, 0, 1, 5, 5, 0});
        parse.Bind(0x1000000, n, 0, 9, 0);
        // This is the very parser that Run loads with SetNumber, which is how a ticket reaches
        // conditions whose TestTicket takes no argument.
        host.Serve(HOST_SVC_PARSE_MAIN, static_cast<IParse*>(&parse));
        pubFunc->Initialize(&host);
        host.Serve(HOST_SVC_PUBFUNC, pubFunc);
    }
    const char* Pattern(const char* five, const char* seven) const { return n == 7 ? seven : five; }
    // Thirty draws of a fixed sequence, with the states and single omissions the draw data
    // answers after them: each position's state of a digit against the last two draws and the
    // digit's frequency there, its omission as the draw data counts it.
    void UseHistory() {
        // Drops the two draws of the constructor, so that row i of the draw data and row i of
        // history are the same draw.
        host.m_drawData.m_records.clear();
        unsigned seed = 12345;
        for (int i = 0; i < 30; ++i) {
            std::vector<uint8_t> d(7);
            for (auto& b : d) {
                // The unsigned product wraps around by definition, and the fixed seed gives the
                // same draws in every run. The digit comes from the upper bits because the low
                // bits of such a generator repeat quickly. The first step makes the seed
                // 3554416254, which shifted right by 16 is 54236, so the first digit is 6.
                seed = seed * 1103515245u + 12345u;
                b = uint8_t((seed >> 16) % 10);
            }
            history.push_back(d);
            host.m_drawData.AddNumbers({d[0], d[1], d[2], d[3], d[4], d[5], d[6]});
        }
        // Answers a three-way state as 0, 1 or 2, and -1 when there is no ticket or the code lies
        // outside the accepted range. The code carries the position: 0xFFFF0003 stands for index
        // 2.
        host.m_drawData.m_attributeSkip = [this](unsigned kind, unsigned code, int, const uint8_t* numbers) {
            if (!numbers || code < 0xFFFF0001u || code > 0xFFFF0008u)
                return -1;
            const int p = int(code - 0xFFFF0001u), d = numbers[p];
            // Needs at least two draws in history, which the loop above has supplied.
            const int last = history.back()[size_t(p)], before = history[history.size() - 2][size_t(p)];
            // The top bit is masked off, so a kind gets the same answer with or without it.
            switch (kind & 0x7FFFFFFFu) {
            case 16: // 升平降
                return d > last ? 0 : d == last ? 1 : 2;
            case 8: // 重斜跳
                // Distance is plain, not circular: after a 9, the digit 8 gives 1 but the digit 0
                // gives 2, since the difference is 9.
                return d == last ? 0 : std::abs(d - last) == 1 ? 1 : 2;
            case 2: // 复隔中
                // The last draw is compared first, so a digit found in both of the last two draws
                // counts as 0, not 1.
                return d == last ? 0 : d == before ? 1 : 2;
            case 1: // 邻孤传
                return std::abs(d - last) == 1 ? 0 : d == last ? 2 : 1;
            default: { // 热温冷: how often in the last ten draws
                int seen = 0;
                // With thirty draws these are rows 20 to 29. Two or more hits give 0, a single hit
                // gives 1 and none gives 2.
                for (size_t i = history.size() - 10; i < history.size(); ++i)
                    seen += history[i][size_t(p)] == d;
                return seen >= 2 ? 0 : seen == 1 ? 1 : 2;
            }
            }
        };
        // Counts how many draws a digit has been absent from its position. With the top bit of the
        // code set the digit is the ticket's own, otherwise it is taken from the draw at index.
        host.m_drawData.m_drawAttribute = [this](unsigned code, int param, int index,
                                                 const uint8_t* numbers) {
            if ((code & 0x7FFFFFFFu) != 1)
                return -1;
            const bool ticket = (code & 0x80000000u) != 0;
            // A ticket is treated as the draw that follows the last one, so its count looks back
            // over the whole history.
            const int at = ticket ? int(history.size()) : index;
            auto omission = [&](int p) {
                if (p >= n || at < 0 || at > int(history.size()))
                    return 0;
                const int digit = ticket ? numbers[p] : history[size_t(at)][size_t(p)];
                // Searches backwards from the draw just before. For a ticket at 30 whose digit
                // last came in row 27 the answer is 30 - 1 - 27 = 2, and a digit of the latest
                // draw gives 0.
                for (int j = at - 1; j >= 0; --j)
                    if (history[size_t(j)][size_t(p)] == digit)
                        return at - 1 - j;
                // A digit never seen before gives the full number of earlier draws, one more than
                // the largest count the loop can return.
                return at;
            };
            // Parameters 1 to 8 ask for one position, where positions from n upward answer 0.
            // Parameter 9 asks for the sum over the n positions, and anything else gets -1.
            if (param >= 1 && param <= 8)
                return omission(param - 1);
            int sum = 0;
            for (int p = 0; p < n; ++p)
                sum += omission(p);
            return param == 9 ? sum : -1;
        };
    }
    // The ten conditions of the seven-digit run; the five-digit run adds ten more.
    void AddTen() {
        // Each pair is an item id and its text. Patterns have one character per position, so the
        // two ticket widths need separate texts, while ranges such as 1-6 serve both.
        Add<CCntP5OddEven>({{1, "1-6"}, {2, Pattern("1****,0****,*1*0*", "1******,0******,*1*0***")}});
        Add<CCntP5BigSmall>({{1, "1-6"}});
        Add<CCntP5Dzx>({{1, "0-5"}, {2, "0-6"}, {5, "1**,2**,0**"}});
        Add<CCntP5Span>({{6, "2-9"}});
        Add<CCntP5Sum>({{11, "5-55"}, {10, "0-30"}, {262, "0-8"}});
        Add<CCntP5Ac>({{7, "2-10"}, {6, "0-6"}});
        Add<CCntP5Arrange>({{1, "4-9"}, {2, "1-8"}, {3, "0-5"}});
        Add<CCntP5Shape>({{3, "2-7"}, {4, "0,2,3,4"}, {9, "0-5"}});
        Add<CCntP5Bit>({{9, "0-8"}, {0x109, "1-9"}, {0x209, "0-7"}});
        Add<CCntP5Distance>({{0x101, "2-9"}, {0x303, "5-50"}, {0x201, Pattern("*****", "*******")}});
    }
    void AddMore() {
        Add<CCntP5PrimeHe>({{1, "0-4"}, {2, "1****,0*0**"}});
        Add<CCntP5012>({{1, "0-4"}, {3, "0-3"}, {4, "0****,1****,2*0**"}, {5, "1**,2**,0**"}});
        Add<CCntP5OddEven>({{3, ""}});
        Add<CCntP5Sum>({{262, "1-9"}, {263, "0-7"}});
        Add<CCntP5Ac>({{7, "3-9"}});
        Add<CCntP5Shape>({{1, "0,2,3"}, {10, "0-3"}});
        Add<CCntP5Distance>({{0x102, "0-2"}, {0x406, "0-8"}});
        Add<CCntP5Arrange>({{6, "3-9"}, {4, "5-16"}});
        Add<CCntP5Bit>({{0x309, "0-9"}, {0x409, "2-9"}});
        Add<CCntP5Span>({{6, "1-8"}});
    }
    // Twenty conditions of the three-state classes and the digits condition.
    void AddStatesAndDigits() {
        // Three rounds of five classes make fifteen conditions, and the five digits conditions
        // below bring the total to twenty. UseHistory is not called here, so the draw data still
        // holds just the two draws of the constructor.
        for (int round = 0; round < 3; ++round) {
            AddStates<CCntP5Spj>(round);
            AddStates<CCntP5Cxt>(round);
            AddStates<CCntP5Fgz>(round);
            AddStates<CCntP5Lgc>(round);
            AddStates<CCntP5Rwl>(round);
        }
        Add<CCntP5Number>({{1, "0-2"}, {257, "1-3"}, {258, "2,11"}});
        Add<CCntP5Number>({{2, "0-1"}, {259, "0-1"}});
        Add<CCntP5Number>({{10, "0-2"}, {260, "0"}});
        Add<CCntP5Number>({{258, "3,21,111"}});
        Add<CCntP5Number>({{5, "0-1"}, {6, "0-1"}, {257, "1-2"}});
    }
    // Twenty conditions of the module's second half, each with items of every kind it has.
    void AddSecondHalf() {
        // Comes before the first Add, so that an item reading the draws already while it is set up
        // would find the thirty draws and both callbacks in place.
        UseHistory();
        // A third value of false passes keep as 0 for that item; left out, it is true.
        Add<CCntP5Spj>({{1, "0-4"}, {4, "22***,*22**,**0*1", false}, {5, "500,050,005", false}});
        Add<CCntP5Cxt>({{2, "0-4"}, {3, "0-4"}});
        Add<CCntP5Fgz>(
            {{1, "0-3"}, {5, "500,410,401,320,311,302,230,221,212,203,122,113,023,014,005,032,041,131"}});
        Add<CCntP5Lgc>({{3, "0-3"}, {4, "*0*1*,**2**", false}});
        Add<CCntP5Rwl>({{1, "0-3"}, {2, "0-4"}, {3, "0-4"}});
        Add<CCntP5Number>({{1, "0-2"}, {257, "1-3"}, {258, "2,11"}});
        Add<CCntP5Number>({{10, "0-1"}, {260, "0"}, {259, "0-1"}, {5, "0-2"}});
        Add<CCntP5Number>({{258, "3,31,4", false}, {8, "0-2"}});
        // An empty list creates the condition without items, and the rows are then attached one by
        // one through the returned pointer.
        auto* especial = Add<CCntP5Especial>({});
        // Switches on 1 and 3 to 23, that is, every value from 0 to 23 except 0 and 2.
        AddRow(especial, 1, RemainderRow(0, 0, 0, {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
        AddRow(especial, 1, RemainderRow(6, 0, 0, {0, 3, 6, 9, 12, 15, 18}));
        AddRow(especial, 1, RemainderRow(9, 0, 0, {0}), false);
        auto* especial2 = Add<CCntP5Especial>({});
        AddRow(especial2, 1, RemainderRow(2, 0, 0, {0, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}));
        AddRow(especial2, 1, RemainderRow(11, 0, 0, {0, 1, 2, 3, 4, 5}));
        // This condition mixes two text items with record rows. AddRow carries the two existing
        // items over when it enlarges the list.
        auto* nexus = Add<CCntP5Nexus>({{1, "1,2,3,4"}, {2, "2,3,4,5"}});
        AddRow(nexus, 3, NexusRow(0, 1, 1), false);
        AddRow(nexus, 3, NexusRow(2, 3, 3), false);
        auto* nexus2 = Add<CCntP5Nexus>({});
        AddRow(nexus2, 3, NexusRow(0, 4, 1), false);
        AddRow(nexus2, 3, NexusRow(1, 2, 1), false);
        AddRow(nexus2, 3, NexusRow(3, 4, 3), false);
        auto* remainder = Add<CCntP5Remainder>({});
        AddRow(remainder, CRemainderItemData::VALUE, RemainderRow(0, 4, 0, {0, 1, 2}));
        AddRow(remainder, CRemainderItemData::VALUE, RemainderRow(8, 5, 0, {0, 1, 2, 3}));
        AddRow(remainder, CRemainderItemData::VALUE, RemainderRow(10, 5, 0, {0, 1, 2, 3}));
        AddRow(remainder, CRemainderItemData::COUNT, RemainderRow(0, 3, 0, {0, 1, 2, 3}));
        auto* remainder2 = Add<CCntP5Remainder>({});
        // Here flags is used as a counted list: flags[0] holds the number of entries and the
        // entries follow from flags[1]. In the other rows flags[v] is a switch for the value v.
        RemainderItemRecord arrange = RemainderRow(0, 3, 0, {});
        // Each number is entered in its five rotations, moving the leading digit to the end: 1201,
        // read as 01201, gives 12010, 20101, 1012 and 10120. Ten numbers make 50 entries, below
        // the bound of 99, and 22222 is entered five times because its rotations are identical.
        for (unsigned v : {1201u, 22222u, 10210u, 12012u, 21021u, 11220u, 20112u, 1122u, 12210u, 21102u})
            for (unsigned rotate = 0; rotate < 5 && arrange.flags[0] < 99;
                 ++rotate, v = v % 10000 * 10 + v / 10000)
                arrange.flags[1 + arrange.flags[0]++] = v;
        AddRow(remainder2, CRemainderItemData::ARRANGE, arrange, false);
        AddRow(remainder2, CRemainderItemData::SUM, RemainderRow(0, 3, 0, {1, 2, 3, 4, 5, 6, 7, 8}));
        AddRow(remainder2, CRemainderItemData::SUM, RemainderRow(1, 5, 0, {0, 1, 2, 3, 4, 5, 6}));
        auto* remainder3 = Add<CCntP5Remainder>({});
        AddRow(remainder3, CRemainderItemData::VALUE, RemainderRow(4, 3, 0, {0, 1}));
        AddRow(remainder3, CRemainderItemData::VALUE, RemainderRow(9, 5, 0, {0, 1, 2, 3}));
        AddRow(remainder3, CRemainderItemData::COUNT, RemainderRow(0, 4, 1, {4, 5}), false);
        auto* skip = Add<CCntP5SinSkip>({{0x006, "0-8"},
                                         {0x107, "0-8"},
                                         {0x308, "0-29"},
                                         {0x803, "0-120"},
                                         {0x907, "0-8"},
                                         {0xA01, "9****,*9***,**99*", false}});
        // Map items hold one flag byte per choice rather than text, so they go through AddMap and
        // are never handed to ParseSub here.
        AddMap(skip, 0x001, {1, 1});
        AddMap(skip, 0x204, {1, 1, 0});
        AddMap(skip, 0x405, {1, 0, 0}, false);
        auto* skip2 = Add<CCntP5SinSkip>({{0x206, "0-8"}, {0x408, "0-29"}, {0xA02, "00000,11111", false}});
        AddMap(skip2, 0x801, {1, 1});
        AddMap(skip2, 0x802, {1, 1, 1});
        AddMap(skip2, 0x103, {0, 1});
        // Starts zeroed, so just the digits 0, 1 and 3 and the counts 0 to 3 are switched on.
        AnyTailRecord any{};
        any.digits[0] = any.digits[1] = any.digits[3] = 1;
        any.counts[0] = any.counts[1] = any.counts[2] = any.counts[3] = 1;
        any.once = 1;
        any.enabled = any.keep = 1;
        auto* skip3 = Add<CCntP5SinSkip>({{0x906, "0-8"}, {0x008, "0-20"}});
        AddMap(skip3, 0x901, {1, 1});
        AddRow(skip3, 0xA03, any);
        AddMap(skip3, 0x302, {1, 1});
        auto* group = Add<CCntP5CodeGroup>({});
        AddRow(group, 1, CodeGroupRow({0, 1, 2}, {0, 1, 2, 3}, false));
        AddRow(group, 1, CodeGroupRow({5, 6, 7, 8, 9}, {1, 2, 3}, true));
        auto* group2 = Add<CCntP5CodeGroup>({});
        AddRow(group2, 1, CodeGroupRow({3, 6, 9}, {0, 1, 2, 3}, false));
        AddRow(group2, 1, CodeGroupRow({1, 4, 7}, {1, 2, 3}, true));
        AddRow(group2, 1, CodeGroupRow({0}, {2, 3, 4, 5}, false), false);
    }
    static RemainderItemRecord RemainderRow(int kind, int divisor, int remainder,
                                            std::initializer_list<int> values) {
        // Zeroing the record first leaves every value not listed switched off. The values are used
        // directly as indexes into flags, so each must lie within that array.
        RemainderItemRecord r{};
        // The record's own keep stays 1 even for rows added with keep false; AddRow puts that
        // choice into the item's flags alone. The same goes for the other two row builders.
        r.enabled = r.keep = 1;
        r.kind = uint8_t(kind);
        r.divisor = uint8_t(divisor);
        r.remainder = uint8_t(remainder);
        for (int v : values)
            r.flags[v] = 1;
        return r;
    }
    static NexusItemRecord NexusRow(int first, int second, int relation) {
        NexusItemRecord r{};
        r.enabled = r.keep = 1;
        r.first = uint8_t(first);
        r.second = uint8_t(second);
        r.relation = uint8_t(relation);
        return r;
    }
    static CodeGroupRecord CodeGroupRow(std::initializer_list<int> digits, std::initializer_list<int> counts,
                                        bool once) {
        CodeGroupRecord r{};
        r.enabled = r.keep = 1;
        r.once = once ? 1 : 0;
        // Digits and counts are both indexes of switches: {5, 6, 7, 8, 9} with {1, 2, 3} sets
        // digits[5] to digits[9] and counts[1] to counts[3].
        for (int d : digits)
            r.digits[d] = 1;
        for (int c : counts)
            r.counts[c] = 1;
        return r;
    }
    // A list row of its own (the dialogs store one item per row).
    template <class Record> void AddRow(CBaseCondition* c, int id, const Record& record, bool keep = true) {
        // Enlarges the item list by hand: a block for count + 1 items is allocated, the old items
        // are copied and the new one is filled in at the end. The array moves, so a SubCondition
        // pointer obtained earlier must not be used after this call.
        ConditionRecord* r = c->GetHeader();
        const int count = r->header.subCount;
        auto* items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * size_t(count + 1)));
        // An empty condition may have no list at all, and memcpy must not be given a null pointer
        // even for zero bytes.
        if (count)
            std::memcpy(items, r->items, sizeof(SubCondition) * size_t(count));
        items[count] = SubCondition{};
        items[count].id = WORD(id);
        items[count].flags = BYTE(COND_ENABLED | (keep ? COND_KEEP : 0));
        items[count].format = 1;
        // The item gets its own copy, since the caller's record is often a temporary. It is copied
        // byte by byte, so Record has to be a plain structure without pointers of its own to
        // manage.
        items[count].data = static_cast<BYTE*>(ZovAlloc(sizeof record));
        std::memcpy(items[count].data, &record, sizeof record);
        items[count].dataLength = DWORD(sizeof record);
        // Frees only the old array. The data blocks its items pointed to now belong to the copied
        // items and must stay.
        ZovFree(r->items);
        r->items = items;
        // The count is stored in one byte, so a condition can hold at most 255 rows this way.
        r->header.subCount = BYTE(count + 1);
    }
    // A picked map item (flag bytes as SetSubValues stores them).
    void AddMap(CBaseCondition* c, int id, std::initializer_list<BYTE> map, bool keep = true) {
        // AddSubCondition takes the keep choice through a pointer, hence the local int.
        int k = keep ? 1 : 0;
        SubCondition* item = c->AddSubCondition(id, &k);
        item->data = static_cast<BYTE*>(ZovAlloc(map.size()));
        std::memcpy(item->data, map.begin(), map.size());
        item->dataLength = DWORD(map.size());
    }
    // Banker conditions: three pattern sets each, as the picking window hands them over, and
    // two of the sum/span items.
    void AddBankers() {
        static const char* const sets[5][3] = {{"1,3,5=1,2", "11,22=2;7*7", "0,9,8=0;33"},
                                               {"2,4,6,8=1,2,3", "1*3;4**9", "55"},
                                               {"0,1,2,3,4=2,3", "12,34,56=0,1", "9*9*9"},
                                               {"7,8=0;6", "123,456=1", "**0"},
                                               {"3,6,9=1-3", "00;11;22;33=1", "5,6,7,8,9=2-4"}};
        // These conditions go straight into the vector, never into an engine. Since Run ignores
        // the vector once an engine is set, this method belongs to a Bench without one.
        for (int k = 0; k < 5; ++k) {
            auto c = std::make_unique<CCntP5Gall>();
            c->Initialize(&host, CCntP5Gall::FCID);
            auto code = [](int id) { return MakeConditionItemCode(CCntP5Gall::FCID, WORD(id)); };
            // Sets 0, 2 and 4 are entered with TRUE and sets 1 and 3 with FALSE. The text pointer
            // travels in the integer argument.
            for (const char* text : sets[k])
                c->SetSubValues(code(1), nullptr, k % 2 ? FALSE : TRUE, intptr_t(text));
            CUIntArray same, classes;
            same.Add(1);
            for (UINT v : {0u, 1u, 2u, 5u})
                classes.Add(v);
            // The id runs 257, 258, 259, 257, 258 over the five conditions, so neighbouring
            // conditions differ in this item as well.
            c->SetSubValues(code(257 + k % 3), &same, TRUE, 0);
            c->SetSubValues(code(261), &classes, TRUE, 0);
            conditions.push_back(std::move(c));
        }
    }
    // Picks one of three item mixes by round, so repeated conditions of one class do not carry the
    // same work: three items in round 0, two in round 1 and two others from round 2 on.
    template <class T> void AddStates(int round) {
        if (round == 0)
            Add<T>({{1, "0-4"}, {2, "0-3"}, {4, "0****,1****,2****"}});
        else if (round == 1)
            Add<T>({{3, "1-5"}, {5, "500,410,401,320,311,302,230,221"}});
        else
            Add<T>({{2, "0-5"}, {4, "*0*1*"}});
    }
    // Twenty omission conditions (single and group), the draw data answering every omission
    // from the digit.
    void AddOmissions() {
        // Replaces real counting with arithmetic, so no history is needed. With a ticket, the
        // first digit alone decides: 7 with parameter 2 gives 7 * 3 + 2 = 23. Parameters 9 and 10
        // give the constants 40 and 0.
        host.m_drawData.m_drawAttribute = [](unsigned, int param, int index, const uint8_t* numbers) {
            const int o = numbers ? numbers[0] * 3 + param : index + param;
            return param == 9 ? 40 : param == 10 ? 0 : o;
        };
        for (int round = 0; round < 5; ++round) {
            // The round becomes the high byte of the item id: in round 2, p is 0x200 and p | 6 is
            // 0x206. Five rounds of four conditions make the twenty.
            const int p = round << 8;
            Add<CCntP5SinSkip>({{p | 6, "0-6"}, {p | 7, "1-8"}, {0x803, "5-60"}});
            Add<CCntP5GroSkip>({{p | 8, "0-30"}, {0x907, "0-7"}, {0xA01, "1****,*2***,**3**"}});
            Add<CCntP5SinSkip>({{0xA02, "00000,01234,55555"}, {p | 7, "0-9"}});
            Add<CCntP5GroSkip>({{0x906, "0-8"}, {p | 6, "1-9"}});
        }
    }
    // Positional-multiple conditions of four rows each: per position a few digits, and which
    // numbers of correct positions pass.
    void AddPositionalMultiples(int count) {
        for (int i = 0; i < count; ++i) {
            auto c = std::make_unique<CCntP5Media>();
            c->Initialize(&host, CCntP5Media::FCID);
            for (int r = 0; r < 4; ++r) {
                CMediaItemData row;
                MediaItem& m = row.m_item;
                m.enabled = m.keep = m.tolerance = 1;
                // The first digit depends on position, row and condition, and the step is 2 in
                // even rows and 3 in odd ones. For condition 0, row 1 and position 2 the start is
                // 3 % 3 = 0, which picks 0, 3, 6 and 9.
                for (int p = 0; p < n; ++p)
                    for (int v = (p + r + i) % 3; v < 10; v += 2 + r % 2)
                        m.maps[p][v] = 1;
                // Even rows accept even numbers of correct positions and odd rows odd ones: with
                // five positions, 0, 2 and 4 against 1, 3 and 5.
                for (int k = r % 2; k <= n; k += 2)
                    m.counts[k] = 1;
                // The first three rows are kept rows; the fourth is added with keep 0, so both
                // directions are exercised.
                int keep = r < 3 ? 1 : 0;
                SubCondition* item = c->AddSubCondition(0xFFFF, &keep);
                // The row is added under 0xFFFF and renumbered afterwards, so all four rows end up
                // sharing id 1.
                item->id = 1;
                item->dataLength = DWORD(row.Store(&item->data));
            }
            conditions.push_back(std::move(c));
        }
    }
    // One text item for Add. The text is only borrowed, and it is copied into the item during the
    // call.
    struct Typed {
        int id;
        const char* text;
        bool keep = true;
    };
    // The body of a destructor runs before the members are destroyed, so the engine is handed back
    // while the host that created it still exists.
    ~Bench() {
        if (engine) {
            void* object = engine;
            host.ReleaseInstance(&object);
        }
    }
    // Has to run before any conditions are added, because Add looks at the engine pointer to
    // decide where they go. On failure the pointer stays null, and the caller must check it.
    void UseEngine() {
        void* object = nullptr;
        ComponentKey key = ZovFilterComponentKey();
        if (host.CreateInstance(&key, &object)) {
            engine = static_cast<IZovFilter*>(object);
            engine->Initialize(&host, FILTER_MODE_FIXED);
        }
    }
    int Count() const { return engine ? engine->GetConditionCount(0) : int(conditions.size()); }
    // Creates a condition of class T and fills in its items. Without an engine the vector becomes
    // its owner; with one the engine keeps it and the result is merely borrowed. The pointer stays
    // good after the move into the vector, because the object itself does not move.
    template <class T> T* Add(std::vector<Typed> items) {
        std::unique_ptr<T> owned;
        T* c = nullptr;
        if (engine) {
            // The checked cast gives null both when the engine returns nothing and when the
            // condition it returns is of another class.
            c = dynamic_cast<T*>(static_cast<CBaseCondition*>(engine->GetOrCreateCondition(T::FCID, 0, 0)));
            if (!c)
                return nullptr;
        } else {
            owned = std::make_unique<T>();
            c = owned.get();
            c->Initialize(&host, T::FCID);
        }
        for (auto& [id, text, kept] : items) {
            int keep = kept ? 1 : 0;
            SubCondition* item = c->AddSubCondition(id, &keep);
            if (!*text) {
                // 奇偶连: any run state kept.
                static const BYTE all[4] = {1, 1, 1, 1};
                // This item holds four flag bytes instead of text, so ParseSub is skipped for it.
                item->data = static_cast<BYTE*>(ZovAlloc(4));
                std::memcpy(item->data, all, 4);
                item->dataLength = 4;
                continue;
            }
            // The terminating zero is counted and copied, so the stored data is a complete C
            // string.
            size_t len = std::strlen(text) + 1;
            item->data = static_cast<BYTE*>(ZovAlloc(len));
            std::memcpy(item->data, text, len);
            item->dataLength = DWORD(len);
            // Must follow the lines above, as ParseSub gets nothing but the item and has to find
            // the text there.
            c->ParseSub(item);
        }
        // With an engine owned is empty, so the vector stays empty too.
        if (owned)
            conditions.push_back(std::move(owned));
        return c;
    }

    // The result has two meanings. Without an engine it adds up the verdicts of each condition
    // separately, so one ticket can count many times; with an engine a ticket counts once, if it
    // is kept.
    long long Run() {
        if (engine)
            return RunEngine();
        long long kept = 0;
        for (auto& c : conditions)
            c->PrepareFilter();
        // Ten to the power n: 100,000 for five digits and 10,000,000 for seven, both well within
        // an int.
        int tickets = 1;
        for (int i = 0; i < n; ++i)
            tickets *= 10;
        BYTE d[8] = {};
        for (int t = 0; t < tickets; ++t) {
            // Splits the number from the last digit to the first and keeps leading zeros: ticket
            // 1234 in five digits becomes 0, 1, 2, 3, 4.
            for (int p = n - 1, v = t; p >= 0; --p, v /= 10)
                d[p] = BYTE(v % 10);
            // The ticket is loaded once and then judged by every condition, even after one has
            // rejected it, so the work does not shrink with strict conditions.
            parse.SetNumber(d);
            for (auto& c : conditions)
                kept += c->TestTicket();
        }
        for (auto& c : conditions)
            c->EndFilter();
        return kept;
    }
    // The tickets the engine keeps.
    long long RunEngine() {
        char error[256] = {};
        // PrepareFilter is reached only if Validate accepts the conditions. Either refusal returns
        // -1, which a real count can never be.
        if (!engine->Validate(error) || !engine->PrepareFilter())
            return -1;
        long long kept = 0;
        BYTE d[8] = {};
        // The bound is fixed at the five-digit set and does not follow n, unlike the loop in Run.
        for (int t = 0; t < 100000; ++t) {
            for (int p = n - 1, v = t; p >= 0; --p, v /= 10)
                d[p] = BYTE(v % 10);
            parse.SetNumber(d);
            // Any non-zero verdict counts as exactly one ticket.
            kept += engine->TestTicket() != 0;
        }
        engine->EndFilter();
        return kept;
    }
};

// Runs the set for the benchmark's iterations with its counters.
void Measure(benchmark::State& state, Bench& b, double tickets) {
    long long kept = 0;
    for (auto _ : state)
        kept += b.Run();
    // Using the sum keeps the compiler from discarding the measured work as unused.
    benchmark::DoNotOptimize(kept);
    state.counters["conditions"] = double(b.Count());
    // This number is only reported, not used to drive the loop, so the caller must pass the count
    // that matches the digits of b.
    state.counters["tickets"] = tickets;
}

// The whole five-digit set through 20 conditions of the module (target: under 20 ms).
void BM_FiveDigitSetThroughTwentyConditions(benchmark::State& state) {
    Bench b(5);
    b.AddTen();
    b.AddMore();
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughTwentyConditions)->Unit(benchmark::kMillisecond);

// The whole five-digit set through 20 three-state and digits conditions (target: under 20 ms).
void BM_FiveDigitSetThroughTwentyStateAndDigitConditions(benchmark::State& state) {
    Bench b(5);
    b.AddStatesAndDigits();
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughTwentyStateAndDigitConditions)->Unit(benchmark::kMillisecond);

// The whole five-digit set through 20 conditions of the second half (three states, digits,
// special sum, relation, remainder, single omission, number groups; target: under 20 ms).
void BM_FiveDigitSetThroughTwentySecondHalfConditions(benchmark::State& state) {
    Bench b(5);
    b.AddSecondHalf();
    long long kept = 0;
    // Assigned rather than added, so the passes counter does not grow with the number of
    // iterations the library chooses.
    for (auto _ : state)
        kept = b.Run();
    benchmark::DoNotOptimize(kept);
    state.counters["conditions"] = double(b.conditions.size());
    state.counters["tickets"] = 100000;
    // Tickets passed, summed over the conditions: the same before and after a change.
    state.counters["passes"] = double(kept);
}
BENCHMARK(BM_FiveDigitSetThroughTwentySecondHalfConditions)->Unit(benchmark::kMillisecond);

// The same conditions as one group of the filter engine, the set run as the filter window runs
// it (the engine's PrepareFilter, a ticket loaded, its TestTicket; target: under 20 ms).
void BM_FiveDigitSetThroughTwentySecondHalfConditionsInTheEngine(benchmark::State& state) {
    Bench b(5);
    // Comes before AddSecondHalf, or the conditions would land in the vector and the engine would
    // run without them.
    b.UseEngine();
    if (!b.engine) {
        state.SkipWithError("no filter engine");
        return;
    }
    b.AddSecondHalf();
    long long kept = 0;
    for (auto _ : state)
        kept = b.Run();
    // A refusal shows up only after the loop, as the -1 of RunEngine; without this check it would
    // be reported as a very fast run.
    if (kept < 0)
        state.SkipWithError("the engine refused the conditions");
    state.counters["conditions"] = double(b.Count());
    state.counters["tickets"] = 100000;
    state.counters["kept"] = double(kept);
}
BENCHMARK(BM_FiveDigitSetThroughTwentySecondHalfConditionsInTheEngine)->Unit(benchmark::kMillisecond);

// The whole five-digit set through 5 banker conditions of 5 items each.
void BM_FiveDigitSetThroughBankerConditions(benchmark::State& state) {
    Bench b(5);
    b.AddBankers();
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughBankerConditions)->Unit(benchmark::kMillisecond);

// The whole five-digit set through 20 omission conditions (target: under 20 ms).
void BM_FiveDigitSetThroughTwentyOmissionConditions(benchmark::State& state) {
    Bench b(5);
    b.AddOmissions();
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughTwentyOmissionConditions)->Unit(benchmark::kMillisecond);

// The whole five-digit set through 20 positional-multiple conditions of four rows each (a table
// look-up per ticket), and the seven-digit set through 10 of them (judged per ticket).
void BM_FiveDigitSetThroughTwentyPositionalMultiples(benchmark::State& state) {
    Bench b(5);
    b.AddPositionalMultiples(20);
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughTwentyPositionalMultiples)->Unit(benchmark::kMillisecond);

void BM_SevenDigitSetThroughTenPositionalMultiples(benchmark::State& state) {
    Bench b(7);
    b.AddPositionalMultiples(10);
    Measure(state, b, 10000000);
}
// One pass already covers ten million tickets, so the count is fixed instead of letting the
// library repeat it.
BENCHMARK(BM_SevenDigitSetThroughTenPositionalMultiples)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole seven-digit set (10^7 tickets) through 10 conditions (target: under 2 s).
void BM_SevenDigitSetThroughTenConditions(benchmark::State& state) {
    Bench b(7);
    b.AddTen();
    Measure(state, b, 10000000);
}
BENCHMARK(BM_SevenDigitSetThroughTenConditions)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole five-digit set through one number-list condition holding three imported-size lists
// of 20,000 numbers each (direct kept, direct excluded, group kept): a ticket is a binary search
// per list, not a scan of 60,000 numbers.
void BM_FiveDigitSetThroughLongNumberLists(benchmark::State& state) {
    Bench b(5);
    auto c = std::make_unique<CCntP5Editor>();
    c->Initialize(&b.host, CCntP5Editor::FCID);
    const ConditionItemCode list = MakeConditionItemCode(CCntP5Editor::FCID, CCntP5Editor::ITEM_LIST);
    for (int kind = 0; kind < 3; ++kind) {
        std::string text;
        // The numbers stay between 10000 and 99999, so each has five digits without padding. As 7
        // shares no factor with 90000, the 20,000 numbers within a list are all different. The
        // kind shifts the start: list 1 begins with 10013 and list 2 with 10026.
        for (int k = 0; k < 20000; ++k)
            text += std::to_string(10000 + (k * 7 + kind * 13) % 90000) + " ";
        // Only the middle list is passed with FALSE; the first and third are kept lists.
        c->SetSubValues(list, nullptr, kind != 1, intptr_t(text.c_str()));
    }
    // The third list in group form.
    SubCondition& item = c->GetHeader()->items[2];
    CEditorItemData group;
    // The stored item is read into an editable form, switched to group form and written back, so
    // its bytes are never patched by hand.
    group.Load(item.data, item.format, item.dataLength);
    group.m_group = 1;
    // The old block is released after Load has read it and before Store puts a new pointer in its
    // place; later, the call would free the new block instead.
    ZovFree(item.data);
    item.dataLength = DWORD(group.Store(&item.data));
    // The condition was set up outside Add, so it has to be put into the vector here for Run to
    // find it.
    b.conditions.push_back(std::move(c));
    long long kept = 0;
    for (auto _ : state)
        kept += b.Run();
    benchmark::DoNotOptimize(kept);
    state.counters["listed"] = 60000;
    state.counters["tickets"] = 100000;
}
BENCHMARK(BM_FiveDigitSetThroughLongNumberLists)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
