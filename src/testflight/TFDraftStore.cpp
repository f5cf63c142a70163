#include "testflight/TFDraftStore.h"

#include "platform/Defaults.h"

#include <QDir>
#include <QJsonDocument>

namespace {

const QString legacyPrefix = QStringLiteral("Dovenrik.testflight.draft.");
// Set on a side of the stored review draft whose password went to the keyring: reading it back
// tells a password that was never there from one the keyring lost.
const QString passwordMarker = QStringLiteral("demoAccountPasswordInKeyring");

std::optional<TFStoredDraft> decode(const QByteArray &bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() ? TFStoredDraft::fromJson(document.object()) : std::nullopt;
}

} // namespace

TFStoredDraft TFStoredDraft::of(const TFDraft &draft) {
    TFStoredDraft stored{draft, false, false};
    if (std::optional<TFReviewDetailDraft> &review = stored.draft.reviewDetail) {
        stored.fromPasswordInKeyring = !review->from.demoAccountPassword.isEmpty();
        stored.toPasswordInKeyring = !review->to.demoAccountPassword.isEmpty();
        review->from.demoAccountPassword.clear();
        review->to.demoAccountPassword.clear();
    }
    return stored;
}

QJsonObject TFStoredDraft::toJson() const {
    QJsonObject json = draft.toJson();
    if (!draft.reviewDetail) return json;
    // The passwords are secrets: the file carries them empty, the keyring holds them.
    QJsonObject review = json.value(QLatin1String("reviewDetail")).toObject();
    for (const auto &[name, inKeyring] : {std::pair("from", fromPasswordInKeyring), std::pair("to", toPasswordInKeyring)}) {
        QJsonObject side = review.value(QLatin1String(name)).toObject();
        side.insert(QStringLiteral("demoAccountPassword"), QString());
        if (inKeyring) side.insert(passwordMarker, true);
        review.insert(QLatin1String(name), side);
    }
    json.insert(QStringLiteral("reviewDetail"), review);
    return json;
}

std::optional<TFStoredDraft> TFStoredDraft::fromJson(const QJsonObject &json) {
    const std::optional<TFDraft> draft = TFDraft::fromJson(json);
    if (!draft) return std::nullopt;
    TFStoredDraft stored{*draft, false, false};
    if (draft->reviewDetail) {
        const QJsonObject review = json.value(QLatin1String("reviewDetail")).toObject();
        const auto inKeyring = [&](const char *name, const TFReviewDetail &side) {
            return review.value(QLatin1String(name)).toObject().value(passwordMarker).toBool() ||
                   !side.demoAccountPassword.isEmpty();
        };
        stored.fromPasswordInKeyring = inKeyring("from", draft->reviewDetail->from);
        stored.toPasswordInKeyring = inKeyring("to", draft->reviewDetail->to);
    }
    return stored;
}

TFDraftStore::TFDraftStore(Defaults &defaults, QString folder, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_journals(folder),
      m_files(std::move(folder), QStringLiteral("TestFlightDrafts")) {
    connect(&m_files.writer(), &WriteBehind::written, this, &TFDraftStore::written);
    moveFromSettings();
}

TFDraftStore::~TFDraftStore() = default;

std::shared_ptr<TFDraftStore> TFDraftStore::of(Defaults &defaults, const QString &folder) {
    static QHash<QString, std::weak_ptr<TFDraftStore>> stores;
    const QString key = QDir(folder).absolutePath();
    if (std::shared_ptr<TFDraftStore> store = stores.value(key).lock()) return store;
    auto store = std::make_shared<TFDraftStore>(defaults, folder);
    stores.insert(key, store);
    return store;
}

QString TFDraftStore::legacyKey(const QString &appID) { return legacyPrefix + appID; }

void TFDraftStore::moveFromSettings() {
    for (const QString &key : m_defaults.keys()) {
        if (!key.startsWith(legacyPrefix) || Defaults::isUnreadableSlot(key) || key.size() == legacyPrefix.size())
            continue;
        m_legacyKeys << key;
        const QString appID = key.mid(legacyPrefix.size());
        // A file, when there is one, was written after the settings were.
        if (m_files.holds(appID)) continue;
        const std::optional<QByteArray> bytes = m_defaults.data(key);
        const std::optional<TFStoredDraft> stored = bytes ? decode(*bytes) : std::nullopt;
        if (!stored) {
            m_unreadableLegacyKeys << key;
            continue;
        }
        save(appID, *stored);
    }
    // Nothing had to be written: the settings let go of the keys now.
    if (!m_legacyKeys.isEmpty() && m_files.isIdle()) written(true);
}

void TFDraftStore::written(bool allWritten) {
    if (!allWritten) {
        emit writeFailed();
        return;
    }
    if (m_legacyKeys.isEmpty() || !m_files.isIdle()) return;
    // Every draft the settings held is in its file now; what this program could not read stays
    // beside its key.
    for (const QString &key : std::as_const(m_unreadableLegacyKeys))
        m_defaults.preserveUnreadable(key);
    for (const QString &key : std::as_const(m_legacyKeys))
        m_defaults.remove(key, Defaults::Write::Behind);
    m_legacyKeys.clear();
    m_unreadableLegacyKeys.clear();
}

std::optional<TFStoredDraft> TFDraftStore::draft(const QString &appID) {
    if (const auto saved = m_saved.constFind(appID); saved != m_saved.constEnd()) return *saved;
    const std::optional<QByteArray> bytes = m_files.read(appID);
    std::optional<TFStoredDraft> stored = bytes ? decode(*bytes) : std::nullopt;
    if (!stored && m_files.holds(appID)) m_files.unreadable(DraftFolder::fileName(appID));
    // An unreadable file is read again next time: it stays the app's until a save replaces it.
    if (stored || !m_files.holds(appID)) m_saved.insert(appID, stored);
    return stored;
}

void TFDraftStore::save(const QString &appID, const TFStoredDraft &draft) {
    m_saved.insert(appID, draft);
    // Small, and needed on disk before the request it names goes: written here, at once.
    if (!m_journals.keep(appID, draft.draft.applying)) emit writeFailed();
    // Encoded on the writer's thread: the draft is shared with the GUI thread's, not copied.
    m_files.write(appID, [draft] {
        return std::optional<QByteArray>(QJsonDocument(draft.toJson()).toJson(QJsonDocument::Compact));
    });
}

void TFDraftStore::remove(const QString &appID) {
    m_saved.insert(appID, std::nullopt);
    if (!m_journals.keep(appID, std::nullopt)) emit writeFailed();
    m_files.write(appID, [] { return std::optional<QByteArray>(); });
}
