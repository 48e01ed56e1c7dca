// The scroll view's own scroll messages: lines, pages, the ends and the thumb, by the sizes the
// view was given, whether they come from its keys, its bars or a sender of messages.
#include "platform/Controls.h"
#include "platform/Frame.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "platform/tests/TestSupport.h"
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <climits>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Notes each scroll message before handing it to CScrollView, so the view still moves as usual and
// the list keeps the order of arrival. The list grows until a test clears it.
class RecordingView : public CScrollView {
public:
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override {
        heard.push_back({WM_HSCROLL, code, bar != nullptr});
        CScrollView::OnHScroll(code, pos, bar);
    }
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override {
        heard.push_back({WM_VSCROLL, code, bar != nullptr});
        CScrollView::OnVScroll(code, pos, bar);
    }
    struct Heard {
        UINT message, code;
        // True when the handler got a bar object, which means the message came from a scroll-bar
        // control and not from the view's own bars.
        bool fromControl;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison of heard lists
// fails. A vertical SB_PAGEDOWN (3) sent by a control prints as "V3 from a control".
void PrintTo(const RecordingView::Heard& h, std::ostream* os) {
    *os << (h.message == WM_VSCROLL ? "V" : "H") << h.code << (h.fromControl ? " from a control" : "");
}

// Gives each test a fresh frame with a view as its main pane. The tests reach the view through the
// raw pointers, which are valid until TearDown destroys the frame.
class ScrollView : public testing::Test {
protected:
    void SetUp() override {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "滚动", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
        view = new RecordingView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame,
                                 AFX_IDW_PANE_FIRST));
        // Lays the view out as the frame's main pane, so its final size follows the frame and not
        // the 300 by 200 given above. Tests read the ends of the range from the bars for that
        // reason.
        frame->RecalcLayout();
        frame->ShowWindow(SW_SHOW);
    }
    void TearDown() override { frame->DestroyWindow(); }
    // Looks at direct children alone, so a bar nested deeper in some child widget is not taken for
    // the view's own. Returns null when the view has no bar of that direction.
    QScrollBar* Bar(Qt::Orientation o) {
        for (QScrollBar* b : view->GetWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (b->orientation() == o)
                return b;
        return nullptr;
    }
    CFrameWnd* frame = nullptr;
    RecordingView* view = nullptr;
};

constexpr int kEnd = INT_MAX; // the last position of the bar's range

} // namespace

