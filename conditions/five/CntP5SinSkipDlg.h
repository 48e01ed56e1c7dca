/*
 * Gives the shared omission dialog an id and constructor for single omissions.
 */
#pragma once
#include "conditions/five/CntP5SkipDlg.h"

using CCntP5SinSkipArrPage = CCntP5SkipArrPage;

// Settings dialog "单选遗漏条件设置" (4023).
class CCntP5SinSkipDlg : public CCntP5SkipDlg {
public:
    enum : UINT { IDD = 4023 };
    CCntP5SinSkipDlg();
};
