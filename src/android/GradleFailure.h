#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class StoredText;

// What a failed Gradle run tells the user: Gradle's own account of what went wrong, and what to
// do when the Gradle that ran is older than the project needs. A machine's packaged Gradle is
// often years older than a project (Debian's is 4.4.1): it stops at the first script line it
// cannot read, and its report says nothing of versions.
namespace GradleFailure {

// The Gradle a run used, as far as the project and the launcher's files tell.
struct Launcher {
    QString path;
    bool isProjectWrapper = false;
    std::optional<QString> version; // an installed Gradle's, read from its files
};

// The launcher gradleExecutable chose for the project at gradleRoot.
Launcher describe(const QString &path, const QString &gradleRoot);

// What to do, when the output or the project tells: the version the Android Gradle plugin asks
// for, or the one the project's wrapper names, when the Gradle that ran is older. Kept as what it
// says, as a failed build's record keeps it.
std::optional<StoredText> advice(QStringView output, const Launcher &launcher, const QString &gradleRoot);

// Why the run failed and what to do: the run's reason (ToolFailureText::reason) and the advice.
QList<StoredText> reason(QStringView output, std::optional<int> signal, const Launcher &launcher,
                         const QString &gradleRoot);

// A failed run's report, headline first: "exit N", then "What went wrong:" over Gradle's
// section, or the signal that ended it, or else the first line that names an error; then the
// advice, in the words of the moment.
QString report(int status, std::optional<int> signal, QStringView output, const Launcher &launcher,
               const QString &gradleRoot);

} // namespace GradleFailure
