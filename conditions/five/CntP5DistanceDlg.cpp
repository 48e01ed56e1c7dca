/*
 * Builds the tabbed dialog that edits the distance condition: row tables and templates describe
 * five pages, two of which have controls of their own. Plain items go through the base class, with
 * Route mapping an item id to its page, while the per-position rows (id 1) and the any-distance
 * item (0x202) are moved between record and controls here. ShowSub fills the controls;
 * GetSubInstanceCount, GetSubState and GetSubData read them back. For id 1 these share
 * m_nCurInstance, the index of the list row being read.
 */
#include "conditions/five/CntP5DistanceDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/ListRows.h"
#include "interfaces/IConfig.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/GbkText.h"
#include "toolkit/condition/ImportTextFiles.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

// Indexed by the 0-based position kept in the record.
const char* const kPositions[8] = {"第1位", "第2位", "第3位", "第4位", "第5位", "第6位", "第7位", "第8位"};
const PadKey kDigitKeys[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"},
                             {"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"}};
const PadKey kArrangeKeys[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"},
                               {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"}, {"*", "*"}, {",", ","}};
// WS_GROUP on a check box also closes the radio group in front of it, so the arrow keys do not run
// from 排除 into 容错.
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
// BS_RADIOBUTTON does not check itself when clicked, so the state of a 保留/排除 pair has to be set by
// code. A pair starts where WS_GROUP is added to its first button.
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;

// The callers pass the largest value that can be typed, shifted left by eight bits, as keySet: 9
// << 8 for a single distance.
ItemRow Typed(int id, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance, const char* keyword,
              int keySet) {
    ItemRow r{id, ItemRow::TEXT, check, {edit}, keep, exclude, tolerance};
    r.keyword = keyword;
    r.keySet = keySet;
    return r;
}

// texts[i] holds the captions of rows[i], so both lists need the same length and order. Rows start
// at y 8 and are 16 units apart; the six rows of the tail page lie at 8 to 88, inside the height
// of 131.
DialogTemplate PageTemplate(UINT id, const std::vector<ItemRow>& rows,
                            const std::vector<std::vector<const char*>>& texts) {
    DialogTemplate t{id, "", 0, 0, 300, 131, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    for (size_t i = 0; i < rows.size(); ++i)
        CItemRows::AddTemplateRow(&t.items, rows[i], short(8 + 16 * i), texts[i], t.cx, 34);
    return t;
}

// Called once for the template and once in MakePages for the page itself. Both calls must give the
// same ids, because a row and its controls are tied together by them.
std::vector<ItemRow> OtherRows() {
    return {Typed(0x101, 5242, 4557, 5243, 4202, 5245, "FIVESIFT_DIS_BIT", 9 << 8),
            Typed(0x102, 5247, 4558, 5248, 5249, 5250, "FIVESIFT_DIS_OTHER_MIN", 9 << 8),
            Typed(0x103, 4209, 5336, 4210, 4211, 4212, "FIVESIFT_DIS_OTHER_HE", 9 << 8),
            Typed(0x104, 4481, 4424, 4484, 4485, 4586, "FIVESIFT_DIS_OTHER_SPAN", 9 << 8)};
}

std::vector<ItemRow> ArrangeRows() {
    // The import button 4679 stands in the second edit slot as well as in importButton, so a new
    // id has to be entered in both places.
    ItemRow r{0x201, ItemRow::TEXT, 4294, {4298, 4679}, 4295, 4296, 4491};
    r.keyword = "FIVESIFT_DIS_ARRANGE";
    r.padKeys = kArrangeKeys;
    r.padKeyCount = int(sizeof kArrangeKeys / sizeof kArrangeKeys[0]);
    // An arrangement has one code per position, so its width follows the number count.
    r.separatorWidth = five::NumberCount();
    r.importButton = 4679;
    return {r};
}

// With five positions the sum is at most 45, which is passed on as 45 << 8.
std::vector<ItemRow> SumRows() {
    return {{0x301, ItemRow::TWO_CLASS, 4536, {4416, 4417}, 0, 0, 4579},
            {0x302, ItemRow::THREE_VALUES, 4316, {5338, 5344, 5350}, 4318, 4319, 4580},
            Typed(0x303, 4567, 4561, 5897, 5896, 4581, "FIVESIFT_DIS_SUM", (9 * five::NumberCount()) << 8)};
}

// Control ids such as 4536 and 4316 are used on the sum page too. That works because each page is
// a window of its own and an id has to be unique within its window.
std::vector<ItemRow> TailRows() {
    return {{0x401, ItemRow::TWO_CLASS, 4536, {4416, 4417}, 0, 0, 4579},
            {0x402, ItemRow::TWO_CLASS, 4308, {4418, 4419}, 0, 0, 4582},
            {0x403, ItemRow::TWO_CLASS, 4312, {4420, 5027}, 0, 0, 4583},
            {0x404, ItemRow::THREE_VALUES, 4316, {5338, 5344, 5350}, 4318, 4319, 4580},
            {0x405, ItemRow::THREE_VALUES, 4320, {5356, 5362, 5368}, 4322, 4323, 4584},
            Typed(0x406, 4543, 4367, 4422, 4423, 4585, "FIVESIFT_DIS_HE", 9 << 8)};
}

const DialogTemplate& OtherTemplate() {
    // Built on the first call and kept to the end of the program, so the returned reference stays
    // valid for as long as a page uses it.
    static const DialogTemplate t = PageTemplate(4054, OtherRows(),
                                                 {{"最大距离", "保留", "排除", "容错"},
                                                  {"最小距离", "保留", "排除", "容错"},
                                                  {"合值距离", "保留", "排除", "容错"},
                                                  {"跨度距离", "保留", "排除", "容错"}});
    return t;
}
const DialogTemplate& SumTemplate() {
    static const DialogTemplate t = PageTemplate(4083, SumRows(),
                                                 {{"奇偶", "奇数", "偶数", "容错"},
                                                  {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                                                  {"和值", "保留", "排除", "容错"}});
    return t;
}
const DialogTemplate& TailTemplate() {
    static const DialogTemplate t = PageTemplate(4084, TailRows(),
                                                 {{"奇偶", "奇数", "偶数", "容错"},
                                                  {"大小", "大数", "小数", "容错"},
                                                  {"质合", "质数", "合数", "容错"},
                                                  {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                                                  {"大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
                                                  {"数字", "保留", "排除", "容错"}});
    return t;
}

// The pad of a page's own edit: keyword and keys, nothing while one is open.
void OpenPad(CWnd* page, UINT edit, const char* keyword, int keySet, const PadKey* keys, int keyCount) {
    IInput* pad = five::App().m_input;
    if (!pad || pad->IsWindow())
        return;
    pad->Create(page->GetSafeHwnd(), page->GetDlgItem(int(edit)), keyword, keySet);
    // With a keyCount of 0 the keys pointer may be null, as it is for the occurrence counts.
    for (int i = 0; i < keyCount; ++i)
        pad->AddKey(keys[i].caption, keys[i].text);
    pad->Show(SW_SHOW);
}

// The digits of a distance text into flags; the chosen digits ascending as its display text.
bool ParseDistances(const CString& text, uint8_t* flags, int max, std::string* shown) {
    // Flags are set but not cleared here, so callers pass a zeroed record. parsed is read as one
    // entry per value from 0 to max, which makes shown ascending: 0, 3 and 7 chosen give "037".
    // One character stands for one value, so shown suits a max of 9 or less.
    IZovPubFunc* parsers = five::PubFunc();
    if (!parsers)
        return false;
    // The parser takes pointers and gets a copy, so the caller's text stays as typed.
    CString typed = text, error;
    CUIntArray parsed;
    if (!parsers->ParseDigitFlags(&typed, &parsed, 0, max, &error))
        return false;
    for (INT_PTR i = 0; i < parsed.GetSize() && i <= max; ++i)
        if (parsed.GetAt(i)) {
            flags[i] = 1;
            if (shown)
                *shown += char('0' + i);
        }
    return true;
}

template <class T> T* Skin(std::vector<std::unique_ptr<CWnd>>* controls, CWnd* page, UINT id) {
    auto control = std::make_unique<T>();
    T* raw = control.get();
    // If the page has no such control, the unique_ptr frees the unused object and the result is
    // null.
    if (page->GetDlgItem(int(id))) {
        raw->SubclassDlgItem(id, page);
        // The page's list owns the object from here on. It has to live as long as the window it
        // subclasses, because the window's messages run through it.
        controls->push_back(std::move(control));
        return raw;
    }
    return nullptr;
}

} // namespace

// ---- 按位距离

const DialogTemplate& CCntP5DistanceBitPage::Template() {
    // The list of rows is not part of the template; ResetControls creates it below these controls.
    static const DialogTemplate t = [] {
        DialogTemplate page{IDD, "", 0, 0, 300, 131, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
        // For a drop-down combo box the height of 100 includes the opened list, not just the
        // visible field.
        page.items.push_back(
            {IDC_POSITION, "ComboBox", "", 6, 6, 50, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
        page.items.push_back({0xFFFF, "Static", "距离", 62, 8, 20, 10, SS_LEFT});
        page.items.push_back(
            {IDC_DISTANCES, "Edit", "", 84, 6, 100, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
        page.items.push_back({IDC_KEEP, "Button", "保留", 190, 7, 30, 10, kRadio | WS_GROUP});
        page.items.push_back({IDC_EXCLUDE, "Button", "排除", 222, 7, 30, 10, kRadio});
        page.items.push_back({IDC_TOLERANCE, "Button", "容错", 256, 7, 30, 10, kCheck});
        return page;
    }();
    return t;
}

// No item rows are handed to the base, since this page keeps its records in the list.
CCntP5DistanceBitPage::CCntP5DistanceBitPage() : CConditionPage(Template(), {}) {}

BOOL CCntP5DistanceBitPage::OnInitDialog() {
    // SubclassDlgItem needs existing windows, so the base initialises the page before the controls
    // are wrapped.
    CConditionPage::OnInitDialog();
    Skin<CBaseComboBox>(&m_controls, this, IDC_POSITION);
    Skin<CBaseEdit>(&m_controls, this, IDC_DISTANCES);
    Skin<CBaseRadioButton>(&m_controls, this, IDC_KEEP);
    Skin<CBaseRadioButton>(&m_controls, this, IDC_EXCLUDE);
    Skin<CBaseCheckBox>(&m_controls, this, IDC_TOLERANCE);
    return TRUE;
}

// Can run repeatedly: the combo box is refilled from the current number count, while the list is
// created the first time and then kept. Until then the list has no window, which is why other
// methods test GetSafeHwnd.
void CCntP5DistanceBitPage::ResetControls() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION));
    if (combo) {
        combo->ResetContent();
        for (int p = 0; p < five::NumberCount() && p < 8; ++p)
            combo->AddString(kPositions[p]);
    }
    if (!m_list.GetSafeHwnd()) {
        m_list.Create(this, IDC_LIST, 0);
        CRect client;
        GetClientRect(&client);
        // These are pixels, not dialog units: the list fills the client area from y 40 down, with
        // a margin of 5 at either side.
        m_list.MoveWindow(5, 40, client.Width() - 10, client.Height() - 41);
    }
    ClearInput();
}

void CCntP5DistanceBitPage::ClearInput() {
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION)))
        combo->SetCurSel(0);
    // Setting the text raises EN_CHANGE, so OnCommand reports the new input to the list; SetCurSel
    // and CheckDlgButton raise no such notification.
    SetDlgItemText(IDC_DISTANCES, "");
    CheckDlgButton(IDC_EXCLUDE, BST_UNCHECKED);
    CheckDlgButton(IDC_KEEP, BST_CHECKED);
    CheckDlgButton(IDC_TOLERANCE, BST_CHECKED);
}

// out is written once the text has parsed; on false it is untouched.
bool CCntP5DistanceBitPage::BuildRecord(DistanceBitRecord* out) {
    DistanceBitRecord r{};
    r.enabled = 1;
    r.keep = IsDlgButtonChecked(IDC_KEEP) ? 1 : 0;
    r.inTolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION));
    // A combo box without a selection reports -1, which becomes position 0.
    r.position = combo && combo->GetCurSel() > 0 ? combo->GetCurSel() : 0;
    CString text;
    GetDlgItemText(IDC_DISTANCES, text);
    std::string shown;
    if (!ParseDistances(text, r.flags, 9, &shown))
        return false;
    // Stores the parsed digits and not the typed text, so equal choices show the same text in the
    // list.
    gbk::CopyField(r.text, sizeof r.text, shown.c_str());
    *out = r;
    return true;
}

// Answers the list's requests. code decides what lParam is: the list itself for SETUP, a
// ListFltRow, a pointer array, or an item. The cases share the column numbers set up here: 1
// enabled, 5 保留, 6 容错, so moving a column means changing SETUP, FILLROW and CHECKCHANGED together.
LRESULT CCntP5DistanceBitPage::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP: {
        auto* list = reinterpret_cast<CBaseListCtrl*>(lParam);
        static const char* const titles[7] = {"序号", "", "名称", "位置", "距离", "保留", "容错"};
        static const int widths[7] = {38, 25, 70, 90, 110, 40, 40};
        five::ListColumns(list, titles, widths);
        return 1;
    }
    case LISTFLT_FILLROW: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        auto* item = dynamic_cast<CDistanceBitItemData*>(row->item);
        if (!item)
            return 0;
        const DistanceBitRecord& r = item->m_record;
        five::FillRowHead(row->list, row->row, r.enabled != 0, "按位距离%d");
        char text[48];
        // A stored position outside 0-7 gives an empty cell instead of a read past the end of
        // kPositions.
        row->list->SetItemText(row->row, 3, r.position >= 0 && r.position < 8 ? kPositions[r.position] : "");
        std::snprintf(text, sizeof text, "%.31s", r.text);
        row->list->SetItemText(row->row, 4, text);
        row->list->SetCheck(row->row, 5, r.keep ? TRUE : FALSE);
        row->list->SetCheck(row->row, 6, r.inTolerance ? TRUE : FALSE);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        // Adding and modifying both build a fresh item from the controls. If the text does not
        // parse, the array stays empty and the answer is 0.
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        items->RemoveAll();
        DistanceBitRecord r;
        if (!BuildRecord(&r))
            return 0;
        auto* item = new CDistanceBitItemData;
        item->m_record = r;
        // The record was filled directly and not by Load, so the flag Load would set is set by
        // hand.
        item->m_loaded = true;
        // The pointer passes to the receiver of the array; nothing here deletes the item.
        items->Add(item);
        return 1;
    }
    case LISTFLT_CHECKCHANGED: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        // Ticks made in the row go straight into its record, which GetSubState and GetSubData read
        // later.
        if (auto* item = dynamic_cast<CDistanceBitItemData*>(row->item)) {
            item->m_record.enabled = row->list->GetCheck(row->row, 1) ? 1 : 0;
            item->m_record.keep = row->list->GetCheck(row->row, 5) ? 1 : 0;
            item->m_record.inTolerance = row->list->GetCheck(row->row, 6) ? 1 : 0;
        }
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        // lParam is taken as the base class first and then cast dynamically, so an item of another
        // type ends up as null and not as a misread record.
        auto* item = dynamic_cast<CDistanceBitItemData*>(reinterpret_cast<CBaseSubData*>(lParam));
        if (!item) {
            // Without an item just the distances are cleared; the position and the buttons keep
            // their state.
            SetDlgItemText(IDC_DISTANCES, "");
            return 1;
        }
        const DistanceBitRecord& r = item->m_record;
        if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION)))
            combo->SetCurSel(r.position);
        char text[40];
        std::snprintf(text, sizeof text, "%.31s", r.text);
        SetDlgItemText(IDC_DISTANCES, text);
        // Both buttons of the pair are set explicitly, because CheckDlgButton on one does not
        // clear the other.
        CheckDlgButton(IDC_EXCLUDE, r.keep ? BST_UNCHECKED : BST_CHECKED);
        CheckDlgButton(IDC_KEEP, r.keep ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_TOLERANCE, r.inTolerance ? BST_CHECKED : BST_UNCHECKED);
        return 1;
    }
    case LISTFLT_RESET:
        ClearInput();
        return 1;
    default:
        return 0;
    }
}

