// The screenshot sets of the App Store editor: the rows of a set, the files and folders the user
// drops or picks, the screenshots of another language of the same version, the fit sheet's
// answers for the pictures that do not fit their display type as they are, and the screenshots
// an apply has uploaded.

#include "store/StoreReleaseShots.h"

#include "platform/AppPaths.h"
#include "platform/BusyGate.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseEnvironment.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseStatus.h"
#include "store/StoreReleaseTexts.h"
#include "store/StoreRules.h"
#include "storeimages/StoreImageStaging.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {
ImageFitRule fitRuleFor(const QString &displayType) {
    const StoreDisplayType type = StoreDisplayType::lookup(displayType);
    ImageFitRule::DisplayType fitType{type.apiName, type.title, {}, type.allowsRotation};
    for (const StoreDisplayType::Size &size : type.sizes)
        fitType.sizes << PixelSize{size.width, size.height};
    return ImageFitRule::forDisplayType(fitType);
}
} // namespace

// ---- Rows ---------------------------------------------------------------------------------------

QString StoreShotRow::id() const {
    if (const StoreShotItem::Local *local = item.localFile()) return QStringLiteral("local:") + local->path;
    return item.remoteID();
}

QString StoreShotRow::fileName() const {
    if (const StoreShotItem::Local *local = item.localFile()) return local->fileName;
    if (remote) return remote->fileName;
    if (applied) return applied->fileName;
    return {};
}

std::optional<QUrl> StoreShotRow::thumbnailURL() const {
    if (const StoreShotItem::Local *local = item.localFile()) return QUrl::fromLocalFile(local->path);
    if (remote && remote->thumbnailURL) return remote->thumbnailURL;
    if (applied) return QUrl::fromLocalFile(applied->path);
    return std::nullopt;
}

std::optional<QUrl> StoreShotRow::imageURL() const {
    if (const StoreShotItem::Local *local = item.localFile()) return QUrl::fromLocalFile(local->path);
    if (!remote) return std::nullopt;
    return remote->previewURL ? remote->previewURL : remote->thumbnailURL;
}

StoreReleaseShots::StoreReleaseShots(const StoreReleaseEnvironment &env, StoreReleaseListing &listing,
                                     StoreReleaseDrafts &drafts, StoreReleaseStatus &status, QObject *parent)
    : QObject(parent), m_env(env), m_listing(listing), m_drafts(drafts), m_status(status),
      m_staging(std::make_unique<StoreImageStaging<StoreFitDestination>>(
          this,
          env.stagingFolder.isEmpty() ? QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("StoreStaging"))
                                      : env.stagingFolder,
          StoreImageStagingCore::Seam{[this](const QString &text) { m_status.setErrorText(text); },
                                      [this] { emit shotsChanged(); }},
          [this](const StoreFitDestination &destination, const QList<ImageFitBatch::FinishedFile> &finished,
                 const QString &notice) { placeFitted(destination, finished, notice); })) {
    // Staged pictures no draft holds any more (a fit that never finished, a program that ended
    // before it could discard them) go now, as Google Play's do at start. A draft kept aside as
    // unreadable keeps those it names.
    m_staging->sweep(drafts.heldFiles(), drafts.unreadableDrafts());
    connect(&drafts, &StoreReleaseDrafts::filesReleased, this,
            [this](const QStringList &paths) { m_staging->discard(paths); });
    // The display type chosen belongs to the version it was chosen in.
    connect(&listing, &StoreReleaseListing::versionChosen, this, [this] { m_shotDisplayType.reset(); });
}

StoreReleaseShots::~StoreReleaseShots() = default;

void StoreReleaseShots::setShotDisplayType(const std::optional<QString> &displayType) {
    if (m_shotDisplayType == displayType) return;
    m_shotDisplayType = displayType;
    emit shotsChanged();
}

QList<StoreDisplayType> StoreReleaseShots::displayTypes() const {
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    if (!snapshot) return {};
    QList<StoreDisplayType> types = StoreDisplayType::forPlatform(snapshot->version.platform);
    QSet<QString> named;
    for (const StoreDisplayType &type : types)
        named.insert(type.apiName);
    QStringList used;
    for (const QList<StoreScreenshot> &shots : snapshot->screenshots)
        for (const StoreScreenshot &shot : shots)
            if (!named.contains(shot.displayType) && !used.contains(shot.displayType)) used << shot.displayType;
    used.sort();
    for (const QString &name : used)
        types << StoreDisplayType::lookup(name);
    return types;
}

