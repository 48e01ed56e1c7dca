/*
 * Declares the window for one item kind's skip list, together with the child pages it hosts and
 * the packed record that holds its view choices. The window is the hub: it owns the row table, the
 * shown subset, the gap columns, the sort keys, the filters and the pages. Data goes down to the
 * list page as row pointers and to the distribution page as row pointers plus gap columns. Both of
 * those pages keep a pointer back to the window, and both report and accept a selection as item
 * names. The settings page stands apart: it is built from a plain parent window and is read
 * through its check boxes.
 */
#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "tools/skip/KindPages.h"
#include "tools/skip/SkipDataFilter.h"
#include "tools/skip/SkipEngine.h"
#include "tools/skip/SkipListLogic.h"
#include "tools/skip/SkipWindows.h"
#include <memory>
#include <string>
#include <vector>

// Only pointers to these appear here, so the declarations are enough; code that calls a grid
// method needs the full definition.
class IZovGridCtrl;
class IZovFilter;
class IZovConWnd;

// The stored view record (configuration 4306), 12 bytes.
#pragma pack(push, 1)
struct SkipViewSetting {
    // A default-constructed record has run length 2 and zero everywhere else.
    uint8_t runLength = 2;
    uint8_t unused1 = 0;
    uint8_t distributionMode = 0;
    uint8_t leftFixedColumns = 0;
    uint8_t rightFixedColumns = 0;
    uint8_t distributionSort = 0;
    // Fills bytes 6 and 7 after the six single-byte fields, which puts distributionRows at offset
    // 8 and the end at 12. Removing it would shift that number in records already stored.
    uint8_t unused2[2] = {};
    int32_t distributionRows = 0;
};
#pragma pack(pop)
// Stops the build when a change alters the size, but not when two fields of equal size swap
// places; that would compile and misread stored records.
static_assert(sizeof(SkipViewSetting) == 12);

// The grid's columns from the display items (configuration 4300): 序号, 项目名称 and the shown
// indicators, the run columns named with runLength.
void SetDisplayColumns(IZovGridCtrl* grid, int runLength, bool nameLeft);

// Menu commands of the grid pages, handled by the window.
enum : UINT {
    // Menu commands and control notifications both arrive as WM_COMMAND, so these values must stay
    // clear of the window's control ids, which run from 1000 to 1188.
    ID_SKIP_KEEP_SELECTED = 3001,
    ID_SKIP_HIDE_SELECTED = 3002,
    ID_SKIP_TOGGLE_VIEW = 3003,
    ID_SKIP_CLOSE = 3006,
    ID_SKIP_SHOW_ALL = 3007,
    ID_SKIP_FILTER_BY_NAME = 3008,
    ID_SKIP_SEND_NUMBERS = 3009,
    ID_SKIP_COPY = 3010,
    ID_SKIP_KEEP_SINGLE = 3012,
    ID_SKIP_KEEP_EACH = 3013,
    ID_SKIP_DROP_SINGLE = 3014,
    ID_SKIP_DROP_EACH = 3015,
    // 61441 is 0xF001 and still fits the 16-bit id in WM_COMMAND. Keep it unsigned: read as a
    // signed short it would become -4095 and match no case.
    ID_SKIP_EXPORT_XLS = 61441,
    ID_SKIP_EXPORT_TXT = 61442,
};

// Dialog 1020: the switches of the list view.
class CSkipSettingsPage : public CBaseChildDialog {
public:
    // Ids are unique only within one dialog: 1188 is a check box here and IDC_SEND_CONDITIONS in
    // CSkipListWnd. Check for clashes before moving a control between the two.
    enum : UINT {
        IDD = 1020,
        IDC_GROUP = 1113,
        IDC_SORT = 1105,
        IDC_INDICATOR = 1110,
        IDC_DATA_FILTER = 1111,
        IDC_THEORY_AFTER_FILTER = 1188,
        IDC_SORT_SETTINGS = 1005,
        IDC_INDICATOR_SETTINGS = 1108,
        IDC_FILTER_SETTINGS = 1107,
    };
    explicit CSkipSettingsPage(CWnd* parent);
    static const DialogTemplate& Template();
    // Reads the control itself, as no copy of the state is kept, and any nonzero check value
    // counts as on.
    bool SortOn() const { return m_sort.GetCheck() != 0; }
    bool IndicatorOn() const { return m_indicator.GetCheck() != 0; }
    bool DataFilterOn() const { return m_dataFilter.GetCheck() != 0; }
    // Covers the three switches that have getters; m_theory is not among the parameters.
    void SetChecks(bool sort, bool indicator, bool dataFilter);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    void UpdateEnabling();
    CBaseGroupBox m_group;
    CBaseCheckBox m_sort, m_indicator, m_dataFilter, m_theory;
    CBaseButton m_sortSettings, m_indicatorSettings, m_filterSettings;
};

