// Draws the pictures the two applications read from the image folder: the tool bars' logos
// (209 x 38, "vw_adv.bmp" of the picking frame and "VezadAdv.bmp" of the chart frame), the views'
// welcome backgrounds ("ZovBk.jpg" and "VezadBk.jpg") and the frames' icon "ZovMain.ico".
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <cstdio>

namespace {
// The failure is reported here with its path; callers only need the result.
bool Save(const QImage& image, const QString& path, const char* format) {
    if (image.save(path, format))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    return false;
}

// A new QImage holds undefined pixels, so the gradient has to cover the whole picture before
// anything else is drawn.
QImage Logo(const char* banner) {
    QImage image(209, 38, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 38);
    g.setColorAt(0, QColor(247, 248, 253));
    g.setColorAt(1, QColor(219, 227, 240));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // The discs are 18 wide but 16 apart, so neighbours overlap by 2; the last ends at x = 60,
    // left of the text at 66.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(62 + 20 * i, 136 + 10 * i, 244));
        p.drawEllipse(QRectF(10 + i * 16, 10, 18, 18));
    }
    QFont f;
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(45, 77, 136));
    p.drawText(QRect(66, 0, 140, 38), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(banner));
    return image;
}

// Changes the painter's font and pen and does not restore them, so the backgrounds call it last.
void WelcomeText(QPainter& p, const char* title, const char* hint) {
    QFont f;
    f.setPixelSize(36);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(45, 77, 136, 160));
    p.drawText(QRect(60, 220, 500, 60), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(title));
    f.setPixelSize(16);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(74, 78, 89, 170));
    p.drawText(QRect(62, 280, 600, 30), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(hint));
}

// Leaves antialiasing on and the pen off, which the shapes drawn next rely on to have no outline.
void BlankBackground(QPainter& p, const QImage& image) {
    QLinearGradient g(0, 0, 800, 600);
    g.setColorAt(0, QColor(250, 252, 254));
    g.setColorAt(1, QColor(214, 226, 244));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
}

// The picking view: rising discs.
QImage PickingBackground() {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    BlankBackground(p, image);
    // Each disc is higher, larger and more opaque: the first has centre (560, 380), radius 60 and
    // alpha 18, the last centre (722, 272), radius 141 and alpha 54, cut off by the right edge.
    for (int i = 0; i < 10; ++i) {
        p.setBrush(QColor(62, 136, 244, 18 + 4 * i));
        p.drawEllipse(QPointF(560 + 18 * i, 380 - 12 * i), 60.0 + 9 * i, 60.0 + 9 * i);
    }
    WelcomeText(p, "选号软件", "从左侧的功能列表选择要使用的功能");
    return image;
}

// The chart view: a column chart under a trend line.
QImage ChartBackground() {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    BlankBackground(p, image);
    const int heights[] = {120, 190, 150, 240, 200, 290, 250, 330};
    QPolygonF line;
    // Subtracting the height from 520 puts all columns on one base line. The first, 120 high, has
    // its top at 400 and its trend point 24 above, at (483, 376).
    for (int i = 0; i < 8; ++i) {
        const QRectF bar(470 + i * 38, 520 - heights[i], 26, heights[i]);
        p.setBrush(QColor(62, 136, 244, 40 + 10 * i));
        p.drawRect(bar);
        line << QPointF(bar.center().x(), bar.top() - 24);
    }
    p.setPen(QPen(QColor(220, 70, 60, 190), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    p.setBrush(QColor(220, 70, 60, 190));
    for (const QPointF& point : line)
        p.drawEllipse(point, 5, 5);
    p.setPen(Qt::NoPen);
    WelcomeText(p, "图表软件", "从左侧的图表列表选择要查看的走势图、分布图或统计图");
    return image;
}

// The alpha format and the transparent fill keep the corners outside the disc see-through.
QImage Icon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(45, 77, 136), 2));
    p.setBrush(QColor(62, 136, 244));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    QFont f;
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Z"));
    return image;
}
} // namespace

// Exit code 2 means wrong usage, 1 that at least one picture could not be written, 0 success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <image folder>\n", argv[0]);
        return 2;
    }
    // Qt picks its platform when the application object is made, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    bool ok = Save(Logo("选号 · 缩水 · 分析"), folder + "vw_adv.bmp", "BMP");
    // Save stands left of &&, so the remaining pictures are still written after a failure.
    ok = Save(Logo("走势 · 分布 · 统计"), folder + "VezadAdv.bmp", "BMP") && ok;
    ok = Save(PickingBackground(), folder + "ZovBk.jpg", "JPG") && ok;
    ok = Save(ChartBackground(), folder + "VezadBk.jpg", "JPG") && ok;
    ok = Save(Icon(), folder + "ZovMain.ico", "ICO") && ok;
    return ok ? 0 : 1;
}
