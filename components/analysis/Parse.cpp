/*
 * Holds the numbers of one lottery ticket and answers questions about them: sums, gaps, runs,
 * shapes, classes, zones and comparisons with other tickets. Bind comes first and turns family,
 * count and range into lookup tables. SetNumber then packs a ticket into one 8-byte word and marks
 * the derived values as unknown. The sum, the sorted copy and the class counts are worked out when
 * a question first needs them, and the known_ bits record which are valid. The const question
 * methods fill these caches, so one object must not be questioned from two threads at once. Digit
 * groups and product options live in settings outside the object.
 */
#include "components/analysis/Parse.h"
#include <cstdlib>
#include <cstring>
#include <utility>
#include "components/analysis/ParseSettings.h"
#include "interfaces/Lottery.h"

namespace {

// Word v >> 5 holds value v at bit v & 31, which is why each row subtracts its own multiple of 32:
// 37 sits in word 1 at bit 5.
constexpr uint32_t kPrimeBits[4] = {
    // 1 counts as prime; values 0..99 as a bit set
    (1u << 1) | (1u << 2) | (1u << 3) | (1u << 5) | (1u << 7) | (1u << 11) | (1u << 13) | (1u << 17) |
        (1u << 19) | (1u << 23) | (1u << 29) | (1u << 31),
    (1u << (37 - 32)) | (1u << (41 - 32)) | (1u << (43 - 32)) | (1u << (47 - 32)) | (1u << (53 - 32)) |
        (1u << (59 - 32)) | (1u << (61 - 32)),
    (1u << (67 - 64)) | (1u << (71 - 64)) | (1u << (73 - 64)) | (1u << (79 - 64)) | (1u << (83 - 64)) |
        (1u << (89 - 64)),
    (1u << (97 - 96)),
};

// Has three answers: 1 prime, 0 not prime, -1 for 100 and more, which the table does not cover.
// Bind stores the -1 in classOf_ but gives it no counter, and CountClass finds those numbers by
// subtraction.
int PrimeOf(int v) {
    if (v >= 100)
        return -1;
    if (v < 0)
        return 0;
    return int((kPrimeBits[v >> 5] >> (v & 31)) & 1u);
}

// Bit count without the library call the default x86-64 target makes of __builtin_popcount.
inline int BitCount(uint64_t x) {
    // Counts are built side by side in 2-bit, then 4-bit, then 8-bit fields. The final multiply
    // adds the eight byte counts into the top byte, where the largest total, 64, still fits.
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((x * 0x0101010101010101ull) >> 56);
}

// Set bits of every byte value.
struct ByteBits {
    BYTE of[256] = {};
    // Ascending order matters: the entry for v >> 1 must exist before v is reached. For 6, entry 3
    // holds 2 and the low bit adds 0, so 6 has 2 set bits.
    constexpr ByteBits() {
        for (int v = 1; v < 256; ++v)
            of[v] = BYTE(of[v >> 1] + (v & 1));
    }
};
constexpr ByteBits kBitsOfByte;

// First counter nibble of each class in CParse::classCounts_ (parity, size, prime, zone, residue).
constexpr int kCountNibble[5] = {0, 2, 4, 6, 9};

// A split that ignores the bound range: 0..2, 3..6, 7 and up. The kZone3 column of classOf_
// follows the bound thirds instead; for digits 0..9 the two agree.
int FixedZone3(int v) { return v <= 2 ? 0 : (v <= 6 ? 1 : 2); }

// Splits low..high into zones parts: every zone gets c / zones values; of the e left over one
// more goes to each of the first and the last e / 2 zones, an odd last one to the middle zone
// (odd zone count) or to zone zones - e / 2 - 1 (even count).
void SplitRange(int low, int high, int zones, uint16_t out[][2]) {
    // For 0..9 in 4 zones c is 10, base 2 and e 2, so the first and last zones grow to 3: 0..2,
    // 3..4, 5..6, 7..9. The size array limits zones to kMaxZones.
    const int c = high - low + 1;
    int size[CParse::kMaxZones];
    const int base = c / zones, e = c % zones;
    for (int i = 0; i < zones; ++i)
        size[i] = base;
    for (int i = 0; i < e / 2; ++i) {
        ++size[i];
        ++size[zones - 1 - i];
    }
    // With an even zone count the odd leftover goes just above the middle: 1..33 in 2 zones gives
    // 1..16 and 17..33. Bind takes its big/small limit from this split, so a change here moves
    // that limit too.
    if (e % 2)
        ++size[zones % 2 ? zones / 2 : zones - e / 2 - 1];
    int at = low;
    for (int i = 0; i < zones; ++i) {
        // An inverted pair fails both halves of a range test, so no value is ever found in such a
        // zone. The 1 is added to the lower bound because at can be 0, and 0 - 1 would wrap to
        // 65535 in 16 bits.
        if (size[i] == 0) { // empty zone: lower above upper
            out[i][0] = uint16_t(at + 1);
            out[i][1] = uint16_t(at);
        } else {
            out[i][0] = uint16_t(at);
            out[i][1] = uint16_t(at + size[i] - 1);
        }
        at += size[i];
    }
}

bool Adjacent(int x, int y, bool wrapNineZero) {
    // With wrapping on, a distance of 9 means the digits 0 and 9, which then count as neighbours.
    const int d = std::abs(x - y);
    return d == 1 || (wrapNineZero && d == 9);
}

// 0 three equal, 1 two equal, 2 three in a row, 3 one neighbouring pair, 4 none.
int Form3(int a, int b, int c, bool wrap) {
    if (a == b && b == c)
        return 0;
    if (a == b || b == c || a == c)
        return 1;
    // The three values differ here, so two neighbouring pairs must share a number and form a
    // chain. With wrapping, 8 9 0 has the pairs 8-9 and 9-0 and gives 2; 1 2 5 has one pair and
    // gives 3.
    const int pairs = Adjacent(a, b, wrap) + Adjacent(a, c, wrap) + Adjacent(b, c, wrap);
    return pairs >= 2 ? 2 : (pairs == 1 ? 3 : 4);
}

// The first two swaps carry the largest value into z, and the third orders the remaining two.
void Sort3(int& x, int& y, int& z) {
    if (x > y) std::swap(x, y);
    if (y > z) std::swap(y, z);
    if (x > y) std::swap(x, y);
}

// 0 all equal, 1 never falling, 2 never rising, 3 peak in the middle, 4 dip in the middle. Ties
// belong to the rising or falling shape, so 1 1 2 gives 1. The equality test must come first,
// since three equal digits would also pass the next one.
int ShapeOf(int a, int b, int c) {
    if (a == b && b == c)
        return 0;
    if (a <= b && b <= c)
        return 1;
    if (a >= b && b >= c)
        return 2;
    return a < b ? 3 : 4;
}

// Splits the shapes of ShapeOf further. Codes 1 to 3 rise, with a tie in front, no tie, or a tie
// at the end; 4 to 6 fall in the same order. Peaks (7 to 9) and dips (10 to 12) are divided by
// whether c is below, equal to or above a, so 3 5 3 gives 8.
int DetailShapeOf(int a, int b, int c) {
    if (a == b && b == c)
        return 0;
    if (a == b)
        return b < c ? 1 : 4;
    if (b == c)
        return a < b ? 3 : 6;
    if (a < b && b < c)
        return 2;
    if (a > b && b > c)
        return 5;
    if (a < b) // peak in the middle
        return c < a ? 7 : (c == a ? 8 : 9);
    return c < a ? 10 : (c == a ? 11 : 12); // dip in the middle
}

// 0 lowest, 1 middle, 2 highest. A tie with one other number takes an end rather than the middle:
// for x = 5 against 5 and 2 the answer is 2. Rank 1 is left for three equal numbers and for a true
// middle one.
int RankOf(int x, int y, int z) {
    // rank of x among x, y, z
    if (x == y && y == z)
        return 1;
    if (x == y || x == z) {
        const int other = x == y ? z : y;
        return x < other ? 0 : 2;
    }
    if (y == z)
        return x < y ? 0 : 2;
    return (y < x) + (z < x);
}

// Tells in which order the three members of a run were drawn, as a code 0 to 5; 6 means the digits
// form no run.
int RunOrder(int a, int b, int c, bool wrap) {
    if (Form3(a, b, c, wrap) != 2)
        return 6;
    int lo = a, mid = b, hi = c;
    Sort3(lo, mid, hi);
    // A, B (C the rest) along the run; through 9-0 the runs are 8 9 0 and 9 0 1
    int A = lo, B = mid;
    // A sorted run through 9-0 is not consecutive. 0 8 9 has 8 in the middle, so the run starts 8,
    // 9; 0 1 9 has 1 there, so it starts 9, 0.
    if (!(lo + 1 == mid && mid + 1 == hi)) {
        A = mid == 8 ? 8 : 9;
        B = mid == 8 ? 9 : 0;
    }
    // The first position's letter picks a pair of codes and the order of the other two picks
    // within it. For 3 1 2 the letters are C A B, so the code is 2 * 2 + 0 = 4.
    auto letter = [&](int x) { return x == A ? 0 : (x == B ? 1 : 2); };
    // ABC 0, ACB 1, BAC 2, BCA 3, CAB 4, CBA 5
    return letter(a) * 2 + (letter(b) > letter(c) ? 1 : 0);
}

// Tells which positions hold the single neighbouring pair: 0 the first two, 1 the outer two, 2 the
// last two; 3 when there is not exactly one such pair. Since Form3 has confirmed one pair, the
// last case needs no test.
int HalfRunForm(int a, int b, int c, bool wrap) {
    if (Form3(a, b, c, wrap) != 3)
        return 3;
    if (Adjacent(a, b, wrap))
        return 0;
    if (Adjacent(a, c, wrap))
        return 1;
    return 2;
}

// The counterpart of HalfRunForm for two equal digits, with the same position codes. Wrapping is
// passed as false because Form3 tests equality before it looks at neighbours.
int PairForm(int a, int b, int c) {
    if (Form3(a, b, c, false) != 1)
        return 3;
    if (a == b)
        return 0;
    if (a == c)
        return 1;
    return 2;
}

// Sub-class of a three-digit number: each digit mapped to d % 5 (0/5, 1/6, 2/7, 3/8, 4/9);
// "true" classes hold for the number itself, "false" ones only for the mapped number.
int SubForm(int a, int b, int c, bool wrap) {
    // The order of the tests ranks the classes: a stronger form wins, and at equal strength the
    // real number goes before the mapped one. 1 6 1 holds a real pair but maps to 1 1 1 and so
    // gives 1; 2 7 4 maps to 2 2 4 and gives 3. A neighbouring pair found just in the mapped
    // digits has no class of its own and ends as 7.
    const int real = Form3(a, b, c, wrap);
    const int mapped = Form3(a % 5, b % 5, c % 5, false);
    if (real == 0) return 0;
    if (mapped == 0) return 1;
    if (real == 1) return 2;
    if (mapped == 1) return 3;
    if (real == 2) return 4;
    if (mapped == 2) return 5;
    if (real == 3) return 6;
    return 7;
}

// Every byte of a word % 10 at once: in 16-bit lanes v / 10 is (v * 205) >> 11 for v < 1029.
uint64_t TailsOf(uint64_t held) {
    constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull, kQuotient = 0x001F001F001F001Full;
    const uint64_t even = held & kLanes, odd = (held >> 8) & kLanes;
    // A lane has room for the largest product, 255 * 205 = 52275. The shift brings in low bits of
    // the lane above, which kQuotient masks off; a quotient of at most 25 fits its five bits. For
    // 37, 7585 >> 11 is 3, which leaves 37 - 30 = 7.
    const uint64_t evenTens = ((even * 205) >> 11) & kQuotient, oddTens = ((odd * 205) >> 11) & kQuotient;
    return (even - evenTens * 10) | (odd - oddTens * 10) << 8;
}

// Are the first n bytes of a word in non-decreasing order? Byte by byte at once while every byte
// is below 128: (next | 0x80) - this keeps the high bit exactly when next >= this.
// lanes: OrderLanes(n), the high bits of the first n - 1 bytes.
constexpr uint64_t kHighBits = 0x8080808080808080ull;
// For n = 3 the mask is 0x8080, one lane for each of the two comparisons. For n = 1 it is 0, so a
// single number always counts as ordered. n must be 1 to 8, or the shift is out of range.
constexpr uint64_t OrderLanes(int n) {
    return kHighBits & ((1ull << (8 * (n - 1))) - 1);
}
bool IsAscending(uint64_t held, uint64_t lanes) {
    // The high bit set in each upper operand absorbs the borrow, so one lane cannot disturb the
    // next: 5 followed by 3 gives 0x83 - 5 = 0x7E, with the high bit clear. A byte of 128 or more
    // yields false even for ordered numbers, and callers then take their slower path.
    return !(held & kHighBits) & (((((held >> 8) | kHighBits) - held) & lanes) == lanes);
}

// v % m for a byte v and m 1..32 without a division: (v * ceil(65536 / m)) >> 16 is v / m while
// v * (the rounding up) stays below 65536 / m, far beyond 255.
struct Reciprocals {
    uint32_t of[33] = {};
    constexpr Reciprocals() {
        for (uint32_t m = 1; m <= 32; ++m)
            of[m] = (65536u + m - 1) / m;
    }
};
constexpr Reciprocals kReciprocals;

// With m = 7 the factor is 9363; for v = 20, 187260 >> 16 is 2 and the remainder 20 - 14 = 6.
// Callers must keep m within 1..32, because the table ends there and entry 0 is unused.
inline int SmallMod(BYTE v, int m) {
    return int(v - uint32_t(m) * ((v * kReciprocals.of[m]) >> 16));
}

bool ValidZone(int zones, int index) {
    return zones >= CParse::kMinZones && zones <= CParse::kMaxZones && index >= 1 && index <= zones;
}

} // namespace

