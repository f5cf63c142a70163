#include "play/PlayStoreSaveJournal.h"

#include "play/PlayStoreSync.h"

#include <QJsonArray>

#include <iterator>

namespace {

const char *const saveExpectationKinds[] = {"text", "listing", "imageGone", "imageAdded"};

QString saveExpectationKindKey(PlayStoreSaveJournal::Expectation::Kind kind) {
    return QString::fromLatin1(saveExpectationKinds[static_cast<int>(kind)]);
}

std::optional<PlayStoreSaveJournal::Expectation::Kind> saveExpectationKindOf(const QString &key) {
    for (int i = 0; i < int(std::size(saveExpectationKinds)); ++i)
        if (key == QLatin1String(saveExpectationKinds[i])) return static_cast<PlayStoreSaveJournal::Expectation::Kind>(i);
    return std::nullopt;
}

const char *const saveOutcomeKeys[] = {"notSent", "landed", "notLanded", "unknown"};

} // namespace

PlayStoreSaveJournal PlayStoreSaveJournal::begin(const QString &package, const PlayStoreSync::Plan &plan,
                                                 const QDateTime &now) {
    PlayStoreSaveJournal saving;
    saving.package = package;
    saving.journal.started = now;
    saving.texts = int(plan.textChanges.size());
    saving.images = int(plan.imageChanges.size());
    using Kind = Expectation::Kind;
    for (const PlayStoreSync::NewListing &listing : plan.newListings)
        saving.expected << Expectation{Kind::listing, listing.language, {}, {}, {}};
    for (const PlayStoreSync::TextChange &change : plan.textChanges)
        saving.expected << Expectation{Kind::text, change.language, playStoreFieldKey(change.field), change.newValue,
                                       change.oldValue};
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges)
        for (const QString &id : change.removedImageIDs)
            saving.expected << Expectation{Kind::imageGone, change.language, playStoreImageTypeKey(change.type), id, {}};
    return saving;
}

void PlayStoreSaveJournal::take(const PlayStoreSaveStep &step) {
    if (step.phase == PlayStoreSaveStep::Phase::sending) {
        journal.sending(step.key);
        return;
    }
    if (!step.editID.isEmpty()) editID = step.editID;
    // An upload's image is what the listing holds of it once the commit landed.
    if (!step.imageID.isEmpty() && step.key.startsWith(QLatin1String("upload|"))) {
        const QString where = step.key.section(QLatin1Char('|'), 1, 1);
        const qsizetype dot = where.lastIndexOf(QLatin1Char('.'));
        expected << Expectation{Expectation::Kind::imageAdded, where.left(dot), where.mid(dot + 1), step.imageID, {}};
    }
    // Nothing but the commit reaches Google Play: the other steps only fill the edit.
    journal.answered(step.key, step.key == commitStep ? commitStep : QString());
}

bool PlayStoreSaveJournal::commitSent() const {
    // A journal whose file could not be read may have sent it.
    return journal.unread || journal.underWay.contains(commitStep) || journal.landed.contains(StoredText(commitStep));
}

PlayStoreSaveJournal::Outcome PlayStoreSaveJournal::settle(const PlayStoreSnapshot &after) const {
    if (!commitSent()) return Outcome::notSent;
    if (journal.landed.contains(StoredText(commitStep)))
        return Outcome::landed;
    // A commit lands whole or not at all: what the listing shows of any one change tells it.
    int shown = 0;
    int missing = 0;
    for (const Expectation &e : expected) {
        const std::optional<PlayStoreImageType> type = playStoreImageTypeFromKey(e.key);
        switch (e.kind) {
        case Expectation::Kind::text: {
            const PlayStoreListing *listing = after.listing(e.language);
            const std::optional<PlayStoreField> field = playStoreFieldFromKey(e.key);
            if (!listing || !field || e.value == e.before) break;
            const QString held = listing->texts.value(*field);
            if (held == e.value) ++shown;
            else if (held == e.before) ++missing;
            break;
        }
        case Expectation::Kind::listing:
            ++(after.listing(e.language) ? shown : missing);
            break;
        case Expectation::Kind::imageGone:
            if (type) ++(after.imageIDs(e.language, *type).contains(e.value) ? missing : shown);
            break;
        case Expectation::Kind::imageAdded:
            if (type) ++(after.imageIDs(e.language, *type).contains(e.value) ? shown : missing);
            break;
        }
    }
    if (shown > 0 && missing == 0) return Outcome::landed;
    if (missing > 0 && shown == 0) return Outcome::notLanded;
    return Outcome::unknown;
}

