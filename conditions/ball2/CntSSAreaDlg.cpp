/*
 * Lets the user edit the three kinds of zone rules on three tab pages, all of them instances of
 * one page class that branches on m_subId. kPages and PageTemplate give each page its look. Build
 * turns the controls into ZoneItem records and ShowItem does the reverse. Update brings visible
 * and enabled controls in line with the current choices, so ResetInput and ShowItem call it after
 * setting what it reads. CCntSSArea::Edit opens the whole dialog.
 */
#include "conditions/ball2/CntSSAreaDlg.h"
#include "conditions/ball2/CntSSArea.h"
#include "platform/Controls.h"

namespace {

using P = CZonePage;
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;
const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;

struct PageInfo {
    const char* caption;
    UINT templateId;
    const char* rowName;
    int listTop, nameWidth, contentWidth;
};
// Indexed by sub-condition id minus 1. The third page has two input rows, hence its lower list
// top.
const PageInfo kPages[3] = {
    {"分区号码个数", 9004, "分区个数", 70, 80, 230},
    {"分区断区个数", 9005, "断区个数", 70, 90, 220},
    {"连续分区断区个数", 9008, "连续分区断区个数", 100, 110, 200},
};

void Label(std::vector<DialogItem>* items, const char* text, short x, short y, short cx) {
    items->push_back({0xFFFF, "Static", text, x, short(y + 2), cx, 10, 0});
}

// Lays the three buttons out 32 units apart, so x = 222 gives 222, 254 and 286. The second
// WS_GROUP ends the radio pair before the tolerance box.
void KeepGroup(std::vector<DialogItem>* items, UINT keep, UINT exclude, UINT tolerance, short x, short y) {
    items->push_back({keep, "Button", "保留", x, y, 30, 12, kRadio | WS_GROUP});
    items->push_back({exclude, "Button", "排除", short(x + 32), y, 30, 12, kRadio});
    items->push_back({tolerance, "Button", "容错", short(x + 64), y, 30, 12, kBox | WS_GROUP});
}

const DialogTemplate& PageTemplate(int subId) {
    static std::vector<DialogTemplate> templates;
    // All three templates are made on the first call. The vector does not grow afterwards, so
    // references returned earlier are not moved.
    if (templates.empty())
        for (int id = 1; id <= 3; ++id) {
            DialogTemplate t{kPages[id - 1].templateId, "", 0,      0, 320, 185,
                             WS_CHILD | DS_CONTROL,     0,  "宋体", 9, {}};
            auto& items = t.items;
            Label(&items, "分区类型", 4, 2, 34);
            ball2::AddNumberButtons(&items, P::ZoneCounts(), 40, 2, true);
            if (id == 1) {
                Label(&items, "第N分区", 4, 16, 34);
                ball2::AddNumberButtons(&items, P::ZoneIndexes(), 40, 16, true);
            }
            if (id != 3) {
                // The first page has an extra row for the zone index, which pushes its edit row
                // from 16 down to 30.
                const short y = id == 1 ? 30 : 16;
                Label(&items, id == 1 ? "号码个数" : "断区个数", 4, y, 34);
                items.push_back({P::IDC_EDIT, "Edit", "", 40, short(y - 1), 150, 13,
                                 ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE});
                KeepGroup(&items, P::IDC_KEEP, P::IDC_EXCLUDE, P::IDC_TOLERANCE, 222, y);
            } else {
                items.push_back({P::IDC_GAP_BOX, "Button", "最大邻断（最大相邻断区个数）", 4, 18, 130, 12,
                                 kBox | WS_GROUP});
                items.push_back({P::IDC_GAP_EDIT, "Edit", "", 136, 17, 80, 13,
                                 ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE});
                KeepGroup(&items, P::IDC_GAP_KEEP, P::IDC_GAP_EXCLUDE, P::IDC_GAP_TOLERANCE, 222, 18);
                items.push_back({P::IDC_RUN_BOX, "Button", "最大邻出（最大相邻连区个数）", 4, 34, 130, 12,
                                 kBox | WS_GROUP});
                items.push_back({P::IDC_RUN_EDIT, "Edit", "", 136, 33, 80, 13,
                                 ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE});
                KeepGroup(&items, P::IDC_RUN_KEEP, P::IDC_RUN_EXCLUDE, P::IDC_RUN_TOLERANCE, 222, 34);
            }
            templates.push_back(t);
        }
    return templates[size_t(subId - 1)];
}

// Unchecked cast: rows on these pages must be CZoneItemData, the type that NewRow and Build
// create.
ZoneItem& RecordOf(CBaseSubData* item) {
    return static_cast<CZoneItemData*>(item)->m_item;
}

} // namespace