// Binds to three digits 0..9 at once, so the tables are filled before the first question even if
// the caller never calls Bind.
CParse::CParse() { Bind(FAMILY_DIGIT, 3, 0, 9, 0); }

// Answers 1 even when out is null, and hands out a plain pointer to this object without counting
// holders.
int CParse::QueryInterface(void** out) {
    if (out)
        *out = this;
    return 1;
}

// DllCreateInstance compares requests with this same key, so the two must be changed together.
void CParse::GetKey(ComponentKey* out) {
    if (out)
        *out = ComponentKey::Make("Parse.dll", "IParse");
}

int CParse::Initialize(IZovMain* host) {
    host_ = host;
    return 1;
}

// Returns 0 before touching a field when an argument is out of range, which leaves the earlier
// binding and ticket usable. Otherwise the steps build on one another: range, sum limits, zone
// splits, class table, sum zones, and last the reset of the held numbers.
int CParse::Bind(uint32_t family, int count, int lowest, int highest, int tails) {
    if (count < 1 || count > kMaxCount || lowest < 0 || highest < lowest || highest > 99)
        return 0;
    n_ = count;
    // With tails on, each number is replaced by its last digit, so the range becomes 0..9 and the
    // digit rules apply. The digit family ignores the request, as its numbers are digits already.
    tails_ = tails && family != FAMILY_DIGIT;
    digitRules_ = tails_ || family == FAMILY_DIGIT;
    card_ = !tails_ && family == FAMILY_CARD;
    lo_ = tails_ ? 0 : lowest;
    hi_ = tails_ ? 9 : highest;
    // The multiply that adds all bytes leaves its total in one byte, so it may be used just when
    // the largest sum fits: 6 numbers up to 33 reach 198, 8 numbers up to 80 reach 640. This
    // counts on callers to hold no number above hi_.
    sumInWord_ = n_ * hi_ <= 255;
    highShift_ = n_ >= 4 ? 8 * (n_ - 4) : 0;
    orderLanes_ = OrderLanes(n_);
    // Decides whether AcValue takes n_ - 1 off its count of differences. Under the digit rules
    // this happens for three numbers and no other count.
    acLessPairs_ = digitRules_ ? n_ == 3 : (family == FAMILY_BALL || family == FAMILY_FURTHER8);

    // Each row is filled up to its own zone count and stays 0, 0 beyond it. Such a pair would
    // match the value 0, so a reader must stop at the row's zone count.
    std::memset(numberZones_, 0, sizeof numberZones_);
    std::memset(sumZones_, 0, sizeof sumZones_);
    // Numbers of digit and card lotteries may repeat; ball numbers are distinct.
    if (digitRules_ || card_ || n_ > hi_ - lo_ + 1) {
        sumLo_ = n_ * lo_;
        sumHi_ = n_ * hi_;
    } else {
        // Distinct numbers cannot all sit at one end of the range. For 6 out of 1..33 the lowest
        // sum is 6 + 15 = 21 and the highest 198 - 15 = 183.
        sumLo_ = n_ * lo_ + n_ * (n_ - 1) / 2;
        sumHi_ = n_ * hi_ - n_ * (n_ - 1) / 2;
    }
    for (int z = kMinZones; z <= kMaxZones; ++z) {
        SplitRange(lo_, hi_, z, numberZones_[z]);
        SplitRange(sumLo_, sumHi_, z, sumZones_[z]);
    }
    // Big means above the lower half, and the middle third gives the zone limits. For 0..9 that is
    // big from 5 upwards and a middle zone of 3..6.
    bigAbove_ = numberZones_[2][0][1];
    middleFrom_ = numberZones_[3][1][0];
    middleTo_ = numberZones_[3][1][1];
    // Covers each possible byte, not just lo_..hi_, because held numbers index this table without
    // a range check.
    for (int v = 0; v < 256; ++v) {
        classOf_[v][kParity] = int8_t(v % 2);
        classOf_[v][kBigSmall] = int8_t(v > bigAbove_);
        classOf_[v][kPrime] = int8_t(PrimeOf(v));
        classOf_[v][kZone3] = int8_t(v < middleFrom_ ? 0 : (v <= middleTo_ ? 1 : 2));
        classOf_[v][kMod3] = int8_t(v % 3);
        // Packs one 4-bit counter per class value, so that adding the entries of a ticket counts
        // all five classes together. With range 0..9 the number 7 puts a 1 into nibbles 1 (odd), 3
        // (big), 5 (prime), 8 (upper zone) and 10 (remainder 1). A prime class of -1 adds nothing.
        uint64_t counts = 0;
        for (int cls = kParity; cls <= kMod3; ++cls)
            if (classOf_[v][cls] >= 0)
                counts += 1ull << (4 * (kCountNibble[cls] + classOf_[v][cls]));
        classCountOf_[v] = counts;
    }
    // Differences outside lo_..hi_ are not counted by AcValue. So difference 0, from equal values,
    // counts when the range starts at 0 but not when it starts at 1.
    acRange_[0] = acRange_[1] = 0;
    for (int d = lo_; d <= hi_; ++d)
        acRange_[d >> 6] |= 1ull << (d & 63);
    // Stores the zone of each possible sum, so a ticket needs one table read instead of a search.
    // Zones count from 1, and 0 marks a sum outside the limits. The sum splits above must be
    // complete first.
    for (int z = 3; z <= 12; ++z)
        for (int sum = 0; sum <= kMaxSum; ++sum)
            sumZoneOf_[z - 3][sum] = BYTE(FindZoneIn(sumZones_[z], z, sum));

    // Comes last because numbers held under the earlier binding no longer fit the new count, range
    // or tail rule.
    Clear();
    return 1;
}

