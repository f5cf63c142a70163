#pragma once

#include "support/TestSupport.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// A small Gradle project tree written by a test into a temporary folder.
class ProjectFixture {
public:
    ProjectFixture() { EXPECT_TRUE(m_dir.isValid()); }
    ProjectFixture(std::initializer_list<std::pair<const char *, const char *>> files) : ProjectFixture() {
        for (const auto &[path, text] : files)
            write(QString::fromUtf8(path), QByteArray(text));
    }

    QString root() const { return QDir::cleanPath(m_dir.path()); }
    QString path(const QString &relative) const { return QDir(root()).filePath(relative); }
    void write(const QString &relative, const QByteArray &bytes) const { TestSupport::writeFile(path(relative), bytes); }
    void mkdir(const QString &relative) const { QDir().mkpath(path(relative)); }

private:
    QTemporaryDir m_dir;
};

inline QString qs(const char *utf8) { return QString::fromUtf8(utf8); }
inline std::string s(const QString &text) { return text.toStdString(); }
