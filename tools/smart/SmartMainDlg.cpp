/*
 * Runs one number-selection method at a time behind a settings page, three grids and a set of
 * buttons. OpenMethod builds the method and its page, lays out the window and computes everything
 * once. After that, buttons, menu and Enter arrive in OnCommand; to compute, the page writes its
 * controls into m_settings, the method takes them, analyses the draws up to m_drawIndex and fills
 * the grids. The selection lives in the method as 1000 flags, one per number from 000 to 999.
 * Computing, deleting and opening a file each store a copy of flags and settings, which undo and
 * redo walk through.
 */
#include "tools/smart/SmartMainDlg.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IFunctionWnd.h"
#include "interfaces/IKLine.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/LotteryDescription.h"
#include "interfaces/Messages.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseMenu.h"
#include "tools/smart/DigitClassMethod.h"
#include "tools/smart/DigitClassPage.h"
#include "tools/smart/FollowMethod.h"
#include "tools/smart/FollowPage.h"
#include "tools/smart/MagicMethod.h"
#include "tools/smart/MagicPage.h"
#include "tools/smart/PositionMethod.h"
#include "tools/smart/PositionPage.h"
#include "tools/smart/PyramidMethod.h"
#include "tools/smart/PyramidPage.h"
#include "tools/smart/TriSmartApp.h"
#include <algorithm>
#include <cstring>
#include <string>

namespace {
constexpr int kGap = 5;

struct ButtonRow {
    UINT id;
    const char* caption;
};
// The twelve buttons in control order.
const ButtonRow kButtons[12] = {
    {CSmartMainDlg::IDC_COMPUTE, "组号"},     {CSmartMainDlg::IDC_SEND, "缩水"},
    {CSmartMainDlg::IDC_DELETE, "删除"},      {CSmartMainDlg::IDC_UNDO, "撤销"},
    {CSmartMainDlg::IDC_REDO, "恢复"},        {CSmartMainDlg::IDC_SAVE, "保存"},
    {CSmartMainDlg::IDC_OPEN, "打开"},        {CSmartMainDlg::IDC_EXPORT, "导出"},
    {CSmartMainDlg::IDC_DETAILS, "详细信息"}, {CSmartMainDlg::IDC_HISTORY, "历史中出"},
    {CSmartMainDlg::IDC_COPY, "拷贝"},        {CSmartMainDlg::IDC_CLOSE, "关闭"},
};

CString IssueLabel() {
    IZovPubFunc* pub = SmartApp().pubFunc;
    const char* label = pub ? pub->GetIssueLabel(1) : nullptr;
    return label ? label : "";
}

void Inform(CWnd* owner, const char* text) {
    owner->MessageBox(text, "提示信息", MB_ICONINFORMATION);
}
} // namespace

const DialogTemplate& CSmartMainDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "", 0, 0, 500, 320, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, nullptr, 0, {}};
        // Positions stay zero because Layout places the buttons; only the size counts, since
        // Layout measures the Close button and gives its size to the rest.
        for (const ButtonRow& b : kButtons)
            d.items.push_back(
                {b.id, "Button", b.caption, 0, 0, 46, 14, BS_PUSHBUTTON | WS_TABSTOP, 0, WS_VISIBLE});
        return d;
    }();
    return t;
}

CSmartMainDlg::CSmartMainDlg(CWnd* parent) : CBaseChildDialog(Template(), parent) {
    IDrawData* data = SmartApp().drawData;
    const LotteryDescription* info = data ? data->GetLotteryInfo() : nullptr;
    // Set for games with two or more draws a day; FullRecompute then does not call ComputeHistory.
    m_severalDrawsPerDay = info && info->drawsPerDay >= 2 ? 1 : 0;
}

CSmartMainDlg::~CSmartMainDlg() = default;

int CSmartMainDlg::DrawCount() const {
    IDrawData* data = SmartApp().drawData;
    return data ? data->GetDrawCount(0) : 0;
}

