#pragma once

#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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
    QString link(const QString &relative, const QString &target) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile::link(target, path(relative));
        return path(relative);
    }
};
