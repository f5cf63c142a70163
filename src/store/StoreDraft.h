#pragma once

#include "store/StoreListing.h"
#include "storeediting/DraftEdits.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// An apply under way, kept in the stored draft from its start to its end: a draft read with one
// belongs to an apply that a quit or a kill cut short. landed: what reached App Store Connect, in
// the history's words.
struct StoreApplyJournal {
    QDateTime started;
    QStringList landed;
    friend bool operator==(const StoreApplyJournal &, const StoreApplyJournal &) = default;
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
    std::optional<StoreApplyJournal> applying;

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
