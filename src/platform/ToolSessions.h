#pragma once

#include <QList>
#include <QString>

// Every tool the process runner starts leads a session of its own, and dies with the program
// (its parent-death signal). Its own children do not: a kill -9 of the program leaves the sleep
// under a gradlew, or the adb under bundletool, running with parent 1. So each run's session is
// recorded while it runs, and the next start ends what is left of the sessions whose program
// no longer runs.
namespace ToolSessions {

// The user's runtime folder (private to the user, emptied at logout), where the records are.
QString defaultFolder();

// Records that the tool with this pid leads a session for as long as the object lives; a
// record that cannot be written is left out, the run goes on without it.
class Record {
public:
    explicit Record(qint64 toolPid, const QString &folder = QString());
    ~Record();
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

private:
    QString m_path;
};

// Kills what is left of every recorded session whose program no longer runs (only this user's
// processes, and only those started since the session's tool: a later session that was given
// the same id is another's) and removes those records. The sessions ended.
QList<qint64> endLeftovers(const QString &folder = QString());

} // namespace ToolSessions
