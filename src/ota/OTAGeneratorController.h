#pragma once

#include "jobspec/OTAConfig.h"
#include "ota/OTAGenerator.h"
#include "ota/OTAGenerators.h"
#include "ota/OTAOutput.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The iOS side of the OTA tab's generator: the manifest, the install page and the QR code,
// written into a folder beside the IPA with a copy of it.
struct IOSOTAWriter {
    Q_DECLARE_TR_FUNCTIONS(IOSOTAWriter)

public:
    using Config = OTAConfig;
    using Output = OTADistribution::OTAOutput;
    using Request = OTAWriteRequest<OTAConfig>;

    static inline const QString configKey = QStringLiteral("Dovenrik.otaGenerator.config");

    // The generator's settings are always enabled: the page exists to make the set.
    static OTAConfig normalized(OTAConfig config);
    static std::optional<QString> refusal(const QFileInfo &file);
    static OTAArtifactFacts facts(const ArtifactInspection &inspection);
    static OTAArtifactTexts texts();
    static std::optional<QString> settingsProblem(const OTAConfig &config);
    // The app's writer: the "_OTA" folder beside the IPA with a copy of it, then the set in it.
    static Output write(const Request &request);
    static std::optional<QString> pageURL(const Output &output) { return output.installPageURL; }
    static QString directAddress(const Output &output) { return output.installLink; }
    // The written manifest.
    static QString revealedPath(const Output &output, const QString &) { return output.manifestPath; }

    // The note for an IPA signed with an App Store distribution profile, which devices refuse
    // to install over the air; none for every other kind.
    static std::optional<QString> appStoreProfileWarning(const std::optional<QString> &profileKind);
    // The settings' warnings as this page words them: no icon advice (the page writes its own
    // manifest), and the file names given when the set is made.
    static QStringList urlWarnings(const OTAConfig &config);
};
