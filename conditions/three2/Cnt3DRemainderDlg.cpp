/*
 * Builds the pages of the remainder settings dialog and moves items between the stored condition
 * record and the lists on those pages. A shared page base owns the divisor, keep/exclude and
 * tolerance controls and turns clicks and edits into a message to the list window. The list window
 * answers through notify codes, with which a page draws rows, builds an item from its controls or
 * shows an item in them. On loading, ResetControls must run before ShowSub, because a sub id has
 * no page until then. On saving, the count, state and data getters read the rows back at the
 * current instance.
 */
#include "conditions/three2/Cnt3DRemainderDlg.h"
#include "conditions/three2/Cnt3DRemainder.h"
#include "conditions/three2/ListRows.h"
#include "conditions/three2/SubData.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/condition/ImportTextFiles.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The check box style toggles itself, but the radio style does not: a click changes nothing until
// OnCommand calls SetKeep or SetDivisor.
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;

// Takes the application's parsers first. Otherwise it climbs the parent windows to the first
// condition dialog, however many windows lie between, and returns that dialog's pointer. The
// result can be null, so the build cases test it before parsing.
IZovPubFunc* Parsers(CWnd* page) {
    if (IZovPubFunc* p = TriSift2App().m_pubFunc)
        return p;
    for (CWnd* w = page; w; w = w->GetParent())
        if (auto* dlg = dynamic_cast<CBaseConditionDlg*>(w))
            return dlg->m_pPubFunc;
    return nullptr;
}

// The divisor radios, keep / exclude and 容错 at their places on a page.
void AddCommon(std::vector<DialogItem>* items, short divisorX, short divisorY, short step, short keepX,
               short keepY, short toleranceX) {
    // Button i stands for divisor 3 + i. With divisorX 160 and step 15, "3" is placed at 160 and
    // "7" at 220. WS_GROUP on the first button alone makes the five one group for the arrow keys.
    for (int i = 0; i < 5; ++i) {
        static const char* const captions[5] = {"3", "4", "5", "6", "7"};
        const char* caption = captions[i];
        items->push_back({CRemainderPageBase::kDivisors[i], "Button", caption, short(divisorX + step * i),
                          divisorY, 14, 14,
                          BS_RADIOBUTTON | BS_PUSHLIKE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0)});
    }
    // WS_GROUP here ends the divisor group, and the one on the tolerance box ends this pair, so
    // the arrow keys do not run from one choice into the next.
    items->push_back(
        {CRemainderPageBase::IDC_KEEP, "Button", "保留", keepX, keepY, 30, 10, kRadio | WS_GROUP});
    items->push_back(
        {CRemainderPageBase::IDC_EXCLUDE, "Button", "排除", short(keepX + 32), keepY, 30, 10, kRadio});
    items->push_back({CRemainderPageBase::IDC_TOLERANCE, "Button", "容错", toleranceX, short(keepY + 1), 30,
                      8, kCheck | WS_GROUP});
}

