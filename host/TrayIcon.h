#pragma once
#include "platform/Types.h"

#include <memory>
#include <string>
#include <vector>

class QMenu;
class QSystemTrayIcon;

// The host's icon in the notification area, with its menu. Each menu item posts its command
// to the launcher window; a click on the icon shows the launcher.
class CTrayIcon {
public:
    struct Item {
        const char* text; // null: a separator
        UINT command;
    };
    static const std::vector<Item>& Items();

    // tip: GBK text shown over the icon.
    CTrayIcon(HWND launcher, const std::string& tip);
    ~CTrayIcon();
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;

    // False where the desktop has no notification area: the launcher then never hides.
    bool IsShown() const;
    QMenu* Menu() const { return menu_.get(); }

private:
    HWND launcher_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};