TEST_F(ScrollView, EachScrollCodeMovesByTheGivenSizesAndStopsAtTheEnds) {
    view->SetScrollSizes(MM_TEXT, CSize(1000, 3000), CSize(210, 420), CSize(21, 21));
    const int endX = Bar(Qt::Horizontal)->maximum(), endY = Bar(Qt::Vertical)->maximum();
    // The rows below start at 300 across and 1000 down and go as far as 510 and 1420. The ends
    // must lie well beyond that, or a step would be cut short in rows that expect a full one.
    ASSERT_GT(endX, 600);
    ASSERT_GT(endY, 2000);
    const struct Row {
        const char* name;
        // The position counts for the two thumb codes; the other rows leave it 0.
        UINT message, code, pos;
        CPoint start, expected;
    } rows[] = {
        {"line down", WM_VSCROLL, SB_LINEDOWN, 0, {300, 1000}, {300, 1021}},
        {"line up", WM_VSCROLL, SB_LINEUP, 0, {300, 1000}, {300, 979}},
        {"page down", WM_VSCROLL, SB_PAGEDOWN, 0, {300, 1000}, {300, 1420}},
        {"page up", WM_VSCROLL, SB_PAGEUP, 0, {300, 1000}, {300, 580}},
        {"top", WM_VSCROLL, SB_TOP, 0, {300, 1000}, {300, 0}},
        {"bottom", WM_VSCROLL, SB_BOTTOM, 0, {300, 1000}, {300, kEnd}},
        {"thumb track", WM_VSCROLL, SB_THUMBTRACK, 1234, {300, 1000}, {300, 1234}},
        {"thumb position", WM_VSCROLL, SB_THUMBPOSITION, 55, {300, 1000}, {300, 55}},
        {"end of scroll", WM_VSCROLL, SB_ENDSCROLL, 0, {300, 1000}, {300, 1000}},
        {"line up at the top", WM_VSCROLL, SB_LINEUP, 0, {300, 10}, {300, 0}},
        {"page down near the bottom", WM_VSCROLL, SB_PAGEDOWN, 0, {300, kEnd}, {300, kEnd}},
        {"line right", WM_HSCROLL, SB_LINERIGHT, 0, {300, 1000}, {321, 1000}},
        {"line left", WM_HSCROLL, SB_LINELEFT, 0, {300, 1000}, {279, 1000}},
        {"page right", WM_HSCROLL, SB_PAGERIGHT, 0, {300, 1000}, {510, 1000}},
        {"page left", WM_HSCROLL, SB_PAGELEFT, 0, {300, 1000}, {90, 1000}},
        {"left", WM_HSCROLL, SB_LEFT, 0, {300, 1000}, {0, 1000}},
        {"right", WM_HSCROLL, SB_RIGHT, 0, {300, 1000}, {kEnd, 1000}},
        {"page left near the left", WM_HSCROLL, SB_PAGELEFT, 0, {100, 1000}, {0, 1000}},
        {"thumb track across", WM_HSCROLL, SB_THUMBTRACK, 444, {300, 1000}, {444, 1000}},
    };
    // Swaps kEnd for the real maximum, which is known only once the view is laid out. kEnd is
    // INT_MAX, so it cannot be mistaken for an ordinary coordinate in the table.
    const auto place = [&](CPoint p) { return CPoint(p.x == kEnd ? endX : p.x, p.y == kEnd ? endY : p.y); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->ScrollToPosition(place(row.start));
        // Cleared after the move to the start, so that the list compared below holds nothing but
        // what this row's message caused.
        view->heard.clear();
        // The code goes in the low word and the position in the high word, which leaves the
        // position 16 bits here. An lParam of 0 names no control, so the handler is expected to
        // get a null bar.
        view->SendMessage(row.message, MAKEWPARAM(row.code, row.pos), 0);
        EXPECT_EQ(view->GetScrollPosition(), place(row.expected));
        EXPECT_EQ(view->heard, (std::vector<RecordingView::Heard>{{row.message, row.code, false}}));
    }

    // A scroll-bar control inside the view tells the view of its own scrolling: not the view's.
    CScrollBar control;
    ASSERT_TRUE(control.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 16, 100), view, 900));
    view->ScrollToPosition(CPoint(300, 1000));
    // The control's handle in lParam is what sets these two apart from the messages in the table.
    // Taken as the view's own, they would move it to 1420 and then to 5.
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), LPARAM(control.m_hWnd));
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5), LPARAM(control.m_hWnd));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(300, 1000))
        << "a control's scroll messages leave the view still";
}

// A zero page is filled in first and the line is then taken from the page, given or not. A total
// of 2000 by 5000 gives a page of 200 by 500 and a line of 20 by 50, while a given page of 300 by
// 600 gives a line of 30 by 60. For a total of 5 by 40 the fractions are raised to 1.
TEST_F(ScrollView, SizesLeftZeroAreATenthOfTheTotalAndOfThePage) {
    const struct Row {
        const char* name;
        CSize total, page, line, expectedPage, expectedLine;
    } rows[] = {
        {"both left 0", {2000, 5000}, {0, 0}, {0, 0}, {200, 500}, {20, 50}},
        {"the line from a given page", {2000, 5000}, {300, 600}, {0, 0}, {300, 600}, {30, 60}},
        {"a given line kept", {2000, 5000}, {0, 0}, {7, 9}, {200, 500}, {7, 9}},
        {"never below a pixel", {5, 40}, {0, 0}, {0, 0}, {1, 4}, {1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->SetScrollSizes(MM_TEXT, row.total, row.page, row.line);
        EXPECT_EQ(view->GetPageSize(), row.expectedPage);
        EXPECT_EQ(view->GetLineSize(), row.expectedLine);
    }
    // Page and line are left to their defaults here, which must act like zeros: 1000 + 50 = 1050,
    // then 1050 - 500 = 550.
    view->SetScrollSizes(MM_TEXT, CSize(2000, 5000));
    view->ScrollToPosition(CPoint(0, 1000));
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(view->GetScrollPosition().y, 1050) << "a line of a tenth of a tenth of the total";
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0), 0);
    EXPECT_EQ(view->GetScrollPosition().y, 550) << "a page of a tenth of the total";
}

