/*
 * Runs the entry dialog for a three-digit draw. The constructor ties the edit boxes to strings;
 * OnInitDialog attaches the controls, fills the two lists and then copies the fields out to the
 * screen. OnFieldEdited leads to UpdateOk, which decides from text lengths whether OK can be
 * pressed. OnOK reads the controls back and, when a draw is being added, checks the date and then
 * the issue against the previous draw before it closes the dialog.
 */
#include "components/commands/drawentry/Draw3DDlg.h"
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include <cstdlib>

namespace zovcmd {

namespace {
constexpr DWORD kDigitEdit = kEntryEdit | ES_NUMBER;
} // namespace

const DialogTemplate& CThreeDigitDrawDlg::Template() {
    static const DialogTemplate tpl = EntryTemplate(
        {IDD, 247, 98, 233, 64, 72, 137, 190, 77},
        {
            {IDC_YEAR, "Edit", "", 135, 24, 35, 12, kDigitEdit | WS_DISABLED},
            {UINT(-1), "Static", "年第", 175, 27, 17, 8, SS_LEFT},
            {IDC_SEQUENCE, "Edit", "", 193, 24, 24, 12, kDigitEdit},
            {UINT(-1), "Static", "期", 223, 27, 9, 8, SS_LEFT},
            {IDC_MACHINE, "ComboBox", "", 15, 51, 26, 50, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {1114, "Static", "机", 44, 55, 9, 8, SS_LEFT},
            {IDC_BALLSET, "ComboBox", "", 55, 51, 26, 49, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {1115, "Static", "球", 85, 55, 9, 8, SS_LEFT},
            {1116, "Static", "试机号：", 98, 55, 33, 8, SS_LEFT},
            {IDC_TEST, "Edit", "", 136, 53, 24, 12, kDigitEdit},
            {1077, "Static", "开奖号：", 167, 55, 33, 8, SS_LEFT},
            {IDC_DRAWN, "Edit", "", 204, 53, 24, 12, kDigitEdit},
        });
    return tpl;
}

CThreeDigitDrawDlg::CThreeDigitDrawDlg(CWnd* parent) : CDrawEntryDlg(Template(), parent) {
    BindEdit(IDC_DRAWN, &drawnText);
    BindEdit(IDC_SEQUENCE, &sequenceText);
    BindText(IDC_YEAR, &yearText);
    BindEdit(IDC_TEST, &testText);
    BindTime(IDC_DATE, &date);
    // The year box is disabled in the template, so its text follows the date through this function
    // instead of being typed. OnOK builds the issue from it.
    m_followDate = [this] { yearText.Format("%04d", date.GetYear()); };
}

BOOL CThreeDigitDrawDlg::OnInitDialog() {
    CDrawEntryDlg::OnInitDialog();
    m_year.SubclassDlgItem(IDC_YEAR, this);
    m_sequence.SubclassDlgItem(IDC_SEQUENCE, this);
    m_test.SubclassDlgItem(IDC_TEST, this);
    m_drawn.SubclassDlgItem(IDC_DRAWN, this);
    m_machine.SubclassDlgItem(IDC_MACHINE, this);
    m_ballSet.SubclassDlgItem(IDC_BALLSET, this);
    m_year.LimitText(4);
    m_sequence.LimitText(3);
    m_test.LimitText(3);
    m_drawn.LimitText(3);
    // The lists must be filled before FieldsToControls selects in them. Entries start at "0", so a
    // list index equals the number shown.
    for (const char* item : {"0", "1", "2"}) {
        m_machine.AddString(item);
        m_ballSet.AddString(item);
    }
    if (addMode) {
        machineIndex = 1;
        ballSetIndex = 1;
    }
    ShowEntryMode({IDC_DATE, IDC_SEQUENCE});
    FieldsToControls();
    UpdateOk();
    return TRUE;
}

void CThreeDigitDrawDlg::FieldsToControls() {
    CDrawEntryDlg::FieldsToControls();
    m_writing = true;
    // The two lists are not bound in the constructor, so their indices are copied by hand here and
    // in ControlsToFields.
    m_ballSet.SetCurSel(ballSetIndex);
    m_machine.SetCurSel(machineIndex);
    m_writing = false;
}

void CThreeDigitDrawDlg::ControlsToFields() {
    CDrawEntryDlg::ControlsToFields();
    ballSetIndex = m_ballSet.GetCurSel();
    machineIndex = m_machine.GetCurSel();
}

// Every field counts whichever was edited last: a test number and a drawn number of three
// digits or none, but not both left out.
void CThreeDigitDrawDlg::UpdateOk() {
    const int test = testText.GetLength(), drawn = drawnText.GetLength();
    m_ok.EnableWindow(sequenceText.GetLength() == 3 && (test == 0 || test == 3) &&
                      (drawn == 0 || drawn == 3) && (test == 3 || drawn == 3));
}

void CThreeDigitDrawDlg::OnFieldEdited(UINT editId) {
    UpdateOk();
    // The third digit completes the test number, so the focus moves on to the drawn number.
    if (editId == IDC_TEST && testText.GetLength() == 3)
        GotoDlgCtrl(&m_drawn);
}

void CThreeDigitDrawDlg::OnInputHelper(UINT editId) {
    OfferPad(editId, DigitKeys(), 4, 0);
}

void CThreeDigitDrawDlg::OnOK() {
    ControlsToFields();
    if (addMode) {
        // A failed check returns without EndDialog, so the dialog stays open for another try.
        if (!DrawFollows(previousDate, date, false, IDC_DATE))
            return;
        // Year "2024" and sequence "075" give 2024 * 1000 + 75 = 2024075.
        newIssue = std::atoi(yearText) * 1000 + std::atoi(sequenceText);
        if (!IssueFollows(previousIssue, newIssue, IDC_SEQUENCE))
            return;
        EndDialog(IDOK);
        return;
    }
    // Reached when an existing draw is edited: date and issue are not compared and newIssue keeps
    // its value.
    if (drawnOptional || !drawnText.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    InputError("必须输入开奖号信息！", IDC_DRAWN);
}

} // namespace zovcmd
