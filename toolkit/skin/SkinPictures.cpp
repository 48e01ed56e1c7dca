// Draws the skin pictures of the suite into <folder>/ as 24-bit BMP files.
// Usage: SkinPictures <folder>
// One palette for all pictures; magenta RGB(255,0,255) marks the parts a control leaves transparent.
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>
#include <QtGui/QPolygonF>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Palette.
const QColor kKey(255, 0, 255);         // transparent colour of pictures drawn over a face
const QColor kText(74, 78, 89);         // ordinary text
const QColor kBorder(127, 157, 185);    // frames of edits and buttons
const QColor kBorderOff(201, 199, 186); // frames of disabled controls
const QColor kAccent(62, 136, 244);     // selection and check marks
const QColor kAccentDark(45, 77, 136);
const QColor kCaptionTop(96, 156, 231);
const QColor kCaptionBottom(62, 116, 196);
const QColor kFaceTop(255, 255, 255);
const QColor kFaceBottom(226, 234, 244);
const QColor kHotTop(246, 250, 255);
const QColor kHotBottom(204, 224, 248);
const QColor kDownTop(190, 210, 238);
const QColor kDownBottom(222, 233, 247);
const QColor kOffFace(238, 238, 236);
const QColor kPanel(240, 244, 249);

// The order is the order of the images in the strips: drawing loops cast their index with
// State(s). Loops that stop at 3 leave out Disabled, so a new value in the middle would shift the
// strips.
enum State { Normal, Hot, Pressed, Disabled };

// The bytes are decoded as UTF-8, so the labels passed in must be UTF-8 in the built program.
QString Gbk(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The size is in pixels, so text comes out the same whatever resolution the platform reports.
// Smoothing is off because blended glyph edges on a magenta ground would match neither the text
// nor the transparent colour.
QFont UiFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The colour runs from the first row of r to its last, as QRect's bottom is the last row inside
// it. Columns are all alike, which lets a control repeat or stretch one column without a visible
// seam.
void VGradient(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The same across the width, for the parts of vertical bars: here the rows are alike and can be
// repeated along the bar.
void HGradient(QPainter& p, const QRect& r, const QColor& left, const QColor& right) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    p.fillRect(r, g);
}

// All three colours are set for each State value, so callers may pass them uninitialised. Disabled
// gets the same top and bottom and so comes out flat.
void FaceColours(State s, QColor& top, QColor& bottom, QColor& border) {
    switch (s) {
    case Normal:
        top = kFaceTop, bottom = kFaceBottom, border = kBorder;
        break;
    case Hot:
        top = kHotTop, bottom = kHotBottom, border = kAccent;
        break;
    case Pressed:
        top = kDownTop, bottom = kDownBottom, border = kAccentDark;
        break;
    case Disabled:
        top = kOffFace, bottom = kOffFace, border = kBorderOff;
        break;
    }
}

// A button face of w x h whose ends are rounded by one pixel; slices of 7 px keep it in their
// first and last three columns.
void Face(QPainter& p, const QRect& r, State s, bool vertical = false) {
    QColor top, bottom, border;
    FaceColours(s, top, bottom, border);
    if (vertical)
        HGradient(p, r, top, bottom);
    else
        VGradient(p, r, top, bottom);
    // The four lines stop one pixel short of the corners, which keep the gradient's colour. For a
    // 7 x 21 slice at the origin the top line covers columns 1 to 5 and the left line rows 1 to
    // 19, so column 3 holds nothing but border and gradient and can serve as the repeated middle.
    p.setPen(border);
    p.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
    p.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
    p.drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
    p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
}

// Filled without an outline, so the shape does not grow by a pen's width. The brush is reset
// afterwards, as a later drawRect or drawEllipse would otherwise be filled; the pen stays at
// NoPen, so a caller that draws lines next must set one.
void Triangle(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({a, b, c}));
    p.setBrush(Qt::NoBrush);
}

// Arrow pointing in direction d (0 up, 1 down, 2 left, 3 right) centred in r.
void Arrow(QPainter& p, const QRectF& r, int d, double size, const QColor& colour) {
    // size is the length of the base, and the arrow is half as deep. With size 8 pointing down in
    // a 16 x 16 cell at the origin, the centre is (8, 8) and h is 4: the base runs from (4, 6) to
    // (12, 6) and the tip is at (8, 10).
    QPointF c = r.center();
    double h = size / 2;
    switch (d) {
    case 0:
        Triangle(p, {c.x() - h, c.y() + h / 2}, {c.x() + h, c.y() + h / 2}, {c.x(), c.y() - h / 2}, colour);
        break;
    case 1:
        Triangle(p, {c.x() - h, c.y() - h / 2}, {c.x() + h, c.y() - h / 2}, {c.x(), c.y() + h / 2}, colour);
        break;
    case 2:
        Triangle(p, {c.x() + h / 2, c.y() - h}, {c.x() + h / 2, c.y() + h}, {c.x() - h / 2, c.y()}, colour);
        break;
    default:
        Triangle(p, {c.x() - h / 2, c.y() - h}, {c.x() - h / 2, c.y() + h}, {c.x() + h / 2, c.y()}, colour);
        break;
    }
}

// Hot and Pressed share the dark accent; their faces tell them apart.
QColor ArrowColour(State s) {
    return s == Disabled ? kBorderOff : s == Normal ? kText : kAccentDark;
}

