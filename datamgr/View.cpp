/*
 * Turns the stored draws of a lottery into an ordered view with its statistics. ComputeLevels
 * first works out which number positions are analysed; BuildView then selects, projects, derives,
 * sorts and filters the draws, and History::Build computes the omission tables from what remains.
 * The order of the steps matters, since each one works on the result of the one before.
 * BuildHotCold is a separate pass that reads the table filled by Build, so it has to run after it.
 * NO_NUMBER marks an empty byte throughout.
 */
#include "datamgr/View.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <utility>

#include "interfaces/Lottery.h"
#include "platform/Time.h"

namespace datamgr {

ViewRecord::ViewRecord(const StoredDraw& d) : issue(d.issue), date(d.date), time(d.time) {
    std::memcpy(numbers, d.numbers, sizeof numbers);
}

// A null out is allowed and gives the number alone. Date 20240315 with time 2130 is split into
// 2024, 3, 15, 21 and 30, with 0 seconds.
int ViewRecord::GetDate(CTime* out, int /*mode*/) {
    if (out)
        *out = CTime(date / 10000, date / 100 % 100, date % 100, time / 100, time % 100, 0);
    // Modes 0 and 1 give the same value: yyyymmdd, which ModifyDraw and DeleteDraw take back.
    return date;
}

namespace {

// Offset of a group's first byte in the raw numbers: after a group of 5, group 1 starts at 5.
int GroupStart(const LotteryDescription& d, int group) {
    int at = 0;
    for (int g = 0; g < group; ++g)
        at += d.groups[g].count;
    return at;
}

// Applies an entry to a parent level; false when the entry does not fit it.
bool ApplyEntry(const Level& parent, const uint8_t* entry, Level* out) {
    int count = entry[ENTRY_COUNT];
    if (count < 1 || count > 8)
        return false;
    // Built in a local, so an entry that fails leaves *out as the caller preset it.
    Level l;
    l.count = count;
    // Once a parent works on last digits, the levels below it do too.
    l.tail = parent.tail || (entry[ENTRY_FLAGS] & ENTRY_TAIL);
    for (int j = 0; j < count; ++j) {
        int p = entry[ENTRY_POSITIONS + j];
        if (p >= parent.count)
            return false;
        // Positions refer to the parent, not to the raw record, and are translated here. With a
        // parent at raw bytes 5 and 6, position 1 becomes byte 6, so nested levels always point at
        // raw bytes.
        l.at[j] = parent.at[p];
    }
    l.lowest = l.tail ? 0 : parent.lowest;
    l.highest = l.tail ? 9 : parent.highest;
    l.family = parent.family;
    *out = l;
    return true;
}

} // namespace

// Narrows the lottery's group to the play, and the play to the analysis. A null entry means that
// the level equals its parent; so does an entry that does not fit, which is also reported through
// its flag.
Levels ComputeLevels(const LotteryDescription& d, int codeType, const uint8_t* pt, const uint8_t* am,
                     bool* badPlay, bool* badMode) {
    Levels lv;
    // A code type outside the groups is pulled to the nearest one: with two groups, 5 gives 1 and
    // -1 gives 0.
    int part = std::clamp(codeType, 0, std::max(0, int(d.groupCount) - 1));
    const LotteryGroup& g = d.groups[part];
    Level& lot = lv.lottery;
    lot.count = g.count;
    lot.lowest = g.lowest;
    lot.highest = g.highest;
    lot.family = LotteryFamilyOf(d.id);
    int start = GroupStart(d, part);
    for (int j = 0; j < g.count && j < 8; ++j)
        lot.at[j] = uint8_t(start + j);
    lv.part = part;
    lv.partCount = g.count;
    lv.play = lot;
    bool okPlay = !pt || ApplyEntry(lot, pt, &lv.play);
    lv.analysis = lv.play;
    // Built on lv.play, which is still the whole group when the play entry was refused.
    bool okMode = !am || ApplyEntry(lv.play, am, &lv.analysis);
    if (badPlay)
        *badPlay = !okPlay;
    if (badMode)
        *badMode = !okMode;
    // The analysis family: tail digits of balls and cards are digits; a digit game's part
    // with numbers from 10 up is analysed like a single-number ball game.
    uint32_t f = lot.family;
    Level& an = lv.analysis;
    if (an.tail && (f == FAMILY_BALL || f == FAMILY_CARD || f == FAMILY_FURTHER8))
        an.family = FAMILY_DIGIT;
    else if (f == FAMILY_DIGIT && !an.tail && g.highest >= 10)
        an.family = FAMILY_BALL;
    else
        an.family = f;
    return lv;
}

namespace {

// Where each byte of a view record comes from, worked out once per view: a view record's number
// bytes from a raw record, the analysis numbers first, then the test draw or the other groups.
class Projection {
public:
    Projection(const LotteryDescription& d, const Levels& lv) {
        const Level& an = lv.analysis;
        for (int j = 0; j < an.count; ++j)
            Take(j, an.at[j], an.tail);
        if (HasTestDraws(d)) {
            Take(TEST_MACHINE, TEST_MACHINE, false);
            Take(TEST_BALLSET, TEST_BALLSET, false);
            // The test digits get the same selection as the drawn ones: if analysis position 0
            // comes from digit 2, test position 0 comes from test digit 2.
            for (int j = 0; j < an.count && j < 3; ++j)
                Take(TEST_DIGITS + j, TEST_DIGITS + an.at[j], an.tail);
            Take(TEST_ONLY_FLAG, TEST_ONLY_FLAG, false);
            return;
        }
        // The other groups follow the current part's group, untransformed.
        int at = lv.partCount;
        // They start after the full size of the current part, not after the analysed numbers. With
        // 2 of 5 numbers analysed, bytes 2 to 4 stay NO_NUMBER and the next group begins at byte
        // 5.
        for (int g = 0; g < d.groupCount; ++g) {
            if (g == lv.part)
                continue;
            const int from = GroupStart(d, g);
            for (int i = 0; i < d.groups[g].count && at < 16; ++i)
                Take(at++, from + i, false);
        }
    }
    void Apply(const uint8_t* raw, uint8_t* out) const {
        const int copies = copies_, tails = tails_; // locals: the byte stores may alias members
        if (inPlace_) { // every byte stays where it is: the kept bytes of two words, NO_NUMBER elsewhere
            uint64_t w[2];
            std::memcpy(w, raw, 16);
            // A kept byte has mask 0xFF and passes through; any other is cleared and then filled
            // with 0xFF. Working byte by byte, this does not depend on the machine's byte order.
            w[0] = (w[0] & kept_[0]) | ~kept_[0];
            w[1] = (w[1] & kept_[1]) | ~kept_[1];
            std::memcpy(out, w, 16);
        } else {
            std::memset(out, NO_NUMBER, 16);
            for (int i = 0; i < copies; ++i)
                out[to_[i]] = raw[from_[i]];
        }
        // Runs after the copy: 27 becomes 7. NO_NUMBER has to be spared, since 255 % 10 would turn
        // an empty byte into a 5.
        for (int i = 0; i < tails; ++i) {
            const uint8_t v = out[tailAt_[i]];
            out[tailAt_[i]] = v == NO_NUMBER ? v : uint8_t(v % 10);
        }
    }

private:
    // A later byte replaces an earlier one, as the plain copy would.
    void Take(int to, int from, bool tail) {
        // Positions outside the 16 bytes are ignored, which keeps the array accesses here and in
        // Apply within bounds.
        if (to < 0 || to >= 16 || from < 0 || from >= 16)
            return;
        int at = 0;
        // Stops at the slot that already serves this target or at the first free one. Targets stay
        // distinct, so 16 slots are enough.
        while (at < copies_ && to_[at] != to)
            ++at;
        to_[at] = uint8_t(to);
        from_[at] = uint8_t(from);
        copies_ = std::max(copies_, at + 1);
        // Recomputed over all slots, because a replaced slot can change the answer either way.
        inPlace_ = true;
        uint8_t kept[16] = {};
        for (int i = 0; i < copies_; ++i) {
            inPlace_ = inPlace_ && to_[i] == from_[i];
            kept[to_[i]] = 0xFF;
        }
        std::memcpy(kept_, kept, 16);
        tails_ = 0;
        tail_[to] = tail;
        for (int b = 0; b < 16; ++b)
            if (tail_[b])
                tailAt_[tails_++] = uint8_t(b);
    }
    uint8_t to_[16] = {}, from_[16] = {}, tailAt_[16] = {};
    bool tail_[16] = {};
    int copies_ = 0, tails_ = 0;
    bool inPlace_ = true;
    uint64_t kept_[2] = {}; // 0xFF in each byte copied in place
};

} // namespace

namespace {

// Copied with memcpy because the values in the setting records start at odd offsets.
int I32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

int U16(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}

// Steps 1-2: machine and ball set, then the test draws; each draw of the view goes to add, in order.
template <class Add>
void SelectStored(const LotteryDescription& d, const std::vector<StoredDraw>& stored, const StoredDraw* testOnly,
                  const ViewSettings& s, Add&& add) {
    // The low half is the machine and the high half the ball set, 0 meaning any: 0x00020003 keeps
    // machine 3 with ball set 2.
    uint32_t machine = s.machineBall & 0xFFFF, ball = s.machineBall >> 16;
    bool filterMachine = (d.options & (LOTTERY_OPT_MACHINE | LOTTERY_OPT_BALLSET)) && (machine || ball);
    auto keep = [&](const StoredDraw& r) {
        if (!filterMachine)
            return true;
        return (machine == 0 || r.numbers[TEST_MACHINE] == machine) &&
               (ball == 0 || r.numbers[TEST_BALLSET] == ball);
    };
    // With any other setting, such as the default -1, the stored draws pass unchanged and the
    // test-only draw is left out.
    const bool test = HasTestDraws(d) && (s.testNumber == 0 || s.testNumber == 1);
    for (const StoredDraw& r : stored) {
        if (!keep(r))
            continue;
        bool hasTest = r.numbers[TEST_DIGITS] != NO_NUMBER;
        // Setting 0 shows both: with drawn 123 and test 456 the view gets 456, flagged as a test,
        // and then 123.
        if (test && hasTest && s.testNumber == 0) {
            StoredDraw t = r;
            std::memcpy(t.numbers, r.numbers + TEST_DIGITS, 3);
            t.numbers[TEST_ONLY_FLAG] = 1;
            add(t);
            add(r);
        } else if (test && hasTest && s.testNumber == 1) {
            // Setting 1 swaps the two: 456 takes the drawn place and 123 the test place, so the
            // number of draws stays the same.
            StoredDraw t = r;
            std::memcpy(t.numbers, r.numbers + TEST_DIGITS, 3);
            std::memcpy(t.numbers + TEST_DIGITS, r.numbers, 3);
            add(t);
        } else {
            add(r);
        }
    }
    if (test && testOnly && keep(*testOnly)) {
        // The test-only draw comes after all stored ones. It has no drawn digits, so its test
        // digits move to their place.
        StoredDraw t = *testOnly;
        std::memcpy(t.numbers, testOnly->numbers + TEST_DIGITS, 3);
        if (s.testNumber == 1) {
            // The swapped form has no drawn digits to show in the test place, so that is emptied,
            // as in a draw without a test.
            std::memset(t.numbers + TEST_DIGITS, NO_NUMBER, 3);
            t.numbers[TEST_ONLY_FLAG] = 0;
        } else {
            t.numbers[TEST_ONLY_FLAG] = 1;
        }
        add(t);
    }
}

// Omission of value v at index i over a projected sequence, by position or anywhere.
void OmissionTails(std::vector<ViewRecord>& v, int k, bool anywhere) {
    // Indexed by the raw byte, so 256 entries cover any number without a range check.
    std::vector<std::vector<int>> lastAt(size_t(k), std::vector<int>(256, -1));
    std::vector<int> lastAny(256, -1);
    std::vector<uint8_t> out(static_cast<size_t>(k));
    for (size_t i = 0; i < v.size(); ++i) {
        for (int p = 0; p < k; ++p) {
            uint8_t x = v[i].numbers[p];
            int last = anywhere ? lastAny[x] : lastAt[size_t(p)][x];
            // Counts the draws in between: last seen at 4 and now at 9 gives 4. A value not seen
            // before gives i, the number of earlier draws. Only the last digit is stored.
            int o = last < 0 ? int(i) : int(i) - 1 - last;
            out[size_t(p)] = uint8_t(o % 10);
        }
        // Recorded after all positions were looked up, so a number drawn twice in one draw does
        // not count as its own predecessor.
        for (int p = 0; p < k; ++p) {
            uint8_t x = v[i].numbers[p];
            lastAt[size_t(p)][x] = int(i);
            lastAny[x] = int(i);
        }
        // The results go in last, since the loop above still reads the original numbers.
        std::memcpy(v[i].numbers, out.data(), size_t(k));
    }
}

// Step 4: the data source turns the drawn numbers into derived figures.
int EffectiveSource(int source, int k) {
    // Sources 2 to 4 combine exactly three numbers; with another count, or an unknown source, the
    // numbers stay as drawn.
    if (source < 0 || source > 6 || (k != 3 && source >= 2 && source <= 4))
        return 0;
    return source;
}

void ApplySource(std::vector<ViewRecord>& v, int k, const ViewSettings& s) {
    const int src = EffectiveSource(s.source, k);
    if (src == 0)
        return;
    // Distance to the draw before at each position: 3 8 after 5 1 gives 2 7. The first draw has no
    // predecessor and drops out, so the view gets one shorter. A second vector is needed because
    // the original neighbour is read again in the next round.
    if (src == 1) {
        std::vector<ViewRecord> out;
        out.reserve(v.size());
        for (size_t i = 1; i < v.size(); ++i) {
            ViewRecord r = v[i];
            for (int p = 0; p < k; ++p)
                r.numbers[p] = uint8_t(std::abs(int(v[i].numbers[p]) - int(v[i - 1].numbers[p])));
            out.push_back(r);
        }
        v.swap(out);
        return;
    }
    if (src == 5 || src == 6) {
        OmissionTails(v, k, src == 6);
        return;
    }
    // Only 0 and 1 can be replaced, by product[5] and product[9], and only when those hold a
    // digit. With product[5] at 6 a drawn 0 is multiplied as 6.
    auto digit = [&](uint8_t x, bool product) {
        if (product && x == 0 && s.product[5] < 10)
            return int(s.product[5]);
        if (product && x == 1 && s.product[9] < 10)
            return int(s.product[9]);
        return int(x);
    };
    for (ViewRecord& r : v) {
        // Taken out first because the results overwrite them. Without replacements 3 8 5 gives 1 8
        // 3 as sums, 5 2 3 as distances and 4 5 0 as products.
        int h = r.numbers[0], t = r.numbers[1], u = r.numbers[2];
        int a, b, c;
        if (src == 2) {
            a = (h + t) % 10, b = (h + u) % 10, c = (t + u) % 10;
        } else if (src == 3) {
            a = std::abs(h - t), b = std::abs(h - u), c = std::abs(t - u);
        } else {
            int H = digit(uint8_t(h), true), T = digit(uint8_t(t), true), U = digit(uint8_t(u), true);
            a = H * T % 10, b = H * U % 10, c = T * U % 10;
        }
        r.numbers[0] = uint8_t(a), r.numbers[1] = uint8_t(b), r.numbers[2] = uint8_t(c);
    }
}

// Step 5: sorted digits, and the pair pattern of three digits.
void ApplyOrder(std::vector<ViewRecord>& v, int k, uint32_t order) {
    // The low 16 bits switch the sorting on, the next 8 choose the pattern and the top 8 switch
    // the pattern on: 0x01020001 sorts and then puts the single digit before the pair.
    if ((order & 0xFFFF) == 0 || k < 2)
        return;
    int pattern = (order >> 16) & 0xFF;
    bool patternOn = ((order >> 24) & 0xFF) != 0;
    for (ViewRecord& r : v) {
        std::sort(r.numbers, r.numbers + k);
        if (!patternOn || k != 3)
            continue;
        uint8_t* n = r.numbers;
        if (n[0] == n[2] || (n[0] != n[1] && n[1] != n[2]))
            continue; // not exactly one pair
        // In sorted order the middle digit always belongs to the pair. For 2 7 7 this gives a = 7
        // and b = 2, and pattern 1 writes 7 2 7.
        uint8_t a = n[1], b = n[0] == n[1] ? n[2] : n[0];
        const uint8_t forms[3][3] = {{a, a, b}, {a, b, a}, {b, a, a}};
        std::memcpy(n, forms[std::clamp(pattern, 0, 2)], 3);
    }
}

// Step 6: the data range.
void ApplyRange(std::vector<ViewRecord>& v, const uint8_t* range) {
    int mode = range[0];
    // Five 32-bit values follow the mode byte without padding, which makes up the 21 bytes of the
    // record.
    int start = I32(range + 1), end = I32(range + 5), before = I32(range + 9), keepK = I32(range + 13);
    int excl = I32(range + 17);
    // A negative value drops that many of the newest draws before the mode applies: -3 leaves 7 of
    // 10. Widening before the negation avoids an overflow at the smallest int.
    if (excl < 0 && mode != 3) {
        size_t drop = std::min(v.size(), size_t(-(long long)excl));
        v.resize(v.size() - drop);
    }
    if (v.empty())
        return;
    auto keepIf = [&](auto pred) {
        std::vector<ViewRecord> out;
        for (const ViewRecord& r : v)
            if (pred(r))
                out.push_back(r);
        v.swap(out);
    };
    switch (mode) {
    case 1: {
        // The year is that of the newest draw still left, not of the clock.
        int year = v.back().date / 10000;
        keepIf([&](const ViewRecord& r) { return r.date / 10000 == year; });
        break;
    }
    case 2: {
        int date = v.back().date;
        keepIf([&](const ViewRecord& r) { return r.date == date; });
        break;
    }
    case 3: {
        // Sequence numbers count from 1; a negative start selects them instead of issues.
        long long n = (long long)v.size();
        long long first, last; // 0-based, inclusive
        // Start -5 with end -9 selects sequence numbers 5 to 9, indexes 4 to 8. An end of -1 means
        // up to the newest draw.
        if (start < 0) {
            first = -(long long)start - 1;
            last = end == -1 ? n - 1 : (long long)std::abs(end) - 1;
        } else {
            // The bounds need not be existing issues: last becomes the newest draw not above end,
            // and first the oldest not below start. When nothing matches they become -1 and n,
            // which gives an empty range below.
            last = n - 1;
            if (end != -1) {
                last = -1;
                for (long long i = 0; i < n; ++i)
                    if (v[size_t(i)].issue <= end)
                        last = i;
            }
            first = 0;
            if (start > 0) {
                first = n;
                for (long long i = n - 1; i >= 0; --i)
                    if (v[size_t(i)].issue >= start)
                        first = i;
            }
        }
        // A count takes precedence over the start: with last at 8 and a count of 3, first becomes
        // 6.
        if (before > 0)
            first = last - before + 1;
        first = std::max(first, 0LL);
        last = std::min(last, n - 1);
        if (first > last) {
            v.clear();
            break;
        }
        v = std::vector<ViewRecord>(v.begin() + first, v.begin() + last + 1);
        break;
    }
    case 4:
        if (keepK > 0 && size_t(keepK) < v.size())
            v.erase(v.begin(), v.end() - keepK);
        break;
    default:
        break;
    }
}

// Step 7: the data interval.
void ApplyInterval(std::vector<ViewRecord>& v, const uint8_t* iv, const LotteryDescription& d) {
    int mode = iv[0];
    if (mode < 1 || mode > 3 || v.empty())
        return;
    const long long L = (long long)v.size() - 1;
    std::vector<ViewRecord> out;
    for (long long i = 0; i <= L; ++i) {
        const ViewRecord& r = v[size_t(i)];
        bool keep = true;
        if (mode == 1) {
            int n = I32(iv + 3);
            // Counted back from the newest draw. With 10 draws and n = 3, a set byte 7 keeps
            // indexes 9, 6, 3 and 0; a clear one counts the newest as 1 and keeps 7, 4 and 1.
            if (n > 0)
                keep = ((iv[7] ? L - i : L + 1 - i) % n) == 0;
        } else if (mode == 2) {
            static const int digits[] = {1000, 100, 1000000};
            // The issue form decides how many final digits form the sequence: 2024087 in form 0
            // gives 87. The unsigned remainder cannot be negative, so seq % 10 is a valid index.
            int seq = int((unsigned)r.issue % unsigned(digits[std::min<int>(d.issueForm, 2)]));
            // Either a flag for each last digit, in bytes 8 to 17, or a divisor with the wanted
            // remainder. A divisor of 0 keeps no draw.
            if (iv[1] == 0)
                keep = iv[8 + seq % 10] != 0;
            else
                keep = iv[18] != 0 && seq % iv[18] == iv[19];
        } else {
            int kind = iv[2];
            if (kind == 0) {
                keep = iv[20 + WeekDay(r.date)] != 0;
            } else if (kind == 1) {
                // One flag for each day of the month, day 1 at byte 27, so the 15th reads byte 41.
                keep = iv[27 + r.date % 100 - 1] != 0;
            } else if (kind == 2) {
                int k = iv[122];
                keep = k < 128 && r.time == d.drawTimes[k];
            } else if (kind == 3) {
                int startT = U16(iv + 125), dur = U16(iv + 123);
                // Clock values are turned into minutes first, since 1010 - 930 is 40 minutes and
                // not 80. With a step of 20 that draw is kept. A step of 0 keeps every draw from
                // the start time on.
                int since = (r.time / 100 * 60 + r.time % 100) - (startT / 100 * 60 + startT % 100);
                keep = since >= 0 && (dur == 0 || since % dur == 0);
            }
        }
        if (keep)
            out.push_back(r);
    }
    v.swap(out);
}

} // namespace

// Has to match what ApplySource writes, because History drops numbers outside this range. Numbers
// 1 to 33 turned into distances give 0 to 32.
void ViewRange(const Level& analysis, int source, int* lowest, int* highest) {
    switch (EffectiveSource(source, analysis.count)) {
    case 0:
        *lowest = analysis.lowest;
        *highest = analysis.highest;
        break;
    case 1: // distances
        *lowest = 0;
        *highest = analysis.highest - analysis.lowest;
        break;
    default: // last digits
        *lowest = 0;
        *highest = 9;
        break;
    }
}

// The caller owns the snapshot. A spare history is optional; it is moved from, and its memory is
// reused for the new tables.
std::unique_ptr<Snapshot> BuildView(const LotteryDescription& d, const Levels& lv,
                                    const std::vector<StoredDraw>& stored, const StoredDraw* testOnly,
                                    const ViewSettings& s, History* spare) {
    auto snap = std::make_unique<Snapshot>();
    std::vector<ViewRecord>& v = snap->draws;
    // Room for two entries per draw when test draws are shown separately, plus one for the
    // test-only draw, so the vector does not grow while it is filled.
    v.reserve(stored.size() * (HasTestDraws(d) && s.testNumber == 0 ? 2 : 1) + 1);
    const Projection projection(d, lv);
    SelectStored(d, stored, testOnly, s, [&](const StoredDraw& r) {
        ViewRecord& rec = v.emplace_back(r);
        // The records go to memory untouched since an earlier view (those of the last 32 reloads
        // are kept): asking for the lines ahead of the copy keeps it from waiting on each one.
        constexpr size_t ahead = 32;
        if (v.size() + ahead <= v.capacity())
            __builtin_prefetch(v.data() + v.size() + ahead - 1, 1);
        // Projected only now, because the selection reads machine, ball set and test digits at
        // their raw places.
        projection.Apply(r.numbers, rec.numbers);
    });
    const int k = lv.analysis.count;
    ViewRange(lv.analysis, s.source, &snap->lowest, &snap->highest);
    // Runs before the range cuts the draws, so distances and omissions at the start of the range
    // still take earlier draws into account.
    ApplySource(v, k, s);
    if (lv.analysis.family == FAMILY_DIGIT)
        ApplyOrder(v, k, s.order);
    ApplyRange(v, s.range);
    // Comes after the range, so that counting back starts at the newest draw left by it.
    ApplyInterval(v, s.interval, d);
    if (spare)
        snap->history = std::move(*spare);
    // Computed last, so an omission counts the draws of this view and not those that were filtered
    // out.
    snap->history.Build(v, k, snap->lowest, snap->highest);
    return snap;
}

namespace {

// The newest index of each value, by position and anywhere, kept at hand while walking.
struct Newest {
    // The sizes match the limits that Build puts on k and values.
    int32_t single[8][64];
    int32_t group[64];
};

// One pass over the draws filling the history's tables; K numbers per draw, fixed at compile
// time so that the positions' loops unroll.
template <int K>
void WalkDraws(const std::vector<ViewRecord>& draws, int lo, unsigned range, uint8_t* row, uint64_t* mask,
               int32_t* bySingle, int32_t* byGroup, Newest& newest) {
    const int count = int(draws.size());
    for (int i = 0; i < count; ++i, row += K, bySingle += K, byGroup += K) {
        const uint8_t* n = draws[size_t(i)].numbers;
        uint64_t m = 0;
#pragma GCC unroll 8
        for (int p = 0; p < K; ++p) {
            // A number below lo wraps to a large unsigned value, so one comparison checks both
            // ends.
            const unsigned off = unsigned(int(n[p]) - lo);
            if (n[p] == NO_NUMBER || off >= range) {
                row[p] = NO_NUMBER;
                // An empty or unusable number gets i, as if never seen, and enters neither the
                // mask nor the newest tables.
                bySingle[p] = byGroup[p] = i;
                continue;
            }
            row[p] = uint8_t(off);
            m |= uint64_t(1) << off;
            // Never seen (-1) gives i, the draws before this one.
            bySingle[p] = i - 1 - newest.single[p][off];
            // The same count over all positions: last seen at 3 and now at 7 gives 3.
            byGroup[p] = i - 1 - newest.group[off];
        }
        mask[i] = m;
#pragma GCC unroll 8
        // A loop of its own, so that each number of a draw is compared with earlier draws only,
        // even when it occurs twice.
        for (int p = 0; p < K; ++p) {
            if (row[p] == NO_NUMBER)
                continue;
            newest.single[p][row[p]] = i;
            newest.group[row[p]] = i;
        }
    }
}

// Turns the k known at run time into one of the eight compiled walks: the fold tries K + 1 from 1
// to 8 and runs the one that equals k.
template <int... K>
void WalkDraws(int k, std::integer_sequence<int, K...>, const std::vector<ViewRecord>& draws, int lo,
               unsigned range, History& h, Newest& newest) {
    // k == 0 leaves only the masks, all empty.
    if (k == 0)
        std::fill(h.mask.begin(), h.mask.end(), 0);
    ((k == K + 1 ? WalkDraws<K + 1>(draws, lo, range, h.nums.data(), h.mask.data(), h.omitSingle.data(),
                                    h.omitGroup.data(), newest)
                 : void()),
     ...);
}

} // namespace

// Refills all tables from the view. Those for the numbers are flat: draw i starts at i * k, one
// cell for each position.
void History::Build(const std::vector<ViewRecord>& draws, int kk, int lo, int hi) {
    count = int(draws.size());
    k = std::clamp(kk, 0, 8);
    lowest = lo;
    // Limited to 64, because a draw's numbers are kept as one bit each in a 64-bit mask.
    values = std::clamp(hi - lo + 1, 1, 64);
    // Sized, not cleared: every cell is written below, and a reused history keeps its capacity.
    const size_t cells = size_t(count) * size_t(k);
    nums.resize(cells);
    mask.resize(size_t(count));
    omitSingle.resize(cells);
    omitGroup.resize(cells);
    // The hot and cold masks of a reused history describe its former draws, so they are dropped
    // until BuildHotCold runs again.
    hotPeriod = 0;
    hot.clear();
    cold.clear();
    Newest newest;
    std::fill(&newest.single[0][0], &newest.single[0][0] + 8 * 64, -1);
    std::fill(newest.group, newest.group + 64, -1);
    WalkDraws(k, std::make_integer_sequence<int, 8>(), draws, lo, unsigned(values), *this, newest);
    // One row of values for each position: with 10 values, value 3 at position 2 is at index 23.
    // An entry of -1 means never drawn.
    lastSingle.resize(size_t(k) * size_t(values));
    for (int p = 0; p < k; ++p)
        std::copy(newest.single[p], newest.single[p] + values, lastSingle.begin() + p * values);
    lastGroup.assign(newest.group, newest.group + values);
}

// Slides a window of period draws over the history, with one mask of the most frequent and one of
// the least frequent values for each draw.
void History::BuildHotCold(int period) {
    hotPeriod = period;
    // Entry i rests on the draws before i, and the extra last entry is for the draw still to come.
    // Entries with fewer than period draws before them stay 0.
    hot.assign(size_t(count) + 1, 0);
    cold.assign(size_t(count) + 1, 0);
    std::vector<int> occurrences(static_cast<size_t>(values), 0), latest(static_cast<size_t>(values), -1),
        order(static_cast<size_t>(values));
    // Three tenths of the values, rounded: 3 of 10 and 10 of 33.
    const int h = (3 * values + 5) / 10;
    for (int i = 0; i <= count; ++i) {
        if (i >= period) {
            std::iota(order.begin(), order.end(), 0);
            // By falling count, then by latest appearance, then by the smaller value. No two
            // values tie, so the result does not depend on the sort.
            std::sort(order.begin(), order.end(), [&](int a, int b) {
                if (occurrences[size_t(a)] != occurrences[size_t(b)])
                    return occurrences[size_t(a)] > occurrences[size_t(b)];
                if (latest[size_t(a)] != latest[size_t(b)])
                    return latest[size_t(a)] > latest[size_t(b)];
                return a < b;
            });
            uint64_t hm = 0, cm = 0;
            // Hot values come from the front and cold ones from the back. As h is at most half of
            // the values, no value is in both.
            for (int r = 0; r < h; ++r) {
                hm |= uint64_t(1) << order[size_t(r)];
                cm |= uint64_t(1) << order[size_t(values - 1 - r)];
            }
            hot[size_t(i)] = hm;
            cold[size_t(i)] = cm;
        }
        if (i == count)
            break;
        // Added after entry i was written, so a draw does not influence its own masks.
        const uint8_t* row = nums.data() + size_t(i) * size_t(k);
        for (int p = 0; p < k; ++p)
            if (row[p] != NO_NUMBER) {
                ++occurrences[row[p]];
                latest[row[p]] = i;
            }
        // The oldest draw leaves the window: with a period of 10, adding draw 10 removes draw 0,
        // and entry 11 covers draws 1 to 10.
        if (i - period >= 0) {
            const uint8_t* old = nums.data() + size_t(i - period) * size_t(k);
            for (int p = 0; p < k; ++p)
                if (old[p] != NO_NUMBER)
                    --occurrences[old[p]];
        }
    }
}

} // namespace datamgr
