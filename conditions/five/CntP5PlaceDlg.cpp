/*
 * Lets the user pick two positions and fill in rows of conditions on their sum or difference, and
 * turns each checked row into a record in a list window. BuildRecord carries inputs into a record
 * and ShowRecord carries a record back; OnListNotify calls them when the list asks for new rows or
 * shows a selected one. Loading and saving go through the list as well: ShowSub adds a row for
 * each stored instance, and the GetSub methods read the row that m_nCurInstance points to. The sum
 * and difference dialogs supply their row tables, building order and text parsing, and the
 * difference dialog also opens a key pad of its own.
 */
#include "conditions/five/CntP5PlaceDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/ListRows.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

const char* const kPositions[8] = {"第1位", "第2位", "第3位", "第4位", "第5位", "第6位", "第7位", "第8位"};

} // namespace

// rows and texts run in parallel, so texts needs an entry for each row. Rows start at y = 26 and
// are 16 units apart; the row whose item equals lineAfter is followed by an etched line and 4
// extra units. For the sum dialog, item 8 sits at 42, the line at 56 and the next row at 62. A
// lineAfter of -1 matches no row and draws no line.
DialogTemplate CPlaceItemDlg::MakeTemplate(UINT id, const char* caption, const char* op, short cx, short cy,
                                           const std::vector<ItemRow>& rows,
                                           const std::vector<std::vector<const char*>>& texts,
                                           int lineAfter) {
    DialogTemplate t{id, caption, 0, 0, cx, cy, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     0,  "宋体",  9, {}};
    const DWORD combo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    t.items.push_back({0xFFFF, "Static", "位置一", 10, 8, 30, 10, SS_LEFT});
    t.items.push_back({IDC_FIRST, "ComboBox", "", 42, 6, 60, 120, combo});
    t.items.push_back({0xFFFF, "Static", op, 108, 8, 10, 10, SS_LEFT});
    t.items.push_back({0xFFFF, "Static", "位置二", 122, 8, 30, 10, SS_LEFT});
    t.items.push_back({IDC_SECOND, "ComboBox", "", 154, 6, 60, 120, combo});
    short y = 26;
    for (size_t i = 0; i < rows.size(); ++i) {
        CItemRows::AddTemplateRow(&t.items, rows[i], y, texts[i], cx, 30, 80);
        y = short(y + 16);
        if (rows[i].item == lineAfter) {
            t.items.push_back({0xFFFF, "Static", "", 6, short(y - 2), short(cx - 12), 1, SS_ETCHEDHORZ});
            y = short(y + 4);
        }
    }
    five::AddButtonLine(&t, IDC_LEVEL_BOX, IDC_LEVEL_EDIT);
    return t;
}

// namePattern is kept as a pointer, so the text must outlive the dialog; both derived dialogs pass
// literals.
CPlaceItemDlg::CPlaceItemDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows, std::vector<int> order,
                             CPlaceItemData::Op op, const char* namePattern, int listTop)
    : CBaseConditionDlg(tpl), m_rows(std::move(rows)), m_order(std::move(order)), m_op(op),
      m_namePattern(namePattern), m_listTop(listTop) {}

CPlaceItemDlg::~CPlaceItemDlg() = default;

// The application's parsers come first and the dialog's own pointer is the fallback. The result
// can be null, which ParseValues checks before using it.
IZovPubFunc* CPlaceItemDlg::Parsers() const {
    return five::PubFunc() ? five::PubFunc() : m_pPubFunc;
}