// DS_CONTROL with WS_CHILD lets the Tab key walk through the page's controls as if they belonged
// to the parent dialog. The item list starts empty and is filled by the page's Template.
DialogTemplate PageTemplate(UINT id) {
    return DialogTemplate{id, "", 0, 0, 300, 201, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
}

// The index is the stored source value and also the combo box position, so changing the order
// would give existing items another meaning.
const char* const kSourceChoices[6] = {"百位余数", "十位余数", "个位余数",
                                       "和值余数", "合值余数", "跨度余数"};

// ---- page 1002: remainders of one source ----

class CRemainderPage : public CRemainderPageBase {
public:
    enum : UINT { IDD = 1002 };
    // Index k is the box for remainder k, and the same k indexes the values of an item.
    static constexpr UINT kBoxes[7] = {9226, 9227, 9228, 9229, 9230, 9231, 9232};
    static const DialogTemplate& Template() {
        // Built on the first call and kept until the program ends, so the reference given to the
        // base constructor stays valid.
        static const DialogTemplate t = [] {
            DialogTemplate d = PageTemplate(IDD);
            d.items.push_back({0xFFFF, "Static", "选择类型", 5, 6, 32, 8, SS_LEFT});
            d.items.push_back(
                {IDC_SOURCE, "ComboBox", "", 45, 4, 83, 116, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
            d.items.push_back({0xFFFF, "Static", "除数", 135, 6, 20, 8, SS_LEFT});
            AddCommon(&d.items, 160, 3, 15, 5, 25, 69);
            d.items.push_back({0xFFFF, "Static", "余数", 135, 26, 20, 8, SS_LEFT});
            // Boxes for all remainders up to 6 are made here, enough for divisor 7;
            // ShowDivisorBoxes hides those a smaller divisor cannot give.
            for (int k = 0; k < 7; ++k) {
                static const char* const captions[7] = {"0", "1", "2", "3", "4", "5", "6"};
                const char* caption = captions[k];
                d.items.push_back({kBoxes[k], "Button", caption, short(160 + 15 * k), 23, 14, 14,
                                   BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP | (k == 0 ? WS_GROUP : 0)});
            }
            return d;
        }();
        return t;
    }
    CRemainderPage() : CRemainderPageBase(Template(), 1) {}

    // The page owns the new item until the list takes it. Null data or a failed Load destroys the
    // item, so such a record gets no row and is not counted by GetSubInstanceCount.
    void AddStored(const BYTE* data, BYTE format, DWORD length) override {
        auto* item = new CRemainderSubData;
        if (data && item->Load(data, format, length))
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
    }

    // Boxes 0 .. m - 1 shown, the others hidden and cleared.
    void ShowDivisorBoxes() {
        // With divisor 4, boxes 0 to 3 stay and 4 to 6 are hidden. Clearing the hidden ones
        // matters because the build case reads all seven boxes: a check left on 5 would otherwise
        // go into an item for divisor 4.
        const int m = Divisor();
        for (int k = 0; k < 7; ++k) {
            CWnd* box = GetDlgItem(int(kBoxes[k]));
            if (!box)
                continue;
            if (k >= m)
                CheckDlgButton(int(kBoxes[k]), BST_UNCHECKED);
            box->ShowWindow(k < m ? SW_SHOW : SW_HIDE);
        }
    }

protected:
    // The base runs first to wrap the shared controls. Each box must be wrapped before Picture is
    // called, since Picture looks for the wrapper object attached to the window.
    BOOL OnInitDialog() override {
        CRemainderPageBase::OnInitDialog();
        for (int k = 0; k < 7; ++k) {
            auto* box = new CBaseCheckBox;
            box->SubclassDlgItem(kBoxes[k], this);
            m_controls.emplace_back(box);
            Picture(kBoxes[k], k);
        }
        auto* source = static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE));
        for (const char* s : kSourceChoices)
            source->AddString(s);
        return TRUE;
    }
    // This is in client pixels, as Prepare passes it to MoveWindow, while the positions in the
    // template are dialog units.
    int ListTop() const override { return 76; }
    void ResetInput() override {
        static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE))->SetCurSel(0);
        SetKeep(true, true);
        SetDivisor(3);
        // Must follow SetDivisor, because the number of visible boxes is read back from the
        // radios.
        ShowDivisorBoxes();
        for (UINT id : kBoxes)
            CheckDlgButton(int(id), BST_UNCHECKED);
    }
    // The base has already set the radios when it calls this, so Divisor() gives the new choice.
    // Clicks on other buttons need no work here; the base still reports them to the list.
    void OnInputClick(UINT id) override {
        if (id == IDC_KEEP || id == IDC_EXCLUDE ||
            std::find(std::begin(kDivisors), std::end(kDivisors), id) != std::end(kDivisors))
            ShowDivisorBoxes();
    }
    // The meaning of lParam depends on the code: the list control for SETUP, a row for FILLROW and
    // CHECKCHANGED, an array to fill for the build codes, and an item or null for SHOWITEM. A
    // result of 0 means that nothing was built or that the code is unknown.
    LRESULT OnListNotify(int code, LPARAM lParam) override {
        // The cases below use positions in this table as plain column numbers (1 enabled, 5 keep,
        // 6 tolerance), so a column inserted or moved here needs the same change in FILLROW and
        // CHECKCHANGED.
        static const tri2::ListColumn columns[] = {
            {"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 60, CBaseListCtrl::SORT_TEXT},
            {"类型", 70, CBaseListCtrl::SORT_TEXT},
            {"余数", 140, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK},
        };
        switch (code) {
        case LISTFLT_SETUP:
            tri2::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), columns, 7);
            return 1;
        case LISTFLT_FILLROW: {
            auto* r = reinterpret_cast<ListFltRow*>(lParam);
            // The unchecked cast relies on both AddStored and the build cases of this page making
            // CRemainderSubData.
            const RemainderBlob& m = static_cast<CRemainderSubData*>(r->item)->m;
            char number[16];
            std::snprintf(number, sizeof number, "%d", r->row + 1);
            r->list->SetItemText(r->row, 0, number);
            r->list->SetCheck(r->row, 1, m.enabled != 0);
            tri2::NameRow(r->list, r->row, 2, "余数");
            // A stored source above 5 gives an empty cell instead of an index past the six names.
            r->list->SetItemText(r->row, 3, m.source < 6 ? kSourceChoices[m.source] : "");
            // Divisor 5 with values[1] and values[4] set gives "除5余数: 1 4 ".
            std::string text = "除" + std::to_string(int(m.divisor)) + "余数: ";
            for (int v = 0; v < 100; ++v)
                if (m.values[v] == 1)
                    text += std::to_string(v) + " ";
            r->list->SetItemText(r->row, 4, text.c_str());
            r->list->SetCheck(r->row, 5, m.keep != 0);
            r->list->SetCheck(r->row, 6, m.tolerance != 0);
            return 1;
        }
        case LISTFLT_BUILDADD:
        case LISTFLT_BUILDMODIFY: {
            auto* items = reinterpret_cast<CPtrArray*>(lParam);
            // Emptied first, so that a refused build hands back no item.
            items->RemoveAll();
            auto* item = new CRemainderSubData;
            item->m.enabled = 1;
            const int source = static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE))->GetCurSel();
            // GetCurSel gives -1 when nothing is selected; max turns that into source 0, where the
            // cast to BYTE alone would store 255.
            item->m.source = BYTE(std::max(0, source));
            item->m.keep = IsDlgButtonChecked(IDC_KEEP) ? 1 : 0;
            item->m.tolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
            item->m.divisor = BYTE(Divisor());
            bool any = false;
            // The assignment inside the expression stores 0 or 1 for each box while any records
            // whether one was checked. Because |= does not stop early, all seven values are
            // written.
            for (int k = 0; k < 7; ++k)
                any |= (item->m.values[k] = IsDlgButtonChecked(int(kBoxes[k])) ? 1 : 0) != 0;
            // An item without a remainder is refused. It was never put into the array, so it has
            // to be destroyed here.
            if (!any) {
                item->Destroy(TRUE);
                return 0;
            }
            items->Add(item);
            return 1;
        }
        case LISTFLT_CHECKCHANGED: {
            auto* r = reinterpret_cast<ListFltRow*>(lParam);
            // The ticks in the row are written back into the item, because GetSubState later reads
            // the item and not the list cells.
            RemainderBlob& m = static_cast<CRemainderSubData*>(r->item)->m;
            m.enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
            m.keep = r->list->GetCheck(r->row, 5) ? 1 : 0;
            m.tolerance = r->list->GetCheck(r->row, 6) ? 1 : 0;
            return 1;
        }
        case LISTFLT_SHOWITEM: {
            auto* item = reinterpret_cast<CRemainderSubData*>(lParam);
            // Without an item the controls keep what they show; the two pages with an edit clear
            // it instead.
            if (!item)
                return 1;
            static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE))
                ->SetCurSel(item->m.source < 6 ? item->m.source : 0);
            // The order counts: ShowDivisorBoxes reads the radios set here and clears the boxes it
            // hides, and the stored remainders are ticked after that.
            SetDivisor(item->m.divisor);
            ShowDivisorBoxes();
            for (int k = 0; k < 7; ++k)
                CheckDlgButton(int(kBoxes[k]), item->m.values[k] == 1 ? BST_CHECKED : BST_UNCHECKED);
            SetKeep(item->m.keep != 0, item->m.tolerance != 0);
            return 1;
        }
        case LISTFLT_RESET:
            ResetInput();
            return 1;
        default:
            return 0;
        }
    }
};

