// The screenshot files the release controller stages: files and folders the user drops or picks,
// the screenshots of another language of the same version, and the fit sheet's answers for the
// pictures that do not fit their display type as they are.
#include "store/StoreReleaseController.h"

#include "base/DovenrikError.h"
#include "platform/OffThreadTask.h"
#include "store/StoreRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

namespace {
struct StoreFitNoticeTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreFitNotice)
};

bool isShotFile(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

struct DroppedFiles {
    QStringList taken;
    QStringList rejected; // names
};

// Reads the folders among the dropped paths (their pictures only, hidden entries left out).
DroppedFiles collectDropped(const QStringList &paths) {
    DroppedFiles dropped;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const QFileInfoList entries = QDir(path).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QFileInfo &entry : entries)
                if (isShotFile(entry.fileName())) dropped.taken << entry.absoluteFilePath();
        } else if (isShotFile(path)) {
            dropped.taken << path;
        } else {
            dropped.rejected << info.fileName();
        }
    }
    StagingFolder::sortAsListed(dropped.taken);
    return dropped;
}

ImageFitRule fitRuleFor(const QString &displayType) {
    const StoreDisplayType type = StoreDisplayType::lookup(displayType);
    ImageFitRule::DisplayType fitType{type.apiName, type.title, {}, type.allowsRotation};
    for (const StoreDisplayType::Size &size : type.sizes)
        fitType.sizes << PixelSize{size.width, size.height};
    return ImageFitRule::forDisplayType(fitType);
}

struct AppliedFit {
    ImageFitBatch batch;
    QString error;
};
} // namespace

QString StoreFitNotice::message(const QList<std::pair<QString, QString>> &notes) {
    if (notes.isEmpty()) return {};
    if (notes.size() == 1)
        return StoreFitNoticeTexts::tr("규격에 맞춰 담았습니다 — %1: %2").arg(notes[0].first, notes[0].second);
    return StoreFitNoticeTexts::tr("%1장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다.")
        .arg(notes.size());
}

bool StoreReleaseController::canEditShots() const {
    return m_snapshot && StoreRules::isSubmittable(m_snapshot->version.state);
}

QCoro::Task<void> StoreReleaseController::addDroppedFiles(QStringList paths, QString locale, QString displayType) {
    if (!canEditShots()) co_return;
    QPointer<StoreReleaseController> self(this);
    auto reading = runOffThread([paths] { return collectDropped(paths); });
    const Outcome<DroppedFiles> outcome = co_await reading;
    if (!self || !outcome) co_return;
    const DroppedFiles &dropped = *outcome;
    if (!dropped.rejected.isEmpty()) {
        setErrorText(tr("PNG 또는 JPEG 만 담을 수 있습니다: %1").arg(dropped.rejected.join(QStringLiteral(", "))));
        co_return;
    }
    if (dropped.taken.isEmpty()) {
        setErrorText(tr("놓은 항목에 PNG · JPEG 스크린샷이 없습니다."));
        co_return;
    }
    co_await addShotFiles(dropped.taken, locale, displayType, false);
}

QCoro::Task<void> StoreReleaseController::addShotFiles(QStringList paths, QString locale, QString displayType,
                                                       bool replacing) {
    if (!currentDraft() || m_fitBatch || m_isStagingShots) co_return;
    QStringList refused;
    for (const QString &path : paths)
        if (!isShotFile(path))
            refused << QFileInfo(path).fileName() + QStringLiteral(": ") + tr("PNG 또는 JPEG 만 올릴 수 있습니다.");
    if (!refused.isEmpty()) {
        setErrorText(refused.join(QLatin1Char('\n')));
        co_return;
    }
    const int rows = int(shotRows(locale, displayType).size());
    if ((replacing ? 0 : rows) + paths.size() > storeScreenshotsPerSet) {
        setErrorText(tr("규격마다 스크린샷은 10장까지입니다. 지금 %1장이라 %2장만 더 담을 수 있습니다.")
                         .arg(rows)
                         .arg(storeScreenshotsPerSet - rows));
        co_return;
    }
    // Reading, fitting and copying the pictures is file work: off the GUI thread, one batch at a time.
    m_isStagingShots = true;
    QPointer<StoreReleaseController> self(this);
    auto making = runOffThread([paths, rule = fitRuleFor(displayType), folder = stagingFolder()] {
        return ImageFitBatch::make(paths, rule, folder);
    });
    const Outcome<ImageFitBatch> outcome = co_await making;
    if (!self) co_return;
    m_isStagingShots = false;
    if (!outcome) {
        setErrorText(outcome.errorText());
        co_return;
    }
    setErrorText(QString());
    m_fitDestination = StoreFitDestination{locale, displayType, replacing};
    m_fitBatch = *outcome;
    emit draftsChanged();
    finishFitBatch();
}

std::optional<ImageFitRequest> StoreReleaseController::fitRequest() const {
    return m_fitBatch ? m_fitBatch->currentRequest() : std::nullopt;
}

void StoreReleaseController::storeFitBatch(ImageFitBatch batch) {
    m_fitBatch = std::move(batch);
    emit draftsChanged();
    finishFitBatch();
}

