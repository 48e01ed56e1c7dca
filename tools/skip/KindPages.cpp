/*
 * Implements the pages of the skip window on which the user says what is to be computed and how
 * the rows are listed. The three kind pages share a SkipKindParam: on WM_SKIP_STOREKINDPARAM the
 * base class calls the page's StoreKindParam, which clears the parameter and fills in the part
 * that page is responsible for. The list settings page is separate; it writes its sort code and
 * row count through pointers given to its constructor and informs the parent by message. Settings
 * that last between sessions go through Config().
 */
#include "tools/skip/KindPages.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "tools/skip/SkipApp.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The id for labels that no code looks up. Several controls share it, so none of them can be found
// by id.
constexpr UINT kStatic = 0xFFFF;
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;

// A page template: a caption-less child of the window, its controls in order.
DialogTemplate PageTemplate(UINT id, short cx, short cy, std::vector<DialogItem> items) {
    return DialogTemplate{id, "", 0, 0, cx, cy, kPageStyle, 0, "宋体", 9, std::move(items)};
}

IConfig* Config() {
    // Looked up again at each use and not cached. It can be null, which is why the callers test it
    // first.
    return SkipApp().config;
}
} // namespace

LRESULT CSkipKindPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SKIP_STOREKINDPARAM) {
        // This test is what lets the StoreKindParam methods use m_param without checking it. The
        // answer is 1 even when there is nothing to store.
        if (m_param)
            StoreKindParam();
        return 1;
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------
// N-code hits (1015)

const DialogTemplate& CNCodeHitsPage::Template() {
    // The function object runs once, on the first call, because it initialises a static; later
    // calls return the finished template.
    static const DialogTemplate tpl = [] {
        DialogTemplate t = PageTemplate(IDD, 400, 44, {});
        t.items.push_back({IDC_GROUP, "Button", "奖号在N码中出现的个数", 4, 2, 392, 38, BS_GROUPBOX});
        static const char* const captions[8] = {"0个", "1个", "2个", "3个", "4个", "5个", "6个", "7个"};
        // The eight ids must be consecutive, as the dialog reaches the boxes by IDC_COUNT0 + j.
        // They stand 32 units apart: the last starts at 236 and ends at 266, clear of the radio
        // buttons at 284.
        for (int j = 0; j < 8; ++j)
            t.items.push_back(
                {UINT(IDC_COUNT0 + j), "Button", captions[j], short(12 + j * 32), 17, 30, 12, kCheck});
        // WS_GROUP starts a new group here, so the two radio buttons exclude each other and leave
        // the check boxes before them out of it.
        t.items.push_back({IDC_ONCE, "Button", "重复数字算1个", 284, 11, 100, 12, kRadio | WS_GROUP});
        t.items.push_back({IDC_SEVERAL, "Button", "重复数字算多个", 284, 25, 100, 12, kRadio});
        return t;
    }();
    return tpl;
}

CNCodeHitsPage::CNCodeHitsPage(CWnd* parent, SkipKindParam* param)
    : CSkipKindPage(Template(), parent, param) {}

BOOL CNCodeHitsPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_group.SubclassDlgItem(IDC_GROUP, this);
    for (int j = 0; j < 8; ++j)
        m_counts[j].SubclassDlgItem(IDC_COUNT0 + UINT(j), this);
    m_once.SubclassDlgItem(IDC_ONCE, this);
    m_several.SubclassDlgItem(IDC_SEVERAL, this);
    IDrawData* draws = SkipApp().drawData;
    // Without draw data a draw is taken to have three numbers, which shows the boxes for 0 to 3
    // and hides those for 4 to 7.
    const int numbers = draws ? draws->GetNumberCount(DRAW_VIEW_ANALYSIS) : 3;
    // Zeroed before reading, so without a config no count is ticked and repeated digits count
    // several times.
    std::memset(m_rule, 0, sizeof m_rule);
    if (Config())
        Config()->GetValue(CFG_NCODE_HIT_RULE, m_rule, sizeof m_rule);
    for (int j = 0; j < 8; ++j) {
        // A draw of n numbers can score 0 to n hits, hence n + 1 visible boxes. Hidden boxes are
        // left unticked, so the first click on any count stores 0 for them.
        if (j > numbers)
            m_counts[j].ShowWindow(SW_HIDE);
        else
            m_counts[j].SetCheck(m_rule[j] ? BST_CHECKED : BST_UNCHECKED);
    }
    // Element 10 holds the way repeated digits are counted: 1 means once, and any other value
    // means several times.
    m_once.SetCheck(m_rule[10] == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_several.SetCheck(m_rule[10] == 1 ? BST_UNCHECKED : BST_CHECKED);
    const int family = draws ? draws->GetFamily(DRAW_VIEW_ANALYSIS) : 0;
    // For these two families the choice is hidden, while m_rule[10] keeps the value that was
    // loaded.
    if (family == int(FAMILY_BALL) || family == int(FAMILY_FURTHER8)) {
        m_once.ShowWindow(SW_HIDE);
        m_several.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CNCodeHitsPage::SaveRule() {
    if (Config())
        Config()->SetValue(CFG_NCODE_HIT_RULE, NCODE_RULE_SIZE, m_rule);
}

BOOL CNCodeHitsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= IDC_COUNT0 && id < IDC_COUNT0 + 8) {
        // All eight boxes are read again on each click, so the rule follows the screen without
        // working out which box changed.
        for (int j = 0; j < 8; ++j)
            m_rule[j] = m_counts[j].GetCheck() ? 1 : 0;
        SaveRule();
        if (m_param)
            m_param->SetRule(m_rule);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_ONCE || id == IDC_SEVERAL)) {
        m_once.SetCheck(id == IDC_ONCE ? BST_CHECKED : BST_UNCHECKED);
        m_several.SetCheck(id == IDC_SEVERAL ? BST_CHECKED : BST_UNCHECKED);
        // This choice goes to the config at once, and to the parameter with the next count click
        // or StoreKindParam.
        m_rule[10] = id == IDC_ONCE ? 1 : 0;
        SaveRule();
        return TRUE;
    }
    return CSkipKindPage::OnCommand(wParam, lParam);
}

