// What a write leaves in the draft, run as one table over the App Store, Google Play and TestFlight:
// each kind of write, with what the user did while it ran, and what the next plan then holds.
// Every column but the first is work the user started after the write began; it must outlive
// the write, measured against what the store holds now, and nothing that landed goes again.

#include "play/PlayStoreDraft.h"
#include "play/PlayStoreSync.h"
#include "store/StoreDraft.h"
#include "store/StoreSync.h"
#include "storeediting/AfterWrite.h"
#include "testflight/TFDraft.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Named: the area's tests are compiled together, and the plan rules' table has a Store of its own.
namespace AfterWriteTable {
namespace {

// What the user did while the write ran.
enum class Meanwhile {
    nothing,
    sameField,     // changed again what the write sends
    otherField,    // changed a field the write does not send
    newLanguage,   // added a language
    fittedPicture, // a picture fitted into the screenshot set the listing shows
    cutShort,      // nothing, but the write was stopped by a switch of app or key after its own step
    putBack,       // what the write sends set back as the store had it
    takenOut,      // the new picture the write uploads taken out of its list
    languageRemoved, // the language the write creates removed
};
const Meanwhile allMeanwhile[] = {Meanwhile::nothing,       Meanwhile::sameField, Meanwhile::otherField,
                                  Meanwhile::newLanguage,   Meanwhile::fittedPicture, Meanwhile::cutShort,
                                  Meanwhile::putBack,       Meanwhile::takenOut,  Meanwhile::languageRemoved};
const char *nameOf(Meanwhile m) {
    switch (m) {
    case Meanwhile::nothing: return "nothing meanwhile";
    case Meanwhile::sameField: return "the same field again";
    case Meanwhile::otherField: return "another field";
    case Meanwhile::newLanguage: return "a new language";
    case Meanwhile::fittedPicture: return "a fitted picture";
    case Meanwhile::cutShort: return "cut short by a switch";
    case Meanwhile::putBack: return "put back as the store had it";
    case Meanwhile::takenOut: return "the new picture taken out";
    case Meanwhile::languageRemoved: return "the new language removed";
    }
    return "";
}

// One kind of write of one store: what the next plan holds after it, named by key ("ko.keywords",
// "new fr", "notes", a set's key; a conflict or another problem is named as such), or none where
// the store has no such case.
struct WriteKind {
    const char *name;
    QString key;     // what the next plan holds when the same field was changed again
    QString leftKey; // what a write cut short after this one's own step did not send
    std::function<std::optional<QStringList>(Meanwhile)> nextPlan;
    // What the next plan holds when the user put the entry back (the entry again: the store holds
    // what was sent now); empty where there is nothing to go back to.
    QString putBackKey = key;
};

// What else the user can do to one kind of write's entry while it runs, through the draft's own
// setters; unset where the kind has no such thing. A new picture taken out, or the language being
// created removed, leaves what the write makes of it to be undone (a plan that deletes the
// picture; the language deleted by the editor, so no plan blanks it).
template <typename Draft, typename Listing> struct UserUndoes {
    std::function<void(Draft &, const Listing &)> putBack;
    std::function<void(Draft &, const Listing &)> takeOut;
    std::function<void(Draft &)> removeLanguage;
    // Which of these the user does for meanwhile; false when the kind has none.
    bool run(Meanwhile meanwhile, Draft &draft, const Listing &listing) const {
        switch (meanwhile) {
        case Meanwhile::putBack:
            if (putBack) putBack(draft, listing);
            return bool(putBack);
        case Meanwhile::takenOut:
            if (takeOut) takeOut(draft, listing);
            return bool(takeOut);
        case Meanwhile::languageRemoved:
            if (removeLanguage) removeLanguage(draft);
            return bool(removeLanguage);
        default: return true;
        }
    }
};

struct Store {
    const char *name;
    QString otherKey;    // the field changed meanwhile
    QString languageKey; // the language added meanwhile
    QString pictureKey;  // the set the picture was fitted into
    QList<WriteKind> kinds;
};

QString stagedFile(const QString &folder, const QString &name) {
    const QString path = QDir(folder).filePath(QStringLiteral("0F6B2C1E-8D44-4F43-9E0B-2B1D4C5A6E7F/") + name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("png");
    return path;
}

// ---- App Store ----------------------------------------------------------------------------------

const QString ko = QStringLiteral("ko");
const QString iphone67 = QStringLiteral("APP_IPHONE_67");
const QString iphone65 = QStringLiteral("APP_IPHONE_65");

StoreSnapshot appStoreListing() {
    StoreSnapshot snapshot;
    snapshot.app = {QStringLiteral("A1"), QStringLiteral("앱"), QStringLiteral("com.example"), ko};
    snapshot.version.id = QStringLiteral("V1");
    StoreLocale locale{ko, QStringLiteral("L-ko"), QStringLiteral("I-ko"), {}};
    for (StoreField field : allStoreFields())
        locale.fields.insert(field, QString());
    locale.fields.insert(StoreField::keywords, QStringLiteral("키워드"));
    snapshot.localizations << locale;
    snapshot.reviewDetail = StoreReviewDetail{QStringLiteral("R1"), QStringLiteral("노트"), {}, {}, {}, {}, false};
    for (const QString &id : {QStringLiteral("S1"), QStringLiteral("S2")})
        snapshot.screenshots[ko] << StoreScreenshot{id, QStringLiteral("SET"), iphone67, id + QStringLiteral(".png"),
                                                    QString(), {}, {}, {}};
    return snapshot;
}

QStringList ids(const QList<StoreShotItem> &items) {
    QStringList remote;
    for (const StoreShotItem &item : items)
        if (item.isRemote()) remote << item.remoteID();
    return remote;
}

// App Store Connect taking the whole plan: every screenshot uploaded gets the next id.
StoreSync::Landed appStoreLandsAll(const StoreSync::Plan &plan) {
    StoreSync::Landed landed;
    for (const StoreSync::NewLocale &created : plan.newLocales)
        landed.locales << created.locale;
    for (const StoreSync::Change &change : plan.changes)
        if (!landed.locales.contains(change.locale)) landed.locales << change.locale;
    landed.notes = plan.notes.has_value();
    int next = 0;
    for (const StoreSync::ShotChange &change : plan.shotChanges) {
        StoreEditing::SlotLanding shots;
        shots.removed = change.deleteIDs;
        for (const StoreShotItem &upload : change.uploads)
            shots.uploaded.insert(upload.localFile()->path, QStringLiteral("N%1").arg(++next));
        shots.order = ids(StoreEditing::itemsAfter(change.items, shots));
        landed.shots.insert(change.key(), shots);
    }
    return landed;
}

// The listing App Store Connect holds once landed reached it.
StoreSnapshot appStoreAfter(StoreSnapshot snapshot, const StoreSync::Plan &plan, const StoreSync::Landed &landed) {
    for (const StoreSync::NewLocale &created : plan.newLocales)
        if (landed.locales.contains(created.locale)) {
            StoreLocale locale{created.locale, QStringLiteral("L-") + created.locale, std::nullopt, {}};
            for (StoreField field : allStoreFields())
                locale.fields.insert(field, created.fields.value(field));
            snapshot.localizations << locale;
        }
    for (const StoreSync::Change &change : plan.changes)
        if (landed.locales.contains(change.locale))
            for (StoreLocale &locale : snapshot.localizations)
                if (locale.locale == change.locale) locale.fields.insert(change.field, change.newValue);
    if (landed.notes && plan.notes) snapshot.reviewDetail->notes = *plan.notes;
    for (auto it = landed.shots.begin(); it != landed.shots.end(); ++it) {
        const auto [locale, displayType] = *splitStoreShotKey(it.key());
        QList<StoreScreenshot> &shots = snapshot.screenshots[locale];
        shots.removeIf([&](const StoreScreenshot &shot) { return shot.displayType == displayType; });
        for (const QString &id : StoreEditing::storeImagesAfter(QStringList(), QList<StoreShotItem>(), *it))
            shots << StoreScreenshot{id, QStringLiteral("SET"), displayType, id + QStringLiteral(".png"), QString(),
                                     {}, {}, {}};
    }
    return snapshot;
}

QStringList appStorePlanKeys(const StoreSync::Plan &plan) {
    QStringList keys;
    for (const StoreSync::Change &change : plan.changes)
        keys << change.key();
    if (plan.notes) keys << QStringLiteral("notes");
    for (const StoreSync::NewLocale &created : plan.newLocales)
        keys << QStringLiteral("new ") + created.locale;
    for (const StoreSync::ShotChange &change : plan.shotChanges)
        keys << change.key();
    for (const QString &problem : plan.problems)
        keys << (problem.contains(QStringLiteral("에서도 바뀌었습니다")) ? QStringLiteral("conflict") : problem);
    return keys;
}

void addShot(StoreDraft &draft, const StoreSnapshot &snapshot, const QString &displayType, const QString &path) {
    const QStringList remote = snapshot.screenshotIDs(ko, displayType);
    QList<StoreShotItem> items = draft.shotItems(ko, displayType, remote);
    items << StoreShotItem::local(path, QFileInfo(path).fileName());
    draft.setShotItems(items, ko, displayType, remote);
}

// write: the edit the write sends; again: the same field changed once more; only: the part of the
// landing that is this write's own, for a write cut short after it; otherPart: an edit sent in
// another part of the plan.
using AppStoreUndoes = UserUndoes<StoreDraft, StoreSnapshot>;

WriteKind appStoreKind(const char *name, QString key, const QString &folder,
                       std::function<void(StoreDraft &, const StoreSnapshot &)> write,
                       std::function<void(StoreDraft &, const StoreSnapshot &)> again,
                       std::function<StoreSync::Landed(StoreSync::Landed)> only,
                       std::pair<QString, std::function<void(StoreDraft &)>> otherPart, AppStoreUndoes undoes) {
    return {name, key, otherPart.first, [=](Meanwhile meanwhile) -> std::optional<QStringList> {
                const StoreSnapshot listing = appStoreListing();
                StoreDraft began = StoreDraft::imported(listing, QDateTime());
                write(began, listing);
                if (meanwhile == Meanwhile::cutShort) otherPart.second(began);
                const StoreSync::Plan sent = StoreSync::makePlan(began, listing);
                StoreDraft now = began;
                if (!undoes.run(meanwhile, now, listing)) return std::nullopt;
                switch (meanwhile) {
                case Meanwhile::sameField: again(now, listing); break;
                case Meanwhile::otherField: now.setText(QStringLiteral("홍보 문구"), ko, StoreField::promotionalText); break;
                case Meanwhile::newLanguage:
                    now.addLocale(QStringLiteral("fr"), std::nullopt);
                    now.setText(QStringLiteral("description"), QStringLiteral("fr"), StoreField::description);
                    break;
                case Meanwhile::fittedPicture: addShot(now, listing, iphone67, stagedFile(folder, QStringLiteral("fit.png"))); break;
                default: break;
                }
                StoreSync::Landed landed = appStoreLandsAll(sent);
                if (meanwhile == Meanwhile::cutShort) landed = only(landed);
                const StoreSnapshot after = appStoreAfter(listing, sent, landed);
                // As the editor does it: each step as it lands, then the sets once whole, after the
                // listing was read again.
                StoreDraft left = StoreSync::afterWrite(began, sent, landed, now).rebased(after);
                for (StoreEditing::SlotLanding &shots : landed.shots)
                    shots.whole = true;
                left = StoreSync::afterWrite(began, sent, StoreSync::Landed{{}, false, {}, landed.shots}, left);
                return appStorePlanKeys(StoreSync::makePlan(left, after));
            }};
}

Store appStore(const QString &folder) {
    const auto textsOf = [](const QString &locale) {
        return [locale](StoreSync::Landed landed) {
            landed.locales = {locale};
            landed.notes = false;
            landed.shots.clear();
            return landed;
        };
    };
    const auto notesOnly = [](StoreSync::Landed landed) {
        landed.locales.clear();
        landed.shots.clear();
        return landed;
    };
    const auto shotsOnly = [](StoreSync::Landed landed) {
        landed.locales.clear();
        landed.notes = false;
        return landed;
    };
    // Sent in another step than the write's own: the notes after every language's texts.
    const std::pair<QString, std::function<void(StoreDraft &)>> notes{
        QStringLiteral("notes"), [](StoreDraft &draft) { draft.setNotes(QStringLiteral("새 노트")); }};
    const std::pair<QString, std::function<void(StoreDraft &)>> promotion{
        QStringLiteral("ko.promotionalText"),
        [](StoreDraft &draft) { draft.setText(QStringLiteral("홍보 문구"), ko, StoreField::promotionalText); }};
    return {"App Store",
            QStringLiteral("ko.promotionalText"),
            QStringLiteral("new fr"),
            storeShotKey(ko, iphone67),
            {
                appStoreKind(
                    "a text of a language the store has", QStringLiteral("ko.keywords"), folder,
                    [](StoreDraft &d, const StoreSnapshot &) { d.setText(QStringLiteral("새 키워드"), ko, StoreField::keywords); },
                    [](StoreDraft &d, const StoreSnapshot &) { d.setText(QStringLiteral("고친 키워드"), ko, StoreField::keywords); },
                    textsOf(ko), notes,
                    {[](StoreDraft &d, const StoreSnapshot &) { d.setText(QStringLiteral("키워드"), ko, StoreField::keywords); },
                     {}, {}}),
                appStoreKind(
                    "a new language", QStringLiteral("ja.description"), folder,
                    [](StoreDraft &d, const StoreSnapshot &) {
                        d.addLocale(QStringLiteral("ja"), std::nullopt);
                        d.setText(QStringLiteral("첫 설명"), QStringLiteral("ja"), StoreField::description);
                    },
                    [](StoreDraft &d, const StoreSnapshot &) {
                        d.setText(QStringLiteral("첫 설명에 덧붙인 문장"), QStringLiteral("ja"), StoreField::description);
                    },
                    textsOf(QStringLiteral("ja")), notes,
                    {{}, {}, [](StoreDraft &d) { d.cancelAddedLocale(QStringLiteral("ja")); }}),
                appStoreKind(
                    "the review notes", QStringLiteral("notes"), folder,
                    [](StoreDraft &d, const StoreSnapshot &) { d.setNotes(QStringLiteral("새 노트")); },
                    [](StoreDraft &d, const StoreSnapshot &) { d.setNotes(QStringLiteral("다시 쓴 노트")); }, notesOnly,
                    promotion, {[](StoreDraft &d, const StoreSnapshot &) { d.setNotes(QStringLiteral("노트")); }, {}, {}}),
                appStoreKind(
                    "a screenshot set", storeShotKey(ko, iphone67), folder,
                    [folder](StoreDraft &d, const StoreSnapshot &) {
                        d.setShotItems({StoreShotItem::remote(QStringLiteral("S2")),
                                        StoreShotItem::local(stagedFile(folder, QStringLiteral("new.png")),
                                                             QStringLiteral("new.png")),
                                        StoreShotItem::remote(QStringLiteral("S1"))},
                                       ko, iphone67, {QStringLiteral("S1"), QStringLiteral("S2")});
                    },
                    [folder](StoreDraft &d, const StoreSnapshot &) {
                        // S1 taken out of the set while it was sent.
                        d.setShotItems({StoreShotItem::remote(QStringLiteral("S2")),
                                        StoreShotItem::local(stagedFile(folder, QStringLiteral("new.png")),
                                                             QStringLiteral("new.png"))},
                                       ko, iphone67, {QStringLiteral("S1"), QStringLiteral("S2")});
                    },
                    shotsOnly, promotion,
                    {// "되돌리기": the set as App Store Connect had it.
                     [](StoreDraft &d, const StoreSnapshot &listing) {
                         d.setShotItems(storeRemoteItems(listing.screenshotIDs(ko, iphone67)), ko, iphone67,
                                        listing.screenshotIDs(ko, iphone67));
                     },
                     [](StoreDraft &d, const StoreSnapshot &listing) {
                         d.setShotItems({StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))},
                                        ko, iphone67, listing.screenshotIDs(ko, iphone67));
                     },
                     {}}),
                appStoreKind(
                    "a set the write created", storeShotKey(ko, iphone65), folder,
                    [folder](StoreDraft &d, const StoreSnapshot &listing) {
                        addShot(d, listing, iphone65, stagedFile(folder, QStringLiteral("first.png")));
                    },
                    [folder](StoreDraft &d, const StoreSnapshot &listing) {
                        addShot(d, listing, iphone65, stagedFile(folder, QStringLiteral("second.png")));
                    },
                    shotsOnly, promotion,
                    {{},
                     // The set's only picture taken out while it uploads.
                     [](StoreDraft &d, const StoreSnapshot &listing) {
                         d.setShotItems({}, ko, iphone65, listing.screenshotIDs(ko, iphone65));
                     },
                     {}}),
            }};
}

// ---- Google Play --------------------------------------------------------------------------------

const QString koKR = QStringLiteral("ko-KR");

PlayStoreSnapshot playListing() {
    PlayStoreSnapshot snapshot;
    snapshot.packageName = QStringLiteral("com.example");
    snapshot.listings << PlayStoreListing{koKR,
                                          {{PlayStoreField::title, QStringLiteral("데모")},
                                           {PlayStoreField::shortDescription, QStringLiteral("짧게")},
                                           {PlayStoreField::fullDescription, QStringLiteral("길게")}}};
    for (const QString &id : {QStringLiteral("a"), QStringLiteral("b")})
        snapshot.images[koKR][PlayStoreImageType::phoneScreenshots] << PlayStoreImage{id, {}, {}, {}};
    return snapshot;
}

// What Google Play holds once the save was committed: uploads join behind what stayed.
PlayStoreSnapshot playAfter(PlayStoreSnapshot snapshot, const PlayStoreSync::Plan &plan) {
    for (const PlayStoreSync::NewListing &created : plan.newListings)
        snapshot.listings << PlayStoreListing{created.language, created.texts};
    for (const PlayStoreSync::TextChange &change : plan.textChanges)
        for (PlayStoreListing &listing : snapshot.listings)
            if (listing.language == change.language) listing.texts.insert(change.field, change.newValue);
    int next = 0;
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges) {
        QList<PlayStoreImage> &images = snapshot.images[change.language][change.type];
        images.removeIf([&](const PlayStoreImage &image) {
            return change.reordered || change.removedIDs.contains(image.id);
        });
        for (qsizetype i = 0; i < change.uploadItems().size(); ++i)
            images << PlayStoreImage{QStringLiteral("P%1").arg(++next), {}, {}, {}};
    }
    return snapshot;
}

