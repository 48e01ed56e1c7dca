/*
 * Tests tickets against sets of number patterns written as text. CNumberPatternSet does the
 * parsing, matching, storing and formatting; the condition and its dialog prepare its input and
 * keep its results. SetSubValues parses one text into one set, while the dialog first filters what
 * was typed, splits it into lines and makes a set of each line that parses. Two exclusive check
 * boxes choose how lines and semicolons are treated, and that choice is kept in the configuration.
 */
#include "conditions/ball1/CntSSGall.h"
#include "conditions/ball1/BallSiftApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <algorithm>
#include <cstdio>
#include <string>

CCntSSGall::CCntSSGall() : CBallListCondition(FCID, "BallSift.dll", "ICntSSGall") {}

int CCntSSGall::Edit() {
    CCntSSGallDlg dlg;
    return RunDialog(dlg);
}

// Passes receives the ticket twice: as the number list and as a table indexed by number. Numbers
// of 64 or more are left out of the table because they would index past its end.
int CCntSSGall::HitRow(const CBaseSubData* row, const BYTE* numbers) const {
    const int n = NumberCount();
    BYTE present[64] = {};
    for (int i = 0; i < n; ++i)
        if (numbers[i] < 64)
            present[numbers[i]] = 1;
    return static_cast<const CNumberPatternSet*>(row)->Passes(numbers, n, present) ? 1 : 0;
}

// The values array is ignored; extra carries a pointer to the pattern text, which must be
// zero-terminated and stay readable during the call. The item is added before the text is parsed,
// so a failure still has to go through FinishPick with 0.
int CCntSSGall::SetSubValues(ConditionItemCode code, CUIntArray*, BOOL keep, intptr_t extra) {
    if (ConditionItemId(code) != 1)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(1, &k);
    if (!item)
        return 0;
    CNumberPatternSet set;
    set.m_keep = keep ? 1 : 0;
    BYTE* data = nullptr;
    // Text that does not parse gives size 0, so the check below handles it together with a failed
    // Store.
    const int size =
        set.FromText(reinterpret_cast<const char*>(extra), NumberCount(), MinNumber(), MaxNumber())
            ? set.Store(&data)
            : 0;
    if (size <= 0)
        return FinishPick(item, 0);
    item->data = data;
    item->dataLength = DWORD(size);
    // Must be set before ParseSub, which is given only the item; FormatSubText later passes the
    // same value to Load.
    item->format = CNumberPatternSet::FORMAT;
    return FinishPick(item, ParseSub(item));
}

CString* CCntSSGall::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CBaseCondition::FormatSubText(out, item);
    CNumberPatternSet set;
    set.Load(item->data, item->format, item->dataLength);
    *out = set.ToText();
    return out;
}

// The dialog.