QString StoreReleaseShots::currentDisplayType() const {
    if (m_shotDisplayType) return *m_shotDisplayType;
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    if (!snapshot) return QStringLiteral("APP_DESKTOP");
    QSet<QString> used;
    for (const QList<StoreScreenshot> &shots : snapshot->screenshots)
        for (const StoreScreenshot &shot : shots)
            used.insert(shot.displayType);
    for (const StoreDisplayType &type : displayTypes())
        if (used.contains(type.apiName)) return type.apiName;
    return snapshot->version.platform == QLatin1String("IOS") ? QStringLiteral("APP_IPHONE_67")
                                                              : QStringLiteral("APP_DESKTOP");
}

QList<StoreScreenshot> StoreReleaseShots::remoteShots(const QString &locale, const QString &displayType) const {
    QList<StoreScreenshot> shots;
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    if (!snapshot) return shots;
    for (const StoreScreenshot &shot : snapshot->screenshots.value(locale))
        if (shot.displayType == displayType) shots << shot;
    return shots;
}

QList<StoreShotRow> StoreReleaseShots::shotRows(const QString &locale, const QString &displayType) const {
    const QList<StoreScreenshot> remote = remoteShots(locale, displayType);
    QMap<QString, StoreScreenshot> byID;
    QStringList remoteIDs;
    for (const StoreScreenshot &shot : remote) {
        byID.insert(shot.id, shot);
        remoteIDs << shot.id;
    }
    const std::optional<StoreDraft> draft = m_drafts.currentDraft();
    const QList<StoreShotItem> items =
        draft ? draft->shotItems(locale, displayType, remoteIDs) : storeRemoteItems(remoteIDs);
    QList<StoreShotRow> rows;
    for (const StoreShotItem &item : items) {
        if (item.localFile()) {
            rows << StoreShotRow{item, std::nullopt, std::nullopt};
        } else if (byID.contains(item.remoteID())) {
            rows << StoreShotRow{item, byID.value(item.remoteID()), std::nullopt};
        } else if (m_appliedShots.contains(item.remoteID())) {
            rows << StoreShotRow{item, std::nullopt, m_appliedShots.value(item.remoteID())};
        }
    }
    return rows;
}

bool StoreReleaseShots::hasShotEdit(const QString &locale, const QString &displayType) const {
    const std::optional<StoreDraft> draft = m_drafts.currentDraft();
    return draft && draft->shotEdits && draft->shotEdits->contains(storeShotKey(locale, displayType));
}

QList<std::pair<QString, int>> StoreReleaseShots::shotCountsByLocale(const QString &excludedLocale,
                                                                     const QString &displayType) const {
    QList<std::pair<QString, int>> counts;
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    if (!snapshot) return counts;
    for (const StoreLocale &locale : snapshot->localizations) {
        if (locale.locale == excludedLocale) continue;
        if (const int count = int(shotRows(locale.locale, displayType).size()); count > 0)
            counts.append({locale.locale, count});
    }
    return counts;
}

// ---- Edits --------------------------------------------------------------------------------------

void StoreReleaseShots::setShotRows(const QList<StoreShotItem> &items, const QString &locale,
                                    const QString &displayType) {
    QStringList remoteIDs;
    for (const StoreScreenshot &shot : remoteShots(locale, displayType))
        remoteIDs << shot.id;
    m_drafts.changeDraft([&](StoreDraft &draft) { draft.setShotItems(items, locale, displayType, remoteIDs); });
}

void StoreReleaseShots::removeShot(const StoreShotItem &item, const QString &locale, const QString &displayType) {
    QList<StoreShotItem> items;
    for (const StoreShotRow &row : shotRows(locale, displayType))
        if (!(row.item == item)) items << row.item;
    setShotRows(items, locale, displayType);
    if (const StoreShotItem::Local *local = item.localFile()) m_staging->discard({local->path});
}

void StoreReleaseShots::removeAllShots(const QString &locale, const QString &displayType) {
    QStringList staged;
    for (const StoreShotRow &row : shotRows(locale, displayType))
        if (const StoreShotItem::Local *local = row.item.localFile()) staged << local->path;
    m_staging->discard(staged);
    setShotRows({}, locale, displayType);
}

void StoreReleaseShots::revertShots(const QString &locale, const QString &displayType) {
    const std::optional<StoreDraft> draft = m_drafts.currentDraft();
    if (draft && draft->shotEdits) {
        QStringList staged;
        for (const StoreShotItem &item : draft->shotEdits->value(storeShotKey(locale, displayType)).items)
            if (const StoreShotItem::Local *local = item.localFile()) staged << local->path;
        m_staging->discard(staged);
    }
    QList<StoreShotItem> remote;
    for (const StoreScreenshot &shot : remoteShots(locale, displayType))
        remote << StoreShotItem::remote(shot.id);
    setShotRows(remote, locale, displayType);
}

