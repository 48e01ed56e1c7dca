/*
 * Three child dialogs turn typed lottery numbers into a list of draw indices. OnInitDialog reads
 * counts, ranges and family from the shared draw data and shapes the edits to them, so it has to
 * run before the other handlers, which rely on those figures. An edit change then decides whether
 * the owning window may start a query. Query parses the text with the query:: functions, walks the
 * draws from index 0 upwards and appends the indices that match. WM_INPUTHELPER opens a pad whose
 * keys fit the edit that asked for it.
 */
#include "tools/query/QueryInputDlgs.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/LotteryDescription.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Message.h"
#include "tools/query/CodeQueryDlg.h"
#include "tools/query/QueryApp.h"
#include "tools/query/QueryCore.h"
#include <array>
#include <cstring>

namespace {
// Common frame without items; the Template() functions add their own. WS_CHILD with DS_CONTROL
// lets the dialog sit inside another one, with its controls taking part in the parent's Tab order.
DialogTemplate InputTemplate(UINT id) {
    return DialogTemplate{id, "", 0, 0, 285, 48, WS_CHILD | DS_CONTROL, 0, nullptr, 0, {}};
}
// May be null: OnInitDialog then falls back on default figures and Query on zero draws.
IDrawData* Data() {
    return QueryApp().drawData;
}
// Blanks alone come back as an empty string, which the ball query takes as nothing entered.
std::string Trimmed(const CString& s) {
    CString t = s;
    t.Trim();
    return t.GetString();
}
} // namespace

CQueryInputDlg::CQueryInputDlg(const DialogTemplate& tpl, CCodeQueryDlg* owner)
    : CBaseChildDialog(tpl, owner), m_owner(owner) {}

void CQueryInputDlg::EnableQuery(bool on) {
    if (m_owner)
        m_owner->EnableQuery(on);
}

CString CQueryInputDlg::Text(UINT id) const {
    CString s;
    GetDlgItemText(int(id), s);
    return s;
}

// Three-digit numbers.

const DialogTemplate& CQueryTriInputDlg::Template() {
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // constructor stays valid.
    static const DialogTemplate t = [] {
        DialogTemplate d = InputTemplate(IDD);
        d.items = {
            {IDC_NUMBERS, "Edit", "", 4, 4, 270, 14, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER},
            {IDC_SINGLE, "Button", "单选", 4, 24, 40, 12, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_GROUP, "Button", "组选", 50, 24, 40, 12, BS_AUTORADIOBUTTON},
            {IDC_TEST, "Button", "试机号", 110, 24, 50, 12, BS_AUTOCHECKBOX | WS_TABSTOP, 0, WS_VISIBLE},
            {IDC_DRAWN, "Button", "开奖号", 165, 24, 50, 12, BS_AUTOCHECKBOX | WS_TABSTOP, 0, WS_VISIBLE},
        };
        return d;
    }();
    return t;
}

CQueryTriInputDlg::CQueryTriInputDlg(CCodeQueryDlg* owner) : CQueryInputDlg(Template(), owner) {}

BOOL CQueryTriInputDlg::OnInitDialog() {
    CQueryInputDlg::OnInitDialog();
    // The edit object has to be attached to its control before it can report a text length or take
    // the focus.
    m_edit.SubclassDlgItem(IDC_NUMBERS, this);
    m_edit.SetAllowedChars("0123456789*");
    m_count = Data() ? Data()->GetNumberCount(0) : 3;
    const LotteryDescription* info = Data() ? Data()->GetLotteryInfo() : nullptr;
    // Option bit 0x04 decides whether the two check boxes are shown; without lottery info they are
    // hidden.
    const bool tests = info && (info->options & 0x04);
    for (UINT id : {UINT(IDC_TEST), UINT(IDC_DRAWN)})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(tests ? SW_SHOW : SW_HIDE);
    CheckRadioButton(IDC_SINGLE, IDC_GROUP, IDC_SINGLE);
    // Ticked even where the box is hidden: OnTextChanged wants one of the two boxes ticked, so the
    // query could otherwise not be enabled there.
    CheckDlgButton(IDC_DRAWN, BST_CHECKED);
    return TRUE;
}

BOOL CQueryTriInputDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_NUMBERS && code == EN_CHANGE) {
        OnTextChanged();
        return TRUE;
    }
    // The automatic buttons have already changed their check state when BN_CLICKED arrives, so the
    // handler reads the new one.
    if ((id == IDC_TEST || id == IDC_DRAWN || id == IDC_SINGLE || id == IDC_GROUP) && code == BN_CLICKED) {
        OnOptionClicked();
        return TRUE;
    }
    return CQueryInputDlg::OnCommand(wParam, lParam);
}