void CNCodeHitsPage::StoreKindParam() {
    m_param->Clear();
    m_param->SetRule(m_rule);
}

// ---------------------------------------------------------------------------------------------
// Custom combination (1016)

namespace {
// The position in this array is the combo's selection index and also selects the entry of
// kAttributeCodes, so both arrays must keep the same order.
const char* const kAttributeSets[5] = {"奇偶", "大小", "质合", "012", "DZX"};
// The attribute codes of each set, in the order of the combo entries.
const std::vector<unsigned> kAttributeCodes[5] = {{1, 2}, {3, 4}, {5, 6}, {7, 8, 9}, {10, 11, 12}};
} // namespace

const DialogTemplate& CCustomCombinationPage::Template() {
    // The combo height of 100 is the room for the opened list; the closed box takes its height
    // from the font.
    static const DialogTemplate tpl =
        PageTemplate(IDD, 400, 44,
                     {
                         {IDC_GROUP, "Button", "自定义组合遗漏", 4, 2, 392, 38, BS_GROUPBOX},
                         {kStatic, "Static", "百位", 12, 18, 20, 10, 0},
                         {IDC_HUNDREDS, "ComboBox", "", 34, 15, 44, 100, CBS_DROPDOWNLIST | WS_TABSTOP},
                         {kStatic, "Static", "十位", 86, 18, 20, 10, 0},
                         {IDC_TENS, "ComboBox", "", 108, 15, 44, 100, CBS_DROPDOWNLIST | WS_TABSTOP},
                         {kStatic, "Static", "个位", 160, 18, 20, 10, 0},
                         {IDC_UNITS, "ComboBox", "", 182, 15, 44, 100, CBS_DROPDOWNLIST | WS_TABSTOP},
                         {IDC_ALL, "Button", "显示全部组合", 236, 17, 64, 12, kCheck},
                         {IDC_REPEAT, "Button", "允许重复", 306, 11, 60, 12, kRadio | WS_GROUP},
                         {IDC_NO_REPEAT, "Button", "不允许重复", 306, 25, 60, 12, kRadio},
                     });
    return tpl;
}

CCustomCombinationPage::CCustomCombinationPage(CWnd* parent, SkipKindParam* param)
    : CSkipKindPage(Template(), parent, param) {}

