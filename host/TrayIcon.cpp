#include "host/TrayIcon.h"

#include "host/LauncherDlg.h"
#include "platform/Gbk.h"
#include "platform/Message.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

QIcon MakeIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(45, 77, 136));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, GbkToQString("彩"));
    return QIcon(pixmap);
}

} // namespace

const std::vector<CTrayIcon::Item>& CTrayIcon::Items() {
    static const std::vector<Item> items = {
        {"显示主控面板", CLauncherDlg::kShowLauncher},
        {"图表软件", CLauncherDlg::IDC_CHART},
        {"选号软件", CLauncherDlg::IDC_PICKING},
        {"下载数据", CLauncherDlg::IDC_DOWNLOAD},
        {nullptr, 0},
        {"退出", CLauncherDlg::IDC_EXIT},
    };
    return items;
}

CTrayIcon::CTrayIcon(HWND launcher, const std::string& tip)
    : launcher_(launcher), menu_(std::make_unique<QMenu>()) {
    for (const Item& item : Items()) {
        if (!item.text) {
            menu_->addSeparator();
            continue;
        }
        const UINT command = item.command;
        QObject::connect(menu_->addAction(GbkToQString(item.text)), &QAction::triggered,
                         [this, command] { PostMessage(launcher_, CLauncherDlg::kTrayCommand, command, 0); });
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    icon_ = std::make_unique<QSystemTrayIcon>(MakeIcon());
    icon_->setToolTip(GbkToQString(tip));
    icon_->setContextMenu(menu_.get());
    QObject::connect(
        icon_.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                PostMessage(launcher_, CLauncherDlg::kTrayCommand, CLauncherDlg::kShowLauncher, 0);
        });
    icon_->show();
}

CTrayIcon::~CTrayIcon() {
    if (icon_)
        icon_->hide();
}

bool CTrayIcon::IsShown() const {
    return icon_ && icon_->isVisible();
}
