#pragma once
#include "components/filter/PickedConditions.h"
#include "interfaces/IConPickWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <memory>
#include <string>
#include <vector>

class CUIntArray;

// Dialog 2000: the picked conditions of one lottery setting, kept in its pick file.
class CConPickDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 2000,
        IDC_LIST = 2001,
        IDC_DELETE = 2002,
        IDC_CLEAR = 2003,
        IDC_TOLERANCE_ON = 2006,
        IDC_TOLERANCE = 6025,
        ID_CHECK_ALL = 48033, // 48033-48035 column 1, 48036-48038 column 4
    };
    explicit CConPickDlg(std::string pickFile);
    ~CConPickDlg() override;

    BOOL Create();
    const std::string& PickFile() const { return m_pickFile; }
    int Add(int code, int keep, const CUIntArray* values, const char* text, int extra, int update);
    // The rows as one new group of filter (what the filter window asks during the transfer).
    int TransferTo(IZovFilter* filter);
    // "转缩水条件": checks, starts the picking application and hands the rows over.
    void Transfer();
    void Clear(bool ask);
    void SortBy(int column);
    void RunCommand(UINT id);
    void ShowListMenu(int column, CPoint screen);
    PickedRows& Rows() { return m_rows; }
    CBaseListCtrl& List() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override { Transfer(); }
    void OnCancel() override { ShowWindow(SW_HIDE); }
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Fill();
    void ShowRow(int row);
    void UpdateButtons();
    int TolerancePool() const;
    void TakeChecks(int row);

    std::string m_pickFile;
    PickedRows m_rows;
    int m_transferResult = -1;
    CBaseListCtrl m_list;
    CBaseCheckBox m_toleranceOn;
    CBaseEdit m_tolerance;
    CBaseButton m_transfer, m_close, m_delete, m_clear;
};

// The IConPickWnd component: one window per lottery setting, the current one shown.
class CConPickWnd : public IConPickWnd {
public:
    CConPickWnd();
    ~CConPickWnd() override;
    CConPickWnd(const CConPickWnd&) = delete;
    CConPickWnd& operator=(const CConPickWnd&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND window) override;
    void Show(int nCmdShow) override;
    void DestroyWindows() override;
    HWND GetHwnd() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int AddPickedCondition(int code, int keep, const CUIntArray* values, const char* text, int extra,
                           int update) override;
    int TransferToFilter(IZovFilter* filter) override;
    void SelectWindow() override;

    CConPickDlg* Current() const { return m_current; }
    int WindowCount() const { return int(m_windows.size()); }
    // "%sCPW%X-%d%d%d.tmp" of the current setting; empty without the services.
    static std::string PickFileOfCurrentSetting();

private:
    std::vector<std::unique_ptr<CConPickDlg>> m_windows;
    CConPickDlg* m_current = nullptr;
};
