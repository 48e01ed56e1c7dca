#include "platform/Dc.h"
#include "platform/Gdi.h"
#include "platform/Message.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include "upgrade/programs/UpgradeControls.h"
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
using Mouse = DialogDriver::Mouse;

// A 300 x 120 pixel client area with an edit and a list box; with or without a system menu.
DialogTemplate CaptionTemplate(bool systemMenu) {
    return {100,
            "升级测试",
            0,
            0,
            200,
            80,
            DS_MODALFRAME | WS_POPUP | WS_CAPTION | (systemMenu ? WS_SYSMENU : 0u),
            0,
            "宋体",
            9,
            {{1001, "Edit", "", 10, 10, 80, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
             {1002, "ListBox", "", 10, 30, 80, 40, WS_BORDER | WS_VSCROLL}}};
}

COLORREF PixelOf(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

COLORREF PictureAt(int id, int x, int y) {
    CBitmap b;
    EXPECT_TRUE(LoadUpgradePicture(b, id));
    const QRgb c = b.GetImage()->pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}
} // namespace

// The dialog draws its own caption in place of the desktop's around the template's client area:
// a rounded top, band 130 with the text, close button 131 and the frame's five-line border;
// edits and lists on its background.
TEST(UpgradeCaption, TheDialogPaintsItsCaptionBandCloseButtonAndBorder) {
    const DialogTemplate tpl = CaptionTemplate(true);
    CUpgradeDialog dlg(tpl, nullptr);
    ASSERT_TRUE(dlg.CreateIndirect(&tpl, nullptr));
    EXPECT_FALSE(dlg.GetStyle() & WS_CAPTION) << "the desktop's caption is gone";
    EXPECT_TRUE(dlg.GetWidget()->windowFlags() & Qt::FramelessWindowHint);
    CRect window, client;
    dlg.GetWindowRect(&window);
    dlg.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 300, 120)) << "the template's client area";
    EXPECT_EQ(window.Size(), CSize(client.Width() + 10, client.Height() + 34))
        << "5-pixel sides, 29-pixel caption";
    EXPECT_EQ(dlg.CloseRect(), CRect(window.Width() - 50, 3, window.Width() - 5, 27));

    // Hit tests: the caption less its 5-pixel edges moves the window.
    const auto hit = [&](int x, int y) {
        return (int)dlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.left + x, window.top + y));
    };
    EXPECT_EQ(hit(20, 15), HTCAPTION);
    EXPECT_EQ(hit(window.Width() - 20, 15), HTCAPTION) << "the close button lies in the caption";
    EXPECT_EQ(hit(20, 40), HTCLIENT);

    // The region rounds only the top corners.
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(dlg.GetWindowRgn(region), RGN_ERROR);
    EXPECT_FALSE(region.PtInRegion(0, 0)) << "top left corner cut";
    EXPECT_FALSE(region.PtInRegion(window.Width() - 1, 0)) << "top right corner cut";
    EXPECT_TRUE(region.PtInRegion(20, 0));
    EXPECT_TRUE(region.PtInRegion(0, window.Height() - 1)) << "bottom corners square";

    QImage shot;
    ASSERT_TRUE(dlg.PrintToImage(shot));
    SaveImagePng(shot, "upgrade-caption.png");
    EXPECT_EQ(PixelOf(shot, 0, 100), RGB(31, 74, 101)) << "outermost border line";
    EXPECT_EQ(PixelOf(shot, 4, 100), RGB(45, 77, 136)) << "innermost border line";
    EXPECT_EQ(PixelOf(shot, 150, 20), PictureAt(130, 6, 20)) << "band middle column";
    const CRect close = dlg.CloseRect();
    EXPECT_EQ(PixelOf(shot, close.left + 3, close.top + 3), PictureAt(131, 3, 3)) << "close button, normal";
    bool whiteText = false;
    for (int x = 10; x < 80 && !whiteText; ++x)
        for (int y = 8; y < 22 && !whiteText; ++y)
            whiteText = PixelOf(shot, x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(whiteText) << "the caption text in white from (10, 8)";

    CClientDC dc(&dlg);
    for (UINT message : {WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX, WM_CTLCOLORSTATIC}) {
        SCOPED_TRACE(message);
        CWnd* control = dlg.GetDlgItem(message == WM_CTLCOLORLISTBOX ? 1002 : 1001);
        dc.SetBkMode(OPAQUE);
        EXPECT_EQ((HBRUSH)dlg.SendMessage(message, (WPARAM)dc.m_hDC, (LPARAM)control->m_hWnd),
                  (HBRUSH)dlg.GetBackgroundBrush()->GetSafeHandle());
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    }
    dlg.DestroyWindow();
}

