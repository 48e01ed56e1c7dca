/*
 * Implements two text pages, a full number editor and a simpler page with several modes, plus the
 * file helpers and the component wrappers around them. Text enters by typing, by file import or
 * from a ticket object, and leaves through files, printing or a message to the parent window.
 * Counting and printing parse the page text into a temporary ticket object, which is released
 * afterwards. The host must be bound before a page is created, because its set-up reads the shared
 * configuration and draw data.
 */
#include "apps/filterwnd/TextPages.h"
#include "apps/filterwnd/SeparatorDlg.h"
#include "apps/filterwnd/FilterApp.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovPrint.h"
#include "interfaces/Lottery.h"
#include "platform/CommonDialogs.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "toolkit/controls/TextFiles.h"
#include "toolkit/controls/Skin.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Pairs of description and pattern separated by "|", with a double "||" as the end mark.
const char kTextFilter[] = "文本文件(*.txt)|*.txt||";

// Shows the message for a failed write; "what" is the action that opens the sentence.
void FileError(CWnd* owner, const char* what, const CString& path) {
    CString text;
    text.Format("%s“%s”失败，文件没有保存。", what, path.GetString());
    ::MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, "错误提示", MB_OK | MB_ICONERROR);
}

// Spreads n buttons in one centred row with 1 pixel between them, each at most 70 wide. For W =
// 600 and n = 7 the share would be 84, so b is 70 and x starts at 51; for W = 260, b is 36 and x
// starts at 0.
void LayoutRow(CWnd* parent, const UINT* ids, int n, int W, int y) {
    const int b = std::min((W - n - 1) / n, 70);
    int x = (W - n * (b + 1) - 1) / 2;
    // The step sits in the loop header, so a control that is not there leaves its place empty and
    // the others stay put.
    for (int i = 0; i < n; ++i, x += b + 1)
        if (CWnd* w = parent->GetDlgItem(ids[i]))
            w->MoveWindow(x, y, b, 21);
}

// The identification note of texts put into the editor, when item 222 asks for it.
CString SourceNote() {
    IConfig* config = FilterApp().config;
    if (!config || config->GetValue(CFG_SOURCE_NOTE, nullptr, 0) != 1)
        return CString();
    // Zero-filled, so the name reads as empty if nothing is written to it.
    char name[256] = {};
    config->GetInstallName(name);
    std::string n = name, out;
    // Rewrites the install name byte by byte; the longer matches are tried first, and those that
    // take several bytes move i on themselves.
    for (size_t i = 0; i < n.size(); ++i) {
        if (n.compare(i, 6, "Zovana") == 0) {
            out += "『Zovana』";
            // Five here and one from the loop skip the six letters just replaced.
            i += 5;
        } else if (n.compare(i, 2, "（") == 0 || n.compare(i, 2, "）") == 0) {
            // Drops a full-width bracket by skipping its second byte as well.
            ++i;
        } else if (n[i] >= '0' && n[i] <= '9') {
            // Turns an ASCII digit into its two-byte full-width GBK form: '5' becomes A3 B5. The
            // name thus adds no ASCII digits to a text that Count and PrintNumbers later parse for
            // tickets.
            out += char(0xA3);
            out += char(0xB0 + (n[i] - '0'));
        } else {
            out += n[i];
        }
    }
    CString note;
    // The leading line breaks set the note apart from the last line of numbers.
    note.Format("\r\n\r\n以上号码来自%s彩票软件！", out.c_str());
    return note;
}
} // namespace

// Writes the marker line, if there is one, and then the tickets with perLine of them on a line.
// The result is that of the write, so the caller has to report a failure.
bool WriteNumberFile(ICodeData* codes, const char* path, int perLine) {
    CString marker, body;
    codes->GetMarkerLine(&marker);
    std::string bytes;
    if (!marker.IsEmpty())
        bytes = std::string(marker.GetString()) + "\r\n";
    // The last argument is 1, the same form PutCodes asks for when byShape is off.
    codes->GetText(&body, perLine, 1);
    bytes.append(body.GetString(), size_t(body.GetLength()));
    return textfiles::WriteAll(path, bytes);
}

