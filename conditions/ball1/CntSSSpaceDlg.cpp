/*
 * Builds the two-page settings dialog of the adjacent-gap condition and carries settings between
 * its controls and the stored records. ItemRow tables describe the input rows once, for the dialog
 * templates as well as for the row handling of the page base class. The first page turns ticked
 * rows into list items of id 1; the second leaves ids 257-261 to the base class and packs id 262
 * itself. On loading, ShowSub passes a stored item to its page; on collecting,
 * GetSubInstanceCount, GetSubState and GetSubData give the settings back by id. OnOK checks the
 * texts of row 262 beforehand, because AnyData does not report a text that fails to parse.
 */
#include "conditions/ball1/CntSSSpaceDlg.h"
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball1/BallText.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <cstdio>

namespace {

const short kPageWidth = 330;
// Pseudo item numbers of the input rows of page 邻位间距: 100 + the kind they make.
enum { kRowParity = 100, kRowPrime, kRowRoad, kRowAmplitude, kRowGap };

// The order of these rows is shared: GapPageTemplate pairs them by index with its captions, and
// the keypad settings below address rows 3 and 4 directly. Parity and prime have 0 in place of the
// keep and exclude ids, because they have no such controls; BuildItems stores keep = 1 for them.
std::vector<ItemRow> GapRows() {
    const int m = CBallCondition::MaxNumber(), n = CBallCondition::NumberCount();
    std::vector<ItemRow> rows = {
        {kRowParity, ItemRow::TWO_CLASS, 3099, {3018, 3019, 0, 0, 0}, 0, 0, 3058},
        {kRowPrime, ItemRow::TWO_CLASS, 3100, {3020, 3187, 0, 0, 0}, 0, 0, 3059},
        {kRowRoad, ItemRow::THREE_VALUES, 3101, {3131, 3132, 3133, 0, 0}, 3188, 3189, 3064},
        {kRowAmplitude, ItemRow::TEXT, 3098, {3055, 0, 0, 0, 0}, 3016, 3017, 3057},
        {kRowGap, ItemRow::TEXT, 3097, {3054, 0, 0, 0, 0}, 3102, 3103, 3056},
    };
    // keySet holds the highest value in its second byte and the lowest in its first. With 6 balls
    // of 33 a gap runs from 1 to 28, so two gaps differ by 0 to 27: the amplitude row gets 0x1B00
    // and the gap row 0x1C01.
    rows[3].keyword = "BALLSIFT_SPACE_DIS";
    rows[3].keySet = ((m - n) & 0xFF) << 8;
    rows[4].keyword = "BALLSIFT_SPACE_POS";
    rows[4].keySet = (((m - n + 1) & 0xFF) << 8) | 1;
    return rows;
}

std::vector<ItemRow> OtherRows() {
    const int m = CBallCondition::MaxNumber(), n = CBallCondition::NumberCount();
    // There are n - 1 gaps without the wrap gap; with one ball that would be 0, and d is a divisor
    // in the limits below.
    const int d = n > 1 ? n - 1 : 1;
    struct Row {
        int id;
        UINT check, edit, keep, exclude, tolerance;
        const char* keyword;
        int high, low;
    };
    // The limits follow from what the gaps can add up to. For 6 balls of 33 the five inner gaps
    // span at most 32, so the smallest is at most 32 / 5 = 6 and the rounded average at most (64 +
    // 5) / 10 = 6. With the wrap gap the six gaps add up to 33, so the largest is at least 33 / 6
    // rounded up, 6, and the smallest at most 5.
    const Row table[] = {
        {257, 3061, 3065, 3062, 3063, 3064, "BALLSIFT_SPACE_MAX", m - n + 1, 1},
        {258, 3070, 3066, 3067, 3068, 3069, "BALLSIFT_SPACE_MAX2", m - n + 1, (m + n - 1) / n},
        {259, 3075, 3071, 3072, 3073, 3074, "BALLSIFT_SPACE_MIN", (m - 1) / d, 1},
        {260, 3080, 3076, 3077, 3078, 3079, "BALLSIFT_SPACE_MIN2", m / n, 1},
        {261, 3085, 3081, 3082, 3083, 3084, "BALLSIFT_SPACE_AVG", (2 * (m - 1) + d) / (2 * d), 1},
        {262, CCntSSSpaceOtherPage::IDC_ANY_ROW, CCntSSSpaceOtherPage::IDC_ANY_GAPS,
         CCntSSSpaceOtherPage::IDC_ANY_KEEP, CCntSSSpaceOtherPage::IDC_ANY_EXCLUDE,
         CCntSSSpaceOtherPage::IDC_ANY_TOLERANCE, "BALLSIFT_SPACE_ANY", m - n + 1, 1},
    };
    std::vector<ItemRow> rows;
    for (const Row& r : table) {
        ItemRow row{r.id, ItemRow::TEXT, r.check, {r.edit, 0, 0, 0, 0}, r.keep, r.exclude, r.tolerance};
        row.keyword = r.keyword;
        row.keySet = ((r.high & 0xFF) << 8) | (r.low & 0xFF);
        rows.push_back(row);
    }
    return rows;
}

// The template is built on the first call and kept, while the page constructor calls GapRows()
// again, so the keypad limits are worked out anew for each page.
const DialogTemplate& GapPageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate p{CCntSSSpacePage::IDD, "", 0, 0, kPageWidth, 230, WS_CHILD, 0, "宋体", 9, {}};
        p.items.push_back({0xFFFF, "Static", "邻位间距", 6, 8, 36, 10, 0});
        p.items.push_back(
            {CCntSSSpacePage::IDC_POSITION, "ComboBox", "", 44, 6, 80, 100, CBS_DROPDOWNLIST | WS_TABSTOP});
        const std::vector<ItemRow> rows = GapRows();
        // One caption list per row of GapRows(), in the same order: the row's name, its class
        // names if it has classes, keep and exclude if it has those controls, then tolerance. A
        // row added or moved there needs the same change here.
        const std::vector<std::vector<const char*>> texts = {
            {"奇偶", "奇数", "偶数", "容错"},
            {"质合", "质数", "合数", "容错"},
            {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
            {"振幅", "保留", "排除", "容错"},
            {"间距", "保留", "排除", "容错"},
        };
        for (size_t i = 0; i < rows.size(); ++i)
            CItemRows::AddTemplateRow(&p.items, rows[i], short(24 + 16 * int(i)), texts[i], kPageWidth, 40,
                                      44);
        return p;
    }();
    return t;
}

