/*
 * Declares a dialog page built around one in-memory TrackLibrary, with two grids, a category list,
 * a tab control and a scrolling edit box around it. Input reaches the page through the OnCommand,
 * OnNotify and WindowProc overrides. Outside code reads the page's state through inline accessors,
 * several of which hand out references or raw pointers into the page instead of copies. What they
 * return is therefore usable only while the page object lives, and a reference shows later changes
 * too.
 */
#pragma once
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "tools/three/ToolDialog.h"
#include "tools/three/ToolOptions.h"
#include "tools/three/TrackData.h"
#include <functional>
#include <map>

// The forward declaration is enough because this header only stores, takes and returns pointers to
// the grid. A source file that calls a method on TrackGrid() or SummaryGrid() needs the full
// definition.
class IZovGridCtrl;

// "大底跟踪" page (5009): the tracking library, its categories, lists and search.
class CBigBaseTrackPage : public CToolDialog {
public:
    enum : UINT {
        IDD = 5009,
        IDC_FIND = 5046,
        IDC_TRACK_SETTINGS = 5063,
        IDC_TRACK_TO_STAGE = 5064,
        IDC_SUMMARY_SETTINGS = 5065,
        IDC_SUMMARY_TO_STAGE = 5066,
        IDC_TAB = 5101,
        IDC_STAGE = 5102,
        IDC_CATEGORIES = 5115,
        IDC_RECENT = 5116,
        IDC_RECENT_COUNT = 5117,
        IDC_RECENT_LABEL = 5118,
        IDC_CUSTOM = 5120,
        IDC_CATEGORISED = 5123,
        IDC_UNCATEGORISED = 5124,
        IDC_ALL_RESULTS = 5125,
        IDC_CAT_DELETE = 5128,
        IDC_CAT_MODIFY = 5129,
        IDC_IMPORT = 5130,
        IDC_EXPORT_LIBRARY = 5131,
        IDC_CAT_ADD = 5132,
        IDC_CAT_CLEAR = 5133,
        IDC_DELETE_RESULTS = 5134,
        IDC_CLEAR_RESULTS = 5135,
        IDC_TRACK_EXPORT = 5136,
        IDC_STAGE_OPEN = 5137,
        IDC_STAGE_SAVE = 5138,
        IDC_STAGE_CLEAR = 5139,
        IDC_SEARCH_GROUP = 5140,
        IDC_DISPLAY_GROUP = 5141,
        IDC_SUMMARY_EXPORT = 5142,
        IDC_NAMES = 5146,
        IDC_ISSUE_FROM = 5148,
        IDC_ISSUE_TO = 5149,
        IDC_BY_ISSUE = 5150,
        IDC_BY_NAME = 5151,
        IDC_ALL_DATA = 5152,
        IDC_CURRENT_DATA = 5153,
        IDC_SHOW = 5155,
        IDC_ISSUE_DASH = 5154,
        IDC_BY_COUNT = 5156,
        IDC_COUNT_FROM = 5157,
        IDC_COUNT_STRAIGHT = 5158,
        IDC_COUNT_BOX = 5159,
        IDC_EXCLUDE = 5160,
        IDC_MODE_STRAIGHT = 5161,
        IDC_SCOPE_LABEL = 5162,
        IDC_MODE_BOX = 5163,
        IDC_BY_MODE = 5164,
        IDC_COUNT_TO = 5165,
        IDC_COUNT_DASH = 5166,
        IDC_SEARCH_LINE = 5167,
        IDC_TOGGLE = 5180,
        // The two grid ids are above 65535, while WM_COMMAND carries an id in a 16-bit word: 90002
        // would arrive there as 24466. The idFrom field of a WM_NOTIFY header is wide enough for
        // the whole value.
        IDC_TRACK_GRID = 90002,
        IDC_SUMMARY_GRID = 90003,
    };
    // Menu commands and control notifications both arrive as WM_COMMAND, so these values must stay
    // distinct from the control ids above and fit in 16 bits. The highest one, 65449, leaves
    // little room below 65535.
    enum : UINT {
        CMD_IMPORT_APPEND = 6001,
        CMD_IMPORT_REPLACE = 6002,
        CMD_UNCATEGORISE = 4001,
        CMD_NEW_CATEGORY = 4002,
        // The first and last id of a block, both included, which gives 999 ids from 3001 to 3999.
        // A new command must not be placed inside it.
        CMD_ASSIGN_FIRST = 3001,
        CMD_ASSIGN_LAST = 3999,
        CMD_MOVE_UP = 61440,
        CMD_MOVE_DOWN = 61952,
        CMD_TRACK_TXT = 65445,
        CMD_TRACK_XLS = 65447,
        CMD_SUMMARY_TXT = 65448,
        CMD_SUMMARY_XLS = 65449,
    };
    CBigBaseTrackPage(CWnd* parent, ToolOptionBlock* options);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Empty on purpose of behaviour: Enter and Escape in a dialog lead to OnOK and OnCancel, and
    // the default handlers would end the dialog. Here both keys leave the page open.
    void OnOK() override {}
    void OnCancel() override {}
    // A general refresh request only goes as far as RefreshIssues; it does not call RefreshChain
    // or Search directly.
    void Refresh() override { RefreshIssues(); }

