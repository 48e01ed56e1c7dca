#include "platform/Dc.h"
#include "platform/Message.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/Skin.h"
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {
using Mouse = DialogDriver::Mouse;

COLORREF PixelOf(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

COLORREF SkinPixel(const char* name, int x, int y) {
    CBitmap b;
    EXPECT_TRUE(skin::LoadSkinBitmap(b, name)) << name;
    const QRgb c = b.GetImage()->pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// A skinned frame of 800 x 600 with the caption "选号 V1.0".
CBaseFrameWnd* MakeFrame() {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    auto* frame = new CBaseFrameWnd; // a frame deletes itself with its window
    if (!frame->Create(nullptr, "选号", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600))) {
        delete frame;
        return nullptr;
    }
    frame->SetCaption("选号 V1.0");
    return frame;
}
} // namespace

TEST(FrameCaption, TheFramePaintsItsCaptionButtonsAndBorderInPlaceOfTheDesktops) {
    CBaseFrameWnd* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->GetStyle() & WS_CAPTION);
    EXPECT_TRUE(frame->GetWidget()->windowFlags() & Qt::FramelessWindowHint);
    CRect client;
    frame->GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 790, 566)) << "29-pixel caption, 5-pixel border";

    const struct {
        const char* name;
        CPoint at;
        int hit;
    } points[] = {
        {"close", CSkinCaption::ButtonRect(frame, HTCLOSE).CenterPoint(), HTCLOSE},
        {"maximise", CSkinCaption::ButtonRect(frame, HTMAXBUTTON).CenterPoint(), HTMAXBUTTON},
        {"minimise", CSkinCaption::ButtonRect(frame, HTMINBUTTON).CenterPoint(), HTMINBUTTON},
        {"caption", CPoint(300, 15), HTCAPTION},
        {"left edge", CPoint(1, 300), HTLEFT},
        {"bottom right corner", CPoint(799, 599), HTBOTTOMRIGHT},
        {"client", CPoint(300, 300), HTCLIENT},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(frame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(p.at.x, p.at.y)), p.hit);
    }
    EXPECT_EQ(CSkinCaption::ButtonRect(frame, HTCLOSE), CRect(750, 3, 795, 27));
    EXPECT_EQ(CSkinCaption::ButtonRect(frame, HTMINBUTTON), CRect(660, 3, 705, 27));

    DialogDriver driver(frame);
    const CPoint close = CSkinCaption::ButtonRect(frame, HTCLOSE).CenterPoint();
    driver.MouseOnFrame(Mouse::Move, close.x, close.y);
    EXPECT_EQ(frame->Caption().Hover(), HTCLOSE);
    QImage shot;
    ASSERT_TRUE(frame->PrintToImage(shot));
    SaveImagePng(shot, "frame_caption.png");
    EXPECT_EQ(PixelOf(shot, 300, 20), SkinPixel("DlgCap.bmp", 6, 20)) << "the band";
    EXPECT_EQ(PixelOf(shot, 0, 300), RGB(31, 74, 101)) << "the border's outer line";
    EXPECT_EQ(PixelOf(shot, 752, 5), SkinPixel("DlgClose.bmp", 45 + 2, 2)) << "close button lit";
    EXPECT_EQ(PixelOf(shot, 707, 5), SkinPixel("FrmMax.bmp", 2, 2)) << "maximise button";
    bool whiteText = false;
    for (int x = 10; x < 120 && !whiteText; ++x)
        for (int y = 8; y < 22 && !whiteText; ++y)
            whiteText = PixelOf(shot, x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(whiteText) << "the caption text SetCaption keeps, in white";
    frame->DestroyWindow();
}

TEST(FrameCaption, CaptionButtonsMinimiseMaximiseAndClose) {
    CBaseFrameWnd* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    frame->ShowWindow(SW_SHOW);
    DialogDriver driver(frame);
    MessageRecorder rec;
    rec.Watch(frame->m_hWnd);
    rec.Only({WM_SYSCOMMAND});
    for (int hit : {HTMINBUTTON, HTMAXBUTTON}) {
        const CPoint at = CSkinCaption::ButtonRect(frame, hit).CenterPoint();
        driver.MouseOnFrame(Mouse::Press, at.x, at.y);
        EXPECT_EQ(frame->Caption().Pressed(), hit);
        driver.MouseOnFrame(Mouse::Release, at.x, at.y);
        EXPECT_EQ(frame->Caption().Pressed(), 0);
    }
    EXPECT_EQ(rec.Compare(
                  {{frame->m_hWnd, WM_SYSCOMMAND, SC_MINIMIZE}, {frame->m_hWnd, WM_SYSCOMMAND, SC_MAXIMIZE}}),
              "");
    HWND hwnd = frame->m_hWnd;
    const CPoint close = CSkinCaption::ButtonRect(frame, HTCLOSE).CenterPoint();
    driver.MouseOnFrame(Mouse::Press, close.x, close.y);
    driver.MouseOnFrame(Mouse::Release, close.x, close.y);
    EXPECT_TRUE(driver.RunUntil([&] { return !IsWindow(hwnd); })) << "the close button closes the frame";
}
