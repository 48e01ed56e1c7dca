/*
 * Builds the remainder dialog with one list page for each of the five sub-conditions, and moves
 * settings between controls and RemainderItem records. The pages share one class, and m_subId
 * decides which controls exist and which fields count. Build reads the controls into new rows, and
 * ShowItem writes a row back to the controls. Update then adapts the controls to the chosen
 * divisor or, on page 4, to the two group boxes. Combo positions are stored directly as the
 * record's type, so their order must agree with CCntSSRemainder::Judge.
 */
#include "conditions/ball2/CntSSRemainderDlg.h"
#include "conditions/ball2/CntSSRemainder.h"
#include "platform/Controls.h"
#include <cstdio>
#include <cstring>

namespace {

using P = CRemainderPage;
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;
const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;

// Layout of one page and its list; the three numbers go to CListPage with the row name.
struct PageInfo {
    const char* caption;
    UINT templateId;
    const char* rowName;
    int listTop, nameWidth, contentWidth;
};
// Indexed by sub-condition id minus 1, so the order is fixed.
const PageInfo kPages[5] = {
    {"余数", 9003, "余数", 70, 70, 240},
    {"余数个数", 8354, "余数个数", 70, 70, 240},
    {"余数未出个数", 9006, "余数未出个数", 70, 90, 220},
    {"连续余数个数", 9007, "连续余数个数", 110, 90, 220},
    {"其它余数", 8349, "其它余数", 70, 70, 240},
};

// The text sits 2 units lower than y to line up with the controls of the same row. Labels share
// the id 0xFFFF because no code looks them up.
void Label(std::vector<DialogItem>* items, const char* text, short x, short y, short cx) {
    items->push_back({0xFFFF, "Static", text, x, short(y + 2), cx, 10, 0});
}

// 保留 / 排除 / 容错 of one group at x.
void KeepGroup(std::vector<DialogItem>* items, UINT keep, UINT exclude, UINT tolerance, short x, short y) {
    // WS_GROUP here and on the tolerance box limits the radio group to these two buttons.
    items->push_back({keep, "Button", "保留", x, y, 30, 12, kRadio | WS_GROUP});
    items->push_back({exclude, "Button", "排除", short(x + 32), y, 30, 12, kRadio});
    items->push_back({tolerance, "Button", "容错", short(x + 64), y, 30, 12, kBox | WS_GROUP});
}

// The 最大邻断 and 最大邻出 groups of a run page, under the radios.
void RunGroups(std::vector<DialogItem>* items, const char* gap, const char* run) {
    // Both groups have the same layout, 18 units apart, but their own ids, because they can be
    // filled in together and give two separate rows.
    items->push_back({P::IDC_GAP_BOX, "Button", gap, 4, 20, 150, 12, kBox | WS_GROUP});
    items->push_back({P::IDC_GAP_EDIT, "Edit", "", 156, 19, 60, 13, ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
                      WS_EX_CLIENTEDGE});
    KeepGroup(items, P::IDC_GAP_KEEP, P::IDC_GAP_EXCLUDE, P::IDC_GAP_TOLERANCE, 222, 20);
    items->push_back({P::IDC_RUN_BOX, "Button", run, 4, 38, 150, 12, kBox | WS_GROUP});
    items->push_back({P::IDC_RUN_EDIT, "Edit", "", 156, 37, 60, 13, ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
                      WS_EX_CLIENTEDGE});
    KeepGroup(items, P::IDC_RUN_KEEP, P::IDC_RUN_EXCLUDE, P::IDC_RUN_TOLERANCE, 222, 38);
}

// All five templates are built on the first call. The vector does not grow afterwards, so the
// returned references stay valid.
const DialogTemplate& PageTemplate(int subId) {
    static std::vector<DialogTemplate> templates;
    if (templates.empty())
        for (int id = 1; id <= 5; ++id) {
            DialogTemplate t{kPages[id - 1].templateId, "", 0,      0, 320, 185,
                             WS_CHILD | DS_CONTROL,     0,  "宋体", 9, {}};
            auto& items = t.items;
            // Pages 1 and 5 have the type combo in the top row, which moves the divisors down to
            // 16.
            const short divisorTop = id == 1 || id == 5 ? 16 : 2;
            Label(&items, "除数", 4, divisorTop, 30);
            ball2::AddNumberButtons(&items, P::Divisors(), 36, divisorTop, true);
            if (id == 1 || id == 5) {
                Label(&items, "选择类型", 4, 2, 34);
                items.push_back({P::IDC_TYPE, "ComboBox", "", 40, 2, 80, 100,
                                 CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
                KeepGroup(&items, P::IDC_KEEP, P::IDC_EXCLUDE, P::IDC_TOLERANCE, 222, 2);
            }
            if (id == 1) {
                Label(&items, "余数", 4, 30, 30);
                ball2::AddNumberButtons(&items, P::RemainderBoxes(), 36, 30, false);
            } else if (id == 2) {
                Label(&items, "余数", 4, 16, 30);
                ball2::AddNumberButtons(&items, P::RemainderRadios(), 36, 16, true);
                KeepGroup(&items, P::IDC_KEEP, P::IDC_EXCLUDE, P::IDC_TOLERANCE, 222, 30);
                Label(&items, "个数", 4, 30, 30);
            } else if (id == 3) {
                KeepGroup(&items, P::IDC_KEEP, P::IDC_EXCLUDE, P::IDC_TOLERANCE, 222, 16);
                Label(&items, "余数未出个数", 4, 16, 52);
            } else if (id == 4) {
                RunGroups(&items, "最大邻断（最大相邻未出余数个数）", "最大邻出（最大相邻连出余数个数）");
            } else {
                Label(&items, "数值", 4, 30, 30);
            }
            // Page 1 gets no edit, since its input is the remainder boxes, and page 4 has its two
            // edits from RunGroups.
            if (id == 2 || id == 5)
                items.push_back({P::IDC_EDIT, "Edit", "", 36, 29, 160, 13,
                                 ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE});
            if (id == 3)
                items.push_back({P::IDC_EDIT, "Edit", "", 58, 15, 138, 13,
                                 ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE});
            templates.push_back(t);
        }
    return templates[size_t(subId - 1)];
}

// The cast is unchecked: the item must be a CRemainderItemData, as NewRow and Build create.
RemainderItem& RecordOf(CBaseSubData* item) {
    return static_cast<CRemainderItemData*>(item)->m_item;
}

} // namespace

// The last value is the number of the first button, so 9214 stands for divisor 4 and 9221 for 11.
const ball2::NumberButtons& CRemainderPage::Divisors() {
    static const ball2::NumberButtons b{{9214, 9215, 9216, 9217, 9218, 9219, 9220, 9221}, 4};
    return b;
}
// Eleven boxes cover 0 to 10, all remainders of the largest divisor, 11.
const ball2::NumberButtons& CRemainderPage::RemainderBoxes() {
    static const ball2::NumberButtons b{{9226, 9227, 9228, 9229, 9230, 9231, 9232, 9233, 9234, 9235, 9236},
                                        0};
    return b;
}
const ball2::NumberButtons& CRemainderPage::RemainderRadios() {
    static const ball2::NumberButtons b{{9222, 9239, 9240, 9241, 9242, 9243, 9244, 9245, 9246, 9247, 9248},
                                        0};
    return b;
}

// subId must be 1 to 5, as it indexes kPages without a check.
CRemainderPage::CRemainderPage(int subId)
    : CListPage(PageTemplate(subId), subId, kPages[subId - 1].rowName, kPages[subId - 1].nameWidth,
                kPages[subId - 1].contentWidth, kPages[subId - 1].listTop) {}

// Attaches the control classes to what the page's template holds, and fills the combo.
void CRemainderPage::SkinControls() {
    Numbers(Divisors(), true);
    if (m_subId == 1)
        Numbers(RemainderBoxes(), false);
    if (m_subId == 2)
        Numbers(RemainderRadios(), true);
    if (auto* combo = Skin<CBaseComboBox>(IDC_TYPE)) {
        if (m_subId == 1) {
            // The order gives the stored type: with six numbers, entries 0 to 5 are the positions,
            // then 6 is the sum, 7 the sum tail and 8 the span.
            const int n = CBall2Condition::NumberCount();
            for (int k = 1; k <= n; ++k) {
                char text[32];
                std::snprintf(text, sizeof text, "第%d位余数", k);
                combo->AddString(text);
            }
            for (const char* text : {"和值余数", "合值余数", "边距余数"})
                combo->AddString(text);
        } else {
            // Entry 0 is the remainder sum and entry 1 its last digit, as Judge reads type for id
            // 5.
            combo->AddString("余数和");
            combo->AddString("余数合");
        }
    }
    // The two groups of the run page reuse ids of other pages' number buttons.
    if (m_subId == 4) {
        for (UINT id : {IDC_GAP_KEEP, IDC_GAP_EXCLUDE, IDC_RUN_KEEP, IDC_RUN_EXCLUDE})
            Skin<CBaseRadioButton>(id);
        for (UINT id : {IDC_GAP_BOX, IDC_GAP_TOLERANCE, IDC_RUN_BOX, IDC_RUN_TOLERANCE})
            Skin<CBaseCheckBox>(id);
        Skin<CBaseEdit>(IDC_GAP_EDIT);
        Skin<CBaseEdit>(IDC_RUN_EDIT);
        // Page 4 has none of the single-group controls below.
        return;
    }
    Skin<CBaseRadioButton>(IDC_KEEP);
    Skin<CBaseRadioButton>(IDC_EXCLUDE);
    Skin<CBaseCheckBox>(IDC_TOLERANCE);
    Skin<CBaseEdit>(IDC_EDIT);
}

CBaseSubData* CRemainderPage::NewRow() const {
    return new CRemainderItemData;
}

// Hands out pointers into the row itself, so a write through them changes the row, and they last
// no longer than it does.
void CRemainderPage::Flags(CBaseSubData* item, int** enabled, int** keep, int** tolerance) const {
    RemainderItem& r = RecordOf(item);
    *enabled = &r.enabled;
    *keep = &r.keep;
    *tolerance = &r.tolerance;
}

// Has to follow each change of the divisor or of a group box, since it reads both from the
// controls.
void CRemainderPage::Update() {
    // Remainders run from 0 to d - 1, so divisor 4 passes 3 as the last number to show.
    const int d = CheckedNumber(Divisors(), 4);
    if (m_subId == 1)
        ShowNumbers(RemainderBoxes(), d - 1);
    if (m_subId == 2)
        ShowNumbers(RemainderRadios(), d - 1);
    // A group's edit, radios and tolerance box can be used only while its own box is checked.
    if (m_subId == 4)
        for (UINT box : {IDC_GAP_BOX, IDC_RUN_BOX}) {
            const BOOL on = IsChecked(box) ? TRUE : FALSE;
            const bool gap = box == IDC_GAP_BOX;
            for (UINT id :
                 {gap ? IDC_GAP_EDIT : IDC_RUN_EDIT, gap ? IDC_GAP_KEEP : IDC_RUN_KEEP,
                  gap ? IDC_GAP_EXCLUDE : IDC_RUN_EXCLUDE, gap ? IDC_GAP_TOLERANCE : IDC_RUN_TOLERANCE})
                if (CWnd* w = GetDlgItem(int(id))) {
                    if (auto* edit = dynamic_cast<CBaseEdit*>(w))
                        edit->EnableWindow(on);
                    else
                        w->EnableWindow(on);
                }
        }
}

// Restores the defaults: divisor 4, keep, tolerance on, first type, and no group or remainder box
// checked.
void CRemainderPage::ResetInput() {
    // Clearing every button first keeps the old divisor from staying checked beside the new one.
    for (UINT id : Divisors().ids)
        SetChecked(id, false);
    CheckNumber(Divisors(), 4);
    if (m_subId == 4) {
        for (UINT box : {IDC_GAP_BOX, IDC_RUN_BOX})
            SetChecked(box, false);
        SetDlgItemText(IDC_GAP_EDIT, "");
        SetDlgItemText(IDC_RUN_EDIT, "");
        for (UINT id : {IDC_GAP_KEEP, IDC_RUN_KEEP, IDC_GAP_TOLERANCE, IDC_RUN_TOLERANCE})
            SetChecked(id, true);
        for (UINT id : {IDC_GAP_EXCLUDE, IDC_RUN_EXCLUDE})
            SetChecked(id, false);
        // Runs after the boxes are unchecked, so that it disables the inputs of both groups.
        Update();
        return;
    }
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE)))
        combo->SetCurSel(0);
    SetChecked(IDC_EXCLUDE, false);
    SetChecked(IDC_KEEP, true);
    SetChecked(IDC_TOLERANCE, true);
    if (m_subId == 1)
        for (UINT id : RemainderBoxes().ids)
            SetChecked(id, false);
    if (m_subId == 2) {
        for (UINT id : RemainderRadios().ids)
            SetChecked(id, false);
        CheckNumber(RemainderRadios(), 0);
    }
    // Comes last because the remainder buttons depend on the divisor set above.
    Update();
}

