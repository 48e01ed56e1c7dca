/*
 * Builds the tabbed settings window for the pattern sets and for the sum and span items. On the
 * first page typed text is cut into CPatternSet objects, which go to a list window; the second
 * page consists of check box rows described by ItemRow entries. The frame directs each item id to
 * its page: item 1 to the list, one list row per instance, and items 257-261 through Route to the
 * second page. ShowSub fills the list from a record, while GetSubInstanceCount, GetSubState and
 * GetSubData read it back row by row through m_nCurInstance. The line handling and repeated digit
 * choices are kept in the configuration and restored on reset.
 */
#include "conditions/five/CntP5GallDlg.h"
#include "conditions/five/CntP5Gall.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/ListRows.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/PatternSet.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include <string>

namespace {

using Page = CCntP5GallListPage;

// The semicolon is absent on purpose: BuildPatternSets turns every run of other characters into
// one ";", so a typed semicolon comes out as itself.
bool Kept(char ch) {
    return (ch >= '0' && ch <= '9') || ch == '\n' || ch == '\r' || ch == '*' || ch == ',' || ch == '-' ||
           ch == '=';
}

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop forever.
void ReplaceAll(std::string* text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text->find(from, at)) != std::string::npos; at += to.size())
        text->replace(at, from.size(), to);
}

const char* const kDigitKeys[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

} // namespace

