/*
 * Creates, edits, ranks, converts and sorts records of main and extra numbers for one lottery. A
 * SetLayout fixes the record width and ranges, and the PartUniverse objects built from it list and
 * rank the possible combinations. Operations that rebuild the records fill a separate RecordStore
 * and pass it to Adopt at the end, so running out of memory midway leaves the old records in
 * place. Marks are bits by record index, so they are cleared when records are rebuilt, removed or
 * reordered. The undo history is filled by SaveHistory and read by Step.
 */
#include "components/codedata/CodeSet.h"
#include "components/codedata/MemoryGuard.h"
#include "components/codedata/RecordHash.h"
#include "components/codedata/RecordSort.h"
#include "interfaces/Lottery.h"
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>
#include <numeric>
#include <random>

namespace {
constexpr int kMaxMain = PartUniverse::kMaxValues;
constexpr int kMaxExtra = 16;

std::mutex g_randomMutex;
// One generator serves all sets. The mutex is needed because std::mt19937_64 has no locking of its
// own.
std::mt19937_64 g_random{std::random_device{}()};

// Returns a number from 0 to bound - 1. A bound of 0 draws nothing and returns 0, which is how
// callers reseed without using up a number.
uint64_t NextRandom(uint64_t bound, bool reseed) {
    std::lock_guard<std::mutex> lock(g_randomMutex);
    if (reseed)
        g_random.seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return bound ? g_random() % bound : 0;
}

// Zero passes, because a main count of 0 asks MakeLayout to choose the count itself.
bool ValidCounts(int mainCount, int extraCount) {
    return mainCount >= 0 && mainCount <= kMaxMain && extraCount >= 0 && extraCount <= kMaxExtra;
}

} // namespace

// Looks at the lottery's family, not at the layout's: a tail entry turns the layout into digits
// but leaves the extra numbers as they were.
bool SetLayout::ExtraDigits() const {
    return lottery.family == FAMILY_DIGIT && extraMax <= 9;
}

// In these families a record is a tuple with a meaning for each position, so its numbers may
// repeat and need not ascend.
bool IsPositionalFamily(uint32_t family) {
    return family == FAMILY_DIGIT || family == FAMILY_CARD;
}

CodeFormatText DefaultCodeFormat(uint32_t family) {
    if (IsPositionalFamily(family))
        return {" ", "", "+"};
    return {",", " ", "+"};
}

// The main count comes from the argument if it is not 0, else from the entry, else from the
// lottery. With a lottery of 6 numbers and an entry of 3 positions, an argument of 0 gives 3 and
// an argument of 5 gives 5.
SetLayout CodeSet::MakeLayout(const LotteryFormat& lottery, int mainCount, int extraCount,
                              const uint8_t* entry) {
    SetLayout l;
    l.lottery = lottery;
    l.family = lottery.family;
    l.minNumber = lottery.minNumber;
    l.maxNumber = lottery.maxNumber;
    l.mainCount = mainCount ? mainCount : lottery.mainCount;
    if (entry) {
        l.hasEntry = true;
        // Copies the whole entry, so the caller must supply PLAYTYPE_ENTRY_SIZE bytes but need not
        // keep them.
        std::memcpy(l.entry, entry, PLAYTYPE_ENTRY_SIZE);
        // Byte 33 holds the number of positions and the positions follow from byte 34. The clamped
        // count is written back so later readers of the stored entry stay within eight positions.
        int k = std::clamp(int(entry[33]), 0, 8);
        l.entry[33] = uint8_t(k);
        if (!mainCount)
            l.mainCount = k;
        // A tail entry keeps just the last digit of each number, so the layout becomes digits 0 to
        // 9 whatever the lottery's own range is.
        if (entry[0] & PLAYTYPE_FLAG_TAIL) {
            l.family = FAMILY_DIGIT;
            l.minNumber = 0;
            l.maxNumber = 9;
        }
    }
    // Taken as given: 0 means no extra numbers and does not fall back to the lottery's count.
    l.extraCount = extraCount;
    l.extraMin = lottery.extraMin;
    l.extraMax = lottery.extraMax;
    return l;
}

void CodeSet::ResetRecords(int width) {
    store_.Release();
    store_ = RecordStore(width);
    marks_.clear();
}