// Joins the files into one text, all or nothing: the first unreadable file or bad line sets *error
// and returns false, and *text is assigned only after all files have passed.
bool CollectImportText(const std::vector<CString>& files, CString* text, CString* error) {
    // sizeof counts the terminator of the literal, which is not part of the marker in a file.
    const size_t markerLength = sizeof kNumberFileMarker - 1;
    std::string collected;
    for (const CString& file : files) {
        std::string bytes;
        if (!textfiles::ReadAll(file, bytes)) {
            error->Format("无法读取文件“%s”，编辑器的内容没有改变。", file.GetString());
            return false;
        }
        // A file that starts with the marker loses it and the ten bytes after it; a file shorter
        // than that becomes empty.
        if (bytes.compare(0, markerLength, kNumberFileMarker) == 0)
            bytes.erase(0, std::min(bytes.size(), markerLength + 10));
        size_t start = 0;
        // With <=, a last line without a line break is checked too. For "12\n34" the lines start
        // at 0 and 3, then start becomes 6, beyond the size of 5, and the loop ends. An empty file
        // gives one empty line, which passes.
        for (int line = 1; start <= bytes.size(); ++line) {
            size_t end = bytes.find('\n', start);
            if (end == std::string::npos)
                end = bytes.size();
            bool bad = false;
            for (size_t i = start; i < end && !bad; ++i) {
                // Unsigned, so the bytes of Chinese characters count as 0x80 and up and not as
                // negative values below 0x20.
                const unsigned char c = static_cast<unsigned char>(bytes[i]);
                // Tabs and carriage returns are allowed; other control bytes, zero included, mark
                // the file as no plain text.
                bad = c < 0x20 && c != '\t' && c != '\r';
            }
            // The length leaves out the line feed but counts a carriage return before it.
            if (end - start > kMaxImportLine || bad) {
                error->Format("文件“%s”第%d行%s，编辑器的内容没有改变。", file.GetString(), line,
                              bad ? "含有无效字符" : "过长");
                return false;
            }
            start = end + 1;
        }
        collected += bytes;
        collected += "\r\n\r\n";
    }
    // Removes the breaks added after the last file along with its own trailing ones: files "12"
    // and "34" give "12", an empty line and "34", with nothing after it.
    while (!collected.empty() && (collected.back() == '\r' || collected.back() == '\n'))
        collected.pop_back();
    *text = CString(collected.c_str(), int(collected.size()));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Editor page

const DialogTemplate& CEditorCodeDlg::Template() {
    // Built on the first call and shared from then on. The positions are starting values, since
    // OnSize moves these controls.
    static const DialogTemplate tpl = {IDD,
                                       "",
                                       0,
                                       0,
                                       260,
                                       240,
                                       WS_CHILD | DS_CONTROL | DS_SETFONT,
                                       0,
                                       "宋体",
                                       9,
                                       {
                                           {IDC_EDIT, "Edit", "", 0, 0, 260, 200,
                                            ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP},
                                           {IDC_OPEN, "Button", "打开", 0, 224, 30, 14, WS_TABSTOP},
                                           {IDC_SAVE, "Button", "保存", 32, 224, 30, 14, WS_TABSTOP},
                                           {IDC_CLEAR, "Button", "清空", 64, 224, 30, 14, WS_TABSTOP},
                                           {IDC_PRINT, "Button", "打印", 96, 224, 30, 14, WS_TABSTOP},
                                           {IDC_COUNT, "Button", "统计", 128, 224, 30, 14, WS_TABSTOP},
                                           {IDC_SEND, "Button", "转出", 160, 224, 30, 14, WS_TABSTOP},
                                           {IDC_SETTINGS, "Button", "设置", 192, 224, 30, 14, WS_TABSTOP},
                                           {IDC_COLUMNS_LABEL, "Static", "显示列数：", 0, 208, 40, 9},
                                           {IDC_ONE_COLUMN, "Button", "1", 40, 207, 20, 10,
                                            BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
                                           {IDC_COLUMNS, "Button", "", 60, 207, 12, 10, BS_AUTORADIOBUTTON},
                                           {IDC_COLUMN_COUNT, "ComboBox", "", 72, 206, 30, 90,
                                            CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
                                           {IDC_NO_BREAKS, "Button", "不分列", 106, 207, 36, 10, BS_AUTORADIOBUTTON},
                                       }};
    return tpl;
}

CEditorCodeDlg::CEditorCodeDlg(CWnd* parent) : CBaseChildDialog(Template(), parent) {}

// Attaches the control members first, then fills them from the saved column setting and builds the
// menus. A member can't be used before its SubclassDlgItem call.
BOOL CEditorCodeDlg::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_edit.SubclassDlgItem(IDC_EDIT, this);
    m_font.CreateFont(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    m_edit.SetFont(&m_font);
    // Raises the edit control's much smaller default limit to 0xFFFFFF characters, as ticket lists
    // can be long.
    m_edit.LimitText(16777215);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_save.SubclassDlgItem(IDC_SAVE, this);
    m_clear.SubclassDlgItem(IDC_CLEAR, this);
    m_print.SubclassDlgItem(IDC_PRINT, this);
    m_count.SubclassDlgItem(IDC_COUNT, this);
    m_send.SubclassDlgItem(IDC_SEND, this);
    m_send.SetImageFile(skin::SkinFolder() + "EditFlt.bmp", RGB(255, 0, 255));
    m_settings.SubclassDlgItem(IDC_SETTINGS, this);
    m_oneColumn.SubclassDlgItem(IDC_ONE_COLUMN, this);
    m_columns.SubclassDlgItem(IDC_COLUMNS, this);
    m_noBreaks.SubclassDlgItem(IDC_NO_BREAKS, this);
    m_columnCount.SubclassDlgItem(IDC_COLUMN_COUNT, this);
    // These are suggestions: the box is of the CBS_DROPDOWN kind, so another number can be typed.
    for (const char* item : {"1", "2", "3", "4", "5", "10", "15", "20"})
        m_columnCount.AddString(item);
    // The first value is the one-column flag, the second the column count, negative for no breaks.
    // {1, 5} ticks one column, {0, 5} the count and {0, -5} no breaks; the default is ten columns.
    int32_t columns[2] = {0, 10};
    if (FilterApp().config)
        FilterApp().config->GetValue(CFG_EDITOR_COLUMNS, columns, sizeof columns);
    m_oneColumn.SetCheck(columns[0] ? BST_CHECKED : BST_UNCHECKED);
    m_columns.SetCheck(!columns[0] && columns[1] > 0 ? BST_CHECKED : BST_UNCHECKED);
    m_noBreaks.SetCheck(!columns[0] && columns[1] <= 0 ? BST_CHECKED : BST_UNCHECKED);
    char count[12];
    // The sign is a mark and not part of the count, so -5 is shown as 5.
    std::snprintf(count, sizeof count, "%d", columns[1] < 0 ? -columns[1] : columns[1]);
    m_columnCount.SetWindowText(count);
    IDrawData* data = FilterApp().drawData;
    // The choice between the two ways of counting is offered outside the ball family and for
    // tickets of more than one number; elsewhere the button has no menu items from here.
    if (data && data->GetFamily(0) != int(FAMILY_BALL) && data->GetNumberCount(0) > 1) {
        m_count.GetMenu().AppendMenu(MF_STRING, IDC_COUNT_SINGLE, "按单选统计");
        m_count.GetMenu().AppendMenu(MF_STRING, IDC_COUNT_GROUP, "按组选统计");
        m_count.SetDefaultCommand(IDC_COUNT_SINGLE);
    }
    // OnCommand passes the ids of these items on to the parent unchanged, so they are part of what
    // the parent has to understand.
    m_send.GetMenu().AppendMenu(MF_STRING, IDC_SEND_RESULT_REPLACE, "转缩水器（覆盖）");
    m_send.GetMenu().AppendMenu(MF_STRING, IDC_SEND_RESULT_APPEND, "转缩水器（追加）");
    m_send.GetMenu().AppendMenu(MF_SEPARATOR, 0, nullptr);
    m_send.GetMenu().AppendMenu(MF_STRING, IDC_SEND_TEMP_REPLACE, "转暂存区（覆盖）");
    m_send.GetMenu().AppendMenu(MF_STRING, IDC_SEND_TEMP_APPEND, "转暂存区（追加）");
    UpdateButtons();
    return TRUE;
}

void CEditorCodeDlg::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    // A size message can arrive before OnInitDialog has attached the controls.
    if (!m_edit.GetSafeHwnd())
        return;
    // The lower 60 pixels hold the columns row and the button row; in a very low window the edit
    // height stops at 0.
    m_edit.MoveWindow(0, 0, cx, std::max(0, cy - 60));
    // The columns row, centred as a whole, above the button row.
    const UINT row[] = {IDC_COLUMNS_LABEL, IDC_ONE_COLUMN, IDC_COLUMNS, IDC_COLUMN_COUNT, IDC_NO_BREAKS};
    const int y[] = {cy - 47, cy - 48, cy - 48, cy - 50, cy - 48};
    const int gap[] = {0, 1, 1, 1, 7};
    int widths[5], total = 15;
    for (int i = 0; i < 5; ++i) {
        CRect r;
        // Just the width and height are taken from this rectangle, so its screen coordinates need
        // no conversion.
        GetDlgItem(row[i])->GetWindowRect(&r);
        widths[i] = r.Width();
        total += widths[i];
    }
    // In a window narrower than the row, the row starts at the left edge and its right end is cut.
    int x = std::max(0, (cx - total) / 2);
    for (int i = 0; i < 5; ++i) {
        x += gap[i];
        CRect r;
        GetDlgItem(row[i])->GetWindowRect(&r);
        GetDlgItem(row[i])->MoveWindow(x, y[i], widths[i], r.Height());
        x += widths[i];
    }
    // This order, not that of the template, is what the user sees from left to right.
    const UINT ids[] = {IDC_OPEN, IDC_SAVE, IDC_CLEAR, IDC_PRINT, IDC_SETTINGS, IDC_COUNT, IDC_SEND};
    LayoutRow(this, ids, 7, cx, cy - 25);
}

// Save, clear, print, count and send need a text; open and settings stay usable on an empty page.
void CEditorCodeDlg::UpdateButtons() {
    const BOOL has = m_edit.GetWindowTextLength() > 0;
    for (CWnd* w : {static_cast<CWnd*>(&m_save), static_cast<CWnd*>(&m_clear), static_cast<CWnd*>(&m_print),
                    static_cast<CWnd*>(&m_count), static_cast<CWnd*>(&m_send)})
        w->EnableWindow(has);
}

CString CEditorCodeDlg::GetText() {
    CString text;
    m_edit.GetWindowText(text);
    return text;
}

// SendMessage returns after the parent has handled the message, so the pointer into the local text
// is valid during the call; a parent that needs the text later must copy it.
void CEditorCodeDlg::Notify(UINT message, WPARAM code) {
    CString text = GetText();
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, code, reinterpret_cast<LPARAM>(text.GetString()));
}

// Text and column controls are dealt with first and return at once. The commands that may change
// the text leave the switch with break and reach UpdateButtons at its end.
BOOL CEditorCodeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == IDC_EDIT) {
        if (code == EN_CHANGE)
            UpdateButtons();
        return TRUE;
    }
    if (id == IDC_COLUMN_COUNT) {
        // Entering the count box selects the counted-columns option. Saving waits until the box
        // loses the focus, so a half-typed number is not stored.
        if (code == CBN_SETFOCUS) {
            m_oneColumn.SetCheck(BST_UNCHECKED);
            m_columns.SetCheck(BST_CHECKED);
            m_noBreaks.SetCheck(BST_UNCHECKED);
        } else if (code == CBN_KILLFOCUS) {
            SaveColumns();
        }
        return TRUE;
    }
    switch (id) {
    case IDC_ONE_COLUMN:
    case IDC_COLUMNS:
    case IDC_NO_BREAKS:
        // The three states are set together, so exactly one is ticked when SaveColumns reads them.
        m_oneColumn.SetCheck(id == IDC_ONE_COLUMN ? BST_CHECKED : BST_UNCHECKED);
        m_columns.SetCheck(id == IDC_COLUMNS ? BST_CHECKED : BST_UNCHECKED);
        m_noBreaks.SetCheck(id == IDC_NO_BREAKS ? BST_CHECKED : BST_UNCHECKED);
        SaveColumns();
        return TRUE;
    case IDC_SETTINGS:
        EditSeparators();
        return TRUE;
    case IDC_OPEN:
        Import();
        break;
    case IDC_SAVE:
        Save();
        break;
    case IDC_CLEAR:
        m_edit.SetWindowText("");
        break;
    case IDC_PRINT:
        PrintNumbers();
        break;
    // A click on the button itself counts in the same way as the first menu item.
    case IDC_COUNT:
    case IDC_COUNT_SINGLE:
        Count(FALSE);
        break;
    case IDC_COUNT_GROUP:
        Count(TRUE);
        break;
    case IDC_SEND:
        // The plain button sends code 2, while the menu items below send their own id; code 1 is
        // used by Count for its result.
        Notify(WM_EDITOR_NOTIFY, 2);
        break;
    case IDC_SEND_RESULT_REPLACE:
    case IDC_SEND_RESULT_APPEND:
    case IDC_SEND_TEMP_REPLACE:
    case IDC_SEND_TEMP_APPEND:
        Notify(WM_EDITOR_NOTIFY, id);
        break;
    default:
        return CBaseChildDialog::OnCommand(wParam, lParam);
    }
    UpdateButtons();
    return TRUE;
}

