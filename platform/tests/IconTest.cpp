#include "platform/Icon.h"
#include "platform/Gdi.h"
#include "platform/Path.h"
#include "platform/Wnd.h"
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
