#pragma once
#include "platform/DialogTemplate.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "tools/smart/SmartMethod.h"
#include "tools/smart/SmartPageDlg.h"
#include "tools/smart/SmartSettings.h"
#include <memory>
#include <vector>

class IZovGridCtrl;

// One state of the selection for undo and redo: the settings and the selection at that moment.
struct SmartGroupRecord {
    SmartSettings settings;
    BYTE flags[1000];
};

// The selection window (dialog 4000): the method's page, the number, statistics and history
// grids and the action buttons.
class CSmartMainDlg final : public CBaseChildDialog {
public:
    enum : UINT {
        IDD = 4000,
        IDC_CLOSE = 4000,
        IDC_COMPUTE = 4001,
        IDC_SEND = 4002,
        IDC_DELETE = 4003,
        IDC_UNDO = 4004,
        IDC_REDO = 4005,
        IDC_SAVE = 4006,
        IDC_OPEN = 4007,
        IDC_EXPORT = 4008,
        IDC_DETAILS = 4009,
        IDC_HISTORY = 4010,
        IDC_COPY = 4011,
        IDC_NUMBER_GRID = 10001,
        IDC_STAT_GRID = 10002,
        IDC_HISTORY_GRID = 10003,
    };
    explicit CSmartMainDlg(CWnd* parent);
    ~CSmartMainDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

    void OpenMethod(int functionId);
    virtual void FullRecompute();

    // The actions, as the buttons and the menu run them.
    void OnCompute();
    void OnSendToFilter();
    void OnDelete();
    void OnUndo();
    void OnRedo();
    void OnSave();
    void OnOpen();
    void OnExport();
    void OnDetails();
    void OnHistory();
    void OnCopy();
    void OnHistoryDoubleClick(int row);
    // Selection file I/O; false when the file cannot be written or opened.
    bool SaveSelection(const char* path);
    bool OpenSelection(const char* path);
    bool ExportText(const char* path);
    CString CopyText();

    SmartSettings& Settings() { return m_settings; }
    CSmartMethod* Method() { return m_method.get(); }
    CSmartPageDlg* Page() { return m_page.get(); }
    IZovGridCtrl* NumberGrid() { return m_numberGrid; }
    IZovGridCtrl* StatGrid() { return m_statGrid; }
    IZovGridCtrl* HistoryGrid() { return m_historyGrid; }
    int GroupCount() const { return int(m_groups.size()); }
    int CurrentGroup() const { return m_currentGroup; }
    int DrawIndex() const { return m_drawIndex; }

private:
    void SetMethod();
    void CheckHistory();
    void ComputeSelection();
    void ComputeHistory();
    void PushGroupRecord();
    void ShowGroup(int index);
    void Layout();
    void Enable(UINT id, bool on);
    bool IsEnabled(UINT id);
    void GridRightClick();
    // The number grid shows the selection again when the two parted.
    void RefreshNumbers();
    int DrawCount() const;

    SmartSettings m_settings{};
    IZovGridCtrl* m_numberGrid = nullptr;
    IZovGridCtrl* m_statGrid = nullptr;
    IZovGridCtrl* m_historyGrid = nullptr;
    std::unique_ptr<CSmartPageDlg> m_page;
    std::unique_ptr<CSmartMethod> m_method;
    std::vector<UINT> m_buttonList;
    CBaseButton m_buttons[12];
    int m_methodId = 0;
    int m_severalDrawsPerDay = 0;
    int m_drawIndex = 0;
    std::vector<SmartGroupRecord> m_groups;
    int m_currentGroup = 0, m_lastGroup = 0;
    bool m_numbersShown = false; // the number grid shows the method's selection
    std::vector<unsigned> m_result;
};
