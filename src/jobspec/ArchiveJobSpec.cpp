#include "jobspec/ArchiveJobSpec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString lastPathComponent(const QString &path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? p : p.mid(slash + 1);
}

// The folder taken as a directory with one name appended, as a file URL would join them.
QString appendToFolder(const QString &folder, const QString &name) {
    QString base = folder.isEmpty() ? QDir::currentPath() : folder;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + name;
}

} // namespace

QString ArchiveJobSpec::displayTitle() const {
    const QString dot = QStringLiteral(" \u00B7 ");
    if (const IPAJobSpec *s = ipa()) {
        QString name = lastPathComponent(s->projectFilePath);
        const qsizetype ext = name.lastIndexOf(QLatin1Char('.'));
        if (ext > 0)
            name.truncate(ext);
        return name + dot + s->scheme;
    }
    const APKJobSpec *s = apk();
    return lastPathComponent(s->gradleRootPath) + dot + s->module;
}

StoredText ArchiveJobSpec::storedKindLabel() const {
    const QString dot = QStringLiteral(" \u00B7 ");
    if (const IPAJobSpec *s = ipa())
        return StoredText::joined({s->configuration, IPAExportMethods::storedDisplayName(s->exportMethod)}, dot);
    const APKJobSpec *s = apk();
    return s->variantLabel() + dot + APKBuildProducts::rawValue(s->product).toUpper();
}

QString ArchiveJobSpec::expectedArtifactPath() const {
    if (const IPAJobSpec *s = ipa()) {
        QString name = s->resolvedIPABaseName();
        if (!name.endsWith(QLatin1String(".ipa")))
            name += QLatin1String(".ipa");
        return appendToFolder(s->outputFolderPath, name);
    }
    const APKJobSpec *s = apk();
    // The extension is always added, even to a name that already ends with it.
    return appendToFolder(s->outputFolderPath,
                          s->resolvedArtifactBaseName() + QLatin1Char('.') + APKBuildProducts::rawValue(s->product));
}

QJsonObject ArchiveJobSpec::toJson() const {
    if (const IPAJobSpec *s = ipa())
        return QJsonObject{{QStringLiteral("ipa"), s->toJson()}};
    return QJsonObject{{QStringLiteral("apk"), apk()->toJson()}};
}

std::optional<ArchiveJobSpec> ArchiveJobSpec::fromJson(const QJsonValue &json, QString *error) {
    if (!json.isObject()) {
        if (error)
            *error = QCoreApplication::translate("ArchiveJobSpec", "작업 스펙이 JSON 객체가 아닙니다");
        return std::nullopt;
    }
    const QJsonObject o = json.toObject();
    const QJsonValue ipaValue = o.value(QStringLiteral("ipa"));
    if (!ipaValue.isUndefined() && !ipaValue.isNull()) {
        auto spec = IPAJobSpec::fromJson(ipaValue, error);
        if (!spec)
            return std::nullopt;
        return ArchiveJobSpec(std::move(*spec));
    }
    const QJsonValue apkValue = o.value(QStringLiteral("apk"));
    if (!apkValue.isUndefined() && !apkValue.isNull()) {
        auto spec = APKJobSpec::fromJson(apkValue, error);
        if (!spec)
            return std::nullopt;
        return ArchiveJobSpec(std::move(*spec));
    }
    if (error)
        *error = QCoreApplication::translate("ArchiveJobSpec", "ipa · apk 스펙이 없습니다");
    return std::nullopt;
}

size_t qHash(const ArchiveJobSpec &spec, size_t seed) {
    seed = qHash(static_cast<int>(spec.kind()), seed);
    return spec.ipa() ? qHash(*spec.ipa(), seed) : qHash(*spec.apk(), seed);
}
