#pragma once

#include "play/PlayStoreDraft.h"
#include "play/PlayStoreModel.h"
#include "storeediting/SlotLanding.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The plan: what applying a draft to Google Play would do (texts to write, listings to create,
// images to delete and upload) and the problems that must be settled first.
namespace PlayStoreSync {

struct TextChange {
    QString language;
    PlayStoreField field = PlayStoreField::title;
    QString oldValue;
    QString newValue;
    // "ko-KR.title".
    QString id() const { return language + QLatin1Char('.') + playStoreFieldKey(field); }
    friend bool operator==(const TextChange &, const TextChange &) = default;
};

struct ImageChange {
    QString language;
    PlayStoreImageType type = PlayStoreImageType::phoneScreenshots;
    QStringList removedIDs;      // deleted one by one, in the edit's base order
    QStringList removedImageIDs; // the same, resolved against Google Play's current images
    QList<PlayStoreImageItem> staged;
    // The wanted order is not the remaining images followed by the uploads: the whole type is
    // deleted and the staged files uploaded in order.
    bool reordered = false;
    QList<PlayStoreImageItem> items;

    QString key() const { return PlayStoreDraft::imageEditKey(language, type); }
    QList<PlayStoreImageItem> remoteItems() const;
    // The rebuilt order still holds images only Google Play has: deleting the type to upload
    // the files again would lose them, so the plan refuses it.
    bool reorderLosesGooglePlayImages() const;
    // The staged files' paths, in order: exactly what is uploaded.
    QStringList uploadItems() const { return PlayStoreImageItem::stagedPaths(staged); }
    friend bool operator==(const ImageChange &, const ImageChange &) = default;
};

struct NewListing {
    QString language;
    PlayStoreTexts texts; // the non-empty ones
    friend bool operator==(const NewListing &, const NewListing &) = default;
};

struct Plan {
    QList<TextChange> textChanges;
    QList<ImageChange> imageChanges;
    QStringList problems; // while any is present nothing is applied
    QList<NewListing> newListings;

    static const Plan &empty();
    bool hasWork() const { return !textChanges.isEmpty() || !imageChanges.isEmpty() || !newListings.isEmpty(); }
    // Text changes, deleted images, uploaded files, one per rebuilt order, new listings.
    int changeCount() const;
    friend bool operator==(const Plan &, const Plan &) = default;
};

// One item of the pre-release checklist.
struct Check {
    QString title;
    QString detail;
    bool passed = false;
    bool optional = false;
    friend bool operator==(const Check &, const Check &) = default;
};

// What a save left on Google Play: the whole plan landed with its commit. What each upload
// became is learnt from the listing read after it (after: none when that read did not come);
// until then an uploaded file has no known image.
struct Landed {
    QMap<QString, StoreEditing::SlotLanding> images; // by image edit key
    static Landed committed(const Plan &sent, const PlayStoreSnapshot *after);
};

// The draft once a save landed, by the after-write rule: began is the draft the plan was made
// from, now the draft as the user left it meanwhile (read again or not). Saved texts and images
// become the base; what the user typed, dropped or fitted since stays an edit against it; a
// language the save added is one Google Play has.
PlayStoreDraft afterWrite(const PlayStoreDraft &began, const Plan &sent, const Landed &landed, PlayStoreDraft now);
// The languages the save added that the user removed while it ran: the app does not keep them, so
// the caller removes them from Google Play again.
QStringList removedWhileCreated(const PlayStoreDraft &began, const Plan &sent, const PlayStoreDraft &now);

// Pure apart from asking the file system whether staged files still exist.
Plan makePlan(const PlayStoreDraft &draft, const PlayStoreSnapshot &snapshot);
// The image half of the plan; appends its problems.
QList<ImageChange> imageChanges(const PlayStoreDraft &draft, const PlayStoreSnapshot &snapshot, QStringList &problems);
QStringList allUploadItems(const QList<ImageChange> &changes);

} // namespace PlayStoreSync
