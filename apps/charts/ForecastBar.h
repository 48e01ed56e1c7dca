#pragma once
#include "apps/charts/Forecast.h"
#include "apps/charts/ForecastStrip.h"
#include "platform/ToolTip.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include <cstdint>
#include <string>
#include <vector>

class ICodeData;
class IZovGridCtrl;

namespace vezad {
inline constexpr UINT WM_FORECAST_CHANGED = 0x82E1;
inline constexpr WPARAM PICK_TRANSFER_FORECAST = 100;
enum : UINT { IDD_FORECAST_BAR = 3059, IDD_NUMBER_CHOOSER = 8425 };
} // namespace vezad

// "添加号码": ball numbers picked by clicking their buttons.
class CNumberChooserDlg : public CBaseDialog {
public:
    // selection: 64 bytes, first byte 255 = nothing preset; on IDOK the checked numbers ascending.
    CNumberChooserDlg(int count, int maxNumber, uint8_t* selection, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    static UINT ButtonId(int number);
    vezad::ChooserState& State() { return m_state; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void ShowChecks();
    vezad::ChooserState m_state;
    uint8_t* m_selection;
    CBaseCheckBox m_numbers[50];
};

// The floating bar of forecast numbers of one lottery identity.
class CForecastBar : public CBaseDialog {
public:
    CForecastBar();
    ~CForecastBar() override;
    BOOL CreateBar(CWnd* view);
    void SetTarget(HWND target) { m_target = target; }
    BOOL IsForCurrentLottery() const;
    void LoadCodes(ICodeData* codes);
    // The current forecast: numberCount bytes, or null.
    const uint8_t* Current() const { return m_hasCurrent ? m_current : nullptr; }
    // Makes numbers the current forecast without a list record (restored view state).
    void SetCurrent(const uint8_t* numbers);
    BOOL Moved() const { return m_moved; }
    int NumberCount() const { return m_count; }
    uint32_t Family() const { return m_family; }

    // The list, for the view and the tests.
    const std::vector<std::vector<uint8_t>>& Records() const { return m_records; }
    std::string RecordText(int index) const;
    int Selected() const { return m_selected; }
    void SelectCell(int index);
    CBaseComboBox& Variants() { return m_combo; }
    // The strip of the families that arrange a number position by position (not created otherwise).
    CForecastStrip& Strip() { return m_strip; }
    bool UsesStrip() const;
    // The list grid (control 1001), null when the grid component is not installed.
    IZovGridCtrl* Grid() const { return m_grid; }
    CToolTipCtrl& Tips() { return m_tips; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override { Add(); }
    void OnCancel() override { ShowWindow(SW_HIDE); }
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillList(int select);
    void ApplySelection();
    void UpdateButtons();
    void Add();
    void Modify();
    void Delete();
    void ClearAll();
    void Transfer();
    void Post(WPARAM code);
    void OnStripChanged();
    void SetCurrentBytes(const uint8_t* numbers);
    bool ChooseBalls(uint8_t selection[64], bool modify);
    void OpenInputPad();
    CRect ListRect() const;
    void ShowSelectedCell();
    void ReleaseGrid();
    void Inform(const std::string& text, CWnd* focus);

    int m_count = 0, m_lotteryId = 0, m_playId = 0, m_modeId = 0, m_max = 0, m_min = 1;
    uint32_t m_family = 0;
    vezad::ForecastLayout m_layout{10, 34, ""};
    std::vector<std::vector<uint8_t>> m_records;
    int m_selected = -1;
    IZovGridCtrl* m_grid = nullptr;
    uint8_t m_current[8] = {};
    bool m_hasCurrent = false;
    HWND m_target = nullptr;
    BOOL m_moved = FALSE;
    CBaseComboBox m_combo;
    CBaseEdit m_edit;
    CBaseButton m_buttons[6];
    CForecastStrip m_strip;
    CToolTipCtrl m_tips;
};
