#pragma once
#include "interfaces/ConfigRecords.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseRadioButton.h"

class IConfig;
class IDrawData;

namespace zovother {

// The print setup dialog "打印设置": paper, margins, orientation, style, rows, columns, line
// spacing and description of the print settings (configuration id 4210). OK stores them.
class CPrintSetupDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 2019,
        IDC_PAPER = 8104,
        IDC_WIDTH = 8105,
        IDC_HEIGHT = 8106,
        IDC_TOP = 8107,
        IDC_LEFT = 8108,
        IDC_BOTTOM = 8109,
        IDC_RIGHT = 8110,
        IDC_SPIN_TOP = 8114,
        IDC_SPIN_LEFT = 8115,
        IDC_SPIN_BOTTOM = 8116,
        IDC_SPIN_RIGHT = 8117,
        IDC_SPIN_WIDTH = 8118,
        IDC_SPIN_HEIGHT = 8119,
        IDC_PAPER_GROUP = 8120,
        IDC_MARGIN_GROUP = 7135,
        IDC_STYLE_GROUP = 8121,
        IDC_SIMPLE_GROUP = 9198,
        IDC_PORTRAIT = 8124,
        IDC_LANDSCAPE = 8123,
        IDC_SIMPLE = 8845,
        IDC_TABLE = 8846,
        IDC_BLANK_ON = 8633,
        IDC_BLANK_OFF = 8634,
        IDC_SPACING = 8950,
        IDC_ROWS = 8949,
        IDC_COLUMNS = 9200,
        IDC_DESCRIPTION = 8847,
    };
    // The paper types of the list, in list order; the last is "自定义大小".
    static constexpr int kPaperCount = 5;

    CPrintSetupDlg(IConfig* config, CWnd* parent, IDrawData* drawData = nullptr);
    static const DialogTemplate& Template();
    // The paper type of a size in tenths of a millimetre (either order); kPaperCount - 1 for none.
    static int PaperTypeOf(int widthTenths, int heightTenths);
    // Column entries of the list for a lottery family and number count.
    static int ColumnChoices(int family, int numberCount);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    PrintSettings settings{};

private:
    void SelectPaperFromEdits();
    void SetRadioPair(CBaseRadioButton& on, CBaseRadioButton& off);

    IConfig* m_config;
    IDrawData* m_drawData;
    bool m_filling = false;
    CBaseButton m_ok, m_cancel;
    CBaseRadioButton m_portrait, m_landscape, m_simple, m_table, m_blankOn, m_blankOff;
    CBaseGroupBox m_groups[4];
    CBaseEdit m_edits[9];
    CBaseComboBox m_paper, m_columns;
    CSpinButtonCtrl m_spins[6];
};

} // namespace zovother
