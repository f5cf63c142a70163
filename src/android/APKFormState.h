#pragma once

#include "android/AndroidToolchain.h"
#include "android/ModuleInspection.h"
#include "base/APKBuildProduct.h"
#include "base/InstalledJVM.h"
#include "base/IPAReleaseMetadata.h"
#include "jobspec/PlayPublishConfig.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Defaults;

// What the Android build form holds: the user's choices, what was read from the project and the
// machine, and the rules that decide from them whether builds can be queued and which jobs they
// become. Plain values and functions: the controller keeps one and the tests build their own.
struct APKFormState {
    QString projectFolderPath;
    QString gradleRootPath;
    bool usesWrapper = false;
    // Whether the machine has a Gradle of its own, for a project without gradlew; checked when
    // the project is opened.
    bool systemGradleFound = true;
    QStringList modules;
    QString selectedModule;
    QStringList flavors;
    QString selectedFlavor;
    QStringList buildTypes{QStringLiteral("release"), QStringLiteral("debug")};
    QString selectedBuildType = QStringLiteral("release");
    QStringList flavorDimensions;
    QHash<QString, QStringList> flavorsByDimension;
    QHash<QString, QSet<QString>> selectedFlavorsByDimension;
    QSet<QString> selectedBuildTypes{QStringLiteral("release")};
    APKBuildProduct product = APKBuildProduct::apk;
    bool isSwitchingGitBranch = false;
    QString versionName;
    QString versionCode;
    QString projectVersionName;
    QString projectVersionCode;
    QString applicationId;
    QString projectDisplayName;
    QList<InstalledJVM> installedJVMs;
    QString selectedJavaHome;
    bool forceJvmToolchain = false;
    bool cleanBeforeBuild = false;
    bool offlineMode = false;
    bool noDaemon = false;
    QString jvmMaxHeapMB;
    AndroidToolchain::SDKInfo sdk;
    bool keepDebugArtifacts = true;
    bool inspectAfterBuild = true;
    bool notify = true;
    bool revealInFinder = true;
    PlayPublishConfig play;
    // Whether the key-vault entry the Play settings name still exists; asked of the vault.
    std::function<bool(const QString &entryID)> vaultEntryExists;
    // The problem of a key file (trimmed path) as last checked in the background; unset, the file
    // is checked here.
    std::function<std::optional<QString>(const QString &path)> keyFileProblem;
    // The last module read; its variants may each bring their own application id.
    std::optional<ModuleInfo> moduleInfo;
    QString customBundletoolJarPath;
    QString resolvedBundletoolJarPath;
    QString outputFolderPath;
    IPAReleaseMetadata metadata;
    QString notice;

    // One build-type × flavour combination.
    struct Variant {
        QStringList flavors;
        QString buildType;
        friend bool operator==(const Variant &, const Variant &) = default;
    };

    // ── Selection ──
    QStringList countedBuildTypes() const;
    std::optional<QString> firstUnselectedDimension() const;
    // The build type varies fastest, the first dimension slowest.
    QList<Variant> selectedVariants() const;
    QStringList primaryFlavors() const;
    void toggleBuildType(const QString &name, bool exclusive);
    void toggleFlavor(const QString &name, const QString &dimension, bool exclusive);
    // selectedFlavor and selectedBuildType follow the matrix.
    void syncPrimarySelection();

    // ── Checks ──
    std::optional<InstalledJVM> selectedJVM() const;
    bool isPlayUploadActive() const;
    std::optional<QString> playServiceAccountProblem() const;
    bool playPackageNameMissing() const;
    // The Play settings as the configuration check reads them: a key chosen from the vault stands
    // where a key file's path would.
    PlayPublishConfig presumedPlayConfig() const;
    std::optional<QString> playSettingsProblem() const;
    IPAReleaseMetadata resolvedReleaseMetadata() const;
    // A gradlew in the project or a Gradle on the machine: without either no build can start.
    bool hasGradle() const;
    bool canEnqueue() const;
    QString validationMessage() const;
    bool isCompleteExceptPlay() const;
    QStringList plannedGradleTasks() const;
    // The application id a variant builds: its own when the module read resolves one, else the form's.
    QString variantApplicationId(const Variant &variant) const;

    // ── What the jobs carry ──
    QString jobName() const;
    static QString outputSubfolderName(const IPAReleaseMetadata &metadata);
    static PlayPublishConfig jobPlayConfig(const PlayPublishConfig &play, APKBuildProduct product);
    static QString bundletoolJarForJob(const QString &customPath, const QString &resolvedPath);

    // ── Saved settings ──
    void persist(Defaults &defaults) const;
    // Not const: the Play settings are read through their own loader, which writes back what it
    // migrates (an old track name, a renewed key-file bookmark).
    void loadPersisted(Defaults &defaults);
};
