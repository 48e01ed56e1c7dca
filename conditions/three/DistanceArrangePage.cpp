/*
 * Provides one page in two variants, distance and omission, chosen by a flag that selects the
 * template, item ids, selection keys and record size. The two pattern rows and the any-row are
 * handled by CConditionPage; the count boxes and the pair for repeated digits are added here and
 * follow the any-row's check box. ShowAny and GetAny carry that row's settings through AnyFields,
 * which hides the different text lengths of the two binary records.
 */
#include "conditions/three/DistanceArrangePage.h"
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Controls.h"
#include "toolkit/condition/ImportTextFiles.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/Skin.h"
#include <cstdio>
#include <cstring>

namespace {

// Configuration value 1103: 1 = a distance shared by several positions counts once.
constexpr int kCfgSharedDistanceOnce = 1103;

// The distance page's items 257-259, or the omission page's 0x401-0x403.
std::vector<ItemRow> ArrangeRows(bool omission) {
    // The three item ids are consecutive from here, and the rows below add 0, 1 and 2.
    const int first = omission ? 0x401 : 257;
    const char* single = omission ? "TRISIFT_SINSKIP_TAILARRANGE" : "TRISIFT_DISARANGE_SIN";
    const char* group = omission ? "TRISIFT_SINSKIP_TAILARRANGE" : "TRISIFT_DISARANGE_GRO";
    return {
        {first, ItemRow::TEXT, 1121, {1122, 1189}, 1123, 1124, 1125, single, ItemRow::kPatternKeys},
        {first + 1, ItemRow::TEXT, 1126, {1127, 1190}, 1128, 1129, 1130, group, ItemRow::kPatternKeys},
        {first + 2,
         ItemRow::TEXT,
         CDistanceArrangePage::kAnyRow,
         {CDistanceArrangePage::kAnyEdit, 1188},
         CDistanceArrangePage::kAnyKeep,
         CDistanceArrangePage::kAnyExclude,
         CDistanceArrangePage::kAnyTolerance,
         omission ? "TRISIFT_SSKIPARRANGE_ANYTAIL" : "TRISFT_DIS_ANY",
         0x900,
         "ID_3D_0-9",
         omission ? "遗漏条件任意遗漏尾输入选择" : "距离条件任意距离输入选择",
         128},
    };
}

// Puts the two pattern rows side by side as columns and the any-row with its extra controls below.
// The any-row comes from ArrangeRows, so the template and the attached rows use the same control
// ids.
DialogTemplate MakeTemplate(bool omission) {
    // WS_GROUP in this style also ends the 保留/排除 radio group before it, so 容错 is not part of that
    // pair.
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    const DWORD multi = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
    // DS_CONTROL lets the Tab key move between this child page and the dialog around it.
    DialogTemplate t{UINT(omission ? CDistanceArrangePage::IDD_OMISSION : CDistanceArrangePage::IDD),
                     "",
                     0,
                     0,
                     305,
                     145,
                     WS_CHILD | DS_CONTROL,
                     0,
                     "宋体",
                     9,
                     {}};
    struct Column {
        UINT check, edit, keep, exclude, tolerance, import;
        const char* caption;
        short x;
    };
    for (const Column& c :
         {Column{1121, 1122, 1123, 1124, 1125, 1189, omission ? "遗漏尾单选排列" : "距离单选排列", 6},
          Column{1126, 1127, 1128, 1129, 1130, 1190, omission ? "遗漏尾组选排列" : "距离组选排列", 156}}) {
        t.items.push_back({c.check, "Button", c.caption, c.x, 6, 80, 12, check});
        t.items.push_back({c.edit, "Edit", "", c.x, 20, 143, 44, multi, WS_EX_CLIENTEDGE});
        t.items.push_back({c.keep, "Button", "保留", c.x, 68, 32, 12, radio | WS_GROUP});
        t.items.push_back({c.exclude, "Button", "排除", short(c.x + 34), 68, 32, 12, radio});
        t.items.push_back({c.tolerance, "Button", "容错", short(c.x + 68), 68, 32, 12, check});
        t.items.push_back({c.import, "Button", "导入", short(c.x + 111), 67, 32, 13, WS_TABSTOP | WS_GROUP});
    }
    CItemRows::AddTemplateRow(&t.items, ArrangeRows(omission)[2], 92,
                              {omission ? "任意遗漏尾" : "任意距离", "选", "保留", "排除", "容错"}, t.cx);
    t.items.push_back({0xFFFF, "Static", "出现个数", 6, 116, 40, 12, WS_GROUP});
    for (int k = 0; k < 4; ++k) {
        static const char* const counts[4] = {"0", "1", "2", "3"};
        // The boxes start at 48, 70, 92 and 114, which leaves 2 units between them.
        t.items.push_back({CDistanceArrangePage::kCountBoxes[k], "Button", counts[k], short(48 + k * 22), 112,
                           20, 20, BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP | WS_GROUP});
    }
    // WS_GROUP on the first button and its absence on the second make the two one radio group.
    t.items.push_back(
        {CDistanceArrangePage::kSharedOnce, "Button", "重复数字算1个", 150, 116, 70, 12, radio | WS_GROUP});
    t.items.push_back(
        {CDistanceArrangePage::kEveryPosition, "Button", "重复数字算多个", 222, 116, 78, 12, radio});
    return t;
}

} // namespace