// A click on the bar's arrow or beside its thumb is a message to the view, which moves by its
// line or its page, not by the bar's own steps; a drag moves the thumb with the drawing.
TEST_F(ScrollView, ClicksOnItsBarsAreTheViewsScrollMessages) {
    view->SetScrollSizes(MM_TEXT, CSize(1000, 3000), CSize(210, 420), CSize(21, 21));
    QScrollBar* v = Bar(Qt::Vertical);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    view->ScrollToPosition(CPoint(0, 1000));
    view->heard.clear();
    // Three pixels above the bar's lower end, in the middle of its width, is on the down arrow.
    // The one click is heard as two messages, the step and then the end of the scroll.
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(v->width() / 2, v->height() - 3));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 1021)) << "the down arrow is a line down";
    const std::vector<RecordingView::Heard> lineDown = {{WM_VSCROLL, SB_LINEDOWN, false},
                                                        {WM_VSCROLL, SB_ENDSCROLL, false}};
    EXPECT_EQ(view->heard, lineDown);

    view->heard.clear();
    // Asks the bar for its page step directly, so the test need not work out where the thumb lies.
    // The view starts from the 1021 left by the click: 1021 - 420 = 601.
    v->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 601)) << "beside the thumb is the view's page";
    const std::vector<RecordingView::Heard> pageUp = {{WM_VSCROLL, SB_PAGEUP, false},
                                                      {WM_VSCROLL, SB_ENDSCROLL, false}};
    EXPECT_EQ(view->heard, pageUp);
}

// A drag of the thumb tells the view the track position, past 16 bits on a tall drawing, and the
// view's own answer to it is where the drawing stays.
TEST_F(ScrollView, ADragOfTheThumbIsTrackedByTheView) {
    // Answers thumb tracking by itself, snapping to whole lines of 21: a track position of 70000
    // becomes 70000 / 21 * 21 = 69993. The base class gets SB_ENDSCROLL in place of the track
    // code, since the real code would make it scroll to the unrounded position. The heard list
    // therefore shows SB_ENDSCROLL for those messages too.
    struct RoundingView : RecordingView {
        void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override {
            if (code == SB_THUMBTRACK) {
                tracked.push_back(pos);
                ScrollToPosition(CPoint(0, int(pos) / 21 * 21));
            }
            RecordingView::OnVScroll(code == SB_THUMBTRACK ? SB_ENDSCROLL : code, pos, bar);
        }
        std::vector<UINT> tracked;
    };
    auto* rounding = new RoundingView;
    ASSERT_TRUE(rounding->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame, 901));
    // The height of 200000 is there to take track positions past 65535, the most that 16 bits
    // hold.
    rounding->SetScrollSizes(MM_TEXT, CSize(100, 200000), CSize(0, 420), CSize(0, 21));
    QScrollBar* v = nullptr;
    // Bar() searches the fixture's own view, so this second view's bar has to be looked up here.
    for (QScrollBar* b : rounding->GetWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (b->orientation() == Qt::Vertical)
            v = b;
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    rounding->ScrollToPosition(CPoint(0, 0));
    // With the view at the top, the thumb begins right under the up arrow. The arrow is taken to
    // be as high as the bar is wide, so two pixels more land on the thumb.
    QTest::mousePress(v, Qt::LeftButton, {}, QPoint(v->width() / 2, v->width() + 2)); // on the thumb
    // Proves that the press took hold of the thumb; on an arrow or beside the thumb it would step
    // the view, and no tracking would follow.
    ASSERT_TRUE(v->isSliderDown());
    // Position 65536 is about a third of the way down a drawing of 200000, so three quarters of
    // the bar's height is comfortably past it.
    QTest::mouseMove(v, QPoint(v->width() / 2, v->height() * 3 / 4));
    QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(v->width() / 2, v->height() * 3 / 4));
    ASSERT_FALSE(rounding->tracked.empty()) << "the drag reached the view as thumb tracking";
    const UINT track = rounding->tracked.back();
    EXPECT_GT(track, 65535u) << "the track position keeps every bit";
    EXPECT_EQ(rounding->GetScrollPosition().y, int(track) / 21 * 21)
        << "the view's rounding holds, also after the release";
    EXPECT_EQ(rounding->heard.back().code, UINT(SB_ENDSCROLL));
    rounding->DestroyWindow();
}

namespace {
// A notch (or part of one) of the wheel at a point of a widget, as the window system gives it.
void Turn(QWidget* over, int delta, Qt::KeyboardModifiers keys = {}) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent turn(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, keys,
                     Qt::NoScrollPhase, false);
    // Delivered before the call returns, so a test can check the scroll position right after a
    // turn. A delta of 120 is one notch, and a negative one turns down.
    QCoreApplication::sendEvent(over, &turn);
}

