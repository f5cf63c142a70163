#include "jobspec/ArtifactFingerprint.h"

#include "platform/IsoDate.h"
#include "platform/JobJson.h"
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
    const QJsonObject o = json.toObject();
    const auto size = JobJson::wholeNumber(o.value(QStringLiteral("size")));
    const QJsonValue date = o.value(QStringLiteral("modificationDate"));
    if (!size || !date.isString())
        return std::nullopt;
    // Fingerprints live inside the history's files, so they take the history's date form.
    const auto parsed = IsoDate::parse(date.toString());
    if (!parsed)
        return std::nullopt;
    return ArtifactFingerprint{*size, *parsed};
}
