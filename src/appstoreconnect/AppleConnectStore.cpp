#include "appstoreconnect/AppleConnectStore.h"

#include "credentials/BookmarkResolver.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "base/TextRules.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaObject>

namespace AppleConnectStore {
namespace {

const QString legacyIssuerKey = QStringLiteral("Dovenrik.asc.issuerID");
const QString legacyKeyIDKey = QStringLiteral("Dovenrik.asc.keyID");
const QString legacyKeyPathKey = QStringLiteral("Dovenrik.asc.keyPath");

// nullopt when nothing is stored or the list cannot be read as a whole.
std::optional<QList<AppleConnectCredentials>> decodeStored(const Defaults &defaults) {
    const auto json = defaults.jsonText(keySetsKey);
    if (!json || !json->isArray())
        return std::nullopt;
    QList<AppleConnectCredentials> sets;
    for (const QJsonValue &entry : json->toArray()) {
        const auto set = AppleConnectCredentials::fromJson(entry);
        if (!set)
            return std::nullopt;
        sets << *set;
    }
    return sets;
}

QList<AppleConnectCredentials> migrateLegacyKey(Defaults &defaults) {
    const QString issuer = AppleConnectCredentials::cleanID(defaults.string(legacyIssuerKey));
    const QString keyID = AppleConnectCredentials::cleanID(defaults.string(legacyKeyIDKey));
    const QString keyPath = defaults.string(legacyKeyPathKey);
    auto removeLegacy = [&] {
        for (const QString &key : {legacyIssuerKey, legacyKeyIDKey, legacyKeyPathKey})
            if (defaults.contains(key))
                defaults.remove(key);
    };
    if (issuer.isEmpty() && keyID.isEmpty() && keyPath.isEmpty()) {
        removeLegacy();
        return {};
    }
    AppleConnectCredentials set;
    set.issuerID = issuer;
    set.keyID = keyID;
    set.keyPath = keyPath;
    // A list the program cannot read is kept aside before the migrated one replaces it.
    if (defaults.contains(keySetsKey))
        defaults.preserveUnreadable(keySetsKey);
    saveKeySets({set}, defaults);
    if (!keyID.isEmpty()) {
        defaults.setString(selectedKeyIDKey, keyID);
        notifyChange(defaults);
    }
    removeLegacy();
    return {set};
}

} // namespace

namespace {

// Follows each key file's bookmark to where the file is now, keeping the refreshed bookmark of a
// moved file; true when a key set changed.
bool refreshBookmarks(QList<AppleConnectCredentials> &sets) {
    bool changed = false;
    for (AppleConnectCredentials &set : sets) {
        if (!set.keyBookmark || set.keyBookmark->isEmpty())
            continue;
        const auto resolution = BookmarkResolver::resolve(*set.keyBookmark);
        if (!resolution)
            continue;
        if (resolution->path != set.keyPath) {
            set.keyPath = resolution->path;
            changed = true;
        }
        if (resolution->refreshedBookmark) {
            set.keyBookmark = resolution->refreshedBookmark;
            changed = true;
        }
    }
    return changed;
}

} // namespace

QList<AppleConnectCredentials> loadKeySets(Defaults &defaults) {
    if (auto stored = decodeStored(defaults); stored && !stored->isEmpty()) {
        if (refreshBookmarks(*stored))
            saveKeySets(*stored, defaults);
        return *stored;
    }
    return migrateLegacyKey(defaults);
}

namespace {

// The list and, when given, the selection (none removes it), in one write.
bool write(const QList<AppleConnectCredentials> &sets, const std::optional<std::optional<QString>> &selection,
           Defaults &defaults) {
    // A list this program cannot read (a newer version's, or damaged) is kept aside, not lost.
    if (defaults.contains(keySetsKey) && !decodeStored(defaults) && !defaults.preserveUnreadable(keySetsKey))
        return false;
    QJsonObject changes;
    if (sets.isEmpty()) {
        changes.insert(keySetsKey, QJsonValue());
    } else {
        QJsonArray array;
        for (const AppleConnectCredentials &set : sets)
            array.append(set.toJson());
        changes.insert(keySetsKey, Defaults::jsonTextOf(array));
    }
    if (selection)
        changes.insert(selectedKeyIDKey, *selection && !(*selection)->isEmpty() ? QJsonValue(**selection) : QJsonValue());
    if (!defaults.setValues(changes))
        return false;
    notifyChange(defaults);
    return true;
}

// Replaces the first key set with the same cleaned key ID (dropping later duplicates) or appends.
void upsertInto(QList<AppleConnectCredentials> &sets, const AppleConnectCredentials &set) {
    const QString wanted = AppleConnectCredentials::cleanID(set.keyID);
    QList<qsizetype> matches;
    for (qsizetype i = 0; i < sets.size(); ++i)
        if (AppleConnectCredentials::cleanID(sets[i].keyID) == wanted)
            matches << i;
    if (matches.isEmpty()) {
        sets << set;
    } else {
        sets[matches.first()] = set;
        for (qsizetype i = matches.size() - 1; i > 0; --i)
            sets.removeAt(matches[i]);
    }
}

bool removeFrom(QList<AppleConnectCredentials> &sets, const QString &keyID) {
    const QString wanted = AppleConnectCredentials::cleanID(keyID);
    return sets.removeIf([&](const AppleConnectCredentials &s) { return AppleConnectCredentials::cleanID(s.keyID) == wanted; }) > 0;
}

bool selects(const Defaults &defaults, const QString &keyID) {
    const auto selected = selectedKeyID(defaults);
    return selected && AppleConnectCredentials::cleanID(*selected) == AppleConnectCredentials::cleanID(keyID);
}

} // namespace

bool saveKeySets(const QList<AppleConnectCredentials> &sets, Defaults &defaults) {
    return write(sets, std::nullopt, defaults);
}

std::optional<QString> selectedKeyID(const Defaults &defaults) {
    const QString id = defaults.string(selectedKeyIDKey);
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

bool setSelectedKeyID(const std::optional<QString> &keyID, Defaults &defaults) {
    if (!defaults.setValues({{selectedKeyIDKey, keyID && !keyID->isEmpty() ? QJsonValue(*keyID) : QJsonValue()}}))
        return false;
    notifyChange(defaults);
    return true;
}

bool upsert(const AppleConnectCredentials &set, Defaults &defaults) {
    QList<AppleConnectCredentials> sets = loadKeySets(defaults);
    upsertInto(sets, set);
    return write(sets, std::nullopt, defaults);
}

bool store(const AppleConnectCredentials &set, const std::optional<QString> &replacedKeyID, bool select,
           Defaults &defaults) {
    const QString keyID = AppleConnectCredentials::cleanID(set.keyID);
    if (keyID.isEmpty())
        return false;
    AppleConnectCredentials cleaned = set;
    cleaned.keyID = keyID;
    cleaned.issuerID = AppleConnectCredentials::cleanID(set.issuerID);
    QList<AppleConnectCredentials> sets = loadKeySets(defaults);
    const bool replacing = replacedKeyID && AppleConnectCredentials::cleanID(*replacedKeyID) != keyID;
    if (replacing)
        removeFrom(sets, *replacedKeyID);
    upsertInto(sets, cleaned);
    const bool selected = select || (replacing && selects(defaults, *replacedKeyID));
    return write(sets, selected ? std::optional<std::optional<QString>>(keyID) : std::nullopt, defaults);
}

bool remove(const QString &keyID, Defaults &defaults) {
    QList<AppleConnectCredentials> sets = loadKeySets(defaults);
    removeFrom(sets, keyID);
    std::optional<std::optional<QString>> selection;
    if (selects(defaults, keyID))
        selection = sets.isEmpty() ? std::nullopt : std::optional(sets.first().keyID);
    return write(sets, selection, defaults);
}

AppleConnectCredentials selectedCredentials(Defaults &defaults) {
    const QList<AppleConnectCredentials> sets = loadKeySets(defaults);
    if (const auto selected = selectedKeyID(defaults)) {
        const QString wanted = AppleConnectCredentials::cleanID(*selected);
        for (const AppleConnectCredentials &set : sets)
            if (AppleConnectCredentials::cleanID(set.keyID) == wanted)
                return set;
    }
    return sets.isEmpty() ? AppleConnectCredentials{} : sets.first();
}

std::optional<AppleConnectCredentials> keySetForTeam(const QString &teamID, Defaults &defaults) {
    if (TextRules::trimmed(teamID).isEmpty())
        return std::nullopt;
    return keySetForTeam(teamID, loadKeySets(defaults));
}

std::optional<AppleConnectCredentials> keySetForTeam(const QString &teamID, const QList<AppleConnectCredentials> &sets) {
    const QString team = TextRules::trimmed(teamID);
    if (team.isEmpty())
        return std::nullopt;
    std::optional<AppleConnectCredentials> first;
    for (const AppleConnectCredentials &set : sets) {
        if (TextRules::trimmed(set.teamID, TextRules::TrimSet::whitespace) != team)
            continue;
        if (set.isComplete())
            return set;
        if (!first)
            first = set;
    }
    return first;
}

void notifyChange(const Defaults &defaults) {
    // Compared by file so a private store (tests, tools) never creates the program's own one.
    if (defaults.filePath() != Defaults::standardFilePath())
        return;
    // Listeners hear of the change after the operation that caused it has returned.
    QMetaObject::invokeMethod(
        &AppNotifications::instance(),
        [] { AppNotifications::instance().post(QStringLiteral("AppleConnectStore.didChange")); },
        Qt::QueuedConnection);
}

} // namespace AppleConnectStore
