/*
 * Edits a list of compounds, each held in one CMediaSubData that the list window shows as a row.
 * Typed text goes from the edits through BuildListItems and ParseLine into digit flags, and
 * OnListNotify hands the new items to the list or puts a selected item back into the controls. For
 * loading, ShowSub adds stored items in record order, counted by m_shown; for saving, GetSubState
 * and GetSubData read the row numbered m_nCurInstance, which GetSubInstanceCount resets. The list
 * window is created in ResetControls, so InputChanged checks for it before sending.
 */
#include "conditions/three2/Cnt3DMediaDlg.h"
#include "conditions/three2/Cnt3DMedia.h"
#include "conditions/three2/ListRows.h"
#include "conditions/three2/SubData.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/GbkText.h"
#include <cstdio>
#include <string>

namespace {

using Dlg = CCnt3DMediaDlg;

// The index into kCountIds is the number of matching positions, and the index into the position
// tables is the one used in allowed, 0 for the hundreds.
const UINT kCountIds[4] = {Dlg::IDC_COUNT0, Dlg::IDC_COUNT1, Dlg::IDC_COUNT2, Dlg::IDC_COUNT3};
const UINT kPositionIds[3] = {Dlg::IDC_HUNDREDS, Dlg::IDC_TENS, Dlg::IDC_UNITS};
const UINT kChooseIds[3] = {Dlg::IDC_CHOOSE_HUNDREDS, Dlg::IDC_CHOOSE_TENS, Dlg::IDC_CHOOSE_UNITS};
const char* const kChooseTitles[3] = {"定位复式条件百位数字输入选择", "定位复式条件十位数字输入选择",
                                      "定位复式条件个位数字输入选择"};

std::vector<DialogItem> Items() {
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    std::vector<DialogItem> items;
    items.push_back({Dlg::IDC_TAB, "SysTabControl32", "", 5, 5, 290, 78, WS_TABSTOP});
    // ES_WANTRETURN makes Enter start a new line here; without it the key would press the default
    // button.
    items.push_back({Dlg::IDC_LINES, "Edit", "", 10, 22, 280, 56,
                     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                     WS_EX_CLIENTEDGE});
    static const char* const labels[3] = {"百位", "十位", "个位"};
    // ResetControls repeats these label ids to put the labels on the second tab, so the two lists
    // must agree.
    static const UINT labelIds[3] = {8826, 8827, 8828};
    for (int i = 0; i < 3; ++i) {
        const short y = short(26 + 18 * i);
        items.push_back({labelIds[i], "Static", labels[i], 14, short(y + 2), 20, 8, SS_LEFT});
        items.push_back(
            {kPositionIds[i], "Edit", "", 38, y, 200, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        items.push_back({kChooseIds[i], "Button", "选", 242, y, 15, 14, WS_TABSTOP});
    }
    static const char* const counts[4] = {"0个位置正确", "1个位置正确", "2个位置正确", "3个位置正确"};
    for (int k = 0; k < 4; ++k)
        items.push_back({kCountIds[k], "Button", counts[k], short(5 + 60 * k), 88, 58, 10, check});
    // Plain radio buttons do not check themselves on a click, so OnCommand sets both. WS_GROUP
    // here and on the tolerance box bounds the pair for the arrow keys.
    items.push_back(
        {Dlg::IDC_KEEP, "Button", "保留", 5, 102, 30, 10, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
    items.push_back({Dlg::IDC_EXCLUDE, "Button", "排除", 40, 102, 30, 10, BS_RADIOBUTTON | WS_TABSTOP});
    items.push_back({Dlg::IDC_TOLERANCE, "Button", "容错", 75, 102, 30, 10, check | WS_GROUP});
    items.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 5, 263, 45, 10, check});
    items.push_back(
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 55, 261, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    items.push_back({IDOK, "Button", "加入列表", 185, 261, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back({IDCANCEL, "Button", "退出", 243, 261, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return items;
}

// OnListNotify addresses the columns by their place here: 1 enabled, 5 keep, 6 tolerance. Moving
// or adding one means changing those numbers and the count of 7 passed to SetUpColumns.
const tri2::ListColumn kColumns[] = {
    {"序号", 38, 0},
    {"", 25, CBaseListCtrl::SORT_CHECK},
    {"名称", 70, CBaseListCtrl::SORT_TEXT},
    {"复式", 140, CBaseListCtrl::SORT_TEXT},
    {"位置", 60, CBaseListCtrl::SORT_TEXT},
    {"保留", 40, CBaseListCtrl::SORT_CHECK},
    {"容错", 40, CBaseListCtrl::SORT_CHECK},
};

} // namespace

const DialogTemplate& CCnt3DMediaDlg::Template() {
    static const DialogTemplate tpl{IDD,
                                    "定位复式条件设置",
                                    0,
                                    0,
                                    300,
                                    281,
                                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                    0,
                                    "宋体",
                                    9,
                                    Items()};
    return tpl;
}

CCnt3DMediaDlg::CCnt3DMediaDlg(CWnd* parent) : CBaseConditionDlg(Template(), parent) {}

CCnt3DMediaDlg::~CCnt3DMediaDlg() = default;

BOOL CCnt3DMediaDlg::OnInitDialog() {
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_lines.SubclassDlgItem(IDC_LINES, this);
    for (int i = 0; i < 3; ++i) {
        m_positions[i].SubclassDlgItem(kPositionIds[i], this);
        m_choose[i].SubclassDlgItem(kChooseIds[i], this);
    }
    for (int k = 0; k < 4; ++k)
        m_counts[k].SubclassDlgItem(kCountIds[k], this);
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

void CCnt3DMediaDlg::ResetControls() {
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    if (!m_created) {
        m_tab.AddTab(0, "组合输入", nullptr);
        m_tab.AttachPage(0, &m_lines);
        m_tab.AddTab(1, "单一输入", nullptr);
        for (UINT id : {8826u, 8827u, 8828u})
            m_tab.AttachPage(1, GetDlgItem(int(id)));
        for (int i = 0; i < 3; ++i) {
            m_tab.AttachPage(1, &m_positions[i]);
            m_tab.AttachPage(1, &m_choose[i]);
        }
        m_tab.SetCurSel(0);
        m_list.SetContext(&m_lines, m_pPubFunc);
        m_created = m_list.Create(this, IDC_LIST, 0) != FALSE;
    }
    ResetInput();
    CRect client;
    GetClientRect(&client);
    // The list starts 200 pixels down and leaves 40 below it for the bottom row of controls: a
    // client height of 600 gives a list height of 360, so it ends at 560.
    if (m_created)
        m_list.MoveWindow(5, 200, client.Width() - 10, client.Height() - 240);
}

void CCnt3DMediaDlg::ResetInput() {
    for (CBaseEdit& e : m_positions)
        e.SetWindowText("");
    m_lines.SetWindowText("");
    for (int k = 0; k < 4; ++k)
        m_counts[k].SetCheck(k == 3 ? BST_CHECKED : BST_UNCHECKED);
    m_keep.SetCheck(BST_CHECKED);
    m_exclude.SetCheck(BST_UNCHECKED);
    m_tolerance.SetCheck(BST_CHECKED);
}

void CCnt3DMediaDlg::ChoosePosition(int position) {
    IZovPubFunc* pub = TriSift2App().m_pubFunc ? TriSift2App().m_pubFunc : m_pPubFunc;
    if (!pub)
        return;
    CString text;
    m_positions[position].GetWindowText(text);
    char buffer[128] = {};
    gbk::CopyField(buffer, sizeof buffer, text);
    // Taken from the buffer and not from the edit, so a text shortened to fit still compares equal
    // when the selection changes nothing.
    const std::string handed = buffer;
    pub->InputSelectionDialog("ID_3D_0-9", kChooseTitles[position], buffer, int(sizeof buffer));
    buffer[sizeof buffer - 1] = 0;
    // A cancelled selection hands back what it got: the edit keeps its text, a long one uncut.
    if (handed == buffer)
        return;
    m_positions[position].SetWindowText(buffer);
    InputChanged();
}

void CCnt3DMediaDlg::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

int CCnt3DMediaDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 1)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = m_list.GetItemCount();
    // Starts GetSubState and GetSubData at the first row; neither of them advances the index.
    m_nCurInstance = 0;
    return 1;
}

// Finds the data length of the item with the given ordinal among those of id 1. With ids 1, 2, 1
// and instance 1, the first raises seen to 1, the second is passed over and the third supplies the
// length. No record or no such item gives 0.
DWORD CCnt3DMediaDlg::StoredLength(int instance) const {
    int seen = 0;
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == 1 && seen++ == instance)
            return m_pRecord->items[i].dataLength;
    return 0;
}

void CCnt3DMediaDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (subId == 1) {
        auto* item = new CMediaSubData;
        // AddItem hands the object to the list; one that does not load is destroyed here, since
        // nothing else holds it.
        if (data && item->Load(data, format, StoredLength(m_shown)))
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
        // Counted even after a failed load, because StoredLength goes by the place in the record
        // and not in the list.
        ++m_shown;
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

// The result is the enabled flag, so 0 means a disabled row as well as no row. keep and
// inTolerance are written only if a row was found.
int CCnt3DMediaDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    auto* item = subId == 1 ? dynamic_cast<CMediaSubData*>(m_list.GetItem(m_nCurInstance)) : nullptr;
    if (!item)
        return 0;
    *keep = item->m.keep ? 1 : 0;
    *inTolerance = item->m.tolerance ? 1 : 0;
    return item->m.enabled ? 1 : 0;
}

int CCnt3DMediaDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    CBaseSubData* item = subId == 1 ? m_list.GetItem(m_nCurInstance) : nullptr;
    return item ? item->Store(data) : -1;
}

// Splits a line into three digit sets and fills allowed with a 0 or 1 per digit. The line is a
// copy because its characters are rewritten. On false, allowed may already hold the first
// positions, so the caller must discard it.
bool CCnt3DMediaDlg::ParseLine(IZovPubFunc* parsers, std::string line, BYTE allowed[3][10]) {
    for (char& ch : line)
        if (!(ch == '*' || ch == ',' || ch == '-' || ch == '/' || (ch >= '0' && ch <= '9')))
            ch = '/';
    std::vector<std::string> pieces;
    std::string piece;
    // The added slash closes the last piece. Empty pieces are skipped, so "1//2/3/" still gives
    // three, while "12//5/" gives two and is rejected.
    for (char ch : line + "/") {
        if (ch != '/') {
            piece += ch;
            continue;
        }
        if (!piece.empty())
            pieces.push_back(piece);
        piece.clear();
    }
    // Exactly one set per position.
    if (pieces.size() != 3)
        return false;
    for (int p = 0; p < 3; ++p) {
        std::memset(allowed[p], 0, 10);
        // A star anywhere opens the whole position, so "1,*" allows all ten digits without calling
        // the parser.
        if (pieces[size_t(p)].find('*') != std::string::npos) {
            std::memset(allowed[p], 1, 10);
            continue;
        }
        CString text(pieces[size_t(p)].c_str()), error;
        CUIntArray flags;
        if (!parsers || !parsers->ParseDigitFlags(&text, &flags, 0, 9, &error))
            return false;
        for (int d = 0; d < 10 && d < flags.GetSize(); ++d)
            allowed[p][d] = flags.GetAt(d) ? 1 : 0;
    }
    return true;
}

// Turns the input of the current tab into new items and appends their pointers to the array,
// through which the caller takes them over. The check marks apply to every line alike.
int CCnt3DMediaDlg::BuildListItems(CPtrArray* items, bool add) {
    std::vector<std::string> lines;
    if (m_tab.GetCurSel() == 1) {
        std::string line;
        for (CBaseEdit& e : m_positions) {
            CString text;
            e.GetWindowText(text);
            line += std::string(static_cast<LPCTSTR>(text)) + "/";
        }
        line.erase(0, line.find_first_not_of(" \t\r\n"));
        lines.push_back(line);
    } else {
        CString text;
        m_lines.GetWindowText(text);
        // The added line end lets the loop, which takes only text followed by one, reach the last
        // line too.
        std::string all = std::string(static_cast<LPCTSTR>(text)) + "\r\n";
        for (size_t at = 0, next; (next = all.find("\r\n", at)) != std::string::npos; at = next + 2) {
            std::string line = all.substr(at, next - at);
            if (line.empty())
                continue;
            if (line.back() != '/')
                line += '/';
            lines.push_back(line);
        }
    }
    if (!add && lines.size() > 1)
        lines.resize(1);
    IZovPubFunc* parsers = TriSift2App().m_pubFunc ? TriSift2App().m_pubFunc : m_pPubFunc;
    int built = 0;
    for (const std::string& line : lines) {
        auto* item = new CMediaSubData;
        item->m.enabled = 1;
        item->m.keep = m_keep.GetCheck() ? 1 : 0;
        item->m.tolerance = m_tolerance.GetCheck() ? 1 : 0;
        bool anyCount = false;
        // Stores each flag and notes whether one is set. With no count accepted, no number could
        // pass TestSub, so such an item is refused.
        for (int k = 0; k < 4; ++k)
            anyCount |= (item->m.counts[k] = m_counts[k].GetCheck() ? 1 : 0) != 0;
        if (!anyCount || !ParseLine(parsers, line, item->m.allowed)) {
            // A refused item was not added to the array, so it is freed here. Items from earlier
            // lines stay: with a bad second line out of three, one item is built and the result is
            // still 1.
            item->Destroy(TRUE);
            break;
        }
        // The text is rebuilt from the flags, so a typed "3,1-2" is kept as "123" and the row
        // shows what is tested.
        CCnt3DMedia::WriteText(&item->m);
        items->Add(item);
        ++built;
    }
    return built > 0 ? 1 : 0;
}

// Serves the list window's requests. The code decides what lParam points to: the list control, a
// row, an array of items or one item, so each case has its own cast. A result of 0 means that the
// code is not handled or that a build made nothing.
LRESULT CCnt3DMediaDlg::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP:
        tri2::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), kColumns, 7);
        return 1;
    case LISTFLT_FILLROW: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        auto* item = static_cast<CMediaSubData*>(r->item);
        char number[16];
        std::snprintf(number, sizeof number, "%d", r->row + 1);
        r->list->SetItemText(r->row, 0, number);
        r->list->SetCheck(r->row, 1, item->m.enabled != 0);
        tri2::NameRow(r->list, r->row, 2, "复式");
        r->list->SetItemText(r->row, 3,
                             std::string(item->m.text, strnlen(item->m.text, sizeof item->m.text)).c_str());
        std::string counts;
        for (int k = 0; k < 4; ++k)
            if (item->m.counts[k] == 1)
                counts += char('0' + k);
        r->list->SetItemText(r->row, 4, counts.c_str());
        r->list->SetCheck(r->row, 5, item->m.keep != 0);
        r->list->SetCheck(r->row, 6, item->m.tolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        items->RemoveAll();
        return BuildListItems(items, code == LISTFLT_BUILDADD);
    }
    case LISTFLT_CHECKCHANGED: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        auto* item = static_cast<CMediaSubData*>(r->item);
        // Columns 1, 5 and 6 are read back as LISTFLT_FILLROW wrote them; the text and the counts
        // do not change here.
        item->m.enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
        item->m.keep = r->list->GetCheck(r->row, 5) ? 1 : 0;
        item->m.tolerance = r->list->GetCheck(r->row, 6) ? 1 : 0;
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* item = reinterpret_cast<CMediaSubData*>(lParam);
        if (!item) {
            for (CBaseEdit& e : m_positions)
                e.SetWindowText("");
            m_lines.SetWindowText("");
            return 1;
        }
        m_tolerance.SetCheck(item->m.tolerance ? BST_CHECKED : BST_UNCHECKED);
        m_keep.SetCheck(item->m.keep ? BST_CHECKED : BST_UNCHECKED);
        m_exclude.SetCheck(item->m.keep ? BST_UNCHECKED : BST_CHECKED);
        for (int k = 0; k < 4; ++k)
            m_counts[k].SetCheck(item->m.counts[k] == 1 ? BST_CHECKED : BST_UNCHECKED);
        const std::string text(item->m.text, strnlen(item->m.text, sizeof item->m.text));
        m_lines.SetWindowText(text.c_str());
        // For "012/45/789" first is 3 and second is 6, so the middle part has 6 - 3 - 1 = 2
        // characters. Without a second slash the length is huge and substr stops at the end of the
        // text.
        const size_t first = text.find('/'),
                     second = first == std::string::npos ? first : text.find('/', first + 1);
        m_positions[0].SetWindowText(text.substr(0, first).c_str());
        m_positions[1].SetWindowText(
            first == std::string::npos ? "" : text.substr(first + 1, second - first - 1).c_str());
        m_positions[2].SetWindowText(second == std::string::npos ? "" : text.substr(second + 1).c_str());
        return 1;
    }
    case LISTFLT_RESET:
        ResetInput();
        return 1;
    default:
        return 0;
    }
}