// Both templates are built on the first call and live as long as the program, as the page's stored
// reference requires.
const DialogTemplate& CDistanceArrangePage::Template(bool omission) {
    static const DialogTemplate distance = MakeTemplate(false);
    static const DialogTemplate tails = MakeTemplate(true);
    return omission ? tails : distance;
}

CDistanceArrangePage::CDistanceArrangePage(CWnd* parent)
    : CConditionPage(Template(false), ArrangeRows(false), parent) {}

CDistanceArrangePage::CDistanceArrangePage(bool omission, CWnd* parent)
    : CConditionPage(Template(omission), ArrangeRows(omission), parent), m_omission(omission) {}

CDistanceArrangePage::~CDistanceArrangePage() = default;

// Goes straight to CBaseChildDialog and attaches the rows itself, so that UpdateControls runs
// once, after the extra controls are attached too.
BOOL CDistanceArrangePage::OnInitDialog() {
    // Attaches the object to its window and hands it to m_anyControls, which must keep it for as
    // long as the window uses it.
    auto skin = [&](UINT id, CWnd* control) {
        control->SubclassDlgItem(id, this);
        m_anyControls.emplace_back(control);
    };
    CBaseChildDialog::OnInitDialog();
    m_rows.Attach(this);
    for (int k = 0; k < 4; ++k) {
        auto* box = new CBaseCheckBox;
        skin(kCountBoxes[k], box);
        char name[16];
        // Gives Num0.bmp to Num3.bmp. If a picture does not load, the box keeps its digit caption.
        // The bitmaps are members because the box is given a pointer to them.
        std::snprintf(name, sizeof name, "Num%d.bmp", k);
        if (skin::LoadSkinBitmap(m_countPictures[k], name))
            box->SetBitmap(&m_countPictures[k]);
    }
    skin(kSharedOnce, new CBaseRadioButton);
    skin(kEveryPosition, new CBaseRadioButton);
    UpdateControls();
    return TRUE;
}

void CDistanceArrangePage::ResetControls() {
    CConditionPage::ResetControls();
    for (UINT id : kCountBoxes)
        CheckDlgButton(int(id), BST_UNCHECKED);
    IConfig* config = TriSiftApp().m_config;
    // A missing configuration or any value other than 1 selects counting every position.
    bool once = config && config->GetValue(kCfgSharedDistanceOnce, nullptr, 0) == 1;
    CheckDlgButton(kEveryPosition, once ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kSharedOnce, once ? BST_CHECKED : BST_UNCHECKED);
    // A limit of 0 raises the pattern edits to the maximum length, which imported files may need.
    for (int id : {1122, 1127})
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(id)))
            edit->SetLimitText(0);
}

// The base updates the rows; the count boxes and the repeated-digit pair belong to no row, so they
// are matched to the any-row's check box here.
void CDistanceArrangePage::UpdateControls() {
    CConditionPage::UpdateControls();
    BOOL on = IsDlgButtonChecked(kAnyRow) ? TRUE : FALSE;
    for (UINT id : {kCountBoxes[0], kCountBoxes[1], kCountBoxes[2], kCountBoxes[3], UINT(kSharedOnce),
                    UINT(kEveryPosition)})
        if (CWnd* w = GetDlgItem(int(id)))
            w->EnableWindow(on);
}

BOOL CDistanceArrangePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    // On the distance page these clicks go on to the base class and store nothing.
    if (HIWORD(wParam) == BN_CLICKED && m_omission && (id == kSharedOnce || id == kEveryPosition)) {
        // The omission page keeps the pair exclusive and stores the choice as the next default.
        CheckDlgButton(kSharedOnce, id == kSharedOnce ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(kEveryPosition, id == kEveryPosition ? BST_CHECKED : BST_UNCHECKED);
        // Stores the value that ResetControls reads back: 1 for once, 0 for every position.
        if (IConfig* config = TriSiftApp().m_config)
            config->SetValue(kCfgSharedDistanceOnce, id == kSharedOnce ? 1 : 0, nullptr);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && (id == kImportSingle || id == kImportGroup)) {
        // "导入": text files added to the pattern edit of the button's row.
        ::ImportTextFiles(GetDlgItem(id == kImportSingle ? 1122 : 1127));
        return TRUE;
    }
    return CConditionPage::OnCommand(wParam, lParam);
}

