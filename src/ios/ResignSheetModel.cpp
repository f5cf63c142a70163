#include "ios/ResignSheetModel.h"

#include "ios/ExportProfileMemory.h"
#include "ios/IPAArchiveExporter.h"
#include "platform/Defaults.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"
#include "provisioning/IPASigningStore.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QDateTime &distantFuture() {
    static const QDateTime date(QDate(4001, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}

ResignSheetModel::Loaded readDisk(const QString &archivePath) {
    return {IPAArchiveExporter::nestedBundles(archivePath),
            IPASigningStore::loadProfiles(IPASigningStore::profileDirectories())};
}

} // namespace

ResignSheetModel::ResignSheetModel(QUuid jobID, ResignQueue &queue, Defaults &defaults, QObject *parent)
    : QObject(parent), loader(readDisk), m_jobID(jobID), m_queue(&queue), m_defaults(defaults) {
    connect(&queue, &ResignQueue::jobsChanged, this, &ResignSheetModel::changed);
}

IPAExportMethod ResignSheetModel::exportMethod() const {
    const auto found = job();
    return found && found->isIOS ? found->exportMethod : IPAExportMethod::adHoc;
}

bool ResignSheetModel::isResignCandidate(const IPAProvisioningProfile &profile, const QString &bundleID,
                                         IPAExportMethod method, const QDateTime &now) {
    return profile.matches(bundleID) && (profile.isWildcard() || IPASigningStore::fits(profile, method)) &&
           (!profile.expirationDate || *profile.expirationDate > now);
}

QList<IPAProvisioningProfile> ResignSheetModel::candidates(const QString &bundleID) const {
    const QDateTime at = now();
    QList<IPAProvisioningProfile> kept;
    for (const IPAProvisioningProfile &profile : m_profiles)
        if (isResignCandidate(profile, bundleID, exportMethod(), at))
            kept << profile;
    const auto exact = [&](const IPAProvisioningProfile &p) { return !p.isWildcard() && p.bundleIDPattern() == bundleID; };
    std::stable_sort(kept.begin(), kept.end(), [&](const IPAProvisioningProfile &a, const IPAProvisioningProfile &b) {
        if (exact(a) != exact(b))
            return exact(a);
        return a.expirationDate.value_or(distantFuture()) > b.expirationDate.value_or(distantFuture());
    });
    return kept;
}

std::optional<IPAProvisioningProfile> ResignSheetModel::selectedProfile(const QString &bundleID) const {
    const auto it = m_selection.constFind(bundleID);
    if (it == m_selection.constEnd())
        return std::nullopt;
    for (const IPAProvisioningProfile &profile : m_profiles)
        if (profile.uuid == *it)
            return profile;
    return std::nullopt;
}

void ResignSheetModel::setChoice(const QString &bundleID, const QString &uuid) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_selection.value(bundleID) == uuid)
        return;
    m_selection.insert(bundleID, uuid);
    Q_EMIT changed();
}

QString ResignSheetModel::bundleLabel(const QString &bundleID, bool isMain) const {
    if (isMain)
        return tr("메인 앱");
    const QStringList parts = bundleID.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? tr("확장") : parts.last();
}

bool ResignSheetModel::isDone() const {
    const auto found = job();
    return m_didStart && found && found->status == IPAJobStatus::succeeded;
}

std::optional<QString> ResignSheetModel::failureText() const {
    const auto found = job();
    if (!m_didStart || !found || found->isResigning || found->status == IPAJobStatus::succeeded)
        return std::nullopt;
    // A re-sign the queue refused says why; the job's error then is still the old build's.
    if (m_refusal)
        return m_refusal;
    if (found->errorMessage.isEmpty())
        return std::nullopt;
    return found->errorMessage;
}

std::optional<QString> ResignSheetModel::archiveProblem() const {
    return m_queue ? m_queue->archiveForResign(m_jobID) : std::nullopt;
}

std::optional<QString> ResignSheetModel::validationMessage() const {
    if (m_isLoading)
        return tr("아카이브를 읽는 중입니다.");
    if (m_bundleIDs.isEmpty())
        return tr("아카이브에서 앱을 찾지 못했습니다.");
    if (const auto problem = archiveProblem())
        return problem;
    for (const QString &bundle : m_bundleIDs)
        if (!selectedProfile(bundle))
            return tr("프로파일을 고르지 않은 앱 · 확장이 있습니다.");
    return std::nullopt;
}

