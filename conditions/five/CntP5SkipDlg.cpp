/*
 * Builds the tabbed dialog that edits the omission conditions and turns its controls into item
 * data and back. Row tables give each item id its controls, and the page templates are laid out
 * once from those same tables, so ids and layout stay in step. The dialog creates one page per
 * position, then the arrangement, sum and sum-tail pages, and Route turns an item id into an index
 * in that order. Item 0xA03 has no row: the arrangement page handles its controls itself and
 * exchanges them with the dialog as an AnyTailRecord.
 */
#include "conditions/five/CntP5SkipDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/GbkText.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
// BS_RADIOBUTTON does not check itself or clear its partner on a click, so code has to set both
// buttons of a pair, as the arrangement page's OnCommand does for its own pairs.
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;
const PadKey kArrangeKeys[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"},
                               {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"}, {"*", "*"}};
// The digits must stay the first ten entries: the any-tail input pad adds entries 0 to 9 from this
// table and so leaves out the comma.
const PadKey kGroupKeys[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"},
                             {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"}, {",", ","}};

// Fills a text row with a single edit control. The braces follow the member order of ItemRow, so a
// change of that order must be followed here; the members after tolerance are set by name.
ItemRow Typed(int id, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance, const char* keyword,
              int keySet, int separator = 0) {
    ItemRow r{id, ItemRow::TEXT, check, {edit}, keep, exclude, tolerance};
    r.keyword = keyword;
    r.keySet = keySet;
    r.keySetSeparator = separator;
    return r;
}

// The high byte of an item id is the position less one and the low byte is the row. For p = 3 the
// base is 0x200 and the rows are 0x201 to 0x208, which Route maps back to page 2, the third page.
// The control ids do not depend on p, because each position has a page window of its own.
std::vector<ItemRow> PositionRows(const SkipDlgKind& kind, int p) {
    const int base = (p - 1) << 8;
    return {{base | 1, ItemRow::TWO_CLASS, 4505, {4506, 4507}, 0, 0, 4508},
            {base | 2, ItemRow::TWO_CLASS, 4509, {4510, 4511}, 0, 0, 4512},
            {base | 3, ItemRow::TWO_CLASS, 4513, {4514, 4515}, 0, 0, 4516},
            {base | 4, ItemRow::THREE_VALUES, 4517, {4521, 4522, 4523}, 4518, 4519, 4520},
            {base | 5, ItemRow::THREE_VALUES, 4524, {4528, 4529, 4530}, 4525, 4526, 4527},
            Typed(base | 6, 4531, 4535, 4532, 4533, 4534, kind.distanceKeyword, 9 << 8),
            Typed(base | 7, 4500, 4504, 4501, 4502, 4503, "FIVESIFT_SKIP_TAIL", 9 << 8),
            Typed(base | 8, 4495, 4499, 4496, 4497, 4498, "FIVESIFT_SKIP_VALUE", 100 << 8, 2)};
}

// Several control ids here also appear in TailRows. They do not collide, since the sum and the sum
// tail live on separate pages and GetDlgItem looks inside one page only.
std::vector<ItemRow> SumRows(const SkipDlgKind& kind) {
    return {{0x801, ItemRow::TWO_CLASS, 4536, {4416, 4417}, 0, 0, 4537},
            {0x802, ItemRow::THREE_VALUES, 4316, {5338, 5344, 5350}, 4318, 4319, 4317},
            Typed(0x803, 4543, 4367, 4422, 4423, 4465, "FIVESIFT_SKIP_SUM", 100 << 8, kind.sumSeparator)};
}

// The low byte runs through the class kinds 1 to 7, one row each, in the same order as the caption
// lists in TailTemplate.
std::vector<ItemRow> TailRows(const SkipDlgKind& kind) {
    return {{0x901, ItemRow::TWO_CLASS, 4536, {4416, 4417}, 0, 0, 4537},
            {0x902, ItemRow::TWO_CLASS, 4308, {4418, 4419}, 0, 0, 4311},
            {0x903, ItemRow::TWO_CLASS, 4312, {4420, 4421}, 0, 0, 4315},
            {0x904, ItemRow::THREE_VALUES, 4316, {5338, 5344, 5350}, 4318, 4319, 4317},
            {0x905, ItemRow::THREE_VALUES, 4320, {5356, 5362, 5368}, 4322, 4323, 4321},
            Typed(0x906, 4538, 4542, 4539, 4540, 4541, "FIVESIFT_SKIP_HEDIS", 9 << 8),
            Typed(0x907, 4543, 4367, 4422, 4423, 4465, "FIVESIFT_SKIP_HE", kind.tailKeySet)};
}

// Gives the ordered (0xA01) and sorted (0xA02) tail rows. Each import button is entered twice: as
// the second value control, from which Template lays it out, and as importButton.
std::vector<ItemRow> ArrangeRows() {
    const int n = five::NumberCount();
    ItemRow ordered{0xA01, ItemRow::TEXT, 1121, {1122, 4680}, 1123, 1124, 1125};
    ordered.keyword = "FIVESIFT_SINSKIP_SINTAILARRANGE";
    ordered.padKeys = kArrangeKeys;
    // The row holds the key table as a pointer, which does not carry its length, so the count is
    // taken here from the array itself.
    ordered.padKeyCount = int(sizeof kArrangeKeys / sizeof kArrangeKeys[0]);
    ordered.separatorWidth = n;
    ordered.importButton = 4680;
    ItemRow sorted{0xA02, ItemRow::TEXT, 1126, {1127, 4681}, 1128, 1129, 1130};
    sorted.keyword = "FIVESIFT_SINSKIP_GROTAILARRANGE";
    sorted.padKeys = kGroupKeys;
    sorted.padKeyCount = int(sizeof kGroupKeys / sizeof kGroupKeys[0]);
    sorted.separatorWidth = n;
    sorted.importButton = 4681;
    return {ordered, sorted};
}

// Stacks the rows 17 units apart, starting at 6, so the eighth row of a position page begins at
// 125. Texts are matched to rows by index: there must be at least one caption list per row, in the
// same order.
DialogTemplate PageTemplate(UINT id, short cx, short cy, const std::vector<ItemRow>& rows,
                            const std::vector<std::vector<const char*>>& texts) {
    DialogTemplate t{id, "", 0, 0, cx, cy, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    for (size_t i = 0; i < rows.size(); ++i)
        CItemRows::AddTemplateRow(&t.items, rows[i], short(6 + 17 * i), texts[i], t.cx, 34, 70);
    return t;
}

const std::vector<std::vector<const char*>>& PositionTexts() {
    static const std::vector<std::vector<const char*>> texts = {
        {"遗漏值尾奇偶", "奇数", "偶数", "容错"},
        {"遗漏值尾大小", "大数", "小数", "容错"},
        {"遗漏值尾质合", "质数", "合数", "容错"},
        {"遗漏值尾012路", "0路", "1路", "2路", "保留", "排除", "容错"},
        {"遗漏值尾大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
        {"遗漏值尾距离", "保留", "排除", "容错"},
        {"遗漏值尾", "保留", "排除", "容错"},
        {"遗漏值", "保留", "排除", "容错"}};
    return texts;
}

// The page layouts take the rows' controls only, the same for every kind.
const SkipDlgKind kLayoutKind{};

// Built on the first call and shared by all position pages. Position 1 can stand for the others
// because only the item ids differ between positions, not the controls. The constructor passes the
// real rows, with the proper ids and keywords, next to this template.
const DialogTemplate& PositionTemplate() {
    static const DialogTemplate t =
        PageTemplate(4085, 320, 161, PositionRows(kLayoutKind, 1), PositionTexts());
    return t;
}
const DialogTemplate& SumTemplate() {
    static const DialogTemplate t = PageTemplate(4097, 285, 69, SumRows(kLayoutKind),
                                                 {{"奇偶", "奇数", "偶数", "容错"},
                                                  {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                                                  {"数字", "保留", "排除", "容错"}});
    return t;
}
const DialogTemplate& TailTemplate() {
    static const DialogTemplate t = PageTemplate(4092, 310, 141, TailRows(kLayoutKind),
                                                 {{"奇偶", "奇数", "偶数", "容错"},
                                                  {"大小", "大数", "小数", "容错"},
                                                  {"质合", "质数", "合数", "容错"},
                                                  {"012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                                                  {"大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
                                                  {"距离", "保留", "排除", "容错"},
                                                  {"数字", "保留", "排除", "容错"}});
    return t;
}

// Attaches a control object of class T to an existing dialog item and hands it to the list. The
// list must live as long as the window, since the object handles the control's messages. An id
// that is not on the page is passed over.
template <class T> void Skin(std::vector<std::unique_ptr<CWnd>>* controls, CWnd* page, UINT id) {
    if (!page->GetDlgItem(int(id)))
        return;
    auto control = std::make_unique<T>();
    control->SubclassDlgItem(id, page);
    controls->push_back(std::move(control));
}

} // namespace

// ---- position, sum and sum-tail pages

CCntP5SkipPosPage::CCntP5SkipPosPage(const SkipDlgKind& kind, int p)
    : CConditionPage(PositionTemplate(), PositionRows(kind, p)), m_kind(kind) {}

BOOL CCntP5SkipPosPage::OnInitDialog() {
    CConditionPage::OnInitDialog();
    IDrawData* data = ConditionDrawData();
    // The draw data's family chooses between two page texts. Without draw data the ordinary text
    // is used, and a null text leaves the window text as it is.
    const char* text = data && data->GetFamily(0) == 0x2000000 ? m_kind.familyPageText : m_kind.pageText;
    if (text)
        SetWindowText(text);
    return TRUE;
}

CCntP5SkipSumPage::CCntP5SkipSumPage(const SkipDlgKind& kind)
    : CConditionPage(SumTemplate(), SumRows(kind)) {}

CCntP5SkipTailPage::CCntP5SkipTailPage(const SkipDlgKind& kind)
    : CConditionPage(TailTemplate(), TailRows(kind)) {}

// ---- 排列

const DialogTemplate& CCntP5SkipArrPage::Template() {
    // The lambda runs once, on the first call, and later pages reuse its result. The positions
    // come from the same rows that the constructor hands to the base class, so a control id
    // changed in ArrangeRows changes in both places.
    static const DialogTemplate t = [] {
        DialogTemplate page{IDD, "", 0, 0, 320, 153, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
        const std::vector<ItemRow> rows = ArrangeRows();
        short top = 6;
        for (const ItemRow& r : rows) {
            page.items.push_back({r.check, "Button", r.item == 0xA01 ? "遗漏尾单选排列" : "遗漏尾组选排列", 6,
                                  top, 70, 12, kCheck});
            page.items.push_back(
                {r.values[0], "Edit", "", 80, top, 130, 40,
                 ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP});
            page.items.push_back(
                {r.values[1], "Button", "导入", 20, short(top + 16), 30, 13, BS_PUSHBUTTON | WS_TABSTOP});
            page.items.push_back({r.keep, "Button", "保留", 216, top, 30, 10, kRadio | WS_GROUP});
            page.items.push_back({r.exclude, "Button", "排除", 248, top, 30, 10, kRadio});
            page.items.push_back({r.tolerance, "Button", "容错", 282, top, 30, 10, kCheck});
            // Each block takes 46 units: the two rows start at 6 and 52, and the any-tail block
            // below starts at 98.
            top = short(top + 46);
        }
        page.items.push_back({IDC_ANY, "Button", "任意遗漏尾", 6, top, 70, 12, kCheck});
        page.items.push_back(
            {IDC_ANY_DIGITS, "Edit", "", 80, top, 60, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
        // WS_GROUP on the first button of each pair starts a new group, so the arrow keys move
        // within keep and exclude here, or within the two repeat modes further down, but not from
        // one pair to the other.
        page.items.push_back({IDC_ANY_KEEP, "Button", "保留", 216, top, 30, 10, kRadio | WS_GROUP});
        page.items.push_back({IDC_ANY_EXCLUDE, "Button", "排除", 248, top, 30, 10, kRadio});
        page.items.push_back({IDC_ANY_TOLERANCE, "Button", "容错", 282, top, 30, 10, kCheck});
        page.items.push_back({0xFFFF, "Static", "出现个数", 6, short(top + 20), 34, 10, SS_LEFT});
        // The buttons stand for the counts 0 to 7, the index being the count itself. They are
        // check boxes with a pushed look, so several counts can be accepted together.
        for (int c = 0; c < 8; ++c) {
            static const char* const captions[8] = {"0", "1", "2", "3", "4", "5", "6", "7"};
            page.items.push_back({kCounts[c], "Button", captions[c], short(44 + 16 * c), short(top + 18), 14,
                                  14, BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP});
        }
        page.items.push_back(
            {IDC_ONCE, "Button", "重复数字算1个", 180, short(top + 20), 64, 10, kRadio | WS_GROUP});
        page.items.push_back({IDC_MANY, "Button", "重复数字算多个", 246, short(top + 20), 70, 10, kRadio});
        return page;
    }();
    return t;
}

CCntP5SkipArrPage::CCntP5SkipArrPage() : CConditionPage(Template(), ArrangeRows()) {}

// The base class sets up the two arrangement rows; the any-tail controls are outside the row
// tables and get their skins here.
BOOL CCntP5SkipArrPage::OnInitDialog() {
    CConditionPage::OnInitDialog();
    Skin<CBaseCheckBox>(&m_controls, this, IDC_ANY);
    Skin<CBaseCheckBox>(&m_controls, this, IDC_ANY_TOLERANCE);
    Skin<CBaseEdit>(&m_controls, this, IDC_ANY_DIGITS);
    for (UINT id : {UINT(IDC_ANY_KEEP), UINT(IDC_ANY_EXCLUDE), UINT(IDC_ONCE), UINT(IDC_MANY)})
        Skin<CBaseRadioButton>(&m_controls, this, id);
    const int n = five::NumberCount();
    char name[16];
    for (int c = 0; c < 8; ++c) {
        Skin<CBaseCheckBox>(&m_controls, this, kCounts[c]);
        CWnd* w = GetDlgItem(int(kCounts[c]));
        if (!w)
            continue;
        // More tails than there are numbers cannot occur, so with n = 5 the buttons 6 and 7 are
        // hidden while 0 to 5 stay.
        if (c > n) {
            w->ShowWindow(SW_HIDE);
            continue;
        }
        std::snprintf(name, sizeof name, "Num%d.bmp", c);
        // Skin has just attached the object, so the permanent handle map returns it. The cast
        // gives null if the window has no object of that class, and the button then keeps its
        // plain caption, as it also does when the bitmap does not load.
        auto* box = dynamic_cast<CBaseCheckBox*>(CWnd::FromHandlePermanent(w->GetSafeHwnd()));
        if (box && skin::LoadSkinBitmap(m_pictures[c], name))
            box->SetBitmap(&m_pictures[c]);
    }
    // These are the edits of the ordered and sorted rows. The standard text limit of an edit
    // control is too small for long lists of arrangements, so it is raised for typed and pasted
    // text.
    for (UINT edit : {1122u, 1127u})
        if (auto* e = static_cast<CEdit*>(GetDlgItem(int(edit))))
            e->SetLimitText(0xFFFFFF);
    UpdateControls();
    return TRUE;
}

void CCntP5SkipArrPage::ResetControls() {
    CConditionPage::ResetControls();
    for (UINT id : {UINT(IDC_ANY), UINT(IDC_ANY_TOLERANCE), UINT(IDC_ANY_EXCLUDE)})
        CheckDlgButton(int(id), BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_KEEP, BST_CHECKED);
    SetDlgItemText(IDC_ANY_DIGITS, "");
    for (UINT id : kCounts)
        CheckDlgButton(int(id), BST_UNCHECKED);
    IConfig* config = ConditionConfig();
    // Setting 1103 remembers the last repeat mode: 1 is once, 2 is many, and 0, also used when
    // there is no configuration, falls back to many. Another value leaves both buttons clear.
    const int once = config ? config->GetValue(1103, nullptr, 0) : 0;
    CheckDlgButton(IDC_ONCE, once == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MANY, once == 0 || once == 2 ? BST_CHECKED : BST_UNCHECKED);
    // Must come after the check boxes are cleared, because the enabled state is worked out from
    // IDC_ANY.
    UpdateControls();
}

// The any-tail controls can be used only while its check box is ticked. Disabling them keeps their
// contents, so ticking the box again brings back the earlier choices.
void CCntP5SkipArrPage::UpdateControls() {
    CConditionPage::UpdateControls();
    const BOOL on = IsDlgButtonChecked(IDC_ANY) ? TRUE : FALSE;
    for (UINT id : {UINT(IDC_ANY_TOLERANCE), UINT(IDC_ANY_KEEP), UINT(IDC_ANY_EXCLUDE), UINT(IDC_ANY_DIGITS),
                    UINT(IDC_ONCE), UINT(IDC_MANY)})
        if (CWnd* w = GetDlgItem(int(id)))
            w->EnableWindow(on);
    for (UINT id : kCounts)
        if (CWnd* w = GetDlgItem(int(id)))
            w->EnableWindow(on);
}

// Shows the typed text, not the digit flags, so the user sees the entry as it was written. Enabled
// states are not touched here; ShowSub calls UpdatePages afterwards.
void CCntP5SkipArrPage::ShowAnyItem(const AnyTailRecord& r) {
    CheckDlgButton(IDC_ANY, r.enabled ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_TOLERANCE, r.tolerance ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_KEEP, r.keep ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ANY_EXCLUDE, r.keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_ONCE, r.once ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MANY, r.once ? BST_UNCHECKED : BST_CHECKED);
    char text[40];
    // The precision stops the read after 31 characters even if the 32-byte field has no
    // terminating zero, and the result fits the 40-byte buffer.
    std::snprintf(text, sizeof text, "%.31s", r.text);
    SetDlgItemText(IDC_ANY_DIGITS, text);
    for (int c = 0; c < 8; ++c)
        CheckDlgButton(int(kCounts[c]), r.counts[c] == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// Collects the any-tail controls into a record. It fails without a parser, when the digits do not
// parse, or when no count is ticked, and *out is written only on success. The enabled flag is
// merely recorded, so an unticked item is held to the same checks.
bool CCntP5SkipArrPage::GetAnyItem(AnyTailRecord* out) {
    AnyTailRecord r{};
    r.enabled = IsDlgButtonChecked(IDC_ANY) ? 1 : 0;
    r.tolerance = IsDlgButtonChecked(IDC_ANY_TOLERANCE) ? 1 : 0;
    r.keep = IsDlgButtonChecked(IDC_ANY_KEEP) ? 1 : 0;
    r.once = IsDlgButtonChecked(IDC_ONCE) ? 1 : 0;
    IZovPubFunc* parsers = five::PubFunc();
    CString text, error;
    GetDlgItemText(IDC_ANY_DIGITS, text);
    // The parser gets a copy through a pointer, so whatever it does to the string, the record
    // stores the text as typed.
    CString typed = text;
    CUIntArray flags;
    if (!parsers || !parsers->ParseDigitFlags(&typed, &flags, 0, 9, &error))
        return false;
    // Both limits matter: the flag list may be shorter than ten, in which case the rest stay 0
    // from the initialisation, and digits has room for ten only. A set flag at index 3 becomes
    // digits[3] = 1.
    for (INT_PTR d = 0; d < flags.GetSize() && d < 10; ++d)
        r.digits[d] = flags.GetAt(d) ? 1 : 0;
    gbk::CopyField(r.text, sizeof r.text, text);
    bool any = false;
    // The assignment inside the expression stores each count, and |= does not stop at the first
    // ticked one, so all eight are filled. With 1 and 3 ticked, counts[1] and counts[3] are 1 and
    // the others 0.
    for (int c = 0; c < 8; ++c)
        any |= (r.counts[c] = IsDlgButtonChecked(int(kCounts[c])) ? 1 : 0) != 0;
    if (!any)
        return false;
    *out = r;
    return true;
}

BOOL CCntP5SkipArrPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id == IDC_ANY) {
        UpdateControls();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED &&
        (id == IDC_ONCE || id == IDC_MANY || id == IDC_ANY_KEEP || id == IDC_ANY_EXCLUDE)) {
        // Here a is the first button of the clicked pair, and first tells whether that button was
        // the one clicked. A click on IDC_MANY gives a = IDC_ONCE and first = false, so once is
        // cleared, many is checked and 2 is stored. A click on exclude works the same way on the
        // other pair but stores nothing.
        const bool first = id == IDC_ONCE || id == IDC_ANY_KEEP;
        const UINT a = id == IDC_ONCE || id == IDC_MANY ? IDC_ONCE : IDC_ANY_KEEP;
        CheckDlgButton(int(a), first ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(a == IDC_ONCE ? IDC_MANY : IDC_ANY_EXCLUDE), first ? BST_UNCHECKED : BST_CHECKED);
        if (a == IDC_ONCE)
            if (IConfig* config = ConditionConfig()) {
                // Many is saved as 2, not 0, which keeps it distinct from the 0 that ResetControls
                // uses when there is no configuration.
                const int value = first ? 1 : 2;
                config->SetValue(1103, value, nullptr);
            }
        return TRUE;
    }
    return CConditionPage::OnCommand(wParam, lParam);
}

LRESULT CCntP5SkipArrPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_ANY_DIGITS) {
        IInput* pad = five::App().m_input;
        // The input pad is shared through the application object, so a new one is made only when
        // no pad window exists. The message counts as handled either way and does not reach the
        // base class.
        if (pad && !pad->IsWindow()) {
            pad->Create(GetSafeHwnd(), GetDlgItem(IDC_ANY_DIGITS), "FIVESIFT_SINSKIP_ANYTAIL", 0);
            for (int i = 0; i < 10; ++i)
                pad->AddKey(kGroupKeys[i].caption, kGroupKeys[i].text);
            pad->Show(SW_SHOW);
        }
        return 0;
    }
    return CConditionPage::WindowProc(message, wParam, lParam);
}

// ---- the dialog

DialogTemplate CCntP5SkipDlg::FrameOf(const SkipDlgKind& kind) {
    DialogTemplate d = CTabbedConditionDlg::FrameTemplate(kind.idd, kind.caption, 334, 217, IDC_LEVEL_BOX,
                                                          IDC_LEVEL_EDIT, IDC_PAGES);
    // The frame template comes with its own label for the level box; it is replaced here, before
    // any window is created from the template.
    for (DialogItem& item : d.items)
        if (item.id == IDC_LEVEL_BOX)
            item.text = "本级容错:";
    return d;
}

// Clamping keeps at least one position page and at most eight, the number of positions the
// condition holds. This m_n also fixes the indexes of the later pages, so MakePages and Route must
// both use it.
CCntP5SkipDlg::CCntP5SkipDlg(const DialogTemplate& tpl, const SkipDlgKind& kind)
    : CTabbedConditionDlg(tpl, nullptr, IDC_LEVEL_BOX, IDC_LEVEL_EDIT, IDC_PAGES), m_kind(kind),
      m_n(std::clamp(five::NumberCount(), 1, int(CCntP5Skip::POSITIONS))) {}

void CCntP5SkipDlg::ResetControls() {
    IDrawData* data = ConditionDrawData();
    // The title is set on each reset, so it follows the family of the draw data present at that
    // time.
    SetTitle(data && data->GetFamily(0) == 0x2000000 ? m_kind.familyCaption : m_kind.caption);
    CTabbedConditionDlg::ResetControls();
}

void CCntP5SkipDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                              std::vector<const char*>* titles) {
    m_titles.clear();
    // All titles are stored before any pointer is taken. Growing the vector can move its strings,
    // which would leave earlier c_str() results dangling, so this loop must not be merged with the
    // next one. The strings are kept in a member because the caller receives only pointers.
    for (int p = 1; p <= m_n; ++p)
        m_titles.push_back("第" + std::to_string(p) + "位");
    for (int p = 1; p <= m_n; ++p) {
        pages->push_back(std::make_unique<CCntP5SkipPosPage>(m_kind, p));
        titles->push_back(m_titles[size_t(p - 1)].c_str());
    }
    // The order fixes the page indexes that Route relies on. With five positions, pages 0 to 4 are
    // the positions, 5 the arrangements, 6 the sum and 7 the sum tail; the titles below must keep
    // the same order.
    pages->push_back(std::make_unique<CCntP5SkipArrPage>());
    pages->push_back(std::make_unique<CCntP5SkipSumPage>(m_kind));
    pages->push_back(std::make_unique<CCntP5SkipTailPage>(m_kind));
    for (const char* title : {"排列", "和值", "合值"})
        titles->push_back(title);
}
// Finds the page of an item from the high byte of its id, while the row is the whole id. It
// returns null for ids that are not served, for 0xA03, which has no row, and for positions beyond
// m_n: with m_n = 5, id 0x601 has group 6 and no page.
CConditionPage* CCntP5SkipDlg::Route(int subId, int* row) const {
    *row = subId;
    const int group = subId >> 8;
    if (!CCntP5Skip::IsItem(subId) || subId == 0xA03)
        return nullptr;
    if (group < CCntP5Skip::POSITIONS)
        return group < m_n ? Page(group) : nullptr;
    return group == 10 ? Page(m_n) : group == 8 ? Page(m_n + 1) : Page(m_n + 2);
}

void CCntP5SkipDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                            BYTE format) {
    if (subId != 0xA03)
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    // The stored length is checked before a whole record is copied. Missing or shorter data leaves
    // the any-tail controls as they were. The state arguments are not used for this item, since
    // the record carries its own enabled, keep and tolerance flags.
    if (data && ArrPage() && StoredLength(subId) >= sizeof(AnyTailRecord)) {
        AnyTailRecord r;
        std::memcpy(&r, data, sizeof r);
        ArrPage()->ShowAnyItem(r);
    }
    UpdatePages();
}

int CCntP5SkipDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId != 0xA03) {
        int row = 0;
        // An id without a page counts as switched off, and keep and inTolerance are then left
        // unset.
        return Route(subId, &row) ? CTabbedConditionDlg::GetSubState(subId, keep, inTolerance) : 0;
    }
    CCntP5SkipArrPage* page = ArrPage();
    if (!page)
        return 0;
    *keep = page->IsDlgButtonChecked(CCntP5SkipArrPage::IDC_ANY_KEEP) ? 1 : 0;
    *inTolerance = page->IsDlgButtonChecked(CCntP5SkipArrPage::IDC_ANY_TOLERANCE) ? 1 : 0;
    return page->IsDlgButtonChecked(CCntP5SkipArrPage::IDC_ANY) ? 1 : 0;
}

// Returns the length of the data, or -1 with a null pointer if the any-tail entry is incomplete or
// memory runs out. On success the caller gets a ZovAlloc buffer of 68 bytes, which it then owns.
int CCntP5SkipDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (subId != 0xA03)
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 1;
    *data = nullptr;
    AnyTailRecord r;
    if (!ArrPage() || !ArrPage()->GetAnyItem(&r))
        return -1;
    *data = static_cast<BYTE*>(ZovAlloc(sizeof r));
    if (!*data)
        return -1;
    std::memcpy(*data, &r, sizeof r);
    return int(sizeof r);
}