// ---- Staging ------------------------------------------------------------------------------------

bool StoreReleaseShots::canEditShots() const {
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    return snapshot && StoreRules::isSubmittable(snapshot->version.state);
}

QCoro::Task<void> StoreReleaseShots::addDroppedFiles(QStringList paths, QString locale, QString displayType) {
    if (!canEditShots()) co_return;
    // Files dropped on one version's set never go to another's.
    const ResultGuard sameVersion = ResultGuard(this).whileSame([this] { return m_listing.selection(); });
    QCoro::Task<std::optional<QStringList>> reading =
        m_staging->readDropped(paths, sameVersion, StoreReleaseTexts::tr("놓은 항목에 PNG · JPEG 스크린샷이 없습니다."));
    const std::optional<QStringList> taken = co_await std::move(reading);
    if (!taken) co_return;
    co_await addShotFiles(*taken, locale, displayType, false);
}

QCoro::Task<void> StoreReleaseShots::addShotFiles(QStringList paths, QString locale, QString displayType,
                                                  bool replacing) {
    const std::optional<StoreDraft> draft = m_drafts.currentDraft();
    if (!draft) co_return;
    if (m_staging->refuseWhileFitting() || m_staging->refuseOtherFiles(paths)) co_return;
    const int rows = int(shotRows(locale, displayType).size());
    if ((replacing ? 0 : rows) + paths.size() > storeScreenshotsPerSet) {
        m_status.setErrorText(
            StoreReleaseTexts::tr("규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다.")
                .arg(rows)
                .arg(storeScreenshotsPerSet - rows));
        co_return;
    }
    QStringList remoteIDs;
    for (const StoreScreenshot &shot : remoteShots(locale, displayType))
        remoteIDs << shot.id;
    // The pictures belong to this version's set from the first file on, however long the fit
    // sheet stays open, and an apply that sends the set waits for them.
    const StoreFitDestination destination{locale, displayType, replacing, draft->versionID, remoteIDs};
    QCoro::Task<void> staging = m_staging->start(paths, fitRuleFor(displayType), destination);
    co_await std::move(staging);
}

void StoreReleaseShots::placeFitted(const StoreFitDestination &destination,
                                    const QList<ImageFitBatch::FinishedFile> &finished, const QString &notice) {
    QStringList fitted;
    for (const ImageFitBatch::FinishedFile &output : finished)
        fitted << output.path;
    const auto stored = m_drafts.drafts().constFind(destination.versionID);
    if (stored == m_drafts.drafts().constEnd()) {
        // The version's draft went meanwhile: the pictures have nowhere to go.
        m_staging->discard(fitted);
        return;
    }
    // The set as it stands now when its version is still shown, else as its draft holds it.
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    const bool shown = snapshot && snapshot->version.id == destination.versionID;
    QStringList remoteIDs = destination.remoteIDs;
    QList<StoreShotItem> items;
    if (shown) {
        remoteIDs.clear();
        for (const StoreScreenshot &shot : remoteShots(destination.locale, destination.displayType))
            remoteIDs << shot.id;
        for (const StoreShotRow &row : shotRows(destination.locale, destination.displayType))
            items << row.item;
    } else {
        items = stored->shotItems(destination.locale, destination.displayType, remoteIDs);
    }
    if (destination.replacing) {
        QStringList staged;
        for (const StoreShotItem &item : items)
            if (const StoreShotItem::Local *local = item.localFile()) staged << local->path;
        m_staging->discard(staged);
        items.clear();
    }
    for (const ImageFitBatch::FinishedFile &output : finished)
        items << StoreShotItem::local(output.path, output.fileName);
    m_drafts.changeDraftOf(destination.versionID, [&](StoreDraft &draft) {
        draft.setShotItems(items, destination.locale, destination.displayType, remoteIDs);
    });
    if (shown) m_status.setToast(notice);
}

void StoreReleaseShots::reportShotDownload(int done, int total, const QString &label) {
    m_status.busyGate()->update(
        StoreReleaseTexts::tr("%1 스크린샷을 받는 중… %2 / %3").arg(label).arg(done).arg(total));
}