BOOL CCntP5DistanceBitPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if ((code == CBN_SELCHANGE && id == IDC_POSITION) || (code == EN_CHANGE && id == IDC_DISTANCES) ||
        (code == BN_CLICKED && (id == IDC_TOLERANCE || id == IDC_KEEP || id == IDC_EXCLUDE))) {
        // Notifications can arrive before ResetControls has created the list.
        if (m_list.GetSafeHwnd())
            m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
    }
    return CConditionPage::OnCommand(wParam, lParam);
}

LRESULT CCntP5DistanceBitPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER) {
        // wParam names the edit that asks for the pad. Requests for other ids end here too and do
        // not reach the base.
        if (UINT(wParam) == IDC_DISTANCES)
            OpenPad(this, IDC_DISTANCES, "FIVESIFT_DIS_BIT", 0, kDigitKeys, 10);
        return 0;
    }
    return CConditionPage::WindowProc(message, wParam, lParam);
}

// ---- 排列

const DialogTemplate& CCntP5DistanceArrangePage::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate page{IDD, "", 0, 0, 300, 131, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
        // The ids of the arrangement controls are taken from ArrangeRows, so template and row
        // agree. The controls from IDC_ANY on belong to no row; this class resets, fills and reads
        // them itself.
        const ItemRow r = ArrangeRows().front();
        page.items.push_back({r.check, "Button", "距离排列", 6, 8, 50, 12, kCheck});
        page.items.push_back(
            {4298, "Edit", "", 60, 6, 130, 50,
             ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP});
        page.items.push_back({4679, "Button", "导入", 14, 24, 30, 13, BS_PUSHBUTTON | WS_TABSTOP});
        page.items.push_back({r.keep, "Button", "保留", 196, 8, 30, 10, kRadio | WS_GROUP});
        page.items.push_back({r.exclude, "Button", "排除", 228, 8, 30, 10, kRadio});
        page.items.push_back({r.tolerance, "Button", "容错", 262, 8, 30, 10, kCheck});
        page.items.push_back({IDC_ANY, "Button", "任意距离", 6, 68, 50, 12, kCheck});
        page.items.push_back(
            {IDC_ANY_DISTANCES, "Edit", "", 60, 66, 60, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
        page.items.push_back({0xFFFF, "Static", "出现个数", 124, 68, 34, 10, SS_LEFT});
        page.items.push_back(
            {IDC_ANY_COUNTS, "Edit", "", 160, 66, 30, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
        page.items.push_back({IDC_ANY_KEEP, "Button", "保留", 196, 68, 30, 10, kRadio | WS_GROUP});
        page.items.push_back({IDC_ANY_EXCLUDE, "Button", "排除", 228, 68, 30, 10, kRadio});
        page.items.push_back({IDC_ANY_TOLERANCE, "Button", "容错", 262, 68, 30, 10, kCheck});
        // Starts a second radio group, separate from 保留/排除, for how repeated distances count.
        page.items.push_back({IDC_ONCE, "Button", "重复数字算1个", 60, 86, 70, 10, kRadio | WS_GROUP});
        page.items.push_back({IDC_MANY, "Button", "重复数字算多个", 134, 86, 70, 10, kRadio});
        return page;
    }();
    return t;
}

CCntP5DistanceArrangePage::CCntP5DistanceArrangePage() : CConditionPage(Template(), ArrangeRows()) {}

BOOL CCntP5DistanceArrangePage::OnInitDialog() {
    CConditionPage::OnInitDialog();
    Skin<CBaseCheckBox>(&m_controls, this, IDC_ANY);
    Skin<CBaseCheckBox>(&m_controls, this, IDC_ANY_TOLERANCE);
    Skin<CBaseEdit>(&m_controls, this, IDC_ANY_DISTANCES);
    Skin<CBaseEdit>(&m_controls, this, IDC_ANY_COUNTS);
    for (UINT id : {UINT(IDC_ANY_KEEP), UINT(IDC_ANY_EXCLUDE), UINT(IDC_ONCE), UINT(IDC_MANY)})
        Skin<CBaseRadioButton>(&m_controls, this, id);
    // Raises the limit far above an edit control's default, so that long arrangement lists can be
    // typed or pasted in full.
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(4298)))
        edit->SetLimitText(16777215);
    // Brings the any-distance controls into line with their check box from the start.
    UpdateControls();
    return TRUE;
}

void CCntP5DistanceArrangePage::ResetControls() {
    m_rows.Reset();
    CheckDlgButton(IDC_ANY, BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_TOLERANCE, BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_EXCLUDE, BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_KEEP, BST_CHECKED);
    SetDlgItemText(IDC_ANY_DISTANCES, "");
    SetDlgItemText(IDC_ANY_COUNTS, "");
    // The last choice of how repeated distances count; the page never writes it.
    IConfig* config = ConditionConfig();
    // 1 selects counting once and 2 counting each time; any other value, or no configuration,
    // leaves both buttons unchecked. GetAnyItem reads IDC_ONCE alone, so that state is stored as
    // countOnce 0.
    const int once = config ? config->GetValue(1103, nullptr, 0) : 0;
    CheckDlgButton(IDC_ONCE, once == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MANY, once == 2 ? BST_CHECKED : BST_UNCHECKED);
    UpdateControls();
}

void CCntP5DistanceArrangePage::UpdateControls() {
    // The base looks after its rows; the loop below adds the controls that hang on IDC_ANY.
    CConditionPage::UpdateControls();
    const BOOL on = IsDlgButtonChecked(IDC_ANY) ? TRUE : FALSE;
    for (UINT id : {UINT(IDC_ANY_TOLERANCE), UINT(IDC_ANY_KEEP), UINT(IDC_ANY_EXCLUDE),
                    UINT(IDC_ANY_DISTANCES), UINT(IDC_ANY_COUNTS), UINT(IDC_ONCE), UINT(IDC_MANY)})
        if (CWnd* w = GetDlgItem(int(id)))
            w->EnableWindow(on);
}

// Sets values but does not enable or grey anything; ShowSub calls UpdatePages afterwards.
void CCntP5DistanceArrangePage::ShowAnyItem(const DistanceAnyRecord& r) {
    CheckDlgButton(IDC_ANY, r.enabled ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_TOLERANCE, r.inTolerance ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_EXCLUDE, r.keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_ANY_KEEP, r.keep ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MANY, r.countOnce ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_ONCE, r.countOnce ? BST_CHECKED : BST_UNCHECKED);
    char text[40];
    // The precision of 31 limits the read to the 32-byte field, so a text without a terminating
    // zero does not run into the next one.
    std::snprintf(text, sizeof text, "%.31s", r.text);
    SetDlgItemText(IDC_ANY_DISTANCES, text);
    std::snprintf(text, sizeof text, "%.31s", r.countText);
    SetDlgItemText(IDC_ANY_COUNTS, text);
}

// Hit counts matching positions from 0 to N, hence the limit NumberCount() for the counts against
// 9 for the distances. If either text does not parse, out stays untouched.
bool CCntP5DistanceArrangePage::GetAnyItem(DistanceAnyRecord* out) {
    DistanceAnyRecord r{};
    r.enabled = IsDlgButtonChecked(IDC_ANY) ? 1 : 0;
    r.inTolerance = IsDlgButtonChecked(IDC_ANY_TOLERANCE) ? 1 : 0;
    r.keep = IsDlgButtonChecked(IDC_ANY_KEEP) ? 1 : 0;
    r.countOnce = IsDlgButtonChecked(IDC_ONCE) ? 1 : 0;
    CString distances, counts;
    GetDlgItemText(IDC_ANY_DISTANCES, distances);
    GetDlgItemText(IDC_ANY_COUNTS, counts);
    if (!ParseDistances(distances, r.flags, 9, nullptr) ||
        !ParseDistances(counts, r.countFlags, five::NumberCount(), nullptr))
        return false;
    // Unlike on the per-position page the text is kept as typed, and ShowAnyItem puts it back into
    // the edit.
    gbk::CopyField(r.text, sizeof r.text, distances);
    gbk::CopyField(r.countText, sizeof r.countText, counts);
    *out = r;
    return true;
}

BOOL CCntP5DistanceArrangePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The other controls of the item follow this box, so they are enabled or greyed at once; the
    // command ends here.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_ANY) {
        UpdateControls();
        return TRUE;
    }
    return CConditionPage::OnCommand(wParam, lParam);
}

