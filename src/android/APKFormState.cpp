#include "android/APKFormState.h"

#include "android/APKExportTypes.h"
#include "android/APKPlayPublishStep.h"
#include "android/VariantCatalog.h"
#include "base/StoredText.h"
#include "base/TextRules.h"
#include "inspection/InspectionSettings.h"
#include "platform/Defaults.h"
#include "platform/PlatformWords.h"
#include "play/PlayPublishSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

struct APKFormStateTexts {
    Q_DECLARE_TR_FUNCTIONS(APKFormController)
};

using TextRules::TrimSet;

QStringList sortedList(const QSet<QString> &set) {
    QStringList list(set.begin(), set.end());
    std::sort(list.begin(), list.end());
    return list;
}

namespace Key {
const QString projectFolder = QStringLiteral("Dovenrik.android.projectFolder");
const QString module = QStringLiteral("Dovenrik.android.module");
const QString flavor = QStringLiteral("Dovenrik.android.flavor");
const QString buildType = QStringLiteral("Dovenrik.android.buildType");
const QString flavorMatrix = QStringLiteral("Dovenrik.android.flavorMatrix");
const QString buildTypeMatrix = QStringLiteral("Dovenrik.android.buildTypeMatrix");
const QString product = QStringLiteral("Dovenrik.android.product");
const QString outputFolder = QStringLiteral("Dovenrik.android.outputFolder");
const QString versionName = QStringLiteral("Dovenrik.android.versionName");
const QString versionCode = QStringLiteral("Dovenrik.android.versionCode");
const QString javaHome = QStringLiteral("Dovenrik.android.javaHome");
const QString forceJvm = QStringLiteral("Dovenrik.android.forceJvmToolchain");
const QString clean = QStringLiteral("Dovenrik.android.cleanBeforeBuild");
const QString offline = QStringLiteral("Dovenrik.android.offlineMode");
const QString noDaemon = QStringLiteral("Dovenrik.android.noDaemon");
const QString heap = QStringLiteral("Dovenrik.android.jvmMaxHeapMB");
const QString keepDebug = QStringLiteral("Dovenrik.android.keepDebugArtifacts");
const QString inspect = QStringLiteral("Dovenrik.android.inspectAfterBuild");
const QString notify = QStringLiteral("Dovenrik.android.notify");
const QString reveal = QStringLiteral("Dovenrik.android.revealInFinder");
const QString appName = QStringLiteral("Dovenrik.android.meta.appName");
} // namespace Key

} // namespace

// ── Selection ──────────────────────────────────────────────────────────────────

QStringList APKFormState::countedBuildTypes() const {
    QStringList counted;
    for (const QString &type : buildTypes)
        if (selectedBuildTypes.contains(type))
            counted << type;
    return counted;
}

std::optional<QString> APKFormState::firstUnselectedDimension() const {
    for (const QString &dimension : flavorDimensions) {
        const QStringList flavorsOfDimension = flavorsByDimension.value(dimension);
        if (flavorsOfDimension.isEmpty())
            continue;
        const QSet<QString> chosen = selectedFlavorsByDimension.value(dimension);
        if (std::none_of(flavorsOfDimension.begin(), flavorsOfDimension.end(),
                         [&](const QString &f) { return chosen.contains(f); }))
            return dimension;
    }
    return std::nullopt;
}

QList<APKFormState::Variant> APKFormState::selectedVariants() const {
    const QStringList types = countedBuildTypes();
    if (types.isEmpty())
        return {};
    QList<QStringList> combinations{QStringList()};
    for (const QString &dimension : flavorDimensions) {
        const QStringList declared = flavorsByDimension.value(dimension);
        if (declared.isEmpty())
            continue;
        const QSet<QString> chosen = selectedFlavorsByDimension.value(dimension);
        QStringList picked;
        for (const QString &f : declared)
            if (chosen.contains(f))
                picked << f;
        if (picked.isEmpty())
            return {};
        QList<QStringList> grown;
        for (const QStringList &earlier : combinations)
            for (const QString &f : picked)
                grown << (QStringList(earlier) << f);
        combinations = grown;
    }
    QList<Variant> variants;
    for (const QStringList &flavorList : combinations)
        for (const QString &type : types)
            variants << Variant{flavorList, type};
    return variants;
}

