#include "jobs/JobQueueFormat.h"

#include "base/TextRules.h"
#include "history/BuildRecord.h"
#include "history/HistoryTexts.h"
#include "inspection/AndroidDetailsPresentation.h"
#include "platform/ByteCountText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace JobQueueFormat {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("JobQueueFormat", text); }

using TextRules::TrimSet;

bool inspectAfterBuild(const IPAJob &job) {
    if (const IPAJobSpec *s = job.spec.ipa())
        return s->inspectAfterBuild;
    if (const APKJobSpec *s = job.spec.apk())
        return s->inspectAfterBuild;
    return true;
}

bool isBusyPostProcessing(const IPAJob &job) { return job.isInstalling || job.isUploading || job.isResigning; }

} // namespace

bool InspectionDisplay::operator==(const InspectionDisplay &other) const {
    return kind == other.kind && inspection == other.inspection && rerunning == other.rerunning && text == other.text;
}

InspectionDisplay inspectionDisplay(const IPAJob &job) {
    InspectionDisplay d;
    if (job.inspection) {
        d.kind = InspectionDisplay::Kind::inspected;
        d.inspection = job.inspection;
        d.rerunning = job.isInspecting;
    } else if (job.isInspecting) {
        d.kind = InspectionDisplay::Kind::inspecting;
    } else if (const QString error = TextRules::trimmed(job.inspectionError.text(), TrimSet::whitespaceAndNewlines);
               !error.isEmpty()) {
        d.kind = InspectionDisplay::Kind::failed;
        d.text = error;
    } else {
        d.kind = InspectionDisplay::Kind::missing;
        d.text = inspectAfterBuild(job)
                     ? tr("검사 결과가 없습니다. 「검사」로 서명 · 버전 · 권한을 확인할 수 있습니다.")
                     : tr("빌드 후 검사가 꺼져 있습니다. 「검사」로 지금 확인할 수 있습니다.");
    }
    return d;
}

std::optional<QString> reinspectFailureText(const IPAJob &job) {
    const QString error = TextRules::trimmed(job.inspectionError.text(), TrimSet::whitespaceAndNewlines);
    if (!job.inspection || job.isInspecting || error.isEmpty())
        return std::nullopt;
    return tr("다시 검사 실패 · %1 (아래는 이전 검사 결과)").arg(error);
}

std::optional<QString> activityText(const IPAJob &job) {
    if (job.status == IPAJobStatus::running)
        return tr("실행 중");
    if (job.isInstalling)
        return tr("설치 중");
    if (job.isUploading)
        return tr("업로드 중");
    if (job.isInspecting)
        return tr("검사 중");
    return std::nullopt;
}

QString clockText(IsoDate::Micros date, const QTimeZone &zone) {
    const QTime t = IsoDate::toDateTime(date).toTimeZone(zone).time();
    const int h = t.isValid() ? t.hour() : 0;
    const int m = t.isValid() ? t.minute() : 0;
    const int s = t.isValid() ? t.second() : 0;
    return QString::asprintf("%02d:%02d:%02d", h, m, s);
}

std::optional<QString> timeRangeText(std::optional<IsoDate::Micros> start, std::optional<IsoDate::Micros> end,
                                     IPAJobStatus status, const QTimeZone &zone) {
    if (!start)
        return std::nullopt;
    const QString from = clockText(*start, zone);
    if (!end)
        return status == IPAJobStatus::running ? tr("%1 → 진행 중").arg(from) : tr("%1 시작").arg(from);
    const double seconds = std::max(0.0, std::chrono::duration<double>(*end - *start).count());
    return tr("%1 → %2 · 소요 %3").arg(from, clockText(*end, zone), BuildRecord::durationText(seconds));
}

bool hasClearableJobs(const QList<IPAJob> &jobs) {
    return std::any_of(jobs.begin(), jobs.end(),
                       [](const IPAJob &j) { return IPAJobStatuses::isFinished(j.status) && !isBusyPostProcessing(j); });
}

QString clearFinishedLabel(const QList<IPAJob> &jobs) {
    const bool clearable = hasClearableJobs(jobs);
    const bool busy =
        std::any_of(jobs.begin(), jobs.end(), [](const IPAJob &j) { return j.isInstalling || j.isUploading; });
    if (clearable)
        return busy ? tr("끝난 작업을 목록에서 지웁니다 (설치 · 업로드 중인 작업은 남깁니다)")
                    : tr("끝난 작업을 목록에서 지웁니다");
    return busy ? tr("설치 · 업로드 중인 작업은 지우지 않습니다") : tr("끝난 작업이 없습니다");
}