void CParse::Clear() {
    loaded_ = false;
    std::memset(num_, 0, sizeof num_);
    std::memset(sorted_, 0, sizeof sorted_);
    sum_ = 0;
    classCounts_ = 0;
    // The zeros stored above already are the answers for an empty object, so everything is marked
    // known. Otherwise CountHeld would run over n_ zeros and report them as even numbers.
    known_ = kAllKnown;
}

// Expects the bytes past the count to be 0; the word-wide sums and AcValue rely on that, and
// TailsOf keeps them 0. Clearing known_ is what invalidates the old sum, order and counts, whose
// fields keep stale values until someone asks.
inline void CParse::Hold(uint64_t held) {
    if (tails_)
        held = TailsOf(held);
    std::memcpy(num_, &held, sizeof num_);
    loaded_ = true;
    known_ = 0;
}

void CParse::SetNumber(const BYTE* numbers) {
    if (!numbers) {
        Clear();
        return;
    }
    // Assembled in a register and stored once (numbers may point into num_). The order, the sum
    // and the class counts are worked out on first ask, so a ticket that only meets table
    // look-ups costs no more than the copy. Four numbers and more: two word loads that overlap by
    // the bytes of equal values, the shift from the binding; the filter loop's commonest sets
    // take no jump at all. Up to three: byte loads, because their callers (the three-digit
    // conditions, the verdict tables) write the digits byte by byte just before, and a wider
    // load over such fresh byte stores waits for them to reach the cache.
    const int n = n_;
    // For n = 6 the loads cover bytes 0..3 and 2..5; the second is shifted by 16 bits, so bytes 2
    // and 3 meet their own copies and the OR leaves them unchanged. The caller must supply n_
    // bytes.
    if (n >= 4) [[likely]] {
        uint32_t low, high;
        std::memcpy(&low, numbers, 4);
        std::memcpy(&high, numbers + n - 4, 4);
        Hold(uint64_t(low) | uint64_t(high) << highShift_);
    } else {
        // Serves counts 1 to 3 without a branch. For n = 1 byte 0 is read three times into the
        // same place, and for n = 2 byte 1 is read twice.
        Hold(uint64_t(numbers[0]) | uint64_t(numbers[n / 2]) << (8 * (n / 2)) |
             uint64_t(numbers[n - 1]) << (8 * (n - 1)));
    }
}

void CParse::SumHeld() const {
    int sum = 0;
    if (sumInWord_) { // one multiply adds all bytes into the top one (those past the count are 0)
        uint64_t held;
        std::memcpy(&held, num_, sizeof held);
        sum = int((held * 0x0101010101010101ull) >> 56);
    } else {
        // A total above 255 would lose its upper part in the word-wide sum, so bindings with
        // larger sums add number by number.
        for (int i = 0; i < n_; ++i)
            sum += num_[i];
    }
    sum_ = sum;
    known_ |= kSumKnown;
}

void CParse::CheckOrder() const {
    // Tickets of the number sets come in ascending order: then the held copy is the sorted one.
    uint64_t held;
    std::memcpy(&held, num_, sizeof held);
    // Two separate facts are recorded: kOrderKnown says the check was made, kSortedKnown says that
    // sorted_ is valid. An unordered ticket gets just the first, which keeps Lowest, Highest and
    // Span from checking again.
    if (IsAscending(held, orderLanes_)) {
        std::memcpy(sorted_, num_, sizeof sorted_);
        known_ |= kSortedKnown;
    }
    known_ |= kOrderKnown;
}

// Sets both order flags, so later calls to Lowest, Highest and Span read the ends of sorted_
// directly instead of scanning.
void CParse::SortHeld() const {
    // In place, byte by byte: no wide read follows the byte stores.
    std::memcpy(sorted_, num_, sizeof sorted_);
    known_ |= kOrderKnown;
    for (int i = 1; i < n_; ++i) { // insertion sort, at most eight numbers
        const BYTE v = sorted_[i];
        int j = i;
        for (; j > 0 && sorted_[j - 1] > v; --j)
            sorted_[j] = sorted_[j - 1];
        sorted_[j] = v;
    }
    known_ |= kSortedKnown;
}

int CParse::Lowest() const {
    if (!(known_ & kOrderKnown))
        CheckOrder();
    if (known_ & kSortedKnown)
        return sorted_[0];
    // An unordered ticket is scanned rather than sorted, since one end of it does not need the
    // full order.
    int v = num_[0];
    for (int i = 1; i < n_; ++i)
        v = num_[i] < v ? num_[i] : v;
    return v;
}

int CParse::Highest() const {
    if (!(known_ & kOrderKnown))
        CheckOrder();
    if (known_ & kSortedKnown)
        return sorted_[n_ - 1];
    int v = num_[0];
    for (int i = 1; i < n_; ++i)
        v = num_[i] > v ? num_[i] : v;
    return v;
}

// Finds both ends in one pass when the ticket is unordered, instead of scanning once in Lowest and
// again in Highest.
int CParse::Span() const {
    if (!(known_ & kOrderKnown))
        CheckOrder();
    if (known_ & kSortedKnown)
        return sorted_[n_ - 1] - sorted_[0];
    int lowest = num_[0], highest = num_[0];
    for (int i = 1; i < n_; ++i) {
        lowest = num_[i] < lowest ? num_[i] : lowest;
        highest = num_[i] > highest ? num_[i] : highest;
    }
    return highest - lowest;
}

// Each number adds at most 1 to a nibble and there are at most eight numbers, so no counter
// overflows into its neighbour. For the digits 1 2 7 nibble 0 (even) becomes 1 and nibble 1 (odd)
// becomes 2.
void CParse::CountHeld() const {
    uint64_t counts = 0;
    for (int i = 0; i < n_; ++i)
        counts += classCountOf_[num_[i]];
    classCounts_ = counts;
    known_ |= kCountsKnown;
}

// The pointer leads into the object itself, so its contents change with the next SetNumber, Clear
// or Bind. With tails on it shows the last digits, not the numbers that were passed in.
const BYTE* CParse::GetNumbers() { return num_; }

// Digits and cards are written without separators, other numbers with at least two digits and a
// space between: 3 and 12 give 03 12. The text stays in the object until the next call overwrites
// it. text_ needs room for 32 characters: eight three-digit numbers, seven spaces and the end
// mark.
const char* CParse::GetText() {
    // Indexed by the number itself, so 1 is A, 10 is T and 13 is K.
    static const char kCards[] = "0A23456789TJQK";
    char* p = text_;
    for (int i = 0; i < n_; ++i) {
        const int v = num_[i];
        if (digitRules_) {
            *p++ = v <= 9 ? char('0' + v) : '?';
        } else if (card_) {
            *p++ = v <= 13 ? kCards[v] : '?';
        } else {
            if (i > 0)
                *p++ = ' ';
            if (v >= 100)
                *p++ = char('0' + v / 100);
            *p++ = char('0' + v / 10 % 10);
            *p++ = char('0' + v % 10);
        }
    }
    *p = '\0';
    return text_;
}

int CParse::ReadAsOne(const BYTE* values) const {
    // Digits read as decimal digits, larger numbers as two-digit groups; wraps past 32 bits.
    const uint32_t base = digitRules_ ? 10u : 100u;
    // Unsigned, because signed overflow is undefined in C++. The digits 1 2 3 give 123, and 3 12
    // 25 give 31225; six two-digit groups can already exceed 32 bits.
    uint32_t v = 0;
    for (int i = 0; i < n_; ++i)
        v = v * base + values[i];
    return int(v);
}

bool CParse::Holds(int value) const {
    for (int i = 0; i < n_; ++i)
        if (num_[i] == value)
            return true;
    return false;
}