const ball2::NumberButtons& CZonePage::ZoneCounts() {
    // A button's number is its place in the list plus the start value: 9235 is at index 4 and
    // means 4 + 3 = 7 zones.
    static const ball2::NumberButtons b{{9222, 9232, 9233, 9234, 9235, 9236, 9237, 9238, 9239}, 3};
    return b;
}
const ball2::NumberButtons& CZonePage::ZoneIndexes() {
    static const ball2::NumberButtons b{{9231, 9240, 9241, 9242, 9243, 9244, 9245, 9246, 9247, 9248, 9249},
                                        1};
    return b;
}

// The id must be 1 to 3, since it indexes kPages and the templates directly.
CZonePage::CZonePage(int subId)
    : CListPage(PageTemplate(subId), subId, kPages[subId - 1].rowName, kPages[subId - 1].nameWidth,
                kPages[subId - 1].contentWidth, kPages[subId - 1].listTop) {}

void CZonePage::SkinControls() {
    Numbers(ZoneCounts(), true);
    if (m_subId == 1) {
        Numbers(ZoneIndexes(), true);
        // Fewer than three numbers: no split into more than six zones.
        if (CBall2Condition::NumberCount() < 3)
            for (size_t i = 4; i < ZoneCounts().ids.size(); ++i) {
                // Index 4 is the button for 7 zones. It is unchecked before it is hidden, so an
                // invisible button cannot remain the chosen count.
                SetChecked(ZoneCounts().ids[i], false);
                GetDlgItem(int(ZoneCounts().ids[i]))->ShowWindow(SW_HIDE);
            }
    }
    // The two groups of the run page reuse ids of other pages' number buttons.
    if (m_subId == 3) {
        for (UINT id : {IDC_GAP_KEEP, IDC_GAP_EXCLUDE, IDC_RUN_KEEP, IDC_RUN_EXCLUDE})
            Skin<CBaseRadioButton>(id);
        for (UINT id : {IDC_GAP_BOX, IDC_GAP_TOLERANCE, IDC_RUN_BOX, IDC_RUN_TOLERANCE})
            Skin<CBaseCheckBox>(id);
        Skin<CBaseEdit>(IDC_GAP_EDIT);
        Skin<CBaseEdit>(IDC_RUN_EDIT);
        // The third page has none of the single-row controls below, so it leaves here.
        return;
    }
    Skin<CBaseRadioButton>(IDC_KEEP);
    Skin<CBaseRadioButton>(IDC_EXCLUDE);
    Skin<CBaseCheckBox>(IDC_TOLERANCE);
    Skin<CBaseEdit>(IDC_EDIT);
}

CBaseSubData* CZonePage::NewRow() const {
    return new CZoneItemData;
}

void CZonePage::Flags(CBaseSubData* item, int** enabled, int** keep, int** tolerance) const {
    ZoneItem& z = RecordOf(item);
    *enabled = &z.enabled;
    *keep = &z.keep;
    *tolerance = &z.tolerance;
}

void CZonePage::Update() {
    // The index buttons follow the chosen zone count, so a zone beyond the split is not offered.
    if (m_subId == 1)
        ShowNumbers(ZoneIndexes(), CheckedNumber(ZoneCounts(), 3));
    if (m_subId == 3)
        for (UINT box : {IDC_GAP_BOX, IDC_RUN_BOX}) {
            // Each tick box governs only its own row of edit, radio buttons and tolerance box.
            const BOOL on = IsChecked(box) ? TRUE : FALSE;
            const bool gap = box == IDC_GAP_BOX;
            for (UINT id :
                 {gap ? IDC_GAP_EDIT : IDC_RUN_EDIT, gap ? IDC_GAP_KEEP : IDC_RUN_KEEP,
                  gap ? IDC_GAP_EXCLUDE : IDC_RUN_EXCLUDE, gap ? IDC_GAP_TOLERANCE : IDC_RUN_TOLERANCE})
                if (CWnd* w = GetDlgItem(int(id))) {
                    // EnableWindow is called through the derived type so that CBaseEdit's version
                    // is used, if it has one; through CWnd* that would happen only with a virtual
                    // method.
                    if (auto* edit = dynamic_cast<CBaseEdit*>(w))
                        edit->EnableWindow(on);
                    else
                        w->EnableWindow(on);
                }
        }
}