const DialogTemplate& CCntP5GallListPage::Template() {
    static const DialogTemplate t = [] {
        const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
        // Plain radio buttons do not check themselves on a click, so OnCommand has to set both
        // buttons of a pair.
        const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
        DialogTemplate d{IDD, "", 0, 0, 350, 226, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
        d.items = {
            {IDC_TEXT, "Edit", "", 3, 3, 344, 77,
             ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
            {IDC_ONE_LINE, "Button", "单行处理", 3, 84, 50, 12, check | WS_GROUP},
            {IDC_SPLIT, "Button", "分行处理", 56, 84, 50, 12, check},
            {IDC_ONCE, "Button", "重复数字算1个", 120, 84, 70, 12, radio | WS_GROUP},
            {IDC_MANY, "Button", "重复数字算多个", 192, 84, 76, 12, radio},
            {IDC_KEEP, "Button", "保留", 3, 98, 32, 12, radio | WS_GROUP},
            {IDC_EXCLUDE, "Button", "排除", 38, 98, 32, 12, radio},
            {IDC_TOLERANCE, "Button", "容错", 76, 98, 32, 12, check | WS_GROUP},
        };
        return d;
    }();
    return t;
}

CCntP5GallListPage::CCntP5GallListPage() : CConditionPage(Template(), {}) {}

CCntP5GallListPage::~CCntP5GallListPage() = default;

BOOL CCntP5GallListPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    // Takes ownership at once: a control that is missing or cannot be subclassed is deleted here,
    // and the others live in m_controls as long as the page keeps them.
    auto skin = [&](UINT id, CWnd* control) {
        std::unique_ptr<CWnd> owned(control);
        if (GetDlgItem(int(id)) && owned->SubclassDlgItem(id, this))
            m_controls.push_back(std::move(owned));
    };
    skin(IDC_TEXT, new CBaseScrollEdit);
    for (UINT id : {UINT(IDC_ONE_LINE), UINT(IDC_SPLIT), UINT(IDC_TOLERANCE)})
        skin(id, new CBaseCheckBox);
    for (UINT id : {UINT(IDC_ONCE), UINT(IDC_MANY), UINT(IDC_KEEP), UINT(IDC_EXCLUDE)})
        skin(id, new CBaseRadioButton);
    auto* dlg = dynamic_cast<CBaseConditionDlg*>(GetParent());
    // The list needs the input field and the host's functions, taken from the module first and
    // from the parent dialog if the module has none. The context is set before the window is
    // created.
    m_list.SetContext(GetDlgItem(IDC_TEXT), five::PubFunc() ? five::PubFunc()
                                            : dlg           ? dlg->m_pPubFunc
                                                            : nullptr);
    m_created = m_list.Create(this, IDC_LIST, 0) != FALSE;
    if (m_created) {
        CRect client;
        GetClientRect(&client);
        // These are pixels, not the dialog units of the template: the list starts 170 below the
        // top and ends 5 above the bottom edge.
        m_list.MoveWindow(0, 170, client.Width(), client.Height() - 175);
    }
    return TRUE;
}

// Empties the input and sets 保留 and 容错. The repeat and line choices come from the configuration;
// without one, repeated digits count several times and both line boxes are off.
void CCntP5GallListPage::ResetControls() {
    SetDlgItemText(IDC_TEXT, "");
    CheckDlgButton(IDC_KEEP, BST_CHECKED);
    CheckDlgButton(IDC_EXCLUDE, BST_UNCHECKED);
    CheckDlgButton(IDC_TOLERANCE, BST_CHECKED);
    IConfig* config = ConditionConfig();
    const bool once = config && config->GetValue(CFG_REPEAT, nullptr, 0) == 1;
    CheckDlgButton(IDC_ONCE, once ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MANY, once ? BST_UNCHECKED : BST_CHECKED);
    BYTE lines = 0;
    if (!config || config->GetValue(CFG_LINES, &lines, 1) != 1)
        lines = 0;
    // Both line boxes share one byte, 分行处理 in the tens and 单行处理 in the units: 10 checks only the
    // first, 1 only the second. OnCommand writes it the same way.
    CheckDlgButton(IDC_SPLIT, lines / 10 % 10 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ONE_LINE, lines % 10 ? BST_CHECKED : BST_UNCHECKED);
}

// Each line of the text becomes one set and ";" parts the rows within it. From "1,2 3,4", a line
// break and "5", the plain way makes two sets, 单行处理 one set of three rows and 分行处理 three sets.
// Returns how many sets were added to items.
int CCntP5GallListPage::BuildPatternSets(CPtrArray* items, bool modify) {
    CString typed;
    GetDlgItemText(IDC_TEXT, typed);
    // Every run of characters a pattern does not use ends a row.
    std::string text;
    // Remembers that the previous character was foreign, so that several in a row, such as two
    // spaces, give a single ";".
    bool inOther = false;
    for (const char* p = typed.GetString(); *p; ++p) {
        const bool kept = Kept(*p);
        if (kept)
            text += *p;
        else if (!inOther)
            text += ';';
        inOther = !kept;
    }
    if (IsDlgButtonChecked(IDC_ONE_LINE))
        ReplaceAll(&text, "\r\n", ";");
    if (IsDlgButtonChecked(IDC_SPLIT))
        ReplaceAll(&text, ";", "\r\n");
    // Ends the last line like the others. The empty line this may add is skipped in the loop.
    text += "\r\n";
    const int n = five::NumberCount();
    int built = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 2;
        if (line.empty())
            continue;
        auto* set = new CPatternSet;
        set->m_countOnce = IsDlgButtonChecked(IDC_ONCE) ? 1 : 0;
        set->m_keep = IsDlgButtonChecked(IDC_KEEP) ? 1 : 0;
        set->m_inTolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
        // A refused line is dropped and its set destroyed here, while the lines after it are still
        // tried. A set that parses passes to the caller through items.
        if (!set->FromText((line + ";").c_str(), n, CCntP5Gall::CountsParser())) {
            set->Destroy(TRUE);
            continue;
        }
        items->Add(set);
        ++built;
        // A modification replaces one row, so the first line that parses is enough.
        if (modify)
            break;
    }
    return built;
}

// Null clears only the text and leaves the option buttons as they are. Otherwise the set's own
// flags are shown, so that building from the inputs again starts from the same options.
void CCntP5GallListPage::ShowSet(const CPatternSet* set) {
    if (!set) {
        SetDlgItemText(IDC_TEXT, "");
        return;
    }
    CheckDlgButton(IDC_ONCE, set->m_countOnce ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MANY, set->m_countOnce ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_KEEP, set->m_keep ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_EXCLUDE, set->m_keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_TOLERANCE, set->m_inTolerance ? BST_CHECKED : BST_UNCHECKED);
    CString text;
    set->ToText(&text);
    SetDlgItemText(IDC_TEXT, text);
}

