#pragma once

// A Maven repository on loopback, a Gradle project with a recorded dependency report, and the
// controller services that read them: shared by the controller's and the screen's tests.

#include "dependencies/DependencyController.h"
#include "dependencies/DependencyTestText.h"
#include "support/ManualTimers.h"
#include "support/OwnTools.h"
#include "support/TestSupport.h"
#include "support/inspection/TestZipWriter.h"
#include "support/web/FakeWebServer.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace DependencyRig {

using DependencyTestText::qs;

inline QByteArray metadata(const QByteArray &release) {
    return "<metadata><versioning><release>" + release + "</release><versions><version>" + release +
           "</version></versions></versioning></metadata>";
}

// A Maven repository on loopback: metadata files by path, paths that never answer, 404 otherwise.
struct MavenServer {
    MavenServer() {
        server.setHandler([this](const FakeWebServer::Request &request) {
            const QString path = request.url.path();
            if (hanging.contains(path))
                return FakeWebServer::Reply{200, {}, "text/xml", {}, true};
            if (files.contains(path))
                return FakeWebServer::Reply{200, files.value(path), "text/xml", {}, false};
            return FakeWebServer::Reply{404, "Not Found", "text/plain", {}, false};
        });
    }
    void publish(const QString &group, const QString &artifact, const QByteArray &release) {
        files.insert(qs("/maven2/") + QString(group).replace(QLatin1Char('.'), QLatin1Char('/')) + QLatin1Char('/') +
                         artifact + qs("/maven-metadata.xml"),
                     metadata(release));
    }
    DependencyLookupSettings settings() const {
        DependencyLookupSettings settings;
        settings.googleMaven = QUrl(server.url(qs("/google/")));
        settings.mavenCentral = QUrl(server.url(qs("/maven2/")));
        settings.pluginPortal = QUrl(server.url(qs("/m2/")));
        settings.gitExecutable = QString();
        return settings;
    }
    FakeWebServer server;
    QMap<QString, QByteArray> files;
    QSet<QString> hanging;
};

struct Fixture {
    Fixture() {
        // The SDK and Gradle of a machine of the test's own, whatever this one has installed.
        services = DependencyController::Services::standard(TestSupport::ownHost(machine.path()));
        services.timers = timers;
        services.gradleModulesCache = cache.path();
        services.lookup = maven.settings();
    }
    std::unique_ptr<DependencyController> make() { return std::make_unique<DependencyController>(services); }

    std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
    QTemporaryDir machine;
    QTemporaryDir cache;
    MavenServer maven;
    DependencyController::Services services;
};

