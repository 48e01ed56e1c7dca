#pragma once
#include "components/commands/ZovCmdApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"
#include "platform/Dc.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include <cstdio>
#include <cstdlib>

// Helpers shared by the settings dialogs of this folder.
namespace zovcmd::settings {

inline constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
inline constexpr COLORREF kHintColour = RGB(0, 0, 255);

inline int Inform(CWnd* owner, const char* text, const char* caption = "提示信息") {
    return ::MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, caption, MB_OK | MB_ICONINFORMATION);
}

// Yes/No with No the default.
inline bool AskYesNo(CWnd* owner, const char* text, const char* caption) {
    return ::MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, caption,
                        MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDYES;
}

// The integer a text starts with, as atoi reads it (0 for a text that is not a number).
inline int TextToInt(const CString& text) {
    return std::atoi(text.GetString());
}

} // namespace zovcmd::settings
