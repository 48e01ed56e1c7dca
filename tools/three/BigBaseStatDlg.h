#pragma once
#include "toolkit/controls/BaseComboBox.h"
#include "tools/three/BigBaseList.h"
#include "tools/three/ToolDialog.h"

#pragma pack(push, 1)
// Configuration item 4502, 16 bytes.
struct BigBaseStatSettings {
    int32_t straight = 1;        // 1 = 单选, 0 = 组选
    int32_t firstLineIsName = 0; // 首行为大底名
    int32_t showNames = 0;       // 统计时显示大底名
    int32_t displayColumns = 10; // 0-50 numbers per line, 0 = no line breaks
};
#pragma pack(pop)
static_assert(sizeof(BigBaseStatSettings) == 16);

class CBigBaseStatDlg;

// The statistics window's big-base list: its action is the statistics.
class CBigBaseStatList : public CBigBaseList {
public:
    explicit CBigBaseStatList(CBigBaseStatDlg* dlg) : m_dlg(dlg) {}

protected:
    bool FirstLineIsName() const override;
    int DisplayColumns() override;
    bool Straight() const override;
    void RunAction(bool selectedRows) override;

private:
    CBigBaseStatDlg* m_dlg;
};

// "大底统计" (82): in how many of the chosen big bases each number occurs.
class CBigBaseStatDlg : public CToolDialog {
public:
    enum : UINT {
        IDD = 5002,
        IDC_CLOSE = 5000,
        IDC_SETTINGS_GROUP = 5001,
        IDC_INPUT = 5030,
        IDC_LIST = 5031,
        IDC_REPORT = 5032,
        IDC_STRAIGHT = 5033,
        IDC_BOX = 5034,
        IDC_COLUMNS_LABEL = 5041,
        IDC_NUMBER_LABEL = 5042,
        IDC_COLUMNS = 5043,
        IDC_FIND = 5046,
        IDC_NUMBER = 5045,
        IDC_ADD = 5049,
        IDC_CLEAR_INPUT = 5050,
        IDC_DELETE = 5053,
        IDC_CLEAR_LIST = 5054,
        IDC_OPEN = 5055,
        IDC_SAVE = 5056,
        IDC_STAT = 5059,
        IDC_FIRST_LINE_NAME = 5060,
        IDC_SHOW_NAMES = 5061,
        IDC_SAVE_REPORT = 5185,
        IDC_MODIFY = 5188,
        IDC_SAME_SOURCE = 5190,
        IDC_FILTER = 5191,
    };
    explicit CBigBaseStatDlg(CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The statistics over the ticked rows, or the selected ones.
    void RunStatistics(bool selectedRows);
    // The display columns from the combo box: out of range keeps the old value (with the message
    // when tell), stored either way.
    int ReadColumns(bool tell);

    CBigBaseStatList& List() { return m_list; }
    const BigBaseStatSettings& Settings() const { return m_settings; }
    CString AutoSavePath() const { return m_autoSave; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    friend class CBigBaseStatList;
    void Layout(int cx, int cy);

    CBigBaseStatList m_list{this};
    BigBaseStatSettings m_settings;
    ToolOptionBlock m_options = DefaultToolOptions();
    CBaseComboBox m_columns;
    CString m_autoSave;
    bool m_ready = false;
};