// Pad ranges have to match the ranges that Build gives to ParseInto, or the pad would offer values
// the row refuses.
bool CRemainderPage::PadFor(UINT edit, ball2::PadSpec* spec) {
    const int n = CBall2Condition::NumberCount();
    // Digits 0 to 9, used for absent remainders, both run groups and the last digit of the sum.
    spec->keySet = 0x900;
    if (m_subId == 2 && edit == IDC_EDIT) {
        spec->keyword = "BALLSIFT2_REM_REMAMOUNT";
        // At most all n numbers share one remainder: 0x600 for six numbers.
        spec->keySet = n << 8;
    } else if (m_subId == 3 && edit == IDC_EDIT) {
        spec->keyword = "BALLSIFT2_REM_REMAPPEAR";
    } else if (m_subId == 4 && (edit == IDC_GAP_EDIT || edit == IDC_RUN_EDIT)) {
        spec->keyword = edit == IDC_GAP_EDIT ? "BALLSIFT2_REM_REMCONTINUE" : "BALLSIFT2_REM_REMCONTINUE2";
    } else if (m_subId == 5 && edit == IDC_EDIT) {
        const int d = CheckedNumber(Divisors(), 4);
        if (ComboIndex(IDC_TYPE) == 0) {
            spec->keyword = d > 7 ? "BALLSIFT2_REM_REMSUM2" : "BALLSIFT2_REM_REMSUM";
            // Each number adds at most d - 1: six numbers under divisor 8 reach 42, which gives
            // 0x2A00.
            spec->keySet = (n * (d - 1)) << 8;
        } else {
            spec->keyword = "BALLSIFT2_REM_REMSUMTIAL";
        }
    } else {
        // Other edits have no pad, and page 1 has no edit at all.
        return false;
    }
    return true;
}

