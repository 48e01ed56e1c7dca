/*
 * Runs the page where named lists of three-digit numbers are typed, edited, opened and saved.
 * m_lists is the data and the list control a view of it: row i shows m_lists[i], so the selected
 * row doubles as the index for changing, deleting and renaming, and Redraw must follow every
 * change to the order or names. The exception is the check mark in a row, which OnRowClick copies
 * back into the list. The other pages' shared parameter sees the lists when StoreKindParam copies
 * them.
 */
#include "tools/skip/CustomNumbersPage.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/CommonDialogs.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/TextFiles.h"
#include "tools/skip/CustomNumberFiles.h"
#include "tools/skip/NameInputDlg.h"
#include "tools/skip/SkipApp.h"
#include <cstdio>

namespace {
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;

// A cancelled dialog gives an empty vector, so the caller's loop over the files simply does not
// run.
std::vector<CString> ChooseFiles(CWnd* owner, const char* ext, const char* filter) {
    CFileDialog dialog(TRUE, ext, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                       filter, owner);
    std::vector<CString> files;
    if (dialog.DoModal() != IDOK)
        return files;
    // GetNextPathName moves pos on to the following selection and makes it null after the last
    // one, which ends the loop.
    for (void* pos = dialog.GetStartPosition(); pos;)
        files.push_back(dialog.GetNextPathName(pos));
    return files;
}

// The file name of a path without its folder.
std::string BaseName(const CString& path) {
    std::string p(path);
    const size_t slash = p.find_last_of("\\/");
    // Without a separator the text is already a bare file name and is returned whole.
    return slash == std::string::npos ? p : p.substr(slash + 1);
}
} // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. IDD and IDC_OPEN are both 1018, which does not clash: one names the dialog, the other a
// control inside it.
const DialogTemplate& CCustomNumbersPage::Template() {
    static const DialogTemplate tpl{
        IDD,
        "",
        0,
        0,
        400,
        102,
        WS_CHILD | DS_CONTROL | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_EDIT, "Edit", "", 4, 4, 150, 76, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP},
            {IDC_IMPORT, "Button", "导入", 4, 84, 36, 14, WS_TABSTOP},
            {IDC_CLEAR_EDIT, "Button", "清空", 44, 84, 36, 14, WS_TABSTOP},
            {IDC_DIRECT, "Button", "单选", 88, 85, 30, 12, kRadio | WS_GROUP},
            {IDC_GROUP, "Button", "组选", 120, 85, 30, 12, kRadio},
            {IDC_LIST, "SysListView32", "", 160, 4, 180, 94,
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_ADD, "Button", "添加", 346, 4, 50, 14, WS_TABSTOP},
            {IDC_CHANGE, "Button", "修改", 346, 20, 50, 14, WS_TABSTOP},
            {IDC_DELETE, "Button", "删除", 346, 36, 50, 14, WS_TABSTOP},
            {IDC_CLEAR_LISTS, "Button", "清空", 346, 52, 50, 14, WS_TABSTOP},
            {IDC_OPEN, "Button", "打开", 346, 68, 50, 14, WS_TABSTOP},
            {IDC_SAVE, "Button", "保存", 346, 84, 50, 14, WS_TABSTOP},
        }};
    return tpl;
}

CCustomNumbersPage::CCustomNumbersPage(CWnd* parent, SkipKindParam* param)
    : CSkipKindPage(Template(), parent, param) {}

