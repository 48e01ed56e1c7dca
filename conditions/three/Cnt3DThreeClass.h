#pragma once
#include "conditions/three/Cnt3DCondition.h"
#include <vector>

// The three-class conditions (大中小 by digit zone, 012路 by digit % 3). Items:
//   1-3 digit counts of a class (大中小: big, middle, small; 012: 0路, 1路, 2路): typed counts,
//       extra 10 flag bytes
//   4   shape: 1 one digit per class, 3 all in one class, 2 otherwise; 3-byte map [C, B, A]
//       (byte k for shape k + 1), no extra
//   5   class of each position as decimal digits: typed patterns, extra u8 count + u8 values
//   6   the three counts as decimal digits: typed triples, extra u16 count + u16 values
class CCnt3DThreeClass : public CCnt3DCondition {
public:
    enum Classes { ZONES = 1, ROUTES = 2 };
    struct Member {
        WORD fcid;
        const char* interfaceName;
        Classes classes;
        const char* const* positionWords; // names of classes 0-2 in texts and item 5's table, or null
        bool descendingTriples;           // order of item 6's table
        const char* const* valueNames;    // GetValueNames of ids 0-6
    };
    explicit CCnt3DThreeClass(const Member& member);

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

protected:
    // Each item's hit by its value; a ticket then asks the analyser each value once.
    void PrepareRun() override;
    int TestAllSubs() override;
    bool Served(int id) const override { return id >= 1 && id <= 6; }
    void ValueRange(int id, int* first, int* count) const override;
    int ExtractedValue(int id) override { return Value(id); }

private:
    int Value(int id);
    static int Hit(const SubCondition* item, int v);
    const Member& m_member;
    // [prepared item][value]: counts, shapes and patterns are all below 400.
    static constexpr int kValues = 400;
    std::vector<BYTE> m_byValue;
};