const DialogTemplate& OtherPageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate p{CCntSSSpaceOtherPage::IDD, "", 0, 0, kPageWidth, 230, WS_CHILD, 0, "宋体", 9, {}};
        const std::vector<ItemRow> rows = OtherRows();
        // Paired by index with OtherRows(); a seventh row there would read past this array.
        static const char* const labels[6] = {"最大间距",         "最大间距(含首尾)", "最小间距",
                                              "最小间距(含首尾)", "平均间距",         "任意间距"};
        for (size_t i = 0; i < rows.size(); ++i)
            CItemRows::AddTemplateRow(&p.items, rows[i], short(8 + 18 * int(i)),
                                      {labels[i], "保留", "排除", "容错"}, kPageWidth, 40, 76);
        // The count edit and the two radio buttons go just under the six rows: the last row is at
        // 8 + 18 * 5 = 98, this line at 116. They belong to row 262 but not to its ItemRow, so the
        // page handles them through its own members.
        const short y = short(8 + 18 * 6);
        const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
        p.items.push_back({0xFFFF, "Static", "出现个数", 20, short(y + 2), 36, 10, 0});
        p.items.push_back({CCntSSSpaceOtherPage::IDC_ANY_COUNTS, "Edit", "", 60, y, 80, 13,
                           ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        p.items.push_back(
            {CCntSSSpaceOtherPage::IDC_ONCE, "Button", "重复数字算1次", 150, y, 66, 12, radio | WS_GROUP});
        p.items.push_back(
            {CCntSSSpaceOtherPage::IDC_MANY, "Button", "重复数字算多次", 220, y, 70, 12, radio});
        return p;
    }();
    return t;
}

