#include "platform/UrlCredentials.h"

#include <QRegularExpression>

namespace UrlCredentials {

QString masked(const QString &text) {
    if (!text.contains(QLatin1Char('@'))) return text;
    // scheme "://" user ":" password "@": the password ends at the last "@" before the host's
    // path, so a password holding "@" is masked whole.
    static const QRegularExpression address(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://[^/?#\\s:@]*):([^/?#\\s]*)@"));
    // A web scheme's "://" user "@" with no ":" in the user information.
    static const QRegularExpression webUser(
        QStringLiteral("((?<![A-Za-z0-9+.-])(?:[A-Za-z0-9.-]*\\+)?[Hh][Tt][Tt][Pp][Ss]?://)[^/?#\\s:@]+@"));
    QString result = text;
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch match = address.match(result, from);
        if (!match.hasMatch()) break;
        const QString replacement = match.captured(1) + QStringLiteral(":••••••@");
        result.replace(match.capturedStart(), match.capturedLength(), replacement);
        from = match.capturedStart() + replacement.size();
    }
    result.replace(webUser, QStringLiteral("\\1••••••@"));
    return result;
}

QUrl withoutUserInfo(QUrl url) {
    url.setUserInfo(QString());
    return url;
}

} // namespace UrlCredentials
