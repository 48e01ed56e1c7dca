#pragma once
#include "components/commands/drawentry/DrawEntry.h"
#include "toolkit/controls/BaseEdit.h"

namespace zovcmd {

// One draw of a poker-card lottery: date and time, an eight-digit issue and one character per
// card (13005).
class CCardDrawDlg : public CDrawEntryDlg {
public:
    enum : UINT {
        IDD = 13005,
        IDC_TIME = 1123,
        IDC_ISSUE = 1001,
        IDC_ISSUE_NOTE = 1120,
        IDC_CARDS = 1002,
        IDC_SUITS_NOTE = 1119,
        IDC_TEN_NOTE = 13012,
    };
    explicit CCardDrawDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString cardText, issueText;
    CTime drawDate;
    CTime timeOfDay;
    int previousIssue = 0;
    int newIssue = 0;
    uint8_t cardCount = 4;
    CTime previousTime;
    unsigned issueFormat = 8u << 16;
    // No draw before this one: the proposal starts from previousTime, nothing to be later than.
    BOOL firstDraw = FALSE;

protected:
    void OnInputHelper(UINT editId) override;
    void OnFieldEdited(UINT editId) override;

private:
    void UpdateOk();

    CBaseEdit m_issue, m_cards;
};

} // namespace zovcmd
