/*
 * Paints into small in-memory bitmaps and reads the pixels back, so the drawing layer is checked
 * without a screen. The shape and blit tests build a MemDc, run a drawing call on it and compare
 * one row, or one column, with a hand-written expectation. The text tests work with ranges,
 * measured extents or two renderings of the same text instead of fixed glyph pixels. A DC keeps
 * its clip, origin, colours and selected objects between calls, so the order of steps inside a
 * test matters.
 */
#include <gtest/gtest.h>
#include <QFontInfo>
#include <QImage>
#include <functional>
#include "platform/Dc.h"
#include "platform/Path.h"
#include "platform/tests/TestSupport.h"

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// A memory DC with a white bitmap of the given size selected.
struct MemDc {
    CDC dc;
    CBitmap bmp;
    // The bitmap has to be selected before the fill, since a memory DC draws into the bitmap it
    // holds. The fill gives all pixels a known colour; the expectations rely on that for pixels a
    // call must leave alone.
    MemDc(int w, int h, COLORREF fill = kWhite) {
        dc.CreateCompatibleDC(nullptr);
        bmp.CreateCompatibleBitmap(&dc, w, h);
        dc.SelectObject(&bmp);
        dc.FillSolidRect(0, 0, w, h, fill);
    }
};

// The pixels of one row as 'x' where the colour is c and '.' elsewhere.
std::string Row(CDC& dc, int y, int from, int to, COLORREF c) {
    std::string s;
    // The range is half-open and in logical coordinates, so from may be negative once the viewport
    // has moved: -3..7 gives ten characters.
    for (int x = from; x < to; ++x)
        s += dc.GetPixel(x, y) == c ? 'x' : '.';
    return s;
}
} // namespace

