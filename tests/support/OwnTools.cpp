#include "support/OwnTools.h"

#include "support/FakeJDK.h"

#include <QDir>

namespace TestSupport {

HostTools ownHost(const QString &folder) {
    const QString root = QDir::cleanPath(folder);
    HostTools host = HostTools::forHost(HostTools::Host::linux, root + QStringLiteral("/home"));
    const FakeJDKs jdks(root + QStringLiteral("/jvm"));
    jdks.make(QStringLiteral("java-17-openjdk-amd64"), FakeJDKs::openJDK(QStringLiteral("17.0.13")));
    jdks.make(QStringLiteral("temurin-21-jdk-amd64"),
              FakeJDKs::openJDK(QStringLiteral("21.0.5"), QStringLiteral("OpenJDK Runtime Environment Temurin-21.0.5")));
    host.jdkHomes.clear();
    host.jdkContainers = {{jdks.root(), QString()}};
    // An SDK where a new user's Android Studio puts it, with one platform and its build tools.
    QDir().mkpath(host.androidSDKDefault.path + QStringLiteral("/platforms/android-35"));
    QDir().mkpath(host.androidSDKDefault.path + QStringLiteral("/build-tools/35.0.0"));
    host.androidSDKPackaged.clear();
    host.homebrewGradle.clear();
    // which and ps as they answer on a machine with no gradle on its search path and no daemon.
    host.which = root + QStringLiteral("/bin/which");
    FakeJDKs::writeExecutable(host.which, "#!/bin/sh\nexit 1\n");
    host.ps = root + QStringLiteral("/bin/ps");
    FakeJDKs::writeExecutable(host.ps, "#!/bin/sh\necho COMMAND\n");
    return host;
}

AppContextTools ownTools(const QString &folder) {
    AppContextTools tools;
    tools.host = ownHost(folder);
    const QString bin = QDir::cleanPath(folder) + QStringLiteral("/bin");
    // idevice_id lists no device; there is no Xcode to ask.
    tools.devices.ideviceID = bin + QStringLiteral("/idevice_id");
    FakeJDKs::writeExecutable(tools.devices.ideviceID, "#!/bin/sh\nexit 0\n");
    tools.devices.ideviceInfo = bin + QStringLiteral("/ideviceinfo");
    FakeJDKs::writeExecutable(tools.devices.ideviceInfo, "#!/bin/sh\nexit 1\n");
    tools.devices.xcrun = bin + QStringLiteral("/xcrun");
    return tools;
}

} // namespace TestSupport
