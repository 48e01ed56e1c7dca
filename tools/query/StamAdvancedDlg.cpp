/*
 * Edits an ordered list of filter rows and saves it to or loads it from a file. m_filters and the
 * list control hold the same rows at the same indices, with a null filter standing for a "*" row,
 * so a change to one must be made to the other. Menu picks, double clicks and the add, delete and
 * clear buttons end in RunCommand. The dialog owns the filters and gives them back through
 * QueryApp().Release. OnOK and OnCancel post the outcome to m_receiver and do not close the
 * window.
 */
#include "tools/query/StamAdvancedDlg.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "platform/CommonDialogs.h"
#include "platform/File.h"
#include "platform/Handle.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/BaseMenu.h"
#include "tools/query/QueryApp.h"
#include "tools/query/QueryCore.h"
#include <algorithm>
#include <memory>

namespace {
const char kFileFilter[] = "特征串高级查询设置文件(*.zov100)|*.zov100||";

// Searches on behind the inserted text; for "[" to " [" it would otherwise find the same bracket
// forever. from must not be empty.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
}

IZovFilter* NewFilter() {
    auto* f = static_cast<IZovFilter*>(QueryApp().Create("ZovFlt.dll", "IZovFilter"));
    if (f)
        f->Initialize(QueryApp().host, 0);
    return f;
}

// A whole-file read of a handle opened for reading.
bool ReadExact(HANDLE file, void* buffer, DWORD count) {
    // ReadFile also succeeds with fewer bytes at the end of a file, hence the comparison. A count
    // of 0 succeeds without a read.
    DWORD read = 0;
    return count == 0 || (::ReadFile(file, buffer, count, &read, nullptr) && read == count);
}
} // namespace

const DialogTemplate& CStamAdvancedDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD, "特征串高级查询", 0, 0, 330, 240, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                         0,   nullptr,          0, {}};
        d.items = {
            {0xFFFF, "Static", "特征串信息列表（点击右键选择功能菜单，双击可修改当前设定的信息）", 7, 5, 316,
             10, 0},
            {IDC_LIST, "SysListView32", "", 7, 17, 316, 160,
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_NOTE, "Static", "说明：特征串信息中，⊕表示该条件参与容错，◆表示排除该条件", 7, 181, 316, 10,
             0},
            {IDC_OPEN, "Button", "打开", 7, 197, 40, 16, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_SAVE, "Button", "保存", 50, 197, 40, 16, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_ADD, "Button", "添加", 93, 197, 50, 16, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_DELETE, "Button", "删除", 146, 197, 40, 16, BS_PUSHBUTTON | WS_TABSTOP},
            {IDC_CLEAR, "Button", "清空", 189, 197, 40, 16, BS_PUSHBUTTON | WS_TABSTOP},
            {IDOK, "Button", "确定", 236, 197, 40, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 283, 197, 40, 16, BS_PUSHBUTTON | WS_TABSTOP},
        };
        return d;
    }();
    return t;
}

CStamAdvancedDlg::CStamAdvancedDlg() : CBaseDialog(Template(), nullptr) {}

CStamAdvancedDlg::~CStamAdvancedDlg() {
    ReleaseAll();
}

// Turns a filter's description into one line. "a#b[1]#c" becomes "a；b[1]；c", then "a；b[1]c", and
// at last "a；b [1]c".
std::string CStamAdvancedDlg::DescribeFilterRow(const std::string& describe) {
    std::string s = describe;
    ReplaceAll(s, "\r\n", "");
    ReplaceAll(s, "@", "");
    for (const char* c : {"#", "$", "%"})
        ReplaceAll(s, c, "；");
    // Has to follow the loop above: only then has a separator behind a bracket become "；".
    ReplaceAll(s, "]；", "]");
    ReplaceAll(s, "[", " [");
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

CString CStamAdvancedDlg::FilterText(IZovFilter* filter) {
    if (!filter)
        return "*";
    CString text;
    filter->Describe(&text);
    return DescribeFilterRow(text.GetString()).c_str();
}

BOOL CStamAdvancedDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "顺序", LVCFMT_CENTER, 50);
    m_list.InsertColumn(1, "特 征 串 信 息", LVCFMT_LEFT, 400);
    m_add.SubclassDlgItem(IDC_ADD, this);
    m_add.GetMenu().CreatePopupMenu();
    m_add.GetMenu().AppendMenu(MF_STRING, CMD_ADD_STAR, "添加 *");
    m_add.GetMenu().AppendMenu(MF_STRING, CMD_ADD, "添加信息");
    m_add.SetDefaultCommand(CMD_ADD);
    // Rows kept from before the window was made (none in the first opening).
    const std::vector<IZovFilter*> kept = std::move(m_filters);
    // InsertRow appends to m_filters again, so it has to be empty first.
    m_filters.clear();
    for (IZovFilter* f : kept)
        InsertRow(-1, f);
    UpdateButtons();
    return TRUE;
}

