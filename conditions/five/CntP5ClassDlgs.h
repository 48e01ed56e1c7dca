#pragma once
#include "conditions/five/FiveRowsDlg.h"

// Settings dialogs of the digit-class conditions and of the span: item rows of counts (typed),
// arrangements (typed, multi-line, 导入) and class choices; the pads follow N, read when the
// dialog is made.
class CCntP5OddEvenDlg : public CFiveRowsDlg {
public:
    enum : UINT { IDD = 4009, IDC_RUN_BOTH = 5084 };
    CCntP5OddEvenDlg();
    static const DialogTemplate& Template();

protected:
    // With N below 4 no ticket has both runs: that box is hidden.
    void AfterUpdate() override;
};

class CCntP5BigSmallDlg : public CFiveRowsDlg {
public:
    enum : UINT { IDD = 4008 };
    CCntP5BigSmallDlg();
    static const DialogTemplate& Template();
};

class CCntP5PrimeHeDlg : public CFiveRowsDlg {
public:
    enum : UINT { IDD = 4010 };
    CCntP5PrimeHeDlg();
    static const DialogTemplate& Template();
};

class CCntP5DzxDlg : public CFiveRowsDlg {
public:
    enum : UINT { IDD = 4011 };
    CCntP5DzxDlg();
    static const DialogTemplate& Template();
};

class CCntP5012Dlg : public CFiveRowsDlg {
public:
    enum : UINT { IDD = 4013 };
    CCntP5012Dlg();
    static const DialogTemplate& Template();
};

class CCntP5SpanDlg : public CFiveRowsDlg {
public:
    enum : UINT { IDD = 4012, IDC_SPAN_EDIT = 4424 };
    CCntP5SpanDlg();
    static const DialogTemplate& Template();
};