// Looks at the length and the ticks only: with m_count 3, "12" disables the query and "12*"
// enables it. Whether the text yields a number is left to Query.
void CQueryTriInputDlg::OnTextChanged() {
    EnableQuery(m_edit.GetWindowTextLength() >= m_count &&
                (IsDlgButtonChecked(IDC_TEST) || IsDlgButtonChecked(IDC_DRAWN)));
}

// The click has taken the focus to the button; it goes back to the edit so that typing can
// continue. The ticks may have changed, hence the new check.
void CQueryTriInputDlg::OnOptionClicked() {
    m_edit.SetFocus();
    OnTextChanged();
}

LRESULT CQueryTriInputDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER) {
        IInput* input = QueryApp().input;
        // A pad that is already open is left as it is. Keys are added only once Create has
        // succeeded, and Show follows them.
        if (input && !input->IsWindow() && input->Create(GetSafeHwnd(), &m_edit, "QUERY_CODE", 0)) {
            for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", ","})
                input->AddKey(key, key);
            input->SetAutoSeparator(",", m_count);
            input->Show(5);
        }
        return 0;
    }
    return CQueryInputDlg::WindowProc(message, wParam, lParam);
}

bool CQueryTriInputDlg::Query(std::vector<int>& results) {
    results.clear();
    // One flag per number from 000 to 999, so that each draw costs a single look-up however many
    // numbers the text covers.
    std::array<bool, 1000> map{};
    // Text without a usable number is reported but does not count as refused: the caller gets true
    // and an empty list, unlike the ball dialog, which returns false.
    if (!query::BuildTriMap(Text(IDC_NUMBERS).GetString(), IsDlgButtonChecked(IDC_GROUP) != 0, map)) {
        Inform(this, "没有输入有效的数字");
        return true;
    }
    IDrawData* data = Data();
    // A hidden box must not take part, whatever its tick says.
    const bool test = IsDlgButtonChecked(IDC_TEST) != 0 && GetDlgItem(IDC_TEST)->IsWindowVisible();
    const bool drawn = IsDlgButtonChecked(IDC_DRAWN) != 0;
    const int n = data ? data->GetDrawCount(0) : 0;
    for (int i = 0; i < n; ++i) {
        // Both boxes may be ticked. Each then adds its own entry, so a draw that matches twice has
        // its index twice in a row.
        if (test) {
            IDrawRecord* draw = data->GetDraw(i, 0);
            const int t = draw ? query::TestNumberOf(draw->GetNumbers()) : -1;
            if (t >= 0 && map[size_t(t)])
                results.push_back(i);
        }
        if (drawn) {
            const int v = data->GetDrawValue(i, 0);
            // The value is an index into the map, so anything outside 0 to 999 has to be dropped
            // before the look-up.
            if (v >= 0 && v < 1000 && map[size_t(v)])
                results.push_back(i);
        }
    }
    return true;
}

// Ball numbers.

const DialogTemplate& CQueryBallInputDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d = InputTemplate(IDD);
        d.items = {
            {IDC_MAIN_LABEL, "Static", "红球号码", 4, 6, 40, 10, 0},
            {IDC_NUMBERS, "Edit", "", 46, 4, 180, 14, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER},
            {IDC_EXTRA_LABEL, "Static", "蓝球号码", 4, 26, 40, 10, 0},
            {IDC_SECOND, "Edit", "", 46, 24, 180, 14, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER},
            {IDC_SINGLE, "Button", "单选", 230, 4, 40, 12, BS_AUTORADIOBUTTON | WS_GROUP, 0, WS_VISIBLE},
            {IDC_GROUP, "Button", "组选", 230, 24, 40, 12, BS_AUTORADIOBUTTON, 0, WS_VISIBLE},
        };
        return d;
    }();
    return t;
}

CQueryBallInputDlg::CQueryBallInputDlg(CCodeQueryDlg* owner) : CQueryInputDlg(Template(), owner) {}

