#include "play/PlayStoreSync.h"

#include "base/TextRules.h"
#include "play/PlayStoreClient.h"
#include "storeediting/DraftEdits.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

struct PlayStoreSyncTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreSync)
};

// Texts compare as people read them: canonically equivalent forms are the same text.
bool playSyncSame(const QString &a, const QString &b) { return a == b || TextRules::nfc(a) == TextRules::nfc(b); }

// M1: "ko-KR · 앱 이름: 31 / 30 자로 한도를 넘었습니다."
std::optional<QString> playLimitProblem(const QString &language, PlayStoreField field, const QString &text) {
    return PlayStoreClient::listingTextProblem(language, field, text);
}

void playTextPass(const PlayStoreDraft &draft, const PlayStoreSnapshot &snapshot, PlayStoreSync::Plan &plan) {
    for (const PlayStoreListing &listing : snapshot.listings) {
        const auto edited = draft.edits.constFind(listing.language);
        if (edited == draft.edits.constEnd())
            continue;
        QList<PlayStoreField> fields = edited->keys();
        std::sort(fields.begin(), fields.end(),
                  [](PlayStoreField a, PlayStoreField b) { return playStoreFieldKey(a) < playStoreFieldKey(b); });
        for (PlayStoreField field : fields) {
            const QString edit = edited->value(field);
            const QString value = draft.value(listing.language, field).value_or(QString());
            if (const auto problem = playLimitProblem(listing.language, field, value)) {
                plan.problems << *problem;
                continue;
            }
            const QString base = draft.base.value(listing.language).value(field);
            const PlayStoreListing *remoteListing = snapshot.listing(listing.language);
            const QString remote = remoteListing ? remoteListing->texts.value(field) : QString();
            if (!playSyncSame(remote, base) && !playSyncSame(remote, value)) {
                plan.problems << PlayStoreSyncTexts::tr("%1 · %2: Google Play 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.")
                                     .arg(listing.language, playStoreFieldTitle(field));
                continue;
            }
            const QString own = listing.texts.value(field);
            if (!playSyncSame(edit, own))
                plan.textChanges << PlayStoreSync::TextChange{listing.language, field, own, edit};
        }
    }
}

void playNewLanguagePass(const PlayStoreDraft &draft, const PlayStoreSnapshot &snapshot, PlayStoreSync::Plan &plan) {
    if (!draft.addedLanguages)
        return;
    for (const QString &language : *draft.addedLanguages) {
        if (snapshot.listing(language))
            continue;
        PlayStoreTexts texts;
        for (PlayStoreField field : allPlayStoreFields()) {
            const QString value = draft.value(language, field).value_or(QString());
            if (const auto problem = playLimitProblem(language, field, value))
                plan.problems << *problem;
            if (!value.isEmpty())
                texts.insert(field, value);
        }
        QStringList missing;
        for (PlayStoreField field : {PlayStoreField::title, PlayStoreField::shortDescription, PlayStoreField::fullDescription})
            if (TextRules::trimmed(texts.value(field)).isEmpty())
                missing << playStoreFieldTitle(field);
        if (!missing.isEmpty())
            plan.problems << PlayStoreSyncTexts::tr("새 언어 %1: %2 을(를) 채워야 추가할 수 있습니다.")
                                 .arg(language, missing.join(QStringLiteral(" · ")));
        plan.newListings << PlayStoreSync::NewListing{language, texts};
    }
}

} // namespace

namespace PlayStoreSync {

QList<PlayStoreImageItem> ImageChange::remoteItems() const {
    QList<PlayStoreImageItem> remote;
    for (const PlayStoreImageItem &item : items)
        if (item.isRemote())
            remote << item;
    return remote;
}

const Plan &Plan::empty() {
    static const Plan plan;
    return plan;
}

int Plan::changeCount() const {
    int count = int(textChanges.size()) + int(newListings.size());
    for (const ImageChange &change : imageChanges)
        count += int(change.removedIDs.size()) + int(change.staged.size()) + (change.reordered ? 1 : 0);
    return count;
}

QList<ImageChange> imageChanges(const PlayStoreDraft &draft, const PlayStoreSnapshot &snapshot, QStringList &problems) {
    QList<ImageChange> changes;
    if (!draft.imageEdits)
        return changes;
    // QMap walks its keys in ascending plain string order.
    for (auto it = draft.imageEdits->begin(); it != draft.imageEdits->end(); ++it) {
        const auto parts = StoreEditing::splitImageSlotKey(it.key());
        if (!parts || !snapshot.listing(parts->first))
            continue;
        const std::optional<PlayStoreImageType> type = playStoreImageTypeFromKey(parts->second);
        if (!type)
            continue;
        const QString &language = parts->first;
        const QStringList remote = snapshot.imageIDs(language, *type);
        ImageChange change{language, *type, {}, {}, {}, false, it->items};
        change.removedIDs = PlayStoreImageEdit::removedRemoteIDs(it->base, it->items);
        change.removedImageIDs = change.removedIDs;
        QList<PlayStoreImageItem> expected;
        for (const QString &id : remote)
            if (!change.removedIDs.contains(id))
                expected << PlayStoreImageItem::remote(id);
        change.staged = PlayStoreImageItem::stagedItems(it->items);
        expected += change.staged;
        change.reordered = it->items != expected;

        const QString title = playStoreImageTypeTitle(*type);
        const int limit = playStoreImageTypeMaxCount(*type);
        if (it->items.size() > limit)
            problems << PlayStoreSyncTexts::tr("%1 · %2: 최대 %3장까지입니다 (지금 %4장).")
                            .arg(language, title)
                            .arg(limit)
                            .arg(it->items.size());
        for (const PlayStoreImageItem &item : std::as_const(change.staged))
            if (!QFileInfo::exists(item.path))
                problems << PlayStoreSyncTexts::tr("%1 · %2: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.")
                                .arg(language, item.fileName);
        if (change.reordered && !change.remoteItems().isEmpty())
            problems << PlayStoreSyncTexts::tr("%1 · %2: 순서를 바꾸려면 그 자리를 지우고 파일로 다시 올려야 합니다. "
                                               "순서를 그대로 두거나 지우고 다시 추가하세요.")
                            .arg(language, title);
        if (!change.removedIDs.isEmpty() || !change.staged.isEmpty() || change.reordered)
            changes << change;
    }
    return changes;
}

QStringList allUploadItems(const QList<ImageChange> &changes) {
    QStringList paths;
    for (const ImageChange &change : changes)
        paths += change.uploadItems();
    return paths;
}

Plan makePlan(const PlayStoreDraft &draft, const PlayStoreSnapshot &snapshot) {
    Plan plan;
    playTextPass(draft, snapshot, plan);
    playNewLanguagePass(draft, snapshot, plan);
    plan.imageChanges = imageChanges(draft, snapshot, plan.problems);
    return plan;
}

} // namespace PlayStoreSync