QStringList APKFormState::primaryFlavors() const {
    QStringList withFlavors;
    for (const QString &dimension : flavorDimensions)
        if (!flavorsByDimension.value(dimension).isEmpty())
            withFlavors << dimension;
    std::optional<QStringList> split; // the saved single choice, read once per pass
    auto splitOfSelection = [&]() -> const QStringList & {
        if (!split) {
            split = QStringList();
            if (!selectedFlavor.isEmpty() && !withFlavors.isEmpty())
                split = AndroidProjectInspector::matchFlavorCombination(selectedFlavor, withFlavors, flavorsByDimension)
                            .value_or(QStringList());
        }
        return *split;
    };
    QStringList primary;
    for (const QString &dimension : withFlavors) {
        const QStringList declared = flavorsByDimension.value(dimension);
        const QSet<QString> chosen = selectedFlavorsByDimension.value(dimension);
        const auto selected = std::find_if(declared.begin(), declared.end(), [&](const QString &f) { return chosen.contains(f); });
        if (selected != declared.end()) {
            primary << *selected;
            continue;
        }
        const QStringList &fromSplit = splitOfSelection();
        const auto saved = std::find_if(declared.begin(), declared.end(), [&](const QString &f) { return fromSplit.contains(f); });
        primary << (saved != declared.end() ? *saved : declared.first());
    }
    return primary;
}

void APKFormState::toggleBuildType(const QString &name, bool exclusive) {
    if (exclusive)
        selectedBuildTypes = {name};
    else if (selectedBuildTypes.contains(name))
        selectedBuildTypes.remove(name);
    else
        selectedBuildTypes.insert(name);
}

void APKFormState::toggleFlavor(const QString &name, const QString &dimension, bool exclusive) {
    QSet<QString> chosen = selectedFlavorsByDimension.value(dimension);
    if (exclusive)
        chosen = {name};
    else if (chosen.contains(name))
        chosen.remove(name);
    else
        chosen.insert(name);
    selectedFlavorsByDimension.insert(dimension, chosen);
}

void APKFormState::syncPrimarySelection() {
    const QString combined = AndroidProjectInspector::variantName(primaryFlavors());
    if (selectedFlavor != combined)
        selectedFlavor = combined;
    const QStringList counted = countedBuildTypes();
    if (!counted.isEmpty() && selectedBuildType != counted.first())
        selectedBuildType = counted.first();
}

// ── Checks ─────────────────────────────────────────────────────────────────────

std::optional<InstalledJVM> APKFormState::selectedJVM() const {
    for (const InstalledJVM &jvm : installedJVMs)
        if (jvm.home == selectedJavaHome)
            return jvm;
    return std::nullopt;
}

bool APKFormState::isPlayUploadActive() const { return product == APKBuildProduct::aab && play.enabled; }

std::optional<QString> APKFormState::playServiceAccountProblem() const {
    const QString entry = TextRules::trimmed(play.serviceAccountEntryID, TrimSet::whitespaceAndNewlines);
    if (!entry.isEmpty()) {
        // A key chosen from the vault has no file; it only has to be there still.
        if (vaultEntryExists && !vaultEntryExists(entry))
            return APKFormStateTexts::tr("선택한 키가 보관함에 없습니다. 다시 고르세요.");
        return std::nullopt;
    }
    const QString path = TextRules::trimmed(play.serviceAccountPath, TrimSet::whitespaceAndNewlines);
    if (!path.isEmpty() && keyFileProblem)
        return keyFileProblem(path);
    return StoredText::textOf(play.serviceAccountFileProblem());
}

bool APKFormState::playPackageNameMissing() const {
    if (!TextRules::trimmed(play.packageName, TrimSet::whitespace).isEmpty()) return false;
    const QList<Variant> variants = selectedVariants();
    if (variants.isEmpty()) return TextRules::trimmed(applicationId, TrimSet::whitespace).isEmpty();
    return std::any_of(variants.begin(), variants.end(), [&](const Variant &v) {
        return TextRules::trimmed(variantApplicationId(v), TrimSet::whitespace).isEmpty();
    });
}

