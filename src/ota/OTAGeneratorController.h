#pragma once

#include "inspection/ArtifactInspection.h"
#include "jobspec/OTAConfig.h"
#include "ota/OTABackground.h"
#include "ota/OTAOutput.h"
#include "ota/OTAToast.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <optional>

class Defaults;

// The model of the iOS page of the OTA tab: the chosen IPA, the app's details read from it (and
// corrected by the user), the URL settings, and the write of the install set into a folder beside
// the IPA. Reads and writes run on background threads; a result that arrives after a newer read
// or write started is dropped by its generation number, never applied to the newer IPA.
class OTAGeneratorController : public QObject {
    Q_OBJECT
public:
    // The complete input of one write.
    struct WriteRequest {
        QString ipaPath;
        QString bundleID;   // trimmed
        QString version;    // trimmed
        QString build;      // trimmed
        QString appName;    // trimmed; may be empty
        QStringList changelog;
        OTAConfig config;
        std::optional<QByteArray> iconPNG;
        std::optional<QByteArray> brandIconPNG;
        friend bool operator==(const WriteRequest &, const WriteRequest &) = default;
    };

    // Both run off the GUI thread and throw DovenrikError (or any std::exception) on failure.
    using Reader = std::function<ArtifactInspection(const QString &ipaPath)>;
    using Writer = std::function<OTADistribution::OTAOutput(const WriteRequest &request)>;

    static inline const QString configKey = QStringLiteral("Dovenrik.otaGenerator.config");

    OTAGeneratorController(Defaults &defaults, Reader reader, Writer writer, QObject *parent = nullptr);
    ~OTAGeneratorController() override;

    const QString &ipaPath() const { return m_ipaPath; }
    bool isReading() const { return m_isReading; }
    const QString &readError() const { return m_readError; }
    const std::optional<QString> &profileKind() const { return m_profileKind; }
    const std::optional<QByteArray> &iconPNG() const { return m_iconPNG; }
    const QString &bundleID() const { return m_bundleID; }
    const QString &version() const { return m_version; }
    const QString &build() const { return m_build; }
    const QString &appName() const { return m_appName; }
    const QString &notes() const { return m_notes; }
    const OTAConfig &config() const { return m_config; }
    bool isGenerating() const { return m_isGenerating; }
    const std::optional<OTADistribution::OTAOutput> &output() const { return m_output; }
    const QString &generateError() const { return m_generateError; }
    const QString &toastMessage() const { return m_toast.message(); }
    qint64 readGeneration() const { return m_readGeneration; }
    qint64 writeGeneration() const { return m_writeGeneration; }

    void setBundleID(const QString &value);
    void setVersion(const QString &value);
    void setBuild(const QString &value);
    void setAppName(const QString &value);
    void setNotes(const QString &value);
    // Stores the settings at once; the generator's settings are always enabled.
    void setConfig(const OTAConfig &config);

    // A file chosen in the open panel or dropped on the page: an IPA starts a read, anything else
    // only says so in readError.
    void acceptIPA(const QString &path);
    // Why the set cannot be made now, or none.
    std::optional<QString> blockingReason() const;
    void generate();
    // Copies the page address, else the install link, and says which in a toast.
    void copyInstallAddress();
    // Shows the written manifest, else the IPA, in the file manager.
    void revealInFinder();
    void showToast(const QString &text);
    OTAToast &toast() { return m_toast; }
    // Blocks until every read and write started so far has ended, then applies (or drops) their
    // results. For tests and shutdown paths; the page itself never waits.
    void waitForBackgroundWork();

    // The stored settings, or the defaults when there are none or they cannot be read; enabled.
    static OTAConfig loadConfig(Defaults &defaults);
    // The app's writer: the "_OTA" folder beside the IPA with a copy of it, then the set in it.
    static OTADistribution::OTAOutput defaultWriter(const WriteRequest &request);
    // The note for an IPA signed with an App Store distribution profile, which devices refuse
    // to install over the air; none for every other kind.
    static std::optional<QString> appStoreProfileWarning(const std::optional<QString> &profileKind);
    // The settings' warnings as this page words them: no icon advice (the page writes its own
    // manifest), and "만들 때" for "빌드마다".
    static QStringList urlWarnings(const OTAConfig &config);

signals:
    void changed();

private:
    void configDidChange();
    void applyReadResult(qint64 generation, const OTABackground::Outcome<ArtifactInspection> &outcome);
    void applyWriteResult(qint64 generation, const OTABackground::Outcome<OTADistribution::OTAOutput> &outcome);

    Defaults &m_defaults;
    Reader m_reader;
    Writer m_writer;
    QString m_ipaPath;
    bool m_isReading = false;
    QString m_readError;
    std::optional<QString> m_profileKind;
    std::optional<QByteArray> m_iconPNG;
    QString m_bundleID;
    QString m_version;
    QString m_build;
    QString m_appName;
    QString m_notes;
    OTAConfig m_config;
    bool m_isGenerating = false;
    std::optional<OTADistribution::OTAOutput> m_output;
    QString m_generateError;
    OTAToast m_toast;
    qint64 m_readGeneration = 0;
    qint64 m_writeGeneration = 0;
    // Reads may overlap (a stale one is dropped by its generation); writes run one at a time on
    // one worker, so a second write waits for the first.
    QThreadPool m_readPool;
    QThreadPool m_writePool;
};
