#include "inspection/ArtifactInspector.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "hosttools/HostTools.h"
#include "inspection/Bundletool.h"
#include "platform/CancellationToken.h"
#include "platform/ProcessRunner.h"
#include "platform/SafePath.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <limits>
#include <mutex>

// ---- tool table ------------------------------------------------------------------------------

namespace {
std::mutex toolTableLock;
InspectionToolPaths &toolTable() {
    static InspectionToolPaths table;
    return table;
}
} // namespace

InspectionToolPaths InspectionToolPaths::current() {
    std::lock_guard lock(toolTableLock);
    return toolTable();
}

void InspectionToolPaths::setCurrent(const InspectionToolPaths &paths) {
    std::lock_guard lock(toolTableLock);
    toolTable() = paths;
}

// ---- errors ----------------------------------------------------------------------------------

// Kept as what they say, so the check's failure in the history reads in the display language.
InspectError InspectError::artifactMissing(const QString &path) {
    return {Kind::artifactMissing,
            StoredText::joined({StoredText::translated("ArtifactInspector", QT_TRANSLATE_NOOP("ArtifactInspector", "산출물 파일이 없습니다: ")),
                                StoredText::outside(path)})};
}

InspectError InspectError::unzipFailed(const StoredText &detail) {
    return {Kind::unzipFailed,
            StoredText::joined({StoredText::translated("ArtifactInspector", QT_TRANSLATE_NOOP("ArtifactInspector", "IPA 압축 해제 실패: ")),
                                detail})};
}

InspectError InspectError::appBundleMissing(const QString &ipaName) {
    return {Kind::appBundleMissing,
            StoredText::joined({StoredText::translated("ArtifactInspector",
                                                       QT_TRANSLATE_NOOP("ArtifactInspector", "Payload/*.app 을 찾지 못했습니다: ")),
                                StoredText::outside(ipaName)})};
}

InspectError InspectError::toolMissing(const QString &tool) {
    return {Kind::toolMissing,
            StoredText::translated("ArtifactInspector",
                                   //: %1 is the tool with its particle: "apksigner 를".
                                   QT_TRANSLATE_NOOP("ArtifactInspector",
                                                     "%1 찾지 못했습니다. Android 빌드 화면의 「Android SDK · bundletool」 에서 SDK 폴더를 "
                                                     "선택하거나 build-tools 설치를 확인하세요."))
                .arg(StoredText::withParticle(StoredText::outside(tool), TextRules::Particle::object))};
}

// ---- tool runs -------------------------------------------------------------------------------


ArtifactInspector::ProcessResult ArtifactInspector::runSplit(const QString &executable, const QStringList &arguments,
                                                             const std::optional<QString> &cwd,
                                                             const std::optional<QMap<QString, QString>> &environment,
                                                             std::shared_ptr<ProcessRunner::RunControl> control) {
    ProcessRunner::Options options;
    options.captureStdout = true;
    options.captureStderr = true;
    options.environment = environment;
    options.workingDirectory = cwd;
    options.timeout = InspectionToolPaths::current().runLimit;
    options.label = QFileInfo(executable).fileName();
    if (!control)
        control = std::make_shared<ProcessRunner::RunControl>();
    ProcessResult result;
    try {
        const ProcessRunner::Result run = ProcessRunner::runBlocking(executable, arguments, options, {}, control);
        result.status = run.status;
        result.standardOutput = run.standardOutput.toUtf8();
        result.standardError = run.standardError.contains(QChar::ReplacementCharacter) ? QString() : run.standardError;
    } catch (const ProcessRunner::ProcessLaunchError &error) {
        result.status = -1;
        result.standardError = error.detail();
        result.reason = error.storedDetail();
    } catch (const ProcessRunner::ProcessTimeoutError &error) {
        // A hung tool is a failed step like any other, with what it had printed.
        result.status = -1;
        result.standardOutput = error.capturedOutput().toUtf8();
        result.standardError = error.message();
        result.reason = error.storedMessage();
    } catch (const CancellationError &error) {
        result.status = -1;
        result.standardError = error.message();
        result.reason = error.storedMessage();
    }
    return result;
}