QString APKFormState::variantApplicationId(const Variant &variant) const {
    if (moduleInfo) {
        const QString own = AndroidProjectInspector::resolveAppName(variant.flavors, variant.buildType, moduleInfo->appName,
                                                                    moduleInfo->applicationId, moduleInfo->variantCatalog)
                                .applicationId;
        if (!own.isEmpty())
            return own;
    }
    return applicationId;
}

PlayPublishConfig APKFormState::presumedPlayConfig() const {
    PlayPublishConfig presumed = play;
    if (!TextRules::trimmed(play.serviceAccountEntryID, TrimSet::whitespaceAndNewlines).isEmpty())
        presumed.serviceAccountPath = TextRules::trimmed(play.serviceAccountEntryID, TrimSet::whitespaceAndNewlines);
    return presumed;
}

std::optional<QString> APKFormState::playSettingsProblem() const {
    if (!isPlayUploadActive())
        return std::nullopt;
    if (auto problem = playServiceAccountProblem())
        return problem;
    if (auto problem = presumedPlayConfig().validate([](const QString &) { return true; }))
        return problem->text();
    if (playPackageNameMissing())
        return APKFormStateTexts::tr("Play 패키지명을 입력하세요. (프로젝트에서 applicationId 를 읽지 못했습니다)");
    return std::nullopt;
}

IPAReleaseMetadata APKFormState::resolvedReleaseMetadata() const {
    IPAReleaseMetadata m = metadata;
    if (m.version.isEmpty())
        m.version = versionName;
    if (m.packageId.isEmpty())
        m.packageId = applicationId;
    if (m.buildNumber.isEmpty())
        m.buildNumber = versionCode;
    return m;
}

bool APKFormState::hasGradle() const { return usesWrapper || systemGradleFound; }

bool APKFormState::canEnqueue() const {
    return !gradleRootPath.isEmpty() && hasGradle() && !selectedModule.isEmpty() && !selectedBuildType.isEmpty() &&
           !countedBuildTypes().isEmpty() && !firstUnselectedDimension() && !outputFolderPath.isEmpty() &&
           selectedJVM() && !playSettingsProblem() && resolvedReleaseMetadata().isComplete() && !isSwitchingGitBranch;
}

QString APKFormState::validationMessage() const {
    if (gradleRootPath.isEmpty()) return APKFormStateTexts::tr("Android 프로젝트 폴더를 선택하세요.");
    if (isSwitchingGitBranch)
        return APKFormStateTexts::tr("브랜치를 바꾸고 프로젝트를 다시 읽는 중입니다. 끝난 뒤 다시 시도하세요.");
    if (!hasGradle())
        return PlatformWords::missingGradleText(PlatformWords::MissingGradle::noWrapperNorInstall);
    if (selectedModule.isEmpty()) return APKFormStateTexts::tr("모듈을 선택하세요.");
    if (countedBuildTypes().isEmpty()) return APKFormStateTexts::tr("빌드 타입을 하나 이상 선택하세요.");
    if (const auto dimension = firstUnselectedDimension())
        return dimension->isEmpty() ? APKFormStateTexts::tr("Flavor를 하나 이상 선택하세요.")
                                    : APKFormStateTexts::tr("Flavor(%1)를 하나 이상 선택하세요.").arg(*dimension);
    if (!selectedJVM()) return APKFormStateTexts::tr("사용할 JDK 를 선택하세요.");
    if (outputFolderPath.isEmpty()) return APKFormStateTexts::tr("저장 폴더를 지정하세요.");
    if (const auto problem = playSettingsProblem())
        return *problem;
    const IPAReleaseMetadata resolved = resolvedReleaseMetadata();
    if (TextRules::trimmed(resolved.appName, TrimSet::whitespaceAndNewlines).isEmpty())
        return APKFormStateTexts::tr("배포 정보의 앱 이름이 비어 있습니다.");
    if (TextRules::trimmed(resolved.version, TrimSet::whitespaceAndNewlines).isEmpty())
        return APKFormStateTexts::tr("배포 정보의 앱 버전이 비어 있습니다.");
    if (TextRules::trimmed(resolved.packageId, TrimSet::whitespaceAndNewlines).isEmpty())
        return APKFormStateTexts::tr("배포 정보의 패키지 ID 가 비어 있습니다.");
    return APKFormStateTexts::tr("프로젝트·모듈·JDK·저장 폴더를 확인하세요.");
}

