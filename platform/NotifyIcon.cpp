#include "platform/NotifyIcon.h"
#include "platform/Gbk.h"
#include "platform/Gdi.h"
#include "platform/MessageImpl.h"
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>
#include <algorithm>

struct CNotifyIcon::Impl {
    // Owned by the window's widget, so the icon cannot outlive its window.
    QPointer<QSystemTrayIcon> icon;
};

CNotifyIcon::CNotifyIcon() : d(std::make_unique<Impl>()) {}

CNotifyIcon::~CNotifyIcon() { Destroy(); }

BOOL CNotifyIcon::Create(CWnd* wnd, UINT id, UINT callbackMessage, const CBitmap* icon, LPCTSTR tip) {
    Destroy();
    if (!wnd || !wnd->IsWindow() || !wnd->GetWidget())
        return FALSE;
    QPixmap picture;
    if (icon && icon->GetImage())
        picture = QPixmap::fromImage(*icon->GetImage());
    d->icon = new QSystemTrayIcon(QIcon(picture), wnd->GetWidget());
    SetTip(tip);
    HWND hwnd = wnd->m_hWnd;
    QObject::connect(d->icon, &QSystemTrayIcon::activated,
                     [hwnd, id, callbackMessage](QSystemTrayIcon::ActivationReason reason) {
                         LPARAM mouse = 0;
                         switch (reason) {
                         case QSystemTrayIcon::Trigger: mouse = WM_LBUTTONUP; break;
                         case QSystemTrayIcon::DoubleClick: mouse = WM_LBUTTONDBLCLK; break;
                         case QSystemTrayIcon::Context: mouse = WM_RBUTTONUP; break;
                         default: return;
                         }
                         ::PostMessage(hwnd, callbackMessage, id, mouse);
                     });
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return FALSE;
    const QWidgetList before = QApplication::topLevelWidgets();
    d->icon->show();
    // Where the icon is a window of Qt's own in the notification area, its clicks reach the icon
    // during a long task too: its menu is the way out of the program.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (std::find(before.begin(), before.end(), w) == before.end())
            KeepWidgetInputDuringPumps(w);
    return TRUE;
}

void CNotifyIcon::SetTip(LPCTSTR tip) {
    if (d->icon)
        d->icon->setToolTip(GbkToQString(tip ? tip : ""));
}

BOOL CNotifyIcon::IsShown() const { return d->icon && d->icon->isVisible(); }

void CNotifyIcon::Destroy() {
    if (d->icon) {
        d->icon->hide();
        delete d->icon.data();
    }
}