// Answers the list window's requests: set up columns, fill a row, build sets from the inputs, take
// over changed boxes, show a row's set and reset the inputs. The meaning of lParam depends on the
// code, so each case casts it differently.
LRESULT CCntP5GallListPage::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP: {
        // The column positions are used as bare numbers below: 1 is the row's on box, 3 the
        // pattern text, and 4 to 6 the boxes for 算1个, 保留 and 容错. Moving a column means changing
        // LISTFLT_FILLROW and LISTFLT_CHECKCHANGED as well.
        static const char* const titles[7] = {"序号", "", "名称", "胆码", "算1个", "保留", "容错"};
        static const int widths[7] = {38, 25, 80, 230, 45, 40, 40};
        auto* list = reinterpret_cast<CBaseListCtrl*>(lParam);
        five::ListColumns(list, titles, widths, 7);
        list->SetSortType(4, CBaseListCtrl::SORT_CHECK);
        return 1;
    }
    case LISTFLT_FILLROW: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        auto* set = dynamic_cast<CPatternSet*>(row->item);
        if (!set)
            return 0;
        five::FillRowHead(row->list, row->row, set->m_on != 0, "胆码%d");
        CString text;
        set->ToText(&text);
        row->list->SetItemText(row->row, 3, text);
        row->list->SetCheck(row->row, 4, set->m_countOnce != 0);
        row->list->SetCheck(row->row, 5, set->m_keep != 0);
        row->list->SetCheck(row->row, 6, set->m_inTolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        // Only clears the pointers in the array before new sets are added; the objects are not
        // deleted.
        items->RemoveAll();
        return BuildPatternSets(items, code == LISTFLT_BUILDMODIFY);
    }
    case LISTFLT_CHECKCHANGED: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        if (auto* set = dynamic_cast<CPatternSet*>(row->item)) {
            // All four flags are read again, whichever box was clicked, so the set agrees with its
            // row afterwards.
            set->m_on = row->list->GetCheck(row->row, 1) ? 1 : 0;
            set->m_countOnce = row->list->GetCheck(row->row, 4) ? 1 : 0;
            set->m_keep = row->list->GetCheck(row->row, 5) ? 1 : 0;
            set->m_inTolerance = row->list->GetCheck(row->row, 6) ? 1 : 0;
        }
        return 1;
    }
    case LISTFLT_SHOWITEM:
        ShowSet(dynamic_cast<CPatternSet*>(reinterpret_cast<CBaseSubData*>(lParam)));
        return 1;
    case LISTFLT_RESET:
        ResetControls();
        return 1;
    default:
        return 0;
    }
}

// The edit field exists before the list window does, so a change may be reported while there is no
// list to tell.
void CCntP5GallListPage::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

