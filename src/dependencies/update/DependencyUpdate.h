#pragma once

#include "base/DovenrikError.h"

#include <QString>
#include <QStringList>

#include <optional>

// Why one dependency update stopped; message() is what the dependency screen shows.
class DependencyUpdateError : public DovenrikError {
public:
    enum class Kind { notUpdatable, siteChanged, invalidVersion, failed };

    static DependencyUpdateError notUpdatable(const QString &reason);
    // The recorded declaration is no longer in the file as expected; detail says what was looked for.
    static DependencyUpdateError siteChanged(const QString &detail);
    static DependencyUpdateError invalidVersion(const QString &version);
    static DependencyUpdateError failed(const QString &message);

    Kind kind() const { return m_kind; }
    // The text the error was made with, without the sentence around it.
    const QString &detail() const { return m_detail; }

private:
    DependencyUpdateError(Kind kind, QString message, QString detail)
        : DovenrikError(std::move(message)), m_kind(kind), m_detail(std::move(detail)) {}

    Kind m_kind;
    QString m_detail;
};

// What one update did.
struct DependencyUpdateReport {
    QStringList logLines;
    QStringList changedFiles; // in the order written; empty: nothing on disk changed
    std::optional<bool> resolveSucceeded; // none when no package resolution ran
    QString resolveOutput;
    // After a resolution, the version a Package.resolved file pins when it is not the target.
    std::optional<QString> unexpectedResolvedVersion;

    bool operator==(const DependencyUpdateReport &) const = default;

    // The log lines, then an empty line and the resolution output when there is one.
    QString logText() const;
};

namespace DependencyUpdater {

// The file as UTF-8 text; a file that cannot be read or is not valid UTF-8 is refused, so that a
// rewrite never turns undecodable bytes into replacement characters on disk.
QString readText(const QString &path);
// Writes the whole text atomically into the project folder projectRoot, keeping the file's
// permissions; a path that leads out of the project is refused (ProjectFile::write).
void writeText(const QString &text, const QString &path, const QString &projectRoot);

} // namespace DependencyUpdater
