#pragma once

#include "base/DovenrikError.h"
#include "ota/AndroidOTAConfig.h"

#include <QByteArray>
#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

// The Android over-the-air set: an install page that downloads the APK and a QR code, written
// beside a copy of the APK. Android installs from a plain browser download, so there is no
// manifest. The functions keep no state; write blocks on file I/O and runs off the GUI thread.
namespace AndroidOTADistribution {

// What the page says about the app; the controller fills it from the APK and the form.
struct AppInfo {
    QString packageName;
    QString versionName;
    QString versionCode;
    QString appName;  // never blank when the controller makes it
    QString minSdk;   // decimal API level, possibly blank
    QStringList notes;
    std::optional<QByteArray> iconPNG;

    friend bool operator==(const AppInfo &, const AppInfo &) = default;
};

struct Output {
    std::optional<QString> pageURL; // none without a page, or when the APK address has a query
    QString apkURL;                 // the final download address, the page's link
    std::optional<QString> htmlPath;
    std::optional<QString> qrPath;
    std::optional<QString> qrContent;
    QString sha256;
    QStringList warnings;

    friend bool operator==(const Output &, const Output &) = default;
};

class OTAError : public DovenrikError {
public:
    enum class Kind { notAPK, invalidSettings };
    static OTAError notAPK(const QString &fileName);
    static OTAError invalidSettings(const QString &message);
    Kind kind() const { return m_kind; }

private:
    OTAError(Kind kind, const QString &message) : DovenrikError(message), m_kind(kind) {}
    Kind m_kind;
};

// The first problem that blocks writing, or none.
std::optional<QString> validate(const AndroidOTAConfig &config);
// At most one note for the form; empty whenever validate reports a problem.
QStringList consistencyWarnings(const AndroidOTAConfig &config);

// The page text; builds nothing on disk.
QString installPageHTML(const AppInfo &info, const QString &title, const QString &subtitle,
                        const QString &downloadURL, qint64 size, const QString &sha256,
                        const std::optional<QString> &qrFileName, const std::optional<QByteArray> &brandIcon,
                        const QDateTime &date);

// Writes "<APK name>.install.html" and "<APK name>.qr.png" (as asked) into outputFolder, or the
// APK's own folder, replacing older files. A second write into the same folder waits. A failed
// file write removes what this call had written. Throws OTAError, or the OTA file errors.
Output write(const QString &apkPath, const AppInfo &info, const AndroidOTAConfig &config,
             const std::optional<QByteArray> &brandIcon, const std::optional<QString> &outputFolder,
             const QDateTime &date);

} // namespace AndroidOTADistribution
