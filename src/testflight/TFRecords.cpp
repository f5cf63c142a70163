#include "testflight/TFRecords.h"

#include "base/TextRules.h"
#include "testflight/TestFlightTexts.h"

#include <QCollator>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace TFText {

// UTF-16 order puts a supplementary character before U+E000…U+FFFF; UTF-8's byte order, like
// scalar order, does not.
QByteArray plainKey(const QString &text) { return TextRules::nfc(text).toUtf8(); }

bool plainLess(const QString &a, const QString &b) { return plainKey(a) < plainKey(b); }

namespace {
struct KeyAt {
    const QByteArray *key;
    qsizetype at;
};
int compareKeys(const void *a, const void *b) {
    const auto *x = static_cast<const KeyAt *>(a);
    const auto *y = static_cast<const KeyAt *>(b);
    const int compared = x->key->compare(*y->key);
    if (compared != 0) return compared;
    return x->at < y->at ? -1 : x->at > y->at ? 1 : 0;
}
} // namespace

std::vector<qsizetype> plainOrder(const QList<QByteArray> &keys) {
    std::vector<KeyAt> entries;
    entries.reserve(size_t(keys.size()));
    for (qsizetype i = 0; i < keys.size(); ++i) entries.push_back({&keys.at(i), i});
    // The C library's sort: lists of thousands of testers are sorted at every change of the
    // plan, and it stays quick in a build without optimisation too.
    std::qsort(entries.data(), entries.size(), sizeof(KeyAt), &compareKeys);
    std::vector<qsizetype> order;
    order.reserve(entries.size());
    for (const KeyAt &entry : entries) order.push_back(entry.at);
    return order;
}

bool peopleLess(const QString &a, const QString &b) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator.compare(a, b) < 0;
}

QString joinedName(const QString &first, const QString &last) {
    QStringList parts;
    if (!first.isEmpty()) parts << first;
    if (!last.isEmpty()) parts << last;
    return parts.join(QLatin1Char(' '));
}

} // namespace TFText

