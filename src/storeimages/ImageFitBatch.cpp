#include "storeimages/ImageFitBatch.h"

#include "platform/SafePath.h"
#include "storeimages/ImageFit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

struct ImageFitBatchTexts {
    Q_DECLARE_TR_FUNCTIONS(ImageFitBatch)
};

struct Decided {
    QString path;
    QString name;
    ImageFitInfo info;
    ImageFitDecision decision;
};

QString newFolderName() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void removeFolderQuietly(const QString &folder) {
    QFileInfo info(folder);
    // Our own folder, never a link someone put in its place.
    if (info.isSymLink() || !info.isDir()) return;
    SafePath::removeTree(folder);
}

class StagingFailed : public DovenrikError {
public:
    using DovenrikError::DovenrikError;
};

ImageFitBatch::Entry stage(const Decided &file, const ImageFitRule &rule, const QString &directory,
                           QStringList &madeFolders) {
    const QString folder = QDir(directory).filePath(newFolderName());
    if (!QDir().mkdir(folder))
        throw StagingFailed(ImageFitBatchTexts::tr("%1: 작업 폴더를 만들지 못했습니다.").arg(file.name));
    madeFolders.append(folder);

    ImageFitBatch::Entry entry;
    entry.id = QUuid::createUuid();
    entry.name = file.name;
    entry.originalSize = file.info.size;
    const auto copyTo = [&](const QString &target) {
        if (!QFile::copy(file.path, target))
            throw StagingFailed(ImageFitBatchTexts::tr("%1: 파일을 복사하지 못했습니다.").arg(file.name));
        return target;
    };
    switch (file.decision.kind) {
    case ImageFitDecision::Kind::keep:
        entry.path = copyTo(QDir(folder).filePath(file.name));
        entry.state = ImageFitBatch::Entry::State::done;
        break;
    case ImageFitDecision::Kind::review:
        entry.path = copyTo(QDir(folder).filePath(QStringLiteral("original-") + file.name));
        entry.state = ImageFitBatch::Entry::State::waiting;
        entry.edit = file.decision.edit;
        break;
    case ImageFitDecision::Kind::job: {
        const ImageFitJob &job = file.decision.job;
        const std::optional<QImage> image = ImageFit::loadImage(file.path);
        const std::optional<QImage> drawn = image ? ImageFit::render(*image, job) : std::nullopt;
        if (!drawn) throw ImageFitError::failed(file.name);
        entry.path = QDir(folder).filePath(ImageFitBatch::outputName(file.name, job.format));
        ImageFit::write(*drawn, job.format, entry.path);
        entry.state = ImageFitBatch::Entry::State::done;
        entry.note = file.decision.note;
        if (rule.maxBytes && ImageFit::fileSize(entry.path) > *rule.maxBytes)
            throw ImageFitError::tooLarge(file.name, *rule.maxBytes);
        break;
    }
    }
    return entry;
}

} // namespace

void ImageFitBatch::Entry::removeFolder() const {
    removeFolderQuietly(QFileInfo(path).absolutePath());
}

ImageFitBatch::ImageFitBatch(ImageFitRule rule, QList<Entry> entries)
    : m_id(QUuid::createUuid()), m_rule(std::move(rule)), m_entries(std::move(entries)) {
    m_reviewTotal = int(std::count_if(m_entries.cbegin(), m_entries.cend(), isWaiting));
}

ImageFitBatch ImageFitBatch::make(const QStringList &paths, const ImageFitRule &rule, const QString &directory,
                                  const std::function<void(int staged)> &staged) {
    QList<Decided> decided;
    QStringList unreadable;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        const std::optional<ImageFitInfo> info = ImageFitInfo::read(path);
        if (!info) {
            unreadable.append(name);
            continue;
        }
        decided.append({path, name, *info, ImageFit::decide(*info, rule)});
    }
    if (!unreadable.isEmpty()) throw ImageFitError::unreadable(unreadable);
    if (!QDir().mkpath(directory))
        throw StagingFailed(ImageFitBatchTexts::tr("작업 폴더를 만들지 못했습니다: %1").arg(directory));

    QList<Entry> entries;
    QStringList madeFolders;
    try {
        for (const Decided &file : decided) {
            entries.append(stage(file, rule, directory, madeFolders));
            if (staged) staged(int(entries.size()));
        }
    } catch (...) {
        for (const QString &folder : madeFolders)
            removeFolderQuietly(folder);
        throw;
    }
    return ImageFitBatch(rule, std::move(entries));
}

