#include "android/AndroidToolsPresentation.h"

#include "android/AndroidToolsController.h"
#include "android/JVMHint.h"
#include "android/ToolchainCleanup.h"
#include "base/TextRules.h"
#include "hosttools/HostTools.h"
#include "inspection/AndroidDetailsPresentation.h"
#include "inspection/Bundletool.h"
#include "platform/ByteCountText.h"
#include "platform/PlatformWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace AndroidToolsPresentation {
namespace {

struct AndroidToolsPresentationTexts {
    Q_DECLARE_TR_FUNCTIONS(AndroidToolsView)
};

using Tone = Styled::Tone;

bool hasJar(const BundletoolView &view) { return !view.jarPath.isEmpty(); }

} // namespace

QString homeRelative(const QString &path, const QString &home) {
    if (path == home)
        return QStringLiteral("~");
    if (!home.isEmpty() && path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

QString relativeToRoot(const QString &path, const QString &root) {
    return root.isEmpty() ? path : QString(path).replace(root + QLatin1Char('/'), QString());
}

bool isBuildingThisProject(const QList<Job> &jobs, const QString &gradleRoot) {
    const auto running = std::find_if(jobs.begin(), jobs.end(), [&gradleRoot](const Job &job) {
        return job.running && job.projectPath == gradleRoot;
    });
    return running != jobs.end();
}

bool anyJobRunning(const QList<Job> &jobs) {
    return std::any_of(jobs.begin(), jobs.end(), [](const Job &job) { return job.running; });
}

QStringList protectedOutputFolders(const QString &androidOutput, const QString &iosOutput, const QList<Job> &jobs) {
    QStringList folders{androidOutput, iosOutput};
    for (const Job &job : jobs)
        folders << job.outputFolderPath;
    return folders;
}

// ---- Shell --------------------------------------------------------------------------------------

QString headerSubtitle(const QString &gradleRoot) {
    return gradleRoot.isEmpty()
               ? AndroidToolsPresentationTexts::tr("앱 빌드 탭에서 프로젝트를 선택하면 프로젝트별 정보가 표시됩니다.")
               : gradleRoot;
}

QString cacheConfirmationMessage(const QString &gradleUserHome, const QString &home) {
    //: %1 is a folder with its particle: "~/.gradle/caches 와".
    return AndroidToolsPresentationTexts::
        tr("%1 daemon 로그 폴더(%2)를 휴지통으로 옮깁니다. 휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 "
           "없는 볼륨이면 바로 삭제). 다음 빌드에서 의존성을 다시 내려받아 시간이 오래 걸립니다.")
            .arg(TextRules::withParticle(homeRelative(gradleUserHome + QStringLiteral("/caches"), home),
                                         TextRules::Particle::with),
                 homeRelative(gradleUserHome + QStringLiteral("/daemon"), home));
}

QString buildFolderCleanMessage(const QStringList &targets, const QStringList &protectedFolders, const QString &gradleRoot) {
    const QSet<QString> skipped = skippedTargets(targets, protectedFolders);
    QStringList kept, skippedNames;
    for (const QString &target : targets)
        (skipped.contains(target) ? skippedNames : kept) << relativeToRoot(target, gradleRoot);
    QString message = AndroidToolsPresentationTexts::tr(
                          "휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제).") +
                      QLatin1Char('\n') + AndroidToolchain::listPreview(kept, 10, QStringLiteral("\n"));
    if (!skipped.isEmpty())
        message += QStringLiteral("\n\n") +
                   AndroidToolsPresentationTexts::tr("저장 폴더(산출물)가 들어 있어 건너뜁니다: ") +
                   AndroidToolchain::listPreview(skippedNames, 5, QStringLiteral(", "));
    return message;
}

// ---- Versions -----------------------------------------------------------------------------------

std::optional<QString> versionsMessage(const QString &gradleRoot, const std::optional<ToolVersions> &versions, bool refreshing) {
    if (gradleRoot.isEmpty())
        return AndroidToolsPresentationTexts::tr(
            "프로젝트를 선택하면 Gradle · AGP · Kotlin · Java · SDK 버전을 표시합니다.");
    if (!versions)
        return refreshing ? AndroidToolsPresentationTexts::tr("읽는 중…")
                          : AndroidToolsPresentationTexts::tr("모듈을 선택하면 표시됩니다.");
    return std::nullopt;
}

QList<QList<Cell>> versionGrid(const ToolVersions &v, const std::optional<InstalledJVM> &jdk, const AndroidToolchain::SDKInfo &sdk) {
    const QString dash = QStringLiteral("—");
    const QString jdkText = jdk ? QString::number(jdk->major) + QStringLiteral(" · ") + jdk->vendor : QStringLiteral("—");
    const QString sdkText =
        sdkFound(sdk) ? (sdk.platforms.isEmpty() ? AndroidToolsPresentationTexts::tr("설치됨") : sdk.platforms.first())
                      : QStringLiteral("—");
    return {
        {{QStringLiteral("Gradle"), TextRules::trimmedOr(v.gradle, dash)},
         {QStringLiteral("Android Gradle Plugin"), TextRules::trimmedOr(v.androidGradlePlugin, dash)},
         {QStringLiteral("Kotlin"), TextRules::trimmedOr(v.kotlin, dash)},
         {QStringLiteral("KSP"), TextRules::trimmedOr(v.ksp, dash)},
         {QStringLiteral("Compose Compiler"), TextRules::trimmedOr(v.composeCompiler, dash)}},
        {{AndroidToolsPresentationTexts::tr("JDK (선택)"), jdkText},
         {QStringLiteral("Java target"), TextRules::trimmedOr(v.javaTarget, dash)},
         {QStringLiteral("Kotlin jvmTarget"), TextRules::trimmedOr(v.kotlinJvmTarget, dash)},
         {QStringLiteral("jvmToolchain"), TextRules::trimmedOr(v.jvmToolchain, dash)},
         {QStringLiteral("NDK"), TextRules::trimmedOr(v.ndk, dash)}},
        {{QStringLiteral("compileSdk"), TextRules::trimmedOr(v.compileSdk, dash)},
         {QStringLiteral("targetSdk"), TextRules::trimmedOr(v.targetSdk, dash)},
         {QStringLiteral("minSdk"), TextRules::trimmedOr(v.minSdk, dash)},
         {QStringLiteral("Build Tools"), TextRules::trimmedOr(v.buildTools, dash)},
         {QStringLiteral("Android SDK"), sdkText}},
    };
}

std::optional<QString> otherPluginsText(const ToolVersions &versions) {
    if (versions.entries.isEmpty())
        return std::nullopt;
    QStringList parts;
    for (const ToolVersions::Entry &entry : versions.entries)
        parts << entry.name + QLatin1Char(' ') + entry.version;
    return parts.join(QStringLiteral("  ·  "));
}

std::optional<std::pair<int, int>> wrapperJDKRange(const QString &wrapperVersion) {
    if (wrapperVersion.isEmpty())
        return std::nullopt;
    return AndroidProjectInspector::gradleJDKRange(wrapperVersion);
}

std::optional<QString> jdkWarning(const std::optional<InstalledJVM> &jdk, const std::optional<ToolVersions> &versions,
                                  const QString &wrapperVersion) {
    if (!jdk || !versions)
        return std::nullopt;
    const int chosen = jdk->major;
    if (const auto range = wrapperJDKRange(wrapperVersion)) {
        if (chosen < range->first)
            //: %1 is the Gradle version with its particle: "8.5 는".
            return AndroidToolsPresentationTexts::tr("Gradle %1 JDK %2 이상이 필요합니다. 선택한 JDK 는 %3 입니다.")
                .arg(TextRules::withParticle(versions->gradle, TextRules::Particle::topic))
                .arg(range->first)
                .arg(chosen);
        if (chosen > range->second)
            //: %1 is the Gradle version with its particle: "8.5 는".
            return AndroidToolsPresentationTexts::tr(
                       "Gradle %1 JDK %2 까지 지원합니다. 선택한 JDK %3 에서는 실패할 수 있습니다.")
                .arg(TextRules::withParticle(versions->gradle, TextRules::Particle::topic))
                .arg(range->second)
                .arg(chosen);
    }
    // A whole number only: "1.8" names no major this rule can compare.
    const std::optional<qint64> target = TextRules::strictInteger(versions->javaTarget);
    if (!target || chosen >= *target) return std::nullopt;
    const qint64 wanted = *target;
    //: %2 is the JDK's version with its particle: "17 이".
    return AndroidToolsPresentationTexts::tr("Java target %1 보다 낮은 JDK %2 선택돼 있습니다.")
        .arg(wanted)
        .arg(TextRules::withParticle(QString::number(chosen), TextRules::Particle::subject));
}

// ---- Gradle -------------------------------------------------------------------------------------

Styled wrapperText(const QString &wrapperVersion, const QString &gradleRoot, bool hasInstalledGradle) {
    if (!wrapperVersion.isEmpty())
        return {QStringLiteral("Gradle ") + wrapperVersion, Tone::primary};
    if (gradleRoot.isEmpty()) return {AndroidToolsPresentationTexts::tr("프로젝트 없음"), Tone::danger};
    // Without an installed Gradle there is nothing to fall back on: the row below says so.
    if (!hasInstalledGradle) return {AndroidToolsPresentationTexts::tr("gradlew 없음"), Tone::danger};
    return {AndroidToolsPresentationTexts::tr("gradlew 없음 (시스템 gradle 사용)"), Tone::danger};
}

std::optional<QString> wrapperRangeText(const QString &wrapperVersion) {
    if (const auto range = wrapperJDKRange(wrapperVersion))
        return AndroidToolsPresentationTexts::tr("JDK %1~%2").arg(range->first).arg(range->second);
    return std::nullopt;
}

QString noInstallationsText(bool refreshing) {
    return refreshing ? AndroidToolsPresentationTexts::tr("검색 중…")
                      : PlatformWords::missingGradleText(PlatformWords::MissingGradle::noneFound);
}

Styled daemonCountText(int count) {
    if (count > 0) return {AndroidToolsPresentationTexts::tr("실행 중 %n개", nullptr, int(count)), Tone::primary};
    return {AndroidToolsPresentationTexts::tr("실행 중인 데몬 없음"), Tone::muted};
}

QString stopDaemonsHelp(bool buildingThisProject) {
    return buildingThisProject ? AndroidToolsPresentationTexts::tr("이 프로젝트 빌드 중에는 데몬을 종료할 수 없습니다")
                               : AndroidToolsPresentationTexts::tr("이 프로젝트 Gradle 버전의 데몬을 모두 종료합니다");
}

bool canStopDaemons(const QString &gradleRoot, bool working, bool buildingThisProject) {
    return !gradleRoot.isEmpty() && !working && !buildingThisProject;
}

QString cacheSizeText(bool known, std::optional<qint64> size) {
    if (!known)
        return AndroidToolsPresentationTexts::tr("계산 중…");
    return size ? ByteCountText::file(*size) : unknownSizeText();
}

QString unknownSizeText() { return AndroidToolsPresentationTexts::tr("알 수 없음 · 읽을 수 없는 폴더가 있습니다"); }

QString cleanCacheHelp(bool anyRunning, const QString &cacheFolder, const QString &home) {
    if (anyRunning) return AndroidToolsPresentationTexts::tr("빌드 중에는 캐시를 지울 수 없습니다");
    //: %1 is a folder with its particle: "~/.gradle/caches 와".
    return AndroidToolsPresentationTexts::tr("%1 daemon 로그를 휴지통으로 옮깁니다")
        .arg(TextRules::withParticle(homeRelative(cacheFolder, home), TextRules::Particle::with));
}

// ---- SDK ----------------------------------------------------------------------------------------

bool sdkFound(const AndroidToolchain::SDKInfo &sdk) { return sdk.exists && !sdk.path.isEmpty(); }

QString sdkLocationText(const AndroidToolchain::SDKInfo &sdk) {
    return sdk.path.isEmpty() ? AndroidToolsPresentationTexts::tr("찾지 못함") : sdk.path;
}

Styled sdkSourceText(const AndroidToolchain::SDKInfo &sdk, const QString &defaultLocation) {
    if (sdkFound(sdk)) return {AndroidToolsPresentationTexts::tr("출처: ") + sdk.source, Tone::muted};
    return {
        AndroidToolsPresentationTexts::tr(
            "local.properties 의 sdk.dir, ANDROID_HOME, ANDROID_SDK_ROOT, %1 순으로 찾습니다. Android Studio 로 SDK 를 "
            "설치하거나 폴더를 직접 지정하세요.")
            .arg(defaultLocation.isEmpty() ? homeRelative(HostTools::current().androidSDKDefault.path, QDir::homePath())
                                           : defaultLocation),
        Tone::danger};
}

QString listText(const QStringList &entries) {
    if (entries.isEmpty())
        return QStringLiteral("—");
    QString text = entries.mid(0, 6).join(QStringLiteral(", "));
    if (entries.size() > 6) text += AndroidToolsPresentationTexts::tr(" 외 %1").arg(entries.size() - 6);
    return text;
}

Styled localPropertiesStatus(const QString &gradleRoot, const AndroidToolchain::SDKInfo &sdk) {
    if (gradleRoot.isEmpty())
        return {AndroidToolsPresentationTexts::tr("프로젝트를 선택하면 확인합니다."), Tone::muted};
    if (!sdk.localPropertiesExists)
        return {AndroidToolsPresentationTexts::tr(
                    "local.properties 가 없습니다. Gradle 이 SDK 를 못 찾으면 빌드가 실패합니다."),
                Tone::danger};
    if (sdk.localPropertiesSDKDir.isEmpty())
        return {AndroidToolsPresentationTexts::tr("local.properties 에 sdk.dir 이 없습니다."), Tone::danger};
    if (QFileInfo::exists(sdk.localPropertiesSDKDir))
        return {QStringLiteral("sdk.dir=") + sdk.localPropertiesSDKDir, Tone::muted};
    return {AndroidToolsPresentationTexts::tr("sdk.dir 이 존재하지 않는 경로를 가리킵니다: ") +
                sdk.localPropertiesSDKDir,
            Tone::danger};
}

bool canWriteDiscoveredSDKDir(const QString &gradleRoot, const AndroidToolchain::SDKInfo &sdk) {
    return !gradleRoot.isEmpty() && sdkFound(sdk) && localPropertiesStatus(gradleRoot, sdk).tone == Tone::danger;
}

// ---- bundletool ---------------------------------------------------------------------------------

bool usesManagedBundletool(const BundletoolView &view) { return view.jarPath == view.managedJar; }

QString bundletoolCheckHelp(const BundletoolView &view) {
    if (view.downloading) return AndroidToolsPresentationTexts::tr("내려받는 중에는 다시 확인하지 않습니다");
    if (view.checking) return AndroidToolsPresentationTexts::tr("확인하는 중입니다");
    return AndroidToolsPresentationTexts::tr("bundletool jar 다시 확인");
}

Styled bundletoolExplanation(const BundletoolView &view) {
    if (hasJar(view))
        return {AndroidToolsPresentationTexts::tr("AAB 산출물 검사와 기기 설치(universal APK 만들기)에 씁니다."),
                Tone::muted};
    if (view.downloading)
        return {AndroidToolsPresentationTexts::tr("내려받는 중입니다… 끝나면 다시 확인합니다."), Tone::muted};
    return {AndroidToolsPresentationTexts::tr(
                "AAB 산출물 검사 일부와 AAB 기기 설치에 필요합니다. 내려받거나 bundletool-all jar 를 직접 지정하세요."),
            Tone::danger};
}

QString downloadButtonTitle(const BundletoolView &view) {
    return usesManagedBundletool(view) ? AndroidToolsPresentationTexts::tr("다시 내려받기 (≈32 MB)")
                                       : AndroidToolsPresentationTexts::tr("내려받기 (≈32 MB)");
}

QString downloadButtonHelp(const BundletoolView &view, const QString &home) {
    if (view.downloading) return AndroidToolsPresentationTexts::tr("내려받는 중입니다");
    //: %2 is the file's name with its particle: "bundletool-all.jar 를".
    return AndroidToolsPresentationTexts::tr("GitHub google/bundletool %1 릴리스의 %2 %3 에 받습니다")
        .arg(QLatin1String(Bundletool::version),
             TextRules::withParticle(QLatin1String(Bundletool::managedJarName), TextRules::Particle::object),
             homeRelative(view.toolsDirectory, home));
}

Styled downloadNote(const BundletoolView &view, const QString &home) {
    if (!view.downloadError.isEmpty())
        return {view.downloadError, Tone::danger};
    if (usesManagedBundletool(view))
        return {AndroidToolsPresentationTexts::tr("받은 뒤 java -jar … version 으로 확인하고 교체합니다."),
                Tone::muted};
    return {AndroidToolsPresentationTexts::tr("%1 · 받은 뒤 java -jar … version 으로 확인하고 교체합니다.")
                .arg(homeRelative(view.managedJar, home)),
            Tone::muted};
}

QString downloadProgressLine(const BundletoolView &view) {
    const QString text = AndroidToolsController::downloadProgressText(view.received, view.total);
    return !view.total || *view.total < 1 ? AndroidToolsPresentationTexts::tr("%1 받음").arg(text) : text;
}

std::optional<double> downloadFraction(const BundletoolView &view) {
    if (!view.total || *view.total < 1)
        return std::nullopt;
    return static_cast<double>(std::min(view.received, *view.total)) / static_cast<double>(*view.total);
}

QString customJarText(const BundletoolView &view) {
    return view.customPath.isEmpty() ? AndroidToolsPresentationTexts::tr("지정 안 함 · 기본 위치의 jar 를 씁니다")
                                     : view.customPath;
}

std::optional<QString> customIssueText(const BundletoolView &view) {
    if (view.customIssue.isEmpty())
        return std::nullopt;
    return hasJar(view) ? AndroidToolsPresentationTexts::tr("%1 · 기본 위치의 jar 를 대신 씁니다.").arg(view.customIssue)
                        : view.customIssue;
}

// ---- Project clean-up and log -------------------------------------------------------------------

std::optional<QString> cleanupMessage(const QString &gradleRoot, const QString &scanRoot, const QStringList &targets) {
    if (gradleRoot.isEmpty())
        return AndroidToolsPresentationTexts::tr("프로젝트를 선택하면 build · .gradle 폴더 용량을 표시합니다.");
    if (scanRoot != gradleRoot) return AndroidToolsPresentationTexts::tr("build · .gradle 폴더를 찾는 중…");
    if (targets.isEmpty()) return AndroidToolsPresentationTexts::tr("정리할 build · .gradle 폴더가 없습니다.");
    return std::nullopt;
}

QSet<QString> skippedTargets(const QStringList &targets, const QStringList &protectedFolders) {
    return AndroidToolsController::protectedTargetPaths(targets, protectedFolders, false);
}

std::optional<qint64> cleanupByteTotal(const QStringList &targets, const QSet<QString> &skipped, bool sizesKnown,
                                       std::optional<qint64> total, const QHash<QString, qint64> &sizes) {
    if (!sizesKnown || !total)
        return std::nullopt;
    if (skipped.isEmpty())
        return total;
    qint64 sum = 0;
    for (const QString &target : targets)
        if (!skipped.contains(target))
            sum += sizes.value(target, 0);
    return sum;
}

CleanButton cleanButton(bool canClean, bool buildingThisProject, bool refreshing, bool allSkipped) {
    CleanButton button;
    button.enabled = canClean && !buildingThisProject && !allSkipped;
    if (buildingThisProject)
        button.help = AndroidToolsPresentationTexts::tr("이 프로젝트 빌드 중에는 정리할 수 없습니다");
    else if (refreshing)
        button.help = AndroidToolsPresentationTexts::tr("새로고침이 끝난 뒤 정리할 수 있습니다");
    else if (allSkipped)
        button.help =
            AndroidToolsPresentationTexts::tr("모든 폴더에 저장 폴더(산출물)가 들어 있어 정리할 폴더가 없습니다");
    else
        button.help = AndroidToolsPresentationTexts::tr(
            "루트·모듈(중첩 모듈 포함)의 build 폴더와 .gradle 을 휴지통으로 옮깁니다 (저장 폴더가 든 폴더는 건너뜀)");
    return button;
}

Styled logText(const QStringList &log) {
    if (log.isEmpty()) return {AndroidToolsPresentationTexts::tr("아직 실행한 작업이 없습니다."), Tone::muted};
    return {log.mid(std::max<qsizetype>(0, log.size() - 12)).join(QLatin1Char('\n')), Tone::primary};
}

} // namespace AndroidToolsPresentation