QStringList playPlanKeys(const PlayStoreSync::Plan &plan) {
    QStringList keys;
    for (const PlayStoreSync::TextChange &change : plan.textChanges)
        keys << change.id();
    for (const PlayStoreSync::NewListing &created : plan.newListings)
        keys << QStringLiteral("new ") + created.language;
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges)
        keys << change.key();
    for (const QString &problem : plan.problems)
        keys << (problem.contains(QStringLiteral("에서도 바뀌었습니다")) ? QStringLiteral("conflict") : problem);
    return keys;
}

void addImage(PlayStoreDraft &draft, const PlayStoreSnapshot &snapshot, PlayStoreImageType type, const QString &path) {
    const QStringList remote = snapshot.imageIDs(koKR, type);
    QList<PlayStoreImageItem> items = draft.imageItems(koKR, type, remote);
    items << PlayStoreImageItem::local(path, QFileInfo(path).fileName());
    draft.setImageItems(items, koKR, type, remote);
}

using PlayUndoes = UserUndoes<PlayStoreDraft, PlayStoreSnapshot>;

WriteKind playKind(const char *name, QString key, const QString &folder,
                   std::function<void(PlayStoreDraft &, const PlayStoreSnapshot &)> write,
                   std::function<void(PlayStoreDraft &, const PlayStoreSnapshot &)> again, PlayUndoes undoes) {
    return {name, key, QString(), [=](Meanwhile meanwhile) -> std::optional<QStringList> {
                // A save is one commit: it lands whole or not at all, and a switch of app drops
                // the draft, which lives in memory only.
                if (meanwhile == Meanwhile::cutShort) return std::nullopt;
                const PlayStoreSnapshot listing = playListing();
                PlayStoreDraft began = PlayStoreDraft::fromSnapshot(listing, QDateTime());
                write(began, listing);
                const PlayStoreSync::Plan sent = PlayStoreSync::makePlan(began, listing);
                PlayStoreDraft now = began;
                if (!undoes.run(meanwhile, now, listing)) return std::nullopt;
                switch (meanwhile) {
                case Meanwhile::sameField: again(now, listing); break;
                case Meanwhile::otherField:
                    now.setText(QStringLiteral("다른 설명"), koKR, PlayStoreField::shortDescription);
                    break;
                case Meanwhile::newLanguage: now.addLanguage(QStringLiteral("fr-FR"), koKR); break;
                case Meanwhile::fittedPicture:
                    addImage(now, listing, PlayStoreImageType::phoneScreenshots,
                             stagedFile(folder, QStringLiteral("fit.png")));
                    break;
                default: break;
                }
                // As the window does it: the listing is read again, the save is carried in against
                // it, and then the draft takes it as its base.
                const PlayStoreSnapshot after = playAfter(listing, sent);
                const PlayStoreDraft left =
                    PlayStoreSync::afterWrite(began, sent, PlayStoreSync::Landed::committed(sent, &after), now)
                        .rebased(after);
                return playPlanKeys(PlayStoreSync::makePlan(left, after));
            }};
}

