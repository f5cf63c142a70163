#pragma once

#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A temporary tree to scan: files with a size and a date, folders and links.
struct CleanupTree {
    QTemporaryDir dir;

    QString path(const QString &relative) const { return QDir::cleanPath(dir.filePath(relative)); }
    QString file(const QString &relative, int bytes = 1, const QDateTime &modified = {}) const {
        const QString at = path(relative);
        TestSupport::writeFile(at, QByteArray(bytes, 'x'));
        if (modified.isValid()) {
            QFile handle(at);
            if (handle.open(QIODevice::ReadWrite))
                handle.setFileTime(modified, QFileDevice::FileModificationTime);
        }
        return at;
    }
    QString folder(const QString &relative) const {
        QDir().mkpath(path(relative));
        return path(relative);
    }
    // An archive of the app with this bundle identifier, as Xcode writes its Info.plist.
    static QByteArray archiveInfo(const QString &bundleIdentifier) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>Name</key><string>MyApp</string><key>ApplicationProperties</key><dict>"
               "<key>CFBundleIdentifier</key><string>" +
               bundleIdentifier.toUtf8() +
               "</string>"
               "<key>CFBundleShortVersionString</key><string>1.0</string><key>CFBundleVersion</key><string>1</string>"
               "</dict></dict></plist>\n";
    }
    QString archive(const QString &relative, const QString &bundleIdentifier) const {
        TestSupport::writeFile(path(relative + QStringLiteral("/Info.plist")), archiveInfo(bundleIdentifier));
        return path(relative);
    }
    // A named pipe, which an outside file reader must refuse without waiting on it.
    QString pipe(const QString &relative) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        EXPECT_EQ(::mkfifo(QFile::encodeName(path(relative)).constData(), 0600), 0) << relative.toStdString();
        return path(relative);
    }
    QString link(const QString &relative, const QString &target) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile::link(target, path(relative));
        return path(relative);
    }
};
