#pragma once
#include "conditions/three2/Cnt3D2Condition.h"
#include <cstdint>

// The 100-byte record of the any-position items (3) of the position sum, difference and product
// conditions.
#pragma pack(push, 1)
struct AnyValueRecord {
    BYTE digits[10]; // 1 = the digit is in the chosen set
    BYTE counts[4];  // 1 = a count of exactly k values in the set is accepted
    BYTE zero[6];
    char text[64]; // the set as typed
    uint32_t enabled;
    uint32_t keep;
    uint32_t tolerance;
    uint32_t countOnce; // 1 重复数字算1个, 0 重复数字算多个
};
#pragma pack(pop)
static_assert(sizeof(AnyValueRecord) == 100);

// What the position sum, difference and product conditions share: three pair values of the
// ticket (sums, signed differences; none for products), their three tails (sum tails, absolute
// differences, product tails) with the sorted tails lo, mid, hi, the tails' distances to the
// reference draw (the latest draw of a run, draw p - 1 for a value of draw p), the position-order
// and sorted arrangement lists (1, 2) and the any-position record (3).
class CCnt3DPlace : public CCnt3D2Condition {
public:
    enum Kind { NONE, DIRECT, GROUP, ANY, PAIR, ANY_PAIR, TAIL, DISTANCE, HIGH, LOW, MIDDLE };
    struct Item {
        Kind kind = NONE;
        int index = 0; // PAIR, TAIL, DISTANCE: 0 百十, 1 百个, 2 十个
    };
    // What item id stands for in this class.
    virtual Item Classify(int id) const = 0;

    // The any-position test of a record against the sorted tails (repeats once when asked).
    static bool AnyHit(const AnyValueRecord& record, const int sorted[3]);
    // The values the item takes for ticket t (0-999), with the reference tails for distances.
    int ValueOf(const Item& item, int t, const int reference[3]);

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int fix,
                      int single) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

protected:
    CCnt3DPlace(WORD fcid, const char* interfaceName, const AttributeCode pairs[3],
                const AttributeCode tails[3], bool signedPairs, bool extracts)
        : CCnt3D2Condition(fcid, interfaceName), m_signed(signedPairs), m_extracts(extracts) {
        for (int i = 0; i < 3; ++i) {
            m_pairCodes[i] = pairs ? pairs[i] : AttributeCode(0);
            m_tailCodes[i] = tails[i];
        }
    }
    // The reference tails of the draw before the tested ones, when a distance item is prepared.
    void PrepareValues() override;
    // Range of a PAIR value and of the value table of a kind.
    int PairMin() const { return m_signed ? -9 : 0; }
    int PairMax() const { return m_signed ? 9 : 18; }
    virtual int TableLast(const Item& item) const {
        return item.kind == PAIR || item.kind == ANY_PAIR ? 18 : 9;
    }

private:
    // The ticket's pair values and tails from the analyser.
    void Read(int pairs[3], int tails[3]);
    // The tails of draw index, the analyser left holding its number; false without that draw.
    bool ReferenceTails(int index, int out[3]);
    // Value of an item for the number in the analyser; reference tails for distances.
    int Value(const Item& item, const int reference[3]);

    AttributeCode m_pairCodes[3], m_tailCodes[3];
    bool m_signed, m_extracts;
    int m_reference[3] = {};
    bool m_hasReference = false;
};

// Position sums: pair sums (257-259, 260 any), their tails (513-515), the tails' distances
// (769-771), the largest, smallest and middle tail (1025-1027).
class CCnt3DPlaceSum : public CCnt3DPlace {
public:
    enum : WORD { FCID = 0x1014 };
    CCnt3DPlaceSum();
    int Edit() override;
    Item Classify(int id) const override;
    const char* GetValueNames(ConditionItemCode code) override;
};

// Position differences: signed differences (257-259, 260 any; a signed list), absolute
// differences (513-515), their distances (769-771), largest, smallest and middle (1025-1027).
class CCnt3DPlaceDiff : public CCnt3DPlace {
public:
    enum : WORD { FCID = 0x1015 };
    CCnt3DPlaceDiff();
    int Edit() override;
    Item Classify(int id) const override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    // Signed one-digit values and ranges ("-3--1,2"); 0 with the reason in error when refused.
    static int ParseSignedList(const char* text, std::vector<int>* out, CString* error);

protected:
    int TableLast(const Item& item) const override;
};

// Position products: product tails (257-259), their distances (513-515), the largest (769) and
// smallest (770) tail; no extraction.
class CCnt3DPProduct : public CCnt3DPlace {
public:
    enum : WORD { FCID = 0x1021 };
    CCnt3DPProduct();
    int Edit() override;
    Item Classify(int id) const override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
};