// Shared end of import and PutCodes. The blank-line separator goes to AddText, and the buttons are
// updated here because callers outside OnCommand rely on it.
void CEditorCodeDlg::PutText(const char* text, int replace) {
    CWaitCursor wait;
    m_edit.AddText(text, replace, "\r\n\r\n");
    UpdateButtons();
    m_edit.Invalidate();
}

// Writes tickets as editor text. If an analysis mode is set, they are projected into a temporary
// object first and the caller's tickets are not the ones printed.
void CEditorCodeDlg::PutCodes(ICodeData* codes, int byShape, int replace) {
    if (!codes)
        return;
    CWaitCursor wait;
    const void* mode =
        FilterApp().drawData ? FilterApp().drawData->GetAnalysisMode(nullptr, nullptr) : nullptr;
    ICodeData* temp = nullptr;
    ICodeData* source = codes;
    // temp stays null without a mode or if the component can't be created; source then remains the
    // caller's object and the tickets go out unprojected.
    if (mode && (temp = static_cast<ICodeData*>(CreateComponent("ZovCode.dll", "ICodeData")))) {
        temp->Initialize(FilterApp().host);
        codes->ProjectPlayType(mode, temp);
        source = temp;
    }
    CString text;
    // The editor format has to be loaded before GetText and is switched back to the text format
    // afterwards, because source may be the caller's own object, which lives on.
    source->LoadFormat(CODEFORMAT_EDITOR);
    source->GetText(&text, TicketsPerLine(), byShape ? 2 : 1);
    source->LoadFormat(CODEFORMAT_TEXT);
    text += SourceNote();
    PutText(text, replace);
    ReleaseComponent(temp);
}

