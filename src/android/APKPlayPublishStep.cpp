#include "android/APKPlayPublishStep.h"

#include "platform/ByteCountText.h"
#include "platform/CancellationToken.h"
#include "base/TextRules.h"
#include "play/PlayPublisher.h"

#include <QCoreApplication>

#include <algorithm>

namespace APKArchiveExporter {
namespace {

struct APKPlayPublishStepTexts {
    Q_DECLARE_TR_FUNCTIONS(APKArchiveExporter)
};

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

QString PlayProgressReporter::progressLine(int percent, qint64 sent, qint64 total) {
    const qint64 clamped = std::clamp<qint64>(sent, 0, std::max<qint64>(total, 0));
    return APKPlayPublishStepTexts::tr("· 업로드 진행 %1% (%2/%3)")
        .arg(QString::number(percent), ByteCountText::file(clamped), ByteCountText::file(total));
}

QString playUploadHeader(const QString &track, const QString &packageName) {
    QString t = TextRules::trimmed(track);
    QString p = TextRules::trimmed(packageName);
    if (t.isEmpty()) t = APKPlayPublishStepTexts::tr("(트랙 없음)");
    if (p.isEmpty()) p = APKPlayPublishStepTexts::tr("(패키지 이름 없음)");
    return APKPlayPublishStepTexts::tr("업로드: Google Play · %1 · %2").arg(t, p);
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
