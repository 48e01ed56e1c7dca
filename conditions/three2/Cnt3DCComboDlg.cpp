/*
 * Turns typed state symbols into rows of a list and moves those rows to and from the condition
 * record. Input goes through ToLetters, which maps each symbol to one letter, and BuildItems,
 * which cuts the letters into patterns of three codes. The list window asks for this work through
 * WM_LISTFLT_NOTIFY messages, handled in OnListNotify, and is told of changed input by OnCommand.
 * On loading, ShowSub adds one row per stored item; on saving, GetSubInstanceCount, GetSubState
 * and GetSubData read the rows back by m_nCurInstance.
 */
#include "conditions/three2/Cnt3DCComboDlg.h"
#include "conditions/three2/Cnt3DCCombo.h"
#include "conditions/three2/ListRows.h"
#include "conditions/three2/SubData.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IConfig.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <cctype>

namespace {

using Dlg = CCnt3DCComboDlg;

std::vector<DialogItem> Items() {
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    std::vector<DialogItem> items;
    items.push_back({Dlg::IDC_INPUT, "Edit", "", 5, 5, 290, 60,
                     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                     WS_EX_CLIENTEDGE});
    items.push_back({Dlg::IDC_ONE_LINE, "Button", "按一行处理", 5, 72, 55, 12, check});
    items.push_back({Dlg::IDC_SPLIT, "Button", "分行处理", 64, 72, 50, 12, check});
    items.push_back(
        {Dlg::IDC_KEEP, "Button", "保留", 140, 72, 32, 12, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
    items.push_back({Dlg::IDC_EXCLUDE, "Button", "排除", 175, 72, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
    items.push_back({Dlg::IDC_TOLERANCE, "Button", "容错", 212, 72, 32, 12, check | WS_GROUP});
    items.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 5, 222, 45, 12, check});
    items.push_back(
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 52, 221, 80, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    items.push_back({IDOK, "Button", "加入列表", 188, 220, 52, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back({IDCANCEL, "Button", "退出", 243, 220, 52, 15, BS_PUSHBUTTON | WS_TABSTOP});
    return items;
}

// OnListNotify addresses these columns by index: 1, 4 and 5 are the check boxes it reads back, 2
// and 3 the name and the patterns. A change of order or number must be made there too, including
// the count of 6 passed to SetUpColumns.
const tri2::ListColumn kColumns[] = {
    {"序号", 38, 0},
    {"", 25, CBaseListCtrl::SORT_CHECK},
    {"名称", 75, CBaseListCtrl::SORT_TEXT},
    {"组合内容", 195, CBaseListCtrl::SORT_TEXT},
    {"保留", 40, CBaseListCtrl::SORT_CHECK},
    {"容错", 40, CBaseListCtrl::SORT_CHECK},
};

} // namespace

const DialogTemplate& CCnt3DCComboDlg::Template() {
    static const DialogTemplate tpl{IDD,
                                    "自定义组合条件设置",
                                    0,
                                    0,
                                    300,
                                    239,
                                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                    0,
                                    "宋体",
                                    9,
                                    Items()};
    return tpl;
}

CCnt3DCComboDlg::CCnt3DCComboDlg(CWnd* parent) : CBaseConditionDlg(Template(), parent) {}

BOOL CCnt3DCComboDlg::OnInitDialog() {
    // The controls are attached, the level tolerance pointers set and m_shown cleared before the
    // base class initialises, so that anything it calls back finds them ready.
    m_input.SubclassDlgItem(IDC_INPUT, this);
    m_oneLine.SubclassDlgItem(IDC_ONE_LINE, this);
    m_split.SubclassDlgItem(IDC_SPLIT, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    m_shown = 0;
    return CBaseConditionDlg::OnInitDialog();
}

void CCnt3DCComboDlg::ResetControls() {
    // The list is created on the first call and kept, so a repeated reset does not create a second
    // window.
    if (!m_created) {
        m_list.SetContext(&m_input, m_pPubFunc);
        m_created = m_list.Create(this, IDC_LIST, 0) != FALSE;
    }
    BYTE processing = 0;
    // A missing setting, or one that is not exactly one byte long, counts as 0, which leaves both
    // boxes unticked.
    if (IConfig* config = TriSift2App().m_config)
        if (config->GetValue(CFG_PROCESSING, &processing, 1) != 1)
            processing = 0;
    // The byte holds two decimal flags, units for one-line and tens for split processing: 1 ticks
    // the first box, 10 the second. StoreProcessing writes the same form.
    m_oneLine.SetCheck(processing % 10 ? BST_CHECKED : BST_UNCHECKED);
    m_split.SetCheck(processing / 10 ? BST_CHECKED : BST_UNCHECKED);
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    CRect client;
    GetClientRect(&client);
    if (m_created)
        m_list.MoveWindow(5, 160, client.Width() - 10, client.Height() - 203);
    ResetInput();
}

void CCnt3DCComboDlg::ResetInput() {
    m_input.SetWindowText("");
    m_keep.SetCheck(BST_CHECKED);
    m_exclude.SetCheck(BST_UNCHECKED);
    m_tolerance.SetCheck(BST_CHECKED);
}

void CCnt3DCComboDlg::StoreProcessing() {
    BYTE processing = BYTE(10 * (m_split.GetCheck() ? 1 : 0) + (m_oneLine.GetCheck() ? 1 : 0));
    if (IConfig* config = TriSift2App().m_config)
        config->SetValue(CFG_PROCESSING, 1, &processing);
}

// Each list row is one instance of item 1. The current instance goes back to 0 so that the reading
// of rows starts at the first.
int CCnt3DCComboDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 1)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = m_list.GetItemCount();
    m_nCurInstance = 0;
    return 1;
}

// Finds the data length of the given occurrence of subId, counting just the entries with that id.
// With ids 1, 2, 1 in the record, instance 1 of id 1 is the third entry. Returns 0 when there is
// no such entry.
DWORD CCnt3DCComboDlg::StoredLength(int subId, int instance) const {
    int seen = 0;
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId && seen++ == instance)
            return m_pRecord->items[i].dataLength;
    return 0;
}

// The data comes without its length, so that is looked up in the record by the number of items
// shown so far. The flag arguments are not used; the row shows the flags held by the loaded item.
void CCnt3DCComboDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (subId == 1) {
        auto* item = new CComboSubData;
        // The list takes the item over on success; an item that fails to load is destroyed here.
        if (data && item->Load(data, format, StoredLength(1, m_shown)))
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
        // Counted even after a failed load, or the next item would be given the length of this
        // one.
        ++m_shown;
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

int CCnt3DCComboDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    // An instance without a row yields a null item, and the outputs are then left untouched.
    auto* item = subId == 1 ? dynamic_cast<CComboSubData*>(m_list.GetItem(m_nCurInstance)) : nullptr;
    if (!item)
        return 0;
    *keep = item->m_keep ? 1 : 0;
    *inTolerance = item->m_tolerance ? 1 : 0;
    return item->m_enabled ? 1 : 0;
}

int CCnt3DCComboDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    // Store allocates the buffer and returns its length; -1 reports that there is no row for the
    // instance.
    CBaseSubData* item = subId == 1 ? m_list.GetItem(m_nCurInstance) : nullptr;
    return item ? item->Store(data) : -1;
}

// Letters run from 'A' for code 0 to the character 27 places on, so they go past 'Z' but cannot
// collide with the comma. For example, "奇偶d" becomes "BCK": codes 1, 2 and, through upper case and
// the full-width form, 10.
CString CCnt3DCComboDlg::ToLetters(const CString& typed) {
    std::string text(static_cast<const char*>(typed));
    for (char& ch : text)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    CString wide;
    static const struct {
        char half;
        const char* full;
    } kWide[] = {{'*', "＊"}, {'0', "０"}, {'1', "１"}, {'2', "２"}, {'D', "Ｄ"}, {'Z', "Ｚ"}, {'X', "Ｘ"}};
    CString letters;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::string ch;
        // A byte from 0x81 up starts a two-byte character, which is taken whole so that its second
        // byte is not read as a symbol of its own.
        if (lead >= 0x81 && i + 1 < text.size()) {
            ch = text.substr(i, 2);
            i += 2;
        } else {
            ch = text.substr(i, 1);
            ++i;
            for (const auto& w : kWide)
                if (ch[0] == w.half)
                    ch = w.full;
        }
        int code = -1;
        for (int c = 0; c < CCnt3DCCombo::CODES && code < 0; ++c)
            if (ch == CCnt3DCCombo::CodeText(c))
                code = c;
        // Line breaks, spaces and unknown characters all end up as commas, so BuildItems sees them
        // as separators.
        letters += code >= 0 ? char('A' + code) : ',';
    }
    return letters;
}

// With split on, "奇偶大,小质合" gives two items of one pattern each; with split off, one item of two
// patterns. Returns 0 when the input holds no symbol.
int CCnt3DCComboDlg::BuildItems(CPtrArray* items, bool modify) {
    CString text;
    m_input.GetWindowText(text);
    const CString letters = ToLetters(text);
    const bool split = m_split.GetCheck() != 0;
    std::vector<std::string> pieces(1);
    for (int i = 0; i < letters.GetLength(); ++i) {
        char ch = letters[i];
        if (split && (ch == ',' || ch == ' ')) {
            // A new piece is started just when the current one has content, so a run of
            // separators, such as a comma and a line break, makes no empty items.
            if (!pieces.back().empty())
                pieces.emplace_back();
            continue;
        }
        // Without split, separators are dropped and the symbols run together, so "奇偶,大" is still
        // the single pattern 1, 2, 3.
        if (ch != ',' && ch != ' ')
            pieces.back() += ch;
    }
    // Removes the empty piece left by a trailing separator or by empty input.
    if (pieces.back().empty())
        pieces.pop_back();
    // A modify replaces one row, so just the first piece is used.
    if (modify && pieces.size() > 1)
        pieces.resize(1);
    for (const std::string& piece : pieces) {
        auto* item = new CComboSubData;
        item->m_keep = m_keep.GetCheck() ? 1 : 0;
        item->m_tolerance = m_tolerance.GetCheck() ? 1 : 0;
        // Takes whole groups of three; one or two letters left at the end of a piece are dropped.
        for (size_t i = 0; i + 3 <= piece.size(); i += 3)
            for (size_t c = 0; c < 3; ++c)
                item->m_codes.push_back(BYTE(piece[i + c] - 'A'));
        items->Add(item);
    }
    return pieces.empty() ? 0 : 1;
}

LRESULT CCnt3DCComboDlg::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP:
        tri2::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), kColumns, 6);
        return 1;
    case LISTFLT_FILLROW: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        auto* item = static_cast<CComboSubData*>(r->item);
        char number[16];
        std::snprintf(number, sizeof number, "%d", r->row + 1);
        r->list->SetItemText(r->row, 0, number);
        r->list->SetCheck(r->row, 1, item->m_enabled != 0);
        tri2::NameRow(r->list, r->row, 2, "自定义组合");
        r->list->SetItemText(r->row, 3, CCnt3DCCombo::PatternText(item->m_codes));
        r->list->SetCheck(r->row, 4, item->m_keep != 0);
        r->list->SetCheck(r->row, 5, item->m_tolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        // A modify is handed the selected row's item; the built one replaces it.
        items->RemoveAll();
        return BuildItems(items, code == LISTFLT_BUILDMODIFY);
    }
    case LISTFLT_CHECKCHANGED: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        auto* item = static_cast<CComboSubData*>(r->item);
        // The list changes just its check boxes, so the new states are copied to the item, which
        // is what GetSubState and GetSubData read.
        item->m_enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
        item->m_keep = r->list->GetCheck(r->row, 4) ? 1 : 0;
        item->m_tolerance = r->list->GetCheck(r->row, 5) ? 1 : 0;
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* item = reinterpret_cast<CComboSubData*>(lParam);
        if (!item) {
            m_input.SetWindowText("");
            return 1;
        }
        m_keep.SetCheck(item->m_keep ? BST_CHECKED : BST_UNCHECKED);
        // These are plain radio buttons that do not clear each other, so both are set each time.
        m_exclude.SetCheck(item->m_keep ? BST_UNCHECKED : BST_CHECKED);
        m_tolerance.SetCheck(item->m_tolerance ? BST_CHECKED : BST_UNCHECKED);
        m_input.SetWindowText(CCnt3DCCombo::PatternText(item->m_codes));
        return 1;
    }
    case LISTFLT_RESET:
        ResetInput();
        return 1;
    default:
        return 0;
    }
}

