#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// Where a developer machine keeps the tools the Android side needs: JDK folders, the Android
// SDK's default folder, Gradle launchers and the small system tools that are asked about them.
// The places differ between macOS and Linux; they are one table (HostTools.cpp), and everything
// that looks for a tool takes the table's rows for this machine as a HostTools value, so tests
// hand in folders of their own.
struct HostTools {
    enum class Host { macOS, linux };

    struct Folder {
        QString path;
        QString label; // shown or reported with what is found there; may be empty
        bool operator==(const Folder &) const = default;
    };
    // A folder whose entries are JDKs; each entry's home is entry + homeSuffix.
    struct JDKContainer {
        QString path;
        QString homeSuffix;
        bool operator==(const JDKContainer &) const = default;
    };

    QString home; // the user's home folder the "~" rows were expanded with
    QString javaHomeTool; // macOS's registry of JDKs; empty where the host has none
    QList<Folder> jdkHomes; // fixed JDK homes with their labels, in search order
    QList<JDKContainer> jdkContainers;
    Folder androidSDKDefault; // the SDK candidate in the home folder, label as shown to the user
    // SDK folders a package manager installs (Debian's aapt2 and apksigner live in
    // /usr/lib/android-sdk/build-tools/debian), tried after the default, labels as shown.
    QList<Folder> androidSDKPackaged;
    QStringList homebrewGradle; // Gradle launchers a package manager installs
    QString ps;
    QString which;

    bool operator==(const HostTools &) const = default;

    static Host currentHost();
    // The table's rows for host, "~" expanded with home.
    static HostTools forHost(Host host, const QString &home);
    // This machine with the user's home folder.
    static HostTools current();
};

// Short runs of the tools asked about a machine (which, java -version, java_home, ps): through
// the process runner with a time limit, so a hung tool never holds its caller. nullopt when the
// tool cannot start, fails to end in time or is cancelled; a non-zero status is returned.
namespace HostToolRun {

struct Output {
    int status = 0;
    QString standardOutput; // invalid UTF-8 decodes with replacement characters
    QString standardError;
};

inline constexpr std::chrono::seconds defaultLimit{20};

// The program's own environment for a child; with a JDK home, JAVA_HOME is that home and its
// bin folder comes first on PATH (", then the old PATH, which may be empty).
QMap<QString, QString> environment(const QString &jdkHome = {});

std::optional<Output> run(const QString &executable, const QStringList &arguments,
                          std::chrono::milliseconds limit = defaultLimit);

} // namespace HostToolRun