BOOL CCntP5GallListPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (note == EN_CHANGE && id == IDC_TEXT) {
        InputChanged();
        return TRUE;
    }
    if (note != BN_CLICKED)
        return CBaseChildDialog::OnCommand(wParam, lParam);
    IConfig* config = ConditionConfig();
    switch (id) {
    case IDC_ONE_LINE:
    case IDC_SPLIT: {
        // An automatic check box has already switched when the click arrives, so this reads the
        // new state. Checking one clears the other, but both may be off.
        if (IsDlgButtonChecked(int(id)))
            CheckDlgButton(id == IDC_ONE_LINE ? IDC_SPLIT : IDC_ONE_LINE, BST_UNCHECKED);
        BYTE lines =
            BYTE(10 * (IsDlgButtonChecked(IDC_SPLIT) ? 1 : 0) + (IsDlgButtonChecked(IDC_ONE_LINE) ? 1 : 0));
        if (config)
            config->SetValue(CFG_LINES, 1, &lines);
        return TRUE;
    }
    case IDC_ONCE:
    case IDC_MANY:
    case IDC_KEEP:
    case IDC_EXCLUDE: {
        // Finds the pair the clicked button belongs to, so that one piece of code switches both
        // pairs. Clicking 排除 gives first IDC_KEEP and second IDC_EXCLUDE, and only the second ends
        // up checked.
        const bool repeat = id == IDC_ONCE || id == IDC_MANY;
        const UINT first = repeat ? IDC_ONCE : IDC_KEEP, second = repeat ? IDC_MANY : IDC_EXCLUDE;
        CheckDlgButton(int(first), id == first ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(second), id == second ? BST_CHECKED : BST_UNCHECKED);
        if (config)
            config->SetValue(CFG_REPEAT, IsDlgButtonChecked(IDC_ONCE) ? 1 : 0, nullptr);
        InputChanged();
        return TRUE;
    }
    case IDC_TOLERANCE:
        InputChanged();
        return TRUE;
    default:
        return CConditionPage::OnCommand(wParam, lParam);
    }
}

// Opens the on-screen input pad for the pattern text. The module's pad comes first and the parent
// dialog's is the substitute; with neither, nothing happens.
void CCntP5GallListPage::OnInputHelper() {
    IInput* pad = five::App().m_input;
    if (auto* dlg = dynamic_cast<CBaseConditionDlg*>(GetParent()); !pad && dlg)
        pad = dlg->m_pInput;
    // A pad whose window already exists is left alone, so a second request does not create it or
    // add its keys again.
    if (!pad || pad->IsWindow())
        return;
    pad->Create(GetSafeHwnd(), GetDlgItem(IDC_TEXT), "FIVESIFT_GALL", 0);
    for (const char* key : kDigitKeys)
        pad->AddKey(key, key);
    for (const char* key : {"*", ",", "=", ";"})
        pad->AddKey(key, key);
    // This key types a line break, which starts a new set unless 单行处理 is checked.
    pad->AddKey("行", "\r\n");
    IDrawData* data = ConditionDrawData();
    // The digit count comes from the analysed draws when draw data is at hand, otherwise from the
    // module's own setting.
    const int n = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : five::NumberCount();
    pad->SetAutoSeparator(",", n);
    pad->Show(SW_SHOW);
}

LRESULT CCntP5GallListPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER) {
        // wParam carries the id of the field asking for help; only the pattern text has a pad
        // here.
        if (UINT(wParam) == IDC_TEXT)
            OnInputHelper();
        return 0;
    }
    return CConditionPage::WindowProc(message, wParam, lParam);
}

