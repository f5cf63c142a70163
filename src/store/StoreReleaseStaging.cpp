// The screenshot files the release controller stages: files and folders the user drops or picks,
// the screenshots of another language of the same version, and the fit sheet's answers for the
// pictures that do not fit their display type as they are.
#include "store/StoreReleaseController.h"

#include "store/StoreRules.h"
#include "storeimages/StoreImageStaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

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

bool StoreReleaseController::canEditShots() const {
    return m_snapshot && StoreRules::isSubmittable(m_snapshot->version.state);
}

QCoro::Task<void> StoreReleaseController::addDroppedFiles(QStringList paths, QString locale, QString displayType) {
    if (!canEditShots()) co_return;
    // Files dropped on one version's set never go to another's.
    const ResultGuard sameVersion = ResultGuard(this).whileSame([this] { return currentSelection(); });
    QCoro::Task<std::optional<QStringList>> reading =
        m_images->readDropped(paths, sameVersion, tr("놓은 항목에 PNG · JPEG 스크린샷이 없습니다."));
    const std::optional<QStringList> taken = co_await std::move(reading);
    if (!taken) co_return;
    co_await addShotFiles(*taken, locale, displayType, false);
}

QCoro::Task<void> StoreReleaseController::addShotFiles(QStringList paths, QString locale, QString displayType,
                                                       bool replacing) {
    const std::optional<StoreDraft> draft = currentDraft();
    if (!draft) co_return;
    if (m_images->refuseWhileFitting() || m_images->refuseOtherFiles(paths)) co_return;
    const int rows = int(shotRows(locale, displayType).size());
    if ((replacing ? 0 : rows) + paths.size() > storeScreenshotsPerSet) {
        setErrorText(tr("규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다.")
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
    QCoro::Task<void> staging = m_images->start(paths, fitRuleFor(displayType), destination);
    co_await std::move(staging);
}

void StoreReleaseController::placeFitted(const StoreFitDestination &destination,
                                         const QList<ImageFitBatch::FinishedFile> &finished, const QString &notice) {
    QStringList fitted;
    for (const ImageFitBatch::FinishedFile &output : finished)
        fitted << output.path;
    const auto stored = m_drafts.constFind(destination.versionID);
    if (stored == m_drafts.constEnd()) {
        // The version's draft went meanwhile: the pictures have nowhere to go.
        m_images->discard(fitted);
        return;
    }
    // The set as it stands now when its version is still shown, else as its draft holds it.
    const bool shown = m_snapshot && m_snapshot->version.id == destination.versionID;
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
        m_images->discard(staged);
        items.clear();
    }
    for (const ImageFitBatch::FinishedFile &output : finished)
        items << StoreShotItem::local(output.path, output.fileName);
    changeDraftOf(destination.versionID, [&](StoreDraft &draft) {
        draft.setShotItems(items, destination.locale, destination.displayType, remoteIDs);
    });
    if (shown) setToast(notice);
}

void StoreReleaseController::reportShotDownload(int done, int total, const QString &label) {
    m_busy->update(tr("%1 스크린샷을 받는 중… %2 / %3").arg(label).arg(done).arg(total));
}

QCoro::Task<void> StoreReleaseController::importImages(QString sourceLocale, QString targetLocale, QString displayType,
                                                       bool replacing) {
    if (!canEditShots() || !currentDraft() || isBusy() || sourceLocale == targetLocale) co_return;
    if (m_images->refuseWhileFitting()) co_return;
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
    m_images->clearImportNotice();
    if (sources.isEmpty()) {
        setErrorText(
            tr("%1 의 스크린샷은 App Store Connect 에서 아직 처리 중이라 가져올 수 없습니다. 처리가 끝난 뒤 다시 "
               "해 보세요.")
                .arg(sourceLocale));
        co_return;
    }
    const int rows = int(shotRows(targetLocale, displayType).size());
    if ((replacing ? 0 : rows) + sources.size() > storeScreenshotsPerSet) {
        setErrorText(tr("규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다 — 「바꾸기」로 "
                        "가져오거나 몇 장을 빼세요.")
                         .arg(rows)
                         .arg(storeScreenshotsPerSet - rows));
        co_return;
    }
    const std::optional<Write> write = m_session.beginWrite(tr("%1 스크린샷을 받는 중…").arg(sourceLocale));
    if (!write) co_return;
    setErrorText(QString());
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
        sources, progress, ResultGuard(this).whileSame([this] { return currentSelection(); }), stage);
    const StoreImageImport::Brought brought = co_await std::move(bringing);
    if (!write->stillSelected()) co_return;
    if (brought.kind == StoreImageImport::Brought::Kind::failed) {
        setErrorText(tr("스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요."));
        co_return;
    }
    if (brought.kind != StoreImageImport::Brought::Kind::staged || !m_errorText.isEmpty()) co_return;
    if (unavailable > 0) {
        m_images->setImportNotice(
            StoreImportNotice{targetLocale, displayType,
                              tr("%1 에서 %n장을 가져왔습니다. %3장은 App Store Connect 에서 아직 "
                                 "처리 중이라 뺐습니다 — 처리가 끝나면 "
                                 "다시 가져오세요.",
                                 nullptr, int(count))
                                  .arg(sourceLocale)
                                  .arg(unavailable)});
    }
    if (!m_images->fitBatch() && m_toastMessage.isEmpty())
        setToast(tr("%1 에서 %n장을 가져왔습니다. 「적용」을 누를 때 올립니다.", nullptr, int(count)).arg(sourceLocale));
}
