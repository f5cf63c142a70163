#include "android/GradleLauncher.h"

#include "android/GradleInstalls.h"
#include "base/APKBuildError.h"
#include "platform/ProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace APKArchiveExporter {

QString gradleExecutable(const QString &gradleRoot, const HostTools &host) {
    const QString gradlew = QDir(gradleRoot).filePath(QStringLiteral("gradlew"));
    if (QFileInfo::exists(gradlew)) {
        // A checkout or an unzip often drops the executable bit; a failure here shows at the run.
        QFile::setPermissions(gradlew, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        return gradlew;
    }
    if (const auto found = systemGradle(host))
        return *found;
    throw APKBuildError::gradleNotFound();
}

std::optional<QString> systemGradle(const HostTools &host) {
    for (const QString &launcher : host.homebrewGradle)
        if (ProcessRunner::isExecutableFile(launcher))
            return launcher;
    return AndroidToolchain::which(QStringLiteral("gradle"), host);
}

} // namespace APKArchiveExporter
