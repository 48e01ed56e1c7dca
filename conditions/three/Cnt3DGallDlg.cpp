/*
 * Builds the six tabs of one condition dialog: five pages that turn typed text into list rows, and
 * a last page of fixed radio and check box rows. A page's number in m_id picks its PageKind, its
 * template and its branches for parsing, filling and resetting. The list talks to its page through
 * WM_LISTFLT_NOTIFY; a build request runs the edit text through EntryLines and then BuildRecord
 * line by line, and the finished CGallSubData items go back to the list. The dialog reaches the
 * five list pages through ListPage and the sixth through Route when conditions are shown or read
 * out. The modal pattern dialog at the end edits the text of page 0x301.
 */
#include "conditions/three/Cnt3DGallDlg.h"
#include "conditions/three/Cnt3DGall.h"
#include "conditions/three/ListColumns.h"
#include "conditions/three/SetRecords.h"
#include "conditions/three/TextHelpers.h"
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "toolkit/condition/GbkText.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "toolkit/controls/Skin.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

// What differs between the five list pages.
struct PageKind {
    int id;
    // dialog is the template's id and input the id of the page's edit control. Two kinds share
    // input 1146, which works because each page looks the control up among its own children.
    UINT dialog, input;
    const char* namePrefix;
    const char* keyword;
    int separator; // the pad's "," every n characters, 0 none
    // The order is a contract with OnListNotify: column 1 holds the enabled check, column 3 the
    // record's text, and the last two columns hold keep and tolerance.
    std::vector<tri::ListColumn> columns;
};

// Looks the kind up by id in a table built on first use, so the returned reference stays valid
// while the program runs.
const PageKind& KindOf(int id) {
    static const PageKind kinds[5] = {
        {0x001,
         1017,
         1295,
         "胆码组合",
         "TRISIFT_GALL_COMBO",
         0,
         {{"序号", 38, 0},
          {"", 25, 4},
          {"名称", 80, 1},
          {"胆码组合", 200, 1},
          {"保留", 40, 4},
          {"容错", 40, 4}}},
        {0x101,
         1016,
         1293,
         "单码",
         "TRISIFT_GALL_SINGLE",
         0,
         {{"序号", 38, 0},
          {"", 25, 4},
          {"名称", 60, 1},
          {"单码", 110, 1},
          {"位置", 110, 1},
          {"保留", 40, 4},
          {"容错", 40, 4}}},
        {0x201,
         1019,
         1146,
         "组选两码",
         "TRISIFT_GALL_DOUBLE",
         2,
         {{"序号", 38, 0},
          {"", 25, 4},
          {"名称", 60, 1},
          {"组选两码", 90, 1},
          {"个数", 38, 1},
          {"位置", 50, 1},
          {"算1个", 43, 4},
          {"保留", 40, 4},
          {"容错", 40, 4}}},
        {0x501,
         1018,
         1146,
         "单选两码",
         "TRISIFT_GALL_SINDOUBLE",
         2,
         {{"序号", 38, 0},
          {"", 25, 4},
          {"名称", 70, 1},
          {"单选两码", 130, 1},
          {"位置", 80, 1},
          {"保留", 40, 4},
          {"容错", 40, 4}}},
        {0x301,
         1015,
         1292,
         "胆码排列",
         "TRISIFT_GALL_ARRANGE",
         3,
         {{"序号", 38, 0},
          {"", 25, 4},
          {"名称", 80, 1},
          {"胆码排列", 200, 1},
          {"保留", 40, 4},
          {"容错", 40, 4}}},
    };
    for (const PageKind& k : kinds)
        if (k.id == id)
            return k;
    // An unknown id gets the 0x001 kind, the same fallback ListTemplate uses, so description and
    // template still agree.
    return kinds[0];
}

// The index here is the index into a record's positions bytes, in the order 百, 十, 个; the pair
// boxes below use 百十, 十个, 百个.
const UINT kDigitPositions[3] = {7101, 7102, 7103};
const UINT kPairPositions[3] = {7104, 7105, 7106};
// The index is the count itself, 0 to 3. The ids are not consecutive, so go through this table
// instead of adding to the first id.
const UINT kCountBoxes[4] = {1153, 1149, 1150, 1151};

