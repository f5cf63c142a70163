#pragma once

#include "ProjectFixture.h"

#include "android/APKArchiveExporter.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>

#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>

// A Gradle project whose wrapper is the fake gradlew of tests/support/android: the test says
// in a plan what the run prints, writes and how it ends, and reads back how it was started.
class GradleProject : public ProjectFixture {
public:
    GradleProject() {
        const QString wrapper = path(QStringLiteral("gradlew"));
        QFile::copy(TestSupport::supportPath(QStringLiteral("android/fake-gradlew")), wrapper);
        // Checked out without its executable bit; the launcher lookup has to restore it.
        QFile::setPermissions(wrapper, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void plan(const QByteArray &text) const { write(QStringLiteral(".fake-gradle/plan"), text); }
    QStringList recordedArguments() const {
        const QString text = QString::fromUtf8(TestSupport::readFile(path(QStringLiteral(".fake-gradle/args"))));
        QStringList lines = text.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    QMap<QString, QString> recordedEnvironment() const {
        QMap<QString, QString> env;
        const QString text = QString::fromUtf8(TestSupport::readFile(path(QStringLiteral(".fake-gradle/env"))));
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                env.insert(line.left(eq), line.mid(eq + 1));
        }
        return env;
    }

    APKArchiveExporter::Request request(APKBuildProduct product = APKBuildProduct::aab) const {
        APKArchiveExporter::Request r;
        r.gradleRoot = root();
        r.module = QStringLiteral("app");
        r.buildType = QStringLiteral("release");
        r.product = product;
        r.javaHome = QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64");
        r.jvmMajor = 17;
        r.outputFolder = path(QStringLiteral("out"));
        r.artifactBaseName = QStringLiteral("MyApp_1.0_7");
        return r;
    }
};

// Writes a file of a build tree with the given modification time.
inline void writeModifiedAt(const ProjectFixture &p, const QString &relative, const QDateTime &when,
                            const QByteArray &bytes) {
    p.write(relative, bytes);
    const struct timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(p.path(relative)).constData(), times, 0), 0);
}

// Collects the lines a run logs; the batcher hands them to the GUI thread in batches, and the
// program's own lines one by one, as what they say.
struct CapturedLog {
    std::shared_ptr<IPALogBatcher> batcher = IPALogBatcher::create();
    std::shared_ptr<QStringList> lines = std::make_shared<QStringList>();
    std::shared_ptr<QList<StoredText>> stored = std::make_shared<QList<StoredText>>();

    CapturedLog() {
        batcher->onFlush = [lines = lines, stored = stored](const QString &batch) {
            for (const QString &line : batch.split(QLatin1Char('\n'))) {
                lines->append(line);
                stored->append(line);
            }
        };
        batcher->onOwnLine = [lines = lines, stored = stored](const StoredText &line) {
            lines->append(line.text());
            stored->append(line);
        };
    }
    QStringList all() {
        TestSupport::deliverLog(batcher);
        return *lines;
    }
    QList<StoredText> storedLines() {
        TestSupport::deliverLog(batcher);
        return *stored;
    }
    QString text() { return all().join(QLatin1Char('\n')); }
};

// A log callback that any thread may call.
struct LineSink {
    std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
    std::shared_ptr<QStringList> lines = std::make_shared<QStringList>();
    APKArchiveExporter::LogLine callback() const {
        return [lock = lock, lines = lines](const StoredText &line) {
            std::lock_guard guard(*lock);
            lines->append(line.text());
        };
    }
    QStringList all() const {
        std::lock_guard guard(*lock);
        return *lines;
    }
};