QString uploadTargetText(const IPAJob &job, bool isPlay) {
    if (!isPlay)
        return tr("App Store Connect 에 IPA 를 업로드합니다 (altool · 팀 API 키)");
    const APKJobSpec *s = job.spec.apk();
    const QString track = s ? TextRules::trimmed(s->play.track, TrimSet::whitespaceAndNewlines) : QString();
    return track.isEmpty() ? tr("Google Play 에 AAB 를 업로드합니다")
                           : tr("Google Play %1 트랙에 AAB 를 업로드합니다").arg(track);
}

std::optional<UploadRow> uploadRow(const IPAJob &job) {
    const std::optional<JobUploadTarget> target = job.uploadTarget();
    if (!target)
        return std::nullopt;
    UploadRow row;
    row.target = *target;
    if (job.isUploading)
        row.state = UploadState::uploading;
    else if (!job.uploadSucceeded)
        row.state = UploadState::notUploaded;
    else
        row.state = *job.uploadSucceeded ? UploadState::uploaded : UploadState::failed;
    const QString summary = TextRules::trimmed(job.uploadSummary.text(), TrimSet::whitespaceAndNewlines);
    if (job.isUploading)
        row.summary = tr("업로드 중…");
    else if (!summary.isEmpty())
        row.summary = uploadSummaryText(summary, *target == JobUploadTarget::play);
    else
        row.summary = tr("업로드 안 함");
    if (job.canStartUpload())
        row.actionTitle = job.uploadSucceeded ? tr("다시 업로드") : tr("업로드");
    row.isUploading = job.isUploading;
    row.targetDescription = uploadTargetText(job, *target == JobUploadTarget::play);
    return row;
}

std::pair<QString, QString> fileKind(const QString &path) {
    struct Kind {
        const char *suffix;
        const char *label;
        const char *symbol;
    };
    static const Kind kinds[] = {
        {".dsyms.zip", "dSYM", "ladybug"},
        {".native-debug-symbols.zip", QT_TRANSLATE_NOOP("JobQueueFormat", "네이티브 심볼"), "cpu"},
        {".mapping.txt", "mapping", "map"},
        {".manifest.plist", "OTA manifest", "list.bullet.rectangle"},
        {".install.html", QT_TRANSLATE_NOOP("JobQueueFormat", "설치 페이지"), "globe"},
        {".qr.png", "QR", "qrcode"},
        {".inspection.json", QT_TRANSLATE_NOOP("JobQueueFormat", "검사 결과"), "checklist"},
        {".xcarchive", QT_TRANSLATE_NOOP("JobQueueFormat", "아카이브"), "archivebox"},
        {".ipa", "IPA", "shippingbox"},
        {".apk", "APK", "shippingbox"},
        {".aab", "AAB", "shippingbox"},
        {".txt", QT_TRANSLATE_NOOP("JobQueueFormat", "메타데이터"), "doc.text"},
    };
    const QString name = QFileInfo(path).fileName().toLower();
    for (const Kind &k : kinds)
        if (name.endsWith(QLatin1String(k.suffix)))
            return {tr(k.label), QString::fromLatin1(k.symbol)};
    return {QString(), QStringLiteral("doc")};
}

QList<FileEntry> fileEntries(const QString &artifactPath, const QString &metadataPath, const QStringList &extraPaths,
                             const QMap<QString, qint64> &sizes) {
    QList<FileEntry> entries;
    QSet<QString> seen;
    for (const QString &candidate : QStringList{artifactPath, metadataPath} + extraPaths) {
        const QString path = TextRules::trimmed(candidate, TrimSet::whitespaceAndNewlines);
        if (path.isEmpty() || seen.contains(path))
            continue;
        seen.insert(path);
        const auto [kind, symbol] = fileKind(path);
        const auto size = sizes.find(path);
        entries.append({path, QFileInfo(path).fileName(), kind, symbol,
                        size == sizes.end() ? QStringLiteral("—") : ByteCountText::file(*size)});
    }
    return entries;
}

