#pragma once
#include "platform/Wnd.h"
class PLATFORM_API CTreeCtrl : public CWnd {
public:
};