void CZonePage::ResetInput() {
    for (UINT id : ZoneCounts().ids)
        SetChecked(id, false);
    // The count must be set before Update runs below, because on the first page Update reads it to
    // show the index buttons.
    CheckNumber(ZoneCounts(), 3);
    if (m_subId == 3) {
        for (UINT box : {IDC_GAP_BOX, IDC_RUN_BOX})
            SetChecked(box, false);
        SetDlgItemText(IDC_GAP_EDIT, "");
        SetDlgItemText(IDC_RUN_EDIT, "");
        for (UINT id : {IDC_GAP_KEEP, IDC_RUN_KEEP, IDC_GAP_TOLERANCE, IDC_RUN_TOLERANCE})
            SetChecked(id, true);
        for (UINT id : {IDC_GAP_EXCLUDE, IDC_RUN_EXCLUDE})
            SetChecked(id, false);
        // Both boxes were just cleared, so this disables both input rows until one is ticked.
        Update();
        return;
    }
    SetChecked(IDC_EXCLUDE, false);
    SetChecked(IDC_KEEP, true);
    SetChecked(IDC_TOLERANCE, true);
    if (m_subId == 1) {
        Update();
        for (UINT id : ZoneIndexes().ids)
            SetChecked(id, false);
        // Zone 1 exists in each split, so it is a valid start whatever count is chosen later.
        CheckNumber(ZoneIndexes(), 1);
    }
}

bool CZonePage::PadFor(UINT edit, ball2::PadSpec* spec) {
    // The high byte holds the same top value that Build passes to the parser: 9 here, and the ball
    // count on the first page, so 6 balls give 0x600.
    spec->keySet = 0x900;
    if (m_subId == 1 && edit == IDC_EDIT) {
        spec->keyword = "BALLSIFT2_AREA_COUNT";
        spec->keySet = CBall2Condition::NumberCount() << 8;
    } else if (m_subId == 2 && edit == IDC_EDIT) {
        spec->keyword = "BALLSIFT2_AREA_CUT";
    } else if (m_subId == 3 && (edit == IDC_GAP_EDIT || edit == IDC_RUN_EDIT)) {
        spec->keyword = edit == IDC_GAP_EDIT ? "BALLSIFT2_AREA_CONTINUE" : "BALLSIFT2_AREA_CONTINUE2";
    } else {
        return false;
    }
    return true;
}

int CZonePage::Build(CPtrArray* items, bool modify) {
    const int z = CheckedNumber(ZoneCounts(), 3);
    IZovPubFunc* pub = ball2::PubFuncOf(this);
    // Creates one record and parses its text. Only a parsed record reaches the array, which then
    // holds it; a failed one is destroyed on the spot, so a bad text in one row of the third page
    // does not block the other.
    auto add = [&](BYTE a, BYTE b, UINT edit, int max, UINT keep, UINT tolerance) {
        auto* item = new CZoneItemData;
        ZoneItem& r = item->m_item;
        r.a = a;
        r.b = b;
        r.enabled = 1;
        r.keep = IsChecked(keep) ? 1 : 0;
        r.tolerance = IsChecked(tolerance) ? 1 : 0;
        if (ball2::ParseInto(pub, false, EditText(edit), 0, max, r.valueFlags, 10))
            items->Add(item);
        else
            item->Destroy(TRUE);
    };
    if (m_subId == 1) {
        // No zone index checked (the zone count hid it): no record, so the list window refuses
        // the input; zone 0 would count no ball and reject every ticket.
        const int index = CheckedNumber(ZoneIndexes(), 0);
        if (index > 0)
            add(BYTE(z), BYTE(index), IDC_EDIT, CBall2Condition::NumberCount(), IDC_KEEP, IDC_TOLERANCE);
    } else if (m_subId == 2)
        add(BYTE(z), 0, IDC_EDIT, 9, IDC_KEEP, IDC_TOLERANCE);
    else {
        // For id 3 the zone count goes into b and a tells the two kinds apart, unlike ids 1 and 2,
        // where a is the zone count.
        if (IsChecked(IDC_GAP_BOX))
            add(0, BYTE(z), IDC_GAP_EDIT, 9, IDC_GAP_KEEP, IDC_GAP_TOLERANCE);
        // A modified row can be replaced by one record only. With both boxes ticked the gap record
        // wins, and the run record is used only if the gap text gave none. When adding, both may
        // be stored.
        if (IsChecked(IDC_RUN_BOX) && !(modify && items->GetSize() > 0))
            add(1, BYTE(z), IDC_RUN_EDIT, 9, IDC_RUN_KEEP, IDC_RUN_TOLERANCE);
    }
    return int(items->GetSize());
}

