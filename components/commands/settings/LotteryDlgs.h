#pragma once
#include "interfaces/ConfigRecords.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseRadioButton.h"
#include <memory>

class IConfig;
class IDataMan;
class IDrawData;

namespace zovcmd {

// The lottery choice (template 6002). IDOK with result = the chosen row when it differs from
// the current lottery's row.
class CSelectLotteryDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 6002, IDC_LIST = 6000 };
    CSelectLotteryDlg(IConfig* config, IDataMan* dataMan, IDrawData* data, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    int result = -1;

private:
    IConfig* m_config;
    IDataMan* m_dataMan;
    IDrawData* m_data;
    int m_initialRow = 0;
    CBaseListCtrl m_list;
    CBaseButton m_ok, m_cancel;
};

// The play-type or analysis-mode choice and table editor (template 13006). Edits a copy of the
// lottery's play-type record and stores it in the host's buffer and the user store when saved.
class CPlayTypeDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 13006,
        IDC_LIST = 6000,
        IDC_MODIFY = 6001,
        IDC_DELETE = 6002,
        IDC_ADD = 6003,
        IDC_UP = 1060,
        IDC_DOWN = 1061,
        IDC_DEFAULT = 10010,
        IDC_HINT = 13012,
    };
    CPlayTypeDlg(IConfig* config, IDrawData* data, LotteryInfo* buffer, CWnd* parent = nullptr);
    ~CPlayTypeDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    BOOL analysisMode = FALSE; // set before DoModal
    int result = 0;            // the chosen row (0 = none)

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

private:
    const char* Pick(const char* playText, const char* analysisText) const {
        return analysisMode ? analysisText : playText;
    }
    void FillList();
    void SetRowTexts(int row, const PlayType& entry);
    void UpdateButtons();
    int SelectedRow() const;
    void SelectRow(int row);
    void Add();
    void Modify();
    void Delete();
    void Move(int delta);
    void RestoreDefaults();
    void Save();

    IConfig* m_config;
    IDrawData* m_data;
    LotteryInfo* m_buffer;
    std::unique_ptr<LotteryInfo> m_copy;
    BYTE* m_count = nullptr;
    PlayType* m_entries = nullptr;
    const PlayType* m_current = nullptr;
    bool m_modified = false;
    int m_initialRow = 0;
    CBaseListCtrl m_list;
    CBaseButton m_buttons[6], m_ok, m_cancel;
};

// The part of a two-part lottery that is analysed (template 13000).
class CCodeTypeDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 13000, IDC_FIRST = 13009, IDC_SECOND = 13010, IDC_FRAME = 13011 };
    CCodeTypeDlg(IDrawData* data, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;

    int part = 0; // input and result

private:
    IDrawData* m_data;
    CBaseGroupBox m_frame;
    CBaseRadioButton m_first, m_second;
    CBaseButton m_ok, m_cancel;
};

} // namespace zovcmd
