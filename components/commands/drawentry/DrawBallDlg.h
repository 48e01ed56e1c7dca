#pragma once
#include "components/commands/drawentry/DrawEntry.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseEdit.h"

namespace zovcmd {

// One draw of a ball lottery: up to three groups of two-digit numbers (13008).
class CBallDrawDlg : public CDrawEntryDlg {
public:
    enum : UINT {
        IDD = 13008,
        IDC_WEEKDAY = 13000,
        IDC_TIME = 1123,
        IDC_ISSUE = 1001,
        IDC_CAPTION1 = 1077,
        IDC_GROUP1 = 1002,
        IDC_COUNT1 = 1079,
        IDC_CAPTION2 = 1080,
        IDC_GROUP2 = 1003,
        IDC_COUNT2 = 1138,
        IDC_CAPTION3 = 1081,
        IDC_GROUP3 = 1004,
        IDC_CLEAR = 10049,
    };
    explicit CBallDrawDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    // Reads two-digit numbers (non-digits skipped, a pair may be split) into a sorted text of
    // count distinct values 01..maximum; the text is rewritten, or error set.
    static BOOL ParseNumberSet(CString& text, int maximum, int count, uint8_t flags[64], CString& error);
    // The same, keeping the order of entry.
    static BOOL ParseNumberList(CString& text, int maximum, int count, CString& error);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CString issueText, weekdayText, group1Text, group2Text, group3Text;
    CTime drawDate;
    CTime timeOfDay;
    CTime previousTime;
    int previousIssue = 0;
    int newIssue = 0;
    CString result; // 16 digits
    unsigned issueFormat = 7u << 16;
    BOOL entryOrder = FALSE;
    // No draw before this one: the proposal starts from previousTime, nothing to be later than.
    BOOL firstDraw = FALSE;

protected:
    void OnInputHelper(UINT editId) override;
    void OnFieldEdited(UINT editId) override;
    bool SeveralADay() const { return desc.drawsPerDay > 1; }

    CBaseEdit m_issue;

private:
    void UpdateButtons();
    bool IsDoubleColour() const { return desc.id == 0x12001070u; }

    CBaseEdit m_group1, m_group2, m_group3;
    CBaseButton m_clear;
};

} // namespace zovcmd