// Adds a row for each valid input and returns the size of the list, which also counts rows that
// were in it before. An input that gives no valid row adds nothing.
int CRemainderPage::Build(CPtrArray* items, bool modify) {
    const int n = CBall2Condition::NumberCount();
    const int d = CheckedNumber(Divisors(), 4);
    IZovPubFunc* pub = ball2::PubFuncOf(this);
    // Fills the fields common to all pages; flags and remainder are left to the caller. An
    // unchecked keep button means exclude, stored as 0.
    auto make = [&](BYTE type, UINT keep, UINT tolerance) {
        auto* item = new CRemainderItemData;
        RemainderItem& r = item->m_item;
        r.type = type;
        r.divisor = BYTE(d);
        r.enabled = 1;
        r.keep = IsChecked(keep) ? 1 : 0;
        r.tolerance = IsChecked(tolerance) ? 1 : 0;
        return item;
    };
    // Takes over the item: it either goes into the list or is destroyed at once, so the caller
    // must not use it afterwards.
    auto keepIf = [&](CRemainderItemData* item, bool ok) {
        if (ok)
            items->Add(item);
        else
            item->Destroy(TRUE);
    };
    switch (m_subId) {
    case 1: {
        auto* item = make(BYTE(ComboIndex(IDC_TYPE)), IDC_KEEP, IDC_TOLERANCE);
        bool any = false;
        // Stops at the divisor, so a box still checked from a larger one is not stored: with
        // divisor 5 just 0 to 4 are read.
        for (int r = 0; r < d && r < int(RemainderBoxes().ids.size()); ++r)
            if (IsChecked(RemainderBoxes().ids[size_t(r)]))
                any = true, item->m_item.remainderFlags[r] = 1;
        // Without a flagged remainder the row could not hit any ticket, so it is dropped.
        keepIf(item, any);
        break;
    }
    case 2: {
        auto* item = make(0, IDC_KEEP, IDC_TOLERANCE);
        // The parsed values are how many numbers may have this remainder, hence the range 0 to n.
        item->m_item.remainder = BYTE(CheckedNumber(RemainderRadios(), 0));
        keepIf(item, ball2::ParseInto(pub, false, EditText(IDC_EDIT), 0, n, item->m_item.valueFlags, 128));
        break;
    }
    case 3: {
        auto* item = make(0, IDC_KEEP, IDC_TOLERANCE);
        keepIf(item, ball2::ParseInto(pub, false, EditText(IDC_EDIT), 0, 9, item->m_item.valueFlags, 128));
        break;
    }
    case 4:
        // With both boxes checked a new entry can give two rows, type 0 for the gap and type 1 for
        // the run.
        if (IsChecked(IDC_GAP_BOX)) {
            auto* item = make(0, IDC_GAP_KEEP, IDC_GAP_TOLERANCE);
            keepIf(item,
                   ball2::ParseInto(pub, false, EditText(IDC_GAP_EDIT), 0, 9, item->m_item.valueFlags, 128));
        }
        // A modification replaces one row, so the run group is skipped once the gap group has
        // given a row; if the gap text was refused, the run row still goes in.
        if (IsChecked(IDC_RUN_BOX) && !(modify && items->GetSize() > 0)) {
            auto* item = make(1, IDC_RUN_KEEP, IDC_RUN_TOLERANCE);
            keepIf(item,
                   ball2::ParseInto(pub, false, EditText(IDC_RUN_EDIT), 0, 9, item->m_item.valueFlags, 128));
        }
        break;
    default: {
        const int type = ComboIndex(IDC_TYPE);
        auto* item = make(BYTE(type), IDC_KEEP, IDC_TOLERANCE);
        // A sum may have two digits and so is parsed with true, unlike the single digits
        // elsewhere. Seven numbers under divisor 11 reach 70, inside the 128 flags.
        keepIf(item, type == 0 ? ball2::ParseInto(pub, true, EditText(IDC_EDIT), 0, n * (d - 1),
                                                  item->m_item.valueFlags, 128)
                               : ball2::ParseInto(pub, false, EditText(IDC_EDIT), 0, 9,
                                                  item->m_item.valueFlags, 128));
        break;
    }
    }
    return int(items->GetSize());
}