// The new store must have the width of layout_, so callers set both together. Marks go because
// their bits refer to the old record order.
void CodeSet::Adopt(RecordStore&& store) {
    store_ = std::move(store);
    marks_.clear();
}

bool CodeSet::Create(int count, int mainCount, int extraCount, const uint8_t* entry) {
    LotteryFormat lottery;
    if (!context_ || !context_->GetFormat(&lottery) || count < 0 || !ValidCounts(mainCount, extraCount))
        return false;
    SetLayout layout = MakeLayout(lottery, mainCount, extraCount, entry);
    // Checked again because a main count of 0 has now been replaced by the entry's or the
    // lottery's.
    if (!ValidCounts(layout.mainCount, layout.extraCount))
        return false;
    RecordStore store(layout.Width());
    if (!store.Resize(size_t(count)))
        return false;
    layout_ = layout;
    Adopt(std::move(store));
    // Stored states belong to the previous layout and must not be brought back into this one.
    history_.Clear();
    extraMode_ = 0;
    extraValues_.clear();
    // Must follow the change of layout_, whose family selects the format. The result can be
    // ignored because a default is filled in on failure.
    LoadFormat(CODEFORMAT_TEXT);
    return true;
}

// Takes over layout and format but no records. Wildcard and extra number settings stay this set's
// own.
bool CodeSet::CreateLike(const CodeSet& other, size_t count) {
    RecordStore store(other.layout_.Width());
    if (!store.Resize(count))
        return false;
    layout_ = other.layout_;
    Adopt(std::move(store));
    history_.Clear();
    format_ = other.format_;
    return true;
}

// False means the host had no such format. format_ is then the family's default, so it is usable
// either way.
bool CodeSet::LoadFormat(int configId) {
    CodeFormatText f;
    if (context_ && context_->GetCodeFormat(layout_.family, configId, &f)) {
        format_ = f;
        return true;
    }
    format_ = DefaultCodeFormat(layout_.family);
    return false;
}

// An entry over ascending numbers needs the lottery's full range and count along with its
// positions, because the position limits what can stand there. In a draw of 3 from 1 to 5, the
// first number can be at most 3.
PartUniverse CodeSet::MainUniverse() const {
    const SetLayout& l = layout_;
    if (l.hasEntry && !IsPositionalFamily(l.family) && l.mainCount == l.entry[33])
        return PartUniverse::Ordered(l.lottery.minNumber, l.lottery.maxNumber, l.lottery.mainCount,
                                     l.entry + 34, l.mainCount);
    if (IsPositionalFamily(l.family))
        return PartUniverse::Tuples(l.minNumber, l.maxNumber, l.mainCount);
    return PartUniverse::Ordered(l.minNumber, l.maxNumber, l.mainCount, nullptr, l.mainCount);
}

PartUniverse CodeSet::ExtraUniverse() const {
    const SetLayout& l = layout_;
    if (l.ExtraDigits())
        return PartUniverse::Tuples(l.extraMin, l.extraMax, l.extraCount);
    return PartUniverse::Ordered(l.extraMin, l.extraMax, l.extraCount, nullptr, l.extraCount);
}

