/*
 * Runs the one settings dialog shared by the conditions with fcid 0x301B to 0x301F. The static
 * template lays out six rows, and m_items, built from the same row list, moves their state between
 * the controls and the stored record. ResetControls looks up the fcid and puts in the title,
 * captions and keyword prefix. A WM_INPUTHELPER message then opens the input pad for one edit,
 * using that prefix, so the prefix has to be set before a pad opens.
 */
#include "conditions/ball3/CntSS3PTPatternDlg.h"
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball3/BallPattern.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Dc.h"
#include <cstdio>

namespace {

using Dlg = CCntSS3PTPatternDlg;
constexpr short kWidth = 335, kHeight = 261;

// These control ids are repeated as plain numbers in ResetControls (2007, 2012, 2017 and the range
// 2022 to 2028) and in OpenPad (2008, 2013, 2018, 2033, 2038). Renumbering a row means changing
// them there too.
std::vector<ItemRow> PatternRows() {
    return {{1, ItemRow::TEXT, 2007, {2008, 0, 0, 0, 0}, 2009, 2010, 2011},
            {2, ItemRow::TEXT, 2012, {2013, 0, 0, 0, 0}, 2014, 2015, 2016},
            {3, ItemRow::TEXT, 2017, {2018, 0, 0, 0, 0}, 2019, 2020, 2021},
            {4, ItemRow::THREE_VALUES, 2022, {2023, 2024, 2025, 0, 0}, 2026, 2027, 2028},
            {5, ItemRow::TEXT, 2029, {2033, 0, 0, 0, 0}, 2030, 2031, 2032},
            {6, ItemRow::TEXT, 2034, {2038, 0, 0, 0, 0}, 2035, 2036, 2037}};
}

// Built on first use and then shared by later dialogs, so nothing specific to one condition may go
// in. The three equal count labels are replaced by ResetControls once the fcid is known.
const DialogTemplate& PatternTemplate() {
    static const DialogTemplate t = [] {
        const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP, radio = BS_RADIOBUTTON | WS_TABSTOP;
        DialogTemplate d{
            Dlg::IDD, "XXX",  0, 0, kWidth, kHeight, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,        "宋体", 9, {}};
        d.items.push_back({Dlg::IDC_GROUP, "Button", "", 5, 4, 325, 232, BS_GROUPBOX});
        d.items.push_back({Dlg::IDC_STATES, "Static", "Show", 10, 13, 315, 20, SS_CENTER});
        const char* const labels[6] = {"邻码个数", "邻码个数", "邻码个数",
                                       "组选形态", "单选排列", "组选排列"};
        const short tops[6] = {38, 56, 74, 92, 108, 170};
        const std::vector<ItemRow> rows = PatternRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            const ItemRow& r = rows[i];
            // The tops are uneven because the last two rows hold edits 60 units high: the fifth
            // spans 107 to 167 and the sixth starts at 169.
            const short y = tops[i];
            d.items.push_back({r.check, "Button", labels[i], 12, y, 60, 12, check | WS_GROUP});
            if (r.kind == ItemRow::THREE_VALUES) {
                const char* const abc[3] = {"A", "B", "C"};
                for (int k = 0; k < 3; ++k)
                    d.items.push_back({r.values[k], "Button", abc[k], short(76 + 36 * k), y, 32, 12, check});
            } else {
                // Indexes 4 and 5 take several lines. ES_WANTRETURN lets Enter start a new line
                // there instead of pressing the default button.
                const bool multi = i >= 4;
                d.items.push_back(
                    {r.values[0], "Edit", "", 76, short(y - 1), 150, short(multi ? 60 : 13),
                     multi ? DWORD(ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP)
                           : DWORD(ES_AUTOHSCROLL | WS_TABSTOP),
                     WS_EX_CLIENTEDGE});
            }
            // BS_RADIOBUTTON does not check itself when clicked, so OnCommand has to set both
            // buttons of the pair.
            d.items.push_back({r.keep, "Button", "保留", 232, y, 30, 12, radio | WS_GROUP});
            d.items.push_back({r.exclude, "Button", "排除", 263, y, 30, 12, radio});
            d.items.push_back({r.tolerance, "Button", "容错", 294, y, 30, 12, check | WS_GROUP});
        }
        const short y = kHeight - 17;
        d.items.push_back({Dlg::IDC_LEVEL_BOX2, "Button", "本级容错", 5, y, 45, 12, check});
        d.items.push_back({Dlg::IDC_LEVEL_EDIT2, "Edit", "", 52, short(y - 1), 80, 13,
                           ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        d.items.push_back(
            {IDOK, "Button", "加入列表", 223, short(y - 2), 52, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
        d.items.push_back({IDCANCEL, "Button", "退出", 278, short(y - 2), 52, 15, WS_TABSTOP});
        return d;
    }();
    return t;
}

// The run-time texts of one condition.
struct PatternTexts {
    WORD fcid;
    const char* title;
    const char* counts[3];
    const char* line; // null: no state line
    const char* prefix;
};

// The order of counts and of the %s slots follows the state numbers 0, 1, 2, since ResetControls
// passes lists[0] to lists[2] in that order. A line text must hold exactly three %s.
const PatternTexts kTexts[] = {
    {0x301B, "升平降条件设置", {"升码个数", "平码个数", "降码个数"}, nullptr, "BALLSIFT3_SPJ_"},
    {0x301C,
     "邻孤传条件设置",
     {"邻码个数", "孤码个数", "传码个数"},
     "邻码：%s     孤码：%s     传码：%s",
     "BALLSIFT3_LGC_"},
    {0x301D,
     "复隔中条件设置",
     {"复码个数", "隔码个数", "中码个数"},
     "复码：%s     隔码：%s     中码：%s",
     "BALLSIFT3_FGZ_"},
    {0x301E,
     "重斜跳条件设置",
     {"重码个数", "斜码个数", "跳码个数"},
     "重码：%s     斜码：%s     跳码：%s",
     "BALLSIFT3_CXT_"},
    {0x301F,
     "热温冷条件设置",
     {"热码个数", "温码个数", "冷码个数"},
     "热码：%s     温码：%s     冷码：%s",
     "BALLSIFT3_RWL_"},
};

// Returns null for an unlisted fcid, including the 0 that Fcid gives when it finds no source.
// ResetControls then leaves the template texts in place and the prefix empty.
const PatternTexts* TextsOf(WORD fcid) {
    for (const PatternTexts& t : kTexts)
        if (t.fcid == fcid)
            return &t;
    return nullptr;
}

} // namespace

CCntSS3PTPatternDlg::CCntSS3PTPatternDlg() : CBaseConditionDlg(PatternTemplate()), m_items(PatternRows()) {}

// The descriptor takes precedence; without one the fcid comes from the edited condition, provided
// it is a CBallPattern.
WORD CCntSS3PTPatternDlg::Fcid() const {
    if (m_pDescriptor)
        return m_pDescriptor->fcid;
    const auto* pattern = dynamic_cast<const CBallPattern*>(m_pCondition);
    return pattern ? pattern->GetMember().fcid : 0;
}

BOOL CCntSS3PTPatternDlg::OnInitDialog() {
    m_group.SubclassDlgItem(IDC_GROUP, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX2, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT2, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_items.Attach(this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    // The controls are attached and the level pointers set before the base runs. The rows and the
    // level edit are adjusted after it, so that they follow the check states the base leaves
    // behind.
    CBaseConditionDlg::OnInitDialog();
    m_items.Update();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    return TRUE;
}

void CCntSS3PTPatternDlg::ResetControls() {
    m_prefix.clear();
    if (const PatternTexts* t = TextsOf(Fcid())) {
        SetWindowText(t->title);
        SetDlgItemText(2007, t->counts[0]);
        SetDlgItemText(2012, t->counts[1]);
        SetDlgItemText(2017, t->counts[2]);
        m_prefix = t->prefix;
        CWnd* line = GetDlgItem(IDC_STATES);
        const auto* pattern = dynamic_cast<const CBallPattern*>(m_pCondition);
        IDrawData* data = BallApp().m_drawData;
        // A condition without a line text hides the control. If the pattern or the draw data is
        // missing, the control stays visible with its template text.
        if (line && !t->line) {
            line->ShowWindow(SW_HIDE);
        } else if (line && pattern && data) {
            // The state of every number in the draw after the last one.
            const int min = data->GetMinNumber(0), max = data->GetMaxNumber(0), d = data->GetDrawCount(0);
            std::string lists[3];
            char number[8];
            // j is the offset from the smallest number, and at most 100 numbers are listed.
            // Two-digit entries take three characters each, 300 in all, which fits in text
            // together with the captions.
            for (int j = 0; j <= max - min && j < 100; ++j) {
                // The result picks the list: with min 1, j = 4 and s = 1, "05 " is added to the
                // second one. Any value outside 0 to 2 has no list and is skipped.
                const int s =
                    data->GetAttributeSkip(0x01000000u + pattern->GetMember().kind, unsigned(j), d, nullptr);
                if (s < 0 || s > 2)
                    continue;
                std::snprintf(number, sizeof number, "%02d ", min + j);
                lists[s] += number;
            }
            char text[1024];
            std::snprintf(text, sizeof text, t->line, lists[0].c_str(), lists[1].c_str(), lists[2].c_str());
            line->SetWindowText(text);
        }
    }
    // The group pattern needs three numbers; a stored one still goes into the hidden row.
    if (CBallCondition::NumberCount() != 3)
        for (UINT id = 2022; id <= 2028; ++id)
            if (CWnd* w = GetDlgItem(int(id)))
                w->ShowWindow(SW_HIDE);
    m_items.Reset();
    m_items.Update();
}

// The call brings a data pointer but no size, so the length is looked up in m_pRecord by id. It
// stays 0 if there is no record or no match, and with duplicate ids the last one counts.
void CCntSS3PTPatternDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    DWORD length = 0;
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId)
            length = m_pRecord->items[i].dataLength;
    m_items.Show(subId, enabled, keep, inTolerance, data, length);
}

// An id for which m_items has no state reads as not enabled.
int CCntSS3PTPatternDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    return m_items.GetState(subId, &enabled, keep, inTolerance) ? enabled : 0;
}

int CCntSS3PTPatternDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    // Both outputs already hold defined values here, so an unknown id returns -1 with null data.
    return m_items.Find(subId) ? m_items.GetData(subId, data) : -1;
}

CWnd* CCntSS3PTPatternDlg::GetSubText(int subId) {
    return m_items.GetTextControl(subId);
}

HBRUSH CCntSS3PTPatternDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    HBRUSH brush = CBaseConditionDlg::OnCtlColor(dc, control, ctlColor);
    // A COLORREF is ordered 0x00BBGGRR, so this value is blue, not red. The brush stays the one
    // the base chose.
    if (dc && control && control->GetDlgCtrlID() == IDC_STATES)
        dc->SetTextColor(0xFF0000);
    return brush;
}

