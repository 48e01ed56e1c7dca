#include "host/TrayIcon.h"

#include "host/LauncherDlg.h"
#include "platform/Dc.h"
#include "platform/Message.h"

namespace {

void DrawIcon(CBitmap& picture) {
    constexpr int kSize = 32;
    picture.CreateBitmap(kSize, kSize, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, kSize, kSize, RGB(45, 77, 136));
    CFont font;
    font.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    CRect r(0, 0, kSize, kSize);
    dc.DrawText("彩", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(oldFont);
    dc.SelectObject(old);
}

} // namespace

const std::vector<CTrayIcon::Item>& CTrayIcon::Items() {
    static const std::vector<Item> items = {
        {"显示主控面板", CLauncherDlg::kShowLauncher},
        {"图表软件", CLauncherDlg::IDC_CHART},
        {"选号软件", CLauncherDlg::IDC_PICKING},
        {"下载数据", CLauncherDlg::IDC_DOWNLOAD},
        {"在线升级", CLauncherDlg::IDC_UPDATE},
        {nullptr, 0},
        {"退出", CLauncherDlg::IDC_EXIT},
    };
    return items;
}

CTrayIcon::CTrayIcon(HWND launcher, const std::string& tip) : launcher_(launcher) {
    menu_.CreatePopupMenu();
    for (const Item& item : Items())
        menu_.AppendMenu(item.text ? MF_STRING : MF_SEPARATOR, item.command, item.text);
    if (!CreateEx(0, "ZovTray", "", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0))
        return;
    DrawIcon(picture_);
    icon_.Create(this, 1, kCallback, &picture_, tip.c_str());
}

CTrayIcon::~CTrayIcon() {
    icon_.Destroy();
    if (IsWindow())
        DestroyWindow();
}

bool CTrayIcon::IsShown() const {
    return icon_.IsShown();
}

LRESULT CTrayIcon::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kCallback)
        return CWnd::WindowProc(message, wParam, lParam);
    if (lParam == WM_LBUTTONUP || lParam == WM_LBUTTONDBLCLK) {
        ::PostMessage(launcher_, CLauncherDlg::kTrayCommand, CLauncherDlg::kShowLauncher, 0);
    } else if (lParam == WM_RBUTTONUP) {
        CPoint at;
        GetCursorPos(&at);
        const UINT command = UINT(menu_.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, this));
        if (command)
            ::PostMessage(launcher_, CLauncherDlg::kTrayCommand, command, 0);
    }
    return 0;
}