// Returns the number of combinations, or -1 when the count does not fit in an int or memory is
// short. Choosing 6 of 33 gives 1,107,568, and with 16 extras 17,721,088, which still fits.
int CodeSet::MakeAll(bool countOnly) {
    PartUniverse mainU = MainUniverse(), extraU = ExtraUniverse();
    uint64_t mainCount = mainU.Count(), extraCount = extraU.Count();
    uint64_t total = MemoryGuard::Multiply(mainCount, extraCount);
    if (layout_.mainCount == 0 || total > uint64_t(INT_MAX))
        return -1;
    // Leaves before anything is allocated, so asking for the count keeps the present records.
    if (countOnly)
        return int(total);
    const int mw = layout_.mainCount, ew = layout_.extraCount;
    // Every extra combination once, reused for each main combination.
    std::vector<uint8_t> extras;
    if (!MemoryGuard::CanTake(extraCount * uint64_t(ew)))
        return -1;
    extras.resize(std::max<size_t>(1, size_t(extraCount) * size_t(ew))); // never empty: memcpy wants a buffer
    {
        uint8_t e[kMaxExtra] = {};
        size_t i = 0;
        if (extraU.First(e))
            do
                std::memcpy(extras.data() + i++ * size_t(ew), e, size_t(ew));
            while (extraU.Next(e));
    }
    RecordStore store(mw + ew);
    if (!store.Reserve(size_t(total)))
        return -1;
    // Zeroed because AppendRaw also copies the value bytes behind the numbers, so new records
    // start with value 0.
    uint8_t record[64] = {};
    // Main numbers advance in place at the front of the record, while the inner loop rewrites just
    // the extras behind them.
    uint8_t* m = record;
    if (total && mainU.First(m)) {
        do {
            // Extras change fastest. Index relies on the same order when it computes a rank.
            for (size_t j = 0; j < size_t(extraCount); ++j) {
                std::memcpy(record + mw, extras.data() + j * size_t(ew), size_t(ew));
                store.AppendRaw(record, 1);
            }
        } while (mainU.Next(m));
    }
    Adopt(std::move(store));
    return int(store_.Count());
}

bool CodeSet::SameEntry(const uint8_t* entry) const {
    return layout_.hasEntry && std::memcmp(entry, layout_.entry, PLAYTYPE_ENTRY_SIZE) == 0;
}

// Picks the numbers at the entry's positions. From 3 12 25 with positions 0 and 2 it writes 3 25,
// or 3 5 for a tail entry. A position beyond the record yields 0, and out needs room for up to
// eight bytes.
int CodeSet::Project(const uint8_t* record, int recordMain, const uint8_t* entry, uint8_t* out) {
    int k = std::clamp(int(entry[33]), 0, 8);
    bool tail = entry[0] & PLAYTYPE_FLAG_TAIL;
    for (int i = 0; i < k; ++i) {
        int p = entry[34 + i];
        uint8_t v = p < recordMain ? record[p] : 0;
        out[i] = tail ? uint8_t(v % 10) : v;
    }
    return k;
}

// Returns either the record itself or the shared recordBuffer_, which the next call may overwrite.
const uint8_t* CodeSet::Projected(const uint8_t* record, const uint8_t* entry) {
    if (SameEntry(entry))
        return record;
    Project(record, layout_.mainCount, entry, recordBuffer_);
    return recordBuffer_;
}

int CodeSet::Index(int index, const uint8_t* entry) {
    if (index < 0 || size_t(index) >= store_.Count())
        return -1;
    const uint8_t* r = store_.At(size_t(index));
    int64_t rank;
    if (entry && !SameEntry(entry)) {
        // A temporary set that lends its layout to MainUniverse; it needs no host and holds no
        // records.
        CodeSet view;
        view.layout_ = MakeLayout(layout_.lottery, 0, 0, entry);
        uint8_t projected[16];
        Project(r, layout_.mainCount, entry, projected);
        rank = view.MainUniverse().Rank(projected);
    } else {
        PartUniverse mainU = MainUniverse(), extraU = ExtraUniverse();
        int64_t m = mainU.Rank(r), e = extraU.Rank(r + layout_.mainCount);
        // A negative rank means the numbers are not a combination of their universe, for instance
        // because they are out of range.
        if (m < 0 || e < 0)
            return -1;
        // Each main combination spans n ranks: with 16 extras, main rank 2 and extra rank 3 give 2
        // x 16 + 3 = 35.
        uint64_t n = extraU.Count();
        uint64_t full = MemoryGuard::Multiply(uint64_t(m), n);
        // UINT64_MAX marks an overflowed product and is tested first, so adding e cannot wrap
        // around.
        rank =
            full == UINT64_MAX || full + uint64_t(e) > uint64_t(INT_MAX) ? -1 : int64_t(full + uint64_t(e));
    }
    return rank > INT_MAX ? -1 : int(rank);
}

// Copies main and extra numbers together, so numbers must hold the full width. The record keeps
// its value and its mark.
void CodeSet::SetRecord(int index, const uint8_t* numbers) {
    if (numbers && index >= 0 && size_t(index) < store_.Count())
        std::memcpy(store_.At(size_t(index)), numbers, size_t(store_.Width()));
}