const DialogTemplate& SpaceTemplate() {
    static const DialogTemplate t = CTabbedConditionDlg::FrameTemplate(
        CCntSSSpaceDlg::IDD, "邻位间距条件设置", 340, 290, 3034, 3035, 3000);
    return t;
}

// FillColumns writes the position and the condition text by column number, 3 and 4, so a column
// inserted before them shifts those numbers.
std::vector<tri2::ListColumn> SpaceColumns() {
    return {{"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 70, CBaseListCtrl::SORT_TEXT},
            {"位置", 70, CBaseListCtrl::SORT_TEXT},
            {"条件", 140, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK}};
}

bool Ticked(CWnd* page, UINT id) {
    return page->IsDlgButtonChecked(int(id)) != 0;
}

// Values 0..high typed into an edit as flags; false when the text does not parse (the parser's
// message in *message when asked).
bool TypedFlags(CWnd* page, UINT edit, int high, BYTE flags[64], bool digits, CString* message = nullptr) {
    // Without the parser service the result is false as well, and *message stays as it was.
    IZovPubFunc* parsers = BallApp().m_pubFunc;
    if (!parsers)
        return false;
    CString text, own;
    CString& error = message ? *message : own;
    page->GetDlgItemText(int(edit), text);
    CUIntArray parsed;
    // The digit parser serves the counts edit, whose text is digits run together; the number
    // parser serves the gap and amplitude edits.
    const BOOL ok = digits ? parsers->ParseDigitFlags(&text, &parsed, 0, high, &error)
                           : parsers->ParseNumberFlags(&text, &parsed, 0, high, &error);
    if (!ok)
        return false;
    // The copy stops at 64, the size of the flag arrays in the records. Entries beyond the parsed
    // size keep what the caller had in them.
    for (INT_PTR v = 0; v < parsed.GetSize() && v < 64; ++v)
        flags[v] = parsed[v] ? 1 : 0;
    return true;
}

} // namespace

CCntSSSpacePage::CCntSSSpacePage()
    : CConditionPage(GapPageTemplate(), GapRows()), m_list(this, SpaceColumns(), "邻位间距") {}

BOOL CCntSSSpacePage::OnInitDialog() {
    m_position.SubclassDlgItem(IDC_POSITION, this);
    const BOOL done = CConditionPage::OnInitDialog();
    const int n = CBallCondition::NumberCount();
    // The modulo closes the ring: with 6 balls, i = 5 gives 5-6 and i = 6 gives 6-1. The index in
    // the combo box is the position stored in the item, so the wrap gap is n - 1 = 5.
    for (int i = 1; i <= n; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%d-%d位间距", i, i % n + 1);
        m_position.AddString(name);
    }
    m_position.SetCurSel(0);
    if (m_list.Create(this, GetDlgItem(3054), BallApp().m_pubFunc)) {
        CRect client;
        GetClientRect(&client);
        // These are pixels, not dialog units: the list starts 190 below the top of the page and
        // ends 2 above its bottom edge, with 3 free on either side.
        m_list.List().MoveWindow(3, 190, client.Width() - 6, client.Height() - 192);
    }
    return done;
}

void CCntSSSpacePage::ResetControls() {
    ResetInput();
}

// Clears the input rows but does not touch the position or the list, so several tests for the same
// gap can be entered one after another.
void CCntSSSpacePage::ResetInput() {
    m_rows.Reset();
    UpdateControls();
}

// Kinds 0 and 1 have no keep or exclude choice, so their list rows get no keep cell. An item of
// another type, or null, gives false too.
bool CCntSSSpacePage::HasKeepCell(const CBaseSubData* item) const {
    const auto* row = dynamic_cast<const CSpaceItemData*>(item);
    return row && row->m_item.kind >= 2;
}