BOOL CSmartMainDlg::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    for (int i = 0; i < 12; ++i)
        m_buttons[i].SubclassDlgItem(kButtons[i].id, this);
    const RECT empty = {0, 0, 0, 0};
    const UINT ids[3] = {IDC_NUMBER_GRID, IDC_STAT_GRID, IDC_HISTORY_GRID};
    IZovGridCtrl** grids[3] = {&m_numberGrid, &m_statGrid, &m_historyGrid};
    for (int i = 0; i < 3; ++i) {
        *grids[i] = static_cast<IZovGridCtrl*>(SmartApp().Create("ZovGrid.dll", "IZovGridCtrl"));
        if (*grids[i])
            (*grids[i])->Create(&empty, this, ids[i], 0, 0, TRUE);
    }
    // Rows are what 删除 and the double-click act on.
    if (m_numberGrid)
        m_numberGrid->SetSelectionMode(GRIDCTRL_SEL_ROWS);
    if (m_historyGrid)
        m_historyGrid->SetSelectionMode(GRIDCTRL_SEL_ROW);
    std::memset(&m_settings, 0, sizeof m_settings);
    if (IConfig* config = SmartApp().config)
        config->GetValue(kSmartSettingsId, &m_settings, int(sizeof m_settings));
    return TRUE;
}

void CSmartMainDlg::OnDestroy() {
    // The page's window goes before its object, and each grid's window before the grid is
    // released. The grid pointers end as null, so a later OnSize finds no number grid and skips
    // Layout.
    if (m_page && m_page->GetSafeHwnd())
        m_page->DestroyWindow();
    m_page.reset();
    m_method.reset();
    for (IZovGridCtrl** grid : {&m_numberGrid, &m_statGrid, &m_historyGrid}) {
        if (*grid) {
            (*grid)->Destroy();
            SmartApp().Release(*grid);
        }
        *grid = nullptr;
    }
    m_buttonList.clear();
    CBaseChildDialog::OnDestroy();
}

void CSmartMainDlg::Enable(UINT id, bool on) {
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on ? TRUE : FALSE);
}

bool CSmartMainDlg::IsEnabled(UINT id) {
    CWnd* w = GetDlgItem(id);
    return w && w->IsWindowEnabled();
}

// The order matters: SetMethod creates the page and the button list, Layout measures both, and
// FullRecompute needs the method and page in place. An unknown id leaves both null and
// FullRecompute returns at once.
void CSmartMainDlg::OpenMethod(int functionId) {
    CWaitCursor wait;
    m_methodId = functionId;
    SetMethod();
    Layout();
    FullRecompute();
}

// Also switches undo and redo on whenever there are draws, whatever the record list holds.
// FullRecompute therefore calls PushGroupRecord afterwards, which sets those two again.
void CSmartMainDlg::CheckHistory() {
    const int count = DrawCount();
    if (count == 0)
        Inform(this, "当前没有可用的历史数据");
    for (const ButtonRow& b : kButtons)
        if (b.id != IDC_CLOSE)
            Enable(b.id, count > 0);
}