QList<qsizetype> ImageFitBatch::waitingIndices() const {
    QList<qsizetype> indices;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (isWaiting(m_entries[i])) indices.append(i);
    }
    return indices;
}

std::optional<ImageFitRequest> ImageFitBatch::currentRequest() const {
    const QList<qsizetype> waiting = waitingIndices();
    if (waiting.isEmpty()) return std::nullopt;
    const Entry &entry = m_entries[waiting.first()];
    const int pending = int(waiting.size());
    return ImageFitRequest{
        entry.id,      entry.name, entry.path, entry.originalSize, entry.edit, m_rule, m_reviewTotal - pending + 1,
        m_reviewTotal, pending - 1};
}

void ImageFitBatch::applyTo(Entry &entry, const ImageFitJob &job) {
    const ImageFitEdit &edit = entry.edit;
    PixelSize size = edit.suggested;
    if (edit.candidates.contains(job.size))
        size = job.size;
    else if (edit.candidates.contains(job.size.turned()))
        size = job.size.turned();
    const ImageFitJob order{size, job.mode, job.background,
                            edit.keepsAlpha && job.background.kind == ImageFitBackground::Kind::transparent,
                            edit.format};

    const std::optional<QImage> image = ImageFit::loadImage(entry.path);
    const std::optional<QImage> drawn = image ? ImageFit::render(*image, order) : std::nullopt;
    if (!drawn) throw ImageFitError::failed(entry.name);
    const QString output = QDir(QFileInfo(entry.path).absolutePath()).filePath(outputName(entry.name, edit.format));
    ImageFit::write(*drawn, edit.format, output);
    if (m_rule.maxBytes && ImageFit::fileSize(output) > *m_rule.maxBytes) {
        QFile::remove(output);
        throw ImageFitError::tooLarge(entry.name, *m_rule.maxBytes);
    }
    QFile::remove(entry.path);

    const QString how = job.mode.kind == ImageFitMode::Kind::fit ? ImageFitBatchTexts::tr("여백 채움")
                                                                 : ImageFitBatchTexts::tr("잘라냄");
    entry.path = output;
    entry.state = Entry::State::done;
    entry.note =
        entry.originalSize.text() + QStringLiteral(" → ") + size.text() + QStringLiteral(" (") + how + QLatin1Char(')');
    entry.edit = {};
}

void ImageFitBatch::apply(const ImageFitJob &job, bool toRemaining) {
    const QList<qsizetype> waiting = waitingIndices();
    for (const qsizetype index : waiting) {
        applyTo(m_entries[index], job);
        if (!toRemaining) break;
    }
}

void ImageFitBatch::skipCurrent() {
    const QList<qsizetype> waiting = waitingIndices();
    if (waiting.isEmpty()) return;
    Entry &entry = m_entries[waiting.first()];
    entry.removeFolder();
    entry.state = Entry::State::skipped;
}

void ImageFitBatch::skipRemaining() {
    for (const qsizetype index : waitingIndices()) {
        m_entries[index].removeFolder();
        m_entries[index].state = Entry::State::skipped;
    }
}

QList<ImageFitBatch::FinishedFile> ImageFitBatch::finishedFiles() const {
    QList<FinishedFile> files;
    for (const Entry &entry : m_entries) {
        if (entry.state == Entry::State::done) files.append({entry.path, QFileInfo(entry.path).fileName(), entry.note});
    }
    return files;
}

QString ImageFitBatch::outputName(const QString &name, ImageFitFormat format) {
    const QString extension = QFileInfo(name).suffix().toLower();
    const bool suits = format == ImageFitFormat::png
                           ? extension == QLatin1String("png")
                           : extension == QLatin1String("jpg") || extension == QLatin1String("jpeg");
    if (suits) return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    return stem + (format == ImageFitFormat::png ? QStringLiteral(".png") : QStringLiteral(".jpg"));
}