// The unchecked cast relies on the list holding CSpaceItemData objects, which is what NewItem and
// BuildItems create.
void CCntSSSpacePage::FillColumns(ListFltRow* r) {
    const SpaceItem& s = static_cast<CSpaceItemData*>(r->item)->m_item;
    r->list->SetItemText(r->row, 3, CCntSSSpace::PositionName(s.position));
    r->list->SetItemText(r->row, 4, CCntSSSpace::ConditionText(s));
}

// Makes an item for each ticked row that gives usable input, all for the gap chosen in the combo
// box, so one press can add up to five. The items pass to the caller through the array; the result
// is 1 if it holds at least one.
int CCntSSSpacePage::BuildItems(CPtrArray* items, bool modify) {
    const int m = CBallCondition::MaxNumber(1), n = CBallCondition::NumberCount(1);
    // GetCurSel gives -1 when nothing is selected; that counts as the first gap.
    const int position = m_position.GetCurSel() < 0 ? 0 : m_position.GetCurSel();
    auto make = [&](int kind, int keep, UINT tolerance) {
        auto* row = new CSpaceItemData;
        row->m_item.kind = BYTE(kind);
        row->m_item.position = BYTE(position);
        row->m_item.enabled = 1;
        row->m_item.keep = keep ? 1 : 0;
        row->m_item.tolerance = Ticked(this, tolerance) ? 1 : 0;
        return row;
    };
    if (Ticked(this, 3099)) {
        CSpaceItemData* row = make(0, 1, 3058);
        row->m_item.flags[0] = Ticked(this, 3018);
        row->m_item.flags[1] = Ticked(this, 3019);
        items->Add(row);
    }
    if (Ticked(this, 3100)) {
        CSpaceItemData* row = make(1, 1, 3059);
        row->m_item.flags[0] = Ticked(this, 3020);
        row->m_item.flags[1] = Ticked(this, 3187);
        items->Add(row);
    }
    // A mod 3 row with no class ticked makes no item. flags[0] to flags[2] stand for the
    // remainders 0, 1 and 2.
    if (Ticked(this, 3101) && (Ticked(this, 3131) || Ticked(this, 3132) || Ticked(this, 3133))) {
        CSpaceItemData* row = make(2, Ticked(this, 3188), 3064);
        row->m_item.flags[0] = Ticked(this, 3131);
        row->m_item.flags[1] = Ticked(this, 3132);
        row->m_item.flags[2] = Ticked(this, 3133);
        items->Add(row);
    }
    // The limit is one lower than for a gap value below: differences between gaps start at 0, gaps
    // at 1. For 6 balls of 33 the texts are parsed up to 27 here and up to 28 there.
    if (Ticked(this, 3098)) {
        CSpaceItemData* row = make(3, Ticked(this, 3016), 3057);
        if (TypedFlags(this, 3055, m - n, row->m_item.flags, false))
            items->Add(row);
        else
            row->Destroy(TRUE);
    }
    if (Ticked(this, 3097)) {
        CSpaceItemData* row = make(4, Ticked(this, 3102), 3056);
        if (TypedFlags(this, 3054, m - n + 1, row->m_item.flags, false))
            items->Add(row);
        else
            row->Destroy(TRUE);
    }
    // A modify takes the first item made.
    while (modify && items->GetSize() > 1) {
        // CPtrArray does not own what its pointers refer to, so the item is destroyed before its
        // entry goes. Working from the end leaves the first item at index 0.
        static_cast<CBaseSubData*>(items->GetAt(items->GetSize() - 1))->Destroy(TRUE);
        items->RemoveAt(items->GetSize() - 1);
    }
    return items->GetSize() > 0 ? 1 : 0;
}

