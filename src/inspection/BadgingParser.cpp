#include "inspection/BadgingParser.h"

#include "base/TextRules.h"

#include <QHash>
#include <QSet>

namespace AndroidArtifactAnalyzer {

QStringList splitQuoted(const QString &text) {
    QStringList items;
    bool inside = false;
    QString current;
    for (const QChar c : text) {
        if (c == QLatin1Char('\'')) {
            if (inside)
                items.append(current);
            current.clear();
            inside = !inside;
        } else if (inside) {
            current.append(c);
        }
    }
    return items;
}

namespace {

// The text between the first "<key>='" and the next quote.
std::optional<QString> quotedAttribute(const QString &line, const QString &key) {
    const QString marker = key + QStringLiteral("='");
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + marker.size();
    if (start >= line.size())
        return std::nullopt;
    const qsizetype close = line.indexOf(QLatin1Char('\''), start);
    if (close < 0)
        return std::nullopt;
    return line.mid(start, close - start);
}

QString densityName(const QString &item) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("120"), QStringLiteral("ldpi")},     {QStringLiteral("160"), QStringLiteral("mdpi")},
        {QStringLiteral("213"), QStringLiteral("tvdpi")},    {QStringLiteral("240"), QStringLiteral("hdpi")},
        {QStringLiteral("320"), QStringLiteral("xhdpi")},    {QStringLiteral("480"), QStringLiteral("xxhdpi")},
        {QStringLiteral("640"), QStringLiteral("xxxhdpi")},  {QStringLiteral("65534"), QStringLiteral("anydpi")},
        {QStringLiteral("65535"), QStringLiteral("nodpi")},
    };
    return names.value(item, item);
}

} // namespace

BadgingFacts parseBadging(const QString &output) {
    BadgingFacts facts;
    QHash<QString, QString> impliedReasons;
    QSet<QString> seen;
    const QString name = QStringLiteral("name");
    for (const QString &piece : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString line = TextRules::trimmed(piece, TextRules::TrimSet::whitespace);
        const bool required = line.startsWith(QStringLiteral("uses-feature:"));
        if (required || line.startsWith(QStringLiteral("uses-feature-not-required:"))) {
            const auto featureName = quotedAttribute(line, name);
            if (featureName && !seen.contains(*featureName)) {
                seen.insert(*featureName);
                facts.features.append({*featureName, required, std::nullopt});
            }
        } else if (line.startsWith(QStringLiteral("uses-implied-feature:"))) {
            const auto featureName = quotedAttribute(line, name);
            if (!featureName)
                continue;
            if (const auto reason = quotedAttribute(line, QStringLiteral("reason")))
                impliedReasons.insert(*featureName, *reason);
            else
                impliedReasons.remove(*featureName);
        } else if (line.startsWith(QStringLiteral("locales:"))) {
            qint64 count = 0;
            for (const QString &item : splitQuoted(line.mid(8)))
                if (item != QStringLiteral("--_--"))
                    ++count;
            facts.localeCount = count;
        } else if (line.startsWith(QStringLiteral("densities:"))) {
            facts.densities.clear();
            for (const QString &item : splitQuoted(line.mid(10)))
                facts.densities.append(densityName(item));
        }
    }
    for (AndroidArtifactDetails::Feature &feature : facts.features) {
        const auto it = impliedReasons.constFind(feature.name);
        if (it != impliedReasons.constEnd())
            feature.impliedReason = *it;
    }
    return facts;
}

AndroidArtifactDetails::PermissionKind permissionKind(const QString &name) {
    // Function-local statics: built once, thread-safe on first use.
    static const QSet<QString> playPolicy = [] {
        QSet<QString> set;
        for (const char *suffix :
             {"QUERY_ALL_PACKAGES", "MANAGE_EXTERNAL_STORAGE", "REQUEST_INSTALL_PACKAGES", "ACCESS_BACKGROUND_LOCATION",
              "READ_SMS", "SEND_SMS", "RECEIVE_SMS", "RECEIVE_MMS", "RECEIVE_WAP_PUSH", "READ_CALL_LOG",
              "WRITE_CALL_LOG", "PROCESS_OUTGOING_CALLS", "SCHEDULE_EXACT_ALARM", "USE_EXACT_ALARM",
              "USE_FULL_SCREEN_INTENT", "READ_MEDIA_IMAGES", "READ_MEDIA_VIDEO", "SYSTEM_ALERT_WINDOW",
              "REQUEST_IGNORE_BATTERY_OPTIMIZATIONS", "BIND_ACCESSIBILITY_SERVICE", "BIND_VPN_SERVICE",
              "FOREGROUND_SERVICE_SPECIAL_USE", "FOREGROUND_SERVICE_MEDIA_PROJECTION", "FOREGROUND_SERVICE_PHONE_CALL",
              "FOREGROUND_SERVICE_CAMERA", "FOREGROUND_SERVICE_MICROPHONE", "FOREGROUND_SERVICE_LOCATION",
              "FOREGROUND_SERVICE_HEALTH"})
            set.insert(QStringLiteral("android.permission.") + QString::fromLatin1(suffix));
        set.insert(QStringLiteral("com.google.android.gms.permission.AD_ID"));
        return set;
    }();
    static const QSet<QString> dangerous = [] {
        QSet<QString> set;
        for (const char *suffix :
             {"READ_CALENDAR", "WRITE_CALENDAR", "CAMERA", "READ_CONTACTS", "WRITE_CONTACTS", "GET_ACCOUNTS",
              "ACCESS_FINE_LOCATION", "ACCESS_COARSE_LOCATION", "ACCESS_BACKGROUND_LOCATION", "ACCESS_MEDIA_LOCATION",
              "RECORD_AUDIO", "READ_PHONE_STATE", "READ_PHONE_NUMBERS", "CALL_PHONE", "ANSWER_PHONE_CALLS",
              "READ_CALL_LOG", "WRITE_CALL_LOG", "ADD_VOICEMAIL", "USE_SIP", "PROCESS_OUTGOING_CALLS",
              "ACCEPT_HANDOVER", "BODY_SENSORS", "BODY_SENSORS_BACKGROUND", "ACTIVITY_RECOGNITION", "SEND_SMS",
              "RECEIVE_SMS", "READ_SMS", "RECEIVE_WAP_PUSH", "RECEIVE_MMS", "READ_EXTERNAL_STORAGE",
              "WRITE_EXTERNAL_STORAGE", "READ_MEDIA_IMAGES", "READ_MEDIA_VIDEO", "READ_MEDIA_AUDIO",
              "READ_MEDIA_VISUAL_USER_SELECTED", "POST_NOTIFICATIONS", "NEARBY_WIFI_DEVICES", "BLUETOOTH_SCAN",
              "BLUETOOTH_CONNECT", "BLUETOOTH_ADVERTISE", "UWB_RANGING"})
            set.insert(QStringLiteral("android.permission.") + QString::fromLatin1(suffix));
        return set;
    }();
    using K = AndroidArtifactDetails::PermissionKind;
    if (playPolicy.contains(name))
        return K::playPolicy;
    if (dangerous.contains(name))
        return K::dangerous;
    if (name.startsWith(QStringLiteral("android.permission.")) || name.startsWith(QStringLiteral("com.google.android."))
        || name.startsWith(QStringLiteral("com.android.")))
        return K::normal;
    return K::custom;
}

} // namespace AndroidArtifactAnalyzer
