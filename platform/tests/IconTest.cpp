/*
 * Covers the three ways an icon picture is obtained here: from an .ico file, from a bitmap, and
 * from the icon theme drawn over a colour key. The first two yield a handle that is set on a
 * window, read back and then destroyed by the test. The theme test builds its own small theme on
 * disk and points Qt at it, so the result does not depend on the icons installed on the machine.
 */
#include "platform/Icon.h"
#include "platform/Gdi.h"
#include "platform/Path.h"
#include "platform/Wnd.h"
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Icon, LoadsFromFileAndShowsOnAWindow) {
    QTemporaryDir dir;
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.filePath("a.ico"), "ICO"));
    const CString path = FromOsPath(dir.filePath("a.ico").toStdString());
    EXPECT_EQ(LoadIconFile(FromOsPath(dir.filePath("missing.ico").toStdString())), nullptr);
    HICON icon = LoadIconFile(path);
    ASSERT_NE(icon, nullptr);
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Plain", "w", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
    // The call returns the icon it replaces: null the first time, and the loaded icon when it is
    // cleared below.
    EXPECT_EQ(SetWindowIcon(wnd.m_hWnd, icon, TRUE), nullptr);
    EXPECT_EQ(GetWindowIcon(wnd.m_hWnd, TRUE), icon);
    EXPECT_FALSE(wnd.GetWidget()->windowIcon().isNull());
    EXPECT_EQ(SetWindowIcon(wnd.m_hWnd, nullptr, TRUE), icon);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon)) << "a destroyed icon is no handle any more";
    EXPECT_EQ(SetWindowIcon(wnd.m_hWnd, icon, FALSE), nullptr);
    wnd.DestroyWindow();
}

TEST(Icon, MadeFromADrawnPicture) {
    CBitmap empty;
    // A bitmap that was never created has no picture to convert, so the result is null.
    EXPECT_EQ(CreateIconFromBitmap(empty), nullptr);
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(32, 32, 1, 32, nullptr));
    HICON icon = CreateIconFromBitmap(picture);
    ASSERT_NE(icon, nullptr);
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Plain", "w", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
    SetWindowIcon(wnd.m_hWnd, icon, TRUE);
    EXPECT_EQ(GetWindowIcon(wnd.m_hWnd, TRUE), icon);
    EXPECT_FALSE(wnd.GetWidget()->windowIcon().isNull());
    wnd.DestroyWindow();
    EXPECT_TRUE(DestroyIcon(icon));
}

TEST(Icon, ThemeIconOverAColourKeyWithoutAHalo) {
    // A theme of one icon: a red disc, half-transparent at its rim.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("t/16x16/actions"));
    QFile index(dir.filePath("t/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The listed directory must match the path made above, and its fixed size of 16 is the size
    // requested below.
    index.write("[Icon Theme]\nName=t\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage disc(16, 16, QImage::Format_ARGB32);
    disc.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Squared distance from (8, 8): below 36 is the opaque disc, 36 to 48 the faint rim,
            // and the rest stays transparent.
            const int d2 = (x - 8) * (x - 8) + (y - 8) * (y - 8);
            if (d2 < 36)
                disc.setPixel(x, y, qRgba(255, 0, 0, 255));
            else if (d2 < 49)
                disc.setPixel(x, y, qRgba(255, 0, 0, 60)); // a faint rim
        }
    ASSERT_TRUE(disc.save(dir.filePath("t/16x16/actions/document-open.png")));
    // The theme settings are global to the process, so they are kept here and put back at the end
    // for later tests.
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName("t");

    const COLORREF key = RGB(255, 0, 255);
    CBitmap picture;
    EXPECT_FALSE(LoadThemeIcon("no-such-icon", 16, FALSE, key, picture)) << "a name the theme lacks";
    // The failed load leaves the bitmap without an image, so the same object can take the next
    // one.
    EXPECT_EQ(picture.GetImage(), nullptr);
    ASSERT_TRUE(LoadThemeIcon("document-open", 16, FALSE, key, picture));
    const QImage* image = picture.GetImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(16, 16));
    EXPECT_EQ(image->pixel(8, 8), qRgb(255, 0, 0));
    EXPECT_EQ(image->pixel(0, 0), qRgb(255, 0, 255)) << "outside the icon: the key";
    // Here d2 is 0 + 36 = 36, the first rim value, with alpha 60. Ordinary blending over the key
    // would give a blue of about 255 * 195 / 255 = 195, which no longer equals the key and would
    // stay visible as a halo.
    EXPECT_EQ(image->pixel(8, 2), qRgb(255, 0, 255)) << "the faint rim is the key, not a pink blend";

    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(paths);
}
