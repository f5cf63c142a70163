#pragma once

#include "ota/AndroidOTAConfig.h"
#include "ota/AndroidOTADistribution.h"
#include "ota/OTAGenerator.h"
#include "ota/OTAGenerators.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The Android side of the OTA tab's generator: an install page and a QR code, written into a
// folder beside the APK with a copy of it.
struct AndroidOTAWriter {
    Q_DECLARE_TR_FUNCTIONS(AndroidOTAWriter)

public:
    using Config = AndroidOTAConfig;
    using Output = AndroidOTADistribution::Output;
    using Request = OTAWriteRequest<AndroidOTAConfig>;

    static inline const QString configKey = QStringLiteral("Dovenrik.androidOTA.config");

    // There is no on/off switch: the Android set is only made when the user asks.
    static AndroidOTAConfig normalized(AndroidOTAConfig config) { return config; }
    // An AAB is refused with the reason devices cannot take it.
    static std::optional<QString> refusal(const QFileInfo &file);
    static OTAArtifactFacts facts(const ArtifactInspection &inspection);
    static OTAArtifactTexts texts();
    static std::optional<QString> settingsProblem(const AndroidOTAConfig &config);
    // The app's writer: the "_OTA" folder beside the APK with a copy of it, then the set in it.
    static Output write(const Request &request);
    static std::optional<QString> pageURL(const Output &output) { return output.pageURL; }
    static QString directAddress(const Output &output) { return output.apkURL; }
    // The written page, else the QR code, else the APK.
    static QString revealedPath(const Output &output, const QString &apkPath);

    // Warnings about installing this APK on devices: a failed signature check, a test-only
    // manifest, the debug key.
    static QStringList deriveSigningWarnings(const ArtifactInspection &inspection);
};
