#include "platform/ListCtrl.h"
#include "platform/WndImpl.h"
QWidget* CreateListViewWidget(CWnd::Impl*, DWORD, QWidget*) { return nullptr; }