// With unique set, a record already present is not added and its index is returned. The comparison
// covers main and extra numbers but not the value.
int CodeSet::AddRecord(const uint8_t* numbers, bool unique) {
    if (!numbers || layout_.mainCount == 0)
        return -1;
    const size_t w = size_t(store_.Width());
    if (unique)
        for (size_t i = 0; i < store_.Count(); ++i)
            if (std::memcmp(store_.At(i), numbers, w) == 0)
                return int(i);
    // Marks of the records before stay: the new record is simply not marked.
    if (store_.Count() >= size_t(INT_MAX) || !store_.Append(numbers))
        return -1;
    return int(store_.Count() - 1);
}

// Input records lie packed, main then extra numbers, with no values between them. Space is
// reserved once, so the loop needs no check for each record.
bool CodeSet::AppendRecords(const uint8_t* numbers, size_t n) {
    if (!n)
        return true;
    if (!numbers || layout_.mainCount == 0 || store_.Count() + n > size_t(INT_MAX) ||
        !store_.Reserve(store_.Count() + n))
        return false;
    const size_t w = size_t(store_.Width());
    for (size_t i = 0; i < n; ++i)
        store_.Append(numbers + i * w);
    return true;
}

int CodeSet::ReplaceRecord(int index, const uint8_t* numbers, bool unique) {
    if (!numbers || index < 0 || size_t(index) >= store_.Count())
        return 0;
    const size_t w = size_t(store_.Width());
    if (unique)
        for (size_t i = 0; i < store_.Count(); ++i)
            if (i != size_t(index) && std::memcmp(store_.At(i), numbers, w) == 0)
                return 0;
    std::memcpy(store_.At(size_t(index)), numbers, w);
    return 1;
}