// Parses the page text into a temporary ticket object and sends the frequency text to the parent;
// this page itself is not changed. If no ticket can be read, nothing is sent.
void CEditorCodeDlg::Count(BOOL byGroup) {
    CWaitCursor wait;
    auto* temp = static_cast<ICodeData*>(CreateComponent("ZovCode.dll", "ICodeData"));
    if (!temp)
        return;
    temp->Initialize(FilterApp().host);
    const void* mode =
        FilterApp().drawData ? FilterApp().drawData->GetAnalysisMode(nullptr, nullptr) : nullptr;
    // The object takes the current analysis mode before the text is loaded, so the text is read as
    // tickets of that mode.
    temp->Create(0, 0, 0, mode);
    CString text = GetText();
    if (temp->LoadText(text, 0, 0, 0) > 0) {
        // Sorting the numbers within each ticket makes 321 and 213 the same ticket, so they are
        // counted together.
        if (byGroup)
            for (int i = temp->GetCount() - 1; i >= 0; --i)
                temp->SortRecordNumbers(i, 1);
        CString result;
        temp->LoadFormat(CODEFORMAT_EDITOR);
        temp->GetFrequencyText(&result, TicketsPerLine());
        temp->LoadFormat(CODEFORMAT_TEXT);
        // No text for tickets there are: the count was cancelled, and the page keeps its text.
        if (result.IsEmpty()) {
            // This early return has to release the object itself, as it skips the release at the
            // end.
            ReleaseComponent(temp);
            return;
        }
        // The note brings its own line breaks, so the ones at the end are cut to avoid a wider
        // gap.
        while (!result.IsEmpty() &&
               (result[result.GetLength() - 1] == '\r' || result[result.GetLength() - 1] == '\n'))
            result = result.Left(result.GetLength() - 1);
        result += SourceNote();
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_EDITOR_NOTIFY, 1, reinterpret_cast<LPARAM>(result.GetString()));
    }
    ReleaseComponent(temp);
}

