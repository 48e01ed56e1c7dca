// Draws the pictures the upgrade programs carry in their resources (ids 130 to 145) as 24-bit BMP
// files "<id>.bmp" into the folder given, the ones the toolkit's controls draw also under the
// toolkit's names; the build packs them into the programs.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

enum State { kNormal, kHot, kPressed, kDisabled };

// Colours of a face by state: light top, darker bottom, frame.
struct Shade {
    QColor top, bottom, frame;
};
Shade ShadeOf(int state) {
    static const Shade shades[] = {
        {QColor(255, 255, 255), QColor(221, 231, 243), QColor(127, 157, 185)},
        {QColor(250, 253, 255), QColor(198, 222, 250), QColor(60, 127, 203)},
        {QColor(186, 208, 236), QColor(219, 231, 247), QColor(42, 82, 142)},
        {QColor(240, 240, 238), QColor(234, 234, 231), QColor(201, 199, 186)},
    };
    return shades[state];
}

// A gradient across r: along its height (down) or along its width.
void Fill(QPainter& p, const QRect& r, const QColor& from, const QColor& to, bool down) {
    QLinearGradient g(r.topLeft(), down ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(r, g);
}

// A state face in r with a frame whose corners are cut by a pixel; across marks a face that
// runs along the width (a vertical bar's pieces are shaded from left to right).
void StateFace(QPainter& p, const QRect& r, int state, bool across = false) {
    const Shade s = ShadeOf(state);
    Fill(p, r, s.top, s.bottom, !across);
    p.setPen(s.frame);
    p.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
    p.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
    p.drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
    p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
}

// A small filled arrow in r pointing up (0), down (1), left (2) or right (3).
void Pointer(QPainter& p, const QRect& r, int direction, const QColor& colour) {
    const QPointF c = QRectF(r).center();
    QPolygonF shape;
    const double a = 3.5, b = 2;
    switch (direction) {
    case 0:
        shape << QPointF(c.x() - a, c.y() + b) << QPointF(c.x() + a, c.y() + b) << QPointF(c.x(), c.y() - b);
        break;
    case 1:
        shape << QPointF(c.x() - a, c.y() - b) << QPointF(c.x() + a, c.y() - b) << QPointF(c.x(), c.y() + b);
        break;
    case 2:
        shape << QPointF(c.x() + b, c.y() - a) << QPointF(c.x() + b, c.y() + a) << QPointF(c.x() - b, c.y());
        break;
    default:
        shape << QPointF(c.x() - b, c.y() - a) << QPointF(c.x() - b, c.y() + a) << QPointF(c.x() + b, c.y());
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(shape);
    p.setBrush(Qt::NoBrush);
}

struct Picture {
    int id, width, height;
    std::function<void(QPainter&)> draw;
};

// The toolkit's name of a picture its controls draw; null for the others.
const char* ToolkitName(int id) {
    static const struct {
        int id;
        const char* name;
    } names[] = {{130, "DlgCap"},      {131, "DlgClose"},     {132, "Button"},       {136, "ScrollVUp"},
                 {144, "ScrollVDown"}, {143, "ScrollVThumb"}, {145, "ScrollVGrip"},  {142, "ScrollVTrack"},
                 {140, "ScrollHLeft"}, {141, "ScrollHRight"}, {138, "ScrollHThumb"}, {139, "ScrollHGrip"},
                 {137, "ScrollHTrack"}};
    for (const auto& n : names)
        if (n.id == id)
            return n.name;
    return nullptr;
}

// Arrow buttons of a scroll bar: four 16 x 16 states stacked (vertical) or side by side.
Picture ArrowStates(int id, int direction) {
    const bool vertical = direction < 2;
    return {id, vertical ? 16 : 64, vertical ? 64 : 16, [=](QPainter& p) {
                for (int s = 0; s < 4; ++s) {
                    const QRect r = vertical ? QRect(0, 16 * s, 16, 16) : QRect(16 * s, 0, 16, 16);
                    StateFace(p, r, s, vertical);
                    Pointer(p, r, direction, s == kDisabled ? QColor(201, 199, 186) : QColor(45, 77, 136));
                }
            }};
}

// Thumb of a bar: three 7-pixel states (normal, hot, pressed) along its length; pixel 3 of each is
// the middle that is repeated, so the frame's ends stay in pixels 0-2 and 4-6.
Picture ThumbStates(int id, bool vertical) {
    return {id, vertical ? 16 : 21, vertical ? 21 : 16, [=](QPainter& p) {
                p.fillRect(QRect(0, 0, vertical ? 16 : 21, vertical ? 21 : 16), QColor(240, 244, 249));
                for (int s = 0; s < 3; ++s) {
                    const Shade sh = ShadeOf(s);
                    const QRect r = vertical ? QRect(1, 7 * s, 14, 7) : QRect(7 * s, 1, 7, 14);
                    Fill(p, r, sh.top, sh.bottom, !vertical);
                    p.setPen(sh.frame);
                    if (vertical) {
                        p.drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
                        p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
                        p.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
                        p.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
                    } else {
                        p.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
                        p.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
                        p.drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
                        p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
                    }
                }
            }};
}

// Grip drawn on the thumb's middle: three 20-pixel states with three ridges.
Picture GripStates(int id, bool vertical) {
    return {id, vertical ? 16 : 60, vertical ? 60 : 16, [=](QPainter& p) {
                for (int s = 0; s < 3; ++s) {
                    const Shade sh = ShadeOf(s);
                    const QRect r = vertical ? QRect(0, 20 * s, 16, 20) : QRect(20 * s, 0, 20, 16);
                    Fill(p, r, sh.top, sh.bottom, !vertical);
                    const QPoint c = r.center();
                    for (int k = -2; k <= 2; k += 2) {
                        p.setPen(sh.frame);
                        if (vertical)
                            p.drawLine(c.x() - 3, c.y() + k, c.x() + 3, c.y() + k);
                        else
                            p.drawLine(c.x() + k, c.y() - 3, c.x() + k, c.y() + 3);
                        p.setPen(Qt::white);
                        if (vertical)
                            p.drawLine(c.x() - 3, c.y() + k + 1, c.x() + 3, c.y() + k + 1);
                        else
                            p.drawLine(c.x() + k + 1, c.y() - 3, c.x() + k + 1, c.y() + 3);
                    }
                }
            }};
}

// The banner of the upgrade program's main dialog: a blue panel with a rising arrow over a disk.
void Banner(QPainter& p) {
    const QRect all(0, 0, 164, 289);
    Fill(p, all, QColor(70, 132, 214), QColor(20, 62, 128), true);
    p.setRenderHint(QPainter::Antialiasing);
    // Soft rings in the background.
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(QColor(255, 255, 255, 28 + 8 * k), 2));
        p.drawEllipse(QPointF(82, 120), 30.0 + 16 * k, 30.0 + 16 * k);
    }
    // A disk (the installed software) and the arrow of the new version rising from it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 236, 250));
    p.drawEllipse(QRectF(42, 150, 80, 26));
    p.setBrush(QColor(186, 206, 236));
    p.drawRect(QRectF(42, 138, 80, 25));
    p.setBrush(QColor(240, 246, 255));
    p.drawEllipse(QRectF(42, 126, 80, 26));
    QPainterPath arrow;
    arrow.moveTo(82, 46);
    arrow.lineTo(112, 82);
    arrow.lineTo(94, 82);
    arrow.lineTo(94, 128);
    arrow.lineTo(70, 128);
    arrow.lineTo(70, 82);
    arrow.lineTo(52, 82);
    arrow.closeSubpath();
    QLinearGradient g(QPointF(82, 46), QPointF(82, 128));
    g.setColorAt(0, QColor(150, 230, 110));
    g.setColorAt(1, QColor(54, 160, 60));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawPath(arrow);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Its name below.
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 200, 164, 30), Qt::AlignCenter, QString::fromUtf8("智能升级"));
    font.setPixelSize(12);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(214, 228, 248));
    p.drawText(QRect(0, 232, 164, 20), Qt::AlignCenter, QString::fromUtf8("下载 · 校验 · 更新"));
    p.setPen(QColor(255, 255, 255, 90));
    p.drawLine(24, 262, 140, 262);
}

