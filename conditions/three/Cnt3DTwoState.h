#pragma once
#include "conditions/three/Cnt3DCondition.h"
#include <vector>

// The two-class conditions (大小, 奇偶, 质合): class 1 is big, odd or prime. Items:
//   1 how many positions are of class 1: typed counts, extra 10 flag bytes
//   2 the classes of positions 1-3 as decimal digits (大小大 = 101): typed patterns,
//     extra u8 count + u8 values
//   3 (奇偶 only) 奇偶连: 3-byte map [非奇偶连, 偶连, 奇连], no extra
class CCnt3DTwoState : public CCnt3DCondition {
public:
    enum Classes { BIG_SMALL = 1, ODD_EVEN = 2, PRIME = 3 };
    struct Member {
        WORD fcid;
        const char* interfaceName;
        Classes classes;
        const char* words[2];     // class 1, class 0
        const char* arrangeNames; // GetValueNames of item 2
        const char* otherNames;   // GetValueNames of every other id
    };
    explicit CCnt3DTwoState(const Member& member);

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    // Each item's hit by its value; a ticket then asks the analyser each value once.
    void PrepareRun() override;
    int TestAllSubs() override;
    bool Served(int id) const override {
        return id == 1 || id == 2 || (id == 3 && m_member.classes == ODD_EVEN);
    }
    void ValueRange(int id, int* first, int* count) const override;
    int ExtractedValue(int id) override { return Value(id); }

private:
    // Value of a served item for the number in the analyser.
    int Value(int id);
    int ClassOf(int position);
    static int Hit(const SubCondition* item, int v);

    const Member& m_member;
    // [prepared item][value index]: the count, the pattern, or 奇偶连 + 1.
    static constexpr int kValues = 112;
    std::vector<BYTE> m_byValue;
    // The class of each digit at a position, read once per run: the count and the pattern of a
    // ticket follow from its three classes.
    bool m_classesReady = false;
    BYTE m_classOf[10] = {};
};
