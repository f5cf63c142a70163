#pragma once

#include "platform/ResultGuard.h"
#include "storeediting/StagingFolder.h"
#include "storeimages/ImageFitBatch.h"
#include "storeimages/ImageFitRun.h"
#include "storeimages/StoreImageImport.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The pictures a store controller stages for upload: the staging folder (swept at start, each
// discard limited to its own item folders), the one fit batch at a time with the fit sheet's
// answers, the notes of fitted files, and the notice an import leaves above a list. Both store
// controllers hold one, as they hold the editing session; each says where the finished pictures
// of a batch go.
class StoreImageStagingCore {
public:
    // What the owning controller shows.
    struct Seam {
        // The owner's error line; an empty text clears it.
        std::function<void(const QString &)> showError;
        // The fit sheet, the fit notes or the import notice changed.
        std::function<void()> changed;
    };

    // controller: the object that holds this piece, which results come back to. folder: the
    // staging folder of this store.
    StoreImageStagingCore(const QObject *controller, QString folder, Seam seam);
    StoreImageStagingCore(const StoreImageStagingCore &) = delete;
    StoreImageStagingCore &operator=(const StoreImageStagingCore &) = delete;
    virtual ~StoreImageStagingCore();

    const QString &folder() const { return m_folder.root(); }
    // Removes every staged picture but those still held (by the drafts, or named in the bytes of
    // drafts kept aside as unreadable: StagingFolder::discardAllExcept); run at start.
    void sweep(const QStringList &kept, const QList<QByteArray> &namedIn = {}) const;
    // Staged files lose their fit notes and their folders; nothing outside the staging folder goes,
    // and a failure leaves the file for the next discard. A file a write holds goes once the last
    // hold on it does.
    void discard(const QStringList &paths);
    // Keeps these staged files while the returned hold lives: a write reads them until it ends,
    // whatever the user takes out meanwhile. The hold may outlive this piece.
    [[nodiscard]] std::shared_ptr<void> holdForWrite(const QStringList &paths);

    const std::optional<ImageFitBatch> &fitBatch() const { return m_fit.batch(); }
    // The picture the fit sheet shows now; none without a batch.
    std::optional<ImageFitRequest> fitRequest() const { return m_fit.currentRequest(); }
    // The fit sheet's answers.
    QCoro::Task<void> applyFitEdit(ImageFitJob job, bool toAll);
    void skipFit();
    void skipRemainingFits();
    // Staged path → what was done to fit it.
    const QMap<QString, QString> &fitNotes() const { return m_fit.notes(); }
    std::optional<QString> fitNote(const QString &path) const;

    // From a batch's first file until its pictures have their place: no other batch may start.
    bool isFitting() const { return m_fit.isBusy() || hasDestination(); }
    // How many of a starting batch's files are staged, of how many; none once its file work is done.
    std::optional<ImageFitRun::Progress> fitProgress() const { return m_fit.progress(); }
    // While a batch runs: says so in the error line and answers true.
    bool refuseWhileFitting();
    // Answers true, naming the files in the error line, when any of paths is no PNG or JPEG.
    bool refuseOtherFiles(const QStringList &paths);
    // The PNG and JPEG files among dropped files and folders, in the order a file manager lists
    // them; none, with the reason in the error line, when anything else was dropped or nothing
    // usable was. noPictures: the reason when nothing usable was. sameOwner: taken when the
    // drop came; files dropped for one owner never go to another.
    QCoro::Task<std::optional<QStringList>> readDropped(QStringList paths, ResultGuard sameOwner, QString noPictures);

    // Finished once the running batch's pictures have their place, or it ended without any
    // (cancelled when the controller goes first).
    QFuture<void> whenPlaced();

    const std::optional<StoreImportNotice> &importNotice() const { return m_importNotice; }
    void setImportNotice(StoreImportNotice notice);
    void clearImportNotice();

protected:
    // Stages the files under the destination the caller has just taken.
    QCoro::Task<void> startBatch(QStringList paths, ImageFitRule rule);
    const QObject *controller() const { return m_controller; }

private:
    virtual bool hasDestination() const = 0;
    virtual void dropDestination() = 0;
    // Hands the finished pictures to the destination taken when the batch started, and forgets it.
    virtual void placeFinished(const ImageFitRun::Step &step) = 0;
    // Once nothing waits for the user any more, the pictures go to their place.
    void placeIfDone(const ImageFitRun::Step &step);
    void placed();

    // The staged files writes hold, and the discards that wait for them; shared with the holds.
    struct Held {
        StagingFolder folder;
        QMap<QString, int> holds; // path → how many writes hold it
        QStringList waiting;      // discarded while held
    };

    const QObject *m_controller;
    StagingFolder m_folder;
    std::shared_ptr<Held> m_held;
    Seam m_seam;
    ImageFitRun m_fit;
    std::shared_ptr<QPromise<void>> m_placeWaiters;
    std::optional<StoreImportNotice> m_importNotice;
};

// The same for one store's destination: where the pictures of a batch go (an App Store set of a
// version, a Google Play image kind of an app or the slot of one image), taken when the batch's
// work starts and handed back with the pictures once the fit sheet is done with them.
template <typename Destination> class StoreImageStaging : public StoreImageStagingCore {
public:
    // Puts the finished pictures (possibly none) where the destination says; the toast naming the
    // pictures that were changed to fit comes with them.
    using Place =
        std::function<void(const Destination &, const QList<ImageFitBatch::FinishedFile> &, const QString &notice)>;

    StoreImageStaging(const QObject *controller, QString folder, Seam seam, Place place)
        : StoreImageStagingCore(controller, std::move(folder), std::move(seam)), m_place(std::move(place)) {}

    // The destination of the running batch.
    const std::optional<Destination> &destination() const { return m_destination; }

    // Decides the files against rule and stages each in a folder of its own; the pictures that
    // need the user's choice wait in fitBatch for the fit sheet.
    QCoro::Task<void> start(QStringList paths, ImageFitRule rule, Destination destination) {
        if (refuseWhileFitting()) co_return;
        // Taken now: the pictures belong to this destination from the first file on, however long
        // the fit sheet stays open.
        m_destination = std::move(destination);
        QCoro::Task<void> staging = startBatch(std::move(paths), std::move(rule));
        co_await std::move(staging);
    }

private:
    bool hasDestination() const override { return m_destination.has_value(); }
    void dropDestination() override { m_destination.reset(); }
    void placeFinished(const ImageFitRun::Step &step) override {
        const Destination destination = *std::exchange(m_destination, std::nullopt);
        m_place(destination, *step.finished, step.notice);
    }

    Place m_place;
    std::optional<Destination> m_destination;
};
