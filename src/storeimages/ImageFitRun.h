#pragma once

#include "storeimages/ImageFitBatch.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The toast after pictures were fitted to a store's image kind: (file name, what was done) pairs.
namespace StoreFitNotice {
QString message(const QList<std::pair<QString, QString>> &notes);
}

// A store controller's fit batches, one at a time: the batch the fit sheet works through, its
// file work off the GUI thread, and the notes of fitted files that the thumbnails show. Both store
// controllers hold one; each keeps where the finished pictures go and places them itself.
class ImageFitRun {
public:
    // What a step left for the owner.
    struct Step {
        // False when nothing was done: no batch, other file work under way, or the run is gone.
        bool ran = false;
        // For the owner's error line; empty when the step went well.
        QString error;
        // Once nothing waits any more the batch is over: its pictures in order, and the toast
        // naming those that were changed to fit (empty when none was).
        std::optional<QList<ImageFitBatch::FinishedFile>> finished;
        QString notice;
    };

    // Files and folders dropped on an image list: the PNG and JPEG files among them and the direct
    // ones of the folders (hidden entries left out), sorted as a file manager lists them; the
    // names of the other dropped files.
    struct Dropped {
        QStringList taken;
        QStringList refused;
    };

    // Why pictures added while a batch runs are not taken: one batch at a time.
    static QString busyRefusal();
    // Whether a store takes the file by its extension: PNG or JPEG.
    static bool isPictureFile(const QString &path);
    // Lists the folders off the GUI thread; none when the listing was cancelled.
    static QCoro::Task<std::optional<Dropped>> readDropped(QStringList paths);

    ImageFitRun();
    ImageFitRun(const ImageFitRun &) = delete;
    ImageFitRun &operator=(const ImageFitRun &) = delete;
    ~ImageFitRun();

    const std::optional<ImageFitBatch> &batch() const;
    // While a step's file work runs.
    bool isWorking() const;
    // How far the file work of a batch's start has come: files staged of files given.
    struct Progress {
        int staged = 0;
        int total = 0;
        friend bool operator==(const Progress &, const Progress &) = default;
    };
    // While a batch's first file work runs; none otherwise (the fit sheet's own work included).
    std::optional<Progress> progress() const;
    // A batch waits or file work runs: no other batch may start.
    bool isBusy() const { return batch().has_value() || isWorking(); }
    // The picture the fit sheet shows now; none without a batch.
    std::optional<ImageFitRequest> currentRequest() const;

    // Decides the files against rule and stages each in a folder of its own under folder. An
    // error leaves no batch. progressed runs on the GUI thread each time one more file is staged.
    QCoro::Task<Step> start(QStringList paths, ImageFitRule rule, QString folder, std::function<void()> progressed = {});
    // The fit sheet's choice for the picture under review, or for every waiting one; a choice that
    // cannot be written skips that picture.
    QCoro::Task<Step> apply(ImageFitJob job, bool toAll);
    Step skip();
    // Skips every waiting picture and removes their folders. Pressed while a picture is being
    // fitted, it is kept for when that ends, whose step then finishes the batch.
    Step skipRemaining();

    // Staged path → what was done to fit it.
    const QMap<QString, QString> &notes() const;
    // True when any of the paths had a note.
    bool forgetNotes(const QStringList &paths);

private:
    struct State;
    static Step finishIfDone(State &state);

    // Shared with the steps under way, which hold it weakly: a run destroyed while its file work
    // runs is not touched when the work ends.
    std::shared_ptr<State> m_state;
};
