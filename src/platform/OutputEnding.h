#pragma once

#include <QString>

#include <mutex>

// The last lines of a run's output, kept while it runs: a failed build prints megabytes and says
// why at the end, so the end is what its reason is read from (ToolFailureText). The run's thread
// appends, the caller reads once the run has ended.
class OutputEnding {
public:
    void append(const QString &lines);
    QString text() const;

    // About the last 64 KiB: more than any tool's failure report, far less than a build's log.
    static constexpr qsizetype kept = 64 * 1024;

private:
    mutable std::mutex m_lock;
    QString m_text;
};
