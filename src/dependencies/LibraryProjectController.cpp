#include "dependencies/LibraryProjectController.h"

#include "android/APKFormState.h"
#include "android/GradleProjectDiscovery.h"
#include "android/JDKMatch.h"
#include "android/ModuleInspection.h"
#include "ios/IPAFormState.h"
#include "ios/IPAProjectInspector.h"
#include "ios/IPAToolPaths.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"

#include <QFileInfo>
#include <QJsonObject>

namespace {

QString keyOf(AppPlatform platform) {
    return platform == AppPlatform::ios ? LibraryProjectController::iosKey : LibraryProjectController::androidKey;
}

QString upperFirst(const QString &text) {
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

LibraryProjectController::Services LibraryProjectController::Services::standard(const HostTools &host) {
    Services services;
    services.resolveIOSProject = [](const QString &path) -> std::optional<std::pair<QString, bool>> {
        const auto location = IPAProjectInspector::resolveProjectKind(path);
        if (!location)
            return std::nullopt;
        return std::pair{location->path, location->isWorkspace};
    };
    services.listSchemes = [](const QString &path, bool isWorkspace) {
        const IPAProjectInspector::ProjectLocation location{path, isWorkspace};
        const IPAToolPaths tools;
        // Without Xcode the schemes come from the files, as on the build form.
        const IPAProjectInspector::Listing listing = IPAToolPaths::isAvailable(tools.xcodebuild)
                                                         ? IPAProjectInspector::listSchemesAndConfigurations(location, tools)
                                                         : IPAProjectInspector::listSchemesFromFiles(location);
        return IPAProjectInspector::appSchemes(location, listing).appSchemes;
    };
    services.installedJVMs = [host] { return JDKDiscovery::installedJVMs(host); };
    return services;
}

LibraryProjectController::LibraryProjectController(Defaults &defaults, QObject *parent)
    : LibraryProjectController(defaults, Services::standard(), parent) {}

LibraryProjectController::LibraryProjectController(Defaults &defaults, Services services, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_services(std::move(services)) {}

QString LibraryProjectController::error(AppPlatform platform) const {
    const auto it = m_errors.find(platform);
    return it == m_errors.end() ? QString() : it->second;
}

void LibraryProjectController::restoreIfNeeded(AppPlatform platform) {
    if (m_restored.contains(platform))
        return;
    m_restored.insert(platform);
    const QJsonValue stored = m_defaults.value(keyOf(platform));
    if (!stored.isObject())
        return;
    Preferences preferences;
    const QJsonObject object = stored.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return;
        preferences.insert(it.key(), it.value().toString());
    }
    const QString path = preferences.value(QStringLiteral("path"));
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        // An unmounted volume or a moved checkout is no reason to forget the pick: it stays
        // stored for the next start, and the bar says why the library follows the form now.
        m_errors[platform] = tr("고른 프로젝트 폴더가 없습니다 (연결되지 않은 볼륨일 수 있습니다): %1").arg(path);
        Q_EMIT changed();
        return;
    }
    open(platform, path, preferences);
}

void LibraryProjectController::open(AppPlatform platform, const QString &path, const Preferences &preferences) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const ResultGuard guard(this, generation(platform));
    m_restored.insert(platform);
    m_errors.erase(platform);
    m_loading.insert(platform);
    Q_EMIT changed();
    if (platform == AppPlatform::ios)
        openIOS(path, preferences, guard);
    else
        openAndroid(path, preferences, guard);
}

void LibraryProjectController::finishLoading(AppPlatform platform, const ResultGuard &guard) {
    if (!guard.stillCurrent())
        return;
    m_loading.erase(platform);
    Q_EMIT changed();
}

