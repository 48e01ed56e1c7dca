#pragma once
#include "conditions/three/Cnt3DCondition.h"
#include <vector>

// 任意距离 item data, 100 bytes, stored as it is in the condition block.
#pragma pack(push, 1)
struct DistanceAnyRecord {
    BYTE distances[10]; // 0: 1 = distance value 0-9 belongs to the chosen set
    BYTE counts[4];     // 10: 1 = that many positions (0-3) in the set is accepted
    BYTE reserved[6];   // 14: zero
    char text[64];      // 20: the distance text, digits and "-" only, NUL-terminated
    DWORD enabled;      // 84: the dialog's row state; the test reads only 0-13 and 96
    DWORD keep;         // 88
    DWORD inTolerance;  // 92
    DWORD sharedOnce;   // 96: 1 = a distance shared by several positions counts once
};
#pragma pack(pop)
static_assert(sizeof(DistanceAnyRecord) == 100, "DistanceAnyRecord is 100 bytes");

// Distance condition (FCID 0x100B): the ticket against the draw before it.
class CCnt3DDistance : public CCnt3DCondition {
public:
    enum : WORD { FCID = 0x100B };
    CCnt3DDistance();

    // The settings dialog on the condition's own record: 1 stored, 2 cancelled.
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    // Distances depend on the draw before each number: nothing to extract (0xFFFF).
    int ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int fix,
                      int single) override {
        return CBaseCondition::ExtractValues(code, flags, count, values, fix, single);
    }

    // The quantities of a ticket against its previous draw.
    struct Distances {
        int position[3]; // hundreds, tens, units
        int sum;
        int tail; // sum-tail distance
        int span; // span distance
        int maximum;
        int minimum;
        int pattern; // position order, dH * 100 + dT * 10 + dU
        int sorted;  // smallest first
    };

protected:
    // The draw before the ticket and its sum tail and span, and each item's hit by its value.
    void PrepareRun() override;
    int TestAllSubs() override;
    bool Served(int id) const override;
    void ValueRange(int, int* first, int* count) const override { *first = *count = 0; }
    int ExtractedValue(int) override { return kStopExtraction; }

private:
    // What a measurement needs of the earlier draw.
    struct Before {
        bool valid = false;
        BYTE digits[3] = {};
        int tail = 0;
        int span = 0;
    };
    // Reads draw index into out (loading it into the analyser, which holds its number again
    // afterwards); out->valid false when there is no such draw.
    void ReadBefore(int index, Before* out);
    // The number in the analyser against an earlier draw already read; reads the analyser only.
    bool MeasureAgainst(const Before& before, Distances* out);
    // The number in the analyser against draw previous; false when there is no such draw.
    // The analyser holds the number again afterwards.
    bool Measure(int previous, Distances* out);
    // The item's hit for measured distances.
    static int Hit(const SubCondition* item, const Distances& d);

    Before m_before;      // the draw before the ticket, for the run
    int m_beforeFor = -1; // the draw count m_before was read for, -1 none
    // Each prepared item's quantity (kQuantity*) and its hit by that quantity's value: values
    // below kSmall in m_bySmall, the patterns (0-999) in m_byPattern.
    enum : BYTE { kPos1, kPos2, kPos3, kSum, kTail, kSpan, kMax, kMin, kPattern, kSorted, kNone };
    static constexpr int kSmall = 32, kPatterns = 1000;
    std::vector<BYTE> m_quantity;
    static BYTE QuantityOf(int id);
    bool m_asksSorted = false; // an item reads the largest, smallest or sorted distances
    std::vector<BYTE> m_bySmall, m_byPattern;
    // For GetValue / GetValueText: loads the period's draw and measures it against the one
    // before; period -1 measures the loaded number against the last draw.
    bool MeasurePeriod(int period, Distances* out);
};
