#pragma once

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Fake JDK homes and a fake java_home written by a test: each bin/java prints the given
// "java -version" text on standard error, as a real launcher does, and notes every run in
// runs.log beside the homes.
class FakeJDKs {
public:
    explicit FakeJDKs(QString root) : m_root(std::move(root)) {}

    // home is made relative to the root; returns its full path.
    QString make(const QString &home, const QString &versionText) const {
        const QString path = m_root + u'/' + home;
        QString script = QStringLiteral("#!/bin/sh\necho \"%1\" >> '%2/runs.log'\ncat >&2 <<'EOF'\n%3\nEOF\n")
                             .arg(path, m_root, versionText);
        writeExecutable(path + QStringLiteral("/bin/java"), script.toUtf8());
        return path;
    }
    static QString openJDK(const QString &version, const QString &build = QStringLiteral("OpenJDK Runtime Environment")) {
        return QStringLiteral("openjdk version \"%1\" 2024-01-16\n%2 (build %1+7)").arg(version, build);
    }
    // How often the java of home ran.
    int runs(const QString &homePath) const {
        return QString::fromUtf8(TestSupport::readFile(m_root + QStringLiteral("/runs.log")))
            .split(u'\n', Qt::SkipEmptyParts)
            .count(homePath);
    }
    const QString &root() const { return m_root; }

    static void writeExecutable(const QString &path, const QByteArray &bytes) {
        TestSupport::writeFile(path, bytes);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString m_root;
};