void LibraryProjectController::openIOS(const QString &path, const Preferences &preferences, const ResultGuard &guard) {
    struct Found {
        std::optional<std::pair<QString, bool>> project;
        QStringList schemes;
    };
    runOffThread([services = m_services, path] {
        Found found;
        found.project = services.resolveIOSProject(path);
        if (found.project) {
            try {
                found.schemes = services.listSchemes(found.project->first, found.project->second);
            } catch (...) {
                // A listing that fails offers no scheme; the pick itself still holds.
            }
        }
        return found;
    }).then(this, [this, guard, preferences](const Outcome<Found> &outcome) {
        if (!guard.stillCurrent())
            return;
        if (!outcome || !outcome->project) {
            m_errors[AppPlatform::ios] = tr("고른 곳에서 .xcworkspace · .xcodeproj 를 찾지 못했습니다.");
        } else {
            const QString preferred = preferences.value(QStringLiteral("scheme"));
            IOSProject project{outcome->project->first, outcome->project->second, outcome->schemes, {}};
            project.scheme = project.schemes.contains(preferred) ? preferred : project.schemes.value(0);
            m_ios = project;
            save(AppPlatform::ios);
        }
        finishLoading(AppPlatform::ios, guard);
    });
}

void LibraryProjectController::openAndroid(const QString &path, const Preferences &preferences,
                                           const ResultGuard &guard) {
    // Finding the installed JVMs starts each one: on the workers for waits.
    runOffThread(WorkQueue::waiting(), [services = m_services, path, preferences, cache = m_jvmCache] {
        std::pair<std::optional<AndroidProject>, QList<InstalledJVM>> found;
        found.second = cache ? *cache : services.installedJVMs();
        const std::optional<DiscoverResult> discovered = AndroidProjectInspector::discover(path);
        if (!discovered)
            return found;
        const QString preferred = preferences.value(QStringLiteral("module"));
        const QString module = discovered->modules.contains(preferred)
                                   ? preferred
                                   : (discovered->modules.isEmpty() ? QStringLiteral("app") : discovered->modules.first());
        found.first = inspectAndroidModule(discovered->root, discovered->modules, module, preferences, found.second);
        return found;
    }).then(this, [this, guard](const Outcome<std::pair<std::optional<AndroidProject>, QList<InstalledJVM>>> &outcome) {
        if (outcome && !m_jvmCache)
            m_jvmCache = outcome->second;
        if (!guard.stillCurrent())
            return;
        if (!outcome || !outcome->first) {
            m_errors[AppPlatform::android] = tr("고른 폴더에서 settings.gradle · gradlew 를 찾지 못했습니다.");
        } else {
            m_android = outcome->first;
            save(AppPlatform::android);
        }
        finishLoading(AppPlatform::android, guard);
    });
}

LibraryProjectController::AndroidProject
LibraryProjectController::inspectAndroidModule(const QString &root, const QStringList &modules, const QString &module,
                                               const Preferences &preferences, const QList<InstalledJVM> &jvms) {
    const ModuleInfo info = AndroidProjectInspector::inspectModule(root, module);
    AndroidProject project;
    project.path = root;
    project.modules = modules;
    project.module = module;
    project.flavors = variantFlavors(info.flavorDimensions, info.flavorsByDimension, info.productFlavors);
    std::optional<InstalledJVM> jdk = JDKDiscovery::match(info.jvmHint, jvms);
    if (!jdk)
        jdk = JDKDiscovery::preferred(jvms);
    project.javaHome = jdk ? jdk->home : QString();
    const QString flavor = preferences.value(QStringLiteral("flavor"));
    project.flavor = project.flavors.contains(flavor) ? flavor : project.flavors.value(0);
    project.buildTypes = info.buildTypes.isEmpty() ? QStringList{QStringLiteral("release"), QStringLiteral("debug")}
                                                   : info.buildTypes;
    const QString buildType = preferences.value(QStringLiteral("buildType"));
    if (project.buildTypes.contains(buildType))
        project.buildType = buildType;
    else if (project.buildTypes.contains(QStringLiteral("release")))
        project.buildType = QStringLiteral("release");
    else
        project.buildType = project.buildTypes.first();
    return project;
}

QStringList LibraryProjectController::variantFlavors(const QStringList &dimensions,
                                                     const QHash<QString, QStringList> &byDimension,
                                                     const QStringList &flat) {
    QList<QStringList> lists;
    for (const QString &dimension : dimensions)
        if (byDimension.contains(dimension) && !byDimension.value(dimension).isEmpty())
            lists.append(byDimension.value(dimension));
    if (lists.isEmpty())
        return flat.isEmpty() ? QStringList{QString()} : flat;
    QStringList formed{QString()};
    for (qsizetype k = 0; k < lists.size(); ++k) {
        QStringList next;
        for (const QString &name : formed)
            for (const QString &flavor : lists.at(k))
                next.append(k == 0 ? flavor : name + upperFirst(flavor));
        formed = next;
    }
    return formed;
}