BOOL CCustomCombinationPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_group.SubclassDlgItem(IDC_GROUP, this);
    for (int p = 0; p < 3; ++p) {
        // The three combo ids must follow one another in the order hundreds, tens, units.
        m_positions[p].SubclassDlgItem(IDC_HUNDREDS + UINT(p), this);
        for (const char* set : kAttributeSets)
            m_positions[p].AddString(set);
        m_positions[p].SetCurSel(0);
    }
    m_all.SubclassDlgItem(IDC_ALL, this);
    m_repeat.SubclassDlgItem(IDC_REPEAT, this);
    m_noRepeat.SubclassDlgItem(IDC_NO_REPEAT, this);
    m_repeat.SetCheck(BST_CHECKED);
    // No click has happened yet, so the enabling has to be brought in line with the check box by
    // hand.
    UpdateEnabling();
    return TRUE;
}

void CCustomCombinationPage::UpdateEnabling() {
    // The sets per position matter only for chosen combinations and the repeat choice only when
    // all are shown, so one half of the controls is disabled in either state.
    const BOOL all = m_all.GetCheck() != 0;
    m_repeat.EnableWindow(all);
    m_noRepeat.EnableWindow(all);
    for (CBaseComboBox& combo : m_positions)
        combo.EnableWindow(!all);
}

BOOL CCustomCombinationPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_ALL) {
        UpdateEnabling();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_REPEAT || id == IDC_NO_REPEAT)) {
        m_repeat.SetCheck(id == IDC_REPEAT ? BST_CHECKED : BST_UNCHECKED);
        m_noRepeat.SetCheck(id == IDC_NO_REPEAT ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    }
    return CSkipKindPage::OnCommand(wParam, lParam);
}

void CCustomCombinationPage::StoreKindParam() {
    m_param->Clear();
    // A combination packs three codes of four bits, the hundreds highest: codes 1, 3 and 7 make
    // 0x137.
    std::vector<uint32_t>& out = m_param->combinations;
    if (!m_all.GetCheck()) {
        const std::vector<unsigned>* sets[3];
        for (int p = 0; p < 3; ++p) {
            const int sel = m_positions[p].GetCurSel();
            // A combo without a selection reports -1 and counts as the first set.
            sets[p] = &kAttributeCodes[sel >= 0 && sel < 5 ? sel : 0];
        }
        // One code is taken from each set in every possible way: sets of 2, 2 and 3 codes give 12
        // combinations.
        for (unsigned a : *sets[0])
            for (unsigned b : *sets[1])
                for (unsigned c : *sets[2])
                    out.push_back((a << 8) | (b << 4) | c);
        return;
    }
    const bool repeat = m_repeat.GetCheck() != 0;
    // All codes in all positions give 12 * 12 * 12 = 1728 combinations, or 12 * 11 * 10 = 1320
    // when the three must differ. The comparison is between codes, so 1, 2, 1 is left out.
    for (unsigned a = 1; a <= 12; ++a)
        for (unsigned b = 1; b <= 12; ++b)
            for (unsigned c = 1; c <= 12; ++c)
                if (repeat || (a != b && b != c && a != c))
                    out.push_back((a << 8) | (b << 4) | c);
}

// ---------------------------------------------------------------------------------------------
// Custom compound (1017)

std::vector<uint8_t> ParseCompoundText(const char* text) {
    // Each line gives one compound of three positions with ten flags per position. A run of digits
    // fills one position and any other character ends it: "12 3 *" flags 1 and 2 in the first, 3
    // in the second and all ten in the third. The results lie one after another, COMPOUND_SIZE
    // bytes each. Null text is treated as empty.
    std::vector<uint8_t> out;
    const char* p = text ? text : "";
    while (*p) {
        uint8_t compound[COMPOUND_SIZE] = {};
        int position = 0;
        bool open = false; // the current position has a digit or "*"
        for (; *p && *p != '\r' && *p != '\n'; ++p) {
            // Still runs to the end of the line, so leftover text is not taken for the start of
            // another compound.
            if (position == 3)
                continue; // the rest of the line is ignored
            if (*p >= '0' && *p <= '9') {
                // Repeated digits set the same flag again, so "112" means the same as "12".
                compound[position * 10 + (*p - '0')] = 1;
                open = true;
            } else if (*p == '*') {
                std::memset(compound + position * 10, 1, 10);
                // Filling sets all ten flags of the position, so digits next to the star add
                // nothing.
                open = true;
            } else if (open) {
                // Advances only if the position holds something, so several separators in a row,
                // or some at the start of the line, count as one.
                ++position;
                open = false;
            }
        }
        // The last position on a line has no character after it to close it, so it is closed here.
        if (open && position < 3)
            ++position;
        // A line with fewer than three positions, such as "12 3", is dropped without a message.
        if (position == 3)
            out.insert(out.end(), compound, compound + COMPOUND_SIZE);
        // Moves past the line end and any empty lines. Without this the outer loop would stand on
        // the same character for ever.
        while (*p == '\r' || *p == '\n')
            ++p;
    }
    return out;
}