BOOL CCnt3DMediaDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (note == EN_CHANGE && (id == IDC_LINES || id == IDC_HUNDREDS || id == IDC_TENS || id == IDC_UNITS)) {
        InputChanged();
        return TRUE;
    }
    if (note == BN_CLICKED) {
        for (int i = 0; i < 3; ++i)
            if (id == kChooseIds[i]) {
                ChoosePosition(i);
                return TRUE;
            }
        if (id == IDC_KEEP || id == IDC_EXCLUDE) {
            m_keep.SetCheck(id == IDC_KEEP ? BST_CHECKED : BST_UNCHECKED);
            m_exclude.SetCheck(id == IDC_EXCLUDE ? BST_CHECKED : BST_UNCHECKED);
        }
        // These choices are part of the item being built, so they are reported to the list like
        // typed text.
        if (id == IDC_KEEP || id == IDC_EXCLUDE || id == IDC_TOLERANCE || id == IDC_COUNT0 ||
            id == IDC_COUNT1 || id == IDC_COUNT2 || id == IDC_COUNT3) {
            InputChanged();
            return TRUE;
        }
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

LRESULT CCnt3DMediaDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    const UINT id = UINT(wParam);
    if (message == WM_INPUTHELPER &&
        (id == IDC_LINES || id == IDC_HUNDREDS || id == IDC_TENS || id == IDC_UNITS)) {
        IInput* pad = TriSift2App().m_input ? TriSift2App().m_input : m_pInput;
        if (!pad || pad->IsWindow())
            return 0;
        const bool lines = id == IDC_LINES;
        pad->Create(GetSafeHwnd(), GetDlgItem(int(id)), lines ? "TRISIFT2_MEDIA_COMBO" : "TRISIFT2_MEDIA_BIT",
                    0);
        for (char d = '0'; d <= '9'; ++d) {
            // A digit types itself without a comma: 1, 2 and 3 give the set "123".
            const char key[2] = {d, 0};
            pad->AddKey(key, key);
        }
        pad->AddKey("*", ",*");
        pad->AddKey("-", "-");
        // Slash and line end belong to the combined edit. With all three position edits filled, a
        // slash typed in one would add a fourth set and make the line fail.
        if (lines) {
            pad->AddKey("/", "/");
            pad->AddKey("行", "\r\n");
        }
        pad->Show(SW_SHOW);
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
