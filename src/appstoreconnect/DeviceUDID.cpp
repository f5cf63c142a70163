#include "appstoreconnect/DeviceUDID.h"

#include "base/TextRules.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace DeviceUDID {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("DeviceUDID", text); }

bool isLineBreak(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
}

} // namespace

QString title(Format format) {
    switch (format) {
    case Format::legacy40: return tr("예전 형식 (40자)");
    case Format::modern25: return tr("25자리");
    case Format::macHardwareUUID: break;
    }
    return tr("Mac 하드웨어 UUID");
}

std::optional<Format> validate(const QString &text) {
    static const QRegularExpression legacy(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    static const QRegularExpression modern(QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{16}$"));
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    const QString trimmed = TextRules::trimmed(text);
    // "$" would also match before a final line feed; the anchors must hold the whole text.
    if (trimmed.contains(QLatin1Char('\n')))
        return std::nullopt;
    if (legacy.match(trimmed).hasMatch())
        return Format::legacy40;
    if (modern.match(trimmed).hasMatch())
        return Format::modern25;
    if (uuid.match(trimmed).hasMatch())
        return Format::macHardwareUUID;
    return std::nullopt;
}

BulkResult parseBulk(const QString &pasted) {
    static const QRegularExpression identifier(QStringLiteral(
        "[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}|[0-9A-Fa-f]{8}-[0-9A-Fa-f]{16}|[0-9A-Fa-f]{40}"));
    static const QRegularExpression separators(QStringLiteral("[\\t,;|]"));
    BulkResult result;
    QSet<QString> taken;
    QList<QString> lines{QString()};
    for (QChar c : pasted) {
        if (isLineBreak(c))
            lines << QString();
        else
            lines.last() += c;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = TextRules::trimmed(lines[i], TextRules::TrimSet::spacesAndTabs);
        if (line.isEmpty() || line.toLower().startsWith(QLatin1String("device id")))
            continue;
        const QRegularExpressionMatch match = identifier.match(line);
        if (!match.hasMatch()) {
            result.invalidLines << InvalidLine{int(i + 1), line};
            continue;
        }
        const QString udid = match.captured();
        const QString rest = line.left(match.capturedStart()) + line.mid(match.capturedEnd());
        QStringList pieces;
        for (const QString &piece : rest.split(separators)) {
            const QString p = TextRules::trimmed(piece, TextRules::TrimSet::spacesAndTabs);
            const QString lower = p.toLower();
            if (!p.isEmpty() && lower != QLatin1String("ios") && lower != QLatin1String("mac") && lower != QLatin1String("macos"))
                pieces << p;
        }
        if (taken.contains(udid.toLower()))
            continue;
        taken.insert(udid.toLower());
        QString name = pieces.join(QLatin1Char(' '));
        if (name.isEmpty())
            name = tr("기기 %1").arg(udid.right(6));
        result.entries << BulkEntry{name, udid};
    }
    return result;
}

} // namespace DeviceUDID

namespace DeviceSlots {

QList<Usage> usage(const QList<RemoteDevice> &devices) {
    QHash<QString, int> counts;
    for (const RemoteDevice &device : devices)
        ++counts[device.deviceClassName()];
    const QStringList order{QStringLiteral("iPhone"),      QStringLiteral("iPad"),       QStringLiteral("Mac"),
                            QStringLiteral("Apple Watch"), QStringLiteral("Apple TV"),   QStringLiteral("Vision Pro"),
                            QStringLiteral("iPod"),        QCoreApplication::translate("RemoteDevice", "기타")};
    QList<Usage> rows;
    for (qsizetype i = 0; i < order.size(); ++i) {
        const QString &title = order[i];
        const int count = counts.value(title);
        // iPhone and iPad show even when empty: they are the classes every account fills first.
        if (count > 0 || i < 2)
            rows << Usage{title, count};
    }
    return rows;
}

} // namespace DeviceSlots