// Lays out the edit field, the boxes beside it and the switches below it. The space underneath
// stays empty for the list, which OnInitDialog creates.
DialogTemplate ListPageTemplate(int id) {
    const PageKind& k = KindOf(id);
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    // BS_RADIOBUTTON, unlike the auto style, leaves the check state to the parent, so OnCommand
    // has to set both buttons of a pair.
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    const bool pairs = id == 0x201;
    DialogTemplate t{k.dialog, "", 0, 0, 318, 220, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    const short editHeight = pairs ? 60 : 46;
    t.items.push_back({k.input, "Edit", "", 6, 6, 226, editHeight,
                       ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE});
    if (id == 0x101 || id == 0x301 || id == 0x201)
        t.items.push_back({CGallListPage::IDC_CHOOSE, "Button", "选", 236, 6, 18, 14, WS_TABSTOP});
    t.items.push_back({CGallListPage::IDC_ONE_LINE, "Button", "单行处理", 258, 6, 56, 12, check});
    t.items.push_back({CGallListPage::IDC_SPLIT, "Button", "分行处理", 258, 20, 56, 12, check});
    // The first row of switches starts at 56, or at 70 on page 0x201, whose second row then
    // follows at 86.
    const short y = short(editHeight + 10);
    short x = 6;
    if (id == 0x101 || id == 0x201 || id == 0x501) {
        static const char* const digitNames[3] = {"百", "十", "个"};
        static const char* const pairNames[3] = {"百十", "十个", "百个"};
        for (int p = 0; p < 3; ++p) {
            t.items.push_back({id == 0x101 ? kDigitPositions[p] : kPairPositions[p], "Button",
                               id == 0x101 ? digitNames[p] : pairNames[p], x, y, short(id == 0x101 ? 22 : 30),
                               12, check});
            // Digit boxes land at x 6, 30 and 54, the wider pair boxes at 6, 38 and 70.
            x = short(x + (id == 0x101 ? 24 : 32));
        }
    }
    if (pairs) {
        t.items.push_back(
            {CGallListPage::IDC_ONCE, "Button", "重复数字算1个", 6, short(y + 16), 70, 12, radio | WS_GROUP});
        t.items.push_back(
            {CGallListPage::IDC_MANY, "Button", "重复数字算多个", 78, short(y + 16), 76, 12, radio});
        static const char* const counts[4] = {"0", "1", "2", "3"};
        // 0xFFFF is the usual id of a static text that no code looks up.
        t.items.push_back({0xFFFF, "Static", "出现个数", 106, short(y + 2), 36, 10, 0});
        // The four boxes stand at x 144, 166, 188 and 210, right of the caption, and end at 230.
        for (int c = 0; c < 4; ++c)
            t.items.push_back({kCountBoxes[c], "Button", counts[c], short(144 + 22 * c), y, 20, 20,
                               BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP});
    }
    // On page 0x201 the count boxes reach x 230, so these switches move down a row to avoid
    // overlapping them. WS_GROUP starts a new group and so separates this radio pair from the one
    // before it.
    t.items.push_back({CGallListPage::IDC_KEEP, "Button", "保留", 200, short(pairs ? y + 16 : y), 32, 12,
                       radio | WS_GROUP});
    t.items.push_back(
        {CGallListPage::IDC_EXCLUDE, "Button", "排除", 234, short(pairs ? y + 16 : y), 32, 12, radio});
    t.items.push_back({CGallListPage::IDC_TOLERANCE, "Button", "容错", 270, short(pairs ? y + 16 : y), 32, 12,
                       check | WS_GROUP});
    return t;
}

// Each template is built once and handed out by reference, so a page can refer to it for as long
// as it likes.
const DialogTemplate& ListTemplate(int id) {
    static const DialogTemplate combo = ListPageTemplate(0x001), digit = ListPageTemplate(0x101),
                                group = ListPageTemplate(0x201), place = ListPageTemplate(0x501),
                                arrange = ListPageTemplate(0x301);
    switch (id) {
    case 0x101:
        return digit;
    case 0x201:
        return group;
    case 0x501:
        return place;
    case 0x301:
        return arrange;
    default:
        return combo;
    }
}

// The 胆合跨 page's rows: 合胆, 跨胆, 合跨 as A/B radios (always kept), then the two boxes rows.
const UINT kFourBoxes[4] = {9148, 9149, 9150, 8806};
const UINT kSixBoxes[6] = {9153, 9154, 9155, 9156, 9157, 9158};
// Used twice, by SumSpanTemplate for the layout and by the page's constructor for its rows, so the
// control ids on both sides come from one place.
std::vector<ItemRow> SumSpanRows() {
    ItemRow four{0x404, ItemRow::BOXES, 9146, {}, 9159, 9160, 9147};
    four.boxCount = 4;
    // The row refers to the file-level table instead of holding its own ids, and boxCount has to
    // match that table's length.
    four.boxIds = kFourBoxes;
    ItemRow six{0x405, ItemRow::BOXES, 9151, {}, 9161, 9162, 9152};
    six.boxCount = 6;
    six.boxIds = kSixBoxes;
    // SumSpanTemplate relies on this order: rows 0 to 2 are laid out as A/B rows, 3 and 4 as
    // groups of boxes.
    return {
        {0x401, ItemRow::TWO_CLASS, 9129, {9135, 9136}, 0, 0, 9137},
        {0x402, ItemRow::TWO_CLASS, 7105, {9140, 9141}, 0, 0, 9139},
        {0x403, ItemRow::TWO_CLASS, 9142, {9144, 9145}, 0, 0, 9143},
        four,
        six,
    };
}

// Places the three A/B rows at y 8, 26 and 44 and then the two box groups, whose headings come out
// at 62 and 110.
DialogTemplate SumSpanTemplate() {
    DialogTemplate t{1020, "", 0, 0, 318, 220, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    const std::vector<ItemRow> rows = SumSpanRows();
    const char* const names[3] = {"合胆", "跨胆", "合跨"};
    short top = 8;
    for (int i = 0; i < 3; ++i) {
        CItemRows::AddTemplateRow(&t.items, rows[size_t(i)], top,
                                  {names[i], "（A）相同", "（B）不同", "容错"}, t.cx, 60);
        top += 18;
    }
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    // row is a reference into the rows vector, so that vector must stay alive and unchanged while
    // these entries are in use.
    struct Boxes {
        const ItemRow& row;
        const char* caption;
        std::vector<const char*> texts;
    };
    // The position of a text is the index of its box: text i is given the id boxIds[i], and the
    // number in brackets is that same i. Keep the texts and the id tables in step.
    const Boxes boxes[2] = {
        {rows[3],
         "合胆跨胆",
         {"（0）合胆同跨胆同", "（1）合胆同跨胆不同", "（2）合胆不同跨胆同", "（3）合胆不同跨胆不同"}},
        {rows[4],
         "合胆跨胆合跨",
         {"（0）合胆同跨胆同合跨同", "（1）合胆同跨胆同合跨不同", "（2）合胆同跨胆不同合跨不同",
          "（3）合胆不同跨胆同合跨不同", "（4）合胆不同跨胆不同合跨同", "（5）合胆不同跨胆不同合跨不同"}},
    };
    for (const Boxes& b : boxes) {
        t.items.push_back({b.row.check, "Button", b.caption, 6, top, 70, 12, check | WS_GROUP});
        t.items.push_back({b.row.keep, "Button", "保留", 212, top, 32, 12, radio | WS_GROUP});
        t.items.push_back({b.row.exclude, "Button", "排除", 246, top, 32, 12, radio});
        t.items.push_back({b.row.tolerance, "Button", "容错", 280, top, 32, 12, check | WS_GROUP});
        top = short(top + 14);
        for (size_t i = 0; i < b.texts.size(); ++i) {
            // Boxes run in two columns, left to right and then down: box 3 gets x 166 and lies one
            // line, 14 units, below the first.
            t.items.push_back({b.row.boxIds[i], "Button", b.texts[i], short(16 + int(i % 2) * 150),
                               short(top + int(i / 2) * 14), 146, 12, check});
        }
        // The number of lines is rounded up so that an odd last box would still get its own. Four
        // boxes take two lines, which moves top from 76 to 110.
        top = short(top + int((b.texts.size() + 1) / 2) * 14 + 6);
    }
    return t;
}

const DialogTemplate& SumSpanPageTemplate() {
    static const DialogTemplate t = SumSpanTemplate();
    return t;
}

// Page 胆合跨: the rows, each enabling its controls.
class CGallSumSpanPage : public CConditionPage {
public:
    CGallSumSpanPage() : CConditionPage(SumSpanPageTemplate(), SumSpanRows()) {}
};

// A plain range test also works for the negative char values that bytes of Chinese text can have,
// for which isdigit is undefined.
bool Digit(char ch) {
    return ch >= '0' && ch <= '9';
}

// 1 per position of a record's position bytes, as "百|十|个" (the list column).
CString PositionColumn(int id, const BYTE positions[3]) {
    return CCnt3DGall::PositionText(id, positions, false);
}

const char* const kSurplus = "输入的字符串存在多余数据，是否截掉多余数据？";

} // namespace

// The base class gets an empty set of rows, because this page keeps its conditions in m_list
// instead of in fixed controls.
CGallListPage::CGallListPage(int itemId, CWnd* parent)
    : CConditionPage(ListTemplate(itemId), {}, parent), m_id(itemId) {}

CGallListPage::~CGallListPage() = default;

UINT CGallListPage::InputId() const {
    return KindOf(m_id).input;
}

// Wraps the template's controls in their drawing classes first and creates the list last, since
// the list is given the edit window as its context.
BOOL CGallListPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    // Takes ownership of control at once. If this kind's template lacks the id, the object is
    // freed on return, which lets one set of ids serve all five kinds.
    auto skin = [&](UINT id, CWnd* control) {
        std::unique_ptr<CWnd> owned(control);
        if (!GetDlgItem(int(id)))
            return;
        owned->SubclassDlgItem(id, this);
        // The wrapper has to outlive its window, so the page keeps it in m_controls.
        m_controls.push_back(std::move(owned));
    };
    skin(InputId(), new CBaseScrollEdit);
    skin(IDC_CHOOSE, new CBaseButton);
    for (UINT id :
         {UINT(IDC_ONE_LINE), UINT(IDC_SPLIT), UINT(IDC_TOLERANCE), kDigitPositions[0], kDigitPositions[1],
          kDigitPositions[2], kPairPositions[0], kPairPositions[1], kPairPositions[2]})
        skin(id, new CBaseCheckBox);
    for (UINT id : {UINT(IDC_KEEP), UINT(IDC_EXCLUDE), UINT(IDC_ONCE), UINT(IDC_MANY)})
        skin(id, new CBaseRadioButton);
    for (int c = 0; c < 4; ++c) {
        // Tested here as well as in skin, because skin frees the box when the id is missing, and
        // box is still used after that call.
        if (!GetDlgItem(int(kCountBoxes[c])))
            continue;
        auto* box = new CBaseCheckBox;
        skin(kCountBoxes[c], box);
        char name[16];
        std::snprintf(name, sizeof name, "Num%d.bmp", c);
        // The pictures, Num0.bmp to Num3.bmp, are members because the box is given a pointer to
        // one. Without a picture the box keeps its caption.
        if (skin::LoadSkinBitmap(m_pictures[c], name))
            box->SetBitmap(&m_pictures[c]);
    }
    auto* dlg = dynamic_cast<CBaseConditionDlg*>(GetParent());
    // The parent dialog's function interface is preferred; the application's one serves when the
    // parent is not a condition dialog.
    m_list.SetContext(GetDlgItem(int(InputId())), dlg ? dlg->m_pPubFunc : TriSiftApp().m_pubFunc);
    m_created = m_list.Create(this, IDC_LIST, 0) != FALSE;
    if (m_created) {
        CRect client;
        GetClientRect(&client);
        const int top = m_id == 0x201 ? 155 : 129;
        // The numbers cancel out so that the list ends at the page's lower edge: with a client
        // height of 400 it starts at 129 and is 400 - 131 + 2 = 271 high.
        m_list.MoveWindow(0, top, client.Width(), client.Height() - (m_id == 0x201 ? 157 : 131) + 2);
    }
    return TRUE;
}