void Text(QPainter& p, const QRect& r, const QString& text, const QColor& colour, int pixels,
          bool bold = false) {
    p.setFont(UiFont(pixels, bold));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Writes a 24-bit bottom-up BMP; false when the file cannot be written.
bool WriteBmp(const QImage& image, const std::string& path) {
    const int w = image.width(), h = image.height();
    // BMP rows are padded to a multiple of four bytes: a width of 13 needs 39 bytes and gets (39 +
    // 3) & ~3 = 40.
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t dataSize = uint32_t(stride) * uint32_t(h);
    // A 14-byte file header followed by a 40-byte info header. Fields not set below, such as the
    // compression type, stay zero, which means uncompressed pixels.
    unsigned char header[54] = {'B', 'M'};
    // Stores the value low byte first, as the format demands, whatever the byte order of the
    // machine.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = (unsigned char)(v >> (8 * i));
    };
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    // A positive height declares the rows bottom-up, which the write loop below has to match.
    put32(22, uint32_t(h));
    // One plane and 24 bits per pixel. Both are 16-bit fields whose high byte is already zero, so
    // setting the low byte is enough.
    header[26] = 1;
    header[28] = 24;
    put32(34, dataSize);
    // Horizontal and vertical resolution in pixels per metre, about 72 per inch.
    put32(38, 2835);
    put32(42, 2835);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header;
    // One buffer serves all rows. The pixel loop writes w * 3 bytes of it, so the padding at the
    // end keeps its initial zeros.
    std::vector<unsigned char> row(size_t(stride), 0);
    // The last image row goes first, and the loop ends at the first short write.
    for (int y = h - 1; ok && y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            QRgb c = image.pixel(x, y);
            // BMP stores blue, green, red, the reverse of the usual order.
            row[size_t(x) * 3] = (unsigned char)qBlue(c);
            row[size_t(x) * 3 + 1] = (unsigned char)qGreen(c);
            row[size_t(x) * 3 + 2] = (unsigned char)qRed(c);
        }
        ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
    }
    // fclose stands first so that it runs even after a failed write; with the operands swapped the
    // file would stay open. Its own result counts too, because buffered data may not reach the
    // disk until then.
    return std::fclose(f) == 0 && ok;
}

// A recipe for one file, not the image itself: main makes an image of this size, fills it with
// fill and then calls draw on it. The factories below return before draw runs, so their lambdas
// capture by value; a reference to a parameter would dangle by then.
struct Picture {
    std::string name;
    int width, height;
    QColor fill;
    std::function<void(QPainter&)> draw;
};

// Four states of 16 x 16 side by side (horizontal) or stacked (vertical) with an arrow.
Picture ScrollArrow(const char* name, int direction) {
    // Directions 0 and 1 belong to the vertical bar, 2 and 3 to the horizontal one. That decides
    // both how the states are laid out and which way the face's gradient runs, so the arrow
    // buttons match the bar they sit on.
    bool vertical = direction < 2;
    return {name, vertical ? 16 : 64, vertical ? 64 : 16, kPanel, [=](QPainter& p) {
                for (int s = 0; s < 4; ++s) {
                    QRect r = vertical ? QRect(0, s * 16, 16, 16) : QRect(s * 16, 0, 16, 16);
                    Face(p, r, State(s), vertical);
                    Arrow(p, r, direction, 7, ArrowColour(State(s)));
                }
            }};
}

Picture ScrollThumb(const char* name, bool vertical) {
    // Three 7-px states along the bar's axis: 3 px end, 1 px middle, 3 px end.
    return {name, vertical ? 16 : 21, vertical ? 21 : 16, kPanel, [=](QPainter& p) {
                // Three states, so a thumb has no disabled picture.
                for (int s = 0; s < 3; ++s) {
                    QRect r = vertical ? QRect(0, s * 7, 16, 7) : QRect(s * 7, 0, 7, 16);
                    QColor top, bottom, border;
                    FaceColours(State(s), top, bottom, border);
                    // One pixel is left free on both long sides, so the thumb is 14 wide in a bar
                    // of 16 and the panel colour shows beside it.
                    QRect body = vertical ? r.adjusted(1, 0, -1, 0) : r.adjusted(0, 1, 0, -1);
                    if (vertical)
                        HGradient(p, body, top, bottom);
                    else
                        VGradient(p, body, top, bottom);
                    p.setPen(border);
                    if (vertical) {
                        // For the vertical Hot state r covers rows 7 to 13 and body columns 1 to
                        // 14. The side lines run over rows 8 to 12 and the end lines over columns
                        // 2 to 13 in rows 7 and 13. Row 10, the middle one, then holds just the
                        // two side pixels and the gradient, and can be repeated to any length.
                        p.drawLine(body.left(), r.top() + 1, body.left(), r.bottom() - 1);
                        p.drawLine(body.right(), r.top() + 1, body.right(), r.bottom() - 1);
                        p.drawLine(body.left() + 1, r.top(), body.right() - 1, r.top());
                        p.drawLine(body.left() + 1, r.bottom(), body.right() - 1, r.bottom());
                        // the middle pixel row is repeated: keep it free of the end lines
                        p.fillRect(QRect(0, r.top(), 1, 7), kPanel);
                        p.fillRect(QRect(15, r.top(), 1, 7), kPanel);
                    } else {
                        // The same shape turned by 90 degrees: the end lines are now columns
                        // r.left() and r.right(), and the middle column is the repeated one.
                        p.drawLine(r.left() + 1, body.top(), r.right() - 1, body.top());
                        p.drawLine(r.left() + 1, body.bottom(), r.right() - 1, body.bottom());
                        p.drawLine(r.left(), body.top() + 1, r.left(), body.bottom() - 1);
                        p.drawLine(r.right(), body.top() + 1, r.right(), body.bottom() - 1);
                        p.fillRect(QRect(r.left(), 0, 7, 1), kPanel);
                        p.fillRect(QRect(r.left(), 15, 7, 1), kPanel);
                    }
                }
            }};
}

