#include "app/ShellJobServices.h"

#include "platform/DesktopNotifications.h"
#include "platform/FileReveal.h"

#include <QGuiApplication>

namespace ShellJobServices {

void DesktopBuildNotifier::postBuildFinished(const QString &title, const QString &body, const QVariantMap &info, bool) {
    // The notification server plays its own sound for the category; none is set per message.
    if (DesktopNotifications *notifications = DesktopNotifications::instance())
        notifications->post(title, body, QStringLiteral("build.finished"), info);
}

void FileManagerReveal::reveal(const QStringList &paths) { FileReveal::instance().reveal(paths); }

JobEngineServices make() {
    JobEngineServices services;
    services.notifier = std::make_shared<DesktopBuildNotifier>();
    services.revealer = std::make_shared<FileManagerReveal>();
    services.isApplicationActive = [] {
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               && QGuiApplication::applicationState() == Qt::ApplicationActive;
    };
    return services;
}

} // namespace ShellJobServices