// The reverse of BuildItems: puts one list item back into the input rows. The reset comes first so
// that ticks left from another item do not mix with this one.
void CCntSSSpacePage::ShowItem(CBaseSubData* item) {
    ResetInput();
    auto* row = dynamic_cast<CSpaceItemData*>(item);
    if (!row)
        return;
    const SpaceItem& s = row->m_item;
    m_position.SetCurSel(s.position);
    // Indexed by kind, whose order differs from that of the ids: amplitude (3) is 3098 and gap
    // value (4) is 3097.
    static const UINT checks[5] = {3099, 3100, 3101, 3098, 3097};
    // The kind is a byte from a record, and a value above 4 would index past the table.
    if (s.kind > 4)
        return;
    CheckDlgButton(int(checks[s.kind]), BST_CHECKED);
    auto check = [&](UINT id, bool on) { CheckDlgButton(int(id), on ? BST_CHECKED : BST_UNCHECKED); };
    CString list;
    switch (s.kind) {
    case 0:
        check(3018, s.flags[0]), check(3019, s.flags[1]), check(3058, s.tolerance);
        break;
    case 1:
        check(3020, s.flags[0]), check(3187, s.flags[1]), check(3059, s.tolerance);
        break;
    case 2:
        check(3188, s.keep), check(3189, !s.keep), check(3064, s.tolerance);
        check(3131, s.flags[0]), check(3132, s.flags[1]), check(3133, s.flags[2]);
        break;
    default:
        ball::FormatFlagList(s.flags, &list);
        check(s.kind == 3 ? 3016 : 3102, s.keep), check(s.kind == 3 ? 3017 : 3103, !s.keep);
        check(s.kind == 3 ? 3057 : 3056, s.tolerance);
        SetDlgItemText(s.kind == 3 ? 3055 : 3054, list);
    }
    // CheckDlgButton sends no click notification, so the state that depends on the ticks has to be
    // refreshed by hand.
    UpdateControls();
}

// Any typing, selection or click on the page may change what BuildItems would make, so the list is
// told before the base class handles the command.
BOOL CCntSSSpacePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT note = HIWORD(wParam);
    if (note == EN_CHANGE || note == CBN_SELCHANGE || note == BN_CLICKED)
        m_list.InputChanged();
    return CConditionPage::OnCommand(wParam, lParam);
}

LRESULT CCntSSSpacePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return m_list.Notify(int(wParam), lParam);
    return CConditionPage::WindowProc(message, wParam, lParam);
}

CCntSSSpaceOtherPage::CCntSSSpaceOtherPage() : CConditionPage(OtherPageTemplate(), OtherRows()) {}

// The three controls must be attached before ResetControls or UpdateControls runs, as both work
// through these members.
BOOL CCntSSSpaceOtherPage::OnInitDialog() {
    m_counts.SubclassDlgItem(IDC_ANY_COUNTS, this);
    m_once.SubclassDlgItem(IDC_ONCE, this);
    m_many.SubclassDlgItem(IDC_MANY, this);
    return CConditionPage::OnInitDialog();
}

void CCntSSSpaceOtherPage::ResetControls() {
    m_counts.SetWindowText("");
    m_once.SetCheck(1);
    m_many.SetCheck(0);
    CConditionPage::ResetControls();
}

// The counts edit and the radio buttons are not in the ItemRow table, so they are made to follow
// the tick of row 262 here.
void CCntSSSpaceOtherPage::UpdateControls() {
    CConditionPage::UpdateControls();
    const BOOL on = IsDlgButtonChecked(IDC_ANY_ROW) ? TRUE : FALSE;
    m_counts.EnableWindow(on);
    m_once.EnableWindow(on);
    m_many.EnableWindow(on);
}

BOOL CCntSSSpaceOtherPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The template uses BS_RADIOBUTTON, which does not change its mark on a click by itself, so
    // both marks are set here and exactly one stays on.
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDC_ONCE || LOWORD(wParam) == IDC_MANY)) {
        m_once.SetCheck(LOWORD(wParam) == IDC_ONCE ? 1 : 0);
        m_many.SetCheck(LOWORD(wParam) == IDC_MANY ? 1 : 0);
        return TRUE;
    }
    return CConditionPage::OnCommand(wParam, lParam);
}

LRESULT CCntSSSpaceOtherPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_ANY_COUNTS) {
        IInput* pad = BallApp().m_input;
        // A keypad that is already open is left alone. The argument has the highest value in its
        // second byte and 0 as the lowest: 6 balls give 0x0600, counts 0 to 6.
        if (pad && !pad->IsWindow()) {
            pad->Create(GetSafeHwnd(), &m_counts, "BALLSIFT_SPACE_AVGNUM",
                        CBallCondition::NumberCount() << 8);
            pad->Show(SW_SHOW);
        }
        return 0;
    }
    return CConditionPage::WindowProc(message, wParam, lParam);
}

void CCntSSSpaceOtherPage::ShowAny(const BYTE* data, DWORD length) {
    CSpaceAnyItemData any;
    // The record is read into a temporary first, so data that does not load leaves the controls
    // unchanged.
    if (!data || !any.Load(data, 1, length))
        return;
    const SpaceAnyItem& a = any.m_item;
    CheckDlgButton(IDC_ANY_ROW, a.enabled ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_TOLERANCE, a.tolerance ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_KEEP, a.keep ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_EXCLUDE, a.keep ? BST_UNCHECKED : BST_CHECKED);
    m_once.SetCheck(a.countOnce ? 1 : 0);
    m_many.SetCheck(a.countOnce ? 0 : 1);
    CString gaps;
    ball::FormatFlagList(a.gaps, &gaps);
    SetDlgItemText(IDC_ANY_GAPS, gaps);
    std::string counts;
    // Counts are joined without a separator, the form the digit parser reads back: flags 1, 2 and
    // 3 give "123".
    for (int k = 0; k < 64; ++k)
        if (a.counts[k])
            counts += std::to_string(k);
    m_counts.SetWindowText(counts.c_str());
}

int CCntSSSpaceOtherPage::AnyState(int* keep, int* inTolerance) {
    *keep = IsDlgButtonChecked(IDC_ANY_KEEP) ? 1 : 0;
    *inTolerance = IsDlgButtonChecked(IDC_ANY_TOLERANCE) ? 1 : 0;
    return IsDlgButtonChecked(IDC_ANY_ROW) ? 1 : 0;
}

// Builds the record from the controls whether or not the row is ticked; the tick is stored in
// enabled.
int CCntSSSpaceOtherPage::AnyData(BYTE** data) {
    CSpaceAnyItemData any;
    SpaceAnyItem& a = any.m_item;
    a.enabled = IsDlgButtonChecked(IDC_ANY_ROW) ? 1 : 0;
    a.tolerance = IsDlgButtonChecked(IDC_ANY_TOLERANCE) ? 1 : 0;
    a.keep = IsDlgButtonChecked(IDC_ANY_KEEP) ? 1 : 0;
    a.countOnce = m_once.GetCheck() ? 1 : 0;
    const int m = CBallCondition::MaxNumber(1), n1 = CBallCondition::NumberCount(1);
    // The results are not reported here: for a ticked row OnOK has already refused texts that do
    // not parse. The limits must stay equal to those in AnyTextsParse, or a text could pass there
    // and fail here.
    if (TypedFlags(this, IDC_ANY_GAPS, m - n1 + 1, a.gaps, false))
        TypedFlags(this, IDC_ANY_COUNTS, CBallCondition::NumberCount(), a.counts, true);
    return any.Store(data);
}

bool CCntSSSpaceOtherPage::AnyTextsParse(CString* error, CWnd** edit) {
    if (!IsDlgButtonChecked(IDC_ANY_ROW))
        return true;
    // Scratch space: just the success of the parse matters, so the second call may reuse it
    // without clearing.
    BYTE flags[64] = {};
    const int m = CBallCondition::MaxNumber(1), n1 = CBallCondition::NumberCount(1);
    if (!TypedFlags(this, IDC_ANY_GAPS, m - n1 + 1, flags, false, error)) {
        *edit = GetDlgItem(IDC_ANY_GAPS);
        return false;
    }
    if (!TypedFlags(this, IDC_ANY_COUNTS, CBallCondition::NumberCount(), flags, true, error)) {
        *edit = &m_counts;
        return false;
    }
    return true;
}

