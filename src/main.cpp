#include "app/ProgramEntry.h"
#include "app/views/MainWindow.h"

#include <QApplication>
#include <QProcessEnvironment>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovenrik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dovenrik"));
    QApplication::setApplicationVersion(QStringLiteral(DOVENRIK_VERSION));
    // Closing the main window does not end the program; it is reopened from the tray or menu.
    QApplication::setQuitOnLastWindowClosed(false);

    if (ProgramEntry::isTestHostProcess(QProcessEnvironment::systemEnvironment())) {
        // A test host: no window, no controllers, no settings touched.
        return QApplication::exec();
    }

    MainWindow window;
    window.show();
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, [] {
        // Until the shell's tray icon exists, closing the only window ends the program.
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
