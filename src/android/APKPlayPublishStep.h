#pragma once

#include "jobspec/PlayPublishConfig.h"

#include <QString>

#include <exception>
#include <functional>
#include <mutex>
#include <optional>

class StoredText;

// The pieces around a Google Play publication that the Android export and the job engine's
// later upload share: the arguments, the progress lines, the header line, and the test that
// tells a cancelled publication from a failed one.
namespace APKArchiveExporter {

struct PlayPublishArguments {
    QString artifact;
    std::optional<QString> mappingFile;
    std::optional<QString> nativeSymbolsFile;
    QString packageName;
    PlayPublishConfig config;
    QString releaseNotes;
    // A line for the job's log, the program's own or Google's words; callable from any thread.
    std::function<void(const StoredText &)> log;
    std::function<void(qint64 sent, qint64 total)> progress; // callable from any thread
};

// Turns byte counts into at most three log lines, at 25, 50 and 75 per cent, each once.
class PlayProgressReporter {
public:
    explicit PlayProgressReporter(std::function<void(const StoredText &)> log) : m_log(std::move(log)) {}

    void report(qint64 sent, qint64 total);
    static StoredText progressLine(int percent, qint64 sent, qint64 total);

private:
    std::mutex m_lock;
    int m_lastStep = 0;
    std::function<void(const StoredText &)> m_log;
};

// "업로드: Google Play · " + track + " · " + package, with a placeholder for an empty name.
StoredText playUploadHeader(const QString &track, const QString &packageName);

// The first problem of Play settings about to be used. A key held in the key vault has no file
// to look for, so only a file-based key is held to the key-file rule.
std::optional<StoredText> playSettingsCheck(const PlayPublishConfig &config);

// A task cancellation or a cancelled Play request; anything else is a failure.
bool isCancellationError(const std::exception &error);

} // namespace APKArchiveExporter
