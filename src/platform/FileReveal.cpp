#include "platform/FileReveal.h"

#include "platform/ProcessRunner.h"
#include "platform/ResultGuard.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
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

FreedesktopFileReveal::FreedesktopFileReveal(QObject *parent, QString opener)
    : FileReveal(parent), m_opener(std::move(opener)) {}

QStringList FreedesktopFileReveal::existingFileUrls(const QStringList &paths) {
    QStringList urls;
    for (const QString &path : paths)
        if (!path.isEmpty() && QFileInfo::exists(path))
            urls << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
    return urls;
}

void FreedesktopFileReveal::reveal(const QStringList &paths) {
    show(paths, [this](const QString &path) { emit revealFailed(path); });
}

void FreedesktopFileReveal::revealUnasked(const QStringList &paths, Failed failed) { show(paths, std::move(failed)); }

void FreedesktopFileReveal::show(const QStringList &paths, Failed failed) {
    const QStringList urls = existingFileUrls(paths);
    if (urls.isEmpty())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << urls << QString();
    const QString path = QUrl(urls.first()).toLocalFile();
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path, failed](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (w->isError())
            openFolder(QFileInfo(path).absolutePath(), path, failed);
    });
}

QCoro::Task<void> FreedesktopFileReveal::openFolder(QString folder, QString path, Failed failed) {
    const ResultGuard guard(this);
    bool opened = false;
    if (!m_opener.isEmpty()) {
        // The opener's exit status is what tells: xdg-open that finds no program for a folder
        // prints "no method available" and exits 3, where QDesktopServices only reports that it
        // started it.
        ProcessRunner::Options options;
        options.label = QStringLiteral("xdg-open");
        // The file manager it starts, and whatever the user opens from there, are the user's.
        options.handedToUser = true;
        options.timeout = std::chrono::seconds(30);
        options.captureStderr = true;
        // What the opener starts may keep its output open; the status is known before that closes.
        options.pipeWait = std::chrono::seconds(1);
        const QStringList arguments{folder};
        try {
            auto running = ProcessRunner::runInBackground(m_opener, arguments, options, {},
                                                          std::make_shared<ProcessRunner::RunControl>());
            const ProcessRunner::Result result = co_await std::move(running);
            // Still running at the limit: it stays in front with the folder it opened.
            opened = result.leftRunning || (result.status == 0 && !result.signal);
        } catch (...) {
            // It could not start: nothing showed the folder.
        }
    }
    if (guard.stillCurrent() && !opened && failed) failed(path);
}
