#include "app/AppLanguage.h"
#include "app/ProgramEntry.h"
#include "app/views/DovenrikApp.h"
#include "platform/Defaults.h"
#include "platform/ProcessMemory.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QTranslator>

int main(int argc, char *argv[]) {
    ProcessMemory::keepFreedBlocksForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovenrik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dovenrik"));
    QApplication::setApplicationVersion(QStringLiteral(DOVENRIK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("dovenrik"));
    // Closing the main window does not end the program; it comes back from the tray or the menu.
    QApplication::setQuitOnLastWindowClosed(false);

    if (ProgramEntry::isTestHostProcess(QProcessEnvironment::systemEnvironment())) {
        // A test host: no window, no controllers, no settings touched.
        return QApplication::exec();
    }

    // The display language is read once, at start-up; a change takes effect at the next start.
    QTranslator translator;
    AppLanguages::installTranslator(Defaults::standard(), translator);

    DovenrikApp dovenrik(Defaults::standard());
    dovenrik.start();
    return QApplication::exec();
}
