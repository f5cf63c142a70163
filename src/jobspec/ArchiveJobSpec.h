#pragma once

#include "base/StoredText.h"
#include "jobspec/APKJobSpec.h"
#include "jobspec/IPAJobSpec.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <variant>

// One requested build, for iOS or for Android. Stored in every job and every
// history record as {"ipa": {...}} or {"apk": {...}}.
class ArchiveJobSpec {
public:
    enum class Kind { ipa, apk };

    ArchiveJobSpec() = default;
    ArchiveJobSpec(IPAJobSpec spec) : m_payload(std::move(spec)) {}
    ArchiveJobSpec(APKJobSpec spec) : m_payload(std::move(spec)) {}

    Kind kind() const { return m_payload.index() == 0 ? Kind::ipa : Kind::apk; }
    bool isIPA() const { return kind() == Kind::ipa; }
    bool isAPK() const { return kind() == Kind::apk; }
    // The payload of that case, or nullptr for the other case.
    const IPAJobSpec *ipa() const { return std::get_if<IPAJobSpec>(&m_payload); }
    const APKJobSpec *apk() const { return std::get_if<APKJobSpec>(&m_payload); }

    // "MyApp · Scheme" (project file name without extension) or "android · app" (Gradle root folder name).
    QString displayTitle() const;
    // "Release · App Store" or "free·release · AAB"; follows the current language.
    QString kindLabel() const { return storedKindLabel().text(); }
    // The same, kept as what it says where the history stores it.
    StoredText storedKindLabel() const;
    // Where the build will write its IPA, APK or AAB.
    QString expectedArtifactPath() const;

    QJsonObject toJson() const;
    // "ipa" wins when both keys are present; an error inside it is the whole result (no fallback
    // to "apk"). *error receives the reason on failure.
    static std::optional<ArchiveJobSpec> fromJson(const QJsonValue &json, QString *error = nullptr);

    friend bool operator==(const ArchiveJobSpec &, const ArchiveJobSpec &) = default;

private:
    std::variant<IPAJobSpec, APKJobSpec> m_payload;
};

size_t qHash(const ArchiveJobSpec &spec, size_t seed = 0);
