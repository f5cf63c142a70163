#pragma once

#include "play/PlayStoreModel.h"
#include "storeediting/DraftEdits.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// One wanted image of a language and image type: an image Google Play has (remote), a staged
// file to upload (local), or a staged file that takes the place of a Google Play image
// (restaged): Google Play cannot reorder or replace images, only delete them and take uploads.
struct PlayStoreImageItem {
    enum class Kind { remote, local, restaged };
    Kind kind = Kind::remote;
    QString remoteID; // remote and restaged
    QString path;     // local and restaged
    QString fileName; // local and restaged

    static PlayStoreImageItem remote(const QString &id) { return {Kind::remote, id, {}, {}}; }
    static PlayStoreImageItem local(const QString &path, const QString &fileName) {
        return {Kind::local, {}, path, fileName};
    }
    static PlayStoreImageItem restaged(const QString &remoteID, const QString &path, const QString &fileName) {
        return {Kind::restaged, remoteID, path, fileName};
    }

    bool isRemote() const { return kind == Kind::remote; }
    bool isStaged() const { return kind != Kind::remote; }
    // The Google Play image this item stands for; none for a new file.
    std::optional<QString> remoteReference() const {
        return kind == Kind::local ? std::nullopt : std::optional<QString>(remoteID);
    }
    // The staged file to upload; none for an image on Google Play.
    std::optional<QString> stagedPath() const { return isStaged() ? std::optional<QString>(path) : std::nullopt; }
    // The identity in the images editor: the image id, "local:<path>" or "restaged:<id>:<path>".
    QString id() const;
    QString displayName() const;

    // The paths of the staged items, in order.
    static QStringList stagedPaths(const QList<PlayStoreImageItem> &items);
    static QList<PlayStoreImageItem> stagedItems(const QList<PlayStoreImageItem> &items);

    friend bool operator==(const PlayStoreImageItem &, const PlayStoreImageItem &) = default;
};

struct PlayStoreImageEdit {
    QStringList base; // the Google Play image ids when the edit was made, in Google Play's order
    QList<PlayStoreImageItem> items;

    QStringList stagedPaths() const { return PlayStoreImageItem::stagedPaths(items); }
    static QStringList removedRemoteIDs(const QStringList &base, const QList<PlayStoreImageItem> &items);
    friend bool operator==(const PlayStoreImageEdit &, const PlayStoreImageEdit &) = default;
};

using PlayStoreTexts = QMap<PlayStoreField, QString>;

// What the text editor shows for one field.
struct PlayStoreFieldState {
    struct Unchanged {
        friend bool operator==(const Unchanged &, const Unchanged &) = default;
    };
    struct Edited {
        friend bool operator==(const Edited &, const Edited &) = default;
    };
    struct Conflict {
        QString remoteText;
        friend bool operator==(const Conflict &, const Conflict &) = default;
    };
    struct OverLimit {
        int length = 0;
        int limit = 0;
        friend bool operator==(const OverLimit &, const OverLimit &) = default;
    };
    std::variant<Unchanged, Edited, Conflict, OverLimit> value;
    friend bool operator==(const PlayStoreFieldState &, const PlayStoreFieldState &) = default;
};

// The user's unapplied changes to one app's store presence, each beside the Google Play state it
// was made against. Kept in memory only.
struct PlayStoreDraft {
    QString packageName;
    QMap<QString, PlayStoreTexts> base;
    QMap<QString, PlayStoreTexts> edits; // a language's map is never empty
    std::optional<QMap<QString, PlayStoreImageEdit>> imageEdits; // absent rather than empty
    std::optional<QStringList> addedLanguages;                    // absent rather than empty
    QDateTime importedAt;
    // The image lists and languages the user set, for the after-write rule.
    StoreEditing::EditMarks marks;

    static PlayStoreDraft fromSnapshot(const PlayStoreSnapshot &snapshot, const QDateTime &importedAt);
    static QString imageEditKey(const QString &language, PlayStoreImageType type);

    std::optional<QString> value(const QString &language, PlayStoreField field) const;
    void setText(const QString &text, const QString &language, PlayStoreField field);
    void revertText(const QString &language, PlayStoreField field);
    void addLanguage(const QString &language, const std::optional<QString> &copyingFrom);
    void removeAddedLanguage(const QString &language);
    bool isAddedLanguage(const QString &language) const { return addedLanguages && addedLanguages->contains(language); }

    QList<PlayStoreImageItem> imageItems(const QString &language, PlayStoreImageType type,
                                         const QStringList &remoteIDs) const;
    void setImageItems(const QList<PlayStoreImageItem> &items, const QString &language, PlayStoreImageType type,
                       const QStringList &remoteIDs);
    QStringList stagedPaths() const;
    // Edited fields of languages Google Play has, plus one for each added language.
    int textChangeCount() const;

    PlayStoreDraft rebased(const PlayStoreSnapshot &snapshot) const;
    static QMap<QString, PlayStoreTexts> keepingTextEdits(const QMap<QString, PlayStoreTexts> &edits,
                                                          const QMap<QString, PlayStoreTexts> &newBase,
                                                          const std::optional<QStringList> &addedLanguages);
    static std::optional<QMap<QString, PlayStoreImageEdit>>
    rebasedImageEdits(const std::optional<QMap<QString, PlayStoreImageEdit>> &edits, const PlayStoreSnapshot &snapshot);

    // Over the limit first, then unchanged, edited or in conflict with Google Play's text.
    PlayStoreFieldState fieldState(const QString &language, PlayStoreField field, const PlayStoreSnapshot *snapshot) const;

    friend bool operator==(const PlayStoreDraft &, const PlayStoreDraft &) = default;
};