BOOL CCnt3DCComboDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (id == IDC_INPUT && note == EN_CHANGE) {
        // The edit can report a change before ResetControls has created the list, hence the window
        // test.
        if (m_list.GetSafeHwnd())
            m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
        return TRUE;
    }
    if (note == BN_CLICKED) {
        if (id == IDC_KEEP || id == IDC_EXCLUDE) {
            m_keep.SetCheck(id == IDC_KEEP ? BST_CHECKED : BST_UNCHECKED);
            m_exclude.SetCheck(id == IDC_EXCLUDE ? BST_CHECKED : BST_UNCHECKED);
        }
        if (id == IDC_KEEP || id == IDC_EXCLUDE || id == IDC_TOLERANCE) {
            if (m_list.GetSafeHwnd())
                m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
            return TRUE;
        }
        if (id == IDC_ONE_LINE || id == IDC_SPLIT) {
            CBaseCheckBox& clicked = id == IDC_ONE_LINE ? m_oneLine : m_split;
            CBaseCheckBox& other = id == IDC_ONE_LINE ? m_split : m_oneLine;
            // Ticking one mode clears the other, but both may be off. The clearing comes before
            // StoreProcessing so that the saved byte holds the final state.
            if (clicked.GetCheck())
                other.SetCheck(BST_UNCHECKED);
            StoreProcessing();
            return TRUE;
        }
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

LRESULT CCnt3DCComboDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_INPUT) {
        IInput* pad = m_pInput;
        // A pad that is already open is left as it is.
        if (!pad || pad->IsWindow())
            return 0;
        pad->Create(GetSafeHwnd(), &m_input, "TRISIFT_CUSTOMCOMBO_ARANGE", 0);
        // Starts at code 1 because the key for code 0, "＊", is added after the others.
        for (int c = 1; c < CCnt3DCCombo::CODES; ++c)
            pad->AddKey(CCnt3DCCombo::CodeText(c), CCnt3DCCombo::CodeText(c));
        pad->AddKey("＊", "＊");
        pad->AddKey(";", ";");
        pad->AddKey("行", "\r\n");
        pad->SetAutoSeparator(",", 6);
        pad->SetKeyLayout(15, 0);
        pad->SetFreeInput(TRUE);
        pad->Show(SW_SHOW);
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
