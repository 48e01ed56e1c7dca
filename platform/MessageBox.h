#pragma once
#include <functional>
#include <vector>
#include "platform/CString.h"
#include "platform/Wnd.h"

// Message box buttons, icons, default buttons and modality.
inline constexpr UINT MB_OK = 0x0; inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2; inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4; inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF; inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONERROR = 0x10; inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20; inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = 0x30; inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = 0x40; inline constexpr UINT MB_ICONMASK = 0xF0;
inline constexpr UINT MB_DEFBUTTON1 = 0x000; inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200; inline constexpr UINT MB_DEFMASK = 0xF00;
inline constexpr UINT MB_APPLMODAL = 0x0000; inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000; inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;

// Everything the layer shows modally to ask the user goes through one hook, so a test can
// record what was shown and answer it.
enum class UiPromptKind { MessageBox, OpenFile, SaveFile, Folder, Colour, Print };

class QPrinter;

struct UiPrompt {
    UiPromptKind kind = UiPromptKind::MessageBox;
    HWND owner = nullptr;
    CString text;     // the message, or the dialog's title
    CString caption;  // message boxes: the caption shown
    UINT type = 0;    // message boxes: MB_* flags; file dialogs: OFN_* flags
    CString filter;   // file dialogs: "name|pattern|...||"
    CString defExt;
    CString fileName;  // file dialogs: the name offered; folder choice: the start folder
    // File dialogs: the folder shown first. Left empty, RunUiPrompt fills in the folder of the
    // offered name, else the folder of the last file chosen, else the suite's data folder.
    CString folder;
    COLORREF colour = 0;
    // Print dialogs: the printer the choice is made on, and the pages the job has.
    QPrinter* printer = nullptr;
    UINT fromPage = 1, toPage = 0xFFFF;
    UINT Buttons() const { return type & MB_TYPEMASK; }
    UINT Icon() const { return type & MB_ICONMASK; }
};

struct UiAnswer {
    int result = IDCANCEL;       // IDOK, IDYES, ... (for dialogs IDOK or IDCANCEL)
    // Chosen files (full paths); folder choice: the folder; print dialogs: the printer's name
    // ("PDF" for a PDF file), then the PDF file.
    std::vector<CString> files;
    COLORREF colour = 0;
};

using UiPromptHook = std::function<UiAnswer(const UiPrompt&)>;
// Sets the hook (an empty one restores the real dialogs); returns the previous hook.
PLATFORM_API UiPromptHook SetUiPromptHook(UiPromptHook hook);
// Shows the prompt: through the hook when one is set, else with the real dialog.
PLATFORM_API UiAnswer RunUiPrompt(const UiPrompt& prompt);

// The text with its paths in the system's form: every '\\' separator becomes '/'.
PLATFORM_API CString SystemFormPaths(const char* text);
// Paths in a message are shown in the system's form ('/'), as the user types and sees them.
// A null caption shows the application's name ("错误" when it has none), as the original does.
PLATFORM_API int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
PLATFORM_API int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
