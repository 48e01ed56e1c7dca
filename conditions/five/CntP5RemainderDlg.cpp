/*
 * Lets the user edit remainder conditions in a dialog with four tab pages, where a page turns its
 * controls into a CRemainderItemData row and shows a stored row again. Each page has a list window
 * that holds the rows and sends WM_LISTFLT_NOTIFY; OnListNotify in the page base answers by
 * calling the page's own Build, Show, Reset or ClearValues. A page must be created and then
 * initialised before its list can be used. The dialog fills the lists through ShowSub, one stored
 * item at a time. It reads them back through GetSubInstanceCount, GetSubState and GetSubData,
 * which share m_nCurInstance as the row position.
 */
#include "conditions/five/CntP5RemainderDlg.h"
#include "conditions/five/CntP5Remainder.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/ListRows.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// An auto check box toggles itself before its click is reported, so handlers can read the new
// state directly.
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// A plain radio button does not change its own state on a click. The OnCommand handlers set the
// pair through SetKeep, and a button of this style without such a handler would stay as it was.
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;
// Indexed by the digit itself, so the divisor buttons start at entry 3 and the remainder buttons
// at entry 0.
const char* const kDigitCaptions[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The application-wide parsers come first; otherwise the parent chain is searched, starting at the
// page itself, for the condition dialog that carries them. The result can be null, so callers test
// it before parsing.
IZovPubFunc* Parsers(CWnd* page) {
    if (IZovPubFunc* p = five::PubFunc())
        return p;
    for (CWnd* w = page; w; w = w->GetParent())
        if (auto* dlg = dynamic_cast<CBaseConditionDlg*>(w))
            return dlg->m_pPubFunc;
    return nullptr;
}

// The divisor buttons, 保留 / 排除 and 容错 at their places on a page.
void AddCommon(std::vector<DialogItem>* items, short divisorX, short divisorY, short keepX, short keepY) {
    items->push_back({0xFFFF, "Static", "除数", short(divisorX - 22), short(divisorY + 3), 20, 8, SS_LEFT});
    // Button i stands for divisor 3 + i, giving 3 to 7. Divisor, SetDivisor and OnCommand rely on
    // the same offset, so the order of kDivisors must match.
    for (int i = 0; i < 5; ++i)
        items->push_back({CRemainderPageBase::kDivisors[i], "Button", kDigitCaptions[3 + i],
                          short(divisorX + 15 * i), divisorY, 14, 14,
                          BS_RADIOBUTTON | BS_PUSHLIKE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0)});
    // WS_GROUP starts a new group here, which ends the divisor group and keeps arrow-key movement
    // within 保留 and 排除; the tolerance box below starts another group for the same reason.
    items->push_back(
        {CRemainderPageBase::IDC_KEEP, "Button", "保留", keepX, keepY, 30, 10, kRadio | WS_GROUP});
    items->push_back(
        {CRemainderPageBase::IDC_EXCLUDE, "Button", "排除", short(keepX + 32), keepY, 30, 10, kRadio});
    items->push_back({CRemainderPageBase::IDC_TOLERANCE, "Button", "容错", short(keepX + 64), keepY, 30, 10,
                      kCheck | WS_GROUP});
}

