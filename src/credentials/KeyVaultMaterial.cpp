#include "credentials/KeyVaultMaterial.h"

#include "platform/Keychain.h"
#include "base/TextRules.h"
#include "platform/AppPaths.h"
#include "platform/OutsideFile.h"
#include "platform/PrivateFile.h"
#include "platform/SafePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace KeyVaultMaterial {
namespace {

// Errors reach an upload's record, which words them when shown.
StoredText keyMaterialText(const char *text) {
    return StoredText::translated("KeyVaultMaterial", text);
}

StoredText failureText(Failure::Kind kind) {
    switch (kind) {
    case Failure::Kind::bodyNotFound:
        return keyMaterialText(
            "키 본문을 찾지 못했습니다. 원본 파일이 없고 보관함에도 없습니다 — 백업 파일이나 키를 다시 등록하세요.");
    case Failure::Kind::fileUnreadable:
        return keyMaterialText("키 파일을 읽지 못했습니다. 다른 앱이 옮겼거나 권한이 없을 수 있습니다.");
    case Failure::Kind::keychainUnavailable:
        return keyMaterialText("%1에 접근하지 못했습니다. 잠금 해제 후 다시 시도하세요.")
            .arg(Keychain::storedStoreName());
    }
    return {};
}

bool sourceExists(const KeyVaultEntry &entry) {
    return !entry.originPath.isEmpty() && (QFileInfo::exists(entry.originPath) || QFileInfo(entry.originPath).isSymLink());
}

bool isKeptScalar(char32_t c) {
    if (c == U'-' || c == U'_' || c == U'@')
        return true;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

Failure::Failure(Kind kind) : DovenrikError(failureText(kind)), m_kind(kind) {}

QByteArray keyData(const KeyVaultEntry &entry, KeyVaultBackend &backend) {
    if (sourceExists(entry)) {
        // A file that is there but gives nothing is an error: an older body in the keyring must
        // not silently stand in for the file the user chose.
        const OutsideFile::Result file = OutsideFile::read(entry.originPath, PrivateFile::maxSecretFileSize);
        if (file.status != OutsideFile::Status::ok || file.bytes.isEmpty())
            throw Failure(Failure::Kind::fileUnreadable);
        return file.bytes;
    }
    const KeyVaultBackend::Lookup stored = backend.lookUp(entry.id);
    // A keyring that did not answer may well hold the body: the user unlocks it, never registers
    // the key again.
    if (stored.status == KeyVaultBackend::Lookup::Status::unanswered)
        throw Failure(Failure::Kind::keychainUnavailable);
    if (stored.status != KeyVaultBackend::Lookup::Status::found || stored.bytes.isEmpty())
        throw Failure(Failure::Kind::bodyNotFound);
    return stored.bytes;
}

QString readP8Text(const KeyVaultEntry &entry, KeyVaultBackend &backend) {
    const QByteArray bytes = keyData(entry, backend);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || TextRules::trimmed(text).isEmpty())
        throw Failure(Failure::Kind::fileUnreadable);
    return text;
}

QString temporaryFolder() {
    return QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("keyvault_tmp"));
}

QString materialize(const KeyVaultEntry &entry, KeyVaultBackend &backend, const QString &folder) {
    const QByteArray bytes = keyData(entry, backend);
    if (!PrivateFile::makeFolder(folder))
        throw DovenrikError(keyMaterialText("키 임시 폴더를 만들지 못했습니다: %1").arg(StoredText::outside(folder)));
    const QString path = QDir(folder).filePath(fileName(entry));
    StoredText error;
    if (!PrivateFile::write(path, bytes, &error))
        throw DovenrikError(keyMaterialText("키 파일을 쓰지 못했습니다: %1").arg(error));
    return path;
}

void removeTemporaryFiles(const QString &path) {
    SafePath::removeTree(path);
}

QString fileName(const KeyVaultEntry &entry) {
    if (entry.kind == KeyVaultEntry::Kind::appleP8) {
        const QString safe = safeFileName(entry.appleKeyID.isEmpty() ? entry.id : entry.appleKeyID);
        return safe.isEmpty() ? QStringLiteral("key.p8") : QStringLiteral("AuthKey_") + safe + QStringLiteral(".p8");
    }
    QString safe = safeFileName(entry.googleClientEmail.isEmpty() ? entry.id : entry.googleClientEmail);
    if (safe.isEmpty())
        safe = QStringLiteral("service-account");
    return safe + QStringLiteral(".json");
}

QString safeFileName(const QString &text) {
    QString kept;
    char32_t last = 0;
    for (const char32_t c : text.toUcs4()) {
        if (c == U'.') {
            if (kept.isEmpty() || last == U'.')
                continue;
        } else if (!isKeptScalar(c)) {
            continue;
        }
        kept.append(QString::fromUcs4(&c, 1));
        last = c;
    }
    return kept;
}

Availability availability(const KeyVaultEntry &entry, KeyVaultBackend &backend) {
    if (sourceExists(entry))
        return Availability::sourceFile;
    const KeyVaultBackend::Lookup::Status status = backend.lookUp(entry.id).status;
    if (status == KeyVaultBackend::Lookup::Status::found)
        return Availability::inKeychain;
    if (!entry.storedInVault)
        return Availability::notStored;
    return status == KeyVaultBackend::Lookup::Status::unanswered ? Availability::keychainUnanswered
                                                                 : Availability::keychainMissing;
}

} // namespace KeyVaultMaterial