Store googlePlay(const QString &folder) {
    return {"Google Play",
            QStringLiteral("ko-KR.shortDescription"),
            QStringLiteral("new fr-FR"),
            PlayStoreDraft::imageEditKey(koKR, PlayStoreImageType::phoneScreenshots),
            {
                playKind(
                    "a text of a language the store has", QStringLiteral("ko-KR.title"), folder,
                    [](PlayStoreDraft &d, const PlayStoreSnapshot &) { d.setText(QStringLiteral("새 이름"), koKR, PlayStoreField::title); },
                    [](PlayStoreDraft &d, const PlayStoreSnapshot &) { d.setText(QStringLiteral("고친 이름"), koKR, PlayStoreField::title); },
                    {[](PlayStoreDraft &d, const PlayStoreSnapshot &) { d.setText(QStringLiteral("데모"), koKR, PlayStoreField::title); },
                     {}, {}}),
                playKind(
                    "a new language", QStringLiteral("ja-JP.title"), folder,
                    [](PlayStoreDraft &d, const PlayStoreSnapshot &) {
                        d.addLanguage(QStringLiteral("ja-JP"), koKR);
                        d.setText(QStringLiteral("名前"), QStringLiteral("ja-JP"), PlayStoreField::title);
                    },
                    [](PlayStoreDraft &d, const PlayStoreSnapshot &) {
                        d.setText(QStringLiteral("新しい名前"), QStringLiteral("ja-JP"), PlayStoreField::title);
                    },
                    {{}, {}, [](PlayStoreDraft &d) { d.removeAddedLanguage(QStringLiteral("ja-JP")); }}),
                playKind(
                    "an image list", PlayStoreDraft::imageEditKey(koKR, PlayStoreImageType::phoneScreenshots), folder,
                    [folder](PlayStoreDraft &d, const PlayStoreSnapshot &listing) {
                        addImage(d, listing, PlayStoreImageType::phoneScreenshots,
                                 stagedFile(folder, QStringLiteral("new.png")));
                    },
                    [folder](PlayStoreDraft &d, const PlayStoreSnapshot &) {
                        // b taken out of the list while it was saved.
                        d.setImageItems({PlayStoreImageItem::remote(QStringLiteral("a")),
                                         PlayStoreImageItem::local(stagedFile(folder, QStringLiteral("new.png")),
                                                                   QStringLiteral("new.png"))},
                                        koKR, PlayStoreImageType::phoneScreenshots,
                                        {QStringLiteral("a"), QStringLiteral("b")});
                    },
                    {// The list undone.
                     [](PlayStoreDraft &d, const PlayStoreSnapshot &listing) {
                         const QStringList ids = listing.imageIDs(koKR, PlayStoreImageType::phoneScreenshots);
                         d.setImageItems(StoreEditing::remoteItems<PlayStoreImageItem>(ids), koKR,
                                         PlayStoreImageType::phoneScreenshots, ids);
                     },
                     // The new picture removed.
                     [](PlayStoreDraft &d, const PlayStoreSnapshot &listing) {
                         const QStringList ids = listing.imageIDs(koKR, PlayStoreImageType::phoneScreenshots);
                         QList<PlayStoreImageItem> items = d.imageItems(koKR, PlayStoreImageType::phoneScreenshots, ids);
                         items.removeIf([](const PlayStoreImageItem &item) { return !item.isRemote(); });
                         d.setImageItems(items, koKR, PlayStoreImageType::phoneScreenshots, ids);
                     },
                     {}}),
                playKind(
                    "an image list the save created",
                    PlayStoreDraft::imageEditKey(koKR, PlayStoreImageType::tenInchScreenshots), folder,
                    [folder](PlayStoreDraft &d, const PlayStoreSnapshot &listing) {
                        addImage(d, listing, PlayStoreImageType::tenInchScreenshots,
                                 stagedFile(folder, QStringLiteral("first.png")));
                    },
                    [folder](PlayStoreDraft &d, const PlayStoreSnapshot &listing) {
                        addImage(d, listing, PlayStoreImageType::tenInchScreenshots,
                                 stagedFile(folder, QStringLiteral("second.png")));
                    },
                    {{},
                     [](PlayStoreDraft &d, const PlayStoreSnapshot &listing) {
                         d.setImageItems({}, koKR, PlayStoreImageType::tenInchScreenshots,
                                         listing.imageIDs(koKR, PlayStoreImageType::tenInchScreenshots));
                     },
                     {}}),
            }};
}