const DialogTemplate& CCustomCompoundPage::Template() {
    static const DialogTemplate tpl = PageTemplate(
        IDD, 400, 70,
        {
            {IDC_EDIT, "Edit", "", 4, 4, 330, 62, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP},
            {IDC_BUFFER, "Edit", "", 0, 0, 10, 10, ES_MULTILINE, 0, WS_VISIBLE},
            {IDC_ADD, "Button", "添加", 340, 4, 54, 14, WS_TABSTOP},
            {IDC_OPEN, "Button", "打开", 340, 20, 54, 14, WS_TABSTOP},
            {IDC_CLEAR, "Button", "清空", 340, 36, 54, 14, WS_TABSTOP},
            {IDC_SAVE, "Button", "保存", 340, 52, 54, 14, WS_TABSTOP},
        });
    return tpl;
}

CCustomCompoundPage::CCustomCompoundPage(CWnd* parent, SkipKindParam* param)
    : CSkipKindPage(Template(), parent, param) {}

BOOL CCustomCompoundPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_edit.SubclassDlgItem(IDC_EDIT, this);
    m_edit.LimitText(0);
    // This edit only carries text: saving the listed rows fills it and passes it to SaveToFile.
    // OnSize does not place it.
    m_buffer.SubclassDlgItem(IDC_BUFFER, this);
    m_buffer.LimitText(0);
    m_add.SubclassDlgItem(IDC_ADD, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_clear.SubclassDlgItem(IDC_CLEAR, this);
    m_save.SubclassDlgItem(IDC_SAVE, this);
    m_save.GetMenu().AppendMenu(MF_STRING, ID_SAVE_INPUT, "输入区复式");
    m_save.GetMenu().AppendMenu(MF_STRING, ID_SAVE_LIST, "列表区复式");
    m_save.SetDefaultCommand(ID_SAVE_LIST);
    return TRUE;
}

void CCustomCompoundPage::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    // A size message can arrive before OnInitDialog has attached the controls, and there is
    // nothing to move yet.
    if (!m_edit.GetSafeHwnd())
        return;
    const int buttonWidth = DialogUnitsToPixels(54), gap = DialogUnitsToPixels(6),
              edge = DialogUnitsToPixels(4);
    // The edit takes the width the button column leaves over; the limit of 0 keeps a very small
    // page from producing a negative size.
    m_edit.MoveWindow(edge, edge, std::max(0, cx - buttonWidth - gap - 2 * edge), std::max(0, cy - 2 * edge));
    int y = edge;
    // The buttons have different classes, so they are cast to their common base to stand in one
    // list.
    for (CWnd* button : {static_cast<CWnd*>(&m_add), static_cast<CWnd*>(&m_open),
                         static_cast<CWnd*>(&m_clear), static_cast<CWnd*>(&m_save)}) {
        button->MoveWindow(cx - edge - buttonWidth, y, buttonWidth, DialogUnitsToPixels(14));
        // A step of 16 units for buttons 14 high leaves a gap of 2 between them.
        y += DialogUnitsToPixels(16);
    }
}

