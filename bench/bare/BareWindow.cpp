// The yardstick of the start-up benchmark: the smallest Qt Widgets program that maps a window of
// the main window's default size and shows one label across its middle, so that the time to its
// first drawn content can be read as the program's is. Built once more with its label in Korean
// (DOVENRIK_BARE_KOREAN): the part of the start that finding and loading a Korean face takes,
// which any window showing the program's language pays.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto *layout = new QVBoxLayout(&window);
#ifdef DOVENRIK_BARE_KOREAN
    const QString text = QStringLiteral("빌드");
#else
    const QString text = QStringLiteral("bare");
#endif
    layout->addWidget(new QLabel(text, &window), 0, Qt::AlignCenter);
    window.resize(1280, 860);
    window.show();
    return QApplication::exec();
}
