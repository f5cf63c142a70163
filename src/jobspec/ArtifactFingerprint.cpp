#include "jobspec/ArtifactFingerprint.h"

#include "platform/IsoDate.h"
#include "platform/JsonReader.h"
#include "base/TextRules.h"

#include <QFile>

#include <sys/stat.h>

std::optional<ArtifactFingerprint> ArtifactFingerprint::ofFile(const QString &path) {
    const QString trimmed = TextRules::trimmed(path);
    if (trimmed.isEmpty())
        return std::nullopt;
    struct stat info {};
    if (::stat(QFile::encodeName(trimmed).constData(), &info) != 0)
        return std::nullopt;
    // Nanoseconds are cut to microseconds: that is all the stored form keeps.
    const qint64 micros = static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000 + info.st_mtim.tv_nsec / 1000;
    return ArtifactFingerprint{static_cast<qint64>(info.st_size), IsoDate::Micros(std::chrono::microseconds(micros))};
}

std::optional<bool> ArtifactFingerprint::hasChanged(const std::optional<ArtifactFingerprint> &recorded,
                                                    const std::optional<ArtifactFingerprint> &current) {
    if (!recorded)
        return false;
    if (!current)
        return std::nullopt;
    return *recorded != *current;
}

QJsonObject ArtifactFingerprint::toJson() const {
    return QJsonObject{{QStringLiteral("size"), size},
                       {QStringLiteral("modificationDate"), IsoDate::format(modificationDate)}};
}

std::optional<ArtifactFingerprint> ArtifactFingerprint::fromJson(const QJsonValue &json) {
    if (!json.isObject())
        return std::nullopt;
    JsonReader r(json.toObject());
    const qint64 size = r.requiredInt(u"size");
    // Fingerprints live inside the history's files, so they take the history's date form.
    const auto date = r.requiredParsed<IsoDate::Micros>(u"modificationDate", IsoDate::parse);
    if (!r.ok())
        return std::nullopt;
    return ArtifactFingerprint{size, *date};
}