void CSmartMainDlg::SetMethod() {
    CheckHistory();
    for (const ButtonRow& b : kButtons)
        if (CWnd* w = GetDlgItem(b.id))
            w->ShowWindow(SW_HIDE);
    // This is also the order in which Layout places the buttons. Follow and position get all
    // twelve, the other methods eleven, without the copy button.
    m_buttonList = {IDC_COMPUTE, IDC_SEND, IDC_DELETE, IDC_UNDO, IDC_REDO, IDC_EXPORT, IDC_OPEN, IDC_SAVE};
    if (m_methodId == SMART_FOLLOW || m_methodId == SMART_POSITION)
        m_buttonList.push_back(IDC_COPY);
    m_buttonList.insert(m_buttonList.end(), {IDC_DETAILS, IDC_HISTORY, IDC_CLOSE});
    for (UINT id : m_buttonList)
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_SHOW);

    if (m_page && m_page->GetSafeHwnd())
        m_page->DestroyWindow();
    m_page.reset();
    m_method.reset();
    switch (m_methodId) {
    case SMART_NEIGHBOUR:
        m_method = std::make_unique<CNeighbourMethod>();
        break;
    case SMART_REPEAT:
        m_method = std::make_unique<CRepeatMethod>();
        break;
    case SMART_HOTCOLD:
        m_method = std::make_unique<CHotColdMethod>();
        break;
    case SMART_PYRAMID:
        m_method = std::make_unique<CPyramidMethod>();
        m_page = std::make_unique<CPyramidPage>(&m_settings, this);
        break;
    case SMART_FOLLOW:
        m_method = std::make_unique<CFollowMethod>();
        m_page = std::make_unique<CFollowPage>(&m_settings, this);
        break;
    case SMART_MAGIC:
        m_method = std::make_unique<CMagicMethod>();
        m_page = std::make_unique<CMagicPage>(&m_settings, this);
        break;
    case SMART_POSITION:
        m_method = std::make_unique<CPositionMethod>();
        m_page = std::make_unique<CPositionPage>(&m_settings, this);
        break;
    default: // the shell passes no other id: no page and no method
        return;
    }
    // The first three cases set no page because they share this one. The test relies on their ids
    // being the lowest: a method with its own page and an id in this range would have that page
    // replaced.
    if (m_methodId <= SMART_HOTCOLD)
        m_page = std::make_unique<CDigitClassPage>(m_methodId, &m_settings, this);
    m_page->CreatePage(this);
    m_page->ShowWindow(SW_SHOW);
    // The controls must be filled before ReadControls runs below, or the settings would be
    // overwritten with what the unfilled controls hold.
    m_page->LoadControls();
    m_drawIndex = DrawCount() - 1;
    m_method->BuildHitRecords();
    m_page->ReadControls();
}

void CSmartMainDlg::ComputeSelection() {
    if (!m_method || !m_page)
        return;
    CWaitCursor wait;
    m_method->SetSettings(m_settings, m_methodId);
    // Needs at least as many draws as the method asks for: with a minimum of 5 the index must be 4
    // or more. With fewer, the old selection and grids stay as they are.
    if (m_drawIndex < m_method->GetMinDraws() - 1)
        return;
    m_method->Analyze(m_result, m_drawIndex);
    // Nothing reads scratch afterwards; the grid and the undo records take the selection from the
    // method itself.
    BYTE scratch[1000] = {};
    m_method->ApplySelection(scratch, m_drawIndex, 1);
    m_method->FillStatGrid(m_statGrid, m_drawIndex);
    m_method->FillNumberGrid(m_numberGrid);
    m_numbersShown = true;
    m_page->ShowResult(m_result);
}

void CSmartMainDlg::ComputeHistory() {
    if (!m_method)
        return;
    m_method->SetSettings(m_settings, m_methodId);
    // Another method id clears the selection: the grid must follow.
    RefreshNumbers();
    m_method->ComputeHitHistory(m_historyGrid);
}

void CSmartMainDlg::RefreshNumbers() {
    if (!m_method || !m_numberGrid)
        return;
    // Compares sizes, not contents: 40 rows against 0 flags refills the grid, 40 against 40 does
    // not. Code that changes flags must therefore refill the grid itself, as deleting, undo and
    // opening do.
    const int rows = m_numberGrid->GetRowCount();
    int selected = 0;
    for (int n = 0; n < 1000; ++n)
        selected += m_method->Flags()[n] != 0;
    if (!m_numbersShown || rows != selected) {
        m_method->FillNumberGrid(m_numberGrid);
        m_numbersShown = true;
    }
}

