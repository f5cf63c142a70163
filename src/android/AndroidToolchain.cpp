#include "android/AndroidToolchain.h"

#include "platform/AppPaths.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace AndroidToolchain {
namespace {

bool isDirectory(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

// The sdk.dir value of the project's local.properties; nullopt when the file cannot be read
// as UTF-8 text.
std::optional<QString> localPropertiesSDKDir(const QString &projectFolder) {
    QFile file(QDir(projectFolder).filePath(QStringLiteral("local.properties")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // Horizontal blanks only around "=": a bare "sdk.dir=" must not take the next line's text.
    static const QRegularExpression pattern(QStringLiteral(R"(^\h*sdk\.dir\h*=\h*(.+?)\s*$)"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || match.capturedStart(1) < 0)
        return QString();
    QString value = match.captured(1);
    value.replace(QStringLiteral("\\:"), QStringLiteral(":"));
    value.replace(QStringLiteral("\\="), QStringLiteral("="));
    value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return TextRules::trimmed(value, TextRules::TrimSet::whitespace);
}

QStringList entryNames(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::NoSort);
}

struct Candidate {
    QString path;
    QString source;
};

} // namespace

int numericCompare(const QString &a, const QString &b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            QStringView ra = QStringView(a).mid(i, ei - i), rb = QStringView(b).mid(j, ej - j);
            while (ra.size() > 1 && ra.front() == QLatin1Char('0'))
                ra = ra.mid(1);
            while (rb.size() > 1 && rb.front() == QLatin1Char('0'))
                rb = rb.mid(1);
            if (ra.size() != rb.size())
                return ra.size() < rb.size() ? -1 : 1;
            if (const int c = ra.compare(rb); c != 0)
                return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool buildToolsVersionOrder(const QString &a, const QString &b) {
    const bool aNumber = !a.isEmpty() && QChar::isNumber(a.toUcs4().first());
    const bool bNumber = !b.isEmpty() && QChar::isNumber(b.toUcs4().first());
    if (aNumber != bNumber)
        return aNumber;
    const qsizetype da = a.indexOf(QLatin1Char('-')), db = b.indexOf(QLatin1Char('-'));
    const QString mainA = da < 0 ? a : a.left(da), mainB = db < 0 ? b : b.left(db);
    if (const int c = numericCompare(mainA, mainB); c != 0)
        return c > 0;
    if (da < 0 || db < 0)
        return da < 0 && db >= 0;
    return numericCompare(a.mid(da + 1), b.mid(db + 1)) > 0;
}

SDKInfo discoverSDK(const std::optional<QString> &projectFolder) {
    SDKInfo info;
    QList<Candidate> candidates;
    if (projectFolder) {
        if (const auto sdkDir = localPropertiesSDKDir(*projectFolder)) {
            info.localPropertiesExists = true;
            info.localPropertiesSDKDir = *sdkDir;
            if (!sdkDir->isEmpty())
                candidates << Candidate{*sdkDir, QStringLiteral("local.properties")};
        }
    }
    for (const char *variable : {"ANDROID_HOME", "ANDROID_SDK_ROOT"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            candidates << Candidate{value, QString::fromLatin1(variable)};
    }
#ifdef Q_OS_MACOS
    candidates << Candidate{QDir::homePath() + QStringLiteral("/Library/Android/sdk"),
                            QCoreApplication::translate("AndroidToolchain", "기본 위치 (~/Library/Android/sdk)")};
#else
    // Android Studio's own default on Linux.
    candidates << Candidate{QDir::homePath() + QStringLiteral("/Android/Sdk"),
                            QCoreApplication::translate("AndroidToolchain", "기본 위치 (~/Android/Sdk)")};
#endif
    info.path = AppPaths::expandTilde(candidates.first().path);
    info.source = candidates.first().source;
    for (const Candidate &candidate : candidates) {
        const QString expanded = AppPaths::expandTilde(candidate.path);
        if (!isDirectory(expanded))
            continue;
        info.path = expanded;
        info.source = candidate.source;
        info.exists = true;
        break;
    }
    if (!info.exists)
        return info;
    for (const QString &name : entryNames(QDir(info.path).filePath(QStringLiteral("platforms"))))
        if (name.startsWith(QLatin1String("android-")))
            info.platforms << name;
    std::stable_sort(info.platforms.begin(), info.platforms.end(),
                     [](const QString &a, const QString &b) { return numericCompare(a, b) > 0; });
    for (const QString &name : entryNames(QDir(info.path).filePath(QStringLiteral("build-tools"))))
        if (!name.startsWith(QLatin1Char('.')))
            info.buildTools << name;
    std::stable_sort(info.buildTools.begin(), info.buildTools.end(), buildToolsVersionOrder);
    return info;
}

} // namespace AndroidToolchain