Picture ScrollGrip(const char* name, bool vertical) {
    return {name, vertical ? 16 : 60, vertical ? 60 : 16, kFaceBottom, [=](QPainter& p) {
                for (int s = 0; s < 3; ++s) {
                    // States are 20 pixels long here, against 7 for the thumb. The face is inset
                    // by two pixels across the bar, inside the thumb's one-pixel margin and
                    // outline, so the grip can lie on a thumb without covering its edge.
                    QRect r = vertical ? QRect(0, s * 20, 16, 20) : QRect(s * 20, 0, 20, 16);
                    QColor top, bottom, border;
                    FaceColours(State(s), top, bottom, border);
                    if (vertical)
                        HGradient(p, r.adjusted(2, 0, -2, 0), top, bottom);
                    else
                        VGradient(p, r.adjusted(0, 2, 0, -2), top, bottom);
                    p.setPen(border);
                    // Three short strokes across the bar, two pixels apart. In the first vertical
                    // state the centre is (7, 9), as QRect rounds down, so they cover columns 4 to
                    // 10 in rows 7, 9 and 11.
                    for (int i = -1; i <= 1; ++i) {
                        QPoint c = r.center();
                        if (vertical)
                            p.drawLine(c.x() - 3, c.y() + i * 2, c.x() + 3, c.y() + i * 2);
                        else
                            p.drawLine(c.x() + i * 2, c.y() - 3, c.x() + i * 2, c.y() + 3);
                    }
                }
            }};
}

// One pixel along the bar's axis is enough, because the colour changes only across it.
Picture Track(const char* name, bool vertical) {
    return {name, vertical ? 16 : 1, vertical ? 1 : 16, kPanel, [=](QPainter& p) {
                QRect r(0, 0, vertical ? 16 : 1, vertical ? 1 : 16);
                if (vertical)
                    HGradient(p, r, QColor(232, 237, 244), QColor(246, 248, 251));
                else
                    VGradient(p, r, QColor(232, 237, 244), QColor(246, 248, 251));
            }};
}

// Face strip: four 7-px slices (normal, hot, pressed, disabled) of height h.
Picture FaceStrip(const char* name, int h, bool blue = false) {
    return {name, 28, h, kPanel, [=](QPainter& p) {
                for (int s = 0; s < 4; ++s) {
                    QRect r(s * 7, 0, 7, h);
                    // A blue button that is disabled falls through to the ordinary grey face, so
                    // it looks like any other disabled button. For Pressed the darker colour is at
                    // the top and the lighter one at the bottom, the reverse of Normal and Hot,
                    // which makes the button look sunk.
                    if (blue && s != Disabled) {
                        QColor top = s == Pressed ? QColor(52, 110, 200)
                                     : s == Hot   ? QColor(120, 178, 255)
                                                  : kCaptionTop;
                        QColor bottom = s == Pressed ? kCaptionTop
                                        : s == Hot   ? QColor(72, 132, 222)
                                                     : kCaptionBottom;
                        VGradient(p, r, top, bottom);
                        // The outline has the same open corners as Face, so both kinds of strip
                        // can be sliced alike. The one dark border serves all three blue states.
                        p.setPen(kAccentDark);
                        p.drawLine(r.left() + 1, 0, r.right() - 1, 0);
                        p.drawLine(r.left() + 1, h - 1, r.right() - 1, h - 1);
                        p.drawLine(r.left(), 1, r.left(), h - 2);
                        p.drawLine(r.right(), 1, r.right(), h - 2);
                    } else {
                        Face(p, r, State(s));
                    }
                }
            }};
}

// Two images side by side: unchecked, checked.
Picture CheckPair(const std::string& name, int size, bool round) {
    return {name, size * 2, size, kKey, [=](QPainter& p) {
                // Smoothing is for the round mark alone. The square box is drawn without it, which
                // keeps its frame on whole pixels and unmixed with the magenta around it.
                p.setRenderHint(QPainter::Antialiasing, round);
                for (int i = 0; i < 2; ++i) {
                    QRect box(i * size + 1, 1, size - 2, size - 2);
                    p.setPen(kBorder);
                    p.setBrush(Qt::white);
                    // A one-pixel pen makes drawRect cover one column and one row more than the
                    // given size, hence the -1. With size 13 the box is 11 wide from pixel 1,
                    // drawRect gets 10, and pixels 1 to 11 are covered. The ellipse is pulled in
                    // by half a pixel instead, so that its outline is centred within the edge
                    // pixels.
                    if (round)
                        p.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
                    else
                        p.drawRect(box.adjusted(0, 0, -1, -1));
                    p.setBrush(Qt::NoBrush);
                    // The unchecked image is finished once its frame is drawn.
                    if (!i)
                        continue;
                    if (round) {
                        p.setPen(Qt::NoPen);
                        p.setBrush(kAccent);
                        // Five pixels wide about the centre pixel: with size 13 the checked box
                        // has its centre at x = 19, and the dot spans 17 to 22, that is pixels 17
                        // to 21.
                        p.drawEllipse(QRectF(box.center().x() - 2.0, box.center().y() - 2.0, 5, 5));
                        p.setBrush(Qt::NoBrush);
                    } else {
                        QPen pen(kAccent, 2);
                        p.setPen(pen);
                        // The tick is placed from the box edges and so follows size. For 13 the
                        // checked box spans columns 14 to 24 and rows 1 to 11, which gives the
                        // points (16.5, 6), (18.5, 8) and (21.5, 4).
                        p.drawPolyline(QPolygonF({QPointF(box.left() + 2.5, box.center().y()),
                                                  QPointF(box.left() + 4.5, box.bottom() - 3.0),
                                                  QPointF(box.right() - 2.5, box.top() + 3.0)}));
                    }
                }
            }};
}

