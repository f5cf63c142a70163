#include "credentials/KeyVault.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "platform/Keychain.h"
#include "credentials/KeyVaultMaterial.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "platform/FileBookmark.h"
#include "platform/JsonReader.h"
#include "platform/OutsideFile.h"
#include "platform/PrivateFile.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QSet>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KeyVault {
namespace {

struct KeyVaultTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyVault)
};

using TextRules::TrimSet;

void announceChange(const Defaults &defaults) {
    // Compared by file so a private store (tests, tools) never creates the program's own one.
    if (defaults.filePath() != Defaults::standardFilePath())
        return;
    QMetaObject::invokeMethod(
        &AppNotifications::instance(),
        [] { AppNotifications::instance().post(QStringLiteral("KeyVaultStore.didChange")); }, Qt::QueuedConnection);
}

std::optional<QJsonObject> jsonObject(const QByteArray &bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// A "type" that is a string other than "service_account" marks another kind of credential; a
// missing or non-string "type" passes.
bool isOtherCredentialType(const QJsonObject &o) {
    const std::optional<QString> type = JsonReader(o).lenientString(u"type");
    return type && *type != QLatin1String("service_account");
}

KeyVaultEntry newEntry(const QString &id, KeyVaultEntry::Kind kind, const QString &label, const QString &path) {
    KeyVaultEntry e;
    e.id = id;
    e.kind = kind;
    e.label = label;
    e.originPath = QFileInfo(path).absoluteFilePath();
    e.originBookmark = FileBookmark::make(path);
    e.addedAt = QDateTime::currentDateTimeUtc();
    return e;
}

Outcome storeAndSave(KeyVaultEntry newValue, const QByteArray &bytes, Defaults &defaults, KeyVaultBackend &backend) {
    // The body a replaced entry names now: a newer key of the same account has the same id (a
    // service account's e-mail), so the keyring must get it back when the new entry is not saved.
    std::optional<QByteArray> replacedBody;
    if (entry(newValue.id, defaults).has_value()) {
        KeyVaultBackend::Lookup replaced = backend.lookUp(newValue.id);
        // A body the keyring did not answer for could not be put back: nothing replaces it.
        if (replaced.status == KeyVaultBackend::Lookup::Status::unanswered)
            return Outcome::failed(Reason::keychainStoreFailed);
        if (replaced.status == KeyVaultBackend::Lookup::Status::found)
            replacedBody = std::move(replaced.bytes);
    }
    newValue.storedInVault = backend.store(bytes, newValue.id);
    if (!newValue.storedInVault)
        return Outcome::failed(Reason::keychainStoreFailed);
    if (!upsert(newValue, defaults)) {
        // No body without its entry, and no entry with another key's body: the keyring goes back
        // to what the stored list names.
        if (replacedBody)
            backend.store(*replacedBody, newValue.id);
        else
            backend.remove(newValue.id);
        return Outcome::failed(Reason::listNotSaved);
    }
    return Outcome::added(newValue);
}

} // namespace

// --- The entry list ---

QList<KeyVaultEntry> loadEntries(const Defaults &defaults) {
    const auto bytes = defaults.data(entriesKey);
    if (!bytes)
        return {};
    return KeyVaultEntry::decodeList(*bytes).value_or(QList<KeyVaultEntry>{});
}

namespace {

// The list with other changes of the settings (others), in one write.
bool writeEntries(const QList<KeyVaultEntry> &entries, QJsonObject others, Defaults &defaults) {
    // The list reads as empty when it cannot be decoded; its bytes (perhaps a newer program's)
    // are kept aside before this save replaces them.
    if (defaults.contains(entriesKey)) {
        const auto stored = defaults.data(entriesKey);
        if (!stored || !KeyVaultEntry::decodeList(*stored))
            if (!defaults.preserveUnreadable(entriesKey))
                return false;
    }
    others.insert(entriesKey, Defaults::dataValue(KeyVaultEntry::encodeList(entries)));
    if (!defaults.setValues(others))
        return false;
    announceChange(defaults);
    return true;
}

} // namespace