// Appends and makes the new record current, even after an undo; nothing is cut off. With records 0
// to 2 and 1 current, a new one becomes 3, redo goes off and the next undo shows 2.
void CSmartMainDlg::PushGroupRecord() {
    if (!m_method)
        return;
    SmartGroupRecord record;
    record.settings = m_settings;
    m_method->GetFlags(record.flags);
    m_groups.push_back(record);
    m_currentGroup = m_lastGroup = int(m_groups.size()) - 1;
    Enable(IDC_UNDO, m_groups.size() >= 2);
    Enable(IDC_REDO, m_currentGroup < m_lastGroup);
}

void CSmartMainDlg::FullRecompute() {
    if (!m_method || !m_page)
        return;
    CWaitCursor wait;
    CheckHistory();
    m_method->BuildHitRecords();
    m_drawIndex = DrawCount() - 1;
    m_page->ReadControls();
    ComputeSelection();
    if (m_severalDrawsPerDay) {
        m_method->FillHitGrid(m_historyGrid, 0);
    } else {
        ComputeHistory();
    }
    // The old records are dropped, so the state just computed is the first one and undo is
    // disabled.
    m_groups.clear();
    PushGroupRecord();
}

void CSmartMainDlg::OnCompute() {
    if (!m_method || !m_page)
        return;
    CWaitCursor wait;
    // Returns to the newest draw, since a double-click in the history may have left m_drawIndex on
    // an older one.
    m_drawIndex = DrawCount() - 1;
    m_page->ReadControls();
    ComputeSelection();
    ComputeHistory();
    PushGroupRecord();
}

void CSmartMainDlg::OnHistory() {
    if (!m_method || !m_page)
        return;
    CWaitCursor wait;
    m_drawIndex = DrawCount() - 1;
    m_page->ReadControls();
    ComputeHistory();
}

void CSmartMainDlg::OnHistoryDoubleClick(int row) {
    if (!m_method || !m_page)
        return;
    // Row 11 gives draw index 10; with 100 draws, row 150 gives 99. The inner max keeps the upper
    // bound at 0 without draws, because clamp needs bounds that are not reversed.
    m_drawIndex = std::clamp(row - 1, 0, std::max(0, DrawCount() - 1));
    m_page->ReadControls();
    ComputeSelection();
    PushGroupRecord();
}

void CSmartMainDlg::OnDelete() {
    if (!m_method || !m_numberGrid || m_numberGrid->GetSelectionCount() < 1)
        return;
    // Read before the refill, so the view can be put back where it was.
    const int vertical = m_numberGrid->GetScrollPos(TRUE), horizontal = m_numberGrid->GetScrollPos(FALSE);
    BYTE flags[1000];
    m_method->GetFlags(flags);
    int lowest = m_numberGrid->GetRowCount();
    for (int i = 0; i < m_numberGrid->GetSelectionCount(); ++i) {
        const int row = m_numberGrid->GetSelection(nullptr, i);
        if (row < 0)
            continue;
        lowest = std::min(lowest, row);
        // The row's data is the number itself, so the right flag is cleared in whatever order the
        // rows stand.
        const int n = m_numberGrid->GetRowData(row);
        if (n >= 0 && n < 1000)
            flags[n] = 0;
    }
    m_method->SetFlags(flags);
    m_method->FillNumberGrid(m_numberGrid);
    m_numbersShown = true;
    const int rows = m_numberGrid->GetRowCount();
    m_numberGrid->ClearSelection();
    // Selects the row that moved up into the first gap. Deleting rows 4 and 7 of 20 leaves 18 and
    // selects row 4; deleting 18 and 19 selects 17, the new last row.
    if (rows > 0)
        m_numberGrid->SelectCell(std::min(lowest, rows - 1), 0);
    m_numberGrid->SetScrollPositions(std::max(0, vertical), std::max(0, horizontal));
    PushGroupRecord();
}