// Both ways return the first match. The sorted way needs records ascending by main numbers, which
// Sort gives only while their values are equal, because it orders by value first.
int CodeSet::Find(const uint8_t* numbers, bool sorted) const {
    if (!numbers)
        return -1;
    const size_t w = size_t(layout_.mainCount), n = store_.Count();
    if (!sorted) {
        for (size_t i = 0; i < n; ++i)
            if (std::memcmp(store_.At(i), numbers, w) == 0)
                return int(i);
        return -1;
    }
    size_t lo = 0, hi = n;
    // Narrows to the first record not below the wanted one. Looking for 1 5 in 1 2, 1 5, 1 5, 3 4,
    // hi goes to 2 and then 1, lo goes to 1, and index 1 is returned.
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        if (std::memcmp(store_.At(mid), numbers, w) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < n && std::memcmp(store_.At(lo), numbers, w) == 0 ? int(lo) : -1;
}

void CodeSet::MarkGrowing(int index) {
    if (index < 0 || size_t(index) >= store_.Count())
        return;
    // Rounds up to whole words: 64 records need one, 65 need two.
    size_t words = (store_.Count() + 63) / 64;
    if (marks_.size() < words) {
        try {
            marks_.resize(words, 0);
        } catch (const std::bad_alloc&) {
            // Without memory for the bits the record simply stays unmarked.
            return;
        }
    }
    // Index 70 is bit 6 of word 1.
    marks_[size_t(index) / 64] |= uint64_t(1) << (index % 64);
}

int CodeSet::RemoveMarked(CodeSet* target) {
    if (target == this)
        target = nullptr;
    const size_t n = store_.Count();
    size_t marked = 0;
    for (size_t i = 0; i < marks_.size() && i * 64 < n; ++i)
        marked += size_t(__builtin_popcountll(marks_[i]));
    if (target) {
        // Space for every marked record is reserved before either set changes, so -1 leaves both
        // as they were and the later appends need no check.
        RecordStore moved(store_.Width());
        if (!moved.Reserve(marked))
            return -1;
        target->layout_ = layout_;
        target->format_ = format_;
        target->history_.Clear();
        target->Adopt(std::move(moved));
    }
    // The target has already been emptied and given this layout, so with no marks it ends as an
    // empty set.
    if (!marked) {
        marks_.clear();
        return 0;
    }
    const size_t stride = size_t(store_.Stride());
    // write is where the next kept run goes. With records 1 and 2 of five marked, record 0 stays,
    // 1 and 2 leave, and 3 and 4 move down to 1 and 2.
    size_t write = 0, i = 0;
    while (i < n) {
        // Runs of kept and of marked records move as blocks.
        size_t start = i;
        bool mark = IsMarked(i);
        while (i < n && IsMarked(i) == mark)
            ++i;
        if (mark) {
            if (target)
                target->store_.AppendRaw(store_.At(start), i - start);
        } else {
            // memmove is needed because a long run can overlap the place it moves to.
            if (write != start)
                std::memmove(store_.At(write), store_.At(start), (i - start) * stride);
            write += i - start;
        }
    }
    store_.Truncate(write);
    marks_.clear();
    return int(marked);
}

// Drops the records but keeps layout, format and history, so records can be added again.
void CodeSet::Free() {
    store_.Release();
    store_ = RecordStore(layout_.Width());
    marks_.clear();
}

// Values come along with the raw records, but marks do not. Host context and history stay this
// set's own.
bool CodeSet::CopyFrom(const CodeSet& other) {
    if (&other == this)
        return true;
    RecordStore store(other.store_.Width());
    if (!store.AppendRaw(other.store_.At(0), other.store_.Count()))
        return false;
    layout_ = other.layout_;
    format_ = other.format_;
    wildcard_ = other.wildcard_;
    extraMode_ = other.extraMode_;
    extraValues_ = other.extraValues_;
    Adopt(std::move(store));
    return true;
}

// Just the main and extra counts have to agree. The layout and format of this set stay.
bool CodeSet::Append(const CodeSet& other, bool removeDuplicates) {
    if (other.layout_.mainCount != layout_.mainCount || other.layout_.extraCount != layout_.extraCount)
        return false;
    const size_t n = other.store_.Count(), before = store_.Count();
    RecordStore copy;
    const RecordStore* src = &other.store_;
    // Appending a set to itself needs a copy, since growing store_ may move the very records being
    // read.
    if (&other == this) {
        copy = RecordStore(store_.Width());
        if (!copy.AppendRaw(store_.At(0), n))
            return false;
        src = &copy;
    }
    if (!store_.Reserve(before + n))
        return false;
    if (!removeDuplicates) {
        store_.AppendRaw(src->At(0), n);
        return true;
    }
    // The key is main and extra numbers without the value. Present records are entered but never
    // removed: A A plus A B gives A A B.
    RecordHash seen(store_, store_.Width());
    if (!seen.Reserve(before + n)) {
        store_.Truncate(before);
        return false;
    }
    for (size_t i = 0; i < before; ++i)
        seen.FindOrInsert(i);
    for (size_t i = 0; i < n; ++i) {
        // The hash looks records up by their index in the store, so a record has to be appended
        // first and is taken back if it was known.
        store_.AppendRaw(src->At(i), 1);
        if (seen.FindOrInsert(store_.Count() - 1) != -1)
            store_.Truncate(store_.Count() - 1);
    }
    return true;
}

// Finds each full combination whose projection is in this set. For a draw of 3 from 1 to 5 and an
// entry on position 0, the record 3 becomes 3 4 5. The result has no extra numbers.
bool CodeSet::ExpandPlayType(CodeSet* target) {
    if (target == this)
        target = nullptr;
    if (!layout_.hasEntry)
        return target ? target->CopyFrom(*this) : true;
    CodeSet full(context_);
    full.layout_ = MakeLayout(layout_.lottery, 0, 0, nullptr);
    full.format_ = DefaultCodeFormat(full.layout_.family);
    full.LoadFormat(CODEFORMAT_TEXT);
    // Keyed by main numbers alone, because the projections it is asked about have no extras.
    RecordHash wanted(store_, layout_.mainCount);
    if (!wanted.Reserve(store_.Count()))
        return false;
    for (size_t i = 0; i < store_.Count(); ++i)
        wanted.FindOrInsert(i);
    PartUniverse u = full.MainUniverse();
    RecordStore out(full.layout_.Width());
    uint8_t t[64] = {}, p[16];
    if (store_.Count() && u.First(t)) {
        do {
            Project(t, full.layout_.mainCount, layout_.entry, p);
            if (wanted.Find(p) >= 0 && !out.Append(t))
                return false;
        } while (u.Next(t));
    }
    // The target changes only now: it may be this set, whose entry the loop above still had to
    // read.
    CodeSet* dst = target ? target : this;
    dst->layout_ = full.layout_;
    dst->format_ = full.format_;
    dst->Adopt(std::move(out));
    return true;
}

// Cuts each record down to the entry's positions and keeps the first of equal results, in the
// original order.
bool CodeSet::ProjectPlayType(const uint8_t* entry, CodeSet* target) {
    if (target == this)
        target = nullptr;
    if (!entry)
        return target ? target->CopyFrom(*this) : true;
    SetLayout l = MakeLayout(layout_.lottery, 0, 0, entry);
    RecordStore out(l.Width());
    RecordHash seen(out, l.Width());
    if (!seen.Reserve(store_.Count()))
        return false;
    // Records already at the entry's positions are only freed of duplicates.
    const bool same = SameEntry(entry);
    uint8_t p[16] = {};
    for (size_t i = 0; i < store_.Count(); ++i) {
        // Projecting a second time would go wrong: a record cut to position 2 has one number left,
        // so reading position 2 again would give 0.
        if (same)
            std::memcpy(p, store_.At(i), size_t(std::min(l.Width(), layout_.mainCount)));
        else
            Project(store_.At(i), layout_.mainCount, entry, p);
        if (!out.Append(p))
            return false;
        if (seen.FindOrInsert(out.Count() - 1) != -1)
            out.Truncate(out.Count() - 1);
    }
    CodeSet* dst = target ? target : this;
    dst->layout_ = l;
    dst->Adopt(std::move(out));
    dst->LoadFormat(CODEFORMAT_TEXT);
    return true;
}

// Sorts the main numbers of each record, then drops repeats: 5 3 1 and 1 3 5 with the same extras
// become one record, which keeps the value of the first.
bool CodeSet::NormalizeRecords() {
    const size_t n = store_.Count(), mw = size_t(layout_.mainCount);
    RecordStore out(store_.Width());
    if (!out.Reserve(n))
        return false;
    RecordHash seen(out, out.Width());
    if (!seen.Reserve(n))
        return false;
    for (size_t i = 0; i < n; ++i) {
        out.AppendRaw(store_.At(i), 1);
        uint8_t* r = out.At(out.Count() - 1);
        std::sort(r, r + mw);
        if (seen.FindOrInsert(out.Count() - 1) != -1)
            out.Truncate(out.Count() - 1);
    }
    Adopt(std::move(out));
    return true;
}

// Replaces each record by every distinct order of its main numbers: 1 1 2 gives 1 1 2, 1 2 1 and 2
// 1 1. Extras stay in place.
bool CodeSet::ExpandPermutations() {
    const size_t n = store_.Count(), mw = size_t(layout_.mainCount);
    RecordStore out(store_.Width());
    uint8_t r[64];
    for (size_t i = 0; i < n; ++i) {
        std::memcpy(r, store_.At(i), size_t(store_.Stride()));
        // next_permutation stops after the highest order, so starting from anything but the lowest
        // would miss some.
        std::sort(r, r + mw);
        do
            if (!out.AppendRaw(r, 1))
                return false;
        while (std::next_permutation(r, r + mw));
    }
    const size_t w = size_t(out.Width());
    // Two records may expand to the same orders, so equal ones are removed while sorting. The
    // value is not compared.
    if (!SortStore(
            out, [w](const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, w) < 0; },
            [w](const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, w) == 0; }, true))
        return false;
    Adopt(std::move(out));
    return true;
}