LRESULT CCntP5DistanceArrangePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The two any-distance edits open pads of their own; requests from the arrangement edit go on
    // to the base.
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_ANY_DISTANCES) {
        OpenPad(this, IDC_ANY_DISTANCES, "FIVESIFT_DIS_ARRANGE_ANY", 0, kDigitKeys, 10);
        return 0;
    }
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_ANY_COUNTS) {
        // With five positions the limit passed is 5 << 8. No keys are added here, in contrast to
        // the distances.
        OpenPad(this, IDC_ANY_COUNTS, "FIVESIFT_DIS_ARRANGE_ANYNUM", five::NumberCount() << 8, nullptr, 0);
        return 0;
    }
    return CConditionPage::WindowProc(message, wParam, lParam);
}

// ---- the dialog

namespace {

const DialogTemplate& DistanceTemplate() {
    // The ids 4413, 4547 and IDC_PAGES are passed to the base constructor as well and have to
    // match there.
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(
        CCntP5DistanceDlg::IDD, "距离条件设置", 314, 181, 4413, 4547, CCntP5DistanceDlg::IDC_PAGES);
    return t;
}

} // namespace

CCntP5DistanceDlg::CCntP5DistanceDlg()
    : CTabbedConditionDlg(DistanceTemplate(), nullptr, 4413, 4547, IDC_PAGES) {}

