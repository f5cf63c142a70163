#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Every tool the process runner starts leads a session of its own and dies with the program
// (its parent-death signal). What it starts does not: a kill -9 of the program leaves the java
// under a gradlew, a daemon that left the tool's session, or a sleep an earlier step put in the
// background, running with parent 1. So each run of the program gives all its tools one token
// in their environment, which whatever they start inherits, and records the token while it
// runs; the next start ends this user's processes that carry the token of a run that is over.
// A pid or a session id would not do: the system hands them out again, to processes the
// program never started.
namespace ToolSessions {

// The user's runtime folder (private to the user, emptied at logout), where the records are.
QString defaultFolder();

// The variable that carries the token.
inline constexpr char tokenVariable[] = "DOVENRIK_TOOL_RUN";

// "DOVENRIK_TOOL_RUN=<token>", for the environment of every tool of this program run. The first
// call records the token in the default folder; when that fails the entry is still given, and
// nothing will be ended after a kill.
QByteArray environmentEntry();

// A tool of this program run counts as running for as long as the object lives.
class ActiveTool {
public:
    ActiveTool();
    ~ActiveTool();
    ActiveTool(const ActiveTool &) = delete;
    ActiveTool &operator=(const ActiveTool &) = delete;
};

// At a clean exit with no tool running the record goes, so that what a tool started to outlive
// it (a Gradle daemon) lives on, as it does after any tool's end. With a tool still running the
// record stays, and the next start ends what the tool leaves.
void releaseAtExit();

// Kills every process of this user, other than this one, whose environment carries the token
// of a recorded program run that no longer runs, and removes those records. The pids ended.
// Records of earlier versions, which named tools by pid, are removed without ending anything.
QList<qint64> endLeftovers(const QString &folder = QString());

} // namespace ToolSessions
