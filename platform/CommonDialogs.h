#pragma once
#include <memory>
#include <vector>
#include "platform/CString.h"
#include "platform/Wnd.h"

class CDC;
class QPrinter;

inline constexpr DWORD OFN_READONLY = 0x00000001; inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004; inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200; inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000; inline constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
inline constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000; inline constexpr DWORD OFN_EXPLORER = 0x00080000;
inline constexpr DWORD OFN_ENABLESIZING = 0x00800000;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    LPCTSTR lpstrFilter;  // the dialog's own copy of the filter
    DWORD nFilterIndex;
    LPTSTR lpstrFile;     // in: the name offered; out: the path, or folder NUL names NUL NUL
    DWORD nMaxFile;
    LPTSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCTSTR lpstrInitialDir;
    LPCTSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCTSTR lpstrDefExt;
};

// Open and save dialogs. Filters are written "name|pattern;pattern|name|pattern||". Paths are
// system paths (GBK, '\'). Shown through the layer's prompt hook, so a test answers them.
class PLATFORM_API CFileDialog {
public:
    CFileDialog(BOOL openDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    virtual INT_PTR DoModal();
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    // Multi-select: positions over the chosen files.
    void* GetStartPosition() const;
    CString GetNextPathName(void*& pos) const;
    DWORD GetLastError() const { return m_error; }

    OPENFILENAME m_ofn{};

private:
    BOOL m_open;
    CString m_defExt, m_filter, m_title;
    std::vector<char> m_buffer;
    std::vector<CString> m_files;
    CWnd* m_parent;
    DWORD m_error = 0;
};

// Colour choice.
inline constexpr DWORD CC_RGBINIT = 0x0001; inline constexpr DWORD CC_FULLOPEN = 0x0002; inline constexpr DWORD CC_ANYCOLOR = 0x0100;
struct CHOOSECOLOR {
    DWORD lStructSize;
    HWND hwndOwner;
    COLORREF rgbResult;
    COLORREF* lpCustColors;
    DWORD Flags;
};
class PLATFORM_API CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    virtual ~CColorDialog() = default;
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF c) { m_cc.rgbResult = c; }
    CHOOSECOLOR m_cc{};

private:
    CWnd* m_parent;
};

// Folder choice: the folder a user picked (system path ending without '\'), start folder optional.
PLATFORM_API BOOL BrowseForFolder(HWND owner, LPCTSTR title, LPCTSTR startFolder, CString& folder);

// The folder choice in the original's shape: an item list handle for the chosen folder.
struct _ITEMIDLIST;
typedef _ITEMIDLIST* LPITEMIDLIST;
typedef const _ITEMIDLIST* LPCITEMIDLIST;
typedef int (*BFFCALLBACK)(HWND, UINT, LPARAM, LPARAM);
inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001; inline constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;
struct BROWSEINFO {
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot;
    LPTSTR pszDisplayName;
    LPCTSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
};
PLATFORM_API LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info);
PLATFORM_API BOOL SHGetPathFromIDList(LPCITEMIDLIST list, LPTSTR path);
PLATFORM_API void CoTaskMemFree(void* p);

// Print dialog: the printer and the copies as the user chose them.
inline constexpr DWORD PD_ALLPAGES = 0x0000; inline constexpr DWORD PD_SELECTION = 0x0001; inline constexpr DWORD PD_PAGENUMS = 0x0002;
inline constexpr DWORD PD_NOSELECTION = 0x0004; inline constexpr DWORD PD_NOPAGENUMS = 0x0008; inline constexpr DWORD PD_RETURNDC = 0x0100;
inline constexpr DWORD PD_PRINTSETUP = 0x0040; inline constexpr DWORD PD_RETURNDEFAULT = 0x0400; inline constexpr DWORD PD_USEDEVMODECOPIES = 0x40000;
struct PRINTDLG {
    DWORD lStructSize;
    HWND hwndOwner;
    DWORD Flags;
    WORD nFromPage, nToPage, nMinPage, nMaxPage, nCopies;
};
// The dialog sets up a printer of its own (the device, a PDF file, the copies); the DCs it makes
// print through that printer.
class PLATFORM_API CPrintDialog {
public:
    explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS,
                          CWnd* parent = nullptr);
    virtual ~CPrintDialog();
    virtual INT_PTR DoModal();
    // The chosen printer as a device context (the caller deletes it); null when it cannot print.
    CDC* CreatePrinterDC();
    // The same on paper of widthTenthsMm x heightTenthsMm from the paper's corner.
    CDC* CreatePaperPrinterDC(int widthTenthsMm, int heightTenthsMm);
    CString GetDeviceName() const { return m_device; }
    int GetCopies() const { return m_pd.nCopies; }
    BOOL PrintAll() const { return !(m_pd.Flags & (PD_SELECTION | PD_PAGENUMS)); }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }
    PRINTDLG m_pd{};

private:
    BOOL m_setupOnly;
    CWnd* m_parent;
    CString m_device;
    std::shared_ptr<QPrinter> m_printer;
};
