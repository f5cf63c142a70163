#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QString>

// The headers and sources under a source root, each with its path below the root and its lines,
// for the tests that read the tree as text.
struct SourceFile {
    QString relative;
    bool readable = false;
    QList<QByteArray> lines;
};

inline QList<SourceFile> sourceFiles(const QString &srcRoot) {
    QList<SourceFile> files;
    const QDir root(srcRoot);
    QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        SourceFile file{root.relativeFilePath(path), false, {}};
        QFile handle(path);
        if (handle.open(QIODevice::ReadOnly)) {
            file.readable = true;
            file.lines = handle.readAll().split('\n');
        }
        files << file;
    }
    return files;
}