BOOL CCntSS3PTPatternDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        if (m_items.IsRowCheck(id)) {
            m_items.Update();
            return TRUE;
        }
        // Checks the clicked button and clears its partner, so that one of keep and exclude is set
        // after each click. Clicks that match no row go on to the base.
        for (const ItemRow& r : m_items.All())
            if (id == r.keep || id == r.exclude) {
                CheckDlgButton(int(r.keep), id == r.keep ? BST_CHECKED : BST_UNCHECKED);
                CheckDlgButton(int(r.exclude), id == r.exclude ? BST_CHECKED : BST_UNCHECKED);
                return TRUE;
            }
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

// Prefers the dialog's own pad over the application's. A pad that already has a window is left
// alone, so a second request does not rebuild it.
void CCntSS3PTPatternDlg::OpenPad(UINT edit) {
    IInput* pad = m_pInput ? m_pInput : BallApp().m_input;
    if (!pad || pad->IsWindow())
        return;
    const auto* pattern = dynamic_cast<const CBallPattern*>(m_pCondition);
    const int n = CBallCondition::NumberCount();
    CWnd* control = GetDlgItem(int(edit));
    switch (edit) {
    case 2008:
    case 2013:
    case 2018: {
        const char* field = edit == 2008 ? "ANUM" : edit == 2013 ? "BNUM" : "CNUM";
        // The number count travels in the second byte: n = 3 gives 0x300.
        pad->Create(GetSafeHwnd(), control, (m_prefix + field).c_str(), (n & 0xFF) << 8);
        break;
    }
    case 2033: {
        pad->Create(GetSafeHwnd(), control, (m_prefix + "SIN_ARRANGE").c_str(), 0);
        const char* const digits[3] = {"0", "1", "2"};
        // The condition's own state name is paired with the digit 0, 1 or 2; without a pattern the
        // digit serves as both.
        for (int s = 0; s < 3; ++s)
            pad->AddKey(pattern ? pattern->GetMember().states[s] : digits[s], digits[s]);
        pad->AddKey("*", "*");
        pad->SetAutoSeparator(nullptr, 3);
        break;
    }
    case 2038:
        pad->Create(GetSafeHwnd(), control, (m_prefix + "GRO_ARRANGE").c_str(), 0);
        for (const char* key : {"0", "1", "2", "3", "*"})
            pad->AddKey(key, key);
        pad->SetAutoSeparator(nullptr, 3);
        break;
    default:
        break;
    }
    pad->Show(SW_SHOW);
}

LRESULT CCntSS3PTPatternDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam carries the id of the edit that wants the pad. The level edit is left to the base
    // class.
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT2) {
        OpenPad(UINT(wParam));
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}

int CBallPattern::Edit() {
    CCntSS3PTPatternDlg dlg;
    return RunDialog(dlg);
}
