/*
 * Runs a pop-up bar that keeps a list of forecast records and tells a target window which number
 * is current, plus the modal chooser that picks ball numbers by buttons. Records enter through
 * Add, Modify or LoadCodes; FillList then rebuilds the grid and ApplySelection copies the selected
 * record into the combo box or strip, stores it as the current number and posts the change. The
 * family and count read in the constructor decide which input controls exist, so they stay fixed
 * for the life of the bar. Editing in the combo box or strip changes only the current number; the
 * record follows when Modify runs. The grid, code sets and main window come from the host, and
 * objects created through it are handed back to it.
 */
#include "apps/charts/ForecastBar.h"
#include "apps/charts/VezadApp.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Messages.h"
#include "platform/Dc.h"
#include "platform/DialogTemplate.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "platform/TextFit.h"
#include "platform/Time.h"
#include "platform/WinThread.h"
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <unordered_set>

using vezad::App;

namespace {
const char* kCaption = "提示信息";

const DialogTemplate& BarTemplate() {
    // These positions are dialog units and only a starting point: OnInitDialog moves the controls
    // to pixel positions that depend on the family. Sizes that are not overridden there still come
    // from here.
    static const DialogTemplate tpl{
        vezad::IDD_FORECAST_BAR,
        "预测号码",
        0,
        0,
        388,
        63,
        WS_POPUP,
        WS_EX_TOOLWINDOW,
        "宋体",
        9,
        {{3071, "ComboBox", "", 2, 47, 28, 88, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
         {3073, "Button", "修改", 31, 47, 25, 14, BS_PUSHBUTTON | WS_TABSTOP},
         {3072, "Edit", "", 61, 47, 24, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
         {IDOK, "Button", "添加", 87, 47, 25, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
         {3069, "Button", "删除", 115, 47, 25, 14, BS_PUSHBUTTON | WS_TABSTOP},
         {3068, "Button", "清空", 162, 47, 25, 14, BS_PUSHBUTTON | WS_TABSTOP},
         {3076, "Button", "转入缩水器", 192, 47, 50, 14, BS_PUSHBUTTON | WS_TABSTOP}}};
    return tpl;
}

const DialogTemplate& ChooserTemplate() {
    static const DialogTemplate tpl = [] {
        DialogTemplate t{vezad::IDD_NUMBER_CHOOSER,
                         "添加号码",
                         0,
                         0,
                         205,
                         126,
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                         0,
                         "宋体",
                         9,
                         {{2052, "Button", "请选择6个红球号码", 5, 5, 195, 100, BS_GROUPBOX}}};
        // The full set of 50 buttons is built once, ten to a row; OnInitDialog hides those above
        // the highest number. Number 23 lands in column 2, row 2, at x = 13 + 2 * 17 = 47 and y =
        // 21 + 2 * 16 = 53.
        for (int n = 1; n <= 50; ++n) {
            char text[4];
            std::snprintf(text, sizeof text, "%02d", n);
            t.items.push_back({CNumberChooserDlg::ButtonId(n), "Button", "", short(13 + ((n - 1) % 10) * 17),
                               short(21 + ((n - 1) / 10) * 16), 16, 15, BS_AUTOCHECKBOX | BS_PUSHLIKE});
        }
        t.items.push_back({3068, "Button", "清除", 10, 108, 40, 14, BS_PUSHBUTTON | WS_DISABLED});
        t.items.push_back({IDOK, "Button", "确定", 110, 108, 40, 14, BS_DEFPUSHBUTTON | WS_DISABLED});
        t.items.push_back({IDCANCEL, "Button", "取消", 155, 108, 40, 14, BS_PUSHBUTTON});
        return t;
    }();
    return tpl;
}

// Holds IDCANCEL too, which the bar's template lacks; the GetDlgItem test in OnInitDialog skips an
// id without a control.
const UINT kButtonIds[6] = {3073, IDOK, 3069, 3068, 3076, IDCANCEL};
constexpr UINT kListId = 1001;
constexpr int kRowHeight = 16;
} // namespace

// ---- number chooser ----

UINT CNumberChooserDlg::ButtonId(int n) {
    // The ids are not consecutive: 1, 12 and 23 have ids of their own, and the numbers between
    // them run in blocks. So 2 to 11 map to 5021 to 5030, 13 to 22 to 5031 to 5040, and 24 to 50
    // to 5041 to 5067. The template, the subclassing and OnCommand must all go through this
    // function to agree.
    if (n == 1)
        return 5015;
    if (n <= 11)
        return 5021 + UINT(n - 2);
    if (n == 12)
        return 5018;
    if (n <= 22)
        return 5031 + UINT(n - 13);
    if (n == 23)
        return 5019;
    return 5041 + UINT(n - 24);
}

CNumberChooserDlg::CNumberChooserDlg(int count, int maxNumber, uint8_t* selection, CWnd* parent)
    : CBaseDialog(ChooserTemplate(), parent), m_state(count, std::min(maxNumber, 50)),
      m_selection(selection) {}

BOOL CNumberChooserDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    const int n = m_state.Count(), max = m_state.MaxNumber();
    // Read before anything can change the array: the first byte 255 means that there is nothing to
    // preset. It decides the title and whether the clear button starts enabled.
    const bool preset = m_selection && m_selection[0] != 255;
    m_state.Preset(m_selection);
    char text[64];
    for (int i = 1; i <= 50; ++i) {
        m_numbers[i - 1].SubclassDlgItem(ButtonId(i), this);
        std::snprintf(text, sizeof text, "%02d", i);
        m_numbers[i - 1].SetWindowText(text);
        m_numbers[i - 1].ShowWindow(i <= max ? SW_SHOW : SW_HIDE);
    }
    CWnd* group = GetDlgItem(2052);
    if (n == 1) {
        std::snprintf(text, sizeof text, "请选择%d个或多个号码", n);
        group->SetWindowText(text);
    } else {
        std::snprintf(text, sizeof text, "请选择 %d 个号码", n);
        group->SetWindowText(text);
        if (preset)
            SetWindowText("修改号码");
        // For a fixed count the buttons are laid out again in pixels, 24 apart and centred as a
        // block of 10 * 24 = 240. With 33 numbers the last row is i / 10 = 3, so lastTop is
        // first.top + 72. The group box, the three lower buttons and the dialog height all hang on
        // lastTop, so this loop must run first.
        CRect client, first;
        GetClientRect(&client);
        m_numbers[0].GetWindowRect(&first);
        ScreenToClient(&first);
        const int left = (client.Width() - 240) / 2;
        int lastTop = first.top;
        for (int i = 0; i < max; ++i) {
            lastTop = first.top + (i / 10) * 24;
            m_numbers[i].SetWindowPos(nullptr, left + (i % 10) * 24, lastTop, 0, 0,
                                      SWP_NOSIZE | SWP_NOZORDER);
        }
        CRect box;
        group->GetWindowRect(&box);
        ScreenToClient(&box);
        group->SetWindowPos(nullptr, 0, 0, box.Width() - 5, lastTop + 20 - box.top,
                            SWP_NOMOVE | SWP_NOZORDER);
        for (UINT id : {3068u, UINT(IDOK), UINT(IDCANCEL)}) {
            CRect r;
            GetDlgItem(id)->GetWindowRect(&r);
            ScreenToClient(&r);
            GetDlgItem(id)->SetWindowPos(nullptr, r.left, lastTop + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        }
        SetWindowPos(nullptr, 0, 0, client.Width() + 6, lastTop + 100, SWP_NOMOVE | SWP_NOZORDER);
    }
    ShowChecks();
    GetDlgItem(3068)->EnableWindow(preset);
    // OK waits for a click even when numbers are preset; OnCommand works out the state of both
    // buttons again after each click on a number.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    return TRUE;
}

void CNumberChooserDlg::ShowChecks() {
    // The number buttons are auto check boxes and flip themselves when clicked. Writing all checks
    // back from m_state undoes the flip when Click refused a number beyond the allowed count.
    for (int i = 1; i <= 50; ++i)
        m_numbers[i - 1].SetCheck(m_state.IsChecked(i) ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CNumberChooserDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id == 3068) {
        m_state.Clear();
        ShowChecks();
        return TRUE;
    }
    for (int i = 1; i <= 50; ++i)
        if (ButtonId(i) == id) {
            m_state.Click(i);
            ShowChecks();
            GetDlgItem(3068)->EnableWindow(m_state.ClearEnabled());
            GetDlgItem(IDOK)->EnableWindow(m_state.OkEnabled());
            return TRUE;
        }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CNumberChooserDlg::OnOK() {
    // The rules are checked again here, and a message keeps the dialog open. The caller's array is
    // written only once they hold, so cancelling leaves it as it was. It must have room for 64
    // bytes, which is what Collect fills.
    const std::string error = m_state.OkError();
    if (!error.empty()) {
        ::MessageBox(m_hWnd, error.c_str(), m_state.Count() == 1 ? nullptr : kCaption,
                     MB_OK | (m_state.Count() == 1 ? 0 : MB_ICONINFORMATION));
        return;
    }
    if (m_selection)
        m_state.Collect(m_selection);
    EndDialog(IDOK);
}

// ---- forecast bar ----

CForecastBar::CForecastBar() : CBaseDialog(BarTemplate(), nullptr) {
    // These values are a snapshot that IsForCurrentLottery compares later. The limit of 8 numbers
    // matters to LoadCodes, which packs a record into 64 bits. Without draw data the members keep
    // their initial values.
    if (IDrawData* data = App().drawData) {
        m_count = std::clamp(data->GetNumberCount(0), 0, 8);
        m_lotteryId = data->GetLotteryId();
        data->GetPlayType(&m_playId, nullptr);
        data->GetAnalysisMode(&m_modeId, nullptr);
        m_max = data->GetMaxNumber(0);
        m_min = data->GetMinNumber(0);
    }
    // The family sits in the high bits of the lottery id; an id without any of them is handled as
    // plain digits. The layout needs both family and count, so it comes last.
    m_family = uint32_t(m_lotteryId) & vezad::kFamilyMask;
    if (!m_family)
        m_family = vezad::FAMILY_DIGITS;
    m_layout = vezad::LayoutOf(m_family, m_count);
}

CForecastBar::~CForecastBar() {
    ReleaseGrid();
}

// Runs on WM_DESTROY, from the destructor and when the grid cannot be created. Clearing m_grid
// before the release makes a repeated call do nothing and keeps other methods off the released
// object. The host gets the same IComponent pointer that CreateInstance delivered.
void CForecastBar::ReleaseGrid() {
    if (!m_grid)
        return;
    void* object = static_cast<IComponent*>(m_grid);
    m_grid = nullptr;
    if (App().host)
        App().host->ReleaseInstance(&object);
}

BOOL CForecastBar::CreateBar(CWnd* view) {
    return CreateIndirect(&BarTemplate(), view);
}

// The controls, layout and records depend on the count, lottery, play type and analysis mode seen
// at construction. If one of them differs now, the bar no longer fits the data on show.
BOOL CForecastBar::IsForCurrentLottery() const {
    IDrawData* data = App().drawData;
    if (!data)
        return FALSE;
    int play = 0, mode = 0;
    data->GetPlayType(&play, nullptr);
    data->GetAnalysisMode(&mode, nullptr);
    return data->GetNumberCount(0) == m_count && data->GetLotteryId() == m_lotteryId && play == m_playId &&
           mode == m_modeId;
}

CRect CForecastBar::ListRect() const {
    // Five plain digits give 10 cells of 46, so the right edge is 460 + 25 = 485. OnInitDialog
    // makes the window 460 + 29 = 489 wide, which leaves 4 pixels beside the list.
    return CRect(3, 3, m_layout.cellWidth * m_layout.cellsPerRow + 25, 68);
}

BOOL CForecastBar::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_combo.SubclassDlgItem(3071, this);
    m_edit.SubclassDlgItem(3072, this);
    for (int i = 0; i < 6; ++i)
        if (GetDlgItem(kButtonIds[i]))
            m_buttons[i].SubclassDlgItem(kButtonIds[i], this);
    m_edit.SetLimitText(UINT(vezad::EditLimit(m_family, m_count)));
    m_edit.SetAllowedChars(m_layout.typed);
    const int width = m_layout.cellWidth * m_layout.cellsPerRow + 29;
    SetWindowPos(nullptr, 0, 0, width, 95, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Moves a control and returns the width it ends up with, so a row can be built from left to
    // right. A negative size keeps the present one.
    auto place = [this](UINT id, int x, int y, int cx = -1, int cy = -1) {
        CWnd* w = GetDlgItem(id);
        CRect r;
        w->GetWindowRect(&r);
        w->SetWindowPos(nullptr, x, y, cx < 0 ? r.Width() : cx, cy < 0 ? r.Height() : cy, SWP_NOZORDER);
        return cx < 0 ? r.Width() : cx;
    };
    // Three arrangements follow: balls need only buttons, up to three digits use the combo box,
    // and the rest get the strip. The last choice has to agree with UsesStrip, because
    // ApplySelection writes to the strip on its word.
    const bool balls = m_family == vezad::FAMILY_BALLS;
    const bool comboLine = m_family == vezad::FAMILY_DIGITS && m_count < 4;
    if (balls) {
        m_combo.ShowWindow(SW_HIDE);
        m_edit.ShowWindow(SW_HIDE);
        place(IDOK, 6, 70, 60, 21);
        place(3073, 70, 70, 60, 21);
        place(3069, 134, 70, 60, 21);
        place(3068, 214, 70, 60, 21);
    } else if (comboLine) {
        // The template line, moved below the list. The box of orderings is widened to show the
        // widest number whole in the font the system has; the line's next controls keep their
        // gaps to it (a wide gap gives up what it has beyond 6 px).
        int boxWidth = 0;
        // Measures one repeated digit at a time, such as "000" to "999" for a count of three,
        // because digits may differ in width in the system's font.
        for (char digit = '0'; digit <= '9'; ++digit)
            boxWidth =
                std::max(boxWidth, ComboFitWidth(&m_combo, std::string(size_t(m_count), digit).c_str()));
        int right = 0, templateRight = 0;
        for (UINT id : {3071u, 3073u, 3072u, UINT(IDOK), 3069u, 3068u}) {
            CRect r;
            GetDlgItem(id)->GetWindowRect(&r);
            ScreenToClient(&r);
            const bool box = id == 3071u;
            const int gap = int(r.left) - templateRight;
            // A control keeps its template place unless the one before it now reaches too far. Say
            // it stood at 100 with a gap of 12: a neighbour ending at 110 pushes it to 110 + 6 =
            // 116, while one ending at 90 leaves it at 100. The template rectangle is read before
            // place moves the control, so the gaps stay those of the template.
            const int left = box ? int(r.left) : std::max(int(r.left), right + std::min(gap, 6));
            const int width = box ? std::max(int(r.Width()), boxWidth) : int(r.Width());
            place(id, left, 70, width);
            right = left + width;
            templateRight = int(r.right);
        }
    } else {
        // The number is arranged in the strip; the edit takes new numbers beside it.
        m_combo.ShowWindow(SW_HIDE);
        // Only this branch creates the strip, so m_strip.m_hWnd later tells whether there is one.
        // It has to exist before the tooltips are added below.
        m_strip.Create(4, 70, m_count, m_family, this, vezad::IDC_FORECAST_STRIP);
        const int strip = m_count * CForecastStrip::kCellSize;
        // The width of the edit for new numbers: six spaced numbers give 20 * 6 + 6 = 126, five
        // cards 8 * 5 + 6 = 46 and four digits 38.
        const int e = m_family == vezad::FAMILY_SPACED  ? 20 * std::max(m_count, 3) + 6
                      : m_family == vezad::FAMILY_CARDS ? 8 * std::max(m_count, 3) + 6
                                                        : 8 * m_count + 6;
        const int modify = place(3073, strip + 6, 70);
        int x = strip + modify + 8;
        x += place(3072, x, 70, e, 20) + 2;
        x += place(IDOK, x, 70) + 2;
        x += place(3069, x, 70) + 6;
        place(3068, x, 70);
    }
    CRect transfer;
    GetDlgItem(3076)->GetWindowRect(&transfer);
    // Aligned from the right: the button ends at the cells' width + 23, 2 pixels short of the
    // list's right edge, whatever its own width is.
    place(3076, m_layout.cellWidth * m_layout.cellsPerRow + 23 - transfer.Width(), 70);

    m_tips.Create(this, TTS_BALLOON);
    m_tips.SetMaxTipWidth(400);
    m_tips.SetDelayTime(200);
    const struct {
        UINT id;
        const char* text;
    } tips[] = {{3071, "在这里可以选择当前预测号码的各种单选形式，也可以直接进行修改"},
                {3073, "修改号码列表中选中的号码为当前预测号码"},
                {3072, "在此输入需要增加的预测号码"},
                {IDOK, "增加新的预测号码到号码列表"},
                {3069, "删除当前预测号码"},
                {3068, "清空预测号码列表"},
                {3076, "将预测号码列表中的所有号码转入选号软件的缩水器"}};
    for (const auto& t : tips)
        m_tips.AddTool(GetDlgItem(t.id), t.text);
    if (m_strip.m_hWnd)
        m_tips.AddTool(&m_strip, "可以用鼠标前后拖动单个号码改变顺序\r\n可以点击鼠标右键修改相应号码");
    const CRect list = ListRect();
    // The list is the suite's grid control: it scrolls by its bar, the wheel and the keys.
    const ComponentKey key = ZovGridCtrlKey();
    void* object = nullptr;
    // The bar also works without the grid: if it cannot be made, m_grid stays null or is reset,
    // and the methods that draw into it test for that. Records, current number and buttons are
    // then still kept up to date.
    if (App().host && App().host->CreateInstance(&key, &object) && object) {
        m_grid = static_cast<IZovGridCtrl*>(static_cast<IComponent*>(object));
        if (m_grid->Create(&list, this, kListId, 1, m_layout.cellsPerRow, FALSE)) {
            m_grid->SetSelectionMode(GRIDCTRL_SEL_CELL);
            if (CWnd* grid = GetDlgItem(kListId))
                m_tips.AddTool(grid, "预测号码列表，点击预测号码列表中的号码，\r\n可以设置该号码为当前预测号"
                                     "码，以进行预测分析");
        } else {
            ReleaseGrid();
        }
    }
    FillList(-1);
    return TRUE;
}

BOOL CForecastBar::PreTranslateMessage(MSG* msg) {
    // The tooltip control has to see mouse messages before the dialog handles them, or it would
    // not know when to appear.
    m_tips.RelayEvent(msg);
    return CBaseDialog::PreTranslateMessage(msg);
}

// The record 1, 5, 12 becomes "01 05 12" for balls and spaced numbers, while the cards 1 and 10
// become "AT". An index outside the list gives an empty text, which FillList relies on when it
// measures record 0 of an empty list.
std::string CForecastBar::RecordText(int index) const {
    if (index < 0 || index >= int(m_records.size()))
        return "";
    std::string text;
    char part[8];
    for (uint8_t v : m_records[size_t(index)]) {
        switch (m_family) {
        case vezad::FAMILY_CARDS:
            text += vezad::CardChar(v);
            break;
        case vezad::FAMILY_BALLS:
        case vezad::FAMILY_SPACED:
            std::snprintf(part, sizeof part, text.empty() ? "%02d" : " %02d", v);
            text += part;
            break;
        default:
            text += char('0' + v % 10);
            break;
        }
    }
    return text;
}

// Code 0 says that a current number is set, 1 that there is none. The message is posted, so the
// target handles it after the present method has returned and reads the state as it is by then.
void CForecastBar::Post(WPARAM code) {
    if (m_target)
        ::PostMessage(m_target, vezad::WM_FORECAST_CHANGED, code, 0);
}

// Copies m_count bytes, so the caller's buffer may go away afterwards but must hold that many.
// Null only drops the flag; the old bytes stay in m_current and mean nothing until the next number
// is set.
void CForecastBar::SetCurrentBytes(const uint8_t* numbers) {
    m_hasCurrent = numbers != nullptr;
    if (numbers)
        std::memcpy(m_current, numbers, size_t(m_count));
}

// Changes the current number without posting a message and without moving the selection in the
// list.
void CForecastBar::SetCurrent(const uint8_t* numbers) {
    SetCurrentBytes(numbers);
}

// Rebuilds the whole list and then selects a record; an index out of range selects none. Call it
// whenever the number or order of records changes, since the cell positions follow from the index
// in m_records.
void CForecastBar::FillList(int select) {
    const int count = int(m_records.size());
    m_selected = select >= 0 && select < count ? select : -1;
    if (m_grid) {
        const int columns = m_layout.cellsPerRow;
        // Rounds up to whole rows and keeps one empty row for an empty list: 23 records in 10
        // columns give 22 / 10 + 1 = 3 rows.
        const int rows = count > 0 ? (count - 1) / columns + 1 : 1;
        m_grid->Reset(rows, columns);
        m_grid->SetAllColumnWidths(m_layout.cellWidth);
        m_grid->SetAllRowHeights(kRowHeight);
        // Every record's text has the first one's length: kept in the columns' row buffers.
        const int length = int(RecordText(0).size()) + 1;
        for (int c = 0; c < columns; ++c) {
            // The length counts the terminating zero and is held within 4 to 254 so that it fits a
            // BYTE.
            if (rows > 1)
                m_grid->SetColumnStorage(c, BYTE(std::clamp(length, 4, 254)));
            m_grid->SetColumnAlignment(c, GRIDCTRL_ALIGN_CENTER, GRIDCTRL_ALIGN_CENTER);
        }
        for (int i = 0; i < count; ++i)
            m_grid->SetCellText(i / columns, i % columns, RecordText(i).c_str());
        ShowSelectedCell();
    }
    ApplySelection();
    UpdateButtons();
}

void CForecastBar::ShowSelectedCell() {
    if (!m_grid)
        return;
    m_grid->ClearSelection();
    if (m_selected >= 0) {
        // Records fill the grid row by row: with 10 cells per row, index 23 is row 2, column 3.
        // OnNotify does the reverse.
        const int row = m_selected / m_layout.cellsPerRow, col = m_selected % m_layout.cellsPerRow;
        m_grid->SelectCell(row, col);
        m_grid->EnsureVisible(row, col, FALSE);
    }
    m_grid->Redraw();
}

// Moves the selection without refilling the grid, for when the records themselves have not
// changed.
void CForecastBar::SelectCell(int index) {
    m_selected = index >= 0 && index < int(m_records.size()) ? index : -1;
    ShowSelectedCell();
    ApplySelection();
    UpdateButtons();
}

bool CForecastBar::UsesStrip() const {
    return m_family == vezad::FAMILY_CARDS || m_family == vezad::FAMILY_SPACED ||
           (m_family == vezad::FAMILY_DIGITS && m_count >= 4);
}

void CForecastBar::ApplySelection() {
    if (m_selected < 0) {
        // The target hears about a lost number only if there was one, so refilling an empty list
        // posts nothing.
        if (m_hasCurrent) {
            SetCurrentBytes(nullptr);
            Post(1);
        }
        return;
    }
    const std::vector<uint8_t>& record = m_records[size_t(m_selected)];
    const std::string text = RecordText(m_selected);
    // The combo box gets the record and its other orderings, with the record itself chosen. A text
    // whose length differs from the count cannot be a current number, so it is dropped and
    // reported as none.
    if (m_family == vezad::FAMILY_DIGITS && m_count <= 3) {
        if (m_combo.m_hWnd) {
            m_combo.ResetContent();
            if (int(text.size()) == m_count)
                for (const std::string& item : vezad::DigitVariants(text))
                    m_combo.AddString(item.c_str());
            m_combo.SetCurSel(0);
        }
        if (int(text.size()) != m_count) {
            SetCurrentBytes(nullptr);
            return Post(1);
        }
    } else if (UsesStrip()) {
        // The record goes through its text and back, which checks it against the rules of the
        // family. An empty result clears the strip as well as the current number, so the two do
        // not disagree.
        const std::vector<uint8_t> numbers = vezad::StripNumbersOf(m_family, m_count, text);
        if (numbers.empty()) {
            m_strip.SetNumbers(nullptr);
            SetCurrentBytes(nullptr);
            return Post(1);
        }
        m_strip.SetNumbers(numbers.data());
    }
    SetCurrentBytes(record.data());
    Post(0);
}

void CForecastBar::OnStripChanged() {
    if (!m_strip.m_hWnd)
        return;
    // Dragging or changing a cell alters the current number at once but leaves the record alone
    // until Modify. A strip without a complete number leaves the current one in place.
    if (const uint8_t* numbers = m_strip.GetNumbers()) {
        SetCurrentBytes(numbers);
        Post(0);
    }
}

void CForecastBar::UpdateButtons() {
    // FillList and SelectCell may run before the window exists; then there are no buttons to set.
    if (!m_hWnd)
        return;
    const bool cell = m_selected >= 0;
    const bool any = !m_records.empty();
    GetDlgItem(3073)->EnableWindow(cell);
    GetDlgItem(3069)->EnableWindow(cell);
    GetDlgItem(3068)->EnableWindow(any);
    GetDlgItem(3076)->EnableWindow(any);
}

void CForecastBar::Inform(const std::string& text, CWnd* focus) {
    ::MessageBox(m_hWnd, text.c_str(), kCaption, MB_OK | MB_ICONINFORMATION);
    // The focus moves only after the message box has closed, back to the control whose text has to
    // be corrected.
    if (focus && focus->m_hWnd)
        focus->SetFocus();
}

// Prepares the array and runs the chooser. Adding starts with nothing checked, marked by 255.
// Modifying keeps what the caller put in. With a count of one, both show the first number of each
// record, since the whole list is edited as one set of checks. False means cancelled, and the
// callers then leave the records alone.
bool CForecastBar::ChooseBalls(uint8_t selection[64], bool modify) {
    if (!modify || m_count == 1) {
        std::memset(selection, 0, 64);
        selection[0] = 255;
    }
    if (m_count == 1) {
        int k = 0;
        for (const auto& r : m_records)
            if (k < 64 && !r.empty())
                selection[k++] = r[0];
    }
    CNumberChooserDlg chooser(m_count, m_max, selection, this);
    return chooser.DoModal() == IDOK;
}

void CForecastBar::Add() {
    if (m_family == vezad::FAMILY_BALLS) {
        uint8_t selection[64];
        if (!ChooseBalls(selection, false))
            return;
        // The chooser showed the whole list, so its result replaces the list: checking 3, 7 and 12
        // leaves three records of one number. The loop stops at the zeros that Collect puts after
        // the last number.
        if (m_count == 1) {
            // Every chosen number is a record of its own (not only the first 16).
            m_records.clear();
            for (int i = 0; i < 64 && selection[i]; ++i)
                m_records.push_back({selection[i]});
        } else {
            std::vector<uint8_t> record(selection, selection + m_count);
            // Collect writes numbers in ascending order, so the same balls chosen in another order
            // compare equal and are not added twice.
            if (std::find(m_records.begin(), m_records.end(), record) == m_records.end())
                m_records.push_back(record);
        }
        FillList(int(m_records.size()) - 1);
        return;
    }
    CString text;
    m_edit.GetWindowText(text);
    const vezad::ParsedNumbers parsed = vezad::ParseNewNumber(m_family, m_count, m_max, std::string(text));
    if (!parsed.error.empty())
        return Inform(parsed.error, &m_edit);
    m_records.push_back(parsed.numbers);
    m_edit.SetWindowText("");
    FillList(int(m_records.size()) - 1);
    // Focus and selection go back to the edit last, after the list is refilled, so the next number
    // can be typed straight away.
    m_edit.SetSel(0, -1);
    m_edit.SetFocus();
}

void CForecastBar::Modify() {
    const int e = m_selected;
    // With nothing selected, balls turn to adding, because the chooser serves both cases. Other
    // families need a record to write into.
    if (e < 0) {
        if (m_family == vezad::FAMILY_BALLS)
            return Add();
        return Inform("当前预测号码不存在，不能修改，只能进行添加！", &m_combo);
    }
    if (m_family == vezad::FAMILY_BALLS) {
        // The zeros after the copied record matter: Preset skips them and checks only the record's
        // own numbers.
        uint8_t selection[64] = {};
        std::copy(m_records[size_t(e)].begin(), m_records[size_t(e)].end(), selection);
        if (!ChooseBalls(selection, true))
            return;
        if (m_count == 1) {
            m_records.clear();
            for (int i = 0; i < 64 && selection[i]; ++i)
                m_records.push_back({selection[i]});
            return FillList(int(m_records.size()) - 1);
        }
        m_records[size_t(e)].assign(selection, selection + m_count);
    } else if (m_family == vezad::FAMILY_DIGITS && m_count <= 3) {
        CString text;
        m_combo.GetWindowText(text);
        const std::string t(text);
        // Tested ahead of ParseNewNumber so that a wrong character gets its own message; what
        // remains for the parser to reject is a wrong length.
        if (!std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return Inform("预测号码必须全为数字！", &m_combo);
        const vezad::ParsedNumbers parsed = vezad::ParseNewNumber(m_family, m_count, m_max, t);
        if (!parsed.error.empty())
            return Inform(parsed.error, &m_combo);
        m_records[size_t(e)] = parsed.numbers;
    } else {
        const uint8_t* numbers = m_strip.GetNumbers();
        if (!numbers)
            return;
        m_records[size_t(e)].assign(numbers, numbers + m_count);
    }
    // The count and order of records are unchanged here, so one cell is rewritten instead of the
    // whole list. ApplySelection then brings the combo box or strip into line and posts the new
    // number.
    if (m_grid) {
        m_grid->SetCellText(e / m_layout.cellsPerRow, e % m_layout.cellsPerRow, RecordText(e).c_str());
        m_grid->Redraw();
    }
    ApplySelection();
}

void CForecastBar::Delete() {
    const int e = m_selected;
    if (e < 0 || e >= int(m_records.size()))
        return;
    m_records.erase(m_records.begin() + e);
    // The selection stays at the same index, where the next record has moved up. Deleting the last
    // of three selects index 1, and deleting the only record gives -1, which means none.
    FillList(e < int(m_records.size()) ? e : e - 1);
    if (m_records.empty()) {
        SetCurrentBytes(nullptr);
        Post(1);
    }
}

void CForecastBar::ClearAll() {
    m_records.clear();
    FillList(-1);
    // ApplySelection returns early when nothing is selected and does not touch the strip, so it is
    // emptied here.
    if (m_strip.m_hWnd)
        m_strip.SetNumbers(nullptr);
    SetCurrentBytes(nullptr);
    Post(1);
}

// Opens the picking program through the host, builds a code set from all records and hands it
// over. Each failure after the command is reported and leaves the records as they are.
void CForecastBar::Transfer() {
    if (m_records.empty())
        return Inform("当前没有任何预测号码，不能转入缩水器！", nullptr);
    IZovMain* host = App().host;
    if (!host)
        return;
    host->RunCommand("Zaruze", 0);
    HWND picking = nullptr;
    // Asks for the window up to 1000 times with 10 ms between, so this thread may wait about ten
    // seconds before giving up. It stops as soon as the window is there.
    for (int round = 0; round < 1000 && !(picking = host->GetWindow(2)); ++round)
        Sleep(10);
    if (!picking)
        return Inform("选号软件没有打开，预测号码没有转入缩水器。", nullptr);
    const ComponentKey key = ComponentKey::Make("ZovCode.dll", "ICodeData");
    void* object = nullptr;
    if (!host->CreateInstance(&key, &object) || !object)
        return Inform("无法建立号码集合，预测号码没有转入缩水器。", nullptr);
    auto* codes = static_cast<ICodeData*>(object);
    codes->Initialize(host);
    const void* mode = App().drawData ? App().drawData->GetAnalysisMode(nullptr, nullptr) : nullptr;
    codes->Create(0, m_count, 0, mode);
    for (const auto& r : m_records)
        codes->AddRecord(r.data(), FALSE);
    {
        // SendMessage returns only after the receiver has handled the message, so the set and its
        // handle live for as long as it works on them. The inner block ends the handle before the
        // set behind it is released.
        ScopedCodeSetHandle handle(codes);
        ::SendMessage(picking, WM_PICK_TRANSFER, vezad::PICK_TRANSFER_FORECAST, handle.Get());
    }
    host->ReleaseInstance(&object);
    ShowWindow(SW_HIDE);
}

void CForecastBar::LoadCodes(ICodeData* codes) {
    IZovMain* host = App().host;
    // Without a usable set or a host the present list stays. Once the projection has been tried,
    // the list is replaced, and a projection that fails or has too few numbers leaves it empty.
    if (!codes || codes->GetMainCount() <= 0 || !host)
        return;
    // The set reduced to the positions of the current analysis mode, into a set of our own (the
    // sender keeps its set); without a mode it is a copy.
    const ComponentKey key = ComponentKey::Make("ZovCode.dll", "ICodeData");
    void* object = nullptr;
    if (!host->CreateInstance(&key, &object) || !object)
        return;
    auto* projected = static_cast<ICodeData*>(object);
    projected->Initialize(host);
    const void* mode = App().drawData ? App().drawData->GetAnalysisMode(nullptr, nullptr) : nullptr;
    std::vector<std::vector<uint8_t>> records;
    // A projected record must have at least m_count numbers, because that many bytes are read from
    // each one below.
    if (codes->ProjectPlayType(mode, projected) && projected->GetMainCount() >= m_count) {
        const int n = projected->GetCount();
        records.reserve(size_t(n));
        // Repeats count once; a record of at most 8 numbers is its own 64-bit key.
        std::unordered_set<uint64_t> seen;
        seen.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const uint8_t* numbers = projected->GetRecord(i, nullptr);
            if (!numbers)
                continue;
            // Starting from zero keeps the bytes beyond m_count equal in all keys, so two keys
            // match exactly when the records do. insert reports true only for the first of equal
            // keys, which keeps the order of first appearance.
            uint64_t packed = 0;
            std::memcpy(&packed, numbers, size_t(m_count));
            if (seen.insert(packed).second)
                records.emplace_back(numbers, numbers + m_count);
        }
    }
    // The record pointers belong to the projected set. Their bytes have been copied into records
    // by now, so the set can go.
    host->ReleaseInstance(&object);
    m_records = std::move(records);
    FillList(0);
}

void CForecastBar::OnLButtonDown(UINT flags, CPoint point) {
    // The background drags the bar; the system move returns when the button is up.
    CRect before;
    GetWindowRect(&before);
    SendMessage(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    CRect after;
    GetWindowRect(&after);
    // Only a drag of more than 50 pixels along one axis counts as moved: 30 across and 60 down
    // does, 40 in both directions does not.
    if (std::abs(after.left - before.left) > 50 || std::abs(after.top - before.top) > 50)
        m_moved = TRUE;
    CBaseDialog::OnLButtonDown(flags, point);
}

BOOL CForecastBar::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (wnd == this && hitTest == HTCLIENT) {
        ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
        return TRUE;
    }
    // A control without a cursor of its own would show the bar's: it keeps the arrow.
    if (wnd && wnd != this && hitTest == HTCLIENT && wnd->GetWidget() &&
        !wnd->GetWidget()->testAttribute(Qt::WA_SetCursor)) {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    }
    return CBaseDialog::OnSetCursor(wnd, hitTest, message);
}

BOOL CForecastBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* nm = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // The NM_ codes are negative while the header's code field is unsigned, hence the cast to int
    // before comparing.
    const bool click = nm && (int(nm->hdr.code) == NM_CLICK || int(nm->hdr.code) == NM_DBLCLK);
    if (click && nm->hdr.idFrom == kListId) {
        // A click beside the cells or on an empty one names no record.
        const int index =
            nm->iItem >= 0 && nm->iSubItem >= 0 ? nm->iItem * m_layout.cellsPerRow + nm->iSubItem : -1;
        // The empty cells after the last record lie beyond the end of m_records and give -1, just
        // as a click beside the cells does.
        m_selected = index < int(m_records.size()) ? index : -1;
        ApplySelection();
        UpdateButtons();
        // Comes after ApplySelection, so the combo box or strip already holds the record that was
        // clicked when Modify reads it.
        if (int(nm->hdr.code) == NM_DBLCLK && m_selected >= 0)
            Modify();
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

void CForecastBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    // The inset starts one pixel in from the top and left, which leaves a white line along those
    // edges outside the dark frame.
    CRect inset(client.left + 1, client.top + 1, client.right, client.bottom);
    dc.FillSolidRect(&inset, RGB(221, 233, 252));
    CPen pen(PS_SOLID, 2, RGB(28, 65, 146));
    CPen* oldPen = dc.SelectObject(&pen);
    // Without the empty brush, Rectangle would fill the inset and cover the blue background. The
    // old pen is put back before the local pen is destroyed, since a pen must not be deleted while
    // it is selected.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&inset);
    dc.SelectObject(oldPen);
}

void CForecastBar::OpenInputPad() {
    IInput* pad = App().numberPad;
    // The pad is shared through the application object; if it is already open, it is left as it
    // is.
    if (!pad || pad->IsWindow())
        return;
    pad->Create(m_hWnd, &m_edit, nullptr, 0);
    char text[8];
    if (m_family == vezad::FAMILY_CARDS) {
        for (const char* c = "A23456789TJQK"; *c; ++c) {
            const char key[2] = {*c, 0};
            pad->AddKey(key, key);
        }
    } else if (m_family == vezad::FAMILY_SPACED) {
        // Each number from the lowest to the highest gets a key of its own with two digits, such
        // as "07", and a blank is set as the separator after two characters.
        for (int n = m_min; n <= m_max; ++n) {
            std::snprintf(text, sizeof text, "%02d", n);
            pad->AddKey(text, text);
        }
        pad->SetAutoSeparator(" ", 2);
    } else {
        for (char c = '0'; c <= '9'; ++c) {
            const char key[2] = {c, 0};
            pad->AddKey(key, key);
        }
    }
    pad->SetKeyLayout(0, 3);
    pad->Show(5);
}

BOOL CForecastBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    switch (id) {
    case 3073:
        if (code == BN_CLICKED)
            Modify();
        return TRUE;
    case 3069:
        if (code == BN_CLICKED)
            Delete();
        return TRUE;
    case 3068:
        if (code == BN_CLICKED)
            ClearAll();
        return TRUE;
    case 3076:
        if (code == BN_CLICKED)
            Transfer();
        return TRUE;
    case 3071:
        if (code == CBN_SELCHANGE) {
            CString text;
            // When the selection changes, the edit part of a combo box does not show the new text
            // yet, so it is taken from the list by index. On an edit change the window text is
            // already current and is read directly.
            const int sel = m_combo.GetCurSel();
            if (sel >= 0)
                m_combo.GetLBText(sel, text);
            const vezad::ParsedNumbers p = vezad::ParseNewNumber(m_family, m_count, m_max, std::string(text));
            if (p.error.empty())
                SetCurrentBytes(p.numbers.data()), Post(0);
        } else if (code == CBN_EDITCHANGE) {
            CString text;
            m_combo.GetWindowText(text);
            const vezad::ParsedNumbers p = vezad::ParseNewNumber(m_family, m_count, m_max, std::string(text));
            // Half-typed text does not parse and leaves the current number as it was: with a count
            // of three, "12" posts nothing and "123" does. The record in the list changes only
            // through Modify.
            if (p.error.empty())
                SetCurrentBytes(p.numbers.data()), Post(0);
        }
        return TRUE;
    default:
        break;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

LRESULT CForecastBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == vezad::WM_STRIP_CHANGED) {
        OnStripChanged();
        return 0;
    }
    if (message == WM_INPUTHELPER && wParam == 3072) {
        OpenInputPad();
        return 0;
    }
    if (message == WM_DESTROY)
        ReleaseGrid(); // while its window is still a child of ours
    // The system uses the low four bits of the command itself, so they are masked off before the
    // comparison. Closing only hides the bar, which keeps its records for the next time it is
    // shown.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        ShowWindow(SW_HIDE);
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}
