#pragma once
#include "interfaces/IValidate.h"
#include "platform/CString.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include <string>
#include <vector>

class IZovFilter;
class IZovGridCtrl;

// Configuration value 4203 (16 bytes).
struct ValidateSettings {
    int32_t rangeMode;      // 0 all periods, 1 the most recent
    int32_t recentCount;    // selected entry of the period list + 1, 0 none
    int32_t conditionScope; // 1 enabled conditions, 0 all (kept, not used by the run)
    int32_t toleranceCheck; // "启用容错验证"
};
static_assert(sizeof(ValidateSettings) == 16, "ValidateSettings is 16 bytes");

// The engine's error text laid out for reading: groups, conditions and items on lines of
// their own, indented by level.
std::string LayoutDetailText(const char* text);

// Dialog 8420 "详细错误原因".
class CErrorDetailDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 8420, IDC_HEADER = 9169, IDC_TEXT = 9170, IDC_EXPORT = 3 };
    CErrorDetailDlg(const CString& header, const CString& text, CWnd* parent = nullptr);
    const CString& Header() const { return m_header; }
    CString ShownText() const;
    // Writes the header, two line ends and the box's text to path; false when it cannot.
    bool ExportTo(const char* path) const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CString m_header, m_text;
    CFont m_font;
    CBaseScrollEdit m_edit;
    CBaseButton m_export, m_close;
};

// Dialog 6061 "验证": the conditions of the list or of a file checked against the past draws.
class CValidateDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 6061,
        IDC_RUN = 6006,
        IDC_EXPORT = 6007,
        IDC_CLOSE = 6008,
        IDC_BROWSE = 6009,
        IDC_ALL = 6010,
        IDC_PATH = 6011,
        IDC_RECENT = 6012,
        IDC_COUNT = 6013,
        IDC_PERIODS_LABEL = 6014,
        IDC_RANGE_BOX = 6015,
        IDC_SCOPE_BOX = 6016,
        IDC_ENABLED = 6017,
        IDC_EVERY = 6018,
        IDC_TOLERANCE = 6019,
        IDC_SOURCE_BOX = 6020,
        IDC_FROM_LIST = 6021,
        IDC_FROM_FILE = 6022,
        IDC_STATISTICS = 6023,
        IDC_GRID = 2001,
    };
    explicit CValidateDlg(IZovFilter* listFilter, CWnd* parent = nullptr);
    ~CValidateDlg() override;

    void Run();
    void Browse();
    // The file filter read from path (what "浏览" does after the file dialog).
    void LoadFileFilter(const char* path);
    void OpenDetail(int row);
    // The K-line chart of the 详细信息 row's column (正确遗漏, 正确数 or 错误数); other columns show nothing.
    void ShowChart(int column);
    IZovGridCtrl* Grid() const { return m_grid; }
    IZovFilter* FileFilter() const { return m_fileFilter; }
    // Chart arrays of the last run.
    const std::vector<int>& RowDraws() const { return m_rowDraws; }
    const std::vector<int>& CorrectDraws() const { return m_correctDraws; }
    const std::vector<int>& CorrectGaps() const { return m_correctGaps; }
    int OpenGap() const { return m_openGap; }
    // The header and detail of a row as a double click shows them.
    CString DetailHeader(int row) const;

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void UpdateStates();
    void FitColumns();
    void ReleaseFileFilter();
    void StoreSettings();
    void Radio(UINT on, UINT off);

    IZovFilter* m_listFilter;
    IZovFilter* m_fileFilter = nullptr;
    IZovGridCtrl* m_grid = nullptr;
    std::vector<int> m_rowDraws, m_rowCorrect, m_rowErrors, m_correctDraws, m_correctGaps;
    int m_openGap = 0;
    int m_lastHeight = 0;
    CBaseButton m_run, m_export, m_close, m_browse;
};

// The IValidate component.
class CValidate : public IValidate {
public:
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND owner) override;
    int Run(IZovFilter* filter) override;
    ~CValidate() override = default;
};
