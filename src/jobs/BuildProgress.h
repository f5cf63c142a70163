#pragma once

#include "base/StoredText.h"
#include "jobs/IPAJob.h"

#include <QString>

#include <optional>

// Turns the long raw output of xcodebuild and Gradle into the few short lines a job row shows.
// Pure text work on the GUI thread.
namespace BuildProgress {

// Longest log kept in a job, in UTF-8 bytes; a longer one keeps its last logKeepCharacters.
inline constexpr qsizetype logByteLimit = 400000;
inline constexpr qsizetype logKeepCharacters = 300000;

// Appends one batch to the job's log (and install output when asked) and feeds its lines to
// the progress lines. Returns true when the log text was cut.
bool applyLogChunk(IPAJob &job, const QString &text, bool installOutput);
// Appends one line the program writes itself (a section, its own facts, a success, a failure),
// whatever line breaks it holds (a failure's reasons under its headline). The log takes its words
// of the moment; the progress line it makes keeps what it says, so a finished job's lines read in
// the display language chosen since. Returns true when the log text was cut.
bool applyOwnLine(IPAJob &job, const StoredText &line, bool installOutput);
// The progress line an own line makes: the one the words of its first line make, kept as what
// it says. Its long paths are shortened in it, and the cut at 90 falls on its longest verbatim
// part (a path, a tool's message); a line of the program's words alone is cut when shown
// (shownLines).
std::optional<StoredText> ownLineProgress(const StoredText &line, bool isAndroid);
// The words of progress lines as a job shows them, each at most 90 characters.
QStringList shownLines(const QList<StoredText> &lines);

// The progress text of one trimmed output line, or nullopt. Android jobs use the Gradle rules.
// Kept as what it says: a finished job's lines are shown again after a restart, in the display
// language chosen since; the tool's own words in it stay as they are.
std::optional<StoredText> parseXcodebuildProgress(const QString &line, bool isAndroid);
std::optional<StoredText> parseGradleProgress(const QString &line);
// Two progress lines the queue shows alike, so the second is not added after the first: the
// same text, or the same words (a line a restored job kept as words, and the same line made now).
bool isSameLine(const StoredText &a, const StoredText &b);
// A line the program wrote itself ("✅ …", "── …"), shortened to 90 characters.
std::optional<QString> summarizeMarkedLine(const QString &line);
// Long absolute paths in a line longer than limit shortened to "…/" + their last component.
QString compactPaths(const QString &line, int limit);
// current followed by the non-empty lines of text, cut to its last lineLimit lines.
QString appendToolOutput(const QString &current, const QString &text, int lineLimit);

} // namespace BuildProgress