ArtifactInspector::CapturedRun ArtifactInspector::runCapturingOutput(const QString &executable,
                                                                     const QStringList &arguments,
                                                                     const QString &workingFolder,
                                                                     const QString &jdkHome,
                                                                     std::shared_ptr<ProcessRunner::RunControl> control) {
    ProcessRunner::Options options;
    options.captureStdout = true;
    options.mergeStandardError = true;
    options.environment = HostToolRun::environment(TextRules::trimmed(jdkHome));
    if (!workingFolder.isEmpty())
        options.workingDirectory = workingFolder;
    options.timeout = InspectionToolPaths::current().runLimit;
    options.label = QFileInfo(executable).fileName();
    if (!control)
        control = std::make_shared<ProcessRunner::RunControl>();
    try {
        const ProcessRunner::Result run = ProcessRunner::runBlocking(executable, arguments, options, {}, control);
        if (run.status == 0)
            return {true, run.standardOutput, std::nullopt};
        return {false, QStringLiteral("exit %1\n").arg(run.status) + run.standardOutput, std::nullopt};
    } catch (const ProcessRunner::ProcessTimeoutError &error) {
        const QString printed = TextRules::trimmed(error.capturedOutput());
        return {false, printed.isEmpty() ? error.message() : error.message() + QLatin1Char('\n') + printed,
                error.storedMessage()};
    } catch (const DovenrikError &error) {
        return {false, error.message(), error.storedMessage()};
    }
}

StoredText ArtifactInspector::CapturedRun::said() const {
    if (!reason)
        return StoredText(text);
    const QString printed = text.mid(reason->text().size());
    return printed.isEmpty() ? *reason : StoredText::joined({*reason, StoredText(printed)});
}

// ---- build-tools -----------------------------------------------------------------------------

bool ArtifactInspector::isVisibleFolder(const QString &name, const QString &base) {
    if (name.startsWith(QLatin1Char('.')))
        return false;
    return QFileInfo(QDir(base).filePath(name)).isDir();
}

std::optional<QString> ArtifactInspector::latestBuildTools(const QString &sdkPath) {
    QString path = TextRules::trimmed(sdkPath);
    if (path.isEmpty())
        return std::nullopt;
    if (path == QLatin1String("~") || path.startsWith(QStringLiteral("~/")))
        path = QDir::homePath() + path.mid(1);
    const QString buildTools = QDir(path).filePath(QStringLiteral("build-tools"));
    QStringList names;
    for (const QString &name : QDir(buildTools).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (isVisibleFolder(name, buildTools))
            names << name;
    const QStringList sorted = versionSortedNames(names);
    if (sorted.isEmpty())
        return std::nullopt;
    return QDir(buildTools).filePath(sorted.first());
}

QString ArtifactInspector::javaHome(const QString &preferred) {
    if (!TextRules::trimmed(preferred).isEmpty())
        return Bundletool::javaHome(preferred);
    struct Memo {
        std::mutex lock;
        QString environment;
        QString home;
        std::optional<std::chrono::steady_clock::time_point> at;
    };
    static Memo memo;
    const QString environment = qEnvironmentVariable("JAVA_HOME");
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard guard(memo.lock);
        if (memo.at && now - *memo.at < std::chrono::minutes(1) && memo.environment == environment)
            return memo.home;
    }
    const QString home = Bundletool::javaHome(preferred);
    std::lock_guard guard(memo.lock);
    memo.environment = environment;
    memo.home = home;
    memo.at = now;
    return home;
}

void ArtifactInspector::removeQuietly(const QString &path) {
    SafePath::removeTree(path);
}

// ---- text utilities --------------------------------------------------------------------------

QString ArtifactInspector::hexDigitsOnly(const QString &text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text.toLower()) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f'))
            result.append(c);
    }
    return result;
}

std::optional<qint64> ArtifactInspector::intAttribute(const QString &name, const QString &text) {
    const qsizetype at = text.indexOf(name + QLatin1Char('='));
    if (at < 0)
        return std::nullopt;
    qsizetype i = at + name.size() + 1;
    QString run;
    while (i < text.size() && (text.at(i).isDigit() || text.at(i) == QLatin1Char('-')) && text.at(i).unicode() < 128) {
        run.append(text.at(i));
        ++i;
    }
    return strictInteger(run);
}