TEST(UpgradeCaption, TheCloseButtonLightsPressesAndClosesOnlyWhenLetGoOverIt) {
    const DialogTemplate tpl = CaptionTemplate(true);
    CUpgradeDialog dlg(tpl, nullptr);
    DialogDriver::OnNextModal([&](CDialog* d) {
        DialogDriver driver(d);
        const CPoint on = dlg.CloseRect().CenterPoint();
        driver.MouseOnFrame(Mouse::Move, on.x, on.y);
        EXPECT_TRUE(dlg.CloseHover());
        QImage hover;
        d->PrintToImage(hover);
        EXPECT_EQ(PixelOf(hover, dlg.CloseRect().left + 3, dlg.CloseRect().top + 3),
                  PictureAt(131, 45 + 3, 3))
            << "the hover image";
        MessageRecorder rec;
        rec.Watch(d->m_hWnd);
        rec.Only({WM_SYSCOMMAND});
        driver.MouseOnFrame(Mouse::Press, on.x, on.y);
        EXPECT_TRUE(dlg.ClosePressed());
        EXPECT_TRUE(rec.Records().empty()) << "a press on the button does not move the window";
        driver.MouseOnFrame(Mouse::Move, 40, 60);
        EXPECT_FALSE(dlg.CloseHover() || dlg.ClosePressed()) << "leaving the button clears it";
        driver.MouseOnFrame(Mouse::Release, 40, 60);
        driver.Pump();
        EXPECT_TRUE(d->IsWindowVisible()) << "let go outside: the dialog stays";
        driver.MouseOnFrame(Mouse::Press, 60, 12);
        EXPECT_EQ(rec.Compare({{d->m_hWnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION}}), "")
            << "the caption moves it";
        driver.MouseOnFrame(Mouse::Release, 60, 12);
        driver.MouseOnFrame(Mouse::Press, on.x, on.y);
        driver.MouseOnFrame(Mouse::Release, on.x, on.y);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "a click on the painted button closes the dialog";
}

TEST(UpgradeCaption, WithoutASystemMenuTheCaptionOnlyMoves) {
    const DialogTemplate tpl = CaptionTemplate(false);
    CUpgradeDialog dlg(tpl, nullptr);
    ASSERT_TRUE(dlg.CreateIndirect(&tpl, nullptr));
    QImage shot;
    ASSERT_TRUE(dlg.PrintToImage(shot));
    const CRect close = dlg.CloseRect();
    EXPECT_EQ(PixelOf(shot, close.left + 3, close.top + 3), PictureAt(130, 6, close.top + 3))
        << "no button drawn";
    DialogDriver driver(&dlg);
    MessageRecorder rec;
    rec.Watch(dlg.m_hWnd);
    rec.Only({WM_SYSCOMMAND});
    driver.MouseOnFrame(Mouse::Press, close.CenterPoint().x, close.CenterPoint().y);
    driver.MouseOnFrame(Mouse::Release, close.CenterPoint().x, close.CenterPoint().y);
    driver.Pump();
    EXPECT_EQ(rec.Compare({{dlg.m_hWnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION}}), "");
    EXPECT_TRUE(dlg.IsWindow());
    dlg.DestroyWindow();
}