BOOL CCustomNumbersPage::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_edit.SubclassDlgItem(IDC_EDIT, this);
    // For an edit control a limit of 0 means the largest possible, in place of the default of
    // about 32,000 characters that long number lists would exceed.
    m_edit.LimitText(0);
    m_import.SubclassDlgItem(IDC_IMPORT, this);
    m_clearEdit.SubclassDlgItem(IDC_CLEAR_EDIT, this);
    m_direct.SubclassDlgItem(IDC_DIRECT, this);
    m_group.SubclassDlgItem(IDC_GROUP, this);
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_add.SubclassDlgItem(IDC_ADD, this);
    m_change.SubclassDlgItem(IDC_CHANGE, this);
    m_delete.SubclassDlgItem(IDC_DELETE, this);
    m_clearLists.SubclassDlgItem(IDC_CLEAR_LISTS, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_save.SubclassDlgItem(IDC_SAVE, this);
    m_direct.SetCheck(BST_CHECKED);
    // Column 0 has no width and empty text. The name sits in column 1 and the check mark in column
    // 2, and Redraw and OnRowClick use those numbers, so they must change together.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 0);
    m_list.InsertColumn(1, "自定义号码", LVCFMT_LEFT, 128);
    m_list.InsertColumn(2, "单选", LVCFMT_CENTER, 40);
    // The menu ids come back through OnCommand like button ids and are told apart there.
    m_open.GetMenu().AppendMenu(MF_STRING, ID_OPEN_LISTS, "自定义号码(txt)");
    m_open.GetMenu().AppendMenu(MF_STRING, ID_OPEN_TEXT, "文本文件(txt)");
    m_open.GetMenu().AppendMenu(MF_STRING, ID_OPEN_BIGBASE, "大底文件(prj)");
    m_open.SetDefaultCommand(ID_OPEN_LISTS);
    m_save.GetMenu().AppendMenu(MF_STRING, ID_SAVE_LISTS, "自定义号码(txt)");
    m_save.GetMenu().AppendMenu(MF_STRING, ID_SAVE_TEXT, "文本文件(txt)");
    m_save.GetMenu().AppendMenu(MF_STRING, ID_SAVE_BIGBASE, "大底文件(prj)");
    m_save.SetDefaultCommand(ID_SAVE_LISTS);
    return TRUE;
}