bool saveEntries(const QList<KeyVaultEntry> &entries, Defaults &defaults) { return writeEntries(entries, {}, defaults); }

std::optional<KeyVaultEntry> entry(const QString &id, const Defaults &defaults) {
    for (const KeyVaultEntry &e : loadEntries(defaults))
        if (e.id == id)
            return e;
    return std::nullopt;
}

bool upsert(const KeyVaultEntry &newValue, Defaults &defaults) {
    QList<KeyVaultEntry> entries = loadEntries(defaults);
    bool replaced = false;
    for (KeyVaultEntry &e : entries) {
        if (e.id == newValue.id) {
            e = newValue;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        entries << newValue;
    return saveEntries(entries, defaults);
}

bool removeFromList(const QString &id, Defaults &defaults) {
    QList<KeyVaultEntry> entries = loadEntries(defaults);
    entries.removeIf([&](const KeyVaultEntry &e) { return e.id == id; });
    QJsonObject selection;
    if (defaults.value(selectedKey).isString() && defaults.string(selectedKey) == id)
        selection.insert(selectedKey, QJsonValue());
    return writeEntries(entries, selection, defaults);
}

Removal remove(const QString &id, KeyVaultBackend &backend, Defaults &defaults) {
    // The list first: when it cannot be written, the entry and its body both stay, never an
    // entry without its body.
    if (!removeFromList(id, defaults))
        return Removal::listNotSaved;
    return backend.remove(id) ? Removal::removed : Removal::bodyLeft;
}

// --- Import ---

QString message(Reason reason, const QString &why) {
    switch (reason) {
    case Reason::notServiceAccount:
        return KeyVaultTexts::tr("서비스 계정 JSON 이 아닙니다 (`type` 이 `service_account` 가 아님).");
    case Reason::missingClientEmail:
        return KeyVaultTexts::tr("JSON 에 `client_email` 이 없습니다.");
    case Reason::missingPrivateKey:
        return KeyVaultTexts::tr("JSON 에 `private_key` 가 없습니다.");
    case Reason::missingKeyID:
        return KeyVaultTexts::tr("파일 이름에서 Key ID 를 읽지 못했습니다. `AuthKey_<Key ID>.p8` 모양이어야 합니다.");
    case Reason::unreadableFile:
        return KeyVaultTexts::tr("키 파일을 읽지 못했습니다.");
    case Reason::keychainStoreFailed:
        // Nothing of the key is kept when its body cannot go in the keyring, so nothing is promised.
        //: %2 is the keyring again, with its particle: "시스템 키링을".
        return KeyVaultTexts::tr("%1에 키를 넣지 못해 등록하지 않았습니다. %2 쓸 수 있는지 확인한 뒤 다시 추가하세요.")
            .arg(Keychain::storeName(), TextRules::withParticle(Keychain::storeName(), TextRules::Particle::object));
    case Reason::listNotSaved:
        if (!why.isEmpty())
            //: %1 is the system's reason: "디스크 공간이 부족합니다".
            return KeyVaultTexts::tr("키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다: %1").arg(why);
        return KeyVaultTexts::tr("키 목록을 설정 파일에 저장하지 못해 등록하지 않았습니다. 디스크 공간을 확인하세요.");
    }
    return {};
}

QString BatchReport::summary() const {
    QStringList parts;
    if (!added.isEmpty()) parts << KeyVaultTexts::tr("%1개를 등록했습니다").arg(added.size());
    if (!skipped.isEmpty()) parts << KeyVaultTexts::tr("%1개는 이미 있어서 건너뛰었습니다").arg(skipped.size());
    if (!failed.isEmpty()) parts << KeyVaultTexts::tr("%1개를 넣지 못했습니다").arg(failed.size());
    if (parts.isEmpty()) return KeyVaultTexts::tr("등록한 키가 없습니다.");
    return parts.join(QStringLiteral(" · "));
}

QString keyID(const QString &fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || fileName.mid(dot + 1).compare(QLatin1String("p8"), Qt::CaseInsensitive) != 0)
        return {};
    const QString base = fileName.left(dot);
    const QLatin1String prefix("AuthKey_");
    if (!base.startsWith(prefix) || base.size() <= prefix.size())
        return {};
    const QString id = base.mid(prefix.size());
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool asciiAlnum = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
        if (!asciiAlnum)
            return {};
    }
    return id;
}

