#include "platform/UrlCredentials.h"

#include <QRegularExpression>

namespace UrlCredentials {

QString masked(const QString &text) {
    if (!text.contains(QLatin1Char('@'))) return text;
    // scheme "://" user ":" password "@": the password ends at the last "@" before the host's
    // path, so a password holding "@" is masked whole.
    static const QRegularExpression address(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://[^/?#\\s:@]*):([^/?#\\s]*)@"));
    QString result = text;
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch match = address.match(result, from);
        if (!match.hasMatch()) break;
        const QString replacement = match.captured(1) + QStringLiteral(":••••••@");
        result.replace(match.capturedStart(), match.capturedLength(), replacement);
        from = match.capturedStart() + replacement.size();
    }
    return result;
}

QUrl withoutUserInfo(QUrl url) {
    url.setUserInfo(QString());
    return url;
}

} // namespace UrlCredentials
