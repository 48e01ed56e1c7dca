#pragma once
#include "conditions/ball1/BallCondition.h"
#include "conditions/three/TabbedConditionDlg.h"
#include <vector>

// The positional number condition: per position (0-7) the ball's parity, big/small, prime,
// 012 road, big/middle/small zone or a set of numbers; item id = position × 256 + kind (1-6).
class CCntSSBit : public CBallCondition {
public:
    enum { FCID = 0x3004 };
    CCntSSBit();

    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    // Position and kind of an id; false for an id outside the 48.
    static bool Split(int id, int* position, int* kind);
    // Does the item hit the number v at its position? Only reads.
    int Hit(const SubCondition* item, int kind, int v) const;

    std::vector<BYTE> m_table;    // per prepared item, its hit for every number 0-99
    std::vector<int> m_positions; // per prepared item, its position (-1: none)
};

// Page 7128 of one position: the six kinds' rows.
class CCntSSBitPage : public CConditionPage {
public:
    explicit CCntSSBitPage(int position);
};

// The settings dialog: one tab "号码%d" per ball of the open lottery (at most eight).
class CCntSSBitDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 7127 };
    CCntSSBitDlg();

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    std::vector<std::string> m_titles;
};
