/*
 * Shared building blocks for the module's settings dialogs: number pad opening, dialog templates,
 * row dialogs, the tabbed frame and list pages. A pad request arrives as WM_INPUTHELPER, is turned
 * into a PadSpec by the dialog or page, and ends in OpenPad. Stored values go into controls
 * through ShowSub or AddStored and come back through GetSubState and GetSubData or RowState and
 * RowData. Both dialog kinds bind their controls before the base initialisation runs.
 */
#include "conditions/ball2/Ball2Dlg.h"
#include "conditions/ball2/BallSift2App.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/BaseSubData.h"
#include "toolkit/controls/Skin.h"
#include <cstdio>
#include <cstring>

namespace ball2 {

namespace {

// Starts at the window itself and climbs its parents, so a control on a tab page still reaches the
// settings dialog around the page.
CBaseConditionDlg* OwnerDialog(CWnd* wnd) {
    for (CWnd* w = wnd; w; w = w->GetParent())
        if (auto* dlg = dynamic_cast<CBaseConditionDlg*>(w))
            return dlg;
    return nullptr;
}

} // namespace

IInput* PadOf(CWnd* wnd) {
    if (IInput* pad = BallSift2App().m_input)
        return pad;
    CBaseConditionDlg* dlg = OwnerDialog(wnd);
    return dlg ? dlg->m_pInput : nullptr;
}

IZovPubFunc* PubFuncOf(CWnd* wnd) {
    if (IZovPubFunc* pub = BallSift2App().m_pubFunc)
        return pub;
    CBaseConditionDlg* dlg = OwnerDialog(wnd);
    return dlg ? dlg->m_pPubFunc : nullptr;
}

// A pad that already has a window is left as it is, even if it was opened for another edit. The
// order is create, add keys, set the layout, then show, so the pad appears complete.
void OpenPad(CWnd* owner, CWnd* edit, const PadSpec& spec) {
    IInput* pad = PadOf(owner);
    if (!pad || !edit || pad->IsWindow())
        return;
    // Listed keys win over keySet: when spec.keys has entries, key set 0 is requested and the loop
    // below supplies the keys.
    if (!pad->Create(owner->GetSafeHwnd(), edit, spec.keyword, spec.keys.empty() ? spec.keySet : 0))
        return;
    for (const PadSpec::Key& k : spec.keys)
        pad->AddKey(k.caption.c_str(), k.text.c_str());
    if (spec.layoutRows > 0)
        pad->SetKeyLayout(0, spec.layoutRows);
    pad->Show(SW_SHOW);
}

std::vector<ItemRow> RowsOf(const std::vector<RowText>& rows) {
    std::vector<ItemRow> out;
    for (const RowText& r : rows)
        out.push_back(r.row);
    return out;
}

// Row i sits at top + step * i: with top 20 and step 16 the third row is at 52.
void AddRows(std::vector<DialogItem>* items, const std::vector<RowText>& rows, short top, short width,
             short valueWidth, short checkWidth, short step) {
    for (size_t i = 0; i < rows.size(); ++i)
        CItemRows::AddTemplateRow(items, rows[i].row, short(top + step * int(i)), rows[i].texts, width,
                                  valueWidth, checkWidth);
}

// Positions are measured from the bottom right corner. For 300 x 200 units the buttons start at y
// 182 and end at 197, with 加入列表 at x 188..240 and 退出 at 244..296.
void AddDialogFoot(std::vector<DialogItem>* items, short cx, short cy) {
    const short y = short(cy - 18);
    items->push_back(
        {IDC_LEVEL_BOX, "Button", "本级容错", 8, short(y + 2), 48, 12, BS_AUTOCHECKBOX | WS_TABSTOP});
    items->push_back({IDC_LEVEL_EDIT, "Edit", "", 58, short(y + 1), 100, 13, WS_TABSTOP | ES_AUTOHSCROLL,
                      WS_EX_CLIENTEDGE});
    items->push_back({IDOK, "Button", "加入列表", short(cx - 112), y, 52, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items->push_back({IDCANCEL, "Button", "退出", short(cx - 56), y, 52, 15, WS_TABSTOP});
}

// Matches by pointer, not by content, so a copy of a stored item's bytes gives 0, as do a null
// record and null data.
DWORD StoredLength(const ConditionRecord* record, const BYTE* data) {
    for (int i = 0; data && record && record->items && i < record->header.subCount; ++i)
        if (record->items[i].data == data)
            return record->items[i].dataLength;
    return 0;
}

// For a class row the first two entries of values are the control ids of its radios. They are
// cleared only when at least two bytes are stored; otherwise the default choice stays.
void ShowRow(CItemRows& rows, CWnd* page, int item, int enabled, int keep, int inTolerance, const BYTE* data,
             DWORD length) {
    const ItemRow* r = rows.Find(item);
    if (!r)
        return;
    // A stored class row names its choice: the default choice does not stay beside it.
    if (r->kind == ItemRow::TWO_CLASS && data && length >= 2)
        for (int i = 0; i < 2; ++i)
            page->CheckDlgButton(int(r->values[i]), BST_UNCHECKED);
    rows.Show(item, enabled, keep, inTolerance, data, length);
}

// ---- dialogs of rows ----

CRowsDlg::CRowsDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows)
    : CBaseConditionDlg(tpl), m_rows(std::move(rows)) {}

BOOL CRowsDlg::OnInitDialog() {
    // The group box is optional; a template without it skips the subclassing.
    if (GetDlgItem(IDC_GROUP))
        m_group.SubclassDlgItem(IDC_GROUP, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // The rows and the two level-tolerance pointers are set before the base initialisation, so an
    // override called from there finds its controls attached.
    m_rows.Attach(this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    // Runs after the base initialisation, so the enabling follows the final state of the boxes.
    ApplyEnabling();
    return TRUE;
}

void CRowsDlg::ResetControls() {
    m_rows.Reset();
    m_rows.Update();
}

void CRowsDlg::ApplyEnabling() {
    m_rows.Update();
    OnLevelToleranceClicked();
}

void CRowsDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    ShowRow(m_rows, this, subId, enabled, keep, inTolerance, data, StoredLength(m_pRecord, data));
}

// An unknown row reads as not enabled; this method itself then writes neither keep nor
// inTolerance.
int CRowsDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    if (!m_rows.GetState(subId, &enabled, keep, inTolerance))
        return 0;
    return enabled;
}

int CRowsDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    return m_rows.GetData(subId, data);
}

CWnd* CRowsDlg::GetSubText(int subId) {
    return m_rows.GetTextControl(subId);
}

// BN_CLICKED is 0, the same high word a menu command carries, so the IsRowCheck test on the id is
// what singles out row boxes. Their clicks end here and do not reach the base.
BOOL CRowsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && m_rows.IsRowCheck(LOWORD(wParam))) {
        ApplyEnabling();
        return TRUE;
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

// wParam is the id of the edit asking for a pad. The level-tolerance edit is left to the base
// class; for other edits the message is consumed even when PadFor declines.
LRESULT CRowsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && int(wParam) != IDC_LEVEL_EDIT) {
        PadSpec spec;
        if (PadFor(UINT(wParam), &spec))
            OpenPad(this, GetDlgItem(int(wParam)), spec);
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}