// The held values as a bit set: shifted down by each value it yields the differences to the
// larger ones. Equal values vanish from the set, so they give difference 0 apart. No order is
// needed, so the numbers are read as they are held.
int CParse::AcValue() const {
    uint64_t word; // the bytes past the count are 0
    std::memcpy(&word, num_, sizeof word);
    // Tests for any number of 64 or more, whose bit would not fit the single word used below.
    if (word & 0xC0C0C0C0C0C0C0C0ull) [[unlikely]]
        return WideAcValue();
    // All below 64, as for most lotteries: one word, and no register to save on the way.
    uint64_t set = 0, repeated = 0;
    for (int i = 0; i < n_; ++i) {
        const uint64_t bit = 1ull << num_[i];
        repeated |= set & bit;
        set |= bit;
    }
    // For 1 3 6 the shifts by 1, 3 and 6 give the differences 2 and 5, then 3, then none, besides
    // each number's own 0.
    uint64_t differences = 0;
    for (int i = 0; i < n_; ++i)
        differences |= set >> num_[i];
    // Every number meets itself at 0: difference 0 counts only for equal values.
    differences = (differences & ~1ull) | uint64_t(repeated != 0);
    // With range 1..33 those three differences all count; if acLessPairs_ is set, n_ - 1 = 2 comes
    // off and the result is 1. For the digits 2 2 5 differences 0 and 3 remain, and 2 - 2 gives 0.
    const int distinct = BitCount(differences & acRange_[0]);
    return acLessPairs_ ? distinct - (n_ - 1) : distinct;
}

__attribute__((noinline)) int CParse::WideAcValue() const {
    const BYTE* held = num_;
    int distinct = 0;
    // Same method as AcValue with a set of 128 bits, since shifting by 128 or more would be
    // undefined. Larger numbers take the pairwise branch.
    if (Highest() < 128) {
        __extension__ typedef unsigned __int128 Bits;
        Bits set = 0;
        for (int i = 0; i < n_; ++i)
            set |= Bits(1) << held[i];
        // Equal numbers share a bit, so fewer bits than numbers means a repeated value.
        const bool equal = BitCount(uint64_t(set)) + BitCount(uint64_t(set >> 64)) != n_;
        Bits differences = equal ? 1 : 0;
        for (int i = 0; i < n_; ++i)
            differences |= (set >> held[i]) & ~Bits(1);
        distinct = BitCount(uint64_t(differences) & acRange_[0]) + BitCount(uint64_t(differences >> 64) & acRange_[1]);
    } else { // numbers outside every range: pair by pair
        // Differences of 128 and more are dropped. That changes nothing, because acRange_ has no
        // bits above 99, the highest limit Bind accepts. The conditions also keep each shift below
        // 64.
        uint64_t low = 0, high = 0;
        for (int i = 0; i < n_; ++i)
            for (int j = i + 1; j < n_; ++j) {
                const int d = std::abs(held[j] - held[i]);
                low |= d < 64 ? 1ull << d : 0;
                high |= d >= 64 && d < 128 ? 1ull << (d & 63) : 0;
            }
        distinct = BitCount(low & acRange_[0]) + BitCount(high & acRange_[1]);
    }
    return acLessPairs_ ? distinct - (n_ - 1) : distinct;
}

// The largest difference of neighbouring positions; below 0 for a falling order.
int CParse::MaxGap() const {
    const int n = n_;
    if (n < 2)
        return 0;
    // Starts from the first difference, not from 0, which would hide a falling order: 9 5 2 must
    // give -3.
    int most = num_[1] - num_[0];
    for (int i = 2; i < n; ++i) {
        const int d = num_[i] - num_[i - 1];
        most = d > most ? d : most;
    }
    return most;
}

// Looks for any two numbers that differ by 2, wherever they stand: -1 none, 0 just even pairs, 1
// just odd pairs, 2 both kinds. Under the digit rules a difference of 8 counts too, as 9 and 1 are
// two steps apart through 0; both numbers of such a pair have the same parity.
int CParse::TwoApart() const {
    int parities = 0; // bit 0 even lower number seen, bit 1 odd
    for (int i = 0; i < n_; ++i)
        for (int j = i + 1; j < n_; ++j) {
            const int d = std::abs(num_[i] - num_[j]);
            if (d == 2 || (digitRules_ && d == 8)) {
                const int lower = num_[i] < num_[j] ? num_[i] : num_[j];
                parities |= 1 << (lower & 1);
            }
        }
    if (parities == 0)
        return -1;
    return parities == 3 ? 2 : parities >> 1;
}

// Pairs of neighbouring positions whose later number is the earlier + step (and of the given
// parity unless -1): the runs of such pairs, or the pairs plus one per run.
int CParse::StepsAndRuns(int step, int parity, bool runsOnly) const {
    uint32_t hits = 0; // bit i: positions i - 1, i form a pair
    for (int i = 1; i < n_; ++i) {
        // Parity is tested on the later number; for step 2 the earlier one has the same parity.
        const bool hit = num_[i] == num_[i - 1] + step && (parity < 0 || (num_[i] & 1) == parity);
        hits |= uint32_t(hit) << i;
    }
    // At most eight numbers: hits fits a byte.
    const int runs = kBitsOfByte.of[hits & ~(hits << 1) & 0xFF];
    // For 1 2 3 7 8 with step 1 the pairs end at positions 1, 2 and 4. Pairs 1 and 4 have no pair
    // directly before them, so there are 2 runs. Pairs plus runs gives 5, the count of numbers
    // that belong to a run.
    return runsOnly ? runs : kBitsOfByte.of[hits & 0xFF] + runs;
}

// StepsAndRuns(1, -1, false) with every pair at once while all numbers are below 128: byte k of
// (held >> 8) ^ (held + 1 in every byte) is 0 exactly when number k + 1 is number k plus 1 (no
// byte carries), and a run starts at a rising pair whose predecessor does not rise.
int CParse::RisingPairsAndRuns() const {
    uint64_t held;
    std::memcpy(&held, num_, sizeof held);
    if (held & kHighBits) [[unlikely]]
        return StepsAndRuns(1, -1, false);
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kOnes = 0x0101010101010101ull;
    const uint64_t x = (held >> 8) ^ (held + kOnes);
    // Adding 0x7F to the low seven bits sets the high bit unless they are all 0; with x joined in,
    // just a zero byte keeps it clear, and the inversion marks that byte.
    const uint64_t rises = ~(((x & kLow7) + kLow7) | x) & orderLanes_; // high bit of each 0 byte
    const uint64_t starts = rises & ~(rises << 8);
    // Brings the marks down to bit 0 of their bytes and adds both kinds at once: 1 2 3 7 8 has 3
    // rises and 2 starts, hence 5 as in StepsAndRuns.
    return int((((rises >> 7) + (starts >> 7)) * kOnes) >> 56);
}

// Replaces a digit 0 or 1 before multiplying, if the setting for that kind is below 10; 10 and
// more leaves the digit as it is. Kind 0 serves the full product, 1 the pair product tails, 2 and
// 3 the two weighted sums. With zero[0] at 1 the digits 0 4 5 give 20 instead of 0. A replacement
// is not itself replaced again.
int CParse::Substitute(int kind, int d) const {
    const ParseSettings& s = SharedParseSettings();
    if (d == 0 && s.zero[kind] < 10)
        return s.zero[kind];
    if (d == 1 && s.one[kind] < 10)
        return s.one[kind];
    return d;
}

