#include "store/StoreHistoryEntry.h"

#include "base/TextRules.h"
#include "store/StoreDraft.h"
#include "store/StoreListing.h"
#include "storeediting/HistoryRecord.h"

#include <QCoreApplication>

namespace {
struct StoreHistoryTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreHistoryEntry)
};
const char *const kindNames[] = {"imported",      "applied",        "screenshot", "build",
                                 "submitted",     "resubmitted",    "released",   "stateChanged",
                                 "rejectionNote", "versionCreated", "testflight"};

using TextRules::strictInteger;

QString stateTitle(const QString &apiValue) {
    return StoreVersionState::fromApiValue(apiValue).title();
}
} // namespace

QString StoreHistoryEntry::kindName(Kind kind) {
    return QString::fromLatin1(kindNames[static_cast<int>(kind)]);
}

std::optional<StoreHistoryEntry::Kind> StoreHistoryEntry::kindFromName(const QString &name) {
    for (int i = 0; i < int(std::size(kindNames)); ++i)
        if (name == QLatin1String(kindNames[i])) return static_cast<Kind>(i);
    return std::nullopt;
}

QString StoreHistoryEntry::displayTitle() const {
    const QMap<QString, QString> facts = info.value_or(QMap<QString, QString>());
    switch (kind) {
    case Kind::imported:
        return StoreHistoryTexts::tr("App Store Connect 에서 가져옴");
    case Kind::applied:
        // An apply cut short keeps its own title, which says it landed only in part.
        if (facts.value(QStringLiteral("cutShort")) == QLatin1String("1")) return title.text();
        return StoreHistoryTexts::tr("App Store Connect 에 적용");
    case Kind::screenshot:
        return title.text();
    case Kind::build:
        return facts.contains(QStringLiteral("build"))
                   ? StoreHistoryTexts::tr("빌드 %1 연결").arg(facts.value(QStringLiteral("build")))
                   : title.text();
    case Kind::submitted:
        return StoreHistoryTexts::tr("심사에 제출");
    case Kind::resubmitted:
        return StoreHistoryTexts::tr("심사에 다시 제출");
    case Kind::released:
        return StoreHistoryTexts::tr("출시");
    case Kind::stateChanged:
        if (facts.contains(QStringLiteral("app")) && facts.contains(QStringLiteral("version")) &&
            facts.contains(QStringLiteral("new")))
            return StoreHistoryTexts::tr("%1 %2: %3")
                .arg(facts.value(QStringLiteral("app")), facts.value(QStringLiteral("version")),
                     stateTitle(facts.value(QStringLiteral("new"))));
        return title.text();
    case Kind::rejectionNote:
        return StoreHistoryTexts::tr("거부 메시지");
    case Kind::versionCreated:
        return facts.contains(QStringLiteral("version"))
                   ? StoreHistoryTexts::tr("%1 만듦").arg(facts.value(QStringLiteral("version")))
                   : title.text();
    case Kind::testflight: {
        const QString action = facts.value(QStringLiteral("action"));
        if (action == QLatin1String("applied")) return StoreHistoryTexts::tr("TestFlight 변경 적용");
        // An apply that stopped before its end says so, whatever it sent.
        if (action == QLatin1String("appliedInPart"))
            return StoredText::translated("TestFlightController",
                                          QT_TRANSLATE_NOOP("TestFlightController", "TestFlight 변경 일부 적용"))
                .text();
        if (action == QLatin1String("betaSubmitted")) return StoreHistoryTexts::tr("베타 앱 심사에 제출");
        if (action == QLatin1String("expired")) return StoreHistoryTexts::tr("TestFlight 빌드 만료");
        if (action == QLatin1String("encryption")) return StoreHistoryTexts::tr("수출 규정 답변");
        if (action == QLatin1String("groupCreated")) return StoreHistoryTexts::tr("TestFlight 그룹 만들기");
        if (action == QLatin1String("groupDeleted")) return StoreHistoryTexts::tr("TestFlight 그룹 삭제");
        return title.text();
    }
    }
    return title.text();
}

QString StoreHistoryEntry::displayDetail() const {
    if (!info) return detail.text();
    const QMap<QString, QString> &facts = *info;
    const auto has = [&](const char *key) { return facts.contains(QLatin1String(key)); };
    const auto fact = [&](const char *key) { return facts.value(QLatin1String(key)); };
    switch (kind) {
    case Kind::imported: {
        const std::optional<qint64> locales = strictInteger(fact("locales"));
        const std::optional<qint64> shots = strictInteger(fact("shots"));
        if (!facts.isEmpty() && has("version") && locales && shots)
            return StoreHistoryTexts::tr("%1 · %2개 언어 · 스크린샷 %3장")
                .arg(fact("version"))
                .arg(*locales)
                .arg(*shots);
        return detail.text();
    }
    case Kind::applied: {
        // What an apply cut short sent, and may have sent, is its detail: it has no counts.
        if (fact("cutShort") == QLatin1String("1")) return detail.text();
        QStringList parts;
        if (const std::optional<qint64> texts = strictInteger(fact("texts")); texts && *texts > 0)
            parts << StoreHistoryTexts::tr("텍스트 %1개").arg(*texts);
        if (fact("notes") == QLatin1String("1")) parts << StoreHistoryTexts::tr("심사 노트");
        if (!fact("shotLocales").isEmpty()) parts << StoreHistoryTexts::tr("스크린샷 %1").arg(fact("shotLocales"));
        return parts.join(QStringLiteral(" · "));
    }
    case Kind::screenshot:
    case Kind::rejectionNote:
        return detail.text();
    case Kind::build:
    case Kind::released:
        return !facts.isEmpty() && has("version") ? fact("version") : detail.text();
    case Kind::submitted:
    case Kind::resubmitted:
        if (!facts.isEmpty() && has("version"))
            return StoreHistoryTexts::tr("%1 · 빌드 %2")
                .arg(fact("version"), has("build") ? fact("build") : QStringLiteral("-"));
        return detail.text();
    case Kind::stateChanged:
        if (!facts.isEmpty() && has("old") && has("new"))
            return StoreHistoryTexts::tr("%1 → %2").arg(stateTitle(fact("old")), stateTitle(fact("new")));
        return detail.text();
    case Kind::versionCreated:
        return StoreHistoryTexts::tr("이전 버전의 문구 · 스크린샷을 이어받음");
    case Kind::testflight:
        if (!facts.isEmpty() &&
            (fact("action") == QLatin1String("applied") || fact("action") == QLatin1String("appliedInPart")))
            if (const std::optional<qint64> count = strictInteger(fact("count")))
                return StoreHistoryTexts::tr("변경 %1개").arg(*count);
        // A partial apply's steps are its detail, kept as what they say.
        if (fact("action") == QLatin1String("appliedInPart")) return detail.text();
        return has("subject") ? fact("subject") : detail.text();
    }
    return detail.text();
}

QJsonObject StoreHistoryEntry::toJson() const {
    return record(kindName(kind)).toJson(QStringLiteral("appID"));
}

std::optional<StoreHistoryEntry> StoreHistoryEntry::fromJson(const QJsonObject &json) {
    const std::optional<StoreEditing::HistoryRecord> record =
        StoreEditing::HistoryRecord::fromJson(json, QStringLiteral("appID"));
    const std::optional<Kind> kind = record ? kindFromName(record->kind) : std::nullopt;
    if (!kind) return std::nullopt;
    return StoreHistoryEntry{HistoryLine::of(*record, *kind)};
}