BOOL CQueryBallInputDlg::OnInitDialog() {
    CQueryInputDlg::OnInitDialog();
    m_main.SubclassDlgItem(IDC_NUMBERS, this);
    m_extra.SubclassDlgItem(IDC_SECOND, this);
    IDrawData* data = Data();
    m_count = data ? data->GetNumberCount(0) : 6;
    m_min = data ? data->GetMinNumber(0) : 1;
    m_max = data ? data->GetMaxNumber(0) : 33;
    // Two digits a number and one blank between numbers: six numbers give 3 * 6 - 1 = 17
    // characters. The lower bound of 1 is needed because an edit control takes a limit of 0 as its
    // largest length.
    m_main.LimitText(std::max(1, 3 * m_count - 1));
    const LotteryDescription* info = data ? data->GetLotteryInfo() : nullptr;
    // Copies 16 bytes into a zeroed buffer of 17, so a caption that fills its field without a
    // terminator still ends properly.
    auto name = [](const char* text) {
        char buf[17] = {};
        std::memcpy(buf, text, 16);
        return CString(buf);
    };
    m_extraShown = false;
    // With one group, its caption labels the only edit. With a code type other than 0, the second
    // group's caption labels the main edit and the extra edit stays hidden. Otherwise both edits
    // are shown, and only then are the extra count and range filled in.
    if (info && info->groupCount == 1) {
        SetDlgItemText(IDC_MAIN_LABEL, name(info->groups[0].caption));
    } else if (info && data->GetCodeType() != 0) {
        SetDlgItemText(IDC_MAIN_LABEL, name(info->groups[1].caption));
    } else if (info) {
        SetDlgItemText(IDC_MAIN_LABEL, name(info->groups[0].caption));
        SetDlgItemText(IDC_EXTRA_LABEL, name(info->groups[1].caption));
        m_extraCount = info->groups[1].count;
        m_extraMin = info->groups[1].lowest;
        m_extraMax = info->groups[1].highest;
        // Where fewer than two extra numbers are drawn, the edit has room for every candidate:
        // with a highest value of 16 that is 3 * 16 - 1 = 47 characters. Two extra numbers give 3
        // * 2 - 1 = 5.
        m_extra.LimitText(std::max(1, m_extraCount < 2 ? 3 * m_extraMax - 1 : 3 * m_extraCount - 1));
        m_extraShown = true;
    }
    Show(IDC_EXTRA_LABEL, m_extraShown);
    Show(IDC_SECOND, m_extraShown);
    m_main.SetAllowedChars("0123456789 ");
    m_extra.SetAllowedChars("0123456789 ");
    return TRUE;
}

void CQueryBallInputDlg::Show(UINT id, bool on) {
    if (CWnd* w = GetDlgItem(id))
        w->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

BOOL CQueryBallInputDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if ((id == IDC_NUMBERS || id == IDC_SECOND) && code == EN_CHANGE) {
        OnTextChanged();
        return TRUE;
    }
    return CQueryInputDlg::OnCommand(wParam, lParam);
}

void CQueryBallInputDlg::OnTextChanged() {
    // One filled edit is enough, as Query can work with either alone. Text in a hidden extra edit
    // does not count.
    EnableQuery(m_main.GetWindowTextLength() > 0 || (m_extraShown && m_extra.GetWindowTextLength() > 0));
}

void CQueryBallInputDlg::FocusInput() {
    m_main.SetFocus();
    OnTextChanged();
}

LRESULT CQueryBallInputDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER) {
        IInput* input = QueryApp().input;
        // wParam carries the id of the asking edit; any id other than IDC_SECOND is served as the
        // main edit.
        const bool second = UINT(wParam) == IDC_SECOND;
        if (input && !input->IsWindow() &&
            input->Create(GetSafeHwnd(), second ? &m_extra : &m_main, second ? "QUERY_CODE2" : "QUERY_CODE",
                          0)) {
            const int low = second ? m_extraMin : m_min, high = second ? m_extraMax : m_max;
            char caption[8], typed[8];
            for (int v = low; v <= high; ++v) {
                std::snprintf(caption, sizeof caption, "%02d", v);
                // The leading blank keeps successive keys apart: 01 and then 07 type " 01 07".
                // Query trims the blank in front.
                std::snprintf(typed, sizeof typed, " %02d", v);
                input->AddKey(caption, typed);
            }
            if (!second || m_extraMax > 20)
                input->SetKeyLayout(0, 2);
            input->Show(5);
        }
        return 0;
    }
    return CQueryInputDlg::WindowProc(message, wParam, lParam);
}

// Selects the whole text so that the next key replaces it. The constant false lets Query report
// the refusal and leave in one statement.
bool CQueryBallInputDlg::Refuse(UINT id, const std::string& message) {
    Inform(this, message.c_str());
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(id))) {
        edit->SetSel(0, -1);
        edit->SetFocus();
    }
    return false;
}

