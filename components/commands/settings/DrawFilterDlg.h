#pragma once
#include "components/commands/SettingsValues.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"

class IZovConWnd;
class IZovFilter;

namespace zovcmd {

// Dialog 13003 "开奖号码筛选": the filter engine's fixed-condition window over the one condition
// set of the draw filter, which the module makes once and keeps until it unloads. Stores the
// draw filter setting (4016) itself.
class CDrawFilterDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 13003, IDC_DISABLE = 1118 };
    explicit CDrawFilterDlg(CWnd* parent = nullptr);
    ~CDrawFilterDlg() override;

    IZovFilter* ConditionSet() const { return m_set; }
    IZovConWnd* ConditionWindow() const { return m_window; }
    static DrawFilterSetting ReadSetting();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Store(BYTE enabled);
    void Refuse(const char* text);

    IZovFilter* m_set = nullptr;
    uint32_t m_handle = 0;
    IZovConWnd* m_window = nullptr;
    bool m_hasTemp = false;
    CBaseButton m_enable, m_disable, m_cancel;
};

} // namespace zovcmd
