/*
 * Builds and runs a settings window whose controls are filled from a stored condition record and
 * read back into one. On opening, ShowSub puts each stored sub-item into its row of controls or,
 * for item 2, into a row of m_list. On reading back, GetSubInstanceCount, GetSubState and
 * GetSubData report the same items. The list window sends its requests through WindowProc to
 * OnListNotify, which builds, shows, imports or saves number lists. Typed and imported numbers
 * pass through ParseNumbers and then NewList, so they end up as flags per number with a text
 * generated from those flags.
 */
#include "conditions/three2/Cnt3DEditorDlg.h"
#include "conditions/three2/ListRows.h"
#include "conditions/three2/SubData.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Wnd.h"
#include "toolkit/bigbase/BigBaseFile.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using Dlg = CCnt3DEditorDlg;

const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// With BS_RADIOBUTTON Windows does not move the check mark on a click by itself, unlike the auto
// style used for the check boxes.
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;

// Positions are in dialog units. WS_GROUP starts a new group that runs to the next control with
// that style, so direct/group and keep/exclude stay two independent choices on one row. A control
// inserted between two radio buttons of a pair must not carry WS_GROUP, or it splits the pair.
std::vector<DialogItem> Items() {
    std::vector<DialogItem> d;
    d.push_back({1006, "Button", "编辑器条件", 5, 5, 310, 30, BS_GROUPBOX});
    d.push_back({Dlg::IDC_EDITOR, "Button", "编辑器号码", 10, 19, 55, 8, kCheck | WS_GROUP});
    d.push_back({Dlg::IDC_EDITOR_DIRECT, "Button", "单选", 87, 18, 32, 10, kRadio | WS_GROUP});
    d.push_back({Dlg::IDC_EDITOR_GROUP, "Button", "组选", 130, 18, 30, 10, kRadio});
    d.push_back({Dlg::IDC_EDITOR_KEEP, "Button", "保留", 171, 18, 30, 10, kRadio | WS_GROUP});
    d.push_back({Dlg::IDC_EDITOR_EXCLUDE, "Button", "排除", 212, 18, 30, 10, kRadio});
    d.push_back({Dlg::IDC_EDITOR_TOLERANCE, "Button", "容错", 275, 18, 30, 10, kCheck | WS_GROUP});
    d.push_back({1007, "Button", "历史号码出现次数条件", 5, 40, 310, 53, BS_GROUPBOX});
    d.push_back({Dlg::IDC_DIRECT_COUNT, "Button", "单选次数", 10, 56, 43, 8, kCheck | WS_GROUP});
    d.push_back(
        {Dlg::IDC_DIRECT_EDIT, "Edit", "", 60, 53, 140, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    d.push_back({Dlg::IDC_DIRECT_KEEP, "Button", "保留", 205, 55, 27, 10, kRadio | WS_GROUP});
    d.push_back({Dlg::IDC_DIRECT_EXCLUDE, "Button", "排除", 240, 55, 27, 10, kRadio});
    d.push_back({Dlg::IDC_DIRECT_TOLERANCE, "Button", "容错", 275, 55, 27, 10, kCheck | WS_GROUP});
    d.push_back({Dlg::IDC_GROUP_COUNT, "Button", "组选次数", 10, 76, 43, 8, kCheck | WS_GROUP});
    d.push_back(
        {Dlg::IDC_GROUP_EDIT, "Edit", "", 60, 73, 140, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    d.push_back({Dlg::IDC_GROUP_KEEP, "Button", "保留", 205, 75, 27, 10, kRadio | WS_GROUP});
    d.push_back({Dlg::IDC_GROUP_EXCLUDE, "Button", "排除", 240, 75, 27, 10, kRadio});
    d.push_back({Dlg::IDC_GROUP_TOLERANCE, "Button", "容错", 275, 75, 27, 10, kCheck | WS_GROUP});
    d.push_back({1012, "Button", "号码条件", 5, 98, 310, 207, BS_GROUPBOX});
    d.push_back({Dlg::IDC_NUMBERS, "Edit", "", 10, 113, 300, 63,
                 ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    d.push_back({0xFFFF, "Static", "备注", 10, 184, 16, 8, SS_LEFT});
    d.push_back({Dlg::IDC_NAME, "Edit", "", 30, 181, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    d.push_back({Dlg::IDC_LIST_DIRECT, "Button", "单选", 140, 183, 32, 10, kRadio | WS_GROUP});
    d.push_back({Dlg::IDC_LIST_GROUP, "Button", "组选", 174, 183, 32, 10, kRadio});
    d.push_back({Dlg::IDC_LIST_KEEP, "Button", "保留", 208, 183, 32, 10, kRadio | WS_GROUP});
    d.push_back({Dlg::IDC_LIST_EXCLUDE, "Button", "排除", 242, 183, 32, 10, kRadio});
    d.push_back({Dlg::IDC_LIST_TOLERANCE, "Button", "容错", 276, 183, 32, 10, kCheck | WS_GROUP});
    d.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 26, 312, 45, 8, kCheck});
    d.push_back(
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 77, 309, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    d.push_back({IDOK, "Button", "加入列表", 185, 309, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    d.push_back({IDCANCEL, "Button", "退出", 242, 309, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return d;
}

// The column order is fixed by OnListNotify: it fills and reads checks by index (1 enabled, 4
// direct, 5 keep, 6 tolerance) and passes the column count 7 to SetUpColumns. Moving or adding a
// column means changing those places too.
const tri2::ListColumn kColumns[] = {
    {"序号", 38, 0},
    {"", 25, CBaseListCtrl::SORT_CHECK},
    {"名称", 60, CBaseListCtrl::SORT_TEXT},
    {"号码(备注)", 185, CBaseListCtrl::SORT_TEXT},
    {"单选", 40, CBaseListCtrl::SORT_CHECK},
    {"保留", 40, CBaseListCtrl::SORT_CHECK},
    {"容错", 40, CBaseListCtrl::SORT_CHECK},
};

// Gives true only when the whole file was read. An empty file also counts as read and leaves out
// empty; the import then stops at ParseNumbers, which needs at least one number.
bool ReadWhole(const CString& path, std::string* out) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;
    const ULONGLONG size = file.GetLength();
    // An all-ones length is treated as failure, and the upper limit keeps the remaining size
    // within the UINT that Read takes.
    if (size == ULONGLONG(-1) || size > 0x7FFFFFFF)
        return false;
    out->assign(size_t(size), '\0');
    size_t got = 0;
    // One Read may deliver less than asked for, so the loop goes on behind the bytes already
    // received. Getting nothing before the end, for example because the file shrank meanwhile, is
    // a failure.
    while (got < out->size()) {
        const UINT n = file.Read(out->data() + got, UINT(out->size() - got));
        if (n == 0)
            return false;
        got += n;
    }
    return true;
}

// An item's name as one plain file name: separators and characters no file name may hold become
// "_", so a name can never reach outside the chosen folder.
std::string PlainFileName(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // The pair is copied unexamined because in the Chinese code page a trail byte can have the
        // value of a backslash or a bar; replacing it would destroy the character. A lead byte at
        // the very end has no partner and is handled as a single character.
        if (c >= 0x81 && i + 1 < name.size()) {
            // A double-byte character, its trail byte included.
            out += name.substr(i, 2);
            ++i;
            continue;
        }
        // The test for control characters comes first because strchr also finds the terminating
        // zero, so a zero byte must not depend on it. For example "a/b:c" becomes "a_b_c".
        out += (c < 0x20 || std::strchr("\\/:*?\"<>|", char(c))) ? '_' : char(c);
    }
    // An empty name becomes "_" and ".." becomes "_..", so what is returned is never empty and
    // never a directory reference.
    if (out.empty() || out == "." || out == "..")
        out = "_" + out;
    return out;
}

} // namespace

// The template is built on the first call and then shared by all dialogs of this class, so the
// reference stays valid after the constructor has passed it on.
const DialogTemplate& CCnt3DEditorDlg::Template() {
    static const DialogTemplate t{
        IDD, "号码条件设置", 0, 0,      320, 331, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,   "宋体",         9, Items()};
    return t;
}

CCnt3DEditorDlg::CCnt3DEditorDlg(CWnd* parent) : CBaseConditionDlg(Template(), parent) {}

CCnt3DEditorDlg::~CCnt3DEditorDlg() = default;

// The control wrappers are attached and the level tolerance pointers set before the base class
// runs, so they are in place for whatever it does with the controls. Work that needs the list
// window comes after it.
BOOL CCnt3DEditorDlg::OnInitDialog() {
    // m_controls takes ownership of the wrapper, which keeps it alive as long as the dialog
    // object; a subclassed control needs its wrapper for as long as it receives messages.
    auto skin = [&](UINT id, CWnd* control) {
        control->SubclassDlgItem(id, this);
        m_controls.emplace_back(control);
    };
    for (UINT id : {IDC_EDITOR, IDC_EDITOR_TOLERANCE, IDC_DIRECT_COUNT, IDC_DIRECT_TOLERANCE, IDC_GROUP_COUNT,
                    IDC_GROUP_TOLERANCE, IDC_LIST_TOLERANCE})
        skin(id, new CBaseCheckBox);
    for (UINT id : {IDC_EDITOR_DIRECT, IDC_EDITOR_GROUP, IDC_EDITOR_KEEP, IDC_EDITOR_EXCLUDE, IDC_DIRECT_KEEP,
                    IDC_DIRECT_EXCLUDE, IDC_GROUP_KEEP, IDC_GROUP_EXCLUDE, IDC_LIST_DIRECT, IDC_LIST_GROUP,
                    IDC_LIST_KEEP, IDC_LIST_EXCLUDE})
        skin(id, new CBaseRadioButton);
    for (UINT id : {IDC_DIRECT_EDIT, IDC_GROUP_EDIT, IDC_NAME})
        skin(id, new CBaseEdit);
    skin(IDC_NUMBERS, new CBaseScrollEdit);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    // ShowSub counts the lists it is given in m_shown, so the count has to start at zero before
    // any stored item is shown.
    m_shown = 0;
    CBaseConditionDlg::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    // m_created is set only in ResetControls, so the list is placed only if that has already run
    // and the creation worked. The sizes are pixels: 13 are left free on either side and 45 below
    // (354 less the top of 309).
    if (m_created)
        m_list.MoveWindow(13, 309, client.Width() - 26, client.Height() - 354);
    UpdateControls();
    return TRUE;
}

// The list window is created on the first successful call only; later calls keep it and just set
// the controls. It has to exist before ResetInput, whose changes to the edit fields may be
// reported to the list through InputChanged.
void CCnt3DEditorDlg::ResetControls() {
    if (!m_created)
        m_created =
            m_list.Create(this, IDC_LIST, CListFltWnd::OPTION_BATCH | CListFltWnd::OPTION_SAVE) != FALSE;
    ResetInput();
    for (UINT id : {IDC_EDITOR_KEEP, IDC_EDITOR_DIRECT, IDC_LIST_DIRECT, IDC_DIRECT_KEEP, IDC_GROUP_KEEP})
        CheckDlgButton(int(id), BST_CHECKED);
}

// CheckDlgButton changes just the one button it names, so the partner of each radio button is
// cleared explicitly. The defaults for a new list are direct, keep and tolerance on.
void CCnt3DEditorDlg::ResetInput() {
    SetDlgItemText(IDC_NUMBERS, "");
    SetDlgItemText(IDC_NAME, "");
    for (UINT id : {IDC_LIST_DIRECT, IDC_LIST_KEEP, IDC_LIST_TOLERANCE})
        CheckDlgButton(int(id), BST_CHECKED);
    for (UINT id : {IDC_LIST_GROUP, IDC_LIST_EXCLUDE})
        CheckDlgButton(int(id), BST_UNCHECKED);
}

// Each leading check box enables or disables the controls that depend on it. This must run after
// every change of those boxes, whether by a click (OnCommand) or by code (ShowSub, OnInitDialog).
void CCnt3DEditorDlg::UpdateControls() {
    auto follow = [&](UINT box, std::initializer_list<UINT> ids) {
        const BOOL on = IsDlgButtonChecked(int(box)) ? TRUE : FALSE;
        for (UINT id : ids)
            if (CWnd* w = GetDlgItem(int(id)))
                w->EnableWindow(on);
    };
    follow(IDC_EDITOR,
           {IDC_EDITOR_DIRECT, IDC_EDITOR_GROUP, IDC_EDITOR_KEEP, IDC_EDITOR_EXCLUDE, IDC_EDITOR_TOLERANCE});
    follow(IDC_DIRECT_COUNT, {IDC_DIRECT_KEEP, IDC_DIRECT_EXCLUDE, IDC_DIRECT_TOLERANCE, IDC_DIRECT_EDIT});
    follow(IDC_GROUP_COUNT, {IDC_GROUP_KEEP, IDC_GROUP_EXCLUDE, IDC_GROUP_TOLERANCE, IDC_GROUP_EDIT});
    follow(IDC_LEVEL_BOX, {IDC_LEVEL_EDIT});
}

// Tells the list window that the input area no longer matches what it last saw. Edit notifications
// can arrive while there is no list window, hence the check of the handle.
void CCnt3DEditorDlg::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

// ShowSub receives no data length, so it is looked up in the record by position among the items
// with id 2. With ids 1, 2, 3, 2, instance 1 is the fourth item. Without a record or with too few
// lists the result is 0.
DWORD CCnt3DEditorDlg::StoredLength(int instance) const {
    int seen = 0;
    // seen is advanced only on items with id 2, because the second half of the condition is not
    // evaluated for the others.
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == 2 && seen++ == instance)
            return m_pRecord->items[i].dataLength;
    return 0;
}

// Called once per stored sub-item. Lists must arrive in record order, since m_shown is matched
// against their position there. The enabled states are refreshed at the end because setting a
// check box from code sends no click.
void CCnt3DEditorDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                              BYTE format) {
    auto row = [&](UINT box, UINT keepId, UINT excludeId, UINT tolerance) {
        CheckDlgButton(int(box), enabled ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(keepId), keep ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(int(excludeId), keep ? BST_UNCHECKED : BST_CHECKED);
        CheckDlgButton(int(tolerance), inTolerance ? BST_CHECKED : BST_UNCHECKED);
    };
    std::string text;
    // The text of a count row is limited by the stored length as well as by its terminator, so a
    // text stored without one is not read past its end. If no length is found, the row is shown
    // empty.
    if (data && (subId == 3 || subId == 4)) {
        DWORD length = 0;
        for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
            if (m_pRecord->items[i].id == subId)
                length = m_pRecord->items[i].dataLength;
        text.assign(reinterpret_cast<const char*>(data),
                    strnlen(reinterpret_cast<const char*>(data), length));
    }
    switch (subId) {
    case 1:
        row(IDC_EDITOR, IDC_EDITOR_KEEP, IDC_EDITOR_EXCLUDE, IDC_EDITOR_TOLERANCE);
        // The two bytes are independent flags, direct first and group second, in the layout
        // GetSubData writes. Without data both buttons are cleared.
        CheckDlgButton(IDC_EDITOR_DIRECT, data && data[0] == 1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_EDITOR_GROUP, data && data[1] == 1 ? BST_CHECKED : BST_UNCHECKED);
        break;
    case 2: {
        auto* item = new CEditorSubData;
        // Only an item that loaded goes to the list; a rejected one is destroyed here.
        if (data && item->Load(data, format, StoredLength(m_shown)))
            m_list.AddItem(item);
        else
            item->Destroy(TRUE);
        // Counted even when loading failed, otherwise the next list would be read with the length
        // of this one.
        ++m_shown;
        break;
    }
    case 3:
        row(IDC_DIRECT_COUNT, IDC_DIRECT_KEEP, IDC_DIRECT_EXCLUDE, IDC_DIRECT_TOLERANCE);
        SetDlgItemText(IDC_DIRECT_EDIT, text.c_str());
        break;
    case 4:
        row(IDC_GROUP_COUNT, IDC_GROUP_KEEP, IDC_GROUP_EXCLUDE, IDC_GROUP_TOLERANCE);
        SetDlgItemText(IDC_GROUP_EDIT, text.c_str());
        break;
    default:
        break;
    }
    UpdateControls();
}

// Only item 2 can occur several times, once per list row. GetSubState and GetSubData pick the row
// by m_nCurInstance, so it goes back to the first row together with the count.
int CCnt3DEditorDlg::GetSubInstanceCount(int subId, int* count) {
    if (subId != 2)
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = m_list.GetItemCount();
    m_nCurInstance = 0;
    return 1;
}

// Returns whether the item is switched on and puts its two choices into keep and inTolerance. For
// an unknown id or a row without a list item it returns 0 and leaves both outputs as they were.
int CCnt3DEditorDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    auto state = [&](UINT box, UINT keepId, UINT tolerance) {
        *keep = IsDlgButtonChecked(int(keepId)) ? 1 : 0;
        *inTolerance = IsDlgButtonChecked(int(tolerance)) ? 1 : 0;
        return IsDlgButtonChecked(int(box)) ? 1 : 0;
    };
    switch (subId) {
    case 1:
        return state(IDC_EDITOR, IDC_EDITOR_KEEP, IDC_EDITOR_TOLERANCE);
    case 2: {
        auto* item = dynamic_cast<CEditorSubData*>(m_list.GetItem(m_nCurInstance));
        if (!item)
            return 0;
        *keep = item->m.keep ? 1 : 0;
        *inTolerance = item->m.tolerance ? 1 : 0;
        return item->m.enabled ? 1 : 0;
    }
    case 3:
        return state(IDC_DIRECT_COUNT, IDC_DIRECT_KEEP, IDC_DIRECT_TOLERANCE);
    case 4:
        return state(IDC_GROUP_COUNT, IDC_GROUP_KEEP, IDC_GROUP_TOLERANCE);
    default:
        return 0;
    }
}

// Returns the number of bytes placed in a new buffer for the caller, or -1 when there is nothing
// to store. Except for item 2, whose own Store fills data, the buffer comes from ZovAlloc.
int CCnt3DEditorDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    switch (subId) {
    case 1: {
        const BYTE map[2] = {BYTE(IsDlgButtonChecked(IDC_EDITOR_DIRECT) ? 1 : 0),
                             BYTE(IsDlgButtonChecked(IDC_EDITOR_GROUP) ? 1 : 0)};
        // With neither form chosen the item has no content and is left out. Direct alone gives the
        // bytes 1, 0.
        if (!map[0] && !map[1])
            return -1;
        *data = static_cast<BYTE*>(ZovAlloc(2));
        if (!*data)
            return -1;
        std::memcpy(*data, map, 2);
        return 2;
    }
    case 2: {
        CBaseSubData* item = m_list.GetItem(m_nCurInstance);
        return item ? item->Store(data) : -1;
    }
    case 3:
    case 4: {
        CString text;
        GetDlgItemText(subId == 3 ? IDC_DIRECT_EDIT : IDC_GROUP_EDIT, text);
        // An empty row that is off is no item; one that is on goes to the parser, which says why.
        if (text.IsEmpty() && !IsDlgButtonChecked(subId == 3 ? IDC_DIRECT_COUNT : IDC_GROUP_COUNT))
            return -1;
        // The terminating zero is stored too, so "1-3" takes 4 bytes, and an empty row that is
        // switched on still yields 1 byte for the parser to judge.
        const int n = text.GetLength() + 1;
        *data = static_cast<BYTE*>(ZovAlloc(size_t(n)));
        if (!*data)
            return -1;
        std::memcpy(*data, static_cast<LPCTSTR>(text), size_t(n));
        return n;
    }
    default:
        return -1;
    }
}

CWnd* CCnt3DEditorDlg::GetSubText(int subId) {
    return subId == 3 ? GetDlgItem(IDC_DIRECT_EDIT) : subId == 4 ? GetDlgItem(IDC_GROUP_EDIT) : nullptr;
}

// Only digits count; whatever stands between them does not separate numbers. "1 2 3" therefore
// becomes "123", and a number must be written with its leading zeros to be recognised.
void CCnt3DEditorDlg::NormalizeNumbers(std::string* text) {
    std::string out;
    int digits = 0;
    for (char c : *text)
        if (c >= '0' && c <= '9') {
            out += c;
            if (++digits % 3 == 0)
                out += ' ';
        }
    // A blank follows each complete group of three, so cutting at the last blank removes both that
    // blank and an unfinished group: "12345" gives "123", and fewer than three digits give an
    // empty text.
    const size_t last = out.rfind(' ');
    *text = last == std::string::npos ? std::string() : out.substr(0, last);
}

// Numbers come out in ascending order and only a flag of exactly 1 counts, so callers with other
// non-zero flags must convert them first, as ImportBigBaseLists does.
std::string CCnt3DEditorDlg::ListText(const int32_t flags[1000], bool tenPerLine) {
    std::string text;
    int n = 0;
    char buf[8];
    for (int v = 0; v < 1000; ++v) {
        if (flags[v] != 1)
            continue;
        // The break is added before the next number rather than after the tenth, so a list of
        // exactly ten has no empty last line. The blank after the tenth stays in front of the
        // break.
        if (tenPerLine && n > 0 && n % 10 == 0)
            text += "\r\n";
        std::snprintf(buf, sizeof buf, "%03d ", v);
        text += buf;
        ++n;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The text must already be set when typed is empty, because the name is then taken from it. Each
// number takes four characters with its blank: five numbers (19 characters) are shown whole, while
// six give the first five followed by "...".
void CCnt3DEditorDlg::SetName(EditorBlob* item, const std::string& typed) {
    std::string name = typed;
    if (name.empty()) {
        const std::string text(item->text, strnlen(item->text, sizeof item->text));
        name = text.size() <= 20 ? text : text.substr(0, 20) + "...";
    }
    // Clearing the field first and copying at most its size less one keeps the name terminated and
    // leaves no remains of a longer earlier name.
    std::memset(item->name, 0, sizeof item->name);
    std::memcpy(item->name, name.c_str(), std::min(name.size(), sizeof item->name - 1));
}

// Takes a copy of the text because normalising rewrites it. The application's parser is preferred
// to the dialog's own. True means at least one number from 0 to 999 was found; no parser, a parser
// error and an empty result all give false, and the error text is not passed on.
bool CCnt3DEditorDlg::ParseNumbers(std::string text, CUIntArray* values) {
    NormalizeNumbers(&text);
    IZovPubFunc* parsers = TriSift2App().m_pubFunc ? TriSift2App().m_pubFunc : m_pPubFunc;
    CString typed(text.c_str()), error;
    return parsers && parsers->ParseNumberList(&typed, values, 0, 999, &error) && values->GetSize() > 0;
}

// The new item is handed over to items; the returned pointer leads into it and is valid only as
// long as it lives. Direct, keep and tolerance come from the input area, for imported lists as
// well. Callers get their values from ParseNumbers, so there is at least one.
EditorBlob* CCnt3DEditorDlg::NewList(CPtrArray* items, const CUIntArray& values, const std::string& name,
                                     bool tenPerLine) {
    auto* item = new CEditorSubData;
    item->m.enabled = 1;
    item->m.direct = IsDlgButtonChecked(IDC_LIST_DIRECT) ? 1 : 0;
    item->m.keep = IsDlgButtonChecked(IDC_LIST_KEEP) ? 1 : 0;
    item->m.tolerance = IsDlgButtonChecked(IDC_LIST_TOLERANCE) ? 1 : 0;
    for (int i = 0; i < values.GetSize(); ++i)
        if (values.GetAt(i) < 1000)
            item->m.flags[values.GetAt(i)] = 1;
    // The text is made from the flags and not from the input, which sorts it and drops duplicates:
    // "012 005 005" is stored as "005 012". It has to precede SetName, which may use it.
    const std::string text = ListText(item->m.flags, tenPerLine);
    std::memcpy(item->m.text, text.c_str(), std::min(text.size(), sizeof item->m.text - 1));
    SetName(&item->m, name);
    items->Add(item);
    return &item->m;
}

int CCnt3DEditorDlg::BuildListItem(CPtrArray* items) {
    CString numbers, name;
    GetDlgItemText(IDC_NUMBERS, numbers);
    GetDlgItemText(IDC_NAME, name);
    CUIntArray values;
    if (!ParseNumbers(static_cast<LPCTSTR>(numbers), &values))
        return 0;
    NewList(items, values, static_cast<LPCTSTR>(name), true);
    return 1;
}

// Every selected file becomes one list. Lists of files read before a failing one are already in
// items when -1 is returned.
int CCnt3DEditorDlg::ImportTextLists(CPtrArray* items) {
    CFileDialog dlg(TRUE, "*.txt", nullptr,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                    "文本文件(*.txt)|*.txt||", this);
    // With multiple selection the dialog returns the folder and all file names in one buffer, so a
    // single path's length is not enough. The buffer must outlive the loop below, which takes the
    // paths from it.
    std::vector<char> names(65535, '\0');
    dlg.m_ofn.lpstrFile = names.data();
    dlg.m_ofn.nMaxFile = DWORD(names.size());
    if (dlg.DoModal() != IDOK)
        return 0;
    for (void* pos = dlg.GetStartPosition(); pos;) {
        const CString path = dlg.GetNextPathName(pos);
        std::string content;
        if (!ReadWhole(path, &content)) {
            CString message;
            message.Format("无法读取文件“%s”，导入已停止。", static_cast<LPCTSTR>(path));
            ::MessageBox(GetSafeHwnd(), message, "提示信息", MB_OK | MB_ICONINFORMATION);
            return -1;
        }
        std::string name = static_cast<LPCTSTR>(PathFileName(path));
        // Removes a four-character ending such as ".txt", so "list.txt" is named "list". A file
        // name of four characters or fewer leaves an empty name, and SetName then uses the
        // numbers.
        name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
        CUIntArray values;
        if (!ParseNumbers(content, &values))
            return -1;
        NewList(items, values, name, false);
    }
    return 1;
}

int CCnt3DEditorDlg::ImportBigBaseLists(CPtrArray* items) {
    CFileDialog dlg(TRUE, "prj", nullptr,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                    "数据文件(*.prj)|*.prj||", this);
    std::vector<char> names(65535, '\0');
    dlg.m_ofn.lpstrFile = names.data();
    dlg.m_ofn.nMaxFile = DWORD(names.size());
    if (dlg.DoModal() != IDOK)
        return 0;
    CWaitCursor wait;
    for (void* pos = dlg.GetStartPosition(); pos;) {
        // A file that does not open gives no big base.
        CProjectFile file;
        LoadBigBaseFile(dlg.GetNextPathName(pos), &file);
        for (const ProjectRecord& record : file.records) {
            int32_t flags[1000] = {};
            // Any non-zero flag in the file becomes 1, the only value ListText accepts.
            for (int v = 0; v < 1000; ++v)
                flags[v] = record.flags[v] ? 1 : 0;
            CUIntArray values;
            // The flags take the same way through text and parser as typed numbers. A record
            // without any number therefore stops the import with -1, and records before it stay in
            // items.
            if (!ParseNumbers(ListText(flags, false), &values))
                return -1;
            NewList(items, values, std::string(record.name, strnlen(record.name, sizeof record.name)), false);
        }
    }
    return 1;
}

// One file that cannot be opened does not stop the others; its list name, as the user knows it and
// not as changed for the file system, is collected for the message in SaveTextLists.
std::vector<std::string> CCnt3DEditorDlg::WriteTextLists(const CString& folder) {
    std::vector<std::string> failed;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        auto* item = dynamic_cast<CEditorSubData*>(m_list.GetItem(row));
        if (!item)
            continue;
        const std::string name(item->m.name, strnlen(item->m.name, sizeof item->m.name));
        const CString path = PathWithSeparator(folder) + PlainFileName(name).c_str() + ".txt";
        // Written from the flags with ten numbers per line, whatever layout the stored text has:
        // an imported list is kept on one line but saved in several.
        std::string text = ListText(item->m.flags, true);
        if (!text.empty())
            text += ' ';
        CFile file;
        if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
            failed.push_back(name);
            continue;
        }
        file.Write(text.data(), UINT(text.size()));
        file.Close();
    }
    return failed;
}

void CCnt3DEditorDlg::SaveTextLists() {
    char display[MAX_PATH] = {};
    BROWSEINFO info{};
    info.hwndOwner = GetSafeHwnd();
    info.pszDisplayName = display;
    info.lpszTitle = "请选择大底保存的目录";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    LPITEMIDLIST chosen = SHBrowseForFolder(&info);
    if (!chosen)
        return;
    char folder[MAX_PATH] = {};
    const BOOL ok = SHGetPathFromIDList(chosen, folder);
    // The item list returned by the shell belongs to the caller. It is freed as soon as the path
    // is extracted, ahead of the check that may return early.
    CoTaskMemFree(chosen);
    // A chosen entry that is no file system folder has no path, and the user is told so instead of
    // files being written.
    if (!ok || !folder[0]) {
        ::MessageBox(GetSafeHwnd(), "路径无效，请重新选择！", "提示信息", MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::vector<std::string> failed = WriteTextLists(folder);
    if (!failed.empty()) {
        std::string message = "以下号码文件无法保存：";
        for (size_t i = 0; i < failed.size(); ++i)
            message += (i ? "、" : "") + failed[i];
        ::MessageBox(GetSafeHwnd(), message.c_str(), "提示信息", MB_OK | MB_ICONINFORMATION);
    }
}

// Works on the flags alone, so numberCount always equals the number of flags set in the record.
CProjectFile CCnt3DEditorDlg::BigBaseOfLists() {
    CProjectFile file;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        auto* item = dynamic_cast<CEditorSubData*>(m_list.GetItem(row));
        if (!item)
            continue;
        ProjectRecord record{};
        record.selected = 1;
        // The record starts out zeroed and its last name byte is never written, so the name stays
        // terminated even when it is cut.
        std::memcpy(record.name, item->m.name, sizeof record.name - 1);
        for (int v = 0; v < 1000; ++v)
            if (item->m.flags[v] == 1) {
                record.flags[v] = 1;
                ++record.numberCount;
            }
        file.records.push_back(record);
    }
    return file;
}

void CCnt3DEditorDlg::SaveBigBaseFile() {
    IZovPubFunc* pub = TriSift2App().m_pubFunc ? TriSift2App().m_pubFunc : m_pPubFunc;
    CString name;
    name.Format("%s大底", pub ? pub->GetIssueLabel(1) : "");
    CFileDialog dlg(FALSE, "prj", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "大底文件(*.prj)|*.prj||",
                    this);
    if (dlg.DoModal() != IDOK)
        return;
    const CProjectFile file = BigBaseOfLists();
    // The leading :: is needed: without it the name would mean this member function, which hides
    // the global one that writes the file.
    if (!::SaveBigBaseFile(dlg.GetPathName(), &file))
        ::MessageBox(GetSafeHwnd(), "大底文件保存失败，请重试！", "提示信息", MB_OK | MB_ICONINFORMATION);
}

// The meaning of lParam depends on the code: the list control for setup, a ListFltRow for filling
// a row and for changed checks, a pointer array for building and importing, and the item itself
// for showing. wParam is either 0 or the address of an int.
LRESULT CCnt3DEditorDlg::OnListNotify(int code, WPARAM wParam, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP:
        tri2::SetUpColumns(reinterpret_cast<CBaseListCtrl*>(lParam), kColumns, 7);
        return 1;
    case LISTFLT_FILLROW: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        const EditorBlob& m = static_cast<CEditorSubData*>(r->item)->m;
        char number[16];
        std::snprintf(number, sizeof number, "%d", r->row + 1);
        r->list->SetItemText(r->row, 0, number);
        r->list->SetCheck(r->row, 1, m.enabled != 0);
        tri2::NameRow(r->list, r->row, 2, "号码");
        r->list->SetItemText(r->row, 3, std::string(m.name, strnlen(m.name, sizeof m.name)).c_str());
        r->list->SetCheck(r->row, 4, m.direct == 1);
        r->list->SetCheck(r->row, 5, m.keep != 0);
        r->list->SetCheck(r->row, 6, m.tolerance != 0);
        return 1;
    }
    // Adding and modifying build the item in the same way from the input area; the array is
    // emptied first so that it holds just the new item, or nothing when the result is 0.
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        items->RemoveAll();
        return BuildListItem(items);
    }
    // Copies the row's checks back into the item, since GetSubState and the item's Store read the
    // item and not the list control. A cleared direct check means the group form.
    case LISTFLT_CHECKCHANGED: {
        auto* r = reinterpret_cast<ListFltRow*>(lParam);
        EditorBlob& m = static_cast<CEditorSubData*>(r->item)->m;
        m.enabled = r->list->GetCheck(r->row, 1) ? 1 : 0;
        m.direct = r->list->GetCheck(r->row, 4) ? 1 : 0;
        m.keep = r->list->GetCheck(r->row, 5) ? 1 : 0;
        m.tolerance = r->list->GetCheck(r->row, 6) ? 1 : 0;
        return 1;
    }
    case LISTFLT_SHOWITEM: {
        auto* item = reinterpret_cast<CEditorSubData*>(lParam);
        // Without an item only the two text fields are emptied; the choices for direct, keep and
        // tolerance stay as they are for the next list.
        if (!item) {
            SetDlgItemText(IDC_NUMBERS, "");
            SetDlgItemText(IDC_NAME, "");
            return 1;
        }
        const EditorBlob& m = item->m;
        SetDlgItemText(IDC_NUMBERS, std::string(m.text, strnlen(m.text, sizeof m.text)).c_str());
        SetDlgItemText(IDC_NAME, std::string(m.name, strnlen(m.name, sizeof m.name)).c_str());
        // Both buttons of each pair are set, as checking one from code does not clear the other.
        CheckDlgButton(IDC_LIST_DIRECT, m.direct == 1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_LIST_GROUP, m.direct == 1 ? BST_UNCHECKED : BST_CHECKED);
        CheckDlgButton(IDC_LIST_KEEP, m.keep ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_LIST_EXCLUDE, m.keep ? BST_UNCHECKED : BST_CHECKED);
        CheckDlgButton(IDC_LIST_TOLERANCE, m.tolerance ? BST_CHECKED : BST_UNCHECKED);
        return 1;
    }
    case LISTFLT_RESET:
        ResetInput();
        return 1;
    case LISTFLT_IMPORT_TEXT:
    case LISTFLT_IMPORT_BASE: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        const int result = code == LISTFLT_IMPORT_TEXT ? ImportTextLists(items) : ImportBigBaseLists(items);
        // A cancelled file dialog adds nothing.
        if (result == 0 && wParam)
            *reinterpret_cast<int*>(wParam) = 0;
        return result;
    }
    case LISTFLT_SAVE_TEXT:
        SaveTextLists();
        return 0;
    case LISTFLT_SAVE_BASE:
        SaveBigBaseFile();
        return 0;
    default:
        return 0;
    }
}

// A box with BS_AUTOCHECKBOX has already changed its state when the click is reported, so
// UpdateControls reads the new one. Clicks on the list choices count as changed input like typing
// does. Everything else, including the two push buttons, goes to the base class.
BOOL CCnt3DEditorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (note == EN_CHANGE && (id == IDC_NUMBERS || id == IDC_NAME)) {
        InputChanged();
        return TRUE;
    }
    if (note == BN_CLICKED) {
        if (id == IDC_EDITOR || id == IDC_DIRECT_COUNT || id == IDC_GROUP_COUNT || id == IDC_LEVEL_BOX) {
            UpdateControls();
            return TRUE;
        }
        if (id == IDC_LIST_KEEP || id == IDC_LIST_EXCLUDE || id == IDC_LIST_TOLERANCE ||
            id == IDC_LIST_DIRECT || id == IDC_LIST_GROUP) {
            InputChanged();
            return TRUE;
        }
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

LRESULT CCnt3DEditorDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY) {
        // The code arrives either directly or as the address of an int holding it. Windows never
        // maps the lowest 64 KB of a process, so a value above 0xFFFF is taken as an address. It
        // is passed on so that a cancelled import can set that int to 0.
        const int code = wParam > 0xFFFF ? *reinterpret_cast<int*>(wParam) : int(wParam);
        return OnListNotify(code, wParam > 0xFFFF ? wParam : 0, lParam);
    }
    const UINT id = UINT(wParam);
    if (message == WM_INPUTHELPER && (id == IDC_NUMBERS || id == IDC_DIRECT_EDIT || id == IDC_GROUP_EDIT)) {
        IInput* pad = TriSift2App().m_input ? TriSift2App().m_input : m_pInput;
        // Nothing happens without an input pad or while one is already open, so a second request
        // does not set it up again for another field.
        if (!pad || pad->IsWindow())
            return 0;
        CWnd* edit = GetDlgItem(int(id));
        if (id == IDC_NUMBERS) {
            pad->Create(GetSafeHwnd(), edit, "TRISIFT2_EDITOR_EDIT", 25600);
            // The pad puts a comma after every three digits to keep the numbers readable;
            // NormalizeNumbers drops the commas again.
            pad->SetAutoSeparator(",", 3);
        } else {
            pad->Create(
                GetSafeHwnd(), edit,
                id == IDC_DIRECT_EDIT ? "TRISIFT2_EDITOR_SINHISCODENUM" : "TRISIFT2_EDITOR_GROHISCODENUM", 0);
            // The count rows take ranges and lists such as "0-2,5", so besides the digits they
            // need "-" and ",". The keys are added before the pad is shown.
            for (const char* k : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", ","})
                pad->AddKey(k, k);
        }
        pad->Show(SW_SHOW);
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