bool CQueryBallInputDlg::Query(std::vector<int>& results) {
    results.clear();
    IDrawData* data = Data();
    const int n = data ? data->GetDrawCount(0) : 0;
    const std::string mainText = Trimmed(Text(IDC_NUMBERS));
    // A hidden extra edit is treated as empty, which skips the second step below.
    const std::string extraText = m_extraShown ? Trimmed(Text(IDC_SECOND)) : std::string();
    std::vector<int> values;
    std::string message;
    if (!mainText.empty()) {
        if (!query::ParseBallList(mainText, m_count, m_min, m_max, values, message))
            return Refuse(IDC_NUMBERS, message);
        // Shows the list as it was understood: "7 3" becomes "03 07". The edit answers with
        // EN_CHANGE, so OnTextChanged runs again during the query.
        SetDlgItemText(IDC_NUMBERS, query::BallListText(values).c_str());
        for (int i = 0; i < n; ++i)
            if (IDrawRecord* draw = data->GetDraw(i, 0))
                if (query::ContainsAll(draw->GetNumbers(), m_count, values))
                    results.push_back(i);
    }
    if (!extraText.empty()) {
        std::vector<int> extra;
        // If the extra text is refused here, results already holds the matches of the main
        // numbers, so a caller has to go by the return value.
        if (!query::ParseBallList(extraText, m_extraCount, m_extraMin, m_extraMax, extra, message))
            return Refuse(IDC_SECOND, message);
        SetDlgItemText(IDC_SECOND, query::BallListText(extra).c_str());
        auto passes = [&](int i) {
            IDrawRecord* draw = data->GetDraw(i, 0);
            return draw && query::MatchExtra(draw->GetNumbers(), m_count, m_extraCount, extra);
        };
        // With main numbers entered, the extra ones narrow the draws found so far. The test is on
        // the text, not on results: main numbers that met no draw must leave the list empty
        // instead of starting a search over all draws.
        if (!mainText.empty()) {
            std::vector<int> kept;
            for (int i : results)
                if (passes(i))
                    kept.push_back(i);
            results = std::move(kept);
        } else {
            for (int i = 0; i < n; ++i)
                if (passes(i))
                    results.push_back(i);
        }
    }
    return true;
}

// Symbols by position.

const DialogTemplate& CQueryPositionInputDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d = InputTemplate(IDD);
        d.items = {
            {IDC_BY_POSITION, "Button", "按位置查询开奖号码：", 4, 5, 100, 12,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {IDC_NUMBERS, "Edit", "", 108, 4, 160, 14, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER},
            {IDC_ANY_POSITION, "Button", "不按位置查询开奖号码：", 4, 25, 100, 12, BS_AUTORADIOBUTTON},
            {IDC_SECOND, "Edit", "", 108, 24, 160, 14, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER},
        };
        return d;
    }();
    return t;
}

CQueryPositionInputDlg::CQueryPositionInputDlg(CCodeQueryDlg* owner) : CQueryInputDlg(Template(), owner) {}

BOOL CQueryPositionInputDlg::OnInitDialog() {
    CQueryInputDlg::OnInitDialog();
    m_position.SubclassDlgItem(IDC_NUMBERS, this);
    m_symbols.SubclassDlgItem(IDC_SECOND, this);
    IDrawData* data = Data();
    m_count = data ? data->GetNumberCount(0) : 0;
    m_family = data ? data->GetFamily(0) : 0;
    m_position.LimitText(std::max(1, m_count));
    m_symbols.LimitText(std::max(1, m_count));
    if (m_family == query::kFamilyDigits) {
        m_position.SetAllowedChars("0123456789*");
        m_symbols.SetAllowedChars("0123456789");
    } else if (m_family == query::kFamilyPairs) {
        m_position.SetAllowedChars("0123456789* ");
        m_symbols.SetAllowedChars("0123456789 ");
        // Replaces the limit of one character a symbol set above. A pair takes two digits and a
        // separating blank, so m_count 8 gives 23 characters.
        m_position.LimitText(std::max(1, 3 * m_count - 1));
        m_symbols.LimitText(std::max(1, 3 * m_count - 1));
    } else {
        // Every family other than digits and pairs lands here, also the 0 that stands in when
        // there is no draw data.
        m_position.SetAllowedChars("A23456789TJQK*");
        m_symbols.SetAllowedChars("A23456789TJQK");
    }
    CheckRadioButton(IDC_BY_POSITION, IDC_ANY_POSITION, IDC_BY_POSITION);
    // Matches the radio button chosen above: only the edit of the current mode is enabled.
    m_symbols.EnableWindow(FALSE);
    return TRUE;
}

