/*
 * Builds and runs the settings dialogs of the pair sum and pair difference conditions with one
 * class driven by a static spec. A row's place in the spec is the kind number stored in a rule, so
 * rows, row texts and the condition's kinds must share one order. Adding a rule goes from the
 * controls through BuildRecord to raw bytes and by Load into a list item; showing one goes back
 * through Bytes and ShowItem. The bytes are read by offset: 0 pair, 1 kind, 2 enabled, 3 keep or
 * class, 4 tolerance, 5 to 7 flags, 8 onwards the value map.
 */
#include "conditions/ball3/PairDlg.h"
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball3/CntSS3PTPDiff.h"
#include "conditions/ball3/CntSS3PTPSum.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <cstdio>
#include <cstring>

namespace {

constexpr short kWidth = 290, kHeight = 335;

// The column order is fixed by FillColumns, which writes the rule text to column 3, 内容.
std::vector<tri2::ListColumn> PairColumns() {
    return {{"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 50, CBaseListCtrl::SORT_TEXT},
            {"内容", 200, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK}};
}

// A text row uses just the first of the five value ids, its edit. A null keyword with key set 0
// marks an edit whose pad OpenPad builds itself.
ItemRow TextRow(int kind, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance, const char* keyword,
                int keySet) {
    ItemRow r{kind, ItemRow::TEXT, check, {edit, 0, 0, 0, 0}, keep, exclude, tolerance};
    r.keyword = keyword;
    r.keySet = keySet;
    return r;
}
// The order of the two radios counts: the first stands for class byte 1, the second for 0, as with
// 奇数 and 偶数.
ItemRow ClassRow(int kind, UINT check, UINT first, UINT second, UINT tolerance) {
    return {kind, ItemRow::TWO_CLASS, check, {first, second, 0, 0, 0}, 0, 0, tolerance};
}
// The boxes a, b and c go to the record's flag bytes 5, 6 and 7 in this order.
ItemRow BoxRow(int kind, UINT check, UINT a, UINT b, UINT c, UINT keep, UINT exclude, UINT tolerance) {
    return {kind, ItemRow::THREE_VALUES, check, {a, b, c, 0, 0}, keep, exclude, tolerance};
}

// The rows of the tail's classes, the same ids in both dialogs.
void AddTailRows(std::vector<ItemRow>* rows, int from) {
    // The argument from is the kind number of the first class row, so the five rows take kinds 3
    // to 7 for sums and 4 to 8 for differences. It must equal the number of rows already in the
    // list.
    rows->push_back(ClassRow(from, 9103, 9104, 9105, 9106));
    rows->push_back(ClassRow(from + 1, 9114, 9115, 9116, 9133));
    rows->push_back(ClassRow(from + 2, 9117, 9118, 4421, 9120));
    rows->push_back(BoxRow(from + 3, 9107, 9108, 9109, 9110, 2038, 2039, 9113));
    rows->push_back(BoxRow(from + 4, 9121, 9122, 9123, 9124, 4321, 4322, 9127));
}

// Each entry lists the check box, the values, then keep, exclude and tolerance where the row has
// them. The entries must follow the order of AddTailRows, since MakeTemplate pairs row i with
// texts[i].
void AddTailTexts(std::vector<std::vector<const char*>>* texts, const char* const labels[5]) {
    texts->push_back({labels[0], "奇数", "偶数", "容错"});
    texts->push_back({labels[1], "大数", "小数", "容错"});
    texts->push_back({labels[2], "质数", "合数", "容错"});
    texts->push_back({labels[3], "0路", "1路", "2路", "保留", "排除", "容错"});
    texts->push_back({labels[4], "大数", "中数", "小数", "保留", "排除", "容错"});
}

// The rows with the pads' key sets of the lottery in use.
std::vector<ItemRow> SumRows() {
    // A key set holds the largest key above the low byte and the smallest in it. Two different
    // numbers up to max add up to at most 2 * max - 1: with max 33 that is 33 + 32 = 65, and the
    // smallest sum is 1 + 2 = 3. 0x900 stands for the digits 0 to 9.
    const int max = CBallCondition::MaxNumber();
    std::vector<ItemRow> rows = {
        TextRow(0, 4567, 4561, 5897, 5896, 5898, "BALLSIFT_POSADD_ADD", ((2 * max - 1) << 8) + 3),
        TextRow(1, 4500, 4504, 2034, 2035, 4503, "BALLSIFT_POSADD_TAIL", 0x900),
        TextRow(2, 9128, 9129, 2036, 2037, 9132, "BALLSIFT_POSADD_DIS", 0x900)};
    AddTailRows(&rows, 3);
    return rows;
}

std::vector<ItemRow> DiffRows() {
    // The largest absolute difference is max - min, so numbers 1 to 33 give the key set (32 << 8)
    // + 1.
    const int min = CBallCondition::MinNumber(), max = CBallCondition::MaxNumber();
    std::vector<ItemRow> rows = {
        TextRow(0, 2040, CCntSS3PTPDiffDlg::IDC_DIFF_EDIT, 2042, 2043, 2044, nullptr, 0),
        TextRow(1, 4501, 2045, 2046, 2047, 2048, "BALLSIFT_POSDIFFABS", ((max - min) << 8) + min),
        TextRow(2, 4500, 4504, 2034, 2035, 4503, "BALLSIFT_POSDIFFABSTAIL", 0x900),
        TextRow(3, 9128, 9129, 2036, 2037, 9132, "BALLSIFT_POSDIFFABSTAILDIS", 0x900)};
    AddTailRows(&rows, 4);
    return rows;
}

const PairDlgSpec& SumSpec() {
    // Built once, on first use, and kept: CPairDlg stores a reference to its spec, which has to
    // outlive every dialog.
    static const PairDlgSpec spec = [] {
        PairDlgSpec s{CCntSS3PTPSumDlg::IDD,
                      "位和条件设置",
                      "位和",
                      {2045, 2046, 2047},
                      {"第1位+第2位", "第1位+第3位", "第2位+第3位"},
                      SumRows,
                      {},
                      223,
                      268};
        s.texts = {{"位置和", "保留", "排除", "容错"},
                   {"和值尾数", "保留", "排除", "容错"},
                   {"尾数距离", "保留", "排除", "容错"}};
        static const char* const labels[5] = {"尾数奇偶", "尾数大小", "尾数质合", "尾数012路", "尾数大中小"};
        AddTailTexts(&s.texts, labels);
        // This must come last, because MakeTemplate reads the texts and needs one entry per row,
        // here 3 + 5 = 8.
        s.tpl = CPairDlg::MakeTemplate(s);
        return s;
    }();
    return spec;
}

const PairDlgSpec& DiffSpec() {
    static const PairDlgSpec spec = [] {
        PairDlgSpec s{CCntSS3PTPDiffDlg::IDD,
                      "位差条件设置",
                      "位差",
                      {2049, 2050, 2051},
                      {"第1位-第2位", "第1位-第3位", "第2位-第3位"},
                      DiffRows,
                      {},
                      249,
                      294};
        // With four text rows the class rows start at kind 4, and the nine rows make MakeTemplate
        // use its tighter step.
        s.texts = {{"位差", "保留", "排除", "容错"},
                   {"位差绝对值", "保留", "排除", "容错"},
                   {"绝对值尾", "保留", "排除", "容错"},
                   {"绝对值尾距离", "保留", "排除", "容错"}};
        static const char* const labels[5] = {"绝对值尾奇偶", "绝对值尾大小", "绝对值尾质合", "绝对值尾012路",
                                              "绝对值尾大中小"};
        AddTailTexts(&s.texts, labels);
        s.tpl = CPairDlg::MakeTemplate(s);
        return s;
    }();
    return spec;
}

// These tests have two classes, and the record's keep byte names the accepted one. PAIR_ROUTE and
// PAIR_BMS have three flags instead and a true keep byte, so they do not belong here.
bool ClassTest(PairTest t) {
    return t == PAIR_ODD || t == PAIR_BIG || t == PAIR_PRIME;
}

} // namespace

DialogTemplate CPairDlg::MakeTemplate(const PairDlgSpec& spec) {
    DialogTemplate d{spec.templateId,
                     spec.caption,
                     0,
                     0,
                     kWidth,
                     kHeight,
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     0,
                     "宋体",
                     9,
                     {}};
    // BS_RADIOBUTTON buttons do not change their own check on a click; OnCommand sets the whole
    // group.
    for (int k = 0; k < 3; ++k)
        d.items.push_back({spec.pairRadios[k], "Button", spec.pairCaptions[k], short(10 + 80 * k), 6, 70, 12,
                           BS_RADIOBUTTON | WS_TABSTOP | (k == 0 ? WS_GROUP : 0)});
    const std::vector<ItemRow> rows = spec.makeRows();
    // Eight rows at step 16 put the last one at 22 + 7 * 16 = 134, nine at step 15 at 22 + 8 * 15
    // = 142, in dialog units.
    const short step = short(rows.size() > 8 ? 15 : 16);
    for (size_t i = 0; i < rows.size(); ++i)
        CItemRows::AddTemplateRow(&d.items, rows[i], short(22 + step * short(i)), spec.texts[i], kWidth, 30,
                                  72);
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    const short y = kHeight - 17;
    d.items.push_back({IDC_LEVEL_BOX2, "Button", "本级容错", 10, y, 45, 12, check});
    d.items.push_back({IDC_LEVEL_EDIT2, "Edit", "", 57, short(y - 1), 80, 13, ES_AUTOHSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE});
    d.items.push_back({IDOK, "Button", "加入列表", 178, short(y - 2), 52, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
    d.items.push_back({IDCANCEL, "Button", "退出", 233, short(y - 2), 52, 15, WS_TABSTOP});
    return d;
}

// The rows are made anew for each dialog because the key sets depend on the lottery in use, while
// the template is made once with the spec. That works because ids and kinds do not depend on the
// lottery.
CPairDlg::CPairDlg(const PairDlgSpec& spec, std::unique_ptr<CPairCondition> texts)
    : CBallListDlg(spec.tpl, PairColumns(), spec.namePattern, IDC_LEVEL_BOX2, IDC_LEVEL_EDIT2), m_spec(spec),
      m_texts(std::move(texts)), m_inputs(spec.makeRows()) {}

void CPairDlg::AttachControls() {
    m_inputs.Attach(this);
}

CWnd* CPairDlg::InputEdit() {
    return GetDlgItem(int(m_inputs.All()[0].values[0]));
}

void CPairDlg::PlaceList(int width, int height) {
    m_rows.List().MoveWindow(10, m_spec.listTop, width - 20, height - m_spec.listMargin);
}

void CPairDlg::ResetDefaults() {
    // Reset comes first, since the tolerance ticks go on top of it, and Update last, so that it
    // sees the final checks.
    m_inputs.Reset();
    for (const ItemRow& r : m_inputs.All())
        CheckDlgButton(int(r.tolerance), BST_CHECKED);
    m_inputs.Update();
}

void CPairDlg::ResetInput() {
    for (int k = 0; k < 3; ++k)
        CheckDlgButton(int(m_spec.pairRadios[k]), k == 0 ? BST_CHECKED : BST_UNCHECKED);
    ResetDefaults();
}

CBaseSubData* CPairDlg::NewItem() {
    // The map size tells the two conditions apart: 100 for sums, anything else for differences.
    // The caller owns the new item.
    if (m_texts->MapSize() == 100)
        return new CPairSumItemData;
    return new CPairDiffItemData;
}

std::vector<BYTE> CPairDlg::Bytes(const CBaseSubData* item) const {
    std::vector<BYTE> bytes;
    BYTE* data = nullptr;
    // The buffer from Store goes back through ZovFree even when it is too short to use. A null
    // item or a record shorter than 8 bytes plus the map gives an empty vector, so callers may
    // read every offset of a vector that is not empty.
    const int size = item ? const_cast<CBaseSubData*>(item)->Store(&data) : 0;
    if (size >= 8 + m_texts->MapSize() && data)
        bytes.assign(data, data + size);
    if (data)
        ZovFree(data);
    return bytes;
}

bool CPairDlg::HasKeepCell(const CBaseSubData* item) const {
    const std::vector<BYTE> b = Bytes(item);
    // A class kind gets no keep cell, because its keep byte is the class and SetFlags would put it
    // back anyway.
    return b.empty() || !ClassTest(m_texts->KindTest(b[1]));
}

void CPairDlg::FillColumns(ListFltRow* r) {
    const std::vector<BYTE> b = Bytes(r->item);
    r->list->SetItemText(r->row, 3, b.empty() ? CString() : m_texts->RecordText(b.data()));
}

bool CPairDlg::BuildRecord(const ItemRow& row, int pair, std::vector<BYTE>* record) {
    const int kind = row.item;
    const PairTest test = m_texts->KindTest(kind);
    // BuildItems passes the same buffer for row after row, so without the zeroing a value of the
    // previous row would stay in the map.
    record->assign(size_t(8 + m_texts->MapSize()), 0);
    BYTE* r = record->data();
    r[0] = BYTE(pair);
    r[1] = BYTE(kind);
    r[2] = 1;
    r[4] = IsDlgButtonChecked(int(row.tolerance)) ? 1 : 0;
    if (ClassTest(test)) {
        r[3] = IsDlgButtonChecked(int(row.values[0])) ? 1 : 0;
        return true;
    }
    r[3] = IsDlgButtonChecked(int(row.keep)) ? 1 : 0;
    if (test == PAIR_ROUTE || test == PAIR_BMS) {
        bool any = false;
        // Each box is stored and tested in one step; a row without a ticked box makes no rule.
        for (int k = 0; k < 3; ++k)
            any |= (r[5 + k] = IsDlgButtonChecked(int(row.values[k])) ? 1 : 0) != 0;
        return any;
    }
    CString text;
    GetDlgItemText(int(row.values[0]), text);
    BYTE* map = r + 8;
    if (test == PAIR_SIGNED) {
        std::vector<int> values;
        if (!CCntSS3PTPDiff::ParseSignedList((text + ",").GetString(), &values, nullptr))
            return false;
        // The map is shifted by 100 to give negative differences an index: -3 goes to map[97] and
        // 2 to map[102]. Values beyond the map are skipped.
        for (int v : values)
            if (v + 100 >= 0 && v + 100 < m_texts->MapSize())
                map[v + 100] = 1;
        return true;
    }
    IZovPubFunc* parsers = m_pPubFunc ? m_pPubFunc : BallApp().m_pubFunc;
    if (!parsers)
        return false;
    CUIntArray flags;
    CString error;
    // Sums and absolute differences may have two digits, tails and tail distances one. The flags
    // are indexed by value, so "10,11,12" sets entries 10 to 12.
    const BOOL ok = test == PAIR_VALUE ? parsers->ParseNumberFlags(&text, &flags, 0, 99, &error)
                                       : parsers->ParseDigitFlags(&text, &flags, 0, 9, &error);
    if (!ok)
        return false;
    for (INT_PTR v = 0; v < flags.GetSize() && v < m_texts->MapSize(); ++v)
        map[v] = flags[v] ? 1 : 0;
    return true;
}

int CPairDlg::BuildItems(CPtrArray* items, bool modify) {
    int pair = 2;
    // Counting down lets the lowest ticked radio win.
    for (int k = 2; k >= 0; --k)
        if (IsDlgButtonChecked(int(m_spec.pairRadios[k])))
            pair = k;
    std::vector<BYTE> record;
    for (const ItemRow& row : m_inputs.All()) {
        // Each ticked row yields a rule of its own for the same pair, and a row that makes no
        // record is passed over. With modify set the first rule ends the loop.
        if (!IsDlgButtonChecked(int(row.check)) || !BuildRecord(row, pair, &record))
            continue;
        CBaseSubData* item = NewItem();
        // An item that fails to load was never added to items, so it has to be destroyed here.
        if (!item->Load(record.data(), 1, DWORD(record.size()))) {
            item->Destroy(TRUE);
            continue;
        }
        items->Add(item);
        if (modify)
            break;
    }
    return items->GetSize() > 0 ? 1 : 0;
}

void CPairDlg::ShowItem(CBaseSubData* item) {
    // The pair stays unless a rule is shown.
    ResetDefaults();
    const std::vector<BYTE> b = Bytes(item);
    // Pair and kind are used as indices below, so a record with either out of range leaves the
    // defaults on show.
    if (b.empty() || b[0] > 2 || b[1] >= m_inputs.All().size())
        return;
    for (int k = 0; k < 3; ++k)
        CheckDlgButton(int(m_spec.pairRadios[k]), k == b[0] ? BST_CHECKED : BST_UNCHECKED);
    const ItemRow& row = m_inputs.All()[b[1]];
    const PairTest test = m_texts->KindTest(b[1]);
    CheckDlgButton(int(row.check), b[2] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(row.tolerance), b[4] ? BST_CHECKED : BST_UNCHECKED);
    if (ClassTest(test)) {
        CheckDlgButton(int(row.values[0]), b[3] ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(row.values[1]), b[3] ? BST_UNCHECKED : BST_CHECKED);
    } else {
        CheckDlgButton(int(row.keep), b[3] ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(row.exclude), b[3] ? BST_UNCHECKED : BST_CHECKED);
        if (test == PAIR_ROUTE || test == PAIR_BMS) {
            for (int k = 0; k < 3; ++k)
                CheckDlgButton(int(row.values[k]), b[5 + k] ? BST_CHECKED : BST_UNCHECKED);
        } else {
            // The edit gets the rule text's value list, after the kind's "：".
            const CString text = m_texts->RecordText(b.data());
            // The first full-width colon counts, so no label or prefix may hold an earlier one.
            // From "[第1位+第3位]位和：10,11,12" the edit gets "10,11,12", which BuildRecord can parse
            // again.
            const char* colon = std::strstr(text.GetString(), "：");
            SetDlgItemText(int(row.values[0]), colon ? colon + std::strlen("：") : "");
        }
    }
    m_inputs.Update();
}

BOOL CPairDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    // Ticks the clicked button, clears the rest of its group and tells whether the id belongs to
    // that group.
    auto choose = [&](const UINT* ids, int count) {
        for (int k = 0; k < count; ++k)
            if (ids[k] == id) {
                for (int j = 0; j < count; ++j)
                    CheckDlgButton(int(ids[j]), j == k ? BST_CHECKED : BST_UNCHECKED);
                return true;
            }
        return false;
    };
    if (note == EN_CHANGE) {
        for (const ItemRow& r : m_inputs.All())
            if (r.kind == ItemRow::TEXT && r.values[0] == id) {
                m_rows.InputChanged();
                return TRUE;
            }
    }
    if (note == BN_CLICKED) {
        bool input = choose(m_spec.pairRadios, 3);
        for (const ItemRow& r : m_inputs.All()) {
            const UINT classes[2] = {r.values[0], r.values[1]}, keeps[2] = {r.keep, r.exclude};
            if (r.kind == ItemRow::TWO_CLASS)
                input |= choose(classes, 2);
            else if (r.keep)
                input |= choose(keeps, 2);
            if (id == r.check)
                m_inputs.Update();
            input |= id == r.check || id == r.tolerance ||
                     (r.kind == ItemRow::THREE_VALUES &&
                      (id == r.values[0] || id == r.values[1] || id == r.values[2]));
        }
        if (id == IDC_LEVEL_BOX2)
            input = true;
        if (input)
            m_rows.InputChanged();
        // The level box is input too, but its click must also reach the base class, which got its
        // id in the constructor.
        if (input && id != IDC_LEVEL_BOX2)
            return TRUE;
    }
    return CBallListDlg::OnCommand(wParam, lParam);
}

LRESULT CPairDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The level edit is left to the base class. For other edits OpenPad comes first, and its true
    // keeps the row's own pad shut.
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT2) {
        if (!OpenPad(UINT(wParam)))
            m_inputs.OpenInputPad(UINT(wParam));
        return 0;
    }
    return CBallListDlg::WindowProc(message, wParam, lParam);
}

