#pragma once

#include "store/StoreListing.h"
#include "storeediting/ApplyJournal.h"
#include "storeediting/DraftEdits.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The names an App Store apply gives its requests in its journal (ApplyJournal::underWay): each
// says what to look for in the listing a later start reads, to tell whether it landed.
namespace StoreApplyStep {
// The two localizations of a language the apply creates.
QString newLanguage(const QString &locale);
// One field of a language's texts: a text PATCH carries every field it names.
QString text(const QString &locale, StoreField field);
QString notes();
QString deletion(const QString &screenshotID);
// A screenshot reserved for an upload, from the reservation's answer until its commit's: App Store
// Connect keeps a reservation that never got its file in the set, waiting for it. Before its
// answer names it, the reservation is known by the file's name only.
QString reserving(const QString &fileName);
QString reservation(const QString &screenshotID);
QString reorder(const QString &shotKey);
} // namespace StoreApplyStep

// What a start reads from the listing about an apply a quit or a kill cut short.
struct StoreCutShortApply {
    // What reached App Store Connect, as the history keeps it: the journal's lines as it wrote
    // them, then what the listing shows of the requests left under way, worded when shown.
    QList<StoredText> landed;
    // Requests left under way whose outcome the listing cannot tell (the store holds neither
    // what was sent nor what was there before).
    QList<StoredText> unsure;
};

// A staged file of a draft that App Store Connect may hold already: screenshots of its set with
// its file name that the edit was not made against (an upload cut short before the draft learnt
// what it became). Which one it is, if any, its checksum tells.
struct StoreUploadCheck {
    QString path;
    QList<StoreScreenshot> candidates;
    friend bool operator==(const StoreUploadCheck &, const StoreUploadCheck &) = default;
};

// The user's unapplied edits to one App Store version, kept beside the remote values they were
// made against (the base), so a later comparison tells the user's changes from changes made on
// App Store Connect meanwhile.
struct StoreDraft {
    QString appID;
    QString versionID;
    QMap<QString, StoreTexts> base;
    QMap<QString, StoreTexts> edits; // a language's map is never empty
    QString baseNotes;
    std::optional<QString> editedNotes;
    QDateTime importedAt;
    std::optional<QMap<QString, StoreShotEdit>> shotEdits; // absent rather than empty
    std::optional<QStringList> addedLocales;               // absent rather than empty
    // The screenshot sets and languages the user set, for the after-write rule; not stored.
    StoreEditing::EditMarks marks;
    std::optional<StoreEditing::ApplyJournal> applying;
    // Reservations an apply cut short left on App Store Connect without their files: they stay
    // in their sets until deleted (and a reorder that leaves them out is refused), so every read
    // deletes them until none is left. Absent rather than empty.
    std::optional<QStringList> strayReservations;

    static StoreDraft imported(const StoreSnapshot &snapshot, const QDateTime &now);

    QString text(const QString &locale, StoreField field) const;
    void setText(const QString &text, const QString &locale, StoreField field);
    void revertText(const QString &locale, StoreField field);
    void setNotes(const QString &notes);
    QString notes() const { return editedNotes.value_or(baseNotes); }
    void addLocale(const QString &locale, const std::optional<QString> &copyFrom);
    void cancelAddedLocale(const QString &locale);
    // Every edit dropped, as the store had it (snapshot); each set and language dropped is
    // marked, so a write under way reads them as put back.
    StoreDraft discarded(const StoreSnapshot &snapshot) const;
    QList<StoreShotItem> shotItems(const QString &locale, const QString &displayType,
                                   const QStringList &remoteIDs) const;
    void setShotItems(const QList<StoreShotItem> &items, const QString &locale, const QString &displayType,
                      const QStringList &remoteIDs);
    QStringList localFilePaths() const;
    int changeCount() const;
    // recognised: staged path → the screenshot App Store Connect holds of it (StoreUploadCheck);
    // such a file stands as that screenshot from now on.
    StoreDraft rebased(const StoreSnapshot &snapshot, const QMap<QString, QString> &recognised = {}) const;
    static std::optional<QMap<QString, StoreShotEdit>>
    rebaseShotEdits(const std::optional<QMap<QString, StoreShotEdit>> &edits, const StoreSnapshot &snapshot,
                    const QMap<QString, QString> &recognised = {});
    QList<StoreUploadCheck> uploadChecks(const StoreSnapshot &snapshot) const;

    QJsonObject toJson() const;
    // None when a required key is missing or a value has the wrong form.
    static std::optional<StoreDraft> fromJson(const QJsonObject &json);

    friend bool operator==(const StoreDraft &, const StoreDraft &) = default;
};

// Seconds since 2001-01-01 00:00:00 UTC, the stored form of the drafts' and history's dates.
double storeReferenceSeconds(const QDateTime &date);
QDateTime storeDateFromReferenceSeconds(double seconds);