// The count is returned apart from the list because ParsePairList reports an out-of-range value as
// -1. Callers therefore test the count before they use the list.
std::vector<int> CQueryPositionInputDlg::Symbols(UINT id, int* count) {
    const std::string text = Text(id).GetString();
    std::vector<int> symbols;
    if (m_family == query::kFamilyPairs) {
        *count = query::ParsePairList(text, Data() ? Data()->GetMaxNumber(0) : 0, symbols);
    } else {
        symbols = query::SymbolsOf(text);
        *count = int(symbols.size());
    }
    return symbols;
}

// By position, each place needs a symbol or '*', so the count must equal m_count: with five places
// "12*45" passes and "12*4" does not. Without positions at least one symbol is needed, and only
// pairs may exceed m_count. A count of -1 fails both tests.
void CQueryPositionInputDlg::UpdateState() {
    int count = 0;
    if (IsDlgButtonChecked(IDC_BY_POSITION)) {
        Symbols(IDC_NUMBERS, &count);
        EnableQuery(count == m_count);
    } else {
        Symbols(IDC_SECOND, &count);
        EnableQuery(count >= 1 && (m_family == query::kFamilyPairs || count <= m_count));
    }
}

void CQueryPositionInputDlg::OnByPosition() {
    // Enabling comes before SetFocus, since a disabled control cannot take the keyboard focus.
    m_position.EnableWindow(TRUE);
    m_symbols.EnableWindow(FALSE);
    m_position.SetFocus();
    UpdateState();
}

void CQueryPositionInputDlg::OnAnyPosition() {
    m_symbols.EnableWindow(TRUE);
    m_position.EnableWindow(FALSE);
    m_symbols.SetFocus();
    UpdateState();
}

void CQueryPositionInputDlg::FocusInput() {
    (IsDlgButtonChecked(IDC_BY_POSITION) ? m_position : m_symbols).SetFocus();
    UpdateState();
}

BOOL CQueryPositionInputDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if ((id == IDC_NUMBERS || id == IDC_SECOND) && code == EN_CHANGE) {
        UpdateState();
        return TRUE;
    }
    if (id == IDC_BY_POSITION && code == BN_CLICKED) {
        OnByPosition();
        return TRUE;
    }
    if (id == IDC_ANY_POSITION && code == BN_CLICKED) {
        OnAnyPosition();
        return TRUE;
    }
    return CQueryInputDlg::OnCommand(wParam, lParam);
}

LRESULT CQueryPositionInputDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER) {
        IInput* input = QueryApp().input;
        const bool second = UINT(wParam) == IDC_SECOND;
        if (input && !input->IsWindow() &&
            input->Create(GetSafeHwnd(), second ? &m_symbols : &m_position,
                          second ? "QUERY_CODE2" : "QUERY_CODE", 0)) {
            if (m_family == query::kFamilyDigits) {
                for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
                    input->AddKey(key, key);
            } else if (m_family == query::kFamilyPairs) {
                char caption[8];
                for (int v = Data()->GetMinNumber(0); v <= Data()->GetMaxNumber(0); ++v) {
                    std::snprintf(caption, sizeof caption, "%02d", v);
                    input->AddKey(caption, caption);
                }
                input->SetAutoSeparator(" ", 2);
            } else {
                for (const char* key : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"})
                    input->AddKey(key, key);
            }
            // The edit without positions does not accept '*', so it gets no such key. For pairs
            // the key brings its own blank, because the automatic separator is set up for entries
            // of two characters.
            if (!second)
                input->AddKey("*", m_family == query::kFamilyPairs ? "* " : "*");
            input->Show(5);
        }
        return 0;
    }
    return CQueryInputDlg::WindowProc(message, wParam, lParam);
}

bool CQueryPositionInputDlg::Query(std::vector<int>& results) {
    results.clear();
    IDrawData* data = Data();
    const int n = data ? data->GetDrawCount(0) : 0;
    const bool byPosition = IsDlgButtonChecked(IDC_BY_POSITION) != 0;
    int count = 0;
    const std::vector<int> symbols = Symbols(byPosition ? IDC_NUMBERS : IDC_SECOND, &count);
    // Empty text (0) and an invalid pair list (-1) end alike: no message, an empty list and true.
    if (count < 1)
        return true;
    for (int i = 0; i < n; ++i) {
        IDrawRecord* draw = data->GetDraw(i, 0);
        if (!draw)
            continue;
        const bool match = byPosition ? query::MatchByPosition(draw->GetNumbers(), m_count, symbols)
                                      : query::MatchAnyPosition(draw->GetNumbers(), m_count, symbols);
        if (match)
            results.push_back(i);
    }
    return true;
}