BOOL CCustomCompoundPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    CString text;
    switch (id) {
    case IDC_ADD: {
        m_edit.GetWindowText(text);
        const std::vector<uint8_t> compounds = ParseCompoundText(text);
        // Appends to the compounds already in the parameter, whereas StoreKindParam replaces them
        // with what the edit holds.
        if (m_param)
            m_param->compounds.insert(m_param->compounds.end(), compounds.begin(), compounds.end());
        // SendMessage returns only when the window has dealt with the message, so the edit still
        // holds its text during that time and is emptied afterwards.
        if (CWnd* window = GetParent())
            window->SendMessage(WM_SKIP_RECOMPUTE, 0, 0);
        m_edit.SetWindowText("");
        return TRUE;
    }
    case IDC_OPEN:
        m_edit.ImportTextFiles(FALSE, kNumberFileMarker);
        return TRUE;
    case IDC_CLEAR:
        m_edit.SetWindowText("");
        return TRUE;
    case ID_SAVE_INPUT:
    case ID_SAVE_LIST: {
        char name[256];
        std::snprintf(name, sizeof name, "%s遗漏列表自定义复式文本", skip::IssueLabel());
        if (id == ID_SAVE_INPUT) {
            // The two save commands draw on different sources: this one on the text in the edit,
            // the other on the rows in the list. Each refuses when its source is empty.
            if (m_edit.GetWindowTextLength() == 0) {
                skip::Inform(this, "输入区内容为空，不能进行保存！");
                return TRUE;
            }
            m_edit.SaveToFile(name);
            return TRUE;
        }
        // A page that was given no list is treated like one whose list is empty.
        if (!m_listed || m_listed->empty()) {
            skip::Inform(this, "列表区内容为空，不能进行保存！");
            return TRUE;
        }
        CString rows;
        for (const SkipRow* row : *m_listed) {
            rows += row->text;
            rows += "\r\n";
        }
        m_buffer.SetWindowText(rows);
        CBaseScrollEdit::SaveToFile(&m_buffer, 0, name);
        return TRUE;
    }
    default:
        break;
    }
    return CSkipKindPage::OnCommand(wParam, lParam);
}

void CCustomCompoundPage::StoreKindParam() {
    m_param->Clear();
    CString text;
    // What counts is the text in the edit at this moment; compounds appended by earlier clicks on
    // the add button went with Clear.
    m_edit.GetWindowText(text);
    m_param->compounds = ParseCompoundText(text);
}

// ---------------------------------------------------------------------------------------------
// List settings (1021)

const DialogTemplate& CListSettingsPage::Template() {
    static const DialogTemplate tpl = PageTemplate(
        IDD, 400, 44,
        {
            {IDC_GROUP, "Button", "设置", 4, 2, 392, 38, BS_GROUPBOX},
            {kStatic, "Static", "显示列表数", 12, 18, 42, 10, 0},
            {IDC_ROWS, "ComboBox", "", 56, 15, 48, 150, CBS_DROPDOWN | WS_TABSTOP},
            {kStatic, "Static", "排序", 112, 18, 18, 10, 0},
            {IDC_SORT, "ComboBox", "", 132, 15, 56, 100, CBS_DROPDOWNLIST | WS_TABSTOP},
            {IDC_ASCENDING, "Button", "正序", 194, 17, 32, 12, kRadio | WS_GROUP},
            {IDC_DESCENDING, "Button", "倒序", 228, 17, 32, 12, kRadio},
            {IDC_DATA_FILTER, "Button", "数据筛选", 268, 10, 50, 12, kCheck},
            {IDC_FILTER_SETTINGS, "Button", "设置", 322, 9, 30, 14, WS_TABSTOP},
            {IDC_THEORY_AFTER_FILTER, "Button", "数据筛选后计算理论值", 268, 25, 112, 12, kCheck},
        });
    return tpl;
}

// The page reads and writes the caller's variables through these pointers, so both must outlive
// it. Either may be null; each use tests for that and starts from 0.
CListSettingsPage::CListSettingsPage(CWnd* parent, int* sortCode, int* rowsShown)
    : CBaseChildDialog(Template(), parent), m_sortCode(sortCode), m_rowsShown(rowsShown) {}

