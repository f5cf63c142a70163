#pragma once

#include "base/StoredText.h"
#include "jobspec/AppStoreUploader.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace AppStoreUploader {

// The outcome of one App Store validation or upload as the uploader judged the tool's output.
struct Result {
    Method method = Method::altool;
    bool success = false;
    std::optional<QString> deliveryID;
    QStringList outputLines;
    // Why it failed: the tool's error lines as it wrote them, or the program's own reason (the
    // tool could not run, or said nothing that reads as a result) kept as what it says.
    QList<StoredText> errors;
    QString outputTail; // the last output lines of the run, empty for a result made without one
    bool validatedOnly = false;
    // The uploader's advice on what failed, kept as what it says.
    QList<StoredText> notes;

    // "App Store 업로드 완료 · Delivery " + the first 8 characters of the delivery ID, "App Store
    // 검증 통과", or "업로드 실패"/"검증 실패" with the first error (a tool's line cut at 160
    // characters).
    QString summaryTitle() const { return storedSummaryTitle().text(); }
    // The same, kept as what it says for a record read again later; the tool's error stays as
    // the tool wrote it, the program's own is worded when shown.
    StoredText storedSummaryTitle() const;

    // "✅ "/"❌ " + the summary title, then each note after "※ ": the lines the job's log gets,
    // kept as what they say, since the job shows its last lines again after a restart.
    QList<StoredText> logLines() const {
        QList<StoredText> lines{
            StoredText::joined({success ? QStringLiteral("✅ ") : QStringLiteral("❌ "), storedSummaryTitle()})};
        for (const StoredText &note : notes)
            lines << StoredText::joined({QStringLiteral("※ "), note});
        return lines;
    }

    // The uploader's advice when altool's new engine reports its known lookup errors.
    static StoredText engineAdviceNote();

    friend bool operator==(const Result &, const Result &) = default;
};

} // namespace AppStoreUploader
