#pragma once

#include "inspection/ArtifactInspection.h"
#include "ota/OTAToast.h"
#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileInfo;

// What an OTA page takes from the inspection of its artifact.
struct OTAArtifactFacts {
    QString identifier; // the bundle ID or the package name
    QString version;    // the version or versionName
    QString build;      // the build number or versionCode
    QString appName;
    QString minSdk;                     // Android only
    std::optional<QString> profileKind; // iOS only: the signing profile's kind as the inspection words it
    QStringList warnings;               // why devices may refuse to install this artifact
    std::optional<QString> problem;     // read, but not well enough: shown as the read error
};

// The texts in which a page names its artifact.
struct OTAArtifactTexts {
    QString chooseFile;          // nothing chosen yet
    QString reading;             // a read runs
    QString readFailed;          // "%1" is the reader's error
    QString identifierMissing;   // the bundle ID or package name is blank
    QString directAddressCopied; // the toast after copying an address that is not a page
};

// The details of one write that do not depend on the platform, trimmed as the set needs them.
struct OTAWriteDetails {
    QString artifactPath;
    QString identifier;
    QString version;
    QString build;
    QString appName; // never blank when the generator makes it: the artifact's name stands in
    QString minSdk;
    QStringList changelog;
    std::optional<QByteArray> iconPNG;
    std::optional<QByteArray> brandIconPNG;
    friend bool operator==(const OTAWriteDetails &, const OTAWriteDetails &) = default;
};

// The complete input of one write: the details and the page's settings.
template <typename Config>
struct OTAWriteRequest : OTAWriteDetails {
    Config config;
    friend bool operator==(const OTAWriteRequest &, const OTAWriteRequest &) = default;
};

// The model both pages of the OTA tab share: the chosen artifact, its details read in the
// background (and corrected by the user), the write of the install set beside it and the toast.
// Reads and writes run on background threads; a result that arrives after a newer read or write
// started is dropped by its guard, never applied to the newer artifact. What differs
// by platform (the settings, the write, the texts) comes from the writer of OTAGenerator.
class OTAGeneratorCore : public QObject {
    Q_OBJECT
public:
    // Runs off the GUI thread and throws DovenrikError (or any std::exception) on failure.
    using Reader = std::function<ArtifactInspection(const QString &path)>;

    ~OTAGeneratorCore() override;

    const QString &artifactPath() const { return m_artifactPath; }
    bool isReading() const { return m_isReading; }
    const QString &readError() const { return m_readError; }
    const QStringList &readWarnings() const { return m_readWarnings; }
    const std::optional<QString> &profileKind() const { return m_profileKind; }
    const std::optional<QByteArray> &iconPNG() const { return m_iconPNG; }
    const QString &identifier() const { return m_identifier; }
    const QString &version() const { return m_version; }
    const QString &build() const { return m_build; }
    const QString &appName() const { return m_appName; }
    const QString &minSdk() const { return m_minSdk; }
    const QString &notes() const { return m_notes; }
    bool isGenerating() const { return m_isGenerating; }
    const QString &generateError() const { return m_generateError; }
    const QString &toastMessage() const { return m_toast.message(); }
    qint64 readGeneration() const { return qint64(m_readGeneration.current()); }
    qint64 writeGeneration() const { return qint64(m_writeGeneration.current()); }

    void setIdentifier(const QString &value);
    void setVersion(const QString &value);
    void setBuild(const QString &value);
    void setAppName(const QString &value);
    void setMinSdk(const QString &value);
    void setNotes(const QString &value);

    // A file chosen in the open panel or dropped on the page: an artifact of the page's kind
    // starts a read; anything else only says why it is refused, in readError.
    void accept(const QString &path);
    // Why the set cannot be made now, or none.
    std::optional<QString> blockingReason() const;
    virtual void generate() = 0;
    // Copies the page address, else the artifact's own address, and says which in a toast.
    virtual void copyInstallAddress() = 0;
    // Shows the most telling written file, else the artifact, in the file manager.
    virtual void revealInFinder() = 0;
    void showToast(const QString &text);
    OTAToast &toast() { return m_toast; }
    // Blocks until every read and write started so far has ended, then applies (or drops) their
    // results. For tests and shutdown paths; the page itself never waits.
    void waitForBackgroundWork();

signals:
    void changed();

protected:
    OTAGeneratorCore(Reader reader, QObject *parent);

    // What the platform's writer says.
    virtual std::optional<QString> refusal(const QFileInfo &file) const = 0;
    virtual OTAArtifactFacts facts(const ArtifactInspection &inspection) const = 0;
    virtual OTAArtifactTexts texts() const = 0;
    virtual std::optional<QString> settingsProblem() const = 0;
    virtual void forgetOutput() = 0;

    // Enters the making state for a new write and returns its guard; none while blocked.
    std::optional<ResultGuard> beginWrite();
    OTAWriteDetails writeDetails() const;
    static QString writeFailureText();
    // Copies the page address when there is one, else the direct address, with its toast.
    void copyAddress(const std::optional<QString> &pageURL, const QString &directAddress);

    // Reads may overlap on the shared workers (a stale one is dropped by its guard); writes run
    // one at a time on a queue of their own, so a second write waits for the first, and the
    // queue finishes a write in progress before the page goes.
    WorkQueue m_writes{QStringLiteral("ota.write")};
    Generation m_writeGeneration;
    bool m_isGenerating = false;
    QString m_generateError;

private:
    void applyReadResult(const Outcome<ArtifactInspection> &outcome);

    Reader m_reader;
    QString m_artifactPath;
    bool m_isReading = false;
    QString m_readError;
    QStringList m_readWarnings;
    std::optional<QString> m_profileKind;
    std::optional<QByteArray> m_iconPNG;
    QString m_identifier;
    QString m_version;
    QString m_build;
    QString m_appName;
    QString m_minSdk;
    QString m_notes;
    OTAToast m_toast;
    Generation m_readGeneration;
};
