#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Over-the-air install settings of an iOS job: where the IPA and manifest will be served and
// which files to write next to the IPA.
struct OTAConfig {
    bool enabled = false;
    QString ipaURL;
    QString manifestURL;
    QString displayImageURL;  // 57-pixel icon
    QString fullSizeImageURL; // 512-pixel icon
    QString title;
    QString subtitle;
    bool writeHTML = true;
    bool writeQR = true;

    QJsonObject toJson() const;
    // Missing or null keys take their defaults; a value of the wrong JSON type fails the whole value.
    static std::optional<OTAConfig> fromJson(const QJsonValue &json);

    friend bool operator==(const OTAConfig &, const OTAConfig &) = default;
};

inline size_t qHash(const OTAConfig &c, size_t seed = 0) {
    return qHashMulti(seed, c.enabled, c.ipaURL, c.manifestURL, c.displayImageURL, c.fullSizeImageURL, c.title,
                      c.subtitle, c.writeHTML, c.writeQR);
}