void StoreReleaseController::finishFitBatch() {
    if (!m_fitBatch) return;
    for (const ImageFitBatch::Entry &entry : m_fitBatch->entries())
        if (ImageFitBatch::isWaiting(entry)) return; // the fit sheet stays
    const QList<ImageFitBatch::FinishedFile> outputs = m_fitBatch->finishedFiles();
    m_fitBatch.reset();
    emit draftsChanged();
    if (!m_fitDestination) return;
    const StoreFitDestination destination = *m_fitDestination;
    m_fitDestination.reset();

    QList<std::pair<QString, QString>> notes;
    for (const ImageFitBatch::FinishedFile &output : outputs)
        if (output.note) {
            m_fitNotes.insert(output.path, *output.note);
            notes.append({output.fileName, *output.note});
        }
    QList<StoreShotItem> items;
    for (const StoreShotRow &row : shotRows(destination.locale, destination.displayType))
        items << row.item;
    if (destination.replacing) {
        QStringList staged;
        for (const StoreShotItem &item : items)
            if (const StoreShotItem::Local *local = item.localFile()) staged << local->path;
        discardStagedFiles(staged);
        items.clear();
    }
    for (const ImageFitBatch::FinishedFile &output : outputs)
        items << StoreShotItem::local(output.path, output.fileName);
    setShotRows(items, destination.locale, destination.displayType);
    setToast(StoreFitNotice::message(notes));
}

QCoro::Task<void> StoreReleaseController::applyFitEdit(ImageFitJob job, bool toAll) {
    if (!m_fitBatch || m_isStagingShots) co_return;
    m_isStagingShots = true;
    QPointer<StoreReleaseController> self(this);
    // Drawing and writing the pictures is file work; a failure leaves the picture under review
    // out, as a skip would.
    auto fitting = runOffThread([batch = *m_fitBatch, job, toAll]() mutable {
        AppliedFit fitted{std::move(batch), {}};
        try {
            fitted.batch.apply(job, toAll);
        } catch (const std::exception &error) {
            fitted.error = DovenrikError::describe(error);
            fitted.batch.skipCurrent();
        }
        return fitted;
    });
    const Outcome<AppliedFit> outcome = co_await fitting;
    if (!self) co_return;
    m_isStagingShots = false;
    if (!outcome) {
        setErrorText(outcome.errorText());
        co_return;
    }
    if (!outcome->error.isEmpty()) setErrorText(outcome->error);
    storeFitBatch(outcome->batch);
}

void StoreReleaseController::skipFit() {
    if (!m_fitBatch || m_isStagingShots) return;
    ImageFitBatch batch = *m_fitBatch;
    batch.skipCurrent();
    storeFitBatch(std::move(batch));
}

void StoreReleaseController::skipRemainingFits() {
    if (!m_fitBatch || m_isStagingShots) return;
    ImageFitBatch batch = *m_fitBatch;
    batch.skipRemaining();
    storeFitBatch(std::move(batch));
}

void StoreReleaseController::clearImportNotice() {
    if (!m_importNotice) return;
    m_importNotice.reset();
    emit draftsChanged();
}

void StoreReleaseController::reportShotDownload(int done, int total, const QString &label) {
    if (!m_action) return;
    m_busy->update(tr("%1 스크린샷을 받는 중… %2 / %3").arg(label).arg(done).arg(total));
}

QCoro::Task<void> StoreReleaseController::importImages(QString sourceLocale, QString targetLocale, QString displayType,
                                                       bool replacing) {
    if (!canEditShots() || !currentDraft() || m_fitBatch || m_isStagingShots || isBusy() ||
        sourceLocale == targetLocale)
        co_return;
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
    if (m_importNotice) clearImportNotice();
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
    if (!beginAction(tr("%1 스크린샷을 받는 중…").arg(sourceLocale))) co_return;
    setErrorText(QString());
    QPointer<StoreReleaseController> self(this);
    const int count = int(sources.size());
    StoreImageImport::Result result;
    bool fetched = false;
    // Named, not a temporary inside the co_await: g++ 12 would destroy the lambda twice.
    const StoreImageImport::Progress progress = [self, sourceLocale](int done, int total) {
        if (self) self->reportShotDownload(done, total, sourceLocale);
    };
    try {
        QCoro::Task<StoreImageImport::Result> fetching = StoreImageImport::fetch(sources, progress);
        result = co_await std::move(fetching);
        fetched = true;
    } catch (...) {
    }
    if (!self) co_return;
    if (!fetched) {
        setErrorText(tr("스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요."));
        endAction();
        co_return;
    }
    // The busy text stays while the downloaded files are staged.
    co_await addShotFiles(result.files, targetLocale, displayType, replacing);
    if (!self) co_return;
    if (m_errorText.isEmpty()) {
        if (unavailable > 0) {
            m_importNotice = StoreImportNotice{targetLocale, displayType,
                                               tr("%1 에서 %2장을 가져왔습니다. %3장은 App Store Connect 에서 아직 "
                                                  "처리 중이라 뺐습니다 — 처리가 끝나면 "
                                                  "다시 가져오세요.")
                                                   .arg(sourceLocale)
                                                   .arg(count)
                                                   .arg(unavailable)};
            emit draftsChanged();
        }
        if (!m_fitBatch && m_toastMessage.isEmpty())
            setToast(tr("%1 에서 %2장을 가져왔습니다. 「적용」을 누를 때 올립니다.").arg(sourceLocale).arg(count));
    }
    // The staged copies are made; the downloads' folder goes.
    if (!result.directory.isEmpty()) QDir(result.directory).removeRecursively();
    endAction();
}
