#pragma once
#include "platform/Wnd.h"
class PLATFORM_API CListCtrl : public CWnd {
public:
};
