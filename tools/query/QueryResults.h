#pragma once
#include "platform/DialogTemplate.h"
#include "toolkit/controls/BaseDialog.h"
#include <cstdint>
#include <vector>

class IZovGridCtrl;
class IConditionOrder;
class CWnd;

#pragma pack(push, 1)
// Configuration item 4310, shared by the number query and the feature-string query.
struct QueryOptions {
    uint8_t exportMode; // 0 result rows, 1 additional rows, 2 both, 3 all rows
    uint8_t reserved[5];
    int32_t rowsBefore; // 0-5
    int32_t rowsAfter;  // 0-5
};
#pragma pack(pop)
static_assert(sizeof(QueryOptions) == 14, "QueryOptions is 14 bytes");

constexpr int kQueryOptionsId = 4310;
QueryOptions ReadQueryOptions();

// Control ids both query windows share.
enum : UINT {
    IDC_QUERY_INFO = 5031,
    IDC_QUERY_FIRST = 5041,
    IDC_QUERY_PREVIOUS = 5042,
    IDC_QUERY_NEXT = 5043,
    IDC_QUERY_LAST = 5044,
    IDC_QUERY_OMISSION = 5045,
    IDC_QUERY_OPTIONS = 5046,
    IDC_QUERY_EXPORT = 5047,
};

// The answers of a query window and how they show in its draw table.
class CQueryResults {
public:
    std::vector<int> results;
    int resultLength = 1;
    int currentResult = -1;
    QueryOptions options{};
    IZovGridCtrl* grid = nullptr;
    int drawColumn = 2;

    void Clear() {
        results.clear();
        currentResult = -1;
    }
    // Colours and row data after every query, options change or reset.
    void MarkRows();
    // The current result's marker in column 0 and the scroll position; -1 removes it.
    void Select(int k);
    // The navigation buttons of owner; extraButton (5049 or 0) follows 5045.
    void UpdateButtons(CWnd* owner, UINT extraButton);
    // "导出": the rows of the export mode to the file the grid asks for.
    void Export(CWnd* owner, const char* nameFormat);
    // Excludes the rows the export mode leaves out; false with the message when nothing to export.
    bool PrepareExport(CWnd* owner);
    // The K-line of the reference draws (result + referenceOffset, when it exists).
    void ShowOmission(const char* title, int referenceOffset);
};

// "查询选项" (dialog 3002).
class CQueryOptionsDlg final : public CBaseDialog {
public:
    enum : UINT {
        IDD = 3002,
        IDC_EXPORT_GROUP = 5051,
        IDC_RESULT_RELATED = 5053,
        IDC_RESULT_ROWS = 3078,
        IDC_EXTRA_ROWS = 3079,
        IDC_ALL_ROWS = 5055,
        IDC_EXTRA_GROUP = 5052,
        IDC_BEFORE = 5057,
        IDC_AFTER = 5058,
        IDC_COLUMNS = 5050,
    };
    CQueryOptionsDlg(IConditionOrder* order, CWnd* parent);
    static const DialogTemplate& Template();
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    bool ColumnsChanged() const { return m_columnsChanged; }
    QueryOptions& Record() { return m_record; }

private:
    void UpdateChecks();
    IConditionOrder* m_order;
    QueryOptions m_record{};
    bool m_columnsChanged = false;
};
