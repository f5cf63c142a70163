#include "app/AppBundleInfo.h"
#include "app/AppLanguage.h"
#include "app/ProgramEntry.h"
#include "app/views/DovenrikApp.h"
#include "platform/Defaults.h"
#include "platform/ProcessMemory.h"
#include "platform/QuitSignals.h"
#include "platform/ToolSessions.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QTranslator>

#include <future>

int main(int argc, char *argv[]) {
    ProcessMemory::keepFreedBlocksForReuse();
    // The names come first: the instance lock's folder is named after the application.
    QApplication::setApplicationName(QStringLiteral("Dovenrik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dovenrik"));
    QApplication::setApplicationVersion(QStringLiteral(DOVENRIK_VERSION));
    // The installed desktop entry, the icon and the notifications' sender all go by this id.
    QApplication::setDesktopFileName(QString::fromLatin1(AppBundleInfo::bundleIdentifier));
    if (const auto answered = ProgramEntry::answerCommandLine(argc, argv))
        return *answered;
    const bool testHost = ProgramEntry::isTestHostProcess(QProcessEnvironment::systemEnvironment());

    // A second launch only brings the running window to the front; nothing of its own starts.
    // The lock is taken while the application object is made, which is mostly waiting on the
    // display server.
    std::unique_ptr<ProgramEntry::SingleInstance> instance;
    std::future<ProgramEntry::SingleInstance::Lock> lock;
    if (!testHost) {
        instance = ProgramEntry::SingleInstance::forThisUser();
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        // A restart after a language change waits for the instance that started it to let go.
        const auto start = ProgramEntry::SingleInstance::startOf(arguments);
        lock = std::async(std::launch::async, [guard = instance.get(), start] {
            const auto taken = guard->takeLock(start);
            // Key and password folders a crashed or killed run left behind; no build of this
            // run has started yet, and (when this run holds the lock) no other instance runs.
            guard->sweepLeftoverTemporaryFolders();
            return taken;
        });
    }

    QApplication app(argc, argv);
    // Closing the main window does not end the program; it comes back from the tray or the menu.
    QApplication::setQuitOnLastWindowClosed(false);

    if (testHost) {
        // A test host: no window, no controllers, no settings touched.
        return QApplication::exec();
    }
    if (instance->claim(lock.get()) == ProgramEntry::SingleInstance::Claim::alreadyRunning)
        return 0;
    // From here a logout, `kill` or Ctrl+C quits through the event loop, so the queue and the
    // history write what they hold, as they do when the user quits.
    const QuitSignals quitSignals;

    // The display language is read once, at start-up; a change takes effect at the next start.
    QTranslator translator, qtTranslator;
    AppLanguages::installTranslator(Defaults::standard(), translator);
    AppLanguages::installQtTranslator(Defaults::standard(), qtTranslator);
    AppLanguages::applyDisplayLocale(Defaults::standard());
    AppLanguages::applyFontLanguage(Defaults::standard());

    DovenrikApp dovenrik(Defaults::standard());
    QObject::connect(instance.get(), &ProgramEntry::SingleInstance::activationRequested, &dovenrik,
                     &DovenrikApp::openMainWindow);
    dovenrik.start();
    const int status = QApplication::exec();
    ToolSessions::releaseAtExit();
    return status;
}
