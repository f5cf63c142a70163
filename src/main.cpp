#include "app/AppLanguage.h"
#include "app/ProgramEntry.h"
#include "app/views/DovenrikApp.h"
#include "platform/Defaults.h"
#include "platform/ProcessMemory.h"
#include "platform/QuitSignals.h"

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

    // A second launch only brings the running window to the front; nothing of its own starts.
    const std::unique_ptr<ProgramEntry::SingleInstance> instance = ProgramEntry::SingleInstance::forThisUser();
    if (instance->claim() == ProgramEntry::SingleInstance::Claim::alreadyRunning)
        return 0;
    // Key and password folders a crashed or killed run left behind; no build of this run has
    // started yet, and (when this run holds the lock) no other instance runs.
    instance->sweepLeftoverTemporaryFolders();
    // From here a logout, `kill` or Ctrl+C quits through the event loop, so the queue and the
    // history write what they hold, as they do when the user quits.
    const QuitSignals quitSignals;

    // The display language is read once, at start-up; a change takes effect at the next start.
    QTranslator translator, qtTranslator;
    AppLanguages::installTranslator(Defaults::standard(), translator);
    AppLanguages::installQtTranslator(Defaults::standard(), qtTranslator);
    AppLanguages::applyDisplayLocale(Defaults::standard());

    DovenrikApp dovenrik(Defaults::standard());
    QObject::connect(instance.get(), &ProgramEntry::SingleInstance::activationRequested, &dovenrik,
                     &DovenrikApp::openMainWindow);
    dovenrik.start();
    return QApplication::exec();
}