// ---- page 1003: remainder patterns ----

class CRemainderArrangePage : public CRemainderPageBase {
public:
    enum : UINT { IDD = 1003, IDC_PATTERNS = 1222, IDC_IMPORT = 7044 };
    static const DialogTemplate& Template() {
        static const DialogTemplate t = [] {
            DialogTemplate d = PageTemplate(IDD);
            d.items.push_back({0xFFFF, "Static", "除数", 3, 6, 20, 8, SS_LEFT});
            AddCommon(&d.items, 27, 3, 15, 191, 5, 267);
            d.items.push_back({0xFFFF, "Static", "余数排列", 3, 21, 33, 8, SS_LEFT});
            d.items.push_back({IDC_PATTERNS, "Edit", "", 3, 35, 294, 40,
                               ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                               WS_EX_CLIENTEDGE});
            d.items.push_back({IDC_IMPORT, "Button", "导入", 262, 19, 35, 12, WS_TABSTOP});
            return d;
        }();
        return t;
    }
    CRemainderArrangePage() : CRemainderPageBase(Template(), 2) {}

    // Both stored forms become a CRemainderListSubData, which is why GetSubData can report format
    // 2 for everything on this page.
    void AddStored(const BYTE* data, BYTE format, DWORD length) override {
        auto* item = new CRemainderListSubData;
        bool loaded = false;
        if (data && format == 1) {
            // An older list inside a remainder record: shown and kept as the list form.
            CRemainderSubData old;
            if (old.Load(data, format, length)) {
                item->m_enabled = BYTE(old.m.enabled);
                item->m_keep = BYTE(old.m.keep);
                item->m_tolerance = BYTE(old.m.tolerance);
                item->m_divisor = old.m.divisor;
                // In the older form values[0] is the count and the patterns follow from index 1.
                // The clamp keeps a bad count from indexing outside the 100 entries. Values 2, 12,
                // 201 give the patterns 12 and 201 and the text "012 201 ", where %03d restores
                // the leading zero.
                const int n = std::clamp(int(old.m.values[0]), 0, 99);
                char buf[16];
                for (int i = 1; i <= n; ++i) {
                    item->m_values.push_back(uint16_t(old.m.values[i]));
                    std::snprintf(buf, sizeof buf, "%03d ", int(old.m.values[i]));
                    item->m_text += buf;
                }
                loaded = true;
            }
        } else if (data) {
            loaded = item->Load(data, format, length) != 0;
        }
        if (loaded)
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
    }

protected:
    BOOL OnInitDialog() override {
        CRemainderPageBase::OnInitDialog();
        auto* edit = new CBaseScrollEdit;
        edit->SubclassDlgItem(IDC_PATTERNS, this);
        m_controls.emplace_back(edit);
        auto* import = new CBaseButton;
        import->SubclassDlgItem(IDC_IMPORT, this);
        m_controls.emplace_back(import);
        return TRUE;
    }
    // Returning the edit makes the base treat its EN_CHANGE as input, and on this page it also
    // makes Prepare pass the edit to the list window.
    CWnd* InputEdit() override { return GetDlgItem(IDC_PATTERNS); }
    int ListTop() const override { return 128; }
    void ResetInput() override {
        SetDlgItemText(IDC_PATTERNS, "");
        SetDivisor(3);
        SetKeep(true, true);
    }
    // The base calls InputChanged after this returns, so the list is told once the import has
    // ended.
    void OnInputClick(UINT id) override {
        if (id == IDC_IMPORT)
            ImportTextFiles(GetDlgItem(IDC_PATTERNS));
    }
    // True means the request is dealt with, even when there is no pad or it is already open;
    // WindowProc then stops there. False, for any other control, lets the message go on to the
    // base dialog.
    bool OpenPad(UINT id) override {
        if (id != IDC_PATTERNS)
            return false;
        IInput* pad = TriSift2App().m_input;
        if (!pad || pad->IsWindow())
            return true;
        pad->Create(GetSafeHwnd(), GetDlgItem(int(id)), "TRISIFT2_REM_ARRANGE", 0);
        // Divisor() answers 3 even when no radio is checked, so the radios are tested directly.
        // Without a choice no digit key is added. Divisor 5 gives the keys 0 to 4, followed by
        // "*".
        bool checked = false;
        for (UINT d : kDivisors)
            checked |= IsDlgButtonChecked(int(d)) != 0;
        for (int k = 0; checked && k < Divisor(); ++k) {
            const char key[2] = {char('0' + k), 0};
            pad->AddKey(key, key);
        }
        pad->AddKey("*", "*");
        // The 3 agrees with the three digits a pattern has in the item text.
        pad->SetAutoSeparator(",", 3);
        pad->Show(SW_SHOW);
        return true;
    }
    // Follows the same protocol as the remainder page, but its rows hold CRemainderListSubData and
    // there is no source column, so keep is column 4 and tolerance column 5.
    LRESULT OnListNotify(int code, LPARAM lParam) override {
        static const tri2::ListColumn columns[] = {
            {"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 70, CBaseListCtrl::SORT_TEXT},
            {"排列", 200, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK},
        };
        switch (code) {
        case LISTFLT_SETUP:
            tri2::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), columns, 6);
            return 1;
        case LISTFLT_FILLROW: {
            auto* r = reinterpret_cast<ListFltRow*>(lParam);
            auto* item = static_cast<CRemainderListSubData*>(r->item);
            char number[16];
            std::snprintf(number, sizeof number, "%d", r->row + 1);
            r->list->SetItemText(r->row, 0, number);
            r->list->SetCheck(r->row, 1, item->m_enabled != 0);
            tri2::NameRow(r->list, r->row, 2, "余数排列");
            r->list->SetItemText(
                r->row, 3,
                ("除" + std::to_string(int(item->m_divisor)) + "余数排列：" + item->m_text).c_str());
            r->list->SetCheck(r->row, 4, item->m_keep != 0);
            r->list->SetCheck(r->row, 5, item->m_tolerance != 0);
            return 1;
        }
        case LISTFLT_BUILDADD:
        case LISTFLT_BUILDMODIFY: {
            auto* items = reinterpret_cast<CPtrArray*>(lParam);
            items->RemoveAll();
            CString text, error;
            GetDlgItemText(IDC_PATTERNS, text);
            // Patterns typed on separate lines are joined with spaces, so the parser gets one
            // line.
            text.Replace("\r\n", " ");
            const int m = Divisor();
            std::string digits;
            // The allowed digits are the possible remainders: divisor 4 gives "0123".
            for (int k = 0; k < m; ++k)
                digits += char('0' + k);
            CString alphabet(digits.c_str());
            CUIntArray values;
            IZovPubFunc* parsers = Parsers(this);
            // No parser, or text it does not accept, builds nothing and leaves the array empty.
            if (!parsers || !parsers->ParseArrangementList(3, &alphabet, &text, &values, &error))
                return 0;
            auto* item = new CRemainderListSubData;
            item->m_keep = IsDlgButtonChecked(IDC_KEEP) ? 1 : 0;
            item->m_tolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
            item->m_divisor = BYTE(m);
            char buf[16];
            // Repeated patterns are dropped and the first place of each is kept, with m_values and
            // m_text growing together. Parsed values 12, 201, 12 give two patterns and the text
            // "012 201 ".
            for (int i = 0; i < values.GetSize(); ++i) {
                const uint16_t v = uint16_t(values.GetAt(i));
                if (std::find(item->m_values.begin(), item->m_values.end(), v) != item->m_values.end())
                    continue;
                item->m_values.push_back(v);
                std::snprintf(buf, sizeof buf, "%03d ", int(v));
                item->m_text += buf;
            }
            items->Add(item);
            return 1;
        }
        case LISTFLT_CHECKCHANGED: {
            auto* r = reinterpret_cast<ListFltRow*>(lParam);
            auto* item = static_cast<CRemainderListSubData*>(r->item);
            item->m_enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
            item->m_keep = r->list->GetCheck(r->row, 4) ? 1 : 0;
            item->m_tolerance = r->list->GetCheck(r->row, 5) ? 1 : 0;
            return 1;
        }
        case LISTFLT_SHOWITEM: {
            auto* item = reinterpret_cast<CRemainderListSubData*>(lParam);
            // Only the edit is cleared; the divisor, keep and tolerance choices stay for the next
            // entry.
            if (!item) {
                SetDlgItemText(IDC_PATTERNS, "");
                return 1;
            }
            SetKeep(item->m_keep != 0, item->m_tolerance != 0);
            // The stored text goes back into the edit and is parsed again on a modify, so the form
            // written when the item was built must remain one that ParseArrangementList accepts.
            SetDlgItemText(IDC_PATTERNS, item->m_text.c_str());
            SetDivisor(item->m_divisor);
            return 1;
        }
        case LISTFLT_RESET:
            ResetInput();
            return 1;
        default:
            return 0;
        }
    }
};