BOOL CPlaceItemDlg::OnInitDialog() {
    m_rows.Attach(this);
    m_first.SubclassDlgItem(IDC_FIRST, this);
    m_second.SubclassDlgItem(IDC_SECOND, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // The base class reaches the level tolerance controls through these two pointers, so they are
    // set before its OnInitDialog runs.
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CPlaceItemDlg::ResetControls() {
    const int n = five::NumberCount();
    m_first.ResetContent();
    m_second.ResetContent();
    for (int p = 0; p < n && p < 8; ++p) {
        m_first.AddString(kPositions[p]);
        m_second.AddString(kPositions[p]);
    }
    m_first.SetCurSel(0);
    // The second combo starts on the second position, so that a fresh pair compares two different
    // places; with a single position both stay on the first.
    m_second.SetCurSel(n > 1 ? 1 : 0);
    // The list window is created on the first reset only; later resets find the handle and keep
    // it. Its height leaves 52 pixels free below it for the button line.
    if (!m_list.GetSafeHwnd()) {
        m_list.Create(this, IDC_LIST, 0);
        CRect client;
        GetClientRect(&client);
        m_list.MoveWindow(10, m_listTop, client.Width() - 20, client.Height() - (m_listTop + 52));
    }
    ResetInputs();
}

void CPlaceItemDlg::ResetInputs() {
    m_rows.Reset();
    // Every row counts toward the tolerance until the user says otherwise.
    for (const ItemRow& r : m_rows.All())
        CheckDlgButton(int(r.tolerance), BST_CHECKED);
    UpdateControls();
}

void CPlaceItemDlg::UpdateControls() {
    m_rows.Update();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

// Tells the list window that the inputs have changed. Edits and combos can report changes before
// ResetControls has created the list, hence the handle test.
void CPlaceItemDlg::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

// Kinds 3 to 5 are the either-or rows. They have no keep and exclude boxes (their ids are 0 in
// AddClassRows), so code that reads or reports keep has to ask here first and use 1 for them.
bool CPlaceItemDlg::IsClassPair(int kind) const {
    return kind >= 3 && kind <= 5;
}

// Works on a zeroed local record and copies it to out only at the end, so a failure leaves out
// untouched. The zeroing also matters to ParseValues, which only sets flags and clears none.
bool CPlaceItemDlg::BuildRecord(int kind, PlaceItemRecord* out) {
    const ItemRow* r = m_rows.Find(kind);
    if (!r)
        return false;
    PlaceItemRecord rec{};
    // GetCurSel gives -1 when nothing is selected; without the test the cast to uint8_t would turn
    // that into position 255.
    rec.firstPosition = uint8_t(m_first.GetCurSel() < 0 ? 0 : m_first.GetCurSel());
    rec.secondPosition = uint8_t(m_second.GetCurSel() < 0 ? 0 : m_second.GetCurSel());
    rec.kind = uint8_t(kind);
    rec.enabled = 1;
    // The conditional applies to the whole "or": a class pair gets keep = 1 without asking for a
    // button with id 0.
    rec.keep = IsClassPair(kind) || IsDlgButtonChecked(int(r->keep)) ? 1 : 0;
    rec.inTolerance = IsDlgButtonChecked(int(r->tolerance)) ? 1 : 0;
    if (r->kind == ItemRow::TEXT) {
        CString text;
        GetDlgItemText(int(r->values[0]), text);
        if (!ParseValues(kind, text, &rec))
            return false;
    } else if (r->kind == ItemRow::TWO_CLASS) {
        rec.classA = IsDlgButtonChecked(int(r->values[0])) ? 1 : 0;
        rec.classB = IsDlgButtonChecked(int(r->values[1])) ? 1 : 0;
    } else {
        rec.class0 = IsDlgButtonChecked(int(r->values[0])) ? 1 : 0;
        rec.class1 = IsDlgButtonChecked(int(r->values[1])) ? 1 : 0;
        rec.class2 = IsDlgButtonChecked(int(r->values[2])) ? 1 : 0;
        // Three-value rows with no box ticked could match nothing, so they make no record.
        if (!rec.class0 && !rec.class1 && !rec.class2)
            return false;
    }
    *out = rec;
    return true;
}

// The reverse of BuildRecord. A stored position beyond the current number length leaves the combo
// as it was: with five positions, index 6 is ignored. The positions are set even when the record's
// kind has no row in this dialog.
void CPlaceItemDlg::ShowRecord(const PlaceItemRecord& rec) {
    const ItemRow* r = m_rows.Find(rec.kind);
    if (rec.firstPosition < m_first.GetCount())
        m_first.SetCurSel(rec.firstPosition);
    if (rec.secondPosition < m_second.GetCount())
        m_second.SetCurSel(rec.secondPosition);
    if (!r)
        return;
    CheckDlgButton(int(r->check), rec.enabled ? BST_CHECKED : BST_UNCHECKED);
    if (r->keep) {
        CheckDlgButton(int(r->exclude), rec.keep ? BST_UNCHECKED : BST_CHECKED);
        CheckDlgButton(int(r->keep), rec.keep ? BST_CHECKED : BST_UNCHECKED);
    }
    CheckDlgButton(int(r->tolerance), rec.inTolerance ? BST_CHECKED : BST_UNCHECKED);
    if (r->kind == ItemRow::TEXT) {
        // A temporary row turns the value flags back into text, using the operator to tell sums
        // from differences.
        CPlaceItemData row;
        row.m_record = rec;
        SetDlgItemText(int(r->values[0]), row.GetValueListText(m_op));
    } else if (r->kind == ItemRow::TWO_CLASS) {
        CheckDlgButton(int(r->values[0]), rec.classA ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(r->values[1]), rec.classB ? BST_CHECKED : BST_UNCHECKED);
    } else {
        CheckDlgButton(int(r->values[0]), rec.class0 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(r->values[1]), rec.class1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(r->values[2]), rec.class2 ? BST_CHECKED : BST_UNCHECKED);
    }
}

// Each list row is one instance of item 1, and an empty list still returns 1 with a count of 0.
// The walk restarts at instance 0, which GetSubState and GetSubData then read through
// m_nCurInstance.
int CPlaceItemDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 1)
        return 0;
    *count = m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
    m_nCurInstance = 0;
    return 1;
}

// The pointer leads into the list row itself, so it is valid only while that row exists. It is
// null without a list window, with a negative instance, or when the list gives no row of this
// type.
const PlaceItemRecord* CPlaceItemDlg::CurrentRecord() const {
    if (!m_list.GetSafeHwnd() || m_nCurInstance < 0)
        return nullptr;
    auto* row = dynamic_cast<CPlaceItemData*>(m_list.GetItem(m_nCurInstance));
    return row ? &row->m_record : nullptr;
}

void CPlaceItemDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (subId != 1 || !data)
        return;
    // The call brings no length, so the stored item is found by comparing data pointers and its
    // dataLength is used. When no item holds this pointer, the size of a PlaceItemRecord is
    // assumed.
    const SubCondition* stored = nullptr;
    for (int i = 0; m_pRecord && i < m_pRecord->header.subCount && !stored; ++i)
        if (m_pRecord->items[i].data == data)
            stored = &m_pRecord->items[i];
    auto* row = new CPlaceItemData;
    if (!row->Load(data, format, stored ? stored->dataLength : DWORD(sizeof(PlaceItemRecord)))) {
        // This row never reached the list, so it has to be destroyed here.
        row->Destroy(TRUE);
        return;
    }
    m_list.AddItem(row);
    UpdateControls();
}