// Lets the user pick one or more text files and hands them to CollectImportText; if one is
// refused, the page keeps its text.
void CEditorCodeDlg::Import() {
    CFileDialog dialog(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                       kTextFilter, this);
    if (dialog.DoModal() != IDOK)
        return; // a cancelled dialog leaves the text as it is
    std::vector<CString> files;
    // GetNextPathName moves pos forward and sets it to null after the last file.
    for (void* pos = dialog.GetStartPosition(); pos;)
        files.push_back(dialog.GetNextPathName(pos));
    CString text, error;
    if (!CollectImportText(files, &text, &error)) {
        ::MessageBox(GetSafeHwnd(), error, "错误提示", MB_OK | MB_ICONERROR);
        return;
    }
    PutText(text, 0);
}

// Saves the page text as it stands, without the marker line that WriteNumberFile puts first.
void CEditorCodeDlg::Save() {
    CString name;
    name.Format("%s编辑器文本", IssueLabel());
    CFileDialog dialog(FALSE, "txt", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTextFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    CString text = GetText();
    // The length is passed along, so the file gets the whole text without a search for a
    // terminator.
    if (!textfiles::WriteAll(dialog.GetPathName(), std::string(text.GetString(), size_t(text.GetLength()))))
        FileError(this, "保存文件", dialog.GetPathName());
}

// Parses the page text into tickets and previews them one to a line. A text that gives no ticket
// leads to a message, and the printing component is not created.
void CEditorCodeDlg::PrintNumbers() {
    auto* temp = static_cast<ICodeData*>(CreateComponent("ZovCode.dll", "ICodeData"));
    if (!temp)
        return;
    temp->Initialize(FilterApp().host);
    const void* mode =
        FilterApp().drawData ? FilterApp().drawData->GetAnalysisMode(nullptr, nullptr) : nullptr;
    temp->Create(0, 0, 0, mode);
    CString text = GetText();
    temp->LoadText(text, 0, 0, 0);
    const int n = temp->GetCount();
    if (n <= 0) {
        Inform(this, "编辑器的数字个数不够组成号码");
    } else if (auto* print = static_cast<IZovPrint*>(CreateComponent("ZovOther.dll", "IZovPrint"))) {
        // The width of the print lines is taken from the first ticket.
        const int length = int(std::strlen(temp->GetRecordText(0, nullptr)));
        if (print->Initialize(FilterApp().host, n, length)) {
            // The lines must be set before Preview, which shows them.
            for (int i = 0; i < n; ++i)
                print->SetLine(i, temp->GetRecordText(i, nullptr));
            print->Preview();
        }
        // Released before temp, the object its lines were read from.
        ReleaseComponent(print);
    }
    ReleaseComponent(temp);
}

// ---------------------------------------------------------------------------------------------
// Simple page

const DialogTemplate& CEditorSimpDlg::Template() {
    static const DialogTemplate tpl = {IDD,
                                       "",
                                       0,
                                       0,
                                       260,
                                       240,
                                       WS_CHILD | DS_CONTROL | DS_SETFONT,
                                       0,
                                       "宋体",
                                       9,
                                       {
                                           {IDC_EDIT, "Edit", "", 0, 0, 260, 200,
                                            ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP},
                                           {IDC_OPEN, "Button", "打开", 0, 224, 30, 14, WS_TABSTOP},
                                           {IDC_SAVE, "Button", "保存", 32, 224, 30, 14, WS_TABSTOP},
                                           {IDC_CLEAR, "Button", "清空", 64, 224, 30, 14, WS_TABSTOP},
                                           {IDC_SEND, "Button", "转出", 96, 224, 30, 14, WS_TABSTOP},
                                       }};
    return tpl;
}

// The mode is fixed for the life of the page. It selects the button image and order, the text
// colour, the suggested file name and the code sent to the parent.
CEditorSimpDlg::CEditorSimpDlg(CWnd* parent, int mode) : CBaseChildDialog(Template(), parent), m_mode(mode) {}

BOOL CEditorSimpDlg::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_edit.SubclassDlgItem(IDC_EDIT, this);
    m_font.CreateFont(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    m_edit.SetFont(&m_font);
    m_edit.LimitText(16777215);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_save.SubclassDlgItem(IDC_SAVE, this);
    m_clear.SubclassDlgItem(IDC_CLEAR, this);
    m_send.SubclassDlgItem(IDC_SEND, this);
    m_send.SetImageFile(skin::SkinFolder() + (m_mode == EDITOR_SIMP_COUNT ? "EditFlt.bmp" : "FltEdit.bmp"),
                        RGB(255, 0, 255));
    UpdateButtons();
    return TRUE;
}

// Works like the editor page with a single row below the text, hence 30 pixels instead of 60.
void CEditorSimpDlg::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    if (!m_edit.GetSafeHwnd())
        return;
    m_edit.MoveWindow(0, 0, cx, std::max(0, cy - 30));
    // The count page has the send button last, the other modes have it first.
    const UINT count[] = {IDC_OPEN, IDC_SAVE, IDC_CLEAR, IDC_SEND};
    const UINT other[] = {IDC_SEND, IDC_OPEN, IDC_SAVE, IDC_CLEAR};
    LayoutRow(this, m_mode == EDITOR_SIMP_COUNT ? count : other, 4, cx, cy - 25);
}