namespace {

using Dlg = CCntSSGallDlg;

const DialogTemplate& GallTemplate() {
    static const DialogTemplate t = [] {
        const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
        DialogTemplate d{
            Dlg::IDD, "胆码条件设置", 0, 0, 300, 265, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,        "宋体",         9, {}};
        d.items.push_back({Dlg::IDC_TEXT, "Edit", "", 5, 5, 290, 80,
                           ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE});
        d.items.push_back({Dlg::IDC_ONE_LINE, "Button", "单行处理", 5, 92, 50, 12, check});
        d.items.push_back({Dlg::IDC_SPLIT, "Button", "分行处理", 60, 92, 50, 12, check});
        d.items.push_back(
            {Dlg::IDC_KEEP, "Button", "保留", 170, 92, 32, 12, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        d.items.push_back({Dlg::IDC_EXCLUDE, "Button", "排除", 205, 92, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
        d.items.push_back({Dlg::IDC_TOLERANCE, "Button", "容错", 245, 92, 32, 12, check | WS_GROUP});
        d.items.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 5, 248, 45, 12, check});
        d.items.push_back({Dlg::IDC_LEVEL_EDIT, "Edit", "", 52, 247, 80, 13, ES_AUTOHSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE});
        d.items.push_back({IDOK, "Button", "加入列表", 188, 246, 52, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
        d.items.push_back({IDCANCEL, "Button", "退出", 243, 246, 52, 15, WS_TABSTOP});
        return d;
    }();
    return t;
}

std::vector<tri2::ListColumn> GallColumns() {
    return {{"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 75, CBaseListCtrl::SORT_TEXT},
            {"胆码", 200, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK}};
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
void ReplaceAll(std::string* text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text->find(from, at)) != std::string::npos; at += to.size())
        text->replace(at, from.size(), to);
}

} // namespace

CCntSSGallDlg::CCntSSGallDlg() : CBallListDlg(GallTemplate(), GallColumns(), "胆码") {}

void CCntSSGallDlg::AttachControls() {
    m_text.SubclassDlgItem(IDC_TEXT, this);
    m_oneLine.SubclassDlgItem(IDC_ONE_LINE, this);
    m_split.SubclassDlgItem(IDC_SPLIT, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    m_stored = 0;
}

void CCntSSGallDlg::ResetInput() {
    m_text.SetWindowText("");
    m_keep.SetCheck(1);
    m_exclude.SetCheck(0);
    m_tolerance.SetCheck(1);
    BYTE processing = 0;
    // The byte holds 分行处理 in its tens and 单行处理 in its units: 10 checks the first box, 1 the
    // second, 0 neither. Without a configuration or a stored value both stay clear.
    if (IConfig* config = BallApp().m_config)
        if (config->GetValue(CFG_PROCESSING, &processing, 1) != 1)
            processing = 0;
    m_split.SetCheck(processing / 10 ? 1 : 0);
    m_oneLine.SetCheck(processing % 10 ? 1 : 0);
}

void CCntSSGallDlg::StoreProcessing() {
    BYTE processing = BYTE(10 * (m_split.GetCheck() ? 1 : 0) + (m_oneLine.GetCheck() ? 1 : 0));
    if (IConfig* config = BallApp().m_config)
        config->SetValue(CFG_PROCESSING, 1, &processing);
}

// The list leaves 45 below itself for the bottom controls: at height 400 it is 185 tall and ends
// at 355.
void CCntSSGallDlg::PlaceList(int width, int height) {
    m_rows.List().MoveWindow(5, 170, width - 10, height - 215);
}

// The counter advances for skipped rows too, so StoredLength is asked for the row's place among
// all calls, not among the rows shown. The three flags go unused; AddStored gets only the data,
// its format and length.
void CCntSSGallDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                            BYTE format) {
    // Rows of the older forms below 3 are not shown (nor kept).
    const int instance = m_stored++;
    if (subId == 1 && format >= CNumberPatternSet::OLD_FORMAT)
        m_rows.AddStored(data, format, StoredLength(instance));
    (void)enabled, (void)keep, (void)inTolerance;
}

void CCntSSGallDlg::FillColumns(ListFltRow* r) {
    r->list->SetItemText(r->row, 3, static_cast<CNumberPatternSet*>(r->item)->ToText());
}

int CCntSSGallDlg::BuildItems(CPtrArray* items, bool modify) {
    CString typed;
    m_text.GetWindowText(typed);
    // Digits, line breaks, blanks and * , - = stay; every run of anything else ends a row.
    std::string text;
    // Collapses a run of other characters into one semicolon: "01=1;;02=1" becomes "01=1;02=1".
    bool inOther = false;
    for (const char* p = typed.GetString(); *p; ++p) {
        const char ch = *p;
        const bool kept = (ch >= '0' && ch <= '9') || ch == '\r' || ch == '\n' || ch == ' ' || ch == '*' ||
                          ch == ',' || ch == '-' || ch == '=';
        if (kept)
            text += ch;
        else if (!inOther)
            text += ';';
        inOther = !kept;
    }
    // With 单行处理, two typed lines A and B become "A;B" and give one set. With 分行处理, "A;B" becomes
    // two lines and two sets. With neither box checked, each line is a set and keeps its
    // semicolons.
    if (m_oneLine.GetCheck())
        ReplaceAll(&text, "\r\n", ";");
    else if (m_split.GetCheck())
        ReplaceAll(&text, ";", "\r\n");
    // A set is built only when a line break is met, so without this one the last line would be
    // lost.
    text += "\r\n";
    const int n = CBallCondition::NumberCount(), min = CBallCondition::MinNumber(),
              max = CBallCondition::MaxNumber();
    std::string line;
    for (char ch : text) {
        if (ch != '\r' && ch != '\n') {
            line += ch;
            continue;
        }
        // The second character of "\r\n" arrives here with an empty line, as do blank lines.
        if (line.empty())
            continue;
        auto* set = new CNumberPatternSet;
        set->m_keep = m_keep.GetCheck() ? 1 : 0;
        set->m_tolerance = m_tolerance.GetCheck() ? 1 : 0;
        // The added semicolon ends the line's last pattern like those before it. A parsed set is
        // handed to items; a line that fails is destroyed and skipped without a message, and the
        // remaining lines are still read.
        if (set->FromText((line + ";").c_str(), n, min, max)) {
            items->Add(set);
        } else {
            set->Destroy(TRUE);
        }
        line.clear();
        // A modification yields a single set, from the first line that parses.
        if (modify && items->GetSize() > 0)
            break;
    }
    return items->GetSize() > 0 ? 1 : 0;
}

void CCntSSGallDlg::ShowItem(CBaseSubData* item) {
    // A null item and one of another type both end in the branch below, which clears the text but
    // leaves the boxes alone.
    auto* set = dynamic_cast<CNumberPatternSet*>(item);
    if (!set) {
        m_text.SetWindowText("");
        return;
    }
    m_keep.SetCheck(set->m_keep ? 1 : 0);
    m_exclude.SetCheck(set->m_keep ? 0 : 1);
    m_tolerance.SetCheck(set->m_tolerance ? 1 : 0);
    m_text.SetWindowText(set->ToText());
}

BOOL CCntSSGallDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    // An automatic check box has already changed when BN_CLICKED arrives, so GetCheck gives the
    // new state. The other box is cleared before storing, so a click never saves both as 11; both
    // may be off.
    if (note == BN_CLICKED && (id == IDC_ONE_LINE || id == IDC_SPLIT)) {
        CBaseCheckBox& clicked = id == IDC_ONE_LINE ? m_oneLine : m_split;
        CBaseCheckBox& other = id == IDC_ONE_LINE ? m_split : m_oneLine;
        if (clicked.GetCheck())
            other.SetCheck(0);
        StoreProcessing();
        return TRUE;
    }
    if (OnInputCommand(id, note, {IDC_TEXT}, m_keep, m_exclude, IDC_TOLERANCE, 0, 0))
        return TRUE;
    return CBallListDlg::OnCommand(wParam, lParam);
}

LRESULT CCntSSGallDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_TEXT) {
        IInput* pad = m_pInput ? m_pInput : BallApp().m_input;
        // With no pad, or one already open, the message still counts as handled and does not reach
        // the base class.
        if (!pad || pad->IsWindow())
            return 0;
        const int n = CBallCondition::NumberCount(), max = CBallCondition::MaxNumber();
        pad->Create(GetSafeHwnd(), &m_text, "BALLSIFT_GALL_GALL", 0);
        char caption[32], typed[32];
        // Number keys type a leading blank and count keys do not, so pressing 01, 02, = and 2
        // types " 01 02=2".
        for (int v = 1; v <= max; ++v) {
            std::snprintf(caption, sizeof caption, "%02d", v);
            std::snprintf(typed, sizeof typed, " %02d", v);
            pad->AddKey(caption, typed);
        }
        pad->AddKey("*", " *");
        pad->AddKey(",", ",");
        pad->AddKey("=", "=");
        for (int k = 0; k <= n; ++k) {
            std::snprintf(caption, sizeof caption, "%d", k);
            pad->AddKey(caption, caption);
        }
        pad->AddKey(";", ";");
        pad->AddKey("行", "\r\n");
        pad->SetKeyLayout(0, std::max((max + 3) / 10, 2));
        pad->Show(SW_SHOW);
        return 0;
    }
    return CBallListDlg::WindowProc(message, wParam, lParam);
}