// Releases the rows with the window, so a window made again starts empty and the destructor finds
// nothing left to release.
void CStamAdvancedDlg::OnDestroy() {
    ReleaseAll();
    if (m_list.GetSafeHwnd())
        m_list.DeleteAllItems();
    CBaseDialog::OnDestroy();
}

// Does not touch the list control. While the window lives, use ClearRows, or the shown rows would
// outlast their filters.
void CStamAdvancedDlg::ReleaseAll() {
    for (IZovFilter* f : m_filters)
        QueryApp().Release(f);
    m_filters.clear();
}

void CStamAdvancedDlg::ClearRows() {
    ReleaseAll();
    if (m_list.GetSafeHwnd())
        m_list.DeleteAllItems();
}

CString CStamAdvancedDlg::RowText(int i) const {
    return m_list.GetItemText(i, 1);
}

int CStamAdvancedDlg::Selected() const {
    return m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CStamAdvancedDlg::SelectRow(int i) {
    if (i < 0 || i >= RowCount())
        return;
    m_list.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetSelectionMark(i);
    m_list.EnsureVisible(i, FALSE);
    UpdateButtons();
}

void CStamAdvancedDlg::Renumber() {
    CString n;
    for (int i = 0; i < RowCount(); ++i) {
        n.Format("%d", i + 1);
        m_list.SetItemText(i, 0, n);
    }
}

// Takes over the filter. An index out of range, such as -1, appends. Before the window exists only
// m_filters changes, and OnInitDialog shows the rows later.
void CStamAdvancedDlg::InsertRow(int index, IZovFilter* filter) {
    if (index < 0 || index > RowCount())
        index = RowCount();
    m_filters.insert(m_filters.begin() + index, filter);
    if (m_list.GetSafeHwnd()) {
        m_list.InsertItem(index, "");
        m_list.SetItemText(index, 1, FilterText(filter));
        Renumber();
    }
}

void CStamAdvancedDlg::UpdateButtons() {
    const bool rows = RowCount() > 0;
    for (UINT id : {UINT(IDOK), UINT(IDC_CLEAR), UINT(IDC_SAVE)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(rows ? TRUE : FALSE);
    if (CWnd* w = GetDlgItem(IDC_DELETE))
        w->EnableWindow(Selected() >= 0 ? TRUE : FALSE);
}

// Runs the filter window on filter. A null filter is replaced by a new one, which the caller owns
// on true; on false it is null again. False also covers a filter or window that could not be
// created.
bool CStamAdvancedDlg::EditFilter(IZovFilter*& filter) {
    bool created = false;
    if (!filter) {
        filter = NewFilter();
        created = true;
    }
    if (!filter)
        return false;
    auto* window = static_cast<IZovConWnd*>(QueryApp().Create("ZovFlt.dll", "IZovConWnd"));
    int ok = 0;
    if (window) {
        window->Initialize(QueryApp().host, GetSafeHwnd());
        window->SetFilter(filter);
        const RECT empty = {0, 0, 0, 0};
        ok = window->Create(int(0x80000004u), &empty, nullptr);
        QueryApp().Release(window);
    }
    if (!ok && created) {
        QueryApp().Release(filter);
        filter = nullptr;
    }
    return ok != 0;
}

// s and n are taken before any change, and the branches count on these old values. A command that
// needs a row does nothing without a selection, except CMD_MODIFY, which then adds a row, and the
// two inserts, which append.
void CStamAdvancedDlg::RunCommand(UINT command) {
    const int s = Selected();
    const int n = RowCount();
    if (command == CMD_ADD || command == CMD_INSERT || command == CMD_MODIFY) {
        const bool modify = command == CMD_MODIFY && s >= 0;
        IZovFilter* filter = modify ? m_filters[size_t(s)] : nullptr;
        const bool wasStar = modify && !filter;
        if (!EditFilter(filter))
            return;
        int row = s;
        if (modify) {
            // For a "*" row EditFilter made a new filter, so the pointer must be stored back. A
            // cancelled edit returned above with m_filters untouched.
            m_filters[size_t(s)] = filter;
            m_list.SetItemText(s, 1, FilterText(filter));
            (void)wasStar;
        } else {
            row = command == CMD_INSERT && s >= 0 ? s : n;
            InsertRow(row, filter);
        }
        SelectRow(row);
    } else if (command == CMD_ADD_STAR) {
        InsertRow(n, nullptr);
        SelectRow(n);
    } else if (command == CMD_INSERT_STAR) {
        const int row = s >= 0 ? s : n;
        InsertRow(row, nullptr);
        SelectRow(row);
    } else if (command == CMD_MODIFY_STAR && s >= 0) {
        QueryApp().Release(m_filters[size_t(s)]);
        m_filters[size_t(s)] = nullptr;
        m_list.SetItemText(s, 1, "*");
    } else if (command == CMD_DELETE && s >= 0) {
        QueryApp().Release(m_filters[size_t(s)]);
        m_filters.erase(m_filters.begin() + s);
        m_list.DeleteItem(s);
        Renumber();
    } else if (command == CMD_CLEAR && n > 0) {
        if (::MessageBox(GetSafeHwnd(), "确实要清空当前所有信息么？", "提示信息",
                         MB_YESNO | MB_ICONQUESTION) == IDYES)
            ClearRows();
    } else if (command == CMD_REVERSE && n > 1) {
        // The reversed copy holds the pointers while m_filters is emptied. ClearRows would release
        // them.
        std::vector<IZovFilter*> rows(m_filters.rbegin(), m_filters.rend());
        m_filters.clear();
        m_list.DeleteAllItems();
        for (IZovFilter* f : rows)
            InsertRow(-1, f);
    } else if (command > CMD_UP && command < CMD_DOWN && s >= 0) {
        // The command carries the distance: from row 4, CMD_UP + 3 moves to row 1. A move past the
        // first row is ignored.
        const int target = s - int(command - CMD_UP);
        if (target >= 0) {
            IZovFilter* f = m_filters[size_t(s)];
            m_filters.erase(m_filters.begin() + s);
            m_list.DeleteItem(s);
            InsertRow(target, f);
            SelectRow(target);
        }
    } else if (command > CMD_DOWN && command < CMD_DOWN + 100 && s >= 0) {
        // target is the index after the move, since the row is removed first. With A B C D E,
        // moving B by 2 removes it, giving A C D E, and inserts it at 3: A C D B E. Moving to the
        // last row is an append.
        const int target = s + int(command - CMD_DOWN);
        if (target < n) {
            IZovFilter* f = m_filters[size_t(s)];
            m_filters.erase(m_filters.begin() + s);
            m_list.DeleteItem(s);
            InsertRow(target, f);
            SelectRow(target);
        }
    }
    UpdateButtons();
}

// Builds the menu as flat pairs that ShowContextMenu nests. Command 0 means a separator for "-"
// and a popup title otherwise.
std::vector<std::pair<UINT, std::string>> CStamAdvancedDlg::MenuEntries() {
    std::vector<std::pair<UINT, std::string>> e;
    const int s = Selected(), n = RowCount();
    char text[64];
    if (s >= 0) {
        e.push_back({CMD_DELETE, "删除信息"});
        // The second row can only move up by one, so a single entry does; rows further down get a
        // popup with one entry for each distance.
        if (s == 1) {
            e.push_back({CMD_UP + 1, "上移"});
        } else if (s > 1) {
            e.push_back({0, "上移"});
            for (int k = 1; k <= s; ++k) {
                std::snprintf(text, sizeof text, "%d行 (移至第%d行)", k, s - k + 1);
                e.push_back({CMD_UP + UINT(k), text});
            }
        }
        if (s == n - 2) {
            e.push_back({CMD_DOWN + 1, "下移"});
        } else if (s < n - 2) {
            e.push_back({0, "下移"});
            for (int k = 1; k <= n - s - 1; ++k) {
                std::snprintf(text, sizeof text, "%d行 (移至第%d行)", k, s + k + 1);
                e.push_back({CMD_DOWN + UINT(k), text});
            }
        }
        if (n > 1)
            e.push_back({0, "-"});
        e.push_back({CMD_MODIFY, "修改信息"});
        if (m_filters[size_t(s)])
            e.push_back({CMD_MODIFY_STAR, "修改为 *"});
        e.push_back({0, "-"});
        e.push_back({0, "插入"});
        e.push_back({CMD_INSERT, "插入信息"});
        e.push_back({CMD_INSERT_STAR, "插入 *"});
    }
    e.push_back({0, "添加"});
    e.push_back({CMD_ADD, "添加信息"});
    e.push_back({CMD_ADD_STAR, "添加 *"});
    if (n > 1) {
        e.push_back({0, "-"});
        e.push_back({CMD_REVERSE, "反向排列"});
    }
    if (n > 0) {
        e.push_back({0, "-"});
        e.push_back({CMD_CLEAR, "清空"});
    }
    return e;
}

void CStamAdvancedDlg::ShowContextMenu() {
    // The entries as MenuEntries lists them: a command-0 text opens a popup that takes the
    // following commands of its kind.
    const auto entries = MenuEntries();
    CBaseMenu menu;
    menu.CreatePopupMenu();
    // Held by pointer because target keeps the address of a popup while the vector grows. The
    // popups must live until the menu has been tracked.
    std::vector<std::unique_ptr<CMenu>> popups;
    CMenu* target = &menu;
    UINT popupBase = 0;
    for (const auto& [command, text] : entries) {
        // Assigns a command to its group: the moves to CMD_DOWN or CMD_UP, the others to their
        // ten. A popup takes entries while the group equals popupBase, so CMD_INSERT and CMD_ADD
        // have to be multiples of ten, with their "*" variants in the same ten.
        const UINT base = command >= CMD_DOWN ? CMD_DOWN : command >= CMD_UP ? CMD_UP : command / 10 * 10;
        if (target != &menu && (command == 0 || base != popupBase))
            target = &menu;
        if (command == 0 && text == "-") {
            menu.AppendMenu(MF_SEPARATOR);
        } else if (command == 0) {
            popups.push_back(std::make_unique<CMenu>());
            popups.back()->CreatePopupMenu();
            menu.AppendMenu(MF_POPUP, UINT_PTR(popups.back()->GetSafeHmenu()), text.c_str());
            target = popups.back().get();
            popupBase = text == "上移"   ? CMD_UP
                        : text == "下移" ? CMD_DOWN
                        : text == "插入" ? CMD_INSERT
                                         : CMD_ADD;
        } else {
            target->AppendMenu(MF_STRING, command, text.c_str());
        }
    }
    menu.MakeOwnerDraw();
    POINT p{};
    ::GetCursorPos(&p);
    // TPM_RETURNCMD returns the chosen command instead of sending it; 0 means the menu was
    // dismissed.
    const UINT chosen = UINT(menu.TrackPopupMenu(TPM_RETURNCMD, p.x, p.y, this));
    if (chosen)
        RunCommand(chosen);
}

BOOL CStamAdvancedDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == 0) {
        switch (id) {
        case IDC_OPEN: {
            CFileDialog dlg(TRUE, "zov100", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFileFilter, this);
            if (dlg.DoModal() == IDOK)
                OpenFile(dlg.GetPathName());
            return TRUE;
        }
        case IDC_SAVE: {
            if (RowCount() == 0)
                return TRUE;
            CString name;
            name.Format("%s特征串高级查询设置", QueryApp().IssueLabel());
            CFileDialog dlg(FALSE, "zov100", name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kFileFilter, this);
            if (dlg.DoModal() == IDOK)
                SaveFile(dlg.GetPathName());
            return TRUE;
        }
        case IDC_ADD:
            RunCommand(m_add.GetDefaultCommand());
            return TRUE;
        case IDC_DELETE:
            RunCommand(CMD_DELETE);
            return TRUE;
        case IDC_CLEAR:
            RunCommand(CMD_CLEAR);
            return TRUE;
        default:
            if (id >= CMD_ADD && id < CMD_DOWN + 100) {
                RunCommand(id);
                return TRUE;
            }
        }
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

BOOL CStamAdvancedDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && hdr->idFrom == IDC_LIST) {
        if (int(hdr->code) == NM_DBLCLK) {
            // A double click on empty space has no selection and adds a row.
            RunCommand(Selected() >= 0 ? CMD_MODIFY : CMD_ADD);
            return TRUE;
        }
        if (int(hdr->code) == NM_RCLICK) {
            ShowContextMenu();
            return TRUE;
        }
        if (int(hdr->code) == NM_CLICK) {
            UpdateButtons();
            return TRUE;
        }
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

// The base OnOK is not called, so the window and its rows stay. Posting lets this handler finish
// before the receiver acts.
void CStamAdvancedDlg::OnOK() {
    if (RowCount() > 0 && m_receiver)
        m_receiver->PostMessage(WM_STAM_ADVANCED_DONE, 1, 0);
}

void CStamAdvancedDlg::OnCancel() {
    if (m_receiver)
        m_receiver->PostMessage(WM_STAM_ADVANCED_DONE, 0, 0);
}

// Writes the header with one flag for each row, then the filters in row order. Rows filter, "*",
// filter give the flags 1, 0, 1 and two filter records; the "*" has no data of its own.
bool CStamAdvancedDlg::SaveFile(const char* path) {
    HANDLE file = ::CreateFile(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        CString text;
        text.Format("以写方式打开文件[%s]失败！", path);
        ::MessageBox(GetSafeHwnd(), text, "错误提示", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    std::vector<uint8_t> flags;
    for (IZovFilter* f : m_filters)
        flags.push_back(f ? 1 : 0);
    const std::vector<uint8_t> head = query::AdvancedHeader(flags);
    DWORD written = 0;
    bool ok = ::WriteFile(file, head.data(), DWORD(head.size()), &written, nullptr) && written == head.size();
    char error[256] = {};
    // ok turns false at the first failure, so later filters are skipped and the message shows
    // once.
    for (IZovFilter* f : m_filters)
        if (ok && f && !f->Save(file, error, -1)) {
            ::MessageBox(GetSafeHwnd(), error, "错误提示", MB_OK | MB_ICONINFORMATION);
            ok = false;
        }
    ::CloseHandle(file);
    return ok;
}

// Reads in the order SaveFile writes: 16 header bytes, the row flags, then the filters. A failure
// at any stage leaves the present rows as they are.
bool CStamAdvancedDlg::OpenFile(const char* path) {
    HANDLE file = ::CreateFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ::MessageBox(GetSafeHwnd(), "打开文件失败，请确认文件是否存在并且有效！", "错误提示",
                     MB_OK | MB_ICONINFORMATION);
        return false;
    }
    DWORD high = 0;
    const int64_t size = int64_t(::GetFileSize(file, &high)) | (int64_t(high) << 32);
    uint8_t header[16] = {};
    const int count = ReadExact(file, header, sizeof header) ? query::ReadAdvancedHeader(header, size) : -2;
    // A negative count would turn into a huge size; it becomes 0 here and is rejected right after.
    std::vector<uint8_t> flags(size_t(std::max(0, count)));
    if (count < 0 || !ReadExact(file, flags.data(), DWORD(flags.size()))) {
        ::CloseHandle(file);
        ::MessageBox(GetSafeHwnd(), "打开的文件不是特征串高级查询设置文件", "", MB_OK);
        return false;
    }
    // The rows load into a list of their own; the shown list changes only when all loaded.
    std::vector<IZovFilter*> loaded;
    bool ok = true;
    char error[256] = {};
    for (uint8_t flag : flags) {
        // No filter data follows for this row, so the file position stays.
        if (!flag) {
            loaded.push_back(nullptr);
            continue;
        }
        IZovFilter* f = NewFilter();
        if (!f || !f->Load(file, error, 0, -1, int(sizeof error))) {
            // f is not in loaded yet, so it is released here; the earlier ones are released below.
            if (f)
                QueryApp().Release(f);
            ok = false;
            break;
        }
        loaded.push_back(f);
    }
    ::CloseHandle(file);
    if (!ok) {
        for (IZovFilter* f : loaded)
            QueryApp().Release(f);
        ::MessageBox(GetSafeHwnd(), *error ? error : "打开的文件不是特征串高级查询设置文件", "错误提示",
                     MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // The old rows are released only now. InsertRow then takes over the loaded filters.
    ClearRows();
    for (IZovFilter* f : loaded)
        InsertRow(-1, f);
    UpdateButtons();
    return true;
}