namespace {

// Rows keep pointers to these arrays rather than copies, so they need static storage. Position i
// is the box of class i, as captioned by ClassName(item, i).
const UINT kPairBoxes[4] = {5794, 5795, 5796, 5797};
const UINT kTripleBoxes[6] = {5800, 5801, 5802, 5803, 5804, 5805};

// The order matters to SumSpanTemplate, which takes entries 0 to 2 as the two-class rows and
// entries 3 and 4 as the rows with class boxes.
std::vector<ItemRow> SumSpanRows() {
    ItemRow pair{CCntP5Gall::ITEM_PAIR, ItemRow::BOXES, 5792, {}, 5806, 5807, 5793};
    pair.boxCount = 4;
    pair.boxIds = kPairBoxes;
    ItemRow triple{CCntP5Gall::ITEM_TRIPLE, ItemRow::BOXES, 5798, {}, 5808, 5809, 5799};
    triple.boxCount = 6;
    triple.boxIds = kTripleBoxes;
    return {
        {CCntP5Gall::ITEM_SUM, ItemRow::TWO_CLASS, 5780, {5782, 5783}, 0, 0, 5781},
        {CCntP5Gall::ITEM_SPAN, ItemRow::TWO_CLASS, 5784, {5786, 5787}, 0, 0, 5785},
        {CCntP5Gall::ITEM_SUM_SPAN, ItemRow::TWO_CLASS, 5788, {5790, 5791}, 0, 0, 5789},
        pair,
        triple,
    };
}

// Rows 257-259 on top, then a line, the four classes, a line and the six classes, two boxes a line.
DialogTemplate SumSpanTemplate() {
    DialogTemplate t{CCntP5GallSumSpanPage::IDD, "", 0, 0, 320, 215, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    const std::vector<ItemRow> rows = SumSpanRows();
    const char* const captions[5] = {"合胆", "跨胆", "合跨", "合胆跨胆", "合胆跨胆合跨"};
    // The three rows stand at 10, 28 and 46, which leaves 64 free for the first dividing line.
    for (int i = 0; i < 3; ++i)
        CItemRows::AddTemplateRow(&t.items, rows[size_t(i)], short(10 + 18 * i),
                                  {captions[i], "（A）相同", "（B）不同", "容错"}, t.cx, 60, 70);
    const short tops[2] = {64, 124};
    for (int b = 0; b < 2; ++b) {
        const ItemRow& row = rows[size_t(3 + b)];
        short top = tops[b];
        t.items.push_back({0xFFFF, "Static", "", 6, top, short(t.cx - 12), 1, SS_ETCHEDHORZ});
        top = short(top + 6);
        // The row's own line without its boxes, which follow two a line.
        ItemRow head = row;
        // Only the copy loses its boxes. The loop below still needs row.boxCount and row.boxIds to
        // place them.
        head.boxCount = 0;
        head.boxIds = nullptr;
        CItemRows::AddTemplateRow(&t.items, head, top, {captions[3 + b], "保留", "排除", "容错"}, t.cx, 60,
                                  70);
        // Even classes go to the left column at 20, odd ones to the right at 170, with 14 units
        // between lines. In the first block top is 70 by now, so class 3 stands at 170, 98.
        for (int i = 0; i < row.boxCount; ++i)
            t.items.push_back({row.boxIds[i], "Button", CCntP5Gall::ClassName(row.item, i),
                               short(20 + 150 * (i % 2)), short(top + 14 + 14 * (i / 2)), 146, 12,
                               BS_AUTOCHECKBOX | WS_TABSTOP});
    }
    return t;
}

} // namespace

const DialogTemplate& CCntP5GallSumSpanPage::Template() {
    // Built on the first call and kept, so the reference handed to the base class stays valid.
    static const DialogTemplate t = SumSpanTemplate();
    return t;
}

CCntP5GallSumSpanPage::CCntP5GallSumSpanPage() : CConditionPage(Template(), SumSpanRows()) {}

namespace {

std::vector<DialogItem> FrameItems() {
    using Dlg = CCntP5GallDlg;
    return {
        {Dlg::IDC_TAB, "SysTabControl32", "", 4, 4, 354, 240, WS_TABSTOP},
        {Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 39, 254, 43, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 89, 254, 120, 12, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
        {IDOK, "Button", "加入列表", 216, 253, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, "Button", "退出", 273, 253, 50, 14, WS_TABSTOP},
    };
}

} // namespace

const DialogTemplate& CCntP5GallDlg::Template() {
    static const DialogTemplate t{
        IDD, "胆码条件设置", 0, 0,           363, 276, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,   "宋体",         9, FrameItems()};
    return t;
}

CCntP5GallDlg::CCntP5GallDlg()
    : CTabbedConditionDlg(Template(), nullptr, IDC_LEVEL_BOX, IDC_LEVEL_EDIT, IDC_TAB) {}

// Pages and titles are matched by position. Route relies on the sum and span page being number 1.
void CCntP5GallDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                              std::vector<const char*>* titles) {
    pages->push_back(std::make_unique<CCntP5GallListPage>());
    pages->push_back(std::make_unique<CCntP5GallSumSpanPage>());
    titles->push_back("胆码");
    titles->push_back("胆合跨");
}

// The layout is done on the first reset only, with the tab control sized to the client area less a
// strip for the bottom controls. The edit field is enabled on every reset, because its box may
// have been changed by the base call just before.
void CCntP5GallDlg::ResetControls() {
    CTabbedConditionDlg::ResetControls();
    if (!m_laidOut) {
        m_laidOut = true;
        CRect client;
        GetClientRect(&client);
        Tabs().MoveWindow(5, 5, client.Width() - 10, client.Height() - 50);
        for (CConditionPage* page : m_pages) {
            CRect r;
            page->GetWindowRect(&r);
            page->MoveWindow(6, 25, r.Width(), r.Height());
        }
    }
    if (CWnd* edit = GetDlgItem(IDC_LEVEL_EDIT))
        edit->EnableWindow(IsDlgButtonChecked(IDC_LEVEL_BOX) ? TRUE : FALSE);
}

// Only items 257-261 have a row on a page. Null for item 1 is expected, since the overrides below
// handle the pattern sets through the list.
CConditionPage* CCntP5GallDlg::Route(int subId, int* row) const {
    *row = subId;
    return CCntP5Gall::IsMapItem(subId) ? Page(1) : nullptr;
}

// Item 1 has as many instances as the list has rows, or none while the list window does not exist.
int CCntP5GallDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != CCntP5Gall::ITEM_SETS)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    CCntP5GallListPage* page = ListPage();
    *count = page && page->List().GetSafeHwnd() ? page->List().GetItemCount() : 0;
    // Reading back starts at the first row. GetSubState and GetSubData both look at
    // m_nCurInstance, so they speak of the same row as long as it is not moved between them.
    m_nCurInstance = 0;
    return 1;
}

