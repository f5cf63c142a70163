#pragma once

#include "inspection/ArtifactInspection.h"
#include "ota/AndroidOTAConfig.h"
#include "ota/AndroidOTADistribution.h"
#include "ota/OTAToast.h"
#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Defaults;

// The model of the Android page of the OTA tab: the chosen APK, its details and signing facts
// read in the background, the settings, and the write of the install set (a copy of the APK, an
// install page and a QR code) into a folder beside the APK. Stale reads and writes are dropped by
// their generation number, as on the iOS page.
class AndroidOTAController : public QObject {
    Q_OBJECT
public:
    // Both run off the GUI thread and throw DovenrikError (or any std::exception) on failure.
    using Reader = std::function<ArtifactInspection(const QString &apkPath)>;
    using Writer = std::function<AndroidOTADistribution::Output(
        const QString &apkPath, const AndroidOTADistribution::AppInfo &info, const AndroidOTAConfig &config,
        const std::optional<QByteArray> &brandIcon)>;

    static inline const QString configKey = QStringLiteral("Dovenrik.androidOTA.config");

    AndroidOTAController(Defaults &defaults, Reader reader, Writer writer, QObject *parent = nullptr);
    ~AndroidOTAController() override;

    const QString &apkPath() const { return m_apkPath; }
    bool isReading() const { return m_isReading; }
    const QString &readError() const { return m_readError; }
    const QStringList &signingWarnings() const { return m_signingWarnings; }
    const std::optional<QByteArray> &iconPNG() const { return m_iconPNG; }
    const QString &packageName() const { return m_packageName; }
    const QString &versionName() const { return m_versionName; }
    const QString &versionCode() const { return m_versionCode; }
    const QString &appName() const { return m_appName; }
    const QString &minSdk() const { return m_minSdk; }
    const QString &notes() const { return m_notes; }
    const AndroidOTAConfig &config() const { return m_config; }
    bool isGenerating() const { return m_isGenerating; }
    const std::optional<AndroidOTADistribution::Output> &output() const { return m_output; }
    const QString &generateError() const { return m_generateError; }
    const QString &toastMessage() const { return m_toast.message(); }
    qint64 readGeneration() const { return qint64(m_readGeneration.current()); }
    qint64 writeGeneration() const { return qint64(m_writeGeneration.current()); }

    void setPackageName(const QString &value);
    void setVersionName(const QString &value);
    void setVersionCode(const QString &value);
    void setAppName(const QString &value);
    void setMinSdk(const QString &value);
    void setNotes(const QString &value);
    // Stores the settings at once.
    void setConfig(const AndroidOTAConfig &config);

    // A file chosen in the open panel or dropped on the page: an APK starts a read; an AAB or
    // any other file only says why it is refused.
    void acceptAPK(const QString &path);
    std::optional<QString> blockingReason() const;
    void generate();
    // Copies the page address, else the APK address, and says which in a toast.
    void copyInstallAddress();
    // Shows the written page, else the QR code, else the APK, in the file manager.
    void revealInFinder();
    void showToast(const QString &text);
    OTAToast &toast() { return m_toast; }
    // Blocks until every read and write started so far has ended, then applies (or drops) their
    // results. For tests and shutdown paths; the page itself never waits.
    void waitForBackgroundWork();

    static AndroidOTAConfig loadConfig(Defaults &defaults);
    // Warnings about installing this APK on devices: a failed signature check, a test-only
    // manifest, the debug key.
    static QStringList deriveSigningWarnings(const ArtifactInspection &inspection);
    // The app's writer: the "_OTA" folder beside the APK with a copy of it, then the set in it.
    static AndroidOTADistribution::Output defaultWriter(const QString &apkPath, const AndroidOTADistribution::AppInfo &info,
                                                        const AndroidOTAConfig &config,
                                                        const std::optional<QByteArray> &brandIcon);

signals:
    void changed();

private:
    void configDidChange();
    void applyReadResult(const Outcome<ArtifactInspection> &outcome);

    Defaults &m_defaults;
    Reader m_reader;
    Writer m_writer;
    QString m_apkPath;
    bool m_isReading = false;
    QString m_readError;
    QStringList m_signingWarnings;
    std::optional<QByteArray> m_iconPNG;
    QString m_packageName;
    QString m_versionName;
    QString m_versionCode;
    QString m_appName;
    QString m_minSdk;
    QString m_notes;
    AndroidOTAConfig m_config;
    bool m_isGenerating = false;
    std::optional<AndroidOTADistribution::Output> m_output;
    QString m_generateError;
    OTAToast m_toast;
    Generation m_readGeneration;
    Generation m_writeGeneration;
    // Reads may overlap (a stale one is dropped by its generation); writes run one at a time on
    // a serial queue, so a second write waits for the first, and a write in progress finishes
    // its files before the controller goes.
    WorkQueue m_writes{QStringLiteral("ota.write")};
};