// The setting is one byte with a flag in each decimal digit: the units mean one line, the tens
// mean split, so 10 checks only the split box. With no config or a failed read both boxes are
// cleared.
void CGallListPage::LoadProcessing() {
    BYTE processing = 0;
    if (IConfig* config = TriSiftApp().m_config)
        if (config->GetValue(CFG_PROCESSING, &processing, 1) != 1)
            processing = 0;
    CheckDlgButton(IDC_ONE_LINE, processing % 10 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SPLIT, processing / 10 ? BST_CHECKED : BST_UNCHECKED);
}

// Writes the byte that LoadProcessing reads. OnCommand clears the opposite box first, so a click
// stores 0, 1 or 10.
void CGallListPage::StoreProcessing() {
    BYTE processing =
        BYTE(10 * (IsDlgButtonChecked(IDC_SPLIT) ? 1 : 0) + (IsDlgButtonChecked(IDC_ONE_LINE) ? 1 : 0));
    if (IConfig* config = TriSiftApp().m_config)
        config->SetValue(CFG_PROCESSING, 1, &processing);
}

void CGallListPage::ResetControls() {
    SetDlgItemText(int(InputId()), "");
    CheckDlgButton(IDC_KEEP, BST_CHECKED);
    CheckDlgButton(IDC_EXCLUDE, BST_UNCHECKED);
    CheckDlgButton(IDC_TOLERANCE, BST_CHECKED);
    LoadProcessing();
    if (m_id == 0x101)
        for (UINT id : kDigitPositions)
            CheckDlgButton(int(id), BST_CHECKED);
    // These start unchecked, and BuildRecord returns 0 while no position is checked, so the user
    // must pick one before a 0x501 entry can be built.
    if (m_id == 0x501)
        for (UINT id : kPairPositions)
            CheckDlgButton(int(id), BST_UNCHECKED);
    if (m_id == 0x201) {
        IConfig* config = TriSiftApp().m_config;
        // CFG_REPEAT is read through the return value, not through a buffer. Without a config the
        // page starts with IDC_MANY.
        bool once = config && config->GetValue(CFG_REPEAT, nullptr, 0) == 1;
        CheckDlgButton(IDC_ONCE, once ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_MANY, once ? BST_UNCHECKED : BST_CHECKED);
        // Counts 1 to 3 are on and 0 is off, matching the "123" that BuildRecord assumes when no
        // box is checked.
        for (int c = 0; c < 4; ++c)
            CheckDlgButton(int(kCountBoxes[c]), c ? BST_CHECKED : BST_UNCHECKED);
        for (UINT id : kPairPositions)
            CheckDlgButton(int(id), BST_CHECKED);
    }
}

// Cuts the typed text into entries, one per future record. "12 34;56" becomes the lines "12,34"
// and "56"; with the one-line box it is the single line "12,34,56", with the split box the three
// lines "12", "34" and "56".
std::vector<CString> CGallListPage::EntryLines(const CString& typed) const {
    std::vector<CString> lines;
    CString text = typed;
    StripBracketNotes(&text);
    if (text.IsEmpty())
        return lines;
    text.Replace(";", "\r\n");
    // A comma is not among the kept characters. It is treated like any other foreign character, so
    // typed commas and spaces next to each other collapse into one comma.
    auto kept = [&](char ch) {
        return Digit(ch) || ((m_id == 0x001 || m_id == 0x301) && ch == '*') || (m_id == 0x001 && ch == '=');
    };
    // Scanning byte by byte is possible with GBK text because the second byte of a character is
    // 0x40 or higher and so cannot look like a digit, '*' or '='.
    std::string s(text.GetString()), out;
    bool run = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        if (ch == '\r' || ch == '\n' || kept(ch)) {
            out += ch;
            run = false;
        } else if (!run) {
            out += ',';
            run = true;
        }
    }
    CString prepared(out.c_str());
    if (IsDlgButtonChecked(IDC_ONE_LINE)) {
        // The two-character line break goes first; otherwise each one would turn into two commas.
        prepared.Replace("\r\n", ",");
        prepared.Replace("\n", ",");
        prepared.Replace("\r", ",");
    } else if (IsDlgButtonChecked(IDC_SPLIT)) {
        prepared.Replace(",", "\r\n");
    }
    // The closing line break makes the loop below flush the last line too.
    prepared += "\r\n";
    std::string all(prepared.GetString());
    std::string line;
    for (char ch : all) {
        if (ch == '\r' || ch == '\n') {
            CString l(line.c_str());
            l.Trim();
            // "\r\n" ends a line twice, and the empty second one is dropped here along with blank
            // lines.
            if (!l.IsEmpty())
                lines.push_back(l);
            line.clear();
        } else {
            line += ch;
        }
    }
    return lines;
}