void LibraryProjectController::useAppBuild(AppPlatform platform) {
    generation(platform).invalidate();
    m_loading.erase(platform);
    m_errors.erase(platform);
    if (platform == AppPlatform::ios)
        m_ios.reset();
    else
        m_android.reset();
    m_defaults.remove(keyOf(platform));
    Q_EMIT changed();
}

void LibraryProjectController::setScheme(const QString &name) {
    if (!m_ios || !m_ios->schemes.contains(name))
        return;
    m_ios->scheme = name;
    save(AppPlatform::ios);
    Q_EMIT changed();
}

void LibraryProjectController::setFlavor(const QString &name) {
    if (!m_android || !m_android->flavors.contains(name))
        return;
    m_android->flavor = name;
    save(AppPlatform::android);
    Q_EMIT changed();
}

void LibraryProjectController::setBuildType(const QString &name) {
    if (!m_android || !m_android->buildTypes.contains(name))
        return;
    m_android->buildType = name;
    save(AppPlatform::android);
    Q_EMIT changed();
}

void LibraryProjectController::selectModule(const QString &name) {
    if (!m_android || !m_android->modules.contains(name) || m_android->module == name)
        return;
    const ResultGuard guard(this, generation(AppPlatform::android));
    m_loading.insert(AppPlatform::android);
    Q_EMIT changed();
    const Preferences preferences{{QStringLiteral("flavor"), m_android->flavor},
                                  {QStringLiteral("buildType"), m_android->buildType}};
    runOffThread([root = m_android->path, modules = m_android->modules, name, preferences,
                  jvms = m_jvmCache.value_or(QList<InstalledJVM>())] {
        return inspectAndroidModule(root, modules, name, preferences, jvms);
    }).then(this, [this, guard](const Outcome<AndroidProject> &outcome) {
        if (!guard.stillCurrent())
            return;
        if (outcome) {
            m_android = *outcome;
            save(AppPlatform::android);
        }
        finishLoading(AppPlatform::android, guard);
    });
}

void LibraryProjectController::save(AppPlatform platform) {
    QJsonObject stored;
    if (platform == AppPlatform::ios) {
        if (!m_ios)
            return;
        stored.insert(QStringLiteral("path"), m_ios->path);
        stored.insert(QStringLiteral("scheme"), m_ios->scheme);
    } else {
        if (!m_android)
            return;
        stored.insert(QStringLiteral("path"), m_android->path);
        stored.insert(QStringLiteral("module"), m_android->module);
        stored.insert(QStringLiteral("flavor"), m_android->flavor);
        stored.insert(QStringLiteral("buildType"), m_android->buildType);
    }
    m_defaults.setValue(keyOf(platform), stored);
}

LibraryTarget LibraryProjectController::resolveTarget(AppPlatform platform, const IPAFormState &iosForm,
                                                      const APKFormState &androidForm) const {
    LibraryTarget target;
    if (platform == AppPlatform::ios) {
        if (m_ios) {
            target.isLibraryChoice = true;
            target.projectFilePath = m_ios->path;
            target.isWorkspace = m_ios->isWorkspace;
            target.projectFolderPath = QFileInfo(m_ios->path).absolutePath();
            target.scheme = m_ios->scheme;
        } else {
            target.projectFilePath = iosForm.projectFilePath;
            target.isWorkspace = iosForm.isWorkspace;
            target.projectFolderPath = iosForm.projectFolderPath;
            target.scheme = iosForm.selectedScheme;
        }
        return target;
    }
    if (m_android) {
        target.isLibraryChoice = true;
        target.gradleRootPath = m_android->path;
        target.module = m_android->module;
        target.flavor = m_android->flavor;
        target.buildType = m_android->buildType;
        target.javaHome = m_android->javaHome;
        target.hasJDK = !m_android->javaHome.isEmpty();
    } else {
        target.gradleRootPath = androidForm.gradleRootPath;
        target.module = androidForm.selectedModule;
        target.flavor = androidForm.selectedFlavor;
        target.buildType = androidForm.selectedBuildType;
        target.javaHome = androidForm.selectedJavaHome;
        target.hasJDK = androidForm.selectedJVM().has_value();
    }
    return target;
}
