#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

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

// Every line under srcRoot that pattern matches (trimmed), but those skip lets through, as
// "file:line: text", sorted; a file that cannot be read as "file: unreadable".
inline QStringList matchingLines(const QString &srcRoot, const QRegularExpression &pattern,
                                 const std::function<bool(const QString &relative, const QString &line)> &skip) {
    QStringList found;
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        if (!file.readable) {
            found << file.relative + QStringLiteral(": unreadable");
            continue;
        }
        for (qsizetype i = 0; i < file.lines.size(); ++i) {
            const QString text = QString::fromUtf8(file.lines.at(i)).trimmed();
            if (pattern.match(text).hasMatch() && !skip(file.relative, text))
                found << QStringLiteral("%1:%2: %3").arg(file.relative).arg(i + 1).arg(text);
        }
    }
    found.sort();
    return found;
}
