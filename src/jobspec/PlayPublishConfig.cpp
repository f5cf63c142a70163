#include "jobspec/PlayPublishConfig.h"

#include "base/StoredText.h"
#include "base/TextRules.h"
#include "platform/JsonReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

using ReleaseStatus = PlayPublishConfig::ReleaseStatus;

QString ReleaseStatus::rawValue(Kind kind) {
    switch (kind) {
    case Kind::draft: return QStringLiteral("draft");
    case Kind::completed: return QStringLiteral("completed");
    case Kind::inProgress: return QStringLiteral("inProgress");
    case Kind::halted: return QStringLiteral("halted");
    }
    return {};
}

QString ReleaseStatus::title(Kind kind) {
    switch (kind) {
    case Kind::draft: return QCoreApplication::translate("PlayPublishConfig", "초안");
    case Kind::completed: return QCoreApplication::translate("PlayPublishConfig", "완료");
    case Kind::inProgress: return QCoreApplication::translate("PlayPublishConfig", "단계적");
    case Kind::halted: return QCoreApplication::translate("PlayPublishConfig", "중단");
    }
    return {};
}

std::optional<ReleaseStatus::Kind> ReleaseStatus::kindFromRawValue(const QString &raw) {
    for (Kind k : {Kind::draft, Kind::completed, Kind::inProgress, Kind::halted})
        if (rawValue(k) == raw)
            return k;
    return std::nullopt;
}

QJsonObject ReleaseStatus::toJson() const {
    QJsonObject o{{QStringLiteral("kind"), rawValue(kind)}};
    if (kind == Kind::inProgress)
        o.insert(QStringLiteral("userFraction"), userFraction);
    return o;
}

std::optional<ReleaseStatus> ReleaseStatus::fromJson(const QJsonValue &json) {
    if (json.isString()) {
        const auto kind = kindFromRawValue(json.toString());
        if (!kind)
            return std::nullopt;
        return ReleaseStatus{*kind, 0.1};
    }
    if (!json.isObject())
        return std::nullopt;
    JsonReader r(json.toObject());
    const std::optional<Kind> kind = r.requiredParsed<Kind>(u"kind", kindFromRawValue);
    double fraction = 0.1;
    r.readOptional(u"userFraction", fraction);
    if (!r.ok())
        return std::nullopt;
    return ReleaseStatus{*kind, fraction};
}

bool PlayPublishConfig::isExistingFile(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

std::optional<StoredText> PlayPublishConfig::serviceAccountFileProblem(const FileCheck &fileCheck) const {
    const QString path = TextRules::trimmed(serviceAccountPath);
    if (path.isEmpty())
        return StoredText::translated(
            "PlayPublishConfig", QT_TRANSLATE_NOOP("PlayPublishConfig", "Play 서비스 계정 JSON 파일을 선택하세요."));
    if (fileCheck(path))
        return std::nullopt;
    return StoredText::joined(
        {StoredText::translated("PlayPublishConfig",
                                QT_TRANSLATE_NOOP("PlayPublishConfig", "Play 서비스 계정 JSON 파일을 "
                                                                       "찾을 수 없습니다: ")),
         StoredText::outside(path)});
}

std::optional<StoredText> PlayPublishConfig::validate(const FileCheck &fileCheck) const {
    auto tr = [](const char *text) { return StoredText::translated("PlayPublishConfig", text); };
    if (auto problem = serviceAccountFileProblem(fileCheck))
        return problem;
    if (TextRules::trimmed(track, TextRules::TrimSet::whitespace).isEmpty())
        return tr("Play 트랙을 입력하세요.");
    if (releaseStatus.kind == ReleaseStatus::Kind::inProgress) {
        const double f = releaseStatus.userFraction;
        if (!(f > 0 && f < 1)) // NaN fails too
            return tr("단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 %1)")
                .arg(StoredText(QString::asprintf("%lf", f)));
    }
    const QString package = TextRules::trimmed(packageName, TextRules::TrimSet::whitespace);
    if (!package.isEmpty() && !isValidPackageName(package))
        return tr("Play 패키지 이름 형식을 확인하세요. (예: com.example.app)");
    if (inReviewBehavior != QLatin1String("ERROR_IF_IN_REVIEW") &&
        inReviewBehavior != QLatin1String("CANCEL_IN_REVIEW_AND_SUBMIT"))
        return tr("changesInReviewBehavior 값을 확인하세요. (ERROR_IF_IN_REVIEW 또는 CANCEL_IN_REVIEW_AND_SUBMIT)");
    return std::nullopt;
}

QString PlayPublishConfig::resolvedPackageName(const QString &fallbackApplicationId) const {
    const QString own = TextRules::trimmed(packageName, TextRules::TrimSet::whitespace);
    return own.isEmpty() ? TextRules::trimmed(fallbackApplicationId, TextRules::TrimSet::whitespace) : own;
}

bool PlayPublishConfig::isValidPackageName(const QString &text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return false;
    auto isAsciiLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    for (const QString &part : parts) {
        if (part.isEmpty())
            return false;
        if (!isAsciiLetter(part.front()) && part.front() != QLatin1Char('_'))
            return false;
        for (QChar c : part)
            if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('_'))
                return false;
    }
    return true;
}