CCntSS3PTPSumDlg::CCntSS3PTPSumDlg() : CPairDlg(SumSpec(), std::make_unique<CCntSS3PTPSum>()) {}

CCntSS3PTPDiffDlg::CCntSS3PTPDiffDlg() : CPairDlg(DiffSpec(), std::make_unique<CCntSS3PTPDiff>()) {}

bool CCntSS3PTPDiffDlg::OpenPad(UINT edit) {
    if (edit != IDC_DIFF_EDIT)
        return false;
    IInput* pad = m_pInput ? m_pInput : BallApp().m_input;
    // True means handled, so with no pad, or one already open, the row's own pad is not tried
    // either.
    if (!pad || pad->IsWindow())
        return true;
    // Numbers 1 to 33 give a span of 32 and keys from -32 to 32 without 0. Each key types its
    // value and a comma; the separate "-" key allows ranges such as -3-2.
    const int span = CBallCondition::MaxNumber() - CBallCondition::MinNumber();
    pad->Create(GetSafeHwnd(), GetDlgItem(int(edit)), "BALLSIFT_POSDIFF", 0);
    char caption[16], typed[16];
    for (int v = -span; v <= span; ++v) {
        if (v == 0)
            continue;
        std::snprintf(caption, sizeof caption, "%d", v);
        std::snprintf(typed, sizeof typed, "%d,", v);
        pad->AddKey(caption, typed);
    }
    pad->AddKey("-", "-");
    pad->AddKey(",", ",");
    pad->SetAutoSeparator(",", 1);
    pad->SetKeyLayout(8, 0);
    pad->Show(SW_SHOW);
    return true;
}

int CPairCondition::Edit() {
    // RunDialog connects the dialog to this condition; the one that the dialog's constructor makes
    // just supplies tests, texts and the map size.
    if (m_difference) {
        CCntSS3PTPDiffDlg dlg;
        return RunDialog(dlg);
    }
    CCntSS3PTPSumDlg dlg;
    return RunDialog(dlg);
}
