/*
 * Holds the state that passes between the dialog and its caller: the public fields are set before
 * the dialog opens and read back after OK, while the control wrappers stay private.
 */
#pragma once
#include "components/commands/drawentry/DrawEntry.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"

namespace zovcmd {

// One draw of the three-digit game that records machine, ball set and test number (6001).
class CThreeDigitDrawDlg : public CDrawEntryDlg {
public:
    enum : UINT {
        IDD = 6001,
        IDC_YEAR = 1022,
        IDC_SEQUENCE = 1001,
        IDC_MACHINE = 10000,
        IDC_BALLSET = 10001,
        IDC_TEST = 1003,
        IDC_DRAWN = 1002,
    };
    explicit CThreeDigitDrawDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString drawnText, sequenceText, yearText, testText;
    CTime date;
    // List index, equal to the number shown; -1 when nothing is selected.
    int ballSetIndex = 1;
    int machineIndex = 1;
    CTime previousDate;
    int previousIssue = 0;
    // Set by OnOK in add mode only.
    int newIssue = 0;
    // Read by OnOK only when an existing draw is edited.
    BOOL drawnOptional = TRUE;

protected:
    void OnInputHelper(UINT editId) override;
    void OnFieldEdited(UINT editId) override;

    void FieldsToControls() override;
    void ControlsToFields() override;

private:
    void UpdateOk();

    CBaseEdit m_year, m_sequence, m_test, m_drawn;
    CBaseComboBox m_machine, m_ballSet;
};

} // namespace zovcmd