QString stripStatusPrefix(const QString &line) {
    // Blanks and tabs only: a status line keeps its line breaks.
    const QString t = TextRules::trimmed(line, TrimSet::spacesAndTabs);
    for (const QString &mark : {QStringLiteral("✅"), QStringLiteral("❌"), QStringLiteral("⚠️"), QStringLiteral("⚠"),
                               QStringLiteral("⏹")}) {
        if (t.startsWith(mark)) {
            const QString rest = TextRules::trimmed(t.mid(mark.size()), TrimSet::spacesAndTabs);
            return rest.isEmpty() ? line : rest;
        }
    }
    if (t.startsWith(QStringLiteral("──"))) {
        qsizetype from = 0;
        qsizetype to = t.size();
        auto rule = [](QChar c) { return c == u'─' || c == u' '; };
        while (from < to && rule(t[from]))
            ++from;
        while (to > from && rule(t[to - 1]))
            --to;
        if (to > from)
            return t.mid(from, to - from);
    }
    return line;
}

QStringList lastLines(const QString &text, int count) {
    if (count <= 0 || text.isEmpty())
        return {};
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\v\f\r\u0085\u2028\u2029]"));
    QStringList pieces = text.split(breaks);
    while (!pieces.isEmpty() && TextRules::trimmed(pieces.last(), TrimSet::spacesAndTabs).isEmpty())
        pieces.removeLast();
    return pieces.mid(std::max<qsizetype>(0, pieces.size() - count));
}

QString installHelpText(const IPAJob &job, const std::optional<QString> &reuseWarning) {
    if (job.isInstalling)
        return tr("기기에 설치하는 중입니다");
    if (reuseWarning)
        return *reuseWarning;
    switch (job.installAvailability.kind) {
    case InstallAvailability::Kind::checking: return tr("설치 가능 여부를 확인하는 중입니다");
    case InstallAvailability::Kind::available: return tr("연결된 기기에 설치합니다");
    case InstallAvailability::Kind::unavailable: return job.installAvailability.reason;
    }
    return {};
}

std::optional<QString> preferredDeviceID(const std::optional<QString> &selectedID,
                                         const QList<DeviceInstaller::Device> &devices) {
    if (selectedID) {
        for (const DeviceInstaller::Device &d : devices)
            if (d.id == *selectedID && d.isAvailable)
                return d.id;
    }
    for (const DeviceInstaller::Device &d : devices)
        if (d.isAvailable)
            return d.id;
    return std::nullopt;
}

bool canInstall(const IPAJob &job, const std::optional<DeviceInstaller::Device> &device,
                const std::optional<QString> &blockingText) {
    return device && device->isAvailable && job.status == IPAJobStatus::succeeded && !blockingText &&
           job.installAvailability.kind == InstallAvailability::Kind::available && !job.isInstalling;
}

std::optional<QString> deviceStateHint(const DeviceInstaller::Device &device) {
    if (device.isAvailable)
        return std::nullopt;
    if (device.platform == AppPlatform::android) {
        if (device.state == QLatin1String("unauthorized"))
            return tr("기기에서 USB 디버깅 허용 창을 승인한 뒤 새로고침하세요.");
        if (device.state == QLatin1String("offline"))
            return tr("USB 케이블을 다시 연결하거나 adb 를 다시 시작한 뒤 새로고침하세요.");
        return tr("기기를 다시 연결한 뒤 새로고침하세요.");
    }
    if (!device.pairingState.isEmpty() && device.pairingState != QLatin1String("paired"))
        return tr("기기 잠금을 풀고 「이 컴퓨터를 신뢰」를 허용한 뒤 새로고침하세요.");
    return tr("기기 잠금을 풀고 USB 로 다시 연결한 뒤 새로고침하세요.");
}

QString noDeviceHint(AppPlatform platform) {
    return platform == AppPlatform::android ? tr("USB 디버깅을 켠 기기를 연결하고 기기에서 디버깅을 허용하세요.")
                                            : tr("iOS 17 이상 기기를 USB 로 연결하고 「이 컴퓨터를 신뢰」를 허용하세요.");
}

std::optional<QString> aabInstallNote(const QString &artifactPath) {
    if (QFileInfo(artifactPath).suffix().toLower() != QLatin1String("aab"))
        return std::nullopt;
    return tr("AAB 는 bundletool 로 universal APK 를 만들어 디버그 키스토어로 서명한 뒤 설치합니다. 서명이 다른 앱이 "
              "이미 있으면 먼저 지워야 합니다.");
}

} // namespace JobQueueFormat