// Without a current record the result is 0 and both outputs stay as they were; otherwise the
// result is the row's enabled flag.
int CPlaceItemDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    const PlaceItemRecord* r = subId == 1 ? CurrentRecord() : nullptr;
    if (!r)
        return 0;
    *keep = IsClassPair(r->kind) ? 1 : r->keep;
    *inTolerance = r->inTolerance;
    return r->enabled;
}

// The outputs are set before the row is looked up, so a missing row returns -1 with a null data
// pointer and format 1.
int CPlaceItemDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    auto* row = subId == 1 && m_list.GetSafeHwnd() && m_nCurInstance >= 0
                    ? dynamic_cast<CPlaceItemData*>(m_list.GetItem(m_nCurInstance))
                    : nullptr;
    return row ? row->Store(data) : -1;
}

LRESULT CPlaceItemDlg::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP: {
        auto* list = reinterpret_cast<CBaseListCtrl*>(lParam);
        // The untitled column 1 holds the enabled check box. The column numbers here are repeated
        // as literals in the fill and check handlers below: 3 position, 4 condition, 5 keep, 6
        // tolerance.
        static const char* const titles[7] = {"序号", "", "名称", "位置", "条件", "保留", "容错"};
        static const int widths[7] = {38, 25, 50, 90, 140, 40, 40};
        five::ListColumns(list, titles, widths);
        return 1;
    }
    case LISTFLT_FILLROW: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        auto* row = dynamic_cast<CPlaceItemData*>(r->item);
        if (!row)
            return 0;
        const PlaceItemRecord& rec = row->m_record;
        five::FillRowHead(r->list, r->row, rec.enabled != 0, m_namePattern);
        r->list->SetItemText(r->row, 3, row->ToText(m_op));
        r->list->SetItemText(r->row, 4, row->GetConditionText(m_op));
        // The last argument is FALSE for class pairs, which offer no choice between keep and
        // exclude.
        r->list->SetCheck(r->row, 5, rec.keep ? TRUE : FALSE, IsClassPair(rec.kind) ? FALSE : TRUE);
        r->list->SetCheck(r->row, 6, rec.inTolerance ? TRUE : FALSE);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        items->RemoveAll();
        // Adding makes a row for each checked kind in m_order; modifying stops after the first one
        // that builds. With kinds 0 and 6 checked and filled in, adding gives two rows and
        // modifying gives one, for kind 0. A checked kind whose input is refused is passed over,
        // and the remaining kinds are still tried.
        for (int kind : m_order) {
            const ItemRow* r = m_rows.Find(kind);
            PlaceItemRecord rec;
            if (!r || !IsDlgButtonChecked(int(r->check)) || !BuildRecord(kind, &rec))
                continue;
            auto* row = new CPlaceItemData;
            row->m_record = rec;
            // The record was filled in directly and not through Load, so the row is marked as
            // loaded by hand.
            row->m_loaded = true;
            items->Add(row);
            if (code == LISTFLT_BUILDMODIFY)
                break;
        }
        return items->GetSize() > 0 ? items->GetSize() : 0;
    }
    case LISTFLT_CHECKCHANGED: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        if (auto* row = dynamic_cast<CPlaceItemData*>(r->item)) {
            // The check cells are copied straight into the row's record, which is what GetSubState
            // later reports, so no separate save step is needed.
            row->m_record.enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
            row->m_record.keep = r->list->GetCheck(r->row, 5) ? 1 : 0;
            row->m_record.inTolerance = r->list->GetCheck(r->row, 6) ? 1 : 0;
        }
        return 1;
    }
    case LISTFLT_SHOWITEM:
        // The inputs are reset first because ShowRecord touches only the row of its own kind;
        // checks left by the previously shown record would otherwise remain.
        ResetInputs();
        // lParam carries a CBaseSubData pointer, so it is cast back to exactly that type before
        // dynamic_cast looks for the derived row. A null pointer passes through as null and leaves
        // the inputs reset.
        if (auto* row = dynamic_cast<CPlaceItemData*>(reinterpret_cast<CBaseSubData*>(lParam)))
            ShowRecord(row->m_record);
        UpdateControls();
        return 1;
    case LISTFLT_RESET:
        m_first.SetCurSel(0);
        m_second.SetCurSel(m_second.GetCount() > 1 ? 1 : 0);
        ResetInputs();
        return 1;
    default:
        return 0;
    }
}

