#include "platform/TextFit.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/tests/TestSupport.h"
#include "testing/Screenshot.h"
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// Captions whose template widths are too small for the CJK font, beside neighbours that must stay
// uncovered.
const DialogTemplate kCramped = {
    7001, "", 0, 0, 200, 90, WS_POPUP | DS_SETFONT, 0, "宋体", 9,
    {
        {1, "Static", "右侧固定列数", 5, 5, 30, 8, SS_LEFT},           // room up to the edit at 90
        {2, "Edit", "", 90, 4, 40, 12, ES_AUTOHSCROLL},
        {3, "Button", "组间容错", 5, 20, 30, 10, BS_AUTOCHECKBOX},     // edit right behind it
        {4, "Edit", "", 36, 20, 40, 12, ES_AUTOHSCROLL},
        {5, "Static", "缩水结果：374299注", 100, 40, 40, 8, SS_RIGHT}, // anchored right: kept
        {6, "Button", "删除所有号码组", 160, 40, 20, 14, BS_PUSHBUTTON},     // up to the dialog's edge
        {7, "Static", "第一行文字很长很长很长很长很长很长很长，第二行", 5, 45, 40, 30, SS_LEFT}, // wraps by design
        {8, "Button", "保留", 100, 60, 40, 10, BS_AUTORADIOBUTTON},    // fits already
        {9, "Static", "/home/someone/lottery/data/bases/", 5, 80, 40, 8, SS_LEFT | SS_PATHELLIPSIS}, // shortened
    }};

CRect RectOf(CWnd* dlg, int id) {
    CRect r;
    dlg->GetDlgItem(id)->GetWindowRect(&r);
    dlg->ScreenToClient(&r);
    return r;
}
} // namespace

TEST(TextFit, DialogControlsWidenToTheirTextUpToTheirNeighbour) {
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kCramped));
    struct Row {
        const char* name;
        int id;
        bool fits;      // the text has room once created
        int rightLimit; // the control never passes this pixel (a neighbour or the edge)
    } rows[] = {
        {"static with room", 1, true, DialogUnitsToPixels(90)},
        {"check box blocked by its edit", 3, false, DialogUnitsToPixels(36)},
        {"push button to the dialog's edge", 6, false, DialogUnitsToPixels(200)},
        {"radio that fits", 8, true, DialogUnitsToPixels(140) + 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CWnd* c = dlg.GetDlgItem(row.id);
        const CRect r = RectOf(&dlg, row.id);
        EXPECT_EQ(TextFitWidth(c) <= r.Width(), row.fits)
            << "need " << TextFitWidth(c) << ", has " << r.Width() << " at " << r.left;
        EXPECT_LE(r.right, row.rightLimit) << "a widened control never covers its neighbour";
    }
    EXPECT_GT(RectOf(&dlg, 6).Width(), DialogUnitsToPixels(20)) << "the button took the room it had";
    EXPECT_EQ(RectOf(&dlg, 5).Width(), DialogRectToPixels(100, 40, 40, 8).Width()) << "a right-aligned text keeps its box";
    EXPECT_EQ(RectOf(&dlg, 7).Width(), DialogRectToPixels(5, 45, 40, 30).Width()) << "a wrapping text keeps its box";
    CWnd* path = dlg.GetDlgItem(9);
    EXPECT_EQ(RectOf(&dlg, 9).Width(), DialogRectToPixels(5, 80, 40, 8).Width()) << "an eliding text keeps its box";
    EXPECT_LE(TextFitWidth(path), RectOf(&dlg, 9).Width()) << "and is whole as it is meant to show";
    EXPECT_EQ(TextFitHeight(path), 0) << "on one line";
    EXPECT_GT(TextFitHeight(dlg.GetDlgItem(7)), RectOf(&dlg, 7).Height()) << "and says it is too short";
    EXPECT_EQ(TextFitWidth(dlg.GetDlgItem(2)), 0) << "an edit has no caption to fit";
    dlg.DestroyWindow();
}

namespace {
// Rows (with columns: columns) of image within area holding a pixel darker than mid grey: first
// and last, -1 when none.
std::pair<int, int> InkedRows(const QImage& image, const QRect& area, bool columns = false) {
    const int from = columns ? area.left() : area.top(), to = columns ? area.right() : area.bottom();
    const int acrossFrom = columns ? area.top() : area.left(),
              acrossTo = columns ? area.bottom() : area.right();
    int first = -1, last = -1;
    for (int line = from; line <= to; ++line)
        for (int at = acrossFrom; at <= acrossTo; ++at)
            if (qGray(columns ? image.pixel(line, at) : image.pixel(at, line)) < 128) {
                if (first < 0)
                    first = line;
                last = line;
                break;
            }
    return {first, last};
}

const DialogTemplate kRoom = {
    7002,
    "",
    0,
    0,
    300,
    120,
    WS_POPUP | DS_SETFONT,
    0,
    "宋体",
    9,
    {
        {1, "Static", "正在生成号码，请等待 ...", 5, 5, 200, 8, SS_LEFT},   // one line of the original's font
        {2, "Static", "正在生成号码，请等待 ...", 5, 20, 200, 30, SS_LEFT}, // room for more lines
        {3, "Button", "号码条件", 5, 55, 140, 40, BS_GROUPBOX},
        {4, "ComboBox", "", 150, 55, 60, 120, CBS_DROPDOWNLIST | WS_VSCROLL},
        {5, "ComboBox", "", 215, 55, 60, 120, CBS_DROPDOWN | WS_VSCROLL},
        {6, "SysTabControl32", "", 150, 75, 140, 40, 0},
    }};
} // namespace

