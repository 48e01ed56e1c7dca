/*
 * Checks that frames and dialogs paint and handle their own caption and border, by comparing
 * hit-test answers, sizes, pixels and recorded system commands. The pixel checks read a printed
 * picture of the window and mostly take the expected colour from the skin bitmaps, so those tests
 * set the skin folder first. Mouse input goes through DialogDriver, with button positions asked
 * from CSkinCaption. In the dialog tests a plain CDialog or a fixed client size is the reference
 * for what the skin must leave alone.
 */
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/Message.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/Skin.h"
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {
using Mouse = DialogDriver::Mouse;

// Repacks the channels, because a QRgb holds red above green and blue while a COLORREF holds it in
// the lowest byte; alpha is dropped.
COLORREF PixelOf(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Loads the picture afresh and reads the expected colour from it, so a check compares the painted
// window with the skin's own bitmap instead of a fixed number.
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
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and this passes only if both are gone.
    EXPECT_FALSE(frame->GetStyle() & WS_CAPTION);
    EXPECT_TRUE(frame->GetWidget()->windowFlags() & Qt::FramelessWindowHint);
    CRect client;
    frame->GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 790, 566)) << "29-pixel caption, 5-pixel border";

    // The frame is created at 0,0, so window and screen coordinates agree and the points can go
    // straight into WM_NCHITTEST, which takes screen positions. The last pixel, 799,599, lies on
    // the right and the bottom edge at once and must answer as the corner.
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
    // Buttons are 45 x 24 and sit side by side from the right border inwards: close starts at 800
    // - 5 - 45 = 750, maximise at 705, minimise at 660.
    EXPECT_EQ(CSkinCaption::ButtonRect(frame, HTCLOSE), CRect(750, 3, 795, 27));
    EXPECT_EQ(CSkinCaption::ButtonRect(frame, HTMINBUTTON), CRect(660, 3, 705, 27));

    DialogDriver driver(frame);
    const CPoint close = CSkinCaption::ButtonRect(frame, HTCLOSE).CenterPoint();
    // The picture has to be taken while the mouse rests on the button, since its lit state is
    // checked below.
    driver.MouseOnFrame(Mouse::Move, close.x, close.y);
    EXPECT_EQ(frame->SkinCaption().Hover(), HTCLOSE);
    QImage shot;
    ASSERT_TRUE(frame->PrintToImage(shot));
    SaveImagePng(shot, "frame_caption.png");
    EXPECT_EQ(PixelOf(shot, 300, 20), SkinPixel("DlgCap.bmp", 6, 20)) << "the band";
    EXPECT_EQ(PixelOf(shot, 0, 300), RGB(31, 74, 101)) << "the border's outer line";
    // This point and the next are 2 pixels in and 2 down from their button's corner: 752,5 for
    // close at 750,3 and 707,5 for maximise at 705,3. The lit close picture starts 45 pixels, one
    // button width, further along the bitmap.
    EXPECT_EQ(PixelOf(shot, 752, 5), SkinPixel("DlgClose.bmp", 45 + 2, 2)) << "close button lit";
    EXPECT_EQ(PixelOf(shot, 707, 5), SkinPixel("FrmMax.bmp", 2, 2)) << "maximise button";
    // Glyph shapes depend on the font, so one pure white pixel anywhere in the text area is
    // enough.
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
        EXPECT_EQ(frame->SkinCaption().Pressed(), hit);
        driver.MouseOnFrame(Mouse::Release, at.x, at.y);
        EXPECT_EQ(frame->SkinCaption().Pressed(), 0);
    }
    EXPECT_EQ(rec.Compare(
                  {{frame->m_hWnd, WM_SYSCOMMAND, SC_MINIMIZE}, {frame->m_hWnd, WM_SYSCOMMAND, SC_MAXIMIZE}}),
              "");
    // Closing deletes the frame object, so the handle is copied first and the wait asks IsWindow
    // rather than the frame.
    HWND hwnd = frame->m_hWnd;
    // Asked for again after the maximise command, which may have changed the frame's width and
    // with it the button's place.
    const CPoint close = CSkinCaption::ButtonRect(frame, HTCLOSE).CenterPoint();
    driver.MouseOnFrame(Mouse::Press, close.x, close.y);
    driver.MouseOnFrame(Mouse::Release, close.x, close.y);
    EXPECT_TRUE(driver.RunUntil([&] { return !IsWindow(hwnd); })) << "the close button closes the frame";
}