QCoro::Task<void> StoreReleaseShots::importImages(QString sourceLocale, QString targetLocale, QString displayType,
                                                  bool replacing) {
    if (!canEditShots() || !m_drafts.currentDraft() || m_status.isBusy() || sourceLocale == targetLocale) co_return;
    if (m_staging->refuseWhileFitting()) co_return;
    QList<StoreImageImport::Source> sources;
    int unavailable = 0;
    for (const StoreShotRow &row : shotRows(sourceLocale, displayType)) {
        if (const StoreShotItem::Local *local = row.item.localFile())
            sources << StoreImageImport::Source::file(local->path);
        else if (row.applied)
            sources << StoreImageImport::Source::file(row.applied->path);
        else if (row.remote && row.remote->state != QLatin1String("FAILED") && row.remote->imageURL)
            sources << StoreImageImport::Source::remote({*row.remote->imageURL}, std::nullopt, row.remote->fileName,
                                                        true);
        else
            ++unavailable;
    }
    m_staging->clearImportNotice();
    if (sources.isEmpty()) {
        m_status.setErrorText(
            StoreReleaseTexts::tr(
                "%1 의 스크린샷은 App Store Connect 에서 아직 처리 중이라 가져올 수 없습니다. 처리가 끝난 뒤 다시 "
                "해 보세요.")
                .arg(sourceLocale));
        co_return;
    }
    const int rows = int(shotRows(targetLocale, displayType).size());
    if ((replacing ? 0 : rows) + sources.size() > storeScreenshotsPerSet) {
        m_status.setErrorText(
            StoreReleaseTexts::tr(
                "규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다 — 「바꾸기」로 "
                "가져오거나 몇 장을 빼세요.")
                .arg(rows)
                .arg(storeScreenshotsPerSet - rows));
        co_return;
    }
    const std::optional<StoreReleaseListing::Write> write =
        m_listing.session().beginWrite(StoreReleaseTexts::tr("%1 스크린샷을 받는 중…").arg(sourceLocale));
    if (!write) co_return;
    m_status.setErrorText(QString());
    const int count = int(sources.size());
    const ResultGuard alive(this);
    // Named, not a temporary inside the co_await: g++ 12 would destroy the lambda twice.
    const StoreImageImport::Progress progress = [this, alive, sourceLocale](int done, int total) {
        if (alive.ownerAlive()) reportShotDownload(done, total, sourceLocale);
    };
    // The busy text stays while the downloaded files are staged.
    const std::function<QCoro::Task<void>(QStringList)> stage = [&](QStringList files) {
        return addShotFiles(std::move(files), targetLocale, displayType, replacing);
    };
    QCoro::Task<StoreImageImport::Brought> bringing = StoreImageImport::bringOver(
        sources, progress, ResultGuard(this).whileSame([this] { return m_listing.selection(); }), stage);
    const StoreImageImport::Brought brought = co_await std::move(bringing);
    if (!write->stillSelected()) co_return;
    if (brought.kind == StoreImageImport::Brought::Kind::failed) {
        m_status.setErrorText(
            StoreReleaseTexts::tr("스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요."));
        co_return;
    }
    if (brought.kind != StoreImageImport::Brought::Kind::staged || !m_status.errorText().isEmpty()) co_return;
    if (unavailable > 0) {
        m_staging->setImportNotice(
            StoreImportNotice{targetLocale, displayType,
                              StoreReleaseTexts::tr("%1 에서 %n장을 가져왔습니다. %3장은 App Store Connect 에서 아직 "
                                                    "처리 중이라 뺐습니다 — 처리가 끝나면 "
                                                    "다시 가져오세요.",
                                                    nullptr, int(count))
                                  .arg(sourceLocale)
                                  .arg(unavailable)});
    }
    if (!m_staging->fitBatch() && m_status.toastMessage().isEmpty())
        m_status.setToast(
            StoreReleaseTexts::tr("%1 에서 %n장을 가져왔습니다. 「적용」을 누를 때 올립니다.", nullptr, int(count))
                .arg(sourceLocale));
}

// ---- The uploads of a running apply -------------------------------------------------------------

bool StoreReleaseShots::fitRunsFor(const StoreSync::Plan &plan) const {
    // The destination stands from the batch's first file until its pictures have their place.
    const std::optional<StoreFitDestination> &destination = m_staging->destination();
    const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot();
    if (!destination || !snapshot || destination->versionID != snapshot->version.id) return false;
    const QString key = storeShotKey(destination->locale, destination->displayType);
    return std::any_of(plan.shotChanges.begin(), plan.shotChanges.end(),
                       [&](const StoreSync::ShotChange &change) { return change.key() == key; });
}

void StoreReleaseShots::endUploads() {
    QStringList uploaded;
    for (const StoreAppliedShot &shot : std::as_const(m_appliedShots))
        uploaded << shot.path;
    m_staging->discard(uploaded);
    m_appliedShots.clear();
    m_status.setUploadProgress(std::nullopt);
    emit shotsChanged();
}