// FillSolidRect and Draw3dRect take a width and height, FrameRect's CRect and Rectangle take an
// exclusive right and bottom. FillSolidRect(2, 2, 5, 3) therefore covers columns 2..6 and rows
// 2..4, which makes row 5 the first one below it. Draw3dRect(1, 1, 6, 4) spans columns 1..6, but
// the last pixel of its top row is not in the top-left colour, leaving five 'x'.
TEST(MemoryDc, FillsAndFramesCoverTheirRectanglesExactly) {
    struct Case {
        const char* name;
        std::function<void(CDC&)> draw;
        int y;
        std::string expected;  // pixels 0..9 of row y in red
    } cases[] = {
        {"FillSolidRect covers [left, right)", [](CDC& dc) { dc.FillSolidRect(2, 2, 5, 3, kRed); }, 3, "..xxxxx..."},
        {"FillSolidRect leaves the bottom row out", [](CDC& dc) { dc.FillSolidRect(2, 2, 5, 3, kRed); }, 5, ".........."},
        {"FrameRect is one pixel inside", [](CDC& dc) { CBrush b(kRed); CRect r(1, 1, 8, 6); dc.FrameRect(&r, &b); }, 3, ".x.....x.."},
        {"Rectangle outline with a red pen", [](CDC& dc) {
             CPen p(PS_SOLID, 1, kRed);
             // A blue inside reads as '.', so only the outline can give an 'x'. The top edge runs
             // over columns 1..7: seven of them.
             CBrush b(kBlue);
             dc.SelectObject(&p);
             dc.SelectObject(&b);
             dc.Rectangle(1, 1, 8, 6);
         }, 1, ".xxxxxxx.."},
        {"Rectangle without a pen fills one pixel short", [](CDC& dc) {
             CBrush b(kRed);
             // Without a pen the fill ends at column 6, one short of where the outline above ends,
             // hence six 'x'.
             dc.SelectStockObject(NULL_PEN);
             dc.SelectObject(&b);
             dc.Rectangle(1, 1, 8, 6);
         }, 2, ".xxxxxx..."},
        {"Draw3dRect: top-left colour along the top", [](CDC& dc) { dc.Draw3dRect(1, 1, 6, 4, kRed, kBlue); }, 1, ".xxxxx...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so neither pixels nor selected pens and brushes carry over to
        // the next one.
        MemDc m(10, 8);
        c.draw(m.dc);
        EXPECT_EQ(Row(m.dc, c.y, 0, 10, kRed), c.expected);
    }
}

TEST(MemoryDc, LinesLeaveOutTheirLastPixel) {
    struct Case {
        const char* name;
        POINT from, to;
        // The row to read; a negative value means that column 3 is read downwards instead.
        int y;
        std::string expected;
    } cases[] = {
        {"horizontal", {1, 2}, {6, 2}, 2, ".xxxxx...."},
        {"vertical (column 3 read as a row)", {3, 0}, {3, 4}, -1, "xxxx......"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemDc m(10, 10);
        CPen pen(PS_SOLID, 1, kRed);
        m.dc.SelectObject(&pen);
        m.dc.MoveTo(c.from.x, c.from.y);
        m.dc.LineTo(c.to.x, c.to.y);
        std::string got;
        if (c.y >= 0) {
            got = Row(m.dc, c.y, 0, 10, kRed);
        } else {
            // The column is fixed here, so a further vertical case has to run at x = 3 too.
            for (int y = 0; y < 10; ++y)
                got += m.dc.GetPixel(3, y) == kRed ? 'x' : '.';
        }
        EXPECT_EQ(got, c.expected);
        // The position moves to the end point although that pixel stays unpainted; a following
        // LineTo starts there and paints it.
        EXPECT_EQ(m.dc.GetCurrentPosition(), CPoint(c.to.x, c.to.y));
    }
}

// One DC goes through all the steps, each drawing in a row of its own (1, 2, 3), so earlier red
// pixels cannot disturb a later check.
TEST(MemoryDc, ClippingKeepsDrawingInsideAndViewportMovesIt) {
    MemDc m(10, 6);
    m.dc.IntersectClipRect(2, 0, 5, 6);
    m.dc.FillSolidRect(0, 1, 10, 1, kRed);
    EXPECT_EQ(Row(m.dc, 1, 0, 10, kRed), "..xxx.....");
    CRect box;
    EXPECT_EQ(m.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(2, 0, 5, 6));

    CRgn rgn;
    rgn.CreateRectRgn(6, 0, 8, 6);
    // Selecting a region replaces the clip and does not narrow it: columns 2..4 and 6..7 share
    // nothing, so an intersection would leave row 2 white.
    m.dc.SelectClipRgn(&rgn);
    m.dc.FillSolidRect(0, 2, 10, 1, kRed);
    EXPECT_EQ(Row(m.dc, 2, 0, 10, kRed), "......xx..");

    // The clip must go first. With columns 6..7 still selected, the next fill, on device columns 3
    // and 4, would not show at all.
    m.dc.SelectClipRgn(nullptr);
    m.dc.SetViewportOrg(3, 0);
    m.dc.FillSolidRect(0, 3, 2, 1, kRed);
    // Row reads logical coordinates as well, so starting at -3 makes the string begin at device
    // column 0.
    EXPECT_EQ(Row(m.dc, 3, -3, 7, kRed), "...xx.....") << "logical 0 is device 3";
}

TEST(MemoryDc, BlitsCopyCombineAndSkipTheKeyColour) {
    // The common source, red, magenta, blue, magenta. The lambdas hold it by reference and only
    // read from it.
    MemDc src(4, 1);
    src.dc.SetPixel(0, 0, kRed);
    src.dc.SetPixel(1, 0, kMagenta);
    src.dc.SetPixel(2, 0, kBlue);
    src.dc.SetPixel(3, 0, kMagenta);
    struct Case {
        const char* name;
        std::function<void(CDC&)> blit;
        // The destination is wider than what is blitted, so the white entries also prove that
        // nothing was written outside the target. The copy to x = 1, four wide, must leave pixels
        // 0 and 5 alone.
        std::vector<COLORREF> expected;  // destination pixels 0..5 of row 0
    } cases[] = {
        {"copy", [&](CDC& d) { d.BitBlt(1, 0, 4, 1, &src.dc, 0, 0, SRCCOPY); }, {kWhite, kRed, kMagenta, kBlue, kMagenta, kWhite}},
        {"transparent blit leaves the key colour out", [&](CDC& d) { d.TransparentBlt(1, 0, 4, 1, &src.dc, 0, 0, 4, 1, kMagenta); },
         {kWhite, kRed, kWhite, kBlue, kWhite, kWhite}},
        {"and with white keeps the source", [&](CDC& d) { d.BitBlt(0, 0, 4, 1, &src.dc, 0, 0, SRCAND); }, {kRed, kMagenta, kBlue, kMagenta, kWhite, kWhite}},
        {"invert with itself gives black", [&](CDC& d) {
             // The copy makes source and destination equal; only then does the exclusive or give 0
             // for all four pixels.
             d.BitBlt(0, 0, 4, 1, &src.dc, 0, 0, SRCCOPY);
             d.BitBlt(0, 0, 4, 1, &src.dc, 0, 0, SRCINVERT);
         }, {0, 0, 0, 0, kWhite, kWhite}},
        {"stretch doubles each pixel", [&](CDC& d) { d.StretchBlt(0, 0, 4, 1, &src.dc, 0, 0, 2, 1, SRCCOPY); }, {kRed, kRed, kMagenta, kMagenta, kWhite, kWhite}},
        {"pattern copy paints the brush", [&](CDC& d) {
             CBrush b(kBlue);
             d.SelectObject(&b);
             // PatBlt has no source DC, it paints with the selected brush: x = 2 and width 2
             // colour pixels 2 and 3.
             d.PatBlt(2, 0, 2, 1, PATCOPY);
         }, {kWhite, kWhite, kBlue, kBlue, kWhite, kWhite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemDc dst(6, 1);
        c.blit(dst.dc);
        std::vector<COLORREF> got;
        for (int x = 0; x < 6; ++x)
            got.push_back(dst.dc.GetPixel(x, 0));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(MemoryDc, MonochromeMaskFollowsTheBackgroundColour) {
    // The classic mask: colour -> mono makes the background colour white; mono -> colour
    // maps white to the destination's background and black to its text colour.
    MemDc src(3, 1);
    src.dc.SetPixel(0, 0, kMagenta);
    src.dc.SetPixel(1, 0, kRed);
    src.dc.SetPixel(2, 0, kMagenta);
    CDC maskDc;
    maskDc.CreateCompatibleDC(nullptr);
    CBitmap mask;
    // One plane with one bit per pixel makes the bitmap monochrome. It gets no initial bits, as
    // the blit below sets all three pixels.
    mask.CreateBitmap(3, 1, 1, 1, nullptr);
    maskDc.SelectObject(&mask);
    // For colour to mono the source DC's background colour decides, so it has to be set before the
    // blit. Magenta becomes white and red, being any other colour, black.
    src.dc.SetBkColor(kMagenta);
    maskDc.BitBlt(0, 0, 3, 1, &src.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(maskDc.GetPixel(0, 0), kWhite);
    EXPECT_EQ(maskDc.GetPixel(1, 0), 0u);
    MemDc dst(3, 1, kBlue);
    // For mono to colour the destination's colours decide. White and black turn the mask into all
    // ones and all zeros: blue AND white stays blue, blue AND 0 is 0. Other colours would tint the
    // result.
    dst.dc.SetBkColor(kWhite);
    dst.dc.SetTextColor(0);
    dst.dc.BitBlt(0, 0, 3, 1, &maskDc, 0, 0, SRCAND);
    EXPECT_EQ(dst.dc.GetPixel(0, 0), kBlue) << "white mask bits keep the destination";
    EXPECT_EQ(dst.dc.GetPixel(1, 0), 0u) << "black mask bits clear it";
}

TEST(Text, ChineseTextIsDrawnWithTheCjkFontAtAPlausibleSize) {
    CFont font;
    LOGFONT lf{};
    // A negative height asks for the character height, without the internal leading that a
    // positive cell height includes.
    lf.lfHeight = -12;
    strcpy(lf.lfFaceName, "宋体");
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    EXPECT_FALSE(MapFontFace("宋体").isEmpty());
    // QFontInfo tells which font is really used, not which was asked for, so this fails on a
    // machine where the mapped font is not installed.
    EXPECT_EQ(QFontInfo(font.GetQFont()).family(), MapFontFace("宋体")) << "the installed CJK font draws 宋体";
    MemDc m(120, 20);
    m.dc.SelectObject(&font);
    const char* text = "正在处理数据";
    // The length is in bytes, not in characters.
    CSize ext = m.dc.GetTextExtent(text, (int)strlen(text));
    // Six full-width characters of a 12-pixel font: about 72 pixels wide, a line high.
    EXPECT_GE(ext.cx, 60);
    EXPECT_LE(ext.cx, 90);
    EXPECT_GE(ext.cy, 12);
    EXPECT_LE(ext.cy, 20);
    m.dc.SetTextColor(0);
    m.dc.SetBkMode(TRANSPARENT);
    m.dc.TextOut(0, 0, text, (int)strlen(text));
    // Black text on white: a pixel counts as ink when its red part is below 128, which leaves out
    // faint smoothed edges. More than 60 means over ten per character on average.
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x)
            if (GetRValue(m.dc.GetPixel(x, y)) < 128)
                ++dark;
    EXPECT_GT(dark, 60) << "the glyphs were drawn, not boxes or nothing";
    // Four pixels of slack allow for a slight overhang; at the widest accepted extent, 90, column
    // 94 is still inside the bitmap.
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(m.dc.GetPixel(ext.cx + 4, y), kWhite) << "nothing drawn past the extent";
    TEXTMETRIC tm;
    ASSERT_TRUE(m.dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, ext.cy);
}

TEST(Text, DrawTextFormats) {
    MemDc m(100, 40);
    struct Case {
        const char* name;
        const char* text;
        UINT format;
        CRect rect;
    } cases[] = {
        {"single line measures its width", "ab", DT_SINGLELINE | DT_CALCRECT, CRect(0, 0, 100, 40)},
        {"word break wraps to the width", "中文中文中文中文", DT_WORDBREAK | DT_CALCRECT, CRect(0, 0, 30, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because DT_CALCRECT writes the measured size into the rectangle. It draws
        // nothing.
        CRect r = c.rect;
        int h = m.dc.DrawText(c.text, -1, &r, c.format);
        CSize one = m.dc.GetTextExtent(c.text, (int)strlen(c.text));
        if (c.format & DT_SINGLELINE) {
            EXPECT_EQ(r.Width(), one.cx);
            EXPECT_EQ(h, one.cy);
        } else {
            EXPECT_LE(r.Width(), 30);
            // The given height of 10 is no limit, as measuring extends the bottom to hold the
            // wrapped lines.
            EXPECT_GE(h, 3 * one.cy) << "eight characters in 30 pixels take several lines";
        }
    }
    // Vertical centring of a single line in a taller box.
    m.dc.FillSolidRect(0, 0, 100, 40, kWhite);
    m.dc.SetTextColor(0);
    CRect box(0, 0, 100, 40);
    // DT_VCENTER works only together with DT_SINGLELINE.
    m.dc.DrawText("中", -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    int top = 40, bottom = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            if (GetRValue(m.dc.GetPixel(x, y)) < 128)
                top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_NEAR((top + bottom) / 2.0, 20, 4);
}

// A line drawn as a single line (measured once and kept) draws what the general layout draws for
// the same line, across changes of font and of prefix handling between draws of the same text.
TEST(Text, SingleLineDrawsAsTheGeneralLayout) {
    CFont big, small, underlined;
    big.CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    small.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    underlined.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, TRUE, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    // The order of the rows is part of the test. The same "&128" is drawn with big, then small,
    // then without prefix handling, then with big again, so a measurement kept for the text alone
    // would be wrong in the next row. With prefixes on, '&' is not drawn but underlines the '1'.
    struct Case {
        // Null leaves the DC's default font in place.
        CFont* font;
        const char* text;
        UINT format;
        int bkMode;
    } cases[] = {
        {&big, "&128", DT_CENTER, TRANSPARENT},
        {&small, "&128", DT_CENTER, TRANSPARENT},
        {&small, "&128", DT_NOPREFIX | DT_RIGHT, OPAQUE},
        {&big, "&128", DT_NOPREFIX, TRANSPARENT},
        {nullptr, "遗漏12", DT_RIGHT, OPAQUE},
        {&big, "", DT_CENTER, OPAQUE},
        {&underlined, "http://a.cn", DT_LEFT, TRANSPARENT},
        {&underlined, "遗漏12", DT_CENTER, OPAQUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.format));
        MemDc single(80, 24), general(80, 24);
        for (CDC* dc : {&single.dc, &general.dc}) {
            if (c.font)
                dc->SelectObject(c.font);
            dc->SetBkMode(c.bkMode);
            // A tinted background makes the box painted in OPAQUE mode differ from the white
            // bitmap, so its extent is compared too.
            dc->SetBkColor(RGB(200, 220, 240));
            dc->SetTextColor(RGB(10, 20, 30));
        }
        CRect a(2, 2, 78, 22), b = a, measured = a;
        const int h = single.dc.DrawText(c.text, -1, &a, c.format | DT_SINGLELINE);
        EXPECT_EQ(h, general.dc.DrawText(c.text, -1, &b, c.format));
        // Measured after the draw, so a size kept from drawing must suit DT_CALCRECT as well.
        single.dc.DrawText(c.text, -1, &measured, c.format | DT_SINGLELINE | DT_CALCRECT);
        CRect expected(2, 2, 78, 22);
        general.dc.DrawText(c.text, -1, &expected, c.format | DT_CALCRECT);
        EXPECT_EQ(measured, expected);
        // Counts over the whole bitmap, including the 2-pixel margin, so drawing outside the
        // rectangle shows up as well.
        int differing = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 80; ++x)
                differing += single.dc.GetPixel(x, y) != general.dc.GetPixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST(Bitmaps, LoadFromAChinesePathAndPatternBrush) {
    char temp[MAX_PATH];
    GetTempPath(MAX_PATH, temp);
    CString path = CString(temp) + "背景图.bmp";
    QImage img(4, 2, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    img.setPixel(1, 0, qRgb(200, 100, 50));
    // Qt writes the file under the translated name and LoadBitmapFile gets the untranslated one;
    // they meet only if both turn the Chinese name into the same path.
    ASSERT_TRUE(img.save(QString::fromStdString(ToOsPath(path)), "BMP"));
    CBitmap bmp;
    ASSERT_TRUE(bmp.LoadBitmapFile(path));
    BITMAP info{};
    bmp.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 2);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmapFile("不存在.bmp"));
    CBrush pattern;
    ASSERT_TRUE(pattern.CreatePatternBrush(&bmp));
    MemDc m(8, 2);
    CRect all(0, 0, 8, 2);
    m.dc.FillRect(&all, &pattern);
    // Column 5 is 5 mod 4 = 1 in the second tile, the one pixel set apart above; column 4 of row 1
    // falls on the plain colour.
    EXPECT_EQ(m.dc.GetPixel(5, 0), RGB(200, 100, 50)) << "the pattern repeats every 4 pixels";
    EXPECT_EQ(m.dc.GetPixel(4, 1), RGB(10, 20, 30));
}
