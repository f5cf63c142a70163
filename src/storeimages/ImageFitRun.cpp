#include "storeimages/ImageFitRun.h"

#include "base/DovenrikError.h"
#include "platform/OffThreadTask.h"
#include "storeediting/StagingFolder.h"
#include "storeimages/StorePictureQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {
struct StoreFitNoticeTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreFitNotice)
};

ImageFitRun::Dropped collectDropped(const QStringList &paths) {
    ImageFitRun::Dropped dropped;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            // Only the folder's own files: what lies in its subfolders was not dropped.
            const QFileInfoList entries = QDir(path).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
            for (const QFileInfo &entry : entries)
                if (ImageFitRun::isPictureFile(entry.fileName())) dropped.taken << entry.absoluteFilePath();
        } else if (ImageFitRun::isPictureFile(path)) {
            dropped.taken << path;
        } else {
            dropped.refused << info.fileName();
        }
    }
    StagingFolder::sortAsListed(dropped.taken);
    return dropped;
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

QString ImageFitRun::busyRefusal() {
    return StoreFitNoticeTexts::tr("앞서 담은 그림을 규격에 맞추는 중입니다. 끝난 뒤 다시 담으세요.");
}

bool ImageFitRun::isPictureFile(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

QCoro::Task<std::optional<ImageFitRun::Dropped>> ImageFitRun::readDropped(QStringList paths) {
    auto reading = runOffThread([paths] { return collectDropped(paths); });
    const Outcome<Dropped> outcome = co_await reading;
    if (!outcome) co_return std::nullopt;
    co_return *outcome;
}

struct ImageFitRun::State {
    std::optional<ImageFitBatch> batch;
    bool working = false;
    std::optional<Progress> starting; // while a batch's first file work runs
    // The user cancelled while a picture was being fitted: the rest is skipped once it is done.
    bool cancelPending = false;
    QMap<QString, QString> notes;
};

ImageFitRun::ImageFitRun() : m_state(std::make_shared<State>()) {}

ImageFitRun::~ImageFitRun() = default;

const std::optional<ImageFitBatch> &ImageFitRun::batch() const { return m_state->batch; }

bool ImageFitRun::isWorking() const { return m_state->working; }

std::optional<ImageFitRun::Progress> ImageFitRun::progress() const { return m_state->starting; }

std::optional<ImageFitRequest> ImageFitRun::currentRequest() const {
    return m_state->batch ? m_state->batch->currentRequest() : std::nullopt;
}

const QMap<QString, QString> &ImageFitRun::notes() const { return m_state->notes; }

bool ImageFitRun::forgetNotes(const QStringList &paths) {
    bool any = false;
    for (const QString &path : paths)
        any |= m_state->notes.remove(path) > 0;
    return any;
}

ImageFitRun::Step ImageFitRun::finishIfDone(State &state) {
    Step step{true, {}, std::nullopt, {}};
    if (!state.batch) return step;
    for (const ImageFitBatch::Entry &entry : state.batch->entries())
        if (ImageFitBatch::isWaiting(entry)) return step; // the fit sheet stays
    const QList<ImageFitBatch::FinishedFile> files = state.batch->finishedFiles();
    state.batch.reset();
    QList<std::pair<QString, QString>> notes;
    for (const ImageFitBatch::FinishedFile &file : files)
        if (file.note) {
            state.notes.insert(file.path, *file.note);
            notes.append({file.fileName, *file.note});
        }
    step.finished = files;
    step.notice = StoreFitNotice::message(notes);
    return step;
}

QCoro::Task<ImageFitRun::Step> ImageFitRun::start(QStringList paths, ImageFitRule rule, QString folder,
                                                  std::function<void()> progressed) {
    if (isBusy()) co_return Step{};
    const std::weak_ptr<State> weak = m_state;
    m_state->working = true;
    m_state->starting = Progress{0, int(paths.size())};
    // Each file staged is told on the GUI thread, where the run lives; a run gone by then hears
    // nothing.
    const auto staged = [weak, progressed](int count) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, progressed, count] {
                const std::shared_ptr<State> state = weak.lock();
                if (!state || !state->starting) return;
                state->starting->staged = count;
                if (progressed) progressed();
            },
            Qt::QueuedConnection);
    };
    // Reading, fitting and copying the pictures is file work, kept off the GUI thread.
    auto making = runOffThread(storePictureQueue(), [paths, rule, folder, staged] { return ImageFitBatch::make(paths, rule, folder, staged); });
    const Outcome<ImageFitBatch> outcome = co_await making;
    const std::shared_ptr<State> state = weak.lock();
    if (!state) co_return Step{};
    state->working = false;
    state->starting.reset();
    if (!outcome) co_return Step{true, outcome.errorText(), std::nullopt, {}};
    state->batch = *outcome;
    co_return finishIfDone(*state);
}

QCoro::Task<ImageFitRun::Step> ImageFitRun::apply(ImageFitJob job, bool toAll) {
    if (!m_state->batch || m_state->working) co_return Step{};
    const std::weak_ptr<State> weak = m_state;
    m_state->working = true;
    // Drawing and writing the pictures is file work; a failure leaves the picture under review
    // out, as a skip would.
    auto fitting = runOffThread(storePictureQueue(), [batch = *m_state->batch, job, toAll]() mutable {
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
    const std::shared_ptr<State> state = weak.lock();
    if (!state) co_return Step{};
    state->working = false;
    if (!outcome) {
        // The pictures waiting go as a cancel would have sent them.
        if (std::exchange(state->cancelPending, false)) state->batch->skipRemaining();
        Step step = finishIfDone(*state);
        step.error = outcome.errorText();
        co_return step;
    }
    state->batch = outcome->batch;
    if (std::exchange(state->cancelPending, false)) state->batch->skipRemaining();
    Step step = finishIfDone(*state);
    step.error = outcome->error;
    co_return step;
}

ImageFitRun::Step ImageFitRun::skip() {
    if (!m_state->batch || m_state->working) return Step{};
    m_state->batch->skipCurrent();
    return finishIfDone(*m_state);
}

ImageFitRun::Step ImageFitRun::skipRemaining() {
    if (m_state->batch && m_state->working) {
        // Taken when the fitting under way ends; its step then finishes the batch.
        m_state->cancelPending = true;
        return Step{};
    }
    if (!m_state->batch || m_state->working) return Step{};
    m_state->batch->skipRemaining();
    return finishIfDone(*m_state);
}
