#include "platform/FileReveal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
FileReveal *g_instance = nullptr;
}

FileReveal &FileReveal::instance() {
    if (!g_instance)
        g_instance = new FreedesktopFileReveal(QCoreApplication::instance());
    return *g_instance;
}

void FileReveal::setInstance(FileReveal *reveal) { g_instance = reveal; }

QStringList FreedesktopFileReveal::existingFileUrls(const QStringList &paths) {
    QStringList urls;
    for (const QString &path : paths)
        if (!path.isEmpty() && QFileInfo::exists(path))
            urls << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
    return urls;
}

void FreedesktopFileReveal::reveal(const QStringList &paths) {
    const QStringList urls = existingFileUrls(paths);
    if (urls.isEmpty())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << urls << QString();
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(QUrl(urls.first()).toLocalFile()).absolutePath());
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [folder](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (w->isError())
            QDesktopServices::openUrl(folder);
    });
}
