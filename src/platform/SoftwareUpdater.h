#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

class Defaults;

// The program's own update checker. It reads an appcast feed, checks the feed's own Ed25519
// signature, picks the newest item that is newer than the running version, downloads its archive
// into a private folder and verifies the archive's Ed25519 signature and length. Both signatures
// are made with the configured public key's pair: the feed's binds each archive to its version,
// the archive's binds the bytes. Only a verified archive is ever offered; nothing downloaded is
// run by this class — the user installs it.
class SoftwareUpdater : public QObject {
    Q_OBJECT
public:
    // One item of the feed.
    struct FeedItem {
        QString version;       // machine version ("sparkle:version"), compared numerically
        QString shortVersion;  // display version, may be empty
        QUrl url;
        QByteArray signature;  // raw Ed25519 signature bytes
        qint64 length = -1;
    };

    // What a check ended with.
    struct Offer {
        QString version;
        QString displayVersion;
        QString filePath;      // the verified archive
    };
    enum class Outcome { upToDate, offered, failed };
    struct Result {
        Outcome outcome = Outcome::failed;
        std::optional<Offer> offer;
        QString message;       // Korean text for the user when failed
    };

    // publicKey is the 32 raw bytes of the Ed25519 key; currentVersion the running build's.
    SoftwareUpdater(QUrl feedUrl, QByteArray publicKey, QString currentVersion, Defaults &defaults,
                    QObject *parent = nullptr);
    ~SoftwareUpdater() override;

    // Starts the scheduled checks (when automatic checks are on) and allows user checks.
    void start();

    bool canCheckForUpdates() const { return m_started && !m_checking; }
    bool automaticallyChecksForUpdates() const;
    // False when the settings could not keep the choice.
    // Written behind, as the settings window writes its choices: a failure shows as the key
    // unsaved (Defaults::isUnsaved).
    bool setAutomaticallyChecksForUpdates(bool on);
    // The setting's key.
    static QString automaticChecksSetting();

    // A user-started check; the result arrives through checkFinished.
    void checkForUpdates();
    QCoro::Task<Result> check();

    // Where verified archives are kept; tests point it at a temporary folder.
    void setDownloadFolder(const QString &folder) { m_downloadFolder = folder; }
    // The largest archive taken; tests lower it to prove the cap without sending half a gigabyte.
    void setArchiveSizeLimit(qint64 bytes) { m_archiveLimit = bytes; }

    // Parsing and comparison, exposed for tests.
    static QList<FeedItem> parseFeed(const QByteArray &xml);
    static int compareVersions(const QString &a, const QString &b);
    static bool verifySignature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);
    // The same for the bytes of a file, read through a mapping rather than into memory.
    static bool verifyFileSignature(const QString &path, const QByteArray &signature, const QByteArray &publicKey);
    // The part of the feed its closing signature block covers, when that signature verifies;
    // nothing for a feed without a block, with a wrong signature or length, or with bytes after it.
    static std::optional<QByteArray> signedFeedContent(const QByteArray &feed, const QByteArray &publicKey);
    // https anywhere; plain http only to the loopback address.
    static bool isAllowedUrl(const QUrl &url);

    static constexpr qint64 maximumArchiveSize = 512LL * 1024 * 1024;
    static constexpr qint64 maximumFeedSize = 4LL * 1024 * 1024;

signals:
    void canCheckForUpdatesChanged(bool canCheck);
    void checkFinished(const SoftwareUpdater::Result &result);

private:
    void setChecking(bool checking);
    QCoro::Task<std::optional<QByteArray>> fetchFeed(QString *error);
    // Streams the archive into a new file at path, never whole into memory; false with *error set
    // when it could not be had (nothing is left at path then).
    QCoro::Task<bool> fetchArchive(QUrl url, QString path, QString *error);

    QUrl m_feedUrl;
    QByteArray m_publicKey;
    QString m_currentVersion;
    Defaults &m_defaults;
    QString m_downloadFolder;
    qint64 m_archiveLimit = maximumArchiveSize;
    bool m_started = false;
    bool m_checking = false;
    class QTimer *m_schedule = nullptr;
};
