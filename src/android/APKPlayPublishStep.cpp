#include "android/APKPlayPublishStep.h"

#include "platform/ByteCountText.h"
#include "platform/CancellationToken.h"
#include "base/TextRules.h"
#include "play/PlayPublisher.h"

#include <algorithm>

namespace APKArchiveExporter {
namespace {

// The lines this file writes into the job's log, kept as what they say.
StoredText playStepText(const char *text) {
    return StoredText::translated("APKArchiveExporter", text);
}

} // namespace

void PlayProgressReporter::report(qint64 sent, qint64 total) {
    int percent = 0;
    if (sent >= 1 && total >= 1)
        percent = static_cast<int>(std::min(sent, total) * 100 / total) / 25 * 25;
    std::lock_guard lock(m_lock);
    if (percent > 99 || percent <= m_lastStep)
        return;
    m_lastStep = percent;
    if (m_log)
        m_log(progressLine(percent, sent, total));
}

StoredText PlayProgressReporter::progressLine(int percent, qint64 sent, qint64 total) {
    const qint64 clamped = std::clamp<qint64>(sent, 0, std::max<qint64>(total, 0));
    return StoredText::translated("APKArchiveExporter",
                                  QT_TRANSLATE_NOOP("APKArchiveExporter", "· 업로드 진행 %1% (%2/%3)"))
        .arg(percent)
        .arg(ByteCountText::file(clamped), ByteCountText::file(total));
}

StoredText playUploadHeader(const QString &track, const QString &packageName) {
    const QString t = TextRules::trimmed(track);
    const QString p = TextRules::trimmed(packageName);
    return playStepText("업로드: Google Play · %1 · %2")
        .arg(t.isEmpty() ? playStepText("(트랙 없음)") : StoredText::outside(t),
             p.isEmpty() ? playStepText("(패키지 이름 없음)") : StoredText::outside(p));
}

std::optional<StoredText> playSettingsCheck(const PlayPublishConfig &config) {
    const QString entry = TextRules::trimmed(config.serviceAccountEntryID);
    if (entry.isEmpty())
        return config.validate();
    PlayPublishConfig vaultKeyed = config;
    vaultKeyed.serviceAccountPath = entry;
    return vaultKeyed.validate([](const QString &) { return true; });
}

bool isCancellationError(const std::exception &error) {
    if (dynamic_cast<const CancellationError *>(&error))
        return true;
    if (const auto *play = dynamic_cast<const PlayAPIError *>(&error))
        return play->kind() == PlayAPIError::Kind::cancelled;
    return false;
}

} // namespace APKArchiveExporter