void CodeSet::SortRecordNumbers(int index, bool ascending) {
    if (index < 0 || size_t(index) >= store_.Count())
        return;
    uint8_t* r = store_.At(size_t(index));
    if (ascending)
        std::sort(r, r + layout_.mainCount);
    else
        std::sort(r, r + layout_.mainCount, std::greater<uint8_t>());
}

// Replaces records with more main numbers than the lottery draws by every selection of the drawn
// size. Eight numbers in a lottery of 6 become 28 records. Equal selections from different records
// are all kept.
bool CodeSet::SplitCompound() {
    const int L = layout_.lottery.mainCount, m = layout_.mainCount, ew = layout_.extraCount;
    // Only the ball family: other families keep the order their numbers were entered in.
    if (layout_.family != FAMILY_BALL || L <= 0 || m <= L)
        return true;
    uint64_t each = Binomial(m, L);
    if (!MemoryGuard::CanTake(RecordStore::BytesFor(MemoryGuard::Multiply(each, store_.Count()), L + ew)))
        return false;
    RecordStore out(L + ew);
    if (!out.Reserve(size_t(each * store_.Count())))
        return false;
    // Runs over positions, not numbers: for 7 numbers and a draw of 6 it goes from 0 1 2 3 4 5 up
    // to 1 2 3 4 5 6. With the source sorted first, each selection ascends too.
    PartUniverse pick = PartUniverse::Ordered(0, m - 1, L, nullptr, L);
    uint8_t sorted[kMaxMain], idx[kMaxMain], rec[64] = {};
    for (size_t i = 0; i < store_.Count(); ++i) {
        const uint8_t* r = store_.At(i);
        std::memcpy(sorted, r, size_t(m));
        std::sort(sorted, sorted + m);
        std::memcpy(rec + L, r + m, size_t(ew));
        if (pick.First(idx))
            do {
                for (int j = 0; j < L; ++j)
                    rec[j] = sorted[idx[j]];
                out.AppendRaw(rec, 1);
            } while (pick.Next(idx));
    }
    layout_.mainCount = L;
    Adopt(std::move(out));
    return true;
}