BOOL CPlaceItemDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED && (m_rows.IsRowCheck(id) || id == IDC_LEVEL_BOX)) {
        // The level box goes to the base class before UpdateControls reads its state; a row's own
        // check box is dealt with here and never reaches the base.
        BOOL handled = id == IDC_LEVEL_BOX ? CBaseConditionDlg::OnCommand(wParam, lParam) : TRUE;
        UpdateControls();
        InputChanged();
        return handled;
    }
    if (code == BN_CLICKED && id != IDOK && id != IDCANCEL) {
        // The class pairs: the clicked one checked, its partner cleared.
        for (const ItemRow& r : m_rows.All())
            if (r.kind == ItemRow::TWO_CLASS && (id == r.values[0] || id == r.values[1])) {
                // Clicking 4416 checks it and clears 4417. A second click on 4416 checks it again,
                // so after a click exactly one of the pair is set.
                CheckDlgButton(int(r.values[0]), id == r.values[0] ? BST_CHECKED : BST_UNCHECKED);
                CheckDlgButton(int(r.values[1]), id == r.values[1] ? BST_CHECKED : BST_UNCHECKED);
            }
        InputChanged();
    } else if (code == EN_CHANGE || (code == CBN_SELCHANGE && (id == IDC_FIRST || id == IDC_SECOND))) {
        // The level tolerance belongs to the whole condition and not to a list row, so typing
        // there does not concern the list.
        if (id != IDC_LEVEL_EDIT)
            InputChanged();
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

// A key pad request goes first to the dialog's own pad and then to the row's pad. Requests for the
// level edit are left to the base class, as that edit belongs to no row.
LRESULT CPlaceItemDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT) {
        if (!OpenOwnPad(UINT(wParam)))
            m_rows.OpenInputPad(UINT(wParam));
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}

