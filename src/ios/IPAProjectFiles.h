#pragma once

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

// Small helpers the project reader's files share; not part of its interface.
namespace IPAProjectFiles {

inline constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;
inline constexpr auto dotAll =
    QRegularExpression::DotMatchesEverythingOption | QRegularExpression::UseUnicodePropertiesOption;

// A regular file read as UTF-8 (at most 64 MiB), or none.
std::optional<QString> readText(const QString &path);
// The top-level dictionary of a property list file of any format, or none.
std::optional<QVariantMap> readPropertyList(const QString &path);
// Whether the path names a regular file (a link to one counts).
bool isRegularFile(const QString &path);
// Group 1 of the first match, or none.
std::optional<QString> capture(const QRegularExpression &pattern, const QString &text, int group = 1);
// Visits the entries below folder (hidden ones skipped, links not followed) until visit returns
// false or limit entries have been looked at; false when the walk could not start.
bool walk(const QString &folder, int limit, const std::function<bool(const QFileInfo &)> &visit);
// The path with "." and ".." resolved.
QString standardized(const QString &path);

} // namespace IPAProjectFiles

class PbxProject;

// Decisions the reader's files share.
namespace IPAProjectInspector {

// The configuration to read: the archive one first when asked, else the preferred, the archive,
// the list's default, the first; none for an empty list.
std::optional<QString> chooseConfiguration(const QStringList &names, const std::optional<QString> &preferred,
                                           const std::optional<QString> &archive,
                                           const std::optional<QString> &defaultName, bool archiveFirst);
// The targets whose products a target copies into itself through copy-files phases (extensions,
// watch apps, App Clips), and what those copy in turn.
QSet<QString> embeddedTargetIDs(const PbxProject &project, const QString &targetID);

} // namespace IPAProjectInspector