namespace {
DialogTemplate DialogOfStyle(DWORD style) {
    return DialogTemplate{7302,
                          "和值条件设置",
                          10,
                          10,
                          300,
                          200,
                          style | DS_SETFONT,
                          0,
                          "宋体",
                          9,
                          {{IDOK, "Button", "确定", 240, 180, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}};
}

class CountingDialog : public CBaseDialog {
public:
    using CBaseDialog::CBaseDialog;
    int cancels = 0;
    // Counts the call and then passes it on, because the base still has to end the dialog.
    void OnCancel() override {
        ++cancels;
        CBaseDialog::OnCancel();
    }
};
// Sizes itself in OnInitDialog, as several of the suite's dialogs do.
class SizingDialog : public CBaseDialog {
public:
    using CBaseDialog::CBaseDialog;
    BOOL OnInitDialog() override {
        CBaseDialog::OnInitDialog();
        SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
        return TRUE;
    }
};
} // namespace

// The size a dialog gives itself while it starts is its client area's, as it was with the
// desktop's caption: the skinned caption and border are put on around it afterwards.
TEST(DialogCaption, TheSizeADialogSetsInOnInitDialogStaysItsClientArea) {
    const DialogTemplate tpl = DialogOfStyle(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    SizingDialog dialog(tpl);
    ASSERT_TRUE(dialog.Create(tpl));
    CRect client, window;
    dialog.GetClientRect(&client);
    dialog.GetWindowRect(&window);
    EXPECT_EQ(client.Size(), CSize(400, 300));
    // The frame adds 2 * 5 = 10 across and 29 + 5 = 34 down to the 400 x 300 client area.
    EXPECT_EQ(window.Size(), CSize(410, 334));
    dialog.DestroyWindow();
}

// A top-level dialog made with the desktop's caption wears the skinned one; its client area, and so
// every control's place, stays as the plain dialog has it. Child and caption-less dialogs stay plain.
TEST(DialogCaption, TopLevelDialogsWearTheSkinnedCaptionOverAnUnchangedClientArea) {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, "Frame", "选号", WS_OVERLAPPEDWINDOW, CRect(100, 100, 900, 700), nullptr, 0));
    // worn says whether the skin replaces the caption, close whether its close button appears. The
    // bordered popup matters because WS_BORDER is one of the WS_CAPTION bits: a check for either
    // bit alone would take it for a captioned dialog.
    const struct {
        const char* name;
        DWORD style;
        bool worn, close;
    } rows[] = {
        {"caption and system menu", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, true, true},
        {"caption without system menu", DS_MODALFRAME | WS_POPUP | WS_CAPTION, true, false},
        {"bordered popup", WS_POPUP | WS_BORDER, false, false},
        {"child dialog", WS_CHILD | WS_CAPTION | WS_SYSMENU, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DialogTemplate tpl = DialogOfStyle(row.style);
        // The reference: same template and owner but no skin, so sizes and screen positions can be
        // compared directly.
        CDialog plain(tpl);
        ASSERT_TRUE(plain.Create(tpl, &owner));
        CBaseDialog dialog(tpl);
        ASSERT_TRUE(dialog.Create(tpl, &owner));
        EXPECT_EQ(dialog.WearsSkinCaption(), row.worn);
        // The bits go only where the skin is worn. The bordered popup keeps its WS_BORDER, so the
        // masked style stays non-zero and both sides are false.
        EXPECT_EQ((dialog.GetStyle() & WS_CAPTION) == 0, row.worn || !(row.style & WS_CAPTION));
        CRect plainClient, client, window, button, okPlain, ok;
        plain.GetClientRect(&plainClient);
        dialog.GetClientRect(&client);
        EXPECT_EQ(client, plainClient) << "the client area keeps its size";
        CPoint plainOrigin(0, 0), origin(0, 0);
        plain.ClientToScreen(&plainOrigin);
        dialog.ClientToScreen(&origin);
        EXPECT_EQ(origin, plainOrigin) << "and its place";
        plain.GetDlgItem(IDOK)->GetWindowRect(&okPlain);
        dialog.GetDlgItem(IDOK)->GetWindowRect(&ok);
        EXPECT_EQ(ok, okPlain) << "the controls stay where they were";
        dialog.GetWindowRect(&window);
        const CSize frame =
            row.worn ? CSize(2 * CSkinCaption::kBorder, CSkinCaption::kCaptionHeight + CSkinCaption::kBorder)
                     : CSize(0, 0);
        EXPECT_EQ(window.Size(), CSize(client.Width() + frame.cx, client.Height() + frame.cy));
        if (row.worn) {
            button = CSkinCaption::ButtonRect(&dialog, HTCLOSE);
            EXPECT_EQ(!button.IsRectEmpty(), row.close);
            // A screen position near the middle of the close button, which spans 50 to 5 pixels
            // from the right edge. Without a system menu the same spot must count as plain
            // caption.
            const CPoint close(window.right - 27, window.top + 15),
                caption(window.left + 100, window.top + 15);
            EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)),
                      row.close ? HTCLOSE : HTCAPTION);
            EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
            EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(origin.x + 5, origin.y + 5)), HTCLIENT);
            QImage shot;
            ASSERT_TRUE(dialog.PrintToImage(shot));
            EXPECT_EQ(PixelOf(shot, 150, 20), SkinPixel("DlgCap.bmp", 6, 20)) << "the band";
            EXPECT_EQ(PixelOf(shot, 0, 100), RGB(31, 74, 101)) << "the border's outer line";
            // Width - 48 is 2 pixels inside the button's left edge at width - 50. With no button
            // there, row 5 of the band is expected instead.
            EXPECT_EQ(PixelOf(shot, window.Width() - 5 - 43, 5),
                      row.close ? SkinPixel("DlgClose.bmp", 2, 2) : SkinPixel("DlgCap.bmp", 6, 5))
                << "the close button only with a system menu";
        }
        dialog.DestroyWindow();
        plain.DestroyWindow();
    }
    owner.DestroyWindow();
}

