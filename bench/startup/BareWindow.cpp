// The yardstick of the start-up benchmark: a Qt program that makes its application and shows a
// plain window of the launcher's size with a line of text (a window with text needs the fonts
// set up, as every window of the suite does), and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QString::fromUtf8("当前彩票：福彩3D"));
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(444, 336); // the launcher's 296 x 224 dialog units
    window.show();
    return app.exec();
}