// Default check and radio marks of the skinned boxes: unchecked, checked, disabled unchecked,
// disabled checked (13 x 13 each).
Picture MarkStrip(const char* name, bool round) {
    return {name, 52, 13, kPanel, [=](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing, round);
                for (int i = 0; i < 4; ++i) {
                    // The index holds two flags: the upper half is disabled, the odd ones are
                    // checked. Image 3 is thus both.
                    bool off = i >= 2, checked = i % 2;
                    // The half-pixel offset centres the one-pixel outline on whole pixels. Image 1
                    // runs from 13.5 to 25.5, so its outline fills columns 13 to 25, exactly its
                    // own cell, without touching its neighbours.
                    QRectF box(i * 13 + 0.5, 0.5, 12, 12);
                    p.setPen(off ? kBorderOff : kBorder);
                    p.setBrush(off ? kOffFace : QColor(Qt::white));
                    if (round)
                        p.drawEllipse(box);
                    else
                        p.drawRect(box);
                    p.setBrush(Qt::NoBrush);
                    if (!checked)
                        continue;
                    // A fixed grey is used for the disabled mark, since kBorderOff is already the
                    // colour of the frame around it.
                    QColor mark = off ? QColor(160, 160, 160) : kAccent;
                    if (round) {
                        p.setPen(Qt::NoPen);
                        p.setBrush(mark);
                        // With no pen the dot is exactly five pixels, columns 4 to 8 of its cell,
                        // centred on column 6 of 13.
                        p.drawEllipse(QRectF(i * 13 + 4, 4, 5, 5));
                        p.setBrush(Qt::NoBrush);
                    } else {
                        p.setPen(QPen(mark, 2));
                        p.drawPolyline(QPolygonF(
                            {QPointF(i * 13 + 3, 6.5), QPointF(i * 13 + 5.5, 9), QPointF(i * 13 + 10, 3.5)}));
                    }
                }
            }};
}

// Number faces: unchecked and checked side by side, 22 x 22 each.
Picture NumberPair(const std::string& name, const QString& label) {
    return {name, 44, 22, kPanel, [=](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing, true);
                for (int i = 0; i < 2; ++i) {
                    // With its outline the disc covers pixels 1 to 20 of the 22, leaving one pixel
                    // of panel colour on all sides.
                    QRectF ball(i * 22 + 1.5, 1.5, 19, 19);
                    p.setPen(i ? kAccentDark : kBorder);
                    p.setBrush(i ? kAccent : QColor(Qt::white));
                    p.drawEllipse(ball);
                    p.setBrush(Qt::NoBrush);
                    // Smoothing is switched off for the label and on again before the next disc;
                    // without the second call the checked disc would get jagged edges.
                    p.setRenderHint(QPainter::Antialiasing, false);
                    // Labels of two characters are set one pixel smaller so that they fit inside
                    // the disc.
                    Text(p, QRect(i * 22, 0, 22, 22), label, i ? QColor(Qt::white) : kText,
                         label.size() > 1 ? 11 : 12, true);
                    p.setRenderHint(QPainter::Antialiasing, true);
                }
            }};
}

Picture ToolImages(const std::string& name, State s, const std::vector<const char*>& labels) {
    int n = int(labels.size());
    // The width follows the number of labels: seven make a strip of 588 pixels. The lambda keeps
    // its own copy of the vector but not of the characters, so the labels must outlive the
    // drawing, as string literals do.
    return {name, 84 * n, 30, kKey, [=](QPainter& p) {
                for (int i = 0; i < n; ++i) {
                    QRect r(i * 84, 0, 84, 30);
                    // Normal and Disabled get no face, so apart from the text their buttons stay
                    // magenta and the tool bar shows through.
                    if (s == Hot || s == Pressed) {
                        // The face keeps two pixels clear at the left and top and three at the
                        // right and bottom: in the first button it covers columns 2 to 80 and rows
                        // 2 to 26.
                        QRect face = r.adjusted(2, 2, -3, -3);
                        Face(p, face, s);
                    }
                    // The command's picture (ToolIcons.bmp or the desktop's theme) goes at (4, 7).
                    Text(p, QRect(r.left() + 22, 0, 60, 30), Gbk(labels[size_t(i)]),
                         s == Disabled ? QColor(150, 150, 150) : kText, 12);
                }
            }};
}

