#include "android/GradleFailure.h"

#include "android/GradleInstalls.h"
#include "base/SemanticVersion.h"
#include "base/StoredText.h"
#include "base/TextRules.h"
#include "platform/ToolFailureText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace GradleFailure {

namespace {

StoredText gradleFailureText(const char *source) {
    return StoredText::translated("GradleFailure", source);
}

bool isOlder(const QString &version, const QString &than) {
    const auto a = SemanticVersion::parse(version);
    const auto b = SemanticVersion::parse(than);
    return a && b && SemanticVersion::compare(*a, *b) < 0;
}

} // namespace

Launcher describe(const QString &path, const QString &gradleRoot) {
    Launcher launcher;
    launcher.path = path;
    const QString gradlew = QDir(gradleRoot).filePath(QStringLiteral("gradlew"));
    launcher.isProjectWrapper = QFileInfo(path).absoluteFilePath() == QFileInfo(gradlew).absoluteFilePath();
    if (!launcher.isProjectWrapper)
        launcher.version = AndroidToolchain::gradleHomeVersion(path);
    return launcher;
}

std::optional<StoredText> advice(QStringView output, const Launcher &launcher, const QString &gradleRoot) {
    // The Android Gradle plugin names both versions itself once a Gradle gets as far as applying it.
    static const QRegularExpression pluginMinimum(
        QStringLiteral(R"(Minimum supported Gradle version is ([0-9][0-9A-Za-z.+-]*?)\.?\s+Current version is )"
                       R"(([0-9][0-9A-Za-z.+-]*?)\.?(?:\s|$))"));
    if (const QRegularExpressionMatch match = pluginMinimum.match(output); match.hasMatch()) {
        //: %1 is the version of the Gradle that ran with its particle ("7.5 는"), %2 the version the
        //: project's Android Gradle plugin needs.
        return gradleFailureText(
                   "이 Gradle %1 프로젝트의 Android Gradle 플러그인이 요구하는 Gradle %2 보다 오래되었습니다. "
                   "gradle/wrapper/gradle-wrapper.properties 의 distributionUrl 을 Gradle %2 이상으로 올리세요.")
            .arg(StoredText::withParticle(StoredText::outside(match.captured(2)), TextRules::Particle::topic),
                 StoredText::outside(match.captured(1)));
    }
    if (launcher.isProjectWrapper)
        return std::nullopt;
    const std::optional<QString> wanted = AndroidToolchain::wrapperGradleVersion(gradleRoot);
    if (launcher.version && wanted && isOlder(*launcher.version, *wanted))
        //: %1 is the version of the installed Gradle that ran with its particle ("4.4.1 은"), %2 the
        //: version the project's wrapper names.
        return gradleFailureText(
                   "이 Gradle %1 프로젝트가 요구하는 Gradle %2 보다 오래되었습니다 (gradle-wrapper.properties). "
                   "프로젝트의 gradlew 로 실행하거나 Gradle %2 이상을 설치하세요.")
            .arg(StoredText::withParticle(StoredText::outside(*launcher.version), TextRules::Particle::topic),
                 StoredText::outside(*wanted));
    if (wanted)
        return std::nullopt;
    // Without a wrapper the project names no version; a script the installed Gradle cannot
    // compile is then most likely written for a newer one.
    if (!ToolFailureText::whatWentWrong(output).isEmpty() && output.contains(u"Could not compile")) {
        if (launcher.version)
            //: %1 is the version of the installed Gradle that ran with its particle ("4.4.1 이").
            return gradleFailureText(
                       "이 Gradle %1 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 "
                       "오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.")
                .arg(StoredText::withParticle(StoredText::outside(*launcher.version), TextRules::Particle::subject));
        return gradleFailureText("설치된 Gradle 이 프로젝트의 빌드 스크립트를 읽지 못했습니다. 프로젝트가 요구하는 것보다 "
                    "오래된 Gradle 일 수 있습니다: 프로젝트의 Gradle wrapper(gradlew)로 실행하세요.");
    }
    return std::nullopt;
}

QList<StoredText> reason(QStringView output, std::optional<int> signal, const Launcher &launcher,
                         const QString &gradleRoot) {
    QList<StoredText> lines = ToolFailureText::reason(output, signal);
    if (const std::optional<StoredText> what = advice(output, launcher, gradleRoot))
        lines << *what;
    return lines;
}

QString report(int status, std::optional<int> signal, QStringView output, const Launcher &launcher,
               const QString &gradleRoot) {
    QStringList lines{QStringLiteral("exit %1").arg(status)};
    if (!signal && !ToolFailureText::whatWentWrong(output).isEmpty())
        lines << QStringLiteral("What went wrong:");
    return (lines + StoredText::texts(reason(output, signal, launcher, gradleRoot))).join(QLatin1Char('\n'));
}

} // namespace GradleFailure