int CodeSet::RandomKeep(int count, bool reseed) {
    const size_t n = store_.Count();
    if (count < 0)
        count = 0;
    if (size_t(count) >= n)
        return 0;
    if (reseed)
        NextRandom(0, true);
    // Selection sampling keeps the records' order and needs no extra memory.
    size_t need = size_t(count), write = 0;
    const size_t stride = size_t(store_.Stride());
    for (size_t i = 0; i < n && need; ++i) {
        // Record i stays with a chance of need in n - i. Keeping 2 of 5, the first stays on a draw
        // of 0 or 1 out of 0 to 4. Once need equals the records left, each draw succeeds, so
        // exactly count remain.
        if (NextRandom(n - i, false) < need) {
            if (write != i)
                std::memcpy(store_.At(write), store_.At(i), stride);
            ++write;
            --need;
        }
    }
    store_.Truncate(write);
    marks_.clear();
    return int(n - write);
}

void CodeSet::SetValue(int index, int value) {
    if (index >= 0 && size_t(index) < store_.Count())
        store_.SetValue(size_t(index), value);
}

void CodeSet::SetAllValues(int value) {
    for (size_t i = 0; i < store_.Count(); ++i)
        store_.SetValue(i, value);
}

// Orders by value, then by numbers where values are equal; descending turns both around.
bool CodeSet::Sort(bool ascending) {
    const size_t w = size_t(store_.Width());
    auto value = [w](const uint8_t* r) {
        int32_t v;
        // The value lies right behind the numbers, at an offset that need not be aligned for an
        // int32_t, so it is copied out.
        std::memcpy(&v, r + w, 4);
        return v;
    };
    auto less = [&](const uint8_t* a, const uint8_t* b) {
        int32_t va = value(a), vb = value(b);
        if (va != vb)
            return ascending ? va < vb : va > vb;
        int c = std::memcmp(a, b, w);
        return ascending ? c < 0 : c > 0;
    };
    if (!SortStore(
            store_, less, [](const uint8_t*, const uint8_t*) { return false; }, false))
        return false;
    marks_.clear();
    return true;
}

// Carries over values and as many main numbers as fit, but not the extras, which the caller has to
// fill in. Unchanged counts return early and keep the marks.
bool CodeSet::Relayout(int mainCount, int extraCount) {
    if (!ValidCounts(mainCount, extraCount))
        return false;
    if (mainCount == layout_.mainCount && extraCount == layout_.extraCount)
        return true;
    RecordStore out(mainCount + extraCount);
    if (!out.Resize(store_.Count()))
        return false;
    const int keep = std::min(mainCount, layout_.mainCount);
    for (size_t i = 0; i < store_.Count(); ++i) {
        std::memcpy(out.At(i), store_.At(i), size_t(keep));
        out.SetValue(i, store_.Value(i));
    }
    layout_.mainCount = mainCount;
    layout_.extraCount = extraCount;
    Adopt(std::move(out));
    return true;
}

