/*
 * Keeps icons in a table under issued numbers and remembers which handles each window was given.
 * One mutex guards both tables and the counter. SetWindowIcon copies the picture out of the table
 * and hands it to the widget, so a window keeps its look after the handle is destroyed. Theme
 * icons skip the table and are painted straight into a bitmap.
 */
#include "platform/Icon.h"
#include "platform/Gdi.h"
#include "platform/Path.h"
#include "platform/Wnd.h"
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <map>
#include <mutex>

namespace {
std::mutex g_mutex;
std::map<uintptr_t, QIcon> g_icons;
uintptr_t g_next = 0x7C000001; // far from the cursor ids
// The two handles are remembered apart, but both set the same widget icon, so the last one set is
// shown.
struct Shown {
    HICON big = nullptr, small = nullptr;
};
std::map<HWND, Shown> g_windows;
} // namespace

HICON LoadIconFile(LPCTSTR path) {
    if (!path || !*path)
        return nullptr;
    QPixmap pixmap;
    if (!pixmap.load(QString::fromStdString(ToOsPath(path))))
        return nullptr;
    // Taken only after the file is decoded, so a slow load does not hold up other threads.
    std::lock_guard<std::mutex> lock(g_mutex);
    const uintptr_t h = g_next++;
    g_icons[h] = QIcon(pixmap);
    return reinterpret_cast<HICON>(h);
}

HICON CreateIconFromBitmap(const CBitmap& picture) {
    const QImage* image = picture.GetImage();
    if (!image || image->isNull())
        return nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    const uintptr_t h = g_next++;
    g_icons[h] = QIcon(QPixmap::fromImage(*image));
    return reinterpret_cast<HICON>(h);
}

BOOL DestroyIcon(HICON icon) {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_icons.erase(reinterpret_cast<uintptr_t>(icon)) ? TRUE : FALSE;
}

HICON SetWindowIcon(HWND hwnd, HICON icon, BOOL big) {
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd)
        return nullptr;
    QIcon shown;
    HICON previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_icons.find(reinterpret_cast<uintptr_t>(icon));
        // An unknown handle fails before anything changes. A null one goes on with an empty QIcon,
        // which removes the window's icon.
        if (icon && it == g_icons.end())
            return nullptr;
        if (it != g_icons.end())
            shown = it->second;
        // The first use for a window creates an entry with both handles null, so the previous icon
        // is then null.
        Shown& s = g_windows[hwnd];
        previous = big ? s.big : s.small;
        (big ? s.big : s.small) = icon;
    }
    // Done after the lock is released: Qt sends an event from inside this call, and a handler that
    // came back to these functions would block on the mutex.
    if (QWidget* w = wnd->GetWidget())
        w->setWindowIcon(shown);
    return previous;
}

HICON GetWindowIcon(HWND hwnd, BOOL big) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_windows.find(hwnd);
    return it == g_windows.end() ? nullptr : (big ? it->second.big : it->second.small);
}

BOOL LoadThemeIcon(const char* name, int size, BOOL disabled, COLORREF key, CBitmap& out) {
    if (!name || !*name || size <= 0 || !QIcon::hasThemeIcon(QString::fromUtf8(name)))
        return FALSE;
    const QIcon icon = QIcon::fromTheme(QString::fromUtf8(name));
    // A theme may hold only smaller pictures, so the result is scaled up: a 16 x 16 one asked for
    // at 24 becomes 24 x 24. The shape is kept, so one side may stay shorter.
    const QImage picture = icon.pixmap(size, size, disabled ? QIcon::Disabled : QIcon::Normal)
                               .toImage()
                               .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return FALSE;
    const QRgb keyed = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
    // This format has no transparency; the key colour stands for it.
    QImage result(size, size, QImage::Format_RGB32);
    result.fill(keyed);
    // Centres a picture that is not square: 24 x 16 in a size of 24 gives dx 0 and dy 4.
    const int dx = (size - picture.width()) / 2, dy = (size - picture.height()) / 2;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Alpha 128 is drawn and 127 stays the key. The colour is taken unblended, so no key
            // colour mixes into the edges.
            if (qAlpha(p) >= 128)
                result.setPixel(x + dx, y + dy, qRgb(qRed(p), qGreen(p), qBlue(p)));
        }
    out.SetImage(result);
    return TRUE;
}
