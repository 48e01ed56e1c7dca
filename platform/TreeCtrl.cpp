#include "platform/TreeCtrl.h"
#include "platform/WndImpl.h"
QWidget* CreateTreeViewWidget(CWnd::Impl*, DWORD, QWidget*) { return nullptr; }
QWidget* CreateCommonControlWidget(CWnd::Impl*, const CString&, DWORD, QWidget*) { return nullptr; }
