#include "play/PlayStoreHistory.h"

#include "base/TextRules.h"
#include "play/PlayStoreModel.h"

#include <QCoreApplication>

#include <cmath>

namespace {

struct PlayStoreHistoryTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreHistoryEntry)
};

const char *const playHistoryKinds[] = {"imported",    "applied",      "release",  "replied",
                                        "trackStatus", "trackCreated", "uploaded", "setup"};

// The whole text as a decimal floating-point number, without blanks in front.
std::optional<double> playHistoryReal(const QString &text) {
    if (text.isEmpty() || text.front().isSpace())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

QString rolloutPercentText(double fraction) {
    // A share outside 0…1 (a stored value gone wrong, NaN, infinity) has no percentage to show,
    // and its conversion to a whole number would be undefined.
    if (!(fraction >= 0.0 && fraction <= 1.0)) return QStringLiteral("—");
    return PlayStoreHistoryTexts::tr("%1%").arg(static_cast<qint64>(std::round(fraction * 100.0)));
}

QString PlayStoreHistoryEntry::kindKey(Kind kind) { return QString::fromLatin1(playHistoryKinds[static_cast<int>(kind)]); }

std::optional<PlayStoreHistoryEntry::Kind> PlayStoreHistoryEntry::kindFromKey(const QString &key) {
    for (int i = 0; i < int(std::size(playHistoryKinds)); ++i)
        if (key == QLatin1String(playHistoryKinds[i]))
            return static_cast<Kind>(i);
    return std::nullopt;
}

QString PlayStoreHistoryEntry::displayTitle() const {
    const QMap<QString, QString> facts = info.value_or(QMap<QString, QString>());
    const auto fact = [&](const char *key) { return facts.value(QLatin1String(key)); };
    const auto has = [&](const char *key) { return facts.contains(QLatin1String(key)); };
    switch (kind) {
    case Kind::imported: {
        const auto languages = TextRules::strictInteger(fact("languages"));
        const auto shots = TextRules::strictInteger(fact("shots"));
        if (languages && shots)
            return PlayStoreHistoryTexts::tr("Google Play 에서 가져옴 · %1 · %2")
                .arg(PlayStoreHistoryTexts::tr("언어 %n개", nullptr, int(*languages)),
                     PlayStoreHistoryTexts::tr("이미지 %n장", nullptr, int(*shots)));
        return title.text();
    }
    case Kind::applied: {
        const QString commit = fact("commit");
        if (commit == QLatin1String("save"))
            return PlayStoreHistoryTexts::tr("Google Play 에 저장");
        if (commit == QLatin1String("saveAndReview"))
            return PlayStoreHistoryTexts::tr("Google Play 에 저장 및 검토");
        if (commit == QLatin1String("review"))
            return PlayStoreHistoryTexts::tr("검토 요청 (변경 없이)");
        if (commit == QLatin1String("cutShort"))
            return PlayStoreHistoryTexts::tr("끝나기 전에 멈춘 Google Play 저장");
        return PlayStoreHistoryTexts::tr("Google Play 에 적용");
    }
    case Kind::release:
        return has("track") ? PlayStoreHistoryTexts::tr("%1 트랙에 릴리스").arg(fact("track")) : title.text();
    case Kind::replied:
        return has("rating") ? PlayStoreHistoryTexts::tr("리뷰에 답변 · ★%1").arg(fact("rating")) : title.text();
    case Kind::trackStatus:
        if (has("track") && has("status"))
            return PlayStoreHistoryTexts::tr("%1 트랙 · %2")
                .arg(fact("track"), PlayStoreTrackStatus::fromRawValue(fact("status")).title());
        return title.text();
    case Kind::trackCreated:
        return has("track") ? PlayStoreHistoryTexts::tr("%1 비공개 테스트 트랙 만들기").arg(fact("track")) : title.text();
    case Kind::uploaded:
        if (has("versionCode") && has("track"))
            return PlayStoreHistoryTexts::tr("AAB 업로드 · %1 · versionCode %2").arg(fact("track"), fact("versionCode"));
        return title.text();
    case Kind::setup:
        break;
    }
    return title.text();
}

QString PlayStoreHistoryEntry::displayDetail() const {
    const QMap<QString, QString> facts = info.value_or(QMap<QString, QString>());
    const auto fact = [&](const char *key) { return facts.value(QLatin1String(key)); };
    const auto has = [&](const char *key) { return facts.contains(QLatin1String(key)); };
    const auto whole = [&](const char *key) { return TextRules::strictInteger(fact(key)); };
    const auto joined = [&](const QStringList &lines) { return lines.isEmpty() ? detail.text() : lines.join(QStringLiteral(" · ")); };
    switch (kind) {
    case Kind::imported: {
        QStringList lines;
        if (const auto languages = whole("languages"))
            lines << PlayStoreHistoryTexts::tr("언어 %n개", nullptr, int(*languages));
        if (const auto tracks = whole("tracks"))
            lines << PlayStoreHistoryTexts::tr("트랙 %n개", nullptr, int(*tracks));
        if (const auto shots = whole("shots"); shots && *shots > 0)
            lines << PlayStoreHistoryTexts::tr("이미지 %n장", nullptr, int(*shots));
        return joined(lines);
    }
    case Kind::applied: {
        QStringList lines;
        // A save a quit or a kill cut short: first what reached Google Play, as the next start found it.
        if (fact("commit") == QLatin1String("cutShort")) {
            const QString outcome = fact("outcome");
            if (outcome == QLatin1String("notSent"))
                return PlayStoreHistoryTexts::tr("커밋 전에 멈춰 Google Play 에 반영된 것 없음");
            if (outcome == QLatin1String("notLanded"))
                return PlayStoreHistoryTexts::tr("커밋을 보냈지만 반영되지 않아 Google Play 에 반영된 것 없음");
            if (outcome == QLatin1String("landed"))
                lines << PlayStoreHistoryTexts::tr("커밋이 반영됨");
            else
                return PlayStoreHistoryTexts::tr("커밋이 반영되었는지 알 수 없음 · Play Console 에서 확인하세요");
        }
        if (const auto texts = whole("texts"); texts && *texts > 0)
            lines << PlayStoreHistoryTexts::tr("문구 %n개", nullptr, int(*texts));
        if (const auto images = whole("images"); images && *images > 0)
            lines << PlayStoreHistoryTexts::tr("이미지 %n개", nullptr, int(*images));
        if (fact("playHeldReview") == QLatin1String("1"))
            lines << PlayStoreHistoryTexts::tr("Play 가 자동 검토를 막아 저장만 함");
        else if (fact("notSentForReview") == QLatin1String("1"))
            lines << PlayStoreHistoryTexts::tr("검토에 보내지 않음");
        return joined(lines);
    }
    case Kind::release: {
        QStringList lines;
        if (has("versionCode"))
            lines << QStringLiteral("versionCode ") + fact("versionCode");
        if (has("status"))
            lines << PlayStoreTrackStatus::fromRawValue(fact("status")).title();
        if (const auto fraction = playHistoryReal(fact("userFraction")))
            lines << rolloutPercentText(*fraction);
        return joined(lines);
    }
    case Kind::trackStatus:
        if (const auto fraction = playHistoryReal(fact("userFraction")); fraction && fact("status") == QLatin1String("inProgress"))
            return rolloutPercentText(*fraction);
        return has("versionCode") ? fact("versionCode") : detail.text();
    case Kind::trackCreated:
        return has("packageName") ? fact("packageName") : detail.text();
    case Kind::replied:
    case Kind::uploaded:
    case Kind::setup:
        break;
    }
    return detail.text();
}

QJsonObject PlayStoreHistoryEntry::toJson() const {
    return record(kindKey(kind)).toJson(QStringLiteral("packageName"));
}

std::optional<PlayStoreHistoryEntry> PlayStoreHistoryEntry::fromJson(const QJsonObject &json) {
    const std::optional<StoreEditing::HistoryRecord> record =
        StoreEditing::HistoryRecord::fromJson(json, QStringLiteral("packageName"));
    if (!record)
        return std::nullopt;
    const std::optional<Kind> kind = kindFromKey(record->kind);
    if (!kind)
        return std::nullopt;
    return PlayStoreHistoryEntry{HistoryLine::of(*record, *kind)};
}