// For a pattern set the keep and inTolerance arguments are not used. Data that is null or of a
// format below CPatternSet::FORMAT adds no row.
void CCntP5GallDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                            BYTE format) {
    if (subId != CCntP5Gall::ITEM_SETS) {
        CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    } else if (CCntP5GallListPage* page = ListPage(); page && data && format >= CPatternSet::FORMAT) {
        // The row shows the set's own flags.
        DWORD length = 0;
        // The call brings no length, so it is looked up in the record by comparing data addresses.
        // That works only when data is the record's own pointer and not a copy; otherwise the
        // length stays 0.
        for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
            if (m_pRecord->items[i].data == data)
                length = m_pRecord->items[i].dataLength;
        auto* set = new CPatternSet;
        // The list takes over a set that loads; one that does not is destroyed here.
        if (set->Load(data, format, length))
            page->List().AddItem(set);
        else
            set->Destroy(TRUE);
        UpdatePages();
    }
    if (CWnd* edit = GetDlgItem(IDC_LEVEL_EDIT))
        edit->EnableWindow(IsDlgButtonChecked(IDC_LEVEL_BOX) ? TRUE : FALSE);
}

// Returns whether the row is switched on and fills in its two flags. Without such a row the result
// is 0, and keep and inTolerance are left unwritten.
int CCntP5GallDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (CCntP5Gall::IsMapItem(subId))
        return CTabbedConditionDlg::GetSubState(subId, keep, inTolerance);
    CCntP5GallListPage* page = ListPage();
    auto* set = subId == CCntP5Gall::ITEM_SETS && page && m_nCurInstance >= 0
                    ? dynamic_cast<CPatternSet*>(page->List().GetItem(m_nCurInstance))
                    : nullptr;
    if (!set)
        return 0;
    *keep = set->m_keep ? 1 : 0;
    *inTolerance = set->m_inTolerance ? 1 : 0;
    return set->m_on ? 1 : 0;
}

// Returns the length of the stored set, with its bytes in *data. When there is no current row, the
// result is -1 and *data is null.
int CCntP5GallDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (subId != CCntP5Gall::ITEM_SETS)
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = CPatternSet::FORMAT;
    *data = nullptr;
    CCntP5GallListPage* page = ListPage();
    CBaseSubData* set = page && m_nCurInstance >= 0 ? page->List().GetItem(m_nCurInstance) : nullptr;
    return set ? set->Store(data) : -1;
}