HBRUSH CEditorSimpDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    // The base class supplies the brush; the colour is set after that call, so the base class
    // can't overwrite it.
    HBRUSH brush = CBaseChildDialog::OnCtlColor(dc, control, ctlColor);
    // Only the number-count page writes in blue; the other modes keep the edit's default colour.
    if (m_mode == EDITOR_SIMP_COUNT && ctlColor == CTLCOLOR_EDIT && control == &m_edit)
        dc->SetTextColor(RGB(0, 0, 255));
    return brush;
}

void CEditorSimpDlg::UpdateButtons() {
    const BOOL has = m_edit.GetWindowTextLength() > 0;
    m_save.EnableWindow(has);
    m_clear.EnableWindow(has);
    m_send.EnableWindow(has);
}

CString CEditorSimpDlg::GetText() {
    CString text;
    m_edit.GetWindowText(text);
    return text;
}

void CEditorSimpDlg::PutText(const char* text, int replace) {
    CWaitCursor wait;
    m_edit.AddText(text, replace, "\r\n\r\n");
    UpdateButtons();
}

// Import, save, clear and send all end in UpdateButtons, even after a cancelled dialog, where it
// changes nothing.
BOOL CEditorSimpDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id == IDC_EDIT) {
        if (HIWORD(wParam) == EN_CHANGE)
            UpdateButtons();
        return TRUE;
    }
    switch (id) {
    case IDC_OPEN: {
        CFileDialog dialog(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                           kTextFilter, this);
        if (dialog.DoModal() != IDOK)
            break;
        std::vector<CString> files;
        for (void* pos = dialog.GetStartPosition(); pos;)
            files.push_back(dialog.GetNextPathName(pos));
        CString text, error;
        // As on the editor page, the text is added only if all chosen files could be read.
        if (CollectImportText(files, &text, &error))
            PutText(text, 0);
        else
            ::MessageBox(GetSafeHwnd(), error, "错误提示", MB_OK | MB_ICONERROR);
        break;
    }
    case IDC_SAVE: {
        // A mode outside the three listed has no pattern, and the save dialog then opens with an
        // empty name.
        const char* pattern = m_mode == EDITOR_SIMP_COUNT     ? "%s号码次数文本"
                              : m_mode == EDITOR_SIMP_NUMBERS ? "%s号码区文本"
                              : m_mode == EDITOR_SIMP_TEMP    ? "%s暂存区文本"
                                                              : "";
        CString name;
        if (*pattern)
            name.Format(pattern, IssueLabel());
        CFileDialog dialog(FALSE, "txt", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTextFilter, this);
        if (dialog.DoModal() != IDOK)
            break;
        CWaitCursor wait;
        CString text = GetText();
        if (!textfiles::WriteAll(dialog.GetPathName(),
                                 std::string(text.GetString(), size_t(text.GetLength()))))
            FileError(this, "保存文件", dialog.GetPathName());
        break;
    }
    case IDC_CLEAR:
        m_edit.SetWindowText("");
        break;
    // The parent gets code 1 from the count page and 2 from the other modes. The text pointer is
    // valid just for the duration of the message.
    case IDC_SEND: {
        CString text = GetText();
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_PAGE_NOTIFY, m_mode == EDITOR_SIMP_COUNT ? 1 : 2,
                                reinterpret_cast<LPARAM>(text.GetString()));
        break;
    }
    default:
        return CBaseChildDialog::OnCommand(wParam, lParam);
    }
    UpdateButtons();
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Components

