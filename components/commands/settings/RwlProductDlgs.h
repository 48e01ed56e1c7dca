#pragma once
#include "components/commands/SettingsValues.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"

class IConfig;
class IZovMain;

namespace zovcmd {

// The number of draws the hot, warm and cold numbers are judged from (template 171), 5-100.
class CRwlPeriodDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 171, IDC_COUNT = 1058, IDC_SPIN = 1059, IDC_DEFAULT = 10010 };
    enum { kMinCount = 5, kMaxCount = 100 };
    explicit CRwlPeriodDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int count = 0;        // input and result
    int defaultCount = 0; // the system store's value

private:
    int m_opened = 0;
    CBaseEdit m_count;
    CSpinButtonCtrl m_spin;
    CBaseButton m_default, m_ok, m_cancel;
};

// The product options (template 6005): reads and writes setting 4000 itself and hands a changed
// setting to the analyser of the current play type.
class CProductDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 6005, IDC_THRESHOLD = 10009, IDC_DEFAULT = 10010 };
    enum { kMinThreshold = 10, kMaxThreshold = 720 };
    // Check box and list of each option byte 4-11 (digit 0 of the four groups, then digit 1).
    static const UINT kBoxes[8];
    static const UINT kLists[8];
    CProductDlg(IConfig* config, IZovMain* host, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Show(const ProductSetting& setting);
    BYTE* Option(ProductSetting& s, int i) { return i < 4 ? &s.first[i] : &s.second[i - 4]; }

    IConfig* m_config;
    IZovMain* m_host;
    ProductSetting m_read{};
    CBaseEdit m_threshold;
    CBaseCheckBox m_boxes[8];
    CBaseComboBox m_lists[8];
    CBaseGroupBox m_frames[4];
    CBaseButton m_default, m_ok, m_cancel;
};

} // namespace zovcmd
