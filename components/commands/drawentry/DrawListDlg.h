#pragma once
#include "interfaces/LotteryDescription.h"
#include "platform/CString.h"
#include "platform/Time.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <vector>

class IConfig;
class IDataMan;
class IDrawData;
class IDrawRecord;
class IInput;
class IZovMain;

namespace zovcmd {

class CZovCmdApp;
class CDrawEntryDlg;

// The draw history of the open lottery, where draws are added, changed and deleted (6000).
// Ends with IDOK when the data manager accepted any change.
class CDrawListDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 6000,
        IDC_LIST = 6000,
        IDC_TITLE = 1056,
        IDC_ADD = 6003,
        IDC_MODIFY = 6001,
        IDC_DELETE = 6002,
        IDC_SHOW_ALL = 1121,
        IDC_FRAME = 1057,
    };
    enum class Layout { None, ThreeDigit, Digit, RedBlue, Ball, Card };

    CDrawListDlg(IZovMain* host, IDrawData* data, IConfig* config, IInput* input, CWnd* parent = nullptr);
    static const DialogTemplate& Template();
    static Layout LayoutOf(int family, uint32_t lotteryId);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnShowAll();
    void FillList(BOOL showAll);

    // The entry steps of each layout.
    void AddThreeDigitDraw();
    void ModifyThreeDigitDraw(int row);
    void AddDigitDraw();
    void ModifyDigitDraw(int row);
    void AddBallDraw();
    void ModifyBallDraw(int row);
    void AddCardDraw();
    void ModifyCardDraw(int row);

    Layout GetLayout() const { return m_layout; }
    BOOL IsChanged() const { return m_changed; }
    int GetFirstListed() const { return m_firstListed; }
    int GetDrawCount() const { return m_drawCount; }

private:
    // The newest draw, which the proposals of an add start from; none in an empty history.
    struct LastDraw {
        bool exists = false;
        CTime time;
        int issue = 0;
    };
    LastDraw ReadLastDraw();
    IDrawRecord* RecordOfRow(int row);
    bool IsTestOnlyRow(int row) const;
    std::vector<CString> CellsOf(int index, IDrawRecord* record, bool testOnlyRow);
    void InsertColumns();
    void AppendRow(const std::vector<CString>& cells);
    void SetCells(int row, int firstColumn, const std::vector<CString>& cells);
    void FitColumn(int column, const CString& text);
    void SelectRow(int row);
    void SelectLastRow();
    // The shipped-history rule of a change; false (and the message shown) when refused.
    bool MayModify(IDrawRecord* record);
    void PrepareEntry(CDrawEntryDlg& dlg, BOOL add);
    // After the data manager accepted: the row is written and the list counts as changed.
    void RowAdded(const std::vector<CString>& cells);
    void RowRewritten(int row, const std::vector<CString>& numberCells);
    void AddFailed();
    void ModifyFailed();
    bool SeveralADay() const { return m_desc && m_desc->drawsPerDay > 1; }
    CString FirstIssueText(const CTime& day) const;
    CString DigitsOf(const uint8_t* numbers, int from, int count, bool twoDigits) const;
    void SetText(UINT id, const char* text);

    CString m_title;
    IDataMan* m_dataMan = nullptr;
    BOOL m_changed = FALSE;
    int m_lotteryId = 0;
    int m_firstListed = 0;
    std::vector<int> m_measuredLength; // per column: the longest text measured
    int m_drawCount = 0;

    IZovMain* m_host;
    IDrawData* m_data;
    IConfig* m_config;
    IInput* m_input;
    const LotteryDescription* m_desc = nullptr;
    Layout m_layout = Layout::None;
    CBaseListCtrl m_list;
    CBaseButton m_add, m_modify, m_delete, m_showAll, m_exit;
    CBaseGroupBox m_frame;
};

// Puts the draw list into the module's table of dialog runners.
void InstallDrawEntryDialogs(CZovCmdApp& app);

} // namespace zovcmd
