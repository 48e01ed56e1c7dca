/*
 * Declares the dialog that enters or changes one digit-lottery draw. The caller fills the base's
 * desc and the public fields, runs the dialog, and after OK takes newIssue, value1 and value2 for
 * the data manager and the texts for the list row.
 */
#pragma once
#include "components/commands/drawentry/DrawEntry.h"
#include "toolkit/controls/BaseEdit.h"

namespace zovcmd {

// One draw of a digit lottery: a digit string and, where the lottery has one, a second
// number (13004).
class CDigitDrawDlg : public CDrawEntryDlg {
public:
    enum : UINT {
        IDD = 13004,
        IDC_WEEKDAY = 13000,
        IDC_TIME = 1123,
        IDC_ISSUE = 1001,
        IDC_ISSUE_NOTE = 1120,
        IDC_DIGITS = 1002,
        IDC_DIGITS_NOTE = 1119,
        IDC_SECOND = 1139,
    };
    explicit CDigitDrawDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString digitsText, issueText, weekdayText, secondText;
    CTime drawDate;
    CTime timeOfDay;
    CTime previousTime;
    int previousIssue = 0;
    int newIssue = 0;
    int digitCount = 3;
    int value1 = 0, value2 = 0;

protected:
    void OnInputHelper(UINT editId) override;
    void OnFieldEdited(UINT editId) override;

private:
    void UpdateOk();
    bool HasSecond() const { return desc.groupCount >= 2; }
    // Reads the second group, so it means something only while HasSecond() holds; a highest value
    // of 10 needs two digits.
    bool TwoDigitSecond() const { return desc.groups[1].highest >= 10; }

    int m_issueLength = 0;
    CBaseEdit m_issue, m_digits, m_second;
};

} // namespace zovcmd
