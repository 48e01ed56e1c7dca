/*
 * Runs the file, colour, folder and print choices through RunUiPrompt: a dialog copies its
 * Win32-style structure into a UiPrompt and reads the UiAnswer back. The getters give the user's
 * choice once DoModal has returned IDOK. The print dialog keeps the QPrinter the prompt set up, so
 * device contexts made afterwards print through it. Chosen folders wait in a mutex-guarded table
 * until CoTaskMemFree drops them.
 */
#include <QPrinter>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include "platform/CommonDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Print.h"

// ---- Files ----

CFileDialog::CFileDialog(BOOL openDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter, CWnd* parent)
    : m_open(openDialog), m_defExt(defExt ? defExt : ""), m_filter(filter ? filter : ""), m_parent(parent) {
    m_buffer.assign(MAX_PATH, 0);
    if (fileName)
        strncpy(m_buffer.data(), fileName, m_buffer.size() - 1);
    m_ofn.lStructSize = sizeof(OPENFILENAME);
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    // The structure points into this object's own strings and buffer, so those pointers last no
    // longer than the dialog. A caller that expects many files can put a larger buffer into
    // lpstrFile and nMaxFile before DoModal.
    m_ofn.lpstrFilter = m_filter;
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_buffer.data();
    m_ofn.nMaxFile = (DWORD)m_buffer.size();
    m_ofn.Flags = flags | OFN_EXPLORER;
    m_ofn.lpstrDefExt = m_defExt.IsEmpty() ? nullptr : (LPCTSTR)m_defExt;
}

INT_PTR CFileDialog::DoModal() {
    UiPrompt p;
    p.kind = m_open ? UiPromptKind::OpenFile : UiPromptKind::SaveFile;
    p.owner = m_ofn.hwndOwner;
    p.text = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : (m_open ? "打开" : "另存为");
    p.type = m_ofn.Flags;
    p.filter = m_filter;
    p.defExt = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : "";
    p.fileName = m_ofn.lpstrFile ? m_ofn.lpstrFile : "";
    p.folder = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    UiAnswer a = RunUiPrompt(p);
    m_files.clear();
    m_error = 0;
    if (a.result != IDOK || a.files.empty())
        return IDCANCEL;
    // A default extension goes on a name given without one.
    for (CString& f : a.files) {
        // Only the name is searched for a dot, not the folder: with "txt" as the default,
        // C:\a.b\plan becomes C:\a.b\plan.txt, while plan.v2 stays as it is.
        CString name = PathFileName(f);
        if (!p.defExt.IsEmpty() && name.Find('.') < 0)
            f += "." + p.defExt;
    }
    // The names go into the caller's buffer: one path, or the folder then the names, NUL-separated.
    std::string out;
    if (a.files.size() == 1) {
        out = a.files[0].str();
        out.push_back('\0');
    } else {
        // Two files a.txt and b.txt in C:\d give "C:\d", NUL, "a.txt", NUL, "b.txt", NUL and the
        // closing NUL.
        CString folder = PathFolder(a.files[0]);
        if (folder.GetLength() > 1 && folder[folder.GetLength() - 1] == '\\')
            folder = folder.Left(folder.GetLength() - 1);
        out = folder.str();
        out.push_back('\0');
        for (const CString& f : a.files) {
            out += PathFileName(f).str();
            out.push_back('\0');
        }
    }
    out.push_back('\0');
    // The size counts both closing NULs, so a path of 10 bytes needs a buffer of 12. On failure
    // m_files is still empty, and the path getters answer empty strings.
    if (!m_ofn.lpstrFile || out.size() > m_ofn.nMaxFile) {
        m_error = FNERR_BUFFERTOOSMALL;
        return IDCANCEL;
    }
    memcpy(m_ofn.lpstrFile, out.data(), out.size());
    m_files = a.files;
    CString first = a.files[0];
    // Offsets count from the start of the first path: C:\d\a.txt gives name offset 5 and extension
    // offset 7. A dot that is the name's first character, or lies in the folder, gives extension
    // offset 0.
    m_ofn.nFileOffset = (WORD)(FindLastSeparator(first) + 1);
    int dot = first.ReverseFind('.');
    m_ofn.nFileExtension = dot > (int)m_ofn.nFileOffset ? (WORD)(dot + 1) : 0;
    if (m_ofn.lpstrFileTitle && m_ofn.nMaxFileTitle > 0) {
        strncpy(m_ofn.lpstrFileTitle, PathFileName(first), m_ofn.nMaxFileTitle - 1);
        m_ofn.lpstrFileTitle[m_ofn.nMaxFileTitle - 1] = 0;
    }
    return IDOK;
}

CString CFileDialog::GetPathName() const { return m_files.empty() ? CString() : m_files[0]; }
CString CFileDialog::GetFileName() const { return PathFileName(GetPathName()); }
CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}
CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}
CString CFileDialog::GetFolderPath() const { return PathFolder(GetPathName()); }
// A position is the file's index plus one, cast to a pointer, which leaves null free to mean the
// end: two files give 1, 2, null.
void* CFileDialog::GetStartPosition() const { return m_files.empty() ? nullptr : (void*)(uintptr_t)1; }
CString CFileDialog::GetNextPathName(void*& pos) const {
    // A null position wraps round to the largest size_t, so the range check below catches it as
    // well.
    size_t i = (size_t)(uintptr_t)pos - 1;
    if (i >= m_files.size()) {
        pos = nullptr;
        return CString();
    }
    pos = i + 1 < m_files.size() ? (void*)(uintptr_t)(i + 2) : nullptr;
    return m_files[i];
}

