/*
 * Declares the two dialogs that limit the draws for the analyses, one by range and one by
 * interval, issue or calendar. Each borrows its service pointers, and holds its setting twice: the
 * working values and those it opened with, which OnOK compares to detect a change. The enumerators
 * link the templates with the subclassing and command handling, so an id must be unique within its
 * dialog.
 */
#pragma once
#include "components/commands/SettingsValues.h"
#include "platform/Gdi.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"

class IConfig;
class IDrawData;
class IInput;
class IZovPubFunc;

namespace zovcmd {

// The draws the analyses use (template 168): reads and writes setting 232 and its keep flag.
class CDataRangeDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 168,
        IDC_ALL = 1039,
        IDC_YEAR = 1036,
        IDC_DAY = 1130,
        IDC_ISSUES = 1033,
        IDC_KEEP_LATEST = 1030,
        IDC_EXCLUDE_LATEST = 1031,
        IDC_START = 1020,
        IDC_END = 1023,
        IDC_BY_NUMBER = 3005,
        IDC_BACKWARDS = 1050,
        IDC_BACKWARDS_COUNT = 1041,
        IDC_KEPT_COUNT = 1027,
        IDC_EXCLUDE = 3016,
        IDC_EXCLUDE_COUNT = 1028,
        IDC_KEEP = 3006,
        IDC_ISSUES_HINT = 3012,
        IDC_EXCLUDE_HINT = 3017,
        IDC_ISSUES_LABEL = 1120,
        IDC_EXCLUDE_LABEL = 3019,
    };
    // The pointers are not owned and must outlive the dialog. Without a config it still runs, but
    // reads and saves nothing.
    CDataRangeDlg(IConfig* config, IDrawData* data, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The "按序号" box changed (it is hidden: its state follows the stored start).
    void ByNumberChanged();

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

private:
    // Index of the checked radio in m_modes, equal to the stored mode.
    int Mode() const;
    void EnableControls();
    void FillStoredValues();
    void FillAllIssues();
    CString IssueText(int issue) const;

    IConfig* m_config;
    IDrawData* m_data;
    // Negative values carry meaning: a negative startIssue is a sequence number, an endIssue of -1
    // is the latest issue, and the signs of the two counts hold their check boxes.
    DataRangeSetting m_setting{};
    DataRangeSetting m_stored{};
    // False while the start and end lists hold only the stored values.
    bool m_listsFull = false;
    CBaseRadioButton m_modes[6];
    CBaseComboBox m_start, m_end, m_backwardsCount, m_keptCount, m_excludeCount;
    CBaseCheckBox m_byNumber, m_backwards, m_exclude, m_keep;
    CBaseButton m_ok, m_cancel;
};

// Which draws are kept by interval, issue or calendar (template 167). IDOK with the new setting
// and keep flag when either changed; the command stores them.
class CDataDivDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 167,
        IDC_NONE = 1086,
        IDC_EVERY = 1087,
        IDC_INTERVAL = 1008,
        IDC_FROM_FORECAST = 1135,
        IDC_FROM_LATEST = 1136,
        IDC_BY_ISSUE = 1088,
        IDC_TAILS = 1092,
        IDC_REMAINDER = 1093,
        IDC_DIVISOR = 1094,
        IDC_REMAINDERS = 1095,
        IDC_DIVIDE_LABEL = 1103,
        IDC_REMAINDER_LABEL = 1104,
        IDC_BY_DATE = 1089,
        IDC_WEEKDAYS = 1090,
        IDC_MONTH_DAYS = 1091,
        IDC_DRAW_OF_DAY = 1124,
        IDC_DAY_STEPS = 3000,
        IDC_DAYS = 1096,
        IDC_DRAWS = 1126,
        IDC_DURATION = 3001,
        IDC_START_TIME = 3002,
        IDC_FROM_LABEL = 3003,
        IDC_START_LABEL = 3004,
        IDC_SEPARATOR = 1128,
        IDC_KEEP = 3006,
    };
    // Digit boxes 0-9 and weekday boxes Sunday first.
    static const UINT kDigitBoxes[10];
    static const UINT kWeekdayBoxes[7];

    // The pointers are borrowed. Callers fill setting and keep before showing the dialog and use
    // them after IDOK.
    CDataDivDlg(IDrawData* data, IZovPubFunc* pubFunc, IInput* input, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DataIntervalSetting setting{}; // input and result
    int keep = 0;                  // input and result

private:
    // Position of the checked radio among count ids, or 0 if none is checked.
    int RadioIndex(const UINT* ids, int count) const;
    void EnableControls();
    void FillRemainders(int select);
    void RebuildStartTimes();
    void OfferDayPad();

    IDrawData* m_data;
    IZovPubFunc* m_pubFunc;
    IInput* m_input;
    DataIntervalSetting m_stored{};
    // Weekdays with a draw, Sunday in bit 7 down to Saturday in bit 1.
    BYTE m_drawDays = 0xFE;
    // True if there is more than one draw a day.
    bool m_daily = false;
    // Members, so that the pictures last as long as the boxes showing them.
    CBitmap m_digits[10];
    // Four mode, four calendar, two start and two issue radios, in that order.
    CBaseRadioButton m_radios[12];
    CBaseCheckBox m_digitBoxes[10], m_weekdays[7], m_keep;
    CBaseComboBox m_interval, m_divisor, m_remainders, m_draws, m_duration, m_startTime;
    CBaseEdit m_days;
    CBaseButton m_ok, m_cancel;
};

} // namespace zovcmd