// What the layer draws in the room a template gives for the original's smaller font.
TEST(TextFit, TextsKeepTheirGlyphsWholeInTheTemplatesRoom) {
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kRoom));
    dlg.ShowWindow(SW_SHOW);
    const QFontMetrics metrics(dlg.GetFont()->GetQFont());
    const int line = metrics.height();
    {
        SCOPED_TRACE("a static shorter than its font's line");
        const CRect shortRect = RectOf(&dlg, 1), tallRect = RectOf(&dlg, 2);
        ASSERT_LT(shortRect.Height(), line)
            << "the case in question: 8 units are less than the CJK font's line";
        // The dialog as a screenshot shows it; in it the first glyph, 正, whose top bar is its
        // first row and whose bottom bar its last.
        const QImage image = GrabWindow(&dlg);
        const int glyph = metrics.horizontalAdvance(QString::fromUtf8("正"));
        const auto [top, bottom] =
            InkedRows(image, QRect(tallRect.left, tallRect.top, glyph, tallRect.Height()));
        const auto [shortTop, shortBottom] =
            InkedRows(image, QRect(shortRect.left, shortRect.top, glyph, shortRect.Height()));
        ASSERT_GE(top, 0) << "the tall static draws the glyph";
        EXPECT_GE(shortTop, shortRect.top) << "the glyph's top row is inked inside the static";
        EXPECT_EQ(shortBottom - shortTop, bottom - top) << "no row of the glyph is cut off";
        SaveWindowPng(&dlg, "platform_text_room.png");
    }
    {
        SCOPED_TRACE("a captioned group box");
        CWnd* group = dlg.GetDlgItem(3);
        const QImage image = GrabWindow(group);
        // Right of the caption the first drawn row is the frame's top line.
        const int x = image.width() - 10;
        int frameTop = -1;
        for (int y = 0; y < image.height() && frameTop < 0; ++y)
            if (image.pixel(x, y) != image.pixel(x, image.height() / 2))
                frameTop = y;
        EXPECT_EQ(frameTop, line / 2) << "the frame's top line runs at half the caption's height";
    }
    {
        SCOPED_TRACE("drop-down combo boxes");
        for (int id : {4, 5}) {
            CWnd* combo = dlg.GetDlgItem(id);
            CRect r;
            combo->GetWindowRect(&r);
            EXPECT_EQ(r.Height(), line + 8) << "the template's height is the dropped list's";
            combo->MoveWindow(10, 10, 90, 200);
            combo->GetWindowRect(&r);
            EXPECT_EQ(r.Height(), line + 8) << "and so is the height a move gives";
            EXPECT_EQ(r.Width(), 90);
        }
    }
    {
        SCOPED_TRACE("tab captions");
        auto* tab = static_cast<CTabCtrl*>(dlg.GetDlgItem(6));
        tab->InsertItem(0, "缩水器");
        tab->InsertItem(1, "回收区");
        CRect item;
        ASSERT_TRUE(tab->GetItemRect(0, &item));
        EXPECT_GE(item.Height(), line) << "the caption's line fits";
        EXPECT_LE(item.Height(), line + 3) << "within the 19 pixels a template leaves above the page";
    }
    dlg.DestroyWindow();
}

// A drop-down box as wide as ComboFitWidth shows its text whole; a little narrower, it scrolls
// the text's start out of sight.
TEST(TextFit, AComboBoxAsWideAsItsTextNeedsShowsItWhole) {
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(kRoom));
    dlg.ShowWindow(SW_SHOW);
    CWnd* combo = dlg.GetDlgItem(5);
    auto* box = qobject_cast<QComboBox*>(combo->GetWidget());
    ASSERT_TRUE(box && box->lineEdit());
    const char* text = "4570";
    // The whole text's ink, drawn alone in the box's font.
    QImage alone(200, 40, QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    painter.setFont(box->font());
    painter.setPen(Qt::black);
    painter.drawText(10, 30, QString::fromLatin1(text));
    painter.end();
    const auto [aloneFirst, aloneLast] = InkedRows(alone, alone.rect(), true);
    const int need = ComboFitWidth(combo, text);
    EXPECT_EQ(ComboFitWidth(dlg.GetDlgItem(2), text), 0) << "a static is no combo box";
    EXPECT_GT(need, QFontMetrics(box->font()).horizontalAdvance(QString::fromLatin1(text)) + 10)
        << "the box needs room for its button and frame besides the text";
    for (const auto& [width, whole] : {std::pair{need, true}, std::pair{need - 3, false}}) {
        SCOPED_TRACE("box " + std::to_string(width) + " px wide for " + std::to_string(need));
        combo->MoveWindow(10, 10, width, 100);
        combo->SetWindowText(text);
        const QImage image = GrabWindow(combo);
        const QRect field = box->lineEdit()->geometry();
        const auto [first, last] = InkedRows(image, field, true);
        ASSERT_GE(first, 0);
        EXPECT_EQ(last - first == aloneLast - aloneFirst && first > field.left(), whole)
            << "ink from " << first << " to " << last << " in " << field.left() << " to " << field.right()
            << ", the whole text's is " << aloneLast - aloneFirst + 1 << " px";
    }
    dlg.DestroyWindow();
}