// ---- page 1004: remainder sums and their tails ----

class CRemainderSumPage : public CRemainderPageBase {
public:
    enum : UINT { IDD = 1004, IDC_KIND = 1224, IDC_VALUES = 1223 };
    static const DialogTemplate& Template() {
        static const DialogTemplate t = [] {
            DialogTemplate d = PageTemplate(IDD);
            d.items.push_back({0xFFFF, "Static", "选择类型", 5, 6, 32, 8, SS_LEFT});
            d.items.push_back(
                {IDC_SOURCE, "ComboBox", "", 40, 4, 83, 116, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
            d.items.push_back({0xFFFF, "Static", "除数", 132, 6, 20, 8, SS_LEFT});
            AddCommon(&d.items, 152, 3, 15, 195, 25, 265);
            d.items.push_back({IDC_KIND, "Static", "余数和", 5, 26, 32, 8, SS_LEFT});
            d.items.push_back(
                {IDC_VALUES, "Edit", "", 40, 23, 151, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
            return d;
        }();
        return t;
    }
    CRemainderSumPage() : CRemainderPageBase(Template(), 3) {}

    // Loads as the remainder page does, but values[v] here flags the sum or tail v, and text holds
    // the list shown in the edit.
    void AddStored(const BYTE* data, BYTE format, DWORD length) override {
        auto* item = new CRemainderSubData;
        if (data && item->Load(data, format, length))
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
    }

protected:
    BOOL OnInitDialog() override {
        CRemainderPageBase::OnInitDialog();
        auto* edit = new CBaseEdit;
        edit->SubclassDlgItem(IDC_VALUES, this);
        m_controls.emplace_back(edit);
        auto* source = static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE));
        source->AddString("余数和");
        source->AddString("余数合");
        return TRUE;
    }
    CWnd* InputEdit() override { return GetDlgItem(IDC_VALUES); }
    int ListTop() const override { return 76; }
    // With no selection GetCurSel is -1, which counts as source 0, the plain sum.
    int Source() { return std::max(0, static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE))->GetCurSel()); }
    // Changes the combo box and the label together so they cannot disagree. SetCurSel sends no
    // CBN_SELCHANGE, so calling this from OnCommand does not lead back into it.
    void ShowSource(int source) {
        static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE))->SetCurSel(source);
        SetDlgItemText(IDC_KIND, source == 1 ? "余数合" : "余数和");
    }
    void ResetInput() override {
        SetDlgItemText(IDC_VALUES, "");
        ShowSource(0);
        SetKeep(true, true);
        SetDivisor(3);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // Taken before the base sees it, because the base would report the change without updating
        // the label.
        if (LOWORD(wParam) == IDC_SOURCE && HIWORD(wParam) == CBN_SELCHANGE) {
            ShowSource(Source());
            InputChanged();
            return TRUE;
        }
        return CRemainderPageBase::OnCommand(wParam, lParam);
    }
    bool OpenPad(UINT id) override {
        if (id != IDC_VALUES)
            return false;
        IInput* pad = TriSift2App().m_input;
        if (!pad || pad->IsWindow())
            return true;
        // The upper limit is passed shifted left by eight bits. Three remainders of m add up to at
        // most 3 * (m - 1), so divisor 5 gives 12 << 8 = 3072. A tail is one digit, hence 2304,
        // which is 9 << 8.
        if (Source() == 0)
            pad->Create(GetSafeHwnd(), GetDlgItem(int(id)), "TRISIFT2_REM_SUM", (3 * Divisor() - 3) << 8);
        else
            pad->Create(GetSafeHwnd(), GetDlgItem(int(id)), "TRISIFT2_REM_SUMTAIL", 2304);
        pad->Show(SW_SHOW);
        return true;
    }
    LRESULT OnListNotify(int code, LPARAM lParam) override {
        static const tri2::ListColumn columns[] = {
            {"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 70, CBaseListCtrl::SORT_TEXT},
            {"余数", 200, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK},
        };
        switch (code) {
        case LISTFLT_SETUP:
            tri2::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), columns, 6);
            return 1;
        case LISTFLT_FILLROW: {
            auto* r = reinterpret_cast<ListFltRow*>(lParam);
            const RemainderBlob& m = static_cast<CRemainderSubData*>(r->item)->m;
            const char* kind = m.source == 1 ? "余数合" : "余数和";
            char number[16];
            std::snprintf(number, sizeof number, "%d", r->row + 1);
            r->list->SetItemText(r->row, 0, number);
            r->list->SetCheck(r->row, 1, m.enabled != 0);
            tri2::NameRow(r->list, r->row, 2, kind);
            // The text may fill its array without a closing zero, so the length is bounded by the
            // array size before a string is made.
            const std::string text(m.text, strnlen(m.text, sizeof m.text));
            r->list->SetItemText(r->row, 3,
                                 ("除" + std::to_string(int(m.divisor)) + kind + "：" + text).c_str());
            r->list->SetCheck(r->row, 4, m.keep != 0);
            r->list->SetCheck(r->row, 5, m.tolerance != 0);
            return 1;
        }
        case LISTFLT_BUILDADD:
        case LISTFLT_BUILDMODIFY: {
            auto* items = reinterpret_cast<CPtrArray*>(lParam);
            items->RemoveAll();
            const int source = Source(), m = Divisor();
            CString text, error;
            GetDlgItemText(IDC_VALUES, text);
            CUIntArray flags;
            IZovPubFunc* parsers = Parsers(this);
            // The range follows the choice of source: 0 to 18 for a sum with divisor 7, 0 to 6
            // with divisor 3, and 0 to 9 for a tail with every divisor.
            if (!parsers || !parsers->ParseNumberFlags(&text, &flags, 0, source == 0 ? 3 * m - 3 : 9, &error))
                return 0;
            auto* item = new CRemainderSubData;
            item->m.enabled = 1;
            item->m.source = BYTE(source);
            item->m.keep = IsDlgButtonChecked(IDC_KEEP) ? 1 : 0;
            item->m.tolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
            item->m.divisor = BYTE(m);
            std::string values;
            // The flags are indexed by value, and the limit of 100 keeps the writes inside values.
            // Flags at 0, 3 and 5 build "0,3,5,", and the loop after this one removes the last
            // comma. The text is thus in rising order whatever order was typed.
            for (int v = 0; v < 100 && v < flags.GetSize(); ++v)
                if (flags.GetAt(v)) {
                    item->m.values[v] = 1;
                    values += std::to_string(v) + ",";
                }
            while (!values.empty() && values.back() == ',')
                values.pop_back();
            // The copy stops one byte short of the array. The longest list the ranges allow, 0 to
            // 18, takes 46 characters.
            std::memcpy(item->m.text, values.c_str(), std::min(values.size(), sizeof item->m.text - 1));
            items->Add(item);
            return 1;
        }
        case LISTFLT_CHECKCHANGED: {
            auto* r = reinterpret_cast<ListFltRow*>(lParam);
            RemainderBlob& m = static_cast<CRemainderSubData*>(r->item)->m;
            m.enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
            m.keep = r->list->GetCheck(r->row, 4) ? 1 : 0;
            m.tolerance = r->list->GetCheck(r->row, 5) ? 1 : 0;
            return 1;
        }
        case LISTFLT_SHOWITEM: {
            auto* item = reinterpret_cast<CRemainderSubData*>(lParam);
            if (!item) {
                SetDlgItemText(IDC_VALUES, "");
                return 1;
            }
            SetKeep(item->m.keep != 0, item->m.tolerance != 0);
            // Any source other than 1 is shown as the plain sum, the same reading FILLROW uses for
            // the row.
            ShowSource(item->m.source == 1 ? 1 : 0);
            SetDivisor(item->m.divisor);
            SetDlgItemText(IDC_VALUES,
                           std::string(item->m.text, strnlen(item->m.text, sizeof item->m.text)).c_str());
            return 1;
        }
        case LISTFLT_RESET:
            ResetInput();
            return 1;
        default:
            return 0;
        }
    }
};

} // namespace