// Here no edit is passed on to the base: a null pad rule or a declined edit simply opens nothing.
LRESULT CRowsPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER) {
        PadSpec spec;
        if (m_pads && m_pads(UINT(wParam), &spec))
            OpenPad(this, GetDlgItem(int(wParam)), spec);
        return 0;
    }
    return CConditionPage::WindowProc(message, wParam, lParam);
}

// ---- tabbed frame ----

CTabDlg::~CTabDlg() = default;

DialogTemplate CTabDlg::FrameTemplate(UINT id, const char* caption, short cx, short cy) {
    DialogTemplate t{id, caption, 0, 0, cx, cy, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     0,  "宋体",  9, {}};
    // The tab ends at cy - 24 and the foot starts at cy - 18, which leaves 6 units between them.
    t.items.push_back({IDC_TAB, "SysTabControl32", "", 4, 4, short(cx - 8), short(cy - 28), WS_TABSTOP});
    AddDialogFoot(&t.items, cx, cy);
    return t;
}

BOOL CTabDlg::OnInitDialog() {
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    OnLevelToleranceClicked();
    return TRUE;
}

// An empty m_pages is the sign that nothing was made yet. The vector owns the pages and the tab
// control receives plain pointers, so pages must stay in m_pages while the tabs use them. A page
// without a title gets an empty one.
bool CTabDlg::MakePagesOnce() {
    if (!m_pages.empty())
        return false;
    std::vector<CString> titles;
    MakePages(&m_pages, &titles);
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_tab.AddTab(int(i), i < titles.size() ? static_cast<const char*>(titles[i]) : "", m_pages[i].get());
    m_tab.SetCurSel(0);
    return true;
}