// Null empties the edits and leaves the divisor, type and keep choices as they are.
void CRemainderPage::ShowItem(CBaseSubData* item) {
    if (!item) {
        SetDlgItemText(m_subId == 4 ? IDC_GAP_EDIT : IDC_EDIT, "");
        if (m_subId == 4)
            SetDlgItemText(IDC_RUN_EDIT, "");
        return;
    }
    const RemainderItem& r = RecordOf(item);
    // Clears the other divisor buttons before checking the row's own.
    auto divisor = [&]() {
        for (UINT id : Divisors().ids)
            SetChecked(id, false);
        CheckNumber(Divisors(), r.divisor);
    };
    auto keepGroup = [&](UINT keep, UINT exclude, UINT tolerance) {
        SetChecked(keep, r.keep != 0);
        SetChecked(exclude, r.keep == 0);
        SetChecked(tolerance, r.tolerance != 0);
    };
    if (m_subId == 4) {
        // A row fills one group, so both are reset first; otherwise the other group would keep the
        // input of the row shown before.
        ResetInput();
        const bool gap = r.type == 0;
        SetChecked(gap ? IDC_GAP_BOX : IDC_RUN_BOX, true);
        SetDlgItemText(gap ? IDC_GAP_EDIT : IDC_RUN_EDIT, ball2::FlagList(r.valueFlags, 10));
        keepGroup(gap ? IDC_GAP_KEEP : IDC_RUN_KEEP, gap ? IDC_GAP_EXCLUDE : IDC_RUN_EXCLUDE,
                  gap ? IDC_GAP_TOLERANCE : IDC_RUN_TOLERANCE);
        divisor();
        // ResetInput has disabled both groups; this enables the one whose box is now checked.
        Update();
        return;
    }
    // Counts may use all 128 flags, while absent remainders are single digits, so 10 flags are
    // enough.
    if (m_subId == 2 || m_subId == 3)
        SetDlgItemText(IDC_EDIT, ball2::FlagList(r.valueFlags, m_subId == 2 ? 128 : 10));
    // The sum is listed with commas, the form Build parses for type 0; the last digit is listed
    // without them.
    if (m_subId == 5)
        SetDlgItemText(IDC_EDIT, r.type == 0 ? ball2::FlagList(r.valueFlags, 100, ",")
                                             : ball2::FlagList(r.valueFlags, 10));
    // Works because type is the combo position that Build stored.
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_TYPE)))
        combo->SetCurSel(r.type);
    keepGroup(IDC_KEEP, IDC_EXCLUDE, IDC_TOLERANCE);
    divisor();
    if (m_subId == 1) {
        // Shows the boxes that fit the row's divisor before their checks are set from the flags.
        Update();
        for (size_t i = 0; i < RemainderBoxes().ids.size(); ++i)
            SetChecked(RemainderBoxes().ids[i], r.remainderFlags[i] != 0);
    }
    if (m_subId == 2) {
        for (UINT id : RemainderRadios().ids)
            SetChecked(id, false);
        // The radios were cleared above so that the remainder of the row shown before does not
        // stay checked.
        CheckNumber(RemainderRadios(), r.remainder);
    }
    Update();
}

CCntSSRemainderDlg::CCntSSRemainderDlg()
    : CListTabDlg([]() -> const DialogTemplate& {
          // Static, because the base class receives a reference that must outlive this lambda.
          static const DialogTemplate t = FrameTemplate(IDD, "余数条件设置", 333, 235);
          return t;
      }()) {}

// Pages and titles are filled in step, in the order of the sub-condition ids, so one index fits
// both. Each page is created as a child of this dialog before the vector takes ownership.
void CCntSSRemainderDlg::MakePages(std::vector<std::unique_ptr<CDialog>>* pages,
                                   std::vector<CString>* titles) {
    for (int id = 1; id <= 5; ++id) {
        auto page = std::make_unique<CRemainderPage>(id);
        page->Create(this);
        pages->push_back(std::move(page));
        titles->push_back(kPages[id - 1].caption);
    }
}

int CCntSSRemainder::Edit() {
    CCntSSRemainderDlg dlg;
    return RunDialog(dlg);
}
