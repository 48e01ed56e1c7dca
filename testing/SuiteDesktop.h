#pragma once
// Small helpers the desktop tests of the whole suite share: texts, windows below a window, tree
// items and screenshots.
#include "platform/TreeCtrl.h"
#include "platform/Wnd.h"

#include <functional>
#include <string>

// A GBK text of the suite as UTF-8.
std::string Utf8(const CString& gbk);
// A u8"" literal as a std::string (the literals are not converted to GBK).
std::string U8(const char8_t* text);

// The first window below parent (at any depth, depth first) that match accepts.
CWnd* FindBelow(CWnd* parent, const std::function<bool(CWnd*)>& match);
// The first window below parent (at any depth) with the control id.
CWnd* FindById(CWnd* parent, int id);

// The first window below parent (at any depth) of that window class that shows on the screen.
CWnd* FindShownByClass(CWnd* parent, const char* className);

// A menu label as the user reads it: UTF-8, without its "&" marks and its key after the tab.
std::string MenuLabel(const CString& gbk);

// The first list view among the dialog's own children.
CWnd* FindListView(CWnd* dlg);

// Whether the window manager shows the window on the screen (its X window is exposed).
bool Exposed(CWnd* wnd);

// The page a view shows: its first visible child, null while it shows its background.
HWND ShownPage(CWnd* view);

// The first tree item from item on (its siblings and their children) whose text isIt accepts.
// With expand, every item with children passed on the way is expanded, as a user opens them.
HTREEITEM FindTreeItem(CTreeCtrl& tree, HTREEITEM item, const std::function<bool(const CString&)>& isIt,
                       bool expand);

// The whole screen saved as a PNG under that name; with mustSave, failing to save fails the test.
void SaveScreen(const std::string& name, bool mustSave = true);

// Where the forecast row's caption ("预测行", in red) is on the screen, inside r (screen
// coordinates): the first red text from the top; an empty rectangle when none shows.
CRect RedCaption(const CRect& r);
// The chart's forecast-number bar when it shows: the visible window with the bar's number edit and
// list; null when none shows.
CWnd* ForecastBar();
