/*
 * Checks windows that paint their own frame: where the client area lies, which messages the mouse
 * produces over the frame, and how far drawing may reach. OwnFrameWnd supplies the frame by
 * overriding the non-client handlers: the size calculation fixes the client area, the hit test
 * names the part under the mouse, and the paint handlers fill the two areas in different colours.
 * The tests drive it with mouse events given in window coordinates and compare recorded messages,
 * rectangles or pixels. The expected numbers follow from kInset, so a change there has to be
 * carried into them.
 */
#include "platform/Dc.h"
#include "platform/Wnd.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
constexpr COLORREF kFrame = RGB(200, 40, 40), kClient = RGB(40, 40, 200);

// A window that draws its own frame: a 24-pixel caption with a close button at its right end and
// 4-pixel edges, the frame red and the client area blue.
class OwnFrameWnd : public CWnd {
public:
    // Holds four edge widths (left, top, right, bottom) and not the corners of a rectangle.
    static constexpr RECT kInset{4, 24, 4, 4};
    // In window coordinates, counted from the window's top left corner. It is measured from the
    // right, so it follows the width: a window 300 wide gives x from 270 to 294 and y from 2 to
    // 22.
    CRect CloseButton() const {
        CRect w;
        GetWindowRect(&w);
        return CRect(w.Width() - 30, 2, w.Width() - 6, 22);
    }
    // Client sizes in the order OnSize received them; the last entry is the current one.
    std::vector<CSize> sizes;

protected:
    // rgrc[0] comes in as the window rectangle and goes out as the client rectangle. (100, 100,
    // 400, 300) becomes (104, 124, 396, 296), which leaves a client area of 292 by 172.
    void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* p) override {
        RECT& r = p->rgrc[0];
        r.left += kInset.left, r.top += kInset.top, r.right -= kInset.right, r.bottom -= kInset.bottom;
    }
    LRESULT OnNcHitTest(CPoint screen) override {
        CRect w;
        GetWindowRect(&w);
        // The hit test receives a screen point, while the button is in window coordinates, so the
        // window's corner is subtracted first. The button is asked about before the base class
        // because it lies inside the caption, which would otherwise claim the point.
        if (CloseButton().PtInRect(CPoint(screen.x - w.left, screen.y - w.top)))
            return HTCLOSE;
        return CWnd::OnNcHitTest(screen);
    }
    // The caption and the left edge only: the other edges show whether client drawing spills.
    void OnNcPaint() override {
        // A window DC has its origin at the window's corner, so (0, 0) is the frame's first pixel
        // and not the client area's.
        CWindowDC dc(this);
        CRect w;
        GetWindowRect(&w);
        dc.FillSolidRect(0, 0, w.Width(), kInset.top, kFrame);
        dc.FillSolidRect(0, 0, kInset.left, w.Height(), kFrame);
    }
    void OnPaint() override {
        CPaintDC dc(this);
        dc.FillSolidRect(-50, -50, 5000, 5000, kClient); // far past the client area on purpose
    }
    void OnSize(UINT, int cx, int cy) override { sizes.emplace_back(cx, cy); }
};

// Leaves out WS_CAPTION, which makes the window responsible for its own frame. Tests that want the
// desktop's frame add that style.
constexpr DWORD kOwnStyle = WS_POPUP | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

using Mouse = DialogDriver::Mouse;

// Takes window coordinates, frame included: with this frame, (54, 44) is the client point (50,
// 20).
void Click(CWnd& w, int x, int y) {
    DialogDriver(&w).MouseOnFrame(Mouse::Press, x, y);
    DialogDriver(&w).MouseOnFrame(Mouse::Release, x, y);
}

QColor PixelOf(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}
} // namespace

TEST(NonClient, AWindowDrawingItsOwnFrameHasItsClientAreaInsideTheWindow) {
    OwnFrameWnd w;
    ASSERT_TRUE(w.CreateEx(0, "OwnFrame", "框", kOwnStyle, CRect(100, 100, 400, 300), nullptr, 0));
    CRect window, client;
    w.GetWindowRect(&window);
    w.GetClientRect(&client);
    EXPECT_EQ(window, CRect(100, 100, 400, 300)) << "the window rectangle is the whole window";
    EXPECT_EQ(client, CRect(0, 0, 292, 172)) << "the client area is the window less the frame";
    ASSERT_FALSE(w.sizes.empty());
    EXPECT_EQ(w.sizes.back(), CSize(292, 172)) << "WM_SIZE gives the client area's size";
    CPoint origin(0, 0);
    w.ClientToScreen(&origin);
    // The window's corner plus the left and top insets: 100 + 4 and 100 + 24.
    EXPECT_EQ(origin, CPoint(104, 124));
    EXPECT_TRUE(w.GetWidget()->windowFlags() & Qt::FramelessWindowHint)
        << "the desktop draws no frame of its own";

    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 5, 60, 25), &w, 7));
    CRect placed;
    child.GetWindowRect(&placed);
    // The client origin (104, 124) plus the child's own (10, 5) gives (114, 129); its size of 50
    // by 20 is unchanged.
    EXPECT_EQ(placed, CRect(114, 129, 164, 149)) << "children count from the client area";
    w.ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(10, 5, 60, 25));
    child.MoveWindow(0, 0, 20, 20);
    child.GetWindowRect(&placed);
    EXPECT_EQ(placed.TopLeft(), CPoint(104, 124));

    // A window with the desktop's caption is not asked: its frame is the desktop's.
    OwnFrameWnd captioned;
    ASSERT_TRUE(
        captioned.CreateEx(0, "OwnFrame", "框", kOwnStyle | WS_CAPTION, CRect(0, 0, 300, 200), nullptr, 0));
    captioned.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 300, 200));
    EXPECT_FALSE(captioned.GetWidget()->windowFlags() & Qt::FramelessWindowHint);
}

