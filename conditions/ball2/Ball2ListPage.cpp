/*
 * Runs the tabbed list dialogs, where each page owns the rows of one sub-condition. A page builds
 * its controls and then its list; afterwards every click or change updates the page before the
 * list is told. The tab dialog finds a page by sub-condition id and passes the framework's
 * questions to it, with m_nCurInstance as the row index. Row texts come from the condition's own
 * formatter, reached through the parent dialog.
 */
#include "conditions/ball2/Ball2ListPage.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/condition/BaseSubData.h"
#include <cstdio>

namespace ball2 {

void AddNumberButtons(std::vector<DialogItem>* items, const NumberButtons& buttons, short x, short top,
                      bool radios) {
    static const char* const kNumbers[] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                           "8", "9", "10", "11", "12", "13", "14", "15"};
    for (size_t i = 0; i < buttons.ids.size(); ++i) {
        const int number = buttons.first + int(i);
        DWORD style = BS_PUSHLIKE | WS_TABSTOP | (radios ? BS_RADIOBUTTON : BS_AUTOCHECKBOX);
        // WS_GROUP on the first button alone makes the run one group for arrow-key movement.
        if (i == 0)
            style |= WS_GROUP;
        // A number outside 0-15 gets an empty caption. Buttons sit 16 units apart and are 14 wide:
        // with x = 10 the third starts at 42.
        items->push_back({buttons.ids[i], "Button", number >= 0 && number < 16 ? kNumbers[number] : "",
                          short(x + 16 * int(i)), top, 14, 13, style});
    }
}

CListPage::CListPage(const DialogTemplate& tpl, int subId, const char* rowName, int nameWidth,
                     int contentWidth, int listTop)
    : CBaseChildDialog(tpl), CListRows(rowName, nameWidth, {{"内容", contentWidth}}), m_tpl(tpl),
      m_subId(subId), m_listTop(listTop) {}

CListPage::~CListPage() = default;

void CListPage::Numbers(const NumberButtons& buttons, bool radios) {
    for (size_t i = 0; i < buttons.ids.size(); ++i) {
        CBaseCheckBox* button =
            radios ? Skin<CBaseRadioButton>(buttons.ids[i]) : Skin<CBaseCheckBox>(buttons.ids[i]);
        if (!button)
            continue;
        // Each bitmap is held by its own pointer, so the address given to the button stays valid
        // while m_pictures grows.
        m_pictures.push_back(std::make_unique<CBitmap>());
        SetNumberPicture(button, m_pictures.back().get(), buttons.first + int(i));
    }
}

BOOL CListPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    SkinControls();
    CRect client;
    GetClientRect(&client);
    // The list takes the input edit's window, so the controls must be skinned first. A page
    // without an input edit passes null.
    CreateList(this, InputEdit() ? GetDlgItem(int(InputEdit())) : nullptr,
               CRect(3, m_listTop, client.Width() - 3, client.Height() - 3));
    ResetInput();
    return TRUE;
}

// The first checked button wins: with first = 3 and only the third button checked, the result is
// 5.
int CListPage::CheckedNumber(const NumberButtons& buttons, int fallback) const {
    for (size_t i = 0; i < buttons.ids.size(); ++i)
        if (IsChecked(buttons.ids[i]))
            return buttons.first + int(i);
    return fallback;
}

// Checks one button and leaves the others as they are; a number outside the group changes nothing.
void CListPage::CheckNumber(const NumberButtons& buttons, int number) {
    const int i = number - buttons.first;
    if (i >= 0 && i < int(buttons.ids.size()))
        SetChecked(buttons.ids[size_t(i)], true);
}

void CListPage::ShowNumbers(const NumberButtons& buttons, int last) {
    for (size_t i = 0; i < buttons.ids.size(); ++i) {
        CWnd* button = GetDlgItem(int(buttons.ids[i]));
        if (!button)
            continue;
        // Hidden buttons are unchecked too, otherwise CheckedNumber could return a number the user
        // cannot see. With first = 0 and last = 4, the buttons 0 to 4 stay visible.
        const bool shown = buttons.first + int(i) <= last;
        if (!shown)
            SetChecked(buttons.ids[i], false);
        button->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
}

CString CListPage::EditText(UINT id) const {
    CString text;
    GetDlgItemText(int(id), text);
    return text;
}

int CListPage::ComboIndex(UINT id) const {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(int(id)));
    // GetCurSel gives -1 when nothing is selected; that and a missing combo both read as index 0.
    const int index = combo ? combo->GetCurSel() : 0;
    return index < 0 ? 0 : index;
}

std::vector<CString> CListPage::Texts(CBaseSubData* item) const {
    CBaseConditionDlg* dlg = nullptr;
    // The page need not be a direct child of the condition dialog, so the parent chain is climbed
    // until one is found.
    for (CWnd* w = GetParent(); w && !dlg; w = w->GetParent())
        dlg = dynamic_cast<CBaseConditionDlg*>(w);
    CString text;
    if (!dlg || !dlg->m_pCondition)
        return {text};
    BYTE* data = nullptr;
    const int n = item->Store(&data);
    SubCondition sub{};
    sub.id = WORD(m_subId);
    sub.format = 1;
    sub.data = data;
    // A failed Store gives length 0, never a negative count turned into a huge DWORD.
    sub.dataLength = DWORD(n > 0 ? n : 0);
    dlg->m_pCondition->FormatSubText(&text, &sub);
    // The temporary sub-condition only borrows the buffer, so it is released after the text is
    // formatted.
    ZovFree(data);
    return {text};
}

BOOL CListPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED || code == EN_CHANGE || code == CBN_SELCHANGE) {
        BOOL handled = CBaseChildDialog::OnCommand(wParam, lParam);
        // Update comes before InputChanged so that the list sees the controls after the page's
        // rules have been applied.
        Update();
        InputChanged();
        return handled || code == BN_CLICKED;
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

LRESULT CListPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return Answer(int(wParam), lParam);
    if (message == WM_INPUTHELPER) {
        PadSpec spec;
        if (PadFor(UINT(wParam), &spec))
            OpenPad(this, GetDlgItem(int(wParam)), spec);
        return 0;
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

// ---- the dialog ----

CListPage* CListTabDlg::PageOf(int subId) const {
    // The cast relies on m_pages holding CListPage objects only.
    for (const auto& page : m_pages)
        if (auto* p = static_cast<CListPage*>(page.get()); p->SubId() == subId)
            return p;
    return nullptr;
}

void CListTabDlg::ResetControls() {
    if (MakePagesOnce())
        return; // new pages start at their defaults
    for (const auto& page : m_pages)
        static_cast<CListPage*>(page.get())->Answer(LISTFLT_RESET, 0);
}

int CListTabDlg::GetSubInstanceCount(int subId, int* count) {
    CListPage* page = PageOf(subId);
    if (!page)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = page->RowCount();
    // Row reading starts again at the first row; RowState and RowData below use this index.
    m_nCurInstance = 0;
    return 1;
}

void CListTabDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (CListPage* page = PageOf(subId))
        page->AddStored(data, StoredLength(m_pRecord, data), format);
    // Every page is refreshed, even when no page serves the id.
    for (const auto& page : m_pages)
        static_cast<CListPage*>(page.get())->Update();
}

int CListTabDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    CListPage* page = PageOf(subId);
    if (!page) {
        *keep = *inTolerance = 0;
        return 0;
    }
    return page->RowState(m_nCurInstance, keep, inTolerance);
}

int CListTabDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    CListPage* page = PageOf(subId);
    return page ? page->RowData(m_nCurInstance, data) : -1;
}

} // namespace ball2
