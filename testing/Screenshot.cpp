/*
 * Draws a window or widget into an image and saves it as PNG; both save helpers end in
 * SaveImagePng, where a null image from a null pointer yields an empty path.
 */
#include "testing/Screenshot.h"
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include "platform/Wnd.h"

QImage GrabWindow(CWnd* wnd) {
    QImage image;
    if (wnd)
        wnd->PrintToImage(image);
    return image;
}

std::string SaveWindowPng(CWnd* wnd, const std::string& fileName) { return SaveImagePng(GrabWindow(wnd), fileName); }

std::string SaveWidgetPng(QWidget* widget, const std::string& fileName) {
    return SaveImagePng(widget ? widget->grab().toImage() : QImage(), fileName);
}

std::string SaveImagePng(const QImage& image, const std::string& fileName) {
    if (image.isNull())
        return std::string();
    const char* suite = std::getenv("SUITE_DIR");
    QDir dir(suite ? QString::fromUtf8(suite) + QStringLiteral("/../screenshots") : QStringLiteral("screenshots"));
    // mkpath on "." creates the folder itself, with any missing parents.
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return std::string();
    // cleanPath folds the "/../" away, so the returned path is direct.
    QString path = QDir::cleanPath(dir.absoluteFilePath(QString::fromStdString(fileName)));
    return image.save(path, "PNG") ? path.toStdString() : std::string();
}
