#include "history/HistoryTexts.h"

#include "history/BuildRecord.h"
#include "base/DateText.h"
#include "base/TextRules.h"
#include "platform/ByteCountText.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

QString historyDateText(std::optional<IsoDate::Micros> date) {
    if (!date)
        return QStringLiteral("—");
    return DateText::minute(IsoDate::toDateTime(*date));
}

QString BuildRecord::durationText(std::optional<double> seconds) {
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        return QStringLiteral("—");
    // Far beyond any build; keeps the rounding below inside 64 bits.
    const double capped = std::min(*seconds, 1e15);
    const long long total = std::llround(capped); // halves away from zero: 59.5 s is 1:00
    if (total < 3600)
        return QString::asprintf("%lld:%02lld", total / 60, total % 60);
    return QString::asprintf("%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
}

QString BuildRecord::sizeDeltaText(std::optional<qint64> delta) {
    if (!delta)
        return {};
    if (*delta == 0)
        return QStringLiteral("±0");
    if (*delta > 0)
        return QStringLiteral("▲ +") + ByteCountText::file(*delta);
    const qint64 magnitude =
        *delta == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : -*delta;
    return QStringLiteral("▼ −") + ByteCountText::file(magnitude);
}

namespace {

QString markdownCell(QString text) {
    text.replace(u'|', QStringLiteral("\\|"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

QString uploadSummaryText(const QString &summary, bool googlePlay) {
    if (!googlePlay)
        return summary;
    const QString separator = QStringLiteral(" · ");
    QStringList parts = summary.split(separator);
    if (parts.size() != 3 || !parts[0].startsWith(QLatin1String("Play ")) ||
        !parts[1].startsWith(QLatin1String("versionCode ")))
        return summary;
    const QString track = TextRules::trimmed(parts[0].mid(5), TextRules::TrimSet::spacesAndTabs);
    parts[0] = track.isEmpty() ? QStringLiteral("Play")
                               : QCoreApplication::translate("BuildRecord", "%1 트랙").arg(track);
    static const QHash<QString, const char *> statuses = {
        {QStringLiteral("draft"), QT_TRANSLATE_NOOP("BuildRecord", "초안")},
        {QStringLiteral("completed"), QT_TRANSLATE_NOOP("BuildRecord", "완료")},
        {QStringLiteral("inProgress"), QT_TRANSLATE_NOOP("BuildRecord", "단계적 출시")},
        {QStringLiteral("halted"), QT_TRANSLATE_NOOP("BuildRecord", "중단")},
    };
    if (const auto status = statuses.constFind(parts[2]); status != statuses.constEnd())
        parts[2] = QCoreApplication::translate("BuildRecord", *status);
    return parts.join(separator);
}

QString BuildRecord::markdownTable(const QList<BuildRecord> &records, const QString &title,
                                   const QHash<QUuid, qint64> &sizeDeltas) {
    QStringList lines;
    lines << QStringLiteral("## ") + title;
    lines << QString();
    lines << QCoreApplication::translate("BuildRecord", "총 %n건", nullptr, int(records.size()));
    lines << QString();
    lines << QCoreApplication::translate("BuildRecord",
                                         "| 결과 | 프로젝트 · 대상 | 변형/방식 | 버전 (빌드) | 시작 시각 | 소요 | 크기 | 산출물 파일명 |");
    lines << QStringLiteral("| --- | --- | --- | --- | --- | --- | --- | --- |");
    for (const BuildRecord &r : records) {
        const QString variantMethod = r.variantMethodText();
        QString size = r.artifactSize ? ByteCountText::file(*r.artifactSize) : QStringLiteral("—");
        const auto delta = sizeDeltas.constFind(r.id);
        const QString deltaText = delta == sizeDeltas.constEnd() ? QString() : sizeDeltaText(*delta);
        if (!deltaText.isEmpty() && deltaText != QStringLiteral("±0"))
            size += u' ' + deltaText;
        QString fileName = r.artifactFileName();
        if (fileName.isEmpty())
            fileName = r.error.isEmpty() ? QStringLiteral("-") : r.error.text();
        const QStringList cells = {
            r.resultLabel(),
            r.title.isEmpty() ? QStringLiteral("-") : r.title,
            variantMethod.isEmpty() ? QStringLiteral("-") : variantMethod,
            r.versionText(),
            historyDateText(r.startedAt ? r.startedAt : std::optional(r.finishedAt)),
            durationText(r.duration),
            size,
            fileName,
        };
        QStringList cleaned;
        for (const QString &cell : cells)
            cleaned << markdownCell(cell);
        lines << QStringLiteral("| ") + cleaned.join(QStringLiteral(" | ")) + QStringLiteral(" |");
    }
    return lines.join(u'\n');
}

QString historyVariantMethodLabel(const BuildRecord &record) {
    const QString variant = TextRules::trimmed(record.variant, TextRules::TrimSet::whitespace);
    QString method = TextRules::trimmed(record.method, TextRules::TrimSet::whitespace);
    if (record.platform == AppPlatform::ios) {
        static const QHash<QString, QString> labels = {
            {QStringLiteral("enterprise"), QStringLiteral("Enterprise")},
            {QStringLiteral("development"), QStringLiteral("Development")},
            {QStringLiteral("ad-hoc"), QStringLiteral("Ad Hoc")},
            {QStringLiteral("app-store"), QStringLiteral("App Store")},
        };
        method = labels.value(method, method);
    } else if (!variant.isEmpty() && (method == variant || variant.endsWith(QStringLiteral("·") + method))) {
        method.clear();
    }
    return BuildRecord::joinVariantMethod(variant, method);
}
