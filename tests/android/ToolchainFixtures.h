#pragma once

#include "hosttools/HostTools.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Sets (or, with nullopt, removes) one environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char *name, const std::optional<QString> &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value)
            qputenv(name, value->toUtf8());
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// A host whose home and default SDK folder are the test's, without the machine's packaged SDK;
// the real ps and which.
inline HostTools fakeHost(const QString &home) {
    HostTools host = HostTools::forHost(HostTools::Host::linux, home);
    host.jdkContainers.clear();
    host.androidSDKPackaged.clear();
    return host;
}

inline void writeExecutable(const QString &path, const QByteArray &script) {
    TestSupport::writeFile(path, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