// Parses one line into d, which stays the caller's. Returns 1 for a finished record, 2 for a line
// to skip, 0 for input that cannot be used and -1 when the user refuses to cut surplus characters.
// The record must arrive zeroed, since most kinds only switch map entries on.
int CGallListPage::BuildRecord(CString line, CGallSubData* d, bool* asked, bool* cut) {
    CGallSubData::Record& r = d->r;
    IZovPubFunc* parsers = TriSiftApp().m_pubFunc ? TriSiftApp().m_pubFunc : m_list.GetPubFunc();
    if (!parsers)
        return 0;
    CString error;
    // Keeps only the accepted characters; an odd surplus is cut after asking once per build.
    auto surplus = [&](std::string& chars, size_t width) {
        if (chars.size() % width == 0)
            return 1;
        if (!*asked) {
            *asked = true;
            *cut = ::MessageBox(GetSafeHwnd(), kSurplus, "提示信息", MB_YESNO | MB_ICONQUESTION) == IDYES;
        }
        if (!*cut)
            return -1;
        // With width 2, "12345" is shortened to "1234". The answer stays in *cut, so later lines
        // with a surplus are treated alike.
        chars.resize(chars.size() - chars.size() % width);
        return 1;
    };
    // Joins pieces of equal width with commas, so "123456" with width 2 gives "12,34,56"; an
    // incomplete tail is left out.
    auto grouped = [](const std::string& chars, size_t width) {
        CString text;
        for (size_t i = 0; i + width <= chars.size(); i += width) {
            if (!text.IsEmpty())
                text += ",";
            text += CString(chars.substr(i, width).c_str());
        }
        return text;
    };
    auto positions = [&](const UINT* boxes) {
        bool any = false;
        // The operator does not short-circuit, so all three position bytes are written even after
        // a checked box was found.
        for (int p = 0; p < 3; ++p)
            any |= (r.positions[p] = IsDlgButtonChecked(int(boxes[p])) ? 1 : 0) != 0;
        return any;
    };
    switch (m_id) {
    // A line is a list of pieces, then optionally "=" and the counts, as in "12,3=1,2". The map
    // receives for each number 000 to 999 how many hits the pieces score.
    case 0x001: {
        std::string s(line.GetString());
        size_t first = s.find_first_of("0123456789*");
        if (first == std::string::npos)
            return 2; // skipped
        // Whatever stands before the first digit or star, such as a leading comma, is dropped.
        s = s.substr(first);
        r.once = 1;
        if (s.find('=') == std::string::npos)
            s += "=1,2,3";
        const size_t eq = s.find('=');
        std::string entries = s.substr(0, eq);
        CString counts(s.substr(eq + 1).c_str());
        // Copied before the parser gets counts through a pointer, so that the record's text shows
        // what was typed.
        CString countsTyped = counts;
        CUIntArray countFlags;
        if (parsers->ParseDigitFlags(&counts, &countFlags, 0, 3, &error)) {
            for (int c = 0; c < 4 && c < countFlags.GetSize(); ++c)
                r.counts[c] = countFlags.GetAt(c) ? 1 : 0;
        } else {
            // Counts that cannot be parsed do not reject the line; it gets 1, 2 and 3.
            r.counts[1] = r.counts[2] = r.counts[3] = 1;
        }
        std::vector<std::string> pieces;
        size_t start = 0;
        // The test is <= so that a trailing comma is handled too: for "12," start becomes 3, the
        // remaining piece is empty and the loop ends.
        while (start <= entries.size()) {
            size_t comma = entries.find(',', start);
            std::string piece =
                entries.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!piece.empty()) {
                // A piece has one to three characters, and one with a star needs all three, since
                // its places matter. A single bad piece returns 0, and BuildItems then gives up
                // the whole entry.
                if (piece.size() > 3 || (piece.find('*') != std::string::npos && piece.size() != 3))
                    return 0;
                // Repeats are compared as text and the first one stays. "12" and "21" both remain
                // in the text, yet they mark the same entry of pairTable.
                if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end())
                    pieces.push_back(piece);
            }
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        CString text;
        for (const std::string& p : pieces)
            text += CString((text.IsEmpty() ? "" : ",") + p);
        text += "=" + countsTyped;
        std::snprintf(r.text, sizeof r.text, "%s", text.GetString());
        // Entries are 0 or 1 per piece length, so two spellings of the same digits do not score
        // double.
        int digitTable[10] = {}, pairTable[100] = {}, numberTable[1000] = {};
        for (const std::string& p : pieces) {
            if (p.find('*') != std::string::npos) {
                for (int n = 0; n < 1000; ++n) {
                    const char ds[3] = {char('0' + n / 100), char('0' + n / 10 % 10), char('0' + n % 10)};
                    // A star matches every digit in its place: "1*2" marks the ten numbers 102,
                    // 112 and so on up to 192.
                    if ((p[0] == '*' || p[0] == ds[0]) && (p[1] == '*' || p[1] == ds[1]) &&
                        (p[2] == '*' || p[2] == ds[2]))
                        numberTable[n] = 1;
                }
            } else if (p.size() == 1) {
                digitTable[p[0] - '0'] = 1;
            } else if (p.size() == 2) {
                int a = p[0] - '0', b = p[1] - '0';
                // A pair has no order and is filed with the smaller digit first, so "21" marks
                // entry 12.
                pairTable[10 * std::min(a, b) + std::max(a, b)] = 1;
            } else {
                int v[3] = {p[0] - '0', p[1] - '0', p[2] - '0'};
                // next_permutation reaches every arrangement only from the sorted one. "211" is
                // sorted to 112 and marks 112, 121 and 211.
                std::sort(v, v + 3);
                do
                    numberTable[v[0] * 100 + v[1] * 10 + v[2]] = 1;
                while (std::next_permutation(v, v + 3));
            }
        }
        for (int n = 0; n < 1000; ++n) {
            int s3[3] = {n / 100, n / 10 % 10, n % 10};
            // Sorting puts the smaller digit first in each pair index, as pairTable needs. With
            // the pieces "1" and "12", number 211 sorts to 1, 1, 2: two hits for the digit 1 and
            // two for the pair 12, so its entry is 4. The sum is at most 7 and fits the byte.
            std::sort(s3, s3 + 3);
            r.map[n] = BYTE(digitTable[s3[0]] + digitTable[s3[1]] + digitTable[s3[2]] +
                            pairTable[10 * s3[0] + s3[1]] + pairTable[10 * s3[0] + s3[2]] +
                            pairTable[10 * s3[1] + s3[2]] + numberTable[n]);
        }
        return 1;
    }
    case 0x101: {
        std::string s(line.GetString());
        size_t first = s.find_first_of("0123456789");
        // Tested before the positions, so a line without digits is skipped even when no position
        // is checked.
        if (first == std::string::npos)
            return 2;
        if (!positions(kDigitPositions))
            return 0;
        CString digits(s.substr(first).c_str());
        CUIntArray flags;
        if (!parsers->ParseDigitFlags(&digits, &flags, 0, 9, &error))
            return 0;
        CString text;
        // The text is rebuilt from the flags, which puts the digits in ascending order and names
        // each once: "5,1,5" is stored as "1,5".
        for (int v = 0; v < 10 && v < flags.GetSize(); ++v)
            if (flags.GetAt(v)) {
                r.map[v] = 1;
                text.AppendFormat(text.IsEmpty() ? "%d" : ",%d", v);
            }
        std::snprintf(r.text, sizeof r.text, "%s", text.GetString());
        return 1;
    }
    case 0x201:
    case 0x501: {
        if (m_id == 0x201)
            r.once = IsDlgButtonChecked(IDC_ONCE) ? 1 : 0;
        // Only the digits count and separators are ignored, so "1,23,4" is read as the pairs 12
        // and 34.
        std::string chars;
        for (int i = 0; i < line.GetLength(); ++i)
            if (Digit(line[i]))
                chars += line[i];
        int s = surplus(chars, 2);
        if (s < 0)
            return -1;
        if (!positions(kPairPositions))
            return 0;
        if (m_id == 0x201) {
            CString counts;
            for (int c = 0; c < 4; ++c)
                if (IsDlgButtonChecked(int(kCountBoxes[c])))
                    counts.AppendFormat("%d", c);
            // With no count box checked, the record is built with 1, 2 and 3; the boxes themselves
            // are not changed.
            if (counts.IsEmpty())
                counts = "123";
            CUIntArray countFlags;
            if (!parsers->ParseDigitFlags(&counts, &countFlags, 0, 3, &error))
                return 0;
            for (int c = 0; c < 4 && c < countFlags.GetSize(); ++c)
                r.counts[c] = countFlags.GetAt(c) ? 1 : 0;
        }
        CString groups = grouped(chars, 2);
        CUIntArray flags;
        if (!parsers->ParseNumberFlags(&groups, &flags, 0, 99, &error))
            return 0;
        CString text;
        for (int v = 0; v < 100 && v < flags.GetSize(); ++v) {
            if (!flags.GetAt(v))
                continue;
            r.map[v] = 1;
            // On page 0x201 order does not matter: 21 sets the entries 21 and 12 and is written as
            // "12". On 0x501 only the typed order is set, and the leading zero is kept, as in
            // "05".
            if (m_id == 0x201) {
                r.map[10 * (v % 10) + v / 10] = 1;
                int low = std::min(v / 10, v % 10), high = std::max(v / 10, v % 10);
                text.AppendFormat("%d%d,", low, high);
            } else {
                text.AppendFormat("%02d,", v);
            }
        }
        // Every pair was written with a comma behind it, so the last one has to go.
        text.TrimRight(",");
        std::snprintf(r.text, sizeof r.text, "%s", text.GetString());
        return 1;
    }
    default: { // 0x301
        r.once = 1;
        // As with pairs, separators are ignored: digits and stars are strung together and cut into
        // groups of three.
        std::string chars;
        for (int i = 0; i < line.GetLength(); ++i)
            if (Digit(line[i]) || line[i] == '*')
                chars += line[i];
        if (surplus(chars, 3) < 0)
            return -1;
        // 4095 characters hold exactly 1024 groups with their commas, 1024 * 3 + 1023, so the cut
        // cannot split a group.
        CString text = grouped(chars, 3).Left(4095);
        std::snprintf(r.text, sizeof r.text, "%s", text.GetString());
        CString alphabet("0123456789"), typed = text;
        CUIntArray numbers;
        if (!parsers->ParseArrangementList(3, &alphabet, &typed, &numbers, &error))
            return 0;
        for (int i = 0; i < numbers.GetSize(); ++i)
            if (numbers.GetAt(i) < 1000)
                r.map[numbers.GetAt(i)] = 1;
        return 1;
    }
    }
}

