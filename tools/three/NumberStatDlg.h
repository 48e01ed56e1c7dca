#pragma once
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "tools/three/NumberCounts.h"
#include "tools/three/ToolDialog.h"
#include <cstdint>

#pragma pack(push, 1)
// Configuration item 4504, 28 bytes.
struct NumberStatSettings {
    uint32_t ascending = 0;   // 1 = 升序, 0 = 降序
    uint32_t singleDigit = 1; // 1: each item one digit, 0: two digits
    int32_t groupSize = 3;    // 1-7
    int32_t takeFirst = 0;    // 0 = 全部, 1-9
    int32_t columns = 10;     // values per report line, 0 = no wrapping
    uint32_t recentDraws = 0; // 0 = all draws
    uint8_t reverseImport = 0;
    uint8_t padding[3] = {};
};
#pragma pack(pop)
static_assert(sizeof(NumberStatSettings) == 28);

// Shared by the two number statistics windows: the input box's files and the draw import.
namespace numberinput {
// The texts of chosen text files, each followed by CR LF CR LF.
std::string OpenTextFiles(CWnd* owner);
// One line per big base of the chosen big-base files: its numbers "%03d ", then CR LF.
std::string OpenBigBaseFiles(CWnd* owner);
// current, then CR LF CR LF when current is not empty, then added.
CString Join(const CString& current, const std::string& added);
// The last recent draws (all when 0), "%0*d " each, oldest first unless reverse.
std::string DrawsText(int recent, bool reverse);
// The recent-draws combo text as a count: negative 0, above the draw count the draw count.
int RecentFromText(const CString& text);
} // namespace numberinput

// "号码统计" (84): per position, how often each digit or two-digit value occurs.
class CNumberStatDlg : public CToolDialog {
public:
    enum : UINT {
        IDD = 5004,
        IDC_CLOSE = 5000,
        IDC_IMPORT = 5001,
        IDC_REPORT = 5032,
        IDC_COLUMNS = 5044,
        IDC_INPUT = 5045,
        IDC_TAKE_FIRST = 5048,
        IDC_COUNT = 5059,
        IDC_CLEAR = 5060,
        IDC_OPEN = 5061,
        IDC_SAVE = 5062,
        IDC_COMPOSE = 5063,
        IDC_DESCENDING = 5066,
        IDC_ASCENDING = 5067,
        IDC_GROUP3 = 5070,
        IDC_GROUP7 = 5074,
        IDC_ONE_DIGIT = 5075,
        IDC_LIST1 = 5076,
        IDC_LIST7 = 5082,
        IDC_TWO_DIGITS = 5083,
        IDC_GROUP2 = 5086,
        IDC_GROUP1 = 5087,
        IDC_FORWARD = 5088,
        IDC_REVERSE = 5089,
        IDC_RECENT = 5199,
        IDC_RECENT_LABEL = 5201,
        IDC_RECENT_UNIT = 5202,
        IDC_GROUP_LABEL = 5203,
        IDC_DIGITS_LABEL = 5204,
        IDC_TAKE_LABEL = 5205,
        IDC_TAKE_UNIT = 5206,
        IDC_COLUMNS_LABEL = 5207,
        CMD_OPEN_TEXT = 65440,
        CMD_OPEN_PRJ = 65442,
    };
    explicit CNumberStatDlg(CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    bool OnCount();
    void OnCompose();
    void OnImportDraws();
    void BuildReport();
    void UpdateButtons();
    const NumberStatSettings& Settings() const { return m_settings; }
    const std::vector<CountTable>& Tables() const { return m_tables; }
    CBaseListCtrl& PositionList(int p) { return m_lists[p]; }

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    void Layout(int cx, int cy);
    void FillLists();
    void Store() { WriteSettings(4504, &m_settings, sizeof m_settings); }
    void SetInput(const CString& text);
    UINT GroupRadio(int size) const;

    NumberStatSettings m_settings;
    CString m_inputText;
    std::vector<CountTable> m_tables;
    CBaseScrollEdit m_input, m_report;
    CBaseListCtrl m_lists[7];
    CBaseComboBox m_take, m_columns, m_recent;
    CBaseMenuButton m_open;
    bool m_ready = false;
};