    void AddResults(bool classify, const BigBaseCheckRecord* records, int count);
    void RefreshChain(bool select = true);
    void Search();
    bool ReadLibrary(const CString& path, bool replace);
    bool WriteLibrary(const CString& path);
    void RefreshIssues();
    void FillCategoryList();
    void UpdateControls();
    void ShowTab(int tab);
    // Category commands.
    void OnAddCategory();
    void OnRenameCategory();
    void OnDeleteCategories();
    void OnClearCategories();
    void OnMoveCategory(int from, int to);
    void OnAssignCategory(int category); // -1 takes the category away
    void OnNewCategoryForSelection();
    void OnDeleteResults(bool displayedAll);

    // Gives write access to the page's own library. A change made through this reference does not
    // by itself redraw a list or save anything; the caller has to trigger that.
    TrackLibrary& Library() { return m_lib; }
    // A reference to the live vector, so iterators and element references into it break when the
    // page refills it. Copy it before calling anything that may search or refresh.
    const std::vector<int>& Displayed() const { return m_shown; }
    const std::vector<TrackSummaryRecord>& Summary() const { return m_summary; }
    IZovGridCtrl* TrackGrid() const { return m_trackGrid; }
    IZovGridCtrl* SummaryGrid() const { return m_summaryGrid; }
    CString LibraryPath() const { return m_path; }
    bool LibraryRefused() const { return m_refused; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    void SaveOwn();
    void SaveOptions();
    void BuildColumns(IZovGridCtrl* grid, int configId);
    void FillTrackList();
    void FillSummaryList();
    // Returned by value, so the caller keeps a stable list even if the page's own vectors change
    // while it works through the selection.
    std::vector<int> SelectedResults() const;
    std::vector<std::string> ChosenCategories() const;
    void Layout(int cx, int cy);
    // The result menu of a right click on the result with that index.
    void ResultMenu(int clicked);
    void CategoryMenu();
    void ToStage(IZovGridCtrl* grid);
    void HeaderSettings(bool tracking);
    void ImportLibrary(bool replace);
    void ExportLibrary();
    void FillIssueBox(CBaseComboBox& box);
    bool AskName(const char* caption, CString& name);

    // The commands of the popup menu shown last, each with its action: one table per menu, so the
    // commands of one menu never run another's action.
    std::map<UINT, std::function<void()>> m_menuActions;
    // Has no initializer here, unlike the grid pointers, so each constructor must set it. The raw
    // pointer does not keep the block alive.
    ToolOptionBlock* m_options;
    TrackLibrary m_lib;
    std::vector<int> m_shown;
    std::vector<TrackSummaryRecord> m_summary;
    // Both grid pointers start as null, and the accessors return them unchecked, so a caller that
    // may run before the grids exist must test for null.
    IZovGridCtrl* m_trackGrid = nullptr;
    IZovGridCtrl* m_summaryGrid = nullptr;
    CBaseTabCtrl m_tab;
    CBaseListCtrl m_categories;
    CBaseComboBox m_recent, m_issueFrom, m_issueTo;
    CBaseEdit m_names, m_countFrom, m_countTo;
    CBaseScrollEdit m_stage;
    CBaseMenuButton m_import, m_trackExport, m_summaryExport;
    CBaseButton m_toggle, m_trackToStage, m_summaryToStage;
    CString m_path;
    bool m_refused = false; // the own file could not be read: never written over
    bool m_leftShown = true, m_fillFrom = true, m_fillTo = true, m_ready = false;
};