// The index must be within m_groups; OnUndo and OnRedo check it. Settings are restored before
// LoadControls because the page shows them through its pointer to m_settings. No record is added,
// so stepping back and forth does not lengthen the list.
void CSmartMainDlg::ShowGroup(int index) {
    m_currentGroup = index;
    const SmartGroupRecord& record = m_groups[size_t(index)];
    m_settings = record.settings;
    if (m_page)
        m_page->LoadControls();
    if (m_method) {
        m_method->SetFlags(record.flags);
        m_method->FillNumberGrid(m_numberGrid);
        m_numbersShown = true;
    }
    Enable(IDC_UNDO, m_currentGroup > 0);
    Enable(IDC_REDO, m_currentGroup < m_lastGroup);
}

void CSmartMainDlg::OnUndo() {
    if (m_currentGroup > 0)
        ShowGroup(m_currentGroup - 1);
}

void CSmartMainDlg::OnRedo() {
    if (m_currentGroup < m_lastGroup)
        ShowGroup(m_currentGroup + 1);
}

void CSmartMainDlg::OnSendToFilter() {
    if (!m_method)
        return;
    RefreshNumbers();
    BYTE flags[1000];
    m_method->GetFlags(flags);
    auto* codes = static_cast<ICodeData*>(SmartApp().Create("ZovCode.dll", "ICodeData"));
    if (!codes)
        return;
    codes->Initialize(SmartApp().host);
    IDrawData* data = SmartApp().drawData;
    codes->Create(0, 0, 0, data ? data->GetAnalysisMode(nullptr, nullptr) : nullptr);
    for (int n = 0; n < 1000; ++n)
        if (flags[n]) {
            const uint8_t digits[3] = {uint8_t(n / 100), uint8_t(n / 10 % 10), uint8_t(n % 10)};
            codes->AddRecord(digits, 1);
        }
    CWnd* parent = GetParent();
    CWnd* frame = parent ? parent->GetParent() : nullptr;
    // A posted message is handled after this function returns, so the set and its handle must stay
    // alive once PostMessage succeeds. With no frame, or when posting fails, both are given up
    // here.
    const LPARAM handle = OpenCodeSetHandle(codes);
    if (!frame || !frame->PostMessage(WM_FUNCWND_SENDCODES, CODESRC_SMART, handle)) {
        // Nobody takes the set over.
        CloseObjectHandle(handle);
        SmartApp().Release(codes);
    }
}

bool CSmartMainDlg::SaveSelection(const char* path) {
    if (!m_method)
        return false;
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return false;
    BYTE flags[1000];
    m_method->GetFlags(flags);
    // The file is the bare flags, 1000 bytes with no header: byte 57 tells whether 057 is
    // selected. Settings are not stored.
    const BOOL written = file.Write(flags, sizeof flags);
    file.Close();
    return written != FALSE;
}

bool CSmartMainDlg::OpenSelection(const char* path) {
    if (!m_method)
        return false;
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return false;
    BYTE flags[1000] = {}; // a shorter file leaves the rest clear
    file.Read(flags, sizeof flags);
    file.Close();
    m_method->SetFlags(flags);
    m_method->FillNumberGrid(m_numberGrid);
    m_numbersShown = true;
    // The file holds no settings, so the new record joins the loaded flags with the settings in
    // use now.
    PushGroupRecord();
    return true;
}

void CSmartMainDlg::OnSave() {
    if (!m_method)
        return;
    RefreshNumbers();
    CString name, methodName;
    m_method->GetName(&methodName);
    name.Format("%s%s选号条件", IssueLabel().GetString(), methodName.GetString());
    CFileDialog dlg(FALSE, "coe", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "选号文件(*.coe)|*.coe||",
                    this);
    if (dlg.DoModal() != IDOK)
        return;
    if (!SaveSelection(dlg.GetPathName()))
        Inform(this, "文件保存出现异常错误,请重新操作");
}

void CSmartMainDlg::OnOpen() {
    CFileDialog dlg(TRUE, "coe", nullptr, OFN_HIDEREADONLY, "选号文件(*.coe)|*.coe||", this);
    if (dlg.DoModal() != IDOK)
        return;
    if (!OpenSelection(dlg.GetPathName()))
        Inform(this, "读取文件出现异常错误,请重新操作");
}