// ---- TestFlight ---------------------------------------------------------------------------------

// What App Store Connect holds of the entries a TestFlight apply sends, by entry key.
struct TestFlightServer {
    QMap<QString, QString> texts;
    QMap<QString, TFGroupSettings> groups;
    std::optional<TFReviewDetail> review;
};

TFDraft landedOf(const TFDraft &sent) {
    TFDraft landed = sent;
    for (TFWhatsNewDraft &text : landed.whatsNew)
        if (!text.localizationID) text.localizationID = QStringLiteral("L-created-") + text.locale;
    return landed;
}

// The pending changes after the apply, named as the plan panel lists them; one whose old side is
// not what App Store Connect now holds, or that would create its localization again, says so.
QStringList testFlightKeys(const TFDraft &left, const TestFlightServer &server) {
    QStringList keys;
    for (auto it = left.whatsNew.begin(); it != left.whatsNew.end(); ++it)
        keys << QStringLiteral("whatsNew ") + it.key() + (it->localizationID ? QString() : QStringLiteral(" new")) +
                    (server.texts.contains(it.key()) && server.texts.value(it.key()) != it->from ? QStringLiteral(" stale")
                                                                                               : QString());
    for (auto it = left.autoNotify.begin(); it != left.autoNotify.end(); ++it)
        keys << QStringLiteral("autoNotify ") + it.key();
    for (auto it = left.groupSettings.begin(); it != left.groupSettings.end(); ++it)
        keys << QStringLiteral("group ") + it.key() +
                    (server.groups.contains(it.key()) && server.groups.value(it.key()) != it->from ? QStringLiteral(" stale")
                                                                                                 : QString());
    for (auto it = left.testerAdds.begin(); it != left.testerAdds.end(); ++it)
        keys << QStringLiteral("invite ") + it.key();
    if (left.reviewDetail)
        keys << QStringLiteral("review") +
                    (server.review && *server.review != left.reviewDetail->from ? QStringLiteral(" stale") : QString());
    return keys;
}

