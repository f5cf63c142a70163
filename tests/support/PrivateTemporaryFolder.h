#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// Points the system's temporary folder at a folder of this test's own while it lives, so a
// check that no temporary folder stays behind cannot see one that another test run is using.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder() : m_saved(qgetenv("TMPDIR")) { qputenv("TMPDIR", m_dir.path().toLocal8Bit()); }
    ~PrivateTemporaryFolder() {
        if (m_saved.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_saved);
    }
    PrivateTemporaryFolder(const PrivateTemporaryFolder &) = delete;
    PrivateTemporaryFolder &operator=(const PrivateTemporaryFolder &) = delete;

private:
    QByteArray m_saved;
    QTemporaryDir m_dir;
};
