// The yardstick of the start-up benchmark: the smallest Qt Widgets program that maps a window of
// the main window's default size and shows one label across its middle, so that the time to its
// first drawn content can be read as the program's is.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("bare"), &window), 0, Qt::AlignCenter);
    window.resize(1280, 860);
    window.show();
    return QApplication::exec();
}
