#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include <cstdint>

// Asks how many main and extra numbers a ticket of a text has, when the text does not say.
class CCountsDlg : public CBaseDialog {
public:
    enum : UINT { IDC_MAIN = 1001, IDC_EXTRA = 1002, IDC_HINT = 1003 };

    CCountsDlg(int mainCount, int extraCount, int maxExtra, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;

    int mainCount, extraCount;
    const int maxExtra;

private:
    CBaseEdit m_main, m_extra;
    CBaseButton m_ok, m_cancel;
};

// The prompt the number sets of this module use (SetCountPrompt).
bool AskCodeCounts(int* mainCount, int* extraCount, int maxExtra);
// The notice of a number text refused for its size (SetTooManyNotice).
void NoticeTooManyTickets(uint64_t tickets);
// The notice of lines of a number text that made no ticket (SetNotTakenNotice).
void NoticeLinesNotTaken(int lines);