QMap<QString, QString> PlayStoreSaveJournal::historyFacts(Outcome outcome, int texts, int images) {
    return {{QStringLiteral("commit"), QStringLiteral("cutShort")},
            {QStringLiteral("outcome"), QString::fromLatin1(saveOutcomeKeys[static_cast<int>(outcome)])},
            {QStringLiteral("texts"), QString::number(texts)},
            {QStringLiteral("images"), QString::number(images)}};
}

namespace {

QJsonArray expectationsToJson(const QList<PlayStoreSaveJournal::Expectation> &expected) {
    QJsonArray expectations;
    for (const PlayStoreSaveJournal::Expectation &e : expected)
        expectations.append(QJsonObject{{QStringLiteral("kind"), saveExpectationKindKey(e.kind)},
                                        {QStringLiteral("language"), e.language},
                                        {QStringLiteral("key"), e.key},
                                        {QStringLiteral("value"), e.value},
                                        {QStringLiteral("before"), e.before}});
    return expectations;
}

QList<PlayStoreSaveJournal::Expectation> expectationsFromJson(const QJsonValue &value) {
    QList<PlayStoreSaveJournal::Expectation> expected;
    for (const QJsonValue &entry : value.toArray()) {
        const QJsonObject e = entry.toObject();
        const std::optional<PlayStoreSaveJournal::Expectation::Kind> kind =
            saveExpectationKindOf(e.value(QLatin1String("kind")).toString());
        if (!kind) continue;
        expected << PlayStoreSaveJournal::Expectation{
            *kind, e.value(QLatin1String("language")).toString(), e.value(QLatin1String("key")).toString(),
            e.value(QLatin1String("value")).toString(), e.value(QLatin1String("before")).toString()};
    }
    return expected;
}

} // namespace

StoreEditing::ApplyJournal PlayStoreSaveJournal::toApplyJournal() const {
    StoreEditing::ApplyJournal kept = journal;
    kept.sends = {{QStringLiteral("package"), package},
                  {QStringLiteral("edit"), editID},
                  {QStringLiteral("texts"), texts},
                  {QStringLiteral("images"), images},
                  {QStringLiteral("expected"), expectationsToJson(expected)}};
    return kept;
}

std::optional<PlayStoreSaveJournal> PlayStoreSaveJournal::fromApplyJournal(const StoreEditing::ApplyJournal &kept) {
    const QJsonObject sends = kept.sends;
    const QString package = sends.value(QLatin1String("package")).toString();
    if (package.isEmpty() && !kept.unread) return std::nullopt;
    PlayStoreSaveJournal saving;
    saving.package = package;
    saving.editID = sends.value(QLatin1String("edit")).toString();
    saving.journal = kept;
    saving.journal.sends = {};
    saving.texts = sends.value(QLatin1String("texts")).toInt();
    saving.images = sends.value(QLatin1String("images")).toInt();
    saving.expected = expectationsFromJson(sends.value(QLatin1String("expected")));
    return saving;
}

QJsonObject PlayStoreSaveJournal::toJson() const {
    // The settings kept the record's fields beside the journal.
    QJsonObject json = toApplyJournal().sends;
    json.insert(QStringLiteral("journal"), journal.toJson());
    return json;
}

std::optional<PlayStoreSaveJournal> PlayStoreSaveJournal::fromJson(const QJsonValue &value) {
    if (!value.isObject()) return std::nullopt;
    std::optional<StoreEditing::ApplyJournal> journal =
        StoreEditing::ApplyJournal::fromJson(value.toObject().value(QLatin1String("journal")));
    if (!journal) return std::nullopt;
    journal->sends = value.toObject();
    journal->unread = false;
    return fromApplyJournal(*journal);
}