// ---- the page base ----

CRemainderPageBase::CRemainderPageBase(const DialogTemplate& tpl, int subId)
    : CBaseChildDialog(tpl), m_subId(subId), m_tpl(tpl) {}

CRemainderPageBase::~CRemainderPageBase() = default;

BOOL CRemainderPageBase::Create(CWnd* parent) {
    return CDialog::Create(m_tpl, parent);
}

// Wraps the controls that AddCommon placed; a derived page calls this first and then wraps its
// own. The wrappers are handed to m_controls, so they outlast this call.
BOOL CRemainderPageBase::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    for (int i = 0; i < 5; ++i) {
        auto* radio = new CBaseRadioButton;
        radio->SubclassDlgItem(kDivisors[i], this);
        m_controls.emplace_back(radio);
        Picture(kDivisors[i], 3 + i);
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

// FromHandlePermanent finds only an object already attached to the window, so the control has to
// be subclassed beforehand. The bitmap is passed by address and therefore lives in m_pictures and
// not in a local. If the picture cannot be loaded, the button keeps its caption.
void CRemainderPageBase::Picture(UINT id, int digit) {
    auto* box = dynamic_cast<CBaseCheckBox*>(CWnd::FromHandlePermanent(GetDlgItem(int(id))->GetSafeHwnd()));
    char name[16];
    std::snprintf(name, sizeof name, "Num%d.bmp", digit);
    if (box && skin::LoadSkinBitmap(m_pictures[digit], name))
        box->SetBitmap(&m_pictures[digit]);
}

// Runs on each ResetControls. The list window is created once; if creation fails, m_created stays
// false and the next call tries again. The input controls are reset every time.
void CRemainderPageBase::Prepare() {
    if (!m_created) {
        // The pattern page hands the list window its edit and the parsers.
        if (CWnd* edit = m_subId == 2 ? InputEdit() : nullptr)
            m_list.SetContext(edit, Parsers(this));
        m_created = m_list.Create(this, IDC_LIST, 0) != FALSE;
    }
    ResetInput();
    CRect client;
    GetClientRect(&client);
    // The list fills the page below ListTop with a margin of 5 pixels: in a client area 300 high
    // with top 76 it is 219 high.
    const int top = ListTop();
    if (m_created)
        m_list.MoveWindow(5, top, client.Width() - 10, client.Height() - top - 5);
}

// Reads the radios, which are the only place the choice is kept. If none is checked the answer is
// 3, so callers get a value from 3 to 7.
int CRemainderPageBase::Divisor() const {
    for (int i = 0; i < 5; ++i)
        if (IsDlgButtonChecked(int(kDivisors[i])))
            return 3 + i;
    return 3;
}

// Sets all five buttons, since the radios do not clear each other. A value outside 3 to 7 leaves
// none checked, and Divisor() then answers 3.
void CRemainderPageBase::SetDivisor(int m) {
    for (int i = 0; i < 5; ++i)
        CheckDlgButton(int(kDivisors[i]), 3 + i == m ? BST_CHECKED : BST_UNCHECKED);
}

// Writes both radios so that exactly one of them is checked, whichever was before.
void CRemainderPageBase::SetKeep(bool keep, bool tolerance) {
    CheckDlgButton(IDC_KEEP, keep ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_EXCLUDE, keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_TOLERANCE, tolerance ? BST_CHECKED : BST_UNCHECKED);
}

// The list does not exist until Prepare has created it, and changes before that are not reported.
// SendMessage returns only after the list has handled the message, so the controls must already
// hold their new state.
void CRemainderPageBase::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

BOOL CRemainderPageBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    const bool divisor = std::find(std::begin(kDivisors), std::end(kDivisors), id) != std::end(kDivisors);
    // The clicked state is set first, then the page adapts, then the list is told; telling it
    // earlier would let it see the old choice. The tolerance box has toggled itself by now and
    // needs no work of its own.
    if (note == BN_CLICKED && (divisor || id == IDC_KEEP || id == IDC_EXCLUDE || id == IDC_TOLERANCE)) {
        // The position of the id gives the divisor: the third button has index 2 and so means 5.
        if (divisor)
            SetDivisor(
                3 + int(std::find(std::begin(kDivisors), std::end(kDivisors), id) - std::begin(kDivisors)));
        // The tolerance state is read and passed back unchanged, because SetKeep writes all three
        // buttons.
        if (id == IDC_KEEP || id == IDC_EXCLUDE)
            SetKeep(id == IDC_KEEP, IsDlgButtonChecked(IDC_TOLERANCE) != 0);
        OnInputClick(id);
        InputChanged();
        return TRUE;
    }
    // Covers the page's own buttons, such as the remainder boxes and the import button. The page
    // handles the click and the list is told before the base dialog gets the command.
    if (note == BN_CLICKED) {
        OnInputClick(id);
        InputChanged();
        return CBaseChildDialog::OnCommand(wParam, lParam);
    }
    // InputEdit() is tested first because the remainder page has no edit. The id comparison
    // ignores EN_CHANGE from other edits.
    if ((note == EN_CHANGE && InputEdit() && id == UINT(InputEdit()->GetDlgCtrlID())) ||
        (note == CBN_SELCHANGE && id == IDC_SOURCE)) {
        InputChanged();
        return TRUE;
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

// The result of OnListNotify goes straight back to the list window that sent the message. For the
// input helper message wParam is the control id, and OpenPad decides whether it is handled here.
LRESULT CRemainderPageBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER && OpenPad(UINT(wParam)))
        return 0;
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

// ---- the dialog ----

const DialogTemplate& CCnt3DRemainderDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{
            IDD, "余数条件设置", 0, 0, 316, 252, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,   "宋体",         9, {}};
        d.items.push_back({IDC_TAB, "SysTabControl32", "", 4, 5, 308, 220, WS_TABSTOP});
        d.items.push_back({IDC_LEVEL_BOX, "Button", "本级容错", 17, 228, 45, 14, kCheck});
        d.items.push_back(
            {IDC_LEVEL_EDIT, "Edit", "", 72, 228, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        d.items.push_back({IDOK, "Button", "加入列表", 186, 228, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
        d.items.push_back({IDCANCEL, "Button", "退出", 243, 228, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
        return d;
    }();
    return t;
}

CCnt3DRemainderDlg::CCnt3DRemainderDlg(CWnd* parent) : CBaseConditionDlg(Template(), parent) {}

CCnt3DRemainderDlg::~CCnt3DRemainderDlg() = default;

// The wrappers, the two level pointers and the zeroed m_shown counters are set before the base
// call, so whatever that call reaches through virtual methods finds them ready. The edit is
// enabled afterwards, from the state the box has by then.
BOOL CCnt3DRemainderDlg::OnInitDialog() {
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    for (int& n : m_shown)
        n = 0;
    CBaseConditionDlg::OnInitDialog();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    return TRUE;
}

void CCnt3DRemainderDlg::ResetControls() {
    // Pages are made on the first call only; later calls just prepare them again. Their order
    // matters, because Page() takes index subId - 1. Each window is created before AddTab receives
    // the page.
    if (m_pages.empty()) {
        m_pages.push_back(std::make_unique<CRemainderPage>());
        m_pages.push_back(std::make_unique<CRemainderArrangePage>());
        m_pages.push_back(std::make_unique<CRemainderSumPage>());
        static const char* const titles[3] = {"余数", "余数排列", "其它余数"};
        for (int i = 0; i < 3; ++i) {
            m_pages[size_t(i)]->Create(this);
            m_tab.AddTab(i, titles[i], m_pages[size_t(i)].get());
        }
        m_tab.SetCurSel(0);
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    for (int i : {0, 2, 1})
        m_pages[size_t(i)]->Prepare();
}

// Null for a sub id outside 1 to 3 and also before ResetControls has made the pages, so callers
// must test the result.
CRemainderPageBase* CCnt3DRemainderDlg::Page(int subId) const {
    return subId >= 1 && subId <= 3 && size_t(subId) <= m_pages.size() ? m_pages[size_t(subId - 1)].get()
                                                                       : nullptr;
}

// ShowSub receives no length, so it is looked up in the record by counting the items with this sub
// id. With ids 1, 2, 1, 2, sub id 2 and instance 1, the item at index 1 raises seen to 1 and the
// one at index 3 matches. No match or no record gives 0.
DWORD CCnt3DRemainderDlg::StoredLength(int subId, int instance) const {
    int seen = 0;
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId && seen++ == instance)
            return m_pRecord->items[i].dataLength;
    return 0;
}

int CCnt3DRemainderDlg::GetSubInstanceCount(int subId, int* count) {
    CRemainderPageBase* page = Page(subId);
    if (!page)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = page->List().GetItemCount();
    // GetSubState and GetSubData both read the row at m_nCurInstance, so a new count starts them
    // at the first row.
    m_nCurInstance = 0;
    return 1;
}

void CCnt3DRemainderDlg::ShowSub(int subId, int, int, int, const BYTE* data, BYTE format) {
    if (CRemainderPageBase* page = Page(subId)) {
        // Counts the stored items shown for this sub id and so tells StoredLength which one this
        // is. It rises even if AddStored rejects the item; otherwise the next item would be given
        // the wrong length. Items of one sub id must therefore arrive in record order.
        int& shown = m_shown[subId - 1];
        page->AddStored(data, format, StoredLength(subId, shown));
        ++shown;
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

int CCnt3DRemainderDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    CRemainderPageBase* page = Page(subId);
    CBaseSubData* item = page ? page->List().GetItem(m_nCurInstance) : nullptr;
    // The page decides which of the two item types is in the row, so both are tried. With no page
    // or no row both casts give null: the result is 0 and the two outputs are left untouched.
    if (auto* list = dynamic_cast<CRemainderListSubData*>(item)) {
        *keep = list->m_keep ? 1 : 0;
        *inTolerance = list->m_tolerance ? 1 : 0;
        return list->m_enabled ? 1 : 0;
    }
    if (auto* r = dynamic_cast<CRemainderSubData*>(item)) {
        *keep = r->m.keep ? 1 : 0;
        *inTolerance = r->m.tolerance ? 1 : 0;
        return r->m.enabled ? 1 : 0;
    }
    return 0;
}

int CCnt3DRemainderDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *data = nullptr;
    *format = subId == 1 ? 1 : 2;
    CRemainderPageBase* page = Page(subId);
    CBaseSubData* item = page ? page->List().GetItem(m_nCurInstance) : nullptr;
    // Without an item the result is -1 and *data stays null; otherwise the item writes its own
    // bytes and the result of Store is passed on.
    return item ? item->Store(data) : -1;
}