// The tool-bar commands' pictures, 16 x 16 each, in the order of the frames' ToolPicture: download,
// input, display settings, charts, picking, launcher, help, exit. Drawn without smoothing, so the
// colour key around them stays exact.
void ToolIcon(QPainter& p, int index, bool disabled) {
    // Disabled pictures replace each colour asked for here by one grey, so the shapes have to
    // remain readable without colour.
    const auto colour = [disabled](int r, int g, int b) {
        return disabled ? QColor(160, 160, 160) : QColor(r, g, b);
    };
    // Paired with restore at the end. Without it the shifts would add up from icon to icon, and
    // the pen and brush of one case would carry over into the next.
    p.save();
    p.translate(index * 16, 0);
    // Without a pen drawRect fills exactly the width and height given, which the coordinates below
    // count on. A case that draws lines has to set a pen of its own first.
    p.setPen(Qt::NoPen);
    switch (index) {
    case 0: // an arrow down onto a tray
        p.setBrush(colour(40, 140, 60));
        p.drawRect(6, 1, 4, 7);
        p.drawPolygon(QPolygon({QPoint(2, 7), QPoint(13, 7), QPoint(8, 12)}));
        p.setBrush(colour(60, 80, 120));
        p.drawRect(1, 13, 14, 2);
        break;
    case 1: // a pencil over a line
        p.setBrush(colour(230, 150, 30));
        p.drawPolygon(QPolygon({QPoint(10, 1), QPoint(14, 5), QPoint(6, 13), QPoint(2, 9)}));
        p.setBrush(colour(90, 60, 30));
        p.drawPolygon(QPolygon({QPoint(2, 10), QPoint(5, 13), QPoint(1, 14)}));
        p.drawRect(7, 14, 8, 1);
        break;
    case 2: // three sliders
        // The knob is five rows high about its one-row groove and moves four columns to the right
        // from slider to slider: for k = 2 the groove is row 13 and the knob covers columns 11 to
        // 13 and rows 11 to 15.
        for (int k = 0; k < 3; ++k) {
            p.setBrush(colour(110, 110, 130));
            p.drawRect(1, 3 + k * 5, 14, 1);
            p.setBrush(colour(62, 136, 244));
            p.drawRect(3 + k * 4, 1 + k * 5, 3, 5);
        }
        break;
    case 3: // columns under a trend
        p.setBrush(colour(62, 136, 244));
        // Top and height add up to 15 in all three columns, so they stand on the same base line.
        p.drawRect(1, 10, 3, 5);
        p.drawRect(6, 7, 3, 8);
        p.drawRect(11, 4, 3, 11);
        p.setPen(QPen(colour(220, 60, 50), 1));
        p.drawLine(1, 7, 6, 4);
        p.drawLine(6, 4, 13, 1);
        break;
    case 4: // a funnel
        p.setBrush(colour(150, 70, 190));
        p.drawPolygon(QPolygon(
            {QPoint(1, 2), QPoint(15, 2), QPoint(9, 9), QPoint(9, 15), QPoint(7, 14), QPoint(7, 9)}));
        break;
    case 5: // four panels
        p.setBrush(colour(62, 136, 244));
        p.drawRect(1, 1, 6, 6);
        p.setBrush(colour(40, 160, 90));
        p.drawRect(9, 1, 6, 6);
        p.setBrush(colour(240, 150, 40));
        p.drawRect(1, 9, 6, 6);
        p.setBrush(colour(200, 60, 60));
        p.drawRect(9, 9, 6, 6);
        break;
    case 6: // a question mark in a disc
        p.setBrush(colour(45, 77, 136));
        p.drawEllipse(0, 0, 15, 15);
        p.setPen(QPen(Qt::white, 2));
        // drawArc counts in sixteenths of a degree, and a negative span runs clockwise. The hook
        // starts at the left (180 degrees), passes over the top and ends 240 degrees later at the
        // lower right, near the stem drawn next. White is set directly, not through colour, so the
        // mark stays white when disabled.
        p.drawArc(5, 3, 6, 5, 180 * 16, -240 * 16);
        p.drawLine(8, 8, 8, 10);
        p.drawPoint(8, 12);
        break;
    case 7: // a door with an arrow out
        p.setBrush(colour(200, 60, 60));
        p.drawRect(2, 1, 7, 14);
        p.setBrush(colour(60, 60, 60));
        p.drawRect(10, 7, 4, 2);
        p.drawPolygon(QPolygon({QPoint(12, 4), QPoint(15, 8), QPoint(12, 12)}));
        break;
    // An index outside 0 to 7 leaves the cell in the transparent colour.
    default:
        break;
    }
    p.restore();
}
// Sets both the width of the icon strips and the count of the loops that fill them. It has to
// equal the number of cases in ToolIcon: a larger value adds empty cells, a smaller one drops the
// last icons.
constexpr int kToolIcons = 8;

// Arrange tiles, 75 x 21.
Picture Tile(const char* name, State s) {
    // One face over the whole picture, in a single state; the three states used are separate
    // files.
    return {name, 75, 21, kPanel, [=](QPainter& p) { Face(p, QRect(0, 0, 75, 21), s); }};
}