std::optional<GooglePreview> googlePreview(const QByteArray &bytes) {
    const auto o = jsonObject(bytes);
    if (!o || isOtherCredentialType(*o))
        return std::nullopt;
    const JsonReader r(*o);
    GooglePreview preview{TextRules::trimmed(r.text(u"client_email"), TrimSet::whitespace),
                          TextRules::trimmed(r.text(u"project_id"), TrimSet::whitespace),
                          TextRules::trimmed(r.text(u"private_key_id"), TrimSet::whitespace)};
    if (preview.clientEmail.isEmpty())
        return std::nullopt;
    return preview;
}

Outcome parseServiceAccount(const QString &path, const QString &label, bool replaceExisting, Defaults &defaults,
                            KeyVaultBackend &backend) {
    const auto bytes = PrivateFile::readKey(path);
    if (!bytes)
        return Outcome::failed(Reason::unreadableFile);
    const auto o = jsonObject(*bytes);
    if (!o || isOtherCredentialType(*o))
        return Outcome::failed(Reason::notServiceAccount);
    const JsonReader r(*o);
    if (TextRules::trimmed(r.text(u"client_email"), TrimSet::whitespace).isEmpty())
        return Outcome::failed(Reason::missingClientEmail);
    if (TextRules::trimmed(r.text(u"private_key"), TrimSet::whitespace).isEmpty())
        return Outcome::failed(Reason::missingPrivateKey);
    const GooglePreview preview = *googlePreview(*bytes);
    const QString id = QStringLiteral("google.") + preview.clientEmail;
    if (const auto existing = entry(id, defaults); existing && !replaceExisting)
        return Outcome::alreadyPresent(*existing);
    KeyVaultEntry e = newEntry(id, KeyVaultEntry::Kind::googleServiceAccount, label, path);
    e.googleClientEmail = preview.clientEmail;
    e.googleProjectID = preview.projectID;
    e.googlePrivateKeyID = preview.privateKeyID;
    return storeAndSave(e, *bytes, defaults, backend);
}

Outcome importP8(const QString &path, const QString &issuerID, bool replaceExisting, Defaults &defaults,
                 KeyVaultBackend &backend) {
    const QString key = keyID(QFileInfo(path).fileName());
    if (key.isEmpty())
        return Outcome::failed(Reason::missingKeyID);
    const auto bytes = PrivateFile::readKey(path);
    if (!bytes)
        return Outcome::failed(Reason::unreadableFile);
    const QString id = QStringLiteral("apple.") + key;
    if (const auto existing = entry(id, defaults); existing && !replaceExisting)
        return Outcome::alreadyPresent(*existing);
    KeyVaultEntry e = newEntry(id, KeyVaultEntry::Kind::appleP8, QString(), path);
    e.appleIssuerID = TextRules::trimmed(issuerID);
    e.appleKeyID = key;
    return storeAndSave(e, *bytes, defaults, backend);
}