bool CSmartMainDlg::ExportText(const char* path) {
    if (!m_numberGrid)
        return false;
    std::string text;
    // All cells go on one line, each followed by a space; a null cell adds just the space.
    for (int r = 0; r < m_numberGrid->GetRowCount(); ++r) {
        const char* cell = m_numberGrid->GetCellText(r, 1, nullptr);
        text += std::string(cell ? cell : "") + " ";
    }
    return WriteFileAtomic(path, text.data(), text.size(), false) != FALSE;
}

void CSmartMainDlg::OnExport() {
    if (!m_method)
        return;
    // The export reads grid rows, not flags, so the grid must be brought up to date first.
    RefreshNumbers();
    CString name, methodName;
    m_method->GetName(&methodName);
    name.Format("%s%s信息", IssueLabel().GetString(), methodName.GetString());
    CFileDialog dlg(FALSE, "*.txt|*.xlsx", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "文本文件(*.txt)|*.txt|Excel 工作簿(*.xlsx)|*.xlsx||", this);
    if (dlg.DoModal() != IDOK)
        return;
    const CString ext = dlg.GetFileExt();
    if (ext.CompareNoCase("txt") == 0) {
        if (!ExportText(dlg.GetPathName()))
            Inform(this, "导出到文件出现异常错误,请重新导出");
    } else if ((ext.CompareNoCase("xlsx") == 0 || ext.CompareNoCase("xls") == 0) && m_numberGrid) {
        m_numberGrid->ExportToFile(dlg.GetPathName(), ext);
    }
}

CString CSmartMainDlg::CopyText() {
    CString text;
    if (m_methodId == SMART_FOLLOW) {
        auto* page = static_cast<CFollowPage*>(m_page.get());
        static const char* const kRows[3] = {"百位: ", "十位: ", "个位: "};
        // Boxes are numbered row by row, so row 1, column 2 is box 5. Tabs part the columns and
        // line breaks the rows, with none after the last row.
        for (int r = 0; r < 3; ++r) {
            text += kRows[r];
            for (int c = 0; c < 3; ++c)
                text += (c ? "\t" : "") + page->BoxText(3 * r + c);
            if (r < 2)
                text += "\r\n";
        }
    } else if (m_methodId == SMART_POSITION) {
        text = static_cast<CPositionPage*>(m_page.get())->CopyText();
    }
    return text;
}

void CSmartMainDlg::OnCopy() {
    if (!m_page)
        return;
    if (!SetClipboardText(GetSafeHwnd(), CopyText()))
        Inform(this, "拷贝到剪贴板操作失败!");
}

void CSmartMainDlg::OnDetails() {
    if (!m_method)
        return;
    std::vector<BYTE> hits;
    m_method->GetHitFlags(hits);
    auto* chart = static_cast<IKLine*>(SmartApp().Create("ZovOther.dll", "IKLine"));
    if (!chart)
        return;
    chart->Initialize(SmartApp().host);
    CString name;
    m_method->GetName(&name);
    chart->SetTitle(name);
    const int count = DrawCount();
    // Zero or less means all draws. With 120 draws and hitPeriods 50, b is 50, first is 70 and the
    // range runs from 70 to 119.
    const int b = m_settings.hitPeriods > 0 ? std::min(int(m_settings.hitPeriods), count) : count;
    const int first = count - b;
    chart->SetRange(first, count - 1);
    // Counts the misses since the last hit, and each hit is plotted with the misses before it:
    // hit, miss, miss, hit, miss gives points 0 and 2 and a current omission of 1.
    int gap = 0;
    for (int i = first; i <= count - 1; ++i) {
        if (size_t(i) < hits.size() && hits[size_t(i)]) {
            chart->AddPoint(i, gap);
            gap = 0;
        } else if (i != first) {
            ++gap;
        }
    }
    chart->SetCurrentOmission(gap);
    chart->DoModal();
    SmartApp().Release(chart);
}