void CCntSSSpaceDlg::OnOK() {
    CString error;
    CWnd* edit = nullptr;
    // A bad text ends the call before the base class's OnOK, so the dialog stays open with the
    // focus in the edit at fault. The name in the message comes from the item's descriptor, with a
    // fixed text as fallback.
    if (Others() && !Others()->AnyTextsParse(&error, &edit)) {
        const ConditionItemDescriptor* item =
            m_pCondition
                ? m_pCondition->FindItemDescriptor(int(MakeConditionItemCode(CCntSSSpace::FCID, 262)))
                : nullptr;
        CString message;
        message.Format("子条件[%s]输入错误：%s", item ? item->name : "任意间距", error.GetString());
        Tell(message);
        if (edit)
            edit->SetFocus();
        return;
    }
    CTabbedConditionDlg::OnOK();
}

CCntSSSpaceDlg::CCntSSSpaceDlg() : CTabbedConditionDlg(SpaceTemplate(), nullptr, 3034, 3035, 3000) {}

// The order is fixed by Gaps() and Others(), which cast page 0 and page 1 to these classes without
// a check. The titles run parallel to the pages.
void CCntSSSpaceDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                               std::vector<const char*>* titles) {
    pages->push_back(std::make_unique<CCntSSSpacePage>());
    pages->push_back(std::make_unique<CCntSSSpaceOtherPage>());
    titles->push_back("邻位间距");
    titles->push_back("其它邻位间距");
}

// Sends 257-261 to the second page, where the sub id is also the row id in OtherRows(). Null for
// ids 1 and 262, which the methods below handle themselves.
CConditionPage* CCntSSSpaceDlg::Route(int subId, int* row) const {
    *row = subId;
    return subId >= 257 && subId <= 261 ? Page(1) : nullptr;
}

// Id 1 can occur many times, once per list row. The current instance goes back to 0 because
// GetSubState and GetSubData read the list row it names.
int CCntSSSpaceDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 1)
        return CTabbedConditionDlg::GetSubInstanceCount(subId, count);
    *count = Gaps()->List().Rows();
    m_nCurInstance = 0;
    return 1;
}

void CCntSSSpaceDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                             BYTE format) {
    if (subId == 1) {
        int seen = 0;
        DWORD length = 0;
        // The data length is not passed in, so it is looked up in the record: the item wanted is
        // number m_shown among those with id 1. With ids 1, 257, 1 the second call has m_shown =
        // 1, passes the first item and takes the length of the third. This needs the calls to come
        // in record order.
        for (int i = 0; m_pRecord && i < m_pRecord->header.subCount; ++i)
            if (m_pRecord->items[i].id == 1 && seen++ == m_shown)
                length = m_pRecord->items[i].dataLength;
        ++m_shown;
        Gaps()->List().AddStored(data, format, length);
    } else if (subId == 262) {
        Others()->ShowAny(data, StoredLength(262));
    } else {
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    }
    // The controls were set from code, so their dependent state is refreshed here.
    UpdatePages();
}

int CCntSSSpaceDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId == 1)
        return Gaps()->List().State(m_nCurInstance, keep, inTolerance);
    if (subId == 262)
        return Others()->AnyState(keep, inTolerance);
    if (subId >= 257 && subId <= 261)
        return CTabbedConditionDlg::GetSubState(subId, keep, inTolerance);
    return 0;
}

// Format 1 is what ShowAny loads back. An id this dialog does not serve gives -1 with *data null.
int CCntSSSpaceDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    if (subId == 1)
        return Gaps()->List().Data(m_nCurInstance, data);
    if (subId == 262)
        return Others()->AnyData(data);
    return subId >= 257 && subId <= 261 ? CTabbedConditionDlg::GetSubData(subId, data, format) : -1;
}