CEditorCodeWnd::~CEditorCodeWnd() {
    // The window handle may already be gone, for example when the parent destroyed its children,
    // so it is tested apart from the object, which is deleted in either case.
    if (m_window) {
        if (m_window->GetSafeHwnd())
            m_window->DestroyWindow();
        delete m_window;
    }
}
int CEditorCodeWnd::QueryInterface(void** out) {
    *out = static_cast<IEditorCodeWnd*>(this);
    return 1;
}
void CEditorCodeWnd::GetKey(ComponentKey* out) {
    *out = EditorCodeWndKey();
}
// Binds the host first, since Create runs OnInitDialog and that reads the configuration and draw
// data. A repeated call binds the host again but keeps the existing window and its parent.
int CEditorCodeWnd::Initialize(IZovMain* host, int, HWND parent, int) {
    FilterApp().BindHost(host);
    if (!m_window) {
        m_window = new CEditorCodeDlg(CWnd::FromHandle(parent));
        m_window->Create(CEditorCodeDlg::Template(), CWnd::FromHandle(parent));
        m_window->ShowWindow(SW_SHOW);
    }
    return 1;
}
// Null until Initialize has made the window.
HWND CEditorCodeWnd::GetHwnd() {
    return m_window ? m_window->GetSafeHwnd() : nullptr;
}
// Does nothing before Initialize, as does PutText below.
void CEditorCodeWnd::PutCodes(ICodeData* codes, int byShape, int replace) {
    if (m_window)
        m_window->PutCodes(codes, byShape, replace);
}
void CEditorCodeWnd::PutText(const char* text, int replace) {
    if (m_window)
        m_window->PutText(text, replace);
}