void CSmartMainDlg::GridRightClick() {
    CBaseMenu menu;
    menu.CreatePopupMenu();
    auto item = [&](UINT id, const char* text) {
        menu.AppendMenu(MF_STRING | (IsEnabled(id) ? 0 : MF_GRAYED), id, text);
    };
    item(IDC_COMPUTE, "组号");
    item(IDC_SEND, "缩水");
    item(IDC_DELETE, "删除");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    item(IDC_UNDO, "撤销");
    item(IDC_REDO, "恢复");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    item(IDC_SAVE, "保存");
    item(IDC_OPEN, "加载");
    item(IDC_EXPORT, "导出");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    item(IDC_DETAILS, "详细信息");
    item(IDC_HISTORY, "历史中出");
    item(IDC_CLOSE, "关闭");
    menu.MakeOwnerDraw();
    POINT point;
    ::GetCursorPos(&point);
    // The choice comes back to this window as a command with the button's id, so menu and button
    // share the same code in OnCommand.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

BOOL CSmartMainDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDOK:
    case IDC_COMPUTE:
        OnCompute();
        return TRUE;
    case IDC_SEND:
        OnSendToFilter();
        return TRUE;
    case IDC_DELETE:
        OnDelete();
        return TRUE;
    case IDC_UNDO:
        OnUndo();
        return TRUE;
    case IDC_REDO:
        OnRedo();
        return TRUE;
    case IDC_SAVE:
        OnSave();
        return TRUE;
    case IDC_OPEN:
        OnOpen();
        return TRUE;
    case IDC_EXPORT:
        OnExport();
        return TRUE;
    case IDC_DETAILS:
        OnDetails();
        return TRUE;
    case IDC_HISTORY:
        OnHistory();
        return TRUE;
    case IDC_COPY:
        OnCopy();
        return TRUE;
    case IDC_CLOSE:
        // The window does not close itself; it posts the request with the method id, so the parent
        // acts after this handler has returned.
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_FUNCWND_CLOSE, WPARAM(m_methodId), 0);
        return TRUE;
    // Swallowed, so Esc does not reach the base class's handling.
    case IDCANCEL:
        return TRUE;
    default:
        return CBaseChildDialog::OnCommand(wParam, lParam);
    }
}

BOOL CSmartMainDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const UINT id = UINT(wParam);
    if (id < IDC_NUMBER_GRID || id > IDC_HISTORY_GRID || !header)
        return CBaseChildDialog::OnNotify(wParam, lParam, result);
    const auto* list = reinterpret_cast<const NMLISTVIEW*>(lParam);
    switch (header->code) {
    case NM_RCLICK:
        GridRightClick();
        *result = 0;
        return TRUE;
    case LVN_COLUMNCLICK:
        // Column 0 is the running number. After a click on another column it is written again as
        // 1, 2, 3 from the top, so it does not follow the rows into a new order.
        if (id == IDC_NUMBER_GRID && list->iSubItem != 0 && m_numberGrid)
            for (int r = 0; r < m_numberGrid->GetRowCount(); ++r)
                m_numberGrid->SetCellInt(r, 0, r + 1, GRIDCTRL_CELL_INT);
        return TRUE;
    case NM_DBLCLK:
        if (id == IDC_HISTORY_GRID && m_historyGrid && m_historyGrid->GetSelectionCount() > 0)
            OnHistoryDoubleClick(m_historyGrid->GetSelection(nullptr, 0));
        return TRUE;
    default:
        return CBaseChildDialog::OnNotify(wParam, lParam, result);
    }
}

void CSmartMainDlg::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    // Sizes can arrive before OnInitDialog has made the grids; nothing is laid out until then.
    if (m_numberGrid)
        Layout();
}

