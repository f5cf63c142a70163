#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Every tool the process runner starts leads a session of its own and dies with the program
// (its parent-death signal). What it starts does not: a kill -9 of the program leaves the java
// under a gradlew, or a sleep an earlier step put in the background, running with parent 1. So
// each run of the program gives its tools one token in their environment, followed by the
// session the tool opens, which whatever they start inherits; it records the token while it
// runs, and the next start ends this user's processes that carry the token of a run that is
// over and are still in the session their tool opened. What left that session did so to outlive
// whoever started it, as daemons do (adb's server, Gradle's daemon, with their workers): it is no
// longer the run's work, nor is a Gradle daemon that could not leave it (Gradle's native
// integration off), with what it runs. What the program opens for the user (a file manager, a
// browser) carries no token at all. A pid or a session id alone would not do: the system hands them out again, to
// processes the program never started; a session's id stays taken while anything is in it.
namespace ToolSessions {

// The user's runtime folder (private to the user, emptied at logout), where the records are.
QString defaultFolder();

// The variable that carries the token.
inline constexpr char tokenVariable[] = "DOVENRIK_TOOL_RUN";

// "DOVENRIK_TOOL_RUN=<token>.", with room after it for the session of the tool it is given to,
// which markSession writes in: for the environment of every tool that does this program run's
// own work. The first call records the token in the default folder; when that fails the entry
// is still given, and nothing will be ended after a kill.
QByteArray environmentEntry();

// Writes the id of the calling process, which has just opened its session, into entry (the
// bytes of an environmentEntry()). Allocates nothing and takes no lock, so that a child may call
// it between fork and exec.
void markSession(char *entry) noexcept;

// A tool of this program run counts as running for as long as the object lives.
class ActiveTool {
public:
    ActiveTool();
    ~ActiveTool();
    ActiveTool(const ActiveTool &) = delete;
    ActiveTool &operator=(const ActiveTool &) = delete;
};

// At a clean exit with no tool running the record goes, so that what a tool left running in its
// session on purpose lives on, as it does after any tool's end. With a tool still running the
// record stays, and the next start ends what the tool leaves.
void releaseAtExit();

// Kills every process of this user, other than this one, whose environment carries the token
// of a recorded program run that no longer runs and that is still in the session of the tool it
// came from (or carries no session, as tools of earlier versions did), and removes those
// records. The pids ended. Only regular files are read as records, never waited on; records of
// earlier versions, which named tools by pid, are removed without ending anything.
QList<qint64> endLeftovers(const QString &folder = QString());

} // namespace ToolSessions
