#include "play/PlayStoreDraft.h"

#include "base/TextRules.h"
#include "storeediting/DraftEdits.h"
#include "storeediting/PlanRules.h"

QString PlayStoreImageItem::id() const {
    switch (kind) {
    case Kind::remote:
        return remoteID;
    case Kind::local:
        return QStringLiteral("local:") + path;
    case Kind::restaged:
        return QStringLiteral("restaged:") + remoteID + QLatin1Char(':') + path;
    }
    return {};
}

QString PlayStoreImageItem::displayName() const {
    if (kind == Kind::remote || !fileName.isEmpty())
        return kind == Kind::remote ? remoteID : fileName;
    return kind == Kind::restaged ? remoteID : QString();
}

QStringList PlayStoreImageItem::stagedPaths(const QList<PlayStoreImageItem> &items) {
    QStringList paths;
    for (const PlayStoreImageItem &item : items)
        if (item.isStaged())
            paths << item.path;
    return paths;
}

QList<PlayStoreImageItem> PlayStoreImageItem::stagedItems(const QList<PlayStoreImageItem> &items) {
    QList<PlayStoreImageItem> staged;
    for (const PlayStoreImageItem &item : items)
        if (item.isStaged())
            staged << item;
    return staged;
}

QStringList PlayStoreImageEdit::removedRemoteIDs(const QStringList &base, const QList<PlayStoreImageItem> &items) {
    return StoreEditing::removedRemoteIDs(base, items);
}

PlayStoreDraft PlayStoreDraft::fromSnapshot(const PlayStoreSnapshot &snapshot, const QDateTime &importedAt) {
    PlayStoreDraft draft;
    draft.packageName = snapshot.packageName;
    // Two listings of one language: the later one wins, as a rebase takes it.
    for (const PlayStoreListing &listing : snapshot.listings)
        draft.base.insert(listing.language, listing.texts);
    draft.importedAt = importedAt;
    return draft;
}

QString PlayStoreDraft::imageEditKey(const QString &language, PlayStoreImageType type) {
    return StoreEditing::draftKey(language, playStoreImageTypeKey(type));
}

std::optional<QString> PlayStoreDraft::value(const QString &language, PlayStoreField field) const {
    return StoreEditing::effectiveText(edits, base, language, field);
}

void PlayStoreDraft::setText(const QString &text, const QString &language, PlayStoreField field) {
    StoreEditing::setEditedText(edits, base, text, language, field, StoreEditing::sameText);
}

void PlayStoreDraft::revertText(const QString &language, PlayStoreField field) {
    setText(base.value(language).value(field), language, field);
}

void PlayStoreDraft::addLanguage(const QString &language, const std::optional<QString> &copyingFrom) {
    if (language.isEmpty() || base.contains(language) || isAddedLanguage(language))
        return;
    if (!addedLanguages)
        addedLanguages = QStringList();
    addedLanguages->append(language);
    marks.set(StoreEditing::languageMark(language));
    PlayStoreTexts copied;
    if (copyingFrom)
        for (PlayStoreField field : allPlayStoreFields())
            if (const QString text = value(*copyingFrom, field).value_or(QString()); !text.isEmpty())
                copied.insert(field, text);
    if (copied.isEmpty())
        edits.remove(language);
    else
        edits.insert(language, copied);
}

void PlayStoreDraft::removeAddedLanguage(const QString &language) {
    if (!isAddedLanguage(language))
        return;
    addedLanguages->removeAll(language);
    if (addedLanguages->isEmpty())
        addedLanguages.reset();
    edits.remove(language);
    StoreEditing::removeKeysWithPrefix(imageEdits, language + QLatin1Char('|'));
    marks.set(StoreEditing::languageMark(language));
}

QList<PlayStoreImageItem> PlayStoreDraft::imageItems(const QString &language, PlayStoreImageType type,
                                                     const QStringList &remoteIDs) const {
    if (imageEdits)
        if (const auto edit = imageEdits->constFind(imageEditKey(language, type)); edit != imageEdits->constEnd())
            return edit->items;
    return StoreEditing::remoteItems<PlayStoreImageItem>(remoteIDs);
}