// The order matters: Route picks Page(1) to Page(4) by index, and the titles are pushed in the
// same order as the pages.
void CCntP5DistanceDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                                  std::vector<const char*>* titles) {
    pages->push_back(std::make_unique<CCntP5DistanceBitPage>());
    pages->push_back(std::make_unique<CConditionPage>(OtherTemplate(), OtherRows()));
    pages->push_back(std::make_unique<CCntP5DistanceArrangePage>());
    pages->push_back(std::make_unique<CConditionPage>(SumTemplate(), SumRows()));
    pages->push_back(std::make_unique<CConditionPage>(TailTemplate(), TailRows()));
    for (const char* title : {"按位距离", "其它距离", "排列", "距离和", "距离合"})
        titles->push_back(title);
}

// Null means that no row of the base serves the id: 1 and 0x202 are handled by the methods below,
// and 2-9 have no controls. *row is set even then.
CConditionPage* CCntP5DistanceDlg::Route(int subId, int* row) const {
    *row = subId;
    if (subId >= 0x101 && subId <= 0x104)
        return Page(1);
    if (subId == 0x201)
        return Page(2);
    if (subId >= 0x301 && subId <= 0x303)
        return Page(3);
    if (subId >= 0x401 && subId <= 0x406)
        return Page(4);
    return nullptr;
}

