#pragma once
#include "components/commands/SettingsValues.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseRadioButton.h"

class IConfig;
class IDrawData;

namespace zovcmd {
class CZovCmdApp;
}

namespace zovcmd {

// The draw order (template 169). Ends with IDOK only when the value or the keep flag changed;
// value and keep then hold what the user confirmed.
class CDataOrderDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 169,
        IDC_FRAME = 1043,
        IDC_DRAWN = 1011,
        IDC_SORTED = 1013,
        IDC_PAIR = 1132,
        IDC_AAB = 1133,
        IDC_ABA = 1134,
        IDC_BAA = 1135,
        IDC_KEEP = 3006,
    };
    CDataOrderDlg(IDrawData* data, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    uint32_t value = 0;
    BOOL keep = FALSE;

private:
    void EnablePatterns();

    IDrawData* m_data;
    bool m_threeDigit = false;
    CBaseGroupBox m_frame;
    CBaseRadioButton m_drawn, m_sorted, m_patterns[3];
    CBaseCheckBox m_pair, m_keep;
    CBaseButton m_ok, m_cancel;
};

// The data source (template 10003), as value 0-6 and its keep flag.
class CDataSourceDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 10003, IDC_LIST = 6000, IDC_NOTE_FRAME = 6001, IDC_NOTE = 6002, IDC_KEEP = 3006 };
    CDataSourceDlg(int numberCount, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    // The list row of a source, -1 when the list has none for it; and back.
    static int RowOfSource(int source, bool threeNumbers);
    static int SourceOfRow(int row, bool threeNumbers);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    int source = 0;
    BOOL keep = FALSE;

private:
    bool m_threeNumbers;
    int m_openedRow = -1;
    CBaseListCtrl m_list;
    CBaseGroupBox m_noteFrame;
    CBaseCheckBox m_keep;
    CBaseButton m_ok, m_cancel;
};

// The random formula mode (template 1047): reads and writes setting 240 itself.
class CFormulaModeDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 1047,
        IDC_FRAME = 1720,
        IDC_SYSTEM = 1613,
        IDC_OLD = 1719,
        IDC_CUSTOM = 1615,
        IDC_CONSTANTS = 1617,
        IDC_VARIABLES = 1619,
        IDC_FUNCTIONS = 1620,
    };
    CFormulaModeDlg(IConfig* config, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void EnableCounts();

    IConfig* m_config;
    FormulaModeSetting m_stored{};
    CBaseGroupBox m_frame;
    CBaseRadioButton m_modes[3];
    CBaseComboBox m_counts[3];
    CBaseButton m_ok, m_cancel;
};

// Puts the dialogs above into the module's table of dialog runners.
void InstallSettingsDialogs(CZovCmdApp& app);

} // namespace zovcmd
