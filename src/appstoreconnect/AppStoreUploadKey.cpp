#include "appstoreconnect/AppStoreUploadKey.h"

#include "platform/AppPaths.h"
#include "platform/PrivateFile.h"
#include "platform/SafePath.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AppStoreUploader {
namespace {

StoredText systemErrorText(int error) { return SystemErrorText::storedDescribe(error); }

// The whole file, or nothing when it cannot be read, is empty, is no regular file or is too
// large for a key (a .p8 key is a few hundred bytes).
std::optional<QByteArray> readKeyFile(const QString &path) {
    if (path.isEmpty())
        return std::nullopt;
    return PrivateFile::readKey(path);
}

// Something is at the key path: a moved or deleted key file leaves nothing there.
bool keyFileExists(const QString &path) { return !path.isEmpty() && QFileInfo::exists(path); }

QByteArray keyBody(const Credentials &credentials, const KeyBodySource &vault) {
    // The file the user chose wins while it is there; one that is empty or cannot be read is an
    // error of its own, never silently replaced by a body that may belong to another key.
    if (keyFileExists(credentials.keyPath)) {
        if (const auto body = readKeyFile(credentials.keyPath))
            return *body;
        throw UploaderError::unreadableKeyFile(credentials.keyPath);
    }
    // A file that is gone is no reason to fail while the vault holds the key's body: the user
    // imported exactly this key there.
    const auto stored = vault ? vault(QStringLiteral("apple.") + credentials.keyID) : std::nullopt;
    if (!stored || stored->isEmpty())
        throw UploaderError::unreadableKeyFile(credentials.keyPath);
    return *stored;
}

} // namespace

// The key's errors reach an upload's record, which words them when shown. lupdate files a text
// of a member function under its class, so each names its context.
UploaderError UploaderError::invalidKeyID(const QString &keyID) {
    const char *text = QT_TRANSLATE_NOOP("AppStoreUploader", "App Store Connect API 키 ID 형식을 확인하세요: %1");
    return {Kind::invalidKeyID, StoredText::translated("AppStoreUploader", text).arg(StoredText::outside(keyID))};
}
UploaderError UploaderError::unreadableKeyFile(const QString &keyPath) {
    const char *text = QT_TRANSLATE_NOOP("AppStoreUploader", "API 키 파일(.p8)을 읽을 수 없습니다: %1");
    return {Kind::unreadableKeyFile, StoredText::translated("AppStoreUploader", text).arg(StoredText::outside(keyPath))};
}
UploaderError UploaderError::keyCopyFailed(const StoredText &detail) {
    const char *text = QT_TRANSLATE_NOOP("AppStoreUploader", "API 키 파일을 private_keys 폴더에 복사하지 못했습니다: %1");
    return {Kind::keyCopyFailed, StoredText::translated("AppStoreUploader", text).arg(detail)};
}
UploaderError UploaderError::missingKeyID() {
    const char *text = QT_TRANSLATE_NOOP("AppStoreUploader", "App Store Connect API 키 ID 가 비어 있습니다. 프로파일 탭 › "
                                                             "프로파일 다운로드에서 API 키를 확인하세요.");
    return {Kind::missingKeyID, StoredText::translated("AppStoreUploader", text)};
}

void ensurePermissions(mode_t mode, const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    const mode_t current = ::stat(name.constData(), &info) == 0 ? (info.st_mode & 0777) : 0777;
    if (current == mode)
        return;
    if (::chmod(name.constData(), mode) != 0)
        throw UploaderError::keyCopyFailed(systemErrorText(errno));
}

QString prepareKey(const Credentials &credentials, const QString &keyFolder, const KeyBodySource &vault) {
    const QString &keyID = credentials.keyID;
    if (keyID.isEmpty())
        throw UploaderError::missingKeyID();
    // The Key ID becomes a file name: nothing in it may lead out of the folder.
    if (keyID.contains(QLatin1Char('/')) || keyID.contains(QLatin1String("..")))
        throw UploaderError::invalidKeyID(keyID);
    for (const QChar c : keyID)
        if (c.isSpace())
            throw UploaderError::invalidKeyID(keyID);

    const QByteArray body = keyBody(credentials, vault);

    const QString fileName = QStringLiteral("AuthKey_") + keyID + QStringLiteral(".p8");
    const QString filePath = QDir(keyFolder).filePath(fileName);
    if (!QFileInfo::exists(keyFolder)) {
        const QByteArray name = QFile::encodeName(keyFolder);
        if (!QDir().mkpath(QFileInfo(keyFolder).absolutePath()) || (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST))
            throw UploaderError::keyCopyFailed(systemErrorText(errno));
    }
    ensurePermissions(0700, keyFolder);

    if (const auto existing = readKeyFile(filePath); existing && *existing == body) {
        ensurePermissions(0600, filePath);
        return keyFolder;
    }
    if (StoredText reason; !PrivateFile::write(filePath, body, &reason))
        throw UploaderError::keyCopyFailed(reason);
    ensurePermissions(0600, filePath);
    return keyFolder;
}

PreparedKey vaultKey(const Credentials &credentials, const KeyBodySource &vault) {
    if (keyFileExists(credentials.keyPath)) {
        if (!readKeyFile(credentials.keyPath))
            throw UploaderError::unreadableKeyFile(credentials.keyPath);
        return {credentials, std::nullopt};
    }
    if (credentials.keyID.isEmpty())
        throw UploaderError::missingKeyID();
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("upload-key"));
    if (folder.isEmpty())
        throw UploaderError::keyCopyFailed(StoredText::outside(QDir::tempPath()));
    try {
        // Only the vault can give the body now; the missing file is not asked again.
        Credentials fromVault = credentials;
        fromVault.keyPath.clear();
        prepareKey(fromVault, folder, vault);
        fromVault.keyPath = QDir(folder).filePath(QStringLiteral("AuthKey_") + credentials.keyID + QStringLiteral(".p8"));
        return {fromVault, folder};
    } catch (const UploaderError &error) {
        SafePath::removeInside(folder, QFileInfo(folder).absolutePath());
        if (error.kind() == UploaderError::Kind::unreadableKeyFile)
            throw UploaderError::unreadableKeyFile(credentials.keyPath);
        throw;
    } catch (...) {
        // The vault's own refusal (a keyring that did not answer) leaves no folder either.
        SafePath::removeInside(folder, QFileInfo(folder).absolutePath());
        throw;
    }
}

} // namespace AppStoreUploader
