#pragma once
#include "platform/Collections.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseDialog.h"
#include <cstdint>
#include <memory>
#include <vector>

// The values of a typed extra-number text: digits taken in pairs, the character after each
// pair skipped; a pair counts when lowest <= value <= highest.
std::vector<uint8_t> ParseExtraValues(const char* text, int lowest, int highest);

// Dialog 5008: extra numbers (the lottery's second zone) added to every ticket of the result.
class CAddExtraDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 5008,
        IDC_CHOICE_GROUP = 2061,
        IDC_BY_BUTTONS = 2078,
        IDC_FIRST_VALUE = 61440,
        IDC_BY_TEXT = 5047,
        IDC_TEXT = 5049,
        IDC_BY_PUBLISHED = 2079,
        IDC_PUBLISHED = 5048,
        IDC_MODE_GROUP = 2077,
        IDC_MODE1 = 2080,
        IDC_MODE2 = 2081,
        IDC_MODE3 = 2082,
        IDC_MODE4 = 2083,
    };
    // extraCount, lowest and highest from the lottery; name its extra-number name; published the
    // text of the published result set of the lottery (empty without one).
    CAddExtraDlg(const CByteArray& values, int mode, int extraCount, int lowest, int highest,
                 const char* name, const char* published, CWnd* parent);
    static const DialogTemplate& Template();
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const CByteArray& Values() const { return m_values; }
    int Mode() const { return m_mode; }

private:
    void UpdateStates();
    CByteArray m_values;
    int m_mode;
    int m_extraCount, m_lowest, m_highest;
    CString m_name, m_published;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
