#pragma once
#include "conditions/ball2/Ball2Condition.h"
#include "toolkit/condition/BaseSubData.h"
#include <array>
#include <string>
#include <vector>

// A repeat rule: the draws named by offsets back from the reference index and the allowed numbers
// of repeated balls, each draw on its own (mode 1) or the draws together (mode 0).
class CRepeatItemData : public CBaseSubData {
public:
    void Destroy(BOOL free) override {
        if (free)
            delete this;
    }
    int GetSize() override;
    // Counts are checked against the bytes left: a record that does not hold them is refused.
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;

    int m_enabled = 1, m_mode = 1, m_keep = 1, m_tolerance = 0;
    CUIntArray m_offsets, m_flags;
    std::string m_textA, m_textB;

    // Fixed for a run (PrepareRun): whether the history reaches the largest offset, and the balls
    // of each named draw (mode 1) or of all of them (mode 0) as tables indexed by the ball.
    struct Balls {
        BYTE marked[256];
    };
    bool m_ready = false;
    std::vector<Balls> m_draws;
    Balls m_union{};
    uint32_t m_allowed = 0; // bit k: k repeated balls allowed
};

// The repeated red balls of earlier draws; rows of id 1.
class CCntSSRepeat : public CBall2Condition {
public:
    enum : WORD { FCID = 0x3003 };
    CCntSSRepeat();
    int Edit() override;

    void FreeItems() override {
        CBaseListCondition::FreeItems();
        m_itemsBuilt = false;
    }
    int SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) override { return 0; }
    int TestSub(const SubCondition* item) override;
    // Every rule judged from one read of the ticket.
    int TestAllSubs() final;
    int TestTicket() override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // The period and count texts of a rule ("前第N期：1-3,5重复号个数：012").
    static CString RuleText(const CRepeatItemData& rule);

protected:
    CBaseSubData* CreateSubData() override { return new CRepeatItemData; }
    // The rule objects once per run, then each rule's draws for the reference index.
    void PrepareRun() override;

private:
    static bool Hit(const CRepeatItemData* rule, const BYTE* ticket, int n);

    bool m_itemsBuilt = false;
    int m_n = 6;
    // The rule of each prepared item (null for another id), fixed for a run.
    std::vector<const CRepeatItemData*> m_rules;
};

// The range text of a value list in stored order ("1-3,5"); at most size - 1 characters are
// copied to out; the count.
int FormatValueRanges(const CUIntArray* values, char* out, int size);
