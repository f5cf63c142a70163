#include "appstoreconnect/AppleConnectCredentials.h"

#include "base/TextRules.h"
#include "platform/JsonReader.h"

#include <QFileInfo>

namespace {

bool isAsciiAlphanumeric(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool isInvisible(char32_t c) {
    return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

bool isBlankOrLineBreak(char32_t c) {
    // Unicode white space: separators, tab and the line-break controls.
    if (c == U'\t' || c == U'\n' || c == 0x0B || c == 0x0C || c == U'\r' || c == 0x85)
        return true;
    return QChar::isSpace(c);
}

} // namespace

QString AppleConnectCredentials::cleanID(const QString &text, bool keepTrailingHyphen) {
    QList<char32_t> scalars;
    for (char32_t c : text.toUcs4())
        if (!isBlankOrLineBreak(c) && !isInvisible(c))
            scalars << c;
    qsizetype begin = 0;
    while (begin < scalars.size() && !isAsciiAlphanumeric(scalars[begin]))
        ++begin;
    qsizetype end = scalars.size();
    while (end > begin && !isAsciiAlphanumeric(scalars[end - 1]) && !(keepTrailingHyphen && scalars[end - 1] == U'-'))
        --end;
    return QString::fromUcs4(scalars.constData() + begin, end - begin);
}

bool AppleConnectCredentials::isComplete() const {
    using TextRules::TrimSet;
    if (TextRules::trimmed(issuerID, TrimSet::whitespace).isEmpty() ||
        TextRules::trimmed(keyID, TrimSet::whitespace).isEmpty() || keyPath.isEmpty())
        return false;
    return QFileInfo::exists(keyPath);
}

QJsonObject AppleConnectCredentials::toJson() const {
    QJsonObject o{{QStringLiteral("issuerID"), issuerID}, {QStringLiteral("keyID"), keyID},
                  {QStringLiteral("keyPath"), keyPath},   {QStringLiteral("label"), label},
                  {QStringLiteral("teamID"), teamID},     {QStringLiteral("teamName"), teamName}};
    if (keyBookmark)
        o.insert(QStringLiteral("keyBookmark"), QString::fromLatin1(keyBookmark->toBase64()));
    return o;
}

std::optional<AppleConnectCredentials> AppleConnectCredentials::fromJson(const QJsonValue &json) {
    if (!json.isObject())
        return std::nullopt;
    JsonReader r(json.toObject());
    AppleConnectCredentials c;
    r.readOptional(u"issuerID", c.issuerID);
    r.readOptional(u"keyID", c.keyID);
    r.readOptional(u"keyPath", c.keyPath);
    r.readOptional(u"label", c.label);
    r.readOptional(u"teamID", c.teamID);
    r.readOptional(u"teamName", c.teamName);
    c.keyBookmark = r.optionalBase64(u"keyBookmark");
    return r.finish(std::move(c), nullptr);
}