int CCustomNumbersPage::Selected() const {
    // Gives -1 when no row is selected. The control has the single-selection style, so the first
    // selected row found is the only one.
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void CCustomNumbersPage::Redraw() {
    // Both values must be read before DeleteAllItems, which discards the scroll position and the
    // selection.
    const int top = m_list.GetTopIndex();
    const int selected = Selected();
    m_list.DeleteAllItems();
    for (size_t i = 0; i < m_lists.size(); ++i) {
        const int row = m_list.InsertItem(int(i), "");
        m_list.SetItemText(row, 1, m_lists[i].name.c_str());
        m_list.SetCheck(row, 2, m_lists[i].direct != 0, TRUE);
    }
    const int count = int(m_lists.size());
    if (count == 0)
        return;
    // EnsureVisible scrolls no further than it must. Going to the last row first means the second
    // call approaches the old top row from below, so it lands at the top of the view and not at
    // the bottom.
    m_list.EnsureVisible(count - 1, FALSE);
    m_list.EnsureVisible(std::min(std::max(top, 0), count - 1), FALSE);
    if (selected >= 0) {
        // When the last row was deleted the selection moves to the new last one: row 4 of five
        // becomes row 3 of four.
        const int keep = std::min(selected, count - 1);
        m_list.SetItemState(keep, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
}

void CCustomNumbersPage::StoreKindParam() {
    // Clear drops whatever kind of data the parameter held before. The lists are then copied, not
    // moved, because the page goes on editing its own. m_param must not be null here; the base
    // class tests it before calling.
    m_param->Clear();
    m_param->numberLists = m_lists;
}

void CCustomNumbersPage::OnRowClick() {
    const int row = Selected();
    // A click on the empty part of the list selects no row, and the edit is emptied to match.
    if (row < 0 || row >= int(m_lists.size())) {
        m_edit.SetWindowText("");
        return;
    }
    CustomNumberList& list = m_lists[size_t(row)];
    // The click may have switched the check mark, so its state is taken into the list before the
    // radio buttons are set from it.
    list.direct = m_list.GetCheck(row, 2) ? 1 : 0;
    std::string text;
    char number[8];
    for (uint32_t n : list.numbers) {
        std::snprintf(number, sizeof number, "%03u ", n % 1000);
        text += number;
    }
    m_edit.SetWindowText(text.c_str());
    m_direct.SetCheck(list.direct ? BST_CHECKED : BST_UNCHECKED);
    m_group.SetCheck(list.direct ? BST_UNCHECKED : BST_CHECKED);
}

void CCustomNumbersPage::OnRowDoubleClick() {
    const int row = Selected();
    if (row < 0 || row >= int(m_lists.size()))
        return;
    CNameInputDlg dialog(this, "重命名自定义号码", m_lists[size_t(row)].name.c_str());
    // Cancelling leaves the name alone. The typed name is stored as it stands; SaveFiles reduces
    // it to a file name when it writes one file per list.
    if (dialog.DoModal() != IDOK)
        return;
    m_lists[size_t(row)].name = std::string(dialog.Name());
    Redraw();
}

BOOL CCustomNumbersPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == UINT_PTR(IDC_LIST)) {
        if (header->code == NM_CLICK) {
            OnRowClick();
            return TRUE;
        }
        // The first press of a double click already arrives as a plain click, so the row's numbers
        // are in the edit before the rename dialog opens.
        if (header->code == NM_DBLCLK) {
            OnRowDoubleClick();
            return TRUE;
        }
    }
    return CSkipKindPage::OnNotify(wParam, lParam, result);
}

BOOL CCustomNumbersPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // Menu choices carry the code 0, which is also the value of BN_CLICKED, so one test lets
    // buttons and menu items through. Other notifications, such as changes in the edit, go to the
    // base class.
    if (HIWORD(wParam) != BN_CLICKED && HIWORD(wParam) != 0)
        return CSkipKindPage::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_DIRECT:
    case IDC_GROUP:
        // Both buttons are set on each click, so exactly one of the two is on afterwards.
        m_direct.SetCheck(id == IDC_DIRECT ? BST_CHECKED : BST_UNCHECKED);
        m_group.SetCheck(id == IDC_GROUP ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    case IDC_ADD:
    case IDC_CHANGE: {
        const int row = Selected();
        // Changing needs a selected row and quietly does nothing without one; adding does not look
        // at the selection.
        if (id == IDC_CHANGE && (row < 0 || row >= int(m_lists.size())))
            return TRUE;
        CString text;
        m_edit.GetWindowText(text);
        std::vector<uint32_t> numbers = skip::ReadNumberText(text);
        // Fewer than three digits give no number, so "12" is refused, while "1234" is accepted as
        // 123.
        if (numbers.empty()) {
            skip::Inform(this, "自定义号码文本设置不正确！");
            return TRUE;
        }
        if (id == IDC_ADD) {
            CustomNumberList list;
            char name[32];
            // The number comes from how many lists there are, not from their names: with two
            // present the new one is number 3.
            std::snprintf(name, sizeof name, "自定义号码%d", int(m_lists.size()) + 1);
            list.name = name;
            list.direct = DirectChecked();
            list.numbers = std::move(numbers);
            m_lists.push_back(std::move(list));
            Redraw();
            m_edit.SetWindowText("");
        } else {
            // The name is kept, and unlike after adding, the edit keeps its text so the same row
            // can be changed again.
            m_lists[size_t(row)].numbers = std::move(numbers);
            m_lists[size_t(row)].direct = DirectChecked();
            Redraw();
        }
        return TRUE;
    }
    case IDC_DELETE: {
        const int row = Selected();
        if (row >= 0 && row < int(m_lists.size())) {
            m_lists.erase(m_lists.begin() + row);
            Redraw();
        }
        return TRUE;
    }
    case IDC_CLEAR_LISTS:
        m_lists.clear();
        Redraw();
        return TRUE;
    case IDC_IMPORT:
        // Importing works on the edit alone; the lists stay as they are until the user adds or
        // changes one.
        m_edit.ImportTextFiles(FALSE, kNumberFileMarker);
        return TRUE;
    case IDC_CLEAR_EDIT:
        m_edit.SetWindowText("");
        return TRUE;
    case ID_OPEN_TEXT:
    case ID_OPEN_LISTS:
    case ID_OPEN_BIGBASE:
        OpenFiles(id);
        return TRUE;
    case ID_SAVE_TEXT:
    case ID_SAVE_LISTS:
    case ID_SAVE_BIGBASE:
        SaveFiles(id);
        return TRUE;
    default:
        break;
    }
    return CSkipKindPage::OnCommand(wParam, lParam);
}