// Mode 1 gives each record the whole list. Modes 2 and 3 cut it into groups of the lottery's extra
// count and deal them out, in turn or at random.
bool CodeSet::SetExtraNumbers(const std::vector<uint8_t>& values, int mode) {
    const int mw = layout_.mainCount;
    if (mode == 1) {
        if (int(values.size()) > kMaxExtra || !Relayout(mw, int(values.size())))
            return false;
        for (size_t i = 0; i < store_.Count(); ++i)
            std::copy(values.begin(), values.end(), store_.At(i) + mw);
    } else if (mode == 2 || mode == 3) {
        const int group = layout_.lottery.extraCount;
        // A rest too short for a group is left out: 1 2 3 4 5 in groups of 2 gives 1 2 and 3 4,
        // and in mode 2 records 0, 1 and 2 get groups 0, 1 and 0.
        const size_t groups = group > 0 ? values.size() / size_t(group) : 0;
        if (!groups || !Relayout(mw, group))
            return false;
        // Seeded once before the loop, since seeding from the clock at each draw could repeat the
        // same group.
        if (mode == 3)
            NextRandom(0, true);
        for (size_t i = 0; i < store_.Count(); ++i) {
            size_t g = mode == 2 ? i % groups : size_t(NextRandom(groups, false));
            std::copy_n(values.begin() + std::ptrdiff_t(g * size_t(group)), group, store_.At(i) + mw);
        }
    } else {
        return false;
    }
    extraMode_ = mode;
    extraValues_ = values;
    return true;
}

int CodeSet::GetExtraNumbers(std::vector<uint8_t>* out) const {
    if (out)
        *out = extraValues_;
    return extraMode_;
}

void CodeSet::SaveHistory() {
    // A state holds counts and numbers but no play type entry, so just sets with the lottery's own
    // main count are stored.
    if (layout_.mainCount != layout_.lottery.mainCount)
        return;
    const size_t n = store_.Count(), w = size_t(store_.Width());
    CodeHistory::State s;
    s.mainCount = layout_.mainCount;
    s.extraCount = layout_.extraCount;
    if (!MemoryGuard::CanTake(uint64_t(n) * w)) {
        history_.Clear();
        return;
    }
    try {
        s.numbers.resize(n * w);
    } catch (const std::bad_alloc&) {
        history_.Clear();
        return;
    }
    // Packs the numbers without the value bytes, so values are not part of a state.
    for (size_t i = 0; i < n; ++i)
        std::memcpy(s.numbers.data() + i * w, store_.At(i), w);
    history_.Push(std::move(s));
}

namespace {
bool Restore(const CodeHistory::State& s, RecordStore* out) {
    // A width of 0 gives no records and avoids dividing by zero.
    const size_t w = size_t(s.mainCount + s.extraCount), n = w ? s.numbers.size() / w : 0;
    RecordStore store{int(w)};
    if (!store.Reserve(n))
        return false;
    for (size_t i = 0; i < n; ++i)
        store.Append(s.numbers.data() + i * w);
    *out = std::move(store);
    return true;
}
} // namespace

bool CodeSet::Undo() {
    return Step(true);
}
bool CodeSet::Redo() {
    return Step(false);
}

// Moves through the history and takes the state found there; a state that no longer fits in
// memory moves the history back.
bool CodeSet::Step(bool back) {
    // s points into the history and the cursor has already moved, so s must be used before the
    // history changes again.
    const CodeHistory::State* s = back ? history_.Undo() : history_.Redo();
    RecordStore store;
    if (!s)
        return false;
    if (!Restore(*s, &store)) {
        // The opposite step puts the cursor back, so the history still agrees with the records in
        // the set.
        back ? history_.Redo() : history_.Undo();
        return false;
    }
    // Counts and records change together to keep the width right. Format, ranges and extra number
    // settings stay as they are.
    layout_.mainCount = s->mainCount;
    layout_.extraCount = s->extraCount;
    Adopt(std::move(store));
    return true;
}