bool APKFormState::isCompleteExceptPlay() const {
    return !gradleRootPath.isEmpty() && !selectedModule.isEmpty() && !countedBuildTypes().isEmpty() &&
           !firstUnselectedDimension() && selectedJVM() && !outputFolderPath.isEmpty() && playSettingsProblem();
}

QStringList APKFormState::plannedGradleTasks() const {
    if (selectedModule.isEmpty())
        return {};
    QStringList tasks;
    for (const Variant &v : selectedVariants())
        tasks << APKArchiveExporter::taskPath(selectedModule, AndroidProjectInspector::variantName(v.flavors),
                                              v.buildType, product);
    return tasks;
}

// ── What the jobs carry ────────────────────────────────────────────────────────

QString APKFormState::jobName() const {
    const QString folder = gradleRootPath.isEmpty() ? projectFolderPath : gradleRootPath;
    const QString last = QFileInfo(QDir::cleanPath(folder)).fileName();
    return last.isEmpty() || last == QLatin1String("/") ? QStringLiteral("work") : last;
}

QString APKFormState::outputSubfolderName(const IPAReleaseMetadata &metadata) {
    auto clean = [](const QString &text) {
        static const QString separators = QStringLiteral("/\\:?*\"<>|\n\r\t");
        QStringList pieces;
        QString current;
        for (const QChar c : text) {
            if (separators.contains(c)) {
                pieces << current;
                current.clear();
            } else {
                current += c;
            }
        }
        pieces << current;
        QString joined = TextRules::trimmed(pieces.join(QLatin1Char('-')), TrimSet::whitespaceAndNewlines);
        joined.replace(QLatin1Char(' '), QLatin1Char('_'));
        joined = joined.left(80);
        return joined.isEmpty() ? QStringLiteral("item") : joined;
    };
    const QString app = metadata.appName.isEmpty() ? QStringLiteral("App") : metadata.appName;
    const QString version = metadata.version.isEmpty() ? QStringLiteral("0.0.0") : metadata.version;
    return clean(app) + QLatin1Char('_') + clean(version);
}

PlayPublishConfig APKFormState::jobPlayConfig(const PlayPublishConfig &play, APKBuildProduct product) {
    PlayPublishConfig job = play;
    job.enabled = product == APKBuildProduct::aab && play.enabled;
    job.serviceAccountPath = TextRules::trimmed(play.serviceAccountPath, TrimSet::whitespaceAndNewlines);
    job.releaseName = TextRules::trimmed(play.releaseName, TrimSet::whitespaceAndNewlines);
    job.packageName = TextRules::trimmed(play.packageName, TrimSet::whitespace);
    job.track = TextRules::trimmed(play.track, TrimSet::whitespace);
    job.releaseNotesLanguage = TextRules::trimmed(play.releaseNotesLanguage, TrimSet::whitespace);
    return job;
}

QString APKFormState::bundletoolJarForJob(const QString &customPath, const QString &resolvedPath) {
    const QString resolved = TextRules::trimmed(resolvedPath, TrimSet::whitespaceAndNewlines);
    return resolved.isEmpty() ? TextRules::trimmed(customPath, TrimSet::whitespaceAndNewlines) : resolved;
}

// ── Saved settings ─────────────────────────────────────────────────────────────