// The pages point to the window and the window owns the pages, so this declaration breaks the
// circle.
class CSkipListWnd;

// Dialog 1022: the list grid, one row per item.
class CSkipListGridPage : public CBaseChildDialog {
public:
    enum : UINT { IDD = 1022, IDC_GRID = 1055 };
    explicit CSkipListGridPage(CSkipListWnd* window);
    static const DialogTemplate& Template();
    void SetKind(SkipItemId kind) { m_kind = kind; }
    void SetColumns(int runLength);
    void Fill(const std::vector<const SkipRow*>& visible, const SkipViewSetting& view, int drawCount);
    // Names identify an item in both views, where a position could not: an item is a row here but
    // a column on the distribution page.
    void SelectByNames(const std::vector<std::string>& names, int drawCount);
    std::vector<std::string> GetSelectedNames();
    // Null until the grid has been assigned, since m_grid starts as nullptr.
    IZovGridCtrl* Grid() { return m_grid; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    void ColumnClick(int column);
    void ShowMenu();
    // Not owned: the window holds this page in a unique_ptr, so the page must never delete it.
    CSkipListWnd* m_window;
    IZovGridCtrl* m_grid = nullptr;
    SkipItemId m_kind = 0;
};

// Dialog 1023: the legend and the distribution grid, one column per item.
class CSkipDistributionPage : public CBaseChildDialog {
public:
    enum : UINT { IDD = 1023, IDC_LEGEND = 45678, IDC_DISTRIBUTION = 45679 };
    explicit CSkipDistributionPage(CSkipListWnd* window);
    static const DialogTemplate& Template();
    // Takes rows, while FillDistribution takes gap columns with their own sort code and row limit,
    // so new contents for the page need both calls.
    void FillLegend(const std::vector<const SkipRow*>& visible);
    void FillDistribution(const std::vector<GapColumn>& columns, int sortCode, int rowsShown, int drawCount);
    void SelectByNames(const std::vector<std::string>& names, int drawCount);
    std::vector<std::string> GetSelectedNames(int drawCount);
    IZovGridCtrl* Legend() { return m_legend; }
    IZovGridCtrl* Distribution() { return m_distribution; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    void LayoutGrids();
    void SyncLegendFromDistribution();
    void SyncDistributionFromLegend();
    void ShowMenu();
    CSkipListWnd* m_window;
    IZovGridCtrl* m_legend = nullptr;
    IZovGridCtrl* m_distribution = nullptr;
};

// Dialog 1019: the skip list of one item kind.
class CSkipListWnd final : public CSkipFeatureWnd {
public:
    enum : UINT {
        IDD = 1019,
        IDC_CLOSE = 1000,
        IDC_COMPUTE = 1001,
        IDC_EXPORT = 1003,
        IDC_LIST_SETTINGS = 1004,
        IDC_TOGGLE = 1156,
        IDC_SEND_NUMBERS = 1187,
        IDC_SEND_CONDITIONS = 1188,
        IDC_LEFT_FIXED = 1159,
        IDC_RIGHT_FIXED = 1160,
        IDC_RUN_LENGTH = 1161,
        IDC_LEFT_LABEL = 1114,
        IDC_RIGHT_LABEL = 1115,
        IDC_RUN_LABEL = 1116,
        IDC_HINT_GROUP = 1165,
        IDC_HINT = 1045,
    };
    CSkipListWnd();
    ~CSkipListWnd() override;
    static const DialogTemplate& Template();

    BOOL CreateIn(CWnd* parent) override;
    void SelectKind(int kind, FunctionId id) override;
    void RefreshData() override;