// Takes over the codes that Lookup does not handle. It reads the first three positions whatever
// the count is; positions past the count hold 0.
CParse::Answer CParse::ThreeDigitValue(AttributeCode code) const {
    const int a = num_[0], b = num_[1], c = num_[2];
    int lo = a, mid = b, hi = c;
    Sort3(lo, mid, hi);
    const bool wrap = digitRules_;
    int v;
    switch (code) {
    case PARSE_SHAPE: v = ShapeOf(a, b, c); break;
    case PARSE_DETAILSHAPE: v = DetailShapeOf(a, b, c); break;
    // The common step of the sorted numbers, or -1 if the two steps differ: 2 8 5 gives 3, and
    // three equal numbers give 0.
    case PARSE_EVENSTEP: v = mid - lo == hi - mid ? mid - lo : -1; break;
    case PARSE_FORM:
        // Two numbers have codes of their own, 0 equal, 1 neighbours, 2 neither, because the 0 in
        // the third place would distort Form3.
        v = n_ == 2 ? (a == b ? 0 : (Adjacent(a, b, wrap) ? 1 : 2)) : Form3(a, b, c, wrap);
        break;
    case PARSE_SUBFORM: v = SubForm(a, b, c, wrap); break;
    case PARSE_HASNEIGHBOURS: v = Adjacent(a, b, wrap) || Adjacent(a, c, wrap) || Adjacent(b, c, wrap); break;
    case PARSE_PAIRFORM: v = PairForm(a, b, c); break;
    case PARSE_RUNORDER: v = RunOrder(a, b, c, wrap); break;
    case PARSE_HALFRUNFORM: v = HalfRunForm(a, b, c, wrap); break;
    case PARSE_SUM12: v = a + b; break;
    case PARSE_SUM12TAIL: v = (a + b) % 10; break;
    case PARSE_SUM13: v = a + c; break;
    case PARSE_SUM13TAIL: v = (a + c) % 10; break;
    case PARSE_SUM23: v = b + c; break;
    case PARSE_SUM23TAIL: v = (b + c) % 10; break;
    case PARSE_DIFF12: v = a - b; break;
    case PARSE_ABSDIFF12: v = std::abs(a - b); break;
    case PARSE_DIFF13: v = a - c; break;
    case PARSE_ABSDIFF13: v = std::abs(a - c); break;
    case PARSE_DIFF23: v = b - c; break;
    case PARSE_ABSDIFF23: v = std::abs(b - c); break;
    case PARSE_RANK1: v = RankOf(a, b, c); break;
    case PARSE_RANK2: v = RankOf(b, a, c); break;
    case PARSE_RANK3: v = RankOf(c, a, b); break;
    case PARSE_SUMLOMID: v = lo + mid; break;
    case PARSE_SUMLOMIDTAIL: v = (lo + mid) % 10; break;
    case PARSE_SUMLOHI: v = lo + hi; break;
    case PARSE_SUMLOHITAIL: v = (lo + hi) % 10; break;
    case PARSE_SUMMIDHI: v = mid + hi; break;
    case PARSE_SUMMIDHITAIL: v = (mid + hi) % 10; break;
    case PARSE_MIDMINUSLO: v = mid - lo; break;
    case PARSE_HIMINUSLO: v = hi - lo; break;
    case PARSE_HIMINUSMID: v = hi - mid; break;
    // The first term is the room below a plus the room above c on a scale of 0..9; the largest of
    // it and the two inner distances wins. For 2 5 9 the terms are 2, 3 and 4, so the answer is 4.
    // PARSE_GROUPSPACING does the same with the sorted digits.
    case PARSE_SPACING:
        v = a - c + 9;
        if (std::abs(a - b) > v) v = std::abs(a - b);
        if (std::abs(b - c) > v) v = std::abs(b - c);
        break;
    case PARSE_SPACING1: v = a; break;
    case PARSE_SPACING2: v = 9 - c; break;
    case PARSE_SPACING3: v = a - c + 9; break;
    case PARSE_SPACING4: v = std::abs(a - b); break;
    case PARSE_SPACING5: v = std::abs(c - b); break;
    case PARSE_GROUPSPACING:
        v = lo - hi + 9;
        if (mid - lo > v) v = mid - lo;
        if (hi - mid > v) v = hi - mid;
        break;
    case PARSE_GROUPSPACING1: v = lo; break;
    case PARSE_GROUPSPACING2: v = 9 - hi; break;
    case PARSE_GROUPSPACING3: v = lo - hi + 9; break;
    case PARSE_GROUPSPACING4: v = mid - lo; break;
    case PARSE_GROUPSPACING5: v = hi - mid; break;
    case PARSE_PAIRTAILSUM: v = ((a + b) % 10 + (b + c) % 10) % 10; break;
    case PARSE_SORTEDPAIRTAILSUM: v = ((lo + mid) % 10 + (mid + hi) % 10) % 10; break;
    case PARSE_DIFFOFDIFFS: v = std::abs(std::abs(a - b) - std::abs(c - b)); break;
    // The same as the difference between the two sorted steps: for 1 4 9 it is |8 - 10| = 2, and
    // the steps are 3 and 5.
    case PARSE_SORTEDDIFFOFDIFFS: v = std::abs(2 * mid - lo - hi); break;
    case PARSE_PAIRTAILDIFF: v = std::abs((a + b) % 10 - (b + c) % 10); break;
    case PARSE_SORTEDPAIRTAILDIFF: v = std::abs((lo + mid) % 10 - (mid + hi) % 10); break;
    case PARSE_DIFFSUMTAIL: v = (std::abs(a - b) + std::abs(c - b)) % 10; break;
    case PARSE_SPANMOD10: v = (hi - lo) % 10; break;
    case PARSE_PRODUCT: v = Substitute(0, a) * Substitute(0, b) * Substitute(0, c); break;
    case PARSE_PRODUCT12TAIL: v = Substitute(1, a) * Substitute(1, b) % 10; break;
    case PARSE_PRODUCT13TAIL: v = Substitute(1, a) * Substitute(1, c) % 10; break;
    case PARSE_PRODUCT23TAIL: v = Substitute(1, b) * Substitute(1, c) % 10; break;
    case PARSE_POSPRODUCTSUM: v = Substitute(2, a) + 2 * Substitute(2, b) + 3 * Substitute(2, c); break;
    case PARSE_POSPRODUCTSUMTAIL: v = (Substitute(2, a) + 2 * Substitute(2, b) + 3 * Substitute(2, c)) % 10; break;
    case PARSE_REVPRODUCTSUM: v = 3 * Substitute(3, a) + 2 * Substitute(3, b) + Substitute(3, c); break;
    case PARSE_REVPRODUCTSUMTAIL: v = (3 * Substitute(3, a) + 2 * Substitute(3, b) + Substitute(3, c)) % 10; break;
    // Reports the code as unknown, which Value turns into an answer equal to the code itself.
    default:
        return {0, false};
    }
    return {v, true};
}