TEST(NonClient, DroppingTheDesktopCaptionKeepsTheClientAreaInPlace) {
    OwnFrameWnd w;
    ASSERT_TRUE(
        w.CreateEx(0, "OwnFrame", "框", kOwnStyle | WS_CAPTION, CRect(100, 100, 400, 300), nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 5, 60, 25), &w, 7));
    // From here on the window draws its own frame. The client area holds its screen position, so
    // the window has to grow outwards: 100 - 4 and 100 - 24 at the top left, 400 + 4 and 300 + 4
    // at the bottom right.
    w.ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    CRect placed;
    child.GetWindowRect(&placed);
    w.ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(10, 5, 60, 25)) << "a child keeps its place in the client area";
    CRect window, client;
    w.GetWindowRect(&window);
    w.GetClientRect(&client);
    CPoint origin(0, 0);
    w.ClientToScreen(&origin);
    EXPECT_EQ(client, CRect(0, 0, 300, 200));
    EXPECT_EQ(origin, CPoint(100, 100));
    EXPECT_EQ(window, CRect(96, 76, 404, 304)) << "the window grows by its own frame around the client area";
    EXPECT_TRUE(w.GetWidget()->windowFlags() & Qt::FramelessWindowHint);
}

TEST(NonClient, MouseOverTheFrameArrivesAsNonClientMessages) {
    struct Row {
        const char* name;
        int x, y;
        // The first number after the message is the expected wParam: a hit-test code for button
        // messages, or a command combined with a direction for WM_SYSCOMMAND.
        std::vector<MessageRecorder::Expect> expected; // hwnd filled in below
    };
    const std::vector<Row> rows = {
        {"caption: moved by the window manager",
         50,
         10,
         {{nullptr, WM_NCLBUTTONDOWN, HTCAPTION},
          {nullptr, WM_SYSCOMMAND, SC_MOVE | HTCAPTION},
          {nullptr, WM_NCLBUTTONUP, HTCAPTION}}},
        {"left edge: sized from the left",
         1,
         100,
         {{nullptr, WM_NCLBUTTONDOWN, HTLEFT},
          {nullptr, WM_SYSCOMMAND, SC_SIZE | WMSZ_LEFT},
          {nullptr, WM_NCLBUTTONUP, HTLEFT}}},
        {"bottom right corner",
         299,
         199,
         {{nullptr, WM_NCLBUTTONDOWN, HTBOTTOMRIGHT},
          {nullptr, WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT},
          {nullptr, WM_NCLBUTTONUP, HTBOTTOMRIGHT}}},
        {"client area: client messages in client coordinates",
         54,
         44,
         {{nullptr, WM_LBUTTONDOWN}, {nullptr, WM_LBUTTONUP}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OwnFrameWnd w;
        ASSERT_TRUE(w.CreateEx(0, "OwnFrame", "框", kOwnStyle, CRect(0, 0, 300, 200), nullptr, 0));
        // Attached after the window exists, so messages from its creation are not recorded. The
        // filter then keeps unrelated traffic out of the exact comparison.
        MessageRecorder rec;
        rec.Watch(w.m_hWnd);
        rec.Only({WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_SYSCOMMAND, WM_LBUTTONDOWN, WM_LBUTTONUP});
        Click(w, row.x, row.y);
        // A copy, because the rows are const and each pass creates a new window with its own
        // handle.
        std::vector<MessageRecorder::Expect> expected = row.expected;
        for (auto& e : expected)
            e.hwnd = w.m_hWnd;
        EXPECT_EQ(rec.Compare(expected), "");
        if (row.expected.front().message == WM_LBUTTONDOWN) {
            // The click at window point (54, 44) loses the insets 4 and 24, which gives (50, 20).
            EXPECT_EQ(rec.Records().front().lParam, MAKELPARAM(50, 20))
                << "the point counts from the client area";
        }
    }
}

TEST(NonClient, ThePaintedCloseButtonClosesOnReleaseOverIt) {
    {
        OwnFrameWnd w;
        ASSERT_TRUE(
            w.CreateEx(0, "OwnFrame", "框", kOwnStyle | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        // With a window 300 wide this is (282, 12).
        const CPoint on = w.CloseButton().CenterPoint();
        DialogDriver(&w).MouseOnFrame(Mouse::Press, on.x, on.y);
        DialogDriver(&w).MouseOnFrame(Mouse::Release, 100, 100);
        // Gives a close that might have been posted the chance to run; without this the check
        // below could pass too early.
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.IsWindow()) << "a press on the close button let go elsewhere closes nothing";
        Click(w, on.x, on.y);
        // The close may complete in a later turn of the event loop, so the test waits for up to
        // 2000 ms.
        EXPECT_TRUE(RunEventLoopUntil([&] { return !w.IsWindow(); }, 2000))
            << "a click on it closes the window";
    }
    OwnFrameWnd w;
    ASSERT_TRUE(w.CreateEx(0, "OwnFrame", "框", kOwnStyle | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    MessageRecorder rec;
    rec.Watch(w.m_hWnd);
    rec.Only({WM_NCMOUSEMOVE, WM_NCMOUSELEAVE, WM_MOUSEMOVE, WM_SYSCOMMAND});
    // The path goes from the caption at (50, 10) to the client area at (50, 60) and back. The
    // order matters: WM_NCMOUSELEAVE must arrive before the first WM_MOUSEMOVE.
    DialogDriver(&w).MouseOnFrame(Mouse::Move, 50, 10);
    DialogDriver(&w).MouseOnFrame(Mouse::Move, 50, 60);
    DialogDriver(&w).MouseOnFrame(Mouse::DoubleClick, 50, 10);
    EXPECT_EQ(rec.Compare({{w.m_hWnd, WM_NCMOUSEMOVE, HTCAPTION},
                           {w.m_hWnd, WM_NCMOUSELEAVE},
                           {w.m_hWnd, WM_MOUSEMOVE},
                           {w.m_hWnd, WM_SYSCOMMAND, SC_MAXIMIZE}}),
              "")
        << "leaving the frame is told, and a double click on the caption maximises";
}

TEST(NonClient, ClientDrawingStaysInsideTheFrameTheWindowPaints) {
    OwnFrameWnd w;
    ASSERT_TRUE(w.CreateEx(0, "OwnFrame", "框", kOwnStyle, CRect(0, 0, 300, 200), nullptr, 0));
    QImage image;
    ASSERT_TRUE(w.PrintToImage(image));
    SaveImagePng(image, "nonclient_own_frame.png");
    ASSERT_EQ(image.size(), QSize(300, 200));
    EXPECT_EQ(PixelOf(image, 150, 10), QColor(200, 40, 40)) << "caption";
    EXPECT_EQ(PixelOf(image, 1, 100), QColor(200, 40, 40)) << "left edge";
    // Row 198 lies in the bottom edge, rows 196 to 199, which OnNcPaint leaves unpainted. Blue
    // here would mean that the oversized fill in OnPaint was not clipped.
    EXPECT_NE(PixelOf(image, 150, 198), QColor(40, 40, 200)) << "client drawing stays off the bottom edge";
    EXPECT_NE(PixelOf(image, 298, 100), QColor(40, 40, 200)) << "and off the right edge";
    EXPECT_EQ(PixelOf(image, 4, 24), QColor(40, 40, 200)) << "client area's first pixel";
    // The client area starts at (4, 24) and measures 292 by 172, so its last pixel is (4 + 291, 24
    // + 171).
    EXPECT_EQ(PixelOf(image, 295, 195), QColor(40, 40, 200)) << "client area's last pixel";
}

// A window may go while it is told the mouse left its frame: nothing is delivered to it after.
TEST(NonClient, AWindowClosedWhenTheMouseLeavesItsFrameGetsNothingMore) {
    class GoesOnLeave : public OwnFrameWnd {
    protected:
        // Destroys the window from inside its own message, while the event that caused the message
        // is still being handled.
        void OnNcMouseLeave() override { DestroyWindow(); }
    };
    for (bool intoClient : {true, false}) {
        SCOPED_TRACE(intoClient ? "into the client area" : "off the window");
        auto* w = new GoesOnLeave;
        ASSERT_TRUE(
            w->CreateEx(0, "OwnFrame", "框", kOwnStyle | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        // Handle and widget are fetched while the window exists, since the handle is needed for
        // the check after its destruction.
        HWND hwnd = w->m_hWnd;
        QWidget* widget = w->GetWidget();
        DialogDriver(w).MouseOnFrame(Mouse::Move, 50, 10);
        if (intoClient) {
            // One mouse move has two consequences here, the leave and then a client move. The
            // second has lost its target by the time it is due.
            DialogDriver(w).MouseOnFrame(Mouse::Move, 50, 60);
        } else {
            // sendEvent() delivers at once, so the handler has run by the time the call returns.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &leave);
        }
        EXPECT_FALSE(IsWindow(hwnd));
        // DestroyWindow() ended the window but not the C++ object, which the test still owns.
        delete w;
    }
}