// Everything is gathered in a local vector and joins m_lists at the end. Files that cannot be
// read, and text files without a number, are passed over, but a malformed list file ends the whole
// command, including what earlier files had supplied.
void CCustomNumbersPage::OpenFiles(UINT command) {
    const bool bigBase = command == ID_OPEN_BIGBASE;
    const std::vector<CString> files = bigBase ? ChooseFiles(this, "prj", "大底文件(*.prj)|*.prj||")
                                               : ChooseFiles(this, "txt", "文本文件(*.txt)|*.txt||");
    std::vector<CustomNumberList> collected;
    for (const CString& file : files) {
        if (bigBase) {
            CProjectFile project;
            if (!LoadBigBaseFile(file, &project))
                continue;
            // The radio button on the page decides the direct flag for every list made from a
            // record, as FromProjectRecord takes it from its caller.
            for (const ProjectRecord& record : project.records)
                collected.push_back(skip::FromProjectRecord(record, DirectChecked()));
            continue;
        }
        std::string bytes;
        if (!textfiles::ReadAll(file, bytes))
            continue;
        if (command == ID_OPEN_LISTS) {
            if (!skip::ReadListFile(bytes, &collected)) {
                skip::Inform(this, "文件格式不正确");
                return; // nothing this command collected is added
            }
            continue;
        }
        CustomNumberList list;
        list.numbers = skip::ReadNumberText(bytes.c_str());
        if (list.numbers.empty())
            continue;
        const std::string name = BaseName(file);
        // The last four characters are taken to be the extension: "abc.txt" gives "abc". A name of
        // four characters or fewer gives "", which the loop below replaces.
        list.name = name.size() > 4 ? name.substr(0, name.size() - 4) : "";
        list.direct = DirectChecked();
        collected.push_back(std::move(list));
    }
    if (collected.empty())
        return;
    // A list whose name had nothing usable left gets the name a new list would get.
    for (CustomNumberList& list : collected) {
        if (list.name.empty()) {
            char name[32];
            // m_lists grows with each pass, so two nameless lists opened while two exist become
            // numbers 3 and 4.
            std::snprintf(name, sizeof name, "自定义号码%d", int(m_lists.size()) + 1);
            list.name = name;
        }
        m_lists.push_back(std::move(list));
    }
    Redraw();
}

std::string CCustomNumbersPage::DefaultFileName() const {
    char name[256];
    std::snprintf(name, sizeof name, "%s遗漏列表自定义号码", skip::IssueLabel());
    return name;
}

// Two of the commands put all lists into one file chosen in a save dialog; the text command asks
// for a folder and writes a file per list.
void CCustomNumbersPage::SaveFiles(UINT command) {
    if (m_lists.empty()) {
        skip::Inform(this, "列表中不存在数据，不能进行保存！");
        return;
    }
    const std::string defaultName = DefaultFileName();
    if (command == ID_SAVE_LISTS || command == ID_SAVE_BIGBASE) {
        const bool bigBase = command == ID_SAVE_BIGBASE;
        CFileDialog dialog(FALSE, bigBase ? "prj" : "txt", defaultName.c_str(),
                           OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           bigBase ? "大底文件(*.prj)|*.prj||" : "Text File (*.txt)|*.txt||", this);
        if (dialog.DoModal() != IDOK)
            return;
        if (!bigBase) {
            const std::string text = skip::WriteListFile(m_lists);
            WriteFileAtomic(dialog.GetPathName(), text.data(), text.size(), false);
            return;
        }
        CProjectFile project;
        // A record takes neither the direct flag nor the order or repetition of the numbers. Lists
        // that must keep those belong in the list file.
        for (const CustomNumberList& list : m_lists)
            project.records.push_back(skip::ToProjectRecord(list));
        SaveBigBaseFile(dialog.GetPathName(), &project);
        return;
    }
    IZovPubFunc* pub = SkipApp().pubFunc;
    const char* folder =
        pub ? pub->BrowseFolder("请选择自定义复试保存的目录", this, nullptr, nullptr, 0) : nullptr;
    // Covers both a missing pubFunc and no folder being returned; nothing is written in either
    // case.
    if (!folder)
        return;
    // Copied before the loop, so the message boxes and writes below do not depend on how long the
    // returned buffer lives.
    const std::string base = folder;
    for (size_t i = 0; i < m_lists.size(); ++i) {
        // The list's name as a plain file name, so the file stays inside the chosen folder.
        std::string name = skip::PlainFileName(m_lists[i].name);
        if (name.empty()) {
            char fallback[32];
            // The number here is the list's position, so the first list without a usable name is
            // saved as number 1.
            std::snprintf(fallback, sizeof fallback, "自定义号码%d", int(i) + 1);
            name = fallback;
        }
        // Folder and name are joined as they are, so the folder must end with a separator.
        const std::string path = base + name + ".txt";
        // Files written earlier in this loop count too: when two lists reduce to the same name,
        // the question appears for the second. Answering no leaves out that list alone and the
        // loop goes on.
        if (GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            char question[512];
            std::snprintf(question, sizeof question, "文件“%s.txt”已经存在，是否覆盖？", name.c_str());
            if (::MessageBox(GetSafeHwnd(), question, "提示信息", MB_YESNO | MB_ICONQUESTION) != IDYES)
                continue;
        }
        const std::string text = skip::ListNumbersText(m_lists[i]);
        WriteFileAtomic(path.c_str(), text.data(), text.size(), false);
    }
}
