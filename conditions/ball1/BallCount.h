#pragma once
#include "conditions/ball1/BallCondition.h"
#include <cstdint>
#include <vector>

// The count conditions of BallSift: every ball sorted into two or three classes, filtered by the
// count of a class, the arrangement of the classes over the positions, the combination of the
// three counts and the shape of the first three balls. One design; a class names its classes,
// its items and their texts.
class CBallCount : public CBallCondition {
public:
    enum Form : BYTE { COUNT, ARRANGE, COMBINE, SHAPE };
    struct Item {
        WORD id;
        Form form;
        BYTE cls; // COUNT: the class counted
    };
    struct Design {
        ClassKind kind;
        int classes; // 2 or 3
        Item items[6];
        int itemCount;
        const char* words[3];     // the class words by digit (value texts, value-table names)
        bool wordsInTable;        // the arrangement table names its digits by the words
        bool wordsInText;         // the arrangement text is the words (else "%0*d")
        const char* arrangeNames; // GetValueNames of the arrangement item
        BYTE combine[3];          // the classes counted by the combination's digits a, b, c
        bool zoneShape;           // shape by the fixed value classes 0-2, 3-6, 7+ (else by mod 3)
    };

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // Straight to TestAllSubs, past the framework's virtual detour.
    int TestTicket() override;

protected:
    CBallCount(WORD fcid, const char* interfaceName, const Design& design);
    void PrepareRun() override;
    int TestAllSubs() final;

private:
    // What the items judge, read once from a ticket's numbers.
    struct Reading {
        int counts[3];
        int index;   // the arrangement's class digits in base `classes`
        int combine; // 100a + 10b + c
        int shape;   // 1-3
    };
    const Item* Find(int id) const;
    // The class counts of every number (one byte per class), from m_class.
    void BuildCountSteps();
    // The reading of the first n numbers; the arrangement index and the shape only when asked.
    Reading Read(const BYTE* numbers, int n, bool index, bool shape) const;
    static int Quantity(const Item& item, const Reading& r);
    // Does the item hit the quantity it judges? Only reads the item.
    int Hit(const SubCondition* sub, const Item& item, int q) const;
    // The arrangement index as the decimal value of its digits.
    int IndexValue(int index) const;
    int Domain() const;
    int Measure(const Item& item);

    const Design& m_design;
    std::vector<const Item*> m_preparedItems;
    std::vector<BYTE> m_table;
    int m_values = 0;
    // Fixed for a run: the number count, what the prepared items read.
    int m_n = 0;
    bool m_needIndex = true, m_needShape = true;
    // Every prepared item is a class count (of the class at its bit shift in the counts).
    bool m_countsOnly = false;
    std::vector<BYTE> m_countShift;
    // Per number 0..255: 1 << (8 * class), so the sum over a ticket holds the three counts.
    uint32_t m_countStep[256] = {};
};
