#pragma once

#include "platform/ResultGuard.h"
#include "store/StoreDraft.h"
#include "store/StoreSync.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Defaults;
class StoreDraftStore;
class StoreReleaseHistory;
class StoreReleaseListing;
class StoreReleaseStatus;
struct StoreReleaseEnvironment;

// The App Store editor's unapplied edits: one draft per version, each in a file of its own, the
// language being edited, and the journal an apply keeps in its version's draft while it runs. A
// snapshot read is carried into its version's draft (imported the first time), and a journal no
// apply of this run keeps is told as an apply a quit or a kill cut short.
class StoreReleaseDrafts : public QObject {
    Q_OBJECT
public:
    // The drafts are read from disk here. The others outlive it.
    StoreReleaseDrafts(Defaults &defaults, const StoreReleaseEnvironment &env, const StoreReleaseListing &listing,
                       StoreReleaseHistory &history, StoreReleaseStatus &status, QObject *parent = nullptr);
    ~StoreReleaseDrafts() override;

    const QMap<QString, StoreDraft> &drafts() const { return m_drafts; }
    // The draft of the loaded snapshot's version, else of the selected version.
    std::optional<StoreDraft> currentDraft() const;
    void saveDraft(const StoreDraft &draft);
    // Blocks until the drafts saved so far are on disk; false when some could not be written.
    // For tests and quitting.
    bool flushDrafts();
    // What the staging folder keeps when it is swept: the files the drafts hold, and the bytes
    // of drafts kept aside as unreadable.
    QStringList heldFiles() const;
    const QList<QByteArray> &unreadableDrafts() const;
    // Changes the current draft; nothing without one.
    void changeDraft(const std::function<void(StoreDraft &)> &change);
    // Changes the stored draft of one version, whatever is selected now.
    void changeDraftOf(const QString &versionID, const std::function<void(StoreDraft &)> &change);

    const std::optional<QString> &selectedLocale() const { return m_selectedLocale; }
    void setSelectedLocale(const std::optional<QString> &locale);

    void setText(const QString &text, const QString &locale, StoreField field);
    void addLocale(const QString &locale, const std::optional<QString> &copyFrom);
    void cancelAddedLocale(const QString &locale);
    void useRemoteText(const QString &locale, StoreField field);
    void keepLocalText(const QString &locale, StoreField field);
    void setNotes(const QString &notes);
    void discardChanges();
    std::optional<StoreSync::FieldIssue> fieldIssue(const QString &locale, StoreField field) const;
    std::optional<StoreSync::Plan> plan() const;

    // The journal of an apply of this run, in the stored draft of its version until it ends: what
    // it sends (plan, from the draft began) and, as the user edits meanwhile, which entries were set.
    void beginJournal(const QString &versionID, const StoreSync::Plan &plan, const StoreDraft &began);
    // Before a request goes, by its StoreApplyStep name.
    void sending(const QString &versionID, const QString &step);
    // The answers of steps were read; line (when not empty) names what landed, as the history does.
    void answered(const QString &versionID, const QStringList &steps, const StoredText &line = {});
    // What landed, as the history names it.
    void noteLanded(const QString &versionID, const StoredText &line);
    void endJournal(const QString &versionID);
    // The apply ended without the answer of a request it sent (a dropped connection, a time-out):
    // its journal stays, to be settled by the next read of the version's listing, which says what
    // it found.
    void loseJournal(const QString &versionID);
    // The version's draft holds a journal no apply of this run keeps: a read still has to settle it.
    bool unsettled(const QString &versionID) const;

    // A snapshot just read: its version's draft imported or rebased onto it, the staged files App
    // Store Connect holds already recognised by their checksums, and the language kept when the
    // version still has it; a change of review state since before is told in the history.
    // False when read went stale meanwhile.
    QCoro::Task<bool> carry(StoreSnapshot loaded, std::optional<StoreVersionState> before, ResultGuard read);

signals:
    void draftsChanged();
    // What the listing shows is older than App Store Connect: a settled apply deleted from it.
    void listingOutdated();
    // Staged files no draft holds any more.
    void filesReleased(const QStringList &paths);

private:
    void importDraft(const StoreSnapshot &snapshot);
    // The staged files of checks App Store Connect holds already: path → screenshot.
    QCoro::Task<QMap<QString, QString>> recogniseUploads(QList<StoreUploadCheck> checks);
    // The history line of an apply a quit or a kill cut short: what landed (told, settled against
    // the listing from its journal in before), the uploads recognised since, and what may have. The
    // line's detail is returned, for a window that tells the same.
    StoredText recordCutShortApply(const StoreDraft &before, const StoreCutShortApply &told,
                                   const QMap<QString, QString> &recognised, const StoreSnapshot &snapshot);
    // What a window of this run is told of a settled apply: the languages deleted or left, and for
    // an apply of this run that lost an answer, what the read found (told, the history's detail).
    void tellSettled(const QString &versionID, const StoreSync::Settled &settled, const QStringList &kept,
                     const StoredText &told, const StoreDraft &next);
    // Takes the version's journal file in, read off this thread; false when the drafts went meanwhile.
    QCoro::Task<bool> takeInJournal(QString versionID);
    // Deletes from App Store Connect the languages a settled apply created that the user removed
    // meanwhile; answers those it could not delete. False as the first when the drafts went.
    QCoro::Task<std::pair<bool, QStringList>> deleteRemovedLanguages(QString versionID, QStringList locales,
                                                                     StoreSnapshot snapshot);
    // Deletes the reservations the version's draft names as strays; those App Store Connect
    // would not delete stay for the next read. False when the drafts went meanwhile.
    QCoro::Task<bool> deleteStrayReservations(QString versionID);

    const StoreReleaseEnvironment &m_env;
    const StoreReleaseListing &m_listing;
    StoreReleaseHistory &m_history;
    StoreReleaseStatus &m_status;
    std::unique_ptr<StoreDraftStore> m_store;
    QMap<QString, StoreDraft> m_drafts;
    std::optional<QString> m_selectedLocale;
    // The versions an apply of this run is writing to: their drafts' journals are its own.
    QSet<QString> m_applying;
    // The marks of each such draft as its apply began: the entries set since go in its journal.
    QHash<QString, StoreEditing::EditMarks> m_beganMarks;
    // The versions whose apply of this run lost an answer: the read that settles it says so.
    QSet<QString> m_lost;
};
