#pragma once

#include "base/AppPlatform.h"
#include "dependencies/LibraryTarget.h"
#include "hosttools/JDKDiscovery.h"
#include "platform/Defaults.h"
#include "platform/ResultGuard.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>

struct APKFormState;
struct IPAFormState;

// The projects the dependency library looks at when the user picked them for it alone, per
// platform: opened and inspected off the GUI thread, stored in the settings and restored on the
// next run. Without a pick the library follows the app-build forms.
class LibraryProjectController : public QObject {
    Q_OBJECT
public:
    struct IOSProject {
        QString path;
        bool isWorkspace = false;
        QStringList schemes;
        QString scheme;
        bool operator==(const IOSProject &) const = default;
    };
    struct AndroidProject {
        QString path;
        QStringList modules;
        QString module;
        QStringList flavors; // one empty text for a module without flavours
        QString flavor;
        QStringList buildTypes;
        QString buildType;
        QString javaHome; // empty when no JDK was found
        bool operator==(const AndroidProject &) const = default;
    };
    using Preferences = QHash<QString, QString>;

    // What the inspections read; tests replace it.
    struct Services {
        std::function<std::optional<std::pair<QString, bool>>(const QString &path)> resolveIOSProject;
        std::function<QStringList(const QString &path, bool isWorkspace)> listSchemes; // throws on failure
        std::function<QList<InstalledJVM>()> installedJVMs;
        // The real readers; the JDKs are looked for where host says.
        static Services standard(const HostTools &host = HostTools::current());
    };

    static inline const QString iosKey = QStringLiteral("Dovenrik.library.iosProject");
    static inline const QString androidKey = QStringLiteral("Dovenrik.library.androidProject");

    explicit LibraryProjectController(Defaults &defaults, QObject *parent = nullptr);
    LibraryProjectController(Defaults &defaults, Services services, QObject *parent = nullptr);

    Defaults &defaults() const { return m_defaults; }
    const std::optional<IOSProject> &ios() const { return m_ios; }
    const std::optional<AndroidProject> &android() const { return m_android; }
    bool isLoading(AppPlatform platform) const { return m_loading.contains(platform); }
    QString error(AppPlatform platform) const;

    void restoreIfNeeded(AppPlatform platform);
    // Inspects a picked location and, when it holds a project, makes it the platform's pick.
    void open(AppPlatform platform, const QString &path, const Preferences &preferences = {});
    void useAppBuild(AppPlatform platform);
    void setScheme(const QString &name);
    void setFlavor(const QString &name);
    void setBuildType(const QString &name);
    void selectModule(const QString &name);

    // The project a platform's library looks at now: the own pick, else the form's project.
    LibraryTarget resolveTarget(AppPlatform platform, const IPAFormState &iosForm,
                                const APKFormState &androidForm) const;

    // tier (free, paid) × env (dev, prod) → freeDev, freeProd, paidDev, paidProd.
    static QStringList variantFlavors(const QStringList &dimensions, const QHash<QString, QStringList> &byDimension,
                                      const QStringList &flat);
    // Reads one module's flavours, build types and the JDK for Gradle; blocks.
    static AndroidProject inspectAndroidModule(const QString &root, const QStringList &modules, const QString &module,
                                               const Preferences &preferences, const QList<InstalledJVM> &jvms);

Q_SIGNALS:
    void changed();

private:
    void openIOS(const QString &path, const Preferences &preferences, const ResultGuard &guard);
    void openAndroid(const QString &path, const Preferences &preferences, const ResultGuard &guard);
    void finishLoading(AppPlatform platform, const ResultGuard &guard);
    void save(AppPlatform platform);
    Generation &generation(AppPlatform platform) { return m_generations[platform]; }

    Defaults &m_defaults;
    Services m_services;
    std::optional<IOSProject> m_ios;
    std::optional<AndroidProject> m_android;
    std::set<AppPlatform> m_loading;
    std::map<AppPlatform, QString> m_errors;
    std::set<AppPlatform> m_restored;
    std::map<AppPlatform, Generation> m_generations;
    std::optional<QList<InstalledJVM>> m_jvmCache;
};
