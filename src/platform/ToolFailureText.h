#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class StoredText;

// Why a failed tool run says it failed, read from what it printed. A failed run prints pages (a
// JVM's version banner, a daemon starting, a stack trace) and the reason is a few lines somewhere
// in them, so a screen that shows the first or the last lines of the output shows everything but
// the reason. Every place that reports a failed run shows the reason these give.
namespace ToolFailureText {

// The lines of Gradle's "* What went wrong:" section, blanks trimmed, empty lines dropped, up to
// the next "* " heading ("* Try:"); empty when the output has no such section.
QStringList whatWentWrong(QStringView output);

// The first line that says why: the first line of Gradle's section, else the first line that
// names an error ("error", "fatal:", "FAILURE:"), cut at 160 characters; none when no line does.
// Gradle's task lines only name tasks ("> Task :app:generateReleaseErrorReports"), never a reason.
std::optional<QString> firstErrorLine(QStringView output);

// How a signal ended a run, as its reason: a kill (SIGKILL, which is also how the system ends a
// process when memory runs out), a request to end (SIGTERM), or the signal's number. Kept as what
// it says: a failed build's record reads in the display language chosen since.
StoredText signalText(int signal);

// The most lines of Gradle's section a reason keeps; the whole output stays in the log.
inline constexpr qsizetype reasonLineLimit = 20;

// The reason a failed run gives, whole, each line as shownLine shows it: for a run a signal
// ended, the signal (what it printed last says what it was doing, not why it stopped); else
// every line of Gradle's "What went wrong" section, up to reasonLineLimit; else the first line
// that names an error. Empty when nothing says why. The tool's lines are verbatim; only the
// signal is the program's own words.
QList<StoredText> reason(QStringView output, std::optional<int> signal = std::nullopt);

// The reason a failed xcodebuild run gives: for a run a signal ended, the signal; else every line
// that says "error:" (xcodebuild's own, a compiler's "file:12:5: error: …", "fatal error:"),
// each once, up to reasonLineLimit, whole up to 480 characters (Xcode's signing errors say what
// to do at their end); else the lines just before its "** ARCHIVE FAILED **"
// banner with the banner; else the first line that names an error. Empty when nothing says why.
// The tool's lines are verbatim, as reason() gives them.
QList<StoredText> xcodebuildReason(QStringView output, std::optional<int> signal = std::nullopt);

// The most lines before xcodebuild's failure banner a reason keeps, when no line says "error:".
inline constexpr qsizetype bannerContextLines = 5;

// The head of a failed run's report, "exit N" and after " · " the line that says why when there is
// one, then a line break and the whole output: a report cut to its first lines keeps the reason.
QString exitReport(int status, QStringView output);

// A line of output as a report shows it: blanks trimmed, cut at 160 characters.
QString shownLine(QStringView line);

} // namespace ToolFailureText
