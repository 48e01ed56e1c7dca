#pragma once
#include <memory>
#include "platform/Wnd.h"

class CBitmap;

// An icon in the desktop's notification area. Mouse actions on it are posted to its window as
// the callback message: wParam the icon's id, lParam WM_LBUTTONUP, WM_LBUTTONDBLCLK or
// WM_RBUTTONUP (a menu asked for). The icon goes when this object or its window goes.
class PLATFORM_API CNotifyIcon {
public:
    CNotifyIcon();
    ~CNotifyIcon();
    CNotifyIcon(const CNotifyIcon&) = delete;
    CNotifyIcon& operator=(const CNotifyIcon&) = delete;

    // icon: the picture (copied); tip: GBK text shown over the icon. False when the window is
    // not valid or the desktop has no notification area (the icon is then never seen).
    BOOL Create(CWnd* wnd, UINT id, UINT callbackMessage, const CBitmap* icon, LPCTSTR tip);
    void SetTip(LPCTSTR tip);
    BOOL IsShown() const;
    void Destroy();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
