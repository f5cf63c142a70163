#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The settings of the Android OTA page: where the APK will be served and which files to write
// beside it. There is no on/off switch: the Android set is only made when the user asks.
struct AndroidOTAConfig {
    QString apkURL;   // https address of the APK file, or of the folder that will hold it
    QString title;    // page title; blank means the app name
    QString subtitle; // organisation line under the title
    bool writeHTML = true;
    bool writeQR = true;

    QJsonObject toJson() const;
    // Missing or null keys take their defaults; a value of the wrong JSON type fails the whole value.
    static std::optional<AndroidOTAConfig> fromJson(const QJsonValue &json);

    friend bool operator==(const AndroidOTAConfig &, const AndroidOTAConfig &) = default;
};

inline size_t qHash(const AndroidOTAConfig &c, size_t seed = 0) {
    return qHashMulti(seed, c.apkURL, c.title, c.subtitle, c.writeHTML, c.writeQR);
}