// Collects the recipes for all files without drawing anything. main writes them in list order, so
// if two entries share a name the later one replaces the earlier.
std::vector<Picture> Pictures() {
    std::vector<Picture> list;
    // Dialog and frame caption: 6 px left end, 1 px middle, 6 px right end.
    list.push_back({"DlgCap.bmp", 13, 29, kCaptionTop, [](QPainter& p) {
                        VGradient(p, QRect(0, 0, 13, 29), kCaptionTop, kCaptionBottom);
                        p.setPen(QColor(150, 196, 250));
                        // A light line in the second row gives the caption a raised upper edge. It
                        // spans all 13 columns, so the repeated middle column carries it as well.
                        p.drawLine(0, 1, 12, 1);
                    }});
    // glyph picks the sign: 0 a cross, 1 a bar, 2 one window, 3 two windows. 0 also switches the
    // hot and pressed plates from blue to red.
    auto captionButton = [](const char* name, int glyph) {
        return Picture{name, 135, 24, kCaptionTop, [glyph](QPainter& p) {
                           for (int s = 0; s < 3; ++s) {
                               QRect r(s * 45, 0, 45, 24);
                               // The caption's own colours, here spread over 24 rows, so a button
                               // at rest blends into the bar.
                               VGradient(p, r, kCaptionTop, kCaptionBottom);
                               if (s) {
                                   QColor back =
                                       glyph == 0 ? (s == 1 ? QColor(224, 84, 72) : QColor(176, 52, 44))
                                                  : (s == 1 ? QColor(128, 180, 244) : QColor(52, 100, 180));
                                   // The plate is two pixels smaller on all sides, which leaves a
                                   // rim of the caption gradient around it.
                                   p.fillRect(r.adjusted(2, 2, -2, -2), back);
                               }
                               QPen pen(Qt::white, 2);
                               p.setPen(pen);
                               // The centre is rounded down: the first 45 x 24 cell gives (22,
                               // 11), and the cross then runs from (18, 7) to (26, 15).
                               QPoint c = r.center();
                               if (glyph == 0) {
                                   p.drawLine(c.x() - 4, c.y() - 4, c.x() + 4, c.y() + 4);
                                   p.drawLine(c.x() - 4, c.y() + 4, c.x() + 4, c.y() - 4);
                               } else if (glyph == 1) {
                                   p.drawLine(c.x() - 5, c.y() + 4, c.x() + 5, c.y() + 4);
                               } else if (glyph == 2) {
                                   // No brush has been set on this painter, so drawRect gives an
                                   // outline and the plate shows inside it.
                                   p.drawRect(c.x() - 5, c.y() - 4, 10, 8);
                               } else {
                                   // The front window is a full outline. Of the window behind it
                                   // just the top and right edges are drawn, the parts that would
                                   // stick out.
                                   p.drawRect(c.x() - 5, c.y() - 2, 8, 6);
                                   p.drawLine(c.x() - 2, c.y() - 5, c.x() + 6, c.y() - 5);
                                   p.drawLine(c.x() + 6, c.y() - 5, c.x() + 6, c.y() + 1);
                               }
                           }
                       }};
    };
    list.push_back(captionButton("DlgClose.bmp", 0));
    list.push_back(captionButton("FrmMin.bmp", 1));
    list.push_back(captionButton("FrmMax.bmp", 2));
    list.push_back(captionButton("FrmRes.bmp", 3));

    list.push_back(FaceStrip("Button.bmp", 21));
    list.push_back(FaceStrip("BlueBtn.bmp", 21, true));
    list.push_back(FaceStrip("FlxOpBk.bmp", 20));
    list.push_back(MarkStrip("CheckBox.bmp", false));
    list.push_back(MarkStrip("RadioBox.bmp", true));
    list.push_back(CheckPair("Checked.bmp", 13, false));
    list.push_back(CheckPair("Radio.bmp", 13, true));
    // Combo drop button: four 16 x 16 states.
    list.push_back({"ComboBtn.bmp", 64, 16, kPanel, [](QPainter& p) {
                        // All four states are drawn, Disabled included, with the same face and
                        // arrow as the scroll bars' down button.
                        for (int s = 0; s < 4; ++s) {
                            QRect r(s * 16, 0, 16, 16);
                            Face(p, r, State(s));
                            Arrow(p, r, 1, 7, ArrowColour(State(s)));
                        }
                    }});
    // Tab item: three 7-px slices (normal, hot, selected), 3-px ends and a middle column.
    list.push_back(
        {"TabItem.bmp", 21, 22, kPanel, [](QPainter& p) {
             // The third slice is the selected tab, not Pressed, so its colours are chosen here
             // and do not come from FaceColours.
             for (int s = 0; s < 3; ++s) {
                 QRect r(s * 7, 0, 7, 22);
                 QColor top = s == 2 ? QColor(255, 255, 255) : s == 1 ? kHotTop : QColor(236, 241, 248);
                 QColor bottom = s == 2 ? QColor(250, 252, 254) : s == 1 ? kHotBottom : QColor(214, 224, 238);
                 VGradient(p, r.adjusted(0, 1, 0, 0), top, bottom);
                 p.setPen(kBorder);
                 p.drawLine(r.left() + 1, 0, r.right() - 1, 0);
                 // The side lines run down to the last row, 21, and there is no bottom line, so
                 // the tab is open towards the page below it.
                 p.drawLine(r.left(), 1, r.left(), 21);
                 p.drawLine(r.right(), 1, r.right(), 21);
                 // The selected tab gets an accent line in row 1, directly under its border.
                 if (s == 2) {
                     p.setPen(kAccent);
                     p.drawLine(r.left() + 1, 1, r.right() - 1, 1);
                 }
             }
         }});

    list.push_back(ScrollArrow("ScrollVUp.bmp", 0));
    list.push_back(ScrollArrow("ScrollVDown.bmp", 1));
    list.push_back(ScrollArrow("ScrollHLeft.bmp", 2));
    list.push_back(ScrollArrow("ScrollHRight.bmp", 3));
    list.push_back(ScrollThumb("ScrollVThumb.bmp", true));
    list.push_back(ScrollThumb("ScrollHThumb.bmp", false));
    list.push_back(ScrollGrip("ScrollVGrip.bmp", true));
    list.push_back(ScrollGrip("ScrollHGrip.bmp", false));
    list.push_back(Track("ScrollVTrack.bmp", true));
    list.push_back(Track("ScrollHTrack.bmp", false));

    // Status bar: background (first column repeated), grip, separator.
    list.push_back({"StatBack.bmp", 4, 30, kPanel, [](QPainter& p) {
                        VGradient(p, QRect(0, 0, 4, 30), QColor(236, 241, 248), QColor(214, 224, 238));
                        p.setPen(kBorder);
                        p.drawLine(0, 0, 3, 0);
                    }});
    list.push_back({"StatDrag.bmp", 18, 23, kPanel, [](QPainter& p) {
                        // The gradient is 30 rows high although the picture has 23; the rest is
                        // clipped. That keeps each row the same colour as in StatBack.bmp, so the
                        // grip does not stand out when it is drawn level with the top of the bar.
                        VGradient(p, QRect(0, 0, 18, 30), QColor(236, 241, 248), QColor(214, 224, 238));
                        p.setPen(kBorder);
                        p.drawLine(0, 0, 17, 0);
                        // Six dots form a triangle with its right angle at the lower right: three
                        // at x = 14 (y = 19, 15, 11), two at x = 10 and one at x = 6.
                        for (int i = 0; i < 3; ++i)
                            for (int j = 0; i + j < 3; ++j)
                                p.fillRect(14 - 4 * i, 19 - 4 * j, 2, 2, kBorder);
                    }});
    list.push_back({"StatSep.bmp", 2, 17, kPanel, [](QPainter& p) {
                        // A dark column beside a white one looks like an engraved groove.
                        // ToolSep.bmp and MenuSep.bmp are made the same way.
                        p.fillRect(0, 0, 1, 17, kBorder);
                        p.fillRect(1, 0, 1, 17, Qt::white);
                    }});

    // Flex bars: two images side by side, closed then open.
    list.push_back({"FlxNav.bmp", 14, 100, kAccent, [](QPainter& p) {
                        for (int i = 0; i < 2; ++i) {
                            QRect r(i * 7, 0, 7, 100);
                            HGradient(p, r, QColor(83, 156, 255), QColor(62, 136, 244));
                            p.fillRect(r.left(), 0, 7, 1, kAccentDark);
                            p.fillRect(r.left(), 99, 7, 1, kAccentDark);
                            // The closed bar's arrow points right and the open one's left. An
                            // arrow of size 6 is three pixels deep, so it fits the bar's seven.
                            Arrow(p, QRectF(r), i ? 2 : 3, 6, Qt::white);
                        }
                    }});
    list.push_back({"FlxDets.bmp", 200, 7, kAccent, [](QPainter& p) {
                        for (int i = 0; i < 2; ++i) {
                            QRect r(i * 100, 0, 100, 7);
                            VGradient(p, r, QColor(83, 156, 255), QColor(62, 136, 244));
                            p.fillRect(r.left(), 0, 1, 7, kAccentDark);
                            p.fillRect(r.right(), 0, 1, 7, kAccentDark);
                            // Here the closed image has the arrow pointing up and the open one
                            // down.
                            Arrow(p, QRectF(r), i ? 1 : 0, 6, Qt::white);
                        }
                    }});
    list.push_back({"FlxOpBtn.bmp", 32, 16, kKey, [](QPainter& p) {
                        // Bare arrows on the key colour, up and then down, so whatever face the
                        // control has drawn stays visible around them.
                        Arrow(p, QRectF(0, 0, 16, 16), 0, 8, kAccentDark);
                        Arrow(p, QRectF(16, 0, 16, 16), 1, 8, kAccentDark);
                    }});

    // Picture buttons (magenta transparent).
    list.push_back({"ArrowDown.bmp", 16, 16, kKey,
                    [](QPainter& p) { Arrow(p, QRectF(0, 0, 16, 16), 1, 9, kAccentDark); }});
    auto transfer = [](const char* name, bool toFilter) {
        return Picture{name, 16, 16, kKey, [toFilter](QPainter& p) {
                           // The page and the arrow change sides with the direction: to the filter
                           // the page is on the left and the arrow leaves it to the right; the
                           // other way round, both are mirrored.
                           QRect page = toFilter ? QRect(1, 2, 8, 11) : QRect(7, 2, 8, 11);
                           p.setPen(kBorder);
                           p.setBrush(Qt::white);
                           p.drawRect(page);
                           p.setBrush(Qt::NoBrush);
                           p.setPen(kBorderOff);
                           // Grey lines stand for text. With page.top() 2 and page.bottom() 12
                           // they fall on rows 5, 7, 9 and 11, clear of the frame.
                           for (int y = page.top() + 3; y < page.bottom(); y += 2)
                               p.drawLine(page.left() + 2, y, page.right() - 2, y);
                           // The arrow is centred on (12, 8) or (4, 8) and four pixels deep,
                           // covering x from 10 to 14 or from 2 to 6, so it stays beside the page.
                           Arrow(p, toFilter ? QRectF(8, 3, 8, 10) : QRectF(0, 3, 8, 10), toFilter ? 3 : 2, 8,
                                 kAccent);
                       }};
    };
    list.push_back(transfer("EditFlt.bmp", true));
    list.push_back(transfer("FltEdit.bmp", false));

    list.push_back(Tile("ArrDml75.bmp", Normal));
    list.push_back(Tile("ArrSel75.bmp", Pressed));
    list.push_back(Tile("ArrDrg75.bmp", Hot));
    list.push_back({"ArrHnt75.bmp", 75, 21, kPanel, [](QPainter& p) {
                        p.fillRect(0, 0, 75, 21, QColor(250, 252, 254));
                        p.setPen(QPen(kAccent, 1, Qt::DashLine));
                        // One less than the picture both ways, because the pen adds a column and a
                        // row; at 75 x 21 the right and bottom dashes would fall outside.
                        p.drawRect(0, 0, 74, 20);
                    }});

    list.push_back({"GridHead.bmp", 4, 40, kPanel, [](QPainter& p) {
                        VGradient(p, QRect(0, 0, 4, 40), QColor(248, 250, 253), QColor(218, 228, 241));
                    }});
    // Both spellings are written, so either is found on a file system that tells upper and lower
    // case apart. Where it does not, the second write replaces the first with the same picture.
    for (const char* name : {"TreeBack.BMP", "TreeBack.bmp"})
        list.push_back({name, 64, 64, Qt::white, [](QPainter& p) {
                            VGradient(p, QRect(0, 0, 64, 64), QColor(255, 255, 255), QColor(248, 251, 255));
                        }});

    // Tool bars of the picking and chart frames.
    list.push_back({"ToolLeft.bmp", 10, 38, kPanel, [](QPainter& p) {
                        // ToolLeft.bmp, ToolBack.bmp and ToolPop.bmp share this gradient and the
                        // height of 38, so they join without a seam. Change them together.
                        VGradient(p, QRect(0, 0, 10, 38), QColor(246, 249, 253), QColor(214, 224, 238));
                        for (int y = 8; y < 30; y += 4)
                            p.fillRect(4, y, 2, 2, kBorder);
                    }});
    list.push_back({"ToolBack.bmp", 8, 38, kPanel, [](QPainter& p) {
                        VGradient(p, QRect(0, 0, 8, 38), QColor(246, 249, 253), QColor(214, 224, 238));
                    }});
    list.push_back({"ToolSep.bmp", 2, 26, kPanel, [](QPainter& p) {
                        p.fillRect(0, 0, 1, 26, kBorder);
                        p.fillRect(1, 0, 1, 26, Qt::white);
                    }});
    list.push_back({"ToolPop.bmp", 60, 38, kPanel, [](QPainter& p) {
                        for (int s = 0; s < 4; ++s) {
                            QRect r(s * 15, 0, 15, 38);
                            VGradient(p, r, QColor(246, 249, 253), QColor(214, 224, 238));
                            // Inset by one pixel at the sides and four at the top and bottom, so
                            // the bar's gradient remains around the raised face.
                            if (s == Hot || s == Pressed)
                                Face(p, r.adjusted(1, 4, -1, -4), State(s));
                            Arrow(p, QRectF(r), 1, 7, ArrowColour(State(s)));
                        }
                    }});
    list.push_back({"MenuSep.bmp", 2, 15, kPanel, [](QPainter& p) {
                        p.fillRect(0, 0, 1, 15, kBorder);
                        p.fillRect(1, 0, 1, 15, Qt::white);
                    }});
    // One picture per button of the picking tool bars, in button order.
    const std::vector<const char*> picking = {"下载数据", "录入数据", "显示设置", "图表软件", "主控面板", "帮助", "退出系统"};
    // The same buttons without the fourth of the list above, so this strip is 504 pixels wide and
    // the later buttons sit one place further left.
    const std::vector<const char*> picking3 = {"下载数据", "录入数据", "显示设置", "主控面板", "帮助", "退出系统"};
    // Seven buttons again, with a different program in fourth place.
    const std::vector<const char*> chart = {"下载数据", "录入数据", "显示设置", "选号软件",
                                            "主控面板", "帮助",     "退出系统"};
    // File name parts in the order of State: Sel goes with Pressed and Dis with Disabled. The loop
    // uses one index for both, so the two orders must stay equal.
    const char* states[] = {"Nor", "Hot", "Sel", "Dis"};
    // Twelve files in all: for Normal they are ToolNor.bmp, ToolNor2.bmp and ToolNor3.bmp.
    for (int s = 0; s < 4; ++s) {
        const std::string base = std::string("Tool") + states[s];
        list.push_back(ToolImages(base + ".bmp", State(s), picking));
        list.push_back(ToolImages(base + "2.bmp", State(s), chart));
        list.push_back(ToolImages(base + "3.bmp", State(s), picking3));
    }

    // Eight cells of 16 make a strip 128 wide. The disabled strip below has the same layout, so
    // one index serves both.
    list.push_back({"ToolIcons.bmp", 16 * kToolIcons, 16, kKey, [](QPainter& p) {
                        for (int i = 0; i < kToolIcons; ++i)
                            ToolIcon(p, i, false);
                    }});
    list.push_back({"ToolIconsDis.bmp", 16 * kToolIcons, 16, kKey, [](QPainter& p) {
                        for (int i = 0; i < kToolIcons; ++i)
                            ToolIcon(p, i, true);
                    }});

    // Number faces: one digit, two digits (00-99, which also covers 01-50 and the %d%d pairs), N.
    for (int d = 0; d <= 9; ++d)
        list.push_back(NumberPair("Num" + std::to_string(d) + ".bmp", QString::number(d)));
    for (int d = 0; d <= 99; ++d) {
        char name[16];
        // %02d keeps the leading zero, so 7 becomes Num07.bmp with the label 07 and does not
        // collide with Num7.bmp from the loop above. The longest name takes 10 of the 16 bytes,
        // terminator included.
        std::snprintf(name, sizeof name, "Num%02d.bmp", d);
        list.push_back(NumberPair(name, QString::asprintf("%02d", d)));
    }
    list.push_back(NumberPair("NumN.bmp", QStringLiteral("N")));
    return list;
}

} // namespace

// Draws and writes the pictures one after another. The result is 0 when all were written, 1 when
// at least one failed and 2 for a wrong number of arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <skin folder>\n", argv[0]);
        return 2;
    }
    // Has to come before the QGuiApplication is made, as that is when the platform plugin is
    // chosen. With offscreen the program needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Not used by name, but drawing text needs the font system that this object sets up, so it
    // must exist before the first picture.
    QGuiApplication app(argc, argv);
    const std::string folder = argv[1];
    int failures = 0;
    for (const Picture& picture : Pictures()) {
        // A format without transparency, so magenta is stored as a plain colour and reaches the
        // file unchanged.
        QImage image(picture.width, picture.height, QImage::Format_RGB32);
        image.fill(picture.fill);
        {
            // The inner block ends the painter before the pixels are read, so that its drawing is
            // complete and the image is no longer being painted on.
            QPainter painter(&image);
            picture.draw(painter);
        }
        // The folder is not created here; if it is missing, all pictures fail. A failure is
        // reported and counted, and the run goes on, so one pass names all files that could not be
        // written.
        if (!WriteBmp(image, folder + "/" + picture.name)) {
            std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), picture.name.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
