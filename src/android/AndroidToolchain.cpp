#include "android/AndroidToolchain.h"

#include "android/GradleRegex.h"
#include "base/DovenrikError.h"
#include "platform/AppPaths.h"
#include "platform/JavaProperties.h"
#include "platform/ProjectFile.h"
#include "platform/OutsideFile.h"
#include "platform/TextLines.h"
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

// A local.properties holds a path or two; a larger one is not the project's.
constexpr qint64 largestLocalProperties = 1024 * 1024;

bool isDirectory(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

// The sdk.dir value of the project's local.properties; nullopt when the file cannot be read
// as UTF-8 text.
std::optional<QString> localPropertiesSDKDir(const QString &projectFolder) {
    const OutsideFile::Result file =
        OutsideFile::read(QDir(projectFolder).filePath(QStringLiteral("local.properties")), largestLocalProperties);
    if (file.status != OutsideFile::Status::ok)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.bytes);
    if (decoder.hasError())
        return std::nullopt;
    // Read as the Android Gradle plugin reads it (Java's properties rules: the last sdk.dir wins,
    // ":" and blanks separate too, escapes such as "C\\:" resolve).
    const std::optional<QList<JavaProperties::Entry>> entries = JavaProperties::read(text);
    const JavaProperties::Entry *entry = entries ? JavaProperties::last(*entries, QStringLiteral("sdk.dir")) : nullptr;
    if (!entry)
        return QString();
    return TextRules::trimmed(entry->value, TextRules::TrimSet::whitespace);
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

SDKInfo discoverSDK(const std::optional<QString> &projectFolder, const HostTools &host) {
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
    candidates << Candidate{host.androidSDKDefault.path, host.androidSDKDefault.label};
    for (const HostTools::Folder &packaged : host.androidSDKPackaged)
        candidates << Candidate{packaged.path, packaged.label};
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

namespace AndroidToolchain {
namespace {

bool isLineBreak(QChar c) { return TextLines::isBreak(c.unicode()); }

} // namespace

void writeLocalPropertiesSDKDir(const QString &projectFolder, const QString &sdkPath) {
    const QString path = QDir(projectFolder).filePath(QStringLiteral("local.properties"));
    // A line break would end the value and turn the rest of the path into a line of its own.
    if (std::any_of(sdkPath.begin(), sdkPath.end(), isLineBreak))
        throw DovenrikError(
            QCoreApplication::translate("AndroidToolchain", "SDK 경로에 줄바꿈이 들어 있어 local.properties 에 쓰지 않았습니다"));
    QString escaped = sdkPath;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    const QString entry = QStringLiteral("sdk.dir=") + escaped;

    QStringList lines;
    bool replaced = false;
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        const OutsideFile::Result file = OutsideFile::read(path, largestLocalProperties);
        if (file.status != OutsideFile::Status::ok)
            throw DovenrikError(OutsideFile::refusal(QStringLiteral("local.properties"), file.status, largestLocalProperties));
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(file.bytes);
        // Rewriting a file we could not decode would lose what it holds.
        if (decoder.hasError())
            throw DovenrikError(QCoreApplication::translate(
                "AndroidToolchain", "local.properties 가 UTF-8 텍스트가 아니라 바꾸지 않았습니다: %1")
                                    .arg(path));
        // The entry Gradle reads is the last sdk.dir, continuation lines included; it is replaced
        // where it stands.
        QString edited = text;
        if (const std::optional<QList<JavaProperties::Entry>> entries = JavaProperties::read(text))
            if (const JavaProperties::Entry *existing = JavaProperties::last(*entries, QStringLiteral("sdk.dir"))) {
                edited.replace(existing->start, existing->end - existing->start, entry);
                replaced = true;
            }
        // CR LF is one break: a file written on Windows must not gain an empty line at every write.
        lines = TextLines::split(edited, {TextLines::Ends::lfCr, true, true});
    }
    if (!replaced) {
        if (lines.isEmpty())
            lines << QCoreApplication::translate("AndroidToolchain",
                                                 "## Dovenrik 가 생성한 파일입니다. 버전 관리에 넣지 마세요.");
        lines << entry;
    }
    QString text = lines.join(QLatin1Char('\n'));
    qsizetype begin = 0, end = text.size();
    while (begin < end && isLineBreak(text.at(begin)))
        ++begin;
    while (end > begin && isLineBreak(text.at(end - 1)))
        --end;
    text = text.mid(begin, end - begin) + QLatin1Char('\n');
    QString why;
    switch (ProjectFile::write(projectFolder, path, text.toUtf8(), &why)) {
    case ProjectFile::Result::written:
        return;
    case ProjectFile::Result::outside:
    case ProjectFile::Result::readOnly:
        throw DovenrikError(why);
    case ProjectFile::Result::failed:
        break;
    }
    throw DovenrikError(QCoreApplication::translate("AndroidToolchain", "local.properties 를 쓰지 못했습니다: %1").arg(why));
}

} // namespace AndroidToolchain