// An empty child page of the common size; each Template function appends its own controls to the
// items.
DialogTemplate PageTemplate(UINT id) {
    return DialogTemplate{id, "", 0, 0, 300, 201, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
}

CComboBox* Combo(CWnd* page) {
    return static_cast<CComboBox*>(page->GetDlgItem(int(CRemainderPageBase::IDC_KIND)));
}

// The pad on a page's edit with keys of the given captions; nothing while one is open.
IInput* OpenPadOn(CWnd* page, UINT edit, const char* keyword) {
    // There is one pad for the application, so a page gets null while it is already open and must
    // then add no keys to it.
    IInput* pad = five::App().m_input;
    if (!pad || pad->IsWindow())
        return nullptr;
    pad->Create(page->GetSafeHwnd(), page->GetDlgItem(int(edit)), keyword, 0);
    return pad;
}

// Both ends are included: 0 and 5 give six keys. A last value below the first gives none.
void AddNumberKeys(IInput* pad, int first, int last) {
    for (int v = first; v <= last; ++v) {
        const std::string key = std::to_string(v);
        pad->AddKey(key.c_str(), key.c_str());
    }
}

// Values of a parser's flags into the row.
bool ParseInto(CWnd* page, const CString& typed, bool digits, int max, RemainderItemRecord* r) {
    // Turns typed text into one flag per value, so flags[v] is 1 when v was chosen. With digits
    // true the text goes to the digit parser, otherwise to the parser for numbers that may have
    // several digits. On failure the record is left untouched and the caller has to dispose of the
    // row.
    IZovPubFunc* parsers = Parsers(page);
    if (!parsers)
        return false;
    // The parser takes a pointer to changeable text, so it works on a copy and the caller's string
    // stays as typed.
    CString text = typed, error;
    CUIntArray flags;
    const BOOL ok = digits ? parsers->ParseDigitFlags(&text, &flags, 0, max, &error)
                           : parsers->ParseNumberFlags(&text, &flags, 0, max, &error);
    if (!ok)
        return false;
    // Three limits apply: what the parser delivered, the 100 words of the record, and max. Words
    // beyond them keep the zero they got when the row was made.
    for (INT_PTR v = 0; v < flags.GetSize() && v < 100 && v <= max; ++v)
        r->flags[v] = flags.GetAt(v) ? 1 : 0;
    return true;
}

// ---- 4082 余数: the remainder of one value

class CRemainderPage : public CRemainderPageBase {
public:
    // The position in this array is the remainder the box stands for, and also the index of its
    // word in the record's flags.
    static constexpr UINT kBoxes[7] = {4660, 4661, 4662, 4663, 4664, 4665, 4666};
    static const DialogTemplate& Template() {
        // Built once, on the first call, and shared by later pages of this type.
        static const DialogTemplate t = [] {
            DialogTemplate d = PageTemplate(4082);
            d.items.push_back({0xFFFF, "Static", "选择类型", 5, 8, 32, 8, SS_LEFT});
            d.items.push_back(
                {IDC_KIND, "ComboBox", "", 40, 6, 80, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
            AddCommon(&d.items, 160, 5, 5, 28);
            d.items.push_back({0xFFFF, "Static", "余数", 138, 27, 20, 8, SS_LEFT});
            for (int k = 0; k < 7; ++k)
                d.items.push_back({kBoxes[k], "Button", kDigitCaptions[k], short(160 + 15 * k), 24, 14, 14,
                                   BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP | (k == 0 ? WS_GROUP : 0)});
            return d;
        }();
        return t;
    }
    CRemainderPage() : CRemainderPageBase(Template(), CRemainderItemData::VALUE) {}

protected:
    BOOL OnInitDialog() override {
        CRemainderPageBase::OnInitDialog();
        for (UINT id : kBoxes) {
            auto* box = new CBaseCheckBox;
            box->SubclassDlgItem(id, this);
            m_controls.emplace_back(box);
        }
        auto* kind = new CBaseComboBox;
        kind->SubclassDlgItem(IDC_KIND, this);
        m_controls.emplace_back(kind);
        return TRUE;
    }
    const UINT* RemainderButtons() const override { return kBoxes; }
    void ListRect(int* top, int* margin) const override { *top = 78, *margin = 81; }
    // The %d stays in the text as a pattern; OnListNotify passes it on to five::FillRowHead.
    const char* NameOf(const CRemainderItemData*) const override { return "余数%d"; }
    // The combo entry's item data holds the kind, because index and kind differ: with five
    // numbers, entries 0 to 4 are kinds 0 to 4, but entry 5 is kind 8. The bound of 8 keeps
    // position kinds from running into the fixed kinds 8, 9 and 10.
    void Fill() {
        CComboBox* kind = Combo(this);
        kind->ResetContent();
        char name[32];
        for (int p = 0; p < five::NumberCount() && p < 8; ++p)
            kind->SetItemData(kind->AddString(CRemainderItemData::ValueName(p, name, sizeof name)),
                              DWORD_PTR(p));
        for (int k : {8, 9, 10})
            kind->SetItemData(kind->AddString(CRemainderItemData::ValueName(k, name, sizeof name)),
                              DWORD_PTR(k));
    }
    // The combo is filled only while empty, since Reset runs again on later initialisations and on
    // LISTFLT_RESET and would otherwise add the entries twice.
    void Reset() override {
        if (Combo(this)->GetCount() == 0)
            Fill();
        Combo(this)->SetCurSel(0);
        SetKeep(true, true);
        SetDivisor(3);
        for (UINT id : kBoxes)
            CheckDlgButton(int(id), BST_UNCHECKED);
    }
    // Only the chosen remainders are cleared; the kind, the divisor and the keep and tolerance
    // settings stay for the next row.
    void ClearValues() override {
        for (UINT id : kBoxes)
            CheckDlgButton(int(id), BST_UNCHECKED);
    }
    // Returns a new row that the caller takes over, or null when no remainder is ticked. With
    // divisor 3 and boxes 0 and 2 ticked, flags[0] and flags[2] become 1 and the other words stay
    // 0.
    CRemainderItemData* Build() override {
        CRemainderItemData* row = NewRow();
        CComboBox* kind = Combo(this);
        // The kind comes from the item data, not from the index; without a selection kind 0 is
        // stored.
        row->m_record.kind = uint8_t(kind->GetCurSel() < 0 ? 0 : kind->GetItemData(kind->GetCurSel()));
        bool any = false;
        // Stores each flag and notes in the same expression whether at least one was set.
        for (int k = 0; k < 7; ++k)
            any |= (row->m_record.flags[k] = IsDlgButtonChecked(int(kBoxes[k])) ? 1 : 0) != 0;
        if (!any) {
            row->Destroy(TRUE);
            return nullptr;
        }
        return row;
    }
    void Show(const CRemainderItemData* row) override {
        CComboBox* kind = Combo(this);
        // Looks the kind up by item data. If the combo has no such kind, for example position kind
        // 6 while only five numbers are in use, the previous selection stays.
        for (int i = 0; i < kind->GetCount(); ++i)
            if (kind->GetItemData(i) == row->m_record.kind)
                kind->SetCurSel(i);
        // The divisor must be set before ShowRemainders, which reads it back from the buttons to
        // decide which boxes are visible. The ticks follow last, because that call also removes
        // ticks.
        SetDivisor(row->m_record.divisor);
        ShowRemainders();
        for (int k = 0; k < 7; ++k)
            CheckDlgButton(int(kBoxes[k]), row->m_record.flags[k] == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const UINT id = LOWORD(wParam);
        // Only clicks on the remainder boxes are handled here; the divisor, keep and tolerance
        // buttons are left to the base class.
        if (HIWORD(wParam) == BN_CLICKED &&
            std::find(std::begin(kBoxes), std::end(kBoxes), id) != std::end(kBoxes)) {
            InputChanged();
            return TRUE;
        }
        return CRemainderPageBase::OnCommand(wParam, lParam);
    }
};

// ---- 4121 余数个数: how many positions leave remainder r

class CRemainderCountPage : public CRemainderPageBase {
public:
    static constexpr UINT kRemainders[7] = {4696, 4697, 4698, 4699, 4700, 4701, 4702};
    static const DialogTemplate& Template() {
        static const DialogTemplate t = [] {
            DialogTemplate d = PageTemplate(4121);
            AddCommon(&d.items, 30, 5, 150, 8);
            d.items.push_back({0xFFFF, "Static", "余数", 8, 27, 20, 8, SS_LEFT});
            for (int k = 0; k < 7; ++k)
                d.items.push_back({kRemainders[k], "Button", kDigitCaptions[k], short(30 + 15 * k), 24, 14,
                                   14, BS_RADIOBUTTON | BS_PUSHLIKE | WS_TABSTOP | (k == 0 ? WS_GROUP : 0)});
            d.items.push_back({0xFFFF, "Static", "余数个数", 150, 27, 34, 8, SS_LEFT});
            d.items.push_back(
                {IDC_VALUES, "Edit", "", 186, 24, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
            return d;
        }();
        return t;
    }
    CRemainderCountPage() : CRemainderPageBase(Template(), CRemainderItemData::COUNT) {}

protected:
    BOOL OnInitDialog() override {
        CRemainderPageBase::OnInitDialog();
        for (UINT id : kRemainders) {
            auto* radio = new CBaseRadioButton;
            radio->SubclassDlgItem(id, this);
            m_controls.emplace_back(radio);
        }
        auto* edit = new CBaseEdit;
        edit->SubclassDlgItem(IDC_VALUES, this);
        m_controls.emplace_back(edit);
        return TRUE;
    }
    const UINT* RemainderButtons() const override { return kRemainders; }
    void ListRect(int* top, int* margin) const override { *top = 78, *margin = 81; }
    const char* NameOf(const CRemainderItemData*) const override { return "余数个数%d"; }
    // Ticks exactly one button for r from 0 to 6; another value clears them all, and Remainder
    // then returns -1.
    void SetRemainder(int r) {
        for (int k = 0; k < 7; ++k)
            CheckDlgButton(int(kRemainders[k]), k == r ? BST_CHECKED : BST_UNCHECKED);
    }
    // The result can be -1 after a change of divisor: with remainder 5 chosen under divisor 7, a
    // switch to 3 makes ShowRemainders untick button 5. Build then yields no row until a remainder
    // is picked again.
    int Remainder() const {
        for (int k = 0; k < 7; ++k)
            if (IsDlgButtonChecked(int(kRemainders[k])))
                return k;
        return -1;
    }
    void Reset() override {
        SetDivisor(3);
        SetRemainder(0);
        SetDlgItemText(IDC_VALUES, "");
        SetKeep(true, true);
    }
    void ClearValues() override { SetDlgItemText(IDC_VALUES, ""); }
    // The record's remainder says which remainder is counted, and flags[v] says that a count of v
    // is accepted. The upper limit is the number of positions, so with five numbers the counts run
    // from 0 to 5.
    CRemainderItemData* Build() override {
        const int r = Remainder();
        if (r < 0)
            return nullptr;
        CRemainderItemData* row = NewRow();
        row->m_record.remainder = uint8_t(r);
        CString text;
        GetDlgItemText(IDC_VALUES, text);
        if (!ParseInto(this, text, true, five::NumberCount(), &row->m_record)) {
            row->Destroy(TRUE);
            return nullptr;
        }
        return row;
    }
    void Show(const CRemainderItemData* row) override {
        SetDlgItemText(IDC_VALUES, row->ValuesToText(ItemId(), five::NumberCount()));
        // The remainder is ticked after ShowRemainders, so the buttons are first adjusted to the
        // row's own divisor rather than to the one shown before.
        SetDivisor(row->m_record.divisor);
        ShowRemainders();
        SetRemainder(row->m_record.remainder);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const UINT id = LOWORD(wParam);
        const auto* at = std::find(std::begin(kRemainders), std::end(kRemainders), id);
        if (HIWORD(wParam) == BN_CLICKED && at != std::end(kRemainders)) {
            // The distance from the start of the array is the remainder. These are plain radio
            // buttons, so the page has to tick the clicked one and clear the others itself.
            SetRemainder(int(at - std::begin(kRemainders)));
            ShowRemainders();
            InputChanged();
            return TRUE;
        }
        return CRemainderPageBase::OnCommand(wParam, lParam);
    }
    void OpenPad() override {
        if (IInput* pad = OpenPadOn(this, IDC_VALUES, "FIVESIFT_REM_DIVREM_COUNT")) {
            AddNumberKeys(pad, 0, five::NumberCount());
            pad->AddKey("-", "-");
            pad->Show(SW_SHOW);
        }
    }
};

// ---- 4016 余数排列: the per-position remainders as one number

class CRemainderArrangePage : public CRemainderPageBase {
public:
    enum : UINT { IDC_ARRANGE = 4298 };
    static const DialogTemplate& Template() {
        static const DialogTemplate t = [] {
            DialogTemplate d = PageTemplate(4016);
            AddCommon(&d.items, 30, 5, 150, 8);
            d.items.push_back({0xFFFF, "Static", "余数排列", 5, 26, 34, 8, SS_LEFT});
            d.items.push_back({IDC_ARRANGE, "Edit", "", 5, 37, 290, 36,
                               ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                               WS_EX_CLIENTEDGE});
            return d;
        }();
        return t;
    }
    CRemainderArrangePage() : CRemainderPageBase(Template(), CRemainderItemData::ARRANGE) {}

protected:
    BOOL OnInitDialog() override {
        CRemainderPageBase::OnInitDialog();
        auto* edit = new CBaseScrollEdit;
        edit->SubclassDlgItem(IDC_ARRANGE, this);
        m_controls.emplace_back(edit);
        // Sets the limit to 16,777,215 characters, so the length of the text is not what restricts
        // a pasted list; Build checks the number of arrangements instead.
        static_cast<CEdit*>(GetDlgItem(IDC_ARRANGE))->SetLimitText(0xFFFFFF);
        return TRUE;
    }
    void ListRect(int* top, int* margin) const override { *top = 117, *margin = 120; }
    const char* NameOf(const CRemainderItemData*) const override { return "余数排列%d"; }
    void Reset() override {
        SetDivisor(3);
        SetDlgItemText(IDC_ARRANGE, "");
        SetKeep(true, true);
    }
    void ClearValues() override { SetDlgItemText(IDC_ARRANGE, ""); }
    // The record is used differently here: flags[0] holds the number of arrangements and flags[1]
    // onwards their values, so two arrangements fill words 0 to 2. The row is created only after
    // the checks, so the early returns have nothing to dispose of.
    CRemainderItemData* Build() override {
        const int d = Divisor();
        IZovPubFunc* parsers = Parsers(this);
        if (d < 3 || !parsers)
            return nullptr;
        // Only remainders possible under the divisor may be typed: divisor 4 gives the alphabet
        // "0123".
        std::string digits;
        for (int k = 0; k < d; ++k)
            digits += char('0' + k);
        CString alphabet(digits.c_str()), text, error;
        GetDlgItemText(IDC_ARRANGE, text);
        // The edit has several lines; turning line ends into spaces lets the parser see one line
        // with separated entries.
        text.Replace("\r\n", " ");
        CUIntArray values;
        if (!parsers->ParseArrangementList(five::NumberCount(), &alphabet, &text, &values, &error))
            return nullptr;
        // The row holds 99 arrangements: a longer list is refused, never cut silently.
        if (values.GetSize() > 99) {
            MessageBox("余数排列不能超过99个，请重新输入！", "提示信息", MB_ICONINFORMATION);
            // Makes OnListNotify return -1 instead of 0, so the user does not get a second message
            // for the same input.
            m_told = true;
            return nullptr;
        }
        CRemainderItemData* row = NewRow();
        const INT_PTR count = values.GetSize();
        // The count takes the first of the 100 words, which is where the limit of 99 comes from.
        row->m_record.flags[0] = uint32_t(count);
        for (INT_PTR i = 0; i < count; ++i)
            row->m_record.flags[1 + i] = values.GetAt(i);
        return row;
    }
    void Show(const CRemainderItemData* row) override {
        SetDlgItemText(IDC_ARRANGE, row->ValuesToText(ItemId(), five::NumberCount()));
        SetDivisor(row->m_record.divisor);
    }
    void OpenPad() override {
        static const char* const keywords[5] = {"FIVESIFT_REM_DIV3ARRANGE", "FIVESIFT_REM_DIV4ARRANGE",
                                                "FIVESIFT_REM_DIV5ARRANGE", "FIVESIFT_REM_DIV6ARRANGE",
                                                "FIVESIFT_REM_DIV7ARRANGE"};
        // Divisor gives 0 when no button is ticked; falling back to 3 keeps d - 3 within the five
        // keywords, from index 0 for divisor 3 to index 4 for divisor 7.
        const int d = Divisor() < 3 ? 3 : Divisor();
        if (IInput* pad = OpenPadOn(this, IDC_ARRANGE, keywords[d - 3])) {
            AddNumberKeys(pad, 0, d - 1);
            pad->AddKey("*", "*");
            pad->SetAutoSeparator(",", five::NumberCount()); // one arrangement per N keys
            pad->Show(SW_SHOW);
        }
    }
};

// ---- 4120 其它余数: the sum of the remainders or its last digit

class CRemainderOtherPage : public CRemainderPageBase {
public:
    enum : UINT { IDC_LABEL = 4653 };
    static const DialogTemplate& Template() {
        static const DialogTemplate t = [] {
            DialogTemplate d = PageTemplate(4120);
            d.items.push_back({0xFFFF, "Static", "选择类型", 5, 8, 32, 8, SS_LEFT});
            d.items.push_back(
                {IDC_KIND, "ComboBox", "", 40, 6, 70, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
            AddCommon(&d.items, 160, 5, 150, 28);
            d.items.push_back({IDC_LABEL, "Static", "余数和", 5, 29, 32, 8, SS_LEFT});
            d.items.push_back(
                {IDC_VALUES, "Edit", "", 40, 26, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
            return d;
        }();
        return t;
    }
    CRemainderOtherPage() : CRemainderPageBase(Template(), CRemainderItemData::SUM) {}

protected:
    BOOL OnInitDialog() override {
        CRemainderPageBase::OnInitDialog();
        auto* kind = new CBaseComboBox;
        kind->SubclassDlgItem(IDC_KIND, this);
        m_controls.emplace_back(kind);
        auto* edit = new CBaseEdit;
        edit->SubclassDlgItem(IDC_VALUES, this);
        m_controls.emplace_back(edit);
        return TRUE;
    }
    void ListRect(int* top, int* margin) const override { *top = 65, *margin = 68; }
    const char* NameOf(const CRemainderItemData* row) const override {
        return row->m_record.kind == 1 ? "余数合%d" : "余数和%d";
    }
    // GetCurSel is -1 without a selection, which is read as kind 0. The cast is needed because
    // Combo takes a non-const page.
    int Kind() const { return std::max(0, Combo(const_cast<CRemainderOtherPage*>(this))->GetCurSel()); }
    // Selection and label are changed together, so the caption beside the edit agrees with the
    // kind Build will store.
    void SetKind(int kind) {
        Combo(this)->SetCurSel(kind);
        SetDlgItemText(IDC_LABEL, kind == 1 ? "余数合" : "余数和");
    }
    void Reset() override {
        // The order of the two strings matters: the index is stored as the kind, 0 for 余数和 and 1
        // for 余数合.
        if (Combo(this)->GetCount() == 0) {
            Combo(this)->AddString("余数和");
            Combo(this)->AddString("余数合");
        }
        SetKind(0);
        SetDivisor(3);
        SetDlgItemText(IDC_VALUES, "");
        SetKeep(true, true);
    }
    void ClearValues() override { SetDlgItemText(IDC_VALUES, ""); }
    CRemainderItemData* Build() override {
        const int kind = Kind(), d = Divisor();
        if (d < 3)
            return nullptr;
        CRemainderItemData* row = NewRow();
        row->m_record.kind = uint8_t(kind);
        CString text;
        GetDlgItemText(IDC_VALUES, text);
        // The last digit runs from 0 to 9. The sum reaches at most d - 1 for each position: five
        // numbers with divisor 7 give 5 * 6 = 30. The cap of 99 keeps the value inside the 100
        // flag words.
        const int max = kind == 1 ? 9 : std::min(99, five::NumberCount() * (d - 1));
        // The last digit is parsed digit by digit, but sums can have two digits and need the
        // number parser.
        if (!ParseInto(this, text, kind == 1, max, &row->m_record)) {
            row->Destroy(TRUE);
            return nullptr;
        }
        return row;
    }
    void Show(const CRemainderItemData* row) override {
        SetKind(row->m_record.kind == 1 ? 1 : 0);
        SetDlgItemText(IDC_VALUES, row->ValuesToText(ItemId(), five::NumberCount()));
        SetDivisor(row->m_record.divisor);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == IDC_KIND && HIWORD(wParam) == CBN_SELCHANGE) {
            // The combo has already changed its selection; calling SetKind with that same value
            // brings the label into line.
            SetKind(Kind());
            InputChanged();
            return TRUE;
        }
        return CRemainderPageBase::OnCommand(wParam, lParam);
    }
    void OpenPad() override {
        const int d = Divisor() < 3 ? 3 : Divisor();
        char keyword[40];
        // The keyword names both the divisor and the kind, for instance FIVESIFT_REM_DIV3SUMREM
        // for a sum with divisor 3.
        std::snprintf(keyword, sizeof keyword,
                      Kind() == 0 ? "FIVESIFT_REM_DIV%dSUMREM" : "FIVESIFT_REM_DIV%dHEREM", d);
        IInput* pad = OpenPadOn(this, IDC_VALUES, keyword);
        if (!pad)
            return;
        if (Kind() == 0) {
            const int last = five::NumberCount() * (d - 1);
            AddNumberKeys(pad, 0, last);
            pad->AddKey("-", "-");
            pad->AddKey(",", ",");
            // The keys 0 to last plus "-" and "," make last + 3 keys, and adding 9 rounds the
            // division by ten up. Five numbers with divisor 3 give last = 10, so 13 keys and 22 /
            // 10 = 2.
            pad->SetKeyLayout(10, (last + 3 + 9) / 10);
            pad->SetAutoSeparator(",", 2);
        } else {
            AddNumberKeys(pad, 0, 9);
            pad->AddKey("-", "-");
        }
        pad->Show(SW_SHOW);
    }
};

} // namespace

// ---- the page base

CRemainderPageBase::CRemainderPageBase(const DialogTemplate& tpl, int itemId)
    : CBaseChildDialog(tpl), m_itemId(itemId), m_tpl(tpl) {}

CRemainderPageBase::~CRemainderPageBase() = default;

BOOL CRemainderPageBase::Create(CWnd* parent) {
    return CDialog::Create(m_tpl, parent);
}

// Attaches the controls that AddCommon put on the page. Derived pages call this first and then
// attach their own, adding them to m_controls as well.
BOOL CRemainderPageBase::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    for (UINT id : kDivisors) {
        auto* radio = new CBaseRadioButton;
        radio->SubclassDlgItem(id, this);
        m_controls.emplace_back(radio);
    }
    for (UINT id : {UINT(IDC_KEEP), UINT(IDC_EXCLUDE)}) {
        auto* radio = new CBaseRadioButton;
        radio->SubclassDlgItem(id, this);
        m_controls.emplace_back(radio);
    }
    auto* box = new CBaseCheckBox;
    box->SubclassDlgItem(IDC_TOLERANCE, this);
    m_controls.emplace_back(box);
    return TRUE;
}

// Runs on each ResetControls of the dialog, not just once, so it has to cope with a list that
// already exists. The controls must have been attached by OnInitDialog before.
void CRemainderPageBase::Initialise() {
    char name[16];
    for (int k = 0; k < 10; ++k) {
        std::snprintf(name, sizeof name, "Num%d.bmp", k);
        skin::LoadSkinBitmap(m_pictures[k], name);
    }
    const auto picture = [this](UINT id, int digit) {
        CWnd* w = GetDlgItem(int(id));
        // FromHandlePermanent finds the object attached by SubclassDlgItem rather than a temporary
        // wrapper, so the cast sees its real type. A missing control, another type or a bitmap
        // that did not load leaves the text caption in place.
        auto* box = w ? dynamic_cast<CBaseCheckBox*>(CWnd::FromHandlePermanent(w->GetSafeHwnd())) : nullptr;
        if (box && m_pictures[digit].GetSafeHandle())
            box->SetBitmap(&m_pictures[digit]);
    };
    for (int i = 0; i < 5; ++i)
        picture(kDivisors[i], 3 + i);
    if (const UINT* buttons = RemainderButtons())
        for (int k = 0; k < 7; ++k)
            picture(buttons[k], k);
    // The list window is created only once. On the arrangement page it gets its context before
    // creation: 4298 is that page's IDC_ARRANGE, and the two numbers must stay equal.
    if (!m_list.GetSafeHwnd()) {
        if (m_itemId == CRemainderItemData::ARRANGE)
            m_list.SetContext(GetDlgItem(4298), Parsers(this));
        m_list.Create(this, IDC_LIST, 0);
    }
    // Reset picks the divisor, and ShowRemainders then depends on it, so the order matters.
    Reset();
    ShowRemainders();
    int top = 0, margin = 0;
    ListRect(&top, &margin);
    CRect client;
    GetClientRect(&client);
    if (m_list.GetSafeHwnd())
        m_list.MoveWindow(3, top, client.Width() - 6, client.Height() - margin);
}

// Returns 3 to 7, or 0 when no button is ticked; callers treat 0 as no usable divisor or replace
// it with 3.
int CRemainderPageBase::Divisor() const {
    for (int i = 0; i < 5; ++i)
        if (IsDlgButtonChecked(int(kDivisors[i])))
            return 3 + i;
    return 0;
}

// A value outside 3 to 7 matches no button and so clears them all.
void CRemainderPageBase::SetDivisor(int d) {
    for (int i = 0; i < 5; ++i)
        CheckDlgButton(int(kDivisors[i]), 3 + i == d ? BST_CHECKED : BST_UNCHECKED);
}

// Division by d leaves only the remainders 0 to d - 1, so the other buttons are hidden. They are
// unticked as well, because Build reads hidden buttons too: going from divisor 5 to 3 drops ticks
// on 3 and 4.
void CRemainderPageBase::ShowRemainders() {
    const UINT* buttons = RemainderButtons();
    if (!buttons)
        return;
    const int d = Divisor();
    for (int k = 0; k < 7; ++k) {
        if (k >= d)
            CheckDlgButton(int(buttons[k]), BST_UNCHECKED);
        if (CWnd* w = GetDlgItem(int(buttons[k])))
            w->ShowWindow(k < d ? SW_SHOW : SW_HIDE);
    }
}

// Fills in the settings shared by the four pages and hands the new row to the caller; kind,
// remainder and flags start at zero. m_loaded is set by hand because the row is built from
// controls and does not pass through Load.
CRemainderItemData* CRemainderPageBase::NewRow() const {
    auto* row = new CRemainderItemData;
    RemainderItemRecord& r = row->m_record;
    r.enabled = 1;
    r.keep = IsDlgButtonChecked(IDC_KEEP) ? 1 : 0;
    r.tolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
    r.divisor = uint8_t(Divisor());
    row->m_loaded = true;
    return row;
}

// Sets both radio buttons, so exactly one of them is ticked afterwards.
void CRemainderPageBase::SetKeep(bool keep, bool tolerance) {
    CheckDlgButton(IDC_KEEP, keep ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_EXCLUDE, keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_TOLERANCE, tolerance ? BST_CHECKED : BST_UNCHECKED);
}

// Controls can report changes before Initialise has created the list; those are dropped.
void CRemainderPageBase::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

// The code decides what lParam points to: a list control, a ListFltRow, an array of rows or a
// single item. Codes not handled here return 0.
LRESULT CRemainderPageBase::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP: {
        static const char* const contents[4] = {"余数", "余数个数", "余数排列", "其他余数"};
        const int page = m_itemId == CRemainderItemData::VALUE     ? 0
                         : m_itemId == CRemainderItemData::COUNT   ? 1
                         : m_itemId == CRemainderItemData::ARRANGE ? 2
                                                                   : 3;
        // The column positions are a contract with the cases below: 1 is the enabled check, 3 the
        // values text, 4 keep and 5 tolerance. Moving a column means changing the fill and check
        // cases too.
        const char* titles[6] = {"序号", "", "名称", contents[page], "保留", "容错"};
        const int widths[6] = {38, 25, page == 0 ? 60 : 70, page == 0 ? 170 : 160, 40, 40};
        five::ListColumns(reinterpret_cast<CBaseListCtrl*>(lParam), titles, widths, 6);
        return 1;
    }
    case LISTFLT_FILLROW: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        auto* row = dynamic_cast<CRemainderItemData*>(r->item);
        // An item that is not a remainder row is left unfilled, and 0 is returned.
        if (!row)
            return 0;
        five::FillRowHead(r->list, r->row, row->m_record.enabled != 0, NameOf(row));
        r->list->SetItemText(r->row, 3, row->ToText(m_itemId, five::NumberCount()));
        r->list->SetCheck(r->row, 4, row->m_record.keep ? TRUE : FALSE);
        r->list->SetCheck(r->row, 5, row->m_record.tolerance ? TRUE : FALSE);
        return 1;
    }
    // Adding and modifying build the row in the same way, from what the controls show now; the
    // result holds at most one row.
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        // RemoveAll drops only the pointers and does not delete the objects behind them.
        items->RemoveAll();
        // Cleared before each build, so a message shown for an earlier attempt does not turn this
        // result into -1.
        m_told = false;
        // Without a divisor Build is not called at all, and the array stays empty.
        if (CRemainderItemData* row = Divisor() ? Build() : nullptr)
            items->Add(row);
        // -1: the page has told the user why, the list window adds no message of its own.
        return items->GetSize() == 0 && m_told ? -1 : items->GetSize();
    }
    case LISTFLT_CHECKCHANGED: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        if (auto* row = dynamic_cast<CRemainderItemData*>(r->item)) {
            // The checks are written straight into the row, so GetSubState and GetSubData see them
            // without a new build. All three are read again, whichever one was clicked.
            row->m_record.enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
            row->m_record.keep = r->list->GetCheck(r->row, 4) ? 1 : 0;
            row->m_record.tolerance = r->list->GetCheck(r->row, 5) ? 1 : 0;
        }
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* row = dynamic_cast<CRemainderItemData*>(reinterpret_cast<CBaseSubData*>(lParam));
        if (!row) {
            // With no row to show, only the value inputs are emptied; divisor and keep settings
            // remain.
            ClearValues();
            return 1;
        }
        // The Show functions of the pages do not touch keep and tolerance, so they are restored
        // here for all four.
        SetKeep(row->m_record.keep != 0, row->m_record.tolerance != 0);
        Show(row);
        return 1;
    }
    case LISTFLT_RESET:
        Reset();
        return 1;
    default:
        return 0;
    }
}

BOOL CRemainderPageBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    const auto* divisor = std::find(std::begin(kDivisors), std::end(kDivisors), id);
    // Divisor and keep buttons are plain radio buttons and are ticked here by hand.
    if (note == BN_CLICKED && (divisor != std::end(kDivisors) || id == IDC_KEEP || id == IDC_EXCLUDE)) {
        if (divisor != std::end(kDivisors))
            SetDivisor(3 + int(divisor - std::begin(kDivisors)));
        else
            SetKeep(id == IDC_KEEP, IsDlgButtonChecked(IDC_TOLERANCE) != 0);
        ShowRemainders();
        InputChanged();
        return TRUE;
    }
    // The tolerance box has already toggled itself, and edits hold their own text, so the list
    // only needs to hear of the change.
    if ((note == BN_CLICKED && id == IDC_TOLERANCE) || note == EN_CHANGE) {
        InputChanged();
        return TRUE;
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

// The list's notifications and the request for the input pad are answered here; other messages go
// on to the base class.
LRESULT CRemainderPageBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER) {
        OpenPad();
        return 0;
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

// ---- the dialog

const DialogTemplate& CCntP5RemainderDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{
            IDD, "余数条件设置", 0, 0, 310, 249, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,   "宋体",         9, {}};
        d.items.push_back({IDC_TAB, "SysTabControl32", "", 5, 5, 300, 219, WS_TABSTOP});
        d.items.push_back({IDC_LEVEL_BOX, "Button", "本级容错", 12, 230, 45, 12, kCheck});
        d.items.push_back(
            {IDC_LEVEL_EDIT, "Edit", "", 60, 229, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        d.items.push_back({IDOK, "Button", "加入列表", 190, 229, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
        d.items.push_back({IDCANCEL, "Button", "退出", 250, 229, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
        return d;
    }();
    return t;
}

CCntP5RemainderDlg::CCntP5RemainderDlg(CWnd* parent) : CBaseConditionDlg(Template(), parent) {}
CCntP5RemainderDlg::~CCntP5RemainderDlg() = default;

BOOL CCntP5RemainderDlg::OnInitDialog() {
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // The base class gets pointers to the two level controls before its own OnInitDialog runs, so
    // that its set-up finds them attached.
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    return TRUE;
}

// The first call creates the pages and tabs; later calls keep them and only initialise the pages
// again.
void CCntP5RemainderDlg::ResetControls() {
    if (m_pages.empty()) {
        m_pages.push_back(std::make_unique<CRemainderPage>());
        m_pages.push_back(std::make_unique<CRemainderCountPage>());
        m_pages.push_back(std::make_unique<CRemainderArrangePage>());
        m_pages.push_back(std::make_unique<CRemainderOtherPage>());
        static const char* const titles[4] = {"余数", "余数个数", "余数排列", "其它余数"};
        CRect client;
        GetClientRect(&client);
        m_tab.MoveWindow(5, 5, client.Width() - 10, client.Height() - 50);
        for (int i = 0; i < 4; ++i) {
            CRemainderPageBase* page = m_pages[size_t(i)].get();
            // The dialog is the parent, which lets Parsers reach it by walking up from the page.
            // The window must exist before its size is read below and before Initialise uses its
            // controls.
            page->Create(this);
            m_tab.AddTab(i, titles[i], page);
            CRect r;
            page->GetWindowRect(&r);
            // GetWindowRect gives screen coordinates, so only the width and height are taken from
            // it.
            page->MoveWindow(6, 25, r.Width(), r.Height());
        }
        m_tab.SetCurSel(0);
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    for (auto& page : m_pages)
        page->Initialise();
}

// Returns null for an item id without a page, and callers must handle that.
CRemainderPageBase* CCntP5RemainderDlg::PageOf(int subId) const {
    for (const auto& page : m_pages)
        if (page->ItemId() == subId)
            return page.get();
    return nullptr;
}

// Null when the id has no page, its list does not exist yet, the position is negative or the item
// found is not a remainder row.
CRemainderItemData* CCntP5RemainderDlg::CurrentRow(int subId) const {
    CRemainderPageBase* page = PageOf(subId);
    if (!page || !page->List().GetSafeHwnd() || m_nCurInstance < 0)
        return nullptr;
    return dynamic_cast<CRemainderItemData*>(page->List().GetItem(m_nCurInstance));
}

int CCntP5RemainderDlg::GetSubInstanceCount(int subId, int* count) {
    CRemainderPageBase* page = PageOf(subId);
    if (!page)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = page->List().GetSafeHwnd() ? page->List().GetItemCount() : 0;
    // Counting also rewinds the row position, so it has to come before GetSubState and GetSubData
    // are asked for the rows of this item.
    m_nCurInstance = 0;
    return 1;
}

void CCntP5RemainderDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    CRemainderPageBase* page = PageOf(subId);
    if (page && data) {
        // The stored item of this data, for its length.
        DWORD length = 0;
        // The length is not passed in, so it is found by comparing data pointers with the record's
        // items. The pointer must therefore be the record's own: for a copy the length stays 0 and
        // Load refuses the row as too short.
        for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
            if (m_pRecord->items[i].data == data)
                length = m_pRecord->items[i].dataLength;
        auto* row = new CRemainderItemData;
        // A loaded row is handed to the list; a refused one is destroyed here and does not appear.
        if (row->Load(data, format, length))
            page->List().AddItem(row);
        else
            row->Destroy(TRUE);
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

// Returns the row's enabled flag. Without a current row the result is also 0, but then keep and
// inTolerance are not written, so the caller must not rely on them.
int CCntP5RemainderDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    const CRemainderItemData* row = CurrentRow(subId);
    if (!row)
        return 0;
    *keep = int(row->m_record.keep);
    *inTolerance = int(row->m_record.tolerance);
    return int(row->m_record.enabled);
}

// Returns what Store gives for the current row, or -1 with a null data pointer when there is none.
int CCntP5RemainderDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    CRemainderItemData* row = CurrentRow(subId);
    return row ? row->Store(data) : -1;
}

BOOL CCntP5RemainderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_LEVEL_BOX) {
        // The base class handles the click first; only then is the edit enabled or disabled to
        // match the box.
        const BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
        m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
        return handled;
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}
