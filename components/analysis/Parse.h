#pragma once
#include "interfaces/IParse.h"
#include <cstdint>

// The number analyser behind IParse. One object holds one number; SetNumber keeps the numbers;
// their order, sum, sorted copy and class counts are made on the first question that needs them,
// everything else is computed when asked.
// The binding precomputes the zone tables of the number and sum ranges.
class CParse final : public IParse {
public:
    CParse();
    ~CParse() override = default;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host) override;
    int Bind(uint32_t family, int count, int lowest, int highest, int tails) override;

    void SetNumber(const BYTE* numbers) override;
    const BYTE* GetNumbers() override;
    const char* GetText() override;

    int GetAttribute(AttributeCode code) override;

    int GetParity(AttributeCode code) override;
    int GetBigSmall(AttributeCode code) override;
    int GetPrime(AttributeCode code) override;
    int GetMod3(AttributeCode code) override;
    int GetZone3(AttributeCode code) override;
    int GetModulo(AttributeCode code, int m) override;

    int CountParity(int v) override;
    int CountBigSmall(int v) override;
    int CountPrime(int v) override;
    int CountZone3(int v) override;
    int CountMod3(int v) override;
    int CountValue(int v) override;
    int CountRepeated(int k) override;
    int GetRunStats(int kind, int m) override;

    int GetParityPattern() override;
    int GetBigSmallPattern() override;
    int GetPrimePattern() override;
    int GetZone3Pattern(int perPosition) override;
    int GetMod3Pattern(int perPosition) override;
    int GetModuloPattern(int m) override;
    int GetZone3Shape() override;
    int GetMod3Shape() override;
    int GetGroupShape() override;

    uint32_t GetNumberZone(int zones, int index) override;
    uint32_t GetSumZone(int zones, int index) override;
    int FindZone(int zones, int value) override;
    int CountInZone(int index, int zones) override;
    int GetDigitGroup(int groups, AttributeCode code) override;
    int CountGroupMatches(int group, int groups) override;
    int GetGroupPattern(int groups, int perPosition) override;

    int ContainsAll(const BYTE* values, int n) override;
    int CountCommon(const BYTE* other) override;
    int CountNeighbours(const BYTE* other, int flags) override;
    int GetMaxDistance(const BYTE* other) override;
    int GetPairValue(int kind, int i, int j) override;
    int GetConsecutiveRuns(char* out) override;
    int FindConsecutiveRuns(int len, char* out) override;

    void SetDigitGroups(const char* two, const char* three, const char* four, const char* five) override;
    void SetProductOptions(int threshold, const BYTE first[4], const BYTE second[4]) override;

    static constexpr int kMaxCount = 8;
    static constexpr int kMinZones = 2;
    static constexpr int kMaxZones = 16;

private:
    enum Class { kParity, kBigSmall, kPrime, kZone3, kMod3 };

    // Value of a code that is not a class question; unknown codes stand for themselves.
    int Value(AttributeCode code) const;
    int ClassOfPosition(Class cls, int value) const;
    int ClassOfCode(Class cls, AttributeCode code) const;
    int CountClass(Class cls, int v) const;
    int ClassPattern(Class cls) const;
    int ClassSum(Class cls, int v) const;
    struct Answer {
        int value;
        bool known;
    };
    Answer ThreeDigitValue(AttributeCode code) const;
    Answer Lookup(AttributeCode code) const;
    int AcValue() const;
    int WideAcValue() const; // AcValue with a number of 64 or more
    int TwoApart() const;
    int MaxGap() const;
    int StepsAndRuns(int step, int parity, bool runsOnly) const;
    int RisingPairsAndRuns() const;
    int Substitute(int productKind, int digit) const;
    int DigitGroupOf(int groups, int value) const;
    int Runs(int len, char* out) const;
    int FindZoneIn(const uint16_t (*bounds)[2], int zones, int value) const;
    int ReadAsOne(const BYTE* values) const;
    bool Holds(int value) const;
    void Clear();
    void Hold(uint64_t held); // a load's numbers, assembled: kept, nothing worked out yet
    // The sorted copy, the sum and the class counts of the held numbers, made on first use.
    const BYTE* Sorted() const {
        if (!(known_ & kSortedKnown))
            SortHeld();
        return sorted_;
    }
    int Sum() const {
        if (!(known_ & kSumKnown))
            SumHeld();
        return sum_;
    }
    uint64_t ClassCounts() const {
        if (!(known_ & kCountsKnown))
            CountHeld();
        return classCounts_;
    }
    void SortHeld() const;
    void CheckOrder() const; // the held copy is the sorted one when ascending
    void SumHeld() const;
    void CountHeld() const;
    // Smallest and largest held number, without sorting.
    int Lowest() const;
    int Highest() const;
    int Span() const; // Highest() - Lowest(), the order looked at once
    BYTE Reduce(BYTE v) const { return tails_ ? BYTE(v % 10) : v; }

    IZovMain* host_ = nullptr;
    int n_ = 3;               // number count
    int lo_ = 0, hi_ = 9;     // number range analysed (0..9 in tails mode)
    bool tails_ = false;      // numbers kept % 10
    bool sumInWord_ = true;   // n * highest fits a byte: the load adds the numbers at once
    int highShift_ = 0;       // where the load's second word goes (four numbers and more)
    uint64_t orderLanes_ = 0x8080; // high bits of the first n - 1 bytes, for the order test
    bool digitRules_ = true;  // digit family, or tails mode
    bool acLessPairs_ = true; // the AC value subtracts n - 1
    bool card_ = false;
    int bigAbove_ = 4;                  // position values above this are big
    int middleFrom_ = 3, middleTo_ = 6; // middle zone of the three-way split
    int sumLo_ = 0, sumHi_ = 27;
    // Classes of a position value, indexed [value][Class]: the filter loop's lookups.
    int8_t classOf_[256][5] = {};
    uint64_t acRange_[2] = {}; // differences 0..127 that count for the AC value
    // Per value, one 4-bit counter per class value (see kCountNibble); summed per number.
    uint64_t classCountOf_[256] = {};
    // 1-based zone of each sum for the sum-zone codes (3..12 zones), 0 none.
    static constexpr int kMaxSum = kMaxCount * 255;
    BYTE sumZoneOf_[10][kMaxSum + 1] = {};
    // [zones][zone index 0-based] = {lower, upper}; an empty zone has lower > upper.
    uint16_t numberZones_[kMaxZones + 1][kMaxZones][2] = {};
    uint16_t sumZones_[kMaxZones + 1][kMaxZones][2] = {};

    alignas(8) BYTE num_[kMaxCount] = {};            // held numbers, position order
    alignas(8) mutable BYTE sorted_[kMaxCount] = {}; // ascending, once kSortedKnown
    mutable int sum_ = 0;                            // once kSumKnown
    mutable uint64_t classCounts_ = 0;               // once kCountsKnown
    bool loaded_ = false;
    // What has been worked out of the held numbers, one bit each; a load clears them at once.
    enum : uint8_t {
        kOrderKnown = 1,  // whether the held copy is ascending has been looked at
        kSortedKnown = 2, // sorted_
        kCountsKnown = 4, // classCounts_
        kSumKnown = 8,    // sum_
        kAllKnown = 15
    };
    mutable uint8_t known_ = kAllKnown;
    char text_[kMaxCount * 4 + 1] = {};
};