QList<Found> scanFolder(const QString &folder, const Defaults &defaults) {
    QSet<QString> ids;
    for (const KeyVaultEntry &e : loadEntries(defaults))
        ids.insert(e.id);
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return {};
    QFileInfoList items = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(items.begin(), items.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    QList<Found> found;
    for (const QFileInfo &item : items) {
        const QString extension = item.suffix().toLower();
        if (extension == QLatin1String("p8")) {
            const QString key = keyID(item.fileName());
            if (key.isEmpty())
                continue;
            found << Found{item.absoluteFilePath(), KeyVaultEntry::Kind::appleP8, key, std::nullopt,
                           ids.contains(QStringLiteral("apple.") + key)};
        } else if (extension == QLatin1String("json")) {
            // A service-account key is a few kilobytes; a large JSON file is something else and
            // is not read whole.
            const auto bytes = PrivateFile::readKey(item.absoluteFilePath());
            const auto preview = bytes ? googlePreview(*bytes) : std::nullopt;
            if (!preview)
                continue;
            found << Found{item.absoluteFilePath(), KeyVaultEntry::Kind::googleServiceAccount, QString(), preview,
                           ids.contains(QStringLiteral("google.") + preview->clientEmail)};
        }
    }
    return found;
}

BatchReport importFound(const QList<Found> &found, const QString &issuerID, Defaults &defaults,
                        KeyVaultBackend &backend) {
    BatchReport report;
    for (const Found &key : found) {
        const Outcome outcome = key.kind == KeyVaultEntry::Kind::googleServiceAccount
                                    ? parseServiceAccount(key.path, QString(), key.alreadyRegistered, defaults, backend)
                                    : importP8(key.path, issuerID, key.alreadyRegistered, defaults, backend);
        const QString fileName = QFileInfo(key.path).fileName();
        switch (outcome.kind) {
        case Outcome::Kind::added: report.added << outcome.entry.displayName(); break;
        case Outcome::Kind::alreadyPresent: report.skipped << fileName; break;
        case Outcome::Kind::failed: report.failed.insert(fileName, message(outcome.reason, defaults.writeError())); break;
        }
    }
    return report;
}

QString firstAppleIssuerID(const Defaults &defaults) {
    for (const KeyVaultEntry &e : loadEntries(defaults))
        if (e.kind == KeyVaultEntry::Kind::appleP8 && !e.appleIssuerID.isEmpty())
            return e.appleIssuerID;
    return {};
}

// --- Where a body lives ---

bool originalFileExists(const KeyVaultEntry &e) {
    return !e.originPath.isEmpty() && (QFileInfo::exists(e.originPath) || QFileInfo(e.originPath).isSymLink());
}

StorageState storageState(const KeyVaultEntry &e, KeyVaultBackend &backend) {
    // The keyring is asked once: a locked keyring can make every call slow.
    return *storageState(e, backend.lookUp(e.id).status);
}

std::optional<StorageState> storageState(const KeyVaultEntry &e, std::optional<KeyVaultBackend::Lookup::Status> keyring) {
    using Status = KeyVaultBackend::Lookup::Status;
    if (e.storedInVault && keyring == Status::found)
        return StorageState::inKeychain;
    // A key the vault never stored, read from its file, needs no answer from the keyring; one it
    // stored is read from its file while that is there, whatever the keyring says.
    if ((!e.storedInVault || keyring) && originalFileExists(e))
        return StorageState::sourceFile;
    if (!keyring)
        return std::nullopt;
    switch (*keyring) {
    case Status::found: return StorageState::inKeychain;
    case Status::notFound: return StorageState::missing;
    case Status::unanswered: return StorageState::unanswered;
    }
    return StorageState::unanswered;
}

QString storageBadgeText(StorageState state) {
    switch (state) {
    case StorageState::inKeychain:
        return KeyVaultTexts::tr("%1에 보관됨").arg(Keychain::shortName());
    case StorageState::sourceFile:
        return KeyVaultTexts::tr("파일 위치 사용 중");
    case StorageState::missing:
        return KeyVaultTexts::tr("키 없음");
    case StorageState::unanswered:
        //: %1 is the keyring's short name: "키링".
        return KeyVaultTexts::tr("%1 응답 없음").arg(Keychain::shortName());
    }
    return {};
}

QString storageStateText(StorageState state, const QString &why) {
    switch (state) {
    case StorageState::inKeychain:
        return KeyVaultTexts::tr("키 본문이 %1에 있습니다. 원본 파일을 지우거나 옮겨도 계속 쓸 수 있습니다.")
            .arg(Keychain::storeName());
    case StorageState::sourceFile:
        //: %1 and %2 are the keyring with its particles: "키링이", "키링으로".
        return KeyVaultTexts::tr(
                   "아직 %1 아니라 원본 파일 경로로 읽습니다. 원본을 옮기면 끊어집니다 — %2 옮겨 두세요.")
            .arg(TextRules::withParticle(Keychain::shortName(), TextRules::Particle::subject),
                 TextRules::withParticle(Keychain::shortName(), TextRules::Particle::toward));
    case StorageState::missing:
        return KeyVaultTexts::tr("원본 파일도 %1에도 없습니다. 백업 파일이 없다면 이 키는 다시 쓸 수 없습니다.")
            .arg(Keychain::shortName());
    case StorageState::unanswered:
        //: %1 is the keyring, %2 its reason (a sentence), %3 the keyring with its particle: "키링을".
        return KeyVaultTexts::tr("%1에서 키 본문을 읽지 못했습니다: %2 키가 없어진 것은 아닙니다 — %3 잠금 해제하거나 "
                                 "실행한 뒤 이 화면을 다시 여세요.")
            .arg(Keychain::storeName(), why.isEmpty() ? KeyVaultTexts::tr("이유를 알려 주지 않았습니다.") : why,
                 TextRules::withParticle(Keychain::shortName(), TextRules::Particle::object));
    }
    return {};
}

namespace {

// Why a key file that is there did not read, as the system says it: its open's reason, else that
// it is no regular file. Opened without blocking, as a FIFO would hold the caller.
QString unreadableReason(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SystemErrorText::describe(errno);
    ::close(fd);
    return KeyVaultTexts::tr("일반 파일이 아닙니다");
}

} // namespace

std::optional<QString> storeSourceBody(const KeyVaultEntry &e, KeyVaultBackend &backend) {
    const QString shown = QDir::toNativeSeparators(e.originPath);
    if (e.originPath.isEmpty() || !originalFileExists(e))
        //: %1 is the key's source file.
        return KeyVaultTexts::tr("원본 파일(%1)이 없습니다").arg(shown);
    const OutsideFile::Result file = OutsideFile::read(e.originPath, PrivateFile::maxSecretFileSize);
    switch (file.status) {
    case OutsideFile::Status::ok:
        break;
    case OutsideFile::Status::missing:
        return KeyVaultTexts::tr("원본 파일(%1)이 없습니다").arg(shown);
    case OutsideFile::Status::unreadable:
        //: %1 is the key's source file, %2 the system's reason.
        return KeyVaultTexts::tr("원본 파일(%1)을 읽지 못했습니다: %2").arg(shown, unreadableReason(e.originPath));
    case OutsideFile::Status::tooLarge:
    case OutsideFile::Status::notText:
        return OutsideFile::refusal(shown, file.status, PrivateFile::maxSecretFileSize);
    }
    if (file.bytes.isEmpty())
        //: %1 is the key's source file.
        return KeyVaultTexts::tr("원본 파일(%1)이 비어 있습니다").arg(shown);
    if (const std::optional<QString> refusal = backend.storeExplained(file.bytes, e.id))
        //: %1 is the keyring, %2 the keyring's reason.
        return KeyVaultTexts::tr("%1에 넣지 못했습니다: %2")
            .arg(Keychain::storeName(), refusal->isEmpty() ? KeyVaultTexts::tr("이유를 알려 주지 않았습니다") : *refusal);
    return std::nullopt;
}

bool markStoredInVault(const QString &id, Defaults &defaults) {
    std::optional<KeyVaultEntry> e = entry(id, defaults);
    if (!e)
        return false;
    e->storedInVault = true;
    return upsert(*e, defaults);
}

bool moveIntoKeychain(const QString &id, Defaults &defaults, KeyVaultBackend &backend, QString *why) {
    const auto e = entry(id, defaults);
    if (!e || e->storedInVault)
        return false;
    if (const std::optional<QString> refusal = storeSourceBody(*e, backend)) {
        if (why)
            *why = *refusal;
        return false;
    }
    if (markStoredInVault(id, defaults))
        return true;
    if (why)
        *why = defaults.writeError();
    return false;
}

// --- Backup ---

QString exportFolderName(const QDateTime &date) {
    return QStringLiteral("dovenrik-keys-") + DateText::day(date);
}

ExportResult exportKeys(const QList<KeyVaultEntry> &entries, const QString &folder, KeyVaultBackend &backend) {
    ExportResult result;
    int madeError = 0;
    if (!QFileInfo(folder).isDir()) {
        // A folder made here holds nothing but key files: owner only. A folder the user chose
        // that already exists keeps its mode.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
            madeError = errno;
    }
    if (!QFileInfo(folder).isDir()) {
        //: %1 is the folder's path, %2 the system's reason.
        const QString message = KeyVaultTexts::tr("백업 폴더(%1)를 만들지 못했습니다: %2")
                                    .arg(folder, SystemErrorText::describe(madeError ? madeError : ENOTDIR));
        for (const KeyVaultEntry &e : entries) {
            result.failed.insert(e.displayName(), message);
            result.unwritten << e.displayName();
        }
        return result;
    }
    QSet<QString> usedNames;
    for (const KeyVaultEntry &e : entries) {
        const KeyVaultBackend::Lookup read = backend.lookUp(e.id);
        if (read.status == KeyVaultBackend::Lookup::Status::unanswered) {
            //: %1 is the keyring, %2 its reason.
            result.failed.insert(e.displayName(), KeyVaultTexts::tr("%1에서 읽지 못했습니다: %2")
                                                      .arg(Keychain::storeName(),
                                                           read.why.isEmpty() ? KeyVaultTexts::tr("이유를 알려 주지 않았습니다.")
                                                                              : read.why));
            result.unwritten << e.displayName();
            continue;
        }
        const std::optional<QByteArray> body =
            read.status == KeyVaultBackend::Lookup::Status::found ? std::optional(read.bytes) : std::nullopt;
        if (!body || body->isEmpty()) {
            result.failed.insert(
                e.displayName(),
                KeyVaultTexts::tr("%1에 없습니다 — 원본 파일을 직접 골라 주세요.").arg(Keychain::shortName()));
            continue;
        }
        QString name = KeyVaultMaterial::fileName(e);
        if (usedNames.contains(name)) {
            const QFileInfo parts(name);
            name = parts.completeBaseName() + QLatin1Char('-') + KeyVaultMaterial::safeFileName(e.id) + QLatin1Char('.') +
                   parts.suffix();
        }
        const QString path = QDir(folder).filePath(name);
        StoredText why;
        if (!PrivateFile::write(path, *body, &why)) {
            //: %1 is the system's reason: "디스크 공간이 부족합니다".
            result.failed.insert(e.displayName(), KeyVaultTexts::tr("파일을 쓰지 못했습니다: %1").arg(why.text()));
            result.unwritten << e.displayName();
            continue;
        }
        usedNames.insert(name);
        result.written << path;
    }
    return result;
}

// --- Migration ---

MigrationResult migrateIfNeeded(Defaults &defaults, KeyVaultBackend &backend) {
    MigrationResult result;
    if (defaults.value(migratedKey).isString())
        return result;
    QList<KeyVaultEntry> entries = loadEntries(defaults);
    bool triedStore = false;
    for (KeyVaultEntry &e : entries) {
        if (e.storedInVault)
            continue;
        const auto bytes = originalFileExists(e) ? PrivateFile::readKey(e.originPath) : std::nullopt;
        if (!bytes) {
            result.withoutSource << e.id;
            continue;
        }
        triedStore = true;
        if (backend.store(*bytes, e.id)) {
            e.storedInVault = true;
            result.moved << e.id;
        } else {
            result.failed << e.id;
        }
    }
    if (triedStore)
        saveEntries(entries, defaults);
    if (result.failed.isEmpty())
        defaults.setString(migratedKey, QStringLiteral("1"));
    return result;
}

} // namespace KeyVault