// ---- list rows ----

std::vector<tri2::ListColumn> ListColumns(int nameWidth, const std::vector<TextColumn>& columns) {
    // Three fixed columns come first, because CListClient::FillColumns writes text column i at
    // index 3 + i. With two text columns they take 3 and 4, 保留 is 5 and 容错 is 6.
    std::vector<tri2::ListColumn> all{
        {"序号", 38, 0}, {"", 25, CBaseListCtrl::SORT_CHECK}, {"名称", nameWidth, CBaseListCtrl::SORT_TEXT}};
    for (const TextColumn& column : columns)
        all.push_back({column.heading, column.width, CBaseListCtrl::SORT_TEXT});
    all.push_back({"保留", 40, CBaseListCtrl::SORT_CHECK});
    all.push_back({"容错", 40, CBaseListCtrl::SORT_CHECK});
    return all;
}

// The same columns vector sets both the number of texts filled in and the columns created, which
// keeps the two in step.
CListRows::CListRows(const char* rowName, int nameWidth, const std::vector<TextColumn>& columns)
    : CListClient(columns.size()), m_rows(this, ListColumns(nameWidth, columns), rowName) {
    m_rows.KeepRefusedRows();
}

// The list window has to exist before it can be moved, so Create comes first.
void CListRows::CreateList(CWnd* parent, CWnd* inputEdit, const CRect& place) {
    m_rows.Create(parent, inputEdit, PubFuncOf(parent));
    m_rows.List().MoveWindow(place.left, place.top, place.Width(), place.Height());
}

int CListRows::RowState(int row, int* keep, int* inTolerance) {
    *keep = *inTolerance = 0;
    return m_rows.State(row, keep, inTolerance);
}

// Zero from the row data is turned into -1 as well, so a positive result is the only one that
// comes with data.
int CListRows::RowData(int row, BYTE** data) {
    *data = nullptr;
    const int n = m_rows.Data(row, data);
    return n > 0 ? n : -1;
}

// Flags 1 and 3 with "," give "1,3"; no set flag gives an empty text. The default separator is
// empty, so 1 and 12 would read "112": pass one when values can exceed 9.
CString FlagList(const BYTE* flags, int count, const char* separator) {
    CString text;
    for (int v = 0; v < count; ++v)
        if (flags[v]) {
            if (!text.IsEmpty())
                text += separator;
            char number[12];
            std::snprintf(number, sizeof number, "%d", v);
            text += number;
        }
    return text;
}

// The parser takes a pointer to the text, so it works on a copy and the caller's text stays as
// typed. The parsed array is indexed by value: entry 5 set means flags[5] = 1. Flags are cleared
// only after a successful parse, so on failure they keep their old content. Values at or above
// count are dropped.
bool ParseInto(IZovPubFunc* pub, bool numbers, const CString& text, int min, int max, BYTE* flags,
               int count) {
    if (!pub)
        return false;
    CString typed = text, error;
    CUIntArray parsed;
    BOOL ok = numbers ? pub->ParseNumberFlags(&typed, &parsed, min, max, &error)
                      : pub->ParseDigitFlags(&typed, &parsed, min, max, &error);
    if (!ok)
        return false;
    std::memset(flags, 0, size_t(count));
    for (int v = 0; v < parsed.GetSize() && v < count; ++v)
        flags[v] = parsed.GetAt(v) ? 1 : 0;
    return true;
}

void SetNumberPicture(CBaseCheckBox* button, CBitmap* picture, int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Num%d.bmp", number);
    // If the picture does not load, the button is left as it was.
    if (skin::LoadSkinBitmap(*picture, name))
        button->SetBitmap(picture);
}

} // namespace ball2