std::vector<Picture> Pictures() {
    std::vector<Picture> list;
    // 130 caption band: columns 0-5 left end, 6 middle, 7-12 right end.
    list.push_back({130, 13, 29, [](QPainter& p) {
                        Fill(p, QRect(0, 0, 13, 29), QColor(92, 152, 230), QColor(48, 102, 184), true);
                        p.setPen(QColor(158, 200, 250));
                        p.drawLine(0, 1, 12, 1);
                    }});
    // 131 close button: normal, hover, pressed, 45 x 24 each.
    list.push_back({131, 135, 24, [](QPainter& p) {
                        for (int s = 0; s < 3; ++s) {
                            const QRect r(45 * s, 0, 45, 24);
                            Fill(p, r, QColor(92, 152, 230), QColor(48, 102, 184), true);
                            if (s)
                                p.fillRect(r.adjusted(3, 3, -3, -3),
                                           s == 1 ? QColor(226, 88, 74) : QColor(168, 48, 40));
                            p.setPen(QPen(Qt::white, 2));
                            const QPoint c = r.center();
                            p.drawLine(c.x() - 4, c.y() - 4, c.x() + 4, c.y() + 4);
                            p.drawLine(c.x() - 4, c.y() + 4, c.x() + 4, c.y() - 4);
                        }
                    }});
    // 132 button face: normal, hover, pressed, disabled, 7 pixels each.
    list.push_back({132, 28, 21, [](QPainter& p) {
                        for (int s = 0; s < 4; ++s)
                            StateFace(p, QRect(7 * s, 0, 7, 21), s);
                    }});
    list.push_back({133, 164, 289, Banner});
    // 134 two sort arrows on magenta (carried, not shown).
    list.push_back({134, 32, 11, [](QPainter& p) {
                        p.fillRect(QRect(0, 0, 32, 11), QColor(255, 0, 255));
                        Pointer(p, QRect(0, 0, 16, 11), 0, QColor(128, 128, 128));
                        Pointer(p, QRect(16, 0, 16, 11), 1, QColor(128, 128, 128));
                    }});
    // 135 header item band: column 0 normal, 1 hot, 2 pressed.
    list.push_back({135, 3, 17, [](QPainter& p) {
                        for (int s = 0; s < 3; ++s) {
                            const Shade sh = ShadeOf(s);
                            Fill(p, QRect(s, 0, 1, 16), sh.top, sh.bottom, true);
                            p.setPen(s == 1 ? QColor(248, 169, 0) : sh.frame);
                            p.drawPoint(s, 16);
                        }
                    }});
    list.push_back(ArrowStates(136, 0));
    list.push_back(ArrowStates(144, 1));
    list.push_back(ArrowStates(140, 2));
    list.push_back(ArrowStates(141, 3));
    list.push_back(GripStates(145, true));
    list.push_back(GripStates(139, false));
    list.push_back(ThumbStates(143, true));
    list.push_back(ThumbStates(138, false));
    list.push_back({142, 16, 1, [](QPainter& p) {
                        Fill(p, QRect(0, 0, 16, 1), QColor(230, 236, 244), QColor(247, 249, 252), false);
                    }});
    list.push_back({137, 1, 16, [](QPainter& p) {
                        Fill(p, QRect(0, 0, 1, 16), QColor(230, 236, 244), QColor(247, 249, 252), true);
                    }});
    return list;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (const Picture& picture : Pictures()) {
        QImage image(picture.width, picture.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            picture.draw(painter);
        }
        std::vector<std::string> names{std::to_string(picture.id)};
        if (const char* name = ToolkitName(picture.id))
            names.push_back(name);
        for (const std::string& name : names) {
            const std::string path = std::string(argv[1]) + "/" + name + ".bmp";
            if (!image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "BMP")) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                ++failures;
            }
        }
    }
    return failures ? 1 : 0;
}