CEditorSimpWnd::~CEditorSimpWnd() {
    // Destroys the window before the object that handles its messages is deleted.
    if (m_window) {
        if (m_window->GetSafeHwnd())
            m_window->DestroyWindow();
        delete m_window;
    }
}
int CEditorSimpWnd::QueryInterface(void** out) {
    *out = static_cast<IEditorSimpWnd*>(this);
    return 1;
}
void CEditorSimpWnd::GetKey(ComponentKey* out) {
    *out = EditorSimpWndKey();
}
// The mode counts on the first call alone; a later call with another mode keeps the page as it was
// made.
int CEditorSimpWnd::Initialize(IZovMain* host, int, HWND parent, int mode) {
    FilterApp().BindHost(host);
    if (!m_window) {
        m_window = new CEditorSimpDlg(CWnd::FromHandle(parent), mode);
        m_window->Create(CEditorSimpDlg::Template(), CWnd::FromHandle(parent));
        m_window->ShowWindow(SW_SHOW);
    }
    return 1;
}
HWND CEditorSimpWnd::GetHwnd() {
    return m_window ? m_window->GetSafeHwnd() : nullptr;
}
void CEditorSimpWnd::PutText(const char* text, int replace) {
    if (m_window)
        m_window->PutText(text, replace);
}

// Stores the pair that OnInitDialog reads back, so both must agree on its layout.
void CEditorCodeDlg::SaveColumns() {
    CString text;
    m_columnCount.GetWindowText(text);
    // atoi gives 0 for an empty or non-numeric text, and such a count falls back to 10.
    int count = std::atoi(text);
    if (count <= 0)
        count = 10;
    // The count is kept whichever option is ticked: "5" gives {1, 5} for one column, {0, 5} for
    // counted columns and {0, -5} for no breaks.
    int32_t record[2] = {m_oneColumn.GetCheck() == BST_CHECKED ? 1 : 0,
                         m_noBreaks.GetCheck() == BST_CHECKED ? -count : count};
    if (FilterApp().config)
        FilterApp().config->SetValue(CFG_EDITOR_COLUMNS, int(sizeof record), record);
}

// Edits a local copy of the record of the open family. It is stored after OK alone, so Cancel
// leaves the saved separators as they were.
void CEditorCodeDlg::EditSeparators() {
    IConfig* config = FilterApp().config;
    IDrawData* data = FilterApp().drawData;
    if (!config || !data)
        return;
    CodeFormat format{};
    // The record is loaded in full first because it is stored back in full; fields the dialog does
    // not touch keep their values.
    config->GetFamilyRecord(data->GetFamily(0), &format, CFG_EDITOR_CODE_FORMAT, 0);
    CSeparatorDlg dlg(&format, this);
    if (dlg.DoModal() == IDOK)
        config->SetFamilyRecord(&format, CFG_EDITOR_CODE_FORMAT);
}