// Id 1 can occur several times, once per list row: three rows give a count of 3. Setting
// m_nCurInstance to 0 makes GetSubState and GetSubData start at the first row.
int CCntP5DistanceDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 1)
        return CTabbedConditionDlg::GetSubInstanceCount(subId, count);
    *count = BitPage() && BitPage()->List().GetSafeHwnd() ? BitPage()->List().GetItemCount() : 0;
    m_nCurInstance = 0;
    return 1;
}

void CCntP5DistanceDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                                BYTE format) {
    const DWORD length = StoredLength(subId);
    if (subId == 1 && data && BitPage()) {
        // Each call with id 1 adds one row. The list takes the object over in AddItem; an object
        // whose data was refused as too short is destroyed here, since nothing else holds it.
        auto* row = new CDistanceBitItemData;
        if (row->Load(data, format, length))
            BitPage()->List().AddItem(row);
        else
            row->Destroy(TRUE);
    } else if (subId == 0x202 && data && ArrangePage()) {
        CDistanceAnyItemData any;
        if (any.Load(data, format, length))
            ArrangePage()->ShowAnyItem(any.m_record);
    } else {
        // Leaves at once, so UpdatePages below runs for the two items handled here and not for
        // those of the base.
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    }
    UpdatePages();
}

int CCntP5DistanceDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId == 1) {
        // A null page, a negative index or a row that yields no item of this type all end in null,
        // and the result is then 0 with keep and inTolerance unset.
        auto* row = BitPage() && m_nCurInstance >= 0
                        ? dynamic_cast<CDistanceBitItemData*>(BitPage()->List().GetItem(m_nCurInstance))
                        : nullptr;
        if (!row)
            return 0;
        *keep = row->m_record.keep;
        *inTolerance = row->m_record.inTolerance;
        return row->m_record.enabled;
    }
    if (subId == 0x202) {
        // The state comes straight from the controls, so this works without parsing the two texts.
        CCntP5DistanceArrangePage* page = ArrangePage();
        if (!page)
            return 0;
        *keep = page->IsDlgButtonChecked(CCntP5DistanceArrangePage::IDC_ANY_KEEP) ? 1 : 0;
        *inTolerance = page->IsDlgButtonChecked(CCntP5DistanceArrangePage::IDC_ANY_TOLERANCE) ? 1 : 0;
        return page->IsDlgButtonChecked(CCntP5DistanceArrangePage::IDC_ANY) ? 1 : 0;
    }
    int row = 0;
    // Ids without controls (the value ids 2-9) are not offered.
    return Route(subId, &row) ? CTabbedConditionDlg::GetSubState(subId, keep, inTolerance) : 0;
}

// Returns the length in bytes, 80 for a list row and 144 for the any-distance item. For these two
// -1 means there is no record to give and 0 that Store could not allocate. The buffer is ZovAlloc
// memory and passes to the caller.
int CCntP5DistanceDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    if (subId == 1) {
        auto* row = BitPage() && m_nCurInstance >= 0
                        ? dynamic_cast<CDistanceBitItemData*>(BitPage()->List().GetItem(m_nCurInstance))
                        : nullptr;
        return row ? row->Store(data) : -1;
    }
    if (subId == 0x202) {
        CDistanceAnyItemData any;
        // A text that does not parse gives -1, so no half-filled record is stored.
        if (!ArrangePage() || !ArrangePage()->GetAnyItem(&any.m_record))
            return -1;
        return any.Store(data);
    }
    return CTabbedConditionDlg::GetSubData(subId, data, format);
}