// ---- Colour ----

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_parent(parent) {
    m_cc.lStructSize = sizeof(CHOOSECOLOR);
    m_cc.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_cc.rgbResult = initial;
    m_cc.Flags = flags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
    UiPrompt p;
    p.kind = UiPromptKind::Colour;
    p.owner = m_cc.hwndOwner;
    p.colour = m_cc.rgbResult;
    UiAnswer a = RunUiPrompt(p);
    if (a.result != IDOK)
        return IDCANCEL;
    m_cc.rgbResult = a.colour & 0xFFFFFF;
    return IDOK;
}

// ---- Folder ----

BOOL BrowseForFolder(HWND owner, LPCTSTR title, LPCTSTR startFolder, CString& folder) {
    UiPrompt p;
    p.kind = UiPromptKind::Folder;
    p.owner = owner;
    p.text = title ? title : "";
    p.fileName = startFolder ? startFolder : "";
    UiAnswer a = RunUiPrompt(p);
    if (a.result != IDOK || a.files.empty())
        return FALSE;
    folder = a.files[0];
    return TRUE;
}

namespace {
std::mutex g_pidlMutex;
std::unordered_map<uintptr_t, CString> g_pidls;
uintptr_t g_nextPidl = 0x60000;
} // namespace

LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info) {
    if (!info)
        return nullptr;
    CString folder;
    if (!BrowseForFolder(info->hwndOwner, info->lpszTitle, nullptr, folder))
        return nullptr;
    if (info->pszDisplayName) {
        strncpy(info->pszDisplayName, PathFileName(folder), MAX_PATH - 1);
        info->pszDisplayName[MAX_PATH - 1] = 0;
    }
    std::lock_guard<std::mutex> lock(g_pidlMutex);
    // The handle is a made-up number, 0x60004 for the first folder, and serves purely as a key
    // into g_pidls. It points at no memory and must not be dereferenced.
    g_nextPidl += 4;
    g_pidls[g_nextPidl] = folder;
    return (LPITEMIDLIST)g_nextPidl;
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST list, LPTSTR path) {
    std::lock_guard<std::mutex> lock(g_pidlMutex);
    auto it = g_pidls.find((uintptr_t)list);
    if (it == g_pidls.end() || !path)
        return FALSE;
    // The caller's buffer must hold MAX_PATH bytes, since strncpy pads the rest with zeros.
    strncpy(path, it->second, MAX_PATH - 1);
    path[MAX_PATH - 1] = 0;
    return TRUE;
}

void CoTaskMemFree(void* p) {
    std::lock_guard<std::mutex> lock(g_pidlMutex);
    g_pidls.erase((uintptr_t)p);
}

// ---- Print ----

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : m_setupOnly(printSetupOnly), m_parent(parent) {
    m_pd.lStructSize = sizeof(PRINTDLG);
    m_pd.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : 0);
    m_pd.nFromPage = m_pd.nToPage = m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal() {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // Zero for both ends means no page range, so a range found after the prompt was set there.
    printer->setFromTo(0, 0);
    UiPrompt p;
    p.kind = UiPromptKind::Print;
    p.owner = m_pd.hwndOwner;
    p.type = m_pd.Flags;
    p.printer = printer.get();
    p.fromPage = m_pd.nMinPage;
    p.toPage = m_pd.nMaxPage;
    UiAnswer a = RunUiPrompt(p);
    if (a.result != IDOK)
        return IDCANCEL;
    // The printer is taken over only after IDOK; a cancelled prompt leaves an earlier choice in
    // place.
    m_printer = std::move(printer);
    m_device = m_printer->outputFormat() == QPrinter::PdfFormat ? CString("PDF") : FromQString(m_printer->printerName());
    m_pd.Flags &= ~(PD_SELECTION | PD_PAGENUMS);
    if (m_printer->printRange() == QPrinter::PageRange && m_printer->fromPage() > 0) {
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = WORD(m_printer->fromPage());
        m_pd.nToPage = WORD(m_printer->toPage());
    } else {
        m_pd.nFromPage = m_pd.nMinPage;
        m_pd.nToPage = m_pd.nMaxPage;
    }
    // The printer makes the copies itself.
    m_pd.nCopies = 1;
    return IDOK;
}

CDC* CPrintDialog::CreatePrinterDC() {
    if (m_printer)
        return CreatePaperPrinterDCOn(m_printer, 0, 0);
    // Before an accepted prompt there is no printer object, and an empty m_device falls back to
    // the default printer. The leading :: reaches the free function, which this member's name
    // would otherwise hide.
    return ::CreatePrinterDC(m_device.IsEmpty() ? DefaultPrinterName() : m_device);
}

CDC* CPrintDialog::CreatePaperPrinterDC(int widthTenthsMm, int heightTenthsMm) {
    if (m_printer)
        return CreatePaperPrinterDCOn(m_printer, widthTenthsMm, heightTenthsMm);
    return ::CreatePaperPrinterDC(m_device.IsEmpty() ? DefaultPrinterName() : m_device, widthTenthsMm, heightTenthsMm);
}