QJsonObject PlayPublishConfig::toJson() const {
    QJsonObject o{{QStringLiteral("enabled"), enabled},
                  {QStringLiteral("serviceAccountPath"), serviceAccountPath},
                  {QStringLiteral("serviceAccountEntryID"), serviceAccountEntryID},
                  {QStringLiteral("packageName"), packageName},
                  {QStringLiteral("track"), track},
                  {QStringLiteral("releaseStatus"), releaseStatus.toJson()},
                  {QStringLiteral("userFraction"), userFraction},
                  {QStringLiteral("releaseName"), releaseName},
                  {QStringLiteral("releaseNotesLanguage"), releaseNotesLanguage},
                  {QStringLiteral("useChangelogAsNotes"), useChangelogAsNotes},
                  {QStringLiteral("uploadMapping"), uploadMapping},
                  {QStringLiteral("changesNotSentForReview"), changesNotSentForReview},
                  {QStringLiteral("inReviewBehavior"), inReviewBehavior}};
    if (serviceAccountBookmark)
        o.insert(QStringLiteral("serviceAccountBookmark"), QString::fromLatin1(serviceAccountBookmark->toBase64()));
    return o;
}

std::optional<PlayPublishConfig> PlayPublishConfig::fromJson(const QJsonValue &json) {
    if (!json.isObject())
        return std::nullopt;
    // Every member may be missing; one of the wrong type makes the whole setting unreadable.
    JsonReader r(json.toObject());
    PlayPublishConfig c;
    r.readOptional(u"enabled", c.enabled);
    r.readOptional(u"serviceAccountPath", c.serviceAccountPath);
    c.serviceAccountBookmark = r.optionalBase64(u"serviceAccountBookmark");
    r.readOptional(u"serviceAccountEntryID", c.serviceAccountEntryID);
    r.readOptional(u"packageName", c.packageName);
    r.readOptional(u"track", c.track);
    if (r.has(u"releaseStatus")) {
        // Older files hold the status as its bare raw value, newer ones as an object.
        if (const auto status = ReleaseStatus::fromJson(r.value(u"releaseStatus")))
            c.releaseStatus = *status;
        else
            r.fail(JsonReader::wrongTypeText(u"releaseStatus"));
    }
    r.readOptional(u"userFraction", c.userFraction);
    r.readOptional(u"releaseName", c.releaseName);
    r.readOptional(u"releaseNotesLanguage", c.releaseNotesLanguage);
    r.readOptional(u"useChangelogAsNotes", c.useChangelogAsNotes);
    r.readOptional(u"uploadMapping", c.uploadMapping);
    r.readOptional(u"changesNotSentForReview", c.changesNotSentForReview);
    r.readOptional(u"inReviewBehavior", c.inReviewBehavior);
    if (!r.ok())
        return std::nullopt;
    // The staged fraction inside the status wins over the separately stored one.
    if (c.releaseStatus.kind == ReleaseStatus::Kind::inProgress)
        c.userFraction = c.releaseStatus.userFraction;
    return c;
}

size_t qHash(const PlayPublishConfig &c, size_t seed) {
    const double statusFraction =
        c.releaseStatus.kind == ReleaseStatus::Kind::inProgress ? c.releaseStatus.userFraction : 0.0;
    seed = qHashMulti(seed, c.enabled, c.serviceAccountPath, c.serviceAccountBookmark.value_or(QByteArray()),
                      c.serviceAccountBookmark.has_value(), c.serviceAccountEntryID, c.packageName, c.track);
    return qHashMulti(seed, static_cast<int>(c.releaseStatus.kind), statusFraction, c.userFraction, c.releaseName,
                      c.releaseNotesLanguage, c.useChangelogAsNotes, c.uploadMapping, c.changesNotSentForReview,
                      c.inReviewBehavior);
}

void PlayPublishConfig::setReleaseKind(ReleaseStatus::Kind kind) {
    releaseStatus = kind == ReleaseStatus::Kind::inProgress ? ReleaseStatus::inProgress(userFraction) : ReleaseStatus{kind, 0.1};
    syncValue();
}

void PlayPublishConfig::syncValue() {
    if (releaseStatus.kind == ReleaseStatus::Kind::inProgress && userFraction != releaseStatus.userFraction)
        userFraction = releaseStatus.userFraction;
}