// Works on whatever num_ holds and does not look at loaded_; Value turns the result into 0 when no
// ticket is held.
CParse::Answer CParse::Lookup(AttributeCode code) const {
    const int n = n_;
    int v;
    switch (code) {
    case PARSE_NUMBER: v = ReadAsOne(num_); break;
    case PARSE_POS1: case PARSE_POS2: case PARSE_POS3: case PARSE_POS4:
    case PARSE_POS5: case PARSE_POS6: case PARSE_POS7: case PARSE_POS8: {
        const int p = int(code - PARSE_POS1);
        // A position past the count answers 0 here and in the per-position cases that follow.
        v = p < n ? num_[p] : 0;
        break;
    }
    case PARSE_TAIL1 + 0: case PARSE_TAIL1 + 1: case PARSE_TAIL1 + 2: case PARSE_TAIL1 + 3:
    case PARSE_TAIL1 + 4: case PARSE_TAIL1 + 5: case PARSE_TAIL1 + 6: case PARSE_TAIL1 + 7: {
        const int p = int(code - PARSE_TAIL1);
        v = p < n ? num_[p] % 10 : 0;
        break;
    }
    case PARSE_DIGITSUM1 + 0: case PARSE_DIGITSUM1 + 1: case PARSE_DIGITSUM1 + 2: case PARSE_DIGITSUM1 + 3:
    case PARSE_DIGITSUM1 + 4: case PARSE_DIGITSUM1 + 5: case PARSE_DIGITSUM1 + 6: case PARSE_DIGITSUM1 + 7: {
        const int p = int(code - PARSE_DIGITSUM1);
        v = p < n ? num_[p] / 10 + num_[p] % 10 : 0;
        break;
    }
    case PARSE_DIGITSPAN1 + 0: case PARSE_DIGITSPAN1 + 1: case PARSE_DIGITSPAN1 + 2: case PARSE_DIGITSPAN1 + 3:
    case PARSE_DIGITSPAN1 + 4: case PARSE_DIGITSPAN1 + 5: case PARSE_DIGITSPAN1 + 6: case PARSE_DIGITSPAN1 + 7: {
        const int p = int(code - PARSE_DIGITSPAN1);
        v = p < n ? std::abs(num_[p] / 10 - num_[p] % 10) : 0;
        break;
    }
    case PARSE_LOWEST: v = Lowest(); break;
    // An even count takes the lower of the two middle numbers: the third smallest of six.
    case PARSE_MIDDLE: v = Sorted()[(n - 1) / 2]; break;
    case PARSE_HIGHEST: v = Highest(); break;
    case PARSE_SUM: v = Sum(); break;
    case PARSE_SUMTAIL: v = Sum() % 10; break;
    case PARSE_SPAN: v = Span(); break;
    case PARSE_SPANTAIL: v = Span() % 10; break;
    case PARSE_AC: v = AcValue(); break;
    case PARSE_GROUPFORM: v = ReadAsOne(Sorted()); break;
    case PARSE_TWOAPART: v = TwoApart(); break;
    case PARSE_FIRSTPAIRTYPE: {
        if (n < 2) {
            v = 0;
            break;
        }
        const int a = num_[0];
        int d = std::abs(num_[1] - a);
        // A ticket of two digits closes the ring through 9-0, so a difference of 8 counts as 2 and
        // 9 as 1. For 1 and 9 the type becomes 1, two apart and odd.
        if (n == 2 && hi_ == 9)
            d = d == 8 ? 2 : (d == 9 ? 1 : d);
        v = d == 0 ? 0 : d == 1 ? 3 : d == 2 ? (a % 2 ? 1 : 2) : 4;
        break;
    }
    case PARSE_SUMODD: v = ClassSum(kParity, 1); break;
    case PARSE_SUMEVEN: v = ClassSum(kParity, 0); break;
    case PARSE_SUMBIG: v = ClassSum(kBigSmall, 1); break;
    case PARSE_SUMSMALL: v = ClassSum(kBigSmall, 0); break;
    case PARSE_SUMPRIME: v = ClassSum(kPrime, 1); break;
    case PARSE_SUMCOMPOSITE: v = ClassSum(kPrime, 0); break;
    case PARSE_SUMMOD0: v = ClassSum(kMod3, 0); break;
    case PARSE_SUMMOD1: v = ClassSum(kMod3, 1); break;
    case PARSE_SUMMOD2: v = ClassSum(kMod3, 2); break;
    case PARSE_SUMZONEBIG: v = ClassSum(kZone3, 2); break;
    case PARSE_SUMZONEMIDDLE: v = ClassSum(kZone3, 1); break;
    case PARSE_SUMZONESMALL: v = ClassSum(kZone3, 0); break;
    case PARSE_SUMZONE3 + 0: case PARSE_SUMZONE3 + 1: case PARSE_SUMZONE3 + 2: case PARSE_SUMZONE3 + 3:
    case PARSE_SUMZONE3 + 4: case PARSE_SUMZONE3 + 5: case PARSE_SUMZONE3 + 6: case PARSE_SUMZONE3 + 7:
    case PARSE_SUMZONE3 + 8: case PARSE_SUMZONE3 + 9: {
        // The code's offset is the zone count less 3, matching the rows that Bind fills for 3 to
        // 12 zones.
        v = sumZoneOf_[code - PARSE_SUMZONE3][Sum()];
        break;
    }
    case PARSE_SUMTAILBANKER: case PARSE_SPANBANKER: case PARSE_SPANISSUMTAIL:
    case PARSE_BANKERS: case PARSE_BANKERS3: {
        // Asks whether the sum's last digit and the span occur among the numbers themselves. For 2
        // 5 5 the sum 12 has the tail 2, which is held, while the span 3 is not, so PARSE_BANKERS
        // gives 1 and PARSE_BANKERS3 gives 2.
        const int tail = Sum() % 10, span = Span();
        const bool tailIn = Holds(tail), spanIn = Holds(span), same = span == tail;
        switch (code) {
        case PARSE_SUMTAILBANKER: v = tailIn ? tail : -1; break;
        case PARSE_SPANBANKER: v = spanIn ? span : -1; break;
        case PARSE_SPANISSUMTAIL: v = same ? span : -1; break;
        case PARSE_BANKERS: v = tailIn ? (spanIn ? 0 : 1) : (spanIn ? 2 : 3); break;
        default:
            // Equality of tail and span matters just when both or neither are held; if one is held
            // and the other is not, they must differ.
            if (tailIn)
                v = spanIn ? (same ? 0 : 1) : 2;
            else
                v = spanIn ? 3 : (same ? 4 : 5);
        }
        break;
    }
    case PARSE_FIRSTLAST: v = num_[0] + num_[n - 1]; break;
    case PARSE_FIRSTLASTTAIL: v = (num_[0] + num_[n - 1]) % 10; break;
    case PARSE_DISPERSION: {
        // the farthest value of the range from its nearest held number
        v = Sorted()[0] - lo_;
        // A gap inside the ticket counts half, since its farthest value lies midway between two
        // held numbers. For 3 and 9 in 1..12 the lower end gives 2, the upper end 3 and the gap 6
        // / 2 = 3, so the answer is 3.
        if (hi_ - Sorted()[n - 1] > v)
            v = hi_ - Sorted()[n - 1];
        for (int i = 1; i < n; ++i)
            if ((Sorted()[i] - Sorted()[i - 1]) / 2 > v)
                v = (Sorted()[i] - Sorted()[i - 1]) / 2;
        if (v < 0)
            v = 0;
        break;
    }
    case PARSE_DISTINCT: case PARSE_MAXMULTIPLICITY: case PARSE_REPEATEDNUMBERS: case PARSE_REPEATEDVALUES: {
        // For the sorted values 1 2 2 5 5 5 this yields 3 distinct values, a highest multiplicity
        // of 3, 5 repeated numbers and 2 repeated values.
        int distinct = 0, most = 0, repeatedNumbers = 0, repeatedValues = 0;
        for (int i = 0; i < n;) { // runs of equal values in the sorted copy
            int j = i + 1;
            while (j < n && Sorted()[j] == Sorted()[i])
                ++j;
            const int k = j - i;
            ++distinct;
            if (k > most)
                most = k;
            if (k >= 2) {
                repeatedNumbers += k;
                ++repeatedValues;
            }
            i = j;
        }
        v = code == PARSE_DISTINCT ? distinct
            : code == PARSE_MAXMULTIPLICITY ? most
            : code == PARSE_REPEATEDNUMBERS ? repeatedNumbers : repeatedValues;
        break;
    }
    case PARSE_RISING: v = RisingPairsAndRuns(); break;
    case PARSE_RISINGRUNS: v = StepsAndRuns(1, -1, true); break;
    case PARSE_FALLING: v = StepsAndRuns(-1, -1, false); break;
    case PARSE_FALLINGRUNS: v = StepsAndRuns(-1, -1, true); break;
    case PARSE_EVENSTEPS2: v = StepsAndRuns(2, 0, false); break;
    case PARSE_ODDSTEPS2: v = StepsAndRuns(2, 1, false); break;
    case PARSE_GAP1 + 0: case PARSE_GAP1 + 1: case PARSE_GAP1 + 2: case PARSE_GAP1 + 3:
    case PARSE_GAP1 + 4: case PARSE_GAP1 + 5: case PARSE_GAP1 + 6: {
        const int p = int(code - PARSE_GAP1);
        v = p + 1 < n ? num_[p + 1] - num_[p] : 0;
        break;
    }
    // The step from the last number over the top of the range to the first: for 5 and 30 in 1..33
    // it is 33 + 5 - 30 = 8.
    case PARSE_WRAPGAP: v = hi_ + num_[0] - num_[n - 1]; break;
    case PARSE_MAXGAP: v = MaxGap(); break;
    case PARSE_MINGAP: case PARSE_MINGAPWRAP: case PARSE_MAXGAPWRAP: {
        // The largest difference can be below 0 (a falling order): it starts at the first one.
        int least = 100, most = n >= 2 ? num_[1] - num_[0] : 0;
        for (int i = 1; i < n; ++i) {
            const int d = num_[i] - num_[i - 1];
            if (d < least) least = d;
            if (d > most) most = d;
        }
        const int wrap = hi_ + num_[0] - num_[n - 1];
        v = code == PARSE_MINGAP ? least
            : code == PARSE_MINGAPWRAP ? (wrap < least ? wrap : least)
            : code == PARSE_MAXGAP ? most : (wrap > most ? wrap : most);
        break;
    }
    case PARSE_MEANGAP: {
        if (n < 2) {
            v = 0;
            break;
        }
        // (last - first) / (n - 1) rounded half up, also for a falling order
        const int twice = 2 * (num_[n - 1] - num_[0]) + (n - 1), den = 2 * (n - 1);
        // From 1 to 8 over three numbers the mean is 3.5: 16 / 4 gives 4. From 8 to 1 it is -3.5,
        // and -(15 / 4) gives -3. The negative branch is needed because C++ division cuts toward
        // 0.
        v = twice >= 0 ? twice / den : -((-twice + den - 1) / den);
        break;
    }
    default:
        return ThreeDigitValue(code);
    }
    return {v, true};
}

// An unknown code is answered with its own number, loaded or not. A known code answers 0 until a
// ticket is held.
int CParse::Value(AttributeCode code) const {
    const Answer a = Lookup(code);
    if (!a.known)
        return int(code);
    return loaded_ ? a.value : 0;
}

// A shortcut that must give the same answers as Value for these codes, so a change to one of them
// in Lookup belongs here as well.
int CParse::GetAttribute(AttributeCode code) {
    // The filter loop's commonest questions without the whole table; before the first load the
    // held zeros answer 0 here too.
    switch (code) {
    case PARSE_SUM: return Sum();
    case PARSE_SUMTAIL: return Sum() % 10;
    case PARSE_SPAN: return Span();
    case PARSE_AC: return loaded_ ? AcValue() : 0;
    case PARSE_RISING: return loaded_ ? RisingPairsAndRuns() : 0;
    case PARSE_SUMODD: return loaded_ ? ClassSum(kParity, 1) : 0;
    case PARSE_SUMEVEN: return loaded_ ? ClassSum(kParity, 0) : 0;
    case PARSE_MAXGAP: return loaded_ ? MaxGap() : 0;
    default:
        // One comparison checks both ends: a code below PARSE_SUMZONE3 wraps to a very large
        // unsigned number and fails.
        if (code - PARSE_SUMZONE3 < 10u)
            return loaded_ ? sumZoneOf_[code - PARSE_SUMZONE3][Sum()] : 0;
        return Value(code);
    }
}

int CParse::ClassOfPosition(Class cls, int v) const {
    if (v >= 0 && v <= 255)
        return classOf_[v][cls];
    // Reached when PARSE_NUMBER reads the whole ticket as one value beyond a byte, or as a
    // negative one after wrapping. Such a value is either above the middle zone or below the
    // range, so zone 1 cannot occur.
    switch (cls) { // the whole number read as one value
    case kParity: return v % 2;
    case kMod3: return v % 3;
    case kPrime: return PrimeOf(v);
    case kBigSmall: return v > bigAbove_;
    case kZone3: return v > middleTo_ ? 2 : 0;
    }
    return 0;
}

int CParse::ClassOfCode(Class cls, AttributeCode code) const {
    const int v = Value(code);
    // Whole numbers and positions are judged by the bound range. Other codes, such as sums and
    // differences, use fixed digit limits: big above 4 and the zones of FixedZone3. The test
    // relies on PARSE_NUMBER to PARSE_POS8 being one unbroken stretch of codes.
    if (code >= PARSE_NUMBER && code <= PARSE_POS8)
        return ClassOfPosition(cls, v);
    switch (cls) {
    case kParity: return v % 2;
    case kBigSmall:
        // A product of three digits goes far beyond 4, so it has its own limit, set through
        // SetProductOptions.
        if (code == PARSE_PRODUCT)
            return v >= SharedParseSettings().bigProduct;
        return v > 4;
    case kPrime: return PrimeOf(v);
    case kZone3: return FixedZone3(v);
    case kMod3: return v % 3;
    }
    return 0;
}