const QString b1 = QStringLiteral("B1");

TFWhatsNewDraft whatsNew(const QString &locale, std::optional<QString> localizationID, const QString &from,
                         const QString &to) {
    return {b1, QStringLiteral("1.0 (1)"), locale, std::move(localizationID), from, to};
}

TFReviewDetail reviewWith(const QString &notes) {
    return {QStringLiteral("RD1"), QStringLiteral("Mina"), QStringLiteral("Kim"), {}, {}, false, {}, {}, notes};
}

// putBack: the entry set back as App Store Connect had it, through the draft's setters; putBackKey:
// what the next plan then holds.
WriteKind testFlightKind(const char *name, QString key, std::function<void(TFDraft &)> write,
                         std::function<void(TFDraft &)> again, std::function<void(TFDraft &)> putBack,
                         QString putBackKey) {
    WriteKind kind{name, key, QStringLiteral("autoNotify B2"), [=](Meanwhile meanwhile) -> std::optional<QStringList> {
                // TestFlight keeps no pictures and adds no languages.
                if (meanwhile == Meanwhile::fittedPicture || meanwhile == Meanwhile::takenOut ||
                    meanwhile == Meanwhile::languageRemoved)
                    return std::nullopt;
                TFDraft sent;
                write(sent);
                const TFAutoNotifyDraft notify{QStringLiteral("B2"), QStringLiteral("1.1 (2)"), QStringLiteral("D2"), false};
                if (meanwhile == Meanwhile::cutShort) sent.autoNotify.insert(QStringLiteral("B2"), notify);
                TFDraft now = sent;
                if (meanwhile == Meanwhile::putBack) putBack(now);
                switch (meanwhile) {
                case Meanwhile::sameField: again(now); break;
                case Meanwhile::otherField: now.autoNotify.insert(QStringLiteral("B2"), notify); break;
                case Meanwhile::newLanguage:
                    now.whatsNew.insert(b1 + QStringLiteral("|en-US"), whatsNew(QStringLiteral("en-US"), std::nullopt,
                                                                               QString(), QStringLiteral("Fixes")));
                    break;
                default: break;
                }
                TFDraft landed = landedOf(sent);
                // Stopped by the switch once the write's own entry went: the auto-notify change,
                // sent after it, never left.
                if (meanwhile == Meanwhile::cutShort) landed.autoNotify.clear();
                TestFlightServer server;
                for (auto it = landed.whatsNew.begin(); it != landed.whatsNew.end(); ++it)
                    server.texts.insert(it.key(), it->to);
                for (auto it = landed.groupSettings.begin(); it != landed.groupSettings.end(); ++it)
                    server.groups.insert(it.key(), it->to);
                if (landed.reviewDetail) server.review = landed.reviewDetail->to;
                return testFlightKeys(TFDraft::afterWrite(sent, landed, now), server);
            }};
    kind.putBackKey = putBackKey;
    return kind;
}

