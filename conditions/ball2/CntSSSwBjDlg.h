#pragma once
#include "conditions/ball2/Ball2Dlg.h"

// The two-page dialog of a value and its last digit (edge distance or span, first-and-last sum):
// the first page the value's 奇偶, 012路 and typed values, the second the digit's classes,
// distance and typed digits.
class CBallValueTailDlg : public ball2::CTabDlg {
public:
    enum : UINT { IDC_VALUE_EDIT = 9081, IDC_DISTANCE_EDIT = 9129 };
    void ResetControls() override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

protected:
    // sum: the first-and-last sum's dialog, else the edge distance's.
    explicit CBallValueTailDlg(bool sum);
    void MakePages(std::vector<std::unique_ptr<CDialog>>* pages, std::vector<CString>* titles) override;

private:
    ball2::CRowsPage* PageOf(int subId) const;
    bool m_sum;
};

// Edge distance: caption "首尾边距条件设置", or "跨度条件设置" for the lotteries of family 0x8000000.
class CCntSSSwBjDlg : public CBallValueTailDlg {
public:
    enum : UINT { IDD = 7150 };
    CCntSSSwBjDlg() : CBallValueTailDlg(false) {}
    static bool ValuePad(UINT edit, ball2::PadSpec* spec);
    static bool TailPad(UINT edit, ball2::PadSpec* spec);
};

// First-and-last sum: "首尾和条件设置".
class CCntSSSwSumDlg : public CBallValueTailDlg {
public:
    enum : UINT { IDD = 7154 };
    CCntSSSwSumDlg() : CBallValueTailDlg(true) {}
    static bool ValuePad(UINT edit, ball2::PadSpec* spec);
    static bool TailPad(UINT edit, ball2::PadSpec* spec);
};