std::optional<QString> ArtifactInspector::sdkRangeText(const QString &text) {
    const std::optional<qint64> minimum = intAttribute(QStringLiteral("minSdkVersion"), text);
    if (!minimum)
        return std::nullopt;
    const std::optional<qint64> maximum = intAttribute(QStringLiteral("maxSdkVersion"), text);
    if (maximum && *maximum < std::numeric_limits<qint32>::max())
        return QStringLiteral("SDK %1\u2013%2").arg(*minimum).arg(*maximum);
    return QStringLiteral("SDK %1+").arg(*minimum);
}

QString ArtifactInspector::shortDigest(const QString &digest) {
    const QString hex = hexDigitsOnly(digest);
    return hex.size() <= 16 ? hex : hex.left(16) + QChar(0x2026);
}

namespace {

struct VersionKey {
    bool isRelease = true;
    QList<qint64> components;
    QString suffix;
    QString name;
};

VersionKey versionKey(const QString &name) {
    VersionKey key;
    key.name = name;
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    const QString base = dash < 0 ? name : name.left(dash);
    key.suffix = dash < 0 ? QString() : name.mid(dash + 1);
    key.isRelease = dash < 0;
    for (const QString &piece : base.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 value = piece.toLongLong(&ok);
        key.components << (ok ? value : 0);
    }
    return key;
}

bool comesFirst(const VersionKey &a, const VersionKey &b) {
    if (a.isRelease != b.isRelease)
        return a.isRelease;
    const qsizetype count = std::max(a.components.size(), b.components.size());
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 x = i < a.components.size() ? a.components.at(i) : 0;
        const qint64 y = i < b.components.size() ? b.components.at(i) : 0;
        if (x != y)
            return x > y;
    }
    if (a.suffix != b.suffix)
        return TextRules::numericCompare(a.suffix, b.suffix) > 0;
    return a.name > b.name;
}

} // namespace

QStringList ArtifactInspector::versionSortedNames(const QStringList &names) {
    QList<VersionKey> keys;
    for (const QString &name : names)
        keys << versionKey(name);
    std::stable_sort(keys.begin(), keys.end(), comesFirst);
    QStringList result;
    for (const VersionKey &key : keys)
        result << key.name;
    return result;
}

qint64 ArtifactInspector::sizeOfFile(const QString &path) {
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

int ArtifactInspector::daysBetween(const QDateTime &target, const QDateTime &reference) {
    if (!target.isValid() || !reference.isValid())
        return 0;
    return int(reference.toLocalTime().date().daysTo(target.toLocalTime().date()));
}

QString ArtifactInspector::plistValueText(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return QString::number(value.toDouble());
    case QMetaType::QVariantList: {
        QStringList parts;
        for (const QVariant &item : value.toList())
            parts << plistValueText(item);
        return parts.join(QStringLiteral(", "));
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap(); // keys come sorted
        QStringList parts;
        for (auto it = map.begin(); it != map.end(); ++it)
            parts << it.key() + QLatin1Char('=') + plistValueText(it.value());
        return parts.join(QStringLiteral(", "));
    }
    case QMetaType::QDateTime:
        return DateText::day(value.toDateTime());
    case QMetaType::QByteArray:
        return QStringLiteral("<%1 bytes>").arg(value.toByteArray().size());
    default:
        return value.toString();
    }
}

QList<StoredText> ArtifactInspector::newEntries(const QList<StoredText> &list, const QList<StoredText> &existing) {
    const QStringList words = StoredText::texts(existing);
    QList<StoredText> result;
    for (const StoredText &entry : list)
        if (!words.contains(entry.text()))
            result << entry;
    return result;
}

ArtifactInspector::Expectation ArtifactInspector::Expectation::normalized() const {
    auto clean = [](const std::optional<QString> &text) -> std::optional<QString> {
        if (!text)
            return std::nullopt;
        const QString trimmed = TextRules::trimmed(*text);
        if (trimmed.isEmpty())
            return std::nullopt;
        return trimmed;
    };
    Expectation copy = *this;
    copy.bundleID = clean(bundleID);
    copy.version = clean(version);
    copy.build = clean(build);
    copy.distribution = clean(distribution);
    copy.teamID = clean(teamID);
    return copy;
}
