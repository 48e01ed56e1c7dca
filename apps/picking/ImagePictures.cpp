// Draws the pictures the picking application reads from the image folder: the tool bar's logo
// "vw_adv.bmp" (209 x 38), the view's background "ZovBk.jpg" and the frame's icon "ZovMain.ico".
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QString>
#include <cstdio>

namespace {
// The format is named explicitly instead of being derived from the file extension. A failure is
// reported with its path and returned, so main can still write the other pictures.
bool Save(const QImage& image, const QString& path, const char* format) {
    if (image.save(path, format))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    return false;
}

// A new QImage holds uninitialised pixels, so the gradient has to cover the whole rectangle before
// anything else is drawn.
QImage Logo() {
    QImage image(209, 38, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 38);
    g.setColorAt(0, QColor(247, 248, 253));
    g.setColorAt(1, QColor(219, 227, 240));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // The circles start at x = 10, 26 and 42 and are 18 wide, so neighbours overlap by 2. The last
    // one ends at 60, just before the text at 66.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(62 + 20 * i, 136 + 10 * i, 244));
        p.drawEllipse(QRectF(10 + i * 16, 10, 18, 18));
    }
    QFont f;
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(45, 77, 136));
    p.drawText(QRect(66, 0, 140, 38), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8("选号 · 缩水 · 分析"));
    return image;
}

QImage Background() {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 800, 600);
    g.setColorAt(0, QColor(250, 252, 254));
    g.setColorAt(1, QColor(214, 226, 244));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Each step moves the circle right and up, enlarges it and makes it less transparent: alpha
    // runs from 18 to 54, the radius from 60 to 141. The last circle, centred at x = 722, is cut
    // off by the right edge.
    for (int i = 0; i < 10; ++i) {
        p.setBrush(QColor(62, 136, 244, 18 + 4 * i));
        p.drawEllipse(QPointF(560 + 18 * i, 380 - 12 * i), 60.0 + 9 * i, 60.0 + 9 * i);
    }
    QFont f;
    f.setPixelSize(36);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(45, 77, 136, 160));
    p.drawText(QRect(60, 220, 500, 60), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("选号软件"));
    f.setPixelSize(16);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(74, 78, 89, 170));
    p.drawText(QRect(62, 280, 500, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("从左侧的功能列表选择要使用的功能"));
    return image;
}

// ARGB with a transparent fill keeps the corners outside the disc see-through. The 2 pixel pen
// reaches from 1 to 31, inside the 32 pixel image.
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

// Returns 2 for a wrong argument count, 1 when a picture could not be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <image folder>\n", argv[0]);
        return 2;
    }
    // Must precede the QGuiApplication, which picks its platform plugin on construction;
    // "offscreen" needs no display. The application must in turn exist before text is drawn.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    bool ok = Save(Logo(), folder + "vw_adv.bmp", "BMP");
    // Save stands left of the && so that it runs even after an earlier failure.
    ok = Save(Background(), folder + "ZovBk.jpg", "JPG") && ok;
    ok = Save(Icon(), folder + "ZovMain.ico", "ICO") && ok;
    return ok ? 0 : 1;
}