// Works all or nothing: items receives the records only after the lines went through without an
// error, and a failing line frees those built so far. Returns 1 when there is a record, 0 for none
// or unusable input and -1 when the user refused.
int CGallListPage::BuildItems(CPtrArray* items, bool modify) {
    CString text;
    GetDlgItemText(int(InputId()), text);
    std::vector<CString> lines = EntryLines(text);
    // Kept outside the loop so that one answer about surplus characters covers all lines.
    bool asked = false, cut = false;
    std::vector<CGallSubData*> built;
    auto drop = [&]() {
        for (CGallSubData* d : built)
            d->Destroy(TRUE);
        built.clear();
    };
    for (const CString& line : lines) {
        auto* d = new CGallSubData;
        d->r.enabled = 1;
        d->r.keep = IsDlgButtonChecked(IDC_KEEP) ? 1 : 0;
        d->r.inTolerance = IsDlgButtonChecked(IDC_TOLERANCE) ? 1 : 0;
        int result = BuildRecord(line, d, &asked, &cut);
        if (result == 2) {
            d->Destroy(TRUE);
            continue;
        }
        if (result <= 0) {
            // d is not in built yet, so drop would miss it and it is destroyed separately.
            d->Destroy(TRUE);
            drop();
            return result;
        }
        built.push_back(d);
        // A modified row takes one record. Skipped lines do not get this far, so it is the first
        // line that yields one.
        if (modify)
            break;
    }
    for (CGallSubData* d : built)
        items->Add(d);
    return built.empty() ? 0 : 1;
}

// Puts a record back into the controls that BuildItems and BuildRecord read. The text is the
// stored form, so a typed "12" on page 0x001 comes back as "12=1,2,3". Without an item only the
// edit field is emptied and the switches stay as they are.
void CGallListPage::ShowRecord(const CGallSubData* item) {
    if (!item) {
        SetDlgItemText(int(InputId()), "");
        return;
    }
    const CGallSubData::Record& r = item->r;
    SetDlgItemText(int(InputId()), r.text);
    CheckDlgButton(IDC_KEEP, r.keep ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_EXCLUDE, r.keep ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_TOLERANCE, r.inTolerance ? BST_CHECKED : BST_UNCHECKED);
    if (m_id == 0x101)
        for (int p = 0; p < 3; ++p)
            CheckDlgButton(int(kDigitPositions[p]), r.positions[p] ? BST_CHECKED : BST_UNCHECKED);
    if (m_id == 0x201 || m_id == 0x501)
        for (int p = 0; p < 3; ++p)
            CheckDlgButton(int(kPairPositions[p]), r.positions[p] ? BST_CHECKED : BST_UNCHECKED);
    if (m_id == 0x201) {
        CheckDlgButton(IDC_ONCE, r.once == 1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_MANY, r.once == 1 ? BST_UNCHECKED : BST_CHECKED);
        for (int c = 0; c < 4; ++c)
            CheckDlgButton(int(kCountBoxes[c]), r.counts[c] ? BST_CHECKED : BST_UNCHECKED);
    }
}

