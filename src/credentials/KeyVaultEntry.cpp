#include "credentials/KeyVaultEntry.h"

#include "base/TextRules.h"
#include "platform/JobJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

namespace {

// The reference date of the stored "addedAt": the platform the format came from counts from here.
const QDateTime referenceDate = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

const char *const textMembers[] = {"id",       "label",       "originPath",        "appleIssuerID",   "appleKeyID",
                                   "teamID",   "teamName",    "googleClientEmail", "googleProjectID", "googlePrivateKeyID"};

QString *textField(KeyVaultEntry &e, const char *member) {
    const QLatin1String m(member);
    if (m == QLatin1String("id")) return &e.id;
    if (m == QLatin1String("label")) return &e.label;
    if (m == QLatin1String("originPath")) return &e.originPath;
    if (m == QLatin1String("appleIssuerID")) return &e.appleIssuerID;
    if (m == QLatin1String("appleKeyID")) return &e.appleKeyID;
    if (m == QLatin1String("teamID")) return &e.teamID;
    if (m == QLatin1String("teamName")) return &e.teamName;
    if (m == QLatin1String("googleClientEmail")) return &e.googleClientEmail;
    if (m == QLatin1String("googleProjectID")) return &e.googleProjectID;
    return &e.googlePrivateKeyID;
}

} // namespace

QString KeyVaultEntry::displayName() const {
    if (!TextRules::trimmed(label, TextRules::TrimSet::whitespace).isEmpty())
        return label;
    const QString &field = kind == Kind::googleServiceAccount ? googleClientEmail : appleKeyID;
    return field.isEmpty() ? id : field;
}

QString KeyVaultEntry::rawValue(Kind kind) {
    return kind == Kind::appleP8 ? QStringLiteral("appleP8") : QStringLiteral("googleServiceAccount");
}

std::optional<KeyVaultEntry::Kind> KeyVaultEntry::kindFromRawValue(const QString &raw) {
    if (raw == QLatin1String("appleP8"))
        return Kind::appleP8;
    if (raw == QLatin1String("googleServiceAccount"))
        return Kind::googleServiceAccount;
    return std::nullopt;
}

QString KeyVaultEntry::displayName(Kind kind) {
    return kind == Kind::appleP8 ? QCoreApplication::translate("KeyVaultEntry", "App Store Connect (.p8)")
                                 : QCoreApplication::translate("KeyVaultEntry", "Google Play (서비스 계정 JSON)");
}

QJsonObject KeyVaultEntry::toJson() const {
    QJsonObject o;
    KeyVaultEntry copy = *this;
    for (const char *member : textMembers)
        o.insert(QLatin1String(member), *textField(copy, member));
    o.insert(QStringLiteral("kind"), rawValue(kind));
    o.insert(QStringLiteral("storedInVault"), storedInVault);
    o.insert(QStringLiteral("addedAt"), referenceDate.msecsTo(addedAt) / 1000.0);
    if (originBookmark)
        o.insert(QStringLiteral("originBookmark"), QString::fromLatin1(originBookmark->toBase64()));
    return o;
}

std::optional<KeyVaultEntry> KeyVaultEntry::fromJson(const QJsonObject &json) {
    KeyVaultEntry e;
    for (const char *member : textMembers) {
        const auto value = JobJson::requiredText(json, member, nullptr);
        if (!value)
            return std::nullopt;
        *textField(e, member) = *value;
    }
    const auto kind = JobJson::requiredEnum<Kind>(json, "kind", &KeyVaultEntry::kindFromRawValue, nullptr);
    const QJsonValue stored = json.value(QLatin1String("storedInVault"));
    const QJsonValue added = json.value(QLatin1String("addedAt"));
    if (!kind || !stored.isBool() || !added.isDouble())
        return std::nullopt;
    e.kind = *kind;
    e.storedInVault = stored.toBool();
    e.addedAt = referenceDate.addMSecs(qRound64(added.toDouble() * 1000.0));
    const QJsonValue bookmark = json.value(QLatin1String("originBookmark"));
    if (!JobJson::isAbsent(bookmark)) {
        if (!bookmark.isString())
            return std::nullopt;
        auto decoded = QByteArray::fromBase64Encoding(bookmark.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        e.originBookmark = *decoded;
    }
    return e;
}

QByteArray KeyVaultEntry::encodeList(const QList<KeyVaultEntry> &entries) {
    QJsonArray array;
    for (const KeyVaultEntry &entry : entries)
        array.append(entry.toJson());
    // QJsonObject keeps its members sorted by name, and "/" can only occur inside strings, so
    // escaping every one of them gives the stored form exactly.
    QByteArray text = QJsonDocument(array).toJson(QJsonDocument::Compact);
    text.replace("/", "\\/");
    return text;
}

std::optional<QList<KeyVaultEntry>> KeyVaultEntry::decodeList(const QByteArray &bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<KeyVaultEntry> entries;
    for (const QJsonValue &value : doc.array()) {
        if (!value.isObject())
            return std::nullopt;
        auto entry = fromJson(value.toObject());
        if (!entry)
            return std::nullopt;
        entries << *entry;
    }
    return entries;
}
