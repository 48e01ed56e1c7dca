#pragma once
#include "conditions/ball1/BallBoxRow.h"
#include "conditions/ball1/BallCondition.h"
#include "conditions/three/TabbedConditionDlg.h"
#include <vector>

// The shape condition: the consecutive type of the first two balls (item 1) and the diagonal
// neighbours of the previous draw (259 value, 260 left, 261 right, 262 their combination).
class CCntSSShape : public CBallCondition {
public:
    enum { FCID = 0x3016 };
    CCntSSShape();

    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    static bool Served(int id) { return id == 1 || (id >= 259 && id <= 262); }
    // The item's value for the numbers held, against previous (null: none).
    int Measure(int id, const BYTE* previous);
    // Does the item hit its value q? Only reads.
    static int Hit(const SubCondition* item, int q);

    // Run-fixed: does the previous draw hold x + 1 (left) / x - 1 (right), ranges wrapping.
    BYTE m_left[100] = {}, m_right[100] = {};
    std::vector<BYTE> m_table;
    int m_values = 0;
};

// Page "斜连" (3012): the four diagonal rows of picture boxes.
class CCntSSShapeDiagPage : public CConditionPage {
public:
    CCntSSShapeDiagPage();
    CBallBoxRow* Row(int id);
    void ResetControls() override;
    void UpdateControls() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::unique_ptr<CBallBoxRow>> m_boxRows;
    CBitmap m_single[9], m_pairs[16];
};

// The settings dialog: tab "类型", and "斜连" for three-ball lotteries of the further family.
class CCntSSShapeDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 3011 };
    CCntSSShapeDlg();
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    CBallBoxRow* DiagRow(int subId) const;
};