// The type behind lParam depends on the code: the list for setup, a ListFltRow for filling and
// check changes, the array to fill for a build, and the item itself for showing.
LRESULT CGallListPage::OnListNotify(int code, LPARAM lParam) {
    const PageKind& k = KindOf(m_id);
    switch (code) {
    case LISTFLT_SETUP:
        tri::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), k.columns.data(), int(k.columns.size()));
        return 1;
    case LISTFLT_FILLROW: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        const CGallSubData::Record& r = static_cast<CGallSubData*>(row->item)->r;
        char number[16];
        std::snprintf(number, sizeof number, "%d", row->row + 1);
        row->list->SetItemText(row->row, 0, number);
        row->list->SetCheck(row->row, 1, r.enabled != 0);
        tri::NameRow(row->list, row->row, 2, k.namePrefix);
        row->list->SetItemText(row->row, 3, r.text);
        // Optional columns push the later ones to the right. On page 0x201 the counts, positions
        // and once check take 4, 5 and 6, so keep and tolerance land in 7 and 8; on 0x001 they are
        // 4 and 5.
        int column = 4;
        if (m_id == 0x201) {
            CString counts;
            for (int c = 0; c < 4; ++c)
                if (r.counts[c])
                    counts.AppendFormat("%d", c);
            row->list->SetItemText(row->row, column++, counts);
        }
        if (m_id == 0x101 || m_id == 0x201 || m_id == 0x501)
            row->list->SetItemText(row->row, column++, PositionColumn(m_id, r.positions));
        if (m_id == 0x201)
            row->list->SetCheck(row->row, column++, r.once == 1);
        row->list->SetCheck(row->row, column++, r.keep != 0);
        row->list->SetCheck(row->row, column, r.inTolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        // Empties the array of pointers only; the items they refer to are not freed here.
        items->RemoveAll();
        return BuildItems(items, code == LISTFLT_BUILDMODIFY);
    }
    case LISTFLT_CHECKCHANGED: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        CGallSubData::Record& r = static_cast<CGallSubData*>(row->item)->r;
        // Keep and tolerance are found from the right end, because their numbers differ between
        // kinds. The once check exists on 0x201 alone, so its 6 is fixed and must follow that
        // kind's column table.
        const int last = int(k.columns.size()) - 1;
        r.enabled = row->list->GetCheck(row->row, 1) ? 1 : 0;
        r.keep = row->list->GetCheck(row->row, last - 1) ? 1 : 0;
        r.inTolerance = row->list->GetCheck(row->row, last) ? 1 : 0;
        if (m_id == 0x201)
            r.once = row->list->GetCheck(row->row, 6) ? 1 : 0;
        return 1;
    }
    case LISTFLT_SHOWITEM:
        ShowRecord(reinterpret_cast<CGallSubData*>(lParam));
        return 1;
    case LISTFLT_RESET:
        ResetControls();
        return 1;
    default:
        return 0;
    }
}

void CGallListPage::InputChanged() {
    // The edit field can report changes before OnInitDialog has created the list, so the window is
    // tested first.
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

// Page 0x301 opens the pattern dialog of this program part and takes its text only on OK. The
// other pages pass a buffer that carries the current text in and the selection out.
void CGallListPage::Choose() {
    CWnd* edit = GetDlgItem(int(InputId()));
    if (m_id == 0x301) {
        CString text;
        edit->GetWindowText(text);
        CGallArrangeSelectDlg dlg(text, this);
        if (dlg.DoModal() == IDOK)
            edit->SetWindowText(dlg.Result());
    } else {
        IZovPubFunc* pub = TriSiftApp().m_pubFunc ? TriSiftApp().m_pubFunc : m_list.GetPubFunc();
        if (!pub)
            return;
        const bool pairs = m_id == 0x201;
        CString text;
        edit->GetWindowText(text);
        std::vector<char> buffer(pairs ? 512 : 128, 0);
        gbk::CopyField(buffer.data(), buffer.size(), text);
        pub->InputSelectionDialog(pairs ? "ID_3D_0-99" : "ID_3D_0-9",
                                  pairs ? "胆码条件组选两码输入选择" : "胆码条件单码输入选择", buffer.data(),
                                  int(buffer.size()));
        // Forces an end to the string, so reading it back stays inside the buffer even if the
        // dialog filled it completely.
        buffer.back() = 0;
        edit->SetWindowText(buffer.data());
    }
    // Needed because a multi-line edit control sends no EN_CHANGE when its text is set by the
    // program.
    InputChanged();
}

BOOL CGallListPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (note == EN_CHANGE && id == InputId()) {
        InputChanged();
        return TRUE;
    }
    if (note != BN_CLICKED)
        return CBaseChildDialog::OnCommand(wParam, lParam);
    // The clicked auto box has already switched. Checking one clears the other, while unchecking
    // leaves both off, which is allowed.
    if (id == IDC_ONE_LINE || id == IDC_SPLIT) {
        if (IsDlgButtonChecked(int(id)))
            CheckDlgButton(id == IDC_ONE_LINE ? IDC_SPLIT : IDC_ONE_LINE, BST_UNCHECKED);
        StoreProcessing();
        return TRUE;
    }
    if (id == IDC_KEEP || id == IDC_EXCLUDE) {
        // Both buttons are set from the clicked id, since the radios do not switch by themselves.
        CheckDlgButton(IDC_KEEP, id == IDC_KEEP ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_EXCLUDE, id == IDC_EXCLUDE ? BST_CHECKED : BST_UNCHECKED);
        InputChanged();
        return TRUE;
    }
    if (id == IDC_ONCE || id == IDC_MANY) {
        CheckDlgButton(IDC_ONCE, id == IDC_ONCE ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_MANY, id == IDC_MANY ? BST_CHECKED : BST_UNCHECKED);
        if (IConfig* config = TriSiftApp().m_config)
            config->SetValue(CFG_REPEAT, id == IDC_ONCE ? 1 : 0, nullptr);
        InputChanged();
        return TRUE;
    }
    if (id == IDC_CHOOSE) {
        Choose();
        return TRUE;
    }
    // The remaining buttons, such as positions, counts and tolerance, need no handling of their
    // own; the list is just told that the input changed.
    InputChanged();
    return TRUE;
}

// Opens the input pad with the keys that make sense for this kind. The application's pad is
// preferred to the dialog's, and nothing happens when there is none or it is already open.
void CGallListPage::OpenPad() {
    IInput* pad = TriSiftApp().m_input;
    if (auto* dlg = dynamic_cast<CBaseConditionDlg*>(GetParent()); !pad && dlg)
        pad = dlg->m_pInput;
    if (!pad || pad->IsWindow())
        return;
    const PageKind& k = KindOf(m_id);
    pad->Create(GetSafeHwnd(), GetDlgItem(int(InputId())), k.keyword, 0);
    static const char* const digits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const commaDigits[10] = {",0", ",1", ",2", ",3", ",4", ",5", ",6", ",7", ",8", ",9"};
    for (int d = 0; d < 10; ++d)
        pad->AddKey(digits[d], m_id == 0x101 ? commaDigits[d] : digits[d]);
    if (m_id == 0x001 || m_id == 0x301)
        pad->AddKey("*", "*");
    pad->AddKey(",", ",");
    pad->AddKey(";", ";");
    if (m_id == 0x001)
        pad->AddKey("=", "=");
    pad->AddKey("行", "\r\n");
    // The pad puts the comma in by itself, after two characters on the pair pages and after three
    // on 0x301.
    if (k.separator)
        pad->SetAutoSeparator(",", k.separator);
    pad->Show(SW_SHOW);
}

