#pragma once
#include "platform/CString.h"
#include "platform/ImageList.h"
#include "platform/Types.h"

class CBaseFrameWnd;
class CBaseStatusBar;
class CMenu;
class CWnd;
class IConfig;
class IZovCmd;
class IZovPubFunc;

// The pieces the picking and chart frames share.
namespace frame {

// Three panes: the last-draw text (blue), the next draw (red, stretching) and the site caption
// sized to its text. FALSE when the bar cannot be made.
BOOL CreateStatusPanes(CBaseStatusBar& bar, CWnd* frame, const char* siteText);
// The public functions' draw texts into panes 0 and 1, pane 0 sized to its text.
void ShowDrawInfo(CBaseStatusBar& bar, IZovPubFunc* pub);
// A value of section MAIN of the install folder's RXSystem.ini, trimmed; empty when absent.
CString SystemSetting(IConfig* config, const char* key);
// The system menu without what the command component does not offer: analysis mode, play type
// (and their separator when both go), the lottery choice and its separator.
void PruneSystemMenu(CMenu* system, IZovCmd* commands);
// "%sZovMain.ico" of the image folder as the window icon (kept in *icon) and the caption
// "%s V%s" of the install name and version, followed by " - " and the application's name when
// one is given (so the two applications' windows tell apart).
void ShowIdentity(CBaseFrameWnd& frame, IConfig* config, HICON* icon, const char* appName = nullptr);
// Starts the upgrade assistant "Update.exe" of the install folder (a system path ending in its
// separator) by its absolute path with the arguments ("-autoupdate", "-netset" or none); says so
// to the user when it cannot be started. TRUE when it runs.
BOOL StartUpdateAssistant(HWND owner, const char* installFolder, const char* arguments);
// The install folder's upgrade assistant, without arguments.
void OpenUpdateProgram(CWnd* frame, IConfig* config);
// A mail to the configured support address (SupportMail); a message says when no plain address
// is set or no mail program opens.
void OpenSupportMail(CWnd* frame, IConfig* config);

} // namespace frame
