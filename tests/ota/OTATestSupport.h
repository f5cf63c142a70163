#pragma once

#include "ota/AndroidOTADistribution.h"
#include "ota/OTADistribution.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

// Helpers of the OTA tests: artifacts to write sets for, and readers of what was written.
namespace OTATest {

// A file with some bytes under the name an artifact would have.
inline QString makeArtifact(const QString &path, qsizetype size = 4096) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    TestSupport::writeFile(path, bytes);
    return path;
}

// The iOS set the page tests write: an app of the given name at ipaPath, with its change lines.
inline OTADistribution::SetRequest mosaicSet(const QString &ipaPath, const QString &appName, const QStringList &changelog) {
    OTADistribution::SetRequest request;
    request.ipaPath = ipaPath;
    request.bundleID = QStringLiteral("com.example.app");
    request.version = QStringLiteral("1.2.0");
    request.build = QStringLiteral("42");
    request.appName = appName;
    request.changelog = changelog;
    request.config.ipaURL = QStringLiteral("https://host/dl/");
    return request;
}

// The Android app the page tests write pages for.
inline AndroidOTADistribution::AppInfo ledgerApp(const QStringList &notes = {}) {
    AndroidOTADistribution::AppInfo info;
    info.packageName = QStringLiteral("com.example.ledger");
    info.versionName = QStringLiteral("3.0");
    info.versionCode = QStringLiteral("300");
    info.appName = QStringLiteral("Ledger");
    info.minSdk = QStringLiteral("26");
    info.notes = notes;
    return info;
}

inline QString sha256Of(const QString &path) {
    return QString::fromLatin1(QCryptographicHash::hash(TestSupport::readFile(path), QCryptographicHash::Sha256).toHex());
}

// What a phone camera reads from a QR PNG (empty when zbarimg is missing or reads nothing).
inline QString decodeQR(const QString &pngPath) {
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), pngPath});
    zbar.waitForFinished(20000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}
inline bool hasZbar() { return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(); }

// A parsed property list and lookups by path ("items/0/assets/1/url").
class Plist {
public:
    explicit Plist(const QByteArray &xml) {
        plist_t root = nullptr;
        plist_from_xml(xml.constData(), static_cast<uint32_t>(xml.size()), &root);
        m_root.reset(root);
    }
    bool isValid() const { return m_root != nullptr; }
    plist_t node(const QString &path) const {
        plist_t current = m_root.get();
        for (const QString &piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (!current)
                return nullptr;
            bool isIndex = false;
            const uint index = piece.toUInt(&isIndex);
            current = isIndex && plist_get_node_type(current) == PLIST_ARRAY
                          ? plist_array_get_item(current, index)
                          : plist_dict_get_item(current, piece.toUtf8().constData());
        }
        return current;
    }
    // The string at path, or "<none>".
    QString text(const QString &path) const {
        plist_t found = node(path);
        if (!found || plist_get_node_type(found) != PLIST_STRING)
            return QStringLiteral("<none>");
        char *value = nullptr;
        plist_get_string_val(found, &value);
        const QString out = QString::fromUtf8(value);
        free(value);
        return out;
    }
    int count(const QString &path) const {
        plist_t found = node(path);
        if (!found)
            return -1;
        return plist_get_node_type(found) == PLIST_ARRAY ? static_cast<int>(plist_array_get_size(found))
                                                         : static_cast<int>(plist_dict_get_size(found));
    }

private:
    std::unique_ptr<void, decltype(&plist_free)> m_root{nullptr, &plist_free};
};

} // namespace OTATest
