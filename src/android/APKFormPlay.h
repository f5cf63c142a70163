#pragma once

#include "android/APKPlayField.h"
#include "android/APKQueueJob.h"
#include "credentials/KeyVault.h"
#include "jobspec/PlayPublishConfig.h"
#include "platform/ResultGuard.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>

class APKFormController;
class CancellationToken;

// The Google Play side of the Android form: the key check, the choice of a key, the track list
// and what the screen warns about before an upload. The form owns one and keeps the settings in
// its state; this part keeps what it read about them in the background.
class APKFormPlay {
    // Its texts stay in the form's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(APKFormController)
public:
    // The key and package a track list was loaded for, is loading for, or a message is about.
    struct PlayTrackSource {
        QString serviceAccountPath; // trimmed of blanks and line breaks
        QString packageName;
        // The vault entry the key comes from: two vault keys never share a list.
        QString serviceAccountEntryID;
        friend bool operator==(const PlayTrackSource &, const PlayTrackSource &) = default;
    };

    // The outcome of the last file check of a key path.
    struct PlayServiceAccountCheck {
        QString serviceAccountPath;
        std::optional<QString> problem; // none: the key file is usable
        friend bool operator==(const PlayServiceAccountCheck &, const PlayServiceAccountCheck &) = default;
    };

    using PlayField = APKPlayField;

    // One line under the Play options. info is shown plain, warning with "⚠ ", error with "⚠ "
    // in medium weight (the upload is expected to fail).
    struct PlayNotice {
        enum class Level { info, warning, error };
        Level level = Level::info;
        QString text;
        friend bool operator==(const PlayNotice &, const PlayNotice &) = default;
    };

    explicit APKFormPlay(APKFormController &form);
    ~APKFormPlay();

    // Replaces the whole configuration, reacts to the change (key check, stale track load) and
    // saves it.
    void setPlay(const PlayPublishConfig &play);
    // Checks a new key and drops a track load for another key or package.
    void configDidChange(const PlayPublishConfig &previous);

    const std::optional<PlayServiceAccountCheck> &playServiceAccountCheck() const { return m_serviceAccountCheck; }
    const std::optional<QString> &playServiceAccountNote() const { return m_serviceAccountNote; }
    bool isLoadingPlayTracks() const { return m_isLoadingTracks; }
    const std::optional<PlayTrackSource> &playTracksLoadingSource() const { return m_tracksLoadingSource; }
    const QStringList &playTrackNames() const { return m_trackNames; }
    const std::optional<PlayTrackSource> &playTracksSource() const { return m_tracksSource; }
    const QString &playTracksMessage() const { return m_tracksMessage; }
    bool playTracksFailed() const { return m_tracksFailed; }
    const std::optional<PlayTrackSource> &playTracksMessageSource() const { return m_tracksMessageSource; }
    quint64 playServiceAccountGeneration() const { return m_serviceAccountGeneration.current(); }
    quint64 playTracksGeneration() const { return m_tracksGeneration.current(); }

    // ---- the key ----------------------------------------------------------------------------

    PlayTrackSource effectivePlayPackageName() const;
    std::optional<KeyVaultEntry> selectedPlayKeyEntry() const;
    std::optional<QString> playVaultKeyProblem() const;
    std::optional<QString> playKeyProblem() const;
    void refreshPlayKeyCheck();
    void checkServiceAccount();
    // Drops a key check still running and judges the key file now, for the jobs about to be made.
    void checkServiceAccountNow();
    // The field the first Play problem concerns, or none.
    std::optional<PlayField> playSettingsIssue() const;
    // The vault's Google service-account keys, in vault order.
    QList<KeyVaultEntry> googleServiceAccountEntries() const;
    // Takes a chosen key file into the vault; a file the vault refuses is used as a file key and
    // the reason goes into playServiceAccountNote. An empty path (the dialog was cancelled) does
    // nothing.
    void useChosenServiceAccountFile(const QString &path);
    void useServiceAccountEntry(const QString &entryID);
    void useServiceAccountFile(const QString &path);
    void clearServiceAccount();

    // ---- the track list ---------------------------------------------------------------------

    QStringList playTrackOptions() const;
    bool isLoadingPlayTracksForCurrentSource() const;
    std::optional<QString> playTrackPickerHint() const;
    void loadPlayTracks();
    void cancelPlayTrackLoading(bool showMessage);
    std::optional<QPair<QString, bool>> playTrackSourceSummary() const;
    void setRolloutFraction(double fraction);

    // ---- warnings and the edit holder -------------------------------------------------------

    QList<PlayNotice> playUploadWarnings() const;
    QList<QPair<QString, QStringList>> variantsSharingPlayPackage() const;
    std::optional<PlayNotice> duplicateVersionCodeNotice() const;
    static std::optional<APKQueueJob> playEditHolderJob(const QList<APKQueueJob> &jobs);
    static std::optional<QString> playEditBusyMessage(const APKQueueJob &job);
    static QString playTrackLoadErrorText(const std::exception &error);
    static QString rolloutPercentText(double fraction);

private:
    QCoro::Task<void> runServiceAccountCheck(PlayPublishConfig config, ResultGuard guard, QString path);
    QCoro::Task<void> runTrackLoad(ResultGuard guard, PlayTrackSource source, PlayPublishConfig config,
                                   std::shared_ptr<CancellationToken> cancellation);
    void setServiceAccountCheck(const PlayServiceAccountCheck &check);
    void announceTracks();

    APKFormController &m_form;
    std::optional<PlayServiceAccountCheck> m_serviceAccountCheck;
    std::optional<QString> m_serviceAccountNote;
    bool m_isLoadingTracks = false;
    std::optional<PlayTrackSource> m_tracksLoadingSource;
    QStringList m_trackNames;
    std::optional<PlayTrackSource> m_tracksSource;
    QString m_tracksMessage;
    bool m_tracksFailed = false;
    std::optional<PlayTrackSource> m_tracksMessageSource;
    std::shared_ptr<CancellationToken> m_tracksCancel;
    Generation m_serviceAccountGeneration;
    Generation m_tracksGeneration;
};