int CParse::GetParity(AttributeCode code) { return ClassOfCode(kParity, code); }
int CParse::GetBigSmall(AttributeCode code) { return ClassOfCode(kBigSmall, code); }
int CParse::GetPrime(AttributeCode code) { return ClassOfCode(kPrime, code); }
int CParse::GetMod3(AttributeCode code) { return ClassOfCode(kMod3, code); }
int CParse::GetZone3(AttributeCode code) { return ClassOfCode(kZone3, code); }

int CParse::GetModulo(AttributeCode code, int m) {
    if (m <= 0)
        return 0;
    // This special code adds the remainders of the single numbers instead of reducing one
    // attribute: 5 8 12 with m = 5 gives 0 + 3 + 2 = 5.
    if (code == 0xFFFFFFFFu) {
        if (!loaded_)
            return 0;
        int s = 0;
        for (int i = 0; i < n_; ++i)
            s += num_[i] % m;
        return s;
    }
    return Value(code) % m;
}

inline int CParse::CountClass(Class cls, int v) const {
    const int classes = cls >= kZone3 ? 3 : 2;
    // The unsigned comparison also turns away negative values, which would otherwise shift by a
    // wrong amount.
    if (unsigned(v) < unsigned(classes))
        return int((ClassCounts() >> (4 * (kCountNibble[cls] + v))) & 15u);
    // Numbers of 100 and more have no prime counter, so they are what the other two counts leave
    // over. The loaded_ test is needed because a cleared object has zero counts and would answer
    // n_.
    if (cls == kPrime && v == -1 && loaded_) // numbers of 100 and more
        return n_ - CountClass(kPrime, 0) - CountClass(kPrime, 1);
    return 0;
}

int CParse::ClassSum(Class cls, int v) const {
    if (cls == kParity && sumInWord_ && unsigned(v) < 2u) {
        // Every byte of the word at once: its low bit picks the odd ones (the bytes past the
        // count are 0), and one multiply adds the picked bytes into the top one.
        uint64_t held;
        std::memcpy(&held, num_, sizeof held);
        // Multiplying by 0xFF widens each low bit to a full byte without carries. For 3 4 7 the
        // bytes of 3 and 7 are kept, giving 10; the inverted mask keeps the 4.
        const uint64_t odd = (held & 0x0101010101010101ull) * 0xFF;
        return int(((held & (v ? odd : ~odd)) * 0x0101010101010101ull) >> 56);
    }
    // Without branches: which class a number falls in is as good as random.
    int s = 0;
    // The negated comparison is either all ones, which keeps the number, or 0, which drops it.
    for (int i = 0; i < n_; ++i)
        s += num_[i] & -int(classOf_[num_[i]][cls] == v);
    return s;
}

// Writes the class of each position as one decimal digit: the parities of 3 4 7 give 101. Leading
// zeros vanish, so 4 4 7 gives 1.
int CParse::ClassPattern(Class cls) const {
    if (!loaded_)
        return 0;
    int p = 0;
    for (int i = 0; i < n_; ++i)
        p = p * 10 + classOf_[num_[i]][cls];
    return p;
}

// These counts need no loaded_ test, since Clear leaves the packed counters at 0 and marks them
// known.
int CParse::CountParity(int v) { return CountClass(kParity, v); }
int CParse::CountBigSmall(int v) { return CountClass(kBigSmall, v); }
int CParse::CountPrime(int v) { return CountClass(kPrime, v); }
int CParse::CountZone3(int v) { return CountClass(kZone3, v); }
int CParse::CountMod3(int v) { return CountClass(kMod3, v); }

int CParse::CountValue(int v) {
    if (!loaded_)
        return 0;
    // Just the low byte of v is compared, so asking for 259 counts the number 3.
    const int value = v & 0xFF;
    int count = 0;
    for (int i = 0; i < n_; ++i)
        count += num_[i] == value;
    return count;
}

// Counts the values that occur exactly k times, not the numbers involved: for 2 2 5 5 5 both k = 2
// and k = 3 give 1. Equal values stand side by side in the sorted copy, so one pass over it is
// enough.
int CParse::CountRepeated(int k) {
    if (!loaded_ || k <= 0)
        return 0;
    const BYTE* sorted = Sorted();
    int values = 0;
    for (int i = 0; i < n_;) {
        int j = i + 1;
        while (j < n_ && sorted[j] == sorted[i])
            ++j;
        values += j - i == k;
        i = j;
    }
    return values;
}

// A kind of 0 or more counts the numbers with that remainder; -1 counts remainders that no number
// leaves; -2 and -3 give the longest stretch of absent and of present remainders. m stops at 32,
// the limit of both the bit set and the reciprocal table.
int CParse::GetRunStats(int kind, int m) {
    if (!loaded_ || m <= 0 || m > 32)
        return 0;
    if (kind >= 0) {
        int count = 0;
        for (int i = 0; i < n_; ++i)
            count += SmallMod(num_[i], m) == kind;
        return count;
    }
    uint32_t left = 0; // residues some number leaves
    for (int i = 0; i < n_; ++i)
        left |= 1u << SmallMod(num_[i], m);
    if (kind == -1)
        return m - BitCount(left);
    if (kind != -2 && kind != -3)
        return 0;
    // For 1 2 8 with m = 7 the remainders 1 and 2 are present. Kind -1 gives 5, kind -3 gives 2,
    // and kind -2 gives 4 for the stretch 3..6. A stretch does not continue from m - 1 to 0.
    const uint32_t want = kind == -3;
    int best = 0, run = 0;
    for (int r = 0; r < m; ++r) {
        run = ((left >> r) & 1u) == want ? run + 1 : 0;
        if (run > best)
            best = run;
    }
    return best;
}

int CParse::GetParityPattern() { return ClassPattern(kParity); }
int CParse::GetBigSmallPattern() { return ClassPattern(kBigSmall); }
int CParse::GetPrimePattern() { return ClassPattern(kPrime); }

int CParse::GetZone3Pattern(int perPosition) {
    if (perPosition)
        return ClassPattern(kZone3);
    // Without perPosition the answer holds the count of each zone, the lowest zone in the units:
    // the digits 1 2 8 give 102.
    const uint64_t zones = ClassCounts() >> (4 * kCountNibble[kZone3]);
    return int(zones & 15u) + 10 * int((zones >> 4) & 15u) + 100 * int((zones >> 8) & 15u);
}

int CParse::GetMod3Pattern(int perPosition) {
    if (perPosition)
        return ClassPattern(kMod3);
    // Here remainder 0 stands in the hundreds, the reverse of the order in GetZone3Pattern: 1 2 8
    // gives 12, that is 0, 1 and 2 numbers.
    return 100 * CountClass(kMod3, 0) + 10 * CountClass(kMod3, 1) + CountClass(kMod3, 2);
}

// Each remainder takes one decimal place, so the positions can be told apart just while m is at
// most 10.
int CParse::GetModuloPattern(int m) {
    if (!loaded_ || m <= 0)
        return 0;
    int p = 0;
    for (int i = 0; i < n_; ++i)
        p = p * 10 + num_[i] % m;
    return p;
}

namespace {

// 1 when three classes all differ, 3 when all equal, 2 otherwise (over at most three).
int ShapeOfClasses(const int* cls, int k) {
    if (k <= 0)
        return 0;
    // Three different classes need three numbers, so two unequal ones give 2. A single number
    // counts as all equal and gives 3.
    bool allEqual = true, allDiffer = k == 3;
    for (int i = 1; i < k; ++i) {
        if (cls[i] != cls[0]) allEqual = false;
    }
    if (k == 3 && (cls[0] == cls[1] || cls[0] == cls[2] || cls[1] == cls[2]))
        allDiffer = false;
    return allEqual ? 3 : (allDiffer ? 1 : 2);
}

} // namespace

int CParse::GetZone3Shape() {
    if (!loaded_)
        return 0;
    int cls[3];
    // Just the first three positions are looked at, however many numbers are held; the other two
    // shape methods do the same.
    const int k = n_ < 3 ? n_ : 3;
    for (int i = 0; i < k; ++i)
        cls[i] = FixedZone3(num_[i]);
    return ShapeOfClasses(cls, k);
}

int CParse::GetMod3Shape() {
    if (!loaded_)
        return 0;
    int cls[3];
    const int k = n_ < 3 ? n_ : 3;
    for (int i = 0; i < k; ++i)
        cls[i] = num_[i] % 3;
    return ShapeOfClasses(cls, k);
}

// Classes come from the division into three digit groups in the shared settings, where numbers
// above 9 fall into class 0.
int CParse::GetGroupShape() {
    if (!loaded_)
        return 0;
    int cls[3];
    const int k = n_ < 3 ? n_ : 3;
    for (int i = 0; i < k; ++i)
        cls[i] = DigitGroupOf(3, num_[i]);
    return ShapeOfClasses(cls, k);
}

uint32_t CParse::GetNumberZone(int zones, int index) {
    if (!ValidZone(zones, index))
        return 0;
    const uint16_t* b = numberZones_[zones][index - 1];
    // Packs the upper bound into the high 16 bits and the lower into the low 16: zone 2 of 2 over
    // 1..33 is 33 << 16 | 17. An empty zone answers 0, like an invalid request.
    return b[0] > b[1] ? 0 : (uint32_t(b[1]) << 16 | b[0]);
}