namespace {

// The two any-records share their head (flags, counts, text at 20) and end with the four row
// fields; the omission record's text is 32 bytes, the distance record's 64.
struct AnyFields {
    // One byte for each digit 0-9, set to 1 when the digit is chosen.
    BYTE flags[10];
    // counts[k] is set when k occurrences are accepted.
    BYTE counts[4];
    // Sized for the longer of the two record texts.
    char text[64];
    // ReadAny and WriteAny copy these four as one block of 16 bytes starting at enabled, so their
    // order and type are part of the record format.
    DWORD enabled, keep, inTolerance, once;
};

// The omission size is 20 bytes of head, 32 of text and 16 of row fields: 68. With 64 bytes of
// text the same layout takes 100.
size_t AnySize(bool omission) {
    return omission ? 68 : sizeof(DistanceAnyRecord);
}
size_t AnyTextSize(bool omission) {
    return omission ? 32 : 64;
}

// Returns false for null or short data and leaves f untouched.
bool ReadAny(bool omission, const BYTE* data, DWORD length, AnyFields* f) {
    if (!data || length < AnySize(omission))
        return false;
    std::memcpy(f->flags, data, 10);
    std::memcpy(f->counts, data + 10, 4);
    const size_t textSize = AnyTextSize(omission);
    // Clearing the whole text first guarantees a terminator, as at most textSize - 1 characters
    // are copied: 31 or 63.
    std::memset(f->text, 0, sizeof f->text);
    std::memcpy(f->text, data + 20, textSize - 1);
    // The row fields follow the text, at offset 52 in the omission record and 84 in the distance
    // record.
    std::memcpy(&f->enabled, data + 20 + textSize, 16);
    return true;
}

// The mirror of ReadAny, with the same offsets. The buffer must hold AnySize bytes for the same
// variant.
void WriteAny(bool omission, const AnyFields& f, BYTE* out) {
    std::memcpy(out, f.flags, 10);
    std::memcpy(out + 10, f.counts, 4);
    const size_t textSize = AnyTextSize(omission);
    std::memcpy(out + 20, f.text, textSize - 1);
    // Ends the text inside its field, since the copy above leaves out the last byte.
    out[20 + textSize - 1] = 0;
    std::memcpy(out + 20 + textSize, &f.enabled, 16);
}

} // namespace

// Data that ReadAny rejects leaves the page as it was.
void CDistanceArrangePage::ShowAny(const BYTE* data, DWORD length) {
    AnyFields r;
    if (!ReadAny(m_omission, data, length, &r))
        return;
    CheckDlgButton(kAnyRow, r.enabled ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(kAnyEdit, r.text);
    // CheckDlgButton does not clear the other button of a pair, so both are set each time.
    CheckDlgButton(kAnyExclude, r.keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kAnyKeep, r.keep ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kAnyTolerance, r.inTolerance ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kEveryPosition, r.once ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kSharedOnce, r.once ? BST_CHECKED : BST_UNCHECKED);
    for (int k = 0; k < 4; ++k)
        CheckDlgButton(int(kCountBoxes[k]), r.counts[k] ? BST_CHECKED : BST_UNCHECKED);
}

// Returns the record's size and passes the buffer from ZovAlloc to the caller, or returns -1 with
// *data null. The row's check box is just stored as enabled; an unchecked row is still parsed and
// must still be valid.
int CDistanceArrangePage::GetAny(BYTE** data, CString* error) {
    *data = nullptr;
    AnyFields r{};
    r.enabled = IsDlgButtonChecked(kAnyRow) ? 1 : 0;
    r.keep = IsDlgButtonChecked(kAnyKeep) ? 1 : 0;
    r.inTolerance = IsDlgButtonChecked(kAnyTolerance) ? 1 : 0;
    r.once = IsDlgButtonChecked(kSharedOnce) ? 1 : 0;
    CString text, message;
    GetDlgItemText(kAnyEdit, text);
    CUIntArray flags;
    IZovPubFunc* parsers = TriSiftApp().m_pubFunc;
    // The local message takes the parser's error text when the caller passes no error string.
    if (!parsers || !parsers->ParseDigitFlags(&text, &flags, 0, 9, error ? error : &message))
        return -1;
    for (int d = 0; d < 10; ++d)
        r.flags[d] = flags.GetAt(d) ? 1 : 0;
    // The parser leaves only the digits and "-" in the text; the record keeps what fits.
    std::snprintf(r.text, AnyTextSize(m_omission), "%s", static_cast<LPCTSTR>(text));
    bool anyCount = false;
    // The assignment inside the expression stores each box as 0 or 1 while anyCount gathers
    // whether one was checked.
    for (int k = 0; k < 4; ++k)
        anyCount |= (r.counts[k] = IsDlgButtonChecked(int(kCountBoxes[k])) ? 1 : 0) != 0;
    // With no count chosen there is no number of occurrences to accept, so the settings are
    // refused.
    if (!anyCount)
        return -1;
    // Allocation comes after all the checks, so the failures above have nothing to release.
    const size_t size = AnySize(m_omission);
    *data = static_cast<BYTE*>(ZovAlloc(size));
    if (!*data)
        return -1;
    WriteAny(m_omission, r, *data);
    return int(size);
}