// Sets the desktop's wheel lines for one scope. The setting belongs to the whole application, so
// the destructor puts the old value back even when a failed ASSERT leaves the test early.
struct WheelLines {
    explicit WheelLines(int lines) : saved(QApplication::wheelScrollLines()) {
        QApplication::setWheelScrollLines(lines);
    }
    ~WheelLines() { QApplication::setWheelScrollLines(saved); }
    int saved;
};
} // namespace

// The wheel moves the view by its line times the desktop's wheel lines, over the view and over its
// own bars alike, never more than a page a notch; the bars are outside the client area.
TEST_F(ScrollView, TheWheelScrollsByLinesOverTheViewAndItsBars) {
    view->SetScrollSizes(MM_TEXT, CSize(1000, 3000), CSize(210, 420), CSize(21, 21));
    QScrollBar* h = Bar(Qt::Horizontal);
    QScrollBar* v = Bar(Qt::Vertical);
    ASSERT_TRUE(h && v && h->isVisible() && v->isVisible());
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    CRect client;
    view->GetClientRect(&client);
    QWidget* pane = view->GetWidget();
    EXPECT_EQ(client, CRect(0, 0, pane->width() - bar, pane->height() - bar))
        << "the bars are not the client area's";

    const struct Row {
        const char* name;
        int lines;
        QWidget* over;
        // Sent one after another within the row, so two turns of -60 must end where one of -120
        // does.
        std::vector<int> deltas;
        Qt::KeyboardModifiers keys;
        int expectedY;
    } rows[] = {
        {"a notch down over the view", 3, pane, {-120}, {}, 1063},
        {"a notch up over the view", 3, pane, {120}, {}, 937},
        {"over the vertical bar", 3, v, {-120}, {}, 1063},
        {"over the horizontal bar", 3, h, {120}, {}, 937},
        {"the desktop's five lines", 5, pane, {-120}, {}, 1105},
        {"half notches add up", 3, pane, {-60, -60}, {}, 1063},
        {"a small turn waits for the rest", 3, pane, {-20}, {}, 1000},
        {"at most a page a notch", 30, v, {-120}, {}, 1420},
        {"Ctrl turns do not scroll", 3, pane, {-120}, Qt::ControlModifier, 1000},
        {"nor Shift turns", 3, v, {-120}, Qt::ShiftModifier, 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WheelLines lines(row.lines);
        view->ScrollToPosition(CPoint(300, 1000));
        for (int delta : row.deltas)
            Turn(row.over, delta, row.keys);
        // A notch is lines times 21: 3 gives 63, so 1063 or 937, and 5 gives 105. Thirty lines
        // would be 630, which the page of 420 limits to 1420.
        EXPECT_EQ(view->GetScrollPosition(), CPoint(300, row.expectedY));
        Turn(pane, 120 * 5); // what a row left over goes with the next turns
        // Where these turns leave the view does not matter, because it is scrolled to a fixed
        // start again before the next check.
        Turn(pane, -120 * 5);
    }

    // Without a vertical bar the wheel goes across.
    WheelLines lines(3);
    // A height of 100 fits the pane, so the vertical bar hides and the turn moves across by 3 * 21
    // = 63, from 300 to 363.
    view->SetScrollSizes(MM_TEXT, CSize(1000, 100), CSize(210, 0), CSize(21, 0));
    ASSERT_TRUE(v->isHidden());
    view->ScrollToPosition(CPoint(300, 0));
    Turn(h, -120);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(363, 0));

    // A view with a wheel rule of its own hears the turn over its bar too.
    struct OwnRule : CScrollView {
        // Reports the turn as handled without calling the base class, so any movement of the view
        // would have to come from the bar itself.
        BOOL OnMouseWheel(UINT, short delta, CPoint) override {
            heard.push_back(delta);
            return TRUE;
        }
        std::vector<short> heard;
    };
    auto* own = new OwnRule;
    ASSERT_TRUE(own->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame, 902));
    own->SetScrollSizes(MM_TEXT, CSize(100, 3000), CSize(0, 420), CSize(0, 21));
    for (QScrollBar* b : own->GetWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (b->orientation() == Qt::Vertical)
            Turn(b, -120);
    // Exactly one entry: the turn over the bar reaches the view once, with its delta unchanged.
    EXPECT_EQ(own->heard, std::vector<short>{-120});
    EXPECT_EQ(own->GetScrollPosition(), CPoint(0, 0)) << "and the bar does not move of itself";
    own->DestroyWindow();
}