void CSmartMainDlg::Layout() {
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    CRect buttonRect(0, 0, 70, 21);
    if (CWnd* close = GetDlgItem(IDC_CLOSE))
        close->GetWindowRect(&buttonRect);
    const int bw = buttonRect.Width(), bh = buttonRect.Height();
    CRect pageRect(0, 0, 0, 0);
    if (m_page && m_page->GetSafeHwnd())
        m_page->GetWindowRect(&pageRect);
    const int pw = pageRect.Width(), ph = pageRect.Height();
    const int k = int(m_buttonList.size());

    // Beside the page in three columns when there is room, else one or two rows at the bottom.
    const bool block = w - pw - 15 >= 3 * bw + 10;
    int bottomRows = 0;
    // One row if all fit: eleven buttons 70 wide need 11 * 75 + 10 = 835 pixels. Otherwise two.
    if (!block)
        bottomRows = w >= k * (bw + kGap) + 10 ? 1 : 2;
    const int bottomHeight = bottomRows * (bh + kGap);

    const int free = h - ph - 15;
    // Height for the statistics grid; 0 hides it. With h 600 and ph 200, free is 385, so magic
    // gets 96 and position 128.
    int s = 0;
    if (m_methodId == SMART_FOLLOW)
        s = 130;
    else if (m_methodId == SMART_MAGIC)
        s = free / 4;
    else if (m_methodId == SMART_POSITION)
        s = free / 3;
    // True when the page, with the button block if there is one, would reach into the 275-pixel
    // history column. The history grid then ends above the page instead of running down beside it.
    const bool narrow = block ? w < pw + 3 * bw + 295 : w < pw + 280;
    const int leftRight = w - 280;
    // Measured up from the bottom edge: with h 600, ph 200 and no bottom rows the page starts at
    // 390 and ends 10 above the edge.
    const int pageTop = h - 10 - bottomHeight - ph;
    if (m_statGrid) {
        const RECT r = {kGap, kGap, leftRight, s > 0 ? s + kGap : kGap};
        m_statGrid->MoveWindow(&r);
        ::ShowWindow(m_statGrid->GetHwnd(), s > 0 ? SW_SHOW : SW_HIDE);
    }
    if (m_numberGrid) {
        const RECT r = {kGap, s > 0 ? s + 2 * kGap : kGap, leftRight, pageTop - kGap};
        m_numberGrid->MoveWindow(&r);
    }
    if (m_page && m_page->GetSafeHwnd())
        m_page->MoveWindow(kGap, pageTop, pw, ph);
    if (m_historyGrid) {
        const int bottom = narrow ? pageTop - kGap : h - kGap - bottomHeight;
        const RECT r = {w - 275, kGap, w - kGap, bottom};
        m_historyGrid->MoveWindow(&r);
    }
    if (block) {
        const int left = kGap + pw + kGap;
        const int right = narrow ? w : w - 275;
        const int rows = (k + 2) / 3;
        // Centres the block beside the page. For w 800, pw 200 and bw 70, left is 210, right 525
        // and the block 220 wide, so x0 is 257. The max keeps it from sliding over the page.
        const int x0 = left + std::max(0, (right - left - (3 * bw + 2 * kGap)) / 2);
        const int y0 = pageTop + std::max(0, (ph - (rows * bh + (rows - 1) * kGap)) / 2);
        for (int i = 0; i < k; ++i)
            if (CWnd* b = GetDlgItem(m_buttonList[size_t(i)]))
                b->MoveWindow(x0 + (i % 3) * (bw + kGap), y0 + (i / 3) * (bh + kGap), bw, bh);
    } else {
        // With two rows, 600 pixels take eight buttons of width 70 and leave three of eleven for
        // the second. The max prevents a division by zero below when the window is narrower than
        // one button.
        const int perRow = bottomRows == 1 ? k : std::max(1, w / (bw + kGap));
        for (int i = 0; i < k; ++i) {
            const int row = i / perRow, col = i % perRow;
            const int y = h - bottomHeight + row * (bh + kGap);
            if (CWnd* b = GetDlgItem(m_buttonList[size_t(i)]))
                b->MoveWindow(kGap + col * (bw + kGap), y, bw, bh);
        }
    }
    Invalidate();
}
