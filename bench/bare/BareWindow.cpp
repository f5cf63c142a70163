// The yardstick of the start-up benchmark: the smallest Qt Widgets program that maps a window of
// the main window's default size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(1280, 860);
    window.show();
    return QApplication::exec();
}
