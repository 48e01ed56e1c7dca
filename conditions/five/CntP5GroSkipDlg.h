#pragma once
#include "conditions/five/CntP5SkipDlg.h"

using CCntP5GroSkipPosPage = CCntP5SkipPosPage;
using CCntP5GroSkipArrangePage = CCntP5SkipArrPage;
using CCntP5GroSkipSumPage = CCntP5SkipSumPage;
using CCntP5GroSkipSumTailPage = CCntP5SkipTailPage;

// Settings dialog "组选遗漏条件设置" (4025).
class CCntP5GroSkipDlg : public CCntP5SkipDlg {
public:
    enum : UINT { IDD = 4025 };
    CCntP5GroSkipDlg();
};