uint32_t CParse::GetSumZone(int zones, int index) {
    if (!ValidZone(zones, index))
        return 0;
    const uint16_t* b = sumZones_[zones][index - 1];
    return b[0] > b[1] ? 0 : (uint32_t(b[1]) << 16 | b[0]);
}

// Zones ascend without overlapping, so the first match is the only one. Returns 0 for a value
// outside all of them.
int CParse::FindZoneIn(const uint16_t (*bounds)[2], int zones, int value) const {
    for (int k = 0; k < zones; ++k)
        if (value >= bounds[k][0] && value <= bounds[k][1])
            return k + 1;
    return 0;
}

int CParse::FindZone(int zones, int value) {
    if (zones < kMinZones || zones > kMaxZones)
        return 0;
    return FindZoneIn(numberZones_[zones], zones, value);
}

// An index of 1 or more counts the numbers in that zone. The negative ones match GetRunStats: -1
// empty zones, -2 longest stretch of empty zones, -3 longest stretch of occupied ones.
int CParse::CountInZone(int index, int zones) {
    if (!loaded_ || zones < kMinZones || zones > kMaxZones)
        return 0;
    const uint16_t(*bounds)[2] = numberZones_[zones];
    if (index >= 1) {
        if (index > zones)
            return 0;
        const int lower = bounds[index - 1][0], upper = bounds[index - 1][1];
        if (lower > upper) // an empty zone
            return 0;
        // A number below the zone becomes a very large unsigned value after the subtraction, so
        // one comparison tests both bounds. In 17..33 the width is 16, and 5 - 17 fails.
        const unsigned width = unsigned(upper - lower);
        int count = 0;
        for (int i = 0; i < n_; ++i)
            count += unsigned(num_[i] - lower) <= width;
        return count;
    }
    uint32_t occupied = 0;
    for (int i = 0; i < n_; ++i) {
        const int z = FindZoneIn(bounds, zones, num_[i]);
        if (z)
            occupied |= 1u << (z - 1);
    }
    if (index == -1) {
        // A zone that received no values when the range was split cannot be occupied, so it counts
        // as empty too.
        int empty = 0;
        for (int z = 0; z < zones; ++z)
            empty += !((occupied >> z) & 1u);
        return empty;
    }
    if (index != -2 && index != -3)
        return 0;
    const uint32_t want = index == -3;
    int best = 0, run = 0;
    for (int z = 0; z < zones; ++z) {
        run = ((occupied >> z) & 1u) == want ? run + 1 : 0;
        if (run > best)
            best = run;
    }
    return best;
}

// Answers 0 for anything that is not a digit and for group counts other than 2 to 5. The settings
// are read at each call, so SetDigitGroups needs no new Bind.
int CParse::DigitGroupOf(int groups, int value) const {
    if (groups < 2 || groups > 5 || value < 0 || value > 9)
        return 0;
    return SharedParseSettings().group[groups][value];
}

int CParse::GetDigitGroup(int groups, AttributeCode code) { return DigitGroupOf(groups, Value(code)); }

int CParse::CountGroupMatches(int group, int groups) {
    // Group 0 is refused because DigitGroupOf uses 0 for numbers it cannot place.
    if (!loaded_ || group < 1)
        return 0;
    int count = 0;
    for (int i = 0; i < n_; ++i)
        count += DigitGroupOf(groups, num_[i]) == group;
    return count;
}

int CParse::GetGroupPattern(int groups, int perPosition) {
    if (!loaded_ || groups < 2 || groups > 5)
        return 0;
    int p = 0;
    if (perPosition) {
        for (int i = 0; i < n_; ++i)
            p = p * 10 + DigitGroupOf(groups, num_[i]);
        return p;
    }
    // Lists the size of each group, group 1 in the highest place: two numbers in group 1 and one
    // in group 2 give 21.
    for (int g = 1; g <= groups; ++g)
        p = p * 10 + CountGroupMatches(g, groups);
    return p;
}

// An empty list counts as contained even before a ticket is held. A value listed twice is
// satisfied by one held number.
int CParse::ContainsAll(const BYTE* values, int n) {
    if (n <= 0)
        return 1;
    if (!values || !loaded_)
        return 0;
    for (int i = 0; i < n; ++i)
        if (!Holds(Reduce(values[i])))
            return 0;
    return 1;
}

int CParse::CountCommon(const BYTE* other) {
    if (!other || !loaded_)
        return 0;
    int count = 0;
    for (int i = 0; i < n_; ++i)
        for (int j = 0; j < n_; ++j)
            if (Reduce(other[j]) == num_[i]) {
                ++count;
                // Each held number counts once, however often it occurs in other. The result
                // depends on the direction: held 2 2 5 against 2 3 4 gives 2, held 2 3 4 against 2
                // 2 5 gives 1. other must supply n_ bytes.
                break;
            }
    return count;
}

int CParse::CountNeighbours(const BYTE* other, int flags) {
    if (!other || !loaded_)
        return 0;
    // A set of 256 bits covers every byte value, so each neighbour test below is a single lookup.
    uint64_t present[4] = {};
    for (int j = 0; j < n_; ++j) {
        const int v = Reduce(other[j]);
        present[v >> 6] |= 1ull << (v & 63);
    }
    auto has = [&](int v) { return v >= 0 && v < 256 && ((present[v >> 6] >> (v & 63)) & 1ull); };
    int up = 0, down = 0;
    for (int i = 0; i < n_; ++i) {
        const int x = num_[i];
        // The range closes into a ring: in 1..33 the upper neighbour of 33 is 1, and the lower
        // neighbour of 1 is 33.
        up += has(x >= hi_ ? lo_ : x + 1);
        down += has(x <= lo_ ? hi_ : x - 1);
    }
    // Packs both counts into one answer. down never exceeds n_, so dividing by n_ + 1 separates
    // them again: for six numbers 2 up and 3 down give 17.
    if (flags == 256)
        return up * (n_ + 1) + down;
    return (flags & 1 ? up : 0) + (flags & 16 ? down : 0);
}

// Takes each held number's distance to the closest number in other and returns the largest of
// these. Held 3 and 20 against 5 and 12 give 2 and 8, so the answer is 8. hi_ is the starting
// value and thus the upper limit of the result.
int CParse::GetMaxDistance(const BYTE* other) {
    if (!other || !loaded_)
        return 0;
    int largest = 0;
    for (int i = 0; i < n_; ++i) {
        int nearest = hi_;
        for (int j = 0; j < n_; ++j) {
            const int d = std::abs(num_[i] - Reduce(other[j]));
            if (d < nearest)
                nearest = d;
        }
        if (nearest > largest)
            largest = nearest;
    }
    return largest;
}

// i and j count from 0, unlike the positions that Runs writes, which count from 1.
int CParse::GetPairValue(int kind, int i, int j) {
    if (!loaded_ || i < 0 || j < 0 || i >= n_ || j >= n_)
        return 0;
    const int x = num_[i], y = num_[j];
    switch (kind) {
    case 1: return x + y;
    case 2: return (x + y) % 10;
    case 3: return x - y;
    case 4: return std::abs(x - y);
    case 5: return std::abs(x - y) % 10;
    }
    return 0;
}

int CParse::GetConsecutiveRuns(char* out) { return Runs(0, out); }

// Lengths below 2 are turned away here, as a run needs two numbers and a length of 0 would switch
// Runs to listing lengths.
int CParse::FindConsecutiveRuns(int len, char* out) { return len >= 2 ? Runs(len, out) : 0; }

// len 0 writes every run's length; otherwise the first positions of the runs of exactly len.
int CParse::Runs(int len, char* out) const {
    // For 1 2 3 7 8 length 0 writes 3 and 2 and returns 2; length 2 writes 4, the position of the
    // 7, and returns 1. The entries are plain numbers with no end mark. A run takes at least two
    // positions, so out needs n_ / 2 bytes; with a null out the runs are just counted.
    if (!loaded_ || n_ < 2)
        return 0;
    int count = 0, start = 0, length = 0;
    // Ends the current run, if there is one. Resetting length makes a call between runs harmless.
    auto close = [&]() {
        if (length >= 2 && (len == 0 || length == len)) {
            if (out)
                out[count] = char(len == 0 ? length : start + 1);
            ++count;
        }
        length = 0;
    };
    for (int i = 1; i < n_; ++i) {
        if (num_[i] == num_[i - 1] + 1) {
            if (length == 0) {
                start = i - 1;
                length = 2;
            } else {
                ++length;
            }
        } else {
            close();
        }
    }
    // A run that reaches the last number has no break after it and would be lost without this
    // call.
    close();
    return count;
}

// Changes the shared settings rather than this object. A null text keeps the groups of that count
// as they are.
void CParse::SetDigitGroups(const char* two, const char* three, const char* four, const char* five) {
    ParseSettings& s = SharedParseSettings();
    const char* texts[4] = {two, three, four, five};
    for (int k = 2; k <= 5; ++k)
        if (texts[k - 2])
            ReadDigitGroups(texts[k - 2], 9 + k, k, s.group[k]);
}

void CParse::SetProductOptions(int threshold, const BYTE first[4], const BYTE second[4]) {
    ParseSettings& s = SharedParseSettings();
    s.bigProduct = threshold;
    for (int i = 0; i < 4; ++i) {
        if (first)
            s.zero[i] = first[i];
        if (second)
            s.one[i] = second[i];
    }
}