namespace {

const PadKey kDigitKeys[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"},
                             {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"}, {"-", "-"}};

// With digitKeys the row gets the eleven fixed keys above; otherwise its pad depends on keySet, or
// on OpenOwnPad for the signed differences.
ItemRow Typed(int kind, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance, const char* keyword,
              int keySet, bool digitKeys) {
    ItemRow r{kind, ItemRow::TEXT, check, {edit}, keep, exclude, tolerance};
    r.keyword = keyword;
    r.keySet = keySet;
    if (digitKeys) {
        r.padKeys = kDigitKeys;
        r.padKeyCount = int(sizeof kDigitKeys / sizeof kDigitKeys[0]);
        r.separatorWidth = 0;
    }
    return r;
}

// Kinds 3-7, the same controls in both dialogs.
void AddClassRows(std::vector<ItemRow>* rows) {
    // The first control of each pair is read into classA and the second into classB, so swapping
    // the ids would reverse the meaning of stored records.
    rows->push_back({3, ItemRow::TWO_CLASS, 4536, {4416, 4417}, 0, 0, 4579});
    rows->push_back({4, ItemRow::TWO_CLASS, 4308, {4418, 4419}, 0, 0, 4582});
    rows->push_back({5, ItemRow::TWO_CLASS, 4312, {4420, 4421}, 0, 0, 4583});
    rows->push_back({6, ItemRow::THREE_VALUES, 4316, {5338, 5344, 5350}, 4708, 4709, 4580});
    rows->push_back({7, ItemRow::THREE_VALUES, 4320, {5356, 5362, 5368}, 4710, 4711, 4584});
}

// The order here is the display order and has to match Texts and the captions: kind 8 comes
// second, right after the sum it classifies. The key set 0x1200 of kind 0 is 18 << 8, and 18 is
// also the upper bound ParseValues uses.
std::vector<ItemRow> SumRows() {
    std::vector<ItemRow> rows = {
        Typed(0, 4567, 4561, 4704, 4705, 4581, "FIVESIFT_POSADD_ADD", 0x1200, false),
        {8, ItemRow::THREE_VALUES, 4324, {5339, 4695, 5351}, 4325, 4326, 4327},
        Typed(1, 4566, 4562, 5899, 5900, 5901, "FIVESIFT_POSADD_TAIL", 0, true),
        Typed(2, 4544, 4492, 4706, 4707, 4586, "FIVESIFT_POSADD_DIS", 0, true),
    };
    AddClassRows(&rows);
    return rows;
}

// Ids are unique only within one dialog: 4566 is the edit of kind 1 here but the check box of kind
// 1 in SumRows. Kind 0 uses IDC_DIFF, the id by which OpenOwnPad recognises its edit.
std::vector<ItemRow> DiffRows() {
    std::vector<ItemRow> rows = {
        Typed(0, 4567, CCntP5PlaceDiffDlg::IDC_DIFF, 4563, 4564, 4565, "FIVESIFT_POSSUB_SUB", 0, false),
        Typed(1, 4366, 4566, 4568, 4569, 4570, "FIVESIFT_POSSUB_ABS", 0, true),
        Typed(2, 4544, 4492, 4706, 4707, 4586, "FIVESIFT_POSSUB_DIS", 0, true),
    };
    AddClassRows(&rows);
    return rows;
}

std::vector<std::vector<const char*>> Texts(const char* const captions[8], bool sum) {
    std::vector<std::vector<const char*>> texts;
    const std::vector<const char*> keep = {"保留", "排除", "容错"};
    for (int i = 0; i < 8 + (sum ? 1 : 0); ++i) {
        std::vector<const char*> t = {captions[i]};
        // For sums, index 1 is kind 8 and later indexes lie one above their kind: index 2 is kind
        // 1 and index 8 is kind 7. For differences the index is the kind.
        const int kind = sum ? (i == 0 ? 0 : i == 1 ? 8 : i - 1) : i;
        if (kind == 3)
            t.insert(t.end(), {"奇数", "偶数", "容错"});
        else if (kind == 4)
            t.insert(t.end(), {"大数", "小数", "容错"});
        else if (kind == 5)
            t.insert(t.end(), {"质数", "合数", "容错"});
        else {
            if (kind == 6 || kind == 8)
                t.insert(t.end(), {"0路", "1路", "2路"});
            else if (kind == 7)
                t.insert(t.end(), {"大数", "中数", "小数"});
            t.insert(t.end(), keep.begin(), keep.end());
        }
        texts.push_back(t);
    }
    return texts;
}

// Flags from a parser's output: flag i set sets valueFlags[i + offset].
void SetFlags(const CUIntArray& flags, PlaceItemRecord* out) {
    for (INT_PTR i = 0; i < flags.GetSize() && i < 100; ++i)
        if (flags.GetAt(i))
            out->valueFlags[i] = 1;
}

} // namespace

const DialogTemplate& CCntP5PlaceSumDlg::Template() {
    static const char* const captions[9] = {"位和",     "位和012路", "位合",      "位合距离",  "位合奇偶",
                                            "位合大小", "位合质合",  "位合012路", "位合大中小"};
    static const DialogTemplate t =
        MakeTemplate(IDD, "位和条件设置", "＋", 310, 349, SumRows(), Texts(captions, true), 8);
    return t;
}

// The nine sum rows and the line end at unit 174, against 154 for the eight difference rows, so
// the list starts lower here: 279 pixels against 227.
CCntP5PlaceSumDlg::CCntP5PlaceSumDlg()
    : CPlaceItemDlg(Template(), SumRows(), {0, 8, 1, 2, 3, 4, 5, 6, 7}, CPlaceItemData::SUM, "位和%d", 279) {}

// Two digits add up to at most 18, while the last digit and the distance stay within 0 to 9. The
// text is copied because the parser takes a pointer it may write through. The parser's error text
// is dropped, and the caller sees only false.
bool CCntP5PlaceSumDlg::ParseValues(int kind, const CString& text, PlaceItemRecord* out) {
    IZovPubFunc* parsers = Parsers();
    if (!parsers)
        return false;
    CString typed = text, error;
    CUIntArray flags;
    const BOOL ok = kind == 0 ? parsers->ParseNumberFlags(&typed, &flags, 0, 18, &error)
                              : parsers->ParseDigitFlags(&typed, &flags, 0, 9, &error);
    if (!ok)
        return false;
    SetFlags(flags, out);
    return true;
}

const DialogTemplate& CCntP5PlaceDiffDlg::Template() {
    static const char* const captions[8] = {
        "位差",           "位差绝对值",     "位差绝对值距离",  "位差绝对值奇偶",
        "位差绝对值大小", "位差绝对值质合", "位差绝对值012路", "位差绝对值大中小"};
    static const DialogTemplate t =
        MakeTemplate(IDD, "位差条件设置", "－", 310, 349, DiffRows(), Texts(captions, false), -1);
    return t;
}

CCntP5PlaceDiffDlg::CCntP5PlaceDiffDlg()
    : CPlaceItemDlg(Template(), DiffRows(), {0, 1, 2, 3, 4, 5, 6, 7}, CPlaceItemData::DIFF, "位差%d", 227) {}

bool CCntP5PlaceDiffDlg::ParseValues(int kind, const CString& text, PlaceItemRecord* out) {
    IZovPubFunc* parsers = Parsers();
    if (!parsers)
        return false;
    CString typed = text, error;
    if (kind != 0) {
        CUIntArray flags;
        if (!parsers->ParseDigitFlags(&typed, &flags, 0, 9, &error))
            return false;
        SetFlags(flags, out);
        return true;
    }
    CIntArray values;
    if (!parsers->ParseSignedDigits(typed, &values, &error))
        return false;
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        // The offset of 10 has to match the d + 10 in CCntP5PlaceDiff::Hit: a typed -3 sets flag
        // 7. Values that fall outside the flags are skipped without refusing the rest.
        const int v = values.GetAt(i) + 10;
        if (v >= 0 && v < 100)
            out->valueFlags[v] = 1;
    }
    return true;
}

// True means that the request is dealt with, not that a pad was opened: it is also returned when
// there is no pad or one is already showing, which keeps WindowProc from opening the row's pad
// instead.
bool CCntP5PlaceDiffDlg::OpenOwnPad(UINT id) {
    if (id != IDC_DIFF)
        return false;
    IInput* pad = five::App().m_input ? five::App().m_input : m_pInput;
    if (!pad || pad->IsWindow())
        return true;
    pad->Create(GetSafeHwnd(), GetDlgItem(IDC_DIFF), "FIVESIFT_POSSUB_SUB", 0);
    // The captions outlive the pad's copy of them.
    static std::vector<std::string> captions, typed;
    const int m = five::MaxNumber();
    // The shared strings are rebuilt only after the test above has found no pad window, since an
    // open pad may still point at them.
    captions.clear();
    typed.clear();
    // A largest digit of 9 gives 19 keys from -9 to 9. Each key types a comma before its value, so
    // the key -3 enters ",-3".
    for (int v = -m; v <= m; ++v) {
        captions.push_back(std::to_string(v));
        typed.push_back("," + captions.back());
    }
    // The keys are added in a second loop because the vectors may move their strings while they
    // grow, which would invalidate c_str pointers taken earlier.
    for (size_t i = 0; i < captions.size(); ++i)
        pad->AddKey(captions[i].c_str(), typed[i].c_str());
    pad->AddKey("-", "-");
    pad->SetAutoSeparator(",", 1);
    pad->SetKeyLayout(0, 2);
    pad->Show(SW_SHOW);
    return true;
}
