#pragma once
#include "platform/Gdi.h"
#include "platform/Menu.h"
#include "platform/NotifyIcon.h"
#include "platform/Wnd.h"

#include <string>
#include <vector>

// The host's icon in the notification area, with its menu. Each menu item posts its command
// to the launcher window; a click on the icon shows the launcher. The object is the hidden
// window the icon reports to.
class CTrayIcon : public CWnd {
public:
    struct Item {
        const char* text; // null: a separator
        UINT command;
    };
    static const std::vector<Item>& Items();
    static constexpr UINT kCallback = WM_USER + 0x101;

    // tip: GBK text shown over the icon.
    CTrayIcon(HWND launcher, const std::string& tip);
    ~CTrayIcon() override;

    // False where the desktop has no notification area: the launcher then never hides.
    bool IsShown() const;
    CMenu& Menu() { return menu_; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND launcher_;
    CMenu menu_;
    CBitmap picture_;
    CNotifyIcon icon_;
};