// Build B1 as App Store Connect had it before the apply: "이전" in ko, nothing in de.
TFBuild buildB1() {
    TFBuild build;
    build.id = b1;
    build.versionString = QStringLiteral("1.0");
    build.buildNumber = QStringLiteral("1");
    build.localizations << TFBuildLocalization{QStringLiteral("L-ko"), ko, QStringLiteral("이전")};
    return build;
}

Store testFlight() {
    const auto group = [](const QString &name) {
        TFGroupSettingsDraft settings;
        settings.groupID = QStringLiteral("G1");
        settings.from = {QStringLiteral("Friends"), false, false, false, 0};
        settings.to = settings.from;
        settings.to.name = name;
        return settings;
    };
    return {"TestFlight",
            QStringLiteral("autoNotify B2"),
            QStringLiteral("whatsNew B1|en-US new"),
            QString(),
            {
                testFlightKind(
                    "a what-to-test text", QStringLiteral("whatsNew B1|ko"),
                    [](TFDraft &d) {
                        d.whatsNew.insert(b1 + QStringLiteral("|ko"),
                                          whatsNew(ko, QStringLiteral("L-ko"), QStringLiteral("이전"), QStringLiteral("고침")));
                    },
                    [](TFDraft &d) { d.whatsNew[b1 + QStringLiteral("|ko")].to = QStringLiteral("다시 고침"); },
                    [](TFDraft &d) { d.setWhatsNew(QStringLiteral("이전"), buildB1(), ko); }, QStringLiteral("whatsNew B1|ko")),
                testFlightKind(
                    "a what-to-test text whose localization the write created", QStringLiteral("whatsNew B1|de"),
                    [](TFDraft &d) {
                        d.whatsNew.insert(b1 + QStringLiteral("|de"),
                                          whatsNew(QStringLiteral("de"), std::nullopt, QString(), QStringLiteral("Neu")));
                    },
                    [](TFDraft &d) { d.whatsNew[b1 + QStringLiteral("|de")].to = QStringLiteral("Neu, zweimal"); },
                    [](TFDraft &d) { d.setWhatsNew(QString(), buildB1(), QStringLiteral("de")); },
                    QStringLiteral("whatsNew B1|de")),
                testFlightKind(
                    "a group's settings", QStringLiteral("group G1"),
                    [group](TFDraft &d) { d.groupSettings.insert(QStringLiteral("G1"), group(QStringLiteral("Beta"))); },
                    [](TFDraft &d) { d.groupSettings[QStringLiteral("G1")].to.name = QStringLiteral("Beta 2"); },
                    [group](TFDraft &d) { d.setGroupSettings(group(QStringLiteral("Friends"))); }, QStringLiteral("group G1")),
                testFlightKind(
                    "an invitation", QStringLiteral("invite G1|a@example.com"),
                    [](TFDraft &d) {
                        d.testerAdds.insert(QStringLiteral("G1|a@example.com"),
                                            {QStringLiteral("G1"), QStringLiteral("Friends"),
                                             QStringLiteral("a@example.com"), QString(), QString()});
                    },
                    [](TFDraft &d) { d.testerAdds[QStringLiteral("G1|a@example.com")].firstName = QStringLiteral("A"); },
                    // Taken back: the tester App Store Connect invited stays in the group, and
                    // nothing invites them again.
                    [](TFDraft &d) { d.testerAdds.remove(QStringLiteral("G1|a@example.com")); }, QString()),
                testFlightKind(
                    "the beta review detail", QStringLiteral("review"),
                    [](TFDraft &d) { d.reviewDetail = TFReviewDetailDraft{reviewWith(QString()), reviewWith(QStringLiteral("notes"))}; },
                    [](TFDraft &d) { d.reviewDetail->to.notes = QStringLiteral("more notes"); },
                    [](TFDraft &d) { d.setReviewDetail(TFReviewDetailDraft{reviewWith(QString()), reviewWith(QString())}); },
                    QStringLiteral("review")),
            }};
}

} // namespace
} // namespace AfterWriteTable