LRESULT CGallListPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER && UINT(wParam) == InputId()) {
        OpenPad();
        return 0;
    }
    // The processing setting is shared by the list pages, so it is read again whenever a page
    // appears and shows what another page stored. The message still goes on to the base class.
    if (message == WM_SHOWWINDOW && wParam)
        LoadProcessing();
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

namespace {

const DialogTemplate& GallTemplate() {
    static const DialogTemplate t =
        CTabbedConditionDlg::FrameTemplate(CCnt3DGallDlg::IDD, "胆码条件设置", 330, 260);
    return t;
}

// The index is both the page's tab number and its slot in m_shown, so the order must match
// MakePages.
const int kListIds[5] = {0x001, 0x101, 0x201, 0x501, 0x301};

// Returns -1 for an id without a list page, which ListPage turns into a null pointer.
int ListIndex(int id) {
    for (int i = 0; i < 5; ++i)
        if (kListIds[i] == id)
            return i;
    return -1;
}

} // namespace

CCnt3DGallDlg::CCnt3DGallDlg(CWnd* parent) : CTabbedConditionDlg(GallTemplate(), parent) {}

// The first five pages follow kListIds, and Route expects the sum and span page at index 5. The
// titles are matched by position, so a new page must be added to both in the same place.
void CCnt3DGallDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                              std::vector<const char*>* titles) {
    pages->push_back(std::make_unique<CGallListPage>(0x001));
    pages->push_back(std::make_unique<CGallListPage>(0x101));
    pages->push_back(std::make_unique<CGallListPage>(0x201));
    pages->push_back(std::make_unique<CGallListPage>(0x501));
    pages->push_back(std::make_unique<CGallListPage>(0x301));
    pages->push_back(std::make_unique<CGallSumSpanPage>());
    titles->insert(titles->end(), {"组合输入", "单码", "组选两码", "单选两码", "胆码排列", "胆合跨"});
}

void CCnt3DGallDlg::ResetControls() {
    // ShowSub uses these counters to find its next stored instance, so they must be back at zero
    // before another record is shown.
    std::fill(std::begin(m_shown), std::end(m_shown), 0);
    CTabbedConditionDlg::ResetControls();
}

// The cast holds because MakePages puts a CGallListPage at each of the indexes ListIndex can
// return.
CGallListPage* CCnt3DGallDlg::ListPage(int subId) const {
    int i = ListIndex(subId);
    return i < 0 ? nullptr : static_cast<CGallListPage*>(Page(i));
}

CConditionPage* CCnt3DGallDlg::Route(int subId, int* row) const {
    *row = subId;
    return CCnt3DGall::IsMapKind(subId) ? Page(5) : nullptr;
}

// A list kind has as many instances as its list has rows. Setting m_nCurInstance to 0 makes
// GetSubState and GetSubData begin with the first row.
int CCnt3DGallDlg::GetSubInstanceCount(int subId, int* count) {
    CGallListPage* page = ListPage(subId);
    if (!page)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = page->List().GetItemCount();
    m_nCurInstance = 0;
    return 1;
}

// For a list kind the item is loaded from data alone; the three flags are used only on the way to
// the base class.
void CCnt3DGallDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                            BYTE format) {
    CGallListPage* page = ListPage(subId);
    if (!page)
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    // The stored instances of one id come in order.
    const int index = ListIndex(subId);
    // The call brings no length, so it is looked up in the stored record. With m_shown at 1, the
    // second item carrying this id is taken; without a record the length stays 0.
    DWORD length = 0;
    int seen = 0;
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId && seen++ == m_shown[index])
            length = m_pRecord->items[i].dataLength;
    // Advanced even if loading fails below, so that the next call still finds the length of its
    // own instance.
    ++m_shown[index];
    auto* item = new CGallSubData;
    if (item->Load(data, format, length))
        page->List().AddItem(item);
    else
        item->Destroy(TRUE);
    UpdatePages();
}

// Returns the enabled flag and fills in the other two. The row read is the one m_nCurInstance
// points to, so the caller's current instance decides the answer.
int CCnt3DGallDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    CGallListPage* page = ListPage(subId);
    if (!page) {
        // An id that belongs to neither a list nor the sixth page is answered as switched off
        // without asking the base class.
        if (!CCnt3DGall::IsMapKind(subId)) {
            *keep = *inTolerance = 0;
            return 0;
        }
        return CTabbedConditionDlg::GetSubState(subId, keep, inTolerance);
    }
    auto* item = static_cast<CGallSubData*>(page->List().GetItem(m_nCurInstance));
    if (!item)
        return 0;
    *keep = item->r.keep ? 1 : 0;
    *inTolerance = item->r.inTolerance ? 1 : 0;
    return item->r.enabled ? 1 : 0;
}

// List kinds are written in format 2. Without a row at the current instance the result is -1 and
// *data stays null.
int CCnt3DGallDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    CGallListPage* page = ListPage(subId);
    if (!page)
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 2;
    *data = nullptr;
    CBaseSubData* item = page->List().GetItem(m_nCurInstance);
    return item ? item->Store(data) : -1;
}

// ---------------------------------------------------------------------------------------------
// The pattern selection dialog.

struct CGallArrangeSelectDlg::Impl {
    CBaseTabCtrl tab;
    CBaseListCtrl lists[4];
    CBaseButton all, none, ok, cancel;
};

namespace {

// The four lists share one rectangle, as each belongs to a tab of its own.
std::vector<DialogItem> SelectItems() {
    std::vector<DialogItem> items = {
        {CGallArrangeSelectDlg::IDC_TAB, "SysTabControl32", "", 4, 4, 392, 220, WS_TABSTOP},
        {CGallArrangeSelectDlg::IDC_ALL, "Button", "全选", 8, 232, 44, 14, WS_TABSTOP},
        {CGallArrangeSelectDlg::IDC_NONE, "Button", "全清", 56, 232, 44, 14, WS_TABSTOP},
        {IDOK, "Button", "确定", 300, 232, 44, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, "Button", "取消", 350, 232, 44, 14, WS_TABSTOP},
    };
    for (UINT id : CGallArrangeSelectDlg::kLists)
        items.push_back({id, "SysListView32", "", 10, 22, 380, 200, LVS_REPORT | WS_BORDER | WS_TABSTOP, 0});
    return items;
}

} // namespace

const DialogTemplate& CGallArrangeSelectDlg::Template() {
    static const DialogTemplate tpl{IDD,
                                    "胆码条件单码排列选择输入",
                                    0,
                                    0,
                                    400,
                                    252,
                                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                    0,
                                    "宋体",
                                    9,
                                    SelectItems()};
    return tpl;
}

CGallArrangeSelectDlg::CGallArrangeSelectDlg(const CString& text, CWnd* parent)
    : CBaseDialog(Template(), parent), m(std::make_unique<Impl>()), m_text(text) {}

// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
CGallArrangeSelectDlg::~CGallArrangeSelectDlg() = default;