QMap<QString, QString> ResignSheetModel::defaultSelection(const QStringList &bundleIDs, IPAExportMethod method,
                                                          const QMap<QString, QString> &previousNames,
                                                          const QList<IPAProvisioningProfile> &profiles,
                                                          const QDateTime &now, Defaults &defaults) {
    const ExportProfileMemory memory(defaults);
    QMap<QString, QString> selection;
    for (const QString &bundle : bundleIDs) {
        QList<IPAProvisioningProfile> offered;
        for (const IPAProvisioningProfile &profile : profiles)
            if (isResignCandidate(profile, bundle, method, now))
                offered << profile;
        const auto isOffered = [&](const QString &uuid) {
            return std::any_of(offered.begin(), offered.end(), [&](const auto &p) { return p.uuid == uuid; });
        };
        std::optional<QString> chosen;
        if (previousNames.contains(bundle))
            for (const IPAProvisioningProfile &profile : offered)
                if (profile.name == previousNames.value(bundle)) {
                    chosen = profile.uuid;
                    break;
                }
        if (!chosen)
            if (const auto remembered = memory.preferredProfile(bundle, method, profiles); remembered && isOffered(remembered->uuid))
                chosen = remembered->uuid;
        if (!chosen && !offered.isEmpty()) {
            const auto best = IPASigningStore::bestProfile(bundle, method, offered, now);
            chosen = best ? best->uuid : offered.first().uuid;
        }
        if (chosen)
            selection.insert(bundle, *chosen);
    }
    return selection;
}

void ResignSheetModel::load() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (!m_isLoading || m_loadStarted)
        return;
    const auto found = job();
    if (!found)
        return; // the sheet shows that the job is gone
    m_loadStarted = true;
    const QString archive = found->archivePath;
    const QMap<QString, QString> previous = found->isIOS ? found->exportProvisioningMap : QMap<QString, QString>();
    const IPAExportMethod method = exportMethod();
    // An archive that cannot be read offers no bundles, as an empty one does.
    runOffThread([read = loader, archive] { return read(archive); })
        .then(this, [this, method, previous](const Outcome<Loaded> &loaded) {
            applyLoaded(loaded.valueOr(Loaded{}), method, previous);
        });
}

void ResignSheetModel::applyLoaded(const Loaded &loaded, IPAExportMethod method, const QMap<QString, QString> &previous) {
    m_bundleIDs = loaded.bundleIDs;
    m_profiles = loaded.profiles;
    m_selection = defaultSelection(m_bundleIDs, method, previous, m_profiles, now(), m_defaults);
    m_isLoading = false;
    Q_EMIT changed();
}

void ResignSheetModel::startResign() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (validationMessage())
        return;
    QMap<QString, QString> names;
    QMap<QString, IPAProvisioningProfile> chosen;
    for (const QString &bundle : m_bundleIDs)
        if (const auto profile = selectedProfile(bundle)) {
            names.insert(bundle, profile->name);
            chosen.insert(bundle, *profile);
        }
    const QString main = m_bundleIDs.value(0);
    ExportProfileMemory(m_defaults).remember(chosen, exportMethod());
    m_didStart = true;
    m_refusal.reset();
    const QString team = chosen.contains(main) ? chosen.value(main).teamID : QString();
    if (m_queue)
        m_queue->resign(m_jobID, main, team, names);
    // The queue marks the job at once when it starts; otherwise it refused, and the sheet says
    // why rather than show the error of the build before.
    const auto after = job();
    if (after && !after->isResigning) {
        if (const auto problem = archiveProblem())
            m_refusal = problem;
        else if (!after->canResign)
            m_refusal = tr("이 작업은 지금 다시 서명할 수 없습니다. 실패하거나 취소된 iOS 작업만 다시 서명합니다.");
        else
            m_refusal = tr("대기열이 다시 서명을 시작하지 못했습니다. 이 컴퓨터에서 iOS 빌드 도구를 쓸 수 없거나 이미 "
                           "다시 서명하는 중입니다.");
    }
    Q_EMIT changed();
}

void ResignSheetModel::cancelResign() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_queue)
        m_queue->cancelResign(m_jobID);
}

void ResignSheetModel::revealIPA() {
    const auto found = job();
    if (found && !found->artifactPath.isEmpty() && reveal)
        reveal(found->artifactPath);
}

QString ResignSheetModel::stripStatusPrefix(const QString &line) {
    QString text = line.trimmed();
    for (const char *mark : {"✅", "❌", "⚠️", "⚠", "⏹"}) {
        const QString prefix = QString::fromUtf8(mark);
        if (text.startsWith(prefix)) {
            text = text.mid(prefix.size()).trimmed();
            break;
        }
    }
    const QString rule = QStringLiteral("──");
    if (text.startsWith(rule))
        text = text.mid(rule.size());
    if (text.endsWith(rule))
        text.chop(rule.size());
    return text.trimmed();
}