void PlayStoreDraft::setImageItems(const QList<PlayStoreImageItem> &items, const QString &language,
                                   PlayStoreImageType type, const QStringList &remoteIDs) {
    StoreEditing::setImageSlot(imageEdits, imageEditKey(language, type), items, remoteIDs);
    marks.set(imageEditKey(language, type));
}

QStringList PlayStoreDraft::stagedPaths() const {
    QStringList paths;
    if (imageEdits)
        for (const PlayStoreImageEdit &edit : *imageEdits)
            paths += edit.stagedPaths();
    return paths;
}

int PlayStoreDraft::textChangeCount() const {
    int count = 0;
    for (auto it = edits.begin(); it != edits.end(); ++it)
        if (!isAddedLanguage(it.key()))
            count += int(it->size());
    return count + (addedLanguages ? int(addedLanguages->size()) : 0);
}

QMap<QString, PlayStoreTexts> PlayStoreDraft::keepingTextEdits(const QMap<QString, PlayStoreTexts> &edits,
                                                               const QMap<QString, PlayStoreTexts> &newBase,
                                                               const std::optional<QStringList> &addedLanguages) {
    return StoreEditing::keptTextEdits(edits, newBase, addedLanguages);
}

std::optional<QMap<QString, PlayStoreImageEdit>>
PlayStoreDraft::rebasedImageEdits(const std::optional<QMap<QString, PlayStoreImageEdit>> &edits,
                                  const PlayStoreSnapshot &snapshot) {
    if (!edits)
        return std::nullopt;
    QMap<QString, PlayStoreImageEdit> kept;
    for (auto it = edits->begin(); it != edits->end(); ++it) {
        const auto parts = StoreEditing::splitDraftKey(it.key());
        const std::optional<PlayStoreImageType> type =
            parts ? playStoreImageTypeFromKey(parts->second) : std::optional<PlayStoreImageType>();
        if (!parts || !type || !snapshot.listing(parts->first))
            continue;
        const QStringList current = snapshot.imageIDs(parts->first, *type);
        if (std::optional<QList<PlayStoreImageItem>> items = StoreEditing::rebasedImageItems(it->items, it->base, current))
            kept.insert(it.key(), PlayStoreImageEdit{current, *items});
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept;
}

PlayStoreDraft PlayStoreDraft::rebased(const PlayStoreSnapshot &snapshot) const {
    PlayStoreDraft next = *this;
    next.base.clear();
    for (const PlayStoreListing &listing : snapshot.listings)
        next.base.insert(listing.language,
                         StoreEditing::rebasedTexts(listing.texts, base.value(listing.language), edits.value(listing.language)));
    next.addedLanguages = StoreEditing::remainingAddedLanguages(addedLanguages, next.base);
    next.edits = keepingTextEdits(edits, next.base, next.addedLanguages);
    next.imageEdits = rebasedImageEdits(imageEdits, snapshot);
    return next;
}

PlayStoreFieldState PlayStoreDraft::fieldState(const QString &language, PlayStoreField field,
                                               const PlayStoreSnapshot *snapshot) const {
    const auto edit = edits.constFind(language);
    const PlayStoreListing *listing = snapshot ? snapshot->listing(language) : nullptr;
    const StoreEditing::FieldVerdict verdict = StoreEditing::fieldVerdict(
        value(language, field).value_or(QString()), edit != edits.constEnd() && edit->contains(field),
        base.value(language).value(field), listing ? std::optional<QString>(listing->texts.value(field)) : std::nullopt,
        playStoreFieldLimit(field));
    switch (verdict.kind) {
    case StoreEditing::FieldVerdict::Kind::overLimit:
        return {PlayStoreFieldState::OverLimit{verdict.length, verdict.limit}};
    case StoreEditing::FieldVerdict::Kind::conflict:
        return {PlayStoreFieldState::Conflict{verdict.remoteText}};
    case StoreEditing::FieldVerdict::Kind::edited:
        return {PlayStoreFieldState::Edited{}};
    case StoreEditing::FieldVerdict::Kind::unchanged:
        break;
    }
    return {PlayStoreFieldState::Unchanged{}};
}