// Gives the pattern of a cell: columns 2 to 11 stand for the digits 0 to 9, and rows count from 1.
// In list 0 the row chooses the place, so row 2, column 7 is "*5*"; in the others it is the first
// digit plus one, so list 2, row 4, column 7 is "3*5". Row 0 and column 1 hold switches and must
// not be passed in.
CString CGallArrangeSelectDlg::CellText(int k, int row, int column) {
    char text[40];
    const int a = column - 2, b = row - 1;
    if (k == 0)
        std::snprintf(text, sizeof text, row == 1 ? "%d**" : row == 2 ? "*%d*" : "**%d", a);
    else if (k == 1)
        std::snprintf(text, sizeof text, "%d%d*", b, a);
    else if (k == 2)
        std::snprintf(text, sizeof text, "%d*%d", b, a);
    else
        std::snprintf(text, sizeof text, "*%d%d", b, a);
    return text;
}

// k is used as an index without a check, here and in CellChecked, and must be 0 to 3.
CWnd* CGallArrangeSelectDlg::ListWindow(int k) {
    return &m->lists[k];
}

bool CGallArrangeSelectDlg::CellChecked(int k, int row, int column) const {
    return m->lists[k].GetCheck(row, column) != 0;
}

BOOL CGallArrangeSelectDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m->tab.SubclassDlgItem(IDC_TAB, this);
    m->all.SubclassDlgItem(IDC_ALL, this);
    m->none.SubclassDlgItem(IDC_NONE, this);
    m->ok.SubclassDlgItem(IDOK, this);
    m->cancel.SubclassDlgItem(IDCANCEL, this);
    // Preselected: the typed pieces of three characters holding "*".
    std::set<std::string> chosen;
    std::string typed(m_text.GetString());
    size_t start = 0;
    while (start <= typed.size()) {
        size_t comma = typed.find(',', start);
        std::string piece =
            typed.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (piece.size() == 3 && piece.find('*') != std::string::npos)
            chosen.insert(piece);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    CRect client;
    GetClientRect(&client);
    m->tab.MoveWindow(5, 5, client.Width() - 10, client.Height() - 55);
    static const char* const titles[4] = {"单码", "AB*", "A*B", "*AB"};
    for (int k = 0; k < 4; ++k) {
        CBaseListCtrl& list = m->lists[k];
        list.SubclassDlgItem(kLists[k], this);
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        list.SetRowHeight(20);
        // Column 0 has no width; the visible cells begin at column 1, with the row switch followed
        // by the ten digits.
        list.InsertColumn(0, "", LVCFMT_LEFT, 0);
        for (int c = 1; c <= 11; ++c)
            list.InsertColumn(c, "", LVCFMT_LEFT, 50);
        // Row 0 holds the switches for the columns, so a list has Rows(k) + 1 rows.
        for (int r = 0; r <= Rows(k); ++r) {
            list.InsertItem(r, "");
            for (int c = 1; c <= 11; ++c) {
                CString text = r == 0   ? CString(c == 1 ? "全选" : "列选")
                               : c == 1 ? CString("行选")
                                        : CellText(k, r, c);
                list.SetItemText(r, c, text);
                // Only pattern cells can start checked; the switches in row 0 and column 1 start
                // off even if their whole row or column is chosen.
                list.SetCheck(r, c, r > 0 && c > 1 && chosen.count(text.str()) ? TRUE : FALSE, TRUE);
            }
        }
        list.MoveWindow(10, 30, client.Width() - 20, client.Height() - 80);
        m->tab.AddTab(k, titles[k], &list);
    }
    m->tab.SetCurSel(0);
    CRect button;
    // This rectangle is in screen coordinates, but only its size is used, and all four buttons get
    // that size.
    m->ok.GetWindowRect(&button);
    const int w = button.Width(), h = button.Height(), y = client.Height() - 30;
    m->all.MoveWindow(10, y, w, h);
    m->none.MoveWindow(w + 20, y, w, h);
    // The right-hand buttons are placed from the right edge: with a width of 600 and buttons of
    // 80, OK stands at 420 and Cancel at 510, leaving a gap of 10.
    m->ok.MoveWindow(client.Width() - 2 * w - 20, y, w, h);
    m->cancel.MoveWindow(client.Width() - w - 10, y, w, h);
    return TRUE;
}

// Toggles one cell; if it is a switch, its new state is copied to the whole list, column or row.
// The state is copied, not inverted, so mixed cells end up equal. Clicking a plain cell leaves the
// switches alone.
void CGallArrangeSelectDlg::ClickCell(int k, int row, int column) {
    CBaseListCtrl& list = m->lists[k];
    list.SetCheck(row, column, !list.GetCheck(row, column), TRUE);
    const BOOL on = list.GetCheck(row, column);
    if (row == 0 && column == 1) {
        for (int r = 0; r <= Rows(k); ++r)
            for (int c = 1; c <= 11; ++c)
                list.SetCheck(r, c, on, TRUE);
    } else if (row == 0) {
        for (int r = 1; r <= Rows(k); ++r)
            list.SetCheck(r, column, on, TRUE);
    } else if (column == 1) {
        for (int c = 2; c <= 11; ++c)
            list.SetCheck(row, c, on, TRUE);
    }
}

void CGallArrangeSelectDlg::SetAll(bool on) {
    // Only the list of the current tab is changed. GetCurSel gives -1 when no tab is selected,
    // which is taken as the first.
    const int k = std::max(0, m->tab.GetCurSel());
    for (int r = 0; r <= Rows(k); ++r)
        for (int c = 1; c <= 11; ++c)
            m->lists[k].SetCheck(r, c, on ? TRUE : FALSE, TRUE);
}

BOOL CGallArrangeSelectDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
    // The header comes first in every notification, so its id and code can be compared before the
    // fields that belong to list views alone are read.
    for (int k = 0; nm && k < 4; ++k)
        if (nm->hdr.idFrom == kLists[k] && int(nm->hdr.code) == LVN_SELECTIONCHANGE && nm->iItem >= 0 &&
            nm->iSubItem >= 1) {
            // The list toggled the cell already: undo, then click as the switches want.
            m->lists[k].SetCheck(nm->iItem, nm->iSubItem, !m->lists[k].GetCheck(nm->iItem, nm->iSubItem),
                                 TRUE);
            // ClickCell toggles again, so without the step above the cell would fall back to its
            // old state. Together they leave one toggle, spread to the row or column when a switch
            // was clicked.
            ClickCell(k, nm->iItem, nm->iSubItem);
            return TRUE;
        }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

BOOL CGallArrangeSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDC_ALL || LOWORD(wParam) == IDC_NONE)) {
        SetAll(LOWORD(wParam) == IDC_ALL);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

// Collects the checked patterns of all four tabs, not just the visible one. The loops skip row 0
// and column 1, so the switches add no text, and with nothing checked the result is empty.
void CGallArrangeSelectDlg::OnOK() {
    CString result;
    for (int k = 0; k < 4; ++k)
        for (int c = 2; c <= 11; ++c)
            for (int r = 1; r <= Rows(k); ++r)
                if (m->lists[k].GetCheck(r, c)) {
                    if (!result.IsEmpty())
                        result += ",";
                    result += CellText(k, r, c);
                }
    // Stored before the base class closes the dialog, because Choose reads it once DoModal has
    // returned.
    m_result = result;
    CBaseDialog::OnOK();
}