BOOL CListSettingsPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_group.SubclassDlgItem(IDC_GROUP, this);
    m_rows.SubclassDlgItem(IDC_ROWS, this);
    m_sort.SubclassDlgItem(IDC_SORT, this);
    m_ascending.SubclassDlgItem(IDC_ASCENDING, this);
    m_descending.SubclassDlgItem(IDC_DESCENDING, this);
    m_dataFilter.SubclassDlgItem(IDC_DATA_FILTER, this);
    m_settings.SubclassDlgItem(IDC_FILTER_SETTINGS, this);
    m_theory.SubclassDlgItem(IDC_THEORY_AFTER_FILTER, this);
    m_rows.AddString("全部");
    char number[16];
    // Steps of 10 up to 100 and of 100 from there on: 10, 20 and so on to 100, then 200 to 1000,
    // which makes 19 entries after the one for all rows.
    for (int n = 10; n <= 1000; n += n < 100 ? 10 : 100) {
        std::snprintf(number, sizeof number, "%d", n);
        m_rows.AddString(number);
    }
    // The order matters, because an entry's index is the units digit of the sort code.
    for (const char* key : {"名称", "当前遗漏", "出现次数", "平均遗漏", "最大遗漏", "最大连出"})
        m_sort.AddString(key);
    // The units digit is the sort key and the tens digit the direction: 13 is the fourth key,
    // descending, and 0 is the name, ascending.
    const int code = m_sortCode ? *m_sortCode : 0;
    m_sort.SetCurSel(code % 10);
    m_ascending.SetCheck(code / 10 == 0 ? BST_CHECKED : BST_UNCHECKED);
    m_descending.SetCheck(code / 10 == 1 ? BST_CHECKED : BST_UNCHECKED);
    const int rows = m_rowsShown ? *m_rowsShown : 0;
    // 0 stands for all rows. Other counts are written as text and not selected, so a typed value
    // such as 25, which has no entry, is shown as well.
    if (rows == 0) {
        m_rows.SetCurSel(0);
    } else {
        std::snprintf(number, sizeof number, "%d", rows);
        m_rows.SetWindowText(number);
    }
    UpdateFilterControls();
    return TRUE;
}

void CListSettingsPage::UpdateFilterControls() {
    const BOOL on = m_dataFilter.GetCheck() != 0;
    m_settings.EnableWindow(on);
    m_theory.EnableWindow(on);
    // Called without a buffer, GetValue is used for its return value.
    if (Config() && Config()->GetValue(CFG_THEORY_WITH_FILTER, nullptr, 0) == 1)
        m_theory.SetCheck(BST_CHECKED);
}

void CListSettingsPage::OnShowWindow(BOOL show, UINT status) {
    CBaseChildDialog::OnShowWindow(show, status);
    // The page may be shown before OnInitDialog has attached the controls. Later, each showing
    // reads the option again, so a value set elsewhere can appear.
    if (show && m_theory.GetSafeHwnd())
        UpdateFilterControls();
}

BOOL CListSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == IDC_DATA_FILTER && code == BN_CLICKED) {
        m_settings.EnableWindow(m_dataFilter.GetCheck() != 0);
        m_theory.EnableWindow(m_dataFilter.GetCheck() != 0);
        return TRUE;
    }
    if (id == IDC_THEORY_AFTER_FILTER && code == BN_CLICKED) {
        if (Config())
            Config()->SetValue(CFG_THEORY_WITH_FILTER, m_theory.GetCheck() ? 1 : 0, nullptr);
        return TRUE;
    }
    if (id == IDC_FILTER_SETTINGS) {
        // The window opens its data-filter conditions.
        if (CWnd* window = GetParent())
            window->SendMessage(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    // A new key and a new direction lead to the same steps, since both go into one code.
    const bool sortChanged = (id == IDC_SORT && code == CBN_SELCHANGE) ||
                             ((id == IDC_ASCENDING || id == IDC_DESCENDING) && code == BN_CLICKED);
    if (sortChanged) {
        // The buttons are set before the code is composed, because the direction is read back from
        // m_descending below.
        if (id == IDC_ASCENDING || id == IDC_DESCENDING) {
            m_ascending.SetCheck(id == IDC_ASCENDING ? BST_CHECKED : BST_UNCHECKED);
            m_descending.SetCheck(id == IDC_DESCENDING ? BST_CHECKED : BST_UNCHECKED);
        }
        const int sel = m_sort.GetCurSel();
        // The third key, index 2, in descending order gives 12. No selection counts as key 0.
        if (m_sortCode)
            *m_sortCode = (sel < 0 ? 0 : sel) + (m_descending.GetCheck() ? 10 : 0);
        // Sent after the code is stored, so the parent finds the new value when it handles the
        // message.
        if (CWnd* window = GetParent())
            window->SendMessage(WM_SKIP_LISTSORTCHANGED, 0, 0);
        return TRUE;
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

LRESULT CListSettingsPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The row count is picked up on this request and not while the user types. Digits at the start
    // count, so "50x" gives 50, and a negative entry becomes 0.
    if (message == WM_SKIP_STORELISTSETTINGS) {
        CString text;
        m_rows.GetWindowText(text);
        if (m_rowsShown)
            *m_rowsShown = std::max(0, std::atoi(text)); // "全部" and letters give 0: all rows
        return 1;
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}