void CZonePage::ShowItem(CBaseSubData* item) {
    if (!item) {
        SetDlgItemText(m_subId == 3 ? IDC_GAP_EDIT : IDC_EDIT, "");
        if (m_subId == 3)
            SetDlgItemText(IDC_RUN_EDIT, "");
        return;
    }
    const ZoneItem& r = RecordOf(item);
    // All count buttons are cleared first, so that the previous row's choice does not stay checked
    // beside the new one.
    auto zoneCount = [&](int z) {
        for (UINT id : ZoneCounts().ids)
            SetChecked(id, false);
        CheckNumber(ZoneCounts(), z);
    };
    auto keepGroup = [&](UINT keep, UINT exclude, UINT tolerance) {
        SetChecked(keep, r.keep != 0);
        SetChecked(exclude, r.keep == 0);
        SetChecked(tolerance, r.tolerance != 0);
    };
    if (m_subId == 3) {
        // A record fills only one of the two rows; the reset empties and unticks the other, which
        // could still show an earlier record.
        ResetInput();
        const bool gap = r.a == 0;
        SetChecked(gap ? IDC_GAP_BOX : IDC_RUN_BOX, true);
        SetDlgItemText(gap ? IDC_GAP_EDIT : IDC_RUN_EDIT, ball2::FlagList(r.valueFlags, 10));
        keepGroup(gap ? IDC_GAP_KEEP : IDC_RUN_KEEP, gap ? IDC_GAP_EXCLUDE : IDC_RUN_EXCLUDE,
                  gap ? IDC_GAP_TOLERANCE : IDC_RUN_TOLERANCE);
        zoneCount(r.b);
        // ResetInput disabled both rows while their boxes were off, so a second Update is needed
        // to enable the one ticked since.
        Update();
        return;
    }
    SetDlgItemText(IDC_EDIT, ball2::FlagList(r.valueFlags, 10));
    keepGroup(IDC_KEEP, IDC_EXCLUDE, IDC_TOLERANCE);
    zoneCount(r.a);
    if (m_subId == 1) {
        // Runs between setting the count and checking the index, so the buttons for this record's
        // split are already shown when its zone is marked.
        Update();
        for (UINT id : ZoneIndexes().ids)
            SetChecked(id, false);
        CheckNumber(ZoneIndexes(), r.b);
    }
}

// The static inside the lambda is ready before the base constructor takes the reference, and it
// outlives the dialog.
CCntSSAreaDlg::CCntSSAreaDlg()
    : CListTabDlg([]() -> const DialogTemplate& {
          static const DialogTemplate t = FrameTemplate(IDD, "分区条件设置", 333, 231);
          return t;
      }()) {}

// Pages are added in id order together with their titles, so both vectors match by index. Each
// page is created with this dialog as parent and then owned by the vector.
void CCntSSAreaDlg::MakePages(std::vector<std::unique_ptr<CDialog>>* pages, std::vector<CString>* titles) {
    for (int id = 1; id <= 3; ++id) {
        auto page = std::make_unique<CZonePage>(id);
        page->Create(this);
        pages->push_back(std::move(page));
        titles->push_back(kPages[id - 1].caption);
    }
}

int CCntSSArea::Edit() {
    CCntSSAreaDlg dlg;
    return RunDialog(dlg);
}