// SetTitle puts the new text in the painted caption, in bold white.
TEST(DialogCaption, SetTitleShowsTheTextInThePaintedCaption) {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    const DialogTemplate tpl = DialogOfStyle(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    CBaseDialog dialog(tpl);
    ASSERT_TRUE(dialog.Create(tpl));
    // Counts the pure white pixels in columns fromX up to but not including toX. It prints the
    // dialog anew on each call, so it sees the title as it is at that moment.
    const auto whiteIn = [&](int fromX, int toX) {
        QImage shot;
        EXPECT_TRUE(dialog.PrintToImage(shot));
        int white = 0;
        for (int x = fromX; x < toX; ++x)
            for (int y = 6; y < 24; ++y)
                white += PixelOf(shot, x, y) == RGB(255, 255, 255);
        return white;
    };
    dialog.SetTitle("和值");
    EXPECT_GT(whiteIn(10, 40), 0);
    // The short title must leave columns 60 to 199 free of white, which is what makes the later
    // count proof of the longer text.
    EXPECT_EQ(whiteIn(60, 200), 0);
    dialog.SetTitle("福彩3D 和值条件设置 - 第2024100期");
    EXPECT_GT(whiteIn(60, 200), 0) << "the longer title reaches further";
    CString text;
    dialog.GetWindowText(text);
    EXPECT_EQ(text, CString("福彩3D 和值条件设置 - 第2024100期"));
    EXPECT_FALSE(SaveWindowPng(&dialog, "dialog_caption.png").empty());
    dialog.DestroyWindow();
}

// The painted close button ends a modal dialog as the desktop's close did: SC_CLOSE, then IDCANCEL
// through OnCancel. A press let go off the button does nothing.
TEST(DialogCaption, ThePaintedCloseButtonCancelsAModalDialog) {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    const DialogTemplate tpl = DialogOfStyle(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    CountingDialog dialog(tpl);
    std::vector<UINT> commands;
    // Starts as true so that the check after DoModal fails if the modal callback never runs.
    bool cancelledEarly = true;
    DialogDriver::OnNextModal([&](CDialog* d) {
        MessageRecorder rec;
        rec.Watch(d->m_hWnd);
        rec.Only({WM_SYSCOMMAND});
        DialogDriver driver(d);
        const CPoint close = CSkinCaption::ButtonRect(d, HTCLOSE).CenterPoint();
        driver.MouseOnFrame(Mouse::Press, close.x, close.y);
        EXPECT_EQ(dialog.SkinCaption().Pressed(), HTCLOSE);
        // Lets go 200 pixels left of the button. The pump after it gives a wrongly queued command
        // time to arrive before the count is read.
        driver.MouseOnFrame(Mouse::Release, close.x - 200, close.y);
        driver.Pump();
        cancelledEarly = dialog.cancels != 0;
        driver.MouseOnFrame(Mouse::Press, close.x, close.y);
        driver.MouseOnFrame(Mouse::Release, close.x, close.y);
        // A result of -1 means the dialog is still running. On a timeout IDOK ends it, so DoModal
        // returns something other than IDCANCEL and the test fails instead of hanging.
        if (!driver.RunUntil([&] { return d->GetModalResult() != -1; }, 2000))
            d->EndDialog(IDOK); // the close button missed: end the dialog all the same
        // The recorder dies with this callback, so the commands are copied out. It watched both
        // presses, and a single SC_CLOSE is expected from the two.
        for (const auto& r : rec.Records())
            commands.push_back((UINT)r.wParam);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(cancelledEarly) << "let go off the button";
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(commands, std::vector<UINT>{SC_CLOSE});
}
