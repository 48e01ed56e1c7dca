#pragma once
#include "components/commands/SettingsValues.h"
#include "platform/CString.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <array>
#include <string>
#include <vector>

class IConfig;
class IDrawData;
class IInput;
class IZovMain;

namespace zovcmd {

// The four custom partitions of the digits 0-9 into 2 to 5 groups and the saved partitions of
// each group count (template 6006). Reads and writes settings 4005 and 4004 itself.
class CDigitGroupsDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 6006,
        IDC_TAB = 10040,
        IDC_LIST = 6000,
        IDC_ADD = 6003,
        IDC_MODIFY = 6001,
        IDC_DELETE = 6002,
        IDC_CLEAR = 10049,
        IDC_IMPORT = 10056,
        IDC_EXPORT = 10057,
        ID_IMPORT_REPLACE = 8001,
        ID_IMPORT_ADD = 8002,
    };
    static const UINT kEdits[5];
    static const UINT kLabels[5];
    enum { kRecordSize = 21 };

    CDigitGroupsDlg(IConfig* config, IZovMain* host, IDrawData* data, IInput* input, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    // Reads one line of a partition file into the list of its group count; false when the line
    // is not a partition of 0-9 into 2 to 5 groups.
    bool ImportLine(const char* line);
    // The saved groupings of groups 2-5.
    const std::vector<std::string>& Saved(int groups) const { return m_lists[size_t(groups - 2)]; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int groups = 2; // the tab to open on, 2-5

private:
    int Groups() const { return m_tab + 2; }
    CString Slot(int g) const;
    void SetSlot(int g, const CString& text);
    void ShowTab(bool refill);
    void UpdateButtons();
    bool CheckEdits();
    CString Joined() const;
    int FindRow(const CString& text) const;
    void SelectRow(int row);
    void Add();
    void Modify();
    void Delete();
    void Clear();
    void Export();
    void Import(bool replace);
    void OfferPad(UINT editId);

    IConfig* m_config;
    IZovMain* m_host;
    IDrawData* m_data;
    IInput* m_input;
    BYTE m_setting[kCustomPartitionSize] = {};
    BYTE m_read[kCustomPartitionSize] = {};
    std::array<std::vector<std::string>, 4> m_lists;
    int m_tab = 0;
    CBaseTabCtrl m_tabs;
    CBaseEdit m_edits[5];
    CBaseListCtrl m_list;
    CBaseButton m_buttons[5], m_ok, m_cancel;
    CBaseMenuButton m_import;
};

} // namespace zovcmd