namespace TFNumber {

std::optional<qint64> truncated(const QJsonValue &value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = std::trunc(value.toDouble());
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!std::isfinite(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(number);
}

std::optional<qint64> integral(const QJsonValue &value) {
    if (!value.isDouble() || std::trunc(value.toDouble()) != value.toDouble()) return std::nullopt;
    return truncated(value);
}

qint64 saturatingAdd(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

} // namespace TFNumber

bool TFBuildLocalization::localeOrder(const TFBuildLocalization &a, const TFBuildLocalization &b) {
    return TFText::plainLess(a.locale, b.locale);
}

QString title(TFBuildStatus status) {
    switch (status) {
    case TFBuildStatus::processing: return TestFlightTexts::tr("처리 중");
    case TFBuildStatus::failed: return TestFlightTexts::tr("처리 실패");
    case TFBuildStatus::expired: return TestFlightTexts::tr("만료됨");
    case TFBuildStatus::exportComplianceNeeded: return TestFlightTexts::tr("수출 규정 필요");
    case TFBuildStatus::internalTesting: return TestFlightTexts::tr("내부 테스트");
    case TFBuildStatus::readyForBetaSubmission: return TestFlightTexts::tr("베타 심사 전");
    case TFBuildStatus::waitingForBetaReview: return TestFlightTexts::tr("베타 심사 대기");
    case TFBuildStatus::inBetaReview: return TestFlightTexts::tr("베타 심사 중");
    case TFBuildStatus::betaRejected: return TestFlightTexts::tr("베타 심사 거절");
    case TFBuildStatus::betaApproved: return TestFlightTexts::tr("베타 심사 통과");
    case TFBuildStatus::externalTesting: return TestFlightTexts::tr("외부 테스트 중");
    }
    return {};
}

TFBuildStatus TFBuild::status() const {
    const QString processing = processingState.toUpper();
    const QString internal = internalBuildState.toUpper();
    const QString external = externalBuildState.toUpper();
    const QString review = reviewSubmission ? reviewSubmission->betaReviewState.toUpper() : QString();
    const auto is = [](const QString &value, const char *text) { return value == QLatin1String(text); };
    // The order decides: expiry beats everything, processing beats a failure, an export question
    // beats every external state, and external testing beats a rejected review submission.
    if (expired || is(internal, "EXPIRED") || is(external, "EXPIRED")) return TFBuildStatus::expired;
    if (is(processing, "PROCESSING") || is(internal, "PROCESSING")) return TFBuildStatus::processing;
    if (is(processing, "FAILED") || is(processing, "INVALID") || is(internal, "PROCESSING_EXCEPTION"))
        return TFBuildStatus::failed;
    if (is(internal, "MISSING_EXPORT_COMPLIANCE") || is(internal, "IN_EXPORT_COMPLIANCE_REVIEW"))
        return TFBuildStatus::exportComplianceNeeded;
    if (is(external, "IN_BETA_TESTING")) return TFBuildStatus::externalTesting;
    if (is(external, "BETA_REJECTED") || is(review, "REJECTED")) return TFBuildStatus::betaRejected;
    if (is(external, "IN_BETA_REVIEW") || is(review, "IN_REVIEW")) return TFBuildStatus::inBetaReview;
    if (is(external, "WAITING_FOR_BETA_REVIEW") || is(review, "WAITING_FOR_REVIEW"))
        return TFBuildStatus::waitingForBetaReview;
    if (is(external, "BETA_APPROVED") || is(review, "APPROVED")) return TFBuildStatus::betaApproved;
    if (is(external, "READY_FOR_BETA_SUBMISSION")) return TFBuildStatus::readyForBetaSubmission;
    return TFBuildStatus::internalTesting;
}

QString TFBuild::displayTitle() const {
    if (versionString.isEmpty()) return buildNumber;
    return versionString + QStringLiteral(" (") + buildNumber + QLatin1Char(')');
}

QString TFBuild::whatsNewText(const QString &locale) const {
    for (const TFBuildLocalization &l : localizations)
        if (l.locale == locale) return l.whatsNew;
    return {};
}

std::optional<QString> TFBuild::localizationID(const QString &locale) const {
    for (const TFBuildLocalization &l : localizations)
        if (l.locale == locale) return l.id;
    return std::nullopt;
}

QStringList TFBuild::whatsNewLocales(const QStringList &preferred) const {
    QStringList locales = preferred;
    for (const TFBuildLocalization &l : localizations)
        if (!locales.contains(l.locale)) locales << l.locale;
    if (locales.isEmpty()) locales << QStringLiteral("en-US");
    return locales;
}

bool TFGroup::listOrder(const TFGroup &a, const TFGroup &b) {
    if (a.isInternalGroup != b.isInternalGroup) return a.isInternalGroup;
    return TFText::plainLess(a.name, b.name);
}

QString TFTester::displayName() const {
    const QString name = TFText::joinedName(firstName, lastName);
    if (!name.isEmpty()) return name;
    if (!email.isEmpty()) return email;
    return TestFlightTexts::tr("(이름 없음)");
}

QString TFTester::stateTitle() const {
    const QString upper = state.toUpper();
    if (upper == QLatin1String("INSTALLED")) return TestFlightTexts::tr("설치함");
    if (upper == QLatin1String("ACCEPTED")) return TestFlightTexts::tr("수락함");
    if (upper == QLatin1String("INVITED")) return TestFlightTexts::tr("초대됨");
    if (upper == QLatin1String("REVOKED")) return TestFlightTexts::tr("취소됨");
    if (upper == QLatin1String("NOT_INVITED")) return TestFlightTexts::tr("초대 전");
    return state.isEmpty() ? QStringLiteral("-") : state;
}

bool TFTester::listOrder(const TFTester &a, const TFTester &b) {
    return TFText::peopleLess(a.displayName(), b.displayName());
}

QString TFUser::displayName() const {
    const QString name = TFText::joinedName(firstName, lastName);
    return name.isEmpty() ? username : name;
}

bool TFUser::listOrder(const TFUser &a, const TFUser &b) {
    return TFText::peopleLess(a.displayName(), b.displayName());
}

QString rawValue(TFFeedback::Kind kind) {
    return kind == TFFeedback::Kind::crash ? QStringLiteral("crash") : QStringLiteral("screenshot");
}

std::optional<TFFeedback::Kind> feedbackKind(const QString &raw) {
    if (raw == QLatin1String("screenshot")) return TFFeedback::Kind::screenshot;
    if (raw == QLatin1String("crash")) return TFFeedback::Kind::crash;
    return std::nullopt;
}

QString title(TFFeedback::Kind kind) {
    return kind == TFFeedback::Kind::crash ? TestFlightTexts::tr("충돌") : TestFlightTexts::tr("스크린샷");
}

QString TFFeedback::testerName() const {
    if (!testerFullName.isEmpty()) return testerFullName;
    if (!email.isEmpty()) return email;
    return TestFlightTexts::tr("테스터");
}

bool TFFeedback::newestFirst(const TFFeedback &a, const TFFeedback &b) {
    if (!a.createdDate) return false;
    if (!b.createdDate) return true;
    return *a.createdDate > *b.createdDate;
}

QList<TFFeedback> TFFeedback::filtered(const QList<TFFeedback> &items, std::optional<Kind> kind,
                                       const std::optional<QString> &buildID) {
    QList<TFFeedback> kept;
    for (const TFFeedback &item : items) {
        if (kind && item.kind != *kind) continue;
        if (buildID && item.buildID != buildID) continue;
        kept << item;
    }
    std::stable_sort(kept.begin(), kept.end(), &TFFeedback::newestFirst);
    return kept;
}

namespace {
const char *const reviewTextKeys[] = {"id",           "contactFirstName", "contactLastName",
                                      "contactPhone", "contactEmail",     "demoAccountName",
                                      "demoAccountPassword", "notes"};

QString *reviewText(TFReviewDetail &detail, int index) {
    QString *fields[] = {&detail.id,           &detail.contactFirstName, &detail.contactLastName,
                         &detail.contactPhone, &detail.contactEmail,     &detail.demoAccountName,
                         &detail.demoAccountPassword, &detail.notes};
    return fields[index];
}
} // namespace

QJsonObject TFReviewDetail::toJson() const {
    TFReviewDetail copy = *this;
    QJsonObject json;
    for (int i = 0; i < 8; ++i)
        json.insert(QLatin1String(reviewTextKeys[i]), *reviewText(copy, i));
    json.insert(QStringLiteral("demoAccountRequired"), demoAccountRequired);
    return json;
}

std::optional<TFReviewDetail> TFReviewDetail::fromJson(const QJsonObject &json) {
    TFReviewDetail detail;
    for (int i = 0; i < 8; ++i) {
        const QJsonValue value = json.value(QLatin1String(reviewTextKeys[i]));
        if (!value.isString()) return std::nullopt;
        *reviewText(detail, i) = value.toString();
    }
    const QJsonValue required = json.value(QLatin1String("demoAccountRequired"));
    if (!required.isBool()) return std::nullopt;
    detail.demoAccountRequired = required.toBool();
    return detail;
}

QString TFReviewDetail::contactSummary() const {
    QStringList lines;
    for (const QString &line : {TFText::joinedName(contactFirstName, contactLastName), contactPhone, contactEmail})
        if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

QString TFReviewDetail::demoSummary() const {
    if (!demoAccountRequired) return TestFlightTexts::tr("로그인 필요 없음");
    const int bullets = std::min(TextRules::graphemeCount(demoAccountPassword), 12);
    const QString mask(bullets, QChar(0x2022));
    QStringList lines;
    for (const QString &line : {demoAccountName, mask})
        if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}
