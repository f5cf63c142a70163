#include "play/PlayStoreSync.h"

#include "base/TextRules.h"
#include "play/PlayStoreClient.h"
#include "storeediting/AfterWrite.h"
#include "storeediting/DraftEdits.h"
#include "storeediting/PlanRules.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct PlayStoreSyncTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreSync)
};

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
            const QString base = draft.base.value(listing.language).value(field);
            const QString remote = listing.texts.value(field);
            const StoreEditing::TextStep step = StoreEditing::planText(edit, base, remote, playStoreFieldLimit(field));
            switch (step.kind) {
            case StoreEditing::TextStep::Kind::overLimit:
                plan.problems << *playLimitProblem(listing.language, field, edit);
                break;
            case StoreEditing::TextStep::Kind::conflict:
                plan.problems << PlayStoreSyncTexts::tr("%1 · %2: Google Play 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.")
                                     .arg(listing.language, playStoreFieldTitle(field));
                break;
            case StoreEditing::TextStep::Kind::send:
                plan.textChanges << PlayStoreSync::TextChange{listing.language, field, remote, edit};
                break;
            case StoreEditing::TextStep::Kind::none:
                break;
            }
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
            //: %2 is the missing fields with their particle: "제목 · 간단한 설명을".
            plan.problems << PlayStoreSyncTexts::tr("새 언어 %1: %2 채워야 추가할 수 있습니다.")
                                 .arg(language, TextRules::withParticle(TextRules::listInSentence(missing),
                                                                        TextRules::Particle::object));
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

bool ImageChange::reorderLosesGooglePlayImages() const {
    return StoreEditing::reorderLosesStoreImages(reordered, items);
}

QList<ImageChange> imageChanges(const PlayStoreDraft &draft, const PlayStoreSnapshot &snapshot, QStringList &problems) {
    QList<ImageChange> changes;
    if (!draft.imageEdits)
        return changes;
    // QMap walks its keys in ascending plain string order.
    for (auto it = draft.imageEdits->begin(); it != draft.imageEdits->end(); ++it) {
        const auto parts = StoreEditing::splitDraftKey(it.key());
        if (!parts || !snapshot.listing(parts->first))
            continue;
        const std::optional<PlayStoreImageType> type = playStoreImageTypeFromKey(parts->second);
        if (!type)
            continue;
        const QString &language = parts->first;
        const int limit = playStoreImageTypeMaxCount(*type);
        const StoreEditing::SlotChange<PlayStoreImageItem> slot =
            StoreEditing::planSlot(it->base, it->items, snapshot.imageIDs(language, *type), limit);
        if (!slot.hasWork()) continue;
        ImageChange change{language, *type, slot.removedIDs, slot.removedIDs, slot.uploads, slot.reordered, it->items};
        const QString title = playStoreImageTypeTitle(*type);
        if (slot.overCount > 0)
            problems << PlayStoreSyncTexts::tr("%1 · %2: 최대 %n장까지입니다 (지금 %3장).", nullptr, int(limit))
                            .arg(language, title)
                            .arg(it->items.size());
        for (const PlayStoreImageItem &item : slot.missingFiles)
            problems << StoreEditing::missingFileProblem(language, item.fileName);
        if (StoreEditing::reorderLosesStoreImages(slot.reordered, it->items))
            problems << PlayStoreSyncTexts::tr("%1 · %2: 순서를 바꾸려면 그 자리를 지우고 파일로 다시 올려야 합니다. "
                                               "순서를 그대로 두거나 지우고 다시 추가하세요.")
                            .arg(language, title);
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

Landed Landed::committed(const Plan &sent, const PlayStoreSnapshot *after) {
    Landed landed;
    for (const ImageChange &change : sent.imageChanges) {
        StoreEditing::SlotLanding landing;
        landing.whole = true;
        // A rebuilt order deleted the whole type, the images the restaged files stood for too.
        landing.removed = change.removedIDs;
        if (change.reordered)
            for (const PlayStoreImageItem &item : change.items)
                if (const std::optional<QString> reference = item.remoteReference(); reference && !item.isRemote())
                    landing.removed << *reference;
        const QStringList uploads = change.uploadItems();
        QStringList gained;
        if (after) {
            // Google Play keeps the images it had and puts the uploads after them, in upload
            // order: the images it gained are the uploads, one for one.
            landing.order = after->imageIDs(change.language, change.type);
            for (const QString &id : *landing.order)
                if (change.reordered || !change.remoteItems().contains(PlayStoreImageItem::remote(id))) gained << id;
        }
        for (qsizetype i = 0; i < uploads.size(); ++i)
            landing.uploaded.insert(uploads.at(i), gained.size() == uploads.size() ? gained.at(i) : QString());
        landed.images.insert(change.key(), landing);
    }
    return landed;
}

PlayStoreDraft afterWrite(const PlayStoreDraft &began, const Plan &sent, const Landed &landed, PlayStoreDraft now) {
    const QStringList removed = removedWhileCreated(began, sent, now);
    for (const NewListing &created : sent.newListings)
        StoreEditing::landCreatedLanguage(now.base, now.edits, now.addedLanguages, created.language,
                                          allPlayStoreFields(), created.texts, removed.contains(created.language),
                                          StoreEditing::sameText);
    QMap<QString, PlayStoreTexts> written;
    for (const TextChange &change : sent.textChanges)
        written[change.language].insert(change.field, change.newValue);
    for (auto it = written.begin(); it != written.end(); ++it)
        StoreEditing::landTexts(now.base, now.edits, it.key(), it.value(), StoreEditing::sameText);
    StoreEditing::landSlots<PlayStoreImageEdit, PlayStoreImageItem>(now.imageEdits, began.imageEdits, sent.imageChanges,
                                                                    landed.images, now.marks, began.marks);
    return now;
}

QStringList removedWhileCreated(const PlayStoreDraft &began, const Plan &sent, const PlayStoreDraft &now) {
    QStringList created;
    for (const NewListing &listing : sent.newListings)
        created << listing.language;
    return StoreEditing::removedWhileCreated(created, now.addedLanguages, now.marks, began.marks);
}

Plan makePlan(const PlayStoreDraft &draft, const PlayStoreSnapshot &snapshot) {
    Plan plan;
    playTextPass(draft, snapshot, plan);
    playNewLanguagePass(draft, snapshot, plan);
    plan.imageChanges = imageChanges(draft, snapshot, plan.problems);
    return plan;
}

} // namespace PlayStoreSync
