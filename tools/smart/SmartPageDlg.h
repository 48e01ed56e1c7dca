#pragma once
#include "platform/DialogTemplate.h"
#include "platform/Gdi.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "tools/smart/SmartSettings.h"
#include <memory>
#include <vector>

class CButton;
class CComboBox;

// Control ids the pages share.
enum : UINT {
    IDC_SMART_HIT_PERIODS = 4029, // 中出分析期数
    IDC_SMART_PERIODS = 4064,     // 分析期数
    IDC_SMART_GROUP = 4003,       // 组选 / 启用组选条件
    IDC_SMART_SINGLE = 4004,      // 单选 / 启用单选条件
    IDC_SMART_OVERWRITE = 4005,   // 覆盖
    IDC_SMART_APPEND = 4006,      // 追加
};

// The base of the seven method pages: a child of the main window editing its settings block.
// The skinned controls are made from the template's items; check boxes and radio buttons write
// the settings when clicked, typed combo values are checked by ReadControls.
class CSmartPageDlg : public CBaseChildDialog {
public:
    CSmartPageDlg(const DialogTemplate& tpl, SmartSettings* settings, CWnd* parent);
    ~CSmartPageDlg() override;

    // Makes the page window as a child of parent from its own template.
    BOOL CreatePage(CWnd* parent) { return CreateIndirect(m_template, parent); }

    virtual void LoadControls();
    virtual void ShowResult(const std::vector<unsigned>& result) { (void)result; }
    virtual void ReadControls();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter computes in the main window; Esc does nothing.
    void OnOK() override;

    static int DrawCount();

protected:
    // A click on a check box or radio button, or a combo's choice; the settings are updated.
    virtual void OnClicked(UINT id) { (void)id; }
    virtual void OnComboChosen(UINT id, int index) { (void)id, (void)index; }

    void Check(UINT id, bool on);
    bool IsChecked(UINT id);
    // Two exclusive radio buttons: first on when firstOn.
    void SetPair(UINT first, UINT second, bool firstOn);
    void SetText(UINT id, const char* text);
    void FillCombo(UINT id, const std::vector<const char*>& items);
    void FillComboRange(UINT id, int from, int to);
    void ShowNumber(UINT id, int value);
    // The typed number of a combo box; 0 when it holds none.
    int TypedNumber(UINT id);
    // The periods box check the pages share: a typed value above drawCount or below 1 shows the
    // message (format with drawCount) and is replaced by drawCount or 1.
    int ReadPeriods(UINT id, const char* format);
    void ShowDigits(UINT id, const std::vector<unsigned>& result, int from);
    // The 组选 / 单选 and 覆盖 / 追加 radio pairs of pages 4004-4007.
    void LoadModeRadios(int32_t single, int32_t overwrite);
    // True when id was one of the four; the fields follow the radios.
    bool ClickModeRadio(UINT id, int32_t& single, int32_t& overwrite);
    // The 组号设置 and 期数设置 boxes at the page's right: radios and the two period combos.
    static void AddModeBoxes(DialogTemplate& t, short x, UINT modeBox, UINT periodsBox);

    const DialogTemplate* m_template;
    SmartSettings* m_settings;
    CBitmap m_radioPicture, m_checkPicture, m_buttonPicture;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