    void Recompute(bool askKindPage = true);
    void FillGrids();
    void ToggleMode();
    void KeepSelected();
    void HideSelected();
    void ShowAllItems();
    void CopySelection();
    // The exported file's name without extension; "" when there is nothing to export.
    std::string ExportName() const;
    void ExportGrid(UINT command);
    void ShowItemDetails();
    void FilterByName();
    // Takes the finished filter as an argument, so it can run without going through FilterByName.
    void ApplyFilterByName(const NameFilter& filter);
    void SendNumbers();
    // target: where the conditions go, the host's condition-picking window when null.
    void SendConditions(UINT command, class IConPickWnd* target = nullptr);
    // The item numbers of the selection, in selection order.
    std::vector<int> SelectedItems();
    // Builds the ticket set 转缩水 posts: null on failure (nothing posted).
    class ICodeData* MakeTicketSet(const std::vector<int>& items);

    const SkipRowTable& Rows() const { return m_rows; }
    // Returns the live vector, not a copy. Iterators and element addresses taken from it may
    // dangle once the window rebuilds it.
    const std::vector<const SkipRow*>& Visible() const { return m_visible; }
    const std::vector<GapColumn>& GapColumns() const { return m_gapColumns; }
    // Writable, but a change made through it touches only the record in memory; this accessor
    // neither refills the grids nor stores the record.
    SkipViewSetting& ViewSetting() { return m_view; }
    // Points to the first of SORT_KEY_COUNT keys; the pointer carries no length, so callers must
    // bound their loops by that constant.
    SortKey* SortKeys() { return m_sortKeys; }
    IndicatorSetting* Filter() { return m_indicatorFilter; }
    SkipKindParam& KindParam() { return m_kindParam; }
    // This and the other page getters return null while the page does not exist, and ownership
    // stays with the window.
    CSkipListGridPage* ListPage() { return m_listPage.get(); }
    CSkipDistributionPage* DistributionPage() { return m_distributionPage.get(); }
    CSkipSettingsPage* SettingsPage() { return m_settingsPage.get(); }
    CListSettingsPage* ListSettingsPage() { return m_listSettingsPage.get(); }
    CBaseChildDialog* KindPage() { return m_kindPage.get(); }
    CSkipEngine& Engine() { return m_engine; }
    SkipItemId Kind() const { return m_kind; }
    const std::string& FilterLabel() const { return m_filterLabel; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

private:
    void StoreView();
    void Layout();
    void RemoveEmptyBoxRows();
    void RefillAll();
    void ListSettings();
    void SortSettings();
    void IndicatorSettings();
    void DataFilterSettings();
    int DrawCount() const;
    // Only the exact value 1 selects the distribution; 0, the default, and an unexpected stored
    // byte such as 2 both count as the list view.
    bool DistributionView() const { return m_view.distributionMode == 1; }

    SkipViewSetting m_view;
    SkipKindParam m_kindParam;
    SkipRowTable m_rows;
    // Non-owning pointers, to be rebuilt whenever the rows they refer to are moved or destroyed.
    std::vector<const SkipRow*> m_visible;
    std::vector<HitSeries> m_series;
    std::vector<GapColumn> m_gapColumns;
    CSkipEngine m_engine;
    SortKey m_sortKeys[SORT_KEY_COUNT] = {};
    IndicatorFilter m_indicatorFilter;
    std::string m_sortLabel, m_filterLabel;
    CSkipDataFilter m_dataFilter;
    FunctionId m_functionId = 0;
    SkipItemId m_kind = 0;
    int m_sortCode = 0, m_rowsShown = 0;
    // Held by its base type so that different page classes can fit, which relies on that base
    // having a virtual destructor. Members are destroyed in reverse order, so the pages declared
    // from here on go before the rows, columns and engine above.
    std::unique_ptr<CBaseChildDialog> m_kindPage;
    std::unique_ptr<CSkipSettingsPage> m_settingsPage;
    std::unique_ptr<CListSettingsPage> m_listSettingsPage;
    std::unique_ptr<CSkipListGridPage> m_listPage;
    std::unique_ptr<CSkipDistributionPage> m_distributionPage;
    // Six matches the window's button ids without IDC_EXPORT, which has m_export; another plain
    // button needs a larger array.
    CBaseButton m_buttons[6];
    CBaseMenuButton m_export;
    CBaseComboBox m_leftFixed, m_rightFixed, m_runLength;
    CBaseGroupBox m_hintGroup;
};
