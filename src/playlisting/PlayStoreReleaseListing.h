#pragma once

#include "play/PlayStoreDraft.h"
#include "play/PlayStoreModel.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "storeediting/EditingSession.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class Defaults;
class PlayPublishStore;
struct PlayPublishConfig;
struct PlayStoreAPI;

// Which app the Google Play window shows, with which key, and what Google Play holds for it: the
// package name as typed, the publish settings it shares with the Android form and the service
// account they name, the listing last read (the snapshot) and its reads, and the one session of
// reads and writes, each for the app shown when it began. Every Google Play request goes through
// api(), with the package name and the settings captured when the action starts. Part of the Play
// window's controller.
class PlayStoreReleaseListing : public QObject {
    Q_OBJECT
public:
    using Session = StoreEditing::Session<QString>;
    using Write = Session::Write;
    // What a save leaves in the draft, given the draft and the listing read after it.
    using Landing = std::function<PlayStoreDraft(const PlayStoreDraft &, const PlayStoreSnapshot &)>;
    // What a read listing does to the draft before the window is told of it, without telling.
    using Carry = std::function<void(const PlayStoreSnapshot &, const Landing &)>;

    struct Seams {
        std::function<QDateTime()> now;
        // Whether the settings name usable Google Play credentials; the key vault and the key file
        // decide when not set.
        std::function<bool(const PlayPublishConfig &)> credentialsUsable;
    };

    // settings: the program's one store of the Google Play settings, which the Android form shares.
    PlayStoreReleaseListing(Defaults &defaults, PlayPublishStore &settings, PlayStoreAPI api, Seams seams,
                            PlayStoreReleaseStatus &status, QObject *parent = nullptr);
    ~PlayStoreReleaseListing() override;

    const PlayStoreAPI &api() const { return *m_api; }
    // The settings store the window's marks, history and publish settings live in.
    Defaults &defaults() const { return m_defaults; }
    PlayPublishStore &settings() const { return m_settings; }
    // The clock the window's times are taken from.
    QDateTime now() const { return m_seams.now(); }

    const QString &packageName() const { return m_packageName; }
    // Stores the text as typed; when the trimmed name really changed, what belonged to the previous
    // app goes (packageSwitched) before the window is told.
    void setPackageName(const QString &packageName);
    // Two package names as typed name the same app: equal once trimmed of blanks and line breaks.
    static bool namesSameApp(const QString &a, const QString &b);
    QString trimmedPackageName() const;
    const PlayPublishConfig &config() const;
    // The settings with the package name as typed: what every request is sent with.
    PlayPublishConfig requestConfig() const;
    bool hasServiceAccount() const;
    void useServiceAccount(const QString &entryID);
    // A JSON key file the user picked: brought into the key vault and chosen. A file the vault
    // refuses is still remembered by its path and bookmark, beside any chosen vault key, and the
    // vault's reason stands in the error line.
    void chooseServiceAccountFile(const QString &path);
    // No key chosen, neither from the vault nor by path.
    void clearServiceAccount();
    std::optional<QUrl> playConsoleURL() const;

    const std::optional<PlayStoreSnapshot> &snapshot() const { return m_snapshot; }
    bool hasSnapshot() const { return m_snapshot.has_value(); }
    const std::optional<QDateTime> &lastChecked() const { return m_lastChecked; }
    bool isLoading() const { return m_isLoading; }
    QCoro::Task<void> load(bool silent);
    // load(silent), telling whether the listing read was taken. A read listing becomes the
    // snapshot, and the draft is carried onto it; landing, when given, first carries a save into
    // the draft against it.
    QCoro::Task<bool> readListing(bool silent, Landing landing = {});
    void setCarry(Carry carry) { m_carry = std::move(carry); }

    // Every read of the listing and every write, each for the package shown when it began.
    Session &session() { return m_session; }
    // Sends sent as the one write under the busy gate, from the section shown, the error line
    // emptied first; none when another write runs or the window went meanwhile.
    template <typename Result>
    QCoro::Task<std::optional<Session::Sent<Result>>> write(QString busyText,
                                                            std::function<QCoro::Task<Result>(const QString &)> sent) {
        if (m_status.isBusy()) co_return std::nullopt;
        m_status.startWriteHere();
        QCoro::Task<std::optional<Session::Sent<Result>>> sending = m_session.send<Result>(busyText, std::move(sent));
        co_return co_await std::move(sending);
    }
    // A write's failure, shown while its app is still the one shown.
    void showWriteFailure(const Write &write, std::exception_ptr failure);

signals:
    // The package name as typed, the key or whether it can be used, or a read that starts or ends.
    void appChanged();
    // The listing read, or none.
    void snapshotChanged();
    // Another app: every part drops what belonged to the one before, without telling; the pages
    // hear of it once they all did (snapshotChanged when a listing was shown, and appChanged).
    void packageSwitched();

private:
    // The vault's keys or the publish settings changed: the key's availability is asked anew.
    void keysChanged();
    void applySnapshot(PlayStoreSnapshot snapshot, const Landing &landing);

    Defaults &m_defaults;
    PlayPublishStore &m_settings;
    // Declared ahead only: the pages that include this header never compile it.
    std::unique_ptr<PlayStoreAPI> m_api;
    Seams m_seams;
    PlayStoreReleaseStatus &m_status;
    Session m_session;
    Carry m_carry;
    QString m_packageName;
    std::optional<PlayStoreSnapshot> m_snapshot;
    std::optional<QDateTime> m_lastChecked;
    bool m_isLoading = false;
    // Whether the chosen key can be used, as last asked; none until asked again.
    mutable std::optional<bool> m_serviceAccountUsable;
};