TEST(AfterWrite, whatTheUserDidWhileAWriteRanOutlivesItInBothStoresAndTestFlight) {
    using namespace AfterWriteTable;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Store &store : {appStore(folder.path()), googlePlay(folder.path()), testFlight()}) {
        for (const WriteKind &kind : store.kinds) {
            for (const Meanwhile meanwhile : allMeanwhile) {
                const std::optional<QStringList> next = kind.nextPlan(meanwhile);
                if (!next) continue;
                QStringList expected;
                switch (meanwhile) {
                case Meanwhile::nothing: break;
                case Meanwhile::sameField: expected << kind.key; break;
                case Meanwhile::otherField: expected << store.otherKey; break;
                case Meanwhile::cutShort: expected << kind.leftKey; break;
                case Meanwhile::newLanguage: expected << store.languageKey; break;
                case Meanwhile::fittedPicture: expected << store.pictureKey; break;
                case Meanwhile::putBack:
                    if (!kind.putBackKey.isEmpty()) expected << kind.putBackKey;
                    break;
                case Meanwhile::takenOut: expected << kind.key; break;
                case Meanwhile::languageRemoved: break;
                }
                EXPECT_EQ(next->join(QStringLiteral(" | ")).toStdString(), expected.join(QStringLiteral(" | ")).toStdString())
                    << store.name << ": " << kind.name << ", " << nameOf(meanwhile);
            }
        }
    }
}
