#include "storeimages/StoreImageStaging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

namespace {
struct StoreImageStagingTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreImageStaging)
};
} // namespace

StoreImageStagingCore::StoreImageStagingCore(const QObject *controller, QString folder, Seam seam)
    : m_controller(controller), m_folder(std::move(folder)), m_held(std::make_shared<Held>(Held{m_folder, {}, {}})),
      m_seam(std::move(seam)) {}

StoreImageStagingCore::~StoreImageStagingCore() = default;

void StoreImageStagingCore::sweep(const QStringList &kept, const QList<QByteArray> &namedIn) const {
    m_folder.discardAllExcept(kept, namedIn);
}

void StoreImageStagingCore::discard(const QStringList &paths) {
    const bool notesChanged = m_fit.forgetNotes(paths);
    // Only UUID-named folders directly inside the staging folder, judged on canonical paths: the
    // paths come back from stored drafts.
    QStringList now;
    for (const QString &path : paths) {
        if (!m_held->holds.contains(path))
            now << path;
        else if (!m_held->waiting.contains(path))
            m_held->waiting << path;
    }
    m_folder.discard(now);
    if (notesChanged) m_seam.changed();
}

std::shared_ptr<void> StoreImageStagingCore::holdForWrite(const QStringList &paths) {
    for (const QString &path : paths)
        ++m_held->holds[path];
    return std::shared_ptr<void>(nullptr, [held = m_held, paths](void *) {
        QStringList free;
        for (const QString &path : paths)
            if (const auto it = held->holds.find(path); it != held->holds.end() && --*it == 0) {
                held->holds.erase(it);
                if (held->waiting.removeAll(path) > 0) free << path;
            }
        held->folder.discard(free);
    });
}

std::optional<QString> StoreImageStagingCore::fitNote(const QString &path) const {
    const auto note = m_fit.notes().constFind(path);
    if (note == m_fit.notes().constEnd()) return std::nullopt;
    return *note;
}

bool StoreImageStagingCore::refuseWhileFitting() {
    if (!isFitting()) return false;
    m_seam.showError(ImageFitRun::busyRefusal());
    return true;
}

bool StoreImageStagingCore::refuseOtherFiles(const QStringList &paths) {
    QStringList refused;
    for (const QString &path : paths)
        if (!ImageFitRun::isPictureFile(path))
            refused << QFileInfo(path).fileName() + QStringLiteral(": ") +
                           StoreImageStagingTexts::tr("PNG 또는 JPEG 만 올릴 수 있습니다.");
    if (refused.isEmpty()) return false;
    m_seam.showError(refused.join(QLatin1Char('\n')));
    return true;
}

QCoro::Task<std::optional<QStringList>> StoreImageStagingCore::readDropped(QStringList paths, ResultGuard sameOwner,
                                                                           QString noPictures) {
    const std::optional<ImageFitRun::Dropped> read = co_await ImageFitRun::readDropped(paths);
    if (!sameOwner.stillCurrent() || !read) co_return std::nullopt;
    if (!read->refused.isEmpty()) {
        m_seam.showError(StoreImageStagingTexts::tr("PNG 또는 JPEG 만 담을 수 있습니다: %1")
                             .arg(read->refused.join(QStringLiteral(", "))));
        co_return std::nullopt;
    }
    if (read->taken.isEmpty()) {
        m_seam.showError(noPictures);
        co_return std::nullopt;
    }
    co_return read->taken;
}

QCoro::Task<void> StoreImageStagingCore::startBatch(QStringList paths, ImageFitRule rule) {
    const ResultGuard alive(m_controller);
    // Each file staged moves the count the pages show; they show the fit from its first file on.
    QCoro::Task<ImageFitRun::Step> starting = m_fit.start(paths, rule, m_folder.root(), [this] { m_seam.changed(); });
    m_seam.changed();
    const ImageFitRun::Step step = co_await std::move(starting);
    if (!alive.ownerAlive()) co_return;
    if (!step.ran || !step.error.isEmpty()) {
        dropDestination();
        if (!step.error.isEmpty()) m_seam.showError(step.error);
        m_seam.changed();
        placed();
        co_return;
    }
    m_seam.showError(QString());
    m_seam.changed();
    placeIfDone(step);
}

void StoreImageStagingCore::placeIfDone(const ImageFitRun::Step &step) {
    m_seam.changed(); // the fit sheet moves on to the next picture, or closes
    if (!step.finished || !hasDestination()) return;
    // Once the pictures have their place, whatever waits for them goes on.
    const auto done = qScopeGuard([this] { placed(); });
    placeFinished(step);
}

QCoro::Task<void> StoreImageStagingCore::applyFitEdit(ImageFitJob job, bool toAll) {
    const ResultGuard alive(m_controller);
    const ImageFitRun::Step step = co_await m_fit.apply(job, toAll);
    if (!alive.ownerAlive() || !step.ran) co_return;
    if (!step.error.isEmpty()) m_seam.showError(step.error);
    placeIfDone(step);
}

void StoreImageStagingCore::skipFit() {
    if (const ImageFitRun::Step step = m_fit.skip(); step.ran) placeIfDone(step);
}

void StoreImageStagingCore::skipRemainingFits() {
    if (const ImageFitRun::Step step = m_fit.skipRemaining(); step.ran) placeIfDone(step);
}

QFuture<void> StoreImageStagingCore::whenPlaced() {
    if (!m_placeWaiters) {
        m_placeWaiters = std::make_shared<QPromise<void>>();
        m_placeWaiters->start();
    }
    return m_placeWaiters->future();
}

void StoreImageStagingCore::placed() {
    if (const std::shared_ptr<QPromise<void>> waiters = std::exchange(m_placeWaiters, nullptr)) waiters->finish();
}

void StoreImageStagingCore::setImportNotice(StoreImportNotice notice) {
    m_importNotice = std::move(notice);
    m_seam.changed();
}

void StoreImageStagingCore::clearImportNotice() {
    if (!m_importNotice) return;
    m_importNotice.reset();
    m_seam.changed();
}