// A Gradle project with one module, a local jar and a fake gradlew that prints a recorded report.
struct GradleProject {
    GradleProject() {
        TestSupport::writeFile(root() + qs("/settings.gradle"), "include ':app'\n");
        TestSupport::writeFile(root() + qs("/app/build.gradle"),
                               "plugins { id 'com.android.application' }\n"
                               "android { compileSdk 34\n defaultConfig { minSdk 24 } }\n"
                               "dependencies {\n"
                               "    implementation 'com.squareup.okhttp3:okhttp:4.11.0'\n"
                               "    implementation files('libs/vendor-sdk-2.1.0.jar')\n"
                               "}\n");
        TestZipWriter jar;
        jar.add(qs("META-INF/MANIFEST.MF"), "Manifest-Version: 1.0\n");
        TestSupport::writeFile(root() + qs("/app/libs/vendor-sdk-2.1.0.jar"), jar.finish());
    }
    QString root() const { return dir.path(); }
    QString jar() const { return root() + qs("/app/libs/vendor-sdk-2.1.0.jar"); }
    // gradlew records its arguments and JAVA_HOME, then prints report and exits with status.
    void gradlew(const QByteArray &report, int status = 0) {
        TestSupport::writeFile(root() + qs("/report.txt"), report);
        TestSupport::writeFile(root() + qs("/gradlew"),
                               "#!/bin/sh\n"
                               "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\n"
                               "printf '%s' \"$JAVA_HOME\" > \"$(dirname \"$0\")/javahome.txt\"\n"
                               "cat \"$(dirname \"$0\")/report.txt\"\n"
                               "exit " + QByteArray::number(status) + "\n");
        QFile::setPermissions(root() + qs("/gradlew"), QFile::permissions(root() + qs("/gradlew")) | QFile::ExeOwner);
    }
    // The same, but Gradle waits to print until release(): a run still on its way. started()
    // tells that it has begun.
    void heldGradlew(const QByteArray &report) {
        TestSupport::writeFile(root() + qs("/report.txt"), report);
        const QByteArray fifo = QFile::encodeName(root() + qs("/release.fifo"));
        ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
        TestSupport::writeFile(root() + qs("/gradlew"), "#!/bin/sh\n"
                                                        "dir=\"$(dirname \"$0\")\"\n"
                                                        "printf '%s\\n' \"$@\" > \"$dir/arguments.txt\"\n"
                                                        "read line < \"$dir/release.fifo\"\n"
                                                        "cat \"$dir/report.txt\"\n");
        QFile::setPermissions(root() + qs("/gradlew"), QFile::permissions(root() + qs("/gradlew")) | QFile::ExeOwner);
    }
    bool started() const { return QFile::exists(root() + qs("/arguments.txt")); }
    void release() {
        QFile fifo(root() + qs("/release.fifo"));
        ASSERT_TRUE(fifo.open(QIODevice::WriteOnly)); // waits for Gradle to be reading
        fifo.write("go\n");
    }
    QString read(const char *name) const {
        QFile file(root() + QLatin1Char('/') + qs(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    LibraryTarget target() const {
        LibraryTarget target;
        target.gradleRootPath = root();
        target.module = qs(":app");
        target.buildType = qs("release");
        target.javaHome = qs("/opt/jdk-17");
        target.hasJDK = true;
        return target;
    }
    QTemporaryDir dir;
};

// An installed Gradle laid out as Debian installs its package (bin/gradle beside lib/ with the
// launcher jar that names the version), printing what that Gradle printed for a run and exiting
// with status. Its path is what a project without gradlew runs.
inline QString installedGradle(const QString &machine, const QString &version, const QByteArray &printed, int status) {
    const QString home = machine + qs("/usr/share/gradle");
    TestSupport::writeFile(home + qs("/lib/gradle-launcher-") + version + qs(".jar"), "PK");
    TestSupport::writeFile(home + qs("/printed.txt"), printed);
    const QString launcher = home + qs("/bin/gradle");
    TestSupport::writeFile(launcher, "#!/bin/sh\ncat \"$(dirname \"$0\")/../printed.txt\"\nexit " +
                                         QByteArray::number(status) + "\n");
    QFile::setPermissions(launcher, QFile::permissions(launcher) | QFile::ExeOwner);
    return launcher;
}

// What Gradle printed for the module of GradleProject: okhttp brings okio and the Kotlin
// standard library, which the module also declares itself.
inline const QByteArray recordedReport = "\n"
                          "------------------------------------------------------------\n"
                          "Project ':app'\n"
                          "------------------------------------------------------------\n"
                          "\n"
                          "releaseRuntimeClasspath - Resolved configuration for runtime for variant: release\n"
                          "+--- com.squareup.okhttp3:okhttp:4.11.0\n"
                          "|    +--- com.squareup.okio:okio:3.2.0\n"
                          "|    |    \\--- com.squareup.okio:okio-jvm:3.2.0\n"
                          "|    \\--- org.jetbrains.kotlin:kotlin-stdlib:1.6.20 -> 1.9.0\n"
                          "\\--- org.jetbrains.kotlin:kotlin-stdlib:1.9.0\n"
                          "\n"
                          "(*) - Indicates repeated occurrences of a transitive dependency subtree.\n";

} // namespace DependencyRig