void APKFormState::persist(Defaults &defaults) const {
    defaults.setString(Key::projectFolder, projectFolderPath);
    defaults.setString(Key::module, selectedModule);
    defaults.setString(Key::flavor, selectedFlavor);
    defaults.setString(Key::buildType, selectedBuildType);
    QJsonObject matrix;
    for (auto it = selectedFlavorsByDimension.constBegin(); it != selectedFlavorsByDimension.constEnd(); ++it)
        matrix.insert(it.key(), QJsonArray::fromStringList(sortedList(it.value())));
    defaults.setData(Key::flavorMatrix, QJsonDocument(matrix).toJson(QJsonDocument::Compact));
    defaults.setData(Key::buildTypeMatrix,
                     QJsonDocument(QJsonArray::fromStringList(sortedList(selectedBuildTypes))).toJson(QJsonDocument::Compact));
    defaults.setString(Key::product, APKBuildProducts::rawValue(product));
    defaults.setString(Key::outputFolder, outputFolderPath);
    defaults.setString(Key::versionName, versionName);
    defaults.setString(Key::versionCode, versionCode);
    defaults.setString(Key::javaHome, selectedJavaHome);
    defaults.setBoolean(Key::forceJvm, forceJvmToolchain);
    defaults.setBoolean(Key::clean, cleanBeforeBuild);
    defaults.setBoolean(Key::offline, offlineMode);
    defaults.setBoolean(Key::noDaemon, noDaemon);
    defaults.setString(Key::heap, jvmMaxHeapMB);
    defaults.setBoolean(Key::keepDebug, keepDebugArtifacts);
    defaults.setBoolean(Key::inspect, inspectAfterBuild);
    defaults.setBoolean(Key::notify, notify);
    defaults.setBoolean(Key::reveal, revealInFinder);
    PlayPublishSettings::save(play, defaults);
    defaults.setString(Key::appName, metadata.appName);
}

void APKFormState::loadPersisted(Defaults &defaults) {
    projectFolderPath = defaults.string(Key::projectFolder);
    selectedModule = defaults.string(Key::module);
    selectedFlavor = defaults.string(Key::flavor);
    selectedBuildType = defaults.contains(Key::buildType) ? defaults.string(Key::buildType) : QStringLiteral("release");
    if (const auto bytes = defaults.data(Key::flavorMatrix)) {
        const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
        if (doc.isObject()) {
            QHash<QString, QSet<QString>> matrix;
            bool usable = true;
            const QJsonObject o = doc.object();
            for (auto it = o.begin(); it != o.end() && usable; ++it) {
                if (!it.value().isArray()) {
                    usable = false;
                    break;
                }
                QSet<QString> names;
                for (const QJsonValue &v : it.value().toArray()) {
                    if (!v.isString()) {
                        usable = false;
                        break;
                    }
                    names.insert(v.toString());
                }
                matrix.insert(it.key(), names);
            }
            if (usable)
                selectedFlavorsByDimension = matrix;
        }
    }
    QSet<QString> types;
    if (const auto bytes = defaults.data(Key::buildTypeMatrix)) {
        const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
        if (doc.isArray())
            for (const QJsonValue &v : doc.array())
                if (v.isString())
                    types.insert(v.toString());
    }
    if (!types.isEmpty())
        selectedBuildTypes = types;
    else if (!selectedBuildType.isEmpty())
        // Settings of the single-choice form carry their one build type into the matrix.
        selectedBuildTypes = {selectedBuildType};
    const QString productText = defaults.string(Key::product);
    if (productText == QLatin1String("apk"))
        product = APKBuildProduct::apk;
    else if (productText == QLatin1String("aab"))
        product = APKBuildProduct::aab;
    outputFolderPath = defaults.string(Key::outputFolder);
    versionName = defaults.string(Key::versionName);
    versionCode = defaults.string(Key::versionCode);
    selectedJavaHome = defaults.string(Key::javaHome);
    forceJvmToolchain = defaults.boolean(Key::forceJvm);
    cleanBeforeBuild = defaults.boolean(Key::clean);
    offlineMode = defaults.boolean(Key::offline);
    noDaemon = defaults.boolean(Key::noDaemon);
    jvmMaxHeapMB = defaults.string(Key::heap);
    if (defaults.contains(Key::keepDebug))
        keepDebugArtifacts = defaults.boolean(Key::keepDebug);
    if (defaults.contains(Key::inspect))
        inspectAfterBuild = defaults.boolean(Key::inspect);
    if (defaults.contains(Key::notify))
        notify = defaults.boolean(Key::notify);
    if (defaults.contains(Key::reveal))
        revealInFinder = defaults.boolean(Key::reveal);
    play = PlayPublishSettings::load(defaults);
    customBundletoolJarPath = InspectionSettings::bundletoolJar.read(defaults);
    metadata.appName = defaults.string(Key::appName);
}
